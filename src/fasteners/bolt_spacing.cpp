/* Edge distance and spacing of a fastener, EN 1993-1-8 Table 3.3:
   e_min = 1.2 d0 (1.5 d0 for slotted holes), p1_min = 2.2 d0,
   p2_min = 2.4 d0; e_max = 4 t + 40 mm (weathering steel max(8 t, 125 mm),
   round holes only), p_max = min(14 t, 200 mm) (weathering steel
   min(14 t, 175 mm)). And single values of the bolt catalogue. */
#include "fasteners/bolt_spacing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

/* Hole diameter d0: a rivet's given hole, an oversized hole's own size, for
   all other holes (slots too) the nominal clearance. */
static double _Hole_Diameter(const FastenerRecord* f)
{
    if (f->kind == FASTENER_RIVET)
        return f->d0_given;
    return f->d + (f->bore_type == HOLE_OVERSIZED ? f->bore_extra : f->clearance);
}

static int _Is_Slot(const FastenerRecord* f)
{
    return f->bore_type >= HOLE_SHORT_SLOT_ACROSS && f->bore_type <= HOLE_LONG_SLOT_ALONG;
}

/* One rule line: the minimum, then (with a maximum) the maximum on the same
   line. Written for a violation, or for a kept rule on request. */
struct SpacingRule {
    const char* symbol;          /* "e" or "p" */
    double value, factor, minimum;
    const char* max_format;      /* null: no maximum checked */
    double maximum;
};

static int _Check_Rule(const SpacingRule& r, const char* lead, const char* index, PrintStream* stream,
                       int message_flag, int print_satisfied)
{
    int bits = 0;
    if (r.value < r.minimum - 0.001)
        bits |= SPACING_MIN_VIOLATED;
    if (r.max_format != nullptr && r.value > r.maximum + 0.001)
        bits |= SPACING_MAX_VIOLATED;
    if (stream != nullptr && (bits != 0 || print_satisfied)) {
        Print_List_Text(stream, "%s%s╬\\%s╬r = %.1lf mm %s %.1lf%sd╬\\0╬r = %.1lf mm", lead, r.symbol, index,
                        r.value, Check_Sign_GE(r.value, r.minimum), r.factor, MULTIPLY_SIGN, r.minimum);
        if (r.max_format != nullptr)
            Print_List_Text(stream, r.max_format, ",  ", index, r.value, Check_Sign_LE(r.value, r.maximum),
                            MULTIPLY_SIGN, r.maximum);
        if (bits & SPACING_MIN_VIOLATED)
            Print_List_Text(stream, "  %s\n", Error_Mark_Markup());
        else if (bits & SPACING_MAX_VIOLATED)
            Print_List_Text(stream, "  %s\n", Warning_Mark_Markup());
        else
            Print_List_Text(stream, "\n");
    }
    if ((bits & SPACING_MIN_VIOLATED) && message_flag && !REFRESH_MODE)
        PrintMessage(r.symbol[0] == 'e' ? "%se%s < %.1lf*d0 = %.1lf mm" : "%sp%s < %.1lf*d0 = %.1lf mm",
                     "Schraubenabstand ", index, r.factor, r.minimum);
    return bits;
}

static void _Lead(char* out, int size, const char* label, const char* word)
{
    if (label == nullptr)
        std::snprintf(out, (size_t)size, "%s%s ╬t", LINE_LEAD, word);
    else if (label[0] == '\0')
        std::snprintf(out, (size_t)size, "%s", LINE_LEAD);
    else
        std::snprintf(out, (size_t)size, "%s%s ╬t", LINE_LEAD, label);
}

int Check_Bolt_Spacing(const FastenerRecord* f, double t, double e, double p, int direction, int weathering,
                       const char* label, PrintStream* stream, int message_flag, int print_satisfied,
                       int check_maximum)
{
    if (f == nullptr)
        return 0;
    const double d0 = _Hole_Diameter(f);
    const char* index = label != nullptr && label[0] == '\0' ? "" : (direction ? "1" : "2");
    const int round_hole = f->bore_type == HOLE_NORMAL || f->bore_type == HOLE_OVERSIZED;
    if (stream != nullptr)
        Set_Paragraph_Tab(2, 3.0);
    int bits = 0;
    char lead[160];
    if (std::fabs(e) > 0.01) {
        SpacingRule r = { "e", e, _Is_Slot(f) ? 1.5 : 1.2, 0.0, nullptr, 0.0 };
        r.minimum = r.factor * d0;
        if (check_maximum && round_hole) {
            r.max_format = weathering ? "%s╬te╬\\%s╬r = %.1lf mm %s max(8%st, 125 mm) = %.1lf mm"
                                      : "%s╬te╬\\%s╬r = %.1lf mm %s 4%st + 40 mm = %.1lf mm";
            r.maximum = weathering ? std::max(8.0 * t, 125.0) : 4.0 * t + 40.0;
        }
        _Lead(lead, sizeof lead, label, "Randabstand:");
        bits |= _Check_Rule(r, lead, index, stream, message_flag, print_satisfied);
    }
    if (std::fabs(p) > 0.01) {
        SpacingRule r = { "p", p, direction ? 2.2 : 2.4, 0.0, nullptr, 0.0 };
        r.minimum = r.factor * d0;
        if (check_maximum) {
            r.max_format = weathering ? "%s╬tp╬\\%s╬r = %.1lf mm %s min(14%st, 175 mm) = %.1lf mm"
                                      : "%s╬tp╬\\%s╬r = %.1lf mm %s min(14%st, 200 mm) = %.1lf mm";
            r.maximum = std::min(14.0 * t, weathering ? 175.0 : 200.0);
        }
        _Lead(lead, sizeof lead, label, "Lochabstand:");
        bits |= _Check_Rule(r, lead, index, stream, message_flag, print_satisfied);
    }
    return bits;
}

