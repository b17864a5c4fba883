/* Read operations on the computed section for the programs that embed the
   engine: extreme values over all lines, unit values at a point of a line,
   the reference systems, the section mask of a material of the caller's own
   and the table of line resultants about the shear centre. */
#include "qeltextr/dwqb_access.h"
#include "qeltextr/dwqb_internal.h"
#include "qeltextr/dwqb_plastic.h"
#include "qeltextr/xmasque.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

// Answers questions about the section held in the shared DWQB_MODEL. Extreme values come from a
// tree walk: an entry function keeps a search context on its stack, Walk_All_Parts passes it to a
// line step, and the result is copied out afterwards. Point queries clear the output array, then
// call the engine's calculator or combine the stored totals directly. The material mask lives in
// slot 1 of the model and is replaced when its key changes. The resultant table belongs to the
// caller, who builds it, may sort it and frees it together with its sub-arcs.
static const char* const SOURCE = "c:/src/qeltextr/dwqb_access.c";

// Either the description flag or the model's own switch is enough. Both are read at the time of
// the call, whereas Dwqb_Calc_Section stores the same test in calc_full when it starts.
static int _Full_Mode()
{
    const DwqbModel& m = DWQB_MODEL;
    return (m.desc.flags & DWQB_FLAG_FULL_MODE) || m.full_mode;
}

/* ---- extreme values over all lines ---- */

static void _Copy_Out(double* out, const double* values, int n)
{
    if (out != nullptr)
        std::memcpy(out, values, (size_t)n * sizeof(double));
}

int Dwqb_Normal_Stress_Extremes(int reference, double y, double z, int axis_mode, double angle, double* minimum,
                                double* maximum)
{
    StressQuery q;
    // Clears first_done together with min and max, so a walk that meets no line yields zeros
    // instead of stack contents.
    std::memset(&q, 0, sizeof q);
    q.reference = reference;
    q.axis_mode = axis_mode;
    q.y = y;
    q.z = z;
    q.angle = angle;
    TreeWalk w = {};
    w.line_step = _Line_Extreme_Unit_Stresses;
    w.line_data = &q;
    Walk_All_Parts(&w);
    _Copy_Out(minimum, q.min, 3);
    _Copy_Out(maximum, q.max, 3);
    return 1;
}

int Dwqb_Shear_Flow_Extremes(int code, double angle, int n, double* minimum, double* maximum)
{
    return Find_Shear_Extremes(code, n, minimum, angle, maximum, 0);
}

int Dwqb_Shear_Stress_Extremes(int code, double angle, int n, double* minimum, double* maximum)
{
    return Find_Shear_Extremes(code, n, minimum, angle, maximum, 1);
}

/* Search context of the warping extremes. */
struct WarpingExtremes {
    // Stays 0 until one sample has been copied into min and max. Without it the zero start values
    // would count as samples, and values between 3 and 8 would report a minimum of 0.
    int32_t first_done;
    int32_t code;
    int32_t n;
    int32_t normalised;
    double y_r, z_r;
    // Both point to arrays of five doubles on the stack of _Warping_Extremes, so the context must
    // not outlive that call.
    double* min;
    double* max;
};

int Warping_Extremes_Line_Step(DwqbLine* line, int kind, void* context)
{
    (void)kind;
    WarpingExtremes* x = (WarpingExtremes*)context;
    if (x == nullptr || x->n < 1)
        return 1;
    /* components 1 and 2 hold the pole: only 0, 3 and 4 are extreme values */
    static const int VALUES[3] = {0, 3, 4};
    for (int i = 0; i < x->n; i++) {
        double v[5] = {0, 0, 0, 0, 0};
        // A null line still contributes one all-zero sample per point.
        if (line != nullptr) {
            // Spreads the points evenly from end to end: with n = 11, i = 0, 5 and 10 give s = -1,
            // 0 and 1. A single point sits at s = -1, which also avoids dividing by n - 1 = 0.
            double s = x->n > 1 ? -1.0 + 2.0 * i / (x->n - 1) : -1.0;
            Line_Unit_Warping_Values(line, x->code, v, s, x->y_r, x->z_r, x->normalised);
        }
        // The first sample is copied whole. This is how the pole in components 1 and 2 reaches the
        // result, since the later comparisons skip them.
        if (!x->first_done) {
            std::memcpy(x->min, v, sizeof v);
            std::memcpy(x->max, v, sizeof v);
            x->first_done = 1;
            continue;
        }
        for (int k : VALUES) {
            x->min[k] = std::fmin(x->min[k], v[k]);
            x->max[k] = std::fmax(x->max[k], v[k]);
        }
    }
    return 1;
}

