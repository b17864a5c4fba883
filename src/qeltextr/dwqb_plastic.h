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

/* Edge step of the tree walk: a law of the context's params and an area
   group for the edge's line, its plate outline as nodes and edges (arcs in
   pieces) and its warping plane. 1 done or nothing to do, 0 out of memory. */
int _Add_Line_Mask_Group(DwqbEdge* edge, void* data);
/* Makes the groups' warping planes orthogonal to 1, y and z and scales them
   to the section's integral of w^2. Returns 1. */
int Finish_Mask_Warping(ResultNode* root, void* data);
/* A new empty mask into the context (data). 1, 0 when out of memory. */
int Start_Dwqb_Mask(ResultNode* root, void* data);
/* The two variants of the plastic modulus for the bending axis at theta
   (rad) through the centroid (y_s, z_s in cm) into A (variant 0) and B
   (variant 1); the mask's system, options and the factor set are restored.
   Both records are cleared (W_pl -1) first. */
void Calc_Plastic_Direction(SectionMask* mask, PlasticModulusRecord* A, PlasticModulusRecord* B,
                            double sigma_u, double y_s, double z_s, double theta);
/* One variant into R: the ultimate load factor of the moment sigma_u about
   the turned y axis without group planes; W_pl = 1e6 lambda (cm^3) and the
   neutral axis, or the record cleared when no limit is found. */
void Calc_Plastic_Variant(SectionMask* mask, PlasticModulusRecord* R, const LawOptions* saved_options,
                          double sigma_u, double y_r, double z_r, double theta,
                          const double* saved_factors, int variant);
/* Builds the section mask of the computed model with the law params (null:
   the default steel line of the thickest plate) into the model's slot
   (slot 0 for the default, 1 else; the old mask released; owned by the
   model). 1, 0 without a computed model or on failure (slot marked
   failed). */
int Build_Dwqb_Mask(const double* law);
/* The eight plastic moduli of the computed model (full mode) into out, the
   mask built when the model changed. 1, 0 for null, without full mode or a
   failed mask (records cleared, W_pl -1). */
int Dwqb_Calc_Plastic_Moduli(PlasticModuli* out);

/* Number of masks built in this run (a diagnostic for the tests). */
int Dwqb_Mask_Build_Count();

#endif
