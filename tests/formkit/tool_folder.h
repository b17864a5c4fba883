#ifndef TESTS_FORMKIT_TOOL_FOLDER_H
#define TESTS_FORMKIT_TOOL_FOLDER_H

/* Stand-in programs of the host's tools: shell scripts written into a
   fresh EXEC folder of the test, and the helpers to look at what they did. */

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/vodudiredu.h"

inline std::string Fresh_Folder(const char* tag)
{
    std::string dir = std::string(std::getenv("TEMP") ? std::getenv("TEMP") : "/tmp") + "/" + tag + "_XXXXXX";
    std::vector<char> buf(dir.begin(), dir.end());
    buf.push_back('\0');
    return mkdtemp(buf.data()) ? std::string(buf.data()) : std::string();
}

inline bool Write_File(const std::string& path, const std::string& bytes)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    return std::fclose(f) == 0;
}

inline std::string Read_File(const std::string& path)
{
    std::string s;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return s;
    int c;
    while ((c = std::fgetc(f)) != EOF)
        s += (char)c;
    std::fclose(f);
    return s;
}

inline bool File_Is_There(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

/* A tool that writes its arguments, one a line, to <folder>/<name>.args
   and then runs the shell lines of body. */
inline void Make_Tool(const std::string& folder, const std::string& name, const std::string& body)
{
    std::string path = folder + "/" + name;
    Write_File(path, "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '" + folder + "/" + name +
                         ".args'\n" + body + "\n");
    ::chmod(path.c_str(), 0755);
}

/* Shell lines of a tool that runs until the test releases the tools of
   the folder (Wait_For_Tools), so that "the tool still runs" never depends
   on how fast the machine is; unreleased, it ends after ten minutes. */
inline std::string Held_Until_Released(const std::string& folder)
{
    return "i=0; while [ ! -e '" + folder + "/release' ] && [ $i -lt 6000 ]; do sleep 0.1; i=$((i + 1)); done";
}

/* Releases the held tools of the folder and waits until no program started
   without waiting runs any more (a minute at most: a loaded machine). */
inline void Wait_For_Tools(const std::string& folder)
{
    Write_File(folder + "/release", "");
    for (int i = 0; i < 6000 && FindKWVWindow("", 0); i++)
        KWVSleep(10);
}

inline int Count_Calls_Starting(const std::vector<std::string>& calls, const std::string& prefix)
{
    int n = 0;
    for (const std::string& c : calls)
        if (c.compare(0, prefix.size(), prefix) == 0)
            n++;
    return n;
}

#endif
