/* The profile block: source options, the profile manager's picture, button
   and name, or the class list and dimension lines of a parametrised
   profile, then the material; the section values are computed anew. */
#include "forms/profile_form.h"

#include "forms/error_notes.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "forms/compforms.h"
#include "forms/formconv.h"
#include "forms/material_forms.h"
#include "forms/option_sides.h"
#include "kwvlib/strhelp.h"
#include "platform/vodudiredu.h"
#include "profiles/profile_db.h"
#include "stahl_ec3/file_fields.h"
#include "stahl_ec3/textout.h"

enum { PROFILE_SLOTS = 10, MAX_WANTED = 18, LISTED_TYPES = 16, TYPE_LINE_SIZE = 200 };

/* The manager state of one profile block between page builds. */
struct ProfileFormSlot {
    ProfileNameSlot name;
    int button;                         /* 1 after a click on the manager button */
    char texts[PROFILE_TYPE_COUNT][12];
    ListEntry entries[PROFILE_TYPE_COUNT];
    const ProfileRecord* owner;         /* the record the slot was taken for */
    unsigned long job;                  /* and the job read into it (Page_State_Job) */
    int manager_shown;                  /* the last build showed the manager road */
    int type_kept;                      /* the record's type, which its name does not fit, kept */
    /* the name and type the block first showed: that name typed again
       gives that type back */
    int has_read;
    char read_name[PROFILE_NAME_SIZE];  /* trimmed */
    char read_bytes[PROFILE_NAME_SIZE]; /* as the record held it */
    int read_type;
    /* the record as the last build left it: a dimension changed since is
       the user's own, and the values that follow it may follow */
    int has_built;
    ProfileRecord built;
    /* the list's entry while the record holds a class the list lacks (a
       hollow box, a trapezoid or a code beyond the table, read from a
       file): 0 until the user picks one */
    int list_pick;
};

/* 1 when two records hold the same dimensions of the section. */
static int Profile_Dimensions_Equal(const ProfileRecord* a, const ProfileRecord* b)
{
    return a->type == b->type && a->h == b->h && a->t_w == b->t_w && a->b_fo == b->b_fo && a->t_fo == b->t_fo
           && a->b_fu == b->b_fu && a->t_fu == b->t_fu && a->r_o == b->r_o && a->r_u == b->r_u
           && a->r_2o == b->r_2o && a->r_2u == b->r_2u && a->a_o == b->a_o && a->a_u == b->a_u;
}

static ProfileFormSlot PROFILE_SLOT[PROFILE_SLOTS];
/* Blocks beyond the last slot work from their record at every build. */
static ProfileFormSlot SPARE_SLOT[4];
static int SLOTS_INITIALISED = 0;
/* Set once the type message was shown; no further box until the manager
   runs again. */
static int TYPE_MESSAGE_SHOWN = 0;
static char TYPE_LINE[TYPE_LINE_SIZE];

/* The message texts of a type (one type line entry, or a line of its own
   for the classes the profile manager does not hold). */
struct TypeMessage {
    int type;
    const char* text;
    int own_line;
};

/* In the order the message lists them for code 0. */
static const TypeMessage TYPE_MESSAGES[] = {
    {PROFILE_I, " 'I' ", 0},          {PROFILE_H, " 'H' ", 0},
    {PROFILE_DIL, " 'D' ", 0},        {PROFILE_S, " 'S' ", 0},
    {PROFILE_W, " 'W' ", 0},          {PROFILE_ANGLE, " 'L' ", 0},
    {PROFILE_U, " 'U' ", 0},          {PROFILE_C, " 'C' ", 0},
    {PROFILE_T, " 'T' ", 0},          {PROFILE_HALF_I, " 'I/2' ", 0},
    {PROFILE_TUBE, " 'Kreisrohr' ", 0}, {PROFILE_RECTANGLE, " 'Rechteckrohr' ", 0},
    {PROFILE_Z, " 'Z' ", 0},          {PROFILE_FLAT, " 'Flachstahl' ", 1},
    {PROFILE_ROUND_BAR, " 'Rundstahl' ", 1}, {PROFILE_BOX, " 'Hohlkasten' ", 1},
    {PROFILE_TRAPEZOID, " 'Trapezprofil' ", 1},
};

/* Appends within the line's 200 bytes: a longer line is cut at 199
   characters. */
