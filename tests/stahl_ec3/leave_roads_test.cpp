/* A page session that ends without a save leaves beside the item the print
   list of its input file as it stands on disk, whatever the session wrote
   from unsaved values: every road below ends with the list a batch run
   writes for the file, and a PDF beside it made from that list. */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "forms/compforms.h"
#include "kwvlib/kwvmem.h"
#include "platform/prlview.h"
#include "platform/testhooks.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/mainloop.h"
#include "stahl_ec3/stahl_ec3.h"
#include "support/headless_page.h"
#include "support/run_leftovers.h"

namespace stahl_ec3_leave_roads_test {
namespace {

namespace fs = std::filesystem;

namespace {

/* A folder of its own holding the sample item K15_01 (input and position
   file). */
void K15_Folder(const std::string& folder)
{
    const fs::path examples = fs::path(STAHL_SOURCE_DIR) / "examples";
    fs::create_directory(folder);
    fs::copy_file(examples / "K15_01.INP", folder + "/K15_01.INP");
    fs::copy_file(examples / "K15_01.TXT", folder + "/K15_01.TXT");
}

/* A PDF without its creation and modification dates: two renders of one
   list differ only there when they fall in different seconds. */
std::string Without_Dates(std::string pdf)
{
    for (const char* key : {"/CreationDate (", "/ModDate ("}) {
        size_t at = 0;
        while ((at = pdf.find(key, at)) != std::string::npos) {
            const size_t end = pdf.find(')', at);
            if (end == std::string::npos)
                break;
            pdf.erase(at, end + 1 - at);
        }
    }
    return pdf;
}


/* The line of the list that names the end plate's thickness, for a report. */
std::string Plate_Line(const std::string& list)
{
    const size_t at = list.find("Dicke t\xCE\\ep\xCEr = ");
    return at == std::string::npos ? std::string() : list.substr(at, list.find('\n', at) - at);
}

/* t_ep of the K15 sample (20 mm) typed as 25: the field at 164, 115 of the
   page; Enter goes on to b_ep, which Esc leaves. */
const std::string TYPE_T_EP_25 = "click 164 115\nedit \"25\" enter\nedit \"\" esc\n";
const std::string LEAVE_NO_SAVE = Toolbar_Click(7) + END_NO_SAVE + END_OK;
const std::string PREVIEW = Toolbar_Click(2);
const std::string PRINT = Toolbar_Click(3);

struct LeaveRoad {
    const char* name;
    std::string script;
    bool stale_list;        /* a list of other values, older than the input, stands before */
    bool closed;            /* ended by the window's close button ("yes") */
    int exit_code;
};

const LeaveRoad ROADS[] = {
    {"t_ep 25, preview, leave without save", TYPE_T_EP_25 + PREVIEW + LEAVE_NO_SAVE, false, false, 1},
    {"t_ep 25, print, leave without save", TYPE_T_EP_25 + PRINT + LEAVE_NO_SAVE, false, false, 1},
    {"t_ep 25, preview, close", TYPE_T_EP_25 + PREVIEW + "close\nanswer yes\n", false, true, 1},
    /* a session saved and then killed, or killed between the save of
       "speichern und beenden" and its list: the next one finds the old list */
    {"stale list, leave without save", LEAVE_NO_SAVE, true, false, 1},
    {"stale list, close", "close\nanswer yes\n", true, true, 1},
    {"t_ep 25, saved, preview of 30, leave without save",
     TYPE_T_EP_25 + Toolbar_Click(5) + BOX_OK + "click 164 115\nedit \"30\" enter\nedit \"\" esc\n" + PREVIEW +
         LEAVE_NO_SAVE,
     false, false, 1},
};

class LeaveRoads : public ::testing::Test {
protected:
    std::string dir;
    fs::path old;
    void SetUp() override
    {
        const char* temp = getenv("TEMP");
        std::string base = temp && temp[0] ? temp : "/tmp";
        fs::create_directories(base);
        dir = base + "/leave_XXXXXX";
        ASSERT_NE(mkdtemp(&dir[0]), nullptr);
        old = fs::current_path();
    }
    void TearDown() override
    {
        fs::current_path(old);
        fs::remove_all(dir);
        Drop_Loads();
        kwvtest::Reset();
    }
    static void Drop_Loads()
    {
        Drop_Run_Leftovers();
    }
    void Host()
    {
        kwvtest::Reset();
        kwvtest::Set_Env("KWV_BACKEND", "headless");
        kwvtest::Set_Env("KWV_SCREEN", "1280x1024");
        kwvtest::Set_Env("EXEC", (std::string(STAHL_SOURCE_DIR) + "/exec").c_str());
        kwvtest::Set_Exit_Handler([](int code) { throw kwv::HostExit(code); });
    }
    /* The K15 session in the folder; its exit code (the host's for the close
       button). */
    int Session(const std::string& folder, const std::string& script, bool closed,
                const std::string& sync_fault = "")
    {
        Host();
        if (!sync_fault.empty())
            kwvtest::Set_Env("KWV_SYNC_FAULT", sync_fault.c_str());
        fs::current_path(folder);
        kwvtest::Push_Script(script);
        char a0[] = "stahl_ec3", a1[] = "K15", a2[] = "15", a3[] = "1", a4[] = "0";
        char* argv[] = {a0, a1, a2, a3, a4, nullptr};
        int code = -1;
        try {
            code = Stahl_EC3_Main(5, argv);
            EXPECT_FALSE(closed) << "the host must end the program";
        } catch (const kwv::HostExit& e) {
            EXPECT_TRUE(closed);
            code = e.code;
        }
        Drop_Loads();
        fs::current_path(dir);
        return code;
    }
    /* The print list a batch run writes for the input file of the folder. */
    std::string Batch_List(const std::string& folder)
    {
        Host();
        const std::string batch = folder + "_batch";
        fs::remove_all(batch);
        fs::create_directory(batch);
        fs::copy_file(folder + "/K15_01.INP", batch + "/K15_01.INP");
        fs::copy_file(folder + "/K15_01.TXT", batch + "/K15_01.TXT");
        fs::current_path(batch);
        char a0[] = "stahl_ec3", a1[] = "K15", a2[] = "15", a3[] = "1", a4[] = "0", a5[] = "-refresh";
        char* argv[] = {a0, a1, a2, a3, a4, a5, nullptr};
        EXPECT_EQ(Stahl_EC3_Main(6, argv), 1);
        Drop_Loads();
        fs::current_path(dir);
        return Read_File_Bytes(batch + "/K15_01.PRL");
    }
    /* The K15 page with the script, or a batch run, in folder as a process
       of its own (one a road may kill), its standard error into err;
       prepare sets its hooks first. At its end, what it registered to go
       then goes (exit) where at_exit says so. Its wait status. */
    int Run_Apart(const std::string& folder, const std::string& err, bool batch, const std::string& script,
                  const std::function<void()>& prepare, bool at_exit = false)
    {
        const pid_t child = Start_Apart(folder, err, batch, script, prepare, at_exit);
        int status = 0;
        return child > 0 && waitpid(child, &status, 0) == child ? status : -1;
    }
    /* The same, not waited for: its pid. */
    pid_t Start_Apart(const std::string& folder, const std::string& err, bool batch, const std::string& script,
                      const std::function<void()>& prepare, bool at_exit = false)
    {
        fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            const int fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (fd < 0 || dup2(fd, 2) < 0)
                _exit(120);
            Host();
            void (*leave)(int) = [](int code) {
                fflush(nullptr);
                _exit(code);
            };
            kwvtest::Set_Exit_Handler(at_exit ? nullptr : leave);
            prepare();
            fs::current_path(folder);
            kwvtest::Push_Script(script);
            char a0[] = "stahl_ec3", a1[] = "K15", a2[] = "15", a3[] = "1", a4[] = "0", a5[] = "-refresh";
            char* argv[] = {a0, a1, a2, a3, a4, batch ? a5 : nullptr, nullptr};
            const int code = Stahl_EC3_Main(batch ? 6 : 5, argv);
            fflush(nullptr);
            if (at_exit)
                exit(code);
            _exit(code);
        }
        return child;
    }
};

}

TEST_F(LeaveRoads, EveryRoadEndsWithTheListOfTheFileOnDisk)
{
    int n = 0;
    for (const LeaveRoad& r : ROADS) {
        SCOPED_TRACE(r.name);
        const std::string folder = dir + "/" + std::to_string(n++);
        K15_Folder(folder);
        if (r.stale_list) {
            /* t_ep 25 saved, the list of t_ep 20 left as a session ended
               after its save leaves it */
            const std::string old_list = Batch_List(folder);
            Session(folder, TYPE_T_EP_25 + Toolbar_Click(5) + BOX_OK + LEAVE_NO_SAVE, false);
            std::ofstream(folder + "/K15_01.PRL", std::ios::binary) << old_list;
            fs::last_write_time(folder + "/K15_01.PRL",
                                fs::last_write_time(folder + "/K15_01.INP") - std::chrono::seconds(60));
        }
        EXPECT_EQ(Session(folder, r.script, r.closed), r.exit_code);
        const std::string list = Read_File_Bytes(folder + "/K15_01.PRL");
        const std::string batch = Batch_List(folder);
        EXPECT_TRUE(list == batch) << "beside the item: " << Plate_Line(list) << "\nbatch run: " << Plate_Line(batch);
        EXPECT_NE(Plate_Line(list), "");
        /* the PDF beside it, when there is one, is the one of that list */
        if (fs::exists(folder + "/K15_01.pdf")) {
            const std::string check = folder + "_check.pdf";
            ASSERT_EQ(Render_Print_List_PDF((folder + "/K15_01.PRL").c_str(), check.c_str()), 0);
            EXPECT_EQ(Without_Dates(Read_File_Bytes(folder + "/K15_01.pdf")), Without_Dates(Read_File_Bytes(check)));
        }
    }
}

/* A session that leaves an item untouched leaves its list alone: nothing
   rebuilt, exit code 0. */
TEST_F(LeaveRoads, AnUntouchedItemKeepsItsListAndEndsWithZero)
{
    const std::string folder = dir + "/untouched";
    K15_Folder(folder);
    std::ofstream(folder + "/K15_01.PRL", std::ios::binary) << "kept";
    EXPECT_EQ(Session(folder, LEAVE_NO_SAVE, false), 0);
    EXPECT_EQ(Read_File_Bytes(folder + "/K15_01.PRL"), "kept");
}

/* Roads that end a page run abnormally: a logout, a closed terminal or
   Ctrl-C (SIGTERM, SIGHUP, SIGINT), a kill or a power loss at a chosen
   point, a protected PDF, a full disk, a folder that cannot be synced.
   After each run the mark stands where the list beside the item may not be
   the file's; the next page run left without saving and, from the same
   state, a batch run leave beside the item the list a batch run writes for
   the file on disk, and the PDF that stood beside it made again from that
   list (none only where a kill fell between the list and its PDF); a PDF
   the run may not replace stays as it was. Each line about the list or the
   PDF is said once, by the run whose road it is. The exit codes say what
   each run did: 1 when it rebuilt the list, 0 when it had nothing to do. */
namespace {

enum OldPdf { PDF_OF_LIST, PDF_READ_ONLY, PDF_FOLDER };

struct AbnormalRoad {
    const char* name;
    std::string script;
    const char* kill_at;        /* KWV_KILL_AT of the run, or null */
    const char* full_disk;      /* where its writes fail, or null */
    OldPdf pdf;                 /* what stands where the PDF goes, made from the file's list */
    bool same_second;           /* the list's time set to the input's, as in one second */
    int run_code;               /* exit code of the run; -1 killed */
    int next_code;              /* of the next page run left without saving */
    bool marked;                /* the mark stands after the run */
    bool pdf_again;             /* a PDF of the file's list stands after the next runs */
    const char* run_line;       /* the one line of the run about the list, its PDF or mark */
    const char* rebuild_line;   /* the one line of each later run that rebuilds the list */
    const char* folder_sync;    /* how the item folder's sync answers (KWV_SYNC_FAULT): in
                                   every run for a file system (EINVAL, ENOTSUP), in the run
                                   alone for a disk fault (EIO) */
    const char* unmarked_at = nullptr;  /* the point of the run where a batch run of the
                                           item takes the mark away */
    const char* batch_at = nullptr;     /* the point of the run where a whole batch run of
                                           the item runs, as another process */
    bool lock_held = false;             /* another process holds the item folder's lock
                                           while the run runs (stopped in its locked steps),
                                           and a killed preview's mark stands before */
};

const std::string TERM = "signal TERM\n";
const std::string INT = "signal INT\n";
const std::string HUP = "signal HUP\n";
const std::string KILL = "signal KILL\n";
const std::string SAVE = Toolbar_Click(5) + BOX_OK;

const char PDF_READ_ONLY_LINE[] = "PDF K15_01.pdf nicht neu erstellt: das alte PDF bleibt, es ist schreibgesch\x81tzt\n";
const char PDF_FOLDER_LINE[] = "PDF K15_01.pdf nicht neu erstellt: es ist ein Ordner\n";
const char LIST_KEPT_LINE[] = "Druckliste K15_01.PRL nicht geschrieben: Schreibfehler; die alte Druckliste bleibt\n";
/* each of the leave road's locks is tried once and not waited for */
const char LOCK_NOT_WAITED_FOR_LINES[] = "Sperre des Ordners . nicht erhalten: das Programm soll enden; weiter ohne Sperre\n"
                                         "Sperre des Ordners . nicht erhalten: das Programm soll enden; weiter ohne Sperre\n"
                                         "Sperre des Ordners . nicht erhalten: das Programm soll enden; weiter ohne Sperre\n";
const char LIST_NOT_ON_DISK_LINE[] = "Druckliste K15_01.PRL geschrieben, aber nicht sicher auf dem Datentr\x84ger: der "
                                     "Ordner l\x84sst sich nicht synchronisieren (Input/output error)\n";

const AbnormalRoad ABNORMAL[] = {
    {"preview, then SIGTERM", TYPE_T_EP_25 + PREVIEW + TERM, nullptr, nullptr, PDF_OF_LIST, false, 1, 0, false, true,
     nullptr, nullptr, nullptr},
    {"preview, then SIGINT", TYPE_T_EP_25 + PREVIEW + INT, nullptr, nullptr, PDF_OF_LIST, false, 1, 0, false, true,
     nullptr, nullptr, nullptr},
    {"preview, then SIGHUP", TYPE_T_EP_25 + PREVIEW + HUP, nullptr, nullptr, PDF_OF_LIST, false, 1, 0, false, true,
     nullptr, nullptr, nullptr},
    {"preview, then a kill", TYPE_T_EP_25 + PREVIEW + KILL, nullptr, nullptr, PDF_OF_LIST, false, -1, 1, true, true,
     nullptr, nullptr, nullptr},
    {"save, then a kill in the list's second", TYPE_T_EP_25 + SAVE + KILL, nullptr, nullptr, PDF_OF_LIST, true, -1, 1,
     true, true, nullptr, nullptr, nullptr},
    {"preview, leave, killed between the rebuilt list and its PDF", TYPE_T_EP_25 + PREVIEW + LEAVE_NO_SAVE, "pdf",
     nullptr, PDF_OF_LIST, false, -1, 1, true, false, nullptr, nullptr, nullptr},
    {"read-only PDF, preview, then SIGTERM", TYPE_T_EP_25 + PREVIEW + TERM, nullptr, nullptr, PDF_READ_ONLY, false, 1,
     0, false, false, PDF_READ_ONLY_LINE, PDF_READ_ONLY_LINE, nullptr},
    {"folder named like the PDF, preview, then SIGTERM", TYPE_T_EP_25 + PREVIEW + TERM, nullptr, nullptr, PDF_FOLDER,
     false, 1, 0, false, false, PDF_FOLDER_LINE, PDF_FOLDER_LINE, nullptr},
    {"full disk at the preview, then a kill", TYPE_T_EP_25 + PREVIEW + BOX_OK + KILL, nullptr, "K15_01.PRL",
     PDF_OF_LIST, false, -1, 0, false, true, LIST_KEPT_LINE, nullptr, nullptr},
    /* the mark of the save stands: the failed list did not make it */
    {"saved, full disk at the preview, then a kill", TYPE_T_EP_25 + SAVE + PREVIEW + BOX_OK + KILL, nullptr,
     "K15_01.PRL.~tmp", PDF_OF_LIST, false, -1, 1, true, true, LIST_KEPT_LINE, nullptr, nullptr},
    {"folder not synced by its file system, preview, then SIGTERM", TYPE_T_EP_25 + PREVIEW + TERM, nullptr, nullptr,
     PDF_OF_LIST, false, 1, 0, false, true, nullptr, nullptr, "EINVAL"},
    {"folder not synced by its file system, save, then a kill", TYPE_T_EP_25 + SAVE + KILL, nullptr, nullptr,
     PDF_OF_LIST, true, -1, 1, true, true, nullptr, nullptr, "ENOTSUP"},
    /* the page's list stands and is shown, its folder's sync failed: the
       mark stays */
    {"preview, the folder's sync fails, then a kill", TYPE_T_EP_25 + PREVIEW + KILL, nullptr, nullptr,
     PDF_OF_LIST, false, -1, 1, true, false, LIST_NOT_ON_DISK_LINE, nullptr, "EIO"},
    /* a batch run that ends as the page's list lands took the mark away */
    {"saved, preview as a batch run ends, then a kill", TYPE_T_EP_25 + SAVE + PREVIEW + KILL, nullptr, nullptr,
     PDF_OF_LIST, false, -1, 1, true, true, nullptr, nullptr, nullptr, "list"},
    /* a batch run that ends while the page writes its list takes the mark
       of its own list away: the page's list lands with its mark all the
       same, whatever kills the page right after */
    {"preview while a batch run ends, killed as its list lands", TYPE_T_EP_25 + PREVIEW, "list", nullptr,
     PDF_OF_LIST, false, -1, 1, true, false, nullptr, nullptr, nullptr, nullptr, "list complete"},
    /* the page ends at once, as the user asked, and leaves the list of the
       file all the same (the time limit of the test catches a wait); the
       mark stays, as the lock's holder may stand between its own mark and
       its list, and the next run writes the list again */
    {"SIGTERM while another run holds the folder's lock", TERM, nullptr, nullptr, PDF_OF_LIST, false, 1, 1, true,
     true, LOCK_NOT_WAITED_FOR_LINES, nullptr, nullptr, nullptr, nullptr, true},
};

/* A whole batch run of the item in the current folder, as a process of
   its own (what a host that refreshes the item does meanwhile). */
void Batch_Run_Here()
{
    const std::string cmd = "EXEC='" + std::string(STAHL_SOURCE_DIR) + "/exec' '" + STAHL_EC3_BIN +
                            "' K15 15 1 0 -refresh >/dev/null 2>&1";
    if (std::system(cmd.c_str()) == -1)
        ADD_FAILURE() << "no batch run";
}

/* The lines about the list, its PDF, the mark and the folder's lock in
   what a run said. */
std::string File_Lines(const std::string& said)
{
    std::istringstream in(said);
    std::string lines, line;
    while (std::getline(in, line))
        if (line.rfind("Druckliste ", 0) == 0 || line.rfind("PDF ", 0) == 0 || line.rfind("Markierung ", 0) == 0
            || line.rfind("Sperre ", 0) == 0)
            lines += line + "\n";
    return lines;
}

/* A process that holds the lock of the folder until it is killed; its
   pid once it holds it, -1 when it could not take it. */
pid_t Hold_Folder_Lock(const std::string& folder)
{
    int ready[2];
    if (pipe(ready) != 0)
        return -1;
    fflush(nullptr);
    const pid_t holder = fork();
    if (holder == 0) {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0 || flock(fd, LOCK_EX) != 0)
            _exit(1);
        (void)!write(ready[1], "x", 1);
        for (;;)
            pause();
    }
    close(ready[1]);
    char byte;
    const bool held = holder > 0 && read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    if (holder > 0 && !held) {
        kill(holder, SIGKILL);
        waitpid(holder, nullptr, 0);
    }
    return held ? holder : -1;
}

}

