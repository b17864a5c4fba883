/* Stress-strain laws of the section mask: the normalised laws and their
   evaluation, the cutting of a line into segments, and the program-wide
   integration option word. */
#include "qeltextr/xmasque.h"

#include <cmath>
#include <cstring>

/* ---------------------------------------------------------------------
   Normalised laws
   --------------------------------------------------------------------- */

double Law_Value(int n, double x, double k)
{
    // The curved laws run from 0 at x = 0 to 1 at x = 1, where x is the strain counted from the
    // segment's strain_from and multiplied by its strain_scale. Segment_Stress turns the result
    // into a stress with stress_range and stress_base, so the first two cases can return 0: a
    // constant segment lives on its base alone.
    switch (n) {
    case LAW_NONE:
    case LAW_CONSTANT:
        return 0.0;
    case LAW_LINEAR:
        return x;
    case LAW_PARABOLA:
        // There is no cap here, unlike the laws below: past x = 1 the parabola falls again, for
        // example to 0.75 at x = 1.5, so the table has to end such a segment at its peak.
        return x * (2.0 - x);
    case LAW_RATIONAL:
        // At x = 1 the formula gives (k - 1) / (k - 1) = 1, so the cap joins on without a step.
        // With k = 2 the expression reduces to the parabola.
        if (x >= 1.0)
            return 1.0;
        return x * (k - x) / (1.0 + (k - 2.0) * x);
    case LAW_CUBIC_RATIONAL:
        if (x >= 1.0)
            return 1.0;
        return 3.0 * x / (x * x * x + 2.0);
    case LAW_CIRCLE:
        // Beyond x = 1 the root would get a negative argument and yield NaN.
        if (x >= 1.0)
            return 1.0;
        return 1.0 - sqrt(1.0 - x * x);
    default:   /* LAW_EXPONENT and every other number */
        // A negative base with a fractional exponent would make pow return NaN.
        if (x >= 1.0)
            return 1.0;
        return 1.0 - pow(1.0 - x, k);
    }
}

// Derivative of Law_Value by the normalised x, not by the strain; Segment_Stress multiplies it by
// strain_scale and stress_range. Cases and caps must stay in step with Law_Value. At x = 0 the
// slope is k for the rational and exponent laws and 1.5 for the cubic one, the figures the
// segmentation uses for its tangent jumps.
double Law_Slope(int n, double x, double k)
{
    switch (n) {
    case LAW_NONE:
    case LAW_CONSTANT:
        return 0.0;
    case LAW_LINEAR:
        return 1.0;
    case LAW_PARABOLA:
        return 2.0 * (1.0 - x);
    case LAW_RATIONAL: {
        if (x >= 1.0)
            return 0.0;
        double d = 1.0 + (k - 2.0) * x;
        return (k - 2.0 * x - (k - 2.0) * x * x) / (d * d);
    }
    case LAW_CUBIC_RATIONAL: {
        if (x >= 1.0)
            return 0.0;
        double d = x * x * x + 2.0;
        return 6.0 * (1.0 - x * x * x) / (d * d);
    }
    case LAW_CIRCLE:
        if (x >= 1.0)
            return 0.0;
        // The slope grows without bound towards x = 1. _Segment_Knee ends its circle segments at x
        // = sqrt(k * (k - 2)) / (k - 1), which stays below 1.
        return x / sqrt(1.0 - x * x);
    default:
        if (x >= 1.0)
            return 0.0;
        return k * pow(1.0 - x, k - 1.0);
    }
}

/* ---------------------------------------------------------------------
   Branch scaling (program-wide; nothing in the module switches it on)
   --------------------------------------------------------------------- */

static BranchScaling BRANCH_SCALING = {0.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0, 0};

void Get_Branch_Scaling(BranchScaling* record)
{
    if (record != nullptr)
        *record = BRANCH_SCALING;
}

// Replaces the whole record and hands back its `further` field. A null record changes nothing and
// gives 0.
int Set_Branch_Scaling(const BranchScaling* record)
{
    if (record == nullptr)
        return 0;
    BRANCH_SCALING = *record;
    return BRANCH_SCALING.further;
}

// Returns the strain factor and writes the other two where a pointer is given. The branch is
// picked by the unscaled strain, and a strain equal to the threshold counts as compression. A side
// whose flag is off keeps factors of 1.
double Branch_Factors(double strain, double* stress_factor, double* tangent_factor)
{
    double fe = 1.0, fs = 1.0, ft = 1.0;
    const BranchScaling& b = BRANCH_SCALING;
    if (b.flags != 0) {
        if (strain <= b.threshold) {
            if (b.flags & BRANCH_COMPRESSION) {
                fe = b.compression_strain_factor;
                fs = b.compression_stress_factor;
                ft = b.compression_tangent_factor;
            }
        } else if (b.flags & BRANCH_TENSION) {
            fe = b.tension_strain_factor;
            fs = b.tension_stress_factor;
            ft = b.tension_tangent_factor;
        }
    }
    if (stress_factor != nullptr)
        *stress_factor = fs;
    if (tangent_factor != nullptr)
        *tangent_factor = ft;
    return fe;
}

