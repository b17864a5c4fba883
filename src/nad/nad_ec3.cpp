/* EN 1993 block of the national annex: compiled-in values, the "#EC3" file
   block with its older forms, compare and copy. */
#include "nad/nad_ec3.h"
#include "kwvlib/kwvscan.h"
#include "nad/nad_files.h"

#include <cmath>
#include <cstring>

static const double E0L_ELASTIC[5]       = { 350, 300, 250, 200, 150 };
static const double E0L_PLASTIC[5]       = { 300, 250, 200, 150, 100 };
static const double E0L_NA_DE[5]         = { 600, 550, 350, 250, 150 };
static const double GAMMA_MF_DEFAULT[4]  = { 1.0, 1.15, 1.15, 1.35 };

static const double NAD_TOLERANCE = 0.0001;

NadEc3Part1Params* Init_NAD_EC3_Part1_Params(NadEc3Part1Params* p)
{
    if (!p)
        return nullptr;
    p->version = 5;
    p->gamma_M0 = 1.0;
    p->gamma_M1 = 1.0;
    p->gamma_M2 = 1.25;
    p->gamma_M0_acc = 1.0;
    p->gamma_M1_acc = 1.0;
    p->gamma_M2_acc = 1.25;
    p->chi_LT_modified = 0;
    p->gamma_M_fi = 1.0;
    p->lambda_LT_0 = 0.4;
    p->beta = 0.75;
    p->f_given = 0;
    p->f = 1.0;
    p->k_c_from_table = 1;
    p->k_c = 1.0;
    memcpy(p->e0_L_elastic, E0L_ELASTIC, sizeof E0L_ELASTIC);
    memcpy(p->e0_L_plastic, E0L_PLASTIC, sizeof E0L_PLASTIC);
    return p;
}

NadEc3Part8Params* Init_NAD_EC3_Part8_Params(NadEc3Part8Params* p)
{
    if (!p)
        return nullptr;
    p->version = 5;
    p->gamma_M3 = 1.25;
    p->gamma_M4 = 1.0;
    p->gamma_M5 = 1.0;
    p->gamma_M6_ser = 1.0;
    p->gamma_M7 = 1.1;
    p->gamma_M3_ser = 1.1;
    p->shear_lag_note = 3;
    p->eta = 1.2;
    memcpy(p->gamma_Mf, GAMMA_MF_DEFAULT, sizeof GAMMA_MF_DEFAULT);
    p->gamma_M_ser = 1.0;
    p->gamma_Mu = 1.1;
    return p;
}

void Init_NAD_EC3_Params(NadEc3Params* b)
{
    if (!b)
        return;
    b->na_de_flag = 0;
    Init_NAD_EC3_Part1_Params(&b->part1);
    Init_NAD_EC3_Part8_Params(&b->part8);
}

/* German national annex to EN 1993-1-1: γM1 1.1, accidental γM2 1.15,
   f applied to χLT, and its own imperfection table. */
NadEc3Part1Params* Init_NAD_EC3_Part1_Params_NA_DE(NadEc3Part1Params* p)
{
    if (!Init_NAD_EC3_Part1_Params(p))
        return nullptr;
    p->gamma_M1 = 1.1;
    p->gamma_M2_acc = 1.15;
    p->chi_LT_modified = 1;
    memcpy(p->e0_L_elastic, E0L_NA_DE, sizeof E0L_NA_DE);
    memcpy(p->e0_L_plastic, E0L_NA_DE, sizeof E0L_NA_DE);
    return p;
}

NadEc3Part8Params* Init_NAD_EC3_Part8_Params_NA_DE(NadEc3Part8Params* p)
{
    return Init_NAD_EC3_Part8_Params(p);
}

void Init_NAD_EC3_Params_NA_DE(NadEc3Params* b)
{
    if (!b)
        return;
    b->na_de_flag = 1;
    Init_NAD_EC3_Part1_Params_NA_DE(&b->part1);
    Init_NAD_EC3_Part8_Params_NA_DE(&b->part8);
}

void Set_NAD_EC3_NA_DE_Flag(NadEc3Params* b, int flag)
{
    if (b)
        b->na_de_flag = flag;
}

/* ---- file block ------------------------------------------------------- */

void Write_NAD_EC3_Part1_Params(FILE* f, const NadEc3Part1Params* p)
{
    if (!f || !p)
        return;
    fprintf(f, " EC3-1 Parameter\n");
    fprintf(f, " %d", 5);          /* always the current version */
    fprintf(f, " %lf %lf %lf %lf %lf %lf", p->gamma_M0, p->gamma_M1, p->gamma_M2,
            p->gamma_M0_acc, p->gamma_M1_acc, p->gamma_M2_acc);
    fprintf(f, " %d %lf\n", p->chi_LT_modified, p->gamma_M_fi);
    fprintf(f, " %lf %lf %d %lf %d %lf\n", p->lambda_LT_0, p->beta, p->f_given, p->f,
            p->k_c_from_table, p->k_c);
    for (int i = 0; i < 5; i++)
        fprintf(f, " %lf", p->e0_L_elastic[i]);
    for (int i = 0; i < 5; i++)
        fprintf(f, " %lf", p->e0_L_plastic[i]);
    fprintf(f, "\n");
}

