#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "formkit/toolbar.h"
#include "formkit/uiutil.h"
#include "formkit/views.h"
#include "forms/compforms.h"
#include "forms/formconv.h"
#include "kwvlib/kwvmem.h"
#include "nad/nad.h"
#include "platform/testhooks.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/drawhelp.h"
#include "stahl_ec3/mainloop.h"
#include "stahl_ec3/stahl_ec3.h"
#include "support/headless_page.h"

namespace stahl_ec3_mainpage_test {
namespace {

namespace {

/* The items of a view, for inspection. */
std::vector<const ViewItem*> Items(int view)
{
    std::vector<const ViewItem*> out;
    const ViewArea* a = Get_View_Area(view);
    for (const ViewItem* it = a ? a->first : nullptr; it; it = it->next)
        out.push_back(it);
    return out;
}

const ViewItem* Caption_At(int view, int x, int y)
{
    for (const ViewItem* it : Items(view))
        if (it->kind == VIEW_CAPTION && it->x == x && it->y == y)
            return it;
    return nullptr;
}

const ViewItem* Caption_With(int view, const char* text)
{
    for (const ViewItem* it : Items(view))
        if (it->kind == VIEW_CAPTION && it->text && strcmp(it->text, text) == 0)
            return it;
    return nullptr;
}

/* A full-screen sheet with the page's view on a headless screen. */
class Page : public ::testing::Test {
protected:
    int view = -1;
    int right = 0, bottom = 0, mid = 0;
    void SetUp() override
    {
        kwvtest::Reset();
        kwvtest::Set_Env("KWV_BACKEND", "headless");
        view = Open_Headless_Page_View();
        ASSERT_GE(view, 0);
        right = NPIXEL_X - 1;
        bottom = NPIXEL_Y - 1;
        mid = (right - 40) / 2;               /* dx = 0: w = right - 40, mid = w / 2 */
    }
    void TearDown() override
    {
        Free_View_Area(view);
        /* the load table built by the page goes with the test */
        Load_Table_To_Records(&JOB);
        Set_Loads({});
        kwvtest::Reset();
    }
    /* Load combinations with one design value each (N). */
    void Set_Loads(const std::vector<double>& values)
    {
        if (JOB.loads)
            Free_Tracked(__FILE__, __LINE__, "null", JOB.loads);
        JOB.loads = nullptr;
        JOB.n_loads = (int)values.size();
        if (values.empty())
            return;
        JOB.loads = (LoadRecord*)Calloc_Tracked(__FILE__, __LINE__, "null", values.size(), sizeof(LoadRecord));
        Clear_Load_Records(JOB.loads, JOB.n_loads);
        for (size_t i = 0; i < values.size(); i++)
            JOB.loads[i].values[0] = values[i];
    }
    void Draw(int component)
    {
        CURRENT_COMPONENT = component;
        Clear_View_Area(view);
        Draw_Main_Page(view, 0, 0, right, bottom);
    }
};

}

/* The parts every page shows: designation, the title line of the
   component's form, the list "Vorschrift", the proof switch and the
   separator. */
TEST_F(Page, GenericParts)
{
    Init_Job(&JOB, 2);
    JOB.proof = 0;
    Draw(2);
    const ViewItem* designation = Caption_At(view, right - 95, 10);
    ASSERT_NE(designation, nullptr);
    EXPECT_STREQ(designation->text, "Y7-VOLMA");
    EXPECT_EQ(designation->colour, UI_GREY);
    EXPECT_EQ(designation->font, UI_FONT_INDEX);

    const ViewItem* title = Caption_At(view, 10, 20);
    ASSERT_NE(title, nullptr);
    EXPECT_STREQ(title->text, "Grundkomponente 2:");
    EXPECT_EQ(title->x2, TEXT_BOLD);
    const ViewItem* name = Caption_At(view, 10 + 125, 20);
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name->text, "St\x81tzensteg mit Querdruck");

