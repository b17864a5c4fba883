/* Input check of a fastener connection: adapts the connection to the kind
   of fastener, completes the fastener from the bolt catalogue, checks the
   categories against grade and preload (EN 1993-1-8 Table 3.2), countersunk
   depths, tapped holes, plates and the edge distances and spacings of
   Table 3.3. Every violated rule writes one line (with a stream) and shows
   one message box (with the message flag); the check goes on after it. */
#include "fasteners/fastconn.h"
#include "fasteners/fastconn_text.h"
#include "material/concrete_material.h"
#include "platform/print_symbols.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

// Takes one fastener connection through a fixed chain: adaptation to its kind, notes, countersink
// and tapped-hole rules, categories, derivation of the fastener record, plates and, last,
// distances; pins take a shorter branch. One InputCheck passes by reference through the helpers
// and carries the connection, the output channels and the error state. After its initialisation
// the error flag is only raised, so a later step can tell whether the data before it held: the
// distances and the concrete depth rule are left out once it is set. The connection is the
// caller's own object, and adapted or clamped values stay in it after the call.
struct InputCheck {
    FastenerConnection* c;
    PrintStream* stream;
    int message;             /* message boxes wanted */
    int error;
    int lines;               /* distance lines or notes written */
};

/* A violated rule: its line with the red mark and its box. */
static void _Rule_Error(InputCheck& in, const char* line_format, const char* box)
{
    // line_format has to take exactly two strings, the line lead and then the mark; a literal
    // percent sign in it must be doubled.
    if (in.stream)
        Print_List_Text(in.stream, line_format, LINE_LEAD, Error_Mark_Markup());
    // The box text goes through "%s", so unlike line_format it may hold percent signs. A null box
    // leaves the rule with its line alone.
    if (in.message && box)
        PrintMessage("%s", box);
    // Set whether or not anything was written, so a call with neither stream nor boxes still gets
    // the right return value.
    in.error = 1;
}

// A remark with the warning mark. It leaves in.error alone and shows no box, so the input is still
// accepted and a call without a stream gets no sign of it.
static void _Note(InputCheck& in, const char* line_format)
{
    if (in.stream)
        Print_List_Text(in.stream, line_format, LINE_LEAD, Warning_Mark_Markup());
}

/* Thicknesses below 1 mm: one line and one box. */
static void _Thickness_Error(InputCheck& in, const char* text)
{
    if (in.stream)
        Print_List_Text(in.stream, "%s%s\n", LINE_LEAD, text);
    if (in.message)
        PrintMessage("%s", text);
    // Raised like a rule error, so the steps that depend on sound thicknesses stop afterwards.
    in.error = 1;
}

/* A plate of no thickness (at or below this) is not given: the rules that
   compare a plate with the fastener leave it out, its own check refuses it
   with its field. */
static const double PLATE_THICKNESS_NOT_GIVEN = 0.001;

static int _Plate_Given(const SteelPlate* plate)
{
    // A plate of 0.5 mm counts as given here: it takes part in the comparisons with the fastener
    // and is then refused as thinner than 1 mm as well.
    return plate->t > PLATE_THICKNESS_NOT_GIVEN;
}

/* A grade rule is met by a catalogue grade in the range, or by user
   strengths to which the fastener record assigned a grade in the range. */
static int _Grade_In(const FastenerRecord* f, int low, int high)
{
    // Compares positions in the grade numbering, both ends included, so the result depends on the
    // order of the GRADE_ constants.
    if (f->grade_index >= low && f->grade_index <= high)
        return 1;
    // nearest_grade counts only together with user_strengths; for a catalogue grade outside the
    // range it is ignored.
    return f->user_strengths && f->nearest_grade >= low && f->nearest_grade <= high;
}

