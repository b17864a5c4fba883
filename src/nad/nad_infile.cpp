/* Annex name section of the input data file and the legacy annex list of
   old input files with an embedded annex. */
#include "nad/nad_infile.h"
#include "kwvlib/kwvscan.h"
#include "nad/nad_files.h"
#include "kwvlib/kwvtext.h"
#include "formkit/uiutil.h"
#include "itools/tolm.h"
#include "platform/hostfs.h"
#include "platform/vodudiredu.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

static LegacyNadEntry* HEAD = nullptr;
static LegacyNadEntry* TAIL = nullptr;
static LegacyNadEntry* CURRENT = nullptr;
static int COUNT = 0;
static int LOADED = 0;

void Write_Active_NAD_Name(FILE* f)
{
    Ensure_NAD_Current();
    if (!f)
        return;
    fprintf(f, "\n\nACTIV_NADNAME\n");
    fprintf(f, "«%s»\n", Get_NAD_Name());
}

int Read_Active_NAD_Name(FILE* f)
{
    char name[GUILLEMET_NAME_SIZE];
    name[0] = 0;
    if (f && Find_Keyword_Line("ACTIV_NADNAME", f, nullptr))
        Read_Guillemet_String(f, name);
    if (name[0])
        return Set_NAD_By_Name(name);
    /* without a section "Deutschland" becomes current, without a warning */
    return Set_NAD_By_Name(nullptr);
}

/* The defaults are the EN 1990 factors of buildings: the four situations
   and psi0 ... psi2. */
void Init_Legacy_NAD_Load_Factors(LegacyLoadFactors* lf)
{
    if (!lf)
        return;
    static NadEc0Params ec0;
    Init_NAD_EC0_Params(&ec0);
    for (int s = 0; s < 4; s++)
        for (int i = 0; i < 7; i++) {
            lf->pairs[7 * s + i][0] = ec0.building_gamma[s][i][0];
            lf->pairs[7 * s + i][1] = ec0.building_gamma[s][i][1];
        }
    for (int i = 0; i < 12; i++)
        for (int k = 0; k < 3; k++)
            lf->triples[i][k] = ec0.building_psi[i][k];
}

/* "Lastfaktoren" n, seven pairs, with n > 0 three further groups, twelve
   triples; the word is read with a width, anything else ends the block. */
void Read_Legacy_NAD_Load_Factors(FILE* f, LegacyLoadFactors* lf)
{
    if (!f || !lf)
        return;
    /* any other word is left in the stream: in the old annex file it may
       be the tag of the next annex */
    long start = ftell(f);
    char word[32];
    if (Read_Values(f, "%31s", word) != 1 || strcmp(word, "Lastfaktoren") != 0) {
        if (start >= 0)
            fseek(f, start, SEEK_SET);
        return;
    }
    int n;
    if (Read_Values(f, "%d", &n) != 1)
        return;
    int pairs = n > 0 ? 28 : 7;
    for (int i = 0; i < pairs; i++)
        for (int k = 0; k < 2; k++)
            if (Read_Values(f, "%lf", &lf->pairs[i][k]) != 1)
                return;
    for (int i = 0; i < 12; i++)
        for (int k = 0; k < 3; k++)
            if (Read_Values(f, "%lf", &lf->triples[i][k]) != 1)
                return;
}

static int _Load_Factors_Equal(const LegacyLoadFactors* a, const LegacyLoadFactors* b)
{
    for (int i = 0; i < 28; i++)
        for (int k = 0; k < 2; k++)
            if (fabs(a->pairs[i][k] - b->pairs[i][k]) > 0.0001)
                return 0;
    for (int i = 0; i < 12; i++)
        for (int k = 0; k < 3; k++)
            if (fabs(a->triples[i][k] - b->triples[i][k]) > 0.0001)
                return 0;
    return 1;
}

static LegacyNadEntry* _Append_Entry(int flag_index, int kind, const char* name)
{
    LegacyNadEntry* e = (LegacyNadEntry*)calloc(1, sizeof *e);
    if (!e)
        return nullptr;
    e->prev = TAIL;
    e->next = nullptr;
    if (TAIL)
        TAIL->next = e;
    else
        HEAD = e;
    TAIL = e;
    COUNT++;
    e->flag_index = flag_index;
    e->kind = kind;
    Copy_String_N(e->name, name, sizeof e->name);
    Init_NAD_EC2_Params(&e->ec2);
    Init_NAD_EC3_Params(&e->ec3);
    Init_NAD_EC5_Params(&e->ec5);
    Init_Legacy_NAD_Load_Factors(&e->load_factors);
    CURRENT = e;
    return e;
}

LegacyNadEntry* New_Legacy_NAD_Entry()
{
    return _Append_Entry(19, 1, "EC-Standardparameter");
}

