/* Fastener connection record: initial state, copy and the input-file block
   with its older versions. */
#include "fasteners/fastconn.h"
#include "kwvlib/blockver.h"
#include "kwvlib/kwvscan.h"

#include <cstring>

// Sets up, copies, saves and reloads the connection record that the resistance calculations work
// on. Init_Fastener_Connection gives the defaults that the copy and the reader both start from, so
// a field that either of them does not fill keeps its default. The writer puts out the newest
// block layout; the reader takes older layouts too and fills what they lack from defaults or from
// values already read. Writer and reader must name the same values in the same order, since these
// carry no labels. The partial factor pointer is neither copied nor stored, so it must be set
// again before a calculation.
void Init_Fastener_Connection(FastenerConnection* c)
{
    if (!c)
        return;
    memset(c, 0, sizeof *c);
    Init_Fastener_Record(&c->fastener);
    Init_Steel_Plate(&c->plate1);
    Init_Steel_Plate(&c->plate2);
    c->shear_category = SHEAR_CATEGORY_A;
    c->tension_category = TENSION_CATEGORY_D;
    c->shear_planes = 1;
    c->check_punching = 1;
    c->check_shear = 1;
    c->check_bearing = 1;
    c->clamping_degree = 1.0;
    c->check_slip = 1;
    c->check_net_section = 1;
    c->check_tension = 1;
    c->partial_factors = nullptr;
}

void Copy_Fastener_Connection(const FastenerConnection* s, FastenerConnection* d)
{
    if (!d)
        return;
    // Resetting the target first means that a null source leaves it at its defaults. It also
    // clears computed results such as F_v_Rd, which the list below leaves out. The two pointers
    // must name different records, because the reset would wipe the source before it is read.
    Init_Fastener_Connection(d);
    if (!s)
        return;
    Copy_Fastener_Record(&s->fastener, &d->fastener);
    Copy_Steel_Plate(&s->plate1, &d->plate1);
    Copy_Steel_Plate(&s->plate2, &d->plate2);
    d->filler_flag = s->filler_flag;
    d->filler_t = s->filler_t;
    d->shear_category = s->shear_category;
    d->tension_category = s->tension_category;
    d->options = s->options;
    d->e1_1 = s->e1_1;
    d->e1_2 = s->e1_2;
    d->e2_1 = s->e2_1;
    d->e2_2 = s->e2_2;
    d->p1 = s->p1;
    d->p2 = s->p2;
    d->one_row_counted = s->one_row_counted;
    d->no_spacing_check = s->no_spacing_check;
    d->A_net = s->A_net;
    d->shear_planes = s->shear_planes;
    d->slip_class = s->slip_class;
    d->plate_gap = s->plate_gap;
    d->eye_bar_option = s->eye_bar_option;
    d->check_punching = s->check_punching;
    d->check_shear = s->check_shear;
    d->check_bearing = s->check_bearing;
    d->limit_bearing_deformation = s->limit_bearing_deformation;
    d->clamping_degree = s->clamping_degree;
    d->check_slip = s->check_slip;
    d->check_net_section = s->check_net_section;
    d->check_tension = s->check_tension;
    d->check_block_tearing = s->check_block_tearing;
    d->A_nt = s->A_nt;
    d->A_nv = s->A_nv;
    d->A_gv = s->A_gv;
    d->check_angle = s->check_angle;
    d->bolts_per_row = s->bolts_per_row;
    d->A_net_angle = s->A_net_angle;
    d->L_j = s->L_j;
    d->F_v_Ed = s->F_v_Ed;
    d->F_v_Ed_ser = s->F_v_Ed_ser;
    d->F_v_Ed_sum = s->F_v_Ed_sum;
    d->F_t_Ed = s->F_t_Ed;
    d->F_t_Ed_ser = s->F_t_Ed_ser;
    d->V_eff_Ed = s->V_eff_Ed;
    d->N_Ed = s->N_Ed;
    d->M_Ed_given = s->M_Ed_given;
}

