#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "form_fixture.h"
#include "forms/fastener_form.h"
#include "nad/nad.h"
#include "support/edition_scope.h"

namespace forms_fastener_form_test {
namespace {

namespace {

class FastenerForm : public FormView {
protected:
    FastenerRecord f;
    int y = 0;
    void SetUp() override
    {
        FormView::SetUp();
        Reset_Fastener_Sub_Form();
        Set_Fastener_Record_Defaults(&f);           /* M20 10.9, HV set */
        Fastener_Record_To_Form(&f);
    }
    void TearDown() override
    {
        Fastener_Form_To_Record(&f);
        FormView::TearDown();
    }
    void Build(int flags = 0)
    {
        New_Page();
        y = 100;
        Fastener_Sub_Form(&f, view, 10, &y, 22, 18, 600, 1, flags, 1);
    }
    const ViewItem* List_Of(const int* value)
    {
        return Bound_To(view, VIEW_LIST, value);
    }
    /* the size list of the page's (last) fastener block */
    const ViewItem* Size_List()
    {
        const ViewItem* sizes = nullptr;
        for (const ViewItem* it : Items(view))
            if (it->kind == VIEW_LIST && it->aux2 == 14)
                sizes = it;
        return sizes;
    }
};

}

/* 160 kN on the form is 160000 N in the record; areas go cm² <-> mm². */
TEST(FastenerConversion, UnitsOfTheRecord)
{
    FastenerRecord f;
    Set_Fastener_Record_Defaults(&f);
    const double A_s = f.A_s;                                /* mm² of M20 */
    Fastener_Record_To_Form(&f);
    EXPECT_DOUBLE_EQ(f.A_s, A_s * 0.01);
    f.preload_given = 160.0;
    f.slip_resistant = 1;
    Fastener_Form_To_Record(&f);
    EXPECT_DOUBLE_EQ(f.preload_given, 160000.0);
    EXPECT_NEAR(f.A_s, A_s, 1e-9);
}

/* The shown hole length of a slotted hole is kept per record: two records
   converted in one pass (30 with d 20, 40 with d 16) store 30 - 20 and
   40 - 16. */
TEST(FastenerConversion, SlotLengthPerRecord)
{
    FastenerRecord a, b;
    Set_Fastener_Record_Defaults(&a);
    Set_Fastener_Record_Defaults(&b);
    b.size_index = SIZE_M16;
    Derive_Fastener_Record(&b, nullptr, 0);
    ASSERT_DOUBLE_EQ(b.d, 16.0);
    a.bore_type = b.bore_type = HOLE_LONG_SLOT_ALONG;
    a.bore_extra = 10.0;
    b.bore_extra = 24.0;
    Fastener_Record_To_Form(&a);
    Fastener_Record_To_Form(&b);
    Fastener_Form_To_Record(&a);
    Fastener_Form_To_Record(&b);
    EXPECT_DOUBLE_EQ(a.bore_extra, 30.0 - 20.0);
    EXPECT_DOUBLE_EQ(b.bore_extra, 40.0 - 16.0);
}

/* The hole length typed on the form: 30 with d 20 stores 10. */
TEST_F(FastenerForm, TypedSlotLength)
{
    f.bore_type = HOLE_SHORT_SLOT_ALONG;
    Fastener_Form_To_Record(&f);
    Fastener_Record_To_Form(&f);
    Build();
    const ViewItem* length = nullptr;
    for (const ViewItem* it : Items(view))
        if (it->kind == VIEW_FLOAT && it->x == 10 + 180 && Caption_At(view, 10 + 137, it->y + 2))
            length = it;
    ASSERT_NE(length, nullptr);
    EXPECT_STREQ(Caption_At(view, 10 + 137, length->y + 2)->text, "lang");
    *length->dvalue = 30.0;
    Fastener_Form_To_Record(&f);
    EXPECT_DOUBLE_EQ(f.bore_extra, 10.0);
    Fastener_Record_To_Form(&f);
}

/* Flags 0x86: bolt only, no kind line, no countersunk, slip-resistant or
   fit-bolt option; a rivet read from a file stays a rivet and its kind line
   shows it red until the bolt is chosen. */
TEST_F(FastenerForm, FlagsOfTheBoltComponents)
{
    f.kind = FASTENER_RIVET;
    f.hv_set = 0;
    Build(0x86);
    EXPECT_EQ(f.kind, FASTENER_RIVET);
    EXPECT_NE(Caption_With(view, "hier nicht vorgesehen"), nullptr);
    f.kind = FASTENER_BOLT;
    Build(0x86);
    EXPECT_EQ(Caption_With(view, "Verbindungsmittel"), nullptr);
    for (const char* box : {"Senkschraube", "gleitfeste Verbindung", "Passschraube"})
        EXPECT_EQ(Item_With(view, VIEW_CHECK_BOX, box), nullptr) << box;
    EXPECT_EQ(Item_With(view, VIEW_OPTION_BUTTON, "normales Lochspiel"), nullptr);
    EXPECT_NE(Caption_With(view, "Schraubengröße"), nullptr);
    EXPECT_NE(Caption_With(view, "Festigkeitsklasse"), nullptr);
    /* the full block has them */
    Build(0);
    EXPECT_NE(Caption_With(view, "Verbindungsmittel"), nullptr);
    EXPECT_NE(Item_With(view, VIEW_CHECK_BOX, "Senkschraube"), nullptr);
    EXPECT_NE(Item_With(view, VIEW_CHECK_BOX, "Passschraube"), nullptr);
    EXPECT_NE(Item_With(view, VIEW_OPTION_BUTTON, "normales Lochspiel"), nullptr);
}

/* The 2010 edition offers no anchor bolt. */
TEST_F(FastenerForm, KindsOfTheEdition)
{
    {
        EditionScope edition(EDITION_2010);
        Build();
        const ViewItem* kinds = List_Of(&f.kind);
        ASSERT_NE(kinds, nullptr);
        EXPECT_EQ(kinds->aux2, 4);
        EXPECT_EQ(kinds->x, 10 + 135);
    }
    EditionScope edition(EDITION_2025);
    Build();
    EXPECT_EQ(List_Of(&f.kind)->aux2, 5);
    EXPECT_STREQ(List_Of(&f.kind)->entries[4].text, "Ankerschraube");
}

/* M20 10.9 with the large wrench size: an HV bolt, preloaded as planned;
   slip resistance makes it fully preloaded and asks for the preload. */
TEST_F(FastenerForm, PreloadNotes)
{
    f.hv_set = 1;
    f.slip_resistant = 0;
    Build();
    const ViewItem* large = Item_With(view, VIEW_OPTION_BUTTON, "große Schlüsselweite");
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(large->x, 10 + 225);
    EXPECT_EQ(large->aux, 1);
    const ViewItem* hv = Caption_With(view, "FK 8.8 oder 10.9: HV-Schraube");
    ASSERT_NE(hv, nullptr);
    EXPECT_EQ(hv->x, 10 + 205);
    EXPECT_EQ(hv->y, large->y + 14);
    EXPECT_EQ(hv->colour, UI_BLUE);
    EXPECT_EQ(hv->font, UI_FONT_INDEX);
    const ViewItem* planned = Caption_With(view, "planmäßig vorgespannt");
    ASSERT_NE(planned, nullptr);
    EXPECT_EQ(planned->y, hv->y + 12);
    const ViewItem* slip = Item_With(view, VIEW_CHECK_BOX, "gleitfeste Verbindung");
    ASSERT_NE(slip, nullptr);
    EXPECT_EQ(Field_Of(view, &f.preload_given), nullptr);

    *slip->value = 1;
    Build();
    EXPECT_NE(Caption_With(view, "kontrolliert voll vorgespannt"), nullptr);
    EXPECT_EQ(Caption_With(view, "planmäßig vorgespannt"), nullptr);
    const ViewItem* preload = Field_Of(view, &f.preload_given);
    ASSERT_NE(preload, nullptr);
    EXPECT_EQ(preload->x, 10 + 225);
    EXPECT_EQ(preload->y, Item_With(view, VIEW_CHECK_BOX, "gleitfeste Verbindung")->y + 18);
    EXPECT_STREQ(Caption_At(view, 10 + 290, preload->y)->text, "kN");
    const ViewItem* full = Caption_With(view, "= 0: volle Vorspannung");
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->x, 10 + 205);
    EXPECT_EQ(full->y, preload->y + 14);
    EXPECT_EQ(full->colour, UI_BLUE);