int Segment_Stress(const LawSegment* segment, double w, double strain, double* stress, double* tangent)
{
    if (segment == nullptr)
        return 0;
    if (segment->law_number < 0) {
        if (stress != nullptr)
            *stress = 0.0;
        if (tangent != nullptr)
            *tangent = 0.0;
        return 1;
    }
    double fs, ft;
    double fe = Branch_Factors(strain, &fs, &ft);
    double x = (strain * fe - segment->strain_from) * segment->strain_scale;
    int n = segment->law_number;
    double k = segment->exponent;
    if (stress != nullptr)
        *stress = (Law_Value(n, x, k) * segment->stress_range + segment->stress_base) * (w * fs);
    if (tangent != nullptr)
        *tangent = Law_Slope(n, x, k) * (segment->strain_scale * segment->stress_range * ft * w);
    return 1;
}

int Law_Stress(const LawState* state, double w, double strain, double* stress, double* tangent)
{
    if (state == nullptr)
        return 0;
    // The scaled strain serves to find the segment. Segment_Stress gets the raw strain because it
    // applies the factor itself; passing the scaled one would apply it twice.
    double scaled = strain * Branch_Factors(strain, nullptr, nullptr);
    // The segments lie in order of rising strain_to, so the first one that reaches the strain is
    // the right one, and a strain exactly on a boundary belongs to the lower segment. If none
    // reaches it, stress and tangent keep the values the caller put there and the result is still
    // 1.
    for (int i = 0; i < state->segment_count && i < MAX_LAW_SEGMENTS; i++)
        if (state->segments[i].strain_to >= scaled)
            return Segment_Stress(&state->segments[i], w, strain, stress, tangent);
    return 1;
}

/* ---------------------------------------------------------------------
   Integration option word
   --------------------------------------------------------------------- */

static int INTEGRATION_OPTIONS = 0;

int Get_Integration_Options()
{
    return INTEGRATION_OPTIONS;
}

void Set_Integration_Options(int word)
{
    // The word is replaced as a whole, so a caller that wants to change one bit has to start from
    // Get_Integration_Options.
    INTEGRATION_OPTIONS = word;
}

int Group_Plane_Active(const GroupStrainPlane* plane)
{
    // Three switches must agree: the program-wide option, the plane's own flag and at least one
    // non-zero component. A plane of zeros therefore counts as inactive even when flagged.
    return plane != nullptr && (INTEGRATION_OPTIONS & GROUP_PLANES_ENABLED) &&
           (plane->flags & GROUP_PLANE_ACTIVE) &&
           (plane->eps0 != 0.0 || plane->ky != 0.0 || plane->kz != 0.0);
}

double Group_Plane_Value(const GroupStrainPlane* plane, double y, double z)
{
    if (!Group_Plane_Active(plane))
        return 0.0;
    return plane->eps0 + plane->ky * y + plane->kz * z;
}

int Mask_Has_Group_Planes(const SectionMask* mask)
{
    // Looks at the option word and the mask's flag alone; whether a single plane contributes is
    // left to Group_Plane_Active.
    return mask != nullptr && (INTEGRATION_OPTIONS & GROUP_PLANES_ENABLED) &&
           (mask->flags & MASK_GROUP_PLANES);
}

// Stress of a line at one strain, without a weight and without relying on an earlier segmentation:
// the law is cut afresh on a local copy. The null options mean that no added stiffness enters the
// result, even if a mask would apply it.
int Law_Stress_At(const StressStrainLine* line, double strain, double* stress)
{
    if (stress != nullptr)
        *stress = 0.0;
    if (line == nullptr)
        return 0;
    StressStrainLine copy = *line;
    copy.name = nullptr;
    if (!Segment_Stress_Strain_Line(&copy, nullptr))
        return 0;
    double fs;
    double scaled = strain * Branch_Factors(strain, &fs, nullptr);
    for (int i = 0; i < copy.state.segment_count; i++) {
        const LawSegment& s = copy.state.segments[i];
        if (s.strain_to >= scaled) {
            // A blank segment leaves the zero set at the start. The strain is already scaled here,
            // so the law is evaluated directly instead of through Segment_Stress, which would
            // scale it again.
            if (s.law_number >= 0 && stress != nullptr) {
                double x = (scaled - s.strain_from) * s.strain_scale;
                *stress = fs * (s.stress_base + s.stress_range * Law_Value(s.law_number, x, s.exponent));
            }
            break;
        }
    }
    return 1;
}

