/*
 * Checks the table writer from single formatted cells up to whole tables with headings,
 * extreme-value marks, selected rows, sums, remarks and footnotes. A test describes its columns in
 * the array allocated by the fixture, points them at local data and prints; the output is then
 * split into text and positioning records. Special numbers such as 2e100 stand for texts, and a
 * flags argument chooses header lines, paging and row selection. Footnotes and the paging limit
 * are global and are reset before each test. The last test needs its own process, because the
 * writer ends the program.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "itools/iprlplot.h"
#include "itools/iprlwrt.h"
#include "itools/tolm.h"
#include "layout_records.h"
#include "support/print_capture.h"

namespace itools_iprlwrt_table_test {
namespace {

typedef std::vector<std::string> Calls;

static std::string Blanks(int n)
{
    return std::string((size_t)(n > 0 ? n : 0), ' ');
}

/* A text right-aligned in a field, as one cell with its leading blank. */
static std::string Cell(const std::string& text, int width)
{
    // The width is counted in bytes, so this suits only texts without mark-up; marked cells are
    // spelled out by hand. A text wider than the field gets no padding and is not cut.
    return " " + Blanks(width - (int)text.size()) + text;
}

class TableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Set_Layout_Version(338);
        // Footnotes left by another test would widen columns and add notes, and another paging
        // limit would move the threshold checked below.
        Clear_Table_Footnotes();
        Set_Table_Paging_Rows(100);
        // Four columns are enough for every fixture test. A test overrides only what it needs;
        // column 0 keeps its default as a row-number column headed "Nr" unless it is changed.
        Alloc_Table_Columns(4, &columns);
    }
    void TearDown() override
    {
        Clear_Table_Footnotes();
        Free_Memory(&columns);
    }
    LayoutSplit Written() { return Split_Layout_Records(capture.Text()); }

    /* column 0 the row numbers, column 1 numbers in kN with two decimals */
    void Number_Table(const double* values)
    {
        PrintTableColumn* c = &columns[1];
        strcpy(c->subheading, "V");
        strcpy(c->kind, "kN");
        c->decimals = 2;
        // Only the pointer is stored, so the caller's array has to live until the table has been
        // printed.
        c->data = values;
    }

    PrintCapture capture;
    PrintTableColumn* columns = nullptr;
};

TEST_F(TableTest, RowNumbersAndSpecialValue)
{
    // 2e100 is not a number to print: its cell reads "n.e.", and the search for extremes below has
    // to pass over it.
    const double values[3] = {1, 2e100, -1};
    Number_Table(values);
    PrlTabelle(capture.Stream(), 2, 3, columns, nullptr, nullptr, 0, 1, nullptr, nullptr, 0,
               nullptr);
    LayoutSplit split = Written();
    /* widths: "ZZ" 4; the numbers 4 (unit "kN" + 1 = 3); the second column
       starts at 4 + 1; "Nr" centred in 4, "V" centred in 4 at offset 2 */
    EXPECT_EQ(split.text, "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 1\n 5.000000\n"
                          "  \xCErNr    \xCErV  \n"
                          "    1 1.00\n"
                          "    2 n.e. \n"
                          "    3 -1.00\n"
                          "#END_OF_TEXT\n");
    EXPECT_EQ(split.records, (Calls{"SETYPOS 1 0.1", "SETYPOS 1 -0.4"}));

    // Kind 0 finds the largest value, 1 the smallest, 2 the largest magnitude and 3 the smallest.
    // Among 1, 2e100 and -1 the largest is therefore row 0. Hiding row 0 moves the largest
    // magnitude from -5 to 4 in row 2, and with nothing but special values the result is -1.
    EXPECT_EQ(Find_Extreme_Row(0, 3, values, nullptr), 0);
    EXPECT_EQ(Find_Extreme_Row(1, 3, values, nullptr), 2);
    const double absolute[3] = {-5, 3e100, 4};
    EXPECT_EQ(Find_Extreme_Row(2, 3, absolute, nullptr), 0);
    EXPECT_EQ(Find_Extreme_Row(3, 3, absolute, nullptr), 2);
    const int visible[3] = {0, 1, 1};
    EXPECT_EQ(Find_Extreme_Row(2, 3, absolute, visible), 2);
    const double none[2] = {2e100, -3e100};
    EXPECT_EQ(Find_Extreme_Row(0, 2, none, nullptr), -1);
    /* ties keep the first row */
    const double tie[3] = {1, 7, 7};
    EXPECT_EQ(Find_Extreme_Row(0, 3, tie, nullptr), 1);
}

