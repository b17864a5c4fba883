/* Designations and literature of the standards named in the print list,
   and the version text of the product. */
#include "nad/standards.h"
#include "nad/nad.h"
#include "platform/hostfs.h"
#include "platform/vodudiredu.h"

#include <cstdio>
#include <cstring>

// Turns a standard's code number into texts for print: a one-line designation and a list of
// literature lines. Both lookups use the code as an index into a constant table, and codes whose
// text depends on an edition are picked out by a switch statement first or on top. The three
// switch variables here are read at each call, so a setter acts on the next text asked for. The
// literature also asks for the current annex name and adds national lines for "Deutschland".
// Results lie in static buffers which the next call of the same function overwrites.
static int STANDARDS_EDITION = 0;       /* 0 = 2010, 1 = 2025 editions of EN 1993 */
// Tested as zero or non-zero. It also picks the edition date of the DIN-Fachberichte, codes 2, 5,
// 6 and 7, so a change here reaches further than code 1.
static int DIN1045_1_EDITION = 1;       /* 1: July 2001 with corrigendum 2; 0: August 2008 */
// Non-zero selects the ENV texts for code 10. Only the literature reads it; the designation of
// code 10 takes its date from the table whatever is set here.
static int ENV_1992_1_2_SWITCH = 0;

// Shared by all calls of Get_Standard_Designation. Two calls within one print statement hand over
// the same address, so both places would show the later text; copy the first result before asking
// for a second.
static char DESIGNATION[160];
// One row for each output line, filled by snprintf, which cuts a text after 109 bytes to keep room
// for the terminator. An umlaut takes two bytes in UTF-8, so count bytes and not letters when
// adding an entry.
static char LITERATURE[STANDARD_LITERATURE_LINES][110];

// One row for each code, found by position alone: the numbers in the table are mere comments. A
// new standard goes at the end or into an empty row, since a row inserted between others would
// shift every code after it.
struct DesignationRow {
    const char* long_form;
    const char* short_form;     /* null: as the long form */
    // A null in a row with a long form needs a case in the switch of Get_Standard_Designation.
    // Without one the null pointer would reach a %s there.
    const char* edition;        /* null: computed or none */
};

/* Codes 0..34; an empty long form is a code without a standard. */
static const DesignationRow DESIGNATIONS[] = {
    /*  0 */ { "DIN 1045", nullptr, "7.88" },
    /*  1 */ { "DIN 1045-1", nullptr, nullptr },
    /*  2 */ { "DIN-Fachbericht 102", "DIN-Fb 102", nullptr },
    /*  3 */ { "ÖNORM B 4700", "ÖN B 4700", "6.01" },
    /*  4 */ { "EN 1992-1-1 (EC 2, Hochbau)", "EC 2", "1.11" },
    /*  5 */ { "DIN-Fachbericht 101", "DIN-Fb 101", nullptr },
    /*  6 */ { "DIN-Fachbericht 103", "DIN-Fb 103", nullptr },
    /*  7 */ { "DIN-Fachbericht 104", "DIN-Fb 104", nullptr },
    /*  8 */ { "DIN 1055-100", nullptr, "3.01" },
    /*  9 */ { "DIN 1053-100", nullptr, "9.07" },
    /* 10 */ { "EN 1992-1-2 (EC 2, Brandfall)", "EC 2-1-2", "12.10" },
    /* 11 */ { "EN 1990 (EC 0)", "EC 0", "12.10" },
    /* 12 */ { "EN 1993-1-1 (EC 3, Hochbau)", "EC 3-1-1", nullptr },
    /* 13 */ { "EN 1993-1-8 (EC 3, Anschlüsse)", "EC 3-1-8", nullptr },
    /* 14 */ { "", "", nullptr },
    /* 15 */ { "", "", nullptr },
    /* 16 */ { "DIN 18800", nullptr, "11.08" },
    /* 17 */ { "", "", nullptr },
    /* 18 */ { "", "", nullptr },
    /* 19 */ { "", "", nullptr },
    /* 20 */ { "", "", nullptr },
    /* 21 */ { "EN 1992-2 (EC 2, Betonbrücken)", "EC 2-2", "12.10" },
    /* 22 */ { "EN 1996-1-1 (EC 6)", "EC 6", "2.13" },
    /* 23 */ { "EN 1991 (EC 1)", "EC 1", "12.10" },
    /* 24 */ { "EN 1993-1-5 (EC 3, Plattenbeulen)", "EC 3-1-5", "10.19" },
    /* 25 */ { "DIN 18800", nullptr, "11.08" },
    /* 26 */ { "EN 1993-1-9 (EC 3, Ermüdung)", "EC 3-1-9", "12.10" },
    /* 27 */ { "EN 1993-6 (EC 3, Kranbahnen)", "EC 3-6", "12.10" },
    /* 28 */ { "", "", nullptr },
    /* 29 */ { "EN 1999-1-1 (EC 9)", "EC 9-1-1", "3.14" },
    /* 30 */ { "", "", nullptr },
    /* 31 */ { "EN 1993-1-2 (EC 3, Brandfall)", "EC 3-1-2", "12.10" },
    /* 32 */ { "EN 1991-1-2 (EC 1, Brandfall)", "EC 1-1-2", "12.10" },
    /* 33 */ { "prEN 1993-1-14 (EC 3, FE-Methoden)", "prEC 3-1-14", "9.23" },
    /* 34 */ { "EN 1992-4 (EC 2, Verankerungen)", "EC 2-4", "4.19" },
};

