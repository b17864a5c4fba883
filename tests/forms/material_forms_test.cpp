#include <gtest/gtest.h>

#include <string>

#include "form_fixture.h"
#include "forms/material_forms.h"
#include "material/steel_grades.h"
#include "support/edition_scope.h"

namespace forms_material_forms_test {
namespace {

namespace {

class MaterialForm : public FormView {
protected:
    SteelMaterial m;
    int y = 0;
    void SetUp() override
    {
        FormView::SetUp();
        Reset_Steel_Material_Sub_Form();
        Set_Default_Steel_Material(&m);
    }
    /* One page with the material sub-form at (10, 100). */
    void Build(SteelMaterial* material, int enabled = 1, int flags = 0)
    {
        New_Page();
        y = 100;
        Steel_Material_Sub_Form(material, view, 10, &y, 22, 18, 600, enabled, UI_BLACK, flags);
    }
    const ViewItem* First_List()
    {
        for (const ViewItem* it : Items(view))
            if (it->kind == VIEW_LIST)
                return it;
        return nullptr;
    }
    /* The value that follows the sub-form's items: its closing slot. */
    int Closing_Slot() { return Next_Enable_Slot()[-1]; }
};

}

/* The 2010 edition offers the 26 structural grades, the 2025 edition all
   51 rows with the three separators. */
TEST_F(MaterialForm, ListOfTheEdition)
{
    {
        EditionScope edition(EDITION_2010);
        Build(&m);
        const ViewItem* list = First_List();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->aux2, 26);
        EXPECT_EQ(list->x, 10 + 80);
        EXPECT_EQ(list->colour, 12);                        /* characters */
        EXPECT_STREQ(list->entries[0].text, STEEL_GRADES[0].name);
        EXPECT_EQ(list->entries[0].colour, UI_GREEN);
        EXPECT_EQ(list->entries[4].colour, UI_BROWN);
    }
    EditionScope edition(EDITION_2025);
    Build(&m);
    const ViewItem* list = First_List();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->aux2, 51);
    for (int separator : {26, 31, 45}) {
        EXPECT_STREQ(list->entries[separator].text, "-----");
        EXPECT_EQ(list->entries[separator].colour, UI_SILVER);
    }
    EXPECT_STREQ(list->entries[27].text, STEEL_GRADES[31].name);
    EXPECT_STREQ(list->entries[32].text, STEEL_GRADES[35].name);
    EXPECT_STREQ(list->entries[46].text, STEEL_GRADES[26].name);
    EXPECT_EQ(Caption_With(view, "Stahlsorte")->x, 10);
    const ViewItem* user = Item_With(view, VIEW_CHECK_BOX, "Vorgabe");
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->x, 10 + 242);
    EXPECT_EQ(user->value, &m.user_values);
    EXPECT_EQ(Caption_With(view, "Kennung")->y, 100 + 22);
    EXPECT_EQ(y, 100 + 44);
    EXPECT_EQ(Closing_Slot(), ITEM_ENABLED);
}

struct RowCase {
    int row;
    int grade;
    std::vector<std::pair<const char*, int>> notes;     /* text, dy */
};

/* rows 27-30 -> +4, 32-44 -> +3, 46-50 -> -20 */
const RowCase ROWS[] = {
    {27, 31, {{"hochfester", -5}, {"Stahl", 4}}},
    {46, 26, {{"Edelstahl", 0}}},
    {32, 35, {{"Flacherzeugnis", 0}}},
    {30, 34, {{"hochfester", -5}, {"Stahl", 4}}},
    {50, 30, {{"Edelstahl", 0}}},
    {25, 25, {}},
};

/* The row chosen in the list drives the grade; the group note stands at
   x + 307 in brown. */
TEST_F(MaterialForm, ChosenRowSetsTheGrade)
{
    EditionScope edition(EDITION_2025);
    for (const RowCase& c : ROWS) {
        Set_Default_Steel_Material(&m);
        Reset_Steel_Material_Sub_Form();
        Build(&m);
        *First_List()->value = c.row;
        Build(&m);
        EXPECT_EQ(m.grade_index, c.grade) << c.row;
        for (const auto& note : c.notes) {
            const ViewItem* it = Caption_With(view, note.first);
            ASSERT_NE(it, nullptr) << note.first;
            EXPECT_EQ(it->x, 10 + 307);
            EXPECT_EQ(it->y, 100 + note.second);
            EXPECT_EQ(it->colour, UI_BROWN);
            EXPECT_EQ(it->font, UI_FONT_INDEX);
        }
        if (c.notes.empty()) {
            EXPECT_EQ(Caption_With(view, "Edelstahl"), nullptr);
        }
    }
}

