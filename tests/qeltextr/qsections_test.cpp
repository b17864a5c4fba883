/* The imported-section list, its store file, the section input file, the
   exchange-text readers and the printed tables and pictures. */
#include "qsections_fixture.h"

#include "itools/layout_records.h"
#include "platform/vodudiredu.h"
#include "qeltextr/dwqb.h"
#include "sketches/polygon_store.h"
#include "sketches/section_model.h"

#include <cmath>
#include <vector>

namespace qeltextr_qsections_test {
namespace {

TEST_F(SectionFolderTest, ListOperations)
{
    ImportedSection* a = New_Imported_Section();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->kind, 0);
    EXPECT_EQ(a->size, 0);
    EXPECT_EQ(a->bytes, nullptr);
    EXPECT_STREQ(Get_Imported_Section_Name(a), "");
    Delete_Imported_Section(a);
    EXPECT_EQ(Count_Imported_Sections(), 0);

    ImportedSection* s = Add_Section(1, Plate_Text(), "Blech 200x10");
    Add_Imported_Section_Reference(s, 2);
    ImportedSection* copy = Copy_Imported_Section(s);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->references, 0);
    EXPECT_NE(copy->bytes, s->bytes);
    EXPECT_EQ(Compare_Imported_Sections(s, copy), 0);
    EXPECT_EQ(Get_Imported_Section_Number(copy), 2);
    EXPECT_EQ(Get_Imported_Section(0), nullptr);
    EXPECT_EQ(Get_Imported_Section(3), nullptr);
    ImportedSection outside = *s;
    EXPECT_EQ(Get_Imported_Section_Number(&outside), 0);
    Delete_Imported_Section(&outside);                  /* not in the list: nothing */
    EXPECT_EQ(Count_Imported_Sections(), 2);

    /* two equal sections merge into the older one with the references summed */
    Add_Imported_Section_Reference(copy, 3);
    EXPECT_EQ(Merge_Duplicate_Section(copy), s);
    EXPECT_EQ(s->references, 5);
    EXPECT_EQ(Count_Imported_Sections(), 1);

    /* renaming overwrites the name in the text in place, the size stays */
    ImportedSection* other = Copy_Imported_Section(s);
    const int size = other->size;
    EXPECT_EQ(Rename_Imported_Section(other, "Ein sehr langer Querschnittsname"), 1);
    EXPECT_STREQ(other->name, "Ein sehr langer Querschn");
    EXPECT_EQ(other->size, size);
    EXPECT_NE(std::string(other->bytes).find("\n«Ein sehr langer Querschn»\n"), std::string::npos);
    EXPECT_EQ(Compare_Imported_Sections(s, other), 1);
    EXPECT_EQ(Merge_Duplicate_Section(other), other);
    ImportedSection* bare = New_Imported_Section();
    EXPECT_EQ(Rename_Imported_Section(bare, "ab"), 0);  /* no text: only the record */
    EXPECT_STREQ(bare->name, "ab                      ");

    EXPECT_EQ(Mark_Imported_Section_For_Print(other), other);
    EXPECT_EQ(other->print_mark, 1);
    Clear_Print_Marks();
    EXPECT_EQ(other->print_mark, 0);
    Purge_Unreferenced_Sections();
    EXPECT_EQ(Count_Imported_Sections(), 1);
    EXPECT_EQ(Get_Imported_Section(1), s);
    EXPECT_EQ(Get_Imported_Section_Kind(nullptr), 0);
}

