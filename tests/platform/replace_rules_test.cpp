#include <gtest/gtest.h>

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
        {"A_01.INP.~tmpFolder", true, OLD_AGE, true},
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
    EXPECT_EQ(Host_Remove_Stale_Temps(target.c_str()), 2);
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

/* A temporary folder becomes a user's folder by a rename: it gets the
   permissions of a plainly created one, and goes with its files. */
TEST(StaleTemps, TemporaryFolderHasPlainPermissionsAndIsRemovedWhole)
{
    Dir d;
    ASSERT_FALSE(d.path.empty());
    char folder[4096];
    ASSERT_EQ(Host_Make_Temp_Folder((d / "NADS").c_str(), folder, sizeof folder), 0);
    EXPECT_EQ(fs::path(folder).filename().string().substr(0, 9), "NADS.~tmp");
    ASSERT_EQ(::mkdir((d / "plain").c_str(), 0777), 0);
    struct stat a, b;
    ASSERT_EQ(::stat(folder, &a), 0);
    ASSERT_EQ(::stat((d / "plain").c_str(), &b), 0);
    EXPECT_EQ(a.st_mode & 07777, b.st_mode & 07777);
    Write(std::string(folder) + "/1.NAD", "x");
    Write(std::string(folder) + "/2.NAD", "y");
    EXPECT_EQ(Host_Remove_Folder(folder), 0);
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_EQ(Host_Remove_Folder(folder), 0);       /* gone already */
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
    SWAPPED = d / "item/A_01.INP.~tmpAb12Cd";
    fs::create_directories(PROJECT);
    fs::create_directories(SWAPPED);
    for (const char* name : {"A_01.INP", "A_02.INP", "B_01.INP"}) {
        Write(PROJECT + "/" + name, "Projekt C");
        Write(SWAPPED + "/" + name, "halb");
    }
    Age(SWAPPED, HOST_STALE_TEMP_SECONDS + 60);
    kwvtest::At_Kill_Point("stale folder listed", Swap_For_A_Link);
    Host_Remove_Stale_Temps((d / "item/A_01.INP").c_str());
    kwvtest::Reset();
    ASSERT_TRUE(fs::exists(SWAPPED + ".weg")) << "the folder was not swapped once its names were read";
    EXPECT_EQ(Names(PROJECT), (std::vector<std::string>{"A_01.INP", "A_02.INP", "B_01.INP"}));
    EXPECT_EQ(Names(SWAPPED + ".weg"), std::vector<std::string>{});
}

}  // namespace
}  // namespace platform_replace_rules_test
