#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "components_2_8.h"
#include "formkit/uiutil.h"
#include "forms/bolt_rows.h"
#include "forms/end_plate_form.h"
#include "stahl_ec3/enddlg.h"

namespace forms_end_plate_test {
namespace {

namespace {

class EndPlateForm : public ComponentForm {
protected:
    EndPlateRecord* rec = nullptr;
    void SetUp() override
    {
        ComponentForm::SetUp();
        Start(5);
        rec = &job->end_plate;
    }
    /* The list on a line at x + dx, the line found by the field bound to
       the value (or by the caption). */
    const ViewItem* List_At(int dx, int y) const
    {
        for (const ViewItem* it : Items(view))
            if (it->kind == VIEW_LIST && it->x == X + dx && it->y == y)
                return it;
        return nullptr;
    }
    const ViewItem* Bolts_Per_Row() const
    {
        const ViewItem* c = Caption_With(view, "Anzahl Schrauben je Schraubenreihe");
        return c ? List_At(322, c->y) : nullptr;
    }
    /* The arrangement list of row i (from 1). */
    const ViewItem* Arrangement(int row) const
    {
        const ViewItem* line = Field_Of(view, row == 1 ? &rec->e1 : &rec->p[row - 2]);
        return line ? List_At(395, line->y) : nullptr;
    }
    const ViewItem* Rows_Field(const char* caption) const
    {
        const ViewItem* c = Caption_With(view, caption);
        if (!c)
            return nullptr;
        for (const ViewItem* it : Items(view))
            if (it->kind == VIEW_FLOAT && it->y == c->y && it->x == X + 300)
                return it;
        return nullptr;
    }
};

}

/* The counterpart's caption with its four subscripts reads in order in
   the proportional dialog font: no piece starts before the one ahead of it
   ends, the subscripts stand 2 px lower. */
TEST_F(EndPlateForm, CounterpartCaptionPiecesDoNotOverlap)
{
    EditionScope edition(EDITION_2025);
    Build();
    const ViewItem* head = Caption_With(view, "Stützenflansch (bei Trägerstoß b");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->x, X);
    std::vector<const ViewItem*> pieces;
    for (const ViewItem* it : Items(view))
        if (it->kind == VIEW_CAPTION && (it->y == head->y || it->y == head->y + 2) && it->x >= X && it->x < X + 395)
            pieces.push_back(it);
    std::sort(pieces.begin(), pieces.end(), [](const ViewItem* a, const ViewItem* b) { return a->x < b->x; });
    std::string joined;
    for (size_t i = 0; i < pieces.size(); i++) {
        joined += std::string(pieces[i]->y == head->y ? "" : "_") + pieces[i]->text;
        if (i > 0) {
            EXPECT_GE(pieces[i]->x, pieces[i - 1]->x + Get_Text_Width_In_Font(pieces[i - 1]->text, pieces[i - 1]->font))
                << pieces[i]->text;
        }
    }
    EXPECT_EQ(joined, "Stützenflansch (bei Trägerstoß b_fc = b_ep,  t_fc = t_ep):");
}

/* "!!" beside the unticked check of the corresponding row, under 2010
   only, on the box's second line at x + 295. */
TEST_F(EndPlateForm, CorrespondingRowMark)
{
    struct Case {
        int edition, ticked;
        bool mark;
    };
    const Case CASES[] = {{EDITION_2010, 0, true}, {EDITION_2010, 1, false}, {EDITION_2025, 0, false}};
    for (const Case& c : CASES) {
        EditionScope edition(c.edition);
        rec->check_corresponding_row = c.ticked;
        Build();
        const ViewItem* box = Box("T-Stummel: wenn Schraubenreihe im Überstand,");
        ASSERT_NE(box, nullptr);
        const ViewItem* second = Caption_With(view, "auf korrespondierende Reihe prüfen");
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->x, X + 88);
        EXPECT_EQ(second->y, box->y + 14);
        const ViewItem* mark = Caption_At(view, X + 295, second->y);
        EXPECT_EQ(mark != nullptr, c.mark) << c.edition << " " << c.ticked;
        if (mark) {
            EXPECT_STREQ(mark->text, "!!");
            EXPECT_EQ(mark->colour, UI_RED);
        }
    }
}

