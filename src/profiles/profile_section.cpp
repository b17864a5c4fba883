/* The profile section routine and its cache. The model comes from one of
   five sources: a profile of the profile table or database, a parametrised
   standard shape, a flat or round bar in closed form, a section given by
   its values, or a block of the sibling program's section file. */
#include "profiles/profile_section.h"

#include <cmath>
#include <cstdarg>
#include <cstring>

#include "kwvlib/kwvscan.h"
#include "kwvlib/kwvtext.h"
#include "profiles/profile.h"
#include "profiles/profile_cache.h"
#include "profiles/profile_class.h"
#include "profiles/profile_db.h"
#include "profiles/profile_elements.h"
#include "profiles/profile_shapes.h"
#include "profiles/profile_std.h"
#include "profiles/profile_table.h"
#include "qeltextr/dwqb.h"
#include "qeltextr/qimport.h"
#include "qeltextr/seckey.h"

int PROFILE_VALUE_MASK = 0;
int PROFILE_STRESS_MODE = 0;
SectionStressResults PROFILE_STRESS_RESULTS;
double PROFILE_LEADING_VALUE = 0;

enum { KEY_VALUES = 36, MODEL_NAME = 27, MAX_SECTION_NODES = 100, MAX_SECTION_LINES = 100 };

/* The description block of a profile key as this routine fills it; it is
   copied into the key's zeroed description. */
struct _KeyFields {
    int32_t shape;
    int32_t record_no;
    int32_t has_position;
    float   values[KEY_VALUES];
    double  position[3];
    char    name[36];
    char    turned;
};
static_assert(sizeof(_KeyFields) <= sizeof(SectionKeyDescription), "key fields fit the description");

static SectionKey CACHED_KEY;
static int CACHE_STARTED = 0;

static void _Start_Cache()
{
    if (CACHE_STARTED)
        return;
    std::memset(&CACHED_KEY, 0, sizeof CACHED_KEY);
    CACHED_KEY.desc.kind = PROFILE_KEY_INVALID;
    CACHE_STARTED = 1;
}

static void _Put(SectionKey* key, const _KeyFields& f)
{
    std::memset(&key->desc, 0, sizeof key->desc);
    std::memcpy(&key->desc, &f, sizeof f);
    key->len = 0;
}

static _KeyFields _Get(const SectionKey* key)
{
    _KeyFields f;
    std::memcpy(&f, &key->desc, sizeof f);
    return f;
}

/* The cache's key, kept for the run; invalidation marks its kind. */
void Invalidate_Profile_Cache()
{
    _Start_Cache();
    CACHED_KEY.desc.kind = PROFILE_KEY_INVALID;
    Note_Profile_Cache_Invalidated();
}

int Profile_Cache_Key_Kind()
{
    _Start_Cache();
    return CACHED_KEY.desc.kind;
}

void Reset_Profile_Results()
{
    PROFILE_STRESS_MODE = 0;
    PROFILE_STRESS_TABLE.nlines = PROFILE_STRESS_TABLE.npoints = PROFILE_STRESS_TABLE.nentries = 0;
    std::memset(&PROFILE_STRESS_RESULTS, 0, sizeof PROFILE_STRESS_RESULTS);
    PROFILE_STRESS_TABLE.cos_alpha = 1;
    PROFILE_STRESS_TABLE.sin_alpha = 0;
    PROFILE_LEADING_VALUE = 0;
}

static void _Message(SectionMessages* m, const char* text)
{
    if (m == nullptr)
        return;
    size_t used = std::strlen(m->text);
    if (used < sizeof m->text)
        std::snprintf(m->text + used, sizeof m->text - used, " %s\n", text);
}

