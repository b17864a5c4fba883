/* The host's print-list viewer: preview and print render the finished
   list to a PDF of the desktop's viewer's or the print command's own in
   TEMP, put the PDF beside the list in from it and hand the copy on;
   otherwise the PDF's path is printed. */
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/host_internal.h"
#include "platform/hostfs.h"
#include "platform/prlview.h"
#include "platform/terminal.h"
#include "platform/vodudiredu.h"

namespace {

/* The signal's short name as kill -l and the system's messages give it. */
std::string _Signal_Name(int sig)
{
    static const struct {
        int sig;
        const char* name;
    } NAMES[] = {
        {SIGHUP, "SIGHUP"},   {SIGINT, "SIGINT"},   {SIGQUIT, "SIGQUIT"}, {SIGILL, "SIGILL"},
        {SIGABRT, "SIGABRT"}, {SIGBUS, "SIGBUS"},   {SIGFPE, "SIGFPE"},   {SIGKILL, "SIGKILL"},
        {SIGSEGV, "SIGSEGV"}, {SIGPIPE, "SIGPIPE"}, {SIGALRM, "SIGALRM"}, {SIGTERM, "SIGTERM"},
        {SIGUSR1, "SIGUSR1"}, {SIGUSR2, "SIGUSR2"}, {SIGXCPU, "SIGXCPU"}, {SIGXFSZ, "SIGXFSZ"},
    };
    for (const auto& n : NAMES)
        if (n.sig == sig)
            return n.name;
    return std::to_string(sig);
}

/* A program name as the shell would find it, without a shell: the first
   executable file of the name on PATH, else the first file of the name
   (which then cannot be started); empty when there is none. */
std::string _Find_Program(const std::string& name)
{
    if (name.find('/') != std::string::npos)
        return ::access(name.c_str(), F_OK) == 0 ? name : std::string();
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    std::string present;
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::string candidate = (dir.empty() ? std::string(".") : dir) + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate;
        if (present.empty() && ::access(candidate.c_str(), F_OK) == 0)
            present = candidate;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return present;
}

/* The copies of the PDF that the programs it is handed to get lie in TEMP
   under these prefixes, each a file of its own: no later write of the PDF
   beside the list (the page's leave road, a batch run of the item)
   replaces what a viewer shows or a print program prints. */
const char VIEW_COPY_PREFIX[] = "KWV_Vorschau_";
const char PRINT_COPY_PREFIX[] = "KWV_Druck_";

/* The folder of TEMP (the system's when it is not set). */
std::string _Temp_Folder()
{
    const char* temp = KWVGetEnv("TEMP");
    char mapped[4096];
    if (temp && temp[0] && Host_Path(temp, mapped, sizeof mapped, 0) == 0)
        return mapped;
    return "/tmp";
}

/* Letters or digits, as mkstemps puts them in place of XXXXXX, from at
   for six characters. */
bool _Six_Made(const char* at)
{
    for (int i = 0; i < 6; i++)
        if (!std::isalnum((unsigned char)at[i]))
            return false;
    return true;
}

/* The prefix of the page's list put aside in TEMP where no mark can be
   made beside the item: "Vorschau_", the list's name with its dots made
   '_' and cut to 40 characters, '_' and six letters or digits. */
const char ASIDE_COPY_PREFIX[] = "Vorschau_";
const size_t ASIDE_NAME_MAX = 40;

/* A name of the shape of a list put aside: the list's part is a print
   list's name ("K15_01.PRL" as "K15_01_PRL") or one cut at its limit;
   none has a dot. */
bool _Is_Aside_Name(const char* name)
{
    static const char LIST_END[] = "_PRL";
    if (std::strncmp(name, ASIDE_COPY_PREFIX, sizeof ASIDE_COPY_PREFIX - 1) != 0)
        return false;
    const char* rest = name + sizeof ASIDE_COPY_PREFIX - 1;
    const size_t n = std::strlen(rest);
    if (n < 1 + 1 + 6 || n - 7 > ASIDE_NAME_MAX || rest[n - 7] != '_' || !_Six_Made(rest + n - 6))
        return false;
    const size_t list = n - 7;
    for (size_t i = 0; i < list; i++)
        if (rest[i] == '.' || rest[i] == '/')
            return false;
    const size_t end = sizeof LIST_END - 1;
    return list == ASIDE_NAME_MAX || (list > end && std::strncmp(rest + list - end, LIST_END, end) == 0);
}

/* A name of the shape the copies have: the prefix, six letters or digits
   and ".pdf", or such a name with HOST_TEMP_MARK and six more (the
   temporary files an earlier version rendered a copy into). A file of the
   user's that only begins with the prefix is not one. */
bool _Is_Copy_Name(const char* name)
{
    static const char PDF[] = ".pdf";
    const char* rest = nullptr;
    if (std::strncmp(name, PRINT_COPY_PREFIX, sizeof PRINT_COPY_PREFIX - 1) == 0)
        rest = name + sizeof PRINT_COPY_PREFIX - 1;
    else if (std::strncmp(name, VIEW_COPY_PREFIX, sizeof VIEW_COPY_PREFIX - 1) == 0)
        rest = name + sizeof VIEW_COPY_PREFIX - 1;
    if (!rest || std::strlen(rest) < 6 + sizeof PDF - 1 || !_Six_Made(rest)
        || std::strncmp(rest + 6, PDF, sizeof PDF - 1) != 0)
        return false;
    rest += 6 + sizeof PDF - 1;
    if (*rest == '\0')
        return true;
    const size_t mark = std::strlen(HOST_TEMP_MARK);
    return std::strncmp(rest, HOST_TEMP_MARK, mark) == 0 && std::strlen(rest + mark) == 6 && _Six_Made(rest + mark);
}

/* Copies that a program may still read after the run handed them on: a
   viewer opens its file when it will (the run does not wait for it), and a
   print program an ending signal left running was not waited for; and a
   page's list put aside, left by a run that was killed. This user's,
   untouched for HOST_STALE_TEMP_SECONDS, go at the next preview or print;
   a name of another shape, a link or another user's file stays. Each is
   looked at and removed within the folder's descriptor; a TEMP refused
   for the copies (another user's) is not searched. */
void _Remove_Left_Copies()
{
    const std::string folder = _Temp_Folder();
    if (Host_Own_Files_Folder(folder.c_str()) != 0)
        return;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int listing = fd >= 0 ? ::fcntl(fd, F_DUPFD_CLOEXEC, 0) : -1;
    DIR* d = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (!d) {
        if (listing >= 0)
            ::close(listing);
        if (fd >= 0)
            ::close(fd);
        return;
    }
    const time_t now = ::time(nullptr);
    while (struct dirent* e = ::readdir(d)) {
        if (!_Is_Copy_Name(e->d_name) && !_Is_Aside_Name(e->d_name))
            continue;
        struct stat st;
        if (::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)
            && st.st_uid == (uid_t)Host_User_Id() && now - st.st_mtime >= HOST_STALE_TEMP_SECONDS)
            ::unlinkat(fd, e->d_name, 0);
    }
    ::closedir(d);
    ::close(fd);
}

