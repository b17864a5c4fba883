#ifndef QELTEXTR_DWQB_PLASTIC_H
#define QELTEXTR_DWQB_PLASTIC_H

/* Plastic section moduli of the engine's computed model: the section mask
   of the model (plate outlines as polygon groups with an elastic-plastic
   steel law, in m) and the limit states under pure bending. */

#include "qeltextr/dwqb.h"
#include "qeltextr/xmasque.h"

/* One axis direction, one variant. W_pl = -1 when not found. */
struct PlasticModulusRecord {
    double y_r, z_r;        /* reference point as handed to the mask (centroid x 0.01) */
    double theta;           /* axis angle */
    double W_pl;            /* cm^3 */
    double axis_y, axis_z;  /* a point of the plastic neutral axis, cm */
    double axis_angle;      /* of the plastic neutral axis, relative to theta */
    double W_perp;          /* 1e6 M3 / sigma_u */
    double W_fourth;        /* 1e8 M4 / sigma_u */
    double curvature, fourth;
};

/* Records 0..3: angles 0, pi/2, alpha, alpha + pi/2 in variant 0 (neutral
   axis parallel to the bending axis); 4..7 the same in variant 1 (no moment
   about the perpendicular axis). */
struct PlasticModuli {
    PlasticModulusRecord rec[8];
};

/* Context of one mask build. */
struct MaskBuildContext {
    SectionMask* mask;
    MaskGroup* group;
    MaskNode* first_node;
    MaskNode* last_node;
    const double* law_params;
    int mask_count;
    int line_count;
    int node_number;
    int edge_number;
    double y_M, z_M;
    double w2;      /* integral w^2 dA */
    double p2;      /* integral p^2 dA of the fitted planes */
    double p1, py, pz;
};

int _Add_Line_Mask_Group(DwqbEdge* edge, void* data);
int Finish_Mask_Warping(ResultNode* root, void* data);
int Start_Dwqb_Mask(ResultNode* root, void* data);
void Calc_Plastic_Direction(SectionMask* mask, PlasticModulusRecord* A, PlasticModulusRecord* B,
                            double sigma_u, double y_s, double z_s, double theta);
void Calc_Plastic_Variant(SectionMask* mask, PlasticModulusRecord* R, const LawOptions* saved_options,
                          double sigma_u, double y_r, double z_r, double theta,
                          const double* saved_factors, int variant);
int Build_Dwqb_Mask(const double* law);
int Dwqb_Calc_Plastic_Moduli(PlasticModuli* out);

/* Number of masks built in this run (a diagnostic for the tests). */
int Dwqb_Mask_Build_Count();

#endif
