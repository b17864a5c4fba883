/* Editor page of the EN 1992 block: foldable sections for EN 1992-1-1
   (buildings), EN 1992-1-2 (fire) and EN 1992-2 (bridges), each a table
   with the columns chapter, parameter and explanation whose number fields
   and option buttons are bound to the block. Which rows appear follows the
   EN 1992 rule groups. Parameters that the standard gives as a function
   offer the choice between a constant and the coefficient x of the
   function, beside a picture of the formula; pictures missing from the
   installation draw nothing. */
#include "nad/nad_pages.h"
#include "nad/nad.h"
#include "nad/nad_print.h"
#include "formkit/uiutil.h"
#include "formkit/views.h"
#include "platform/print_symbols.h"
#include "platform/vodudiredu.h"

#include <cstdio>

/* Section open flags; they keep their state for the run. */
static int EC2_OPEN_1_1 = 1;
// This section starts folded while the other two start open. The page builder reads the flag when
// it decides whether to add the rows, and the title box is bound to it.
static int EC2_OPEN_1_2 = 0;
static int EC2_OPEN_2 = 1;
/* Sections open and close also on a page that is not editable. */
static int EC2_BOX_ENABLED = 1;
// Set from the page's argument at the start of a build. Input items receive the address of this
// flag, not a copy of its value, so it has to be a static object and must be set before the first
// row is added.
static int EC2_EDITABLE = 0;
/* Items that never take input. */
static int EC2_NEVER = 0;
/* k and k_m of high-strength concrete in fire: fixed under NA-DE. */
static int EC2_HSC_ENABLED = 0;
// The row colour of -1 means that the colours have not been looked up yet. The page builder tests
// this one variable and then fills in all three, so a colour added here belongs in the same block.
static int EC2_ROW_COLOUR = -1, EC2_SECTION_COLOUR = 0, EC2_GREY = 0;

// The small font, used for subscripts, explanation lines and the remarks in brackets. Widths of
// subscripts are measured in it, so the x after a symbol depends on it.
static const int TEXT_FONT = 0x1002;
static const int VALUE_FONT = 0x1000;
static const int HEAD_FONT = 0x11000;

// Unlike the EN 1993 rows, whose bands start 8 or 10 pixels above y, these start at y - 5.
// Neighbouring bands therefore overlap by 5 pixels: a row at y 80 of height 18 covers 75 to 98,
// and the next one at 98 starts at 93.
int Add_NAD_EC2_Row(int view, int y, int h, const char* chapter, const char* parameter,
                    const char* description, int font)
{
    return Add_NAD_Table_Row(view, y, h, EC2_ROW_COLOUR, chapter, parameter, description, font);
}

/* A symbol: its letters in the value font, the subscript in the small font
   right after them and 2 pixels lower. The x after the symbol. */
static int _Ec2_Symbol(int view, int x, int y, const char* letters, const char* subscript)
{
    // The letters and the subscript are two captions in different fonts, so the start of the
    // second is measured from the first and not counted in characters.
    Add_Caption_to_View(view, x, y, letters, VALUE_FONT, BLACK_CI, 0);
    x += Get_Text_Width_In_Font(letters, VALUE_FONT);
    // A null and an empty subscript are treated alike; the x returned is then the end of the
    // letters. The table captions use null, while the strength reduction factor for shear passes
    // an empty string.
    if (subscript && *subscript) {
        Add_Caption_to_View(view, x, y + 2, subscript, TEXT_FONT, BLACK_CI, 0);
        x += Get_Text_Width_In_Font(subscript, TEXT_FONT);
    }
    return x;
}

/* Up to three explanation lines at x 206, 11 pixels apart; one line stands
   on the row's line, two or three start 5 pixels above it. */
static void _Ec2_Explanation(int view, int y, const char* l1, const char* l2 = nullptr, const char* l3 = nullptr)
{
    // Without a second line a third one is ignored, so callers fill the lines from the first on.
    // With no line at all nothing is added, which lets a row go without an explanation.
    if (!l2) {
        if (l1)
            Add_Caption_to_View(view, 206, y, l1, TEXT_FONT, BLACK_CI, 0);
        return;
    }
    // The lines stand at y - 5, y + 6 and y + 17. The heights in _Ec2_Height are matched to these
    // offsets, so a change here needs one there too.
    Add_Caption_to_View(view, 206, y - 5, l1, TEXT_FONT, BLACK_CI, 0);
    Add_Caption_to_View(view, 206, y + 6, l2, TEXT_FONT, BLACK_CI, 0);
    if (l3)
        Add_Caption_to_View(view, 206, y + 17, l3, TEXT_FONT, BLACK_CI, 0);
}

/* The height a row needs for its explanation lines, at least h. */
static int _Ec2_Height(int h, const char* l2, const char* l3)
{
    // Each height leaves 13 pixels between the last text line and the top of the next band, which
    // starts 5 pixels above the next row. Three lines: the last at y + 17, the next band at y + 35
    // - 5 = y + 30. Two lines: y + 6 and y + 19. One line: y and y + 13.
    int need = l3 ? 35 : (l2 ? 24 : 18);
    return h > need ? h : need;
}

/* A chapter row: the chapter and its title in the explanation column. */
static int _Ec2_Chapter(int view, int y, const char* chapter, const char* l1, const char* l2 = nullptr,
                        const char* l3 = nullptr)
{
    // A chapter with one title line is 21 pixels high, 3 more than a plain row. With two lines the
    // text decides and the row is 24 high, with three it is 35.
    const int next = Add_NAD_EC2_Row(view, y, _Ec2_Height(21, l2, l3), chapter, "", "", VALUE_FONT);
    _Ec2_Explanation(view, y, l1, l2, l3);
    return next;
}

/* A row with a paragraph, a symbol and its field at x. */
static int _Ec2_Value(int view, int y, const char* chapter, const char* letters, const char* subscript, double* value,
                      const char* format, int x, int* enabled, const char* l1 = nullptr, const char* l2 = nullptr,
                      const char* l3 = nullptr)
{
    // The band is sized for the explanation first, so that a row with two or three lines grows
    // from 18 to 24 or 35 pixels. The symbol and the field stay on the row's first line at y.
    const int next = Add_NAD_EC2_Row(view, y, _Ec2_Height(18, l2, l3), chapter, "", "", VALUE_FONT);
    // Letters and value may each be null. A row can thus carry a symbol without a field, or just
    // the paragraph and the explanation when the caller adds its own fields at the same y.
    if (letters)
        _Ec2_Symbol(view, 67, y, letters, subscript);
    if (value)
        Add_Float_to_View(view, x, y, value, format, VALUE_FONT, BLACK_CI, enabled);
    _Ec2_Explanation(view, y, l1, l2, l3);
    return next;
}

/* Column captions of a table (symbols at their x) with a grey line under
   them, on a row that carries the explanation. */
struct Ec2Caption { int x; const char* letters; const char* subscript; };

static int _Ec2_Captions(int view, int y, const char* chapter, const Ec2Caption* captions, int n, int line_x0,
                         int line_x1, const char* l1, const char* l2, const char* l3 = nullptr)
{
    // The row has at least one line of 18 pixels for the captions. A longer explanation makes it
    // higher, and the captions then move to its lower end.
    const int h = _Ec2_Height(18, l2, l3);
    Add_NAD_EC2_Row(view, y, h, chapter, "", "", VALUE_FONT);
    _Ec2_Explanation(view, y, l1, l2, l3);
    // The captions take the last 18 pixels of the row, so they stand directly above the first
    // table line however long the explanation is. With two lines h is 24 and cy is y + 6; with
    // three it is 35 and cy is y + 17.
    const int cy = h - 18 + y;
    for (int i = 0; i < n; i++)
        _Ec2_Symbol(view, captions[i].x, cy, captions[i].letters, captions[i].subscript);
    Add_Line_to_View(view, line_x0, cy + 4, line_x1, cy + 4, EC2_GREY);
    return y + h;
}