TEST_F(SectionFolderTest, StoreFileWrittenAndReadBack)
{
    /* an empty list deletes the old store and makes none */
    Write_File("ABCD.PSX", "old");
    Write_Section_Store(-1);
    EXPECT_FALSE(fs::exists("ABCD.PSX"));

    const std::string plate = Plate_Text(), block = Block_Text();
    Add_Section(1, plate, "Blech 200x10");
    Add_Imported_Section_Reference(Add_Section(2, block, "Vollquerschnitt"), 1);
    Write_Section_Store(-1);
    const std::string expected = "PLOKI-SEKA-ConversionFile V.1\n"
                                 "\n@SYNC1@\n1 " + std::to_string(plate.size() + 1) + " «Blech 200x10            »" +
                                 plate + "\n" +
                                 "\n@SYNC2@\n2 " + std::to_string(block.size() + 1) + " «Vollquerschnitt         »" +
                                 block + "\n";
    EXPECT_EQ(Read_File("ABCD.PSX"), expected);

    /* loading replaces the list, referenced sections too */
    Read_Section_Store(-1);
    ASSERT_EQ(Count_Imported_Sections(), 2);
    const ImportedSection* a = Get_Imported_Section(1);
    const ImportedSection* b = Get_Imported_Section(2);
    EXPECT_EQ(a->kind, 1);
    EXPECT_EQ(a->size, (int)plate.size() + 1);
    EXPECT_EQ(std::string(a->bytes), plate);
    EXPECT_STREQ(b->name, "Vollquerschnitt         ");
    EXPECT_EQ(b->references, 0);
    EXPECT_EQ(std::string(b->bytes), block);

    /* a numbered store of another extension */
    Set_Store_Extension(".QSX");
    Write_Section_Store(3);
    EXPECT_TRUE(fs::exists("ABCD3.QSX"));
    Read_Section_Store(7);                       /* no such file: an empty list */
    EXPECT_EQ(Count_Imported_Sections(), 0);
}

TEST_F(SectionFolderTest, DamagedStoresEndTheLoading)
{
    const std::string good = "PLOKI-SEKA-ConversionFile V.1\n\n@SYNC1@\n1 4 «ABCDEFGHIJKLMNOPQRSTUVWX»abc\n";
    struct Case { std::string rest; };
    /* a size far beyond what the file holds, a size of 0, a name of 23 characters */
    const Case cases[] = {
        {"\n@SYNC2@\n1 1000000 «ABCDEFGHIJKLMNOPQRSTUVWX»" + std::string(150, 'x') + "\n"},
        {"\n@SYNC2@\n1 0 «ABCDEFGHIJKLMNOPQRSTUVWX»\n"},
        {"\n@SYNC2@\n1 4 «ABCDEFGHIJKLMNOPQRSTUVW»abc\n"},
        {"\n@SYNC3@\n1 4 «ABCDEFGHIJKLMNOPQRSTUVWX»abc\n"},
    };
    for (const Case& c : cases) {
        Write_File("ABCD.PSX", good + c.rest);
        Read_Section_Store(-1);
        ASSERT_EQ(Count_Imported_Sections(), 1) << c.rest;
        EXPECT_EQ(std::string(Get_Imported_Section(1)->bytes), "abc");
    }

    /* a store that cannot be written leaves no file and says so */
    kwvtest::Fail_Writes_To("ABCD.PSX");
    Write_Section_Store(-1);
    EXPECT_FALSE(fs::exists("ABCD.PSX"));
    ASSERT_EQ(kwvtest::Messages().size(), 1u);
    const std::vector<std::string> box = {"Dateier\x94" "ffnungsfehler:", "Die aus Y7-SEKA importierten",
                                          "Querschnitte k\x94" "nnen nicht", "gesichert werden!"};
    EXPECT_EQ(kwvtest::Messages()[0].lines, box);
}

