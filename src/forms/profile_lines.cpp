/* The dimension lines of a parametrised profile. In the normal mode one
   value stands for the equal upper and lower parts and is written into
   both fields when the user types it; the detailed mode asks for them
   separately. */
#include <type_traits>
#include <cstdio>
#include <cstring>

#include "forms/error_notes.h"
#include "forms/formconv.h"
#include "forms/option_sides.h"
#include "forms/profile_form.h"
#include "stahl_ec3/enddlg.h"

/* The dimensions d1 .. d8 of the record. */
static double ProfileRecord::* const DIMENSIONS[9] = {
    nullptr,
    &ProfileRecord::h,    &ProfileRecord::t_w,  &ProfileRecord::b_fo, &ProfileRecord::t_fo,
    &ProfileRecord::b_fu, &ProfileRecord::t_fu, &ProfileRecord::b_uo, &ProfileRecord::b_uu,
};
/* Their names in a note. */
static const char* const DIMENSION_NAMES[9] = {"", "h", "t_w", "b_fo", "t_fo", "b_fu", "t_fu", "b_uo", "b_uu"};

static double* _Dimension(ProfileRecord* p, int i)
{
    return &(p->*DIMENSIONS[i >= 1 && i <= 8 ? i : 8]);
}

struct DimensionLine {
    const char* caption;
    const char* symbol;
    const char* index;          /* null: none */
    int field;                  /* d1 .. d8 */
};

/* A type's lines and the fields the normal mode copies (to, from). */
struct TypeLines {
    int count;
    DimensionLine lines[6];
    int copies[2][2];
};

static int _Is_Double_T(int type)
{
    return type == PROFILE_I || type == PROFILE_H || type == PROFILE_DIL || type == PROFILE_S || type == PROFILE_W;
}

static TypeLines _Type_Lines(int type, int detailed)
{
    if (_Is_Double_T(type)) {
        if (detailed)
            return {6,
                    {{"Profilhöhe", "h", nullptr, 1},
                     {"Stegdicke", "t", "w", 2},
                     {"Flanschbreite oben", "b", "fo", 3},
                     {"Flanschdicke oben", "t", "fo", 4},
                     {"Flanschbreite unten", "b", "fu", 5},
                     {"Flanschdicke unten", "t", "fu", 6}},
                    {{0, 0}, {0, 0}}};
        return {4,
                {{"Profilhöhe", "h", nullptr, 1},
                 {"Stegdicke", "t", "w", 2},
                 {"Flanschbreite", "b", "f", 3},
                 {"Flanschdicke", "t", "f", 4}},
                {{5, 3}, {6, 4}}};
    }
    switch (type) {
    case PROFILE_FLAT:
        return {2, {{"Höhe", "h", nullptr, 1}, {"Dicke", "t", nullptr, 2}}, {{0, 0}, {0, 0}}};
    case PROFILE_ROUND_BAR:
        return {1, {{"Durchmesser", "d", nullptr, 1}}, {{0, 0}, {0, 0}}};
    case PROFILE_ANGLE:
        if (detailed)
            return {4,
                    {{"Schenkellänge 1", "l", "1", 1},
                     {"Schenkeldicke 1", "t", "1", 2},
                     {"Schenkellänge 2", "l", "2", 3},
                     {"Schenkeldicke 2", "t", "2", 4}},
                    {{0, 0}, {0, 0}}};
        return {3,
                {{"Schenkellänge 1", "l", "1", 1}, {"Schenkeldicke", "t", nullptr, 2}, {"Schenkellänge 2", "l", "2", 3}},
                {{4, 2}, {0, 0}}};
    case PROFILE_C:
    case PROFILE_U:
        if (detailed)
            return {4,
                    {{"Steghöhe", "h", nullptr, 1},
                     {"Stegdicke", "t", "w", 2},
                     {"Schenkellängen", "l", nullptr, 3},
                     {"Schenkeldicken", "t", "f", 4}},
                    {{0, 0}, {0, 0}}};
        return {3,
                {{"Steghöhe", "h", nullptr, 1}, {"Schenkellängen", "l", nullptr, 3}, {"Blechdicke", "t", nullptr, 4}},
                {{2, 4}, {0, 0}}};
    case PROFILE_RECTANGLE:
        if (detailed)
            return {4,
                    {{"Profilhöhe", "h", nullptr, 1},
                     {"Profilbreite", "b", nullptr, 3},
                     {"Flanschdicke", "t", "f", 4},
                     {"Stegdicke", "t", "w", 2}},
                    {{0, 0}, {0, 0}}};
        return {3,
                {{"Profilhöhe", "h", nullptr, 1}, {"Profilbreite", "b", nullptr, 3}, {"Blechdicke", "t", nullptr, 4}},
                {{2, 4}, {0, 0}}};
    case PROFILE_TUBE:
        return {2, {{"Durchmesser", "d", nullptr, 1}, {"Wanddicke", "t", nullptr, 2}}, {{0, 0}, {0, 0}}};
    case PROFILE_T:
    case PROFILE_HALF_I:
        return {4,
                {{"Profilhöhe", "h", nullptr, 1},
                 {"Stegdicke", "t", "w", 2},
                 {"Flanschbreite", "b", "f", 3},
                 {"Flanschdicke", "t", "f", 4}},
                {{0, 0}, {0, 0}}};
    case PROFILE_Z:
        return {4,
                {{"Steghöhe", "h", nullptr, 1},
                 {"Stegdicke", "t", "w", 2},
                 {"Flanschbreite", "b", nullptr, 3},
                 {"Flanschdicken", "t", "f", 4}},
                {{0, 0}, {0, 0}}};
    case PROFILE_BOX:
        return {6,
                {{"Profilhöhe", "h", nullptr, 1},
                 {"Stegdicke", "t", "w", 2},
                 {"Flanschbreite oben", "b", "fo", 3},
                 {"Flanschbreite unten", "b", "fu", 5},
                 {"Überstand", "b", "ü", 7},
                 {"Flanschdicke", "t", "f", 4}},
                {{8, 7}, {6, 4}}};
    case PROFILE_TRAPEZOID:
        if (detailed)
            return {5,
                    {{"Profilhöhe", "h", nullptr, 1},
                     {"Stegdicke", "t", "w", 2},
                     {"Flanschbreite", "b", "f", 3},
                     {"Fußbreite", "b", nullptr, 5},
                     {"Flanschdicke", "t", "f", 4}},
                    {{0, 0}, {0, 0}}};
        return {4,
                {{"Profilhöhe", "h", nullptr, 1},
                 {"Flanschbreite", "b", "f", 3},
                 {"Fußbreite", "b", nullptr, 5},
                 {"Blechdicke", "t", nullptr, 4}},
                {{2, 4}, {0, 0}}};
    default:
        return {0, {}, {{0, 0}, {0, 0}}};
    }
}

