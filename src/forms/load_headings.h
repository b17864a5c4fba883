/* The columns of the load table per component: where the value fields and
   the name field stand, the header picture above them, and the quantity
   each value column holds (stahl_ec3/load_columns.h, where the load list
   of the print list takes its labels too). The page builds its rows from
   this table and the bitmap program draws the header pictures from it, so
   a heading always stands over its own field.

   Plain data, like the two headers it includes: the bitmap program
   includes it too. */
#ifndef FORMS_LOAD_HEADINGS_H
#define FORMS_LOAD_HEADINGS_H

#include "stahl_ec3/component_order.h"
#include "stahl_ec3/load_columns.h"

struct LoadTableLayout {
    int component;
    const char* picture;        /* the header picture's file */
    int width;                  /* the table's width */
    int values;                 /* value columns, 1 to 3 */
    int value_x[3];             /* the value fields' x from the table's x */
    int name_x;                 /* the name field's x from the table's x */
    int picture_y;              /* the picture's y from the table's y */
    int notes;                  /* 1: the page writes the weld's notes over the
                                   picture's top, which keeps a band free for them */
    const LoadColumnHeading* heading;   /* the component's load columns */
};

/* The picture stands from the table's x + 31 (the weld's 5 pixels lower,
   under the first of its notes: its picture_y). */
const int LOAD_PICTURE_X = 31;
/* The rows' band and the picture reach this far beyond the table's width:
   to the right edge of the page's sketch frame, so that the page is no
   wider than its view beside a vertical slider (at 1280 px a band 36 px
   and a picture 31 px beyond asked for a horizontal slider on every page
   longer than the screen). */
const int LOAD_ROW_BAND_BEYOND = 20;
const int LOAD_PICTURE_HEIGHT = 66;
/* Base line of the headings in the picture: below the weld's three lines
   of notes, above the fields of the first row. */
const int LOAD_HEADING_BASE_LINE = 50;
const char* const LOAD_HEADING_UNIT = "[kN]";
/* The unit of a component that reads its design forces per length (the
   weld without a length). */
const char* const LOAD_HEADING_UNIT_PER_LENGTH = "[kN/cm]";
const char* const LOAD_NAME_HEADING = "Bezeichnung";

/* Every component shows the three values a load combination holds: the
   check with the load combinations looks at each of them (components
   that take one force compare every value with their one resistance), so
   none may stand hidden behind the page. A column whose check a switch
   of the component leaves out is shown read-only (loadtable.cpp). */
constexpr LoadTableLayout LOAD_TABLE_LAYOUTS[] = {
    {1, "EC3_lasten_komp1.bmp", 580, 3, {47, 129, 211}, 293, 0, 0, Load_Column_Headings(1)},
    {2, "EC3_lasten_komp2.bmp", 580, 3, {47, 129, 211}, 293, 0, 0, Load_Column_Headings(2)},
    {3, "EC3_lasten_komp3.bmp", 580, 3, {47, 129, 211}, 293, 0, 0, Load_Column_Headings(3)},
    {4, "EC3_lasten_komp4.bmp", 580, 3, {47, 129, 211}, 293, 0, 0, Load_Column_Headings(4)},
    {5, "EC3_lasten_komp5.bmp", 580, 3, {47, 129, 211}, 293, 0, 0, Load_Column_Headings(5)},
    {6, "EC3_lasten_komp6.bmp", 580, 3, {47, 129, 211}, 293, 0, 0, Load_Column_Headings(6)},
    {7, "EC3_lasten_komp7.bmp", 580, 3, {47, 129, 211}, 293, 0, 0, Load_Column_Headings(7)},
    {8, "EC3_lasten_komp8.bmp", 580, 3, {47, 129, 211}, 293, 0, 0, Load_Column_Headings(8)},
    {9, "EC3_lasten_komp9.bmp", 580, 3, {47, 129, 211}, 293, 0, 0, Load_Column_Headings(9)},
    {10, "EC3_lasten_komp10.bmp", 580, 3, {47, 129, 211}, 293, 0, 0, Load_Column_Headings(10)},
    {11, "EC3_lasten_komp11.bmp", 580, 3, {47, 129, 211}, 293, 0, 0, Load_Column_Headings(11)},
    {12, "EC3_lasten_komp12.bmp", 580, 3, {47, 129, 211}, 293, 0, 0, Load_Column_Headings(12)},
    /* the weld's picture under its notes */
    {19, "EC3_lasten_komp19b.bmp", 580, 3, {47, 129, 211}, 293, 5, 1, Load_Column_Headings(19)},
    {20, "EC3_lasten_komp20a.bmp", 580, 3, {47, 129, 211}, 293, 0, 0, Load_Column_Headings(20)},
    {15, "EC3_lasten_komp15.bmp", 580, 3, {47, 129, 211}, 293, 0, 0, Load_Column_Headings(15)},
};

/* Each row in icon order, with the columns of its own component. */
constexpr bool _Layouts_In_Icon_Order()
{
    for (const LoadTableLayout& l : LOAD_TABLE_LAYOUTS)
        if (l.heading != Load_Column_Headings(l.component))
            return false;
    return Rows_In_Icon_Order(LOAD_TABLE_LAYOUTS);
}
static_assert(_Layouts_In_Icon_Order(), "LOAD_TABLE_LAYOUTS must hold one row per component in icon order");

/* The picture's width: from LOAD_PICTURE_X to the band's right edge. */
constexpr int Load_Picture_Width(const LoadTableLayout* l)
{
    return l->width + LOAD_ROW_BAND_BEYOND - LOAD_PICTURE_X;
}

/* The layout of the component; null for a number outside the fifteen. */
inline const LoadTableLayout* Load_Table_Layout(int component)
{
    for (const LoadTableLayout& l : LOAD_TABLE_LAYOUTS)
        if (l.component == component)
            return &l;
    return nullptr;
}

#endif