// Follows the table by itself, 35 at present, so the highest valid code is 34. The literature
// table has its own count and goes one code further.
static const unsigned DESIGNATION_COUNT = sizeof DESIGNATIONS / sizeof DESIGNATIONS[0];

// Picks the form, then the edition, then joins them. Code 4 gives "EN 1992-1-1 (EC 2, Hochbau)"
// plain, "EN 1992-1-1 (EC 2, Hochbau, 1.11)" with edition, and "EC 2 (1.11)" with edition and
// short form. The result is never null.
const char* Get_Standard_Designation(StandardCode code, int with_edition, int short_form)
{
    // Emptied first so that the early return below gives "" and not the text of the call before.
    DESIGNATION[0] = 0;
    // The range test has to stand before the table access. As the code is unsigned, a negative
    // number converted to it becomes very large and is caught by the same comparison.
    if (code >= DESIGNATION_COUNT || DESIGNATIONS[code].long_form[0] == 0)
        return DESIGNATION;
    const DesignationRow& row = DESIGNATIONS[code];
    // A row without a short form falls back to the long one: code 16 gives "DIN 18800" either way.
    const char* form = (short_form && row.short_form) ? row.short_form : row.long_form;
    // Leaves before the edition is looked at, so a null edition in the table does no harm on this
    // path.
    if (!with_edition) {
        snprintf(DESIGNATION, sizeof DESIGNATION, "%s", form);
        return DESIGNATION;
    }
    // The table value holds unless the switch replaces it. The cases cover every row that has a
    // long form and a null edition: 1, 2, 5, 6, 7, 12 and 13.
    const char* edition = row.edition;
    switch (code) {
    case 1:
        edition = DIN1045_1_EDITION ? "7.01" : "8.08";
        break;
    case 2: case 5: case 6: case 7:
        edition = DIN1045_1_EDITION ? "3.03" : "3.09";
        break;
    // Only these two parts of EN 1993 follow the edition switch; the other parts, such as code 24
    // with "10.19", keep the date of their row. Any value other than 1 counts as the 2010 edition.
    case 12: case 13:
        edition = STANDARDS_EDITION == 1 ? "04.25" : "12.10";
        break;
    default:
        break;
    }
    // A form that already ends in a bracket takes the edition inside it, to avoid two brackets in
    // a row. The precision len - 1 drops the closing bracket and the format writes it again after
    // the date: "EN 1993-1-8 (EC 3, Anschlüsse)" becomes "EN 1993-1-8 (EC 3, Anschlüsse, 12.10)".
    size_t len = strlen(form);
    if (len > 0 && form[len - 1] == ')')
        snprintf(DESIGNATION, sizeof DESIGNATION, "%.*s, %s)", (int)(len - 1), form, edition);
    else
        snprintf(DESIGNATION, sizeof DESIGNATION, "%s (%s)", form, edition);
    // Compares pointers, not texts, which works because form was taken from this very row. Row 1
    // has no short form, so the corrigendum is added for short_form too.
    if (code == 1 && DIN1045_1_EDITION && form == row.long_form) {
        size_t used = strlen(DESIGNATION);
        // Appends behind the text already there, with the size lowered by what is used so that the
        // write stays within the buffer. The result is "DIN 1045-1 (7.01) mit Ber.2 (6.05)".
        snprintf(DESIGNATION + used, sizeof DESIGNATION - used, " mit Ber.2 (6.05)");
    }
    return DESIGNATION;
}

