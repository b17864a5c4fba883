/* Graphic writer: diagrams - member diagrams of internal forces, chart
   frames with axes and ticks, quick plots and vertical value diagrams. */
#include <cmath>
#include <cstring>

#include "itools/geomlib.h"
#include "itools/iprlplot.h"
#include "itools/iprlplot_internal.h"
#include "itools/numlib.h"
#include "itools/sortlib.h"
#include "itools/tolm.h"

static const double PI = 3.14159265358979323846;

/* ---- Member diagrams ---- */

void Init_Member_Diagram(MemberDiagram* diagram, int count)
{
    memset(diagram->name, 0, sizeof diagram->name);
    diagram->fill_pattern = 11;
    diagram->x1 = diagram->y1 = diagram->x2 = diagram->y2 = 0.0;
    diagram->reference_line = 1;
    diagram->mode = 2;
    diagram->count = count;
    diagram->positions = nullptr;
    diagram->values = nullptr;
    if (count > 0) {
        diagram->positions = (double*)Realloc_Memory(nullptr, sizeof(double) * (size_t)count, 1);
        diagram->values = (double*)Realloc_Memory(nullptr, sizeof(double) * (size_t)count, 1);
    }
    diagram->scale = 1.0;
    diagram->label_distance = 0.3;
    diagram->decimals = 2;
    diagram->opposite_side = 1;
}

void Copy_Member_Diagram(MemberDiagram* target, const MemberDiagram* source)
{
    if (target == source)
        return;
    double* positions = target->positions;
    double* values = target->values;
    *target = *source;
    if (source->count > 0) {
        size_t size = sizeof(double) * (size_t)source->count;
        positions = (double*)Realloc_Memory(positions, size, 0);
        values = (double*)Realloc_Memory(values, size, 0);
        memcpy(positions, source->positions, size);
        memcpy(values, source->values, size);
    } else {
        Free_Memory(&positions);
        Free_Memory(&values);
    }
    target->positions = positions;
    target->values = values;
}

void Free_Member_Diagram(MemberDiagram* diagram)
{
    Free_Memory(&diagram->positions);
    Free_Memory(&diagram->values);
}

static double* _Work_Array(int n)
{
    return (double*)Realloc_Memory(nullptr, sizeof(double) * (size_t)n, 0);
}

/* A circled sign where the diagram turns. */
static void _Sign_Mark(double x, double y, double value)
{
    double d = 0.25 / GRAPHIC.sy;
    Set_Graphic_Fill_Pattern(0);
    Fill_Graphic_Circle(x, y, d);
    Graphic_Int_Record(4, 1);
    Draw_Graphic_Arc(x, y, d, 0, 360);
    Draw_Graphic_Text(x, y, 4, 4, "%c", value >= 0 ? '+' : '-');
}

