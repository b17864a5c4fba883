/* The list of imported sections and its store file. */
#include "qeltextr/qsections.h"

#include <cstdlib>
#include <cstring>

#include "base/run_mode.h"
#include "kwvlib/kwvfile.h"
#include "kwvlib/kwvscan.h"
#include "kwvlib/kwvtext.h"
#include "platform/hostfs.h"
#include "platform/vodudiredu.h"
#include "qeltextr/qsections_internal.h"

// Keeps the imported sections in one doubly linked list and saves and reloads them through
// numbered store files. HEAD and TAIL are the list's only anchors: sections enter through
// New_Imported_Section and leave through Delete_Imported_Section, which keep both ends and the
// links consistent. New entries start with no references, so they must be counted before
// Purge_Unreferenced_Sections runs. Saving walks the list in order and numbers the records from 1;
// loading empties the list and appends records until one cannot be read. The replacement-file
// helpers at the top also serve the exchange code.
static ImportedSection* HEAD = nullptr;
static ImportedSection* TAIL = nullptr;

static char STORE_EXTENSION[100] = ".PSX";

static const char STORE_HEADER[] = "PLOKI-SEKA-ConversionFile V.1\n";

/* ---- shared helpers ---- */

int Open_Replacement(ReplacementFile* r, const char* path)
{
    // Cleared before the path test so that Commit_Replacement can tell a failed open from an open
    // file.
    r->stream = nullptr;
    if (path == nullptr || std::strlen(path) > KWV_PATH_MAX)
        return 0;
    r->stream = Host_Open_Replacing(path, &r->replacing, 0);
    return r->stream != nullptr ? 1 : 0;
}

// Ends every successful Open_Replacement, also after an error, with failed telling the host layer
// about it. Returns 0 only when the close succeeded; a replacement that was never opened, or was
// already committed, gives 1.
int Commit_Replacement(ReplacementFile* r, int failed)
{
    if (r->stream == nullptr)
        return 1;
    int result = Host_Close_Replacing(r->stream, &r->replacing, failed);
    r->stream = nullptr;
    return result == 0 ? 0 : 1;
}

// Copies up to the newline, the NUL or size - 1 characters and always terminates: "ab\ncd" gives
// "ab", and "abcdef" into a buffer of 3 also gives "ab". A cut line still returns 1.
int Copy_Section_Line(const char* text, char* buffer, int size)
{
    if (text == nullptr || buffer == nullptr || size < 1)
        return 0;
    int n = 0;
    while (text[n] != '\0' && text[n] != '\n' && n < size - 1) {
        buffer[n] = text[n];
        n++;
    }
    buffer[n] = '\0';
    return 1;
}

void Show_Section_Box(const char* const* lines, int count)
{
    // With REFRESH_MODE set nothing is shown, so callers cannot count on the user having seen the
    // message.
    if (REFRESH_MODE)
        return;
    Init_Message();
    for (int i = 0; i < count; i++)
        Fill_Message(lines[i]);
    Draw_Message();
}

/* ---- the list ---- */

static void _Append(ImportedSection* s)
{
    // Needs a section that is not yet linked. An empty list has TAIL null, so the first section
    // becomes both HEAD and TAIL.
    s->prev = TAIL;
    s->next = nullptr;
    if (TAIL)
        TAIL->next = s;
    else
        HEAD = s;
    TAIL = s;
}

ImportedSection* New_Imported_Section()
{
    // calloc gives zero references, no print mark, an empty name and no text, so the entry is
    // valid in the list before its caller fills it.
    ImportedSection* s = (ImportedSection*)std::calloc(1, sizeof *s);
    if (s != nullptr)
        _Append(s);
    return s;
}

void Delete_Imported_Section(ImportedSection* s)
{
    // The number lookup compares addresses only and does not read through s, so a pointer that is
    // not in the list is left alone.
    if (s == nullptr || Get_Imported_Section_Number(s) == 0)
        return;
    // Comes before the frees because a later allocation may get the same address, and anything
    // remembered for this pointer would then seem to belong to the new section.
    Forget_Section_Outlines(s);
    if (s->prev)
        s->prev->next = s->next;
    else
        HEAD = s->next;
    if (s->next)
        s->next->prev = s->prev;
    else
        TAIL = s->prev;
    std::free(s->bytes);
    std::free(s);
}

