/*
 * Checks the node and element models and the shear areas worked out for profile sections, both
 * from database records and from plain outer dimensions. A test fills a record or passes
 * dimensions, lets a builder make the model, compares it with formulas written out here, and hands
 * it to Free_Section_Element_Model before the next one is built. Coordinates mostly lie on the
 * centre lines of the plates, so half a thickness is taken off the outer dimensions. Records are
 * changed and built again within a test, so values set earlier still count later.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "profiles/profile_db.h"
#include "profiles/profile_elements.h"

namespace profiles_profile_elements_test {
namespace {

namespace {

// Zeroes the whole record first, so that a radius, slope or area a test doesn't set reads as 0.
// The four dimensions go to values[0] to values[3]; the tests add the further entries by index,
// such as 26 to 28 for radii and 37 for the flange slope in percent.
ProfileDbRecord Record(char letter, int code, float h, float b, float s, float t)
{
    ProfileDbRecord r;
    std::memset(&r, 0, sizeof r);
    r.type_letter = letter;
    r.code = code;
    r.values[0] = h;
    r.values[1] = b;
    r.values[2] = s;
    r.values[3] = t;
    return r;
}

/* Every node's use count is the number of element ends at it. */
void ExpectUseCounts(const SectionElementModel* m)
{
    for (int i = 0; i < m->node_count; i++) {
        int ends = 0;
        // Both ends are counted separately, so an element that started and ended at the same node
        // would add 2.
        for (int k = 0; k < m->element_count; k++)
            ends += (m->elements[k]->start == i) + (m->elements[k]->end == i);
        EXPECT_EQ(m->nodes[i]->use_count, ends) << "node " << i;
    }
}

/* Radius of the circle through (b, 0) and (c, o) centred on the y axis,
   and of the one through (0, a) and (c, o) centred on the z axis. */
void Radii(const double j[4], double* R1, double* R2)
{
    *R1 = (j[2] * j[2] + j[1] * j[1]) / (2 * j[2]);
    *R2 = (j[0] * j[0] + j[3] * j[3]) / (2 * j[3]);
}

}

TEST(DbProfileModel, DoubleTWithAndWithoutFlangeSlope)
{
    ProfileDbRecord r = Record('D', 5, 30, 12.5, 1.08f, 1.62f);
    r.values[26] = 1.08f;
    r.values[27] = 0.65f;
    SectionElementModel* m = Build_Db_Profile_Model(&r);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->node_count, 6);
    ASSERT_EQ(m->element_count, 5);
    ExpectUseCounts(m);
    // Elements 0, 1, 3 and 4 are the flange halves and element 2 is the web. Without a slope the
    // flange halves keep the full thickness from end to end and no end angle.
    for (int k : { 0, 1, 3, 4 }) {
        EXPECT_FLOAT_EQ((float)m->elements[k]->t1, 1.62f);
        EXPECT_FLOAT_EQ((float)m->elements[k]->t2, 1.62f);
        EXPECT_EQ(m->elements[k]->a1, 0);
    }
    /* toe radius r2 at the tip's inner face, root radius r at the web */
    EXPECT_FLOAT_EQ((float)m->elements[0]->c8, 0.65f);
    EXPECT_FLOAT_EQ((float)m->elements[0]->c9, 1.08f);
    EXPECT_FLOAT_EQ((float)m->elements[2]->c6, 1.08f);
    Free_Section_Element_Model(m);

    /* slope 14 %: alpha = atan(0.14)/2; lambda = 0.5 over L = b/2 */
    r.values[37] = 14;
    m = Build_Db_Profile_Model(&r);
    ASSERT_NE(m, nullptr);
    // The thickness t holds at the middle of the flange half, and each face takes half the slope.
    // Here a is about 0.0695 and L is 6.25, so the centre line moves by 0.218 either way: z_tip is
    // 0.81 - 0.218 = 0.592 and z_root is 1.028.
    const double a = 0.5 * std::atan(0.14), L = 12.5 / 2, t = 1.62f;
    const double z_tip = t / 2 - 0.5 * L * std::tan(a), z_root = t / 2 + 0.5 * L * std::tan(a);
    EXPECT_NEAR(m->nodes[0]->z, z_tip, 1e-6);
    EXPECT_NEAR(m->nodes[1]->z, z_root, 1e-6);
    EXPECT_NEAR(m->nodes[4]->z, 30 - z_root, 1e-5);
    // The outer face stays at z = 0, so the thickness is twice the centre line's depth, divided by
    // cos(a) to measure it square to the tilted line: about 1.19 at the tip and 2.06 at the root.
    EXPECT_NEAR(m->elements[0]->t1, 2 * z_tip / std::cos(a), 1e-6);
    EXPECT_NEAR(m->elements[0]->t2, 2 * z_root / std::cos(a), 1e-6);
    EXPECT_LT(m->elements[0]->t1, m->elements[0]->t2);
    // The angles are held in degrees, here about 3.98. Their sign turns between the left and right
    // half of a flange, and again between the top and the bottom flange.
    EXPECT_NEAR(m->elements[0]->a1, a * 57.29577951308232, 1e-9);
    EXPECT_NEAR(m->elements[1]->a1, -a * 57.29577951308232, 1e-9);
    EXPECT_NEAR(m->elements[3]->a1, -a * 57.29577951308232, 1e-9);
    EXPECT_NEAR(m->elements[4]->a1, a * 57.29577951308232, 1e-9);
    Free_Section_Element_Model(m);
}

