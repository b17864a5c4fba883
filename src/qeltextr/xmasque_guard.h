#ifndef QELTEXTR_XMASQUE_GUARD_H
#define QELTEXTR_XMASQUE_GUARD_H

/* Guards that save a program-wide value of the nonlinear analysis on entry
   and write it back on every way out. */

#include "qeltextr/xmasque.h"

struct OptionWordGuard {
    int saved;
    OptionWordGuard() : saved(Get_Integration_Options()) {}
    ~OptionWordGuard() { Set_Integration_Options(saved); }
};

struct DoubleGuard {
    double& value;
    double saved;
    explicit DoubleGuard(double& v) : value(v), saved(v) {}
    ~DoubleGuard() { value = saved; }
};

struct FactorSetGuard {
    double factors[4];
    int active;
    FactorSetGuard() { active = Get_Factor_Set(factors) != nullptr; }
    ~FactorSetGuard() { Set_Factor_Set(active ? factors : nullptr); }
};

/* The mask's reference system and options. */
struct MaskStateGuard {
    SectionMask* mask;
    double system[3];
    LawOptions options;
    explicit MaskStateGuard(SectionMask* m) : mask(m)
    {
        system[0] = m->origin_y;
        system[1] = m->origin_z;
        system[2] = m->angle;
        options = m->options;
    }
    ~MaskStateGuard()
    {
        Set_Mask_System_From(mask, system, 0);
        Set_Mask_Options(mask, &options);
    }
};

#endif