// The picture fills the explanation column from x 206 to the right edge of the band at 382. The
// caller chooses y0 and y1 so that it stays within its rows.
static void _Ec2_Picture(int view, const char* file, int y0, int y1)
{
    Add_Bitmap_to_View(view, file, 206, y0, 382, y1, EC2_ROW_COLOUR);
}

/* Form of a parameter given by the standard as a function. */
struct Ec2Form {
    // A form holds pointers to the block's members and to static flags, not their values. It can
    // therefore be a local variable that is changed and used again for the next parameter.
    const char* letters;
    const char* subscript;
    int* option;              /* 1 constant, 2 coefficient x of the function */
    // One number serves both choices: with option 1 it is shown as the constant, with option 2 as
    // the coefficient x. Changing the option does not convert it, so the same number then takes on
    // the other meaning.
    double* value;
    const char* format_x;     /* the coefficient */
    const char* format_c;     /* the constant */
    int short_text;           /* "= Funkt. von x" */
    int gamma_c;              /* x / gamma_c */
    int eta_1;                /* the constant times eta_1 */
    int limit;                /* thermal conductivity: the constant is the chosen limit */
    int short_x;              /* "   x" before "(Funktion wird ignoriert)" */
    int na_de;                /* 1 the function is the German one, 2 "s. NA-DE" only */
    int na_de_x;              /* under 1 the constant keeps its "   x    " */
    // Applies to the two option buttons alone; the number field keeps following the page's flag. A
    // row that shares its option with another row can so show the choice without changing it,
    // while its own value remains editable.
    int* buttons_enabled;     /* null: the page's flag */
};

/* A form with the symbol, the option, the value in "%5.3f" and the text
   "= Funktion von x" or, with short_text, "= Funkt. von x". */
static Ec2Form _Ec2_Form_Of(const char* letters, const char* subscript, int* option, double* value, int short_text)
{
    // The initialisers follow the order of the members in Ec2Form, so a member inserted in the
    // middle of the struct shifts the ones after it. The flags start at 0 and the callers set
    // those they need.
    Ec2Form f = { letters, subscript, option, value, "%5.3f", "%5.3f", short_text, 0, 0, 0, 0, 0, 0, nullptr };
    return f;
}

/* "/gamma_c" after the field of a numerator. */
static void _Ec2_Over_Gamma_c(int view, int x, int y)
{
    _Ec2_Symbol(view, x, y, "/" G_GAMMA, "c");
}

/* The two rows of a form choice: option buttons at x 55 with the own values 1
   (upper row) and 2, the picture beside them. */
static int _Ec2_Form(int view, int y, const char* chapter, const Ec2Form& f, const char* picture,
                     const char* l1 = nullptr, const char* l2 = nullptr)
{
    // The fallback is the address of the page's flag, so a null in the form means that the buttons
    // are enabled together with the fields.
    int* enabled = f.buttons_enabled ? f.buttons_enabled : &EC2_EDITABLE;
    // The height of 36 is two lines of 18 pixels: the upper one at y for the constant or the
    // function's name, the lower one at y + 18 for the coefficient. It is the same for both
    // choices, so the rows below do not move when the option changes.
    const int next = Add_NAD_EC2_Row(view, y, 36, chapter, "", "", VALUE_FONT);
    if (f.na_de == 2) {
        /* the German annex fixes the value: no choice, no field */
        _Ec2_Symbol(view, 67, y, f.letters, f.subscript);
        Add_Caption_to_View(view, 136, y, "s. NA-DE", VALUE_FONT, BLACK_CI, 0);
        _Ec2_Explanation(view, y, l1, l2);
        if (picture)
            _Ec2_Picture(view, picture, y - 5, y + 31);
        return next;
    }
    const int y2 = y + 18;
    Add_Option_Button_to_View(view, 55, y, "", VALUE_FONT, BLACK_CI, 1, f.option, enabled);
    Add_Option_Button_to_View(view, 55, y2, "", VALUE_FONT, BLACK_CI, 2, f.option, enabled);
    // The option is read while the page is being built, so the rows show the choice of that
    // moment. Any value other than 2, also 0, gives the constant layout.
    if (*f.option == 2) {
        // With the German function there is no coefficient to enter. The upper row says that the
        // function is ignored, the lower one names the symbol and refers to the annex, and the
        // stored value is not shown.
        if (f.na_de) {
            Add_Caption_to_View(view, 67, y, "(Fkt. wird ignoriert)", TEXT_FONT, BLACK_CI, 0);
            int x = _Ec2_Symbol(view, 67, y2, f.letters, f.subscript);
            Add_Caption_to_View(view, x + 6, y2, "s. NA-DE", VALUE_FONT, BLACK_CI, 0);
        } else {
            // The text starts 3 pixels after the measured end of the symbol, so a long subscript
            // pushes it to the right. The short wording exists for such symbols, as the column
            // ends where the explanation begins at 206.
            int x = _Ec2_Symbol(view, 67, y, f.letters, f.subscript);
            Add_Caption_to_View(view, x + 3, y, f.short_text ? "= Funkt. von x" : "= Funktion von x", VALUE_FONT,
                                BLACK_CI, 0);
            Add_Caption_to_View(view, 67, y2, "   mit x =", VALUE_FONT, BLACK_CI, 0);
            /* the coefficient of x / gamma_c stands left of its divisor */
            const int field_x = f.gamma_c ? 121 : 136;
            Add_Float_to_View(view, field_x, y2, f.value, f.format_x, VALUE_FONT, BLACK_CI, &EC2_EDITABLE);
            if (f.gamma_c)
                _Ec2_Over_Gamma_c(view, field_x + 48, y2);
        }
    } else {
        int x = _Ec2_Symbol(view, 67, y, f.letters, f.subscript);
        // The limit has no number field: the upper row just states that the limit is used, and the
        // value of the form is shown again when the option is 2.
        if (f.limit) {
            Add_Caption_to_View(view, x + 3, y, "=  Grenzwert", VALUE_FONT, BLACK_CI, 0);
        } else {
            Add_Float_to_View(view, 136, y, f.value, f.format_c, VALUE_FONT, BLACK_CI, &EC2_EDITABLE);
            if (f.eta_1)
                _Ec2_Symbol(view, 172, y, " " G_ETA, "1");
        }
        // Under the German annex the lower row drops the x, as that function takes no coefficient
        // here. A form with na_de_x set keeps it and goes through the other branch.
        if (f.na_de == 1 && !f.na_de_x) {
            Add_Caption_to_View(view, 67, y2, "(Funktion wird ignoriert)", TEXT_FONT, BLACK_CI, 0);
        } else {
            const char* x_text = f.short_x ? "   x" : "   x    ";
            Add_Caption_to_View(view, 67, y2, x_text, VALUE_FONT, BLACK_CI, 0);
            // The remark is placed by measuring the x text in its own font and adding 4 pixels,
            // because the two captions use different fonts and the x text comes in two lengths.
            Add_Caption_to_View(view, 67 + Get_Text_Width_In_Font(x_text, VALUE_FONT) + 4, y2,
                                "(Funktion wird ignoriert)", TEXT_FONT, BLACK_CI, 0);
        }
    }
    _Ec2_Explanation(view, y, l1, l2);
    // Two explanation lines stand at y - 5 and y + 6, so the picture then begins below them at y +
    // 9; without them it uses the whole height from y - 5. A single line at y would lie under the
    // picture, so give both lines or neither. The lower edge y + 31 is where the band of the next
    // row starts.
    if (picture)
        _Ec2_Picture(view, picture, l2 ? y + 9 : y - 5, y + 31);
    return next;
}

