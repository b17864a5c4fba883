#ifndef TESTS_QELTEXTR_XMASQUE_FIXTURES_H
#define TESTS_QELTEXTR_XMASQUE_FIXTURES_H
/* Small hand-built section masks for the tests of the nonlinear analysis. */
#include "qeltextr/xmasque.h"

#include <cstring>

/* A line law with sigma = epsilon (kN/m^2 per mm/m) for |epsilon| < 1e6. */
inline void Linear_Law_Params(double* p)
{
    memset(p, 0, LAW_PARAM_COUNT * sizeof(double));
    p[LAW_BETA_D] = 1e6;
    p[LAW_BETA_Z] = 1e6;
    p[LAW_EPS_D] = -1e6;
    p[LAW_EPS_Z] = 1e6;
    p[LAW_EPS_U] = 1e6;
    p[LAW_EXPONENT_PARAM] = 1.0;
}

/* Steel law with strength f (kN/m^2), yield strain ey and limit strain eu, no hardening. */
inline void Steel_Params(double* p, double f, double ey, double eu)
{
    memset(p, 0, LAW_PARAM_COUNT * sizeof(double));
    p[LAW_BETA_D] = f;
    p[LAW_BETA_Z] = f;
    p[LAW_EPS_D] = -ey;
    p[LAW_EPS_Z] = ey;
    p[LAW_EPS_U] = eu;
    p[LAW_EXPONENT_PARAM] = 1.0;
}

/* Adds a counter-clockwise rectangle group with its own copy of the law. */
inline MaskGroup* Add_Rectangle(SectionMask* m, double y0, double z0, double y1, double z1,
                                const double* params, int flags, int id = 1)
{
    StressStrainLine* law = New_Stress_Strain_Line(id, flags, "T", params);
    Add_Mask_Law(m, law);
    MaskGroup* g = New_Area_Group(id, law);
    Add_Mask_Group(m, g);
    const double ys[4] = {y0, y1, y1, y0};
    const double zs[4] = {z0, z0, z1, z1};
    MaskNode* n[4];
    for (int i = 0; i < 4; i++) {
        n[i] = New_Mask_Node(0, ys[i], zs[i]);
        Add_Mask_Node(m, n[i]);
    }
    for (int i = 0; i < 4; i++) {
        MaskEdge* e = New_Mask_Edge(0, n[i], n[(i + 1) % 4], 0.0);
        Add_Mask_Edge(m, e);
        Add_Group_Edge(g, e);
    }
    return g;
}

/* Adds a point group of bars with its own copy of the law. */
inline MaskGroup* Add_Bars(SectionMask* m, const double (*yza)[3], int n, const double* params, int flags)
{
    StressStrainLine* law = New_Stress_Strain_Line(2, flags, "B", params);
    Add_Mask_Law(m, law);
    MaskGroup* g = New_Point_Group(2, law);
    Add_Mask_Group(m, g);
    for (int i = 0; i < n; i++) {
        MaskNode* node = New_Mask_Node(0, yza[i][0], yza[i][1]);
        Add_Mask_Node(m, node);
        Add_Group_Point(g, node, yza[i][2]);
    }
    return g;
}

/* A law state of one segment covering every strain. */
inline LawState One_Segment_State(int law, double base, double range, double strain, double curvature)
{
    LawState st;
    memset(&st, 0, sizeof(st));
    st.segment_count = 1;
    st.segments[0].strain_to = UNBOUNDED;
    st.segments[0].stress_base = base;
    st.segments[0].stress_range = range;
    st.segments[0].strain_scale = 1.0;
    st.segments[0].exponent = 1.0;
    st.segments[0].law_number = law;
    st.effective_plane.strain = strain;
    st.effective_plane.curvature = curvature;
    return st;
}

#endif
