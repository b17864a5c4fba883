/* The exchange with the sibling cross-section program: the exported
   exchange files, and the road through a stand-in program "Q" (a small
   shell script the tests write) that records its arguments and answers
   with a prepared exchange text. Whether the exchange is enabled and the
   program installed is decided once per run, so every road that switches
   it on runs in a fresh process of its own. */
#include "qsections_fixture.h"

#include <sys/stat.h>

#include <vector>

#include "platform/vodudiredu.h"
#include "qeltextr/dwqb.h"
#include "qeltextr/qimport.h"
#include "stahl_ec3/stahl_ec3.h"

namespace qeltextr_qimport_test {
namespace {

namespace {

/* EXEC/Y7-SEKA with the program "Q" and, when asked, "Formbox". Q writes
   its argument vector to args.txt and the text it was handed to handed.txt, then
   answers with answer.txt when there is one. */
fs::path Install_Program(const fs::path& root, bool with_modeller)
{
    fs::path dir = root / "exec" / "Y7-SEKA";
    fs::create_directories(dir);
    /* the program is named by a Windows path: its folder is written in */
    Write_File(dir / "Q",
               "#!/bin/sh\n"
               "dir='" + dir.string() + "'\n"
               "printf '%s\\n' \"$0\" \"$@\" > \"$dir/args.txt\"\n"
               "if [ -f \"$2\" ]; then cp \"$2\" \"$dir/handed.txt\"; fi\n"
               "if [ -f \"$dir/answer.txt\" ]; then cp \"$dir/answer.txt\" \"$2\"; fi\n");
    chmod((dir / "Q").c_str(), 0755);
    if (with_modeller) {
        Write_File(dir / "Formbox", "#!/bin/sh\n");
        chmod((dir / "Formbox").c_str(), 0755);
    }
    kwvtest::Set_Env("EXEC", (root / "exec").string().c_str());
    return dir;
}

std::vector<std::string> Lines_Of(const fs::path& p)
{
    std::vector<std::string> v;
    std::ifstream in(p);
    for (std::string line; std::getline(in, line);)
        v.push_back(line);
    return v;
}

int Count_Calls(const char* prefix)
{
    int n = 0;
    for (const std::string& c : kwvtest::Calls())
        n += c.rfind(prefix, 0) == 0;
    return n;
}

class ExchangeRun : public SectionFolderTest {
protected:
    void SetUp() override
    {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        SectionFolderTest::SetUp();
    }
};

/* ---- exports ---- */

struct Model {
    int nodes, lines;
};

int Model_Node(int i, int* id, double* y, double* z, void*)
{
    *id = i + 1;
    *y = 0;
    *z = i == 0 ? -10 : 10;
    return 1;
}

int Model_Line(int i, ExportLine* l, void*)
{
    l->id = i + 1;
    l->start = 1;
    l->end = 2;
    l->type = 0;
    l->thickness = 1;
    const double p[9] = {1, 2, 0, 90, 45, 0.5, 0.6, 0.7, 0.8};
    std::memcpy(l->p, p, sizeof p);
    return 1;
}

int Failing_Line(int, ExportLine*, void*)
{
    return 0;
}

}  // namespace

TEST_F(SectionFolderTest, ExportedExchangeFiles)
{
    ExportDescription d = {"Ein Name von dreissig Zeichen!", 0, 2, 1, Model_Node, Model_Line, nullptr, nullptr};
    ImportedSection* s = Export_Section_Model(&d);
    ASSERT_NE(s, nullptr);
    const std::string basic = "\nOBJECT\n1 1000 1001\n«Ein Name von dreissig Ze»\n"
                              "\nNODES 2\n1 0 -10\n2 0 10\n"
                              "\nLINES 1\n1 1 2 1\n";
    EXPECT_EQ(Read_File("ABCDXPRT.TMP"), basic);
    /* read back as a new section */
    EXPECT_EQ(s->kind, 1);
    EXPECT_STREQ(s->name, "Ein Name von dreissig Ze");
    EXPECT_EQ(std::string(s->bytes), basic);
    EXPECT_EQ(s->size, (int)basic.size() + 1);
    EXPECT_EQ(Get_Imported_Section_Number(s), 1);

    /* the full export from plain data, with values; a short name is padded,
       a missing one is the current object's or "QImport" */
    const ExportNode nodes[2] = {{1, 0, -10}, {2, 0, 10.5}};
    ExportLine line;
    Model_Line(0, &line, nullptr);
    const ExportValues values = {12, {25.3, 100, 3, 4, 5, 6, 7, 8, 9, 10}};
    ExportData data = {"Abc", 5, 2, 1, nodes, &line, &values};
    ASSERT_NE(Export_Section_Data(&data), nullptr);
    const std::string full = "\nOBJECT\n1 4 5\n«Abc                     »\n"
                             "\nNODES 2\n1 0 -10\n2 0 10.5\n"
                             "\nLINES 1\n1 1 2 1.5\n"
                             "\nNEWLINES\n1 1 2 0 0 1 2 0 0 0.5 0.6 0.7 0.8 1 90 45 0\n -1\n"
                             "12 25.3 100 3 4 5 6 7 8 9 10\n";
    EXPECT_EQ(Read_File("ABCDXPRT.TMP"), full);
    data.name = nullptr;
    data.values = nullptr;
    ImportedSection* unnamed = Export_Section_Data(&data);
    ASSERT_NE(unnamed, nullptr);
    EXPECT_STREQ(unnamed->name, "QImport                 ");
    EXPECT_EQ(Read_File("ABCDXPRT.TMP").find("12 25.3"), std::string::npos);

    /* a source that fails, or too few nodes, gives none */
    d.line = Failing_Line;
    EXPECT_EQ(Export_Section_Model(&d), nullptr);
    d.line = Model_Line;
    d.node_count = 0;
    EXPECT_EQ(Export_Section_Model_Full(&d), nullptr);
    EXPECT_EQ(Count_Imported_Sections(), 3);
}

TEST_F(SectionFolderTest, WithoutTheProgram)
{
    /* the project's exec folder holds no sibling program */
    EXPECT_EQ(Is_Section_Program_Installed(), 0);
    ImportedSection* s = Add_Section(1, Plate_Text(), "Blech");
    EXPECT_EQ(Run_Section_Program(1, s), nullptr);
    ASSERT_EQ(kwvtest::Messages().size(), 1u);
    const std::vector<std::string> box = {"INSTALLATIONSFEHLER ?", std::string(21, '\xDF'), "Das Programm Y7-SEKA",
                                          "ist nicht verf\x81gbar."};
    EXPECT_EQ(kwvtest::Messages()[0].lines, box);
    EXPECT_EQ(s->kind, 1);
    /* batch mode shows no box */
    REFRESH_MODE = 1;
    EXPECT_EQ(Run_Section_Program(1, nullptr), nullptr);
    REFRESH_MODE = 0;
    EXPECT_EQ(kwvtest::Messages().size(), 1u);
    kwvtest::Set_Env("EXEC", nullptr);
    EXPECT_EQ(Check_Section_Program_Files(), 0);
    EXPECT_EQ(Run_Section_Program(1, nullptr), nullptr);
}

static int Road_Enabled(const fs::path& root)
{
    fs::path dir = Install_Program(root, true);
    Enable_Section_Import();
    if (Is_Section_Program_Installed() != 1 || DWQB_MODEL.full_mode != 1)
        return 1;
    /* the answer: a thin-walled section with a name of 24 characters */
    const std::string answer = Plate_Text("Antwort                 ");
    Write_File(dir / "answer.txt", answer);
    ImportedSection* given = Add_Section(1, Plate_Text("Vorher                  "), "Vorher");
    ImportedSection* s = Run_Section_Program(3, given);
    if (s != given || s->kind != 1 || std::string(s->name) != "Antwort                 " ||
        std::string(s->bytes) != answer || s->size != (int)answer.size() + 1)
        return 2;
    /* a script sees the file it runs from as $0, not the first argument:
       the program's path is taken from the record of the start */
    const std::string program = (root / "exec").string() + "\\Y7-SEKA\\Q.EXE";
    const std::vector<std::string> args = {(dir / "Q").string(), "3", "ABCDXPRT.TMP", "Y7-PELD", "1"};
    if (Lines_Of(dir / "args.txt") != args || Count_Calls(("KWVSpawnv(0," + program + ")").c_str()) != 1)
        return 3;
    if (Read_File(dir / "handed.txt") != Plate_Text("Vorher                  "))
        return 4;
    /* the wait box, and the exchange file is left in place */
    if (kwvtest::Messages().size() != 1 || kwvtest::Messages()[0].kind != 2 ||
        kwvtest::Messages()[0].lines.at(1) != "    Y7-SEKA" || Count_Calls("Set_Message_Symbol(4,1,10,10)") != 1 ||
        Count_Calls("Quit_Message()") != 1 || !fs::exists("ABCDXPRT.TMP"))
        return 5;
    /* no section given: a new one at the end of the list */
    ImportedSection* fresh = Run_Section_Program(2, nullptr);
    if (fresh == nullptr || Get_Imported_Section_Number(fresh) != 2)
        return 6;
    /* mode and kind share no bit: nothing is handed over */
    fs::remove(dir / "handed.txt");
    fs::remove("ABCDXPRT.TMP");
    Run_Section_Program(2, given);
    if (fs::exists(dir / "handed.txt"))
        return 7;
    /* a name of 23 characters resets the section; it stays in the list */
    Write_File(dir / "answer.txt", Plate_Text("Dreiundzwanzig Zeichen "));
    if (Run_Section_Program(1, given) != given || given->kind != 0 || given->size != 0 || given->bytes != nullptr ||
        given->name[0] != '\0' || Get_Imported_Section_Number(given) != 1)
        return 8;
    /* no answer at all: the section as it was */
    fs::remove(dir / "answer.txt");
    given->kind = 2;
    if (Run_Section_Program(1, given) != given || given->kind != 2)
        return 9;
    return 0;
}

TEST_F(ExchangeRun, ThroughTheProgram)
{
    EXPECT_EXIT(std::exit(Road_Enabled(folder)), ::testing::ExitedWithCode(0), "");
}

static int Road_Not_Enabled(const fs::path& root)
{
    fs::path dir = Install_Program(root, true);
    if (Check_Section_Program_Files() != 1 || Is_Section_Program_Installed() != 0)
        return 1;
    Run_Section_Program(1, nullptr);
    std::vector<std::string> args = Lines_Of(dir / "args.txt");
    return args.size() == 5 && args[4] == "0" ? 0 : 2;
}

TEST_F(ExchangeRun, NotEnabled)
{
    EXPECT_EXIT(std::exit(Road_Not_Enabled(folder)), ::testing::ExitedWithCode(0), "");
}

static int Road_Without_Modeller(const fs::path& root)
{
    fs::path dir = Install_Program(root, false);
    Enable_Section_Import();
    /* the program runs, but the installation counts as incomplete */
    Run_Section_Program(1, nullptr);
    std::vector<std::string> args = Lines_Of(dir / "args.txt");
    if (args.size() != 5 || args[4] != "0" || Is_Section_Program_Installed() != 0)
        return 1;
    /* and the section file has no element lines */
    Add_Section(1, Plate_Text(), "Blech");
    if (Write_Section_File() != 0 || Read_File("ABCDEFGSEKA.EIN").find(" 1 0 /\n") == std::string::npos)
        return 2;
    return 0;
}

TEST_F(ExchangeRun, ProgramWithoutItsModeller)
{
    EXPECT_EXIT(std::exit(Road_Without_Modeller(folder)), ::testing::ExitedWithCode(0), "");
}

static int Road_Full_Section_File(const fs::path& root)
{
    Install_Program(root, true);
    Enable_Section_Import();
    Add_Section(1, Plate_Text(), "Blech 200x10");
    Add_Section(1, "\nOBJECT\n\nNODES 1\n1 0 0\n\nLINES 0\n", "Ohne Elemente");
    std::string values = Plate_Text();
    values.replace(values.find("1 25.3"), 6, "10 1 2 3 4 5 6 7 8 9 10");
    Add_Section(1, values, "Alle Werte");
    if (Write_Section_File() != 0)
        return 1;
    const std::string expected =
        "\n#Q000001\n 1 1 /\n 'Blech 200x10            ' /\n"
        " 2 /\n 1 0.000000 -10.000000 /\n 2 0.000000 10.000000 /\n"
        " 1 /\n 1 1 2 1.000000 /\n"
        " 1 /\n 0 1 1 2 1.000000 1.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 /\n"
        " 4 25.300000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 /\n"
        "\n#Q000002\n 1 1 /\n 'Ohne Elemente           ' /\n 1 /\n 1 0.000000 0.000000 /\n 0 /\n -1\n"
        "\n#Q000003\n 1 1 /\n 'Alle Werte              ' /\n"
        " 2 /\n 1 0.000000 -10.000000 /\n 2 0.000000 10.000000 /\n"
        " 1 /\n 1 1 2 1.000000 /\n"
        " 1 /\n 0 1 1 2 1.000000 1.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 /\n"
        " 44 1.000000 2.000000 5.000000 6.000000 7.000000 8.000000 9.000000 10.000000 /\n";
    return Read_File("ABCDEFGSEKA.EIN") == expected ? 0 : 2;
}

TEST_F(ExchangeRun, SectionFileOfTheFullVersion)
{
    EXPECT_EXIT(std::exit(Road_Full_Section_File(folder)), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace qeltextr_qimport_test
