#include <gtest/gtest.h>

#include "prl_test_util.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/prlview.h"
#include "platform/testhooks.h"
#include "platform/vodudiredu.h"

namespace platform_prlview_write_test {
namespace {

/* What the viewer writes and how long it takes: a PDF replaces the old one
   only when every byte of it reached the disk, and no polygon record, however
   it crosses itself, holds the viewer up. */

namespace fs = std::filesystem;

class PrlWrite : public ::testing::Test {
protected:
    std::string dir;
    void SetUp() override
    {
        kwvtest::Reset();
        dir = Make_Temp_Folder("prlwrite");
        ASSERT_FALSE(dir.empty());
    }
    void TearDown() override
    {
        kwvtest::Reset();
        fs::remove_all(dir);
    }
    std::string Write(const std::string& name, const std::string& bytes)
    {
        std::ofstream(dir + "/" + name, std::ios::binary) << bytes;
        return dir + "/" + name;
    }
    /* The names in the folder, sorted. */
    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

static const char* ONE_PARAGRAPH = "#CONTENTS\n POS. 1: Test\n\n#SHOWPARA\n0x0\n4\n-1\n Text\n#END_OF_TEXT\n0x0\n-1\n";

/* prl2pdf in a child process whose files may grow to limit bytes (0: no
   limit), with SIGXFSZ ignored as a full disk does not signal either; its
   exit status, its standard error in err. */
static int Run_Prl2pdf_Limited(const std::string& list, const std::string& pdf, rlim_t limit, std::string& err,
                               const std::string& err_path, const std::string& sync_fault = "")
{
    pid_t pid = fork();
    if (pid == 0) {
        int fd = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || dup2(fd, 2) < 0)
            _exit(120);
        signal(SIGXFSZ, SIG_IGN);
        if (limit > 0) {
            struct rlimit r = {limit, limit};
            if (setrlimit(RLIMIT_FSIZE, &r) != 0)
                _exit(121);
        }
        setenv("LC_ALL", "C.UTF-8", 1);      /* the lines as a UTF-8 terminal gets them */
        if (!sync_fault.empty())
            setenv("KWV_SYNC_FAULT", sync_fault.c_str(), 1);
        const char* argv[] = {PRL2PDF_BIN, list.c_str(), pdf.c_str(), nullptr};
        execv(PRL2PDF_BIN, (char* const*)argv);
        _exit(122);
    }
    int status = -1;
    if (pid < 0 || waitpid(pid, &status, 0) != pid)
        return -1;
    err = Read_All(err_path);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

/* A folder that its file system does not sync (EINVAL, ENOTSUP) takes the
   PDF as any other: prl2pdf writes it and says nothing. A folder whose
   sync fails (EIO) after the new PDF took its place holds that PDF: the
   line says it is written but not known to be on the disk, never that an
   old one stays. */
TEST_F(PrlWrite, APdfInAFolderThatIsNotSyncedStands)
{
    std::string list = Write("L.PRL", ONE_PARAGRAPH);
    struct FolderCase {
        const char* fault;
        const char* old_pdf;    /* null: none */
        int exit_code;
    };
    const FolderCase CASES[] = {
        {"EINVAL", "altes PDF", 0},
        {"EINVAL", nullptr, 0},
        {"ENOTSUP", "altes PDF", 0},
        {"EIO", "altes PDF", 1},
        {"EIO", nullptr, 1},
    };
    for (const FolderCase& c : CASES) {
        SCOPED_TRACE(std::string(c.fault) + (c.old_pdf ? " over an old PDF" : ""));
        const std::string pdf = dir + "/L.pdf";
        fs::remove(pdf);
        if (c.old_pdf)
            Write("L.pdf", c.old_pdf);
        std::string err;
        EXPECT_EQ(Run_Prl2pdf_Limited(list, pdf, 0, err, dir + ".err", std::string(c.fault) + ":" + dir), c.exit_code)
            << err;
        EXPECT_EQ(Read_All(pdf).compare(0, 5, "%PDF-"), 0);
        EXPECT_EQ(Names(), (std::vector<std::string>{"L.PRL", "L.pdf"}));
        if (c.exit_code == 0) {
            EXPECT_EQ(err.find("PDF"), std::string::npos) << err;
        } else {
            EXPECT_EQ(err.substr(0, err.find('\n') + 1),
                      "PDF geschrieben, aber nicht sicher auf dem Datentr\xC3\xA4ger: " + pdf +
                          ": der Ordner l\xC3\xA4sst sich nicht synchronisieren (Input/output error)\n");
            EXPECT_EQ(err.find("bleibt"), std::string::npos) << err;
        }
    }
    fs::remove(dir + ".err");
}

/* A file-size limit stands for a full disk: the PDF the drawing library
   writes is cut off, and it does not say so. prl2pdf then keeps the old
   PDF (or writes none), leaves no temporary file, says why and fails. */
TEST_F(PrlWrite, ACutOffPdfNeverReplacesTheOldOne)
{
    std::string list = Write("L.PRL", ONE_PARAGRAPH);
    struct LimitCase {
        const char* old_pdf;   /* null: none */
        rlim_t limit;
        int exit_code;
    };
    const LimitCase CASES[] = {
        {"altes PDF", 4096, 1},
        {nullptr, 4096, 1},
        {"altes PDF", 0, 0},   /* without the limit the same list is written */
    };
    for (const LimitCase& c : CASES) {
        SCOPED_TRACE(c.limit);
        std::string pdf = dir + "/L.pdf";
        fs::remove(pdf);
        if (c.old_pdf)
            Write("L.pdf", c.old_pdf);
        std::string err;
        int rc = Run_Prl2pdf_Limited(list, pdf, c.limit, err, dir + ".err");
        EXPECT_EQ(rc, c.exit_code) << err;
        std::vector<std::string> expected{"L.PRL"};
        if (c.old_pdf || c.exit_code == 0)
            expected.push_back("L.pdf");
        EXPECT_EQ(Names(), expected);          /* no temporary file stays */
        if (c.exit_code != 0) {
            if (c.old_pdf) {
                EXPECT_EQ(Read_All(pdf), c.old_pdf);
            }
            /* an old PDF is said to stay only where there is one */
            EXPECT_EQ(err.substr(0, err.find('\n') + 1), "PDF nicht geschrieben: " + pdf + ": Datei zu gro\xC3\x9F" +
                               (c.old_pdf ? ", die alte Datei bleibt\n" : "\n"));
        } else {
            std::string bytes = Read_All(pdf);
            EXPECT_GT(bytes.size(), 4096u);    /* the limit would have cut it */
            EXPECT_EQ(bytes.compare(0, 5, "%PDF-"), 0);
            EXPECT_NE(bytes.find("%%EOF", bytes.size() - 16), std::string::npos);
            EXPECT_EQ(err.find("PDF"), std::string::npos) << err;
        }
    }
    fs::remove(dir + ".err");
}

/* A folder in the PDF's place: nothing is written into it or in its
   place, and the line says why, without an old file to speak of. */
TEST_F(PrlWrite, AFolderInThePdfsPlaceIsNamedAsSuch)
{
    std::string list = Write("L.PRL", ONE_PARAGRAPH);
    fs::create_directories(dir + "/L.pdf");
    std::string err;
    EXPECT_EQ(Run_Prl2pdf_Limited(list, dir + "/L.pdf", 0, err, dir + ".err"), 1);
    EXPECT_EQ(err.substr(0, err.find('\n') + 1), "PDF nicht geschrieben: " + dir + "/L.pdf: ist ein Ordner\n");
    EXPECT_TRUE(fs::is_empty(dir + "/L.pdf"));
    EXPECT_EQ(Names(), (std::vector<std::string>{"L.PRL", "L.pdf"}));
    fs::remove(dir + ".err");
}

/* A list longer than any the program writes is not read at all: exit
   code 4 and one line that names the file and the limit, no PDF. (A
   device without end, such as /dev/zero, is no regular file: below.) */
TEST_F(PrlWrite, AListBeyondTheLimitIsRefusedUnread)
{
    std::string over = dir + "/gross.PRL";
    {
        std::ofstream(over, std::ios::binary) << ONE_PARAGRAPH;
    }
    fs::resize_file(over, PRINT_LIST_LIMIT + 1);   /* one byte too many */
    for (const std::string& list : {over}) {
        SCOPED_TRACE(list);
        std::string err;
        EXPECT_EQ(Run_Prl2pdf_Limited(list, dir + "/L.pdf", 0, err, dir + ".err"), 4);
        EXPECT_EQ(err.substr(0, err.find('\n') + 1),
                  "Druckliste zu gro\xC3\x9F: " + list + ": mehr als 16 MB, sie wird nicht gelesen\n");
        EXPECT_EQ(Names(), (std::vector<std::string>{"gross.PRL"}));
    }
    fs::remove(dir + ".err");
}

/* A list that cannot be read, missing or a folder (which opens and reads
   nothing): no PDF, exit code 1 and the line that says so, never an empty
   PDF reported as done. */
TEST_F(PrlWrite, AListThatIsAFolderOrMissingIsNotRead)
{
    fs::create_directories(dir + "/L.PRL");
    for (const char* name : {"L.PRL", "fehlt.PRL"}) {
        SCOPED_TRACE(name);
        std::string err;
        EXPECT_EQ(Run_Prl2pdf_Limited(dir + "/" + name, dir + "/L.pdf", 0, err, dir + ".err"), 1);
        EXPECT_EQ(err.substr(0, err.find('\n') + 1), "Druckliste nicht lesbar: " + dir + "/" + name + "\n");
        EXPECT_EQ(Names(), (std::vector<std::string>{"L.PRL"}));
    }
    fs::remove(dir + ".err");
}

/* What is no print list gives no PDF and no exit code 0: a pipe (which
   would wait for a writer for ever) or a device is not opened; an empty
   file, one of blanks or a picture is read and refused. One line each. */
TEST_F(PrlWrite, WhatIsNoListGivesNoPdf)
{
    const std::string fifo = dir + "/P.PRL";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    static const char PNG[] = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x01";
    struct Case { std::string list, line; };
    const Case CASES[] = {
        {fifo, "Druckliste nicht lesbar: " + fifo + " ist keine gew\xC3\xB6hnliche Datei\n"},
        {"/dev/zero", "Druckliste nicht lesbar: /dev/zero ist keine gew\xC3\xB6hnliche Datei\n"},
        {Write("leer.PRL", ""), "Keine Druckliste: " + dir + "/leer.PRL\n"},
        {Write("blank.PRL", "\n   \n\n"), "Keine Druckliste: " + dir + "/blank.PRL\n"},
        {Write("bild.PRL", std::string(PNG, sizeof PNG - 1)), "Keine Druckliste: " + dir + "/bild.PRL\n"},
        {Write("text.PRL", "POS. 1\n#SHOWPARA\n"), "Keine Druckliste: " + dir + "/text.PRL\n"},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.list);
        std::string err;
        EXPECT_EQ(Run_Prl2pdf_Limited(c.list, dir + "/L.pdf", 0, err, dir + ".err"), 1);
        EXPECT_EQ(err.substr(0, err.find('\n') + 1), c.line);
        EXPECT_FALSE(fs::exists(dir + "/L.pdf"));
    }
    fs::remove(dir + ".err");
}

/* In the process: a write that fails (a stream on a full device) or a
   rename that fails gives 2 with its reason, and the old PDF stays. */
TEST_F(PrlWrite, AFailedWriteOrRenameKeepsTheOldPdf)
{
    std::string list = Write("L.PRL", ONE_PARAGRAPH);
    std::string pdf = dir + "/L.pdf";
    struct FaultCase {
        void (*fault)(const char*);
        int reason;            /* 0: any */
    };
    const FaultCase CASES[] = {
        {kwvtest::Fail_Writes_To, ENOSPC},
        {kwvtest::Fail_Renames_To, 0},
    };
    for (const FaultCase& c : CASES) {
        Write("L.pdf", "altes PDF");
        c.fault("L.pdf");
        PrintListDamage damage;
        EXPECT_EQ(Render_Print_List_PDF(list.c_str(), pdf.c_str(), &damage), 2);
        EXPECT_NE(damage.pdf_error, 0);
        if (c.reason != 0) {
            EXPECT_EQ(damage.pdf_error, c.reason);
        }
        EXPECT_EQ(Read_All(pdf), "altes PDF");
        EXPECT_EQ(Names(), (std::vector<std::string>{"L.PRL", "L.pdf"}));
        kwvtest::Reset();
    }
    PrintListDamage damage;
    EXPECT_EQ(Render_Print_List_PDF(list.c_str(), pdf.c_str(), &damage), 0);
    EXPECT_EQ(damage.pdf_error, 0);
    EXPECT_EQ(Read_All(pdf).compare(0, 5, "%PDF-"), 0);
}

/* A list replaced while its PDF is made (renamed over, as every run puts
   its list in place): that PDF is of a list that no longer stands and does
   not go in, the old PDF stays, and prl2pdf says so in one line. The
   preview of a list named by its path makes the PDF again of the list that
   stands. */
static std::string REPLACED_LIST;
static int REPLACES_LEFT = 0;

static void Replace_The_List()
{
    if (REPLACES_LEFT-- <= 0)
        return;
    std::ofstream(REPLACED_LIST + ".new", std::ios::binary)
        << "#CONTENTS\n POS. 2: Ersetzt\n\n#SHOWPARA\n0x0\n4\n-1\n Andere Werte\n#END_OF_TEXT\n0x0\n-1\n";
    ASSERT_EQ(std::rename((REPLACED_LIST + ".new").c_str(), REPLACED_LIST.c_str()), 0);
}

TEST_F(PrlWrite, APdfGoesInOnlyBesideTheListItWasMadeOf)
{
    REPLACED_LIST = Write("L.PRL", ONE_PARAGRAPH);
    const std::string pdf = dir + "/L.pdf";
    Write("L.pdf", "altes PDF");
    kwvtest::At_Kill_Point("pdf made", Replace_The_List);
    REPLACES_LEFT = 1;
    EXPECT_EQ(Render_Print_List_PDF(REPLACED_LIST.c_str(), pdf.c_str()), PDF_LIST_REPLACED);
    EXPECT_EQ(Read_All(pdf), "altes PDF");
    EXPECT_EQ(Names(), (std::vector<std::string>{"L.PRL", "L.pdf"}));

    Write("L.PRL", ONE_PARAGRAPH);
    REPLACES_LEFT = 1;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Print_List_To_PDF_Command(REPLACED_LIST.c_str(), pdf.c_str()), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "PDF nicht geschrieben: " + pdf + ": die Druckliste wurde w\x84hrenddessen ersetzt\n");
    EXPECT_EQ(Read_All(pdf), "altes PDF");

