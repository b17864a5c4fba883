/* File blocks of material and plate, and the material print lines. */
#include "base/edition.h"
#include "material/steel_plate.h"
#include "material/steel_grades.h"
#include "stahl_ec3/verdict.h"
#include "platform/testhooks.h"
#include "material_test_util.h"
#include "support/print_capture.h"

#include <gtest/gtest.h>

#include <cstring>

extern int REFRESH_MODE;     /* batch mode: no message boxes */

namespace material_material_block_test {
namespace {

class MaterialBlock : public ::testing::Test {
protected:
    void SetUp() override
    {
        kwvtest::Reset();
        ACTIVE_EDITION = EDITION_2010;
        REFRESH_MODE = 0;
    }
};

TEST_F(MaterialBlock, RoundTripKeepsEveryInputField)
{
    SteelMaterial m, r;
    Init_Steel_Material(&m);
    m.user_values = 1;
    m.grade_index = 5;
    m.f_y1 = 300; m.f_u1 = 400; m.f_y2 = 290; m.f_u2 = 390; m.f_y3 = 280; m.f_u3 = 380;
    m.E = 205000; m.beta_w = 0.95; m.alpha_T = 1.1; m.buckling_class = 1;
    memcpy(m.designation, "Blech A", 7);
    FILE* f = tmpfile();
    EXPECT_EQ(Write_Steel_Material(f, &m), 0);
    EXPECT_EQ(std::string(m.designation), std::string("Blech A") + std::string(18, ' '));
    std::string text = File_Text(f);
    EXPECT_EQ(text, " 3\n 5 1 0.000000 0.000000 0.950000 205000.000000 0.300000 80769.230769 1.100000"
                    " 300.000000 400.000000 290.000000 390.000000 280.000000 380.000000\n"
                    " Blech~A~~~~~~~~~~~~~~~~~~\n 1\n");
    rewind(f);
    Init_Steel_Material(&r);
    EXPECT_EQ(Read_Steel_Material(f, &r), 0);
    EXPECT_EQ(r.user_values, 1);
    EXPECT_EQ(r.grade_index, 5);
    EXPECT_DOUBLE_EQ(r.f_y3, 280);
    EXPECT_DOUBLE_EQ(r.f_u2, 390);
    EXPECT_DOUBLE_EQ(r.E, 205000);
    EXPECT_DOUBLE_EQ(r.beta_w, 0.95);
    EXPECT_DOUBLE_EQ(r.alpha_T, 1.1);
    EXPECT_EQ(r.buckling_class, 1);
    EXPECT_STREQ(r.designation, m.designation);
    EXPECT_DOUBLE_EQ(r.f_y, 300);          /* checked at thickness 0 */
    fclose(f);

    Init_Steel_Material(&m);
    f = tmpfile();
    Write_Steel_Material(f, &m);
    EXPECT_NE(File_Text(f).find(" " + std::string(25, '~') + "\n"), std::string::npos);
    rewind(f);
    EXPECT_EQ(Read_Steel_Material(f, &r), 0);
    EXPECT_EQ(std::string(r.designation), std::string(25, ' '));
    fclose(f);
}

TEST_F(MaterialBlock, OlderAndNewerVersions)
{
    SteelMaterial m;
    Init_Steel_Material(&m);
    memcpy(m.designation, "alt", 3);
    /* version 0: one f_y/f_u pair for every band; the check then gives "S235 W" */
    FILE* f = Bytes_File(" 0\n 12 0 355.0 490.0 0.9 210000 0.3 80769.2 1.2\n");
    EXPECT_EQ(Read_Steel_Material(f, &m), 0);
    EXPECT_EQ(m.grade_index, 12);
    EXPECT_DOUBLE_EQ(m.f_y1, 235);
    EXPECT_DOUBLE_EQ(m.f_u2, 340);
    EXPECT_EQ(strncmp(m.designation, "alt", 3), 0);
    fclose(f);

    /* the same block with user values keeps the old pair in all bands */
    Init_Steel_Material(&m);
    f = Bytes_File(" 0\n 12 1 355.0 490.0 0.9 210000 0.3 80769.2 1.2\n");
    EXPECT_EQ(Read_Steel_Material(f, &m), 0);
    EXPECT_DOUBLE_EQ(m.f_y3, 355);
    EXPECT_DOUBLE_EQ(m.f_u2, 490);
    fclose(f);

    f = Bytes_File(" 4\n 0 0 0 0 0.8 210000 0.3 80769.2 1.2 1 1 1 1 1 1\n x\n 0\n");
    EXPECT_EQ(Read_Steel_Material(f, &m), 1);
    EXPECT_EQ(kwvtest::Messages().size(), 1u);
    fclose(f);

    kwvtest::Reset();
    REFRESH_MODE = 1;
    f = Bytes_File(" 4\n 0 0 0 0 0.8 210000 0.3 80769.2 1.2 1 1 1 1 1 1\n x\n 0\n");
    EXPECT_EQ(Read_Steel_Material(f, &m), 1);
    EXPECT_TRUE(kwvtest::Messages().empty());
    REFRESH_MODE = 0;
    fclose(f);

    f = Bytes_File(" 10000\n 2 0 0 0 0.9 210000 0.3 80769.2 1.2 1 1 1 1 1 1\n neu\n 1\n");
    EXPECT_EQ(Read_Steel_Material(f, &m), 0);
    EXPECT_EQ(m.buckling_class, 1);
    EXPECT_EQ(strncmp(m.designation, "neu ", 4), 0);
    fclose(f);

    /* a designation token longer than 25 characters keeps its first 25 */
    std::string token(40, 'Z');
    f = Bytes_File(" 3\n 2 0 0 0 0.9 210000 0.3 80769.2 1.2 1 1 1 1 1 1\n " + token + "\n 1\n");
    EXPECT_EQ(Read_Steel_Material(f, &m), 0);
    EXPECT_EQ(std::string(m.designation), std::string(25, 'Z'));
    EXPECT_EQ(m.buckling_class, 1);
    fclose(f);

    f = Bytes_File(" 2\n 2 0 0 0 0.9 210000 0.3 80769.2\n");
    EXPECT_EQ(Read_Steel_Material(f, &m), 1);
    fclose(f);
}

TEST_F(MaterialBlock, PlateBlockRoundTrip)
{
    SteelPlate p, r;
    Init_Steel_Plate(&p);
    p.t = 12; p.b = 150; p.l = 300;
    p.material.grade_index = 2;
    FILE* f = tmpfile();
    EXPECT_EQ(Write_Steel_Plate(f, &p), 0);
    EXPECT_EQ(File_Text(f).substr(0, 42), " 0\n 12.000000 150.000000 300.000000\n 3\n 2 ");
    rewind(f);
    Init_Steel_Plate(&r);
    EXPECT_EQ(Read_Steel_Plate(f, &r), 0);
    EXPECT_DOUBLE_EQ(r.l, 300);
    EXPECT_EQ(r.material.grade_index, 2);
    fclose(f);
    f = Bytes_File(" 1\n 12 150 300\n");
    EXPECT_EQ(Read_Steel_Plate(f, &r), 1);
    fclose(f);
}

TEST_F(MaterialBlock, PrintLines)
{
    SteelPlate p;
    Init_Steel_Plate(&p);
    p.t = 10; p.b = 200; p.l = 300;
    p.material.grade_index = 2;
    memcpy(p.material.designation, "Pos 4", 5);
    Check_Steel_Plate(&p, nullptr, 0, 0x71, nullptr, NO_FIELD);
    PrintCapture cap1;
    PrintStream* s = cap1.Stream();
    Print_Steel_Plate(&p, s, 0x71, 0, "p");
    std::string text = cap1.Text();
    EXPECT_NE(text.find("Dicke t\xCE\\p\xCEr = 10.0 mm,  Breite b\xCE\\p\xCEr = 200.0 mm,  "
                        "L\x84nge l\xCE\\p\xCEr = 300.0 mm,  Stahlg\x81te S355  (Pos 4)\n"),
              std::string::npos) << text;
    EXPECT_EQ(text.find("Streckgrenze"), std::string::npos);

    SteelMaterial m;
    Init_Steel_Material(&m);
    m.grade_index = 26;
    ACTIVE_EDITION = EDITION_2025;
    Check_Steel_Material(&m, 10, nullptr, 0, nullptr);
    PrintCapture cap2;
    s = cap2.Stream();
    Print_Steel_Material(&m, s, 0x86, 1, "");
    text = cap2.Text();
    EXPECT_NE(text.find("Stahlg\x81te 1.4301 (Edelstahl), Rechenparameter:\n"), std::string::npos) << text;
    EXPECT_NE(text.find("char. Streckgrenze f\xCE\\y\xCEr = 210.0 N/mm\xFD\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Korrelationsbeiwert f\x81r Kehln\x84hte \xBB\xCE\\w\xCEr = 1.00\n"), std::string::npos);
    EXPECT_NE(text.find("Elastizit\x84tsmodul E\xCE\\\xCEr = 200000.0 N/mm\xFD\n"), std::string::npos) << text;
    EXPECT_NE(text.find(std::string("Temperaturausdehnungskoeffizient \xBA\xCE\\T\xCEr = 1.20") + MULTIPLY_SIGN +
                        "10\xCE/-5\xCEr 1/K\n"), std::string::npos) << text;
    EXPECT_NE(text.find(std::string("Edelstahl: Eine Eignungspr\x81" "fung durch das Programm erfolgt nicht ") +
                        Warning_Mark_Markup() + "\n"), std::string::npos) << text;

    Init_Steel_Material(&m);
    m.kind = MATERIAL_KIND_ALUMINIUM;
    m.grade_index = 37;
    Check_Steel_Material(&m, 10, nullptr, 0, nullptr);
    PrintCapture cap3;
    s = cap3.Stream();
    Print_Steel_Material(&m, s, 0x4, 1, "1");
    text = cap3.Text();
    EXPECT_NE(text.find("Legierung 6061, T6/T651, Rechenparameter:\n"), std::string::npos) << text;
    EXPECT_NE(text.find("char. Wert der 0,2%-Dehngrenze f\xCE\\o\xCEr = 240.0 N/mm\xFD\n"), std::string::npos);
    EXPECT_NE(text.find("char. Zugfestigkeit f\xCE\\u1\xCEr = 290.0 N/mm\xFD\n"), std::string::npos);
    EXPECT_NE(text.find("Elastizit\x84tsmodul E\xCE\\" "1\xCEr = 70000.0 N/mm\xFD\n"), std::string::npos);
    EXPECT_NE(text.find("Beulklasse A\n"), std::string::npos);
    ACTIVE_EDITION = EDITION_2010;
}

TEST_F(MaterialBlock, ShortAndConcreteLines)
{
    SteelMaterial m;
    /* a file may hold the user-values flag as 1 or 2; either is the user's */
    for (int flag : {1, 2}) {
        Init_Steel_Material(&m);
        m.grade_index = 27;
        m.user_values = flag;
        m.f_y1 = 220; m.f_y2 = 200; m.f_y3 = 180;
        m.f_u1 = 520; m.f_u2 = 500; m.f_u3 = 480;
        memcpy(m.designation, "V4A", 3);
        Check_Steel_Material(&m, 10, nullptr, 0, nullptr);
        PrintCapture cap;
        Print_Steel_Material_Short(&m, cap.Stream(), 0, 0, "b");
        std::string text = cap.Text();
        EXPECT_NE(text.find("V4A, Stahlparameter:\n"), std::string::npos) << flag << "\n" << text;
        /* user values print their stored bands at 40, 80 and above 80 mm */
        EXPECT_NE(text.find("char. Streckgrenze f\xCE\\yb,t\xF3" "40mm\xCEr = 220.0 N/mm\xFD,  "
                            "f\xCE\\yb,t\xF3" "80mm\xCEr = 200.0 N/mm\xFD,  f\xCE\\yb,t>80mm\xCEr = 180.0 N/mm\xFD\n"),
                  std::string::npos) << flag << "\n" << text;
        EXPECT_NE(text.find("f\xCE\\ub,t>80mm\xCEr = 480.0 N/mm\xFD\n"), std::string::npos) << flag << "\n" << text;
    }
    {
        Init_Steel_Material(&m);
        m.grade_index = 32;
        ACTIVE_EDITION = EDITION_2025;
        Check_Steel_Material(&m, 10, nullptr, 0, nullptr);
        PrintCapture cap;
        Print_Steel_Material_Short(&m, cap.Stream(), 0, 0, "");
        EXPECT_NE(cap.Text().find("Stahlg\x81te S550 Q/QL/QL1, hochfester Stahl\n"), std::string::npos) << cap.Text();
        ACTIVE_EDITION = EDITION_2010;
    }
    {
        Init_Steel_Material(&m);
        memcpy(m.designation, "C 25/30", 7);
        m.f_y = 25;
        PrintCapture cap;
        Print_Concrete_Line(&m, cap.Stream(), 1);
        EXPECT_NE(cap.Text().find("C25/30, Rechenparameter: char. Druckfestigkeit f\xCE\\ck\xCEr = 25.0 N/mm\xFD\n"),
                  std::string::npos) << cap.Text();
    }
    {
        PrintCapture cap;
        Print_Concrete_Line(&m, cap.Stream(), 0);       /* the caller completes the line */
        std::string text = cap.Text();
        EXPECT_NE(text.find("C25/30"), std::string::npos);
        EXPECT_EQ(text.find("Druckfestigkeit"), std::string::npos);
    }
}

TEST_F(MaterialBlock, PlateCopyAndCompare)
{
    SteelPlate a, b;
    Init_Steel_Plate(&a);
    a.t = 10; a.b = 100; a.l = 200;
    a.material.kind = MATERIAL_KIND_LIBRARY;
    Copy_Steel_Plate(&a, &b);
    EXPECT_EQ(b.material.kind, MATERIAL_KIND_LIBRARY);
    EXPECT_EQ(Compare_Steel_Plate(&a, &b), 1);
    b.l += 0.02;
    EXPECT_EQ(Compare_Steel_Plate(&a, &b), 0);
    Copy_Steel_Plate(nullptr, &b);
    EXPECT_DOUBLE_EQ(b.t, 0.0);
    EXPECT_EQ(Compare_Steel_Plate(&a, nullptr), 0);
}

/* The reader keeps what the block stores: the bands, β_w and E of a
   standard grade even where a hand edit made them differ from the table;
   only f_y and f_u at thickness 0 (not stored) come from the table. */
TEST_F(MaterialBlock, ReaderKeepsHandEditedValuesOfAStandardGrade)
{
    SteelMaterial m;
    Init_Steel_Material(&m);
    /* grade 0 ("S235": f_y = 235, f_u = 360 up to 40 mm), stored f_y1 = 250 */
    FILE* f = Bytes_File(" 3\n 0 0 0 0 0.95 200000 0.3 76923.1 1.2 250 370 240 365 230 355\n x\n 0\n");
    ASSERT_EQ(Read_Steel_Material(f, &m), 0);
    fclose(f);
    EXPECT_DOUBLE_EQ(m.f_y1, 250);
    EXPECT_DOUBLE_EQ(m.f_u1, 370);
    EXPECT_DOUBLE_EQ(m.f_y3, 230);
    EXPECT_DOUBLE_EQ(m.beta_w, 0.95);
    EXPECT_DOUBLE_EQ(m.E, 200000);
    EXPECT_DOUBLE_EQ(m.G, 76923.1);
    EXPECT_DOUBLE_EQ(m.f_y, 235);          /* the table at thickness 0 */
    EXPECT_DOUBLE_EQ(m.f_u, 360);
}

/* Every integer of the block has a meaning: the user-values switch is the
   user's values whatever its value other than 0, as the check takes it; the
   buckling class is an alloy's (not 0: class B), which a steel material
   stores unused; a grade index outside 0 … 47 is computed as S235, or with
   the user's values as stored. Each is read and kept: the block written
   again is the block read. The stored band 1 (f_y 250, f_u 370) is in use
   with the user's values; S235 gives 235 and 360 at thickness 0. */
TEST_F(MaterialBlock, ReaderTakesEveryIntegerAsMeantAndKeepsIt)
{
    struct Case { const char* grade_and_switch; const char* buckling; double f_y, f_u; };  /* 0: its grade's */
    const Case cases[] = {
        {"0 0", "0", 235, 360},  {"47 0", "0", 0, 0}, {"7 1", "1", 250, 370},
        {"48 0", "0", 235, 360}, {"230 0", "0", 235, 360}, {"-3 0", "0", 235, 360}, {"48 1", "0", 250, 370},
        {"-1 1", "0", 250, 370},
        {"0 2", "0", 250, 370},  {"0 -3", "0", 250, 370}, {"0 2147483647", "1", 250, 370},
        {"0 0", "2", 235, 360},  {"0 0", "-3", 235, 360}, {"0 1", "5", 250, 370},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.grade_and_switch) + " / " + c.buckling);
        SteelMaterial m;
        Init_Steel_Material(&m);
        const std::string block = std::string(" 3\n ") + c.grade_and_switch +
                                  " 0.000000 0.000000 0.800000 210000.000000 0.300000 80769.200000 1.200000"
                                  " 250.000000 370.000000 240.000000 365.000000 230.000000 355.000000\n"
                                  " Blech~~~~~~~~~~~~~~~~~~~~\n " + c.buckling + "\n";
        FILE* f = Bytes_File(block);
        ASSERT_EQ(Read_Steel_Material(f, &m), 0);
        fclose(f);
        if (c.f_y > 0) {
            EXPECT_DOUBLE_EQ(m.f_y, c.f_y);
            EXPECT_DOUBLE_EQ(m.f_u, c.f_u);
        }
        f = tmpfile();
        ASSERT_EQ(Write_Steel_Material(f, &m), 0);
        EXPECT_EQ(File_Text(f), block);
        fclose(f);
    }
}