/* A kept value is named as the detailed mode shows it (an angle's second
   leg thickness is t_2 there, not t_fo); a field no mode shows keeps the
   record's name. */
static void _Shown_Name(int type, int field, char* name, size_t size)
{
    const TypeLines t = _Type_Lines(type, 1);
    for (int i = 0; i < t.count; i++)
        if (t.lines[i].field == field) {
            snprintf(name, size, "%s%s%s", t.lines[i].symbol, t.lines[i].index ? "_" : "",
                     t.lines[i].index ? t.lines[i].index : "");
            return;
        }
    snprintf(name, size, "%s", DIMENSION_NAMES[field >= 1 && field <= 8 ? field : 8]);
}

/* The name of a dimension in a note that stands under another field: the
   detailed mode's caption, else the record's name. */
static const char* _Note_Name(int type, int field)
{
    const TypeLines t = _Type_Lines(type, 1);
    for (int i = 0; i < t.count; i++)
        if (t.lines[i].field == field)
            return t.lines[i].caption;
    return DIMENSION_NAMES[field >= 1 && field <= 8 ? field : 8];
}

void Profile_Notes_Through(const ProfileRecord* p, const void* shown)
{
    if (!p)
        return;
    for (int i = 1; i <= 8; i++)
        Show_Error_Notes_Through(&(p->*DIMENSIONS[i]), shown, _Note_Name(p->type, i));
    static const struct {
        double ProfileRecord::*value;
        const char* name;
    } OTHERS[] = {{&ProfileRecord::r_o, "r_o"},   {&ProfileRecord::r_u, "r_u"}, {&ProfileRecord::r_2o, "r_2o"},
                  {&ProfileRecord::r_2u, "r_2u"}, {&ProfileRecord::a_o, "a_o"}, {&ProfileRecord::a_u, "a_u"}};
    for (const auto& o : OTHERS)
        Show_Error_Notes_Through(&(p->*o.value), shown, o.name);
}