/* ---- literature ----------------------------------------------------- */

static int _Is_Deutschland()
{
    // Asked anew at each call, so a change of annex shows in the next literature list. The
    // comparison is exact, including case; a null name or any other annex yields no national
    // lines.
    const char* name = Get_NAD_Name();
    return name && strcmp(name, "Deutschland") == 0;
}

/* Adds the given lines; a null entry ends the list. */
static int _Add_Lines(int n, const char* const* texts)
{
    // n is the first free row on entry and the next free one on return, which lets calls be
    // chained: the result of the main list is the start of the annex list. Texts beyond the tenth
    // row are dropped without notice.
    for (; *texts && n < STANDARD_LITERATURE_LINES; texts++, n++)
        snprintf(LITERATURE[n], sizeof LITERATURE[n], "%s", *texts);
    return n;
}

// The two arrays end differently. lines is read up to a null, so it holds four texts at most and
// the null must be there; na_lines is read with a bound of three and may be full, as in row 19.
// That row gives 3 + 3 = 6 lines for "Deutschland" and 3 otherwise.
struct LiteratureRow {
    const char* lines[5];       /* null-terminated */
    const char* na_lines[3];    /* added for the annex "Deutschland" */
};

/* Codes whose entries depend on nothing but the annex. */
static const LiteratureRow LITERATURE_ROWS[] = {
    /*  0 */ { { "DIN 1045 Beton und Stahlbeton: Bemessung und Ausführung, Ausgabe Juli 1988",
                 "  Erläuterungen zu DIN 1045, Heft 400, Deutscher Ausschuss für Stahlbeton",
                 "  Ausgabe 1989", nullptr }, { nullptr } },
    /*  1 */ { { nullptr }, { nullptr } },
    /*  2 */ { { "DIN-Fachbericht 102: Betonbrücken, März 2009", nullptr }, { nullptr } },
    /*  3 */ { { "ÖNORM B 4700 Stahlbetontragwerke: EUROCODE-nahe Berechnung, Bemessung und konstruktive Durchbildung.",
                 "  Österreichisches Normungsinstitut, Ausgabe: 2001-06-01", nullptr }, { nullptr } },
    /*  4 */ { { "EN 1992-1-1, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetonbauteilen -",
                 "  Teil 1-1: Allgemeine Bemessungsregeln und Regeln für den Hochbau;",
                 "  Deutsche Fassung EN 1992-1-1:2004 + AC:2010, Ausgabe Januar 2011", nullptr },
               { "EN 1992-1-1/NA, Nationaler Anhang zur EN 1992-1-1, Ausgabe April 2013", nullptr } },
    /*  5 */ { { "DIN-Fachbericht 101: Einwirkungen auf Brücken, März 2009", nullptr }, { nullptr } },
    /*  6 */ { { nullptr }, { nullptr } },
    /*  7 */ { { nullptr }, { nullptr } },
    /*  8 */ { { "DIN 1055-100 Einwirkungen auf Tragwerke - Teil 100:",
                 "  Grundlagen der Tragwerksplanung, Sicherheitskonzept und Bemessungsregeln, Ausgabe März 2001",
                 nullptr }, { nullptr } },
    /*  9 */ { { "DIN 1053-100 Mauerwerk - Berechnung auf Grundlage des semiprobabilistischen Sicherheitskonzepts,",
                 "  Ausgabe September 2007", nullptr }, { nullptr } },
    /* 10 */ { { nullptr }, { nullptr } },
    /* 11 */ { { "EN 1990, Eurocode 0: Grundlagen der Tragwerksplanung;",
                 "  Deutsche Fassung EN 1990:2002 + A1:2005 + A1:2005/AC:2010, Ausgabe Dezember 2010", nullptr },
               { "EN 1990/NA, Nationaler Anhang zur EN 1990, Ausgabe Dezember 2010", nullptr } },
    /* 12 */ { { nullptr }, { nullptr } },
    /* 13 */ { { nullptr }, { nullptr } },
    /* 14 */ { { "DIN 4085, Baugrund - Berechnung des Erddrucks, August 2017", nullptr }, { nullptr } },
    /* 15 */ { { "DIN 1054, Baugrund - Sicherheitsnachweise im Erd- und Grundbau, April 2021", nullptr }, { nullptr } },
    /* 16 */ { { "DIN 18800-1: Stahlbauten - Teil 1: Bemessung und Konstruktion, Ausgabe November 2008",
                 "DIN 18800-2: Stahlbauten - Teil 2: Stabilitätsfälle - Knicken von Stäben und Stabwerken,",
                 "  Ausgabe November 2008",
                 "DIN 18800-3: Stahlbauten - Teil 3: Stabilitätsfälle - Plattenbeulen, Ausgabe November 2008",
                 nullptr }, { nullptr } },
    /* 17 */ { { "DIN 1052 Teil 1: Holzbauwerke - Berechnung und Ausführung, Ausgabe April 1988",
                 "DIN 1052-1/A 1 Holzbauwerke - Teil 1: Berechnung und Ausführung - Änderung 1, Ausgabe Oktober 1996",
                 nullptr }, { nullptr } },
    /* 18 */ { { "DIN 1052: Entwurf, Berechnung und Bemessung von Holzbauwerken - Allgemeine Bemessungsregeln",
                 "  und Bemessungsregeln für den Hochbau, Ausgabe Dezember 2008", nullptr }, { nullptr } },
    /* 19 */ { { "EN 1995-1-1, Eurocode 5: Bemessung und Konstruktion von Holzbauten -",
                 "  Teil 1-1: Allgemeines - Allgemeine Regeln und Regeln für den Hochbau;",
                 "  Deutsche Fassung EN 1995-1-1:2004 + AC:2006 + A1:2008, Ausgabe Dezember 2010", nullptr },
               { "EN 1995-1-1/NA, Nationaler Anhang zur EN 1995-1-1, Ausgabe Dezember 2010",
                 "DIN 1052-10: Herstellung und Ausführung von Holzbauwerken -",
                 "  Teil 10: Ergänzende Bestimmungen, Ausgabe Mai 2012" } },
    /* 20 */ { { "EN 1995-1-2, Eurocode 5: Bemessung und Konstruktion von Holzbauten -",
                 "  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;",
                 "  Deutsche Fassung EN 1995-1-2:2004 + AC:2009, Ausgabe Dezember 2010", nullptr },
               { "EN 1995-1-2/NA, Nationaler Anhang zur EN 1995-1-2, Ausgabe Dezember 2010", nullptr } },
    /* 21 */ { { "EN 1992-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -",
                 "  Teil 2: Betonbrücken - Bemessungs- und Konstruktionsregeln;",
                 "  Deutsche Fassung EN 1992-2:2005 + AC:2008, Ausgabe Dezember 2010", nullptr },
               { "EN 1992-2/NA, Nationaler Anhang zur EN 1992-2, Ausgabe April 2013", nullptr } },
    /* 22 */ { { "EN 1996-1-1, Eurocode 6: Bemessung und Konstruktion von Mauerwerksbauten -",
                 "  Teil 1-1: Allgemeine Regeln für bewehrtes und unbewehrtes Mauerwerk;",
                 "  Deutsche Fassung EN 1996-1-1:2005 + A1:2012, Ausgabe Februar 2013", nullptr },
               { "EN 1996-1-1/NA, Nationaler Anhang zur EN 1996-1-1, Ausgabe Dezember 2019", nullptr } },
    /* 23 */ { { "EN 1991, Eurocode 1: Einwirkungen auf Tragwerke;",
                 "  Deutsche Fassung EN 1991:2010, Ausgabe Dezember 2010", nullptr },
               { "EN 1991/NA, Nationaler Anhang zur EN 1991, Ausgabe Dezember 2010", nullptr } },
    /* 24 */ { { "EN 1993-1-5, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-5: Plattenförmige Bauteile;",
                 "  Deutsche Fassung EN 1993-1-5:2006 + AC:2009 + A1:2017 + A2:2019, Ausgabe Oktober 2019", nullptr },
               { "EN 1993-1-5/NA, Nationaler Anhang zur EN 1993-1-5, Ausgabe Dezember 2010", nullptr } },
    /* 25 */ { { "DIN 18800-1: Stahlbauten - Teil 1: Bemessung und Konstruktion, Ausgabe November 2008", nullptr },
               { nullptr } },
    /* 26 */ { { "EN 1993-1-9, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-9: Ermüdung;",
                 "  Deutsche Fassung EN 1993-1-9:2006 + AC:2009, Ausgabe Dezember 2010", nullptr },
               { "EN 1993-1-9/NA, Nationaler Anhang zur EN 1993-1-9, Ausgabe Dezember 2010", nullptr } },
    /* 27 */ { { "EN 1993-6, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 6: Kranbahnen;",
                 "  Deutsche Fassung EN 1993-6:2007 + AC:2009, Ausgabe Dezember 2010", nullptr },
               { "EN 1993-6/NA, Nationaler Anhang zur EN 1993-6, Ausgabe Dezember 2010", nullptr } },
    /* 28 */ { { "EN 1991-3, Eurocode 1: Einwirkungen auf Tragwerke -",
                 "  Teil 3: Einwirkungen infolge von Kranen und Maschinen;",
                 "  Deutsche Fassung EN 1991-3:2006, Ausgabe Dezember 2010", nullptr },
               { "EN 1991-3/NA, Nationaler Anhang zur EN 1991-3, Ausgabe Dezember 2010", nullptr } },
    /* 29 */ { { "EN 1999-1-1, Eurocode 9: Bemessung und Konstruktion von Aluminiumtragwerken -",
                 "  Teil 1-1: Allgemeine Bemessungsregeln;",
                 "  Deutsche Fassung EN 1999-1-1:2007 + A1:2009 + A2:2013, Ausgabe März 2014", nullptr },
               { "EN 1999-1-1/NA, Nationaler Anhang zur EN 1999-1-1, Ausgabe Mai 2013",
                 "EN 1999-1-1/NA - A1:2014 + A2:2015 + A3:2015, Änderungen", nullptr } },
    /* 30 */ { { "DAfStb-Richtlinie: Betonbau beim Umgang mit wassergefährdenden Stoffen (WU-Richtlinie)",
                 "  Ausgabe Dezember 2017", nullptr }, { nullptr } },
    /* 31 */ { { "EN 1993-1-2, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-2: Allgemeine Regeln -",
                 "  Tragwerksbemessung für den Brandfall; Deutsche Fassung EN 1993-1-2, Ausgabe Dezember 2010", nullptr },
               { "EN 1993-1-2/NA, Nationaler Anhang zur EN 1993-1-2, Ausgabe Dezember 2010", nullptr } },
    /* 32 */ { { "EN 1991-1-2, Eurocode 1: Einwirkungen auf Tragwerke - Teil 1-2: Allgemeine Einwirkungen -",
                 "  Brandeinwirkungen auf Tragwerke; Deutsche Fassung EN 1991-1-2, Ausgabe Dezember 2010", nullptr },
               { "EN 1991-1-2/NA, Nationaler Anhang zur EN 1991-1-2, Ausgabe September 2015", nullptr } },
    /* 33 */ { { "prEN 1993-1-14, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
                 "  Teil 1-14: Bemessung mithilfe von Finite-Element-Berechnung;",
                 "  Deutsche und englische Fassung prEN 1993-1-14:2023, Ausgabe September 2023", nullptr },
               { nullptr } },
    /* 34 */ { { "EN 1992-4, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -",
                 "  Teil 4: Bemessung der Verankerung von Befestigungen in Beton;",
                 "  Deutsche Fassung EN 1992-4:2018, Ausgabe April 2019", nullptr },
               { "EN 1992-4/NA, Nationaler Anhang zur EN 1992-4, Ausgabe April 2019", nullptr } },
    /* 35 */ { { "EN 1993-1-13, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
                 "  Teil 1-13: Träger mit großen Stegöffnungen;",
                 "  Deutsche Fassung EN 1993-1-13:2024, Ausgabe April 2025", nullptr },
               { "EN 1993-1-13/NA, Nationaler Anhang zur EN 1993-1-13, Ausgabe April 2026", nullptr } },
};

