/* Editor page of the EN 1993 block: a table with the columns chapter,
   parameter and explanation in foldable sections per standard, its number
   fields, check boxes and option buttons bound to the block. Which rows
   appear follows the EN 1993 display flags. */
#include "nad/nad_pages.h"
#include "nad/nad.h"
#include "nad/nad_filter.h"
#include "formkit/views.h"
#include "platform/print_symbols.h"
#include "platform/vodudiredu.h"

#include <cstring>

/* Section open flags; they keep their state for the run. */
static int EC3_OPEN_1_1 = 1;
// Section titles get these flags by address, and the page code reads them again while building, so
// an opened or closed section changes its rows only with the next build.
static int EC3_OPEN_1_2 = 0;
static int EC3_OPEN_1_8 = 1;
static int EC3_OPEN_1_5 = 0;
static int EC3_OPEN_1_9 = 0;
static int EC3_OPEN_6 = 0;
/* Sections open and close also on a page that is not editable. */
static int EC3_BOX_ENABLED = 1;
// One variable serves the fields of both parts, because each field gets its address. The part
// built last therefore sets the state for fields already placed by the other one.
static int EC3_EDITABLE = 0;
// This flag and the two below are worked out while part 1 is built, from the block's values at
// that moment. A changed check box or option reaches them only through another build.
static int EC3_F_ENABLED = 0;
static int EC3_KC_CHOICE_ENABLED = 0;
static int EC3_KC_ENABLED = 0;
// The row colour of -1 marks all three colours as not yet fetched.
static int EC3_ROW_COLOUR = -1, EC3_SECTION_COLOUR = 0, EC3_GREY = 0;

// Fetches the colours once, on the first page start. The row and section helpers use them
// unchecked, so this has to run before anything is drawn.
static void _Ec3_Colours()
{
    if (EC3_ROW_COLOUR < 0) {
        EC3_ROW_COLOUR = Nearest_RGB_Color(234, 255, 251);
        EC3_SECTION_COLOUR = Nearest_RGB_Color(205, 254, 244);
        EC3_GREY = Nearest_RGB_Color(192, 192, 192);
    }
}

// Draws one table row and returns the line where its band ends. The coloured frames cover only the
// chapter and explanation columns; x 56 to 200 stays free for parameters and fields. With y 100, h
// 18 and top 90 the frames run from 90 to 118 and 118 is returned, so a row placed there overlaps
// the band and leaves no gap.
static int _Ec3_Row(int view, int y, int h, int top, const char* chapter, const char* parameter,
                    const char* description, int font)
{
    // A height of 0 writes the texts without a band and leaves y as it is; 1 stands for a thin
    // band ending 2 below y. Other heights are taken as pixels.
    if (h != 0) {
        int bottom = h == 1 ? y + 2 : y + h;
        Add_Frame_to_View(view, 4, top, 56, bottom, EC3_ROW_COLOUR);
        Add_Frame_to_View(view, 200, top, 382, bottom, EC3_ROW_COLOUR);
    }
    if (chapter && *chapter)
        Add_Caption_to_View(view, 10, y, chapter, font, BLACK_CI, 0);
    if (parameter && *parameter)
        Add_Caption_to_View(view, 67, y, parameter, font, BLACK_CI, 0);
    if (description && *description)
        Add_Caption_to_View(view, 206, y, description, font, BLACK_CI, 0);
    if (h == 0)
        return y;
    return h == 1 ? y + 2 : y + h;
}

// Small text in font 0x1002 gets a band starting 8 above its line, other fonts 10 above. For y 100
// that is 92 or 90.
int Add_NAD_EC3_Part1_Row(int view, int y, int h, const char* chapter, const char* parameter,
                          const char* description, int font)
{
    return _Ec3_Row(view, y, h, font == 0x1002 ? y - 8 : y - 10, chapter, parameter, description, font);
}

// The band starts 10 above the line whatever the font. The parameters match the part 1 function,
// so either can be handed to the shared helpers.
int Add_NAD_EC3_Part8_Row(int view, int y, int h, const char* chapter, const char* parameter,
                          const char* description, int font)
{
    return _Ec3_Row(view, y, h, y - 10, chapter, parameter, description, font);
}

// The helpers below take the row function as an argument, so both parts share them and differ only
// in where the band of a small text row starts.
typedef int (*Ec3RowFct)(int, int, int, const char*, const char*, const char*, int);

