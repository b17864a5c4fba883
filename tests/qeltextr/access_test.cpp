/* The engine's interface for embedding programs: the extension slot, the
   contour and sampling helpers, line queries and records, the result
   accessors, the line-resultant table and the extreme-value searches. */
#include "engine_fixture.h"

#include "qeltextr/dwqb_access.h"
#include "qeltextr/dwqb_internal.h"
#include "qeltextr/dwqb_plastic.h"
#include "qeltextr/dwqb_stress.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace qeltextr_access_test {
namespace {

namespace {

/* ---- an extension that records its calls ---- */

struct ExtensionLog {
    int creates = 0;
    int releases = 0;
    int32_t last_released = 0;
    int32_t next_handle = 7;
    int fail = 0;
    int32_t call_args[7] = {};
};

ExtensionLog LOG;

int32_t Log_Create(double*, int32_t user)
{
    LOG.creates++;
    EXPECT_EQ(user, 42);
    return LOG.fail ? 0 : LOG.next_handle++;
}

int32_t Log_Call(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f, int32_t user)
{
    const int32_t args[7] = {a, b, c, d, e, f, user};
    std::memcpy(LOG.call_args, args, sizeof args);
    return a + f;
}

void Log_Release(int32_t handle, int32_t)
{
    LOG.releases++;
    LOG.last_released = handle;
}

const ExtensionOps LOG_OPS = {Log_Create, Log_Call, Log_Release, 42};

class AccessTest : public EngineTest {
protected:
    void TearDown() override
    {
        Dwqb_Set_Extension(nullptr);
        EngineTest::TearDown();
    }
};

}  // namespace

TEST_F(AccessTest, ExtensionHandlePerKey)
{
    LOG = ExtensionLog();
    EXPECT_EQ(Dwqb_Set_Extension(&LOG_OPS), nullptr);
    EXPECT_EQ(Dwqb_Get_Extension(), &LOG_OPS);
    double k1 = 1.0, k2 = 1.0 + 5e-9, k3 = 1.0 + 2e-8;
    int32_t h = Dwqb_Extension_Handle(&k1);
    EXPECT_EQ(h, 7);
    EXPECT_EQ(Dwqb_Extension_Handle(&k2), 7);     /* within 1e-8: the same handle */
    EXPECT_EQ(LOG.creates, 1);
    EXPECT_EQ(Dwqb_Current_Extension_Handle(), 7);
    EXPECT_EQ(Dwqb_Extension_Handle(&k3), 8);     /* a new key releases the old handle */
    EXPECT_EQ(LOG.creates, 2);
    EXPECT_EQ(LOG.releases, 1);
    EXPECT_EQ(LOG.last_released, 7);

    /* the model's clearing releases the handle through the slot's hook */
    Dwqb_Clear_Model();
    EXPECT_EQ(LOG.releases, 2);
    EXPECT_EQ(LOG.last_released, 8);
    EXPECT_EQ(DWQB_MODEL.extension.buffer, nullptr);
    EXPECT_EQ(Dwqb_Current_Extension_Handle(), 0);
    Dwqb_Clear_Model();
    EXPECT_EQ(LOG.releases, 2);

    EXPECT_EQ(Dwqb_Call_Extension(1, 2, 3, 4, 5, 6), 7);
    const int32_t expected[7] = {1, 2, 3, 4, 5, 6, 42};
    EXPECT_EQ(std::memcmp(LOG.call_args, expected, sizeof expected), 0);
}

TEST_F(AccessTest, FailedCreateIsNotRepeatedForTheSameKey)
{
    LOG = ExtensionLog();
    Dwqb_Set_Extension(&LOG_OPS);
    LOG.fail = 1;
    double k = 3.5, other = 4.5;
    EXPECT_EQ(Dwqb_Extension_Handle(&k), 0);
    EXPECT_EQ(Dwqb_Extension_Handle(&k), 0);
    EXPECT_EQ(LOG.creates, 1);
    EXPECT_EQ(Dwqb_Current_Extension_Handle(), 0);
    LOG.fail = 0;
    EXPECT_NE(Dwqb_Extension_Handle(&other), 0);  /* another key tries again */
    EXPECT_EQ(LOG.creates, 2);

    /* outside full mode every request answers 0 */
    Dwqb_Set_Full_Mode(0);
    EXPECT_EQ(Dwqb_Extension_Handle(&other), 0);
    EXPECT_EQ(Dwqb_Current_Extension_Handle(), 0);
    Dwqb_Set_Full_Mode(1);
    EXPECT_EQ(Dwqb_Extension_Handle(nullptr), 0);
    Dwqb_Set_Extension(nullptr);
    EXPECT_EQ(Dwqb_Call_Extension(1, 0, 0, 0, 0, 0), 0);
}

TEST_F(AccessTest, ContourSumsOfAUnitSquare)
{
    ContourSums c;
    std::memset(&c, 0, sizeof c);
    const int32_t owner = 17;
    c.owner = &owner;
    const double y[5] = {0, 1, 1, 0, 0}, z[5] = {0, 0, 1, 1, 0};
    testing::internal::CaptureStdout();
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(Apply_Init_Line_Shear_Constants(y[i], z[i], y[i + 1], z[i + 1], i, i + 1, &c), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_NEAR(c.A, 1.0, 1e-15);
    EXPECT_NEAR(c.Sy, 0.5, 1e-15);
    EXPECT_NEAR(c.Sz, 0.5, 1e-15);

    /* an edge that does not start where the last one ended is reported */
    testing::internal::CaptureStdout();
    Apply_Init_Line_Shear_Constants(2, 0, 3, 0, 4, 5, &c);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.rfind("Apply_Init_Line_Shear_Constants(17, 0.00): Sprung (", 0), 0u) << out;
}

namespace {

struct Piece {
    double y0, z0, y1, z1, t0, t1;
};

int Collect(double y0, double z0, double y1, double z1, double t0, double t1, void* user)
{
    ((std::vector<Piece>*)user)->push_back({y0, z0, y1, z1, t0, t1});
    return 1;
}

}  // namespace

TEST_F(AccessTest, SamplingTheCentreLine)
{
    /* a half circle from (-10, 0) to (10, 0) bulging by 10 to the left */
    DwqbGeometry g;
    Build_Line_Geometry(&g, -10, 0, 10, 0, 10, 1, 1, 0.001);
    std::vector<Piece> p;
    EXPECT_EQ(Sample_Line_Curve(&g, 0, Collect, &p), 1);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].t0, -1.0);
    EXPECT_EQ(p[0].t1, 1.0);
    EXPECT_EQ(p[0].y1, 10.0);
    p.clear();
    Sample_Line_Curve(&g, 4, Collect, &p);
    ASSERT_EQ(p.size(), 4u);
    for (const Piece& q : p)       /* every point lies on the circle of radius 10 */
        EXPECT_NEAR(std::hypot(q.y1, q.z1), 10.0, 1e-12);
    EXPECT_NEAR(p[1].y1, 0.0, 1e-12);         /* t = 0: the apex */
    EXPECT_NEAR(p[1].z1, 10.0, 1e-12);
    EXPECT_EQ(Sample_Line_Curve(nullptr, 4, Collect, &p), 0);
    double y = 5, z = 5;
    Geometry_Centre_Point(nullptr, 0, &y, &z);
    EXPECT_EQ(y, 0.0);
    EXPECT_EQ(z, 0.0);
}

