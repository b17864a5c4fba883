/* Section element model: creation, the engine's plate outlines, and the
   drawings to scale on screen and in the print list. */
#include "sketches/section_model.h"

#include <cmath>
#include <cstdlib>

#include "itools/tolm.h"
#include "platform/vodudiredu.h"
#include "profiles/profile_db.h"
#include "profiles/profile_elements.h"
#include "qeltextr/dwqb.h"
#include "sketches/rulers.h"

namespace {

/* Screen colours as host colour values (0x20, blue, green, red). */
const int DEFAULT_FILL = 0x20BA9D81;           /* (129, 157, 186) */
const int DEFAULT_OUTLINE = 0x20000000;        /* black */
const int DEFAULT_RULER_1 = 0x20CBE4ED;        /* (237, 228, 203) */
const int DEFAULT_RULER_2 = 0x203989A8;        /* (168, 137, 57) */
const int DEFAULT_COLOUR = 0x40000000;

int FILL = DEFAULT_FILL;
int OUTLINE = DEFAULT_OUTLINE;
int RULERS_ON = 1;
int RULER_1 = DEFAULT_RULER_1;
int RULER_2 = DEFAULT_RULER_2;

/* Print style. */
int PLOT_FILL[3] = {79, 133, 162};
int PLOT_OUTLINE[3] = {0, 0, 0};
int PLOT_PEN = 2;
int PLOT_PATTERN = 0;

const double DEGREE = 0.017453292519943295;

}

SectionElementModel* New_Section_Element_Model(int n, int m)
{
    if (n < 0 || m < 0)
        return nullptr;
    SectionElementModel* model = (SectionElementModel*)std::calloc(1, sizeof *model);
    if (model == nullptr)
        return nullptr;
    model->nodes = (SectionModelNode**)std::calloc((size_t)(n > 0 ? n : 1), sizeof(SectionModelNode*));
    model->elements = (SectionModelElement**)std::calloc((size_t)(m > 0 ? m : 1), sizeof(SectionModelElement*));
    SectionModelNode* nodes = n > 0 ? (SectionModelNode*)std::calloc((size_t)n, sizeof *nodes) : nullptr;
    SectionModelElement* elements = m > 0 ? (SectionModelElement*)std::calloc((size_t)m, sizeof *elements) : nullptr;
    if (model->nodes == nullptr || model->elements == nullptr || (n > 0 && nodes == nullptr) ||
        (m > 0 && elements == nullptr)) {
        std::free(nodes);
        std::free(elements);
        std::free(model->nodes);
        std::free(model->elements);
        std::free(model);
        return nullptr;
    }
    model->node_count = n;
    model->element_count = m;
    for (int i = 0; i < n; i++)
        model->nodes[i] = &nodes[i];
    for (int k = 0; k < m; k++)
        model->elements[k] = &elements[k];
    return model;
}

int Free_Section_Element_Model(SectionElementModel* model)
{
    if (model == nullptr)
        return 0;
    if (model->nodes != nullptr) {
        if (model->node_count > 0)
            std::free(model->nodes[0]);
        std::free(model->nodes);
    }
    if (model->elements != nullptr) {
        for (int i = 0; i < model->element_count; i++) {
            std::free(model->elements[i]->outline_y);
            std::free(model->elements[i]->outline_z);
        }
        if (model->element_count > 0)
            std::free(model->elements[0]);
        std::free(model->elements);
    }
    std::free(model);
    return 0;
}

int Set_Section_Model_Node(SectionElementModel* model, int i, double y, double z)
{
    if (model == nullptr || i < 0 || i >= model->node_count)
        return 0;
    model->nodes[i]->y = y;
    model->nodes[i]->z = z;
    return 1;
}