/* Reads the blocks of an old annex: EN 1992, EN 1993 and EN 1995 in their
   older forms and the load factors. */
static void _Read_Legacy_Blocks(FILE* f, LegacyNadEntry* e)
{
    Init_NAD_EC2_Params(&e->ec2);
    Read_NAD_EC2_Params(f, &e->ec2);
    Init_NAD_EC3_Params(&e->ec3);
    Read_NAD_EC3_Params(f, &e->ec3, 0);
    Init_NAD_EC5_Params(&e->ec5);
    Read_NAD_EC5_Params(f, &e->ec5, 0);
    Init_Legacy_NAD_Load_Factors(&e->load_factors);
    Read_Legacy_NAD_Load_Factors(f, &e->load_factors);
}

void Load_Legacy_NAD_List()
{
    LegacyNadEntry* standard = New_Legacy_NAD_Entry();
    if (standard)
        standard->kind = 0;
    const char* dram = KWVGetEnv("DRAM");
    char path[1024];
    int n = dram ? snprintf(path, sizeof path, "%s\\NADs-EC2.DEF", dram) : -1;
    FILE* f = (n > 0 && n < (int)sizeof path) ? Open_Annex_File(path) : nullptr;
    if (f) {
        char line[200];
        for (;;) {
            long start = ftell(f);
            if (!fgets(line, sizeof line, f))
                break;
            if (strncmp(line, "#NAD", 4) == 0) {
                LegacyNadEntry* e = New_Legacy_NAD_Entry();
                if (!e)
                    break;
                /* flag index and name follow the tag, on its line or the next */
                fseek(f, start + 4, SEEK_SET);
                int flag_index;
                if (Read_Values(f, " %d", &flag_index) == 1)
                    e->flag_index = flag_index;
                char name[GUILLEMET_NAME_SIZE];
                Read_Guillemet_String(f, name);
                Copy_String_N(e->name, name, 26);       /* at most 25 characters */
                _Read_Legacy_Blocks(f, e);
            } else if (!strchr(line, '\n')) {
                int c;                  /* the rest of a longer line */
                while ((c = fgetc(f)) != EOF && c != '\n') {
                }
            }
        }
        fclose(f);
    }
    CURRENT = HEAD;
    for (LegacyNadEntry* e = HEAD; e; e = e->next)
        if (e->flag_index == 18) {
            CURRENT = e;
            break;
        }
    LOADED = 1;
}

static int _Matches(const LegacyNadEntry* a, const LegacyNadEntry* b)
{
    if (Compare_NAD_EC2_Params(&a->ec2, &b->ec2) == 0 && Compare_NAD_EC3_Params(&a->ec3, &b->ec3) == 0
        && Compare_NAD_EC5_Params(&a->ec5, &b->ec5) == 0 && _Load_Factors_Equal(&a->load_factors, &b->load_factors))
        return 1;
    return (a->ec2.na_de_flag && b->ec2.na_de_flag) || (a->ec3.na_de_flag && b->ec3.na_de_flag)
        || (a->ec5.na_de_flag && b->ec5.na_de_flag);
}

int Read_Legacy_NAD_Entry(FILE* f)
{
    LegacyNadEntry* previous = CURRENT;
    LegacyNadEntry* e = _Append_Entry(17, 2, "lokale Definitionen");
    if (!e) {
        CURRENT = previous;
        return 1;
    }
    _Read_Legacy_Blocks(f, e);
    for (LegacyNadEntry* c = HEAD; c && c != e; c = c->next) {
        if (!_Matches(e, c))
            continue;
        CURRENT = c;
        TAIL = e->prev;
        if (TAIL)
            TAIL->next = nullptr;
        else
            HEAD = nullptr;
        free(e);
        COUNT--;
        return 1;
    }
    return 1;
}

int Read_Legacy_NAD_Section(FILE* f)
{
    if (!LOADED)
        Load_Legacy_NAD_List();
    if (!f || !Find_Keyword_Line("ACTIV_NAD_EC2", f, nullptr))
        return 0;
    Read_Legacy_NAD_Entry(f);
    return 1;
}

const char* Get_Legacy_NAD_Name()
{
    if (!LOADED)
        Load_Legacy_NAD_List();
    return CURRENT ? CURRENT->name : "*** unbekannt ***";
}

void Reset_Legacy_NAD_List()
{
    while (HEAD) {
        LegacyNadEntry* next = HEAD->next;
        free(HEAD);
        HEAD = next;
    }
    TAIL = nullptr;
    CURRENT = nullptr;
    COUNT = 0;
    LOADED = 0;
}

int Legacy_NAD_Count()
{
    return COUNT;
}

const LegacyNadEntry* Legacy_NAD_Head()
{
    return HEAD;
}
