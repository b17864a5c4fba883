/* Description of a profile in the print list: its name or its type with the
   dimensions, the rolled or welded details, on request the clear dimensions
   and the section values, and its steel material. */
#include <cmath>
#include <cstdio>

#include "kwvlib/strhelp.h"
#include "material/steel_material.h"
#include "platform/print_symbols.h"
#include "profiles/profile.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

/* Two dimensions are the same below 0.001 mm. */
static int _Differ(double a, double b)
{
    // This limit decides throughout the printing whether two dimensions share one symbol or are
    // printed separately: 10.0 and 10.0005 mm count as one value.
    return std::fabs(a - b) >= 0.001;
}

static int _Is_Double_T_Type(int type)
{
    return type == PROFILE_I || type == PROFILE_H || type == PROFILE_DIL || type == PROFILE_S ||
           type == PROFILE_W;
}

static int _Flanges_Differ(const ProfileRecord* p)
{
    // One differing pair is enough, width or thickness; the callers then print all four flange
    // values instead of the top pair alone.
    return _Differ(p->b_fo, p->b_fu) || _Differ(p->t_fo, p->t_fu);
}

static int _Welds_Differ(const ProfileRecord* p)
{
    // Weld kinds are compared only as zero or nonzero, so two different nonzero kinds count as the
    // same.
    return (p->weld_kind_o != 0) != (p->weld_kind_u != 0) || std::fabs(p->a_o - p->a_u) > 0.001;
}

/* "oben Kehlnaht a_o = ..., unten ..." of a welded double-T with two
   different welds. */
static void _Top_Bottom_Welds(PrintStream* s, const ProfileRecord* p)
{
    // A nonzero kind is printed as fully welded without a size; only kind 0 shows its throat
    // thickness. The row is left open for the caller to end.
    if (p->weld_kind_o)
        Print_List_Text(s, "oben durchgeschweißt");
    else
        Print_List_Text(s, "oben Kehlnaht a╬\\o╬r = %.1lf mm", p->a_o);
    Print_List_Text(s, ", ");
    if (p->weld_kind_u)
        Print_List_Text(s, "unten durchgeschweißt");
    else
        Print_List_Text(s, "unten Kehlnaht a╬\\u╬r = %.1lf mm", p->a_u);
}

static void _Double_T_Suffix(PrintStream* s, const ProfileRecord* p)
{
    if (!p->rolled) {
        // Welds of 0.1 mm or less count as not given. The return has to come before the separator,
        // or the row would end in a loose comma.
        if (p->a_o <= 0.1 && p->a_u <= 0.1)
            return;
        // With unequal flanges the weld text continues the dimension row; with equal ones it
        // starts a new row with its own lead.
        if (_Flanges_Differ(p))
            Print_List_Text(s, ", ");
        else
            Print_List_Text(s, "\n%s", LINE_LEAD);
        if (_Welds_Differ(p))
            _Top_Bottom_Welds(s, p);
        else if (p->weld_kind_o)
            Print_List_Text(s, "durchgeschweißt");
        else
            Print_List_Text(s, "Kehlnaht a = %.1lf mm", p->a_o);
        return;
    }
    Print_List_Text(s, ", gewalzt");
    // One radius above 0.1 mm prints the pair, so the other may appear as 0.0 mm.
    int with_radii = p->r_o > 0.1 || p->r_u > 0.1;
    if (with_radii)
        Print_List_Text(s, " mit r╬\\o╬r = %.1lf mm, r╬\\u╬r = %.1lf mm", p->r_o, p->r_u);
    if (p->r_2o > 0.1 || p->r_2u > 0.1) {
        // The comma belongs between the two pairs. Without the first pair the text runs straight
        // on from "gewalzt", and " mit" is not printed either.
        if (with_radii)
            Print_List_Text(s, ",");
        Print_List_Text(s, " r╬\\2o╬r = %.1lf mm, r╬\\2u╬r = %.1lf mm", p->r_2o, p->r_2u);
    }
}

/* Radii of a rolled channel, Z, tee or hollow section; the " mit" of the
   channels 6 and 12 depends on r only. */
static void _Rolled_Radii(PrintStream* s, const ProfileRecord* p, int mit_with_second)
{
    // With r_o = 0 and r_2o = 5 a channel prints "gewalzt r2 = 5.0 mm", while a Z, tee or hollow
    // section, which pass 1, prints "gewalzt mit r2 = 5.0 mm".
    int mit = p->r_o > 0.1 || (mit_with_second && p->r_2o > 0.1);
    if (mit)
        Print_List_Text(s, " mit");
    if (p->r_o > 0.1)
        Print_List_Text(s, " r = %.1lf mm", p->r_o);
    if (p->r_2o > 0.1) {
        if (p->r_o > 0.1)
            Print_List_Text(s, ",");
        Print_List_Text(s, " r╬\\2╬r = %.1lf mm", p->r_2o);
    }
}

static void _Channel_Suffix(PrintStream* s, const ProfileRecord* p)
{
    if (!p->rolled) {
        Print_List_Text(s, ", durchgeschweißt");
        return;
    }
    Print_List_Text(s, ", gewalzt");
    _Rolled_Radii(s, p, p->type == PROFILE_Z);
}