TEST_F(TableTest, PagingFlagsFromTheThreshold)
{
    // SetUp put the limit at 100, so 100 rows are paged and 99 are not.
    std::vector<double> values(100, 1.0);
    Number_Table(values.data());
    PrlTabelle(capture.Stream(), 2, 100, columns, nullptr, nullptr, 0, 1, nullptr, nullptr, 0,
               nullptr);
    EXPECT_EQ(Written().records, (Calls{"SETYPOS 1 0.1", "SETFLAGS 640", "SETYPOS 1 -0.4"}));

    PrintCapture second;
    PrlTabelle(second.Stream(), 2, 99, columns, nullptr, nullptr, 0, 1, nullptr, nullptr, 0,
               nullptr);
    EXPECT_EQ(Split_Layout_Records(second.Text()).records,
              (Calls{"SETYPOS 1 0.1", "SETYPOS 1 -0.4"}));

    /* 0x40 pages always and ends with 896; 0x400 takes 896 first; 4 leaves
       the position alone */
    PrintCapture third;
    PrlTabelle(third.Stream(), 2, 3, columns, nullptr, nullptr, 0, 0x41, nullptr, nullptr, 0,
               nullptr);
    // Written to the same capture as the table before. The first four records belong to that
    // table, and the closing SETFLAGS 896 is the only one from this call, since flag 4 suppresses
    // both position changes.
    PrlTabelle(third.Stream(), 2, 3, columns, nullptr, nullptr, 0, 0x405, nullptr, nullptr, 0,
               nullptr);
    EXPECT_EQ(Split_Layout_Records(third.Text()).records,
              (Calls{"SETYPOS 1 0.1", "SETFLAGS 640", "SETYPOS 1 -0.4", "SETFLAGS 896",
                     "SETFLAGS 896"}));
}

TEST_F(TableTest, AllRowsInvisibleLeaveTheHeader)
{
    const double values[3] = {1, 2, 3};
    Number_Table(values);
    // With every row hidden, the header and the end mark still have to appear.
    const int visible[3] = {0, 0, 0};
    PrlTabelle(capture.Stream(), 2, 3, columns, visible, nullptr, 0, 0, nullptr, nullptr, 0,
               nullptr);
    /* without flag 1 the unit line follows: "kN" centred in 4 would end at
       3, not before the last two characters */
    EXPECT_EQ(Written().text, "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 1\n 5.000000\n"
                              "  \xCErNr    \xCErV  \n"
                              "       \xCErkN  \n"
                              "#END_OF_TEXT\n");
}

TEST_F(TableTest, HeadingSpanningTwoColumnsAndTitles)
{
    const double a[1] = {1}, b[1] = {2}, c[1] = {3};
    const double* data[3] = {a, b, c};
    for (int i = 0; i < 3; i++) {
        strcpy(columns[i].kind, "kN");
        // Empties the default "Nr" of column 0, which would otherwise stand below the spanning
        // heading.
        strcpy(columns[i].subheading, "");
        columns[i].data = data[i];
    }
    strcpy(columns[0].heading, "Schnittgrößen");
    // "=" continues the heading of the column to the left instead of starting a new one.
    strcpy(columns[1].heading, "=");
    // The first and last counts say how many of the titles belong to each group; the titles
    // themselves are taken in order from one array.
    const int counts[3] = {1, 0, 1};
    const char* titles[2] = {"Tabelle 1", "unten"};
    PrlTabelle(capture.Stream(), 3, 1, columns, nullptr, nullptr, 0, 1, counts, titles, 0,
               nullptr);
    /* 13 characters over 4 + 1 + 4: the two columns grow in turn to 6 and
       6; the continued column gets no tab position, the third starts at
       6 + 1 + 6 + 1 */
    EXPECT_EQ(Written().text, "#SHOWTABLE\n 1 0 1\n Tabelle 1\n unten\n"
                              " 2 0 -1 -1 1\n 14.000000\n"
                              " \xCErSchnittgrößen" + Blanks(6) + "\n"
                              " " + Blanks(19) + "\n" +
                              Cell("1", 6) + Cell("2", 6) + Cell("3", 4) + "\n"
                              "#END_OF_TEXT\n");
}

