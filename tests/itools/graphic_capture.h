#ifndef TESTS_ITOOLS_GRAPHIC_CAPTURE_H
#define TESTS_ITOOLS_GRAPHIC_CAPTURE_H

/* A temporary stream for the graphic writer's records and helpers to pick
   records out of the written text. */

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "itools/iprlplot.h"
#include "support/text_lines.h"

class StreamCapture {
public:
    StreamCapture() : file_(tmpfile()) {}
    ~StreamCapture()
    {
        if (file_)
            fclose(file_);
    }
    StreamCapture(const StreamCapture&) = delete;
    StreamCapture& operator=(const StreamCapture&) = delete;

    FILE* Stream() { return file_; }
    /* Hands the stream over to a callee that closes it. */
    FILE* Release()
    {
        FILE* f = file_;
        file_ = nullptr;
        return f;
    }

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

    /* The text written since the last call of Take. */
    std::string Take()
    {
        std::string all = Text();
        std::string fresh = all.substr(taken_);
        taken_ = all.size();
        return fresh;
    }

private:
    FILE* file_;
    size_t taken_ = 0;
};

/* Lines that begin with the prefix. */
inline std::vector<std::string> Records(const std::string& text, const std::string& prefix)
{
    std::vector<std::string> found;
    for (const std::string& line : Split_Lines(text))
        if (line.compare(0, prefix.size(), prefix) == 0)
            found.push_back(line);
    return found;
}

/* The text between the bytes 0xAE and 0xAF of a record. */
inline std::string Quoted(const std::string& record)
{
    size_t a = record.find('\xAE');
    size_t b = record.find('\xAF', a == std::string::npos ? 0 : a);
    if (a == std::string::npos || b == std::string::npos)
        return "<none>";
    return record.substr(a + 1, b - a - 1);
}

/* The numbers of a record after its first skip ones (its code and count). */
inline std::vector<double> Record_Numbers(const std::string& record, int skip)
{
    std::vector<double> v;
    const char* p = record.c_str();
    char* end;
    for (;;) {
        double d = strtod(p, &end);
        if (end == p)
            break;
        v.push_back(d);
        p = end;
    }
    v.erase(v.begin(), v.begin() + skip);
    return v;
}

inline bool Starts_With(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

/* The writer's switches as a fresh run has them. */
inline void Reset_Graphic_Switches()
{
    Set_Graphic_Colour_Mode(1);
    Set_Graphic_Fill_Switch(1);
    Set_Dimension_End_Flags(0);
    Enable_Dimension_Stagger();
    Set_Graphic_Axes_Switch(1);
    Reset_Graphic_Extent();
}

#endif
