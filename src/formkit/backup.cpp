/* Temporary backups with their recovery question. */
#include "formkit/backup.h"

#include <cstring>

#include "base/run_mode.h"
#include "formkit/msgchan.h"
#include "kwvlib/kwvfile.h"
#include "platform/hostfs.h"
#include "platform/vodudiredu.h"

/* Paths of 259 characters and the 0. */
static const int BACKUP_PATH_SIZE = KWV_PATH_MAX;

static int ENABLED = 1;
static BackupDataFct READER = nullptr;
static BackupDataFct WRITER = nullptr;
static char BACKUP_PATH[BACKUP_PATH_SIZE];
static char CALC_BACKUP_PATH[BACKUP_PATH_SIZE];
static char COMPARISON_PATH[BACKUP_PATH_SIZE];
static char REGULAR_PATH[BACKUP_PATH_SIZE];
static char RESULT_PATH[BACKUP_PATH_SIZE];
static char COPY_DESTINATION[BACKUP_PATH_SIZE];
static char COPY_SOURCE[BACKUP_PATH_SIZE];

/* The path, or "" (and 1) when it does not fit. */
static int _Form_Path(char* out, const char* format, const char* a, const char* b)
{
    int n = snprintf(out, BACKUP_PATH_SIZE, format, a ? a : "", b ? b : "");
    if (n < 0 || n >= BACKUP_PATH_SIZE) {
        out[0] = '\0';
        return 1;
    }
    return 0;
}

int Setup_Temp_Backup(BackupDataFct reader, BackupDataFct writer, const char* folder,
                      const char* base, const char* regular_path, const char* result_path)
{
    READER = reader;
    WRITER = writer;
    int failed = _Form_Path(BACKUP_PATH, "%s%s.bak", folder, base);
    failed |= _Form_Path(CALC_BACKUP_PATH, "%s%s.clcbak", folder, base);
    failed |= _Form_Path(COMPARISON_PATH, "%s%s.cmp", folder, base);
    if (regular_path)
        failed |= _Form_Path(REGULAR_PATH, "%s%s", regular_path, "");
    if (result_path)
        failed |= _Form_Path(RESULT_PATH, "%s%s", result_path, "");
    return failed;
}

int Setup_Temp_Backup_In(BackupDataFct reader, BackupDataFct writer, const char* folder,
                         const char* base, const char* regular_name, const char* result_name)
{
    int failed = Setup_Temp_Backup(reader, writer, folder, base, nullptr, nullptr);
    failed |= _Form_Path(REGULAR_PATH, "%s%s", folder, regular_name);
    failed |= _Form_Path(RESULT_PATH, "%s%s", folder, result_name);
    return failed;
}

void Disable_Temp_Backup(void) { ENABLED = 0; }

int File_Exists(const char* path)
{
    return (path && path[0] && Host_Access(path, 0) == 0) ? 1 : 0;
}

int Temp_Backup_Exists(void) { return File_Exists(BACKUP_PATH); }

/* Writes a file through a temporary one beside it: the target is replaced
   only when everything was written. fill gets the open file; 0 = done. */
template <class Fill>
static int _Write_Replacing(const char* path, Fill fill)
{
    static HostReplacing replacing;     /* large: kept out of the stack */
    if (!path || !path[0])
        return 1;
    FILE* file = Host_Open_Replacing(path, &replacing, 0);
    if (!file)
        return 1;
    int result = fill(file);
    if (Host_Close_Replacing(file, &replacing, result != 0) != 0)
        result = result ? result : 1;
    return result;
}

int Write_Backup_To(const char* path)
{
    if (!ENABLED || !WRITER)
        return 1;
    return _Write_Replacing(path, [](FILE* file) { return WRITER(file); });
}

int Write_Temp_Backup(void) { return Write_Backup_To(BACKUP_PATH); }
int Write_Calc_Backup(void) { return Write_Backup_To(CALC_BACKUP_PATH); }

FILE* Open_Temp_Backup(void)
{
    if (!ENABLED || !File_Exists(BACKUP_PATH))
        return nullptr;
    return Host_Fopen(BACKUP_PATH, "r");
}

int Read_File_With(BackupReadFct read, const char* path)
{
    if (!read || !File_Exists(path))
        return 1;
    FILE* file = Host_Fopen(path, "r");
    if (!file)
        return 1;
    return read(file, path);                 /* the function closes the file */
}

