#include <gtest/gtest.h>

#include <string>

#include "form_fixture.h"
#include "formkit/uiutil.h"
#include "forms/weld_sub_form.h"

namespace forms_weld_form_test {
namespace {

namespace {

class WeldForm : public FormView {
protected:
    WeldRecord w;
    int y = 0;
    void SetUp() override
    {
        FormView::SetUp();
        Init_Weld_Record(&w);
        Set_Weld_Record_Defaults(&w);
    }
    void Build(int flags, int enabled = 1)
    {
        New_Page();
        y = 100;
        Weld_Sub_Form(&w, view, 10, &y, 22, 18, 600, enabled, flags, nullptr);
    }
    const ViewItem* Option(const char* text) { return Item_With(view, VIEW_OPTION_BUTTON, text); }
};

}

/* The full block with a full butt weld: the kinds one under the other, the
   penetration options beside "Stumpfnaht", the length one step below
   "Lochschweißung". */
TEST_F(WeldForm, FullBlockOfAButtWeld)
{
    w.weld_type = WELD_BUTT;
    w.full_penetration = 1;
    Build(0);
    struct Expected {
        const char* text;
        int dx, dy, value;
    };
    const Expected options[] = {
        {"Kehlnaht", 20, 0, WELD_FILLET},       {"Stumpfnaht", 20, 18, WELD_BUTT},
        {"durchgeschweißt", 115, 18, 1},        {"nicht durchgeschweißt", 115, 36, 0},
        {"Schlitznaht", 20, 54, WELD_SLOT},     {"Lochschweißung", 20, 72, WELD_PLUG},
    };
    for (const Expected& e : options) {
        const ViewItem* it = Option(e.text);
        ASSERT_NE(it, nullptr) << e.text;
        EXPECT_EQ(it->x, 10 + e.dx) << e.text;
        EXPECT_EQ(it->y, 100 + e.dy) << e.text;
        EXPECT_EQ(it->aux, e.value) << e.text;
    }
    const ViewItem* length = Field_Of(view, &w.l_w);
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length->y, 100 + 72 + 22);
    EXPECT_EQ(length->x, 10 + 150);
    /* a full butt weld's throat is the plate: no field */
    EXPECT_EQ(Field_Of(view, &w.a), nullptr);
    EXPECT_NE(Caption_With(view, " = t"), nullptr);
    /* the opening angle of a butt weld */
    const ViewItem* angle = Field_Of(view, &w.angle);
    ASSERT_NE(angle, nullptr);
    EXPECT_STREQ(angle->text, "%6.0f");
    EXPECT_EQ(angle->change_float, Weld_Form_Clamp_Angle);
    EXPECT_NE(Caption_With(view, "\xDA = 0°: geschweißter Stoß"), nullptr);
    EXPECT_NE(Item_With(view, VIEW_CHECK_BOX, "Schweißzusatzwerkstoff bei hochfesten Blechen"), nullptr);
}

/* The fillet weld of the full block: full length, penetration, the angle
   and the throat taken by its magnitude. */
TEST_F(WeldForm, FilletWeldOfTheFullBlock)
{
    Build(0);
    EXPECT_NE(Item_With(view, VIEW_CHECK_BOX, "Schweißnaht voll ausgeführt"), nullptr);
    const ViewItem* a = Field_Of(view, &w.a);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->change_float, Weld_Form_Clamp_Abs);
    EXPECT_NE(Field_Of(view, &w.penetration), nullptr);
    EXPECT_NE(Caption_With(view, "\xF3 e"), nullptr);
    /* an angle outside 60..120 stays as typed: the note says the bound taken */
    EXPECT_EQ(Field_Of(view, &w.angle)->change_float, Weld_Form_Clamp_Angle);
    EXPECT_EQ(Option("durchgeschweißt"), nullptr);
}

/* Flags 0x02 (component 19, 2010): fillet and butt only; no full-length
   box (the flag stays as stored: the component computes the whole length
   whatever it holds); a full butt weld's throat " = t", or " = min(t,t)"
   without an opening angle. */
