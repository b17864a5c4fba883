/* A switch of the edition keeps the meaning of what the file stores, or
   says what it drops: a typed area read as A_wp in 2025 above the web's own
   area h_c·t_wc is refused (components 1, 2, 3); a net width kept without
   the tick for holes in 2025, and the choices of 2025 that 2010 does not
   compute (components 9, 12 and 19), are said as conditions under their
   fields. */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <random>
#include <string>

#include "base/edition.h"
#include "stahl_ec3/komponenten/column_web_compression.h"
#include "stahl_ec3/komponenten/column_web_panel.h"
#include "stahl_ec3/komponenten/column_web_tension.h"
#include "stahl_ec3/komponenten/input_errors.h"
#include "stahl_ec3/komponenten/plate.h"
#include "stahl_ec3/komponenten/plate_bearing.h"
#include "stahl_ec3/komponenten/weld.h"
#include "profiles/profile.h"
#include "stahl_ec3/verdict.h"
#include "support/edition_scope.h"
#include "support/print_capture.h"
#include "stahl_ec3/komponenten/checked_lines.h"

namespace stahl_ec3_komponenten_edition_meaning_test {
namespace {

namespace {

/* HE 280 A typed as the 2010 page asks for it: h_c 270, d_c 196, t_wc 8,
   t_fc 13, b_fc 280, A_vc = A_vz 3174.4, S235, bolted, h_r 140, γM0 1.0. */
ColumnWebPanelRecord Meaning_Typed_HE280A_Panel(double A)
{
    ColumnWebPanelRecord r;
    Column_Web_Panel_Init(&r);
    Set_Default_Steel_Material(&r.column_material);
    r.std_factors = 0;
    r.gamma_M0 = 1.0;
    r.gamma_M2 = 1.25;
    r.from_profiles = 0;
    r.h_c = 270;
    r.d_c = 196;
    r.t_wc = 8;
    r.t_fc = 13;
    r.b_fc = 280;
    r.A_vc = A;
    r.bolted = 1;
    r.h_r = 140;
    r.h_b = 200;
    r.t_fb = 8.5;
    r.b_fb = 100;
    r.f_yb = 235;
    return r;
}

/* Component 2, the column typed: welded beam flange of the defaults. */
ColumnWebCompressionRecord Meaning_Typed_Compression(double d_c, double t_wc, double t_fc, double s_c, double A)
{
    ColumnWebCompressionRecord r;
    Column_Web_Compression_Defaults(&r);
    r.std_factors = 0;
    r.gamma_M0 = r.gamma_M1 = 1.0;
    r.gamma_M2 = 1.25;
    r.profile_flag = 0;
    r.d_c = d_c;
    r.t_wc = t_wc;
    r.t_fc = t_fc;
    r.s_c = s_c;
    r.A_vc = A;
    return r;
}

/* Component 3, the column typed, bolted with b_eff 100. */
ColumnWebTensionRecord Meaning_Typed_Tension(double d_c, double t_wc, double t_fc, double s_c, double A)
{
    ColumnWebTensionRecord r;
    Column_Web_Tension_Init(&r);
    Set_Default_Steel_Material(&r.material);
    r.std_factors = 0;
    r.gamma_M0 = 1.0;
    r.gamma_M2 = 1.25;
    r.profile_flag = 0;
    r.d_c = d_c;
    r.t_wc = t_wc;
    r.t_fc = t_fc;
    r.s_c = s_c;
    r.A_vc = A;
    r.beta = 1.0;
    r.connection = 1;
    r.b_eff_given = 100;
    return r;
}

const long PANEL_AREA = (long)offsetof(ColumnWebPanelRecord, A_vc);
const long COMPRESSION_AREA = (long)offsetof(ColumnWebCompressionRecord, A_vc);
const long TENSION_AREA = (long)offsetof(ColumnWebTensionRecord, A_vc);

/* The one note of the last check: under the field and a refusal. */
bool Meaning_Refused_Under(long field)
{
    return Input_Error_Text(field) != nullptr && !Input_Note_Is_Condition(field);
}

}

/* The column: 2010 computes V_wp,Rd = 0.9·235·3174.4/(√3·1.0) =
   387.63 kN (U 1.032 at 400 kN); 2025 reads the field as A_wp, at most
   h_c·t_wc = 270·8 = 2160 mm²: refused, the limit named under the area.
   With A_wp 2160 typed, 2025 computes 0.9·235·2160/√3 + 4·M_pl,fc,Rd/h_r,
   M_pl,fc,Rd = 280·13²/4·235 = 343.20 kN, as from the profile. */
TEST(EditionMeaning, TheShearAreaOf2010IsNoWebPanelAreaOf2025)
{
    {
        EditionScope e(EDITION_2010);
        ColumnWebPanelRecord r = Meaning_Typed_HE280A_Panel(3174.4);
        int result = -1;
        Checked_Lines(Column_Web_Panel_Check, &r, &result);
        ASSERT_EQ(result, 0);
        ASSERT_EQ(Column_Web_Panel_Compute(&r, nullptr, 0), 0);
        EXPECT_NEAR(r.V_wp_Rd, 0.9 * 235 * 3174.4 / std::sqrt(3.0), 0.01);
        EXPECT_NEAR(400e3 / r.V_wp_Rd, 1.032, 0.0005);
    }
    EditionScope e(EDITION_2025);
    ColumnWebPanelRecord r = Meaning_Typed_HE280A_Panel(3174.4);
    int result = -1;
    const std::string lines = Checked_Lines(Column_Web_Panel_Check, &r, &result);
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(Meaning_Refused_Under(PANEL_AREA));
    EXPECT_EQ(Input_Error_Count(), 1);
    EXPECT_NE(lines.find("Stegfl\x84" "che: Awp = 3174.4 mm\xFD, h\x94" "chstens 2160.0 mm\xFD = hc.twc (hc = 270.0 mm, "
                         "twc = 8.0 mm)"),
              std::string::npos)
        << lines;
    EXPECT_DOUBLE_EQ(r.A_vc, 3174.4);                    /* the file keeps it */

    r.A_vc = 2160;
    Checked_Lines(Column_Web_Panel_Check, &r, &result);
    ASSERT_EQ(result, 0);
    ASSERT_EQ(Column_Web_Panel_Compute(&r, nullptr, 0), 0);
    const double M_pl_fc = 280 * 13.0 * 13.0 / 4 * 235;
    EXPECT_NEAR(r.V_wp_Rd, 0.9 * 235 * 2160 / std::sqrt(3.0) + 4 * M_pl_fc / 140, 0.01);
    EXPECT_NEAR(400e3 / r.V_wp_Rd, 1.166, 0.0005);
    Clear_Input_Errors();
}

/* The bound by the jump across it: A 3174.4 against h_c·8, h_c 396.8 gives
   the area itself, 396.799 0.008 mm² below it (within the 0.01 mm² the
   check leaves), 396.798 0.016 mm² below (refused). Components 2 and 3
   form h_c = d_c + 2·(s_c + t_fc): d_c 322.8 + 2·(24 + 13). */
TEST(EditionMeaning, TheWebPanelAreaIsRefusedJustAboveTheWebsOwnArea)
{
    EditionScope e(EDITION_2025);
    struct Row { double h_c; int refused; };
    const Row ROWS[] = { {396.8, 0}, {396.799, 0}, {396.798, 1} };
    for (const Row& row : ROWS) {
        SCOPED_TRACE(row.h_c);
        int result = -1;
        ColumnWebPanelRecord panel = Meaning_Typed_HE280A_Panel(3174.4);
        panel.h_c = row.h_c;
        Checked_Lines(Column_Web_Panel_Check, &panel, &result);
        EXPECT_EQ(result, row.refused);
        EXPECT_EQ(Meaning_Refused_Under(PANEL_AREA), row.refused != 0);

        const double d_c = row.h_c - 2 * (24 + 13);
        ColumnWebCompressionRecord compression = Meaning_Typed_Compression(d_c, 8, 13, 24, 3174.4);
        Checked_Lines(Column_Web_Compression_Check, &compression, &result);
        EXPECT_EQ(result, row.refused);
        EXPECT_EQ(Meaning_Refused_Under(COMPRESSION_AREA), row.refused != 0);

        ColumnWebTensionRecord tension = Meaning_Typed_Tension(d_c, 8, 13, 24, 3174.4);
        Checked_Lines(Column_Web_Tension_Check, &tension, &result);
        EXPECT_EQ(result, row.refused);
        EXPECT_EQ(Meaning_Refused_Under(TENSION_AREA), row.refused != 0);
    }
    Clear_Input_Errors();
}

/* The rule over generated columns: in 2025 a typed area is refused exactly
   when it exceeds h_c·t_wc by more than 0.01 mm², under the area; 2010,
   where the field is A_vc, refuses none of them; a component 3 without a
   flange thickness forms no h_c and refuses none. */
TEST(EditionMeaning, EveryTypedAreaAboveTheWebIsRefusedIn2025Only)
{
    std::mt19937 random(110);
    std::uniform_real_distribution<double> depth(150, 600), thickness(4, 20), share(0.5, 1.5), near(-0.05, 0.05);
    for (int i = 0; i < 400; i++) {
        const double t_fc = 13, s_c = 24;
        const double h_c = depth(random), t_wc = thickness(random);
        const double d_c = h_c - 2 * (t_fc + s_c);
        /* half at large distances, half right at the bound */
        const double A = i % 2 ? h_c * t_wc * share(random) : h_c * t_wc + near(random);
        const int above = A > h_c * t_wc + 0.01;
        for (int edition : {EDITION_2010, EDITION_2025}) {
            SCOPED_TRACE(testing::Message() << "h_c " << h_c << " t_wc " << t_wc << " A " << A << " edition "
                                            << edition);
            EditionScope e(edition);
            const int refused = edition == EDITION_2025 && above;
            int result = -1;
            ColumnWebPanelRecord panel = Meaning_Typed_HE280A_Panel(A);
            panel.h_c = h_c;
            panel.d_c = d_c;
            panel.t_wc = t_wc;
            Checked_Lines(Column_Web_Panel_Check, &panel, &result);
            EXPECT_EQ(result, refused);
            EXPECT_EQ(Meaning_Refused_Under(PANEL_AREA), refused != 0);

            ColumnWebCompressionRecord compression = Meaning_Typed_Compression(d_c, t_wc, t_fc, s_c, A);
            Checked_Lines(Column_Web_Compression_Check, &compression, &result);
            EXPECT_EQ(Meaning_Refused_Under(COMPRESSION_AREA), refused != 0);
            if (refused) {
                EXPECT_EQ(result, 1);
            }

            ColumnWebTensionRecord tension = Meaning_Typed_Tension(d_c, t_wc, t_fc, s_c, A);
            Checked_Lines(Column_Web_Tension_Check, &tension, &result);
            EXPECT_EQ(result, refused);
            EXPECT_EQ(Meaning_Refused_Under(TENSION_AREA), refused != 0);
            tension.t_fc = 0;
            Checked_Lines(Column_Web_Tension_Check, &tension, &result);
            EXPECT_EQ(result, 0);
        }
    }
    /* from the profile the area is the edition's own: never refused */
    EditionScope e(EDITION_2025);
    ColumnWebPanelRecord profile;
    Column_Web_Panel_Defaults(&profile);
    int result = -1;
    Checked_Lines(Column_Web_Panel_Check, &profile, &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Input_Error_Text(PANEL_AREA), nullptr);
    Clear_Input_Errors();
}

namespace {

/* Component 9: S235 plate 280 × 8, tension and shear, γM0 1.0, γM2 1.25. */
PlateComponentRecord Meaning_Plate(double b_net, int holes)
{
    PlateComponentRecord r;
    Plate_Init(&r);
    Set_Default_Steel_Material(&r.material);
    r.std_factors = 0;
    r.gamma_M0 = 1.0;
    r.gamma_M2 = 1.25;
    r.tension = 1;
    r.shear = 1;
    r.section_class = 1;
    r.t = 8;
    r.b = 280;
    r.b_net = b_net;
    r.holes = holes;
    r.hole_edge_kind = 1;
    r.k = 0.9;
    return r;
}

const long HOLES = (long)offsetof(PlateComponentRecord, holes);

}

/* The plate: b_net 236 stored the 2010 way, no tick, in 2025: the
   plate is computed gross, V_pl = 280·8·235/√3 = 303.92 kN (U 0.921 at
   280 kN), and the holes left out are said under the tick. Just inside the
   plate (279.985 < 280 - 0.01) the same; at 279.995 and at 0 no hole is
   stored and nothing is said. With the tick: V = 303.92/1.27 = 239.31 kN,
   nothing said. 2010 reads the width as holes and says nothing. */
TEST(EditionMeaning, ANetWidthWithoutTheTickIsSaidIn2025)
{
    struct Row { int edition; double b_net; int holes; int said; };
    const Row ROWS[] = {
        {EDITION_2025, 236, 0, 1}, {EDITION_2025, 279.985, 0, 1}, {EDITION_2025, 279.995, 0, 0},
        {EDITION_2025, 0, 0, 0}, {EDITION_2025, 236, 1, 0}, {EDITION_2010, 236, 0, 0},
    };
    for (const Row& row : ROWS) {
        SCOPED_TRACE(testing::Message() << row.edition << " b_net " << row.b_net << " holes " << row.holes);
        EditionScope e(row.edition);
        PlateComponentRecord r = Meaning_Plate(row.b_net, row.holes);
        int result = -1;
        const std::string lines = Checked_Lines(Plate_Check, &r, &result);
        EXPECT_EQ(result, 0) << lines;
        EXPECT_EQ(Input_Error_Text(HOLES) != nullptr, row.said != 0) << lines;
        EXPECT_EQ(Input_Note_Is_Condition(HOLES), row.said);
        EXPECT_EQ(EC3_NOTICE_PENDING, row.said) << lines;
        if (row.said) {
            EXPECT_NE(lines.find("L\x94" "cher nicht ber\x81" "cksichtigt, bnet = "), std::string::npos) << lines;
            ASSERT_EQ(Plate_Compute(&r, nullptr, 0), 0);
            EXPECT_NEAR(r.V_Rd, 280 * 8 * 235 / std::sqrt(3.0), 0.01);
        }
    }
    EditionScope e(EDITION_2025);
    PlateComponentRecord ticked = Meaning_Plate(236, 1);
    ASSERT_EQ(Plate_Check(&ticked, nullptr, 0, 0), 0);
    ASSERT_EQ(Plate_Compute(&ticked, nullptr, 0), 0);
    EXPECT_NEAR(ticked.V_Rd, 280 * 8 * 235 / std::sqrt(3.0) / 1.27, 0.01);
    EC3_NOTICE_PENDING = 0;
    Clear_Input_Errors();
}

/* 2010 computes the net section with k = 0.9 and knows neither category C
   nor the hole type in compression: each choice of 2025 (holes ticked at a
   net width inside the plate) is one condition under its field; a rough
   hole edge (k 0.9) and holes not deducted say nothing. 2025 computes them
   and says none. */
TEST(EditionMeaning, The2025ChoicesOfAPlateAreSaidIn2010)
{
    struct Row {
        const char* what;
        void (*set)(PlateComponentRecord*);
        long field;
    };
    const Row ROWS[] = {
        {"user's k 0.75", [](PlateComponentRecord* r) { r->hole_edge_kind = 3; r->k = 0.75; },
         (long)offsetof(PlateComponentRecord, hole_edge_kind)},
        {"smooth holes, k 1.0", [](PlateComponentRecord* r) { r->hole_edge_kind = 0; r->k = 1.0; },
         (long)offsetof(PlateComponentRecord, hole_edge_kind)},
        {"category C", [](PlateComponentRecord* r) { r->category_c = 1; },
         (long)offsetof(PlateComponentRecord, category_c)},
        {"slotted holes in compression",
         [](PlateComponentRecord* r) { r->tension = r->shear = 0; r->compression = 1; r->compression_hole_kind = 2; },
         (long)offsetof(PlateComponentRecord, compression_hole_kind)},
        {"rough holes", [](PlateComponentRecord*) {}, NO_FIELD},
        {"category C, no holes", [](PlateComponentRecord* r) { r->category_c = 1; r->holes = 0; r->b_net = 280; },
         NO_FIELD},
    };
    for (const Row& row : ROWS) {
        for (int edition : {EDITION_2010, EDITION_2025}) {
            SCOPED_TRACE(testing::Message() << row.what << " " << edition);
            EditionScope e(edition);
            PlateComponentRecord r = Meaning_Plate(236, 1);
            row.set(&r);
            int result = -1;
            const std::string lines = Checked_Lines(Plate_Check, &r, &result);
            EXPECT_EQ(result, 0) << lines;
            const int said = edition == EDITION_2010 && row.field != NO_FIELD;
            EXPECT_EQ(Input_Error_Count(), said) << lines;
            EXPECT_EQ(EC3_NOTICE_PENDING, said) << lines;
            if (said) {
                EXPECT_EQ(Input_Note_Is_Condition(row.field), 1) << lines;
                EXPECT_NE(lines.find("in dieser Ausgabe nicht vorgesehen"), std::string::npos) << lines;
            }
        }
    }
    EC3_NOTICE_PENDING = 0;
    Clear_Input_Errors();
}

/* Component 12 in 2010 computes the bearing of the plate alone: the angle
   connected by one leg, the block tearing and the deformation limit of
   2025 are one condition each under their fields; 2025 computes them and
   says none. */
TEST(EditionMeaning, The2025ChecksOfAPlateInBearingAreSaidIn2010)
{
    struct Row {
        const char* what;
        int angle, block, deformation;
    };
    const Row ROWS[] = {
        {"none", 0, 0, 0}, {"angle", 1, 0, 0}, {"block tearing", 0, 1, 0}, {"deformation limit", 0, 0, 1},
        {"all three", 1, 1, 1},
    };
    for (const Row& row : ROWS) {
        for (int edition : {EDITION_2010, EDITION_2025}) {
            SCOPED_TRACE(testing::Message() << row.what << " " << edition);
            EditionScope e(edition);
            PlateBearingRecord r;
            Plate_Bearing_Defaults(&r);
            r.std_factors = 0;
            r.gamma_M2 = 1.25;
            r.angle_flag = row.angle;
            r.block_tearing = row.block;
            r.limit_deformation = row.deformation;
            int result = -1;
            const std::string lines = Checked_Lines(Plate_Bearing_Check, &r, &result);
            EXPECT_EQ(result, 0) << lines;
            const int e2010 = edition == EDITION_2010;
            const struct { int on; long field; const char* words; } SAID[] = {
                {row.angle, (long)offsetof(PlateBearingRecord, angle_flag), "Winkel auf Zug nicht nachgewiesen"},
                {row.block, (long)offsetof(PlateBearingRecord, block_tearing),
                 "Blockversagen: in dieser Ausgabe nicht nachgewiesen"},
                {row.deformation, (long)offsetof(PlateBearingRecord, limit_deformation),
                 "Lochleibungsverformung: in dieser Ausgabe nicht angesetzt"},
            };
            int count = 0;
            for (const auto& said : SAID) {
                const int expected = e2010 && said.on;
                count += expected;
                EXPECT_EQ(Input_Error_Text(said.field) != nullptr, expected != 0) << said.words << "\n" << lines;
                EXPECT_EQ(Input_Note_Is_Condition(said.field), expected) << said.words;
                EXPECT_EQ(lines.find(said.words) != std::string::npos, expected != 0) << said.words << "\n" << lines;
            }
            EXPECT_EQ(Input_Error_Count(), count) << lines;
            EXPECT_EQ(EC3_NOTICE_PENDING, count > 0) << lines;
        }
    }
    EC3_NOTICE_PENDING = 0;
    Clear_Input_Errors();
}

/* Component 19 in 2010 welds plate 2: the angle connected by one leg of
   2025 switched on is one condition under its switch; off, or in 2025,
   which welds the angle's leg, nothing is said of it. */
TEST(EditionMeaning, The2025AngleOfAWeldIsSaidIn2010)
{
    const long angle = (long)offsetof(WeldComponentRecord, angle_flag);
    for (int edition : {EDITION_2010, EDITION_2025}) {
        for (int on : {0, 1}) {
            SCOPED_TRACE(testing::Message() << edition << " angle " << on);
            EditionScope e(edition);
            WeldComponentRecord r;
            Weld_Defaults(&r);
            Profile_Default_L120x10(&r.angle);
            r.angle_flag = on;
            int result = -1;
            const std::string lines = Checked_Lines(Weld_Check, &r, &result);
            EXPECT_EQ(result, 0) << lines;
            const int said = edition == EDITION_2010 && on;
            EXPECT_EQ(Input_Error_Text(angle) != nullptr, said != 0) << lines;
            EXPECT_EQ(Input_Note_Is_Condition(angle), said);
            EXPECT_EQ(lines.find("mit Blech 2 gerechnet, Anschluss an den Winkel nicht nachgewiesen") != std::string::npos,
                      said != 0)
                << lines;
        }
    }
    EC3_NOTICE_PENDING = 0;
    Clear_Input_Errors();
}

}  // namespace
}  // namespace stahl_ec3_komponenten_edition_meaning_test
