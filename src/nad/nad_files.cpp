/* National-annex files: the frame, loading, the block tag search and the
   one-time conversion of the old single annex file. */
#include "nad/nad_files.h"
#include "kwvlib/kwvscan.h"
#include "nad/nad.h"
#include "kwvlib/kwvtext.h"
#include "formkit/uiutil.h"
#include "itools/tolm.h"
#include "platform/hostfs.h"
#include "platform/terminal.h"
#include "platform/vodudiredu.h"

#include <cstring>
#include <set>
#include <string>

int NAD_TRACE = 0;

/* One line of at most size - 1 characters; the rest of a longer line is
   dropped and "\r\n" counts as the line end. -1 at the end of the file. */
static int _Read_Tag_Line(FILE* f, char* line, int size)
{
    int n = 0, c;
    while ((c = fgetc(f)) != EOF && c != '\n') {
        if (n < size - 1)
            line[n++] = (char)c;
    }
    if (n > 0 && line[n - 1] == '\r')
        n--;
    line[n] = 0;
    if (c == EOF && n == 0)
        return -1;
    return n;
}

int Seek_NAD_Block_Tag(FILE* f, const char* tag, const char* stop_tag, int* version)
{
    if (!f || !tag)
        return 0;
    fpos_t start;
    if (fgetpos(f, &start) != 0)
        return 0;
    size_t tag_len = strlen(tag);
    size_t stop_len = stop_tag ? strlen(stop_tag) : 0;
    char line[300];
    while (_Read_Tag_Line(f, line, sizeof line) >= 0) {
        if (strncmp(line, tag, tag_len) == 0) {
            int v;
            if (version && Scan_Values(line + tag_len, "%d", &v) == 1)
                *version = v;
            return 1;
        }
        if (stop_len > 0 && strncmp(line, stop_tag, stop_len) == 0) {
            fsetpos(f, &start);
            return 2;
        }
    }
    clearerr(f);
    fsetpos(f, &start);
    return 0;
}

void Init_NAD_Record_Blocks(NadRecord* r)
{
    if (!r)
        return;
    r->flag_index = 19;
    r->user_file = 0;
    r->na_de_flag = 0;
    snprintf(r->name, sizeof r->name, "%s", "EC-Standard");
    Init_NAD_EC0_Params(&r->ec0);
    Init_NAD_EC2_Params(&r->ec2);
    Init_NAD_EC3_Params(&r->ec3);
    Init_NAD_EC5_Params(&r->ec5);
    Init_NAD_EC6_Params(&r->ec6);
    Init_NAD_EC9_Params(&r->ec9);
}

void Write_NAD_File(FILE* f, const NadRecord* r)
{
    if (!f || !r)
        return;
    fprintf(f, "NAD/Version 1\n\n");
    fprintf(f, " %d «%s» %d\n", r->flag_index, r->name, r->na_de_flag);
    fprintf(f, "\n\n#EC0\n");
    Write_NAD_EC0_Params(f, &r->ec0);
    fprintf(f, "\n\n#EC2\n");
    Write_NAD_EC2_Params(f, &r->ec2);
    fprintf(f, "\n\n#EC3\n");
    Write_NAD_EC3_Params(f, &r->ec3);
    fprintf(f, "\n\n#EC5\n");
    Write_NAD_EC5_Params(f, &r->ec5);
    fprintf(f, "\n\n#EC6\n");
    Write_NAD_EC6_Params(f, &r->ec6);
    fprintf(f, "\n\n#EC9\n");
    Write_NAD_EC9_Params(f, &r->ec9);
}

/* The header name is read into 100 bytes and kept at 27 characters. */
static void _Read_Header_Name(FILE* f, char* name, int size)
{
    char text[GUILLEMET_NAME_SIZE];
    Read_Guillemet_String(f, text);
    Copy_String_N(name, text, size);
}

