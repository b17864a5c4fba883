#ifndef FASTENERS_FASTCONN_H
#define FASTENERS_FASTCONN_H
/* Fastener connection: one bolt, rivet, injection bolt, pin or anchor bolt
   joining two plates, with the categories, distances, design forces, check
   switches and owner fields, and every resistance the checks store.
   Lengths in mm, areas in mm², forces in N, stresses in N/mm²; the pin
   moments in N·m. */
#include "fasteners/fastener.h"

#include <cstdio>

enum {
    SHEAR_CATEGORY_NONE = 0, SHEAR_CATEGORY_A = 1, SHEAR_CATEGORY_B = 2, SHEAR_CATEGORY_C = 3,
    TENSION_CATEGORY_NONE = 0, TENSION_CATEGORY_D = 4, TENSION_CATEGORY_E = 5
};

/* Option bits. */
enum {
    FC_THREAD_IN_SHEAR_PLANE = 0x8,
    FC_SINGLE_LAP_ONE_ROW = 0x10,
    FC_BLOCK_CENTRIC = 0x40,
    FC_NO_CHECK_PLATE2 = 0x800,
    FC_PIN_NO_SHEAR = 0x1000,
    FC_PIN_NO_BEARING = 0x2000,
    FC_PIN_MOMENT_GIVEN = 0x4000,
    FC_PIN_SEPARATION_LAYER = 0x8000,
    FC_NO_CHECK_PLATE1 = 0x10000
};

/* Status bits. */
enum {
    FC_STATUS_ERROR = 0x1,
    FC_STATUS_SHEAR = 0x2,
    FC_STATUS_TENSION = 0x4,
    FC_STATUS_PIN = 0x80,
    FC_STATUS_BEARING = 0x100,
    FC_STATUS_EYE_BAR = 0x200,
    FC_STATUS_PUNCHING = 0x400,
    FC_STATUS_THREAD = 0x20000
};

/* A distance of at most 0.1 mm (an end distance e1, an edge distance e2, a
   spacing p1 or p2) is not given: no free end, no free edge, no second bolt
   in that direction. The bearing leaves its term out, the block tearing the
   modes that need it, and a component that reads a distance so says it in
   the list and under the field. Anything above the bound is a real distance
   and computed as one: no hole is smaller than 6 mm, so no distance a
   drawing gives comes near it. One bound for the reading and for what says
   it, so that no value is read one way and said the other. */
const double DISTANCE_NOT_GIVEN = 0.1;

/* 1 when the distance (mm) is given, above DISTANCE_NOT_GIVEN. */
inline int Distance_Given(double distance)
{
    return distance > DISTANCE_NOT_GIVEN;
}

enum { FASTENER_CONNECTION_VERSION = 7 };

struct FastenerConnection {
    FastenerRecord fastener;
    SteelPlate plate1;
    SteelPlate plate2;          /* anchor bolts: the concrete section, f_y in use = f_ck */
    int filler_flag;
    double filler_t;
    int shear_category;
    int tension_category;
    unsigned int options;
    double e1_1;
    double e1_2;
    double e2_1;
    double e2_2;
    double p1;
    double p2;
    /* 1: the caller counted one bolt row in the force direction, so the
       single-lap rule (FC_SINGLE_LAP_ONE_ROW) holds with a p1 given too,
       then the distance to a neighbouring bolt read in alpha_b; 0: one row
       is read from p1 not given. Not in the file. */
    int one_row_counted;
    int no_spacing_check;
    double A_net;
    int shear_planes;
    int slip_class;
    double plate_gap;
    int eye_bar_option;
    int check_punching;
    int check_shear;
    int check_bearing;
    int limit_bearing_deformation;
    double clamping_degree;
    int check_slip;
    int check_net_section;
    int check_tension;
    int check_block_tearing;
    double A_nt;
    double A_nv;
    double A_gv;
    int check_angle;
    int bolts_per_row;
    double A_net_angle;
    double L_j;
    double F_v_Ed;
    double F_v_Ed_ser;
    double F_v_Ed_sum;
    double F_t_Ed;
    double F_t_Ed_ser;
    double V_eff_Ed;
    double N_Ed;
    double M_Ed_given;          /* N·m */
    /* owner fields */
    int shared_material;
    int forces_given;
    int print_summary;
    const PartialFactors* partial_factors;
    int k2_one;
    /* results */
    unsigned int status;
    double F_v_Rd;
    double F_b_Rd_1;
    double F_b_Rd_ser_1;
    double F_b_Rd_2;
    double F_b_Rd_ser_2;
    double F_t_Rd;
    double B_p_Rd;
    double U_vt;
    double F_p_C;
    double F_s_Rd;
    double F_s_Rd_ser;
    double N_net_Rd;
    double V_eff_Rd;
    double N_u_Rd;
    double F_b_Rd_resin;
    double M_Rd;                /* N·m */
    double M_Rd_ser;            /* N·m */
    double U_vm;
    double sigma_h_Ed_1;
    double f_h_Rd_1;
    double sigma_h_Ed_2;
    double f_h_Rd_2;
    double V_Rd_cp;
    double N_Rd_c;
    double U_max;
};

