#include <gtest/gtest.h>

#include <string>

#include "form_fixture.h"
#include "sketches/screen_calls.h"

namespace forms_compforms_test {
namespace {

namespace {

struct FrameCase {
    double W, H;
    int margin;
    double scale;
    int x0, x1, y1;             /* the sketch's rectangle */
    int frame_y1;
    const char* what;
};

/* Rectangle (500, 300)-(900, 500): aw = 400 - 20 - m, ah = 200 - 20 - m. */
const FrameCase FRAMES[] = {
    /* sx = 380 / 200 = 1.9, sy = 180 / 100 = 1.8: the height limits;
       u = 500 + 20 + 200 * 1.8 = 880, x0' = 500 + (900 - 880) / 2 */
    {200, 100, 0, 180.0 / 100, 510, 890, 500, 500, "height limits"},
    /* sx = 380 / 400 = 0.95, sy = 180 / 50 = 3.6: the width limits;
       y1' = trunc(300 + 20 + 50 * 0.95) = 367 */
    {400, 50, 0, 380.0 / 400, 500, 900, 367, 367, "width limits"},
    /* W and H below 1 mm: both 1, scale min(380, 180) */
    {0.5, 0.2, 0, 180.0, 500 + (900 - 700) / 2, 700 + (900 - 700) / 2, 500, 500, "below 1 mm"},
    {0.5, 30, 0, 180.0, 600, 800, 500, 500, "only the width below 1 mm"},
    /* the extra margin: sx = 370 / 400, y1' = trunc(300 + 30 + 50 * 0.925) = 376 */
    {400, 50, 10, 370.0 / 400, 500, 900, 376, 376, "margin of component 12"},
    /* equal scales (1.0): the height decides, the drawing fills the width */
    {380, 180, 0, 1.0, 500, 900, 500, 500, "equal scales"},
};

}

TEST(SketchFrame, FitsTheDrawingIntoTheRectangle)
{
    for (const FrameCase& c : FRAMES) {
        SketchFrame f;
        Fit_Sketch_Frame(c.W, c.H, c.margin, 500, 300, 900, 500, &f);
        EXPECT_NEAR(f.scale, c.scale, 1e-12) << c.what;
        EXPECT_EQ(f.x0, c.x0) << c.what;
        EXPECT_EQ(f.x1, c.x1) << c.what;
        EXPECT_EQ(f.y0, 300) << c.what;
        EXPECT_EQ(f.y1, c.y1) << c.what;
        EXPECT_EQ(f.frame_x0, 500) << c.what;
        EXPECT_EQ(f.frame_y0, 300) << c.what;
        EXPECT_EQ(f.frame_x1, 900) << c.what;
        EXPECT_EQ(f.frame_y1, c.frame_y1) << c.what;
    }
}

TEST(SketchFrame, SketchColours)
{
    Init_UI_Colours();
    int c[5] = {-7, -7, -7, -7, -7};
    Get_Sketch_Colours(&c[0], &c[1], &c[2], &c[3], &c[4]);
    EXPECT_EQ(c[0], Nearest_RGB_Color(196, 196, 255));
    EXPECT_EQ(c[1], Nearest_RGB_Color(224, 224, 224));
    EXPECT_EQ(c[2], Nearest_RGB_Color(192, 192, 214));
    EXPECT_EQ(c[3], Nearest_RGB_Color(219, 232, 219));
    EXPECT_EQ(c[4], Nearest_RGB_Color(130, 130, 130));
    Get_Sketch_Colours(nullptr, nullptr, &c[0], nullptr, nullptr);
    EXPECT_EQ(c[0], Nearest_RGB_Color(192, 192, 214));
}

class Sketch : public ScreenCalls {
protected:
    /* The texts drawn since the mark with their position and colour. */
    std::vector<kwvtest::DrawCall> Texts() const { return Named("pxText"); }
};

/* The frame is filled white and outlined 2 px wide in grey 130. */
TEST_F(Sketch, FrameIsWhiteWithAGreyBorder)
{
    SketchFrame f;
    Fit_Sketch_Frame(400, 50, 0, 500, 300, 900, 500, &f);
    Draw_Sketch_Frame(&f);
    const int grey = Nearest_RGB_Color(130, 130, 130);
    std::vector<std::vector<int>> lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    const std::vector<std::vector<int>> sides = {
        {500, 300, 900, 300, 2}, {500, 300, 500, 367, 2}, {500, 367, 900, 367, 2}, {900, 300, 900, 367, 2}};
    EXPECT_EQ(lines, sides);
    for (const kwvtest::DrawCall& c : Named("pxTkLn"))
        EXPECT_EQ(c.colour, grey);
    std::vector<kwvtest::DrawCall> fills = Named("pxFill");
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].colour, Nearest_RGB_Color(255, 255, 255));
    EXPECT_EQ(Fill_Bounds(fills[0]), std::vector<int>({500, 300, 900, 367}));
}

/* An invalid record: the two red lines, at the top and nothing else for
   most components; components 4, 5 and 6 draw their picture all the same
   and set the lines in a band of their own below it, inside the frame
   (as the others have them) and the height they report. */