/* Name and values of a parametrised standard shape. */
const char* Describe_Standard_Shape(int shape, const float* f, float* values)
{
    for (int i = 0; i < KEY_VALUES; i++)
        values[i] = 0;
    int n = 4;
    const char* name = nullptr;
    switch (shape) {
    case 1: case 14: name = "I-Querschnitt  "; break;
    case 2: name = "T-Querschnitt  "; break;
    case 3: name = "U-Querschnitt  "; break;
    case 4: name = "M-Querschnitt  "; break;
    case 5: name = "L-Querschnitt  "; break;
    case 6: name = "Z-Querschnitt  "; break;
    case 7: name = "R-Querschnitt  "; break;
    case 8: name = "Q31"; n = 8; break;
    case 9: name = "Q23"; n = 8; break;
    case 10: name = "Q24"; n = 8; break;
    case 13: name = "Q22"; n = 6; break;
    default: break;
    }
    for (int i = 0; i < n; i++)
        values[i] = f[i];
    if (shape == 6)     /* total width from the compact mean width */
        values[1] = 2 * f[1] - f[2];
    return name;
}

/* Closed form of a flat (kind 1) or round bar (kind 4) as a section given
   by its values S0..S16. */
static void _Closed_Form(_KeyFields* k, int kind, double a, double b, int* mode)
{
    const double in[2] = { a, b };
    double r[SIMPLE_VALUE_COUNT];
    Calc_Simple_Section_Values(kind, in, r, SIMPLE_VALUE_COUNT);
    for (float& v : k->values)
        v = 0;
    k->values[0] = (float)r[0];       /* A */
    k->values[1] = (float)r[8];       /* I_y */
    k->values[2] = (float)r[2];       /* W about y, fibre at z_max */
    k->values[3] = (float)r[3];       /* at z_min */
    k->values[4] = (float)r[6];       /* shear modulus for V_z */
    k->values[5] = (float)r[9];       /* I_z */
    k->values[6] = (float)r[4];       /* W about z, fibre at y_max */
    k->values[7] = (float)r[5];
    k->values[8] = (float)r[7];       /* shear modulus for V_y */
    k->values[9] = (float)r[1];       /* W_T */
    k->values[10] = (float)r[10];     /* I_T */
    k->values[13] = (float)(r[13] - r[11]);
    k->values[14] = (float)(r[14] - r[11]);
    k->values[15] = (float)(r[15] - r[12]);
    k->values[16] = (float)(r[16] - r[12]);
    k->shape = -1;
    k->record_no = 0;
    if (*mode == 1)
        *mode = 5;
    else if (*mode == 2)
        *mode = 6;
}

static void _Turn(double* y, double* z, const double* position)
{
    double c = std::cos(position[2]), s = std::sin(position[2]);
    double a = *y + position[0], b = *z + position[1];
    *y = c * a - s * b;
    *z = s * a + c * b;
}

/* A section given by its values: the result block and two or four stress
   points with their unit stresses. */
