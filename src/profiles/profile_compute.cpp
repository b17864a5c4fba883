/* Completion, validation and section values of a profile record. */
#include "profiles/profile.h"

#include <cmath>
#include <cstddef>
#include <cstring>

#include "kwvlib/strhelp.h"
#include "stahl_ec3/komponenten/input_errors.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/verdict.h"

// Completes a profile record in place, rejects shapes that cannot exist and then has the section
// values computed. Both public compute functions run the same internal routine and differ in
// whether an error is tied to an input field. That routine settles the name, the dimensions by
// type, the weld throats, the section values and last the material; the order matters because
// later steps read dimensions that earlier ones corrected. It returns 0 for success and also for a
// record with nothing selected, else 1. The caller's record may already be changed when 1 comes
// back.
static int _Is_Double_T(int type)
{
    return type == PROFILE_I || type == PROFILE_H || type == PROFILE_DIL ||
           type == PROFILE_S || type == PROFILE_W;
}

static void _Zero_Welds(ProfileRecord* p)
{
    p->a_o = p->a_u = 0;
}

/* The weld kinds (fillet or full penetration) that the type has: both
   web-to-flange welds of a double-T, the top one of a T. The record keeps
   the switches as stored for every type; the others have no such weld. */
static int _Weld_Kind_In_Use(const ProfileRecord* p, int top)
{
    if (_Is_Double_T(p->type))
        return top ? p->weld_kind_o : p->weld_kind_u;
    if (top && (p->type == PROFILE_T || p->type == PROFILE_HALF_I))
        return p->weld_kind_o;
    // Returning 0 here keeps _Weld_Throat from turning a zeroed throat into half the web when the
    // stored switch happens to be set.
    return 0;
}

static void _Zero_Radii(ProfileRecord* p)
{
    p->r_o = p->r_u = p->r_2o = p->r_2u = 0;
}

/* The trapezoid's top must hold the two inclined webs: raise it to their
   horizontal projection until it does. 0 when a web lies (nearly) flat. */
static int _Trapezoid_Top_Width(ProfileRecord* p)
{
    // The inclination is read again on each pass because the widths may just have been changed;
    // 100 passes bound the loop.
    for (int i = 0; i < 100; i++) {
        double alpha = Get_Profile_Web_Inclination(p);
        double c = std::cos(alpha);
        if (c < 1e-3)
            return 0;
        // Twice the horizontal cut through one web, less what the web's slope gains within the top
        // plate. With t_w = 10 and t_fo = 10, vertical webs (alpha = 0) need 20; at 45 degrees it
        // is 2 * (14.14 - 10) = 8.28.
        double w = 2 * (p->t_w / c - p->t_fo * std::tan(alpha));
        if (w - 0.001 <= p->b_fo)
            return 1;
        p->b_fo = w;
        // The bottom follows the raised top, so that raising never leaves it the narrower of the
        // two.
        if (w > p->b_fu)
            p->b_fu = w;
    }
    // The widths did not settle within the passes: the last ones are accepted unless the web has
    // become nearly flat.
    return std::cos(Get_Profile_Web_Inclination(p)) >= 1e-3;
}

