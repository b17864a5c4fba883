/* Cross-section class of a whole profile under N, M_y and M_z: the elastic
   stress distribution over its plate parts gives each part its compressed
   share α and its largest compression stress; each part is classified by
   EN 1993-1-1 Table 5.2 and the profile takes the largest class. The
   verdicts on the class for a verification method, plate buckling and shear
   buckling (EN 1993-1-5 5.1 (2)) build on it. */
#include "profiles/profile_class.h"

#include <algorithm>
#include <cmath>

#include "material/ctools.h"
#include "nad/nad.h"
#include "nad/nad_ec3.h"
#include "platform/print_symbols.h"
#include "stahl_ec3/boltgroup.h"
#include "stahl_ec3/verdict.h"

namespace {

/* A plate part as a straight line in the section plane, coordinates from the
   centroid (z downward). flange: two outstands from the tips at (y1, z1) and
   (y2, z2) to the roots at ry1 and ry2 on the same z. root_end: the end
   that is the support of an outstand (0 the first end, 1 the second, -1
   none). */
struct PartLine {
    // Stays 0 for a part the type does not have. The caller then skips that part, and its α and
    // stress keep the 0 they were set to.
    int exists;
    double y1, z1, y2, z2;
    int flange;
    double ry1, ry2;
    int root_end;
};

/* The linear stress field sigma = s_N + K1 y + K2 z and its zero line. */
struct StressField {
    // Tension is positive and compression negative here, while N comes in with compression
    // positive; that is why s_N is formed as -N/A.
    double s_N, K1, K2;
    double zy1, zz1, zy2, zz2;      /* two points of the zero line */
};

double _Stress(const StressField& f, double y, double z)
{
    return f.s_N + f.K1 * y + f.K2 * z;
}

/* α and the largest compression stress (positive) of one part. */
void _Part_Alpha(const StressField& f, const PartLine& l, double* alpha, double* sigma)
{
    /* of the crossing with the zero line only "parallel" matters */
    double cross_y, cross_z;
    // A return of 1 is taken to mean that the part runs parallel to the zero line. Its stress is
    // then the same at both ends, so the first end speaks for the whole part.
    if (Intersect_Lines(f.zy1, f.zz1, f.zy2, f.zz2, l.y1, l.z1, l.y2, l.z2, &cross_y, &cross_z) == 1) {
        // A stress of exactly 0 counts as no compression. The stress output is -s and turns
        // negative in tension: s = 30 gives α 0 and -30.
        const double s = _Stress(f, l.y1, l.z1);
        *alpha = s < 0.0 ? UNIFORM_COMPRESSION : 0.0;
        *sigma = -s;
        return;
    }
    double y1 = l.y1, z1 = l.z1, y2 = l.y2, z2 = l.z2;
    int root_end = l.root_end;
    if (l.flange) {
        /* the more compressed tip with the root on its side */
        const double s1 = _Stress(f, l.y1, l.z1), s2 = _Stress(f, l.y2, l.z2);
        // Equal tips choose the first side. With -80 at the first tip and +20 at the second, the
        // line becomes first tip to ry1. In both branches the tip ends up as the first point and
        // the root as the second.
        if (s1 <= s2) {
            y2 = l.ry1;
            z2 = l.z1;
        } else {
            y1 = l.y2;
            z1 = l.z2;
            y2 = l.ry2;
            z2 = l.z2;
        }
        // The stress is linear and the chosen tip is the more compressed of the two, so a root
        // lying between the tips cannot be more compressed than it. The sign rule for outstands is
        // therefore switched off.
        root_end = -1;
    }
    const double s1 = _Stress(f, y1, z1), s2 = _Stress(f, y2, z2);
    const double s_min = std::fmin(s1, s2), s_max = std::fmax(s1, s2);
    // No end in compression gives 0. Ends within 1e-9 of each other count as uniform, which also
    // keeps the divisor below away from zero. The rest is a gradient with s_min below 0.
    double a;
    if (s1 >= 0.0 && s2 >= 0.0)
        a = 0.0;
    else if (std::fabs(s1 - s2) < 1e-9)
        a = UNIFORM_COMPRESSION;
    else {
        // Distance from the more compressed end to the point of zero stress, as a share of the
        // part. Ends of -100 and +50 give -100 / -150 = 0.667. With both ends compressed that
        // point lies beyond the part and the value exceeds 1: -100 and -40 give 1.667.
        a = s_min / (s_min - s_max);
        // A compressed share of up to 1 % counts as none, yet the stress output still carries the
        // small edge value.
        if (a <= 0.01)
            a = 0.0;
    }
    /* an outstand whose root is the more compressed end has its free edge
       in tension */
    const int min_at = s1 <= s2 ? 0 : 1;
    // The sign tells the two bending cases of an outstand apart. An angle leg with root_end 1, +50
    // at the free edge and -100 at the root has min_at 1 and gets -0.667 in place of 0.667.
    if (root_end >= 0 && min_at == root_end && a > 0.0 && a < UNIFORM_COMPRESSION)
        a = -a;
    *alpha = a;
    *sigma = -s_min;
}

/* The part lines of the profile types. */
void _Part_Lines(const ProfileRecord* p, PartLine* part1, PartLine* part2, PartLine* main)
{
    // T is the corner size at the upper end of the web and B the one at the lower end; they
    // shorten the web and shift the flange roots. T2 serves the hollow sections below.
    double T = 0, B = 0, T2 = 0, B2 = 0;
    Get_Profile_Corner_Sizes(p, &T, &B, &T2, &B2);
    *part1 = PartLine();
    *part2 = PartLine();
    *main = PartLine();
    // PartLine() leaves root_end at 0, which would name the first end as the support, so the
    // neutral -1 is set by hand.
    part1->root_end = part2->root_end = main->root_end = -1;
    // z_s is the depth of the centroid below the top edge, so a depth d becomes d - z_s. With h =
    // 200, z_s = 100 and flanges of 10 the flange lines lie at -95 and +95.
    const double z_s = p->z_s, h = p->h, t_w = p->t_w;
    // The line runs at mid-thickness. With b_fo = 100, t_w = 6 and T = 12 the tips are at -50 and
    // +50 and the roots at -15 and +15.
    const PartLine top = { 1, -p->b_fo / 2, p->t_fo / 2 - z_s, p->b_fo / 2, p->t_fo / 2 - z_s, 1,
                           -(t_w / 2 + T), t_w / 2 + T, -1 };
    const PartLine bottom = { 1, -p->b_fu / 2, h - z_s - p->t_fu / 2, p->b_fu / 2, h - z_s - p->t_fu / 2, 1,
                              -(t_w / 2 + B), t_w / 2 + B, -1 };
    // Only the straight depth between the corners counts: h = 200, flanges of 10, corners of 12
    // and z_s = 100 give -78 to +78.
    const PartLine web = { 1, 0.0, p->t_fo + T - z_s, 0.0, h - B - z_s - p->t_fu, 0, 0, 0, -1 };
    switch (p->type) {
    case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W:
        *part1 = top;
        *part2 = bottom;
        *main = web;
        break;
    // part2 stays empty for these types, and Classify_Profile asks for no second α.
    case PROFILE_C: case PROFILE_U: case PROFILE_HALF_I:
        *part1 = top;
        *main = web;
        break;
    case PROFILE_T:
        *part1 = top;
        *main = web;
        main->root_end = 0;             /* the web hangs from the flange */
        break;
    case PROFILE_FLAT:
        *main = web;
        break;
    // y counts to the left from the centroid and y_s is negative, so a point u from the left edge
    // has y = -y_s - u. With y_s = -20, b_fo = 100, t_w = 10 and T = 10, leg 2 runs from -80 at
    // its tip to 0 at its root. Both legs put the free edge first and the root second, as root_end
    // 1 requires.
    case PROFILE_ANGLE: {
        const PartLine leg2 = { 1, -p->y_s - p->b_fo, h - z_s - p->t_fo / 2, -p->y_s - t_w - T,
                                h - z_s - p->t_fo / 2, 0, 0, 0, 1 };
        const PartLine leg1 = { 1, -(p->y_s + t_w / 2), -z_s, -(p->y_s + t_w / 2), h - T - z_s - p->t_fo, 0, 0, 0,
                                1 };
        *part1 = leg2;
        *main = leg1;
        break;
    }
    // T2 comes off at both ends of each line to leave the flat width. The web line lies on the
    // negative y side and joins the two flange widths, so it leans when b_fo and b_fu differ.
    case PROFILE_RECTANGLE: case PROFILE_BOX: {
        const PartLine top_r = { 1, -p->b_fo / 2 + T2 + t_w, p->t_fo / 2 - z_s, p->b_fo / 2 - T2 - t_w,
                                 p->t_fo / 2 - z_s, 0, 0, 0, -1 };
        const PartLine bottom_r = { 1, -p->b_fu / 2 + T2 + t_w, h - z_s - p->t_fu / 2, p->b_fu / 2 - T2 - t_w,
                                    h - z_s - p->t_fu / 2, 0, 0, 0, -1 };
        const PartLine web_r = { 1, -p->b_fo / 2 + t_w / 2, p->t_fo + T2 - z_s, -p->b_fu / 2 + t_w / 2,
                                 h - T2 - z_s - p->t_fu, 0, 0, 0, -1 };
        *part1 = top_r;
        *part2 = bottom_r;
        *main = web_r;
        break;
    }
    default:
        break;
    }
}

void _Set(double* target, double value)
{
    if (target)
        *target = value;
}

} // namespace

