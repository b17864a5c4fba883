#ifndef TESTS_KOMPONENTEN_GIVEN_RECORDS_H
#define TESTS_KOMPONENTEN_GIVEN_RECORDS_H

/* Records typed in by their values that the tests of a component and the
   tests of its inputs that leave no resistance both start from, with the
   partial factors given. */

#include "material/steel_material.h"
#include "stahl_ec3/komponenten/beam_flange_compression.h"
#include "stahl_ec3/komponenten/column_flange.h"
#include "stahl_ec3/komponenten/flange_cleat.h"

/* Beam flange: h 270, t_f 13, b_f 280, W 1112 cm³, A_v 3174 mm², class 1,
   S355 (f_y 355, f_u 490, β_w 0.9), no welds; γM0 1.05, γM2 1.25. */
inline BeamFlangeCompressionRecord Given_Beam_Flange()
{
    BeamFlangeCompressionRecord r;
    Beam_Flange_Compression_Init(&r);
    r.std_factors = 0;
    r.gamma_M0 = 1.05;
    r.gamma_M2 = 1.25;
    r.section_class = 1;
    r.profile_flag = 0;
    r.h = 270.0;
    r.t_f = 13.0;
    r.b_f = 280.0;
    r.W = 1112.0e3;
    r.A_v = 3174.0;
    Set_Default_Steel_Material(&r.material);
    r.material.grade_index = 2;
    Check_Steel_Material(&r.material, r.t_f, nullptr, 0, "");
    return r;
}

/* Flange cleat: t_1a 10, l_1a 100, t_2a 10, r_a 13, b_a 260, g_a 5, e1 40,
   t_fc 13; S235 (f_y 235); bolts M20 10.9 preloaded (d_w 37, A_s 244.8);
   leg bending and the alternative method on. */
inline FlangeCleatRecord Given_Cleat(double gamma_M0, double gamma_M2, double gamma_M7)
{
    FlangeCleatRecord r;
    Flange_Cleat_Init(&r);
    r.std_factors = 0;
    r.gamma_M0 = gamma_M0;
    r.gamma_M2 = gamma_M2;
    r.gamma_M7 = gamma_M7;
    r.t_1a = 10.0;
    r.l_1a = 100.0;
    r.t_2a = 10.0;
    r.r_a = 13.0;
    r.b_a = 260.0;
    r.g_a = 5.0;
    r.e1 = 40.0;
    r.t_fc = 13.0;
    Set_Default_Steel_Material(&r.material);
    Set_Fastener_Record_Defaults(&r.bolts);
    r.profile_flag = 0;
    r.leg_bending = 1;
    r.alternative_method = 1;
    return r;
}

/* Column flange of the defaults, welded kind, on a column given by plates
   (t_fc 13, b_fc 280, t_wc 8, s_c 24, d_c 196); γM0 1.0, γM2 1.25, γM7 1.1. */
inline ColumnFlangeRecord Given_Welded_Column_Flange()
{
    ColumnFlangeRecord r;
    Column_Flange_Defaults(&r);
    r.std_factors = 0;
    r.gamma_M0 = 1.0;
    r.gamma_M2 = 1.25;
    r.gamma_M7 = 1.1;
    r.connection_kind = CONNECTION_WELDED;
    r.column_source = 0;
    r.column_flange.t = 13.0;
    r.column_flange.b = 280.0;
    r.t_wc = 8.0;
    r.s_c = 24.0;
    r.d_c = 196.0;
    return r;
}

#endif