namespace {

/* A road is a fault where something besides the run's end stands in its
   way: a protected PDF, a full disk, a folder that cannot be synced. */
bool Is_Fault(const AbnormalRoad& r)
{
    return r.pdf != PDF_OF_LIST || r.full_disk || r.folder_sync;
}

class AbnormalEnds : public LeaveRoads {
protected:
    /* The road's run, the next page run and a batch run from the same
       state, in folder, and what each leaves and says. */
    void Road(const AbnormalRoad& r, const std::string& folder);
    void Roads(bool faults)
    {
        int n = 0;
        for (const AbnormalRoad& r : ABNORMAL) {
            n++;
            if (Is_Fault(r) != faults)
                continue;
            SCOPED_TRACE(r.name);
            Road(r, dir + "/abnormal" + std::to_string(n));
        }
    }
};

}

/* Signals and kills. */
TEST_F(AbnormalEnds, ASignalOrAKillLeavesTheListOfTheFile)
{
    Roads(false);
}

/* A protected PDF, a full disk, a folder that cannot be synced. */
TEST_F(AbnormalEnds, AFaultLeavesTheListOfTheFileOrKeepsWhatIsProtected)
{
    Roads(true);
}

void AbnormalEnds::Road(const AbnormalRoad& r, const std::string& folder)
{
    K15_Folder(folder);
    /* the item as a complete run leaves it: the file's list and its PDF */
    std::ofstream(folder + "/K15_01.PRL", std::ios::binary) << Batch_List(folder);
    const std::string pdf = folder + "/K15_01.pdf";
    if (r.pdf == PDF_FOLDER) {
        fs::create_directory(pdf);
    } else {
        ASSERT_EQ(Render_Print_List_PDF((folder + "/K15_01.PRL").c_str(), pdf.c_str()), 0);
        if (r.pdf == PDF_READ_ONLY)
            ::chmod(pdf.c_str(), 0444);
    }
    const std::string old_pdf = r.pdf == PDF_FOLDER ? "" : Read_File_Bytes(pdf);
    const bool lasting_fault = r.folder_sync && std::string(r.folder_sync) != "EIO";
    const std::string sync_fault = r.folder_sync ? std::string(r.folder_sync) + ":" + folder : "";

    pid_t holder = -1;
    if (r.lock_held) {
        std::ofstream(folder + "/K15_01.PRL.offen");
        holder = Hold_Folder_Lock(folder);
        ASSERT_GT(holder, 0) << "no process holds the folder's lock";
    }

    /* the run, in a process of its own that the road may kill */
    const std::string run_err = folder + "_run.err";
    const int status = Run_Apart(folder, run_err, false, r.script, [&] {
        if (r.kill_at)
            kwvtest::Set_Env("KWV_KILL_AT", r.kill_at);
        if (r.folder_sync)
            kwvtest::Set_Env("KWV_SYNC_FAULT", sync_fault.c_str());
        if (r.unmarked_at)
            kwvtest::At_Kill_Point(r.unmarked_at, [] { ::unlink("K15_01.PRL.offen"); });
        if (r.batch_at)
            kwvtest::At_Kill_Point(r.batch_at, Batch_Run_Here);
        kwvtest::Fail_Writes_To(r.full_disk);
    });
    if (holder > 0) {
        kill(holder, SIGKILL);
        waitpid(holder, nullptr, 0);
    }
    if (r.run_code < 0) {
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    } else {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == r.run_code) << "status " << status;
    }
    EXPECT_EQ(File_Lines(Read_File_Bytes(run_err)), r.run_line ? r.run_line : "") << "said by the run";
    fs::remove(run_err);
    EXPECT_EQ(fs::is_regular_file(fs::symlink_status(folder + "/K15_01.PRL.offen")), r.marked) << "the mark";
    if (r.same_second && fs::exists(folder + "/K15_01.PRL"))
        fs::last_write_time(folder + "/K15_01.PRL", fs::last_write_time(folder + "/K15_01.INP"));

    /* the same state for the batch run */
    const std::string batch_folder = folder + "_refresh";
    fs::copy(folder, batch_folder, fs::copy_options::recursive);
    if (r.pdf == PDF_READ_ONLY)
        ::chmod((batch_folder + "/K15_01.pdf").c_str(), 0444);

    const std::string file_list = Batch_List(folder);
    ASSERT_NE(Plate_Line(file_list), "");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Session(folder, LEAVE_NO_SAVE, false, lasting_fault ? sync_fault : ""), r.next_code)
        << "next page run";
    const std::string next_said = File_Lines(testing::internal::GetCapturedStderr());
    EXPECT_EQ(next_said, r.next_code == 1 && r.rebuild_line ? r.rebuild_line : "") << "said by the next page run";
    Host();
    if (lasting_fault)
        kwvtest::Set_Env("KWV_SYNC_FAULT", (std::string(r.folder_sync) + ":" + batch_folder).c_str());
    fs::current_path(batch_folder);
    char a0[] = "stahl_ec3", a1[] = "K15", a2[] = "15", a3[] = "1", a4[] = "0", a5[] = "-refresh";
    char* argv[] = {a0, a1, a2, a3, a4, a5, nullptr};
    testing::internal::CaptureStderr();
    EXPECT_EQ(Stahl_EC3_Main(6, argv), 1) << "batch run";
    const std::string batch_said = File_Lines(testing::internal::GetCapturedStderr());
    EXPECT_EQ(batch_said, r.rebuild_line ? r.rebuild_line : "") << "said by the batch run";
    Drop_Loads();
    fs::current_path(dir);

    for (const std::string& f : {folder, batch_folder}) {
        SCOPED_TRACE(f == folder ? "after the next page run" : "after the batch run");
        const std::string list = Read_File_Bytes(f + "/K15_01.PRL");
        EXPECT_TRUE(list == file_list) << "beside the item: " << Plate_Line(list)
                                       << "\nfile's list: " << Plate_Line(file_list);
        EXPECT_FALSE(fs::exists(fs::symlink_status(f + "/K15_01.PRL.offen"))) << "the mark stays";
        const std::string left = f + "/K15_01.pdf";
        if (r.pdf == PDF_FOLDER) {
            EXPECT_TRUE(fs::is_directory(left));
        } else if (r.pdf == PDF_READ_ONLY) {
            EXPECT_EQ(Read_File_Bytes(left), old_pdf) << "a read-only PDF is kept";
        } else if (r.pdf_again || fs::exists(left)) {
            ASSERT_TRUE(fs::exists(left)) << "the PDF that stood is not made again";
            const std::string check = f + "_check.pdf";
            ASSERT_EQ(Render_Print_List_PDF((f + "/K15_01.PRL").c_str(), check.c_str()), 0);
            EXPECT_EQ(Without_Dates(Read_File_Bytes(left)), Without_Dates(Read_File_Bytes(check)))
                << "the PDF is not the one of the list";
        }
    }
    ::chmod(pdf.c_str(), 0644);
    ::chmod((batch_folder + "/K15_01.pdf").c_str(), 0644);
}