int Read_Temp_Backup_With(BackupReadFct read) { return Read_File_With(read, BACKUP_PATH); }
int Read_Calc_Backup_With(BackupReadFct read) { return Read_File_With(read, CALC_BACKUP_PATH); }

int Files_Differ(const char* path1, const char* path2)
{
    if (!ENABLED || !path1 || !path2)
        return 1;
    FILE* a = Host_Fopen(path1, "rb");
    if (!a)
        return 1;
    FILE* b = Host_Fopen(path2, "rb");
    if (!b) {
        fclose(a);
        return 1;
    }
    int differ;
    for (;;) {
        int ca = fgetc(a), cb = fgetc(b);
        if (ca != cb) {
            differ = 1;                      /* a different byte, or one ends first */
            break;
        }
        if (ca == EOF) {
            differ = 0;
            break;
        }
    }
    fclose(a);
    fclose(b);
    return differ;
}

int Files_Differ_2(const char* path1, const char* path2) { return Files_Differ(path1, path2); }

int Differs_From_Current(const char* path)
{
    if (Write_Backup_To(COMPARISON_PATH) != 0)
        return 1;
    return Files_Differ(COMPARISON_PATH, path);
}

int Backup_Differs(void) { return Differs_From_Current(BACKUP_PATH); }
int Regular_Differs(void) { return Differs_From_Current(REGULAR_PATH); }

int Calc_Backup_Differs(void)
{
    if (RESULT_PATH[0] && !File_Exists(RESULT_PATH))
        return 1;
    return Differs_From_Current(CALC_BACKUP_PATH) ? 1 : 0;
}

static int _Remove(const char* path)
{
    if (ENABLED && path[0])
        Host_Remove(path);
    return 0;
}

int Remove_Temp_Backup(void) { return _Remove(BACKUP_PATH); }
int Remove_Calc_Backup(void) { return _Remove(CALC_BACKUP_PATH); }

int Remove_All_Backups(void)
{
    _Remove(BACKUP_PATH);
    _Remove(CALC_BACKUP_PATH);
    return _Remove(COMPARISON_PATH);
}

static const char* const RECOVERY_QUESTION[] = {
    "Es existiert noch eine temporäre Sicherung, die während",
    "der letzten Bearbeitung der Position angelegt wurde.",
    "Dies läßt auf einen irregulären Abbruch schließen.",
    "",
    "Soll die temporäre Sicherung anstelle der",
    "älteren regulären Sicherung geladen werden?",
};

int Offer_Backup_Recovery(void)
{
    if (!Temp_Backup_Exists() || REFRESH_MODE)
        return 0;
    int result = 0;
    bool unchanged = ENABLED && Backup_Differs() == 0;
    if (!unchanged) {
        /* the host window must be up before the question */
        Set_NoFrameFlag_to_Next_PropSheet();
        Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 40, 1);
        Activate_Prop_Sheet();
        Undefine_Prop_Sheet();
        Init_Message();
        Set_Message_Symbol(3, 1, 0, 0);
        for (const char* line : RECOVERY_QUESTION)
            Fill_Message(line);
        if (Answer_is_Yes(1)) {
            FILE* file = ENABLED ? Open_Temp_Backup() : nullptr;
            int read = 1;
            if (file) {
                read = READER ? READER(file) : 1;
                fclose(file);
            }
            if (read != 0) {
                Print_Error_Now("Datensatz der temporären Sicherung nicht lesbar");
                result = 1;
            }
        }
    }
    Remove_All_Backups();
    return result;
}

int Copy_File(const char* destination, const char* source)
{
    FILE* in = source ? Host_Fopen(source, "rb") : nullptr;
    if (!in)
        return 1;
    int result = _Write_Replacing(destination, [in](FILE* out) {
        char buffer[8192];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, in)) > 0)
            if (fwrite(buffer, 1, n, out) != n)
                return 1;
        return ferror(in) ? 1 : 0;
    });
    fclose(in);
    return result;
}

int Copy_Between_Prefixed_Files(const char* destination_suffix, const char* source_suffix)
{
    if (!Build_Prefixed_Path(COPY_DESTINATION, destination_suffix, sizeof COPY_DESTINATION) ||
        !Build_Prefixed_Path(COPY_SOURCE, source_suffix, sizeof COPY_SOURCE))
        return 1;
    return Copy_File(COPY_DESTINATION, COPY_SOURCE);
}
