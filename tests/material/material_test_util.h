#ifndef TESTS_MATERIAL_UTIL_H
#define TESTS_MATERIAL_UTIL_H
/* Small helpers of the material tests: in-memory files and captured print
   lists. Print-list lines are found as substrings, so they hold whatever
   paragraph records the writer puts around them. */
#include <cstdio>
#include <string>

inline FILE* Bytes_File(const std::string& bytes)
{
    FILE* f = tmpfile();
    fwrite(bytes.data(), 1, bytes.size(), f);
    rewind(f);
    return f;
}

inline std::string File_Text(FILE* f)
{
    fflush(f);
    std::string s;
    rewind(f);
    int c;
    while ((c = fgetc(f)) != EOF)
        s += (char)c;
    return s;
}

#endif
