/* The profile descriptor: defaults, copies, dimension sets, text form, the
   section header it gives the section routine, and the descriptor of a
   ProfileRecord. Dimensions in cm. */
#include "profiles/profile_descriptor.h"

#include <cmath>
#include <cstring>

#include "kwvlib/kwvscan.h"
#include "kwvlib/kwvtext.h"
#include "material/steel_grades.h"
#include "material/stguete.h"
#include "profiles/profile_cache.h"
#include "profiles/profile_table.h"
#include "qeltextr/qsections.h"

/* At most 35 characters of the name, the rest of the field cleared. */
static void _Set_Name(char* field, const char* name)
{
    std::memset(field, 0, DESCRIPTOR_NAME_SIZE);
    size_t n = std::strlen(name);
    if (n > DESCRIPTOR_NAME_SIZE - 1)
        n = DESCRIPTOR_NAME_SIZE - 1;
    std::memcpy(field, name, n);
}

static const double PLACEHOLDER[DESCRIPTOR_DIMS] = { 20, 10, 1, 1, 10, 10, 2, 2, 1, 1 };

static void _Defaults(ProfileDescriptor* d)
{
    std::memset(d, 0, sizeof *d);
    d->kind = 0;
    d->grade_id = 5;
    d->setting = 110;
    d->series = 5;
    d->series_entry = 32;
    d->record_no = 311;
    d->int_setting_13 = 7319;
    d->real_settings[0] = 180.0;
    d->real_settings[1] = 1.0;
    std::snprintf(d->name, sizeof d->name, "IPE300");
}

int Init_Profile_Descriptor(ProfileDescriptor* d)
{
    if (d == nullptr)
        return 0;
    _Defaults(d);
    return 1;
}

int Copy_Profile_Descriptor(ProfileDescriptor* to, const ProfileDescriptor* from)
{
    if (to == nullptr || from == nullptr)
        return 0;
    if (to != from) {
        *to = *from;
        Add_Imported_Section_Reference(to->section, 1);
    }
    return 1;
}

void Release_Profile_Descriptor(ProfileDescriptor* d)
{
    if (d != nullptr)
        Add_Imported_Section_Reference(d->section, -1);
}

static int _Is_Table(const ProfileDescriptor* d)
{
    return !d->parametric && d->kind != DESCRIPTOR_KIND_IMPORTED;
}

static int _Upper(int c)
{
    c &= 0xFF;
    return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c;
}

/* The standard dimensions of one compact set. */
static void _Expand_Set(int kind, const double* p, double* D)
{
    for (int i = 0; i < DESCRIPTOR_DIMS; i++)
        D[i] = 0;
    switch (kind) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 6:
        D[0] = p[0];
        D[1] = D[4] = D[5] = p[1];
        D[2] = p[6];
        D[3] = D[8] = D[9] = p[5];
        D[6] = D[7] = 2 * p[6];
        break;
    case 7:
        D[0] = p[3];
        D[1] = D[4] = p[2];
        D[2] = p[1];
        D[3] = D[8] = D[9] = p[0];
        D[5] = 2 * p[4];
        D[6] = D[7] = p[4];
        break;
    case 8:
        D[0] = p[0];
        D[1] = D[4] = p[1];
        D[2] = p[3];
        D[3] = D[8] = p[4];
        D[5] = p[2];
        D[6] = p[6];
        D[7] = p[7];
        D[9] = p[5];
        break;
    case 9:
        D[0] = p[0];
        D[1] = D[4] = p[1];
        D[2] = p[2];
        D[3] = D[8] = p[3];
        D[5] = 2 * p[6];
        D[6] = p[5];
        D[7] = p[6];
        D[9] = p[4];
        break;
    case 10:
        D[0] = D[1] = D[4] = D[5] = p[0];
        D[2] = D[3] = D[8] = D[9] = p[1];
        D[6] = D[7] = 2 * p[1];
        break;
    case 11:
        D[2] = D[3] = D[8] = D[9] = p[0];
        D[0] = D[1] = D[4] = D[5] = 10 * p[0];
        D[6] = D[7] = 2 * p[0];
        break;
    case 12:
        D[0] = p[0];
        D[1] = D[4] = p[1];
        D[2] = p[6];
        D[3] = D[8] = p[5];
        D[5] = p[2];
        D[6] = D[7] = 0.2 * p[1];
        D[9] = p[4];
        break;
    default:
        std::memcpy(D, PLACEHOLDER, sizeof PLACEHOLDER);
        break;
    }
}