// Rewrites settings that do not fit the kind of fastener. It has to run before the other rules,
// because they read the categories, shear planes and plate data it leaves behind. Most changes are
// made without a line or a box.
static void _Normalise(InputCheck& in)
{
    FastenerConnection* c = in.c;
    FastenerRecord* f = &c->fastener;
    switch (f->kind) {
    case FASTENER_BOLT:
        if (f->fit_bolt && (c->options & FC_THREAD_IN_SHEAR_PLANE))
            _Rule_Error(in, "%sBei Passschrauben liegt der Schaft in der Scherfuge %s\n",
                        "Bei Passschrauben liegt der Schaft in der Scherfuge !");
        // A bolt screwed into a tapped plate has one shear plane with the thread in it, whatever
        // was entered.
        if (f->threaded_hole) {
            c->shear_planes = 1;
            c->options |= FC_THREAD_IN_SHEAR_PLANE;
        }
        break;
    case FASTENER_INJECTION_BOLT:
        // Clears this one bit and keeps the other options. The entered setting is dropped for
        // injection bolts; a tapped hole alone brings the bit back.
        c->options &= ~(unsigned int)FC_THREAD_IN_SHEAR_PLANE;
        if (f->threaded_hole)
            c->options |= FC_THREAD_IN_SHEAR_PLANE;
        break;
    case FASTENER_RIVET:
        // Slip-resistant and preloaded categories are replaced for rivets instead of being
        // refused: B and C become A, and E becomes D. _Categories is not run for rivets, so no
        // grade or preload rule follows.
        if (c->shear_category == SHEAR_CATEGORY_B || c->shear_category == SHEAR_CATEGORY_C)
            c->shear_category = SHEAR_CATEGORY_A;
        if (c->tension_category == TENSION_CATEGORY_E)
            c->tension_category = TENSION_CATEGORY_D;
        /* EN 1993-1-8 3.6.1(10): no single-lap joint with one rivet */
        if (c->shear_planes == 1 && c->p1 < 0.001 && c->p2 < 0.001)
            _Rule_Error(in, "%sEinschnittige Anschlüsse mit nur einem Niet sind nicht zu verwenden %s\n",
                        "Einschnittige Anschlüsse mit nur einem Niet sind nicht zu verwenden!");
        c->check_net_section = 0;
        if (f->threaded_hole)
            c->options |= FC_THREAD_IN_SHEAR_PLANE;
        break;
    case FASTENER_ANCHOR:
        if (c->shear_category == SHEAR_CATEGORY_B || c->shear_category == SHEAR_CATEGORY_C)
            c->shear_category = SHEAR_CATEGORY_A;
        if (c->tension_category == TENSION_CATEGORY_E)
            c->tension_category = TENSION_CATEGORY_D;
        // From here on the anchor's entries are overwritten: one shear plane, no edge distances
        // for a second plate, no joint length, and the bearing deformation, punching, net section
        // and slip options off.
        c->shear_planes = 1;
        c->e1_2 = 0.0;
        c->e2_2 = 0.0;
        c->limit_bearing_deformation = 0;
        c->check_punching = 0;
        c->L_j = 0.0;
        c->check_net_section = 0;
        c->check_slip = 0;
        /* the concrete section around the anchor: 1.5 ℓe on either side */
        c->plate2.b = 3.0 * f->thread_length + c->p1;
        // p1 widens b and p2 widens l. With a thread_length of 100 mm and p2 = 150 mm, l becomes 3
        // x 100 + 150 = 450 mm; with p2 = 0 it is 300 mm. plate2.t stays as entered and is checked
        // in _Anchor_Plates.
        c->plate2.l = 3.0 * f->thread_length + c->p2;
        if (f->threaded_hole)
            c->options |= FC_THREAD_IN_SHEAR_PLANE;
        break;
    default:
        break;
    }
}

