/* The page's notes of the input errors the check finds: each stands in red
   under the field it is about, names the field's symbol, its value and
   what is allowed, and what the form builds below that row moves down, so
   that nothing overlaps. */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "components_2_8.h"
#include "support/edition_scope.h"
#include "platform/print_symbols.h"
#include "forms/error_notes.h"
#include "stahl_ec3/komponenten/input_errors.h"

namespace forms_error_notes_test {
namespace {

namespace {

class ErrorNote : public ComponentForm {};

void Panel_Bolted_Stiffeners_Without_Distance(JobRecord* job)
{
    job->column_web_panel.bolted = 1;
    job->column_web_panel.stiffeners = 1;
    job->column_web_panel.d_st = 0.0;
}

void Compression_Stiffeners_Without_Distance(JobRecord* job)
{
    job->column_web_compression.stiffener = 1;
    job->column_web_compression.d_st = 0.0;
}

void Compression_Stiffener_Without_Thickness(JobRecord* job)
{
    job->column_web_compression.stiffener = 1;
    job->column_web_compression.d_st = 150.0;
    job->column_web_compression.stiffeners.t = 0.0;
    job->column_web_compression.stiffeners.b = 120.0;
}

void Cleat_Leg_Without_Thickness(JobRecord* job)
{
    job->flange_cleat.profile_flag = 0;        /* the legs typed */
    job->flange_cleat.t_1a = 0.0;
}

/* the cleat from a parametrised angle, its leg at the beam flange (the
   angle's first leg, t_w) thinner than 0.01 mm */
void Cleat_Angle_Leg_Too_Thin(JobRecord* job)
{
    job->flange_cleat.profile_flag = 1;
    job->flange_cleat.profile.source = SOURCE_PARAMETRIC;
    job->flange_cleat.profile.t_w = 0.005;
}

/* 2025: an angle connected by its first leg, parametrised, the leg
   thinner than 0.1 mm */
void Bearing_Angle_Leg_Too_Thin(JobRecord* job)
{
    job->plate_bearing.angle_flag = 1;
    job->plate_bearing.leg = 1;
    job->plate_bearing.angle.source = SOURCE_PARAMETRIC;
    job->plate_bearing.angle.t_w = 0.05;
}

void Cleat_Bolts_Without_Edge_Distance(JobRecord* job)
{
    job->flange_cleat.e1 = 0.0;
}

void Plate_Own_Factor_Zero(JobRecord* job)
{
    job->plate.std_factors = 0;
    job->plate.gamma_M0 = 0.0;
}

void Haunch_Own_Factor_Zero(JobRecord* job)
{
    job->haunched_beam.std_factors = 0;
    job->haunched_beam.gamma_M1 = 0.0;
}

void Haunch_Angle_Beyond_A_Right_Angle(JobRecord* job)
{
    job->haunched_beam.alpha_v = 95.0;
}

void Flange_Own_Factor_Zero(JobRecord* job)
{
    job->beam_flange_compression.std_factors = 0;
    job->beam_flange_compression.gamma_M0 = 0.0;
}

void Web_Own_Factor_Zero(JobRecord* job)
{
    job->beam_web_tension.std_factors = 0;
    job->beam_web_tension.gamma_M0 = 0.0;
}

void Shear_Own_Factor_Zero(JobRecord* job)
{
    job->bolts_shear.std_factors = 0;
    job->bolts_shear.gamma_M2 = 0.0;
}

void Thermal_Plate_Without_Thickness(JobRecord* job)
{
    job->thermal_end_plate.t_p = 0.0;
}

/* the end plate reaches from -(z_se + u_e) = -170 to l_e - z_se + u_e
   = 170 mm about the system axis */
void Thermal_Row_Above_The_Plate(JobRecord* job)
{
    job->thermal_end_plate.z_r[0] = -200.0;
}

/* a beam 400 mm high on the 320 mm layer (axis 150 mm below its top,
   160 mm below the layer's) reaches 250 mm below the axis, the layer
   160 mm */
void Thermal_Beam_Higher_Than_The_Layer(JobRecord* job)
{
    job->thermal_end_plate.h_b = 400.0;
}

/* a welded beam flange: without a weld, or too thin for the web (HE 280 A,
   t_wc 8) whatever its weld */
void Welded_Flange_Without_Weld(JobRecord* job)
{
    job->column_web_tension.connection = 0;
    job->column_web_tension.a_b = 0.0;
}

void Welded_Flange_Too_Thin_For_The_Web(JobRecord* job)
{
    job->column_web_tension.connection = 0;
    job->column_web_tension.t_fb = 5.0;
    job->column_web_tension.a_b = 7.0;
}

/* the column by its dimensions (the defaults take HE 280 A from the
   profile data) */
void Compression_Column_Web_Thinner_Than_Its_Bound(JobRecord* job)
{
    job->column_web_compression.profile.source = SOURCE_PARAMETRIC;
    job->column_web_compression.profile.t_w = 0.005;
}

/* a web plate without a thickness of its own, as thick as the typed web */
void Compression_Web_Plate_As_Thin_As_The_Web(JobRecord* job)
{
    job->column_web_compression.profile_flag = 0;
    job->column_web_compression.t_wc = 0.05;
    job->column_web_compression.n_plates = 1;
    job->column_web_compression.web_plate.t = 0.0;
}

void Panel_Column_Without_Lower_Flange(JobRecord* job)
{
    job->column_web_panel.column_profile.source = SOURCE_PARAMETRIC;
    job->column_web_panel.column_profile.t_fu = 0.0;
}

/* welds to be considered, without a throat */
void Web_Welds_Without_Throat(JobRecord* job)
{
    job->beam_web_tension.welds = 1;
    job->beam_web_tension.a_w = 0.0;
}

/* a width only a file can hold: the check passes, the resistance is < 0 */
void Web_Width_Negative(JobRecord* job)
{
    job->beam_web_tension.b_eff = -100.0;
}


}

TEST_F(ErrorNote, StandsUnderItsFieldAndNamesSymbolValueAndLimit)
{
    struct Case {
        int component;
        void (*set)(JobRecord* job);
        double* (*field)(JobRecord* job);
        const char* note;
        const char* label_below = nullptr;  /* a label's second line under the field's row */
    };
    const Case CASES[] = {
        {1, Panel_Bolted_Stiffeners_Without_Distance, [](JobRecord* j) { return &j->column_web_panel.d_st; },
         "dst = 0.0 mm fehlt, mindestens 0.01 mm erforderlich"},
        {2, Compression_Stiffeners_Without_Distance, [](JobRecord* j) { return &j->column_web_compression.d_st; },
         "dst = 0.0 mm, > 0 erforderlich"},
        {2, Compression_Stiffener_Without_Thickness,
         [](JobRecord* j) { return &j->column_web_compression.stiffeners.t; }, "t = 0.0 mm, > 0 erforderlich"},
        /* the web thickness the check takes from the profile: under the
           profile's field */
        {2, Compression_Column_Web_Thinner_Than_Its_Bound,
         [](JobRecord* j) { return &j->column_web_compression.profile.t_w; },
         "twc = 0.005 mm, mindestens 0.01 mm erforderlich"},
        /* the plate's thickness refused stands under the web's field too */
        {2, Compression_Web_Plate_As_Thin_As_The_Web, [](JobRecord* j) { return &j->column_web_compression.t_wc; },
         "Stegblech: t = 0.05 mm, mindestens 0.1 mm erforderlich"},
        {6, Cleat_Leg_Without_Thickness, [](JobRecord* j) { return &j->flange_cleat.t_1a; },
         "t1a = 0.0 mm, > 0 erforderlich", "der am Stützenflansch anliegt"},
        /* a leg taken from the angle: under the angle's dimension it is */
        {6, Cleat_Angle_Leg_Too_Thin, [](JobRecord* j) { return &j->flange_cleat.profile.t_w; },
         "t2a = 0.005 mm, mindestens 0.01 mm erforderlich"},
        {12, Bearing_Angle_Leg_Too_Thin, [](JobRecord* j) { return &j->plate_bearing.angle.t_w; },
         "t = 0.05 mm, mindestens 0.1 mm erforderlich"},
        {6, Cleat_Bolts_Without_Edge_Distance, [](JobRecord* j) { return &j->flange_cleat.e1; },
         "e1 = 0.0 mm, > 0 erforderlich", "der Schraubenreihe vom Zugrand des Flanschwinkels"},
        {7, Flange_Own_Factor_Zero, [](JobRecord* j) { return &j->beam_flange_compression.gamma_M0; },
         G_GAMMA "M0 = 0.00, > 0 erforderlich"},
        {8, Web_Own_Factor_Zero, [](JobRecord* j) { return &j->beam_web_tension.gamma_M0; },
         G_GAMMA "M0 = 0.00, > 0 erforderlich"},
        {11, Shear_Own_Factor_Zero, [](JobRecord* j) { return &j->bolts_shear.gamma_M2; },
         G_GAMMA "M2 = 0.00, > 0 erforderlich"},
        {15, Thermal_Plate_Without_Thickness, [](JobRecord* j) { return &j->thermal_end_plate.t_p; },
         "tp = 0.0 mm, > 0 erforderlich"},
        {15, Thermal_Row_Above_The_Plate, [](JobRecord* j) { return &j->thermal_end_plate.z_r[0]; },
         "Schraubenreihe 1 außerhalb des Stirnblechs: zr,1 = -200.0 mm, zulässig -170.0 bis 170.0 mm",
         "von der Systemachse"},
        /* the note gives the list's reason, not the length alone */
        {15, Thermal_Beam_Higher_Than_The_Layer, [](JobRecord* j) { return &j->thermal_end_plate.layer.l; },
         "Die Trennschichtlänge deckt nicht die gesamte Trägerhöhe ab (le = 320.0 mm)"},
        {8, Web_Width_Negative, [](JobRecord* j) { return &j->beam_web_tension.b_eff; },
         "beff,t,wb = -100.0 mm, > 0 erforderlich (sonst Widerstand < 0)", "i.A. leff oder "},
        {9, Plate_Own_Factor_Zero, [](JobRecord* j) { return &j->plate.gamma_M0; },
         G_GAMMA "M0 = 0.00, > 0 erforderlich"},
        {20, Haunch_Own_Factor_Zero, [](JobRecord* j) { return &j->haunched_beam.gamma_M1; },
         G_GAMMA "M1 = 0.00, > 0 erforderlich"},
        {20, Haunch_Angle_Beyond_A_Right_Angle, [](JobRecord* j) { return &j->haunched_beam.alpha_v; },
         G_ALPHA "v = 95.0" G_DEGREE ", zulässig 0" G_DEGREE " " G_LE " " G_ALPHA "v < 90" G_DEGREE},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.note);
        /* the page of the sound record: where the form ends */
        Start(c.component);
        Build();
        const int sound_end = y;
        /* (a page may have red small captions of its own, such as a
           withdrawn approval: the sound record has no note of an error) */
        EXPECT_EQ(Caption_With(view, c.note), nullptr);
        EXPECT_EQ(Input_Error_Count(), 0);
        Store();

        Start(c.component);
        c.set(job);
        Build();
        const ViewItem* field = Field_Of(view, c.field(job));
        ASSERT_NE(field, nullptr);
        const ViewItem* note = Caption_With(view, c.note);
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->colour, UI_RED);
        EXPECT_EQ(note->x, field->x);
        /* a label in two lines stays whole: the note stands under both */
        int row_end = field->y;
        if (c.label_below) {
            const ViewItem* label = nullptr;
            for (const ViewItem* it : Items(view))
                if (it->kind == VIEW_CAPTION && it->text && strncmp(it->text, c.label_below, strlen(c.label_below)) == 0 &&
                    it->y > field->y && it->y < field->y + FORM_NOTE_STEP)
                    label = it;
            ASSERT_NE(label, nullptr) << "the label's second line left its row";
            EXPECT_LE(label->y, field->y + FORM_SMALL_NOTE_STEP);
            row_end = label->y;
        }
        EXPECT_EQ(note->y, row_end + FORM_NOTE_STEP);
        /* the note takes its line: nothing else stands between the row
           and the next line under the note */
        for (const ViewItem* it : Items(view))
            if (it != note && it->y > row_end + 4 && it->y < note->y + FORM_PAIR_STEP)
                ADD_FAILURE() << "item of kind " << it->kind << " at y " << it->y << " ("
                              << (it->text ? it->text : "") << ") overlaps the note at y " << note->y;
        EXPECT_GE(y, sound_end + FORM_NOTE_STEP);
        Store();
    }
}