TEST_F(WeldForm, ComponentFlags)
{
    w.full_length = 0;
    Build(0x02);
    EXPECT_EQ(Option("Schlitznaht"), nullptr);
    EXPECT_EQ(Item_With(view, VIEW_CHECK_BOX, "Schweißnaht voll ausgeführt"), nullptr);
    EXPECT_EQ(w.full_length, 0);
    EXPECT_EQ(Item_With(view, VIEW_CHECK_BOX, "Schweißzusatzwerkstoff bei hochfesten Blechen"), nullptr);

    w.weld_type = WELD_BUTT;
    w.full_penetration = 1;
    w.angle = 90;
    Build(0x02);
    const ViewItem* label = Caption_With(view, "wirksame Nahtdicke");
    ASSERT_NE(label, nullptr);
    const ViewItem* a = Caption_With(view, "a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->x + Get_Text_Width_In_Font("a", a->font), 10 + 125);     /* right-aligned there */
    const ViewItem* t = Caption_With(view, " = t");
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(Caption_At(view, 10 + 125 + 29, t->y + 2)->text, "2");
    EXPECT_EQ(Field_Of(view, &w.a), nullptr);
    w.angle = 0.05;
    Build(0x02);
    const ViewItem* min = Caption_With(view, " = min(t  ,t  )");
    ASSERT_NE(min, nullptr);
    EXPECT_STREQ(Caption_At(view, 10 + 125 + 53, min->y + 2)->text, "1");
    EXPECT_STREQ(Caption_At(view, 10 + 125 + 68, min->y + 2)->text, "2");

    /* flags 0x12 (2025) add the filler metal */
    Build(0x12);
    EXPECT_NE(Item_With(view, VIEW_CHECK_BOX, "Schweißzusatzwerkstoff bei hochfesten Blechen"), nullptr);
}

/* "Vorgabe" of the filler metal: its list cannot be edited and the
   strength line follows one step lower. */
TEST_F(WeldForm, UserFillerStrength)
{
    w.filler_given = 1;
    Build(0);
    const ViewItem* list = Bound_To(view, VIEW_LIST, &w.filler_index);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->x, 10 + 320);
    EXPECT_EQ(list->aux2, 4);
    EXPECT_STREQ(list->entries[2].text, "G69");
    EXPECT_NE(list->enabled, &ITEM_DISABLED);
    EXPECT_EQ(Field_Of(view, &w.f_u_fm), nullptr);
    w.filler_user = 1;
    Build(0);
    list = Bound_To(view, VIEW_LIST, &w.filler_index);
    EXPECT_EQ(list->enabled, &ITEM_DISABLED);
    const ViewItem* f_u = Field_Of(view, &w.f_u_fm);
    ASSERT_NE(f_u, nullptr);
    EXPECT_EQ(f_u->y, list->y + 22);
    EXPECT_EQ(f_u->x, 10 + 150 + 170);
    EXPECT_EQ(Item_With(view, VIEW_CHECK_BOX, "Vorgabe")->x, 10 + 410);
}

/* Right angles only (0x20): a fillet weld's right angle is not editable;
   a stored angle the block does not offer stays, red with its note, and
   can be typed over. */
TEST_F(WeldForm, RightAnglesOnly)
{
    w.angle = 90;
    Build(0x20);
    const ViewItem* angle = Field_Of(view, &w.angle);
    ASSERT_NE(angle, nullptr);
    EXPECT_EQ(*angle->enabled, ITEM_DISABLED);
    EXPECT_EQ(angle->change_float, Weld_Form_Clamp_Right_Angle);
    EXPECT_NE(Caption_With(view, "nur rechtwinklig"), nullptr);
    EXPECT_EQ(Caption_With(view, "hier nicht vorgesehen"), nullptr);

    w.angle = 70;
    Build(0x20);
    EXPECT_DOUBLE_EQ(w.angle, 70.0);
    angle = Field_Of(view, &w.angle);
    ASSERT_NE(angle, nullptr);
    EXPECT_EQ(*angle->enabled, ITEM_ENABLED);
    EXPECT_EQ(angle->colour, UI_RED);
    const ViewItem* note = Caption_With(view, "hier nicht vorgesehen");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->colour, UI_RED);
    EXPECT_EQ(note->x, 10 + 215 + 30);

    /* a butt weld's: 0 or 90 */
    w.weld_type = WELD_BUTT;
    w.full_penetration = 0;
    for (double stored : {0.0, 90.0, 0.005, 45.0}) {
        w.angle = stored;
        Build(0x20);
        EXPECT_DOUBLE_EQ(w.angle, stored);
        const bool offered = stored == 0.0 || stored == 90.0;
        EXPECT_EQ(Caption_With(view, "hier nicht vorgesehen") != nullptr, !offered) << stored;
        EXPECT_EQ(Field_Of(view, &w.angle)->colour, offered ? UI_BLACK : UI_RED) << stored;
    }
}

/* Every stored value of the block goes back as it came, whatever the
   block shows: a page built from the record and left unchanged writes the
   block the file holds. Each record below holds values that some block
   does not show or does not offer. */
