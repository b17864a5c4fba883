/* Starting the host's external programs: posix_spawn with an argument
   vector, never a shell, so names with blanks or ';' stay single
   arguments. */
#include <errno.h>
#include <fcntl.h>
#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/host_internal.h"
#include "platform/hostfs.h"
#include "platform/vodudiredu.h"

extern char** environ;

namespace {

/* Programs started without waiting (mode 1 and 2) and still running. */
std::vector<pid_t> CHILDREN;
bool REAPER_INSTALLED = false;

void _Reap_Children()
{
    for (size_t i = 0; i < CHILDREN.size();) {
        int status;
        pid_t r = ::waitpid(CHILDREN[i], &status, WNOHANG);
        if (r == CHILDREN[i] || (r < 0 && errno == ECHILD))
            CHILDREN.erase(CHILDREN.begin() + i);
        else
            ++i;
    }
}

void _Reap_At_Exit() { _Reap_Children(); }

/* The mapped, executable program file; empty when there is none. */
std::string _Program_File(const char* path)
{
    char mapped[4096];
    if (!path || Host_Path(path, mapped, sizeof mapped, 0) != 0)
        return std::string();
    if (::access(mapped, X_OK) == 0)
        return mapped;
    size_t n = std::strlen(path);
    if (n > 4 && ::strcasecmp(path + n - 4, ".exe") == 0) {
        std::string plain(path, n - 4);
        if (Host_Path(plain.c_str(), mapped, sizeof mapped, 0) == 0 && ::access(mapped, X_OK) == 0)
            return mapped;
    }
    return std::string();
}

/* Starts the program; stdin from /dev/null, stdout to out_path when given.
   Returns the pid, or -1. */
pid_t _Start(const std::string& file, const char* const argv[], const char* out_path)
{
    std::vector<char*> args;
    if (argv)
        for (const char* const* a = argv; *a; ++a)
            args.push_back(const_cast<char*>(*a));
    if (args.empty())
        args.push_back(const_cast<char*>(file.c_str()));
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (out_path)
        posix_spawn_file_actions_addopen(&actions, 1, out_path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::fflush(nullptr);
    pid_t pid = -1;
    int rc = ::posix_spawn(&pid, file.c_str(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;              /* posix_spawn returns the error number */
}

/* Waits for the program and says how it ended. An ending signal of the
   run (SIGTERM, SIGINT, SIGHUP with a terminate function) stops the wait:
   the run ends as the user asked, and the program runs on, for a print job
   handed to the spooler is the user's and is not to be lost. The handler
   restarts waitpid, so the wait looks at the child and at the flag in
   turn; the short sleep returns early when a signal comes. */
void _Wait(pid_t pid, SpawnEnd* end)
{
    int status = 0;
    for (;;) {
        pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid)
            break;
        if (r < 0 && errno != EINTR)
            return;                         /* not ours to wait for: no status */
        if (kwv::Terminate_Pending()) {
            end->left_running = 1;
            return;
        }
        struct timespec pause = {0, 10 * 1000 * 1000};
        ::nanosleep(&pause, nullptr);
    }
    if (WIFEXITED(status))
        end->exit_code = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        end->signal = WTERMSIG(status);
}

int _Spawn_Result(const SpawnEnd& end)
{
    if (!end.started || end.left_running || end.signal != 0 || end.exit_code < 0)
        return -1;
    return end.exit_code;
}

/* The program at path started (see _Start); -1 when there is none or it
   cannot be started. */
pid_t _Start_Program(const char* path, const char* const argv[], const char* out_path)
{
    std::string file = _Program_File(path);
    return file.empty() ? -1 : _Start(file, argv, out_path);
}

/* Starts the program and waits for it (see _Wait); end says how it ended,
   the result is _Spawn_Result's. */
int _Start_And_Wait(const char* path, const char* const argv[], const char* out_path, SpawnEnd* end)
{
    *end = SpawnEnd{0, -1, 0, 0};
    pid_t pid = _Start_Program(path, argv, out_path);
    if (pid < 0)
        return -1;
    end->started = 1;
    _Wait(pid, end);
    if (end->left_running)
        kwv::Terminate_If_Asked();          /* leaves the run; a test's exit handler may return */
    return _Spawn_Result(*end);
}

}

int Host_Spawn_Run(const char* path, const char* const argv[], SpawnEnd* end)
{
    SpawnEnd own;
    return _Start_And_Wait(path, argv, nullptr, end ? end : &own);
}

int KWVSpawnv(int mode, const char* path, const char* const argv[])
{
    kwv::Record_Call("KWVSpawnv(%d,%s)", mode, path ? path : "(null)");
    if (mode == 0)
        return Host_Spawn_Run(path, argv, nullptr);
    pid_t pid = _Start_Program(path, argv, nullptr);
    if (pid < 0)
        return -1;
    if (!REAPER_INSTALLED) {
        std::atexit(_Reap_At_Exit);
        REAPER_INSTALLED = true;
    }
    CHILDREN.push_back(pid);
    return mode == 1 ? 0 : (int)pid;        /* mode 2 hands back a handle */
}

int Host_Spawn_Wait(const char* path, const char* const argv[], const char* stdout_path)
{
    if (_Program_File(path).empty())
        return -1;
    char out[4096];
    if (stdout_path && Host_Path(stdout_path, out, sizeof out, 1) != 0)
        return -1;
    SpawnEnd end;
    return _Start_And_Wait(path, argv, stdout_path ? out : nullptr, &end);
}

/* Linux has no host windows: a window counts as open while a program this
   process started without waiting still runs. */
int FindKWVWindow(const char* title, int length)
{
    (void)title;
    (void)length;
    _Reap_Children();
    return CHILDREN.empty() ? 0 : 1;
}

/* 1 once the started program has ended, else 0. */
int CheckKWVProcess(int handle)
{
    _Reap_Children();
    for (pid_t p : CHILDREN)
        if ((int)p == handle)
            return 0;
    return 1;
}

void ShowKWVProcessWindow(int handle, int mode)
{
    kwv::Record_Call("ShowKWVProcessWindow(%d,%d)", handle, mode);
}
