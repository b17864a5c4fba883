/* The profile record: its helpers, whole-record operations and its block in
   the input data file. */
#include "profiles/profile.h"
#include "kwvlib/field_decl.h"

#include <cmath>
#include <cstddef>
#include <cstring>

#include "base/run_mode.h"
#include "kwvlib/blockver.h"
#include "kwvlib/kwvscan.h"
#include "kwvlib/strhelp.h"
#include "platform/vodudiredu.h"
#include "profiles/profile_db.h"
#include "stahl_ec3/declared_in_use.h"
#include "stahl_ec3/verdict.h"

const char* const PROFILE_TYPE_NAMES[PROFILE_TYPE_COUNT] = {
    "Default   ", "Flachstahl", "Rundstahl ", "L-Profil  ", "I-Profil  ", "H-Profil  ",
    "C-Profil  ", "DIL-Profil", "Rechteck  ", "Rohr      ", "S-Profil  ", "T-Profil  ",
    "U-Profil  ", "W-Profil  ", "Z-Profil  ", "½I-Profil ", "Hohlkasten", "Trapez    ",
};

const char* const PROFILE_CLASS_LETTERS[PROFILE_TYPE_COUNT] = {
    "ZKULTDR", "-", "-", "L", "D", "D", "U", "D", "R", "K", "D", "T", "U", "D", "Z", "T", "-", "-",
};

static int _Is_Double_T(int type)
{
    return type == PROFILE_I || type == PROFILE_H || type == PROFILE_DIL ||
           type == PROFILE_S || type == PROFILE_W;
}

void Get_Profile_Corner_Sizes(const ProfileRecord* p, double* top, double* bottom,
                              double* second_top, double* second_bottom)
{
    double t = 0, b = 0, t2 = 0, b2 = 0;
    if (p != nullptr && p->source != SOURCE_NONE) {
        if (p->rolled) {
            t = p->r_o; b = p->r_u; t2 = p->r_2o; b2 = p->r_2u;
        } else {
            /* the leg of a fillet weld is its throat times sqrt 2 */
            t = p->weld_kind_o ? 0.0 : p->a_o * std::sqrt(2.0);
            b = p->weld_kind_u ? 0.0 : p->a_u * std::sqrt(2.0);
        }
        switch (p->type) {
        case PROFILE_FLAT: case PROFILE_ROUND_BAR: case PROFILE_TUBE:
            t = b = t2 = b2 = 0;
            break;
        case PROFILE_ANGLE: case PROFILE_C: case PROFILE_U:
            b = 0;
            if (!p->rolled) t = 0;
            break;
        case PROFILE_RECTANGLE:
            if (!p->rolled) t = b = 0;
            break;
        case PROFILE_T: case PROFILE_HALF_I:
            b = 0;
            break;
        case PROFILE_BOX: case PROFILE_TRAPEZOID:
            t = b = 0;
            break;
        case PROFILE_Z:
            break;
        default:
            if (_Is_Double_T(p->type)) {
                /* a fillet or weld that does not fit on the flange is dropped */
                if (p->t_w + 2 * t > p->b_fo) t = 0;
                if (p->t_w + 2 * b > p->b_fu) b = 0;
            }
            break;
        }
    }
    if (top) *top = t;
    if (bottom) *bottom = b;
    if (second_top) *second_top = t2;
    if (second_bottom) *second_bottom = b2;
}

double Get_Profile_Web_Inclination(const ProfileRecord* p)
{
    if (p == nullptr || (p->type != PROFILE_BOX && p->type != PROFILE_TRAPEZOID))
        return 0;
    if (std::fabs(p->b_fu - p->b_fo) <= 0.001)
        return 0;
    double delta = (p->b_fu - p->b_fo) / 2;
    if (p->type == PROFILE_TRAPEZOID)
        return std::atan(delta / p->h);
    return std::atan(delta / (p->h - p->t_fo - p->t_fu));
}