TEST_F(WeldForm, AnUnchangedBlockKeepsEveryStoredValue)
{
    auto block = [](const WeldRecord& r) {
        char text[512] = {0};
        FILE* f = tmpfile();
        EXPECT_EQ(Write_Weld_Record(f, &r), 0);
        rewind(f);
        const size_t n = fread(text, 1, sizeof text - 1, f);
        fclose(f);
        return std::string(text, n);
    };
    struct Stored {
        const char* what;
        int type, full_penetration, full_length, filler_given, filler_index, filler_user;
        double a, l_w, angle, penetration, f_u_fm;
    };
    const Stored records[] = {
        {"fillet at 70 degrees, partly carried out", WELD_FILLET, 0, 0, 0, 0, 0, 5.0, 120.0, 70.0, 1.5, 0.0},
        {"fillet without angle", WELD_FILLET, 0, 1, 0, 0, 0, 4.0, 130.0, 0.0, 0.0, 0.0},
        {"fillet at 45 degrees, negative throat", WELD_FILLET, 0, 1, 0, 0, 0, -4.0, 130.0, 45.0, 0.0, 0.0},
        {"full butt at 45 degrees", WELD_BUTT, 1, 0, 1, 2, 0, 8.0, 200.0, 45.0, 0.0, 770.0},
        {"partial butt, in line", WELD_BUTT, 0, 0, 0, 0, 0, 6.0, 150.0, 0.005, 0.0, 0.0},
        {"slot weld", WELD_SLOT, 1, 0, 0, 0, 0, 6.0, 80.0, 60.0, 0.0, 0.0},
        {"plug weld", WELD_PLUG, 0, 1, 0, 0, 0, 10.0, 0.0, 90.0, 0.0, 0.0},
        {"filler beyond the list", WELD_FILLET, 0, 1, 1, 5, 0, 4.0, 130.0, 90.0, 0.0, 640.0},
        {"own filler strength", WELD_BUTT, 0, 1, 1, 1, 1, 4.0, 130.0, 90.0, 0.0, -550.0},
    };
    const int flag_sets[] = {0, -1, 0x01, 0x02, 0x04, 0x08, 0x10, 0x12, 0x20, 0x22, 0x24, 0x28, 0x11, 0x30};
    for (const Stored& r : records) {
        for (int flags : flag_sets) {
            Init_Weld_Record(&w);
            w.weld_type = r.type;
            w.full_penetration = r.full_penetration;
            w.full_length = r.full_length;
            w.filler_given = r.filler_given;
            w.filler_index = r.filler_index;
            w.filler_user = r.filler_user;
            w.a = r.a;
            w.l_w = r.l_w;
            w.angle = r.angle;
            w.penetration = r.penetration;
            w.f_u_fm = r.f_u_fm;
            w.slot_d = 20.0;
            w.slot_l = 40.0;
            const std::string read = block(w);
            Weld_Record_To_Sub_Form(&w);
            Build(flags);
            EXPECT_EQ(block(w), read) << r.what << ", flags " << flags;
        }
    }
}

/* What the block shows of a stored value it does not offer: red with its
   note; a value it does not show at all stays without a word. */
