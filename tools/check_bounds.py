#!/usr/bin/env python3
"""Source check of the "not given" bounds of the engineering code.

A weld throat (a, a_w, a_f, a_s, a_st, ...), a weld length (l_w), a
fillet weld's deep penetration (penetration) or a
distance (e1, e2, p1, p2, e_..., p_..., w, d_st, and the stiffeners' and
ribs' cut-outs c_st, c_R, r_st or a local c) or a transverse stiffener's
length (l_st) or breadth (b_st) that the design reads as not given at or
below a bound is
read through the gate of its kind, which also says what it leaves out:
Weld_Check_Runs / Check_Weld_Check_Runs and Weld_Throat_Given
(stahl_ec3/komponenten/weld_throat.h), Weld_Length_Given and
Weld_Penetration_Given (fasteners/weld.h), Distance_Given (fasteners/fastconn.h),
Check_Distance_Given (stahl_ec3/komponenten/count_limits.h) and
Stiffener_Length_Given and Stiffener_Breadth_Given
(stahl_ec3/komponenten/colweb_helpers.h). A bare
comparison of such a name (alone, in parentheses or in fabs/abs) with a
literal bound (0.1, 0.01, 0.001, 0, however the number is spelt: 0.10,
1e-1, 0.1f, .1) or with a gate's named bound anywhere in FOLDERS outside
the gates' own modules fails the check, unless its place stands in
EXCEPTIONS with its reason.

A place is the file, the function around the comparison and the
comparison's text with its blanks closed up (a bound spelt otherwise as its
plain spelling, a name's bare parentheses left out), so that the table survives
moved lines; the count says how many such comparisons that function holds
(one more is a new place and fails). Comments and string literals are not
read. An entry that no longer matches is stale and fails too.

    python3 tools/check_bounds.py [REPO]         (exit code 1 on a violation)
    python3 tools/check_bounds.py --list REPO    (every comparison found, also the tabled ones)
"""
import os
import re
import sys

# The engineering folders under src/ (a folder without "/" is read without
# its sub-folders: stahl_ec3/ holds the load check beside the frame).
FOLDERS = ["stahl_ec3/komponenten", "stahl_ec3", "fasteners", "tstub_module"]

# The gates and the bounds they hold: the only places that compare with them.
GATE_MODULES = [
    "stahl_ec3/komponenten/weld_throat.h",
    "stahl_ec3/komponenten/weld_throat.cpp",
    "stahl_ec3/komponenten/count_limits.cpp",
    "fasteners/weld.h",
    "fasteners/fastconn.h",
    "stahl_ec3/komponenten/colweb_helpers.h",
]

# The last name of the compared expression (after any "x." or "x->", with
# any index): a throat, a weld length, a deep penetration or a distance.
MEASURE = r"(?:a|a_\w+|l_w\w*|penetration|l_st|e|e\d\w*|e_\w+|p|p\d\w*|p_\w+|w|d_st\w*|c|c_st\w*|c_R|r_st|b_st\w*)"
OPERAND = r"(?:[A-Za-z_]\w*(?:\[[^\]\[]*\])?(?:\.|->))*" + MEASURE + r"(?:\[[^\]\[]*\])?"
# the name alone, in parentheses, or its magnitude (fabs, abs, std::...)
SIDE = (r"(?:(?:std::)?f?abs\(\s*" + OPERAND + r"\s*\)|\(\s*" + OPERAND + r"\s*\)|" + OPERAND + r")")
RELATION = r"(?:<=|>=|==|!=|<(?![<=])|>(?![>=]))"
# a number however it is spelt (0.10, 1e-1, 0.1f, .1, 0.): it is a bound
# when its value is one of BOUND_VALUES
LITERAL = r"(?:\d+\.\d*|\.\d+|\d+)(?:[eE][-+]?\d+)?[fFlL]?"
BOUND_VALUES = (0.1, 0.01, 0.001, 0.0)
# the plain spellings, kept in a place's text as written; any other is
# read as the plain one of its value (0.10 as 0.1)
PLAIN_SPELLINGS = ("0.1", "0.01", "0.001", "0.0", "0")
NAMED_BOUND = (r"(?:WELD_THROAT_NOT_GIVEN|WELD_THROAT_NONE|WELD_LENGTH_NOT_GIVEN|WELD_PENETRATION_NOT_GIVEN|DISTANCE_NOT_GIVEN"
               r"|STIFFENER_LENGTH_NOT_GIVEN|STIFFENER_BREADTH_NOT_GIVEN)")