int Set_Section_Model_Element(SectionElementModel* model, int i, int start, int end, double rise, double t1,
                              double t2, double a1, double a2, double c6, double c7, double c8, double c9)
{
    if (model == nullptr || i < 0 || i >= model->element_count || start < 0 || start >= model->node_count ||
        end < 0 || end >= model->node_count)
        return 0;
    SectionModelElement* e = model->elements[i];
    e->start = start;
    e->end = end;
    e->rise = rise;
    e->t1 = t1;
    e->t2 = t2;
    e->a1 = a1;
    e->a2 = a2;
    e->c6 = c6;
    e->c7 = c7;
    e->c8 = c8;
    e->c9 = c9;
    model->nodes[start]->use_count++;
    model->nodes[end]->use_count++;
    return 1;
}

int Load_Section_Model(const SectionElementModel* model)
{
    Dwqb_Clear_Model();
    if (model == nullptr)
        return Dwqb_Compute();
    for (int i = 0; i < model->node_count; i++)
        if (model->nodes[i]->use_count > 0)
            Dwqb_Add_Node(i, model->nodes[i]->y, model->nodes[i]->z);
    /* the engine's line block: thicknesses, rise, end angles in radians,
       then the fillet radii start +, start -, end +, end - */
    for (int i = 0; i < model->element_count; i++) {
        const SectionModelElement* e = model->elements[i];
        const double par[9] = {e->t1, e->t2, e->rise, e->a1 * DEGREE, e->a2 * DEGREE, e->c6, e->c8, e->c7, e->c9};
        Dwqb_Add_Line(i, 0, e->start, e->end, par);
    }
    return Dwqb_Compute();
}

/* A used outline segment: built, not a point segment. */
static bool _Used(const DwqbOutlineSegment& seg)
{
    return (seg.flags & OUTLINE_SET) && !(seg.flags & OUTLINE_EMPTY);
}

/* Points of one segment: one at its start, or the pieces of an arc (twice
   as many along the faces, segments 2 and 7). */
static int _Segment_Point_Count(const DwqbOutlineSegment& seg, int index)
{
    int k = seg.npieces;
    if (!(seg.flags & OUTLINE_ARC) || k <= 1)
        return 1;
    return index == 2 || index == 7 ? 2 * k : k;
}

static void _Take_Outline(SectionModelElement* e, int id)
{
    std::free(e->outline_y);
    std::free(e->outline_z);
    e->outline_y = e->outline_z = nullptr;
    e->outline_count = 0;
    const DwqbOutlineSegment* seg = Dwqb_Get_Line_Outline(id);
    if (seg == nullptr)
        return;
    long total = 0;
    for (int i = 0; i < 10; i++)
        if (_Used(seg[i]))
            total += _Segment_Point_Count(seg[i], i);
    if (total == 0)
        return;
    e->outline_y = (double*)std::malloc((size_t)total * sizeof(double));
    e->outline_z = (double*)std::malloc((size_t)total * sizeof(double));
    if (!e->outline_y || !e->outline_z) {
        std::free(e->outline_y);
        std::free(e->outline_z);
        e->outline_y = e->outline_z = nullptr;
        return;
    }
    int n = 0;
    for (int i = 0; i < 10; i++) {
        if (!_Used(seg[i]))
            continue;
        int p = _Segment_Point_Count(seg[i], i);
        for (int j = 0; j < p; j++) {
            Dwqb_Outline_Point(-1.0 + j * 2.0 / p, &seg[i], &e->outline_y[n], &e->outline_z[n]);
            n++;
        }
    }
    e->outline_count = n;
}

void Compute_Section_Model(SectionElementModel* model)
{
    if (model == nullptr)
        return;
    Load_Section_Model(model);
    model->y_min = model->y_max = model->z_min = model->z_max = 0.0;
    bool any = false;
    for (int i = 0; i < model->element_count; i++) {
        SectionModelElement* e = model->elements[i];
        _Take_Outline(e, i);
        for (int j = 0; j < e->outline_count; j++) {
            double y = e->outline_y[j], z = e->outline_z[j];
            if (!any) {
                model->y_min = model->y_max = y;
                model->z_min = model->z_max = z;
                any = true;
            }
            model->y_min = std::fmin(model->y_min, y);
            model->y_max = std::fmax(model->y_max, y);
            model->z_min = std::fmin(model->z_min, z);
            model->z_max = std::fmax(model->z_max, z);
        }
    }
}