int Mask_Node_Extent(const SectionMask* mask, double* out, int rotated)
{
    if (mask == nullptr || out == nullptr)
        return 0;
    // The first node found seeds all four limits, so no artificial starting values are needed. The
    // order in out is smallest y, largest y, smallest z, largest z; a mask that yields no node
    // leaves out as it was, with result 1.
    int first = 1;
    for (int i = 0; i < Count_Mask_Nodes(mask); i++) {
        const MaskNode* n = Get_Mask_Node(mask, i);
        if (n == nullptr)
            continue;
        double y = rotated ? n->y_rot : n->y;
        double z = rotated ? n->z_rot : n->z;
        if (first) {
            out[0] = out[1] = y;
            out[2] = out[3] = z;
            first = 0;
            continue;
        }
        if (y < out[0]) out[0] = y;
        if (y > out[1]) out[1] = y;
        if (z < out[2]) out[2] = z;
        if (z > out[3]) out[3] = z;
    }
    return 1;
}

/* ---------------------------------------------------------------------
   Segmentation of a stress-strain line
   --------------------------------------------------------------------- */

static void _Blank_Segment(LawSegment* s)
{
    memset(s, 0, sizeof(*s));
    // A scale of 1 makes x a plain strain difference, so a linear segment can carry its slope
    // directly in stress_range. The zeroed strain_from and strain_to also matter: branches that
    // start or end at zero strain do not set them again.
    s->strain_scale = 1.0;
    s->law_number = LAW_NONE;
}

static int _Finite_Segment(const LawSegment* s)
{
    // strain_to may be infinite, since the last segment can be open-ended; there only NaN is
    // refused.
    return std::isfinite(s->strain_from) && !std::isnan(s->strain_to) &&
           std::isfinite(s->stress_jump) && std::isfinite(s->tangent_jump) &&
           std::isfinite(s->stress_base) && std::isfinite(s->stress_range) &&
           std::isfinite(s->strain_scale) && std::isfinite(s->exponent);
}

/* Builder of a segment table. Every segment is checked when the next one
   starts or the table ends: a parameter set that divides by zero leaves the
   affected segment blank, and a jump it would have given its predecessor is
   taken back, so that the table never holds an inf or a NaN. */
struct SegmentBuilder {
    // Points into the table of the line's state, so segments are built in place and not copied at
    // the end.
    LawSegment* seg;
    int count;
    double saved_prev_jump;   /* tangent jump of the previous segment before this one was made */
};

// Checks the newest segment together with the jump it gave its predecessor. Sealing twice does no
// harm, because a blanked segment is finite and the restored jump is the one saved before.
static void _Seal(SegmentBuilder& b)
{
    if (b.count == 0)
        return;
    LawSegment* cur = &b.seg[b.count - 1];
    LawSegment* prev = b.count > 1 ? &b.seg[b.count - 2] : nullptr;
    int bad = !_Finite_Segment(cur) || (prev != nullptr && !std::isfinite(prev->tangent_jump));
    if (bad) {
        _Blank_Segment(cur);
        if (prev != nullptr)
            prev->tangent_jump = b.saved_prev_jump;
    }
}

static LawSegment* _New_Segment(SegmentBuilder& b)
{
    // The predecessor must be sealed before its tangent jump is saved below, or a bad value could
    // be saved and later restored. A full table gives null and leaves the count alone, so callers
    // test the pointer before they raise any jump.
    _Seal(b);
    if (b.count >= MAX_LAW_SEGMENTS)
        return nullptr;
    LawSegment* s = &b.seg[b.count];
    _Blank_Segment(s);
    b.saved_prev_jump = b.count > 0 ? b.seg[b.count - 1].tangent_jump : 0.0;
    b.count++;
    return s;
}

static LawSegment* _Previous(SegmentBuilder& b)
{
    // The newest segment is already counted, hence the index count - 2.
    return b.count > 1 ? &b.seg[b.count - 2] : nullptr;
}

// tangent_jump is the change of slope at a segment's upper end. It is built in two steps: a
// segment enters minus its own end slope, and its successor adds its starting slope here. A slope
// of 200000 followed by one of 1000 ends up as -199000, and equal slopes cancel to 0, which lets
// _Merge_Segments join them.
static void _Raise_Previous(SegmentBuilder& b, double amount)
{
    LawSegment* p = _Previous(b);
    if (p != nullptr)
        p->tangent_jump += amount;
}

/* Ends a segment "with S": linear with the added stiffness when it is
   active, else constant when it has a base stress, else blank. */
static void _End_With_S(SegmentBuilder& b, LawSegment* s, int s_active, double S)
{
    // strain_scale is still 1, so S is the slope itself, and the stress leaves the limit strain
    // from the base stress the caller has set.
    if (s_active) {
        s->law_number = LAW_LINEAR;
        s->stress_range = S;
        s->exponent = 1.0;
        s->tangent_jump = -S;
        _Raise_Previous(b, S);
    } else {
        s->law_number = s->stress_base != 0.0 ? LAW_CONSTANT : LAW_NONE;
    }
}

