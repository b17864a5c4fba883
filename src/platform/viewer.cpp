/* The host's print-list viewer: preview and print render the finished
   list to a PDF beside it and hand that to the desktop's viewer or the
   print command; otherwise the PDF's path is printed. */
#include <dirent.h>
#include <errno.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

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

/* The print program's own copy of the PDF lies in TEMP under this prefix:
   a later write of the PDF beside the list (the page's leave road, a
   batch run) never replaces what it prints. */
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

/* Copies that a print program left running when its run ended still had
   (the run did not wait for it): this user's, untouched for
   HOST_STALE_TEMP_SECONDS, go at the next print. */
void _Remove_Left_Print_Copies()
{
    const std::string folder = _Temp_Folder();
    DIR* d = ::opendir(folder.c_str());
    if (!d)
        return;
    const time_t now = ::time(nullptr);
    while (struct dirent* e = ::readdir(d)) {
        if (std::strncmp(e->d_name, PRINT_COPY_PREFIX, sizeof PRINT_COPY_PREFIX - 1) != 0)
            continue;
        const std::string path = folder + "/" + e->d_name;
        struct stat st;
        if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid()
            && now - st.st_mtime >= HOST_STALE_TEMP_SECONDS)
            ::unlink(path.c_str());
    }
    ::closedir(d);
}

/* The PDF copied into a new file of its own in TEMP: its path, or empty
   when no copy was made; *why then holds the line that says why (TEMP
   missing, no folder, not writable, the copy failed), and *gone is 1 when
   the PDF itself was removed meanwhile (a run of the item removes it
   before its own list replaces the one it was made of). */
std::string _Print_Copy(const std::string& pdf, std::string* why, int* gone)
{
    const std::string folder = _Temp_Folder(), shown = Path_Text(folder.c_str());
    *gone = 0;
    std::string name = folder + "/" + PRINT_COPY_PREFIX + "XXXXXX.pdf";
    const int fd = ::mkstemps(&name[0], 4);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT)
            *why = "Druck: keine Kopie des PDF in TEMP: der Ordner " + shown + " fehlt";
        else if (error == ENOTDIR)
            *why = "Druck: keine Kopie des PDF in TEMP: " + shown + " ist kein Ordner";
        else if (error == EACCES || error == EPERM || error == EROFS)
            *why = "Druck: keine Kopie des PDF in TEMP: der Ordner " + shown + " ist schreibgesch\x81tzt";
        else
            *why = "Druck: keine Kopie des PDF in TEMP (" + shown + "): " + std::strerror(error);
        return std::string();
    }
    ::close(fd);
    errno = 0;
    if (KWVCopyFile(pdf.c_str(), name.c_str(), 0) != 1) {
        const int error = errno != 0 ? errno : EIO;
        ::unlink(name.c_str());
        if (Host_Access(pdf.c_str(), 0) != 0) {
            *gone = 1;
            *why = "Druck: das PDF " + Path_Text(pdf.c_str()) + " wurde w\x84hrenddessen entfernt";
        } else {
            *why = "Druck: keine Kopie des PDF in TEMP (" + shown + "): " + std::strerror(error);
        }
        return std::string();
    }
    return name;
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

/* Renders the list; the PDF's path, or empty when no PDF of it was made,
   and *why then holds the line said on standard output. list: the
   caller's own open file of the list it put at path (the page's): the PDF
   is of that list, and where another run of the item has put its own list
   at path meanwhile none is made. Without it, the list that stands at
   path is the one asked for, and its PDF is made again of the list that
   stands when a run replaces it meanwhile. */
