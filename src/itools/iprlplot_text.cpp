/* Graphic writer: texts, labels and dimension lines. */
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "itools/geomlib.h"
#include "itools/iprlplot.h"
#include "itools/iprlplot_internal.h"
#include "itools/numlib.h"
#include "itools/tolm.h"

// Writes texts, framed labels and dimension lines as numbered records on GRAPHIC.stream and hands
// the same texts to the plot side through Plot_Entity_Text. Labels save the graphic state, paint a
// background, outline it, put the text on top and restore the state. The dimension functions turn
// a measured length into a main number and a small raised digit, estimate the room the text needs,
// and leave the drawing to _Write_Dimension. Scales, rotation, text angle and the stagger toggle
// are shared through GRAPHIC, while the end flags and the stagger switch are static here and stay
// in force until they are set again.
static const double PI = 3.14159265358979323846;
static const double TWO_PI = 6.283185307179586;
static const double DEGREES_PER_RADIAN = 57.29577951308232;

/* ---- Texts ---- */

/* 192 + vertical part (8 bottom, 16 middle, 32 top) + horizontal part
   (1 left, 2 centre, 4 right). */
static int _Alignment_Code(int v, int h)
{
    // Centre in both directions (v = 4, h = 4) gives 192 + 16 + 2 = 210, the code the centred
    // functions below pass directly. Values of v other than 0 and 4 count as top, and values of h
    // other than 1 and 4 as left.
    int code = 192;
    code += v == 0 ? 8 : (v == 4 ? 16 : 32);
    code += h == 1 ? 4 : (h == 4 ? 2 : 1);
    return code;
}

static void _Aligned_Text(double x, double y, int code, const char* text, int plot_position,
                          const char* plot_angle)
{
    const char* shown = Graphic_Cut_Text(text);
    // The stream record takes scaled coordinates, with the same point written twice, but
    // Plot_Entity_Text below gets the unscaled x and y.
    double px = x * GRAPHIC.sx, py = y * GRAPHIC.sy;
    Print_to_Stream(GRAPHIC.stream, " 9 %lf %lf %lf %lf %d \xAE%s\xAF\n", px, py, px, py, code,
                    shown);
    Plot_Entity_Text(shown, plot_position, x, y,
                     (GRAPHIC.rotation + GRAPHIC.text_angle) * DEGREES_PER_RADIAN, plot_angle);
}

/* The " 14" record of a rotated text and the turned point. */
static void _Text_Angle_Record(double x, double y, double* tx, double* ty)
{
    Graphic_Turn_Point(x, y, tx, ty);
    // The record holds the text angle minus the rotation, whereas the plot entity gets their sum.
    // The two agree when the rotation is zero, as _Write_Dimension arranges.
    Print_to_Stream(GRAPHIC.stream, " 14 %lf 0\n",
                    (GRAPHIC.text_angle - GRAPHIC.rotation) * DEGREES_PER_RADIAN);
}

static void _Rotated_Text(double x, double y, int code, const char* text, int plot_position)
{
    double tx, ty;
    // The angle record has to go out before the text record it applies to. The call also yields
    // the turned point, which both the record and the plot entity use from here on.
    _Text_Angle_Record(x, y, &tx, &ty);
    const char* shown = Graphic_Cut_Text(text);
    double px = tx * GRAPHIC.sx, py = ty * GRAPHIC.sy;
    Print_to_Stream(GRAPHIC.stream, " 10 %lf %lf %lf %lf %d \xAE%s\xAF\n", px, py, px, py, code,
                    shown);
    Plot_Entity_Text(shown, plot_position, tx, ty,
                     (GRAPHIC.rotation + GRAPHIC.text_angle) * DEGREES_PER_RADIAN, nullptr);
}

void Draw_Graphic_Text(double x, double y, int v, int h, const char* format, ...)
{
    // Formatted text longer than 254 characters is cut here, before Graphic_Cut_Text sees it.
    char text[255];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    _Aligned_Text(x, y, _Alignment_Code(v, h), text, Plot_Text_Position(v, h), nullptr);
}