/* A separator row restores the row the slot had: the grade stays. */
TEST_F(MaterialForm, SeparatorKeepsTheGrade)
{
    EditionScope edition(EDITION_2025);
    m.grade_index = 33;                                      /* row 29 */
    Build(&m);
    EXPECT_EQ(*First_List()->value, 29);
    for (int separator : {26, 31, 45}) {
        *First_List()->value = separator;
        Build(&m);
        EXPECT_EQ(m.grade_index, 33) << separator;
        EXPECT_EQ(*First_List()->value, 29) << separator;
    }
}

/* A flat-product row under the 2010 edition lies outside the list: row 0,
   S235. */
TEST_F(MaterialForm, RowOutsideThe2010ListFallsBackToS235)
{
    {
        EditionScope edition(EDITION_2025);
        m.grade_index = 40;
        Build(&m);
        EXPECT_EQ(*First_List()->value, 37);
    }
    /* 2010 shows S235, which it computes with; the record keeps S550 MC */
    EditionScope edition(EDITION_2010);
    Build(&m);
    EXPECT_EQ(*First_List()->value, 0);
    EXPECT_EQ(m.grade_index, 40);
}

/* Under 2010 a kept grade of the 2025 list is computed as S235: the group
   caption beside the list names what is computed (S235 has none), the note
   below names the kept grade. */
TEST_F(MaterialForm, KeptGradeCaptionNamesWhatIsComputed)
{
    struct KeptCase { int grade; const char* caption_2025; };
    static const KeptCase CASES[] = { {26, "Edelstahl"}, {31, "hochfester"}, {40, "Flacherzeugnis"} };
    for (const KeptCase& c : CASES) {
        Set_Default_Steel_Material(&m);
        Reset_Steel_Material_Sub_Form();
        m.grade_index = c.grade;
        {
            EditionScope edition(EDITION_2025);
            Build(&m);
            EXPECT_NE(Caption_With(view, c.caption_2025), nullptr) << c.grade;
        }
        EditionScope edition(EDITION_2010);
        Build(&m);
        EXPECT_EQ(m.grade_index, c.grade);
        EXPECT_EQ(Caption_With(view, c.caption_2025), nullptr) << c.grade;
        EXPECT_EQ(Caption_With(view, "Stahl"), nullptr) << c.grade;
        EXPECT_NE(Caption_With(view, "gerechnet mit S235"), nullptr) << c.grade;
    }
}

/* Two materials on a page keep their own rows across rebuilds, and the row
   is the list's from then on, not the grade's. */
TEST_F(MaterialForm, TwoMaterialsKeepTheirRows)
{
    EditionScope edition(EDITION_2025);
    SteelMaterial second;
    Set_Default_Steel_Material(&second);
    second.grade_index = 8;
    auto page = [&]() {
        New_Page();
        y = 100;
        Steel_Material_Sub_Form(&m, view, 10, &y, 22, 18, 600, 1, UI_BLACK, 0);
        Steel_Material_Sub_Form(&second, view, 10, &y, 22, 18, 600, 1, UI_BLACK, 0);
    };
    page();
    std::vector<const ViewItem*> lists;
    for (const ViewItem* it : Items(view))
        if (it->kind == VIEW_LIST)
            lists.push_back(it);
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_NE(lists[0]->value, lists[1]->value);
    *lists[0]->value = 3;
    *lists[1]->value = 12;
    page();
    page();
    EXPECT_EQ(m.grade_index, 3);
    EXPECT_EQ(second.grade_index, 12);
    m.grade_index = 20;                                      /* not the list's */
    page();
    EXPECT_EQ(m.grade_index, 3);
}

/* Beyond the 30 slots a sub-form works from its record at every build. */
TEST_F(MaterialForm, BeyondTheLastSlot)
{
    EditionScope edition(EDITION_2025);
    m.grade_index = 33;
    for (int slot : {29, 30, 35, 1000}) {
        New_Page();
        Set_Steel_Material_Sub_Form_Slot(slot);
        y = 0;
        Steel_Material_Sub_Form(&m, view, 10, &y, 22, 18, 600, 1, UI_BLACK, 0);
        EXPECT_EQ(*First_List()->value, 29) << slot;
        EXPECT_EQ(m.grade_index, 33) << slot;
        EXPECT_EQ(STEEL_MATERIAL_SUB_FORM_SLOT, slot + 1);
    }
}

