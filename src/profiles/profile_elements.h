/* Centre-line element models of profiles: the database model, the oval
   junction of its arcs, the shear areas of a database profile, and the
   contour generators of parametrised shapes. Each model is new and belongs
   to the caller (Free_Section_Element_Model). */
#ifndef PROFILES_PROFILE_ELEMENTS_H
#define PROFILES_PROFILE_ELEMENTS_H

#include "sketches/section_model.h"

struct ProfileDbRecord;

/* A zeroed model of n nodes and m elements in the layout the release
   expects; null when memory runs out. */
SectionElementModel* Alloc_Profile_Element_Model(int n, int m);
/* Node i at (y, z) and element k from node a to node b with both
   thicknesses t; the ends' use counts grow. */
void Set_Profile_Model_Node(SectionElementModel* m, int i, double y, double z);
SectionModelElement* Set_Profile_Model_Element(SectionElementModel* m, int k, int a, int b, double t);

SectionElementModel* Build_Db_Profile_Model(const ProfileDbRecord* record);
/* Four circular arcs for the ellipse with semi-axis a along z and b along
   y: junction (c, o) in the quadrant y, z >= 0, e_y = b - c, e_z = a - o. */
void Find_Oval_Arc_Junction(double a, double b, double out[4]);
int  Calc_Db_Shear_Areas(const ProfileDbRecord* record, double* A_w, double* A_vy, double* A_vz);

SectionElementModel* Build_Flat_Model(double a, double b);
SectionElementModel* Build_Angle_Model(double a, double b, double c, double d);
SectionElementModel* Build_Channel_Model(double a, double b, double c, double d);
SectionElementModel* Build_Tee_Model(double a, double b, double c, double w);
SectionElementModel* Build_Z_Model(double a, double b, double c, double w);
SectionElementModel* Build_Rect_Box_Model(double a, double b, double c, double d);
SectionElementModel* Build_Double_T_Model(double a, double b, double c, double d, double e, double w);
SectionElementModel* Build_Oval_Model(double a, double b, double c);
SectionElementModel* Build_Flanged_Box_Model(double a, double b, double c, double d, double e);
SectionElementModel* Build_Raised_Bottom_Box_Model(double a, double b, double c, double d, double e,
                                                   double f, double g);
SectionElementModel* Build_Slotted_Box_Model(double a, double b, double c, double d, double e,
                                             double f, double g, double h);

#endif
