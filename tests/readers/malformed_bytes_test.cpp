/* The readers of the input file on damaged bytes: every line of every sample
   in turn gets a cut-off multi-byte sequence, bytes 0x80-0xFF, a NUL, an
   over-long word, an over-long line, or the file ends there without its
   newline. Each read ends in a clean read or a read error that names the
   line; none reads past its buffers (the sanitizer build stops on that), and
   a record read from damaged bytes writes a file that opens again. */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "kwvlib/field_decl.h"
#include "stahl_ec3/component_order.h"
#include "stahl_ec3/inputfile.h"
#include "stahl_ec3/job.h"
#include "stahl_ec3/komponenten/sample_run.h"
#include "support/edition_scope.h"
#include "readers/read_text.h"

namespace readers_malformed_bytes_test {
namespace {

namespace {

using Outcome = ReadOutcome;

/* Read with the edition kept: the file's edition line switches it. */
Outcome Read_Bytes(int icon, const std::string& bytes)
{
    EditionScope keep(ACTIVE_EDITION);
    return Read_Text(icon, bytes);
}

/* Offsets of the starts of the lines of text (one past the last newline
   counts when text goes on). */
std::vector<size_t> Line_Starts(const std::string& text)
{
    std::vector<size_t> starts;
    for (size_t at = 0; at < text.size(); at = text.find('\n', at) + 1) {
        starts.push_back(at);
        if (text.find('\n', at) == std::string::npos)
            break;
    }
    return starts;
}

struct Damage {
    const char* name;
    std::string (*apply)(const std::string& text, size_t start, size_t end);   /* end: at the line's '\n' */
};

const Damage DAMAGES[] = {
    /* a two-byte sequence cut off at the line's end, and one whose lead byte
       stands alone before a blank */
    { "cut-off sequence at the end", [](const std::string& t, size_t, size_t e) { return t.substr(0, e) + "\xC3" + t.substr(e); } },
    { "cut-off sequence in the line",
      [](const std::string& t, size_t s, size_t) { return t.substr(0, s) + "\xE2\x82 " + t.substr(s); } },
    /* the line's first word replaced by bytes of the upper half */
    { "bytes 0x80-0xFF",
      [](const std::string& t, size_t s, size_t e) {
          const size_t from = t.find_first_not_of(' ', s);
          const size_t to = from < e ? std::min(t.find(' ', from), e) : e;
          return from < e ? t.substr(0, from) + "\x80\xA0\xBF\xC0\xFE\xFF" + t.substr(to) : t;
      } },
    { "NUL in the line",
      [](const std::string& t, size_t s, size_t e) { return t.substr(0, s + (e - s) / 2) + std::string(1, '\0') + t.substr(s + (e - s) / 2); } },
    /* a word far longer than any field or name buffer */
    { "over-long word", [](const std::string& t, size_t s, size_t) { return t.substr(0, s) + std::string(5000, '7') + " " + t.substr(s); } },
    { "over-long line", [](const std::string& t, size_t s, size_t) { return t.substr(0, s) + std::string(20000, ' ') + t.substr(s); } },
    /* the file ends within this line, without its newline */
    { "no final newline", [](const std::string& t, size_t, size_t e) { return t.substr(0, e); } },
};

} // namespace

TEST(MalformedBytes, EveryLineOfEverySampleReadsCleanlyOrNamesItsError)
{
    for (int icon = COMPONENT_ICON_FIRST; icon <= COMPONENT_ICON_LAST; icon++) {
        const std::string sample = Sample_Input(icon);
        ASSERT_FALSE(sample.empty()) << "K" << icon;
        const std::vector<size_t> starts = Line_Starts(sample);
        for (size_t line = 0; line < starts.size(); line++) {
            const size_t start = starts[line];
            size_t end = sample.find('\n', start);
            if (end == std::string::npos)
                end = sample.size();
            for (const Damage& d : DAMAGES) {
                const Outcome o = Read_Bytes(icon, d.apply(sample, start, end));
                const std::string where = "K" + std::to_string(icon) + " line " + std::to_string(line + 1) + ": " + d.name;
                ASSERT_TRUE(o.rc == 0 || o.rc == 1) << where << " gives " << o.rc;
                if (o.rc == 1) {
                    /* "Zeile 12: ... ist keine lesbare Zahl", "Zeile 30: die Datei
                       endet vor dem letzten Wert", or a refused value with its field */
                    EXPECT_EQ(o.error.rfind("Zeile ", 0), 0u) << where << ": " << o.error;
                } else {
                    /* what was read writes a file that reads again */
                    EXPECT_EQ(Read_Bytes(icon, o.written).rc, 0) << where;
                }
            }
        }
    }
}

/* The whole file of bytes 0x80-0xFF, of NULs, empty, or a lone lead byte:
   a read error, never a record. */
TEST(MalformedBytes, FilesWithoutAnyTextAreReadErrors)
{
    std::string high;
    for (int b = 0x80; b <= 0xFF; b++)
        high.push_back((char)b);
    const std::string FILES[] = { "", high, std::string(64, '\0'), "\xC3", "\xEF\xBB\xBF" };
    for (const std::string& bytes : FILES)
        for (int icon = COMPONENT_ICON_FIRST; icon <= COMPONENT_ICON_LAST; icon++) {
            const Outcome o = Read_Bytes(icon, bytes);
            EXPECT_EQ(o.rc, 1) << "K" << icon << " " << bytes.size() << " bytes";
        }
}

}  // namespace
}  // namespace readers_malformed_bytes_test
