#ifndef TESTS_SUPPORT_PRINT_CAPTURE_H
#define TESTS_SUPPORT_PRINT_CAPTURE_H

/* A print-list stream for tests: a temporary file written through a stdio
   table of our own, registered as the host's KWV_STDIO_FCT, with the text
   writer reset to its fresh state. Text() gives the bytes written so far.
   Fail_After(n) makes every fprintf through the table after the next n fail. */

#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/vodudiredu.h"
#include "stahl_ec3/textout.h"

namespace printcapture {

inline int& Writes_Left()
{
    static int left = -1; /* -1: never fail */
    return left;
}

inline int Table_Fprintf(FILE* f, const char* format, ...)
{
    if (Writes_Left() == 0)
        return -1;
    if (Writes_Left() > 0)
        Writes_Left()--;
    va_list args;
    va_start(args, format);
    int n = vfprintf(f, format, args);
    va_end(args);
    return n;
}

inline KWVStdioTable* Table()
{
    static KWVStdioTable table = {};
    table.count = 18;
    table.fprintf_fn = Table_Fprintf;
    return &table;
}

} // namespace printcapture

class PrintCapture {
public:
    PrintCapture() : saved_(KWV_STDIO_FCT)
    {
        file_ = tmpfile();
        KWV_STDIO_FCT = printcapture::Table();
        printcapture::Writes_Left() = -1;
        Reset_Text_Writer();
    }
    ~PrintCapture()
    {
        if (file_)
            fclose(file_);
        KWV_STDIO_FCT = saved_;
        printcapture::Writes_Left() = -1;
        Reset_Text_Writer();
    }
    PrintCapture(const PrintCapture&) = delete;
    PrintCapture& operator=(const PrintCapture&) = delete;

    PrintStream* Stream() { return file_; }

    std::string Text()
    {
        std::string text;
        if (!file_)
            return text;
        fflush(file_);
        long end = ftell(file_);
        rewind(file_);
        int c;
        while ((c = fgetc(file_)) != EOF)
            text.push_back((char)c);
        fseek(file_, end, SEEK_SET);
        return text;
    }

    void Fail_After(int writes) { printcapture::Writes_Left() = writes; }

private:
    FILE* file_;
    KWVStdioTable* saved_;
};

#endif
