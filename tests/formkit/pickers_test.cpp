/*
 * Builds the factor picker, the notices page and the remarks dialog on a small property sheet and
 * reads the outcome back from the view's item list or from the edited text. The fixture defines
 * the sheet, then a view on it, then makes that view the form context, which is where the drawing
 * calls without a view argument put their items. Drawing adds to the view, so a test clears it
 * before it draws again.
 */
#include "formkit/pickers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "formkit/dialog.h"
#include "formkit/dialog_fixture.h"
#include "formkit/formelem.h"
#include "formkit/hover.h"
#include "formkit/views.h"

namespace formkit_pickers_test {
namespace {

namespace {

/* Texts of the caption items of a view, in order. */
std::vector<std::string> Captions(int view)
{
    // The texts are copied, so they stay valid after the view is cleared and its items are gone.
    std::vector<std::string> texts;
    for (const ViewItem* it = Get_View_Area(view)->first; it; it = it->next)
        if (it->kind == VIEW_CAPTION)
            texts.push_back(it->text);
    return texts;
}

class Pickers : public ScriptedDialog {
protected:
    int view = -1;
    void SetUp() override
    {
        ScriptedDialog::SetUp();
        Define_Prop_Sheet(100, 100, 700, 600, 1, 0, "Seite", 120, 1);
        view = Create_View_Area(110, 140, 690, 590, 0, 0);
        Set_Form_Context(view);
    }
    void TearDown() override
    {
        // The view goes before the sheet it was created on.
        Free_View_Area(view);
        Undefine_Prop_Sheet();
        ScriptedDialog::TearDown();
    }
};

}

TEST_F(Pickers, FactorPickerEntries)
{
    FactorPicker picker;
    // A picker on the stack holds garbage; zeroing it gives the reset a null entry pointer and a
    // count of 0 to start from.
    memset(&picker, 0, sizeof picker);
    Reset_Factor_Picker(&picker, 3);
    picker.left = 12;
    EXPECT_EQ(Get_Factor_Picker_Width(&picker), 12 + 8);    /* no entries */
    EXPECT_STREQ(picker.entries[2].description, "Welcher Faktor ?");
    // 136 is 2 * (63 + 5), the width and gap that the calls below pass for a column; left was set
    // after the reset and is not part of it.
    EXPECT_EQ(picker.entries[2].x, 136);
    ASSERT_NE(Add_Factor_Entry(&picker, "Teilsicherheitsbeiwert", "\xC0", "M0", "1.00", 6, 63, 5), nullptr);
    FactorEntry* second = Add_Factor_Entry(&picker, "", "\xC0", "M2", "1.25", 6, 40, 5);
    ASSERT_NE(second, nullptr);
    // The second column starts after the first one's width and gap: 12 + 8 + 63 + 5 = 88.
    EXPECT_EQ(second->x, 12 + 8 + 63 + 5);
    // The columns add 63 + 5 = 68 and 40 + 5 = 45, together with the left part 133.
    EXPECT_EQ(Get_Factor_Picker_Width(&picker), 12 + 8 + 68 + 45);
    Add_Factor_Entry(&picker, "dritter", std::string(80, 's').c_str(), "", "", 6, 63, 5);
    // A symbol of 80 characters is cut to 50 instead of running into the fields behind it.
    EXPECT_EQ(std::string(picker.entries[2].symbol).size(), 50u);
    // The picker was reset for three entries; a fourth is refused with null and does not enlarge
    // it.
    EXPECT_EQ(Add_Factor_Entry(&picker, "voll", "x", "", "", 6, 63, 5), nullptr);

    Draw_Factor_Picker_Header(10, 100, &picker);
    std::vector<std::string> texts = Captions(view);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "1.25"), texts.end());
    /* the list leaves out the entry without a description, without a gap */
    Clear_View_Area(view);
    Draw_Factor_List(10, 200, picker.count, picker.entries);
    int rows = 0, last_y = 0;
    for (const ViewItem* it = Get_View_Area(view)->first; it; it = it->next)
        if (it->kind == VIEW_CAPTION && (std::string(it->text) == "Teilsicherheitsbeiwert" ||
                                         std::string(it->text) == "dritter")) {
            rows++;
            last_y = it->y;
        }
    EXPECT_EQ(rows, 2);
    // The list starts at 200 and the third entry stands at 218, in the second row, because the
    // entry with the empty description takes none.
    EXPECT_EQ(last_y, 218);
    Clear_Factor_Picker(&picker);
    EXPECT_EQ(picker.entries, nullptr);
    EXPECT_EQ(picker.count, 0);
}

