/* Component 12, the plate in bearing: counts typed as numbers, the part
   block of each edition, the long joint the component finds, and the
   sketch's bolts, dimensions and forces. */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "forms/plate_bearing_form.h"
#include "pages_9_to_20.h"

namespace forms_plate_bearing_form_test {
namespace {

namespace {

class PlateBearingPage : public JobPage {
protected:
    PlateBearingRecord& rec = JOB.plate_bearing;
};

/* A parametrised angle of legs h and b, 10 mm thick. */
void Angle(ProfileRecord* p, double h, double b)
{
    p->source = 0;
    p->type = PROFILE_ANGLE;
    p->h = h;
    p->b_fo = b;
    p->t_w = p->t_fo = 10.0;
    p->rolled = 0;
}

/* A name without the blanks that pad it. */
std::string Trimmed(const char* name)
{
    std::string text(name);
    const size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

/* The plate of the defaults (M20 bolts, e1 40, p1 120, e2 30, p2 80 mm)
   drawn at 1 px per mm into (0, 0)-(600, 300). */
class PlateBearingSketch : public ::testing::Test {
protected:
    PlateBearingRecord rec;
    void SetUp() override
    {
        kwvtest::Reset();
        Init_UI_Colours();
        Set_Edition(EDITION_2025);
        Plate_Bearing_Defaults(&rec);
        rec.std_factors = 0;
        rec.gamma_M2 = 1.25;
    }
    void TearDown() override { kwvtest::Reset(); }
    /* The part's right end: the labels across the force (beside their
       line, 4 px clear of it, 2 px clear of the sketch's right end at 600)
       and the line 10 px right of the part. */
    static int Right_End()
    {
        int ext[4];
        Pop_RFont(0x1000);
        const int label = std::max(pxQTxX("e2", 2, ext), pxQTxX("p2", 2, ext));
        Push_RFont();
        return 600 - 2 - label - 4 - 10;
    }
    size_t Sketch()
    {
        const size_t mark = kwvtest::Draw_Calls().size();
        int used = 0;
        EXPECT_EQ(Plate_Bearing_Sketch(&rec, 0, 0, 600, 300, 1.0, &used), 0);
        EXPECT_EQ(used, 300);
        return mark;
    }
};

}

/* n_s1 and n_s2 are numbers on the page: 2.95 bolts store 3, a typed 0.4
   stores 0 (the check's input error); the page shows the stored count
   again. */
TEST_F(PlateBearingPage, CountsAreRoundedWhenStored)
{
    Open(12, EDITION_2025);
    Draw();
    const ViewItem* labels[2] = {nullptr, nullptr};
    for (const ViewItem* it : Items(view))
        if (it->kind == VIEW_CAPTION && it->text && strcmp(it->text, "s1") == 0)
            labels[0] = it;
        else if (it->kind == VIEW_CAPTION && it->text && strcmp(it->text, "s2") == 0)
            labels[1] = it;
    ASSERT_NE(labels[0], nullptr);
    ASSERT_NE(labels[1], nullptr);
    const ViewItem* fields[2] = {nullptr, nullptr};
    for (const ViewItem* it : Items(view))
        for (int i = 0; i < 2; i++)
            if (it->kind == VIEW_FLOAT && it->y == labels[i]->y - 2)
                fields[i] = it;
    ASSERT_NE(fields[0], nullptr);
    ASSERT_NE(fields[1], nullptr);
    EXPECT_EQ(fields[0]->x, 10 + 210);
    EXPECT_EQ(Type_Into(view, fields[0], "2.95"), 1);
    EXPECT_EQ(Type_Into(view, fields[1], "0.4"), 1);
    Component_Form_To_Record(&JOB, 12);
    EXPECT_EQ(rec.n_s1, 3);
    EXPECT_EQ(rec.n_s2, 0);
    Component_Record_To_Form(&JOB, 12);
    Draw();
    EXPECT_NE(Caption_With(view, "je Schraubenreihe"), nullptr);
    int threes = 0, zeros = 0;
    for (const ViewItem* it : Items(view))
        if (it->kind == VIEW_FLOAT && std::string(it->text) == "%6.0f") {
            threes += Shown(it) == "     3";
            zeros += Shown(it) == "     0";
        }
    EXPECT_EQ(threes, 1);
    EXPECT_EQ(zeros, 1);
}

/* The 2010 edition edits a plate behind the caption "Blech:"; a stored
   angle shows neither the plate nor the angle. The 2025 edition offers the
   angle and asks the connected leg only of an unequal one. */
TEST_F(PlateBearingPage, PartBlockByEdition)
{
    Open(12, EDITION_2010);
    Draw();
    const ViewItem* caption = Caption_With(view, "Blech:");
    ASSERT_NE(caption, nullptr);
    const ViewItem* t = Field_Of(view, &rec.plate.t);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->y, caption->y);
    EXPECT_NE(Caption_With(view, "Dicke"), nullptr);            /* short labels */
    EXPECT_EQ(Item_With(view, VIEW_OPTION_BUTTON, "einseitig angeschlossener Winkel"), nullptr);
    rec.angle_flag = 1;
    Draw();
    EXPECT_NE(Field_Of(view, &rec.plate.t), nullptr);     /* 2010 shows the plate, the angle waits */
    EXPECT_EQ(Item_With(view, VIEW_OPTION_BUTTON, "Profil aus Profilmanager"), nullptr);
    EXPECT_EQ(Item_With(view, VIEW_OPTION_BUTTON, "parametrisiertes Stahlprofil"), nullptr);
    EXPECT_NE(Caption_With(view, "Futterblech:"), nullptr);