/* A symbol in the print font with its subscript 8 pixels right, 2 lower. */
static void _Ec3_Symbol(int view, int x, int y, const char* symbol, const char* subscript)
{
    Add_Caption_to_View(view, x, y, symbol, 0x1000, BLACK_CI, 0);
    if (subscript && *subscript)
        Add_Caption_to_View(view, x + 8, y + 2, subscript, 0x1002, BLACK_CI, 0);
}

/* A text in the small font whose symbol at byte position at carries a subscript. */
static void _Ec3_Text_With_Subscript(int view, int x, int y, const char* text, int at, const char* subscript)
{
    // The subscript's x is the width of the text before the symbol plus the width of the symbol,
    // which is taken as one byte. In "Korrekturbeiwert k" the k is at byte 17, so 17 bytes and
    // then 1 byte are measured. A changed text needs its position counted again.
    Add_Caption_to_View(view, x, y, text, 0x1002, BLACK_CI, 0);
    // Both widths are measured between this call, which names the small font, and Push_RFont.
    // Measured in another font, the subscript would not line up with the caption.
    Pop_RFont(0x1002);
    int w = Measure_Text_Width(text, at);
    int ws = Measure_Text_Width(text + at, 1);
    Push_RFont();
    Add_Caption_to_View(view, x + w + ws, y + 2, subscript, 0x1002, BLACK_CI, 0);
}

/* A chapter head row: chapter and a one-line explanation in the value font. */
static int _Ec3_Chapter(Ec3RowFct row, int view, int y, const char* chapter, const char* description)
{
    // The row's own return value is dropped, as the step is 23 and not 18. The bands still meet:
    // for y 100 this one ends at 118, and the next row at 123 starts its band at 113 or 115.
    row(view, y, 18, chapter, "", description, 0x1000);
    return y + 23;
}

/* A row of two text lines: the explanation (and the parameter text) 5 pixels
   above and 6 below the row's line. */
static int _Ec3_Two_Lines(Ec3RowFct row, int view, int y, const char* chapter, const char* parameter1,
                          const char* parameter2, const char* description1, const char* description2)
{
    // The row draws only the band and the chapter, since it can place just one text line per
    // column. The step of 24 leaves the next band starting at y + 14 or y + 16, above this one's
    // end at y + 18.
    row(view, y, 18, chapter, "", "", 0x1000);
    // parameter1 decides for both lines, so a caller that gives it must give parameter2 too. The
    // two descriptions are tested one by one.
    if (parameter1) {
        Add_Caption_to_View(view, 67, y - 5, parameter1, 0x1002, BLACK_CI, 0);
        Add_Caption_to_View(view, 67, y + 6, parameter2, 0x1002, BLACK_CI, 0);
    }
    if (description1)
        Add_Caption_to_View(view, 206, y - 5, description1, 0x1002, BLACK_CI, 0);
    if (description2)
        Add_Caption_to_View(view, 206, y + 6, description2, 0x1002, BLACK_CI, 0);
    return y + 24;
}

/* Chapters stand in the value font also on rows of small text. */
static void _Ec3_Chapter_Text(int view, int y, const char* chapter)
{
    if (chapter && *chapter)
        Add_Caption_to_View(view, 10, y, chapter, 0x1000, BLACK_CI, 0);
}

/* A factor row: symbol, subscript, the field at x 136 and the explanation. */
static int _Ec3_Factor(Ec3RowFct row, int view, int y, const char* chapter, const char* symbol,
                       const char* subscript, const char* description, double* value, const char* format,
                       int* enabled)
{
    // The chapter is left empty here because the row would write it in the small font of the
    // description; it is added separately in the value font.
    row(view, y, 18, "", "", description, 0x1002);
    _Ec3_Chapter_Text(view, y, chapter);
    _Ec3_Symbol(view, 67, y, symbol, subscript);
    // The field receives the addresses of the value and of its enabled flag, so both must outlive
    // this call. That is why the flags are static and the values lie in the caller's block.
    Add_Float_to_View(view, 136, y, value, format, 0, BLACK_CI, enabled);
    return y + 18;
}

/* The section band with its title box; the column heads when open. The
   first row's line below it. */