/* Plateau from `from` to `to` with base stress fb and hardening slope m. */
static void _Plateau(SegmentBuilder& b, double from, double to, double fb, double m)
{
    LawSegment* s = _New_Segment(b);
    if (s == nullptr)
        return;
    s->strain_from = from;
    s->strain_to = to;
    s->stress_base = fb;
    if (m == 0.0) {
        s->law_number = fb != 0.0 ? LAW_CONSTANT : LAW_NONE;
    } else {
        s->law_number = LAW_LINEAR;
        s->stress_range = m;
        s->exponent = 1.0;
        s->tangent_jump = -m;
        _Raise_Previous(b, m);
    }
}

static void _Segment_General(SegmentBuilder& b, const StressStrainLine* line, int steel,
                             double emin, double emax, int s_active, double S)
{
    // Builds the table from the most compressive strain to the most tensile, the order the lookup
    // depends on. In this routine betaD enters as a positive amount and epsD as a negative strain,
    // so compressive stresses are written as -bD.
    const double* p = line->params;
    double bD = p[LAW_BETA_D], bZ = p[LAW_BETA_Z];
    double eD = p[LAW_EPS_D], eZ = p[LAW_EPS_Z];
    double n = p[LAW_EXPONENT_PARAM], m = p[LAW_STEIGUNG];
    int f = Law_Function(line);
    LawSegment* s;
    int compression_branch = -1;

    /* 1. beyond the compression limit */
    if (emin > -UNBOUNDED && (s = _New_Segment(b)) != nullptr) {
        // For the segments on the compression side strain_from is the reference point of the law,
        // not a lower bound; the lower bound follows from the predecessor's strain_to.
        s->strain_from = s->strain_to = emin;
        // The plateau is carried on to the limit strain. With bD = 30, eD = -0.002, emin = -0.0035
        // and m = 1000 the base is -1.5 - 30 = -31.5. Function 4 has already fallen to zero there.
        s->stress_base = f == 4 ? 0.0 : (emin - eD) * m - bD;
        _End_With_S(b, s, s_active, S);
    }
    /* 2. compression plateau */
    if (emin < eD && (s = _New_Segment(b)) != nullptr) {
        s->strain_from = s->strain_to = eD;
        s->stress_base = -bD;
        if (f == 4 && n != 0.0) {
            s->law_number = LAW_LINEAR;
            // Straight line from zero stress at emin to -bD at eD: at emin the term is bD / (emin
            // - eD) * (emin - eD) = bD, which cancels the base.
            s->stress_range = bD / (emin - eD);
            s->exponent = 1.0;
            s->tangent_jump = -s->stress_range;
            _Raise_Previous(b, s->stress_range);
        } else if (f == 3 && n != 0.0) {
            s->strain_from = 0.0;
            s->stress_base = 0.0;
            s->stress_range = -bD;
            s->strain_scale = 1.0 / eD;
            s->exponent = n;
            s->law_number = LAW_RATIONAL;
            double q = emin / eD;
            double r = q * (n - 2.0);
            _Raise_Previous(b, ((r + 2.0) * q - n) * (-bD) * (1.0 / eD) / ((r + 1.0) * (r + 1.0)));
        } else if (f == 3 || f == 4) {
            /* n = 0: no stress */
        } else if (m == 0.0) {
            if (bD != 0.0)
                s->law_number = LAW_CONSTANT;
        } else {
            s->law_number = LAW_LINEAR;
            s->stress_range = m;
            s->exponent = 1.0;
            s->tangent_jump = -m;
            _Raise_Previous(b, m);
        }
    }
    /* 3. rising compression branch */
    if (eD < 0.0 && (s = _New_Segment(b)) != nullptr) {
        // Remembered so that function 7 can take its starting stiffness from this branch.
        compression_branch = b.count - 1;
        if (n != 0.0) {
            // Both limits stay at the blank value 0, so x = strain / eD falls from 1 at the peak
            // to 0 at zero strain. The jump entered below is minus the slope at zero strain: bD =
            // 30, n = 2 and eD = -0.002 give -30000.
            s->stress_range = -bD;
            s->strain_scale = 1.0 / eD;
            s->exponent = n;
            if (f == 1 || f == 3) {
                s->law_number = LAW_RATIONAL;
                s->tangent_jump = bD * n / eD;
            } else if (f == 2 || f == 4) {
                s->law_number = LAW_CUBIC_RATIONAL;
                s->tangent_jump = 1.5 * bD / eD;
            } else {
                s->tangent_jump = bD * n / eD;
                if (n == 2.0) {
                    s->law_number = LAW_PARABOLA;
                } else if (n == 1.0) {
                    s->law_number = LAW_LINEAR;
                    // The straight line meets the peak with its full slope, so the predecessor has
                    // to be told; the parabola arrives there with slope 0.
                    _Raise_Previous(b, -bD / eD);
                } else {
                    s->law_number = LAW_EXPONENT;
                }
            }
        } else {
            // The segment stays blank, so it has no stiffness to offer to the tension side.
            compression_branch = -1;
        }
    }
    /* 4./5. tension side */
    if (eZ <= 0.0) {
        if (!steel) {
            if ((s = _New_Segment(b)) != nullptr) {
                s->strain_from = eZ;
                s->strain_to = UNBOUNDED;
                if (m != 0.0) {
                    s->law_number = LAW_LINEAR;
                    s->stress_range = m;
                    s->exponent = 1.0;
                    s->tangent_jump = -m;
                    _Raise_Previous(b, m);
                }
            }
        } else if (emax > eZ) {
            // Steel ends at its limit strain, whereas other materials have emax at UNBOUNDED and
            // skip step 6.
            _Plateau(b, eZ, emax < UNBOUNDED ? emax : UNBOUNDED, bZ, m);
        }
    } else {
        if ((s = _New_Segment(b)) != nullptr) {
            s->strain_from = 0.0;
            s->strain_to = eZ;
            if (!steel) {
                if (bZ != 0.0) {
                    double sc = 1.0 / eZ;
                    if (f == 7 && compression_branch >= 0) {
                        double T = 0.0;
                        // The exponent is chosen so that the tension curve leaves the origin with
                        // the tangent T of the compression branch. The exponent law starts with
                        // slope k * bZ / eZ, hence k = T / d. With T = 30000, bZ = 3 and eZ =
                        // 0.0002, d is 15000 and k is 2.
                        Segment_Stress(&b.seg[compression_branch], 1.0, 0.0, nullptr, &T);
                        s->stress_range = bZ;
                        s->strain_scale = sc;
                        double d = sc * bZ;
                        double k = d != 0.0 ? T / d : 0.0;
                        s->exponent = k < 0.0 ? 0.0 : k;
                        s->law_number = LAW_EXPONENT;
                    } else {
                        s->law_number = LAW_LINEAR;
                        s->stress_range = bZ;
                        s->exponent = 1.0;
                        s->strain_scale = sc;
                        s->tangent_jump = -sc * bZ;
                        _Raise_Previous(b, sc * bZ);
                        if (f == 8) {
                            double a = p[LAW_TENSION_FACTOR], bl = p[LAW_TENSION_LENGTH];
                            // Function 8 moves the stress from bZ to a * bZ. Without a length this
                            // is a jump at eZ; otherwise a second line covers bl * eZ. For a =
                            // 0.4, bl = 4, bZ = 3 and eZ = 0.0001 it goes from 3 at 0.0001 down to
                            // 1.2 at 0.0005.
                            double d = (a - 1.0) * bZ;
                            if (bl <= 0.0) {
                                s->stress_jump = d;
                            } else {
                                LawSegment* rising = s;
                                double sc2 = 1.0 / (bl * eZ);
                                LawSegment* t = _New_Segment(b);
                                /* _New_Segment may have sealed the rising segment */
                                if (t != nullptr) {
                                    t->strain_from = eZ;
                                    t->strain_to = (bl + 1.0) * eZ;
                                    t->stress_base = bZ;
                                    t->law_number = LAW_LINEAR;
                                    t->stress_range = d;
                                    t->exponent = 1.0;
                                    t->strain_scale = sc2;
                                    t->tangent_jump = -d * sc2;
                                    // Must come after _New_Segment, which has saved the earlier
                                    // jump; if the new segment proves bad, _Seal can then take
                                    // this addition back.
                                    rising->tangent_jump += d * sc2;
                                }
                                // eZ and bZ are moved on to the end of the softening line, because
                                // the plateau and the segment beyond the limit below continue from
                                // these two values.
                                eZ = (bl + 1.0) * eZ;
                            }
                            bZ = a * bZ;
                        } else if (f != 9) {
                            s->stress_jump = -bZ;
                            bZ = 0.0;   /* the tension is lost at the tensile strength */
                        }
                    }
                }
            } else if (n != 0.0) {
                // Counterpart of the compression branch. For equal strengths and strains with n =
                // 1 the slopes on both sides of zero cancel in the jump, and the two halves can be
                // merged into one elastic line.
                s->stress_range = bZ;
                s->exponent = n;
                s->strain_scale = 1.0 / eZ;
                if (f == 1 || f == 3) {
                    s->law_number = LAW_RATIONAL;
                    _Raise_Previous(b, n * bZ / eZ);
                } else if (f == 2 || f == 4) {
                    s->law_number = LAW_CUBIC_RATIONAL;
                    _Raise_Previous(b, 1.5 * bZ / eZ);
                } else {
                    if (n == 2.0) {
                        s->law_number = LAW_PARABOLA;
                    } else if (n == 1.0) {
                        s->law_number = LAW_LINEAR;
                        s->tangent_jump = -bZ / eZ;
                    } else {
                        s->law_number = LAW_EXPONENT;
                    }
                    _Raise_Previous(b, n * bZ / eZ);
                }
            }
        }
        if (emax > eZ)
            _Plateau(b, eZ, emax < UNBOUNDED ? emax : UNBOUNDED, bZ, m);
    }
    /* 6. beyond the tension limit */
    if (emax < UNBOUNDED && (s = _New_Segment(b)) != nullptr) {
        s->strain_from = emax;
        s->strain_to = UNBOUNDED;
        s->stress_base = (emax - eZ) * m + bZ;
        _End_With_S(b, s, s_active, S);
    }
}