void Draw_Graphic_Member_Diagram(const MemberDiagram* diagram)
{
    const MemberDiagram* m = diagram;
    int n = m->count;
    double L = std::sqrt((m->x2 - m->x1) * (m->x2 - m->x1) + (m->y2 - m->y1) * (m->y2 - m->y1));
    if (L * GRAPHIC.sy < 0.1 || n <= 0)
        return;
    double theta = Calc_Line_Angle(m->x1, m->y1, m->x2, m->y2);
    double E = m->opposite_side ? -1.0 : 1.0;
    double o = m->label_distance / GRAPHIC.sy;
    /* the member frame: the axis along x from P1' to P2' */
    double ax[2] = {m->x1, m->x2}, ay[2] = {m->y1, m->y2};
    Rotate_Points(ax, ay, 2, 0.0, 0.0, theta, 1.0);

    double* px = _Work_Array(n + 2);
    double* py = _Work_Array(n + 2);
    double* foot_x = _Work_Array(n);
    double* foot_y = _Work_Array(n);
    double* label_x = _Work_Array(n);
    double* label_y = _Work_Array(n);
    for (int i = 0; i < n; i++) {
        double position = m->positions[i] < L ? m->positions[i] : L;
        foot_x[i] = ax[0] + position;
        foot_y[i] = ay[0];
        px[i] = foot_x[i];
        py[i] = ay[0] + E * m->scale * m->values[i];
        label_x[i] = foot_x[i];
        label_y[i] = py[i] + E * (m->values[i] > 0 ? o : -o);
    }
    px[n] = ax[1];
    py[n] = ay[1];
    px[n + 1] = ax[0];
    py[n + 1] = ay[0];
    Rotate_Points_Back(px, py, n + 2, 0.0, 0.0, theta, 1.0);
    Rotate_Points_Back(foot_x, foot_y, n, 0.0, 0.0, theta, 1.0);
    Rotate_Points_Back(label_x, label_y, n, 0.0, 0.0, theta, 1.0);

    Set_Graphic_Line_Style(0);
    Graphic_Int_Record(4, 1);
    if (m->fill_pattern >= 0)
        Set_Graphic_Fill_Pattern(m->fill_pattern);
    if (GRAPHIC.fill_switch)
        Write_Graphic_Polygon(n + 2, px, py);
    Draw_Graphic_Polyline(n + 2, px, py);

    double previous = 0.0;
    for (int i = 0; i < n; i++) {
        double slope;
        if (i + 1 < n)
            slope = m->values[i + 1] - m->values[i];
        else
            slope = n >= 2 ? m->values[i] - m->values[i - 1] : 0.0;
        Draw_Graphic_Line(foot_x[i], foot_y[i], px[i], py[i]);
        int turns = (previous >= 0 && slope < 0) || (previous < 0 && slope >= 0);
        if (i == 0 || i == n - 1 || turns)
            Draw_Graphic_Text(label_x[i], label_y[i], 4, 4, "%.*f", m->decimals, m->values[i]);
        if (turns)
            _Sign_Mark((foot_x[i] + px[i]) / 2, (foot_y[i] + py[i]) / 2, m->values[i]);
        previous = slope;
    }

    Set_Graphic_Line_Style(0);
    Graphic_Int_Record(4, 3);
    Draw_Graphic_Line(m->x1, m->y1, m->x2, m->y2);
    if (m->reference_line) {
        double rx[2] = {ax[0], ax[1]};
        double ry[2] = {ay[0] - 0.1 / GRAPHIC.sy, ay[1] - 0.1 / GRAPHIC.sy};
        Rotate_Points_Back(rx, ry, 2, 0.0, 0.0, theta, 1.0);
        Graphic_Int_Record(4, 1);
        Graphic_Dash_Style(2, "0.1 0.1");
        Draw_Graphic_Line(rx[0], ry[0], rx[1], ry[1]);
    }
    Free_Memory(&px);
    Free_Memory(&py);
    Free_Memory(&foot_x);
    Free_Memory(&foot_y);
    Free_Memory(&label_x);
    Free_Memory(&label_y);
}

/* ---- Chart frames ---- */

static int CHART_FLAG = 1;

/* A step so small that the range would hold more ticks than this draws no
   further ticks: the loop ends instead of running for ever. */
static const int MAX_TICKS_PER_SIDE = 1000;

ChartFrame* Init_Chart_Frame(ChartFrame* frame)
{
    frame->width = 5.0;
    frame->height = 5.0;
    frame->top = frame->right = frame->bottom = frame->left = 0.5;
    frame->x_min = 0.0;
    frame->x_max = 100.0;
    frame->y_min = 0.0;
    frame->y_max = 100.0;
    frame->x_orientation = 1;
    frame->y_orientation = 0;
    frame->x_step = -1.0;
    frame->y_step = -1.0;
    frame->grid = 0;
    memset(frame->x_title, 0, sizeof frame->x_title);
    memset(frame->y_title, 0, sizeof frame->y_title);
    return frame;
}

static int _Tick_Decimals(double step)
{
    if (Round_to_Decimals(step - 0.1, 2) < 0)
        return 2;
    if (Round_to_Decimals(step - 1, 1) < 0)
        return 1;
    return 0;
}

