/* Manager profiles: a profile named, not described, takes its dimensions
   and table values from the profile data (cm-based there, mm-based in the
   record). Also the default profiles of the components. */
#include "profiles/profile.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "kwvlib/strhelp.h"
#include "material/steel_plate.h"
#include "profiles/profile_class.h"
#include "profiles/profile_db.h"
#include "stahl_ec3/verdict.h"

int Set_Profile_Name(ProfileNameSlot* slot, const char* name)
{
    if (slot == nullptr || name == nullptr)
        return 0;
    char copy[PROFILE_NAME_SIZE];
    std::snprintf(copy, sizeof copy, "%s", name);
    Trim_Blanks(copy);
    /* a name given in another case or spacing takes the data's spelling */
    char spelled[PROFILE_NAME_SIZE];
    if (Find_Profile_Data_Name(copy, spelled, sizeof spelled))
        std::snprintf(copy, sizeof copy, "%s", spelled);
    slot->manager_profile = Get_Manager_Profile(copy);
    slot->db_record = Find_Db_Profile(copy);
    if (slot->manager_profile != nullptr)
        std::snprintf(slot->name, sizeof slot->name, "%s", copy);
    Pad_Blanks(slot->name, PROFILE_NAME_SIZE);
    return 1;
}

void Fill_Profile_From_Manager(ProfileNameSlot* slot, ProfileRecord* p)
{
    if (slot == nullptr || p == nullptr)
        return;
    if (slot->manager_profile == nullptr) {
        char name[PROFILE_NAME_SIZE];
        std::snprintf(name, sizeof name, "%s", slot->name);
        Set_Profile_Name(slot, name);
    }
    const ManagerProfile* m = slot->manager_profile;
    if (m == nullptr) {
        /* a name without data: a profile of zero size the check reports */
        p->rolled = 0;
        std::snprintf(p->name, sizeof p->name, "???");
        p->h = p->t_w = p->b_fo = p->t_fo = p->b_fu = p->t_fu = 0;
        p->r_o = p->r_u = p->r_2o = p->r_2u = 0;
        p->A = p->y_s = p->z_s = p->y_M = p->z_M = 0;
        p->I_y = p->I_z = p->I_yz = p->alpha = p->I_T = p->I_w = 0;
        p->W_pl_y = p->W_pl_z = 0;
    } else {
        const float* v = m->values;
        /* cm to mm: lengths x 10, areas x 100, second moments x 1e4,
           warping x 1e6, moduli x 1000 */
        p->h = 10.0 * v[0];
        p->b_fo = p->b_fu = 10.0 * v[1];
        p->t_w = 10.0 * v[2];
        p->t_fo = p->t_fu = 10.0 * v[3];
        p->rolled = 1;
        p->r_o = p->r_u = v[25] < 0.001f ? 10.0 * v[3] : 10.0 * v[25];
        p->r_2o = p->r_2u = v[26] < 0 ? 0.0 : 10.0 * v[26];
        std::snprintf(p->name, sizeof p->name, "%s", slot->name);
        p->A = 100.0 * v[4];
        p->y_s = -10.0 * v[7];
        p->z_s = 10.0 * (v[0] - v[6]);
        p->I_y = 1e4 * v[9];
        p->I_z = 1e4 * v[10];
        p->alpha = std::atan(v[8]) * 57.29577951308232;
        p->I_yz = std::fabs(p->alpha) > 0.01
                      ? (v[13] - v[18]) * 5000.0 * std::sin(-2 * p->alpha * M_PI / 180)
                      : 0.0;
        p->I_T = 1e4 * v[23];
        p->I_w = 1e6 * v[24];
        p->W_pl_y = 1000.0 * v[16];
        p->W_pl_z = 1000.0 * v[21];
        p->y_M = slot->db_record != nullptr ? 10.0 * slot->db_record->values[9] : 0.0;
        p->z_M = 0;
    }
    Pad_Blanks(p->name, PROFILE_NAME_SIZE);
}

int Match_Manager_Profile_Type(const char* name, int* type)
{
    if (name == nullptr || type == nullptr)
        return 0;
    int wanted = *type;
    char first = name[0];
    int single = -1;
    switch (Get_Profile_Class(name)) {
    case 0:                         /* double-T family */
        if (wanted > 13)
            return 0;
        if (wanted == PROFILE_I || wanted == PROFILE_H || wanted == PROFILE_DIL ||
            wanted == PROFILE_S || wanted == PROFILE_W)
            return 1;
        if (wanted != 0)
            return 0;
        *type = first == 'H' ? PROFILE_H : first == 'D' ? PROFILE_DIL : first == 'S' ? PROFILE_S
              : first == 'W' ? PROFILE_W : PROFILE_I;
        return 1;
    case 1: single = PROFILE_RECTANGLE; break;
    case 4: single = PROFILE_ANGLE; break;
    case 5: single = PROFILE_Z; break;
    case 6: single = PROFILE_TUBE; break;
    case 2:                         /* channels */
        if (wanted == 0) {
            *type = first == 'C' ? PROFILE_C : PROFILE_U;
            return 1;
        }
        return wanted == PROFILE_U || wanted == PROFILE_C;
    case 3:                         /* tees and halved I sections */
        if (wanted == 0) {
            *type = first == 'T' ? PROFILE_T : PROFILE_HALF_I;
            return 1;
        }
        return wanted == PROFILE_T || wanted == PROFILE_HALF_I;
    default:
        return 0;
    }
    if (wanted == 0) {
        *type = single;
        return 1;
    }
    return wanted == single;
}

