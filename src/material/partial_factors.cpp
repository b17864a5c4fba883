/* Partial factors: fill from the national annex, copy, compare, file block. */
#include "kwvlib/blockver.h"
#include "material/partial_factors.h"
#include "kwvlib/kwvscan.h"
#include "nad/nad.h"
#include "platform/print_symbols.h"
#include "stahl_ec3/verdict.h"

#include <cmath>
#include <cstring>

// Keeps the partial factors of a record: takes them from the national annex, copies, compares,
// saves, reads and prints them. Fill_Partial_Factors touches only records with take_from_annex
// set, so typed factors survive a change of annex. Writing and comparing go through _Factor_List,
// whose order Read_Partial_Factors repeats by hand, so the two must change together. The version
// written at the head of the block decides how many of the trailing factors are read back.
// Printing uses an order of its own.
static const int PARTIAL_FACTORS_VERSION = 3;

// The target may be null, in which case the call only tells whether the annex block exists. When
// that block is missing, the target stays unchanged.
const void* Fill_Annex_Factors(int source, AnnexFactors* a)
{
    if (source == FACTOR_SOURCE_EC3) {
        const NadEc3Params* ec3 = Get_NAD_EC3_Params();
        if (ec3 && a) {
            a->gamma_M0 = ec3->part1.gamma_M0;
            a->gamma_M1 = ec3->part1.gamma_M1;
            a->gamma_M2 = ec3->part1.gamma_M2;
            a->gamma_M3 = ec3->part8.gamma_M3;
            a->gamma_M4 = ec3->part8.gamma_M4;
            a->gamma_M5 = ec3->part8.gamma_M5;
            a->gamma_M6_ser = ec3->part8.gamma_M6_ser;
            a->gamma_M7 = ec3->part8.gamma_M7;
            a->gamma_M3_ser = ec3->part8.gamma_M3_ser;
        }
        return ec3;
    }
    // Only two factors are written; the other seven keep what the target held before, so a fresh
    // target should be zeroed first.
    if (source == FACTOR_SOURCE_EC9) {
        const NadEc9Params* ec9 = Get_NAD_EC9_Params();
        if (ec9 && a) {
            a->gamma_M0 = ec9->gamma_M0;
            a->gamma_M1 = ec9->gamma_M1;
        }
        return ec9;
    }
    if (a)
        memset(a, 0, sizeof *a);
    return nullptr;
}

double Get_Annex_Gamma_M_ser()
{
    const NadEc3Params* ec3 = Get_NAD_EC3_Params();
    return ec3 ? ec3->part8.gamma_M_ser : 0.0;
}

double Get_Annex_Gamma_M_fi()
{
    const NadEc3Params* ec3 = Get_NAD_EC3_Params();
    return ec3 ? ec3->part1.gamma_M_fi : 0.0;
}

void Fill_Partial_Factors(PartialFactors* p)
{
    // A record with typed factors is left alone here, which makes the call harmless for either
    // kind.
    if (!p || !p->take_from_annex)
        return;
    Fill_Annex_Factors(p->source, &p->annex);
    // Serviceability, fire and anchorage factors come from the EN 1993 block whatever the source
    // is, and are 0 without it.
    const NadEc3Params* ec3 = Get_NAD_EC3_Params();
    p->gamma_M_ser = ec3 ? ec3->part8.gamma_M_ser : 0.0;
    p->gamma_M_fi = ec3 ? ec3->part1.gamma_M_fi : 0.0;
    p->gamma_Mu = ec3 ? ec3->part8.gamma_Mu : 0.0;
}

void Init_Partial_Factors(PartialFactors* p)
{
    // All zero also means typed factors and source EN 1993. A caller that wants annex values must
    // set take_from_annex before Fill_Partial_Factors.
    if (p)
        memset(p, 0, sizeof *p);
}

void Copy_Partial_Factors(const PartialFactors* src, PartialFactors* dst)
{
    if (!dst)
        return;
    // A null source leaves the target zeroed. The two must be different records, because the
    // target is cleared before the source is read.
    memset(dst, 0, sizeof *dst);
    if (src)
        *dst = *src;
}

