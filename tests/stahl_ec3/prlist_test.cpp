#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "itools/iprlplot.h"
#include "kwvlib/kwvfile.h"
#include "platform/testhooks.h"
#include "stahl_ec3/prlist.h"
#include "stahl_ec3/stahl_ec3.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"
#include "support/stream_text.h"

namespace stahl_ec3_prlist_test {
namespace {

namespace fs = std::filesystem;

namespace {

std::string Make_Test_Dir()
{
    const char* temp = getenv("TEMP");
    std::string base = (temp && temp[0]) ? temp : fs::temp_directory_path().string();
    std::string dir = base + "/prlist_XXXXXX";
    if (!mkdtemp(&dir[0]))
        return "";
    return dir;
}

std::string Read_File(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool Has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

struct Job {
    JobRecord* job;
    explicit Job(int component) : job((JobRecord*)calloc(1, sizeof(JobRecord)))
    {
        Init_Job(job, component);
    }
    ~Job()
    {
        free(job->loads);
        free(job->print.remarks);
        free(job);
    }
    void Loads(int n)
    {
        job->n_loads = n;
        job->loads = (LoadRecord*)calloc((size_t)n, sizeof(LoadRecord));
    }
};

/* Bolts in tension with their defaults, and their resistance (N). */
double Bolts_Job(Job& j, int tension = 1, int punching = 1)
{
    Set_Job_Defaults(j.job, 10);
    j.job->bolts_tension.check_tension = tension;
    j.job->bolts_tension.check_punching = punching;
    Component_Compute(j.job, 10, nullptr, 0);
    return j.job->bolts_tension.F_tp_Rd;
}

/* The document of one job written into a temporary stream. */
std::string Document(JobRecord* job, int component)
{
    Init_Host_Stdio();
    Reset_Text_Writer();
    FILE* s = tmpfile();
    Generate_Print_List(job, component, s);
    std::string text = Stream_Text(s);
    fclose(s);
    return text;
}

} // namespace

TEST(PrintListHead, ContentsEntryAndVersionLine)
{
    std::string dir = Make_Test_Dir();
    ASSERT_FALSE(dir.empty());
    fs::create_directories(dir + "/d/Y7-EC303");
    std::ofstream(dir + "/d/Y7-EC303/VERSION") << "Y7-EC303 V1.05\n";
    kwvtest::Reset();
    kwvtest::Set_Env("EXEC", (dir + "/d").c_str());
    Set_File_Prefix((dir + "/A").c_str());
    snprintf(PRINT_SUFFIX, sizeof PRINT_SUFFIX, "_01.PRL");
    Init_Host_Stdio();
    Reset_Text_Writer();

    PrintStream* s = Open_Print_List("P1", "Stuetze", 1, 16.0, 0);
    ASSERT_NE(s, nullptr);
    /* a picture's block does not outlive the closed list */
    Begin_Graphic(s, 0, 0, 10, 10, 1, 1, 0, nullptr);
    Close_Print_List(s);
    EXPECT_EQ(Get_Graphic_Stream(), nullptr);
    std::string text = Read_File(dir + "/A_01.PRL");
    EXPECT_TRUE(Has(text, "#CONTENTS\n POS. P1: Stuetze\n")) << text;
    /* characters 7 and 8 of the version text become the module code */
    EXPECT_TRUE(Has(text, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n \xCESY7-EC3MA V1.05\n#END_OF_TEXT\n")) << text;
    EXPECT_FALSE(Has(text, "#NEWPAGE")) << text;

    /* without a version file the table is left out */
    fs::remove(dir + "/d/Y7-EC303/VERSION");
    s = Open_Print_List("", "Stuetze", 0, 6.0, 0);
    ASSERT_NE(s, nullptr);
    Close_Print_List(s);
    text = Read_File(dir + "/A_01.PRL");
    EXPECT_TRUE(Has(text, "#NEWPAGE\n")) << text;
    EXPECT_TRUE(Has(text, "#CONTENTS\n Stuetze\n")) << text;
    EXPECT_FALSE(Has(text, "#SHOWTABLE")) << text;
    kwvtest::Reset();
    fs::remove_all(dir);
}

TEST(PrintListDocument, SectionsFollowThePrintControl)
{
    Job j(10);
    const double F_Rd = Bolts_Job(j);
    ASSERT_GT(F_Rd, 1000.0);
    std::string text = Document(j.job, 10);
    EXPECT_TRUE(Has(text, " Gk 10, Schrauben mit Zugbeanspruchung\n")) << text;
    EXPECT_TRUE(Has(text, "  \xCESEC 3-1-8")) << text;
    EXPECT_TRUE(Has(text, "Eingabeprotokoll")) << text;
    EXPECT_TRUE(Has(text, "#SHOWGRAFIC")) << text;
    EXPECT_TRUE(Has(text, "Tragf\x84higkeit")) << text;
    EXPECT_TRUE(Has(text, "Vorschriften")) << text;
    EXPECT_LT(text.find("Eingabeprotokoll"), text.find("#SHOWGRAFIC"));
    EXPECT_LT(text.find("#SHOWGRAFIC"), text.find("Berechnung"));

    /* only "Grafik": the picture follows the title without a heading */
    j.job->print.input_params = 0;
    j.job->print.design_forces = 0;
    j.job->print.standards = 0;
    text = Document(j.job, 10);
    EXPECT_FALSE(Has(text, "Eingabeprotokoll")) << text;
    EXPECT_LT(text.find("Gk 10"), text.find("#SHOWGRAFIC"));
    EXPECT_FALSE(Has(text, "Vorschriften")) << text;

    /* detail 0: no subsections */
    j.job->print.detail = DETAIL_MINIMAL;
    j.job->proof = 1;
    j.Loads(1);
    j.job->loads[0].values[0] = 0.5 * F_Rd;
    text = Document(j.job, 10);
    EXPECT_FALSE(Has(text, "Tragf\x84higkeit\n")) << text;
    EXPECT_FALSE(Has(text, "Nachweis\n")) << text;
    EXPECT_DOUBLE_EQ(j.job->loads[0].U, 0.5);
}

TEST(PrintListDocument, FailedComputationIsReported)
{
    /* neither failure mode checked: a valid input without resistance */
    Job j(10);
    Bolts_Job(j, 0, 0);
    std::string text = Document(j.job, 10);
    EXPECT_TRUE(Has(text, std::string("\xCE" "B") + Capacity_Not_Determinable_Text() + "\n")) << text;
    EXPECT_EQ(j.job->calc_failed, 1);

    /* a job without component fails its check */
    Job k(0);
    Document(k.job, 0);
    EXPECT_EQ(k.job->calc_failed, 1);
}

TEST(PrintListDocument, StiffenerNoteOfTheEndPlate)
{
    Job j(5);
    End_Plate_Defaults(&j.job->end_plate);      /* an end plate that computes */
    j.job->end_plate.stiffener = 1;
    j.job->end_plate.t_st = 10;
    j.job->end_plate.p_st = 150;
    j.job->end_plate.a_st = 5;
    std::string text = Document(j.job, 5);
    EXPECT_TRUE(Has(text, "\xCE_Hinweis\n")) << text;
    EXPECT_TRUE(Has(text, "Die Tragf\x84higkeit der Steifen ist zu gew\x84hrleisten.\n")) << text;
    j.job->end_plate.stiffener = 0;
    EXPECT_FALSE(Has(Document(j.job, 5), "Hinweis"));
}

/* The sources name the method of bolt rows with four bolts (column flange
   and end plate) and, for the end plate with a thermal separation layer,
   the approval of the layer; no other component and no row of two bolts
   names either. */
TEST(PrintListDocument, SourcesOfTheRecord)
{
    struct SourceCase {
        int component, n_sr, method;
        const char* four_bolts;     /* the method's source; null: none */
        int approval;
    };
    static const SourceCase CASES[] = {
        {4, 4, 1, "Dissertation zu Stirnplattenverbindungen mit vier Schrauben je Reihe", 0},
        {5, 4, 0, "Forschungsbericht zu Stirnplattenverbindungen mit vier Schrauben", 0},
        {5, 4, 2, "Verfahren nach einem Stahlbau-Handbuch", 0},
        {4, 2, 1, nullptr, 0},
        {5, 2, 0, nullptr, 0},
        {15, 0, 0, nullptr, 1},
        {6, 0, 0, nullptr, 0},
    };
    for (const SourceCase& c : CASES) {
        Job j(c.component);
        Set_Job_Defaults(j.job, c.component);
        j.job->print.graphic = 0;
        if (c.component == 4) {
            j.job->column_flange.n_sr = c.n_sr;
            j.job->column_flange.four_bolt_method = c.method;
        } else if (c.component == 5) {
            j.job->end_plate.n_sr = c.n_sr;
            j.job->end_plate.four_bolt_method = c.method;
        }
        const std::string text = Document(j.job, c.component);
        const size_t sources = text.find("Vorschriften");
        ASSERT_NE(sources, std::string::npos) << c.component;
        const std::string tail = text.substr(sources);
        EXPECT_EQ(Has(tail, "Schraubenreihen mit vier Schrauben"), c.four_bolts != nullptr)
            << "component " << c.component << " n_sr " << c.n_sr;
        if (c.four_bolts) {
            EXPECT_TRUE(Has(tail, c.four_bolts)) << "component " << c.component << " method " << c.method;
        }
        EXPECT_EQ(Has(tail, "Kennwerte der thermischen Trennschicht"), c.approval == 1) << c.component;
    }
}

TEST(PrintListDocument, SilentRunFillsUtilisationsAndTheFailedFlag)
{
    Job j(10);
    const double F_Rd = Bolts_Job(j);
    ASSERT_GT(F_Rd, 1000.0);
    j.job->proof = 1;
    j.Loads(2);
    j.job->loads[0].values[0] = 0.25 * F_Rd;
    j.job->loads[1].values[0] = 0.75 * F_Rd;
    j.job->calc_failed = 1;
    Generate_Print_List(j.job, 10, nullptr);
    EXPECT_EQ(j.job->calc_failed, 0);
    EXPECT_DOUBLE_EQ(j.job->loads[0].U, 0.25);
    EXPECT_DOUBLE_EQ(j.job->loads[1].U, 0.75);

    j.job->bolts_tension.check_tension = 0;
    j.job->bolts_tension.check_punching = 0;
    Generate_Print_List(j.job, 10, nullptr);
    EXPECT_EQ(j.job->calc_failed, 1);
    EXPECT_EQ(j.job->loads[0].U, 0.0);
}

/* The load list of the job's component as the print list writes it. */
static std::string Load_List_Text(JobRecord* job, int component)
{
    Init_Host_Stdio();
    Reset_Text_Writer();
    FILE* s = tmpfile();
    Print_Load_Combinations(job, component, s, 1);
    End_Print_List_Text(s);
    std::string text = Stream_Text(s);
    fclose(s);
    return text;
}

TEST(LoadList, NumbersLabelsAndNames)
{
    Job j(11);
    j.Loads(3);
    j.job->loads[0].values[2] = 0.0005;               /* within the zero band */
    j.job->loads[1].values[0] = 12000.0;
    j.job->loads[1].values[1] = 5000.0;
    strcpy(j.job->loads[1].name, "Wind");
    j.job->loads[2].values[0] = 3000.0;
    std::string text = Load_List_Text(j.job, 11);
    EXPECT_FALSE(Has(text, "Lk 1")) << text;
    /* tension only with "Abscheren mit Zug" */
    EXPECT_TRUE(Has(text, " Lk 2 :  F\xCE\\v,Ed\xCEr = 12.0 kN\xCEr\xCEt[Wind]\n")) << text;
    EXPECT_TRUE(Has(text, " Lk 3 :  F\xCE\\v,Ed\xCEr = 3.0 kN\n")) << text;

    j.job->bolts_shear.shear_with_tension = 1;
    text = Load_List_Text(j.job, 11);
    EXPECT_TRUE(Has(text, "F\xCE\\v,Ed\xCEr = 12.0 kN  F\xCE\\t,Ed\xCEr = 5.0 kN")) << text;
}

TEST(LoadList, WeldForcesPerLengthAndNoLoads)
{
    Job j(19);
    j.Loads(1);
    j.job->loads[0].values[0] = 2000.0;
    std::string text = Load_List_Text(j.job, 19);
    EXPECT_TRUE(Has(text, "F\xCE\\w,Ed\xCEr = 2.0 kN/cm")) << text;

    Job k(2);
    text = Load_List_Text(k.job, 2);
    EXPECT_TRUE(Has(text, "keine Bemessungskr\x84" "fte vorhanden !\n")) << text;
}

/* The directional method of the weld opens the load list with the
   direction of each of its three forces; the simplified one has a single
   force and no such line. */
TEST(LoadList, WeldDirectionsOnlyForTheDirectionalMethod)
{
    for (int method : {0, 1}) {
        Job j(19);
        j.job->weld.method = method;
        j.job->weld.weld.l_w = 100.0;
        j.Loads(1);
        j.job->loads[0].values[0] = 2000.0;
        const std::string text = Load_List_Text(j.job, 19);
        EXPECT_EQ(Has(text, "\xCESF\xCE\\1,w,Ed\xCEr\xCES = F\xCE\\Ed\xCEr\xCES("), method == 1)
            << "method " << method << "\n" << text;
    }
}

TEST(SketchExtent, HaunchedBeamFromItsDimensions)
{
    Job j(20);
    HaunchedBeamRecord& h = j.job->haunched_beam;
    h.L_v = 1200.0;
    h.t_f_b = 10.0;
    h.h_b = 300.0;
    h.b_f_b = 150.0;
    h.b_f_v = 160.0;
    h.alpha_v = 20.0;
    double w1 = -1, w2 = -1, h1 = -1, h2 = -1;
    Component_Sketch_Extent(j.job, 20, &w1, &w2, &h1, &h2);
    const double c = 2.0 * 6.0 * 10.0;
    EXPECT_DOUBLE_EQ(w1, 1200.0 + c);
    EXPECT_DOUBLE_EQ(w2, 160.0 + 10.0);
    EXPECT_DOUBLE_EQ(h1, 300.0 + c + 1200.0 * tan(20.0 * M_PI / 180.0));
    EXPECT_DOUBLE_EQ(h2, h1);
    Component_Sketch_Extent(j.job, 20, nullptr, &w2, nullptr, nullptr);
}

TEST(FontPicture, BlockAndRefusals)
{
    FILE* s = tmpfile();
    Insert_Font_Picture(s, "Trennschicht", 12.0, 4.5);
    EXPECT_EQ(Stream_Text(s), "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 12.000000 0 4.500000\n"
                              "27 0 4.500000 %FONT%\\Trennschicht.ocm\n-1\n");
    fclose(s);
    s = tmpfile();
    Insert_Font_Picture(s, "x", 0.5, 4.5);
    Insert_Font_Picture(s, "", 12.0, 4.5);
    Insert_Font_Picture(s, "x", 12.0, 0.4);
    EXPECT_EQ(Stream_Text(s), "");
    fclose(s);
}

TEST(PrintListLibrary, ItemsAndCells)
{
    Init_Host_Stdio();
    Reset_Text_Writer();
    FILE* s = tmpfile();
    const char* items[] = { "a", "b", "c", "d" };
    for (int i = 0; i < 4; i++)
        Print_List_Item(s, i, 3, items[i]);
    End_Print_List_Text(s);
    EXPECT_TRUE(Has(Stream_Text(s), " a;  b;  c\n d\n"));
    fclose(s);

    s = tmpfile();
    Print_Utilisation_Cell_3(s, 0.5, 0.5);
    Print_Utilisation_Cell_3(s, 0.5, 0.0);
    Print_Utilisation_Cell_2(s, -2.0, 0.25);
    Print_Cell_8_1(s, 12.34);
    EXPECT_EQ(Stream_Text(s), " \xCEu  0.500\xCEr   ---      0.25     12.3");
    fclose(s);
}

TEST(PrintListLibrary, CopyTextFile)
{
    std::string dir = Make_Test_Dir();
    std::ofstream(dir + "/a.txt") << "Zeile 1\nZeile 2\n";
    EXPECT_EQ(Copy_Text_File((dir + "/a.txt").c_str(), (dir + "/b.txt").c_str()), 0);
    EXPECT_EQ(Read_File(dir + "/b.txt"), "Zeile 1\nZeile 2\n");
    EXPECT_EQ(Copy_Text_File((dir + "/none.txt").c_str(), (dir + "/c.txt").c_str()), 1);
    EXPECT_FALSE(fs::exists(dir + "/c.txt"));
    fs::remove_all(dir);
}

/* A copy over an older one replaces it only when whole: on a full disk or
   a refused rename the older copy stays byte for byte and nothing else is
   left in the folder. */
TEST(PrintListLibrary, CopyTextFileKeepsTheOldCopyWhenItFails)
{
    struct CopyCase { const char* name; const char* write_fault; const char* rename_fault; int result; };
    const CopyCase CASES[] = {
        { "copied",         nullptr, nullptr, 0 },
        { "disk full",      "b.txt", nullptr, 1 },
        { "rename refused", nullptr, "b.txt", 1 },
    };
    const std::string SOURCE = "Zeile 1\r\n\xAE" "Tr\x84ger\xAF\n" + std::string(9000, 'x') + std::string("\0\xFF", 2);
    const std::string OLD = "alte Kopie\n";
    for (const CopyCase& c : CASES) {
        SCOPED_TRACE(c.name);
        std::string dir = Make_Test_Dir();
        ASSERT_FALSE(dir.empty());
        std::ofstream(dir + "/a.txt", std::ios::binary) << SOURCE;
        std::ofstream(dir + "/b.txt", std::ios::binary) << OLD;
        kwvtest::Fail_Writes_To(c.write_fault);
        kwvtest::Fail_Renames_To(c.rename_fault);
        EXPECT_EQ(Copy_Text_File((dir + "/a.txt").c_str(), (dir + "/b.txt").c_str()), c.result);
        kwvtest::Fail_Writes_To(nullptr);
        kwvtest::Fail_Renames_To(nullptr);
        EXPECT_TRUE(Read_File(dir + "/b.txt") == (c.result == 0 ? SOURCE : OLD));
        int files = 0;
        for (const auto& e : fs::directory_iterator(dir)) {
            (void)e;
            files++;
        }
        EXPECT_EQ(files, 2);
        fs::remove_all(dir);
    }
}

TEST(PrintListGraphic, FixedScaleSetsFactorOffsetAndLabel)
{
    Job j(10);
    Bolts_Job(j);
    double w1 = 0, w2 = 0, h1 = 0, h2 = 0;
    Component_Sketch_Extent(j.job, 10, &w1, &w2, &h1, &h2);
    ASSERT_GT(w1 + w2, 0.0);
    const double W = w1 + w2, H = fmax(h1, h2);
    /* The automatic scale fills 12.8 x 20 cm: 1:n/1000 with
       n = int(100 * max(W / 12.8, H / 20) + 0.999). A fixed scale is drawn
       as given from there (one decimal up) down to a drawing of 0.4 of that
       box (one decimal down); beyond, at the bound, and the label says so. */
    const double filling = (int)(100.0 * fmax(W / 12.8, H / 20.0) + 0.999) / 1000.0;
    const double largest = std::ceil(filling * 10.0) / 10.0;
    const double smallest = std::floor(filling / 0.4 * 10.0) / 10.0;
    const double inside = largest + 0.5;
    ASSERT_LT(inside, smallest);
    struct Case {
        double wanted, drawn;
    };
    const Case cases[] = {
        {inside, inside},
        {smallest, smallest},
        {largest, largest},
        {filling / 3.0, largest},           /* a drawing wider than the page */
        {1000.0, smallest},                 /* its texts would pile on it */
    };
    for (const Case& c : cases) {
        Init_Host_Stdio();
        Reset_Text_Writer();
        FILE* s = tmpfile();
        Print_Component_Graphic(j.job, 10, s, c.wanted);
        std::string text = Stream_Text(s);
        fclose(s);
        /* 1:drawn -> m = 0.1 / drawn, offset o = 1 / m; the picture spans x
           from -0.4 o to W + 2.8 o and y from H + o to -1.6 o (the label
           below the lowest dimension chain), written times m as x1 x2 y1 y2 */
        const double m = 0.1 / c.drawn, o = 1.0 / m;
        char frame[128], label[32];
        snprintf(frame, sizeof frame, "%lf %lf %lf %lf\n", -0.4 * o * m, (W + 2.8 * o) * m, (H + o) * m, -1.6 * o * m);
        snprintf(label, sizeof label, "M 1:%.1lf", c.drawn);
        EXPECT_TRUE(Has(text, "#SHOWGRAFIC\n")) << c.wanted << text;
        EXPECT_TRUE(Has(text, frame)) << c.wanted << ": " << frame << text;
        EXPECT_TRUE(Has(text, label)) << c.wanted << ": " << label << text;
        EXPECT_NEAR(Print_Fixed_Scale_Drawn(W, H, c.wanted), c.drawn, 1e-9) << c.wanted;
    }

    /* automatic scale: no label */
    FILE* s = tmpfile();
    Print_Component_Graphic(j.job, 10, s, 0.0);
    std::string text = Stream_Text(s);
    fclose(s);
    EXPECT_FALSE(Has(text, "M 1:")) << text;
}

}  // namespace
}  // namespace stahl_ec3_prlist_test