void Write_NAD_EC3_Part8_Params(FILE* f, const NadEc3Part8Params* p)
{
    if (!f || !p)
        return;
    fprintf(f, " EC3-8 Parameter\n");
    fprintf(f, " %d", 5);
    fprintf(f, " %lf %lf %lf %lf %lf %lf\n", p->gamma_M3, p->gamma_M4, p->gamma_M5,
            p->gamma_M6_ser, p->gamma_M7, p->gamma_M3_ser);
    fprintf(f, " %d %lf\n", p->shear_lag_note, p->eta);
    for (int i = 0; i < 4; i++)
        fprintf(f, " %lf", p->gamma_Mf[i]);
    fprintf(f, "\n");
    fprintf(f, " %lf %lf\n", p->gamma_M_ser, p->gamma_Mu);
}

void Write_NAD_EC3_Params(FILE* f, const NadEc3Params* b)
{
    if (!f || !b)
        return;
    Write_NAD_EC3_Part1_Params(f, &b->part1);
    Write_NAD_EC3_Part8_Params(f, &b->part8);
}

int Read_NAD_EC3_Part1_Params(FILE* f, NadEc3Part1Params* p)
{
    if (!p)
        return 1;
    Init_NAD_EC3_Part1_Params(p);
    p->version = 0;
    if (!f)
        return 1;
    int v = 0;
    if (Read_Values(f, "%d", &v) != 1)
        return 1;
    p->version = v;
    if (Read_Values(f, "%lf", &p->gamma_M0) != 1 || Read_Values(f, "%lf", &p->gamma_M1) != 1 ||
        Read_Values(f, "%lf", &p->gamma_M2) != 1)
        return 1;
    if (v > 0 && (Read_Values(f, "%lf", &p->gamma_M0_acc) != 1 || Read_Values(f, "%lf", &p->gamma_M1_acc) != 1 ||
                  Read_Values(f, "%lf", &p->gamma_M2_acc) != 1))
        return 1;
    if (v > 1 && Read_Values(f, "%d", &p->chi_LT_modified) != 1)
        return 1;
    if (v > 2 && Read_Values(f, "%lf", &p->gamma_M_fi) != 1)
        return 1;
    if (v > 3 && Read_Values(f, "%lf%lf%d%lf%d%lf", &p->lambda_LT_0, &p->beta, &p->f_given, &p->f,
                        &p->k_c_from_table, &p->k_c) != 6)
        return 1;
    if (v > 4) {
        /* the imperfection table is read without a check */
        for (int i = 0; i < 5; i++)
            if (Read_Values(f, "%lf", &p->e0_L_elastic[i]) != 1) break;
        for (int i = 0; i < 5; i++)
            if (Read_Values(f, "%lf", &p->e0_L_plastic[i]) != 1) break;
    }
    return 0;
}

int Read_NAD_EC3_Part8_Params(FILE* f, NadEc3Part8Params* p)
{
    if (!p)
        return 1;
    Init_NAD_EC3_Part8_Params(p);
    p->version = 0;
    if (!f)
        return 1;
    int v = 0;
    if (Read_Values(f, "%d", &v) != 1)
        return 1;
    double* six[6] = { &p->gamma_M3, &p->gamma_M4, &p->gamma_M5,
                       &p->gamma_M6_ser, &p->gamma_M7, &p->gamma_M3_ser };
    for (int i = 0; i < 6; i++)
        if (Read_Values(f, "%lf", six[i]) != 1)
            return 1;
    if (v > 1 && Read_Values(f, "%d%lf", &p->shear_lag_note, &p->eta) != 2)
        return 1;
    if (v > 2)
        for (int i = 0; i < 4; i++)
            if (Read_Values(f, "%lf", &p->gamma_Mf[i]) != 1)
                return 1;
    if (v > 3 && Read_Values(f, "%lf", &p->gamma_M_ser) != 1)
        return 1;
    if (v > 4 && Read_Values(f, "%lf", &p->gamma_Mu) != 1)
        return 1;
    p->version = v;
    return 0;
}

