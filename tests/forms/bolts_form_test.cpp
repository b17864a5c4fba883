/* Components 10 and 11, the bolts in tension and in shear: counts typed as
   numbers, the categories the 2025 edition shows, the slip class with its
   slip factor, the long joint of slip-resistant bolts, the tension per
   bolt in kN, and the sketches' forces. */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "fasteners/bolt_catalogue.h"
#include "forms/bolts_shear_form.h"
#include "forms/bolts_tension_form.h"
#include "pages_9_to_20.h"

namespace forms_bolts_form_test {
namespace {

namespace {

class BoltsTensionPage : public JobPage {
protected:
    BoltsTensionRecord& rec = JOB.bolts_tension;
};

class BoltsShearPage : public JobPage {
protected:
    BoltsShearRecord& rec = JOB.bolts_shear;
    /* Preloaded slip-resistant M20 10.9 bolts (an HV set), checked. */
    void Open_Slip_Resistant(int edition)
    {
        Open(11, edition);
        rec.fastener.hv_set = 1;
        rec.fastener.slip_resistant = 1;
        Changed();
        ASSERT_EQ(rec.fastener.slip_resistant, 1);
        ASSERT_EQ(rec.fastener.preloaded, 1);
    }
};

/* The number field of the count: "Anzahl Schrauben" on its line. */
const ViewItem* Count_Field(int view)
{
    const ViewItem* label = Caption_With(view, "Anzahl Schrauben");
    if (!label)
        return nullptr;
    for (const ViewItem* it : Items(view))
        if (it->kind == VIEW_FLOAT && it->y == label->y)
            return it;
    return nullptr;
}

/* The list bound to the int. */
const ViewItem* List_Of(int view, const int* value)
{
    return Bound_To(view, VIEW_LIST, value);
}

/* The list on the line of the caption: the categories are the
   derivation's, bound to no field of the record. */
const ViewItem* List_Beside(int view, const char* caption)
{
    const ViewItem* label = Caption_With(view, caption);
    if (!label)
        return nullptr;
    for (const ViewItem* it : Items(view))
        if (it->kind == VIEW_LIST && it->y == label->y)
            return it;
    return nullptr;
}

}

/* A count typed as 2.95 is stored as 3, 2.4 as 2 (+ 0.1, truncated), 0 as
   0 (the check's input error), and the page shows the stored count again. */
TEST_F(BoltsTensionPage, CountIsRoundedWhenStored)
{
    const std::pair<const char*, int> cases[] = {{"2.95", 3}, {"2.4", 2}, {"0", 0}};
    for (const auto& c : cases) {
        Open(10, EDITION_2025);
        Draw();
        const ViewItem* count = Count_Field(view);
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(count->x, 10 + 260);
        EXPECT_STREQ(count->text, "%6.0f");
        EXPECT_EQ(Type_Into(view, count, c.first), 1);
        Component_Form_To_Record(&JOB, 10);
        EXPECT_EQ(rec.n, c.second) << c.first;
        Component_Record_To_Form(&JOB, 10);
        Draw();
        EXPECT_EQ(Shown(Count_Field(view)), std::string(5, ' ') + std::to_string(c.second)) << c.first;
    }
}

/* With neither failure mode ticked nothing is checked and the resistance
   is 0: the note stands under the first box, and the second box moves
   down by its line. One box ticked is a check and has no note. */
TEST_F(BoltsTensionPage, NeitherModeTickedIsNotedUnderTheFirstBox)
{
    const char* const NOTE = "Zugversagen oder Durchstanzen: keiner gew\x84hlt";
    struct Case { int tension, punching; bool noted; };
    const Case CASES[] = {{0, 0, true}, {1, 0, false}, {0, 1, false}, {1, 1, false}};
    for (const Case& c : CASES) {
        SCOPED_TRACE(std::to_string(c.tension) + " " + std::to_string(c.punching));
        Open(10, EDITION_2025);
        Draw();
        const ViewItem* first = Bound_To(view, VIEW_CHECK_BOX, &rec.check_tension);
        const ViewItem* second = Bound_To(view, VIEW_CHECK_BOX, &rec.check_punching);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        const int gap = second->y - first->y;
        rec.check_tension = c.tension;
        rec.check_punching = c.punching;
        Changed();
        first = Bound_To(view, VIEW_CHECK_BOX, &rec.check_tension);
        second = Bound_To(view, VIEW_CHECK_BOX, &rec.check_punching);
        const ViewItem* note = Caption_With(view, NOTE);
        if (!c.noted) {
            EXPECT_EQ(note, nullptr);
            EXPECT_EQ(second->y - first->y, gap);
            continue;
        }
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->colour, UI_RED);
        EXPECT_EQ(note->x, first->x);
        EXPECT_EQ(note->y, first->y + FORM_NOTE_STEP);
        EXPECT_EQ(second->y - first->y, gap + FORM_NOTE_STEP);
    }
}

/* The 2025 edition shows the tension category, read-only, from the
   entries " D" and " E" of the six-entry list; preloading the bolts turns
   it to " E" at the next change. The 2010 edition has no such line. */
TEST_F(BoltsTensionPage, CategoryFollowsThePreload)
{
    Open(10, EDITION_2025);
    rec.fastener.hv_set = 0;
    Changed();
    const ViewItem* list = List_Beside(view, "Kategorie der Zugverbindung");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->aux2, 2);
    EXPECT_STREQ(list->entries[0].text, " D");
    EXPECT_STREQ(list->entries[1].text, " E");
    EXPECT_EQ(list->entries[0].colour, UI_BROWN);
    EXPECT_EQ(list->enabled, &ITEM_DISABLED);
    EXPECT_EQ(*list->value, 0);
    const ViewItem* caption = Caption_With(view, "Kategorie der Zugverbindung");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->colour, UI_BROWN);
    EXPECT_EQ(caption->x, 10 + 70);
    EXPECT_EQ(list->x, 10 + 250);

    rec.fastener.hv_set = 1;                /* "große Schlüsselweite" of an M20 10.9 */
    Changed();
    list = List_Beside(view, "Kategorie der Zugverbindung");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(*list->value, 1);
    Component_Form_To_Record(&JOB, 10);
    /* the computation's category of the saved record; the file stores none */
    BoltsTensionRecord used;
    Bolts_Tension_In_Use(&rec, &used, nullptr);
    EXPECT_EQ(used.tension_category, 5);
    Component_Record_To_Form(&JOB, 10);

    Open(10, EDITION_2010);
    Draw();
    EXPECT_EQ(List_Beside(view, "Kategorie der Zugverbindung"), nullptr);
    EXPECT_EQ(Caption_With(view, "Kategorie der Zugverbindung"), nullptr);
    /* without controlled preloading no γM7 */
    EXPECT_EQ(Factor_Field_Of(view, &rec.gamma_M7), nullptr);
    EXPECT_NE(Factor_Field_Of(view, &rec.gamma_M2), nullptr);
}

