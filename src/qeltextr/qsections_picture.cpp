/* Pictures and outlines of imported sections, read from their exchange
   texts: the screen picture, the element model for the engine, the plain
   print-list picture with its tables, the 3-D outline records and the edge
   and corner queries of a current thin-walled or thick-walled section. */
#include "qeltextr/qsections.h"

#include "kwvlib/kwvscan.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "itools/tolm.h"
#include "platform/vodudiredu.h"
#include "qeltextr/qsections_internal.h"
#include "sketches/polygon_store.h"
#include "sketches/section_faces.h"
#include "sketches/section_model.h"

/* ---- tables of the exchange text ---- */

struct TextNode {
    int id;
    double y, z;
};

struct TextLine {
    int id;
    int start, end;             /* indices into the node table */
    double t;
};

/* The next line of the block into buffer; 0 at the end of the text. */
static int _Block_Line(char* buffer, int size)
{
    return Copy_Section_Line(Next_Section_Line(), buffer, size);
}

/* Index of the node id in the table (the last match), -1 when missing. */
static int _Node_Index(const std::vector<TextNode>& nodes, int id)
{
    int found = -1;
    for (size_t i = 0; i < nodes.size(); i++)
        if (nodes[i].id == id)
            found = (int)i;
    return found;
}

/* The "NODES" and "LINES" tables, the nodes shifted by (dy, dz); 0 when a
   block is missing or short or a line names a node the table lacks. */
static int _Read_Tables(const ImportedSection* s, double dy, double dz, std::vector<TextNode>& nodes,
                        std::vector<TextLine>& lines)
{
    nodes.clear();
    lines.clear();
    char buffer[256];
    int n;
    if (!Find_Section_Block(s, "NODES", &n))
        return 0;
    for (int i = 0; i < n; i++) {
        TextNode node;
        if (!_Block_Line(buffer, sizeof buffer) || Scan_Values(buffer, "%d%lf%lf", &node.id, &node.y, &node.z) != 3)
            return 0;
        node.y -= dy;
        node.z -= dz;
        nodes.push_back(node);
    }
    int m;
    if (!Find_Section_Block(s, "LINES", &m))
        return 0;
    for (int i = 0; i < m; i++) {
        TextLine line;
        int a, b;
        if (!_Block_Line(buffer, sizeof buffer) || Scan_Values(buffer, "%d%d%d%lf", &line.id, &a, &b, &line.t) != 4)
            return 0;
        line.start = _Node_Index(nodes, a);
        line.end = _Node_Index(nodes, b);
        if (line.start < 0 || line.end < 0)
            return 0;
        lines.push_back(line);
    }
    return 1;
}

static void _Centroid(const ImportedSection* s, double* e_y, double* e_z)
{
    *e_y = *e_z = 0.0;
    Get_Section_Value(s, ".EY_", e_y);
    Get_Section_Value(s, ".EZ_", e_z);
}

/* ---- screen picture ---- */

static int _Pixel(double v, double scale, int origin)
{
    return (int)std::lround(v * scale + origin);
}