def _bound(name):
    return r"(?:(?P<%s>" % name + LITERAL + r")|" + NAMED_BOUND + r")(?![\w.])"


COMPARISON = re.compile(
    r"(?<![\w.>])" + SIDE + r"\s*" + RELATION + r"\s*-?" + _bound("right")
    + r"|(?<![\w.\-])" + _bound("left") + r"\s*" + RELATION + r"\s*" + SIDE + r"(?![\w(\[.])(?!->)")


def _literal_value(text):
    """The value of a number as the source spells it, None when it is none."""
    try:
        return float(text.rstrip("fFlL"))
    except ValueError:
        return None


def _plain(match):
    """The comparison's text with its blanks closed up, its bound in the
    plain spelling and a name in bare parentheses without them; None when
    the number it compares with is no bound."""
    text = match.group(0)
    for group in ("right", "left"):
        literal = match.group(group)
        if literal is None:
            continue
        value = _literal_value(literal)
        if value is None or not any(abs(value - b) <= 1e-12 for b in BOUND_VALUES):
            return None
        if literal not in PLAIN_SPELLINGS:
            plain = next(p for p in PLAIN_SPELLINGS if abs(float(p) - value) <= 1e-12)
            start, end = match.span(group)
            text = text[:start - match.start()] + plain + text[end - match.start():]
    text = re.sub(r"\s+", "", text)
    return re.sub(r"(?<![\w.>])\((" + OPERAND + r")\)", r"\1", text)


ARITHMETIC = ("+", "-", "*", "/", "%")

# A function's definition begins at the left margin with its name before "(".
DEFINITION = re.compile(r"^(?!(?:if|for|while|switch|return|else|do)\b)[A-Za-z_][\w\s\*&:<>,]*?\b(\w+)\s*\(")

PRINT_ONLY = "print only: a line of the list, no check, refusal or term hangs on it"
DRAW_ONLY = "drawing or page only: where a sketch or a page item goes, no check, refusal or term hangs on it"
SPACING_RULE = ("the spacing rules of EN 1993-1-8 Table 3.3 check every distance above 0.001 against its minimum; "
                "the gate's 0.1 would let 0.001 < e <= 0.1 pass unchecked instead of refused")

WELD_STRESS_GUARD = ("a division guard of sigma = F/a and a refusal that is said (\"wirksame Nahtdicke = 0  ->  "
                     "... nicht ermittelbar\") with a force; every throat above 0.001 is computed and a thin one fails "
                     "by its stresses, none passes unchecked")