/* Slip-resistant bolts: the slip class (A-D in 2010, also the second C of
   0.35 in 2025), and in 2025 its slip factor and the categories C and E,
   all read-only. */
TEST_F(BoltsShearPage, SlipClassAndCategoriesByEdition)
{
    Open_Slip_Resistant(EDITION_2010);
    const ViewItem* slip = List_Of(view, &rec.slip_class);
    ASSERT_NE(slip, nullptr);
    EXPECT_EQ(slip->aux2, 4);
    EXPECT_EQ(slip->x, 10 + 225);
    EXPECT_EQ(List_Beside(view, "Kategorie der Scherverbindung"), nullptr);
    EXPECT_EQ(Caption_With(view, "\xC6"), nullptr);

    Open_Slip_Resistant(EDITION_2025);
    rec.slip_class = 4;
    rec.shear_with_tension = 1;
    Changed();
    slip = List_Of(view, &rec.slip_class);
    ASSERT_NE(slip, nullptr);
    EXPECT_EQ(slip->aux2, 5);
    EXPECT_STREQ(slip->entries[4].text, "C");
    const ViewItem* mu = Caption_With(view, "\xC6");
    ASSERT_NE(mu, nullptr);
    EXPECT_EQ(mu->x, 10 + 300);
    const ViewItem* mu_value = nullptr;
    for (const ViewItem* it : Items(view))
        if (it->kind == VIEW_FLOAT && it->y == slip->y && it->x == 10 + 320)
            mu_value = it;
    ASSERT_NE(mu_value, nullptr);
    EXPECT_EQ(mu_value->enabled, &ITEM_DISABLED);
    EXPECT_EQ(Shown(mu_value), "0.35");
    const ViewItem* shear = List_Beside(view, "Kategorie der Scherverbindung");
    const ViewItem* tension = List_Beside(view, "Kategorie der Zugverbindung");
    ASSERT_NE(shear, nullptr);
    ASSERT_NE(tension, nullptr);
    EXPECT_EQ(shear->aux2, 3);
    EXPECT_STREQ(shear->entries[*shear->value].text, " C");
    EXPECT_STREQ(tension->entries[*tension->value].text, " E");
    EXPECT_EQ(shear->enabled, &ITEM_DISABLED);
    EXPECT_EQ(tension->y, shear->y + 22);
    /* γM3 of the slip resistance */
    EXPECT_NE(Factor_Field_Of(view, &rec.gamma_M3), nullptr);
}

