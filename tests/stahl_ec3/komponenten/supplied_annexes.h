#ifndef TESTS_KOMPONENTEN_SUPPLIED_ANNEXES_H
#define TESTS_KOMPONENTEN_SUPPLIED_ANNEXES_H
/* The national annexes the program is supplied with, and one whose steel
   factors all differ, for tests that run a component with the standard
   partial factors as a new item does. The values are those of the annex
   tables, typed here. */
#include "nad/nad.h"

struct SuppliedAnnex {
    const char* name;
    int custom;                 /* 1: the factors below are written into the block */
    int na_de;
    double gamma_M0, gamma_M1, gamma_M2, gamma_M3, gamma_M5, gamma_M7;
};

static const SuppliedAnnex SUPPLIED_ANNEXES[] = {
    { "Standard", 0, 0, 1.0, 1.0, 1.25, 1.25, 1.0, 1.1 },
    { "Deutschland", 0, 1, 1.0, 1.1, 1.25, 1.25, 1.0, 1.1 },
    { "every factor its own", 1, 0, 1.05, 1.15, 1.3, 1.35, 1.2, 1.12 },
};

/* The annex record of the program replaced for the scope of a test and
   given back whole at its end. */
class SuppliedAnnexScope {
public:
    explicit SuppliedAnnexScope(const SuppliedAnnex& a) : saved_(*Get_NAD_Record())
    {
        NadEc3Params* p = Get_NAD_EC3_Params();
        if (a.na_de)
            Init_NAD_EC3_Params_NA_DE(p);
        else
            Init_NAD_EC3_Params(p);
        Get_NAD_Record()->na_de_flag = a.na_de;
        if (a.custom) {
            p->part1.gamma_M0 = a.gamma_M0;
            p->part1.gamma_M1 = a.gamma_M1;
            p->part1.gamma_M2 = a.gamma_M2;
            p->part8.gamma_M3 = a.gamma_M3;
            p->part8.gamma_M5 = a.gamma_M5;
            p->part8.gamma_M7 = a.gamma_M7;
        }
    }
    ~SuppliedAnnexScope() { *Get_NAD_Record() = saved_; }
    SuppliedAnnexScope(const SuppliedAnnexScope&) = delete;
    SuppliedAnnexScope& operator=(const SuppliedAnnexScope&) = delete;

private:
    NadRecord saved_;
};

#endif
