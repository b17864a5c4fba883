/* Messages on the terminal: the program's CP850 bytes reach a UTF-8 locale's
   terminal as UTF-8, another locale's as they are. */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/terminal.h"

namespace {

/* What a child writes to standard error and standard output (in this
   order, into one pipe) after switching the streams under locale. */
std::string Child_Output(const char* locale)
{
    int fds[2];
    if (pipe(fds) != 0)
        return "pipe";
    pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        dup2(fds[1], STDERR_FILENO);
        close(fds[0]);
        close(fds[1]);
        setenv("LC_ALL", locale, 1);
        Terminal_Streams_To_Locale();
        fprintf(stderr, "schreibgesch\x81tzt;");
        printf("Stahlsorte \xE1 \x9B ok\n");
        fflush(stdout);
        _exit(0);
    }
    close(fds[1]);
    std::string out;
    char buf[256];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0)
        out.append(buf, (size_t)n);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return out;
}

}

TEST(Terminal, UTF8LocaleGetsUTF8AndOthersKeepTheBytes)
{
    /* u-umlaut 0x81 -> U+00FC, sharp s 0xE1 -> U+00DF, o-slash 0x9B -> U+00F8 */
    EXPECT_EQ(Child_Output("C.UTF-8"), "schreibgesch\xC3\xBCtzt;Stahlsorte \xC3\x9F \xC3\xB8 ok\n");
    EXPECT_EQ(Child_Output("C"), "schreibgesch\x81tzt;Stahlsorte \xE1 \x9B ok\n");
}
