/* Section values of a parametrised profile from its centre-line model in
   the thin-walled engine (cm there, mm in the record), with closed forms for
   chunky flat bars and round bars, and the torsion constant of a solid
   rectangle. */
#include "profiles/profile.h"

#include <cmath>

#include "material/ctools.h"
#include "profiles/profile_descriptor.h"
#include "qeltextr/dwqb.h"
#include "qeltextr/dwqb_plastic.h"

int Plastic_Moduli_Switch = 0;

void Enable_Plastic_Moduli(int flag)
{
    Plastic_Moduli_Switch = flag;
}

/* Torsion of a solid rectangle by its aspect ratio n = long / short side:
   I_T = alpha L s³, W_T = beta L s². */
static const double TORSION_N[] = { 1, 1.25, 1.5, 2, 3, 4, 6, 10 };
static const double TORSION_ALPHA[] = { 0.14, 0.171, 0.196, 0.229, 0.263, 0.281, 0.299, 0.313 };
static const double TORSION_BETA[] = { 0.208, 0.221, 0.231, 0.246, 0.267, 0.282, 0.299, 0.313 };

double Calc_Rectangle_Torsion_Coefficient(double a, double b, double* W_T)
{
    if (a < 0.001 || b < 0.001)
        return 0;
    double L = std::fmax(a, b), s = std::fmin(a, b);
    double n = L / s;
    double alpha, beta;
    if (n > 10.001) {
        alpha = beta = 0.333;
    } else if (n >= 10) {
        alpha = beta = 0.313;
    } else {
        int i = 0;
        while (i < 6 && n >= TORSION_N[i + 1])
            i++;
        Interpolate_Linear(TORSION_N[i], TORSION_ALPHA[i], TORSION_N[i + 1], TORSION_ALPHA[i + 1], n,
                           &alpha);
        Interpolate_Linear(TORSION_N[i], TORSION_BETA[i], TORSION_N[i + 1], TORSION_BETA[i + 1], n,
                           &beta);
    }
    if (W_T != nullptr)
        *W_T = beta * L * s * s;
    return alpha * L * s * s * s;
}

static double _Small_To_Zero(double v)
{
    return std::fabs(v) < 0.001 ? 0.0 : v;
}

static int _Is_Double_T(int type)
{
    return type == PROFILE_I || type == PROFILE_H || type == PROFILE_DIL ||
           type == PROFILE_S || type == PROFILE_W;
}

/* Horizontal centroid position from the model's y, and the factor on the
   torsion constant of rolled sections whose fillets are larger than the
   plates (the thin-walled model misses the fillet material). */
static void _Type_Corrections(ProfileRecord* p, double y, int mirror, double* factor)
{
    *factor = 1.0;
    int rolled = p->rolled != 0;
    double r_max = std::fmax(p->r_o, p->r_u);
    switch (p->type) {
    case PROFILE_FLAT:
        p->y_s = y - p->t_w / 2;
        break;
    case PROFILE_ROUND_BAR: case PROFILE_TUBE:
        p->y_s = -p->h / 2;
        p->z_s = p->h / 2;
        break;
    case PROFILE_ANGLE:
        p->y_s = mirror ? -p->b_fo / 2 - y : y - p->b_fo / 2;
        if (rolled && p->r_o > std::fmax(p->t_w, p->t_fo))
            *factor = 0.99;
        break;
    case PROFILE_C: case PROFILE_U: case PROFILE_T: case PROFILE_HALF_I:
        p->y_s = y - p->b_fo / 2;
        if (rolled && p->r_o > std::fmax(p->t_w, p->t_fo))
            *factor = 1.12;
        break;
    case PROFILE_RECTANGLE:
        p->y_s = y - p->b_fo / 2;
        break;
    case PROFILE_Z:
        p->y_s = y - p->b_fo / 2;
        if (rolled && r_max > std::fmax(p->t_w, p->t_fo))
            *factor = 1.12;
        break;
    case PROFILE_BOX:
        p->y_s = y - std::fmax(p->b_fo + 2 * p->b_uo, p->b_fu + 2 * p->b_uu) / 2;
        break;
    default:
        if (_Is_Double_T(p->type)) {
            p->y_s = y - std::fmax(p->b_fo, p->b_fu) / 2;
            if (rolled && r_max > std::fmax(p->t_w, std::fmax(p->t_fo, p->t_fu)))
                *factor = 1.3;
        } else {
            p->y_s = y;
        }
        break;
    }
}

