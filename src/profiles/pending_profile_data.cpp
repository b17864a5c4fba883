/* TEMPORARY stand-in until the profile data files and their lookups are
   built: no name is found, so a manager profile of an old block keeps the
   values it was read with. */
#include "profiles/profile.h"

int Profile_From_Manager_Name(ProfileRecord* p, const char* name)
{
    (void)p;
    (void)name;
    return 1;
}
