/* Graphic writer: the graphic block header and the one drawing state. */
#include "itools/iprlplot.h"

#include <cmath>
#include <cstring>

#include "base/program_message.h"
#include "itools/geomlib.h"
#include "itools/iprlplot_internal.h"
#include "itools/numlib.h"
#include "itools/sortlib.h"
#include "itools/tolm.h"

// Writes the header of a graphic block and keeps the one global drawing state, GRAPHIC, that the
// methods here share. Begin_Graphic sets stream, scales, rotation and window orientation, so it
// comes before calls that depend on them. Points pass through Graphic_Turn_Point and then the
// scales to reach the page. Begin_Graphic leaves the extent box alone; it keeps growing across
// blocks until Reset_Graphic_Extent empties it.
static const double TWO_PI = 6.283185307179586;

// The values are positional and must follow the field order of GraphicState. The extent starts
// inverted, as Reset_Graphic_Extent leaves it.
GraphicState GRAPHIC = {
    nullptr, nullptr,
    1.0, 1.0, 1.0, 1.0, 0.3,
    0.0, 0.0,
    1, 0, 0, 1.0, 0.0,
    0,
    1e100, 1e100, -1e100, -1e100,
    1, 1, 338,
    0.0, 0.0, 0, 0, 0, 0,
    nullptr, 1.0, 5, 0, 0, 0, 0, 1, 1,
};

// With a rotation of a quarter turn, (1, 0) becomes (0, -1).
void Graphic_Turn_Point(double x, double y, double* tx, double* ty)
{
    double c = std::cos(GRAPHIC.rotation);
    double s = std::sin(GRAPHIC.rotation);
    *tx = x * c + y * s;
    *ty = -x * s + y * c;
}

// The tests are independent, without else, because the first point after a reset must set both
// limits: (3, 4) gives minimum and maximum (3, 4).
void Graphic_Widen_Extent(double x, double y)
{
    if (x < GRAPHIC.min_x)
        GRAPHIC.min_x = x;
    if (y < GRAPHIC.min_y)
        GRAPHIC.min_y = y;
    if (x > GRAPHIC.max_x)
        GRAPHIC.max_x = x;
    if (y > GRAPHIC.max_y)
        GRAPHIC.max_y = y;
}

// Null gives an empty text. The result lives in one static buffer, so the next call overwrites it;
// use or copy it first.
const char* Graphic_Cut_Text(const char* text)
{
    static char buffer[255];
    snprintf(buffer, sizeof buffer, "%s", text != nullptr ? text : "");
    return buffer;
}

// Writes three presence flags, then only the lines present; with the second line empty the flags
// are 1 0 1 and two texts follow.
static void _Write_Title_Group(FILE* stream, const GraphicTitles* titles, int first)
{
    int present[3];
    for (int i = 0; i < 3; i++)
        present[i] = titles->line[first + i][0] != 0 ? 1 : 0;
    Print_to_Stream(stream, " %d %d %d\n", present[0], present[1], present[2]);
    for (int i = 0; i < 3; i++) {
        if (present[i]) {
            // A title may fill all 80 bytes without a terminator, so a copy is cut to 79
            // characters and the caller's titles stay unchanged.
            char line[80];
            memcpy(line, titles->line[first + i], sizeof line);
            line[79] = 0;
            Print_to_Stream(stream, " %s\n", line);
        }
    }
}