static void _Tee_Suffix(PrintStream* s, const ProfileRecord* p)
{
    if (!p->rolled) {
        // A tee has one joint between web and flange, so only the upper weld's fields are read.
        if (p->weld_kind_o)
            Print_List_Text(s, ", durchgeschweißt");
        else
            Print_List_Text(s, ", Kehlnaht a = %.1lf mm", p->a_o);
        return;
    }
    Print_List_Text(s, ", gewalzt");
    _Rolled_Radii(s, p, 1);
}

static void _Hollow_Suffix(PrintStream* s, const ProfileRecord* p)
{
    if (!p->rolled) {
        Print_List_Text(s, ", durchgeschweißt");
        Print_List_Text(s, ", ");
    } else {
        Print_List_Text(s, ", gewalzt");
        _Rolled_Radii(s, p, 1);
        // With both radii printed the row is already long, so the forming note moves to a new row;
        // otherwise a comma joins it. The welded branch above has likewise left its comma waiting
        // for this note.
        if (p->r_o > 0.1 && p->r_2o > 0.1)
            Print_List_Text(s, "\n%s", LINE_LEAD);
        else
            Print_List_Text(s, ", ");
    }
    Print_List_Text(s, "%sgefertigt", p->hot_formed ? "warm" : "kalt");
}

/* The type's suffix on its last dimension line (none for flats, bars,
   angles, tubes, boxes and trapezoids). */
static void _Suffix(PrintStream* s, const ProfileRecord* p)
{
    // Adds text to an open row and does not end it: each caller prints the line break afterwards,
    // also for types that get no suffix.
    int t = p->type;
    if (_Is_Double_T_Type(t))
        _Double_T_Suffix(s, p);
    else if (t == PROFILE_C || t == PROFILE_U || t == PROFILE_Z)
        _Channel_Suffix(s, p);
    else if (t == PROFILE_T || t == PROFILE_HALF_I)
        _Tee_Suffix(s, p);
    else if (t == PROFILE_RECTANGLE)
        _Hollow_Suffix(s, p);
}