/* Linear-elastic line with a rounded knee (function codes 5 and 6); m is the
   initial modulus and betaZ the proportional-limit stress. */
static void _Segment_Knee(SegmentBuilder& b, const StressStrainLine* line, int s_active, double S)
{
    // Here the strains are positive amounts and the compression side is made by negating them. ep
    // is the strain at the proportional limit and es the strain where the knee becomes flat; the
    // two are equal when there is no knee.
    const double* p = line->params;
    double bD = p[LAW_BETA_D], bZ = p[LAW_BETA_Z];
    double eD = p[LAW_EPS_D], eZ = p[LAW_EPS_Z], eu = p[LAW_EPS_U];
    double n = p[LAW_EXPONENT_PARAM];
    double E = p[LAW_STEIGUNG];
    int f = Law_Function(line);
    double ep = E > 0.0 ? bZ / E : 0.0;
    double es, fs, k;
    if (bD <= bZ) {
        es = ep;
        fs = bZ;
        k = 2.01;
    } else {
        fs = bD;
        if (eD <= ep) {
            es = ep;
            k = 2.01;
        } else {
            es = eD;
            // k is the modulus divided by the chord slope of the knee. With E = 200000, bZ = 400,
            // bD = 500 and eD = 0.01, ep is 0.002 and k = 0.008 * 200000 / 100 = 16. It must stay
            // above 2, since the circle formulas divide by k - 2 and take the root of k * (k - 2).
            k = (eD - ep) * E / (bD - bZ);
            if (k < 2.01)
                k = 2.01;
        }
    }
    double fp1 = bZ, fs1 = fs, E1 = E;
    // A negative n lowers the compression stresses by its amount but keeps the strains, so the
    // modulus drops too: E = 200000, bZ = 300 and n = -60 give ep = 0.0015, fp1 = 240 and E1 =
    // 160000. If nothing is left of fs, the compression side carries no stress.
    if (n < 0.0) {
        if (fs + n <= 0.0) {
            fp1 = fs1 = E1 = 0.0;
        } else {
            fp1 = bZ + n > 0.0 ? bZ + n : 0.0;
            fs1 = fs + n;
            E1 = fp1 / ep;
        }
    }
    LawSegment* s;
    if (eu < UNBOUNDED && (s = _New_Segment(b)) != nullptr) {
        s->strain_from = s->strain_to = -eu;
        s->stress_base = f == 6 ? 0.0 : -fs1;
        _End_With_S(b, s, s_active, S);
    }
    if (eZ < eu && (s = _New_Segment(b)) != nullptr) {
        s->strain_from = -eu;
        s->strain_to = -eZ;
        if (f == 6) {
            s->law_number = LAW_LINEAR;
            s->stress_range = fs1 / (eZ - eu);
            s->exponent = 1.0;
            s->tangent_jump = -s->stress_range;
            if (b.count == 2)
                _Raise_Previous(b, s->stress_range);
        } else {
            s->stress_base = -fs1;
            s->law_number = LAW_CONSTANT;
        }
    }
    if (es < eZ && (s = _New_Segment(b)) != nullptr) {
        s->strain_from = s->strain_to = -es;
        s->law_number = LAW_CONSTANT;
        s->stress_base = -fs1;
    }
    if (ep < es && (s = _New_Segment(b)) != nullptr) {
        s->strain_from = -es;
        s->strain_to = -ep;
        s->law_number = LAW_CIRCLE;
        s->stress_base = -fs1;
        // The range is stretched because the knee uses just part of the quarter circle: at the
        // proportional limit the law value is (k - 2) / (k - 1), which brings the stress exactly
        // to -fp1. At -es the slope is 0.
        s->stress_range = (fs1 - fp1) * (k - 1.0) / (k - 2.0);
        s->strain_scale = sqrt(k * (k - 2.0)) / ((es - ep) * (k - 1.0));
        s->exponent = k;
        s->tangent_jump = -E1;
    }
    if (ep > 0.0) {
        // The elastic line is made in two halves that meet at zero strain, since E1 and E differ
        // when n is negative. With equal moduli the jump is 0 and merging joins them.
        if ((s = _New_Segment(b)) != nullptr) {
            s->law_number = LAW_LINEAR;
            s->stress_range = E1;
            s->exponent = 1.0;
            s->tangent_jump = -E1;
            _Raise_Previous(b, E1);
        }
        if ((s = _New_Segment(b)) != nullptr) {
            s->strain_to = ep;
            s->law_number = LAW_LINEAR;
            s->stress_range = E;
            s->exponent = 1.0;
            s->tangent_jump = -E;
            _Raise_Previous(b, E);
        }
    }
    if (ep < es && (s = _New_Segment(b)) != nullptr) {
        s->strain_from = s->strain_to = es;
        s->law_number = LAW_CIRCLE;
        s->stress_base = fs;
        s->stress_range = (bZ - fs) * (k - 1.0) / (k - 2.0);
        // x is counted from the flat end es back to ep, so the scale is negative. Where k was not
        // raised to 2.01, the slope at ep comes out as k * (fs - bZ) / (es - ep) = E, and the knee
        // joins the elastic line without a kink.
        s->strain_scale = sqrt(k * (k - 2.0)) / ((ep - es) * (k - 1.0));
        s->exponent = k;
        _Raise_Previous(b, E);
    }
    if (es < eZ)
        _Plateau(b, es, eZ, fs, 0.0);
    if (eZ < eu && (s = _New_Segment(b)) != nullptr) {
        s->strain_from = s->strain_to = eu;
        if (f == 6) {
            s->law_number = LAW_LINEAR;
            // Function 6 falls in a straight line from fs at eZ to zero at eu.
            s->stress_range = fs / (eZ - eu);
            s->exponent = 1.0;
            s->tangent_jump = -s->stress_range;
            _Raise_Previous(b, s->stress_range);
        } else {
            s->stress_base = fs;
            s->law_number = LAW_CONSTANT;
        }
    }
    if (eu < UNBOUNDED && (s = _New_Segment(b)) != nullptr) {
        s->strain_from = eu;
        s->strain_to = UNBOUNDED;
        s->stress_base = f == 6 ? 0.0 : fs;
        _End_With_S(b, s, s_active, S);
    }
}

