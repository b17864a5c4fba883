/* A page session that ends without a save leaves beside the item the print
   list of its input file as it stands on disk, whatever the session wrote
   from unsaved values: every road below ends with the list a batch run
   writes for the file, and a PDF beside it made from that list. */
#include <gtest/gtest.h>


#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "forms/compforms.h"
#include "kwvlib/kwvmem.h"
#include "platform/prlview.h"
#include "platform/testhooks.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/mainloop.h"
#include "stahl_ec3/stahl_ec3.h"
#include "support/headless_page.h"

namespace fs = std::filesystem;

namespace {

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
        Load_Table_To_Records(&JOB);
        if (JOB.loads)
            Free_Tracked(__FILE__, __LINE__, "null", JOB.loads);
        JOB.loads = nullptr;
        JOB.n_loads = 0;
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
    int Session(const std::string& folder, const std::string& script, bool closed)
    {
        Host();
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
};

}

TEST_F(LeaveRoads, EveryRoadEndsWithTheListOfTheFileOnDisk)
{
    const fs::path examples = fs::path(STAHL_SOURCE_DIR) / "examples";
    int n = 0;
    for (const LeaveRoad& r : ROADS) {
        SCOPED_TRACE(r.name);
        const std::string folder = dir + "/" + std::to_string(n++);
        fs::create_directory(folder);
        fs::copy_file(examples / "K15_01.INP", folder + "/K15_01.INP");
        fs::copy_file(examples / "K15_01.TXT", folder + "/K15_01.TXT");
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
    const fs::path examples = fs::path(STAHL_SOURCE_DIR) / "examples";
    const std::string folder = dir + "/untouched";
    fs::create_directory(folder);
    fs::copy_file(examples / "K15_01.INP", folder + "/K15_01.INP");
    fs::copy_file(examples / "K15_01.TXT", folder + "/K15_01.TXT");
    std::ofstream(folder + "/K15_01.PRL", std::ios::binary) << "kept";
    EXPECT_EQ(Session(folder, LEAVE_NO_SAVE, false), 0);
    EXPECT_EQ(Read_File_Bytes(folder + "/K15_01.PRL"), "kept");
}