/* The rib is offered on an overhang the check takes as one (above
   0.01 mm), where it reads the rib; its hints stand on the width and the
   recess lines. The filler metal follows the welds. */
TEST_F(EndPlateForm, RibAndFiller)
{
    EditionScope edition(EDITION_2025);
    rec->h_pu = 0.01;
    rec->rib = 1;
    Build();
    EXPECT_EQ(Box("Dreieckrippe im Überstand"), nullptr);
    EXPECT_EQ(Field_Of(view, &rec->a_R), nullptr);
    EXPECT_NE(Box("Schweißzusatzwerkstoff bei hochfesten Blechen"), nullptr);
    rec->h_pu = 0.0101;
    Build();
    EXPECT_NE(Box("Dreieckrippe im Überstand"), nullptr);
    EXPECT_NE(Field_Of(view, &rec->a_R), nullptr);
    rec->h_pu = 80;
    rec->rib_plate.t = 10;
    rec->rib_plate.l = 80;
    Build();
    ASSERT_NE(Box("Dreieckrippe im Überstand"), nullptr);
    const ViewItem* width = Field_Of(view, &rec->rib_plate.b);
    ASSERT_NE(width, nullptr);
    const ViewItem* hint = Caption_With(view, "b    = 0:  wie Länge");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->y, width->y);
    EXPECT_EQ(hint->x, X + 223);
    EXPECT_STREQ(Caption_At(view, X + 229, hint->y + 2)->text, "R");
    const ViewItem* recess = Caption_With(view, "c    = 0:  1.5xNahtschenkel");
    ASSERT_NE(recess, nullptr);
    EXPECT_EQ(recess->y, Field_Of(view, &rec->c_R)->y);
    EXPECT_EQ(recess->colour, UI_BROWN);
    /* the T-stub without welds and no stiffener: no filler metal */
    rec->welds_ignored = 1;
    Build();
    EXPECT_EQ(Box("Schweißzusatzwerkstoff bei hochfesten Blechen"), nullptr);
    EditionScope older(EDITION_2010);
    rec->welds_ignored = 0;
    Build();
    EXPECT_EQ(Box("Schweißzusatzwerkstoff bei hochfesten Blechen"), nullptr);
}

/* The form edits one flange weld a_f; the compression flange's a_f2
   takes what is typed at the next conversion, and keeps the file's value
   while a_f is not changed on the page. */
TEST_F(EndPlateForm, CompressionFlangeWeldFollowsTheTypedOne)
{
    EditionScope edition(EDITION_2010);
    for (double typed : {8.0, 0.0}) {
        Store();
        rec->a_f = 5;
        rec->a_f2 = 5;
        Build();
        Type_Value(Field_Of(view, &rec->a_f), typed);
        Convert();
        EXPECT_DOUBLE_EQ(rec->a_f, typed);
        EXPECT_DOUBLE_EQ(rec->a_f2, typed);
    }
    Store();
    rec->a_f = 5;
    rec->a_f2 = 4;
    Build();
    Convert();
    Build();
    Convert();
    EXPECT_DOUBLE_EQ(rec->a_f, 5);
    EXPECT_DOUBLE_EQ(rec->a_f2, 4);
}

/* A weld thicker than the HE 280 A flange (13 mm) or web (8 mm) keeps
   what was typed; a line below it says what is computed with, under the
   field that shows it, in the brown of a working value (red is a
   refusal's). */