/* The twelve factors in file order. */
static void _Factor_List(const PartialFactors* p, const double* out[12])
{
    // The pointers lead into the caller's record and are valid only as long as it is. gamma_M3_ser
    // stands ninth, after gamma_M7, not beside gamma_M3.
    const AnnexFactors& a = p->annex;
    const double* list[12] = { &a.gamma_M0, &a.gamma_M1, &a.gamma_M2, &a.gamma_M3, &a.gamma_M4,
                               &a.gamma_M5, &a.gamma_M6_ser, &a.gamma_M7, &a.gamma_M3_ser,
                               &p->gamma_M_ser, &p->gamma_M_fi, &p->gamma_Mu };
    // The size is taken from the local array; out is a mere pointer inside the function, and its
    // sizeof would be too small.
    memcpy(out, list, sizeof list);
}

int Compare_Partial_Factors(const PartialFactors* a, const PartialFactors* b)
{
    // A null record equals nothing, not even another null. The source is not compared.
    if (!a || !b || a->take_from_annex != b->take_from_annex)
        return 0;
    const double* fa[12];
    const double* fb[12];
    _Factor_List(a, fa);
    _Factor_List(b, fb);
    for (int i = 0; i < 12; i++)
        if (fabs(*fa[i] - *fb[i]) > 0.01)
            return 0;
    return 1;
}

// Returns 0 on success and 1 on failure, as the reader does. The source is not part of the block.
int Write_Partial_Factors(FILE* f, const PartialFactors* p)
{
    if (!f || !p)
        return 1;
    const double* v[12];
    _Factor_List(p, v);
    if (fprintf(f, " %d\n", PARTIAL_FACTORS_VERSION) < 0 || fprintf(f, " %d\n", p->take_from_annex) < 0)
        return 1;
    for (int i = 0; i < 12; i++)
        if (fprintf(f, " %lf", *v[i]) < 0)
            return 1;
    if (fprintf(f, "\n") < 0)
        return 1;
    return 0;
}

// A failure midway leaves the record partly filled. Factors that an older block lacks, and the
// source, keep the caller's values, so the record should be initialised first.
int Read_Partial_Factors(FILE* f, PartialFactors* p)
{
    if (!f || !p)
        return 1;
    int version = 0;
    if (Read_Values(f, "%d", &version) != 1)
        return 1;
    if (!Check_Block_Version(version, PARTIAL_FACTORS_VERSION, 0))
        return 1;
    // Versions from 9999 up are read in the current layout, with all twelve factors.
    if (version > 9998)
        version = PARTIAL_FACTORS_VERSION;
    if (Read_Values(f, "%d", &p->take_from_annex) != 1)
        return 1;
    AnnexFactors& a = p->annex;
    double* nine[9] = { &a.gamma_M0, &a.gamma_M1, &a.gamma_M2, &a.gamma_M3, &a.gamma_M4,
                        &a.gamma_M5, &a.gamma_M6_ser, &a.gamma_M7, &a.gamma_M3_ser };
    for (double* v : nine)
        if (Read_Values(f, "%lf", v) != 1)
            return 1;
    // Each version added one factor at the end: version 0 stops after the nine, 1 adds
    // gamma_M_ser, 2 gamma_M_fi and 3 gamma_Mu.
    if (version > 0 && Read_Values(f, "%lf", &p->gamma_M_ser) != 1)
        return 1;
    if (version > 1 && Read_Values(f, "%lf", &p->gamma_M_fi) != 1)
        return 1;
    if (version > 2 && Read_Values(f, "%lf", &p->gamma_Mu) != 1)
        return 1;
    return 0;
}

/* ---- print lines ----------------------------------------------------- */

enum {
    // This is the print order and differs from the file order: M3_SER follows M3, and M6_SER comes
    // before M5. It indexes both FACTOR_LINE_TABLE and the values in Print_Partial_Factors.
    LINE_M0, LINE_M1, LINE_M2, LINE_M3, LINE_M3_SER, LINE_M4, LINE_M6_SER, LINE_M5, LINE_M7,
    LINE_M_SER, LINE_M_FI, LINE_MU, FACTOR_LINES
};

struct FactorPrintLine {
    // Takes two arguments, the line lead and the factor.
    const char* format;
    int         mask;       /* bits that select the line */
};

