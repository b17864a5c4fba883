#ifndef MATERIAL_STEEL_PLATE_H
#define MATERIAL_STEEL_PLATE_H
/* A plate of the joint: its material followed by thickness, width (or
   diameter) and length, all in mm. */
#include "material/steel_material.h"
#include "stahl_ec3/komponenten/input_errors.h"

/* Selection mask of the plate operations. */
enum {
    PLATE_MATERIAL   = 0x1,     /* check the material with messages; print its lines */
    PLATE_BETA_W     = 0x2,     /* print β_w with the material */
    PLATE_E          = 0x4,     /* print E with the material */
    PLATE_LENGTH     = 0x10,
    PLATE_WIDTH      = 0x20,
    PLATE_THICKNESS  = 0x40,
    PLATE_CIRCULAR   = 0x100,   /* b is the diameter */
    PLATE_CONCRETE   = 0x200    /* print the concrete class instead of the material */
};

/* The least thickness, width, diameter or length a plate is checked for, mm. */
const double PLATE_MIN_SIZE = 0.1;

struct SteelPlate {
    SteelMaterial material;     /* first member: a plate pointer is a material pointer */
    double t;
    double b;
    double l;
};

int  Init_Steel_Plate(SteelPlate* plate);
/* The sizes of mask below PLATE_MIN_SIZE are input errors ("<label>Blechdicke
   t = 0.0 mm, > 0 erforderlich !!"), each noted under its own field: field
   is the plate's place in the component's record (NO_FIELD of
   input_errors.h: a plate that no page shows). 1 when a size or, with
   PLATE_MATERIAL, the material is refused. */
int  Check_Steel_Plate(SteelPlate* plate, PrintStream* stream, int message_flag, int mask, const char* label,
                       long field);
/* The sizes of mask (as Check_Steel_Plate takes it) that the plate check
   refuses, below PLATE_MIN_SIZE: PLATE_THICKNESS, PLATE_LENGTH and
   PLATE_WIDTH bits; a round plate's diameter b is the PLATE_WIDTH bit. */
int  Steel_Plate_Sizes_Refused(const SteelPlate* plate, int mask);
void Copy_Steel_Plate(const SteelPlate* source, SteelPlate* destination);
int  Compare_Steel_Plate(const SteelPlate* a, const SteelPlate* b);
int  Write_Steel_Plate(FILE* file, SteelPlate* plate);
int  Read_Steel_Plate(FILE* file, SteelPlate* plate);
void Print_Steel_Plate(const SteelPlate* plate, PrintStream* stream, int mask, int parameter_line,
                       const char* index);
/* The thickest plate the steel grades' table holds, mm. */
const double PLATE_TABLE_THICKNESS = 80.0;
/* The plate a thickness beyond the table is computed as: used is the
   stored plate, up to 80.1 mm taken as 80 mm; a thicker one without user
   values is an input error noted under its thickness (field: the plate's
   place in the component's record), and used then stands on the user's
   values. The stored plate is never written. 1 for the refusal. */
int  Limit_Plate_Thickness(const SteelPlate* stored, SteelPlate* used, PrintStream* stream, const char* label,
                           int message_flag, long field);

#endif