TEST(DbProfileModel, ChannelFlangeThicknessPlace)
{
    struct Case { int code; float h; int middle; };
    static const Case CASES[] = {
        { 16, 300, 1 },     /* code 16: always the middle */
        { 15, 300, 0 },     /* code 15 up to h 300: at b/2 from the tip */
        { 15, 300.1f, 1 },
        { 54, 301, 1 },
        { 54, 200, 0 },
    };
    for (const Case& c : CASES) {
        ProfileDbRecord r = Record('U', c.code, c.h, 10, 1, 1.6f);
        r.values[37] = 8;
        SectionElementModel* m = Build_Db_Profile_Model(&r);
        ASSERT_NE(m, nullptr);
        // A channel's flange runs from its tip to the web's centre line, so L is b less half the
        // web, 9.5 here, and not half the width as in the double T.
        const double a = 0.5 * std::atan(0.08), L = 10 - 0.5;
        // At b/2 from the tip lambda is 5 / 9.5 = 0.526 instead of 0.5. That puts the tip node at
        // about 0.600 rather than 0.610, far enough apart for the tolerance to tell the two
        // places.
        const double lambda = c.middle ? 0.5 : 5 / L;
        EXPECT_NEAR(m->nodes[0]->z, 1.6f / 2 - lambda * L * std::tan(a), 1e-6) << c.code << " " << c.h;
        EXPECT_NEAR(m->elements[2]->a2, a * 57.29577951308232, 1e-9);
        ExpectUseCounts(m);
        Free_Section_Element_Model(m);
    }
}

TEST(DbProfileModel, AnglesTubesAndUnknownLetters)
{
    ProfileDbRecord r = Record('L', 60, 10, 10, 1, 0);
    r.values[26] = 1.2f;
    r.values[27] = 0.6f;
    r.values[28] = 0.3f;
    SectionElementModel* m = Build_Db_Profile_Model(&r);
    ASSERT_NE(m, nullptr);
    /* code 60: the outer face rounded, r3 at the corner, r2 at the tips */
    EXPECT_FLOAT_EQ((float)m->elements[0]->c8, 0.6f);
    EXPECT_FLOAT_EQ((float)m->elements[0]->c9, 0.3f);
    EXPECT_FLOAT_EQ((float)m->elements[1]->c8, 0.3f);
    EXPECT_FLOAT_EQ((float)m->elements[1]->c9, 0.6f);
    Free_Section_Element_Model(m);
    r.code = 32;
    r.values[27] = -0.5f;       /* a negative radius enters as 0 */
    m = Build_Db_Profile_Model(&r);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->elements[0]->c8, 0);
    EXPECT_EQ(m->elements[0]->c6, 0);
    EXPECT_FLOAT_EQ((float)m->elements[0]->c7, 1.2f);
    Free_Section_Element_Model(m);

    ProfileDbRecord k = Record('K', 24, 8.89f, 0, 0.5f, 0);
    m = Build_Db_Profile_Model(&k);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->element_count, 2);
    // The tube is two half circles, so the rise of an arc equals the centre line radius: (8.89 -
    // 0.5) / 2 = 4.195. The first node lies on the centre line at the far side, half a wall inside
    // the diameter.
    EXPECT_NEAR(m->elements[0]->rise, -(8.89f - 0.5f) / 2, 1e-6);
    EXPECT_NEAR(m->nodes[0]->y, 8.89f - 0.25f, 1e-6);
    ExpectUseCounts(m);
    Free_Section_Element_Model(m);

    ProfileDbRecord o = Record('O', 1, 5, 5, 1, 1);
    // A letter without a model gives a null pointer, as a null record does, so callers must test
    // the result before they use it.
    EXPECT_EQ(Build_Db_Profile_Model(&o), nullptr);
    EXPECT_EQ(Build_Db_Profile_Model(nullptr), nullptr);
}