TEST_F(SectionFolderTest, OtherStoresOfTheBase)
{
    Set_File_Prefix("ABCD");
    for (const char* name : {"ABCD1.PSX", "ABCD2.PSX", "ABCD.PSX", "ABCDX.PSX", "ABCD12X.PSX", "XABCD3.PSX"})
        Write_File(name, name);
    Set_File_Prefix("AB*");
    Delete_Other_Section_Stores();
    EXPECT_TRUE(fs::exists("ABCD1.PSX"));
    Set_File_Prefix("ABCD");
    Delete_Other_Section_Stores();
    EXPECT_FALSE(fs::exists("ABCD1.PSX"));
    EXPECT_FALSE(fs::exists("ABCD2.PSX"));
    for (const char* kept : {"ABCD.PSX", "ABCDX.PSX", "ABCD12X.PSX", "XABCD3.PSX"})
        EXPECT_TRUE(fs::exists(kept)) << kept;

    /* the numbered store becomes the plain one */
    Write_File("ABCD4.PSX", "four");
    EXPECT_NE(Promote_Section_Store(5), 0);
    EXPECT_EQ(Promote_Section_Store(4), 0);
    EXPECT_EQ(Read_File("ABCD.PSX"), "four");
    EXPECT_FALSE(fs::exists("ABCD4.PSX"));
}

TEST_F(SectionFolderTest, SectionInputFileWithoutTheFullVersion)
{
    ASSERT_EQ(Write_Section_File(), 0);                 /* an empty list: an empty file */
    EXPECT_EQ(Read_File("ABCDEFGSEKA.EIN"), "");

    Add_Section(1, Plate_Text(), "Blech 200x10");
    Add_Section(1, "\nOBJECT\n1 0 1\n«Ohne Knoten             »\n", "Ohne Knoten");
    Add_Section(2, "\nOBJECT\n2 0 1\n«Drei Polygone           »\n\nPOLYS 2\n1\n1 0 0 0\n0\n2\n1 1 1 0.5\n2 2 2 0\n",
                "Drei Polygone");
    Add_Section(0, "", "Unlesbar");
    /* the text is shorter than its count: the record ends with " -1" */
    Add_Section(1, "\nOBJECT\n\nNODES 3\n1 0 0\n2 1 0\n", "Kurz");
    ASSERT_EQ(Write_Section_File(), 0);
    const std::string expected =
        "\n#Q000001\n 1 0 /\n 'Blech 200x10            ' /\n"
        " 2 /\n 1 0.000000 -10.000000 /\n 2 0.000000 10.000000 /\n"
        " 1 /\n 1 1 2 1.000000 /\n"
        "\n#Q000002\n 1 0 /\n 'Ohne Knoten             ' /\n -1\n"
        "\n#Q000003\n 2 0 /\n 'Drei Polygone           ' /\n"
        " 2 /\n 1 /\n 1 0.000000 0.000000 0.000000 /\n 0 /\n 2 /\n 1 1.000000 1.000000 0.500000 /\n"
        " 2 2.000000 2.000000 0.000000 /\n"
        "\n#Q000004\n 0 0 /\n 'Unlesbar                ' /\n"
        "\n#Q000005\n 1 0 /\n 'Kurz                    ' /\n 3 /\n 1 0.000000 0.000000 /\n 2 1.000000 0.000000 /\n -1\n";
    EXPECT_EQ(Read_File("ABCDEFGSEKA.EIN"), expected);
    FILE* f = Open_Section_File("r");
    ASSERT_NE(f, nullptr);
    std::fclose(f);

    /* a file that cannot be made or written is reported, not taken for written */
    kwvtest::Fail_Writes_To("SEKA.EIN");
    EXPECT_EQ(Write_Section_File(), 1);
    EXPECT_EQ(Read_File("ABCDEFGSEKA.EIN"), expected);  /* the old file stays */
    kwvtest::Fail_Writes_To(nullptr);
    Set_File_Prefix((folder / "missing" / "ABCDEFG").string().c_str());
    EXPECT_EQ(Write_Section_File(), 1);
    ASSERT_FALSE(kwvtest::Messages().empty());
    const std::vector<std::string> box = {"Dateier\x94" "ffnungsfehler:", "", "Die Querschnittsdatei kann",
                                          "nicht erzeugt werden!"};
    EXPECT_EQ(kwvtest::Messages().back().lines, box);
}

