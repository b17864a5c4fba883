/* The section input file of the sibling program: the imported-section
   list written out, one record per section in list order, with the outline
   model of each and, where the full version of the exchange is installed,
   the line elements and the values the sibling program computed. The
   profile section routine reads it back. Every record line ends with " /". */
#include "qeltextr/qsections.h"

#include "kwvlib/kwvscan.h"

#include <cstdio>
#include <cstring>

#include "kwvlib/kwvfile.h"
#include "qeltextr/qimport.h"
#include "qeltextr/qsections_internal.h"

static char SECTION_FILE_NAME[100] = "SEKA.EIN";

void Set_Section_File_Name(const char* name)
{
    if (name != nullptr)
        std::snprintf(SECTION_FILE_NAME, sizeof SECTION_FILE_NAME, "%s", name);
}

FILE* Open_Section_File(const char* mode)
{
    return Open_Prefixed_File(SECTION_FILE_NAME, mode);
}

/* The writer of one section's record: stops at the first failed write or
   at the end of the text. */
struct SectionWriter {
    FILE* f;
    int failed;
    char line[512];
};

static int _Put(SectionWriter& w, int written)
{
    if (written < 0)
        w.failed = 1;
    return !w.failed;
}

static int _Next(SectionWriter& w)
{
    return Copy_Section_Line(Next_Section_Line(), w.line, sizeof w.line);
}

/* The count line of a block, or " -1" when the block is missing; 0 when
   the rest of the record is left out. */
static int _Count(SectionWriter& w, const ImportedSection* s, const char* key, int* n)
{
    if (!Find_Section_Block(s, key, n)) {
        _Put(w, std::fprintf(w.f, " -1\n"));
        return 0;
    }
    return _Put(w, std::fprintf(w.f, " %d /\n", *n));
}

/* A text shorter than its count ends the record with " -1". */
static int _Short(SectionWriter& w)
{
    _Put(w, std::fprintf(w.f, " -1\n"));
    return 0;
}

/* The values line from the first line after "FEMVALUES": flag word 4 (I_T
   given), 8 (I_w given) and 32 (the shear-centre values given), the bits
   with which the engine keeps given values. */
static void _Values_Line(SectionWriter& w, const ImportedSection* s)
{
    int c = 0, flags = 0;
    double x[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, out[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    int fields = 0;
    if (Find_Section_Block(s, "FEMVALUES", nullptr) && _Next(w))
        fields = Scan_Values(w.line, "%d%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf", &c, &x[0], &x[1], &x[2], &x[3], &x[4],
                             &x[5], &x[6], &x[7], &x[8], &x[9]);
    if (fields == 11 && c >= 10) {
        flags = 44;
        const double v[8] = {x[0], x[1], x[4], x[5], x[6], x[7], x[8], x[9]};
        std::memcpy(out, v, sizeof out);
    } else if (fields >= 3 && c >= 2) {
        flags = 12;
        out[0] = x[0];
        out[1] = x[1];
    } else if (fields >= 2 && c >= 1) {
        flags = 4;
        out[0] = x[0];
    }
    _Put(w, std::fprintf(w.f, " %d %f %f %f %f %f %f %f %f /\n", flags, out[0], out[1], out[2], out[3], out[4],
                         out[5], out[6], out[7]));
}

static void _Thin_Walled(SectionWriter& w, const ImportedSection* s, int full)
{
    int n, m;
    if (!_Count(w, s, "NODES", &n))
        return;
    for (int i = 0; i < n; i++) {
        int id;
        double y, z;
        if (!_Next(w) || Scan_Values(w.line, "%d%lf%lf", &id, &y, &z) != 3)
            return (void)_Short(w);
        if (!_Put(w, std::fprintf(w.f, " %d %f %f /\n", id, y, z)))
            return;
    }
    if (!_Count(w, s, "LINES", &m))
        return;
    for (int i = 0; i < m; i++) {
        int id, a, b;
        double t;
        if (!_Next(w) || Scan_Values(w.line, "%d%d%d%lf", &id, &a, &b, &t) != 4)
            return (void)_Short(w);
        if (!_Put(w, std::fprintf(w.f, " %d %d %d %f /\n", id, a, b, t)))
            return;
    }
    if (!full)
        return;
    if (!Find_Section_Block(s, "NEWLINES", nullptr)) {
        _Put(w, std::fprintf(w.f, " -1\n"));
        return;
    }
    if (!_Put(w, std::fprintf(w.f, " %d /\n", m)))
        return;
    const double deg = 0.017453292519943295;
    for (int i = 0; i < m; i++) {
        int id, a, b, type;
        double p[9];
        if (!_Next(w) || Scan_Values(w.line, "%d%d%d%*d%*d%lf%lf%lf%d%lf%lf%lf%lf%*d%lf%lf%*d", &id, &a, &b, &p[0],
                                     &p[1], &p[2], &type, &p[5], &p[6], &p[7], &p[8], &p[3], &p[4]) != 13)
            return (void)_Short(w);
        if (!_Put(w, std::fprintf(w.f, " %d %d %d %d %f %f %f %f %f %f %f %f %f /\n", type, id, a, b, p[0], p[1],
                                  p[2], p[5], p[6], p[7], p[8], p[3] * deg, p[4] * deg)))
            return;
    }
    _Values_Line(w, s);
}

static void _Thick_Walled(SectionWriter& w, const ImportedSection* s)
{
    int k;
    if (!_Count(w, s, "POLYS", &k))
        return;
    for (int i = 0; i <= k; i++) {
        int p;
        if (!_Next(w) || Scan_Values(w.line, "%d", &p) != 1 || p < 0)
            return (void)_Short(w);
        if (!_Put(w, std::fprintf(w.f, " %d /\n", p)))
            return;
        for (int j = 0; j < p; j++) {
            int number;
            double y, z, f;
            if (!_Next(w) || Scan_Values(w.line, "%d%lf%lf%lf", &number, &y, &z, &f) != 4)
                return (void)_Short(w);
            if (!_Put(w, std::fprintf(w.f, " %d %f %f %f /\n", number, y, z, f)))
                return;
        }
    }
}

int Write_Section_File()
{
    char path[KWV_PATH_MAX + 1];
    ReplacementFile file;
    if (Build_Prefixed_Path(path, SECTION_FILE_NAME, sizeof path) == nullptr || !Open_Replacement(&file, path)) {
        static const char* const BOX[] = {"Dateieröffnungsfehler:", "", "Die Querschnittsdatei kann",
                                          "nicht erzeugt werden!"};
        Show_Section_Box(BOX, 4);
        return 1;
    }
    const int full = Is_Section_Program_Installed();
    SectionWriter w;
    w.f = file.stream;
    w.failed = 0;
    int i = 1;
    for (const ImportedSection* s = Get_Imported_Section(1); s != nullptr && !w.failed; s = s->next, i++) {
        char name[IMPORTED_NAME_LENGTH + 1];
        std::snprintf(name, sizeof name, "%-24.24s", s->name);
        if (!_Put(w, std::fprintf(w.f, "\n#Q%06d\n %d %d /\n '%s' /\n", i, s->kind, full, name)))
            break;
        if (s->kind == 1)
            _Thin_Walled(w, s, full);
        else if (s->kind == 2)
            _Thick_Walled(w, s);
    }
    /* a write or close that fails is reported, never taken for success */
    return Commit_Replacement(&file, w.failed) != 0 ? 1 : 0;
}