/* Dimension lines with every dimension named. */
static void _Long_Dimensions(PrintStream* s, const ProfileRecord* p)
{
    // Each case starts its rows with the lead and ends the last one with a line break, which the
    // detail, value and material rows after it count on.
    const char* L = LINE_LEAD;
    switch (p->type) {
    case PROFILE_FLAT:
        Print_List_Text(s, "%sHöhe h = %.1lf mm, ", L, p->h);
        Print_List_Text(s, "Dicke t = %.1lf mm\n", p->t_w);
        break;
    case PROFILE_ROUND_BAR:
        Print_List_Text(s, "%sDurchmesser d = %.1lf mm\n", L, p->h);
        break;
    case PROFILE_ANGLE:
        // Unequal leg thicknesses need two full rows, one for each leg. With equal ones the two
        // lengths come first and the thickness is given once, from t_w.
        if (_Differ(p->t_w, p->t_fo)) {
            Print_List_Text(s, "%sSchenkellänge 1 l╬\\1╬r = %.1lf mm, ", L, p->h);
            Print_List_Text(s, "Schenkeldicke 1 t╬\\1╬r = %.1lf mm\n", p->t_w);
            Print_List_Text(s, "%sSchenkellänge 2 l╬\\2╬r = %.1lf mm, ", L, p->b_fo);
            Print_List_Text(s, "Schenkeldicke 2 t╬\\2╬r = %.1lf mm", p->t_fo);
        } else {
            Print_List_Text(s, "%sSchenkellängen l╬\\1╬r = %.1lf mm, l╬\\2╬r = %.1lf mm, ", L, p->h, p->b_fo);
            Print_List_Text(s, "Schenkeldicke t = %.1lf mm", p->t_w);
        }
        Print_List_Text(s, "\n");
        break;
    case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W:
        Print_List_Text(s, "%sGesamthöhe h = %.1lf mm, ", L, p->h);
        Print_List_Text(s, "Stegdicke t╬\\w╬r = %.1lf mm\n", p->t_w);
        // Unequal flanges take a row each, top then bottom; for equal ones the top values stand
        // for both. The row stays open so that the suffix can follow the last dimension.
        if (_Flanges_Differ(p)) {
            Print_List_Text(s, "%sFlanschbreite oben b╬\\fo╬r = %.1lf mm, ", L, p->b_fo);
            Print_List_Text(s, "Flanschdicke oben t╬\\fo╬r = %.1lf mm\n", p->t_fo);
            Print_List_Text(s, "%sFlanschbreite unten b╬\\fu╬r = %.1lf mm, ", L, p->b_fu);
            Print_List_Text(s, "Flanschdicke unten t╬\\fu╬r = %.1lf mm", p->t_fu);
        } else {
            Print_List_Text(s, "%sFlanschbreite b╬\\f╬r = %.1lf mm, ", L, p->b_fo);
            Print_List_Text(s, "Flanschdicke t╬\\f╬r = %.1lf mm", p->t_fo);
        }
        _Suffix(s, p);
        Print_List_Text(s, "\n");
        break;
    case PROFILE_C: case PROFILE_U:
        Print_List_Text(s, "%sProfilhöhe h = %.1lf mm, ", L, p->h);
        // One thickness for web and flanges is printed as the profile's thickness and keeps
        // everything on one row. Otherwise the web thickness ends the first row and the flange
        // values need a second.
        if (!_Differ(p->t_fo, p->t_w)) {
            Print_List_Text(s, "Schenkellängen l = %.1lf mm, ", p->b_fo);
            Print_List_Text(s, "Profildicke t = %.1lf mm", p->t_w);
        } else {
            Print_List_Text(s, "Stegdicke t╬\\w╬r = %.1lf mm\n", p->t_w);
            Print_List_Text(s, "%sSchenkellängen l = %.1lf mm, ", L, p->b_fo);
            Print_List_Text(s, "Schenkeldicken t╬\\f╬r = %.1lf mm", p->t_fo);
        }
        _Suffix(s, p);
        Print_List_Text(s, "\n");
        break;
    case PROFILE_RECTANGLE:
        Print_List_Text(s, "%sGesamthöhe h = %.1lf mm, ", L, p->h);
        Print_List_Text(s, "Stegdicke t╬\\w╬r = %.1lf mm\n", p->t_w);
        Print_List_Text(s, "%sGesamtbreite b = %.1lf mm, ", L, p->b_fo);
        Print_List_Text(s, "Flanschdicke t╬\\f╬r = %.1lf mm", p->t_fo);
        _Suffix(s, p);
        Print_List_Text(s, "\n");
        break;
    case PROFILE_TUBE:
        Print_List_Text(s, "%sDurchmesser d = %.1lf mm, ", L, p->h);
        Print_List_Text(s, "Wanddicke t = %.1lf mm", p->t_w);
        // Tubes get no suffix from _Suffix, so the forming note is printed here directly.
        Print_List_Text(s, ", %sgefertigt", p->hot_formed ? "warm" : "kalt");
        Print_List_Text(s, "\n");
        break;
    case PROFILE_T: case PROFILE_HALF_I:
        Print_List_Text(s, "%sGesamthöhe h = %.1lf mm, ", L, p->h);
        Print_List_Text(s, "Stegdicke t╬\\w╬r = %.1lf mm\n", p->t_w);
        Print_List_Text(s, "%sFlanschbreite b╬\\f╬r = %.1lf mm, ", L, p->b_fo);
        Print_List_Text(s, "Flanschdicke t╬\\f╬r = %.1lf mm", p->t_fo);
        _Suffix(s, p);
        Print_List_Text(s, "\n");
        break;
    case PROFILE_Z:
        Print_List_Text(s, "%sProfilhöhe h = %.1lf mm, ", L, p->h);
        if (!_Differ(p->t_fo, p->t_w)) {
            // b_fo is the overall width from tip to tip, and one flange reaches from its tip to
            // the far face of the web. With b_fo = 140 and t_w = 8 that is (140 + 8) / 2 = 74 mm,
            // in line with the model, where each flange's centre line is half of b_fo long.
            Print_List_Text(s, "Profilbreite b = %.1lf mm (Flanschbreite b╬\\f╬r = %.1lf mm), ", p->b_fo,
                            (p->b_fo + p->t_w) / 2);
            Print_List_Text(s, "Flansch-, Stegdicke t = %.1lf mm", p->t_w);
        } else {
            Print_List_Text(s, "Stegdicke t╬\\w╬r = %.1lf mm\n", p->t_w);
            Print_List_Text(s, "%sProfilbreite b = %.1lf mm (Flanschbreite b╬\\f╬r = %.1lf mm), ", L, p->b_fo,
                            (p->b_fo + p->t_w) / 2);
            Print_List_Text(s, "Flanschdicke t╬\\f╬r = %.1lf mm", p->t_fo);
        }
        _Suffix(s, p);
        Print_List_Text(s, "\n");
        break;
    case PROFILE_BOX:
        Print_List_Text(s, "%sGesamthöhe h = %.1lf mm, ", L, p->h);
        Print_List_Text(s, "Stegdicke t╬\\w╬r = %.1lf mm, ", p->t_w);
        // Flange widths are tested apart from thicknesses and overhangs, so a box with unequal
        // widths but equal plates still gets the short form on its second row.
        if (!_Differ(p->b_fo, p->b_fu))
            Print_List_Text(s, "Flanschbreite b╬\\f╬r = %.1lf mm", p->b_fo);
        else
            Print_List_Text(s, "Flanschbreiten b╬\\fo╬r = %.1lf mm, b╬\\fu╬r = %.1lf mm", p->b_fo, p->b_fu);
        Print_List_Text(s, "\n%s", L);
        // A difference in either pair prints both pairs; only when both agree do the top values
        // stand for the bottom too.
        if (_Differ(p->t_fo, p->t_fu) || _Differ(p->b_uo, p->b_uu)) {
            Print_List_Text(s, "Flanschdicken t╬\\fo╬r = %.1lf mm, t╬\\fu╬r = %.1lf mm, ", p->t_fo, p->t_fu);
            /* "Überstande" as the print lists have always shown it */
            Print_List_Text(s, "Überstande b╬\\üo╬r = %.1lf mm, b╬\\üu╬r = %.1lf mm", p->b_uo, p->b_uu);
        } else {
            Print_List_Text(s, "Überstand b╬\\ü╬r = %.1lf mm, ", p->b_uo);
            Print_List_Text(s, "Flanschdicke t╬\\f╬r = %.1lf mm", p->t_fo);
        }
        Print_List_Text(s, "\n");
        break;
    case PROFILE_TRAPEZOID:
        Print_List_Text(s, "%sProfilhöhe h = %.1lf mm, ", L, p->h);
        if (!_Differ(p->t_fo, p->t_w)) {
            Print_List_Text(s, "Flanschbreite b╬\\f╬r = %.1lf mm, ", p->b_fo);
            Print_List_Text(s, "Profildicke t = %.1lf mm", p->t_w);
        } else {
            Print_List_Text(s, "Stegdicke t╬\\w╬r = %.1lf mm\n", p->t_w);
            Print_List_Text(s, "%sFlanschbreite b╬\\f╬r = %.1lf mm, ", L, p->b_fo);
            Print_List_Text(s, "Flanschdicke t╬\\f╬r = %.1lf mm", p->t_fo);
        }
        // The foot width is kept in b_fu, the field that holds the bottom flange width in other
        // types. It is printed in both thickness cases, which is why this text starts with a
        // comma.
        Print_List_Text(s, ", Fußbreite b = %.1lf mm\n", p->b_fu);
        break;
    default:
        break;
    }
}