/* A new file of a program's own in TEMP (prefix), for its copy of the PDF,
   written through the descriptor that made it (Host_Make_Own_File): its
   path, or empty when none can be made; *why then holds the line that
   says why (TEMP missing, no folder, not writable, another user's or open
   to other users' renames), begun with what. */
std::string _Copy_File(const char* what, const char* prefix, std::string* why)
{
    const std::string folder = _Temp_Folder(), shown = Path_Text(folder.c_str());
    char name[4096];
    const int made = Host_Make_Own_File(folder.c_str(), prefix, ".pdf", name, sizeof name);
    if (made == 0)
        return name;
    const int error = errno;
    const std::string head = std::string(what) + ": keine Kopie des PDF in TEMP";
    if (made > 0) {
        char refusal[4400];
        Host_Own_Folder_Refusal(made, folder.c_str(), refusal, sizeof refusal);
        *why = head + ": " + refusal;
    } else if (error == ENOENT)
        *why = head + ": der Ordner " + shown + " fehlt";
    else if (error == ENOTDIR)
        *why = head + ": " + shown + " ist kein Ordner";
    else if (error == EACCES || error == EPERM || error == EROFS)
        *why = head + ": der Ordner " + shown + " ist schreibgesch\x81tzt";
    else
        *why = head + " (" + shown + "): " + std::strerror(error);
    return std::string();
}

