#ifndef FORMS_PROFILE_FORM_H
#define FORMS_PROFILE_FORM_H

/* The profile block of a component form: a profile from the profile
   manager (picture, button, name) or a parametrised steel profile (class
   list and dimension lines), optionally with its steel material. */

#include "profiles/profile.h"

/* Options of the block. */
enum {
    PROFILE_FORM_MATERIAL = 1,      /* append the material sub-form */
    PROFILE_FORM_BETA_W   = 2,      /* handed to it: the β_w line */
    PROFILE_FORM_E        = 4       /* handed to it: the E line */
};

/* Builds the block from (x, *y) down and returns the y below it (also in
   *y). enabled is the activity value of the caller's current slot. wanted
   holds the admissible type codes in order of preference, ended by a
   negative value (at most 18 read; 0 admits every class); it is a scratch
   array: a manager profile met by code 0 writes its type into it.
   detailed asks upper and lower values separately; name_length limits a
   typed name (1..39); compact puts the manager picture beside the options;
   first_line (may be null) heads the type message. The n-th block of a
   page keeps its manager state in slot n - 1 of ten. The record's section
   values are computed anew at the end. */
int Profile_Sub_Form(ProfileRecord* profile, int view, int x, int* y, int step, int small_step, int width,
                     int enabled, int* wanted, unsigned options, int detailed, int name_length, int compact,
                     const char* first_line);

/* The message box that names the admissible types; from_library selects
   the text for a profile of the profile manager. */
void Show_Profile_Type_Message(int count, const int* wanted, int from_library, const char* first_line);
/* Forgets the blocks' slots and the shown type message, as at the
   program's start (tests). */
void Reset_Profile_Sub_Forms();

/* The dimension lines of a parametrised profile on the caller's slot: the
   heading of a class that is the only one admitted (one_class), the type's
   lines, the cold/hot choice of hollow sections, rolled or welded with
   radii or welds on slots of their own. The values the normal mode shows
   once for a pair follow the one shown when the user changed it since
   last (the block after its last build; null at the first); else they
   stay as stored. A record that holds a pair apart which the detailed
   mode asks for separately is shown by the detailed lines; a differing
   value no line shows is named in red. The new y. */
int Parametric_Profile_Lines(ProfileRecord* profile, int view, int x, int y, int step, int small_step,
                             int* slot, int one_class, int detailed, const ProfileRecord* last);

/* The notes of the profile's dimensions, radii and throats stand under the
   field of shown (the name of a profile from the manager, which shows no
   dimension), each after the dimension's name. For the build begun. */
void Profile_Notes_Through(const ProfileRecord* profile, const void* shown);

#endif
