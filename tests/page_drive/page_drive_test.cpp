/* Every sample page driven as a user drives it, in the window under SDL's
   offscreen driver: each number field typed with 0, a negative value, its
   bound and a text that is no number, each left with Enter and with a
   click elsewhere, and keys typed after it where the chain of editors ends
   (a list that a key closes, the page itself); on a share of the fields
   the stored value times 0.5, 2 and 3, each saved; pairs of fields changed
   one after the other (the first left by a click on the second) and saved;
   a line typed into each text field of the page and into the remarks,
   each left by a click elsewhere or by its button, never by Enter; each
   row of each choice list; each check box and option on and off; keys
   typed on an empty spot of the page; then saved, left, and each file the
   page saved run in batch.

   At every step: no key waits for nobody (a key no open editor or list
   took is dropped, and cannot start the next editor that opens, the
   remarks' say), one user action raises at most one box, an input error
   the check refuses is noted on the page, what was typed into a text
   stays, and the run ends without a sanitizer report or a gate abort; at
   every save the page's U is the batch U of the file it saved.

   The roads named in ROADS drive one sample each, with their own
   expectations, as tests of their own; a road may open its sample with a
   value of the file changed.

   Each sample runs in a child process of this program (the window library
   stays mapped once loaded, and a fault of one sample names that sample).
   The plain build takes every step; the sanitizer build every 4n-th
   (n = STAHL_PROPERTY_STRIDE), at an offset that turns with the sample;
   the roads run in both. */
#include <gtest/gtest.h>

#include "support/self_path.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "formkit/views.h"
#include "platform/backend.h"
#include "platform/script_events.h"
#include "platform/testhooks.h"
#include "platform/vodudiredu.h"
#include "platform/window_ui.h"
#include "stahl_ec3/component_order.h"
#include "stahl_ec3/drawhelp.h"
#include "stahl_ec3/komponenten/input_errors.h"
#include "stahl_ec3/mainloop.h"
#include "stahl_ec3/stahl_ec3.h"
#include "support/changed_sample.h"
#include "support/property_share.h"

#if __has_include(<SDL.h>)
#include <SDL.h>
#define HAVE_SDL_HEADERS 1
#endif

extern char** environ;