/* One compact set from standard dimensions. */
static void _Store_Set(int kind, const double* D, double* p)
{
    for (int i = 0; i < DESCRIPTOR_DIMS; i++)
        p[i] = 0;
    switch (kind) {
    case 7:
        p[0] = D[3];
        p[1] = D[2];
        p[2] = D[1];
        p[3] = D[0];
        p[4] = D[6];
        break;
    case 8:
        p[0] = D[0];
        p[1] = D[4];
        p[2] = D[5];
        p[3] = D[2];
        p[4] = D[8];
        p[5] = D[9];
        p[6] = D[6];
        p[7] = D[7];
        break;
    case 9:
        p[0] = D[0];
        p[1] = D[4];
        p[2] = D[2];
        p[3] = D[8];
        p[4] = D[9];
        p[5] = D[6];
        p[6] = D[7];
        break;
    case 10:
        p[0] = D[0];
        p[1] = D[2];
        break;
    case 11:
        p[0] = D[2];
        break;
    case 12:
        p[0] = D[0];
        p[1] = D[4];
        p[2] = D[5];
        p[4] = D[9];
        p[5] = D[8];
        p[6] = D[2];
        break;
    default:            /* 0-6, table profiles and imported sections */
        p[0] = D[0];
        p[1] = D[1];
        p[5] = D[3];
        p[6] = D[2];
        break;
    }
}

/* A table profile's dimensions from the table's first four values. */
static int _Table_Dimensions(const ProfileDescriptor* d, double* D)
{
    float T[TABLE_VALUES];
    char cls[5];
    if (Find_Profile_Values(d->name, T, cls) == 0)
        return 0;
    double h = T[0], b = T[1], s = T[2], t = T[3];
    D[0] = h;
    D[1] = D[4] = D[5] = b;
    D[2] = s;
    D[3] = D[8] = D[9] = t;
    const char* n = d->name;
    while (*n == ' ')
        n++;
    if (_Upper(*n) == 'Z')
        D[1] = D[4] = D[5] = (b + s) / 2;
    if (_Upper(*n) == 'F') {
        double x = D[1];
        D[1] = D[2];
        D[2] = x;
        if (d->turned) {
            D[0] = b;
            D[2] = h;
        }
    }
    D[6] = D[7] = 2 * D[2];
    return 1;
}

void Expand_Descriptor_Dimensions(const ProfileDescriptor* d, double D_start[10], double D_end[10])
{
    if (d == nullptr || D_start == nullptr)
        return;
    if (d->parametric) {
        _Expand_Set(d->kind, d->dims_start, D_start);
        if (D_end != nullptr) {
            if (d->tapered)
                _Expand_Set(d->kind, d->dims_end, D_end);
            else
                std::memcpy(D_end, D_start, sizeof(double) * DESCRIPTOR_DIMS);
        }
        return;
    }
    if (d->kind == DESCRIPTOR_KIND_IMPORTED || !_Table_Dimensions(d, D_start))
        std::memcpy(D_start, PLACEHOLDER, sizeof PLACEHOLDER);
    if (D_end != nullptr)
        std::memcpy(D_end, D_start, sizeof(double) * DESCRIPTOR_DIMS);
}

void Store_Descriptor_Dimensions(ProfileDescriptor* d, const double* D_start, const double* D_end)
{
    if (d == nullptr || D_start == nullptr)
        return;
    int kind = d->parametric ? d->kind : 0;
    _Store_Set(kind, D_start, d->dims_start);
    if (d->tapered && D_end != nullptr && kind != 6)
        _Store_Set(kind, D_end, d->dims_end);
    else
        std::memcpy(d->dims_end, d->dims_start, sizeof d->dims_end);
}

int Load_Descriptor_Table_Values(ProfileDescriptor* d)
{
    if (d == nullptr)
        return 0;
    double Ds[DESCRIPTOR_DIMS], De[DESCRIPTOR_DIMS];
    if (_Is_Table(d)) {
        float T[TABLE_VALUES];
        char cls[5];
        d->record_no = Find_Profile_Values(d->name, T, cls);
    }
    Expand_Descriptor_Dimensions(d, Ds, De);
    Store_Descriptor_Dimensions(d, Ds, De);
    return 1;
}