void Draw_Section_Picture(const ImportedSection* s, int x1, int y1, int x2, int y2, int margin, int kind_filter)
{
    const int background = Nearest_Color_Index(255, 251, 240);
    pxFgc(background);
    pxRect(x1, y1, x2, y2);
    int n;
    if (s == nullptr || s->bytes == nullptr || !(kind_filter == 3 || kind_filter == s->kind) ||
        !Find_Section_Block(s, "PICTURE", &n))
        return;
    const int w = x2 - x1 - 2 * margin, h = y2 - y1 - 2 * margin;
    const double scale = w < h ? w : h;
    const int ox = x1 + margin + w / 2, oy = y1 + margin + h / 2;
    int vx0, vy0, vx1, vy1;
    pxQVwp(&vx0, &vy0, &vx1, &vy1);
    pxView(x1, y1, x2, y2);
    char buffer[256];
    if (s->kind == 1) {
        for (int i = 0; i < n && _Block_Line(buffer, sizeof buffer); i++) {
            double a_y, a_z, b_y, b_z, t;
            if (Scan_Values(buffer, "%lf%lf%lf%lf%lf", &a_y, &a_z, &b_y, &b_z, &t) != 5)
                continue;
            double d = std::hypot(b_y - a_y, b_z - a_z);
            if (!(d > 0.0))
                continue;
            double ny = (a_z - b_z) / d * t / 2, nz = (b_y - a_y) / d * t / 2;
            const double cy[4] = {a_y - ny, b_y - ny, b_y + ny, a_y + ny};
            const double cz[4] = {a_z - nz, b_z - nz, b_z + nz, a_z + nz};
            int px[4], py[4];
            for (int k = 0; k < 4; k++) {
                px[k] = _Pixel(cy[k], scale, ox);
                py[k] = _Pixel(cz[k], scale, oy);
            }
            pxFgc(Nearest_Color_Index(128, 192, 192));
            pxFill(4, px, py);
            pxFgc(Nearest_Color_Index(64, 96, 128));
            for (int k = 0; k < 4; k++)
                pxLine(px[k], py[k], px[(k + 1) % 4], py[(k + 1) % 4]);
        }
    } else {
        for (int i = 0; i <= n && _Block_Line(buffer, sizeof buffer); i++) {
            int count;
            if (Scan_Values(buffer, "%d", &count) != 1 || count < 0 || count > 100000)
                break;
            std::vector<int> px, py;
            for (int k = 0; k < count && _Block_Line(buffer, sizeof buffer); k++) {
                double y, z;
                if (Scan_Values(buffer, "%lf%lf", &y, &z) != 2)
                    break;
                px.push_back(_Pixel(y, scale, ox));
                py.push_back(_Pixel(z, scale, oy));
            }
            if (px.size() < 2)
                continue;
            /* the first polygon is the section, the further ones its holes */
            pxFgc(i == 0 ? Nearest_Color_Index(200, 200, 170) : background);
            pxFill((int)px.size(), px.data(), py.data());
            pxFgc(BLACK_CI);
            for (size_t k = 0; k < px.size(); k++)
                pxLine(px[k], py[k], px[(k + 1) % px.size()], py[(k + 1) % px.size()]);
        }
    }
    pxView(vx0, vy0, vx1, vy1);
}

/* ---- element model ---- */

/* One record of the "NEWLINES" block: fields 1-3 and 6-16 (4, 5 and 14
   are constants of the format). */
struct NewLine {
    int id, start, end;
    int type;
    double p[9];
};

/* The records up to the one whose first field is negative (or the end of
   the text); 0 without the block. */
static int _Read_New_Lines(const ImportedSection* s, std::vector<NewLine>& out)
{
    out.clear();
    if (!Find_Section_Block(s, "NEWLINES", nullptr))
        return 0;
    char buffer[512];
    while (_Block_Line(buffer, sizeof buffer)) {
        NewLine r;
        int f4, f5, f14;
        double* p = r.p;
        int got = Scan_Values(buffer, "%d%d%d%d%d%lf%lf%lf%d%lf%lf%lf%lf%d%lf%lf", &r.id, &r.start, &r.end, &f4,
                              &f5, &p[0], &p[1], &p[2], &r.type, &p[5], &p[6], &p[7], &p[8], &f14, &p[3], &p[4]);
        if (got < 1 || r.id < 0 || got != 16)
            break;
        out.push_back(r);
    }
    return 1;
}

