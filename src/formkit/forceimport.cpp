/* Internal-forces import through the host's force selection tool. */
#include "formkit/forceimport.h"

#include <cstdio>
#include <cstring>

#include "formkit/comment_editor.h"
#include "formkit/uiutil.h"
#include "kwvlib/kwvmem.h"
#include "kwvlib/kwvscan.h"
#include "platform/hostfs.h"
#include "platform/vodudiredu.h"

static const char* const SOURCE = "formkit/forceimport.cpp";

/* The tool's window title is Windows text: ö and ß as 0xF6 and 0xDF. */
static const char TOOL_WINDOW[] = "KWV - Schnittgr\xF6\xDF" "enauswahl";

/* Results and values a single import may hold: a file naming more is no
   result file of the tool. */
static const int MAX_SINGLE_RESULTS = 10000;
static const int MAX_SINGLE_VALUES = 1000;

static ComponentSelection REMEMBERED;
static int HAVE_REMEMBERED = 0;
static ForceResult* RESULTS = nullptr;
static int RESULT_SLOTS = 0;                 /* allocated */
static int RESULT_COUNT = 0;                 /* read whole */
static int VALUES_PER_RESULT = 0;
static int CUT_COUNT = 0;
static KWVExportObject* CUTS[FORCE_IMPORT_MAX_CUTS];
static int CUT_RESULTS[FORCE_IMPORT_MAX_CUTS];
static int IMPORT_COMPLETE = 0;

static char* _Copy_Or_Null(const char* text)
{
    return (text && text[0]) ? Strdup_Tracked(SOURCE, __LINE__, "null", text) : nullptr;
}

static void _Free(void* block)
{
    if (block)
        Free_Tracked(SOURCE, __LINE__, "null", block);
}

int Force_Tool_Installed(void)
{
    const char* exec = KWVGetEnv("EXEC");
    char path[COMPONENT_PATH_SIZE];
    if (!exec || snprintf(path, sizeof path, "%s\\Kraftwahl.exe", exec) >= (int)sizeof path)
        return 0;
    return Host_Access(path, 0) == 0 ? 1 : 0;
}

int Run_Force_Selection_Tool(const char* export_file, int a, int b, int c, int d, int n,
                             const char* const* extra)
{
    char path[COMPONENT_PATH_SIZE];
    if (!export_file || !export_file[0] || n < 0 || n > FORCE_IMPORT_MAX_CUTS ||
        Tool_Program_Path("Kraftwahl.exe", path, sizeof path) != 0)
        return 0;
    /* the tool gets the file as the file system names it */
    char mapped[4096];
    if (Host_Path(export_file, mapped, sizeof mapped, 0) != 0)
        return 0;
    char numbers[5][16];
    const int values[5] = {a, b, c, d, n};
    for (int i = 0; i < 5; i++)
        snprintf(numbers[i], sizeof numbers[i], "%d", values[i]);
    const char* argv[8 + FORCE_IMPORT_MAX_CUTS];
    int argc = 0;
    argv[argc++] = path;
    argv[argc++] = mapped;
    for (int i = 0; i < 4; i++)
        argv[argc++] = numbers[i];
    if (n != 0) {
        argv[argc++] = numbers[4];
        for (int i = 0; i < n; i++)
            argv[argc++] = (extra && extra[i]) ? extra[i] : "";
    }
    argv[argc] = nullptr;
    return Launch_Tool_And_Wait(TOOL_WINDOW, "Das KWV-Werkzeug zur Auswahl von Schnittgrößen-", path, argv,
                                "Bitte wählen Sie Schnittgrößen aus", -110);
}

/* ---- Results ---- */

void Free_Force_Results(void)
{
    for (int i = 0; RESULTS && i < RESULT_SLOTS; i++) {
        ForceResult* r = &RESULTS[i];
        _Free(r->values);
        _Free(r->name);
        _Free(r->text);
        for (char* info : r->info)
            _Free(info);
    }
    _Free(RESULTS);
    RESULTS = nullptr;
    RESULT_SLOTS = 0;
    RESULT_COUNT = 0;
    VALUES_PER_RESULT = 0;
}

void Free_Force_Import(void)
{
    Free_Force_Results();
    for (int i = 0; i < FORCE_IMPORT_MAX_CUTS; i++) {
        Free_KWVExport_Object(CUTS[i]);
        CUTS[i] = nullptr;
        CUT_RESULTS[i] = 0;
    }
    CUT_COUNT = 0;
    IMPORT_COMPLETE = 0;
}