/* Ticks with labels (and grid lines) of one axis, the origin left out. */
static void _Chart_Ticks(const ChartFrame* f, int x_axis, double tx, double ty)
{
    double step = x_axis ? f->x_step : f->y_step;
    double low = x_axis ? f->x_min : f->y_min;
    double high = x_axis ? f->x_max : f->y_max;
    int decimals = _Tick_Decimals(step);
    Graphic_Real_Record(13, 0.2);
    for (int side = -1; side <= 1; side += 2) {
        for (int k = 1; k <= MAX_TICKS_PER_SIDE; k++) {
            double v = side * k * step;
            if (side < 0 ? !(v > low) : !(v < high))
                break;
            if (x_axis) {
                int up = f->y_orientation == 0;
                double ly = up ? -2 * ty : (side < 0 ? 1.5 * ty : -1.5 * ty);
                int vertical = (side < 0) == up ? 2 : 0;
                Draw_Graphic_Text_Rotated_Format(v, ly, vertical, 4, "%.*f", decimals, v);
            } else if (f->x_orientation == 1) {
                Draw_Graphic_Text_Rotated_Format(-1.5 * tx, v, 4, 1, "%.*f", decimals, v);
            } else {
                Draw_Graphic_Text_Rotated_Format(1.5 * tx, v, 4, 3, "%.*f", decimals, v);
            }
            Graphic_Int_Record(4, 2);
            Set_Graphic_Line_Style(0);
            if (x_axis)
                Draw_Graphic_Line(v, -ty, v, ty);
            else
                Draw_Graphic_Line(-tx, v, tx, v);
            if (f->grid) {
                Graphic_Int_Record(4, 1);
                Graphic_Dash_Style(2, "0.03 0.05");
                if (x_axis)
                    Draw_Graphic_Line(v, f->y_min, v, f->y_max);
                else
                    Draw_Graphic_Line(f->x_min, v, f->x_max, v);
            }
        }
    }
}

int Begin_Chart(FILE* stream, const ChartFrame* frame)
{
    const ChartFrame* f = frame;
    CHART_FLAG = 1;
    if (Round_to_Decimals(f->x_max - f->x_min, 3) <= 0
        || Round_to_Decimals(f->y_max - f->y_min, 3) <= 0) {
        CHART_FLAG = 0;
        return 1;
    }
    double W = (f->width - f->left - f->right) / (f->x_max - f->x_min);
    double Z = (f->height - f->top - f->bottom) / (f->y_max - f->y_min);
    double x1, x2, y1, y2;
    if (f->x_orientation == 1) {
        x1 = f->x_min - f->left / W;
        x2 = f->x_max + f->right / W;
    } else {
        x1 = f->x_max + f->left / W;
        x2 = f->x_min - f->right / W;
    }
    if (f->y_orientation == 0) {
        y1 = f->y_min - f->bottom / Z;
        y2 = f->y_max + f->top / Z;
    } else {
        y1 = f->y_max + f->bottom / Z;
        y2 = f->y_min - f->top / Z;
    }
    Begin_Graphic(stream, x1, y1, x2, y2, W, Z, 0.0, nullptr);
    double tx = 0.1 / W, ty = 0.1 / Z;

    Graphic_Real_Record(13, 0.25);
    Graphic_Real_Record(16, 2.0);
    Set_Graphic_Line_Style(0);
    Draw_Graphic_Line(f->x_min, 0, f->x_max, 0);
    if (GRAPHIC.fill_switch) {
        double hx[3] = {f->x_max + 2 * tx, f->x_max, f->x_max};
        double hy[3] = {0, -ty, ty};
        Write_Graphic_Triangle(hx, hy);
    }
    Draw_Graphic_Text_Rotated_Format(f->x_max + 3 * tx, 0, 4, f->x_orientation == 1 ? 3 : 1, "%s",
                                     f->x_title);
    if (f->x_step > 0)
        _Chart_Ticks(f, 1, tx, ty);

    Graphic_Int_Record(4, 2);
    Graphic_Real_Record(13, 0.25);
    Set_Graphic_Line_Style(0);
    Draw_Graphic_Line(0, f->y_min, 0, f->y_max);
    if (GRAPHIC.fill_switch) {
        double hx[3] = {0, -tx, tx};
        double hy[3] = {f->y_max + 2 * ty, f->y_max, f->y_max};
        Write_Graphic_Triangle(hx, hy);
    }
    Draw_Graphic_Text_Rotated_Format(0, f->y_max + 2.5 * ty, f->y_orientation == 0 ? 2 : 0, 4,
                                     "%s", f->y_title);
    if (f->y_step > 0)
        _Chart_Ticks(f, 0, tx, ty);
    return 0;
}