// Counted apart from the designations, 36 at present. Code 35 therefore has literature but an
// empty designation, and so do codes 14, 15, 17 to 20, 28 and 30, whose designation rows are
// empty.
static const unsigned LITERATURE_COUNT = sizeof LITERATURE_ROWS / sizeof LITERATURE_ROWS[0];

// The lists from here on belong to codes 1, 10, 12 and 13, whose rows in the table above are empty
// because a switch decides the text. Each needs its closing null, the only end mark _Add_Lines
// knows.
static const char* const DIN1045_1_2001[] = {
    "DIN 1045-1 Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1: Bemessung und Konstruktion,",
    "  Ausgabe Juli 2001.  Berichtigung 2 zur DIN 1045-1 (7.01), Juni 2005",
    "Erläuterungen zu DIN 1045-1, Heft 525, Deutscher Ausschuss für Stahlbeton, 2003",
    "Berichtigung 1 zum DAfStb-Heft 525, Mai 2005", nullptr };
static const char* const DIN1045_1_2008[] = {
    "DIN 1045-1 Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1: Bemessung und Konstruktion,",
    "  Ausgabe August 2008",
    "Erläuterungen zu DIN 1045-1, Heft 525, Deutscher Ausschuss für Stahlbeton, 2010", nullptr };

static const char* const ENV_1992_1_2[] = {
    "ENV 1992-1-2, Eurocode 2 (Vornorm): Planung von Stahlbeton- und Spannbetontragwerken -",
    "  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;",
    "  Deutsche Fassung ENV 1992-1-2:1995, Ausgabe Mai 1997", nullptr };