/* A save whose bytes are not known to be on the disk is no save: after a
   power loss the file could be empty although the box said it was saved.
   The old file stays, the box says "Schreibfehler", and the run, which
   saved nothing, leaves the list alone and ends with 0. */
TEST_F(LeaveRoads, ASaveThatCannotBeSyncedKeepsTheOldFile)
{
    const fs::path examples = fs::path(STAHL_SOURCE_DIR) / "examples";
    const std::string folder = dir + "/unsynced";
    K15_Folder(folder);
    std::ofstream(folder + "/K15_01.PRL", std::ios::binary) << "kept";
    Host();
    kwvtest::Fail_Syncs_To("K15_01.INP.~tmp");
    kwvtest::Push_Script(TYPE_T_EP_25 + Toolbar_Click(5) + BOX_OK + LEAVE_NO_SAVE);
    fs::current_path(folder);
    char a0[] = "stahl_ec3", a1[] = "K15", a2[] = "15", a3[] = "1", a4[] = "0";
    char* argv[] = {a0, a1, a2, a3, a4, nullptr};
    const int code = Stahl_EC3_Main(5, argv);
    bool told = false;
    for (const kwvtest::MessageRecord& m : kwvtest::Messages())
        for (const std::string& line : m.lines)
            told = told || line.find("Schreibfehler") != std::string::npos;
    Drop_Loads();
    fs::current_path(dir);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(told);
    EXPECT_EQ(Read_File_Bytes(folder + "/K15_01.INP"), Read_File_Bytes((examples / "K15_01.INP").string()));
    EXPECT_EQ(Read_File_Bytes(folder + "/K15_01.PRL"), "kept");
    for (const auto& e : fs::directory_iterator(folder))
        EXPECT_EQ(e.path().filename().string().find(".~tmp"), std::string::npos) << e.path();
}

