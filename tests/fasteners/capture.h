#ifndef TESTS_FASTENERS_CAPTURE_H
#define TESTS_FASTENERS_CAPTURE_H
/* A print-list stream whose running text the tests read back as bytes, and
   the message boxes recorded by the host stand-in. The text is what the
   calls of Print_List_Text wrote: the lines of the text blocks without their
   leading blank; the paragraph records are left out. */
#include "fasteners/fastener_services.h"
#include "platform/testhooks.h"
#include "support/print_capture.h"

#include <cstdio>
#include <string>

class CaptureStream {
public:
    PrintStream* Stream() { return capture_.Stream(); }

    std::string Text()
    {
        const std::string raw = capture_.Text();
        std::string text;
        size_t pos = 0;
        while (pos < raw.size()) {
            size_t end = raw.find('\n', pos);
            const bool complete = end != std::string::npos;
            if (!complete)
                end = raw.size();
            if (raw[pos] == ' ') {
                text.append(raw, pos + 1, end - pos - 1);
                if (complete)
                    text.push_back('\n');
            }
            pos = complete ? end + 1 : end;
        }
        return text;
    }

    bool Contains(const std::string& part) { return Text().find(part) != std::string::npos; }

private:
    PrintCapture capture_;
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
