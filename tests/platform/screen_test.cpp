/*
 * Draws on a headless 640 by 480 screen and reads the outcome back through kwvtest, as pixel
 * colours, as amounts of ink or as the record of the calls. The fixture sets the environment
 * before graphics mode starts and resets the hooks around the test. Within a test the drawing
 * colour and the view stay in force from call to call, so the order of the calls decides what a
 * pixel check finds.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/testhooks.h"
#include "platform/vodudiredu.h"

namespace platform_screen_test {
namespace {

/* Screen tests run headless on a small screen. */
class Screen : public ::testing::Test {
protected:
    // The backend and the screen size must be in the environment before Init_Grafik_Mode runs. If
    // the assertion fails, the test body is skipped, but TearDown still resets the hooks.
    void SetUp() override
    {
        kwvtest::Reset();
        kwvtest::Set_Env("KWV_BACKEND", "headless");
        kwvtest::Set_Env("KWV_SCREEN", "640x480");
        ASSERT_EQ(Init_Grafik_Mode(), 0);
    }
    void TearDown() override { kwvtest::Reset(); }
};

// Counts the pixels that differ from background, both corners included. The area must lie on the
// screen: a pixel outside reads as -1 and would count as ink.
static int Ink_In(int x0, int y0, int x1, int y1, int background)
{
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (kwvtest::Pixel(x, y) != background)
                ++n;
    return n;
}

TEST_F(Screen, SizeAndPrimitives)
{
    EXPECT_EQ(NPIXEL_X, 640);
    EXPECT_EQ(NPIXEL_Y, 480);
    EXPECT_EQ(kwvtest::Pixel(0, 0), 0xD4D0C8);          /* the host background */
    pxFgc(Nearest_RGB_Color(255, 0, 0));
    pxRect(10, 10, 19, 14);                             /* inclusive corners */
    EXPECT_EQ(kwvtest::Pixel(10, 10), 0xFF0000);
    EXPECT_EQ(kwvtest::Pixel(19, 14), 0xFF0000);
    EXPECT_EQ(kwvtest::Pixel(20, 14), 0xD4D0C8);
    EXPECT_EQ(kwvtest::Pixel(19, 15), 0xD4D0C8);
    pxFgc(BLACK_CI);
    pxLine(30, 30, 40, 30);
    EXPECT_EQ(kwvtest::Pixel(30, 30), 0x000000);
    EXPECT_EQ(kwvtest::Pixel(40, 30), 0x000000);
    EXPECT_EQ(kwvtest::Pixel(35, 31), 0xD4D0C8);
    // Outside the screen the result is -1, which no RRGGBB colour can equal; x = 640 is the first
    // column past the right edge.
    EXPECT_EQ(kwvtest::Pixel(-1, 0), -1);
    EXPECT_EQ(kwvtest::Pixel(640, 0), -1);
}

TEST_F(Screen, ClippingAndSavedRectangles)
{
    pxView(100, 100, 109, 109);
    pxFgc(WHITE_CI);
    pxRect(90, 90, 120, 120);
    // The view stays in force until it is changed. Without this call the black fill below would
    // reach only the square from 100 to 109.
    pxView(0, 0, 639, 479);
    EXPECT_EQ(kwvtest::Pixel(99, 105), 0xD4D0C8);
    EXPECT_EQ(kwvtest::Pixel(100, 105), 0xFFFFFF);
    EXPECT_EQ(kwvtest::Pixel(110, 105), 0xD4D0C8);

    Save_Screen_Rectangle(95, 95, 115, 115);
    Save_Screen_Rectangle(0, 0, 5, 5);
    pxFgc(BLACK_CI);
    pxRect(0, 0, 200, 200);
    Restore_Screen_Rectangle(0, 0, 5, 5);               /* last in, first out */
    EXPECT_EQ(kwvtest::Pixel(3, 3), 0xD4D0C8);
    // Still black, because the first restore gives back the small rectangle alone; this point
    // belongs to the one saved before it.
    EXPECT_EQ(kwvtest::Pixel(100, 100), 0x000000);
    Restore_Screen_Rectangle(95, 95, 115, 115);
    EXPECT_EQ(kwvtest::Pixel(100, 100), 0xFFFFFF);
    EXPECT_EQ(kwvtest::Pixel(96, 96), 0xD4D0C8);
}