ImportedSection* Copy_Imported_Section(const ImportedSection* section)
{
    if (section == nullptr)
        return nullptr;
    // The text is copied before the list entry is made, so running out of memory here leaves the
    // list unchanged.
    char* bytes = nullptr;
    if (section->size > 0 && section->bytes != nullptr) {
        bytes = (char*)std::malloc((size_t)section->size);
        if (bytes == nullptr)
            return nullptr;
        std::memcpy(bytes, section->bytes, (size_t)section->size);
    }
    ImportedSection* s = New_Imported_Section();
    if (s == nullptr) {
        std::free(bytes);
        return nullptr;
    }
    // References and print mark are not copied; the copy starts with both at 0.
    s->kind = section->kind;
    s->size = bytes != nullptr ? section->size : 0;
    std::memcpy(s->name, section->name, sizeof s->name);
    s->bytes = bytes;
    return s;
}

ImportedSection* Add_Imported_Section_Reference(ImportedSection* section, int delta)
{
    if (section != nullptr)
        section->references += delta;
    return section;
}

int Compare_Imported_Sections(const ImportedSection* a, const ImportedSection* b)
{
    if (a == nullptr || b == nullptr)
        return a == b ? 0 : 1;
    // Sizes are compared before the bytes, so memcmp stays inside both texts. References, print
    // marks and list position play no part. Two sections of size 0 with the same kind and name are
    // equal.
    if (a->kind != b->kind || a->size != b->size || std::strcmp(a->name, b->name) != 0)
        return 1;
    if (a->size > 0 && (a->bytes == nullptr || b->bytes == nullptr ||
                        std::memcmp(a->bytes, b->bytes, (size_t)a->size) != 0))
        return 1;
    return 0;
}

// The caller must go on with the returned pointer, since its own may have been freed. With 2
// references on the section found and 1 on the duplicate, the survivor has 3. The first equal
// section from HEAD wins, even if it stands after the given one.
ImportedSection* Merge_Duplicate_Section(ImportedSection* section)
{
    if (section == nullptr)
        return nullptr;
    for (ImportedSection* s = HEAD; s; s = s->next) {
        if (s != section && Compare_Imported_Sections(s, section) == 0) {
            s->references += section->references;
            Delete_Imported_Section(section);
            return s;
        }
    }
    return section;
}

void Purge_Unreferenced_Sections()
{
    ImportedSection* s = HEAD;
    while (s) {
        // The successor is fetched first because the deletion frees s.
        ImportedSection* next = s->next;
        if (s->references == 0)
            Delete_Imported_Section(s);
        s = next;
    }
}

int Get_Imported_Section_Kind(const ImportedSection* section)
{
    return section != nullptr ? section->kind : 0;
}

const char* Get_Imported_Section_Name(const ImportedSection* section)
{
    return section != nullptr ? section->name : nullptr;
}

int Get_Imported_Section_Number(const ImportedSection* section)
{
    // Walks the list, so the number is a current position and not a lasting id: deleting section 2
    // makes the former section 3 number 2.
    int k = 1;
    for (ImportedSection* s = HEAD; s; s = s->next, k++)
        if (s == section)
            return k;
    return 0;
}

ImportedSection* Get_Imported_Section(int position)
{
    if (position <= 0)
        return nullptr;
    int k = 1;
    for (ImportedSection* s = HEAD; s; s = s->next, k++)
        if (k == position)
            return s;
    return nullptr;
}

int Count_Imported_Sections()
{
    int n = 0;
    for (ImportedSection* s = HEAD; s; s = s->next)
        n++;
    return n;
}

/* The name of the record and the name in its text (between « and » on the
   line after "OBJECT", overwritten in place; the text's size stays). */
