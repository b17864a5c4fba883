/* The yardstick of the whole-run timings: a process that starts, writes one
   line into the file named by its argument and ends. It writes the way every
   file of the program is written (a temporary file beside the target, synced,
   renamed into place, the folder synced), so that a batch run, which writes
   its print list that way, is set against a process that pays the same syncs. */
#include <cstdio>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <unistd.h>

static int Sync_Folder_Of(const std::string& path)
{
    std::string::size_type slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return -1;
    int rc = fsync(fd);
    close(fd);
    return rc;
}

int main(int argc, char** argv)
{
    std::string target = argc > 1 ? argv[1] : "trivial.txt";
    std::string temp = target + ".tmp";
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return 1;
    const char line[] = "one line\n";
    bool ok = write(fd, line, std::strlen(line)) == (ssize_t)std::strlen(line);
    ok = fsync(fd) == 0 && ok;
    ok = close(fd) == 0 && ok;
    if (!ok || rename(temp.c_str(), target.c_str()) != 0) {
        unlink(temp.c_str());
        return 1;
    }
    return Sync_Folder_Of(target) == 0 ? 0 : 1;
}