/* Dimension lines with the symbols only. */
static void _Short_Dimensions(PrintStream* s, const ProfileRecord* p, int values, int flags)
{
    // The lead is printed once for all types, so the cases start with bare text and print it again
    // only where they open a second row.
    Print_List_Text(s, "%s", LINE_LEAD);
    switch (p->type) {
    case PROFILE_FLAT:
        Print_List_Text(s, "h = %.1lf mm, t = %.1lf mm", p->h, p->t_w);
        /* the material follows on the same row */
        Print_List_Text(s, values == 0 && flags > 0 ? ", " : "\n");
        break;
    case PROFILE_ROUND_BAR:
        Print_List_Text(s, "d = %.1lf mm", p->h);
        Print_List_Text(s, "\n");
        break;
    case PROFILE_ANGLE:
        if (_Differ(p->t_w, p->t_fo)) {
            Print_List_Text(s, "l╬\\1╬r = %.1lf mm, t╬\\1╬r = %.1lf mm, ", p->h, p->t_w);
            Print_List_Text(s, "l╬\\2╬r = %.1lf mm, t╬\\2╬r = %.1lf mm", p->b_fo, p->t_fo);
        } else {
            Print_List_Text(s, "l╬\\1╬r = %.1lf mm, l╬\\2╬r = %.1lf mm, t = %.1lf mm", p->h, p->b_fo, p->t_w);
        }
        Print_List_Text(s, "\n");
        break;
    case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W:
        Print_List_Text(s, "h = %.1lf mm, t╬\\w╬r = %.1lf mm, ", p->h, p->t_w);
        // Same choice as in the long form, but all four values stay on one row, and the suffix is
        // shared by both forms.
        if (_Flanges_Differ(p))
            Print_List_Text(s, "b╬\\fo╬r = %.1lf mm, t╬\\fo╬r = %.1lf mm, b╬\\fu╬r = %.1lf mm, t╬\\fu╬r = %.1lf mm",
                            p->b_fo, p->t_fo, p->b_fu, p->t_fu);
        else
            Print_List_Text(s, "b╬\\f╬r = %.1lf mm, t╬\\f╬r = %.1lf mm", p->b_fo, p->t_fo);
        _Suffix(s, p);
        Print_List_Text(s, "\n");
        break;
    case PROFILE_C: case PROFILE_U:
        Print_List_Text(s, "h = %.1lf mm, ", p->h);
        if (!_Differ(p->t_fo, p->t_w))
            Print_List_Text(s, "l = %.1lf mm, t = %.1lf mm", p->b_fo, p->t_w);
        else
            Print_List_Text(s, "t╬\\w╬r = %.1lf mm, l = %.1lf mm, t╬\\f╬r = %.1lf mm", p->t_w, p->b_fo, p->t_fo);
        _Suffix(s, p);
        Print_List_Text(s, "\n");
        break;
    case PROFILE_RECTANGLE:
        Print_List_Text(s, "h = %.1lf mm, t╬\\w╬r = %.1lf mm, b = %.1lf mm, t╬\\f╬r = %.1lf mm", p->h, p->t_w,
                        p->b_fo, p->t_fo);
        _Suffix(s, p);
        Print_List_Text(s, "\n");
        break;
    case PROFILE_TUBE:
        Print_List_Text(s, "d = %.1lf mm, t = %.1lf mm", p->h, p->t_w);
        Print_List_Text(s, ", %sgefertigt", p->hot_formed ? "warm" : "kalt");
        Print_List_Text(s, "\n");
        break;
    case PROFILE_T: case PROFILE_HALF_I:
        Print_List_Text(s, "h = %.1lf mm, t╬\\w╬r = %.1lf mm, b╬\\f╬r = %.1lf mm, t╬\\f╬r = %.1lf mm", p->h,
                        p->t_w, p->b_fo, p->t_fo);
        _Suffix(s, p);
        Print_List_Text(s, "\n");
        break;
    case PROFILE_Z:
        Print_List_Text(s, "h = %.1lf mm, ", p->h);
        if (!_Differ(p->t_fo, p->t_w))
            Print_List_Text(s, "b = %.1lf mm (b╬\\f╬r = %.1lf mm), t = %.1lf mm", p->b_fo, (p->b_fo + p->t_w) / 2,
                            p->t_w);
        else
            Print_List_Text(s, "t╬\\w╬r = %.1lf mm, b = %.1lf mm (b╬\\f╬r = %.1lf mm), t╬\\f╬r = %.1lf mm", p->t_w,
                            p->b_fo, (p->b_fo + p->t_w) / 2, p->t_fo);
        _Suffix(s, p);
        Print_List_Text(s, "\n");
        break;
    case PROFILE_BOX:
        // The added "(2x)" says that t_w is the thickness of each of the two webs, not their sum.
        Print_List_Text(s, "h = %.1lf mm, t╬\\w╬r = %.1lf mm (2x), ", p->h, p->t_w);
        if (!_Differ(p->b_fo, p->b_fu))
            Print_List_Text(s, "b╬\\f╬r = %.1lf mm", p->b_fo);
        else
            Print_List_Text(s, "b╬\\fo╬r = %.1lf mm, b╬\\fu╬r = %.1lf mm", p->b_fo, p->b_fu);
        // Unequal plates or overhangs open a second row sorted by flange, top pair before bottom
        // pair; otherwise a comma continues the first row.
        if (_Differ(p->t_fo, p->t_fu) || _Differ(p->b_uo, p->b_uu)) {
            Print_List_Text(s, "\n%s", LINE_LEAD);
            Print_List_Text(s, "b╬\\üo╬r = %.1lf mm, t╬\\fo╬r = %.1lf mm, ", p->b_uo, p->t_fo);
            Print_List_Text(s, "b╬\\üu╬r = %.1lf mm, t╬\\fu╬r = %.1lf mm", p->b_uu, p->t_fu);
        } else {
            Print_List_Text(s, ", b╬\\ü╬r = %.1lf mm, t╬\\f╬r = %.1lf mm", p->b_uo, p->t_fo);
        }
        Print_List_Text(s, "\n");
        break;
    case PROFILE_TRAPEZOID:
        Print_List_Text(s, "h = %.1lf mm, ", p->h);
        if (!_Differ(p->t_fo, p->t_w))
            Print_List_Text(s, "b╬\\f╬r = %.1lf mm, t = %.1lf mm", p->b_fo, p->t_w);
        else
            Print_List_Text(s, "t╬\\w╬r = %.1lf mm, b╬\\f╬r = %.1lf mm, t╬\\f╬r = %.1lf mm", p->t_w, p->b_fo, p->t_fo);
        Print_List_Text(s, ", b = %.1lf mm\n", p->b_fu);
        break;
    default:
        // The lead is already out at this point, so the row has to be ended even when no
        // dimensions are known for the type.
        Print_List_Text(s, "\n");
        break;
    }
}

