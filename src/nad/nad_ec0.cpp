/* EN 1990 block: compiled-in values, file block, compare, copy and the
   printed tables "Lastfaktoren (Hochbau)" and "Lastfaktoren (Brückenbau)". */
#include "nad/nad_ec0.h"
#include "kwvlib/kwvscan.h"
#include "nad/nad.h"
#include "nad/nad_files.h"
#include "nad/nad_filter.h"
#include "platform/diduvudoder.h"
#include "platform/print_symbols.h"

#include <cmath>
#include <cstddef>
#include <cstring>

const char* const EC0_BUILDING_ACTION_TEXT[EC0_BUILDING_ACTIONS] = {
    "ständige Lasten", "veränderliche Lasten", "Flüssigkeitsdruck/Maschinenlasten", "Zwang",
    "Vorspannung", "außergewöhnliche Einwirkungen", "Erdbeben"
};

const char* const EC0_BUILDING_PSI_TEXT[EC0_BUILDING_PSI_ROWS] = {
    "Wohn-, Büroräume", "Versammlungs-, Verkaufsräume", "Lagerräume", "Fahrzeuge bis 30 kN",
    "Fahrzeuge bis 160 kN", "Dächer", "Schnee/Eis bis 1000 m ü.NN", "Schnee/Eis über 1000 m ü.NN",
    "Wind", "Temperatur", "Baugrundsetzungen", "sonstige Einwirkungen"
};

const char* const EC0_BUILDING_CATEGORY_TEXT[EC0_BUILDING_PSI_ROWS] = {
    "A, B", "C, D", "  E ", "  F ", "  G ", "  H ", "", "", "", "", "", ""
};

const char* const EC0_BRIDGE_ACTION_TEXT[EC0_BRIDGE_ACTIONS] = {
    "ständige Lasten", "Vorspannung linear", "Vorspannung nichtlinear", "Vorspannung lokal",
    "Setzung linear", "Setzung nichtlinear", "Straßenverkehr", "Fußgängerverkehr",
    "Schienenverkehr Lastgruppe 11 bis 31", "Schienenverkehr Lastgr. 16, 17, SW/2",
    "veränderliche Lasten", "Bauausführung", "Temperatur", "außergwöhnliche Einwirkungen", "Erdbeben"
};

const char* const EC0_ROAD_PSI_TEXT[EC0_ROAD_PSI_ROWS] = {
    "gr1a Doppelachse", "gr1a Gleichmäßig verteilte Last", "gr1a Geh- und Radwegbelastung",
    "gr1b (Einzelachse)", "gr2 (Horizontalkräfte", "gr3 (Gehwegbelastung)",
    "gr4 (LM4 - Menschengedränge)", "gr5 (LM5 - Spezialfahrzeuge)", "Wind ständige Bemessungssituation",
    "Temperatur", "Baugrundsetzungen", "Temperaturlasten", "Schneelasten (Bauzeit)",
    "Lasten aus Bauausführung"
};

const char* const EC0_FOOT_PSI_TEXT[EC0_FOOT_PSI_ROWS] = {
    "gr1╬\\ ╬r", "Q╬\\fwk╬r", "gr2╬\\ ╬r", "F╬\\wk╬r", "T╬\\k╬r", "Q╬\\Sn,k╬r", "Q╬\\c╬r"
};

const char* const EC0_RAIL_PSI_TEXT[EC0_RAIL_PSI_ROWS] = {
    "LM 71", "SW/0", "SW/2", "Unbeladener Zug", "HSLM", "Seitenstoä", "Lasten auf Dienstwege",
    "Betriebslastenzug", "Horizontaler Erddruck infolge", "Aerodynamische Einwirkungen",
    "gr11 (LM 71 + SW/0)", "gr12 (LM 71 + SW/0)", "gr13 (Bremsen/Anfahren)",
    "gr14 (Zentrifugalkraft/Seitenstoß)", "gr15 (unbeladener Zug)", "gr16 (SW/2)", "gr17 (SW/2)",
    "gr21 (LM 71 +SW/0)", "gr22 (LM 71 +SW/0)", "gr23 (Bremsen/Anfahren)",
    "gr24 (Zentrifugalkraft/Seitenstoß)", "gr26 (SW/2)", "gr27 (SW/2)", "gr31 (LM 71 +SW/0)",
    "Aerodynamische Einwirkungen", "Allgemeine Lasten aus", "F╬\\wk╬r   ", "F╬\\W╬/**   ╬r",
    "T╬\\k╬r   ", "Q╬\\Sn,k╬r (Bauausführung)   ", "Q╬\\c╬r   "
};

