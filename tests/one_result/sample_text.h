/* A sample's input file as text: a value at its place replaced (a whole
   number, a real as the writers write one, the edition) and where its
   real numbers stand. */
#ifndef TESTS_ONE_RESULT_SAMPLE_TEXT_H
#define TESTS_ONE_RESULT_SAMPLE_TEXT_H

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

/* The text with the token at the offset replaced. */
inline std::string With_Token(const std::string& text, long offset, int value)
{
    size_t end = text.find_first_of(" \t\r\n", (size_t)offset);
    if (end == std::string::npos)
        end = text.size();
    return text.substr(0, (size_t)offset) + std::to_string(value) + text.substr(end);
}

/* The text with the file's edition (the first value of its second line)
   set. */
inline std::string With_Edition(const std::string& text, int edition)
{
    const size_t line = text.find('\n');
    if (line == std::string::npos)
        return text;
    const size_t token = text.find_first_not_of(" \t", line + 1);
    return token == std::string::npos ? text : With_Token(text, (long)token, edition);
}

/* Where the real numbers of a sample stand (a token with a decimal point),
   up to the national annex's block, which the page does not edit. */
struct RealPlace {
    long offset;
    double value;
    int line, token;            /* from 1 */
};

inline std::vector<RealPlace> Real_Places(const std::string& text)
{
    std::vector<RealPlace> out;
    const size_t end = std::min(text.find("ACTIV_NADNAME"), text.size());
    int line = 1, token = 0;
    for (size_t at = 0; at < end;) {
        if (text[at] == '\n') {
            line++;
            token = 0;
            at++;
            continue;
        }
        if (text[at] == ' ' || text[at] == '\t' || text[at] == '\r') {
            at++;
            continue;
        }
        const size_t stop = std::min(text.find_first_of(" \t\r\n", at), end);
        const std::string word = text.substr(at, stop - at);
        token++;
        char* rest = nullptr;
        const double v = strtod(word.c_str(), &rest);
        if (word.find('.') != std::string::npos && rest && *rest == '\0')
            out.push_back({(long)at, v, line, token});
        at = stop;
    }
    return out;
}

/* The text with the token at the offset replaced by a real, as the
   writers write one. */
inline std::string With_Real(const std::string& text, long offset, double value)
{
    size_t end = text.find_first_of(" \t\r\n", (size_t)offset);
    if (end == std::string::npos)
        end = text.size();
    char number[64];
    snprintf(number, sizeof number, "%f", value);
    return text.substr(0, (size_t)offset) + number + text.substr(end);
}

/* The text with the token-th value (from 1) of its line-th line (from 1)
   replaced. */
inline std::string With_Value(const std::string& text, int line, int token, const char* value)
{
    size_t at = 0;
    for (int l = 1; l < line && at != std::string::npos; l++)
        at = text.find('\n', at) + 1;
    for (int t = 0; t < token; t++) {
        at = text.find_first_not_of(" \t", at);
        if (t + 1 < token)
            at = text.find_first_of(" \t\r\n", at);
    }
    const size_t end = text.find_first_of(" \t\r\n", at);
    return text.substr(0, at) + value + text.substr(end);
}

#endif