/* The section band with its title box 30 pixels below the position (the
   first at 20); the column heads when open. */
static int _Ec2_Section(int view, int y, const char* title, int* open)
{
    Add_Frame_to_View(view, 4, y - 13, 382, y + 6, EC2_SECTION_COLOUR);
    Add_Check_Box_to_View(view, 26, y, title, HEAD_FONT, BLACK_CI, open, &EC2_BOX_ENABLED);
    // A folded section returns its own y. The next section is placed 30 pixels further down, so
    // folded titles stand 30 pixels apart.
    if (!*open)
        return y;
    // An empty row fills the space between the title band and the column heads. For the first
    // section at y 20 its band runs from 34 to 50, the heads stand at 50 with the line at 56, and
    // the first table row is at 80.
    Add_NAD_EC2_Row(view, y + 19, 11, "", "", "", VALUE_FONT);
    Add_NAD_EC2_Row(view, y + 30, 30, "Kapitel", "Parameter", "Erläuterung", HEAD_FONT);
    Add_Line_to_View(view, 4, y + 36, 382, y + 36, BLACK_CI);
    return y + 60;
}

/* alpha_cc and alpha_ct, with groups 2 and 3, below the chapter 3.1.6. */
static int _Ec2_Strength_Reductions(int view, int y, const int* G, const char* cc_paragraph, double* alpha_cc,
                                    const char* ct_paragraph, double* alpha_ct)
{
    // The chapter row is added without a test, so the caller checks that group 2 or 3 is set;
    // otherwise the heading would stand alone.
    y = _Ec2_Chapter(view, y, "3.1.6", "Bemessungswerte der Betondruck-", "und Betonzugfestigkeit");
    if (G[2])
        y = _Ec2_Value(view, y, cc_paragraph, G_ALPHA_2, "cc", alpha_cc, "%5.2f", 136, &EC2_EDITABLE,
                       "Abminderungsbeiwert für die", "Betondruckfestigkeit");
    if (G[3])
        y = _Ec2_Value(view, y, ct_paragraph, G_ALPHA_2, "ct", alpha_ct, "%5.2f", 136, &EC2_EDITABLE,
                       "Abminderungsbeiwert für die", "Betonzugfestigkeit");
    return y;
}

// Adds the lower and the upper limit as two rows of 18 pixels and returns the y below them. The
// caption and the field of a row use y before the row call moves it on, so that call has to come
// last in each pair. Nothing here compares the two limits.
static int _Ec2_Cot_Theta_Rows(int view, int y, double* lower, double* upper)
{
    Add_Caption_to_View(view, 67, y, "min  cot " G_THETA, VALUE_FONT, BLACK_CI, 0);
    Add_Float_to_View(view, 141, y, lower, "%5.2f", VALUE_FONT, BLACK_CI, &EC2_EDITABLE);
    y = Add_NAD_EC2_Row(view, y, 18, "", "", "untere Grenze", TEXT_FONT);
    Add_Caption_to_View(view, 67, y, "max cot " G_THETA, VALUE_FONT, BLACK_CI, 0);
    Add_Float_to_View(view, 141, y, upper, "%5.2f", VALUE_FONT, BLACK_CI, &EC2_EDITABLE);
    return Add_NAD_EC2_Row(view, y, 18, "", "", "obere Grenze", TEXT_FONT);
}

/* k1 of the fatigue strength of concrete under compression or shear. */
static int _Ec2_Concrete_Fatigue(int view, int y, const char* paragraph, double* k1)
{
    y = _Ec2_Chapter(view, y, "6.8.7", "Nachweis gegen Ermüdung des", "Betons unter Druck- oder",
                     "Querkraftbeanspruchung");
    return _Ec2_Value(view, y, paragraph, "k", "1", k1, "%5.2f", 136, &EC2_EDITABLE, "Beiwert zur Ermittlung der",
                      "Bemessungsfestigkeit des Betons");
}

/* Members with required shear reinforcement (6.2.3): the limits of cot theta
   and the values of the maximum shear resistance; with values 0 only the
   chapter heads. */
static int _Ec2_Shear_Reinforced(int view, int y, int values, const char* paragraph_3, double* cot_min,
                                 double* cot_max, double* alpha_cw, const Ec2Form& nu1, const char* picture)
{
    // Without values the three headings still take 24 + 21 + 24 = 69 pixels, and the pointers to
    // the limits and factors are not used.
    y = _Ec2_Chapter(view, y, "6.2.3", "Querkraftbemesung, Bauteile mit", "erforderlicher Querkraftbewehrung");
    y = _Ec2_Chapter(view, y, "(2)", "Grenzen für die Druckstrebenneigung");
    if (values)
        y = _Ec2_Cot_Theta_Rows(view, y, cot_min, cot_max);
    y = _Ec2_Chapter(view, y, paragraph_3, "Beiwerte zur Ermittlung der maximalen", "Querkrafttragfähigkeit");
    if (values) {
        y = _Ec2_Value(view, y, "", G_ALPHA_2, "cw", alpha_cw, "%5.2f", 136, &EC2_EDITABLE,
                       "Beiwert zur Berücksichtigung des", "Spannungszustands im Druckgurt");
        y = _Ec2_Form(view, y, "", nu1, picture, "Festigkeitsabminderungsbeiwert für",
                      "unter Querkraft gerissenem Beton");
    }
    return y;
}

// The order is that of the elements in the partial factor arrays: the text at index i describes
// gamma_c[i] and gamma_s[i]. The persistent situation has to stay first, because it is the one
// shown without group 1.
static const char* const SITUATIONS[4] = { "ständig und vorübergehend", "Ermüdung", "Erdbeben", "außergewöhnlich" };

/* Partial factors of concrete and reinforcing steel per design situation;
   the situations other than the persistent one with group 1. */
static int _Ec2_Gamma_Rows(int view, int y, const int* G, double* gamma_c, double* gamma_s)
{
    static const Ec2Caption CAPTIONS[2] = { { 97, G_GAMMA, "c" }, { 156, G_GAMMA, "s" } };
    y = _Ec2_Captions(view, y, "(1)", CAPTIONS, 2, 67, 186, "im Grenzzustand der Tragfähigkeit", "Bemessungssituation:");
    for (int i = 0; i < 4; i++) {
        // Without group 1 the table ends after its first row. With it the caption row of 24 pixels
        // is followed by four rows of 18, 96 pixels in all.
        if (i > 0 && !G[1])
            break;
        Add_NAD_EC2_Row(view, y, 18, "", "", SITUATIONS[i], TEXT_FONT);
        Add_Float_to_View(view, 76, y, &gamma_c[i], "%5.2f", VALUE_FONT, BLACK_CI, &EC2_EDITABLE);
        Add_Float_to_View(view, 136, y, &gamma_s[i], "%5.2f", VALUE_FONT, BLACK_CI, &EC2_EDITABLE);
        y += 18;
    }
    return y;
}

/* A_s,min of columns with its lower bound min A_s,min = x A_c. */
static int _Ec2_Column_Minimum(int view, int y, const char* chapter, double* value, int* option, double* lower)
{
    // The form covers the choice between constant and function, and the row below it the lower
    // bound, which is shown for both choices. Together they take 36 + 18 = 54 pixels. Buildings
    // and bridges share this code and pass their own members.
    Ec2Form f = _Ec2_Form_Of("A", "s,min", option, value, 1);
    y = _Ec2_Form(view, y, chapter, f, "NAD\\NAD_Func3a.bmp");
    const int next = Add_NAD_EC2_Row(view, y, 18, "", "", "", VALUE_FONT);
    _Ec2_Symbol(view, 67, y, "   min A", "s,min");
    Add_Float_to_View(view, 141, y, lower, "%5.3f", VALUE_FONT, BLACK_CI, &EC2_EDITABLE);
    _Ec2_Symbol(view, 181, y, "A", "c");
    return next;
}

