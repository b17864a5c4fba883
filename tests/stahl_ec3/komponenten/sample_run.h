#ifndef TESTS_KOMPONENTEN_SAMPLE_RUN_H
#define TESTS_KOMPONENTEN_SAMPLE_RUN_H

/* The sample design items in examples/: the built program run in batch mode
   on a copy of one of them, in a folder of its own. */

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "nad/nad_infile.h"
#include "stahl_ec3/inputfile.h"
#include "stahl_ec3/job.h"

inline std::string Read_File(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline std::string Quote(const std::string& s)
{
    std::string q = "'";
    for (char c : s) {
        if (c == '\'')
            q += "'\\''";
        else
            q += c;
    }
    return q + "'";
}

/* A unique folder below TEMP, removed with everything in it. */
struct TestDir {
    std::string path;
    TestDir()
    {
        const char* temp = getenv("TEMP");
        std::string base = (temp && temp[0]) ? temp : std::filesystem::temp_directory_path().string();
        path = base + "/sample_XXXXXX";
        if (!mkdtemp(&path[0]))
            path.clear();
    }
    ~TestDir()
    {
        if (!path.empty())
            std::filesystem::remove_all(path);
    }
};

/* The input file of the sample K<icon>_01. */
inline std::string Sample_Input(int icon)
{
    return Read_File(std::string(STAHL_SOURCE_DIR) + "/examples/K" + std::to_string(icon) + "_01.INP");
}

/* Runs "stahl_ec3 K<icon> <icon> 1 0 -refresh" on the input text inp, beside
   a copy of the position file of K<icon>_01, and gives the print list (empty
   when none was written); *rc gets the exit code. */
inline std::string Run_Input(int icon, const std::string& inp, int* rc)
{
    namespace fs = std::filesystem;
    TestDir d;
    EXPECT_FALSE(d.path.empty());
    const std::string stem = "K" + std::to_string(icon) + "_01";
    const fs::path examples = fs::path(STAHL_SOURCE_DIR) / "examples";
    std::ofstream(d.path + "/" + stem + ".INP", std::ios::binary) << inp;
    if (fs::exists(examples / (stem + ".TXT")))
        fs::copy_file(examples / (stem + ".TXT"), d.path + "/" + stem + ".TXT");
    const std::string cmd = "cd " + Quote(d.path) + " && EXEC=" + Quote(std::string(STAHL_SOURCE_DIR) + "/exec") +
                            " " + Quote(STAHL_EC3_BIN) + " K" + std::to_string(icon) + " " + std::to_string(icon) +
                            " 1 0 -refresh >/dev/null 2>&1; echo $? >" + Quote(d.path + "/.rc");
    int status = std::system(cmd.c_str());
    (void)status;
    *rc = atoi(Read_File(d.path + "/.rc").c_str());
    return Read_File(d.path + "/" + stem + ".PRL");
}

/* Runs the program on the page of the input text, driven by the script
   (screen 1280 x 1024), beside a copy of the position file of K<icon>_01;
   the input file afterwards, or "" when the run did not end as a page left
   with the end dialog does (the reason in *why). */
inline std::string Saved_After_Script(int icon, const std::string& input, const std::string& script,
                                      std::string* why)
{
    namespace fs = std::filesystem;
    TestDir d;
    if (d.path.empty()) {
        *why = "no folder";
        return "";
    }
    const std::string stem = "K" + std::to_string(icon) + "_01";
    const fs::path examples = fs::path(STAHL_SOURCE_DIR) / "examples";
    std::ofstream(d.path + "/" + stem + ".INP", std::ios::binary) << input;
    fs::copy_file(examples / (stem + ".TXT"), d.path + "/" + stem + ".TXT");
    std::ofstream(d.path + "/script.txt", std::ios::binary) << script;
    const std::string cmd =
        "cd " + Quote(d.path) + " && KWV_BACKEND=headless KWV_SCREEN=1280x1024 KWV_SCRIPT=script.txt EXEC=" +
        Quote(std::string(STAHL_SOURCE_DIR) + "/exec") + " DATA=" + Quote(std::string(STAHL_SOURCE_DIR) + "/data") +
        " " + Quote(STAHL_EC3_BIN) + " K" + std::to_string(icon) + " " + std::to_string(icon) + " 1 0 >" +
        Quote(d.path + "/.out") + " 2>&1; echo $? >" + Quote(d.path + "/.rc");
    if (std::system(cmd.c_str()) != 0) {
        *why = "not started";
        return "";
    }
    const int rc = atoi(Read_File(d.path + "/.rc").c_str());
    const std::string out = Read_File(d.path + "/.out");
    if (rc != 1 || out.find("KWV_SCRIPT") != std::string::npos || out.find("ERROR: ") != std::string::npos) {
        *why = "exit code " + std::to_string(rc) + "\n" + out;
        return "";
    }
    return Read_File(d.path + "/" + stem + ".INP");
}

/* Runs the program on a copy of K<icon>_01 and gives the print list. */
inline std::string Run_Sample(int icon, int* rc)
{
    return Run_Input(icon, Sample_Input(icon), rc);
}

/* The input file the job writes for the component, with the active annex's
   name after it, as a save writes it. */
inline std::string Written_Back(JobRecord* job, int component)
{
    FILE* out = tmpfile();
    EXPECT_NE(out, nullptr);
    if (!out)
        return "";
    EXPECT_EQ(Write_Input_File(out, job, component), 0);
    Write_Active_NAD_Name(out);
    rewind(out);
    std::string back;
    int ch;
    while ((ch = fgetc(out)) != EOF)
        back.push_back((char)ch);
    fclose(out);
    return back;
}

/* A running-text line of the print list (after its leading blank). */
inline bool Has_Line(const std::string& prl, const std::string& line)
{
    return prl.find("\n " + line + "\n") != std::string::npos;
}

#endif
