#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "other_user.h"
#include "platform/hostfs.h"
#include "platform/testhooks.h"

namespace platform_replace_rules_test {
namespace {

/* Which files a run may replace or remove, and the temporary files and
   folders that killed runs leave. The tests run as the administrator too:
   the rules look at the mode bits, which hold for him as well. */

namespace fs = std::filesystem;

namespace {

struct Dir {
    std::string path;
    Dir()
    {
        const char* t = std::getenv("TEMP");
        std::string base = (t && *t) ? t : "/tmp";
        fs::create_directories(base);
        path = base + "/replace_XXXXXX";
        if (!mkdtemp(&path[0]))
            path.clear();
    }
    ~Dir()
    {
        std::error_code ec;
        for (const auto& e : fs::recursive_directory_iterator(path, ec))
            fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path, ec);
    }
    std::string operator/(const std::string& rel) const { return path + "/" + rel; }
};

void Write(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

std::string Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

/* Moves the modification time of path (file or folder) into the past. */
void Age(const std::string& path, int seconds)
{
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::seconds(seconds));
}

std::vector<std::string> Names(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

const char OLD[] = "alte Druckliste\n";

/* The names the annex conversion writes into its folder. */
bool Is_Annex_Name_For_Test(const char* name)
{
    const std::string n = name;
    return n.size() > 4 && n.compare(n.size() - 4, 4, ".NAD") == 0
           && n.find_first_not_of("0123456789") == n.size() - 4;
}

/* One protection of an old file: how it is set up, what the rules say. */
struct Protection {
    const char* name;
    int file_mode;              /* 0: no file */
    int folder_mode;
    bool link_to_device;        /* the name is a link to /dev/full */
    int may_replace;
};

const Protection PROTECTIONS[] = {
    {"writable file", 0644, 0755, false, HOST_MAY_REPLACE},
    {"no file yet", 0, 0755, false, HOST_MAY_REPLACE},
    {"file mode 444", 0444, 0755, false, HOST_FILE_READ_ONLY},
    {"writable file in a folder of mode 555", 0644, 0555, false, HOST_FOLDER_READ_ONLY},
    {"no file in a folder of mode 555", 0, 0555, false, HOST_FOLDER_READ_ONLY},
    {"link to /dev/full", 0, 0755, true, HOST_NOT_A_FILE},
};

/* The item folder with the file A_01.PRL as the case asks; the folder's
   mode is set last. */
std::string Set_Up(const Dir& d, const Protection& c)
{
    std::string item = d / "item";
    fs::create_directories(item);
    if (c.file_mode) {
        Write(item + "/A_01.PRL", OLD);
        ::chmod((item + "/A_01.PRL").c_str(), c.file_mode);
    }
    if (c.link_to_device)
        fs::create_symlink("/dev/full", item + "/A_01.PRL");
    ::chmod(item.c_str(), c.folder_mode);
    return item;
}

}

TEST(ReplaceRules, ProtectedFilesAreNeitherReplacedNorRemovedNorEmptied)
{
    for (const Protection& c : PROTECTIONS) {
        SCOPED_TRACE(c.name);
        Dir d;
        ASSERT_FALSE(d.path.empty());
        std::string item = Set_Up(d, c);
        std::string list = item + "/A_01.PRL";
        EXPECT_EQ(Host_May_Replace(list.c_str()), c.may_replace);

        char target[4096], temp[4096];
        int begun = Host_Begin_Replace(list.c_str(), target, sizeof target, temp, sizeof temp);
        EXPECT_EQ(begun == 0, c.may_replace == HOST_MAY_REPLACE);
        if (begun == 0)
            ::unlink(temp);

        /* 0: no such file remains; else the reason an old one stays */
        const bool old_file = c.file_mode || c.link_to_device;
        EXPECT_EQ(Host_Discard_File(list.c_str()), old_file ? c.may_replace : 0);
        if (c.may_replace == HOST_MAY_REPLACE) {
            EXPECT_FALSE(fs::exists(fs::symlink_status(list)));
        }
        if (c.may_replace != HOST_MAY_REPLACE && c.file_mode) {
            EXPECT_EQ(Read(list), OLD);             /* whole, not emptied */
        }
        EXPECT_EQ(fs::is_symlink(list), c.link_to_device);
        ::chmod(item.c_str(), 0755);
        for (const std::string& n : Names(item))    /* no temporary file */
            EXPECT_EQ(n, "A_01.PRL");
    }
}

/* A list that is a link to a file elsewhere: discarding it removes the
   link at most, never the file it points to, which may be anything. The
   link stays where the run may not remove it (its own folder read-only) or
   where the file behind it is protected, and the reason is given. */
TEST(ReplaceRules, DiscardOfALinkNeverRemovesTheFileItPointsTo)
{
    struct LinkCase {
        const char* name;
        int target_mode;        /* 0: the link points nowhere */
        int link_folder_mode;
        int result;
        bool link_stays;
    };
    const LinkCase CASES[] = {
        {"link to a writable file elsewhere", 0644, 0755, 0, false},
        {"link in a folder of mode 555", 0644, 0555, HOST_FOLDER_READ_ONLY, true},
        {"link to a file of mode 444", 0444, 0755, HOST_FILE_READ_ONLY, true},
        {"link that points nowhere", 0, 0755, 0, true},
    };
    for (const LinkCase& c : CASES) {
        SCOPED_TRACE(c.name);
        Dir d;
        ASSERT_FALSE(d.path.empty());
        fs::create_directories(d / "elsewhere");
        fs::create_directories(d / "item");
        if (c.target_mode) {
            Write(d / "elsewhere/B.PRL", OLD);
            ::chmod((d / "elsewhere/B.PRL").c_str(), c.target_mode);
        }
        fs::create_symlink(d / "elsewhere/B.PRL", d / "item/A_01.PRL");
        ::chmod((d / "item").c_str(), c.link_folder_mode);
        EXPECT_EQ(Host_Discard_File((d / "item/A_01.PRL").c_str()), c.result);
        ::chmod((d / "item").c_str(), 0755);
        EXPECT_EQ(fs::is_symlink(d / "item/A_01.PRL"), c.link_stays);
        if (c.target_mode) {
            EXPECT_EQ(Read(d / "elsewhere/B.PRL"), OLD);
        }
    }
}

/* A folder in the place of the file is neither replaced nor removed, and
   says so. */
TEST(ReplaceRules, AFolderInTheFilesPlaceIsLeftAlone)
{
    Dir d;
    ASSERT_FALSE(d.path.empty());
    fs::create_directories(d / "A_01.PRL");
    Write(d / "A_01.PRL/inside", OLD);
    EXPECT_EQ(Host_May_Replace((d / "A_01.PRL").c_str()), HOST_IS_FOLDER);
    char target[4096], temp[4096];
    errno = 0;
    EXPECT_EQ(Host_Begin_Replace((d / "A_01.PRL").c_str(), target, sizeof target, temp, sizeof temp), -1);
    EXPECT_EQ(errno, EISDIR);
    EXPECT_EQ(Host_Discard_File((d / "A_01.PRL").c_str()), HOST_IS_FOLDER);
    EXPECT_EQ(Read(d / "A_01.PRL/inside"), OLD);
    EXPECT_EQ(Names(d.path), std::vector<std::string>{"A_01.PRL"});
}

/* Names up to the file system's limit of 255 bytes are replaced like short
   ones: a name too long to carry the mark and six characters behind it has
   a short temporary name beside it. Files and folders alike. */
TEST(ReplaceRules, NamesUpToTheLimitAreReplaced)
{
    for (size_t length : {8u, 244u, 245u, 250u, 255u}) {
        SCOPED_TRACE(length);
        Dir d;
        ASSERT_FALSE(d.path.empty());
        const std::string name = std::string(length - 4, 'A') + ".PRL";
        Write(d / name, OLD);
        HostReplacing r;
        FILE* f = Host_Open_Replacing((d / name).c_str(), &r, 0);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(fs::path(r.temp).parent_path(), fs::path(d.path));
        EXPECT_LE(fs::path(r.temp).filename().string().size(), 255u);
        std::fputs("neu\n", f);
        EXPECT_EQ(Host_Close_Replacing(f, &r, 0), 0);
        EXPECT_EQ(Read(d / name), "neu\n");
        EXPECT_EQ(Names(d.path), std::vector<std::string>{name});

        const std::string folder_name = std::string(length, 'N');
        char folder[4096];
        ASSERT_EQ(Host_Make_Temp_Folder((d / folder_name).c_str(), folder, sizeof folder), 0);
        EXPECT_EQ(fs::path(folder).parent_path(), fs::path(d.path));
        EXPECT_EQ(Host_Rename(folder, (d / folder_name).c_str()), 0);
        EXPECT_TRUE(fs::is_directory(d / folder_name));
    }
}

/* The short temporary names belong to no target by their name: a target
   whose name is too long clears the stale ones of that form, a target that
   is named after leaves them to those. */
TEST(StaleTemps, ShortTemporaryNamesAreClearedByTheLongNamedTargets)
{
    Dir d;
    ASSERT_FALSE(d.path.empty());
    const std::string long_name = std::string(246, 'L') + ".INP";
    for (const char* left : {".~tmpAb12Cd", ".~tmpYoung1"})
        Write(d / left, "halb");
    Age(d / ".~tmpAb12Cd", HOST_STALE_TEMP_SECONDS + 60);
    EXPECT_EQ(Host_Remove_Stale_Temps((d / "A_01.INP").c_str()), 0);
    EXPECT_TRUE(fs::exists(d / ".~tmpAb12Cd"));
    EXPECT_EQ(Host_Remove_Stale_Temps((d / long_name).c_str()), 1);
    EXPECT_FALSE(fs::exists(d / ".~tmpAb12Cd"));
    EXPECT_TRUE(fs::exists(d / ".~tmpYoung1"));             /* a running writer's */
}

/* Leftovers beside a target: only the target's own temporary files and
   folders that nobody touched for the stale time go. */
TEST(StaleTemps, OnlyTheTargetsOwnOldOnesAreRemoved)
{
    struct Leftover {
        const char* name;
        bool folder;
        int age;                /* seconds */
        bool removed;
    };
    const int OLD_AGE = HOST_STALE_TEMP_SECONDS + 60;
    const Leftover LEFTOVERS[] = {
        {"A_01.INP.~tmpAb12Cd", false, OLD_AGE, true},
        {"A_01.INP.~tmpYoung1", false, 10, false},                  /* a running save's */
        {"A_01.INP.~tmpAb12", false, OLD_AGE, false},               /* not six characters */
        {"A_01.INP.~tmp-b12Cd", false, OLD_AGE, false},
        {"A_01.INP.bak", false, OLD_AGE, false},
        {"B_01.INP.~tmpAb12Cd", false, OLD_AGE, false},             /* another target's */
        {"A_01.INP", false, OLD_AGE, false},                        /* the target itself */
        {"A_01.INP.~tmpFolder", true, OLD_AGE, false},              /* runs make no folders there */
    };
    Dir d;
    ASSERT_FALSE(d.path.empty());
    for (const Leftover& l : LEFTOVERS) {
        if (l.folder) {
            fs::create_directories(d / l.name);
            Write(d / (std::string(l.name) + "/1.NAD"), "NAD/Vers");
        } else {
            Write(d / l.name, "halb");
        }
        Age(d / l.name, l.age);
    }
    /* Windows form of the path, as the program names its files */
    std::string target = d.path + "\\A_01.INP";
    kwvtest::Reset();
    testing::internal::CaptureStderr();
    EXPECT_EQ(Host_Remove_Stale_Temps(target.c_str()), 1);
    testing::internal::GetCapturedStderr();
    kwvtest::Reset();
    for (const Leftover& l : LEFTOVERS)
        EXPECT_EQ(fs::exists(d / l.name), !l.removed) << l.name;
}

/* A replacement clears the stale temporary files of its own target and
   names its own one so that a later run recognises it. */
TEST(StaleTemps, ReplacementClearsLeftoversAndNamesItsTemporaryFile)
{
    Dir d;
    ASSERT_FALSE(d.path.empty());
    Write(d / "A_01.PRL", OLD);
    Write(d / "A_01.PRL.~tmpKilled", "halb");
    Age(d / "A_01.PRL.~tmpKilled", HOST_STALE_TEMP_SECONDS + 1);
    char target[4096], temp[4096];
    ASSERT_EQ(Host_Begin_Replace((d / "A_01.PRL").c_str(), target, sizeof target, temp, sizeof temp), 0);
    EXPECT_FALSE(fs::exists(d / "A_01.PRL.~tmpKilled"));
    std::string name = fs::path(temp).filename().string();
    EXPECT_EQ(name.substr(0, 13), "A_01.PRL.~tmp");
    EXPECT_EQ(name.size(), 19u);
    /* left behind now, it is recognised once it is old */
    Age(temp, HOST_STALE_TEMP_SECONDS + 1);
    EXPECT_EQ(Host_Remove_Stale_Temps((d / "A_01.PRL").c_str()), 1);
    EXPECT_EQ(Names(d.path), std::vector<std::string>{"A_01.PRL"});
}

/* A temporary folder is the user's alone while it is filled: no other
   user may put a name (his link at an annex's name) into it. Its files are
   made new, never through a name that stands there. It becomes the user's
   folder by a rename with the permissions of a plainly created one, and
   goes with its files where it is not put in place. */
TEST(StaleTemps, TemporaryFolderIsTheUsersAloneUntilItIsPut)
{
    Dir d;
    ASSERT_FALSE(d.path.empty());
    const mode_t mask = ::umask(002);                   /* a group-writable office's */
    char folder[4096];
    ASSERT_EQ(Host_Make_Temp_Folder((d / "NADS").c_str(), folder, sizeof folder), 0);
    EXPECT_EQ(fs::path(folder).filename().string().substr(0, 9), "NADS.~tmp");
    struct stat a, b;
    ASSERT_EQ(::stat(folder, &a), 0);
    EXPECT_EQ(a.st_mode & 07777, 0700u);

    Write(d / "wichtig.txt", "eigene Daten\n");
    fs::create_symlink(d / "wichtig.txt", std::string(folder) + "/2.NAD");
    EXPECT_EQ(Host_Open_New_File((std::string(folder) + "/2.NAD").c_str()), nullptr);
    EXPECT_EQ(Read(d / "wichtig.txt"), "eigene Daten\n");
    fs::remove(std::string(folder) + "/2.NAD");
    FILE* f = Host_Open_New_File((std::string(folder) + "/1.NAD").c_str());
    ASSERT_NE(f, nullptr);
    std::fputs("NAD/Version 1\n", f);
    EXPECT_EQ(std::fclose(f), 0);
    EXPECT_EQ(Host_Open_New_File((std::string(folder) + "/1.NAD").c_str()), nullptr) << "made anew";

    ASSERT_EQ(::mkdir((d / "plain").c_str(), 0777), 0);
    ASSERT_EQ(Host_Put_Temp_Folder(folder, (d / "NADS").c_str()), 0);
    ASSERT_EQ(::stat((d / "NADS").c_str(), &a), 0);
    ASSERT_EQ(::stat((d / "plain").c_str(), &b), 0);
    EXPECT_EQ(a.st_mode & 07777, b.st_mode & 07777);
    EXPECT_EQ(Read(d / "NADS/1.NAD"), "NAD/Version 1\n");
    ::umask(mask);

    ASSERT_EQ(Host_Make_Temp_Folder((d / "NADS").c_str(), folder, sizeof folder), 0);
    Write(std::string(folder) + "/1.NAD", "x");
    Write(std::string(folder) + "/2.NAD", "y");
    EXPECT_EQ(Host_Remove_Folder(folder), 0);
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_EQ(Host_Remove_Folder(folder), 0);       /* gone already */
}

/* Host_Remove_Folder removes a folder of the user's own only: another
   user's folder standing at the name stays with what is in it. */
TEST(StaleTemps, AnotherUsersFolderIsNotRemoved)
{
    Other_User_Guard guard;
    Dir d;
    ASSERT_FALSE(d.path.empty());
    fs::create_directories(d / "NADS.~tmpSeins1");
    Write(d / "NADS.~tmpSeins1/1.NAD", "seins");
    ASSERT_TRUE(Make_Others(d / "NADS.~tmpSeins1"));
    EXPECT_EQ(Host_Remove_Folder((d / "NADS.~tmpSeins1").c_str()), -1);
    kwvtest::Set_User_Id(-1);
    EXPECT_EQ(Read(d / "NADS.~tmpSeins1/1.NAD"), "seins");
}

/* Beside an item runs make temporary files only. A folder of the user's
   that another user renamed to a temporary name of the list (a rename
   keeps its times, so it is stale at once; he may rename in a folder he
   may write, though he may not remove the files in it) stays whole, in
   the user's own folder too; one line says so, once in a run. */
TEST(StaleTemps, AFolderOfTheTemporaryShapeBesideAnItemStaysWhole)
{
    for (const int mode : {0777, 02775, 0755}) {
        SCOPED_TRACE(mode);
        kwvtest::Reset();
        Dir d;
        ASSERT_FALSE(d.path.empty());
        const std::string renamed = d / "K15_01.PRL.~tmpAAAAAA";
        fs::create_directories(renamed);
        for (const char* name : {"a.INP", "b.INP", "c.INP"})
            Write(renamed + "/" + name, "Projekt B");
        Age(renamed, HOST_STALE_TEMP_SECONDS + 60);
        ::chmod(d.path.c_str(), mode);
        testing::internal::CaptureStderr();
        EXPECT_EQ(Host_Remove_Stale_Temps((d / "K15_01.PRL").c_str()), 0);
        HostReplacing r;
        FILE* f = Host_Open_Replacing((d / "K15_01.PRL").c_str(), &r, 0);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(Host_Close_Replacing(f, &r, 0), 0);
        const std::string said = testing::internal::GetCapturedStderr();
        kwvtest::Reset();
        ::chmod(d.path.c_str(), 0755);
        EXPECT_EQ(Names(renamed), (std::vector<std::string>{"a.INP", "b.INP", "c.INP"}));
        EXPECT_EQ(said, renamed + " bleibt: kein Rest eines Laufs dieses Programms\n");
    }
}

/* Where the program makes temporary folders (the annex conversion's
   beside NADS), a stale one of the user's goes, emptied of the names the
   program writes into it; only where no other user may rename in its
   folder (writable by no other user, or sticky; a group's write counts
   only for a group other than the user's private one): elsewhere it may
   be any folder of the user's renamed so. One holding any other name
   stays whole. */
TEST(StaleTemps, AStaleTemporaryFolderGoesOnlyWhereNoOtherUserMayRename)
{
    struct Place {
        const char* name;
        int mode;
        bool others_group;      /* the folder's group is not the user's private one */
        bool foreign_name;      /* a name the conversion does not write */
        const char* why;        /* why it stays; null: it goes */
    };
    const char* const OPEN = "im Ordner d\x81rfen andere Benutzer umbenennen";
    const Place PLACES[] = {
        {"the user's own folder", 0755, false, false, nullptr},
        {"sticky and open", 01777, false, false, nullptr},
        {"group-writable, the user's private group", 02775, false, false, nullptr},
        {"open to all", 0777, false, false, OPEN},
        {"group-writable, another group", 02775, true, false, OPEN},
        {"with a name not written", 0755, false, true, "er enth\x84lt Namen, die das Programm nicht schreibt"},
    };
    for (const Place& p : PLACES) {
        SCOPED_TRACE(p.name);
        Dir d;
        ASSERT_FALSE(d.path.empty());
        struct stat st;
        ASSERT_EQ(::stat(d.path.c_str(), &st), 0);
        const struct group* g = ::getgrgid(st.st_gid);
        const struct passwd* u = ::getpwuid(::geteuid());
        const bool private_group = g && u && std::string(g->gr_name) == u->pw_name && !g->gr_mem[0];
        if (p.others_group ? ::geteuid() != 0 : p.mode == 02775 && !private_group)
            continue;                   /* no such group to be had */
        if (p.others_group) {
            ASSERT_EQ(::chown(d.path.c_str(), (uid_t)-1, (gid_t)OTHER_UID), 0);
        }
        kwvtest::Reset();
        const std::string left = d / "NADS.~tmpK1lled";
        fs::create_directories(left);
        Write(left + "/1.NAD", "NAD/Version 1\n");
        Write(left + "/12.NAD", "NAD/Vers");
        if (p.foreign_name)
            Write(left + "/projekt.INP", "Projekt B");
        Age(left, HOST_STALE_TEMP_SECONDS + 60);
        ::chmod(d.path.c_str(), p.mode);
        testing::internal::CaptureStderr();
        EXPECT_EQ(Host_Remove_Stale_Temp_Folders((d / "NADS").c_str(), Is_Annex_Name_For_Test), p.why ? 0 : 1);
        const std::string said = testing::internal::GetCapturedStderr();
        kwvtest::Reset();
        ::chmod(d.path.c_str(), 0755);
        EXPECT_EQ(fs::exists(left), p.why != nullptr);
        if (p.why) {
            EXPECT_EQ(Read(left + "/1.NAD"), "NAD/Version 1\n");
            EXPECT_EQ(said, left + " bleibt: " + p.why + "\n");
        }
    }
}

/* A link another user put at a file's name, in a folder he may write
   (sticky or not), is neither followed nor removed: the file behind it,
   the user's, keeps its bytes or stays missing (a dangling link to a file
   his login would run), nothing is made beside it, and the words name the
   link and its owner. Behind a link of the user's own it is the same. */
TEST(OthersLinks, AreNeitherFollowedNorRemoved)
{
    struct LinkRoad {
        const char* name;
        int folder_mode;
        bool target_exists;
        bool behind_own_link;
    };
    const LinkRoad ROADS[] = {
        {"to a file of the user's, sticky folder", 01777, true, false},
        {"to a file of the user's, open folder", 0777, true, false},
        {"pointing nowhere", 01777, false, false},
        {"behind a link of the user's own", 0777, true, true},
    };
    for (const LinkRoad& r : ROADS) {
        SCOPED_TRACE(r.name);
        Other_User_Guard guard;
        Dir d;
        ASSERT_FALSE(d.path.empty());
        fs::create_directories(d / "home");
        fs::create_directories(d / "shared");
        const std::string wichtig = d / "home/wichtig.txt", item = d / "shared/K15_01.PRL";
        if (r.target_exists)
            Write(wichtig, "eigene Daten\n");
        const std::string others = r.behind_own_link ? d / "shared/fremd" : item;
        fs::create_symlink(wichtig, others);
        if (r.behind_own_link)
            fs::create_symlink(others, item);
        ::chmod((d / "shared").c_str(), r.folder_mode);
        ASSERT_TRUE(Make_Others(others));
        /* without a second account every link counts as another's: the
           first one on the way is named */
        const std::string named = ::geteuid() == 0 ? others : item;

        EXPECT_EQ(Host_May_Replace(item.c_str()), HOST_OTHERS_LINK);
        char text[4400];
        ASSERT_TRUE(Host_Others_Link_Text(item.c_str(), text, sizeof text));
        EXPECT_EQ(std::string(text), "die Verkn\x81pfung " + named + " geh\x94rt dem Benutzer " + Owner_Name(named) +
                                         ", sie wird nicht verfolgt");
        char target[4096], temp[4096];
        errno = 0;
        EXPECT_EQ(Host_Begin_Replace(item.c_str(), target, sizeof target, temp, sizeof temp), -1);
        EXPECT_EQ(errno, ELOOP);
        HostReplacing replacing;
        EXPECT_EQ(Host_Open_Replacing(item.c_str(), &replacing, 0), nullptr);
        EXPECT_EQ(Host_Discard_File(item.c_str()), HOST_OTHERS_LINK);

        EXPECT_TRUE(fs::is_symlink(item));
        EXPECT_TRUE(fs::is_symlink(others));
        EXPECT_EQ(Names(d / "home"), r.target_exists ? std::vector<std::string>{"wichtig.txt"}
                                                     : std::vector<std::string>{});
        if (r.target_exists) {
            EXPECT_EQ(Read(wichtig), "eigene Daten\n");
        }
        EXPECT_EQ(Names(d / "shared").size(), r.behind_own_link ? 2u : 1u) << "a temporary file beside it";
        ::chmod((d / "shared").c_str(), 0755);
    }
}

/* The administrator's link is followed as the user's own is: the kernel
   follows it in a sticky folder too. */
TEST(OthersLinks, TheAdministratorsLinkIsFollowed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the administrator makes a link of his";
    Other_User_Guard guard;
    Dir d;
    ASSERT_FALSE(d.path.empty());
    fs::create_directories(d / "shared");
    Write(d / "A_01.PRL", OLD);
    fs::create_symlink(d / "A_01.PRL", d / "shared/A_01.PRL");
    ::chmod((d / "shared").c_str(), 01777);
    kwvtest::Set_User_Id(OTHER_UID);    /* the run is a user's, the link root's */
    HostReplacing r;
    FILE* f = Host_Open_Replacing((d / "shared/A_01.PRL").c_str(), &r, 0);
    ASSERT_NE(f, nullptr);
    std::fputs("neu\n", f);
    EXPECT_EQ(Host_Close_Replacing(f, &r, 0), 0);
    EXPECT_EQ(Read(d / "A_01.PRL"), "neu\n");
    EXPECT_TRUE(fs::is_symlink(d / "shared/A_01.PRL"));
}

/* A stale temporary folder or file of another user's stays whole beside
   the target (one line says so, once in a run); the user's own go. */
TEST(StaleTemps, AnotherUsersLeftoversStay)
{
    Other_User_Guard guard;
    kwvtest::Reset();
    Dir d;
    ASSERT_FALSE(d.path.empty());
    const int OLD_AGE = HOST_STALE_TEMP_SECONDS + 60;
    fs::create_directories(d / "A_01.INP.~tmpFremd1");
    Write(d / "A_01.INP.~tmpFremd1/projekt.INP", "seins");
    Write(d / "A_01.INP.~tmpFremd2", "seins");
    Age(d / "A_01.INP.~tmpFremd1", OLD_AGE);
    Age(d / "A_01.INP.~tmpFremd2", OLD_AGE);
    ASSERT_TRUE(Make_Others(d / "A_01.INP.~tmpFremd1"));
    ASSERT_TRUE(Make_Others(d / "A_01.INP.~tmpFremd2"));
    testing::internal::CaptureStderr();
    EXPECT_EQ(Host_Remove_Stale_Temps((d / "A_01.INP").c_str()), 0);
    EXPECT_EQ(Host_Remove_Stale_Temps((d / "A_01.INP").c_str()), 0);
    const std::string said = testing::internal::GetCapturedStderr();
    kwvtest::Reset();
    EXPECT_EQ(Read(d / "A_01.INP.~tmpFremd1/projekt.INP"), "seins");
    EXPECT_EQ(Read(d / "A_01.INP.~tmpFremd2"), "seins");
    const std::string first = said.find("Fremd1") != std::string::npos ? "A_01.INP.~tmpFremd1" : "A_01.INP.~tmpFremd2";
    EXPECT_EQ(said, "Tempor\x84re Datei " + (d / first) + " (und 1 weitere) bleibt: sie geh\x94rt dem Benutzer " +
                        Owner_Name(d / first) + "\n");
}

/* A stale temporary folder is emptied through its own descriptor: where
   another user puts a link to a folder of the user's in its place once
   its names are read, the names in the folder of the user's stay, and the
   stale folder's own files go all the same. */
static std::string SWAPPED, PROJECT;

static void Swap_For_A_Link()
{
    fs::rename(SWAPPED, SWAPPED + ".weg");
    fs::create_directory_symlink(PROJECT, SWAPPED);
}

TEST(StaleTemps, AFolderSwappedForALinkLeavesTheLinkedFolderAlone)
{
    kwvtest::Reset();
    Dir d;
    ASSERT_FALSE(d.path.empty());
    PROJECT = d / "projektC";
    SWAPPED = d / "dram/NADS.~tmpAb12Cd";
    fs::create_directories(PROJECT);
    fs::create_directories(SWAPPED);
    for (const char* name : {"1.NAD", "2.NAD", "3.NAD"}) {
        Write(PROJECT + "/" + name, "Projekt C");
        Write(SWAPPED + "/" + name, "halb");
    }
    Age(SWAPPED, HOST_STALE_TEMP_SECONDS + 60);
    kwvtest::At_Kill_Point("stale folder listed", Swap_For_A_Link);
    Host_Remove_Stale_Temp_Folders((d / "dram/NADS").c_str(), Is_Annex_Name_For_Test);
    kwvtest::Reset();
    ASSERT_TRUE(fs::exists(SWAPPED + ".weg")) << "the folder was not swapped once its names were read";
    EXPECT_EQ(Names(PROJECT), (std::vector<std::string>{"1.NAD", "2.NAD", "3.NAD"}));
    EXPECT_EQ(Names(SWAPPED + ".weg"), std::vector<std::string>{});
}

/* The user's file is read through a link of his own as ever; another
   user's link at the name of a file the run reads (the input, the position
   file) is followed for a read no more than for a write: nothing of the
   file behind it is read, and the words name his link. */
TEST(OthersLinks, AreNotReadThrough)
{
    for (const bool others : {true, false}) {
        SCOPED_TRACE(others ? "another user's link" : "a link of the user's own");
        Other_User_Guard guard;
        Dir d;
        ASSERT_FALSE(d.path.empty());
        fs::create_directories(d / "home");
        fs::create_directories(d / "shared");
        Write(d / "home/wichtig.txt", " POS. Zugang:  Geheim123\n");
        const std::string item = d / "shared/K15_01.TXT";
        fs::create_symlink(d / "home/wichtig.txt", item);
        ::chmod((d / "shared").c_str(), 02775);
        if (others) {
            ASSERT_TRUE(Make_Others(item));
        }
        int why = -1;
        errno = 0;
        FILE* f = Host_Open_Regular(item.c_str(), "r", &why);
        FILE* g = Host_Fopen(item.c_str(), "r");
        EXPECT_EQ(f == nullptr, others);
        EXPECT_EQ(g == nullptr, others);
        if (f)
            std::fclose(f);
        if (g)
            std::fclose(g);
        ::chmod((d / "shared").c_str(), 0755);
        if (!others) {
            EXPECT_EQ(why, HOST_READ_OPENED);
            continue;
        }
        EXPECT_EQ(why, HOST_READ_OTHERS_LINK);
        EXPECT_EQ(errno, ELOOP);
        char text[4400];
        ASSERT_TRUE(Host_Others_Link_Text(item.c_str(), text, sizeof text));
        EXPECT_EQ(std::string(text), "die Verkn\x81pfung " + item + " geh\x94rt dem Benutzer " + Owner_Name(item) +
                                         ", sie wird nicht verfolgt");
    }
}

/* The user's own link whose way runs through a folder of another user's:
   he renames that folder away and puts his link to another project of the
   user's in its place. The chain ends at his link as it would at the
   name: nothing is read through it, nothing written or removed, and the
   words name his link. Through folders of the user's own (a link of his
   own among them) the chain is followed as ever. */
TEST(OthersLinks, OneAlongTheWayOfTheUsersOwnLinkEndsIt)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a link of another user's among the user's own ones needs a second owner";
    struct Way {
        const char* name;
        bool others;
    };
    for (const Way w : {Way{"another user's link on the way", true}, Way{"the user's own link on the way", false}}) {
        SCOPED_TRACE(w.name);
        Other_User_Guard guard;
        Dir d;
        ASSERT_FALSE(d.path.empty());
        fs::create_directories(d / "projB");
        fs::create_directories(d / "a");
        fs::create_directories(d / "shared");
        Write(d / "projB/K15_01.PRL", "Liste von Projekt B\n");
        fs::create_directory_symlink(d / "projB", d / "a/sub");
        fs::create_symlink(d / "a/sub/K15_01.PRL", d / "shared/K15_01.PRL");
        if (w.others) {
            ASSERT_TRUE(Make_Others(d / "a/sub"));
        }
        const std::string item = d / "shared/K15_01.PRL";

        EXPECT_EQ(Host_May_Replace(item.c_str()), w.others ? HOST_OTHERS_LINK : HOST_MAY_REPLACE);
        int why = -1;
        FILE* f = Host_Open_Regular(item.c_str(), "r", &why);
        EXPECT_EQ(why, w.others ? HOST_READ_OTHERS_LINK : HOST_READ_OPENED);
        if (f)
            std::fclose(f);
        HostReplacing r;
        FILE* out = Host_Open_Replacing(item.c_str(), &r, 0);
        EXPECT_EQ(out == nullptr, w.others);
        if (out) {
            std::fputs("neue Liste\n", out);
            EXPECT_EQ(Host_Close_Replacing(out, &r, 0), 0);
        }
        EXPECT_EQ(Host_Discard_File(item.c_str()), w.others ? HOST_OTHERS_LINK : 0);
        if (w.others) {
            char text[4400];
            ASSERT_TRUE(Host_Others_Link_Text(item.c_str(), text, sizeof text));
            EXPECT_EQ(std::string(text), "die Verkn\x81pfung " + (d / "a/sub") + " geh\x94rt dem Benutzer " +
                                             Owner_Name(d / "a/sub") + ", sie wird nicht verfolgt");
            EXPECT_EQ(Read(d / "projB/K15_01.PRL"), "Liste von Projekt B\n");
            EXPECT_TRUE(fs::is_symlink(item));
        } else {
            EXPECT_EQ(Read(d / "projB/K15_01.PRL"), "neue Liste\n");
            EXPECT_FALSE(fs::exists(fs::symlink_status(item))) << "the user's own link discarded";
        }
    }
}

/* A replaced file keeps the mode (and owner) of the file it replaces only
   when that one is the user's own: another user's 0666 file at the list's
   name gives the new file the mode of a plain new file, the user's. Where
   the run may not replace his file (a sticky folder not the user's) it is
   named as his, not as the user's old list. */
TEST(OthersFiles, GiveNoModeAndAreNamedAsHis)
{
    Other_User_Guard guard;
    Dir d;
    ASSERT_FALSE(d.path.empty());
    const mode_t mask = ::umask(022);
    fs::create_directories(d / "shared");
    const std::string list = d / "shared/K15_01.PRL";
    Write(list, "seine Liste\n");
    ::chmod(list.c_str(), 0666);
    ::chmod((d / "shared").c_str(), 0777);
    ASSERT_TRUE(Make_Others(list));
    EXPECT_EQ(Host_May_Replace(list.c_str()), HOST_MAY_REPLACE);
    HostReplacing r;
    FILE* f = Host_Open_Replacing(list.c_str(), &r, 0);
    ASSERT_NE(f, nullptr);
    std::fputs("Nachweis erfuellt\n", f);
    EXPECT_EQ(Host_Close_Replacing(f, &r, 0), 0);
    struct stat st;
    ASSERT_EQ(::stat(list.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
    EXPECT_EQ(st.st_uid, ::geteuid());
    EXPECT_EQ(Read(list), "Nachweis erfuellt\n");
    ::umask(mask);

    /* in a sticky folder that is not the user's: his file stays his */
    Write(list, "seine Liste\n");
    ::chmod((d / "shared").c_str(), 01777);
    kwvtest::Set_User_Id(-1);
    ASSERT_TRUE(Make_Others(list));
    kwvtest::Set_User_Id(OTHER_UID + 1);    /* neither folder nor file is the run's user's */
    EXPECT_EQ(Host_May_Replace(list.c_str()), HOST_OTHERS_FILE);
    char target[4096], temp[4096];
    errno = 0;
    EXPECT_EQ(Host_Begin_Replace(list.c_str(), target, sizeof target, temp, sizeof temp), -1);
    EXPECT_EQ(errno, EPERM);
    EXPECT_EQ(Host_Discard_File(list.c_str()), HOST_OTHERS_FILE);
    char text[4400];
    ASSERT_TRUE(Host_Others_Link_Text(list.c_str(), text, sizeof text));
    EXPECT_EQ(std::string(text), list + " geh\x94rt dem Benutzer " + Owner_Name(list));
    kwvtest::Set_User_Id(-1);
    ::chmod((d / "shared").c_str(), 0755);
    EXPECT_EQ(Read(list), "seine Liste\n");
    EXPECT_EQ(Names(d / "shared"), std::vector<std::string>{"K15_01.PRL"});
}

/* Host_End_Replace renames only the file the run made: a name it did not
   make, another user's link there or a file of the user's own, puts
   nothing in the target's place, and what stands there stays. */
TEST(OthersLinks, EndOfAReplacementTakesOnlyTheFileTheRunMade)
{
    for (const bool link : {true, false}) {
        SCOPED_TRACE(link ? "another user's link at the name" : "a file of the user's the run did not make");
        Other_User_Guard guard;
        Dir d;
        ASSERT_FALSE(d.path.empty());
        Write(d / "A_01.PRL", OLD);
        Write(d / "wichtig.txt", "eigene Daten\n");
        const std::string temp = d / "A_01.PRL.~tmpFremd1";
        if (link) {
            fs::create_symlink(d / "wichtig.txt", temp);
            ASSERT_TRUE(Make_Others(temp));
        } else {
            Write(temp, "nicht vom Lauf\n");
        }
        EXPECT_EQ(Host_End_Replace(temp.c_str(), (d / "A_01.PRL").c_str()), -1);
        kwvtest::Set_User_Id(-1);
        EXPECT_EQ(Read(d / "A_01.PRL"), OLD);
        EXPECT_EQ(Read(d / "wichtig.txt"), "eigene Daten\n");
        EXPECT_EQ(fs::is_symlink(temp), link);
        EXPECT_TRUE(fs::exists(fs::symlink_status(temp)));
    }
}

/* The plain doors are not for names another user may reach; taken there
   by mistake they write through no link of his and remove or rename
   nothing of his (where Host_May_Replace says HOST_OTHERS_LINK and
   Host_Begin_Replace refuses, Host_Fopen refuses too). */
TEST(OthersLinks, PlainDoorsRefuseThem)
{
    Other_User_Guard guard;
    Dir d;
    ASSERT_FALSE(d.path.empty());
    fs::create_directories(d / "home");
    fs::create_directories(d / "shared");
    Write(d / "home/wichtig.txt", "eigene Daten\n");
    const std::string item = d / "shared/K15_01.PRL", own = d / "shared/K15_01.INP";
    fs::create_symlink(d / "home/wichtig.txt", item);
    ::chmod((d / "shared").c_str(), 01777);
    ASSERT_TRUE(Make_Others(item));
    if (::geteuid() == 0)
        Write(own, "eigene Eingabe\n");
    EXPECT_EQ(Host_May_Replace(item.c_str()), HOST_OTHERS_LINK);
    errno = 0;
    EXPECT_EQ(Host_Fopen(item.c_str(), "w"), nullptr);
    EXPECT_EQ(errno, ELOOP);
    EXPECT_EQ(Host_Fopen(item.c_str(), "a"), nullptr);
    EXPECT_EQ(Host_Remove(item.c_str()), -1);
    EXPECT_EQ(Host_Rename(item.c_str(), (d / "shared/anders").c_str()), -1);
    if (::geteuid() == 0) {
        EXPECT_EQ(Host_Rename(own.c_str(), item.c_str()), -1);
        EXPECT_EQ(Read(own), "eigene Eingabe\n");
    }
    kwvtest::Set_User_Id(-1);
    ::chmod((d / "shared").c_str(), 0755);
    EXPECT_TRUE(fs::is_symlink(item));
    EXPECT_EQ(Read(d / "home/wichtig.txt"), "eigene Daten\n");
}

/* A folder of another user's on the way of the user's own link, which he
   turns into his link to another project of the user's while the run
   opens the file: what was opened is not read. */
static std::string HIS_FOLDER, PROJECT_B;

static void Turn_His_Folder_Into_His_Link()
{
    fs::rename(HIS_FOLDER, HIS_FOLDER + ".weg");
    fs::create_directory_symlink(PROJECT_B, HIS_FOLDER);
    ::lchown(HIS_FOLDER.c_str(), OTHER_UID, OTHER_UID);
}

TEST(OthersLinks, OneMadeOnTheWayWhileTheFileIsOpenedIsNotReadThrough)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a folder of another user's among the user's own ones needs a second owner";
    kwvtest::Reset();
    Dir d;
    ASSERT_FALSE(d.path.empty());
    HIS_FOLDER = d / "a/sub";
    PROJECT_B = d / "projB";
    fs::create_directories(HIS_FOLDER);
    fs::create_directories(PROJECT_B);
    fs::create_directories(d / "shared");
    Write(HIS_FOLDER + "/K15_01.TXT", "A\nPos1\nseine\n");
    Write(PROJECT_B + "/K15_01.TXT", "Zugang\nGeheim\n123\n");
    ASSERT_EQ(::lchown(HIS_FOLDER.c_str(), OTHER_UID, OTHER_UID), 0);
    const std::string item = d / "shared/K15_01.TXT";
    fs::create_symlink(HIS_FOLDER + "/K15_01.TXT", item);
    kwvtest::At_Kill_Point("read looked at", Turn_His_Folder_Into_His_Link);
    int why = -1;
    FILE* f = Host_Open_Regular(item.c_str(), "r", &why);
    kwvtest::Reset();
    ASSERT_TRUE(fs::is_symlink(HIS_FOLDER)) << "his folder was not turned into his link";
    EXPECT_EQ(f, nullptr);
    EXPECT_EQ(why, HOST_READ_OTHERS_LINK);
    if (f)
        std::fclose(f);
}

}  // namespace
}  // namespace platform_replace_rules_test