TEST_F(AccessTest, PointsOfAPlate)
{
    /* plate along y from (-10, 0) to (10, 0), 2 thick */
    Plate(-10, 0, 10, 0, 2);
    ASSERT_EQ(Dwqb_Compute(), 0);
    const DwqbLine* l = Dwqb_Find_Line(1);
    double s, o, y, z;
    Line_Parameter_Of_Point(l, -10, 0, &s, &o);
    EXPECT_NEAR(s, -1, 1e-12);
    EXPECT_NEAR(o, 0, 1e-12);
    Line_Parameter_Of_Point(l, 5, 1, &s, &o);      /* on the left face */
    EXPECT_NEAR(s, 0.5, 1e-12);
    EXPECT_NEAR(o, 1, 1e-12);
    Line_Parameter_Of_Point(l, 5, -1, &s, &o);
    EXPECT_NEAR(o, -1, 1e-12);
    struct Case { double s, o, y, z; };
    const Case cases[] = {
        {0.0, 1.0, 0, 1}, {0.5, -1.0, 5, -1}, {-0.5, 0.5, -5, 0.5}, {1.0, 0.0, 10, 0},
    };
    for (const Case& c : cases) {
        Line_Outline_Point(l, c.s, c.o, &y, &z);
        EXPECT_NEAR(y, c.y, 1e-9) << c.s << " " << c.o;
        EXPECT_NEAR(z, c.z, 1e-9) << c.s << " " << c.o;
    }
    Line_Centre_Point(nullptr, 0.3, &y, &z);
    EXPECT_EQ(y, 0.0);

    /* a point segment (k = 0) walked with n = -1 is one piece */
    const DwqbOutlineSegment* seg = nullptr;
    for (const DwqbOutlineSegment& g : l->outline)
        if (!(g.flags & OUTLINE_ARC) && g.npieces == 0 && Outline_Segment_Counts(&g)) {
            seg = &g;
            break;
        }
    ASSERT_NE(seg, nullptr);
    std::vector<Piece> p;
    EXPECT_EQ(Walk_Contour_Segment(seg, -1, Collect, &p), 1);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].t0, seg->s1);
    EXPECT_EQ(p[0].t1, seg->s2);

    /* the outline cut at s = 0: the half up to the cut, closed across */
    p.clear();
    EXPECT_EQ(Clip_Line_Outline(l, 0.0, Collect, &p), 1);
    double area = 0;
    for (const Piece& q : p) {
        EXPECT_LE(std::fmax(q.t0, q.t1), 1e-12);
        area += (q.y0 * q.z1 - q.y1 * q.z0) / 2;
    }
    EXPECT_NEAR(std::fabs(area), 10 * 2, 1e-9);     /* the closed half: 10 x 2 */
}

