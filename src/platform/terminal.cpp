/* Standard output and standard error in the locale's encoding: a stream
   that takes the program's CP850 bytes and writes their UTF-8 form, or
   under a locale without UTF-8 their plain ASCII letters, to the same file
   descriptor. */
#include "platform/terminal.h"

#include <fcntl.h>
#include <langinfo.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <strings.h>
#include <string>

#include "platform/cp850.h"
#include "platform/vodudiredu.h"

namespace {

/* Writes all of n bytes to fd; false on an error. */
bool _Write_All(int fd, const char* p, size_t n)
{
    while (n > 0) {
        ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += w;
        n -= (size_t)w;
    }
    return true;
}

/* Each byte above ASCII as plain letters a terminal without UTF-8 reads:
   the umlauts as German writes them without (ae, Oe, ss), the accented
   letters without their accents, the Greek letters and signs by name
   ("alpha", "<=", " Grad"), box lines as "+", "-" and "|". */
const char* const ASCII_OF_HIGH[128] = {
    "C", "ue", "e", "a", "ae", "a", "||", "_|_", "=>", "o/oo", "e", "i", "D", "i", "Ae", "A",              /* 0x80 */
    "E", "ae", "Ae", "o", "oe", "o", "u", "u", "y", "Oe", "Ue", "o", "L", "O", "x", "f",                  /* 0x90 */
    "a", "i", "o", "Delta", "n", "Phi", "a", "o", "?", "(R)", "-", "1/2", "1/4", "!", "<<", ">>",        /* 0xA0 */
    "theta", "#", "Sigma", "|", "+", "A", "A", "A", "psi", "+", "alpha", "beta", "chi", "psi", "epsilon",
    "+",                                                                                                  /* 0xB0 */
    "gamma", "eta", "+", "+", "-", "lambda", "mu", "nu", "+", "pi", "+", "rho", "sigma", "=", "+", "*",   /* 0xC0 */
    "omega", "D", "psi", "zeta", "E", "i", "tau", "I", "I", "+", "theta", "#", "_", "|", "I", "-",        /* 0xD0 */
    "alpha", "ss", "O", "O", "o", "O", "u", "th", "Th", "U", "U", "U", "inf", "Y", "-", "'",              /* 0xE0 */
    "", "+/-", ">=", "<=", "P", "Par.", ":", "~", " Grad", "*", "^3", "sqrt", "^3", "^2", "#", " ",      /* 0xF0 */
};

/* The stream's write: ASCII goes as it is, every byte above it as the
   UTF-8 of its CP850 glyph, or as its plain letters for a locale without
   UTF-8. The cookie is the file descriptor times two, plus one for UTF-8.
   Reports all bytes taken or -1. */
ssize_t _Write_Converted(void* cookie, const char* buf, size_t size)
{
    const intptr_t code = (intptr_t)cookie;
    const int fd = (int)(code / 2);
    const bool utf8 = code % 2 != 0;
    if (!utf8) {
        const std::string out = Plain_Terminal_Text(std::string(buf, size));
        return _Write_All(fd, out.data(), out.size()) ? (ssize_t)size : -1;
    }
    std::string out;
    out.reserve(size + size / 4);
    for (size_t i = 0; i < size; i++) {
        unsigned char c = (unsigned char)buf[i];
        if (c < 0x80)
            out += (char)c;
        else
            Append_UTF8(out, CP850_To_Unicode(c));
    }
    return _Write_All(fd, out.data(), out.size()) ? (ssize_t)size : -1;
}

FILE* _Converting_Stream(int fd, int buffering, bool utf8)
{
    cookie_io_functions_t io;
    std::memset(&io, 0, sizeof io);
    io.write = _Write_Converted;
    FILE* f = fopencookie((void*)((intptr_t)fd * 2 + (utf8 ? 1 : 0)), "w", io);
    if (f)
        setvbuf(f, nullptr, buffering, buffering == _IONBF ? 0 : BUFSIZ);
    return f;
}

}

