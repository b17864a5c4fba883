/* Graphic writer: coordinate axes and force arrows. */
#include <cmath>
#include <cstring>

#include "itools/geomlib.h"
#include "itools/iprlplot.h"
#include "itools/iprlplot_internal.h"
#include "itools/numlib.h"
#include "itools/tolm.h"
#include "platform/diduvudoder.h"
#include "platform/print_symbols.h"

static const double PI = 3.14159265358979323846;
static const double TWO_PI = 6.283185307179586;
static const double DEGREES_PER_RADIAN = 57.29577951308232;

static int AXES_SWITCH = 1;

void Set_Graphic_Axes_Switch(int on)
{
    AXES_SWITCH = on != 0;
}

static void _Arrow_Fill_Pattern(void)
{
    Print_to_Stream(GRAPHIC.stream, " 20  %d\n", GRAPHIC.fill_switch ? 55 : 0);
}

/* Points of an inclined arrow with its tip at (x, y): tip, two head
   corners, tail, head base and the label point beyond the tail. */
static void _Arrow_Points(double x, double y, double angle, double length, double head_length,
                          double head_width, double* px, double* py)
{
    px[0] = 0.0;
    py[0] = 0.0;
    px[1] = -head_length;
    py[1] = -head_width / 2;
    px[2] = -head_length;
    py[2] = head_width / 2;
    px[3] = -length;
    py[3] = 0.0;
    px[4] = -head_length;
    py[4] = 0.0;
    px[5] = -(length + head_width);
    py[5] = 0.0;
    Rotate_Points_Back(px, py, 6, 0.0, 0.0, angle, 1.0);
    Rotate_Points_Back(px, py, 6, x, y, 0.0, 1.0);
}

static void _Draw_Arrow_Head(const double* px, const double* py, int head_style)
{
    switch (head_style) {
    case 0:
        Draw_Graphic_Line(px[0], py[0], px[3], py[3]);
        Draw_Graphic_Line(px[0], py[0], px[1], py[1]);
        Draw_Graphic_Line(px[0], py[0], px[2], py[2]);
        break;
    case 1:
        Draw_Graphic_Line(px[4], py[4], px[3], py[3]);
        Draw_Graphic_Polyline(3, px, py);
        break;
    case 2:
        _Arrow_Fill_Pattern();
        Draw_Graphic_Line(px[4], py[4], px[3], py[3]);
        if (GRAPHIC.fill_switch)
            Write_Graphic_Triangle(px, py);
        break;
    default:
        break;
    }
}

void Draw_Graphic_Arrow(double x, double y, double angle, double length, double head_length,
                        double head_width, int head_style)
{
    double px[6], py[6];
    _Arrow_Points(x, y, angle, length, head_length, head_width, px, py);
    Save_Graphic_State();
    _Draw_Arrow_Head(px, py, head_style);
    Restore_Graphic_State();
}

void Draw_Graphic_Force_Arrow(double x, double y, double angle, double length,
                              double head_length, double head_width, int head_style,
                              double text_height, const char* label)
{
    if (!std::isfinite(angle))
        return;                 /* no direction: no arrow */
    angle = Bounded_Angle(angle, TWO_PI);
    while (angle < 0)
        angle += TWO_PI;
    double px[6], py[6];
    _Arrow_Points(x, y, angle, length, head_length, head_width, px, py);
    Save_Graphic_State();
    _Draw_Arrow_Head(px, py, head_style);
    if (label != nullptr && label[0] != 0) {
        Print_to_Stream(GRAPHIC.stream, " 13 %lf\n", text_height);
        Print_to_Stream(GRAPHIC.stream, " 8 %d\n", 6);
        GRAPHIC.text_angle = 0.0;
        int v, h;
        if (angle < 0.7853981633974483) {
            v = 4;
            h = 1;
        } else if (angle < 2.356194490192345) {
            v = 2;
            h = 4;
        } else if (angle < 3.9269908169872414) {
            v = 4;
            h = 3;
        } else if (angle < 5.497787143782138) {
            v = 0;
            h = 4;
        } else {
            v = 4;
            h = 1;
        }
        Draw_Graphic_Text_Rotated_Format(px[5], py[5], v, h, "%s", label);
    }
    Restore_Graphic_State();
}

void Draw_Graphic_Arrow_Between(double x1, double y1, double x2, double y2, double head_length,
                                double head_width, int head_style)
{
    double length = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    double angle = std::atan2(y2 - y1, x2 - x1) + PI;
    Draw_Graphic_Arrow(x1, y1, angle, length, head_length, head_width, head_style);
}

