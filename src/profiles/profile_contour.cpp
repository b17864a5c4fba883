/* Centre-line models of parametrised shapes from their main dimensions:
   plain plates, one thickness per element, no radii or end angles (arcs
   only for the oval and the tube). */
#include "profiles/profile_elements.h"

#include <cstddef>

/* Nodes as (y, z) pairs and elements as (start, end, thickness). */
struct _E {
    // Both are zero-based positions in the node array passed along with the elements. Their order
    // gives the element its direction, which counts where a rise is set afterwards.
    int a, b;
    double t;
};

static SectionElementModel* _Model(const double (*nodes)[2], int n, const _E* elements, int m)
{
    // The model is sized for exactly the nodes and elements that follow. A failed allocation gives
    // a null pointer, which the builders pass on to their callers.
    SectionElementModel* model = Alloc_Profile_Element_Model(n, m);
    if (model == nullptr)
        return nullptr;
    for (int i = 0; i < n; i++)
        Set_Profile_Model_Node(model, i, nodes[i][0], nodes[i][1]);
    for (int k = 0; k < m; k++)
        Set_Profile_Model_Element(model, k, elements[k].a, elements[k].b, elements[k].t);
    return model;
}

// The counts come from the arrays themselves, so adding a node or element needs no second change.
// This works for true arrays; a pointer would give a wrong count.
#define MODEL(nodes, elements) \
    _Model(nodes, (int)(sizeof nodes / sizeof nodes[0]), elements, (int)(sizeof elements / sizeof elements[0]))

SectionElementModel* Build_Flat_Model(double a, double b)
{
    // One upright plate whose centre line lies half its thickness from y = 0: a = 200 and b = 10
    // give a line at y = 5 from z = 0 to 200.
    const double N[][2] = { { b / 2, 0 }, { b / 2, a } };
    const _E E[] = { { 0, 1, b } };
    return MODEL(N, E);
}

SectionElementModel* Build_Angle_Model(double a, double b, double c, double d)
{
    // The two centre lines meet in the shared node 1. With a = 100, b = 80, c = 10 and d = 8 the
    // nodes are (76, 0), (76, 95) and (0, 95).
    const double N[][2] = { { b - d / 2, 0 }, { b - d / 2, a - c / 2 }, { 0, a - c / 2 } };
    const _E E[] = { { 0, 1, d }, { 1, 2, c } };
    return MODEL(N, E);
}

SectionElementModel* Build_Channel_Model(double a, double b, double c, double d)
{
    // The web stands at the far side, y = b - d / 2, and both flanges run from it to y = 0. The
    // web spans the flange centre lines, from c / 2 to a - c / 2.
    const double N[][2] = { { b - d / 2, c / 2 }, { 0, c / 2 }, { b - d / 2, a - c / 2 }, { 0, a - c / 2 } };
    const _E E[] = { { 0, 1, c }, { 0, 2, d }, { 2, 3, c } };
    return MODEL(N, E);
}

SectionElementModel* Build_Tee_Model(double a, double b, double c, double w)
{
    // The flange is split at its middle so that the web has a node to join; the web's free end
    // lies at the full height a.
    const double N[][2] = { { b, c / 2 }, { b / 2, c / 2 }, { 0, c / 2 }, { b / 2, a } };
    const _E E[] = { { 0, 1, c }, { 1, 2, c }, { 1, 3, w } };
    return MODEL(N, E);
}

SectionElementModel* Build_Z_Model(double a, double b, double c, double w)
{
    // Both flanges begin at the web in the middle, one running to y = b and the other to y = 0.
    const double N[][2] = { { b, c / 2 }, { b / 2, c / 2 }, { b / 2, a - c / 2 }, { 0, a - c / 2 } };
    const _E E[] = { { 0, 1, c }, { 1, 2, w }, { 2, 3, c } };
    return MODEL(N, E);
}

SectionElementModel* Build_Rect_Box_Model(double a, double b, double c, double d)
{
    // The corners lie on the plates' centre lines and the four elements close a loop: a = 100, b =
    // 60, c = 8 and d = 6 give y = 3 and 57, z = 4 and 96.
    const double N[][2] = { { b - d / 2, c / 2 }, { d / 2, c / 2 }, { b - d / 2, a - c / 2 }, { d / 2, a - c / 2 } };
    const _E E[] = { { 0, 1, c }, { 0, 2, d }, { 1, 3, d }, { 2, 3, c } };
    return MODEL(N, E);
}