// Returns 0, or 1 on a null pointer or at the first failed write. The record is not const because
// an anchor's concrete strength is moved within plate2 before that plate goes out. The %lf format
// writes six decimals, so a reloaded value is rounded to that.
int Write_Fastener_Connection(FILE* f, FastenerConnection* c)
{
    if (!f || !c)
        return 1;
    if (fprintf(f, " %d\n", (int)FASTENER_CONNECTION_VERSION) < 0)
        return 1;
    if (Write_Fastener_Record(f, &c->fastener) || Write_Steel_Plate(f, &c->plate1))
        return 1;
    /* the concrete strength of an anchor's concrete section is kept in the
       first band, which the material block stores */
    if (c->fastener.kind == FASTENER_ANCHOR)
        c->plate2.material.f_y1 = c->plate2.material.f_y;
    if (Write_Steel_Plate(f, &c->plate2))
        return 1;
    // The record keeps just a thickness for the filler, but the file holds a whole plate block for
    // it, so a default plate carries the value.
    SteelPlate filler;
    Init_Steel_Plate(&filler);
    filler.t = c->filler_t;
    if (Write_Steel_Plate(f, &filler))
        return 1;
    // The literal 0 fills a slot that the reader reads and discards. Dropping it would shift A_net
    // and the values after it by one place.
    if (fprintf(f, " %d %d %lf %lf %lf %lf %lf %lf %d %lf %lf %lf %lf\n %d %lf %d %d %d %lf %lf %d %d %lf %lf %lf %d %d\n",
                c->shear_category, c->tension_category, c->F_v_Ed, c->F_v_Ed_ser, c->F_v_Ed_sum, c->F_t_Ed,
                c->F_t_Ed_ser, c->V_eff_Ed, (int)c->options, c->e1_1, c->e2_1, c->p1, c->p2, 0, c->A_net,
                c->shear_planes, c->slip_class, c->check_block_tearing, c->A_nt, c->A_nv, c->check_angle,
                c->bolts_per_row, c->N_Ed, c->A_net_angle, c->plate_gap, c->eye_bar_option,
                c->check_punching) < 0)
        return 1;
    // From here on the values stand in the order in which block versions 1 to 7 added them. The
    // reader stops at the last one its version knows, so a new value belongs at the end, together
    // with a higher version.
    if (fprintf(f, " %d", c->no_spacing_check) < 0)
        return 1;
    if (fprintf(f, " %d %d %d %d %d %d", c->check_shear, c->check_bearing, c->check_slip, c->check_net_section,
                c->check_tension, c->filler_flag) < 0)
        return 1;
    if (fprintf(f, " %lf %lf", c->e1_2, c->L_j) < 0)
        return 1;
    if (fprintf(f, " %lf %d %lf %lf", c->e2_2, c->limit_bearing_deformation, c->A_gv, c->clamping_degree) < 0)
        return 1;
    return fprintf(f, "\n") < 0 ? 1 : 0;
}

/* Values outside their range would index the slip table or select a path
   that does not exist: they make the block unreadable. */
static int _Values_In_Range(const FastenerConnection* c)
{
    if (c->slip_class < 0 || c->slip_class > 4 || c->shear_planes < 1 || c->shear_planes > 2)
        return 0;
    if (c->shear_category < 0 || c->shear_category > 3)
        return 0;
    // Category 0 turns off the tension term in _Slip, which tests for a value above 0; 1 to 3 are
    // refused here.
    if (c->tension_category != 0 && c->tension_category != 4 && c->tension_category != 5)
        return 0;
    return c->eye_bar_option >= 0 && c->eye_bar_option <= 2;
}