    /* the normal wrench size: not preloaded, no slip resistance; the
       switch the record still holds stays red until the user clears it */
    f.hv_set = 0;
    Build();
    EXPECT_NE(Caption_With(view, "nicht vorgespannt"), nullptr);
    const ViewItem* kept = Item_With(view, VIEW_CHECK_BOX, "gleitfeste Verbindung");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->colour, UI_RED);
    EXPECT_EQ(f.slip_resistant, 1);
    *kept->value = 0;                       /* unticked as a click does */
    Build();
    EXPECT_EQ(Item_With(view, VIEW_CHECK_BOX, "gleitfeste Verbindung"), nullptr);
}

/* An M10 has no wrench-size options and never slip resistance; the German
   rules grey the grades 4.8, 5.8 and 6.8. */
TEST_F(FastenerForm, SmallBoltsAndTheGermanRules)
{
    NadEc3Params* nad = Get_NAD_EC3_Params();
    ASSERT_NE(nad, nullptr);
    const int saved = nad->na_de_flag;
    nad->na_de_flag = 0;
    f.size_index = SIZE_M10;
    f.hv_set = 1;
    Build();
    EXPECT_EQ(Item_With(view, VIEW_OPTION_BUTTON, "große Schlüsselweite"), nullptr);
    /* the large wrench size of the file stays, red, for the user to clear */
    const ViewItem* kept = Item_With(view, VIEW_CHECK_BOX, "große Schlüsselweite");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->colour, UI_RED);
    EXPECT_EQ(f.hv_set, 1);
    const ViewItem* grades = List_Of(&f.grade_index);
    ASSERT_NE(grades, nullptr);
    EXPECT_EQ(grades->entries[GRADE_4_8].colour, UI_BLACK);
    EXPECT_EQ(grades->entries[GRADE_A50].colour, UI_BROWN);

    nad->na_de_flag = 1;
    Build();
    nad->na_de_flag = saved;
    grades = List_Of(&f.grade_index);
    for (int g : {GRADE_4_8, GRADE_5_8, GRADE_6_8})
        EXPECT_EQ(grades->entries[g].colour, UI_GREY) << g;
    for (int g : {GRADE_4_6, GRADE_5_6, GRADE_8_8, GRADE_10_9})
        EXPECT_EQ(grades->entries[g].colour, UI_BLACK) << g;
    /* the size list in order of diameter: M14, M18 and M22 in grey */
    const ViewItem* sizes = Size_List();
    ASSERT_NE(sizes, nullptr);
    EXPECT_STREQ(sizes->entries[5].text, "M14");
    EXPECT_EQ(sizes->entries[5].colour, UI_GREY);
    EXPECT_EQ(sizes->entries[8].colour, UI_BLACK);          /* M20 */
    EXPECT_EQ(*sizes->value, 3);                            /* M10 */
}