# (file under src/, function, comparison) -> (how many, why it stays bare).
EXCEPTIONS = {
    # component 7: beam flange and web in compression
    ("stahl_ec3/komponenten/beam_flange_compression.cpp", "Beam_Flange_Compression_Print_Input", "stored->a_f>0.01"):
        (1, PRINT_ONLY + " (the filler metal line under the weld)"),
    # component 2: column web panel in shear
    ("stahl_ec3/komponenten/column_web_panel.cpp", "_Web_Plate_Width_In_Use", "used->a_s>0.01"):
        (1, "a term whose absence is on the safe side: without a throat the web plate keeps its narrower "
            "width (2025), the throat only widens it"),
    ("stahl_ec3/komponenten/column_web_panel.cpp", "Column_Web_Panel_Check", "used.d_st<0.01"):
        (1, "a refusal with its own error line and field (the distance missing, or h_b - t_fb through "
            "Check_Positive_Input, whose bound 0.01 it shares)"),
    # component 3: column web in compression
    ("stahl_ec3/komponenten/column_web_compression.cpp", "Column_Web_Compression_In_Use", "used->e_prime<0.0"):
        (1, "a negative free length to the column end is none: the full width on both sides, no bound of a "
            "value not given"),
    ("stahl_ec3/komponenten/column_web_compression.cpp", "Column_Web_Compression_In_Use", "used->a_s>0.01"):
        (1, "a term whose absence is on the safe side: without a throat the web plate keeps its narrower "
            "width (2025), the throat only widens it"),
    ("stahl_ec3/komponenten/column_web_compression.cpp", "_Effective_Width", "used->e_prime>=0.001"):
        (1, "e' = 0 is a column running on past the beam, the working value's meaning of "
            "the field; with an e' the width on that side is the smaller min(e', X)"),
    ("stahl_ec3/komponenten/column_web_compression.cpp", "_Stiffener_Welds", "p>0.001"):
        (3, "not a distance: p is the share of the force taken in contact (0 .. 1)"),
    ("stahl_ec3/komponenten/column_web_compression.cpp", "_Stiffener_Welds", "p>0.01"):
        (2, "not a distance: p is the share of the force taken in contact; " + PRINT_ONLY),
    ("stahl_ec3/komponenten/column_web_compression.cpp", "_Minimum_Inertia", "a>=0.001"):
        (1, "a division guard: a is the stiffener spacing d_st, refused below 0.01 by the input check"),
    ("stahl_ec3/komponenten/colweb_helpers.cpp", "Check_Web_Plate_Dimensions", "a_s>0.001"):
        (1, "chooses the wording of the width rule of the web plate (against d_c - 2 sqrt(2) a_s or d_c "
            "alone); the rule runs either way"),
    # component 3: column web in tension
    ("stahl_ec3/komponenten/column_web_tension.cpp", "Compute_Beff_Web_Tension", "e_end>0.001"):
        (1, "e' = 0 is a column running on past the beam, the working value's meaning of the field; every e' "
            "above 0.001 is a column end and takes the smaller width of EN 1993-1-8 6.2.6.3 beside it (the list "
            "shows the width so); the gate's 0.1 would give 0.001 < e' <= 0.1 the wider width of a column "
            "running on"),
    # component 5: end plate in bending
    ("stahl_ec3/komponenten/end_plate.cpp", "_Note_Side_Distance", "stored->e2<=0.1"):
        (1, "the lower end of the search for the largest e2 that leaves a resistance (a note for the page "
            "beside the computation's own failure line); an e2 below 0.01 is refused by Check_Positive_Input"),
    ("stahl_ec3/komponenten/end_plate_compute.cpp", "_Stiffener_Model", "p_st<0.001"):
        (1, "a clamp of the stiffener's place, not a reading of the field: the input check refuses p_st < t_fb, "
            "so only a stiffener beyond the plate (set to 0 just above) reaches it"),
    ("stahl_ec3/komponenten/end_plate_compute.cpp", "_Single_Rows", "t.e_min<0.001"):
        (1, "a refusal that is said (_Leff_Failure): a T-stub whose bolts stand on the narrower part's edge "
            "has no resistance; every computed e_min above 0.001 enters n = min(e_min, 1.25 m) and a small "
            "one gives a small resistance, never a skipped check"),
    ("stahl_ec3/komponenten/end_plate_compute.cpp", "_Group_Rows", "p>0.001"): (1, PRINT_ONLY),
    # the T-stub library
    ("stahl_ec3/komponenten/tstub.cpp", "Compute_TStub_E_Min", "e1<0.001"):
        (1, PRINT_ONLY + " (the error line of the refusal in _Take_Dimensions, at its bound)"),
    ("stahl_ec3/komponenten/tstub.cpp", "Compute_TStub_E_Min", "fabs(e_min)<0.001"):
        (1, "a computed distance (e less the overhang of the wider part) within the length tolerance of 0 is "
            "0; the T-stub is then refused at the same bound (_Take_Dimensions)"),
    ("stahl_ec3/komponenten/tstub.cpp", "Compute_TStub_E_Min", "e_min<0.001"):
        (1, PRINT_ONLY + " (the error line of the refusal in _Take_Dimensions, at its bound)"),
    ("stahl_ec3/komponenten/tstub.cpp", "_Distance_Rules", "t->e1>0.001"):
        (1, "the free end's rule (e1 >= d_p/2) checks every e1 above 0.001 and refuses it below its minimum; "
            "the gate's 0.1 would let 0.001 < e1 <= 0.1 pass unchecked instead of refused"),
    ("stahl_ec3/komponenten/tstub_alpha.cpp", "Compute_Alpha_Stiffened_Flange", "e<0.001"):
        (1, "a division guard of lambda = m/(m+e): alpha -1 leaves both lengths 0 and the owner ends with its "
            "failure line; e is refused below 0.01 by the components' input checks"),
    ("stahl_ec3/komponenten/tstub_resist.cpp", "_Take_Dimensions", "e_min<0.001"):
        (1, "a refusal that is said (not determinable, the owner's failure line): every e_min above 0.001 "
            "enters n = min(e_min, 1.25 m) and a small one gives a small resistance, never a skipped check"),
    ("stahl_ec3/komponenten/tstub_resist.cpp", "_Four_Bolt_Weights", "t->b_st>=0.001"):
        (1, "a division guard of rho_Fi = (w1 + w2)/b_st, the four-bolt model's width of the stiffening part "
            "(a plate's length the T-stub is set up with), no stiffener breadth read as not given"),
    # component 19: weld
    ("stahl_ec3/komponenten/weld.cpp", "_Compute", "c.a_req>0.001"):
        (1, "not a stored throat: a_req is the throat a filler plate requires (computed); at or below 0.001 "
            "nothing is required and there is nothing to compare"),
    ("stahl_ec3/komponenten/weld.cpp", "_Compute", "w->a>0.001"):
        (1, "a division guard: a throat at or below 0.001 fails the requirement (ratio 1000, not ok), and is "
            "refused before by the input check (Check_Positive_Input)"),
    # component 20: flange cleat
    ("stahl_ec3/komponenten/flange_cleat.cpp", "Flange_Cleat_Check", "stored->e1>=0.01"):
        (1, "the rules on m and the lever arm need e1; an e1 below 0.01 is refused by the T-stub "
            "(Print_TStub_Leff_Failure in the computation)"),
    ("stahl_ec3/komponenten/flange_cleat.cpp", "Flange_Cleat_Check", "a<0.001"):
        (1, "not a throat: a is the lever arm of the leg's bending, refused at 0 with its field"),
    ("stahl_ec3/komponenten/flange_cleat.cpp", "_Leg_Bending", "a<0.001"):
        (1, "not a throat: a is the lever arm of the leg's bending; a division guard (refused by the check)"),
    ("stahl_ec3/komponenten/flange_cleat.cpp", "_Compute", "used->e1<0.001"):
        (1, "a refusal that is said: no T-stub without e1 (Print_TStub_Leff_Failure, the computation fails)"),
    # component 12: haunched beam
    ("stahl_ec3/komponenten/haunched_beam.cpp", "Haunched_Beam_Print_Input", "stored->a_f>0.01"):
        (1, PRINT_ONLY + " (the stored throat; the check reads it through Check_Weld_Check_Runs)"),
    # the frame's helpers: no measure of a joint
    ("stahl_ec3/drawhelp.cpp", "_Palette_Entry_Defined", "e[0]<0"): (1, "not a distance: a palette entry's colour"),
    ("stahl_ec3/drawhelp.cpp", "_Palette_Entry_Defined", "e[1]<0"): (1, "not a distance: a palette entry's colour"),
    ("stahl_ec3/drawhelp.cpp", "_Palette_Entry_Defined", "e[2]<0"): (1, "not a distance: a palette entry's colour"),
    ("stahl_ec3/textout.cpp", "Format_Print_Number_Text", "p>=0"): (1, "not a distance: a position in a text"),
    # fasteners
    ("fasteners/bolt_spacing.cpp", "Check_Bolt_Spacing", "std::fabs(e)>0.01"):
        (1, "the spacing rules check every distance above 0.01 against its minimum; the gate's 0.1 would let "
            "0.01 < e <= 0.1 pass unchecked instead of refused"),
    ("fasteners/bolt_spacing.cpp", "Check_Bolt_Spacing", "std::fabs(p)>0.01"):
        (1, "the spacing rules check every spacing above 0.01 against its minimum; the gate's 0.1 would let "
            "0.01 < p <= 0.1 pass unchecked instead of refused"),
    ("fasteners/weld_check.cpp", "_Check_Filler_Plate", "a>0.001"):
        (1, "a division guard: a throat at or below 0.001 fails the required throat (U 1000, not ok)"),
    ("fasteners/weld_forces.cpp", "Calc_Weld_Forces", "w.a>=0.001"):
        (1, "a division guard: the lever arm of the eccentricity moment is a; a throat below 0.001 with a force "
            "is refused by the stresses that follow (\"Spannungen nicht ermittelbar\")"),
    ("fasteners/weld_forces.cpp", "Calc_Weld_Stresses", "a<0.001"):
        (1, WELD_STRESS_GUARD),
    ("fasteners/weld_forces.cpp", "Calc_Weld_Resultant_Force", "a<0.001"):
        (3, WELD_STRESS_GUARD),
    ("fasteners/weld_forces.cpp", "Calc_Weld_Resultant_Force", "a>=0.001"):
        (1, WELD_STRESS_GUARD),
    ("fasteners/weld_geometry.cpp", "Check_Weld_Geometry", "weld->a>=0.1"):
        (1, "the welding rules of a fillet throat (3 mm, 0.7 t, NA-DE) are conditions, never refusals, and no "
            "result hangs on them; the owners say or refuse the throat itself (the components' gates at 0.1, "
            "component 19 refuses a below 0.01 and computes a thinner weld, which fails by its stresses)"),
    ("fasteners/fastconn_anchor.cpp", "Calc_Concrete_Cone_Resistance", "c->p1>=0.01"):
        (2, "a term whose absence is on the safe side: the spacing s of a bonded pair lowers the group factor "
            "psi_g,Np only as it grows, a spacing not given is s = 0"),
    ("fasteners/fastconn_anchor.cpp", "Calc_Concrete_Cone_Resistance", "c->p2>=0.01"):
        (1, "a term whose absence is on the safe side: the spacing s of a bonded pair lowers the group factor "
            "psi_g,Np only as it grows, a spacing not given is s = 0"),
    ("fasteners/fastconn_anchor.cpp", "Calc_Concrete_Cone_Resistance", "c->p1>0.01"):
        (1, "a term whose absence is on the safe side: without a group psi0_g = 1, the least group factor"),
    ("fasteners/fastconn_anchor.cpp", "Calc_Concrete_Cone_Resistance", "c->p2>0.01"):
        (1, "a term whose absence is on the safe side: without a group psi0_g = 1, the least group factor"),
    ("fasteners/fastconn_input.cpp", "_Normalise", "c->p1<0.001"):
        (1, "the refusal of a single-lap joint with one rivet, EN 1993-1-8 3.6.1 (10); a spacing of 0.001 .. "
            "0.1 is refused by the spacing minimum"),
    ("fasteners/fastconn_input.cpp", "_Normalise", "c->p2<0.001"):
        (1, "the refusal of a single-lap joint with one rivet, EN 1993-1-8 3.6.1 (10); a spacing of 0.001 .. "
            "0.1 is refused by the spacing minimum"),
    ("fasteners/fastconn_input.cpp", "_Distances", "c->e1_1<=0.001"): (1, "the refusal \"Fehler bei den "
        "Schraubenabständen\" when no distance is given at all; " + SPACING_RULE),
    ("fasteners/fastconn_input.cpp", "_Distances", "c->e1_2<=0.001"): (1, "the refusal \"Fehler bei den "
        "Schraubenabständen\" when no distance is given at all; " + SPACING_RULE),
    ("fasteners/fastconn_input.cpp", "_Distances", "c->p1<=0.001"): (1, "the refusal \"Fehler bei den "
        "Schraubenabständen\" when no distance is given at all; " + SPACING_RULE),
    ("fasteners/fastconn_input.cpp", "_Distances", "c->p2<=0.001"): (1, "the refusal \"Fehler bei den "
        "Schraubenabständen\" when no distance is given at all; " + SPACING_RULE),
    ("fasteners/fastconn_input.cpp", "_Distances", "c->e1_1>0.001"): (1, SPACING_RULE),
    ("fasteners/fastconn_input.cpp", "_Distances", "c->e1_2>0.001"): (1, SPACING_RULE),
    ("fasteners/fastconn_input.cpp", "_Distances", "c->p1>0.001"): (1, SPACING_RULE),
    ("fasteners/fastconn_input.cpp", "_Distances", "c->e2_1>0.001"): (1, SPACING_RULE),
    ("fasteners/fastconn_input.cpp", "_Distances", "c->e2_2>0.001"): (1, SPACING_RULE),
    ("fasteners/fastconn_input.cpp", "_Distances", "c->p2>0.001"): (1, SPACING_RULE),
    ("fasteners/fastconn_protocol.cpp", "_Anchor_Plates", "c->p1>0.01"): (1, PRINT_ONLY),
    ("fasteners/fastconn_protocol.cpp", "_Anchor_Plates", "c->p2>0.01"): (1, PRINT_ONLY),
    ("fasteners/fastconn_protocol.cpp", "_Bearing_Distances", "e_1>0.001"): (3, PRINT_ONLY),
    ("fasteners/fastconn_protocol.cpp", "_Bearing_Distances", "e_2>0.001"): (3, PRINT_ONLY),
    ("fasteners/fastconn_protocol.cpp", "_Bearing_Distances", "p>0.001"): (1, PRINT_ONLY),
    ("fasteners/fastconn_protocol.cpp", "_Shear_Lines", "c->e1_1>0.001"): (1, PRINT_ONLY),
    ("fasteners/fastconn_protocol.cpp", "_Shear_Lines", "c->e1_2>0.001"): (1, PRINT_ONLY),
    ("fasteners/fastconn_protocol.cpp", "_Shear_Lines", "c->p1>0.001"): (1, PRINT_ONLY),
    ("fasteners/fastconn_protocol.cpp", "_Shear_Lines", "c->e2_1>0.001"): (1, PRINT_ONLY),
    ("fasteners/fastconn_protocol.cpp", "_Shear_Lines", "c->e2_2>0.001"): (1, PRINT_ONLY),
    ("fasteners/fastconn_protocol.cpp", "_Shear_Lines", "c->p2>0.001"): (1, PRINT_ONLY),
    ("fasteners/fastconn_protocol.cpp", "_Shear_Lines", "c->p1<0.001"): (1, PRINT_ONLY),
    # the stand-alone T-stub and fastener module: its pages and sketches
    ("tstub_module/fastener_form.cpp", "_Shear_Table", "c->p1>0.001"): (1, DRAW_ONLY),
    ("tstub_module/fastener_form.cpp", "_Shear_Table", "c->p1<0.001"): (1, DRAW_ONLY),
    ("tstub_module/fastener_sketch.cpp", "_Extent", "e1<0.001"): (1, DRAW_ONLY),
    ("tstub_module/fastener_sketch.cpp", "_Extent", "e2<0.001"): (1, DRAW_ONLY),
    ("tstub_module/fastener_sketch.cpp", "_Bolt_Layout", "c->e1_1>0"): (1, DRAW_ONLY),
    ("tstub_module/fastener_sketch.cpp", "_Bolt_Sketch", "c->e1_1<=0"): (1, DRAW_ONLY),
    ("tstub_module/fastener_sketch.cpp", "_Bolt_Sketch", "c->e1_2<=0"): (1, DRAW_ONLY),
    ("tstub_module/fastener_sketch.cpp", "_Bolt_Sketch", "c->e1_1>0"): (1, DRAW_ONLY),
    ("tstub_module/fastener_sketch.cpp", "_Bolt_Sketch", "c->e1_2>0"): (1, DRAW_ONLY),
    ("tstub_module/tstub_compression.cpp", "Print_TStub_Compression_Input", "p==0"):
        (1, "not a distance: p is the print's detail switch"),
    ("tstub_module/tstub_figures.cpp", "_Tension_Drawing", "ts->e1<0.01"): (1, DRAW_ONLY),
    ("tstub_module/tstub_figures.cpp", "_Plot_Tension_Section", "g->w>0"): (1, DRAW_ONLY),
    ("tstub_module/tstub_figures.cpp", "_Plot_Tension_Section", "g->w>0.001"): (1, DRAW_ONLY),
    ("tstub_module/tstub_figures.cpp", "_Plot_Tension_Plan", "g->w>0.001"): (1, DRAW_ONLY),
    ("tstub_module/weld_form.cpp", "_Total_Length", "w->weld.l_w<=0.001"):
        (1, "a division guard of the page's totals; whether totals are shown reads Weld_Length_Given "
            "(_Shown_In_Total)"),
    # component 4: column flange, its rows and stiffener ribs
    ("stahl_ec3/komponenten/column_flange.cpp", "_Check_Stiffeners", "used->d_st<0.01"):
        (1, "a refusal with its own error line and field (the stiffeners' distance missing)"),
    ("stahl_ec3/komponenten/column_flange.cpp", "_Check_Bolted", "used->e2s>=0.01"):
        (1, "a guard behind the refusal of e_2s by Check_Positive_Input, whose bound 0.01 it shares"),
    ("stahl_ec3/komponenten/column_flange.cpp", "_Check_Bolted", "used->e1s>0"):
        (1, "which values Distance_Given reads as not given are said: a typed one, not the 0 left empty"),
    ("stahl_ec3/komponenten/column_flange.cpp", "_Check_Bolted", "used->e_fb<0.001"):
        (1, "a refusal with its own error line and field"),
    ("stahl_ec3/komponenten/column_flange.cpp", "_Welds_Matter", "rec->a_st>0.01"):
        (1, PRINT_ONLY + " (the filler metal line)"),
    ("stahl_ec3/komponenten/column_flange.cpp", "_Welds_Matter", "rec->a_r>0.01"):
        (1, PRINT_ONLY + " (the filler metal line)"),
    ("stahl_ec3/komponenten/column_flange.cpp", "Column_Flange_Print_Input", "used.d_st>0.001"):
        (1, PRINT_ONLY),
    ("stahl_ec3/komponenten/column_flange_rows.cpp", "_Single_Row", "t.e1<0.001"):
        (1, "tests the end distance _First_Row_E1 has already read through Distance_Given"),
    ("stahl_ec3/komponenten/column_flange_rows.cpp", "_Single_Row", "used->e_st<0.001"):
        (1, "the stiffener's position against the row (end-row rule), no reading of a value not given"),
    ("stahl_ec3/komponenten/column_flange_rows.cpp", "_Single_Row", "e_min<0.001"):
        (1, "a failure test on a computed distance, no stored value"),
    ("stahl_ec3/komponenten/column_flange_rows.cpp", "_Group", "used->e_st<0.001"):
        (1, "the stiffener's position against the row (end-row rule), no reading of a value not given"),
    ("stahl_ec3/komponenten/column_flange_rows.cpp", "_Group", "p>0.001"):
        (1, PRINT_ONLY),
    ("stahl_ec3/komponenten/column_flange_rows.cpp", "_Row_Groups", "a<0"):
        (1, "a row index, no throat"),
    ("stahl_ec3/komponenten/column_flange_rows.cpp", "_Row_Groups", "a>=0"):
        (1, "a row index, no throat"),
    ("stahl_ec3/komponenten/column_flange_rows.cpp", "Column_Flange_Compute_Bolted", "used->e_st<-0.001"):
        (1, "the stiffener's position against the row (joint type), no reading of a value not given"),
    ("stahl_ec3/komponenten/stiffener_rib.cpp", "_Geometry", "c.e_H>0.001"):
        (1, "a division guard on the derived lever arm e_H"),
    ("stahl_ec3/komponenten/stiffener_rib.cpp", "Check_Stiffener_Rib", "c.e_H<=0.001"):
        (1, "a division guard on the derived lever arm e_H"),
    ("stahl_ec3/komponenten/stiffener_rows.cpp", "_Positions", "a>0"):
        (1, "a clamp of the first row's position, no throat"),
    # the stiffener ribs: the corner cut is a parameter the callers compute
    # with (the column flange's working c_st, 1.5 s_c when not given)
    ("stahl_ec3/komponenten/stiffener_rib.cpp", "_Geometry", "c.r_st>0.01"):
        (1, "a parameter, no stored value: the caller passes the cut-out it computes with; at or below 0.01 "
            "the rib takes 1.5 r (rolled) or 1.5 sqrt(2) a (welded) of the profile it is given, the callers' "
            "1.5 s_c, so that both sides of the bound compute the same corner"),
    ("stahl_ec3/komponenten/stiffener_rib.cpp", "_Geometry", "c.r_st<-0.001"):
        (1, "a caller's 'no cut at all' (negative), no bound of a value not given"),
    ("stahl_ec3/komponenten/stiffener_rib.cpp", "_Print_Head", "c.r_st>0.001"):
        (1, PRINT_ONLY + " (whether r_R is named r_st)"),
    ("stahl_ec3/komponenten/stiffener_rib.cpp", "Check_Stiffener_Rib", "r_st>0.001"):
        (1, PRINT_ONLY + " (the corrosion hint of a rib cut at the corner)"),
}