    const ViewItem* rule = Caption_At(view, mid + 10, 20);
    ASSERT_NE(rule, nullptr);
    EXPECT_STREQ(rule->text, "Vorschrift");
    int lists = 0, boxes = 0, separators = 0;
    for (const ViewItem* it : Items(view)) {
        if (it->x < mid)
            continue;                   /* the component's own form */
        if (it->kind == VIEW_LIST) {
            lists++;
            EXPECT_EQ(it->value, &JOB.edition);
            EXPECT_EQ(it->aux2, 2);
            EXPECT_STREQ(it->entries[1].text, "EC 3 - Ausgabe 2025");
        }
        if (it->kind == VIEW_CHECK_BOX) {
            boxes++;
            EXPECT_STREQ(it->text, "Nachweis f\x81hren");
            EXPECT_EQ(it->value, &JOB.proof);
            EXPECT_EQ(it->x, mid + 30);
            EXPECT_EQ(it->y, 20 + 22 + 22 + 10);
        }
        if (it->kind == VIEW_LINE && it->x == mid && it->x2 == mid) {
            separators++;
            EXPECT_EQ(it->colour, UI_BROWN);
            EXPECT_EQ(it->y, 10);
        }
    }
    EXPECT_EQ(lists, 1);
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(separators, 1);
    EXPECT_EQ(Caption_With(view, "maximale Ausnutzung"), nullptr);     /* proof switch off */
}

/* The page is painted: the brown separator runs down the middle of the
   screen (view x0 9 + mid), and the screen can be saved as a picture. */
TEST_F(Page, PaintsTheSeparator)
{
    Init_Job(&JOB, 2);
    JOB.proof = 0;
    Draw(2);
    Layout_View_Area(view);
    Activate_Prop_Sheet();
    EXPECT_EQ(kwvtest::Pixel(9 + mid, 55 + 30), 0x804000);
    EXPECT_NE(kwvtest::Pixel(9 + mid + 3, 55 + 30), 0x804000);
}

/* A note under a field stands in the field's column: one that would reach
   past the divider (the longest of the left column: a welded beam flange
   too thin for the web, HE 280 A with t_wc 8, t_fb 5) stands further left
   and ends short of it, still under its row; a short one stands at its
   field. */
TEST_F(Page, NotesStandInTheirColumn)
{
    struct NoteCase {
        int component;
        void (*set)(JobRecord* job);
        double* (*field)(JobRecord* job);
        const char* note;
        bool at_field;
    };
    const NoteCase CASES[] = {
        {3,
         [](JobRecord* j) {
             j->column_web_tension.connection = 0;
             j->column_web_tension.t_fb = 5.0;
             j->column_web_tension.a_b = 7.0;
         },
         [](JobRecord* j) { return &j->column_web_tension.t_fb; },
         "tfb = 5.0 mm: auch durchgeschweißt zu schwach gegen twc = 8.0 mm (Verfahren nicht anwendbar)", false},
        {2,
         [](JobRecord* j) {
             j->column_web_compression.stiffener = 1;
             j->column_web_compression.d_st = 0.0;
         },
         [](JobRecord* j) { return &j->column_web_compression.d_st; }, "dst = 0.0 mm, > 0 erforderlich", true},
    };
    for (const NoteCase& c : CASES) {
        SCOPED_TRACE(c.note);
        Init_Job(&JOB, c.component);
        Set_Job_Defaults(&JOB, c.component);
        JOB.proof = 0;
        c.set(&JOB);
        Component_Record_To_Form(&JOB, c.component);
        Draw(c.component);
        const ViewItem* note = Caption_With(view, c.note);
        const ViewItem* field = nullptr;
        for (const ViewItem* it : Items(view))
            if (it->kind == VIEW_FLOAT && it->dvalue == c.field(&JOB))
                field = it;
        Component_Form_To_Record(&JOB, c.component);
        ASSERT_NE(note, nullptr);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(note->y, field->y + FORM_NOTE_STEP);
        EXPECT_LE(note->x + Get_Text_Width_In_Font(note->text, note->font), mid - 10);
        EXPECT_GE(note->x, 30);
        if (c.at_field)
            EXPECT_EQ(note->x, field->x);
        else
            EXPECT_LT(note->x, field->x);
    }
}

struct VerdictCase {
    std::vector<double> loads;    /* N, against F_Rd = 100 kN */
    const char* text;
    int* colour;
};

/* U = F_Ed / F_Rd; the loads are given against F_Rd = 100 000 N and scaled
   to the resistance of the bolts in tension that the page computes. */
static const VerdictCase VERDICTS[] = {
    {{500.0, 900.0}, "XXXXXXX", &UI_GREY},                        /* 0.005, 0.009: below 0.01 */
    {{120000.0}, "1.200  > 1  nicht ok !!", &UI_RED},             /* 120/100 */
    {{113981800.0}, "1139.818  > 1  nicht ok !!", &UI_RED},       /* a load typed in N: failing whatever its size */
    {{50000.0}, "0.500  \xF3 1  ok", &UI_GREEN},                  /* 50/100 */
    {{50000.0, 120000.0, 20000.0}, "1.200  > 1  nicht ok !!", &UI_RED},
    {{100000.0}, "1.000  \xF3 1  ok", &UI_GREEN},                 /* exactly 1 is ok */
    {{-10.0, 120000.0}, "XXXXXXX", &UI_GREY},                     /* first U = -1 ends the scan */
    {{50000.0, -10.0, 120000.0}, "XXXXXXX", &UI_GREY},            /* -1 replaces 0.5 and sticks */
};

/* Bolts in tension with their defaults: the page computes a real resistance. */
static void Init_Bolts_Job(int tension, int punching)
{
    Init_Job(&JOB, 10);
    Set_Job_Defaults(&JOB, 10);
    JOB.bolts_tension.check_tension = tension;
    JOB.bolts_tension.check_punching = punching;
    JOB.proof = 1;
}

TEST_F(Page, GoverningUtilisationAndVerdict)
{
    Init_Bolts_Job(1, 1);
    ASSERT_EQ(Component_Compute(&JOB, 10, nullptr, 0), 0);
    const double F_Rd = JOB.bolts_tension.F_tp_Rd;
    ASSERT_GT(F_Rd, 1000.0);
    for (const VerdictCase& c : VERDICTS) {
        Init_Bolts_Job(1, 1);
        std::vector<double> loads;
        for (double v : c.loads)
            loads.push_back(v / 100000.0 * F_Rd);
        Set_Loads(loads);
        Draw(10);
        const ViewItem* value = nullptr;
        for (const ViewItem* it : Items(view))
            if (it->kind == VIEW_CAPTION && it->x == mid + 195)
                value = it;
        ASSERT_NE(value, nullptr) << c.text;
        EXPECT_STREQ(value->text, c.text);
        EXPECT_EQ(value->colour, *c.colour) << c.text;
        EXPECT_EQ(value->x2, TEXT_BOLD);
        const ViewItem* u = Caption_At(view, mid + 145, value->y);
        ASSERT_NE(u, nullptr);
        EXPECT_STREQ(u->text, "U      =");
        EXPECT_EQ(u->colour, *c.colour);
        const ViewItem* max = Caption_At(view, mid + 155, value->y + 2);
        ASSERT_NE(max, nullptr);
        EXPECT_STREQ(max->text, "max");
        EXPECT_EQ(max->font, UI_FONT_INDEX);
        const ViewItem* label = Caption_At(view, mid + 10, value->y);
        ASSERT_NE(label, nullptr);
        EXPECT_STREQ(label->text, "maximale Ausnutzung");
    }
}

/* Neither failure mode switched on: the input is valid but the resistance is 0. */
TEST_F(Page, FailedCalculationIsShownInRed)
{
    Init_Bolts_Job(0, 0);
    Set_Loads({50000.0});
    Draw(10);
    const ViewItem* failed = Caption_With(view, "Tragf\x84higkeit nicht ermittelbar");
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->colour, UI_RED);
    EXPECT_EQ(failed->x, mid + 10);
    EXPECT_EQ(failed->x2, TEXT_BOLD);
    EXPECT_EQ(Caption_With(view, "maximale Ausnutzung"), nullptr);
}