// Judges the shear and the tension category independently, so one bolt can collect several errors
// here. It is called for bolts and injection bolts only; rivets and anchors have been moved to A
// and D by then if they had B, C or E.
static void _Categories(InputCheck& in)
{
    FastenerConnection* c = in.c;
    const FastenerRecord* f = &c->fastener;
    int tension_d_met = 0;
    if (c->shear_category == SHEAR_CATEGORY_A) {
        // Categories A and D ask for the same grade range, so a pass here also settles D below. A
        // grade that fails A is tested again and reported once more under D.
        if (_Grade_In(f, GRADE_4_6, GRADE_A80))
            tension_d_met = 1;
        else
            _Rule_Error(in, "%sKategorie A: Fehler Festigkeitsklasse %s\n", "Kategorie A: Fehler Festigkeitsklasse !!");
    } else if (c->shear_category == SHEAR_CATEGORY_B || c->shear_category == SHEAR_CATEGORY_C) {
        if (!_Grade_In(f, GRADE_8_8, GRADE_A80))
            _Rule_Error(in, "%sKategorie B/C: Fehler Festigkeitsklasse %s\n",
                        "Kategorie B/C: Fehler Festigkeitsklasse !!");
        // Tested apart from the grade: a weak bolt that is not slip-resistant either gets both
        // lines.
        if (!f->slip_resistant)
            _Rule_Error(in, "%sKategorie B/C: Fehler - Schraube nicht gleitfest vorgespannt %s\n",
                        "Kategorie B/C: Fehler - Schraube nicht gleitfest vorgespannt !!");
    }
    if (c->tension_category == TENSION_CATEGORY_D) {
        if (!tension_d_met && !_Grade_In(f, GRADE_4_6, GRADE_A80))
            _Rule_Error(in, "%sKategorie D: Fehler Festigkeitsklasse %s\n", "Kategorie D: Fehler Festigkeitsklasse !!");
    } else if (c->tension_category == TENSION_CATEGORY_E) {
        if (!_Grade_In(f, GRADE_8_8, GRADE_A80))
            _Rule_Error(in, "%sKategorie E: Fehler Festigkeitsklasse %s\n", "Kategorie E: Fehler Festigkeitsklasse !!");
        if (!f->preloaded)
            _Rule_Error(in, "%sKategorie E: Fehler - Schraube nicht vorgespannt %s\n",
                        "Kategorie E: Fehler - Schraube nicht vorgespannt !!");
    }
    /* slip class 4 (a second class C with μ 0.35) exists only in 2025 */
    const int top = ACTIVE_EDITION == EDITION_2025 ? 4 : 3;
    // Out-of-range classes are pulled to the nearest end without a message: -1 becomes 0, and 4
    // becomes 3 unless the 2025 edition is active.
    c->slip_class = std::min(std::max(c->slip_class, 0), top);
}

/* One distance of EN 1993-1-8 Table 3.3 against its minimum and, where one
   applies, its maximum. */
struct Distance {
    double value;
    const char* label;           /* "Randabstand: " or "Lochabstand: " */
    const char* min_format;      /* label, value, sign, [k,] dot, allowance text, minimum */
    int with_k;                  /* edge distances print their factor k */
    // Used for the texts only. _Distance never multiplies by it, so it must agree with the factor
    // already contained in minimum.
    double k;
    const char* allowance;       /* "+úL", "+2·úL" or "" */
    // The complete limit in mm, slot allowance included; the allowance text merely shows where the
    // extra part comes from.
    double minimum;
    const char* max_format;      /* null: no maximum */
    // Read only when max_format is set, so callers may fill it in for slotted holes too, where no
    // maximum applies.
    double maximum;
    const char* box_format;      /* the box of a violated minimum */
};

