#ifndef TESTS_FASTENERS_CAPTURE_H
#define TESTS_FASTENERS_CAPTURE_H
/* A print-list stream whose running text the tests read back as bytes,
   and the message boxes recorded by the host stand-in. */
#include "fasteners/pending_frame.h"

#include "platform/testhooks.h"

#include <cstdio>
#include <string>

class CaptureStream {
public:
    CaptureStream() : file_(tmpfile()) {}
    ~CaptureStream() { if (file_) fclose(file_); }
    CaptureStream(const CaptureStream&) = delete;
    CaptureStream& operator=(const CaptureStream&) = delete;

    PrintStream* Stream() { return reinterpret_cast<PrintStream*>(file_); }

    std::string Text()
    {
        std::string text;
        fflush(file_);
        long end = ftell(file_);
        rewind(file_);
        text.resize(end > 0 ? (size_t)end : 0);
        if (end > 0 && fread(&text[0], 1, (size_t)end, file_) != (size_t)end)
            text.clear();
        fseek(file_, 0, SEEK_END);
        return text;
    }

    bool Contains(const std::string& part) { return Text().find(part) != std::string::npos; }

private:
    FILE* file_;
};

inline void Reset_Messages() { kwvtest::Reset(); }
inline int Message_Count() { return (int)kwvtest::Messages().size(); }

inline void Set_NA_DE(int flag) { Get_NAD_EC3_Params()->na_de_flag = flag; }

/* Reads a block from an inline text through a temporary file. */
inline FILE* Text_File(const std::string& text)
{
    FILE* f = tmpfile();
    fwrite(text.data(), 1, text.size(), f);
    rewind(f);
    return f;
}

#endif