/* An object of the mark's name that is no regular file is the user's: no
   run removes it, makes a file through it or takes it for a mark. The page
   that would make the mark puts its preview where no run takes it for the
   item's list, a file in TEMP that the viewer shows, and says so in one
   line; an item left untouched afterwards ends with 0. */
TEST_F(LeaveRoads, AnObjectNamedLikeTheMarkIsLeftAlone)
{
    enum Kind { EMPTY_FOLDER, FULL_FOLDER, DANGLING_LINK, LINK_TO_FILE };
    struct MarkObject {
        const char* name;
        Kind kind;
        const char* said;
    };
    const MarkObject OBJECTS[] = {
        {"empty folder", EMPTY_FOLDER, "ein Ordner"},
        {"folder with a file", FULL_FOLDER, "ein Ordner"},
        {"link to nowhere", DANGLING_LINK, "eine Verkn\x81pfung"},
        {"link to a file elsewhere", LINK_TO_FILE, "eine Verkn\x81pfung"},
    };
    int n = 0;
    const mode_t mask = umask(022);     /* the usual one: a plain file is 0644 */
    for (const MarkObject& o : OBJECTS) {
        SCOPED_TRACE(o.name);
        const std::string folder = dir + "/object" + std::to_string(n++), elsewhere = folder + "_elsewhere";
        K15_Folder(folder);
        fs::create_directory(elsewhere);
        const std::string mark = folder + "/K15_01.PRL.offen";
        if (o.kind == EMPTY_FOLDER || o.kind == FULL_FOLDER)
            fs::create_directory(mark);
        if (o.kind == FULL_FOLDER)
            std::ofstream(mark + "/notiz.txt") << "fremd";
        if (o.kind == LINK_TO_FILE)
            std::ofstream(elsewhere + "/datei") << "fremd";
        if (o.kind == DANGLING_LINK || o.kind == LINK_TO_FILE)
            fs::create_symlink(elsewhere + "/datei", mark);

        testing::internal::CaptureStderr();
        EXPECT_EQ(Session(folder, TYPE_T_EP_25 + PREVIEW + LEAVE_NO_SAVE, false), 1);
        const std::string said = File_Lines(testing::internal::GetCapturedStderr());
        ASSERT_EQ(kwvtest::Viewer_Calls().size(), 1u);
        const std::string shown = kwvtest::Viewer_Calls()[0].path;
        const std::string temp = getenv("TEMP") ? getenv("TEMP") : "";
        EXPECT_EQ(said, std::string("Markierung K15_01.PRL.offen nicht angelegt: unter diesem Namen steht ") + o.said +
                            ", das bleibt unber\x81hrt; die Druckliste bleibt, die Vorschau steht in " + shown + "\n");
        EXPECT_EQ(shown.rfind(temp + "/Vorschau_K15_01_PRL_", 0), 0u) << shown;
        EXPECT_EQ(Plate_Line(Read_File_Bytes(shown)).rfind("Dicke t\xCE\\ep\xCEr = 25.0 mm,", 0), 0u)
            << "the preview of the page";
        EXPECT_EQ(fs::status(shown).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write)
            << "the page's values readable by others in TEMP";
        EXPECT_FALSE(fs::exists(fs::symlink_status(shown + ".pdf"))) << "a PDF beside the copy in TEMP";
        fs::remove(shown);
        EXPECT_TRUE(Read_File_Bytes(folder + "/K15_01.PRL") == Batch_List(folder));
        EXPECT_EQ(Session(folder, LEAVE_NO_SAVE, false), 0) << "taken for a mark";

        if (o.kind == EMPTY_FOLDER || o.kind == FULL_FOLDER) {
            EXPECT_TRUE(fs::is_directory(fs::symlink_status(mark)));
            EXPECT_EQ(fs::exists(mark + "/notiz.txt"), o.kind == FULL_FOLDER);
        } else {
            EXPECT_TRUE(fs::is_symlink(mark));
            EXPECT_EQ(fs::read_symlink(mark), elsewhere + "/datei");
            EXPECT_EQ(fs::exists(elsewhere + "/datei"), o.kind == LINK_TO_FILE) << "a file made through the link";
            if (o.kind == LINK_TO_FILE) {
                EXPECT_EQ(Read_File_Bytes(elsewhere + "/datei"), "fremd");
            }
        }
    }
    umask(mask);
}

/* A batch run of the item while its page writes a list of unsaved values
   takes the mark away only while the list beside the item is the one it
   wrote. The page's list lands (as the page's process puts it there, under
   its mark) right after the batch run's list, or right after the batch run
   took the mark away: either way the page's list stands with its mark, and
   the next batch run writes the file's list and takes it away. */
TEST_F(LeaveRoads, ABatchRunTakesAwayOnlyTheMarkOfItsOwnList)
{
    const char* const POINTS[] = {"pdf", "unmarked"};
    static const char PAGE_LIST[] = "#CONTENTS\n POS. Seite\n#END_OF_TEXT\n0x0\n-1\n";
    int n = 0;
    for (const char* point : POINTS) {
        SCOPED_TRACE(point);
        const std::string folder = dir + "/race" + std::to_string(n++);
        K15_Folder(folder);
        std::ofstream(folder + "/K15_01.PRL.offen");       /* the page's, made before its list */
        Host();
        kwvtest::At_Kill_Point(point, [] {
            std::ofstream("K15_01.PRL.seite", std::ios::binary) << PAGE_LIST;
            ::rename("K15_01.PRL.seite", "K15_01.PRL");
        });
        fs::current_path(folder);
        char a0[] = "stahl_ec3", a1[] = "K15", a2[] = "15", a3[] = "1", a4[] = "0", a5[] = "-refresh";
        char* argv[] = {a0, a1, a2, a3, a4, a5, nullptr};
        EXPECT_EQ(Stahl_EC3_Main(6, argv), 1);
        Drop_Loads();
        fs::current_path(dir);
        EXPECT_EQ(Read_File_Bytes(folder + "/K15_01.PRL"), PAGE_LIST);
        EXPECT_TRUE(fs::is_regular_file(folder + "/K15_01.PRL.offen")) << "the page's list stands without its mark";

        const std::string file_list = Batch_List(folder);
        Host();
        fs::current_path(folder);
        EXPECT_EQ(Stahl_EC3_Main(6, argv), 1);
        Drop_Loads();
        fs::current_path(dir);
        EXPECT_TRUE(Read_File_Bytes(folder + "/K15_01.PRL") == file_list);
        EXPECT_FALSE(fs::exists(folder + "/K15_01.PRL.offen"));
    }
}

/* A batch run of the item that read its input before a page's "speichern
   und beenden" and puts its list in place after the page's list: that list
   is of an input no file holds any more. It stands with the mark, and the
   next page run left without saving writes the list of the saved file. The
   page runs (as a process of its own) while the batch run is held between
   its read and its rename. */
