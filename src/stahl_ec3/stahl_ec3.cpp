#include "stahl_ec3/stahl_ec3.h"
#include "stahl_ec3/read_error.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "formkit/posfile.h"
#include "kwvlib/field_decl.h"
#include "kwvlib/kwvfile.h"
#include "kwvlib/kwvmem.h"
#include "nad/nad.h"
#include "nad/nad_infile.h"
#include "platform/hostfs.h"
#include "platform/terminal.h"
#include "platform/vodudiredu.h"
#include "forms/compforms.h"
#include "stahl_ec3/inputfile.h"
#include "stahl_ec3/mainloop.h"
#include "stahl_ec3/prlist.h"
#include "stahl_ec3/textout.h"

JobRecord JOB;
int CURRENT_COMPONENT;
int REFRESH_MODE;
int IMPORT_FLAG;
int RESULT_CODE;
char IDENTIFIER[8];
char INPUT_SUFFIX[16];
char PRINT_SUFFIX[16];

/* Name of the product's export file in the TEMP folder. */
static const char IMPORT_FILE_NAME[] = "Y7-VOLMA#export.dat";

void Print_Usage(const char* program)
{
    printf("usage: %s Bauteilkennung Icon-Id File-Id Pos-Id [-refresh]\n", program ? program : "");
}

/* The identifier becomes the base of file names, which reach started
   programs too: at most 7 characters, no folder separator, drive, "..",
   control character or other character the host's file names refuse, and
   no leading '.' or '-' (a program would take it for an option). */
static int _Valid_Identifier(const char* id)
{
    size_t n = strlen(id);
    if (n == 0 || n > 7 || id[0] == '.' || id[0] == '-' || strstr(id, ".."))
        return 0;
    for (const char* p = id; *p; p++)
        if ((unsigned char)*p < 0x20 || *p == 0x7F)
            return 0;
    return strpbrk(id, "/\\:*?\"<>|") == nullptr;
}

/* A decimal number of at most 9 digits (no sign). */
static int _Read_Decimal(const char* text, int* value)
{
    size_t n = strlen(text);
    if (n == 0 || n > 9 || strspn(text, "0123456789") != n)
        return 0;
    *value = atoi(text);
    return 1;
}

static void _Show_Read_Error(void)
{
    Init_Message();
    Set_Message_Title("Lesefehler");
    Fill_Message("Die Daten können nicht gelesen werden!");
    if (INPUT_READ_ERROR[0])
        Fill_Message(INPUT_READ_ERROR);
    Fill_Message("Der Datenzustand wird auf");
    Fill_Message("voreingestellte Werte gesetzt!");
    Draw_Message();
}

/* The national annex of the job: the legacy section of old files, else the
   annex named in the file (none: "Deutschland"). */
static void _Read_Job_Annex(FILE* fp)
{
    if (Read_Legacy_NAD_Section(fp))
        Set_NAD_By_Name(Get_Legacy_NAD_Name());
    else
        Read_Active_NAD_Name(fp);
}

/* The input file for reading: only a regular file, opened without waiting
   (a pipe of its name would hold the run for good). Something else of its
   name is a read error that names it. */
static FILE* _Open_Input_File(int* not_a_file)
{
    char path[KWV_PATH_MAX + 1];
    int why = HOST_READ_MISSING;
    FILE* fp = Build_Prefixed_Path(path, INPUT_SUFFIX, sizeof path) ? Host_Open_Regular(path, "r", &why) : nullptr;
    HostFileStamp read;
    Host_Stream_Stamp(fp, &read);
    Print_List_Input_Read(&read);
    *not_a_file = why == HOST_READ_FOLDER || why == HOST_READ_NOT_A_FILE || why == HOST_READ_OTHERS_LINK;
    /* another user's link at its name is read no more than written through */
    if (why == HOST_READ_OTHERS_LINK && Host_Others_Link_Text(path, INPUT_READ_ERROR, sizeof INPUT_READ_ERROR))
        return fp;
    if (*not_a_file)
        snprintf(INPUT_READ_ERROR, sizeof INPUT_READ_ERROR, "%s %s", Path_Text(path).c_str(),
                 why == HOST_READ_FOLDER ? "ist ein Ordner" : "ist keine gewöhnliche Datei");
    return fp;
}