static int _Warping_Extremes(int code, double y_r, double z_r, int n, int normalised, double* minimum,
                             double* maximum)
{
    double mn[5] = {0, 0, 0, 0, 0}, mx[5] = {0, 0, 0, 0, 0};
    // The values follow the field order of WarpingExtremes, so reordering the struct means
    // changing this line too.
    WarpingExtremes x = {0, code, n < 2 ? 11 : n, normalised, y_r, z_r, mn, mx};
    TreeWalk w = {};
    w.line_step = Warping_Extremes_Line_Step;
    w.line_data = &x;
    Walk_All_Parts(&w);
    _Copy_Out(minimum, mn, 5);
    _Copy_Out(maximum, mx, 5);
    return 1;
}

int Dwqb_Warping_Extremes(int code, double y_r, double z_r, int n, double* minimum, double* maximum)
{
    return _Warping_Extremes(code, y_r, z_r, n, 0, minimum, maximum);
}

int Dwqb_Unit_Warping_Extremes(int code, double y_r, double z_r, int n, double* minimum, double* maximum)
{
    return _Warping_Extremes(code, y_r, z_r, n, 1, minimum, maximum);
}

/* ---- unit values at a point ---- */

static int _Clear(double* out, int n, const void* line)
{
    if (out == nullptr)
        return 0;
    std::memset(out, 0, (size_t)n * sizeof(double));
    return line != nullptr;
}

int Dwqb_Unit_Shear_Flows(const DwqbLine* line, double s, int angle_code, double angle, double* out)
{
    if (!_Clear(out, 5, line))
        return 0;
    Calc_Unit_Shear_Values(line, angle_code, out, s, angle, 0);
    return 1;
}

int Dwqb_Unit_Shear_Stresses(const DwqbLine* line, double s, int angle_code, double angle, double* out)
{
    if (!_Clear(out, 5, line))
        return 0;
    Calc_Unit_Shear_Values(line, angle_code, out, s, angle, 1);
    return 1;
}

int Dwqb_Unit_Warping_Values(const DwqbLine* line, double s, int code, double y_r, double z_r, double* out)
{
    if (!_Clear(out, 5, line))
        return 0;
    Line_Unit_Warping_Values(line, code, out, s, y_r, z_r, 0);
    return 1;
}

int Dwqb_Unit_Warping_Values_Normalised(const DwqbLine* line, double s, double* out)
{
    if (!_Clear(out, 5, line))
        return 0;
    Line_Unit_Warping_Values(line, 0, out, s, 0.0, 0.0, 1);
    return 1;
}

/* sigma = N c0 + M1 c1 + M2 c2 at (y, z) for N acting at the reference
   point and the moments about the principal axes, or about axes turned by
   the angle. */
