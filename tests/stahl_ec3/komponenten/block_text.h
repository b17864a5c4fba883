#ifndef TESTS_KOMPONENTEN_BLOCK_TEXT_H
#define TESTS_KOMPONENTEN_BLOCK_TEXT_H

/* A component's file block as text: written through its writer, read back
   through its reader. */

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

/* Record may be const: the writers of the older blocks take const
   records, the newer ones do not. */
template <class Writer, class Record>
std::string Block_Written(Writer write, Record* r)
{
    FILE* f = tmpfile();
    EXPECT_EQ(write(f, r), 0);
    std::string text;
    rewind(f);
    int c;
    while ((c = fgetc(f)) != EOF)
        text.push_back((char)c);
    fclose(f);
    return text;
}

template <class Reader, class Record>
int Block_Read(Reader read, const std::string& text, Record* r)
{
    FILE* f = tmpfile();
    fputs(text.c_str(), f);
    rewind(f);
    int result = read(f, r);
    fclose(f);
    return result;
}

#endif