static const char* _Heading(int type)
{
    static const char* const HEADINGS[PROFILE_TYPE_COUNT] = {
        nullptr,    "Flachstahl", "Rundeisen",  "L-Profil",           "I-Profil",   "I-Profil",
        "C-Profil", "I-Profil",   "Rechteckhohlprofil", "Rohrprofil", "I-Profil",   "T-Profil",
        "U-Profil", "I-Profil",   "Z-Profil",   "T-Profil",           "Hohlkasten", "Trapezprofil",
    };
    return type > 0 && type < PROFILE_TYPE_COUNT ? HEADINGS[type] : nullptr;
}

/* One value line of the block: caption at x + 20 (or the x given), symbol
   at x + 165, the subscript 8 px right of it (6 after "t"). */
static void _Line(int view, int x, int y, const char* caption, int caption_x, const char* symbol, const char* index,
                  double* value, int on, int* slot)
{
    const int index_x = symbol[0] == 't' ? 171 : 173;
    Add_Value_Line(view, x, y, {caption_x, 165, index_x, 200, 265},
                   {caption, symbol, index, value, "%6.1f", Clamp_Non_Negative, "mm"}, Form_Text_Colour(on),
                   Form_Unit_Colour(on), slot);
}

/* The light green frame of a heading, y moved up first. */
static void _Heading_Frame(int view, int x, int* y, int step)
{
    *y -= step - 14;
    Add_Frame_to_View(view, x + 20, *y - 8, x + 175, *y + 2, UI_PALE_GREEN);
}

/* The values of the normal mode that stand for a pair (the lower flange
   of a symmetric section, its radius and weld) follow the value shown when
   the user changed that one, or the class, since the block's last build:
   his own choice, of which the page's gate is told. Else they keep what
   the record holds (a file may store them apart), and one that differs is
   named under the lines. */
struct Following {
    const ProfileRecord* last;          /* the block after its last build; null at the first */
    char kept[160];                     /* "b_fu = 290.0 mm, ..." */
};

static void _Note_Kept(Following* f, const char* name, double value, const char* unit)
{
    const size_t used = strlen(f->kept);
    snprintf(f->kept + used, sizeof f->kept - used, "%s%s = %.1f%s", used ? ", " : "", name, value, unit);
}

static int _User_Changed(const Following* f, const ProfileRecord* p)
{
    return f->last && f->last->type != p->type;
}

static void _Note_Kept(Following* f, const char* name, int value)
{
    const size_t used = strlen(f->kept);
    snprintf(f->kept + used, sizeof f->kept - used, "%s%s = %d", used ? ", " : "", name, value);
}

/* A length is named with its unit, a switch (the weld kind) without; a
   value the section derives itself (no name) follows the user's change and
   is never named. */
template <class T>
static void _Follow(ProfileRecord* p, Following* f, T ProfileRecord::*to, T ProfileRecord::*from, const char* name)
{
    if (p->*to == p->*from)
        return;
    if (_User_Changed(f, p) || (f->last && f->last->*from != p->*from)) {
        p->*to = p->*from;
        Option_Switch_Applied();
        return;
    }
    if (!name)
        return;
    if constexpr (std::is_same_v<T, double>)
        _Note_Kept(f, name, p->*to, " mm");
    else
        _Note_Kept(f, name, p->*to);
}

