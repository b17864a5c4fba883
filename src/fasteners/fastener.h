#ifndef FASTENERS_FASTENER_H
#define FASTENERS_FASTENER_H
/* Fastener record: one bolt, rivet, injection bolt, pin or anchor bolt of a
   joint with its catalogue size, strength class, hole and options, and the
   dimensions and strengths derived from them. */
#include "fasteners/bolt_catalogue.h"
#include "fasteners/fastener_services.h"
#include "material/partial_factors.h"
#include "material/steel_grades.h"
#include "material/steel_material.h"
#include "material/steel_plate.h"
#include "stahl_ec3/komponenten/input_errors.h"

#include <cstdio>

enum {
    FASTENER_BOLT = 0,
    FASTENER_RIVET = 1,
    FASTENER_INJECTION_BOLT = 2,
    FASTENER_PIN = 3,
    FASTENER_ANCHOR = 4
};

enum {
    HOLE_NORMAL = 0,
    HOLE_OVERSIZED = 1,
    HOLE_SHORT_SLOT_ACROSS = 2,
    HOLE_SHORT_SLOT_ALONG = 3,
    HOLE_LONG_SLOT_ACROSS = 4,
    HOLE_LONG_SLOT_ALONG = 5
};

/* The inputs that the rules of an edition replace for its computation (long
   slots, the 2 mm clearance, countersinks, the slot and oversize lengths,
   the anchor bolt of 2025). */
struct FastenerEditionInputs {
    int kind;
    int bore_type;
    int two_mm_clearance;
    int countersunk;
    double t_ms;
    double bore_extra;
};

/* Lengths in mm, areas in mm², strengths in N/mm², forces in N. */
struct FastenerRecord {
    int kind;
    int size_index;
    int grade_index;
    int bore_type;
    int two_mm_clearance;
    double bore_extra;          /* Δd of an oversized hole, extra length of a slot */
    int hv_set;
    int fit_bolt;
    int slip_resistant;
    int countersunk;
    int threaded_hole;
    double t_ks;
    double t_ms;
    double d_m_countersunk;
    double thread_length;       /* engagement length; embedment depth of an anchor bolt */
    int anchor_plate;
    int anchor_tests;
    double d_h;
    double t_h;
    int material_index;
    int replaceable_pin;
    SteelMaterial material;
    double d0_given;
    double d_pin;
    double f_b_resin;
    double preload_given;
    int user_strengths;
    double f_yb;
    double f_ub;
    double elongation;
    int nonstandard_size;
    double d;
    double clearance;
    double A;
    double A_s;
    double s;
    double e;
    double washer_t;
    double washer_d;
    double head_k;
    double nut_m;
    int washers;                /* 1 one side, 2 both sides */
    int nearest_grade;
    int nearest_size;
    int preloaded;
    /* The derivation keeps the user's values of these inputs (entered) and
       what it left in their place (derived): a field that still holds the
       derived value was not edited and gets the user's value back before
       the next derivation, so that a switch of the edition and back, and the
       input file, keep what the user entered. Not on file. */
    int entered_held;
    FastenerEditionInputs entered;
    FastenerEditionInputs derived;
};

void Init_Fastener_Record(FastenerRecord* fastener);
void Copy_Fastener_Record(const FastenerRecord* source, FastenerRecord* target);
int Compare_Fastener_Records(const FastenerRecord* a, const FastenerRecord* b);
int Write_Fastener_Record(FILE* file, const FastenerRecord* fastener);
int Read_Fastener_Record(FILE* file, FastenerRecord* fastener);

/* The lines of the fastener's switches and choices (its material's among
   them) that are computed as another value, as the block holds them, in
   the block's order ("Verbindungsmittel: Versuche = 2, gerechnet mit
   ..."): a component's input lines open with them for each fastener its
   block embeds. Nothing without a stream. */
void Print_Fastener_Kept_Values(const FastenerRecord* fastener, PrintStream* stream);

/* What a derivation says, in the order it found it: the rules the fastener
   breaks (a line with the error mark and a box), the warnings, the values
   the computation takes in place of the record's (a plain line), the
   material's own check and the space after a pin's or rivet's note. */
enum {
    FASTENER_NOTE_LINE = 0,
    FASTENER_NOTE_ERROR = 1,
    FASTENER_NOTE_WARNING = 2,
    FASTENER_NOTE_MATERIAL = 3,     /* Check_Steel_Material of the notes' material */
    FASTENER_NOTE_SPACE = 4,
    FASTENER_NOTE_CONDITION = 5     /* a value read as not given: a condition line with its note */
};

