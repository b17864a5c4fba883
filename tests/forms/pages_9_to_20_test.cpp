/* The pages of components 9 to 12, 15, 19 and 20 in both editions, built
   and painted as the main loop does it, and a scripted interactive run of
   each of their sample items with the built program. */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "fasteners/fastconn.h"
#include "pages_9_to_20.h"
#include "stahl_ec3/component_order.h"
#include "stahl_ec3/komponenten/sample_run.h"

namespace forms_pages_9_to_20_test {
namespace {

namespace {

struct PageCase {
    int component;
    int edition;
    const char* shown;          /* an item of this edition only (caption, box or option text) */
    const char* hidden;         /* an item of the other edition only */
};

const PageCase PAGES[] = {
    {9, EDITION_2010, "Zug", "Löcher für Verbindungsmittel berücksichtigen"},
    {9, EDITION_2025, "Löcher für Verbindungsmittel berücksichtigen", nullptr},
    {10, EDITION_2010, "Zugtragfähigkeit", "Kategorie der Zugverbindung"},
    {10, EDITION_2025, "Kategorie der Zugverbindung", nullptr},
    {11, EDITION_2010, "langer Anschluss in Kraftrichtung", "Kategorie der Scherverbindung"},
    {11, EDITION_2025, "Kategorie der Scherverbindung", nullptr},
    {12, EDITION_2010, "Blech:", "Lochleibungsverformung begrenzen"},
    {12, EDITION_2025, "Lochleibungsverformung begrenzen", "Blech:"},
    {15, EDITION_2010, "zurückgezogen", nullptr},
    {15, EDITION_2025, "Elastomerlager des bauaufsichtlich zugelassenen Lagertyps", nullptr},
    {19, EDITION_2010, "Blech 2:", "einschenkliger Anschluss eines Winkelprofils"},
    {19, EDITION_2025, "einschenkliger Anschluss eines Winkelprofils", "Blech 2:"},
    {20, EDITION_2010, "Voute:", "Schweißzusatzwerkstoff bei hochfesten Blechen"},
    {20, EDITION_2025, "Träger:", nullptr},
};

const char* const TITLES[] = {"", "", "", "", "", "", "", "", "", "Grundkomponente 9:", "Grundkomponente 10:",
                              "Grundkomponente 11:", "Grundkomponente 12:", "", "", "Sonderkomponente 15:", "", "",
                              "", "Grundkomponente 19:", "Grundkomponente 20:"};

bool Has_Text(int view, const char* text)
{
    for (const ViewItem* it : Items(view))
        if (it->text && strcmp(it->text, text) == 0 &&
            (it->kind == VIEW_CAPTION || it->kind == VIEW_CHECK_BOX || it->kind == VIEW_OPTION_BUTTON))
            return true;
    return false;
}

class PagesNineToTwenty : public JobPage {};

}

/* Each page shows the component's title, the lines of its edition, and
   paints its sketch without the error texts: the defaults are valid input.
   The PNG of every page is left in forms_pages/ of the test folder. */
TEST_F(PagesNineToTwenty, EveryComponentInBothEditions)
{
    for (const PageCase& c : PAGES) {
        const std::string name = "k" + std::to_string(c.component) +
                                 (c.edition == EDITION_2010 ? "_2010" : "_2025");
        Open(c.component, c.edition);
        Draw();
        const ViewItem* title = Caption_At(view, 10, 20);
        ASSERT_NE(title, nullptr) << name;
        EXPECT_STREQ(title->text, TITLES[c.component]);
        EXPECT_TRUE(Has_Text(view, c.shown)) << name << ": " << c.shown;
        if (c.hidden) {
            EXPECT_FALSE(Has_Text(view, c.hidden)) << name << ": " << c.hidden;
        }
        /* the record returns to the page's units after the painting */
        const size_t mark = kwvtest::Draw_Calls().size();
        Paint(name.c_str());
        EXPECT_EQ(Texts_In("Fehler in den Eingabedaten", UI_RED, mark), 0) << name;
        EXPECT_FALSE(Fills_In(UI_WHITE, mark).empty()) << name;     /* the frame */
        int drawn = 0;
        for (const kwvtest::DrawCall& f : Calls_Named("pxFill", mark))
            drawn += f.colour != UI_WHITE;
        EXPECT_GT(drawn, 0) << name;
        std::error_code ec;
        EXPECT_GT(std::filesystem::file_size("forms_pages/" + name + ".png", ec), 8u) << name;
    }
}

/* Component 12: the single-lap rule of one bolt row (k alpha_b <= 1.5)
   holds with one shear plane and one row, whatever p1 stored with it, and
   its box stands exactly there; a p1 stored with one row is the distance
   to a neighbouring bolt, read in alpha_b, which the note under p1 says. */
TEST_F(PagesNineToTwenty, TheSingleLapBoxOfComponent12StandsWhereTheRuleHolds)
{
    const char* BOX = "einschnittiger Anschluss mit nur einer Schraubenreihe";
    const char* P1_NOTE = "Abstand zur Nachbarschraube, in \xBA" "b ber\x81" "cksichtigt";
    struct Case { int m, n_s1; double p1; bool shown, noted; };
    const Case CASES[] = {
        {1, 1, 0.0, true, false},
        {1, 1, DISTANCE_NOT_GIVEN, true, false},
        {1, 1, 120.0, true, true},
        {1, 2, 120.0, false, false},
        {2, 1, 0.0, false, false},
        {2, 1, 120.0, false, true},
    };
    for (const Case& c : CASES) {
        Open(12, EDITION_2025);
        JOB.plate_bearing.m = c.m;
        JOB.plate_bearing.n_s1 = c.n_s1;
        JOB.plate_bearing.p1 = c.p1;
        Job_To_Form(&JOB);
        Draw();
        EXPECT_EQ(Has_Text(view, BOX), c.shown) << "m " << c.m << " n_s1 " << c.n_s1 << " p1 " << c.p1;
        EXPECT_EQ(Has_Text(view, P1_NOTE), c.noted) << "m " << c.m << " n_s1 " << c.n_s1 << " p1 " << c.p1;
    }
}

/* The sample items K19_01 ... K25_01 (components 9, 10, 11, 12, 19, 20 and
   15) open, paint their sketch and end at the end of the script without
   saving: exit code 0, the input file unchanged byte for byte, the PNG
   written. */
TEST(SamplePages, ScriptedRunOfEverySampleItem)
{
    namespace fs = std::filesystem;
    for (int icon = 19; icon <= COMPONENT_ICON_LAST; icon++) {
        TestDir d;
        ASSERT_FALSE(d.path.empty());
        const std::string stem = "K" + std::to_string(icon) + "_01";
        const fs::path examples = fs::path(STAHL_SOURCE_DIR) / "examples";
        fs::copy_file(examples / (stem + ".INP"), d.path + "/" + stem + ".INP");
        fs::copy_file(examples / (stem + ".TXT"), d.path + "/" + stem + ".TXT");
        const std::string png = "K" + std::to_string(icon) + ".png";
        std::ofstream(d.path + "/script.txt") << "snapshot " << png << "\n";
        const std::string cmd =
            "cd " + Quote(d.path) + " && KWV_BACKEND=headless KWV_SCREEN=1280x1024 KWV_SCRIPT=script.txt EXEC=" +
            Quote(std::string(STAHL_SOURCE_DIR) + "/exec") + " DATA=" + Quote(std::string(STAHL_SOURCE_DIR) + "/data") +
            " " + Quote(STAHL_EC3_BIN) + " K" + std::to_string(icon) + " " + std::to_string(icon) + " 1 0" +
            " >" + Quote(d.path + "/.out") + " 2>&1; echo $? >" + Quote(d.path + "/.rc");
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        EXPECT_EQ(atoi(Read_File(d.path + "/.rc").c_str()), 0) << stem << "\n" << Read_File(d.path + "/.out");
        EXPECT_EQ(Read_File(d.path + "/" + stem + ".INP"), Read_File((examples / (stem + ".INP")).string())) << stem;
        const std::string picture = Read_File(d.path + "/" + png);
        ASSERT_GT(picture.size(), 8u) << stem;
        EXPECT_EQ(picture.compare(0, 8, "\x89PNG\r\n\x1A\n"), 0) << stem;
        /* the sanitizers report to standard error */
        EXPECT_EQ(Read_File(d.path + "/.out").find("ERROR: "), std::string::npos) << Read_File(d.path + "/.out");
        if (const char* keep = getenv("FORMS_SNAPSHOT_DIR"))
            fs::copy_file(d.path + "/" + png, std::string(keep) + "/" + png, fs::copy_options::overwrite_existing);
    }
}

}  // namespace
}  // namespace forms_pages_9_to_20_test
