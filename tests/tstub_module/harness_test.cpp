/* The test-only page of the stand-alone component on the headless screen:
   scripted edits reach the record in stored units, the switches rebuild the
   page, each form places itself by its own sketch's height, and the print
   list carries the chapters of the switched-on checks. */
#include "harness_page.h"
#include "module_fixture.h"
#include "fasteners/bolt_catalogue.h"
#include "forms/formconv.h"
#include "forms/material_forms.h"
#include "platform/testhooks.h"
#include "support/headless_page.h"
#include "support/print_capture.h"

namespace tstub_module_harness_test {
namespace {

class HarnessTest : public ::testing::Test {
protected:
    int view = -1;
    void SetUp() override
    {
        kwvtest::Reset();
        view = Open_Headless_Page_View();
        ASSERT_GE(view, 0);
        harness::Open();
        harness::Build(view);
    }
    void TearDown() override
    {
        Free_All_View_Areas();
        kwvtest::Reset();
        Set_Edition(EDITION_2010);
    }
    const ViewItem* Field_Of(const double* value)
    {
        for (const ViewItem* i = Get_View_Area(view)->first; i; i = i->next)
            if (i->dvalue == value)
                return i;
        return nullptr;
    }
    const ViewItem* Box_Of(const int* value)
    {
        for (const ViewItem* i = Get_View_Area(view)->first; i; i = i->next)
            if (i->value == value)
                return i;
        return nullptr;
    }
    int Press(int x, int y)
    {
        int ox = 0, oy = 0, sx = 0, sy = 0;
        Get_View_Screen_Origin(view, &ox, &oy);
        Get_View_Scroll(view, &sx, &sy);
        M_XPOS = ox + x - sx;
        M_YPOS = oy + y - sy;
        M_LEFT = 1;
        return harness::Handle(view);
    }
    void Paint() { Paint_View_Area(0, 0, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, Get_View_Area(view)); }
    /* The first item of a kind after the last caption with that text. */
    const ViewItem* Item_After(const char* caption, int kind)
    {
        const ViewItem* found = nullptr;
        for (const ViewItem* i = Get_View_Area(view)->first; i; i = i->next)
            if (i->text && std::string(i->text) == caption)
                found = i;
        for (const ViewItem* i = found; i; i = i->next)
            if (i->kind == kind)
                return i;
        return nullptr;
    }
    /* The bolt-size lists of the page in order: the T-stub's bolt set,
       then the fastener connection's bolt. */
    std::vector<const ViewItem*> Size_Lists()
    {
        std::vector<const ViewItem*> lists;
        for (const ViewItem* i = Get_View_Area(view)->first; i; i = i->next)
            if (i->kind == VIEW_LIST && i->aux2 == BOLT_SIZE_COUNT)
                lists.push_back(i);
        return lists;
    }
};

static int First_Grade(int (*is)(int))
{
    for (int g = 0; g < STEEL_GRADE_COUNT; g++)
        if (is(g))
            return g;
    return -1;
}

static int Row_Of(const ViewItem* list, const char* text)
{
    for (int r = 0; r < list->aux2; r++)
        if (std::string(list->entries[r].text) == text)
            return r;
    return -1;
}

TEST_F(HarnessTest, TypedForceReachesRecordInNewtons)
{
    FastenerWeldTStubRecord* r = harness::Record();
    /* the tension form would push the compression form below the screen */
    r->tstub_on = 0;
    harness::Build(view);
    const ViewItem* field = Field_Of(&r->compression.F_c_Ed);
    ASSERT_NE(field, nullptr);
    kwvtest::Push_Script("edit \"250\"\n");
    Press(field->x + 5, field->y + 5);
    harness::To_Record();
    EXPECT_DOUBLE_EQ(r->compression.F_c_Ed, 250e3);
    /* recomputed after the change: U = F_c,Ed / F_c,Rd */
    EXPECT_NEAR(r->compression.U, 250e3 / r->compression.F_c_Rd, 1e-9);
    EXPECT_GT(r->compression.U, 0.9);
    harness::To_Form();
    r->tstub_on = 1;
}

TEST_F(HarnessTest, SwitchRemovesTheForm)
{
    FastenerWeldTStubRecord* r = harness::Record();
    ASSERT_NE(Field_Of(&r->compression.F_c_Ed), nullptr);
    const ViewItem* box = Box_Of(&r->compression_on);
    ASSERT_NE(box, nullptr);
    Press(box->x + 5, box->y - 4);             /* the box spans 10 px above its anchor */
    EXPECT_EQ(r->compression_on, 0);
    EXPECT_EQ(Field_Of(&r->compression.F_c_Ed), nullptr);
    r->compression_on = 1;
}

TEST_F(HarnessTest, EachFormReadsItsOwnSketchHeight)
{
    Paint();
    const int weld = Fastener_Weld_TStub_Weld_Sketch_Height();
    const int compression = Fastener_Weld_TStub_Compression_Sketch_Height();
    EXPECT_GT(weld, 0);
    EXPECT_GT(compression, 0);
    EXPECT_NE(weld, compression);
    /* the compression form's upper block ends at the larger of the plate
       lines and its own sketch's height: its separator lies at least
       step + the compression sketch's height below the form's start */
    harness::Build(view);
    const ViewItem* title = nullptr;
    for (const ViewItem* i = Get_View_Area(view)->first; i; i = i->next)
        if (i->text && std::string(i->text) == "Fußplatte")
            title = i;
    ASSERT_NE(title, nullptr);
    const int y0 = title->y;
    int separator = -1;
    for (const ViewItem* i = Get_View_Area(view)->first; i; i = i->next)
        if (i->y > y0 && i->y == i->y2 && i->x == 10 && separator < 0 && i->x2 > 1000)
            separator = i->y;
    ASSERT_GT(separator, 0);
    /* the weld sketch (200 px high) would push the block far below the
       plate lines; the base-plate sketch is shorter than they are */
    EXPECT_GE(separator, y0 + FORM_LINE_STEP + compression);
    EXPECT_LT(separator, y0 + FORM_LINE_STEP + weld) << "placed by the weld sketch's height";
    EXPECT_GT(kwvtest::Save_Screen_PNG("tstub_harness.png"), -1);
}

TEST_F(HarnessTest, PrintListHasTheChaptersOfTheSwitchedOnChecks)
{
    FastenerWeldTStubRecord* r = harness::Record();
    r->fastener_on = 0;
    r->tstub_on = 0;
    CaptureStream out;
    harness::Print(out.Stream());
    const std::string text = out.Text();
    EXPECT_TRUE(Contains(text, "Schweißverbindung"));
    EXPECT_TRUE(Contains(text, "T-Stummel mit Druckbeanspruchung"));
    EXPECT_TRUE(Contains(text, "Ergebnis"));
    EXPECT_FALSE(Contains(text, "T-Stummel mit Zugbeanspruchung"));
    r->fastener_on = r->tstub_on = 1;
}

/* The whole print list of the page's record, kept as tstub_harness.prl for
   the viewer: every chapter's figure block is closed. */
TEST_F(HarnessTest, PrintListFileForTheViewer)
{
    PrintCapture out;
    harness::Print(out.Stream());
    const std::string text = out.Text();
    size_t opened = 0, closed = 0;
    for (size_t p = text.find("#SHOWGRAFIC"); p != std::string::npos; p = text.find("#SHOWGRAFIC", p + 1))
        opened++;
    for (size_t p = text.find("\n -1\n"); p != std::string::npos; p = text.find("\n -1\n", p + 1))
        closed++;
    EXPECT_EQ(opened, 5u);      /* bolted and welded connection, T-stub section and plan, base plate */
    EXPECT_GE(closed, opened);
    FILE* f = fopen("tstub_harness.prl", "wb");
    ASSERT_NE(f, nullptr);
    fwrite(text.data(), 1, text.size(), f);
    fclose(f);
}

/* The T-stub switch shows the tension form; a force typed in kN reaches
   the record in N (× 1000 from the form's kN) and is shown again in kN. */
TEST_F(HarnessTest, TypedRowForceReachesTheTStubInNewtons)
{
    FastenerWeldTStubRecord* r = harness::Record();
    r->weld_on = 0;
    r->tstub_on = 1;
    r->forces_given = 1;
    harness::Build(view);
    EXPECT_NE(Box_Of(&r->tstub.element_kind), nullptr);
    const ViewItem* field = Field_Of(&r->tstub.F_t_Ed[0]);
    ASSERT_NE(field, nullptr);
    kwvtest::Push_Script("edit \"85\"\n");
    Press(field->x + 5, field->y + 5);
    harness::To_Record();
    EXPECT_DOUBLE_EQ(r->tstub.F_t_Ed[0], 85e3);
    EXPECT_GT(r->tstub.U, 0.01);               /* recomputed after the change */
    harness::To_Form();
    EXPECT_DOUBLE_EQ(r->tstub.F_t_Ed[0], 85);
    Paint();
    EXPECT_GT(Fastener_Weld_TStub_Tension_Sketch_Height(), 0);
    EXPECT_GT(kwvtest::Save_Screen_PNG("tstub_tension_form.png"), -1);

    r->tstub_on = 0;                            /* the switch removes it again */
    harness::Build(view);
    EXPECT_EQ(Field_Of(&r->tstub.F_t_Ed[0]), nullptr);
    r->weld_on = r->tstub_on = 1;
}

TEST_F(HarnessTest, FastenerEditReachesRecordInStoredUnits)
{
    FastenerWeldTStubRecord* r = harness::Record();
    const ViewItem* field = Field_Of(&r->fastener.F_v_Ed);
    ASSERT_NE(field, nullptr);
    Scroll_View_to_Rectangle(view, field->x, field->y - 20, field->x + 60, field->y + 20);
    kwvtest::Push_Script("edit \"12.5\"\n");
    Press(field->x + 5, field->y + 5);
    field = Field_Of(&r->fastener.A_net);
    ASSERT_NE(field, nullptr);
    harness::To_Record();
    EXPECT_DOUBLE_EQ(r->fastener.F_v_Ed, 12500);        /* N */
    EXPECT_GE(r->fastener.tension_category, 0);
    EXPECT_NE(r->fastener.tension_category, 1);         /* stored 0, 4 or 5 */
    EXPECT_NE(r->fastener.tension_category, 2);
    harness::To_Form();
    EXPECT_DOUBLE_EQ(r->fastener.F_v_Ed, 12.5);         /* kN */
    /* the fastener form alone on the page for its picture */
    r->weld_on = r->compression_on = 0;
    Set_View_Scroll_Fraction(view, 0, 0);
    harness::Build(view);
    Paint();
    EXPECT_GT(Fastener_Weld_TStub_Fastener_Sketch_Height(), 0);
    harness::Build(view);
    Paint();
    EXPECT_GT(kwvtest::Save_Screen_PNG("tstub_fastener_form.png"), -1);
    r->weld_on = r->compression_on = 1;
}

/* A rivet of "Stahlsorte" inserts its material sub-form ahead of the
   connection's plate materials, which move one slot on at the next build.
   Each material keeps its grade: a slot that another material held before
   starts again from the grade of the material now in it. */
TEST_F(HarnessTest, RivetMaterialAheadOfThePlatesLeavesTheirGrades)
{
    FastenerWeldTStubRecord* r = harness::Record();
    FastenerConnection* c = &r->fastener;
    const int S275 = First_Grade(Is_Grade_S275), S355 = First_Grade(Is_Grade_S355);
    const int S460 = First_Grade(Is_Grade_S460);
    ASSERT_GE(S275, 0);
    ASSERT_GE(S355, 0);
    ASSERT_GE(S460, 0);
    /* the user picks the plates' grades in their lists */
    const ViewItem* list1 = Item_After("Blech 1:", VIEW_LIST);
    const ViewItem* list2 = Item_After("Blech 2:", VIEW_LIST);
    ASSERT_NE(list1, nullptr);
    ASSERT_NE(list2, nullptr);
    *list1->value = Steel_Grade_List_Row(S355);
    *list2->value = Steel_Grade_List_Row(S460);
    harness::Build(view);
    ASSERT_EQ(c->plate1.material.grade_index, S355);
    ASSERT_EQ(c->plate2.material.grade_index, S460);

    /* a rivet of its own steel grade: one material sub-form more ahead of
       the plates */
    c->fastener.kind = FASTENER_RIVET;
    c->fastener.material_index = 2;
    c->fastener.material.grade_index = S275;
    for (int build = 0; build < 2; build++) {
        harness::Build(view);
        EXPECT_EQ(c->plate1.material.grade_index, S355) << build;
        EXPECT_EQ(c->plate2.material.grade_index, S460) << build;
        EXPECT_EQ(c->fastener.material.grade_index, S275) << build;
    }
    const ViewItem* rivet = Item_After("Nietwerkstoff", VIEW_LIST);
    ASSERT_NE(rivet, nullptr);
    EXPECT_EQ(*rivet->value, 2);
    /* and taken out again: the plates move back */
    c->fastener.material_index = 0;
    harness::Build(view);
    harness::Build(view);
    EXPECT_EQ(c->plate1.material.grade_index, S355);
    EXPECT_EQ(c->plate2.material.grade_index, S460);
    /* the grades reach the check: f_y of plate 1 is S355's */
    harness::To_Record();
    Fastener_Weld_TStub_Compute(r, nullptr);
    EXPECT_EQ(c->plate1.material.grade_index, S355);
    harness::To_Form();
}

/* The T-stub's bolt set and the connection's bolt are two fastener
   sub-forms on the page. Each keeps its size; when the T-stub form is
   switched off, the connection's block moves into the slot that the
   T-stub's bolt set held and starts from its own size. */
TEST_F(HarnessTest, TwoFastenerBlocksKeepTheirSizes)
{
    FastenerWeldTStubRecord* r = harness::Record();
    r->weld_on = r->compression_on = 0;
    harness::Build(view);
    std::vector<const ViewItem*> lists = Size_Lists();
    ASSERT_EQ(lists.size(), 2u);
    *lists[0]->value = Row_Of(lists[0], "M24");
    *lists[1]->value = Row_Of(lists[1], "M16");
    /* the sizes chosen are taken on the way back to the records, as after
       every change of the page; building the page writes no record */
    harness::To_Record();
    harness::Build(view);
    EXPECT_EQ(r->tstub.bolts.size_index, SIZE_M24);
    EXPECT_EQ(r->fastener.fastener.size_index, SIZE_M16);

    r->tstub_on = 0;
    harness::Build(view);
    harness::Build(view);
    ASSERT_EQ(Size_Lists().size(), 1u);
    EXPECT_EQ(r->fastener.fastener.size_index, SIZE_M16);
    r->tstub_on = 1;
    harness::Build(view);
    EXPECT_EQ(r->tstub.bolts.size_index, SIZE_M24);
    EXPECT_EQ(r->fastener.fastener.size_index, SIZE_M16);
    /* stored: the diameters of the chosen sizes */
    harness::To_Record();
    EXPECT_DOUBLE_EQ(r->tstub.bolts.d, 24.0);
    EXPECT_DOUBLE_EQ(r->fastener.fastener.d, 16.0);
    harness::To_Form();
    r->weld_on = r->compression_on = 1;
}

/* The shown hole length of a slotted hole is kept per fastener record:
   the page's two bolt records converted in one pass (M20 with slots 10
   and 24 mm beyond d, shown 30 and 44) come back as they were, and a
   length typed on the connection's form (35) reaches the connection only:
   35 - 20 = 15 mm beyond d. Edition 2010, where the slot lengths are
   free (2025 takes them from the bolt catalogue). */
TEST_F(HarnessTest, ShownHoleLengthKeptPerFastenerRecord)
{
    FastenerWeldTStubRecord* r = harness::Record();
    r->edition = EDITION_2010;
    Set_Edition(EDITION_2010);
    FastenerRecord* bolt = &r->fastener.fastener;
    FastenerRecord* set = &r->tstub.bolts;
    harness::To_Record();
    ASSERT_DOUBLE_EQ(bolt->d, 20.0);
    ASSERT_DOUBLE_EQ(set->d, 20.0);
    bolt->bore_type = HOLE_SHORT_SLOT_ALONG;
    bolt->bore_extra = 10;
    /* as read from a file: the T-stub's check has not yet made its hole
       normal */
    set->bore_type = HOLE_LONG_SLOT_ALONG;
    set->bore_extra = 24;
    harness::To_Form();
    harness::To_Record();
    EXPECT_DOUBLE_EQ(bolt->bore_extra, 10.0);
    EXPECT_DOUBLE_EQ(set->bore_extra, 24.0);

    r->weld_on = r->compression_on = 0;
    harness::To_Form();
    harness::Build(view);
    const ViewItem* length = Item_After("Lochlänge", VIEW_FLOAT);
    ASSERT_NE(length, nullptr);
    EXPECT_DOUBLE_EQ(*length->dvalue, 30.0);
    Scroll_View_to_Rectangle(view, length->x, length->y - 20, length->x + 60, length->y + 20);
    kwvtest::Push_Script("edit \"35\"\n");
    Press(length->x + 5, length->y + 5);
    harness::To_Record();
    EXPECT_EQ(bolt->bore_type, HOLE_SHORT_SLOT_ALONG);
    EXPECT_DOUBLE_EQ(bolt->bore_extra, 35.0 - 20.0);
    harness::To_Form();
    r->weld_on = r->compression_on = 1;
}

/* The long-joint box of the connection on the page: ticked, it shows the
   field L_j; 600 mm typed there reach the record, and the shear resistance
   of an M20 bolt takes beta_Lf = 1 - (L_j - 15 d)/(200 d)
   = 1 - (600 - 15 * 20)/(200 * 20) = 0.925 (EN 1993-1-8, 3.8). Unticked,
   L_j is 0 on the way back and the resistance is whole again. Without a
   spacing p1 the box is greyed. */
TEST_F(HarnessTest, LongJointTickOnThePage)
{
    FastenerWeldTStubRecord* r = harness::Record();
    FastenerConnection* c = &r->fastener;
    r->weld_on = r->compression_on = r->tstub_on = 0;
    c->shear_category = 1;                              /* A */
    auto box = [&]() {
        for (const ViewItem* i = Get_View_Area(view)->first; i; i = i->next)
            if (i->kind == VIEW_CHECK_BOX && i->text && std::string(i->text) == "langer Anschluss")
                return i;
        return (const ViewItem*)nullptr;
    };
    harness::Build(view);
    ASSERT_NE(box(), nullptr);
    *box()->value = 0;                                  /* off, whatever the run decided */
    harness::Build(view);
    EXPECT_EQ(Field_Of(&c->L_j), nullptr);
    harness::To_Record();
    ASSERT_DOUBLE_EQ(c->fastener.d, 20.0);
    ASSERT_GT(c->p1, 0.1);                              /* a spacing: the factor applies */
    Fastener_Weld_TStub_Compute(r, nullptr);
    const double whole = c->F_v_Rd;
    ASSERT_GT(whole, 0);
    harness::To_Form();

    ASSERT_NE(box()->enabled, nullptr);
    EXPECT_NE(*box()->enabled, 0);
    Press(box()->x + 5, box()->y - 4);
    EXPECT_EQ(*box()->value, 1);
    const ViewItem* field = Field_Of(&c->L_j);
    ASSERT_NE(field, nullptr);
    kwvtest::Push_Script("edit \"600\"\n");
    Press(field->x + 5, field->y + 5);
    harness::To_Record();
    EXPECT_DOUBLE_EQ(c->L_j, 600.0);
    EXPECT_NEAR(c->F_v_Rd, (1 - (600 - 15 * 20.0) / (200 * 20.0)) * whole, 1e-6 * whole);
    harness::To_Form();

    Press(box()->x + 5, box()->y - 4);
    EXPECT_EQ(*box()->value, 0);
    EXPECT_EQ(Field_Of(&c->L_j), nullptr);
    harness::To_Record();
    EXPECT_DOUBLE_EQ(c->L_j, 0.0);
    EXPECT_NEAR(c->F_v_Rd, whole, 1e-6 * whole);
    harness::To_Form();

    c->p1 = 0;
    harness::Build(view);
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(*box()->enabled, 0);
    r->weld_on = r->compression_on = r->tstub_on = 1;
}

}  // namespace
}  // namespace tstub_module_harness_test
