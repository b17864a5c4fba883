/* The current national annex: list, selection, activation and getters. */
#include "nad/nad.h"
#include "kwvlib/kwvscan.h"
#include "nad/nad_files.h"
#include "nad/nad_filter.h"
#include "nad/nad_select.h"
#include "kwvlib/kwvtext.h"
#include "platform/hostfs.h"
#include "platform/vodudiredu.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

NadList NAD_LIST;

static NadRecord NAD_RECORD = { -1, -1, -1, "", {}, {}, {}, {}, {}, {}, {} };
static char*     CURRENT_NAME = nullptr;
static int       CURRENT_FLAG_INDEX = 19;
static int       EC1_FIRST_USE = 1;

static const char* const NAME_STANDARD    = "EC-Standardparameter";
static const char* const NAME_DEUTSCHLAND = "Deutschland";

static char* _Copy_Name(const char* s)
{
    size_t n = strlen(s);
    char* p = (char*)malloc(n + 1);
    if (p)
        memcpy(p, s, n + 1);
    return p;
}

static void _Release_Current_Name()
{
    free(CURRENT_NAME);
    CURRENT_NAME = nullptr;
}

static void _Set_Current_Name(const char* name)
{
    _Release_Current_Name();
    CURRENT_NAME = _Copy_Name(name);
}

static void _Add_List_Entry(int user_number, int flag_index, const char* name)
{
    int i = NAD_LIST.count;
    if (i >= NAD_LIST_SIZE)
        return;
    NAD_LIST.user_number[i] = user_number;
    NAD_LIST.flag_index[i] = flag_index;
    NAD_LIST.name[i] = _Copy_Name(name);
    NAD_LIST.count = i + 1;
}

/* Drops the rest of the current line and its line end. */
static void _Skip_Line(FILE* f)
{
    int c;
    while ((c = fgetc(f)) != EOF && c != '\n') {
    }
}

const char* Load_NAD_List()
{
    Safeguard_Proper_Version();
    if (NAD_LIST.count == 0) {
        _Add_List_Entry(0, 19, NAME_STANDARD);
        _Add_List_Entry(0, 18, NAME_DEUTSCHLAND);
    } else {
        for (int i = 2; i < NAD_LIST.count; i++) {
            free(NAD_LIST.name[i]);
            NAD_LIST.name[i] = nullptr;
        }
        NAD_LIST.count = 2;
    }
    const char* dram = KWVGetEnv("DRAM");
    if (!dram)
        return nullptr;
    /* a gap in the numbering ends the list; it holds at most 300 entries */
    for (int n = 1; NAD_LIST.count < NAD_LIST_SIZE; n++) {
        char path[1024];
        int len = snprintf(path, sizeof path, "%s\\NADS\\%d.NAD", dram, n);
        if (len < 0 || len >= (int)sizeof path)
            break;
        FILE* f = Host_Fopen(path, "r");
        if (!f)
            break;
        _Skip_Line(f);
        int flag_index = 0;
        if (Read_Values(f, " %d", &flag_index) != 1)
            flag_index = 0;
        char name[NAD_NAME_SIZE];
        name[0] = 0;
        Read_Guillemet_String(f, name);
        name[NAD_NAME_SIZE - 1] = 0;
        _Add_List_Entry(n, flag_index, name);
        fclose(f);
    }
    if (!CURRENT_NAME)
        _Set_Current_Name(NAME_DEUTSCHLAND);
    return CURRENT_NAME;
}

void Setup_NAD_Record(NadRecord* r)
{
    if (!r)
        return;
    /* the table definitions are read once for the program's record; any
       other record (the German copy of the concrete library) reads its own */
    if (r != &NAD_RECORD || EC1_FIRST_USE)
        Init_NAD_EC1_Tables(&r->ec1);
    r->flag_index = 19;
    r->user_file = 0;
    r->na_de_flag = 0;
    snprintf(r->name, sizeof r->name, "%s", "EC-Standard");
    Init_NAD_EC0_Params(&r->ec0);
    Load_NAD_EC1_Standard_Values(&r->ec1);
    Init_NAD_EC2_Params(&r->ec2);
    Init_NAD_EC3_Params(&r->ec3);
    Init_NAD_EC5_Params(&r->ec5);
    Init_NAD_EC6_Params(&r->ec6);
    Init_NAD_EC9_Params(&r->ec9);
    if (r == &NAD_RECORD)
        EC1_FIRST_USE = 0;
}

