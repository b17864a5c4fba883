/* Editor pages of the EN 1990, EN 1995, EN 1996 and EN 1999 blocks: number
   fields and check boxes bound to the block, laid out in a view area over
   the table pictures of the annex library. Pictures missing from the
   installation draw nothing. */
#include "nad/nad_pages.h"
#include "nad/nad.h"
#include "nad/nad_filter.h"
#include "formkit/views.h"
#include "platform/print_symbols.h"
#include "platform/vodudiredu.h"

/* ---- EN 1990 ------------------------------------------------------------- */

static int EC0_BUILDINGS_OPEN = 1;
static int EC0_BRIDGES_OPEN = 1;
static int EC0_BOX_ENABLED = 1;
static int EC0_EDITABLE = 0;

static void _Gamma_Fields(int view, double (*gamma)[2], int first_row, int last_row, int y)
{
    for (int row = first_row; row <= last_row; row++, y += 22) {
        Add_Float_to_View(view, 262, y, &gamma[row][0], "%5.2f", 0, BLACK_CI, &EC0_EDITABLE);
        Add_Float_to_View(view, 321, y, &gamma[row][1], "%5.2f", 0, BLACK_CI, &EC0_EDITABLE);
    }
}

static void _Psi_Fields(int view, double* psi, int columns, int y, int skip_psi1)
{
    static const int X[4] = { 231, 281, 331, 381 };
    for (int k = 0; k < columns; k++)
        if (!(k == 1 && skip_psi1))
            Add_Float_to_View(view, X[k], y, &psi[k], "%4.2f", 0, BLACK_CI, &EC0_EDITABLE);
}

static void _Part_Head(int view, int top, int band, int* open, const char* title)
{
    Add_Frame_to_View(view, 10, top, 350, top + 19, band);
    Add_Check_Box_to_View(view, 35, top + 14, "                         ", 0, BLACK_CI, open, &EC0_BOX_ENABLED);
    Add_Caption_to_View(view, 35, top + 15, title, 0x11004, BLACK_CI, 0);
}

int Edit_NAD_EC0_Params_Page(int view, NadEc0Params* b, int editable)
{
    EC0_EDITABLE = editable != 0;
    Clear_View_Area(view);
    if (!b)
        return Layout_View_Area(view);
    int band = Nearest_RGB_Color(83, 217, 190);
    int white = Nearest_RGB_Color(255, 255, 255);
    int buildings = Is_NAD_Rule_Shown(0, 0);
    if (buildings) {
        _Part_Head(view, 14, band, &EC0_BUILDINGS_OPEN, "Faktoren für den Hochbau");
        if (EC0_BUILDINGS_OPEN) {
            Add_Bitmap_to_View(view, "NAD\\NAD-Kbws.bmp", 0, 30, 519, 1530, white);
            _Gamma_Fields(view, b->building_gamma[0], 0, 4, 124);
            _Gamma_Fields(view, b->building_gamma[1], 0, 5, 369);
            _Gamma_Fields(view, b->building_gamma[2], 0, 4, 613);
            _Gamma_Fields(view, b->building_gamma[2], 6, 6, 745);
            _Gamma_Fields(view, b->building_gamma[3], 0, 4, 861);
            static const int PSI_Y[12] = { 1113, 1135, 1157, 1201, 1223, 1245, 1289, 1311, 1333, 1355, 1377, 1399 };
            for (int i = 0; i < 12; i++)
                _Psi_Fields(view, b->building_psi[i], 4, PSI_Y[i], 0);
        }
    }
    if (Is_NAD_Rule_Shown(0, 1)) {
        int T = !buildings ? 14 : (EC0_BUILDINGS_OPEN ? 1555 : 44);
        _Part_Head(view, T, band, &EC0_BRIDGES_OPEN, "Faktoren für den Brückenbau");
        if (EC0_BRIDGES_OPEN) {
            struct Picture { const char* file; int y0, y1; };
            static const Picture PICTURES[7] = {
                { "NAD\\NAD_bridge_str_b.bmp", 15, 390 },      { "NAD\\NAD_bridge_ausser.bmp", 401, 801 },
                { "NAD\\NAD_bridge_erdbeben.bmp", 809, 1209 }, { "NAD\\NAD_bridge_gebrauch.bmp", 1217, 1592 },
                { "NAD\\NAD_bridge_str_psi.bmp", 1603, 2003 }, { "NAD\\NAD_bridge_fuss_psi.bmp", 1991, 2232 },
                { "NAD\\NAD_bridge_bahn_psi.bmp", 2225, 3089 },
            };
            for (const Picture& p : PICTURES)
                Add_Bitmap_to_View(view, p.file, 0, T + p.y0, 381, T + p.y1, white);
            /* rows 0-10 and 12 in every situation; the accidental row 13
               and the seismic row 14 */
            static const int FIRST_Y[4] = { 109, 495, 903, 1311 };
            static const int ROW12_Y[4] = { 373, 759, 1167, 1575 };
            for (int s = 0; s < 4; s++) {
                _Gamma_Fields(view, b->bridge_gamma[s], 0, 10, T + FIRST_Y[s]);
                _Gamma_Fields(view, b->bridge_gamma[s], 12, 12, T + ROW12_Y[s]);
            }
            _Gamma_Fields(view, b->bridge_gamma[1], 13, 13, T + 781);
            _Gamma_Fields(view, b->bridge_gamma[2], 14, 14, T + 1189);
            for (int i = 0; i < EC0_ROAD_PSI_ROWS; i++)
                _Psi_Fields(view, b->road_bridge_psi[i], 3, T + 1678 + 22 * i, 0);
            for (int i = 0; i < EC0_FOOT_PSI_ROWS; i++)
                _Psi_Fields(view, b->foot_bridge_psi[i], 3, T + 2066 + 22 * i, 0);
            /* psi1 of rows 0, 1 and 8 is the factor alpha below */
            for (int i = 0; i <= 8; i++)
                _Psi_Fields(view, b->rail_bridge_psi[i], 3, T + 2300 + 22 * i, i == 0 || i == 1 || i == 8);
            for (int i = 9; i < EC0_RAIL_PSI_ROWS; i++)
                _Psi_Fields(view, b->rail_bridge_psi[i], 3, T + 2516 + 22 * (i - 9), 0);
            for (int k = 0; k < 3; k++)
                Add_Float_to_View(view, 281, T + 3030 + 22 * k, &b->rail_alpha[k], "%4.2f", 0, BLACK_CI, &EC0_EDITABLE);
        }
    }
    return Layout_View_Area(view);
}