// Adds the values of the shear resistance without reinforcement as one group: the coefficient C
// over gamma_c, the choice for the minimum value and the factor k. The paragraph and the
// explanation stand on the first row alone. Normal concrete, lightweight concrete and bridges use
// it with their own members and subscripts.
static int _Ec2_Minimum_Shear(int view, int y, const char* chapter, const char* c_subscript, double* c_rd,
                              const Ec2Form& v_min, const char* picture, const char* k_subscript, double* k1,
                              const char* l1, const char* l2)
{
    // The divisor belongs to the row at the present y, so it is added before the next statement
    // replaces y. The field of that row is at 121 and not at the usual 136, which leaves room for
    // it.
    _Ec2_Over_Gamma_c(view, 163, y);
    y = _Ec2_Value(view, y, chapter, "C", c_subscript, c_rd, "%5.2f", 121, &EC2_EDITABLE, l1, l2);
    y = _Ec2_Form(view, y, "", v_min, picture);
    return _Ec2_Value(view, y, "", "k", k_subscript, k1, "%5.2f", 136, &EC2_EDITABLE);
}

// Builds the form of the minimum shear value. Four decimals and the divisor gamma_c apply to the
// coefficient; the constant keeps three decimals and stands without a divisor.
static Ec2Form _Ec2_V_Min(const char* subscript, int* option, double* value)
{
    Ec2Form f = _Ec2_Form_Of(G_NU, subscript, option, value, 1);
    f.format_x = "%6.4f";
    f.gamma_c = 1;
    return f;
}

// Builds the form of a strength reduction factor. A null for the buttons means the page's flag;
// the torsion rows pass the flag that is never set, because their option belongs to the shear row.
// With eta_1 the constant is followed by that factor, while the coefficient is not.
static Ec2Form _Ec2_Nu(const char* subscript, int* option, double* value, int* buttons_enabled, int eta_1)
{
    Ec2Form f = _Ec2_Form_Of(G_NU, subscript, option, value, 0);
    f.buttons_enabled = buttons_enabled;
    f.eta_1 = eta_1;
    return f;
}

/* ---- EN 1992-1-1 ---------------------------------------------------------- */

/* Partial factors and the design strengths of concrete. */
static int _Ec2_Strengths(int view, int y, NadEc2Params* b, const int* G)
{
    if (G[0]) {
        y = _Ec2_Chapter(view, y, "2.4.2.4", "Teilsicherheitsbeiwerte für", "Beton und Betonstahl");
        y = _Ec2_Gamma_Rows(view, y, G, b->gamma_c, b->gamma_s);
        // These two fields have no symbol of their own. They stand in the columns of the table
        // above and belong to the row that the next call adds at the same y with null for letters
        // and value.
        Add_Float_to_View(view, 76, y, &b->gamma_c_sls, "%5.2f", VALUE_FONT, BLACK_CI, &EC2_EDITABLE);
        Add_Float_to_View(view, 136, y, &b->gamma_s_sls, "%5.2f", VALUE_FONT, BLACK_CI, &EC2_EDITABLE);
        y = _Ec2_Value(view, y, "(2)", nullptr, nullptr, nullptr, nullptr, 0, nullptr, "im Grenzzustand der",
                       "Gebrauchstauglichkeit");
    }
    // Group 30 decides whether the values that also exist in a bridge version are shown for
    // buildings. The second test avoids a chapter heading with no rows under it.
    if (G[30] && (G[2] || G[3]))
        y = _Ec2_Strength_Reductions(view, y, G, "(1)P", &b->alpha_cc, "(2)P", &b->alpha_ct);
    if (G[4]) {
        y = _Ec2_Chapter(view, y, "11.3.5", "Bemessungswerte der Betondruck-", "und Betonzugfestigkeit");
        y = _Ec2_Value(view, y, "(1)", G_ALPHA_2, "lcc", &b->alpha_lcc, "%5.2f", 136, &EC2_EDITABLE,
                       "Abminderungsbeiwert für die", "Betondruckfestigkeit bei", "Leichtbeton");
        y = _Ec2_Value(view, y, "(2)", G_ALPHA_2, "lct", &b->alpha_lct, "%5.2f", 136, &EC2_EDITABLE,
                       "Abminderungsbeiwert für die", "Betonzugfestigkeit bei", "Leichtbeton");
    }
    if (G[5]) {
        y = _Ec2_Chapter(view, y, "12.3.1", "Bemessungswerte der Betondruck-", "und Betonzugfestigkeit");
        y = _Ec2_Value(view, y, "(1)", G_ALPHA_2, "cc,pl", &b->alpha_cc_pl, "%5.2f", 136, &EC2_EDITABLE,
                       "Abminderungsbeiwert für die", "Betondruckfestigkeit bei", "unbewehrtem Beton");
        y = _Ec2_Value(view, y, "", G_ALPHA_2, "ct,pl", &b->alpha_ct_pl, "%5.2f", 136, &EC2_EDITABLE,
                       "Abminderungsbeiwert für die", "Betonzugfestigkeit bei", "unbewehrtem Beton");
    }
    return y;
}

/* Minimum concrete cover and its allowance. */
static int _Ec2_Cover(int view, int y, NadEc2Params* b, const int* G)
{
    if (G[6]) {
        y = _Ec2_Chapter(view, y, "4.4.1.2", "Mindestbetondeckung");
        static const Ec2Caption CAPTIONS[3] = { { 59, "Exp.", nullptr }, { 94, "C", "min,dur" },
                                                { 150, G_DELTA "c", "dur," G_GAMMA } };
        // The y of the caption row is kept because the notes for the non-editable page are placed
        // from it after the table rows have been added.
        const int top = y;
        y = _Ec2_Captions(view, y, "(5)", CAPTIONS, 3, 56, 196, "Mindestbetondeckung in Abhängig-",
                          "keit von der Expositionsklasse [cm]");
        // Remembers the y of the third table row, where the text of paragraph (6) goes. The
        // caption row takes 24 pixels and two rows 36, so this is top + 60, below the notes that
        // end with the line at top + 28.
        int additive = y;
        for (int i = 0; i < 12; i++) {
            if (i == 2)
                additive = y;
            Add_NAD_EC2_Row(view, y, 18, "", "", "", VALUE_FONT);
            char name[sizeof b->exposure_class[i]];
            // The precision limits the read to one character less than the array holds, so a name
            // that fills the array without a terminating zero is not read beyond its end. It would
            // lose its last character.
            snprintf(name, sizeof name, "%.*s", (int)sizeof name - 1, b->exposure_class[i]);
            Add_Caption_to_View(view, 59, y, name, VALUE_FONT, BLACK_CI, 0);
            Add_Float_to_View(view, 94, y, &b->c_min_dur[i], "%5.2f", VALUE_FONT, BLACK_CI, &EC2_EDITABLE);
            Add_Float_to_View(view, 150, y, &b->delta_c_dur_gamma[i], "%5.2f", VALUE_FONT, BLACK_CI, &EC2_EDITABLE);
            y += 18;
        }
        /* texts reaching into the rows below stand over their bands */
        if (!EC2_EDITABLE) {
            /* the values shown are those of requirement class S4 */
            Add_Caption_to_View(view, 206, top + 17, "für die Anforderungsklasse S4", TEXT_FONT, BLACK_CI, 0);
            Add_Caption_to_View(view, 206, top + 28, "(vgl. Tabelle 4.4N)", TEXT_FONT, BLACK_CI, 0);
        }
        Add_Caption_to_View(view, 10, additive, "(6)", VALUE_FONT, BLACK_CI, 0);
        _Ec2_Explanation(view, additive, "Mindestbetondeckung: additives", "Sicherheitselement [cm]");
        y = _Ec2_Value(view, y, "(7)", G_DELTA "c", "dur,st", &b->delta_c_dur_st, "%5.2f", 136, &EC2_EDITABLE,
                       "Mindestbetondeckung: Verwendung", "von rostfreiem Stahl [cm]");
        y = _Ec2_Value(view, y, "(8)", G_DELTA "c", "dur,add", &b->delta_c_dur_add, "%5.2f", 136, &EC2_EDITABLE,
                       "Mindestbetondeckung: Beton mit", "zusätzlichem Schutz [cm]");
        y = _Ec2_Chapter(view, y, "4.4.1.3", "Vorhaltemaß");
        y = _Ec2_Value(view, y, "(1)P", G_DELTA "c", "dev", &b->delta_c_dev, "%5.2f", 136, &EC2_EDITABLE,
                       "Vorhaltemaß für die", "Betondeckung [cm]");
    }
    return y;
}