TEST_F(Sketch, InvalidInputShowsTheErrorTexts)
{
    static JobRecord job;
    for (int component : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 19, 20}) {
        Component_Init(&job, component);
        /* a new bolt record is sound under "genormt"; its own gamma_M2 of 0 is not */
        if (component == 11)
            job.bolts_shear.std_factors = 0;
        Mark();
        int used = -1;
        EXPECT_EQ(Component_Sketch(&job, component, 500, 300, 900, 500, &used), 1) << component;
        EXPECT_GT(used, 0) << component;
        std::vector<kwvtest::DrawCall> texts = Texts();
        const int low = component == 4 || component == 5 || component == 6;
        /* the picture's labels come first */
        if (low && texts.size() > 2)
            texts.erase(texts.begin(), texts.end() - 2);
        ASSERT_EQ(texts.size(), 2u) << component;
        EXPECT_EQ(texts[0].text, "Fehler in den Eingabedaten");
        EXPECT_EQ(texts[1].text, "siehe Druckliste");
        for (const kwvtest::DrawCall& t : texts)
            EXPECT_EQ(t.colour, RED) << component;
        if (low) {
            /* the frame's bottom side (drawn third) closes the band of
               46 px below the picture, which holds both lines with their
               descent */
            std::vector<std::vector<int>> lines = Lines();
            ASSERT_GE(lines.size(), 4u) << component;
            const int frame_bottom = lines[2][1];
            EXPECT_EQ(lines[2][3], frame_bottom) << component;
            EXPECT_EQ(texts[0].args[1], frame_bottom - 46 + 18) << component;
            EXPECT_EQ(texts[1].args[1], frame_bottom - 46 + 38) << component;
            EXPECT_LT(texts[1].args[1] + 4, frame_bottom) << component;
            EXPECT_EQ(used + 300, frame_bottom) << component;
            EXPECT_LE(frame_bottom, 500) << component;
        } else {
            EXPECT_EQ(texts[0].args[1], 330) << component;
            EXPECT_EQ(texts[1].args[1], 350) << component;
        }
        EXPECT_EQ(texts[1].args[0], texts[0].args[0]);
        int now = -1;
        pxQFgc(&now);
        EXPECT_EQ(now, Nearest_RGB_Color(0, 0, 0)) << component;
    }
}

/* A number without a component draws only its frame. */
TEST_F(Sketch, NumberWithoutComponentDrawsTheFrameOnly)
{
    static JobRecord job;
    Component_Init(&job, 0);
    int used = 77;
    EXPECT_EQ(Component_Sketch(&job, 0, 500, 300, 900, 500, &used), 0);
    EXPECT_EQ(used, 77);
    EXPECT_EQ(Lines().size(), 4u);
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(Component_Sketch(nullptr, 1, 500, 300, 900, 500, &used), 0);
}

class Stubs : public FormView {};

struct TitleCase {
    int component;
    const char* caption;
    int dx;
};

const TitleCase TITLES[] = {
    {2, "Grundkomponente 2:", 125},   {3, "Grundkomponente 3:", 125},   {4, "Grundkomponente 4:", 125},
    {5, "Grundkomponente 5:", 125},   {6, "Grundkomponente 6:", 125},   {7, "Grundkomponente 7:", 125},
    {8, "Grundkomponente 8:", 125},   {9, "Grundkomponente 9:", 125},   {10, "Grundkomponente 10:", 135},
    {11, "Grundkomponente 11:", 135}, {12, "Grundkomponente 12:", 130}, {15, "Sonderkomponente 15:", 135},
    {19, "Grundkomponente 19:", 130}, {20, "Grundkomponente 20:", 135},
};

/* Every component's form begins with its title line; component 0 shows
   no form. */
TEST_F(Stubs, TitleLineOfEveryComponent)
{
    static JobRecord job;
    for (const TitleCase& c : TITLES) {
        New_Page();
        Component_Init(&job, c.component);
        Component_Record_To_Form(&job, c.component);
        int y = 40;
        Component_Form(&job, c.component, view, 10, &y, 600, 1);
        EXPECT_GE(y, 62) << c.component;
        std::vector<const ViewItem*> items = Items(view);
        ASSERT_GE(items.size(), 2u) << c.component;
        EXPECT_STREQ(items[0]->text, c.caption);
        EXPECT_EQ(items[0]->x, 10);
        EXPECT_EQ(items[1]->x, 10 + c.dx) << c.component;
        EXPECT_STREQ(items[1]->text, Component_Title(c.component, 1));
        for (int i = 0; i < 2; i++) {
            EXPECT_EQ(items[i]->y, 40);
            EXPECT_EQ(items[i]->x2, TEXT_BOLD);
            EXPECT_EQ(items[i]->colour, UI_BLACK);
        }
        /* the initialised records hold two bolts per row: no extra form */
        const size_t n = items.size();
        const int y_form = y;
        Component_Extra_Form(&job, c.component, view, 10, &y, 600, 1);
        EXPECT_EQ(y, y_form);
        EXPECT_EQ(Items(view).size(), n);
        Component_Form_To_Record(&job, c.component);
    }
    New_Page();
    int y = 40;
    Component_Form(&job, 0, view, 10, &y, 600, 1);
    Component_Extra_Form(&job, 0, view, 10, &y, 600, 1);
    EXPECT_EQ(y, 40);
    EXPECT_TRUE(Items(view).empty());
}

/* A greyed form draws its title in grey 192. */
TEST_F(Stubs, DisabledTitleIsGrey)
{
    static JobRecord job;
    Component_Init(&job, 9);
    int y = 0;
    Component_Form(&job, 9, view, 0, &y, 600, 0);
    ASSERT_FALSE(Items(view).empty());
    EXPECT_EQ(Items(view)[0]->colour, Nearest_RGB_Color(192, 192, 192));
}

}  // namespace
}  // namespace forms_compforms_test
