/*
 * Drives dialogs through scripted mouse and keyboard input and checks their result codes, the
 * recorded drawing calls and the values written back. A test fills the shared description and
 * page, then runs the dialog, whose pass callback pushes the next piece of script while the sheet
 * is up. The callbacks capture nothing, so whatever they share with a test body sits in file-level
 * or static variables that have to be reset before a run. Recorded calls pile up until the
 * platform is reset, so a count covers all the runs since then.
 */
#include "formkit/dialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "formkit/dialog_fixture.h"
#include "formkit/formelem.h"

namespace formkit_dialog_test {
namespace {

namespace {

/* What the pass callbacks of a test do. */
int PASSES = 0;
int CLICK_CODE = -1;                 /* clicked on the first pass */
std::string SNAPSHOT;
int FIRST_PAGE = -1;

// The script is put together inside the pass because a button's place is taken from the recorded
// calls, which exist once the sheet is up. The counter goes up on each pass, so later passes push
// nothing.
void Click_On_First_Pass(int page)
{
    if (PASSES++ == 0) {
        FIRST_PAGE = page;
        std::string script;
        // The snapshot line goes ahead of the click, so the picture is taken while the dialog is
        // still open.
        if (!SNAPSHOT.empty())
            script += "snapshot " + SNAPSHOT + "\n";
        if (CLICK_CODE >= 0)
            script += Click_Button_Line(CLICK_CODE);
        kwvtest::Push_Script(script);
    }
}

void Empty_Page(int view, int)
{
    Set_Form_Context(view);
    Add_Caption(20, 30, "Seite", nullptr);
}

class Dialogs : public ScriptedDialog {
protected:
    DialogDesc desc;
    DialogPage page;
    void SetUp() override
    {
        ScriptedDialog::SetUp();
        Init_Dialog_Desc(&desc);
        Init_Dialog_Pages(1, &page);
        page.build = Empty_Page;
        desc.pass = Click_On_First_Pass;
        snprintf(desc.title, sizeof desc.title, "Test");
        snprintf(desc.help_topic, sizeof desc.help_topic, "Thema");
        // These variables outlive a test. A counter left above 0 would keep the click from being
        // pushed, and the dialog would get no input.
        PASSES = 0;
        CLICK_CODE = -1;
        SNAPSHOT.clear();
        FIRST_PAGE = -1;
    }
};

}

/* Every type with the button the user presses and what comes back. */
TEST_F(Dialogs, TheTypesAndTheirButtons)
{
    struct Case {
        int type;
        int click;                   /* code of the button clicked, -1 none */
        int preset;                  /* preset code, -1 none */
        int result;
        bool cancel, ok, weiter;     /* the buttons there */
    };
    // A type with no button to click is ended by its preset code instead: type 2 runs with
    // DIALOG_CONFIRM preset and returns 1, type 4 with DIALOG_CANCEL and returns 0.
    const Case CASES[] = {
        {0, DIALOG_CANCEL, -1, 0, true, true, false},
        {0, DIALOG_CONFIRM, -1, 1, true, true, false},
        {1, DIALOG_CANCEL, -1, 0, false, false, true},
        {2, -1, DIALOG_CONFIRM, 1, false, false, false},
        {3, DIALOG_CONFIRM, -1, 1, false, false, true},
        {4, -1, DIALOG_CANCEL, 0, false, false, false},
        {5, DIALOG_CONFIRM, -1, 1, true, true, false},
        {6, DIALOG_CONFIRM, -1, 1, false, true, false},
        {7, DIALOG_CANCEL, -1, 0, true, false, false},
        {8, DIALOG_CONFIRM, -1, 1, false, false, true},
        {9, DIALOG_CONFIRM, -1, 1, false, true, false},
        {12, DIALOG_CONFIRM, -1, 1, true, true, false},
    };
    for (const Case& c : CASES) {
        // Clears the recorded calls, so the counts below belong to this type alone; the screen
        // size and graphics mode are then set up again for it.
        kwvtest::Reset();
        kwvtest::Set_Env("KWV_SCREEN", "1280x1024");
        ASSERT_EQ(Init_Grafik_Mode(), 0);
        desc.type = c.type;
        desc.preset_code = c.preset;
        PASSES = 0;
        CLICK_CODE = c.click;
        SNAPSHOT = "dialog_type_" + std::to_string(c.type) + ".png";
        EXPECT_EQ(Run_Dialog(&desc, &page), c.result) << "type " << c.type;
        EXPECT_EQ(Count_Calls("Add_Single_Button_to_PS(") > 0 && !Click_Button_Line(DIALOG_CANCEL).empty() &&
                      Click_Button_Line(DIALOG_CONFIRM).empty() == false,
                  c.cancel && c.ok)
            << "type " << c.type;
        bool weiter = false;
        // The third kind of button is recognised by its padded label in the recorded calls.
        for (const std::string& call : kwvtest::Calls())
            if (call.find("Weiter      ,") != std::string::npos)
                weiter = true;
        EXPECT_EQ(weiter, c.weiter) << "type " << c.type;
        // Whatever button or code ended the dialog, its sheet has to be taken down exactly once.
        EXPECT_EQ(Count_Calls("Undefine_Prop_Sheet("), 1) << "type " << c.type;
    }
}

TEST_F(Dialogs, DefaultButtonGetsTheMouse)
{
    desc.type = 5;
    CLICK_CODE = DIALOG_CONFIRM;
    Run_Dialog(&desc, &page);
    int ok[2], moved[1];
    ASSERT_TRUE(Last_Call_Numbers("Move_Mouse_Cursor_to_Button_of_PS(", moved, 1));
    ASSERT_TRUE(Last_Call_Numbers("Add_Single_Button_to_PS(", ok, 2));
    /* the OK button is the last added: handle = its number among the items */
    EXPECT_GT(moved[0], 0);
    Disable_Mouse_To_Default();
    // Both runs add to the same record, so the second one is judged by the count not growing.
    int before = Count_Calls("Move_Mouse_Cursor_to_Button_of_PS(");
    // Lets Click_On_First_Pass push the confirming click again for the second run.
    PASSES = 0;
    Run_Dialog(&desc, &page);
    EXPECT_EQ(Count_Calls("Move_Mouse_Cursor_to_Button_of_PS("), before);
    // The mouse setting is not part of the description, so it is switched back on for the tests
    // that follow.
    Enable_Mouse_To_Default();
}

/* Types 2 and 4 end only on a request or a preset code. */
TEST_F(Dialogs, ButtonlessTypesEndOnRequests)
{
    desc.type = 2;
    // No button has to be looked up here, so the script can be pushed before the run and no pass
    // callback is needed.
    desc.pass = nullptr;
    desc.code_handler = [](int code) {
        // The click at 640, 480 hits the page and not a button, and arrives as DIALOG_PAGE_CODE.
        // The request made here is what ends the dialog with 0.
        if (code == DIALOG_PAGE_CODE)
            Request_Dialog_Cancel();
        return 1;
    };
    int x0, y0;
    kwvtest::Push_Script("snapshot dialog_type_2.png\nclick 640 480\n");
    EXPECT_EQ(Run_Dialog(&desc, &page), 0);
    // The position can still be read after the dialog has closed.
    Get_Dialog_Position(&x0, &y0);
    EXPECT_GT(x0, 0);
    desc.code_handler = [](int) {
        Request_Dialog_Confirm();
        return 1;
    };
    kwvtest::Push_Script("click 640 480\n");
    EXPECT_EQ(Run_Dialog(&desc, &page), 1);
    desc.type = 4;                                          /* the whole screen, no buttons */
    kwvtest::Push_Script("snapshot dialog_type_4.png\nclick 640 480\n");
    EXPECT_EQ(Run_Dialog(&desc, &page), 1);
    // Nothing was reset in between, so the zero holds for all three runs of this test.
    EXPECT_EQ(Count_Calls("Add_Single_Button_to_PS("), 0);
}

int PRESET_PASSES = 0;

/* A preset code stands for one pass only. */
TEST_F(Dialogs, PresetCodeForOnePass)
{
    desc.type = 0;
    desc.preset_code = 77;
    // The first pass pushes nothing and lives on the preset code; the second finds the counter at
    // 1 and pushes the confirming click. That makes two passes in all.
    desc.pass = [](int) {
        if (PRESET_PASSES++ == 1)
            kwvtest::Push_Script(Click_Button_Line(DIALOG_CONFIRM));
    };
    static int handled;
    // Set apart from the definition, because a static is initialised once per process and would
    // keep its count if the test were repeated.
    handled = 0;
    desc.code_handler = [](int code) {
        if (code == 77)
            handled++;
        return 1;
    };
    PRESET_PASSES = 0;
    EXPECT_EQ(Run_Dialog(&desc, &page), 1);
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(PRESET_PASSES, 2);
    // The used code is cleared in the caller's description, so a test that wants a preset again
    // must set it before each run.
    EXPECT_EQ(desc.preset_code, -1);
}

int VETO_CALLS = 0;

TEST_F(Dialogs, VetoesAndValidationKeepItOpen)
{
    desc.type = 0;
    // Nonzero refuses the confirm. The first click gets 1 and the dialog stays open, the second
    // gets 0 and closes it, hence two calls for one result.
    desc.confirm_veto = [] { return VETO_CALLS++ == 0 ? 1 : 0; };
    // Pushes a click on every pass, since a refused confirm leaves the dialog waiting for another
    // one.
    desc.pass = [](int) { kwvtest::Push_Script(Click_Button_Line(DIALOG_CONFIRM)); };
    VETO_CALLS = 0;
    EXPECT_EQ(Run_Dialog(&desc, &page), 1);
    EXPECT_EQ(VETO_CALLS, 2);
    static int validations = 0;
    validations = 0;
    desc.confirm_veto = nullptr;
    // Any nonzero value holds the dialog open: 3, 3, then 0 makes three validations before the
    // confirm goes through.
    page.validate = [](int) { return validations++ < 2 ? 3 : 0; };
    EXPECT_EQ(Run_Dialog(&desc, &page), 1);
    EXPECT_EQ(validations, 3);
    page.validate = nullptr;
    static int cancel_vetoes;
    cancel_vetoes = 0;
    // The same pattern for cancelling: one refusal, then the dialog closes with 0.
    desc.cancel_veto = [] { return cancel_vetoes++ == 0 ? 1 : 0; };
    desc.pass = [](int) { kwvtest::Push_Script(Click_Button_Line(DIALOG_CANCEL)); };
    EXPECT_EQ(Run_Dialog(&desc, &page), 0);
    EXPECT_EQ(cancel_vetoes, 2);
}

/* A sheet larger than the screen: 30 pixels lower, 15 narrower. */
TEST_F(Dialogs, LargeContentFitsTheScreen)
{
    desc.content_height = 5000;
    desc.content_width = 5000;
    // Closes the dialog without input, as only the recorded sheet rectangle matters here.
    desc.preset_code = DIALOG_CANCEL;
    desc.pass = nullptr;
    Run_Dialog(&desc, &page);
    int r[4];
    ASSERT_TRUE(Last_Call_Numbers("Define_Prop_Sheet(", r, 4));
    // The corners are inclusive, hence the + 1: the sheet is 1265 wide and 994 high.
    EXPECT_EQ(r[2] - r[0] + 1, 1280 - 15);
    EXPECT_EQ(r[3] - r[1] + 1, 1024 - 30);
    /* the normal size around the centre: 216 x 226 */
    desc.content_height = 150;
    desc.content_width = 200;
    // Needed again, because the run above has used up the preset code.
    desc.preset_code = DIALOG_CANCEL;
    Run_Dialog(&desc, &page);
    ASSERT_TRUE(Last_Call_Numbers("Define_Prop_Sheet(", r, 4));
    // Half the size is taken off the screen centre: 640 - 108 = 532 on the left and 512 - 113 =
    // 399 at the top.
    EXPECT_EQ(r[0], 640 - 216 / 2);
    EXPECT_EQ(r[1], 512 - 226 / 2);
    EXPECT_EQ(r[2] - r[0] + 1, 8 + 8 + 200);
    EXPECT_EQ(r[3] - r[1] + 1, 33 + 8 + 8 + 27 + 150);
}

/* ---- Fields registered by the dialog ---- */

int INT_VALUE = 7;
// The fields are registered by the address of their variable, so the values need a place that
// stays put while the dialog runs.
double SCALED[120];

void Int_Page(int view, int)
{
    Set_Form_Context(view);
    Add_Int_Field(20, 30, &INT_VALUE, 6, nullptr);
}

// Must point to the description being run before Built_Pass is used, as that writes the preset
// code through it.
DialogDesc* RUNNING_DESC = nullptr;

/* The pass callbacks below act once the page is built: the first pass
   goes by with a code nobody handles. */
bool Built_Pass(void)
{
    if (PASSES++ == 0) {
        RUNNING_DESC->preset_code = 77;
        return false;
    }
    // True on the second pass alone: the test above has already counted this pass, so the counter
    // reads 2 here and 3 or more later on.
    return PASSES == 2;
}

TEST_F(Dialogs, IntFieldsWriteBackWhatWasTyped)
{
    // Outside a dialog that shows it, the variable has no field; the special value tells this
    // apart from a real number.
    EXPECT_EQ(Get_Int_Field(&INT_VALUE), UNREGISTERED_INT_FIELD);
    page.build = Int_Page;
    INT_VALUE = 7;
    RUNNING_DESC = &desc;
    desc.pass = [](int) {
        if (!Built_Pass())
            return;
        EXPECT_EQ(Get_Int_Field(&INT_VALUE), 7);
        // Changes the registered working value and the caller's variable together, so the int is
        // up to date before the dialog ends.
        Set_Int_Field(&INT_VALUE, 8);
        EXPECT_EQ(INT_VALUE, 8);
        /* the field's item at content (27, 30) of the page area */
        int area[4];
        Last_Call_Numbers("Add_Escape_Area_to_PS(", area, 4);
        // The click opens the field, the edit types 12.6 and the last line cancels. The expected
        // 13 shows that cancelling does not bring the old number back.
        kwvtest::Push_Script("click " + std::to_string(area[0] + 40) + " " + std::to_string(area[1] + 25) +
                             "\nedit \"12.6\" up\n" + Click_Button_Line(DIALOG_CANCEL));
    };
    EXPECT_EQ(Run_Dialog(&desc, &page), 0);
    EXPECT_EQ(INT_VALUE, 13);                               /* typed, rounded, kept on cancel */
    EXPECT_EQ(Get_Int_Field(&INT_VALUE), UNREGISTERED_INT_FIELD);
}

// Adds each value twice, as happens when a page is built again. The second call must find the
// address registered and leave the value alone, or 1 would become 1000000.
void Scaled_Page(int view, int)
{
    Set_Form_Context(view);
    for (int i = 0; i < 100; i++) {
        Add_Scaled_Number_Field(20, 30 + 20 * (i % 10), &SCALED[i], 1000.0, 8, 1, nullptr);
        Add_Scaled_Number_Field(20, 30, &SCALED[i], 1000.0, 8, 1, nullptr);   /* once per level */
    }
}

/* 99 values are shown scaled and divided back; the hundredth stays as it
   is, never left multiplied. */
TEST_F(Dialogs, AHundredthScaledFieldIsRefused)
{
    for (int i = 0; i < 100; i++)
        SCALED[i] = i + 1;
    page.build = Scaled_Page;
    RUNNING_DESC = &desc;
    desc.pass = [](int) {
        if (!Built_Pass())
            return;
        // While the dialog runs, the variables themselves hold the scaled numbers: 1 is 1000 and
        // 99 is 99000. The value 100 got no registration and was therefore not multiplied.
        EXPECT_DOUBLE_EQ(SCALED[0], 1000.0);
        EXPECT_DOUBLE_EQ(SCALED[98], 99000.0);
        EXPECT_DOUBLE_EQ(SCALED[99], 100.0);
        kwvtest::Push_Script(Click_Button_Line(DIALOG_CONFIRM));
    };
    EXPECT_EQ(Run_Dialog(&desc, &page), 1);
    // On closing, exactly the registered values may be divided. Dividing the refused one too would
    // turn 100 into 0.1.
    for (int i = 0; i < 100; i++)
        EXPECT_DOUBLE_EQ(SCALED[i], i + 1.0) << i;
}

int NESTED_RESULTS[8];
int NESTING = 0;
DialogDesc NESTED_DESC[7];
DialogPage NESTED_PAGE[7];

// Opens the next dialog from inside the build of the current one, so the outer dialogs are all
// still running. Each level therefore has a description and a page of its own.
void Nested_Page(int view, int)
{
    Set_Form_Context(view);
    int level = NESTING++;
    // Ends the recursion and keeps the index inside the arrays even if the dialogs did not limit
    // their nesting.
    if (level >= 6)
        return;
    Init_Dialog_Desc(&NESTED_DESC[level]);
    Init_Dialog_Pages(1, &NESTED_PAGE[level]);
    NESTED_PAGE[level].build = Nested_Page;
    NESTED_DESC[level].preset_code = DIALOG_CONFIRM;
    NESTED_RESULTS[level] = Run_Dialog(&NESTED_DESC[level], &NESTED_PAGE[level]);
}

/* Five dialogs nest; a sixth is not opened. */
TEST_F(Dialogs, FiveLevelsAtMost)
{
    NESTING = 0;
    page.build = Nested_Page;
    desc.preset_code = DIALOG_CONFIRM;
    desc.pass = nullptr;
    EXPECT_EQ(Run_Dialog(&desc, &page), 1);
    // The outermost dialog is opened by the test itself, so entries 0 to 3 belong to the second to
    // fifth dialog. The build of the fifth tries the sixth and stores its result in entry 4.
    for (int level = 0; level < 4; level++)
        EXPECT_EQ(NESTED_RESULTS[level], 1) << level;
    EXPECT_EQ(NESTED_RESULTS[4], 0);                        /* the sixth */
    // The refused dialog leaves no trace: five sheets are defined and the same five taken down.
    EXPECT_EQ(Count_Calls("Define_Prop_Sheet("), 5);
    EXPECT_EQ(Count_Calls("Undefine_Prop_Sheet("), 5);
}

/* ---- Register dialogs ---- */

int VETOES[4][2];
int VETO_COUNT = 0;

TEST_F(Dialogs, RegisterOfThreePages)
{
    DialogPage pages[3];
    Init_Dialog_Pages(3, pages);
    const char* labels[3] = {"Eingabe", "Lasten", "Ausgabe"};
    for (int i = 0; i < 3; i++) {
        snprintf(pages[i].label, sizeof pages[i].label, "%s", labels[i]);
        pages[i].build = Empty_Page;
    }
    snprintf(pages[1].upper_label, sizeof pages[1].upper_label, "oben");
    desc.content_width = 400;
    desc.content_height = 200;
    // Past the end on purpose; with three pages the valid numbers are 0 to 2.
    desc.last_page = 5;
    // Notes each page change as a pair of old and new page and allows it by returning 0.
    desc.page_veto = [](int old_page, int new_page) {
        VETOES[VETO_COUNT][0] = old_page;
        VETOES[VETO_COUNT][1] = new_page;
        VETO_COUNT++;
        return 0;
    };
    desc.pass = [](int page_now) {
        if (PASSES++ == 0) {
            FIRST_PAGE = page_now;
            int member[3];
            ASSERT_TRUE(Last_Call_Numbers("Add_Member_to_Register(", member, 3));
            int first_tab[3];
            // Stops at the first match, which is the tab of page 0; the last recorded call would
            // give the tab of page 2.
            for (const std::string& c : kwvtest::Calls())
                if (std::sscanf(c.c_str(), "Add_Member_to_Register(%*d,%d,%d,%d", &first_tab[0], &first_tab[1],
                                &first_tab[2]) == 3)
                    break;
            // Clicks 20 pixels inside the left edge of that tab. The change from page 2 to page 0
            // asks the veto once, and the next pass confirms.
            kwvtest::Push_Script("snapshot dialog_register.png\nclick " + std::to_string(first_tab[0] + 20) + " " +
                                 std::to_string(512 - 100) + "\n");
        } else if (PASSES == 2) {
            EXPECT_EQ(page_now, 0);
            kwvtest::Push_Script(Click_Button_Line(DIALOG_CONFIRM));
        }
    };
    VETO_COUNT = 0;
    EXPECT_EQ(Run_Register_Dialog(&desc, 3, pages), 1);
    EXPECT_EQ(FIRST_PAGE, 2);                               /* the last page 5 of three: page 2 */
    // The page open at the end is written back, so the next run can start there.
    EXPECT_EQ(desc.last_page, 0);
    ASSERT_EQ(VETO_COUNT, 1);
    EXPECT_EQ(VETOES[0][0], 2);
    EXPECT_EQ(VETOES[0][1], 0);
    /* three present pages in 400 pixels: (400 + 20 - 2) / 3 = 139 */
    std::vector<int> widths;
    for (const std::string& c : kwvtest::Calls()) {
        int reg, x0, x1, activity, code;
        if (std::sscanf(c.c_str(), "Add_Member_to_Register(%d,%d,%d,%d,%d)", &reg, &x0, &x1, &activity, &code) == 5)
            widths.push_back(x1 - x0 + 1);
    }
    // Three calls in all, although two pages were shown: changing the page adds no new tabs.
    ASSERT_EQ(widths.size(), 3u);
    EXPECT_EQ(widths[0], 139);
    EXPECT_EQ(widths[1], 139);
}

TEST_F(Dialogs, RegisterOfOnePageIsAPlainDialog)
{
    desc.preset_code = DIALOG_CANCEL;
    desc.pass = nullptr;
    Run_Register_Dialog(&desc, 1, &page);
    // The two sheet rectangles are compared corner by corner, with the preset code set afresh for
    // each run.
    int a[4], b[4];
    ASSERT_TRUE(Last_Call_Numbers("Define_Prop_Sheet(", a, 4));
    desc.preset_code = DIALOG_CANCEL;
    Run_Dialog(&desc, &page);
    ASSERT_TRUE(Last_Call_Numbers("Define_Prop_Sheet(", b, 4));
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(a[i], b[i]);
    EXPECT_EQ(Count_Calls("Add_Register_to_PS("), 0);
    // Without any page the call returns 0, the same value as a cancelled dialog.
    EXPECT_EQ(Run_Register_Dialog(&desc, 0, &page), 0);
}

int SELECT_VETOES = 0;

TEST_F(Dialogs, SelectingTheCurrentPageChangesNothing)
{
    DialogPage pages[2];
    Init_Dialog_Pages(2, pages);
    pages[0].build = pages[1].build = Empty_Page;
    desc.page_veto = [](int, int) {
        SELECT_VETOES++;
        return 1;                                           /* refuses every change */
    };
    desc.pass = [](int) {
        if (PASSES++ == 0) {
            // Choosing the open page succeeds without asking the veto, which would have refused.
            EXPECT_EQ(Select_Dialog_Page(Get_Dialog_Page()), 0);
            EXPECT_EQ(SELECT_VETOES, 0);
            // With two pages, 1 minus the current number is the other page. The veto is asked once
            // and its refusal comes back as the result.
            EXPECT_EQ(Select_Dialog_Page(1 - Get_Dialog_Page()), 1);
            EXPECT_EQ(SELECT_VETOES, 1);
            Set_Page_State(1, PAGE_INACTIVE);
            EXPECT_EQ(Get_Page_State(1), PAGE_INACTIVE);
            kwvtest::Push_Script(Click_Button_Line(DIALOG_CANCEL));
        }
    };
    desc.last_page = 0;
    SELECT_VETOES = 0;
    EXPECT_EQ(Run_Register_Dialog(&desc, 2, pages), 0);
}

TEST_F(Dialogs, SimpleRegisterDialog)
{
    DialogPage pages[2];
    Init_Dialog_Pages(2, pages);
    snprintf(pages[0].label, sizeof pages[0].label, "Erste");
    snprintf(pages[1].label, sizeof pages[1].label, "Zweite");
    pages[0].build = pages[1].build = Empty_Page;
    pages[1].state = PAGE_INACTIVE;
    kwvtest::Push_Script("snapshot dialog_simple_register.png\n");
    /* OK is code 2: its place from the recorded buttons, once the sheet is up */
    static std::string ok;
    // Both setups look up the button, but the click is pushed by the second page alone, so it is
    // queued once. This also needs the setup of an inactive page to run.
    pages[0].setup = [](int) { ok = Click_Button_Line(2); };
    pages[1].setup = [](int) {
        ok = Click_Button_Line(2);
        kwvtest::Push_Script(ok);
    };
    EXPECT_EQ(Run_Simple_Register_Dialog(200, 400, "Einfach", 2, pages, nullptr, "Thema"), 1);
    int member[5];
    ASSERT_TRUE(Last_Call_Numbers("Add_Member_to_Register(", member, 5));
    EXPECT_EQ(member[3], -1);                               /* the inactive page's tab */
    EXPECT_EQ(Count_Calls("Add_Member_to_Register("), 2);
}

}  // namespace
}  // namespace formkit_dialog_test