/* User values: the grade list is disabled, the designation stays editable,
   f_y and f_u follow; f_y 400 above f_u 360 marks f_u red; band 1 is the
   value in use. */
TEST_F(MaterialForm, UserValues)
{
    m.user_values = 1;
    m.f_y1 = m.f_y2 = m.f_y3 = 400;
    m.f_u1 = m.f_u2 = m.f_u3 = 360;
    Build(&m, 1, SUB_FORM_BETA_W | SUB_FORM_E | SUB_FORM_ALPHA_T);
    EXPECT_EQ(*First_List()->enabled, ITEM_DISABLED);
    const ViewItem* designation = nullptr;
    for (const ViewItem* it : Items(view))
        if (it->kind == VIEW_TEXT)
            designation = it;
    ASSERT_NE(designation, nullptr);
    EXPECT_EQ(*designation->enabled, ITEM_ENABLED);
    EXPECT_EQ(designation->y2, 25);
    EXPECT_DOUBLE_EQ(m.f_u3, 360.0);
    EXPECT_DOUBLE_EQ(m.f_y, 400.0);
    Build(&m, 1, SUB_FORM_BETA_W | SUB_FORM_E | SUB_FORM_ALPHA_T);
    const ViewItem* f_y = Field_Of(view, &m.f_y1);
    const ViewItem* f_u = Field_Of(view, &m.f_u1);
    ASSERT_NE(f_y, nullptr);
    ASSERT_NE(f_u, nullptr);
    EXPECT_EQ(f_y->colour, UI_BLACK);
    EXPECT_EQ(f_u->colour, UI_RED);
    /* only the field: its caption, symbol and index (left of it) stay black */
    for (const ViewItem* it : Items(view)) {
        if (it->kind == VIEW_CAPTION && it->x < f_u->x && it->y >= f_u->y - 2 && it->y <= f_u->y + 2) {
            EXPECT_EQ(it->colour, UI_BLACK) << it->text;
        }
    }
    EXPECT_EQ(f_y->x, 10 + 180);
    EXPECT_EQ(f_y->y, 100 + 44);
    EXPECT_EQ(f_u->y, 100 + 66);
    EXPECT_NE(Caption_With(view, "char. Streckgrenze"), nullptr);
    const ViewItem* E = Field_Of(view, &m.E);
    ASSERT_NE(E, nullptr);
    EXPECT_EQ(E->x, 10 + 164);
    EXPECT_STREQ(E->text, "%8.1f");
    const ViewItem* beta = Field_Of(view, &m.beta_w);
    ASSERT_NE(beta, nullptr);
    EXPECT_STREQ(beta->text, "%6.2f");
    double v = 1.7;
    beta->change_float(&v);
    EXPECT_DOUBLE_EQ(v, 1.0);
    ASSERT_NE(Field_Of(view, &m.alpha_T), nullptr);
    EXPECT_NE(Caption_With(view, "-5"), nullptr);
    EXPECT_EQ(y, 100 + 2 * 22 + 5 * 22);                     /* grade, designation, f_y, f_u, E, β_w, α_T */

    m.f_u1 = 500;
    Build(&m);
    Build(&m);
    EXPECT_EQ(Field_Of(view, &m.f_u1)->colour, UI_BLACK);
    EXPECT_EQ(Field_Of(view, &m.E), nullptr);               /* no flags */
}

/* One user value for every thickness: the bands a file holds otherwise
   (f_y 400 / 380 / 360) stay, named red under the values, until a value is
   typed there or "Vorgabe" is ticked; then every band takes it. */
