/*
 * Checks the print control block of an input file against exact text: a version number, a line of
 * settings, then the length and text of the remarks. Most tests start from a zeroed and defaulted
 * record, write it to or read it from a temporary stream, and compare fields or bytes. Several put
 * a further number behind the block, so that a reader taking too much or too little is noticed.
 * Remarks are heap text owned by the record, which is why the tests free them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "stahl_ec3/job.h"
#include "stahl_ec3/prtctrl.h"
#include "support/stream_text.h"

namespace stahl_ec3_prtctrl_test {
namespace {

namespace {

PrintControl Fresh()
{
    // The local record starts with indeterminate bytes. Zeroing makes remarks null before
    // PrintControl_Defaults, which would otherwise meet a stray pointer.
    PrintControl pc;
    memset(&pc, 0, sizeof pc);
    PrintControl_Defaults(&pc);
    return pc;
}

} // namespace

TEST(PrintControlBlock, WrittenAfterInitJob)
{
    JobRecord* job = (JobRecord*)calloc(1, sizeof(JobRecord));
    Init_Job(job, 10);
    FILE* fp = tmpfile();
    ASSERT_EQ(Write_PrintControl(fp, &job->print), 0);
    // Version 7, fifteen values, then remarks length 0 with no text behind it.
    EXPECT_EQ(Stream_Text(fp), " 7\n 1 0 0 1 1 0.000000 0 1 1 1 1 1 0 0 0.000000\n 0\n");
    fclose(fp);
    free(job);
}

TEST(PrintControlBlock, FieldOrderDetailAndScaleFifthAndSixth)
{
    PrintControl pc = Fresh();
    // The values differ from one another, so swapped fields show: detail is the 2 in fifth place,
    // scale the 20.000000 in sixth, detailed_load the -3 in twelfth, tolerance comes last.
    pc.detail = DETAIL_FULL;
    pc.scale = 20.0;
    pc.annex_params = 1;
    pc.detailed_load = -3;
    pc.tolerance = 2.5;
    FILE* fp = tmpfile();
    ASSERT_EQ(Write_PrintControl(fp, &pc), 0);
    EXPECT_EQ(Stream_Text(fp), " 7\n 1 0 1 1 2 20.000000 1 1 1 1 1 -3 0 0 2.500000\n 0\n");

    PrintControl back = Fresh();
    // Back to the version number; C also requires repositioning between writing and reading on one
    // stream.
    rewind(fp);
    ASSERT_EQ(Read_PrintControl(fp, &back), 0);
    EXPECT_EQ(back.detail, DETAIL_FULL);
    EXPECT_EQ(back.scale, 20.0);
    EXPECT_EQ(back.annex_params, 1);
    EXPECT_EQ(back.detailed_load, -3);
    EXPECT_EQ(back.tolerance, 2.5);
    EXPECT_EQ(back.remarks, nullptr);
    fclose(fp);
}

TEST(PrintControlBlock, RemarksWithBlanksRoundTrip)
{
    const char* text = "Dies ist ein Text mit Blanks.";     /* 29 characters, 4 blanks */
    ASSERT_EQ(strlen(text), 29u);
    PrintControl pc = Fresh();
    pc.remarks = strdup(text);
    FILE* fp = tmpfile();
    ASSERT_EQ(Write_PrintControl(fp, &pc), 0);
    std::string written = Stream_Text(fp);
    // Each blank becomes one "~", so the stored length stays 29.
    EXPECT_NE(written.find("\n 29 Dies~ist~ein~Text~mit~Blanks.\n"), std::string::npos) << written;
    EXPECT_STREQ(pc.remarks, text);                  /* memory keeps its blanks */

    PrintControl back = Fresh();
    rewind(fp);
    ASSERT_EQ(Read_PrintControl(fp, &back), 0);
    EXPECT_STREQ(back.remarks, text);
    fclose(fp);
    free(pc.remarks);
    free(back.remarks);
}

TEST(PrintControlBlock, TwoLineRemarksReadFromLfAndCrlfFiles)
{
    // The length 11 is 7 for "Zeile~1", 1 for the line break and 3 for "Z~2". The CRLF file holds
    // one byte more there but keeps the 11, so a break counts once.
    const std::string lf = " 7\n 1 0 0 1 1 0.000000 0 1 1 1 1 1 0 0 0.000000\n 11 Zeile~1\nZ~2\n 1";
    const std::string crlf = " 7\r\n 1 0 0 1 1 0.000000 0 1 1 1 1 1 0 0 0.000000\r\n 11 Zeile~1\r\nZ~2\r\n 1";
    for (const std::string& file : { lf, crlf }) {
        FILE* fp = Stream_Of(file);
        PrintControl pc = Fresh();
        ASSERT_EQ(Read_PrintControl(fp, &pc), 0);
        EXPECT_STREQ(pc.remarks, "Zeile 1\nZ 2");
        int next = 0;
        EXPECT_EQ(fscanf(fp, "%d", &next), 1);      /* stream stands behind the text */
        EXPECT_EQ(next, 1);
        fclose(fp);
        free(pc.remarks);
    }
}