/* A plate narrower than the bolts' edge distance leaves the column
   flange (K15: b_fc < b_ep - 2 (e2 - 0.5 d_p); K14: b_ep < b_fc - 2 (e2s -
   0.5 d_p)): one line and box, the note under the width and under the
   edge distance, whichever the user typed. */
TEST_F(ErrorNote, AWidthRefusedByTheEdgeDistanceStandsUnderBoth)
{
    struct Case {
        int component;
        void (*set)(JobRecord* job);
        double* (*width)(JobRecord* job);
        double* (*edge)(JobRecord* job);
        const char* lead;
    };
    const Case CASES[] = {
        {5,
         [](JobRecord* j) {
             j->end_plate.plate.b = 280.0;
             j->end_plate.b_fc = 280.0;
             j->end_plate.e2 = 15.0;
         },
         [](JobRecord* j) { return &j->end_plate.b_fc; }, [](JobRecord* j) { return &j->end_plate.e2; }, "bfc = 280.0 mm < bep - 2"},
        {4,
         [](JobRecord* j) {
             j->column_flange.connection_kind = CONNECTION_END_PLATE;
             j->column_flange.b_ep = 280.0;
             j->column_flange.e2s = 15.0;
         },
         [](JobRecord* j) { return &j->column_flange.b_ep; }, [](JobRecord* j) { return &j->column_flange.e2s; },
         "bep = 280.0 mm < bfc - 2"},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.lead);
        Start(c.component);
        c.set(job);
        Build();
        auto note_under = [this](const ViewItem* field, const char* lead) -> const ViewItem* {
            for (const ViewItem* it : Items(view))
                if (it->kind == VIEW_CAPTION && it->colour == UI_RED && it->text &&
                    strncmp(it->text, lead, strlen(lead)) == 0 && it->y > field->y &&
                    it->y <= field->y + 2 * FORM_NOTE_STEP)
                    return it;
            return nullptr;
        };
        const ViewItem* width = Field_Of(view, c.width(job));
        const ViewItem* edge = Field_Of(view, c.edge(job));
        ASSERT_NE(width, nullptr);
        ASSERT_NE(edge, nullptr);
        const ViewItem* under_width = note_under(width, c.lead);
        const ViewItem* under_edge = note_under(edge, c.lead);
        ASSERT_NE(under_width, nullptr);
        ASSERT_NE(under_edge, nullptr);
        EXPECT_STREQ(under_width->text, under_edge->text);
        Store();
    }
}

