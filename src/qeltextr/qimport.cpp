/* Exchange with the sibling cross-section program: the exchange file, the
   start of the program and the reading of its answer. */
#include "qeltextr/qimport.h"

#include <cstdlib>
#include <cstring>

#include "base/run_mode.h"
#include "itools/tolm.h"
#include "kwvlib/kwvfile.h"
#include "kwvlib/kwvscan.h"
#include "kwvlib/kwvtext.h"
#include "platform/hostfs.h"
#include "platform/vodudiredu.h"
#include "qeltextr/dwqb.h"
#include "qeltextr/qsections.h"
#include "qeltextr/qsections_internal.h"

// Passes cross-section texts to a separate program through one exchange file and takes its answer
// back as an entry in the imported-section list. Run_Section_Program clears the file, hands over
// the current text if it suits the mode, starts the program and reads back what it finds. The
// export functions skip the program: they write a model supplied by callbacks or plain data and
// load the finished file through the same reader, Read_Exchange_File. The switch, the cached
// installation check, the file name and the tag are shared by the whole run, so they must be set
// before the calls that use them.
static int EXCHANGE_ENABLED = 0;
static int INSTALLED = -1;                 /* -1 not yet looked at */
static char EXCHANGE_FILE_NAME[100] = "XPRT.TMP";
static char FRAME_PROGRAM_TAG[100] = "Y7-PELD";

void Enable_Section_Import()
{
    EXCHANGE_ENABLED = 1;
    Dwqb_Set_Full_Mode(1);
}

int Section_Import_Enabled()
{
    return EXCHANGE_ENABLED;
}

/* EXEC + the program's path below it; null when EXEC is missing or the
   path would exceed 260 characters. */
static char* _Program_Path(char* buffer, int size, const char* below)
{
    const char* exec = KWVGetEnv("EXEC");
    if (exec == nullptr)
        return nullptr;
    // snprintf returns the length the full path would have, even when it had to cut it, so length
    // < size detects a cut path. The buffer may then hold a partial path; callers must go by the
    // returned pointer.
    int length = std::snprintf(buffer, (size_t)size, "%s%s", exec, below);
    return length > 0 && length < size && length <= KWV_PATH_MAX ? buffer : nullptr;
}

int Check_Section_Program_Files()
{
    char program[KWV_PATH_MAX + 1], modeller[KWV_PATH_MAX + 1];
    if (_Program_Path(program, sizeof program, SECTION_PROGRAM_PATH) == nullptr ||
        _Program_Path(modeller, sizeof modeller, SECTION_MODELLER_PATH) == nullptr)
        return 0;
    /* mode 1: the files exist and may be run */
    return Host_Access(program, 1) == 0 && Host_Access(modeller, 1) == 0 ? 1 : 0;
}

int Is_Section_Program_Installed()
{
    // Returning here leaves INSTALLED at -1, so a query made before the exchange is enabled does
    // not fix the answer, and the first query after enabling still looks at the disk.
    if (!EXCHANGE_ENABLED)
        return 0;
    if (INSTALLED < 0)
        INSTALLED = Check_Section_Program_Files();
    return INSTALLED;
}

void Set_Exchange_File_Name(const char* name)
{
    if (name != nullptr)
        std::snprintf(EXCHANGE_FILE_NAME, sizeof EXCHANGE_FILE_NAME, "%s", name);
}

void Set_Frame_Program_Tag(const char* tag)
{
    if (tag != nullptr)
        std::snprintf(FRAME_PROGRAM_TAG, sizeof FRAME_PROGRAM_TAG, "%s", tag);
}

static char* _Exchange_Path(char* buffer, int size)
{
    // At most four characters of the prefix are used: prefix "ABCDE" with the default name gives
    // "ABCDXPRT.TMP". A path that does not fit yields null, never a shortened file name.
    int length = std::snprintf(buffer, (size_t)size, "%.4s%s", Get_File_Prefix(), EXCHANGE_FILE_NAME);
    return length > 0 && length < size ? buffer : nullptr;
}

