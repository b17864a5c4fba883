/* Weld connection record: initialisation, copy, the input check of a weld
   between two plates and its block in the input data file. */
#include "fasteners/weld_connection.h"
#include "kwvlib/blockver.h"
#include "kwvlib/kwvscan.h"
#include "platform/print_symbols.h"

#include <cmath>
#include <cstring>

static const int WELD_CONNECTION_BLOCK_VERSION = 7;

static double _Rad(double degrees)
{
    return degrees * M_PI / 180.0;
}

int Init_Weld_Connection(WeldConnection* c)
{
    if (!c)
        return 0;
    memset(c, 0, sizeof *c);
    Init_Weld_Record(&c->weld);
    Init_Steel_Plate(&c->plate1);
    return Init_Steel_Plate(&c->plate2);
}

void Copy_Weld_Connection(const WeldConnection* source, WeldConnection* target)
{
    if (!target)
        return;
    Init_Weld_Connection(target);
    if (!source)
        return;
    Copy_Weld_Record(&source->weld, &target->weld);
    Copy_Steel_Plate(&source->plate1, &target->plate1);
    Copy_Steel_Plate(&source->plate2, &target->plate2);
    target->side = source->side;
    target->has_filler_plate = source->has_filler_plate;
    target->t_filler = source->t_filler;
    target->options = source->options;
    target->force_mode = source->force_mode;
    target->N_Ed = source->N_Ed;
    target->M_par_Ed = source->M_par_Ed;
    target->M_perp_Ed = source->M_perp_Ed;
    target->V_par_Ed = source->V_par_Ed;
    target->V_perp_Ed = source->V_perp_Ed;
    target->F_sigma_perp = source->F_sigma_perp;
    target->F_tau_perp = source->F_tau_perp;
    target->F_tau_par = source->F_tau_par;
    target->sigma_perp = source->sigma_perp;
    target->tau_perp = source->tau_perp;
    target->tau_par = source->tau_par;
    target->F_w_Ed_given = source->F_w_Ed_given;
    target->sigma_w_Ed = source->sigma_w_Ed;
    target->option7 = source->option7;
    target->value7 = source->value7;
}

/* Deep penetration of a fillet weld (EN 1993-1-8 4.5.2(3)): the penetration
   can count only up to the contact point of the two parts. */
static void _Limit_Penetration(WeldConnection* c)
{
    WeldRecord* w = &c->weld;
    const double a = w->a;
    const double theta = w->angle;
    const double psi = _Rad(theta / 2.0);
    double e = w->penetration;
    const double s1 = sin(_Rad(180.0 - theta));
    if (fabs(s1) > 1e-12) {
        const double limit = a / cos(psi) - a * sin(psi) / s1;
        if (limit > 0.1 && limit < e)
            e = limit;
    }
    if (c->side == 0) {
        const double t2 = c->plate2.t;
        const double dt = t2 > 15.0 ? 0.2 * t2 : 3.0;
        if (t2 - dt > 0.2 && (t2 - dt) / 2.0 < e)
            e = (t2 - dt) / 2.0;
        const double psi2 = _Rad((180.0 - theta) / 2.0);
        const double s2 = sin(_Rad(theta));
        if (fabs(s2) > 1e-12) {
            const double limit = a / cos(psi2) - a * sin(psi2) / s2;
            if (limit > 0.1 && limit < e)
                e = limit;
        }
    }
    w->penetration = e;
}