static void _Append_Type_Text(const char* text)
{
    size_t used = strlen(TYPE_LINE);
    snprintf(TYPE_LINE + used, sizeof TYPE_LINE - used, "%s", text);
}

static void _Add_Type_Message(const TypeMessage& m, int from_library)
{
    if (!m.own_line)
        _Append_Type_Text(m.text);
    else if (!from_library)
        Fill_Message(m.text);
}

void Show_Profile_Type_Message(int count, const int* wanted, int from_library, const char* first_line)
{
    Init_Message();
    if (first_line && first_line[0])
        Fill_Message(first_line);
    Fill_Message(from_library ? "Gewählter Profiltyp ist in der Bibliothek nicht vorhanden."
                              : "Gewählter Profiltyp kann nicht berechnet werden");
    Fill_Message("Bitte wählen Sie ein Profil des Typs");
    TYPE_LINE[0] = '\0';
    for (int i = 0; wanted && i < count; i++)
        for (const TypeMessage& m : TYPE_MESSAGES)
            if (wanted[i] == 0 || wanted[i] == m.type)
                _Add_Type_Message(m, from_library);
    Fill_Message(TYPE_LINE);
    Draw_Message();
    TYPE_MESSAGE_SHOWN = 1;
}

static int _Wanted_Count(const int* wanted)
{
    int n = 0;
    while (wanted && n < MAX_WANTED && wanted[n] >= 0)
        n++;
    return n;
}

static int _Is_Wanted(const int* wanted, int n, int type)
{
    for (int i = 0; i < n; i++)
        if (wanted[i] == type)
            return 1;
    return 0;
}

static int _Class_Colour(int type)
{
    switch (type) {
    case PROFILE_FLAT: case PROFILE_ROUND_BAR: case PROFILE_BOX: case PROFILE_TRAPEZOID:
        return UI_GREEN;
    case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W:
        return UI_BLACK;
    default:
        return UI_BROWN;
    }
}

static void _Prepare_Class_List(ProfileFormSlot* s, const int* wanted, int n, int on)
{
    const int all = _Is_Wanted(wanted, n, 0);
    for (int i = 0; i < PROFILE_TYPE_COUNT; i++) {
        snprintf(s->texts[i], sizeof s->texts[i], "%s", PROFILE_TYPE_NAMES[i]);
        int colour = UI_SILVER;
        if (on && n > 0) {
            if (i == 0)
                colour = UI_BLUE;
            else if (all || _Is_Wanted(wanted, n, i))
                colour = _Class_Colour(i);
        }
        s->entries[i] = {colour, s->texts[i]};
    }
}

/* The class letters of the wanted types for the manager's filter, each
   once, at most 9. */
static void _Manager_Filter(const int* wanted, int n, char* filter, size_t size)
{
    filter[0] = '\0';
    if (_Is_Wanted(wanted, n, 0)) {
        snprintf(filter, size, "%s", PROFILE_CLASS_LETTERS[0]);
        return;
    }
    size_t used = 0;
    for (int i = 0; i < n && used < 9 && used + 1 < size; i++) {
        const char* letters = wanted[i] >= PROFILE_TYPE_COUNT ? "D" : PROFILE_CLASS_LETTERS[wanted[i]];
        char letter = letters[0];
        if (letter == '-' || strchr(filter, letter))
            continue;
        filter[used++] = letter;
        filter[used] = '\0';
    }
}

/* The profile's values from the manager; unless the user chose the name,
   the name keeps the bytes the record holds when it names the same profile
   (a name stored without its trailing blanks is saved as it was read). */
static void _Fill_Keeping_Name(ProfileFormSlot* s, ProfileRecord* p, int keep)
{
    if (!keep) {
        Fill_Profile_From_Manager(&s->name, p);
        return;
    }
    const ProfileRecord stored = *p;
    char kept[PROFILE_NAME_SIZE];
    snprintf(kept, sizeof kept, "%s", p->name);
    Trim_Blanks(kept);
    Fill_Profile_From_Manager(&s->name, p);
    char now[PROFILE_NAME_SIZE];
    snprintf(now, sizeof now, "%s", p->name);
    Trim_Blanks(now);
    if (strcmp(now, kept) != 0)
        return;
    /* the same profile: of the manager's data only the values the block
       does not store are taken; what it stores stays as read (a rolled
       switch or a dimension the data give otherwise is the check's) */
    snprintf(p->name, sizeof p->name, "%s", stored.name);
    p->type = stored.type;
    p->h = stored.h;
    p->t_w = stored.t_w;
    p->b_fo = stored.b_fo;
    p->t_fo = stored.t_fo;
    p->b_fu = stored.b_fu;
    p->t_fu = stored.t_fu;
    p->rolled = stored.rolled;
    p->r_o = stored.r_o;
    p->r_u = stored.r_u;
    p->r_2o = stored.r_2o;
    p->r_2u = stored.r_2u;
    p->a_o = stored.a_o;
    p->a_u = stored.a_u;
    p->b_uo = stored.b_uo;
    p->b_uu = stored.b_uu;
    p->weld_kind_o = stored.weld_kind_o;
    p->weld_kind_u = stored.weld_kind_u;
    p->hot_formed = stored.hot_formed;
    p->new_manager = stored.new_manager;
}