/* Rolled radii or welds of the profile on a row of their own. */
static void _Details_Line(PrintStream* s, const ProfileRecord* p)
{
    int t = p->type;
    if (p->rolled) {
        // For a rolled profile without radii above 0.1 mm nothing is printed, not even that it is
        // rolled.
        if (p->r_o <= 0.1 && p->r_2o <= 0.1)
            return;
        Print_List_Text(s, "%sgewalztes Profil, Ausrundungsradi", LINE_LEAD);
        // Completes the German word as plural or singular. r = 12 with r2 = 6 gives
        // "Ausrundungsradien", r = 12 alone gives "Ausrundungsradius".
        Print_List_Text(s, p->r_o > 0.1 && (p->r_2o > 0.1 || p->r_2u > 0.1) ? "en" : "us");
        if (p->r_o > 0.1)
            Print_List_Text(s, " r = %.1lf mm", p->r_o);
        // An angle has a second radius for each leg, so both are printed once one of them exceeds
        // 0.1 mm. Other types show only r_2o.
        if (t == PROFILE_ANGLE) {
            if (p->r_2o > 0.1 || p->r_2u > 0.1) {
                if (p->r_o > 0.1)
                    Print_List_Text(s, ",");
                Print_List_Text(s, " r╬\\2,1╬r = %.1lf mm, r╬\\2,2╬r = %.1lf mm", p->r_2o, p->r_2u);
            }
        } else if (p->r_2o > 0.1) {
            if (p->r_o > 0.1)
                Print_List_Text(s, ",");
            Print_List_Text(s, " r╬\\2╬r = %.1lf mm", p->r_2o);
        }
        Print_List_Text(s, "\n");
        return;
    }
    // Without a weld above 0.1 mm there is no row at all, whatever the weld kind says.
    if (p->a_o <= 0.1 && p->a_u <= 0.1)
        return;
    Print_List_Text(s, "%sgeschweißtes Profil", LINE_LEAD);
    // Double-T sections can have different welds at top and bottom. The other types give a single
    // statement: the group in the next branch is always called fully welded without looking at the
    // weld kind, and what remains goes by the upper weld.
    if (_Is_Double_T_Type(t)) {
        if (_Welds_Differ(p)) {
            Print_List_Text(s, ": ");
            _Top_Bottom_Welds(s, p);
        } else if (p->weld_kind_o) {
            Print_List_Text(s, ", durchgeschweißt");
        } else {
            Print_List_Text(s, ", Kehlnahtdicke a = %.1lf mm", p->a_o);
        }
    } else if (t == PROFILE_ANGLE || t == PROFILE_C || t == PROFILE_RECTANGLE || t == PROFILE_U ||
               t == PROFILE_BOX) {
        Print_List_Text(s, " (durchgeschweißt)");
    } else if (p->weld_kind_o == 0) {
        Print_List_Text(s, ", Kehlnahtdicke a = %.1lf mm", p->a_o);
    } else {
        Print_List_Text(s, ", durchgeschweißt");
    }
    Print_List_Text(s, "\n");
}

