/* Folder creation of the file layer. */
#include "platform/hostfs.h"

#include <sys/stat.h>
#include <sys/types.h>

int Host_Mkdir(const char* path)
{
    char mapped[4096];
    if (Host_Path(path, mapped, sizeof mapped, 1) != 0)
        return -1;
    return ::mkdir(mapped, 0777) == 0 ? 0 : -1;
}