TEST_F(Page, NoLoadCombinationShowsNoUtilisation)
{
    Init_Bolts_Job(1, 1);
    Set_Loads({});
    Draw(10);
    EXPECT_NE(Caption_With(view, ":  Beanspruchung"), nullptr);
    EXPECT_EQ(Caption_With(view, "maximale Ausnutzung"), nullptr);
}

struct GoverningCase {
    std::vector<double> U;
    double expected;
};

static const GoverningCase GOVERNING[] = {
    {{0.3}, 0.3},
    {{0.3, 0.7, 0.5}, 0.7},
    {{0.3, -0.0005, 0.2}, 0.3},          /* within the band: no failure */
    {{0.3, -0.002, 0.9}, -0.002},        /* below the band: sticks */
    {{-1.0, 2.0}, -1.0},
};

/* The annex button carries the flag of the annex in use: the European
   one (cell 19, rows 19 * 19 = 361 on) for "EC-Standardparameter", the
   German one (cell 18, row 342) for "Deutschland"; no other button gets
   one. The flag hangs 13 right of and 7 below the button's corner. */
TEST(AnnexButton, CarriesTheFlagOfTheAnnexInUse)
{
    struct FlagCase {
        const char* annex;
        int code;
        const char* drawn;          /* null: nothing */
    };
    const FlagCase CASES[] = {
        {"EC-Standardparameter", TOOLBAR_NATIONAL_ANNEX,
         "pxDrawPartialTransparentDIB(NAD\\EuroFlags.bmp,0,361,26,19,303,16,327,34,0,-1,255,251,240)"},
        {"Deutschland", TOOLBAR_NATIONAL_ANNEX,
         "pxDrawPartialTransparentDIB(NAD\\EuroFlags.bmp,0,342,26,19,303,16,327,34,0,-1,255,251,240)"},
        {"EC-Standardparameter", TOOLBAR_SAVE, nullptr},
    };
    kwvtest::Reset();
    kwvtest::Set_Env("DATA", STAHL_SOURCE_DIR "/data");
    for (const FlagCase& c : CASES) {
        SCOPED_TRACE(c.annex);
        Set_NAD_By_Name(c.annex);
        kwvtest::Reset();
        kwvtest::Set_Env("DATA", STAHL_SOURCE_DIR "/data");
        Draw_Annex_Button_Flag(c.code, 290, 9);
        std::vector<std::string> flags;
        for (const std::string& call : kwvtest::Calls())
            if (call.find("EuroFlags") != std::string::npos)
                flags.push_back(call);
        if (c.drawn)
            EXPECT_EQ(flags, std::vector<std::string>{c.drawn});
        else
            EXPECT_TRUE(flags.empty());
    }
    Set_NAD_By_Name("Deutschland");
    kwvtest::Reset();
}

