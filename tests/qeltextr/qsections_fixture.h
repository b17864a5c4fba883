/* Imported-section tests: a fresh folder as the working folder, the
   file-name base "ABCDEFG", an empty section list, and sample exchange
   texts. */
#ifndef TESTS_QELTEXTR_QSECTIONS_FIXTURE_H
#define TESTS_QELTEXTR_QSECTIONS_FIXTURE_H

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "kwvlib/kwvfile.h"
#include "platform/testhooks.h"
#include "qeltextr/qsections.h"

namespace fs = std::filesystem;

/* A thin-walled section: a plate 20 high and 1 thick along z (cm). */
inline std::string Plate_Text(const char* name = "Blech 200x10            ")
{
    return std::string("\nOBJECT\n1 0 1\n«") + name +
           "»\n"
           "\nNODES 2\n1 0 -10\n2 0 10\n"
           "\nLINES 1\n1 1 2 1\n"
           "\nNEWLINES\n1 1 2 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n -1\n"
           "\nFEMVALUES\n1 25.3\n"
           "\nVALUES\n.A__ 20\n.I11 666.6667\n.I22 1.6667\n.W1+ 66.667\n.W1- -66.667\n.IT_ 6.6667\n"
           ".EY_ 0\n.EZ_ 0\n";
}

/* A thick-walled section: a 4 x 2 rectangle with a round end. */
inline std::string Block_Text()
{
    return "\nOBJECT\n2 0 1\n«Vollquerschnitt         »\n"
           "\nPOLYS 0\n4\n1 0 0 0\n2 4 0 -0.5\n3 4 2 0\n4 0 2 0\n"
           "\nVALUES\n.A__ 9.57\n.ALF 0.1\n.W2- -3.5\n";
}

inline std::string Read_File(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void Write_File(const fs::path& p, const std::string& text)
{
    std::ofstream(p, std::ios::binary) << text;
}

/* A section at the end of the list holding the text. */
inline ImportedSection* Add_Section(int kind, const std::string& text, const char* name = "")
{
    ImportedSection* s = New_Imported_Section();
    s->kind = kind;
    s->size = (int)text.size() + 1;
    s->bytes = (char*)std::malloc(text.size() + 1);
    std::memcpy(s->bytes, text.c_str(), text.size() + 1);
    std::snprintf(s->name, sizeof s->name, "%-24.24s", name);
    return s;
}

class SectionFolderTest : public ::testing::Test {
protected:
    fs::path saved, folder;
    void SetUp() override
    {
        saved = fs::current_path();
        const char* temp = std::getenv("TEMP");
        std::string pattern = std::string(temp ? temp : "/tmp") + "/qsections_XXXXXX";
        char* made = mkdtemp(pattern.data());
        ASSERT_NE(made, nullptr);
        folder = made;
        fs::current_path(folder);
        Set_File_Prefix("ABCDEFG");
        Clear_List();
        kwvtest::Reset();
    }
    void TearDown() override
    {
        Clear_List();
        Set_Store_Extension(".PSX");
        Set_File_Prefix(nullptr);
        fs::current_path(saved);
        fs::remove_all(folder);
        kwvtest::Reset();
    }
    static void Clear_List()
    {
        while (Get_Imported_Section(1) != nullptr)
            Delete_Imported_Section(Get_Imported_Section(1));
    }
};

#endif