/* The pages of components 10 and 11 show the categories the computation
   takes (E for the preloaded bolts, C for slip-resistant ones) and write
   none into the record: it keeps what it had before the page, through the
   check and the page's conversions both ways. */
TEST_F(BoltsShearPage, CategoriesAreShownFromTheDerivationAndNeverWritten)
{
    struct Case {
        int component;
        const int* shear;               /* null: the page has no shear category */
        const int* tension;
    };
    const Case CASES[] = {
        {10, nullptr, &JOB.bolts_tension.tension_category},
        {11, &JOB.bolts_shear.shear_category, &JOB.bolts_shear.tension_category},
    };
    for (const Case& c : CASES) {
        Open(c.component, EDITION_2025);
        FastenerRecord& f = c.component == 10 ? JOB.bolts_tension.fastener : JOB.bolts_shear.fastener;
        const int shear_before = c.shear ? *c.shear : 0, tension_before = *c.tension;
        f.hv_set = 1;
        if (c.component == 11) {
            f.slip_resistant = 1;
            JOB.bolts_shear.shear_with_tension = 1;
        }
        Changed();
        ASSERT_EQ(f.preloaded, 1) << c.component;
        const ViewItem* tension = List_Beside(view, "Kategorie der Zugverbindung");
        ASSERT_NE(tension, nullptr) << c.component;
        EXPECT_STREQ(tension->entries[*tension->value].text, " E") << c.component;
        if (c.shear) {
            const ViewItem* shear = List_Beside(view, "Kategorie der Scherverbindung");
            ASSERT_NE(shear, nullptr);
            EXPECT_STREQ(shear->entries[*shear->value].text, " C");
        }
        Component_Form_To_Record(&JOB, c.component);
        EXPECT_EQ(*c.tension, tension_before) << c.component;
        if (c.shear) {
            EXPECT_EQ(*c.shear, shear_before);
        }
        Component_Record_To_Form(&JOB, c.component);
    }
}

/* The 2025 class C (μ 0.35) opened in 2010: the list shows the class the
   computation takes (D), red-noted, and the record keeps the class until
   one is chosen there. */