int Activate_NAD()
{
    int found = -1;
    if (CURRENT_NAME)
        for (int i = 0; i < NAD_LIST.count; i++)
            if (NAD_LIST.name[i] && strcmp(NAD_LIST.name[i], CURRENT_NAME) == 0) {
                found = i;
                break;
            }
    int user_number = 0;
    const char* supplied = NAME_DEUTSCHLAND;
    if (found >= 0) {
        CURRENT_FLAG_INDEX = NAD_LIST.flag_index[found];
        user_number = NAD_LIST.user_number[found];
        if (user_number == 0 && found == 0)
            supplied = "Standard";
    } else {
        _Set_Current_Name(NAME_DEUTSCHLAND);
        CURRENT_FLAG_INDEX = NAD_LIST.count > 1 ? NAD_LIST.flag_index[1] : 18;
        user_number = NAD_LIST.count > 1 ? NAD_LIST.user_number[1] : 0;
    }
    Setup_NAD_Record(&NAD_RECORD);
    return Load_NAD(user_number, supplied, &NAD_RECORD);
}

int Set_NAD_By_Name(const char* name)
{
    /* the name may be the current one or a list entry, both released below */
    char requested[NAD_NAME_SIZE];
    if (name)
        snprintf(requested, sizeof requested, "%s", name);
    Load_NAD_List();
    _Release_Current_Name();
    if (!name) {
        _Set_Current_Name(NAME_DEUTSCHLAND);
        return Activate_NAD();
    }
    int local = strcmp(requested, "lokale Definitionen") == 0;
    _Set_Current_Name(local ? NAME_DEUTSCHLAND : requested);
    Activate_NAD();
    if (local || (CURRENT_NAME && strcmp(CURRENT_NAME, requested) == 0))
        return 0;
    /* batch mode shows nothing and must not wait for an answer: the annex
       it falls back to stays current, and one line tells why */
    if (REFRESH_MODE) {
        fprintf(stderr, "Nationaler Anhang \"%s\" nicht gefunden, gerechnet mit \"%s\"\n", requested,
                CURRENT_NAME ? CURRENT_NAME : "");
        return 0;
    }
    if (Show_NAD_Warning_Sheet(requested, CURRENT_NAME))
        return Select_NAD_Dialog();
    return 0;
}

const char* Get_NAD_Current_Name()
{
    return CURRENT_NAME;
}

void Set_NAD_Current_Name(const char* name)
{
    if (name)
        _Set_Current_Name(name);
}

void Ensure_NAD_Current()
{
    if (CURRENT_NAME)
        return;
    Load_NAD_List();
    _Set_Current_Name(NAME_DEUTSCHLAND);
    Activate_NAD();
}

/* Preparation of the block getters. */
static NadRecord* _Prepared_Record()
{
    Load_NAD_Display_Filter();
    Ensure_NAD_Current();
    if (NAD_RECORD.flag_index < 0)
        Setup_NAD_Record(&NAD_RECORD);
    return &NAD_RECORD;
}

const char* Get_NAD_Name()
{
    Load_NAD_Display_Filter();
    Ensure_NAD_Current();
    return CURRENT_NAME ? CURRENT_NAME : NAME_DEUTSCHLAND;
}

char* Get_NAD_Display_Name()
{
    static char DISPLAY_NAME[64];
    const char* name = Get_NAD_Name();
    if (strcmp(name, NAME_DEUTSCHLAND) == 0 || strcmp(name, NAME_STANDARD) == 0)
        snprintf(DISPLAY_NAME, sizeof DISPLAY_NAME, "%s", name);
    else
        snprintf(DISPLAY_NAME, sizeof DISPLAY_NAME, "%s (benutzerdefiniert)", name);
    return DISPLAY_NAME;
}

int Get_NAD_Flag_Index()
{
    Load_NAD_Display_Filter();
    Ensure_NAD_Current();
    return CURRENT_FLAG_INDEX;
}

void Draw_NAD_Flag(int x, int y)
{
    if (!KWVGetEnv("DATA"))
        return;
    Draw_NAD_Flag_Cell(x, y, x + 24, y + 18, 0, CURRENT_FLAG_INDEX);
}