static const double BUILDING_GAMMA[EC0_SITUATIONS][EC0_BUILDING_ACTIONS][2] = {
    { { 1.35, 1.0 }, { 1.5, 0 }, { 1.35, 0 }, { 1.0, 0 }, { 1.0, 1.0 }, { 0, 0 }, { 0, 0 } },
    { { 1.0, 1.0 }, { 1.0, 0 }, { 1.0, 0 }, { 1.0, 0 }, { 1.0, 1.0 }, { 1.0, 1.0 }, { 0, 0 } },
    { { 1.0, 1.0 }, { 1.0, 0 }, { 1.0, 0 }, { 1.0, 0 }, { 1.0, 1.0 }, { 0, 0 }, { 1.0, 1.0 } },
    { { 1.0, 1.0 }, { 1.0, 0 }, { 1.0, 0 }, { 1.0, 0 }, { 1.0, 1.0 }, { 0, 0 }, { 0, 0 } },
};

static const double BUILDING_PSI[EC0_BUILDING_PSI_ROWS][4] = {
    { 0.7, 0.5, 0.3, 0.3 }, { 0.7, 0.7, 0.6, 0.6 }, { 1.0, 0.9, 0.8, 0.8 }, { 0.7, 0.7, 0.6, 0.6 },
    { 0.7, 0.5, 0.3, 0.3 }, { 0, 0, 0, 0 }, { 0.5, 0.2, 0, 0.5 }, { 0.7, 0.5, 0.2, 0.5 },
    { 0.6, 0.2, 0, 0 }, { 0.6, 0.5, 0, 0 }, { 1.0, 1.0, 1.0, 1.0 }, { 0.8, 0.7, 0.5, 0.5 },
};

/* gamma_F,sup of the persistent situation; the other situations hold 1.0
   for the actions 0 to 12 and nothing for the accidental and seismic rows. */
static const double BRIDGE_GAMMA_PERSISTENT[EC0_BRIDGE_ACTIONS][2] = {
    { 1.35, 1.0 }, { 1.0, 1.0 }, { 1.0, 1.0 }, { 1.2, 1.0 }, { 1.2, 0 }, { 1.35, 0 }, { 1.5, 0 },
    { 1.5, 0 }, { 1.45, 0 }, { 1.2, 0 }, { 1.5, 0 }, { 1.5, 0 }, { 1.5, 0 }, { 0, 0 }, { 0, 0 },
};
static const double BRIDGE_GAMMA_OTHER[EC0_BRIDGE_ACTIONS][2] = {
    { 1.0, 1.0 }, { 1.0, 1.0 }, { 1.0, 1.0 }, { 1.0, 1.0 }, { 1.0, 0 }, { 1.0, 0 }, { 1.0, 0 },
    { 1.0, 0 }, { 1.0, 0 }, { 1.0, 0 }, { 1.0, 0 }, { 1.0, 0 }, { 1.0, 0 }, { 0, 0 }, { 0, 0 },
};

static const double ROAD_PSI[EC0_ROAD_PSI_ROWS][3] = {
    { 0.75, 0.75, 0 }, { 0.4, 0.4, 0 }, { 0.4, 0.4, 0 }, { 0, 0.75, 0 }, { 0, 0, 0 },
    { 0, 0.4, 0 }, { 0, 0, 0 }, { 0, 0, 0 }, { 0.6, 0.2, 0 }, { 0.8, 0, 0 }, { 1.0, 0, 0 },
    { 0.6, 0.6, 0.5 }, { 0.8, 0, 0 }, { 1.0, 0, 1.0 },
};