/* Joins neighbours that continue each other without a jump. */
static int _Merge_Segments(LawSegment* seg, int count, const double* p)
{
    // The limits are relative to the strengths, and L turns a difference in slope into a stress
    // that can be compared with tol. With both strengths at 0, tol is 0 and nothing is merged,
    // because the tests use >=.
    double tol = 1e-10 * (fabs(p[LAW_BETA_D]) + fabs(p[LAW_BETA_Z]));
    double L = fabs(p[LAW_EPS_Z]) + fabs(p[LAW_EPS_D]);
    int c = 0;
    for (int i = 1; i < count; i++) {
        const LawSegment& x = seg[i];
        const LawSegment& cur = seg[c];
        int own = x.law_number != cur.law_number ||
                  fabs(cur.stress_jump) + fabs(cur.tangent_jump) * L >= tol ||
                  (x.law_number != LAW_CONSTANT && x.law_number != LAW_LINEAR) ||
                  (x.law_number == LAW_LINEAR &&
                   fabs(x.stress_range * x.strain_scale - cur.stress_range * cur.strain_scale) * L >= tol);
        if (own)
            c++;
        // The later segment replaces the one it continues, which carries over its strain_to and
        // its jumps to the next neighbour. The joined range starts where the segment before it
        // ends. c does not overtake i, so the table can be compacted in place.
        seg[c] = x;
    }
    return count > 0 ? c + 1 : 0;
}

