#ifndef TESTS_SUPPORT_SHELL_OUTPUT_H
#define TESTS_SUPPORT_SHELL_OUTPUT_H

/* Tools of the test machine run through the shell: their standard output,
   and whether a tool is installed (poppler-utils may be missing). */

#include <cstdio>
#include <cstdlib>
#include <string>

inline std::string Shell_Output(const std::string& command)
{
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (p == nullptr)
        return out;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, p)) > 0)
        out.append(buffer, n);
    pclose(p);
    return out;
}

inline bool Have_Tool(const char* tool)
{
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

#endif
