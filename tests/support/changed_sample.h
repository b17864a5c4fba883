#ifndef TESTS_SUPPORT_CHANGED_SAMPLE_H
#define TESTS_SUPPORT_CHANGED_SAMPLE_H

/* A sample's input file with words of its lines replaced: a value the page
   or the check meets only from a file. */

#include <string>
#include <vector>

#include "support/text_lines.h"

/* The line of the fastener block: the first line of the file with its 37
   values (kind, grade, slip-resistant, hole type, ..., tapped hole,
   thread, 2-mm clearance). */
const int FASTENER_LINE = 0;

struct Change {
    int line;                   /* from 1; FASTENER_LINE: the fastener line */
    int word;                   /* from 1 */
    const char* value;
};

/* The text with the changes made, each changed line written with one blank
   before each word as the program writes it; "" when a place is missing. */
inline std::string Changed(const std::string& text, const std::vector<Change>& changes)
{
    std::vector<std::string> lines = Split_Lines(text);
    int fastener = -1;
    for (size_t i = 0; i < lines.size() && fastener < 0; i++)
        if (Words_Of(lines[i]).size() == 37)
            fastener = (int)i;
    for (const Change& c : changes) {
        const int i = c.line == FASTENER_LINE ? fastener : c.line - 1;
        if (i < 0 || i >= (int)lines.size())
            return "";
        std::vector<std::string> w = Words_Of(lines[i]);
        if (c.word < 1 || c.word > (int)w.size())
            return "";
        w[c.word - 1] = c.value;
        std::string line;
        for (const std::string& x : w)
            line += " " + x;
        lines[i] = line;
    }
    std::string out;
    for (const std::string& l : lines)
        out += l + "\n";
    return out;
}

#endif