/* The manager profile of the slot's name: the record's type when the name
   fits it and a type the page wants (an HE profile stored as 'H' stays
   'H'), else the first wanted type it fits, sets the record's type and
   values; else the message and no name. */
static int _Take_Manager_Profile(ProfileFormSlot* s, ProfileRecord* p, int* wanted, int n, const char* first_line,
                                 int keep_type = 0)
{
    s->type_kept = 0;
    /* a name the page takes keeps the type the record holds when the name
       is of that type too (a halved I section where the page asks for a
       tee of the same family) */
    int stored = p->type, fits = 0;
    for (int i = 0; i < n && !fits; i++) {
        int w = wanted[i];
        fits = Match_Manager_Profile_Type(s->name.name, &w);
    }
    if (fits && stored > 0 && Match_Manager_Profile_Type(s->name.name, &stored) && stored == p->type) {
        _Fill_Keeping_Name(s, p, keep_type);
        return 1;
    }
    /* a type the name does not fit, read from the file, stays until the
       user chooses a profile: shown red under the name */
    if (fits && keep_type && stored > 0) {
        _Fill_Keeping_Name(s, p, keep_type);
        p->type = stored;
        s->type_kept = 1;
        return 1;
    }
    /* no type yet (0), or the user's name: the type the page wants and
       the manager's values */
    for (int i = 0; i < n; i++)
        if (Match_Manager_Profile_Type(s->name.name, &wanted[i])) {
            p->type = wanted[i];
            _Fill_Keeping_Name(s, p, 0);
            return 1;
        }
    if (!TYPE_MESSAGE_SHOWN)
        Show_Profile_Type_Message(n, wanted, p->source, first_line);
    s->name.name[0] = '\0';
    return 0;
}

/* The name of a manager profile without data (the profile data do not
   hold the name it was read with). */
static const char* const NO_DATA_NAME = "???";

/* A name, empty or not in the profile data, that reached the record
   without the name field (which refuses such a name) never stands beside
   the data of the profile before it: the box says so, and the record goes
   back to the profile the block showed last. Without one the record keeps
   its values as a profile the data lack, computed with those values. 1
   when the record has a name to look up again. */
static int _Name_Not_Found(ProfileFormSlot* s, ProfileRecord* p, const char* name)
{
    char kept[PROFILE_NAME_SIZE];
    snprintf(kept, sizeof kept, "%s", s->name.name);
    Trim_Blanks(kept);
    char line[PROFILE_NAME_SIZE + 80];
    Init_Message();
    if (kept[0]) {
        snprintf(line, sizeof line, "Profil \"%s\" nicht gefunden", name);
        Fill_Message(line);
        snprintf(line, sizeof line, "Es bleibt das Profil %s.", kept);
        Fill_Message(line);
        snprintf(p->name, sizeof p->name, "%s", kept);
        Pad_Blanks(p->name, PROFILE_NAME_SIZE);
        Draw_Message();
        return 1;
    }
    Working_Value_Text(line, sizeof line, "Profil %s nicht in der Profiltabelle", "den gespeicherten Werten", name);
    Fill_Message(line);
    Draw_Message();
    p->unlisted = 1;
    return 0;
}

/* The name field takes only a name the profile data hold, in any case and
   with or without blanks; another stays in the field, as a text that is no
   number stays in a number field. */
static const char* _Typed_Profile_Name(const char* text)
{
    char spelled[PROFILE_NAME_SIZE];
    return Find_Profile_Data_Name(text, spelled, sizeof spelled) ? nullptr : "Profil nicht in der Profiltabelle";
}

/* A click on the manager button runs the manager at this build; without
   one the record's name is looked up again. */