TEST_F(SectionFolderTest, ExchangeTextReaders)
{
    ImportedSection* s = Add_Section(1, Plate_Text() + "X.YMN 3\n", "Blech");
    int n = 0;
    ASSERT_EQ(Find_Section_Block(s, "NODES", &n), 1);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(std::string(Next_Section_Line()).substr(0, 7), "1 0 -10");
    EXPECT_EQ(std::string(Next_Section_Line()).substr(0, 6), "2 0 10");
    EXPECT_EQ(Find_Section_Block(s, "1 1 2", nullptr), 1);      /* the LINES record */
    /* a key only inside another line is not found */
    EXPECT_EQ(Find_Section_Block(s, "BJECT", nullptr), 0);
    EXPECT_EQ(Find_Section_Block(s, ".YMN", nullptr), 0);
    double v = 0;
    EXPECT_EQ(Get_Section_Value(s, ".IT_", &v), 1);
    EXPECT_EQ(v, 6.6667);
    EXPECT_EQ(Get_Section_Value(s, ".YMN", &v), 0);
    /* a key after the block is found, a text without "VALUES" has none */
    ImportedSection* t = Add_Section(1, "\nVALUES\n.A__ 1\n\nOTHER\n.ZM_ 2.5\n", "T");
    EXPECT_EQ(Get_Section_Value(t, ".ZM_", &v), 1);
    EXPECT_EQ(v, 2.5);
    ImportedSection* u = Add_Section(1, "\nOTHER\n.A__ 1\n", "U");
    EXPECT_EQ(Get_Section_Value(u, ".A__", &v), 0);
    /* a value that is not a finite number is not taken */
    ImportedSection* nan = Add_Section(1, "\nVALUES\n.A__ nan\n.IT_ 1e999\n", "N");
    EXPECT_EQ(Get_Section_Value(nan, ".A__", &v), 0);
    EXPECT_EQ(Get_Section_Value(nan, ".IT_", &v), 0);
    /* counts that cannot size a table are missing blocks */
    ImportedSection* w = Add_Section(1, "\nNODES -1\n\nLINES 200000\n\nPOLYS x\n", "W");
    EXPECT_EQ(Find_Section_Block(w, "NODES", &n), 0);
    EXPECT_EQ(Find_Section_Block(w, "LINES", &n), 0);
    EXPECT_EQ(Find_Section_Block(w, "POLYS", &n), 0);
    EXPECT_EQ(Find_Section_Block(nullptr, "NODES", &n), 0);
    /* the cursor ends at the end of the text */
    ASSERT_EQ(Find_Section_Block(t, "OTHER", nullptr), 1);
    EXPECT_NE(Next_Section_Line(), nullptr);
    EXPECT_EQ(Next_Section_Line(), nullptr);
}

TEST_F(SectionFolderTest, ThickWalledTable)
{
    ImportedSection* s = Add_Section(2, Block_Text(), "Vollquerschnitt");
    FILE* f = std::tmpfile();
    Print_Thick_Walled_Section(f, s);
    std::rewind(f);
    std::string text;
    for (int c; (c = std::fgetc(f)) != EOF;)
        text.push_back((char)c);
    std::fclose(f);
    const std::string expected =
        "#SHOWTABLE\n1 0 1\n Sonderquerschnitt: Vollquerschnitt         \n"
        " importiert aus dem Programm ╬H╬_Y7-SEKA╬r,  Typ: dickwandig (ohne Abbildung)\n"
        " 1 0 -1 -1 0\n Kennwerte\n"
        "     Querschnittsfläche         A   =         9.57 cm╬/2╬r\n"
        "     Hauptachsenwinkel          ║   =         0.10 °\n"
        "     Widerstandsmoment          WË- =         3.50 cm╬/3╬r\n"
        "#END_OF_TEXT\n";
    EXPECT_EQ(text, expected);
}

namespace {

std::string Printed(void (*print)(PrintStream*, const ImportedSection*, int), const ImportedSection* s, int flags)
{
    FILE* f = std::tmpfile();
    print(f, s, flags);
    std::rewind(f);
    std::string text;
    for (int c; (c = std::fgetc(f)) != EOF;)
        text.push_back((char)c);
    std::fclose(f);
    return text;
}

}  // namespace