/* The copy is rendered and goes to its program by its name: the run lets
   go of its descriptor. */
void _Hand_On(const std::string& copy)
{
    if (!copy.empty())
        Host_Release_Own_File(copy.c_str());
}

/* The line of a result of the render, as it goes to standard output. */
std::string _Result_Line(const char* path, const std::string& pdf, int result, const PrintListDamage& damage)
{
    char* buffer = nullptr;
    size_t size = 0;
    FILE* line = Host_Memory_Stream(&buffer, &size);
    if (!line) {
        Report_PDF_Result(stdout, path, pdf.c_str(), result, damage);
        return "PDF nicht geschrieben: " + Path_Text(pdf.c_str()) + "\n";
    }
    Report_PDF_Result(line, path, pdf.c_str(), result, damage);
    std::fclose(line);
    std::string text(buffer ? buffer : "", size);
    std::free(buffer);
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
    return text;
}

/* What is missing or not done, said before the PDF's path: one line on
   standard output each and, in a window session, whose user may never see
   a terminal, one box with them all. */
std::vector<std::string> SAID;

void _Say(const std::string& line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    SAID.push_back(line);
}

/* The PDF of a list for a preview or a print. The list is rendered into
   a file of the program's own in TEMP (copy), made before and whatever
   becomes of the PDF beside the list; that PDF (beside) is then put in from
   it, only while the list read stands beside it. Where no file can be made
   in TEMP, the PDF beside the list is rendered alone (copy empty, *no_copy
   says why; no program gets it by its name). */
struct ListPdf {
    std::string beside;
    std::string copy;
    bool beside_in = false;     /* the PDF beside the list is of the list read */
    std::string no_copy;
};

/* The line of a page's list that another run of the item replaced before
   the page's PDF could go in beside it: the page shows and prints its own
   values all the same (from its copy), and the PDF beside the list, where
   there is one, is the other run's, of the input file. */
std::string _Replaced_Line(const std::string& beside)
{
    return "PDF nicht geschrieben: " + Path_Text(beside.c_str()) +
           ": die Druckliste wurde durch einen anderen Lauf dieser Position ersetzt, ein PDF dort ist das der "
           "Eingabedatei";
}

/* The PDF beside the list rendered alone, as it is where no program gets
   a copy: 0 it stands (a line says a damage or a failed sync), else 1 and
   *why holds the line said. */
int _Render_Beside(const char* path, const char* mapped, FILE* list, ListPdf* out, std::string* why)
{
    PrintListDamage damage;
    int result = PDF_LIST_REPLACED;
    for (int tries = 0; result == PDF_LIST_REPLACED && tries < (list ? 1 : 5); tries++)
        result = Render_Print_List_PDF(mapped, out->beside.c_str(), &damage, list);
    if (result == 0) {
        out->beside_in = true;
        return 0;
    }
    const std::string line = _Result_Line(path, out->beside, result, damage);
    /* damaged records skipped: shown without them; not known to be on the
       disk: it is the list's, and it stands */
    if (result == 3 || result == PDF_NOT_KNOWN_ON_DISK) {
        out->beside_in = true;
        return 0;
    }
    /* neither an old PDF nor a cut-off one, nor one of another list, is
       shown in its place */
    *why = line.substr(0, line.find('\n'));
    return 1;
}