/* ---- EN 1996 ------------------------------------------------------------- */

static int EC6_OPEN = 1;
static int EC6_BOX_ENABLED = 1;
static int EC6_EDITABLE = 0;
static int EC6_ROW_COLOUR = -1, EC6_HEAD_COLOUR = 0, EC6_GREY = 0;

int Add_NAD_Table_Row(int view, int y, int h, int colour, const char* chapter, const char* parameter,
                      const char* description, int font)
{
    if (h != 0) {
        Add_Frame_to_View(view, 4, y - 5, 56, y + h, colour);
        Add_Frame_to_View(view, 200, y - 5, 382, y + h, colour);
    }
    if (chapter && *chapter)
        Add_Caption_to_View(view, 10, y, chapter, font, BLACK_CI, 0);
    if (parameter && *parameter)
        Add_Caption_to_View(view, 67, y, parameter, font, BLACK_CI, 0);
    if (description && *description)
        Add_Caption_to_View(view, 206, y, description, font, BLACK_CI, 0);
    return y + h;
}

int Add_NAD_EC6_Row(int view, int y, int h, const char* chapter, const char* parameter,
                    const char* description, int font)
{
    return Add_NAD_Table_Row(view, y, h, EC6_ROW_COLOUR, chapter, parameter, description, font);
}