// Gives α, not ψ, and the largest compression stress for up to three parts. Round sections, pure
// axial force and bending take separate paths; only bending builds a stress field and walks the
// part lines. Result pointers may be null.
void Calc_Stress_Ratio_Psi(const ProfileRecord* p, double* alpha1, double* alpha2, double N, double M_y, double M_z,
                           double* alpha_main, double* sigma1, double* sigma2, double* sigma_main, PrintStream* stream)
{
    // Cleared first, so that the early returns and the parts a type lacks leave defined zeros.
    _Set(alpha1, 0.0);
    _Set(alpha2, 0.0);
    _Set(alpha_main, 0.0);
    _Set(sigma1, 0.0);
    _Set(sigma2, 0.0);
    _Set(sigma_main, 0.0);
    if (!p || (std::fabs(N) < 0.1 && std::fabs(M_y) < 0.1 && std::fabs(M_z) < 0.1))
        return;

    if (p->type == PROFILE_ROUND_BAR || p->type == PROFILE_TUBE) {
        const double s_N = p->A != 0.0 ? -N / p->A : 0.0;
        if (p->I_y != 0.0) {
            const double d = std::sqrt(M_y * M_y + M_z * M_z) * (p->h / 2) / p->I_y;
            const double s_min = s_N - d, s_max = s_N + d;
            // With s_N = -60 and d = 100 the wall runs from -160 to +40, and α = -160 / -200 =
            // 0.8.
            double a;
            /* a wall in tension all round, or uniform stress, is no
               bending distribution: no compression or full compression */
            if (s_min >= 0.0)
                a = 0.0;
            else if (s_max - s_min < 1e-9)
                a = UNIFORM_COMPRESSION;
            else
                a = s_min / (s_min - s_max);
            _Set(alpha_main, a);
            _Set(sigma_main, -s_min);
        } else {
            _Set(alpha_main, s_N < 0.0 ? UNIFORM_COMPRESSION : 0.0);
            _Set(sigma_main, -s_N);
        }
        return;
    }

    // Pure axial force needs no part lines: compression gives the three parts uniform compression
    // at N/A, and tension leaves the zeros from the start.
    if (std::fabs(M_y) < 0.1 && std::fabs(M_z) < 0.1) {
        if (N > 0.001) {
            const double s = p->A != 0.0 ? N / p->A : 0.0;
            _Set(alpha1, UNIFORM_COMPRESSION);
            _Set(alpha2, UNIFORM_COMPRESSION);
            _Set(alpha_main, UNIFORM_COMPRESSION);
            _Set(sigma1, s);
            _Set(sigma2, s);
            _Set(sigma_main, s);
        }
        return;
    }

    StressField f;
    f.s_N = p->A != 0.0 ? -N / p->A : 0.0;
    // The full form with I_yz is needed because the principal axes of an angle are turned against
    // y and z. With I_yz = 0 the slopes shrink to M_z / I_z and -M_y / I_y. A zero D leaves both
    // slopes at 0 and leads to the uniform branch.
    const double D = p->I_y * p->I_z - p->I_yz * p->I_yz;
    f.K1 = D != 0.0 ? (M_y * p->I_yz + M_z * p->I_y) / D : 0.0;
    f.K2 = D != 0.0 ? -(M_y * p->I_z + M_z * p->I_yz) / D : 0.0;
    const double z_s = p->z_s;
    // Solves s_N + K1 y + K2 z = 0 for y at the heights -z_s and +z_s. With s_N = -50, K1 = 1, K2
    // = 0.5 and z_s = 100 the points lie at y = 100 and y = 0.
    if (f.K1 != 0.0) {
        f.zy1 = (-f.s_N + f.K2 * z_s) / f.K1;
        f.zz1 = -z_s;
        f.zy2 = (-f.s_N - f.K2 * z_s) / f.K1;
        f.zz2 = z_s;
    } else if (f.K2 != 0.0) {
        // The zero line is horizontal, so its depth is solved for instead of y. The half width
        // only has to keep the two points apart; a section without a flange takes it from t_w.
        const double half = p->b_fo > 0.001 ? p->b_fo / 2 : p->t_w / 2;
        f.zy1 = -half;
        f.zy2 = half;
        f.zz1 = f.zz2 = -f.s_N / f.K2;
    } else {
        /* uniform stress */
        const double a = f.s_N < 0.0 ? 1.0 : 0.0;
        _Set(alpha1, a);
        _Set(alpha2, a);
        _Set(alpha_main, a);
        return;
    }

    PartLine l1, l2, lm;
    _Part_Lines(p, &l1, &l2, &lm);
    // Becomes 1 once an evaluated part has an α more than 0.01 away from 1; only then is the
    // closing note printed.
    int elastic = 0;
    double a = 0.0, s = 0.0;
    // A null alpha1 skips the part as a whole, so sigma1 stays 0 even when it is given. The other
    // two parts follow the same rule.
    if (alpha1 && l1.exists) {
        _Part_Alpha(f, l1, &a, &s);
        *alpha1 = a;
        _Set(sigma1, s);
        elastic |= std::fabs(a - 1.0) > 0.01;
    }
    if (alpha2 && l2.exists) {
        _Part_Alpha(f, l2, &a, &s);
        *alpha2 = a;
        _Set(sigma2, s);
        elastic |= std::fabs(a - 1.0) > 0.01;
    }
    if (alpha_main && lm.exists) {
        _Part_Alpha(f, lm, &a, &s);
        *alpha_main = a;
        _Set(sigma_main, s);
        elastic |= std::fabs(a - 1.0) > 0.01;
    }
    if (stream && elastic)
        Print_List_Text(stream, "%sDer Beiwert " G_ALPHA " wird elastisch ermittelt.\n", LINE_LEAD);
}