TEST_F(AccessTest, LineRecordsAndSubArcs)
{
    /* half circle: phi = pi/2, N = round(5.0929582 * pi/2) = 8 sub-arcs */
    Dwqb_Add_Node(1, -10, 0);
    Dwqb_Add_Node(2, 10, 0);
    double par[9] = {0.5, 0.5, 10, 0, 0, 0, 0, 0, 0};
    Dwqb_Add_Line(1, 0, 1, 2, par);
    ASSERT_EQ(Dwqb_Compute(), 0);
    LineRecord r;
    ASSERT_EQ(Get_Line_Record(Dwqb_Find_Line(1), &r), 1);
    ASSERT_NE(r.sub, nullptr);
    ASSERT_EQ(r.sub->count, 8);
    double w = 0, m = 0;
    for (int i = 0; i < r.sub->count; i++) {
        w += r.sub->items[i].w;
        m += r.sub->items[i].m;
    }
    /* arc length times thickness, the outline's arcs taken as chords */
    EXPECT_NEAR(r.w, M_PI * 10 * 0.5, 2e-3 * r.w);
    EXPECT_NEAR(w, r.w, 1e-12);
    EXPECT_NEAR(m, r.m, 1e-12);
    EXPECT_NEAR(r.m, 1.0, 1e-12);                   /* the only line carries all of I_T */
    Free_Line_Resultant_Children(&r);
    EXPECT_EQ(r.sub, nullptr);
    EXPECT_EQ(Get_Line_Record(nullptr, &r), 0);
}

TEST_F(AccessTest, LineResultantTable)
{
    I_Section();
    ASSERT_EQ(Dwqb_Compute(), 0);
    LineResultantTable* t = nullptr;
    ASSERT_EQ(Dwqb_Build_Line_Resultants(&t, 0), 1);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->count, 5);
    EXPECT_EQ(t->capacity, 5);
    /* the two unit shear cases carry (1, 0) and (0, 1) */
    EXPECT_NEAR(t->totals[0], 1.0, 1e-5);
    EXPECT_NEAR(t->totals[1], 0.0, 1e-5);
    EXPECT_NEAR(t->totals[4], 0.0, 1e-5);
    EXPECT_NEAR(t->totals[5], 1.0, 1e-5);
    EXPECT_NEAR(t->y_M, DWQB_MODEL.shear_centre.y_M, 1e-12);
    /* sums that already hold leave the line records as they are */
    LineRecord web;
    Get_Line_Record(Dwqb_Find_Line(3), &web);
    bool found = false;
    for (int i = 0; i < t->count; i++)
        if (t->items[i].id == 3) {
            EXPECT_EQ(t->items[i].f4, web.f4);
            found = true;
        }
    EXPECT_TRUE(found);
    EXPECT_EQ(Dwqb_Sort_Line_Resultants(t), 5);
    for (int i = 1; i < t->count; i++)
        EXPECT_LT(t->items[i - 1].id, t->items[i].id);
    /* a second build reuses the table */
    LineResultantTable* same = t;
    ASSERT_EQ(Dwqb_Build_Line_Resultants(&t, 3), 1);
    EXPECT_EQ(t, same);
    ASSERT_EQ(Dwqb_Build_Line_Resultants(&t, 9), 1);
    EXPECT_EQ(t->capacity, 9);
    Dwqb_Free_Line_Resultants(t);
    EXPECT_EQ(Dwqb_Build_Line_Resultants(nullptr, 0), 0);

    /* a full array stops the walk at the first line that does not fit */
    LineRecord items[2];
    std::memset(items, 0, sizeof items);
    LineRecordList list = {items, 0, 2};
    TreeWalk w = {};
    w.edge_step = _Append_Line_Record;
    w.edge_data = &list;
    EXPECT_EQ(Walk_All_Parts(&w), 0);
    EXPECT_EQ(list.count, 2);
}

