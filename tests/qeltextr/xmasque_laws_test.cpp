/* Normalised laws, segment evaluation and the segment tables of lines. */
#include "qeltextr/xmasque.h"
#include "xmasque_fixtures.h"

#include <gtest/gtest.h>
#include <cmath>

namespace qeltextr_xmasque_laws_test {
namespace {

// Checks law functions against hand-computed numbers, first as bare normalised curves L and L',
// then through the segment tables that turn a stress-strain line into stress over strain. A line
// is built from a parameter array, Segment_Stress_Strain_Line fills its state, and Law_Stress
// looks a strain up in that state, so segmenting has to come before the lookup. Law_Stress_At is
// the exception and works on a line that was not segmented. Branch scaling is shared between calls
// rather than held by a line, so the test that changes it puts the old values back.
struct LawValueCase {
    int n;
    double x, k;
    double value, slope;
};

/* L(n, x, k) and L'(n, x, k) from the table of normalised laws. */
static const LawValueCase LAW_VALUES[] = {
    {5, 0.5, 2, 1.5 / 2.125, 6 * (1 - 0.125) / (2.125 * 2.125)},
    {5, 1.0, 2, 1.0, 0.0},
    {2, 1.5, 0, 0.75, -1.0},          /* no limit at x = 1 */
    {1, 2.0, 0, 2.0, 1.0},
    {4, 0.3, 2, 0.3 * 1.7, 2 * 0.7},  /* k = 2: the parabola */
    {3, 0.5, 3, 1 - 0.125, 3 * 0.25},
    {3, 1.2, 3, 1.0, 0.0},
    {6, 0.6, 0, 1 - 0.8, 0.6 / 0.8},
    {6, 1.0, 0, 1.0, 0.0},
    {0, 0.5, 0, 0.0, 0.0},
    {-1, 0.5, 0, 0.0, 0.0},
};

// The expected values are closed forms worked by hand. Law 5 with k = 2 at x = 0.5 is 3x / (2 +
// x^3) = 1.5 / 2.125, and its derivative 6(1 - x^3) / (2 + x^3)^2 gives the slope column. At x = 1
// the same forms give 1 and 0, so the curve arrives at its limit horizontally.
TEST(LawEvaluation, NormalisedLaws)
{
    for (const LawValueCase& c : LAW_VALUES) {
        EXPECT_NEAR(Law_Value(c.n, c.x, c.k), c.value, 1e-12) << "law " << c.n << " x " << c.x;
        EXPECT_NEAR(Law_Slope(c.n, c.x, c.k), c.slope, 1e-12) << "law " << c.n << " x " << c.x;
    }
    // Law 7 has to give bit-identical results to law 3, hence EXPECT_EQ without a tolerance. The
    // strains cover a negative x, the rising part, the limit itself and a point beyond it.
    for (double x : {-0.5, 0.2, 0.7, 1.0, 3.0}) {
        EXPECT_EQ(Law_Value(7, x, 2.5), Law_Value(3, x, 2.5));
        EXPECT_EQ(Law_Slope(7, x, 2.5), Law_Slope(3, x, 2.5));
    }
    // The slope of law 6 is x / sqrt(1 - x^2), about 707 at this x and growing without bound
    // towards 1, whereas the table expects 0 at exactly x = 1. Just before the limit the slope
    // must be steep but still finite.
    double s = Law_Slope(6, 0.999999, 0);
    EXPECT_TRUE(std::isfinite(s));
    EXPECT_GT(s, 100.0);
}

TEST(LawEvaluation, BranchScalingOfTheCompressionBranch)
{
    // Take the current scaling first: it is set without naming a line or state, so values left
    // behind would reach later stress evaluations. The copy b also keeps sensible values in the
    // fields that are not overwritten here.
    BranchScaling saved;
    Get_Branch_Scaling(&saved);
    BranchScaling b = saved;
    b.flags = BRANCH_COMPRESSION;
    b.compression_strain_factor = 2.0;
    b.compression_stress_factor = 0.5;
    b.compression_tangent_factor = 1.0;
    b.further = 17;
    // The call hands back the number stored in the further field, and Get_Branch_Scaling must
    // return that field unchanged afterwards.
    EXPECT_EQ(Set_Branch_Scaling(&b), 17);
    LawState st = One_Segment_State(LAW_LINEAR, 0.0, 1.0, 0.0, 0.0);
    double sig = 1, tan = 0;
    Segment_Stress(&st.segments[0], 1.0, -0.001, &sig, &tan);
    EXPECT_NEAR(sig, -0.001, 1e-15);   /* x = 2 * -0.001, times stress factor 0.5 */
    EXPECT_EQ(tan, 1.0);
    BranchScaling back;
    Get_Branch_Scaling(&back);
    EXPECT_EQ(back.further, 17);
    Set_Branch_Scaling(&saved);
}

TEST(LawEvaluation, LookupLeavesOutputsBeyondTheTable)
{
    LawState st = One_Segment_State(LAW_LINEAR, 0.0, 1.0, 0.0, 0.0);
    // Closing the only segment at strain 1 leaves strain 2 without a segment. The lookup still
    // returns 1 but writes neither output, so callers must initialise sig and tan themselves; 42
    // and 43 make an unwanted write visible.
    st.segments[0].strain_to = 1.0;
    double sig = 42, tan = 43;
    EXPECT_EQ(Law_Stress(&st, 1.0, 2.0, &sig, &tan), 1);
    EXPECT_EQ(sig, 42);
    EXPECT_EQ(tan, 43);
    EXPECT_EQ(Law_Stress(&st, 1.0, -5.0, &sig, &tan), 1);   /* below the first: negative x */
    EXPECT_EQ(sig, -5.0);
}

// Builds an unnamed line with id 1. The low bits of flags give the material kind, 1 for concrete
// and 2 for steel, and the bits from 24 up select the law function. The caller owns the line and
// must free it.
static StressStrainLine* Line_Of(int flags, const double* p)
{
    return New_Stress_Strain_Line(1, flags, nullptr, p);
}

TEST(LawSegments, ConcreteC3037)
{
    // Segmenting writes into the line's state, so the test works on a clone and leaves the shared
    // library entry as it is.
    StressStrainLine* c = Clone_Stress_Strain_Line(Find_Library_Law("C30/37"));
    ASSERT_EQ(Segment_Stress_Strain_Line(c, nullptr), 1);
    const LawState& st = c->state;
    ASSERT_EQ(st.segment_count, 3);
    EXPECT_EQ(st.segments[0].law_number, LAW_CONSTANT);
    EXPECT_EQ(st.segments[0].stress_base, -30000);
    EXPECT_EQ(st.segments[0].strain_to, -2);
    EXPECT_EQ(st.segments[1].law_number, LAW_PARABOLA);
    EXPECT_EQ(st.segments[1].stress_range, -30000);
    EXPECT_EQ(st.segments[1].strain_scale, -0.5);
    EXPECT_EQ(st.segments[1].strain_to, 0);
    EXPECT_EQ(st.segments[2].law_number, LAW_NONE);
    EXPECT_EQ(st.segments[2].strain_to, UNBOUNDED);
    double sig = 0;
    Law_Stress(&st, 1.0, -1.0, &sig, nullptr);
    EXPECT_NEAR(sig, -30000 * 0.5 * 1.5, 1e-9);   /* x = 0.5: x(2 - x) = 0.75 */
    // The constant segment has no lower end: at -5, well past the crushing strain of -3.5, the
    // stress is still the full -30000. The lookup does not report failure of the material.
    Law_Stress(&st, 1.0, -5.0, &sig, nullptr);
    EXPECT_EQ(sig, -30000);
    Free_Stress_Strain_Line(c);
}

TEST(LawSegments, EngineSteelLawGivesFiveSegments)
{
    // With fyd = 218.18 the hardening modulus is 1.4545, so hardening over the full 150 adds up to
    // 218.18. This is what makes the stress at the ultimate strain come out as exactly 1000 fyd,
    // although the yield stress betaZ lies slightly lower.
    double fyd = 240.0 * 0.9090909090909091;
    double p[LAW_PARAM_COUNT];
    Make_Steel_Law_Params(210000, fyd, 150, fyd * 0.006666666666666667, p);
    StressStrainLine* l = Line_Of(2, p);
    Segment_Stress_Strain_Line(l, nullptr);
    const LawState& st = l->state;
    ASSERT_EQ(st.segment_count, 5);
    double ey = p[LAW_EPS_Z], Eh = p[LAW_STEIGUNG], f = p[LAW_BETA_Z];
    struct { double strain, stress; } probes[] = {
        {-200, -f - (150 - ey) * Eh},
        {-100, -f - (100 - ey) * Eh},
        {-0.5, -0.5 * 210000},
        {0.5, 0.5 * 210000},
        {100, f + (100 - ey) * Eh},
        {150, 1000 * fyd},   /* sigma_u = (eu - ey) Eh + betaZ = 1000 fyd */
        {300, 1000 * fyd},
    };
    // The probes touch the five segments in turn: plateau, hardening, elastic, hardening, plateau.
    // Strains of -200 and 300 lie past the ultimate strain and must keep the stress reached at
    // 150.
    for (auto& pr : probes) {
        double sig = 0;
        Law_Stress(&st, 1.0, pr.strain, &sig, nullptr);
        EXPECT_NEAR(sig, pr.stress, 1e-6 * fabs(pr.stress)) << pr.strain;
    }
    Free_Stress_Strain_Line(l);
}

TEST(LawSegments, RigidPlasticAndOneSide)
{
    // With the limit strains left at 0 there is no elastic part: the stress jumps from -100 to 100
    // at strain 0, and two constant segments describe the whole line.
    double p[LAW_PARAM_COUNT] = {};
    p[LAW_BETA_D] = 100;
    p[LAW_BETA_Z] = 100;
    p[LAW_EXPONENT_PARAM] = 10000;
    StressStrainLine* l = Line_Of(2, p);
    Segment_Stress_Strain_Line(l, nullptr);
    ASSERT_EQ(l->state.segment_count, 2);
    EXPECT_EQ(l->state.segments[0].law_number, LAW_CONSTANT);
    EXPECT_EQ(l->state.segments[0].stress_base, -100);
    EXPECT_EQ(l->state.segments[0].strain_to, 0);
    EXPECT_EQ(l->state.segments[1].stress_base, 100);
    EXPECT_EQ(l->state.segments[1].strain_to, UNBOUNDED);
    Free_Stress_Strain_Line(l);

    SectionMask* m = New_Section_Mask(1, 0);
    Add_Mask_Law(m, Clone_Stress_Strain_Line(Find_Library_Law("C30/37")));
    // One-sided segmentation drops the compression branch of the concrete but keeps the three
    // segments, so the table has the same layout in both modes.
    Segment_Mask_Laws_One_Side(m, 1);
    const LawState& st = Get_Mask_Law(m, 0)->state;
    EXPECT_EQ(st.segment_count, 3);
    EXPECT_EQ(st.segments[0].law_number, LAW_NONE);
    EXPECT_EQ(st.segments[1].law_number, LAW_NONE);
    EXPECT_EQ(st.segments[2].strain_to, UNBOUNDED);
    // st refers to the state inside the mask's own law, so segmenting again is visible through it
    // without fetching the law anew.
    Segment_Mask_Laws_One_Side(m, 0);
    EXPECT_EQ(st.segments[1].law_number, LAW_PARABOLA);
    Release_Section_Mask(m);
}

/* betaD 100 with epsD 0 divides by zero in the rational branch: the
   segment stays blank and no table value is inf or NaN. */
TEST(LawSegments, ZeroDenominatorGivesBlankSegment)
{
    double p[LAW_PARAM_COUNT] = {};
    p[LAW_BETA_D] = 100;
    p[LAW_EPS_D] = 0;
    p[LAW_EPS_U] = -3.5;
    p[LAW_EXPONENT_PARAM] = 2;
    int flags[] = {1 | (3 << 24), 1 | (1 << 24), 2 | (8 << 24), 2 | (5 << 24), 2 | (6 << 24)};
    for (int f : flags) {
        StressStrainLine* l = Line_Of(f, p);
        Segment_Stress_Strain_Line(l, nullptr);
        // Runs to MAX_LAW_SEGMENTS instead of segment_count, so the unused slots must hold finite
        // numbers as well.
        for (int i = 0; i < MAX_LAW_SEGMENTS; i++) {
            const LawSegment& s = l->state.segments[i];
            const double v[] = {s.strain_from, s.strain_to, s.stress_jump, s.tangent_jump, s.stress_base,
                                s.stress_range, s.strain_scale, s.exponent};
            for (double d : v)
                EXPECT_FALSE(std::isnan(d) || std::isinf(d)) << "flags " << f << " segment " << i;
        }
        for (double e : {-5.0, -1.0, 0.0, 1.0, 10.0}) {
            double sig = 0;
            Law_Stress(&l->state, 1.0, e, &sig, nullptr);
            EXPECT_TRUE(std::isfinite(sig)) << "flags " << f << " strain " << e;
        }
        Free_Stress_Strain_Line(l);
    }
    // Looks at the concrete case more closely: the segment that would divide by epsD = 0 becomes
    // LAW_NONE, and the tangent jump of the segment before it is 0 rather than infinite.
    StressStrainLine* l = Line_Of(1 | (3 << 24), p);
    Segment_Stress_Strain_Line(l, nullptr);
    EXPECT_EQ(l->state.segments[1].law_number, LAW_NONE);   /* the rational branch */
    EXPECT_EQ(l->state.segments[0].tangent_jump, 0.0);
    Free_Stress_Strain_Line(l);
}

TEST(LawSegments, AddedStiffnessBeyondTheLimits)
{
    double p[LAW_PARAM_COUNT];
    Steel_Params(p, 500000, 2.5, 25);
    StressStrainLine* l = Line_Of(2, p);
    LawOptions with = {LAWOPT_ADD_STIFFNESS, 0.01};
    Segment_Stress_Strain_Line(l, &with);
    // The added stiffness is the factor 0.01 times the secant between the two yield points: 0.01 *
    // 1000000 / 5 = 2000. It acts only on the strain beyond 25, so strain 30 gives 500000 + 2000 *
    // 5 = 510000.
    double S = 0.01 * (500000 + 500000) / (2.5 + 2.5);
    double sig = 0, tan = 0;
    Law_Stress(&l->state, 1.0, 30.0, &sig, &tan);
    EXPECT_NEAR(sig, 500000 + S * 5, 1e-6);
    EXPECT_NEAR(tan, S, 1e-9);
    Law_Stress(&l->state, 1.0, -30.0, &sig, &tan);
    EXPECT_NEAR(sig, -500000 - S * 5, 1e-6);
    // LAWOPT_NO_STEEL takes the added stiffness away from this steel line again. Segmenting the
    // same line a second time replaces its table, so nothing of the previous slope may remain.
    LawOptions no_steel = {LAWOPT_ADD_STIFFNESS | LAWOPT_NO_STEEL, 0.01};
    Segment_Stress_Strain_Line(l, &no_steel);
    Law_Stress(&l->state, 1.0, 30.0, &sig, &tan);
    EXPECT_EQ(sig, 500000);
    EXPECT_EQ(tan, 0.0);
    Free_Stress_Strain_Line(l);
}

TEST(LawSegments, LawStressAtLeavesTheLineAlone)
{
    double p[LAW_PARAM_COUNT];
    Steel_Params(p, 235000, 1.0, 25);
    StressStrainLine* l = Line_Of(2, p);
    double sig = -1;
    EXPECT_EQ(Law_Stress_At(l, 0.5, &sig), 1);
    EXPECT_NEAR(sig, 117500, 1e-6);
    // The stress at half the yield strain is half of 235000, yet the line still has no segments:
    // the call must not leave a table behind in the line it was given.
    EXPECT_EQ(l->state.segment_count, 0);
    Free_Stress_Strain_Line(l);
}

/* Rounded knee (function 5): E 200000, proportional limit betaZ 200 at
   eps_p = 0.001, strength betaD 300 reached at epsD 0.005, k from the knee
   formula; the stress runs continuously through -fs, -fp, 0, fp, fs. */
TEST(LawSegments, RoundedKneeIsContinuous)
{
    double p[LAW_PARAM_COUNT] = {};
    p[LAW_BETA_D] = 300;
    p[LAW_BETA_Z] = 200;
    p[LAW_EPS_D] = 0.005;
    p[LAW_EPS_Z] = 0.01;
    p[LAW_EPS_U] = 0.02;
    p[LAW_EXPONENT_PARAM] = 1;
    p[LAW_STEIGUNG] = 200000;
    StressStrainLine* l = Line_Of(2 | (5 << 24), p);
    Segment_Stress_Strain_Line(l, nullptr);
    struct { double strain, stress; } probes[] = {
        {-0.03, -300}, {-0.015, -300}, {-0.005, -300}, {-0.001, -200}, {-0.0005, -100},
        {0.0005, 100}, {0.001, 200}, {0.005, 300}, {0.008, 300}, {0.015, 300}, {0.03, 300},
    };
    // The probes at 0.001 and 0.005 sit exactly on the joints of the knee, where a wrong k or
    // offset would show as a jump. Beyond 0.005 the strength of 300 holds, even past the ultimate
    // strain of 0.02.
    for (auto& pr : probes) {
        double sig = 0;
        Law_Stress(&l->state, 1.0, pr.strain, &sig, nullptr);
        EXPECT_NEAR(sig, pr.stress, 1e-9) << pr.strain;
    }
    /* inside the knee the stress lies between the proportional limit and the strength */
    double sig = 0;
    Law_Stress(&l->state, 1.0, 0.003, &sig, nullptr);
    EXPECT_GT(sig, 200);
    EXPECT_LT(sig, 300);
    Free_Stress_Strain_Line(l);
}

}  // namespace
}  // namespace qeltextr_xmasque_laws_test