int Rename_Imported_Section(ImportedSection* s, const char* name)
{
    if (s == nullptr || name == nullptr)
        return 0;
    // The record's name is set before the text is searched, so it has changed even when one of the
    // tests below returns 0.
    std::snprintf(s->name, sizeof s->name, "%-24.24s", name);
    if (!Find_Section_Block(s, "OBJECT", nullptr))
        return 0;
    // Uses the cursor that Find_Section_Block has just set behind the OBJECT line; no other search
    // may come between the two calls. The cast allows the section's own text to be overwritten.
    char* p = (char*)Next_Section_Line();
    if (p == nullptr)
        return 0;
    char* open = std::strchr(p, 0xAE);
    if (open == nullptr)
        return 0;
    open++;
    char* close = open;
    // Stops at the line end or the NUL as well, so an unclosed name is rejected instead of being
    // overwritten into the next line. The unsigned cast is needed because plain char may be signed
    // and would then never equal 0xAF.
    while (*close != '\0' && *close != '\n' && (unsigned char)*close != 0xAF)
        close++;
    const int width = (int)(close - open);
    if ((unsigned char)*close != 0xAF || width < 1)
        return 0;
    const int length = (int)std::strlen(name);
    // Exactly width bytes are replaced, so offsets and size stay valid: "HEA" in a width of 24 is
    // followed by 21 blanks, "ABCDEFG" in a width of 5 becomes "ABCDE".
    for (int i = 0; i < width; i++)
        open[i] = i < length ? name[i] : ' ';
    return 1;
}

ImportedSection* Mark_Imported_Section_For_Print(ImportedSection* section)
{
    if (section != nullptr)
        section->print_mark = 1;
    return section;
}

void Clear_Print_Marks()
{
    for (ImportedSection* s = HEAD; s; s = s->next)
        s->print_mark = 0;
}

/* ---- the store file ---- */

void Set_Store_Extension(const char* extension)
{
    if (extension != nullptr)
        std::snprintf(STORE_EXTENSION, sizeof STORE_EXTENSION, "%s", extension);
}

/* base (the first four characters of the file-name base, or all of it),
   the number (n < 0: none) and the extension; null when too long. */
static char* _Store_Name(char* buffer, int size, int whole_base, int n)
{
    const char* base = Get_File_Prefix();
    char number[16] = "";
    if (n >= 0)
        std::snprintf(number, sizeof number, "%d", n);
    int length = whole_base ? std::snprintf(buffer, (size_t)size, "%s%s%s", base, number, STORE_EXTENSION)
                            : std::snprintf(buffer, (size_t)size, "%.4s%s%s", base, number, STORE_EXTENSION);
    return length >= 0 && length < size ? buffer : nullptr;
}

void Write_Section_Store(int n)
{
    char path[KWV_PATH_MAX + 1];
    if (_Store_Name(path, sizeof path, 0, n) == nullptr)
        return;
    // Done before the empty-list test, so saving an empty list leaves no old store to be read back
    // later.
    Host_Remove(path);
    if (HEAD == nullptr)
        return;
    ReplacementFile file;
    // A failed open skips the writing but still reaches the message box at the end.
    int failed = !Open_Replacement(&file, path);
    if (!failed) {
        FILE* f = file.stream;
        failed = std::fputs(STORE_HEADER, f) < 0;
        int i = 1;
        // Records are numbered without gaps because the reader asks for @SYNC1@, @SYNC2@ and so on
        // and stops at the first one it cannot find.
        for (ImportedSection* s = HEAD; s && !failed; s = s->next, i++) {
            // The size in the record counts the final NUL but the NUL is not written: size 501 is
            // followed by 500 bytes of text.
            int data = s->size > 1 && s->bytes != nullptr ? s->size - 1 : 0;
            failed = std::fprintf(f, "\n@SYNC%d@\n%d %d «%s»", i, s->kind, s->size, s->name) < 0 ||
                     (data > 0 && std::fwrite(s->bytes, 1, (size_t)data, f) != (size_t)data) ||
                     std::fputs("\n", f) < 0;
        }
        failed = Commit_Replacement(&file, failed);
    }
    if (failed) {
        static const char* const BOX[] = {"Dateieröffnungsfehler:", "Die aus Y7-SEKA importierten",
                                          "Querschnitte können nicht", "gesichert werden!"};
        Show_Section_Box(BOX, 4);
    }
}