/* ---- reading the answer ---- */

static void _Reset_Section(ImportedSection* s)
{
    // Frees the old text before the pointer is cleared, so a section can be read into repeatedly
    // without leaking. List links, references and print mark stay as they are.
    std::free(s->bytes);
    s->bytes = nullptr;
    s->kind = 0;
    s->size = 0;
    s->name[0] = '\0';
}

// The section is emptied first and filled only after the whole file has been read. A missing file,
// a bad header or lack of memory therefore leaves kind 0, size 0 and no text, never a mixture of
// old and new data.
void Read_Exchange_File(ImportedSection* s)
{
    if (s == nullptr)
        return;
    _Reset_Section(s);
    char path[KWV_PATH_MAX + 1];
    FILE* f = _Exchange_Path(path, sizeof path) != nullptr ? Host_Fopen(path, "rb") : nullptr;
    if (f == nullptr)
        return;
    int kind, a, b;
    char name[GUILLEMET_NAME_SIZE];
    long length = -1;
    // The header must give three integers and a name of exactly 24 characters; only the first
    // integer, the kind, is kept. Any failure leaves length at -1, so the test below handles bad
    // headers and failed allocations in one exit.
    if (Find_Tag_Line(f, "OBJECT", 1) && Read_Values(f, "%d%d%d", &kind, &a, &b) == 3 &&
        Read_Guillemet_String(f, name) == IMPORTED_NAME_LENGTH && std::fseek(f, 0, SEEK_END) == 0)
        length = std::ftell(f);
    // The upper bound keeps length + 1 within an int, because size also counts the final NUL. A
    // file of 500 bytes gets a block of 501.
    char* bytes = length >= 0 && length < 0x7FFFFFFF ? (char*)std::malloc((size_t)length + 1) : nullptr;
    if (bytes == nullptr) {
        std::fclose(f);
        return;
    }
    // The text kept is the whole file from its first byte, header included, since
    // Find_Section_Block later looks for the OBJECT line in it.
    std::rewind(f);
    size_t got = std::fread(bytes, 1, (size_t)length, f);
    bytes[got] = '\0';
    std::fclose(f);
    s->kind = kind;
    std::memcpy(s->name, name, sizeof s->name);
    s->bytes = bytes;
    // Counts the bytes really read, so size and the position of the NUL agree even after a short
    // read: 500 bytes read give size 501.
    s->size = (int)got + 1;
}

/* ---- starting the program ---- */

static void _Installation_Box()
{
    static const char* const BOX[] = {"INSTALLATIONSFEHLER ?", "▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀", "Das Programm Y7-SEKA",
                                      "ist nicht verfügbar."};
    Show_Section_Box(BOX, 4);
}

/* The section's text without its final NUL as the exchange file. */
static void _Hand_Over(const ImportedSection* s, const char* path)
{
    // Writes through a replacement file, so a short write is reported to Commit_Replacement as
    // failed. A section of size 0 gives data = -1, which the data > 0 test keeps away from fwrite.
    ReplacementFile file;
    if (!Open_Replacement(&file, path))
        return;
    int data = s->size - 1;
    int failed = data > 0 && std::fwrite(s->bytes, 1, (size_t)data, file.stream) != (size_t)data;
    Commit_Replacement(&file, failed);
}