TEST_F(MaterialForm, UserValueBandsOfTheFileStayUntilAValueIsTyped)
{
    const char* const NOTE = "t > 40 mm: f = 380.0 / 500.0 und 360.0 / 490.0 N/mm² hier nicht vorgesehen";
    m.user_values = 1;
    m.f_y1 = 400;
    m.f_u1 = 510;
    m.f_y2 = 380;
    m.f_u2 = 500;
    m.f_y3 = 360;
    m.f_u3 = 490;
    Build(&m);
    Build(&m);
    EXPECT_DOUBLE_EQ(m.f_y2, 380.0);
    EXPECT_DOUBLE_EQ(m.f_u3, 490.0);
    const ViewItem* note = Caption_With(view, NOTE);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->colour, UI_RED);
    EXPECT_GT(note->y, Field_Of(view, &m.f_u1)->y);
    m.f_y1 = 420;                                   /* typed */
    Build(&m);
    EXPECT_DOUBLE_EQ(m.f_y2, 420.0);
    EXPECT_DOUBLE_EQ(m.f_y3, 420.0);
    EXPECT_DOUBLE_EQ(m.f_u2, 510.0);
    EXPECT_DOUBLE_EQ(m.f_u3, 510.0);
    EXPECT_EQ(Caption_With(view, NOTE), nullptr);
    /* "Vorgabe" ticked on the page: the grade's bands give way to the value */
    SteelMaterial grade;
    Set_Default_Steel_Material(&grade);
    Build(&grade);
    grade.user_values = 1;
    grade.f_y1 = 300;
    Build(&grade);
    EXPECT_DOUBLE_EQ(grade.f_y2, 300.0);
    EXPECT_DOUBLE_EQ(grade.f_y3, 300.0);
}

/* A disabled sub-form: grey captions and entries, every slot disabled,
   the user lines in grey 130. */
TEST_F(MaterialForm, Disabled)
{
    m.user_values = 1;
    Build(&m, 0);
    EXPECT_EQ(Caption_With(view, "Stahlsorte")->colour, UI_SILVER);
    EXPECT_EQ(First_List()->entries[0].colour, UI_SILVER);
    EXPECT_EQ(Field_Of(view, &m.f_y1)->colour, UI_GREY);
    for (const ViewItem* it : Items(view))
        if (it->enabled) {
            EXPECT_EQ(*it->enabled, ITEM_DISABLED);
        }
    EXPECT_EQ(Closing_Slot(), ITEM_DISABLED);
}

/* Per-band mode: three pairs with their notes for a structural grade. */
TEST_F(MaterialForm, PerBandVariant)
{
    m.user_values = 1;
    m.grade_index = 8;
    m.f_y3 = 500;
    m.f_u3 = 400;
    New_Page();
    y = 100;
    Steel_Material_Sub_Form_Variant(&m, view, 10, &y, 22, 18, 600, 1, UI_BLACK, 0);
    EXPECT_NE(Caption_At(view, 10 + 151, 100 + 44 + 2), nullptr);
    EXPECT_STREQ(Caption_At(view, 10 + 151, 100 + 44 + 2)->text, "y,40");
    const ViewItem* note = Caption_With(view, "für Blechdicke max t \xF3 40 mm");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->y, 100 + 66 + 12);
    EXPECT_EQ(note->colour, UI_BLUE);
    EXPECT_NE(Caption_With(view, "für Blechdicke 40 mm < max t \xF3 80 mm"), nullptr);
    EXPECT_NE(Caption_With(view, "für Blechdicke max t > 80 mm"), nullptr);
    EXPECT_EQ(Field_Of(view, &m.f_u3)->colour, UI_RED);
    EXPECT_EQ(Field_Of(view, &m.f_u1)->colour, UI_BLACK);
    /* pairs 22 apart, notes 12 below, the next pair 18 below the note */
    EXPECT_EQ(Field_Of(view, &m.f_y2)->y, 100 + 66 + 12 + 18);
    EXPECT_EQ(y, 100 + 44 + 3 * (22 + 12 + 18));
    EXPECT_DOUBLE_EQ(m.f_y3, 500.0);                         /* nothing copied */
    /* the mode ends with the call: one value shown, the bands kept */
    Build(&m);
    EXPECT_DOUBLE_EQ(m.f_y3, 500.0);
    EXPECT_EQ(Field_Of(view, &m.f_y3), nullptr);
}

