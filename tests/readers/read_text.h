#ifndef TESTS_READERS_READ_TEXT_H
#define TESTS_READERS_READ_TEXT_H

/* One input file read from its bytes into a fresh job of the icon's
   component: the reader's code, its error as the user reads it, and the
   file the record read writes back. */

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "stahl_ec3/component_order.h"
#include "stahl_ec3/inputfile.h"
#include "stahl_ec3/job.h"
#include "stahl_ec3/komponenten/sample_run.h"

struct ReadOutcome {
    int rc;
    std::string error;          /* the read error as the user reads it */
    std::string written;        /* the file written back from the record read */
};

inline ReadOutcome Read_Text(int icon, const std::string& text)
{
    ReadOutcome o;
    FILE* in = tmpfile();
    EXPECT_NE(in, nullptr);
    if (!in)
        return {-1, "", ""};
    fwrite(text.data(), 1, text.size(), in);
    rewind(in);
    static JobRecord job;
    const int component = Icon_To_Component(icon);
    Init_Job(&job, component);
    o.rc = Read_Input_File(in, &job, component);
    char error[256];
    error[0] = '\0';
    Read_Error_Text(in, error, sizeof error);
    fclose(in);
    o.error = o.rc ? error : "";
    if (o.rc == 0)
        o.written = Written_Back(&job, component);
    return o;
}

#endif