TEST_F(AccessTest, ReferenceSystemsAndUnitNormalStress)
{
    I_Section();
    ASSERT_EQ(Dwqb_Compute(), 0);
    double y = 0, z = 0;
    EXPECT_EQ(Dwqb_Reference_Point(3, 1.5, -2.5, &y, &z), 0);
    EXPECT_EQ(y, 1.5);
    EXPECT_EQ(z, -2.5);
    EXPECT_EQ(Dwqb_Reference_Point(1, 1.5, -2.5, &y, &z), 1);
    EXPECT_NEAR(y, 1.5 + DWQB_MODEL.totals.y_s, 1e-12);
    double a;
    EXPECT_EQ(Dwqb_Reference_Angle(2, 0.25, &a), 0);
    EXPECT_EQ(a, 0.25);

    /* I-section: A = 2 * 20 * 1.5 + 30 * 1 - overlap of the outlines at
       the flanges; the engine's own totals are the reference */
    const SectionValues& v = DWQB_MODEL.totals;
    double c[3];
    ASSERT_EQ(Dwqb_Unit_Normal_Stress(v.y_s, v.z_s, 1, 0, 0, 1, 0, c), 1);
    EXPECT_NEAR(c[0], 1 / v.A, 1e-15);
    EXPECT_EQ(c[1], 0.0);
    EXPECT_EQ(c[2], 0.0);
    /* at the top of the flange, M1 about the principal axis eta = y:
       sigma = zeta / I_eta; N at the shear centre (the centroid here) */
    Dwqb_Unit_Normal_Stress(10, 15.75, 2, 0, 0, 1, 0, c);
    EXPECT_NEAR(c[0], 1 / v.A, 1e-12);
    EXPECT_NEAR(c[1], (15.75 - v.z_s) / v.I_eta, 1e-12);
    EXPECT_NEAR(c[2], -(10 - v.y_s) / v.I_zeta, 1e-12);
    /* moments about axes turned by 90 degrees: M1 becomes the moment about z */
    Dwqb_Unit_Normal_Stress(10, 15.75, 1, 0, 0, 1, M_PI / 2, c);
    EXPECT_NEAR(c[1], -(10 - v.y_s) / v.I_zeta, 1e-12);
    /* N acting 5 above the centroid adds M1 = 5 N */
    Dwqb_Unit_Normal_Stress(10, 15.75, 1, 0, 5, 1, 0, c);
    EXPECT_NEAR(c[0], 1 / v.A - 5 * (15.75 - v.z_s) / v.I_eta, 1e-12);

    double mn[3], mx[3];
    EXPECT_EQ(Dwqb_Normal_Stress_Extremes(0, v.y_s, v.z_s, 0, 0, mn, mx), 1);
    /* the outline reaches z = +-15.75: sigma of M1 = +-15.75 / I_eta */
    EXPECT_NEAR(mx[1], 15.75 / v.I_eta, 1e-9);
    EXPECT_NEAR(mn[1], -15.75 / v.I_eta, 1e-9);
    EXPECT_NEAR(mx[2], 10 / v.I_zeta, 1e-9);
}