# A comment or a string or character literal, the first that begins.
_NOT_CODE = re.compile(r'//[^\n]*|/\*.*?(?:\*/|\Z)|"(?:\\.|[^"\\\n])*"?|\'(?:\\.|[^\'\\\n])*\'?', re.S)


def _blank_comments_and_strings(text):
    """The text with comments and the insides of string and character
    literals blanked, newlines kept, so that lines keep their numbers."""
    return _NOT_CODE.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)


_SCANNED = {}


def _file_comparisons(path, text):
    """The bare comparisons of one file's text: (line, function, text);
    kept by the text, so that a run on a changed copy reads only the files
    that changed."""
    if (path, text) in _SCANNED:
        return _SCANNED[(path, text)]
    found = []
    function = ""
    for number, line in enumerate(_blank_comments_and_strings(text).split("\n"), 1):
        m = DEFINITION.match(line)
        if m and not line.rstrip().endswith(";"):
            function = m.group(1)
        for c in COMPARISON.finditer(line):
            # a term of a sum or product (t - 0.001 > a, a * 2 > 0)
            # is not the name itself against the bound
            if line[:c.start()].rstrip()[-1:] in ARITHMETIC or line[c.end():].lstrip()[:1] in ARITHMETIC:
                continue
            text = _plain(c)
            if text is not None:
                found.append((number, function, text))
    _SCANNED[(path, text)] = found
    return found