static double _Thickness(const ProfileRecord* p, int largest)
{
    if (p == nullptr || p->source == SOURCE_NONE)
        return 0;
    switch (p->type) {
    case PROFILE_DEFAULT:   return 0;
    case PROFILE_FLAT:      return std::fmin(p->h, p->t_w);
    case PROFILE_ROUND_BAR: return p->h;
    case PROFILE_TUBE:      return p->t_w;
    case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W:
    case PROFILE_BOX:
        return largest ? std::fmax(p->t_w, std::fmax(p->t_fo, p->t_fu))
                       : std::fmin(p->t_w, std::fmin(p->t_fo, p->t_fu));
    default:
        return largest ? std::fmax(p->t_w, p->t_fo) : std::fmin(p->t_w, p->t_fo);
    }
}

double Get_Profile_Max_Thickness(const ProfileRecord* p) { return _Thickness(p, 1); }
double Get_Profile_Min_Thickness(const ProfileRecord* p) { return _Thickness(p, 0); }

static int _Near(double a, double b) { return std::fabs(a - b) < 0.01; }

int Profile_Chosen(const ProfileRecord* p)
{
    if (!p || p->source == SOURCE_NONE || p->type <= PROFILE_DEFAULT || p->type >= PROFILE_TYPE_COUNT)
        return 0;
    if (p->source != SOURCE_MANAGER)
        return 1;
    for (const char* c = p->name; c < p->name + PROFILE_NAME_SIZE && *c; c++)
        if (*c != ' ' && *c != '~')
            return 1;
    return 0;
}

long Profile_Unchosen_Field(const ProfileRecord* p)
{
    if (!p || Profile_Chosen(p))
        return -1;
    if (p->source == SOURCE_PARAMETRIC)
        return (long)offsetof(ProfileRecord, type);
    if (p->source == SOURCE_MANAGER)
        return (long)offsetof(ProfileRecord, name);
    return (long)offsetof(ProfileRecord, source);
}

int Compare_Profile(const ProfileRecord* a, const ProfileRecord* b)
{
    if (a == nullptr || b == nullptr || a->source != b->source)
        return 0;
    if (a->source == SOURCE_PARAMETRIC || a->source == SOURCE_MANAGER) {
        if (a->type != b->type || std::strcmp(a->name, b->name) != 0 || a->rolled != b->rolled)
            return 0;
        if (!_Near(a->h, b->h) || !_Near(a->t_w, b->t_w) || !_Near(a->b_fo, b->b_fo) ||
            !_Near(a->t_fo, b->t_fo) || !_Near(a->b_fu, b->b_fu) || !_Near(a->t_fu, b->t_fu) ||
            !_Near(a->b_uo, b->b_uo) || !_Near(a->b_uu, b->b_uu))
            return 0;
        if (!a->rolled && (!_Near(a->a_o, b->a_o) || !_Near(a->a_u, b->a_u) ||
                           a->weld_kind_o != b->weld_kind_o || a->weld_kind_u != b->weld_kind_u))
            return 0;
        if (a->rolled && (!_Near(a->r_o, b->r_o) || !_Near(a->r_u, b->r_u) ||
                          !_Near(a->r_2o, b->r_2o) || !_Near(a->r_2u, b->r_2u)))
            return 0;
        if (a->hot_formed != b->hot_formed)
            return 0;
    }
    return Compare_Steel_Material(&a->material, &b->material) ? 1 : 0;
}

void Profile_Make_Symmetric(ProfileRecord* p)
{
    if (p == nullptr || p->source != SOURCE_PARAMETRIC)
        return;
    if (_Is_Double_T(p->type) || p->type == PROFILE_BOX) {
        p->b_fu = p->b_fo;
        p->t_fu = p->t_fo;
        if (p->type != PROFILE_BOX) {
            if (p->rolled) {
                p->r_u = p->r_o;
                p->r_2u = p->r_2o;
            } else {
                p->a_u = p->a_o;
            }
        }
    } else if (p->type == PROFILE_ANGLE || p->type == PROFILE_TRAPEZOID) {
        p->t_fo = p->t_w;
        p->t_fu = p->t_w;
        if (p->type == PROFILE_ANGLE && p->rolled)
            p->r_2u = p->r_2o;
    }
}