/* ---- Drawing ---- */

void Set_Section_Draw_Colours(int fill, int outline, int rulers_on, int ruler_colour1, int ruler_colour2)
{
    FILL = fill == DEFAULT_COLOUR ? Nearest_RGB_Color(129, 157, 186) : fill;
    OUTLINE = outline == DEFAULT_COLOUR ? Nearest_RGB_Color(0, 0, 0) : outline;
    RULERS_ON = rulers_on;
    RULER_1 = ruler_colour1 == DEFAULT_COLOUR ? Nearest_RGB_Color(237, 228, 203) : ruler_colour1;
    RULER_2 = ruler_colour2 == DEFAULT_COLOUR ? Nearest_RGB_Color(168, 137, 57) : ruler_colour2;
}

void Set_Section_Plot_Style(int fill_r, int fill_g, int fill_b, int outline_r, int outline_g, int outline_b,
                            int pen, int fill_pattern)
{
    PLOT_FILL[0] = fill_r;
    PLOT_FILL[1] = fill_g;
    PLOT_FILL[2] = fill_b;
    PLOT_OUTLINE[0] = outline_r;
    PLOT_OUTLINE[1] = outline_g;
    PLOT_OUTLINE[2] = outline_b;
    PLOT_PEN = pen;
    PLOT_PATTERN = fill_pattern;
}

/* An edge that touches a node shared with another element is a seam
   between joined plates and is not drawn. */
static bool _Seam_Point(const SectionElementModel* model, const SectionModelElement* e, double y, double z)
{
    const SectionModelNode* ends[2] = {model->nodes[e->start], model->nodes[e->end]};
    for (const SectionModelNode* n : ends)
        if (n->use_count > 1 && n->y == y && n->z == z)
            return true;
    return false;
}

static bool _Edge_Drawn(const SectionElementModel* model, const SectionModelElement* e, int j)
{
    int k = (j + 1) % e->outline_count;
    return !_Seam_Point(model, e, e->outline_y[j], e->outline_z[j]) &&
           !_Seam_Point(model, e, e->outline_y[k], e->outline_z[k]);
}

/* Filled in the fill colour, then outlined edge by edge. */
static void _Screen_Polygon(int n, int* x, int* y, const bool* drawn)
{
    pxFgc(FILL);
    pxFill(n, x, y);
    pxFgc(OUTLINE);
    for (int j = 0; j < n; j++) {
        int k = (j + 1) % n;
        if (!drawn || drawn[j])
            pxLine(x[j], y[j], x[k], y[k]);
    }
}

void Draw_Section_Model(SectionElementModel* model, int x1, int y1, int x2, int y2)
{
    if (model == nullptr)
        return;
    Compute_Section_Model(model);
    double dy = model->y_max - model->y_min, dz = model->z_max - model->z_min;
    if (dy <= 0 || dz <= 0)
        return;
    double s = std::fmin((x2 - x1) / dy, (y2 - y1) / dz);
    Set_Ruler_Transform((float)model->y_max, (float)model->z_min, (float)s, x1, y1);
    if (RULERS_ON)
        Draw_Section_Rulers(RULER_1, RULER_2, x1, y1, (int)(x1 + s * dy), (int)(y1 + s * dz));
    int previous;
    pxQFgc(&previous);
    for (int i = 0; i < model->element_count; i++) {
        const SectionModelElement* e = model->elements[i];
        int n = e->outline_count;
        if (n <= 1)
            continue;
        int* px = (int*)std::malloc((size_t)n * sizeof(int));
        int* py = (int*)std::malloc((size_t)n * sizeof(int));
        bool* drawn = (bool*)std::malloc((size_t)n * sizeof(bool));
        if (px && py && drawn) {
            for (int j = 0; j < n; j++) {
                px[j] = (int)(x1 + s * (model->y_max - e->outline_y[j]));
                py[j] = (int)(y1 + s * (e->outline_z[j] - model->z_min));
                drawn[j] = _Edge_Drawn(model, e, j);
            }
            _Screen_Polygon(n, px, py, drawn);
        }
        std::free(px);
        std::free(py);
        std::free(drawn);
    }
    pxFgc(previous);
}