TEST_F(Screen, MaskIsMostSignificantBitLeft)
{
    // One byte per row: 0x80 inks x = 200 in the upper row, 0x01 inks x = 207 in the lower. Clear
    // bits leave the screen unchanged.
    static const unsigned char BYTES[2] = {0x80, 0x01};
    pxFgc(BLACK_CI);
    pxMask(200, 200, 207, 201, BYTES, 1);
    EXPECT_EQ(kwvtest::Pixel(200, 200), 0);
    EXPECT_EQ(kwvtest::Pixel(201, 200), 0xD4D0C8);
    EXPECT_EQ(kwvtest::Pixel(207, 201), 0);
    EXPECT_EQ(kwvtest::Pixel(200, 201), 0xD4D0C8);
    // The word counts as a number, not as bytes in memory order. Read bytewise on a little-endian
    // host it would be 01 80 and ink x = 307 and 308 instead of 300 and 315.
    static const unsigned short WORDS[1] = {0x8001};
    pxMask(300, 300, 315, 300, WORDS, 2);
    EXPECT_EQ(kwvtest::Pixel(300, 300), 0);
    EXPECT_EQ(kwvtest::Pixel(315, 300), 0);
    EXPECT_EQ(kwvtest::Pixel(307, 300), 0xD4D0C8);
}

TEST_F(Screen, BoxedTextLandsWhereTheAlignmentSays)
{
    struct Case { int align; int qx, qy; };         /* quadrant of the ink: 0 left/top, 1 centre, 2 right/bottom */
    static const Case CASES[] = {
        {0xC0 + 8 + 1, 0, 2},
        {0xC0 + 16 + 2, 1, 1},
        {0xC0 + 32 + 4, 2, 0},
        {192, 1, 1},
    };
    const int bg = 0xD4D0C8;
    for (const Case& c : CASES) {
        // 212, 208, 200 is the background 0xD4D0C8, so this fill wipes out the text of the
        // previous case before ink is counted again.
        pxFgc(Nearest_RGB_Color(212, 208, 200));
        pxRect(0, 0, 639, 479);
        pxFgc(BLACK_CI);
        Pop_RFont(0x1000);
        pxBTxt(100, 100, 399, 189, "Wx", 2, c.align);   /* box 300 x 90 in thirds of 100 x 30 */
        Push_RFont();
        // Starting at -1 lets the first cell win even when it is empty, so bx and by are always
        // set; the check for best > 0 then reports a box without ink.
        int best = -1, bx = -1, by = -1;
        for (int qy = 0; qy < 3; ++qy)
            for (int qx = 0; qx < 3; ++qx) {
                // The nine cells cover the box without overlap: qx = 2, qy = 0 is x 300 to 399, y
                // 100 to 129.
                int n = Ink_In(100 + qx * 100, 100 + qy * 30, 199 + qx * 100, 129 + qy * 30, bg);
                if (n > best) {
                    best = n;
                    bx = qx;
                    by = qy;
                }
            }
        EXPECT_GT(best, 0) << c.align;
        EXPECT_EQ(bx, c.qx) << "align " << c.align;
        EXPECT_EQ(by, c.qy) << "align " << c.align;
    }
}