/* A note wider than the page's column stands whole in lines under the
   field, each broken at a blank and no wider than the column, one under
   the other; what follows moves down by all of them. A note that fits
   keeps its one line. K25's rows whose holes meet: the longest note. */
TEST_F(ErrorNote, ANoteWiderThanTheColumnIsWrappedWhole)
{
    static const std::string LEAD = "Schraubenreihe 2: Abstand zur Reihe 1 |zr,2 - zr,1| = 10.0 mm " G_LE " d";
    static const std::string END = "mm: die Löcher berühren oder überschneiden sich";
    for (int right : {2000, 560, 330}) {
        SCOPED_TRACE(right);
        Set_Error_Note_Column(X, right);
        Start(15);
        job->thermal_end_plate.z_r[1] = job->thermal_end_plate.z_r[0] + 10.0;
        Build();
        Set_Error_Note_Column(0, 0);
        const ViewItem* field = Field_Of(view, &job->thermal_end_plate.z_r[1]);
        ASSERT_NE(field, nullptr);
        std::vector<const ViewItem*> lines;
        for (const ViewItem* it : Items(view))
            if (it->kind == VIEW_CAPTION && it->colour == UI_RED && it->font == FONT_SUBSCRIPT && it->y > field->y &&
                it->y <= field->y + 8 * FORM_NOTE_STEP)
                lines.push_back(it);
        ASSERT_FALSE(lines.empty());
        std::string joined;
        for (size_t k = 0; k < lines.size(); k++) {
            joined += (k ? " " : "") + std::string(lines[k]->text);
            EXPECT_EQ(lines[k]->x, lines[0]->x);
            EXPECT_EQ(lines[k]->y, lines[0]->y + (int)k * FORM_NOTE_STEP);
            if (right < 2000) {
                EXPECT_LE(lines[k]->x + Get_Text_Width_In_Font(lines[k]->text, FONT_SUBSCRIPT), right) << lines[k]->text;
            }
        }
        EXPECT_EQ(joined.compare(0, LEAD.size(), LEAD), 0) << joined;
        ASSERT_GT(joined.size(), END.size());
        EXPECT_EQ(joined.compare(joined.size() - END.size(), END.size(), END), 0) << joined;
        EXPECT_EQ(lines.size() > 1, Get_Text_Width_In_Font(joined.c_str(), FONT_SUBSCRIPT) > right - X);
        /* nothing else between the row and the line under the last note line */
        for (const ViewItem* it : Items(view))
            if (std::find(lines.begin(), lines.end(), it) == lines.end() && it->y > field->y + 4 &&
                it->y < lines.back()->y + FORM_PAIR_STEP)
                ADD_FAILURE() << "item of kind " << it->kind << " at y " << it->y << " ("
                              << (it->text ? it->text : "") << ") overlaps the note";
        Store();
    }
}