int Check_Weld_Connection_Input(WeldConnection* c, PrintStream* stream, int message_flag, int print_satisfied)
{
    if (!c)
        return 1;
    WeldRecord* w = &c->weld;
    const double saved_a = w->a;
    const double t1 = c->plate1.t;
    const double t2 = c->plate2.t;

    /* 2. slot and plug welds transmit shear only */
    if (w->weld_type == WELD_SLOT || w->weld_type == WELD_PLUG) {
        c->side = 1;
        c->force_mode = 0;
        if (fabs(c->N_Ed) > 0.001 || fabs(c->M_par_Ed) > 0.001 || fabs(c->M_perp_Ed) > 0.001) {
            if (stream) {
                Print_List_Text(stream, w->weld_type == WELD_SLOT
                                            ? "%sSchlitznähte können nur Schubkräfte V╬\\Ed╬r übertragen"
                                            : "%sEine Lochschweißung kann nur Schubkräfte V╬\\Ed╬r übertragen",
                                LINE_LEAD);
                Print_List_Text(stream, ",  N╬\\Ed╬r und M╬\\Ed╬r werden ignoriert\n");
            }
        }
        c->N_Ed = 0.0;
        c->M_par_Ed = 0.0;
        c->M_perp_Ed = 0.0;
    }

    /* 3. deep penetration */
    if (w->weld_type == WELD_FILLET && Weld_Penetration_Given(w->penetration) && !c->has_filler_plate)
        _Limit_Penetration(c);

    /* 4. the throat of a fully penetrated butt weld is the plate thickness */
    if (w->weld_type == WELD_BUTT && w->full_penetration) {
        const int lines = stream && print_satisfied;
        if (w->angle >= 0.001) {
            w->a = c->side == 0 ? t2 / 2.0 : t2;
            if (lines)
                Print_List_Text(stream, "%swirksame Nahtdicke a = t╬\\2╬r = %.1lf mm\n", LINE_LEAD, w->a);
        } else {
            w->a = t1 < t2 ? t1 : t2;
            if (lines)
                Print_List_Text(stream, "%swirksame Nahtdicke a = min(t╬\\1╬r,t╬\\2╬r) = %.1lf mm\n", LINE_LEAD, w->a);
        }
    }

    /* 5. geometry and plates */
    if (!(c->options & WELD_OPTION_NO_GEOMETRY)) {
        int side = c->side;
        const int fillet_like = w->weld_type == WELD_FILLET || (w->weld_type == WELD_BUTT && !w->full_penetration);
        /* without the eccentricity moment a one-sided weld stands for both sides */
        if (fillet_like && side != 0 && !(c->options & WELD_OPTION_ECCENTRICITY) && c->force_mode == 0)
            side = 0;
        /* a throat through the part is a full penetration: the limits of a
           partial one do not apply, the resistance is the butt weld's */
        const int through = Butt_Weld_Reaches_Through(w, t1, t2, c->side);
        if (through)
            w->full_penetration = 1;
        /* the rules said once: where the owner's check wrote them, they
           run here for what they complete in the weld (its angle, the
           filler's strength) and for the result only */
        const int silent = c->geometry_written;
        int failed = Check_Weld_Geometry(w, t1, t2, side, 0, silent ? nullptr : stream, silent ? 0 : message_flag,
                                         "", print_satisfied, nullptr);
        if (through)
            w->full_penetration = 0;
        if (Check_Steel_Plate(&c->plate1, stream, message_flag, 0x41, "Blech 1: ", NO_FIELD))
            failed = 1;
        if (Check_Steel_Plate(&c->plate2, stream, message_flag, 0x41, "Blech 2: ", NO_FIELD))
            failed = 1;
        if (failed) {
            w->a = saved_a;
            return 1;
        }
    }

    /* 6., 7. the hole of a slot or plug weld (said once: where the owner's
       check wrote the geometry's rules it said these too) */
    const int silent = c->geometry_written;
    const int violated = Check_Weld_Holes(w, t1, silent ? nullptr : stream, silent ? 0 : message_flag, "",
                                          print_satisfied, NO_FIELD);

    /* 8. effective length, 9. minimum length (shown only; where the owner's
       check wrote the geometry's rules it said this one too) */
    c->l_eff = Calc_Weld_Effective_Length(w, print_satisfied ? stream : nullptr);
    if (w->weld_type == WELD_FILLET && !(c->options & WELD_OPTION_NO_GEOMETRY) && !c->geometry_written)
        Check_Weld_Min_Length(w->weld_type, w->full_penetration, w->a, c->l_eff, stream, message_flag, "",
                              print_satisfied, NO_FIELD);

    w->a = saved_a;
    if (violated) {
        Print_List_Text(stream, "%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden %s\n",
                        LINE_LEAD, Error_Mark_Markup());
        return 1;
    }
    return 0;
}

