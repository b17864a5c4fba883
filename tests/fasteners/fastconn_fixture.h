/*
 * Builds a connection ready for resistance checks without running the input check: the constructor
 * initialises c, links it to the fixture's own partial factors, then writes the bolt and plate
 * values straight into it.
 */
#ifndef TESTS_FASTENERS_FASTCONN_FIXTURE_H
#define TESTS_FASTENERS_FASTCONN_FIXTURE_H
/* A connection of an M20 bolt between two S235 plates with the fastener
   fields set directly: A = 314.16 mm², A_s = 245 mm², d0 = 22, γM2 = 1.25. */
#include "fasteners/fastconn.h"

#include <cstring>

inline void Set_S235(SteelPlate* p, double t)
{
    p->t = t;
    p->material.f_y = 235.0;
    p->material.f_u = 360.0;
}

/* grade indexes both strength tables directly and must lie in 0 to 9. */
inline void Set_M20(FastenerRecord* f, int grade)
{
    static const double FYB[] = { 240, 320, 300, 400, 480, 640, 900, 210, 450, 600 };
    static const double FUB[] = { 400, 400, 500, 500, 600, 800, 1000, 500, 700, 800 };
    f->kind = FASTENER_BOLT;
    f->size_index = f->nearest_size = SIZE_M20;
    f->grade_index = f->nearest_grade = grade;
    f->d = 20.0;
    f->clearance = 2.0;
    f->A = 314.16;
    f->A_s = 245.0;
    f->f_yb = FYB[grade];
    f->f_ub = FUB[grade];
}

/* c holds the address of this object's pf, so a copied fixture would still point at the original's
   factors. */
struct ConnectionFixture {
    FastenerConnection c;
    PartialFactors pf;

    ConnectionFixture()
    {
        Init_Fastener_Connection(&c);
        memset(&pf, 0, sizeof pf);
        pf.annex.gamma_M0 = 1.0;
        pf.annex.gamma_M2 = 1.25;
        pf.annex.gamma_M3 = 1.25;
        pf.annex.gamma_M3_ser = 1.1;
        pf.annex.gamma_M7 = 1.1;
        c.partial_factors = &pf;
        Set_M20(&c.fastener, GRADE_8_8);
        Set_S235(&c.plate1, 10.0);
        Set_S235(&c.plate2, 10.0);
    }
};

#endif
