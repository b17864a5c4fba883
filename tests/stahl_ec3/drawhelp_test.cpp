#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "itools/iprlplot.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/drawhelp.h"

static std::string Read_All(FILE* f)
{
    std::string text;
    fflush(f);
    rewind(f);
    int c;
    while ((c = fgetc(f)) != EOF)
        text.push_back((char)c);
    return text;
}

TEST(DrawHelp, PixelRoundingAndUnitSnapping)
{
    struct { double x; int pixel; } cases[] = {
        {2.44, 2}, {2.45, 3}, {-2.45, -3}, {-2.44, -2}, {0, 0}, {0.4444, 0}, {0.4445, 1}, {7, 7},
    };
    for (auto& c : cases)
        EXPECT_EQ(Round_Pixel(c.x), c.pixel) << c.x;
    EXPECT_EQ(Snap_Unit_Value(0.9995), 1.0);
    EXPECT_EQ(Snap_Unit_Value(-1.0004), -1.0);
    EXPECT_EQ(Snap_Unit_Value(0.0009), 0.0);
    EXPECT_EQ(Snap_Unit_Value(0.998), 0.998);
}

TEST(DrawHelp, FlagPoolWrapsAfterThousandSlots)
{
    Reset_UI_Flag_Pool();
    int* first = Next_Enable_Slot();
    EXPECT_EQ(first, &UI_FLAG_POOL[0]);
    for (int i = 1; i < 1000; i++)
        Next_Enable_Slot();
    EXPECT_EQ(Next_Enable_Slot(), &UI_FLAG_POOL[0]);
    Reset_UI_Flag_Pool();
}

TEST(DrawHelp, PaletteEntriesAndColourRecords)
{
    Init_Plot_Palette();
    EXPECT_EQ(PLOT_PURPLE, 19);
    EXPECT_EQ(FILL_PATTERN_A, 59);
    EXPECT_EQ(FILL_PATTERN_D, 34);
    int r, g, b;
    EXPECT_EQ(Get_Plot_Palette_Colour(PLOT_CRIMSON, &r, &g, &b), 0);
    EXPECT_EQ(r * 1000000 + g * 1000 + b, 171012036);
    EXPECT_EQ(Get_Plot_Palette_Colour(25, &r, &g, &b), 1);
    EXPECT_EQ(r + g + b, 0);

    FILE* f = tmpfile();
    Set_Graphic_Colour_Mode(1);
    Set_Graphic_Colour_Lightness(0);
    Begin_Graphic(f, 0, 0, 10, 10, 1, 1, 0, nullptr);
    long start = ftell(f);
    Set_Plot_Palette_Colour(25);
    Set_Plot_Palette_Colour(30);
    Set_Plot_Palette_Colour(-1);
    Set_Plot_Palette_Colour(29);
    Set_Plot_Palette_Colour(PLOT_LIGHT_BLUE);
    Plot_Palette_Line(0, 0, 1, 1, PLOT_RED, 3);
    Plot_Palette_Line(0, 0, 1, 1, PLOT_RED, -1);
    std::string text = Read_All(f).substr((size_t)start);
    EXPECT_EQ(text, "50 0 0 0\n50 125 125 255\n 30\n 52\n50 255 50 50\n 4 3\n"
                    " 1  0.000000 0.000000 1.000000 1.000000\n 31\n 53\n");
    Begin_Graphic(nullptr, 0, 0, 1, 1, 1, 1, 0, nullptr);
    fclose(f);
}

TEST(DrawHelp, CountAndDiameterLabel)
{
    Init_Plot_Palette();
    FILE* f = tmpfile();
    Set_Graphic_Colour_Mode(0);
    Begin_Graphic(f, 0, 0, 10, 10, 1, 1, 0, nullptr);
    long start = ftell(f);
    Plot_Count_Diameter_Label(1, 1, 4, 1.2, 150);      /* 4 bars of 12 mm every 150 mm */
    Plot_Count_Diameter_Label(1, 1, 0, 1.2, 0);        /* nothing */
    Plot_Count_Diameter_Label(1, 1, 3, 0.85, 0);
    std::string text = Read_All(f).substr((size_t)start);
    EXPECT_NE(text.find("\xAE    \xAF"), std::string::npos);
    EXPECT_NE(text.find(" 210 \xAE" "4\x8C" "12/150\xAF"), std::string::npos);
    EXPECT_NE(text.find(" 210 \xAE" "3\x8C" "8.5\xAF"), std::string::npos);
    Set_Graphic_Colour_Mode(1);
    Begin_Graphic(nullptr, 0, 0, 1, 1, 1, 1, 0, nullptr);
    fclose(f);
}

TEST(DrawHelp, ScreenRoutinesKeepTheDrawingColour)
{
    Init_UI_Colours();
    EXPECT_EQ(UI_FONT_HEADING_INDEX, 0x11001);
    EXPECT_EQ(UI_RED, Nearest_RGB_Color(255, 0, 0));
    EXPECT_EQ(UI_APRICOT, Nearest_RGB_Color(255, 219, 183));
    int colour = Nearest_RGB_Color(1, 2, 3);
    pxFgc(colour);
    Fill_Screen_Rect(0, 0, 10, 10, UI_RED);
    Draw_Round_Disc(50, 50, 10, 16, UI_PINK, 1, UI_BLACK);
    Draw_Round_Ring(50, 50, 10, 5, 16, UI_PINK, 1, UI_BLACK);
    Draw_Round_Sector(50, 50, 10, 90, 180, UI_PINK, UI_BLACK, 1);
    Draw_Quarter_Disc(50, 50, 10, 2, UI_PINK, 1);
    Draw_Screen_Dimension(10, 10, 80, 10, "120", 0);
    Draw_Screen_Text(10, 10, "a", 1, UI_BLUE, 1);
    int now = 0;
    pxQFgc(&now);
    EXPECT_EQ(now, colour);
}