namespace {

/* The page's "speichern und beenden" with t_ep 25, in the current folder. */
void Page_Saves_Here()
{
    std::ofstream("save.script") << TYPE_T_EP_25 + Toolbar_Click(7) + END_OK;
    const std::string cmd = "EXEC='" + std::string(STAHL_SOURCE_DIR) + "/exec' KWV_BACKEND=headless "
                            "KWV_SCREEN=1280x1024 KWV_SCRIPT=save.script '" + STAHL_EC3_BIN +
                            "' K15 15 1 0 >/dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "the page's save, status " << status;
    ::unlink("save.script");
}

}

TEST_F(LeaveRoads, ABatchRunOfAnInputSavedMeanwhileLeavesItsListMarked)
{
    const std::string folder = dir + "/overlap";
    K15_Folder(folder);
    const std::string old_input = Read_File_Bytes(folder + "/K15_01.INP");
    Host();
    kwvtest::At_Kill_Point("list complete", Page_Saves_Here);
    fs::current_path(folder);
    char a0[] = "stahl_ec3", a1[] = "K15", a2[] = "15", a3[] = "1", a4[] = "0", a5[] = "-refresh";
    char* argv[] = {a0, a1, a2, a3, a4, a5, nullptr};
    EXPECT_EQ(Stahl_EC3_Main(6, argv), 1);
    Drop_Loads();
    fs::current_path(dir);
    ASSERT_NE(Read_File_Bytes(folder + "/K15_01.INP"), old_input) << "the page did not save";
    EXPECT_EQ(Plate_Line(Read_File_Bytes(folder + "/K15_01.PRL")).rfind("Dicke t\xCE\\ep\xCEr = 20.0 mm,", 0), 0u)
        << "the batch run's list of the input it read stands";
    EXPECT_TRUE(fs::is_regular_file(folder + "/K15_01.PRL.offen")) << "it stands without the mark";

    EXPECT_EQ(Session(folder, LEAVE_NO_SAVE, false), 1);
    const std::string list = Read_File_Bytes(folder + "/K15_01.PRL"), file_list = Batch_List(folder);
    EXPECT_TRUE(list == file_list) << "beside the item: " << Plate_Line(list) << "\nfile's list: " << Plate_Line(file_list);
    EXPECT_FALSE(fs::exists(folder + "/K15_01.PRL.offen"));
}

/* A batch run of the item overlapped by a page's "speichern und beenden"
   (t_ep 25) at each step of its list write: after it read the input,
   before and after its list's rename, and between making its PDF and
   putting it in place; or killed right after its rename; or by an input
   put in place as it takes the mark away; or by a page's preview whose
   list and PDF land while the batch run makes its PDF. And a page that
   prints or previews t_ep 25 while a batch run of the item puts the file's
   list in place after the page's list: before or during the render, after
   the page's PDF went in (before the print program gets its file, or
   before a viewer that opens its file late does), or a page that previews
   and leaves at once with such a viewer. Whatever the order, the list
   beside the item is the one of the input file on disk or it is marked, a
   PDF beside it is made from that list, and what the print program and the
   viewer get is the page's design; where the page's PDF could not go in
   beside its list, one line says so. */
namespace {

/* The input file replaced by another file of the same bytes and the same
   times: the same size and modification time, another inode. */
void Same_Input_Other_File()
{
    struct stat old;
    ASSERT_EQ(::stat("K15_01.INP", &old), 0);
    fs::copy_file("K15_01.INP", "K15_01.INP.new");
    const struct timespec times[2] = {old.st_atim, old.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, "K15_01.INP.new", times, 0), 0);
    ASSERT_EQ(::rename("K15_01.INP.new", "K15_01.INP"), 0);
}

/* The page's preview of t_ep 25, killed as it leaves (before the list of
   the file replaces its own), in the current folder. */
void Page_Previews_Here()
{
    std::ofstream("preview.script") << TYPE_T_EP_25 + PREVIEW + LEAVE_NO_SAVE;
    const std::string cmd = "EXEC='" + std::string(STAHL_SOURCE_DIR) + "/exec' KWV_BACKEND=headless "
                            "KWV_SCREEN=1280x1024 KWV_SCRIPT=preview.script KWV_KILL_AT='list complete:2' '" +
                            STAHL_EC3_BIN + "' K15 15 1 0 >/dev/null 2>&1";
    (void)std::system(cmd.c_str());
    ::unlink("preview.script");
}

/* A batch run of the item in the current folder, once; the list that
   stood before (the page's) is kept beside the folder as <folder>_seite.PRL. */
void Batch_Runs_Here()
{
    static bool ran = false;
    if (ran)
        return;
    ran = true;
    fs::copy_file("K15_01.PRL", fs::current_path().string() + "_seite.PRL");
    const std::string cmd = "EXEC='" + std::string(STAHL_SOURCE_DIR) + "/exec' KWV_BACKEND=headless '" +
                            STAHL_EC3_BIN + "' K15 15 1 0 -refresh >/dev/null 2>&1";
    (void)std::system(cmd.c_str());
}

/* The page's list as it stands, kept beside the folder as <folder>_seite.PRL
   (once): what the page's preview shows. */
void Keep_Page_List()
{
    static bool kept = false;
    if (!kept)
        fs::copy_file("K15_01.PRL", fs::current_path().string() + "_seite.PRL");
    kept = true;
}

/* A batch run of the item as the page leaves: at the page's second list,
   the one of the file its leave road writes. */
void Batch_Runs_As_The_Page_Leaves()
{
    static int passes = 0;
    if (++passes == 2)
        Batch_Runs_Here();
}

struct OverlapRoad {
    const char* name;
    const char* held_at;        /* where the held run is held while the other runs */
    void (*meanwhile)(void);    /* what runs there */
    const char* kill_at;        /* KWV_KILL_AT of the held run, or null */
    bool marked;                /* the mark stands afterwards */
    int page_action = 0;        /* 0: the held run is a batch run; else a page with t_ep
                                   typed that previews (2) or prints (3), then leaves */
    bool pdf_stands = false;    /* a PDF stands beside the list afterwards */
    bool window = false;        /* the page runs in a window, and its viewer opens the
                                   file it was handed only after the page ended */
    bool replaced = false;      /* the batch run's list replaced the page's before the
                                   page's PDF went in: one line says so */
};

const OverlapRoad OVERLAPS[] = {
    {"saved after the batch run's read", "input read", Page_Saves_Here, nullptr, true},
    {"saved before the batch run's rename", "list complete", Page_Saves_Here, nullptr, true},
    {"saved after the batch run's rename", "list", Page_Saves_Here, nullptr, false},
    {"saved before the batch run's PDF goes in", "pdf made", Page_Saves_Here, nullptr, false},
    {"saved after the read, batch run killed after its rename", "input read", Page_Saves_Here, "list", true},
    {"input of the same size and times, another file", "input read", Same_Input_Other_File, nullptr, true},
    /* put in place by a run that went on without the lock */
    {"input replaced as the batch run takes the mark away", "unmarked", Same_Input_Other_File, nullptr, true},
    {"a page's preview lands while the batch run makes its PDF", "pdf made", Page_Previews_Here, nullptr, true, 0,
     true},
    {"a page prints, a batch run's list lands before the render", "list", Batch_Runs_Here, "list complete:2", true,
     3, false, false, true},
    {"a page previews, a batch run's list lands during the render", "pdf made", Batch_Runs_Here,
     "list complete:2", false, 2, false, false, true},
    {"a page prints, a batch run's list lands after the page's PDF went in", "print copy", Batch_Runs_Here,
     "list complete:2", false, 3, true},
    {"a page previews, a batch run's list lands as it leaves, its viewer opens late", "list complete",
     Batch_Runs_As_The_Page_Leaves, nullptr, false, 2, true, true},
    {"a page previews and leaves at once, its viewer opens late", "pdf made", Keep_Page_List, nullptr, false, 2,
     true, true},
};

}

