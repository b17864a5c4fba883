/* One input file, one result: a manager profile named in the input file
   is computed alike in batch mode and after the page has read and saved the
   file unchanged, whether the profile data hold its name or not, and the
   page's name field refuses a name the data lack. */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "stahl_ec3/komponenten/sample_run.h"
#include "support/headless_page.h"

namespace stahl_ec3_profile_name_roads_test {
namespace {

namespace fs = std::filesystem;

namespace {

/* K15 with its beam profile renamed; the block keeps the values of
   HE 280 A (h 270, b 280, t_w 8, t_f 13, r 24 mm). */
std::string K15_Named(const std::string& name)
{
    std::string inp = Sample_Input(15);
    const std::string line = "\n HE280A~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n";
    const size_t at = inp.find(line);
    EXPECT_NE(at, std::string::npos);
    if (at == std::string::npos)
        return inp;
    std::string padded = name;
    padded.resize(39, '~');
    return inp.replace(at, line.size(), "\n " + padded + "\n");
}

struct PageRun {
    std::string saved;          /* the input file afterwards */
    std::string err;            /* standard output and error */
    int rc = -1;
};

/* Runs the page headless on the input with the script. */
PageRun Run_Page(const std::string& input, const std::string& script)
{
    PageRun r;
    TestDir d;
    if (d.path.empty())
        return r;
    const fs::path examples = fs::path(STAHL_SOURCE_DIR) / "examples";
    std::ofstream(d.path + "/K15_01.INP", std::ios::binary) << input;
    fs::copy_file(examples / "K15_01.TXT", d.path + "/K15_01.TXT");
    std::ofstream(d.path + "/script.txt", std::ios::binary) << script;
    const std::string cmd = "cd " + Quote(d.path) +
                            " && KWV_BACKEND=headless KWV_SCREEN=1280x1024 KWV_SCRIPT=script.txt EXEC=" +
                            Quote(std::string(STAHL_SOURCE_DIR) + "/exec") + " DATA=" +
                            Quote(std::string(STAHL_SOURCE_DIR) + "/data") + " " + Quote(STAHL_EC3_BIN) +
                            " K15 15 1 0 >" + Quote(d.path + "/.out") + " 2>&1; echo $? >" + Quote(d.path + "/.rc");
    if (std::system(cmd.c_str()) != 0)
        return r;
    r.rc = atoi(Read_File(d.path + "/.rc").c_str());
    r.err = Read_File(d.path + "/.out");
    r.saved = Read_File(d.path + "/K15_01.INP");
    return r;
}

const std::string SAVE_AND_LEAVE = Toolbar_Click(5) + BOX_OK + Toolbar_Click(7) + END_NO_SAVE + END_OK;

bool Has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

}

/* HE300B with the values of HE 280 A stored beside it is HE 300 B on both
   roads (h 300, b 300, t_w 11, t_f 19, r 27 mm); HE999X, which the data
   lack, is computed with its stored values on both roads and the print
   list says so; the page's unchanged save writes no "???" and no zeros. */
TEST(ProfileNameRoads, BatchAndPageComputeTheSameProfile)
{
    struct RoadCase {
        const char* name;
        bool listed;
    };
    /* an empty name is a name the data lack: the stored values stand */
    static const RoadCase CASES[] = {{"HE300B", true}, {"HE999X", false}, {"", false}};
    for (const RoadCase& c : CASES) {
        SCOPED_TRACE(c.name);
        const std::string input = K15_Named(c.name);
        int rc = 0;
        const std::string batch = Run_Input(15, input, &rc);
        ASSERT_EQ(rc, 1);
        ASSERT_FALSE(batch.empty());

        const PageRun page = Run_Page(input, SAVE_AND_LEAVE);
        ASSERT_EQ(page.rc, 1) << page.err;
        EXPECT_FALSE(Has(page.err, "KWV_SCRIPT")) << page.err;
        /* the profile block is written back as read */
        EXPECT_TRUE(Has(page.saved, "\n " + std::string(c.name) + "~")) << page.saved;
        EXPECT_FALSE(Has(page.saved, "???")) << page.saved;
        /* the table's values of HE 300 B, or the stored ones */
        EXPECT_TRUE(Has(page.saved, c.listed ? " 300.000000 11.000000 300.000000 19.000000 300.000000 19.000000 1 "
                                             : "\n 1 5 270.000000 8.000000 280.000000 13.000000 280.000000 13.000000 1 "))
            << page.saved;
        const std::string after = Run_Input(15, page.saved, &rc);
        ASSERT_EQ(rc, 1);
        EXPECT_EQ(after, batch);

        const std::string unlisted = c.name[0] ? std::string(" Profil ") + c.name +
                                                     " nicht in der Profiltabelle, gerechnet mit den gespeicherten Werten\n"
                                               : std::string(" Profil ohne Namen, gerechnet mit den gespeicherten Werten\n");
        /* Row 2 lies between the beam flanges, 70 mm from the web's axis
           (b_ep = 280, e_2 = 70): m = 70 - t_w/2 - 0.8 a_w sqrt 2 with
           a_w = 4 mm; l_eff,cp = 2 pi m; M_pl,1,Rd = 0.25 l_eff,1 t_ep^2
           f_y / gamma_M0 with t_ep = 20 mm, f_y = 235 N/mm^2. */
        if (c.listed) {
            EXPECT_FALSE(Has(batch, unlisted));
            /* with the beam's steel the T-stubs' welds read */
            EXPECT_TRUE(Has(batch, "\n Profil  HE300B, Stahlgüte S235\n"));
            /* HE 300 B: m = 70 - 5.5 - 4.525 = 59.975 mm, l_eff,cp = 376.8 mm,
               M_pl,1,Rd = 0.25 * 376.83 * 400 * 235 = 8.86 kNm */
            EXPECT_TRUE(Has(batch, "l\xCE\\eff,cp\xCEr = 376.8 mm"));
            EXPECT_TRUE(Has(batch, "= 8.86 kNm"));
            /* mode 3 governs row 2: F_T,3,Rd = 2 * 0.9 * 1000 * 244.8 / 1.25
               = 352.51 kN, U = 200 / 352.51 = 0.567 (HE 280 A's stored
               values give 0.587 in mode 2) */
            EXPECT_TRUE(Has(batch, "F\xCE\\Rd\xCEr = 352.5 kN"));
            EXPECT_TRUE(Has(batch, "U = 0.567")) << "row 2";
            EXPECT_FALSE(Has(batch, "U = 0.587")) << "row 2";
        } else {
            EXPECT_TRUE(Has(batch, unlisted));
            /* HE 280 A's stored values: m = 70 - 4 - 4.525 = 61.475 mm,
               l_eff,cp = 386.3 mm, M_pl,1,Rd = 0.25 * 386.26 * 400 * 235
               = 9.08 kNm; mode 2 governs row 2 with U = 0.587 */
            EXPECT_TRUE(Has(batch, "l\xCE\\eff,cp\xCEr = 386.3 mm"));
            EXPECT_TRUE(Has(batch, "= 9.08 kNm"));
            EXPECT_TRUE(Has(batch, "U = 0.587")) << "row 2";
        }
        EXPECT_TRUE(Has(batch, "U = 0.697")) << "row 1";
    }
}

/* The name field on the page takes a spelling of a table name and shows the
   table's; a name the data lack is refused in the field, as a text that is
   no number in a number field: the profile stays, and under a script
   standard error says so. */
TEST(ProfileNameRoads, NameFieldRefusesANameTheDataLack)
{
    /* the field "Profilname" of K15's beam profile */
    const std::string field = "click 160 463\n";
    const PageRun refused = Run_Page(Sample_Input(15), field + "edit \"HE999X\" up\n" + SAVE_AND_LEAVE);
    ASSERT_EQ(refused.rc, 1) << refused.err;
    EXPECT_TRUE(Has(refused.err, "KWV_SCRIPT: Zeile 2: Profil nicht in der Profiltabelle, der Wert bleibt HE280A: "
                                 "edit \"HE999X\" up\n")) << refused.err;
    EXPECT_EQ(refused.saved, Run_Page(Sample_Input(15), SAVE_AND_LEAVE).saved);

    const PageRun taken = Run_Page(Sample_Input(15), field + "edit \"heb 300\" up\n" + SAVE_AND_LEAVE);
    ASSERT_EQ(taken.rc, 1) << taken.err;
    EXPECT_FALSE(Has(taken.err, "KWV_SCRIPT")) << taken.err;
    EXPECT_TRUE(Has(taken.saved, "\n HE300B~")) << taken.saved;
    EXPECT_TRUE(Has(taken.saved, " 300.000000 11.000000 300.000000 19.000000 300.000000 19.000000 1 27.000000 "))
        << taken.saved;
}

}  // namespace
}  // namespace stahl_ec3_profile_name_roads_test