static int _Load_Job(int show_read_error)
{
    int not_a_file = 0;
    INPUT_READ_ERROR[0] = '\0';
    FILE* fp = _Open_Input_File(&not_a_file);
    /* a job read anew starts from what its file stores, with no side of an
       option kept from the job before */
    Forget_Option_Sides();
    INPUT_FILE_UNREADABLE = 0;
    if (not_a_file) {
        if (REFRESH_MODE)
            return 1;
        if (show_read_error)
            _Show_Read_Error();
        INPUT_FILE_UNREADABLE = 1;
        Set_Job_Defaults(&JOB, CURRENT_COMPONENT);
    } else if (fp) {
        if (Read_Input_File(fp, &JOB, CURRENT_COMPONENT) != 0) {
            Read_Error_Text(fp, INPUT_READ_ERROR, sizeof INPUT_READ_ERROR);
            if (REFRESH_MODE) {
                fclose(fp);
                return 1;
            }
            if (show_read_error)
                _Show_Read_Error();
            INPUT_FILE_UNREADABLE = 1;
            Set_Job_Defaults(&JOB, CURRENT_COMPONENT);
        }
        _Read_Job_Annex(fp);
        fclose(fp);
    } else {
        /* a file that is there but cannot be opened is unreadable */
        if (REFRESH_MODE && Prefixed_File_Exists(INPUT_SUFFIX))
            return 1;
        Init_Job(&JOB, CURRENT_COMPONENT);
        /* a new item starts from the initial values; in batch mode the
           print list of those values would pass for the item's own */
        if (REFRESH_MODE) {
            char path[KWV_PATH_MAX + 1];
            if (Build_Prefixed_Path(path, INPUT_SUFFIX, sizeof path))
                fprintf(stderr, "Eingabedatei %s nicht gefunden: die Druckliste zeigt die Anfangswerte\n", path);
            fflush(stderr);
        }
    }
    if (!REFRESH_MODE)
        Job_To_Form(&JOB);
    return 0;
}

int Load_Job(void)
{
    /* another user's link at the position file's name was not read: the
       page says so in one box (a batch run refused the item at its start) */
    if (!REFRESH_MODE && Position_File_Refusal()) {
        Init_Message();
        Set_Message_Title("Lesefehler");
        Fill_Message("Die Positionsdatei wird nicht gelesen:");
        Fill_Message(Position_File_Refusal());
        Draw_Message();
    }
    return _Load_Job(1);
}

int Reload_Job_For_List(void)
{
    return _Load_Job(0);
}

const char* Unreadable_Input_Reason(void)
{
    static char reason[sizeof INPUT_READ_ERROR + 48];
    snprintf(reason, sizeof reason, "die Eingabedatei ist nicht lesbar%s%s", INPUT_READ_ERROR[0] ? ": " : "",
             INPUT_READ_ERROR);
    return reason;
}

void Import_Job(void)
{
    char path[300];
    const char* temp = KWVGetEnv("TEMP");
    if (!temp) {
        PrintMessage("%s", "Die Daten können nicht importiert werden!");
        return;
    }
    snprintf(path, sizeof path, "%s\\%s", temp, IMPORT_FILE_NAME);
    FILE* fp = Host_Fopen(path, "r");
    if (!fp) {
        PrintMessage("%s", "Fehler bei der Dateiöffnung\nDie Daten können nicht importiert werden!");
        return;
    }
    Forget_Option_Sides();
    if (Read_Input_File(fp, &JOB, CURRENT_COMPONENT) != 0) {
        _Show_Read_Error();
        Set_Job_Defaults(&JOB, CURRENT_COMPONENT);
    } else {
        PrintMessage("%s", "Die Daten wurden erfolgreich importiert.");
    }
    _Read_Job_Annex(fp);
    fclose(fp);
}

void Check_Job(void)
{
    Form_To_Job(&JOB);
    if (IMPORT_FLAG)
        Import_Job();
    IMPORT_FLAG = 0;
    Component_Check(&JOB, CURRENT_COMPONENT, nullptr, 0, 0);
    Job_To_Form(&JOB);
}

void Compute_Job(int with_print_list)
{
    if (!REFRESH_MODE)
        Form_To_Job(&JOB);
    if (with_print_list) {
        double reserved = JOB.print.graphic ? 16.0 : 6.0;
        PrintStream* s = Open_Print_List(POSITION_TITLE.code, POSITION_TITLE.name, 1, reserved,
                                         JOB.print.numbering_suppressed);
        if (s) {
            Generate_Print_List(&JOB, CURRENT_COMPONENT, s);
            Close_Print_List(s);
        }
    } else {
        Generate_Print_List(&JOB, CURRENT_COMPONENT, nullptr);
    }
    if (!REFRESH_MODE)
        Job_To_Form(&JOB);
}

void Job_To_Form(JobRecord* job)
{
    Component_Record_To_Form(job, CURRENT_COMPONENT);
}

void Form_To_Job(JobRecord* job)
{
    Component_Form_To_Record(job, CURRENT_COMPONENT);
    Load_Table_To_Records(job);
}

/* DATA not set, or set to a path where no folder is: one line that says
   so, as for a missing EXEC; the run goes on without the profile table and
   the supplied annexes, which the list then says profile by profile. */
static void _Say_Data_Folder_Missing(void)
{
    const char* data = KWVGetEnv("DATA");
    if (!data || !*data) {
        fprintf(stderr, "stahl_ec3: DATA ist nicht gesetzt (Ordner der mitgelieferten Daten): keine "
                        "Profiltabelle, keine mitgelieferten nationalen Anhänge\n");
        fflush(stderr);
        return;
    }
    char probe[1040];                   /* as long as the readers of DATA take it */
    const int n = snprintf(probe, sizeof probe, "%s\\.", data);
    if (n > 0 && n < (int)sizeof probe && Host_Access(probe, 0) == 0)
        return;
    fprintf(stderr, "stahl_ec3: DATA nennt keinen Ordner: %s (Ordner der mitgelieferten Daten): keine "
                    "Profiltabelle, keine mitgelieferten nationalen Anhänge\n",
            Path_Text(data).c_str());
    fflush(stderr);
}

