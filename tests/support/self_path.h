/* The path of the running test program, for tests that start it again as a
   child (empty when it cannot be read). */
#ifndef TESTS_SUPPORT_SELF_PATH_H
#define TESTS_SUPPORT_SELF_PATH_H

#include <string>

#include <unistd.h>

inline std::string Self_Path()
{
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return "";
    self[n] = '\0';
    return self;
}

#endif