TEST_F(TableTest, SpecialCellsAndMarks)
{
    PrintTableColumn* c = &columns[0];
    strcpy(c->kind, "cm╬/2");
    c->width = 6;
    c->decimals = 2;
    // Values of 1e100 and above in size are codes with a fixed text. The dash for zero stands
    // where the decimal point of 1.50 would be, and -1e-9 is treated as zero as well, so no
    // "-0.00" appears.
    struct {
        double value;
        std::string cell;
    } cases[] = {
        {-1e100, Cell("-\xEC ", 6)},
        {1e100, Cell(" \xEC ", 6)},
        {2e100, Cell("n.e. ", 6)},
        {3e100, Cell("auto", 6)},
        {-2e100, Cell("---", 6)},
        {-3e100, Cell("   ", 6)},
        {0, " " + Blanks(3) + "-" + Blanks(2)},   /* no value in a cm² column */
        {-1e-9, " " + Blanks(3) + "-" + Blanks(2)},
        {1.5, Cell("1.50", 6)},
    };
    char out[400];
    for (auto& k : cases) {
        // The column reads through a pointer, so each case only redirects it and always formats
        // row 0.
        c->data = &k.value;
        Format_Table_Cell(c, 0, 6, 1.0, 0, 0, nullptr, out, (int)sizeof out);
        EXPECT_EQ(std::string(out), k.cell) << k.value;
    }
    /* N to kN: 12400 * 0.001 */
    const double force = 12400;
    strcpy(c->kind, "kN");
    c->data = &force;
    Format_Table_Cell(c, 0, 6, 0.001, 0, 0, nullptr, out, (int)sizeof out);
    EXPECT_STREQ(out, "  12.40");
    Format_Table_Cell(c, 0, 6, 0.001, 1, 0, nullptr, out, (int)sizeof out);
    EXPECT_STREQ(out, " \xCEu 12.40\xCEr");
    Format_Table_Cell(c, 0, 6, 0.001, 0, 1, nullptr, out, (int)sizeof out);
    EXPECT_STREQ(out, " \xCE" "b 12.40\xCEr");
    Format_Table_Cell(c, 0, 6, 0.001, 1, 1, nullptr, out, (int)sizeof out);
    EXPECT_STREQ(out, " \xCEu 12.40\xCEr");
    /* no decimals: the whole number */
    c->decimals = 0;
    Format_Table_Cell(c, 0, 6, 0.001, 0, 0, nullptr, out, (int)sizeof out);
    EXPECT_STREQ(out, "     12");
}