std::string Plain_Terminal_Text(const std::string& text)
{
    std::string out;
    for (char ch : text) {
        unsigned char c = (unsigned char)ch;
        if (c < 0x80)
            out += ch;
        else
            out += ASCII_OF_HIGH[c - 0x80];
    }
    return out;
}

int Locale_Is_UTF8(void)
{
    /* the program's own locale stays "C": only the character set of the
       user's locale is read, and the old setting is put back */
    const char* now = setlocale(LC_CTYPE, nullptr);
    std::string old = now ? now : "C";
    int utf8 = 0;
    if (setlocale(LC_CTYPE, "")) {
        const char* set = nl_langinfo(CODESET);
        utf8 = set && (strcmp(set, "UTF-8") == 0 || strcmp(set, "utf8") == 0);
    } else {
        /* a locale this system lacks ("de_DE.UTF-8" not generated): the
           terminal still shows the character set its name gives */
        const char* name = nullptr;
        for (const char* var : {"LC_ALL", "LC_CTYPE", "LANG"}) {
            name = getenv(var);
            if (name && *name)
                break;
        }
        const char* dot = name ? strchr(name, '.') : nullptr;
        utf8 = dot && (strncasecmp(dot + 1, "UTF-8", 5) == 0 || strncasecmp(dot + 1, "utf8", 4) == 0);
    }
    setlocale(LC_CTYPE, old.c_str());
    return utf8;
}

int Terminal_Streams_To_Locale(void)
{
    const bool utf8 = Locale_Is_UTF8();
    fflush(stdout);
    fflush(stderr);
    FILE* out = _Converting_Stream(STDOUT_FILENO, isatty(STDOUT_FILENO) ? _IOLBF : _IOFBF, utf8);
    FILE* err = _Converting_Stream(STDERR_FILENO, _IONBF, utf8);
    if (!out || !err) {
        if (out)
            fclose(out);
        if (err)
            fclose(err);
        return 0;
    }
    stdout = out;
    stderr = err;
    return 1;
}

std::string Path_Text(const char* path)
{
    if (!path)
        return std::string();
    std::string out;
    const unsigned char* p = (const unsigned char*)path;
    while (*p) {
        size_t len = *p < 0x80 ? 1 : (*p & 0xE0) == 0xC0 ? 2 : (*p & 0xF0) == 0xE0 ? 3 : (*p & 0xF8) == 0xF0 ? 4 : 0;
        size_t have = 1;
        while (have < len && (p[have] & 0xC0) == 0x80)
            ++have;
        if (len == 0 || have < len) {
            out += '?';                      /* no UTF-8: one mark per byte */
            p += have;
            continue;
        }
        /* only the shortest form of a character counts: an overlong "/" or
           NUL (C0 AF, C0 80) would change the path or end the message;
           surrogates and code points beyond U+10FFFF are no characters */
        unsigned long cp = len == 1 ? *p : len == 2 ? *p & 0x1Fu : len == 3 ? *p & 0x0Fu : *p & 0x07u;
        for (size_t k = 1; k < len; ++k)
            cp = (cp << 6) | (p[k] & 0x3Fu);
        static const unsigned long SHORTEST[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < SHORTEST[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out += '?';
            p += len;
            continue;
        }
        std::string one((const char*)p, len);
        std::string byte = UTF8_To_CP850(one.c_str());
        out += byte.size() == 1 ? byte : std::string("?");
        p += len;
    }
    return out;
}

static int _Set(const char* name)
{
    const char* value = KWVGetEnv(name);
    return value && *value;
}

int Page_Has_No_Window_Or_Script(void)
{
    return !_Set("KWV_BACKEND") && !_Set("DISPLAY") && !_Set("WAYLAND_DISPLAY") && !_Set("KWV_SCRIPT");
}

const char* Unreadable_Script(void)
{
    const char* path = KWVGetEnv("KWV_SCRIPT");
    if (!path || !*path)
        return nullptr;
    /* not waiting: a named pipe without a writer is read as the run reads it */
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return path;
    struct stat st;
    const bool folder = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
    ::close(fd);
    return folder ? path : nullptr;
}
