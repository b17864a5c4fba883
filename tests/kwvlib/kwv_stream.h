#ifndef TESTS_KWVLIB_KWV_STREAM_H
#define TESTS_KWVLIB_KWV_STREAM_H

/* Streams of the export-format tests: one over given bytes, and the bytes a
   writer leaves in a fresh one. */

#include <cstdio>
#include <string>

inline FILE* Stream_With(const std::string& bytes)
{
    FILE* f = tmpfile();
    if (f) {
        fwrite(bytes.data(), 1, bytes.size(), f);
        rewind(f);
    }
    return f;
}

inline std::string All_Bytes(FILE* f)
{
    std::string bytes;
    rewind(f);
    int c;
    while ((c = fgetc(f)) != EOF)
        bytes += (char)c;
    return bytes;
}

inline std::string Rest_Of_Stream(FILE* f)
{
    std::string bytes;
    int c;
    while ((c = fgetc(f)) != EOF)
        bytes += (char)c;
    return bytes;
}

#endif
