#ifndef TESTS_STAHL_EC3_KOMPONENTEN_ANNEX_SCOPE_H
#define TESTS_STAHL_EC3_KOMPONENTEN_ANNEX_SCOPE_H

/* The steel block of one supplied national annex, made current for one test
   as an activation does (its compiled-in values), and restored afterwards. */

#include "nad/nad.h"
#include "nad/nad_ec3.h"

enum { ANNEX_STANDARD = 0, ANNEX_DE = 1 };

class AnnexScope {
public:
    explicit AnnexScope(int annex) : saved_(*Get_NAD_EC3_Params()), saved_flag_(Get_NAD_Record()->na_de_flag)
    {
        Get_NAD_Record()->na_de_flag = annex == ANNEX_DE;
        if (annex == ANNEX_DE)
            Init_NAD_EC3_Params_NA_DE(Get_NAD_EC3_Params());
        else
            Init_NAD_EC3_Params(Get_NAD_EC3_Params());
    }
    ~AnnexScope()
    {
        *Get_NAD_EC3_Params() = saved_;
        Get_NAD_Record()->na_de_flag = saved_flag_;
    }

private:
    NadEc3Params saved_;
    int saved_flag_;
};

/* Both supplied annexes with the name a failure message shows. */
struct AnnexCase { int annex; const char* name; };
static const AnnexCase BOTH_ANNEXES[] = { { ANNEX_STANDARD, "standard" }, { ANNEX_DE, "NA-DE" } };

#endif