void Draw_Graphic_Text_Simple(double x, double y, const char* text)
{
    const char* shown = Graphic_Cut_Text(text);
    Print_to_Stream(GRAPHIC.stream, " 2 %lf %lf \xAE%s\xAF\n", x * GRAPHIC.sx, y * GRAPHIC.sy,
                    shown);
    Plot_Entity_Text(shown, 7, x, y, 0.0, "0.");
}

void Draw_Graphic_Text_Centered(double x, double y, const char* text)
{
    _Aligned_Text(x, y, 210, text, 5, "0.");
}

void Draw_Graphic_Text_Right(double x, double y, const char* text)
{
    _Aligned_Text(x, y, 212, text, 6, "0.");
}

void Draw_Graphic_Text_Top(double x, double y, const char* text)
{
    _Aligned_Text(x, y, 226, text, 8, "0.");
}

void Draw_Graphic_Text_Bottom(double x, double y, const char* text)
{
    _Aligned_Text(x, y, 202, text, 2, "0.");
}

// The code 466 is the centred code 210 plus 256, and the plot angle is the fixed string for 90
// degrees.
void Draw_Graphic_Text_Vertical(double x, double y, const char* text)
{
    _Aligned_Text(x, y, 466, text, 5, "90.");
}

// Works like _Rotated_Text but writes a record without an alignment code, and uses plot position 7
// as Draw_Graphic_Text_Simple does.
void Draw_Graphic_Text_Angled(double x, double y, const char* text)
{
    double tx, ty;
    _Text_Angle_Record(x, y, &tx, &ty);
    const char* shown = Graphic_Cut_Text(text);
    Print_to_Stream(GRAPHIC.stream, " 3 %lf %lf \xAE%s\xAF\n", tx * GRAPHIC.sx, ty * GRAPHIC.sy,
                    shown);
    Plot_Entity_Text(shown, 7, tx, ty,
                     (GRAPHIC.rotation + GRAPHIC.text_angle) * DEGREES_PER_RADIAN, nullptr);
}

void Draw_Graphic_Text_Rotated(double x, double y, const char* text)
{
    _Rotated_Text(x, y, 210, text, 5);
}

void Draw_Graphic_Text_Rotated_Format(double x, double y, int v, int h, const char* format, ...)
{
    char text[255];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    _Rotated_Text(x, y, _Alignment_Code(v, h), text, Plot_Text_Position(v, h));
}

/* ---- Labels ---- */

void Draw_Graphic_Box_Label(const char* text, double x, double y, double c, double d)
{
    if (text == nullptr)
        text = "";
    int n = (int)strlen(text);
    Save_Graphic_State();
    Set_Graphic_Fill_Pattern(0);
    // Half the box height, also used as the width unit per character. With c = 2.5 and d = 1, e is
    // 2: one character gives a square of half width 2, five characters a half width of 0.8 * 5 * 2
    // = 8. An empty text has width 0, so the box shrinks to an upright stroke.
    double e = 0.8 * c / d;
    double w = n <= 1 ? n * e : 0.8 * n * e;
    // The fill comes first, so that the four border lines and the text drawn after it are not
    // covered.
    Fill_Graphic_Rectangle(x - w, y - e, x + w, y + e);
    Draw_Graphic_Line(x - w, y - e, x - w, y + e);
    Draw_Graphic_Line(x - w, y + e, x + w, y + e);
    Draw_Graphic_Line(x + w, y + e, x + w, y - e);
    Draw_Graphic_Line(x + w, y - e, x - w, y - e);
    Draw_Graphic_Text_Rotated(x, y, text);
    Restore_Graphic_State();
}

// Passes the vertical scale as divisor, so the box is sized from a text height given in output
// units. The height record is written before the box label saves the state.
void Draw_Graphic_Label(double x, double y, double text_height, const char* text)
{
    Print_to_Stream(GRAPHIC.stream, " 13 %lf\n", text_height);
    Draw_Graphic_Box_Label(text, x, y, text_height, GRAPHIC.sy);
}