static void _Release_And_Default(ProfileDescriptor* d, int grade_id, int setting)
{
    Release_Profile_Descriptor(d);
    _Defaults(d);
    d->grade_id = grade_id;
    d->setting = setting;
    d->section = nullptr;
}

int Set_Descriptor_By_Name(ProfileDescriptor* d, int grade_id, int setting, const char* name)
{
    if (d == nullptr)
        return 0;
    _Release_And_Default(d, grade_id, setting);
    d->parametric = 0;
    d->kind = 0;
    if (name != nullptr) {
        _Set_Name(d->name, name);
        Load_Descriptor_Table_Values(d);
    }
    return 1;
}

int Set_Descriptor_Parametric(ProfileDescriptor* d, int grade_id, int setting, int kind, int tapered,
                              const double* D_start, const double* D_end)
{
    if (d == nullptr)
        return 0;
    _Release_And_Default(d, grade_id, setting);
    d->parametric = 1;
    d->kind = kind;
    d->tapered = tapered != 0;
    if (D_start != nullptr && D_end != nullptr) {
        Store_Descriptor_Dimensions(d, D_start, D_end);
        Load_Descriptor_Table_Values(d);
    }
    return 1;
}

int Set_Descriptor_Imported(ProfileDescriptor* d, int grade_id, int setting, ImportedSection* section)
{
    if (d == nullptr)
        return 0;
    _Release_And_Default(d, grade_id, setting);
    d->kind = DESCRIPTOR_KIND_IMPORTED;
    if (section != nullptr) {
        d->section = Add_Imported_Section_Reference(section, 1);
        Load_Descriptor_Table_Values(d);
    }
    return 1;
}

int Cut_Profile_Descriptor(ProfileDescriptor* d, double a, double b)
{
    if (d == nullptr)
        return 0;
    if (!d->tapered)
        return 1;
    double p[DESCRIPTOR_DIMS], q[DESCRIPTOR_DIMS];
    std::memcpy(p, d->dims_start, sizeof p);
    std::memcpy(q, d->dims_end, sizeof q);
    if (std::fabs(a) > 1e-6)
        for (int i = 0; i < DESCRIPTOR_DIMS; i++)
            d->dims_start[i] = (1 - a) * p[i] + a * q[i];
    if (std::fabs(b - 1) > 1e-6)
        for (int i = 0; i < DESCRIPTOR_DIMS; i++)
            d->dims_end[i] = (1 - b) * p[i] + b * q[i];
    return 1;
}

int Copy_Profile_Descriptor_At(ProfileDescriptor* to, const ProfileDescriptor* from, double x)
{
    if (to == nullptr || from == nullptr)
        return 0;
    ProfileDescriptor src = *from;
    *to = src;
    Add_Imported_Section_Reference(to->section, 1);
    for (int i = 0; i < DESCRIPTOR_DIMS; i++) {
        double v = src.tapered ? (1 - x) * src.dims_start[i] + x * src.dims_end[i] : src.dims_start[i];
        to->dims_start[i] = to->dims_end[i] = v;
    }
    return 1;
}

/* ------------------------------------------------------------ text form */

int Write_Profile_Descriptor(FILE* f, const ProfileDescriptor* d)
{
    if (f == nullptr || d == nullptr)
        return 0;
    if (std::fprintf(f, "%d %d %d\n", d->kind, d->grade_id, d->setting) < 0)
        return 0;
    const int ints[10] = { d->parametric, d->series, d->series_entry, d->tapered, d->wall_index,
                           d->record_no, d->int_setting_10, d->turned, d->int_setting_12,
                           d->int_setting_13 };
    for (int v : ints)
        if (std::fprintf(f, " %d", v) < 0)
            return 0;
    if (std::fprintf(f, "\n") < 0)
        return 0;
    const double* rows[3] = { d->real_settings, d->dims_start, d->dims_end };
    for (const double* row : rows) {
        for (int i = 0; i < 10; i++)
            if (std::fprintf(f, " %lf", row[i]) < 0)
                return 0;
        if (std::fprintf(f, "\n") < 0)
            return 0;
    }
    if (Write_Guillemet_String(f, d->name) != 0 || std::fprintf(f, "\n") < 0)
        return 0;
    if (std::fprintf(f, "%d\n", Get_Imported_Section_Number(d->section)) < 0)
        return 0;
    return 1;
}