// Prints the section values in the order clear dimensions, centroid, shear centre, area, second
// moments, plastic moduli, shear areas, torsion and warping. The record is in mm, so each power of
// length has its own factor: an area of 5380 mm² times 0.01 is 53.80 cm², and a second moment of
// 83600000 mm4 times 1e-4 is 8360.00 cm4.
static void _Long_Values(PrintStream* s, const ProfileRecord* p)
{
    const char* L = LINE_LEAD;
    int t = p->type;
    /* clear dimensions */
    if (t == PROFILE_TRAPEZOID) {
        // Trapezoid, box and hollow section have wording of their own because their flange lies
        // between two webs; the general branch speaks of one flange side instead. Flats, round
        // bars and tubes have no such parts and print nothing here.
        Print_List_Text(s, "%slichte Profilhöhe d╬\\w╬r = %.1lf mm", L, p->d_w);
        Print_List_Text(s, ", lichte Flanschbreite c╬\\f╬r = %.1lf mm\n", p->c_fo);
    } else if (t == PROFILE_BOX) {
        Print_List_Text(s, "%slichte Profilhöhe d╬\\w╬r = %.1lf mm, ", L, p->d_w);
        if (!_Differ(p->c_fo, p->c_fu))
            Print_List_Text(s, "lichte Flanschbreite c╬\\f╬r = %.1lf mm", p->c_fo);
        else
            Print_List_Text(s, "lichte Flanschbreiten c╬\\fo╬r = %.1lf mm, c╬\\fu╬r = %.1lf mm", p->c_fo, p->c_fu);
        Print_List_Text(s, "\n");
    } else if (t == PROFILE_RECTANGLE) {
        Print_List_Text(s, "%sSteghöhe ohne Ausrundung/Schweißnaht d╬\\w╬r = %.1lf mm\n", L, p->d_w);
        if (!_Differ(p->c_fo, p->c_fu))
            Print_List_Text(s, "%sFlanschbreite ohne Ausrundung/Schweißnaht c╬\\f╬r = %.1lf mm", L, p->c_fo);
        else
            Print_List_Text(s, "%sFlanschbreiten ohne Ausrundung/Schweißnaht c╬\\fo╬r = %.1lf mm, c╬\\fu╬r = %.1lf mm",
                            L, p->c_fo, p->c_fu);
        Print_List_Text(s, "\n");
    } else if (t != PROFILE_FLAT && t != PROFILE_ROUND_BAR && t != PROFILE_TUBE) {
        Print_List_Text(s, "%sSteghöhe ohne Ausrundung/Schweißnaht d╬\\w╬r = %.1lf mm\n", L, p->d_w);
        if (!_Differ(p->c_fo, p->c_fu))
            Print_List_Text(s, "%sBreite einer Flanschseite ohne Ausrundung/Schweißnaht c╬\\f╬r = %.1lf mm\n", L,
                            p->c_fo);
        else
            Print_List_Text(s,
                            "%sBreiten einer Flanschseite ohne Ausrundung/Schweißnaht c╬\\fo╬r = %.1lf mm, "
                            "c╬\\fu╬r = %.1lf mm\n",
                            L, p->c_fo, p->c_fu);
    }
    /* centroid and shear centre */
    if (t == PROFILE_ANGLE || t == PROFILE_C || t == PROFILE_U)
        Print_List_Text(s, "%sSchwerpunktabstand von links oben y╬\\s╬r = %.1lf mm, z╬\\s╬r = %.1lf mm\n", L, p->y_s,
                        p->z_s);
    else
        Print_List_Text(s, "%sSchwerpunktabstand von oben z╬\\s╬r = %.1lf mm\n", L, p->z_s);
    // Either distance above 0.01 mm prints both. When the shear centre coincides with the centroid
    // the row is left out.
    if (std::fabs(p->y_M) > 0.01 || std::fabs(p->z_M) > 0.01)
        Print_List_Text(s, "%sAbstand des Schubmittelpunkts vom Schwerpunkt y╬\\M╬r = %.1lf mm, z╬\\M╬r = %.1lf mm\n",
                        L, p->y_M, p->z_M);
    /* area and perimeter in cm², cm */
    Print_List_Text(s, "%sQuerschnittsfläche A = %.2lf cm²", L, p->A * 0.01);
    // The perimeter is a length and takes the factor 0.1. At 0.1 mm or less it is left out, but
    // the row is ended all the same.
    if (p->U > 0.1)
        Print_List_Text(s, ", Umfang U = %.2lf cm", p->U * 0.1);
    Print_List_Text(s, "\n");
    /* second moments in cm4; the principal moments only for a rotated section */
    Print_List_Text(s, "%sFlächenträgheitsmomente I╬\\y╬r = %.2lf cm╬/4╬r, I╬\\z╬r = %.2lf cm╬/4╬r", L, p->I_y * 1e-4,
                    p->I_z * 1e-4);
    if (std::fabs(p->I_yz) > 0.01)
        Print_List_Text(s, ", I╬\\yz╬r = %.2lf cm╬/4╬r", p->I_yz * 1e-4);
    if (std::fabs(p->alpha) > 0.01) {
        // phi is twice the rotation of the axes, from tan(phi) = -2 I_yz / (I_y - I_z). With I_y =
        // 300, I_z = 100 and I_yz = -100 phi is 45 degrees, which gives I1 = 341.4 and I2 = 58.6;
        // their sum stays 400.
        double diff = p->I_y - p->I_z;
        double phi;
        // Equal moments would divide by zero. The limit is a quarter turn either way, with the
        // sign chosen so that I1 becomes the mean plus the size of I_yz. With I_yz = 0 as well,
        // both results equal the mean.
        if (std::fabs(diff) > 1e-12)
            phi = std::atan(-2 * p->I_yz / diff);
        else
            phi = p->I_yz > 0 ? -M_PI / 2 : (p->I_yz < 0 ? M_PI / 2 : 0.0);
        double m = (p->I_y + p->I_z) / 2, d = diff / 2;
        // atan keeps phi within 90 degrees either way, so I1 belongs to the axis nearer to y and
        // is the smaller of the two when I_y is below I_z. Do not sort the pair, or the symbols
        // would no longer fit their axes.
        double I1 = m + d * std::cos(phi) - p->I_yz * std::sin(phi);
        double I2 = m - d * std::cos(phi) + p->I_yz * std::sin(phi);
        Print_List_Text(s, "\n%s", L);
        Print_List_Text(s, "Hauptträgheitsmomente I╬\\" G_ETA "╬r = %.2lf cm╬/4╬r, I╬\\" G_ZETA "╬r = %.2lf cm╬/4╬r", I1 * 1e-4,
                        I2 * 1e-4);
        // The angle shown is the stored one; phi serves only the two moments.
        Print_List_Text(s, ", Hauptachsendrehwinkel " G_ALPHA " = %.2lf°", p->alpha);
    }
    Print_List_Text(s, "\n");
    // The limit applies after conversion to cm³, and one modulus above it prints both.
    // Profile_Print has the moduli computed just before this call.
    if (p->W_pl_y * 0.001 > 0.001 || p->W_pl_z * 0.001 > 0.001)
        Print_List_Text(s, "%splastische Widerstandsmomente W╬\\pl,y╬r = %.2lf cm" G_CUBE ", W╬\\pl,z╬r = %.2lf cm" G_CUBE "\n", L,
                        p->W_pl_y * 0.001, p->W_pl_z * 0.001);
    Print_List_Text(s, "%swirksame Schubflächen A╬\\vy╬r = %.2lf cm², A╬\\vz╬r = %.2lf cm²\n", L, p->A_vy * 0.01,
                    p->A_vz * 0.01);
    // Torsion and warping constants too small to show after conversion are left out, so each has
    // its own test and its own row.
    if (p->I_T * 1e-4 > 0.001)
        Print_List_Text(s, "%sTorsionsträgheitsmoment I╬\\T╬r = %.2lf cm╬/4╬r\n", L, p->I_T * 1e-4);
    if (p->I_w * 1e-6 > 0.001)
        Print_List_Text(s, "%sWölbträgheitsmoment I╬\\" G_OMEGA "╬r = %.2lf cm╬/6╬r\n", L, p->I_w * 1e-6);
}

