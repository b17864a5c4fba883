/* The columns of the load table per component: where the value fields and
   the name field stand, the header picture above them, and the quantity
   each value column holds, as the check with the load combinations takes
   it and the load list of the print list names it. The page builds its
   rows from this table and the bitmap program draws the header pictures
   from it, so a heading always stands over its own field.

   Plain data without dependencies: the bitmap program includes it too. */
#ifndef FORMS_LOAD_HEADINGS_H
#define FORMS_LOAD_HEADINGS_H

/* A value column's heading: the symbol and its subscript, e.g. "F", "t,Ed". */
struct LoadColumnHeading {
    const char* symbol;
    const char* index;
};

struct LoadTableLayout {
    int component;
    const char* picture;        /* the header picture's file */
    int width;                  /* the table's width; the picture is one pixel wider */
    int values;                 /* value columns, 1 to 3 */
    int value_x[3];             /* the value fields' x from the table's x */
    int name_x;                 /* the name field's x from the table's x */
    LoadColumnHeading heading[3];
};

/* The picture stands from the table's x + 31 (the weld's 5 pixels lower,
   under the first of its notes). */
const int LOAD_PICTURE_X = 31;
const int LOAD_PICTURE_HEIGHT = 66;
/* Base line of the headings in the picture: below the weld's three lines
   of notes, above the fields of the first row. */
const int LOAD_HEADING_BASE_LINE = 50;
const char* const LOAD_HEADING_UNIT = "[kN]";
const char* const LOAD_NAME_HEADING = "Bezeichnung";

const LoadTableLayout LOAD_TABLE_LAYOUTS[] = {
    {1, "EC3_lasten_komp1.bmp", 420, 1, {47, 0, 0}, 129, {{"V", "c,w,Ed"}}},
    {2, "EC3_lasten_komp2.bmp", 420, 1, {47, 0, 0}, 129, {{"F", "c,wc,Ed"}}},
    {3, "EC3_lasten_komp3.bmp", 420, 1, {47, 0, 0}, 129, {{"F", "t,wc,Ed"}}},
    {4, "EC3_lasten_komp4.bmp", 420, 1, {47, 0, 0}, 129, {{"F", "fc,Ed"}}},
    {5, "EC3_lasten_komp5.bmp", 420, 1, {47, 0, 0}, 129, {{"F", "ep,Ed"}}},
    {6, "EC3_lasten_komp6.bmp", 420, 1, {47, 0, 0}, 129, {{"F", "a,Ed"}}},
    {7, "EC3_lasten_komp7.bmp", 420, 1, {47, 0, 0}, 129, {{"F", "c,f,Ed"}}},
    {8, "EC3_lasten_komp8.bmp", 420, 1, {47, 0, 0}, 129, {{"F", "t,wb,Ed"}}},
    /* tension, compression, shear of the plate */
    {9, "EC3_lasten_komp9.bmp", 580, 3, {47, 129, 211}, 293, {{"F", "t,Ed"}, {"F", "c,Ed"}, {"V", "p,Ed"}}},
    {10, "EC3_lasten_komp10.bmp", 420, 1, {47, 0, 0}, 129, {{"F", "t,Ed"}}},
    /* shear and tension per bolt */
    {11, "EC3_lasten_komp11.bmp", 500, 2, {47, 129, 0}, 211, {{"F", "v,Ed"}, {"F", "t,Ed"}}},
    {12, "EC3_lasten_komp12.bmp", 420, 1, {47, 0, 0}, 129, {{"F", "b,Ed"}}},
    {15, "EC3_lasten_komp15.bmp", 420, 1, {47, 0, 0}, 129, {{"F", "c,e,Ed"}}},
    /* the weld forces of the directional method; the first is F_w,Ed of
       the simplified one */
    {19, "EC3_lasten_komp19b.bmp", 580, 3, {47, 129, 211}, 293, {{"F", "1,w,Ed"}, {"F", "2,w,Ed"}, {"F", "3,w,Ed"}}},
    {20, "EC3_lasten_komp20a.bmp", 500, 1, {47, 0, 0}, 129, {{"F", "c,v,Ed"}}},
};

/* The layout of the component; null for a number outside the fifteen. */
inline const LoadTableLayout* Load_Table_Layout(int component)
{
    for (const LoadTableLayout& l : LOAD_TABLE_LAYOUTS)
        if (l.component == component)
            return &l;
    return nullptr;
}

#endif