/* Renders the list for what ("Vorschau", "Druck") into a copy of the
   program's own (prefix) and puts the PDF beside the list from it: 0 there
   is a PDF to show, else 1 and *why holds the line said. list: the
   caller's own open file of the list it put at path (the page's): the PDF
   is of that list, and where another run of the item has put its own list
   at path meanwhile, the copy is still of the caller's list and one line
   says that the PDF beside it is not. Without it, the list that stands at
   path is the one asked for, and its PDF is made again of the list that
   stands when a run replaces it meanwhile. pdf_beside 0: only the copy is
   made (the list is the caller's copy in TEMP). */
int _Render(const char* what, const char* prefix, const char* path, FILE* list, int pdf_beside, ListPdf* out,
            std::string* why)
{
    char mapped[4096];
    if (!path || Host_Path(path, mapped, sizeof mapped, 0) != 0 || (!list && Host_Access(mapped, 4) != 0)) {
        *why = "Druckliste nicht lesbar: " + Path_Text(path);
        std::printf("%s\n", why->c_str());
        std::fflush(stdout);
        return 1;
    }
    out->copy = _Copy_File(what, prefix, &out->no_copy);
    if (!pdf_beside) {
        /* a list in TEMP (a page's list put aside) gets no PDF beside it:
           no name is written there that the run did not make itself; the
           program gets its copy, and the copy is the PDF named */
        if (out->copy.empty()) {
            *why = out->no_copy;
            std::printf("%s\n", why->c_str());
            std::fflush(stdout);
            return 1;
        }
        PrintListDamage damage;
        HostFileStamp read;
        const int made = Render_Print_List_Own_PDF(mapped, list, out->copy.c_str(), &damage, &read);
        if (made == 0 || made == 3) {
            if (made == 3)
                _Result_Line(path, out->copy, made, damage);
            return 0;
        }
        const std::string line = _Result_Line(path, out->copy, made, damage);
        Host_Remove(out->copy.c_str());
        out->copy.clear();
        *why = line.substr(0, line.find('\n'));
        return 1;
    }
    out->beside = mapped;
    const size_t slash = out->beside.find_last_of('/'), dot = out->beside.find_last_of('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
        out->beside.erase(dot);
    out->beside += ".pdf";
    if (out->copy.empty())
        return _Render_Beside(path, mapped, list, out, why);

    PrintListDamage damage, put_damage;
    int made = 0, put = PDF_LIST_REPLACED;
    for (int tries = 0; put == PDF_LIST_REPLACED && tries < (list ? 1 : 5); tries++) {
        HostFileStamp read;
        made = Render_Print_List_Own_PDF(mapped, list, out->copy.c_str(), &damage, &read);
        if (made != 0 && made != 3)
            break;
        put = Put_Print_List_PDF(out->copy.c_str(), mapped, read, out->beside.c_str(), &put_damage);
    }
    if (made == 2) {
        /* TEMP full or failing: the PDF beside the list alone, as without TEMP */
        out->no_copy = std::string(what) + ": keine Kopie des PDF in TEMP (" + Path_Text(_Temp_Folder().c_str()) +
                       "): " + std::strerror(damage.pdf_error != 0 ? damage.pdf_error : EIO);
        Host_Remove(out->copy.c_str());
        out->copy.clear();
        return _Render_Beside(path, mapped, list, out, why);
    }
    if (made != 0 && made != 3) {
        const std::string line = _Result_Line(path, out->beside, made, damage);
        Host_Remove(out->copy.c_str());
        out->copy.clear();
        *why = line.substr(0, line.find('\n'));
        return 1;
    }
    if (made == 3)
        _Result_Line(path, out->beside, made, damage);     /* shown without the damaged records */
    out->beside_in = put == 0 || put == PDF_NOT_KNOWN_ON_DISK;
    if (put == PDF_NOT_KNOWN_ON_DISK)
        _Result_Line(path, out->beside, put, put_damage);  /* it is the list's, and it stands */
    else if (put == PDF_LIST_REPLACED)
        _Say(_Replaced_Line(out->beside));
    else if (put != 0) {
        const std::string line = _Result_Line(path, out->beside, put, put_damage);
        SAID.push_back(line.substr(0, line.find('\n')));
    }
    return 0;
}

/* The PDF named where no program got the copy: the one beside the list
   where it is of the list read (the copy goes), else the copy, which then
   stays as a viewer's does. */
std::string _Named(ListPdf* pdf)
{
    if (!pdf->beside_in)
        return pdf->copy;
    if (!pdf->copy.empty())
        Host_Remove(pdf->copy.c_str());
    pdf->copy.clear();
    return pdf->beside;
}

/* A file as the argument of a started program: a relative path goes as
   "./NAME", so that no name is taken for an option. */
std::string _File_Argument(const std::string& path)
{
    return (path.empty() || path[0] == '/') ? path : "./" + path;
}

/* The PDF's path as a user can find it: from the root. */
std::string _Absolute(const std::string& path)
{
    if (path.empty() || path[0] == '/')
        return path;
    char cwd[4096];
    if (!::getcwd(cwd, sizeof cwd))
        return path;
    return std::string(cwd) + "/" + path;
}

/* A preview or print that shows nothing: in a window session, whose user
   may never see a terminal, one box with what and why (the line went to
   standard output). */
void _Say_Not_Done(const char* what, const std::string& why)
{
    SAID.clear();
    if (!kwv::Backend_Is_Window() || why.empty())
        return;
    Init_Message();
    Fill_Message(what);
    Fill_Message(why.c_str());
    Draw_Message();
}

/* The path of the PDF (none: empty), and in a window session the box of
   what was said (one for the user's action), with done: what the program
   that got the copy does with it. */
void _Print_Path(const std::string& pdf, const char* done = nullptr)
{
    if (!pdf.empty()) {
        std::printf("PDF: %s\n", Path_Text(pdf.c_str()).c_str());
        std::fflush(stdout);
    }
    if (kwv::Backend_Is_Window() && !SAID.empty()) {
        Init_Message();
        for (const std::string& line : SAID)
            Fill_Message((line + ".").c_str());
        if (done)
            Fill_Message(done);
        if (!pdf.empty())
            Fill_Message(("Das PDF liegt in " + Path_Text(_Absolute(pdf).c_str())).c_str());
        Draw_Message();
    }
    SAID.clear();
}

/* Texts of the box of a preview or print that shows nothing, and of one
   whose program got the page's own PDF while the PDF beside the list is
   not the page's. */
const char NOT_SHOWN[] = "Die Vorschau wird nicht angezeigt.";
const char NOT_PRINTED[] = "Es wird nichts gedruckt.";
const char SHOWN_OWN[] = "Die Vorschau zeigt die Werte der Seite.";
const char PRINTED_OWN[] = "Gedruckt werden die Werte der Seite.";

}