// Prints and judges one distance. A value below the minimum is an error; a value above the maximum
// only raises *max_exceeded for the closing remark. Both flags are set and never cleared here, so
// the caller starts them at 0 and collects over all its distances.
static void _Distance(InputCheck& in, const Distance& d, double l_L, int* min_violated, int* max_exceeded)
{
    // The 0.001 mm margin keeps a distance entered exactly at its limit from failing by rounding:
    // for 1.2 x 22 = 26.4 mm, an entry of 26.4 passes and 26.3 fails.
    const int below = d.value < d.minimum - 0.001;
    const int above = d.max_format && d.value > d.maximum + 0.001;
    PrintStream* stream = in.stream;
    if (stream) {
        char label[64];
        snprintf(label, sizeof label, "%s%s", LINE_LEAD, d.label);
        const char* sign = Check_Sign_GE(d.value, d.minimum);
        // The two calls differ by the argument k. with_k therefore has to match min_format and
        // also box_format, or the numbers would be read in the wrong places.
        if (d.with_k)
            Print_List_Text(stream, d.min_format, label, d.value, sign, d.k, MULTIPLY_SIGN, d.allowance, d.minimum);
        else
            Print_List_Text(stream, d.min_format, label, d.value, sign, MULTIPLY_SIGN, d.allowance, d.minimum);
        // An empty allowance means that the slot does not run in the direction of this distance,
        // so the explanation of the extra length is left out.
        if (d.allowance[0])
            Print_List_Text(stream, ",  " G_DELTA "L = (d╬\\L╬r-d╬\\0╬r)/2 = %.1lf mm", l_L);
        // The maximum continues the same line, so a comma takes the place of the label.
        if (d.max_format)
            Print_List_Text(stream, d.max_format, ",  ", d.value, Relation_Sign_LE((float)d.value, (float)d.maximum),
                            MULTIPLY_SIGN, d.maximum);
        // A violated minimum takes precedence: the line gets one mark, the error mark before the
        // warning mark.
        if (below)
            Print_List_Text(stream, "  %s\n", Error_Mark_Markup());
        else if (above)
            Print_List_Text(stream, "  %s\n", Warning_Mark_Markup());
        else
            Print_List_Text(stream, "\n");
        // Lets the caller add space below the block once distance lines have been printed.
        in.lines = 1;
    }
    if (below) {
        in.error = 1;
        *min_violated = 1;
        if (in.message) {
            if (d.with_k)
                PrintMessage(d.box_format, "Schraubenabstand ", d.k, d.minimum);
            else
                PrintMessage(d.box_format, "Schraubenabstand ", d.minimum);
        }
    }
    if (above)
        *max_exceeded = 1;
}