/* User dimensions: the catalogue size is no longer chosen; an oversized
   hole shows its clearance read-only. */
TEST_F(FastenerForm, UserDimensions)
{
    f.nonstandard_size = 1;
    f.bore_type = HOLE_OVERSIZED;
    Build();
    const ViewItem* sizes = Size_List();
    ASSERT_NE(sizes, nullptr);
    EXPECT_EQ(*sizes->enabled, ITEM_DISABLED);
    const ViewItem* clearance = Field_Of(view, &f.clearance);
    ASSERT_NE(clearance, nullptr);
    EXPECT_EQ(clearance->enabled, &ITEM_DISABLED);
    const ViewItem* A = Field_Of(view, &f.A);
    ASSERT_NE(A, nullptr);
    EXPECT_STREQ(A->text, "%6.3f");
    EXPECT_EQ(A->x, 10 + 240);
    EXPECT_NE(Caption_With(view, "cm²"), nullptr);
    EXPECT_NE(Item_With(view, VIEW_OPTION_BUTTON, "beidseitig"), nullptr);
    EXPECT_EQ(*Field_Of(view, &f.d)->enabled, ITEM_ENABLED);
    f.bore_type = HOLE_NORMAL;
    Build();
    EXPECT_NE(Field_Of(view, &f.clearance)->enabled, &ITEM_DISABLED);
}

/* The hole size that the 2025 edition fixes for a catalogue bolt is shown
   read-only in brown, as every value the program derives; its caption stays
   black. The user's own size (2010, or a non-standard bolt) is editable in
   black. */