namespace {

// Settings shared by the parts of one classification, so that _Part takes only what differs
// between them. U is the one field that changes during the run.
struct ClassRun {
    const SteelMaterial* material;
    int unwelded;
    double gamma_M0;
    int utilisation_class;
    PrintStream* s;
    int detail;
    double U;                   /* largest part utilisation */
};

// Classifies one plate and folds its utilisation into r.U. The order of the calls shapes the
// printed lines but not that maximum; combining the returned classes is left to the caller.
int _Part(ClassRun& r, int kind, double c_t, double alpha, double sigma, const char* label)
{
    double u = 0.0;
    const int cls = Classify_Compression_Part(r.material, kind, r.unwelded, c_t, alpha, sigma, r.gamma_M0,
                                              r.utilisation_class, &u, r.s, r.detail, label);
    if (r.s && r.detail >= 1)
        Print_List_Text(r.s, "\n");
    if (u > r.U)
        r.U = u;
    return cls;
}

// A thickness of up to 0.001 yields 0 instead of a division by zero, so a missing plate enters
// with a slenderness of 0.
double _Ratio(double c, double t)
{
    return t > 0.001 ? c / t : 0.0;
}

} // namespace

// Returns the largest class of the parts, 0 when there is nothing to classify and -1 for a null
// profile or a type out of range. Each type names its plates, their c/t and whether they are
// outstands or internal parts; the result pointers may be null.
int Classify_Profile(const ProfileRecord* p, double N, double M_y, double M_z, double gamma_M0, int no_raise,
                     int standard_E, int* class_top, int* class_bottom, int* class_web, int utilisation_class,
                     double* U_ct, PrintStream* s, int detail, const char* label)
{
    // Leaves before the outputs are cleared, so a caller that reads one must set it beforehand.
    if (!p || p->type <= PROFILE_DEFAULT || p->type >= PROFILE_TYPE_COUNT)
        return -1;
    int top = 0, bottom = 0, web = 0;
    if (class_top)
        *class_top = 0;
    if (class_bottom)
        *class_bottom = 0;
    if (class_web)
        *class_web = 0;
    if (U_ct)
        *U_ct = 0.0;
    // N is compared without its absolute value: in the absence of moments, tension of whatever
    // size ends with class 0. Tension together with a moment goes on, because bending can still
    // compress a part.
    if ((N <= 0.01 && std::fabs(M_y) <= 0.0001 && std::fabs(M_z) <= 0.0001) || p->source == SOURCE_NONE ||
        p->type == PROFILE_TRAPEZOID)
        return 0;

    /* the standard E: ε from E = 210000 for this run; the profile itself
       keeps its material */
    SteelMaterial material = p->material;
    if (standard_E)
        material.E = 0.0;
    // The values must follow the field order of ClassRun. no_raise hands gamma_M0 to the part
    // classification as 0.
    ClassRun r = { &material, p->rolled, no_raise ? 0.0 : gamma_M0, utilisation_class, s, detail, 0.0 };

    if (s) {
        if (detail == 1 && utilisation_class >= 1)
            Print_List_Text(s, "%s╬Sc/t-Ausnutzung bzgl. Q-Klasse %d\n", LINE_LEAD, utilisation_class);
        if (detail >= 2) {
            // This ε is for the heading only and is not handed to the parts. Aluminium refers to
            // 250, so f_y = 160 gives sqrt(1.5625) = 1.25.
            const double eps = material.kind == MATERIAL_KIND_ALUMINIUM
                                   ? (material.f_y > 0.001 ? std::sqrt(250.0 / material.f_y) : 0.0)
                                   : Compute_Epsilon(material.f_y, material.E, nullptr);
            Print_List_Text(s, "%sQuerschnittsklasse", LINE_LEAD);
            if (label && label[0])
                Print_List_Text(s, " %s", label);
            Print_List_Text(s, " (" G_EPS " = %.2lf)", eps);
            if (utilisation_class >= 1)
                Print_List_Text(s, ",  c/t-Ausnutzung bzgl. Q-Klasse %d", utilisation_class);
            // A round bar prints its class on the same line, so its heading ends without a line
            // break.
            Print_List_Text(s, p->type == PROFILE_ROUND_BAR ? ": " : "\n");
        }
    }

    double a1 = 0, a2 = 0, am = 0, s1 = 0, s2 = 0, sm = 0;
    PrintStream* ss = detail >= 2 ? s : nullptr;
    int extra = 0;              /* angle conditions */
    switch (p->type) {
    case PROFILE_FLAT:
        Calc_Stress_Ratio_Psi(p, nullptr, nullptr, N, M_y, M_z, &am, nullptr, nullptr, &sm, ss);
        web = _Part(r, PART_INTERNAL, _Ratio(p->h, p->t_w), am, sm, "");
        break;
    // A solid round has no plate to classify, so class 1 is fixed, no stresses are calculated and
    // the utilisation stays 0.
    case PROFILE_ROUND_BAR:
        web = 1;
        if (s && detail >= 2)
            Print_List_Text(s, "Q-Klasse 1\n");
        break;
    case PROFILE_ANGLE:
        Calc_Stress_Ratio_Psi(p, &a1, nullptr, N, M_y, M_z, &am, &s1, nullptr, &sm, ss);
        top = _Part(r, PART_OUTSTAND, _Ratio(p->c_fo, p->t_fo), a1, s1, "Schenkel 2");
        web = _Part(r, PART_OUTSTAND, _Ratio(p->d_w, p->t_w), am, sm, "Schenkel 1");
        // The extra conditions apply only when a leg exceeds class 2 and both legs are uniformly
        // compressed. They use full leg widths instead of clear ones: b_fo = 60, h = 100 and
        // thicknesses of 10 give 6 and 10, so condition 1 gets the larger, 10, and condition 2 the
        // mean, 8.
        if ((top > 2 || web > 2) && std::fabs(a1 - UNIFORM_COMPRESSION) <= 0.01 &&
            std::fabs(am - UNIFORM_COMPRESSION) <= 0.01) {
            if (s && detail >= 1)
                Print_List_Text(s, "%sL-Profil auf Druck beansprucht für Querschnittsklasse > 2:\n", LINE_LEAD);
            const double b_t = _Ratio(p->b_fo, p->t_fo), h_t = _Ratio(p->h, p->t_w);
            const int c1 = _Part(r, PART_ANGLE_CONDITION_1, std::fmax(b_t, h_t), UNIFORM_COMPRESSION, sm,
                                 "Bedingung 1");
            const int c2 = _Part(r, PART_ANGLE_CONDITION_2, (h_t + b_t) / 2, UNIFORM_COMPRESSION, sm, "Bedingung 2");
            // Enters the overall class below, but not the classes reported for the single legs.
            extra = std::max(c1, c2);
        }
        break;
    case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W:
        Calc_Stress_Ratio_Psi(p, &a1, &a2, N, M_y, M_z, &am, &s1, &s2, &sm, ss);
        top = _Part(r, PART_OUTSTAND, _Ratio(p->c_fo, p->t_fo), a1, s1, "Flansch oben");
        bottom = _Part(r, PART_OUTSTAND, _Ratio(p->c_fu, p->t_fu), a2, s2, "Flansch unten");
        web = _Part(r, PART_INTERNAL, _Ratio(p->d_w, p->t_w), am, sm, "Steg");
        break;
    // The flanges are classified once for both; bottom stays 0 and cannot win the maximum.
    case PROFILE_C: case PROFILE_U:
        Calc_Stress_Ratio_Psi(p, &a1, nullptr, N, M_y, M_z, &am, &s1, nullptr, &sm, ss);
        top = _Part(r, PART_OUTSTAND, _Ratio(p->c_fo, p->t_fo), a1, s1, "Flansche");
        web = _Part(r, PART_INTERNAL, _Ratio(p->d_w, p->t_w), am, sm, "Steg");
        break;
    case PROFILE_RECTANGLE:
        Calc_Stress_Ratio_Psi(p, &a1, &a2, N, M_y, M_z, &am, &s1, &s2, &sm, ss);
        top = _Part(r, PART_INTERNAL, _Ratio(p->c_fo, p->t_fo), a1, s1, "Flansch oben");
        bottom = _Part(r, PART_INTERNAL, _Ratio(p->c_fu, p->t_fu), a2, s2, "Flansch unten");
        web = _Part(r, PART_INTERNAL, _Ratio(p->d_w, p->t_w), am, sm, "Stege");
        break;
    case PROFILE_TUBE:
        Calc_Stress_Ratio_Psi(p, nullptr, nullptr, N, M_y, M_z, &am, nullptr, nullptr, &sm, ss);
        web = _Part(r, PART_CIRCULAR_HOLLOW, _Ratio(p->h, p->t_w), am, sm, "");
        break;
    case PROFILE_T: case PROFILE_HALF_I:
        Calc_Stress_Ratio_Psi(p, &a1, nullptr, N, M_y, M_z, &am, &s1, nullptr, &sm, ss);
        top = _Part(r, PART_OUTSTAND, _Ratio(p->c_fo, p->t_fo), a1, s1, "Flansch");
        web = _Part(r, PART_OUTSTAND, _Ratio(p->d_w, p->t_w), am, sm, "Steg");
        break;
    case PROFILE_Z:
        /* classified for uniform compression whatever the loads */
        top = _Part(r, PART_OUTSTAND, _Ratio(p->c_fo, p->t_fo), 1.0, 0.0, "Flansche");
        web = _Part(r, PART_INTERNAL, _Ratio(p->d_w, p->t_w), 1.0, 0.0, "Steg");
        break;
    case PROFILE_BOX:
        Calc_Stress_Ratio_Psi(p, &a1, &a2, N, M_y, M_z, &am, &s1, &s2, &sm, ss);
        top = _Part(r, PART_INTERNAL, _Ratio(p->c_fo, p->t_fo), a1, s1, "Flansch oben");
        // The overhang is an outstand of its own, taken as uniformly compressed at the flange's
        // stress s1. It is looked at only when the flange has a class above 0, so the flange must
        // come first. The worse of the two becomes the class of the flange.
        if (top > 0 && p->b_uo > 0.001)
            top = std::max(top, _Part(r, PART_OUTSTAND, _Ratio(p->b_uo, p->t_fo), 1.0, s1, "Überstand oben"));
        bottom = _Part(r, PART_INTERNAL, _Ratio(p->c_fu, p->t_fu), a2, s2, "Flansch unten");
        if (bottom > 0 && p->b_uu > 0.001)
            bottom = std::max(bottom, _Part(r, PART_OUTSTAND, _Ratio(p->b_uu, p->t_fu), 1.0, s2, "Überstand unten"));
        web = _Part(r, PART_INTERNAL, _Ratio(p->d_w, p->t_w), am, sm, "Stege");
        break;
    default:
        break;
    }

    // The worst part decides: classes 1, 2 and 3 give 3. Parts that were not classified hold 0 and
    // drop out.
    const int cls = std::max(std::max(top, bottom), std::max(web, extra));
    double U = r.U;
    // An overshoot below 0.001 counts as just fulfilled, so 1.0004 does not print as 1.000 beside
    // a failed mark.
    if (U > 1.0 && U < 1.001)
        U = 1.0;
    if (class_top)
        *class_top = top;
    if (class_bottom)
        *class_bottom = bottom;
    if (class_web)
        *class_web = web;
    if (U_ct)
        *U_ct = U;

    // Profiles classified by their web alone get no total, since it would only repeat the single
    // part.
    if (s && cls >= 1 && (top > 0 || bottom > 0)) {
        Print_List_Text(s, "%s", LINE_LEAD);
        if (detail >= 1)
            Print_List_Text(s, "Gesamt: ");
        Print_List_Text(s, "Q-Klasse %d", cls);
        if (U > 0.001) {
            Print_List_Text(s, ",  ");
            if (detail >= 1)
                Print_List_Text(s, "c/t-Ausnutzung ");
            Print_List_Text(s, "U╬\\c/t╬r = %.3lf", U);
            Print_List_Text(s, "  %s  1  %s╬r", Relation_Sign_LE((float)U, 1.0f), U > 1.0 ? Not_Ok_Markup() : Ok_Markup());
        }
        Print_List_Text(s, "\n");
    }
    return cls;
}

