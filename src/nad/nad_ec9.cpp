/* EN 1999-1-1 block: compiled-in values, file block in its versions,
   compare, copy and the printed table. */
#include "nad/nad_ec9.h"
#include "kwvlib/kwvscan.h"
#include "nad/nad.h"
#include "nad/nad_filter.h"
#include "nad/standards.h"
#include "platform/diduvudoder.h"
#include "platform/print_symbols.h"

#include <cmath>
#include <cstdio>

// Keeps one block of aluminium design factors and carries it between memory, the annex file and a
// printed table. Reading first fills the block with the recommended values and then overlays what
// the stored version holds, so older files still give a full set. Writing puts out the newest
// layout whatever version the block carries. Printing takes the current annex's block and reloads
// the shared display flags before it chooses the rows.
NadEc9Params* Init_NAD_EC9_Params(NadEc9Params* b)
{
    if (!b)
        return nullptr;
    b->na_de_flag = 0;
    b->version = 5;
    b->gamma_M0 = 1.1;
    b->gamma_M1 = 1.1;
    b->gamma_M2 = 1.25;
    b->gamma_Mp = 1.25;
    b->gamma_Mw = 1.25;
    b->gamma_Ms_ser = 1.1;
    b->gamma_Ms_ult = 1.25;
    b->gamma_Ma = 3.0;
    b->gamma_Mp_ser = 1.0;
    b->C = 1.2;
    return b;
}

NadEc9Params* Init_NAD_EC9_Params_NA_DE(NadEc9Params* b)
{
    // Both variants hold the same numbers here; only the flag differs. The inner call also does
    // the null test.
    if (!Init_NAD_EC9_Params(b))
        return nullptr;
    b->na_de_flag = 1;
    return b;
}

void Set_NAD_EC9_NA_DE_Flag(NadEc9Params* b, int flag)
{
    if (b)
        b->na_de_flag = flag;
}

/* Version 5: gamma_M1 stands last (version 4 held it after gamma_M0). */
int Write_NAD_EC9_Params(FILE* f, const NadEc9Params* b)
{
    if (!f || !b)
        return 0;
    int r;
    // The literal 5 is written, not b->version: a block read from a version 3 file goes out in the
    // version 5 order, which the lines below follow.
    if ((r = fprintf(f, " %d\n", 5)) < 0) return r;
    if ((r = fprintf(f, " %d\n", b->na_de_flag)) < 0) return r;
    if ((r = fprintf(f, " %lf %lf", b->gamma_M0, b->gamma_M2)) < 0) return r;
    const double v[7] = { b->gamma_Mp, b->gamma_Mw, b->gamma_Ms_ser, b->gamma_Ms_ult, b->gamma_Ma,
                          b->gamma_Mp_ser, b->C };
    for (int i = 0; i < 7; i++)
        if ((r = fprintf(f, " %lf", v[i])) < 0)
            return r;
    return fprintf(f, " %lf\n", b->gamma_M1);
}

/* Versions 1 to 3 hold no gamma_M1 (it is gamma_M0); versions above 5 are
   read as 5. */
int Read_NAD_EC9_Params(FILE* f, NadEc9Params* b)
{
    if (!f || !b)
        return 0;
    // Must come before the reads, because each early return leaves the values not yet read at
    // these defaults.
    Init_NAD_EC9_Params(b);
    int version;
    int r = Read_Values(f, "%d", &version);
    if (r != 1)
        return r;
    if ((r = Read_Values(f, "%d", &b->na_de_flag)) != 1)
        return r;
    // Stored only after the flag was read, so a failure before this point leaves version 5 in the
    // block.
    b->version = version;
    // r is 1 here: such a file counts as success and keeps the recommended values, with its own
    // flag and version.
    if (version <= 0)
        return r;
    if ((r = Read_Values(f, "%lf", &b->gamma_M0)) != 1)
        return r;
    if (version == 4) {
        if ((r = Read_Values(f, "%lf", &b->gamma_M1)) != 1)
            return r;
    } else {
        // For version 5 this is provisional, until the last read replaces it. With gamma_M0 = 1.1,
        // gamma_M1 stays 1.1 if that read fails.
        b->gamma_M1 = b->gamma_M0;
    }
    double* group1[2] = { &b->gamma_M2, &b->gamma_Mp };
    for (int i = 0; i < 2; i++)
        if ((r = Read_Values(f, "%lf", group1[i])) != 1)
            return r;
    // Version 1 ends after three numbers (gamma_M0, gamma_M2, gamma_Mp), version 2 after eight,
    // and version 3 adds C as the ninth.
    if (version <= 1)
        return r;
    double* group2[5] = { &b->gamma_Mw, &b->gamma_Ms_ser, &b->gamma_Ms_ult, &b->gamma_Ma, &b->gamma_Mp_ser };
    for (int i = 0; i < 5; i++)
        if ((r = Read_Values(f, "%lf", group2[i])) != 1)
            return r;
    if (version <= 2)
        return r;
    // Version 4 also stops here, since its gamma_M1 was read second; reading on would consume
    // input beyond the block.
    if ((r = Read_Values(f, "%lf", &b->C)) != 1 || version <= 4)
        return r;
    return Read_Values(f, "%lf", &b->gamma_M1);
}