int Segment_Stress_Strain_Line(StressStrainLine* line, const LawOptions* options)
{
    if (line == nullptr)
        return 0;
    // Null options mean that the prestrain is taken from the line and no stiffness is added.
    LawOptions o = options != nullptr ? *options : LawOptions{0, 0.0};
    const double* p = line->params;
    LawState& st = line->state;
    int steel = Law_Is_Steel_Like(line);
    double eu = fabs(p[LAW_EPS_U]);
    double emin = -eu;
    double emax = steel ? eu : UNBOUNDED;

    /* prestrain plane */
    if (o.flags & LAWOPT_NO_PRESTRAIN) {
        memset(&st.prestrain_plane, 0, sizeof(st.prestrain_plane));
    } else {
        st.prestrain_plane.angle = p[LAW_PRESTRAIN_ANGLE];
        st.prestrain_plane.strain = p[LAW_EPS_V];
        st.prestrain_plane.curvature = p[LAW_PRESTRAIN_CURVATURE];
    }

    /* added stiffness beyond the limit strains */
    int s_active = 0;
    double S = 0.0;
    if ((o.flags & LAWOPT_ADD_STIFFNESS) && o.value > 0.0 &&
        !(o.flags & (steel ? LAWOPT_NO_STEEL : LAWOPT_NO_CONCRETE))) {
        double den = fabs(p[LAW_EPS_D]) + fabs(p[LAW_EPS_Z]);
        if (den > 0.0) {
            // S is the given fraction of a mean modulus. With o.value = 0.01, strengths of 500 and
            // 500 and strains of 0.0025 each, the modulus is 200000 and S = 2000.
            S = o.value * (fabs(p[LAW_BETA_D]) + fabs(p[LAW_BETA_Z])) / den;
            s_active = std::isfinite(S) ? 1 : 0;
        }
    }

    // Clears what an earlier segmentation left, so the function can be called again on the same
    // line.
    for (int i = 0; i < MAX_LAW_SEGMENTS; i++)
        _Blank_Segment(&st.segments[i]);
    SegmentBuilder b = {st.segments, 0, 0.0};

    if (p[LAW_EXPONENT_PARAM] >= 10000.0) {
        /* rigid-plastic: two constant segments, the strain limits do not apply */
        double bD = p[LAW_BETA_D], bZ = p[LAW_BETA_Z];
        // The first segment keeps strain_to = 0 and so takes zero strain and all compression. The
        // pointers are used without a test, which needs a table of at least two segments.
        LawSegment* s0 = _New_Segment(b);
        if (bD > 0.0) {
            s0->stress_base = -bD;
            s0->law_number = LAW_CONSTANT;
        }
        s0->stress_jump = bD + bZ;
        LawSegment* s1 = _New_Segment(b);
        s1->strain_to = UNBOUNDED;
        if (bZ > 0.0) {
            s1->stress_base = bZ;
            s1->law_number = LAW_CONSTANT;
        }
        _Seal(b);
        st.segment_count = b.count;
        return 1;
    }

    int f = Law_Function(line);
    if (f == 5 || f == 6)
        _Segment_Knee(b, line, s_active, S);
    else
        _Segment_General(b, line, steel, emin, emax, s_active, S);
    // The last segment has no successor that would seal it, and merging relies on finite jumps.
    _Seal(b);
    st.segment_count = b.count >= 2 ? _Merge_Segments(st.segments, b.count, p) : b.count;
    // Merging shortens the count but leaves old copies behind it.
    for (int i = st.segment_count; i < MAX_LAW_SEGMENTS; i++)
        _Blank_Segment(&st.segments[i]);
    return 1;
}