/* A 24-bit BMP written by hand: 4 x 2, bottom-up, key colour in one pixel. */
static void Write_BMP(const std::string& path)
{
    // BMP rows are padded to a multiple of four bytes. Four pixels of three bytes make 12, so no
    // padding is needed here; another width would need the stride rounded up.
    const int w = 4, h = 2, stride = 12;
    std::vector<unsigned char> d(54 + stride * h, 0);
    // Stores a value in four bytes, lowest first, as BMP headers require: 54 becomes 54, 0, 0, 0.
    auto u32 = [&](int at, unsigned v) { for (int i = 0; i < 4; ++i) d[at + i] = (unsigned char)(v >> (8 * i)); };
    d[0] = 'B';
    d[1] = 'M';
    u32(2, (unsigned)d.size());
    u32(10, 54);
    u32(14, 40);
    u32(18, w);
    u32(22, h);
    d[26] = 1;
    d[28] = 24;
    /* bottom row (file first): blue; top row: red, key grey, red, red */
    for (int x = 0; x < w; ++x) {
        // Pixels are stored as blue, green, red, so 255 in the first byte gives blue and in the
        // third gives red.
        unsigned char* p = &d[54 + x * 3];
        p[0] = 255; p[1] = 0; p[2] = 0;
        unsigned char* q = &d[54 + stride + x * 3];
        q[0] = 0; q[1] = 0; q[2] = 255;
    }
    unsigned char* key = &d[54 + stride + 1 * 3];
    key[0] = key[1] = key[2] = 192;
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(d.data(), 1, d.size(), f);
    std::fclose(f);
}

TEST_F(Screen, BitmapsWithKeyColourAndSourceRectangles)
{
    const char* t = std::getenv("TEMP");
    char dir[512];
    // mkdtemp replaces the six X in place, so the name has to be in a writable array.
    std::snprintf(dir, sizeof dir, "%s/bmpXXXXXX", (t && *t) ? t : "/tmp");
    ASSERT_NE(mkdtemp(dir), nullptr);
    std::string sub = std::string(dir) + "/NAD";
    mkdir(sub.c_str(), 0755);
    Write_BMP(sub + "/Flags.bmp");
    kwvtest::Set_Env("KWV_BITMAPS", dir);
    /* found through the bitmap folder by its last two components */
    pxDrawTransparentDIB("C:\\x\\NAD\\Flags.bmp", 10, 10, 17, 13, 201, -1, 192, 192, 192);
    EXPECT_EQ(kwvtest::Pixel(10, 10), 0xFF0000);        /* scaled 2 x: top row red */
    // The 4 x 2 image fills 8 x 4 pixels, so the key pixel in column 1 of the top row covers x 12
    // to 13, y 10 to 11.
    EXPECT_EQ(kwvtest::Pixel(12, 10), 0xD4D0C8);        /* key pixel: screen unchanged */
    EXPECT_EQ(kwvtest::Pixel(10, 12), 0x0000FF);
    /* corners (0, 1, 3, 1): the bottom row alone */
    pxDrawPartialTransparentDIB((sub + "/Flags.bmp").c_str(), 0, 1, 3, 1, 50, 50, 53, 50, 201, -1, -1, -1, -1);
    EXPECT_EQ(kwvtest::Pixel(50, 50), 0x0000FF);
    /* x, y, width, height (0, 0, 4, 1): the top row, key drawn without a key colour */
    pxDrawPartialTransparentDIB((sub + "/Flags.bmp").c_str(), 0, 0, 4, 1, 60, 60, 63, 60, 201, -1, -1, -1, -1);
    EXPECT_EQ(kwvtest::Pixel(61, 60), 0xC0C0C0);
    /* a source beyond the image is clipped, a missing file draws nothing */
    pxDrawPartialTransparentDIB((sub + "/Flags.bmp").c_str(), 2, 0, 9, 1, 70, 70, 71, 71, 201, -1, -1, -1, -1);
    pxDrawTransparentDIB("missing.bmp", 0, 0, 5, 5, 201, -1, -1, -1, -1);
    EXPECT_EQ(kwvtest::Pixel(0, 0), 0xD4D0C8);
    std::system(("rm -rf '" + std::string(dir) + "'").c_str());
}