SectionElementModel* Build_Section_Element_Model(const ImportedSection* s)
{
    std::vector<NewLine> records;
    if (!_Read_New_Lines(s, records))
        return nullptr;
    int elements = 0;
    for (const NewLine& r : records)
        if (r.type == 0)
            elements++;
    double e_y, e_z;
    _Centroid(s, &e_y, &e_z);
    int n;
    if (!Find_Section_Block(s, "NODES", &n))
        return nullptr;
    SectionElementModel* model = New_Section_Element_Model(n, elements);
    if (model == nullptr)
        return nullptr;
    std::vector<TextNode> nodes;
    char buffer[256];
    for (int j = 0; j < n; j++) {
        TextNode node;
        if (!_Block_Line(buffer, sizeof buffer) || Scan_Values(buffer, "%d%lf%lf", &node.id, &node.y, &node.z) != 3) {
            Free_Section_Element_Model(model);
            return nullptr;
        }
        nodes.push_back(node);
        Set_Section_Model_Node(model, j, node.y - e_y, node.z - e_z);
    }
    int i = 0;
    for (const NewLine& r : records) {
        if (r.type != 0)
            continue;
        /* a node id that the table lacks would give wrong geometry silently */
        int a = _Node_Index(nodes, r.start), b = _Node_Index(nodes, r.end);
        if (a < 0 || b < 0) {
            Free_Section_Element_Model(model);
            return nullptr;
        }
        const double* p = r.p;
        Set_Section_Model_Element(model, i++, a, b, p[2], p[0], p[1], p[3], p[4], p[5], p[7], p[6], p[8]);
    }
    return model;
}

/* ---- plain print-list picture and tables ---- */

void Plot_Section_Axis(PrintStream* stream, double y0, double z0, double y1, double z1, const char* label,
                       double y_min, double y_max, double z_min, double z_max, double l, double m)
{
    double d = std::hypot(y1 - y0, z1 - z0);
    if (stream == nullptr || !(d > 0.0))
        return;
    double u = (y1 - y0) / d, v = (z1 - z0) / d;
    double A = std::fmin(std::fmin(std::fabs(y0 - y_min), std::fabs(y_max - y0)),
                         std::fmin(std::fabs(z0 - z_min), std::fabs(z_max - z0))) / 2.0;
    double ey = y0 + u * A, ez = z0 + v * A;
    Print_to_Stream(stream, " 6 0.04\n");
    Print_to_Stream(stream, " 1 %f %f %f %f\n", l * y0, l * z0, l * ey, l * ez);
    Print_to_Stream(stream, " 6 0.01\n");
    Print_to_Stream(stream, " 20 10\n");
    Print_to_Stream(stream, "18 3 %f %f %f %f %f %f\n", l * ey + 0.3 * m * u, l * ez + 0.3 * m * v,
                    l * ey - 0.1 * m * v, l * ez + 0.1 * m * u, l * ey + 0.1 * m * v, l * ez - 0.1 * m * u);
    Print_to_Stream(stream, " 7 5\n");
    Print_to_Stream(stream, " 23 0 0\n");
    double k = 0.6 * m / l + A;
    Print_to_Stream(stream, " 9 %f %f %f %f 210 «%s»\n", l * (y0 + k * u), l * (z0 + k * v), l * (y0 + k * u),
                    l * (z0 + k * v), label);
}

static void _Label(PrintStream* stream, double y, double z, const char* format, int id)
{
    char text[64];
    std::snprintf(text, sizeof text, format, id);
    Print_to_Stream(stream, " 9 %f %f %f %f 210 «%s»\n", y, z, y, z, text);
}