TEST_F(AccessTest, MaterialMaskIsCachedByItsKey)
{
    I_Section();
    ASSERT_EQ(Dwqb_Compute(), 0);
    const double key[5] = {23.5, 21000, 150, 0.01, 0.0};
    int built = Dwqb_Mask_Build_Count();
    SectionMask* m = Dwqb_Get_Material_Mask(key);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(Dwqb_Mask_Build_Count(), built + 1);
    EXPECT_EQ(Dwqb_Get_Material_Mask(key), m);
    EXPECT_EQ(Dwqb_Mask_Build_Count(), built + 1);
    EXPECT_EQ(Dwqb_Current_Material_Mask(), m);
    EXPECT_NE(Dwqb_Find_Mask_Group(m, Get_Element_Id(Get_Mask_Group(m, 0))), nullptr);
    EXPECT_EQ(Dwqb_Find_Mask_Group(nullptr, 1), nullptr);
    double other[5] = {23.5 + 2e-8, 21000, 150, 0.01, 0.5};
    SectionMask* m2 = Dwqb_Get_Material_Mask(other);
    ASSERT_NE(m2, nullptr);
    EXPECT_EQ(Dwqb_Mask_Build_Count(), built + 2);
    LawOptions o;
    Get_Mask_Options(m2, &o);
    EXPECT_EQ(o.value, 0.5);
    EXPECT_EQ(o.flags & 0x1, 0x1);
    Dwqb_Set_Full_Mode(0);
    EXPECT_EQ(Dwqb_Get_Material_Mask(other), nullptr);
    EXPECT_EQ(Dwqb_Current_Material_Mask(), nullptr);
}

TEST_F(AccessTest, ExtremeSearchesSampleElevenPointsBelowTwo)
{
    /* one straight line: the searches see its values at s = -1, -0.8, ..., 1 */
    Plate(0, -10, 0, 10, 1);
    ASSERT_EQ(Dwqb_Compute(), 0);
    const DwqbLine* l = Dwqb_Find_Line(1);
    double lo[5], hi[5];
    Dwqb_Shear_Flow_Extremes(2, 0, 0, lo, hi);
    double v[5] = {0, 0, 0, 0, 0}, top = -1e300, bottom = 1e300;
    for (int i = 0; i < 11; i++) {
        std::memset(v, 0, sizeof v);
        Calc_Unit_Shear_Values(l, 2, v, -1 + 0.2 * i, 0, 0);
        top = std::fmax(top, v[1]);
        bottom = std::fmin(bottom, v[1]);
    }
    EXPECT_NEAR(hi[1], top, 1e-15);
    EXPECT_NEAR(lo[1], bottom, 1e-15);
    /* the shear stresses are the flows over t = 1 here */
    double slo[5], shi[5];
    Dwqb_Shear_Stress_Extremes(2, 0, 1, slo, shi);
    EXPECT_NEAR(shi[1], hi[1], 1e-15);

    /* the warping statics of a channel peak inside the web: two points per
       line miss them, n = 0 and 1 take eleven like n = 11 */
    Dwqb_Reset();
    Channel();
    ASSERT_EQ(Dwqb_Compute(), 0);
    double mn0[5], mx0[5], mn1[5], mx1[5], mn2[5], mx2[5], mn11[5], mx11[5];
    Dwqb_Unit_Warping_Extremes(2, 0, 0, 0, mn0, mx0);
    Dwqb_Unit_Warping_Extremes(2, 0, 0, 1, mn1, mx1);
    Dwqb_Unit_Warping_Extremes(2, 0, 0, 2, mn2, mx2);
    Dwqb_Unit_Warping_Extremes(2, 0, 0, 11, mn11, mx11);
    for (int k : {0, 3, 4}) {
        EXPECT_EQ(mn0[k], mn11[k]);
        EXPECT_EQ(mx0[k], mx11[k]);
        EXPECT_EQ(mn1[k], mn11[k]);
    }
    EXPECT_GT(std::fmax(std::fabs(mn0[3]), std::fabs(mx0[3])),
              std::fmax(std::fabs(mn2[3]), std::fabs(mx2[3])) + 1e-9);
    /* not normalised: the ordinate about the shear centre at the flange tips */
    double wlo[5], whi[5];
    Dwqb_Warping_Extremes(2, 0, 0, 0, wlo, whi);
    EXPECT_NEAR(wlo[0], DWQB_MODEL.shear_centre.omega_min, 1e-9);
    EXPECT_NEAR(whi[0], DWQB_MODEL.shear_centre.omega_max, 1e-9);
    EXPECT_EQ(Warping_Extremes_Line_Step(nullptr, 0, nullptr), 1);
}