void Draw_Section_Model_If_Any(SectionElementModel* model, int x1, int y1, int x2, int y2)
{
    if (model != nullptr)
        Draw_Section_Model(model, x1, y1, x2, y2);
}

/* The fill of a polygon: colour, pattern 33, the count and the points. */
static void _Plot_Fill_Records(FILE* stream, const int rgb[3], int n)
{
    Print_to_Stream(stream, " 61\n");
    Print_to_Stream(stream, " 50 %d %d %d\n", rgb[0], rgb[1], rgb[2]);
    Print_to_Stream(stream, " 59\n");
    Print_to_Stream(stream, " 20 33\n");
    Print_to_Stream(stream, " 60\n");
    Print_to_Stream(stream, " 18 %d\n", n);
}

static void _Plot_Outline_Colour(FILE* stream, const int rgb[3])
{
    Print_to_Stream(stream, " 61\n");
    Print_to_Stream(stream, " 50 %d %d %d\n", rgb[0], rgb[1], rgb[2]);
    Print_to_Stream(stream, " 60\n");
}

static void _Plot_Edge(FILE* stream, double xa, double ya, double xb, double yb)
{
    Print_to_Stream(stream, "1 %f %f", xa, ya);
    Print_to_Stream(stream, " %f %f\n", xb, yb);
}

void Plot_Section_Model(FILE* stream, SectionElementModel* model, double x1, double y1, double x2, double y2)
{
    if (stream == nullptr || model == nullptr)
        return;
    Compute_Section_Model(model);
    double dy = model->y_max - model->y_min, dz = model->z_max - model->z_min;
    if (dy <= 0 || dz <= 0)
        return;
    Print_to_Stream(stream, "  4 %d\n", PLOT_PEN);
    Print_to_Stream(stream, " 20 %d\n", PLOT_PATTERN);
    double s = std::fmin((x2 - x1) / dy, (y2 - y1) / dz);
    for (int i = 0; i < model->element_count; i++) {
        const SectionModelElement* e = model->elements[i];
        int n = e->outline_count;
        if (n < 2)
            continue;
        auto X = [&](int j) { return x1 + s * (model->y_max - e->outline_y[j]); };
        auto Y = [&](int j) { return y1 + s * (model->z_max - e->outline_z[j]); };
        _Plot_Fill_Records(stream, PLOT_FILL, n);
        for (int j = 0; j < n; j++)
            Print_to_Stream(stream, " %f %f\n", X(j), Y(j));
        _Plot_Outline_Colour(stream, PLOT_OUTLINE);
        for (int j = 0; j < n; j++)
            if (_Edge_Drawn(model, e, j))
                _Plot_Edge(stream, X(j), Y(j), X((j + 1) % n), Y((j + 1) % n));
    }
}

/* ---- Database profiles ---- */

void Draw_Db_Profile_Section(const char* name, int x1, int y1, int x2, int y2)
{
    const ProfileDbRecord* record = name ? Find_Db_Profile(name) : nullptr;
    if (record == nullptr)
        return;
    SectionElementModel* model = Build_Db_Profile_Model(record);
    if (model != nullptr) {
        Draw_Section_Model(model, x1, y1, x2, y2);
        Free_Section_Element_Model(model);
    } else if (record->type_letter == 'O') {
        Draw_Db_Profile_Outline(record, x1, y1, x2, y2);
    }
}

void Plot_Db_Profile_Section(FILE* stream, const char* name, double x1, double y1, double x2, double y2)
{
    const ProfileDbRecord* record = name ? Find_Db_Profile(name) : nullptr;
    if (record == nullptr)
        return;
    SectionElementModel* model = Build_Db_Profile_Model(record);
    if (model != nullptr) {
        Plot_Section_Model(stream, model, x1, y1, x2, y2);
        Free_Section_Element_Model(model);
    } else if (record->type_letter == 'O') {
        Plot_Db_Profile_Outline(stream, record, x1, y1, x2, y2);
    }
}

