#include "qeltextr/qsections.h"

#include <cstdlib>
#include <cstring>

#include "platform/vodudiredu.h"
#include "qeltextr/qimport.h"

static ImportedSection* HEAD = nullptr;
static ImportedSection* TAIL = nullptr;

ImportedSection* Add_Imported_Section(int kind, const char* name, const char* bytes, int size)
{
    if (size < 0)
        return nullptr;
    ImportedSection* s = (ImportedSection*)std::calloc(1, sizeof *s);
    if (s == nullptr)
        return nullptr;
    s->bytes = (char*)std::malloc((size_t)size + 1);
    if (s->bytes == nullptr) {
        std::free(s);
        return nullptr;
    }
    if (size > 0 && bytes != nullptr)
        std::memcpy(s->bytes, bytes, (size_t)size);
    else if (size > 0)
        std::memset(s->bytes, 0, (size_t)size);
    s->bytes[size] = '\0';
    s->kind = kind;
    s->size = size;
    std::snprintf(s->name, sizeof s->name, "%s", name ? name : "");
    s->prev = TAIL;
    if (TAIL)
        TAIL->next = s;
    else
        HEAD = s;
    TAIL = s;
    return s;
}

ImportedSection* Add_Imported_Section_Reference(ImportedSection* section, int count)
{
    if (section != nullptr)
        section->references += count;
    return section;
}

int Get_Imported_Section_Number(const ImportedSection* section)
{
    int k = 1;
    for (ImportedSection* s = HEAD; s; s = s->next, k++)
        if (s == section)
            return k;
    return 0;
}

ImportedSection* Get_Imported_Section(int position)
{
    int k = 1;
    for (ImportedSection* s = HEAD; s; s = s->next, k++)
        if (k == position)
            return s;
    return nullptr;
}

int Get_Imported_Section_Count()
{
    int n = 0;
    for (ImportedSection* s = HEAD; s; s = s->next)
        n++;
    return n;
}

ImportedSection* Copy_Imported_Section(const ImportedSection* section)
{
    if (section == nullptr)
        return nullptr;
    return Add_Imported_Section(section->kind, section->name, section->bytes, section->size);
}

void Delete_Imported_Section(ImportedSection* s)
{
    if (s == nullptr || Get_Imported_Section_Number(s) == 0)
        return;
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

static int _Equal(const ImportedSection* a, const ImportedSection* b)
{
    return a->kind == b->kind && a->size == b->size && std::strcmp(a->name, b->name) == 0 &&
           (a->size == 0 || std::memcmp(a->bytes, b->bytes, (size_t)a->size) == 0);
}

ImportedSection* Merge_Duplicate_Section(ImportedSection* section)
{
    if (section == nullptr)
        return nullptr;
    for (ImportedSection* s = HEAD; s; s = s->next) {
        if (s != section && _Equal(s, section)) {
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
        ImportedSection* next = s->next;
        if (s->references == 0)
            Delete_Imported_Section(s);
        s = next;
    }
}

/* The sibling program's executables are not part of this platform. */
int Is_Section_Program_Installed()
{
    return 0;
}

FILE* Open_Section_File(const char* mode)
{
    (void)mode;
    return nullptr;
}

void Write_Section_File()
{
}

void Read_Section_Store(int n)
{
    (void)n;
}

void Write_Section_Store(int n)
{
    (void)n;
}

ImportedSection* Run_Section_Program(int mode, ImportedSection* section)
{
    (void)mode;
    Init_Message();
    Fill_Message("INSTALLATIONSFEHLER ?");
    Fill_Message("▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀");
    Fill_Message("Das Programm Y7-SEKA");
    Fill_Message("ist nicht verfügbar.");
    Draw_Message();
    (void)section;
    return nullptr;
}