/* In print order; 0xC0 is the font's γ. */
static const FactorPrintLine FACTOR_LINE_TABLE[FACTOR_LINES] = {
    { "%sBeanspruchbarkeit von Querschnitten " G_GAMMA "╬\\M0╬r = %.2lf\n", 0x4 | 0x10 | 0x40 | 0x100 },
    { "%sBeanspruchbarkeit von Bauteilen bei Stabilitätsversagen " G_GAMMA "╬\\M1╬r = %.2lf\n", 0x8 },
    { "%sBeanspruchbarkeit von Schrauben, Schweißnähten, Blechen auf Lochleibung " G_GAMMA "╬\\M2╬r = %.2lf\n",
      0x1 | 0x2 | 0x10 | 0x20 | 0x40 },
    { "%sGleitfestigkeit (Kategorie C) " G_GAMMA "╬\\M3╬r = %.2lf\n", 0x100 },
    { "%sGleitfestigkeit im GZG (Kategorie B) " G_GAMMA "╬\\M3,ser╬r = %.2lf\n", 0x80 },
    { "%sLochleibungsbeanspruchbarkeit von Injektionsschrauben " G_GAMMA "╬\\M4╬r = %.2lf\n", 0x20 },
    { "%sBeanspruchbarkeit von Bolzen im GZG " G_GAMMA "╬\\M6,ser╬r = %.2lf\n", 0x40 },
    { "%sBeanspruchbarkeit von Hohlprofilverbindungen " G_GAMMA "╬\\M5╬r = %.2lf\n", 0x1000 },
    { "%sVorspannung hochfester Schrauben " G_GAMMA "╬\\M7╬r = %.2lf\n", 0x200 },
    { "%sGebrauchstauglichkeit " G_GAMMA "╬\\M,ser╬r = %.2lf\n", 0x400 },
    { "%sBeanspruchbarkeit von Bauteilen im Brandfall " G_GAMMA "╬\\M,fi╬r = %.2lf\n", 0x800 },
    { "%sBeanspruchbarkeit der Verankerung " G_GAMMA "╬\\Mu╬r = %.2lf\n", 0x2000 },
};

void Print_Partial_Factors(const PartialFactors* p, PrintStream* s, int mask)
{
    if (!p || !s)
        return;
    const AnnexFactors& a = p->annex;
    // Must follow the LINE_ order exactly, or a factor appears under another one's text.
    const double values[FACTOR_LINES] = { a.gamma_M0, a.gamma_M1, a.gamma_M2, a.gamma_M3, a.gamma_M3_ser,
                                          a.gamma_M4, a.gamma_M6_ser, a.gamma_M5, a.gamma_M7,
                                          p->gamma_M_ser, p->gamma_M_fi, p->gamma_Mu };
    if (!p->take_from_annex)
        Print_List_Text(s, "%s╬SSicherheitsbeiwerte unabhängig von den Vorgaben des Eurocodes\n", LINE_LEAD);
    // One bit can select several lines: mask 0x40 prints M0, M2 and M6,ser. The M5 line needs bit
    // 0x1000.
    for (int i = 0; i < FACTOR_LINES; i++) {
        /* without a mask every line but the one of γM5 */
        int wanted = mask == 0 ? i != LINE_M5 : (mask & FACTOR_LINE_TABLE[i].mask) != 0;
        if (wanted)
            Print_List_Text(s, FACTOR_LINE_TABLE[i].format, LINE_LEAD, values[i]);
    }
}

int Partial_Factor_Below_Least(double gamma)
{
    // Exactly 1.0 is not below. Zero and negative values give 1 too, so callers have to sort out
    // factors that are not set.
    return gamma < PARTIAL_FACTOR_LEAST;
}

double Partial_Factor_In_Use(int standard, double stored, double AnnexFactors::*factor)
{
    // A null member pointer also gives the stored value.
    if (!standard || !factor)
        return stored;
    AnnexFactors annex;
    Fill_Annex_Factors(FACTOR_SOURCE_EC3, &annex);
    return annex.*factor;
}

double Annex_Factor_Of_Index(const char* index)
{
    static const struct {
        const char* index;
        double AnnexFactors::*factor;
    } BY_INDEX[] = {
        {"M0", &AnnexFactors::gamma_M0}, {"M1", &AnnexFactors::gamma_M1}, {"M2", &AnnexFactors::gamma_M2},
        {"M3", &AnnexFactors::gamma_M3}, {"M4", &AnnexFactors::gamma_M4}, {"M5", &AnnexFactors::gamma_M5},
        {"M7", &AnnexFactors::gamma_M7},
    };
    // The whole subscript must match, so "M3,ser" does not find M3. A null index gives 0.
    for (const auto& b : BY_INDEX)
        if (index && strcmp(index, b.index) == 0)
            return Partial_Factor_In_Use(1, 0.0, b.factor);
    return 0.0;
}