TEST_F(TableTest, TextCharacterRowNumberAndBarCells)
{
    char out[400];
    PrintTableColumn* c = &columns[0];
    /* texts in slots of 20 (the decimals field), left-aligned after a blank */
    const char texts[3][20] = {"Träger", "Stützenfuß links", "\xCE" "bAB\xCEr"};
    strcpy(c->kind, "TXT");
    c->width = 8;
    c->decimals = 20;
    c->data = texts;
    Format_Table_Cell(c, 0, 8, 1.0, 1, 1, nullptr, out, (int)sizeof out);
    EXPECT_STREQ(out, "  Träger "); /* texts carry no marks */
    Format_Table_Cell(c, 1, 8, 1.0, 0, 0, nullptr, out, (int)sizeof out);
    // One blank of the width of 8 goes in front, which leaves seven characters: "Stützen".
    EXPECT_STREQ(out, "  Stützen");
    /* mark-up bytes take no room: two visible characters and five blanks */
    Format_Table_Cell(c, 2, 8, 1.0, 0, 0, nullptr, out, (int)sizeof out);
    EXPECT_EQ(std::string(out), "  \xCE" "bAB\xCEr" + Blanks(5));

    // One byte per row; a zero byte gives an empty cell of full width, not a shortened string.
    const char marks[2] = {'x', 0};
    strcpy(c->kind, "CHAR");
    c->data = marks;
    Format_Table_Cell(c, 0, 5, 1.0, 0, 0, nullptr, out, (int)sizeof out);
    EXPECT_STREQ(out, "   x  ");
    Format_Table_Cell(c, 1, 5, 1.0, 0, 0, nullptr, out, (int)sizeof out);
    EXPECT_STREQ(out, "      ");

    strcpy(c->kind, "ZZ");
    c->decimals = 0;
    Format_Table_Cell(c, 2, 4, 1.0, 0, 0, nullptr, out, (int)sizeof out);
    EXPECT_STREQ(out, "    3");
    // The number comes from the row index: 5 + 2 = 7, while a field of 0 starts counting at 1.
    c->decimals = 5; /* the first number */
    Format_Table_Cell(c, 2, 4, 1.0, 0, 0, nullptr, out, (int)sizeof out);
    EXPECT_STREQ(out, "    7");

    // The first member is the number of bars and the last an index for the diameter, 5 giving 16
    // and 7 giving 25. A count of 0 leaves the cell blank and -1 gives dashes. The second member
    // adds the bundle text when it is 2; that text is longer than the width of 10 and is still
    // written in full.
    const ChosenBars bars[5] = {{3, 1, 5}, {2, 2, 7}, {0, 1, 1}, {-1, 1, 1}, {1, 1, 12}};
    strcpy(c->kind, "GEW");
    c->data = bars;
    struct {
        int row;
        std::string cell;
    } cases[] = {
        /* 3 bars of 16 mm: seven visible characters right-aligned in 10 */
        {0, " " + Blanks(3) + " \xCE" "b\xCEu3 \x8C 16\xCEr"},
        {1, "  \xCE" "b\xCEu2 \x8C 25 2er Bnd.\xCEr"},
        {2, " " + Blanks(10)},
        {3, " " + Blanks(5) + "---  "},
        /* a diameter index beyond the table shows "?" instead of reading
           past it */
        {4, " " + Blanks(9) + "?"},
    };
    for (auto& k : cases) {
        Format_Table_Cell(c, k.row, 10, 1.0, 0, 0, nullptr, out, (int)sizeof out);
        EXPECT_EQ(std::string(out), k.cell) << k.row;
    }
}

TEST_F(TableTest, ExtremeMarksOfColumnsAndOfTheWholeTable)
{
    // Row 1 of a is both the smallest value and the largest in magnitude, so the two requests meet
    // in one cell and must leave a single mark. The other two marks come from elsewhere: 9 from
    // the whole-table search and the bold 4 from bold_rows.
    const double a[3] = {3, -7, 5}, b[3] = {9, 1, 4};
    for (int i = 0; i < 2; i++) {
        strcpy(columns[i].kind, "kN");
        strcpy(columns[i].subheading, "");
    }
    columns[0].data = a;
    columns[0].extreme_kind = -1; /* the smallest value: -7 */
    columns[0].second_kind = 2;   /* the largest magnitude: -7 again, "u" wins */
    columns[1].data = b;
    const int bold[3] = {0, 0, 1};
    columns[1].bold_rows = bold;
    /* 999: the largest value of all numeric columns, 9 */
    PrlTabelle(capture.Stream(), 2, 3, columns, nullptr, nullptr, 999, 1, nullptr, nullptr, 0,
               nullptr);
    std::vector<std::string> lines;
    std::string text = Written().text;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[5], "    3 \xCEu   9\xCEr");
    EXPECT_EQ(lines[6], " \xCEu  -7\xCEr    1");
    EXPECT_EQ(lines[7], "    5 \xCE" "b   4\xCEr");

    /* -2: the smallest value of column 2 */
    PrintCapture second;
    // The column's own marks are removed so that whatever is marked now comes from the table-wide
    // argument. The sign of -2 asks for the smallest value and the 2 counts columns from 1, which
    // is why -7 in the first column stays unmarked.
    columns[0].extreme_kind = 0;
    columns[0].second_kind = 0;
    columns[1].bold_rows = nullptr;
    PrlTabelle(second.Stream(), 2, 3, columns, nullptr, nullptr, -2, 1, nullptr, nullptr, 0,
               nullptr);
    EXPECT_NE(second.Text().find("   -7 \xCEu   1\xCEr\n"), std::string::npos) << second.Text();
}