int Profile_Type_Not_Its_Name(const ProfileRecord* p)
{
    if (!p || !p->from_name || p->source != SOURCE_MANAGER || p->stored_type == 0)
        return 0;
    char name[PROFILE_NAME_SIZE];
    snprintf(name, sizeof name, "%s", p->name);
    Trim_Blanks(name);
    int type = p->stored_type;
    return !Match_Manager_Profile_Type(name, &type);
}

int Profile_From_Manager_Name(ProfileRecord* p, const char* name)
{
    if (p == nullptr)
        return 1;
    SteelMaterial material;
    Init_Steel_Material(&material);
    Copy_Steel_Material(&p->material, &material);
    char copy[PROFILE_NAME_SIZE];
    std::snprintf(copy, sizeof copy, "%s", name != nullptr ? name : "");
    Profile_Init(p);
    p->source = SOURCE_MANAGER;
    ProfileNameSlot slot;
    p->new_manager = Profile_Manager_Available(&slot);
    Set_Profile_Name(&slot, copy);
    Fill_Profile_From_Manager(&slot, p);
    if (!Match_Manager_Profile_Type(slot.name, &p->type))
        return 1;           /* the material stays cleared */
    Copy_Steel_Material(&material, &p->material);
    /* the old manager's channels hold the two radii the other way round */
    if (!p->new_manager && p->type == PROFILE_C && p->r_2o > p->r_o) {
        double r = p->r_o;
        p->r_o = p->r_2o;
        p->r_2o = r;
    }
    Profile_Compute(p, nullptr, 0, "");
    return 0;
}

int Profile_From_Plate(const SteelPlate* plate, ProfileRecord* p)
{
    if (plate == nullptr || p == nullptr)
        return 1;
    p->source = SOURCE_PARAMETRIC;
    p->type = PROFILE_FLAT;
    p->h = plate->b;
    p->t_w = plate->t;
    Copy_Steel_Material(&plate->material, &p->material);
    return Profile_Compute(p, nullptr, 0, "");
}

/* Default profiles: the names depend on which manager's data are there. */
struct DefaultProfile {
    int source, type;
    const char* name_new;
    const char* name_old;
};

static int _Default(ProfileRecord* p, const DefaultProfile& d)
{
    if (p == nullptr)
        return 0;
    Profile_Init(p);
    p->source = d.source;
    p->type = d.type;
    if (d.source == SOURCE_MANAGER) {
        ProfileNameSlot slot;
        p->new_manager = Profile_Manager_Available(&slot);
        Set_Profile_Name(&slot, p->new_manager ? d.name_new : d.name_old);
        Fill_Profile_From_Manager(&slot, p);
        Trim_Blanks(p->name);       /* default names are kept trimmed */
    } else {
        p->h = 100;
        p->t_w = 10;
    }
    Set_Default_Steel_Material(&p->material);
    return Profile_Compute(p, nullptr, 0, "");
}

int Profile_Default_HE280A(ProfileRecord* p)
{
    return _Default(p, { SOURCE_MANAGER, PROFILE_H, "HE280A", "HE280A" });
}

int Profile_Default_IPE200(ProfileRecord* p)
{
    return _Default(p, { SOURCE_MANAGER, PROFILE_I, "IPE200", "IPE200" });
}

int Profile_Default_L150x100x10(ProfileRecord* p)
{
    return _Default(p, { SOURCE_MANAGER, PROFILE_ANGLE, "L 150 X 100 X 10", "L150X100X10" });
}

int Profile_Default_L120x10(ProfileRecord* p)
{
    return _Default(p, { SOURCE_MANAGER, PROFILE_ANGLE, "L 120 X 10", "L120X10" });
}

int Profile_Default_L100x10(ProfileRecord* p)
{
    return _Default(p, { SOURCE_MANAGER, PROFILE_ANGLE, "L 100 X 10", "L100X10" });
}

int Profile_Default_Half_IPE200(ProfileRecord* p)
{
    return _Default(p, { SOURCE_MANAGER, PROFILE_HALF_I, "½ IPE200", "½ IPE200" });
}

int Profile_Default_Tube88_9x5(ProfileRecord* p)
{
    return _Default(p, { SOURCE_MANAGER, PROFILE_TUBE, "R 88.9 x 5.0(w)", "R 88.9 x 5.0(w)" });
}

int Profile_Default_Flat100x10(ProfileRecord* p)
{
    return _Default(p, { SOURCE_PARAMETRIC, PROFILE_FLAT, nullptr, nullptr });
}