int Read_NAD_File(FILE* f, NadRecord* r)
{
    if (!f || !r)
        return 0;
    int frame_version;
    if (Read_Values(f, "NAD/Version %d", &frame_version) != 1)
        return 0;
    int flag_index = r->flag_index;
    if (Read_Values(f, "%d", &flag_index) == 1)
        r->flag_index = flag_index;
    _Read_Header_Name(f, r->name, sizeof r->name);
    int na_de = r->na_de_flag;
    if (Read_Values(f, "%d", &na_de) == 1)
        r->na_de_flag = na_de;
    /* the tag search rewinds: the order of the blocks does not matter */
    if (Find_Keyword_Line("#EC0", f, nullptr))
        Read_NAD_EC0_Params(f, &r->ec0, 1);
    if (Find_Keyword_Line("#EC2", f, nullptr))
        Read_NAD_EC2_Params(f, &r->ec2);
    if (Find_Keyword_Line("#EC3", f, nullptr))
        Read_NAD_EC3_Params(f, &r->ec3, 1);
    if (Find_Keyword_Line("#EC5", f, nullptr))
        Read_NAD_EC5_Params(f, &r->ec5, 1);
    if (Find_Keyword_Line("#EC6", f, nullptr))
        Read_NAD_EC6_Params(f, &r->ec6);
    if (Find_Keyword_Line("#EC9", f, nullptr))
        Read_NAD_EC9_Params(f, &r->ec9);
    return 1;
}

/* Path of user annex n or of a supplied annex; 1 when the environment
   value is missing or the path does not fit. */
static int _Annex_Path(int user_number, const char* supplied_name, char* path, int size)
{
    const char* folder = KWVGetEnv(user_number > 0 ? "DRAM" : "DATA");
    if (!folder)
        return 1;
    int n = user_number > 0 ? snprintf(path, size, "%s\\NADS\\%d.NAD", folder, user_number)
                            : snprintf(path, size, "%s\\NAD\\%s.NAD", folder, supplied_name ? supplied_name : "");
    return (n < 0 || n >= size) ? 1 : 0;
}

/* The parts of a record that Read_NAD_File sets, as bytes. */
struct AnnexFileParts {
    int flag_index;
    int na_de_flag;
    char name[sizeof(NadRecord::name)];
    NadEc0Params ec0;
    NadEc2Params ec2;
    NadEc3Params ec3;
    NadEc5Params ec5;
    NadEc6Params ec6;
    NadEc9Params ec9;
};

/* Copies the parts between the record and p: into the record or out of it. */
static void _Copy_Parts(NadRecord* r, AnnexFileParts* p, int into_record)
{
    if (!into_record)
        memset(p, 0, sizeof *p);
#define COPY_PART(field)                                                                           \
    memcpy(into_record ? (void*)&r->field : (void*)&p->field,                                      \
           into_record ? (const void*)&p->field : (const void*)&r->field, sizeof p->field)
    COPY_PART(flag_index);
    COPY_PART(na_de_flag);
    COPY_PART(name);
    COPY_PART(ec0);
    COPY_PART(ec2);
    COPY_PART(ec3);
    COPY_PART(ec5);
    COPY_PART(ec6);
    COPY_PART(ec9);
#undef COPY_PART
}

/* The last annex file read: a run activates its annex more than once (on
   the first use while the input file is read, again when the input file
   names it), and reading the file's numbers is the costly part. The same
   bytes read into the same record give the same record, so a read of an
   unchanged file takes the parts it set the last time. */
static struct {
    int valid;
    std::string path;
    std::string text;
    AnnexFileParts before, after;
    int result;
} LAST_ANNEX_READ;

enum { ANNEX_TEXT_MAX = 1 << 20 };

/* The whole file into text (at most ANNEX_TEXT_MAX bytes, else 0), the
   stream back at its start. */
static int _Annex_Text(FILE* f, std::string* text)
{
    char chunk[4096];
    size_t n;
    text->clear();
    while ((n = fread(chunk, 1, sizeof chunk, f)) > 0) {
        if (text->size() + n > ANNEX_TEXT_MAX)
            break;
        text->append(chunk, n);
    }
    const int whole = !ferror(f) && feof(f);
    clearerr(f);
    return fseek(f, 0, SEEK_SET) == 0 && whole;
}

/* Read_NAD_File, or the parts it set when the same file was read into the
   same parts before. */
static int _Read_Annex_File(FILE* f, const char* path, NadRecord* r)
{
    std::string text;
    AnnexFileParts before;
    _Copy_Parts(r, &before, 0);
    const int known = !NAD_TRACE && _Annex_Text(f, &text);
    if (known && LAST_ANNEX_READ.valid && LAST_ANNEX_READ.path == path && LAST_ANNEX_READ.text == text &&
        memcmp(&LAST_ANNEX_READ.before, &before, sizeof before) == 0) {
        _Copy_Parts(r, &LAST_ANNEX_READ.after, 1);
        return LAST_ANNEX_READ.result;
    }
    const int result = Read_NAD_File(f, r);
    LAST_ANNEX_READ.valid = known;
    if (known) {
        LAST_ANNEX_READ.path = path;
        LAST_ANNEX_READ.text.swap(text);
        memcpy(&LAST_ANNEX_READ.before, &before, sizeof before);
        _Copy_Parts(r, &LAST_ANNEX_READ.after, 0);
        LAST_ANNEX_READ.result = result;
    }
    return result;
}

