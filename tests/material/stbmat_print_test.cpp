/* Material table of a concrete material set: small print fixtures. */
#include "material/stbmat.h"
#include "support/print_capture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace material_stbmat_print_test {
namespace {

// Prints the material table of a small concrete material set and compares the markup with exact
// text. The fixture resets the set, allocates one concrete entry and the wanted number of bar
// entries, and frees the arrays when it goes out of scope, also after a failed expectation. A test
// then fills the entries, by hand or through Compute_Material_Set, and calls Print, which can be
// repeated on the changed set because each call captures into a new stream.
struct TableFixture {
    ConcreteMaterialSet set;
    explicit TableFixture(int bars)
    {
        Reset_Material_Set(&set);
        EXPECT_EQ(Alloc_Material_Set(&set, 1, bars), 0);
    }
    ~TableFixture() { Free_Material_Set_Arrays(&set); }
    std::string Print(int extra_grade, int two_layer, int characteristic, int legend)
    {
        PrintCapture out;
        // The fixed 2.0f and 60 reappear in the margin line "1 2 60 0 60", so changing them here
        // means changing the expected texts too.
        Print_Material_Table(out.Stream(), &set, extra_grade, two_layer, characteristic, legend, 2.0f, 60);
        return out.Text();
    }
};

// The layout lines that come first in the output, with or without table rows after them.
static const char OPENING[] = "#SETMARGINSCHAR\n1 2 60 0 60\n#RESETMAXMARGIN\n#RESERVE\n3.5\n";

static bool Ends_With(const std::string& text, const std::string& end)
{
    // Without the length test first, a text shorter than the ending would give a wrapped start
    // position and an exception instead of a plain false.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The negative class and grade mark the entries as unused. The extra grade 4 and the legend are
// asked for all the same, yet neither appears: the extra row needs a bar to stand beside.
TEST(MaterialTable, NothingButTheLayoutWithoutConcreteAndBars)
{
    TableFixture fx(1);
    fx.set.newer_standards = 1;
    fx.set.concrete[0].concrete_class = -1;
    fx.set.reinforcement[0].grade = -2;
    EXPECT_EQ(fx.Print(4, 1, 0, 1), OPENING);
}

/* A lightweight C30/37 shows as LC30/33 with its density; the extra grade
   B500B adds its catalogue row: f_tk = 1.08 · 500, ε_uk 50. */
TEST(MaterialTable, LightweightConcreteBesideTheBars)
{
    TableFixture fx(1);
    ConcreteMaterialSet& s = fx.set;
    s.newer_standards = 1;
    ConcreteEntry& e = s.concrete[0];
    e.concrete_class = 9;
    e.lightweight = 1;
    // The set keeps the normal-weight name; LC30/33 is formed while printing, from the lightweight
    // flag.
    std::strcpy(e.name, " C30/37");
    // The numbers are set directly and Compute_Material_Set is not called, so the row shows
    // exactly what the entry holds, for example 0.85 as 0.850.
    e.f_ck = 30;
    e.alpha_cc = 0.85;
    e.eps_c2 = -2;
    e.eps_cu2 = -3.5;
    e.n = 2;
    e.density = 1800;
    e.E_cm = 20000;
    e.f_ctm = 2.5;
    ReinforcementEntry& r = s.reinforcement[0];
    // The bar has grade 3 and Print is given 4 as the extra grade, so two rows are expected. The
    // last call passes 3 again and the second row goes away.
    r.grade = 3;
    std::strcpy(r.name, " B500A    ");
    r.f_yk = 500;
    r.f_tk = 525;
    r.eps_su = 25;
    r.E_s = 200000;
    // The concrete table comes between storing and restoring the vertical position, which brings
    // the bar table back to the same height, further right by its own margins. At the end the
    // margins return to their first values.
    EXPECT_EQ(fx.Print(4, 0, 0, 0),
              std::string(OPENING) +
                  "#STOREYPOS\n8\n"
                  "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n8.5\n"
                  " Beton     f╬\\ck╬r   \xBA    \xBE╬\\c2╬r   \xBE╬\\c2u╬r   n╬\\c╬r   \xCB╬\\c╬r     E╬\\cm╬r   f╬\\ctm╬r \n"
                  "          MN/m╬/2╬r  -     \x89     \x89     -   kg/m╬/3╬r  MN/m╬/2╬r  MN/m╬/2╬r\n"
                  " LC30/33  30.0 0.850 -2.00 -3.50  2.00 1800  20000.0 2.500\n"
                  "#END_OF_TEXT\n"
                  "#RESTOREYPOS\n8\n"
                  "#SETMARGINSCHAR\n524289 1.5 7 0 7\n"
                  "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n12.5\n"
                  " Bewehrung     f╬\\yk╬r    f╬\\tk╬r   \xBE╬\\su╬r     E╬\\s╬r\n"
                  "              MN/m╬/2╬r  MN/m╬/2╬r   \x89     MN/m╬/2╬r\n"
                  " B500A        500.0  525.0 25.00 200000.0\n"
                  " B500B        500.0  540.0 50.00 200000.0\n"
                  "#END_OF_TEXT\n"
                  "#SETMARGINSCHAR\n1 2 60 0 60\n"
                  "#SETYPOS\n4 0\n");
    /* the extra grade equal to the bar's adds nothing */
    EXPECT_EQ(fx.Print(3, 0, 0, 0).find(" B500B"), std::string::npos);
}

// Free bars keep a row for each layer, marked unten and oben, even when their names are the same.
// Bars of one table grade share a row.
TEST(MaterialTable, TwoLayersOfFreeBarsAndTheNotes)
{
    TableFixture fx(2);
    ConcreteMaterialSet& s = fx.set;
    s.newer_standards = 1;
    s.concrete[0].concrete_class = -1;      /* the bars alone */
    s.reinforcement[0].grade = REINFORCEMENT_GRADE_FREE;
    std::strcpy(s.reinforcement[0].name, " frei");
    s.reinforcement[1].grade = REINFORCEMENT_GRADE_FREE;
    std::strcpy(s.reinforcement[1].name, " frei");
    std::string text = fx.Print(-1, 1, 0, 0);
    // Without a concrete table there is nothing to set the bars beside, so no position is stored,
    // and the text ends with the table instead of a return to the margins.
    EXPECT_EQ(text.find("#STOREYPOS"), std::string::npos);
    EXPECT_NE(text.find(" frei ╬T(unten)╬r"), std::string::npos);
    EXPECT_NE(text.find(" frei ╬T(oben)╬r"), std::string::npos);
    EXPECT_TRUE(Ends_With(text, "#END_OF_TEXT\n"));

    /* equal table grades give one row; glass fibre and lattice girder end
       the table with their notes */
    s.reinforcement[0].grade = s.reinforcement[1].grade = 5;
    // The names are still " frei" from above, so it is the grade, not the name, that drops the
    // layer marks. The two notes follow in the order bar grade and extra grade bring them, each as
    // a small table of its own.
    text = fx.Print(6, 1, 0, 0);
    EXPECT_EQ(text.find(" ╬T("), std::string::npos);
    EXPECT_TRUE(Ends_With(text, "#SETYPOS\n1 -0.6\n#SHOWTABLE\n0 0 1\n"
                                " ComBAR GFK: Bewehrung aus glasfaserverstärktem Kunststoff von Schöck Bauteile GmbH "
                                "(Zulassung Z-1.6-238 vom 8.7.2019)\n0 0 -1 -1\n#END_OF_TEXT\n"
                                "#SETYPOS\n1 -0.6\n#SHOWTABLE\n0 0 1\n"
                                " Gitterträger: Synonym für Bewehrung mit f╬\\yk╬r = 420 N/mm╬/2╬r (weitere "
                                "Informationen s. Handbuch)\n0 0 -1 -1\n#END_OF_TEXT\n"))
        << text;
}

/* DIN 1045: B25 with β_WN 25, β_R 17.5, E_b 30000; BSt 500 with β_S 500. */
TEST(MaterialTable, OldStandardWithLegend)
{
    // newer_standards is not set here, unlike in the tests above, and the table comes out with the
    // old columns.
    TableFixture fx(2);
    ConcreteMaterialSet& s = fx.set;
    s.concrete[0].concrete_class = 1;
    s.reinforcement[0].grade = 2;
    s.reinforcement[1].grade = 2;
    // Must follow the choice of class and grades: it fills in the names and strengths that the
    // rows show, such as B25 with 25.0 and 17.5.
    Compute_Material_Set(&s, 0);
    // The extra grade 0 is a valid table row, not a sign for none; the free-bar test passes -1 for
    // that. With the legend on, a further table follows each of the two.
    const std::string text = fx.Print(0, 0, 0, 1);
    EXPECT_NE(text.find("#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n5.5\n"
                        " Beton   \xBB╬\\WN╬r    \xBB╬\\R╬r    \xBE╬\\b1╬r     n       E╬\\b╬r\n"
                        "        MN/m╬/2╬r  MN/m╬/2╬r   \x89      -      MN/m╬/2╬r\n"
                        "  B25   25.0   17.5 -2.00    2.00  30000.0\n"
                        "#END_OF_TEXT\n#SETYPOS\n1 -0.5\n#SHOWTABLE\n0 0 3\n"),
              std::string::npos)
        << text;
    /* one row for the two equal bars, the extra BSt 220/340 from the catalogue */
    EXPECT_NE(text.find("               MN/m╬/2╬r   MN/m╬/2╬r\n"
                        " BSt 500       500.0 210000.0\n"
                        " BSt 220/340   220.0 210000.0\n"
                        "#END_OF_TEXT\n#SETYPOS\n1 -0.5\n#SHOWTABLE\n0 0 2\n"),
              std::string::npos)
        << text;
    // Concrete and bars are both present, so the output closes with the same return of margins and
    // position as the lightweight table.
    EXPECT_TRUE(Ends_With(text, "#SETMARGINSCHAR\n1 2 60 0 60\n#SETYPOS\n4 0\n"));
}

}  // namespace
}  // namespace material_stbmat_print_test