/* ---- Verdicts ------------------------------------------------------------- */

namespace {

/* Method 0 "Elastisch-Elastisch" allows class 3, a positive method
   "Elastisch-Plastisch" class 2. */
int _Allowed_Class(int method)
{
    return method > 0 ? 2 : 3;
}

void _Print_Method(PrintStream* s, int detail, int method)
{
    if (!s || detail <= 1)
        return;
    Print_List_Text(s, "%s", LINE_LEAD);
    Print_List_Text(s, "Nachweisverfahren '%s' " G_ARROW " zul. Q-Klasse %d",
                    method > 0 ? "Elastisch-Plastisch" : "Elastisch-Elastisch", _Allowed_Class(method));
    Print_List_Text(s, "\n");
}

/* The class against the allowed one: 1 when it is exceeded. */
int _Class_Verdict(PrintStream* s, const char* line, int cls, int allowed)
{
    // Strictly greater: class 3 against an allowed 3 passes, and so does 0. The text in line must
    // take a string and then an integer, matching the arguments below.
    const int failed = cls > allowed;
    if (!s)
        return failed;
    Print_List_Text(s, line, LINE_LEAD, cls);
    if (failed) {
        Print_List_Text(s, " %s╬H>╬r%s ", Red_Markup(), Colour_End_Markup());
        Print_List_Text(s, "%d", allowed);
        Print_List_Text(s, "  " G_ARROW "  genauer Nachweis erforderlich %s", Error_Mark_Markup());
    } else {
        Print_List_Text(s, " " G_LE " ");
        Print_List_Text(s, "%d", allowed);
        Print_List_Text(s, "  %s", Condition_Ok_Markup());
    }
    Print_List_Text(s, "\n");
    return failed;
}

} // namespace