static void _Manager_Lookup(ProfileFormSlot* s, ProfileRecord* p, int* wanted, int n, const char* first_line)
{
    if (s->button) {
        Option_Switch_Applied();        /* the manager run on the user's click */
        TYPE_MESSAGE_SHOWN = 0;
        if (Profile_Manager_Available(nullptr) == 1) {
            char name[PROFILE_NAME_SIZE];
            snprintf(name, sizeof name, "%s", s->name.name);
            Trim_Blanks(name);
            Set_Profile_Manager_Default(name);
            char filter[16];
            _Manager_Filter(wanted, n, filter, sizeof filter);
            Set_Profile_Manager_Filter(filter);
        }
        const char* chosen = Run_Profile_Manager(1);
        if (!chosen && p->unlisted) {
            s->button = 0;              /* nothing chosen: the stored values stand */
            return;
        }
        if (chosen) {
            snprintf(s->name.name, sizeof s->name.name, "%s", chosen);
            s->name.manager_profile = Get_Manager_Profile(chosen);
            s->name.db_record = Find_Db_Profile(chosen);
        }
        s->button = 0;
        if (_Take_Manager_Profile(s, p, wanted, n, first_line)) {
            p->unlisted = 0;
            p->from_name = 0;           /* the user's own choice */
            if (chosen)
                p->new_manager = Profile_Manager_Available(nullptr);
        }
        return;
    }
    char name[PROFILE_NAME_SIZE];
    snprintf(name, sizeof name, "%s", p->name);
    Trim_Blanks(name);
    if (strcmp(name, NO_DATA_NAME) == 0)
        return;                         /* reported by the profile's check */
    char shown[PROFILE_NAME_SIZE];
    snprintf(shown, sizeof shown, "%s", s->name.name);
    Trim_Blanks(shown);
    if (!name[0] && !shown[0])
        return;                         /* none chosen yet */
    if (p->unlisted) {
        if (!Get_Manager_Profile(name))
            return;                     /* the stored values stand */
        p->unlisted = 0;                /* a name of the data typed over it */
    }
    if (!name[0] || !Get_Manager_Profile(name)) {
        if (!_Name_Not_Found(s, p, name))
            return;
    }
    /* a name typed over the one the block showed: its values are the
       user's choice */
    const int typed = shown[0] && strcmp(shown, name) != 0;
    if (typed)
        Option_Switch_Applied();
    if (!s->has_read) {
        s->has_read = 1;
        snprintf(s->read_name, sizeof s->read_name, "%s", name);
        snprintf(s->read_bytes, sizeof s->read_bytes, "%s", p->name);
        s->read_type = p->type;
    }
    const int typed_back = typed && strcmp(name, s->read_name) == 0;
    Set_Profile_Name(&s->name, p->name);
    const int taken = _Take_Manager_Profile(s, p, wanted, n, first_line, !typed);
    if (taken && typed_back) {
        /* the name read typed again: its type and its bytes as read */
        int t = s->read_type;
        s->type_kept = !(t > 0 && Match_Manager_Profile_Type(s->name.name, &t) && t == s->read_type);
        p->type = s->read_type;
        snprintf(p->name, sizeof p->name, "%s", s->read_bytes);
    }
    if (!taken) {
        Remove_Blanks(p->name);
        Pad_Blanks(p->name, PROFILE_NAME_SIZE);
    }
}

/* The slot starts empty for the record. */
static void _Start_Slot(ProfileFormSlot* s, const ProfileRecord* p)
{
    Profile_Manager_Available(&s->name);
    s->button = 0;
    s->owner = p;
    s->job = Page_State_Job();
    s->manager_shown = 0;
    s->has_read = 0;
    s->has_built = 0;
}

/* The slot of the block being built; a slot that another record occupies
   now (an earlier block of the page was left out), or that was built for
   the job before the one read into the record since, starts empty: what
   the record holds then is the file's, not the user's change of what the
   block showed last. */
static ProfileFormSlot* _Profile_Slot(const ProfileRecord* p)
{
    int n = PROFILE_FORM_SLOT;
    if (n < 0 || n >= PROFILE_SLOTS) {
        ProfileFormSlot* spare = &SPARE_SLOT[(unsigned)n % 4u];
        _Start_Slot(spare, p);
        return spare;
    }
    ProfileFormSlot* s = &PROFILE_SLOT[n];
    if (s->owner != p || s->job != Page_State_Job())
        _Start_Slot(s, p);
    return s;
}

