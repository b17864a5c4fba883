#ifndef TESTS_ITOOLS_LAYOUT_RECORDS_H
#define TESTS_ITOOLS_LAYOUT_RECORDS_H

/* Separates the host's layout records ("#SETYPOS", "#RESERVE",
   "#BOOKMARK", ...) from the rest of a print list, so that tests compare
   the text blocks byte for byte and the layout calls by their order. */

#include <string>
#include <vector>

struct LayoutSplit {
    std::string text;                  /* the print list without the records */
    std::vector<std::string> records;  /* "SETYPOS 1 0.254", ... in order */
};

inline LayoutSplit Split_Layout_Records(const std::string& all)
{
    struct Tag {
        const char* name;
        int lines;       /* lines after the tag line */
    };
    static const Tag TAGS[] = {
        {"#SETFLAGS", 2},    {"#RESERVE", 1},     {"#SETYPOS", 1},       {"#STOREYPOS", 1},
        {"#RESTOREYPOS", 1}, {"#SETMARGINS", 1},  {"#BOOKMARK", 1},      {"#PUSHMARGINS", 0},
        {"#POPMARGINS", 1},  {"#CONVFLAGS", 1},   {"#SETLAYOUT", 1},     {"#SETMARGINSCHAR", 1},
        {"#RESETMAXMARGIN", 0},
    };
    LayoutSplit split;
    size_t pos = 0;
    while (pos < all.size()) {
        size_t end = all.find('\n', pos);
        size_t next = end == std::string::npos ? all.size() : end + 1;
        std::string line = all.substr(pos, next - pos);
        const Tag* tag = nullptr;
        for (const Tag& t : TAGS)
            if (line == std::string(t.name) + "\n")
                tag = &t;
        if (tag == nullptr) {
            split.text += line;
            pos = next;
            continue;
        }
        std::string record = std::string(tag->name).substr(1);
        pos = next;
        for (int i = 0; i < tag->lines && pos < all.size(); i++) {
            end = all.find('\n', pos);
            next = end == std::string::npos ? all.size() : end + 1;
            std::string arg = all.substr(pos, next - pos - (end == std::string::npos ? 0 : 1));
            if (i == 0)
                record += " " + (arg.size() && arg[0] == ' ' ? arg.substr(1) : arg);
            pos = next;
        }
        split.records.push_back(record);
    }
    return split;
}

#endif