// Measures the c/t ratios against the class the method allows, not against the class reached, and
// passes its stream on so that the parts are listed. The checks below classify silently instead.
double Get_Profile_Ct_Utilisation(const ProfileRecord* p, int method, double N, double M_y, double M_z,
                                  double gamma_M0, int no_raise, int standard_E, PrintStream* s, int detail)
{
    if (!p || method < 0 || p->source == SOURCE_NONE)
        return 0.0;
    // Must start at 0, because an invalid type makes Classify_Profile return without writing it.
    double U = 0.0;
    Classify_Profile(p, N, M_y, M_z, gamma_M0, no_raise, standard_E, nullptr, nullptr, nullptr,
                     _Allowed_Class(method), &U, s, detail, "");
    return U;
}

// Prints only the method and the verdict. Unlike the two plate buckling checks, it gives a verdict
// for class 0 as well.
int Check_Profile_Class_For_Method(const ProfileRecord* p, int method, double N, double M_y, double M_z,
                                   double gamma_M0, int no_raise, int standard_E, PrintStream* s, int detail)
{
    if (!p || method < 0 || p->source == SOURCE_NONE)
        return 0;
    _Print_Method(s, detail, method);
    const int cls = Classify_Profile(p, N, M_y, M_z, gamma_M0, no_raise, standard_E, nullptr, nullptr, nullptr, 0,
                                     nullptr, nullptr, detail, "");
    return _Class_Verdict(s, "%sQ-Klasse des Profils %d", cls, _Allowed_Class(method));
}