/* Imperfections, redistribution, slenderness and the general method. */
static int _Ec2_Analysis(int view, int y, NadEc2Params* b, const int* G, int na_de)
{
    if (G[32]) {
        y = _Ec2_Chapter(view, y, "5.2", "Imperfektionen");
        // The block holds the denominator, so the field stands after this text and a stored 200
        // reads as 1/200. A larger number means a smaller inclination.
        Add_Caption_to_View(view, 121, y, "1/", VALUE_FONT, BLACK_CI, 0);
        y = _Ec2_Value(view, y, "(5)", G_THETA, "0", &b->theta0_denominator, "%5.0f", 141, &EC2_EDITABLE,
                       "Grundwert der Schiefstellung");
    }
    if (G[7]) {
        // The factor k with number n is element n - 1. The page does not follow that order: 1, 3,
        // 5 and 6 come first as plain values, then 2 and 4 as choices, so that the two choices
        // stand together beside one picture.
        double* k = b->k_redistribution;
        y = _Ec2_Chapter(view, y, "5.5", "Linear-elastische Berechnung mit", "begrenzter Umlagerung");
        y = _Ec2_Value(view, y, "(4)", "k", "1", &k[0], "%5.2f", 136, &EC2_EDITABLE, "Linear-elastische Berechnung mit",
                       "begrenzter Umlagerung: Beiwerte");
        y = _Ec2_Value(view, y, "", "k", "3", &k[2], "%5.2f", 136, &EC2_EDITABLE, "zur Ermittlung des erlaubten",
                       "Umlagerungsverhältnisses");
        y = _Ec2_Value(view, y, "", "k", "5", &k[4], "%5.2f", 136, &EC2_EDITABLE);
        y = _Ec2_Value(view, y, "", "k", "6", &k[5], "%5.2f", 136, &EC2_EDITABLE);
        const int top = y;
        Ec2Form f = _Ec2_Form_Of("k", "2", &b->opt_k2, &k[1], 0);
        f.short_x = 1;
        f.format_x = f.format_c = "%5.2f";
        y = _Ec2_Form(view, y, "", f, nullptr);
        // The same form is used again for the second choice: the three members set here change,
        // while the formats and the short x text carry over.
        f.subscript = "4";
        f.option = &b->opt_k4;
        f.value = &k[3];
        y = _Ec2_Form(view, y, "", f, nullptr);
        // One picture covers both choices. They take 2 x 36 pixels, so it runs from top - 5 to top
        // + 67, which is why the two calls above get no picture of their own.
        _Ec2_Picture(view, "NAD\\NAD_Func1.bmp", top - 5, y - 5);
    }
    if (G[8]) {
        y = _Ec2_Chapter(view, y, "5.8.3.1", "Grenzwerte der Schlankheit für", "Einzeldruckglieder");
        Ec2Form f = _Ec2_Form_Of(G_LAMBDA, "lim", &b->opt_lambda_lim, &b->lambda_lim_factor, 0);
        f.format_x = f.format_c = "%5.2f";
        f.short_x = 1;
        // The value 2 stands for a fixed rule of the German annex: the form then shows neither
        // buttons nor a field, and the stored option and factor have no effect on the page.
        f.na_de = na_de ? 2 : 0;
        y = _Ec2_Form(view, y, "(1)", f, "NAD\\NAD_Func8.bmp");
    }
    if (G[9]) {
        y = _Ec2_Chapter(view, y, "5.8.6", "Allgemeines Verfahren zur Ermittlung",
                         "der Knicksicherheit (Th.II.O. im Zust.2)");
        y = _Ec2_Value(view, y, "(3)", G_GAMMA, "cE", &b->gamma_cE, "%5.2f", 136, &EC2_EDITABLE,
                       "Sicherheitsbeiwert für den E-Modul", "zur Berechnung von Formänderungen");
    }
    return y;
}