/* A value of 0 that the design reads as "not given" and that leaves a
   check or a term out: the page says what under the field, in the purple
   of a condition and in the list's words (2025, the defaults otherwise).
   A weld through a beam flange too thin for the web is refused under the
   flange's thickness, whatever throat is stored: no throat mends it. */
TEST_F(ErrorNote, WhatAZeroLeavesOutStandsUnderItsField)
{
    struct Case {
        int component;
        void (*set)(JobRecord* job);
        double* (*field)(JobRecord* job);
        const char* note;
        int colour;
        int label_lines = 1;  /* a label's second line stands under the field's row */
    };
    const Case CASES[] = {
        {12, [](JobRecord* j) { j->plate_bearing.e1 = 0.0; }, [](JobRecord* j) { return &j->plate_bearing.e1; },
         "e1 = 0.0 mm: kein Randabstand, " G_ALPHA "b ohne e1, Blockversagen nicht nachgewiesen", UI_PURPLE},
        {12, [](JobRecord* j) { j->plate_bearing.e2 = 0.0; }, [](JobRecord* j) { return &j->plate_bearing.e2; },
         "e2 = 0.0 mm: kein Randabstand, Nu,Rd (Randschraube) und Versagensform 2-4 nicht nachgewiesen", UI_PURPLE},
        {3, Welded_Flange_Without_Weld, [](JobRecord* j) { return &j->column_web_tension.a_b; },
         "ab = 0.0 mm: Schweißnaht Träger - Stütze nicht nachgewiesen, beff,t,wc ohne Naht", UI_PURPLE},
        {3, Welded_Flange_Too_Thin_For_The_Web, [](JobRecord* j) { return &j->column_web_tension.t_fb; },
         "tfb = 5.0 mm: auch durchgeschweißt zu schwach gegen twc = 8.0 mm (Verfahren nicht anwendbar)", UI_RED},
        {8, Web_Welds_Without_Throat, [](JobRecord* j) { return &j->beam_web_tension.a_w; },
         "aw = 0.0 mm: Schweißnähte bei der Zugtragfähigkeit nicht nachgewiesen", UI_PURPLE, 2},
        /* the lower flange, held apart from the upper one: in its own field */
        {1, Panel_Column_Without_Lower_Flange, [](JobRecord* j) { return &j->column_web_panel.column_profile.t_fu; },
         "tfu = 0.0 mm: gerechnet mit tfu = tfo = 13.0 mm", UI_PURPLE},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.note);
        EditionScope edition(EDITION_2025);
        Start(c.component);
        c.set(job);
        Build();
        const ViewItem* field = Field_Of(view, c.field(job));
        ASSERT_NE(field, nullptr);
        const ViewItem* note = Caption_With(view, c.note);
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->colour, c.colour);
        EXPECT_EQ(note->x, field->x);
        EXPECT_EQ(note->y, field->y + (c.label_lines - 1) * FORM_SMALL_NOTE_STEP + FORM_NOTE_STEP);
        Store();
    }
}