void Print_Thin_Walled_Section_Plain(PrintStream* stream, const ImportedSection* s, int flags)
{
    std::vector<TextNode> nodes;
    std::vector<TextLine> lines;
    if (stream == nullptr || s == nullptr || !_Read_Tables(s, 0.0, 0.0, nodes, lines) || nodes.empty())
        return;
    double y_min = nodes[0].y, y_max = y_min, z_min = nodes[0].z, z_max = z_min, t_max = 0.0;
    for (const TextNode& n : nodes) {
        y_min = std::fmin(y_min, n.y);
        y_max = std::fmax(y_max, n.y);
        z_min = std::fmin(z_min, n.z);
        z_max = std::fmax(z_max, n.z);
    }
    for (const TextLine& l : lines)
        t_max = std::fmax(t_max, l.t);
    /* a margin d with (W + d)(H + d) = 1.5 W H */
    const double W = y_max + t_max - y_min, H = z_max + t_max - z_min;
    const double d = std::sqrt((W + H) * (W + H) / 4 + W * H / 2) - (W + H) / 2;
    const double Wp = W + d, Hp = H + d;
    if (!(Wp > 0.0) || !(Hp > 0.0))
        return;
    double pw, ph;
    if (Wp / Hp <= 7.0 / 9.0) {
        ph = 9.0;
        pw = 9.0 * Wp / Hp;
    } else {
        pw = 7.0;
        ph = 7.0 * Hp / Wp;
    }
    const double u = 10.0 * Wp / pw;
    const double c_y = (y_min + y_max) / 2, c_z = (z_min + z_max) / 2;

    Print_to_Stream(stream, "#SETFLAGS\n");
    Print_to_Stream(stream, " %d\n\n", 4295);
    Print_to_Stream(stream, "#SETYPOS\n%d 1\n", 768);
    Print_to_Stream(stream, "#SHOWGRAFIC\n");
    if (flags & IMPORT_PRINT_NO_TITLE) {
        Print_to_Stream(stream, "0 0 0\n");
    } else {
        Print_to_Stream(stream, "1 0 1\n");
        Print_to_Stream(stream, " Sonderquerschnitt: %s\n", s->name);
        Print_to_Stream(stream, " importiert aus dem Programm ╬H╬_Y7-SEKA╬r,  Typ: dünnwandig\n");
    }
    Print_to_Stream(stream, "0 0 0\n");
    Print_to_Stream(stream, "%d\n", (int)std::lround(ph * pw * Get_Import_Graphic_Factor()));
    Print_to_Stream(stream, "%f %f %f %f\n", 10 * (c_y + Wp / 2), 10 * (c_y - Wp / 2), 10 * (c_z + Hp / 2),
                    10 * (c_z - Hp / 2));
    Print_to_Stream(stream, "20 11\n");

    /* plates: the strip of each line, corners in mm */
    struct Strip {
        double y[4], z[4];
    };
    std::vector<Strip> strips(lines.size());
    std::vector<int> plotted(lines.size(), 0);
    for (size_t i = 0; i < lines.size(); i++) {
        const TextNode& a = nodes[(size_t)lines[i].start];
        const TextNode& b = nodes[(size_t)lines[i].end];
        double len = std::hypot(b.y - a.y, b.z - a.z);
        if (!(len > 0.0))
            continue;
        double ny = (a.z - b.z) / len * lines[i].t / 2, nz = (b.y - a.y) / len * lines[i].t / 2;
        Strip& st = strips[i];
        const double sy[4] = {a.y - ny, b.y - ny, b.y + ny, a.y + ny};
        const double sz[4] = {a.z - nz, b.z - nz, b.z + nz, a.z + nz};
        for (int k = 0; k < 4; k++) {
            st.y[k] = 10 * sy[k];
            st.z[k] = 10 * sz[k];
        }
        plotted[i] = 1;
        Print_to_Stream(stream, "18 4\n");
        Print_to_Stream(stream, "%.2f %.2f  %.2f %.2f  %.2f %.2f  %.2f %.2f\n", st.y[0], st.z[0], st.y[1],
                        st.z[1], st.y[2], st.z[2], st.y[3], st.z[3]);
    }
    Print_to_Stream(stream, " 7 3\n");
    Print_to_Stream(stream, " 20 0\n");
    Print_to_Stream(stream, " 21 1\n");
    Print_to_Stream(stream, " 23 1 0\n");
    for (size_t i = 0; i < lines.size(); i++) {
        if (!plotted[i])
            continue;
        const Strip& st = strips[i];
        const TextNode& a = nodes[(size_t)lines[i].start];
        const TextNode& b = nodes[(size_t)lines[i].end];
        Print_to_Stream(stream, " 6 0.01\n");
        for (int k = 0; k < 4; k++)
            Print_to_Stream(stream, " 1 %f %f %f %f\n", st.y[k], st.z[k], st.y[(k + 1) % 4], st.z[(k + 1) % 4]);
        Print_to_Stream(stream, " 6 0.03\n");
        Print_to_Stream(stream, " 1 %f %f %f %f\n", 10 * a.y, 10 * a.z, 10 * b.y, 10 * b.z);
        Print_to_Stream(stream, " 4 1\n");
        _Label(stream, 5 * (a.y + b.y), 5 * (a.z + b.z), "%d ", lines[i].id);
    }
    Print_to_Stream(stream, " 7 2\n");
    for (const TextNode& n : nodes) {
        Print_to_Stream(stream, " 34 %f %f Global_Node_Mask\n", 10 * n.y, 10 * n.z);
        /* beside the node: to the left (y grows to the left) and below */
        _Label(stream, 10 * n.y + 0.2 * u, 10 * n.z - 0.1 * u, " %d  ", n.id);
    }
    double e_y, e_z;
    if (Get_Section_Value(s, ".EY_", &e_y) && Get_Section_Value(s, ".EZ_", &e_z)) {
        Plot_Section_Axis(stream, e_y, e_z, e_y + 1000, e_z, "m", y_min, y_max, z_min, z_max, 10, u);
        Plot_Section_Axis(stream, e_y, e_z, e_y, e_z + 1000, "n", y_min, y_max, z_min, z_max, 10, u);
        Print_to_Stream(stream, " 34 %f %f Global_Node_Mask\n", 10 * e_y, 10 * e_z);
        double ly = 10 * e_y + 0.3 * u, lz = 10 * e_z - 0.1 * u;
        Print_to_Stream(stream, " 9 %f %f %f %f 210 «S»\n", ly, lz, ly, lz);
    }
    Print_to_Stream(stream, "-1\n\n");

    Print_to_Stream(stream, "#SETMARGINS\n%d %f 0\n", 257, pw + 1.5);
    Print_to_Stream(stream, "#SETYPOS\n%d 1\n", 1024);
    if (!(flags & IMPORT_PRINT_NO_TITLE))
        Print_to_Stream(stream, "#SETYPOS\n%d 1.0\n", 256);
    Print_to_Stream(stream, "#SHOWTABLE\n");
    Print_to_Stream(stream, " 0 1 0\n");
    Print_to_Stream(stream, " ╬H╬_Punktkoordinaten╬r\n");
    Print_to_Stream(stream, " 1 1 -1 -1 1\n");
    Print_to_Stream(stream, " 5.4\n");
    Print_to_Stream(stream, "   Nr.      y       z\n");
    Print_to_Stream(stream, "    -      mm      mm\n");
    for (const TextNode& n : nodes)
        Print_to_Stream(stream, " ╬b%4d╬r %8.1f%8.1f\n", n.id, 10 * n.y, 10 * n.z);
    Print_to_Stream(stream, "#END_OF_TEXT\n");
    Print_to_Stream(stream, "#SHOWTABLE\n");
    Print_to_Stream(stream, " 0 1 0\n");
    Print_to_Stream(stream, " ╬H╬_Linienelemente╬r\n");
    Print_to_Stream(stream, " 1 1 -1 -1 1\n");
    Print_to_Stream(stream, " 5.4\n");
    Print_to_Stream(stream, "   Nr.  PktA PktE Dicke\n");
    Print_to_Stream(stream, "    -     -    -    mm\n");
    for (const TextLine& l : lines)
        Print_to_Stream(stream, " ╬b%4d╬r %5d%5d %6.1f\n", l.id, nodes[(size_t)l.start].id, nodes[(size_t)l.end].id,
                        10 * l.t);
    Print_to_Stream(stream, "#END_OF_TEXT\n");
    Print_to_Stream(stream, "#SETMARGINS\n%d 0 0\n", 257);
    Print_to_Stream(stream, "#SETYPOS\n%d 0\n", 4);
}