TEST_F(SectionFolderTest, PlainPictureAndTables)
{
    ImportedSection* s = Add_Section(1, Plate_Text(), "Blech 200x10");
    const std::string all = Printed(Print_Thin_Walled_Section_Plain, s, 0);
    LayoutSplit split = Split_Layout_Records(all);
    /* W = 0 + 1 - 0 = 1, H = 20 + 1 = 21 cm; d with (W + d)(H + d) = 1.5 W H;
       W'/H' <= 7/9: 9 cm high */
    const double W = 1, H = 21, d = std::sqrt((W + H) * (W + H) / 4 + W * H / 2) - (W + H) / 2;
    const double pw = 9 * (W + d) / (H + d);
    char margins[64];
    std::snprintf(margins, sizeof margins, "SETMARGINS 257 %f 0", pw + 1.5);
    const std::vector<std::string> records = {"SETFLAGS 4295", "SETYPOS 768 1", margins, "SETYPOS 1024 1",
                                              "SETYPOS 256 1.0", "SETMARGINS 257 0 0", "SETYPOS 4 0"};
    EXPECT_EQ(split.records, records);
    char window[200];
    std::snprintf(window, sizeof window, "0 0 0\n%ld\n%f %f %f %f\n20 11\n", std::lround(9 * pw * 1710),
                  10 * (W + d) / 2, -10 * (W + d) / 2, 10 * (H + d) / 2, -10 * (H + d) / 2);
    EXPECT_NE(split.text.find(std::string("#SHOWGRAFIC\n1 0 1\n Sonderquerschnitt: Blech 200x10            \n") +
                              " importiert aus dem Programm ╬H╬_Y7-SEKA╬r,  Typ: dünnwandig\n" + window),
              std::string::npos)
        << split.text;
    EXPECT_NE(split.text.find("18 4\n5.00 -100.00  5.00 100.00  -5.00 100.00  -5.00 -100.00\n"), std::string::npos);
    const std::string tables =
        "#SHOWTABLE\n 0 1 0\n ╬H╬_Punktkoordinaten╬r\n 1 1 -1 -1 1\n 5.4\n   Nr.      y       z\n"
        "    -      mm      mm\n ╬b   1╬r      0.0  -100.0\n ╬b   2╬r      0.0   100.0\n#END_OF_TEXT\n"
        "#SHOWTABLE\n 0 1 0\n ╬H╬_Linienelemente╬r\n 1 1 -1 -1 1\n 5.4\n   Nr.  PktA PktE Dicke\n"
        "    -     -    -    mm\n ╬b   1╬r     1    2   10.0\n#END_OF_TEXT\n";
    EXPECT_NE(split.text.find(tables), std::string::npos) << split.text;
    EXPECT_NE(split.text.find("210 «m»"), std::string::npos);     /* the axes from the centroid */
    EXPECT_NE(split.text.find("210 «S»"), std::string::npos);

    /* the print list renders */
    Write_File("plain.PRL", all);
    std::string cmd = std::string(PRL2PDF_BIN) + " plain.PRL plain.pdf";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_GT(fs::file_size("plain.pdf"), 1000u);

    /* flag 4 leaves out the title; a line naming a node the table lacks prints nothing */
    EXPECT_NE(Printed(Print_Thin_Walled_Section_Plain, s, IMPORT_PRINT_NO_TITLE).find("#SHOWGRAFIC\n0 0 0\n0 0 0\n"),
              std::string::npos);
    ImportedSection* bad = Add_Section(1, "\nNODES 1\n1 0 0\n\nLINES 1\n1 1 9 1\n", "kaputt");
    EXPECT_EQ(Printed(Print_Thin_Walled_Section_Plain, bad, 0), "");
    /* through the engine: without its element model the plain print stands in */
    EXPECT_EQ(Printed(Print_Imported_Section, bad, IMPORT_PRINT_ENGINE), "");
}

