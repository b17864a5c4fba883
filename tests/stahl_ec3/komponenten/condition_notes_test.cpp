/* A condition of the design that is missed is said in the list with the
   condition mark, raises the EC 3 notice and is noted on the page under
   the field it is about; a refusal is said with the error mark and noted
   the same way. Each row: the input that misses the rule, the field, the
   list's line (without its mark) and the note, worked out by hand. */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>

#include "material/steel_material.h"
#include "material/steel_plate.h"
#include "stahl_ec3/komponenten/bolts_shear.h"
#include "stahl_ec3/komponenten/column_flange.h"
#include "stahl_ec3/komponenten/column_web_compression.h"
#include "stahl_ec3/komponenten/column_web_tension.h"
#include "stahl_ec3/komponenten/column_web_panel.h"
#include "stahl_ec3/komponenten/colweb_helpers.h"
#include "stahl_ec3/komponenten/end_plate.h"
#include "stahl_ec3/komponenten/haunched_beam.h"
#include "stahl_ec3/komponenten/input_errors.h"
#include "stahl_ec3/komponenten/plate.h"
#include "stahl_ec3/komponenten/thermal_end_plate.h"
#include "stahl_ec3/verdict.h"
#include "support/edition_scope.h"
#include "support/print_capture.h"

namespace stahl_ec3_komponenten_condition_notes_test {
namespace {

namespace {

// One row of the two tables below. The check is a plain function pointer, so each lambda captures
// nothing and builds its own record or plate. Expect_Noted can thus run it twice, once printing
// and once without a stream, and no input carries over from the first run to the second.
struct NotedRule {
    const char* what;
    int edition;
    // Returns 0 where the missed rule is a condition and the calculation goes on, 1 where the
    // input is refused; Expect_Noted holds each table to its own value.
    int (*check)(PrintStream* s);
    // Byte offset that the check reports with its note. It counts from the start of the record or,
    // for a plate or material checked on its own, from the base handed to the check.
    long field;
    // Keeps the print markup around subscripts. It is searched for as a part of the printed text,
    // so a lead may come before it, but the mark and the line's end must follow it directly.
    const char* line;           /* the list's line without its lead and mark */
    // Compared as a whole, without the subscript markup. It can be shorter than the line: "Träger:
    // Stegdicke" before t_wb is in the list only, because on the page the field itself shows what
    // is meant.
    const char* note;           /* under the field on the page */
};

#define AT(Record, member) ((long)offsetof(Record, member))
// A member of a plate that lies inside a record: the plate's offset in the record plus the
// member's offset in SteelPlate. The page can so tell the t of a rib from the t of another plate.
#define PLATE_AT(Record, plate, member) ((long)(offsetof(Record, plate) + offsetof(SteelPlate, member)))
// Takes a number as its base instead of a record and a member, so it serves both a material inside
// a record, with offsetof as the base, and one checked alone at MATERIAL.
#define MATERIAL_AT(base, member) ((long)((base) + offsetof(SteelMaterial, member)))

/* A rib of the end plate's overhang, 80 x 80 x 10 mm of S235 (45°, at
   least t_wb f_y,b / f_y,R = 8 * 235 / 235 = 8 mm thick) with a 4 mm weld:
   every rule met; each row misses one. */
EndPlateRecord Ribbed_End_Plate()
{
    EndPlateRecord r;
    // The defaults come first and the rib's values on top of them; a row then changes one value of
    // the finished record just before its check.
    End_Plate_Defaults(&r);
    r.rib = 1;
    r.rib_plate.t = 10.0;
    r.rib_plate.b = 80.0;
    // Length over width is 80 / 80 = 1.0, the upper end of the range 0.58 to 1.0 and still
    // accepted. A smaller width leaves the range at the top, a smaller length lowers the ratio.
    r.rib_plate.l = 80.0;
    r.a_R = 4.0;
    return r;
}

/* A column flange of 280 mm (t_wc 8, s_c 24: free width 280 - 8 - 2 * 24 =
   224 mm) with M20 bolts and a backing plate 10 mm thick, 120 wide and 50
   long: b_bp >= 224 / 2 = 112 and l_bp >= 2 * 20 = 40 mm met. */
ColumnFlangeRecord Backed_Column_Flange()
{
    ColumnFlangeRecord r;
    Column_Flange_Defaults(&r);
    r.backing_plates = 1;
    r.backing_plate.t = 10.0;
    r.backing_plate.b = 120.0;
    r.backing_plate.l = 50.0;
    return r;
}

/* The haunch of the defaults under the beam of t_wb 8, t_fb 13, b_fb 280. */
HaunchedBeamRecord Haunch()
{
    HaunchedBeamRecord r;
    Haunched_Beam_Defaults(&r);
    // With both switches at 0 the typed dimensions are the ones compared, so the rows can change
    // the haunch's values directly.
    r.beam_from_profile = 0;
    r.haunch_from_profile = 0;
    // Web, flange thickness and flange width equal the beam's. The rules ask only that the haunch
    // is not below the beam, so equality passes and lowering one value misses one rule.
    r.t_w_v = 8.0;
    r.t_f_v = 13.0;
    r.b_f_v = 280.0;
    r.alpha_v = 20.0;
    return r;
}

// Plate for the rows that call Check_Web_Plate_Dimensions directly. Only width, thickness and
// strengths are set here; the rest stays as Init_Steel_Plate leaves it.
SteelPlate Web_Plate(double b, double t, double f_y)
{
    SteelPlate p;
    Init_Steel_Plate(&p);
    p.b = b;
    p.t = t;
    p.material.f_y = f_y;
    // Keeps the tensile strength above the yield strength whatever f_y is given: 235 gives 360
    // N/mm².
    p.material.f_u = f_y + 125.0;
    return p;
}

/* The web plate's rules on their own, the plate at this place of a record. */
const long WEB_PLATE = 200;

// Rows whose check must return 0 with one note. Expect_Noted asks for a count of exactly one, so a
// new row has to miss a single rule and meet the others, which is why some rows set further values
// that their text does not mention.
const NotedRule CONDITIONS[] = {
    /* 2010: a net width at 0.001 mm or below is the page's "= 0": no net
       section, said (just above it the width is refused, see REFUSALS) */
    {"plate, 2010 net width 0.000999 mm", EDITION_2010,
     [](PrintStream* s) {
         PlateComponentRecord r;
         Plate_Defaults(&r);
         // Just below the 0.001 mm limit, and its twin in REFUSALS, 0.001001 mm, just above it.
         // The pair pins the limit from both sides: below, the plate is calculated without a net
         // section; above, the input is refused.
         r.b_net = 0.000999;
         return Plate_Check(&r, s, 0, 0);
     },
     AT(PlateComponentRecord, b_net), "b╬\\net╬r = 0.000999 mm: kein Nettonachweis (ohne Lochabzug)",
     "bnet = 0.000999 mm: kein Nettonachweis (ohne Lochabzug)"},
    /* "not given" read at its bound: the working value said under the field
       (just above it the value is computed with and refused: b_fc 0.01001 <
       the bolts' width, h_pü 0.01001 < l_R, e_1s 0.1001 < d) */
    {"end plate, column flange width below its bound", EDITION_2025,
     [](PrintStream* s) {
         EndPlateRecord r;
         End_Plate_Defaults(&r);
         // Just below 0.01 mm, so the width counts as not given and the end plate's 280 mm takes
         // its place. The text shows both the stored value and the one used.
         r.b_fc = 0.00999;
         return End_Plate_Check(&r, s, 0, 0);
     },
     AT(EndPlateRecord, b_fc), "Stützenflansch: b╬\\fc╬r = 0.00999 mm: gerechnet mit b╬\\fc╬r = b╬\\ep╬r = 280.0 mm",
     "bfc = 0.00999 mm: gerechnet mit bfc = bep = 280.0 mm"},
    {"end plate, rib without an overhang", EDITION_2025,
     [](PrintStream* s) {
         EndPlateRecord r = Ribbed_End_Plate();
         // Starting from the ribbed plate, which meets the rib's own rules, leaves the missing
         // overhang as the only thing to note.
         r.h_pu = 0.00999;
         return End_Plate_Check(&r, s, 0, 0);
     },
     AT(EndPlateRecord, h_pu), "Dreieckrippe: h╬\\pü╬r = 0.00999 mm: kein Stirnblechüberstand, gerechnet ohne Rippe",
     "hpü = 0.00999 mm: kein Stirnblechüberstand, gerechnet ohne Rippe"},
    /* a_w 4 mm cut down to a web of 0.0999 mm: the weld is left out under
       the web's thickness (0.1001 mm: a_w = 0.1001 is checked) */
    {"end plate, weld cut down to a web below the throats' bound", EDITION_2025,
     [](PrintStream* s) {
         EndPlateRecord r;
         End_Plate_Defaults(&r);
         r.beam_source = 0;
         // Typed directly, with beam_source at 0 and no End_Plate_Prepare, so the expected text
         // names this value and the note belongs to t_wb itself.
         r.t_wb = 0.0999;
         return End_Plate_Check(&r, s, 0, 0);
     },
     AT(EndPlateRecord, t_wb), "t╬\\wb╬r = 0.0999 mm: Schweißnähte am Trägersteg nicht nachgewiesen",
     "twb = 0.0999 mm: Schweißnähte am Trägersteg nicht nachgewiesen"},
    /* a flange thickness of a profile below 0.001 mm: the other flange's
       13 mm computed with (0.001001 mm: the flange refused, or its weld) */
    {"column flange, lower flange of the column's profile left out", EDITION_2025,
     [](PrintStream* s) {
         ColumnFlangeRecord r;
         Column_Flange_Defaults(&r);
         r.column_profile.source = SOURCE_PARAMETRIC;
         // The note is expected at the profile's t_fu inside the record, as that is the value left
         // out. The upper flange keeps its 13 mm and is used for both.
         r.column_profile.t_fu = 0.000999;
         // Runs after the profile has been changed and before the check, so that what is taken
         // from the profile belongs to the changed dimensions.
         Column_Flange_Prepare(&r);
         return Column_Flange_Check(&r, s, 0, 0);
     },
     (long)(offsetof(ColumnFlangeRecord, column_profile) + offsetof(ProfileRecord, t_fu)),
     "Stütze: t╬\\f,u╬r = 0.000999 mm: gerechnet mit t╬\\f,u╬r = t╬\\f,o╬r = 13.0 mm",
     "tf,u = 0.000999 mm: gerechnet mit tf,u = tf,o = 13.0 mm"},
    {"end plate, upper flange of the beam's profile left out", EDITION_2025,
     [](PrintStream* s) {
         EndPlateRecord r;
         End_Plate_Defaults(&r);
         r.beam_profile.source = SOURCE_PARAMETRIC;
         // The mirror of the row before: here the upper flange is left out and the lower one's 13
         // mm is used, with the note at t_fo of the beam's profile.
         r.beam_profile.t_fo = 0.000999;
         End_Plate_Prepare(&r);
         return End_Plate_Check(&r, s, 0, 0);
     },
     (long)(offsetof(EndPlateRecord, beam_profile) + offsetof(ProfileRecord, t_fo)),
     "Träger: t╬\\fb,o╬r = 0.000999 mm: gerechnet mit t╬\\fb,o╬r = t╬\\fb,u╬r = 13.0 mm",
     "tfb,o = 0.000999 mm: gerechnet mit tfb,o = tfb,u = 13.0 mm"},
    {"column flange, first row's end distance below its bound", EDITION_2025,
     [](PrintStream* s) {
         ColumnFlangeRecord r;
         Column_Flange_Defaults(&r);
         r.e1s = 0.0999;
         return Column_Flange_Check(&r, s, 0, 0);
     },
     AT(ColumnFlangeRecord, e1s), "e╬\\1s╬r = 0.0999 mm: kein freies Stützenende, gerechnet mit durchlaufender Stütze",
     "e1s = 0.0999 mm: kein freies Stützenende, gerechnet mit durchlaufender Stütze"},
    {"end plate, rib weld below 3 mm", EDITION_2025,
     [](PrintStream* s) {
         EndPlateRecord r = Ribbed_End_Plate();
         r.a_R = 2.0;
         return End_Plate_Check(&r, s, 0, 0);
     },
     AT(EndPlateRecord, a_R), "Dreieckrippe: wirksame Nahtdicke a╬\\R╬r = 2.0 mm < 3.0 mm",
     "wirksame Nahtdicke aR = 2.0 mm < 3.0 mm"},
    {"end plate, rib flatter than 30°", EDITION_2025,
     [](PrintStream* s) {
         EndPlateRecord r = Ribbed_End_Plate();
         // The ratio is 40 / 80 = 0.5, below 0.58, which is tan 30° rounded. Weld and thickness
         // stay as they were, so only the angle is noted.
         r.rib_plate.l = 40.0;             /* atan(40 / 80) = 26.6° */
         return End_Plate_Check(&r, s, 0, 0);
     },
     PLATE_AT(EndPlateRecord, rib_plate, l), "Dreieckrippe: Blechlänge/Blechbreite < 0.58",
     "Blechlänge/Blechbreite < 0.58"},
    {"end plate, rib steeper than 45°", EDITION_2025,
     [](PrintStream* s) {
         EndPlateRecord r = Ribbed_End_Plate();
         // The width is changed, but the note is expected under the length: the rule is on the
         // ratio, 80 / 60 = 1.33 > 1.0, and is noted at l on both sides of its range.
         r.rib_plate.b = 60.0;             /* atan(80 / 60) = 53.1° */
         return End_Plate_Check(&r, s, 0, 0);
     },
     PLATE_AT(EndPlateRecord, rib_plate, l), "Dreieckrippe: Blechlänge/Blechbreite > 1.0", "Blechlänge/Blechbreite > 1.0"},
    {"end plate, rib thinner than the beam web", EDITION_2025,
     [](PrintStream* s) {
         EndPlateRecord r = Ribbed_End_Plate();
         r.rib_plate.t = 6.0;              /* t_wb f_y,b / f_y,R = 8 * 235 / 235 */
         return End_Plate_Check(&r, s, 0, 0);
     },
     PLATE_AT(EndPlateRecord, rib_plate, t), "Dreieckrippe: Blechdicke t╬\\R╬r = 6.0 mm < 8.0 mm",
     "Blechdicke tR = 6.0 mm < 8.0 mm"},
    {"column flange, backing plate narrower than half the free width", EDITION_2025,
     [](PrintStream* s) {
         ColumnFlangeRecord r = Backed_Column_Flange();
         r.backing_plate.b = 100.0;        /* (280 - 8 - 2 * 24) / 2 = 112 */
         return Column_Flange_Check(&r, s, 0, 0);
     },
     PLATE_AT(ColumnFlangeRecord, backing_plate, b), "Breite der Flanschverstärkung b╬\\bp╬r = 100.0 mm < 112.0 mm",
     "Breite der Flanschverstärkung bbp = 100.0 mm < 112.0 mm"},
    {"column flange, backing plate shorter than 2 d", EDITION_2025,
     [](PrintStream* s) {
         ColumnFlangeRecord r = Backed_Column_Flange();
         r.backing_plate.l = 30.0;         /* 2 * 20 */
         return Column_Flange_Check(&r, s, 0, 0);
     },
     PLATE_AT(ColumnFlangeRecord, backing_plate, l), "Länge der Flanschverstärkung l╬\\bp╬r = 30.0 mm < 40.0 mm",
     "Länge der Flanschverstärkung lbp = 30.0 mm < 40.0 mm"},
    {"haunch, web thinner than the beam's", EDITION_2025,
     [](PrintStream* s) {
         HaunchedBeamRecord r = Haunch();
         r.t_w_v = 7.0;
         return Haunched_Beam_Check(&r, s, 0, 0);
     },
     AT(HaunchedBeamRecord, t_w_v), "Stegblechdicke der Voute t╬\\wv╬r = 7.0 mm < Trägerstegdicke t╬\\wb╬r = 8.0 mm",
     "Stegblechdicke der Voute twv = 7.0 mm < Trägerstegdicke twb = 8.0 mm"},
    {"haunch of its default profile, ½ HE300A (t_w 8.5 mm), thinner than the typed beam's", EDITION_2025,
     [](PrintStream* s) {
         // Unlike Haunch(), the haunch keeps its default profile and only the beam is typed. The
         // note therefore goes to the beam's t_w_b, the value that was typed, and not to t_w_v.
         HaunchedBeamRecord r;
         Haunched_Beam_Defaults(&r);
         r.beam_from_profile = 0;
         r.t_w_b = 10.0;
         // Flange 13 mm thick and 280 mm wide, below the 14 mm and 300 mm of an HE300A, so the
         // flange rules are met and only the web, 8.5 < 10.0 mm, is noted.
         r.t_f_b = 13.0;
         r.b_f_b = 280.0;
         return Haunched_Beam_Check(&r, s, 0, 0);
     },
     AT(HaunchedBeamRecord, t_w_b), "Stegblechdicke der Voute t╬\\wv╬r = 8.5 mm < Trägerstegdicke t╬\\wb╬r = 10.0 mm",
     "Stegblechdicke der Voute twv = 8.5 mm < Trägerstegdicke twb = 10.0 mm"},
    {"haunch, flange thinner than the beam's", EDITION_2025,
     [](PrintStream* s) {
         HaunchedBeamRecord r = Haunch();
         r.t_f_v = 12.0;
         return Haunched_Beam_Check(&r, s, 0, 0);
     },
     AT(HaunchedBeamRecord, t_f_v),
     "Flanschdicke der Voute t╬\\fv╬r = 12.0 mm < Trägerflanschdicke t╬\\fb╬r = 13.0 mm",
     "Flanschdicke der Voute tfv = 12.0 mm < Trägerflanschdicke tfb = 13.0 mm"},
    {"haunch, flange narrower than the beam's", EDITION_2025,
     [](PrintStream* s) {
         HaunchedBeamRecord r = Haunch();
         r.b_f_v = 250.0;
         return Haunched_Beam_Check(&r, s, 0, 0);
     },
     AT(HaunchedBeamRecord, b_f_v),
     "Flanschbreite der Voute b╬\\fv╬r = 250.0 mm < Trägerflanschbreite b╬\\fb╬r = 280.0 mm",
     "Flanschbreite der Voute bfv = 250.0 mm < Trägerflanschbreite bfb = 280.0 mm"},
    {"haunch, flanges more than 45° apart", EDITION_2010,
     [](PrintStream* s) {
         HaunchedBeamRecord r = Haunch();
         r.alpha_v = 50.0;
         return Haunched_Beam_Check(&r, s, 0, 0);
     },
     AT(HaunchedBeamRecord, alpha_v), "Winkel zwischen Voutenflansch und Trägerflansch \xBA╬\\v╬r = 50.0\xF8 > 45\xF8",
     "Winkel zwischen Voutenflansch und Trägerflansch \xBAv = 50.0\xF8 > 45\xF8"},
    {"web panel, web plate thinner than the web", EDITION_2010,
     [](PrintStream* s) {
         ColumnWebPanelRecord r;
         Column_Web_Panel_Defaults(&r);
         r.n_web_plates = 1;
         r.web_plate.t = 6.0;              /* t_wc 8; b_s = d_c = 196 <= 40 * 1 * 6 */
         r.web_plate.b = 196.0;            /* given: a width not given is a condition of its own */
         return Column_Web_Panel_Check(&r, s, 0, 0);
     },
     PLATE_AT(ColumnWebPanelRecord, web_plate, t), "Stegblechdicke t╬\\s╬r = 6.0 mm < Stegdicke t╬\\wc╬r = 8.0 mm",
     "Stegblechdicke ts = 6.0 mm < Stegdicke twc = 8.0 mm"},
    /* Table 6.3 gives omega for 0 <= beta <= 2 only: beyond, omega = 1 */
    {"column web in compression, beta beyond Table 6.3", EDITION_2010,
     [](PrintStream* s) {
         ColumnWebCompressionRecord r;
         Column_Web_Compression_Defaults(&r);
         // A condition and not a refusal: the check still returns 0 and goes on without the
         // reduction. The tension row below takes the other side of the range with -1.
         r.beta = 2.5;
         return Column_Web_Compression_Check(&r, s, 0, 0);
     },
     AT(ColumnWebCompressionRecord, beta), "\xBB = 2.50 außerhalb 0 ... 2: \xD0 nicht berücksichtigt",
     "\xBB = 2.50 außerhalb 0 ... 2: \xD0 nicht berücksichtigt"},
    {"column web in tension, beta below Table 6.3", EDITION_2025,
     [](PrintStream* s) {
         ColumnWebTensionRecord r;
         Column_Web_Tension_Defaults(&r);
         r.beta = -1.0;
         return Column_Web_Tension_Check(&r, s, 0, 0);
     },
     AT(ColumnWebTensionRecord, beta), "\xBB = -1.00 außerhalb 0 ... 2: \xD0 nicht berücksichtigt",
     "\xBB = -1.00 außerhalb 0 ... 2: \xD0 nicht berücksichtigt"},
    /* the approvals give the layer's admissible stress for 5, 10, 15 and
       20 mm only */
    {"thermal end plate, layer 12 mm thick", EDITION_2025,
     [](PrintStream* s) {
         ThermalEndPlateRecord r;
         Thermal_End_Plate_Defaults(&r);
         // Lies between two listed thicknesses and is noted all the same, so the listed values are
         // the only ones accepted and not the ends of a range.
         r.layer.t = 12.0;
         return Thermal_End_Plate_Check(&r, s, 0, 0);
     },
     PLATE_AT(ThermalEndPlateRecord, layer, t),
     "Schichtdicke t╬\\e╬r = 12.0 mm hier nicht vorgesehen (Zulassung: 5, 10, 15 oder 20 mm)",
     "Schichtdicke te = 12.0 mm hier nicht vorgesehen (Zulassung: 5, 10, 15 oder 20 mm)"},
    {"web plate, slenderer than h_wc / (40 eps)", EDITION_2025,
     [](PrintStream* s) {
         /* S235: eps = 1, 300 / 40 = 7.50 mm; b_s 200 beyond d_c 190 */
         const SteelPlate p = Web_Plate(200.0, 6.0, 235.0);
         // After the plate come the weld a_s, the thickness, d_c and h_wc, then the column's steel
         // or null, and near the end the base for the note's field. The base is not zero, so a
         // note reported without it would miss the expected field. The width 200 stays below 40 *
         // 6 = 240 mm, which leaves the thickness as the only rule missed.
         return Check_Web_Plate_Dimensions(&p, 0.0, 6.0, 190.0, 300.0, nullptr, s, 0, 0, WEB_PLATE);
     },
     WEB_PLATE + (long)offsetof(SteelPlate, t),
     "Stegblechdicke t╬\\s╬r = 6.0 mm  <  h╬\\wc╬r/(40╬/.╬r\xBE) = 7.50 mm,  h╬\\wc╬r = 300.0 mm,  \xBE = 1.00",
     "Stegblechdicke ts = 6.0 mm  <  hwc/(40\xF9\xBE) = 7.50 mm,  hwc = 300.0 mm,  \xBE = 1.00"},
    {"web plate, short of the root radii", EDITION_2025,
     [](PrintStream* s) {
         // Thickness 8 mm is above 300 / 40 = 7.5 mm and the width 180 is below 40 * 8 = 320 mm,
         // so only the shortfall against d_c is left. With a_s = 0 nothing is taken off d_c.
         const SteelPlate p = Web_Plate(180.0, 8.0, 235.0);
         return Check_Web_Plate_Dimensions(&p, 0.0, 8.0, 190.0, 300.0, nullptr, s, 0, 0, WEB_PLATE);
     },
     WEB_PLATE + (long)offsetof(SteelPlate, b), "Stegblechbreite b╬\\s╬r = 180.0 mm  <  d╬\\c╬r = 190.0 mm",
     "Stegblechbreite bs = 180.0 mm  <  dc = 190.0 mm"},
    {"web plate, wider than 40 eps t_s", EDITION_2010,
     [](PrintStream* s) {
         /* 40 * 1 * 4 = 160 mm */
         const SteelPlate p = Web_Plate(180.0, 4.0, 235.0);
         // The width equals d_c and stays below h_wc = 200 mm, so neither of those limits is
         // touched and only the slenderness is noted.
         return Check_Web_Plate_Dimensions(&p, 0.0, 4.0, 180.0, 200.0, nullptr, s, 0, 0, WEB_PLATE);
     },
     WEB_PLATE + (long)offsetof(SteelPlate, b),
     "Stegblechbreite b╬\\s╬r = 180.0 mm > 40╬/.╬r\xBE╬/.╬rt╬\\s╬r = 160.00 mm,  \xBE = 1.00",
     "Stegblechbreite bs = 180.0 mm > 40\xF9\xBE\xF9" "ts = 160.00 mm,  \xBE = 1.00"},
    {"web plate, short of its welds' reach", EDITION_2010,
     [](PrintStream* s) {
         /* d_c - 2 sqrt(2) a_s = 180 - 2 * 1.41421 * 5 = 165.86 mm */
         const SteelPlate p = Web_Plate(150.0, 10.0, 235.0);
         // The weld of 5 mm lowers the width asked for from 180 to 165.86 mm, and 150 is still
         // short of it. The note's literal is split after its hex escapes because an escape takes
         // in the hex digits that follow: the a of "as" and the 2 would otherwise become part of
         // it.
         return Check_Web_Plate_Dimensions(&p, 5.0, 10.0, 180.0, 200.0, nullptr, s, 0, 0, WEB_PLATE);
     },
     WEB_PLATE + (long)offsetof(SteelPlate, b),
     "Stegblechbreite b╬\\s╬r = 150.0 mm < d╬\\c╬r-2╬/.╬ra╬\\s╬r╬/.╬r2╬/1/2╬r = 165.9 mm",
     "Stegblechbreite bs = 150.0 mm < dc-2\xF9" "as\xF9" "\xFB" "2 = 165.9 mm"},
    {"web plate, weaker than the column", EDITION_2010,
     [](PrintStream* s) {
         SteelMaterial column;
         Init_Steel_Material(&column);
         // 355 and 490 N/mm² against the plate's 235 and 360. The plate's width equals d_c, so its
         // dimensions give no note. The field is the bare base without a member, as the note is
         // about the plate's steel as a whole.
         column.f_y = 355.0;
         column.f_u = 490.0;
         const SteelPlate p = Web_Plate(150.0, 10.0, 235.0);
         return Check_Web_Plate_Dimensions(&p, 0.0, 10.0, 150.0, 200.0, &column, s, 0, 0, WEB_PLATE);
     },
     WEB_PLATE, "Stahlfestigkeit Stegblech < Stahlfestigkeit Stützenprofil",
     "Stahlfestigkeit Stegblech < Stahlfestigkeit Stützenprofil"},
};

/* A material at this place of a record. */
const long MATERIAL = 64;

// A material with typed strengths instead of a grade. The kind decides which rules and words
// apply: steel is checked for a yield strength f_y, aluminium for a proof strength f_o kept in the
// same members.
SteelMaterial User_Material(int kind, double f_y, double f_u)
{
    SteelMaterial m;
    Init_Steel_Material(&m);
    m.kind = kind;
    m.user_values = 1;
    // The same value in all three thickness bands, so a row that does not care about the band gets
    // the same strength at any thickness, and a row that does changes one band afterwards.
    m.f_y1 = m.f_y2 = m.f_y3 = f_y;
    m.f_u1 = m.f_u2 = m.f_u3 = f_u;
    return m;
}

// Rows whose check must return 1, with the error mark, one note and no EC 3 notice. As above, a
// row may break one rule only.
const NotedRule REFUSALS[] = {
    /* a net width the holes are deducted with is above 0.01 mm: at or below
       it the net section of tension was left out and shear's took the sliver */
    {"plate, 2010 net width 0.001001 mm", EDITION_2010,
     [](PrintStream* s) {
         PlateComponentRecord r;
         Plate_Defaults(&r);
         r.b_net = 0.001001;
         return Plate_Check(&r, s, 0, 0);
     },
     AT(PlateComponentRecord, b_net),
     "Netto-Blechbreite (unter Lochabzug) b╬\\net╬r = 0.001001 mm, > 0.01 mm erforderlich",
     "bnet = 0.001001 mm, > 0.01 mm erforderlich"},
    /* class 4 in compression: the effective width is the section */
    {"plate, class 4, effective width 0.00999 mm", EDITION_2010,
     [](PrintStream* s) {
         PlateComponentRecord r;
         Plate_Defaults(&r);
         r.compression = 1;
         // The effective width is asked for only with compression and class 4 together, so both
         // are set before the value that is too small.
         r.section_class = 4;
         r.b_eff = 0.00999;
         return Plate_Check(&r, s, 0, 0);
     },
     AT(PlateComponentRecord, b_eff), "wirksame Breite b╬\\eff╬r = 0.00999 mm, mindestens 0.01 mm erforderlich",
     "beff = 0.00999 mm, mindestens 0.01 mm erforderlich"},
    {"plate, 2025 holes ticked, net width 0.00999 mm", EDITION_2025,
     [](PrintStream* s) {
         PlateComponentRecord r;
         Plate_Defaults(&r);
         // In the 2025 edition the row says with this switch that holes are deducted; the 2010
         // rows above leave it alone and give only the net width.
         r.holes = 1;
         r.b_net = 0.00999;
         return Plate_Check(&r, s, 0, 0);
     },
     AT(PlateComponentRecord, b_net),
     "Netto-Blechbreite (unter Lochabzug) b╬\\net╬r = 0.00999 mm, > 0.01 mm erforderlich",
     "bnet = 0.00999 mm, > 0.01 mm erforderlich"},
    /* a beam dimension taken from a profile is noted at the beam's own
       value, which the page shows through the profile's line of it (its
       name, its source where the profile shows no dimension) */
    {"end plate, web of the beam's profile below its bound", EDITION_2025,
     [](PrintStream* s) {
         EndPlateRecord r;
         End_Plate_Defaults(&r);
         r.beam_profile.source = SOURCE_PARAMETRIC;
         // End_Plate_Prepare carries this into the record's t_wb. The note is expected there and
         // speaks of t_wb, whereas a flange thickness left out is noted in the profile itself.
         r.beam_profile.t_w = 0.00999;
         r.welds_ignored = 1;          /* no weld of a throat above t_w */
         End_Plate_Prepare(&r);
         return End_Plate_Check(&r, s, 0, 0);
     },
     (long)offsetof(EndPlateRecord, t_wb),
     "Träger: Stegdicke t╬\\wb╬r = 0.00999 mm, mindestens 0.01 mm erforderlich",
     "twb = 0.00999 mm, mindestens 0.01 mm erforderlich"},
    {"column flange of the column's profile below the plates' bound", EDITION_2025,
     [](PrintStream* s) {
         ColumnFlangeRecord r;
         Column_Flange_Defaults(&r);
         r.column_source = 1;
         r.column_profile.source = SOURCE_PARAMETRIC;
         // The same member as in the row of CONDITIONS with 0.000999 mm. That one is small enough
         // to be replaced by the other flange; 0.0999 mm counts as given and is refused, as it is
         // below the 0.1 mm a plate needs.
         r.column_profile.t_fu = 0.0999;
         Column_Flange_Prepare(&r);
         return Column_Flange_Check(&r, s, 0, 0);
     },
     (long)(offsetof(ColumnFlangeRecord, column_profile) + offsetof(ProfileRecord, t_fu)),
     "Stützenflansch: Blechdicke t = 0.0999 mm, mindestens 0.1 mm erforderlich",
     "t = 0.0999 mm, mindestens 0.1 mm erforderlich"},
    /* refused below its bound with the value as stored (0.001 computes) */
    {"column flange, cleat's first row at the flange", EDITION_2025,
     [](PrintStream* s) {
         ColumnFlangeRecord r;
         Column_Flange_Defaults(&r);
         r.connection_kind = CONNECTION_CLEAT;
         // The rule belongs to the cleat connection, hence the kind set above. The note keeps only
         // the bracketed part of the list's line, with the stored value and the bound.
         r.e_fb = 0.000999;
         return Column_Flange_Check(&r, s, 0, 0);
     },
     AT(ColumnFlangeRecord, e_fb),
     "Die erste Schraubenreihe befindet sich nicht am Flanschwinkel (e╬\\fb╬r = 0.000999 mm, mindestens 0.001 mm "
     "erforderlich)",
     "(efb = 0.000999 mm, mindestens 0.001 mm erforderlich)"},
    {"web plate, wider than h_wc", EDITION_2010,
     [](PrintStream* s) {
         // Too wide for the web is refused, while too narrow is only a condition. 210 is above d_c
         // = 180 and below 40 * 10 = 400 mm, so h_wc = 200 is the only limit passed.
         const SteelPlate p = Web_Plate(210.0, 10.0, 235.0);
         return Check_Web_Plate_Dimensions(&p, 0.0, 10.0, 180.0, 200.0, nullptr, s, 0, 0, WEB_PLATE);
     },
     WEB_PLATE + (long)offsetof(SteelPlate, b), "Stegblechbreite b╬\\s╬r = 210.0 mm  >  h╬\\wc╬r = 200.0 mm",
     "Stegblechbreite bs = 210.0 mm  >  hwc = 200.0 mm"},
    /* the plate of the defaults reaches from z_se + u_e = 160 + 10 mm above
       the system axis to l_e - z_se + u_e = 320 - 160 + 10 mm below it */
    {"thermal end plate, a bolt row below the end plate", EDITION_2025,
     [](PrintStream* s) {
         ThermalEndPlateRecord r;
         Thermal_End_Plate_Defaults(&r);
         // Index 1 is row 2 in the texts, which count from one. The field is therefore one double
         // past the start of z_r, so the note lands on this row's value and not on the first.
         r.z_r[1] = 99999.0;
         return Thermal_End_Plate_Check(&r, s, 0, 0);
     },
     AT(ThermalEndPlateRecord, z_r) + (long)sizeof(double),
     "Schraubenreihe 2 außerhalb des Stirnblechs: z╬\\r,2╬r = 99999.0 mm, zulässig -170.0 bis 170.0 mm",
     "Schraubenreihe 2 außerhalb des Stirnblechs: zr,2 = 99999.0 mm, zulässig -170.0 bis 170.0 mm"},
    {"thermal end plate, a bolt row above the end plate", EDITION_2010,
     [](PrintStream* s) {
         ThermalEndPlateRecord r;
         Thermal_End_Plate_Defaults(&r);
         // Heights count downwards from the system axis, so a row above the plate is negative:
         // -200 lies beyond -170 mm.
         r.z_r[0] = -200.0;
         return Thermal_End_Plate_Check(&r, s, 0, 0);
     },
     AT(ThermalEndPlateRecord, z_r),
     "Schraubenreihe 1 außerhalb des Stirnblechs: z╬\\r,1╬r = -200.0 mm, zulässig -170.0 bis 170.0 mm",
     "Schraubenreihe 1 außerhalb des Stirnblechs: zr,1 = -200.0 mm, zulässig -170.0 bis 170.0 mm"},
    {"bolts in shear, fit bolt with its thread in the shear plane", EDITION_2025,
     [](PrintStream* s) {
         BoltsShearRecord r;
         Bolts_Shear_Defaults(&r);
         r.fastener.fit_bolt = 1;
         r.shear_plane_flags = BOLTS_SHEAR_THREAD_FLAG;
         return Bolts_Shear_Check(&r, s, 0, 0);
     },
     AT(BoltsShearRecord, shear_plane_flags),
     "Passschraube mit Gewinde in der Scherfuge ist nicht vorgesehen (zulässig: Schaft)",
     "Passschraube mit Gewinde in der Scherfuge ist nicht vorgesehen (zulässig: Schaft)"},
    {"plate, user steel without a yield strength", EDITION_2025,
     [](PrintStream* s) {
         PlateComponentRecord r;
         Plate_Defaults(&r);
         // All three bands are zero, yet one note is expected, at f_y1: only the band that the
         // plate's thickness falls into is checked.
         r.material = User_Material(MATERIAL_KIND_STEEL, 0.0, 360.0);
         return Plate_Check(&r, s, 0, 0);
     },
     MATERIAL_AT(offsetof(PlateComponentRecord, material), f_y1), "Streckgrenze f╬\\y╬r = 0.0 N/mm² < 1 N/mm²",
     "Streckgrenze fy = 0.0 N/mm² < 1 N/mm²"},
    {"user steel 50 mm thick, tensile strength below yield", EDITION_2025,
     [](PrintStream* s) {
         SteelMaterial m = User_Material(MATERIAL_KIND_STEEL, 300.0, 360.0);
         // Only this band is lowered, and 50 mm falls into it. The note must name f_u2, so a check
         // that read another band would find 360 > 300 and fail the row.
         m.f_u2 = 290.0;                   /* band 2: 40 to 80 mm */
         return Check_Steel_Material(&m, 50.0, s, 0, "", MATERIAL);
     },
     MATERIAL_AT(MATERIAL, f_u2), "Zugfestigkeit f╬\\u╬r = 290.0 N/mm² < Streckgrenze f╬\\y╬r = 300.0 N/mm²",
     "Zugfestigkeit fu = 290.0 N/mm² < Streckgrenze fy = 300.0 N/mm²"},
    {"user steel without a modulus", EDITION_2025,
     [](PrintStream* s) {
         SteelMaterial m = User_Material(MATERIAL_KIND_STEEL, 300.0, 360.0);
         m.E = 0.0;
         return Check_Steel_Material(&m, 20.0, s, 0, "", MATERIAL);
     },
     MATERIAL_AT(MATERIAL, E), "E-Modul E = 0.0 N/mm² < 1.0 N/mm²", "E-Modul E = 0.0 N/mm² < 1.0 N/mm²"},
    {"user aluminium without a proof strength", EDITION_2025,
     [](PrintStream* s) {
         // The strength sits in f_y1 as for steel, but the text has to call it the proof strength
         // f_o.
         SteelMaterial m = User_Material(MATERIAL_KIND_ALUMINIUM, 0.0, 200.0);
         return Check_Steel_Material(&m, 20.0, s, 0, "", MATERIAL);
     },
     MATERIAL_AT(MATERIAL, f_y1), "0,2%-Dehngrenze f╬\\o╬r = 0.0 N/mm² < 1 N/mm²", "0,2%-Dehngrenze fo = 0.0 N/mm² < 1 N/mm²"},
    {"user aluminium, tensile strength below proof", EDITION_2025,
     [](PrintStream* s) {
         SteelMaterial m = User_Material(MATERIAL_KIND_ALUMINIUM, 200.0, 198.0);
         return Check_Steel_Material(&m, 20.0, s, 0, "", MATERIAL);
     },
     MATERIAL_AT(MATERIAL, f_u1), "Zugfestigkeit f╬\\u╬r = 198.0 N/mm² < f╬\\o╬r = 200 N/mm²",
     "Zugfestigkeit fu = 198.0 N/mm² < fo = 200 N/mm²"},
    {"standard steel of a negative grade", EDITION_2025,
     [](PrintStream* s) {
         SteelMaterial m;
         Init_Steel_Material(&m);
         // One below the first grade allowed. No user values are set, so the material is described
         // by its grade alone.
         m.grade_index = -1;
         return Check_Steel_Material(&m, 20.0, s, 0, "", MATERIAL);
     },
     MATERIAL_AT(MATERIAL, grade_index), "Stahlgüte = -1 ist hier nicht vorgesehen (zulässig: 0 bis 47)",
     "Stahlgüte = -1 ist hier nicht vorgesehen (zulässig: 0 bis 47)"},
    {"plate of 85 mm of a standard grade", EDITION_2025,
     [](PrintStream* s) {
         SteelPlate p, used;
         Init_Steel_Plate(&p);
         // Above the 80 mm up to which a standard grade can be used; a thicker plate needs typed
         // strengths, which this one does not have.
         p.t = 85.0;
         return Limit_Plate_Thickness(&p, &used, s, "", 0, WEB_PLATE);
     },
     WEB_PLATE + (long)offsetof(SteelPlate, t), "Blechdicke t = 85.0 mm > 80 mm -> Vorgabe der Stahlparameter notwendig",
     "Blechdicke t = 85.0 mm > 80 mm -> Vorgabe der Stahlparameter notwendig"},
};

/* The row's list line with its mark, its one note under its field, on the
   page's road too (no stream). */
void Expect_Noted(const NotedRule& r, const char* mark, int condition)
{
    // The rows share the same expectations, so a failure could not be told apart without the row's
    // name in its message.
    SCOPED_TRACE(r.what);
    // Set before the first run and alive to the end of the function, so both runs are judged by
    // the row's edition.
    EditionScope edition(r.edition);
    // The notice flag and the list of notes are global. Whatever an earlier row or test left there
    // would be counted for this one.
    EC3_NOTICE_PENDING = 0;
    Clear_Input_Errors();
    PrintCapture cap;
    EXPECT_EQ(r.check(cap.Stream()), condition ? 0 : 1);
    End_Print_List_Text(cap.Stream());
    EXPECT_NE(cap.Text().find(std::string(r.line) + " " + mark + "\n"), std::string::npos) << cap.Text();
    // The flag is compared with condition itself: 1 after a missed condition, still 0 after a
    // refusal.
    EXPECT_EQ(EC3_NOTICE_PENDING, condition);

    // Drops the notes of the printing run, so that the count of one further down is that of the
    // second run alone.
    Clear_Input_Errors();
    // The return value must be the same without a stream: neither the result nor the note may
    // depend on printing.
    EXPECT_EQ(r.check(nullptr), condition ? 0 : 1);
    long field = NO_FIELD;
    const char* note = Input_Error_At(0, &field);
    // Exactly one, so a second rule missed by accident, or one rule noted twice, fails the row.
    EXPECT_EQ(Input_Error_Count(), 1);
    EXPECT_EQ(field, r.field);
    EXPECT_STREQ(note, r.note);
    // The page also has to know the kind of the note, so the same field is asked whether it holds
    // a condition or a refusal.
    EXPECT_EQ(Input_Note_Is_Condition(r.field), condition);
    // The second run of a condition may have raised the notice again; it is taken back with the
    // notes so that later tests do not start with them.
    EC3_NOTICE_PENDING = 0;
    Clear_Input_Errors();
}

}

TEST(ConditionNotes, AMissedConditionIsNotedUnderItsField)
{
    // The expectations do not stop at a failure, so one run reports each row that is wrong.
    for (const NotedRule& r : CONDITIONS)
        Expect_Noted(r, EC3_Condition_Markup(), 1);
}

TEST(ConditionNotes, ARefusalIsNotedUnderItsField)
{
    for (const NotedRule& r : REFUSALS)
        Expect_Noted(r, Error_Mark_Markup(), 0);
}

}  // namespace
}  // namespace stahl_ec3_komponenten_condition_notes_test

/* the file's macros end with it: its unit holds other test files */
#undef AT
#undef PLATE_AT
#undef MATERIAL_AT