int Read_Profile_Descriptor(FILE* f, ProfileDescriptor* d)
{
    if (f == nullptr || d == nullptr)
        return 0;
    ProfileDescriptor r;
    _Defaults(&r);
    if (Read_Values(f, " %d%d%d", &r.kind, &r.grade_id, &r.setting) != 3)
        return 0;
    int* ints[10] = { &r.parametric, &r.series, &r.series_entry, &r.tapered, &r.wall_index,
                      &r.record_no, &r.int_setting_10, &r.turned, &r.int_setting_12,
                      &r.int_setting_13 };
    for (int* v : ints)
        if (Read_Values(f, " %d", v) != 1)
            return 0;
    double* rows[3] = { r.real_settings, r.dims_start, r.dims_end };
    for (double* row : rows)
        for (int i = 0; i < 10; i++)
            if (Read_Values(f, " %lf", &row[i]) != 1)
                return 0;
    char name[256];
    int n = Read_Delimited_String(f, name, sizeof name, 0xAE, 0xAF);
    if (n <= 0 || name[0] == '\0')
        return 0;               /* a missing or empty name */
    _Set_Name(r.name, name);
    int position = 0;
    if (Read_Values(f, " %d", &position) != 1)
        return 0;
    r.section = position > 0 ? Get_Imported_Section(position) : nullptr;
    if (r.kind == DESCRIPTOR_KIND_IMPORTED && position != 0 && r.section == nullptr)
        return 0;
    Add_Imported_Section_Reference(r.section, 1);
    *d = r;
    return 1;
}

/* -------------------------------------------------------- section header */

static const int SHAPE_OF_KIND[13] = { 1, 4, 3, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13 };

int Build_Section_Header(const ProfileDescriptor* desc, double x, SectionHeader* header, float params[8],
                         char key_text[SECTION_KEY_TEXT + 1])
{
    if (desc == nullptr || header == nullptr || params == nullptr || key_text == nullptr)
        return 0;
    if (desc->kind == DESCRIPTOR_KIND_IMPORTED && Get_Imported_Section_Number(desc->section) == 0)
        return 0;
    if (desc->parametric && (desc->kind < 0 || desc->kind > 12))
        return 0;
    ProfileDescriptor d;
    if (desc->tapered) {
        Copy_Profile_Descriptor_At(&d, desc, x);
        Release_Profile_Descriptor(&d);     /* a working copy keeps no reference */
    } else {
        d = *desc;
    }
    std::memset(header, 0, sizeof *header);
    header->grade_id = d.grade_id;
    header->record_no = 0;
    header->shape_code = SHAPE_CODE_NONE;
    for (int i = 0; i < 8; i++)
        params[i] = 0;
    key_text[0] = '\0';
    const double* p = d.dims_start;
    if (d.kind == DESCRIPTOR_KIND_IMPORTED) {
        header->shape_code = SHAPE_CODE_IMPORTED;
        std::snprintf(key_text, SECTION_KEY_TEXT + 1, "    #Q%06d", Get_Imported_Section_Number(d.section) % 1000000);
    } else if (!d.parametric) {
        header->shape_code = SHAPE_CODE_TABLE;
        header->record_no = d.record_no;
        std::snprintf(key_text, SECTION_KEY_TEXT + 1, "%c   %-35.35s", d.turned ? '-' : ' ', d.name);
    } else {
        header->shape_code = SHAPE_OF_KIND[d.kind];
        const double* q = p;
        switch (d.kind) {
        case 0: case 1: case 2: case 3: case 4: case 5: {
            const double f[4] = { q[0], q[1], q[6], q[5] };
            for (int i = 0; i < 4; i++)
                params[i] = (float)f[i];
            break;
        }
        case 6:
            params[0] = (float)q[0];
            params[2] = (float)q[5];
            break;
        case 7: {
            const double f[8] = { q[2], q[0], q[4], 0, q[2], q[0], 2 * q[1], q[3] };
            for (int i = 0; i < 8; i++)
                params[i] = (float)f[i];
            break;
        }
        case 8: {
            const double f[8] = { q[2], q[5], q[6], q[7], q[1], q[4], 2 * q[3], q[0] };
            for (int i = 0; i < 8; i++)
                params[i] = (float)f[i];
            break;
        }
        case 9: {
            const double f[8] = { q[1], q[4], q[5], q[6], q[1], q[3], 2 * q[2], q[0] };
            for (int i = 0; i < 8; i++)
                params[i] = (float)f[i];
            break;
        }
        case 10:
            params[0] = (float)q[0];
            params[1] = (float)q[1];
            break;
        case 11:
            params[0] = (float)q[0];
            break;
        case 12: {
            const double f[6] = { q[0], q[5], q[4], q[6], q[1], q[2] };
            for (int i = 0; i < 6; i++)
                params[i] = (float)f[i];
            break;
        }
        default:
            break;
        }
    }
    std::snprintf(header->key_text, sizeof header->key_text, "%s", key_text);
    return 1;
}