TEST_F(FastenerForm, FixedHoleSizesAreBrown)
{
    struct Case {
        int edition, nonstandard, bore_type;
        double* field;
        int colour;
    };
    double* const extra = &f.bore_extra;
    const Case cases[] = {
        {EDITION_2025, 0, HOLE_OVERSIZED, extra, UI_BROWN},
        {EDITION_2025, 1, HOLE_OVERSIZED, extra, UI_BLACK},
        {EDITION_2010, 0, HOLE_OVERSIZED, extra, UI_BLACK},
        {EDITION_2025, 0, 2, nullptr, UI_BROWN},           /* slotted: the shown hole length */
    };
    for (const Case& c : cases) {
        EditionScope edition(c.edition);
        /* through both conversions, as a page build does: a slotted hole
           shows its length, kept per record */
        Fastener_Form_To_Record(&f);
        f.nonstandard_size = c.nonstandard;
        f.bore_type = c.bore_type;
        f.bore_extra = 6.0;
        f.hv_set = 0;
        Fastener_Record_To_Form(&f);
        Build();
        const char* label = c.field ? "großes Lochspiel" : "Lochlänge";
        const ViewItem* caption = Caption_With(view, label);
        ASSERT_NE(caption, nullptr) << label;
        EXPECT_EQ(caption->colour, UI_BLACK) << label;
        const ViewItem* field = nullptr;
        for (const ViewItem* it : Items(view))
            if (it->kind == VIEW_FLOAT && it->y == caption->y && (!c.field || it->dvalue == c.field))
                field = it;
        ASSERT_NE(field, nullptr) << label;
        EXPECT_EQ(field->colour, c.colour) << label << " edition " << c.edition << " own size " << c.nonstandard;
    }
}

/* Two fastener blocks on a page keep their own size rows. */
TEST_F(FastenerForm, TwoBlocksKeepTheirSizes)
{
    FastenerRecord g;
    Set_Fastener_Record_Defaults(&g);
    Fastener_Record_To_Form(&g);
    auto page = [&]() {
        New_Page();
        y = 0;
        Fastener_Sub_Form(&f, view, 10, &y, 22, 18, 600, 1, 0x86, 1);
        Fastener_Sub_Form(&g, view, 10, &y, 22, 18, 600, 1, 0x86, 1);
    };
    page();
    std::vector<const ViewItem*> sizes;
    for (const ViewItem* it : Items(view))
        if (it->kind == VIEW_LIST && it->aux2 == 14)
            sizes.push_back(it);
    ASSERT_EQ(sizes.size(), 2u);
    *sizes[0]->value = 5;                                   /* M14 */
    *sizes[1]->value = 12;                                  /* M30 */
    page();
    page();
    EXPECT_EQ(FASTENER_SUB_FORM_SLOT, 2);
    /* the sizes chosen are taken on the way back, each into its record */
    Fastener_Form_To_Record(&f);
    Fastener_Form_To_Record(&g);
    EXPECT_EQ(f.size_index, SIZE_M14);
    EXPECT_EQ(g.size_index, SIZE_M30);
    Fastener_Record_To_Form(&f);
}

/* A slot that another record occupies starts from that record's size (an
   earlier block of the page left out must not hand its row on); beyond
   the 200 slots a block works from its record at every build. */
TEST_F(FastenerForm, SlotsFollowTheirRecords)
{
    FastenerRecord g;
    Set_Fastener_Record_Defaults(&g);
    g.size_index = SIZE_M30;
    Fastener_Record_To_Form(&g);
    Build(0x86);
    const ViewItem* sizes = Size_List();
    ASSERT_NE(sizes, nullptr);
    *sizes->value = 5;                                      /* M14 for f */
    New_Page();
    y = 0;
    Fastener_Sub_Form(&g, view, 10, &y, 22, 18, 600, 1, 0x86, 1);
    EXPECT_EQ(g.size_index, SIZE_M30);
    for (int slot : {199, 200, 4711}) {
        New_Page();
        Set_Fastener_Sub_Form_Slot(slot);
        y = 0;
        Fastener_Sub_Form(&g, view, 10, &y, 22, 18, 600, 1, 0x86, 1);
        EXPECT_EQ(g.size_index, SIZE_M30) << slot;
        EXPECT_EQ(FASTENER_SUB_FORM_SLOT, slot + 1);
    }
    Fastener_Form_To_Record(&g);
}

/* A page opened anew on a record at the same place starts from its record:
   the row M10 chosen on the last page does not turn the new record's M20
   into M10 (the program keeps the rows between builds of one page only). */