TEST_F(BoltsShearPage, A2025SlipClassIn2010ShowsTheClassComputedWith)
{
    Open_Slip_Resistant(EDITION_2010);
    rec.slip_class = 4;
    Changed();
    const ViewItem* slip = List_Beside(view, "Gleitfl\x84" "chenklasse");
    ASSERT_NE(slip, nullptr);
    EXPECT_NE(slip->value, &rec.slip_class);
    EXPECT_EQ(*slip->value, 3);
    EXPECT_NE(Caption_With(view, "nicht in dieser Ausgabe"), nullptr);
    Component_Form_To_Record(&JOB, 11);
    EXPECT_EQ(rec.slip_class, 4);
    Component_Record_To_Form(&JOB, 11);
}

/* Marking the bolts slip-resistant clears and disables the long joint. */
TEST_F(BoltsShearPage, SlipResistantBoltsHaveNoLongJoint)
{
    Open(11, EDITION_2025);
    rec.fastener.hv_set = 0;
    Changed();
    const ViewItem* box = Item_With(view, VIEW_CHECK_BOX, "langer Anschluss in Kraftrichtung");
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->enabled, &ITEM_DISABLED);
    *box->value = 1;                        /* ticked as a click does */
    Draw();
    EXPECT_NE(Field_Of(view, &rec.L_j), nullptr);

    /* slip-resistant bolts: the long joint the record holds stays, red and
       open for the user to clear; once cleared the box is greyed */
    rec.L_j = 500.0;
    rec.fastener.hv_set = 1;
    rec.fastener.slip_resistant = 1;
    Changed();
    box = Item_With(view, VIEW_CHECK_BOX, "langer Anschluss in Kraftrichtung");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(*box->value, 1);
    EXPECT_EQ(box->colour, UI_RED);
    EXPECT_NE(Caption_With(view, "hier nicht vorgesehen"), nullptr);
    Component_Form_To_Record(&JOB, 11);
    EXPECT_DOUBLE_EQ(rec.L_j, 500.0);
    Component_Record_To_Form(&JOB, 11);
    *box->value = 0;                        /* unticked as a click does */
    Changed();
    box = Item_With(view, VIEW_CHECK_BOX, "langer Anschluss in Kraftrichtung");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->enabled, &ITEM_DISABLED);
    EXPECT_EQ(Field_Of(view, &rec.L_j), nullptr);
    Component_Form_To_Record(&JOB, 11);
    EXPECT_DOUBLE_EQ(rec.L_j, 0.0);
    Component_Record_To_Form(&JOB, 11);
}

/* The boxes of the packing plate and the long joint are taken from the
   record at the run's first conversion only, so this runs in a fresh
   process: L_j 500 without packing (t_p 0) ticks the long joint alone,
   and L_j stays 500 through two conversions. */
static void _Long_Joint_At_The_First_Conversion()
{
    Init_Job(&JOB, 11);
    Set_Job_Defaults(&JOB, 11);
    BoltsShearRecord& rec = JOB.bolts_shear;
    rec.fastener.hv_set = 0;
    rec.fastener.slip_resistant = 0;
    rec.t_p = 0;
    rec.L_j = 500;
    for (int pass = 0; pass < 2; pass++) {
        Component_Record_To_Form(&JOB, 11);
        Component_Form_To_Record(&JOB, 11);
    }
    fprintf(stderr, "L_j %.1f t_p %.1f\n", rec.L_j, rec.t_p);
    _exit(rec.L_j == 500 && rec.t_p == 0 ? 0 : 1);
}

TEST(BoltsShearForm, LongJointBoxFromTheRecord)
{
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(_Long_Joint_At_The_First_Conversion(), ::testing::ExitedWithCode(0), "L_j 500.0 t_p 0.0");
    GTEST_FLAG_SET(death_test_style, style);
}

/* The tension per bolt is typed in kN and stored in N; the thread choice is
   bit 4 of the shear-plane word; an unticked packing plate stores 0. */
