/* Geometry of a weld against the joined parts: minimum part thickness,
   opening angle, throat limits of fillet welds (EN 1993-1-8 4.5.2 and the
   German national annex), the throat of partially penetrated butt welds,
   slot and plug weld holes, and the minimum effective length (4.5.1). */
#include "fasteners/weld.h"
#include "platform/print_symbols.h"

#include <cmath>
#include <cstring>

static int _NA_DE_Rules()
{
    const NadEc3Params* params = Get_NAD_EC3_Params();
    return params && params->na_de_flag;
}

static void _Box(int message_flag, const char* text)
{
    if (message_flag)
        PrintMessage("%s", text);
}

/* Unwelded part Δt of a partially penetrated butt weld of thickness t. */
static double _Unwelded_Part(double t, int side_flag)
{
    if (side_flag == 0)
        return t <= 15.0 ? 3.0 : 0.2 * t;
    return 0.2 * t;
}

int Check_Weld_Geometry(WeldRecord* weld, double t1, double t2, int side_flag, int hollow_section,
                        PrintStream* stream, int message_flag, const char* label, int print_satisfied)
{
    if (!weld)
        return 0;
    if (!label)
        label = "";
    if (hollow_section)
        side_flag = 1;
    int result = 0;
    char box[256];
    const int type = weld->weld_type;

    /* 1. minimum part thickness, EN 1993-1-8 4.1(1) */
    double t_lim;
    if (ACTIVE_EDITION == EDITION_2025)
        t_lim = hollow_section ? 1.5 : 3.0;
    else
        t_lim = hollow_section ? 2.5 : 4.0;

    /* 2. angle: fillet welds between 60° and 120°, 4.3.2.1(1) */
    if (type == WELD_SLOT || type == WELD_PLUG)
        weld->angle = 90.0;
    if (type == WELD_FILLET && weld->angle < 0.1)
        weld->angle = 90.0;
    if (type == WELD_FILLET && t1 > 0.1 && t2 > 0.1 && weld->angle > 0.1) {
        if (weld->angle < 60.0)
            weld->angle = 60.0;
        else if (weld->angle > 120.0)
            weld->angle = 120.0;
    }

    /* 3. part thicknesses */
    if (!(type == WELD_BUTT && weld->full_penetration)) {
        const char* hollow = hollow_section ? "Hohlprofil: " : "";
        const double t[2] = { t1, t2 };
        for (int i = 0; i < 2; i++) {
            if (t[i] <= 0.01)
                continue;
            const int violated = t[i] < t_lim - 0.001;
            if (violated || print_satisfied) {
                Print_List_Text(stream, i == 0 ? "%s%s%sBlechdicke t╬\\1╬r = %.1lf mm %s %.1lf mm"
                                               : "%s%s%sBlechdicke t╬\\2╬r = %.1lf mm %s %.1lf mm",
                                LINE_LEAD, label, hollow, t[i], Relation_Sign_GE((float)t[i], (float)t_lim), t_lim);
                Print_List_Text(stream, "  %s\n", violated ? Not_Ok_Markup() : Condition_Ok_Markup());
            }
            if (violated) {
                snprintf(box, sizeof box, i == 0 ? "%sBlechdicke t1 = %.1lf mm < %.1lf mm"
                                                 : "%sBlechdicke t2 = %.1lf mm < %.1lf mm", hollow, t[i], t_lim);
                _Box(message_flag, box);
                result = 1;
            }
        }
    }

    /* 4. filler metal of the catalogue */
    if (!weld->filler_user && (type == WELD_FILLET || type == WELD_BUTT)
        && weld->filler_index >= 0 && weld->filler_index < FILLER_METAL_COUNT)
        weld->f_u_fm = FILLER_METAL_FU[weld->filler_index];

    /* 5. throat of a fillet weld */
    if (type == WELD_FILLET && weld->a >= 0.1) {
        const double a = weld->a;
        const double t_small = t1 < t2 ? t1 : t2;
        const double t_big = t1 < t2 ? t2 : t1;
        if (_NA_DE_Rules()) {
            if (t_big > 29.999) {
                const int violated = a < 4.999;
                if (violated || print_satisfied) {
                    Print_List_Text(stream, "%s%sNA-DE: Blechdicke t╬\\max╬r " G_GE " 30 mm: Nahtdicke a = %.1lf mm %s a╬\\min╬r = %.0lf mm",
                                    LINE_LEAD, label, a, Relation_Sign_GE((float)a, 5.0f), 5.0);
                    Print_List_Text(stream, "  %s\n", violated ? Error_Mark_Markup() : Condition_Ok_Markup());
                }
                if (violated) {
                    snprintf(box, sizeof box, "%sNA-DE: Blechdicke tmax " G_GE " 30 mm: Nahtdicke a = %.1lf mm %s amin = %.2lf mm",
                             label, a, Relation_Sign_GE((float)a, 5.0f), 5.0);
                    _Box(message_flag, box);
                }
            } else if (t_big > 2.999) {
                const double a_min = sqrt(t_big) - 0.5;
                const int violated = a < a_min - 0.001;
                if (violated || print_satisfied) {
                    Print_List_Text(stream, "%s%sNA-DE: Blechdicke t╬\\max╬r " G_GE " 3 mm: Nahtdicke a = %.1lf mm %s a╬\\min╬r = t╬\\max╬r╬/1/2╬r - 0.5 = %.2lf mm",
                                    LINE_LEAD, label, a, Relation_Sign_GE((float)a, (float)a_min), a_min);
                    Print_List_Text(stream, "  %s\n", violated ? EC3_Condition_Markup() : Condition_Ok_Markup());
                }
                if (violated) {
                    EC3_NOTICE_PENDING = 1;
                    snprintf(box, sizeof box, "%sNA-DE: Blechdicke tmax " G_GE " 3 mm: Nahtdicke a = %.1lf mm %s amin = %.2lf mm",
                             label, a, Relation_Sign_GE((float)a, (float)a_min), a_min);
                    _Box(message_flag, box);
                }
            }
        }
        if (!hollow_section) {
            /* maximum throat 0.7 t_min: a welding rule, a warning only */
            const double t = t_small < t_lim - 0.001 ? t_big : t_small;
            if (t > 0.001 && (a > 0.7 * t + 0.1 || print_satisfied)) {
                Print_List_Text(stream, "%s%sNahtdicke a = %.1lf mm %s a╬\\max╬r = 0.7%st╬\\min╬r = %.1lf mm",
                                LINE_LEAD, label, a, Relation_Sign_LE((float)a, (float)(0.7 * t)), MULTIPLY_SIGN, 0.7 * t);
                Print_List_Text(stream, " (Schweißtechnik, s. DIN 18800)");
                Print_List_Text(stream, "  %s\n", a > 0.7 * t + 0.001 ? Warning_Mark_Markup() : Condition_Ok_Markup());
            }
        }
        /* minimum throat 3 mm, EN 1993-1-8 4.5.2(2) */
        if (!(ACTIVE_EDITION == EDITION_2025 && hollow_section && t_small < 2.999)) {
            const int violated = a < 2.999;
            if (violated || print_satisfied) {
                Print_List_Text(stream, "%s%sNahtdicke a = %.1lf mm %s a╬\\min╬r = %.0lf mm",
                                LINE_LEAD, label, a, Relation_Sign_GE((float)a, 3.0f), 3.0);
                Print_List_Text(stream, "  %s\n", violated ? EC3_Condition_Markup() : Condition_Ok_Markup());
            }
            if (violated) {
                EC3_NOTICE_PENDING = 1;
                snprintf(box, sizeof box, "%sNahtdicke a = %.1lf mm %s amin = %.0lf mm",
                         label, a, Relation_Sign_GE((float)a, 3.0f), 3.0);
                _Box(message_flag, box);
            }
        }
    }

    /* 6. throat of a partially penetrated butt weld, 4.7.2 */
    if (type == WELD_BUTT && !weld->full_penetration) {
        if (weld->a < 0.1) {
            Print_List_Text(stream, "%s%sNahtdicke a = 0  " G_ARROW "  kein Check\n", LINE_LEAD, label);
        } else {
            const double theta = weld->angle * M_PI / 180.0;
            double t2_eff = t2;
            if (fabs(weld->angle) >= 0.01) {
                /* a right angle on an oblique one-sided joint would divide by
                   zero: the part then keeps its thickness */
                const double s = side_flag == 2 ? sin(M_PI / 2.0 - theta) : sin(theta);
                if (fabs(s) > 1e-9)
                    t2_eff = fabs(t2 / s);
            }
            const double t_big = t1 > t2_eff ? t1 : t2_eff;
            if (t_big > t_lim - 0.001) {
                double g = t_big;
                double dt = 0.0;
                const double dt1 = _Unwelded_Part(t1, side_flag);
                if (weld->angle < 0.1 && t1 > t_lim - 0.001 && t1 - dt1 < g) {
                    g = t1 - dt1;
                    dt = dt1;
                }
                const double dt2 = _Unwelded_Part(t2_eff, side_flag);
                if (t2_eff > t_lim - 0.001 && t2_eff - dt2 < g) {
                    g = t2_eff - dt2;
                    dt = dt2;
                }
                const double t = g + dt;
                const double a = weld->a;
                if (side_flag == 0) {
                    const int violated = a > g / 2.0 + 0.001;
                    if (violated || print_satisfied) {
                        Print_List_Text(stream, "%s%snicht durchgeschweißt: Nahtdicke a = %.1lf mm %s (t-" G_DELTA "t)/2 = %.1lf mm, t = %.1lf mm, " G_DELTA "t = %.1lf mm",
                                        LINE_LEAD, label, a, Relation_Sign_LE((float)a, (float)(g / 2.0)), g / 2.0, t, dt);
                        Print_List_Text(stream, "  %s\n", violated ? Not_Ok_Markup() : Condition_Ok_Markup());
                    }
                    if (violated) {
                        snprintf(box, sizeof box, "nicht durchgeschweißt: Nahtdicke a = %.1lf mm " G_GE " (t-" G_DELTA "t)/2 = %.1lf mm, t = %.1lf mm, " G_DELTA "t = %.1lf mm\n",
                                 a, g / 2.0, t, dt);
                        _Box(message_flag, box);
                        result = 1;
                    }
                } else {
                    const int violated = a > g + 0.001;
                    if (violated || print_satisfied) {
                        Print_List_Text(stream, "%s%snicht durchgeschweißt: Nahtdicke a = %.1lf mm %s t-" G_DELTA "t = %.1lf mm, t = %.1lf mm, " G_DELTA "t = %.1lf mm",
                                        LINE_LEAD, label, a, Relation_Sign_LE((float)a, (float)g), g, t, dt);
                        Print_List_Text(stream, "  %s\n", violated ? Not_Ok_Markup() : Condition_Ok_Markup());
                    }
                    if (violated) {
                        snprintf(box, sizeof box, "nicht durchgeschweißt: Nahtdicke a = %.1lf mm " G_GE " t-" G_DELTA "t = %.1lf mm, t = %.1lf mm, " G_DELTA "t = %.1lf mm\n",
                                 a, g, t, dt);
                        _Box(message_flag, box);
                        result = 1;
                    }
                }
            }
        }
    }

    /* 7. slot weld: the slot must be longer than wide */
    if (type == WELD_SLOT && weld->slot_l < weld->slot_d + 0.001) {
        Print_List_Text(stream, "%s%sLochlänge l = %.1lf mm " G_LE " Schlitzdurchmesser d\n", LINE_LEAD, label, weld->slot_l);
        result = 1;
    }

    /* 8. plug weld: a hole at least round */
    if (type == WELD_PLUG) {
        if (weld->slot_l < weld->slot_d) {
            Print_List_Text(stream, "%s%sLochlänge l = %.1lf mm < Lochdurchmesser d  " G_ARROW "  l = d\n", LINE_LEAD, label, weld->slot_l);
            weld->slot_l = weld->slot_d;
        } else if (print_satisfied) {
            Print_List_Text(stream, "%s%sLochlänge l = %.1lf mm " G_GE " Lochdurchmesser d  %s\n", LINE_LEAD, label,
                            weld->slot_l, Condition_Ok_Markup());
        }
    }
    return result;
}

