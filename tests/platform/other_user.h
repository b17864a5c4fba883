#ifndef TESTS_PLATFORM_OTHER_USER_H
#define TESTS_PLATFORM_OTHER_USER_H
/* Another local user's objects in a folder both may write, for the tests
   of what the file layer follows, writes and removes there. As the
   administrator the object is given to another user id; otherwise the run
   is let be another user (kwvtest::Set_User_Id), so that everything the
   test made counts as another's. Other_User_Guard gives the run's own user
   back. */
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/testhooks.h"

/* A user id no account has: its owner is said by the number. */
const uid_t OTHER_UID = 54321;

inline bool Make_Others(const std::string& path)
{
    if (::geteuid() == 0)
        return ::lchown(path.c_str(), OTHER_UID, OTHER_UID) == 0;
    kwvtest::Set_User_Id((long long)::getuid() + 1);
    return true;
}

/* The owner of the object at path (not followed) as the lines name him. */
inline std::string Owner_Name(const std::string& path)
{
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0)
        return "?";
    if (const struct passwd* pw = ::getpwuid(st.st_uid))
        return pw->pw_name;
    return std::to_string((unsigned long)st.st_uid);
}

struct Other_User_Guard {
    ~Other_User_Guard() { kwvtest::Set_User_Id(-1); }
};

#endif