TEST_F(Pickers, NoticesPage)
{
    // 1 means the notice is shown, 0 that it has been switched off.
    int switches[4] = {1, 1, 1, 1};
    Draw_Notices_Page(view, switches, 560);
    std::vector<std::string> texts = Captions(view);
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0], "Von insgesamt vier m\x94glichen Programmhinweisen ist");
    // The number is a caption of its own, so the sentence arrives in pieces and the verb before it
    // has to agree: "ist" for none, "sind" for two.
    EXPECT_EQ(texts[1], "keiner");
    const ViewItem* button = nullptr;
    for (const ViewItem* it = Get_View_Area(view)->first; it; it = it->next)
        if (it->kind == VIEW_BITMAP_BUTTON)
            button = it;
    ASSERT_NE(button, nullptr);
    // With nothing switched off the button is still drawn, but disabled; the item holds a pointer
    // to its enabled state.
    EXPECT_EQ(*button->enabled, 0);
    EXPECT_STREQ(button->text2, "0 Hinweis wieder aktivieren");

    switches[1] = switches[3] = 0;
    Clear_View_Area(view);
    Draw_Notices_Page(view, switches, 560);
    texts = Captions(view);
    EXPECT_EQ(texts[0], "Von insgesamt vier m\x94glichen Programmhinweisen sind");
    EXPECT_EQ(texts[1], "zwei");
    // The button is looked up again because clearing the view removed the item found before.
    for (const ViewItem* it = Get_View_Area(view)->first; it; it = it->next)
        if (it->kind == VIEW_BITMAP_BUTTON)
            button = it;
    EXPECT_NE(*button->enabled, 0);
    EXPECT_STREQ(button->text2, "2 Hinweise wieder aktivieren");
    /* the button sets the flag; the next build switches all on */
    *button->value = 1;
    // The flag behind button->value has to outlive the item, as the view is cleared before the
    // next drawing reads it.
    Clear_View_Area(view);
    Draw_Notices_Page(view, switches, 560);
    EXPECT_EQ(switches[1], 1);
    EXPECT_EQ(switches[3], 1);
    Activate_Prop_Sheet();
    kwvtest::Save_Screen_PNG("notices_page.png");
}

/* The remarks dialog (440 x 220 around the screen centre: the sheet
   412 .. 867 x 364 .. 659, its page from 420, 405; the buttons on the line
   630). Typed text replaces the old one when confirmed; a cancelled dialog
   leaves it as it was. */
TEST_F(Pickers, RemarksDialog)
{
    // The text is on the heap because Edit_Remarks gets the address of the pointer and may leave
    // another block there; the free at the end takes whichever is current.
    char* text = strdup("alt\n");
    char* before = text;
    kwvtest::Push_Script("snapshot remarks_dialog.png\nclick 425 640\n");
    EXPECT_EQ(Edit_Remarks(&text), 0);
    // Cancelling keeps the very same block, not just equal text.
    EXPECT_EQ(text, before);
    EXPECT_STREQ(text, "alt\n");
    /* into the box, three letters, out of it, confirm */
    kwvtest::Push_Script("click 520 470\nkey N\nkey e\nkey u\nclick 5 5\nclick 845 640\n");
    EXPECT_EQ(Edit_Remarks(&text), 1);
    EXPECT_NE(strstr(text, "Neu"), nullptr) << text;
    // The old text was in the box when the letters were typed, so the confirmed text holds both.
    EXPECT_NE(strstr(text, "alt"), nullptr) << text;
    // Without a text to edit the call reports 0, as for a cancelled dialog; no clicks are scripted
    // for it.
    EXPECT_EQ(Edit_Remarks(nullptr), 0);
    free(text);
}

}  // namespace
}  // namespace formkit_pickers_test