TEST(DbProfileModel, OvalArcJunction)
{
    /* a circle: both radii are its radius */
    double j[4], R1, R2;
    // j[0] and j[1] are the junction's offsets from the centre, j[2] and j[3] the rises of the two
    // arcs. A point (3, 4) on a circle of radius 5 would have rises 2 and 1, and Radii would give
    // (4 + 16) / 4 = 5 and (9 + 1) / 2 = 5.
    Find_Oval_Arc_Junction(5, 5, j);
    Radii(j, &R1, &R2);
    EXPECT_NEAR(R1, 5, 1e-9);
    EXPECT_NEAR(R2, 5, 1e-9);
    ProfileDbRecord e = Record('E', 1, 12, 12, 0, 1);
    SectionElementModel* m = Build_Db_Profile_Model(&e);
    ASSERT_NE(m, nullptr);
    // The model is built on the centre line, so its half axes are (12 - 1) / 2 = 5.5.
    Find_Oval_Arc_Junction(5.5, 5.5, j);
    Radii(j, &R1, &R2);
    EXPECT_NEAR(R1, 5.5, 1e-9);
    EXPECT_NEAR(R2, 5.5, 1e-9);
    EXPECT_NEAR(m->elements[0]->rise, -j[3], 1e-12);
    EXPECT_NEAR(m->elements[1]->rise, -j[2], 1e-12);
    ExpectUseCounts(m);
    Free_Section_Element_Model(m);

    /* height twice the width: the junction lies on the ellipse and both
       centres lie on the normal through it */
    Find_Oval_Arc_Junction(10, 5, j);
    // The first argument is the half axis along z and the second the one along y, hence 100 under
    // j[1] and 25 under j[0].
    EXPECT_NEAR(j[0] * j[0] / 25 + j[1] * j[1] / 100, 1, 1e-9);
    Radii(j, &R1, &R2);
    // The vectors from the two arc centres to the junction are (R1 - j[2], j[1]) and (j[0], R2 -
    // j[3]). They are parallel when these products agree, and then the arcs meet without a kink.
    EXPECT_NEAR((R1 - j[2]) * (R2 - j[3]), j[0] * j[1], 1e-6);
    EXPECT_GT(R1, R2);      /* the flat sides at y = +-b, the tight ends at z = +-a */
}

TEST(DbProfileModel, ShearAreas)
{
    ProfileDbRecord r = Record('D', 1, 30, 15, 0.71f, 1.07f);
    r.values[4] = 53.8f;
    r.values[26] = 1.5f;
    double w, vy, vz;
    EXPECT_EQ(Calc_Db_Shear_Areas(&r, &w, &vy, &vz), 1);
    const double h = 30, b = 15, s = 0.71f, t = 1.07f, A = 53.8f, rr = 1.5f;
    EXPECT_NEAR(w, s * (h - 2 * t), 1e-9);
    EXPECT_NEAR(vy, 2 * b * t, 1e-9);
    // With these numbers vz is 53.8 - 32.1 + 3.71 * 1.07, about 25.67. Code 15 below counts the
    // root radius once instead of twice, which gives about 24.06.
    EXPECT_NEAR(vz, A - 2 * b * t + (s + 2 * rr) * t, 1e-9);
    r.code = 15;
    Calc_Db_Shear_Areas(&r, &w, &vy, &vz);
    EXPECT_NEAR(vz, A - 2 * b * t + (s + rr) * t, 1e-9);
    r.code = 24;
    Calc_Db_Shear_Areas(&r, &w, &vy, &vz);
    EXPECT_NEAR(vy, A * 2 / M_PI, 1e-9);
    EXPECT_EQ(w, 0);
    r.code = 99;
    EXPECT_EQ(Calc_Db_Shear_Areas(&r, &w, &vy, &vz), 0);
    // vy still held the tube's area from the call before, so this shows that an unknown code
    // clears the output and doesn't merely return 0.
    EXPECT_EQ(vy, 0);
    EXPECT_EQ(Calc_Db_Shear_Areas(nullptr, &w, &vy, &vz), 0);
}