int Edit_NAD_EC6_Params_Page(int view, NadEc6Params* b, int editable)
{
    Load_NAD_EC6_Rule_Flags();
    if (EC6_ROW_COLOUR < 0) {
        EC6_ROW_COLOUR = Nearest_RGB_Color(234, 255, 251);
        EC6_HEAD_COLOUR = Nearest_RGB_Color(205, 254, 244);
        EC6_GREY = Nearest_RGB_Color(130, 130, 130);
    }
    EC6_EDITABLE = editable != 0;
    Clear_View_Area(view);
    Add_Frame_to_View(view, 4, 7, 382, 26, EC6_HEAD_COLOUR);
    Add_Check_Box_to_View(view, 26, 20, "EN 1996-1-1 (Eurocode 6)", 0x11000, BLACK_CI, &EC6_OPEN, &EC6_BOX_ENABLED);
    if (EC6_OPEN && b) {
        Add_NAD_EC6_Row(view, 39, 11, "", "", "", 0x1000);
        Add_NAD_EC6_Row(view, 50, 30, "Kapitel", "Parameter", "Erläuterung", 0x11000);
        Add_Line_to_View(view, 4, 56, 382, 56, BLACK_CI);
        if (NAD_EC6_RULE_FLAGS[0]) {
            Add_NAD_EC6_Row(view, 80, 23, "2.4.3", "", "", 0x1000);
            Add_Caption_to_View(view, 206, 75, "Materialsicherheitsbeiwerte", 0x1002, BLACK_CI, 0);
            Add_Caption_to_View(view, 206, 86, "im Grenzzustand der Tragfähigkeit", 0x1002, BLACK_CI, 0);
            Add_NAD_EC6_Row(view, 103, 24, "(1)", "", "", 0x1000);
            Add_Caption_to_View(view, 127, 103, G_GAMMA, 0x1000, BLACK_CI, 0);
            Add_Caption_to_View(view, 135, 105, "M", 0x1002, BLACK_CI, 0);
            Add_Caption_to_View(view, 206, 109, "Bemessungssituation:", 0x1002, BLACK_CI, 0);
            Add_Line_to_View(view, 67, 110, 186, 110, EC6_GREY);
            Add_NAD_EC6_Row(view, 127, 18, "", "", "ständig und vorübergehend", 0x1002);
            Add_Float_to_View(view, 106, 127, &b->gamma_M_persistent, "%5.2f", 0, BLACK_CI, &EC6_EDITABLE);
            int g = 145;
            if (NAD_EC6_RULE_FLAGS[1]) {
                Add_NAD_EC6_Row(view, 145, 18, "", "", "außergewöhnlich", 0x1002);
                Add_Float_to_View(view, 106, 145, &b->gamma_M_accidental, "%5.2f", 0, BLACK_CI, &EC6_EDITABLE);
                Add_NAD_EC6_Row(view, 163, 18, "", "", "Erdbeben", 0x1002);
                Add_Float_to_View(view, 106, 163, &b->gamma_M_seismic, "%5.2f", 0, BLACK_CI, &EC6_EDITABLE);
                g = 181;
            }
            Add_NAD_EC6_Row(view, g, 7, "", "", "", 0x1000);
            Add_NAD_EC6_Row(view, g + 7, 23, "2.4.4", "", "", 0x1000);
            Add_Caption_to_View(view, 206, g + 2, "Materialsicherheitsbeiwert", 0x1002, BLACK_CI, 0);
            Add_Caption_to_View(view, 206, g + 13, "im Grenzzustand der Gebrauchstaugl.", 0x1002, BLACK_CI, 0);
            Add_Float_to_View(view, 106, g + 7, &b->gamma_M_serviceability, "%5.2f", 0, BLACK_CI, &EC6_EDITABLE);
            Add_NAD_EC6_Row(view, g + 25, 7, "", "", "", 0x1000);
        }
    }
    return Layout_View_Area(view);
}

/* ---- EN 1999 ------------------------------------------------------------- */

static int EC9_EDITABLE = 0;
static int EC9_ROW_COLOUR = -1;

static int _Add_NAD_EC9_Row(int view, int y, int h, const char* chapter, const char* symbol,
                            const char* description, int font)
{
    return Add_NAD_Table_Row(view, y, h, EC9_ROW_COLOUR, chapter, symbol, description, font);
}

/* gamma with its subscript and the number field. */
static void _Ec9_Parameter_Row(int view, int y, const char* subscript, const char* description, double* value)
{
    _Add_NAD_EC9_Row(view, y, 18, "", "", "", 0x1000);
    Add_Caption_to_View(view, 206, y, description, 0x1002, BLACK_CI, 0);
    Add_Caption_to_View(view, 67, y, G_GAMMA, 0x1000, BLACK_CI, 0);
    Add_Caption_to_View(view, 75, y + 2, subscript, 0x1002, BLACK_CI, 0);
    Add_Float_to_View(view, 136, y, value, "%5.2f", 0, BLACK_CI, &EC9_EDITABLE);
}