void Init_Fastener_Connection(FastenerConnection* connection);
void Copy_Fastener_Connection(const FastenerConnection* source, FastenerConnection* destination);
int Write_Fastener_Connection(FILE* file, FastenerConnection* connection);
int Read_Fastener_Connection(FILE* file, FastenerConnection* connection, int notice_flag);

/* Shear (EN 1993-1-8 Table 3.4, 3.6.1, 3.8) and bearing. */
int Get_Clearance_Reduction_Factor(const FastenerConnection* connection, double* factor);
/* 1 for an oversized hole whose clearance exceeds the normal clearance of the
   size by more than 0.01 mm: bearing takes 0.8 (2010 edition) and shear is
   to be shown separately. */
int Is_Oversized_Beyond_Normal(const FastenerRecord* fastener);
double Calc_Long_Joint_Factor(const char* label, PrintStream* stream, int detail, double p1, double L_j,
                              double d, double F);
int Calc_Shear_Resistance(FastenerConnection* connection, PrintStream* stream, int detail);
int Calc_Bearing_Resistance(FastenerConnection* connection, PrintStream* stream, int detail, int plate_number);


/* Tension and punching (EN 1993-1-8 Table 3.4), slip (3.9). */
int Calc_Fastener_Tension_Resistance(FastenerConnection* connection, PrintStream* stream, int detail);
int Calc_Punching_Shear_Resistance(FastenerConnection* connection, PrintStream* stream, int detail);
double Get_Hole_Type_Ks(int bore_type);
double Get_Slip_Factor_Mu(int slip_class);
const char* Get_Slip_Class_Letter(int slip_class);
int Calc_Slip_Resistance(FastenerConnection* connection, PrintStream* stream, int detail);
int Calc_Slip_Resistance_SLS(FastenerConnection* connection, PrintStream* stream, int detail);

/* ---- Pin connections (EN 1993-1-8, 3.13), input check and check driver ---- */

/* Pin check of a connection whose fastener is a pin: eye-bar geometry, shear,
   bearing, bending, tension and their combinations, with the serviceability
   checks of a replaceable pin. Writes the governing situation (-1 none). */
void Check_Pin_Connection(FastenerConnection* connection, int* governing_situation, PrintStream* stream,
                          int detail);
/* Geometric requirements of the eye bars, EN 1993-1-8 Table 3.9. */
void Check_Eye_Bar_Geometry(FastenerConnection* connection, PrintStream* stream, int detail);
/* Moment (N·m) and shear (N) of the pin in a load situation 0-3. */
void Calc_Pin_Moment_And_Shear(const FastenerConnection* connection, int situation, int serviceability,
                               double* moment, double* shear, PrintStream* stream, int detail);
