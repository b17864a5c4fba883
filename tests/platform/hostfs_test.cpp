#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

#include "platform/hostfs.h"
#include "platform/testhooks.h"
#include "platform/vodudiredu.h"

namespace platform_hostfs_test {
namespace {

/* Each test works in its own folder below TEMP (tests run in parallel). */
class HostFs : public ::testing::Test {
protected:
    std::string dir;
    void SetUp() override
    {
        const char* t = std::getenv("TEMP");
        std::string base = (t && *t) ? t : "/tmp";
        char name[512];
        std::snprintf(name, sizeof name, "%s/hostfsXXXXXX", base.c_str());
        ASSERT_NE(mkdtemp(name), nullptr);
        dir = name;
    }
    void TearDown() override
    {
        std::string cmd = "rm -rf '" + dir + "'";
        (void)std::system(cmd.c_str());
    }
    void Touch(const std::string& rel, const char* text = "x")
    {
        FILE* f = std::fopen((dir + "/" + rel).c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs(text, f);
        std::fclose(f);
    }
    void Mkdir(const std::string& rel) { ASSERT_EQ(mkdir((dir + "/" + rel).c_str(), 0755), 0); }
    /* Whole files as bytes: "" for a missing one. */
    std::string Read(const std::string& rel)
    {
        std::string bytes;
        if (FILE* f = std::fopen((dir + "/" + rel).c_str(), "rb")) {
            for (int c; (c = std::fgetc(f)) != EOF;)
                bytes += (char)c;
            std::fclose(f);
        }
        return bytes;
    }
    void Put(const std::string& rel, const std::string& bytes, mode_t mode)
    {
        FILE* f = std::fopen((dir + "/" + rel).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
        ASSERT_EQ(std::fclose(f), 0);
        ASSERT_EQ(chmod((dir + "/" + rel).c_str(), mode), 0);
    }
    std::set<std::string> Names(const std::string& rel)
    {
        std::set<std::string> names;
        if (DIR* d = opendir((dir + "/" + rel).c_str())) {
            while (struct dirent* e = readdir(d))
                if (std::string(e->d_name) != "." && std::string(e->d_name) != "..")
                    names.insert(e->d_name);
            closedir(d);
        }
        return names;
    }
    mode_t Mode(const std::string& rel)
    {
        struct stat st;
        return stat((dir + "/" + rel).c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
    }
};

/* Bytes a text copy would garble: a 0, 0xFF, CR LF, and more than one
   buffer of 8192 bytes. */
static std::string Binary_Bytes(size_t size, int seed)
{
    std::string bytes;
    for (size_t i = 0; i < size; i++)
        bytes += (char)((i * 31 + seed) % 256);
    return bytes + std::string("\0\xFF\r\n", 4);
}

TEST_F(HostFs, BackslashesAndRepeatedSeparators)
{
    char out[512];
    ASSERT_EQ(Host_Path("a\\b\\c.txt", out, sizeof out, 0), 0);
    EXPECT_STREQ(out, "a/b/c.txt");
    ASSERT_EQ(Host_Path("a\\\\b//c", out, sizeof out, 0), 0);
    EXPECT_STREQ(out, "a/b/c");
}

TEST_F(HostFs, DriveIsRefused)
{
    char out[512];
    EXPECT_EQ(Host_Path("C:\\x", out, sizeof out, 0), -1);
    EXPECT_EQ(Host_Fopen("C:\\x", "r"), nullptr);
    EXPECT_EQ(Host_Fopen("c:/x", "w"), nullptr);
    EXPECT_EQ(Host_Path(nullptr, out, sizeof out, 0), -1);
    EXPECT_EQ(Host_Path("abcdef", out, 4, 0), -1);   /* does not fit */
}

TEST_F(HostFs, MissingPathMatchedWithoutCase)
{
    Mkdir("Y7-EC303");
    Touch("Y7-EC303/version", "Y7-EC303 V0.1\n");
    std::string win = dir + "\\y7-ec303\\VERSION";
    FILE* f = Host_Fopen(win.c_str(), "r");
    ASSERT_NE(f, nullptr);
    char line[64] = "";
    ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
    std::fclose(f);
    EXPECT_STREQ(line, "Y7-EC303 V0.1\n");
    EXPECT_EQ(Host_Access(win.c_str(), 0), 0);
    EXPECT_NE(Host_Access((dir + "/nothing/VERSION").c_str(), 0), 0);
}

TEST_F(HostFs, WritingMapsOnlyTheFolder)
{
    Mkdir("Out");
    Touch("Out/abc.prl", "old");
    std::string win = dir + "\\out\\ABC.PRL";
    FILE* f = Host_Fopen(win.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("new", f);
    std::fclose(f);
    /* the new file lands in the existing folder under the given name */
    FILE* g = std::fopen((dir + "/Out/ABC.PRL").c_str(), "r");
    ASSERT_NE(g, nullptr);
    std::fclose(g);
    FILE* h = std::fopen((dir + "/Out/abc.prl").c_str(), "r");
    ASSERT_NE(h, nullptr);
    char buf[8] = "";
    ASSERT_NE(std::fgets(buf, sizeof buf, h), nullptr);
    std::fclose(h);
    EXPECT_STREQ(buf, "old");
}

TEST_F(HostFs, RemoveRenameAndExeSuffix)
{
    Touch("Shapesel");
    EXPECT_EQ(Host_Access((dir + "\\SHAPESEL.exe").c_str(), 0), 0);
    Touch("a.tmp");
    EXPECT_EQ(Host_Rename((dir + "\\A.TMP").c_str(), (dir + "\\b.txt").c_str()), 0);
    EXPECT_EQ(Host_Access((dir + "/b.txt").c_str(), 0), 0);
    EXPECT_EQ(Host_Remove((dir + "\\B.TXT").c_str()), 0);
    EXPECT_NE(Host_Access((dir + "/b.txt").c_str(), 0), 0);
    EXPECT_NE(Host_Remove((dir + "/b.txt").c_str()), 0);
}

TEST_F(HostFs, TempFilesAreCreatedAndKept)
{
    char a[512], b[512];
    ASSERT_EQ(Host_Make_Temp_File(dir.c_str(), "KWV", a, sizeof a), 0);
    ASSERT_EQ(Host_Make_Temp_File(dir.c_str(), "KWV", b, sizeof b), 0);
    EXPECT_STRNE(a, b);
    EXPECT_EQ(std::string(a).rfind(dir + "/KWV", 0), 0u);
    EXPECT_EQ(Host_Access(a, 0), 0);
}

TEST_F(HostFs, DirectorySearchSkipsDotEntries)
{
    Mkdir("NADS");
    Touch("NADS/1.nad");
    Touch("NADS/2.NAD");
    Touch("NADS/readme");
    Mkdir("NADS/sub");
    std::set<std::string> files, dirs;
    DOSFindRecord rec;
    for (int r = DOSFindFirstFile((dir + "\\nads\\*.nad").c_str(), &rec); r == 0; r = DOSFindNext(&rec))
        files.insert(rec.name);
    DOSFindClose(&rec);
    EXPECT_EQ(files, (std::set<std::string>{"1.nad", "2.NAD"}));
    DOSFindRecord d;
    for (int r = DOSFindFirstDirectory((dir + "/NADS/*.*").c_str(), &d); r == 0; r = DOSFindNext(&d))
        dirs.insert(d.name);
    DOSFindClose(&d);
    EXPECT_EQ(dirs, (std::set<std::string>{"sub"}));
    DOSFindRecord none;
    EXPECT_NE(DOSFindFirstFile((dir + "/missing/*").c_str(), &none), 0);
    DOSFindClose(&none);
}

TEST_F(HostFs, CopyFile)
{
    Touch("src.txt", "inhalt");
    EXPECT_NE(KWVCopyFile((dir + "\\SRC.TXT").c_str(), (dir + "\\dst.txt").c_str(), 0), 0);
    FILE* f = std::fopen((dir + "/dst.txt").c_str(), "r");
    ASSERT_NE(f, nullptr);
    char buf[16] = "";
    ASSERT_NE(std::fgets(buf, sizeof buf, f), nullptr);
    std::fclose(f);
    EXPECT_STREQ(buf, "inhalt");
    EXPECT_EQ(KWVCopyFile((dir + "/none").c_str(), (dir + "/x").c_str(), 0), 0);
}

/* A copy over an older one: the source's bytes in the old file's mode, or,
   on a full disk or a refused rename, the older copy as it was and no
   temporary file. */
TEST_F(HostFs, CopyFileReplacesTheOldCopyOnlyWhenWhole)
{
    struct CopyCase { const char* name; const char* write_fault; const char* rename_fault; int copied; };
    const CopyCase CASES[] = {
        { "copied",         nullptr,   nullptr,   1 },
        { "disk full",      "dst.bin", nullptr,   0 },
        { "rename refused", nullptr,   "dst.bin", 0 },
    };
    const std::string SOURCE = Binary_Bytes(20000, 5), OLD = "alte Kopie\n";
    Put("src.bin", SOURCE, 0644);
    for (const CopyCase& c : CASES) {
        SCOPED_TRACE(c.name);
        Put("dst.bin", OLD, 0600);
        kwvtest::Fail_Writes_To(c.write_fault);
        kwvtest::Fail_Renames_To(c.rename_fault);
        EXPECT_EQ(KWVCopyFile((dir + "\\SRC.BIN").c_str(), (dir + "\\dst.bin").c_str(), 0), c.copied);
        kwvtest::Fail_Writes_To(nullptr);
        kwvtest::Fail_Renames_To(nullptr);
        EXPECT_TRUE(Read("dst.bin") == (c.copied ? SOURCE : OLD)) << Read("dst.bin").size() << " bytes";
        EXPECT_EQ(Mode("dst.bin"), 0600u);
        EXPECT_EQ(Names(""), (std::set<std::string>{"src.bin", "dst.bin"}));
    }
}

/* A source that opens but cannot be read (a folder) copies nothing: the
   older copy stays as it was. */
TEST_F(HostFs, CopyFileFromAnUnreadableSourceKeepsTheOldCopy)
{
    Mkdir("quelle");
    Put("dst.bin", "alte Kopie\n", 0600);
    EXPECT_EQ(KWVCopyFile((dir + "\\quelle").c_str(), (dir + "\\dst.bin").c_str(), 0), 0);
    EXPECT_EQ(Read("dst.bin"), "alte Kopie\n");
    EXPECT_EQ(Names(""), (std::set<std::string>{"quelle", "dst.bin"}));
}

/* Appending to a file the user may write but not read (mode 0200): its old
   bytes cannot be kept, so the replacing stream is refused and the file
   stays. Root reads every file: the case runs in a child that has given up
   root for the user nobody. */
TEST_F(HostFs, AppendingToAnUnreadableFileKeepsIt)
{
    Mkdir("case");
    Put("case/A_01.NAD", "old", 0200);
    ASSERT_EQ(chmod(dir.c_str(), 0755), 0);
    ASSERT_EQ(chmod((dir + "/case").c_str(), 0777), 0);
    const std::string path = dir + "\\case\\A_01.NAD";
    const uid_t nobody = 65534;
    if (geteuid() == 0) {
        ASSERT_EQ(chown((dir + "/case/A_01.NAD").c_str(), nobody, nobody), 0);
    }
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0))
            _exit(3);
        HostReplacing r;
        FILE* f = Host_Open_Replacing(path.c_str(), &r, 1);
        const int opened = f != nullptr;
        if (f)
            std::fputs("new", f);
        const int closed = Host_Close_Replacing(f, &r, 0);
        _exit(opened ? 1 : closed == -1 ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the stream was opened, 3: root could not be given up";
    ASSERT_EQ(chmod((dir + "/case/A_01.NAD").c_str(), 0600), 0);
    EXPECT_EQ(Read("case/A_01.NAD"), "old");
    EXPECT_EQ(Names("case"), (std::set<std::string>{"A_01.NAD"}));
}

/* The target is replaced only when every byte reached the disk: a full
   disk, a refused rename, a writer that gives up or a protected file leave
   the old file byte for byte and no temporary file beside it. A replaced
   file keeps the old one's mode; one appended to holds the old bytes, then
   the new. */
TEST_F(HostFs, ReplacingStreamReplacesOnlyWhatWasWrittenWhole)
{
    struct ReplaceCase {
        const char* name;
        bool old_exists;
        mode_t old_mode;
        int keep_old_content;
        const char* write_fault;             /* for Fail_Writes_To */
        const char* rename_fault;            /* for Fail_Renames_To */
        int caller_failed;
        int expected;                        /* of Host_Close_Replacing */
        const char* folder_sync = nullptr;   /* how the folder's sync answers (KWV_SYNC_FAULT) */
    };
    const ReplaceCase CASES[] = {
        { "replaced",                      true,  0640, 0, nullptr,    nullptr,    0,  0 },
        { "appended to",                   true,  0604, 1, nullptr,    nullptr,    0,  0 },
        { "appended to no file",           false, 0,    1, nullptr,    nullptr,    0,  0 },
        { "written new",                   false, 0,    0, nullptr,    nullptr,    0,  0 },
        { "disk full",                     true,  0640, 0, "A_01.NAD", nullptr,    0, -1 },
        { "disk full while appending",     true,  0640, 1, "A_01.NAD", nullptr,    0, -1 },
        { "disk full for a new file",      false, 0,    0, "A_01.NAD", nullptr,    0, -1 },
        { "rename refused",                true,  0640, 0, nullptr,    "A_01.NAD", 0, -1 },
        { "writer gave up",                true,  0640, 1, nullptr,    nullptr,    1, -1 },
        { "file protected",                true,  0444, 0, nullptr,    nullptr,    0, -1 },
        /* a file system that does not sync folders: the file is in place */
        { "folder not synced (EINVAL)",    true,  0640, 0, nullptr,    nullptr,    0,  0, "EINVAL" },
        { "folder not synced (ENOTSUP)",   true,  0640, 1, nullptr,    nullptr,    0,  0, "ENOTSUP" },
        { "new file, folder not synced",   false, 0,    0, nullptr,    nullptr,    0,  0, "EINVAL" },
        /* a disk that fails the folder's sync: in place, not known to be on it */
        { "folder sync fails (EIO)",       true,  0640, 0, nullptr,    nullptr,    0, -2, "EIO" },
    };
    const std::string OLD = Binary_Bytes(20000, 7), NEW = Binary_Bytes(9000, 3);
    const mode_t mask = umask(0);
    umask(mask);
    int n = 0;
    for (const ReplaceCase& c : CASES) {
        SCOPED_TRACE(c.name);
        const std::string folder = "case" + std::to_string(n++), rel = folder + "/A_01.NAD";
        Mkdir(folder);
        if (c.old_exists)
            Put(rel, OLD, c.old_mode);
        kwvtest::Fail_Writes_To(c.write_fault);
        kwvtest::Fail_Renames_To(c.rename_fault);
        if (c.folder_sync)
            kwvtest::Set_Env("KWV_SYNC_FAULT", (std::string(c.folder_sync) + ":" + dir + "/" + folder).c_str());
        HostReplacing r;
        FILE* f = Host_Open_Replacing((dir + "\\" + folder + "\\A_01.NAD").c_str(), &r, c.keep_old_content);
        if (f)
            std::fwrite(NEW.data(), 1, NEW.size(), f);
        EXPECT_EQ(Host_Close_Replacing(f, &r, c.caller_failed), c.expected);
        kwvtest::Fail_Writes_To(nullptr);
        kwvtest::Fail_Renames_To(nullptr);
        kwvtest::Set_Env("KWV_SYNC_FAULT", nullptr);

        const bool replaced = c.expected == 0 || c.expected == -2;
        std::string expected_bytes = c.old_exists ? OLD : "";
        if (replaced)
            expected_bytes = (c.keep_old_content ? expected_bytes : "") + NEW;
        EXPECT_TRUE(Read(rel) == expected_bytes) << Read(rel).size() << " bytes, not " << expected_bytes.size();
        std::set<std::string> left;
        if (c.old_exists || replaced)
            left.insert("A_01.NAD");
        EXPECT_EQ(Names(folder), left);
        if (c.old_exists) {
            EXPECT_EQ(Mode(rel), c.old_mode);
        } else if (replaced) {
            EXPECT_EQ(Mode(rel), 0666 & ~mask);
        }
    }
}

/* A save through a link replaces the link's target, found from the folder
   the link lives in, and the link stays. The working folder holds a file
   under the same relative name as a decoy. */
TEST_F(HostFs, ReplaceFollowsALinkFromItsOwnFolder)
{
    struct LinkCase { const char* link_text; const char* target; };
    const std::string abs_target = dir + "/sub/abs/B.INP";
    const LinkCase CASES[] = {
        { "elsewhere/B.INP", "sub/elsewhere/B.INP" },
        { "../up/B.INP", "up/B.INP" },
        { abs_target.c_str(), "sub/abs/B.INP" },
    };
    auto Read = [&](const std::string& rel) {
        std::string text;
        if (FILE* f = std::fopen((dir + "/" + rel).c_str(), "r")) {
            for (int c; (c = std::fgetc(f)) != EOF;)
                text += (char)c;
            std::fclose(f);
        }
        return text;
    };
    struct BackTo {
        char cwd[4096];
        bool ok = getcwd(cwd, sizeof cwd) != nullptr;
        ~BackTo() { if (ok && chdir(cwd) != 0) ADD_FAILURE() << "working folder not restored"; }
    } back_to;
    ASSERT_TRUE(back_to.ok);
    ASSERT_EQ(chdir(dir.c_str()), 0);
    for (const char* folder : { "sub", "sub/elsewhere", "sub/abs", "up", "elsewhere" })
        Mkdir(folder);
    Touch("elsewhere/B.INP", "fremd");
    for (const LinkCase& c : CASES) {
        SCOPED_TRACE(c.link_text);
        Touch(c.target, "alt");
        std::string link = dir + "/sub/A.INP";
        ::unlink(link.c_str());
        ASSERT_EQ(symlink(c.link_text, link.c_str()), 0);
        char target[4096], temp[4096];
        ASSERT_EQ(Host_Begin_Replace(link.c_str(), target, sizeof target, temp, sizeof temp), 0);
        FILE* f = std::fopen(temp, "w");
        ASSERT_NE(f, nullptr);
        std::fputs("neu", f);
        std::fclose(f);
        ASSERT_EQ(Host_End_Replace(temp, target), 0);
        EXPECT_EQ(Read(c.target), "neu");
        EXPECT_EQ(Read("elsewhere/B.INP"), "fremd");
        struct stat st;
        ASSERT_EQ(lstat(link.c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode));
    }
}

/* The sync of a folder that a test makes fail (KWV_SYNC_FAULT) is the
   sync of that folder and of the folders in it, by whatever name, never of
   a file in them nor of a folder whose name only begins alike. What the
   file system answers decides: EINVAL and ENOTSUP (it syncs no folders)
   are no failure, EIO is. */
TEST_F(HostFs, AFolderSyncAnswersAsItsFileSystem)
{
    Mkdir("item");
    Mkdir("item/sub");
    Mkdir("item2");
    Touch("item/A_01.PRL");
    struct SyncCase {
        const char* fault;
        const char* path;
        int expected;
        int error;                          /* errno of a failure */
    };
    const SyncCase CASES[] = {
        {"EIO", "item", -1, EIO},
        {"EIO", "item/sub", -1, EIO},
        {"EIO", "item/sub/..", -1, EIO},
        {"EIO", "item/A_01.PRL", 0, 0},
        {"EIO", "item2", 0, 0},
        {"EINVAL", "item", 0, 0},
        {"ENOTSUP", "item/sub", 0, 0},
    };
    for (const SyncCase& c : CASES) {
        SCOPED_TRACE(std::string(c.fault) + " " + c.path);
        kwvtest::Set_Env("KWV_SYNC_FAULT", (std::string(c.fault) + ":" + dir + "/item").c_str());
        errno = 0;
        EXPECT_EQ(Host_Sync((dir + "/" + c.path).c_str()), c.expected);
        if (c.expected != 0) {
            EXPECT_EQ(errno, c.error);
        }
    }
    kwvtest::Set_Env("KWV_SYNC_FAULT", ("EIO:" + dir + "/item").c_str());
    EXPECT_EQ(Host_Sync_Folder_Of((dir + "/item/A_01.PRL").c_str()), -1);
    kwvtest::Set_Env("KWV_SYNC_FAULT", nullptr);
    EXPECT_EQ(Host_Sync((dir + "/item").c_str()), 0);
}

/* A file its user may write but not read (mode 200) is replaced like any
   other, its mode kept: the temporary file is synced while it can still
   be opened. Run as a user who is not the administrator, who may open
   anything. */
TEST_F(HostFs, AWriteOnlyFileIsReplacedForItsUser)
{
    Mkdir("own");
    const std::string path = dir + "/own/A_01.PRL";
    const bool root = geteuid() == 0;
    const uid_t nobody = 65534;
    if (root) {
        ASSERT_EQ(chmod(dir.c_str(), 0755), 0);        /* mkdtemp's folder is its owner's alone */
        ASSERT_EQ(chown((dir + "/own").c_str(), nobody, nobody), 0);
    }
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (root && (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0))
            _exit(90);
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0200);
        if (fd < 0 || write(fd, "alt", 3) != 3 || fchmod(fd, 0200) != 0 || close(fd) != 0)
            _exit(91);
        HostReplacing r;
        FILE* f = Host_Open_Replacing(path.c_str(), &r, 0);
        if (!f)
            _exit(92);
        std::fputs("neu", f);
        _exit(Host_Close_Replacing(f, &r, 0) == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 90)
        GTEST_SKIP() << "the test cannot run as a user who is not the administrator";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Read("own/A_01.PRL"), "neu");
    EXPECT_EQ(Mode("own/A_01.PRL"), 0200u);
    EXPECT_EQ(Names("own"), std::set<std::string>{"A_01.PRL"});
}

/* A new file made beside others is made new or not at all: never through
   a link of its name (dangling or not), never over a folder or a file
   that stands. */
TEST_F(HostFs, ANewFileIsMadeOnlyWhereNothingStands)
{
    Mkdir("elsewhere");
    Touch("elsewhere/taken", "fremd");
    struct NewCase {
        const char* name;
        int before;                         /* what stands there */
        int expected;
    };
    ASSERT_EQ(symlink((dir + "/elsewhere/new").c_str(), (dir + "/dangling").c_str()), 0);
    ASSERT_EQ(symlink((dir + "/elsewhere/taken").c_str(), (dir + "/linked").c_str()), 0);
    Mkdir("folder");
    Touch("folder/inside");
    Touch("file", "alt");
    const NewCase CASES[] = {
        {"fresh", HOST_NO_OBJECT, 0},
        {"dangling", HOST_LINK_OBJECT, -1},
        {"linked", HOST_LINK_OBJECT, -1},
        {"folder", HOST_FOLDER_OBJECT, -1},
        {"file", HOST_REGULAR_FILE, -1},
    };
    for (const NewCase& c : CASES) {
        SCOPED_TRACE(c.name);
        const std::string path = dir + "/" + c.name;
        EXPECT_EQ(Host_Object_At(path.c_str()), c.before);
        errno = 0;
        EXPECT_EQ(Host_Create_New_File(path.c_str()), c.expected);
        if (c.expected != 0) {
            EXPECT_EQ(errno, EEXIST);
        }
        EXPECT_EQ(Host_Remove_Regular_File(path.c_str()), c.before == HOST_NO_OBJECT || c.before == HOST_REGULAR_FILE ? 0 : 1);
    }
    EXPECT_EQ(Names("elsewhere"), std::set<std::string>{"taken"});
    EXPECT_EQ(Read("elsewhere/taken"), "fremd");
    EXPECT_EQ(Names("folder"), std::set<std::string>{"inside"});
    EXPECT_EQ(Names(""), (std::set<std::string>{"dangling", "elsewhere", "folder", "linked"}));
}

/* A file is read only when it is a regular file, and opening never waits:
   a pipe without a writer would hold the open (and every read) for good.
   What stands under the name is said; a link counts as what it points to.
   The alarm ends the test program should an open wait after all. */
TEST_F(HostFs, OnlyARegularFileIsOpenedForReadingAndNothingWaits)
{
    Touch("regular.txt", "Inhalt");
    Mkdir("folder");
    ASSERT_EQ(mkfifo((dir + "/pipe").c_str(), 0600), 0);
    ASSERT_EQ(symlink("pipe", (dir + "/link_to_pipe").c_str()), 0);
    ASSERT_EQ(symlink("regular.txt", (dir + "/link_to_file").c_str()), 0);
    struct ReadCase {
        std::string path;
        int why;
    };
    const ReadCase CASES[] = {
        {dir + "/regular.txt", HOST_READ_OPENED},   {dir + "/link_to_file", HOST_READ_OPENED},
        {dir + "/missing.txt", HOST_READ_MISSING},  {dir + "/folder", HOST_READ_FOLDER},
        {dir + "/pipe", HOST_READ_NOT_A_FILE},      {dir + "/link_to_pipe", HOST_READ_NOT_A_FILE},
        {"/dev/null", HOST_READ_NOT_A_FILE},
    };
    alarm(60);
    for (const ReadCase& c : CASES) {
        SCOPED_TRACE(c.path);
        int why = -1;
        FILE* f = Host_Open_Regular(c.path.c_str(), "r", &why);
        EXPECT_EQ(why, c.why);
        EXPECT_EQ(f != nullptr, c.why == HOST_READ_OPENED);
        FILE* g = Host_Fopen(c.path.c_str(), "rb");
        EXPECT_EQ(g != nullptr, c.why == HOST_READ_OPENED) << "Host_Fopen reads as Host_Open_Regular";
        if (f) {
            char text[16] = {};
            EXPECT_EQ(std::fread(text, 1, sizeof text - 1, f), 6u);
            EXPECT_STREQ(text, "Inhalt");
            std::fclose(f);
        }
        if (g)
            std::fclose(g);
    }
    alarm(0);
}

/* The lock of an item's folder holds another process off until it is
   given back. */
TEST_F(HostFs, AFolderLockHoldsAnotherProcessOff)
{
    const std::string item = dir + "/K15_01.PRL";
    auto other_may_lock = [this]() {
        fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
            _exit(fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    };
    const int lock = Host_Lock_Folder_Of(item.c_str());
    ASSERT_GE(lock, 0);
    EXPECT_FALSE(other_may_lock());
    Host_Unlock_Folder(lock);
    EXPECT_TRUE(other_may_lock());
}

/* A lock another process holds is waited for, but not for good (a holder
   stopped by Ctrl-Z or a debugger) and not once the run is to end, nor on
   the road by which it then ends: after the bound, or at once when an
   ending signal came, one line names the folder and the run goes on
   without the lock. Each case is decided by what the wait gives, never by
   how long it took at most: a holder that never gives back where the bound
   must decide, a bound far beyond the hold where the holder must, and the
   test's own time limit for a wait that never ends. */
enum LockEnding {
    RUNS_ON,                    /* no ending signal */
    END_ASKED,                  /* a SIGTERM came before the wait */
    ENDING,                     /* the wait is on the road the SIGTERM runs */
};

struct LockWait {
    const char* name;
    int hold_ms;                /* the holder gives the lock back after this; 0: never */
    int bound_ms;               /* 0: the run's own */
    LockEnding ending;
    bool taken;
    int least_ms;               /* the wait lasts at least this long */
    const char* why;            /* the line's reason, or null for none */
    bool other_user = false;    /* the holder runs as another user (tried where
                                   the test may become one: as the administrator) */
};

static const LockWait LOCK_WAITS[] = {
    {"given back within the bound", 300, 600000, RUNS_ON, true, 250, nullptr},
    {"held past the bound", 0, 200, RUNS_ON, false, 190, "ein anderer Lauf gibt sie nicht frei"},
    /* anyone who may read the folder can take its lock: said as such */
    {"held past the bound by another user", 0, 200, RUNS_ON, false, 190,
     "sie wird von einem anderen Benutzer gehalten", true},
    {"the run is to end", 0, 0, END_ASKED, false, 0, "das Programm soll enden"},
    {"on the road by which the run ends", 0, 0, ENDING, false, 0, "das Programm soll enden"},
};

static std::string LOCKED_ITEM;
static int LOCK_WHILE_ENDING = -2;
static int Lock_While_Ending()
{
    LOCK_WHILE_ENDING = Host_Lock_Folder_Of(LOCKED_ITEM.c_str());
    return 0;
}

TEST_F(HostFs, AFolderLockIsWaitedForWithinItsBound)
{
    LOCKED_ITEM = dir + "/K15_01.PRL";
    for (const LockWait& c : LOCK_WAITS) {
        SCOPED_TRACE(c.name);
        if (c.other_user && geteuid() != 0)
            continue;                   /* no other user to become */
        kwvtest::Reset();
        if (c.bound_ms)
            kwvtest::Set_Lock_Wait(c.bound_ms);
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        fflush(nullptr);
        const pid_t holder = fork();
        if (holder == 0) {
            const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
            if (fd < 0 || flock(fd, LOCK_EX) != 0)
                _exit(1);
            /* the lock goes with the descriptor to the user it becomes; its
               process stays listed as that user's */
            if (c.other_user && (setgid(65534) != 0 || setuid(65534) != 0 || prctl(PR_SET_DUMPABLE, 1) != 0))
                _exit(1);
            (void)!write(ready[1], "x", 1);
            if (c.hold_ms)
                usleep(c.hold_ms * 1000);
            else
                for (;;)
                    pause();            /* until the test ends it */
            _exit(0);
        }
        char byte;
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        close(ready[0]);
        close(ready[1]);
        testing::internal::CaptureStderr();
        struct timespec start, end;
        clock_gettime(CLOCK_MONOTONIC, &start);
        int lock = -2;
        if (c.ending == RUNS_ON) {
            lock = Host_Lock_Folder_Of(LOCKED_ITEM.c_str());
        } else {
            KWVSetTerminateFct(c.ending == ENDING ? Lock_While_Ending : [] { return 0; });
            kwvtest::Set_Exit_Handler([](int code) { throw kwv::HostExit(code); });
            raise(SIGTERM);
            if (c.ending == END_ASKED) {
                lock = Host_Lock_Folder_Of(LOCKED_ITEM.c_str());
            } else {
                LOCK_WHILE_ENDING = -2;
                try {
                    KWVEnd_If_Asked();
                } catch (const kwv::HostExit&) {
                }
                lock = LOCK_WHILE_ENDING;
            }
        }
        clock_gettime(CLOCK_MONOTONIC, &end);
        const std::string said = testing::internal::GetCapturedStderr();
        const long waited = (end.tv_sec - start.tv_sec) * 1000L + (end.tv_nsec - start.tv_nsec) / 1000000;
        EXPECT_NE(lock, -2) << "no wait";
        EXPECT_EQ(lock >= 0, c.taken);
        EXPECT_GE(waited, c.least_ms);
        EXPECT_EQ(said, c.why ? "Sperre des Ordners " + dir + " nicht erhalten: " + c.why + "; weiter ohne Sperre\n"
                              : "");
        Host_Unlock_Folder(lock);
        kill(holder, SIGKILL);
        waitpid(holder, nullptr, 0);
        kwvtest::Reset();
    }
}

/* A file that another run removes while this one removes it too (parallel
   batch runs of an item, each setting its old PDF aside) is gone as asked:
   no failure. */
TEST_F(HostFs, AFileRemovedMeanwhileIsRemoved)
{
    static std::string gone;
    Touch("K15_01.pdf");
    gone = dir + "/K15_01.pdf";
    kwvtest::At_Kill_Point("discarding", [] { ::unlink(gone.c_str()); });
    EXPECT_EQ(Host_Discard_File(gone.c_str()), 0);
    kwvtest::At_Kill_Point("discarding", nullptr);
    EXPECT_EQ(access(gone.c_str(), F_OK), -1);
}

/* The temporary file beside a target is written and read through the
   descriptor that made it, and only that file is renamed onto the target:
   what another user puts at its name meanwhile (a link to a file of the
   user's, a file of his own) is neither written nor put in place, and it
   stays where he put it. */
TEST_F(HostFs, ATemporaryFileSwappedMeanwhileIsNeitherWrittenNorPutInPlace)
{
    enum Swap { LINK_BEFORE_WRITE, FILE_BEFORE_RENAME };
    for (Swap swap : {LINK_BEFORE_WRITE, FILE_BEFORE_RENAME}) {
        SCOPED_TRACE(swap == LINK_BEFORE_WRITE ? "a link before the write" : "his file before the rename");
        Put("A_01.PRL", "alte Liste", 0644);
        Put("wichtig.txt", "eigene Daten", 0600);
        char target[4096], temp[4096];
        ASSERT_EQ(Host_Begin_Replace((dir + "/A_01.PRL").c_str(), target, sizeof target, temp, sizeof temp), 0);
        if (swap == LINK_BEFORE_WRITE) {
            ASSERT_EQ(::unlink(temp), 0);
            ASSERT_EQ(::symlink((dir + "/wichtig.txt").c_str(), temp), 0);
        }
        FILE* f = Host_Fopen(temp, "w");
        ASSERT_NE(f, nullptr);
        std::fputs("neue Liste", f);
        ASSERT_EQ(std::fclose(f), 0);
        FILE* back = Host_Fopen(temp, "rb");        /* the page's list, read before it goes in */
        ASSERT_NE(back, nullptr);
        char bytes[64] = "";
        bytes[std::fread(bytes, 1, sizeof bytes - 1, back)] = '\0';
        std::fclose(back);
        EXPECT_STREQ(bytes, "neue Liste");
        if (swap == FILE_BEFORE_RENAME) {
            Put("seine", "fremde Liste", 0644);
            ASSERT_EQ(::rename((dir + "/seine").c_str(), temp), 0);
        }
        EXPECT_EQ(Host_End_Replace(temp, target), -1);
        EXPECT_EQ(Read("A_01.PRL"), "alte Liste");
        EXPECT_EQ(Read("wichtig.txt"), "eigene Daten");
        struct stat st;
        ASSERT_EQ(::lstat(temp, &st), 0) << "what he put there went";
        EXPECT_EQ(S_ISLNK(st.st_mode), swap == LINK_BEFORE_WRITE);
        ::unlink(temp);
    }
}

/* A file of the run's own in TEMP is written through the descriptor that
   made it, whatever its mode shows (a file system without Unix
   permissions shows every file open to all); a link at a name the run did
   not make, or put at its name since, is not written through. */
TEST_F(HostFs, OwnFilesAreWrittenThroughTheDescriptorThatMadeThem)
{
    Put("geheim.txt", "nur meins", 0600);
    char own[4096];
    ASSERT_EQ(Host_Make_Own_File(dir.c_str(), "KWV_Vorschau_", ".pdf", own, sizeof own), 0);
    EXPECT_EQ(Mode(own + dir.size() + 1), 0600u);
    ASSERT_EQ(::chmod(own, 0777), 0);       /* as such a file system shows it */
    FILE* f = Host_Open_Own_File(own);
    ASSERT_NE(f, nullptr) << std::strerror(errno);
    std::fputs("%PDF-1.5", f);
    ASSERT_EQ(std::fclose(f), 0);
    EXPECT_EQ(Read(own + dir.size() + 1), "%PDF-1.5");

    const std::string link = dir + "/KWV_Vorschau_Ab12Cd.pdf";
    ASSERT_EQ(::symlink((dir + "/geheim.txt").c_str(), link.c_str()), 0);
    EXPECT_EQ(Host_Open_Own_File(link.c_str()), nullptr);
    ASSERT_EQ(::unlink(own), 0);
    ASSERT_EQ(::symlink((dir + "/geheim.txt").c_str(), own), 0);
    if (FILE* g = Host_Open_Own_File(own)) {
        std::fputs("%PDF-1.5", g);
        std::fclose(g);
    }
    EXPECT_EQ(Read("geheim.txt"), "nur meins");
    Host_Release_Own_File(own);
}

}  // namespace
}  // namespace platform_hostfs_test