static int _Ec3_Section(int view, int y, const char* title, int* open)
{
    // For y 20 the band runs from 7 to 26. A closed section returns 45; an open one puts the heads
    // at 50, the line at 56 and the first row at 84.
    Add_Frame_to_View(view, 4, y - 13, 382, y + 6, EC3_SECTION_COLOUR);
    Add_Check_Box_to_View(view, 26, y, title, 0x11000, BLACK_CI, open, &EC3_BOX_ENABLED);
    // The caller has to test the same flag again and skip its rows, as the returned line leaves no
    // room for column heads.
    if (!*open)
        return y + 25;
    Add_NAD_EC3_Part8_Row(view, y + 30, 20, "Kapitel", "Parameter", "Erläuterung", 0x11000);
    Add_Line_to_View(view, 4, y + 36, 382, y + 36, BLACK_CI);
    return y + 64;
}

// Moves *y past the rows it adds. M2 needs F[9], and the note on bolts, welds and bearing needs
// F[8] as well, so it never appears without the M2 row. The part 1 page calls it once for the
// normal and once for the accidental factors.
static void _Ec3_Part1_Gamma_Rows(Ec3RowFct row, int view, int* y, const int* F, double* m0, double* m1, double* m2)
{
    *y = _Ec3_Factor(row, view, *y, "", G_GAMMA, "M0", "Querschnittsversagen", m0, "%5.2f", &EC3_EDITABLE);
    *y = _Ec3_Factor(row, view, *y, "", G_GAMMA, "M1", "Stabilitätsversagen", m1, "%5.2f", &EC3_EDITABLE);
    if (F[9]) {
        *y = _Ec3_Factor(row, view, *y, "", G_GAMMA, "M2", "Bruchversagen infolge Zug", m2, "%5.2f", &EC3_EDITABLE);
        if (F[8])
            *y = _Ec3_Two_Lines(row, view, *y, "", nullptr, nullptr, "Beanspruchbarkeit von Schraube,",
                                "Schweißnaht, Blech auf Lochleibung");
    }
}

/* Both parts: the display flags, the colours and the editable flag. */
static const int* _Ec3_Page_Start(int editable)
{
    // The flags are loaded anew for each part, so a changed setting shows at the next build. The
    // returned pointer is the shared array itself, not a copy.
    Load_NAD_EC3_Rule_Flags();
    _Ec3_Colours();
    EC3_EDITABLE = editable != 0;
    return NAD_EC3_RULE_FLAGS;
}