void Remove_Left_PRL_Copies(void)
{
    _Remove_Left_Copies();
}

int Quick_PRL_View(const char* identifier, const char* path, FILE* list, int pdf_beside)
{
    kwv::Record_Viewer(identifier, path, 0);
    SAID.clear();
    _Remove_Left_Copies();
    ListPdf pdf;
    std::string why;
    const int rendered = _Render("Vorschau", VIEW_COPY_PREFIX, path, list, pdf_beside, &pdf, &why);
    _Hand_On(pdf.copy);
    if (rendered != 0) {
        _Say_Not_Done(NOT_SHOWN, why);
        return 1;
    }
    if (kwv::Backend_Is_Window()) {
        std::string opener = _Find_Program("xdg-open");
        if (opener.empty()) {
            _Say("Vorschau: xdg-open fehlt (Paket xdg-utils installieren)");
        } else if (pdf.copy.empty()) {
            _Say(pdf.no_copy);
        } else {
            std::string file = _File_Argument(pdf.copy);
            const char* argv[] = {"xdg-open", file.c_str(), nullptr};
            if (KWVSpawnv(1, opener.c_str(), argv) == 0) {
                /* the desktop shows its copy when it will: not waited for,
                   it stays until a later preview or print finds it stale */
                if (!SAID.empty())
                    _Print_Path(std::string(), SHOWN_OWN);
                return 0;
            }
            _Say("Vorschau: xdg-open konnte nicht gestartet werden");
        }
    }
    _Print_Path(_Named(&pdf));
    return 0;
}