int Write_Weld_Connection(FILE* file, const WeldConnection* c)
{
    if (!file || !c)
        return 1;
    if (fprintf(file, " %d\n", WELD_CONNECTION_BLOCK_VERSION) < 0)
        return 1;
    if (Write_Weld_Record(file, &c->weld))
        return 1;
    /* the plate writers turn blanks of the designation into '~' and back */
    SteelPlate plate = c->plate1;
    if (Write_Steel_Plate(file, &plate))
        return 1;
    plate = c->plate2;
    if (Write_Steel_Plate(file, &plate))
        return 1;
    Init_Steel_Plate(&plate);
    plate.t = c->t_filler;
    if (Write_Steel_Plate(file, &plate))
        return 1;
    if (fprintf(file, " %d %d %lf %lf %lf %lf %lf %lf %lf", c->options, c->force_mode, c->N_Ed, c->V_par_Ed,
                c->M_perp_Ed, c->V_perp_Ed, c->F_sigma_perp, c->F_tau_perp, c->F_tau_par) < 0)
        return 1;
    if (fprintf(file, " %lf %lf %lf %lf %lf %d %d", c->sigma_perp, c->tau_perp, c->tau_par, c->F_w_Ed_given,
                c->sigma_w_Ed, c->side, c->has_filler_plate) < 0)
        return 1;
    if (fprintf(file, " %lf %d %lf\n", c->M_par_Ed, c->option7, c->value7) < 0)
        return 1;
    return 0;
}

int Read_Weld_Connection(FILE* file, WeldConnection* c)
{
    if (!file || !c)
        return 1;
    int version = 0;
    if (Read_Values(file, "%d", &version) != 1)
        return 1;
    if (!Check_Block_Version(version, WELD_CONNECTION_BLOCK_VERSION, 0))
        return 1;
    if (Read_Weld_Record(file, &c->weld) || Read_Steel_Plate(file, &c->plate1) || Read_Steel_Plate(file, &c->plate2))
        return 1;
    SteelPlate filler;
    Init_Steel_Plate(&filler);
    if (Read_Steel_Plate(file, &filler))
        return 1;
    c->t_filler = filler.t;
    if (Read_Values(file, "%d%d%lf%lf%lf", &c->options, &c->force_mode, &c->N_Ed, &c->V_par_Ed, &c->M_perp_Ed) != 5
        || Read_Values(file, "%lf", &c->V_perp_Ed) != 1
        || Read_Values(file, "%lf%lf%lf", &c->F_sigma_perp, &c->F_tau_perp, &c->F_tau_par) != 3
        || Read_Values(file, "%lf%lf%lf%lf%lf", &c->sigma_perp, &c->tau_perp, &c->tau_par, &c->F_w_Ed_given,
                  &c->sigma_w_Ed) != 5)
        return 1;
    if (version <= 0) {
        /* version 0 stored the weld length in this place */
        c->weld.l_w = c->V_perp_Ed;
        c->V_perp_Ed = 0.0;
    }
    if (version <= 1) {
        c->side = 0;
        c->has_filler_plate = c->t_filler > 0.1;
    } else {
        if (Read_Values(file, "%d", &c->side) != 1)
            return 1;
        if (version <= 5)
            c->side = c->side == 0 ? 1 : 0;    /* versions 2-5 counted the other way round */
        if (version == 2)
            c->has_filler_plate = c->t_filler > 0.1;
        else if (Read_Values(file, "%d", &c->has_filler_plate) != 1)
            return 1;
    }
    if (version >= 4 && Read_Values(file, "%lf", &c->M_par_Ed) != 1)
        return 1;
    if (version >= 7 && Read_Values(file, "%d%lf", &c->option7, &c->value7) != 2)
        return 1;

    if (version < 5 && c->side == 0 && c->force_mode == 1) {
        /* the given forces once belonged to one of the two welds */
        c->F_sigma_perp *= 2.0;
        c->F_tau_perp *= 2.0;
        c->F_tau_par *= 2.0;
        c->F_w_Ed_given *= 2.0;
        if (!REFRESH_MODE)
            PrintMessage("%s", "*** Die Bemessungskräfte in der Nahtwurzel werden nun auf die gesamte Nahtlänge bezogen. ***");
    }
    if (c->forces_given && c->force_mode == 0 && c->side != 0 && !(c->options & WELD_OPTION_ECCENTRICITY)) {
        if (!REFRESH_MODE)
            PrintMessage("%s", "Einseitige Schweißnaht:\nZusatzspannungen aus Lastexzentrizität werden jetzt immer berücksichtigt");
        c->options |= WELD_OPTION_ECCENTRICITY;
    }
    return 0;
}