// Returns the section passed in, refilled when an exchange file is found afterwards and untouched
// when there is none. With a null section, a new list entry is made only once there is an answer
// to put in it. Null also comes back when the program or the path is unavailable.
ImportedSection* Run_Section_Program(int mode, ImportedSection* section)
{
    char program[KWV_PATH_MAX + 1], path[KWV_PATH_MAX + 1];
    if (_Program_Path(program, sizeof program, SECTION_PROGRAM_PATH) == nullptr ||
        Host_Access(program, 0) != 0 || _Exchange_Path(path, sizeof path) == nullptr) {
        _Installation_Box();
        return nullptr;
    }
    char mode_text[16];
    std::snprintf(mode_text, sizeof mode_text, "%d", mode);
    // An exchange file left by an earlier run would otherwise be taken for this run's answer.
    Host_Remove(path);
    // Mode and kind are compared as bits: mode 3 with kind 2 gives 2 and hands the text over, mode
    // 1 with kind 2 gives 0 and the program starts without a file.
    if (section != nullptr && (mode & section->kind) && section->bytes != nullptr)
        _Hand_Over(section, path);
    const char* argv[] = {program, mode_text, path, FRAME_PROGRAM_TAG,
                          EXCHANGE_ENABLED && Is_Section_Program_Installed() ? "1" : "0", nullptr};
    // The waiting message is opened and closed under the same REFRESH_MODE test; both conditions
    // have to change together.
    if (!REFRESH_MODE) {
        Init_Message();
        Fill_Message("    Warte auf");
        Fill_Message("    Y7-SEKA");
        Fill_Message(" ");
        Set_Message_Symbol(4, 1, 10, 10);
        Show_Message();
    }
    // The answer is looked for directly after this call, so the start must be one that waits for
    // the program to end.
    KWVSpawnv(0, program, argv);
    if (!REFRESH_MODE)
        Quit_Message();
    if (Host_Access(path, 0) != 0)
        return section;
    if (section == nullptr)
        section = New_Imported_Section();
    // If New_Imported_Section ran out of memory, section is null here; the reader ignores null and
    // the caller gets null.
    Read_Exchange_File(section);
    return section;
}

/* ---- exporting a section model ---- */