static void _Values_Section(const _KeyFields& k, int mode)
{
    DwqbResults& r = DWQB_MODEL.res;
    const float* S = k.values;
    r.A = S[0];
    r.I_y = r.I_eta = S[1];
    r.I_z = r.I_zeta = S[5];
    r.y_s = S[11];
    r.z_s = S[12];
    r.W_eta_max = S[2];
    r.W_eta_min = S[3];
    r.W_zeta_max = S[6];
    r.W_zeta_min = S[7];
    r.y_min = S[13];
    r.y_max = S[14];
    r.z_min = S[15];
    r.z_max = S[16];
    double width = std::fmin(S[14] - S[13], S[16] - S[15]);
    LineStressTable& T = PROFILE_STRESS_TABLE;
    auto inv = [](double x) { return x != 0 ? 1 / x : 0.0; };
    int n;
    if (mode == 1 || mode == 2 || mode == 5 || mode == 6 || mode == 7) {
        n = 4;
        const double Y[4] = { S[14], S[14], S[13], S[13] }, Z[4] = { S[16], S[15], S[16], S[15] };
        for (int i = 0; i < 4; i++) {
            LineStressEntry& e = T.entry[i];
            std::memset(&e, 0, sizeof e);
            e.y = Y[i];
            e.z = Z[i];
            e.t = width;
            e.s_N = inv(S[0]);
            e.s_Meta = i % 2 == 0 ? inv(S[2]) : inv(S[3]);
            e.s_Mzeta = i < 2 ? inv(S[6]) : inv(S[7]);
            if (mode == 1 || mode == 2) {
                e.t_Veta = e.t_Vzeta = 1.5 * inv(S[0]);
            } else {
                e.t_Veta = inv(S[8]);
                e.t_Vzeta = inv(S[4]);
            }
            e.t_T = inv(S[9]);
        }
        r.I_T = S[10];
    } else {
        n = 2;
        for (int i = 0; i < 2; i++) {
            LineStressEntry& e = T.entry[i];
            std::memset(&e, 0, sizeof e);
            e.z = i == 0 ? S[16] : S[15];
            e.t = width;
            e.s_N = inv(S[0]);
            e.s_Meta = i == 0 ? inv(S[2]) : inv(S[3]);
            e.t_Vzeta = inv(S[4]);
        }
    }
    T.nentries = T.npoints = n;
    T.nlines = 0;
    T.cos_alpha = 1;
    T.sin_alpha = 0;
    if (k.has_position) {
        _Turn(&r.y_s, &r.z_s, k.position);
        _Turn(&r.y_M, &r.z_M, k.position);
        for (int i = 0; i < n; i++)
            _Turn(&T.entry[i].y, &T.entry[i].z, k.position);
        r.y_min = r.y_max = T.entry[0].y;
        r.z_min = r.z_max = T.entry[0].z;
        for (int i = 1; i < n; i++) {
            r.y_min = std::fmin(r.y_min, T.entry[i].y);
            r.y_max = std::fmax(r.y_max, T.entry[i].y);
            r.z_min = std::fmin(r.z_min, T.entry[i].z);
            r.z_max = std::fmax(r.z_max, T.entry[i].z);
        }
    }
    PROFILE_LEADING_VALUE = r.I_y;
}

/* The element lines of a block (at most one per line: type, line id, its
   nodes and the nine line parameters in the file's order p0 p1 p2 p5 p6 p7
   p8 p3 p4, the angles in radians) and the values line: a flag word and
   the values the engine keeps in place of its own (bit 4 I_T, 8 I_w, 0x20
   the shear centre with its warping values). 0 read. */
static int _Read_Section_Details(FILE* file, int n_lines, const int* lid, int* ltype, double (*lpar)[9])
{
    char line[256];
    int count = 0;
    if (!Read_Line(file, line, 101) || Scan_Values(line, " %d", &count) != 1 || count < 0 || count > n_lines)
        return 1;
    for (int k = 0; k < count; k++) {
        int type, id, a, b;
        double f[9];
        if (!Read_Line(file, line, 201) ||
            Scan_Values(line, " %d %d %d %d %lf %lf %lf %lf %lf %lf %lf %lf %lf", &type, &id, &a, &b, &f[0], &f[1],
                        &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], &f[8]) != 13)
            return 1;
        for (int i = 0; i < n_lines; i++) {
            if (lid[i] != id)
                continue;
            const double par[9] = { f[0], f[1], f[2], f[7], f[8], f[3], f[4], f[5], f[6] };
            ltype[i] = type;
            std::memcpy(lpar[i], par, sizeof par);
        }
    }
    int flags = 0;
    double v[8] = { 0, 0, 0, 0, 0, 0, 0, 0 };
    if (!Read_Line(file, line, 101))
        return 1;
    int fields = Scan_Values(line, " %d %lf %lf %lf %lf %lf %lf %lf %lf", &flags, &v[0], &v[1], &v[2], &v[3], &v[4],
                             &v[5], &v[6], &v[7]);
    if (fields < 1)
        return 1;
    DwqbModel& M = DWQB_MODEL;
    if ((flags & DWQB_KEEP_IT) && fields >= 2) {
        M.res.I_T = v[0];
        M.desc.flags |= DWQB_KEEP_IT;
    }
    if ((flags & DWQB_KEEP_IW) && fields >= 3) {
        M.res.I_w = v[1];
        M.desc.flags |= DWQB_KEEP_IW;
    }
    if ((flags & DWQB_KEEP_SHEAR_CENTRE) && fields > 8) {
        M.res.y_M = v[2];
        M.res.z_M = v[3];
        M.res.I_w_s = v[4];
        M.res.r_omega = v[5];
        M.res.S_omega_z = v[6];
        M.res.S_omega_y = v[7];
        M.desc.flags |= DWQB_KEEP_SHEAR_CENTRE;
    }
    return 0;
}