SectionElementModel* Build_Double_T_Model(double a, double b, double c, double d, double e, double w)
{
    // This keeps y from becoming negative. With b = 200 and c = 300 the web stands at 150, the
    // first flange runs from 50 to 250 and the second from 0 to 300.
    double y_w = b > c ? b / 2 : c / 2;     /* the web on the middle of the wider flange */
    const double N[][2] = { { y_w + b / 2, d / 2 }, { y_w, d / 2 },         { y_w - b / 2, d / 2 },
                            { y_w + c / 2, a - e / 2 }, { y_w, a - e / 2 }, { y_w - c / 2, a - e / 2 } };
    const _E E[] = { { 0, 1, d }, { 1, 2, d }, { 1, 4, w }, { 3, 4, e }, { 4, 5, e } };
    return MODEL(N, E);
}

SectionElementModel* Build_Oval_Model(double a, double b, double c)
{
    if (b == a) {           /* round tube: two half circles */
        const double N[][2] = { { b - c / 2, a / 2 }, { c / 2, a / 2 } };
        const _E E[] = { { 0, 1, c }, { 1, 0, c } };
        SectionElementModel* m = MODEL(N, E);
        // The rise is set afterwards because _Model takes no arcs. For a = b = 100 and c = 10 the
        // nodes are 90 apart and the rise is 45, a half circle; the opposite directions of the
        // elements put the arcs on opposite sides.
        if (m != nullptr)
            m->elements[0]->rise = m->elements[1]->rise = -(a - c) / 2;
        return m;
    }
    double j[4];
    // The half axes passed on are those of the centre line. The first two results are used as the
    // junction's offsets from the centre, mirrored into four nodes, the other two as rises of the
    // arcs.
    Find_Oval_Arc_Junction((a - c) / 2, (b - c) / 2, j);
    const double N[][2] = { { b / 2 + j[0], a / 2 + j[1] }, { b / 2 - j[0], a / 2 + j[1] },
                            { b / 2 - j[0], a / 2 - j[1] }, { b / 2 + j[0], a / 2 - j[1] } };
    const _E E[] = { { 0, 1, c }, { 1, 2, c }, { 2, 3, c }, { 3, 0, c } };
    SectionElementModel* m = MODEL(N, E);
    // Elements 0 and 2 run across in y and take j[3]; elements 1 and 3 run along z and take j[2].
    if (m != nullptr)
        for (int k = 0; k < 4; k++)
            m->elements[k]->rise = -(k % 2 == 0 ? j[3] : j[2]);
    return m;
}

SectionElementModel* Build_Flanged_Box_Model(double a, double b, double c, double d, double e)
{
    double zt = c / 2, zb = a - c / 2;
    // The webs' centre lines lie e inside the plate edges, so both plates are split there: b = 300
    // and e = 40 put the webs at y = 260 and 40.
    if (e > d / 2) {
        const double N[][2] = { { b, zt }, { b - e, zt }, { e, zt }, { 0, zt },
                                { b, zb }, { b - e, zb }, { e, zb }, { 0, zb } };
        const _E E[] = { { 0, 1, c }, { 1, 2, c }, { 2, 3, c }, { 1, 5, d },
                         { 2, 6, d }, { 4, 5, c }, { 5, 6, c }, { 6, 7, c } };
        return MODEL(N, E);
    }
    const double N[][2] = { { b, zt }, { 0, zt }, { b, zb }, { 0, zb } };
    const _E E[] = { { 0, 1, c }, { 0, 2, d }, { 1, 3, d }, { 2, 3, c } };
    return MODEL(N, E);
}

SectionElementModel* Build_Raised_Bottom_Box_Model(double a, double b, double c, double d, double e,
                                                   double f, double g)
{
    double T = e / 2, zt = c / 2;
    // Up to half a web thickness f means no overhang, and the webs then stand flush with the edges
    // of the top plate.
    if (f <= T) {
        // A distance g beyond half the bottom plate puts that plate above the webs' ends: a = 400
        // and g = 50 place it at 350, with web stubs of 50 below. Otherwise its centre line lies
        // at a - d / 2 and the webs end there.
        if (g > d / 2) {
            const double N[][2] = { { b - T, zt }, { T, zt }, { b - T, a - g }, { T, a - g }, { b - T, a }, { T, a } };
            const _E E[] = { { 0, 1, c }, { 0, 2, e }, { 1, 3, e }, { 2, 3, d }, { 2, 4, e }, { 3, 5, e } };
            return MODEL(N, E);
        }
        const double N[][2] = { { b - T, zt }, { T, zt }, { b - T, a - d / 2 }, { T, a - d / 2 } };
        const _E E[] = { { 0, 1, c }, { 0, 2, e }, { 1, 3, e }, { 2, 3, d } };
        return MODEL(N, E);
    }
    if (g > d / 2) {
        const double N[][2] = { { b, zt },        { b - f, zt },    { f, zt },        { 0, zt },
                                { b - f, a - g }, { f, a - g },     { b - f, a },     { f, a } };
        const _E E[] = { { 0, 1, c }, { 1, 2, c }, { 2, 3, c }, { 1, 4, e },
                         { 2, 5, e }, { 4, 5, d }, { 4, 6, e }, { 5, 7, e } };
        return MODEL(N, E);
    }
    const double N[][2] = { { b, zt }, { b - f, zt }, { f, zt }, { 0, zt }, { b - f, a - d / 2 }, { f, a - d / 2 } };
    const _E E[] = { { 0, 1, c }, { 1, 2, c }, { 2, 3, c }, { 1, 4, e }, { 2, 5, e }, { 4, 5, d } };
    return MODEL(N, E);
}