// Works out the hole diameter and slot allowance once, then passes each given distance to
// _Distance. A distance of 0.001 mm or less counts as not given and is skipped.
static void _Distances(InputCheck& in)
{
    FastenerConnection* c = in.c;
    const FastenerRecord* f = &c->fastener;
    // Without any e1 or p value the entry is refused unless both e2 values are given, since the
    // smaller of the two must exceed 0.001. This test runs even with no_spacing_check set.
    if (c->e1_1 <= 0.001 && c->e1_2 <= 0.001 && c->p1 <= 0.001 && c->p2 <= 0.001 && std::min(c->e2_1, c->e2_2) <= 0.001)
        _Rule_Error(in, "%sFehler bei den Schraubenabständen %s\n", "Fehler bei den Schraubenabständen !!");
    // The limits below need a valid diameter and valid plates, so an earlier error ends the check
    // here. The flag is read only at this point: a minimum violated further down does not keep the
    // remaining distances from being checked.
    if (in.error || c->no_spacing_check)
        return;
    if (in.stream)
        Set_Paragraph_Tab(2, 3.0);

    const int hole = f->bore_type;
    double d0;
    // Rivets bring their hole diameter along; for the others it is built up from d. A 20 mm bolt
    // with 2 mm clearance gives 22 mm, and an oversized hole with bore_extra 4 mm gives 24 mm.
    // Slots also use the clearance, as d0 is their width.
    if (f->kind == FASTENER_RIVET)
        d0 = f->d0_given;
    else
        d0 = f->d + (hole == HOLE_OVERSIZED ? f->bore_extra : f->clearance);
    // A range test: the four slot constants have to stay consecutive, from short across to long
    // along.
    const int slot = hole >= HOLE_SHORT_SLOT_ACROSS && hole <= HOLE_LONG_SLOT_ALONG;
    const int along = hole == HOLE_SHORT_SLOT_ALONG || hole == HOLE_LONG_SLOT_ALONG;
    const int across = hole == HOLE_SHORT_SLOT_ACROSS || hole == HOLE_LONG_SLOT_ACROSS;
    // Half of what the slot is longer than it is wide, i.e. the extra at each end. With bore_extra
    // 10 mm and clearance 2 mm it is (10 - 2) / 2 = 4 mm; round holes get 0.
    const double l_L = slot ? (f->bore_extra - f->clearance) / 2.0 : 0.0;
    const double k = slot ? 1.5 : 1.2;
    const double t1 = c->plate1.t, t2 = c->plate2.t, t_min = std::min(t1, t2);
    const int round_hole = hole == HOLE_NORMAL || hole == HOLE_OVERSIZED;
    // One weathering plate is enough to apply the weathering limits to both.
    const int weathering = Is_Grade_Weathering(c->plate1.material.equivalent_grade) ||
                           Is_Grade_Weathering(c->plate2.material.equivalent_grade);
    static char plus_one[16], plus_two[32];
    // An edge distance faces one slot end and takes the allowance once; a hole spacing lies
    // between two slot ends and takes it twice.
    snprintf(plus_one, sizeof plus_one, "+" G_DELTA "L");
    snprintf(plus_two, sizeof plus_two, "+2%s" G_DELTA "L", MULTIPLY_SIGN);

    const char* E1_MIN = "%s╬te╬\\1╬r = %.1lf mm %s %.1lf%sd╬\\0╬r%s = %.1lf mm";
    const char* E2_MIN = "%s╬te╬\\2╬r = %.1lf mm %s %.1lf%sd╬\\0╬r%s = %.1lf mm";
    const char* E1_BOX = "%se1 < %.1lf d0 = %.1lf mm";
    const char* E2_BOX = "%se2 < %.1lf d0 = %.1lf mm";
    // The thinner plate governs. For t_min = 10 mm the limit is 140 mm; for 15 mm, 14 x 15 = 210
    // is capped at 200 mm, or at 175 mm for weathering steel.
    const double max_spacing = weathering ? std::min(14.0 * t_min, 175.0) : std::min(14.0 * t_min, 200.0);

    int min_violated = 0, max_exceeded = 0;
    if (c->e1_1 > 0.001) {
        // Example with d0 = 22 mm and l_L = 4 mm: a slot along the force needs 1.5 x 22 + 4 = 37
        // mm, a slot across it 33 mm, a round hole 26.4 mm. The maximum follows plate 1: t1 = 10
        // mm gives 4 x 10 + 40 = 80 mm, or max(80, 125) = 125 mm for weathering steel.
        const Distance d = { c->e1_1, "Randabstand: ", E1_MIN, 1, k, along ? plus_one : "",
                             k * d0 + (along ? l_L : 0.0),
                             !round_hole ? nullptr
                             : weathering ? "%s╬te╬\\1╬r = %.1lf mm %s max(8%st╬\\1╬r, 125 mm) = %.1lf mm"
                                          : "%s╬te╬\\1╬r = %.1lf mm %s 4%st╬\\1╬r + 40 mm = %.1lf mm",
                             weathering ? std::max(8.0 * t1, 125.0) : 4.0 * t1 + 40.0, E1_BOX };
        _Distance(in, d, l_L, &min_violated, &max_exceeded);
    }
    // The second plate gets its own line only if it can differ from the first. Equal distances
    // still need it when the thicknesses differ, because the maximum here depends on t2.
    if (c->e1_2 > 0.001 && (std::fabs(c->e1_1 - c->e1_2) > 0.1 || std::fabs(t1 - t2) > 0.1)) {
        const Distance d = { c->e1_2, "Randabstand: ", E1_MIN, 1, k, along ? plus_one : "",
                             k * d0 + (along ? l_L : 0.0),
                             !round_hole ? nullptr
                             : weathering ? "%s╬te╬\\1╬r = %.1lf mm %s max(8%st╬\\2╬r, 125 mm) = %.1lf mm"
                                          : "%s╬te╬\\1╬r = %.1lf mm %s 4%st╬\\2╬r + 40 mm = %.1lf mm",
                             weathering ? std::max(8.0 * t2, 125.0) : 4.0 * t2 + 40.0, E1_BOX };
        _Distance(in, d, l_L, &min_violated, &max_exceeded);
    }
    if (c->p1 > 0.001) {
        // For d0 = 22 mm and a slot along the force with l_L = 4 mm, the minimum is 2.2 x 22 + 2 x
        // 4 = 56.4 mm. Unlike the edge distances, the maximum also applies to slotted holes.
        const Distance d = { c->p1, "Lochabstand: ", "%s╬tp╬\\1╬r = %.1lf mm %s 2.2%sd╬\\0╬r%s = %.1lf mm", 0, 2.2,
                             along ? plus_two : "", 2.2 * d0 + (along ? 2.0 * l_L : 0.0),
                             weathering ? "%s╬tp╬\\1╬r = %.1lf mm %s min(14%st╬\\min╬r, 175 mm) = %.1lf mm"
                                        : "%s╬tp╬\\1╬r = %.1lf mm %s min(14%st╬\\min╬r, 200 mm) = %.1lf mm",
                             max_spacing, "%sp1 < 2.2 d0 = %.1lf mm" };
        _Distance(in, d, l_L, &min_violated, &max_exceeded);
    }
    // A null format switches the maximum off for slotted holes, both in the line and in the
    // judgement.
    const char* E2_MAX = !round_hole ? nullptr
                         : weathering ? "%s╬te╬\\2╬r = %.1lf mm %s max(8%st╬\\min╬r, 125 mm) = %.1lf mm"
                                      : "%s╬te╬\\2╬r = %.1lf mm %s 4%st╬\\min╬r + 40 mm = %.1lf mm";
    const double e2_max = weathering ? std::max(8.0 * t_min, 125.0) : 4.0 * t_min + 40.0;
    if (c->e2_1 > 0.001) {
        const Distance d = { c->e2_1, "Randabstand: ", E2_MIN, 1, k, across ? plus_one : "",
                             k * d0 + (across ? l_L : 0.0), E2_MAX, e2_max, E2_BOX };
        _Distance(in, d, l_L, &min_violated, &max_exceeded);
    }
    // Both e2 distances share the maximum from t_min, so different thicknesses alone do not call
    // for a second line, unlike with e1.
    if (c->e2_2 > 0.001 && std::fabs(c->e2_1 - c->e2_2) > 0.1) {
        const Distance d = { c->e2_2, "Randabstand: ", E2_MIN, 1, k, across ? plus_one : "",
                             k * d0 + (across ? l_L : 0.0), E2_MAX, e2_max, E2_BOX };
        _Distance(in, d, l_L, &min_violated, &max_exceeded);
    }
    if (c->p2 > 0.001) {
        const Distance d = { c->p2, "Lochabstand: ", "%s╬tp╬\\2╬r = %.1lf mm %s 2.4%sd╬\\0╬r%s = %.1lf mm", 0, 2.4,
                             across ? plus_two : "", 2.4 * d0 + (across ? 2.0 * l_L : 0.0),
                             weathering ? "%s╬tp╬\\2╬r = %.1lf mm %s min(14%st╬\\min╬r, 175 mm) = %.1lf mm"
                                        : "%s╬tp╬\\2╬r = %.1lf mm %s min(14%st╬\\min╬r, 200 mm) = %.1lf mm",
                             max_spacing, "%sp2 < 2.4 d0 = %.1lf mm" };
        _Distance(in, d, l_L, &min_violated, &max_exceeded);
    }
    // Exceeded maxima end in this advice and leave in.error alone; a violated minimum has already
    // raised it in _Distance.
    if (in.stream && max_exceeded)
        Print_List_Text(in.stream,
                        "%s╬SMaximale Rand- und Lochabstände sollten zur Vermeidung von Korrosion "
                        "sowie zur Verhinderung lokalen Beulens eingehalten werden.\n",
                        LINE_LEAD);
    if (in.stream && min_violated)
        Print_List_Text(in.stream, "%s╬SMinimale Rand- und Lochabstände müssen immer eingehalten werden %s\n", LINE_LEAD,
                        Error_Mark_Markup());
}