TEST_F(LeaveRoads, ABatchRunOverlappedByASaveLeavesNoListOrPdfOfAnotherInput)
{
    int n = 0;
    for (const OverlapRoad& r : OVERLAPS) {
        SCOPED_TRACE(r.name);
        const std::string folder = dir + "/overlap" + std::to_string(n++);
        K15_Folder(folder);
        /* the item as a complete run leaves it: the file's list and its PDF */
        std::ofstream(folder + "/K15_01.PRL", std::ios::binary) << Batch_List(folder);
        ASSERT_EQ(Render_Print_List_PDF((folder + "/K15_01.PRL").c_str(), (folder + "/K15_01.pdf").c_str()), 0);
        const std::string old_input = Read_File_Bytes(folder + "/K15_01.INP");

        /* a page prints with a program that keeps what it was handed; its
           viewer notes the file it was handed, which the test opens once
           everything else is done */
        const std::string printed = folder + "_printed.pdf", print = folder + "_print.sh", out = folder + "_page.out";
        std::ofstream(print) << "#!/bin/sh\nfor a; do last=$a; done\ncp \"$last\" '" + printed + "'\n";
        ::chmod(print.c_str(), 0755);
        const std::string viewer = folder + "_viewer", viewed = folder + "_viewed.txt";
        fs::create_directory(viewer);
        std::ofstream(viewer + "/xdg-open") << "#!/bin/sh\nprintf '%s' \"$1\" >'" + viewed + "'\n";
        ::chmod((viewer + "/xdg-open").c_str(), 0755);
        const std::string script = r.page_action ? TYPE_T_EP_25 + Toolbar_Click(r.page_action) + LEAVE_NO_SAVE : "";
        const int status = Run_Apart(folder, folder + "_held.err", r.page_action == 0, script, [&] {
            const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (fd < 0 || dup2(fd, 1) < 0)
                _exit(121);
            kwvtest::Set_Env("KWV_PRINT_COMMAND", print.c_str());
            if (r.window) {
                kwvtest::Set_Env("KWV_BACKEND", "window");
                setenv("SDL_VIDEODRIVER", "offscreen", 1);
                const char* path = getenv("PATH");
                setenv("PATH", (viewer + ":" + (path ? path : "/usr/bin:/bin")).c_str(), 1);
            }
            if (r.kill_at)
                kwvtest::Set_Env("KWV_KILL_AT", r.kill_at);
            kwvtest::At_Kill_Point(r.held_at, r.meanwhile);
        });
        if (r.kill_at) {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
        } else {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "status " << status;
        }
        if (r.meanwhile == Page_Saves_Here) {
            ASSERT_NE(Read_File_Bytes(folder + "/K15_01.INP"), old_input) << "the page did not save";
        }

        const std::string list = Read_File_Bytes(folder + "/K15_01.PRL"), file_list = Batch_List(folder);
        const bool marked = fs::is_regular_file(folder + "/K15_01.PRL.offen");
        EXPECT_EQ(marked, r.marked) << "the mark";
        EXPECT_TRUE(marked || list == file_list) << "beside the item unmarked: " << Plate_Line(list)
                                                 << "\nfile's list: " << Plate_Line(file_list);
        EXPECT_TRUE(fs::exists(folder + "/K15_01.pdf") || !r.pdf_stands) << "the PDF beside the list went";
        if (fs::exists(folder + "/K15_01.pdf")) {
            const std::string check = folder + "_check.pdf";
            ASSERT_EQ(Render_Print_List_PDF((folder + "/K15_01.PRL").c_str(), check.c_str()), 0);
            EXPECT_TRUE(Without_Dates(Read_File_Bytes(folder + "/K15_01.pdf")) == Without_Dates(Read_File_Bytes(check)))
                << "the PDF beside the list is of another list";
        }
        if (r.page_action == 0)
            continue;
        /* the page's list as the batch run found it, and its PDF */
        const std::string page_list = folder + "_seite.PRL", page_pdf = folder + "_seite.pdf";
        ASSERT_TRUE(fs::exists(page_list)) << "no batch run came between";
        ASSERT_NE(Plate_Line(Read_File_Bytes(page_list)), Plate_Line(file_list));
        ASSERT_EQ(Render_Print_List_PDF(page_list.c_str(), page_pdf.c_str()), 0);
        /* what the print program got, what the viewer opens now, or the
           PDF the page named */
        const std::string said = Read_File_Bytes(out);
        std::string shown;
        if (r.page_action == 3) {
            shown = fs::exists(printed) ? printed : "";
        } else if (r.window) {
            shown = Read_File_Bytes(viewed);
        } else if (said.find("PDF: ") != std::string::npos) {
            const size_t at = said.find("PDF: ") + 5;
            shown = said.substr(at, said.find('\n', at) - at);
        }
        if (!shown.empty() && shown[0] != '/')
            shown = folder + "/" + shown;
        EXPECT_NE(shown, "") << "nothing shown or printed: " << said;
        if (shown.empty())
            continue;
        EXPECT_TRUE(Without_Dates(Read_File_Bytes(shown)) == Without_Dates(Read_File_Bytes(page_pdf)))
            << "the page showed or printed another design than its own: " << shown;
        static const char REPLACED[] = "durch einen anderen Lauf dieser Position ersetzt";
        EXPECT_EQ(said.find(REPLACED) != std::string::npos, r.replaced) << said;
        EXPECT_EQ(said.find(REPLACED), said.rfind(REPLACED)) << said;
        if (shown.rfind(folder, 0) != 0)
            fs::remove(shown);          /* a copy in TEMP, the viewer's or the one named */
    }
}

/* A run stopped inside the folder's lock (Ctrl-Z, a debugger) longer than
   another run of the item waits for it: the other goes on without the
   lock, and the held one goes on after it. A page's save held between its
   mark and its rename while a batch run of the old input puts its list in
   place and takes the mark away; a batch run held before its rename, or
   at it, while a page saves and leaves ("speichern und beenden"). Each held run is
   killed after it went on: the list beside the item is of the input on
   disk or marked, and a PDF beside it is of that list. */
namespace {

int HELD[2] = {-1, -1}, GO[2] = {-1, -1};

/* The run says that it stands here, and goes on when told. */
void Held_Here()
{
    static bool held = false;
    if (held)
        return;
    held = true;
    char byte = 'x';
    (void)!write(HELD[1], &byte, 1);
    (void)!read(GO[0], &byte, 1);
}

struct HeldRoad {
    const char* name;
    bool held_batch;            /* the held run is a batch run, the other the page; else the reverse */
    const char* held_at;        /* where the held run stands while the other runs */
    const char* kill_at;        /* KWV_KILL_AT of the held run; null: its script kills it */
};

const HeldRoad HELD_ROADS[] = {
    {"a page's save held between its mark and its rename", false, "input marked", nullptr},
    {"a batch run held before its rename", true, "input compared", "list"},
    /* after its last comparison of the input: the page's list and its
       taking away of the mark land while it stands there */
    {"a batch run held at its rename", true, "list checked", "list"},
    /* between its mark and its rename: the page that went on without the
       lock leaves the mark, which its own list would otherwise take away */
    {"a batch run held between its mark and its rename", true, "list marked", "list"},
};

}

TEST_F(LeaveRoads, ARunHeldInTheLockPastAnothersBoundLeavesNoListOfAnotherInputUnmarked)
{
    const std::string SAVE_THEN_KILL = TYPE_T_EP_25 + Toolbar_Click(5) + BOX_OK + "signal KILL\n";
    const std::string SAVE_AND_LEAVE = TYPE_T_EP_25 + Toolbar_Click(7) + END_OK;
    int n = 0;
    for (const HeldRoad& r : HELD_ROADS) {
        SCOPED_TRACE(r.name);
        const std::string folder = dir + "/held" + std::to_string(n++);
        K15_Folder(folder);
        std::ofstream(folder + "/K15_01.PRL", std::ios::binary) << Batch_List(folder);
        ASSERT_EQ(Render_Print_List_PDF((folder + "/K15_01.PRL").c_str(), (folder + "/K15_01.pdf").c_str()), 0);
        const std::string old_input = Read_File_Bytes(folder + "/K15_01.INP");

        ASSERT_EQ(pipe(HELD), 0);
        ASSERT_EQ(pipe(GO), 0);
        const pid_t held = Start_Apart(folder, folder + "_held.err", r.held_batch, r.held_batch ? "" : SAVE_THEN_KILL,
                                       [&] {
                                           if (r.kill_at)
                                               kwvtest::Set_Env("KWV_KILL_AT", r.kill_at);
                                           kwvtest::At_Kill_Point(r.held_at, Held_Here);
                                       });
        close(HELD[1]);
        char byte;
        const bool stands = held > 0 && read(HELD[0], &byte, 1) == 1;
        close(HELD[0]);
        /* the other run waits a fraction of a second for the lock */
        const int other = stands ? Run_Apart(folder, folder + "_other.err", !r.held_batch,
                                             r.held_batch ? SAVE_AND_LEAVE : "", [] { kwvtest::Set_Lock_Wait(100); })
                                 : -1;
        (void)!write(GO[1], "x", 1);
        close(GO[1]);
        close(GO[0]);
        int status = 0;
        if (held > 0)
            waitpid(held, &status, 0);
        ASSERT_TRUE(stands) << "the held run never came to " << r.held_at;
        EXPECT_TRUE(WIFEXITED(other) && WEXITSTATUS(other) == 1) << "the other run, status " << other;
        EXPECT_NE(Read_File_Bytes(folder + "_other.err").find("nicht erhalten: ein anderer Lauf gibt sie nicht frei"),
                  std::string::npos) << "the other run did not go on without the lock";
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the held run, status " << status;
        ASSERT_NE(Read_File_Bytes(folder + "/K15_01.INP"), old_input) << "the page did not save";

        const std::string list = Read_File_Bytes(folder + "/K15_01.PRL"), file_list = Batch_List(folder);
        const bool marked = fs::is_regular_file(folder + "/K15_01.PRL.offen");
        EXPECT_TRUE(marked || list == file_list) << "beside the item unmarked: " << Plate_Line(list)
                                                 << "\nfile's list: " << Plate_Line(file_list);
        if (fs::exists(folder + "/K15_01.pdf")) {
            const std::string check = folder + "_check.pdf";
            ASSERT_EQ(Render_Print_List_PDF((folder + "/K15_01.PRL").c_str(), check.c_str()), 0);
            EXPECT_TRUE(Without_Dates(Read_File_Bytes(folder + "/K15_01.pdf")) == Without_Dates(Read_File_Bytes(check)))
                << "the PDF beside the list is of another list";
        }
    }
}