/* ---- catalogue values ---- */

static int _Grade_Ok(int grade_index)
{
    return grade_index >= 0 && grade_index < BOLT_GRADE_COUNT;
}

static int _Size_Ok(int size_index)
{
    return size_index >= 0 && size_index < BOLT_SIZE_COUNT;
}

double Get_Bolt_Fyb(int grade_index, double fallback)
{
    return _Grade_Ok(grade_index) ? BOLT_FYB[grade_index] : fallback;
}

double Get_Bolt_Fub(int grade_index, double fallback)
{
    return _Grade_Ok(grade_index) ? BOLT_FUB[grade_index] : fallback;
}

double Get_Bolt_Elongation(int grade_index, double d, double L, double fallback)
{
    if (grade_index >= GRADE_4_6 && grade_index <= GRADE_10_9)
        return BOLT_ELONGATION[grade_index];
    if (grade_index >= GRADE_A50 && grade_index <= GRADE_A80 && L > 0.001) {
        static const double SHARE[3] = { 0.6, 0.4, 0.3 };
        return SHARE[grade_index - GRADE_A50] * d / L * 100.0;
    }
    return fallback;
}

double Get_Hole_Clearance(int size_index, double fallback, int fit_bolt, int two_mm, int oversize)
{
    if (!_Size_Ok(size_index))
        return fallback;
    if (fit_bolt)
        return 0.0;
    if (oversize)
        return HOLE_CLEARANCE_OVERSIZE[size_index];
    if (two_mm)
        return 2.0;
    return HOLE_CLEARANCE_NORMAL[size_index];
}

double Get_Shank_Diameter(int size_index, double fallback, int fit_bolt)
{
    if (!_Size_Ok(size_index))
        return fallback;
    return BOLT_DIAMETER[size_index] + (fit_bolt ? 1.0 : 0.0);
}

double Get_Shank_Area(int size_index, double fallback, int fit_bolt)
{
    if (!_Size_Ok(size_index))
        return fallback;
    const double d = Get_Shank_Diameter(size_index, fallback, fit_bolt);
    return M_PI / 4.0 * d * d;
}

double Get_Stress_Area(int size_index, double fallback)
{
    return _Size_Ok(size_index) ? BOLT_STRESS_AREA[size_index] * 100.0 : fallback;
}

/* HV bolt sets exist from M12 on (index 4). */
static double _Head_Value(int size_index, double fallback, int hv_set, double BoltHeadRow::*field)
{
    if (!_Size_Ok(size_index))
        return fallback;
    return BOLT_HEAD_TABLES[hv_set && size_index >= SIZE_M12 ? 1 : 0][size_index].*field;
}

double Get_Head_Width_Across_Flats(int size_index, double fallback, int hv_set)
{
    return _Head_Value(size_index, fallback, hv_set, &BoltHeadRow::s);
}

double Get_Head_Width_Across_Corners(int size_index, double fallback, int hv_set)
{
    return _Head_Value(size_index, fallback, hv_set, &BoltHeadRow::e);
}

double Get_Washer_Thickness(int size_index, double fallback, int hv_set)
{
    return _Head_Value(size_index, fallback, hv_set, &BoltHeadRow::washer_t);
}

double Get_Washer_Diameter(int size_index, double fallback, int hv_set)
{
    return _Head_Value(size_index, fallback, hv_set, &BoltHeadRow::washer_d);
}

double Get_Head_Height(int size_index, double fallback, int hv_set)
{
    return _Head_Value(size_index, fallback, hv_set, &BoltHeadRow::head_k);
}

double Get_Nut_Height(int size_index, double fallback, int hv_set)
{
    return _Head_Value(size_index, fallback, hv_set, &BoltHeadRow::nut_m);
}

double Get_Min_End_Distance(const FastenerRecord* f)
{
    if (f == nullptr)
        return 0.0;
    return (_Is_Slot(f) ? 1.5 : 1.2) * _Hole_Diameter(f);
}

double Get_Min_Edge_Distance(const FastenerRecord* f)
{
    return Get_Min_End_Distance(f);
}

double Get_Min_Spacing_P1(const FastenerRecord* f)
{
    return f != nullptr ? 2.2 * _Hole_Diameter(f) : 0.0;
}

double Get_Min_Spacing_P2(const FastenerRecord* f)
{
    return f != nullptr ? 2.4 * _Hole_Diameter(f) : 0.0;
}

double Get_Min_Distance_Plain(const FastenerRecord* f)
{
    return f != nullptr ? 1.2 * _Hole_Diameter(f) : 0.0;
}