std::string _Render(const char* path, FILE* list, std::string* why)
{
    char mapped[4096];
    if (!path || Host_Path(path, mapped, sizeof mapped, 0) != 0 || (!list && Host_Access(mapped, 4) != 0)) {
        *why = "Druckliste nicht lesbar: " + Path_Text(path);
        std::printf("%s\n", why->c_str());
        std::fflush(stdout);
        return std::string();
    }
    std::string pdf = mapped;
    size_t slash = pdf.find_last_of('/');
    size_t dot = pdf.find_last_of('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
        pdf.erase(dot);
    pdf += ".pdf";
    PrintListDamage damage;
    int result = PDF_LIST_REPLACED;
    for (int tries = 0; result == PDF_LIST_REPLACED && tries < (list ? 1 : 5); tries++)
        result = Render_Print_List_PDF(mapped, pdf.c_str(), &damage, list);
    if (result == 0)
        return pdf;
    const std::string line = _Result_Line(path, pdf, result, damage);
    /* damaged records skipped: shown without them; not known to be on the
       disk: it is the list's, and it stands */
    if (result == 3 || result == PDF_NOT_KNOWN_ON_DISK)
        return pdf;
    /* neither an old PDF nor a cut-off one, nor one of another list, is
       shown in its place */
    *why = line.substr(0, line.find('\n'));
    return std::string();
}

/* A file as the argument of a started program: a relative path goes as
   "./NAME", so that no name is taken for an option. */
std::string _File_Argument(const std::string& path)
{
    return (path.empty() || path[0] == '/') ? path : "./" + path;
}

/* What is missing, said before the PDF's path: one line on standard output
   and, in a window session, whose user may never see a terminal, a box. */
std::string SAID;

void _Say(const std::string& line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    SAID = line;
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
    if (!kwv::Backend_Is_Window() || why.empty())
        return;
    Init_Message();
    Fill_Message(what);
    Fill_Message(why.c_str());
    Draw_Message();
}

void _Print_Path(const std::string& pdf)
{
    std::printf("PDF: %s\n", Path_Text(pdf.c_str()).c_str());
    std::fflush(stdout);
    if (kwv::Backend_Is_Window() && !SAID.empty()) {
        Init_Message();
        Fill_Message((SAID + ".").c_str());
        Fill_Message(("Das PDF liegt in " + Path_Text(_Absolute(pdf).c_str())).c_str());
        Draw_Message();
    }
    SAID.clear();
}

/* Texts of the box of a preview or print that shows nothing. */
const char NOT_SHOWN[] = "Die Vorschau wird nicht angezeigt.";
const char NOT_PRINTED[] = "Es wird nichts gedruckt.";

}

int Quick_PRL_View(const char* identifier, const char* path, FILE* list)
{
    kwv::Record_Viewer(identifier, path, 0);
    SAID.clear();
    std::string why;
    std::string pdf = _Render(path, list, &why);
    if (pdf.empty()) {
        _Say_Not_Done(NOT_SHOWN, why);
        return 1;
    }
    if (kwv::Backend_Is_Window()) {
        std::string opener = _Find_Program("xdg-open");
        if (opener.empty()) {
            _Say("Vorschau: xdg-open fehlt (Paket xdg-utils installieren)");
        } else {
            std::string file = _File_Argument(pdf);
            const char* argv[] = {"xdg-open", file.c_str(), nullptr};
            if (KWVSpawnv(1, opener.c_str(), argv) == 0)
                return 0;                    /* the desktop shows it; not waited for */
            _Say("Vorschau: xdg-open konnte nicht gestartet werden");
        }
    }
    _Print_Path(pdf);
    return 0;
}

int Quick_PRL_Print(const char* identifier, const char* path, FILE* list)
{
    kwv::Record_Viewer(identifier, path, 1);
    SAID.clear();
    std::string why;
    std::string pdf = _Render(path, list, &why);
    if (pdf.empty()) {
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
    _Remove_Left_Print_Copies();
    std::string copy;
    int gone = 0;
    if (words.empty()) {
        _Say("Druck: KWV_PRINT_COMMAND ist nicht gesetzt (zum Beispiel KWV_PRINT_COMMAND=lp)");
    } else {
        std::string program = _Find_Program(words[0]);
        if (!program.empty()) {
            Host_Kill_Point("print copy");
            copy = _Print_Copy(pdf, &why, &gone);
        }
        if (program.empty()) {
            _Say("Druck: " + Path_Text(words[0].c_str()) + " nicht gefunden (KWV_PRINT_COMMAND)");
        } else if (copy.empty()) {
            if (gone) {
                /* no PDF to name: nothing is printed, and the line says why */
                std::printf("%s\n", why.c_str());
                std::fflush(stdout);
                _Say_Not_Done(NOT_PRINTED, why);
                return 1;
            }
            _Say(why);
        } else {
            std::string file = _File_Argument(copy);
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
            ::unlink(copy.c_str());
            if (status == 0)
                return 0;
            if (!end.started)
                _Say("Druck: " + Path_Text(words[0].c_str()) + " konnte nicht gestartet werden (KWV_PRINT_COMMAND)");
            else if (end.signal != 0)
                _Say("Druck: " + Path_Text(command) + " wurde durch das Signal " + _Signal_Name(end.signal) +
                     " beendet (KWV_PRINT_COMMAND)");
            else
                _Say("Druck: " + Path_Text(command) + " meldet einen Fehler (Status " + std::to_string(status) + ")");
        }
    }
    _Print_Path(pdf);
    return 0;
}