    Write("L.PRL", ONE_PARAGRAPH);
    REPLACES_LEFT = 1;
    kwvtest::Set_Env("KWV_BACKEND", "headless");
    testing::internal::CaptureStdout();
    EXPECT_EQ(Quick_PRL_View("L", REPLACED_LIST.c_str()), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "PDF: " + pdf + "\n");
    const std::string check = dir + "/check.pdf";
    ASSERT_EQ(Render_Print_List_PDF(REPLACED_LIST.c_str(), check.c_str()), 0);
    EXPECT_TRUE(Without_Dates(Read_All(pdf)) == Without_Dates(Read_All(check))) << "the PDF is of another list";
}

/* The preview's PDF beside the list goes through the same writer: one that
   could not be written is not named, the line says why and the old one
   stays; the preview's own copy in TEMP, made before, is named instead. */
TEST_F(PrlWrite, PreviewOfAPdfThatCannotBeWrittenSaysWhy)
{
    kwvtest::Set_Env("KWV_BACKEND", "headless");
    std::string list = Write("ABCD_03.PRL", ONE_PARAGRAPH);
    Write("ABCD_03.pdf", "altes PDF");
    kwvtest::Fail_Writes_To("ABCD_03.pdf");
    testing::internal::CaptureStdout();
    int rc = Quick_PRL_View("ABCD", list.c_str());
    std::string out = testing::internal::GetCapturedStdout();
    kwvtest::Fail_Writes_To(nullptr);
    EXPECT_EQ(rc, 0);
    /* this process's standard output is not converted: the CP850 text */
    const std::string line = "PDF nicht geschrieben: " + dir + "/ABCD_03.pdf: kein Platz auf dem Datentr\x84ger, die alte Datei bleibt\n";
    ASSERT_EQ(out.rfind(line + "PDF: ", 0), 0u) << out;
    const std::string copy = out.substr(line.size() + 5, out.size() - line.size() - 6);
    EXPECT_EQ(Read_All(dir + "/ABCD_03.pdf"), "altes PDF");
    const std::string check = dir + "/check.pdf";
    ASSERT_EQ(Render_Print_List_PDF(list.c_str(), check.c_str()), 0);
    EXPECT_TRUE(Without_Dates(Read_All(copy)) == Without_Dates(Read_All(check))) << "the copy is of another list";
    std::remove(copy.c_str());
}

/* ---- Long outlines ---------------------------------------------------------------- */

/* A hatched star polygon of n corners in a 10 x 10 window: corner k lies on
   the circle at k * (n/2 - 1) steps of 2 pi / n, so that every edge crosses
   nearly every other (about n^2/4 crossings). points_per_line 0: all on the
   record's line. */
static std::string Star_Record(size_t n, size_t points_per_line)
{
    std::string r = " 18 " + std::to_string(n);
    const double step = 2 * M_PI * (double)(n / 2 - 1) / (double)n;
    char xy[64];
    for (size_t k = 0; k < n; ++k) {
        if (points_per_line > 0 && k % points_per_line == 0)
            r += "\n";
        std::snprintf(xy, sizeof xy, " %.4f %.4f", 5 + 4 * std::cos(step * (double)k), 5 + 4 * std::sin(step * (double)k));
        r += xy;
    }
    return r + " \n";
}

static std::string Graphic(const std::string& records)
{
    return "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 10 0\n 20  1\n" + records +
           " 13 0.3\n 2 1 1 \xAE" "Danach\xAF\n -1\n";
}

/* Only a blow-up is caught (the hatch measured on the filled path took
   minutes): the bound lies far above what a sanitizer build takes on a
   machine ten times slower, so the test never decides on its speed. */
static const double BLOW_UP_SECONDS = 60.0;

/* Processor seconds of this process so far: what the viewer costs, not
   what the machine's other work adds to the clock. */
static double Process_Seconds()
{
    struct rusage u;
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + 1e-6 * (u.ru_utime.tv_usec + u.ru_stime.tv_usec);
}

/* 200,000 corners of a self-crossing hatched outline: in one record they
   are refused (beyond the corners of one record), in records of 4,000 they
   are drawn; either way at once, and the PDF is written. */
TEST_F(PrlWrite, LongSelfCrossingOutlinesAreDrawnOrRefusedAtOnce)
{
    struct OutlineCase {
        const char* what;
        size_t records, corners, per_line;
        int result;
    };
    const OutlineCase CASES[] = {
        {"one record, one line", 1, 200000, 0, 3},
        {"one record, one corner a line", 1, 200000, 1, 3},
        {"50 records of 4,000", 50, 4000, 0, 0},
        {"one record of 4,096", 1, 4096, 0, 0},
        {"one record of 4,097", 1, 4097, 0, 3},
    };
    for (const OutlineCase& c : CASES) {
        SCOPED_TRACE(c.what);
        std::string records;
        for (size_t k = 0; k < c.records; ++k)
            records += Star_Record(c.corners, c.per_line);
        std::string list = Write("L.PRL", Graphic(records));
        std::string pdf = dir + "/L.pdf";
        PrintListDamage damage;
        double start = Process_Seconds();
        int result = Render_Print_List_PDF(list.c_str(), pdf.c_str(), &damage);
        double seconds = Process_Seconds() - start;
        EXPECT_EQ(result, c.result);
        EXPECT_LT(seconds, BLOW_UP_SECONDS) << "the outlines take time growing faster than their corners";
        if (c.result == 3) {
            EXPECT_EQ(damage.skipped, 1);      /* the record, not each of its lines */
            EXPECT_EQ(damage.first_line, 7u);
        }
        EXPECT_NE(Read_All(pdf).find("/Type /Page"), std::string::npos);
    }
}

/* The corners of a record may go on over the next lines; a word in them
   ends the record there (it is short: damaged) and the lines after it are
   records of their own again. */
TEST_F(PrlWrite, CornersOverSeveralLines)
{
    struct JoinCase {
        const char* records;
        int result;
        size_t first_line;
    };
    const JoinCase CASES[] = {
        {" 18 3 1 1\n 5 1\n 3 4\n", 0, 0},
        {" 18 3 1 1 x 5 1\n 3 4\n", 3, 7},        /* a word in the corners */
        {" 18 3 1 1\n 5 nan\n 3 4\n", 3, 7},      /* a corner that is no number */
    };
    for (const JoinCase& c : CASES) {
        SCOPED_TRACE(c.records);
        std::string list = Write("L.PRL", Graphic(c.records));
        PrintListDamage damage;
        EXPECT_EQ(Render_Print_List_PDF(list.c_str(), (dir + "/L.pdf").c_str(), &damage), c.result);
        EXPECT_EQ(damage.first_line, c.first_line);
    }
}

}  // namespace
}  // namespace platform_prlview_write_test