/* One record of the store file; 0 ends the reading. */
static int _Read_Store_Record(FILE* f, int i, long file_length)
{
    char tag[32];
    std::snprintf(tag, sizeof tag, "@SYNC%d@", i);
    if (!Find_Tag_Line(f, tag, 0))
        return 0;
    int kind, size;
    if (Read_Values(f, "%d%d", &kind, &size) != 2)
        return 0;
    char name[GUILLEMET_NAME_SIZE];
    if (Read_Guillemet_String(f, name) != IMPORTED_NAME_LENGTH)
        return 0;
    /* a size is checked against what the file can still hold before
       anything of that size is allocated */
    long here = std::ftell(f);
    // One byte fewer than size is needed, as the NUL is not in the file: size 501 passes with 500
    // bytes left and fails with 499.
    if (size < 1 || here < 0 || (long)size - 1 > file_length - here)
        return 0;
    char* bytes = (char*)std::malloc((size_t)size);
    if (bytes == nullptr)
        return 0;
    ImportedSection* s = New_Imported_Section();
    if (s == nullptr) {
        std::free(bytes);
        return 0;
    }
    size_t got = std::fread(bytes, 1, (size_t)size - 1, f);
    // Clears whatever fread did not fill. At most size - 1 bytes were read, so at least the last
    // byte is set to 0 and the text is terminated even after a short read.
    std::memset(bytes + got, 0, (size_t)size - got);
    s->kind = kind;
    s->size = size;
    std::memcpy(s->name, name, sizeof s->name);
    s->bytes = bytes;
    return 1;
}

void Read_Section_Store(int n)
{
    // The old list is dropped before the file is looked for, so every earlier section pointer is
    // invalid after this call, also when no store exists. Each deletion moves HEAD on, which ends
    // the loop.
    while (HEAD != nullptr)
        Delete_Imported_Section(HEAD);
    char path[KWV_PATH_MAX + 1];
    if (_Store_Name(path, sizeof path, 0, n) == nullptr)
        return;
    FILE* f = Host_Fopen(path, "rb");
    if (f == nullptr)
        return;
    long length = -1;
    if (std::fseek(f, 0, SEEK_END) == 0)
        length = std::ftell(f);
    std::rewind(f);
    // The records are appended in file order, so a section's list position equals its @SYNC
    // number.
    if (length >= 0)
        for (int i = 1; _Read_Store_Record(f, i, length); i++) {
        }
    std::fclose(f);
}

/* Only names of the form base + number + extension: a base holding a
   wildcard or a folder would widen the deletion, so it deletes nothing. */
static int _Is_Numbered_Store(const char* name, const char* base, const char* extension)
{
    size_t nb = std::strlen(base), ne = std::strlen(extension), n = std::strlen(name);
    // Requiring more than base plus extension demands at least one character between them and
    // keeps the two from overlapping. With base "ABC" and ".PSX", "ABC12.PSX" passes, the
    // unnumbered "ABC.PSX" fails here, and "ABCD1.PSX" fails in the digit loop.
    if (n <= nb + ne || std::strncmp(name, base, nb) != 0 || std::strcmp(name + n - ne, extension) != 0)
        return 0;
    for (size_t i = nb; i < n - ne; i++)
        if (name[i] < '0' || name[i] > '9')
            return 0;
    return 1;
}

void Delete_Other_Section_Stores()
{
    const char* base = Get_File_Prefix();
    // An empty base would let a name such as "12.PSX" match, whatever it belongs to.
    if (base[0] == '\0' || std::strpbrk(base, "/\\*?[:") != nullptr)
        return;
    if (std::strpbrk(STORE_EXTENSION, "/\\*?[") != nullptr)
        return;
    DOSFindRecord record;
    // Searches with "*" and leaves the choice to _Is_Numbered_Store, so neither base nor extension
    // is ever used as a search pattern.
    int found = DOSFindFirst("*", &record);
    while (found == 0) {
        if (record.name != nullptr && _Is_Numbered_Store(record.name, base, STORE_EXTENSION))
            Host_Remove(record.name);
        found = DOSFindNext(&record);
    }
    DOSFindClose(&record);
}

int Promote_Section_Store(int n)
{
    char numbered[KWV_PATH_MAX + 1], plain[KWV_PATH_MAX + 1];
    if (_Store_Name(numbered, sizeof numbered, 1, n) == nullptr || _Store_Name(plain, sizeof plain, 1, -1) == nullptr)
        return -1;
    // The numbered store is checked before the plain one is removed; if it is missing, the
    // existing plain store survives and the access result is returned.
    int access = Host_Access(numbered, 0);
    if (access != 0)
        return access;
    // Clears the target name first, since a rename onto an existing file fails on some platforms.
    Host_Remove(plain);
    return Host_Rename(numbered, plain);
}
