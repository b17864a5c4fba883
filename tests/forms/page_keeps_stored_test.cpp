/* One file, one result through the page: a file that sets a value the page
   does not offer (a switch of the fastener block a component leaves out, a
   class an HV set cannot take, a shear-plane value other than 0 and 4, a
   stiffener switch other than 0 and 1) gives the same print list in batch
   mode as after the page has been opened and saved unchanged; the page keeps
   the value, and the check names it. Each run is the built program in a
   folder of its own: in the checked build the page runs under the gate that
   aborts when building or converting the page changes the stored block. */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "stahl_ec3/komponenten/sample_run.h"
#include "support/changed_sample.h"
#include "support/headless_page.h"

namespace forms_page_keeps_stored_test {
namespace {

namespace fs = std::filesystem;

namespace {

struct PageCase {
    const char* name;
    int icon;
    std::vector<Change> changes;
    const char* named;          /* the line both lists hold */
};

/* The page opened on the input, saved with "Speichern" and left without a
   further save; the saved input file, or "" (the reason in *why). */
std::string Saved_By_The_Page(int icon, const std::string& input, std::string* why)
{
    return Saved_After_Script(icon, input, Toolbar_Click(5) + BOX_OK + Toolbar_Click(7) + END_NO_SAVE + END_OK, why);
}

/* The print list beside the item after the page ran the script on the
   input (a script that ends the run with "signal kill" leaves the list a
   preview wrote from the page); "" when there is none (the reason in *why). */
std::string Page_List_After_Script(int icon, const std::string& input, const std::string& script, std::string* why)
{
    TestDir d;
    if (d.path.empty()) {
        *why = "no folder";
        return "";
    }
    const std::string stem = "K" + std::to_string(icon) + "_01";
    std::ofstream(d.path + "/" + stem + ".INP", std::ios::binary) << input;
    fs::copy_file(fs::path(STAHL_SOURCE_DIR) / "examples" / (stem + ".TXT"), d.path + "/" + stem + ".TXT");
    std::ofstream(d.path + "/script.txt", std::ios::binary) << script;
    const std::string cmd =
        "cd " + Quote(d.path) + " && KWV_BACKEND=headless KWV_SCREEN=1280x1024 KWV_SCRIPT=script.txt EXEC=" +
        Quote(std::string(STAHL_SOURCE_DIR) + "/exec") + " DATA=" + Quote(std::string(STAHL_SOURCE_DIR) + "/data") +
        " " + Quote(STAHL_EC3_BIN) + " K" + std::to_string(icon) + " " + std::to_string(icon) + " 1 0 >" +
        Quote(d.path + "/.out") + " 2>&1";
    if (std::system(cmd.c_str()) < 0) {
        *why = "not started";
        return "";
    }
    const std::string list = Read_File(d.path + "/" + stem + ".PRL");
    if (list.empty())
        *why = Read_File(d.path + "/.out");
    return list;
}

/* Values the page leaves out, with the line of the check that names each
   (fastener line: 2 grade, 3 slip-resistant, 6 large wrench size, 7 fit
   bolt, 8 size, 35 tapped hole; grades 0 4.6, 8 A70; size 1 M6). */
const PageCase CASES[] = {
    {"K20 (bolts in tension): tapped hole", 20, {{FASTENER_LINE, 35, "1"}},
     "Bohrloch mit Gewinde = 1 ist hier nicht vorgesehen (zulässig: 0)"},
    {"K14 (column flange): slip-resistant bolts", 14, {{FASTENER_LINE, 3, "1"}},
     "gleitfeste Verbindung = 1 ist hier nicht vorgesehen (zulässig: 0)"},
    {"K25 (thermal end plate): grade 4.6", 25, {{FASTENER_LINE, 2, "0"}},
     "Festigkeitsklasse 4.6 ist hier nicht vorgesehen (HV-Garnitur: 8.8 oder 10.9)"},
    {"K25: stainless grade 70", 25, {{FASTENER_LINE, 2, "8"}},
     "Festigkeitsklasse 70 ist hier nicht vorgesehen (HV-Garnitur: 8.8 oder 10.9)"},
    {"K25: fit bolt", 25, {{FASTENER_LINE, 7, "1"}}, "Passschraube = 1 ist hier nicht vorgesehen (zulässig: 0)"},
    /* the one switch whose offered value is 1: K25's bolts are HV sets */
    {"K25: normal wrench size", 25, {{FASTENER_LINE, 6, "0"}},
     "große Schlüsselweite (HV) = 0 ist hier nicht vorgesehen (zulässig: 1)"},
    {"K15 (end plate): M6 with an HV set", 15, {{FASTENER_LINE, 8, "1"}, {FASTENER_LINE, 6, "1"}},
     "große Schlüsselweite (HV) = 1 bei M6 ist hier nicht vorgesehen (HV-Garnituren ab M12)"},
    {"K21 (bolts in shear): shear-plane value 1", 21, {{4, 2, "1"}},
     "Scherfuge (Gewinde/Schaft) = 1 ist hier nicht vorgesehen (zulässig: 0 oder 4)"},
    {"K21: shear-plane value 2", 21, {{4, 2, "2"}},
     "Scherfuge (Gewinde/Schaft) = 2 ist hier nicht vorgesehen (zulässig: 0 oder 4)"},
    /* line 17 of K12 (column web in compression): the standard-factors and
       the stiffener switch */
    {"K12 (column web in compression): stiffener switch -3", 12, {{17, 2, "-3"}},
     "Stegsteifen = -3 ist hier nicht vorgesehen (zulässig: 0 oder 1)"},
    /* 2025, slip-resistant 10.9 bolts with a long joint of 500 mm: the
       page keeps L_j, the list shows it in both runs */
    {"K21: long joint with slip-resistant bolts", 21, {{2, 1, "1"}, {FASTENER_LINE, 3, "1"}, {13, 5, "500.000000"}},
     "langer Anschluss in Kraftrichtung: Abstand zwischen erster und letzter Schraube L"},
    /* the column's HE 280 A stored as type 5 ('H'), which the page wrote
       as the first type its list wants ('I') */
    {"K11 (column web panel): HE profile of type H", 11, {{24, 2, "5"}}, "HE280A"},
    /* the beam flange of a bolted connection, which follows the column
       flange on the page, stored with grade 2: kept until the user
       changes the column flange's grade */
    {"K14 (column flange): beam flange material of its own", 14, {{36, 1, "2"}}, "Profil  HE280A, Stahlgüte S235"},
    /* K13 (column web in tension): the column as a parametrised H section
       whose lower flange the file stores wider than the upper one; the
       page shows one flange width for both and keeps the lower one */
    {"K13 (column web in tension): lower flange stored apart", 13, {{18, 1, "0"}, {18, 7, "290.000000"}},
     "Flanschbreite unten b╬\\fu╬r = 290.0 mm"},
    /* K22 (plate in bearing): user strengths beside the stored class 70,
       which the page showed as the class nearest to them and wrote so */
    {"K22 (plate in bearing): user strengths with a class of their own", 22,
     {{FASTENER_LINE, 2, "8"}, {FASTENER_LINE, 9, "1"}}, "char. Zugfestigkeit f╬\\ub╬r = 1000.0 N/mm²"},
    /* four bolts per row on the column flange, which its page does not
       offer and the batch run computes (line 39: t_ep, n, n_sr, w_2) */
    {"K14 (column flange): four bolts per row", 14, {{39, 4, "4"}, {39, 5, "60.000000"}},
     "Anzahl Schrauben je Schraubenreihe n╬\\sr╬r = 4"},
    /* the weld component computes a fillet weld over its whole length;
       its page shows no box for the switch, which stays as stored */
    {"K23 (weld): full-length switch 0", 23, {{6, 9, "0"}}, "(voll ausgeführt)"},
};

}

TEST(PageKeepsStored, BatchListOfTheFileEqualsTheListAfterAnUnchangedPageSave)
{
    for (const PageCase& c : CASES) {
        SCOPED_TRACE(c.name);
        const std::string input = Changed(Sample_Input(c.icon), c.changes);
        ASSERT_FALSE(input.empty());
        int rc = 0;
        const std::string from_file = Run_Input(c.icon, input, &rc);
        ASSERT_FALSE(from_file.empty());
        std::string why;
        const std::string saved = Saved_By_The_Page(c.icon, input, &why);
        ASSERT_FALSE(saved.empty()) << why;
        /* the value stands in the saved file as it stood in the input */
        EXPECT_EQ(Changed(saved, c.changes), saved);
        const std::string after_save = Run_Input(c.icon, saved, &rc);
        EXPECT_EQ(from_file, after_save);
        EXPECT_NE(from_file.find(c.named), std::string::npos) << from_file;
    }
}

/* The page computes what the batch run computes: the print list that
   "Vorschau" writes from the page's values holds the utilisation of the
   batch list (the run is killed after the preview, so that no later step
   writes the list of the file). K14 with four bolts per row, which its
   page does not offer. */
TEST(PageKeepsStored, ThePageComputesAModelItDoesNotOfferAsTheBatchRunDoes)
{
    struct UCase {
        const char* name;
        int icon;
        std::vector<Change> changes;
    };
    const UCase CASES_U[] = {
        {"K14: four bolts per row, outer pairs", 14, {{39, 4, "4"}, {39, 5, "60.000000"}}},
    };
    auto utilisation = [](const std::string& list) {
        const size_t at = list.find("maximale Ausnutzung");
        return at == std::string::npos ? std::string() : list.substr(at, list.find('\n', at) - at);
    };
    for (const UCase& c : CASES_U) {
        SCOPED_TRACE(c.name);
        const std::string input = Changed(Sample_Input(c.icon), c.changes);
        ASSERT_FALSE(input.empty());
        int rc = 0;
        const std::string batch = Run_Input(c.icon, input, &rc);
        ASSERT_FALSE(utilisation(batch).empty()) << batch;
        std::string why;
        const std::string page = Page_List_After_Script(c.icon, input, Toolbar_Click(2) + "signal kill\n", &why);
        ASSERT_FALSE(page.empty()) << why;
        EXPECT_EQ(utilisation(page), utilisation(batch));
    }
}

}  // namespace
}  // namespace forms_page_keeps_stored_test