/* Two rows with notes on one page: the upper row stays, the lower one moves
   down by the upper note's line, each note stands under its own field, and
   nothing else stands on a note's line. */
TEST_F(ErrorNote, TwoNotesOnOnePageEachUnderItsField)
{
    struct Case {
        int component;
        void (*set)(JobRecord* job);
        double* (*upper)(JobRecord* job);
        double* (*lower)(JobRecord* job);
    };
    const Case CASES[] = {
        {2,
         [](JobRecord* j) {
             Compression_Stiffeners_Without_Distance(j);
             j->column_web_compression.stiffeners.t = 0.0;
             j->column_web_compression.stiffeners.b = 120.0;
         },
         [](JobRecord* j) { return &j->column_web_compression.d_st; },
         [](JobRecord* j) { return &j->column_web_compression.stiffeners.t; }},
        {7,
         [](JobRecord* j) {
             Flange_Own_Factor_Zero(j);
             j->beam_flange_compression.welds = 1;
             j->beam_flange_compression.a_f = 5.0;
             j->beam_flange_compression.gamma_M2 = 0.0;
         },
         [](JobRecord* j) { return &j->beam_flange_compression.gamma_M0; },
         [](JobRecord* j) { return &j->beam_flange_compression.gamma_M2; }},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.component);
        /* the rows' places on the page of the record without the errors */
        Start(c.component);
        c.set(job);
        const double upper_value = *c.upper(job), lower_value = *c.lower(job);
        *c.upper(job) = 1.0;
        *c.lower(job) = 1.0;
        Build();
        const ViewItem* sound_upper = Field_Of(view, c.upper(job));
        const ViewItem* sound_lower = Field_Of(view, c.lower(job));
        ASSERT_NE(sound_upper, nullptr);
        ASSERT_NE(sound_lower, nullptr);
        ASSERT_LT(sound_upper->y, sound_lower->y);
        const int upper_y = sound_upper->y, lower_y = sound_lower->y, sound_end = y;
        Store();

        Start(c.component);
        c.set(job);
        *c.upper(job) = upper_value;
        *c.lower(job) = lower_value;
        Build();
        const ViewItem* upper = Field_Of(view, c.upper(job));
        const ViewItem* lower = Field_Of(view, c.lower(job));
        ASSERT_NE(upper, nullptr);
        ASSERT_NE(lower, nullptr);
        EXPECT_EQ(upper->y, upper_y);
        EXPECT_EQ(lower->y, lower_y + FORM_NOTE_STEP);
        EXPECT_EQ(y, sound_end + 2 * FORM_NOTE_STEP);
        for (const ViewItem* field : {upper, lower}) {
            const ViewItem* note = nullptr;
            for (const ViewItem* it : Items(view))
                if (it->kind == VIEW_CAPTION && it->colour == UI_RED && it->x == field->x &&
                    it->y == field->y + FORM_NOTE_STEP)
                    note = it;
            ASSERT_NE(note, nullptr) << "no note under the field at y " << field->y;
            for (const ViewItem* it : Items(view))
                if (it != note && it->y > field->y + 4 && it->y < note->y + FORM_PAIR_STEP - 8)
                    ADD_FAILURE() << "item of kind " << it->kind << " at y " << it->y << " ("
                                  << (it->text ? it->text : "") << ") overlaps the note at y " << note->y;
        }
        Store();
    }
}