int Dwqb_Unit_Normal_Stress(double y, double z, int reference, double y_r, double z_r, int angle_code,
                            double angle, double* out)
{
    if (out == nullptr)
        return 0;
    out[0] = out[1] = out[2] = 0.0;
    const DwqbModel& m = DWQB_MODEL;
    // Without totals the answer is three zeros, and the call still counts as successful.
    if (!m.have_totals)
        return 1;
    const SectionValues& v = m.totals;
    double ry, rz;
    // ry and rz are measured from the centroid. For reference 1 the given pair already is such an
    // offset; for 2 it is added to the shear centre's distance from the centroid; otherwise it is
    // a model coordinate from which the centroid is subtracted.
    if (reference == 1) {
        ry = y_r;
        rz = z_r;
    } else if (reference == 2) {
        ry = m.shear_centre.y_M - v.y_s + y_r;
        rz = m.shear_centre.z_M - v.z_s + z_r;
    } else {
        ry = y_r - v.y_s;
        rz = z_r - v.z_s;
    }
    double py = y - v.y_s, pz = z - v.z_s;
    double eta = py, zeta = pz, eta_r = ry, zeta_r = rz;
    const double alpha = v.alpha;
    // Turns the point and the reference into the principal axes. At alpha = 0 both systems
    // coincide and the copies made above already hold.
    if (alpha != 0.0) {
        double c = std::cos(alpha), s = std::sin(alpha);
        eta = py * c + pz * s;
        zeta = -py * s + pz * c;
        eta_r = ry * c + rz * s;
        zeta_r = -ry * s + rz * c;
    }
    // beta is the turn of the moment axes away from the principal axes. Code 1 gives it directly;
    // otherwise the angle counts from the y axis, so angle 0.3 with alpha 0.1 leaves beta = 0.2.
    double beta = angle_code == 1 ? angle : angle - alpha;
    double theta = beta + alpha;
    // A zero moment of inertia drops its term instead of dividing by zero; the area is treated the
    // same way below.
    double k1 = v.I_eta != 0.0 ? zeta / v.I_eta : 0.0;
    double k2 = v.I_zeta != 0.0 ? -eta / v.I_zeta : 0.0;
    out[0] = (v.A != 0.0 ? 1.0 / v.A : 0.0) - zeta_r * k1 + eta_r * k2;
    out[1] = k1;
    out[2] = k2;
    if (beta != 0.0) {
        // d equals -beta. For a quarter turn, beta = pi/2, the cosine is 0 and the sine -1, so
        // out[1] becomes k2 and out[2] becomes -k1.
        double d = alpha - theta;
        out[1] = k1 * std::cos(d) - k2 * std::sin(d);
        out[2] = k2 * std::cos(d) + k1 * std::sin(d);
    }
    return 1;
}

// Works on its by-value copies of y and z and writes them for an unknown code as well, so the
// return value is the sign that no shift took place. With y_s = 5, code 1 turns y = 2 into 7.
int Dwqb_Reference_Point(int code, double y, double z, double* y_out, double* z_out)
{
    const DwqbModel& m = DWQB_MODEL;
    int ok = code >= 0 && code <= 2;
    if (code == 1) {
        y += m.totals.y_s;
        z += m.totals.z_s;
    } else if (code == 2) {
        y += m.shear_centre.y_M;
        z += m.shear_centre.z_M;
    }
    if (y_out != nullptr)
        *y_out = y;
    if (z_out != nullptr)
        *z_out = z;
    return ok;
}

int Dwqb_Reference_Angle(int code, double angle, double* out)
{
    if (code == 1)
        angle += DWQB_MODEL.totals.alpha;
    if (out != nullptr)
        *out = angle;
    return code == 0 || code == 1;
}

/* ---- a section mask of the caller's material ---- */

static double MATERIAL_KEY[5] = {0, 0, 0, 0, 0};