TEST_F(Screen, SheetTextAndBitmapSavedAsPng)
{
    Define_Prop_Sheet(20, 20, 300, 200, 1, 0, "Test", 120, 1);
    Add_Single_Button_to_PS(40, 60, 10, 5, "OK", nullptr, 0);
    Activate_Prop_Sheet();
    EXPECT_EQ(kwvtest::Pixel(20, 20), 0x000000);        /* black border */
    pxFgc(BLACK_CI);
    // The literal is split before the e, which is a hex digit and would otherwise be read as part
    // of \xE1.
    pxText(60, 150, "Schnittgr\x94\xE1" "e", 12);
    const char* t = std::getenv("TEMP");
    // The process id in the name keeps test processes running side by side from writing the same
    // file.
    std::string png = std::string((t && *t) ? t : "/tmp") + "/screen_" + std::to_string(getpid()) + ".png";
    ASSERT_EQ(kwvtest::Save_Screen_PNG(png.c_str()), 0);
    FILE* f = std::fopen(png.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    unsigned char sig[8];
    ASSERT_EQ(std::fread(sig, 1, 8, f), 8u);
    std::fclose(f);
    EXPECT_EQ(std::memcmp(sig, "\x89PNG", 4), 0);
    std::remove(png.c_str());
    Undefine_Prop_Sheet();
    EXPECT_EQ(kwvtest::Pixel(20, 20), 0xD4D0C8);        /* what lay under the sheet returns */
}

TEST_F(Screen, DrawRecordKeepsPointsAndTheColourAtEachCall)
{
    const int red = Nearest_RGB_Color(255, 0, 0);
    pxFgc(BLACK_CI);
    // The record already holds earlier calls, among them the pxFgc just above, so the checks count
    // from this position.
    size_t first = kwvtest::Draw_Calls().size();
    pxFgc(red);
    int saved = -1;
    pxQFgc(&saved);
    const int x[3] = {10, 20, 15}, y[3] = {10, 10, 30};
    pxFill(3, x, y);
    pxTkLn(1, 2, 3, 4, 2);
    static const unsigned char DOT[2] = {0x70, 0xF8};
    pxMask(5, 6, 9, 7, DOT, 1);
    pxText(40, 50, "Stab", -1);
    pxBTxt(0, 0, 11, 11, "2", 1, 192);
    pxFgc(BLACK_CI);

    const std::vector<kwvtest::DrawCall>& d = kwvtest::Draw_Calls();
    // Eight calls were made since first, the colour query included. The assertion stops the test
    // before c could be indexed past the end of the record.
    ASSERT_EQ(d.size() - first, 8u);
    // c points into the record itself, so no drawing call may come before its last use: a growing
    // vector can move its elements.
    const kwvtest::DrawCall* c = &d[first];
    EXPECT_EQ(c[0].name, "pxFgc");
    EXPECT_EQ(c[0].args, std::vector<int>({red}));
    EXPECT_EQ(c[0].colour, BLACK_CI);                   /* the colour it replaces */
    EXPECT_EQ(c[1].name, "pxQFgc");
    EXPECT_EQ(c[1].args, std::vector<int>({red}));
    EXPECT_EQ(saved, red);
    EXPECT_EQ(c[2].name, "pxFill");
    // The point count comes first, then x and y in pairs, although the call passes them as two
    // separate arrays.
    EXPECT_EQ(c[2].args, std::vector<int>({3, 10, 10, 20, 10, 15, 30}));
    EXPECT_EQ(c[2].colour, red);
    EXPECT_EQ(c[3].args, std::vector<int>({1, 2, 3, 4, 2}));
    // After the corners and the element size come the mask bytes themselves, one for each of the
    // two rows.
    EXPECT_EQ(c[4].args, std::vector<int>({5, 6, 9, 7, 1, 0x70, 0xF8}));
    EXPECT_EQ(c[5].text, "Stab");
    EXPECT_EQ(c[5].args, std::vector<int>({40, 50}));
    // The length 1 is left out of the numbers, while the alignment 192 is kept; the characters are
    // in text.
    EXPECT_EQ(c[6].args, std::vector<int>({0, 0, 11, 11, 192}));
    EXPECT_EQ(c[6].text, "2");
    // Red, although this call selects black: as with c[0], a pxFgc entry carries the colour in
    // force before it.
    EXPECT_EQ(c[7].colour, red);
    /* the text record stays as it was */
    EXPECT_EQ(kwvtest::Calls().back(), "pxBTxt(0,0,11,11,2,192)");
    kwvtest::Reset();
    EXPECT_TRUE(kwvtest::Draw_Calls().empty());
}

}  // namespace
}  // namespace platform_screen_test