// Runs with no_raise set and without the standard E, whereas the method check above leaves both to
// its caller.
int Check_Profile_Plate_Buckling(const ProfileRecord* p, int method, double N, double M_y, double M_z,
                                 double gamma_M0, PrintStream* s, int detail)
{
    if (!p || method < 0 || p->source == SOURCE_NONE)
        return 0;
    _Print_Method(s, detail, method);
    const int cls = Classify_Profile(p, N, M_y, M_z, gamma_M0, 1, 0, nullptr, nullptr, nullptr, 0, nullptr, nullptr,
                                     detail, "");
    // Without a classified part there is no buckling verdict and no failure, although the method
    // line may already be printed.
    if (cls <= 0)
        return 0;
    return _Class_Verdict(s, "%sPlattenbeulen: Q-Klasse des Profils %d", cls, _Allowed_Class(method));
}

// Judges the class of the web alone, so a slender flange does not make it fail.
int Check_Web_Plate_Buckling(const ProfileRecord* p, int method, double N, double M_y, double M_z, double gamma_M0,
                             PrintStream* s, int detail)
{
    if (!p || method < 0 || p->source == SOURCE_NONE)
        return 0;
    _Print_Method(s, detail, method);
    int web = 0;
    Classify_Profile(p, N, M_y, M_z, gamma_M0, 1, 0, nullptr, nullptr, &web, 0, nullptr, nullptr, detail, "");
    if (web <= 0)
        return 0;
    return _Class_Verdict(s, "%sPlattenbeulen: Q-Klasse des Stegblechs %d", web, _Allowed_Class(method));
}

