/* Availability of the new profile manager, decided once per run. */
#include "profiles/profile.h"

#include <cstdio>

#include "platform/hostfs.h"
#include "platform/vodudiredu.h"
#include "qeltextr/dwqb.h"
#include "qeltextr/qimport.h"

static int NEW_MANAGER_ALLOWED = 0;
static int NEW_MANAGER_PRESENT = -1;        /* -1 not yet decided */
static int AVAILABILITY_DECIDED = 0;
static int AVAILABILITY = 0;

void Enable_New_Profile_Manager()
{
    NEW_MANAGER_ALLOWED = 1;
    Dwqb_Set_Full_Mode(1);
}

int Is_New_Profile_Manager_Available()
{
    if (!NEW_MANAGER_ALLOWED)
        return 0;
    if (NEW_MANAGER_PRESENT >= 0)
        return NEW_MANAGER_PRESENT;
    const char* exec = KWVGetEnv("EXEC");
    if (exec == nullptr)
        return 0;
    char path[512];
    NEW_MANAGER_PRESENT = 0;
    /* the program may carry the Windows extension or none */
    static const char* const NAMES[] = { "Shapesel.exe", "Shapesel" };
    for (const char* name : NAMES) {
        int n = std::snprintf(path, sizeof path, "%s\\%s", exec, name);
        if (n > 0 && n < (int)sizeof path && Host_Access(path, 0) == 0)
            NEW_MANAGER_PRESENT = 1;
    }
    return NEW_MANAGER_PRESENT;
}

int Profile_Manager_Available(ProfileNameSlot* slot)
{
    if (!AVAILABILITY_DECIDED) {
        Enable_New_Profile_Manager();
        AVAILABILITY = Is_New_Profile_Manager_Available();
        Dwqb_Set_Full_Mode(1);
        Dwqb_Set_Thick_Lines(1);
        Enable_Section_Import();
        AVAILABILITY_DECIDED = 1;
    }
    if (slot != nullptr) {
        slot->name[0] = '\0';
        slot->manager_profile = nullptr;
        slot->db_record = nullptr;
    }
    return AVAILABILITY;
}