void Draw_NAD_Flag_Cell(int x0, int y0, int x1, int y1, int mode, int flag_index)
{
    /* cells are 19 pixels apart; other indices show the cell of index 17 */
    int row = (flag_index >= 0 && flag_index <= 19) ? 19 * flag_index : 323;
    pxDrawPartialTransparentDIB("NAD\\EuroFlags.bmp", 0, row, 26, 19, x0, y0, x1, y1, mode, -1, 255, 251, 240);
}

void Init_NAD_Hook(int ignored)
{
    (void)ignored;
}

void Reset_Current_NAD()
{
    _Release_Current_Name();
    for (int i = 0; i < NAD_LIST.count; i++) {
        free(NAD_LIST.name[i]);
        NAD_LIST.name[i] = nullptr;
    }
    NAD_LIST.count = 0;
    NAD_RECORD.flag_index = -1;
    NAD_RECORD.user_file = -1;
    NAD_RECORD.na_de_flag = -1;
    NAD_RECORD.name[0] = 0;
    CURRENT_FLAG_INDEX = 19;
    if (!EC1_FIRST_USE)
        Free_NAD_EC1_Tables(&NAD_RECORD.ec1);
    EC1_FIRST_USE = 1;
    Reset_NAD_Display_Filter();
    Forget_NAD_Conversion_Errors();
}

NadRecord*    Get_NAD_Record()     { return _Prepared_Record(); }
NadEc0Params* Get_NAD_EC0_Params() { return &_Prepared_Record()->ec0; }
NadEc1Tables* Get_NAD_EC1_Tables() { return &_Prepared_Record()->ec1; }
NadEc2Params* Get_NAD_EC2_Params() { return &_Prepared_Record()->ec2; }
NadEc3Params* Get_NAD_EC3_Params() { return &_Prepared_Record()->ec3; }
NadEc5Params* Get_NAD_EC5_Params() { return &_Prepared_Record()->ec5; }
NadEc6Params* Get_NAD_EC6_Params() { return &_Prepared_Record()->ec6; }
NadEc9Params* Get_NAD_EC9_Params() { return &_Prepared_Record()->ec9; }
int           Get_NAD_NA_DE_Flag() { return _Prepared_Record()->na_de_flag; }

void Load_NAD_EC1_Values_DIN1055()
{
    Load_NAD_EC1_Values(0, "DIN 1055-(4+5)", &_Prepared_Record()->ec1);
}

int Export_NAD_File(const char* base_path)
{
    Ensure_NAD_Current();
    if (!base_path)
        return 0;
    char path[1024];
    int n = snprintf(path, sizeof path, "%s_EC2.NAD", base_path);
    if (n < 0 || n >= (int)sizeof path)
        return 0;
    HostReplacing replacing;
    FILE* f = Host_Open_Replacing(path, &replacing, 0);
    if (!f)
        return 0;
    Write_NAD_File(f, &NAD_RECORD);
    return Host_Close_Replacing(f, &replacing, 0) == 0 ? 1 : 0;
}

/* ---- parameter counters ------------------------------------------------ */

int Is_NAD_Param_Used(int param_id)
{
    (void)param_id;
    return 1;           /* this program uses every annex parameter */
}

static int _Count_Used(const int* ids, int n)
{
    int sum = 0;
    for (int i = 0; i < n; i++)
        sum += Is_NAD_Param_Used(ids[i]);
    return sum;
}

int Count_NAD_EC0_Params()
{
    static const int IDS[] = { 988, 989, 998, 999 };
    return _Count_Used(IDS, 4);
}

int Count_NAD_EC2_Params()
{
    static const int IDS[] = { 41, 42, 43, 44, 47, 48, 49, 81, 82, 91, 92, 93, 94, 97, 98, 99 };
    return _Count_Used(IDS, 16);
}

int Count_NAD_EC3_Params()
{
    static const int IDS[] = { 211, 212, 213, 214 };
    return _Count_Used(IDS, 4);
}

int Count_NAD_EC5_Params()
{
    static const int IDS[] = { 221, 222, 224, 225 };
    return _Count_Used(IDS, 4);
}

int Count_NAD_EC6_Params()
{
    return 0;
}

int Count_NAD_EC9_Params()
{
    static const int IDS[] = { 261, 262 };
    return _Count_Used(IDS, 2);
}