TEST_F(TableTest, RowsWhereTheValuesTurnChangeSignOrJump)
{
    /* ends 0 and 8, the largest (row 3) and smallest (row 8), the turn at
       row 3 and the sign change between rows 6 and 7 */
    const double v[9] = {0, 1, 2, 3, 2, 1, 1, -1, -2};
    strcpy(columns[1].kind, "kN");
    columns[1].data = v;
    // 0x11 combines the row selection 0x10 with flag 1, which leaves out the unit line. Printed
    // row numbers are the index plus one, so index 3 appears as 4.
    PrlTabelle(capture.Stream(), 2, 9, columns, nullptr, nullptr, 0, 0x11, nullptr, nullptr, 0,
               nullptr);
    std::string text = Written().text;
    // Skips the header by searching for the end of the subheading line, five characters including
    // the line break.
    std::string rows = text.substr(text.find("Nr  \n") + 5);
    EXPECT_EQ(rows, Cell("1", 4) + Cell("0", 4) + "\n" + Cell("4", 4) + Cell("3", 4) + "\n"
                  + Cell("7", 4) + Cell("1", 4) + "\n" + Cell("8", 4) + Cell("-1", 4) + "\n"
                  + Cell("9", 4) + Cell("-2", 4) + "\n#END_OF_TEXT\n");

    /* a jump at one position of the reference column (x = 2 twice) */
    const double x[5] = {0, 1, 2, 2, 3}, y[5] = {0, 1, 1, 5, 5};
    strcpy(columns[0].kind, "m");
    columns[0].data = x;
    columns[1].data = y;
    PrintTableOptions options;
    // The options are set up for five rows and freed only after both prints. Between them just
    // reference_column changes, so any difference in the row count comes from that.
    Init_Table_Options(&options, 5);
    options.flags = 0x11;
    PrintCapture without;
    Print_Table_With_Options(without.Stream(), 5, 2, columns, &options);
    options.reference_column = 0;
    PrintCapture with;
    Print_Table_With_Options(with.Stream(), 5, 2, columns, &options);
    Free_Table_Options(&options);
    auto Count_Rows = [](const std::string& t) {
        size_t from = t.find(" 5.000000\n");
        // Counting starts at the line with the tab stop and ends before the end mark, so every
        // line break in between is either a header line or a row.
        size_t to = t.find("#END_OF_TEXT");
        int n = 0;
        for (size_t i = from; i < to; i++)
            n += t[i] == '\n';
        return n - 2; /* the tab line and the subheading line */
    };
    EXPECT_EQ(Count_Rows(without.Text()), 3); /* rows 0, 3 and 4 */
    EXPECT_EQ(Count_Rows(with.Text()), 4);    /* and row 2 before the jump */

    /* 0x200 backwards, 2 without rows of zeros */
    const double z[4] = {0, 1, 0.004, 2};
    columns[1].data = z;
    strcpy(columns[0].kind, "ZZ");
    columns[0].data = nullptr;
    PrintCapture backwards;
    PrlTabelle(backwards.Stream(), 2, 4, columns, nullptr, nullptr, 0, 0x203, nullptr, nullptr, 0,
               nullptr);
    std::string b = Split_Layout_Records(backwards.Text()).text;
    EXPECT_EQ(b.substr(b.find("Nr  \n") + 5),
              Cell("4", 4) + Cell("2", 4) + "\n" + Cell("2", 4) + Cell("1", 4) + "\n#END_OF_TEXT\n");
}

