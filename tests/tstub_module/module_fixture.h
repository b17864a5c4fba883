#ifndef TESTS_TSTUB_MODULE_MODULE_FIXTURE_H
#define TESTS_TSTUB_MODULE_MODULE_FIXTURE_H
/* Blocks of the stand-alone component as text, through its writers and
   readers. */
#include "fasteners/capture.h"
#include "material/concrete_material.h"
#include "stahl_ec3/komponenten/block_text.h"
#include "support/edition_scope.h"
#include "tstub_module/tstub_module.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

inline std::string Plate_Block(double t, double b, double l)
{
    SteelPlate p;
    Init_Steel_Plate(&p);
    p.t = t;
    p.b = b;
    p.l = l;
    return Block_Written(Write_Steel_Plate, &p);
}

inline std::string Bolt_Block()
{
    FastenerRecord f;
    Init_Fastener_Record(&f);
    Set_Fastener_Record_Defaults(&f);
    return Block_Written(Write_Fastener_Record, &f);
}

#endif