/* Completes the record by its type; 1 when the shape is valid. */
static int _Complete_And_Validate(ProfileRecord* p)
{
    switch (p->type) {
    case PROFILE_FLAT:
        // Marking the type as rolled makes _Compute skip the weld step.
        p->rolled = 1;
        p->b_fo = p->t_fo = p->b_fu = p->t_fu = 0;
        _Zero_Radii(p);
        _Zero_Welds(p);
        return !(p->t_w < 0.001 || p->h < 0.001);
    case PROFILE_ROUND_BAR:
        p->rolled = 1;
        p->t_w = p->b_fo = p->t_fo = p->b_fu = p->t_fu = 0;
        _Zero_Radii(p);
        _Zero_Welds(p);
        return !(p->h < 0.001);
    case PROFILE_ANGLE:
        p->b_fu = p->t_fu = p->r_u = p->a_u = 0;
        // A toe radius cannot exceed the thickness of its leg: r_2o = 12 on t_w = 8 becomes 8.
        p->r_2o = std::fmin(p->r_2o, p->t_w);
        p->r_2u = std::fmin(p->r_2u, p->t_fo);
        return !(p->t_fo < 0.001 || p->t_w < 0.001 || p->b_fo < p->t_w || p->h < p->t_fo);
    case PROFILE_C: case PROFILE_U: case PROFILE_Z:
        p->b_fu = p->t_fu = p->r_u = p->r_2u = p->a_u = 0;
        p->r_2o = std::fmin(p->r_2o, p->t_fo);
        return !(p->t_fo < 0.001 || p->b_fo < p->t_w || p->t_w < 0.001 || p->h < 2 * p->t_fo);
    case PROFILE_RECTANGLE:
        // One set of flange values describes both sides: whatever was stored for the lower side is
        // overwritten by the upper one.
        p->b_fu = p->b_fo;
        p->t_fu = p->t_fo;
        p->r_u = p->r_o;
        p->r_2u = p->r_2o;
        p->a_u = p->a_o;
        return !(p->t_w < 0.001 || p->b_fo < 0.001 || p->t_fo < 0.001 || p->h < 0.001);
    case PROFILE_TUBE:
        p->rolled = 1;
        p->b_fo = p->t_fo = p->b_fu = p->t_fu = 0;
        _Zero_Radii(p);
        _Zero_Welds(p);
        return !(p->t_w < 0.001 || p->h < 2 * p->t_w);
    case PROFILE_T: case PROFILE_HALF_I:
        p->b_fo = std::fmax(p->b_fo, p->t_w);
        p->b_fu = p->t_fu = p->r_u = p->r_2u = p->a_u = 0;
        p->r_2o = std::fmin(p->r_2o, p->t_fo);
        return !(p->t_fo < 0.001 || p->t_w < 0.001 || p->b_fo < 0.001 || p->h < p->t_fo);
    case PROFILE_BOX: {
        p->b_fo = std::fmax(p->b_fo, 2 * p->t_w);
        p->b_fu = std::fmax(p->b_fu, 2 * p->t_w);
        // A missing flange thickness is taken from the other flange. If both are missing, the
        // value stays below 0.001 and the check below rejects the box.
        if (p->t_fo < 0.001)
            p->t_fo = p->t_fu;
        else if (p->t_fu < 0.001)
            p->t_fu = p->t_fo;
        p->rolled = 0;
        _Zero_Radii(p);
        _Zero_Welds(p);
        // An overhang may take up at most half its flange, and the height must be at least three
        // times the difference of the flange widths: 300 over 200 needs h >= 300.
        return !(p->t_fo < 0.001 || p->b_fo < 0.001 || p->t_fu < 0.001 || p->b_fu < 0.001 ||
                 p->t_w < 0.001 || p->h < p->t_fo + p->t_fu || p->b_uo > p->b_fo / 2 ||
                 p->b_uu > p->b_fu / 2 || p->h < 3 * std::fabs(p->b_fo - p->b_fu));
    }
    case PROFILE_TRAPEZOID: {
        // The bottom may exceed the top by at most the height: h = 200, b_fo = 100 and b_fu = 400
        // give b_fu = 300. This precedes the raising of the top, which then starts from the
        // limited width.
        if (p->b_fu - p->b_fo > p->h)
            p->b_fu = p->h + p->b_fo;
        int flat = !_Trapezoid_Top_Width(p);
        p->rolled = 0;
        _Zero_Radii(p);
        _Zero_Welds(p);
        return !(flat || p->b_fo < 0.001 || p->t_fo < 0.001 || p->t_w < 0.001 ||
                 p->b_fu < 0.001 || p->h < p->t_fo);
    }
    default:
        if (!_Is_Double_T(p->type))
            return 0;       /* no such type */
        p->b_fo = std::fmax(p->b_fo, p->t_w);
        p->b_fu = std::fmax(p->b_fu, p->t_w);
        if (p->t_fo < 0.001)
            p->t_fo = p->t_fu;
        else if (p->t_fu < 0.001)
            p->t_fu = p->t_fo;
        if (p->t_fo < 0.001 || p->b_fo < 0.001 || p->b_fu < 0.001 || p->t_w < 0.001 ||
            p->h < p->t_fo + p->t_fu)
            return 0;
        // The radii are limited after the missing thickness has been filled in; earlier, a flange
        // thickness of 0 would have cut its radius to 0.
        p->r_2o = std::fmin(p->r_2o, p->t_fo);
        p->r_2u = std::fmin(p->r_2u, p->t_fu);
        return 1;
    }
}