TEST(ContourModels, ShapesAndUseCounts)
{
    /* round tube: two half circles */
    SectionElementModel* m = Build_Oval_Model(10, 10, 1);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->element_count, 2);
    EXPECT_DOUBLE_EQ(m->elements[0]->rise, -4.5);
    EXPECT_DOUBLE_EQ(m->elements[1]->rise, -4.5);
    ExpectUseCounts(m);
    Free_Section_Element_Model(m);
    /* oval twice as high as wide: four arcs meeting on the ellipse */
    m = Build_Oval_Model(20, 10, 1);
    ASSERT_EQ(m->element_count, 4);
    double j[4];
    // The half axes of the centre line are (20 - 1) / 2 and (10 - 1) / 2. The junction is measured
    // from the oval's centre, while the nodes count from the corner of its outline, hence the
    // added 5 and 10.
    Find_Oval_Arc_Junction(9.5, 4.5, j);
    EXPECT_DOUBLE_EQ(m->nodes[0]->y, 5 + j[0]);
    EXPECT_DOUBLE_EQ(m->nodes[0]->z, 10 + j[1]);
    EXPECT_DOUBLE_EQ(m->elements[1]->rise, -j[2]);
    Free_Section_Element_Model(m);

    /* equal flanges: the web at half the width */
    m = Build_Double_T_Model(30, 15, 15, 1, 1, 0.7);
    EXPECT_DOUBLE_EQ(m->nodes[1]->y, 7.5);
    EXPECT_DOUBLE_EQ(m->nodes[4]->z, 29.5);
    ExpectUseCounts(m);
    Free_Section_Element_Model(m);
    m = Build_Double_T_Model(30, 10, 20, 1, 1, 0.7);
    // With unequal flanges the wider one sets the web's place: half of 20, not half of 10.
    EXPECT_DOUBLE_EQ(m->nodes[1]->y, 10);
    Free_Section_Element_Model(m);

    /* webs at the flange ends: the four-node box */
    m = Build_Flanged_Box_Model(40, 30, 2, 1, 0.5);
    EXPECT_EQ(m->node_count, 4);
    ExpectUseCounts(m);
    Free_Section_Element_Model(m);
    // The last argument decides the layout: 0.5 was dropped and gave four nodes, while 3 adds a
    // node at each of the four flange tips.
    m = Build_Flanged_Box_Model(40, 30, 2, 1, 3);
    EXPECT_EQ(m->node_count, 8);
    EXPECT_EQ(m->element_count, 8);
    Free_Section_Element_Model(m);

    /* no bottom plates: an open section whose web ends are free */
    m = Build_Slotted_Box_Model(40, 30, 2, 2, 1, 3, 0.4, 0.8);
    ASSERT_EQ(m->node_count, 6);
    EXPECT_EQ(m->nodes[4]->use_count, 1);
    EXPECT_EQ(m->nodes[5]->use_count, 1);
    // The free web ends reach the full height of 40, as there is no bottom plate whose centre line
    // they would have to stop at.
    EXPECT_DOUBLE_EQ(m->nodes[4]->z, 40);
    ExpectUseCounts(m);
    Free_Section_Element_Model(m);
    m = Build_Slotted_Box_Model(40, 30, 2, 2, 1, 3, 5, 8);
    EXPECT_EQ(m->node_count, 10);
    ExpectUseCounts(m);
    Free_Section_Element_Model(m);

    // These builders take no radii or slopes, so thickness must be constant along each element and
    // the radius and angle fields must stay exactly 0.
    SectionElementModel* all[] = {
        Build_Flat_Model(10, 1),
        Build_Angle_Model(10, 8, 1, 1),
        Build_Channel_Model(20, 8, 1, 0.8),
        Build_Tee_Model(10, 10, 1, 0.8),
        Build_Z_Model(16, 13, 1, 0.7),
        Build_Rect_Box_Model(20, 10, 1, 1),
        Build_Raised_Bottom_Box_Model(40, 30, 2, 2, 1, 0.3, 5),
        Build_Raised_Bottom_Box_Model(40, 30, 2, 2, 1, 3, 0.5),
    };
    for (SectionElementModel* x : all) {
        ASSERT_NE(x, nullptr);
        ExpectUseCounts(x);
        for (int k = 0; k < x->element_count; k++) {
            EXPECT_EQ(x->elements[k]->t1, x->elements[k]->t2);
            EXPECT_EQ(x->elements[k]->c6, 0);
            EXPECT_EQ(x->elements[k]->a1, 0);
        }
        Free_Section_Element_Model(x);
    }
    EXPECT_EQ(Free_Section_Element_Model(nullptr), 0);
}

}  // namespace
}  // namespace profiles_profile_elements_test
