#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../platform/other_user.h"
#include "formkit/posfile.h"
#include "platform/hostfs.h"
#include "platform/prlview.h"
#include "platform/terminal.h"
#include "platform/testhooks.h"
#include "stahl_ec3/komponenten/sample_run.h"
#include "stahl_ec3/stahl_ec3.h"

namespace stahl_ec3_file_safety_test {
namespace {

/* What the batch run leaves on disk when the print list cannot be written
   or the input cannot be read: the complete new list, or none; never a
   partial, an outdated or a mixed one. */

namespace fs = std::filesystem;

namespace {

void Write(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

/* A weld (Icon-Id 23) with its defaults: a short input file. */
const std::string INPUT = " -1\n";
const std::string OLD_LIST = "#CONTENTS\n POS. alt\n#SHOWPARA\n0x0\n4\n-1\n alte Berechnung\n#END_OF_TEXT\n0x0\n-1\n";

/* A folder of its own (TestDir) whose files can be listed. */
struct Folder : TestDir {
    ~Folder() { ::chmod(path.c_str(), 0755); }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(path))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

/* The batch run "A 23 1 0 -refresh" in the folder, in this process (where
   the file layer's faults apply); its exit code and standard error. */
int Run_In_Process(const std::string& folder, std::string* err)
{
    fs::path old = fs::current_path();
    fs::current_path(folder);
    kwvtest::Set_Env("EXEC", (std::string(STAHL_SOURCE_DIR) + "/exec").c_str());
    char a0[] = "stahl_ec3", a1[] = "A", a2[] = "23", a3[] = "1", a4[] = "0", a5[] = "-refresh";
    char* argv[] = {a0, a1, a2, a3, a4, a5, nullptr};
    testing::internal::CaptureStderr();
    int rc = Stahl_EC3_Main(6, argv);
    *err = testing::internal::GetCapturedStderr();
    fs::current_path(old);
    return rc;
}

/* The same run as a program; as the administrator without the right to
   override file permissions, so that a read-only folder holds for it. */
int Run_Program(const std::string& folder, const std::string& exec, std::string* err)
{
    std::string drop = geteuid() == 0 ? "setpriv --bounding-set -dac_override,-dac_read_search -- " : "";
    std::string cmd = "cd " + Quote(folder) + " && EXEC=" + Quote(exec) + " " + drop + Quote(STAHL_EC3_BIN) +
                      " A 23 1 0 -refresh >/dev/null 2>" + Quote(folder + ".err");
    int status = std::system(cmd.c_str());
    *err = Read_File(folder + ".err");
    fs::remove(folder + ".err");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

enum Left { NEW_LIST, NO_LIST, KEPT_LIST };

enum Folder_Mode { WRITABLE, READ_ONLY_IN_PROCESS, READ_ONLY_AS_PROGRAM, OWN_AS_PROGRAM };

/* The run as a program by a user who is not the administrator (nobody,
   who gets the folder), or by the one running the tests when that is no
   administrator already. */
int Run_As_User(const std::string& folder, std::string* err)
{
    std::string drop;
    if (geteuid() == 0) {
        drop = "setpriv --reuid=65534 --regid=65534 --clear-groups -- ";
        for (const auto& e : fs::directory_iterator(folder))
            if (::lchown(e.path().c_str(), 65534, 65534) != 0)
                return -1;
        if (::chown(folder.c_str(), 65534, 65534) != 0)
            return -1;
    }
    std::string cmd = "cd " + Quote(folder) + " && EXEC=" + Quote(std::string(STAHL_SOURCE_DIR) + "/exec") + " " +
                      drop + Quote(STAHL_EC3_BIN) + " A 23 1 0 -refresh >/dev/null 2>" + Quote(folder + ".err");
    int status = std::system(cmd.c_str());
    *err = Read_File(folder + ".err");
    fs::remove(folder + ".err");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct ListFault {
    const char* name;
    const char* input;          /* null: no input file */
    const char* write_fault;    /* fragment for the file layer's write fault */
    const char* rename_fault;
    Folder_Mode folder;
    int list_mode;              /* of the old list; 0: none; -1: a link to /dev/full; -2: a folder */
    Left left;
    const char* message;        /* the line on standard error, after the file name */
    const char* sync_fault = nullptr;   /* the new list's bytes not known to be on the disk */
    const char* folder_sync = nullptr;  /* how the folder's sync answers (KWV_SYNC_FAULT) */
};

/* A list the run may replace goes when the new one cannot be written (or
   the input cannot be read); one it may not replace stays as it is, and
   the run says why. As the administrator the read-only modes hold too. */
const ListFault LIST_FAULTS[] = {
    {"complete", " -1\n", nullptr, nullptr, WRITABLE, 0644, NEW_LIST, nullptr},
    {"write fails after the first bytes", " -1\n", "A_01.PRL", nullptr, WRITABLE, 0644, NO_LIST, "Schreibfehler"},
    {"replacement refused", " -1\n", nullptr, "A_01.PRL", WRITABLE, 0644, NO_LIST, "Schreibfehler"},
    {"the new list cannot be synced", " -1\n", nullptr, nullptr, WRITABLE, 0644, NO_LIST, "Schreibfehler",
     "A_01.PRL.~tmp"},
    {"input unreadable", " 3\n", nullptr, nullptr, WRITABLE, 0644, NO_LIST, "die Eingabedatei ist nicht lesbar: Zeile 1, Eingabedatei: Dateiversion = 3, erlaubt höchstens 2"},
    {"list mode 444", " -1\n", nullptr, nullptr, WRITABLE, 0444, KEPT_LIST,
     "die alte Druckliste bleibt, sie ist schreibgesch\x81tzt"},
    {"list mode 444, input unreadable", " 3\n", nullptr, nullptr, WRITABLE, 0444, KEPT_LIST,
     "die Eingabedatei ist nicht lesbar: Zeile 1, Eingabedatei: Dateiversion = 3, erlaubt höchstens 2; die alte Druckliste bleibt, sie ist schreibgesch\x81tzt"},
    {"list links to /dev/full", " -1\n", nullptr, nullptr, WRITABLE, -1, KEPT_LIST,
     "die alte Druckliste bleibt, sie ist keine Datei und gilt als schreibgesch\x81tzt"},
    {"list is a folder", " -1\n", nullptr, nullptr, WRITABLE, -2, KEPT_LIST, "sie ist ein Ordner"},
    {"list is a folder, input unreadable", " 3\n", nullptr, nullptr, WRITABLE, -2, KEPT_LIST,
     "die Eingabedatei ist nicht lesbar: Zeile 1, Eingabedatei: Dateiversion = 3, erlaubt höchstens 2; sie ist ein Ordner"},
    {"folder read-only", " -1\n", nullptr, nullptr, READ_ONLY_IN_PROCESS, 0644, KEPT_LIST,
     "die alte Druckliste bleibt, ihr Ordner ist schreibgesch\x81tzt"},
    {"folder read-only, input unreadable", " 3\n", nullptr, nullptr, READ_ONLY_IN_PROCESS, 0644, KEPT_LIST,
     "die Eingabedatei ist nicht lesbar: Zeile 1, Eingabedatei: Dateiversion = 3, erlaubt höchstens 2; die alte Druckliste bleibt, ihr Ordner ist schreibgesch\x81tzt"},
    {"folder read-only, no list", " -1\n", nullptr, nullptr, READ_ONLY_IN_PROCESS, 0, NO_LIST,
     "der Ordner ist schreibgesch\x81tzt"},
    {"folder read-only for a program without override", " -1\n", nullptr, nullptr, READ_ONLY_AS_PROGRAM, 0644,
     KEPT_LIST, "die alte Druckliste bleibt, ihr Ordner ist schreibgesch\x81tzt"},
    /* a list its user may write but not read, written by that user */
    {"list mode 200", " -1\n", nullptr, nullptr, OWN_AS_PROGRAM, 0200, NEW_LIST, nullptr},
    /* a file system that does not sync folders: the list is written */
    {"folder not synced (EINVAL)", " -1\n", nullptr, nullptr, WRITABLE, 0644, NEW_LIST, nullptr, nullptr, "EINVAL"},
    {"folder not synced (ENOTSUP), no list before", " -1\n", nullptr, nullptr, WRITABLE, 0, NEW_LIST, nullptr, nullptr,
     "ENOTSUP"},
    /* a folder sync that fails after the rename: the list stands, and the
       line says what it is */
    {"folder sync fails (EIO)", " -1\n", nullptr, nullptr, WRITABLE, 0644, NEW_LIST,
     "Druckliste A_01.PRL geschrieben, aber nicht sicher auf dem Datentr\x84ger: der Ordner l\x84sst sich nicht "
     "synchronisieren (Input/output error)\n",
     nullptr, "EIO"},
};

}

TEST(PrintListFaults, NoPartialOrOutdatedListIsLeft)
{
    /* the complete list of the item, as a run without faults writes it */
    Folder clean;
    ASSERT_FALSE(clean.path.empty());
    Write(clean.path + "/A_01.INP", INPUT);
    std::string err;
    kwvtest::Reset();
    ASSERT_EQ(Run_In_Process(clean.path, &err), 1);
    const std::string complete = Read_File(clean.path + "/A_01.PRL");
    ASSERT_NE(complete.find("#CONTENTS"), std::string::npos);

    for (const ListFault& c : LIST_FAULTS) {
        SCOPED_TRACE(c.name);
        Folder f;
        const std::string list = f.path + "/A_01.PRL";
        Write(f.path + "/A_01.INP", c.input);
        if (c.list_mode > 0) {
            Write(list, OLD_LIST);
            ::chmod(list.c_str(), c.list_mode);
        } else if (c.list_mode == -1) {
            fs::create_symlink("/dev/full", list);
        } else if (c.list_mode == -2) {
            fs::create_directories(list);
        }
        kwvtest::Reset();
        kwvtest::Fail_Writes_To(c.write_fault);
        kwvtest::Fail_Renames_To(c.rename_fault);
        kwvtest::Fail_Syncs_To(c.sync_fault);
        if (c.folder_sync)
            kwvtest::Set_Env("KWV_SYNC_FAULT", (std::string(c.folder_sync) + ":" + f.path).c_str());
        if (c.folder == READ_ONLY_IN_PROCESS || c.folder == READ_ONLY_AS_PROGRAM)
            ::chmod(f.path.c_str(), 0555);
        int rc = c.folder == READ_ONLY_AS_PROGRAM ? Run_Program(f.path, std::string(STAHL_SOURCE_DIR) + "/exec", &err)
               : c.folder == OWN_AS_PROGRAM       ? Run_As_User(f.path, &err)
                                                  : Run_In_Process(f.path, &err);
        /* a program writes to the C locale's terminal in plain letters: both
           roads are compared so */
        err = Plain_Terminal_Text(err);
        ::chmod(f.path.c_str(), 0755);
        kwvtest::Reset();
        EXPECT_EQ(rc, 1);                   /* the batch run's exit code in every case */
        if (c.left == NEW_LIST) {
            EXPECT_EQ(Read_File(list), complete);
            EXPECT_EQ(err, Plain_Terminal_Text(c.message ? c.message : ""));
            if (c.list_mode > 0) {
                EXPECT_EQ((int)(fs::status(list).permissions() & fs::perms::mask), c.list_mode);
            }
        } else {
            EXPECT_EQ(err, Plain_Terminal_Text(std::string("Druckliste A_01.PRL nicht geschrieben: ") + c.message + "\n"));
        }
        if (c.left == NO_LIST) {
            EXPECT_FALSE(fs::exists(fs::symlink_status(list)));
        }
        if (c.left == KEPT_LIST && c.list_mode > 0) {
            EXPECT_EQ(Read_File(list), OLD_LIST);         /* as it was: neither removed nor emptied */
            EXPECT_EQ((int)(fs::status(list).permissions() & fs::perms::mask), c.list_mode);
        }
        if (c.left == KEPT_LIST && c.list_mode == -1) {
            EXPECT_TRUE(fs::is_symlink(list));
            EXPECT_EQ(fs::read_symlink(list), "/dev/full");
        }
        if (c.left == KEPT_LIST && c.list_mode == -2) {
            EXPECT_TRUE(fs::is_directory(list));
        }
        /* no temporary file; the mark, made before the list went in, stays
           only beside a list not known to be on the disk, for the next run */
        const bool marked = c.folder_sync && std::string(c.folder_sync) == "EIO";
        std::vector<std::string> names = f.Names();
        for (const std::string& n : names)
            EXPECT_TRUE(n == "A_01.INP" || n == "A_01.PRL" || (marked && n == "A_01.PRL.offen")) << n;
        EXPECT_EQ(fs::is_regular_file(f.path + "/A_01.PRL.offen"), marked);
        EXPECT_EQ(Read_File(f.path + "/A_01.INP"), c.input);
    }
}

/* A PDF whose bytes are not known to be on the disk is not written: after
   a power loss it could stand empty. The old PDF stays as it was. */
TEST(PrintListFaults, APDFThatCannotBeSyncedLeavesTheOldOne)
{
    Folder f;
    ASSERT_FALSE(f.path.empty());
    Write(f.path + "/A_01.INP", INPUT);
    std::string err;
    kwvtest::Reset();
    ASSERT_EQ(Run_In_Process(f.path, &err), 1);
    const std::string pdf = f.path + "/A_01.pdf";
    Write(pdf, "altes PDF");
    kwvtest::Fail_Syncs_To("A_01.pdf.~tmp");
    EXPECT_EQ(Render_Print_List_PDF((f.path + "/A_01.PRL").c_str(), pdf.c_str()), 2);
    kwvtest::Reset();
    EXPECT_EQ(Read_File(pdf), "altes PDF");
    EXPECT_EQ(f.Names(), (std::vector<std::string>{"A_01.INP", "A_01.PRL", "A_01.pdf"}));
}

/* A print list that is a link to a file outside the item's folder: when
   no new list can be written, the link goes and the file it points to
   stays as it was (it may be anything), which the line says. A name of
   250 characters there is written through the link like a short one. */
TEST(PrintListFaults, ALinkToAFileElsewhereLosesTheLinkOnly)
{
    struct LinkFault {
        const char* name;
        const char* input;
        const char* write_fault;
        const char* rename_fault;
        const char* reason;
    };
    const LinkFault FAULTS[] = {
        {"input unreadable", " 3\n", nullptr, nullptr, "die Eingabedatei ist nicht lesbar: Zeile 1, Eingabedatei: Dateiversion = 3, erlaubt höchstens 2"},
        {"disk full", " -1\n", "~tmp", nullptr, "Schreibfehler"},
        {"replacement refused", " -1\n", nullptr, "Liste.PRL", "Schreibfehler"},
        {"name of 250 characters", " -1\n", nullptr, nullptr, nullptr},
    };
    for (const LinkFault& c : FAULTS) {
        SCOPED_TRACE(c.name);
        Folder f;
        ASSERT_FALSE(f.path.empty());
        const std::string item = f.path + "/item", elsewhere = f.path + "/elsewhere";
        fs::create_directories(item);
        fs::create_directories(elsewhere);
        const std::string outside = elsewhere + "/" + (c.reason ? std::string("Liste.PRL") : std::string(241, 'L') + "Liste.PRL");
        Write(outside, OLD_LIST);
        fs::create_symlink(outside, item + "/A_01.PRL");
        Write(item + "/A_01.INP", c.input);
        std::string err;
        kwvtest::Reset();
        kwvtest::Fail_Writes_To(c.write_fault);
        kwvtest::Fail_Renames_To(c.rename_fault);
        EXPECT_EQ(Run_In_Process(item, &err), 1);
        kwvtest::Reset();
        if (c.reason) {
            EXPECT_EQ(Read_File(outside), OLD_LIST);
            EXPECT_FALSE(fs::exists(fs::symlink_status(item + "/A_01.PRL")));
            EXPECT_EQ(err, std::string("Druckliste A_01.PRL nicht geschrieben: ") + c.reason +
                               "; die Verkn\x81pfung ist entfernt, die Datei " + outside + " bleibt\n");
        } else {
            EXPECT_NE(Read_File(outside).find("#CONTENTS"), std::string::npos);
            EXPECT_NE(Read_File(outside), OLD_LIST);
            EXPECT_TRUE(fs::is_symlink(item + "/A_01.PRL"));
            EXPECT_EQ(err, "");
        }
        for (const auto& e : fs::directory_iterator(elsewhere))     /* no temporary file */
            EXPECT_EQ(e.path().string(), outside);
    }
}

/* A print list that is another user's link in a folder both may write
   (to a file of the user's, or to one that is not there yet, such as a
   file his login runs) is not written through: the batch run writes no
   list, names the link and its owner in one line and ends as for a list
   it may not replace; the file behind stays as it was, or missing, and so
   does the link. */
TEST(PrintListFaults, AnotherUsersLinkIsNotWrittenThrough)
{
    for (const bool target_exists : {true, false}) {
        SCOPED_TRACE(target_exists ? "link to a file of the user's" : "link that points nowhere");
        Other_User_Guard guard;
        Folder f;
        ASSERT_FALSE(f.path.empty());
        const std::string item = f.path + "/item", home = f.path + "/home";
        fs::create_directories(item);
        fs::create_directories(home);
        const std::string wichtig = home + "/wichtig.txt";
        if (target_exists)
            Write(wichtig, "eigene Daten\n");
        Write(item + "/A_01.INP", INPUT);
        fs::create_symlink(wichtig, item + "/A_01.PRL");
        ::chmod(item.c_str(), 01777);
        ASSERT_TRUE(Make_Others(item + "/A_01.PRL"));
        std::string err;
        kwvtest::Reset();
        if (::geteuid() != 0)
            kwvtest::Set_User_Id((long long)::getuid() + 1);
        const int rc = Run_In_Process(item, &err);
        kwvtest::Reset();
        ::chmod(item.c_str(), 0755);
        EXPECT_EQ(rc, 1);
        EXPECT_EQ(err, "Druckliste A_01.PRL nicht geschrieben: die Verkn\x81pfung A_01.PRL geh\x94rt dem Benutzer " +
                           Owner_Name(item + "/A_01.PRL") + ", sie wird nicht verfolgt\n");
        EXPECT_TRUE(fs::is_symlink(item + "/A_01.PRL"));
        EXPECT_EQ(fs::exists(wichtig), target_exists);
        if (target_exists) {
            EXPECT_EQ(Read_File(wichtig), "eigene Daten\n");
        }
        EXPECT_EQ(f.Names().size(), 2u);
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(item))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"A_01.INP", "A_01.PRL"}));
    }
}

/* Temporary files of the item's input file and print list that runs
   killed while saving or writing left behind: the next run removes those
   nobody touched for the stale time. A younger one may be a running
   save's, and another item's files are not this run's business. */
TEST(TempLeftovers, TheNextRunClearsTheItemsStaleTemporaryFiles)
{
    Folder f;
    ASSERT_FALSE(f.path.empty());
    Write(f.path + "/A_01.INP", INPUT);
    struct Leftover {
        const char* name;
        int age;
        bool removed;
    };
    const int STALE = HOST_STALE_TEMP_SECONDS + 60;
    const Leftover LEFTOVERS[] = {
        {"A_01.INP.~tmpSaved1", STALE, true},
        {"A_01.PRL.~tmpListe1", STALE, true},
        {"A_01.PRL.~tmpJetzt1", 5, false},
        {"B_01.INP.~tmpSaved1", STALE, false},
    };
    for (const Leftover& l : LEFTOVERS) {
        Write(f.path + "/" + l.name, " 2\n 1 1\n halb");
        fs::last_write_time(f.path + "/" + l.name, fs::file_time_type::clock::now() - std::chrono::seconds(l.age));
    }
    std::string err;
    kwvtest::Reset();
    ASSERT_EQ(Run_In_Process(f.path, &err), 1);
    EXPECT_EQ(err, "");
    for (const Leftover& l : LEFTOVERS)
        EXPECT_EQ(fs::exists(f.path + "/" + l.name), !l.removed) << l.name;
    EXPECT_NE(Read_File(f.path + "/A_01.PRL").find("#CONTENTS"), std::string::npos);
}

/* Two batch runs of one item at once, with lists that differ (two version
   files): the list left is the whole of one of them, never a mix. */
TEST(PrintListFaults, RunsAtTheSameTimeLeaveOneWholeList)
{
    Folder f;
    ASSERT_FALSE(f.path.empty());
    std::string exec[2], whole[2];
    for (int k = 0; k < 2; ++k) {
        exec[k] = f.path + "/exec" + std::to_string(k);
        fs::create_directories(exec[k] + "/Y7-EC303");
        Write(exec[k] + "/Y7-EC303/VERSION", k == 0 ? "Y7-EC303 V0.1\n" : "Y7-EC303 V9.9 mit einer l\x84ngeren Zeile\n");
    }
    std::string item = f.path + "/item";
    fs::create_directories(item);
    Write(item + "/A_01.INP", INPUT);
    std::string err;
    for (int k = 0; k < 2; ++k) {
        ASSERT_EQ(Run_Program(item, exec[k], &err), 1);
        whole[k] = Read_File(item + "/A_01.PRL");
    }
    ASSERT_NE(whole[0], whole[1]);
    for (int round = 0; round < 6; ++round) {
        std::string cmd;
        for (int k = 0; k < 2; ++k)
            cmd += "(cd " + Quote(item) + " && EXEC=" + Quote(exec[k]) + " " + Quote(STAHL_EC3_BIN) +
                   " A 23 1 0 -refresh >/dev/null 2>&1) & ";
        cmd += "wait";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        std::string list = Read_File(item + "/A_01.PRL");
        EXPECT_TRUE(list == whole[0] || list == whole[1]) << "round " << round;
        size_t files = 0;
        for (const auto& e : fs::directory_iterator(item)) {
            (void)e;
            ++files;
        }
        EXPECT_EQ(files, 2u) << "temporary file left";
    }
}

/* Another user's link at the input's or the position file's name in a
   folder both may write (to a file of the user's he may not read) is read
   no more than written through: the batch run refuses the item as for an
   unreadable input (exit code 1, no list of what the link reaches), and
   one line names his link. */
TEST(PrintListFaults, AnotherUsersLinkIsNotReadThrough)
{
    for (const char* name : {"A_01.INP", "A_01.TXT"}) {
        SCOPED_TRACE(name);
        Other_User_Guard guard;
        Folder f;
        ASSERT_FALSE(f.path.empty());
        const std::string item = f.path + "/item", home = f.path + "/home";
        fs::create_directories(item);
        fs::create_directories(home);
        Write(home + "/wichtig.txt", "Zugang\nGeheim123\nProjekt B\n");
        if (std::string(name) == "A_01.TXT")
            Write(item + "/A_01.INP", INPUT);
        fs::create_symlink(home + "/wichtig.txt", item + "/" + name);
        ::chmod(item.c_str(), 02775);
        ASSERT_TRUE(Make_Others(item + "/" + name));
        std::string err;
        kwvtest::Reset();
        if (::geteuid() != 0)
            kwvtest::Set_User_Id((long long)::getuid() + 1);
        const int rc = Run_In_Process(item, &err);
        kwvtest::Reset();
        Read_Position_File(nullptr);        /* the run's refusal of the title goes with it */
        ::chmod(item.c_str(), 0755);
        EXPECT_EQ(rc, 1);
        const std::string words = std::string("die Verkn\x81pfung ") + name + " geh\x94rt dem Benutzer " +
                                  Owner_Name(item + "/" + name) + ", sie wird nicht verfolgt";
        EXPECT_EQ(err, std::string(name) == "A_01.INP"
                           ? "Druckliste A_01.PRL nicht geschrieben: die Eingabedatei ist nicht lesbar: " + words + "\n"
                           : "Positionsdatei nicht lesbar: " + words + "\n");
        EXPECT_FALSE(fs::exists(item + "/A_01.PRL"));
        EXPECT_TRUE(fs::is_symlink(item + "/" + name));
    }
}

}  // namespace
}  // namespace stahl_ec3_file_safety_test