TEST_F(EndPlateForm, LimitedWeldsAreSaidBelowTheirFields)
{
    EditionScope edition(EDITION_2010);
    struct NoteCase { double a_f, a_w, a_f2; const char* note; };
    static const NoteCase CASES[] = {
        { 25, 4, 7, "gerechnet mit af = 13.0 mm" },
        { 7, 9, 7, "gerechnet mit aw = 8.0 mm" },
        { 7, 4, 7, nullptr },
        /* the compression flange's weld, which the page shows as af: left
           at 0 in the file it is af */
        { 7, 4, 0, "gerechnet mit af am unteren Flansch = 7.0 mm" },
    };
    for (const NoteCase& c : CASES) {
        Store();
        rec->a_f = c.a_f;
        rec->a_w = c.a_w;
        rec->a_f2 = c.a_f2;
        Build();
        int notes = 0;
        for (const ViewItem* it : Items(view))
            if (it->kind == VIEW_CAPTION && it->text && strncmp(it->text, "gerechnet mit", 13) == 0)
                notes++;
        EXPECT_EQ(notes, c.note ? 1 : 0) << c.a_f << " " << c.a_w;
        if (c.note) {
            const ViewItem* note = Caption_With(view, c.note);
            ASSERT_NE(note, nullptr) << c.note;
            EXPECT_EQ(note->colour, UI_BROWN);
        }
        Convert();
        EXPECT_DOUBLE_EQ(rec->a_f, c.a_f);
        EXPECT_DOUBLE_EQ(rec->a_w, c.a_w);
        EXPECT_DOUBLE_EQ(rec->a_f2, c.a_f2);
    }
}

/* From the beam profile: no beam lines, no free-edge box; the flag keeps
   its value and counts as 0 while the beam is a profile. */
TEST_F(EndPlateForm, BeamFromProfile)
{
    EditionScope edition(EDITION_2010);
    rec->beam_source = 0;
    rec->last_row_at_edge = 1;
    Build();
    EXPECT_NE(Field_Of(view, &rec->h_b), nullptr);
    EXPECT_EQ(Field_Of(view, &rec->h_b)->x, X + 300);
    EXPECT_STREQ(Caption_At(view, X + 271, Field_Of(view, &rec->t_fb2)->y + 2)->text, "fb,u");
    ASSERT_NE(Box("letzte Schraubenreihe liegt am freien Rand"), nullptr);
    rec->beam_source = 1;
    Build();
    EXPECT_EQ(Field_Of(view, &rec->h_b), nullptr);
    EXPECT_EQ(Box("letzte Schraubenreihe liegt am freien Rand"), nullptr);
    Store();
    EXPECT_EQ(rec->last_row_at_edge, 1);
    EndPlateRecord w;
    End_Plate_In_Use(rec, &w, nullptr);
    EXPECT_EQ(w.last_row_at_edge, 0);
}

/* Choosing "4": the method list (always editable), w_2 and the
   arrangement lists; the next conversion gives every row four bolts, the
   following shows "4 " for each. Then "2a" and "2i" store two outer or
   inner bolts, and "2" goes back to two bolts keeping the flags. */