/* Where no mark can be made beside the item and TEMP is another user's
   folder, the page's list is not put aside there either (he could put his
   own file at the name the viewer opens): the line says why, nothing of
   the page's is left in his folder, and the item is as it was. */
TEST_F(LeaveRoads, APreviewIsNotPutAsideInAnotherUsersTemp)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the page's run takes the file layer's user afresh: another's folder needs the administrator";
    const std::string folder = dir + "/fremd", temp = dir + "/fremd_temp";
    K15_Folder(folder);
    fs::create_directory(folder + "/K15_01.PRL.offen");
    fs::create_directory(temp);
    ::chmod(temp.c_str(), 01777);
    ASSERT_EQ(::chown(temp.c_str(), 54321, 54321), 0);
    const char* was = getenv("TEMP");
    const std::string restore = was ? was : "";
    setenv("TEMP", temp.c_str(), 1);        /* the page's host takes its values afresh */
    testing::internal::CaptureStderr();
    const int code = Session(folder, TYPE_T_EP_25 + PREVIEW + LEAVE_NO_SAVE, false);
    const std::string said = File_Lines(testing::internal::GetCapturedStderr());
    if (was)
        setenv("TEMP", restore.c_str(), 1);
    else
        unsetenv("TEMP");
    EXPECT_EQ(code, 0);
    EXPECT_EQ(said, "Markierung K15_01.PRL.offen nicht angelegt: unter diesem Namen steht ein Ordner, das bleibt "
                    "unber\x81hrt; die Vorschau konnte nicht geschrieben werden: der Ordner " + temp +
                    " geh\x94rt dem Benutzer 54321\n");
    EXPECT_TRUE(fs::is_empty(temp)) << "the page's list in his folder";
    EXPECT_FALSE(fs::exists(folder + "/K15_01.PRL")) << "a preview that failed left a list";
}

/* A mark that another run of the item takes away as soon as the page made
   it (a folder whose file system takes no lock): the preview goes to TEMP,
   the line says why no mark stands, and the copy and its PDF go when the
   page ends. */
TEST_F(LeaveRoads, APreviewWhoseMarkWasTakenAwayGoesToTempUntilThePageEnds)
{
    const std::string folder = dir + "/taken", temp = dir + "/taken_temp", err = dir + "/taken.err";
    K15_Folder(folder);
    fs::create_directory(temp);
    /* the page ends as a process does: what it leaves behind goes */
    const int status = Run_Apart(folder, err, false, TYPE_T_EP_25 + PREVIEW + LEAVE_NO_SAVE, [&] {
        kwvtest::Set_Env("TEMP", temp.c_str());
        kwvtest::At_Kill_Point("mark made", [] { ::unlink("K15_01.PRL.offen"); });
    }, true);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "status " << status;
    const std::string said = File_Lines(Read_File_Bytes(err));
    const std::string line = "Markierung K15_01.PRL.offen nicht angelegt: ein anderer Lauf der Position hat sie "
                             "gleich wieder entfernt; die Druckliste bleibt, die Vorschau steht in " + temp +
                             "/Vorschau_K15_01_PRL_";
    EXPECT_EQ(said.rfind(line, 0), 0u) << said;
    /* what stays is the viewer's copy of the PDF (a viewer opens it when it
       will), the user's alone */
    for (const fs::directory_entry& e : fs::directory_iterator(temp)) {
        EXPECT_EQ(e.path().filename().string().rfind("KWV_Vorschau_", 0), 0u) << "a preview's copy stays in TEMP";
        EXPECT_EQ(e.status().permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    }
}

/* A disk nearly full after a preview: leaving without a save cannot write
   the list of the file. The page's list stays with its mark (removed, it
   would leave the item with no list at all), one box says so besides the
   line, and the next run that can write writes the list of the file. */
static void Fail_List_Writes()
{
    kwvtest::Fail_Writes_To("K15_01.PRL");
}

TEST_F(LeaveRoads, AListThatCannotBeWrittenAtTheLeaveKeepsThePagesMarkedList)
{
    const std::string folder = dir + "/full_at_leave";
    K15_Folder(folder);
    Host();
    /* the disk fills once the preview's list stands */
    kwvtest::At_Kill_Point("list", Fail_List_Writes);
    fs::current_path(folder);
    kwvtest::Push_Script(TYPE_T_EP_25 + PREVIEW + LEAVE_NO_SAVE + BOX_OK);
    char a0[] = "stahl_ec3", a1[] = "K15", a2[] = "15", a3[] = "1", a4[] = "0";
    char* argv[] = {a0, a1, a2, a3, a4, nullptr};
    testing::internal::CaptureStderr();
    EXPECT_EQ(Stahl_EC3_Main(5, argv), 1);
    const std::string said = File_Lines(testing::internal::GetCapturedStderr());
    Drop_Loads();
    fs::current_path(dir);
    const std::string line = "Druckliste K15_01.PRL nicht geschrieben: Schreibfehler; die Druckliste der Seite bleibt "
                             "mit der Markierung K15_01.PRL.offen, sie ist nicht die der Eingabedatei";
    EXPECT_EQ(said, line + "\n");
    int boxes = 0;
    for (const kwvtest::MessageRecord& m : kwvtest::Messages())
        boxes += m.lines.size() == 1 && m.lines[0] == line + ".";
    EXPECT_EQ(boxes, 1) << "one box says it";
    EXPECT_EQ(Plate_Line(Read_File_Bytes(folder + "/K15_01.PRL")).rfind("Dicke t\xCE\\ep\xCEr = 25.0 mm,", 0), 0u)
        << "the page's list went";
    EXPECT_TRUE(fs::is_regular_file(folder + "/K15_01.PRL.offen")) << "the page's list unmarked";
    EXPECT_EQ(Session(folder, LEAVE_NO_SAVE, false), 1);
    EXPECT_TRUE(Read_File_Bytes(folder + "/K15_01.PRL") == Batch_List(folder)) << "the file's list is not written";
    EXPECT_FALSE(fs::exists(folder + "/K15_01.PRL.offen"));
}

/* A folder whose sync fails after a rename (EIO): the file stands, not
   known to be on the disk. Every road says so alike ("geschrieben, aber
   nicht sicher"), none says "Schreibfehler", and a written list is shown.
   Where no mark can be made either, the preview goes to TEMP; leaving the
   page without a save still writes the list of the file (exit 1). */
TEST_F(LeaveRoads, AFolderThatCannotBeSyncedIsSaidAsWrittenOnEveryRoad)
{
    enum Shown { NOT_SHOWN, ITEM_LIST, TEMP_COPY };
    struct SyncRoad {
        const char* name;
        std::string script;
        bool mark_folder;       /* a folder stands under the mark's name */
        Shown shown;
        bool saved;             /* the input file holds t_ep 25 */
        const char* box;        /* a line of a box, or null for none */
    };
    const char* const SAVE_LINE = "Eingabedatei K15_01.INP geschrieben, aber nicht sicher auf dem Datentr\x84ger:";
    const SyncRoad ROADS_EIO[] = {
        {"preview", TYPE_T_EP_25 + PREVIEW + LEAVE_NO_SAVE, false, ITEM_LIST, false, nullptr},
        {"preview, no mark possible", TYPE_T_EP_25 + PREVIEW + LEAVE_NO_SAVE, true, TEMP_COPY, false, nullptr},
        {"save", TYPE_T_EP_25 + Toolbar_Click(5) + BOX_OK + LEAVE_NO_SAVE, false, NOT_SHOWN, true, SAVE_LINE},
        {"save, no mark possible", TYPE_T_EP_25 + Toolbar_Click(5) + BOX_OK + LEAVE_NO_SAVE, true, NOT_SHOWN, true,
         SAVE_LINE},
        {"speichern und beenden", TYPE_T_EP_25 + Toolbar_Click(7) + END_OK, false, NOT_SHOWN, true, nullptr},
    };
    const fs::path examples = fs::path(STAHL_SOURCE_DIR) / "examples";
    int n = 0;
    for (const SyncRoad& r : ROADS_EIO) {
        SCOPED_TRACE(r.name);
        const std::string folder = dir + "/eio" + std::to_string(n++);
        K15_Folder(folder);
        if (r.mark_folder)
            fs::create_directory(folder + "/K15_01.PRL.offen");
        testing::internal::CaptureStderr();
        EXPECT_EQ(Session(folder, r.script, false, "EIO:" + folder), 1);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said.find("Schreibfehler"), std::string::npos) << said;
        bool box = false;
        for (const kwvtest::MessageRecord& m : kwvtest::Messages())
            for (const std::string& line : m.lines) {
                EXPECT_EQ(line.find("Schreibfehler"), std::string::npos) << line;
                box = box || (r.box && line == r.box);
            }
        EXPECT_EQ(box, r.box != nullptr) << "the box of the save";
        if (r.saved) {
            EXPECT_NE(said.find(SAVE_LINE), std::string::npos) << said;
        }
        const std::vector<kwvtest::ViewerCall>& calls = kwvtest::Viewer_Calls();
        ASSERT_EQ(calls.size(), r.shown == NOT_SHOWN ? 0u : 1u);
        if (r.shown == ITEM_LIST) {
            EXPECT_EQ(calls[0].path, "K15_01.PRL");
        }
        if (r.shown == TEMP_COPY) {
            EXPECT_NE(calls[0].path.find("/Vorschau_K15_01_PRL_"), std::string::npos) << calls[0].path;
            fs::remove(calls[0].path);
        }
        const std::string input = Read_File_Bytes(folder + "/K15_01.INP");
        EXPECT_EQ(input != Read_File_Bytes((examples / "K15_01.INP").string()), r.saved);
        const std::string list = Read_File_Bytes(folder + "/K15_01.PRL"), file_list = Batch_List(folder);
        EXPECT_TRUE(list == file_list) << "beside the item: " << Plate_Line(list) << "\nfile's list: " << Plate_Line(file_list);
    }
}

