/* The section analysis interface for other programs: a concrete section
   with bars, the current-mask register and the requests. Concrete "B25"
   (17500 kN/m², parabola to -2, -3.5 mm/m), bars "BSt 500 SA"
   (500000 kN/m² at 2.5 mm/m, flat to 25 mm/m). */
#include "qeltextr/xmasque_iface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace qeltextr_xmasque_iface_test {
namespace {

namespace {

const double RY[4] = {0, 0.3, 0.3, 0};
const double RZ[4] = {0, 0, 0.5, 0.5};
const double BAR_AREA = 3.14e-4;

/* 0.3 x 0.5 with two bars 0.05 from the sides at the height z. */
SectionMask* Rectangle_With_Bars(double z1, double z2)
{
    const double by[2] = {0.05, 0.25}, bz[2] = {z1, z2}, ba[2] = {BAR_AREA, BAR_AREA};
    return Build_Concrete_Section(7, 4, RY, RZ, 2, by, bz, ba, nullptr, nullptr);
}

/* The bars take the group factor. */
void Flag_Bars(SectionMask* m)
{
    const LawOptions flagged = {1, 1.0};
    LawOptions old;
    for (int i = 1; i < Count_Mask_Groups(m); i++)
        Set_Group_Options(&old, Get_Mask_Group(m, i), &flagged);
}

MaskResult* Request(int type, std::vector<double> v)
{
    static MaskResult r;
    MaskRequest q;
    std::memset(&q, 0, sizeof q);
    for (size_t i = 0; i < v.size() && i < 6; i++)
        q.v[i] = v[i];
    EXPECT_EQ(Run_Mask_Request(type, &q, &r), 1);
    return &r;
}

bool All_Zero(const MaskResult* r)
{
    static const MaskResult zero = {};
    return std::memcmp(r, &zero, sizeof zero) == 0;
}

class MaskRequestTest : public ::testing::Test {
protected:
    SectionMask* mask = nullptr;
    void TearDown() override
    {
        Clear_Current_Mask();
        Release_Section_Mask(mask);
    }
};

}  // namespace

TEST(ConcreteSection, BuiltFromArrays)
{
    SectionMask* m = Rectangle_With_Bars(0.05, 0.05);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(Count_Mask_Nodes(m), 6);
    EXPECT_EQ(Count_Mask_Edges(m), 4);
    EXPECT_EQ(Count_Mask_Laws(m), 2);
    EXPECT_EQ(Count_Mask_Groups(m), 3);
    const int ids[6] = {1, 2, 3, 4, 1, 2};
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(Get_Mask_Node(m, i)->header.id, ids[i]);
    EXPECT_EQ(Get_Mask_Edge(m, 3)->start, Get_Mask_Node(m, 3));   /* the closing edge */
    EXPECT_EQ(Get_Mask_Edge(m, 3)->end, Get_Mask_Node(m, 0));
    EXPECT_STREQ(Get_Mask_Law(m, 0)->name, "B25");
    EXPECT_STREQ(Get_Mask_Law(m, 1)->name, "BSt 500 SA");
    EXPECT_NE(Get_Mask_Law(m, 0), Find_Library_Law("B25"));      /* a copy the mask owns */
    EXPECT_EQ(Get_Mask_Group(m, 2)->header.id, 3);
    Release_Section_Mask(m);

    SectionMask* lines_only = Build_Concrete_Section(1, 0, nullptr, nullptr, 0, nullptr, nullptr, nullptr, nullptr,
                                                     nullptr);
    ASSERT_NE(lines_only, nullptr);
    EXPECT_EQ(Count_Mask_Laws(lines_only), 2);
    EXPECT_EQ(Count_Mask_Groups(lines_only), 0);
    Release_Section_Mask(lines_only);
    EXPECT_EQ(Build_Concrete_Section(1, 3, RY, nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(Build_Concrete_Section(1, 0, nullptr, nullptr, 1, RY, RZ, nullptr, nullptr, nullptr), nullptr);
}

TEST(ConcreteSection, CircleSampledOnTheEqualArea32Gon)
{
    SectionMask* m = New_Section_Mask(1, 0);
    StressStrainLine* law = Clone_Stress_Strain_Line(Find_Library_Law("BSt 500 SA"));
    Add_Mask_Law(m, law);
    MaskNode* c = New_Mask_Node(1, 2, 3);
    Add_Mask_Node(m, c);
    Add_Mask_Group(m, New_Circle_Group(1, law, c, 10));
    /* strain = y: the sample's strain is its y */
    const StrainPlane plane = {0, 0, 1, 0};
    MaskResult r = {};
    ASSERT_EQ(Sample_Section_States(m, &plane, &r), 1);
    const double R = 10 * std::sqrt((M_PI / 16) / std::sin(M_PI / 16));
    EXPECT_NEAR(R, 10.0323, 1e-4);
    EXPECT_NEAR(r.sample_strain[0], 2 + R, 1e-12);
    EXPECT_NEAR(r.sample_strain[8], 2 + R * std::cos(M_PI / 2), 1e-12);
    EXPECT_NEAR(r.sample_strain[16], 2 - R, 1e-12);
    EXPECT_EQ(r.sample_strain[32], 0.0);
    Release_Section_Mask(m);
}

TEST(ConcreteSection, SafetyFactorFromStrains)
{
    /* bars only: the largest two-sided strain is the plane's uniform strain */
    const double by[1] = {0}, bz[1] = {0}, ba[1] = {1e-4};
    SectionMask* m = Build_Concrete_Section(1, 0, nullptr, nullptr, 1, by, bz, ba, nullptr, nullptr);
    struct Case { double strain, given, gamma; };
    const Case cases[] = {
        {3.0, 0, 2.1 - 0.35},            /* the linear rule reaches 1.75 at 3 */
        {10.0, 0, 1.75},
        {1.5, 0, 2.1 - 0.35 / 3 * 1.5},
        {-1.0, 0, 2.1},
        {10.0, 1.3, 1.3},                /* a given factor stands */
    };
    for (const Case& c : cases) {
        StrainPlane p = {0, c.strain, 0, 0};
        double gamma = 0;
        StrainExtremes ex;
        EXPECT_EQ(Strain_Safety_Factor(m, &p, c.given, &gamma, &ex), 1);
        EXPECT_NEAR(gamma, c.gamma, 1e-12) << c.strain;
        EXPECT_EQ(ex.steel_hi, c.strain);
    }
    double gamma = 0;
    EXPECT_EQ(Strain_Safety_Factor(nullptr, nullptr, 1.4, &gamma, nullptr), 0);
    EXPECT_EQ(gamma, 1.4);
    Release_Section_Mask(m);
}

TEST(ConcreteSection, GroupFactorForARequiredSafety)
{
    /* pure tension at the centroid: only the bars carry, 2 * 3.14e-4 * 500000
       = 314 kN per unit group factor; gamma 1.5 under N = 100 kN needs
       t = 1.5 * 100 / 314 */
    SectionMask* m = Rectangle_With_Bars(0.05, 0.45);
    Flag_Bars(m);
    const double T[4] = {100, 100 * 0.25, -100 * 0.15, 0};
    const double capacity = 2 * BAR_AREA * 500000;
    SafetySearchParams p = {0.1, 2.0, 0, 1.5};
    SafetyResult r = {};
    ASSERT_EQ(Group_Factor_For_Safety(m, T, &p, nullptr, &r), 1);
    EXPECT_EQ(r.status, 0);
    EXPECT_NEAR(r.t, 1.5 * 100 / capacity, 2e-3 * r.t);
    EXPECT_NEAR(r.limit.lambda, 1.5, 2e-3);

    /* even t_max = 0.2 leaves lambda / gamma = 0.2 * 3.14 / 1.5 below 1 */
    p.t_max = 0.2;
    EXPECT_EQ(Group_Factor_For_Safety(m, T, &p, nullptr, &r), 0);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.t, 0.2);
    /* the solution lies below t_min = 1 */
    p.t_min = 1.0;
    p.t_max = 2.0;
    EXPECT_EQ(Group_Factor_For_Safety(m, T, &p, nullptr, &r), 0);
    EXPECT_EQ(r.status, 1);
    EXPECT_NEAR(r.t, 1.0, 1e-9);
    EXPECT_EQ(Group_Factor_For_Safety(m, T, &p, nullptr, nullptr), 0);
    EXPECT_EQ(Group_Factor_For_Safety(nullptr, T, &p, nullptr, &r), 0);
    EXPECT_EQ(r.status, 1);
    Release_Section_Mask(m);
}

TEST_F(MaskRequestTest, RegisterAndFailures)
{
    EXPECT_EQ(Clear_Current_Mask(), 0);
    EXPECT_EQ(Set_Current_Mask(0, 0, 0, nullptr, 1, 1), 0);
    /* no mask registered: every request fails and leaves the record zero */
    EXPECT_TRUE(All_Zero(Request(MASK_REQUEST_FIBRE_STRAINS, {0, -2, -2, 1})));
    mask = Rectangle_With_Bars(0.05, 0.45);
    ASSERT_EQ(Set_Current_Mask(0, 0, 0, mask, 1, 1), 1);
    /* forces the section cannot carry by far */
    EXPECT_TRUE(All_Zero(Request(MASK_REQUEST_FORCES, {-1e5, 0, 0})));
    EXPECT_TRUE(All_Zero(Request(99, {0, -2, -2, 1})));
    EXPECT_EQ(Clear_Current_Mask(), 1);
    EXPECT_EQ(Clear_Current_Mask(), 0);
}

TEST_F(MaskRequestTest, UniformCompressionByFibreStrains)
{
    /* -2 mm/m everywhere: the concrete at its strength, the bars at
       E e = 200000 * 2 */
    mask = Rectangle_With_Bars(0.05, 0.05);
    Set_Current_Mask(0, 0, 0, mask, 1, 1);
    const MaskResult* r = Request(MASK_REQUEST_FIBRE_STRAINS, {30, -2, -2, 1});
    const double Nc = -17500 * 0.3 * 0.5, Ns = -200000 * 2.0 * 2 * BAR_AREA;
    EXPECT_NEAR(r->resultants[0], Nc + Ns, 1e-6 * 2900);
    /* about the concrete's centroid (0.15, 0.25) only the bars at z = 0.05 act */
    EXPECT_NEAR(r->resultants[1], Ns * (0.05 - 0.25), 1e-6 * 2900);
    EXPECT_NEAR(r->resultants[2], 0.0, 1e-6 * 2900);
    EXPECT_NEAR(r->angle, 30, 1e-12);
    EXPECT_NEAR(r->strain, -2, 1e-9);
    EXPECT_NEAR(r->extremes[1], -2, 1e-9);      /* compression-only minimum */
    EXPECT_NEAR(r->extremes[3], -2, 1e-9);      /* two-sided maximum */
    EXPECT_NEAR(r->centroid[0], 0.15, 1e-15);
    EXPECT_NEAR(r->centroid[1], 0.25, 1e-15);
    for (int i = 0; i < 4; i++)
        EXPECT_NEAR(r->stress[i], -17500, 1e-6);
    EXPECT_NEAR(r->stress[4], -400000, 1e-6);
    EXPECT_NEAR(r->sample_strain[5], -2, 1e-9);
    EXPECT_EQ(r->stress[6], 0.0);

    /* more sample points than the record holds fail the request */
    std::vector<double> y(257, 0.1), z(257, 0.1), a(257, 1e-5);
    SectionMask* many = Build_Concrete_Section(2, 4, RY, RZ, 257, y.data(), z.data(), a.data(), nullptr, nullptr);
    Set_Current_Mask(0, 0, 0, many, 1, 1);
    EXPECT_TRUE(All_Zero(Request(MASK_REQUEST_FIBRE_STRAINS, {30, -2, -2, 1})));
    Clear_Current_Mask();
    Release_Section_Mask(many);
}

TEST_F(MaskRequestTest, ForcesAndLoadFactor)
{
    mask = Rectangle_With_Bars(0.05, 0.45);
    Set_Current_Mask(0, 0, 0, mask, 1, 1);
    /* the equilibrium plane reproduces the forces */
    const MaskResult* r = Request(MASK_REQUEST_FORCES, {-1000, 20, 0});
    EXPECT_EQ(r->forces[0], -1000);
    EXPECT_EQ(r->forces[1], 20);
    EXPECT_NEAR(r->resultants[0], -1000, 1e-3);
    EXPECT_NEAR(r->resultants[1], 20, 1e-3);
    EXPECT_NEAR(r->resultants[2], 0, 1e-3);
    /* the symmetric section fails in uniform compression at -2 mm/m */
    r = Request(MASK_REQUEST_LOAD_FACTOR, {-1000, 0, 0});
    const double capacity = 17500 * 0.3 * 0.5 + 200000 * 2.0 * 2 * BAR_AREA;
    EXPECT_NEAR(r->load_factor, capacity / 1000, 1e-3 * capacity / 1000);
    EXPECT_NEAR(r->resultants[0], -1000, 1);        /* the limit forces per load factor */
    /* mode 0: the moments count about the origin; N at the origin of a
       section centred at (0.15, 0.25) has My = -N z_s about the centroid */
    Set_Current_Mask(0, 0, 0, mask, 0, 1);
    r = Request(MASK_REQUEST_FORCES, {-100, 0, 0});
    EXPECT_NEAR(r->forces[1], 100 * 0.25, 1e-9);
    EXPECT_NEAR(r->forces[2], -100 * 0.15, 1e-9);
    EXPECT_NEAR(r->resultants[1], 100 * 0.25, 1e-3);
}

TEST_F(MaskRequestTest, GroupFactorRequest)
{
    mask = Rectangle_With_Bars(0.05, 0.45);
    Flag_Bars(mask);
    Set_Current_Mask(0, 0, 0, mask, 1, 1);
    const double t_needed = 1.5 * 100 / (2 * BAR_AREA * 500000);
    /* lower ratio 0.1 %: t_min = 0.15 / 6.28e-4 * 0.01 * 0.1 is too weak, the search answers */
    const MaskResult* r = Request(MASK_REQUEST_SAFETY, {100, 0, 0, 1.5, 0.1, 4});
    EXPECT_NEAR(r->group_factor, t_needed, 2e-3 * t_needed);
    EXPECT_NEAR(r->load_factor, 1.5, 2e-3);
    EXPECT_NEAR(r->resultants[0], 100, 0.2);
    /* lower ratio 1 %: t_min * gamma / lambda is tried directly */
    r = Request(MASK_REQUEST_SAFETY, {100, 0, 0, 1.5, 1, 4});
    EXPECT_NEAR(r->group_factor, t_needed, 1e-6 * t_needed);
    EXPECT_NEAR(r->load_factor, 1.5, 1e-3);
}

TEST_F(MaskRequestTest, LeverArm)
{
    /* -3.5 at the bottom (z = 0), 10 at the bars (z = 0.45): the
       compression zone x = 3.5 / 13.5 * 0.45; parabola-rectangle block
       0.809524 b x f acting 0.415966 x from the edge; bars at f_y */
    mask = Rectangle_With_Bars(0.45, 0.45);
    Set_Current_Mask(0, 0, 0, mask, 1, 1);
    const MaskResult* r = Request(MASK_REQUEST_LEVER_ARM, {90, -3.5, 10, 0});
    const double x = 3.5 / 13.5 * 0.45;
    EXPECT_NEAR(r->resultants[0], 2 * BAR_AREA * 500000, 1e-6);        /* F_t */
    EXPECT_NEAR(r->resultants[2], 0.45, 1e-9);                          /* z_t */
    EXPECT_NEAR(r->load_factor, -17.0 / 21 * 0.3 * x * 17500, 1e-3);  /* F_c */
    EXPECT_NEAR(r->angle, 99.0 / 238 * x, 1e-6);                        /* z_c */
    EXPECT_NEAR(r->axis[0], 0.45 - 99.0 / 238 * x, 1e-6);              /* lever arm */
    EXPECT_NEAR(std::fabs(r->axis[1]), x, 1e-9);
    EXPECT_NEAR(std::fabs(r->axis[2]), 0.45, 1e-9);
    EXPECT_EQ(r->scratch, 0.0);
    EXPECT_EQ(r->extremes[0], 0.0);
}

}  // namespace
}  // namespace qeltextr_xmasque_iface_test