/* Shear and torsion, with the lightweight and plain concrete rows. */
static int _Ec2_Shear(int view, int y, NadEc2Params* b, const int* G, int na_de)
{
    // The whole function depends on group 10. Groups 11 to 16, among them the rows for lightweight
    // and plain concrete and for joints, take effect here only when group 10 is set as well.
    if (G[10]) {
        y = _Ec2_Chapter(view, y, "6.2.2", "Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung");
        if (G[30])
            y = _Ec2_Minimum_Shear(view, y, "(1)", "Rd,c", &b->c_rd_c, _Ec2_V_Min("min", &b->opt_v_min, &b->v_min_factor),
                                   "NAD\\NAD_Func2a.bmp", "1", &b->k1_shear, "Beiwerte zur Ermittlung des",
                                   "Querkraftwiderstandes");
        y = _Ec2_Form(view, y, "(6)", _Ec2_Nu("", &b->opt_nu_shear, &b->nu_shear, nullptr, 0), "NAD\\NAD_Func2b.bmp",
                      "Festigkeitsabminderungsbeiwert", "für Querkraft");
        if (G[11]) {
            /* the clause stands on its own row: "6.3.2(4)" is wider than the
               place left of the option buttons */
            y = _Ec2_Chapter(view, y, "6.3.2", "Festigkeitsabminderungsbeiwert", "für Torsion");
            // Torsion has its own value but uses the option of the shear row. Its buttons are
            // never enabled and just mirror that choice, whereas its number can be edited on an
            // editable page.
            y = _Ec2_Form(view, y, "(4)", _Ec2_Nu("", &b->opt_nu_shear, &b->nu_torsion, &EC2_NEVER, 0),
                          "NAD\\NAD_Func2b.bmp");
        }
        if (G[14]) {
            y = _Ec2_Chapter(view, y, "11.6.1", "Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung");
            y = _Ec2_Minimum_Shear(view, y, "(1)", "lRd,c", &b->c_lrd_c,
                                   _Ec2_V_Min("l,min", &b->opt_v_lmin, &b->v_lmin_factor), "NAD\\NAD_Func2c.bmp", "l1",
                                   &b->k_l1, "Beiwerte zur Ermittlung des Quer-", "kraftwiderstandes bei Leichtbeton");
            y = _Ec2_Form(view, y, "(2)", _Ec2_Nu("l", &b->opt_nu_l, &b->nu_l, nullptr, 1), "NAD\\NAD_Func2d.bmp",
                          "Festigkeitsabminderungsbeiwert", "bei Leichtbeton für Querkraft");
        }
        // As with normal concrete, torsion shares the option of the lightweight shear row and
        // keeps a separate value. It has no chapter row, so its explanation names the use.
        if (G[12])
            y = _Ec2_Form(view, y, "", _Ec2_Nu("l", &b->opt_nu_l, &b->nu_l_torsion, &EC2_NEVER, 1),
                          "NAD\\NAD_Func2d.bmp", "Festigkeitsabminderungsbeiwert", "bei Leichtbeton für Torsion");
        if (G[13]) {
            y = _Ec2_Chapter(view, y, "12.6.3", "Querkraftbemesung, Bauteile aus", "unbewehrtem Beton");
            // Under the German annex the row keeps its symbol and explanation, and the reference
            // takes the place of the field. The null value makes _Ec2_Value leave the field out.
            if (na_de) {
                Add_Caption_to_View(view, 121, y, "s. NA-DE", VALUE_FONT, BLACK_CI, 0);
                y = _Ec2_Value(view, y, "(2)", "k", "p", nullptr, nullptr, 0, nullptr, "Beiwert für die Bemessungs-",
                               "spannung");
            } else {
                y = _Ec2_Value(view, y, "(2)", "k", "p", &b->k_p, "%5.2f", 121, &EC2_EDITABLE,
                               "Beiwert für die Bemessungs-", "spannung");
            }
        }
        // Group 30 is passed on as the switch for the values, so without it the chapter headings
        // of 6.2.3 remain on the page with no fields below them.
        y = _Ec2_Shear_Reinforced(view, y, G[30], "(3)", &b->cot_theta_min, &b->cot_theta_max, &b->alpha_cw,
                                  _Ec2_Nu("1", &b->opt_nu1, &b->nu1, nullptr, 0), "NAD\\NAD_Func7a.bmp");
        if (G[14]) {
            y = _Ec2_Chapter(view, y, "11.6.2", "Querkraftbemesung, Bauteile mit", "erforderlicher Querkraftbewehrung");
            y = _Ec2_Form(view, y, "(1)", _Ec2_Nu("1l", &b->opt_nu1_l, &b->nu1_l, nullptr, 1), "NAD\\NAD_Func7b.bmp",
                          "Festigkeitsabminderungsbeiwert für", "unter Querkraft geriss. Leichtbeton");
        }
        if (G[15]) {
            y = _Ec2_Chapter(view, y, "6.2.4", "Schubkräfte zwischen Balkensteg",
                             "und Gurten (Plattenbalken, Doppel-T)");
            y = _Ec2_Value(view, y, "(4)", "cot " G_THETA, "fz", &b->cot_theta_f_tension, "%5.2f", 142, &EC2_EDITABLE,
                           "Druckstrebenneigung für Zuggurte");
            y = _Ec2_Value(view, y, "", "cot " G_THETA, "fd", &b->cot_theta_f_compression, "%5.2f", 142, &EC2_EDITABLE,
                           "Druckstrebenneigung für Druckgurte");
            y = _Ec2_Value(view, y, "(6)", "k", "", &b->k_flange, "%5.2f", 136, &EC2_EDITABLE,
                           "Beiwert für die aufnehmbare Zug-", "spannung ohne Anschlussbewehrung");
        }
        if (G[16]) {
            y = _Ec2_Chapter(view, y, "6.2.5", "Schubkraftübertragung in Fugen");
            static const Ec2Caption CAPTIONS[3] = { { 67, "c", nullptr }, { 115, G_MU, nullptr },
                                                    { 163, G_NU, nullptr } };
            // The three explanation lines make this row 35 pixels high and put the captions at y +
            // 17. The fields below start 5 pixels to the left of their captions: 62, 110 and 158
            // against 67, 115 and 163.
            y = _Ec2_Captions(view, y, "(1)", CAPTIONS, 3, 56, 196, "Rauhigkeitsbeiwerte c, " G_MU " und " G_NU,
                              "in Abhängigkeit von der", "Oberflächenkategorie");
            for (int i = 0; i < 4; i++) {
                char name[sizeof b->joint_surface[i]];
                snprintf(name, sizeof name, "%.*s", (int)sizeof name - 1, b->joint_surface[i]);
                Add_NAD_EC2_Row(view, y, 18, "", "", name, TEXT_FONT);
                Add_Float_to_View(view, 62, y, &b->joint_c[i], "%4.2f", VALUE_FONT, BLACK_CI, &EC2_EDITABLE);
                Add_Float_to_View(view, 110, y, &b->joint_mu[i], "%4.2f", VALUE_FONT, BLACK_CI, &EC2_EDITABLE);
                Add_Float_to_View(view, 158, y, &b->joint_nu[i], "%4.2f", VALUE_FONT, BLACK_CI, &EC2_EDITABLE);
                y += 18;
            }
        }
    }
    return y;
}

/* Fatigue, crack width, deflections and bar spacing. */
static int _Ec2_Fatigue_And_Serviceability(int view, int y, NadEc2Params* b, const int* G)
{
    if (G[17]) {
        y = _Ec2_Chapter(view, y, "6.8.4", "Nachweis gegen Ermüdung für", "Beton- und Spannstahl");
        y = _Ec2_Value(view, y, "(1)", G_GAMMA, "F,fat", &b->gamma_F_fat, "%5.2f", 136, &EC2_EDITABLE,
                       "Sicherheitsbeiwert für die", "Einwirkungen");
        if (G[30])
            y = _Ec2_Concrete_Fatigue(view, y, "(1)", &b->k1_fatigue);
    }
    if (G[18]) {
        y = _Ec2_Chapter(view, y, "7.3.4", "Berechnung der Rissbreite");
        // The explanation has three lines and belongs to both factors. Given to the first row it
        // would stretch that row to 35 pixels, so it is added afterwards from the saved y and runs
        // over the two rows, which are 36 pixels high together.
        const int top = y;
        y = _Ec2_Value(view, y, "(3)", "k", "3", &b->k3_crack, "%5.2f", 136, &EC2_EDITABLE);
        y = _Ec2_Value(view, y, "", "k", "4", &b->k4_crack, "%5.3f", 136, &EC2_EDITABLE);
        _Ec2_Explanation(view, top, "Beiwerte zur Ermittlung des maximalen", "Rissabstands bei abgeschlossenem",
                         "Rissbild");
    }
    if (G[19]) {
        y = _Ec2_Chapter(view, y, "7.4.2", "Begrenzung der Verformungen", "ohne direkte Berechnung");
        // The names serve as subscripts of K and follow the order of the elements in K_system, so
        // both have to be changed together.
        static const char* const SYSTEMS[5] = { "Einfeld", "Endfeld", "Mittelfeld", "Flachdecke", "Kragträger" };
        const int top = y;
        for (int i = 0; i < 5; i++)
            y = _Ec2_Value(view, y, i == 0 ? "(2)" : "", "K", SYSTEMS[i], &b->K_system[i], "%5.2f", 141,
                           &EC2_EDITABLE);
        _Ec2_Explanation(view, top, "Biegeschlankheit:", "Beiwert zur Berücksichtigung des", "statischen Systems");
        // Stands to the right of the third explanation line, which is also at top + 17, and
        // appears just on a page that is not editable, like the table reference of the concrete
        // cover.
        if (!EC2_EDITABLE)
            Add_Caption_to_View(view, 301, top + 17, "(vgl. Tabelle 7.4N)", TEXT_FONT, BLACK_CI, 0);
    }
    if (G[20]) {
        y = _Ec2_Chapter(view, y, "8.2", "Stababstände von Betonstählen");
        y = _Ec2_Value(view, y, "(2)", "k", "1", &b->k1_bar_spacing, "%5.2f", 136, &EC2_EDITABLE,
                       "Beiwert für den lichten Abstand zw.", "parellelen Einzelstählen od. Stahllagen");
    }
    return y;
}