TEST(PrintControlBlock, Version4ReadsTwelveFieldsAndNoRemarks)
{
    // Without a remarks length in this version, the 5 must stay unread; taken as a length it would
    // swallow what follows.
    FILE* fp = Stream_Of(" 4\n 0 1 0 0 2 25.0 1 0 0 0 0 0 1\n 5");
    PrintControl pc = Fresh();
    pc.application_flag = 0;
    ASSERT_EQ(Read_PrintControl(fp, &pc), 0);
    EXPECT_EQ(pc.graphic, 0);
    EXPECT_EQ(pc.additional_info, 1);
    EXPECT_EQ(pc.input_params, 0);
    EXPECT_EQ(pc.detail, 2);
    EXPECT_EQ(pc.scale, 25.0);
    EXPECT_EQ(pc.annex_params, 1);
    EXPECT_EQ(pc.intermediate_results, 0);
    EXPECT_EQ(pc.sketches, 0);
    EXPECT_EQ(pc.detailed_load, 0);
    EXPECT_EQ(pc.numbering_suppressed, 1);
    EXPECT_EQ(pc.application_flag, 0);
    EXPECT_EQ(pc.tolerance, 0.0);
    EXPECT_EQ(pc.remarks, nullptr);
    int next = 0;
    EXPECT_EQ(fscanf(fp, "%d", &next), 1);
    EXPECT_EQ(next, 5);
    fclose(fp);
}

TEST(PrintControlBlock, ReadErrors)
{
    // The last three fail only after the settings were read; even then no partial text may remain
    // in remarks.
    const char* const bad[] = {
        "",                                                         /* no version */
        " 8\n 1 0 0 1 1 0.0 0 1 1 1 1 1 0 0 0.0\n 0\n",             /* newer block */
        " 0\n 1 0 0 1 1 0.0 0 1\n",                                 /* only eight values */
        " 7\n 1 0 0 1 1 0.0 0 1 1 1 1 1 0 0 0.0\n -3 abc\n",        /* negative length */
        " 7\n 1 0 0 1 1 0.0 0 1 1 1 1 1 0 0 0.0\n 2000000000 abc\n", /* absurd length */
        " 7\n 1 0 0 1 1 0.0 0 1 1 1 1 1 0 0 0.0\n 10 abc",          /* file ends early */
    };
    for (const char* text : bad) {
        FILE* fp = Stream_Of(text);
        PrintControl pc = Fresh();
        EXPECT_EQ(Read_PrintControl(fp, &pc), 1) << text;
        EXPECT_EQ(pc.remarks, nullptr) << text;
        fclose(fp);
    }
    PrintControl pc = Fresh();
    EXPECT_EQ(Read_PrintControl(nullptr, &pc), 1);
    EXPECT_EQ(Write_PrintControl(nullptr, &pc), 1);
}

TEST(PrintControlBlock, DefaultsFreeTheRemarks)
{
    PrintControl pc = Fresh();
    pc.remarks = strdup("alt");
    pc.graphic = 0;
    PrintControl_Defaults(&pc);
    EXPECT_EQ(pc.remarks, nullptr);
    EXPECT_EQ(pc.graphic, 1);
}

TEST(PrintControlBlock, CopyTakesAFreshRemarksText)
{
    PrintControl src = Fresh();
    src.remarks = strdup("Text");
    src.detail = 0;
    PrintControl dst = Fresh();
    Copy_PrintControl(&src, &dst);
    EXPECT_EQ(dst.detail, 0);
    ASSERT_NE(dst.remarks, nullptr);
    // Each record frees its own text, so a shared pointer would be freed twice below.
    EXPECT_NE(dst.remarks, src.remarks);
    EXPECT_STREQ(dst.remarks, "Text");
    free(src.remarks);
    free(dst.remarks);
}

TEST(ModuleCode, Application152)
{
    // Two characters and the terminator fill code and number exactly; only the folder call is
    // given a size.
    char code[3], number[3], folder[16];
    Get_Module_Code(code);
    Get_Module_Number(number);
    Get_Product_Folder(folder, sizeof folder);
    EXPECT_STREQ(code, "MA");
    EXPECT_STREQ(number, "03");
    EXPECT_STREQ(folder, "Y7-EC303");
}

}  // namespace
}  // namespace stahl_ec3_prtctrl_test