/* The countersink of the nut t_m,s (mm) and the user's preload F_p,C (N)
   at or below this are not given: the nut is not sunk, the preload is the
   one of the bolt's strength and stress area. */
const double FASTENER_VALUE_NOT_GIVEN = 0.001;
inline int Fastener_Value_Given(double value)
{
    return value > FASTENER_VALUE_NOT_GIVEN;
}
enum { FASTENER_NOTES_MAX = 24, FASTENER_NOTE_TEXT = 256 };
struct FastenerNote {
    int kind;                           /* FASTENER_NOTE_* */
    long field;                         /* an error's field: its place in the fastener record, -1 none */
    char line[FASTENER_NOTE_TEXT];      /* the print list's line without its lead and mark */
    char box[FASTENER_NOTE_TEXT];       /* the message box's text, empty: none */
};
struct FastenerNotes {
    int refused;                        /* 1: a rule is broken, the fastener is not admitted */
    SteelMaterial material;             /* a pin's, rivet's or anchor bolt's material as it came */
    double material_t;                  /* and the thickness it was checked at */
    int count;
    FastenerNote note[FASTENER_NOTES_MAX];
};

/* The fastener as computed: used becomes a copy of stored (never stored
   itself) derived for the edition in force, and notes (may be null) what
   the derivation says of it. Writes nothing; the record keeps what the
   user entered. */
void Fastener_Record_In_Use(const FastenerRecord* stored, FastenerRecord* used, FastenerNotes* notes);

/* The notes' lines to the stream (null: none) and, with message_flag, their
   boxes, in the order of the derivation; each broken rule is an input error
   noted under its field of the fastener, field being the fastener's place
   in the component's record (NO_FIELD of input_errors.h: a fastener that
   no page shows). 1 when the notes say the fastener breaks a rule,
   otherwise 0. */
int Print_Fastener_Notes(PrintStream* stream, int message_flag, const FastenerNotes* notes, long field);

/* Derivation in place (Fastener_Record_In_Use of the record as it is, then
   Print_Fastener_Notes): 0 admitted, 1 a rule broken. For the records that
   are themselves working copies (the fastener connection, the page). */
int Derive_Fastener_Record(FastenerRecord* fastener, PrintStream* stream, int message_flag, long field = NO_FIELD);

/* The kinds of fastener a component offers, as a set of (1 << kind). */
#define FASTENER_OFFERS_BOLT (1 << FASTENER_BOLT)

/* 0 when the record's kind is one the component offers (offered, a set of
   1 << kind). Otherwise 1 and the input error "Verbindungsmittel <kind>
   ist hier nicht vorgesehen" in the print list (and a box with
   message_flag); the record keeps the kind. */
int Check_Fastener_Kind_Offered(const FastenerRecord* fastener, int offered, PrintStream* stream, int message_flag,
                                long field);

/* What a component's page leaves out of the fastener block: the flags its
   fastener block is built with, declared once beside the component and
   taken by its page and its check. */
enum {
    FASTENER_PAGE_BOLT_NO_NUT_SINK = 0x01,  /* bolts only, no nut countersink, no tapped hole */
    FASTENER_PAGE_BOLT_NO_SINK = 0x02,      /* bolts only, no countersunk bolt, no tapped hole */
    FASTENER_PAGE_NO_SLIP = 0x04,           /* no slip-resistant connection */
    FASTENER_PAGE_HV = 0x08,                /* HV bolt sets of 8.8 or 10.9 required */
    FASTENER_PAGE_NO_WRENCH = 0x10,         /* no large wrench size */
    FASTENER_PAGE_NO_FIT_BOLT = 0x80,       /* no fit bolt */
};

/* The least strengths of an HV bolt set given by the user's strengths,
   N/mm²: f_yb above 540 and f_ub above 700, those of class 8.8 (EN 14399);
   the tenth keeps a value typed as 540 or 700 below. */
const double HV_MIN_F_YB = 540.1;
const double HV_MIN_F_UB = 700.1;
/* 1 when the bolt's strengths are those of an HV set: class 8.8 or 10.9,
   or user strengths with f_ub above HV_MIN_F_UB. */
int Fastener_Hv_Strength(const FastenerRecord* fastener);

/* The options a component's page may withhold from a bolt's fastener
   block, in the order of the table the check and the page read. */