int Profile_Init(ProfileRecord* p)
{
    if (p == nullptr)
        return 0;
    std::memset(p, 0, sizeof *p);
    Init_Steel_Material(&p->material);
    p->new_manager = Profile_Manager_Available(nullptr);
    p->name[0] = '\0';
    Pad_Blanks(p->name, PROFILE_NAME_SIZE);
    return 0;
}

int Profile_Copy(const ProfileRecord* source, ProfileRecord* destination)
{
    if (destination == nullptr)
        return 0;
    Profile_Init(destination);
    if (source == nullptr)
        return 0;
    int new_manager = destination->new_manager;
    SteelMaterial material = destination->material;
    *destination = *source;
    destination->material = material;
    Copy_Steel_Material(&source->material, &destination->material);
    destination->new_manager = new_manager;
    return 0;
}

/* Net area with n holes of diameter d through thickness t. An angle
   counts with the equal-leg angle of the leg the holes are in: leg 1 (flag
   0) when it is the shorter one, leg 2 (flag non-0) likewise. */
double Calc_Net_Profile_Area(const ProfileRecord* p, int leg, int n, double d, double t)
{
    if (p == nullptr)
        return 0.0;
    double A = p->A;
    if (p->type == PROFILE_ANGLE) {
        const int shorter = leg == 0 ? p->h < p->b_fo - 0.1 : p->b_fo < p->h - 0.1;
        if (shorter) {
            ProfileRecord copy;
            Profile_Copy(p, &copy);
            if (leg == 0) {
                copy.b_fo = copy.h;
                copy.t_fo = copy.t_w;
            } else {
                copy.h = copy.b_fo;
                copy.t_w = copy.t_fo;
            }
            Profile_Compute(&copy, nullptr, 0, nullptr);
            A = copy.A;
        }
    }
    return A - n * d * t;
}

/* 1 when two names are the same but for leading and trailing blanks (the
   reader and the page pad a name with blanks to its field). */
static int _Same_Name(const char* a, const char* b)
{
    if (!a[0])
        return 0;
    char x[PROFILE_NAME_SIZE], y[PROFILE_NAME_SIZE];
    std::snprintf(x, sizeof x, "%s", a);
    std::snprintf(y, sizeof y, "%s", b);
    Trim_Blanks(x);
    Trim_Blanks(y);
    return std::strcmp(x, y) == 0;
}

/* The name's bytes the writer writes: those the file stored while the
   name is the one stored, apart from blanks or in another spelling of the
   same catalogue profile ("hea280" for HE280A), else the name itself. */
static const char* _Name_To_Write(const ProfileRecord* p)
{
    if (!p->stored_name[0])
        return p->name;
    if (_Same_Name(p->stored_name, p->name))
        return p->stored_name;
    char spelled[PROFILE_NAME_SIZE], name[PROFILE_NAME_SIZE];
    std::snprintf(name, sizeof name, "%s", p->name);
    Trim_Blanks(name);
    if (name[0] && Find_Profile_Data_Name(p->stored_name, spelled, sizeof spelled)) {
        Trim_Blanks(spelled);
        if (std::strcmp(spelled, name) == 0)
            return p->stored_name;
    }
    return p->name;
}

/* The class, switch and dimensions that decide whether a profile read
   where its manager is missing is still the one read. */
static void _Input_Of(const ProfileRecord* p, double* input)
{
    const double values[8] = {(double)p->type, (double)p->rolled, p->h, p->t_w, p->b_fo, p->t_fo, p->b_fu, p->t_fu};
    std::memcpy(input, values, sizeof values);
}

static int _Still_As_Read(const ProfileRecord* p)
{
    double input[8];
    _Input_Of(p, input);
    return std::memcmp(input, p->read_input, sizeof input) == 0;
}

/* The source the block holds. */
static int _Source_To_Write(const ProfileRecord* p)
{
    /* a profile the data lack goes back as the manager profile it was read as */
    int source = p->unlisted ? SOURCE_MANAGER : p->source;
    /* so does one read where its manager is missing, while unchanged */
    if (p->manager_missing && source == SOURCE_PARAMETRIC && _Still_As_Read(p))
        source = SOURCE_MANAGER;
    return source;
}