/* Flat and round bars: the corners in section terms, relative to the box
   corner (x1, y1) at the scale s; the screen mirrors the round bar's sine. */
struct _BarOutline {
    int n;
    double x[60], y[60];
    double s;
    double width, height;              /* section extent across and down */
    double a, b;                       /* ruler values at the box corner */
};

static bool _Bar_Outline(const ProfileDbRecord* record, double x1, double y1, double x2, double y2, int screen,
                         _BarOutline* out)
{
    if (record == nullptr)
        return false;
    double d1 = record->values[0], d2 = record->values[1];
    if (record->type_letter == 'F') {
        if (d1 <= 0 || d2 <= 0)
            return false;
        double s = std::fmin((x2 - x1) / d2, (y2 - y1) / d1);
        const double px[4] = {x1 + d2 * s, x1 + d2 * s, x1, x1};
        const double py_print[4] = {y1 + d1 * s, y1, y1, y1 + d1 * s};
        const double py_screen[4] = {y1, y1 + d1 * s, y1 + d1 * s, y1};
        out->n = 4;
        for (int i = 0; i < 4; i++) {
            out->x[i] = px[i];
            out->y[i] = screen ? py_screen[i] : py_print[i];
        }
        out->s = s;
        out->width = d2;
        out->height = d1;
        out->a = d2;
        out->b = 0;
        return true;
    }
    if (record->type_letter == 'O') {
        if (d1 <= 0)
            return false;
        double r = d1 / 2, s = std::fmin(x2 - x1, y2 - y1) / d1;
        out->n = 60;
        for (int i = 0; i < 60; i++) {
            double phi = i * 0.10471975511965977;
            out->x[i] = x1 + (r - r * std::cos(phi)) * s;
            out->y[i] = y1 + (screen ? r + r * std::sin(phi) : r - r * std::sin(phi)) * s;
        }
        out->s = s;
        out->width = out->height = 2 * r;
        out->a = r;
        out->b = -r;
        return true;
    }
    return false;
}

void Draw_Db_Profile_Outline(const ProfileDbRecord* record, int x1, int y1, int x2, int y2)
{
    _BarOutline bar;
    if (!_Bar_Outline(record, x1, y1, x2, y2, 1, &bar))
        return;
    Set_Ruler_Transform((float)bar.a, (float)bar.b, (float)bar.s, x1, y1);
    if (RULERS_ON)
        Draw_Section_Rulers(RULER_1, RULER_2, x1, y1, (int)(x1 + bar.width * bar.s),
                            (int)(y1 + bar.height * bar.s));
    int px[60], py[60];
    for (int i = 0; i < bar.n; i++) {
        px[i] = (int)bar.x[i];
        py[i] = (int)bar.y[i];
    }
    int previous;
    pxQFgc(&previous);
    _Screen_Polygon(bar.n, px, py, nullptr);
    pxFgc(previous);
}

void Plot_Db_Profile_Outline(FILE* stream, const ProfileDbRecord* record, double x1, double y1, double x2,
                             double y2)
{
    _BarOutline bar;
    if (stream == nullptr || !_Bar_Outline(record, x1, y1, x2, y2, 0, &bar))
        return;
    static const int FILL_RGB[3] = {79, 133, 162}, BLACK_RGB[3] = {0, 0, 0};
    Print_to_Stream(stream, " 4 2\n");
    _Plot_Fill_Records(stream, FILL_RGB, bar.n);
    for (int i = 0; i < bar.n; i++)
        Print_to_Stream(stream, " %f %f\n", bar.x[i], bar.y[i]);
    _Plot_Outline_Colour(stream, BLACK_RGB);
    for (int i = 0; i < bar.n; i++)
        _Plot_Edge(stream, bar.x[i], bar.y[i], bar.x[(i + 1) % bar.n], bar.y[(i + 1) % bar.n]);
}