/* The buckling class of an alloy with the user's values prints as the
   classification takes it: 0 class A, any other value class B. */
TEST_F(MaterialBlock, AnAlloysBucklingClassPrintsAsTheClassificationTakesIt)
{
    struct Case { int stored; const char* line; };
    const Case cases[] = {{0, "Beulklasse A\n"}, {1, "Beulklasse B\n"}, {2, "Beulklasse B\n"}, {-1, "Beulklasse B\n"}};
    for (const Case& c : cases) {
        SteelMaterial m;
        Init_Steel_Material(&m);
        m.kind = MATERIAL_KIND_ALUMINIUM;
        m.user_values = 1;
        m.f_y1 = 200;
        m.f_u1 = 250;
        m.buckling_class = c.stored;
        Check_Steel_Material(&m, 10, nullptr, 0, nullptr);
        PrintCapture cap;
        Print_Steel_Material(&m, cap.Stream(), 0, 1, "");
        EXPECT_NE(cap.Text().find(c.line), std::string::npos) << c.stored << "\n" << cap.Text();
        EXPECT_EQ(m.buckling_class, c.stored);
    }
}

/* A negative block version was never written: the plate block and the
   material block refuse it; versions 0 (plate) and 0 … 3 (material) are read. */
TEST_F(MaterialBlock, NegativeBlockVersionsAreReadErrors)
{
    const std::string material = " 0 0 0 0 0.8 210000 0.3 80769.2 1.2 235 360 215 360 215 360\n x\n 0\n";
    struct Case { std::string plate_version, material_version; int refused; };
    const Case cases[] = {
        {" 0", " 3", 0}, {" -3", " 3", 1}, {" -1", " 3", 1}, {" 0", " -3", 1}, {" 0", " -1", 1},
    };
    for (const Case& c : cases) {
        SteelPlate p;
        Init_Steel_Plate(&p);
        FILE* f = Bytes_File(c.plate_version + "\n 10 100 200\n" + c.material_version + "\n" + material);
        EXPECT_EQ(Read_Steel_Plate(f, &p), c.refused) << c.plate_version << " / " << c.material_version;
        fclose(f);
    }
}

}  // namespace
}  // namespace material_material_block_test