// For anchors plate1 is the steel plate and plate2 the concrete section, so only plate1 goes
// through the steel plate check.
static void _Anchor_Plates(InputCheck& in)
{
    FastenerConnection* c = in.c;
    const FastenerRecord* f = &c->fastener;
    // Kept within 1 to 2 without a message: an entry of 0 becomes 1.
    c->clamping_degree = std::min(std::max(c->clamping_degree, 1.0), 2.0);
    if (Check_Steel_Plate(&c->plate1, in.stream, in.message, 0x41, "Stahlplatte: ", NO_FIELD))
        in.error = 1;
    Set_Concrete_From_Class(&c->plate2.material);
    if (c->plate1.t < 1.0)
        _Thickness_Error(in, "Fehler in der Stahlplattendicke");
    if (c->plate2.t < 1.0)
        _Thickness_Error(in, "Fehler in der Dicke des Betonquerschnitts");
    // in.error may also come from _Normalise or the fastener record. The depth rule is then
    // skipped, since thread_length may not be usable.
    if (in.error)
        return;
    /* EN 1992-4: room for the cone below the anchorage depth */
    double h_min = f->thread_length + 30.0;
    // An anchor plate adds its thickness: thread_length 120 mm needs 150 mm of concrete, and 170
    // mm with t_h = 20 mm.
    if (f->anchor_plate == 1)
        h_min += f->t_h;
    if (c->plate2.t < h_min) {
        if (in.stream)
            Print_List_Text(in.stream, "%sFehler: Dicke des Betonquerschnitts < %.1lf mm %s\n", LINE_LEAD, h_min,
                            Error_Mark_Markup());
        if (in.message)
            PrintMessage("Fehler: Dicke des Betonquerschnitts < %.1lf mm !!", h_min);
        in.error = 1;
    }
}

