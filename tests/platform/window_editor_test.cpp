/* The window's field editors, popup menus and special-character picker,
   driven by the events a user makes (SDL's offscreen video driver: no
   display needed). The events are queued before the editor is called, as
   a fast typist's would be. */
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <thread>

#include "platform/backend.h"
#include "platform/host_internal.h"
#include "platform/testhooks.h"
#include "platform/vodudiredu.h"
#include "platform/window_ui.h"

#if __has_include(<SDL.h>)
#include <SDL.h>
#define HAVE_SDL_HEADERS 1
#endif

#ifdef HAVE_SDL_HEADERS

namespace {

/* A wait that never ends is a fault of the editor under test (it did not
   leave on the events given): the program says so and ends. */
class Watchdog {
public:
    explicit Watchdog(int seconds)
        : thread_([this, seconds] {
              for (int i = 0; i < seconds * 10 && !done_; ++i)
                  std::this_thread::sleep_for(std::chrono::milliseconds(100));
              if (!done_) {
                  std::fprintf(stderr, "window editor test: still waiting for events after %d s\n", seconds);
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

class WindowEditor : public ::testing::Test {
protected:
    User user;
    void SetUp() override
    {
        kwvtest::Reset();
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        kwvtest::Set_Env("KWV_BACKEND", "window");
        kwvtest::Set_Env("KWV_SCREEN", "800x600");
        if (Init_Grafik_Mode() != 0 || !kwvtest::Window_Is_Open())
            GTEST_SKIP() << "no SDL2 window with the offscreen driver";
        Keep_Loaded_Libraries();
        void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
        ASSERT_NE(sdl, nullptr);
        user.push = reinterpret_cast<int (*)(SDL_Event*)>(dlsym(sdl, "SDL_PushEvent"));
        dlclose(sdl);
        ASSERT_NE(user.push, nullptr);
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
        Watchdog w(20);
        return Short_Edit_Float(192, 100, format, value);
    }
    int Edit_Text(char* buffer, int maxlen)
    {
        Watchdog w(20);
        return Short_Edit_Text(192, 100, buffer, maxlen, 0);
    }
    /* The next event of the window, without waiting: false when none. */
    bool Next(kwv::Event& e) { return kwv::Window_Next_Event(e, 200); }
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
    kwv::Event e;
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

/* The window's close button while a field is edited: the field keeps its
   value and the close request waits for the page. */
TEST_F(WindowEditor, CloseLeavesTheValueAndWaitsForThePage)
{
    user.Type("99");
    user.Close();
    double v = 20.0;
    EXPECT_EQ(Edit_Number(&v), 0);
    EXPECT_DOUBLE_EQ(v, 20.0);
    EXPECT_EQ(LAST_SHEET_EDIT_KEY, 27);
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

    kwv::Backend_Set_Clipboard("Tr\xC3\xA4ger\n2");
    user.Key(SDLK_END);
    user.Type(" ");
    user.Ctrl('v');
    user.Key(SDLK_RETURN);
    EXPECT_EQ(Edit_Text(buffer, 20), 1);
    EXPECT_STREQ(buffer, "St\x81tze Tr\x84ger2");
}

#else

TEST(WindowEditor, NeedsSdlHeaders) { GTEST_SKIP() << "built without SDL2"; }

#endif
