/* A stand-in for the host's profile manager: a program "Shapesel" in a
   test EXEC folder that writes its arguments to TEMP/argv.txt and the
   choice "IPE200" to TEMP/PROFIL, and the folders it works in. */
#ifndef TESTS_SUPPORT_MANAGER_STAND_IN_H
#define TESTS_SUPPORT_MANAGER_STAND_IN_H

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

/* A new folder below TEMP (or /tmp) whose name starts with the tag. */
inline std::string Temp_Folder(const char* tag)
{
    std::string dir = std::string(std::getenv("TEMP") ? std::getenv("TEMP") : "/tmp") + "/" + tag + "_XXXXXX";
    std::vector<char> buf(dir.begin(), dir.end());
    buf.push_back('\0');
    return mkdtemp(buf.data()) ? std::string(buf.data()) : std::string();
}

inline std::string Read_All(const std::string& path)
{
    std::string s;
    FILE* f = std::fopen(path.c_str(), "r");
    if (!f)
        return s;
    int c;
    while ((c = std::fgetc(f)) != EOF)
        s += (char)c;
    std::fclose(f);
    return s;
}

/* Writes exec/Shapesel, which answers at once or, held, only once
   Release_Manager was called (after ten minutes at the latest), so that "the
   manager still runs" never depends on the machine's speed; its path, or
   empty when it cannot be written. */
inline std::string Make_Manager(const std::string& exec, const std::string& temp, bool held)
{
    std::string path = exec + "/Shapesel";
    FILE* f = std::fopen(path.c_str(), "w");
    if (!f)
        return std::string();
    std::fprintf(f, "#!/bin/sh\nfor a in \"$0\" \"$@\"; do echo \"$a\"; done > '%s/argv.txt'\n"
                    "i=0; while [ %d = 1 ] && [ ! -e '%s/release' ] && [ $i -lt 6000 ]; do sleep 0.1; i=$((i + 1)); done\n"
                    "printf 'IPE200\\n' > '%s/PROFIL'\n",
                 temp.c_str(), held ? 1 : 0, temp.c_str(), temp.c_str());
    std::fclose(f);
    ::chmod(path.c_str(), 0755);
    return path;
}

/* Lets a held manager of the folder temp answer and end. */
inline void Release_Manager(const std::string& temp)
{
    FILE* f = std::fopen((temp + "/release").c_str(), "w");
    if (f)
        std::fclose(f);
}

#endif