int Edit_NAD_EC9_Params_Page(int view, NadEc9Params* b, int editable)
{
    Load_NAD_EC9_Rule_Flags();
    if (EC9_ROW_COLOUR < 0)
        EC9_ROW_COLOUR = Nearest_RGB_Color(234, 255, 251);
    EC9_EDITABLE = editable != 0;
    Clear_View_Area(view);
    if (!b)
        return Layout_View_Area(view);
    const int* F = NAD_EC9_RULE_FLAGS;
    _Add_NAD_EC9_Row(view, 24, 6, "", "", "", 0x1000);
    _Add_NAD_EC9_Row(view, 30, 30, "Kapitel", "Parameter", "Erläuterung", 0x11000);
    Add_Line_to_View(view, 4, 36, 382, 36, BLACK_CI);
    _Add_NAD_EC9_Row(view, 60, 23, "6.1.3", "", "Teilsicherheitsbeiwerte", 0x1000);
    int c = 83;
    if (F[0]) {
        _Add_NAD_EC9_Row(view, 83, 18, "(1)", "", "", 0x1000);
        Add_Caption_to_View(view, 206, 78, "Teilsicherheitsbeiwerte für", 0x1002, BLACK_CI, 0);
        Add_Caption_to_View(view, 206, 89, "Querschnitte / Bauteile", 0x1002, BLACK_CI, 0);
        char subscript[8];
        snprintf(subscript, sizeof subscript, "M%d", 0);
        _Ec9_Parameter_Row(view, 105, subscript, "Querschnittsversagen", &b->gamma_M0);
        snprintf(subscript, sizeof subscript, "M%d", 1);
        _Ec9_Parameter_Row(view, 123, subscript, "Stabilitätsversagen", &b->gamma_M1);
        c = 144;
        if (F[1]) {
            snprintf(subscript, sizeof subscript, "M%d", 2);
            _Ec9_Parameter_Row(view, 141, subscript, "Bruchversagen infolge Zug", &b->gamma_M2);
            c = 162;
        }
    }
    _Add_NAD_EC9_Row(view, c, 23, "6.2", "", "Beanspruchbarkeit der Querschnitte", 0x1000);
    _Add_NAD_EC9_Row(view, c + 23, 18, "(5)", "C", "Konstante C, Gleichnung 6.15", 0x1000);
    Add_Float_to_View(view, 136, c + 23, &b->C, "%5.2f", 0, BLACK_CI, &EC9_EDITABLE);
    if (F[0] && F[2]) {
        _Add_NAD_EC9_Row(view, c + 41, 23, "8", "", "Bemessung von Anschlüssen", 0x1000);
        _Add_NAD_EC9_Row(view, c + 64, 23, "8.1.1", "", "Einführung", 0x1000);
        _Add_NAD_EC9_Row(view, c + 87, 18, "(2)", "", "", 0x1000);
        Add_Caption_to_View(view, 206, c + 82, "Teilsicherheitsbeiwerte für", 0x1002, BLACK_CI, 0);
        Add_Caption_to_View(view, 206, c + 93, "Anschlüsse", 0x1002, BLACK_CI, 0);
        struct Row { const char* subscript; const char* description; double* value; };
        const Row ROWS[6] = {
            { "Mp", "Bolzenverbindungen", &b->gamma_Mp },
            { "Mw", "Schweißverbindungen", &b->gamma_Mw },
            { "Ms,ser", "Gleitwiderstand im GZ d. Gebrauchst.", &b->gamma_Ms_ser },
            { "Ms,ult", "Gleitwiderstand im GZ d. Tragf.", &b->gamma_Ms_ult },
            { "Ma", "Geklebte Verbindungen", &b->gamma_Ma },
            { "Mp,ser", "Bolzen im GZ d. Gebrauchst.", &b->gamma_Mp_ser },
        };
        for (int i = 0; i < 6; i++)
            _Ec9_Parameter_Row(view, c + 109 + 18 * i, ROWS[i].subscript, ROWS[i].description, ROWS[i].value);
    }
    return Layout_View_Area(view);
}

/* ---- EN 1995 ------------------------------------------------------------- */

static int EC5_OPEN[9] = { 1, 1, 1, 1, 1, 1, 1, 1, 1 };
static int EC5_TABLE_OPEN = 1;
static int EC5_BOX_ENABLED = 1;
static int EC5_EDITABLE = 0;
static int EC5_K_CR_ENABLED = 0;
static int EC5_K_CR_BOX = 0;
static NadEc5Params* EC5_SHOWN = nullptr;
static int EC5_ROW_COLOUR = -1, EC5_HEAD_COLOUR = 0;
static int EC5_PICTURE[10] = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 };

struct Ec5Picture { int sy, w, h; };
static const Ec5Picture EC5_PICTURES[10] = {
    { 0, 0, 0 },
    { 0, 368, 130 }, { 142, 368, 95 }, { 244, 368, 60 }, { 310, 368, 105 }, { 418, 368, 123 },
    { 540, 376, 157 }, { 700, 376, 129 }, { 832, 376, 112 }, { 940, 376, 109 },
};

