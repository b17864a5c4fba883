/* "Parameter aus I-Profil ermitteln" while no profile is chosen: there is
   nothing to derive, so the values typed for the beam stay in the record
   (the way back to typing them finds them), and the check says that no
   profile is chosen instead of computing with them. A chosen profile
   gives its values as before. */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "profiles/profile.h"
#include "stahl_ec3/komponenten/beam_flange_compression.h"
#include "stahl_ec3/komponenten/beam_web_tension.h"
#include "stahl_ec3/komponenten/column_flange.h"
#include "stahl_ec3/komponenten/flange_cleat.h"
#include "stahl_ec3/komponenten/plate_bearing.h"
#include "stahl_ec3/komponenten/input_errors.h"
#include "support/edition_scope.h"

namespace stahl_ec3_komponenten_profile_not_chosen_test {
namespace {

namespace {

/* The typed beam, no HE 280 A value among them. */
const double H = 300.0, T_F = 15.0, B_F = 200.0, A_V = 2500.0, W = 900e3, T_W = 7.5;

BeamFlangeCompressionRecord Typed_Flange()
{
    BeamFlangeCompressionRecord r;
    Beam_Flange_Compression_Defaults(&r);
    r.h = H;
    r.t_f = T_F;
    r.b_f = B_F;
    r.A_v = A_V;
    r.W = W;
    r.profile_flag = 1;
    Profile_Init(&r.profile);
    r.profile.source = SOURCE_MANAGER;
    return r;
}

BeamWebTensionRecord Typed_Web()
{
    BeamWebTensionRecord r;
    Beam_Web_Tension_Defaults(&r);
    r.t_wb = T_W;
    r.profile_flag = 1;
    Profile_Init(&r.profile);
    r.profile.source = SOURCE_MANAGER;
    return r;
}

}

TEST(ProfileNotChosen, PrepareKeepsTheTypedBeamAndTheCheckSaysWhy)
{
    EditionScope edition(EDITION_2025);
    BeamFlangeCompressionRecord flange = Typed_Flange();
    Beam_Flange_Compression_Prepare(&flange);
    EXPECT_EQ(flange.h, H);
    EXPECT_EQ(flange.t_f, T_F);
    EXPECT_EQ(flange.b_f, B_F);
    EXPECT_EQ(flange.A_v, A_V);
    EXPECT_EQ(flange.W, W);
    Clear_Input_Errors();
    EXPECT_EQ(Beam_Flange_Compression_Check(&flange, nullptr, 0, 0), 1);
    EXPECT_STREQ(Input_Error_Text((long)(offsetof(BeamFlangeCompressionRecord, profile) +
                                         offsetof(ProfileRecord, name))),
                 "kein Profil gew\x84hlt");

    BeamWebTensionRecord web = Typed_Web();
    Beam_Web_Tension_Prepare(&web);
    EXPECT_EQ(web.t_wb, T_W);
    Clear_Input_Errors();
    EXPECT_EQ(Beam_Web_Tension_Check(&web, nullptr, 0, 0), 1);
    EXPECT_STREQ(Input_Error_Text((long)(offsetof(BeamWebTensionRecord, profile) + offsetof(ProfileRecord, name))),
                 "kein Profil gew\x84hlt");
    Clear_Input_Errors();
}

/* HE 280 A from the table: h = 270, b = 280, t_w = 8, t_f = 13 mm (stored
   as floats). */
TEST(ProfileNotChosen, AChosenProfileGivesItsValues)
{
    EditionScope edition(EDITION_2025);
    BeamFlangeCompressionRecord flange = Typed_Flange();
    Profile_Default_HE280A(&flange.profile);
    Beam_Flange_Compression_Prepare(&flange);
    /* the section the check takes; the typed values stay as stored */
    BeamFlangeCompressionRecord section;
    Beam_Flange_Compression_Section_Shown(&flange, &section);
    EXPECT_NEAR(section.h, 270.0, 1e-5);
    EXPECT_NEAR(section.t_f, 13.0, 1e-5);
    EXPECT_NEAR(section.b_f, 280.0, 1e-5);
    EXPECT_EQ(flange.h, Typed_Flange().h);

    BeamWebTensionRecord web = Typed_Web();
    Profile_Default_HE280A(&web.profile);
    Beam_Web_Tension_Prepare(&web);
    EXPECT_NEAR(web.t_wb, 8.0, 1e-5);
}

/* The note stands under what the profile lacks on its road, the field the
   page shows there: the name on the manager's road, the class on the
   parametrised one, the choice of the road when none is taken. */
TEST(ProfileNotChosen, TheNoteStandsWhereTheRoadLacksItsChoice)
{
    EditionScope edition(EDITION_2025);
    const struct {
        int source;
        int type;
        long field;
    } ROADS[] = {
        {SOURCE_MANAGER, PROFILE_I, (long)offsetof(ProfileRecord, name)},
        {SOURCE_PARAMETRIC, PROFILE_DEFAULT, (long)offsetof(ProfileRecord, type)},
        {SOURCE_PARAMETRIC, PROFILE_TYPE_COUNT, (long)offsetof(ProfileRecord, type)},
        {SOURCE_NONE, PROFILE_I, (long)offsetof(ProfileRecord, source)},
    };
    for (const auto& road : ROADS) {
        BeamFlangeCompressionRecord flange = Typed_Flange();
        flange.profile.source = road.source;
        flange.profile.type = road.type;
        Clear_Input_Errors();
        EXPECT_EQ(Beam_Flange_Compression_Check(&flange, nullptr, 0, 0), 1);
        EXPECT_STREQ(Input_Error_Text((long)offsetof(BeamFlangeCompressionRecord, profile) + road.field),
                     "kein Profil gew\x84hlt")
            << "source " << road.source << " type " << road.type;

        BeamWebTensionRecord web = Typed_Web();
        web.profile.source = road.source;
        web.profile.type = road.type;
        Clear_Input_Errors();
        EXPECT_EQ(Beam_Web_Tension_Check(&web, nullptr, 0, 0), 1);
        EXPECT_STREQ(Input_Error_Text((long)offsetof(BeamWebTensionRecord, profile) + road.field),
                     "kein Profil gew\x84hlt")
            << "source " << road.source << " type " << road.type;
    }
    Clear_Input_Errors();
}

/* A column or an angle "from the profile" stored with no profile (source
   2): the dimensions the record holds besides are no input the list
   names, so the check refuses them, with the note under the choice of the
   road. K14's column, K16's angle and K22's angle of 2025; each with its
   profile chosen the check passes. */
TEST(ProfileNotChosen, AColumnOrAnAngleWithoutAProfileIsRefusedUnderItsSource)
{
    EditionScope edition(EDITION_2025);
    const long SOURCE = (long)offsetof(ProfileRecord, source);
    for (int source : {SOURCE_NONE, SOURCE_MANAGER}) {
        const int refused = source == SOURCE_NONE;
        ColumnFlangeRecord column;
        Column_Flange_Defaults(&column);
        ASSERT_EQ(column.column_source, 1);
        if (refused)
            column.column_profile.source = source;
        Clear_Input_Errors();
        EXPECT_EQ(Column_Flange_Check(&column, nullptr, 0, 0), refused);
        EXPECT_EQ(Input_Error_Text((long)offsetof(ColumnFlangeRecord, column_profile) + SOURCE) != nullptr, refused);

        FlangeCleatRecord cleat;
        Flange_Cleat_Defaults(&cleat);
        ASSERT_EQ(cleat.profile_flag, 1);
        if (refused)
            cleat.profile.source = source;
        Clear_Input_Errors();
        EXPECT_EQ(Flange_Cleat_Check(&cleat, nullptr, 0, 0), refused);
        EXPECT_EQ(Input_Error_Text((long)offsetof(FlangeCleatRecord, profile) + SOURCE) != nullptr, refused);

        PlateBearingRecord bearing;
        Plate_Bearing_Defaults(&bearing);
        bearing.angle_flag = 1;
        if (refused)
            bearing.angle.source = source;
        Clear_Input_Errors();
        EXPECT_EQ(Plate_Bearing_Check(&bearing, nullptr, 0, 0), refused);
        EXPECT_EQ(Input_Error_Text((long)offsetof(PlateBearingRecord, angle) + SOURCE) != nullptr, refused);
        if (refused) {
            EXPECT_STREQ(Input_Error_Text((long)offsetof(PlateBearingRecord, angle) + SOURCE),
                         "kein Profil gew\x84hlt");
        }
    }
    Clear_Input_Errors();
}

}  // namespace
}  // namespace stahl_ec3_komponenten_profile_not_chosen_test
