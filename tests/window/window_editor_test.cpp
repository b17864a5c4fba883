/* The window's field editors, popup menus and special-character picker,
   driven by the events a user makes (SDL's offscreen video driver: no
   display needed). The events are queued before the editor is called, as
   a fast typist's would be. A program of its own: once a window has been
   opened the window library stays loaded in the process. */
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "formkit/comment_editor.h"
#include "formkit/rowtable.h"
#include "formkit/uiutil.h"
#include "formkit/views.h"
#include "kwvlib/kwvmem.h"
#include "platform/backend.h"
#include "platform/cp850.h"
#include "platform/host_internal.h"
#include "platform/testhooks.h"
#include "platform/vodudiredu.h"
#include "platform/window_ui.h"
#include "stahl_ec3/stahl_ec3.h"
#include "support/headless_page.h"

#if __has_include(<SDL.h>)
#include <SDL.h>
#define HAVE_SDL_HEADERS 1
#endif

namespace window_window_editor_test {
namespace {

#ifdef HAVE_SDL_HEADERS

namespace {

/* A wait that never ends is a fault of the editor under test (it did not
   leave on the events given): the program names the test and what it
   waited for, and ends. The limits are far above what a sanitizer build on
   a loaded machine takes (the longest editor wait seen is well under a
   second, a whole page run a few seconds): a slow machine never fires them,
   only a hang does. */
const int EDITOR_WAIT_SECONDS = 300;
const int PAGE_RUN_SECONDS = 900;

class Watchdog {
public:
    Watchdog(int seconds, const char* what)
        : thread_([this, seconds, what] {
              const testing::TestInfo* t = testing::UnitTest::GetInstance()->current_test_info();
              const std::string test = t ? std::string(t->test_suite_name()) + "." + t->name() : "?";
              for (int i = 0; i < seconds * 10 && !done_; ++i)
                  std::this_thread::sleep_for(std::chrono::milliseconds(100));
              if (!done_) {
                  std::fprintf(stderr,
                               "window editor test %s: %s did not end within %d s on the events given "
                               "(it waits for events that never come)\n",
                               test.c_str(), what, seconds);
                  _exit(1);
              }
          })
    {
    }
    ~Watchdog()
    {
        done_ = true;
        thread_.join();
    }

private:
    std::atomic<bool> done_{false};
    std::thread thread_;
};

/* The events of a user, put into the window's queue. */
struct User {
    int (*push)(SDL_Event*) = nullptr;