void Draw_NAD_EC5_Picture(int x, int y, int x1, int y1, void* data)
{
    (void)x1;
    (void)y1;
    int n = data ? *(const int*)data : 0;
    if (n < 1 || n > 9)
        return;
    const Ec5Picture& p = EC5_PICTURES[n];
    pxDrawPartialTransparentDIB("NAD\\EC5PlokiNads.bmp", 0, p.sy, p.w, p.sy + p.h, x, y, x + p.w, y + p.h, 201, -1,
                                255, 251, 240);
}

void Set_NAD_EC5_K_Cr_Method(int value)
{
    if (EC5_SHOWN)
        EC5_SHOWN->k_cr_method = value ? 2 : 1;
}

int Add_NAD_EC5_Row(int view, int y, int h, const char* chapter, const char* parameter,
                    const char* description, int font)
{
    if (h > 0) {
        int bottom = h == 1 ? y + 2 : y + h;
        Add_Frame_to_View(view, 4, y - 10, 56, bottom, EC5_ROW_COLOUR);
        Add_Frame_to_View(view, 200, y - 10, 382, bottom, EC5_ROW_COLOUR);
    }
    if (chapter && *chapter)
        Add_Caption_to_View(view, 10, y, chapter, font, BLACK_CI, 0);
    if (parameter && *parameter)
        Add_Caption_to_View(view, 67, y, parameter, font, BLACK_CI, 0);
    if (description && *description)
        Add_Caption_to_View(view, 206, y, description, font, BLACK_CI, 0);
    return y;
}

static void _Ec5_Picture(int view, int n, int x0, int y0, int x1, int y1)
{
    Add_Custom_Area_to_View(view, x0, y0, x1, y1, &EC5_PICTURE[n], Draw_NAD_EC5_Picture);
}

static void _Ec5_Field(int view, int x, int y, double* value, const char* format, int* enabled)
{
    Add_Float_to_View(view, x, y, value, format, 0, BLACK_CI, enabled);
}

/* A section head; the height it takes. */
static int _Ec5_Section(int view, int S, const char* title, int* open, int open_height)
{
    Add_Frame_to_View(view, 4, S, 382, S + 19, EC5_HEAD_COLOUR);
    Add_Check_Box_to_View(view, 26, S + 13, title, 0x11000, BLACK_CI, open, &EC5_BOX_ENABLED);
    return *open ? open_height : 25;
}

/* A rule-table row with gamma_M or k_cr and its field. */
static void _Ec5_Symbol_Row(int view, int y, const char* chapter, const char* symbol, const char* sub,
                            const char* description, double* value, int* enabled)
{
    Add_NAD_EC5_Row(view, y, 18, chapter, "", description, 0x1002);
    Add_Caption_to_View(view, 67, y, symbol, 0x1000, BLACK_CI, 0);
    Add_Caption_to_View(view, 75, y + 2, sub, 0x1002, BLACK_CI, 0);
    _Ec5_Field(view, 136, y, value, "%5.2f", enabled);
}

static void _Ec5_Switch_Row(int view, int y, int second_band, const char* chapter, const char* parameter,
                            const char* description, int* value)
{
    Add_NAD_EC5_Row(view, y, 18, chapter, parameter, description, 0x1002);
    if (second_band)
        Add_NAD_EC5_Row(view, y, 20, "", "", "", 0x1002);
    Add_Check_Box_to_View(view, 62, y, "", 0x1002, BLACK_CI, value, &EC5_EDITABLE);
}