TEST_F(TableTest, SumLineRulesAndRemarks)
{
    const double v[3] = {1, 2, 3.5};
    strcpy(columns[1].kind, "kN");
    columns[1].decimals = 1;
    columns[1].data = v;
    columns[1].sum_flag = 1;
    PrintTableOptions options;
    Init_Table_Options(&options, 3);
    options.flags = 1;
    // Row 0 asks for both kinds of rule. They share one line after the row, the thin one at 0.5
    // and the underline at 1.0. The request for the last row is there to show that it is ignored.
    const int thin[3] = {1, 0, 0}, under[3] = {1, 0, 1};
    options.thin_lines = thin;
    options.underline = under;
    const char* remarks[2] = {"Bemerkung 1", "Bemerkung 2"};
    options.remark_count = 2;
    options.remarks = remarks;
    Print_Table_With_Options(capture.Stream(), 3, 2, columns, &options);
    Free_Table_Options(&options);
    LayoutSplit split = Written();
    std::string rows = split.text.substr(split.text.find("Nr  \n") + 5);
    const std::string thin_rule = " \xCE{\xCEL 0 -1 -1 0.500000 0.500000 }";
    const std::string rule = " \xCE{\xCEL 0 -1 -1 1.000000 1.000000 }";
    const std::string sum_rule = " \xCE{\xCEL 0 -1 -1 0.000000 0.000000 }";
    /* the last row gets no underline; the sum 1 + 2 + 3.5 under the row
       numbers' sum sign at their last character */
    EXPECT_EQ(rows.substr(0, rows.find("#END_OF_TEXT")),
              Cell("1", 4) + Cell("1.0", 4) + "\n" + thin_rule + rule + "\n" + Cell("2", 4)
                  + Cell("2.0", 4) + "\n" + Cell("3", 4) + Cell("3.5", 4) + "\n" + " "
                  + Blanks(3) + "\xB2" + Cell("6.5", 4) + sum_rule + "\n");
    EXPECT_NE(split.text.find("Bemerkung 2"), std::string::npos);
    // The 0.572 reserved is two lines of 0.286, one for each remark.
    EXPECT_EQ(split.records, (Calls{"SETYPOS 1 0.1", "SETYPOS 1 -0.4", "RESERVE 0.572",
                                    "SETYPOS 1 -0.19", "SETYPOS 1 0.19"}));

    /* a value not required makes the sum "n.e." */
    PrintCapture second;
    // Column 1 still has its sum flag from above. One special value is enough to replace the sum,
    // because a total of the rest would mislead. "n.e. " takes five characters, one more than the
    // column's width, and is not cut.
    const double w[2] = {1, 2e100};
    columns[1].data = w;
    PrlTabelle(second.Stream(), 2, 2, columns, nullptr, nullptr, 0, 9, nullptr, nullptr, 0,
               nullptr);
    std::string t = second.Text();
    EXPECT_NE(t.find(" 0 0 0 0 0 0 0 2\n"), std::string::npos);
    EXPECT_NE(t.find(" " + Blanks(3) + "\xB2 n.e. " + sum_rule + "\n"), std::string::npos) << t;
}

TEST_F(TableTest, Footnotes)
{
    EXPECT_EQ(Add_Table_Footnote(1, "a", "Text"), 1);
    // A mark can be used only once, so a new key with "a" is refused. Adding an existing key again
    // returns non-zero but stores nothing: the count stays at 1 and "b" is still free for key 3.
    EXPECT_EQ(Add_Table_Footnote(2, "a", "anderer Text"), 0);
    EXPECT_NE(Add_Table_Footnote(1, "b", "gleicher Schlüssel"), 0);
    EXPECT_EQ(Count_Table_Footnotes(), 1);
    EXPECT_EQ(Add_Table_Footnote(3, "b", "unbenutzt"), 2);
    /* marks and texts are cut to 9 and 199 characters */
    std::string long_text(300, 'x');
    EXPECT_EQ(Add_Table_Footnote(4, "0123456789ABC", long_text.c_str()), 3);
    // Refused because the mark before it was cut to these same nine characters: the comparison
    // uses the stored form.
    EXPECT_EQ(Add_Table_Footnote(5, "012345678", "y"), 0);

    const double v[2] = {1, 2};
    // One key per row, where 0 means no footnote.
    const int keys[2] = {1, 0};
    strcpy(columns[1].kind, "kN");
    columns[1].decimals = 2;
    columns[1].data = v;
    columns[1].footnote_keys = keys;
    PrlTabelle(capture.Stream(), 2, 2, columns, nullptr, nullptr, 0, 1, nullptr, nullptr, 0,
               nullptr);
    LayoutSplit split = Written();
    /* the column grows by the widest mark "0123456789"... cut to 9, which
       counts 9 - 1 set small; the value keeps its 4 */
    const std::string pad = Blanks(8 - 1);
    EXPECT_NE(split.text.find("    1 \xCE/a\xCEr" + pad + "1.00\n"), std::string::npos)
        << split.text;
    EXPECT_NE(split.text.find("    2 " + Blanks(8) + "2.00\n"), std::string::npos);
    /* only the used footnote is printed as a note */
    EXPECT_NE(split.text.find("\xCE/a\xCEr Text"), std::string::npos);
    EXPECT_EQ(split.text.find("unbenutzt"), std::string::npos);
    EXPECT_EQ(split.records, (Calls{"SETYPOS 1 0.1", "SETYPOS 1 -0.4", "RESERVE 0.858",
                                    "SETYPOS 1 -0.114", "SETYPOS 1 0.228", "SETMARGINS 1 0 0"}));
}

