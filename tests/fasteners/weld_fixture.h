/*
 * Supplies the plates and the prepared connection that the weld connection tests start from. SetUp
 * puts the global edition, annex, message and notice state into a known condition before it builds
 * c, and a test then changes single fields or calls Standard_Fillet first.
 */
#ifndef TESTS_FASTENERS_WELD_FIXTURE_H
#define TESTS_FASTENERS_WELD_FIXTURE_H
/* Plates and weld connections for the weld tests. */
#include "fasteners/weld_connection.h"
#include "capture.h"

#include <gtest/gtest.h>

enum { GRADE_S235 = 0, GRADE_S355 = 2, GRADE_S460_NL = 7 };

inline SteelPlate Plate(int grade, double t)
{
    SteelPlate p;
    Init_Steel_Plate(&p);
    p.material.grade_index = grade;
    p.t = t;
    /* Runs after grade and thickness are set, because the check works on the plate as filled in so
       far. */
    Check_Steel_Plate(&p, nullptr, 0, 0x41, "", NO_FIELD);
    return p;
}

class WeldTest : public ::testing::Test {
protected:
    PartialFactors factors;
    WeldConnection c;

    void SetUp() override
    {
        Set_Edition(EDITION_2010);
        Set_NA_DE(0);
        Reset_Messages();
        EC3_NOTICE_PENDING = 0;
        Init_Partial_Factors(&factors);
        /* Set after the initialisation, which would otherwise overwrite it. */
        factors.annex.gamma_M2 = 1.25;
        Init_Weld_Connection(&c);
        /* c points to the fixture's own factors, so both live equally long. */
        c.factors = &factors;
    }
    void TearDown() override
    {
        Set_Edition(EDITION_2010);
        Set_NA_DE(0);
        EC3_NOTICE_PENDING = 0;
    }

    /* two-sided fillet weld at 90°, a 4, l_w 100 over its full length,
       N_Ed 100 kN in plate 2, two S235 plates of 10 mm */
    void Standard_Fillet(int options)
    {
        c.weld.weld_type = WELD_FILLET;
        c.weld.a = 4;
        c.weld.l_w = 100;
        c.weld.full_length = 1;
        c.weld.angle = 90;
        c.plate1 = Plate(GRADE_S235, 10);
        c.plate2 = Plate(GRADE_S235, 10);
        c.side = 0;
        c.N_Ed = 100000;
        c.options = options;
        c.forces_given = 1;
        c.summary = 1;
    }
};

#endif