FILE* Open_Annex_File(const char* path, int* not_a_file)
{
    static std::set<std::string> said;  /* the names said in this run */
    int why = HOST_READ_MISSING;
    FILE* f = Host_Open_Regular(path, "r", &why);
    const int other = !f && (why == HOST_READ_FOLDER || why == HOST_READ_NOT_A_FILE || why == HOST_READ_OTHERS_LINK);
    if (not_a_file)
        *not_a_file = other;
    if (!other)
        return f;
    if (said.insert(path).second) {
        char mapped[4096], others[4400];
        if (why == HOST_READ_OTHERS_LINK && Host_Others_Link_Text(path, others, sizeof others))
            fprintf(stderr, "Nationaler Anhang nicht lesbar: %s\n", others);
        else
            fprintf(stderr, "Nationaler Anhang nicht lesbar: %s %s\n",
                    Path_Text(Host_Path(path, mapped, sizeof mapped, 0) == 0 ? mapped : path).c_str(),
                    why == HOST_READ_FOLDER ? "ist ein Ordner" : "ist keine gewöhnliche Datei");
        fflush(stderr);
    }
    return nullptr;
}

int Load_NAD(int user_number, const char* supplied_name, NadRecord* r)
{
    if (!r)
        return 0;
    char path[1024];
    if (_Annex_Path(user_number, supplied_name, path, sizeof path))
        return 0;
    FILE* f = Open_Annex_File(path);
    if (!f)
        return 0;
    if (!_Read_Annex_File(f, path, r)) {
        fclose(f);
        return 0;
    }
    r->user_file = user_number > 0 ? 1 : 0;
    Load_NAD_EC1_Values(user_number, r->name, &r->ec1);
    Select_NAD_EC1_Variant(&r->ec1, r->na_de_flag);
    Set_NAD_EC2_NA_DE_Flag(&r->ec2, r->na_de_flag);
    Set_NAD_EC3_NA_DE_Flag(&r->ec3, r->na_de_flag);
    Set_NAD_EC5_NA_DE_Flag(&r->ec5, r->na_de_flag);
    Set_NAD_EC6_NA_DE_Flag(&r->ec6, r->na_de_flag);
    Set_NAD_EC9_NA_DE_Flag(&r->ec9, r->na_de_flag);
    fclose(f);
    return 1;
}

int Save_User_NAD(int user_number, const NadRecord* r)
{
    char path[1024];
    if (user_number <= 0 || _Annex_Path(user_number, nullptr, path, sizeof path))
        return -1;
    if (!r)
        return Host_Remove(path);
    HostReplacing replacing;
    FILE* f = Host_Open_Replacing(path, &replacing, 0);
    if (!f)
        return -1;
    Write_NAD_File(f, r);
    return Host_Close_Replacing(f, &replacing, 0);
}

/* Errors of the conversion, one line on standard output each: 1 DRAM is
   not set, 2 the folder of user annexes (or the temporary one) cannot be
   created, 3 the converted folder cannot take its place, 4 an annex cannot
   be written or the old file not read whole, 5 DRAM names no folder. After
   2 to 5 no folder of user annexes exists, and the next start converts
   again. Every list build tries again; an error already reported in this
   run is not reported again. */
enum { DRAM_NOT_SET = 1, DRAM_NO_FOLDER = 5 };
static unsigned REPORTED = 0;             /* bit n: error n reported */

static void _Report(int error, const char* dram = nullptr)
{
    if (REPORTED & (1u << error))
        return;
    REPORTED |= 1u << error;
    /* the user can mend these two: say what is missing */
    if (error == DRAM_NOT_SET)
        printf("stahl_ec3: DRAM ist nicht gesetzt (Ordner der Benutzerdaten): keine eigenen nationalen Anhänge\n");
    else if (error == DRAM_NO_FOLDER)
        printf("stahl_ec3: DRAM nennt keinen Ordner: %s (Ordner der Benutzerdaten): keine eigenen nationalen "
               "Anhänge\n",
               Path_Text(dram).c_str());
    else
        printf("Safeguard_Proper_Version: ERROR %d\n", error);
}

/* 1 when the path names an existing folder. */
static int _Is_Folder(const char* path)
{
    char probe[1040];
    const int n = snprintf(probe, sizeof probe, "%s\\.", path);
    return n > 0 && n < (int)sizeof probe && Host_Access(probe, 0) == 0;
}

