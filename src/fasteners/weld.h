#ifndef FASTENERS_WELD_H
#define FASTENERS_WELD_H
/* Weld record: fillet, slot, butt and plug welds, filler metals, effective
   length, description in the print list, file block and geometry checks. */
#include "fasteners/fastener_services.h"
#include "stahl_ec3/komponenten/input_errors.h"
#include <cstdio>

enum { WELD_FILLET = 0, WELD_SLOT = 1, WELD_BUTT = 2, WELD_PLUG = 3 };
enum { FILLER_METAL_COUNT = 4 };

extern const char FILLER_METAL_NAMES[FILLER_METAL_COUNT][4];
extern const double FILLER_METAL_FU[FILLER_METAL_COUNT];

/* mm, degrees, N/mm² */
struct WeldRecord {
    int weld_type;
    double a;                   /* throat; thickness of a plug weld */
    double penetration;         /* penetration depth e, 0 = none */
    double l_w;
    double angle;               /* opening angle θ; below 0.1 a butt joint */
    double slot_d;
    double slot_l;
    int full_penetration;
    int full_length;            /* no end craters deducted */
    int filler_given;
    int filler_index;
    int filler_user;
    double f_u_fm;
    int retired;                /* a field no longer used: written back as read */
};

/* A weld length of at most 0.1 mm is not given: the weld is then designed
   per length, its design forces read per cm and its resistance per metre
   (not multiplied by an effective length), and the print list and the
   sketch show no length. One bound for the loads' reading, the
   resistance's and what says them. */
const double WELD_LENGTH_NOT_GIVEN = 0.1;

/* A fillet weld's deep penetration e (mm) at or below this is none: the
   throat is the visible one (EN 1993-1-8 4.5.2(3) counts e only where a
   trial shows it). */
const double WELD_PENETRATION_NOT_GIVEN = 0.1;

/* 1 when the deep penetration e (mm) is given, above WELD_PENETRATION_NOT_GIVEN. */
inline int Weld_Penetration_Given(double e)
{
    return e > WELD_PENETRATION_NOT_GIVEN;
}

/* 1 when a deep penetration e (mm) is stored but not counted: not 0 (none,
   as a new weld holds it) and at or below WELD_PENETRATION_NOT_GIVEN. Its
   owner says the working value (no penetration) where it prints the weld
   and under the field. */
inline int Weld_Penetration_Dropped(double e)
{
    return e != 0.0 && !Weld_Penetration_Given(e);
}

/* 1 when the weld length l_w (mm) is given, above WELD_LENGTH_NOT_GIVEN. */
inline int Weld_Length_Given(double l_w)
{
    return l_w > WELD_LENGTH_NOT_GIVEN;
}

/* l_w (mm) as the print list shows it: one decimal, as its field, and as
   many more as it takes to read on its own side of WELD_LENGTH_NOT_GIVEN
   (0.11 as "0.11", never "0.1", the text of a length not given). Returns out. */
const char* Weld_Length_Text(char* out, size_t size, double l_w);

WeldRecord* Init_Weld_Record(WeldRecord* weld);
WeldRecord* Copy_Weld_Record(const WeldRecord* source, WeldRecord* target);
int Compare_Weld_Records(const WeldRecord* a, const WeldRecord* b);
const char* Get_Filler_Metal_Name(int index);
double Get_Filler_Metal_Strength(int user_flag, int index, double user_value);
double Calc_Weld_Effective_Length(const WeldRecord* weld, PrintStream* stream);
void Print_Weld_Record(const WeldRecord* weld, int side, int filler_plate, int high_strength,
                       PrintStream* stream, int detail, int mode);
void Print_Weld_Record_By_Mode(const WeldRecord* weld, int side, int filler_plate, int high_strength,
                               PrintStream* stream, int detail, int mode);
int Write_Weld_Record(FILE* file, const WeldRecord* weld);
int Read_Weld_Record(FILE* file, WeldRecord* weld);

/* Where the page notes what the geometry check finds: the places, in the
   component's record, of the weld record and of the two joined parts'
   thicknesses (NO_FIELD: noted nowhere). */
struct WeldGeometryFields {
    long weld;
    long t1;
    long t2;
};

/* Geometry and minimum length, EN 1993-1-8 4.3 and 4.5 with the German rules.
   A rule that refuses the weld is an input error (Input_Error), a rule that
   only warns a condition not met (Input_Condition): each is written once,
   its list line, box and note from one format. fields may be null. */
int Check_Weld_Geometry(WeldRecord* weld, double t1, double t2, int side_flag, int hollow_section,
                        PrintStream* stream, int message_flag, const char* label, int print_satisfied,
                        const WeldGeometryFields* fields);
/* The hole of a slot or plug weld in the part t1 thick, EN 1993-1-8 4.3.5
   and 4.3.6: a slot at least 4 t1 wide, a plug weld's hole at least 8 mm +
   t1 and its thickness by t1. Each rule refuses the weld, written once as
   an input error (list line, box, and the note under the hole's diameter
   or the weld's thickness of the weld record at weld_field, NO_FIELD:
   none). 1 when refused, 0 for another kind. */
int Check_Weld_Holes(const WeldRecord* weld, double t1, PrintStream* stream, int message_flag, const char* label,
                     int print_satisfied, long weld_field);
/* The opening angle the weld is computed with: slot and plug welds at 90°,
   a fillet weld without angle at 90° and, between two given parts (t1, t2
   above 0), within 60° to 120°; any other weld at its own. */
double Weld_Opening_Angle_In_Use(const WeldRecord* weld, double t1, double t2);
/* 1 when a butt weld not flagged as fully penetrated has the throat of one
   that is: a = t from one side (side 1), a = t/2 from each of both (side 0),
   t the thinner part of a butt joint (angle 0), else the second part. */
int Butt_Weld_Reaches_Through(const WeldRecord* weld, double t1, double t2, int side);
/* Minimum effective length of a fillet weld (and of a partial butt weld),
   EN 1993-1-8 4.5.1(2): 30 mm and 6 a. A shorter weld is a condition not
   met (Input_Condition, noted under field), refusing nothing; 1 when the
   weld is statically not effective. */
int Check_Weld_Min_Length(int weld_type, int butt_flag, double a, double l_eff, PrintStream* stream, int message_flag,
                          const char* label, int print_satisfied, long field);
void Set_Weld_Record_Defaults(WeldRecord* weld);

/* The fields the block declares (its table beside the reader in weld_record.cpp):
   a reader, a check, a page or a test names a field by them, numbered
   apart from every other block's so that a block refuses another's. */
enum WeldField {
    WELD_TYPE_FIELD = 400,
    WELD_FULL_PENETRATION_FIELD,
    WELD_FULL_LENGTH_FIELD,
    WELD_FILLER_GIVEN_FIELD,
    WELD_FILLER_FIELD,
    WELD_FILLER_OWN_FIELD,
};

#endif
