/* The section mask as text: written, read back, dumped. */
#include "qeltextr/xmasque.h"
#include "xmasque_fixtures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace qeltextr_xmasque_text_test {
namespace {

namespace {

// Any callable that takes a FILE* can be passed, so the tests wrap writers with further arguments
// in a lambda. The text passes through a temporary file that vanishes when it is closed.
template <typename Writer> std::string Text_Of(Writer write)
{
    FILE* f = std::tmpfile();
    write(f);
    std::string s;
    std::rewind(f);
    // c has to be an int: as a char, a byte 0xFF could not be told from EOF and might end the text
    // early.
    int c;
    while ((c = std::fgetc(f)) != EOF)
        s.push_back((char)c);
    std::fclose(f);
    return s;
}

// The stream is rewound so that a reader starts at the first byte, and the caller closes it. fputs
// stops at a NUL, so only text without one arrives whole.
FILE* Stream_Of(const std::string& text)
{
    FILE* f = std::tmpfile();
    std::fputs(text.c_str(), f);
    std::rewind(f);
    return f;
}

/* A mask with every kind of element: a rectangle of a concrete-like line,
   two bars of a steel-like line whose base line is the concrete, a circle
   and a line group. */
SectionMask* Sample_Mask()
{
    SectionMask* m = New_Section_Mask(5, 0);
    double p[LAW_PARAM_COUNT];
    Steel_Params(p, 500000, 2.5, 25);
    Add_Rectangle(m, 0, 0, 0.3, 0.5, p, 1, 1);
    const double bars[2][3] = {{0.05, 0.05, 3.14e-4}, {0.25, 0.05, 3.14e-4}};
    MaskGroup* b = Add_Bars(m, bars, 2, p, 2);
    // The bars' line now points at the rectangle's line, law 0. This link counts as a reference in
    // the mask built here but not in one read back, which the reference check in
    // WrittenAndReadBack allows for.
    Set_Law_Base(b->law, Get_Mask_Law(m, 0), -1.0);
    MaskNode* centre = New_Mask_Node(9, 0.15, 0.25);
    // The node joins the mask as well as the circle, since a read-back circle can only find its
    // centre among the nodes of its mask.
    Add_Mask_Node(m, centre);
    MaskGroup* circle = New_Circle_Group(3, Get_Mask_Law(m, 0), centre, 0.05);
    Add_Mask_Group(m, circle);
    MaskGroup* lines = New_Line_Group(4, Get_Mask_Law(m, 1));
    Add_Mask_Group(m, lines);
    // The rise of 0.02 makes this edge differ from a straight one, so kind and rise are tested
    // with a value other than zero.
    MaskEdge* arc = New_Mask_Edge(8, Get_Mask_Node(m, 0), Get_Mask_Node(m, 2), 0.02);
    Add_Mask_Edge(m, arc);
    Add_Group_Line(lines, arc, 0.004);
    return m;
}

}  // namespace

TEST(MaskText, WrittenAndReadBack)
{
    SectionMask* m = Sample_Mask();
    FILE* f = std::tmpfile();
    ASSERT_EQ(Write_Section_Mask(f, m), 1);
    std::rewind(f);
    SectionMask* r = Read_Section_Mask(f);
    std::fclose(f);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->header.id, 5);
    // The counts are asserted, not just expected, because the loops below use the indexes of m on
    // r as well.
    ASSERT_EQ(Count_Mask_Nodes(r), Count_Mask_Nodes(m));
    ASSERT_EQ(Count_Mask_Edges(r), Count_Mask_Edges(m));
    ASSERT_EQ(Count_Mask_Laws(r), Count_Mask_Laws(m));
    ASSERT_EQ(Count_Mask_Groups(r), Count_Mask_Groups(m));
    for (int i = 0; i < Count_Mask_Nodes(m); i++) {
        const MaskNode* a = Get_Mask_Node(m, i);
        const MaskNode* b = Get_Mask_Node(r, i);
        EXPECT_EQ(a->header.id, b->header.id);
        EXPECT_EQ(a->header.number, b->header.number);
        // Coordinates are compared exactly, so the text has to carry enough digits for a double to
        // come back as the same value.
        EXPECT_EQ(a->y, b->y);
        EXPECT_EQ(a->z, b->z);
        EXPECT_EQ(a->header.references, b->header.references) << i;
    }
    for (int i = 0; i < Count_Mask_Edges(m); i++) {
        const MaskEdge* a = Get_Mask_Edge(m, i);
        const MaskEdge* b = Get_Mask_Edge(r, i);
        EXPECT_EQ(a->header.number, b->header.number);
        // The two masks hold separate nodes, so the ends of an edge are matched by number and not
        // by pointer.
        EXPECT_EQ(a->start->header.number, b->start->header.number);
        EXPECT_EQ(a->end->header.number, b->end->header.number);
        EXPECT_EQ(a->kind, b->kind);
        EXPECT_EQ(a->rise, b->rise);
    }
    for (int i = 0; i < Count_Mask_Laws(m); i++) {
        const StressStrainLine* a = Get_Mask_Law(m, i);
        const StressStrainLine* b = Get_Mask_Law(r, i);
        EXPECT_EQ(a->flags, b->flags);
        EXPECT_STREQ(a->name, b->name);
        for (int k = 0; k < LAW_PARAM_COUNT; k++)
            EXPECT_EQ(a->params[k], b->params[k]);
    }
    /* the base line is found again by its number, without a reference */
    const StressStrainLine* bars = Get_Mask_Law(r, 1);
    // The base must be the line inside r itself. A pointer into m would dangle once m is released.
    EXPECT_EQ(bars->base, Get_Mask_Law(r, 0));
    EXPECT_EQ(bars->base_factor, -1.0);
    EXPECT_EQ(Get_Mask_Law(r, 0)->header.references, Get_Mask_Law(m, 0)->header.references - 1);
    for (int i = 0; i < Count_Mask_Groups(m); i++) {
        const MaskGroup* a = Get_Mask_Group(m, i);
        const MaskGroup* b = Get_Mask_Group(r, i);
        EXPECT_EQ(a->kind, b->kind);
        EXPECT_EQ(a->law->header.number, b->law->header.number);
        EXPECT_EQ(a->radius, b->radius);
    }
    EXPECT_EQ(Count_Group_Edges(Get_Mask_Group(r, 0)), 4);
    EXPECT_EQ(Get_Group_Point(Get_Mask_Group(r, 1), 1)->area, 3.14e-4);
    EXPECT_EQ(Get_Group_Line(Get_Mask_Group(r, 3), 0)->thickness, 0.004);
    Release_Section_Mask(m);
    Release_Section_Mask(r);
}