int Edit_NAD_EC5_Params_Page(int view, NadEc5Params* b, int editable)
{
    if (EC5_ROW_COLOUR < 0) {
        EC5_ROW_COLOUR = Nearest_RGB_Color(234, 255, 251);
        EC5_HEAD_COLOUR = Nearest_RGB_Color(205, 254, 244);
    }
    Load_NAD_EC5_Rule_Flags();
    EC5_SHOWN = b;
    EC5_EDITABLE = editable != 0;
    Clear_View_Area(view);
    if (!b)
        return Layout_View_Area(view);
    const int* F = NAD_EC5_RULE_FLAGS;
    int S = 7;
    if (F[0]) {
        Add_Caption_to_View(view, 6, 20, "Parameter für alle qelt-Stabwerksprogramme", 0x21004, BLACK_CI, 0);
        S = 32;
    }
    if (F[1]) {
        int h = _Ec5_Section(view, S, "Materialsicherheitsbeiwerte", &EC5_OPEN[1], 263);
        if (EC5_OPEN[1]) {
            _Ec5_Picture(view, 5, 16, S + 26, 410, S + 166);
            _Ec5_Field(view, 201, S + 62, &b->gamma_M_solid, "%4.2f", &EC5_EDITABLE);
            _Ec5_Field(view, 201, S + 84, &b->gamma_M_glulam, "%4.2f", &EC5_EDITABLE);
            _Ec5_Field(view, 201, S + 138, &b->gamma_M_accidental, "%4.2f", &EC5_EDITABLE);
            _Ec5_Picture(view, 8, 17, S + 161, 410, S + 301);
            _Ec5_Field(view, 201, S + 196, &b->gamma_M_fire, "%4.2f", &EC5_EDITABLE);
        }
        S += h;
    }
    if (F[2]) {
        int h = _Ec5_Section(view, S, "Modifikationsbeiwerte", &EC5_OPEN[2], 310);
        if (EC5_OPEN[2]) {
            Add_Caption_to_View(view, 16, S + 38, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.1 (Ausschnitt):", 0x41006,
                                BLACK_CI, 0);
            _Ec5_Picture(view, 1, 16, S + 48, 410, S + 188);
            static const int X[3] = { 94, 148, 202 };
            for (int ld = 0; ld < 5; ld++)
                for (int sc = 0; sc < 3; sc++)
                    _Ec5_Field(view, X[sc], S + 99 + 18 * ld, &b->k_mod[ld][sc], "%4.2f", &EC5_EDITABLE);
            Add_Caption_to_View(view, 16, S + 198, "nach DIN EN 1995-1-1-NA (Deutschland) Tab. NA.1 Index (b):", 0x41006,
                                BLACK_CI, 0);
            _Ec5_Picture(view, 2, 16, S + 208, 410, S + 298);
            Add_Check_Box_to_View(view, 38, S + 221, "                                   ", 0, BLACK_CI, &b->na1_index_b,
                                  &EC5_EDITABLE);
        }
        S += h;
    }
    if (F[3]) {
        int h = _Ec5_Section(view, S, "Verformungsbeiwerte", &EC5_OPEN[3], 120);
        if (EC5_OPEN[3]) {
            Add_Caption_to_View(view, 16, S + 38, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.2 (Ausschnitt):", 0x41006,
                                BLACK_CI, 0);
            _Ec5_Picture(view, 3, 16, S + 48, 410, S + 188);
            static const int X[3] = { 92, 146, 200 };
            for (int sc = 0; sc < 3; sc++)
                _Ec5_Field(view, X[sc], S + 100, &b->k_def[sc], "%4.2f", &EC5_EDITABLE);
        }
        S += h;
    }
    if (F[4]) {
        int h = _Ec5_Section(view, S, "Verformungsgrenzwerte", &EC5_OPEN[4], 165);
        if (EC5_OPEN[4]) {
            Add_Caption_to_View(view, 16, S + 38, "gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2:", 0x41006, BLACK_CI, 0);
            _Ec5_Picture(view, 4, 16, S + 48, 410, S + 153);
            for (int w = 0; w < 3; w++) {
                _Ec5_Field(view, 106, S + 103 + 21 * w, &b->deflection_limits[w][0], "%3.0f", &EC5_EDITABLE);
                _Ec5_Field(view, 170, S + 103 + 21 * w, &b->deflection_limits[w][1], "%3.0f", &EC5_EDITABLE);
            }
        }
        S += h;
    }
    if (F[5]) {
        int h = _Ec5_Section(view, S, "Tragfähigkeit: Rissfaktor", &EC5_OPEN[5], 185);
        if (EC5_OPEN[5]) {
            _Ec5_Picture(view, 6, 16, S + 23, 410, S + 183);
            Add_Option_Button_to_View(view, 114, S + 86, "        ", 0, BLACK_CI, 1, &b->k_cr_method, &EC5_EDITABLE);
            Add_Option_Button_to_View(view, 114, S + 129, "        ", 0, BLACK_CI, 2, &b->k_cr_method, &EC5_EDITABLE);
            EC5_K_CR_ENABLED = EC5_EDITABLE && b->k_cr_method == 1;
            _Ec5_Field(view, 187, S + 85, &b->k_cr_solid, "%4.2f", &EC5_K_CR_ENABLED);
            _Ec5_Field(view, 187, S + 103, &b->k_cr_other, "%4.2f", &EC5_K_CR_ENABLED);
        }
        S += h;
    }
    if (F[8]) {
        int h = _Ec5_Section(view, S, "Tragfähigkeit: Nachweis der Torsionsspannungen", &EC5_OPEN[8], 140);
        if (EC5_OPEN[8]) {
            _Ec5_Picture(view, 9, 16, S + 23, 410, S + 183);
            _Ec5_Field(view, 290, S + 103, &b->k_shape_factor, "%4.2f", &EC5_EDITABLE);
            _Ec5_Field(view, 290, S + 121, &b->k_shape_max, "%4.2f", &EC5_EDITABLE);
        }
        S += h;
    }
    if (F[6]) {
        int h = _Ec5_Section(view, S, "Gebrauchstauglichkeit: 3. Teilnachweis", &EC5_OPEN[6], 160);
        if (EC5_OPEN[6]) {
            _Ec5_Picture(view, 7, 16, S + 23, 410, S + 153);
            Add_Option_Button_to_View(view, 160, S + 107, "                  ", 0, BLACK_CI, 1, &b->w_net_fin_method,
                                      &EC5_EDITABLE);
            Add_Option_Button_to_View(view, 160, S + 128, "                  ", 0, BLACK_CI, 2, &b->w_net_fin_method,
                                      &EC5_EDITABLE);
        }
        S += h;
    }
    if (F[0]) {
        int h = _Ec5_Section(view, S, "Biegedrillknicken: Berechnung der bezogenen Kippschlankheit", &EC5_OPEN[0], 65);
        if (EC5_OPEN[0]) {
            Add_Caption_to_View(view, 16, S + 38, "DIN EN 1995-1-1 Abschnitt 6.3.3:  Faktor gemäß NCI Zu 6.3.3(2)", 0x41006,
                                BLACK_CI, 0);
            Add_Caption_to_View(view, 16, S + 58, "Faktor                   (nur für Brettschichtholz)", 0x1000, BLACK_CI, 0);
            _Ec5_Field(view, 76, S + 58, &b->ltb_factor, "%4.2f", &EC5_EDITABLE);
        }
        S += h;
    }
    if (F[7]) {
        int T = S + 15;
        _Ec5_Section(view, T, "EN 1995-1-1 (Eurocode 5, Grundnorm)", &EC5_TABLE_OPEN, 0);
        if (EC5_TABLE_OPEN) {
            Add_NAD_EC5_Row(view, T + 32, 11, "", "", "", 0x1000);
            Add_NAD_EC5_Row(view, T + 43, 30, "Kapitel", "Parameter", "Erläuterung", 0x11000);
            Add_Line_to_View(view, 4, T + 49, 382, T + 49, BLACK_CI);
            Add_NAD_EC5_Row(view, T + 73, 23, "2.3.1.2", "", "Zuordnung von Einwirkungen zu", 0x1000);
            _Ec5_Switch_Row(view, T + 96, 1, "(2)P", "Tabelle NA.1 anwenden", "Klassen der Lasteinwirkungsdauer",
                            &b->na1_load_duration);
            Add_NAD_EC5_Row(view, T + 119, 23, "2.4.1", "", "Teilsicherheitsbeiwerte", 0x1000);
            _Ec5_Symbol_Row(view, T + 142, "Tab. 2.3", G_GAMMA, "M", "Vollholz", &b->gamma_M_solid, &EC5_EDITABLE);
            struct Product { const char* name; double* value; };
            const Product PRODUCTS[11] = {
                { "Brettschichtholz", &b->gamma_M_glulam }, { "Brettsperrholz", &b->gamma_M_clt },
                { "LVL, Sperrholz, OSB", &b->gamma_M_lvl }, { "Spanplatten", &b->gamma_M_particle },
                { "Harte Faserplatten", &b->gamma_M_hard_fibre },
                { "Mittelharte Faserplatten", &b->gamma_M_medium_fibre }, { "MDF-Faserplatten", &b->gamma_M_mdf },
                { "Weiche Faserplatten", &b->gamma_M_soft_fibre }, { "Verbindungen", &b->gamma_M_connections },
                { "Nagelplatten", &b->gamma_M_nail_plates },
                { "Außergewöhnliche Kombinationen", &b->gamma_M_accidental },
            };
            for (int i = 0; i < 11; i++)
                _Ec5_Symbol_Row(view, T + 160 + 18 * i, "", G_GAMMA, "M", PRODUCTS[i].name, PRODUCTS[i].value,
                                &EC5_EDITABLE);
            if (b->na_de_flag) {
                _Ec5_Symbol_Row(view, T + 358, "", G_GAMMA, "M", "Stahl in Verbindungen", &b->gamma_M_steel, &EC5_EDITABLE);
                _Ec5_Symbol_Row(view, T + 376, "", G_GAMMA, "M", "Gipskarton, etc.", &b->gamma_M_gypsum, &EC5_EDITABLE);
                Add_NAD_EC5_Row(view, T + 394, 23, "3.1.3", "", "Modifikationsbeiwerte", 0x1000);
                _Ec5_Switch_Row(view, T + 417, 0, "", "Tabelle NA.4 anwenden", "", &b->na4_kmod);
                Add_NAD_EC5_Row(view, T + 435, 23, "8.3.2", "", "fax, fhead für profilierte Nägel", 0x1000);
                _Ec5_Switch_Row(view, T + 458, 0, "", "Tabelle NA.15 anwenden", "", &b->na15_profiled_nails);
                Add_NAD_EC5_Row(view, T + 476, 23, "8.3.1.2", "", "Holz-Holz-Nagelverbindungen", 0x1000);
                _Ec5_Switch_Row(view, T + 499, 1, "(2)P", "NA.11 anwenden", "Einschlagtiefen > 4 d", &b->na11_penetration);
                Add_NAD_EC5_Row(view, T + 522, 23, "6.1.7", "", "GZT: Schub", 0x1000);
                Add_NAD_EC5_Row(view, T + 545, 18, "(2)", "   cr nach NA-DE anwenden", "", 0x1002);
                Add_Caption_to_View(view, 67, T + 543, "k", 0x1000, BLACK_CI, 0);
                EC5_K_CR_BOX = b->k_cr_method == 2;
                Add_Check_Box_to_View(view, 62, T + 545, "", 0x1002, BLACK_CI, &EC5_K_CR_BOX, &EC5_EDITABLE);
                Set_View_Change_Callback(view, (ViewIntChangeFct)Set_NAD_EC5_K_Cr_Method);
                Add_NAD_EC5_Row(view, T + 563, 23, "8.5.3", "", "Gewindestangen zulassen", 0x1000);
                _Ec5_Switch_Row(view, T + 586, 0, "(2)", "Gewindestangen nach NA-DE", "", &b->threaded_rods_na);
                Add_NAD_EC5_Row(view, T + 604, 23, "6.3.3", "", "Biegedrillknicknachweis", 0x1000);
                _Ec5_Switch_Row(view, T + 627, 0, "(7)", "Biegedrillknicken nach NA-DE", "", &b->ltb_na);
                Add_NAD_EC5_Row(view, T + 645, 23, "8.2.4", "", "Verbindungsmittel", 0x1000);
                _Ec5_Switch_Row(view, T + 668, 0, "(1)", "Vereinfachtes Verfahren nach NA-DE", "",
                                &b->simplified_fasteners_na);
                Add_NAD_EC5_Row(view, T + 686, 23, "9.2.4.2", "", "Wandscheiben Verfahren A", 0x1000);
                _Ec5_Switch_Row(view, T + 709, 1, "", "NA.20 anwenden", "Abminderung d. Tragfähigkeit",
                                &b->wall_reduction_na20);
                _Ec5_Switch_Row(view, T + 732, 1, "", "NA.21 anwenden", "Erhöhung d. Tragfähigkeit",
                                &b->wall_increase_na21);
                _Ec5_Switch_Row(view, T + 755, 1, "", "NA.8.1.6 anwenden", "Zugverbindungen", &b->tension_reduction_na816);
                _Ec5_Switch_Row(view, T + 778, 1, "", "NA.8.6 (NA.7) anwenden", "Bohrloch Stahlteil", &b->steel_hole_na7);
            } else {
                Add_NAD_EC5_Row(view, T + 358, 23, "6.1.7", "", "GZT: Schub", 0x1000);
                _Ec5_Symbol_Row(view, T + 381, "(2)", "k", "cr", "Voll- und Brettschichtholz", &b->k_cr_solid,
                                &EC5_EDITABLE);
                _Ec5_Symbol_Row(view, T + 399, "", "k", "cr", "Andere", &b->k_cr_other, &EC5_EDITABLE);
            }
        }
    }
    return Layout_View_Area(view);
}