/* The manager road: picture and button, the lookup, the name line. */
/* y is the line below the source options, y_first the first option's line. */
static int _Manager_Part(ProfileFormSlot* s, ProfileRecord* p, int view, int x, int y, int y_first, int step,
                         int small_step, int enabled, int* wanted, int n, int name_length, int compact,
                         const char* first_line)
{
    int* slot = Take_Enable_Slot(Is_Enabled(enabled));
    const int colour = Form_Text_Colour(Is_Enabled(*slot));
    const int y_options = y;
    if (compact)
        y = y_first - step;
    if (n == 1) {
        static const struct {
            int type;
            const char* caption;
        } CAPTIONS[] = {{PROFILE_ANGLE, "L-Profil"},
                        {PROFILE_I, "I-Profil"},
                        {PROFILE_RECTANGLE, "Rechteckrohr"},
                        {PROFILE_TUBE, "Kreisrohr"},
                        {PROFILE_T, "T-Profil"}};
        for (const auto& c : CAPTIONS)
            if (wanted[0] == c.type) {
                Add_Caption_to_View(view, x + 20, y, c.caption, FONT_SUBSCRIPT, colour, 0);
                y += 5;
            }
    }
    int px = x + 20, bx = x + 80;
    if (compact) {
        px = name_length == 26 ? x + 185 : x + 220;
        bx = name_length == 26 ? x + 245 : x + 280;
    }
    Add_Bitmap_to_View(view, "bmp_t\\Prof_ManagerS.bmp", px, y, px + 55, y + 48, Get_View_Background(view));
    Add_Bitmap_Button_to_View(view, bx, y + 12, 50, 24, "bmp_t\\but_options.bmp", 0, UI_WHITE, 18,
                              "Profilmanager aufrufen", 1, &s->button, slot);
    _Manager_Lookup(s, p, wanted, n, first_line);
    int below = y + 48 + (compact ? small_step : step);
    y = y_options > below ? y_options : below;
    Add_Caption_to_View(view, x, y, "Profilname", FONT_NORMAL, colour, 0);
    Add_Text_to_View(view, x + 80, y, p->name, FONT_NORMAL, colour, p->new_manager ? &ITEM_DISABLED : slot);
    if (name_length >= 1 && name_length <= 39)
        Set_View_Text_Max_Length(view, name_length);
    Set_View_Text_Check(view, _Typed_Profile_Name);
    /* the check's note of the name, as "kein Profil gewählt", and those
       of the dimensions the name stands for */
    Profile_Notes_Through(p, p->name);
    Add_Error_Note(view, x + 80, y, p->name, slot);
    if (Profile_Type_Not_Its_Name(p)) {
        /* the stored type stays as stored; the name says what is computed */
        char note[80];
        snprintf(note, sizeof note, "Profiltyp %d hier nicht vorgesehen, gerechnet nach dem Namen", p->stored_type);
        y += FORM_NOTE_STEP;
        Add_Caption_to_View(view, x + 80, y + step - FORM_NOTE_STEP, note, FONT_SUBSCRIPT,
                            Is_Enabled(*slot) ? UI_RED : UI_SILVER, 0);
    } else if (s->type_kept) {
        char note[64];
        snprintf(note, sizeof note, "Profiltyp %d hier nicht vorgesehen", p->type);
        Add_Caption_to_View(view, x + 80, y + FORM_NOTE_STEP, note, FONT_SUBSCRIPT,
                            Is_Enabled(*slot) ? UI_RED : UI_SILVER, 0);
        y += FORM_NOTE_STEP;
    }
    return y + step;
}


void Reset_Profile_Sub_Forms()
{
    for (ProfileFormSlot& s : PROFILE_SLOT)
        s = ProfileFormSlot();
    for (ProfileFormSlot& s : SPARE_SLOT)
        s = ProfileFormSlot();
    SLOTS_INITIALISED = 0;
    TYPE_MESSAGE_SHOWN = 0;
}

/* 1 when the user changed a dimension or switch of the block since its
   last build (the class aside). */
static int _Typed_Since(const ProfileRecord* last, const ProfileRecord* p)
{
    ProfileRecord before = *last;
    before.type = p->type;
    return !Profile_Dimensions_Equal(&before, p) || before.rolled != p->rolled ||
           before.weld_kind_o != p->weld_kind_o || before.weld_kind_u != p->weld_kind_u;
}