SectionElementModel* Build_Slotted_Box_Model(double a, double b, double c, double d, double e,
                                             double f, double g, double h)
{
    double T = e / 2, zt = c / 2, zb = a - d / 2;
    int over = f > T, reach = g > T;
    // Decides whether a bottom strip of width h extends inwards past its web, starting g outside
    // the web's centre line if it reaches outwards. With e = 10 and g = 30 the limit is 35; h = 50
    // ends 20 inside the centre line.
    int wide = reach ? h > g + T : h > e;
    if (over) {
        if (reach && wide) {
            const double N[][2] = { { b, zt }, { b - f, zt }, { f, zt }, { 0, zt },
                                    { b - f + g, zb }, { b - f, zb }, { b - f + g - h, zb },
                                    { f - g + h, zb }, { f, zb }, { f - g, zb } };
            const _E E[] = { { 0, 1, c }, { 1, 2, c }, { 2, 3, c }, { 1, 5, e }, { 2, 8, e },
                             { 4, 5, d }, { 5, 6, d }, { 7, 8, d }, { 8, 9, d } };
            return MODEL(N, E);
        }
        // The strip does not pass the web's inner face, so just its outer part is modelled, from
        // the web's centre line outwards; h no longer enters the nodes.
        if (reach) {
            const double N[][2] = { { b, zt }, { b - f, zt }, { f, zt }, { 0, zt },
                                    { b - f + g, zb }, { b - f, zb }, { f, zb }, { f - g, zb } };
            const _E E[] = { { 0, 1, c }, { 1, 2, c }, { 2, 3, c }, { 1, 5, e },
                             { 2, 6, e }, { 4, 5, d }, { 6, 7, d } };
            return MODEL(N, E);
        }
        if (wide) {
            const double N[][2] = { { b, zt }, { b - f, zt }, { f, zt }, { 0, zt },
                                    { b - f, zb }, { b - f - h, zb }, { f + h, zb }, { f, zb } };
            const _E E[] = { { 0, 1, c }, { 1, 2, c }, { 2, 3, c }, { 1, 4, e },
                             { 2, 7, e }, { 4, 5, d }, { 6, 7, d } };
            return MODEL(N, E);
        }
        // No strip stands out on either side of the web, so the webs run on to the full height a
        // instead of ending at a strip's centre line.
        const double N[][2] = { { b, zt }, { b - f, zt }, { f, zt }, { 0, zt }, { b - f, a }, { f, a } };
        const _E E[] = { { 0, 1, c }, { 1, 2, c }, { 2, 3, c }, { 1, 4, e }, { 2, 5, e } };
        return MODEL(N, E);
    }
    if (reach && wide) {
        const double N[][2] = { { b - T, zt }, { T, zt }, { b - T + g, zb }, { b - T, zb },
                                { b - T + g - h, zb }, { T - g + h, zb }, { T, zb }, { T - g, zb } };
        const _E E[] = { { 0, 1, c }, { 0, 3, e }, { 1, 6, e }, { 2, 3, d },
                         { 3, 4, d }, { 5, 6, d }, { 6, 7, d } };
        return MODEL(N, E);
    }
    if (reach) {
        const double N[][2] = { { b - T, zt }, { T, zt }, { b - T + g, zb }, { b - T, zb }, { T, zb }, { T - g, zb } };
        const _E E[] = { { 0, 1, c }, { 0, 3, e }, { 1, 4, e }, { 2, 3, d }, { 4, 5, d } };
        return MODEL(N, E);
    }
    if (wide) {
        // Here h counts from the outer edge, not from the web's centre line as in the overhanging
        // case: b = 200, e = 10 and h = 60 give a strip from 195 to 140.
        const double N[][2] = { { b - T, zt }, { T, zt }, { b - T, zb }, { b - h, zb }, { h, zb }, { T, zb } };
        const _E E[] = { { 0, 1, c }, { 0, 2, e }, { 1, 5, e }, { 2, 3, d }, { 4, 5, d } };
        return MODEL(N, E);
    }
    const double N[][2] = { { b - T, zt }, { T, zt }, { b - T, a }, { T, a } };
    const _E E[] = { { 0, 1, c }, { 0, 2, e }, { 1, 3, e } };
    return MODEL(N, E);
}