/* Room for n results of the given number of values (zeroed). */
static int _Allocate_Results(int n, int values)
{
    RESULTS = (ForceResult*)Calloc_Tracked(SOURCE, __LINE__, "null", (size_t)n, sizeof(ForceResult));
    if (!RESULTS)
        return 0;
    RESULT_SLOTS = n;
    VALUES_PER_RESULT = values;
    return 1;
}

/* One result: its values, id and factor, name and text; the count grows
   only for a result read whole. */
static int _Read_Result(FILE* file)
{
    ForceResult* r = &RESULTS[RESULT_COUNT];
    r->values = (float*)Calloc_Tracked(SOURCE, __LINE__, "null", (size_t)VALUES_PER_RESULT, sizeof(float));
    if (!r->values)
        return 0;
    for (int v = 0; v < VALUES_PER_RESULT; v++)
        if (Read_Values(file, "%f", &r->values[v]) != 1)
            return 0;
    if (Read_Values(file, "%d%f", &r->id, &r->factor) != 2)
        return 0;
    char text[GUILLEMET_TEXT_SIZE];
    if (Read_Guillemet_Text(file, text) < 0)
        return 0;
    r->name = _Copy_Or_Null(text);
    if (Read_Guillemet_Text(file, text) < 0)
        return 0;
    r->text = _Copy_Or_Null(text);
    RESULT_COUNT++;
    return 1;
}

static void _Read_Multi_Cut_Results(FILE* file, int n)
{
    int cuts = -1;
    if (!Find_Keyword_Line("MULTICUT", file, &cuts) || cuts != n)
        return;
    for (int i = 0; i < n; i++) {
        CUTS[i] = Read_KWVExport_Object(file);
        if (!CUTS[i])
            return;
        CUT_COUNT = i + 1;
    }
    if (!Find_Keyword_Line("RESULTS", file, nullptr))
        return;
    int total = 0;
    for (int i = 0; i < n; i++) {
        if (Read_Values(file, " %d", &CUT_RESULTS[i]) != 1 || CUT_RESULTS[i] < 0 ||
            CUT_RESULTS[i] > FORCE_IMPORT_MAX_CUT_RESULTS)
            return;
        total += CUT_RESULTS[i];
    }
    if (total == 0 || !_Allocate_Results(total, 6 * n))
        return;
    while (RESULT_COUNT < total)
        if (!_Read_Result(file))
            return;
    IMPORT_COMPLETE = 1;
}

static void _Read_Single_Results(FILE* file)
{
    int version, count, values;
    if (Read_Values(file, " V:%d", &version) != 1 || Read_Values(file, "%d%d", &count, &values) != 2 ||
        count <= 0 || values <= 0 || count > MAX_SINGLE_RESULTS || values > MAX_SINGLE_VALUES)
        return;
    if (!_Allocate_Results(count, values))
        return;
    while (RESULT_COUNT < count)
        if (!_Read_Result(file))
            return;
    IMPORT_COMPLETE = 1;                     /* the info part is an extra */
    int again;
    if (Read_Values(file, "%d Info", &again) != 1)
        return;
    for (int i = 0; i < RESULT_COUNT; i++)
        for (char*& info : RESULTS[i].info) {
            char text[GUILLEMET_TEXT_SIZE];
            if (Read_Guillemet_Text(file, text) < 0)
                return;
            info = _Copy_Or_Null(text);
        }
}

/* The component of the import: the given one, the one of the last import
   (when the user agrees) or a new choice; false when there is none. */
static bool _Choose_Component(const ComponentSelection* component)
{
    if (component) {
        if (component != &REMEMBERED)
            REMEMBERED = *component;
        HAVE_REMEMBERED = 1;
        return true;
    }
    if (HAVE_REMEMBERED) {
        char line[COMPONENT_NAME_SIZE + 3];
        snprintf(line, sizeof line, "(%s)", REMEMBERED.name1);
        Init_Message();
        Fill_Message("Gleiches Bauteil");
        Fill_Message(line);
        Fill_Message("wie zuvor?");
        if (Answer_is_Yes(1))
            return true;
    }
    const ComponentSelection* chosen = Run_Component_Selection_Tool(3);
    if (!chosen)
        return false;
    REMEMBERED = *chosen;
    HAVE_REMEMBERED = 1;
    return true;
}

/* Runs the tool on the component's export file and reads its result file
   with the reader. */