/* A pipe named like the input file or like the old file of user annexes
   would hold a run for good (no signal ends an open that waits): it is not
   opened, and the run says in one line which file is no file. Each run goes
   in a process of its own, ended by an alarm after a minute should it wait
   after all; what decides is its exit code and what it says. */
TEST_F(LeaveRoads, APipeNamedLikeAFileTheRunReadsIsAReadError)
{
    struct PipeRoad {
        const char* name;
        const char* pipe;       /* the name of the pipe in the item's folder */
        bool batch;
        std::string script;
        int exit_code;
        const char* line;       /* said on standard error, or in a box (after the folder for the annex) */
        bool in_box;
        bool list;              /* a list of the file stands after the run */
    };
    const char INPUT_LINE[] = "K15_01.INP ist keine gew\x94hnliche Datei";
    const char ANNEX_LINE[] = "/NADs-EC2.DEF ist keine gew\x94hnliche Datei";
    const PipeRoad ROADS_PIPE[] = {
        {"batch run, input", "K15_01.INP", true, "", 1, INPUT_LINE, false, false},
        {"page, input", "K15_01.INP", false, BOX_OK + LEAVE_NO_SAVE, 0, INPUT_LINE, true, false},
        {"batch run, old annex file", "NADs-EC2.DEF", true, "", 1, ANNEX_LINE, false, true},
        {"page, old annex file", "NADs-EC2.DEF", false, LEAVE_NO_SAVE, 0, ANNEX_LINE, false, false},
    };
    int n = 0;
    for (const PipeRoad& r : ROADS_PIPE) {
        SCOPED_TRACE(r.name);
        const std::string folder = dir + "/pipe" + std::to_string(n++);
        K15_Folder(folder);
        fs::remove(folder + "/" + r.pipe);
        ASSERT_EQ(mkfifo((folder + "/" + r.pipe).c_str(), 0600), 0);
        const std::string err_file = folder + "_run.err", box_file = folder + "_run.box";
        fflush(nullptr);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            alarm(60);
            const int fd = ::open(err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (fd < 0 || dup2(fd, 2) < 0)
                _exit(120);
            Host();
            kwvtest::Set_Env("DRAM", folder.c_str());
            fs::current_path(folder);
            kwvtest::Push_Script(r.script);
            char a0[] = "stahl_ec3", a1[] = "K15", a2[] = "15", a3[] = "1", a4[] = "0", a5[] = "-refresh";
            char* argv[] = {a0, a1, a2, a3, a4, r.batch ? a5 : nullptr, nullptr};
            const int code = Stahl_EC3_Main(r.batch ? 6 : 5, argv);
            std::ofstream boxes(box_file, std::ios::binary);
            for (const kwvtest::MessageRecord& m : kwvtest::Messages())
                for (const std::string& line : m.lines)
                    boxes << line << "\n";
            boxes.close();
            fflush(nullptr);
            _exit(code);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == r.exit_code) << "status " << status;
        const std::string said = Read_File_Bytes(r.in_box ? box_file : err_file);
        EXPECT_NE(said.find(r.line), std::string::npos) << said;
        if (r.batch && !r.list) {
            EXPECT_NE(said.find(std::string("Druckliste K15_01.PRL nicht geschrieben: die Eingabedatei ist nicht "
                                            "lesbar: ") + INPUT_LINE + "\n"),
                      std::string::npos)
                << said;
        }
        EXPECT_EQ(fs::exists(folder + "/K15_01.PRL"), r.list);
        EXPECT_TRUE(fs::is_fifo(folder + "/" + r.pipe)) << "the pipe is left alone";
        fs::remove(err_file);
        fs::remove(box_file);
    }
}

/* A logout (SIGTERM) while a box stands that was raised as the page wrote
   its list ends the page as leaving without a save does: the list being
   written is given up with its temporary file, the list of the file stands
   and the mark goes. */
TEST_F(LeaveRoads, ASignalAtABoxRaisedDuringAListWriteLeavesNoTemporaryFile)
{
    const std::string folder = dir + "/box";
    K15_Folder(folder);
    fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        alarm(60);
        Host();
        kwvtest::Set_Exit_Handler([](int code) {
            fflush(nullptr);
            _exit(code);
        });
        kwvtest::At_Kill_Point("list complete", [] { PrintMessage("%s", "Hinweis"); });
        fs::current_path(folder);
        kwvtest::Push_Script(TYPE_T_EP_25 + PREVIEW + "signal TERM\n");
        char a0[] = "stahl_ec3", a1[] = "K15", a2[] = "15", a3[] = "1", a4[] = "0";
        char* argv[] = {a0, a1, a2, a3, a4, nullptr};
        const int code = Stahl_EC3_Main(5, argv);
        fflush(nullptr);
        _exit(code + 100);          /* the signal did not end it */
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "status " << status;
    for (const auto& e : fs::directory_iterator(folder))
        EXPECT_EQ(e.path().filename().string().find(".~tmp"), std::string::npos) << e.path();
    EXPECT_FALSE(fs::exists(folder + "/K15_01.PRL.offen"));
    const std::string list = Read_File_Bytes(folder + "/K15_01.PRL"), file_list = Batch_List(folder);
    EXPECT_TRUE(list == file_list) << "beside the item: " << Plate_Line(list) << "\nfile's list: " << Plate_Line(file_list);
}

/* What the page's preview may not replace stays, said once and alike on
   every road: a read-only list keeps the preview from being written (one
   reason, not two), and a pipe of the PDF's name is "keine Datei" for the
   viewer of the preview and for the list of the file written on leaving. */
TEST_F(LeaveRoads, WhatThePreviewMayNotReplaceIsSaidOnceAndAlike)
{
    struct KeptRoad {
        const char* name;
        bool list_read_only;    /* else a pipe stands under the PDF's name */
        std::string script;
        int exit_code;
        const char* err;        /* the lines about list and PDF on standard error */
        const char* out;        /* a line of the viewer on standard output, or null */
    };
    const KeptRoad KEPT[] = {
        {"read-only list", true, TYPE_T_EP_25 + PREVIEW + BOX_OK + LEAVE_NO_SAVE, 0,
         "Druckliste K15_01.PRL nicht geschrieben: die alte Druckliste bleibt, sie ist schreibgesch\x81tzt\n", nullptr},
        {"pipe named like the PDF", false, TYPE_T_EP_25 + PREVIEW + LEAVE_NO_SAVE, 1,
         "PDF K15_01.pdf nicht neu erstellt: das alte PDF bleibt, es ist keine Datei\n",
         "PDF nicht geschrieben: K15_01.pdf: ist keine Datei\n"},
    };
    int n = 0;
    for (const KeptRoad& r : KEPT) {
        SCOPED_TRACE(r.name);
        const std::string folder = dir + "/kept" + std::to_string(n++);
        K15_Folder(folder);
        const std::string file_list = Batch_List(folder);
        std::ofstream(folder + "/K15_01.PRL", std::ios::binary) << file_list;
        if (r.list_read_only)
            ::chmod((folder + "/K15_01.PRL").c_str(), 0444);
        else
            ASSERT_EQ(mkfifo((folder + "/K15_01.pdf").c_str(), 0600), 0);
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        EXPECT_EQ(Session(folder, r.script, false), r.exit_code);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(File_Lines(testing::internal::GetCapturedStderr()), r.err);
        if (r.out) {
            EXPECT_NE(out.find(r.out), std::string::npos) << out;
        }
        EXPECT_TRUE(Read_File_Bytes(folder + "/K15_01.PRL") == file_list);
        ::chmod((folder + "/K15_01.PRL").c_str(), 0644);
    }
}

}  // namespace
}  // namespace stahl_ec3_leave_roads_test
