/* Descriptor kinds: flat-bar dimensions, the change of a descriptor to
   another shape kind with its profile series and round tubes, and the
   sections imported from the sibling cross-section program. */
#include "profiles/profile_descriptor.h"

#include <cstring>

#include "profiles/profile_class.h"
#include "profiles/profile_table.h"
#include "qeltextr/qimport.h"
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

int Get_Flat_Bar_Dimensions(const ProfileDescriptor* d, double x, double* height, double* thickness)
{
    double h = 0, t = 0;
    int known = 0;
    if (d != nullptr && d->kind != DESCRIPTOR_KIND_IMPORTED) {
        if (!d->parametric && Get_Profile_Class(d->name) == 10) {
            float T[TABLE_VALUES];
            char cls[5];
            if (Find_Profile_Values(d->name, T, cls) == d->record_no && d->record_no != 0) {
                h = d->turned ? T[1] : T[0];
                t = d->turned ? T[0] : T[1];
                known = 1;
            }
        } else if (d->parametric && d->kind == 10) {
            double a = d->tapered ? x : 0;
            h = (1 - a) * d->dims_start[0] + a * d->dims_end[0];
            t = (1 - a) * d->dims_start[1] + a * d->dims_end[1];
            known = 1;
        }
    }
    if (height)
        *height = h;
    if (thickness)
        *thickness = t;
    return known;
}

/* The compact set of a table profile or imported section. */
static void _Plain_Set(ProfileDescriptor* d, const double* D)
{
    for (int i = 0; i < DESCRIPTOR_DIMS; i++)
        d->dims_start[i] = 0;
    d->dims_start[0] = D[0];
    d->dims_start[1] = D[1];
    d->dims_start[5] = D[3];
    d->dims_start[6] = D[2];
    std::memcpy(d->dims_end, d->dims_start, sizeof d->dims_end);
}

static int _Table_Series(int kind, int s)
{
    switch (kind) {
    case 0: return (s == 3 || s == 4 || s == 5 || s == 7 || s == 9 || s == 12) ? s : 5;
    case 1: return 8;
    case 2: return (s == 2 || s == 11) ? s : 2;
    case 3: return s == 1 ? s : 10;
    case 4: return 6;
    default: return 13;
    }
}

int Convert_Descriptor_Kind(int kind, ProfileDescriptor* d)
{
    if (d == nullptr)
        return 0;
    double Ds[DESCRIPTOR_DIMS], De[DESCRIPTOR_DIMS];
    Expand_Descriptor_Dimensions(d, Ds, De);
    if (kind == DESCRIPTOR_KIND_IMPORTED) {
        d->kind = DESCRIPTOR_KIND_IMPORTED;
        _Plain_Set(d, Ds);
        return 1;
    }
    if (!d->parametric) {
        int e = d->series_entry;
        if (kind >= 0 && kind <= 5) {
            int series = _Table_Series(kind, d->series);
            if (e != ENTRY_FROM_DB) {
                int n = Get_Profile_Series_Count(series);
                if (e < 0)
                    e = 0;
                if (e >= n)
                    e = n - 1;
                /* a series the table holds no names for keeps the name */
                const char* name = Get_Profile_Series_Name(series, e);
                if (name != nullptr) {
                    _Set_Name(d->name, name);
                }
                if (e < 0)
                    e = 0;
            }
            d->series = series;
            d->series_entry = e;
            d->tapered = 0;
            d->kind = kind;
            Expand_Descriptor_Dimensions(d, Ds, De);
            _Plain_Set(d, Ds);
            return 1;
        }
        if (kind == 6) {
            if (e == ENTRY_FROM_DB) {
                d->series = SERIES_ROUND_TUBE;
                d->tapered = 0;
            } else {
                int i = e < 0 ? 0 : (e >= TUBE_DIAMETER_COUNT ? TUBE_DIAMETER_COUNT - 1 : e);
                int j = d->wall_index < 0 ? 0 : (d->wall_index >= TUBE_WALL_COUNT ? TUBE_WALL_COUNT - 1 : d->wall_index);
                char name[17];
                Find_Tube_Name(i, j, name);
                _Set_Name(d->name, name);
            }
            d->kind = 6;
            Expand_Descriptor_Dimensions(d, Ds, De);
            _Plain_Set(d, Ds);
            return 1;
        }
        if (kind == 10 && e == ENTRY_FROM_DB) {
            d->series = SERIES_DB_FLAT;
            d->tapered = 0;
            d->kind = 10;
            _Plain_Set(d, Ds);
            return 1;
        }
        d->parametric = 1;
        d->kind = kind;
        Store_Descriptor_Dimensions(d, Ds, De);
        return 1;
    }
    d->kind = kind;
    if (kind == 6)
        d->tapered = 0;
    Store_Descriptor_Dimensions(d, Ds, De);
    return 1;
}

int Load_Imported_Sections()
{
    Read_Section_Store(-1);
    Write_Section_File();
    return 1;
}

int Save_Imported_Sections()
{
    Purge_Unreferenced_Sections();
    Write_Section_Store(-1);
    Write_Section_File();
    return 1;
}

int Edit_Imported_Section(ProfileDescriptor* d)
{
    if (d == nullptr || d->kind != DESCRIPTOR_KIND_IMPORTED)
        return 0;
    ImportedSection* copy = nullptr;
    if (d->section != nullptr) {
        copy = Copy_Imported_Section(d->section);
        if (copy == nullptr)
            return 1;
    }
    ImportedSection* edited = Run_Section_Program(1, copy);
    if (edited == nullptr) {
        /* the program did not run: the descriptor keeps its section */
        Delete_Imported_Section(copy);
        return 1;
    }
    ImportedSection* merged = Merge_Duplicate_Section(edited);
    if (merged != d->section) {
        Add_Imported_Section_Reference(merged, 1);
        Add_Imported_Section_Reference(d->section, -1);
        d->section = merged;
    }
    Purge_Unreferenced_Sections();
    Write_Section_File();
    return 1;
}
