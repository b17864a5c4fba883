/* The texts and bytes the profile tests compare: a temporary stream's
   text, a file's bytes, and a profile block read from its text. */
#ifndef TESTS_PROFILES_PROFILE_TEST_TEXT_H
#define TESTS_PROFILES_PROFILE_TEST_TEXT_H

#include <cstdio>
#include <string>
#include <vector>

#include "profiles/profile.h"

/* All the stream holds, from its start. */
inline std::string Text_Of(FILE* f)
{
    std::string s;
    std::rewind(f);
    int c;
    while ((c = std::fgetc(f)) != EOF)
        s += (char)c;
    return s;
}

/* The file's bytes; none when it cannot be opened. */
inline std::vector<unsigned char> File_Bytes(const std::string& path)
{
    std::vector<unsigned char> b;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return b;
    int c;
    while ((c = std::fgetc(f)) != EOF)
        b.push_back((unsigned char)c);
    std::fclose(f);
    return b;
}

/* Profile_Read on the text; its result. */
inline int Read_Text(const std::string& text, ProfileRecord* p)
{
    FILE* f = std::tmpfile();
    std::fputs(text.c_str(), f);
    std::rewind(f);
    int rc = Profile_Read(f, p);
    std::fclose(f);
    return rc;
}

#endif