/* One run of items, five to a row. */
static void _Short_Item(PrintStream* s, int* count, const char* text)
{
    // count is the number of items on the current row. A sixth item opens a new row without a
    // comma and sets the count to 1; any other is joined by a comma, so the row must already hold
    // an item when the first call comes.
    if (*count >= 5) {
        Print_List_Text(s, "\n%s%s", LINE_LEAD, text);
        *count = 1;
    } else {
        Print_List_Text(s, ", %s", text);
        ++*count;
    }
}

static void _Short_Values(PrintStream* s, const ProfileRecord* p)
{
    char item[120];
    Print_List_Text(s, "%sA = %.2lf cm², I╬\\y╬r = %.2lf cm╬/4╬r, I╬\\z╬r = %.2lf cm╬/4╬r", LINE_LEAD, p->A * 0.01,
                    p->I_y * 1e-4, p->I_z * 1e-4);
    // Area and both second moments are already on the row, which leaves room for two more. If
    // every value is present, I_yz and the angle complete the first row, and torsion, centroid and
    // shear centre share the second.
    int count = 3;
    if (std::fabs(p->I_yz) > 0.01) {
        snprintf(item, sizeof item, "I╬\\yz╬r = %.2lf cm╬/4╬r", p->I_yz * 1e-4);
        _Short_Item(s, &count, item);
    }
    if (std::fabs(p->alpha) > 0.01) {
        snprintf(item, sizeof item, G_ALPHA " = %.2lf°", p->alpha);
        _Short_Item(s, &count, item);
    }
    if (p->I_T * 1e-4 > 0.001) {
        snprintf(item, sizeof item, "I╬\\T╬r = %.2lf cm╬/4╬r", p->I_T * 1e-4);
        _Short_Item(s, &count, item);
    }
    // The horizontal centroid distance is chosen by its size here, whereas the long form chooses
    // it by profile type.
    if (std::fabs(p->y_s) > 0.01) {
        snprintf(item, sizeof item, "y╬\\s╬r = %.1lf mm", p->y_s);
        _Short_Item(s, &count, item);
    }
    if (std::fabs(p->z_s) > 0.01) {
        snprintf(item, sizeof item, "z╬\\s╬r = %.1lf mm", p->z_s);
        _Short_Item(s, &count, item);
    }
    // Both shear centre distances form one text and count as one item, so they are not split
    // between rows.
    if (std::fabs(p->y_M) > 0.01 || std::fabs(p->z_M) > 0.01) {
        snprintf(item, sizeof item, "y╬\\M╬r = %.1lf mm, z╬\\M╬r = %.1lf mm", p->y_M, p->z_M);
        _Short_Item(s, &count, item);
    }
    Print_List_Text(s, "\n");
}

static void _Material(PrintStream* s, const ProfileRecord* p, int values, int flags)
{
    // Bit 1 of flags decides in Profile_Print whether this is called, so only bits 2 and 4 are
    // passed on to the material's own printing.
    Print_Steel_Material(&p->material, s, flags & 6, values, "");
}