TEST_F(AccessTest, StressPointsAndSummary)
{
    ResultSummary s;
    std::memset(&s, 0x55, sizeof s);
    EXPECT_EQ(Dwqb_Get_Result_Summary(&s), 0);       /* nothing computed */
    EXPECT_EQ(s.nparts, 0);
    EXPECT_EQ(s.v[22], 0.0);

    /* a plate 20 high and 1 thick along z: tau at mid-height from V_z is
       1.5 V / (h t), at a quarter of the height 1.5 V / (h t) (1 - 0.5²) */
    Plate(0, -10, 0, 10, 1);
    ASSERT_EQ(Dwqb_Compute(), 0);
    ASSERT_EQ(Dwqb_Get_Result_Summary(&s), 1);
    EXPECT_EQ(s.nparts, 1);
    EXPECT_NEAR(s.v[22], 20.0, 1e-12);
    DwqbStressPoint p;
    ASSERT_EQ(Dwqb_Set_Stress_Point(1, 0, 0, 0, 1, 0, 0, 0, 0, 2, 0, 0, &p), 1);
    const double forces[8] = {0, 0, 0, 0, 10, 0, 0, 0};
    double out[3];
    ASSERT_EQ(Dwqb_Calc_Point_Stresses(&p, forces, out), 1);
    EXPECT_NEAR(std::fabs(out[1]), 1.5 * 10 / (20 * 1), 1e-9);
    EXPECT_NEAR(out[2], std::sqrt(3.0) * std::fabs(out[1]), 1e-12);
    ASSERT_EQ(Dwqb_Set_Stress_Point(1, 0, 5, 0, 1, 0, 0, 0, 0, 2, 0, 0, &p), 1);
    Dwqb_Calc_Point_Stresses(&p, forces, out);
    EXPECT_NEAR(std::fabs(out[1]), 1.5 * 10 / (20 * 1) * (1 - 0.25), 1e-9);
    EXPECT_NEAR(p.t, 1.0, 1e-15);
    EXPECT_NEAR(p.s, 0.5, 1e-12);
    /* St. Venant torsion of the strip: tau = T t / I_T on its face, I_T = h t³/3 */
    ASSERT_EQ(Dwqb_Set_Stress_Point(1, 0.5, 0, 0, 1, 0, 0, 0, 0, 2, 0, 0, &p), 1);
    const double torsion[8] = {0, 0, 0, 0, 0, 2, 0, 0};
    Dwqb_Calc_Point_Stresses(&p, torsion, out);
    EXPECT_NEAR(std::fabs(out[1]), 2 * 1 / (20.0 / 3), 1e-9);

    /* all three parts switched off: nothing at all */
    ASSERT_EQ(Dwqb_Set_Stress_Point(99, 0, 0, 7, 1, 0, 0, 0, 0, 2, 0, 0, &p), 1);
    const double all[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    Dwqb_Calc_Point_Stresses(&p, all, out);
    EXPECT_EQ(out[0], 0.0);
    EXPECT_EQ(out[1], 0.0);
    EXPECT_EQ(out[2], 0.0);
    EXPECT_EQ(Dwqb_Set_Stress_Point(99, 0, 0, 0, 1, 0, 0, 0, 0, 2, 0, 0, &p), 0);

    /* only the warping part: sigma = c_B for B = 1 */
    Dwqb_Reset();
    Channel();
    ASSERT_EQ(Dwqb_Compute(), 0);
    ASSERT_EQ(Dwqb_Set_Stress_Point(2, 10, 10, 3, 1, 0, 0, 0, 0, 2, 0, 0, &p), 1);
    const double bimoment[8] = {0, 0, 0, 0, 0, 0, 1, 0};
    Dwqb_Calc_Point_Stresses(&p, bimoment, out);
    EXPECT_NE(p.c_B, 0.0);
    EXPECT_EQ(out[0], p.c_B);
    EXPECT_NEAR(p.c_B, p.omega / DWQB_MODEL.shear_centre.I_w, 1e-15);
}

}  // namespace
}  // namespace qeltextr_access_test