/* The heap parts of the job start empty. In a fresh process they are; a
   second start in the same process (the tests) gives back those of the
   first. */
static void _Reset_Job_Heap(void)
{
    if (JOB.loads)
        Free_Tracked(__FILE__, __LINE__, "null", JOB.loads);
    if (JOB.print.remarks)
        Free_Tracked(__FILE__, __LINE__, "null", JOB.print.remarks);
    JOB.n_loads = 0;
    JOB.loads = nullptr;
    JOB.print.remarks = nullptr;
}

/* A run killed while it saved or wrote the print list leaves its
   temporary file beside the target; the next run of the item clears what
   such runs left (a file a running one is writing is younger). */
static void _Remove_Stale_Temp_Files(void)
{
    char path[KWV_PATH_MAX + 1];
    if (Build_Prefixed_Path(path, INPUT_SUFFIX, sizeof path))
        Host_Remove_Stale_Temps(path);
    if (Build_Prefixed_Path(path, PRINT_SUFFIX, sizeof path)) {
        Host_Remove_Stale_Temps(path);
        /* and those of the PDF beside the list */
        char* dot = strrchr(path, '.');
        if (dot && snprintf(dot, sizeof path - (dot - path), ".pdf") > 0)
            Host_Remove_Stale_Temps(path);
    }
    /* the copies earlier runs handed to a viewer or a print program */
    Remove_Left_PRL_Copies();
}

int Stahl_EC3_Main(int argc, char** argv)
{
    int icon = 0;
    int file_id = 0;
    const char* program = argc > 0 ? argv[0] : "stahl_ec3";

    if (argc - 1 < 4) {
        Print_Usage(program);
        return 0;
    }
    if (!_Valid_Identifier(argv[1]) || !_Read_Decimal(argv[2], &icon)
        || !_Read_Decimal(argv[3], &file_id) || Icon_To_Component(icon) < 0) {
        Print_Usage(program);
        return 0;
    }
    snprintf(IDENTIFIER, sizeof IDENTIFIER, "%s", argv[1]);
    REFRESH_MODE = (argc > 5 && strcmp(argv[5], "-refresh") == 0) ? 1 : 0;
    IMPORT_FLAG = 0;
    RESULT_CODE = 0;

    Set_File_Prefix(IDENTIFIER);
    snprintf(INPUT_SUFFIX, sizeof INPUT_SUFFIX, "_%02d.INP", file_id);
    snprintf(PRINT_SUFFIX, sizeof PRINT_SUFFIX, "_%02d.PRL", file_id);
    snprintf(POSITION_FILE_SUFFIX, sizeof POSITION_FILE_SUFFIX, "_%02d.TXT", file_id);
    Read_Position_Title(IDENTIFIER);

    if (!KWVGetEnv("EXEC")) {
        /* the host always sets it; started by hand the user learns why
           nothing happened */
        fprintf(stderr, "stahl_ec3: EXEC ist nicht gesetzt (Ordner der Programme und der Versionsdatei)\n");
        return 0;
    }

    if (!REFRESH_MODE && Page_Has_No_Window_Or_Script()) {
        /* started by hand on a machine without a screen: the page could
           neither be seen nor answered, so say how the item is computed */
        fprintf(stderr,
                "stahl_ec3: Kein Fenster möglich: keine Anzeige (DISPLAY oder WAYLAND_DISPLAY) und kein Skript "
                "(KWV_SCRIPT).\nDie Druckliste im Stapelbetrieb: %s %s %s %s %s -refresh\n",
                program, argv[1], argv[2], argv[3], argv[4]);
        return 0;
    }
    const char* script = REFRESH_MODE ? nullptr : Unreadable_Script();
    if (script) {
        /* the page would run without its entries and end as if they were
           done; a script is what drives it, so the run does not start */
        fprintf(stderr, "stahl_ec3: Skript nicht lesbar: KWV_SCRIPT=%s (fehlt, ist ein Ordner oder ohne "
                        "Leserecht)\n", Path_Text(script).c_str());
        return 0;
    }

    Init_Host_Stdio();
    _Say_Data_Folder_Missing();
    Init_RFont();
    _Remove_Stale_Temp_Files();

    _Reset_Job_Heap();
    Init_NAD_Hook(4);
    CURRENT_COMPONENT = Icon_To_Component(icon);

    if (REFRESH_MODE) {
        /* the item is refused, as for an unreadable input: its line says
           why, and no list of it is written */
        if (Position_File_Refusal())
            return 1;
        if (Load_Job() == 0)
            Compute_Job(1);
        else
            Discard_Print_List(Unreadable_Input_Reason());
        return 1;
    }
    RESULT_CODE = Run_Interactive();
    return RESULT_CODE;
}
