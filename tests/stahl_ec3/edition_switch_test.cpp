/* Switching the edition on the page and back loses no input: the program
   is run on each sample item (and on items that set what only one edition
   reads), once saving at once and once saving after switching to the other
   edition and back; both input files must be the same byte for byte. */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "stahl_ec3/komponenten/sample_run.h"
#include "support/headless_page.h"

namespace fs = std::filesystem;

namespace {

/* The list "Vorschrift" on the 1280 x 1024 page: a click opens it, the
   pointer leaves the popup, a key moves the choice, Enter takes it and goes
   on to the next field, whose editor Esc leaves unchanged. */
std::string Switch_Edition(const char* key)
{
    return std::string("press left 743 71\nrelease left 743 71\nmove 900 600\nkey ") + key +
           "\nkey enter\nedit \"\" esc\n";
}

/* Runs the built program on the input text with the script; the saved
   input file, or "" when the run went wrong (the reason in *why). */
std::string Saved_After(int icon, const std::string& input, const std::string& script, std::string* why)
{
    TestDir d;
    if (d.path.empty()) {
        *why = "no folder";
        return "";
    }
    const std::string stem = "K" + std::to_string(icon) + "_01";
    const fs::path examples = fs::path(STAHL_SOURCE_DIR) / "examples";
    std::ofstream(d.path + "/" + stem + ".INP", std::ios::binary) << input;
    fs::copy_file(examples / (stem + ".TXT"), d.path + "/" + stem + ".TXT");
    std::ofstream(d.path + "/script.txt", std::ios::binary) << script;
    const std::string cmd =
        "cd " + Quote(d.path) + " && KWV_BACKEND=headless KWV_SCREEN=1280x1024 KWV_SCRIPT=script.txt EXEC=" +
        Quote(std::string(STAHL_SOURCE_DIR) + "/exec") + " DATA=" + Quote(std::string(STAHL_SOURCE_DIR) + "/data") +
        " " + Quote(STAHL_EC3_BIN) + " K" + std::to_string(icon) + " " + std::to_string(icon) + " 1 0 >" +
        Quote(d.path + "/.out") + " 2>&1; echo $? >" + Quote(d.path + "/.rc");
    if (std::system(cmd.c_str()) != 0) {
        *why = "not started";
        return "";
    }
    const int rc = atoi(Read_File(d.path + "/.rc").c_str());
    const std::string out = Read_File(d.path + "/.out");
    if (rc != 1 || out.find("KWV_SCRIPT") != std::string::npos || out.find("ERROR: ") != std::string::npos) {
        *why = "exit code " + std::to_string(rc) + "\n" + out;
        return "";
    }
    return Read_File(d.path + "/" + stem + ".INP");
}

/* The sample's text with one line replaced (lines counted from 1). */
std::string With_Line(const std::string& text, int line, const std::string& replacement)
{
    size_t at = 0;
    for (int i = 1; i < line; i++)
        at = text.find('\n', at) + 1;
    const size_t end = text.find('\n', at);
    return text.substr(0, at) + replacement + text.substr(end);
}

struct SwitchCase {
    const char* name;
    int icon;
    std::string input;
};

}

TEST(EditionSwitch, ThereAndBackKeepsTheInputFile)
{
    std::vector<SwitchCase> cases;
    for (int icon = 11; icon <= 25; icon++)
        cases.push_back({"sample", icon, Sample_Input(icon)});
    /* component 9 in 2025 with what 2010 does not read: holes with the
       user's reduction factor 0.75, category C, slotted holes in compression */
    std::string plate = With_Line(Sample_Input(19), 2, " 1 1");
    plate = With_Line(plate, 4, " 1 1 1 1");
    plate = With_Line(plate, 5, " 236.000000 280.000000 8.000000 0.000000 1.000000 1.250000");
    plate = With_Line(plate, 10, " 0 236.000000 3 0.750000 1 2 1");
    cases.push_back({"plate with holes, 2025", 19, plate});
    /* component 12: the angle connected by one leg and the deformation limit */
    cases.push_back({"angle, 2025", 22, With_Line(Sample_Input(22), 19, " 0 2 1 0.000000 1 2 1 1 1 1 1")});
    /* component 19 in 2025: the angle connected by its second leg */
    cases.push_back({"weld to an angle, 2025", 23, With_Line(With_Line(Sample_Input(23), 2, " 1 1"), 20, " 0 0 1 2")});

    const std::string save = Toolbar_Click(5) + BOX_OK;
    const std::string leave = Toolbar_Click(7) + END_NO_SAVE + END_OK;
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE("K" + std::to_string(c.icon) + " " + c.name);
        /* the edition the item holds: the second line, " 0 ..." 2010 */
        const bool in_2010 = c.input.compare(c.input.find('\n') + 1, 3, " 0 ") == 0;
        std::string why;
        const std::string plain = Saved_After(c.icon, c.input, save + leave, &why);
        ASSERT_FALSE(plain.empty()) << why;
        const std::string there_and_back = Switch_Edition(in_2010 ? "down" : "up") +
                                           Switch_Edition(in_2010 ? "up" : "down");
        const std::string switched = Saved_After(c.icon, c.input, there_and_back + save + leave, &why);
        ASSERT_FALSE(switched.empty()) << why;
        EXPECT_EQ(switched, plain);
    }
}