/* Radius lines of a rolled profile. */
static int _Radius_Lines(ProfileRecord* p, Following* f, int view, int x, int y, int step, int on, int detailed)
{
    const int type = p->type;
    const int double_t = _Is_Double_T(type);
    int* slot = Take_Enable_Slot(on);
    const int second = (type >= PROFILE_ANGLE && type <= PROFILE_RECTANGLE) || (type >= PROFILE_S && type <= PROFILE_Z);
    Add_Caption_to_View(view, x + 40, y, "Ausrundungsradius", FONT_NORMAL, Form_Text_Colour(on), 0);
    if (detailed && double_t) {
        _Line(view, x, y, nullptr, 20, "r", "o", &p->r_o, on, slot);
        y += step;
        _Line(view, x, y, nullptr, 20, "r", "u", &p->r_u, on, slot);
    } else {
        /* only the double-T family computes with a lower radius of its
           own: the section sets it (to r or to 0) for every other type, so
           a stored one there is no kept input to name */
        if (!detailed && double_t)
            Show_Error_Notes_Through(&p->r_u, &p->r_o, "r_u");
        _Line(view, x, y, nullptr, 20, "r", nullptr, &p->r_o, on, slot);
        if (!detailed)
            _Follow(p, f, &ProfileRecord::r_u, &ProfileRecord::r_o, double_t ? "r_u" : nullptr);
    }
    y += step;
    if (second) {
        const char* index = !detailed ? "2" : double_t ? "2o" : type == PROFILE_ANGLE ? "2,1" : "2";
        const int lower_shown = detailed && (double_t || type == PROFILE_ANGLE);
        /* only these two compute with a second lower radius of their own */
        const char* lower = double_t ? "r_2u" : type == PROFILE_ANGLE ? "r_2,2" : nullptr;
        if (!lower_shown && lower)
            Show_Error_Notes_Through(&p->r_2u, &p->r_2o, lower);
        _Line(view, x, y, nullptr, 20, "r", index, &p->r_2o, on, slot);
        y += step;
        if (lower_shown) {
            _Line(view, x, y, nullptr, 20, "r", double_t ? "2u" : "2,2", &p->r_2u, on, slot);
            y += step;
        } else {
            _Follow(p, f, &ProfileRecord::r_2u, &ProfileRecord::r_2o, lower);
        }
    } else {
        /* a class without a second radius: gone when the user chose the
           class, else kept as stored (the section computes with it) */
        for (double ProfileRecord::*r : {&ProfileRecord::r_2o, &ProfileRecord::r_2u})
            if (p->*r != 0.0 && _User_Changed(f, p)) {
                p->*r = 0.0;
                Option_Switch_Applied();
            } else if (p->*r != 0.0) {
                _Note_Kept(f, r == &ProfileRecord::r_2o ? "r_2o" : "r_2u", p->*r, " mm");
            }
    }
    return y;
}

/* Web-to-flange welds of a welded profile: fillet with its throat or
   full-penetration butt weld, upper and (detailed) lower. */
static int _Weld_Lines(ProfileRecord* p, Following* f, int view, int x, int y, int step, int small_step, int on,
                       int detailed)
{
    int* slot = Take_Enable_Slot(on);
    const int colour = Form_Text_Colour(on);
    if (p->type == PROFILE_DEFAULT || p->type >= PROFILE_TYPE_COUNT) {
        _Line(view, x, y, "Schweißnahtdicke", 40, "a", nullptr, &p->a_o, on, slot);
        return y + step;
    }
    const int double_t = _Is_Double_T(p->type);
    const int pairs = detailed && double_t ? 2 : 1;
    if (double_t && !detailed)
        Show_Error_Notes_Through(&p->a_u, &p->a_o, "a_u");
    for (int k = 0; k < pairs; k++) {
        int* kind = k == 0 ? &p->weld_kind_o : &p->weld_kind_u;
        double* a = k == 0 ? &p->a_o : &p->a_u;
        Add_Option_Button_to_View(view, x + 60, y, "Kehlnaht", FONT_NORMAL, colour, 0, kind, slot);
        if (*kind == 0) {
            Add_Caption_to_View(view, x + 111, y, ": Dicke", FONT_NORMAL, colour, 0);
            _Line(view, x, y, nullptr, 20, "a", pairs == 2 ? (k == 0 ? "o" : "u") : nullptr, a, on, slot);
        }
        y += small_step;
        Add_Option_Button_to_View(view, x + 60, y, "Stumpfnaht", FONT_NORMAL, colour, 2, kind, slot);
        if (*kind == 2) {
            const char* note = pairs == 1 ? " (durchgeschweißt)"
                               : k == 0   ? " (oben durchgeschweißt)"
                                          : " (unten durchgeschweißt)";
            Add_Caption_to_View(view, x + 126, y, note, FONT_NORMAL, colour, 0);
        }
        y += step;
    }
    if (double_t && !detailed) {
        _Follow(p, f, &ProfileRecord::a_u, &ProfileRecord::a_o, "a_u");
        _Follow(p, f, &ProfileRecord::weld_kind_u, &ProfileRecord::weld_kind_o, "Naht unten");
    }
    return y;
}