static int _Import(const ComponentSelection* component, int a, int b, int c, int d, int n,
                   const char* const* extra, void (*read)(FILE*, int))
{
    Free_Force_Import();
    const char* temp = KWVGetEnv("TEMP");
    if (!temp || !_Choose_Component(component))
        return 0;
    char export_file[COMPONENT_PATH_SIZE + 8];
    int ran;
    if (REMEMBERED.packed) {
        /* an archive that cannot be unpacked leaves no file for the tool */
        if (Unpack_Component_Archive(REMEMBERED.archive_path, "AAAA.EX2", temp) != UNPACK_OK ||
            snprintf(export_file, sizeof export_file, "%s\\AAAA.EX2", temp) >= (int)sizeof export_file)
            return 0;
        ran = Run_Force_Selection_Tool(export_file, a, b, c, d, n, extra);
        Host_Remove(export_file);
    } else {
        if (!REMEMBERED.export_path[0] ||
            snprintf(export_file, sizeof export_file, "%s.EX2", REMEMBERED.export_path) >=
                (int)sizeof export_file)
            return 0;
        ran = Run_Force_Selection_Tool(export_file, a, b, c, d, n, extra);
    }
    if (!ran)
        return 0;
    char result_path[COMPONENT_PATH_SIZE];
    if (snprintf(result_path, sizeof result_path, "%s\\Kraftwahl.res", temp) >= (int)sizeof result_path)
        return 0;
    FILE* file = Host_Fopen(result_path, "r");
    if (!file)
        return 0;
    read(file, n);
    fclose(file);
    return IMPORT_COMPLETE ? RESULT_COUNT : 0;
}

int Import_BeamCutMultiResults0(const ComponentSelection* component, int a, int b, int c, int d,
                                int n, const char* const* extra)
{
    if (n > FORCE_IMPORT_MAX_CUTS) {
        printf("Import_BeamCutMultiResults0: n=%d ? to much :-(\n", n);
        return 0;
    }
    return _Import(component, a, b, c, d, n, extra, _Read_Multi_Cut_Results);
}

int Import_BeamCut_Multi(int a, int b, int c, int d, int n, const char* const* extra)
{
    return Import_BeamCutMultiResults0(HAVE_REMEMBERED ? &REMEMBERED : nullptr, a, b, c, d, n, extra);
}

int Import_Force_Sets(const ComponentSelection* component, int a, int b, int c, int d)
{
    return _Import(component, a, b, c, d, 0, nullptr, [](FILE* file, int) { _Read_Single_Results(file); });
}

int Import_Force_Sets_Again(int a, int b, int c, int d)
{
    return Import_Force_Sets(HAVE_REMEMBERED ? &REMEMBERED : nullptr, a, b, c, d);
}

static const ForceResult* _Result(int index)
{
    return (RESULTS && index >= 0 && index < RESULT_COUNT) ? &RESULTS[index] : nullptr;
}

int Get_Force_Values(int index, float* out)
{
    const ForceResult* r = _Result(index);
    if (!r || !out || !r->values)
        return 0;
    memcpy(out, r->values, (size_t)VALUES_PER_RESULT * sizeof(float));
    return 1;
}

int Get_Force_Value_Count(void) { return VALUES_PER_RESULT; }

int Get_Force_Id(int index)
{
    const ForceResult* r = _Result(index);
    return r ? r->id : 0;
}

float Get_Force_Factor(int index)
{
    const ForceResult* r = _Result(index);
    return r ? r->factor : 0.0f;
}

const char* Get_Force_Name(int index)
{
    const ForceResult* r = _Result(index);
    return r ? r->name : nullptr;
}

const char* Get_Force_Text(int index)
{
    const ForceResult* r = _Result(index);
    return r ? r->text : nullptr;
}

const char* Get_Force_Info(int index, int number)
{
    const ForceResult* r = _Result(index);
    return (r && number >= 1 && number <= 5) ? r->info[number - 1] : nullptr;
}

const KWVExportObject* Get_Cut_Definition(int cut)
{
    return (cut >= 0 && cut < CUT_COUNT) ? CUTS[cut] : nullptr;
}

int Get_Cut_Result_Count(int cut)
{
    return (cut >= 0 && cut < CUT_COUNT) ? CUT_RESULTS[cut] : 0;
}

const char* Get_Import_Export_Path(void)
{
    return (HAVE_REMEMBERED && REMEMBERED.export_path[0]) ? REMEMBERED.export_path : nullptr;
}