/* The parametrised road: class list or fixed class, then the dimension
   lines. A class the page does not offer, read from a file, stays with its
   note until the user picks one in the list (the box then names those
   offered, and the first of them is taken) or, where the page offers one
   class only, types a dimension of it. */
static int _Parametric_Part(ProfileFormSlot* s, ProfileRecord* p, int view, int x, int y, int step, int small_step,
                            int enabled, int* wanted, int n, int detailed, const char* first_line)
{
    int* slot = Take_Enable_Slot(Is_Enabled(enabled));
    const int colour = Form_Text_Colour(Is_Enabled(*slot));
    const int in_list = p->type >= 0 && p->type < LISTED_TYPES;
    if (!in_list && s->list_pick != 0) {
        p->type = s->list_pick;         /* the user's pick in the list */
        Option_Switch_Applied();
    }
    s->list_pick = 0;
    const int picked = s->has_built && s->built.type != p->type;
    int kept = 0;
    if (n > 1 || (n == 1 && wanted[0] == 0)) {
        Add_Caption_to_View(view, x + 20, y, "Profilklasse", FONT_NORMAL, colour, 0);
        /* the list never takes over a class it lacks: the record keeps it
           with its note, the list shows its first entry */
        const int listed = p->type >= 0 && p->type < LISTED_TYPES;
        Add_List_to_View(view, x + 165, y, s->entries, FONT_NORMAL, 10, LISTED_TYPES,
                         listed ? &p->type : &s->list_pick, slot);
        /* the check's note of the class, as "kein Profil gewählt" */
        Add_Error_Note(view, x + 165, y, &p->type, slot);
        if (!listed)
            kept = 1;
        else if (wanted[0] != 0 && !_Is_Wanted(wanted, n, p->type)) {
            if (picked) {
                TYPE_MESSAGE_SHOWN = 0;
                Show_Profile_Type_Message(n, wanted, p->source, first_line);
                p->type = wanted[0];
                Option_Switch_Applied();
            } else {
                kept = 1;
            }
        }
        y += step;
    } else if (n == 1 && p->type != wanted[0]) {
        if (s->has_built && _Typed_Since(&s->built, p)) {
            p->type = wanted[0];
            Option_Switch_Applied();
        } else {
            kept = 1;
        }
    }
    char note[48];
    snprintf(note, sizeof note, "Profiltyp %d hier nicht vorgesehen", p->type);
    const int note_colour = Is_Enabled(*slot) ? UI_RED : UI_SILVER;
    if (kept && n != 1) {
        Add_Caption_to_View(view, x + 20, y, note, FONT_SUBSCRIPT, note_colour, 0);
        y += FORM_NOTE_STEP;
    }
    /* The name the file stores with a parametrised profile stays; only the
       switch from the manager road on the page drops the manager's name,
       which no longer describes the dimensions typed now (a profile the
       data lack keeps its name all the same). */
    if (s->manager_shown && !p->unlisted) {
        memset(p->name, ' ', PROFILE_NAME_SIZE - 1);
        p->name[PROFILE_NAME_SIZE - 1] = '\0';
    }
    if (kept && n == 1) {
        /* the lines of the one class offered, the record keeping its type */
        const int stored = p->type;
        ProfileRecord last = s->built;
        last.type = p->type = wanted[0];
        y = Parametric_Profile_Lines(p, view, x, y, step, small_step, slot, 1, detailed,
                                     s->has_built ? &last : nullptr);
        p->type = stored;
        Add_Caption_to_View(view, x + 20, y, note, FONT_SUBSCRIPT, note_colour, 0);
        return y + FORM_NOTE_STEP;
    }
    return Parametric_Profile_Lines(p, view, x, y, step, small_step, slot, n == 1 && wanted[0] > 0, detailed,
                                    s->has_built ? &s->built : nullptr);
}