// Takes the starting line in *y and leaves there the line below its last section. A null p or y
// draws nothing and leaves *y alone, but the flags and the editable state have been set by then.
void Build_NAD_EC3_Part1_Page(int view, int* y, NadEc3Part1Params* p, int editable)
{
    const int* F = _Ec3_Page_Start(editable);
    if (!p || !y)
        return;
    const Ec3RowFct row = Add_NAD_EC3_Part1_Row;
    // On an editable page either the f field or the choice for k_c is open, never both. With
    // f_given 0 and k_c_from_table 1 the choice is open, while the f and k_c fields are locked;
    // k_c opens once k_c_from_table is 0 too.
    EC3_F_ENABLED = EC3_EDITABLE && p->f_given;
    EC3_KC_CHOICE_ENABLED = EC3_EDITABLE && !p->f_given;
    EC3_KC_ENABLED = EC3_EDITABLE && !p->f_given && !p->k_c_from_table;
    int Y = *y;
    Y = _Ec3_Section(view, Y, "EN 1993-1-1 (Eurocode 3, Grundnorm)", &EC3_OPEN_1_1);
    if (EC3_OPEN_1_1) {
        if (F[0]) {
            Y = _Ec3_Two_Lines(row, view, Y, "5.3.2", nullptr, nullptr, "Imperfektionen für die", "Tragwerksberechnung");
            // The returned line is dropped on purpose: the heads of the elastic and plastic
            // columns go into this same row.
            _Ec3_Two_Lines(row, view, Y, "(3)b)", nullptr, nullptr, "eingeprägte Vorkrümmung von", "Bauteilen");
            Add_Caption_to_View(view, 67, Y - 5, " elastisch   plastisch", 0x1002, BLACK_CI, 0);
            _Ec3_Symbol(view, 76, Y + 8, "e  /L", "0");
            _Ec3_Symbol(view, 136, Y + 8, "e  /L", "0");
            // This strip fills the band from Y + 8 to Y + 24. Without it the row above would end
            // at Y + 18 and the first curve row, 30 further down, would start at Y + 22, leaving a
            // gap.
            row(view, Y + 18, 6, "", "", "", 0x1000);
            Y += 30;
            // The order must match the indices of e0_L_elastic and e0_L_plastic, as one counter
            // runs through all three.
            static const char* const CURVES[5] = { "Knicklinie a0", "Knicklinie a", "Knicklinie b", "Knicklinie c",
                                                   "Knicklinie d" };
            for (int i = 0; i < 5; i++, Y += 18) {
                row(view, Y, 18, "", "", CURVES[i], 0x1002);
                // The block holds the denominator, not the ratio: a stored 200 is shown as 1/200.
                Add_Float_to_View(view, 76, Y, &p->e0_L_elastic[i], "1/%-3.0f", 0, BLACK_CI, &EC3_EDITABLE);
                Add_Float_to_View(view, 136, Y, &p->e0_L_plastic[i], "1/%-3.0f", 0, BLACK_CI, &EC3_EDITABLE);
            }
            Y += 5;
        }
        if (F[10]) {
            Y = _Ec3_Chapter(row, view, Y, "6.1", "Allgemeines");
            // F[8] changes only the heading here; the same fields follow in both cases.
            if (!F[8])
                Y = _Ec3_Two_Lines(row, view, Y, "(1)", "ständige und vorüber-", "gehende Situation",
                                   "Teilsicherheitsbeiwerte für", "Baustahl");
            else
                Y = _Ec3_Two_Lines(row, view, Y, "(1)", nullptr, nullptr, "Teilsicherheitsbeiwerte für", "Baustahl");
            _Ec3_Part1_Gamma_Rows(row, view, &Y, F, &p->gamma_M0, &p->gamma_M1, &p->gamma_M2);
            if (F[6]) {
                Y = _Ec3_Two_Lines(row, view, Y, "", "außergewöhnliche", "Situation", nullptr, nullptr);
                _Ec3_Part1_Gamma_Rows(row, view, &Y, F, &p->gamma_M0_acc, &p->gamma_M1_acc, &p->gamma_M2_acc);
            }
            Y += 5;
        }
        if (F[5]) {
            Y = _Ec3_Chapter(row, view, Y, "6.3.2.2", "Biegedrillknicken");
            // The parameter cell is put together by hand because its second line carries a
            // subscript and a check box stands beside both lines, which the two-line helper cannot
            // do.
            row(view, Y, 18, "(2)", "", "Allgemeiner Fall", 0x1000);
            Add_Caption_to_View(view, 67, Y - 5, "Faktor f zur Modifizierung", 0x1002, BLACK_CI, 0);
            // The run of blanks after the symbol keeps room for the subscript, which is drawn as a
            // caption of its own.
            _Ec3_Text_With_Subscript(view, 67, Y + 6, "von " G_CHI "      ansetzen", 4, "LT");
            Add_Check_Box_to_View(view, 62, Y, "", 0x1002, BLACK_CI, &p->chi_LT_modified, &EC3_EDITABLE);
            Y += 29;
            Y = _Ec3_Two_Lines(row, view, Y, "6.3.2.3", nullptr, nullptr, "Biegedrillknicken gewalzter oder",
                               "gleichartig geschweißter Querschnitte");
            Y = _Ec3_Factor(row, view, Y, "(1)", G_LAMBDA, "LT,0", "Schlankheitsgrad Gl. (6.57)", &p->lambda_LT_0, "%5.2f",
                            &EC3_EDITABLE);
            Y = _Ec3_Factor(row, view, Y, "", G_BETA, "", "Korrekturfaktor Gl. (6.57)", &p->beta, "%5.2f", &EC3_EDITABLE);
            row(view, Y, 18, "", "", "", 0x1002);
            _Ec3_Chapter_Text(view, Y, "(2)");
            Add_Check_Box_to_View(view, 87, Y, "Faktor f vorgeben", 0x1002, BLACK_CI, &p->f_given, &EC3_EDITABLE);
            _Ec3_Text_With_Subscript(view, 206, Y, "Abminderungsfaktor " G_CHI, 19, "LT");
            Y += 18;
            Y = _Ec3_Factor(row, view, Y, "", "f", "", "", &p->f, "%5.3f", &EC3_F_ENABLED);
            row(view, Y, 18, "", "", "", 0x1002);
            _Ec3_Chapter_Text(view, Y, "(2)");
            _Ec3_Text_With_Subscript(view, 206, Y, "Abminderungsfaktor " G_CHI, 19, "LT");
            // This button and the one below share k_c_from_table: 1 stands for the table, 0 for a
            // value entered by hand.
            Add_Option_Button_to_View(view, 87, Y, "aus Tabelle 6.6", 0x1002, BLACK_CI, 1, &p->k_c_from_table,
                                      &EC3_KC_CHOICE_ENABLED);
            Y += 18;
            row(view, Y, 18, "", "", "", 0x1002);
            _Ec3_Text_With_Subscript(view, 206, Y, "Korrekturbeiwert k", 17, "c");
            Add_Option_Button_to_View(view, 87, Y, "k   vorgeben", 0x1002, BLACK_CI, 0, &p->k_c_from_table,
                                      &EC3_KC_CHOICE_ENABLED);
            // The button draws its own label, so only the subscript is added here, one k width to
            // the right of x 87. The blanks in the label leave room for it.
            Pop_RFont(0x1002);
            int k_width = Measure_Text_Width("k", 1);
            Push_RFont();
            Add_Caption_to_View(view, 87 + k_width, Y + 2, "c", 0x1002, BLACK_CI, 0);
            Y += 18;
            Y = _Ec3_Factor(row, view, Y, "", "k", "c", "", &p->k_c, "%5.3f", &EC3_KC_ENABLED);
            Y += 5;
        }
        Y += 15;
    }
    if (F[1]) {
        Y = _Ec3_Section(view, Y, "EN 1993-1-2 (Eurocode 3, Brandfall)", &EC3_OPEN_1_2);
        if (EC3_OPEN_1_2) {
            Y = _Ec3_Chapter(row, view, Y, "2.3", "Mechanisches Verhalten");
            Y = _Ec3_Factor(row, view, Y, "(1)", G_GAMMA, "M,fi", "Materialsicherheit (Brandfall)", &p->gamma_M_fi, "%5.2f",
                            &EC3_EDITABLE);
            Y += 20;
        }
    }
    *y = Y;
}