// Pairs equal members for the comparison. The order is not the file order, and i must be 0 to 9 as
// it is not checked.
static const double* _Values(const NadEc9Params* b, int i)
{
    const double* v[10] = { &b->gamma_M0, &b->gamma_M1, &b->gamma_M2, &b->gamma_Mp, &b->gamma_Mw,
                            &b->gamma_Ms_ser, &b->gamma_Ms_ult, &b->gamma_Ma, &b->gamma_Mp_ser, &b->C };
    return v[i];
}

int Compare_NAD_EC9_Params(const NadEc9Params* a, const NadEc9Params* b)
{
    // The version is left out of the comparison, so blocks from different file versions can be
    // equal. Factors 1.1 and 1.10005 match, 1.1 and 1.1002 do not.
    if (!a || !b || a->na_de_flag != b->na_de_flag)
        return 0;
    for (int i = 0; i < 10; i++)
        if (fabs(*_Values(a, i) - *_Values(b, i)) > 0.0001)
            return 0;
    return 1;
}

void Copy_NAD_EC9_Params(NadEc9Params* dst, const NadEc9Params* src)
{
    if (!dst || !src)
        return;
    // Saved before the whole-struct assignment overwrites it; dst must therefore hold a set
    // version already.
    int version = dst->version;
    *dst = *src;
    dst->version = version;
}

int NAD_EC9_RULE_FLAGS[3];

void Load_NAD_EC9_Rule_Flags()
{
    for (int i = 0; i < 3; i++)
        NAD_EC9_RULE_FLAGS[i] = 0;
    if (!NAD_Display_Filter_Has_Masks()) {
        for (int i = 0; i < 3; i++)
            NAD_EC9_RULE_FLAGS[i] = 1;
        return;
    }
    for (int i = 0; i < 3; i++)
        NAD_EC9_RULE_FLAGS[i] = Is_NAD_Rule_Shown(9, i);
}

static void _Factor_Row(FILE* s, const char* subscript, double value, const char* meaning)
{
    char symbol[32];
    snprintf(symbol, sizeof symbol, G_GAMMA "╬\\%s╬r", subscript);
    // The precision 11 cuts the symbol as well as padding it, and it counts the markup characters
    // too. A value of 1.25 prints as "1.25" plus one blank.
    fprintf(s, "              %-11.11s = %-5.2lf               %-40s\n", symbol, value, meaning);
}

void Print_NAD_EC9_Params(FILE* s)
{
    const NadEc9Params* b = Get_NAD_EC9_Params();
    if (!s || !b)
        return;
    // Refreshed on every print, so the rows follow the display filter as it stands now.
    Load_NAD_EC9_Rule_Flags();
    const int* F = NAD_EC9_RULE_FLAGS;
    PRL_setFlags(s, 896);
    PRL_reserveSpaceCM(s, 6.0);
    fprintf(s, "#SHOWTABLE\n0 0 1\n");
    fprintf(s, " %s\n", Get_Standard_Designation(29, 0, 0));
    fprintf(s, "0 0 -1 -1\n");
    fprintf(s, "#END_OF_TEXT\n");
    PRL_setYPositionCM(s, 1, -0.5);
    fprintf(s, "#SHOWTABLE\n0 0 0\n");
    fprintf(s, "1 0 -1 -1 2\n 12 42\n");
    fprintf(s, " Kapitel      Wert                          Bedeutung\n");
    if (F[0]) {
        char subscript[8];
        fprintf(s, " 6.1.3(1)     Teilsicherheitsbeiwerte für   Querschnitte / Bauteile \n");
        snprintf(subscript, sizeof subscript, "M%d", 0);
        _Factor_Row(s, subscript, b->gamma_M0, "Querschnittsversagen");
        snprintf(subscript, sizeof subscript, "M%d", 1);
        _Factor_Row(s, subscript, b->gamma_M1, "Stabilitätsversagen");
        // Nested: the gamma_M2 row needs both flags, so F[1] alone prints nothing.
        if (F[1]) {
            snprintf(subscript, sizeof subscript, "M%d", 2);
            _Factor_Row(s, subscript, b->gamma_M2, "Bruchversagen infolge Zug");
        }
    }
    fprintf(s, " 6.2.1(5)     Beanspruchbark. d. Querschn.\n");
    // Printed whatever the flags say; with F = {0, 1, 1} this is the only value row in the table.
    fprintf(s, "              %-7.7s = %-5.2lf               %-40s\n", "C", b->C, "Konstante, ANMERKUNG 2");
    if (F[0] && F[2]) {
        fprintf(s, " 8.1.1(2)     Teilsicherheitsbeiwerte für   Anschlüsse\n");
        _Factor_Row(s, "Mp", b->gamma_Mp, "Bolzenverbindungen");
        _Factor_Row(s, "Mw", b->gamma_Mw, "Schweißverbindungen");
        _Factor_Row(s, "Ms,ser", b->gamma_Ms_ser, "Gleitwiderstand im GZ d. Gebrauchst.");
        _Factor_Row(s, "Ms,ult", b->gamma_Ms_ult, "Gleitwiderstand im GZ d. Tragf.");
        _Factor_Row(s, "Ma", b->gamma_Ma, "Geklebte Verbindungen");
        _Factor_Row(s, "Mp,ser", b->gamma_Mp_ser, "Bolzen im GZ d. Gebrauchst.");
    }
    fprintf(s, "\n");
    fprintf(s, "#END_OF_TEXT\n");
}