    Open(12, EDITION_2025);
    rec.angle_flag = 1;
    Angle(&rec.angle, 100.0, 100.0);
    Draw();
    const ViewItem* option = Item_With(view, VIEW_OPTION_BUTTON, "einseitig angeschlossener Winkel");
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->value, &rec.angle_flag);
    EXPECT_EQ(option->aux, 1);
    EXPECT_NE(Item_With(view, VIEW_OPTION_BUTTON, "parametrisiertes Stahlprofil"), nullptr);
    EXPECT_EQ(Field_Of(view, &rec.plate.t), nullptr);
    EXPECT_EQ(Caption_With(view, "Anschluss von"), nullptr);
    Angle(&rec.angle, 120.0, 80.0);
    Draw();
    const ViewItem* leg = Caption_With(view, "Anschluss von");
    ASSERT_NE(leg, nullptr);
    const ViewItem* leg2 = Item_With(view, VIEW_OPTION_BUTTON, "... 2");
    ASSERT_NE(leg2, nullptr);
    EXPECT_EQ(leg2->x, 10 + 280);
    EXPECT_EQ(leg2->value, &rec.leg);
}

/* The long-joint box is offered once the component found a joint length:
   3 bolts at p1 = 120 mm give L_j = 2 * 120 = 240 mm, shown read-only. */
TEST_F(PlateBearingPage, LongJointAfterTheCheck)
{
    Open(12, EDITION_2025);
    Changed();
    EXPECT_EQ(Item_With(view, VIEW_CHECK_BOX, "langer Anschluss für"), nullptr);
    rec.n_s1 = 3;                           /* as a typed count reaches the record */
    Component_Record_To_Form(&JOB, 12);
    Changed();
    const ViewItem* box = Item_With(view, VIEW_CHECK_BOX, "langer Anschluss für");
    ASSERT_NE(box, nullptr);
    /* the derivation's length, on the box's line: the record stores none */
    const ViewItem* L_j = nullptr;
    for (const ViewItem* it : Items(view))
        if (it->kind == VIEW_FLOAT && it->y == box->y)
            L_j = it;
    ASSERT_NE(L_j, nullptr);
    EXPECT_EQ(L_j->enabled, &ITEM_DISABLED);
    EXPECT_EQ(Shown(L_j), " 240.0");
}

/* The page shows the joint length the component derives and writes it
   nowhere: the record keeps its field through the check and the page's
   conversions both ways. */
TEST_F(PlateBearingPage, TheLongJointIsShownAndNotWritten)
{
    Open(12, EDITION_2025);
    const double before = rec.L_j;
    rec.n_s1 = 3;
    Component_Record_To_Form(&JOB, 12);
    Changed();
    ASSERT_NE(Item_With(view, VIEW_CHECK_BOX, "langer Anschluss für"), nullptr);
    Component_Form_To_Record(&JOB, 12);
    EXPECT_DOUBLE_EQ(rec.L_j, before);
    Component_Record_To_Form(&JOB, 12);
}

/* One bolt (n_s1 = n_s2 = 1) with p1 and p2 stored: the neighbours' distances
   (read by the bearing) of bolts outside the pattern, which the count
   leaves undrawn: the one bolt drawn and filled, one force "Fb". */
TEST_F(PlateBearingSketch, OneBoltShowsItsSpacings)
{
    rec.n_s1 = rec.n_s2 = 1;
    const size_t mark = Sketch();
    EXPECT_EQ(Calls_Named("pxSLn", mark).size(), 1u * 2u);     /* a dashed circle each, and back */
    std::set<std::pair<int, int>> filled;
    for (const kwvtest::DrawCall& f : Fills_In(UI_LIGHT_GREEN, mark)) {
        const std::vector<int> b = Bounds_Of(f);
        filled.insert({(b[0] + b[2]) / 2, (b[1] + b[3]) / 2});
    }
    EXPECT_EQ(filled.size(), 1u);
    /* the one row, p1 drawn at 5 d = 100: X_1 = right end - 0.5·100, y = 10 + 30 = 40 */
    ASSERT_FALSE(filled.empty());
    EXPECT_NEAR(filled.begin()->first, Right_End() - 50, 1);
    EXPECT_NEAR(filled.begin()->second, 40, 1);
    EXPECT_EQ(Texts_In("Fb", UI_DARK_RED_2, mark), 1);
    /* the dimensions: e2 above and below the one bolt, no p2 */
    const std::pair<const char*, int> labels[] = {{"p1", 0}, {"e1", 1}, {"e2", 2}, {"p2", 0}};
    for (const auto& l : labels) {
        int n = 0;
        for (const kwvtest::DrawCall& c : Calls_Named("pxText", mark))
            n += c.text == l.first;
        EXPECT_EQ(n, l.second) << l.first;
    }
}

/* A p2 stored with one bolt a row is kept in its field and said under it
   as the neighbour's distance the 2010 k1 reads, on the side of the bound
   where it is given. */
TEST_F(PlateBearingPage, OneBoltARowSaysTheStoredP2)
{
    const char* NOTE = "Abstand zur Nachbarschraube, in km ber\x81" "cksichtigt";
    struct Case { int n_s2; double p2; bool noted; };
    const Case CASES[] = { {1, 80.0, true}, {1, 0.1001, true}, {1, 0.0999, false}, {2, 80.0, false} };
    for (const Case& c : CASES) {
        Open(12, EDITION_2010);
        rec.n_s2 = c.n_s2;
        rec.p2 = c.p2;
        Component_Record_To_Form(&JOB, 12);
        Draw();
        const ViewItem* note = Caption_With(view, NOTE);
        EXPECT_EQ(note != nullptr, c.noted) << c.n_s2 << " " << c.p2;
        const ViewItem* field = Field_Of(view, &rec.p2);
        ASSERT_NE(field, nullptr);
        if (note) {
            EXPECT_GT(note->y, field->y);             /* under the field */
        }
        EXPECT_DOUBLE_EQ(rec.p2, c.p2);
    }
}

/* Four bolts of two rows: each row's force carries a quarter; without e1
   the part runs through the sketch and no "e1" is dimensioned. */
TEST_F(PlateBearingSketch, ForcesAndEdgeDistance)
{
    size_t mark = Sketch();
    EXPECT_EQ(Texts_In("Fb/4", UI_DARK_RED_2, mark), 2);
    int e1 = 0;
    for (const kwvtest::DrawCall& c : Calls_Named("pxText", mark))
        e1 += c.text == "e1";
    EXPECT_EQ(e1, 1);
    EXPECT_EQ(Fills_In(UI_PALE_BLUE, mark).size(), 1u);        /* the member behind the part */

    rec.e1 = 0.0;
    mark = Sketch();
    e1 = 0;
    for (const kwvtest::DrawCall& c : Calls_Named("pxText", mark))
        e1 += c.text == "e1";
    EXPECT_EQ(e1, 0);
    EXPECT_TRUE(Fills_In(UI_PALE_BLUE, mark).empty());
    std::vector<kwvtest::DrawCall> part = Fills_In(UI_LIGHT_BLUE, mark);
    ASSERT_EQ(part.size(), 1u);
    const std::vector<int> b = Bounds_Of(part[0]);
    EXPECT_EQ(b[0], 10);
    EXPECT_EQ(b[2], Right_End());
    /* B = (2 - 1) * 80 + 2 * 30 = 140 mm */
    EXPECT_EQ(b[3] - b[1], 140);
}

/* On the page the e1 / p1 dimension runs in the strip below the plate,
   inside the sketch's frame: nothing of the sketch (lines, marks, labels)
   comes within 8 px of the frame's bottom edge (before, the extension lines
   ended on it and the labels stood on it). */
TEST_F(PlateBearingPage, DimensionsBelowThePlateStayInsideTheFrame)
{
    Open(12, EDITION_2025);
    const size_t mark = kwvtest::Draw_Calls().size();
    int used = 0;
    Component_Sketch(&JOB, 12, 500, 300, 1100, 700, &used);
    /* the frame is filled white and outlined first; the sketch follows
       from its next fill on */
    const std::vector<kwvtest::DrawCall>& all = kwvtest::Draw_Calls();
    size_t frame = mark, first = mark;
    while (frame < all.size() && all[frame].name != "pxFill")
        frame++;
    ASSERT_LT(frame, all.size());
    const int bottom = Bounds_Of(all[frame])[3];
    for (first = frame + 1; first < all.size() && all[first].name != "pxFill"; first++) {
    }
    int lowest = -1, labels = 0;
    for (size_t i = first; i < all.size(); i++) {
        const kwvtest::DrawCall& c = all[i];
        if (c.name == "pxText") {
            labels += c.text == "e1" || c.text == "p1";
            lowest = std::max(lowest, c.args[1]);
        } else if (c.name == "pxTkLn") {
            lowest = std::max({lowest, c.args[1], c.args[3]});
        } else if (c.name == "pxFill") {
            lowest = std::max(lowest, Bounds_Of(c)[3]);
        }
    }
    EXPECT_EQ(labels, 2);
    EXPECT_LE(lowest, bottom - 8) << "frame bottom " << bottom;
}

/* A narrow part (small p2 and e2) lets the width set the scale, and the
   sketch reaches the frame's right edge: the labels of the dimensions
   across the force stand beside their line inside the frame, clear of its
   edge (before, they were cut by it). */
TEST_F(PlateBearingPage, DimensionsAcrossTheForceStayInsideTheFrame)
{
    struct Case { double e2, p2; };
    const Case CASES[] = { {12.0, 23.0}, {30.0, 25.0}, {30.0, 80.0} };
    for (const Case& c : CASES) {
        Open(12, EDITION_2025);
        rec.e2 = c.e2;
        rec.p2 = c.p2;
        const size_t mark = kwvtest::Draw_Calls().size();
        int used = 0;
        Component_Sketch(&JOB, 12, 500, 300, 1100, 700, &used);
        const std::vector<kwvtest::DrawCall>& all = kwvtest::Draw_Calls();
        size_t frame = mark;
        while (frame < all.size() && all[frame].name != "pxFill")
            frame++;
        ASSERT_LT(frame, all.size());
        const int right = Bounds_Of(all[frame])[2];
        int labels = 0;
        for (size_t i = frame + 1; i < all.size(); i++) {
            const kwvtest::DrawCall& t = all[i];
            if (t.name != "pxText" || (t.text != "e2" && t.text != "p2"))
                continue;
            int ext[4];
            Pop_RFont(0x1000);
            const int width = pxQTxX(t.text.c_str(), (int)t.text.size(), ext);
            Push_RFont();
            EXPECT_LE(t.args[0] + width, right - 1) << t.text << " e2 " << c.e2 << " p2 " << c.p2;
            labels++;
        }
        EXPECT_EQ(labels, 3) << "e2 " << c.e2 << " p2 " << c.p2;
    }
}

/* A parametrised angle stored with a name (the sample's "L 120 X 10"):
   the 2025 page and its save keep the name; a switch from the manager road
   on the page drops the manager's name. */
TEST_F(PlateBearingPage, AParametrisedAngleKeepsItsStoredName)
{
    Open(12, EDITION_2025);
    rec.angle_flag = 1;
    ASSERT_EQ(rec.angle.source, SOURCE_MANAGER);
    Changed();
    rec.angle.source = SOURCE_PARAMETRIC;              /* switched on the page */
    Changed();
    EXPECT_EQ(Trimmed(rec.angle.name), "");

    Open(12, EDITION_2025);
    rec.angle_flag = 1;
    rec.angle.source = SOURCE_PARAMETRIC;              /* as the file stores it */
    snprintf(rec.angle.name, sizeof rec.angle.name, "%s", "L 120 X 10");
    Changed();
    Plate_Bearing_Form_To_Record(&rec);
    Changed();
    EXPECT_EQ(Trimmed(rec.angle.name), "L 120 X 10");
}

}  // namespace
}  // namespace forms_plate_bearing_form_test