int Calc_Profile_Descriptor(const ProfileDescriptor* d, double x, const double* position, int mode)
{
    SectionHeader header;
    float params[8];
    char key[SECTION_KEY_TEXT + 1];
    /* a descriptor that gives no header has no section */
    if (!Build_Section_Header(d, x, &header, params, key))
        return 1;
    FILE* file = nullptr;
    int opened = 0;
    if (header.shape_code == SHAPE_CODE_IMPORTED) {
        file = Open_Section_File("r");
        opened = file != nullptr;
    }
    int result = Calc_Profile_Section(position, &header, key, params, mode, file, nullptr);
    if (opened)
        std::fclose(file);
    return result == 0 ? 0 : 1;
}

int Calc_Section_Header(const double* position, const SectionHeader* header, const char* key_text,
                        const float* params, int mode)
{
    if (header == nullptr || key_text == nullptr || params == nullptr)
        return 0;
    FILE* file = nullptr;
    if (header->shape_code == SHAPE_CODE_IMPORTED)
        file = Open_Section_File("r");
    int result = Calc_Profile_Section(position, header, key_text, params, mode, file, nullptr);
    if (file != nullptr)
        std::fclose(file);
    return result == 0 ? 1 : 0;
}

/* ------------------------------------------------- grades and records */

static int USER_GRADE_NUMBER[2] = { -1, -1 };   /* steel, stainless steel */

static int _User_Number(int kind)
{
    if (USER_GRADE_NUMBER[kind] < 0)
        USER_GRADE_NUMBER[kind] = kind == 0 ? 101 : 100;
    return USER_GRADE_NUMBER[kind];
}

int Get_Profile_Grade_Id(const SteelMaterial* m)
{
    if (m == nullptr)
        return -1;
    if (m->kind == 0) {
        const int grade = Steel_Grade_In_Use(m);
        if (m->user_values || grade == 43)
            return _User_Number(0) | 0x18000;
        int id = Get_Library_Grade_Id((unsigned)grade);
        return id < 0 ? -1 : id + 0x10000;
    }
    if (m->kind == 1) {
        if (m->user_values)
            return _User_Number(1) | 0x8000;
        int id = Get_Library_Grade_Id((unsigned)m->grade_index);
        return id < 0 ? -1 : id;
    }
    return -1;
}

static void _Store_User_Grade(const SteelMaterial* m)
{
    if (m->kind != 0 && m->kind != 1)
        return;
    if (!m->user_values && (m->kind == 0 ? Steel_Grade_In_Use(m) : m->grade_index) != 43)
        return;
    int id = _User_Number(m->kind) | LIBRARY_GRADE_USER | (m->kind == 0 ? 0x10000 : 0);
    LibraryGrade g;
    const LibraryGrade* old = Get_Library_Grade(id);
    if (old != nullptr) {
        g = *old;
    } else {
        std::memset(&g, 0, sizeof g);
        g.name = "frei";
        g.t_limit = 40;
        g.t_max = 80;
    }
    g.id = id;
    g.E = m->E;
    g.G = m->G;
    g.nu = m->nu;
    g.alpha_T = m->alpha_T * 1e-5;
    g.f_y1 = g.f_y2 = m->f_y;
    g.f_u = m->f_u;
    g.weld_factor = m->beta_w;
    Add_User_Library_Grade(&g);
}

static ProfileDescriptor STATIC_DESCRIPTOR;
static int STATIC_STARTED = 0;