/* A block of the section file: " %i %i", the name in quotes, the nodes and
   the lines (ids checked against the block's own nodes). 0 entered. */
static int _Read_Section_Block(FILE* file, const char* tag, SectionMessages* messages)
{
    if (file == nullptr || !Find_Tag_Line(file, tag, 1))
        return 1;
    char line[256];
    if (!Read_Line(file, line, 101))
        return 1;
    int kind = 0, details = 0;
    int got = Scan_Values(line, " %i %i", &kind, &details);
    if (got < 1)
        return 1;
    if (got < 2)
        details = 0;
    if (!Read_Line(file, line, 101))
        return 1;
    std::snprintf(DWQB_MODEL.desc.name, sizeof DWQB_MODEL.desc.name, " ?????");
    const char* q1 = std::strchr(line, '\'');
    const char* q2 = q1 ? std::strchr(q1 + 1, '\'') : nullptr;
    if (q1 && q2) {
        int len = (int)(q2 - q1 - 1);
        if (len > MODEL_NAME)
            len = MODEL_NAME;
        std::memset(DWQB_MODEL.desc.name, 0, sizeof DWQB_MODEL.desc.name);
        std::memcpy(DWQB_MODEL.desc.name, q1 + 1, (size_t)len);
    }
    int n_nodes = 0;
    if (!Read_Line(file, line, 101) || Scan_Values(line, " %d", &n_nodes) != 1 || n_nodes < 0)
        return 1;
    if (n_nodes > MAX_SECTION_NODES) {
        _Message(messages, "Es sind zuviele Knoten im Y7-SEKA-Profil vorhanden.");
        return 1;
    }
    static int ids[MAX_SECTION_NODES];
    static double ny[MAX_SECTION_NODES], nz[MAX_SECTION_NODES];
    for (int i = 0; i < n_nodes; i++) {
        float y, z;
        if (!Read_Line(file, line, 101) || Scan_Values(line, " %d%f%f", &ids[i], &y, &z) != 3)
            return 1;
        ny[i] = y;
        nz[i] = z;
    }
    int n_lines = 0;
    if (!Read_Line(file, line, 101) || Scan_Values(line, " %d", &n_lines) != 1 || n_lines < 0)
        return 1;
    if (n_lines > MAX_SECTION_LINES) {
        _Message(messages, "Es sind zuviele Kanten im Y7-SEKA-Profil vorhanden.");
        return 1;
    }
    static int lid[MAX_SECTION_LINES], lfrom[MAX_SECTION_LINES], lto[MAX_SECTION_LINES];
    static double lt[MAX_SECTION_LINES];
    for (int i = 0; i < n_lines; i++) {
        float t;
        if (!Read_Line(file, line, 101) ||
            Scan_Values(line, " %d%d%d%f", &lid[i], &lfrom[i], &lto[i], &t) != 4)
            return 1;
        lt[i] = t;
        int found_from = 0, found_to = 0;
        for (int k = 0; k < n_nodes; k++) {
            found_from |= ids[k] == lfrom[i];
            found_to |= ids[k] == lto[i];
        }
        if (!found_from || !found_to)
            return 1;
    }
    /* the line elements and the given values of the full version count
       only where the sibling program is installed */
    static int ltype[MAX_SECTION_LINES];
    static double lpar[MAX_SECTION_LINES][9];
    for (int i = 0; i < n_lines; i++) {
        const double par[9] = { lt[i], lt[i], 0, 0, 0, 0, 0, 0, 0 };
        ltype[i] = 0;
        std::memcpy(lpar[i], par, sizeof par);
    }
    if (details > 0 && Is_Section_Program_Installed() && _Read_Section_Details(file, n_lines, lid, ltype, lpar) != 0)
        return 1;
    for (int i = 0; i < n_nodes; i++)
        Dwqb_Add_Node(ids[i], ny[i], nz[i]);
    for (int i = 0; i < n_lines; i++)
        Dwqb_Add_Line(lid[i], ltype[i], lfrom[i], lto[i], lpar[i]);
    return 0;
}

