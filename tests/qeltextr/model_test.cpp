/*
 * Checks how the global model is built, searched, listed and emptied, without running the section
 * computation. Nodes go in first; adding a line then resolves its end ids and works out its
 * geometry at once, and a failure is left in DWQB_MODEL.status. The tests read the records back by
 * id or straight from the lists. Dwqb_Reset hands node and line records to free lists that outlive
 * a test, and the reuse and out-of-memory cases depend on this.
 */
#include "qeltextr/dwqb.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace qeltextr_model_test {
namespace {

namespace {

/* Every test starts from an empty model and restores the switches. */
class ModelTest : public ::testing::Test {
protected:
    // Switch values found before the test. Dwqb_Reset keeps the switches, so TearDown has to write
    // these back itself.
    int full_mode = 0, thick_lines = 0;
    void SetUp() override
    {
        full_mode = DWQB_MODEL.full_mode;
        thick_lines = DWQB_MODEL.thick_lines;
        Dwqb_Reset();
    }
    void TearDown() override
    {
        // Comes first and also runs after a failed ASSERT, so a limit set by one test cannot
        // starve the next.
        Dwqb_Test_Fail_Allocations_After(-1);
        Dwqb_Reset();
        DWQB_MODEL.full_mode = full_mode;
        DWQB_MODEL.thick_lines = thick_lines;
    }
};

TEST_F(ModelTest, ArcGeometryFollowsRiseAndChord)
{
    Dwqb_Add_Node(1, 0, 0);
    Dwqb_Add_Node(2, 2, 0);
    // The third entry is the rise; its sign chooses the side of the chord on which the arc lies.
    double up[9] = {1, 1, 1, 0, 0, 0, 0, 0, 0};
    double down[9] = {1, 1, -1, 0, 0, 0, 0, 0, 0};
    Dwqb_Add_Line(10, 0, 1, 2, up);
    Dwqb_Add_Line(11, 0, 1, 2, down);
    ASSERT_EQ(DWQB_MODEL.status, 0);

    /* c = 2, f = 1: R = (c^2 + 4f^2)/(8f) = 1, phi = pi/2, half circle */
    const DwqbGeometry& a = Dwqb_Find_Line(10)->geom;
    EXPECT_NEAR(a.R, (4.0 + 4.0) / 8.0, 1e-12);
    EXPECT_NEAR(a.phi, M_PI / 2, 1e-12);
    EXPECT_NEAR(a.cy, 1.0, 1e-12);
    EXPECT_NEAR(a.cz, 0.0, 1e-12);
    EXPECT_NEAR(a.len, M_PI, 1e-12);
    // pi/2 * 6.455 = 10.14 is cut to 10 and then doubled, so the count is even.
    EXPECT_EQ(a.nseg, 2 * (int)(M_PI / 2 * 6.454972243679028));
    EXPECT_EQ(a.nseg, 20);

    const DwqbGeometry& b = Dwqb_Find_Line(11)->geom;
    // For a negative rise both R and phi are negative, so their product is the same as for the
    // upper arc. The centre is the same too, as both are half circles on one chord.
    EXPECT_NEAR(b.R, -1.0, 1e-12);
    EXPECT_NEAR(b.phi, -M_PI / 2, 1e-12);
    EXPECT_NEAR(b.cy, 1.0, 1e-12);
    EXPECT_NEAR(b.cz, 0.0, 1e-12);

    /* the apex of the upper arc lies at (1, 1), of the lower one at (1, -1) */
    double y, z;
    // The second argument is the position from -1 to 1, the third the side: 0 for the centre line,
    // 1 and -1 for the left and right faces.
    Line_Geometry_Point(&a, 0, 0, &y, &z);
    EXPECT_NEAR(y, 1.0, 1e-12);
    EXPECT_NEAR(z, 1.0, 1e-12);
    Line_Geometry_Point(&b, 0, 0, &y, &z);
    EXPECT_NEAR(z, -1.0, 1e-12);
    /* ends at s = -1 and s = +1 */
    Line_Geometry_Point(&a, -1, 0, &y, &z);
    EXPECT_NEAR(y, 0.0, 1e-12);
    EXPECT_NEAR(z, 0.0, 1e-12);
    Line_Geometry_Point(&a, 1, 0, &y, &z);
    EXPECT_NEAR(y, 2.0, 1e-12);
    EXPECT_NEAR(z, 0.0, 1e-12);
}

TEST_F(ModelTest, SmallRiseGivesStraightLine)
{
    Dwqb_Add_Node(1, 0, 0);
    Dwqb_Add_Node(2, 2, 0);
    double par[9] = {1, 1, 0.002, 0, 0, 0, 0, 0, 0};   /* |f| <= 0.001 * c */
    Dwqb_Add_Line(1, 0, 1, 2, par);
    const DwqbGeometry& g = Dwqb_Find_Line(1)->geom;
    // A rise of 0.002 on a chord of 2 lies exactly on the limit and still counts as straight. Zero
    // pieces and R = 0 mark such a line.
    EXPECT_EQ(g.nseg, 0);
    EXPECT_EQ(g.R, 0.0);
    EXPECT_NEAR(g.half_chord, 1.0, 1e-12);
    EXPECT_NEAR(g.len, 2.0, 1e-12);
}

TEST_F(ModelTest, FacePointLiesHalfAThicknessToTheLeft)
{
    Dwqb_Add_Node(1, 0, 0);
    Dwqb_Add_Node(2, 10, 0);
    double par[9] = {2, 4, 0, 0, 0, 0, 0, 0, 0};
    Dwqb_Add_Line(1, 0, 1, 2, par);
    const DwqbGeometry& g = Dwqb_Find_Line(1)->geom;
    double y, z;
    /* start, left face: half of t_from = 2 */
    Line_Geometry_Point(&g, -1, 1, &y, &z);
    EXPECT_NEAR(y, 0.0, 1e-12);
    EXPECT_NEAR(z, 1.0, 1e-12);
    /* end, right face: half of t_to = 4 */
    Line_Geometry_Point(&g, 1, -1, &y, &z);
    EXPECT_NEAR(y, 10.0, 1e-12);
    EXPECT_NEAR(z, -2.0, 1e-12);
    EXPECT_NEAR(Dwqb_Find_Line(1)->t_mean, 3.0, 1e-12);
}

TEST_F(ModelTest, UnknownNodeAndRepeatedNode)
{
    Dwqb_Add_Node(1, 0, 0);
    Dwqb_Add_Node(2, 1, 0);
    Dwqb_Add_Plate_Line(1, 1, 1, 1.0);
    // Both ends are counted at the node, so one line from a node to itself gives 2. Adding accepts
    // it; only Dwqb_Compute rejects the zero length.
    EXPECT_EQ(Dwqb_Find_Line(1)->from->nlines, 2);
    EXPECT_EQ(DWQB_MODEL.status, 0);
    Dwqb_Add_Plate_Line(2, 1, 7, 1.0);
    EXPECT_EQ(DWQB_MODEL.status, DWQB_UNKNOWN_NODE);
    // The line stays in the model with a null end, so code that walks the lines must look at the
    // status or the pointer first.
    EXPECT_EQ(Dwqb_Find_Line(2)->to, nullptr);
}

TEST_F(ModelTest, RepeatedNodeIdTakesTheLastMatch)
{
    Dwqb_Add_Node(1, 0, 0);
    DwqbNode* second = Dwqb_Add_Node(1, 5, 0);
    Dwqb_Add_Node(2, 9, 0);
    Dwqb_Add_Plate_Line(1, 1, 2, 1.0);
    // The line starts at the later record, at y = 5 instead of 0.
    EXPECT_EQ(Dwqb_Find_Line(1)->from, second);
}

TEST_F(ModelTest, NullParametersGiveZeroThickness)
{
    Dwqb_Add_Node(1, 0, 0);
    Dwqb_Add_Node(2, 1, 0);
    // The line is still added, as a straight one without thickness; it is Dwqb_Compute that
    // refuses it.
    Dwqb_Add_Line(1, 0, 1, 2, nullptr);
    DwqbLine* l = Dwqb_Find_Line(1);
    EXPECT_EQ(l->t_mean, 0.0);
    EXPECT_EQ(l->outline[3].flags, OUTLINE_EMPTY);
    EXPECT_EQ(l->geom.nseg, 0);
}

TEST_F(ModelTest, FindLineCacheIsKeptForUnknownId)
{
    Dwqb_Add_Node(1, 0, 0);
    Dwqb_Add_Node(2, 1, 0);
    Dwqb_Add_Plate_Line(5, 1, 2, 1.0);
    DwqbLine* l = Dwqb_Find_Line(5);
    EXPECT_EQ(Dwqb_Find_Line(99), nullptr);
    // A failed search leaves the last hit in the cache, so cache_line says nothing about the
    // latest id asked for.
    EXPECT_EQ(DWQB_MODEL.cache_line, l);
    EXPECT_EQ(DWQB_MODEL.cache_id, 5);
    // The outline is the line's own array, not a copy, and lasts only as long as the record.
    EXPECT_EQ(Dwqb_Get_Line_Outline(5), l->outline);
    double a = -1, b = -1;
    // Set by hand because nothing is computed here.
    l->omega_from = 3;
    l->omega_to = 4;
    EXPECT_EQ(Dwqb_Get_Line_Values(5, &a, &b), 1);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 4);
    EXPECT_EQ(Dwqb_Get_Line_Values(6, &a, &b), 0);
}

TEST_F(ModelTest, ListingStopsAtTheHundredFirstNode)
{
    for (int i = 0; i < 101; i++)
        Dwqb_Add_Node(i + 1, i, 0);
    Dwqb_Add_Plate_Line(1, 1, 2, 1.0);
    // Returns 1 when the node table of 100 is full. The listing ends there, before the lines are
    // reached.
    EXPECT_EQ(Dwqb_List_Model(), 1);
    EXPECT_EQ(DWQB_MODEL.desc.nnodes_listed, 100);
    EXPECT_EQ(DWQB_MODEL.desc.nlines_listed, 0);
    // Each node's work field holds its index from 0. The 101st node already has its number 100
    // when the listing stops.
    EXPECT_EQ(DWQB_MODEL.node_tail->work, 100);
}

TEST_F(ModelTest, ListingWritesTables)
{
    Dwqb_Add_Node(7, 1.5, 2.5);
    Dwqb_Add_Node(8, 3, 4);
    double par[9] = {1, 3, 0, 0, 0, 0, 0, 0, 0};
    Dwqb_Add_Line(4, 0, 8, 7, par);
    EXPECT_EQ(Dwqb_List_Model(), 0);
    const DwqbDescription& d = DWQB_MODEL.desc;
    EXPECT_EQ(d.nnodes_listed, 2);
    EXPECT_EQ(d.nlines_listed, 1);
    EXPECT_EQ(d.node_id[1], 8);
    EXPECT_EQ(d.node_y[0], 1.5f);
    EXPECT_EQ(d.line_id[0], 4);
    // The table stores node indices, not ids: the line runs from node 8, at index 1, to node 7, at
    // index 0.
    EXPECT_EQ(d.line_from[0], 1);
    EXPECT_EQ(d.line_to[0], 0);
    // The mean of 1 and 3. The tables hold floats; the values used here are exact in float, so
    // EXPECT_EQ works.
    EXPECT_EQ(d.line_t[0], 2.0f);
}

TEST_F(ModelTest, ResetClearsAndReusesRecords)
{
    DwqbNode* n1 = Dwqb_Add_Node(1, 0, 0);
    Dwqb_Add_Node(2, 1, 0);
    Dwqb_Add_Plate_Line(1, 1, 2, 1.0);
    DWQB_MODEL.res.A = 5;
    DWQB_MODEL.res.t_max = 2;
    DWQB_MODEL.desc.flags = 0x4;
    DWQB_MODEL.full_mode = 1;
    DWQB_MODEL.status = 6;
    std::strcpy(DWQB_MODEL.desc.name, "IPE 200");

    Dwqb_Reset();
    const DwqbResults zero = {};
    EXPECT_EQ(std::memcmp(&DWQB_MODEL.res, &zero, sizeof zero), 0);
    // The name becomes a single blank, not an empty string.
    EXPECT_STREQ(DWQB_MODEL.desc.name, " ");
    EXPECT_EQ(DWQB_MODEL.status, 0);
    EXPECT_EQ(DWQB_MODEL.desc.flags, 0);
    EXPECT_EQ(DWQB_MODEL.desc.kind[0], -1);
    EXPECT_EQ(DWQB_MODEL.full_mode, 1);          /* switches are kept */
    EXPECT_EQ(DWQB_MODEL.node_head, nullptr);
    EXPECT_EQ(DWQB_MODEL.line_head, nullptr);

    /* records come back from the free list, the last added first out is
       not required; the list's first record is the old first node */
    DwqbNode* again = Dwqb_Add_Node(3, 0, 0);
    // The same address comes back, so a pointer kept across a reset may now refer to a different,
    // live node.
    EXPECT_EQ(again, n1);
    // The old record had one line attached; the count must not carry over.
    EXPECT_EQ(again->nlines, 0);
}

// One counter for both hooks: a mask adds 1 and the buffer 10, so 11 means that each ran exactly
// once.
static int RELEASED = 0;
static void Count_Release(SectionMask*)
{
    RELEASED++;
}
static void Count_Buffer_Release(void*)
{
    RELEASED += 10;
}

TEST_F(ModelTest, ClearReleasesMasksAndExtensionBuffer)
{
    // Only supplies a non-null address; the hooks never read it.
    static int dummy_mask_storage;
    RELEASED = 0;
    DWQB_MODEL.mask_slot[0].mask = reinterpret_cast<SectionMask*>(&dummy_mask_storage);
    DWQB_MODEL.mask_slot[0].release = Count_Release;
    DWQB_MODEL.mask_slot[1].failed = 1;
    DWQB_MODEL.extension.buffer = &dummy_mask_storage;
    DWQB_MODEL.extension.release = Count_Buffer_Release;
    DWQB_MODEL.res.A = 3;
    Dwqb_Clear_Model();
    EXPECT_EQ(RELEASED, 11);
    EXPECT_EQ(DWQB_MODEL.mask_slot[0].mask, nullptr);
    EXPECT_EQ(DWQB_MODEL.mask_slot[1].failed, 0);
    EXPECT_EQ(DWQB_MODEL.extension.buffer, nullptr);
    // This is where Dwqb_Clear_Model differs from Dwqb_Reset, which zeroes the results.
    EXPECT_EQ(DWQB_MODEL.res.A, 3);              /* the result block stays */

    /* a slot without a release hook is only emptied */
    DWQB_MODEL.mask_slot[1].mask = reinterpret_cast<SectionMask*>(&dummy_mask_storage);
    DWQB_MODEL.mask_slot[1].release = nullptr;
    Dwqb_Clear_Model();
    EXPECT_EQ(DWQB_MODEL.mask_slot[1].mask, nullptr);
    // Still 11: slot 0 and the buffer were emptied by the first call, so their hooks do not run
    // again.
    EXPECT_EQ(RELEASED, 11);
}

TEST_F(ModelTest, NoMemoryGivesStatusSeven)
{
    /* drain the free lists so the next records must be allocated */
    Dwqb_Test_Fail_Allocations_After(0);
    // Earlier tests may have left free records, and taking those needs no allocation. Only when
    // the list is empty does the next node hit the limit.
    while (DWQB_MODEL.node_free)
        Dwqb_Add_Node(0, 0, 0);
    EXPECT_EQ(Dwqb_Add_Node(1, 0, 0), nullptr);
    EXPECT_EQ(DWQB_MODEL.status, DWQB_INCOMPLETE);
    Dwqb_Test_Fail_Allocations_After(-1);
    // Returns the drained nodes to the free list and sets the status to 0, so the second half has
    // to produce its own DWQB_INCOMPLETE.
    Dwqb_Reset();

    Dwqb_Add_Node(1, 0, 0);
    Dwqb_Add_Node(2, 1, 0);
    // Set only after both nodes exist, so that the line record is what fails.
    Dwqb_Test_Fail_Allocations_After(0);
    while (DWQB_MODEL.line_free)
        Dwqb_Add_Plate_Line(0, 1, 2, 1.0);
    // Taken after the loop, because each recycled line has moved the tail.
    DwqbLine* tail = DWQB_MODEL.line_tail;
    Dwqb_Add_Plate_Line(9, 1, 2, 1.0);
    EXPECT_EQ(DWQB_MODEL.line_tail, tail);       /* nothing added */
    EXPECT_EQ(DWQB_MODEL.status, DWQB_INCOMPLETE);
}

}  // namespace

}  // namespace
}  // namespace qeltextr_model_test