int Profile_Write(FILE* file, ProfileRecord* p)
{
    if (file == nullptr || p == nullptr)
        return 1;
    if (std::fprintf(file, " %d\n", PROFILE_BLOCK_VERSION) < 0)
        return 1;
    const int source = _Source_To_Write(p);
    /* a profile read by its name gets back the type and switch it stored */
    const int kept = p->from_name && source == SOURCE_MANAGER;
    if (std::fprintf(file, " %d %d %lf %lf %lf %lf %lf %lf %d %lf %lf %lf\n", source, kept ? p->stored_type : p->type,
                     p->h, p->t_w, p->b_fo, p->t_fo, p->b_fu, p->t_fu, kept ? p->stored_rolled : p->rolled, p->r_o,
                     p->a_o, p->a_u) < 0)
        return 1;
    char name[PROFILE_NAME_SIZE];
    std::snprintf(name, sizeof name, "%s", _Name_To_Write(p));
    Blank_To_Tilde(name);
    if (std::fprintf(file, " %s\n", name) < 0)
        return 1;
    if (Write_Steel_Material(file, &p->material) != 0)
        return 1;
    if (std::fprintf(file, " %lf %d\n", p->r_2o, p->new_manager) < 0)
        return 1;
    if (std::fprintf(file, " %lf %lf %d %d\n", p->b_uo, p->b_uu, p->weld_kind_o,
                     p->weld_kind_u) < 0)
        return 1;
    if (std::fprintf(file, " %d", p->hot_formed) < 0)
        return 1;
    if (std::fprintf(file, " %lf %lf\n", p->r_u, p->r_2u) < 0)
        return 1;
    return 0;
}

/* Each notice of the reader is shown once per run, never in batch mode. */
static int NOTICE_MISSING_SHOWN = 0;
static int NOTICE_AVAILABLE_SHOWN = 0;

static int _Read_Block(FILE* file, ProfileRecord* p, int* version);

/* A manager profile stands for its name: a block naming none holds values
   that belong to no profile (the name was emptied on the page once). It
   reads as a profile without data, which its check reports, never as the
   values beside an empty name. */
static void _Nameless_Manager_Profile(ProfileRecord* p)
{
    /* a block with values beside the empty name keeps them, as a name the
       data lack does: the print list says it computes with them */
    if (p->h > 0.001 || p->b_fo > 0.001 || p->t_w > 0.001) {
        p->source = SOURCE_PARAMETRIC;
        p->unlisted = 1;
        return;
    }
    char kept[sizeof p->name];
    std::memcpy(kept, p->name, sizeof kept);
    ProfileNameSlot none;
    Profile_Manager_Available(&none);
    Fill_Profile_From_Manager(&none, p);
    /* the empty name stays: a block that names no profile is written back
       as it was read (an unused second profile of a sample holds one) */
    std::memcpy(p->name, kept, sizeof kept);
}

/* A manager profile is the profile its name stands for, read as the page
   shows it: a name the profile data hold (in any case, with or without
   blanks) takes the data's values and spelling over those stored beside it;
   a name they lack (a profile of another installation) keeps the stored
   values as a parametrised profile, which the print list names. A name
   whose profile does not fit the stored type is computed as the profile
   of the name; the stored type is kept for the file and named in the
   print list. */
static void _Named_Manager_Profile(ProfileRecord* p, const char* name)
{
    char spelled[PROFILE_NAME_SIZE];
    if (!Find_Profile_Data_Name(name, spelled, sizeof spelled)) {
        p->source = SOURCE_PARAMETRIC;
        p->unlisted = 1;
        return;
    }
    int type = p->type;             /* type 0 takes the type of the name */
    if (!Match_Manager_Profile_Type(spelled, &type)) {
        /* the name decides what the profile is, as on the page: a stored
           type it does not fit is computed as the name's own type; a name
           of no profile class keeps the stored values */
        type = 0;
        if (!Match_Manager_Profile_Type(spelled, &type))
            return;
    }
    p->from_name = 1;
    p->stored_type = p->type;
    p->stored_rolled = p->rolled;
    ProfileNameSlot slot;
    Profile_Manager_Available(&slot);
    Set_Profile_Name(&slot, spelled);
    Fill_Profile_From_Manager(&slot, p);
    p->type = type;
    Profile_Compute(p, nullptr, 0, "");     /* completed by its type, as a profile chosen on the page */
}