/* Database templates: node order, element order with reversal. */
struct _Template {
    char letter;
    int nodes, elements;
    int node_order[6];
    int element_order[5];
    int reversed[5];
};

static const _Template TEMPLATES[] = {
    { 'D', 6, 5, { 0, 1, 2, 3, 4, 5 }, { 0, 1, 2, 3, 4 }, { 0, 0, 0, 0, 0 } },
    { 'L', 3, 2, { 0, 1, 2 }, { 0, 1 }, { 0, 1 } },
    { 'R', 4, 4, { 2, 3, 0, 1 }, { 3, 2, 0, 1 }, { 1, 1, 0, 0 } },
    { 'T', 4, 3, { 0, 1, 2, 3 }, { 0, 1, 2 }, { 0, 0, 1 } },
    { 'U', 4, 3, { 0, 1, 2, 3 }, { 0, 1, 2 }, { 0, 0, 0 } },
    { 'Z', 4, 3, { 0, 1, 2, 3 }, { 0, 1, 2 }, { 0, 0, 1 } },
};

/* The database model of the name entered in template order; 1 entered. */
static int _Enter_Db_Model(const char* name, const float* T)
{
    ProfileDbRecord* rec = Find_Db_Profile(name);
    if (rec == nullptr)
        return 0;
    const _Template* tp = nullptr;
    for (const _Template& t : TEMPLATES)
        if (t.letter == rec->type_letter)
            tp = &t;
    if (tp == nullptr)
        return 0;
    SectionElementModel* m = Build_Db_Profile_Model(rec);
    if (m == nullptr)
        return 0;
    if (m->node_count != tp->nodes || m->element_count != tp->elements) {
        Free_Section_Element_Model(m);
        return 0;
    }
    int id_of[6];
    for (int i = 0; i < tp->nodes; i++) {
        int k = tp->node_order[i];
        id_of[k] = i + 1;
        Dwqb_Add_Node(i + 1, m->nodes[k]->y - T[1], m->nodes[k]->z - T[0]);
    }
    const double deg = 0.017453292519943295;
    for (int i = 0; i < tp->elements; i++) {
        const SectionModelElement* e = m->elements[tp->element_order[i]];
        double par[9];
        if (!tp->reversed[i]) {
            double p[9] = { e->t1, e->t2, e->rise, e->a1 * deg, e->a2 * deg, e->c6, e->c8, e->c7, e->c9 };
            std::memcpy(par, p, sizeof par);
            Dwqb_Add_Line(i + 1, 0, id_of[e->start], id_of[e->end], par);
        } else {
            /* reversed: the ends and the sides exchange */
            double p[9] = { e->t2, e->t1, -e->rise, e->a2 * deg, e->a1 * deg, e->c9, e->c7, e->c8, e->c6 };
            std::memcpy(par, p, sizeof par);
            Dwqb_Add_Line(i + 1, 0, id_of[e->end], id_of[e->start], par);
        }
    }
    Free_Section_Element_Model(m);
    return 1;
}