TEST(MaskText, LibraryLineCarriesNoParameters)
{
    StressStrainLine* b25 = Find_Library_Law("B25");
    ASSERT_NE(b25, nullptr);
    ASSERT_EQ(b25->flags, 0x8001);
    /* 0x8001 = 32769 with bit 22 added: 4227073 */
    EXPECT_EQ(Text_Of([&](FILE* f) { Write_Stress_Strain_Line(f, b25); }), "M -25 0\n4227073 «B25»\n");
    // The number 3 differs from the 0 written above, which shows that it comes from the text,
    // while the parameters come from the library line found by name.
    FILE* f = Stream_Of("M -25 3\n4227073 «B25»\n");
    StressStrainLine* l = Read_Stress_Strain_Line(f, nullptr);
    std::fclose(f);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->flags, 0x8001);
    EXPECT_EQ(l->header.number, 3);
    for (int k = 0; k < LAW_PARAM_COUNT; k++)
        EXPECT_EQ(l->params[k], b25->params[k]);
    // The line read is the caller's to free, whereas b25 stays with the library and is not freed
    // here.
    Free_Stress_Strain_Line(l);
    /* a library name that is not there fails */
    f = Stream_Of("M -25 3\n4227073 «B26»\n");
    EXPECT_EQ(Read_Stress_Strain_Line(f, nullptr), nullptr);
    std::fclose(f);
}

TEST(MaskText, ParameterCountsOfTheFlagsWord)
{
    struct Case {
        const char* text;
        // The expected values of params[0], [2], [9] and [10]. Together they show where reading
        // stopped: after 3, 10 or 0 values, or not before the end of the array.
        double p0, p2, p9, p10;
    };
    const Case cases[] = {
        /* bit 22 and type 1 in hexadecimal; three values, eleven zeros */
        {"M 1 1\n0x400001 «A»\n 3 1 2 3\n", 1, 3, 0, 0},
        /* an older text without bit 22: exactly ten parameters */
        {"M 1 1\n1 «A»\n 1 2 3 4 5 6 7 8 9 10 11\n", 1, 3, 10, 0},
        /* a count below 1: fourteen zeros, nothing read */
        {"M 1 1\n4194305 «A»\n 0\n", 0, 0, 0, 0},
        /* octal is read as octal: 020000001 = 0x400001 */
        {"M 1 1\n020000001 «A»\n 16 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16\n", 1, 3, 10, 11},
    };
    for (const Case& c : cases) {
        FILE* f = Stream_Of(c.text);
        StressStrainLine* l = Read_Stress_Strain_Line(f, nullptr);
        ASSERT_NE(l, nullptr) << c.text;
        // All four spellings must end as the plain type 1: 0x400001, 4194305 and 020000001 are the
        // same number, and bit 22 is taken off again when the line is read.
        EXPECT_EQ(l->flags, 1) << c.text;
        EXPECT_EQ(l->params[0], c.p0) << c.text;
        EXPECT_EQ(l->params[2], c.p2) << c.text;
        EXPECT_EQ(l->params[9], c.p9) << c.text;
        EXPECT_EQ(l->params[10], c.p10) << c.text;
        // Only the last case has both p0 and p10 other than zero, so only there is the fourteenth
        // value expected to be 14. Its values 15 and 16 have no place in the array.
        EXPECT_EQ(l->params[13], c.p0 != 0 && c.p10 != 0 ? 14.0 : 0.0) << c.text;
        /* the read stops after its values: the next token is there */
        std::fclose(f);
        Free_Stress_Strain_Line(l);
    }
}