// Annex lines are kept in lists of their own so that they can be left out when the annex is not
// "Deutschland".
static const char* const ENV_1992_1_2_NA[] = {
    "ENV 1992-1-2/NA, Nationaler Anhang zur DIN V ENV 1992-1-2, DIN-Fachbericht 92, 2000", nullptr };
static const char* const EN_1992_1_2[] = {
    "EN 1992-1-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -",
    "  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;",
    "  Deutsche Fassung EN 1992-1-2:2004 + AC:2008, Ausgabe Dezember 2010", nullptr };
static const char* const EN_1992_1_2_NA[] = {
    "EN 1992-1-2/NA, Nationaler Anhang zur EN 1992-1-2, Ausgabe Dezember 2010", nullptr };

// Both editions of code 12 have an annex list to match; the same switch value must choose the main
// list and its annex, or the printed dates would not belong together.
static const char* const EN_1993_1_1_2010[] = {
    "EN 1993-1-1, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
    "  Teil 1-1: Allgemeine Bemessungsregeln und Regeln für den Hochbau;",
    "  Deutsche Fassung EN 1993-1-1:2005 + AC:2009, Ausgabe Dezember 2010",
    "  EN 1993-1-1/A1, Ergänzungen zur EN 1993-1-1, Ausgabe Juli 2014", nullptr };
