/* Print-list viewer, the reader: the mark-up of a text line, the numbers
   of a record read with their checks, the paragraph record, the picture
   file a record names, and the lines of the list file. */
#include "platform/prlview.h"
#include "platform/prlview_internal.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include <sys/stat.h>

#include "platform/cp850.h"
#include "platform/hostfs.h"
#include "platform/terminal.h"

namespace prlview {

namespace {

const unsigned char ESC = 0xCE;

/* No number the program writes comes near the int range: counts, codes and
   flags are ints, lengths are mm or cm. */
const double NUMBER_LIMIT = 2147483647.0;

bool _Is_Blank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

/* The picture folder: KWV_FONTS, else the pictures drawn at build time. */
std::string _Picture_Folder()
{
    const char* fonts = std::getenv("KWV_FONTS");
#ifdef KWV_BUILD_BITMAPS
    return (fonts && *fonts) ? fonts : KWV_BUILD_BITMAPS;
#else
    return (fonts && *fonts) ? fonts : ".";
#endif
}

}

RGB _Colour(int r, int g, int b)
{
    auto c = [](int v) { return (v < 0 ? 0 : (v > 255 ? 255 : v)) / 255.0; };
    RGB x;
    x.r = c(r);
    x.g = c(g);
    x.b = c(b);
    return x;
}

namespace {

/* A group "╬{TAG ...}" from line[i] (after its brace): a colour (C) sets
   st, a rule (L) or an area (R) of a table cell is a piece of out. The
   position after the group. */
size_t _Markup_Group(const std::string& line, size_t i, TextStyle& st, std::vector<Piece>& out)
{
    size_t end = i;
    while (end < line.size() && line[end] != '}' && line[end] != '\n')
        ++end;
    std::string body = line.substr(i, end - i);
    i = (end < line.size() && line[end] == '}') ? end + 1 : end;
    /* the escape byte may stand inside the body ("╬{╬L ...}") */
    std::string clean;
    for (char ch : body)
        if ((unsigned char)ch != ESC)
            clean.push_back(ch);
    std::istringstream in(clean);
    in.imbue(std::locale::classic());
    std::string tag;
    in >> tag;
    if (tag == "C") {
        int mode = 0, r = 0, g = 0, b = 0;
        in >> mode;
        if (mode == 768 || !(in >> r >> g >> b))
            st.colour = RGB();
        else
            st.colour = _Colour(r, g, b);
    } else if (tag == "L" || tag == "R") {
        Piece p;
        p.kind = tag == "L" ? Piece::RULE : Piece::AREA;
        for (double& v : p.g)
            if (!(in >> v))
                v = -1;
            else
                v = std::max(-1.0, std::min(v, 1000.0)); /* fractions of a cell */
        out.push_back(p);
    }
    return i;
}

}

std::vector<Piece> _Parse_Markup(const std::string& line, TextStyle& st)
{
    std::vector<Piece> out;
    auto text_piece = [&]() -> Piece& {
        if (out.empty() || out.back().kind != Piece::TEXT || out.back().style.bold != st.bold ||
            out.back().style.sub != st.sub || out.back().style.sup != st.sup ||
            out.back().style.small != st.small || out.back().style.underline != st.underline ||
            out.back().style.colour.r != st.colour.r || out.back().style.colour.g != st.colour.g ||
            out.back().style.colour.b != st.colour.b) {
            Piece p;
            p.style = st;
            out.push_back(p);
        }
        return out.back();
    };
    size_t i = 0;
    while (i < line.size()) {
        unsigned char c = (unsigned char)line[i];
        if (c != ESC) {
            if (c == '\r' || c == '\n') {
                ++i;
                continue;
            }
            Piece& p = text_piece();
            Append_UTF8(p.utf8, CP850_To_Unicode(c));
            p.chars++;
            ++i;
            continue;
        }
        ++i;
        if (i >= line.size())
            break;
        unsigned char code = (unsigned char)line[i++];
        switch (code) {
        case 'r':
            st.bold = st.sub = st.sup = st.small = st.underline = false;
            break;
        case '\\':
            st.sub = true;
            st.sup = false;
            break;
        case '/':
            st.sup = true;
            st.sub = false;
            break;
        case 'H':
        case 'b':
        case 'B':
            st.bold = true;
            break;
        case 'S':
        case 's':
            st.small = true;
            break;
        case '_':
        case 'u':
            st.underline = true;
            break;
        case 't': {
            Piece p;
            p.kind = Piece::TAB;
            p.style = st;
            out.push_back(p);
            break;
        }
        case '{':
            i = _Markup_Group(line, i, st, out);
            break;
        default:
            break;                           /* "╬@", "╬T" and others draw nothing */
        }
    }
    return out;
}

std::string _Strip_Markup_UTF8(const std::string& cp850)
{
    TextStyle st;
    std::string s;
    for (const Piece& p : _Parse_Markup(cp850, st))
        if (p.kind == Piece::TEXT)
            s += p.utf8;
    return s;
}

/* ---- Reading helpers ------------------------------------------------------------- */

std::string _Trim(const std::string& s)
{
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos)
        return std::string();
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

bool _Is_Block_Start(const std::string& s) { return !s.empty() && s[0] == '#'; }

/* The blank-separated tokens of a record line. */
size_t _Token_Count(const std::string& s)
{
    size_t count = 0;
    bool in_token = false;
    for (char c : s) {
        bool blank = _Is_Blank(c);
        if (!blank && !in_token)
            ++count;
        in_token = !blank;
    }
    return count;
}

/* The numbers at the start of a record, up to the first token that is not
   one. A value that is not finite (nan, inf, out of the double range) or
   beyond NUMBER_LIMIT damages the record: it is counted at the list's line
   and nothing is returned, so the caller skips the record as it skips one
   too short. */
std::vector<double> _Scan_Numbers(const std::string& s, bool* damaged)
{
    *damaged = false;
    std::vector<double> v;
    const char* p = s.c_str();
    const char* stop = p + s.size();
    while (p < stop) {
        /* the numbers are read where they stand: a polygon of many corners
           is one long line */
        while (p < stop && _Is_Blank(*p))
            ++p;
        if (p >= stop)
            break;
        const char* tok = p;
        while (p < stop && !_Is_Blank(*p))
            ++p;
        char* end = nullptr;
        double d = (p - tok > 2 && tok[0] == '0' && (tok[1] == 'x' || tok[1] == 'X'))
                       ? (double)std::strtol(tok, &end, 16)
                       : std::strtod(tok, &end);
        if (end == tok)
            break;
        if (!std::isfinite(d) || std::fabs(d) > NUMBER_LIMIT) {
            *damaged = true;
            return std::vector<double>();
        }
        v.push_back(d);
    }
    return v;
}

std::vector<double> _Numbers(Lines& in, const std::string& s, size_t line)
{
    bool damaged = false;
    std::vector<double> v = _Scan_Numbers(s, &damaged);
    if (damaged)
        in.Damaged(line);
    return v;
}

/* The numbers of the next line of the list. */
std::vector<double> _Next_Numbers(Lines& in)
{
    std::string s = in.Next();
    return _Numbers(in, s, in.Line());
}

/* A number of the list as an int, clamped to [lo, hi] (the bare cast is
   undefined beyond the int range). */
int _Clamp_Int(double v, int lo, int hi)
{
    if (!(v >= lo))
        return lo;
    if (v > hi)
        return hi;
    return (int)v;
}

double _Clamp(double v, double lo, double hi)
{
    if (!(v >= lo))
        return lo;
    return v > hi ? hi : v;
}

/* The first number of a record as an int; 0 when there is none. */
int _First_Int(const std::vector<double>& v)
{
    return v.empty() ? 0 : _Clamp_Int(v[0], INT_MIN, INT_MAX);
}

int _Next_Int(Lines& in) { return _First_Int(_Next_Numbers(in)); }

bool _Records_To_End(Lines& in, std::vector<std::pair<std::string, size_t>>& recs)
{
    while (!in.End()) {
        std::string t = _Trim(in.Peek());
        if (_Is_Block_Start(in.Peek()))
            return false;                    /* a cut-off record ends here */
        in.Next();
        if (t == "-1")
            return true;
        recs.push_back({t, in.Line()});
    }
    return false;
}

/* A paragraph record up to its "-1"; the first line is the flags word. */
void _Read_Paragraph_Record(Lines& in, ParaFormat& f)
{
    std::vector<std::pair<std::string, size_t>> rec;
    if (!_Records_To_End(in, rec))
        in.Damaged(in.Line());               /* cut off before its "-1" */
    auto numbers = [&](size_t k) { return _Numbers(in, rec[k].first, rec[k].second); };
    f = ParaFormat();
    size_t i = 0;
    if (i < rec.size())
        f.flags = _First_Int(numbers(i++));
    if (i < rec.size())
        f.style = _First_Int(numbers(i++));
    if ((f.flags & 0x10) && i < rec.size()) {
        std::vector<double> v = numbers(i++);
        if (v.size() >= 2)
            f.space_before = _Clamp(v[1], -PAGE_H, PAGE_H);
    }
    if ((f.flags & 0x20) && i < rec.size()) {
        std::vector<double> v = numbers(i++);
        if (v.size() >= 2)
            f.indent = _Clamp(v[1], -AREA_WIDTH, AREA_WIDTH);
        if (v.size() >= 4)
            f.second_indent = _Clamp(v[3], -AREA_WIDTH, AREA_WIDTH);
    }
    if ((f.flags & 0x40) && i < rec.size()) {
        std::vector<double> head = numbers(i++);
        int kind = _First_Int(head);
        int count = (kind == 2) ? 1 : (head.size() >= 2 ? _Clamp_Int(head[1], 0, 100) : 0);
        for (int k = 0; k < count && i < rec.size(); ++k) {
            std::vector<double> v = numbers(i++);
            if (v.size() >= 2)
                f.tabs.push_back(_Clamp(v[1], -PAGE_LIMIT, PAGE_LIMIT));
        }
        std::sort(f.tabs.begin(), f.tabs.end());
    }
    if ((f.flags & 0x400) && i < rec.size()) {
        std::vector<double> v = numbers(i++);
        if (!v.empty())
            f.line_factor = _Clamp(v[0], 0, 100);
    }
}

std::string _Guillemet_Text(const std::string& line)
{
    size_t a = line.find('\xAE');
    if (a == std::string::npos)
        return std::string();
    size_t b = line.find('\xAF', a + 1);
    return line.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
}

/* The file of a picture record ("%FONT%\NAME", or a NAME taken in the same
   folder); the extension becomes ".png". A list may show only pictures of
   the picture folder: an absolute path, a drive, a ".." or a link that leads
   out of the folder gives false (the record is damaged). A picture that is
   not there gives true with its path; the viewer then draws its frame. */
bool _Picture_File(const std::string& raw, std::string& file)
{
    std::string rel = raw;
    bool in_folder = rel.compare(0, 6, "%FONT%") == 0;
    if (in_folder)
        rel.erase(0, 6);
    for (char& c : rel)
        if (c == '\\')
            c = '/';
    if (in_folder)
        while (!rel.empty() && rel[0] == '/')
            rel.erase(0, 1);
    if (rel.empty() || rel[0] == '/' || rel.find(':') != std::string::npos ||
        rel.find('\0') != std::string::npos)
        return false;
    size_t start = 0;
    while (start <= rel.size()) {
        size_t end = rel.find('/', start);
        if (rel.compare(start, end == std::string::npos ? std::string::npos : end - start, "..") == 0)
            return false;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    size_t dot = rel.find_last_of('.');
    if (dot != std::string::npos && rel.find('/', dot) == std::string::npos)
        rel = rel.substr(0, dot) + ".png";
    std::string folder = _Picture_Folder();
    char mapped[4096];
    if (Host_Path((folder + "/" + rel).c_str(), mapped, sizeof mapped, 0) != 0)
        return false;
    file = mapped;
    /* the file as it is reached (through links) must lie in the folder */
    char real_file[PATH_MAX], real_folder[PATH_MAX];
    if (!realpath(mapped, real_file))
        return true;                         /* not there */
    if (!realpath(folder.c_str(), real_folder))
        return false;
    size_t n = std::strlen(real_folder);
    if (std::strncmp(real_file, real_folder, n) != 0 || (real_file[n] != '/' && n > 1))
        return false;
    struct stat st;
    if (::stat(real_file, &st) != 0 || !S_ISREG(st.st_mode))
        file.clear();                        /* a folder or a pipe is no picture */
    return true;
}

int _Read_Lines(const char* path, ListLines& lines, HostFileStamp* read)
{
    lines.text.clear();
    lines.start.assign(1, 0);
    /* only a regular file is read: a pipe would wait for a writer for
       ever; a folder is unreadable */
    int why = HOST_READ_OPENED;
    FILE* f = Host_Open_Regular(path, "rb", &why);
    if (!f)
        return why == HOST_READ_NOT_A_FILE ? PRINT_LIST_NOT_REGULAR : PRINT_LIST_UNREADABLE;
    const int result = _Read_Lines(f, lines, read);
    std::fclose(f);
    return result;
}

int _Read_Lines(FILE* f, ListLines& lines, HostFileStamp* read)
{
    lines.text.clear();
    lines.start.assign(1, 0);
    if (read)
        Host_Stream_Stamp(f, read);
    std::rewind(f);                     /* a list kept open may have been read before */
    /* read in blocks and stop at the limit: a name such as /dev/zero or a
       list grown without end must not take all memory */
    size_t total = 0;
    char block[65536];
    size_t n;
    int result = PRINT_LIST_READ;
    while (result == PRINT_LIST_READ && (n = std::fread(block, 1, sizeof block, f)) > 0) {
        total += n;
        if (total > PRINT_LIST_LIMIT) {
            result = PRINT_LIST_TOO_LONG;
            break;
        }
        for (size_t i = 0; i < n; ++i) {
            const char c = block[i];
            if (c == '\n') {
                if (lines.text.size() > lines.start.back() && lines.text.back() == '\r')
                    lines.text.pop_back();
                lines.start.push_back((uint32_t)lines.text.size());
            } else {
                lines.text.push_back(c);
            }
        }
    }
    if (result == PRINT_LIST_READ && lines.text.size() > lines.start.back())
        lines.start.push_back((uint32_t)lines.text.size());      /* a last line without its end */
    if (result == PRINT_LIST_READ && std::ferror(f))
        result = PRINT_LIST_UNREADABLE;     /* a folder opens, and reads nothing */
    if (result == PRINT_LIST_READ) {
        /* every list the program writes opens with a block ("#..."); an
           empty file or a picture is no list, and gives no empty PDF */
        size_t i = 0;
        while (i < lines.text.size() && _Is_Blank(lines.text[i]))
            ++i;
        if (i == lines.text.size() || lines.text[i] != '#')
            result = PRINT_LIST_NOT_A_LIST;
    }
    if (result != PRINT_LIST_READ) {
        lines.text.clear();
        lines.start.assign(1, 0);
    }
    lines.text.shrink_to_fit();
    lines.start.shrink_to_fit();
    return result;
}

}

using namespace prlview;

void Report_Print_List_Damage(FILE* to, const char* prl_path, const PrintListDamage& damage)
{
    /* CP850 like every message, the path as the system names it */
    const std::string path = Path_Text(prl_path);
    char text[512];
    if (damage.first_line > 0)
        std::snprintf(text, sizeof text, "Druckliste beschädigt: %s: %d Einträge übersprungen, der erste in Zeile %zu\n",
                      path.c_str(), damage.skipped, damage.first_line);
    else
        std::snprintf(text, sizeof text, "Druckliste beschädigt: %s: %d Einträge übersprungen\n", path.c_str(),
                      damage.skipped);
    std::fputs(text, to);
    std::fflush(to);
}

void Report_Print_List_Unread(FILE* to, const char* prl_path, int result)
{
    const std::string name = Path_Text(prl_path);
    if (result == PRINT_LIST_NOT_REGULAR)
        std::fprintf(to, "Druckliste nicht lesbar: %s ist keine gewöhnliche Datei\n", name.c_str());
    else if (result == PRINT_LIST_NOT_A_LIST)
        std::fprintf(to, "Keine Druckliste: %s\n", name.c_str());
    else
        std::fprintf(to, "Druckliste nicht lesbar: %s\n", name.c_str());
    std::fflush(to);
}

void Report_Print_List_Too_Long(FILE* to, const char* prl_path)
{
    std::fprintf(to, "Druckliste zu groß: %s: mehr als %zu MB, sie wird nicht gelesen\n", Path_Text(prl_path).c_str(),
                 PRINT_LIST_LIMIT >> 20);
    std::fflush(to);
}