int Segment_Mask_Laws(SectionMask* mask)
{
    if (mask == nullptr)
        return 0;
    // Worked out anew on each call. A prestrain angle alone does not set the flag; strain or
    // curvature must be non-zero.
    mask->flags &= ~MASK_LAW_PRESTRAIN;
    int ok = 1;
    for (int i = 0; i < Count_Mask_Laws(mask); i++) {
        StressStrainLine* l = Get_Mask_Law(mask, i);
        if (l == nullptr) {
            // A missing law makes the result 0, yet the remaining laws are still segmented.
            ok = 0;
            continue;
        }
        Segment_Stress_Strain_Line(l, &mask->options);
        if (ok && (l->state.prestrain_plane.strain != 0.0 || l->state.prestrain_plane.curvature != 0.0))
            mask->flags |= MASK_LAW_PRESTRAIN;
    }
    mask->flags |= MASK_SEGMENTS;
    return ok;
}

int Segment_Mask_Laws_One_Side(SectionMask* mask, int side)
{
    if (mask == nullptr)
        return 0;
    // Starts from complete tables, so the result does not depend on a side chosen earlier. A side
    // other than 1 or 2 leaves both sides in place.
    Segment_Mask_Laws(mask);
    if (side == 1 || side == 2) {
        for (int i = 0; i < Count_Mask_Laws(mask); i++) {
            StressStrainLine* l = Get_Mask_Law(mask, i);
            if (l == nullptr)
                continue;
            LawState& st = l->state;
            // Side 1 blanks the segments that end at or below zero strain, side 2 those that end
            // above it. Segments are blanked whole, and segment_count stays the same.
            if (side == 1) {
                for (int j = 0; j < st.segment_count && st.segments[j].strain_to <= 0.0; j++)
                    _Blank_Segment(&st.segments[j]);
            } else {
                for (int j = st.segment_count - 1; j >= 0 && st.segments[j].strain_to > 0.0; j--)
                    _Blank_Segment(&st.segments[j]);
            }
        }
    }
    mask->flags |= MASK_SEGMENTS;
    return 1;
}