int End_Chart(void)
{
    if (!CHART_FLAG)
        return 0;
    return Print_to_Stream(GRAPHIC.stream, " -1\n");
}

void Draw_Graphic_Quick_Plot(FILE* stream, int count, const double* x, const double* y,
                             int x_orientation, int y_orientation, double width, double height)
{
    if (!CHART_FLAG || count < 1 || x == nullptr || y == nullptr)
        return;
    /* ranges that always hold the origin */
    double x_lo = std::fmin(x[Extreme_Index(count, x, 0)], 0.0);
    double x_hi = std::fmax(x[Extreme_Index(count, x, 1)], 0.0);
    double y_lo = std::fmin(y[Extreme_Index(count, y, 0)], 0.0);
    double y_hi = std::fmax(y[Extreme_Index(count, y, 1)], 0.0);
    if (!(x_hi > x_lo) || !(y_hi > y_lo))
        return; /* no extent to scale */
    GRAPHIC.stream = stream;
    GRAPHIC.sx = width / (x_hi - x_lo);
    GRAPHIC.sy = height / (y_hi - y_lo);
    GRAPHIC.min_scale = std::fmin(GRAPHIC.sx, GRAPHIC.sy);
    GRAPHIC.max_scale = std::fmax(GRAPHIC.sx, GRAPHIC.sy);
    GRAPHIC.unit = 0.3 / GRAPHIC.max_scale;
    GRAPHIC.text_angle = 0.0;
    GRAPHIC.rotation = 0.0;
    GRAPHIC.direction_sign = 1.0;
    GRAPHIC.stagger_toggle = 0;
    Print_to_Stream(stream, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    Print_to_Stream(stream, "%d\n", -1);
    double sx = GRAPHIC.sx, sy = GRAPHIC.sy;
    double wx1 = x_orientation == 1 ? x_lo * sx - 1 : x_hi * sx + 1;
    double wx2 = x_orientation == 1 ? x_hi * sx + 1 : x_lo * sx - 1;
    double wy1 = y_orientation == 0 ? y_lo * sy - 1 : y_hi * sy + 1;
    double wy2 = y_orientation == 0 ? y_hi * sy + 1 : y_lo * sy - 1;
    Print_to_Stream(stream, "%lf %lf %lf %lf\n", wx1, wx2, wy1, wy2);
    Draw_Graphic_Line(x_lo, 0, x_hi, 0);
    Draw_Graphic_Line(0, y_lo, 0, y_hi);
    for (int i = 0; i + 1 < count; i++)
        Draw_Graphic_Line(x[i], y[i], x[i + 1], y[i + 1]);
    Print_to_Stream(stream, " -1\n");
}

/* ---- Vertical value diagrams ---- */

enum SignCase {
    NON_NEGATIVE,
    MIXED,
    NON_POSITIVE
};

struct VerticalDiagram {
    double a, b, c, d, th;
    double x0, W, H;
    double vmin, vmax, R, sx, D;
    SignCase sign;
};

static double _U(const VerticalDiagram& g, double t)
{
    return g.x0 + (t - g.vmin) * g.sx;
}

/* Tick step and label decimals from half the value range. */
static double _Tick_Step(double R, int* decimals)
{
    double h = R / 2;
    *decimals = 0;
    if (R > 2e-7 && R < 2) {
        int k = 1;
        while (h * std::pow(10.0, k) < 1 && k < 1000)
            k++;
        double p = std::pow(10.0, k);
        *decimals = k;
        return std::trunc(h * p + 0.0001) / p;
    }
    if (R > 20) {
        int j = 1;
        while (h / std::pow(10.0, j) > 10 && j < 10000)
            j++;
        double p = std::pow(10.0, j);
        return p * std::trunc(h / p + 0.0001);
    }
    return std::trunc(h + 0.0001);
}

static void _Tick(const VerticalDiagram& g, double T, double t, int decimals)
{
    char text[64];
    snprintf(text, sizeof text, "%.*f", decimals, t);
    Draw_Graphic_Line(_U(g, t), T - 0.06, _U(g, t), T + 0.06);
    Draw_Graphic_Text_Rotated(_U(g, t), T + 0.08 + 0.4 * g.th, text);
}

static void _Ticks(const VerticalDiagram& g, double T)
{
    int decimals;
    double s = _Tick_Step(g.R, &decimals);
    GRAPHIC.text_angle = 0.0;
    Graphic_Int_Record(8, 6);
    Graphic_Real_Record(13, 0.8 * g.th);
    if (g.R <= 1e-5 || !(s > 0))
        return;
    if (g.sign == NON_NEGATIVE) {
        for (int k = 1; k * s <= g.vmax; k++)
            if (k * s > g.vmin)
                _Tick(g, T, k * s, decimals);
    } else if (g.sign == MIXED) {
        Draw_Graphic_Text_Rotated(_U(g, 0), T + 0.08 + 0.4 * g.th, "0");
        for (int k = 1; -k * s >= g.vmin; k++)
            _Tick(g, T, -k * s, decimals);
        for (int k = 1; k * s <= g.vmax; k++)
            _Tick(g, T, k * s, decimals);
    } else {
        for (int k = 1; -k * s >= g.vmin; k++)
            _Tick(g, T, -k * s, decimals);
    }
}

/* Sets the frame of the diagram; 0 when the value width or height is
   below 0.1. */
static int _Vertical_Frame(VerticalDiagram* g, double a, double b, double c, double d, double th,
                           const char* title)
{
    g->a = a;
    g->c = c;
    g->d = d;
    g->th = th;
    g->b = (title != nullptr && title[0] != 0) ? b + 1.3 * th : b;
    g->x0 = a + th - 0.04;
    g->W = (c + 0.04) - (a + th);
    g->H = d - g->b;
    return g->W >= 0.1 && g->H >= 0.1;
}

/* Draws the diagram with the sample heights v[] (the state saved by the
   caller); equidistant: the variant's base line, axis and texts. */
static void _Draw_Vertical(VerticalDiagram* g, const double* v, double* values, int count,
                           const char* axis_text, const char* title, int equidistant)
{
    double vmin = values[Extreme_Index(count, values, 0)];
    double vmax = values[Extreme_Index(count, values, 1)];
    double R = vmax - vmin;
    if (R > -1e-5 && R < 1e-5) {
        /* constant values: the diagram is closed to 0 at its ends */
        values[0] = 0.0;
        values[count - 1] = 0.0;
        if (vmax > 0) {
            vmin = 0.0;
            R = vmax;
        } else if (vmin < 0) {
            vmax = 0.0;
            R = -vmin;
        }
    }
    g->vmin = vmin;
    g->vmax = vmax;
    g->R = R;
    if (R >= 1e-5) {
        g->sx = g->W / R;
        g->D = R * g->sx;
    } else {
        g->sx = 1.0;
        g->D = R;
    }
    g->sign = vmin >= 0 ? NON_NEGATIVE : (vmax > 0 ? MIXED : NON_POSITIVE);
    double base = g->sign == MIXED ? _U(*g, 0) : (vmin >= 0 && vmax > 0 ? g->x0 : g->c);

    Set_Graphic_Fill_Pattern(11);
    Graphic_Real_Record(6, 0.015);
    double px[102], py[102];
    int n = count + 2;
    px[0] = base;
    py[0] = v[0];
    for (int i = 0; i < count; i++) {
        px[i + 1] = _U(*g, values[i]);
        py[i + 1] = v[i];
    }
    px[n - 1] = base;
    py[n - 1] = v[count - 1];
    if (R > 1e-5) {
        if (GRAPHIC.fill_switch)
            Write_Graphic_Polygon(n, px, py);
        Draw_Graphic_Polyline(n, px, py);
    }
    double left = px[Extreme_Index(n, px, 0)], right = px[Extreme_Index(n, px, 1)];
    double lowest = py[Extreme_Index(n, py, 0)], highest = py[Extreme_Index(n, py, 1)];

    Graphic_Real_Record(6, 0.04);
    double base_x = g->sign == NON_NEGATIVE ? g->x0 : (g->sign == MIXED ? _U(*g, 0) : g->c);
    if (!equidistant && g->sign == NON_POSITIVE)
        base_x = right;
    double T = equidistant ? g->d : highest;
    if (equidistant)
        Draw_Graphic_Line(base_x, g->b, base_x, g->d);
    else
        Draw_Graphic_Line(base_x, lowest, base_x, highest);
    double axis_start = equidistant ? g->x0 : left;
    Draw_Graphic_Line(axis_start, T, axis_start + g->D, T);
    Graphic_Real_Record(6, 0.01);
    _Ticks(*g, T);

    Graphic_Int_Record(7, 7);
    Set_Graphic_Fill_Pattern(0);
    Print_to_Stream(GRAPHIC.stream, " 23 %d %d\n", 1, 0);
    double text_x = g->sign == NON_NEGATIVE ? g->x0 - 0.04 - 0.8 * g->th
        : g->sign == MIXED                 ? _U(*g, 0) - 0.04 - 0.8 * g->th
                                           : g->c + 0.04 + 0.8 * g->th;
    const char* axis = axis_text != nullptr ? axis_text : "";
    int has_title = title != nullptr && title[0] != 0;
    if (equidistant) {
        Draw_Graphic_Text_Vertical(text_x, (g->b + g->d) / 2, axis);
        if (has_title)
            Draw_Graphic_Text_Centered((g->x0 + g->c) / 2, g->b - 0.95 * g->th, title);
    } else {
        Graphic_Real_Record(13, g->th);
        Set_Graphic_Text_Angle(PI / 2);
        Draw_Graphic_Text_Rotated(text_x, (lowest + highest) / 2, axis);
        GRAPHIC.text_angle = 0.0;
        if (has_title)
            Draw_Graphic_Text_Rotated((left + right) / 2, lowest - 0.95 * g->th, title);
    }
}

int Draw_Graphic_Vertical_Diagram(double a, double b, double c, double d, const double* positions,
                                  double* values, int count, const char* axis_text,
                                  const char* title, double text_height)
{
    if (count < 1)
        return 0;
    double pmin = positions[Extreme_Index(count, positions, 0)];
    double pmax = positions[Extreme_Index(count, positions, 1)];
    VerticalDiagram g;
    int room = _Vertical_Frame(&g, a, b, c, d, text_height, title);
    if (pmax - pmin < 0.1 || !room || count < 2 || count > 100)
        return 0;
    Save_Graphic_State();
    /* positions count from 0 at the bottom edge: pmin is not subtracted */
    double v[100];
    for (int i = 0; i < count; i++)
        v[i] = g.b + positions[i] * g.H / (pmax - pmin);
    _Draw_Vertical(&g, v, values, count, axis_text, title, 0);
    Restore_Graphic_State();
    return 1;
}

int Draw_Graphic_Vertical_Diagram_Equidistant(double a, double b, double c, double d,
                                              double start, double end, double* values, int count,
                                              const char* axis_text, const char* title,
                                              double text_height)
{
    VerticalDiagram g;
    int room = _Vertical_Frame(&g, a, b, c, d, text_height, title);
    if (end - start < 0.1 || !room || count < 2 || count > 100)
        return 0;
    Save_Graphic_State();
    double v[100];
    for (int i = 0; i < count; i++)
        v[i] = g.b + i * ((g.H / (end - start)) * ((end - start) / (count - 1)));
    _Draw_Vertical(&g, v, values, count, axis_text, title, 1);
    Restore_Graphic_State();
    return 1;
}