/* Two notes of one place: the column flange's spacing of its stiffeners
   is shown as their distance, which stands for the spacing the check
   refuses as well. The second note stands under the first, and the rows
   below move by both. */
TEST_F(ErrorNote, TwoNotesOfOneFieldStandOneUnderTheOther)
{
    auto set = [](JobRecord* j, double spacing) {
        j->column_flange.connection_kind = CONNECTION_END_PLATE;
        j->column_flange.stiffeners = 1;
        j->column_flange.n_st = 2;
        j->column_flange.p_st[0] = spacing;
    };
    auto starting = [this](const char* prefix) {
        const ViewItem* found = nullptr;
        for (const ViewItem* it : Items(view))
            if (it->kind == VIEW_CAPTION && it->colour == UI_RED && it->text &&
                strncmp(it->text, prefix, strlen(prefix)) == 0)
                found = it;
        return found;
    };
    Start(4);
    set(job, 300.0);
    Build();
    const int sound_end = y;
    EXPECT_EQ(starting("dst = "), nullptr);
    Store();

    Start(4);
    set(job, 0.0);
    Build();
    const ViewItem* distance = starting("dst = 0.0 mm, > 0 erforderlich");
    const ViewItem* spacing = starting("pst,1-2 = 0.0 mm ");
    ASSERT_NE(distance, nullptr);
    ASSERT_NE(spacing, nullptr);
    EXPECT_EQ(spacing->x, distance->x);
    EXPECT_EQ(spacing->y, distance->y + FORM_NOTE_STEP);
    for (const ViewItem* it : Items(view))
        if (it != distance && it != spacing && it->y > distance->y - FORM_NOTE_STEP + 4 &&
            it->y < spacing->y + FORM_PAIR_STEP - 8)
            ADD_FAILURE() << "item of kind " << it->kind << " at y " << it->y << " (" << (it->text ? it->text : "")
                          << ") overlaps the notes at y " << distance->y << " and " << spacing->y;
    EXPECT_GE(y, sound_end + 2 * FORM_NOTE_STEP);
    Store();
}

/* The check names the field it found wrong, and only for that check: a
   sound record after a faulty one leaves no note behind. */
TEST_F(ErrorNote, EachCheckStartsWithoutNotes)
{
    Start(2);
    Compression_Stiffeners_Without_Distance(job);
    Store();
    ASSERT_NE(Component_Check(job, 2, nullptr, 0, 0), 0);
    /* the distance, the stiffener's thickness the sample leaves 0, and
       its width not given (the condition of the outstand taken) */
    EXPECT_EQ(Input_Error_Count(), 3);
    EXPECT_NE(Input_Error_Text((long)(offsetof(ColumnWebCompressionRecord, stiffeners) + offsetof(SteelPlate, b))),
              nullptr);
    EXPECT_NE(Input_Error_Text((long)offsetof(ColumnWebCompressionRecord, d_st)), nullptr);
    EXPECT_NE(Input_Error_Text((long)(offsetof(ColumnWebCompressionRecord, stiffeners) + offsetof(SteelPlate, t))),
              nullptr);
    Start(2);
    EXPECT_EQ(Component_Check(job, 2, nullptr, 0, 0), 0);
    EXPECT_EQ(Input_Error_Count(), 0);
}

/* Two refused fields side by side on one row: each note under its own
   field at the row's y + one note step, the row below moves by that one
   note line only (not one per note), and neither note reaches the next
   row. A small record of three values, the outer ones refused. */