static const double FOOT_PSI[EC0_FOOT_PSI_ROWS][3] = {
    { 0.4, 0.4, 0 }, { 0, 0, 0 }, { 0, 0, 0 }, { 0.3, 0.2, 0 }, { 0.6, 0.6, 0.5 }, { 0.8, 0, 0 },
    { 1.0, 0, 1.0 },
};

/* psi1 of rows 0, 1 and 8 is printed as "a" (the factor alpha below). */
static const double RAIL_PSI[EC0_RAIL_PSI_ROWS][3] = {
    { 0.8, -0.1, 0 }, { 0.8, -0.1, 0 }, { 0, 1.0, 0 }, { 1.0, 0, 0 }, { 1.0, 1.0, 0 },
    { 1.0, 0.8, 0 }, { 0.8, 0.5, 0 }, { 1.0, 1.0, 0 }, { 0.8, -0.2, 0 }, { 0.8, 0.5, 0 },
    { 0.8, 0.8, 0 }, { 0.8, 0.8, 0 }, { 0.8, 0.8, 0 }, { 0.8, 0.8, 0 }, { 0.8, 0.8, 0 },
    { 0.8, 0.8, 0 }, { 0.8, 0.8, 0 }, { 0.8, 0.7, 0 }, { 0.8, 0.7, 0 }, { 0.8, 0.7, 0 },
    { 0.8, 0.7, 0 }, { 0.8, 0.7, 0 }, { 0.8, 0.7, 0 }, { 0.8, 0.6, 0 }, { 0.8, 0.5, 0 },
    { 0.8, 0.5, 0 }, { 0.75, 0.5, 0 }, { 1.0, 0, 0 }, { 0.6, 0.6, 0.5 }, { 0.8, 0, 0 },
    { 1.0, 0, 1.0 },
};

void Init_NAD_EC0_Params(NadEc0Params* b)
{
    if (!b)
        return;
    memset(b, 0, sizeof *b);
    b->version = 0;
    memcpy(b->building_gamma, BUILDING_GAMMA, sizeof b->building_gamma);
    memcpy(b->building_psi, BUILDING_PSI, sizeof b->building_psi);
    memcpy(b->bridge_gamma[0], BRIDGE_GAMMA_PERSISTENT, sizeof b->bridge_gamma[0]);
    for (int s = 1; s < EC0_SITUATIONS; s++)
        memcpy(b->bridge_gamma[s], BRIDGE_GAMMA_OTHER, sizeof b->bridge_gamma[s]);
    memcpy(b->road_bridge_psi, ROAD_PSI, sizeof b->road_bridge_psi);
    memcpy(b->foot_bridge_psi, FOOT_PSI, sizeof b->foot_bridge_psi);
    memcpy(b->rail_bridge_psi, RAIL_PSI, sizeof b->rail_bridge_psi);
    b->rail_alpha[0] = 0.8;
    b->rail_alpha[1] = 0.7;
    b->rail_alpha[2] = 0.6;
}

static int _Write_Triples(FILE* f, const double (*rows)[3], int n)
{
    int r = 0;
    for (int i = 0; i < n; i++)
        r = fprintf(f, " %.2f %.2f %.2f\n", rows[i][0], rows[i][1], rows[i][2]);
    return r;
}