/* ---- 3-D outline records ---- */

int Write_Section_Outline_3D(FILE* stream, const ImportedSection* s, int attribute, int arc_mode,
                             const double* start, const double* end, const double* frame)
{
    if (s == nullptr)
        return 0;
    if (s->kind == 1) {
        SectionElementModel* model = Build_Section_Element_Model(s);
        if (model == nullptr)
            return 0;
        Write_Section_Model_3D(model, stream, attribute, arc_mode, start, end, frame);
        Free_Section_Element_Model(model);
        return 1;
    }
    double e_y, e_z;
    _Centroid(s, &e_y, &e_z);
    /* the polygons: a line of kind (0 a hole) and point count, the points
       (number, y, z, arc factor), closed by a negative kind */
    struct Polygon {
        int kind;
        std::vector<double> y, z, f;
    };
    std::vector<Polygon> polygons;
    char buffer[256];
    if (Find_Section_Block(s, "NEWPOLYS", nullptr)) {
        while (_Block_Line(buffer, sizeof buffer)) {
            Polygon p;
            int count;
            if (Scan_Values(buffer, "%d%d", &p.kind, &count) != 2 || p.kind < 0 || count < 0 || count > 100000)
                break;
            int k = 0;
            for (; k < count && _Block_Line(buffer, sizeof buffer); k++) {
                int number;
                double y, z, f;
                if (Scan_Values(buffer, "%d%lf%lf%lf", &number, &y, &z, &f) != 4)
                    break;
                p.y.push_back(y);
                p.z.push_back(z);
                p.f.push_back(f);
            }
            if (k < count)
                break;
            polygons.push_back(p);
        }
    }
    Init_Polygon_Store((int)polygons.size(), arc_mode);
    for (const Polygon& p : polygons) {
        Next_Polygon();
        size_t n = p.y.size();
        for (size_t j = 0; j < n; j++) {
            size_t k = (j + 1) % n;
            double chord = std::hypot(p.y[k] - p.y[j], p.z[k] - p.z[j]);
            Add_Polygon_Point(p.y[j] - e_y, p.z[j] - e_z, chord * p.f[j]);
        }
        Close_Polygon(p.kind != 0 ? 1 : -1);
    }
    Group_Polygons();
    Write_Section_Model_3D(nullptr, stream, attribute, arc_mode, start, end, frame);
    return 1;
}