// Continues from the line in *y and can also be built alone, since it does its own page start.
// Sections whose flags are off take no space, so with none shown *y comes back unchanged.
void Build_NAD_EC3_Part8_Page(int view, int* y, NadEc3Part8Params* p, int editable)
{
    const int* F = _Ec3_Page_Start(editable);
    if (!p || !y)
        return;
    const Ec3RowFct row = Add_NAD_EC3_Part8_Row;
    int Y = *y;
    if (F[10] && F[8] && F[7]) {
        Y = _Ec3_Section(view, Y, "EN 1993-1-8 (Eurocode 3, Anschlüsse)", &EC3_OPEN_1_8);
        if (EC3_OPEN_1_8) {
            Y = _Ec3_Chapter(row, view, Y, "2.2", "Allgemeine Anforderungen");
            Y = _Ec3_Two_Lines(row, view, Y, "(2)", nullptr, nullptr, "Teilsicherheitsbeiwerte für", "Anschlüsse");
            struct Factor { const char* subscript; const char* description; double* value; };
            // Only the table is temporary: its pointers lead into the block, and the fields get
            // those pointers, not addresses within the table. The rows appear in the order given
            // here.
            const Factor FACTORS[7] = {
                { "M3", "Gleitfestigkeit (Kat.C, GZT)", &p->gamma_M3 },
                { "M3,ser", "Gleitfestigkeit (Kat.B, GZG)", &p->gamma_M3_ser },
                { "M4", "Injektionsschrauben", &p->gamma_M4 },
                { "M6,ser", "Bolzen (GZG)", &p->gamma_M6_ser },
                { "M7", "Vorspannung hochfester Schrauben", &p->gamma_M7 },
                { "M5", "Hohlprofile in Fachwerken", &p->gamma_M5 },
                { "Mu", "Verankerung", &p->gamma_Mu },
            };
            for (const Factor& f : FACTORS)
                Y = _Ec3_Factor(row, view, Y, "", G_GAMMA, f.subscript, f.description, f.value, "%5.2f", &EC3_EDITABLE);
            Y += 20;
        }
    }
    if (F[4]) {
        Y = _Ec3_Section(view, Y, "EN 1993-1-5 (Eurocode 3, Plattenbeulen)", &EC3_OPEN_1_5);
        if (EC3_OPEN_1_5) {
            Y = _Ec3_Chapter(row, view, Y, "3.3", "Schubverzerrungen");
            row(view, Y, 18, "", "Anmerk.", "Anmerkungen", 0x1002);
            _Ec3_Chapter_Text(view, Y, "(1)");
            // The two buttons share shear_lag_note and stand for the note numbers 2 and 3
            // themselves, not for positions 0 and 1.
            Add_Option_Button_to_View(view, 142, Y, "2", 0x1002, BLACK_CI, 2, &p->shear_lag_note, &EC3_EDITABLE);
            Add_Option_Button_to_View(view, 182, Y, "3", 0x1002, BLACK_CI, 3, &p->shear_lag_note, &EC3_EDITABLE);
            Y += 23;
            Y = _Ec3_Chapter(row, view, Y, "5.1", "Schubbeulen");
            Y = _Ec3_Factor(row, view, Y, "(2)", G_ETA, "", "Beiwert", &p->eta, "%5.2f", &EC3_EDITABLE);
            Y += 20;
        }
    }
    if (F[3]) {
        Y = _Ec3_Section(view, Y, "EN 1993-1-9 (Eurocode 3, Ermüdung)", &EC3_OPEN_1_9);
        if (EC3_OPEN_1_9) {
            Y = _Ec3_Chapter(row, view, Y, "3", "Bemessungskonzepte");
            Y = _Ec3_Two_Lines(row, view, Y, "(7)", "     Schadensfolgen       ", "  niedrig             hoch",
                               "Teilsicherheitsbeiwerte für", "die Ermüdungsfestigkeit");
            // Y has already moved on by 24, so this line lies 12 below the heading row's line,
            // under its second text line.
            Add_Line_to_View(view, 67, Y - 12, 186, Y - 12, EC3_GREY);
            /* low and high consequence: damage tolerant, then without warning */
            row(view, Y, 18, "", "", "Schadenstoleranz", 0x1002);
            // The index into gamma_Mf is twice the column plus the row. High consequence is column
            // 1 and failure without warning is row 1, which gives 2 * 1 + 1 = 3.
            Add_Float_to_View(view, 67, Y, &p->gamma_Mf[0], "%5.2f", 0, BLACK_CI, &EC3_EDITABLE);
            Add_Float_to_View(view, 136, Y, &p->gamma_Mf[2], "%5.2f", 0, BLACK_CI, &EC3_EDITABLE);
            Y += 18;
            row(view, Y, 18, "", "", "Versagen ohne Vorankündigung", 0x1002);
            // Nine pixels up is halfway between the two value rows, so one symbol serves all four
            // fields. It comes after the second row, whose band starts at Y - 10 and takes in this
            // line.
            _Ec3_Symbol(view, 33, Y - 9, G_GAMMA, "Mf");
            Add_Float_to_View(view, 67, Y, &p->gamma_Mf[1], "%5.2f", 0, BLACK_CI, &EC3_EDITABLE);
            Add_Float_to_View(view, 136, Y, &p->gamma_Mf[3], "%5.2f", 0, BLACK_CI, &EC3_EDITABLE);
            // The 18 of the row and the usual 20 below a section in one step.
            Y += 38;
        }
    }
    if (F[2]) {
        Y = _Ec3_Section(view, Y, "EN 1993-6 (Eurocode 3, Kranbahnen)", &EC3_OPEN_6);
        if (EC3_OPEN_6) {
            Y = _Ec3_Chapter(row, view, Y, "7.5", "Elastisches Verhalten");
            Y = _Ec3_Factor(row, view, Y, "(1)", G_GAMMA, "M,ser", "Materialsicherheit (GZG)", &p->gamma_M_ser, "%5.2f",
                            &EC3_EDITABLE);
            Y += 20;
        }
    }
    *y = Y;
}

// Builds the whole page afresh: the view is cleared first, then y is handed from part 1 to part 8
// so that the second continues below the first. A null block gives an empty page that is still
// laid out, and the layout call's result is returned.
int Edit_NAD_EC3_Params_Page(int view, NadEc3Params* b, int editable)
{
    Clear_View_Area(view);
    if (b) {
        int y = 20;
        Build_NAD_EC3_Part1_Page(view, &y, &b->part1, editable);
        Build_NAD_EC3_Part8_Page(view, &y, &b->part8, editable);
    }
    return Layout_View_Area(view);
}