TEST(GoverningUtilisation, LargestUntilAFailedCombination)
{
    for (const GoverningCase& c : GOVERNING) {
        std::vector<LoadRecord> loads(c.U.size());
        for (size_t i = 0; i < c.U.size(); i++)
            loads[i].U = c.U[i];
        EXPECT_DOUBLE_EQ(Governing_Utilisation(loads.data(), (int)loads.size()), c.expected);
    }
}

/* The slots keep their value; the load table's first row lies 70 px
   below its header, and without a table the write-back does nothing; the
   form of component 2 is its title line, its sketch takes the height of
   its rectangle. */
TEST(FormDispatchers, ContractWithTheFrame)
{
    Set_Profile_Form_Slot(3);
    Set_Steel_Material_Sub_Form_Slot(4);
    Set_Fastener_Sub_Form_Slot(5);
    EXPECT_EQ(PROFILE_FORM_SLOT, 3);
    EXPECT_EQ(STEEL_MATERIAL_SUB_FORM_SLOT, 4);
    EXPECT_EQ(FASTENER_SUB_FORM_SLOT, 5);
    Load_Table_To_Records(&JOB);
    EXPECT_EQ(Load_Table_Form(0, nullptr, 2, -1, 10, 321, 500), 391);
    EXPECT_EQ(Load_Table_Bottom(), 391);
    EXPECT_EQ(Load_Table_Event(), 0);
    Load_Table_To_Records(&JOB);
    EXPECT_EQ(JOB.loads, nullptr);
    EXPECT_EQ(JOB.n_loads, 0);
    EXPECT_EQ(Load_Table_To_Records(&JOB), 0);
    Init_Job(&JOB, 2);
    int used = 77;
    Component_Sketch(&JOB, 2, 0, 0, 100, 100, &used);
    EXPECT_GT(used, 0);
    EXPECT_LE(used, 100);
    int y = 40;
    Component_Form(&JOB, 2, -1, 10, &y, 300, 1);
    EXPECT_GT(y, 62);                   /* the title line and the form below it */
    const int below = y;
    Component_Extra_Form(&JOB, 2, -1, 10, &y, 300, 1);
    EXPECT_EQ(y, below);
}

/* The close button: "no" goes on; "yes" ends the sheets and lets the host
   end the program. */
TEST(ConfirmClose, AnswersTheHost)
{
    kwvtest::Reset();
    kwvtest::Push_Script("answer no\nanswer yes\n");
    EXPECT_EQ(Confirm_Close(), 0);
    EXPECT_EQ(Confirm_Close(), 0x8000);
    kwvtest::Reset();
}

}  // namespace
}  // namespace stahl_ec3_mainpage_test