static ImportedSection* _Export(const ExportDescription* d, int full)
{
    if (d == nullptr || d->node_count < 1 || d->line_count < 1 || d->node == nullptr || d->line == nullptr)
        return nullptr;
    char path[KWV_PATH_MAX + 1];
    ReplacementFile file;
    if (_Exchange_Path(path, sizeof path) == nullptr || !Open_Replacement(&file, path))
        return nullptr;
    FILE* f = file.stream;
    const char* name = d->name;
    if (name == nullptr) {
        name = CurOb_Basicname();
        if (name == nullptr || name[0] == '\0')
            name = "QImport";
    }
    char padded[IMPORTED_NAME_LENGTH + 1];
    // Pads or cuts the name to exactly 24 characters; Read_Exchange_File rejects a header whose
    // name has another length.
    std::snprintf(padded, sizeof padded, "%-24.24s", name);
    // The header carries kind 1 and two consecutive numbers ending in the id: id 7 writes "1 6 7",
    // id 0 writes "1 1000 1001".
    int failed = std::fprintf(f, "\nOBJECT\n%d %d %d\n", 1, d->id < 1 ? 1000 : d->id - 1,
                              d->id < 1 ? 1001 : d->id) < 0 ||
                 Write_Guillemet_String(f, padded) != 0 || std::fprintf(f, "\n") < 0;
    failed = failed || std::fprintf(f, "\nNODES %d\n", d->node_count) < 0;
    for (int i = 0; !failed && i < d->node_count; i++) {
        int id;
        double y, z;
        failed = !d->node(i, &id, &y, &z, d->user) || std::fprintf(f, "%d %.6lg %.6lg\n", id, y, z) < 0;
    }
    failed = failed || std::fprintf(f, "\nLINES %d\n", d->line_count) < 0;
    for (int i = 0; !failed && i < d->line_count; i++) {
        ExportLine l;
        // Fields the callback does not set are written as 0 rather than as stack contents.
        std::memset(&l, 0, sizeof l);
        // The full export writes the mean of p0 and p1 as thickness: 8 and 10 give 9. The basic
        // export takes the thickness field and ignores p.
        failed = !d->line(i, &l, d->user) ||
                 std::fprintf(f, "%d %d %d %.6lg\n", l.id, l.start, l.end,
                              full ? (l.p[0] + l.p[1]) * 0.5 : l.thickness) < 0;
    }
    if (full) {
        failed = failed || std::fprintf(f, "\nNEWLINES\n") < 0;
        // The line callback runs a second time for every index, so it must give the same line for
        // the same index on both passes. p3 and p4 are written near the end of the record, after
        // p5 to p8.
        for (int i = 0; !failed && i < d->line_count; i++) {
            ExportLine l;
            std::memset(&l, 0, sizeof l);
            const double* p = l.p;
            failed = !d->line(i, &l, d->user) ||
                     std::fprintf(f,
                                  "%d %d %d 0 0 %.6lg %.6lg %.6lg %d %.6lg %.6lg %.6lg %.6lg 1 %.6lg %.6lg 0\n",
                                  l.id, l.start, l.end, p[0], p[1], p[2], l.type, p[5], p[6], p[7], p[8], p[3],
                                  p[4]) < 0;
        }
        // NEWLINES carries no count, unlike NODES and LINES; the -1 follows its last line.
        failed = failed || std::fprintf(f, " -1\n") < 0;
        if (!failed && d->values != nullptr) {
            int count = 0;
            double v[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
            failed = !d->values(&count, v, d->user) || std::fprintf(f, "%d", count) < 0;
            int n = count < 0 ? 0 : (count > 10 ? 10 : count);
            for (int i = 0; !failed && i < n; i++)
                failed = std::fprintf(f, " %.6lg", v[i]) < 0;
            failed = failed || std::fprintf(f, "\n") < 0;
        }
    }
    if (Commit_Replacement(&file, failed) != 0)
        return nullptr;
    // The result is loaded from the file just written, so its text has the same form as an answer
    // of the sibling program.
    ImportedSection* s = New_Imported_Section();
    if (s != nullptr)
        Read_Exchange_File(s);
    return s;
}

ImportedSection* Export_Section_Model(const ExportDescription* description)
{
    return _Export(description, 0);
}

ImportedSection* Export_Section_Model_Full(const ExportDescription* description)
{
    return _Export(description, 1);
}

static int _Data_Node(int i, int* id, double* y, double* z, void* user)
{
    const ExportData* d = (const ExportData*)user;
    // Returning 0 makes _Export treat the export as failed, so an index outside the array never
    // yields a half-written model.
    if (i < 0 || i >= d->node_count)
        return 0;
    *id = d->nodes[i].id;
    *y = d->nodes[i].y;
    *z = d->nodes[i].z;
    return 1;
}

static int _Data_Line(int i, ExportLine* line, void* user)
{
    const ExportData* d = (const ExportData*)user;
    if (i < 0 || i >= d->line_count)
        return 0;
    *line = d->lines[i];
    return 1;
}

static int _Data_Values(int* count, double* values, void* user)
{
    // Reads data->values without a null test; Export_Section_Data installs this callback only when
    // values exist and their count is above 0.
    const ExportData* d = (const ExportData*)user;
    *count = d->values->count;
    int n = *count > 10 ? 10 : *count;
    for (int i = 0; i < n; i++)
        values[i] = d->values->v[i];
    return 1;
}

ImportedSection* Export_Section_Data(const ExportData* data)
{
    if (data == nullptr || data->nodes == nullptr || data->lines == nullptr)
        return nullptr;
    ExportDescription d;
    d.name = data->name;
    d.id = data->id;
    d.node_count = data->node_count;
    d.line_count = data->line_count;
    d.node = _Data_Node;
    d.line = _Data_Line;
    d.values = data->values != nullptr && data->values->count > 0 ? _Data_Values : nullptr;
    // The cast drops const only to fit the void pointer; the three callbacks turn it back into a
    // const ExportData. The description can live on the stack because the export finishes before
    // this function returns.
    d.user = (void*)data;
    return Export_Section_Model_Full(&d);
}