TEST_F(EndPlateForm, RowModels)
{
    EditionScope edition(EDITION_2010);
    rec->n_rows = rec->n_group_rows = 3;
    Build();
    EXPECT_EQ(Field_Of(view, &rec->w2), nullptr);
    const ViewItem* per_row = Bolts_Per_Row();
    ASSERT_NE(per_row, nullptr);
    EXPECT_EQ(per_row->entries[1].colour, UI_RED);
    EXPECT_STREQ(per_row->entries[1].text, "4");
    *per_row->value = 1;
    Build();
    const ViewItem* method = Caption_With(view, "Berechnungsmethode");
    ASSERT_NE(method, nullptr);
    const ViewItem* methods = List_At(258, method->y);
    ASSERT_NE(methods, nullptr);
    EXPECT_EQ(methods->enabled, &ITEM_ENABLED);
    EXPECT_EQ(*methods->value, rec->four_bolt_method);
    for (int i = 0; i < 3; i++)
        EXPECT_LE(strlen(methods->entries[i].text), 11u);
    EXPECT_STREQ(methods->entries[0].text, "Fo.-Bericht");
    EXPECT_STREQ(methods->entries[1].text, "Dissertat.");
    EXPECT_STREQ(methods->entries[2].text, "Handbuch");
    EXPECT_NE(Field_Of(view, &rec->w2), nullptr);
    EXPECT_STREQ(Caption_At(view, X + 270, Field_Of(view, &rec->w2)->y + 2)->text, "2");
    ASSERT_NE(Arrangement(3), nullptr);
    /* as read: row kinds 1 (inner), two bolts: "2i" */
    EXPECT_EQ(*Arrangement(1)->value, ROW_INNER_BOLTS);

    Convert();
    EXPECT_EQ(rec->n_sr, 4);
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(rec->row_bolts[i], 4) << i;
        EXPECT_EQ(rec->row_kind[i], 1) << i;
    }
    Build();
    for (int row = 1; row <= 3; row++)
        EXPECT_EQ(*Arrangement(row)->value, ROW_FOUR_BOLTS) << row;

    *Arrangement(2)->value = ROW_OUTER_BOLTS;
    *Arrangement(3)->value = ROW_INNER_BOLTS;
    Store();
    EXPECT_EQ(rec->row_bolts[0], 4);
    EXPECT_EQ(rec->row_bolts[1], 2);
    EXPECT_EQ(rec->row_kind[1], 0);
    EXPECT_EQ(rec->row_bolts[2], 2);
    EXPECT_EQ(rec->row_kind[2], 1);
    Show();
    Build();
    *Bolts_Per_Row()->value = 0;
    Store();
    EXPECT_EQ(rec->n_sr, 2);
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(rec->row_bolts[i], 2) << i;
    EXPECT_EQ(rec->row_kind[1], 0);
    EXPECT_EQ(rec->row_kind[2], 1);
}

/* The note below the sketch while the record holds four bolts per row. */
TEST_F(EndPlateForm, FourBoltNote)
{
    rec->n_sr = 4;
    Show();
    int y = 500;
    Component_Extra_Form(job, 5, view, 700, &y, 700, 1);
    std::vector<const ViewItem*> items = Items(view);
    ASSERT_EQ(items.size(), 5u);
    const int x_n = (700 + 700 - 445) / 2;
    const int dy[5] = {0, 18, 18 + 22, 36 + 22, 54 + 22};
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(items[i]->x, x_n);
        EXPECT_EQ(items[i]->y, 522 + dy[i]);
        EXPECT_EQ(items[i]->colour, UI_BLUE);
    }
    EXPECT_STREQ(items[4]->text, "Randbedingungen durchgeführt.");
    EXPECT_EQ(y, 500 + 54 + 2 * 22);
}

/* A count below 1 or above 20 stays as typed (0.5 is the count 0) for
   the check to name; a record with 25 rows in memory is converted and drawn
   within its 20 slots. */