/* Every factor is stored with two decimals; the version is always 5. */
int Write_NAD_EC0_Params(FILE* f, const NadEc0Params* b)
{
    if (!f || !b)
        return -1;
    int r = 0;
    for (int s = 0; s < EC0_SITUATIONS; s++)
        for (int i = 0; i < EC0_BUILDING_ACTIONS; i++)
            r = fprintf(f, " %.2f %.2f\n", b->building_gamma[s][i][0], b->building_gamma[s][i][1]);
    for (int i = 0; i < EC0_BUILDING_PSI_ROWS; i++)
        r = fprintf(f, " %.2f %.2f %.2f\n", b->building_psi[i][0], b->building_psi[i][1], b->building_psi[i][2]);
    r = fprintf(f, " %d\n", 5);
    for (int s = 0; s < EC0_SITUATIONS; s++)
        for (int i = 0; i < EC0_BRIDGE_ACTIONS; i++)
            r = fprintf(f, " %.2f %.2f\n", b->bridge_gamma[s][i][0], b->bridge_gamma[s][i][1]);
    _Write_Triples(f, b->road_bridge_psi, EC0_ROAD_PSI_ROWS);
    _Write_Triples(f, b->foot_bridge_psi, EC0_FOOT_PSI_ROWS);
    _Write_Triples(f, b->rail_bridge_psi, EC0_RAIL_PSI_ROWS);
    r = fprintf(f, " %.2f %.2f %.2f\n", b->rail_alpha[0], b->rail_alpha[1], b->rail_alpha[2]);
    for (int i = 0; i < EC0_BUILDING_PSI_ROWS; i++)
        r = fprintf(f, " %.2f", b->building_psi[i][3]);
    return r;
}

/* A number that cannot be read leaves its field as it was. */
static void _Read_Value(FILE* f, double* v)
{
    double x;
    if (Read_Values(f, "%lf", &x) == 1)
        *v = x;
}

static void _Read_Values(FILE* f, double* v, int n)
{
    for (int i = 0; i < n; i++)
        _Read_Value(f, &v[i]);
}

/* The block is not reset first: what the stored version lacks keeps its
   value. */
int Read_NAD_EC0_Params(FILE* f, NadEc0Params* b, int current_format)
{
    if (!f || !b)
        return 0;
    int section = 1;
    if (!current_format) {
        section = 0;
        if (Seek_NAD_Block_Tag(f, " Lastfaktoren", "#NAD", &section) != 1) {
            if (NAD_TRACE)
                printf(" EC0:            (failed)\n");
            return 0;
        }
    }
    if (NAD_TRACE)
        printf(" EC0: version=%2d  (ok)\n", section);
    _Read_Values(f, &b->building_gamma[0][0][0], 2 * EC0_BUILDING_ACTIONS);
    if (section > 0)
        _Read_Values(f, &b->building_gamma[1][0][0], 2 * EC0_BUILDING_ACTIONS * (EC0_SITUATIONS - 1));
    for (int i = 0; i < EC0_BUILDING_PSI_ROWS; i++)
        _Read_Values(f, b->building_psi[i], 3);
    b->version = 2;
    int version;
    if (Read_Values(f, "%d", &version) != 1)
        return 0;
    b->version = version;
    if (version > 3) {
        _Read_Values(f, &b->bridge_gamma[0][0][0], 2 * EC0_BRIDGE_ACTIONS * EC0_SITUATIONS);
    } else {
        /* versions 2 and 3 lack the row "Fußgängerverkehr": it takes the
           values of the road traffic row */
        for (int s = 0; s < EC0_SITUATIONS; s++) {
            _Read_Values(f, &b->bridge_gamma[s][0][0], 2 * 7);
            b->bridge_gamma[s][7][0] = b->bridge_gamma[s][6][0];
            b->bridge_gamma[s][7][1] = b->bridge_gamma[s][6][1];
            _Read_Values(f, &b->bridge_gamma[s][8][0], 2 * 7);
        }
    }
    _Read_Values(f, &b->road_bridge_psi[0][0], 3 * EC0_ROAD_PSI_ROWS);
    _Read_Values(f, &b->foot_bridge_psi[0][0], 3 * EC0_FOOT_PSI_ROWS);
    _Read_Values(f, &b->rail_bridge_psi[0][0], 3 * EC0_RAIL_PSI_ROWS);
    _Read_Values(f, b->rail_alpha, 3);
    if (version >= 5)
        for (int i = 0; i < EC0_BUILDING_PSI_ROWS; i++)
            _Read_Value(f, &b->building_psi[i][3]);
    return 1;
}

/* The factors of the block in one row: every double after the version. */
static const double* _Factors(const NadEc0Params* b, int* count)
{
    *count = (int)((sizeof *b - offsetof(NadEc0Params, building_gamma)) / sizeof(double));
    return &b->building_gamma[0][0][0];
}