TEST_F(FastenerForm, NewPageStartsFromItsRecord)
{
    Build(0x86);
    const ViewItem* sizes = Size_List();
    ASSERT_NE(sizes, nullptr);
    *sizes->value = 3;                                      /* M10 */
    Build(0x86);
    Fastener_Form_To_Record(&f);
    ASSERT_EQ(f.size_index, SIZE_M10);
    /* the next page: a fresh record in the same place, M20 */
    Set_Fastener_Record_Defaults(&f);
    Fastener_Record_To_Form(&f);
    Build(0x86);
    EXPECT_EQ(f.size_index, SIZE_M20);
}

/* A page started anew keeps nothing of the last one: a row chosen and not
   taken back (M10 on the M20 record) is gone after the reset, though the
   record and its place are the same. */
TEST_F(FastenerForm, ResetPageForgetsTheRows)
{
    Build(0x86);
    const ViewItem* sizes = Size_List();
    ASSERT_NE(sizes, nullptr);
    *sizes->value = 3;                                      /* M10 */
    Reset_Fastener_Sub_Form();
    Build(0x86);
    Fastener_Form_To_Record(&f);
    EXPECT_EQ(f.size_index, SIZE_M20);
    Fastener_Record_To_Form(&f);
}

/* Rivets and pins show their own lines and end there. */
TEST_F(FastenerForm, RivetAndPin)
{
    EditionScope edition(EDITION_2025);
    f.kind = FASTENER_RIVET;
    f.material_index = 0;
    f.countersunk = 1;
    Build();
    EXPECT_NE(Caption_With(view, "Nietwerkstoff"), nullptr);
    EXPECT_NE(Caption_With(view, "s. NA-DE"), nullptr);
    EXPECT_NE(Field_Of(view, &f.d0_given), nullptr);
    EXPECT_NE(Caption_With(view, "Senkung der Köpfe"), nullptr);
    EXPECT_EQ(Caption_With(view, "Schraubengröße"), nullptr);
    f.kind = FASTENER_PIN;
    f.material_index = 2;
    Build();
    EXPECT_NE(Caption_With(view, "Bolzenwerkstoff"), nullptr);
    EXPECT_NE(Caption_With(view, "Stahlsorte"), nullptr);           /* its material */
    EXPECT_NE(Field_Of(view, &f.d_pin), nullptr);
    EXPECT_NE(Item_With(view, VIEW_CHECK_BOX, "Bolzen austauschbar"), nullptr);
}

/* The note on four bolts per row: five lines, y + 54 + 2 steps. */
TEST_F(FastenerForm, FourBoltRowNote)
{
    y = 10;
    EXPECT_EQ(Add_Four_Bolt_Row_Note(view, 5, &y, 22, UI_BROWN), 10 + 54 + 44);
    EXPECT_EQ(y, 108);
    std::vector<const ViewItem*> lines = Items(view);
    ASSERT_EQ(lines.size(), 5u);
    const int dy[5] = {0, 18, 40, 58, 76};
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(lines[i]->y, 10 + dy[i]);
        EXPECT_EQ(lines[i]->colour, UI_BROWN);
    }
    EXPECT_STREQ(lines[4]->text, "Randbedingungen durchgeführt.");
}

/* The page's conversion takes what follows from the catalogue (a new size
   brings its diameter and areas) but never a clamp of a typed value or a
   switch the fastener cannot take: those stay as typed, the check computes
   with a derived copy. */
TEST_F(FastenerForm, TheConversionKeepsTypedValues)
{
    struct Case {
        const char* what;
        void (*set)(FastenerRecord*);
        bool (*kept)(const FastenerRecord*);
    };
    const Case CASES[] = {
        { "slip resistant without preload (4.6, no HV set)",
          [](FastenerRecord* r) { r->grade_index = GRADE_4_6; r->hv_set = 0; r->slip_resistant = 1; },
          [](const FastenerRecord* r) { return r->slip_resistant == 1; } },
        { "user f_yb 800.05 above f_ub 800",
          [](FastenerRecord* r) { r->user_strengths = 1; r->f_yb = 800.05; r->f_ub = 800.0; },
          [](const FastenerRecord* r) { return r->f_yb == 800.05; } },
        { "anchor thread length 10 below its 40 mm",
          [](FastenerRecord* r) { r->kind = FASTENER_ANCHOR; r->thread_length = 10.0; },
          [](const FastenerRecord* r) { return r->thread_length == 10.0; } },
        { "anchor plate 300 wider than d + 6 t_h = 20 + 6 x 20",
          [](FastenerRecord* r) { r->kind = FASTENER_ANCHOR; r->anchor_plate = 1; r->d_h = 300.0; },
          [](const FastenerRecord* r) { return r->d_h == 300.0; } },
        { "washer on one side for the preloaded M20, which has them on both",
          [](FastenerRecord* r) { r->washers = 1; },
          [](const FastenerRecord* r) { return r->washers == 1; } },
    };
    for (const Case& c : CASES) {
        Set_Fastener_Record_Defaults(&f);
        Fastener_Record_To_Form(&f);
        c.set(&f);
        Fastener_Form_To_Record(&f);
        EXPECT_TRUE(c.kept(&f)) << c.what;
    }
    /* a catalogue size chosen brings its values: M24, A_s = 353 mm² */
    Set_Fastener_Record_Defaults(&f);
    Fastener_Record_To_Form(&f);
    f.size_index = SIZE_M24;
    Fastener_Form_To_Record(&f);
    EXPECT_DOUBLE_EQ(f.d, 24.0);
    EXPECT_NEAR(f.A_s, 353.0, 0.5);
}