TEST_F(SectionFolderTest, EngineTablesOfAThinWalledSection)
{
    int saved = DWQB_MODEL.full_mode;
    Dwqb_Set_Full_Mode(1);
    ImportedSection* s = Add_Section(1, Plate_Text(), "Blech 200x10");
    const std::string all = Printed(Print_Thin_Walled_Section, s, IMPORT_PRINT_MM | IMPORT_PRINT_SHEAR_CENTRE);
    Dwqb_Set_Full_Mode(saved);
    LayoutSplit split = Split_Layout_Records(all);
    /* the model's outline 1 x 20 cm: w/h <= 4/3, the picture 4.5 * w/h wide and 4.5 high,
       the plate drawn to fill it and the block closed */
    char window[100];
    std::snprintf(window, sizeof window, "-1\n%f %f %f %f\n  4 2\n", 0.0, 4.5 * 1 / 20, 0.0, 4.5);
    EXPECT_NE(split.text.find(window), std::string::npos) << split.text;
    EXPECT_NE(split.text.find("1 0.000000 0.000000 0.112500 0.000000\n"), std::string::npos) << split.text;
    EXPECT_NE(split.text.find("4.500000 0.112500 4.500000\n-1\n#SHOWTABLE"), std::string::npos) << split.text;
    EXPECT_NE(split.text.find(" Querschnittsbreite/höhe:  b = 10.0 mm, h = 200.0 mm\n"), std::string::npos)
        << split.text;
    EXPECT_NE(split.text.find(" Abstand Schubmittelpunkt vom Schwerpunkt:  y╬\\SM╬r = 0.0 mm"), std::string::npos);
    EXPECT_NE(split.text.find(" Widerstandsmoment          W┴- =        66.67 cm╬/3╬r\n"), std::string::npos);
    EXPECT_EQ(split.text.find("Wölbträgheitsmoment"), std::string::npos);    /* no ".CM_" in the text */

    /* marked sections only, thick-walled ones through their table */
    Add_Section(2, Block_Text(), "Vollquerschnitt");
    Mark_Imported_Section_For_Print(Get_Imported_Section(2));
    FILE* f = std::tmpfile();
    Print_Marked_Sections_Plain(f);
    long length = std::ftell(f);
    std::fclose(f);
    EXPECT_GT(length, 0);
    EXPECT_LT(length, 600);
}