namespace page_drive_page_drive_test {
namespace {

namespace fs = std::filesystem;

namespace {

std::string Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

/* Runs argv in the folder with the environment given (null: this one's);
   standard output and error into out. The exit status, -1 unstarted. */
int Spawn(const std::vector<std::string>& args, const std::string& dir, const std::vector<std::string>* env,
          const std::string& out)
{
    std::vector<std::string> a = args;
    std::vector<char*> argv;
    for (std::string& s : a)
        argv.push_back(&s[0]);
    argv.push_back(nullptr);
    std::vector<std::string> e = env ? *env : std::vector<std::string>();
    std::vector<char*> envp;
    for (std::string& s : e)
        envp.push_back(&s[0]);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addchdir_np(&files, dir.c_str());
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), env ? envp.data() : environ);
    posix_spawn_file_actions_destroy(&files);
    if (rc != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

/* The largest utilisation of a print list ("U = 0.697", "U\max = ..."),
   as printed; "" when it names none. */
std::string Batch_U(const std::string& prl)
{
    double best = -1.0;
    std::string text;
    for (const char* mark : {"U = ", "U\xCE\\max\xCEr = ", "U\xCE\\max\xCEr\xCEH = "}) {
        for (size_t at = prl.find(mark); at != std::string::npos; at = prl.find(mark, at + 1)) {
            const char* p = prl.c_str() + at + strlen(mark);
            double u = 0.0;
            int n = 0;
            if (sscanf(p, "%lf%n", &u, &n) == 1 && u > best) {
                best = u;
                text.assign(p, (size_t)n);
            }
        }
    }
    return text;
}

/* ---- The roads named: one sample each, driven as a user drives it ---- */

enum RoadKind {
    ROAD_TYPE,          /* a number typed into the field of that name, Enter */
    ROAD_TICK,          /* the check box of that text clicked */
    ROAD_REMARK,        /* a line typed into the remarks, left by its button */
    ROAD_LOOK_KEPT,     /* the check box of that text looked at: red, "hier nicht vorgesehen" on its line */
};
struct RoadAction {
    RoadKind kind;
    const char* target;
    const char* text;
};
/* What a road expects beyond what every step expects (notes of refusals,
   one box at most, the page's U the batch U of the saved file). */
enum { EXPECT_NOTE = 1, EXPECT_REMARK = 2, EXPECT_SAVED_AS_OPENED = 4 };
struct Road {
    const char* name;
    int icon;
    RoadAction actions[2];
    int expect;
    Change opened_with = {FASTENER_LINE, 0, nullptr};   /* a word of the sample changed (value null: none) */
};
const Road ROADS[] = {
    /* a one-line remark, no Enter in it, confirmed by the button */
    {"RemarkOfOneLineKeptByItsButton", 15, {{ROAD_REMARK, nullptr, "abc"}}, EXPECT_REMARK},
    /* the rows saved are those the page computes with, and the note under
       the count says which */
    {"RowCountTypedBelowTheGroupCount", 15, {{ROAD_TYPE, "Anzahl Schraubenreihen insgesamt", "1"}}, EXPECT_NOTE},
    /* the T-stub's refusal of a plate narrower than its bolts: one box at
       most, and the note under the field */
    {"PlateWidthTypedOne", 15, {{ROAD_TYPE, "b_ep", "1"}}, EXPECT_NOTE},
    /* plates 13 and 20 mm: a throat above a_max warns under a */
    {"ThroatAboveItsBound", 23, {{ROAD_TYPE, "a", "30"}}, EXPECT_NOTE},
    /* no end distance: block tearing is not checked, and the page says so */
    {"EndDistanceZero", 22, {{ROAD_TYPE, "e_1", "0"}}, EXPECT_NOTE},
    /* a beam-flange weld too weak for the method */
    {"BeamFlangeWeldTooWeak", 13, {{ROAD_TYPE, "a_b", "3.5"}}, EXPECT_NOTE},
    /* nothing left to check */
    {"BothChecksUnticked", 20, {{ROAD_TICK, "Zugtragfähigkeit", nullptr}, {ROAD_TICK, "Durchstanzen", nullptr}}, EXPECT_NOTE},
    /* a count of bolts typed 0: the page says what it makes of it (an
       input error, or the count it computes with), never silently 1 */
    {"BoltCountTypedZeroTension", 20, {{ROAD_TYPE, "n_s", "0"}}, EXPECT_NOTE},
    {"BoltCountTypedZeroShear", 21, {{ROAD_TYPE, "n_s", "0"}}, EXPECT_NOTE},
    {"BoltCountTypedZeroBearing", 22, {{ROAD_TYPE, "n_s1", "0"}}, EXPECT_NOTE},
    /* more rows to a group than the rows stored: spacings the page hides */
    {"GroupCountAboveTheRows", 14, {{ROAD_TYPE, "Anzahl Schraubenreihen zur Gruppenbildung", "4"}}, EXPECT_NOTE},
    /* K25's bolts are HV sets: a file with the normal wrench size shows
       it red and keeps it through an unchanged save */
    {"NormalWrenchSizeKeptRed", 25, {{ROAD_LOOK_KEPT, "große Schlüsselweite", nullptr}}, EXPECT_SAVED_AS_OPENED,
     {FASTENER_LINE, 6, "0"}},
};

void PrintTo(const Road& road, std::ostream* os)
{
    *os << road.name;
}

}

#ifdef HAVE_SDL_HEADERS

namespace {

/* ---- The child: one sample's page, driven ---- */

const int SCREEN_W = 1280, SCREEN_H = 2000;     /* tall enough for every page without scrolling */
const int RUN_SECONDS = 1500;                   /* a hang, not a slow machine, ends the child */

int (*PUSH)(SDL_Event*) = nullptr;
int (*PEEK)(SDL_Event*, int, SDL_eventaction, Uint32, Uint32) = nullptr;

void Push(SDL_Event& e)
{
    if (PUSH(&e) != 1)
        ADD_FAILURE() << "event not queued";
}

void Key(SDL_Keycode sym, Uint16 mod = KMOD_NONE)
{
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    Push(e);
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    Push(e);
}

/* Typed characters, one text event each, as a keyboard gives them. */
void Type(const std::string& text)
{
    for (char c : text) {
        SDL_Event e;
        memset(&e, 0, sizeof e);
        e.type = SDL_TEXTINPUT;
        e.text.text[0] = c;
        Push(e);
    }
}

void Move(int x, int y)
{
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    Push(e);
}

void Button(Uint32 type, int x, int y)
{
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    Push(e);
}

void Click(int x, int y)
{
    Move(x, y);
    Button(SDL_MOUSEBUTTONDOWN, x, y);
    Button(SDL_MOUSEBUTTONUP, x, y);
}

/* A toolbar button (8 annex, 1 print control, 2 preview, 3 print, 5 save,
   6 help, 7 end): pressed, the pointer moving on it, released. */
void Toolbar(int code)
{
    static const int ORDER[] = {8, 1, 2, 3, 5, 6, 7};
    int i = 0;
    while (ORDER[i] != code)
        i++;
    const int x = SCREEN_W - 321 - 10 + 45 * i + 21, y = 27;
    Button(SDL_MOUSEBUTTONDOWN, x, y);
    Move(x, y);
    Move(x, y);
    Button(SDL_MOUSEBUTTONUP, x, y);
}

/* A spot of the page where nothing stands. */
const int EMPTY_X = 900, EMPTY_Y = SCREEN_H - 80;

bool Input_Queued()
{
    const Uint32 RANGES[][2] = {{SDL_QUIT, SDL_QUIT}, {SDL_KEYDOWN, SDL_KEYUP}, {SDL_TEXTINPUT, SDL_TEXTINPUT},
                                {SDL_MOUSEMOTION, SDL_MOUSEWHEEL}};
    for (const auto& r : RANGES)
        if (PEEK(nullptr, 0, SDL_PEEKEVENT, r[0], r[1]) > 0)
            return true;
    return false;
}

/* ---- What the page shows ---- */

struct Target {
    int kind;
    const void* bound;               /* its variable: a field's double, a list's or an option's int */
    int x, y;                        /* in the view, at the first build */
    int own;                         /* an option's own value; a list's entry count */
    bool in_table;                   /* a load row's field: made anew with each build */
    std::string name;
};

const void* Bound_Of(const ViewItem* it)
{
    if (it->kind == VIEW_TEXT)
        return it->text;
    return it->kind == VIEW_FLOAT ? (const void*)it->dvalue : (const void*)it->value;
}

bool Enabled(const ViewItem* it)
{
    return !it->enabled || *it->enabled != 0;
}

/* The item of the target on the page as it stands, enabled; null when gone. */
const ViewItem* Live(const Target& t)
{
    const ViewArea* a = Get_View_Area(MAIN_VIEW);
    for (const ViewItem* it = a ? a->first : nullptr; it; it = it->next) {
        if (it->kind != t.kind || !Enabled(it))
            continue;
        const bool same = t.in_table ? it->x == t.x && it->y == t.y : Bound_Of(it) == t.bound;
        if (same && (t.kind != VIEW_OPTION_BUTTON || it->aux == t.own))
            return it;
    }
    return nullptr;
}

/* Where a click on the item lands on the screen. */
void Point_Of(const ViewItem* it, int* x, int* y)
{
    int ox = 0, oy = 0, sx = 0, sy = 0;
    Get_View_Screen_Origin(MAIN_VIEW, &ox, &oy);
    Get_View_Scroll(MAIN_VIEW, &sx, &sy);
    *x = ox - sx + it->x;
    *y = oy - sy + it->y;
    switch (it->kind) {
    case VIEW_CHECK_BOX:
    case VIEW_OPTION_BUTTON:
        *x -= 12;
        *y -= 4;
        break;
    case VIEW_DROP_DOWN:
        *x += 4;
        *y += 4;
        break;
    default:
        *x += 4;
        *y -= 4;
        break;
    }
}

bool Click_Target(const Target& t)
{
    const ViewItem* it = Live(t);
    if (!it)
        return false;
    int x, y;
    Point_Of(it, &x, &y);
    Click(x, y);
    return true;
}

/* The page's U as it shows it: the number, "XXXXXXX", or that it cannot
   be found. */
std::string Page_U()
{
    const ViewArea* a = Get_View_Area(MAIN_VIEW);
    for (const ViewItem* it = a ? a->first : nullptr; it; it = it->next) {
        if (it->kind != VIEW_CAPTION || !it->text)
            continue;
        const std::string text = it->text;
        if (text == "XXXXXXX" || text.find("nicht ermittelbar") != std::string::npos)
            return text == "XXXXXXX" ? text : "nicht ermittelbar";
        double u;
        int n = 0;
        if (text.find(" 1  ") != std::string::npos && sscanf(text.c_str(), "%lf%n", &u, &n) == 1)
            return text.substr(0, (size_t)n);
    }
    return "";
}

bool Caption_Shown(const char* text)
{
    const ViewArea* a = Get_View_Area(MAIN_VIEW);
    for (const ViewItem* it = a ? a->first : nullptr; it; it = it->next)
        if (it->kind == VIEW_CAPTION && it->text && strcmp(it->text, text) == 0)
            return true;
    return false;
}

/* ---- The driver ---- */

int ICON = 0;
const Road* ROAD = nullptr;             /* the road driven; null: every field */
std::deque<std::function<void()>> STEPS;
std::vector<Target> TARGETS;
size_t NEXT_TARGET = 0;
size_t STEP_COUNT = 0;                  /* the steps generated, for the sanitizer build's share */
size_t FLOAT_COUNT = 0;                 /* the number fields planned */
int PHASE = 0;
bool IDLE_MET = false;
std::string DOING = "the page's start";
std::string REMARK_TYPED;               /* the remarks typed and confirmed */
int SAVES = 0;
size_t BOXES_AT = 0;                    /* the messages when the user action began */
std::vector<std::string> FAULTS;

void Fault(const std::string& what)
{
    if (FAULTS.size() < 40)
        FAULTS.push_back("K" + std::to_string(ICON) + ", " + DOING + ": " + what);
}

/* The boxes the action under way raised (shown and waited for). */
void Check_Boxes()
{
    const std::vector<kwvtest::MessageRecord>& m = kwvtest::Messages();
    size_t boxes = 0;
    std::string first;
    for (size_t i = BOXES_AT; i < m.size(); i++)
        if (m[i].kind != 2) {
            if (boxes++ == 0)
                for (const std::string& l : m[i].lines)
                    first += (first.empty() ? "" : " | ") + l;
        }
    if (boxes > 1)
        Fault(std::to_string(boxes) + " boxes for one action, the first: \"" + first + "\"");
    BOXES_AT = m.size();
}

/* The step under way, in the sample's folder: a run that ends on the way
   (a sanitizer report, the gate) names where. A user action begins: the
   one before raised at most one box. */
void Doing(const std::string& what)
{
    Check_Boxes();
    DOING = what;
    std::ofstream(".doing", std::ios::binary) << what << "\n";
}

/* The page after a step: the notes of the check's input errors stand on
   it, and an input the check refuses has at least one. */
void Check_Page()
{
    const int noted = Input_Error_Count();
    for (int i = 0; i < noted; i++) {
        long offset = 0;
        const char* note = Input_Error_At(i, &offset);
        if (!note || Caption_Shown(note))
            continue;
        Fault(std::string("the note \"") + note + "\" is not on the page");
    }
    const bool refused = JOB.proof && JOB.calc_failed;
    if (!refused || noted > 0)
        return;
    Fault("the check refuses the input (\"Tragf\x84higkeit nicht ermittelbar\") and no field has a note");
}

/* 1 for a note of the form: red for input errors, purple for a condition
   of the standard not met, brown for a value the check computes with in
   place of the stored one ("..., gerechnet mit ..."). */
bool Is_Form_Note(const ViewItem* it)
{
    if (it->kind != VIEW_CAPTION || !it->text || it->x >= 600)
        return false;
    return it->colour == UI_RED || it->colour == UI_PURPLE ||
           (it->colour == UI_BROWN && strstr(it->text, "gerechnet mit") != nullptr);
}

/* The notes of the form (left of the load table and the results). */
std::vector<std::string> Note_Texts()
{
    std::vector<std::string> out;
    const ViewArea* a = Get_View_Area(MAIN_VIEW);
    for (const ViewItem* it = a ? a->first : nullptr; it; it = it->next)
        if (Is_Form_Note(it))
            out.push_back(it->text);
    return out;
}

/* A number as a user types it: "7.5", "300". */
std::string Typed(double v)
{
    char text[40];
    snprintf(text, sizeof text, "%.10g", v);
    return text;
}

/* The stored value times the factor, as typed; "" when the field holds 0
   (its times are 0 again) or no number. */
std::function<std::string()> Times(const std::shared_ptr<std::string>& original, double factor)
{
    return [original, factor] {
        char* end = nullptr;
        const double v = strtod(original->c_str(), &end);
        if (original->empty() || end == original->c_str() || v == 0.0)
            return std::string();
        return Typed(v * factor);
    };
}

/* The first step of a user action on a target: named (a run that ends on
   the way says where), the target clicked; whether it was there, for the
   steps after. */
std::shared_ptr<bool> Click_Step(const Target& t, const std::string& what)
{
    auto clicked = std::make_shared<bool>(false);
    STEPS.push_back([t, what, clicked] {
        Doing(what);
        *clicked = Click_Target(t);
    });
    return clicked;
}

/* The open editor's text replaced by the one given. */
void Retype(const std::string& text)
{
    Key(SDLK_a, KMOD_LCTRL);
    Type(text);
}

/* The page checked after the action (when *done). */
void Check_Step(const std::shared_ptr<bool>& done)
{
    STEPS.push_back([done] {
        if (*done)
            Check_Page();
    });
}

/* The chain of editors ended by Escape, then the page checked (when *done). */
void Escape_Check_Steps(const std::shared_ptr<bool>& done)
{
    STEPS.push_back([done] {
        if (*done)
            Key(SDLK_ESCAPE);
    });
    Check_Step(done);
}

/* The steps of one value typed into a number field and left; false in
   *typed when nothing was typed (the field gone, no text to type). */
void Number_Steps(const Target& t, const std::function<std::string()>& text_of, const std::string& shown, bool enter,
                  const std::shared_ptr<bool>& typed = std::make_shared<bool>(false))
{
    const std::string what = t.name + " = \"" + shown + "\" " + (enter ? "Enter" : "Klick daneben");
    const std::shared_ptr<bool> opened = Click_Step(t, what);
    STEPS.push_back([text_of, enter, opened, typed] {
        *typed = false;
        const std::string text = text_of();
        if (!*opened || !kwv::Window_Editor_Open() || text.empty()) {
            if (*opened && kwv::Window_Editor_Open())
                Key(SDLK_ESCAPE);
            *opened = false;
            return;
        }
        *typed = true;
        Retype(text);
        if (enter)
            Key(SDLK_RETURN);
        else
            Click(EMPTY_X, EMPTY_Y);
    });
    /* where the chain of editors ends: a field takes the keys, a list is
       closed by the first, the page takes none */
    STEPS.push_back([opened] {
        if (*opened)
            Type("999");
    });
    Escape_Check_Steps(opened);
}

void Number_Steps(const Target& t, const std::string& text, bool enter)
{
    Number_Steps(t, [text] { return text; }, text, enter);
}

/* The page saved as the user saves it (when *when holds); the saved file
   and the page's U beside it, for the batch run of the parent. */
void Save_Steps(const std::string& what, const std::shared_ptr<bool>& when = std::make_shared<bool>(true))
{
    auto page_u = std::make_shared<std::string>();
    auto saved_before = std::make_shared<size_t>(0);
    auto saved_count = [] {
        size_t n = 0;
        for (const kwvtest::MessageRecord& m : kwvtest::Messages())
            for (const std::string& l : m.lines)
                n += l == "Der aktuelle Datenzustand wurde gesichert.";
        return n;
    };
    STEPS.push_back([what, when, page_u, saved_before, saved_count] {
        if (!*when)
            return;
        Doing(what + ", gespeichert");
        *page_u = Page_U();
        *saved_before = saved_count();
        Toolbar(5);
    });
    STEPS.push_back([what, when, page_u, saved_before, saved_count] {
        if (!*when)
            return;
        if (saved_count() == *saved_before) {
            Fault("the page did not save");
            return;
        }
        const std::string stem = "K" + std::to_string(ICON) + "_01";
        const std::string copy = ".save_" + std::to_string(++SAVES) + ".INP";
        std::error_code ec;
        fs::copy_file(stem + ".INP", copy, fs::copy_options::overwrite_existing, ec);
        if (ec)
            Fault("the saved file cannot be copied: " + ec.message());
        std::ofstream(".saves", std::ios::binary | std::ios::app)
            << copy << "\t" << *page_u << "\t" << what << "\t" << REMARK_TYPED << "\n";
    });
}

/* The field's own value typed back, the chain ended. */
void Restore_Steps(const Target& t, const std::shared_ptr<std::string>& original)
{
    const std::shared_ptr<bool> opened = Click_Step(t, t.name + " zurück");
    STEPS.push_back([original, opened] {
        if (!*opened || !kwv::Window_Editor_Open() || original->empty())
            return;
        Retype(*original);
        Key(SDLK_RETURN);
    });
    STEPS.push_back([] { Key(SDLK_ESCAPE); });
}

/* The field's text as its editor opens with it, the editor closed again. */
void Read_Steps(const Target& t, const std::shared_ptr<std::string>& original)
{
    Click_Step(t, t.name + " öffnen");
    STEPS.push_back([original] {
        bool number = false;
        if (kwv::Window_Editor_Open() && kwv::Window_Editor_Field(original.get(), &number))
            Key(SDLK_ESCAPE);
    });
}

/* Two fields changed one after the other before a save: the first left by
   a click on the second, the second by Enter. */
void Pair_Steps(const Target& a, const Target& b)
{
    auto first = std::make_shared<std::string>(), second = std::make_shared<std::string>();
    Read_Steps(a, first);
    Read_Steps(b, second);
    const std::string what = a.name + " * 0.5, dann " + b.name + " * 2";
    const std::function<std::string()> half = Times(first, 0.5), twice = Times(second, 2.0);
    const std::shared_ptr<bool> typed = Click_Step(a, what);
    STEPS.push_back([b, half, typed] {
        const std::string text = half();
        if (!*typed || !kwv::Window_Editor_Open() || text.empty()) {
            if (kwv::Window_Editor_Open())
                Key(SDLK_ESCAPE);
            *typed = false;
            return;
        }
        Retype(text);
        *typed = Click_Target(b);
    });
    /* the click that left the first editor may only have closed it */
    STEPS.push_back([b, typed] {
        if (*typed && !kwv::Window_Editor_Open())
            *typed = Click_Target(b);
    });
    STEPS.push_back([twice, typed] {
        const std::string text = twice();
        if (!*typed || !kwv::Window_Editor_Open() || text.empty())
            return;
        Retype(text);
        Key(SDLK_RETURN);
    });
    Escape_Check_Steps(typed);
    Save_Steps(what, typed);
    Restore_Steps(a, first);
    Restore_Steps(b, second);
}

/* A line typed into a text field, left by a click elsewhere: the text
   stays. A field that checks what is typed (a profile name the table
   must hold) gets its own text back. */
void Text_Steps(const Target& t)
{
    auto typed = std::make_shared<std::string>();
    const std::shared_ptr<bool> opened = Click_Step(t, t.name + ": eine Zeile, Klick daneben");
    STEPS.push_back([t, opened, typed] {
        std::string own;
        bool number = true;
        size_t limit = 0;
        if (!*opened || !kwv::Window_Editor_Open() || !kwv::Window_Editor_Field(&own, &number, &limit) || number) {
            *opened = false;
            return;
        }
        const ViewItem* it = Live(t);
        *typed = it && it->check_text ? own : std::string("Lf 7");
        if (limit > 0 && typed->size() > limit)
            typed->resize(limit);
        Retype(*typed);
        Click(EMPTY_X, EMPTY_Y);
    });
    STEPS.push_back([t, opened, typed] {
        if (!*opened)
            return;
        const ViewItem* it = Live(t);
        std::string now = it && it->text ? it->text : "";
        while (!now.empty() && (now.back() == ' ' || now.back() == '~'))
            now.pop_back();
        std::string want = *typed;
        while (!want.empty() && want.back() == ' ')
            want.pop_back();
        if (now != want)
            Fault("the text \"" + want + "\" typed and left by a click elsewhere is not kept: \"" + now + "\"");
        Check_Page();
    });
}

/* The print control's remarks: "Vorbemerkungen" opens the comment editor,
   a click into its text, a line typed, its confirm button, the control's
   OK. The dialogs stand around the screen's centre. */
void Remark_Steps(const std::string& text)
{
    const int dy = (SCREEN_H - 1024) / 2;
    const int X1 = 640 - 185, Y1 = 512 - 292 + dy, X2 = 640 + 184, Y2 = 512 + 292 + dy;
    STEPS.push_back([text] {
        Doing("Vorbemerkung \"" + text + "\" per Knopf");
        Toolbar(1);
    });
    STEPS.push_back([X1, Y1] { Click(X1 + 10 + 60, Y1 + 42 + 44); });
    STEPS.push_back([text, dy] {
        Click(400, 450 + dy);
        Type(text);
    });
    STEPS.push_back([dy] { Click(920, 380 + dy); });
    STEPS.push_back([X2, Y2] { Click(X2 - 30, Y2 - 20); });
    STEPS.push_back([text] {
        const std::string now = JOB.print.remarks ? JOB.print.remarks : "";
        if (now.find(text) == std::string::npos)
            Fault("the remark \"" + text + "\" confirmed by its button is not kept: \"" + now + "\"");
        else
            REMARK_TYPED = text;
    });
}

/* A row of a list chosen by its keys: up to the first row, down to it. */
void Row_Steps(const Target& t, int row)
{
    const std::shared_ptr<bool> opened = Click_Step(t, t.name + ", Zeile " + std::to_string(row + 1));
    STEPS.push_back([t, row, opened] {
        if (!*opened)
            return;
        for (int i = 0; i < t.own; i++)
            Key(SDLK_UP);
        for (int i = 0; i < row; i++)
            Key(SDLK_DOWN);
        Key(SDLK_RETURN);
    });
    STEPS.push_back([] { Key(SDLK_ESCAPE); });
    Check_Step(opened);
}

/* A check box or option clicked, the page checked. */
void Click_Steps(const Target& t, const std::string& what)
{
    Check_Step(Click_Step(t, what));
}

/* The page's fields, texts, lists, check boxes and options at its first
   build. */
void Find_Targets()
{
    const ViewArea* a = Get_View_Area(MAIN_VIEW);
    for (const ViewItem* it = a ? a->first : nullptr; it; it = it->next) {
        if (!Enabled(it))
            continue;
        Target t;
        t.kind = it->kind;
        t.bound = Bound_Of(it);
        t.x = it->x;
        t.y = it->y;
        t.own = 0;
        t.in_table = false;
        switch (it->kind) {
        case VIEW_FLOAT:
        case VIEW_TEXT: {
            char name[80];
            Name_View_Field(MAIN_VIEW, it, name, sizeof name);
            t.name = name;
            /* the load rows' fields are made anew with the page */
            t.in_table = it->x > 600;
            break;
        }
        case VIEW_LIST:
        case VIEW_DROP_DOWN:
            t.own = it->aux2;
            t.name = "Liste bei " + std::to_string(it->x) + "," + std::to_string(it->y);
            break;
        case VIEW_CHECK_BOX:
            t.name = it->text ? it->text : "Kästchen";
            break;
        case VIEW_OPTION_BUTTON:
            t.own = it->aux;
            t.name = it->text ? it->text : "Option";
            break;
        default:
            continue;
        }
        if (t.bound)
            TARGETS.push_back(t);
    }
}

/* Roads once found faulty, 0 typed and Enter in every build: the weld's
   length (the load unit's box over the page) and the end plate's length
   (the grade list opens next, and the keys typed after it). */
bool Named(const std::string& field)
{
    static const struct {
        int icon;
        const char* field;
    } NAMED[] = {{23, "l_w"}, {15, "l_ep"}};
    for (const auto& n : NAMED)
        if (n.icon == ICON && field == n.field)
            return true;
    return false;
}

/* A count of the page: a whole-number field on a line whose caption
   begins with "Anzahl". */
bool Is_Count(const ViewItem* field)
{
    if (!field->text || !strstr(field->text, ".0f"))
        return false;
    const ViewArea* a = Get_View_Area(MAIN_VIEW);
    for (const ViewItem* it = a ? a->first : nullptr; it; it = it->next)
        if (it->kind == VIEW_CAPTION && it->text && it->y == field->y && it->x < field->x &&
            strncmp(it->text, "Anzahl", 6) == 0)
            return true;
    return false;
}

/* A count typed 0 (when *typed): the field shows the 0 as typed, never a
   count the page made of it, and a note under it says what the check
   makes of the 0 (the input error, or the count it computes with). */
void Count_Zero_Step(const Target& t, const std::shared_ptr<bool>& typed)
{
    STEPS.push_back([t, typed] {
        if (!*typed)
            return;
        const ViewItem* field = Live(t);
        if (!field) {
            Fault("the count typed 0 is gone from the page");
            return;
        }
        if (*field->dvalue != 0.0)
            Fault("the count typed 0 shows " + Typed(*field->dvalue));
        const ViewArea* a = Get_View_Area(MAIN_VIEW);
        for (const ViewItem* it = a->first; it; it = it->next)
            if (Is_Form_Note(it) && it->y > field->y && it->y <= field->y + 3 * 22)
                return;
        Fault("no note under the count typed 0");
    });
}

/* The sanitizer build takes every fourth input of the properties' share
   here: a step costs a few page builds in the window. */
bool Takes_Step()
{
    const size_t n = Property_Stride() > 1 ? 4 * Property_Stride() : 1;
    return STEP_COUNT++ % n == (size_t)ICON % n;
}

/* The number field after t on the page, outside the load table; null when
   none. */
const Target* Next_Field(const Target& t)
{
    bool after = false;
    for (const Target& n : TARGETS) {
        if (after && n.kind == VIEW_FLOAT && !n.in_table)
            return &n;
        after = after || (&n == &t);
    }
    return nullptr;
}

/* The steps of the next target (every value, row or state of it). A
   share of the number fields (every third, turning with the sample) gets
   a non-whole value, the stored one times 0.5, 2 or 3 by turns, saved, and
   every fifth is changed together with the next one. */
void Plan_Target(const Target& t)
{
    const ViewItem* it = Live(t);
    if (!it)
        return;
    if (t.kind == VIEW_FLOAT) {
        const size_t index = FLOAT_COUNT++;
        char bound[40];
        snprintf(bound, sizeof bound, "%.15g", View_Float_Limit(it));
        auto original = std::make_shared<std::string>();
        /* the field's own text, read from its editor at the first step */
        Read_Steps(t, original);
        bool any = false;
        const bool count = Is_Count(it);
        for (const char* text : {"0", "-1", (const char*)bound, "abc"})
            for (bool enter : {true, false}) {
                const bool zero = enter && strcmp(text, "0") == 0;
                if (Takes_Step() || (zero && (Named(t.name) || count))) {
                    auto typed = std::make_shared<bool>(false);
                    const std::string typed_text = text;
                    Number_Steps(t, [typed_text] { return typed_text; }, typed_text, enter, typed);
                    if (zero && count)
                        Count_Zero_Step(t, typed);
                    any = true;
                }
            }
        if (index % 3 == (size_t)ICON % 3 && Takes_Step()) {
            static const double FACTORS[] = {0.5, 2.0, 3.0};
            const double factor = FACTORS[index / 3 % 3];
            auto typed = std::make_shared<bool>(false);
            const std::string what = t.name + " * " + Typed(factor);
            Number_Steps(t, Times(original, factor), "* " + Typed(factor), true, typed);
            Save_Steps(what, typed);
            any = true;
        }
        if (any)
            Restore_Steps(t, original);
        const Target* next = t.in_table ? nullptr : Next_Field(t);
        if (next && index % 5 == (size_t)ICON % 5 && Takes_Step())
            Pair_Steps(t, *next);
    } else if (t.kind == VIEW_TEXT) {
        if (Takes_Step())
            Text_Steps(t);
    } else if (t.kind == VIEW_LIST || t.kind == VIEW_DROP_DOWN) {
        const int chosen = *(const int*)t.bound;
        bool any = false;
        for (int row = 0; row < t.own; row++)
            if (Takes_Step()) {
                Row_Steps(t, row);
                any = true;
            }
        if (any)
            Row_Steps(t, chosen);
    } else if (t.kind == VIEW_CHECK_BOX) {
        if (Takes_Step()) {
            Click_Steps(t, t.name + " umgeschaltet");
            Click_Steps(t, t.name + " zurück");
        }
    } else if (t.kind == VIEW_OPTION_BUTTON) {
        const int chosen = *(const int*)t.bound;
        if (t.own != chosen && Takes_Step()) {
            Click_Steps(t, t.name + " gewählt");
            for (const Target& back : TARGETS)
                if (back.kind == VIEW_OPTION_BUTTON && back.bound == t.bound && back.own == chosen)
                    Click_Steps(back, back.name + " zurück");
        }
    }
}

/* A stored value the page does not offer, kept: the check box of the
   caption red, and red beside it on its line "hier nicht vorgesehen". */
void Check_Kept(const std::string& caption)
{
    const ViewArea* a = Get_View_Area(MAIN_VIEW);
    const ViewItem* box = nullptr;
    for (const ViewItem* it = a ? a->first : nullptr; it; it = it->next)
        if (it->kind == VIEW_CHECK_BOX && it->text && caption == it->text)
            box = it;
    if (!box || box->colour != UI_RED) {
        Fault("no red check box \"" + caption + "\"");
        return;
    }
    for (const ViewItem* it = a->first; it; it = it->next)
        if (it->kind == VIEW_CAPTION && it->text && strcmp(it->text, "hier nicht vorgesehen") == 0 &&
            it->colour == UI_RED && it->x > box->x && abs(it->y - box->y) <= 4)
            return;
    Fault("no red \"hier nicht vorgesehen\" beside the check box \"" + caption + "\"");
}

/* The named road's actions, one after the other, then a save. */
void Plan_Road(const Road& road)
{
    auto notes_before = std::make_shared<std::vector<std::string>>();
    STEPS.push_back([notes_before] { *notes_before = Note_Texts(); });
    for (const RoadAction& a : road.actions) {
        if (a.kind == ROAD_REMARK) {
            if (a.text)
                Remark_Steps(a.text);
            continue;
        }
        if (!a.target)
            continue;
        if (a.kind == ROAD_LOOK_KEPT) {
            const std::string caption = a.target;
            STEPS.push_back([caption] {
                Doing(caption + " angesehen");
                Check_Kept(caption);
                Check_Page();
            });
            continue;
        }
        const Target* found = nullptr;
        for (const Target& t : TARGETS)
            if (t.kind == (a.kind == ROAD_TYPE ? VIEW_FLOAT : VIEW_CHECK_BOX) && t.name == a.target)
                found = &t;
        if (!found) {
            std::string names;
            for (const Target& t : TARGETS)
                names += " \"" + t.name + "\"";
            Fault(std::string("the page has no field \"") + a.target + "\"; it has" + names);
            continue;
        }
        if (a.kind == ROAD_TYPE) {
            Number_Steps(*found, a.text, true);
        } else {
            Click_Steps(*found, found->name + " umgeschaltet");
        }
    }
    if (road.expect & EXPECT_NOTE)
        STEPS.push_back([notes_before] {
            for (const std::string& text : Note_Texts())
                if (std::find(notes_before->begin(), notes_before->end(), text) == notes_before->end())
                    return;
            Fault("no note on the page says what the input changes");
        });
    Save_Steps(road.name);
}

/* The end: the remarks, keys typed on an empty spot of the page, save,
   and "beenden ohne zu speichern". */
void Plan_End()
{
    if (!ROAD) {
        if (Takes_Step())
            Remark_Steps("Drive " + std::to_string(ICON));
        STEPS.push_back([] {
            Doing("Tasten auf leerer Stelle");
            Click(EMPTY_X, EMPTY_Y);
            Type("77");
            Key(SDLK_RETURN);
        });
        STEPS.push_back([] {
            const std::string now = JOB.print.remarks ? JOB.print.remarks : "";
            if (REMARK_TYPED.empty() ? !now.empty() : now.find(REMARK_TYPED) == std::string::npos)
                Fault("the remarks hold \"" + now + "\", typed into them was \"" + REMARK_TYPED + "\"");
        });
        Save_Steps("am Ende");
    }
    STEPS.push_back([] {
        Doing("beenden");
        Toolbar(7);
    });
    STEPS.push_back([] {
        const int dy = (SCREEN_H - 1024) / 2;
        Click(555, 528 + dy);
        Click(730, 570 + dy);
    });
}

void Plan()
{
    if (PHASE == 0) {
        Find_Targets();
        PHASE = 1;
        if (ROAD) {
            Plan_Road(*ROAD);
            NEXT_TARGET = TARGETS.size();
            return;
        }
    }
    while (PHASE == 1 && STEPS.empty()) {
        if (NEXT_TARGET < TARGETS.size())
            Plan_Target(TARGETS[NEXT_TARGET++]);
        else {
            Plan_End();
            PHASE = 2;
        }
    }
}

/* Each wait of the window with nothing queued: a box is answered, a key
   that waits for nobody is a fault, else the next step is taken. */
void Idle()
{
    if (!PUSH) {
        void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
        if (!sdl)
            return;
        PUSH = reinterpret_cast<int (*)(SDL_Event*)>(dlsym(sdl, "SDL_PushEvent"));
        PEEK = reinterpret_cast<decltype(PEEK)>(dlsym(sdl, "SDL_PeepEvents"));
        dlclose(sdl);
        if (!PUSH || !PEEK)
            return;
    }
    IDLE_MET = true;
    while (!Input_Queued()) {
        if (hitkey() != -1) {
            Fault("a key waits for nobody (" + std::to_string(hitkey()) + ")");
            while (hitkey() != -1)
                getkey();
        }
        kwv::Event answer;
        answer.type = kwv::Event::ANSWER;
        if (kwv::Box_Takes(answer) >= 0) {
            Key(SDLK_RETURN);
            return;
        }
        if (STEPS.empty())
            Plan();
        if (STEPS.empty())
            return;
        std::function<void()> step = STEPS.front();
        STEPS.pop_front();
        step();
    }
}

void Run_Child(int icon, const std::string& dir, const char* road)
{
    ICON = icon;
    for (const Road& r : ROADS)
        if (road && r.name == std::string(road))
            ROAD = &r;
    kwvtest::Reset();
    kwvtest::Set_Env("KWV_BACKEND", "window");
    const std::string screen = std::to_string(SCREEN_W) + "x" + std::to_string(SCREEN_H);
    kwvtest::Set_Env("KWV_SCREEN", screen.c_str());
    kwvtest::Set_Env("EXEC", STAHL_SOURCE_DIR "/exec");
    kwvtest::Set_Env("DATA", STAHL_SOURCE_DIR "/data");
    kwvtest::Set_Env("DRAM", dir.c_str());
    kwvtest::Set_Env("TEMP", dir.c_str());
    kwvtest::Set_Exit_Handler([](int code) { throw kwv::HostExit(code); });
    fs::current_path(dir);
    std::atomic<bool> done{false};
    std::thread watchdog([&done] {
        for (int i = 0; i < RUN_SECONDS * 10 && !done; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!done) {
            fprintf(stderr, "page drive K%d: no end within %d s at %s\n", ICON, RUN_SECONDS, DOING.c_str());
            _exit(1);
        }
    });
    kwv::Set_Window_Idle_Hook(Idle);
    const std::string id = "K" + std::to_string(icon), number = std::to_string(icon);
    char a0[] = "stahl_ec3", a3[] = "1", a4[] = "0";
    std::vector<char> a1(id.begin(), id.end()), a2(number.begin(), number.end());
    a1.push_back('\0');
    a2.push_back('\0');
    char* argv[] = {a0, a1.data(), a2.data(), a3, a4, nullptr};
    try {
        Stahl_EC3_Main(5, argv);
    } catch (const kwv::HostExit&) {
    }
    done = true;
    watchdog.join();
    kwv::Set_Window_Idle_Hook(nullptr);
    if (!IDLE_MET) {
        std::ofstream(dir + "/.skipped") << "no window";
        kwvtest::Reset();
        return;
    }
    EXPECT_EQ(PHASE, 2) << "K" << icon << ": the drive did not reach its end";
    EXPECT_TRUE(!road || ROAD) << "no road " << road;
    for (const std::string& f : FAULTS)
        ADD_FAILURE() << f;
    kwvtest::Reset();
}

}

#endif

/* ---- The parent: every sample, then its saved file in batch ---- */

namespace {

const char* const CHILD_ICON = "PAGE_DRIVE_ICON";
const char* const CHILD_DIR = "PAGE_DRIVE_DIR";
const char* const CHILD_ROAD = "PAGE_DRIVE_ROAD";

/* The first line in which text b differs from a, both lines. */
std::string First_Difference(const std::string& a, const std::string& b)
{
    const std::vector<std::string> la = Split_Lines(a), lb = Split_Lines(b);
    size_t i = 0;
    while (i < la.size() && i < lb.size() && la[i] == lb[i])
        i++;
    return "line " + std::to_string(i + 1) + ":\n  opened: " + (i < la.size() ? la[i] : "(none)") +
           "\n  saved:  " + (i < lb.size() ? lb[i] : "(none)") + "\n";
}

/* Each file the page saved in batch: the page's U before the save is the
   batch U of the file, and a remark typed stands in it; with opened given,
   the file is the one the page opened, byte for byte. */
std::string Check_Saves(int icon, const std::string& dir, const std::string& opened = "")
{
    const std::string id = "K" + std::to_string(icon), stem = id + "_01";
    std::string faults;
    std::istringstream saves(Read(dir + "/.saves"));
    std::string line;
    while (std::getline(saves, line)) {
        std::vector<std::string> f;
        std::istringstream fields(line);
        for (std::string part; std::getline(fields, part, '\t');)
            f.push_back(part);
        f.resize(4);
        const std::string& copy = f[0];
        const std::string& page_u = f[1];
        const std::string& what = f[2];
        const std::string& remark = f[3];
        const std::string text = Read(dir + "/" + copy);
        if (!opened.empty() && text != opened)
            faults += "after \"" + what + "\": the saved file is not the file opened, " + First_Difference(opened, text);
        std::ofstream(dir + "/" + stem + ".INP", std::ios::binary) << text;
        const std::vector<std::string> batch_env = {"EXEC=" STAHL_SOURCE_DIR "/exec", "DATA=" STAHL_SOURCE_DIR "/data",
                                                    "TEMP=" + dir, "ASAN_OPTIONS=detect_leaks=0"};
        fs::remove(dir + "/" + stem + ".PRL");
        Spawn({STAHL_EC3_BIN, id, std::to_string(icon), "1", "0", "-refresh"}, dir, &batch_env, dir + "/.batch");
        const std::string prl = Read(dir + "/" + stem + ".PRL");
        const std::string batch_u = Batch_U(prl);
        const bool refused = prl.find("nicht ermittelbar") != std::string::npos ||
                             prl.find("Fehler in den Eingabedaten") != std::string::npos;
        bool same = page_u == batch_u;
        /* grey only for a U too small to show or undefined: a failing U of
           any size is shown as the list gives it */
        if (page_u == "XXXXXXX")
            same = batch_u.empty() || atof(batch_u.c_str()) < 0.01 || atof(batch_u.c_str()) >= 1e99;
        else if (page_u == "nicht ermittelbar")
            same = refused;
        if (!same)
            faults += "after \"" + what + "\": the page's U \"" + page_u + "\" is not the batch U \"" + batch_u +
                      "\" of the saved file\n";
        /* the file holds a blank of the remarks as '~' */
        std::string stored = remark;
        std::replace(stored.begin(), stored.end(), ' ', '~');
        if (!remark.empty() && text.find(stored) == std::string::npos)
            faults += "after \"" + what + "\": the saved file does not hold the remark \"" + remark + "\"\n";
    }
    return faults;
}

/* What is wrong with one sample's drive (of every field, or of the road
   given); "" when nothing, "skip" when no window could be opened. */
std::string Drive_Sample(int icon, const Road* road = nullptr)
{
    const char* temp = getenv("TEMP");
    std::string dir = std::string(temp && temp[0] ? temp : "/tmp") + "/page_drive_K" + std::to_string(icon) + "_XXXXXX";
    if (!mkdtemp(&dir[0]))
        return "no folder";
    const std::string stem = "K" + std::to_string(icon) + "_01";
    const fs::path sample = fs::path(STAHL_SOURCE_DIR) / "examples" / stem;
    std::string opened = Read(sample.string() + ".INP");
    if (road && road->opened_with.value)
        opened = Changed(opened, {road->opened_with});
    if (opened.empty()) {
        fs::remove_all(dir);
        return "the sample has no word to change";
    }
    std::ofstream(dir + "/" + stem + ".INP", std::ios::binary) << opened;
    fs::copy_file(sample.string() + ".TXT", dir + "/" + stem + ".TXT");
    std::vector<std::string> env = {std::string(CHILD_ICON) + "=" + std::to_string(icon),
                                    std::string(CHILD_DIR) + "=" + dir, "SDL_VIDEODRIVER=offscreen",
                                    "ASAN_OPTIONS=detect_leaks=0"};
    if (road)
        env.push_back(std::string(CHILD_ROAD) + "=" + road->name);
    for (char** e = environ; *e; ++e) {
        const std::string var(*e);
        bool kept = true;
        for (const char* name : {"SDL_VIDEODRIVER=", "ASAN_OPTIONS=", "GTEST_TOTAL_SHARDS=", "GTEST_SHARD_INDEX=",
                                 "GTEST_SHARD_STATUS_FILE=", "PAGE_DRIVE_"})
            kept = kept && var.rfind(name, 0) != 0;
        if (kept)
            env.push_back(var);
    }
    const std::string out = dir + "/.child";
    /* the child enters the test that started it, and drives the page there */
    const ::testing::TestInfo* self = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = std::string("--gtest_filter=") + self->test_suite_name() + "." + self->name();
    const int status = Spawn({Self_Path(), filter}, dir, &env, out);
    const std::string text = Read(out);
    std::string faults;
    if (fs::exists(dir + "/.skipped")) {
        fs::remove_all(dir);
        return "skip";
    }
    if (status < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        text.find("[  PASSED  ] 1 test") == std::string::npos)
        faults += "the page's run failed (status " + std::to_string(status) + ") at \"" +
                  Read(dir + "/.doing").substr(0, 200) + "\":\n" + text.substr(0, 6000) + "\n";
    if (Read(dir + "/.saves").empty())
        faults += "the page did not save\n";
    faults += Check_Saves(icon, dir, road && (road->expect & EXPECT_SAVED_AS_OPENED) ? opened : "");
    fs::remove_all(dir);
    return faults;
}

}

/* The samples there are, each its own test: the long drives run side by
   side in as many processes as the test runner gives them. */
static std::vector<int> Sample_Icons()
{
    std::vector<int> icons;
    for (int icon = COMPONENT_ICON_FIRST; icon <= COMPONENT_ICON_LAST; icon++)
        if (fs::exists(fs::path(STAHL_SOURCE_DIR) / "examples" / ("K" + std::to_string(icon) + "_01.INP")))
            icons.push_back(icon);
    return icons;
}

/* Started again by Drive_Sample, the test drives the page itself. */
static bool Ran_As_Child()
{
#ifdef HAVE_SDL_HEADERS
    if (const char* icon = getenv(CHILD_ICON)) {
        Run_Child(atoi(icon), getenv(CHILD_DIR) ? getenv(CHILD_DIR) : ".", getenv(CHILD_ROAD));
        return true;
    }
#endif
    return false;
}

class PageDrive : public ::testing::TestWithParam<int> {};

TEST_P(PageDrive, EverySamplePageAsAUserDrivesIt)
{
    if (Ran_As_Child())
        return;
    const std::string faults = Drive_Sample(GetParam());
    if (faults == "skip")
        GTEST_SKIP() << "no window under the offscreen driver";
    EXPECT_EQ(faults, "") << "K" << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Samples, PageDrive, ::testing::ValuesIn(Sample_Icons()),
                         [](const ::testing::TestParamInfo<int>& info) { return "K" + std::to_string(info.param); });

/* Each road of ROADS on its sample: its actions, the page's checks after
   each, a save whose batch U is the page's. */
class PageRoad : public ::testing::TestWithParam<Road> {};

TEST_P(PageRoad, DrivenAsAUserDrivesIt)
{
    if (Ran_As_Child())
        return;
    const Road& road = GetParam();
    const std::string faults = Drive_Sample(road.icon, &road);
    if (faults == "skip")
        GTEST_SKIP() << "no window under the offscreen driver";
    EXPECT_EQ(faults, "") << "K" << road.icon << " " << road.name;
}

INSTANTIATE_TEST_SUITE_P(Roads, PageRoad, ::testing::ValuesIn(ROADS),
                         [](const ::testing::TestParamInfo<Road>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace page_drive_page_drive_test

/* the file's macros end with it: its unit holds other test files */
#undef HAVE_SDL_HEADERS
