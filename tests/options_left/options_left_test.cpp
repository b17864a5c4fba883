/* An option tried and left keeps what was typed: on every sample page,
   each check box and each option button that is not the current choice is
   switched on and then back, as a user would click it twice, and the file
   saved then is the file saved at once, byte for byte. The options are
   found on the page built from the sample (a new option is covered without
   a list here): profile or typed dimensions, catalogue or parametrised
   profile, grade or user values, standard or own partial factors, and
   every other switch of the page.

   Each option runs in a child process of its own: the job, the page's
   sub-forms and the annex start as a new program finds them. */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fcntl.h>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "formkit/posfile.h"
#include "formkit/views.h"
#include "kwvlib/kwvfile.h"
#include "nad/nad.h"
#include "nad/nad_infile.h"
#include "platform/testhooks.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/component_order.h"
#include "stahl_ec3/inputfile.h"
#include "stahl_ec3/komponenten/sample_run.h"
#include "stahl_ec3/mainloop.h"
#include "stahl_ec3/stahl_ec3.h"
#include "stahl_ec3/textout.h"
#include "support/headless_page.h"
#include "support/page_in_memory.h"
#include "support/property_share.h"

namespace options_left_options_left_test {
namespace {

namespace {

int PAGE_VIEW = -1;

/* The options of the page a click can change: enabled check boxes, and
   option buttons other than the current choice of their group. */
struct Option {
    int* value;
    int on;                     /* the value a click gives */
    ViewIntChangeFct change;
    std::string label;
};

std::vector<Option> Options_Of_Page()
{
    std::vector<Option> out;
    const ViewArea* a = Get_View_Area(PAGE_VIEW);
    for (ViewItem* it = a ? a->first : nullptr; it; it = it->next) {
        if (!it->value || (it->enabled && !*it->enabled))
            continue;
        if (it->kind == VIEW_CHECK_BOX)
            out.push_back({it->value, *it->value ? 0 : 1, it->change_int, it->text ? it->text : ""});
        else if (it->kind == VIEW_OPTION_BUTTON && *it->value != it->aux)
            out.push_back({it->value, it->aux, it->change_int, it->text ? it->text : ""});
    }
    return out;
}

/* As the screen takes a click: the value, its callback, the area repainted
   at once (the sketch converts and checks the form with the new choice),
   then the page built anew. */
void Click(const Option& o, int value)
{
    *o.value = value;
    if (o.change)
        o.change(value);
    Draw_Sketch_Callback(0, 0, 400, 200, &JOB);
    Page_Value_Taken(PAGE_VIEW);
}

/* How a child takes its option. */
enum Stage {
    ROAD,               /* option k clicked on, off, on */
    TYPE_OVER,          /* option k clicked on, every number field of the page
                           typed over (+1), saved into the folder as the item */
    ROAD_BACK,          /* the option given by its value's address, in the
                           item TYPE_OVER saved: clicked back, then on again */
};

/* In a child: loads the item of folder and takes option k (from 0) by
   the stage; writes "options N" for k < 0, else one line per save that
   differs from the one it should equal, and ends the process. */
[[noreturn]] void Run_Option(int icon, const std::string& folder, int k, Stage stage, int out_fd)
{
    auto finish = [&](const std::string& text) {
        if (!text.empty() && write(out_fd, text.data(), text.size()) < 0)
            _exit(2);
        _exit(0);
    };
    if (chdir(folder.c_str()) != 0)
        finish("no folder\n");
    if (const char* why = Open_Item_On_Headless_Page(icon, &PAGE_VIEW))
        finish(std::string(why) + "\n");
    const std::string plain = Save_To_Memory();
    if (plain.empty())
        finish("refused\n");
    Paint_Page(PAGE_VIEW);
    std::vector<Option> options = Options_Of_Page();
    if (k < 0)
        finish("options " + std::to_string(options.size()) + "\n");
    if (stage == ROAD_BACK) {
        /* "k" is the option's own value: the address and value of the file
           saved by TYPE_OVER (every child is a fork of one test program) */
        FILE* f = fopen("option.txt", "r");
        unsigned long long at = 0;
        int back = 0;
        if (!f || fscanf(f, "%llx %d", &at, &back) != 2)
            finish("no option.txt\n");
        fclose(f);
        std::vector<Option> chosen;
        for (const Option& o : options)
            if ((unsigned long long)(uintptr_t)o.value == at && o.on == back)
                chosen.push_back(o);
        if (chosen.empty())
            finish("");                 /* not offered on this page */
        options = chosen;
        k = 0;
    }
    const Option o = options[(size_t)k];
    const int before = *o.value;
    if (stage == TYPE_OVER) {
        Click(o, o.on);
        const ViewArea* a = Get_View_Area(PAGE_VIEW);
        for (ViewItem* it = a ? a->first : nullptr; it; it = it->next)
            if (it->kind == VIEW_FLOAT && it->dvalue && (!it->enabled || *it->enabled)) {
                *it->dvalue += 1.0;
                if (it->change_float)
                    it->change_float(it->dvalue);
            }
        Page_Value_Taken(PAGE_VIEW);
        const std::string typed = Save_To_Memory();
        std::ofstream("K" + std::to_string(icon) + "_01.INP", std::ios::binary) << typed;
        FILE* f = fopen("option.txt", "w");
        if (f) {
            fprintf(f, "%llx %d\n", (unsigned long long)(uintptr_t)o.value, before);
            fclose(f);
        }
        finish(typed.empty() ? "typed over: save refused\n" : "");
    }
    const std::string road = "\"" + o.label + "\" " + std::to_string(before) + " -> " + std::to_string(o.on);
    std::string report;
    Click(o, o.on);
    const std::string chosen = Save_To_Memory();
    Click(o, before);
    const std::string back = Save_To_Memory();
    if (back != plain)
        report += road + " -> " + std::to_string(before) + ": " +
                  (back.empty() ? "save refused" : First_Difference(plain, back)) + "\n";
    /* and the other way: the option's side chosen, left and chosen again */
    Click(o, o.on);
    const std::string again = Save_To_Memory();
    if (again != chosen)
        report += road + " -> " + std::to_string(before) + " -> " + std::to_string(o.on) + ": " +
                  (again.empty() ? "save refused" : First_Difference(chosen, again)) + "\n";
    finish(report);
    _exit(0);
}

/* A child at work on option k: its process and the pipe of its report. */
struct Child {
    pid_t pid = -1;
    int report = -1;
    int k = 0;
};

Child Start_Child(int icon, const std::string& folder, int k, Stage stage = ROAD)
{
    Child c;
    c.k = k;
    int fds[2];
    if (pipe(fds) != 0)
        return c;
    fflush(nullptr);
    c.pid = fork();
    if (c.pid == 0) {
        close(fds[0]);
        const int null_fd = open("/dev/null", O_WRONLY);
        if (null_fd >= 0) {
            dup2(null_fd, 1);
            dup2(null_fd, 2);
        }
        Run_Option(icon, folder, k, stage, fds[1]);
    }
    close(fds[1]);
    c.report = fds[0];
    return c;
}

/* What the child wrote ("ended abnormally" when it did not end normally). */
std::string Finish_Child(Child& c)
{
    if (c.pid < 0)
        return "not started\n";
    std::string text;
    char buf[4096];
    ssize_t n;
    while ((n = read(c.report, buf, sizeof buf)) > 0)
        text.append(buf, (size_t)n);
    close(c.report);
    int status = 0;
    while (waitpid(c.pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return text + "ended abnormally\n";
    return text;
}

}

/* Roads known to change the file still: reported, not failed; a case
   that holds is taken out here so that the property holds it from then
   on. Stage -1: every stage; icon 0: no case (the
   table is empty now). */
struct Known {
    int icon, option, stage;
    const char* what;
};
static const Known KNOWN[] = {
    {0, 0, 0, nullptr},
};

static const char* Known_Case(int icon, int option, int stage)
{
    for (const Known& k : KNOWN)
        if (k.icon == icon && k.option == option && (k.stage < 0 || k.stage == stage))
            return k.what;
    return nullptr;
}

TEST(OptionsLeft, EveryOptionClickedOnAndOffSavesTheFileOfThePlainSave)
{
    TestDir d;
    ASSERT_FALSE(d.path.empty());
    const char* only = getenv("OPTIONS_LEFT_ICON");
    kwvtest::Load_Drawing();
    for (int icon = COMPONENT_ICON_FIRST + 1; icon <= COMPONENT_ICON_LAST; icon++) {
        if (only && atoi(only) != icon)
            continue;
        const std::string stem = "K" + std::to_string(icon) + "_01";
        const std::string folder = d.path + "/" + stem;
        std::filesystem::create_directories(folder);
        const std::filesystem::path examples = std::filesystem::path(STAHL_SOURCE_DIR) / "examples";
        std::filesystem::copy_file(examples / (stem + ".TXT"), folder + "/" + stem + ".TXT");
        std::filesystem::copy_file(examples / (stem + ".INP"), folder + "/" + stem + ".INP");
        Child first = Start_Child(icon, folder, -1);
        const std::string head = Finish_Child(first);
        ASSERT_EQ(head.compare(0, 8, "options "), 0) << stem << ": " << head;
        const int count = atoi(head.c_str() + 8);
        EXPECT_GT(count, 0) << stem << ": no option on the page";
        /* each option clicked on the sample; then on the sample with the
           option clicked and every number typed over, clicked back: both
           sides of every option start from a file once */
        for (Stage stage : {ROAD, TYPE_OVER, ROAD_BACK}) {
            std::vector<Child> running;
            int next = 0;
            while (next < count || !running.empty()) {
                while (running.size() < 3 && next < count) {
                    if (!Property_Takes((size_t)next, icon)) {
                        next++;
                        continue;
                    }
                    std::string at = folder;
                    if (stage != ROAD) {
                        at = folder + "/" + std::to_string(next);
                        if (stage == TYPE_OVER) {
                            std::filesystem::create_directories(at);
                            for (const char* ext : {".TXT", ".INP"})
                                std::filesystem::copy_file(folder + "/" + stem + ext, at + "/" + stem + ext);
                        }
                    }
                    running.push_back(Start_Child(icon, at, next++, stage));
                }
                if (running.empty())
                    break;
                Child c = running.front();
                running.erase(running.begin());
                const std::string result = Finish_Child(c);
                if (!result.empty() && Known_Case(icon, c.k, stage)) {
                    printf("known (%s): %s option %d\n%s", Known_Case(icon, c.k, stage), stem.c_str(), c.k,
                           result.c_str());
                    continue;
                }
                EXPECT_EQ(result, "")
                    << stem << " option " << c.k << (stage == ROAD ? "" : ", typed over and clicked back");
            }
        }
    }
}

}  // namespace
}  // namespace options_left_options_left_test