void Draw_Graphic_Label_Sized(double x, double y, double c, double d, const char* text)
{
    Print_to_Stream(GRAPHIC.stream, " 4 %d\n", 2);
    Draw_Graphic_Box_Label(text, x, y, c, d);
}

void Draw_Graphic_Label_Format(double x, double y, double c, double d, const char* format, ...)
{
    char text[255];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    Draw_Graphic_Label_Sized(x, y, c, d, text);
}

void Draw_Graphic_Number_Label(double x, double y, double text_height, int n)
{
    // Sixteen characters hold any 32-bit int with its sign and the terminator.
    char text[16];
    snprintf(text, sizeof text, "%d", n);
    Draw_Graphic_Label(x, y, text_height, text);
}

void Draw_Graphic_Circle_Label(double x, double y, double c, double d, const char* text)
{
    if (text == nullptr)
        text = "";
    int n = (int)strlen(text);
    Save_Graphic_State();
    Set_Graphic_Line_Style(0);
    Set_Graphic_Fill_Pattern(0);
    Print_to_Stream(GRAPHIC.stream, " 4 %d\n", 2);
    // The circle grows with the number of characters, and a single character gets half as much
    // again. With c / d = 2, one character gives 1 * 2 * 1.52 * 1.5 = 4.56 and two give 6.08; an
    // empty text gives 0.
    double D = n * (c / d) * 1.52;
    if (n <= 1)
        D *= 1.5;
    Fill_Graphic_Circle(x, y, D);
    Draw_Graphic_Arc(x, y, D, 0, 360);
    Draw_Graphic_Text_Rotated(x, y, text);
    Restore_Graphic_State();
}

void Draw_Graphic_Circle_Label_Format(double x, double y, double c, double d,
                                      const char* format, ...)
{
    char text[255];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    Draw_Graphic_Circle_Label(x, y, c, d, text);
}

void Draw_Graphic_Circle_Number(double x, double y, double c, double d, int n)
{
    char text[16];
    snprintf(text, sizeof text, "%d", n);
    Draw_Graphic_Circle_Label(x, y, c, d, text);
}

/* ---- Dimensions ---- */

static int DIMENSION_END_FLAGS = 0;
// Nonzero lets texts too long for their line use two distances; GRAPHIC.stagger_toggle tells which
// one is due.
static int DIMENSION_STAGGER = 1;

// Replaces the whole set of flags. Bit value 1 drops the stroke and mark at the first end, 2 those
// at the second, and 8 chooses dots instead of ticks. 16 keeps plain numbers from 100 up in the
// scaled dimension, but asks for the metre format in the metre dimension.
void Set_Dimension_End_Flags(int flags)
{
    DIMENSION_END_FLAGS = flags;
}

int Get_Dimension_End_Flags(void)
{
    return DIMENSION_END_FLAGS;
}

void Enable_Dimension_Stagger(void)
{
    DIMENSION_STAGGER = 1;
}

// Texts too long for their line then all take the nearer distance, whatever the toggle holds.
void Disable_Dimension_Stagger(void)
{
    DIMENSION_STAGGER = 0;
}

/* End mark at P: a dot (end-flag bit 3) or an oblique tick. */
static void _Dimension_Mark(double px, double py, double phi, double H)
{
    if (DIMENSION_END_FLAGS & 8) {
        // The dot depends only on the horizontal scale, not on H as the tick does.
        double d = 0.075 / GRAPHIC.sx;
        Print_to_Stream(GRAPHIC.stream, " 20  %d\n", 0);
        Fill_Graphic_Circle(px, py, d);
        Draw_Graphic_Arc(px, py, d, 0, 360);
        return;
    }
    // The tick reaches about 0.85 H to each side of P, at 45 degrees to the line. Dividing by the
    // scales turns this output length into drawing units.
    double k = 1.5 * 0.5656854249492381 * H;
    double tx = k * std::cos(phi + PI / 4) / GRAPHIC.sx;
    double ty = k * std::sin(phi + PI / 4) / GRAPHIC.sy;
    if (GRAPHIC.y_down)
        ty = -ty;
    Draw_Graphic_Line(px - tx, py - ty, px + tx, py + ty);
}