/* ---- the current thin-walled section ---- */

static struct {
    const ImportedSection* section;
    std::vector<TextNode> nodes;
    std::vector<TextLine> lines;
} THIN;

static void _Forget_Thin()
{
    THIN.section = nullptr;
    THIN.nodes.clear();
    THIN.lines.clear();
}

int Load_Section_Lines(const ImportedSection* s)
{
    if (s != nullptr && s == THIN.section)
        return (int)THIN.lines.size();
    _Forget_Thin();
    double e_y, e_z;
    _Centroid(s, &e_y, &e_z);
    if (s == nullptr || !_Read_Tables(s, e_y, e_z, THIN.nodes, THIN.lines)) {
        _Forget_Thin();
        return 0;
    }
    THIN.section = s;
    return (int)THIN.lines.size();
}

int Line_Side_Count(const ImportedSection* s, int i)
{
    return s != nullptr && s == THIN.section && i >= 0 && i < (int)THIN.lines.size() ? 4 : 0;
}

/* Start A, end B, direction e and left normal n of line i; 0 for a line
   of zero length or another section. */
static int _Line_Frame(const ImportedSection* s, int i, const TextNode** A, const TextNode** B, double* e,
                       double* n)
{
    if (!Line_Side_Count(s, i))
        return 0;
    const TextLine& l = THIN.lines[(size_t)i];
    *A = &THIN.nodes[(size_t)l.start];
    *B = &THIN.nodes[(size_t)l.end];
    double d = std::hypot((*B)->y - (*A)->y, (*B)->z - (*A)->z);
    if (!(d > 0.0))
        return 0;
    e[0] = ((*B)->y - (*A)->y) / d;
    e[1] = ((*B)->z - (*A)->z) / d;
    n[0] = ((*A)->z - (*B)->z) / d;
    n[1] = ((*B)->y - (*A)->y) / d;
    return 1;
}