/* Table values or closed-form values in place of the engine's own. */
static void _Replacements(const _KeyFields& k, int shape, const float* params, double c_y, double c_z)
{
    DwqbModel& M = DWQB_MODEL;
    DwqbResults& r = M.res;
    int mask = PROFILE_VALUE_MASK;
    if (k.record_no >= 1 && shape == 0) {
        const float* T = k.values;
        if (mask & 0x2) {
            r.A = T[4];
            r.y_s = -T[7] - c_y;
            r.z_s = -T[6] - c_z;
            r.alpha = std::atan(T[8]);
            r.I_eta = T[13];
            r.I_zeta = T[18];
            r.W_eta_max = std::fabs(T[15]);
            r.W_eta_min = -std::fabs(T[14]);
            r.W_zeta_max = std::fabs(T[20]);
            r.W_zeta_min = -std::fabs(T[19]);
            M.desc.flags |= DWQB_KEEP_SECTION;
        }
        if ((mask & 0x10) && T[17] > 0 && T[22] > 0) {
            r.W_pl_y = T[17];
            r.W_pl_z = T[22];
            M.desc.flags |= DWQB_KEEP_WPL;
        }
        if ((mask & 0x4) && T[23] > 0) {
            r.I_T = T[23];
            M.desc.flags |= DWQB_KEEP_IT;
        }
        if ((mask & 0x8) && T[24] > 0) {
            r.I_w = T[24];
            M.desc.flags |= DWQB_KEEP_IW;
        }
    } else if (shape >= 1 && (mask & 0x1E000)) {
        StandardShapeValues v;
        int request = (mask >> 12) & 0x1E;
        if (Calc_Standard_Shape_Values(shape, params, request, &v)) {
            if (v.bits & 0x2) {
                r.A = v.A;
                r.y_s = v.y_s;
                r.z_s = v.z_s;
                r.alpha = v.angle;
                r.I_eta = v.I_1;
                r.I_zeta = v.I_2;
                r.W_eta_max = v.W_1_max;
                r.W_eta_min = v.W_1_min;
                r.W_zeta_max = v.W_2_max;
                r.W_zeta_min = v.W_2_min;
                M.desc.flags |= DWQB_KEEP_SECTION;
            }
            if (v.bits & 0x4) {
                r.I_T = v.I_T;
                M.desc.flags |= DWQB_KEEP_IT;
            }
        }
    }
    if (k.has_position && (M.desc.flags & DWQB_KEEP_SECTION)) {
        _Turn(&r.y_s, &r.z_s, k.position);
        r.alpha += k.position[2];
    }
}