int Check_Weld_Min_Length(int weld_type, int butt_flag, double a, double l_eff,
                          PrintStream* stream, const char* label, int print_satisfied)
{
    if (l_eff < 0.001)
        return 0;
    if (!(weld_type == WELD_FILLET || (weld_type == WELD_BUTT && !butt_flag)))
        return 0;
    if (!label)
        label = "";
    int result = 0;
    /* EN 1993-1-8 4.5.1(2): not less than 30 mm and 6 a */
    if (l_eff < 30.0 || print_satisfied) {
        Print_List_Text(stream, "%s%swirksame Nahtlänge l╬\\eff╬r = %.1lf mm %s 30 mm",
                        LINE_LEAD, label, l_eff, Relation_Sign_GE((float)l_eff, 30.0f));
        if (l_eff < 30.0)
            Print_List_Text(stream, "  " G_ARROW "  statisch nicht wirksam %s", Warning_Mark_Markup());
        else
            Print_List_Text(stream, "  %s", Condition_Ok_Markup());
        Print_List_Text(stream, "\n");
    }
    if (l_eff < 30.0)
        result = 1;
    const double six_a = 6.0 * a;
    if (l_eff < six_a || print_satisfied) {
        Print_List_Text(stream, "%s%swirksame Nahtlänge l╬\\eff╬r = %.1lf mm %s 6%sa = %.1lf mm",
                        LINE_LEAD, label, l_eff, Relation_Sign_GE((float)l_eff, (float)six_a), MULTIPLY_SIGN, six_a);
        if (l_eff < six_a)
            Print_List_Text(stream, "  " G_ARROW "  statisch nicht wirksam %s", Warning_Mark_Markup());
        else
            Print_List_Text(stream, "  %s", Condition_Ok_Markup());
        Print_List_Text(stream, "\n");
    }
    if (l_eff < six_a)
        result = 1;
    return result;
}

void Set_Weld_Record_Defaults(WeldRecord* weld)
{
    if (!Init_Weld_Record(weld))
        return;
    weld->weld_type = WELD_FILLET;
    weld->a = 4.0;
    weld->l_w = 130.0;
    weld->angle = 90.0;
    weld->full_length = 1;
    Check_Weld_Geometry(weld, 0.0, 0.0, 0, 0, nullptr, 0, "", 0);
}