int Line_Side_Normal(const ImportedSection* s, int i, int side, int unused, double* normal)
{
    (void)unused;
    const TextNode *A, *B;
    double e[2], n[2];
    if (normal == nullptr || side < 0 || side > 4 || !_Line_Frame(s, i, &A, &B, e, n))
        return 0;
    /* the faces around the strip: right, end, left, start, right again */
    static const double FACE[5][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    normal[0] = 0.0;
    normal[1] = FACE[side][0] * e[0] + FACE[side][1] * n[0];
    normal[2] = FACE[side][0] * e[1] + FACE[side][1] * n[1];
    return 1;
}

int Line_Corner(const ImportedSection* s, int i, int side, int unused, int* kind, double* point,
                double* direction)
{
    (void)unused;
    const TextNode *A, *B;
    double e[2], n[2];
    if (side < 0 || side > 4 || !_Line_Frame(s, i, &A, &B, e, n))
        return 0;
    const double t = THIN.lines[(size_t)i].t;
    /* the corner where the face begins: at A or B, on the right (-) or left (+) */
    static const int AT_END[5] = {0, 1, 1, 0, 0};
    static const double SIDE[5] = {-1, -1, 1, 1, -1};
    static const double ALONG[5] = {-1, 1, 1, -1, -1};
    const TextNode* P = AT_END[side] ? B : A;
    if (kind != nullptr)
        *kind = 1;
    if (point != nullptr) {
        point[0] = 0.0;
        point[1] = P->y + SIDE[side] * n[0] * t / 2;
        point[2] = P->z + SIDE[side] * n[1] * t / 2;
    }
    if (direction != nullptr) {
        direction[0] = 0.0;
        direction[1] = (ALONG[side] * e[0] + SIDE[side] * n[0]) * 0.7071067811865475;
        direction[2] = (ALONG[side] * e[1] + SIDE[side] * n[1]) * 0.7071067811865475;
    }
    return 1;
}

/* ---- the current thick-walled section ---- */

struct OutlinePoint {
    double y, z;
};

static struct {
    const ImportedSection* section;
    std::vector<std::vector<OutlinePoint>> polygons;
} THICK;

static void _Forget_Thick()
{
    THICK.section = nullptr;
    THICK.polygons.clear();
}

void Forget_Section_Outlines(const ImportedSection* s)
{
    if (s == nullptr)
        return;
    if (THIN.section == s)
        _Forget_Thin();
    if (THICK.section == s)
        _Forget_Thick();
}

/* The arc from P to Q with the rise h = f c as a chain of chords: the
   points after P, Q excluded. */
static void _Arc_Chords(const OutlinePoint& P, const OutlinePoint& Q, double f, std::vector<OutlinePoint>& out)
{
    double c = std::hypot(Q.y - P.y, Q.z - P.z);
    if (!(c > 0.0))
        return;
    double h = f * c;
    if (std::fabs(h) < 1e-5 * c)
        h = h < 0.0 ? -1e-5 * c : 1e-5 * c;
    double q = (c * c - 4 * h * h) / (c * c + 4 * h * h);
    double theta = std::atan2(std::sqrt(std::fmax(0.0, 1 - q * q)), q);   /* half the opening angle */
    int pieces = (int)std::lround(10 * theta);
    int chords = (pieces > 3 ? pieces : 3) + 1;
    double R = (c * c + 4 * h * h) / (8 * h);
    double dy = (Q.y - P.y) / c, dz = (Q.z - P.z) / c;
    double my = (P.y + Q.y) / 2, mz = (P.z + Q.z) / 2;
    /* the centre on the left normal of the chord; the rise bulges to the left */
    double cy = my - dz * (h - R), cz = mz + dy * (h - R);
    double phi = h < 0.0 ? -theta : theta;
    for (int k = 1; k < chords; k++) {
        double a = (-1.0 + 2.0 * k / chords) * phi;
        out.push_back({cy + dy * R * std::sin(a) - dz * R * std::cos(a),
                       cz + dz * R * std::sin(a) + dy * R * std::cos(a)});
    }
}

int Load_Section_Polygons(const ImportedSection* s)
{
    if (s != nullptr && s == THICK.section)
        return (int)THICK.polygons.size();
    _Forget_Thick();
    double e_y, e_z;
    _Centroid(s, &e_y, &e_z);
    int k;
    if (s == nullptr || !Find_Section_Block(s, "POLYS", &k))
        return 0;
    if (k >= 100)
        k = 99;
    char buffer[256];
    std::vector<std::vector<OutlinePoint>> polygons;
    for (int i = 0; i <= k; i++) {
        int p;
        if (!_Block_Line(buffer, sizeof buffer) || Scan_Values(buffer, "%d", &p) != 1 || p < 0 || p > 100000)
            return 0;
        std::vector<OutlinePoint> points;
        std::vector<double> factors;
        for (int j = 0; j < p; j++) {
            int number;
            double y, z, f;
            if (!_Block_Line(buffer, sizeof buffer) || Scan_Values(buffer, "%d%lf%lf%lf", &number, &y, &z, &f) != 4)
                return 0;
            points.push_back({y - e_y, z - e_z});
            factors.push_back(f);
        }
        std::vector<OutlinePoint> chained;
        for (size_t j = 0; j < points.size(); j++) {
            chained.push_back(points[j]);
            if (factors[j] != 0.0)
                _Arc_Chords(points[j], points[(j + 1) % points.size()], factors[j], chained);
        }
        polygons.push_back(chained);
    }
    THICK.section = s;
    THICK.polygons = polygons;
    return (int)THICK.polygons.size();
}

static const std::vector<OutlinePoint>* _Polygon(const ImportedSection* s, int i)
{
    if (s == nullptr || s != THICK.section || i < 0 || i >= (int)THICK.polygons.size())
        return nullptr;
    return &THICK.polygons[(size_t)i];
}

int Polygon_Point_Count(const ImportedSection* s, int i)
{
    const std::vector<OutlinePoint>* p = _Polygon(s, i);
    return p != nullptr ? (int)p->size() : 0;
}

int Polygon_Edge_Normal(const ImportedSection* s, int i, int n, int unused, double* normal)
{
    (void)unused;
    const std::vector<OutlinePoint>* p = _Polygon(s, i);
    if (p == nullptr || normal == nullptr || n < 0 || n >= (int)p->size())
        return 0;
    const OutlinePoint& a = (*p)[(size_t)n];
    const OutlinePoint& b = (*p)[(size_t)(n + 1) % p->size()];
    double d = std::hypot(b.y - a.y, b.z - a.z);
    if (!(d > 0.0))
        return 0;
    normal[0] = 0.0;
    normal[1] = (b.z - a.z) / d;
    normal[2] = (a.y - b.y) / d;
    return 1;
}

int Polygon_Corner(const ImportedSection* s, int i, int n, int unused, int* kind, double* point,
                   double* bisector)
{
    (void)unused;
    const std::vector<OutlinePoint>* p = _Polygon(s, i);
    if (p == nullptr || n < 0 || n > (int)p->size() || p->empty())
        return 0;
    const size_t count = p->size(), at = (size_t)n % count;
    const OutlinePoint& v = (*p)[at];
    const OutlinePoint& before = (*p)[(at + count - 1) % count];
    const OutlinePoint& after = (*p)[(at + 1) % count];
    if (point != nullptr) {
        point[0] = 0.0;
        point[1] = v.y;
        point[2] = v.z;
    }
    double d1 = std::hypot(before.y - v.y, before.z - v.z), d2 = std::hypot(after.y - v.y, after.z - v.z);
    int k = 0;
    double by = 0.0, bz = 0.0;
    if (d1 > 0.0 && d2 > 0.0) {
        by = (before.y - v.y) / d1 + (after.y - v.y) / d2;
        bz = (before.z - v.z) / d1 + (after.z - v.z) / d2;
        double b2 = by * by + bz * bz;
        if (b2 > 0.04) {
            double cross = (v.y - before.y) * (after.z - v.z) - (v.z - before.z) * (after.y - v.y);
            k = cross > 0.0 ? 1 : -1;
            /* outward: away from the polygon at a convex corner */
            double f = -k / std::sqrt(b2);
            by *= f;
            bz *= f;
        } else {
            by = bz = 0.0;
        }
    }
    if (kind != nullptr)
        *kind = k;
    if (bisector != nullptr) {
        bisector[0] = 0.0;
        bisector[1] = by;
        bisector[2] = bz;
    }
    return 1;
}