int Profile_Sub_Form(ProfileRecord* p, int view, int x, int* y, int step, int small_step, int width, int enabled,
                     int* wanted, unsigned options, int detailed, int name_length, int compact,
                     const char* first_line)
{
    if (!p || !y)
        return y ? *y : 0;
    if (!SLOTS_INITIALISED) {
        /* the record keeps the manager its file names (new_manager): only a
           profile chosen in the manager sets it */
        for (ProfileFormSlot& s : PROFILE_SLOT) {
            Profile_Manager_Available(&s.name);
            s.button = 0;
            s.owner = nullptr;
        }
        SLOTS_INITIALISED = 1;
    }
    const int n = _Wanted_Count(wanted);
    ProfileFormSlot* s = _Profile_Slot(p);
    _Prepare_Class_List(s, wanted, n, Is_Enabled(enabled));

    /* the name of the road left comes back with it: the manager's name
       is dropped on the parametrised road (below), as the user chose */
    const OptionPart name_part[] = {{p->name, sizeof p->name}};
    Keep_Option_Sides(&p->source, name_part, 1);
    int* slot = Take_Enable_Slot(Is_Enabled(enabled));
    const int colour = Form_Text_Colour(Is_Enabled(*slot));
    const int y_first = *y;
    /* a source kept beyond the offered ones shows the road it is computed on */
    const int source = Declared_In_Use(&PROFILE_BLOCK, PROFILE_SOURCE_FIELD, p->source);
    const DeclaredOption SOURCES[] = {
        {x + 20, *y, "Profil aus Profilmanager", SOURCE_MANAGER},
        {x + 20, *y + small_step, "parametrisiertes Stahlprofil", SOURCE_PARAMETRIC},
    };
    const int noted =
        Add_Declared_Options(view, SOURCES, FONT_NORMAL, colour, &p->source, slot, &PROFILE_BLOCK,
                             PROFILE_SOURCE_FIELD);
    /* a class the page offers alone has no list: the notes of the class
       (a description no section fits) stand under the choice of the
       parametrised road */
    if (source == SOURCE_PARAMETRIC && !(n > 1 || (n == 1 && wanted[0] == 0)))
        Show_Error_Notes_Through(&p->type, &p->source, nullptr);
    /* without a profile no dimension is shown: what the check says of
       those it reads all the same stands under the profile's source */
    if (source == SOURCE_NONE)
        Profile_Notes_Through(p, &p->source);
    /* the check's note of a road not taken, as "kein Profil gewählt", and
       of the profile's steel where the block shows no lines of it */
    if (!(options & PROFILE_FORM_MATERIAL))
        Show_Material_Notes_Under(&p->material, &p->source);
    Add_Error_Note(view, x + 20, *y + small_step, &p->source, slot);
    *y += noted;
    *y += small_step + step;
    if (source == SOURCE_MANAGER)
        *y = _Manager_Part(s, p, view, x, *y, y_first, step, small_step, enabled, wanted, n, name_length, compact,
                           first_line);
    else if (source == SOURCE_PARAMETRIC)
        *y = _Parametric_Part(s, p, view, x, *y, step, small_step, enabled, wanted, n, detailed, first_line);
    s->manager_shown = source == SOURCE_MANAGER;

    if (options & PROFILE_FORM_MATERIAL) {
        if (source == SOURCE_PARAMETRIC)
            *y += step - small_step;
        Steel_Material_Sub_Form(&p->material, view, x, y, step, small_step, width, Is_Enabled(enabled),
                                Form_Text_Colour(Is_Enabled(enabled)), (int)(options & (PROFILE_FORM_BETA_W | PROFILE_FORM_E)));
    }
    End_Form(Is_Enabled(enabled));
    if (p->source == SOURCE_MANAGER && s->type_kept) {
        /* a type its name does not fit: computed for the page on a copy,
           the record keeps the dimensions it stores */
        ProfileRecord shown = *p;
        Profile_Compute(&shown, nullptr, 0, "");
    } else {
        /* the values that follow a typed dimension (the lower flange of a
           symmetric section, ...) follow it once the user typed one; a
           record read from a file keeps what it stores */
        ProfileRecord computed = *p;
        Profile_Compute(&computed, nullptr, 0, "");
        if (!s->has_built) {
            /* the section values for the page; what the record stores
               stays (the completion of a class it does not fit, a clamped
               radius or throat are the check's working values) */
            const size_t from = offsetof(ProfileRecord, d_w);
            const size_t to = offsetof(ProfileRecord, doubly_symmetric) + sizeof p->doubly_symmetric;
            memcpy((char*)p + from, (const char*)&computed + from, to - from);
        } else if (!Profile_Dimensions_Equal(&s->built, p) && !Profile_Dimensions_Equal(&computed, p)) {
            *p = computed;
            Option_Switch_Applied();
        }
    }
    s->built = *p;
    s->has_built = 1;
    PROFILE_FORM_SLOT++;
    return *y;
}