/* A fillet weld's throat is at least 3 mm and no thicker than the thinner
   of the plates it joins; a full-penetration weld counts with half the
   web. */
static void _Weld_Throat(double* a, int full_penetration, double t_w, double t_f,
                         PrintStream* stream, const char* prefix, const char* format)
{
    // This comes before the 3 mm minimum, which therefore does not apply: a 4 mm web gives 2 mm.
    if (full_penetration) {
        *a = t_w / 2;
        return;
    }
    if (*a <= 0.01)
        return;             /* no weld */
    if (*a < 3.0) {
        *a = 3.0;
        if (stream != nullptr)
            Print_List_Text(stream, format, LINE_LEAD, prefix, 3.0, 3.0);
        return;
    }
    // A plate thickness up to 0.1 counts as not given and sets no limit. With a = 12, t_w = 8 and
    // t_f = 10 the throat becomes 8.
    if (t_w > 0.1 && t_w < *a)
        *a = t_w;
    if (t_f > 0.1 && t_f < *a)
        *a = t_f;
}

/* A profile that cannot be computed; with a field (the profile's place in
   the caller's record) an input error noted under the profile's own field
   that describes it: the name of a manager profile, else the class. */
static void _Report(PrintStream* stream, int message_flag, const char* prefix, const char* text,
                    const ProfileRecord* p, long field)
{
    if (field != NO_FIELD) {
        // The offset within the record is added to the record's own place, which gives the place
        // of the single input field.
        const size_t own = p->source == SOURCE_MANAGER ? offsetof(ProfileRecord, name) : offsetof(ProfileRecord, type);
        Input_Error(stream, message_flag, field + (long)own, prefix, "%s", text);
        return;
    }
    if (stream != nullptr)
        Print_List_Text(stream, "%s%s%s %s\n", LINE_LEAD, prefix, text, Error_Mark_Markup());
    if (message_flag)
        PrintMessage("%s%s", prefix, text);
}

static int _Compute(ProfileRecord* p, PrintStream* stream, int message_flag, const char* prefix, long field);

int Profile_Compute(ProfileRecord* p, PrintStream* stream, int message_flag, const char* prefix)
{
    return _Compute(p, stream, message_flag, prefix, NO_FIELD);
}

int Profile_Compute_Noted(ProfileRecord* p, PrintStream* stream, int message_flag, const char* prefix, long field)
{
    return _Compute(p, stream, message_flag, prefix, field);
}

