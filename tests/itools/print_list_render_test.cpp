/*
 * Writes a print list with tables, a message box and graphic blocks, has the PRL2PDF_BIN program
 * turn it into a PDF and looks for expected words in the text that pdftotext reads from it. The
 * Write functions append to one open file in turn, so their order is the order in the document.
 * The drawing calls take no stream: they go to the graphic or chart begun last. Positions and
 * shapes are not compared; a drawing call is covered only as far as the conversion succeeds and
 * its text shows up.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "itools/iprlplot.h"
#include "itools/iprlwrt.h"
#include "itools/tolm.h"
#include "kwvlib/ptrarr.h"
#include "support/print_capture.h"
#include "support/shell_output.h"

namespace itools_print_list_render_test {
namespace {

/* A print list with a table, a boxed message list, a load-combination table
   and graphic blocks with every symbol kind, rendered by the viewer. */

static void Write_Table(FILE* f)
{
    PrintTableColumn* columns = nullptr;
    Alloc_Table_Columns(3, &columns);
    // The columns keep pointers to these arrays, which must therefore outlive the PrlTabelle call.
    // Each array holds one value of 1e100 or more beside ordinary ones.
    static const double forces[3] = {12.5, 2e100, -3.25};
    static const double moments[3] = {4.2, 8.75, 1e100};
    // Column 0 stays as Alloc_Table_Columns left it; only columns 1 and 2 get data.
    for (int c = 1; c < 3; c++) {
        columns[c].decimals = 2;
        columns[c].width = 8;
    }
    strcpy(columns[1].heading, "Schnittgrößen");
    strcpy(columns[1].subheading, "N");
    strcpy(columns[1].kind, "kN");
    columns[1].data = forces;
    strcpy(columns[2].heading, "=");
    strcpy(columns[2].subheading, "M");
    strcpy(columns[2].kind, "kNm");
    columns[2].data = moments;
    columns[2].extreme_kind = 1;
    PrlTabelle(f, 3, 3, columns, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    Free_Memory(&columns);
}

static void Write_Message_Box(FILE* f)
{
    // The lines collect under list number 0; only the last call is given the stream.
    Open_Message_List(0);
    Add_Message_List_Line(0, "Randabstand e1 kleiner als 1.2 d0");
    Add_Message_List_Line(0, " ");
    Add_Message_List_Line(0, "Lochabstand p1 eingehalten");
    Print_Message_List(f, 0, 10.0);
}

static void Write_Combinations(FILE* f)
{
    CombinationTable table;
    // Three coefficients for each of two combinations, so a and b run from 0 to 2. Those not
    // assigned below keep what the init call set.
    Init_Combination_Table(3, 2, &table);
    table.situations_off = 1;
    table.names_off = 0;
    table.combinations[0].name = "Grundkombination";
    table.combinations[0].a[0] = table.combinations[0].a[1] = 1.35;
    table.combinations[0].a[2] = 1.5;
    table.combinations[1].name = "Wind";
    table.combinations[1].b[2] = 0.6;
    Print_Load_Combination_Table(f, &table);
    Free_Combination_Table(&table);
}

/* Every symbol in one block of millimetres at scale 1:10. */
static void Write_Symbols(FILE* f)
{
    // 170 units at 0.1 make a width of 17, the same as the 17 units at scale 1 in Write_Diagrams.
    Begin_Graphic(f, 0, 150, 170, 0, 0.1, 0.1, 0, nullptr);
    PtrArray points;
    Init_PtrArray(&points, 4);
    Add_Graphic_Point(&points, 5, 140);
    Add_Graphic_Point(&points, 45, 140);
    // The middle point comes last, so the chain receives x = 5, 45, 25 out of order.
    Add_Graphic_Point(&points, 25, 140);
    Draw_Graphic_Dimension_Chain(&points, "mm", 0, 135, 0, 0.2, 1, 0);
    Add_Graphic_Point(&points, 5, 120);
    Add_Graphic_Point(&points, 30, 110);
    Draw_Graphic_Dimension_Chain_Axis(&points, "mm", 2, 105, 0.2, 1, 0);
    Clear_PtrArray(&points);
    // The symbols stand in rows of falling y, from about 135 down to 15; a new one needs a free
    // place among them.
    Draw_Graphic_Dimension_Line(60, 135, 100, 135, "a = 40", "");
    Draw_Graphic_Level_Mark(115, 135, "+3.50", 1, 1);
    Draw_Graphic_Level_Mark_Line(130, 135, 1.5, "+0.00", "OK", 11, 1);
    Draw_Graphic_Ground_Level_Mark(160, 135, "GOK", 1);

    Draw_Graphic_Support(10, 95, 0, 11, 1, 1, 1);
    Draw_Graphic_Fixed_Support(30, 95, 0, 1);
    Draw_Graphic_Line_Load(45, 95, 85, 95, 10, 0.25, "q = 5 kN/m");
    Draw_Graphic_Axial_Load(95, 95, 125, 95, 10, 0);
    Draw_Graphic_Load_Y(135, 95, 165, 95, 8, 12);
    Draw_Graphic_Load_X(10, 60, 10, 80, 6, 6);
    Draw_Graphic_Load_Normal(20, 60, 40, 75, 5, 5);

    Draw_Graphic_Rebar(50, 70, 110, 70, 0.1, 2, 5, 15, 7.54, 0.03, 2, 4);
    Draw_Graphic_Section_Mark(125, 60, 125, 85, 0.3, "A", "A");
    Draw_Graphic_Bold_Text(135, 80, "fett");

    MemberDiagram m;
    Init_Member_Diagram(&m, 3);
    m.x1 = 135;
    m.y1 = 55;
    m.x2 = 165;
    m.y2 = 55;
    // The positions run along the member: 30 is its full length, from x1 = 135 to x2 = 165. The
    // init call must come before the copies and its count of 3 must match these arrays.
    const double positions[3] = {0, 15, 30}, values[3] = {0, 12, 4};
    memcpy(m.positions, positions, sizeof positions);
    memcpy(m.values, values, sizeof values);
    m.decimals = 1;
    Draw_Graphic_Member_Diagram(&m);
    Free_Member_Diagram(&m);

    Draw_Graphic_Hatched_Strip(5, 35, 45, 35, 4, 2);
    Draw_Graphic_Leader_Text(55, 35, 60, 45, 0.25, "Blech %d", 10);
    Draw_Graphic_Leader_Mark_Text(85, 35, 90, 45, 0, 0.25, "%s", "Kehlnaht");
    Draw_Graphic_Trapezoid_Load(120, 0, 160, 0, 8, 15, 0.25, "q");
    for (int type = 0; type < 8; type++)
        Draw_Graphic_Fastener_Symbol(0, type, 8, 10 + 14 * type + (type < 2 ? 0 : 10), 15, 6);
    // Ends the block begun above; the next Begin_Graphic must not come before it.
    Print_to_Stream(f, " -1\n");
}

static void Write_Diagrams(FILE* f)
{
    Begin_Graphic(f, 0, 6, 17, 0, 1, 1, 0, nullptr);
    double values[5] = {0, 3, 5, 2, -1};
    const double positions[5] = {0, 1, 2, 3, 4};
    Draw_Graphic_Vertical_Diagram(0.5, 0.2, 7.5, 5.5, positions, values, 5, "Höhe", "Moment", 0.3);
    Print_to_Stream(f, " -1\n");
    ChartFrame frame;
    // Fills the whole frame, so the settings that differ have to follow it.
    Init_Chart_Frame(&frame);
    frame.width = 8;
    frame.x_step = 25;
    frame.y_step = 25;
    frame.grid = 1;
    strcpy(frame.x_title, "x");
    strcpy(frame.y_title, "y");
    Begin_Chart(f, &frame);
    const double x[3] = {0, 50, 100}, y[3] = {10, 80, 40};
    // Three points give two segments, (0, 10) to (50, 80) and on to (100, 40). They must be drawn
    // before End_Chart.
    for (int i = 0; i < 2; i++)
        Draw_Graphic_Line(x[i], y[i], x[i + 1], y[i + 1]);
    End_Chart();
}

TEST(PrintListRender, TablesListsAndSymbolsShowInThePdf)
{
    // An unset or empty TEMP falls back to /tmp.
    const char* temp = std::getenv("TEMP");
    std::string base = std::string(temp != nullptr && temp[0] != 0 ? temp : "/tmp") + "/itools_render";
    std::string prl = base + ".PRL", pdf = base + ".pdf";
    {
        PrintCapture writer; /* the stdio table and a fresh text writer */
        Set_Layout_Version(338);
        Set_Graphic_Colour_Mode(0);
        Set_Graphic_Fill_Switch(1);
        FILE* f = fopen(prl.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        /* the blocks step back up after a table and a box, as the host's
           viewer leaves room below them; this viewer does not, so the
           document adds the room itself */
        Write_Table(f);
        Skip_Space_CM(f, 0.6);
        Write_Message_Box(f);
        Skip_Space_CM(f, 0.6);
        Write_Combinations(f);
        Skip_Space_CM(f, 0.6);
        Write_Symbols(f);
        Write_Diagrams(f);
        // Closing flushes the buffered output, so the converter finds the complete file; a failed
        // write shows up here.
        ASSERT_EQ(fclose(f), 0);
        // Takes the closed file out of the graphic state, which would otherwise still refer to it.
        Begin_Graphic(nullptr, 0, 0, 1, 1, 1, 1, 0, nullptr);
    }
    ASSERT_EQ(std::system(("'" + std::string(PRL2PDF_BIN) + "' '" + prl + "' '" + pdf + "'").c_str()),
              0);
    // The conversion has been checked by now, so a missing pdftotext drops only the text checks.
    if (!Have_Tool("pdftotext"))
        GTEST_SKIP() << "poppler-utils missing";
    std::string text = Shell_Output("pdftotext -layout '" + pdf + "' -");
    /* pdftotext writes UTF-8 */
    EXPECT_NE(text.find("Schnittgr\xC3\xB6\xC3\x9F" "en"), std::string::npos) << text;
    // This text, "Faktorisierung" and "BSt 500S Nr. 4" are not passed in by the Write functions;
    // the library has to produce them itself.
    EXPECT_NE(text.find("n.e."), std::string::npos) << text;
    EXPECT_NE(text.find("Faktorisierung"), std::string::npos) << text;
    EXPECT_NE(text.find("Lochabstand p1 eingehalten"), std::string::npos) << text;
    EXPECT_NE(text.find("BSt 500S Nr. 4"), std::string::npos) << text;
    // Setting the variable to any value keeps both files for viewing.
    if (std::getenv("ITOOLS_RENDER_KEEP") == nullptr) {
        std::remove(prl.c_str());
        std::remove(pdf.c_str());
    }
}

}  // namespace
}  // namespace itools_print_list_render_test
