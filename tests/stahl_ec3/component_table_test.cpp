#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "stahl_ec3/job.h"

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