/* Draws one dimension: line, extension strokes, end marks and the number
   texts. t is the length the text needs, u the side it is pushed to.
   Returns 0, or 2.0 / 3.2 when the text was moved off the line. */
static double _Write_Dimension(double x1, double y1, double x2, double y2, double H,
                               const char* main_text, const char* small_text, double t, int u)
{
    Save_Graphic_State();
    double ax, ay, bx, by;
    Graphic_Turn_Point(x1, y1, &ax, &ay);
    Graphic_Turn_Point(x2, y2, &bx, &by);
    // Both ends are already turned, so the rotation is cleared before the text functions turn
    // their own points again. The saved state brings it back at the end.
    GRAPHIC.rotation = 0.0;

    double L = Round_to_Decimals(std::sqrt((bx - ax) * (bx - ax) + (by - ay) * (by - ay)), 2);
    // A length that rounds below 0.01 draws nothing, but this exit must still restore the state
    // saved above.
    if (L < 0.01) {
        Restore_Graphic_State();
        return 0.0;
    }
    Print_to_Stream(GRAPHIC.stream, " 4 %d\n", 1);
    Set_Plot_Pen(1);
    Set_Graphic_Line_Style(0);
    Set_Plot_Line_Type(0);

    double sx = GRAPHIC.sx, sy = GRAPHIC.sy;
    double phi = Calc_Line_Angle(ax, ay, bx, by);
    double c = std::cos(phi), s = std::sin(phi);
    // The line runs on by H in output units beyond both ends.
    Draw_Graphic_Line(ax - H * c / sx, ay - H * s / sy, bx + H * c / sx, by + H * s / sy);

    // A step of length H across the line. The extension strokes run from four such steps on the
    // text's side to two on the other.
    double nx = -H * s / sx, ny = H * c / sy;
    int first = !(DIMENSION_END_FLAGS & 1);
    int second = !(DIMENSION_END_FLAGS & 2);
    if (first)
        Draw_Graphic_Line(ax + 4 * nx, ay + 4 * ny, ax - 2 * nx, ay - 2 * ny);
    if (second)
        Draw_Graphic_Line(bx + 4 * nx, by + 4 * ny, bx - 2 * nx, by - 2 * ny);
    if (first)
        _Dimension_Mark(ax, ay, phi, H);
    if (second)
        _Dimension_Mark(bx, by, phi, H);

    double angle = phi;
    if (GRAPHIC.y_down)
        angle += PI;
    angle *= GRAPHIC.direction_sign;
    angle = Bounded_Angle(angle, TWO_PI);
    while (angle > TWO_PI)
        angle -= TWO_PI;
    // Must be set before the texts are drawn, since the rotated and angled text functions read
    // their angle from here.
    GRAPHIC.text_angle = angle;
    Set_Plot_Font(2);
    Print_to_Stream(GRAPHIC.stream, " 13 %lf\n", 2.1 * H);
    Print_to_Stream(GRAPHIC.stream, " 8 %d\n", 6);

    int n = (int)strlen(main_text);
    double k, result;
    double mx = (ax + bx) / 2, my = (ay + by) / 2;
    double cx, cy;
    // Only a text without a forced side is lifted away from the line. The returned 2.0 and 3.2 are
    // the distance factors 2.8 and 4.0 less the 0.8 of a text in its normal place, so they tell
    // the caller how much further out it went.
    if (t > L && u == 0) {
        if (!DIMENSION_STAGGER || GRAPHIC.stagger_toggle == 0) {
            k = 2.8;
            result = 2.0;
            if (DIMENSION_STAGGER)
                GRAPHIC.stagger_toggle = 1;
        } else {
            k = 4.0;
            result = 3.2;
            GRAPHIC.stagger_toggle = 0;
        }
        double q = 2 * H * k / sy;
        cx = mx - s * q;
        cy = my + c * q;
    } else {
        k = 0.8;
        // A text in its normal place, or pushed to an end, starts the alternation afresh with the
        // nearer distance.
        GRAPHIC.stagger_toggle = 0;
        result = 0.0;
        double q = 2 * H * k / sy;
        /* beyond an end: a turned text (along a line that is not level)
           keeps half a height clear of the end's stroke and of the line
           running on past it, which its last glyph would touch; along a
           sloping line a further half height, which its turned corner
           would touch */
        const double turned = std::fabs(s) > 0.01 ? 0.5 : 0.0;
        const double sloping = std::fabs(s) > 0.01 && std::fabs(c) > 0.01 ? 0.5 : 0.0;
        // Distance from the end to the centre of the text. Four characters give 4 H on a level
        // line, 4.5 H on an upright one and 5 H on a sloping one.
        const double beyond = (n + turned + sloping) * H;
        if (u == -1) {
            cx = ax - s * q - beyond * c / sx;
            cy = ay + c * q - beyond * s / sy;
        } else if (u == 1) {
            cx = bx - s * q + beyond * c / sx;
            cy = by + c * q + beyond * s / sy;
        } else {
            cx = mx - s * q;
            cy = my + c * q;
        }
    }
    Draw_Graphic_Text_Rotated(cx, cy, main_text);

    // A single space passes this test, so a blank is still written with its own height record;
    // only null or an empty string skips the block.
    if (small_text != nullptr && small_text[0] != 0) {
        Print_to_Stream(GRAPHIC.stream, " 13 %lf\n", 0.75 * 2.1 * H);
        /* The small digit sits behind the main text as it reads on the page
           and raised towards its top. The viewer sets every text upright
           (left to right, or bottom to top), whichever way the line runs and
           the window's axes point; the page directions of the line decide. */
        const double hs = GRAPHIC.horizontal == 1 ? 1.0 : -1.0;   /* record x to page right */
        const double vs = GRAPHIC.y_down ? 1.0 : -1.0;            /* record y to page up */
        double rx = c * hs, ry = s * vs;                          /* reading direction, page */
        // Turns the reading direction round when it points left, or straight down. The tolerance
        // is needed because the cosine of an upright line seldom comes out as exactly zero, and
        // its stray sign would otherwise decide.
        if (rx < -1e-9 || (std::fabs(rx) <= 1e-9 && ry < 0)) {
            rx = -rx;
            ry = -ry;
        }
        /* half a text height per digit from the centre and a fifth more: the
           print font's digits are about 0.9 text heights wide, so the small
           digit keeps a gap to the last one that shows */
        const double along = (0.5 * n + 0.2) * 2.1 * H, across = 0.25 * 2.1 * H;
        // Adds the two distances along the reading direction and at a right angle to it. For three
        // digits on a level line this is 1.7 * 2.1 H = 3.57 H to the right and 0.525 H up.
        const double px = rx * along - ry * across, py = ry * along + rx * across;
        // Since hs and vs are 1 or -1, multiplying by them again leads from page directions back
        // to record axes.
        Draw_Graphic_Text_Angled(cx + px * hs / sx, cy + py * vs / sy, small_text);
    }
    Restore_Graphic_State();
    return result;
}

