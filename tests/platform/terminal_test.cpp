/* Messages on the terminal: the program's CP850 bytes reach a UTF-8 locale's
   terminal as UTF-8, another locale's in plain ASCII letters. */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/terminal.h"

namespace platform_terminal_test {
namespace {

namespace {

/* What a child writes to standard error and standard output (in this
   order, into one pipe) after switching the streams under locale; the
   child writes to_err and to_out (defaults: two lines with a few umlauts). */
std::string Child_Output(const char* locale, const char* to_err = "schreibgesch\x81tzt;",
                         const char* to_out = "Stahlsorte \xE1 \x9B ok\n")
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
        fputs(to_err, stderr);
        fputs(to_out, stdout);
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

/* A locale named by its character set alone counts also where the system
   lacks it: its terminal shows that set. */
TEST(Terminal, UTF8LocaleGetsUTF8AndOthersPlainLetters)
{
    /* u-umlaut 0x81 -> U+00FC, sharp s 0xE1 -> U+00DF, o-slash 0x9B -> U+00F8 */
    const std::string utf8 = "schreibgesch\xC3\xBCtzt;Stahlsorte \xC3\x9F \xC3\xB8 ok\n";
    const std::string plain = "schreibgeschuetzt;Stahlsorte ss o ok\n";
    struct LocaleCase { const char* locale; const std::string& shown; };
    const LocaleCase CASES[] = {
        {"C.UTF-8", utf8}, {"xx_XX.UTF-8", utf8}, {"xx_XX.utf8", utf8},
        {"C", plain}, {"POSIX", plain}, {"xx_XX.ISO-8859-1", plain},
    };
    for (const LocaleCase& c : CASES)
        EXPECT_EQ(Child_Output(c.locale), c.shown) << c.locale;
}

/* Without UTF-8 the German letters are written as German writes them
   without umlauts, and every byte above ASCII comes out as printable ASCII
   (only the soft hyphen as nothing). */
TEST(Terminal, WithoutUTF8EveryHighByteIsPlainASCII)
{
    EXPECT_EQ(Child_Output("C", "", "\x84\x94\x81\x8E\x99\x9A\xE1|"), "aeoeueAeOeUess|");
    for (int b = 0x80; b <= 0xFF; ++b) {
        const char one[3] = {(char)b, '|', '\0'};
        const std::string shown = Child_Output("C", "", one);
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back(), '|');
        for (size_t i = 0; i + 1 < shown.size(); ++i) {
            EXPECT_TRUE(shown[i] >= 0x20 && shown[i] < 0x7F) << std::hex << "byte 0x" << b << ": " << shown;
        }
        if (b != 0xF0) {
            EXPECT_GT(shown.size(), 1u) << std::hex << "byte 0x" << b;
        }
    }
}

/* Every byte above ASCII reaches a UTF-8 terminal as the character the
   program means by it: code page 850 (0x80 is U+00C7), with the fonts'
   engineering symbols in the places they take (0x86 parallel, 0x87
   perpendicular, 0xA3 Delta, 0xBC chi, 0xE0 alpha, 0xEC infinity, 0xF2 and
   0xF3 the relation signs, 0xFB the root sign, ...). Soft hyphen 0xF0 and no-break space 0xFF
   as escapes. */
TEST(Terminal, EveryHighByteReachesAUTF8TerminalAsItsCharacter)
{
    char all[129];
    for (int b = 0x80; b <= 0xFF; ++b)
        all[b - 0x80] = (char)b;
    all[128] = '\0';
    /* u8: the literal stays UTF-8 whatever the build's execution charset */
    const std::string expected = std::string(u8"Çüéâäà∥⊥⇒‰èï⌀ìÄÅ")
                                 + u8"ÉæÆôöòûùÿÖÜø£Ø×ƒ"
                                 + u8"áíóΔñΦªº¿®¬½¼¡«»"
                                 + u8"θ▒Σ│┤ÁÂÀψ╣αβχψε┐"
                                 + u8"γη┬├─λμν╚π╩ρσ═╬¤"
                                 + u8"ωÐψζÈıτÎÏ┘θ█▄¦Ì▀"
                                 + u8"αßÔÒõÕµþÞÚÛÙ∞Ý¯´"
                                 + u8"\u00AD±≥≤¶§÷≈°·³√³²■\u00A0";
    EXPECT_EQ(Child_Output("C.UTF-8", "", all), expected);
}

/* A path's bytes as the message shows them under a UTF-8 locale: only the
   shortest form of a character is taken; an overlong form (a "/" or a NUL
   in disguise), a surrogate, a code point beyond U+10FFFF, a stray or a
   cut-off sequence each become one '?'. Each path is its own allocation of
   exactly its bytes and the NUL, so that the sanitizer sees a read past
   the end. */
TEST(Terminal, PathTextMarksEveryMalformedSequence)
{
    struct Case { const char* bytes; const char* shown; };
    static const Case CASES[] = {
        {"a\xC0\xAF" "b", "a?b"},                 /* overlong '/' */
        {"a\xC0\x80" "b", "a?b"},                 /* overlong NUL */
        {"a\xC1\xBF" "b", "a?b"},                 /* overlong U+007F */
        {"a\xE0\x80\xAF" "b", "a?b"},             /* overlong '/' in three bytes */
        {"a\xE0\x9F\xBF" "b", "a?b"},             /* U+07FF in three bytes */
        {"a\xF0\x80\x80\xAF" "b", "a?b"},         /* overlong '/' in four bytes */
        {"a\xF0\x8F\xBF\xBF" "b", "a?b"},         /* U+FFFF in four bytes */
        {"a\xED\xA0\x80" "b", "a?b"},             /* surrogate U+D800 */
        {"a\xED\xBF\xBF" "b", "a?b"},             /* surrogate U+DFFF */
        {"a\xF4\x90\x80\x80" "b", "a?b"},         /* U+110000 */
        {"a\x80" "b", "a?b"},                     /* stray continuation byte */
        {"a\xC3", "a?"},                          /* cut off at the end */
        {"a\xE2\x82", "a?"},
        {"a\xF0\x9F\x98", "a?"},
        {"\xC3", "?"},
        {"B\xC3\xBC" "ro", "B\x81ro"},            /* U+00FC, the shortest form */
        {"\xC3\x9F", "\xE1"},                     /* U+00DF */
        {"\xC2\x80", "?"},                        /* U+0080: no byte of the code page */
    };
    const char* saved = std::getenv("LC_ALL");
    const std::string old = saved ? saved : "";
    setenv("LC_ALL", "C.UTF-8", 1);
    for (const Case& c : CASES) {
        const size_t n = std::strlen(c.bytes);
        char* exact = (char*)std::malloc(n + 1);
        std::memcpy(exact, c.bytes, n + 1);
        EXPECT_EQ(Path_Text(exact), c.shown) << "bytes of " << n;
        std::free(exact);
    }
    if (saved)
        setenv("LC_ALL", old.c_str(), 1);
    else
        unsetenv("LC_ALL");
}

}  // namespace
}  // namespace platform_terminal_test