// Returns 1 on a null pointer, an unsuitable version, a missing value or one out of range. A
// failure up to the version check leaves c as it was; after that it has been reset and may be
// partly filled, so it must not be used.
int Read_Fastener_Connection(FILE* f, FastenerConnection* c, int notice_flag)
{
    if (!f || !c)
        return 1;
    int version = 0;
    if (Read_Values(f, "%d", &version) != 1)
        return 1;
    if (!Check_Block_Version(version, FASTENER_CONNECTION_VERSION, 0))
        return 1;
    Init_Fastener_Connection(c);
    if (Read_Fastener_Record(f, &c->fastener) || Read_Steel_Plate(f, &c->plate1) ||
        Read_Steel_Plate(f, &c->plate2))
        return 1;
    // Undoes the move made by the writer, so that f_y again holds the concrete strength that
    // _Anchor_Steel_Failure reads.
    if (c->fastener.kind == FASTENER_ANCHOR)
        c->plate2.material.f_y = c->plate2.material.f_y1;
    SteelPlate filler;
    Init_Steel_Plate(&filler);
    if (Read_Steel_Plate(f, &filler))
        return 1;
    c->filler_t = filler.t;

    // The flags are written as a signed int, so they are read into one and converted back
    // afterwards.
    int options = 0, reserved = 0;
    if (Read_Values(f, "%d%d%lf%lf%lf%lf%lf%lf%d%lf%lf%lf%lf%d%lf%d%d%d%lf%lf%d%d%lf%lf%lf%d%d",
               &c->shear_category, &c->tension_category, &c->F_v_Ed, &c->F_v_Ed_ser, &c->F_v_Ed_sum,
               &c->F_t_Ed, &c->F_t_Ed_ser, &c->V_eff_Ed, &options, &c->e1_1, &c->e2_1, &c->p1, &c->p2,
               &reserved, &c->A_net, &c->shear_planes, &c->slip_class, &c->check_block_tearing, &c->A_nt,
               &c->A_nv, &c->check_angle, &c->bolts_per_row, &c->N_Ed, &c->A_net_angle, &c->plate_gap,
               &c->eye_bar_option, &c->check_punching) != 27)
        return 1;
    c->options = (unsigned int)options;
    if (!_Values_In_Range(c))
        return 1;

    if (version >= 1) {
        if (Read_Values(f, "%d", &c->no_spacing_check) != 1)
            return 1;
    } else {
        c->no_spacing_check = 0;
        const int pin = c->fastener.kind == FASTENER_PIN;
        // This needs the kind and the number of shear planes, so it runs after both are read. A
        // pin is halved whatever its planes: a stored t2 of 20 becomes 10. Suppressing the message
        // does not suppress the halving.
        if (pin || c->shear_planes == 2) {
            /* old files stored the sum of both outer plates as t2 */
            c->plate2.t *= 0.5;
            if (!REFRESH_MODE && notice_flag) {
                if (pin)
                    PrintMessage("%s", "*** Bolzenverbindung ***\nÄnderung in der Eingabe der Dicke von Blech 2:\n"
                                       "Die Blechdicke im Anschlussschnitt ist maßgebend,\n"
                                       "d.h. das bisherige t2 wird halbiert");
                else
                    PrintMessage("%s", "*** Schrauben-, Nietverbindung mit zweischnittigem Anschluss ***\n"
                                       "Änderung in der Eingabe der Dicke von Blech 2:\n"
                                       "Im Anschlussschnitt sind zwei Bleche der Dicke t2,\n"
                                       "d.h. das bisherige t2 wird halbiert");
            }
        }
    }
    if (version < 2) {
        c->check_shear = c->check_bearing = c->check_slip = c->check_net_section = c->check_tension = 1;
    } else {
        if (Read_Values(f, "%d%d%d%d%d", &c->check_shear, &c->check_bearing, &c->check_slip, &c->check_net_section,
                   &c->check_tension) != 5)
            return 1;
        if (version >= 3) {
            if (Read_Values(f, "%d", &c->filler_flag) != 1)
                return 1;
            // Version 3 has a single e1 and e2, which serve for both plates. L_j stays 0 and
            // clamping_degree stays 1.0 from the reset.
            if (version == 3) {
                c->e1_2 = c->e1_1;
                c->e2_2 = c->e2_1;
                return 0;
            }
            if (Read_Values(f, "%lf", &c->e1_2) != 1)
                return 1;
            if (version >= 5 && Read_Values(f, "%lf", &c->L_j) != 1)
                return 1;
            if (version >= 6) {
                if (Read_Values(f, "%lf %d %lf", &c->e2_2, &c->limit_bearing_deformation, &c->A_gv) != 3)
                    return 1;
                if (version >= 7 && Read_Values(f, "%lf", &c->clamping_degree) != 1)
                    return 1;
            } else {
                // Versions 4 and 5 store their own e1 for plate 2 but no second e2, so the first
                // one is taken over.
                c->e2_2 = c->e2_1;
            }
            return 0;
        }
    }
    // Reached by versions below 3, which have no filler flag. The thickness decides instead: 5.0
    // sets it, 0.05 does not.
    c->filler_flag = c->filler_t > 0.1 ? 1 : 0;
    c->e1_2 = c->e1_1;
    c->e2_2 = c->e2_1;
    return 0;
}