TEST(MaskText, DamagedTextsFailWholly)
{
    // A mask with node 1 at (0, 0) and node 2 at (1, 0), then the count of one edge. Each text
    // below supplies that edge as kind, start, end and rise, followed by zero laws and zero
    // groups.
    const std::string head = "Q 1 0\n2\nN 1 1\n0 0\nN 2 2\n1 0\n1\n";
    const char* bad[] = {
        "E 1 3\n0 7 2 0\n0\n0\n",                 /* start number 7 names no node */
        "N 1 3\n0 1 2 0\n0\n0\n",                 /* wrong tag */
        "EEEEEEEEEEEEEEEEEEEEEEEEEE 1 3\n0 1 2 0\n0\n0\n",
        "E 1 3\n0 1 2 nan\n0\n0\n",
    };
    for (const char* b : bad) {
        FILE* f = Stream_Of(head + b);
        // One damaged edge makes the whole read return null, so the caller never gets a
        // half-filled mask and has nothing to release.
        EXPECT_EQ(Read_Section_Mask(f), nullptr) << b;
        std::fclose(f);
    }
    // The same head with a sound edge is read, so the failures above come from the edge and not
    // from the head. Node 1 then has one reference, from that edge.
    FILE* ok = Stream_Of(head + "E 1 3\n0 1 2 0\n0\n0\n");
    SectionMask* m = Read_Section_Mask(ok);
    std::fclose(ok);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(Get_Mask_Node(m, 0)->header.references, 1);
    Release_Section_Mask(m);

    /* a name of 300 characters fails without overrunning the buffer */
    std::string name(300, 'x');
    FILE* f = Stream_Of("M 1 1\n1 «" + name + "» 0\n");
    EXPECT_EQ(Read_Stress_Strain_Line(f, nullptr), nullptr);
    std::fclose(f);
    /* edges and groups need the mask that holds what they name */
    f = Stream_Of("E 1 3\n0 1 2 0\n");
    EXPECT_EQ(Read_Mask_Edge(f, nullptr), nullptr);
    std::fclose(f);
}

TEST(MaskText, Dump)
{
    SectionMask* m = New_Section_Mask(2, 0);
    MaskNode* a = New_Mask_Node(11, 0, 0);
    MaskNode* b = New_Mask_Node(12, 1, 0.5);
    Add_Mask_Node(m, a);
    Add_Mask_Node(m, b);
    MaskEdge* e = New_Mask_Edge(21, a, b, 0);
    Add_Mask_Edge(m, e);
    StressStrainLine* l = New_Stress_Strain_Line(31, 2, nullptr, Find_Library_Law("BSt 420 S")->params);
    Add_Mask_Law(m, l);
    MaskGroup* g = New_Point_Group(41, l);
    Add_Mask_Group(m, g);
    // This point is the second user of node 12 after the edge, hence R2 there and R1 at node 11.
    Add_Group_Point(g, b, 2.5);
    const std::string expected =
        " Querschnitt 2 (0, R0)\n"
        " Groesste interne Elementnummer: 5\n"
        " *** 2 Querschnittsknoten ***\n"
        " Querschnittsknoten 11 (1, R1)\n"
        "     y = 0, z = 0\n"
        " Querschnittsknoten 12 (2, R2)\n"
        "     y = 1, z = 0.5\n"
        " *** 1 Querschnittskanten ***\n"
        " Querschnittskante 21 (3, R0)\n"
        "     type = 0, anf = 11, end = 12, stich = 0\n"
        " *** 1 Spannungsdehnungslinien ***\n"
        " Spannungsdehnungslinie 31 (4, R1)\n"
        "     typ = 2, fkt = 0 (intern)\n"
        "     name = ???\n"
        "     betaD = 420000 (Druckfestigkeit in kN/m2)\n"
        "     betaZ = 420000 (Zugfestigkeit in kN/m2)\n"
        "     epsD = -2 (Dehnung bei Erreichen der Druckfestigkeit in mm/m)\n"
        "     epsZ = 2 (Dehnung bei Erreichen der Zugfestigkeit in mm/m)\n"
        "     epsu = 5 (Grenzdehnung in mm/m)\n"
        "     epsV = 0 (Vordehnung in mm/m)\n"
        "     exponent = 1 (Exponent bis zum Erreichen der Rechenfestigkeit)\n"
        "     steigung = 0 (Steigung ftd/fyk)\n"
        " *** 1 Querschnittsgruppen ***\n"
        " Querschnittsgruppe 41 (5, R0)\n"
        " Spannungsdehnungslinie 31 (4, R1)\n"
        " Querschnittspunktgruppe mit 1 Punkten:\n"
        " Flaeche 2.5 bei  Querschnittsknoten 12 (2, R2)\n";
    // The whole text is compared at once, so every blank, line order and number format of the dump
    // is fixed here.
    EXPECT_EQ(Text_Of([&](FILE* f) { Dump_Section_Mask(f, m); }), expected);
    Release_Section_Mask(m);
}

}  // namespace
}  // namespace qeltextr_xmasque_text_test
