#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

#include "material/steel_material.h"
#include "profiles/profile.h"
#include "stahl_ec3/komponenten/column_web_panel.h"
#include "stahl_ec3/komponenten/flange_cleat.h"
#include "support/edition_scope.h"

namespace profiles_profile_catalogue_test {
namespace {

/* Sections of the profile table against the values of the published
   section tables (EN 10365 sections, EN 10056-1 angles, EN 10210-2 hollow
   sections; catalogue units cm², cm⁴, cm³). The program computes the values
   from the dimensions alone; a typing error in a dimension shows here. */
namespace {

struct Catalogue {
    const char* name;
    int type;
    double A, I_y, I_z, W_pl_y, W_pl_z;     /* 0: not tabulated */
};

/* A published value and the computed one (record units mm) within the
   tolerance. */
void Expect_Catalogue(const char* name, const char* what, double computed, double published,
                      double unit, double tolerance)
{
    if (published <= 0)
        return;
    EXPECT_NEAR(computed / unit, published, tolerance * published)
        << name << " " << what << " deviates by "
        << 100 * (computed / unit - published) / published << " %";
}

/* The record of a table section with its plastic moduli. */
ProfileRecord Table_Profile(const char* name)
{
    ProfileRecord p;
    Profile_Init(&p);
    Set_Default_Steel_Material(&p.material);
    Enable_Plastic_Moduli(1);
    EXPECT_EQ(Profile_From_Manager_Name(&p, name), 0) << name;
    Enable_Plastic_Moduli(0);
    return p;
}

/* Every tabulated value of each section within the tolerance. */
template <size_t N>
void Expect_Sections(const Catalogue (&cases)[N], double tolerance)
{
    for (const Catalogue& c : cases) {
        ProfileRecord p = Table_Profile(c.name);
        EXPECT_EQ(p.type, c.type) << c.name;
        Expect_Catalogue(c.name, "A", p.A, c.A, 1e2, tolerance);
        Expect_Catalogue(c.name, "I_y", p.I_y, c.I_y, 1e4, tolerance);
        Expect_Catalogue(c.name, "I_z", p.I_z, c.I_z, 1e4, tolerance);
        Expect_Catalogue(c.name, "W_pl,y", p.W_pl_y, c.W_pl_y, 1e3, tolerance);
        Expect_Catalogue(c.name, "W_pl,z", p.W_pl_z, c.W_pl_z, 1e3, tolerance);
    }
}

}

TEST(ProfileCatalogue, SectionValuesFromTheDimensionsMatchThePublishedTables)
{
    static const Catalogue CASES[] = {
        /* IPE, EN 10365 */
        { "IPE80", PROFILE_I, 7.64, 80.1, 8.49, 23.2, 5.82 },
        { "IPE300", PROFILE_I, 53.8, 8356, 604, 628, 125 },
        { "IPE600", PROFILE_I, 156, 92080, 3387, 3512, 486 },
        /* HE A, B, M, AA, C and the heavy sizes */
        { "HE100AA", PROFILE_H, 15.6, 236, 92.1, 58.4, 28.4 },
        { "HE280A", PROFILE_H, 97.3, 13670, 4763, 1112, 518 },
        { "HE400AA", PROFILE_H, 118, 31200, 5860, 1820, 600 },
        { "HE600B", PROFILE_H, 270.0, 171000, 13530, 6425, 1391 },
        { "HE300M", PROFILE_H, 303.1, 59200, 19400, 4078, 1913 },
        { "HE320C", PROFILE_H, 237, 48700, 14400, 3270, 1440 },
        { "HE650A", PROFILE_H, 242, 175000, 11700, 6140, 1200 },
        { "HE1000B", PROFILE_H, 400, 645000, 16300, 14900, 1720 },
        { "HE1000M", PROFILE_H, 444, 722000, 18500, 16600, 1940 },
        { "HE1000X584", PROFILE_H, 744, 1246000, 33400, 28000, 3480 },
        /* HD and HL */
        { "HD260X54.1", PROFILE_H, 69.0, 7980, 2790, 714, 328 },
        { "HD320X158", PROFILE_H, 201, 39600, 11800, 2720, 1190 },
        { "HD400X1299", PROFILE_H, 1655, 755000, 254000, 33200, 16700 },
        { "HL920X1377", PROFILE_H, 1754, 3034000, 206000, 67700, 14200 },
        { "HL1000X591", PROFILE_H, 753, 1331000, 64000, 29500, 4920 },
        { "HL1000AA", PROFILE_H, 378, 620000, 29000, 14300, 2240 },
        /* UPE; W_pl,z of a channel is left out: the tables differ on it
           (the plastic axis of the mono-symmetric section) */
        { "UPE80", PROFILE_U, 10.1, 107, 25.5, 31.2, 0 },
        { "UPE300", PROFILE_U, 56.6, 7820, 538, 613, 0 },
        { "UPE400", PROFILE_U, 91.9, 21000, 1040, 1260, 0 },
        /* angles, EN 10056-1: I_y, I_z about the axes parallel to the legs */
        { "L40X4", PROFILE_ANGLE, 3.08, 4.47, 4.47, 0, 0 },
        { "L150X14", PROFILE_ANGLE, 40.3, 845, 845, 0, 0 },
        { "L200X24", PROFILE_ANGLE, 90.6, 3330, 3330, 0, 0 },
        { "L100X65X8", PROFILE_ANGLE, 12.7, 127, 42.2, 0, 0 },
        { "L120X80X10", PROFILE_ANGLE, 19.1, 276, 98.1, 0, 0 },
        { "L200X100X15", PROFILE_ANGLE, 43.0, 1760, 299, 0, 0 },
        { "L250X90X16", PROFILE_ANGLE, 52.1, 3330, 239, 0, 0 },
        /* hot-finished square and rectangular hollow sections, EN 10210-2 */
        { "MSH40X40X3.2", PROFILE_RECTANGLE, 4.60, 10.2, 10.2, 6.28, 6.28 },
        { "MSH100X100X6.3", PROFILE_RECTANGLE, 23.2, 336, 336, 80.9, 80.9 },
        { "MSH200X200X10", PROFILE_RECTANGLE, 74.9, 4470, 4470, 531, 531 },
        { "MSH220X220X16", PROFILE_RECTANGLE, 128, 8750, 8750, 969, 969 },
        { "MSH200X100X10", PROFILE_RECTANGLE, 54.9, 2660, 869, 341, 206 },
        { "MSH500X300X12.5", PROFILE_RECTANGLE, 192, 65800, 29800, 3200, 2240 },
        /* round tubes, EN 10210-2; W_pl below */
        { "R88.9X5", PROFILE_TUBE, 13.2, 116, 116, 0, 0 },
        { "R508X12.5", PROFILE_TUBE, 195, 59800, 59800, 0, 0 },
        /* half sections: half the area, I_z and W_pl,z of the whole IPE */
        { "1/2IPE300", PROFILE_HALF_I, 53.8 / 2, 0, 604 / 2.0, 0, 125 / 2.0 },
    };
    Expect_Sections(CASES, 0.005);
}

/* Round tubes: the section model is a ring of 32 straight pieces, whose
   plastic modulus lies 0.51 % below that of the circle, on the safe side. */
TEST(ProfileCatalogue, RoundTubesPlasticModulusOfTheirRing)
{
    struct Case { const char* name; double W_pl; };
    static const Case CASES[] = {
        { "R42.4X3.2", 4.93 }, { "R88.9X5", 35.2 }, { "R508X12.5", 3070 },
    };
    for (const Case& c : CASES) {
        ProfileRecord p = Table_Profile(c.name);
        EXPECT_LT(p.W_pl_y / 1e3, c.W_pl) << c.name;
        Expect_Catalogue(c.name, "W_pl,y", p.W_pl_y, c.W_pl, 1e3, 0.01);
        Expect_Catalogue(c.name, "W_pl,z", p.W_pl_z, c.W_pl, 1e3, 0.01);
    }
}

/* IPN and UPN: the section model takes the flanges parallel at their mean
   thickness, which gives A, I_y and W_pl,y up to 3 % above the tables of
   the sloped flanges; the dimensions are held to that. I_z of the model
   lies some 15 % above the tables and is not compared. */
TEST(ProfileCatalogue, SlopedFlangesWithinTheirModel)
{
    static const Catalogue CASES[] = {
        { "IPN80", PROFILE_I, 7.57, 77.8, 0, 22.8, 0 },
        { "IPN300", PROFILE_I, 69.0, 9800, 0, 762, 0 },
        { "IPN500", PROFILE_I, 179, 68740, 0, 3240, 0 },
        { "U80", PROFILE_U, 11.0, 106, 0, 31.8, 0 },
        { "U200", PROFILE_U, 32.2, 1910, 0, 228, 0 },
        { "U400", PROFILE_U, 91.5, 20400, 0, 1240, 0 },
    };
    Expect_Sections(CASES, 0.03);
}

/* The torsion constant follows the thin-walled centre-line model, not the
   catalogue: open parts Σ l·t³/3 over the centre lines, a closed cell
   4·A_m²/∮ds/t in addition, rolled sections with fillets larger than the
   plates scaled (double-T 1.3, channel 1.12, angle 0.99). */
TEST(ProfileCatalogue, TorsionConstantOfTheCentreLineModel)
{
    struct Case { const char* name; double I_T; };
    static const Case CASES[] = {
        /* IPE 300: b 150, t_f 10.7, t_w 7.1, h 300, r 15 > t_f: factor 1.3 */
        { "IPE300", 1.3 * (2 * 150 * std::pow(10.7, 3) + (300 - 10.7) * std::pow(7.1, 3)) / 3 },
        /* HE 1000 M: b 302, t_f 40, t_w 21, h 1008, r 30 below t_f: no factor */
        { "HE1000M", (2 * 302 * std::pow(40.0, 3) + (1008 - 40) * std::pow(21.0, 3)) / 3 },
        /* UPE 400: flanges b - t_w/2 long, web h - t_f; r 18 not above t_f 18 */
        { "UPE400", (2 * (115 - 13.5 / 2) * std::pow(18.0, 3) + (400 - 18) * std::pow(13.5, 3)) / 3 },
        /* L 200 x 24: legs l - t/2 each; r 18 below t */
        { "L200X24", (200 - 12 + 200 - 12) * std::pow(24.0, 3) / 3 },
        /* MSH 200 x 200 x 10: centre line 190 x 190, plus the closed cell */
        { "MSH200X200X10", 4 * 190 * std::pow(10.0, 3) / 3 + 4 * std::pow(190.0 * 190.0, 2) / (4 * 190 / 10.0) },
    };
    for (const Case& c : CASES) {
        ProfileRecord p = Table_Profile(c.name);
        EXPECT_NEAR(p.I_T, c.I_T, 1e-5 * c.I_T) << c.name;
    }
}

/* Sections of the new series in the components they fit: a column web
   panel with the deep HE columns, a flange cleat with the large angles. */
TEST(ProfileCatalogue, ComponentsComputeWithTheNewSections)
{
    EditionScope ed(EDITION_2010);
    struct Column { const char* name; double h, b, t_w, t_f, r; };
    static const Column COLUMNS[] = {
        { "HE1000B", 1000, 300, 19, 36, 30 },
        { "HE1000M", 1008, 302, 21, 40, 30 },
    };
    for (const Column& c : COLUMNS) {
        ColumnWebPanelRecord rec;
        Column_Web_Panel_Defaults(&rec);
        ASSERT_EQ(Profile_From_Manager_Name(&rec.column_profile, c.name), 0) << c.name;
        /* Prepare takes the column's dimensions from its profile */
        Column_Web_Panel_Prepare(&rec);
        ASSERT_EQ(Column_Web_Panel_Check(&rec, nullptr, 0, 0), 0) << c.name;
        EXPECT_EQ(Column_Web_Panel_Compute(&rec, nullptr, 0), 0) << c.name;
        /* d_c = h - 2 t_f - 2 r; A_vz = A - 2 b t_f + (t_w + 2 r) t_f */
        EXPECT_NEAR(rec.d_c, c.h - 2 * c.t_f - 2 * c.r, 1e-3) << c.name;
        const double A = 2 * c.b * c.t_f + (c.h - 2 * c.t_f) * c.t_w + (4 - M_PI) * c.r * c.r;
        /* the profile's shear area is the one the check takes; the record
           keeps the area it stores */
        ColumnWebPanelRecord used;
        Column_Web_Panel_In_Use(&rec, &used, nullptr);
        EXPECT_NEAR(used.A_vc, A - 2 * c.b * c.t_f + (c.t_w + 2 * c.r) * c.t_f, 0.05) << c.name;
        EXPECT_GT(rec.V_wp_Rd, 0) << c.name;
    }

    struct Angle { const char* name; double leg, t, r; };
    static const Angle ANGLES[] = {
        { "L200X24", 200, 24, 18 },          /* leg 1 at the column: the second leg */
        { "L200X100X15", 100, 15, 15 },
    };
    for (const Angle& a : ANGLES) {
        FlangeCleatRecord rec;
        Flange_Cleat_Defaults(&rec);
        ASSERT_EQ(Profile_From_Manager_Name(&rec.profile, a.name), 0) << a.name;
        rec.g_a = 0.5 * a.t;
        Flange_Cleat_Prepare(&rec);
        ASSERT_EQ(Flange_Cleat_Check(&rec, nullptr, 0, 0), 0) << a.name;
        EXPECT_NEAR(rec.l_1a, a.leg, 1e-3) << a.name;
        EXPECT_NEAR(rec.t_1a, a.t, 1e-4) << a.name;
        EXPECT_NEAR(rec.r_a, a.r, 1e-4) << a.name;
        EXPECT_EQ(Flange_Cleat_Compute(&rec, nullptr, 0), 0) << a.name;
        EXPECT_GT(rec.F_a_Rd, 0) << a.name;
    }
}

}  // namespace
}  // namespace profiles_profile_catalogue_test