TEST_F(EndPlateForm, RowCountsWithinTwenty)
{
    EditionScope edition(EDITION_2010);
    Build();
    const ViewItem* rows = Rows_Field("Anzahl Schraubenreihen insgesamt");
    const ViewItem* groups = Rows_Field("Anzahl Schraubenreihen zur Gruppenbildung");
    ASSERT_NE(rows, nullptr);
    ASSERT_NE(groups, nullptr);
    EXPECT_EQ(rows->change_float, Clamp_Non_Negative);
    EXPECT_EQ(groups->change_float, Clamp_Non_Negative);
    Type_Value(rows, 21);
    Type_Value(groups, 0.5);
    Store();
    EXPECT_EQ(rec->n_rows, 21);
    EXPECT_EQ(rec->n_group_rows, 0);
    EXPECT_EQ(Component_Check(job, 5, nullptr, 0, 0), 1);
    /* one spacing line followed by 34 px */
    rec->n_rows = 2;
    Show();
    Build();
    const ViewItem* p12 = Field_Of(view, &rec->p[0]);
    ASSERT_NE(p12, nullptr);
    EXPECT_EQ(Box("Schraubengruppen automatisch bilden")->y, p12->y + 34);
    EXPECT_EQ(Field_Of(view, &rec->p[1]), nullptr);

    Store();
    rec->n_rows = rec->n_group_rows = 25;
    rec->n_sr = 4;
    Show();
    Build();
    EXPECT_NE(Field_Of(view, &rec->p[18]), nullptr);
    Store();
    EXPECT_EQ(rec->n_rows, 25);
    EXPECT_EQ(Component_Check(job, 5, nullptr, 0, 0), 1);
    auto shanks = [&]() {
        const size_t from = kwvtest::Draw_Calls().size();
        const int result = End_Plate_Sketch(rec, 0, 0, 400, 900, 0.2, nullptr);
        int fills = 0;
        const std::vector<kwvtest::DrawCall>& calls = kwvtest::Draw_Calls();
        for (size_t i = from; i < calls.size(); i++)
            if (calls[i].name == "pxFill" && calls[i].colour == Nearest_RGB_Color(219, 232, 219))
                fills++;
        return std::make_pair(result, fills);
    };
    const std::pair<int, int> many = shanks();
    EXPECT_EQ(many.first, 1);
    rec->n_rows = rec->n_group_rows = 1;        /* the check raises n to n_g */
    const std::pair<int, int> one = shanks();
    EXPECT_GT(one.second, 0);
    EXPECT_EQ(many.second, 20 * one.second);
    Show();
}

/* ---- Sketch ---- */

class EndPlateSketch : public SketchCalls {
protected:
    EndPlateRecord rec;
    void SetUp() override
    {
        SketchCalls::SetUp();
        End_Plate_Defaults(&rec);
    }
};

/* Without t_fc the counterpart flange is 0.05 b_ep thick; the beam of the
   defaults (HE280A) has both flanges with their four welds. Scale 0.5,
   rectangle (0, 0)-(400, 600): u = 0.5 x 28 = 14, x_F = 10 + P(112) +
   P(14) + P(0.5 x 14) = 143, the flange from 143 - 7 = 136. */
TEST_F(EndPlateSketch, CounterpartAndWelds)
{
    EditionScope edition(EDITION_2010);
    rec.t_fc = 0;
    Mark();
    End_Plate_Sketch(&rec, 0, 0, 400, 600, 0.5, nullptr);
    std::vector<std::vector<int>> blue = Fills(Nearest_RGB_Color(196, 196, 255));
    ASSERT_FALSE(blue.empty());
    EXPECT_EQ(blue[0], std::vector<int>({136, 10, 143, 10 + 580}));
    int welds = 0;
    for (const kwvtest::DrawCall& c : Named("pxFill"))
        if (c.colour == Nearest_RGB_Color(130, 130, 130) && c.args[0] == 3)
            welds++;
    EXPECT_EQ(welds, 4);
    /* a beam given by its dimensions with the last row at the free edge:
       no lower flange, two welds (a profile always has both flanges) */
    const size_t flanges = blue.size();
    rec.beam_source = 0;
    rec.last_row_at_edge = 1;
    Mark();
    End_Plate_Sketch(&rec, 0, 0, 400, 600, 0.5, nullptr);
    EXPECT_EQ(Fills(Nearest_RGB_Color(196, 196, 255)).size(), flanges - 1);
    welds = 0;
    for (const kwvtest::DrawCall& c : Named("pxFill"))
        if (c.colour == Nearest_RGB_Color(130, 130, 130) && c.args[0] == 3)
            welds++;
    EXPECT_EQ(welds, 2);
}

/* Drawn as computed: a beam given with its compression flange left at 0
   has the tension flange's 13 mm there, the field keeps the 0. */