enum FastenerPageOption {
    PAGE_OPTION_THREADED_HOLE,  /* a tapped hole on a bolt-only page */
    PAGE_OPTION_COUNTERSUNK,    /* a countersunk bolt where the page has none */
    PAGE_OPTION_NUT_SINK,       /* a nut countersink (2010) where the page has none */
    PAGE_OPTION_SLIP,           /* a slip-resistant connection */
    PAGE_OPTION_FIT_BOLT,       /* a fit bolt */
    PAGE_OPTION_WRENCH,         /* a large wrench size: withheld by the page, or below M12 */
    PAGE_OPTION_HV_SET,         /* the normal wrench size where HV sets are required */
    PAGE_OPTION_HV_GRADE,       /* a class other than 8.8 or 10.9 where HV sets are required */
    PAGE_OPTION_HV_STRENGTHS,   /* user strengths below an HV set's */
    PAGE_OPTION_COUNT
};
/* 1 when the record (a bolt or injection bolt) holds what the page
   (page_flags) withholds of the option: the check refuses it, the page
   shows it red and kept. */
int Fastener_Option_Withheld(const FastenerRecord* fastener, int page_flags, int option);
/* The option's caption on the page ("Passschraube"). */
const char* Fastener_Option_Caption(int option);

/* 0 when the record sets no option the page of the component leaves out
   (page_flags as above), nor a large wrench size below M12. Otherwise 1
   and for each such option the input error that names it, its value and
   what the page offers (a box with message_flag); the record keeps it. */
int Check_Fastener_Options_Offered(const FastenerRecord* fastener, int page_flags, PrintStream* stream,
                                   int message_flag, long field);
int Derive_Pin_Fastener(FastenerRecord* fastener, PrintStream* stream, int message_flag);
enum { FASTENER_NOTE_COUNT = 5, FASTENER_NOTE_SIZE = 128 };
/* The texts for the inputs the edition in force does not offer, after a
   derivation: what was entered and what the computation takes. Gives their
   count (at most max). */
int Fastener_Edition_Notes(const FastenerRecord* fastener, char notes[][FASTENER_NOTE_SIZE], int max);
/* The record with the user's values of the inputs an edition replaces, as
   the input file keeps them. */
void Fastener_Record_As_Entered(const FastenerRecord* fastener, FastenerRecord* entered);
int Set_Fastener_Record_Defaults(FastenerRecord* fastener);
/* Clearance Δd of a normal hole of the fastener's size: the catalogue's for
   a catalogue size (whatever hole the record has), the stored clearance for a
   non-standard size. An oversized hole is oversized by its clearance above
   this one (EN 1993-1-8 Tables 3.4 and 3.6, 3.6.2). */
double Get_Normal_Clearance(const FastenerRecord* fastener);

/* Description in the input protocol. */
int Print_Fastener_Record(const FastenerRecord* fastener, int shear_plane, int print_flags,
                          PrintStream* stream, int parameter_flag);

/* Preload, tension resistance and elongation length; the formula is written
   in the middle of the caller's line. */
double Calc_Preload_Force(double f_ub, double A_s, double gamma_M7, PrintStream* stream, int detail);
double Calc_Standard_Preload(double f_yb, double A_s, PrintStream* stream, int detail);
double Calc_Anti_Loosening_Preload(double f_yb, double A_s, PrintStream* stream, int detail);
double Calc_Bolt_Tension_Resistance(const FastenerRecord* fastener, int k2_is_1, double gamma_M2,
                                    double gamma_M7, PrintStream* stream, int detail);
double Calc_Bolt_Elongation_Length(const FastenerRecord* fastener, double t_ges, PrintStream* stream, int detail);

/* The fields the block declares (its table beside the reader in fastener_record.cpp):
   a reader, a check, a page or a test names a field by them, numbered
   apart from every other block's so that a block refuses another's. */
enum FastenerField {
    FASTENER_KIND_FIELD = 300,
    FASTENER_GRADE_FIELD,
    FASTENER_SLIP_RESISTANT_FIELD,
    FASTENER_HOLE_TYPE_FIELD,
    FASTENER_HV_SET_FIELD,
    FASTENER_FIT_BOLT_FIELD,
    FASTENER_SIZE_FIELD,
    FASTENER_OWN_STRENGTHS_FIELD,
    FASTENER_SPECIAL_SIZE_FIELD,
    FASTENER_REPLACEABLE_PIN_FIELD,
    FASTENER_MATERIAL_FIELD,
    FASTENER_COUNTERSUNK_FIELD,
    FASTENER_WASHERS_FIELD,
    FASTENER_TAPPED_HOLE_FIELD,
    FASTENER_CLEARANCE_2MM_FIELD,
    FASTENER_ANCHOR_PLATE_FIELD,
    FASTENER_TESTS_FIELD,
};

#endif
