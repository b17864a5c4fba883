#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "stahl_ec3/component_order.h"
#include "stahl_ec3/job.h"

namespace stahl_ec3_component_table_test {
namespace {

namespace {

std::string Written_Block(JobRecord* job, int component)
{
    FILE* fp = tmpfile();
    EXPECT_NE(fp, nullptr);
    if (!fp)
        return "";
    EXPECT_EQ(Component_Write(fp, job, component), 0) << "component " << component;
    std::string text;
    rewind(fp);
    int c;
    while ((c = fgetc(fp)) != EOF)
        text += (char)c;
    fclose(fp);
    return text;
}

JobRecord* New_Job(int component)
{
    JobRecord* job = (JobRecord*)calloc(1, sizeof(JobRecord));
    Component_Init(job, component);
    return job;
}

/* A fresh job of the component with the block read into it. */
JobRecord* Read_Block(const std::string& block, int component)
{
    JobRecord* job = New_Job(component);
    FILE* fp = tmpfile();
    EXPECT_NE(fp, nullptr);
    if (!fp)
        return job;
    fputs(block.c_str(), fp);
    rewind(fp);
    EXPECT_EQ(Component_Read(fp, job, component), 0) << "component " << component;
    fclose(fp);
    return job;
}

} // namespace

/* Every component of the host's icons reaches its own record through all of
   its operations: the block written from its defaults carries its version
   and reads back into a fresh job; what that job writes reads back and is
   written again unchanged (the defaults themselves are not: a profile name
   is padded and the grade's strengths are filled in by the read); and a
   copy of the record writes the same block as the record. A row that named
   another component's operation or record, or a copy that loses a saved
   value, shows here. */
TEST(ComponentOperations, EveryComponentSavesReadsAndCopiesItsOwnRecord)
{
    for (int icon = COMPONENT_ICON_FIRST + 1; icon <= COMPONENT_ICON_LAST; icon++) {
        const int component = Icon_To_Component(icon);
        JobRecord* original = New_Job(component);
        Component_Defaults(original, component);
        const std::string block = Written_Block(original, component);
        const std::string version = " " + std::to_string(Component_Block_Version(component)) + "\n";
        EXPECT_EQ(block.substr(0, version.size()), version) << "component " << component;

        JobRecord* read = Read_Block(block, component);
        const std::string saved = Written_Block(read, component);
        JobRecord* read_again = Read_Block(saved, component);
        EXPECT_EQ(Written_Block(read_again, component), saved) << "component " << component;

        JobRecord* copy = New_Job(component);
        Component_Copy(original, copy, component);
        EXPECT_EQ(Written_Block(copy, component), block) << "component " << component;

        free(original);
        free(read);
        free(read_again);
        free(copy);
    }
}

/* Component 0 and numbers outside the table have no record: a copy
   touches nothing. */
TEST(ComponentOperations, CopyWithoutComponentLeavesTheTarget)
{
    JobRecord* src = New_Job(10);
    Component_Defaults(src, 10);
    JobRecord* dst = New_Job(10);
    const std::string before = Written_Block(dst, 10);
    for (int component : { 0, 13, 21, -1 })
        Component_Copy(src, dst, component);
    Component_Copy(nullptr, dst, 10);
    Component_Copy(src, nullptr, 10);
    EXPECT_EQ(Written_Block(dst, 10), before);
    free(src);
    free(dst);
}

namespace {

std::string Text_Of(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/* The numbers that lead the rows of a table's body: each line that opens
   with "{ <number>,". */
std::vector<int> Row_Leads(const std::string& body)
{
    std::vector<int> leads;
    std::istringstream lines(body);
    std::string line;
    while (std::getline(lines, line)) {
        size_t i = line.find_first_not_of(" \t");
        if (i == std::string::npos || line[i] != '{')
            continue;
        i = line.find_first_not_of(" ", i + 1);
        size_t j = i;
        while (j < line.size() && isdigit((unsigned char)line[j]))
            j++;
        const size_t comma = line.find_first_not_of(" ", j);
        if (j > i && comma != std::string::npos && line[comma] == ',')
            leads.push_back(std::stoi(line.substr(i, j - i)));
    }
    return leads;
}

} // namespace

/* Every table with one row per component (its rows led by the component
   numbers of the icons after the first, in their order) is held to that
   order by the compiler and named in the README's recipe for a new
   component: a sixteenth component without its row in one of them does
   not compile, and the recipe says which rows it needs. */
TEST(ComponentTables, EveryTableOfTheComponentsIsHeldToTheIconOrder)
{
    std::vector<int> icon_order(COMPONENT_OF_ICON + 1, COMPONENT_OF_ICON + N_COMPONENT_ICONS);
    const std::string readme = Text_Of(std::string(STAHL_SOURCE_DIR) + "/README.md");
    ASSERT_FALSE(readme.empty());
    std::vector<std::string> tables;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(STAHL_SOURCE_DIR) + "/src")) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h")
            continue;
        const std::string text = Text_Of(entry.path());
        for (size_t at = text.find("[] = {"); at != std::string::npos; at = text.find("[] = {", at + 1)) {
            size_t name_start = at;
            while (name_start > 0 && (isalnum((unsigned char)text[name_start - 1]) || text[name_start - 1] == '_'))
                name_start--;
            const size_t to = text.find("\n};", at);
            if (to == std::string::npos || Row_Leads(text.substr(at, to - at)) != icon_order)
                continue;
            const std::string name = text.substr(name_start, at - name_start);
            tables.push_back(name);
            const bool held = text.find("Rows_In_Icon_Order(" + name + ")") != std::string::npos;
            EXPECT_TRUE(held) << name << " in " << entry.path() << " is not held to the icon order";
            EXPECT_NE(readme.find("`" + name + "`"), std::string::npos) << name << " is not named in the README";
        }
    }
    /* the tables the scan must find, so that it cannot pass by finding none */
    for (const char* known : {"COMPONENT_PRINTS", "COMBINATION_CHECKS", "LOAD_COLUMNS", "COMPONENT_PAGES",
                              "LOAD_TABLE_LAYOUTS", "RECORD_SPANS"})
        EXPECT_NE(std::find(tables.begin(), tables.end(), known), tables.end()) << known;
}

}  // namespace
}  // namespace stahl_ec3_component_table_test