/* Minimum reinforcement and anchorage. */
static int _Ec2_Detailing(int view, int y, NadEc2Params* b, const int* G, int na_de)
{
    if (G[21]) {
        y = _Ec2_Chapter(view, y, "9.2.1.1", "Mindestbewehrung für Balken [cm²]");
        Ec2Form f = _Ec2_Form_Of("A", "s,min", &b->opt_as_min_beam, &b->as_min_beam, 1);
        f.format_x = f.format_c = "%5.2f";
        // With 1 the buttons stay in place: the constant can still be chosen and edited, and the
        // function is shown as a reference to the annex without a coefficient.
        f.na_de = na_de;
        y = _Ec2_Form(view, y, "(1)", f, "NAD\\NAD_Func5.bmp");
    }
    if (G[22]) {
        y = _Ec2_Chapter(view, y, "9.2.1.2", "Mindeststützmomente", "an gelenkigen Endauflagern");
        y = _Ec2_Value(view, y, "(1)", G_BETA, "1", &b->beta1, "%5.3f", 136, &EC2_EDITABLE,
                       "Anteil des größten Feldmoments", "am Stützmoment");
    }
    if (G[23]) {
        y = _Ec2_Chapter(view, y, "9.2.1.4", "Verankerung der unteren", "Bewehrung an Endauflagern");
        y = _Ec2_Value(view, y, "(1)", G_BETA, "2", &b->beta2, "%5.3f", 136, &EC2_EDITABLE,
                       "Mindestanteil der Feldbewehrung", "an der unteren Bewehrung");
    }
    if (G[24]) {
        y = _Ec2_Chapter(view, y, "9.2.2", "Querkraftbewehrung");
        Ec2Form f = _Ec2_Form_Of(G_RHO, "w,min", &b->opt_rho_w_min, &b->rho_w_min_factor, 1);
        f.na_de = na_de;
        y = _Ec2_Form(view, y, "(5)", f, "NAD\\NAD_Func6.bmp", "Mindestbewehrungsgrad der", "Querkraftbewehrung");
    }
    if (G[25]) {
        y = _Ec2_Chapter(view, y, "9.5.2", "Mindestbewehrung für Stützen [cm²]");
        // Without group 30 the chapter heading stays and the rows below it are left out; the
        // bridge section shows its own set of these values.
        if (G[30])
            y = _Ec2_Column_Minimum(view, y, "(2)", &b->as_min_column, &b->opt_as_min_column, &b->as_min_column_lower);
    }
    if (G[26]) {
        y = _Ec2_Chapter(view, y, "9.6.2", "Vertikale Mindestbewehrung", "für Wände [cm²]");
        Ec2Form f = _Ec2_Form_Of("A", "s,vmin", &b->opt_as_vmin_wall, &b->as_vmin_wall, 1);
        f.na_de = na_de;
        // Keeps the x in the remark of the lower row when the constant is chosen, unlike the beam
        // and shear reinforcement rows, which drop it under the German annex.
        f.na_de_x = 1;
        y = _Ec2_Form(view, y, "(1)", f, "NAD\\NAD_Func3b.bmp");
    }
    return y;
}

// Builds the section by passing y from one part to the next; each part returns the y below its
// last row, or y unchanged when its groups are off. The order of the calls is thus the order on
// the page.
static int _Ec2_Buildings(int view, int y, NadEc2Params* b, const int* G)
{
    // Reduced to 0 or 1 because the forms give 2 a meaning of its own. A flag of 2 handed on as it
    // is would remove the buttons and fields of the reinforcement rows.
    const int na_de = b->na_de_flag != 0;
    y = _Ec2_Strengths(view, y, b, G);
    y = _Ec2_Cover(view, y, b, G);
    y = _Ec2_Analysis(view, y, b, G, na_de);
    y = _Ec2_Shear(view, y, b, G, na_de);
    y = _Ec2_Fatigue_And_Serviceability(view, y, b, G);
    y = _Ec2_Detailing(view, y, b, G, na_de);
    return y;
}

/* ---- EN 1992-1-2 ---------------------------------------------------------- */

static int _Ec2_Fire(int view, int y, NadEc2Params* b, const int* G)
{
    y = _Ec2_Chapter(view, y, "2.3", "Bemessungswerte der", "Materialeigenschaften");
    /* gamma_M,fi is 1.0 by the option check: shown, never edited */
    y = _Ec2_Value(view, y, "(2)", G_GAMMA, "M,fi", &b->gamma_M_fi, "%5.2f", 136, &EC2_NEVER, "Materialsicherheitsbeiwert");
    y = _Ec2_Chapter(view, y, "3.2.3", "Betonstahl");
    // Two calls share this y because the texts need different fonts. The first adds the band and
    // the explanation; the second has height 0, so it adds its texts without a second band. Its
    // return value is no use here, and y is moved on by hand.
    Add_NAD_EC2_Row(view, y, 18, "", "", "Betonstahl-Klasse", TEXT_FONT);
    Add_NAD_EC2_Row(view, y, 0, "(5)", "Klasse", "", VALUE_FONT);
    // The buttons store 0 for class N and 1 for class X, unlike the choices between constant and
    // function, which store 1 and 2.
    Add_Option_Button_to_View(view, 132, y, "N", VALUE_FONT, BLACK_CI, 0, &b->steel_class_fire, &EC2_EDITABLE);
    Add_Option_Button_to_View(view, 182, y, "X", VALUE_FONT, BLACK_CI, 1, &b->steel_class_fire, &EC2_EDITABLE);
    y += 18;
    y = _Ec2_Chapter(view, y, "3.3.3", "thermische Leitfähigkeit des Betons");
    Ec2Form f = _Ec2_Form_Of(G_LAMBDA, "c", &b->conductivity_mode, &b->conductivity_factor, 1);
    // With mode 1 the row states that the limit is used and shows no number. With mode 2 the
    // factor x of the function can be entered.
    f.limit = 1;
    y = _Ec2_Form(view, y, "(1)", f, "NAD\\NAD_Func4.bmp");
    y = _Ec2_Chapter(view, y, "6.1", "Hochfester Beton");
    Add_NAD_EC2_Row(view, y, 18, "", "", "Beton-Klasse für hochfesten Beton", TEXT_FONT);
    Add_Caption_to_View(view, 10, y, "(5)", VALUE_FONT, BLACK_CI, 0);
    Add_Caption_to_View(view, 62, y, "Klasse", VALUE_FONT, BLACK_CI, 0);
    static const char* const CLASSES[3] = { "1", "2", "3" };
    // The class is stored as 1 to 3, one more than the loop index. The buttons stand at x 127, 157
    // and 187; a stored value outside that range matches none of them.
    for (int i = 0; i < 3; i++)
        Add_Option_Button_to_View(view, 127 + 30 * i, y, CLASSES[i], VALUE_FONT, BLACK_CI, i + 1, &b->hsc_class,
                                  &EC2_EDITABLE);
    y += 18;
    if (G[28]) {
        y = _Ec2_Chapter(view, y, "6.4.2.1", "Stützen und Wände");
        // This field has its own flag, which is off on a page that is not editable and also under
        // the German annex, where the page builder sets the value to 1.
        y = _Ec2_Value(view, y, "(3)", "k", "", &b->k_fire_hsc, "%5.3f", 136, &EC2_HSC_ENABLED,
                       "Beiwert für die Querschnittsreduktion", "bei hochfestem Beton");
    }
    if (G[29]) {
        y = _Ec2_Chapter(view, y, "6.4.2.2", "Balken und Platten");
        y = _Ec2_Value(view, y, "(2)", "k", "m", &b->k_m_fire_hsc, "%5.3f", 136, &EC2_HSC_ENABLED,
                       "Beiwert für die Momententragfähigkeit", "bei hochfestem Beton");
    }
    return y;
}