TEST_F(ErrorNote, TwoNotesSideBySideTakeOneLine)
{
    struct Row {
        double left, right, next;
    } rec = {0.0, 0.0, 10.0};
    Clear_Input_Errors();
    Input_Error(nullptr, 0, (long)offsetof(Row, left), "", "a = 0.0 mm, > 0 erforderlich");
    Input_Error(nullptr, 0, (long)offsetof(Row, right), "", "b = 0.0 mm, > 0 erforderlich");
    Take_Error_Notes(&rec);
    const int ROW = 40, NEXT = ROW + FORM_LINE_STEP, LEFT = 100, RIGHT = 300;
    Begin_Error_Notes(view, &rec, sizeof rec);
    Add_Caption_to_View(view, 10, ROW, "Maße", FONT_NORMAL, UI_BLACK, 0);
    Add_Float_to_View(view, LEFT, ROW, &rec.left, "%6.1f", FONT_NORMAL, UI_BLACK, nullptr);
    Add_Error_Note(view, LEFT, ROW, &rec.left, nullptr);
    Add_Float_to_View(view, RIGHT, ROW, &rec.right, "%6.1f", FONT_NORMAL, UI_BLACK, nullptr);
    Add_Error_Note(view, RIGHT, ROW, &rec.right, nullptr);
    Add_Float_to_View(view, LEFT, NEXT, &rec.next, "%6.1f", FONT_NORMAL, UI_BLACK, nullptr);
    EXPECT_EQ(End_Error_Notes(view), FORM_NOTE_STEP);
    Clear_Input_Errors();
    Take_Error_Notes(nullptr);

    const ViewItem* left = Caption_With(view, "a = 0.0 mm, > 0 erforderlich");
    const ViewItem* right = Caption_With(view, "b = 0.0 mm, > 0 erforderlich");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(left->x, LEFT);
    EXPECT_EQ(right->x, RIGHT);
    EXPECT_EQ(left->y, ROW + FORM_NOTE_STEP);
    EXPECT_EQ(right->y, ROW + FORM_NOTE_STEP);
    EXPECT_EQ(left->colour, UI_RED);
    EXPECT_EQ(Field_Of(view, &rec.left)->y, ROW);
    EXPECT_EQ(Field_Of(view, &rec.right)->y, ROW);
    const ViewItem* next = Field_Of(view, &rec.next);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->y, NEXT + FORM_NOTE_STEP);
    for (const ViewItem* note : {left, right})
        EXPECT_LE(note->y + FORM_PAIR_STEP - 8, next->y) << note->text;
}

/* A value the page does not show, refused by the check: its note stands
   under the line that leads to it, names the value and its limit, and the
   page has something to change or says where it is changed. The system
   axis of the separation layer comes from the file only; spacings of rows that only the group count
   asks for have no field. */