int Profile_Read(FILE* file, ProfileRecord* p)
{
    if (file == nullptr || p == nullptr)
        return 1;
    int version = 0;
    const int result = _Read_Block(file, p, &version);
    if (result == 0 && p->source == SOURCE_MANAGER) {
        char name[PROFILE_NAME_SIZE];
        std::snprintf(name, sizeof name, "%s", p->name);
        Trim_Blanks(name);
        if (!name[0])
            _Nameless_Manager_Profile(p);
        else if (version >= 2)      /* older blocks are rebuilt from their name below */
            _Named_Manager_Profile(p, name);
    }
    return result;
}

/* The switches of the section (welded or rolled, the manager, cold-formed
   or hot-finished) have no meaning outside 0 and 1. A weld kind is a
   fillet weld at 0 and a full-penetration weld otherwise. */
static constexpr FieldDecl PROFILE_FIELDS[] = {
    Kept_Choice(PROFILE_SOURCE_FIELD, "Profilquelle", Since{0}, Range(SOURCE_PARAMETRIC, SOURCE_NONE),
                ComputedAs{SOURCE_PARAMETRIC, "parametrisiert"}),
    Kept_As_Stored(PROFILE_TYPE_FIELD, "Profiltyp", FIELD_INDEX, Since{0}, Range(0, PROFILE_TYPE_COUNT - 1), nullptr),
    Refused_Switch(PROFILE_ROLLED_FIELD, "gewalzt", Since{0}, BEYOND_READ_ERROR),
    Refused_Switch(PROFILE_NEW_MANAGER_FIELD, "neuer Profilmanager", Since{4}, BEYOND_READ_ERROR),
    Kept_Choice(PROFILE_WELD_TOP_FIELD, "Naht oben", Since{6}, Range(0, 1), ComputedAs{1, "durchgeschweißt"}),
    Kept_Choice(PROFILE_WELD_BOTTOM_FIELD, "Naht unten", Since{6}, Range(0, 1), ComputedAs{1, "durchgeschweißt"}),
    Refused_Switch(PROFILE_HOT_FORMED_FIELD, "warmgefertigt", Since{10}, BEYOND_READ_ERROR),
};
extern const BlockDecl PROFILE_BLOCK;
const BlockDecl PROFILE_BLOCK = {"Profil", PROFILE_FIELDS, (int)(sizeof PROFILE_FIELDS / sizeof PROFILE_FIELDS[0])};

void Profile_Print_Kept_Values(const ProfileRecord* p, PrintStream* stream)
{
    if (!p)
        return;
    Print_Embedded_In_Use(stream, &PROFILE_BLOCK, PROFILE_SOURCE_FIELD, _Source_To_Write(p));
    Print_Steel_Material_Kept_Values(&p->material, stream);
    Print_Embedded_In_Use(stream, &PROFILE_BLOCK, PROFILE_WELD_TOP_FIELD, p->weld_kind_o);
    Print_Embedded_In_Use(stream, &PROFILE_BLOCK, PROFILE_WELD_BOTTOM_FIELD, p->weld_kind_u);
}