/* Sides -2 and 2 push the text outside only when it is longer than the
   shown number; -1 and 1 always push it to that end. */
static int _Side_Rule(int side, double* t, double shown)
{
    // The text length is compared with the number shown, not with the drawn line. With side 2 and
    // a length of 30, a shown 25 gives 1 and a shown 40 gives 0. Clearing the length afterwards
    // keeps _Write_Dimension from lifting the text as too long.
    if (side == -2 || side == 2) {
        int u = *t > shown ? side / 2 : 0;
        *t = 0.0;
        return u;
    }
    if (side == -1 || side == 1)
        return side;
    return 0;
}

static double _Length(double x1, double y1, double x2, double y2)
{
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

double Draw_Graphic_Dimension(double x1, double y1, double x2, double y2, double H, int side)
{
    double v = Round_to_Decimals(_Length(x1, y1, x2, y2), 1);
    // The small addition keeps a value stored just under a whole number from losing a unit. A
    // length of 12.34 is rounded to 12.3 and split into 12 and a small 3.
    double i = std::trunc(v + 0.0001);
    char main_text[32], small_text[32];
    snprintf(main_text, sizeof main_text, "%.0f", i);
    if (v - i < 0.05)
        snprintf(small_text, sizeof small_text, " ");
    else
        snprintf(small_text, sizeof small_text, "%.0lf", (v - i) * 10);
    /* the small digit behind the main text counts with its gap */
    double written = strlen(main_text) + (small_text[0] != ' ' ? 2.0 : 0.0);
    double t = written * 2 * H / GRAPHIC.max_scale;
    int u = _Side_Rule(side, &t, i);
    return _Write_Dimension(x1, y1, x2, y2, H, main_text, small_text, t, u);
}

// Moves both ends by the same step across the line, so the number shown stays the same. From (0,0)
// to (10,0) an offset of 3 draws at y = 3; a negative one goes to the other side.
double Draw_Graphic_Dimension_Offset(double x1, double y1, double x2, double y2, double offset,
                                     double H, int side)
{
    double phi = std::atan2(y2 - y1, x2 - x1);
    double dx = -offset * std::sin(phi), dy = offset * std::cos(phi);
    return Draw_Graphic_Dimension(x1 + dx, y1 + dy, x2 + dx, y2 + dy, H, side);
}

// The sign of the factor chooses the rounding and its size the scale. A positive factor rounds to
// halves: 12.2 shows 12, 12.3 shows 12 with a small 5, and 12.8 shows 13. A negative one shows the
// first decimal as it is, so 12.3 gives 12 with a small 3.
double Draw_Graphic_Dimension_Scaled(int side, double x1, double y1, double x2, double y2,
                                     double H, double factor)
{
    double f = std::fabs(factor);
    if (f < 0.00001)
        return 0.0;                     /* no scale: nothing to show */
    double v = Round_to_Decimals(_Length(x1, y1, x2, y2) / f, 1);
    double i = std::trunc(v + 0.0001);
    char small_text[32] = "";
    if (factor > 0) {
        if (v - i < 0.25)
            small_text[0] = 0;
        else if (v - i < 0.74999)
            snprintf(small_text, sizeof small_text, "5");
        else
            i = Round_to_Decimals(v, 0);
    } else {
        // A zero digit is written here too, unlike in Draw_Graphic_Dimension, which puts a blank.
        snprintf(small_text, sizeof small_text, "%.0lf", (v - i) * 10);
    }
    char main_text[32];
    // From 100 up the number is shown in hundredths, so 250 becomes 2.50 unless flag 16 keeps it
    // as 250.
    if (i >= 100 && !(DIMENSION_END_FLAGS & 16))
        snprintf(main_text, sizeof main_text, "%.2f", i * 0.01);
    else
        snprintf(main_text, sizeof main_text, "%.0f", i);
    // Dividing by the factor gives the length in the units of the shown number, as _Side_Rule
    // compares it with i. The call below multiplies it back to drawing units for the comparison
    // with the line.
    double t = strlen(main_text) * 2 * H / (f * GRAPHIC.max_scale);
    int u = _Side_Rule(side, &t, i);
    return _Write_Dimension(x1, y1, x2, y2, H, main_text, small_text, t * f, u);
}

// Passes the factor on with its sign, which still chooses the rounding.
double Draw_Graphic_Dimension_Factor(double x1, double y1, double x2, double y2, double H,
                                     double factor, int side)
{
    if (std::fabs(factor) < 0.00001)
        return 0.0;
    return Draw_Graphic_Dimension_Scaled(side, x1, y1, x2, y2, H, factor);
}

double Draw_Graphic_Dimension_Metres(double x1, double y1, double x2, double y2, double H)
{
    double g = Round_to_Decimals(_Length(x1, y1, x2, y2), 3);
    if (g < 0.01)
        return 0.0;
    double v = 100 * g;
    double i = std::trunc(v + 0.0001);
    // Rounds up from three quarters of a hundredth. A length of 1.238 gives 123.8 and shows 1.24,
    // while 1.237 gives 123.7 and shows 1.23 with a small 5.
    double j = Round_to_Decimals(v - 0.75 - i, 2) >= 0 ? i + 1 : i;
    int metres = g >= 1 || (DIMENSION_END_FLAGS & 16);
    char main_text[32], small_text[32] = "";
    if (metres)
        snprintf(main_text, sizeof main_text, "%.2f", j * 0.01);
    else
        snprintf(main_text, sizeof main_text, "%.0f", v);
    double fraction = Round_to_Decimals(v - i, 2);
    if (fraction >= 0.25 && fraction < 0.74999) {
        snprintf(small_text, sizeof small_text, "5");
        // Without flag 16, the rounded number has to be replaced by the truncated one when a small
        // 5 follows: 0.367 was written as 37 and now becomes 36 with a small 5.
        if (g < 1) {
            if (DIMENSION_END_FLAGS & 16)
                snprintf(main_text, sizeof main_text, "%d", (int)(j * 0.01));
            else
                snprintf(main_text, sizeof main_text, "%d", (int)i);
        }
    }
    double t = 1.68 * H * strlen(main_text) / GRAPHIC.sx;
    return _Write_Dimension(x1, y1, x2, y2, H, main_text, small_text, t, 0);
}

void Draw_Graphic_Dimension_Chain_Metres(int n, const double* x, const double* y, double x1,
                                         double y1, double x2, double y2, double H)
{
    if (n < 2)
        return;
    // One block holds both coordinate arrays, so the single free at the end releases both. Working
    // on copies leaves the caller's points unchanged by the projection and the sorting.
    double* px = (double*)malloc(sizeof(double) * (size_t)(2 * n));
    if (px == nullptr)
        return;
    double* py = px + n;
    memcpy(px, x, sizeof(double) * (size_t)n);
    memcpy(py, y, sizeof(double) * (size_t)n);
    Project_Points_On_Line(n, px, py, x1, y1, x2, y2);
    int vertical = Round_to_Decimals(std::fabs(x2 - x1), 5) == 0;
    // The points are sorted in the direction of the given line. As the text goes to a side that
    // depends on the direction of each dimension, this keeps the chain's texts on one side.
    int ascending = vertical ? y1 < y2 : x1 < x2;
    const double* key = vertical ? py : px;
    /* insertion sort of the point pairs by the key */
    for (int a = 1; a < n; a++) {
        double kx = px[a], ky = py[a];
        // The key points into one of the arrays being shifted, so its value must be saved before
        // the loop overwrites it. Equal keys keep their input order, and the zero length between
        // them is skipped by the metre dimension.
        double kv = key[a];
        int b = a - 1;
        while (b >= 0 && (ascending ? key[b] > kv : key[b] < kv)) {
            px[b + 1] = px[b];
            py[b + 1] = py[b];
            b--;
        }
        px[b + 1] = kx;
        py[b + 1] = ky;
    }
    for (int a = 0; a + 1 < n; a++)
        Draw_Graphic_Dimension_Metres(px[a], py[a], px[a + 1], py[a + 1], H);
    free(px);
}

// Appends a newly allocated x, y pair to the end of the list and returns 1. If the allocation or
// the insertion fails it returns 0, and a pair that was not inserted is freed here.
int Add_Graphic_Point(PtrArray* list, double x, double y)
{
    double* point = (double*)Calloc_Memory(2 * sizeof(double));
    if (point == nullptr)
        return 0;
    point[0] = x;
    point[1] = y;
    if (Insert_PtrArray_Item(list, Count_PtrArray(list), point) == nullptr) {
        Free_Memory(&point);
        return 0;
    }
    return 1;
}
