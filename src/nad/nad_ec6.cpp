/* EN 1996-1-1 block: compiled-in values, file block, compare, copy and the
   printed table. */
#include "nad/nad_ec6.h"
#include "kwvlib/kwvscan.h"
#include "nad/nad.h"
#include "nad/nad_filter.h"
#include "nad/standards.h"
#include "platform/diduvudoder.h"
#include "platform/print_symbols.h"

#include <cmath>

// Supplies the four masonry safety factors and the NA-DE flag from recommended or German values or
// from a file, and writes, compares, copies and prints them. Unlike the timber block, the reader
// starts from 0 instead of these defaults, so a caller that wants them after a failed read must
// call an Init function again. The compare is also the other way round: 1 means equal. Printing
// fetches the current annex's block and reloads the global display flags before it writes the
// table.
NadEc6Params* Init_NAD_EC6_Params(NadEc6Params* b)
{
    if (!b)
        return nullptr;
    b->na_de_flag = 0;
    b->gamma_M_persistent = 1.5;
    b->gamma_M_accidental = 1.5;
    b->gamma_M_seismic = 1.5;
    b->gamma_M_serviceability = 1.0;
    return b;
}

NadEc6Params* Init_NAD_EC6_Params_NA_DE(NadEc6Params* b)
{
    if (!b)
        return nullptr;
    b->na_de_flag = 1;
    b->gamma_M_persistent = 1.5;
    b->gamma_M_accidental = 1.3;
    b->gamma_M_seismic = 1.2;
    b->gamma_M_serviceability = 1.0;
    return b;
}

void Set_NAD_EC6_NA_DE_Flag(NadEc6Params* b, int flag)
{
    if (b)
        b->na_de_flag = flag;
}

// The version is the literal 1, as the block keeps none of its own. %lf writes six decimals, so a
// factor read back stays well within the 0.0001 that the compare allows.
int Write_NAD_EC6_Params(FILE* f, const NadEc6Params* b)
{
    if (!f || !b)
        return 0;
    int r;
    if ((r = fprintf(f, " %d\n", 1)) < 0) return r;
    if ((r = fprintf(f, " %d\n", b->na_de_flag)) < 0) return r;
    if ((r = fprintf(f, " %lf", b->gamma_M_persistent)) < 0) return r;
    if ((r = fprintf(f, " %lf", b->gamma_M_accidental)) < 0) return r;
    if ((r = fprintf(f, " %lf", b->gamma_M_seismic)) < 0) return r;
    return fprintf(f, " %lf\n", b->gamma_M_serviceability);
}

/* The factors start from 0, not from the defaults: a block of version 0 or
   one that breaks off leaves 0 where it ends. */
int Read_NAD_EC6_Params(FILE* f, NadEc6Params* b)
{
    if (!f || !b)
        return 0;
    b->na_de_flag = 0;
    b->gamma_M_persistent = b->gamma_M_accidental = b->gamma_M_seismic = b->gamma_M_serviceability = 0;
    int version;
    if (Read_Values(f, "%d", &version) != 1)
        return 0;
    // The flag is read before the version is tested, so a block of version 0 still delivers its
    // flag although the result is 0. The stream has to stand at the version number, since no tag
    // is searched here.
    if (Read_Values(f, "%d", &b->na_de_flag) != 1 || version <= 0)
        return 0;
    // The pointers stand in the order in which the factors are written; changing one side alone
    // would mix up the design situations without any read error.
    double* v[4] = { &b->gamma_M_persistent, &b->gamma_M_accidental, &b->gamma_M_seismic,
                     &b->gamma_M_serviceability };
    for (int i = 0; i < 4; i++)
        if (Read_Values(f, "%lf", v[i]) != 1)
            return 0;
    return 1;
}