/* EN 1993-1-5 5.1 (2): a web with h_p/t_p > 72 ε/η needs the shear-buckling
   check. */
int Check_Shear_Buckling(double h_p, double t_p, double f_y, double E, PrintStream* s, int detail)
{
    if (t_p < 0.001)
        return 0;                   /* no plate */
    const double eps = Compute_Epsilon(f_y, E, nullptr);
    const NadEc3Params* params = Get_NAD_EC3_Params();
    // η comes from the National Annex parameters. Without them, or with an entry below 0.001, it
    // falls back to 1, which keeps the division below defined.
    double eta = params ? params->part8.eta : 1.0;
    if (eta < 0.001)
        eta = 1.0;
    // A larger η lowers the limit: with ε = 1, η = 1.2 gives 60 and η = 1 gives 72. A web of 600
    // by 8 has a ratio of 75 and exceeds both.
    const double limit = 72.0 * eps / eta;
    const double ratio = h_p / t_p;
    // The 0.001 lets a web exactly at the limit pass in spite of rounding.
    const int result = ratio > limit + 0.001;
    if (s) {
        Print_List_Text(s, "%sSchubbeulen: ", LINE_LEAD);
        Print_List_Text(s, "h╬\\p╬r/t╬\\p╬r = %.2lf", ratio);
        if (result)
            Print_List_Text(s, " %s╬H>╬r%s ", Red_Markup(), Colour_End_Markup());
        else
            Print_List_Text(s, " " G_LE " ");
        Print_List_Text(s, "72%s" G_EPS "/" G_ETA " = %.2lf", MULTIPLY_SIGN, limit);
        if (detail > 1)
            Print_List_Text(s, ",  h╬\\p╬r = %.1lf mm,  t╬\\p╬r = %.1lf mm", h_p, t_p);
        if (result)
            Print_List_Text(s, "  " G_ARROW "  genauer Nachweis erforderlich %s", Error_Mark_Markup());
        else
            Print_List_Text(s, "  %s", Condition_Ok_Markup());
        Print_List_Text(s, "\n");
    }
    return result;
}