TEST_F(BoltsShearPage, TensionPerBoltThreadAndPacking)
{
    Open_Slip_Resistant(EDITION_2025);
    rec.shear_with_tension = 1;
    rec.t_p = 5.0;
    Draw();
    const ViewItem* force = Field_Of(view, &rec.F_t_Ed);
    ASSERT_NE(force, nullptr);
    EXPECT_EQ(force->x, 10 + 225);
    const ViewItem* label = Caption_With(view, "Zugkraft je Schraube");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->colour, UI_DARK_RED);
    EXPECT_EQ(Type_Into(view, force, "10"), 1);

    const ViewItem* thread = Item_With(view, VIEW_OPTION_BUTTON, "Gewinde ...");
    ASSERT_NE(thread, nullptr);
    *thread->value = thread->aux;           /* chosen as a click does */
    const ViewItem* packing = Item_With(view, VIEW_CHECK_BOX, "Futterblech");
    ASSERT_NE(packing, nullptr);
    *packing->value = 0;
    Component_Form_To_Record(&JOB, 11);
    EXPECT_DOUBLE_EQ(rec.F_t_Ed, 10000.0);
    EXPECT_EQ(rec.shear_plane_flags, 4);
    EXPECT_DOUBLE_EQ(rec.t_p, 0.0);
    Component_Record_To_Form(&JOB, 11);
    Draw();
    EXPECT_EQ(Shown(Field_Of(view, &rec.F_t_Ed)), "  10.0");
    EXPECT_EQ(Field_Of(view, &rec.t_p), nullptr);
}

/* The sketches of an M20 bolt (d 20, k 13, washer 4 mm) at 2 px per mm in
   (0, 0)-(400, 300): X_c = 10 + 190 = 200, D = 40. Tension: F_t of
   A = 0.8 * 20 * 2 = 32 px centred 16 px outside the bolt's reach; shear:
   F_v of A = 2 * 20 * 2 = 80 px at the shear plane -+ 10. */
TEST(BoltSketches, ForcesAtTheBolt)
{
    kwvtest::Reset();
    Init_UI_Colours();
    static JobRecord job;
    Init_Job(&job, 10);
    Bolts_Tension_Defaults(&job.bolts_tension);
    Bolts_Shear_Defaults(&job.bolts_shear);
    const FastenerRecord& f = job.bolts_tension.fastener;
    ASSERT_DOUBLE_EQ(f.d, 20.0);
    const int K = Round_Pixel(2.0 * f.head_k), W = Round_Pixel(2.0 * f.washer_t);
    int used = 0;
    size_t mark = kwvtest::Draw_Calls().size();
    EXPECT_EQ(Bolts_Tension_Sketch(&job.bolts_tension, 0, 0, 400, 300, 2.0, &used), 0);
    EXPECT_EQ(used, 300);
    std::vector<int> ends;
    for (const kwvtest::DrawCall& c : Calls_Named("pxTkLn", mark))
        if (c.args[4] == 2 && c.colour == UI_DARK_RED_2 && c.args[0] == 200 && c.args[2] == 200)
            ends.push_back(c.args[1]), ends.push_back(c.args[3]);
    ASSERT_EQ(ends.size(), 4u);
    /* centres 10 + 40 - 16 = 34 and 10 + 280 - 40 + 16 = 266, 16 px up and down */
    EXPECT_EQ(ends[0], 34 + 16);
    EXPECT_EQ(ends[1], 34 - 16);
    EXPECT_EQ(ends[2], 266 + 16);
    EXPECT_EQ(ends[3], 266 - 16);
    EXPECT_EQ(Texts_In("Ft", UI_DARK_RED_2, mark), 2);

    mark = kwvtest::Draw_Calls().size();
    EXPECT_EQ(Bolts_Shear_Sketch(&job.bolts_shear, 0, 0, 400, 300, 2.0, &used), 0);
    const int Y_s = 10 + K + W + 40;
    int arrows = 0;
    for (const kwvtest::DrawCall& c : Calls_Named("pxTkLn", mark))
        if (c.args[4] == 2 && c.colour == UI_DARK_RED_2 && c.args[0] == 160 && c.args[2] == 240 &&
            (c.args[1] == Y_s - 10 || c.args[1] == Y_s + 10))
            arrows++;
    EXPECT_EQ(arrows, 2);
    EXPECT_EQ(Texts_In("Fv", UI_DARK_RED_2, mark), 2);
    kwvtest::Reset();
}