// The source decides the heading: none prints at most the material, a manager profile is printed
// by name, any other by its type. Dimensions, details, values and material then follow in that
// order. A null record or stream prints nothing.
void Profile_Print(const ProfileRecord* record, PrintStream* stream, int long_form, int values, int flags)
{
    if (!record || !stream)
        return;
    /* The section values are printed from a fresh computation with the
       plastic moduli; the caller's record is left as it is. */
    ProfileRecord work = *record;
    ProfileRecord* p = &work;

    if (p->unlisted && p->source != SOURCE_NONE) {
        /* computed as a parametrised profile: its dimensions follow */
        char name[PROFILE_NAME_SIZE + 1];
        // The precision limits how much of the name is read, and trimming comes before the test
        // below, so a name made up of blanks counts as no name.
        snprintf(name, sizeof name, "%.*s", (int)PROFILE_NAME_SIZE - 1, p->name);
        Trim_Blanks(name);
        if (name[0])
            Print_Working_Value(stream, "Profil %s nicht in der Profiltabelle", "den gespeicherten Werten", name);
        else
            Print_Working_Value(stream, "Profil ohne Namen", "den gespeicherten Werten");
        // Changes the working copy only. It sends the profile past the manager branch below, so it
        // gets the parameter heading and its dimensions instead of a name.
        p->source = SOURCE_PARAMETRIC;
    }

    // Without a source there are no dimensions to print; the material alone is still given when
    // bit 1 is set.
    if (p->source == SOURCE_NONE) {
        if (flags & 1)
            _Material(stream, p, values, flags);
        return;
    }
    if (p->source == SOURCE_MANAGER) {
        char name[PROFILE_NAME_SIZE + 1];
        snprintf(name, sizeof name, "%.*s", (int)PROFILE_NAME_SIZE - 1, p->name);
        Trim_Blanks(name);
        if (Profile_Type_Not_Its_Name(p)) {
            /* the stored type stays in the file; the name says what is computed */
            char used[16];
            // A type code outside the table is replaced by the default entry, which keeps the
            // index within PROFILE_TYPE_NAMES.
            snprintf(used, sizeof used, "%s",
                     PROFILE_TYPE_NAMES[p->type >= 0 && p->type < PROFILE_TYPE_COUNT ? p->type : PROFILE_DEFAULT]);
            Trim_Blanks(used);
            Print_Working_Value(stream, "Profiltyp %d passt nicht zum Profil %s", "%s", p->stored_type, name, used);
        }
        // Tells the reader when a profile identified by its name was computed with another rolled
        // setting than the stored one.
        if (p->from_name && p->stored_rolled != p->rolled)
            Print_List_Text(stream, "%sgewalzt = %d gespeichert, gerechnet als gewalztes Profil der Profiltabelle\n",
                            LINE_LEAD, p->stored_rolled);
        Print_List_Text(stream, "%sProfil  %s", LINE_LEAD, name);
        // A manager profile without values ends here: its name, and after a comma the material on
        // the same row. Its dimensions are printed only when values are asked for too.
        if (!values) {
            if (flags & 1) {
                Print_List_Text(stream, ", ");
                _Material(stream, p, values, flags);
            } else {
                Print_List_Text(stream, "\n");
            }
            return;
        }
        Print_List_Text(stream, "\n");
    } else {
        char type_name[16];
        int t = p->type >= 0 && p->type < PROFILE_TYPE_COUNT ? p->type : PROFILE_DEFAULT;
        snprintf(type_name, sizeof type_name, "%s", PROFILE_TYPE_NAMES[t]);
        Trim_Blanks(type_name);
        Print_List_Text(stream, "%sProfilparameter (%s):\n", LINE_LEAD, type_name);
    }

    // The old indent is kept because each return from here on has to put it back; otherwise
    // whatever is printed next would stay shifted by 0.3.
    double indent = Get_Paragraph_Indent();
    Set_Paragraph_Indent(indent + 0.3);
    // This test comes after the heading, so the reader sees which profile is meant. It also stops
    // such a type before the computation and the material.
    if (p->type <= PROFILE_DEFAULT || p->type >= PROFILE_TYPE_COUNT) {
        Print_List_Text(stream, "%s╬HProfil nicht möglich %s\n", LINE_LEAD, Error_Mark_Markup());
        Set_Paragraph_Indent(indent);
        return;
    }
    if (long_form) {
        _Long_Dimensions(stream, p);
        int t = p->type;
        // Two of the tests are ranges, so they depend on the order of the type constants: a type
        // inserted between the limits would get a detail row as well.
        if (t == PROFILE_ANGLE || (t >= PROFILE_I && t <= PROFILE_DIL) || (t >= PROFILE_S && t <= PROFILE_BOX))
            _Details_Line(stream, p);
    } else {
        _Short_Dimensions(stream, p, values, flags);
    }
    if (values) {
        // The plastic moduli are switched on for this one computation and are off afterwards,
        // whatever the setting was before. Profile_Compute writes its results into the working
        // copy, from which the value rows are then printed.
        Enable_Plastic_Moduli(1);
        Profile_Compute(p, nullptr, 0, "");
        Enable_Plastic_Moduli(0);
        if (long_form)
            _Long_Values(stream, p);
        else
            _Short_Values(stream, p);
    }
    // The material comes last and still uses the deeper indent, so the indent is reset only after
    // it.
    if (flags & 1)
        _Material(stream, p, values, flags);
    Set_Paragraph_Indent(indent);
}