int Read_NAD_EC3_Params(FILE* f, NadEc3Params* b, int current_format)
{
    if (!f || !b)
        return current_format;
    b->na_de_flag = 0;
    Init_NAD_EC3_Part1_Params(&b->part1);
    Init_NAD_EC3_Part8_Params(&b->part8);
    b->part1.version = 0;       /* a sub-block that is not found reads as version 0 */
    b->part8.version = 0;

    int r;
    if (!current_format) {
        r = Seek_NAD_Block_Tag(f, " EC3 Parameter", "#NAD", nullptr);
        if (r != 1) {
            /* oldest form: NA-DE flag, part 1, six connection factors without a version */
            r = Seek_NAD_Block_Tag(f, " EC3-8 Parameter", "#NAD", nullptr);
            if (r != 1)
                return r;
            if (Read_Values(f, "%d", &b->na_de_flag) != 1)
                return 0;
            if (Read_NAD_EC3_Part1_Params(f, &b->part1) != 0)
                return 1;
            double* six[6] = { &b->part8.gamma_M3, &b->part8.gamma_M4, &b->part8.gamma_M5,
                               &b->part8.gamma_M6_ser, &b->part8.gamma_M7, &b->part8.gamma_M3_ser };
            for (int i = 0; i < 6; i++)
                if (Read_Values(f, "%lf", six[i]) != 1)
                    break;
            return 1;
        }
        if (Read_Values(f, "%d", &b->na_de_flag) != 1)
            return 0;
    }
    r = Seek_NAD_Block_Tag(f, " EC3-1 Parameter", "#NAD", nullptr);
    if (r != 1)
        return r;
    if (Read_NAD_EC3_Part1_Params(f, &b->part1) != 0)
        return 1;
    r = Seek_NAD_Block_Tag(f, " EC3-8 Parameter", "#NAD", nullptr);
    if (r != 1)
        return r;
    Read_NAD_EC3_Part8_Params(f, &b->part8);
    return 1;
}

/* ---- compare and copy ------------------------------------------------- */

static int _Differs(double a, double b)
{
    return fabs(a - b) > NAD_TOLERANCE;
}

int Compare_NAD_EC3_Part1_Params(const NadEc3Part1Params* a, const NadEc3Part1Params* b)
{
    if (!a || !b)
        return 1;
    if (a->version < 2 || b->version < 2)
        return 0;
    if (_Differs(a->gamma_M0, b->gamma_M0) || _Differs(a->gamma_M1, b->gamma_M1) ||
        _Differs(a->gamma_M2, b->gamma_M2) || _Differs(a->gamma_M0_acc, b->gamma_M0_acc) ||
        _Differs(a->gamma_M1_acc, b->gamma_M1_acc) || _Differs(a->gamma_M2_acc, b->gamma_M2_acc) ||
        a->chi_LT_modified != b->chi_LT_modified || _Differs(a->gamma_M_fi, b->gamma_M_fi) ||
        _Differs(a->lambda_LT_0, b->lambda_LT_0) || _Differs(a->beta, b->beta) ||
        a->f_given != b->f_given || _Differs(a->f, b->f) ||
        a->k_c_from_table != b->k_c_from_table || _Differs(a->k_c, b->k_c))
        return 1;
    for (int i = 0; i < 5; i++)
        if (_Differs(a->e0_L_elastic[i], b->e0_L_elastic[i]) ||
            _Differs(a->e0_L_plastic[i], b->e0_L_plastic[i]))
            return 1;
    return 0;
}

int Compare_NAD_EC3_Part8_Params(const NadEc3Part8Params* a, const NadEc3Part8Params* b)
{
    if (!a || !b)
        return 1;
    if (a->version <= 0 || b->version <= 0)
        return 0;
    if (_Differs(a->gamma_M3, b->gamma_M3) || _Differs(a->gamma_M4, b->gamma_M4) ||
        _Differs(a->gamma_M5, b->gamma_M5) || _Differs(a->gamma_M6_ser, b->gamma_M6_ser) ||
        _Differs(a->gamma_M7, b->gamma_M7) || _Differs(a->gamma_M3_ser, b->gamma_M3_ser) ||
        a->shear_lag_note != b->shear_lag_note || _Differs(a->eta, b->eta) ||
        _Differs(a->gamma_M_ser, b->gamma_M_ser) || _Differs(a->gamma_Mu, b->gamma_Mu))
        return 1;
    for (int i = 0; i < 4; i++)
        if (_Differs(a->gamma_Mf[i], b->gamma_Mf[i]))
            return 1;
    return 0;
}

int Compare_NAD_EC3_Params(const NadEc3Params* a, const NadEc3Params* b)
{
    if (!a || !b)
        return 1;
    if (Compare_NAD_EC3_Part1_Params(&a->part1, &b->part1))
        return 1;
    if (a->na_de_flag != b->na_de_flag)
        return 1;
    return Compare_NAD_EC3_Part8_Params(&a->part8, &b->part8);
}

void Copy_NAD_EC3_Part1_Params(NadEc3Part1Params* dst, const NadEc3Part1Params* src)
{
    if (!dst || !src)
        return;
    int version = dst->version;
    *dst = *src;
    dst->version = version;
}

void Copy_NAD_EC3_Part8_Params(NadEc3Part8Params* dst, const NadEc3Part8Params* src)
{
    if (!dst || !src)
        return;
    int version = dst->version;
    *dst = *src;
    dst->version = version;
}

void Copy_NAD_EC3_Params(NadEc3Params* dst, const NadEc3Params* src)
{
    if (!dst || !src)
        return;
    Copy_NAD_EC3_Part1_Params(&dst->part1, &src->part1);
    Copy_NAD_EC3_Part8_Params(&dst->part8, &src->part8);
}
