#ifndef TESTS_SUPPORT_TEXT_LINES_H
#define TESTS_SUPPORT_TEXT_LINES_H

/* The lines of a text the program wrote (an input file, a print list, the
   graphic records) and the blank-separated words of a line. */

#include <string>
#include <vector>

/* The lines without their line ends; a last line without one counts. */
inline std::vector<std::string> Split_Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

/* The words of a line between blanks. */
inline std::vector<std::string> Words_Of(const std::string& line)
{
    std::vector<std::string> out;
    size_t from = 0;
    while ((from = line.find_first_not_of(' ', from)) != std::string::npos) {
        size_t to = line.find(' ', from);
        if (to == std::string::npos)
            to = line.size();
        out.push_back(line.substr(from, to - from));
        from = to;
    }
    return out;
}

/* The text lines of a list's input protocol: from its heading to the
   calculation's heading (a line of the input may say "Berechnung" too),
   without the pictures' graphic blocks ("#SHOWGRAFIC" to " -1", or to the
   next record of the writer). */
inline std::vector<std::string> Input_Protocol(const std::string& list)
{
    std::vector<std::string> out;
    bool in = false, graphic = false;
    for (const std::string& l : Split_Lines(list)) {
        if (!in) {
            in = l.find("Eingabeprotokoll") != std::string::npos;
            continue;
        }
        if (l.find("Berechnung") != std::string::npos && l.find("\xCE@") != std::string::npos)
            break;
        if (l.find("#SHOWGRAFIC") != std::string::npos)
            graphic = true;
        else if (graphic && l == " -1")
            graphic = false;
        else if (graphic && l[0] == '#')
            graphic = false;            /* a picture put beside the text ends at the writer's next record */
        if (!graphic && l != " -1")
            out.push_back(l);
    }
    return out;
}

#endif