static int _Read_Block(FILE* file, ProfileRecord* p, int* block_version)
{
    Profile_Init(p);
    int version = 0;
    if (Read_Values(file, "%d", &version) != 1)
        return 1;
    if (!Check_Block_Version(version, PROFILE_BLOCK_VERSION, 0))
        return 1;
    *block_version = version;
    if (Read_Values(file, "%d%d%lf%lf%lf%lf%lf%lf%d%lf%lf%lf", &p->source, &p->type, &p->h,
                    &p->t_w, &p->b_fo, &p->t_fo, &p->b_fu, &p->t_fu, &p->rolled, &p->r_o,
                    &p->a_o, &p->a_u) != 12)
        return 1;
    if (Read_Declared(file, &PROFILE_BLOCK, PROFILE_SOURCE_FIELD, p->source, 11)
        || Read_Declared(file, &PROFILE_BLOCK, PROFILE_TYPE_FIELD, p->type, 10)
        || Read_Declared(file, &PROFILE_BLOCK, PROFILE_ROLLED_FIELD, p->rolled, 3))
        return 1;
    if (version > 0) {
        /* read width-limited into a larger buffer, then cut to 39 characters */
        char token[256];
        if (Read_Values(file, "%255s", token) != 1)
            return 1;
        Tilde_To_Blank(token);
        size_t n = strnlen(token, sizeof p->name - 1);
        std::memcpy(p->name, token, n);
        p->name[n] = '\0';
        std::memcpy(p->stored_name, p->name, n + 1);
        Pad_Blanks(p->name, PROFILE_NAME_SIZE);
    }
    if (Read_Steel_Material(file, &p->material) != 0)
        return 1;
    if (version <= 1) {
        if (p->source == SOURCE_MANAGER) {
            char name[PROFILE_NAME_SIZE], spelled[PROFILE_NAME_SIZE];
            std::snprintf(name, sizeof name, "%s", p->name);
            /* a name the data lack keeps what the block holds */
            if (Find_Profile_Data_Name(name, spelled, sizeof spelled)) {
                Profile_From_Manager_Name(p, name);
            } else {
                p->source = SOURCE_PARAMETRIC;
                p->unlisted = 1;
            }
        } else if (p->type >= 2) {
            p->type++;          /* code 2 "Rundstahl" came with version 2 */
        }
    }
    if (version >= 3 && Read_Values(file, "%lf", &p->r_2o) != 1)
        return 1;
    if (version >= 4) {
        int available = Profile_Manager_Available(nullptr);
        if (Read_Values(file, "%d", &p->new_manager) != 1)
            return 1;
        if (!available && p->new_manager != 0 && p->source == SOURCE_MANAGER) {
            if (!REFRESH_MODE && !NOTICE_MISSING_SHOWN) {
                PrintMessage("%s", "!! ACHTUNG !!\nDer neue Profilmanager ist nicht verfügbar.\n"
                             "Die betroffenen Profile werden parametrisiert angezeigt.");
                NOTICE_MISSING_SHOWN = 1;
            }
            p->source = SOURCE_PARAMETRIC;
            p->manager_missing = 1;
            _Input_Of(p, p->read_input);
        }
        /* the stored flag stays as the file holds it: which manager runs is
           asked where it runs (the page's manager button) */
        if (Read_Declared(file, &PROFILE_BLOCK, PROFILE_NEW_MANAGER_FIELD, p->new_manager, 0))
            return 1;
    } else {
        p->new_manager = Profile_Manager_Available(nullptr);
        if (p->new_manager == 1 && p->source == SOURCE_MANAGER && !REFRESH_MODE &&
            !NOTICE_AVAILABLE_SHOWN) {
            PrintMessage("%s", "!! Der neue Profilmanager ist verfügbar !!\n"
                         "Bitte kontrollieren Sie die gewählten Profile.");
            NOTICE_AVAILABLE_SHOWN = 1;
        }
    }
    if (version >= 5 && Read_Values(file, "%lf%lf", &p->b_uo, &p->b_uu) != 2)
        return 1;
    if (version >= 6 && (Read_Values(file, "%d%d", &p->weld_kind_o, &p->weld_kind_u) != 2
                         || Read_Declared(file, &PROFILE_BLOCK, PROFILE_WELD_TOP_FIELD, p->weld_kind_o, 1)
                         || Read_Declared(file, &PROFILE_BLOCK, PROFILE_WELD_BOTTOM_FIELD, p->weld_kind_u, 0)))
        return 1;
    if (version >= 10 && (Read_Values(file, "%d", &p->hot_formed) != 1
                          || Read_Declared(file, &PROFILE_BLOCK, PROFILE_HOT_FORMED_FIELD, p->hot_formed, 0)))
        return 1;
    if (version >= 11)
        return Read_Values(file, "%lf %lf", &p->r_u, &p->r_2u) == 2 ? 0 : 1;
    p->r_u = p->r_o;
    p->r_2u = p->r_2o;
    return 0;
}