/* Library grades and aluminium alloys. */
TEST_F(MaterialForm, OtherKinds)
{
    m.kind = MATERIAL_KIND_LIBRARY;
    m.grade_index = 4;
    Build(&m);
    const ViewItem* list = First_List();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->aux2, 11);
    EXPECT_EQ(list->value, &m.grade_index);
    EXPECT_STREQ(list->entries[3].text, "---");
    EXPECT_EQ(list->entries[3].colour, UI_RED);
    EXPECT_EQ(list->entries[5].colour, UI_BROWN);
    m.kind = MATERIAL_KIND_ALUMINIUM;
    m.grade_index = 5;
    Build(&m);
    list = First_List();
    EXPECT_EQ(list->aux2, 97);
    EXPECT_EQ(list->colour, 16);
    EXPECT_EQ(list->entries[5].colour, UI_BROWN);
    EXPECT_EQ(list->entries[96].colour, UI_GREEN);
    EXPECT_NE(Caption_With(view, "Legierung"), nullptr);
    EXPECT_EQ(Item_With(view, VIEW_CHECK_BOX, "Vorgabe")->x, 10 + 265);
    EXPECT_EQ(m.grade_index, 5);
}

/* ---- Plate sub-form ---- */

class PlateForm : public FormView {
protected:
    SteelPlate plate;
    int y = 0;
    void SetUp() override
    {
        FormView::SetUp();
        Init_Steel_Plate(&plate);
        Set_Default_Steel_Material(&plate.material);
        Set_Plate_Sub_Form_Style(0);
    }
    void TearDown() override
    {
        Set_Plate_Sub_Form_Style(0);
        FormView::TearDown();
    }
    int Build(int flags)
    {
        New_Page();
        y = 50;
        return Plate_Sub_Form(&plate, view, 10, &y, 22, 18, 600, 1, UI_BLACK, flags, "st");
    }
};

TEST_F(PlateForm, LinesByTheFlags)
{
    EXPECT_EQ(Build(0), 50);
    EXPECT_TRUE(Items(view).empty());
    EXPECT_EQ(Build(SUB_FORM_CIRCULAR), 50);
    EXPECT_EQ(Field_Of(view, &plate.b), nullptr);

    EXPECT_EQ(Build(SUB_FORM_THICKNESS | SUB_FORM_WIDTH | SUB_FORM_LENGTH), 50 + 66);
    const ViewItem* t = Field_Of(view, &plate.t);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->x, 10 + 110);
    EXPECT_STREQ(t->text, "%6.1f");
    double v = -3;
    t->change_float(&v);
    EXPECT_EQ(v, 0.0);
    EXPECT_EQ(Caption_At(view, 10, 50)->text, std::string("Blechdicke"));
    EXPECT_STREQ(Caption_At(view, 10 + 80, 50)->text, "t");
    EXPECT_STREQ(Caption_At(view, 10 + 86, 52)->text, "st");
    EXPECT_STREQ(Caption_At(view, 10 + 88, 74)->text, "st");      /* after "b" */
    EXPECT_STREQ(Caption_At(view, 10 + 84, 96)->text, "st");      /* after "l" */
    EXPECT_STREQ(Caption_At(view, 10 + 175, 50)->text, "mm");
    EXPECT_EQ(Caption_At(view, 10 + 175, 50)->colour, UI_MID_GREY);
    EXPECT_NE(Caption_With(view, "Blechlänge"), nullptr);
    EXPECT_EQ(Caption_With(view, "Stahlsorte"), nullptr);

    EXPECT_EQ(Build(SUB_FORM_THICKNESS | SUB_FORM_MATERIAL), 50 + 22 + 44);
    EXPECT_EQ(Caption_With(view, "Stahlsorte")->y, 72);
}

/* Short labels, no labels; the diameter line keeps its label in every
   style; a round plate is as long as its diameter at the next build. */
TEST_F(PlateForm, StylesAndTheRoundPlate)
{
    EXPECT_EQ(Set_Plate_Sub_Form_Style(1), 80);
    Build(SUB_FORM_THICKNESS | SUB_FORM_WIDTH);
    EXPECT_NE(Caption_With(view, "Dicke"), nullptr);
    EXPECT_EQ(Field_Of(view, &plate.t)->x, 10 + 80);
    EXPECT_EQ(Set_Plate_Sub_Form_Style(7), 110);                   /* style 0 */
    EXPECT_EQ(Set_Plate_Sub_Form_Style(2), 30);
    Build(SUB_FORM_THICKNESS | SUB_FORM_WIDTH | SUB_FORM_CIRCULAR);
    EXPECT_EQ(Caption_With(view, "Blechdicke"), nullptr);
    EXPECT_EQ(Caption_With(view, "Dicke"), nullptr);
    const ViewItem* d = Caption_With(view, "Durchmesser");
    ASSERT_NE(d, nullptr);
    EXPECT_NE(Caption_With(view, "\x8C"), nullptr);
    EXPECT_EQ(Field_Of(view, &plate.l), nullptr);
    *Field_Of(view, &plate.b)->dvalue = 30;
    Build(SUB_FORM_THICKNESS | SUB_FORM_WIDTH | SUB_FORM_CIRCULAR);
    EXPECT_DOUBLE_EQ(plate.l, 30.0);
}