/* A count of components 10 to 12 typed below one (0, or 0.4 which rounds to
   0) stays 0 in the record and on the page, and the check's input error
   stands under the field that shows it, naming the count and its limit:
   the page never turns it into 1 without a word. */
TEST_F(BoltsTensionPage, ACountTypedBelowOneIsKeptAndNotedUnderItsField)
{
    struct Field {
        int component;
        const char* label;              /* caption on the field's line */
        int dy;                         /* field y less caption y */
        const int* stored;
        const char* note;
        int label_below;                /* the label's second line ("je Schraubenreihe") under the row */
    };
    const Field fields[] = {
        {10, "Anzahl Schrauben", 0, &JOB.bolts_tension.n, "ns = 0, mindestens 1 erforderlich", 0},
        {11, "Anzahl Schrauben", 0, &JOB.bolts_shear.n, "ns = 0, mindestens 1 erforderlich", 0},
        {12, "s1", -2, &JOB.plate_bearing.n_s1, "ns1 = 0, mindestens 1 erforderlich", FORM_SMALL_NOTE_STEP},
        {12, "s2", -2, &JOB.plate_bearing.n_s2, "ns2 = 0, mindestens 1 erforderlich", FORM_SMALL_NOTE_STEP},
    };
    for (const Field& f : fields)
        for (const char* typed : {"0", "0.4"}) {
            SCOPED_TRACE(std::to_string(f.component) + " " + f.label + " typed " + typed);
            Open(f.component, EDITION_2025);
            Draw();
            const ViewItem* label = Caption_With(view, f.label);
            ASSERT_NE(label, nullptr);
            const ViewItem* field = nullptr;
            for (const ViewItem* it : Items(view))
                if (it->kind == VIEW_FLOAT && it->y == label->y + f.dy && it->x > label->x && !field)
                    field = it;
            ASSERT_NE(field, nullptr);
            const size_t boxes = kwvtest::Messages().size();
            Type_Into(view, field, typed);
            Changed();
            EXPECT_EQ(*f.stored, 0);
            EXPECT_EQ(kwvtest::Messages().size(), boxes);
            label = Caption_With(view, f.label);
            ASSERT_NE(label, nullptr);
            field = nullptr;
            for (const ViewItem* it : Items(view))
                if (it->kind == VIEW_FLOAT && it->y == label->y + f.dy && it->x > label->x && !field)
                    field = it;
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(Shown(field), "     0");
            const ViewItem* note = Caption_With(view, f.note);
            ASSERT_NE(note, nullptr);
            EXPECT_EQ(note->colour, UI_RED);
            EXPECT_EQ(note->x, field->x);
            EXPECT_EQ(note->y, field->y + f.label_below + FORM_NOTE_STEP);
        }
}

/* The counts of components 10, 11 and 12 reach their records bounded: a
   value the field's clamp lets through (3e9 bolts) or that comes past it
   (negative, no number) never gives an undefined conversion, and a huge
   count never wraps round to a small one. */