int Compare_NAD_EC0_Params(const NadEc0Params* a, const NadEc0Params* b)
{
    if (!a || !b)
        return 1;
    int n;
    const double* x = _Factors(a, &n);
    const double* y = _Factors(b, &n);
    for (int i = 0; i < n; i++)
        if (fabs(x[i] - y[i]) > 0.0001)
            return 1;
    return 0;
}

void Copy_NAD_EC0_Params(NadEc0Params* dst, const NadEc0Params* src)
{
    if (!dst || !src)
        return;
    int version = dst->version;
    *dst = *src;
    dst->version = version;
}

/* ---- print ------------------------------------------------------------------ */

static void _Title(FILE* s, const char* title)
{
    fprintf(s, "#SHOWTABLE\n1 1 0\n");
    fprintf(s, "%s", title);
    fprintf(s, " %s\n", Get_NAD_Name());
    fprintf(s, "0 0 -1 -1\n");
    fprintf(s, "#END_OF_TEXT\n");
}

static const char* const SITUATION_HEADING[EC0_SITUATIONS] = {
    " ╬HTeilsicherheitsfaktoren für Einwirkungen\n  der ständigen und vorübergehenden Bemessungssituation\n",
    " ╬HTeilsicherheitsfaktoren für Einwirkungen\n  der außergewöhnlichen Bemessungssituation\n",
    " ╬HTeilsicherheitsfaktoren für Einwirkungen\n  der Erdbebenbemessungssituation\n",
    " ╬HTeilsicherheitsfaktoren für Einwirkungen\n  der Gebrauchstauglichkeits- und Ermüdungsnachweise\n",
};

/* One gamma table; rows lists the row numbers, width the text column. */
static void _Gamma_Table(FILE* s, int situation, const double (*gamma)[2], const char* const* texts,
                         const int* rows, int n_rows, int width, const char* columns)
{
    fprintf(s, "#SHOWTABLE\n0 1 1\n");
    fprintf(s, "%s", SITUATION_HEADING[situation]);
    fprintf(s, "1 0 -1 -1 2\n%s\n", columns);
    fprintf(s, " %-*s  " G_GAMMA "╬\\Fsup╬r " G_GAMMA "╬\\Finf╬r\n", width, "Einwirkungsart");
    for (int i = 0; i < n_rows; i++)
        fprintf(s, " %-*s %5.2lf %5.2lf\n", width, texts[rows[i]], gamma[rows[i]][0], gamma[rows[i]][1]);
    fprintf(s, "#END_OF_TEXT\n");
}

/* Four gamma tables two by two side by side. */
static void _Gamma_Tables(FILE* s, const double (*const gamma[4])[2], const char* const* texts,
                          const int* const rows[4], const int n_rows[4], int width,
                          const char* columns, double right_margin)
{
    for (int t = 0; t < 4; t++) {
        if (t == 1 || t == 3) {
            PRL_restoreYPosition(s, 4);
            PRL_setMarginsCM(s, 65537, right_margin, 0);
        }
        if (t == 2) {
            PRL_reserveSpaceCM(s, 5.0);
            PRL_storeYPosition(s, 4);
        }
        _Gamma_Table(s, t, gamma[t], texts, rows[t], n_rows[t], width, columns);
        if (t == 1 || t == 3) {
            PRL_setYPositionCM(s, 4, 0);
            PRL_setMarginsCM(s, 1, 0, 0);
        }
    }
}