void Draw_Graphic_Moment_Arrow(double x, double y, double radius, double start_angle,
                               double end_angle, double head_length, double head_width,
                               int head_style, double text_height, const char* label)
{
    Save_Graphic_State();
    Draw_Graphic_Arc(x, y, 2 * std::fabs(radius), start_angle * DEGREES_PER_RADIAN,
                     (end_angle - start_angle) * DEGREES_PER_RADIAN);
    if (label != nullptr && label[0] != 0) {
        double beta = end_angle + PI / 2;
        double tip_x = x + radius * std::cos(end_angle) + head_length * std::cos(beta);
        double tip_y = y + radius * std::sin(end_angle) + head_length * std::sin(beta);
        Draw_Graphic_Force_Arrow(tip_x, tip_y, beta, head_length, head_length, head_width,
                                 head_style, text_height, label);
    }
    Restore_Graphic_State();
}

/* The axis-parallel force arrows: pen 2, solid, head 0.15 of the length,
   filled head, label in text height 0.22 beyond the tail. In a window
   given with y1 >= y2 the length is negated. */
static void _Axis_Force_Arrow(double x, double y, double length, const char* label, int along_x)
{
    Save_Graphic_State();
    if (GRAPHIC.vertical == 2)
        length = -length;
    double m = 0.15 * length;
    double px[3], py[3];
    double base_x, base_y, tail_x, tail_y, label_x, label_y;
    px[0] = x;
    py[0] = y;
    if (along_x) {
        px[1] = x + m;
        py[1] = y + m / 2;
        px[2] = x + m;
        py[2] = y - m / 2;
        tail_x = x + length;
        tail_y = y;
        base_x = x + m;
        base_y = y;
        label_x = x + length + 1.5 * m;
        label_y = y;
    } else {
        px[1] = x + m / 2;
        py[1] = y + m;
        px[2] = x - m / 2;
        py[2] = y + m;
        tail_x = x;
        tail_y = y + length;
        base_x = x;
        base_y = y + m;
        label_x = x;
        label_y = y + length + 1.5 * m;
    }
    Print_to_Stream(GRAPHIC.stream, " 4 %d\n", 2);
    Print_to_Stream(GRAPHIC.stream, " 38 %d %s %d\n", 0, " ", 0);
    _Arrow_Fill_Pattern();
    Draw_Graphic_Line(base_x, base_y, tail_x, tail_y);
    if (GRAPHIC.fill_switch)
        Write_Graphic_Triangle(px, py);
    if (label != nullptr && label[0] != 0) {
        Print_to_Stream(GRAPHIC.stream, " 13 %lf\n", 0.22);
        Print_to_Stream(GRAPHIC.stream, " 8 %d\n", 6);
        Draw_Graphic_Text_Rotated_Format(label_x, label_y, along_x ? 2 : 4, 4, "%s", label);
    }
    Restore_Graphic_State();
}

void Draw_Graphic_Force_Arrow_Y(double x, double y, double length, const char* label)
{
    _Axis_Force_Arrow(x, y, length, label, 0);
}

void Draw_Graphic_Force_Arrow_X(double x, double y, double length, const char* label)
{
    _Axis_Force_Arrow(x, y, length, label, 1);
}

/* Splits a label at its first escape byte: the text after "╬\" is the
   subscript part when at least three bytes follow the escape byte. */
static void _Split_Axis_Label(char* label, const char** subscript)
{
    *subscript = nullptr;
    char* escape = strchr(label, PRINT_ESCAPE_CHAR);
    if (escape == nullptr)
        return;
    if (strlen(escape + 1) >= 3 && escape[1] == '\\')
        *subscript = escape + 2;
    *escape = 0;
}