/* ---- EN 1992-2 ------------------------------------------------------------ */

static int _Ec2_Bridges(int view, int y, NadEc2Params* b, const int* G)
{
    if (G[0]) {
        y = _Ec2_Chapter(view, y, "2.4.2.4", "Teilsicherheitsbeiwerte für", "Beton und Betonstahl nach Tab. 2.1DE");
        y = _Ec2_Gamma_Rows(view, y, G, b->gamma_c_bridge, b->gamma_s_bridge);
        y = _Ec2_Chapter(view, y, "5.10.9", "Streuung der Vorspannkraft", "im Grenzz. d. Gebrauchstauglichkeit");
        static const Ec2Caption CAPTIONS[2] = { { 97, "r", "sup" }, { 156, "r", "inf" } };
        // The sentence begins in the chapter row above and ends here. With one line the row is 18
        // pixels high, and the captions stand at y itself.
        y = _Ec2_Captions(view, y, "(1)P", CAPTIONS, 2, 67, 186, "und der Ermüdung", nullptr);
        static const char* const BOND[2] = { "sofortiger oder ohne Verbund", "Nachträglicher Verbund" };
        for (int i = 0; i < 2; i++) {
            // As with the design situations, the second row needs group 1; without it the values
            // for subsequent bond are left out.
            if (i > 0 && !G[1])
                break;
            Add_NAD_EC2_Row(view, y, 18, "", "", BOND[i], TEXT_FONT);
            Add_Float_to_View(view, 76, y, &b->r_sup[i], "%5.2f", VALUE_FONT, BLACK_CI, &EC2_EDITABLE);
            Add_Float_to_View(view, 136, y, &b->r_inf[i], "%5.2f", VALUE_FONT, BLACK_CI, &EC2_EDITABLE);
            y += 18;
        }
    }
    // The bridge members are separate from those for buildings, so editing them leaves the other
    // section unchanged. Group 30 is not asked here.
    if (G[2] || G[3])
        y = _Ec2_Strength_Reductions(view, y, G, "(101)P", &b->alpha_cc_bridge, "(102)P", &b->alpha_ct_bridge);
    if (G[10]) {
        y = _Ec2_Chapter(view, y, "6.2.2", "Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung");
        y = _Ec2_Minimum_Shear(view, y, "(101)", "Rd,c", &b->c_rd_c_bridge,
                               _Ec2_V_Min("min", &b->opt_v_min_bridge, &b->v_min_factor_bridge), "NAD\\NAD_Func2a.bmp",
                               "1", &b->k1_shear_bridge, "Beiwerte zur Ermittlung des", "Querkraftwiderstandes");
        // The values are always shown for bridges, hence the 1 in place of a rule flag. The null
        // leaves the form of the reduction factor without a picture, so the column shows just its
        // two explanation lines.
        y = _Ec2_Shear_Reinforced(view, y, 1, "(103)", &b->cot_theta_min_bridge, &b->cot_theta_max_bridge,
                                  &b->alpha_cw_bridge, _Ec2_Nu("1", &b->opt_nu1_bridge, &b->nu1_bridge, nullptr, 0),
                                  nullptr);
    }
    if (G[17])
        y = _Ec2_Concrete_Fatigue(view, y, "(101)", &b->k1_fatigue_bridge);
    // The stress limits depend on group 2, the same group that shows the reduction factor for the
    // compressive strength.
    if (G[2]) {
        y = _Ec2_Chapter(view, y, "7.2", "Begrenzung der Spannungen");
        // The factor k with number n is element n - 1, as in the redistribution factors, but here
        // the rows follow the order of the array.
        double* k = b->k_stress;
        y = _Ec2_Value(view, y, "(102)", "k", "1", &k[0], "%5.2f", 136, &EC2_EDITABLE, "Faktor für zulässige",
                       "Betondruckspannung");
        y = _Ec2_Value(view, y, "(3)", "k", "2", &k[1], "%5.2f", 136, &EC2_EDITABLE, "Faktor fü Betondruckspannung",
                       "(lineares Kriechen)");
        y = _Ec2_Value(view, y, "(5)", "k", "3", &k[2], "%5.2f", 136, &EC2_EDITABLE, "Faktor fü Stahlspannung");
        y = _Ec2_Value(view, y, "(5)", "k", "4", &k[3], "%5.2f", 136, &EC2_EDITABLE, "Faktor fü Stahlspannung",
                       "(infolge indirekter Einwirkung)");
        y = _Ec2_Value(view, y, "(5)", "k", "5", &k[4], "%5.2f", 136, &EC2_EDITABLE, "Faktor fü Spannstahlspannung");
    }
    if (G[25]) {
        y = _Ec2_Chapter(view, y, "9.5.2", "Mindestbewehrung für Stützen [cm²]");
        y = _Ec2_Column_Minimum(view, y, "(2)", &b->as_min_column_bridge, &b->opt_as_min_column_bridge,
                                &b->as_min_column_lower_bridge);
    }
    return y;
}

void Edit_NAD_EC2_Params_Page(int view, NadEc2Params* b, int editable)
{
    // The flags are read again at each build and have to be loaded before the first section,
    // because they decide which rows and which whole sections appear.
    Load_NAD_EC2_Rule_Flags();
    const int* G = nad_ec2_rule_flags;
    // The colours are looked up at the first build and kept. This has to come before any row or
    // section band is added, since these pass the colours on.
    if (EC2_ROW_COLOUR < 0) {
        EC2_ROW_COLOUR = Nearest_RGB_Color(234, 255, 251);
        EC2_SECTION_COLOUR = Nearest_RGB_Color(205, 254, 244);
        EC2_GREY = Nearest_RGB_Color(130, 130, 130);
    }
    EC2_EDITABLE = editable != 0;
    // The page is built anew each time, so the old items are removed first; otherwise the new rows
    // would be added to them.
    Clear_View_Area(view);
    // Without a block the view is left empty but still laid out. The return comes before the first
    // access to a member of the block.
    if (!b) {
        Layout_View_Area(view);
        return;
    }
    // Needs both the page's flag and the block, so it stands after the assignment of the first and
    // after the null test.
    EC2_HSC_ENABLED = EC2_EDITABLE && !b->na_de_flag;
    int y = _Ec2_Section(view, 20, "EN 1992-1-1 (Eurocode 2, Hochbau)", &EC2_OPEN_1_1);
    if (EC2_OPEN_1_1)
        y = _Ec2_Buildings(view, y, b, G);
    // The fire section is left out with its title when group 27 is off, and y then stays where the
    // building section ended. The bridge section moves up accordingly.
    if (G[27]) {
        y = _Ec2_Section(view, y + 30, "EN 1992-1-2 (Eurocode 2, Brandfall)", &EC2_OPEN_1_2);
        if (EC2_OPEN_1_2)
            y = _Ec2_Fire(view, y, b, G);
    }
    if (G[31]) {
        y = _Ec2_Section(view, y + 30, "EN 1992-2 (Eurocode 2, Betonbrücken)", &EC2_OPEN_2);
        if (EC2_OPEN_2)
            y = _Ec2_Bridges(view, y, b, G);
    }
    // Building the page changes the block here: under the German annex both factors are set to
    // 1.0, even if the page is not editable, the fire section is folded or its groups are off.
    // Values entered earlier are lost and do not return when the flag is cleared.
    if (b->na_de_flag) {
        b->k_fire_hsc = 1.0;
        b->k_m_fire_hsc = 1.0;
    }
    // Comes last, after the final item has been added, and is reached with any combination of
    // folded or omitted sections.
    Layout_View_Area(view);
}
