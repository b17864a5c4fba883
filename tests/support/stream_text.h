#ifndef TESTS_SUPPORT_STREAM_TEXT_H
#define TESTS_SUPPORT_STREAM_TEXT_H

/* A temporary stream's text and a temporary stream that holds a text: what
   the tests of the writers and readers of the input file and the print list
   take from and give to the program. */

#include <cstdio>
#include <string>

/* Reads back what was written into the stream, from its start. */
inline std::string Stream_Text(FILE* fp)
{
    std::string text;
    fflush(fp);
    rewind(fp);
    int c;
    while ((c = fgetc(fp)) != EOF)
        text += (char)c;
    return text;
}

/* A temporary stream holding text, at its start. */
inline FILE* Stream_Of(const std::string& text)
{
    FILE* fp = tmpfile();
    fwrite(text.data(), 1, text.size(), fp);
    rewind(fp);
    return fp;
}

#endif
