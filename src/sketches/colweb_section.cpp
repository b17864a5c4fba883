#include "sketches/colweb_section.h"

#include "sketches/profsect.h"
#include "stahl_ec3/drawhelp.h"

void Column_Web_Section(const ProfileRecord* profile, int profile_flag, double h, double t_w, double b_f, double t_f,
                        double r, const SteelMaterial* material, ProfileRecord* p)
{
    Profile_Init(p);
    if (profile_flag) {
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

void Plot_Column_Web_Section(ProfileRecord* section, PrintStream* s, double u, double x, double y, int n_plates,
                             SteelPlate* web_plate, double a_s, int stiffeners, SteelPlate* stiffener, double snipe)
{
    ProfilePlotParams params;
    Clear_Profile_Plot_Params(&params);
    params.x = x;
    params.y = y;
    params.scale = u;
    params.fill = PLOT_BLUE;
    params.pen = 1;
    params.outline = PLOT_BLACK;
    params.profile = section;
    params.web_plates = n_plates;
    params.web_plate = web_plate;
    params.web_plate_weld = Column_Web_Plate_Weld_Leg(a_s, web_plate->t) > 0.0 ? a_s : 0.0;
    params.stiffeners = stiffeners;
    params.stiffener = stiffener;
    params.snipe = snipe;
    params.stiffener_side = 1;
    Plot_Profile_Section(&params, s, 0, 0, 0);
}