/* Where the user sees a switch the record holds set: a check box bound to
   it, or an option button for its value; or, for an input the edition
   replaces, the edition's red note. */
static bool Seen(int view, const int* field, const char* edition_note)
{
    for (const ViewItem* it : Items(view)) {
        if (it->kind == VIEW_CHECK_BOX && it->value == field)
            return true;
        if (it->kind == VIEW_OPTION_BUTTON && it->value == field && it->aux == *field)
            return true;
        if (edition_note && it->kind == VIEW_CAPTION && it->text && strstr(it->text, edition_note))
            return true;
    }
    return false;
}

/* No switch the record holds set is hidden by another choice: over every
   combination of the bolt's switches, on each bolt page, every set switch
   is shown where it is offered, or red with "hier nicht vorgesehen" where
   another choice hides it (the large wrench size hides the countersink, a
   stainless class the tapped hole, a fit bolt, countersink or tapped hole
   the hole type, a size other than M12 and M14 the 2 mm clearance, ...).
   A page that offers a switch only set (the HV set of K25's bolts) shows it
   red where the file holds it clear. The page is built as it is after a way
   back. */
TEST_F(FastenerForm, NoSetSwitchIsHidden)
{
    /* the full block, K20's, component 11's and K25's bolt pages */
    const int PAGES[] = {0, 0x01 | 0x04 | 0x80, 0x02, 0x02 | 0x04 | 0x08 | 0x80};
    const int GRADES[] = {GRADE_10_9, GRADE_A70};
    const int SIZES[] = {SIZE_M20, SIZE_M12};
    int cases = 0, kept_seen = 0;
    for (int edition : {EDITION_2010, EDITION_2025}) {
        EditionScope scope(edition);
        for (int page : PAGES)
            for (int grade : GRADES)
                for (int size : SIZES)
                    for (int bits = 0; bits < 128; bits++) {
                        Set_Fastener_Record_Defaults(&f);
                        f.grade_index = grade;
                        f.size_index = size;
                        f.hv_set = bits & 1;
                        f.countersunk = (bits >> 1) & 1;
                        f.threaded_hole = (bits >> 2) & 1;
                        f.fit_bolt = (bits >> 3) & 1;
                        f.two_mm_clearance = (bits >> 4) & 1;
                        f.bore_type = (bits >> 5) & 1 ? HOLE_SHORT_SLOT_ALONG : HOLE_NORMAL;
                        f.nonstandard_size = (bits >> 6) & 1;
                        /* the page's way back and the next build */
                        Fastener_Record_To_Form(&f);
                        Fastener_Form_To_Record(&f);
                        Fastener_Record_To_Form(&f);
                        Build(page);
                        cases++;
                        const std::string what = "edition " + std::to_string(edition) + " page " +
                                                 std::to_string(page) + " grade " + std::to_string(grade) +
                                                 " size " + std::to_string(size) + " bits " + std::to_string(bits);
                        /* the user's value of an input the edition may replace
                           (the file's) beside the derived one the record shows */
                        const int* bore = f.entered_held ? &f.entered.bore_type : &f.bore_type;
                        const int* two_mm = f.entered_held ? &f.entered.two_mm_clearance : &f.two_mm_clearance;
                        struct Switch {
                            const char* name;
                            const int* users;
                            const int* shown;
                            const char* edition_note;
                            int only_offered;       /* the value that needs no box of its own */
                        };
                        /* an HV page requires the set and says so in its notes */
                        const Switch SWITCHES[] = {
                            {"hv_set", &f.hv_set, &f.hv_set, nullptr, (page & 0x08) ? 1 : 0},
                            {"countersunk", &f.countersunk, &f.countersunk, "Senkschraube aus Edelstahl", 0},
                            {"threaded_hole", &f.threaded_hole, &f.threaded_hole, nullptr, 0},
                            {"fit_bolt", &f.fit_bolt, &f.fit_bolt, nullptr, 0},
                            {"two_mm_clearance", two_mm, &f.two_mm_clearance, "Lochspiel 2 mm ist in dieser Ausgabe", 0},
                            {"bore_type", bore, &f.bore_type, "Langloch ist in dieser Ausgabe", 0},
                        };
                        for (const Switch& s : SWITCHES) {
                            if (*s.users == s.only_offered)
                                continue;
                            const bool seen = Seen(view, s.users, s.edition_note) ||
                                              (*s.shown == *s.users && Seen(view, s.shown, nullptr));
                            EXPECT_TRUE(seen) << s.name << " hidden, " << what;
                            if (s.only_offered == 1) {
                                const ViewItem* box = Item_With(view, VIEW_CHECK_BOX, "große Schlüsselweite");
                                EXPECT_TRUE(box && box->colour == UI_RED && Caption_With(view, "hier nicht vorgesehen"))
                                    << s.name << " not red, " << what;
                            }
                        }
                        if (Caption_With(view, "hier nicht vorgesehen"))
                            kept_seen++;
                        Fastener_Form_To_Record(&f);
                    }
    }
    EXPECT_GT(kept_seen, 0);
    EXPECT_EQ(cases, 2 * 4 * 2 * 2 * 128);
}