static const char* const EN_1993_1_1_2010_NA[] = {
    "EN 1993-1-1/NA, Nationaler Anhang zur EN 1993-1-1, Ausgabe Oktober 2022", nullptr };
static const char* const EN_1993_1_1_2025[] = {
    "EN 1993-1-1, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
    "  Teil 1-1: Allgemeine Bemessungsregeln und Regeln für den Hochbau;",
    "  Deutsche Fassung EN 1993-1-1:2022, Ausgabe April 2025", nullptr };
static const char* const EN_1993_1_1_2025_NA[] = {
    "EN 1993-1-1/NA, Nationaler Anhang zur EN 1993-1-1, Ausgabe April 2026", nullptr };

static const char* const EN_1993_1_8_2010[] = {
    "EN 1993-1-8, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
    "  Teil 1-8: Bemessung von Anschlüssen;",
    "  Deutsche Fassung EN 1993-1-8:2005 + AC:2009, Ausgabe Dezember 2010", nullptr };
static const char* const EN_1993_1_8_2010_NA[] = {
    "EN 1993-1-8/NA, Nationaler Anhang zur EN 1993-1-8, Ausgabe November 2020", nullptr };
static const char* const EN_1993_1_8_2025[] = {
    "EN 1993-1-8, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
    "  Teil 1-8: Bemessung von Anschlüssen;  Deutsche Fassung EN 1993-1-8:2024, Ausgabe April 2025", nullptr };
static const char* const EN_1993_1_8_2025_NA[] = {
    "EN 1993-1-8/NA, Nationaler Anhang zur EN 1993-1-8, Ausgabe April 2026", nullptr };

