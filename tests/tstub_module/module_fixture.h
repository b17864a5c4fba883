#ifndef TESTS_TSTUB_MODULE_MODULE_FIXTURE_H
#define TESTS_TSTUB_MODULE_MODULE_FIXTURE_H
/* Blocks of the stand-alone component as text, through its writers and
   readers. */
#include "fasteners/capture.h"
#include "material/concrete_material.h"
#include "support/edition_scope.h"
#include "tstub_module/tstub_module.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

template <class Writer, class Record>
std::string Written(Writer write, Record* r)
{
    FILE* f = tmpfile();
    EXPECT_EQ(write(f, r), 0);
    std::string text;
    rewind(f);
    int c;
    while ((c = fgetc(f)) != EOF)
        text.push_back((char)c);
    fclose(f);
    return text;
}

template <class Reader, class Record>
int Read_From(Reader read, const std::string& text, Record* r)
{
    FILE* f = Text_File(text);
    int result = read(f, r);
    fclose(f);
    return result;
}

inline std::string Plate_Block(double t, double b, double l)
{
    SteelPlate p;
    Init_Steel_Plate(&p);
    p.t = t;
    p.b = b;
    p.l = l;
    return Written(Write_Steel_Plate, &p);
}

inline std::string Bolt_Block()
{
    FastenerRecord f;
    Init_Fastener_Record(&f);
    Set_Fastener_Record_Defaults(&f);
    return Written(Write_Fastener_Record, &f);
}

#endif
