/* Shared set-up of the engine tests: an empty model and the program-wide
   switches restored after every test. */
#ifndef TESTS_QELTEXTR_ENGINE_FIXTURE_H
#define TESTS_QELTEXTR_ENGINE_FIXTURE_H

#include "qeltextr/dwqb.h"
#include "profiles/profile_cache.h"

#include <gtest/gtest.h>

class EngineTest : public ::testing::Test {
protected:
    int saved_full = 0, saved_thick = 0;
    void SetUp() override
    {
        saved_full = DWQB_MODEL.full_mode;
        saved_thick = DWQB_MODEL.thick_lines;
        Dwqb_Reset();
        Dwqb_Set_Full_Mode(1);
        Dwqb_Set_Thick_Lines(0);
    }
    void TearDown() override
    {
        Dwqb_Test_Fail_Allocations_After(-1);
        Dwqb_Reset();
        Dwqb_Set_Full_Mode(saved_full);
        Dwqb_Set_Thick_Lines(saved_thick);
    }

    /* Plate from (y1, z1) to (y2, z2) of thickness t. */
    static void Plate(double y1, double z1, double y2, double z2, double t)
    {
        Dwqb_Add_Node(1, y1, z1);
        Dwqb_Add_Node(2, y2, z2);
        Dwqb_Add_Plate_Line(1, 1, 2, t);
    }

    /* I-section: flanges 20 x 1.5 at z = +-15 (two lines each), web t 1. */
    static void I_Section()
    {
        Dwqb_Add_Node(1, -10, 15);
        Dwqb_Add_Node(3, 0, 15);
        Dwqb_Add_Node(2, 10, 15);
        Dwqb_Add_Node(4, -10, -15);
        Dwqb_Add_Node(6, 0, -15);
        Dwqb_Add_Node(5, 10, -15);
        Dwqb_Add_Plate_Line(1, 1, 3, 1.5);
        Dwqb_Add_Plate_Line(2, 3, 2, 1.5);
        Dwqb_Add_Plate_Line(3, 3, 6, 1.0);
        Dwqb_Add_Plate_Line(4, 4, 6, 1.5);
        Dwqb_Add_Plate_Line(5, 6, 5, 1.5);
    }

    /* Rectangular hollow section 20 x 10 (centre line), t 1, counter-clockwise. */
    static void Box()
    {
        Dwqb_Add_Node(1, -10, -5);
        Dwqb_Add_Node(2, 10, -5);
        Dwqb_Add_Node(3, 10, 5);
        Dwqb_Add_Node(4, -10, 5);
        Dwqb_Add_Plate_Line(1, 1, 2, 1);
        Dwqb_Add_Plate_Line(2, 2, 3, 1);
        Dwqb_Add_Plate_Line(3, 3, 4, 1);
        Dwqb_Add_Plate_Line(4, 4, 1, 1);
    }

    /* Channel: web (0,-10)->(0,10), flanges b = 10 towards +y, t 1. */
    static void Channel()
    {
        Dwqb_Add_Node(1, 0, -10);
        Dwqb_Add_Node(2, 0, 10);
        Dwqb_Add_Node(3, 10, 10);
        Dwqb_Add_Node(4, 10, -10);
        Dwqb_Add_Plate_Line(1, 1, 2, 1);
        Dwqb_Add_Plate_Line(2, 2, 3, 1);
        Dwqb_Add_Plate_Line(3, 1, 4, 1);
    }

    /* Equal-leg angle (0,10)->(0,0)->(10,0), t 1. */
    static void Angle()
    {
        Dwqb_Add_Node(1, 0, 10);
        Dwqb_Add_Node(2, 0, 0);
        Dwqb_Add_Node(3, 10, 0);
        Dwqb_Add_Plate_Line(1, 1, 2, 1);
        Dwqb_Add_Plate_Line(2, 2, 3, 1);
    }
};

/* Relative comparison with tolerance rel (absolute below 1e-9 of scale). */
#define EXPECT_REL(actual, expected, rel)                                                     \
    EXPECT_NEAR((actual), (expected), (rel) * (std::fabs(expected) > 1e-9 ? std::fabs(expected) : 1.0))

#endif