void Begin_Graphic(FILE* stream, double x1, double y1, double x2, double y2, double x_scale,
                   double y_scale, double rotation, const GraphicTitles* titles)
{
    GRAPHIC.stagger_toggle = 0;
    GRAPHIC.stream = stream;
    GRAPHIC.sx = x_scale;
    GRAPHIC.sy = y_scale;
    GRAPHIC.min_scale = x_scale < y_scale ? x_scale : y_scale;
    GRAPHIC.max_scale = x_scale > y_scale ? x_scale : y_scale;
    // A drawing length that measures 0.3 on the page along the larger scale: scales 0.1 and 0.2
    // give 1.5.
    GRAPHIC.unit = 0.3 / GRAPHIC.max_scale;
    GRAPHIC.rotation = rotation;
    GRAPHIC.text_angle = 0.0;

    // A rotation that rounds to zero keeps the window as given, but Graphic_Turn_Point still
    // applies it.
    if (Round_to_Decimals(std::fabs(rotation), 3) != 0) {
        /* the box of the turned corners, in the window's own orientation */
        double cx[4] = {x1, x2, x2, x1};
        double cy[4] = {y1, y1, y2, y2};
        Rotate_Points(cx, cy, 4, 0.0, 0.0, rotation, 1.0);
        double lo_x = cx[Extreme_Index(4, cx, 0)], hi_x = cx[Extreme_Index(4, cx, 1)];
        double lo_y = cy[Extreme_Index(4, cy, 0)], hi_y = cy[Extreme_Index(4, cy, 1)];
        // Keeps the caller's axis direction, which the flags below are derived from: a window
        // given from x 10 to 0 still starts at its larger x.
        if (x2 > x1) {
            x1 = lo_x;
            x2 = hi_x;
        } else {
            x1 = hi_x;
            x2 = lo_x;
        }
        if (y2 > y1) {
            y1 = lo_y;
            y2 = hi_y;
        } else {
            y1 = hi_y;
            y2 = lo_y;
        }
    }

    // Taken from the turned box; subtracting a y from this sum swaps y1 and y2.
    GRAPHIC.mirror_sum = y1 + y2;
    GRAPHIC.vertical = y1 >= y2 ? 2 : 0;
    GRAPHIC.horizontal = x2 > x1 ? 1 : 3;
    GRAPHIC.y_down = y2 <= y1 ? 1 : 0;
    // A window from (0, 0) to (10, -5) has x rising and y falling, which gives -1.
    GRAPHIC.direction_sign = ((x2 > x1) == (y2 > y1)) ? 1.0 : -1.0;

    if (titles == nullptr) {
        Print_to_Stream(stream, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    } else {
        Print_to_Stream(stream, "#SHOWGRAFIC\n");
        _Write_Title_Group(stream, titles, 0);
        _Write_Title_Group(stream, titles, 3);
    }
    Print_to_Stream(stream, "-1\n");
    // The window goes out as both x values, then both y values.
    Print_to_Stream(stream, "%lf %lf %lf %lf\n", x1 * GRAPHIC.sx, x2 * GRAPHIC.sx,
                    y1 * GRAPHIC.sy, y2 * GRAPHIC.sy);
}

void Begin_Graphic_Uniform(FILE* stream, double x1, double y1, double x2, double y2,
                           double scale, double rotation, const GraphicTitles* titles)
{
    Begin_Graphic(stream, x1, y1, x2, y2, scale, scale, rotation, titles);
}

// Pen, filling, line type and font are saved only while a plot is set. Keep the colour mode
// unchanged until the restore, or records 52 and 53 no longer pair up.
void Save_Graphic_State(void)
{
    Print_to_Stream(GRAPHIC.stream, " 30\n");
    if (GRAPHIC.colour_mode)
        Print_to_Stream(GRAPHIC.stream, " 52\n");
    GRAPHIC.saved_text_angle = GRAPHIC.text_angle;
    GRAPHIC.saved_rotation = GRAPHIC.rotation;
    if (GRAPHIC.plot != nullptr) {
        GRAPHIC.saved_pen = GRAPHIC.pen;
        GRAPHIC.saved_filling = GRAPHIC.filling;
        GRAPHIC.saved_line_type = GRAPHIC.line_type;
        GRAPHIC.saved_font = GRAPHIC.font;
    }
}

void Restore_Graphic_State(void)
{
    Print_to_Stream(GRAPHIC.stream, " 31\n");
    if (GRAPHIC.colour_mode)
        Print_to_Stream(GRAPHIC.stream, " 53\n");
    GRAPHIC.text_angle = GRAPHIC.saved_text_angle;
    GRAPHIC.rotation = GRAPHIC.saved_rotation;
    if (GRAPHIC.plot != nullptr) {
        GRAPHIC.pen = GRAPHIC.saved_pen;
        GRAPHIC.filling = GRAPHIC.saved_filling;
        GRAPHIC.line_type = GRAPHIC.saved_line_type;
        GRAPHIC.font = GRAPHIC.saved_font;
    }
}

void Set_Graphic_Colour_Mode(int flag)
{
    GRAPHIC.colour_mode = flag;
}

int Get_Graphic_Colour_Mode(void)
{
    return GRAPHIC.colour_mode;
}

void Set_Graphic_Fill_Switch(int flag)
{
    GRAPHIC.fill_switch = flag;
}

int Get_Graphic_Fill_Switch(void)
{
    return GRAPHIC.fill_switch;
}

void Set_Layout_Version(int version)
{
    GRAPHIC.layout_version = version;
}

int Get_Layout_Version(void)
{
    return GRAPHIC.layout_version;
}

// Call after Begin_Graphic, which zeroes the angle and sets the sign. The getter returns the
// signed, reduced value, so passing it back in would apply the sign twice.
void Set_Graphic_Text_Angle(double angle)
{
    double a = Bounded_Angle(angle * GRAPHIC.direction_sign, TWO_PI);
    while (a > TWO_PI)
        a -= TWO_PI;
    GRAPHIC.text_angle = a;
}

double Get_Graphic_Text_Angle(void)
{
    return GRAPHIC.text_angle;
}

// There is one slot: a second redirect before the restore loses the first stream.
void Redirect_Graphic_Stream(FILE* stream)
{
    GRAPHIC.redirect = GRAPHIC.stream;
    GRAPHIC.stream = stream;
}

void Restore_Graphic_Stream(void)
{
    GRAPHIC.stream = GRAPHIC.redirect;
}

FILE* Get_Graphic_Stream(void)
{
    return GRAPHIC.stream;
}

void Forget_Graphic_Stream(FILE* stream)
{
    if (!stream)
        return;
    if (GRAPHIC.stream == stream)
        GRAPHIC.stream = nullptr;
    // The parked stream is cleared too, otherwise a later restore would bring the closed one back.
    if (GRAPHIC.redirect == stream)
        GRAPHIC.redirect = nullptr;
}

double Get_Graphic_Scale_X(void)
{
    return GRAPHIC.sx;
}

double Get_Graphic_Scale_Y(void)
{
    return GRAPHIC.sy;
}

double Get_Graphic_Min_Scale(void)
{
    return GRAPHIC.min_scale;
}

double Get_Graphic_Max_Scale(void)
{
    return GRAPHIC.max_scale;
}

double Get_Graphic_Rotation(void)
{
    return GRAPHIC.rotation;
}

int Get_Graphic_Y_Down(void)
{
    return GRAPHIC.y_down;
}

// Turning must precede scaling because the two scales may differ. Either output may be null.
void Graphic_Point_To_Page(double x, double y, double* page_x, double* page_y)
{
    double tx, ty;
    Graphic_Turn_Point(x, y, &tx, &ty);
    if (page_x != nullptr)
        *page_x = tx * GRAPHIC.sx;
    if (page_y != nullptr)
        *page_y = ty * GRAPHIC.sy;
}

// Divides by the scales without turning, so neither may be zero: length 5 at scale 0.5 gives 10.
void Print_Length_To_Drawing(double length, double* dx, double* dy)
{
    if (dx != nullptr)
        *dx = length / GRAPHIC.sx;
    if (dy != nullptr)
        *dy = length / GRAPHIC.sy;
}

void Reset_Graphic_Extent(void)
{
    GRAPHIC.min_x = 1e100;
    GRAPHIC.min_y = 1e100;
    GRAPHIC.max_x = -1e100;
    GRAPHIC.max_y = -1e100;
}

void Get_Graphic_Extent(double* min_x, double* min_y, double* max_x, double* max_y)
{
    if (min_x != nullptr)
        *min_x = GRAPHIC.min_x;
    if (min_y != nullptr)
        *min_y = GRAPHIC.min_y;
    if (max_x != nullptr)
        *max_x = GRAPHIC.max_x;
    if (max_y != nullptr)
        *max_y = GRAPHIC.max_y;
}

// Denominators should ascend to get the largest fitting scale. Space 0.16 by 0.2 for a drawing 10
// by 8 gives 0.016; with 50 and 100, 0.02 fails and 0.01 fits, so the index is 1. An exact fit is
// refused, and drawing sizes and denominators must not be zero.
int Find_Print_Scale(double available_width, double available_height, double drawing_width,
                     double drawing_height, int count, const double* denominators)
{
    double fx = available_width / drawing_width;
    double fy = available_height / drawing_height;
    double f = fx < fy ? fx : fy;
    for (int i = 0; i < count; i++) {
        if (f > 1.0 / denominators[i])
            return i;
    }
    Print_Program_Message("Benötigter Maßstab für Darstellung in der Druckliste zu klein!\n"
                          "  -> Geometriedaten überprüfen und korrigieren.");
    return -1;
}