static int _Compute(ProfileRecord* p, PrintStream* stream, int message_flag, const char* prefix, long field)
{
    // Nothing is selected: the record stays untouched and the result is the same 0 as for success.
    if (p == nullptr || p->source == SOURCE_NONE || p->type == PROFILE_DEFAULT)
        return 0;
    if (prefix == nullptr)
        prefix = "";

    if (p->source == SOURCE_MANAGER) {
        Normalize_Profile_Name(p->name);
        // Blanks are removed from a copy, so the record's name keeps its own; fewer than three
        // remaining characters count as no selection.
        char compact[PROFILE_NAME_SIZE];
        std::snprintf(compact, sizeof compact, "%s", p->name);
        Remove_Blanks(compact);
        if (std::strlen(compact) < 3) {
            _Report(stream, message_flag, prefix, "Fehler bei der Profilauswahl", p, field);
            return 1;
        }
    }

    // The range test comes first, so the completion never runs for a type outside the known range.
    if (p->type < 0 || p->type >= PROFILE_TYPE_COUNT || !_Complete_And_Validate(p)) {
        _Report(stream, message_flag, prefix, "Fehler bei der Querschnittsbeschreibung", p, field);
        return 1;
    }

    // The throats are limited after the completion because they are measured against the filled-in
    // flange thicknesses.
    if (!p->rolled) {
        _Weld_Throat(&p->a_o, _Weld_Kind_In_Use(p, 1), p->t_w, p->t_fo, stream, prefix,
                     "%s%swirksame Nahtdicke a╬\\o╬r < %.1lf mm, wird auf a╬\\o╬r = %.1lf mm gesetzt.\n");
        _Weld_Throat(&p->a_u, _Weld_Kind_In_Use(p, 0), p->t_w, p->t_fu, stream, prefix,
                     "%s%swirksame Nahtdicke a╬\\u╬r < %.1lf mm, wird auf a╬\\u╬r = %.1lf mm gesetzt\n");
    }

    if (p->type == PROFILE_RECTANGLE || p->type == PROFILE_TUBE) {
        if (p->source == SOURCE_MANAGER) {
            /* the names end in "(k)" cold-formed or "(w)" hot-finished */
            char compact[PROFILE_NAME_SIZE];
            std::snprintf(compact, sizeof compact, "%s", p->name);
            Remove_Blanks(compact);
            size_t n = std::strlen(compact);
            // The letter stands just before the closing bracket, so it is the last character but
            // one. The comparison is case-sensitive, and whatever is not 'k' counts as
            // hot-finished.
            p->hot_formed = (n >= 2 && compact[n - 2] == 'k') ? 0 : 1;
        }
    }
    /* other types keep the switch as stored: only hollow sections use it */

    Calc_Profile_Dwqb_Values(p, nullptr, nullptr, 0, 0, nullptr);
    Profile_Closed_Form_Values(p);
    p->I_w = 0;

    // The material is checked last because it needs the greatest thickness of the completed shape;
    // any non-zero result becomes 1.
    return Check_Stored_Steel_Material(&p->material, Get_Profile_Max_Thickness(p), stream, message_flag,
                                prefix) != 0 ? 1 : 0;
}

void Normalize_Profile_Name(char* name)
{
    if (name == nullptr)
        return;
    char copy[512];
    std::snprintf(copy, sizeof copy, "%s", name);
    To_Upper(copy);
    Trim_Blanks(copy);
    size_t n = std::strlen(copy);
    // A name that already ends in a letter, such as "HE280A", is left alone. The unsigned
    // comparison makes bytes above 127 count as letters too.
    if (n < 3 || copy[0] != 'H' || copy[1] != 'E' ||
        (copy[2] != 'A' && copy[2] != 'B' && copy[2] != 'M') ||
        (unsigned char)copy[n - 1] >= 'A')
        return;
    /* "HEA280" is written "HE280A": digits first, then the series letter */
    char rebuilt[512];
    size_t k = 0;
    rebuilt[k++] = 'H';
    rebuilt[k++] = 'E';
    // Two passes keep the order within each group: "HEA280" first yields "HE280", then the "A" is
    // appended.
    for (size_t i = 2; i < n; i++)
        if ((unsigned char)copy[i] < 'A')
            rebuilt[k++] = copy[i];
    for (size_t i = 2; i < n; i++)
        if ((unsigned char)copy[i] >= 'A')
            rebuilt[k++] = copy[i];
    rebuilt[k] = '\0';
    // The rebuilt name is written back over the same number of characters, so the buffer cannot
    // overflow and the old terminator stays valid. If the length differs, the name remains as it
    // was.
    if (k == std::strlen(name))
        std::memcpy(name, rebuilt, k);
}

int Profile_Type_Matches(int type, int required)
{
    // Outside 4 to 15 the types must be equal. Within that range the required type is reduced to
    // the representative of its group, while the given type is compared as it stands.
    if (required < 4 || required > 15)
        return type == required;
    switch (required) {
    case PROFILE_C: case PROFILE_U:          return type == PROFILE_U;
    case PROFILE_RECTANGLE: case PROFILE_TUBE: return type == PROFILE_TUBE;
    case PROFILE_T: case PROFILE_HALF_I:     return type == PROFILE_T;
    case PROFILE_Z:                          return type == PROFILE_Z;
    default:                                 return type == PROFILE_I;
    }
}

double Trapezoid_Area(double height, double top, double bottom)
{
    // Without a bottom wider by more than 0.001 the area is that of a rectangle on the top width.
    // Height 50, top 100 and bottom 200 give 7500.
    if (bottom - top > 0.001)
        return (top + bottom) * height / 2;
    return height * top;
}