TEST_F(TableTest, TransposedRows)
{
    const double m[2] = {1.5, -2}, v[2] = {3, 4};
    // Turned on its side: each column record now describes a printed row, with its heading as the
    // name, its kind as the unit and its data running across.
    PrintTableColumn* r = columns;
    strcpy(r[0].heading, "M");
    strcpy(r[0].kind, "kNm");
    r[0].width = 6;
    r[0].decimals = 1;
    r[0].data = m;
    strcpy(r[1].heading, "V");
    strcpy(r[1].kind, "kN");
    r[1].width = 5;
    r[1].decimals = 1;
    r[1].data = v;
    Print_Row_Table(capture.Stream(), 2, 2, r);
    LayoutSplit split = Written();
    /* name 1 + 1; unit 3 + 3 more; one value of 6 + 1 */
    EXPECT_EQ(split.text, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 3\n 2.000000 8.000000 15.000000\n"
                          " \xCE" "bM\xCEr  kNm\xCEr" + Cell("1.5", 6) + Cell("-2.0", 6)
                              + " \xCE{\xCEL 0 -1 -1 1.000000 1.000000 }\n"
                          " \xCE" "bV\xCEr  kN\xCEr " + Cell("3.0", 6) + Cell("4.0", 6) + "\n"
                          "#END_OF_TEXT\n");
    EXPECT_EQ(split.records, (Calls{"SETYPOS 1 0.1", "SETYPOS 1 -0.4"}));
    PrintCapture none;
    // With no values to print, nothing at all is written, not even an empty frame.
    Print_Row_Table(none.Stream(), 2, 0, r);
    EXPECT_EQ(none.Text(), "");
}

TEST_F(TableTest, NothingWithoutStreamColumnsOrRows)
{
    const double values[1] = {1};
    Number_Table(values);
    // Each call breaks one condition only, so each guard is tested alone. An empty capture shows
    // that the check comes before the first header line is written.
    PrlTabelle(nullptr, 2, 1, columns, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    PrlTabelle(capture.Stream(), 0, 1, columns, nullptr, nullptr, 0, 0, nullptr, nullptr, 0,
               nullptr);
    PrlTabelle(capture.Stream(), 2, 0, columns, nullptr, nullptr, 0, 0, nullptr, nullptr, 0,
               nullptr);
    EXPECT_EQ(capture.Text(), "");
}

static void Table_With_Too_Many_Columns()
{
    PrintTableColumn* few = nullptr;
    Alloc_Table_Columns(1, &few);
    PrintCapture capture;
    /* the writer stops before it reads the second column */
    PrlTabelle(capture.Stream(), 2, 1, few, nullptr, nullptr, 0, 0, nullptr, nullptr, 0,
               nullptr);
    // Reached only if the writer returns. The code 3 then differs from the 0 expected below, so a
    // missing stop makes the test fail.
    std::exit(3);
}

TEST(TableDeathTest, MoreColumnsThanAllocatedEndTheProgram)
{
    // The statement runs in a child process, since the writer leaves the program with code 0 when
    // asked for two columns of an array allocated with one. Nothing is freed there because the
    // process ends.
    EXPECT_EXIT(Table_With_Too_Many_Columns(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace itools_iprlwrt_table_test