def comparisons(src):
    """Every bare comparison: (file, line, function, text)."""
    found = []
    for folder in FOLDERS:
        top = os.path.join(src, folder)
        if not os.path.isdir(top):
            continue
        for name in sorted(os.listdir(top)):
            path = folder + "/" + name
            if not name.endswith((".cpp", ".h")) or path in GATE_MODULES:
                continue
            with open(os.path.join(top, name), encoding="utf-8", errors="replace") as f:
                text = f.read()
            found.extend((path,) + hit for hit in _file_comparisons(path, text))
    return found


def main(argv):
    listing = "--list" in argv
    args = [a for a in argv if a != "--list"]
    repo = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    src = os.path.join(repo, "src")
    failed = False
    table = dict(EXCEPTIONS)
    seen = {}
    for path, number, function, text in comparisons(src):
        key = (path, function, text)
        seen[key] = seen.get(key, 0) + 1
        allowed = table.get(key, (0, ""))[0]
        if seen[key] > allowed:
            kind = "violation"
            failed = True
        else:
            kind = "exception"
        if listing or kind == "violation":
            print("%-10s src/%s:%d: %s: %s" % (kind, path, number, function or "(file scope)", text))
    for key in sorted(table):
        if seen.get(key, 0) < table[key][0]:
            print("stale exception (%d of %d found): src/%s: %s: %s" % ((seen.get(key, 0), table[key][0]) + key))
            failed = True
    if failed:
        print("A throat, a weld length, a deep penetration or a distance is read as not given through the gate "
              "of its kind (Weld_Check_Runs, Weld_Throat_Given, Weld_Length_Given, Weld_Penetration_Given, "
              "Distance_Given), which says what it "
              "leaves out; a comparison that is no such reading stands in tools/check_bounds.py with its reason.")
    if listing:
        print("comparisons: %d (exceptions %d)"
              % (sum(seen.values()), sum(min(v, EXCEPTIONS.get(k, (0,))[0]) for k, v in seen.items())))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
