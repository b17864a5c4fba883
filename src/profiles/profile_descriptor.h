/* The profile descriptor: the compact description of one member section
   that the profile section routine works from (a table profile by name, a
   parametrised shape at one or both ends of a member, or an imported
   section), with its defaults, copies, text form and section header. */
#ifndef PROFILES_PROFILE_DESCRIPTOR_H
#define PROFILES_PROFILE_DESCRIPTOR_H

#include <cstdio>

#include "profiles/profile.h"
#include "profiles/profile_section.h"

struct ImportedSection;

enum {
    DESCRIPTOR_KIND_IMPORTED = 999,
    DESCRIPTOR_DIMS = 10,
    DESCRIPTOR_NAME_SIZE = 36
};

struct ProfileDescriptor {
    int    kind;
    int    grade_id;
    int    setting;
    int    parametric;
    int    series;
    int    series_entry;
    int    tapered;
    int    wall_index;
    int    record_no;
    int    int_setting_10;
    int    turned;
    int    int_setting_12;
    int    int_setting_13;
    double real_settings[10];
    double dims_start[DESCRIPTOR_DIMS];     /* compact set p0..p9 (cm) */
    double dims_end[DESCRIPTOR_DIMS];
    char   name[DESCRIPTOR_NAME_SIZE];
    ImportedSection* section;
};

int  Init_Profile_Descriptor(ProfileDescriptor* d);
int  Copy_Profile_Descriptor(ProfileDescriptor* to, const ProfileDescriptor* from);
void Release_Profile_Descriptor(ProfileDescriptor* d);
int  Set_Descriptor_By_Name(ProfileDescriptor* d, int grade_id, int setting, const char* name);
int  Set_Descriptor_Parametric(ProfileDescriptor* d, int grade_id, int setting, int kind, int tapered,
                               const double* D_start, const double* D_end);
int  Set_Descriptor_Imported(ProfileDescriptor* d, int grade_id, int setting, ImportedSection* section);
int  Load_Descriptor_Table_Values(ProfileDescriptor* d);
/* Standard shape dimensions D0..D9 (cm) of both ends. */
void Expand_Descriptor_Dimensions(const ProfileDescriptor* d, double D_start[10], double D_end[10]);
void Store_Descriptor_Dimensions(ProfileDescriptor* d, const double* D_start, const double* D_end);
int  Cut_Profile_Descriptor(ProfileDescriptor* d, double a, double b);
int  Copy_Profile_Descriptor_At(ProfileDescriptor* to, const ProfileDescriptor* from, double x);
int  Write_Profile_Descriptor(FILE* stream, const ProfileDescriptor* d);
int  Read_Profile_Descriptor(FILE* stream, ProfileDescriptor* d);
int  Build_Section_Header(const ProfileDescriptor* d, double x, SectionHeader* header, float params[8],
                          char key_text[SECTION_KEY_TEXT + 1]);
int  Calc_Profile_Descriptor(const ProfileDescriptor* d, double x, const double* position, int mode);
int  Calc_Section_Header(const double* position, const SectionHeader* header, const char* key_text,
                         const float* params, int mode);
ProfileDescriptor* Set_Profile_Descriptor(const ProfileRecord* p, int flat_mode);
int  Get_Profile_Grade_Id(const SteelMaterial* m);

/* Flat-bar dimensions, kind conversion and the imported sections. */
int  Get_Flat_Bar_Dimensions(const ProfileDescriptor* d, double x, double* height, double* thickness);
int  Convert_Descriptor_Kind(int kind, ProfileDescriptor* d);
int  Load_Imported_Sections();
int  Save_Imported_Sections();
int  Edit_Imported_Section(ProfileDescriptor* d);

#endif