static int _Lines(ProfileRecord* p, Following* f, int view, int x, int y, int step, int small_step, int* slot,
                  int one_class, int detailed)
{
    const int on = Is_Enabled(*slot);
    const int colour = Form_Text_Colour(on);
    const int type = p->type;
    const char* heading = _Heading(type);
    if (one_class && heading) {
        _Heading_Frame(view, x, &y, step);
        Add_Caption_to_View(view, x + 25, y, heading, FONT_SUBSCRIPT, colour, 0);
        y += small_step;
    }
    if (type == PROFILE_DEFAULT || type < 0 || type >= PROFILE_TYPE_COUNT) {
        _Heading_Frame(view, x, &y, step);
        y += step;
    }
    const TypeLines t = _Type_Lines(type, detailed);
    /* a value the normal mode shows in its pair's field: its notes there */
    if (!detailed)
        for (const auto& copy : t.copies)
            if (copy[0] > 0)
                Show_Error_Notes_Through(_Dimension(p, copy[0]), _Dimension(p, copy[1]), _Note_Name(type, copy[0]));
    for (int i = 0; i < t.count; i++) {
        const DimensionLine& d = t.lines[i];
        _Line(view, x, y, d.caption, 20, d.symbol, d.index, _Dimension(p, d.field), on, slot);
        y += step;
    }
    if (!detailed)
        for (const auto& copy : t.copies)
            if (copy[0] > 0) {
                char name[16];
                _Shown_Name(type, copy[0], name, sizeof name);
                _Follow(p, f, DIMENSIONS[copy[0]], DIMENSIONS[copy[1]], name);
            }

    if (type == PROFILE_RECTANGLE || type == PROFILE_TUBE) {
        Add_Option_Button_to_View(view, x + 40, y, "kaltgefertigt", FONT_NORMAL, colour, 0, &p->hot_formed, slot);
        Add_Option_Button_to_View(view, x + 160, y, "warmgefertigt", FONT_NORMAL, colour, 1, &p->hot_formed, slot);
        y += step;
    }

    if (type == PROFILE_FLAT || type == PROFILE_ROUND_BAR || type == PROFILE_TUBE || type == PROFILE_BOX ||
        type == PROFILE_TRAPEZOID)
        return y;
    int* rolled_slot = Take_Enable_Slot(on);
    Add_Option_Button_to_View(view, x + 40, y, "gewalztes Profil", FONT_NORMAL, colour, 1, &p->rolled, rolled_slot);
    y += small_step;
    if (p->rolled == 1)
        y = _Radius_Lines(p, f, view, x, y, step, on, detailed);
    rolled_slot = Take_Enable_Slot(on);
    Add_Option_Button_to_View(view, x + 40, y, "geschweißtes Profil", FONT_NORMAL, colour, 0, &p->rolled,
                              rolled_slot);
    y += small_step;
    const int no_welds = type == PROFILE_ANGLE || type == PROFILE_C || type == PROFILE_RECTANGLE ||
                         type == PROFILE_U || type == PROFILE_Z;
    if (p->rolled == 0 && !no_welds)
        y = _Weld_Lines(p, f, view, x, y, step, small_step, on, detailed);
    return y;
}

/* 1 when the record holds apart a pair that the type's detailed lines
   show as two fields and the normal mode as one: the section computes
   with both and the print list names both, so the page shows both too
   (a pair of the rolled radii or the welds only where that road is
   taken). */
static int _Pairs_Apart(const ProfileRecord* p)
{
    const int rolled = p->rolled == 1;
    if (_Is_Double_T(p->type))
        return p->b_fu != p->b_fo || p->t_fu != p->t_fo ||
               (rolled && (p->r_u != p->r_o || p->r_2u != p->r_2o)) ||
               (!rolled && (p->a_u != p->a_o || p->weld_kind_u != p->weld_kind_o));
    switch (p->type) {
    case PROFILE_ANGLE:
        return p->t_fo != p->t_w || (rolled && p->r_2u != p->r_2o);
    case PROFILE_C:
    case PROFILE_U:
    case PROFILE_RECTANGLE:
    case PROFILE_TRAPEZOID:
        return p->t_w != p->t_fo;
    default:
        return 0;
    }
}

int Parametric_Profile_Lines(ProfileRecord* p, int view, int x, int y, int step, int small_step, int* slot,
                             int one_class, int detailed, const ProfileRecord* last)
{
    Following f = {last, ""};
    /* a record whose pairs differ is shown by the detailed lines; not
       where the user just made them differ by choosing the class or by
       typing the one field the normal mode showed for them (the last
       build held them equal): they then follow the value shown */
    if (!detailed && !_User_Changed(&f, p) && _Pairs_Apart(p) && (!last || _Pairs_Apart(last)))
        detailed = 1;
    y = _Lines(p, &f, view, x, y, step, small_step, slot, one_class, detailed);
    if (f.kept[0]) {
        char note[200];
        snprintf(note, sizeof note, "%s hier nicht vorgesehen", f.kept);
        Add_Caption_to_View(view, x + 20, y, note, FONT_SUBSCRIPT, Is_Enabled(*slot) ? UI_RED : UI_SILVER, 0);
        y += step;
    }
    return y;
}