/* The case of the report: K20's page, normal wrench size, "Senkschraube"
   ticked, then the large wrench size: the countersink is red with its
   note, and a click on it clears it; back at the normal wrench size it is
   an ordinary check box again. */
TEST_F(FastenerForm, TheLargeWrenchSizeKeepsTheCountersinkRed)
{
    const int K20 = 0x01 | 0x04 | 0x80;
    f.hv_set = 0;
    Build(K20);
    const ViewItem* box = Item_With(view, VIEW_CHECK_BOX, "Senkschraube");
    ASSERT_NE(box, nullptr);
    *box->value = 1;
    f.hv_set = 1;
    Fastener_Form_To_Record(&f);
    Fastener_Record_To_Form(&f);
    Build(K20);
    box = Item_With(view, VIEW_CHECK_BOX, "Senkschraube");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->colour, UI_RED);
    const ViewItem* note = Caption_With(view, "hier nicht vorgesehen");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->y, box->y + 2);
    /* the computation takes the countersink: no preload */
    EXPECT_NE(Caption_With(view, "Senkschraube: nicht vorgespannt"), nullptr);
    f.hv_set = 0;
    Build(K20);
    box = Item_With(view, VIEW_CHECK_BOX, "Senkschraube");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->colour, UI_BLACK);
    f.hv_set = 1;
    Build(K20);
    *Item_With(view, VIEW_CHECK_BOX, "Senkschraube")->value = 0;
    Build(K20);
    EXPECT_EQ(Item_With(view, VIEW_CHECK_BOX, "Senkschraube"), nullptr);
    Fastener_Form_To_Record(&f);
    EXPECT_EQ(f.countersunk, 0);
    Fastener_Record_To_Form(&f);
}

/* The page and the check read one table of what a page withholds: on K25's
   bolt page (HV sets required) user strengths below an HV set's (f_yb above
   540 and f_ub above 700 N/mm² by a tenth) stand red with their note
   exactly where the check refuses them; on the full block neither. */