int Quick_PRL_Print(const char* identifier, const char* path, FILE* list, int pdf_beside)
{
    kwv::Record_Viewer(identifier, path, 1);
    SAID.clear();
    _Remove_Left_Copies();
    ListPdf pdf;
    std::string why;
    const int rendered = _Render("Druck", PRINT_COPY_PREFIX, path, list, pdf_beside, &pdf, &why);
    _Hand_On(pdf.copy);
    if (rendered != 0) {
        _Say_Not_Done(NOT_PRINTED, why);
        return 1;
    }
    const char* command = KWVGetEnv("KWV_PRINT_COMMAND");
    /* the program and its options ("lp -d name"), words between blanks,
       handed over as they stand: no shell reads them */
    std::vector<std::string> words;
    for (size_t at = 0; command != nullptr && command[at] != '\0';) {
        size_t n = std::strcspn(command + at, " \t");
        if (n > 0)
            words.emplace_back(command + at, n);
        at += n;
        at += std::strspn(command + at, " \t");
    }
    if (words.empty()) {
        _Say("Druck: KWV_PRINT_COMMAND ist nicht gesetzt (zum Beispiel KWV_PRINT_COMMAND=lp)");
    } else {
        std::string program = _Find_Program(words[0]);
        if (program.empty()) {
            _Say("Druck: " + Path_Text(words[0].c_str()) + " nicht gefunden (KWV_PRINT_COMMAND)");
        } else if (pdf.copy.empty()) {
            _Say(pdf.no_copy);
        } else {
            /* what another run of the item does from here on changes
               nothing the program gets */
            Host_Kill_Point("print copy");
            std::string file = _File_Argument(pdf.copy);
            std::vector<const char*> argv;
            for (const std::string& w : words)
                argv.push_back(w.c_str());
            argv.push_back(file.c_str());
            argv.push_back(nullptr);
            kwv::Record_Call("KWVSpawnv(0,%s)", program.c_str());
            SpawnEnd end;
            int status = Host_Spawn_Run(program.c_str(), argv.data(), &end);
            if (end.left_running)
                return 0;                    /* handed on with its copy; the run ends as asked */
            if (status == 0) {
                Host_Remove(pdf.copy.c_str());
                if (!SAID.empty())
                    _Print_Path(std::string(), PRINTED_OWN);
                return 0;
            }
            /* not printed: the copy is named where the PDF beside the list
               is not the page's */
            if (!end.started)
                _Say("Druck: " + Path_Text(words[0].c_str()) + " konnte nicht gestartet werden (KWV_PRINT_COMMAND)");
            else if (end.signal != 0)
                _Say("Druck: " + Path_Text(command) + " wurde durch das Signal " + _Signal_Name(end.signal) +
                     " beendet (KWV_PRINT_COMMAND)");
            else
                _Say("Druck: " + Path_Text(command) + " meldet einen Fehler (Status " + std::to_string(status) + ")");
        }
    }
    _Print_Path(_Named(&pdf));
    return 0;
}
