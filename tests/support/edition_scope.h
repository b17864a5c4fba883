#ifndef TESTS_SUPPORT_EDITION_SCOPE_H
#define TESTS_SUPPORT_EDITION_SCOPE_H

/* The EC 3 edition made current for one test and restored afterwards, and a
   substring test for print-list texts. */

#include <string>

#include "base/edition.h"

class EditionScope {
public:
    explicit EditionScope(int edition) : saved_(ACTIVE_EDITION) { Set_Edition(edition); }
    ~EditionScope() { Set_Edition(saved_); }

private:
    int saved_;
};

inline bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

/* How often part stands in text (overlapping places counted). */
inline size_t Occurrences(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        count++;
    return count;
}

#endif
