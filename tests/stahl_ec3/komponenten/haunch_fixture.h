#ifndef TESTS_KOMPONENTEN_HAUNCH_FIXTURE_H
#define TESTS_KOMPONENTEN_HAUNCH_FIXTURE_H

/* The haunched beam of the component tests: an HE280A beam and haunch
   typed in (b 280, t_w 8, t_f 13, h 270, s 24 mm), the haunch 1200 mm long
   at 20°, class 1, joined at the column only, without welds, with the
   partial factors given. */

#include "stahl_ec3/komponenten/haunched_beam.h"

inline void Typed_Haunched_Beam(HaunchedBeamRecord* rec, double gamma_M0, double gamma_M1, double gamma_M2)
{
    Haunched_Beam_Defaults(rec);
    rec->std_factors = 0;
    rec->gamma_M0 = gamma_M0;
    rec->gamma_M1 = gamma_M1;
    rec->gamma_M2 = gamma_M2;
    rec->beam_from_profile = 0;
    rec->b_f_b = 280;
    rec->t_w_b = 8;
    rec->t_f_b = 13;
    rec->h_b = 270;
    rec->s_b = 24;
    rec->haunch_from_profile = 0;
    rec->t_w_v = 8;
    rec->b_f_v = 280;
    rec->t_f_v = 13;
    rec->s_v = 24;
    rec->L_v = 1200;
    rec->alpha_v = 20;
    rec->section_class = 1;
    rec->beam_junction = 0;
    rec->column_junction = 1;
    rec->welds = 0;
}

#endif