TEST_F(WeldForm, AValueTheBlockDoesNotOfferIsShownRed)
{
    struct Case {
        const char* what;
        int flags, type, full_penetration, filler_index;
        double angle;
        const char* note;           /* null: no note */
    };
    const Case cases[] = {
        {"penetrated butt where partial ones only", 0x08, WELD_BUTT, 1, 0, 90.0, "hier nicht vorgesehen"},
        {"a fillet weld there", 0x08, WELD_FILLET, 1, 0, 90.0, nullptr},
        {"slot weld beside fillet and butt", 0x02, WELD_SLOT, 0, 0, 90.0, "Schlitznaht hier nicht vorgesehen"},
        {"plug weld beside fillet and butt", 0x20, WELD_PLUG, 0, 0, 90.0, "Lochschweißung hier nicht vorgesehen"},
        /* an angle the computation takes at its bound (60°) is the user's,
           its note the component's ("gerechnet mit") */
        {"fillet angle below the range", 0x02, WELD_FILLET, 0, 0, 45.0, nullptr},
        {"fillet angle in the range", 0x02, WELD_FILLET, 0, 0, 100.0, nullptr},
        {"butt weld where no kind is offered", 0x01, WELD_BUTT, 1, 0, 45.0, nullptr},
        {"angle where none is shown", 0x04, WELD_FILLET, 0, 0, 45.0, nullptr},
        {"filler row the list lacks", 0, WELD_FILLET, 0, 5, 90.0, "Schweißzusatzwerkstoff 5 hier nicht vorgesehen"},
    };
    for (const Case& c : cases) {
        Init_Weld_Record(&w);
        Set_Weld_Record_Defaults(&w);
        w.weld_type = c.type;
        w.full_penetration = c.full_penetration;
        w.angle = c.angle;
        w.filler_given = c.filler_index != 0;
        w.filler_index = c.filler_index;
        Build(c.flags);
        const ViewItem* note = nullptr;
        for (const ViewItem* it : Items(view))
            if (it->kind == VIEW_CAPTION && it->text && strstr(it->text, "nicht vorgesehen"))
                note = it;
        if (!c.note) {
            EXPECT_EQ(note, nullptr) << c.what << ": " << note->text;
            continue;
        }
        ASSERT_NE(note, nullptr) << c.what;
        EXPECT_STREQ(note->text, c.note) << c.what;
        EXPECT_EQ(note->colour, UI_RED) << c.what;
    }
    /* the kept penetration is a box the user can clear */
    Init_Weld_Record(&w);
    Set_Weld_Record_Defaults(&w);
    w.weld_type = WELD_BUTT;
    w.full_penetration = 1;
    Build(0x08);
    const ViewItem* box = Bound_To(view, VIEW_CHECK_BOX, &w.full_penetration);
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->text, "durchgeschweißt");
    EXPECT_EQ(box->colour, UI_RED);
    EXPECT_EQ(*box->enabled, ITEM_ENABLED);
    /* and greyed with the block */
    Build(0x08, 0);
    EXPECT_EQ(Bound_To(view, VIEW_CHECK_BOX, &w.full_penetration)->colour, UI_SILVER);
    /* a filler the list lacks shows its stored number on a row of its own,
       red; no offered filler reads as if it were stored, and a row picked
       replaces it */
    for (int stored : {-1, (int)FILLER_METAL_COUNT, 7}) {
        Init_Weld_Record(&w);
        Set_Weld_Record_Defaults(&w);
        w.filler_given = 1;
        w.filler_index = stored;
        Build(0);
        const ViewItem* list = nullptr;
        for (const ViewItem* it : Items(view))
            if (it->kind == VIEW_LIST && it->x == 10 + 320)
                list = it;
        ASSERT_NE(list, nullptr) << stored;
        ASSERT_EQ(list->aux2, FILLER_METAL_COUNT + 1) << stored;
        EXPECT_EQ(*list->value, FILLER_METAL_COUNT) << stored;
        for (int i = 0; i < FILLER_METAL_COUNT; i++)
            EXPECT_EQ(list->entries[i].colour, UI_BLACK) << stored << " row " << i;
        EXPECT_EQ(list->entries[FILLER_METAL_COUNT].colour, UI_RED) << stored;
        EXPECT_EQ(std::string(list->entries[FILLER_METAL_COUNT].text), std::to_string(stored));
        EXPECT_EQ(w.filler_index, stored);
        *list->value = 2;
        ASSERT_NE(list->change_int, nullptr);
        list->change_int(2);
        EXPECT_EQ(w.filler_index, 2) << stored;
    }
}

/* The blocks without a length line (the weld runs over its joint): the
   length and the full-length switch stay as stored. */
TEST_F(WeldForm, ABlockWithoutALengthLineKeepsTheStoredLength)
{
    for (int flags : {-1, 0x01, 0x04, 0x08}) {
        w.weld_type = WELD_FILLET;
        w.l_w = 120;
        w.full_length = 0;
        Build(flags);
        EXPECT_EQ(Field_Of(view, &w.l_w), nullptr) << flags;
        EXPECT_DOUBLE_EQ(w.l_w, 120.0) << flags;
        EXPECT_EQ(w.full_length, 0) << flags;
    }
}

/* Negative flags: the throat line alone in compact columns, shown as a
   fillet weld's; the stored kind and angle stay. */
TEST_F(WeldForm, CompactThroatLine)
{
    w.weld_type = WELD_BUTT;
    w.angle = 70;
    Build(-1);
    EXPECT_EQ(w.weld_type, WELD_BUTT);
    EXPECT_DOUBLE_EQ(w.angle, 70.0);
    std::vector<const ViewItem*> items = Items(view);
    const ViewItem* a = Field_Of(view, &w.a);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->x, 10);
    EXPECT_EQ(a->change_float, Weld_Form_Clamp_Abs);
    EXPECT_STREQ(Caption_At(view, 10 - 25, a->y)->text, "a");
    EXPECT_STREQ(Caption_At(view, 10 + 65, a->y)->text, "mm");
    EXPECT_EQ(Caption_With(view, "wirksame Nahtdicke"), nullptr);
    EXPECT_EQ(y, 100 + 22);
}

/* The weld's form-to-record step completes the filler strength. */
TEST(WeldRecordSteps, CheckCompletesTheRecord)
{
    WeldRecord w;
    Init_Weld_Record(&w);
    Set_Weld_Record_Defaults(&w);
    w.filler_given = 1;
    w.filler_index = 2;
    w.f_u_fm = 0;
    Weld_Record_To_Sub_Form(&w);
    EXPECT_EQ(Check_Weld_Silently(&w), 0);
    EXPECT_DOUBLE_EQ(w.f_u_fm, 770.0);
}

}  // namespace
}  // namespace forms_weld_form_test