static void _Print_Buildings(FILE* s, const NadEc0Params* b)
{
    PRL_setFlags(s, 896);
    PRL_reserveSpaceCM(s, 6.0);
    _Title(s, " Lastfaktoren (Hochbau) des nationalen Anhangs\n");
    PRL_setYPositionCM(s, 1, -0.5);
    PRL_storeYPosition(s, 4);
    PRL_setMarginsCM(s, 1, 0, 0);

    static const int ROWS_0_4[] = { 0, 1, 2, 3, 4 };
    static const int ROWS_0_5[] = { 0, 1, 2, 3, 4, 5 };
    static const int ROWS_SEISMIC[] = { 0, 1, 2, 3, 4, 6 };
    const int* const rows[4] = { ROWS_0_4, ROWS_0_5, ROWS_SEISMIC, ROWS_0_4 };
    const int n_rows[4] = { 5, 6, 6, 5 };
    const double (*const gamma[4])[2] = { b->building_gamma[0], b->building_gamma[1],
                                          b->building_gamma[2], b->building_gamma[3] };
    _Gamma_Tables(s, gamma, EC0_BUILDING_ACTION_TEXT, rows, n_rows, 33, " 34 40", 9.5);

    PRL_reserveSpaceCM(s, 8.0);
    fprintf(s, "#SHOWTABLE\n0 1 1\n");
    fprintf(s, " ╬HKombinationsbeiwerte\n");
    fprintf(s, " Die Werte in der " G_PSI "╬\\2E╬r-Spalte sind die " G_PSI "╬\\2╬r-Werte für die Erdbebenbemessungssituation\n");
    fprintf(s, "1 0 -1 -1 4\n 30 41 47 53\n");
    fprintf(s, " %-30s %-10s  " G_PSI "╬\\0╬r    " G_PSI "╬\\1╬r    " G_PSI "╬\\2╬r    " G_PSI "╬\\2E╬r \n", "Einwirkung", "Kategorie");
    for (int i = 0; i < EC0_BUILDING_PSI_ROWS; i++)
        fprintf(s, " %-30s   %-5s   %5.2lf %5.2lf %5.2lf %5.2lf\n", EC0_BUILDING_PSI_TEXT[i],
                EC0_BUILDING_CATEGORY_TEXT[i], b->building_psi[i][0], b->building_psi[i][1],
                b->building_psi[i][2], b->building_psi[i][3]);
    fprintf(s, "#END_OF_TEXT\n");

    fprintf(s, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
    fprintf(s, " ╬HAnmerkung:╬r Flüssigkeitsdruck/Maschinenlasten, Zwang sowie Baugrundsetzungen, sonstige Einwirkungen\n");
    fprintf(s, "            sind nicht Teil der EN 1990 (Eurocode).\n");
    fprintf(s, "#END_OF_TEXT\n");
    PRL_resetMaxMargin(s);
}

static void _Psi_Row(FILE* s, int width, const char* text, const double* psi)
{
    fprintf(s, " %-*s %5.2lf %5.2lf %5.2lf\n", width, text, psi[0], psi[1], psi[2]);
}

static void _Print_Bridges(FILE* s, const NadEc0Params* b)
{
    PRL_setFlags(s, 896);
    PRL_reserveSpaceCM(s, 6.0);
    if (!NAD_Display_Filter_Shows_All()) {
        fprintf(s, "#SHOWTABLE\n1 0 0\n");
        fprintf(s, " Nationale Anhänge zu den Eurocodes\n");
        fprintf(s, "0 0 -1 -1\n");
        fprintf(s, "#END_OF_TEXT\n");
    }
    _Title(s, " Lastfaktoren (Brückenbau) des nationalen Anhangs\n");
    PRL_setYPositionCM(s, 1, -0.5);
    PRL_storeYPosition(s, 4);
    PRL_setMarginsCM(s, 1, 0, 0);

    static const int ROWS[] = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12 };
    const int* const rows[4] = { ROWS, ROWS, ROWS, ROWS };
    const int n_rows[4] = { 12, 12, 12, 12 };
    const double (*const gamma[4])[2] = { b->bridge_gamma[0], b->bridge_gamma[1],
                                          b->bridge_gamma[2], b->bridge_gamma[3] };
    _Gamma_Tables(s, gamma, EC0_BRIDGE_ACTION_TEXT, rows, n_rows, 37, " 38 44", 9.0);

    PRL_storeYPosition(s, 4);
    PRL_reserveSpaceCM(s, 11.0);
    fprintf(s, "#SHOWTABLE\n0 1 0\n");
    fprintf(s, " ╬HKombinationsbeiwerte Straßenbrücken\n");
    fprintf(s, "1 0 -1 -1 3\n 34 40 46\n");
    fprintf(s, " %-33s   " G_PSI "╬\\0╬r    " G_PSI "╬\\1╬r    " G_PSI "╬\\2╬r \n", "Einwirkung");
    for (int i = 0; i < EC0_ROAD_PSI_ROWS; i++)
        _Psi_Row(s, 33, EC0_ROAD_PSI_TEXT[i], b->road_bridge_psi[i]);
    fprintf(s, "#END_OF_TEXT\n");

    fprintf(s, "#SHOWTABLE\n0 1 0\n");
    fprintf(s, " ╬HKombinationsbeiwerte Fußgängerbrücken\n");
    fprintf(s, "1 0 -1 -1 3\n 34 40 46\n");
    fprintf(s, " %-33s   " G_PSI "╬\\0╬r    " G_PSI "╬\\1╬r    " G_PSI "╬\\2╬r \n", "Einwirkung");
    /* the wider field takes the mark-up of the row texts */
    for (int i = 0; i < EC0_FOOT_PSI_ROWS; i++)
        _Psi_Row(s, 37, EC0_FOOT_PSI_TEXT[i], b->foot_bridge_psi[i]);
    fprintf(s, "#END_OF_TEXT\n");
    PRL_restoreYPosition(s, 4);
    PRL_setMarginsCM(s, 65537, 9.0, 0);

    PRL_reserveSpaceCM(s, 12.0);
    fprintf(s, "#SHOWTABLE\n0 1 0\n");
    fprintf(s, " ╬HKombinationsbeiwerte Eisenbahnbrücken\n");
    fprintf(s, "1 0 -1 -1 3\n 35 41 47\n");
    fprintf(s, " %-34s   " G_PSI "╬\\0╬r    " G_PSI "╬\\1╬r    " G_PSI "╬\\2╬r \n", "Einwirkung");
    const double (*psi)[3] = b->rail_bridge_psi;
    for (int i = 0; i <= 30; i++) {
        if (i == 0 || i == 1 || i == 8)
            fprintf(s, " %-34s %5.2lf   a   %5.2lf\n", EC0_RAIL_PSI_TEXT[i], psi[i][0], psi[i][2]);
        else if (i == 27)
            _Psi_Row(s, 40, EC0_RAIL_PSI_TEXT[i], psi[i]);
        else if (i >= 26)
            _Psi_Row(s, 38, EC0_RAIL_PSI_TEXT[i], psi[i]);
        else
            _Psi_Row(s, 34, EC0_RAIL_PSI_TEXT[i], psi[i]);
        if (i == 8)
            fprintf(s, " %-34s\n", "Überschreitung der Verkehrslasten");
        if (i == 25)
            fprintf(s, " %-34s\n", "Instandhaltung für Dienstgehwege");
    }
    fprintf(s, "#END_OF_TEXT\n");

    fprintf(s, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
    fprintf(s, " ╬Ha ╬r %4.2lf wenn nur 1 Gleis belastet wird\n", b->rail_alpha[0]);
    fprintf(s, "    %4.2lf wenn 2 Gleise gleichzeitg belastet werden\n", b->rail_alpha[1]);
    fprintf(s, "    %4.2lf wenn 3 oder mehrere Gleise gleichzeitig\n", b->rail_alpha[2]);
    fprintf(s, "    belastet werden\n");
    fprintf(s, "#END_OF_TEXT\n");
    PRL_setMarginsCM(s, 1, 0, 0);
    PRL_resetMaxMargin(s);
}

int Print_NAD_EC0_Params(FILE* s)
{
    const NadEc0Params* b = Get_NAD_EC0_Params();
    if (!s || !b)
        return 0;
    if (Is_NAD_Rule_Shown(0, 0))
        _Print_Buildings(s, b);
    if (!Is_NAD_Rule_Shown(0, 1))
        return 0;
    _Print_Bridges(s, b);
    return 1;
}