TEST_F(BoltsTensionPage, CountsOfComponents10To12AreBounded)
{
    struct CountCase {
        double typed;
        int stored;
    };
    const CountCase cases[] = {
        {0.5, 0}, {25.0, 25}, {3e9, 1000000000}, {-1.0, 0}, {std::nan(""), 0}, {2.95, 3},
    };
    struct Field {
        int component;
        const char* label;              /* caption on the field's line */
        int dy;                         /* field y less caption y */
        const int* stored;
    };
    const Field fields[] = {
        {10, "Anzahl Schrauben", 0, &JOB.bolts_tension.n},
        {11, "Anzahl Schrauben", 0, &JOB.bolts_shear.n},
        {12, "s1", -2, &JOB.plate_bearing.n_s1},
        {12, "s2", -2, &JOB.plate_bearing.n_s2},
    };
    for (const Field& f : fields)
        for (const CountCase& c : cases) {
            Open(f.component, EDITION_2025);
            Draw();
            const ViewItem* label = Caption_With(view, f.label);
            ASSERT_NE(label, nullptr) << f.label;
            const ViewItem* field = nullptr;
            for (const ViewItem* it : Items(view))
                if (it->kind == VIEW_FLOAT && it->y == label->y + f.dy && it->x > label->x && !field)
                    field = it;
            ASSERT_NE(field, nullptr) << f.label;
            *field->dvalue = c.typed;
            Component_Form_To_Record(&JOB, f.component);
            EXPECT_EQ(*f.stored, c.stored) << "component " << f.component << " " << f.label << " " << c.typed;
        }
}

/* A kind the page does not offer (an anchor bolt read from the file) stays
   in the record and shows red beside the bolt it offers, on the pages of
   components 10 to 12, until the bolt is chosen. */
TEST_F(BoltsTensionPage, AKindThePageDoesNotOfferShowsRedUntilTheBoltIsChosen)
{
    struct Case { int component; FastenerRecord* fastener; };
    const Case CASES[] = {
        { 10, &JOB.bolts_tension.fastener },
        { 11, &JOB.bolts_shear.fastener },
        { 12, &JOB.plate_bearing.fastener },
    };
    for (const Case& c : CASES) {
        Open(c.component, EDITION_2025);
        c.fastener->kind = FASTENER_ANCHOR;
        Changed();
        Component_Form_To_Record(&JOB, c.component);
        Component_Record_To_Form(&JOB, c.component);
        Changed();
        EXPECT_EQ(c.fastener->kind, FASTENER_ANCHOR) << c.component;
        const ViewItem* note = Caption_With(view, "hier nicht vorgesehen");
        ASSERT_NE(note, nullptr) << c.component;
        EXPECT_EQ(note->colour, UI_RED);
        const ViewItem* list = nullptr;
        for (const ViewItem* it : Items(view))
            if (it->kind == VIEW_LIST && it->y == note->y)
                list = it;
        ASSERT_NE(list, nullptr) << c.component;
        ASSERT_EQ(list->aux2, 2);
        EXPECT_STREQ(list->entries[0].text, "Ankerschraube");
        EXPECT_EQ(list->entries[0].colour, UI_RED);
        EXPECT_STREQ(list->entries[1].text, "Schraube");
        /* the note starts clear of the list's frame and drop-down button */
        EXPECT_GE(note->x, list->x + list->aux + 25) << c.component;
        *list->value = 1;                       /* the bolt chosen */
        Changed();
        EXPECT_EQ(c.fastener->kind, FASTENER_BOLT) << c.component;
        EXPECT_EQ(Caption_With(view, "hier nicht vorgesehen"), nullptr) << c.component;
    }
}

/* A count the file holds below one (an input error of the check) survives
   a page that is opened and saved unchanged, on components 10 to 12. */
TEST_F(BoltsTensionPage, AStoredCountBelowOneIsNotReplaced)
{
    struct Case { int component; int* count; };
    const Case CASES[] = {
        { 10, &JOB.bolts_tension.n },
        { 11, &JOB.bolts_shear.n },
        { 12, &JOB.plate_bearing.n_s1 },
        { 12, &JOB.plate_bearing.n_s2 },
    };
    for (const Case& c : CASES) {
        for (int stored : { 0, -3 }) {
            Open(c.component, EDITION_2025);
            *c.count = stored;
            Component_Record_To_Form(&JOB, c.component);
            Draw();
            Component_Form_To_Record(&JOB, c.component);
            EXPECT_EQ(*c.count, stored) << c.component;
            Component_Record_To_Form(&JOB, c.component);
        }
    }
}

}  // namespace
}  // namespace forms_bolts_form_test