// Returns 1 for equal and 0 for different or null, the opposite of Compare_NAD_EC5_Params.
// Rounding from the file is tolerated: 1.5 and 1.50005 count as equal, 1.5 and 1.501 do not.
int Compare_NAD_EC6_Params(const NadEc6Params* a, const NadEc6Params* b)
{
    if (!a || !b || a->na_de_flag != b->na_de_flag)
        return 0;
    return fabs(a->gamma_M_persistent - b->gamma_M_persistent) <= 0.0001
        && fabs(a->gamma_M_accidental - b->gamma_M_accidental) <= 0.0001
        && fabs(a->gamma_M_seismic - b->gamma_M_seismic) <= 0.0001
        && fabs(a->gamma_M_serviceability - b->gamma_M_serviceability) <= 0.0001;
}

void Copy_NAD_EC6_Params(NadEc6Params* dst, const NadEc6Params* src)
{
    if (dst && src)
        *dst = *src;
}

int NAD_EC6_RULE_FLAGS[2];

// Flag 0 governs the whole group of factors and flag 1 the accidental and seismic lines within it.
// Without masks the group is on, and those two lines appear only for applications 94 and 100.
void Load_NAD_EC6_Rule_Flags()
{
    if (NAD_Display_Filter_Has_Masks()) {
        NAD_EC6_RULE_FLAGS[0] = Is_NAD_Rule_Shown(6, 0);
        NAD_EC6_RULE_FLAGS[1] = Is_NAD_Rule_Shown(6, 1);
    } else {
        int application = Select_NAD_Display_Filter_Item();
        NAD_EC6_RULE_FLAGS[0] = 1;
        NAD_EC6_RULE_FLAGS[1] = application == 94 || application == 100;
    }
}

void Print_NAD_EC6_Params(FILE* s)
{
    const NadEc6Params* b = Get_NAD_EC6_Params();
    if (!s || !b)
        return;
    Load_NAD_EC6_Rule_Flags();
    PRL_setFlags(s, 896);
    PRL_reserveSpaceCM(s, 6.0);
    fprintf(s, "#SHOWTABLE\n1 1 0\n");
    fprintf(s, " Ausgewählte Bemessungsparameter des nationalen Anhangs\n");
    fprintf(s, " %s\n", Get_NAD_Name());
    fprintf(s, "0 0 -1 -1\n");
    fprintf(s, "#END_OF_TEXT\n");
    PRL_setYPositionCM(s, 1, -0.5);
    fprintf(s, "#SHOWTABLE\n0 0 1\n");
    fprintf(s, " %s\n", Get_Standard_Designation(22, 0, 0));
    fprintf(s, "0 0 -1 -1\n");
    fprintf(s, "#END_OF_TEXT\n");
    PRL_setYPositionCM(s, 1, -0.5);
    PRL_setMarginsCM(s, 1, 0, 0);
    fprintf(s, "#SHOWTABLE\n0 0 0\n");
    fprintf(s, "1 0 -1 -1 2\n 12 42\n");
    fprintf(s, " Kapitel      Wert                          Bedeutung\n");
    // The title and the column heads are already out, so with flag 0 off the table is printed
    // without rows. Flag 1 is tested inside and has no effect on its own.
    if (NAD_EC6_RULE_FLAGS[0]) {
        fprintf(s, " 2.4.3                                      Teilsicherheitsbeiwerte für Mauerwerk\n");
        fprintf(s, "                                            im Grenzzustand der Tragfähigkeit für die\n");
        // The width of 5, left-aligned, pads 1.50 with one blank, so the descriptions stay in line
        // even for a factor such as 10.00.
        fprintf(s, "              " G_GAMMA "╬\\M╬r = %-5.2lf                    - ständige und vorübergehende Bemessungssituation\n",
                b->gamma_M_persistent);
        if (NAD_EC6_RULE_FLAGS[1]) {
            fprintf(s, "              " G_GAMMA "╬\\M╬r = %-5.2lf                    - außergewöhnliche Bemessungssituation\n",
                    b->gamma_M_accidental);
            fprintf(s, "              " G_GAMMA "╬\\M╬r = %-5.2lf                    - Erdbeben-Bemessungssituation\n",
                    b->gamma_M_seismic);
        }
        fprintf(s, " 2.4.4        " G_GAMMA "╬\\M╬r = %-5.2lf                    im Grenzzustand der Gebrauchstauglichkeit\n",
                b->gamma_M_serviceability);
    }
    fprintf(s, "#END_OF_TEXT\n");
}