double Calc_Eye_Bar_2_Bearing_Force(const FastenerConnection* connection, int serviceability, PrintStream* stream,
                                    int detail);
int Calc_Pin_Bending_Resistance(FastenerConnection* connection, PrintStream* stream, int detail);
int Calc_Pin_Bending_Resistance_SLS(FastenerConnection* connection, PrintStream* stream, int detail);
int Calc_Pin_Bearing_Resistance_SLS(FastenerConnection* connection, PrintStream* stream, int detail, int eye_bar);
int Calc_Pin_Bearing_Stress(FastenerConnection* connection, PrintStream* stream, int detail, int eye_bar);
int Calc_Pin_Allowable_Bearing_Stress(FastenerConnection* connection, PrintStream* stream, int detail,
                                      int eye_bar);

/* Input check: 0 valid, 1 error; message boxes only when the message flag
   is given and not 0. */
int Check_Fastener_Connection_Input(FastenerConnection* connection, PrintStream* stream, const int* message_flag);
/* Whole check of a connection: 1 when it cannot be checked (status bit 0x1). */
int Check_Fastener_Connection(FastenerConnection* connection, PrintStream* stream, int detail);

/* ---- Anchor bolts in concrete, thread engagement, block tearing and angles ---- */

/* Concrete cone failure of a single anchor, N_Rk,c in N (mode 0), or combined
   pull-out and concrete failure of a bonded anchor, N_Rk,p in N (any other
   mode; 0 unless the anchoring is 2). plate2 carries the concrete: f_ck as
   its f_y in use, the member thickness h as its t. */
double Calc_Concrete_Cone_Resistance(const FastenerConnection* connection, int mode, PrintStream* stream,
                                     int detail);
/* Characteristic shear strength of concrete without shear reinforcement,
   EN 1992-1-1 6.2.2 with rho_l = 0, in N/mm²; h in mm. */
double Calc_Concrete_Shear_Strength(double h, double f_ck);

/* Thread engagement of a bolt in the tapped plate: 0 sufficient (pins are
   not checked), 1 insufficient or not admissible. */
int Check_Thread_Engagement(const SteelPlate* plate, const FastenerConnection* connection, PrintStream* stream,
                            int detail);

/* Block tearing, EN 1993-1-8 3.10.2: V_eff,Rd in N from the lengths in
   tension and shear (areas = length · t); 0 without a partial factor or
   without any area. */
double Calc_Block_Tearing_Resistance(int centric, double t, double L_nt, double L_nv, double L_gv, double f_y,
                                     double f_u, double gamma_M0, double gamma_M2, PrintStream* stream, int detail);
/* Angle connected by one leg, EN 1993-1-8 3.10.3: N_u,Rd in N. */
double Calc_Angle_Tension_Resistance(int n, double e1, double p1, double e2, double d0, double t, double A_net,
                                     double f_y, double f_u, double gamma_M2, int check_block_tearing,
                                     PrintStream* stream, int detail);

/* ---- Groups of fasteners (EN 1993-1-8 3.7) and the input protocol ---- */

/* Shear resistance of a group of n fasteners from their single shear and
   bearing resistances (N), with the tension resistance when F_t_Rd is given;
   f is the plate strength of the high-strength test. A plastic flag of 0
   forbids plastic redistribution; unused is not read. Prints only. */
void Print_Fastener_Group_Resistance(int n, double f, const double* F_v_Rd, const double* F_b_Rd,
                                     const double* F_t_Rd, int plastic, int unused, PrintStream* stream,
                                     int detail);
/* Slip resistance of a slip-resistant group: the sum of the single ones. */
void Print_Slip_Group_Resistance(int n, const double* F_s_Rd, PrintStream* stream, int detail);
/* The connection's input in the input protocol: fastener, plates and the
   checks switched on with their forces and options. detail is the
   parameter-line flag of the fastener and plate lines. */
void Print_Fastener_Connection_Input(const FastenerConnection* connection, PrintStream* stream, int detail);

#endif