void Draw_Graphic_Axes(double x, double y, const char* label1, const char* label2, double length,
                       double angle)
{
    if (!AXES_SWITCH)
        return;
    char* labels[2] = {Dup_String(label1 != nullptr ? label1 : ""),
                       Dup_String(label2 != nullptr ? label2 : "")};
    const char* subscripts[2];
    double widths[2];
    for (int i = 0; i < 2; i++) {
        _Split_Axis_Label(labels[i], &subscripts[i]);
        widths[i] = MT_String_Length(labels[i]);
        if (subscripts[i] != nullptr)
            widths[i] += 0.8 * MT_String_Length(subscripts[i]);
    }

    Save_Graphic_State();
    Print_to_Stream(GRAPHIC.stream, " 4 %d\n", 4);
    Print_to_Stream(GRAPHIC.stream, " 38 %d %s %d\n", 0, " ", 0);
    _Arrow_Fill_Pattern();

    double S = GRAPHIC.max_scale;
    double t = 0.18 / S;
    double l = length / S;
    double h = 0.2 * l;
    for (int axis = 0; axis < 2; axis++) {
        /* origin, shaft end, tip, two head corners, label reference */
        double px[6], py[6];
        if (axis == 0) {
            double lx[6] = {0, l - h / 2, l, l - h, l - h, l};
            double ly[6] = {0, 0, 0, h / 2, -h / 2, 0};
            memcpy(px, lx, sizeof px);
            memcpy(py, ly, sizeof py);
        } else {
            double lx[6] = {0, 0, 0, -h / 2, h / 2, 0};
            double ly[6] = {0, l - h / 2, l, l - h, l - h, l};
            memcpy(px, lx, sizeof px);
            memcpy(py, ly, sizeof py);
        }
        Rotate_Points_Back(px, py, 6, x, y, angle, 1.0);
        Draw_Graphic_Line(px[0], py[0], px[1], py[1]);
        if (GRAPHIC.fill_switch)
            Write_Graphic_Triangle(px + 2, py + 2);
        double dx = px[2] - px[0], dy = py[2] - py[0];
        if (Round_to_Decimals(std::fabs(dx), 2) != 0)
            dx /= l;
        if (Round_to_Decimals(std::fabs(dy), 2) != 0)
            dy /= l;
        Print_to_Stream(GRAPHIC.stream, " 7 %d\n", 0);
        double w = widths[axis];
        double cx = px[5] + dx * w * t / 2 + dy * t;
        double cy = py[5] + dx * t + dy * t;
        if (subscripts[axis] == nullptr) {
            Draw_Graphic_Text(cx, cy, 4, 4, "%s", labels[axis]);
        } else {
            Draw_Graphic_Text(cx - t / 4, cy, 4, 1, "%s", labels[axis]);
            Print_to_Stream(GRAPHIC.stream, " 7 %d\n", 3);
            Draw_Graphic_Text(cx, cy - t / 4, 4, 3, "%s", subscripts[axis]);
        }
    }
    Restore_Graphic_State();
    Free_Memory(&labels[0]);
    Free_Memory(&labels[1]);
}

void Draw_Graphic_Axis(double x, double y, double size, double angle, const char* label)
{
    Save_Graphic_State();
    Print_to_Stream(GRAPHIC.stream, " 4 %d\n", 4);
    Print_to_Stream(GRAPHIC.stream, " 38 %d %s %d\n", 0, " ", 0);
    _Arrow_Fill_Pattern();
    Print_to_Stream(GRAPHIC.stream, " 13 %lf\n", 0.25 * size);
    Print_to_Stream(GRAPHIC.stream, " 8 %d\n", 6);

    double hx = 0.2 * size / GRAPHIC.sx;
    double hy = 0.2 * size / GRAPHIC.sy;
    double l;
    if (angle == 0.0 || angle == PI)
        l = size / GRAPHIC.sx;
    else if (Round_to_Decimals(std::fabs(angle - PI / 2), 4) == 0 ||
             Round_to_Decimals(std::fabs(angle - 4.71238898038469), 4) == 0)
        l = size / GRAPHIC.sy;
    else
        l = size / GRAPHIC.max_scale;

    /* origin, shaft end, tip, two head corners, label point */
    double px[6] = {0, l - hx / 2, l, l - hx, l - hx, l + hx};
    double py[6] = {0, 0, 0, hy / 2, -hy / 2, 0};
    Rotate_Points_Back(px, py, 6, x, y, angle, 1.0);
    Draw_Graphic_Line(px[0], py[0], px[1], py[1]);
    if (GRAPHIC.fill_switch)
        Write_Graphic_Triangle(px + 2, py + 2);
    Draw_Graphic_Text_Rotated(px[5], py[5], label != nullptr ? label : "");

    double tx[2] = {-hx / 2, hx / 2};
    double ty[2] = {0, 0};
    Rotate_Points_Back(tx, ty, 2, x, y, angle + PI / 2, 1.0);
    Draw_Graphic_Line(tx[0], ty[0], tx[1], ty[1]);
    Restore_Graphic_State();
}