TEST_F(SectionFolderTest, ElementModelAndOutlines)
{
    ImportedSection* s = Add_Section(1, Plate_Text(), "Blech 200x10");
    SectionElementModel* m = Build_Section_Element_Model(s);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->node_count, 2);
    EXPECT_EQ(m->element_count, 1);
    EXPECT_EQ(m->elements[0]->t1, 1.0);
    EXPECT_EQ(m->nodes[1]->z, 10.0);
    Free_Section_Element_Model(m);
    /* a node id the node table lacks gives no model */
    ImportedSection* bad =
        Add_Section(1, "\nNODES 1\n1 0 0\n\nNEWLINES\n1 1 9 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n -1\n", "kaputt");
    EXPECT_EQ(Build_Section_Element_Model(bad), nullptr);

    ASSERT_EQ(Load_Section_Lines(s), 1);
    EXPECT_EQ(Line_Side_Count(s, 0), 4);
    EXPECT_EQ(Line_Side_Count(s, 1), 0);
    double n[3];
    /* the line runs along +z: its left normal points to -y */
    ASSERT_EQ(Line_Side_Normal(s, 0, 2, 0, n), 1);
    EXPECT_EQ(n[1], -1.0);
    EXPECT_EQ(n[2], 0.0);
    ASSERT_EQ(Line_Side_Normal(s, 0, 1, 0, n), 1);
    EXPECT_EQ(n[2], 1.0);
    int kind;
    double p[3], dir[3];
    ASSERT_EQ(Line_Corner(s, 0, 2, 0, &kind, p, dir), 1);
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(p[1], -0.5);                     /* B + n t/2 */
    EXPECT_EQ(p[2], 10.0);
    EXPECT_NEAR(dir[1], -0.7071067811865475, 1e-15);
    EXPECT_NEAR(dir[2], 0.7071067811865475, 1e-15);
    /* another section's request, and the cache of a deleted section */
    EXPECT_EQ(Line_Side_Count(bad, 0), 0);
    EXPECT_EQ(Load_Section_Lines(bad), 0);
    ASSERT_EQ(Load_Section_Lines(s), 1);
    Delete_Imported_Section(s);
    ImportedSection* again = Add_Section(1, Plate_Text(), "Blech 200x10");
    EXPECT_EQ(Line_Side_Count(again, 0) + Line_Side_Count(s, 0), 0);

    /* polygons: the round end of the block becomes chords */
    ImportedSection* b = Add_Section(2, Block_Text(), "Block");
    ASSERT_EQ(Load_Section_Polygons(b), 1);
    const int points = Polygon_Point_Count(b, 0);
    /* half circle: theta = pi/2, max(3, round(10 theta)) + 1 = 17 chords */
    EXPECT_EQ(points, 4 + 16);
    ASSERT_EQ(Polygon_Edge_Normal(b, 0, 0, 0, n), 1);     /* (0,0) -> (4,0) */
    EXPECT_EQ(n[1], 0.0);
    EXPECT_EQ(n[2], -1.0);
    ASSERT_EQ(Polygon_Corner(b, 0, 0, 0, &kind, p, dir), 1);
    EXPECT_EQ(kind, 1);
    EXPECT_NEAR(dir[1], -0.7071067811865475, 1e-12);
    EXPECT_NEAR(dir[2], -0.7071067811865475, 1e-12);
    EXPECT_EQ(Polygon_Point_Count(b, 1), 0);
    Delete_Imported_Section(b);
    EXPECT_EQ(Polygon_Point_Count(b, 0), 0);

    /* a bound of 150 loads the polygons 0 to 99 */
    std::string many = "\nPOLYS 150\n";
    for (int i = 0; i <= 150; i++)
        many += "3\n1 0 0 0\n2 1 0 0\n3 0 1 0\n";
    ImportedSection* c = Add_Section(2, many, "Viele");
    EXPECT_EQ(Load_Section_Polygons(c), 100);

    /* thick-walled 3-D outline: the polygons go into the store */
    ImportedSection* d =
        Add_Section(2, "\nNEWPOLYS\n1 4\n1 0 0 0\n2 4 0 0\n3 4 2 0\n4 0 2 0\n0 3\n1 1 1 0\n2 2 1 0\n3 1 1.5 0\n-1 0\n", "D");
    EXPECT_EQ(Write_Section_Outline_3D(nullptr, d, 1, 2, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(Get_Polygon_Group_Count(), 1);
    EXPECT_EQ(Write_Section_Outline_3D(nullptr, bad, 1, 2, nullptr, nullptr, nullptr), 0);
}

TEST_F(SectionFolderTest, ScreenPicture)
{
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    /* a "PICTURE" count of 0 draws only the background */
    ImportedSection* empty = Add_Section(1, "\nPICTURE 0\n", "leer");
    Draw_Section_Picture(empty, 10, 10, 110, 110, 5, 3);
    const int background = kwvtest::Pixel(60, 60);
    EXPECT_EQ(kwvtest::Pixel(12, 12), background);
    ImportedSection* strip = Add_Section(1, "\nPICTURE 1\n-0.4 0 0.4 0 0.2\n", "Streifen");
    Draw_Section_Picture(strip, 10, 10, 110, 110, 5, 2);          /* another kind: background only */
    EXPECT_EQ(kwvtest::Pixel(60, 60), background);
    Draw_Section_Picture(strip, 10, 10, 110, 110, 5, 1);
    EXPECT_NE(kwvtest::Pixel(60, 60), background);
    EXPECT_EQ(kwvtest::Pixel(60, 40), background);
    Exit_Grafik_Mode();
}

}  // namespace
}  // namespace qeltextr_qsections_test
