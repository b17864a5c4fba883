/* The host's print-list viewer: preview and print render the finished
   list to a PDF beside it and hand that to the desktop's viewer or the
   print command; otherwise the PDF's path is printed. */
#include <dirent.h>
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

/* The PDF copied into a new file of its own in TEMP; its path, or empty
   when no copy could be made. */
std::string _Print_Copy(const std::string& pdf)
{
    std::string name = _Temp_Folder() + "/" + PRINT_COPY_PREFIX + "XXXXXX.pdf";
    const int fd = ::mkstemps(&name[0], 4);
    if (fd < 0)
        return std::string();
    ::close(fd);
    if (KWVCopyFile(pdf.c_str(), name.c_str(), 0) != 1) {
        ::unlink(name.c_str());
        return std::string();
    }
    return name;
}

/* Renders the list; the PDF's path, or empty when the list is unreadable. */
std::string _Render(const char* path)
{
    char mapped[4096];
    if (!path || Host_Path(path, mapped, sizeof mapped, 0) != 0 || Host_Access(mapped, 4) != 0) {
        std::printf("Druckliste nicht lesbar: %s\n", Path_Text(path).c_str());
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
    /* a run of the item that puts its list in place meanwhile: the PDF is
       made again of the list that stands */
    int result = PDF_LIST_REPLACED;
    for (int tries = 0; result == PDF_LIST_REPLACED && tries < 5; tries++)
        result = Render_Print_List_PDF(mapped, pdf.c_str(), &damage);
    if (result == 3) {
        Report_Print_List_Damage(stdout, path, damage);   /* shown without what was skipped */
        return pdf;
    }
    if (result == 2) {
        /* neither an old PDF nor a cut-off one is shown in its place */
        Report_PDF_Not_Written(stdout, pdf.c_str(), damage.pdf_error);
        return std::string();
    }
    if (result == PDF_NOT_KNOWN_ON_DISK) {
        Report_PDF_Not_Known_On_Disk(stdout, pdf.c_str(), damage.pdf_error);
        return pdf;                     /* it is the list's, and it stands */
    }
    if (result == PDF_LIST_REPLACED) {
        /* runs of the item that keep replacing it: none is shown rather
           than one of another list */
        std::printf("PDF nicht geschrieben: %s: die Druckliste wurde w\x84hrenddessen ersetzt\n",
                    Path_Text(pdf.c_str()).c_str());
        std::fflush(stdout);
        return std::string();
    }
    if (result == 4) {
        Report_Print_List_Too_Long(stdout, path);
        return std::string();
    }
    if (result != 0) {
        Report_Print_List_Unread(stdout, path, result);
        std::fflush(stdout);
        return std::string();
    }
    return pdf;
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

}

int Quick_PRL_View(const char* identifier, const char* path)
{
    kwv::Record_Viewer(identifier, path, 0);
    SAID.clear();
    std::string pdf = _Render(path);
    if (pdf.empty())
        return 1;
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

int Quick_PRL_Print(const char* identifier, const char* path)
{
    kwv::Record_Viewer(identifier, path, 1);
    SAID.clear();
    std::string pdf = _Render(path);
    if (pdf.empty())
        return 1;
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
    if (words.empty()) {
        _Say("Druck: KWV_PRINT_COMMAND ist nicht gesetzt (zum Beispiel KWV_PRINT_COMMAND=lp)");
    } else {
        std::string program = _Find_Program(words[0]);
        if (program.empty()) {
            _Say("Druck: " + Path_Text(words[0].c_str()) + " nicht gefunden (KWV_PRINT_COMMAND)");
        } else if ((copy = _Print_Copy(pdf)).empty()) {
            _Say("Druck: keine Kopie des PDF in TEMP (" + Path_Text(_Temp_Folder().c_str()) + ")");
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
