/* Edge distance and spacing of a fastener, EN 1993-1-8 Table 3.3:
   e_min = 1.2 d0 (1.5 d0 for slotted holes), p1_min = 2.2 d0,
   p2_min = 2.4 d0; e_max = 4 t + 40 mm (weathering steel max(8 t, 125 mm),
   round holes only), p_max = min(14 t, 200 mm) (weathering steel
   min(14 t, 175 mm)). And single values of the bolt catalogue. */
#include "fasteners/bolt_spacing.h"
#include "kwvlib/side_text.h"
#include "platform/print_symbols.h"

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

/* The least value of Table 3.3 as a multiple of d0: an end or edge distance
   1.2 (slots 1.5), a spacing along the load 2.2, across it 2.4. */
static double _Least_Factor(const FastenerRecord* f, int spacing, int direction)
{
    if (spacing)
        return direction ? 2.2 : 2.4;
    return _Is_Slot(f) ? 1.5 : 1.2;
}

/* One rule line: the minimum, then (with a maximum) the maximum on the same
   line. Written for a violation, or for a kept rule on request. */
struct SpacingRule {
    const char* symbol;          /* "e" or "p" */
    double value, factor, minimum;
    const char* max_format;      /* null: no maximum checked */
    double maximum;
};

/* The decimals (1 to 4) that show a value on its side of a bound it lies
   close to: 26.38 against 26.4 reads "26.38", not "26.4". */
static int _Side_Decimals(double value, double bound)
{
    int decimals = 1;
    double scale = 10.0;
    while (decimals < 4 && std::floor(value * scale + 0.5) == std::floor(bound * scale + 0.5) &&
           std::fabs(value - bound) > 1e-9) {
        decimals++;
        scale *= 10.0;
    }
    return decimals;
}

/* The words of a least value against its distance, without lead:
   "e╬\\1╬r = 25.0 mm < 1.2·d╬\\0╬r = 26.4 mm" (sign given). The distance
   reads on its side of the least value (decided 0.001 mm below it) and of
   every other bound it was read against (other: the refusal of holes that
   meet, count 0 or 1): 11.002 never as "11.0", the refused value. */
static void _Least_Text(char* out, size_t size, const char* symbol, const char* index, double value, const char* sign,
                        double factor, double minimum, const double* other = nullptr, int count = 0)
{
    const int decimals = _Side_Decimals(value, minimum);
    double bounds[2] = { minimum - 0.001, 0.0 };
    if (other && count > 0)
        bounds[1] = *other;
    char shown[48];
    Bound_Side_Text(shown, sizeof shown, value, decimals, bounds, other && count > 0 ? 2 : 1);
    std::snprintf(out, size, "%s╬\\%s╬r = %s mm %s %.1lf%sd╬\\0╬r = %.*lf mm", symbol, index, shown, sign, factor,
                  MULTIPLY_SIGN, decimals, minimum);
}

static int _Check_Rule(const SpacingRule& r, const char* lead, const char* index, PrintStream* stream,
                       int message_flag, int print_satisfied)
{
    int bits = 0;
    if (r.value < r.minimum - 0.001)
        bits |= SPACING_MIN_VIOLATED;
    if (r.max_format != nullptr && r.value > r.maximum + 0.001)
        bits |= SPACING_MAX_VIOLATED;
    if (stream != nullptr && (bits != 0 || print_satisfied)) {
        char text[200];
        _Least_Text(text, sizeof text, r.symbol, index, r.value, Check_Sign_GE(r.value, r.minimum), r.factor,
                    r.minimum);
        Print_List_Text(stream, "%s%s", lead, text);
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
        SpacingRule r = { "e", e, _Least_Factor(f, 0, direction), 0.0, nullptr, 0.0 };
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
        SpacingRule r = { "p", p, _Least_Factor(f, 1, direction), 0.0, nullptr, 0.0 };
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

/* The length of the hole in the direction of a distance: a slot's length
   d_L = d + its extra length where it runs that way, else d0. */
static double _Hole_Length(const FastenerRecord* f, int direction, int* slot_length)
{
    const int along = f->bore_type == HOLE_SHORT_SLOT_ALONG || f->bore_type == HOLE_LONG_SLOT_ALONG;
    const int across = f->bore_type == HOLE_SHORT_SLOT_ACROSS || f->bore_type == HOLE_LONG_SLOT_ACROSS;
    *slot_length = f->kind != FASTENER_RIVET && (direction ? along : across) && f->bore_extra > f->clearance;
    return *slot_length ? f->d + f->bore_extra : _Hole_Diameter(f);
}

/* Less plate than this (mm) between two holes, or between a hole and the
   edge, is none: a rounding of the typed distances, not a value read as
   not given. */
static const double HOLES_TOUCH_TOLERANCE = 0.001;

int Check_Bolt_Holes_Apart(const FastenerRecord* f, double value, int spacing, int direction, const char* symbol,
                           PrintStream* stream, int message_flag, long field)
{
    if (f == nullptr)
        return 0;
    char named[120];
    if (symbol == nullptr) {
        std::snprintf(named, sizeof named, "%s╬\\%s╬r", spacing ? "p" : "e", direction ? "1" : "2");
        symbol = named;
    }
    int slot_length = 0;
    const double hole = _Hole_Length(f, direction, &slot_length);
    /* the holes touch or overlap, or the hole reaches the edge: no plate
       is left between them */
    const double reach = spacing ? hole : 0.5 * hole;
    if (value - reach >= HOLES_TOUCH_TOLERANCE)
        return 0;
    const int decimals = _Side_Decimals(value, reach);
    return Input_Error(stream, message_flag, field, "", "%s = %.*lf mm " G_LE " %s%s = %.*lf mm: %s", symbol, decimals,
                       value, slot_length ? "d╬\\L╬r" : "d╬\\0╬r", spacing ? "" : "/2", decimals, reach,
                       spacing ? "die Löcher berühren oder überschneiden sich"
                               : "das Loch reicht an den Rand oder darüber");
}

int Check_Bolt_Pattern_Distance(const FastenerRecord* f, double value, int spacing, int direction, PrintStream* stream,
                                int message_flag, long field)
{
    if (f == nullptr)
        return 0;
    const char* symbol = spacing ? "p" : "e";
    const char* index = direction ? "1" : "2";
    if (Check_Bolt_Holes_Apart(f, value, spacing, direction, nullptr, stream, message_flag, field))
        return 1;
    const int bits = Check_Bolt_Spacing(f, 0.0, spacing ? 0.0 : value, spacing ? value : 0.0, direction, 0, "",
                                        nullptr, 0, 0, 0);
    if (!(bits & SPACING_MIN_VIOLATED))
        return 0;
    const double factor = _Least_Factor(f, spacing, direction);
    int slot_length = 0;
    const double hole = _Hole_Length(f, direction, &slot_length);
    const double apart = (spacing ? hole : 0.5 * hole) + HOLES_TOUCH_TOLERANCE;     /* refused below */
    char text[200];
    _Least_Text(text, sizeof text, symbol, index, value, "<", factor, factor * _Hole_Diameter(f), &apart, 1);
    return Input_Condition(stream, message_flag, field, "", "%s", text);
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