// Returns 1 when the input is refused and 0 otherwise. A null connection or a kind outside bolt to
// anchor also gives 0, with nothing written or changed, so 0 alone does not prove that the rules
// were run.
int Check_Fastener_Connection_Input(FastenerConnection* c, PrintStream* stream, const int* message_flag)
{
    if (!c)
        return 0;
    FastenerRecord* f = &c->fastener;
    if (f->kind < FASTENER_BOLT || f->kind > FASTENER_ANCHOR)
        return 0;
    InputCheck in;
    in.c = c;
    in.stream = stream;
    // A null flag pointer means no boxes, the same as a flag of 0.
    in.message = message_flag && *message_flag;
    in.error = 0;
    in.lines = 0;

    if (c->bolts_per_row < 1)
        c->bolts_per_row = 1;

    // Pins skip the adaptation, the categories and the distances; they are set to two shear
    // planes, and only the pin itself and the two eye plates are checked.
    if (f->kind == FASTENER_PIN) {
        c->shear_planes = 2;
        if (Derive_Pin_Fastener(f, stream, in.message))
            in.error = 1;
        if (Check_Steel_Plate(&c->plate1, stream, in.message, 0x41, "Augenblech 1: ", NO_FIELD))
            in.error = 1;
        if (Check_Steel_Plate(&c->plate2, stream, in.message, 0x41, "Augenblech 2: ", NO_FIELD))
            in.error = 1;
        if (c->plate1.t < 1.0 || c->plate2.t < 1.0)
            _Thickness_Error(in, "Fehler in den Blechdicken");
    } else {
        _Normalise(in);
        // Injection bolts are left out, so the notes, the countersink rules and the tapped-hole
        // rule below do not apply to them, though the categories do.
        const int bolt_like = f->kind == FASTENER_BOLT || f->kind == FASTENER_ANCHOR;

        if (bolt_like) {
            if (f->slip_resistant && c->shear_category == SHEAR_CATEGORY_A)
                _Note(in, "%sgleitfeste Verbindung: i.A. Schernachweis nach Kategorie B oder C erforderlich %s\n");
            // Categories B and C count as preloaded here even if the fastener's preloaded flag is
            // not set.
            if ((f->preloaded || c->shear_category == SHEAR_CATEGORY_B || c->shear_category == SHEAR_CATEGORY_C) &&
                c->tension_category == TENSION_CATEGORY_D)
                _Note(in, "%svorgespannte Verbindung: i.A. Zugnachweis nach Kategorie E erforderlich %s\n");
        }
        if (bolt_like && f->countersunk) {
            // At least 1 mm of plate must remain below the countersink: t_ks = 10 mm needs t1 of
            // 11 mm or more. A depth or plate that is not given leaves the rule out.
            if (Fastener_Value_Given(f->t_ks) && _Plate_Given(&c->plate1) && c->plate1.t < f->t_ks + 1.0)
                _Rule_Error(in, "%sSenkschraube: t╬\\k,s╬r > t╬\\1╬r - 1 mm %s\n", "Senkschraube: tk,s > t1 - 1 mm !!");
            if (Fastener_Value_Given(f->t_ms) && _Plate_Given(&c->plate2) && c->plate2.t < f->t_ms + 1.0)
                _Rule_Error(in, "%sSenkschraube: t╬\\m,s╬r > t╬\\2╬r - 1 mm %s\n", "Senkschraube: tm,s > t2 - 1 mm !!");
        }
        if (bolt_like && f->threaded_hole) {
            // The engaged thread may fill the plate but not pass through it: 25 mm in a 25 mm
            // plate is accepted, 30 mm is refused.
            if (_Plate_Given(&c->plate2) && f->thread_length > c->plate2.t + 0.001) {
                if (f->kind == FASTENER_ANCHOR)
                    _Rule_Error(in, "%sAnkerschraube: Verankerungstiefe " G_DELTA "e > t╬\\f╬r %s\n",
                                "Ankerschraube: Verankerungstiefe " G_DELTA "e > tf !!");
                else
                    _Rule_Error(in, "%sSchraube im Bohrloch mit Gewinde: " G_DELTA "e > t╬\\2╬r %s\n",
                                "Schraube im Bohrloch mit Gewinde: " G_DELTA "e > t2 !!");
            }
            c->shear_planes = 1;
        }
        if (f->kind == FASTENER_BOLT || f->kind == FASTENER_INJECTION_BOLT)
            _Categories(in);

        // Has to come before _Anchor_Plates and _Distances, which build on the record's lengths
        // and diameters. A failure raises in.error, and both then stop before they use them.
        if (Derive_Fastener_Record(f, stream, in.message))
            in.error = 1;

        if (f->kind == FASTENER_ANCHOR) {
            _Anchor_Plates(in);
        } else {
            if (Check_Steel_Plate(&c->plate1, stream, in.message, 0x41, "Blech 1: ", NO_FIELD))
                in.error = 1;
            if (Check_Steel_Plate(&c->plate2, stream, in.message, 0x41, "Blech 2: ", NO_FIELD))
                in.error = 1;
            if (c->plate1.t < 1.0 || c->plate2.t < 1.0)
                _Thickness_Error(in, "Fehler in den Blechdicken");
            // Edge distances and spacings are tied to the shear categories A to C; with any other
            // shear category they are not checked.
            if (c->shear_category >= SHEAR_CATEGORY_A && c->shear_category <= SHEAR_CATEGORY_C)
                _Distances(in);
        }
    }

    // All steps have run by now, so this closing line follows the complete list of findings.
    if (in.error) {
        if (stream)
            Print_List_Text(stream, "%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden %s\n",
                            LINE_LEAD, Error_Mark_Markup());
        return 1;
    }
    if (stream && in.lines)
        Add_Paragraph_Space(0.3);
    return 0;
}