TEST_F(ErrorNote, AHiddenValueStandsUnderTheLineThatLeadsToIt)
{
    struct Case {
        const char* name;
        int component;
        int edition;
        void (*set)(JobRecord* job);
        const char* line;       /* a caption of the leading line */
        const char* note;       /* the note's beginning */
        const char* label_below = nullptr;  /* the beginning of the line's second line */
    };
    const Case CASES[] = {
        {"K25 system axis", 15, EDITION_2025, [](JobRecord* j) { j->thermal_end_plate.z_sb = 0.0; },
         "Zulassung bis 2016",
         "Abstand der Systemachse von Oberkante Träger (nur in der Eingabedatei zu ändern): zsb = 0.0 mm, > 0 "
         "erforderlich"},
        {"K14 spacings the group count asks for", 4, EDITION_2025,
         [](JobRecord* j) {
             j->column_flange.n_group_rows = 4;
             j->column_flange.p[1] = j->column_flange.p[2] = 0.0;
         },
         "Anzahl Schraubenreihen zur Gruppenbildung", "p2-3 = 0.0 mm < dp = ", "gez"},
        /* a profile from the profile data shows no dimension: the web
           thickness its file stores stands for the name */
        {"K12 web of a profile from the data", 2, EDITION_2025,
         [](JobRecord* j) { j->column_web_compression.profile.t_w = 0.005; }, "Profilname",
         "twc = 0.005 mm, mindestens 0.01 mm erforderlich"},
        /* an angle of no source has no leg to compute with, whatever the
           record holds besides: the refusal stands under the angle's
           road */
        {"K16 leg of an angle of no source", 6, EDITION_2025,
         [](JobRecord* j) {
             j->flange_cleat.profile_flag = 1;
             j->flange_cleat.profile.source = SOURCE_NONE;
             j->flange_cleat.profile.t_w = 0.005;
         },
         "parametrisiertes Stahlprofil", "kein Profil gewählt"},
        /* the normal lines show one thickness, which the second follows */
        {"K22 second leg of a parametrised angle", 12, EDITION_2025,
         [](JobRecord* j) {
             j->plate_bearing.angle_flag = 1;
             j->plate_bearing.leg = 2;
             j->plate_bearing.angle.source = SOURCE_PARAMETRIC;
             j->plate_bearing.angle.b_fo = 80.0;
             j->plate_bearing.angle.t_fo = 0.05;
         },
         "parametrisiertes Stahlprofil", "Schenkeldicke 2: t = 0.05 mm, mindestens 0.1 mm erforderlich"},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.name);
        Start(c.component);
        EditionScope edition(c.edition);
        c.set(job);
        Build();
        const ViewItem* line = Caption_With(view, c.line);
        if (!line)
            line = Item_With(view, VIEW_OPTION_BUTTON, c.line);
        ASSERT_NE(line, nullptr);
        const ViewItem* note = nullptr;
        for (const ViewItem* it : Items(view))
            if (it->kind == VIEW_CAPTION && it->text && strncmp(it->text, c.note, strlen(c.note)) == 0)
                note = it;
        EXPECT_NE(note, nullptr);
        /* a leading line in two lines stays whole: the note stands under both */
        int line_end = line->y;
        if (c.label_below) {
            const ViewItem* second = nullptr;
            for (const ViewItem* it : Items(view))
                if (it->kind == VIEW_CAPTION && it->text &&
                    strncmp(it->text, c.label_below, strlen(c.label_below)) == 0 && it->y > line->y &&
                    it->y < line->y + FORM_NOTE_STEP)
                    second = it;
            ASSERT_NE(second, nullptr) << "the line's second line left it";
            line_end = second->y;
        }
        if (note) {
            EXPECT_EQ(note->colour, UI_RED);
            EXPECT_EQ(note->y, line_end + FORM_NOTE_STEP);
            /* the note takes its line; a heading's frame, which reaches
               up from its caption, only clear of the note's text (it
               stands as close under the line on a page without a note) */
            for (const ViewItem* it : Items(view)) {
                const int clear = it->kind == VIEW_FRAME ? note->y + 4 : note->y + FORM_PAIR_STEP - 8;
                if (it != note && it->y > line_end + 4 && it->y < clear)
                    ADD_FAILURE() << "item of kind " << it->kind << " at y " << it->y << " ("
                                  << (it->text ? it->text : "") << ") overlaps the note at y " << note->y;
            }
        }
        Store();
    }
}

/* The page shows its results between its two forms and takes the notes
   of its record again: a note the first form put under its field stays
   placed when the same note comes back, while a note that changed, or a
   new page that shows the field nowhere, leaves it unplaced. */
TEST_F(ErrorNote, ANoteStaysPlacedWhenTheSameNoteIsTakenAgainBetweenThePagesForms)
{
    struct Rec {
        double a, b;
    } rec = {0.0, 10.0};
    const auto form = [&](bool shows_a) {
        Begin_Error_Notes(view, &rec, sizeof rec);
        if (shows_a) {
            Add_Float_to_View(view, 100, 40, &rec.a, "%6.1f", FONT_NORMAL, UI_BLACK, nullptr);
            Add_Error_Note(view, 100, 40, &rec.a, nullptr);
        }
        Add_Float_to_View(view, 100, 80, &rec.b, "%6.1f", FONT_NORMAL, UI_BLACK, nullptr);
        Add_Error_Note(view, 100, 80, &rec.b, nullptr);
        End_Error_Notes(view);
    };
    const auto take = [&](const char* note) {
        Clear_Input_Errors();
        Input_Error(nullptr, 0, (long)offsetof(Rec, a), "", "%s", note);
        Take_Error_Notes(&rec);
    };
    Begin_Error_Notes_Page();
    take("a = 0.0 mm, > 0 erforderlich");
    form(true);
    take("a = 0.0 mm, > 0 erforderlich");
    form(false);
    EXPECT_EQ(Error_Notes_Not_Placed(nullptr, nullptr, 0), 0);

    take("a = 0.0 mm, > 1 erforderlich");
    form(false);
    EXPECT_EQ(Error_Notes_Not_Placed(nullptr, nullptr, 0), 1);

    take("a = 0.0 mm, > 0 erforderlich");
    form(true);
    Begin_Error_Notes_Page();
    take("a = 0.0 mm, > 0 erforderlich");
    form(false);
    EXPECT_EQ(Error_Notes_Not_Placed(nullptr, nullptr, 0), 1);
    Clear_Input_Errors();
    Take_Error_Notes(nullptr);
}

}  // namespace
}  // namespace forms_error_notes_test