    void Event(SDL_Event& e) { ASSERT_EQ(push(&e), 1); }
    void Key(SDL_Keycode sym, Uint16 mod = KMOD_NONE)
    {
        SDL_Event e;
        std::memset(&e, 0, sizeof e);
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        Event(e);
        e.type = SDL_KEYUP;
        e.key.state = SDL_RELEASED;
        Event(e);
    }
    void Ctrl(char letter) { Key(SDLK_a + (letter - 'a'), KMOD_LCTRL); }
    /* typed text as the window reports it (UTF-8), a few characters a time */
    void Type(const std::string& utf8)
    {
        SDL_Event e;
        std::memset(&e, 0, sizeof e);
        e.type = SDL_TEXTINPUT;
        ASSERT_LT(utf8.size(), sizeof e.text.text);
        std::memcpy(e.text.text, utf8.c_str(), utf8.size() + 1);
        Event(e);
    }
    void Move(int x, int y)
    {
        SDL_Event e;
        std::memset(&e, 0, sizeof e);
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        Event(e);
    }
    void Button(Uint32 type, int x, int y, int button)
    {
        SDL_Event e;
        std::memset(&e, 0, sizeof e);
        e.type = type;
        e.button.button = (Uint8)button;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
        Event(e);
    }
    void Click(int x, int y, int button = SDL_BUTTON_LEFT)
    {
        Move(x, y);
        Button(SDL_MOUSEBUTTONDOWN, x, y, button);
        Button(SDL_MOUSEBUTTONUP, x, y, button);
    }
    void Close()
    {
        SDL_Event e;
        std::memset(&e, 0, sizeof e);
        e.type = SDL_QUIT;
        Event(e);
    }
};

}

/* The libraries the window library loads for its drivers stay mapped when
   it is shut down, so that the leak checker can name their caches (see
   the suppressions) instead of reporting unknown code. */
static void Keep_Loaded_Libraries()
{
    std::ifstream maps("/proc/self/maps");
    std::set<std::string> seen;
    std::string line;
    while (std::getline(maps, line)) {
        size_t at = line.find('/');
        if (at == std::string::npos || line.find(".so", at) == std::string::npos)
            continue;
        std::string path = line.substr(at);
        if (seen.insert(path).second)
            dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    }
}

/* What a user does next once a menu or the picker stands open: taken one
   at a time while an editor of the window waits and nothing else is
   queued. */
static std::deque<std::function<void()>> STEPS;
static int (*PEEK)(SDL_Event*, int, SDL_eventaction, Uint32, Uint32) = nullptr;

/* Events of the kinds the window hands on are still queued. */
static bool Input_Queued()
{
    const Uint32 RANGES[][2] = {{SDL_QUIT, SDL_QUIT}, {SDL_KEYDOWN, SDL_KEYDOWN}, {SDL_TEXTINPUT, SDL_TEXTINPUT},
                                {SDL_MOUSEMOTION, SDL_MOUSEWHEEL}};
    for (const auto& r : RANGES)
        if (PEEK(nullptr, 0, SDL_PEEKEVENT, r[0], r[1]) > 0)
            return true;
    return false;
}

static void Step_When_Idle()
{
    if (STEPS.empty() || Input_Queued())
        return;
    std::function<void()> step = STEPS.front();
    STEPS.pop_front();
    step();
}

class WindowEditor : public ::testing::Test {
protected:
    User user;
    const char* screen = "800x600";
    bool with_sheet = true;                  /* a full-screen sheet to draw on */
    void SetUp() override
    {
        kwvtest::Reset();
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        kwvtest::Set_Env("KWV_BACKEND", "window");
        kwvtest::Set_Env("KWV_SCREEN", screen);
        if (Init_Grafik_Mode() != 0 || !kwvtest::Window_Is_Open())
            GTEST_SKIP() << "no SDL2 window with the offscreen driver";
        Keep_Loaded_Libraries();
        void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
        ASSERT_NE(sdl, nullptr);
        user.push = reinterpret_cast<int (*)(SDL_Event*)>(dlsym(sdl, "SDL_PushEvent"));
        PEEK = reinterpret_cast<decltype(PEEK)>(dlsym(sdl, "SDL_PeepEvents"));
        dlclose(sdl);
        ASSERT_NE(user.push, nullptr);
        ASSERT_NE(PEEK, nullptr);
        STEPS.clear();
        kwv::Set_Window_UI_Wait_Hook(Step_When_Idle);
        if (!with_sheet)
            return;
        Init_Prop_Sheets();
        Set_NoFrameFlag_to_Next_PropSheet();
        Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 120, 1);
        Activate_Prop_Sheet();
    }
    void TearDown() override
    {
        kwvtest::Reset();
        unsetenv("SDL_VIDEODRIVER");
    }
    /* The number field's editor on value, at the page's place of a field
       whose text starts at (200, 114). */
    int Edit_Number(double* value, const char* format = "%8.1f")
    {
        Watchdog w(EDITOR_WAIT_SECONDS, "the number editor");
        return Short_Edit_Float(192, 100, format, value);
    }
    int Edit_Text(char* buffer, int maxlen)
    {
        Watchdog w(EDITOR_WAIT_SECONDS, "the text editor");
        return Short_Edit_Text(192, 100, buffer, maxlen, 0);
    }
    /* The next event of the window, without waiting: false when none. */
    bool Next(kwv::Event& e) { return kwv::Window_Next_Event(e, 200); }
    /* Steps: a click on entry n of the innermost open menu, on the
       picker's cell of a byte. */
    void Click_Entry(int n)
    {
        STEPS.push_back([this, n] {
            int x, y;
            if (!kwv::Window_Menu_Entry_Point(n, &x, &y)) {
                ADD_FAILURE() << "no menu entry " << n;
                user.Key(SDLK_ESCAPE);
                return;
            }
            user.Click(x, y);
        });
    }
    void Click_Cell(int byte)
    {
        STEPS.push_back([this, byte] {
            int x, y;
            if (!kwv::Window_Special_Cell_Point(byte, &x, &y)) {
                ADD_FAILURE() << "no cell for " << byte;
                user.Key(SDLK_ESCAPE);
                return;
            }
            user.Click(x, y);
        });
    }
};

/* How a number field is left, and what it takes. The field shows "20.0"
   selected when it opens, so typing replaces it. */
struct NumberCase {
    const char* what;
    void (*typing)(User& u);
    double expected;
    int result, key;
};

static const NumberCase NUMBER_CASES[] = {
    {"Enter takes it", [](User& u) { u.Type("25"); u.Key(SDLK_RETURN); }, 25.0, 1, 13},
    {"a decimal comma", [](User& u) { u.Type("22,5"); u.Key(SDLK_TAB); }, 22.5, 1, 9},
    {"Esc keeps the value", [](User& u) { u.Type("7"); u.Key(SDLK_ESCAPE); }, 20.04, 0, 27},
    {"up: the field above", [](User& u) { u.Type("3"); u.Key(SDLK_UP); }, 3.0, 0, 328},
    {"down: the field below", [](User& u) { u.Type("-4e1"); u.Key(SDLK_DOWN); }, -40.0, 0, 336},
    /* the text as opened is the rounded value: taking it would round */
    {"unchanged", [](User& u) { u.Key(SDLK_RETURN); }, 20.04, 1, 13},
    /* not numbers: the box stays open, the text red, until corrected ... */
    {"corrected", [](User& u) { u.Type("abc"); u.Key(SDLK_RETURN); u.Ctrl('a'); u.Type("12"); u.Key(SDLK_RETURN); },
     12.0, 1, 13},
    /* ... or given up with Esc; "nan", "inf" and an overflow are no numbers */
    {"nan", [](User& u) { u.Type("nan"); u.Key(SDLK_RETURN); u.Key(SDLK_TAB); u.Key(SDLK_ESCAPE); }, 20.04, 0, 27},
    {"inf", [](User& u) { u.Type("inf"); u.Key(SDLK_DOWN); u.Key(SDLK_ESCAPE); }, 20.04, 0, 27},
    {"1e999", [](User& u) { u.Type("1e999"); u.Key(SDLK_RETURN); u.Key(SDLK_ESCAPE); }, 20.04, 0, 27},
    {"1,2,3", [](User& u) { u.Type("1,2,3"); u.Key(SDLK_RETURN); u.Key(SDLK_ESCAPE); }, 20.04, 0, 27},
    /* texts without a digit are no numbers, however they begin ... */
    {"-", [](User& u) { u.Type("-"); u.Key(SDLK_RETURN); u.Key(SDLK_ESCAPE); }, 20.04, 0, 27},
    {"+", [](User& u) { u.Type("+"); u.Key(SDLK_RETURN); u.Key(SDLK_ESCAPE); }, 20.04, 0, 27},
    {".", [](User& u) { u.Type("."); u.Key(SDLK_RETURN); u.Key(SDLK_ESCAPE); }, 20.04, 0, 27},
    {"-.", [](User& u) { u.Type("-."); u.Key(SDLK_RETURN); u.Key(SDLK_ESCAPE); }, 20.04, 0, 27},
    {"e5", [](User& u) { u.Type("e5"); u.Key(SDLK_RETURN); u.Key(SDLK_ESCAPE); }, 20.04, 0, 27},
    /* ... while a digit on one side of the point is enough */
    {"1.", [](User& u) { u.Type("1."); u.Key(SDLK_RETURN); }, 1.0, 1, 13},
    {".5", [](User& u) { u.Type(".5"); u.Key(SDLK_RETURN); }, 0.5, 1, 13},
    /* Backspace erases before the caret: "20|.0" gives "2.0" */
    {"Backspace before the caret",
     [](User& u) { u.Key(SDLK_HOME); u.Key(SDLK_RIGHT); u.Key(SDLK_RIGHT); u.Key(SDLK_BACKSPACE); u.Key(SDLK_RETURN); },
     2.0, 1, 13},
    /* a magnitude no file of the program holds: above 10^15 */
    {"1e15", [](User& u) { u.Type("1e15"); u.Key(SDLK_RETURN); }, 1e15, 1, 13},
    {"1.0000001e15",
     [](User& u) { u.Type("1.0000001e15"); u.Key(SDLK_RETURN); u.Key(SDLK_ESCAPE); }, 20.04, 0, 27},
    {"-2e15", [](User& u) { u.Type("-2e15"); u.Key(SDLK_TAB); u.Key(SDLK_ESCAPE); }, 20.04, 0, 27},
    {"1e20 corrected",
     [](User& u) { u.Type("1e20"); u.Key(SDLK_RETURN); u.Ctrl('a'); u.Type("25"); u.Key(SDLK_RETURN); }, 25.0, 1, 13},
    /* a click outside does not take a non-number either */
    {"click outside", [](User& u) { u.Type("x"); u.Click(600, 400); u.Key(SDLK_ESCAPE); }, 20.04, 0, 27},
};

TEST_F(WindowEditor, NumberFieldTakesOnlyNumbers)
{
    for (const NumberCase& c : NUMBER_CASES) {
        c.typing(user);
        double v = 20.04;
        LAST_SHEET_EDIT_KEY = -1;
        EXPECT_EQ(Edit_Number(&v), c.result) << c.what;
        EXPECT_DOUBLE_EQ(v, c.expected) << c.what;
        EXPECT_EQ(LAST_SHEET_EDIT_KEY, c.key) << c.what;
        kwv::Event rest;
        EXPECT_FALSE(Next(rest)) << c.what << ": events left";
    }
}

/* A field whose value the file stores scaled passes its bound in its own
   unit: 10^9 kN (10^12 N) is taken; just beyond it the box stays open with
   the text red and a red note under the box that names the bound and the
   unit, until Esc keeps the old value. */
TEST_F(WindowEditor, NumberFieldRefusesWhatLiesBeyondItsBound)
{
    struct BoundCase {
        const char* typed;
        int x;                               /* the field's x; 700: near the screen's right end */
        double expected;
        bool note;
    };
    const BoundCase CASES[] = {
        {"1e9", 192, 1e9, false},
        {"-1e9", 192, -1e9, false},
        {"1.000001e9", 192, 20.04, true},
        {"-1.000001e9", 192, 20.04, true},
        {"2e9", 700, 20.04, true},
    };
    for (const BoundCase& c : CASES) {
        user.Type(c.typed);
        user.Key(SDLK_RETURN);
        int red = -1, left = 9999, right = -1;
        std::string why;
        STEPS.push_back([&] {
            /* the strip under the box, y 121 to 136, across the screen */
            red = 0;
            for (int x = 0; x < 800; x++)
                for (int y = 121; y < 137; y++) {
                    const int rgb = kwvtest::Pixel(x, y);
                    if (rgb >= 0 && ((rgb >> 16) & 255) > 180 && ((rgb >> 8) & 255) < 80 && (rgb & 255) < 80) {
                        red++;
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
                }
            why = kwv::Window_Editor_Check(c.typed) ? kwv::Window_Editor_Check(c.typed) : "";
            if (const char* keep = getenv("FORMS_SNAPSHOT_DIR"))
                kwvtest::Save_Screen_PNG((std::string(keep) + "/field_bound_" + std::to_string(c.x) + ".png").c_str());
            user.Key(SDLK_ESCAPE);
        });
        double v = 20.04;
        Set_Short_Edit_Float_Limit(1e9, "kN");
        {
            Watchdog w(EDITOR_WAIT_SECONDS, "the number editor");
            Short_Edit_Float(c.x, 100, "%8.1f", &v);
        }
        EXPECT_DOUBLE_EQ(v, c.expected) << c.typed;
        if (c.note) {
            EXPECT_GT(red, 20) << c.typed;
            EXPECT_EQ(why, "Zahl zu gro\xE1, Betrag h\x94" "chstens 10^9 kN") << c.typed;
            /* the whole note on the screen: at the right end moved left */
            EXPECT_GT(right - left, 150) << c.typed;
            EXPECT_LE(right, 799) << c.typed;
        }
        STEPS.clear();
    }
}

/* The caret and the editing keys: End, Backspace, Home, Del, Left, Right. */
TEST_F(WindowEditor, CaretAndEditingKeys)
{
    user.Key(SDLK_END);                      /* "20.0|" */
    user.Key(SDLK_BACKSPACE);
    user.Key(SDLK_BACKSPACE);                /* "20|" */
    user.Type("5");                          /* "205|" */
    user.Key(SDLK_HOME);
    user.Type("1");                          /* "1|205" */
    user.Key(SDLK_RIGHT);
    user.Key(SDLK_DELETE);                   /* "12|5" */
    user.Key(SDLK_LEFT);
    user.Type("0");                          /* "10|25" */
    user.Key(SDLK_RETURN);
    double v = 20.0;
    EXPECT_EQ(Edit_Number(&v), 1);
    EXPECT_DOUBLE_EQ(v, 1025.0);
}

/* A click outside the box takes the value and is the next event. */
TEST_F(WindowEditor, ClickOutsideTakesTheValueAndIsNotLost)
{
    user.Type("30");
    user.Click(600, 400);
    double v = 20.0;
    LAST_SHEET_EDIT_KEY = -1;
    EXPECT_EQ(Edit_Number(&v), 0);
    EXPECT_DOUBLE_EQ(v, 30.0);
    EXPECT_EQ(LAST_SHEET_EDIT_KEY, 0);
    /* the pointer comes to the click's place first, so that a wait of the
       page that ends only when the pointer leaves its area hands the press on */
    kwv::Event e;
    ASSERT_TRUE(Next(e));
    EXPECT_EQ(e.type, kwv::Event::MOVE);
    EXPECT_EQ(e.x, 600);
    EXPECT_EQ(e.y, 400);
    ASSERT_TRUE(Next(e));
    EXPECT_EQ(e.type, kwv::Event::PRESS);
    EXPECT_EQ(e.x, 600);
    EXPECT_EQ(e.y, 400);
    ASSERT_TRUE(Next(e));
    EXPECT_EQ(e.type, kwv::Event::RELEASE);
}

/* A click inside the box places the caret; it does not leave. */
TEST_F(WindowEditor, ClickInsideMovesTheCaret)
{
    user.Click(201, 110);                    /* before the first character */
    user.Type("1");
    user.Key(SDLK_RETURN);
    double v = 20.0;
    EXPECT_EQ(Edit_Number(&v), 1);
    EXPECT_DOUBLE_EQ(v, 120.0);
}

/* The window's close button while a field is edited. On the page the
   close question is asked in the open field: "Nein" goes on there with the
   text typed, which Enter then takes. In a dialog the close cancels the
   dialog: the field keeps its value and the close waits for the dialog's
   sheet editor. */
static int CLOSE_ASKED = 0;
static int Answer_No_To_Close(void)
{
    CLOSE_ASKED++;
    return 0;
}

TEST_F(WindowEditor, CloseAsksInTheOpenFieldOnThePage)
{
    KWVSetCloseFct(Answer_No_To_Close);
    CLOSE_ASKED = 0;
    user.Type("99");
    user.Close();
    user.Type("5");
    user.Key(SDLK_RETURN);
    double v = 20.0;
    EXPECT_EQ(Edit_Number(&v), 1);
    EXPECT_DOUBLE_EQ(v, 995.0);
    EXPECT_EQ(LAST_SHEET_EDIT_KEY, 13);
    EXPECT_EQ(CLOSE_ASKED, 1);
    kwv::Event e;
    EXPECT_FALSE(Next(e)) << "the close was answered in the field";

    /* a text field the same way */
    user.Type("Stoss");
    user.Close();
    user.Key(SDLK_RETURN);
    char name[16] = "Last";
    EXPECT_EQ(Edit_Text(name, 10), 1);
    EXPECT_STREQ(name, "Stoss");
    EXPECT_EQ(CLOSE_ASKED, 2);
}

TEST_F(WindowEditor, CloseInADialogLeavesTheValueAndWaitsForTheDialog)
{
    KWVSetCloseFct(Answer_No_To_Close);
    CLOSE_ASKED = 0;
    Define_Prop_Sheet(100, 50, 700, 500, 1, 0, "Dialog", 0, 1);
    Set_Windows_Break_Button(4);
    Activate_Prop_Sheet();
    user.Type("99");
    user.Close();
    double v = 20.0;
    EXPECT_EQ(Edit_Number(&v), 0);
    EXPECT_DOUBLE_EQ(v, 20.0);
    EXPECT_EQ(LAST_SHEET_EDIT_KEY, 27);
    EXPECT_EQ(CLOSE_ASKED, 0);
    kwv::Event e;
    ASSERT_TRUE(Next(e));
    EXPECT_EQ(e.type, kwv::Event::CLOSE);
}

/* Typed text arrives as CP850; a character without a CP850 glyph is refused;
   the maximum length holds. */
TEST_F(WindowEditor, TextFieldTypingInCodePage850)
{
    struct TextCase {
        const char* what;
        const char* typed;                   /* UTF-8 */
        int maxlen;
        const char* expected;                /* CP850 */
    };
    static const TextCase CASES[] = {
        {"umlauts", "Tr\xC3\xA4ger \xC3\x84\xC3\x96\xC3\x9C\xC3\x9F", 20, "Tr\x84ger \x8E\x99\x9A\xE1"},
        {"units", "\xC2\xB5m \xC2\xB2\xC2\xB3 \xC2\xB0", 20, "\xE6m \xFD\xFA \xF8"},
        {"no glyph: euro, snowman", "a\xE2\x82\xAC" "b\xE2\x98\x83", 20, "ab"},
        {"maximum length", "abcdefgh", 5, "abcde"},
    };
    for (const TextCase& c : CASES) {
        user.Type(c.typed);
        user.Key(SDLK_RETURN);
        char buffer[64] = "alt";
        EXPECT_EQ(Edit_Text(buffer, c.maxlen), 1) << c.what;
        EXPECT_STREQ(buffer, c.expected) << c.what;
    }
}

/* A text the field refuses stays in the box in red; a click outside, as on
   the toolbar's "sichern", is not taken and the reason stands in red under
   the box: the field's check's (a profile name the data lack), or
   "keine Zahl" in a number field. */
static const char* Only_HE300B(const char* text)
{
    return std::strcmp(text, "HE300B") == 0 ? nullptr : "Profil nicht in der Profiltabelle";
}

TEST_F(WindowEditor, RefusedTextSaysWhyAtAClickOutside)
{
    struct RefusalCase { bool number; const char* typed; const char* reason; };
    static const RefusalCase CASES[] = {
        {false, "HE999X", "Profil nicht in der Profiltabelle"},
        {true, "x", "keine Zahl"},
    };
    const int red = Nearest_RGB_Color(230, 0, 0);
    for (const RefusalCase& c : CASES) {
        const size_t mark = kwvtest::Draw_Calls().size();
        user.Type(c.typed);
        user.Click(600, 400);
        user.Key(SDLK_ESCAPE);
        if (c.number) {
            double v = 20.0;
            EXPECT_EQ(Edit_Number(&v), 0) << c.typed;
            EXPECT_DOUBLE_EQ(v, 20.0);
        } else {
            char buffer[40] = "HE280A";
            Set_Short_Edit_Text_Check(Only_HE300B);
            EXPECT_EQ(Edit_Text(buffer, 39), 0) << c.typed;
            EXPECT_STREQ(buffer, "HE280A");
        }
        bool said = false;
        const std::vector<kwvtest::DrawCall>& calls = kwvtest::Draw_Calls();
        for (size_t i = mark; i < calls.size(); ++i)
            said = said || (calls[i].name == "pxText" && calls[i].text == c.reason && calls[i].colour == red);
        EXPECT_TRUE(said) << c.typed;
    }
}

/* The reason of a refusal stands where nothing is drawn: a note under the
   field (its own refusal, noted by the check) stays readable, the reason
   goes beside the box on its row. */
TEST_F(WindowEditor, RefusalReasonLeavesTheFieldsNoteReadable)
{
    static const char NOTE[] = "bnet = 280.0 mm > Brutto-Blechbreite b = 200.0 mm";
    pxFgc(Nearest_RGB_Color(230, 0, 0));
    pxText(200, 132, NOTE, (int)std::strlen(NOTE));
    const int note_x1 = 200 + Get_Text_Width_In_Font(NOTE, 0x1000);
    const int red = Nearest_RGB_Color(230, 0, 0);
    const size_t mark = kwvtest::Draw_Calls().size();
    user.Type("x");
    user.Click(600, 400);
    user.Key(SDLK_ESCAPE);
    double v = 20.0;
    EXPECT_EQ(Edit_Number(&v), 0);
    const std::vector<kwvtest::DrawCall>& calls = kwvtest::Draw_Calls();
    int said = 0;
    for (size_t i = mark; i < calls.size(); ++i) {
        if (calls[i].name != "pxText" || calls[i].text != "keine Zahl" || calls[i].colour != red)
            continue;
        said++;
        /* the reason's box: 4 px before its text, 13 above its base line, 5 below */
        const int x0 = calls[i].args[0] - 4, y0 = calls[i].args[1] - 13, y1 = calls[i].args[1] + 5;
        const int x1 = x0 + Get_Text_Width_In_Font("keine Zahl", 0x1000) + 8;
        EXPECT_FALSE(x0 <= note_x1 && x1 >= 200 && y0 <= 134 && y1 >= 120)
            << "the reason at " << x0 << "," << y0 << " covers the note";
    }
    EXPECT_GT(said, 0);
}

/* A field filled up with blanks is edited without them and keeps its length. */
TEST_F(WindowEditor, BlankFilledFieldKeepsItsLength)
{
    user.Key(SDLK_END);
    user.Type("2");
    user.Key(SDLK_TAB);
    char buffer[16] = "LK1       ";
    EXPECT_EQ(Edit_Text(buffer, 10), 1);
    EXPECT_STREQ(buffer, "LK12      ");
    EXPECT_EQ(LAST_SHEET_EDIT_KEY, 9);
}

/* A text longer than the field's maximum length opens cut to it. */
TEST_F(WindowEditor, LongerTextOpensCutToTheField)
{
    user.Key(SDLK_HOME);
    user.Key(SDLK_DELETE);
    user.Key(SDLK_RETURN);
    char buffer[16] = "ABCDEFGHIJ";
    EXPECT_EQ(Edit_Text(buffer, 5), 1);
    EXPECT_STREQ(buffer, "BCDE");
}

/* Ctrl+A, Ctrl+C and Ctrl+V through the window's clipboard; a pasted line
   break is dropped. */
TEST_F(WindowEditor, ClipboardCopyAndPaste)
{
    user.Ctrl('a');
    user.Ctrl('c');
    user.Key(SDLK_ESCAPE);
    char buffer[32] = "St\x81tze";
    EXPECT_EQ(Edit_Text(buffer, 20), 0);
    EXPECT_EQ(kwv::Backend_Get_Clipboard(), "St\xC3\xBCtze");

    /* a part selected with the pointer, from after "St\x81" to the end: only it is copied */
    const int x_mid = 200 + Get_Text_Width_In_Font("St\x81", 0x1000);
    const int x_end = 200 + Get_Text_Width_In_Font("St\x81tze", 0x1000) + 3;
    user.Move(x_mid, 110);
    user.Button(SDL_MOUSEBUTTONDOWN, x_mid, 110, SDL_BUTTON_LEFT);
    user.Move(x_end, 110);
    user.Button(SDL_MOUSEBUTTONUP, x_end, 110, SDL_BUTTON_LEFT);
    user.Ctrl('c');
    user.Key(SDLK_ESCAPE);
    EXPECT_EQ(Edit_Text(buffer, 20), 0);
    EXPECT_EQ(kwv::Backend_Get_Clipboard(), "tze");

    kwv::Backend_Set_Clipboard("Tr\xC3\xA4ger\n2");
    user.Key(SDLK_END);
    user.Type(" ");
    user.Ctrl('v');
    user.Key(SDLK_RETURN);
    EXPECT_EQ(Edit_Text(buffer, 20), 1);
    EXPECT_STREQ(buffer, "St\x81tze Tr\x84ger2");
}

/* ---- Popup menus ---- */

static int CHOSEN = 0;

static KWVMenuEntry SUB_ENTRIES[] = {
    {"aufsteigend", 1, " ", [] { CHOSEN = 41; }, nullptr},
    {"absteigend", 1, " ", [] { CHOSEN = 42; }, nullptr},
};
static KWVMenu SUB_MENU = {11, 2, SUB_ENTRIES};
/* an entry, a separator, a disabled entry, an entry with a sub-menu */
static KWVMenuEntry ENTRIES[] = {
    {"Eins", 1, " ", [] { CHOSEN = 1; }, nullptr},
    {"-", 1, " ", nullptr, nullptr},
    {"Zwei (gesperrt)", 0, " ", [] { CHOSEN = 3; }, nullptr},
    {"Vier", 1, " ", nullptr, &SUB_MENU},
};
static KWVMenu MENU = {16, 4, ENTRIES};
/* four plain entries */
static KWVMenuEntry PLAIN_ENTRIES[] = {
    {"Erste", 1, " ", [] { CHOSEN = 51; }, nullptr},
    {"Zweite", 1, " ", [] { CHOSEN = 52; }, nullptr},
    {"Dritte", 1, " ", [] { CHOSEN = 53; }, nullptr},
    {"Vierte", 1, " ", [] { CHOSEN = 54; }, nullptr},
};
static KWVMenu PLAIN = {16, 4, PLAIN_ENTRIES};

/* Keys move over the entries that can be chosen; the result is the entry
   of the top menu, the action that of the entry chosen. */
TEST_F(WindowEditor, MenuByKeys)
{
    struct KeyCase {
        const char* what;
        std::vector<SDL_Keycode> keys;
        int result, chosen;
        KWVMenu* menu = &MENU;
    };
    const KeyCase CASES[] = {
        {"down skips separator and disabled entry", {SDLK_DOWN, SDLK_DOWN, SDLK_RETURN, SDLK_RETURN}, 4, 41},
        {"up from nothing: the last entry", {SDLK_UP, SDLK_RIGHT, SDLK_DOWN, SDLK_RETURN}, 4, 42},
        {"left closes the sub-menu", {SDLK_UP, SDLK_RIGHT, SDLK_LEFT, SDLK_UP, SDLK_RETURN}, 1, 1},
        {"Enter on nothing, then Esc", {SDLK_RETURN, SDLK_ESCAPE}, -1, 0},
        {"Esc in the sub-menu cancels all", {SDLK_UP, SDLK_RETURN, SDLK_ESCAPE}, -1, 0},
        /* the top menu has nothing to close on the left */
        {"left in the top menu", {SDLK_LEFT, SDLK_DOWN, SDLK_RETURN}, 1, 1},
        /* up from the first entry wraps to the last: 1, 4, 3, 2 */
        {"up from the first entry", {SDLK_DOWN, SDLK_UP, SDLK_UP, SDLK_UP, SDLK_RETURN}, 2, 52, &PLAIN},
    };
    for (const KeyCase& c : CASES) {
        for (SDL_Keycode k : c.keys)
            user.Key(k);
        CHOSEN = 0;
        M_XPOS = 100;
        M_YPOS = 100;
        Watchdog w(EDITOR_WAIT_SECONDS, "the popup menu");
        EXPECT_EQ(Menue_Manager(c.menu), c.result) << c.what;
        EXPECT_EQ(CHOSEN, c.chosen) << c.what;
    }
}

/* A click chooses; a click on the separator or the disabled entry does
   nothing; a click outside cancels. The menu stands at the pointer, on
   the screen also in the corner. */
TEST_F(WindowEditor, MenuByClicks)
{
    struct ClickCase {
        const char* what;
        int px, py;                          /* the pointer when it opens */
        std::vector<int> entries;            /* clicked in turn, 0: outside */
        int result, chosen;
    };
    const ClickCase CASES[] = {
        {"plain entry", 100, 100, {1}, 1, 1},
        {"sub-menu entry", 100, 100, {4, 2}, 4, 42},
        {"in the corner", 795, 595, {4, 1}, 4, 41},
        {"separator and disabled entry, then outside", 100, 100, {2, 3, 0}, -1, 0},
    };
    for (const ClickCase& c : CASES) {
        for (int n : c.entries) {
            if (n > 0)
                Click_Entry(n);
            else
                STEPS.push_back([this] { user.Click(700, 20); });
        }
        STEPS.push_back([this] {
            /* still open after all clicks: the case failed */
            int x, y;
            if (kwv::Window_Menu_Entry_Point(1, &x, &y))
                ADD_FAILURE() << "menu still open";
            user.Key(SDLK_ESCAPE);
        });
        CHOSEN = 0;
        M_XPOS = c.px;
        M_YPOS = c.py;
        int result;
        {
            Watchdog w(EDITOR_WAIT_SECONDS, "the popup menu");
            result = Menue_Manager(&MENU);
        }
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_EQ(CHOSEN, c.chosen) << c.what;
        STEPS.clear();
    }
}

TEST_F(WindowEditor, MenuStaysOnTheScreen)
{
    M_XPOS = NPIXEL_X - 2;
    M_YPOS = NPIXEL_Y - 2;
    STEPS.push_back([this] {
        for (int n = 1; n <= 4; n++) {
            int x, y;
            ASSERT_TRUE(kwv::Window_Menu_Entry_Point(n, &x, &y));
            EXPECT_GT(x, 20);
            EXPECT_LT(x, NPIXEL_X - 20);
            EXPECT_LT(y, NPIXEL_Y - 5);
        }
        EXPECT_FALSE(kwv::Window_Menu_Entry_Point(5, nullptr, nullptr));
        user.Key(SDLK_ESCAPE);
    });
    {
        Watchdog w(EDITOR_WAIT_SECONDS, "the popup menu");
        EXPECT_EQ(Menue_Manager(&MENU), -1);
    }

    /* The menu's box as drawn (its filled rectangle from the top left
       corner): opened with its right edge just on the screen's last
       column + 1, it moves left so that the edge stays on the screen. */
    auto box_from = [](int x0, int y0, int* x1) {
        const std::vector<kwvtest::DrawCall>& calls = kwvtest::Draw_Calls();
        for (size_t i = calls.size(); i-- > 0;)
            if (calls[i].name == "pxRect" && calls[i].args.size() == 4 && calls[i].args[1] == y0 &&
                (x0 < 0 || calls[i].args[0] == x0)) {
                *x1 = calls[i].args[2];
                return calls[i].args[0];
            }
        return -1;
    };
    int width = -1;
    M_XPOS = M_YPOS = 100;
    STEPS.push_back([this, &width, box_from] {
        int x1 = -1;
        if (box_from(100, 100, &x1) == 100)
            width = x1 - 100;
        user.Key(SDLK_ESCAPE);
    });
    {
        Watchdog w(EDITOR_WAIT_SECONDS, "the popup menu");
        EXPECT_EQ(Menue_Manager(&MENU), -1);
    }
    ASSERT_GT(width, 20);
    M_XPOS = NPIXEL_X - width;
    int left = -1, right = -1;
    STEPS.push_back([this, &left, &right, box_from] {
        left = box_from(-1, 100, &right);
        user.Key(SDLK_ESCAPE);
    });
    {
        Watchdog w(EDITOR_WAIT_SECONDS, "the popup menu");
        EXPECT_EQ(Menue_Manager(&MENU), -1);
    }
    EXPECT_LE(right, NPIXEL_X - 1);
    EXPECT_EQ(left, NPIXEL_X - 1 - width);
}

/* The window's close button ends the menu; the close waits for the page. */
TEST_F(WindowEditor, CloseEndsTheMenu)
{
    user.Close();
    M_XPOS = M_YPOS = 100;
    {
        Watchdog w(EDITOR_WAIT_SECONDS, "the popup menu");
        EXPECT_EQ(Menue_Manager(&MENU), -1);
    }
    kwv::Event e;
    ASSERT_TRUE(Next(e));
    EXPECT_EQ(e.type, kwv::Event::CLOSE);
}

/* The column menu of a row table: "Spalte sortieren" and its sub-menu, by
   clicks and by keys. */
struct SortRow {
    double value;
};
static int SORT_ENABLED = 1;
static void Sort_Row_Items(int, int view, int x, int y, void* data)
{
    Add_Float_to_View(view, x + 100, y + 14, &((SortRow*)data)->value, "%8.2f", 0, BLACK_CI, &SORT_ENABLED);
}

TEST_F(WindowEditor, RowTableColumnMenu)
{
    int view = Create_View_Area(0, 0, 700, 500, 0, 1);
    int table = Create_Row_Table(view, 30, 10, 500, 20, sizeof(SortRow), Sort_Row_Items);
    Add_Table_Column(table, 110, 10, 0, COLUMN_SORTABLE, nullptr, (int)offsetof(SortRow, value));
    for (double v : {3.0, 1.0, 2.0}) {
        SortRow r = {v};
        Append_Table_Row(table, &r);
    }
    auto values = [&] {
        std::vector<double> v;
        for (SortRow* r = (SortRow*)First_Table_Row(table); r; r = (SortRow*)Next_Table_Row(table))
            v.push_back(r->value);
        return v;
    };
    int ox, oy;
    Get_View_Screen_Origin(view, &ox, &oy);
    /* a press on the column's button as the sheet editor hands it over */
    auto press_header = [&] {
        Clear_View_Area(view);
        Draw_Row_Table(table);
        Layout_View_Area(view);
        user.Button(SDL_MOUSEBUTTONUP, ox + 110, oy + 10, SDL_BUTTON_LEFT);
        M_XPOS = ox + 110;
        M_YPOS = oy + 10;
        M_LEFT = 1;
        Watchdog w(EDITOR_WAIT_SECONDS, "the row table");
        return Handle_Row_Table_Events(table);
    };
    Click_Entry(1);                          /* "Spalte sortieren" opens its sub-menu */
    Click_Entry(1);                          /* "aufsteigend" */
    EXPECT_EQ(press_header(), 1);
    EXPECT_EQ(values(), std::vector<double>({1, 2, 3}));

    for (SDL_Keycode k : {SDLK_DOWN, SDLK_RIGHT, SDLK_DOWN, SDLK_RETURN})
        STEPS.push_back([this, k] { user.Key(k); });
    EXPECT_EQ(press_header(), 1);
    EXPECT_EQ(values(), std::vector<double>({3, 2, 1}));

    STEPS.push_back([this] { user.Key(SDLK_ESCAPE); });
    EXPECT_EQ(press_header(), 1);
    EXPECT_EQ(values(), std::vector<double>({3, 2, 1}));
    Free_Row_Table(table);
    Free_View_Area(view);
}

/* ---- Special-character picker ---- */

TEST_F(WindowEditor, PickerOffersTheGlyphsBeyondAscii)
{
    const std::string& chars = kwv::Special_Characters();
    for (unsigned char c : std::string("\x84\x94\x81\x8E\x99\x9A\xE1\xE6\xFD\xFA\xF8\xF1"))  /* ä ö ü Ä Ö Ü ß µ ² ³ ° ± */
        EXPECT_NE(chars.find((char)c), std::string::npos) << (int)c;
    for (unsigned char c : std::string("\xC4\xB3\xDB\xFF\xF0"))     /* box drawing, block, no-break space, soft hyphen */
        EXPECT_EQ(chars.find((char)c), std::string::npos) << (int)c;
    for (size_t i = 0; i < chars.size(); i++)
        for (size_t j = i + 1; j < chars.size(); j++)
            EXPECT_NE(CP850_To_Unicode(chars[i]), CP850_To_Unicode(chars[j])) << "the same glyph twice";
}

TEST_F(WindowEditor, PickerByClickAndKeys)
{
    struct PickCase {
        const char* what;
        std::function<void()> steps;
        int expected;
    };
    const std::string& chars = kwv::Special_Characters();
    const PickCase CASES[] = {
        {"click on sharp s", [this] { Click_Cell(0xE1); }, 0xE1},
        {"click on degree", [this] { Click_Cell(0xF8); }, 0xF8},
        {"keys", [this] {
             for (SDL_Keycode k : {SDLK_RIGHT, SDLK_RIGHT, SDLK_DOWN, SDLK_RETURN})
                 STEPS.push_back([this, k] { user.Key(k); });
         }, (unsigned char)chars[16 + 1]},
        {"Esc", [this] { STEPS.push_back([this] { user.Key(SDLK_ESCAPE); }); }, -1},
        {"click outside", [this] { STEPS.push_back([this] { user.Click(5, 590); }); }, -1},
    };
    for (const PickCase& c : CASES) {
        c.steps();
        M_XPOS = 300;
        M_YPOS = 200;
        Watchdog w(EDITOR_WAIT_SECONDS, "the special-character picker");
        EXPECT_EQ(Get_UserSelected_SpecialCharacter(), c.expected) << c.what;
        EXPECT_FALSE(kwv::Window_Special_Cell_Point(0xE1, nullptr, nullptr)) << "picker still open";
        STEPS.clear();
    }
}

/* ---- The page of sample K15 in the window ---- */

namespace fs = std::filesystem;

class WindowPage : public WindowEditor {
protected:
    std::string dir;
    fs::path old;
    WindowPage()
    {
        screen = "1280x1024";
        with_sheet = false;                  /* the program defines its page */
    }
    void SetUp() override
    {
        WindowEditor::SetUp();
        if (IsSkipped())
            return;
        kwvtest::Set_Env("EXEC", STAHL_SOURCE_DIR "/exec");
        kwvtest::Set_Env("DATA", STAHL_SOURCE_DIR "/data");
        kwvtest::Set_Exit_Handler([](int code) { throw kwv::HostExit(code); });
        const char* temp = getenv("TEMP");
        std::string base = temp && temp[0] ? temp : "/tmp";
        fs::create_directories(base);
        dir = base + "/window_page_XXXXXX";
        ASSERT_NE(mkdtemp(&dir[0]), nullptr);
        kwvtest::Set_Env("DRAM", dir.c_str());
        kwvtest::Set_Env("TEMP", dir.c_str());
        old = fs::current_path();
        fs::current_path(dir);
        for (const char* f : {"K15_01.INP", "K15_01.TXT"})
            fs::copy_file(std::string(STAHL_SOURCE_DIR "/examples/") + f, f);
    }
    void TearDown() override
    {
        if (!dir.empty()) {
            fs::current_path(old);
            fs::remove_all(dir);
        }
        WindowEditor::TearDown();
    }
    /* The middle of a toolbar button; the toolbar's row is at y 27. */
    static int Toolbar_X(int code)
    {
        static const int ORDER[] = {8, 1, 2, 3, 5, 6, 7};
        int i = 0;
        while (ORDER[i] != code)
            i++;
        return NPIXEL_X - 321 - 10 + 45 * i + 21;
    }
    /* A toolbar button pressed, the pointer moving on it, released. */
    void Toolbar(int code)
    {
        int x = Toolbar_X(code), y = 27;
        user.Button(SDL_MOUSEBUTTONDOWN, x, y, SDL_BUTTON_LEFT);
        user.Move(x, y);
        user.Move(x, y);
        user.Button(SDL_MOUSEBUTTONUP, x, y, SDL_BUTTON_LEFT);
    }
    /* The end button, "beenden ohne zu speichern", OK. */
    void End_Without_Saving()
    {
        Toolbar(7);
        user.Click(555, 528);
        user.Click(730, 570);
    }
    int Run()
    {
        Watchdog w(PAGE_RUN_SECONDS, "the program's page run");
        char a0[] = "stahl_ec3", a1[] = "K15", a2[] = "15", a3[] = "1", a4[] = "0";
        char* argv[] = {a0, a1, a2, a3, a4, nullptr};
        return Stahl_EC3_Main(5, argv);
    }
};

/* Typed into the page as a user does: the end plate's thickness, a load and
   its name; saved, then left without a further save. The input file and
   the print list rebuilt from it hold what was typed. */
TEST_F(WindowPage, TypedValuesReachTheInputFileAndThePrintList)
{
    user.Click(164, 115);                    /* end plate thickness t_ep, 20.0 */
    user.Type("25");
    user.Key(SDLK_RETURN);                   /* takes it; the plate's width is next */
    user.Key(SDLK_ESCAPE);
    user.Click(703, 214);                    /* load 1, 100.0 kN */
    user.Type("150");
    user.Key(SDLK_TAB);                      /* its two further values, then its name */
    user.Key(SDLK_TAB);
    user.Key(SDLK_TAB);
    user.Type("Tr\xC3\xA4ger-Sto\xC3\x9F");
    user.Key(SDLK_RETURN);
    Toolbar(5);                              /* save */
    user.Key(SDLK_RETURN);                   /* "gesichert" */
    End_Without_Saving();
    EXPECT_EQ(Run(), 1);

    std::string input = Read_File_Bytes("K15_01.INP");
    EXPECT_NE(input.find("\n 25.000000 280.000000 400.000000\n"), std::string::npos) << input;
    EXPECT_NE(input.find("\n Tr\x84ger-Sto\xE1~"), std::string::npos) << input;
    EXPECT_NE(input.find("\n 150000.000000 0.000000 0.000000\n"), std::string::npos) << input;

    std::string prl = Read_File_Bytes("K15_01.PRL");
    EXPECT_NE(prl.find("Dicke t\xCE\\ep\xCEr = 25.0 mm"), std::string::npos);
    EXPECT_NE(prl.find("F\xCE\\ep,Ed\xCEr = 150.0 kN je Schraube\xCEr\xCEt[Tr\x84ger-Sto\xE1]"), std::string::npos);
    /* two bolts a row: F_Ed = 2 * 150 kN; U = F_Ed / F_Rd of the row */
    const std::string row = "Reihe  1:  F\xCE\\Ed\xCEr = 300.0 kN  <  F\xCE\\Rd\xCEr = ";
    size_t at = prl.find(row);
    ASSERT_NE(at, std::string::npos);
    double f_rd = std::atof(prl.c_str() + at + row.size());
    ASSERT_GT(f_rd, 300.0);
    char u[32];
    std::snprintf(u, sizeof u, "U = %.3f", 300.0 / f_rd);
    EXPECT_NE(prl.find(u, at), std::string::npos) << u;
}

/* A user who types a value and then clicks the toolbar's save button
   without leaving the field first: the click takes the value and saves. */
TEST_F(WindowPage, ToolbarClickWhileEditingIsNotLost)
{
    user.Click(164, 115);                    /* end plate thickness t_ep, 20.0 */
    user.Type("25");
    user.Click(Toolbar_X(5), 27);            /* save, the editor still open */
    user.Key(SDLK_RETURN);                   /* "gesichert" */
    End_Without_Saving();
    EXPECT_EQ(Run(), 1);
    std::string input = Read_File_Bytes("K15_01.INP");
    EXPECT_NE(input.find("\n 25.000000 280.000000 400.000000\n"), std::string::npos) << input;
    EXPECT_NE(Read_File_Bytes("K15_01.PRL").find("Dicke t\xCE\\ep\xCEr = 25.0 mm"), std::string::npos);
}

/* A user who types a value, presses the window's close button and answers
   "Nein": the field is still open with the value typed, which Enter takes. */
TEST_F(WindowPage, CloseAnsweredNoGoesOnInTheOpenField)
{
    user.Click(164, 115);                    /* end plate thickness t_ep, 20.0 */
    user.Type("25");
    user.Close();
    user.Key(SDLK_ESCAPE);                   /* "Aktuelle Bearbeitung abbrechen?" "Nein" */
    user.Key(SDLK_RETURN);                   /* takes it; the plate's width is next */
    user.Key(SDLK_ESCAPE);
    Toolbar(5);                              /* save */
    user.Key(SDLK_RETURN);                   /* "gesichert" */
    End_Without_Saving();
    EXPECT_EQ(Run(), 1);
    std::string input = Read_File_Bytes("K15_01.INP");
    EXPECT_NE(input.find("\n 25.000000 280.000000 400.000000\n"), std::string::npos) << input;
    int asked = 0;
    for (const kwvtest::MessageRecord& m : kwvtest::Messages())
        for (const std::string& l : m.lines)
            if (l == "Aktuelle Bearbeitung abbrechen?")
                asked++;
    EXPECT_EQ(asked, 1);
}

/* A press on a toolbar button with no motion before it acts: the pointer
   jumped onto the button, and the same button pressed again after the box
   of the first press closed, the pointer not moved. */
TEST_F(WindowPage, ToolbarPressWithoutMotionActs)
{
    int x = Toolbar_X(5), y = 27;            /* save */
    for (int i = 0; i < 3; i++) {
        if (i == 1) {
            user.Move(340, 462);             /* on the page, then one jump onto the button */
            user.Move(x, y);
        }
        user.Button(SDL_MOUSEBUTTONDOWN, x, y, SDL_BUTTON_LEFT);
        user.Button(SDL_MOUSEBUTTONUP, x, y, SDL_BUTTON_LEFT);
        user.Key(SDLK_RETURN);               /* "gesichert" */
    }
    End_Without_Saving();
    EXPECT_EQ(Run(), 1);
    int saved = 0;
    for (const kwvtest::MessageRecord& m : kwvtest::Messages())
        for (const std::string& l : m.lines)
            if (l == "Der aktuelle Datenzustand wurde gesichert.")
                saved++;
    EXPECT_EQ(saved, 3);
}

/* Preview and print without their programs: a user of the window learns in
   a box what is missing and where the PDF is, not only on a terminal. */
TEST_F(WindowPage, PreviewAndPrintSayInABoxWhatIsMissing)
{
    const char* path = getenv("PATH");
    std::string old_path = path ? path : "";
    setenv("PATH", dir.c_str(), 1);          /* a folder without xdg-open */
    kwvtest::Set_Env("KWV_PRINT_COMMAND", nullptr);
    Toolbar(2);                              /* preview */
    user.Key(SDLK_RETURN);
    Toolbar(3);                              /* print */
    user.Key(SDLK_RETURN);
    End_Without_Saving();
    int code = Run();
    setenv("PATH", old_path.c_str(), 1);
    /* the list of the preview held the page's values: leaving without a
       save rebuilds it from the input file, which counts as a rebuild */
    EXPECT_EQ(code, 1);
    const std::string pdf = "Das PDF liegt in " + dir + "/K15_01.pdf";
    std::vector<std::vector<std::string>> boxes;
    for (const kwvtest::MessageRecord& m : kwvtest::Messages())
        if (!m.lines.empty() && (m.lines[0].rfind("Vorschau", 0) == 0 || m.lines[0].rfind("Druck:", 0) == 0))
            boxes.push_back(m.lines);
    const std::vector<std::vector<std::string>> expected = {
        {"Vorschau: xdg-open fehlt (Paket xdg-utils installieren).", pdf},
        {"Druck: KWV_PRINT_COMMAND ist nicht gesetzt (zum Beispiel KWV_PRINT_COMMAND=lp).", pdf},
    };
    EXPECT_EQ(boxes, expected);
}

/* A PDF beside the list that cannot be made is said in one box, and the
   viewer and the print program get the page's own all the same: a batch
   run of the item puts its list in place while the page's PDF is made (the
   preview), a folder stands at the PDF's name (the print). Both are made
   at the moment the preview's PDF is about to go in. */
static int PDF_FAULTS_MADE = 0;

static void List_Replaced_And_Pdf_Folder()
{
    if (PDF_FAULTS_MADE++ > 0)
        return;
    std::ofstream("K15_01.PRL.neu", std::ios::binary)
        << "#CONTENTS\n POS. 1: Test\n\n#SHOWPARA\n0x0\n4\n-1\n Text\n#END_OF_TEXT\n0x0\n-1\n";
    ASSERT_EQ(std::rename("K15_01.PRL.neu", "K15_01.PRL"), 0);
    fs::create_directory("K15_01.pdf");
}

TEST_F(WindowPage, APdfThatCannotBeMadeIsSaidInABox)
{
    PDF_FAULTS_MADE = 0;
    /* a viewer and a print program that take what they are handed */
    fs::create_directory(dir + "/bin");
    std::ofstream(dir + "/bin/xdg-open") << "#!/bin/sh\n";
    fs::permissions(dir + "/bin/xdg-open", fs::perms::owner_all);
    const char* path = getenv("PATH");
    const std::string old_path = path ? path : "";
    setenv("PATH", (dir + "/bin:" + old_path).c_str(), 1);
    kwvtest::Set_Env("KWV_PRINT_COMMAND", "true");
    kwvtest::At_Kill_Point("pdf made", List_Replaced_And_Pdf_Folder);
    Toolbar(2);                              /* preview */
    user.Key(SDLK_RETURN);
    Toolbar(3);                              /* print */
    user.Key(SDLK_RETURN);
    End_Without_Saving();
    const int code = Run();
    setenv("PATH", old_path.c_str(), 1);
    EXPECT_EQ(code, 1);
    kwvtest::At_Kill_Point(nullptr, nullptr);
    std::vector<std::vector<std::string>> boxes;
    for (const kwvtest::MessageRecord& m : kwvtest::Messages())
        boxes.push_back(m.lines);
    const std::vector<std::vector<std::string>> expected = {
        {"PDF nicht geschrieben: K15_01.pdf: die Druckliste wurde durch einen anderen Lauf dieser Position ersetzt, "
         "ein PDF dort ist das der Eingabedatei.",
         "Die Vorschau zeigt die Werte der Seite."},
        {"PDF nicht geschrieben: K15_01.pdf: ist ein Ordner.", "Gedruckt werden die Werte der Seite."},
    };
    EXPECT_EQ(boxes, expected);
}

/* The comment editor in the window (1280 x 1024: 600 x 400 around the
   centre, its text box from (350, 406), the red cross at (840, 380), the
   green check at (920, 380), the close box of its title bar at (929, 321)).
   Typed straight into the box and left by one action: the check keeps the
   one line, every other way closes the editor at once with the old text
   (a "z" and the check after it find the editor gone). */
class WindowComment : public WindowEditor {
protected:
    WindowComment() { screen = "1280x1024"; }
};

TEST_F(WindowComment, OneActionLeavesTheBox)
{
    struct Road {
        const char* name;
        void (*leave)(User& u);
        bool kept;                           /* the typed line, else the old text */
    };
    static const Road ROADS[] = {
        {"the green check", [](User& u) { u.Click(920, 380); }, true},
        {"a click elsewhere in the text, the check", [](User& u) { u.Click(352, 415); u.Click(920, 380); }, true},
        {"the red cross", [](User& u) { u.Click(840, 380); }, false},
        {"Esc", [](User& u) { u.Key(SDLK_ESCAPE); }, false},
        {"the close box", [](User& u) { u.Click(929, 321); }, false},
        {"the window's close button", [](User& u) { u.Close(); }, false},
    };
    for (const Road& r : ROADS) {
        char* old = Strdup_Tracked(__FILE__, __LINE__, "null", "alt\n");
        user.Click(400, 450);
        user.Type("abc");
        r.leave(user);
        user.Type("z");
        user.Click(920, 380);
        char* got = nullptr;
        {
            Watchdog w(EDITOR_WAIT_SECONDS, "the comment editor");
            got = Edit_User_Comment(old, "Vorbemerkungen");
        }
        if (r.kept) {
            /* the confirm freed the old text */
            EXPECT_STREQ(got, "altabc\n") << r.name;
        } else {
            EXPECT_EQ(got, old) << r.name << ": " << (got ? got : "(null)");
            if (got == old) {
                EXPECT_STREQ(got, "alt\n") << r.name;
            }
        }
        Free_Tracked(__FILE__, __LINE__, "null", got);
        /* what the road left queued (the "z", a click) is for no one */
        kwv::Event e;
        while (Next(e)) {
        }
    }
}

/* Without KWV_SCREEN the window takes no more than the usable area of its
   display (the offscreen driver's is 1024 x 768), so that the toolbar at
   the top stands on the display; a size given in KWV_SCREEN is kept. */
class WindowFit : public WindowEditor {
protected:
    WindowFit()
    {
        screen = nullptr;
        with_sheet = false;
    }
};

TEST_F(WindowFit, WithoutAGivenSizeTheWindowFitsTheDisplay)
{
    void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(sdl, nullptr);
    auto usable_bounds = reinterpret_cast<int (*)(int, SDL_Rect*)>(dlsym(sdl, "SDL_GetDisplayUsableBounds"));
    auto window_of = reinterpret_cast<SDL_Window* (*)(Uint32)>(dlsym(sdl, "SDL_GetWindowFromID"));
    auto window_size = reinterpret_cast<void (*)(SDL_Window*, int*, int*)>(dlsym(sdl, "SDL_GetWindowSize"));
    dlclose(sdl);
    ASSERT_TRUE(usable_bounds && window_of && window_size);
    SDL_Rect usable;
    ASSERT_EQ(usable_bounds(0, &usable), 0);
    if (usable.w >= 1280 && usable.h >= 1024)
        GTEST_SKIP() << "the display is not smaller than the page's screen";
    struct Case {
        const char* given;
        int w, h;
    };
    const Case CASES[] = {
        {nullptr, std::min(1280, usable.w), std::min(1024, usable.h)},
        {"1280x1024", 1280, 1024},
        {"640x480", 640, 480},
    };
    for (const Case& c : CASES) {
        Exit_Grafik_Mode();
        kwvtest::Set_Env("KWV_SCREEN", c.given);
        ASSERT_EQ(Init_Grafik_Mode(), 0);
        ASSERT_TRUE(kwvtest::Window_Is_Open());
        const char* name = c.given ? c.given : "(none)";
        EXPECT_EQ(NPIXEL_X, c.w) << name;
        EXPECT_EQ(NPIXEL_Y, c.h) << name;
        /* the window itself, the one the library knows now */
        int shown = 0;
        for (Uint32 id = 1; id < 10000 && shown == 0; id++) {
            if (SDL_Window* w = window_of(id)) {
                int ww = 0, wh = 0;
                window_size(w, &ww, &wh);
                EXPECT_EQ(ww, c.w) << name;
                EXPECT_EQ(wh, c.h) << name;
                shown++;
            }
        }
        EXPECT_EQ(shown, 1) << name;
    }
}

#else

TEST(WindowEditor, NeedsSdlHeaders) { GTEST_SKIP() << "built without SDL2"; }

#endif

}  // namespace
}  // namespace window_window_editor_test

/* the file's macros end with it: its unit holds other test files */
#undef HAVE_SDL_HEADERS