TEST_F(EndPlateSketch, CompressionFlangeLeftAtZeroIsDrawnAsComputed)
{
    EditionScope edition(EDITION_2010);
    rec.beam_source = 0;
    rec.t_fb2 = 0;
    Mark();
    End_Plate_Sketch(&rec, 0, 0, 400, 600, 0.5, nullptr);
    std::vector<std::vector<int>> blue = Fills(Nearest_RGB_Color(196, 196, 255));
    ASSERT_EQ(blue.size(), 3u);
    EXPECT_EQ(blue[2][3] - blue[2][1], Round_Pixel(0.5 * 13));
    EXPECT_DOUBLE_EQ(rec.t_fb2, 0);
}

/* The force stands halfway between rows 1 and 2, "Fep" on the beam side;
   the arrows are e_h pixels long, at least 15. */
TEST_F(EndPlateSketch, Force)
{
    EditionScope edition(EDITION_2010);
    ASSERT_EQ(End_Plate_Sketch(&rec, 0, 0, 400, 600, 0.5, nullptr), 0);
    /* y_1 = 10 + P(0.5 (e_h + 40)), y_A = cut(y_1 + P(0.5 x 95) / 2) */
    const int y_1 = 10 + Round_Pixel(0.5 * (rec.bolts.e + 40));
    const int y_A = (int)(y_1 + Round_Pixel(0.5 * 95) / 2.0);
    std::vector<std::vector<int>> arrows = Arrows();
    ASSERT_EQ(arrows.size(), 2u);
    EXPECT_EQ(arrows[0][1], y_A);
    const int N = (int)std::fmax(rec.bolts.e, 15.0);
    EXPECT_EQ(arrows[1][2] - arrows[1][0], 2 * (N / 2));
    EXPECT_EQ(Texts(), std::vector<std::string>({"Fep"}));
}

/* An invalid record is drawn in full, then the two red lines in the band
   below the rectangle that the page reserves for them. */
TEST_F(EndPlateSketch, InvalidInputDrawsThePictureFirst)
{
    EditionScope edition(EDITION_2010);
    rec.std_factors = 0;
    rec.gamma_M0 = 0;
    EXPECT_EQ(End_Plate_Sketch(&rec, 40, 20, 400, 600, 0.5, nullptr), 1);
    std::vector<kwvtest::DrawCall> calls = Since();
    ASSERT_GE(calls.size(), 3u);
    std::vector<kwvtest::DrawCall> texts = Named("pxText");
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1].text, "Fehler in den Eingabedaten");
    EXPECT_EQ(texts[1].args, std::vector<int>({70, 600 + 18}));
    EXPECT_EQ(texts[2].args, std::vector<int>({70, 600 + 38}));
    EXPECT_FALSE(Named("pxFill").empty());
}

/* A four-bolt method kept beyond the three (-1, 3, 7) is computed as the
   handbook's: the list shows "Handbuch" with the note under it, the record
   keeps the stored method until the user picks a row, and the row picked
   is stored. */
TEST_F(EndPlateForm, AKeptMethodShowsTheRowItIsComputedWith)
{
    for (int stored : {-1, 3, 7}) {
        SCOPED_TRACE(testing::Message() << "method " << stored);
        Start(5);
        rec = &job->end_plate;
        rec->n_rows = rec->n_group_rows = 3;
        rec->n_sr = 4;
        rec->four_bolt_method = stored;
        Build();
        const ViewItem* method = Caption_With(view, "Berechnungsmethode");
        ASSERT_NE(method, nullptr);
        const ViewItem* methods = List_At(258, method->y);
        ASSERT_NE(methods, nullptr);
        EXPECT_EQ(*methods->value, 2) << "the row of the method it is computed with";
        const ViewItem* note = Caption_With(view, ("gespeichert " + std::to_string(stored) + ", gerechnet mit \"Handbuch\"").c_str());
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->colour, UI_RED);
        Store();
        EXPECT_EQ(rec->four_bolt_method, stored);
        Build();
        methods = List_At(258, Caption_With(view, "Berechnungsmethode")->y);
        *methods->value = 0;
        Store();
        EXPECT_EQ(rec->four_bolt_method, 0);
    }
}

}  // namespace
}  // namespace forms_end_plate_test