SectionMask* Dwqb_Get_Material_Mask(const double* key)
{
    if (key == nullptr || !_Full_Mode())
        return nullptr;
    DwqbMaskSlot& slot = DWQB_MODEL.mask_slot[1];
    int changed = 0;
    for (int i = 0; i < 5; i++)
        if (std::fabs(key[i] - MATERIAL_KEY[i]) > 1e-8)
            changed = 1;
    // A new key releases the old mask, so pointers handed out earlier become invalid. Clearing
    // failed gives the new material its own attempt, while an unchanged key that failed before
    // returns null without building again.
    if (changed) {
        if (slot.mask != nullptr)
            Release_Section_Mask(slot.mask);
        slot.mask = nullptr;
        slot.failed = 0;
        std::memcpy(MATERIAL_KEY, key, sizeof MATERIAL_KEY);
    } else {
        if (slot.failed)
            return nullptr;
        if (slot.mask != nullptr)
            return slot.mask;
    }
    /* f and E in kN/cm², the law in kN/m² and mm/m */
    const double f = key[0], E = key[1];
    // With f = 24, key[2] = 0 and key[3] = 0.1, eps_u falls back to 150 and the last argument
    // becomes 0.1 * 240 * 1000 / 150 = 160.
    double eps_u = key[2] > 0.0 ? key[2] : 150.0;
    double law[LAW_PARAM_COUNT];
    if (!Make_Steel_Law_Params(10.0 * E, 10.0 * f, eps_u, key[3] * 10.0 * f * 1000.0 / eps_u, law) ||
        !Build_Dwqb_Mask(law))
        return nullptr;
    // The build delivers its mask through the slot, not through its return value alone, so the
    // slot is read again here.
    if (slot.mask == nullptr || slot.failed)
        return nullptr;
    LawOptions options;
    // The options are read first so that only the value and the one flag change. If they cannot be
    // read, the mask is returned with its options untouched.
    if (!Get_Mask_Options(slot.mask, &options))
        return slot.mask;
    options.value = key[4];
    if (key[4] > 0.0)
        options.flags |= LAWOPT_ADD_STIFFNESS;
    else
        options.flags &= ~LAWOPT_ADD_STIFFNESS;
    Set_Mask_Options(slot.mask, &options);
    return slot.mask;
}

SectionMask* Dwqb_Current_Material_Mask()
{
    const DwqbMaskSlot& slot = DWQB_MODEL.mask_slot[1];
    return _Full_Mode() && !slot.failed ? slot.mask : nullptr;
}

MaskGroup* Dwqb_Find_Mask_Group(SectionMask* mask, int id)
{
    return mask != nullptr ? Find_Mask_Group_By_Id(mask, id) : nullptr;
}

/* ---- line resultants about the shear centre ---- */

void Free_Line_Resultant_Children(LineRecord* record)
{
    if (record == nullptr)
        return;
    Dwqb_Free(SOURCE, __LINE__, record->sub);
    // The slot may be filled again by a later build, so it must not keep a pointer to freed
    // memory.
    record->sub = nullptr;
}

void Dwqb_Free_Line_Resultants(LineResultantTable* table)
{
    if (table == nullptr)
        return;
    if (table->items != nullptr)
        for (int i = 0; i < table->capacity; i++)
            Free_Line_Resultant_Children(&table->items[i]);
    Dwqb_Free(SOURCE, __LINE__, table);
}

void Sum_Line_Resultants(LineResultantTable* table, double* weight, const LineRecord* r, double y_0, double z_0)
{
    if (table == nullptr || r == nullptr)
        return;
    // A record with sub-arcs is represented by them alone; adding its own values too would count
    // the line twice.
    if (r->sub != nullptr && r->sub->count > 0) {
        for (int i = 0; i < r->sub->count; i++)
            Sum_Line_Resultants(table, weight, &r->sub->items[i], y_0, z_0);
        return;
    }
    const double dy = r->y - y_0, dz = r->z - z_0;
    double* t = table->totals;
    t[0] += r->f1;
    t[1] += r->f2;
    t[2] += r->g1;
    t[3] += r->h1;
    t[4] += r->f3;
    t[5] += r->f4;
    t[6] += r->g2;
    t[7] += r->h2;
    // Moment of the line's force about (y_0, z_0), with f3 acting along z and f1 along y. For f1 =
    // 0.5, f3 = 0.2, dy = 3 and dz = 4 it is 0.6 - 2.0 = -1.4.
    t[8] += r->f3 * dy - r->f1 * dz;
    t[9] += r->f4 * dy - r->f2 * dz;
    t[10] += r->g2 * dy - r->g1 * dz;
    t[15] += r->m + r->h2 * dy - r->h1 * dz;
    if (weight != nullptr)
        *weight += r->w;
}