TEST_F(PlateForm, DisabledPlateIsGrey)
{
    New_Page();
    y = 50;
    Plate_Sub_Form(&plate, view, 10, &y, 22, 18, 600, 0, UI_BLACK, SUB_FORM_THICKNESS, "");
    const ViewItem* t = Field_Of(view, &plate.t);
    EXPECT_EQ(t->colour, UI_SILVER);
    EXPECT_EQ(*t->enabled, ITEM_DISABLED);
    EXPECT_EQ(Caption_With(view, "mm")->colour, UI_SILVER);
    EXPECT_EQ(Next_Enable_Slot()[-1], ITEM_DISABLED);
}

/* ---- Partial factors ---- */

class FactorForm : public FormView {
protected:
    PartialFactors f;
    int y = 0;
    void SetUp() override
    {
        FormView::SetUp();
        Init_Partial_Factors(&f);
    }
    void Build(int selection, int mode)
    {
        New_Page();
        y = 0;
        Partial_Factors_Sub_Form(&f, view, 10, &y, 22, 18, 600, 1, selection, mode);
    }
};

struct FactorColumns {
    int selection, mode;
    int symbol, field;
};

const FactorColumns FACTOR_COLUMNS[] = {
    {0, 0, 165, 205},     {0, 1, 335, 385},     {0, -1, 350, 385},    {0x100, 1, 350, 385},
    {0x180, 1, 335, 385}, {0x04, 1, 325, 360},  {0x404, 1, 310, 360}, {0x404, -1, 325, 360},
};

TEST_F(FactorForm, ColumnsAndLines)
{
    for (const FactorColumns& c : FACTOR_COLUMNS) {
        Build(c.selection, c.mode);
        const ViewItem* M0 = Field_Of(view, &f.annex.gamma_M0);
        if (c.selection == 0 || (c.selection & 0x154)) {
            ASSERT_NE(M0, nullptr) << c.selection;
            EXPECT_EQ(M0->x, 10 + c.field) << c.selection << " " << c.mode;
            EXPECT_NE(Caption_At(view, 10 + c.symbol, M0->y), nullptr) << c.selection << " " << c.mode;
        }
    }
    Build(0, 0);
    int fields = 0;
    for (const ViewItem* it : Items(view))
        if (it->kind == VIEW_FLOAT)
            fields++;
    EXPECT_EQ(fields, 12);
    EXPECT_EQ(y, 22 + 5 + 12 * 22);
    EXPECT_NE(Caption_With(view, "Querschnitte"), nullptr);
    Build(0x73, 1);
    EXPECT_NE(Caption_With(view, "Beanspruchbarkeit von Verbindungsmitteln"), nullptr);
    EXPECT_NE(Caption_With(view, ". . . . . . . . ."), nullptr);
    EXPECT_EQ(Field_Of(view, &f.annex.gamma_M1), nullptr);
    /* the lines whose masks share a bit with 0x73: γM0, γM2, γM4, γM6,ser */
    EXPECT_EQ(y, 22 + 4 * 22);
}

/* "genormt": every factor disabled, blue in the long-label modes. */
TEST_F(FactorForm, StandardFactorsAreNotEditable)
{
    f.take_from_annex = 1;
    Build(0, 1);
    const ViewItem* M2 = Field_Of(view, &f.annex.gamma_M2);
    EXPECT_EQ(*M2->enabled, ITEM_DISABLED);
    EXPECT_EQ(M2->colour, UI_BLUE);
    Build(0, 0);
    EXPECT_EQ(Field_Of(view, &f.annex.gamma_M2)->colour, UI_BLACK);
    const ViewItem* box = Item_With(view, VIEW_CHECK_BOX, "genormt)");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->x, 10 + 137);
    EXPECT_EQ(box->value, &f.take_from_annex);
    f.take_from_annex = 0;
    Build(0, 1);
    EXPECT_EQ(*Field_Of(view, &f.annex.gamma_M2)->enabled, ITEM_ENABLED);
}

}  // namespace
}  // namespace forms_material_forms_test