/* The engine's values in mm units. 0 computed, else 1 or the status. */
static int _Engine_Values(ProfileRecord* p, int status, int mirror)
{
    const DwqbResults& r = DWQB_MODEL.res;
    if (r.A < 0.001)
        return 1;
    if (status != 0)
        return status;
    p->A = r.A * 100;
    double y = r.y_s * 10;
    p->z_s = r.z_s * 10;
    p->I_y = r.I_y * 1e4;
    p->I_z = r.I_z * 1e4;
    p->I_yz = r.I_yz * 1e4;
    p->I_T = r.I_T * 1e4;
    p->I_w = r.I_w * 1e6;
    p->alpha = r.alpha * 57.29577951308232;
    p->y_M = (r.y_M - r.y_s) * 10;
    p->z_M = (r.z_M - r.z_s) * 10;
    double factor;
    _Type_Corrections(p, y, mirror, &factor);
    p->I_T *= factor;
    double* values[] = { &p->A, &p->y_s, &p->z_s, &p->I_y, &p->I_z, &p->I_yz,
                         &p->I_T, &p->I_w, &p->alpha, &p->y_M, &p->z_M };
    for (double* v : values)
        *v = _Small_To_Zero(*v);
    if (!Plastic_Moduli_Switch)
        return 0;
    PlasticModuli moduli;
    if (!Dwqb_Calc_Plastic_Moduli(&moduli))
        return 1;
    p->W_pl_y = _Small_To_Zero(moduli.rec[0].W_pl * 1000);   /* neutral axis at 0° */
    p->W_pl_z = _Small_To_Zero(moduli.rec[1].W_pl * 1000);   /* at 90° */
    return 0;
}

int Calc_Profile_Dwqb_Values(ProfileRecord* p, const StiffenerGroup* stiffeners,
                             const OpeningGroup* openings, int mirror, int point_count,
                             ProfileStressPoint* points)
{
    if (p == nullptr)
        return 1;
    if (p->source == SOURCE_NONE)       /* the description path; the record stays */
        return Set_Profile_Descriptor(p, 1) != nullptr ? 0 : 1;
    if (points == nullptr)
        point_count = 0;
    p->A = p->y_s = p->z_s = p->y_M = p->z_M = 0;
    p->I_y = p->I_z = p->I_yz = p->I_T = p->I_w = p->alpha = 0;
    p->W_pl_y = p->W_pl_z = 0;

    Build_Profile_Dwqb_Model(p, stiffeners, openings, mirror, point_count, points);
    int status = Dwqb_Compute();

    int closed_form = 0;
    if (p->type == PROFILE_FLAT && stiffeners == nullptr && openings == nullptr) {
        double h = p->h, t = p->t_w;
        double lo = std::fmin(h, t), hi = std::fmax(h, t);
        /* a chunky bar is no thin wall: the solid rectangle holds */
        if (lo > 0 && hi / lo < 5.001) {
            p->A = h * t;
            p->z_s = h / 2;
            p->I_y = h * h * h * t / 12;
            p->y_s = -t / 2;
            p->I_z = h * t * t * t / 12;
            if (Plastic_Moduli_Switch) {
                p->W_pl_y = h * h * t / 4;
                p->W_pl_z = h * t * t / 4;
            }
            p->I_T = Calc_Rectangle_Torsion_Coefficient(t, h, nullptr);
            p->I_w = 0;
            closed_form = 1;
        }
    } else if (p->type == PROFILE_ROUND_BAR) {
        double r = p->h / 2;
        p->A = M_PI * r * r;
        p->z_s = r;
        p->I_y = p->I_z = M_PI * r * r * r * r / 4;
        p->y_s = -r;
        if (Plastic_Moduli_Switch)
            p->W_pl_y = p->W_pl_z = 4 * r * r * r / 3;
        p->I_T = M_PI * r * r * r * r / 2;
        p->I_w = 0;
        closed_form = 1;
    }
    if (closed_form && point_count == 0)
        return status;

    int result = _Engine_Values(p, status, mirror);

    for (int i = 0; i < point_count; i++) {
        if (points[i].id >= 0 && points[i].line == 0) {
            result = 1;         /* a stress point that lies on no line */
            break;
        }
    }
    return result;
}