// Starts from zeroed totals so that it can run again after the records change. count, y_M and z_M
// must be set beforehand. Returns the summed area.
static double _Sum_Table(LineResultantTable* t)
{
    std::memset(t->totals, 0, sizeof t->totals);
    double W = 0.0;
    for (int i = 0; i < t->count; i++)
        Sum_Line_Resultants(t, &W, &t->items[i], t->y_M, t->z_M);
    return W;
}

// A first walk counts the edges to size the table, a second one fills it. If the second fails,
// *link still holds the table with count 0 and the caller must free it.
int Dwqb_Build_Line_Resultants(LineResultantTable** link, int minimum_capacity)
{
    if (link == nullptr)
        return 0;
    int edges = 0;
    TreeWalk count = {};
    count.edge_step = Count_Line_Edges;
    count.edge_data = &edges;
    Walk_All_Parts(&count);
    const int c = minimum_capacity > edges ? minimum_capacity : edges;

    LineResultantTable* t = *link;
    if (t == nullptr || t->capacity < c) {
        Dwqb_Free_Line_Resultants(t);
        *link = nullptr;
        t = (LineResultantTable*)Dwqb_Alloc(SOURCE, __LINE__,
                                            sizeof(LineResultantTable) + (size_t)c * sizeof(LineRecord));
        if (t == nullptr)
            return 0;
        // Zeroed slots have a null sub, which matters because _Append_Line_Record frees the
        // sub-arcs of a slot before reusing it.
        std::memset(t, 0, sizeof(LineResultantTable) + (size_t)c * sizeof(LineRecord));
        t->items = (LineRecord*)(t + 1);
        t->capacity = c;
        *link = t;
    }
    LineRecordList list = {t->items, 0, t->capacity};
    t->count = 0;
    TreeWalk fill = {};
    fill.edge_step = _Append_Line_Record;
    fill.edge_data = &list;
    if (!Walk_All_Parts(&fill))
        return 0;
    const DwqbModel& m = DWQB_MODEL;
    t->count = list.count;
    t->ncells = m.ncells;
    t->y_M = m.shear_centre.y_M;
    t->z_M = m.shear_centre.z_M;
    const double W = _Sum_Table(t);
    // Written as a negation so that a NaN area also leaves here, before the divisions by W.
    if (!(W > 0.0))
        return 1;
    /* the two unit shear cases must carry (1, 0) and (0, 1): spread what is
       missing over the lines by their area */
    const double r1 = 1.0 - t->totals[0], r2 = -t->totals[1], r3 = -t->totals[4], r4 = 1.0 - t->totals[5];
    if (std::fabs(r1) <= 1e-5 && std::fabs(r2) <= 1e-5 && std::fabs(r3) <= 1e-5 && std::fabs(r4) <= 1e-5)
        return 1;
    // With a missing share of 0.02 and W = 40, the rate is 0.0005 per unit of area; a line of area
    // 10 receives 0.005, and together the lines receive exactly 0.02.
    for (int i = 0; i < t->count; i++)
        Spread_Line_Residuals(&t->items[i], r1 / W, r2 / W, r3 / W, r4 / W);
    // The moments depend on the corrected flows as well, so the totals are summed afresh.
    _Sum_Table(t);
    return 1;
}

int Dwqb_Sort_Line_Resultants(LineResultantTable* table)
{
    if (table == nullptr)
        return 0;
    // Whole records are moved, so sub-arc pointers travel with them, and the totals do not depend
    // on the order.
    if (table->count > 1)
        std::qsort(table->items, (size_t)table->count, sizeof(LineRecord), Compare_Line_Ids);
    return table->count;
}