// Always hands out the same ten addresses, so the lines of an earlier call change under a caller
// who kept the pointers. Copy the texts if they have to outlast the next call.
int Get_Standard_Literature(StandardCode code, char* lines[])
{
    // Clears the rows left from the call before. Rows past the returned count are thus empty
    // strings, and this happens even when lines is null.
    memset(LITERATURE, 0, sizeof LITERATURE);
    // All ten pointers are set whatever the number of texts, so a smaller array would be written
    // past its end. A caller may read any of the ten without looking at the count.
    for (int i = 0; i < STANDARD_LITERATURE_LINES; i++)
        if (lines) lines[i] = LITERATURE[i];
    if (!lines)
        return 0;
    int na = _Is_Deutschland();
    int n = 0;
    // Codes with a choice of edition are settled here and return at once; the rest fall through to
    // the table.
    switch (code) {
    // No annex lines follow for DIN 1045-1, so the annex is not considered. The result is 4 lines
    // for the 2001 edition and 3 for 2008.
    case 1:
        return _Add_Lines(0, DIN1045_1_EDITION ? DIN1045_1_2001 : DIN1045_1_2008);
    // With "Deutschland" the annex list starts at the row the main list returned: 3 lines, then
    // the annex in row 3, giving 4. The same holds for codes 12 and 13 below.
    case 10:
        n = _Add_Lines(0, ENV_1992_1_2_SWITCH ? ENV_1992_1_2 : EN_1992_1_2);
        return na ? _Add_Lines(n, ENV_1992_1_2_SWITCH ? ENV_1992_1_2_NA : EN_1992_1_2_NA) : n;
    // The 2010 edition gives 4 lines and the 2025 edition 3, each with one more for "Deutschland".
    case 12:
        n = _Add_Lines(0, STANDARDS_EDITION == 1 ? EN_1993_1_1_2025 : EN_1993_1_1_2010);
        return na ? _Add_Lines(n, STANDARDS_EDITION == 1 ? EN_1993_1_1_2025_NA : EN_1993_1_1_2010_NA) : n;
    case 13:
        n = _Add_Lines(0, STANDARDS_EDITION == 1 ? EN_1993_1_8_2025 : EN_1993_1_8_2010);
        return na ? _Add_Lines(n, STANDARDS_EDITION == 1 ? EN_1993_1_8_2025_NA : EN_1993_1_8_2010_NA) : n;
    default:
        break;
    }
    // Guards the table access below. The count of 1 refers to a row that the clearing at the top
    // has left empty; a known code without texts, such as 6, returns 0 instead.
    if (code >= LITERATURE_COUNT)
        return 1;                       /* one empty line */
    const LiteratureRow& row = LITERATURE_ROWS[code];
    n = _Add_Lines(0, row.lines);
    // Goes on behind the main lines, since n still holds their count.
    if (na) {
        /* na_lines has no room for its own terminator when full */
        for (int i = 0; i < 3 && row.na_lines[i] && n < STANDARD_LITERATURE_LINES; i++, n++)
            snprintf(LITERATURE[n], sizeof LITERATURE[n], "%s", row.na_lines[i]);
    }
    return n;
}

/* ---- switches ------------------------------------------------------- */

int Set_Standards_Edition(int edition)
{
    // Stored without a range check. The readers test for 1 alone, so 2 would act as the 2010
    // edition, yet the getter would report 2.
    STANDARDS_EDITION = edition;
    return STANDARDS_EDITION;
}

int Get_Standards_Edition()
{
    return STANDARDS_EDITION;
}

// Any non-zero value acts as 1, because the readers only test for zero. Texts already handed out
// stay as they are; the next call uses the new setting.
int Set_DIN1045_1_Edition(int flag)
{
    DIN1045_1_EDITION = flag;
    return DIN1045_1_EDITION;
}

int Get_DIN1045_1_Edition()
{
    return DIN1045_1_EDITION;
}

// Affects the main and the annex list of code 10 together, as both are chosen by this one value;
// non-zero means the ENV.
int Set_ENV_1992_1_2_Switch(int flag)
{
    ENV_1992_1_2_SWITCH = flag;
    return ENV_1992_1_2_SWITCH;
}

int Get_ENV_1992_1_2_Switch()
{
    return ENV_1992_1_2_SWITCH;
}