ProfileDescriptor* Set_Profile_Descriptor(const ProfileRecord* p, int flat_mode)
{
    if (p == nullptr)
        return nullptr;
    _Store_User_Grade(&p->material);
    PROFILE_VALUE_MASK = 0x1E01E;
    ProfileDescriptor* d = &STATIC_DESCRIPTOR;
    if (!STATIC_STARTED) {
        Init_Profile_Descriptor(d);
        STATIC_STARTED = 1;
    } else {
        Invalidate_Profile_Cache();
    }
    int grade = Get_Profile_Grade_Id(&p->material);
    if (p->source == SOURCE_MANAGER) {
        char name[DESCRIPTOR_NAME_SIZE];
        Copy_Trim_Pad(p->name, name, sizeof name, TRIM_LEADING | TRIM_TRAILING);
        if (!Set_Descriptor_By_Name(d, grade, 100, name))
            return nullptr;
    } else if (p->source == SOURCE_PARAMETRIC) {
        if (p->type <= 0 || p->type > 17)
            return nullptr;
        double D[DESCRIPTOR_DIMS] = { 0 };
        const double k = 0.1;
        int kind = 0;
        switch (p->type) {
        case PROFILE_FLAT:
            if (flat_mode == 2) {
                kind = 1;
                D[0] = k * p->h;
                D[1] = k * p->t_w;
                D[2] = k * p->t_w / 2;
                D[3] = 0.001;
            } else if (flat_mode == 3) {
                kind = 1;
                D[0] = k * p->h;
                D[1] = k * p->t_w;
                D[2] = 0.001;
                D[3] = k * p->h / 2;
            } else {
                kind = 10;
                D[0] = k * p->h;
                D[2] = k * p->t_w;
            }
            break;
        case PROFILE_ROUND_BAR:
            kind = 11;
            D[2] = k * p->h;
            break;
        case PROFILE_ANGLE:
            kind = 4;
            D[0] = k * p->h; D[1] = k * p->b_fo; D[2] = k * p->t_w; D[3] = k * p->t_fo;
            break;
        case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W:
            if (p->b_fo == p->b_fu && p->t_fo == p->t_fu) {
                kind = 0;
                D[0] = k * p->h; D[1] = k * p->b_fo; D[2] = k * p->t_w; D[3] = k * p->t_fo;
            } else {
                kind = 12;
                D[0] = k * p->h; D[2] = k * p->t_w; D[4] = k * p->b_fo; D[5] = k * p->b_fu;
                D[8] = k * p->t_fo; D[9] = k * p->t_fu;
            }
            break;
        case PROFILE_C: case PROFILE_U:
            kind = 2;
            D[0] = k * p->h; D[1] = k * p->b_fo; D[2] = k * p->t_w; D[3] = k * p->t_fo;
            break;
        case PROFILE_RECTANGLE:
            kind = 1;
            D[0] = k * p->h; D[1] = k * p->b_fo; D[2] = k * p->t_w; D[3] = k * p->t_fo;
            break;
        case PROFILE_TUBE:
            kind = 6;
            D[0] = D[1] = k * p->h;
            D[2] = D[3] = k * p->t_w;
            break;
        case PROFILE_T: case PROFILE_HALF_I:
            kind = 3;
            D[0] = k * p->h; D[1] = k * p->b_fo; D[2] = k * p->t_w; D[3] = k * p->t_fo;
            break;
        case PROFILE_Z:
            kind = 5;
            D[0] = k * p->h; D[1] = k * (p->t_w + p->b_fo) / 2; D[2] = k * p->t_w; D[3] = k * p->t_fo;
            break;
        case PROFILE_BOX:
            kind = 9;
            D[0] = k * p->h; D[2] = k * p->t_w; D[4] = k * p->b_fo; D[5] = k * p->b_fu;
            D[6] = k * p->b_uo; D[7] = 0; D[8] = k * p->t_fo; D[9] = k * p->t_fu;
            break;
        case PROFILE_TRAPEZOID:     /* a channel lying on its side */
            kind = 2;
            D[0] = k * p->b_fo; D[1] = k * p->h; D[2] = k * p->t_fo; D[3] = k * p->t_w;
            break;
        default:
            return nullptr;
        }
        d->name[0] = '\0';
        Set_Descriptor_Parametric(d, grade, 100, kind, 0, D, D);
        d->name[0] = '\0';
    }
    if (Calc_Profile_Descriptor(d, 0.5, nullptr, 2) != 0)
        return nullptr;
    return d;
}
