#include "sketches/colweb_section.h"

void Column_Web_Section(const ProfileRecord* profile, int from_profile, double h, double t_w, double b_f, double t_f,
                        double r, const SteelMaterial* material, ProfileRecord* p)
{
    Profile_Init(p);
    if (from_profile) {
        Profile_Copy(profile, p);
        return;
    }
    p->source = SOURCE_PARAMETRIC;
    p->type = PROFILE_I;
    p->rolled = 1;
    p->h = h;
    p->t_w = t_w;
    p->b_fo = p->b_fu = b_f;
    p->t_fo = p->t_fu = t_f;
    p->r_o = p->r_u = r;
    Copy_Steel_Material(material, &p->material);
    Profile_Compute(p, nullptr, 0, "");
}

double Column_Web_Plate_Weld_Leg(double a_s, double t_s)
{
    return (a_s > 0.1 && a_s < t_s - 0.001) ? 1.4142135623730951 * a_s : 0.0;
}