void Forget_NAD_Conversion_Errors()
{
    REPORTED = 0;
}

/* A name the conversion writes into its folder: n.NAD, n = 1, 2, ... */
static bool _Is_Annex_Name(const char* name)
{
    const size_t digits = strspn(name, "0123456789");
    return digits > 0 && name[0] != '0' && strcmp(name + digits, ".NAD") == 0;
}

/* Converts every entry of the old file f into folder\n.NAD, n = 1, 2, ...;
   0 when every annex was written and closed. */
static int _Convert_Old_Entries(FILE* f, const char* folder)
{
    static NadRecord record;            /* large: kept out of the stack */
    int entry = 1;
    int failed = 0;
    char line[300];
    for (;;) {
        long start = ftell(f);
        if (_Read_Tag_Line(f, line, sizeof line) < 0)
            break;
        if (strncmp(line, "#NAD", 4) != 0)
            continue;
        /* flag index and name follow the tag, on its line or the next */
        if (start < 0 || fseek(f, start + 4, SEEK_SET) != 0)
            return 1;
        memset(&record, 0, sizeof record);
        Init_NAD_Record_Blocks(&record);
        int flag_index = 0;
        if (Read_Values(f, " %d", &flag_index) != 1)
            flag_index = 0;
        char name[sizeof record.name];
        _Read_Header_Name(f, name, sizeof name);
        Read_NAD_EC2_Params(f, &record.ec2);
        Read_NAD_EC3_Params(f, &record.ec3, 0);
        Read_NAD_EC5_Params(f, &record.ec5, 0);
        Read_NAD_EC0_Params(f, &record.ec0, 0);
        record.flag_index = flag_index;
        record.na_de_flag = 0;
        Copy_String_N(record.name, name, sizeof record.name);
        char path[1024];
        int n = snprintf(path, sizeof path, "%s\\%d.NAD", folder, entry);
        /* made new in the run's own folder, never through a name put there */
        FILE* out = (n > 0 && n < (int)sizeof path) ? Host_Open_New_File(path) : nullptr;
        if (!out)
            return 1;
        Write_NAD_File(out, &record);
        failed = fflush(out) != 0 || ferror(out);
        failed = fclose(out) != 0 || failed;
        if (failed || Host_Sync(path) != 0)
            return 1;               /* each annex on the disk before the folder is named */
        entry++;
    }
    return ferror(f) ? 1 : 0;
}

/* The annexes are written into a temporary folder beside NADS, which
   takes the name NADS only when all of them are complete: NADS exists
   whole or not at all, whatever befalls the run (a kill, a full disk).
   Of converters running at once the first rename wins; the others find
   NADS complete and drop their own folder. */
void Safeguard_Proper_Version()
{
    const char* dram = KWVGetEnv("DRAM");
    if (!dram) {
        _Report(DRAM_NOT_SET);
        return;
    }
    char folder[1024];
    int n = snprintf(folder, sizeof folder, "%s\\NADS", dram);
    if (n < 0 || n >= (int)sizeof folder)
        return;
    Host_Remove_Stale_Temp_Folders(folder, _Is_Annex_Name);   /* of a conversion that was killed */
    if (Host_Access(folder, 0) == 0)
        return;                         /* converted before */
    char old_path[1024];
    n = snprintf(old_path, sizeof old_path, "%s\\NADs-EC2.DEF", dram);
    if (n < 0 || n >= (int)sizeof old_path)
        return;
    int not_a_file = 0;
    FILE* f = Open_Annex_File(old_path, &not_a_file);
    if (not_a_file) {
        _Report(4);                     /* not read whole: converted once it is a file */
        return;
    }
    if (!f) {
        /* nothing to convert: the empty folder says so */
        if (Host_Mkdir(folder) != 0 && Host_Access(folder, 0) != 0)
            _Report(_Is_Folder(dram) ? 2 : DRAM_NO_FOLDER, dram);
        return;
    }
    char temp[1024];
    if (Host_Make_Temp_Folder(folder, temp, sizeof temp) != 0) {
        fclose(f);
        _Report(2);
        return;
    }
    const int failed = _Convert_Old_Entries(f, temp) || Host_Sync(temp) != 0;
    fclose(f);
    if (!failed && Host_Put_Temp_Folder(temp, folder) == 0) {
        Host_Sync_Folder_Of(folder);    /* the name NADS itself on the disk */
        return;
    }
    Host_Remove_Folder(temp);
    if (!failed && Host_Access(folder, 0) == 0)
        return;                         /* another start converted meanwhile */
    _Report(failed ? 4 : 3);
}