TEST_F(FastenerForm, UserStrengthsBelowAnHvSetAreRedWhereTheCheckRefusesThem)
{
    const int K25 = 0x02 | 0x04 | 0x08 | 0x80;
    struct Case {
        int page;
        double f_yb, f_ub;
        int refused;
    };
    const Case CASES[] = {{K25, 540.0, 800.0, 1}, {K25, 640.0, 700.0, 1}, {K25, 540.1, 700.1, 0},
                          {K25, 640.0, 800.0, 0}, {0, 540.0, 700.0, 0}};
    /* "Vorgabe" ticked on the page first: its values are then the record's */
    Fastener_Form_To_Record(&f);
    f.user_strengths = 1;
    Fastener_Record_To_Form(&f);
    Build(K25);
    for (const Case& c : CASES) {
        Fastener_Form_To_Record(&f);
        f.f_yb = c.f_yb;
        f.f_ub = c.f_ub;
        EXPECT_EQ(Check_Fastener_Options_Offered(&f, c.page, nullptr, 0, NO_FIELD), c.refused) << c.f_yb;
        Fastener_Record_To_Form(&f);
        Build(c.page);
        EXPECT_EQ(Caption_With(view, "unter den Mindestwerten der HV-Garnitur (540 / 700 N/mm²): hier nicht vorgesehen") !=
                      nullptr,
                  c.refused == 1)
            << c.page << " " << c.f_yb << " " << c.f_ub;
    }
}

/* On the components' bolt pages a fastener the page does not offer is kept
   red and computed as the file has it: each value its derivation reads of
   it has its field under the kept kind or switch, and a value it does not
   read (the clearance beside a countersink, which takes the normal hole;
   the nut's countersink in 2025) none. */
TEST_F(FastenerForm, AKeptKindOrOptionShowsTheValuesItReads)
{
    const int K14 = 0x02 | 0x04 | 0x80, K20 = 0x01 | 0x04 | 0x80;
    struct Case {
        const char* what;
        int edition, page;
        void (*set)(FastenerRecord* f);
        double FastenerRecord::*value;
        bool shown;
    };
    const Case CASES[] = {
        {"rivet's hole", EDITION_2010, K14, [](FastenerRecord* f) { f->kind = FASTENER_RIVET; },
         &FastenerRecord::d0_given, true},
        {"pin's diameter", EDITION_2025, K20, [](FastenerRecord* f) { f->kind = FASTENER_PIN; },
         &FastenerRecord::d_pin, true},
        {"pin's hole", EDITION_2025, K20, [](FastenerRecord* f) { f->kind = FASTENER_PIN; },
         &FastenerRecord::d0_given, true},
        {"anchor's embedment, 2010", EDITION_2010, K14,
         [](FastenerRecord* f) { f->kind = FASTENER_ANCHOR; f->threaded_hole = 0; },
         &FastenerRecord::thread_length, true},
        {"anchor's embedment, 2025", EDITION_2025, 0,
         [](FastenerRecord* f) { f->kind = FASTENER_ANCHOR; f->threaded_hole = 0; },
         &FastenerRecord::thread_length, true},
        {"countersink of a page without", EDITION_2025, K14, [](FastenerRecord* f) { f->countersunk = 1; },
         &FastenerRecord::t_ks, true},
        {"nut countersink of a page without, 2010", EDITION_2010, K14,
         [](FastenerRecord* f) { f->countersunk = 1; f->t_ms = 5.0; }, &FastenerRecord::t_ms, true},
        {"countersink behind the large wrench size", EDITION_2010, K20,
         [](FastenerRecord* f) { f->countersunk = 1; }, &FastenerRecord::t_ks, true},
        {"oversized hole of a page without holes", EDITION_2010, K20,
         [](FastenerRecord* f) { f->bore_type = HOLE_OVERSIZED; f->bore_extra = 5.0; },
         &FastenerRecord::bore_extra, true},
        {"oversized hole beside a countersink", EDITION_2010, K14,
         [](FastenerRecord* f) { f->bore_type = HOLE_OVERSIZED; f->countersunk = 1; },
         &FastenerRecord::bore_extra, false},
        {"tapped hole of a page without", EDITION_2025, K20, [](FastenerRecord* f) { f->threaded_hole = 1; },
         &FastenerRecord::thread_length, true},
        {"tapped hole of a fit bolt", EDITION_2025, K20,
         [](FastenerRecord* f) { f->threaded_hole = 1; f->fit_bolt = 1; }, &FastenerRecord::thread_length, false},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.what);
        EditionScope edition(c.edition);
        Fastener_Form_To_Record(&f);
        Set_Fastener_Record_Defaults(&f);
        c.set(&f);
        /* the page's way back and the next build */
        Fastener_Record_To_Form(&f);
        Fastener_Form_To_Record(&f);
        Fastener_Record_To_Form(&f);
        Build(c.page);
        EXPECT_EQ(Field_Of(view, &(f.*c.value)) != nullptr, c.shown);
    }
}

}  // namespace
}  // namespace forms_fastener_form_test