int Calc_Profile_Section(const double* position, const SectionHeader* header, const char* key_text,
                         const float* params, int mode, FILE* section_file, SectionMessages* messages)
{
    _Start_Cache();
    if (header == nullptr) {
        PROFILE_STRESS_MODE = 0;
        return 1;
    }
    if (key_text == nullptr)
        key_text = header->key_text;
    static const float NO_PARAMS[8] = { 0 };
    if (params == nullptr)
        params = NO_PARAMS;

    /* 1. the key */
    _KeyFields k;
    std::memset(&k, 0, sizeof k);
    k.shape = header->shape_code;
    k.record_no = header->record_no;
    size_t text_len = std::strlen(key_text);
    Copy_Trim_Pad(text_len > 4 ? key_text + 4 : "", k.name, sizeof k.name, TRIM_LEADING | TRIM_TRAILING);
    k.turned = key_text[0];
    if (position != nullptr && (position[0] != 0 || position[1] != 0 || position[2] != 0)) {
        k.has_position = 1;
        for (int i = 0; i < 3; i++)
            k.position[i] = position[i];
    }

    /* 2. its values */
    const char* model_name = k.name;
    int shape = k.shape;
    if (shape < 0) {
        k.values[0] = params[0] * 1e4f;
        k.values[1] = params[1] * 1e8f;
        k.values[2] = std::fabs(params[3] * 1e6f);
        k.values[3] = -std::fabs(params[2] * 1e6f);
    } else if (shape == SHAPE_CODE_IMPORTED) {
        /* the block's text is found by the key name */
    } else if (shape == 0 && k.record_no >= 1) {
        int type = Get_Profile_Table_Type(k.name);
        float T[TABLE_VALUES];
        char cls[5];
        if (type == 11 || type == 12) {
            Find_Profile_Values(k.name, T, cls);
            if (type == 11) {
                double a = T[0], b = T[1];
                if (k.turned == '-') {
                    double t = a;
                    a = b;
                    b = t;
                }
                _Closed_Form(&k, 1, a, b, &mode);
            } else {
                _Closed_Form(&k, 4, T[0], 0, &mode);
            }
        } else {
            _KeyFields cached = _Get(&CACHED_KEY);
            if (CACHED_KEY.desc.kind == 0 && cached.record_no == k.record_no &&
                std::strcmp(cached.name, k.name) == 0) {
                std::memcpy(k.values, cached.values, sizeof k.values);
            } else {
                for (float& v : k.values)
                    v = 0;
                Find_Profile_Values(k.name, T, cls);
                for (int i = 0; i < TABLE_VALUES; i++)
                    k.values[i] = T[i];
                if (cls[0] == 'E')
                    _Message(messages, "Profil nicht bekannt.");
            }
        }
    } else if (shape == 11 || shape == 12) {
        if (shape == 11)
            _Closed_Form(&k, 1, params[1], params[0], &mode);
        else
            _Closed_Form(&k, 4, params[0], params[1], &mode);
    } else {
        const char* name = Describe_Standard_Shape(shape, params, k.values);
        if (name != nullptr)
            model_name = name;
        if (shape == 14)
            k.turned = '-';
    }
    shape = k.shape;

    /* 3. the cache */
    SectionKey key;
    std::memset(&key, 0, sizeof key);
    _Put(&key, k);
    if (CACHED_KEY.desc.kind != PROFILE_KEY_INVALID && Compare_Section_Keys(&key, &CACHED_KEY) == 0) {
        if (PROFILE_STRESS_MODE != 0) {
            PROFILE_STRESS_MODE = mode;
            return 0;
        }
        return 1;
    }
    if (!Copy_Section_Key(&CACHED_KEY, &key)) {
        PROFILE_STRESS_MODE = 0;
        return 1;
    }
    Dwqb_Reset();
    Reset_Profile_Results();

    /* 4. a section given by its values */
    if (shape < 0) {
        _Values_Section(k, mode);
        PROFILE_STRESS_MODE = mode;
        return 0;
    }

    int listed = 0;
    if (shape == SHAPE_CODE_IMPORTED) {
        /* 5. a block of the section file */
        if (_Read_Section_Block(section_file, k.name, messages) != 0)
            return 1;
    } else {
        /* 6. table profile or standard shape */
        int entered = 0;
        if (k.record_no >= 1 && Is_New_Profile_Manager_Available())
            entered = _Enter_Db_Model(k.name, k.values);
        if (!entered)
            Build_Standard_Profile_Model(k.record_no, model_name, k.values, &listed);
        /* 7. the model's name */
        size_t len = std::strlen(k.name);
        if (len > MODEL_NAME)
            len = MODEL_NAME;
        std::memset(DWQB_MODEL.desc.name, 0, sizeof DWQB_MODEL.desc.name);
        std::memcpy(DWQB_MODEL.desc.name, k.name, len);
    }

    /* 8. centred on the middle of its extents, a turned profile by 90° */
    double c_y = 0, c_z = 0;
    if (shape != SHAPE_CODE_IMPORTED) {
        double y_min, z_min, y_max, z_max;
        Dwqb_Get_Extents(&y_min, &z_min, &y_max, &z_max);
        c_y = (y_min + y_max) / 2;
        c_z = (z_min + z_max) / 2;
        double angle = k.turned == '-' ? M_PI / 2 : 0;
        if (c_y != 0 || c_z != 0 || angle != 0) {
            const double t[3] = { -c_y, -c_z, angle };
            Dwqb_Transform_Model(t);
        }
    }
    /* 9. the position */
    if (k.has_position)
        Dwqb_Transform_Model(k.position);
    Dwqb_List_Model();

    /* 10. replacements */
    _Replacements(k, shape, k.values, c_y, c_z);

    /* 11. compute */
    int status = Dwqb_Calc_Section();
    if (status > 0)
        return status;
    int result = Dwqb_Calc_Line_Stress_Table();
    if (result > 0)
        return result;
    if (!listed)
        result = Dwqb_Get_Compression_Parts();
    if (result <= 0) {
        PROFILE_STRESS_MODE = mode;
        PROFILE_LEADING_VALUE = DWQB_MODEL.res.I_y;
    }
    return result;
}

int Calc_Profile_Section_Header(const SectionHeader* header, const char* key_text, const float* params,
                                int mode, FILE* section_file, SectionMessages* messages)
{
    return Calc_Profile_Section(nullptr, header, key_text, params, mode, section_file, messages);
}
