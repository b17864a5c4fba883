/* Formatting of the print-list records without the C library's general
   floating-point conversion: a graphic block writes thousands of "%lf"
   values, and printf's exact multi-precision rounding of each one was the
   larger part of a batch run. The numbers here are rounded exactly as well
   (to nearest, ties to even, as printf does), so the bytes are the same. */
#include "itools/tolm.h"

#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

/* One conversion of the format: '-' flag, width, precision (-1 none). */
struct Directive {
    char conversion;           /* 'd' (also 'i'), 'c', 's', 'f' */
    int left;
    int width;
    int precision;
};

enum { MAX_SPECS = 64, TEXT_MAX = 1024, FIXED_MAX_PRECISION = 9 };

/* The conversions of the format, or -1 when it holds anything this
   formatter leaves to vsnprintf (other conversions, flags, '*', lengths). */
int _Parse(const char* format, Directive* directives)
{
    int n = 0;
    for (const char* f = format; *f; f++) {
        if (*f != '%')
            continue;
        f++;
        if (*f == '%')
            continue;
        Directive s = { 0, 0, 0, -1 };
        if (*f == '-') {
            s.left = 1;
            f++;
        }
        while (*f >= '0' && *f <= '9') {
            if (s.width == 0 && *f == '0')
                return -1;                      /* the '0' flag */
            s.width = s.width * 10 + (*f++ - '0');
            if (s.width > 200)
                return -1;
        }
        if (*f == '.') {
            f++;
            s.precision = 0;
            while (*f >= '0' && *f <= '9') {
                s.precision = s.precision * 10 + (*f++ - '0');
                if (s.precision > 200)
                    return -1;
            }
        }
        int long_flag = 0;
        if (*f == 'l') {
            long_flag = 1;
            f++;
        }
        switch (*f) {
        case 'd':
        case 'i':
            if (long_flag || s.precision >= 0)
                return -1;
            s.conversion = 'd';
            break;
        case 'c':
            if (long_flag || s.precision >= 0)
                return -1;
            s.conversion = 'c';
            break;
        case 's':
            if (long_flag)
                return -1;
            s.conversion = 's';
            break;
        case 'f':
            s.conversion = 'f';
            if (s.precision < 0)
                s.precision = 6;
            break;
        default:
            return -1;
        }
        if (n == MAX_SPECS)
            return -1;
        directives[n++] = s;
    }
    return n;
}

/* Text built in a fixed buffer; a text that does not fit is left to
   vsnprintf. */
struct Text {
    char c[TEXT_MAX];
    int n;
    int overflow;
};

void _Put(Text* t, const char* s, int len)
{
    if (t->overflow || len > TEXT_MAX - t->n) {
        t->overflow = 1;
        return;
    }
    std::memcpy(t->c + t->n, s, (size_t)len);
    t->n += len;
}

void _Pad(Text* t, int count)
{
    static const char BLANKS[] = "                                ";
    while (count > 0 && !t->overflow) {
        int k = count < 32 ? count : 32;
        _Put(t, BLANKS, k);
        count -= k;
    }
}

/* A field of the given width: right-aligned, or left with the '-' flag. */
void _Field(Text* t, const Directive& s, const char* text, int len)
{
    if (!s.left)
        _Pad(t, s.width - len);
    _Put(t, text, len);
    if (s.left)
        _Pad(t, s.width - len);
}

int _Decimal(char* out, unsigned long long v)
{
    char digits[24];
    int n = 0;
    do {
        digits[n++] = (char)('0' + v % 10);
        v /= 10;
    } while (v);
    for (int i = 0; i < n; i++)
        out[i] = digits[n - 1 - i];
    return n;
}

int _Format_Int(char* out, int value)
{
    int n = 0;
    long long v = value;
    if (v < 0) {
        out[n++] = '-';
        v = -v;
    }
    return n + _Decimal(out + n, (unsigned long long)v);
}

/* |v| * 10^precision rounded to the nearest integer, ties to even, from
   the exact binary value v = m * 2^e: m * 5^precision is exact in 128 bits
   and the power of two is a shift. Only for |v| < 1e9 and a precision up
   to 9, which keeps the result below 1e18. */
unsigned long long _Scaled(double v, int precision)
{
    int e = 0;
    double fraction = std::frexp(std::fabs(v), &e);        /* [0.5, 1) or 0 */
    unsigned __int128 x = (unsigned long long)std::ldexp(fraction, 53);
    for (int i = 0; i < precision; i++)
        x *= 5;
    int shift = e - 53 + precision;
    if (shift >= 0)
        return (unsigned long long)(x << shift);
    int s = -shift;
    if (s > 120)
        return 0;                                          /* below half a unit */
    unsigned __int128 q = x >> s;
    unsigned __int128 rest = x - (q << s);
    unsigned __int128 half = (unsigned __int128)1 << (s - 1);
    if (rest > half || (rest == half && (q & 1)))
        q++;
    return (unsigned long long)q;
}

/* "%.*f" of v into out (room for 400 characters); the length is the
   result. Values out of the exact range go to snprintf. */
int _Format_Fixed(char* out, double v, int precision)
{
    if (!(std::fabs(v) < 1e9) || precision > FIXED_MAX_PRECISION)
        return std::snprintf(out, 400, "%.*f", precision, v);
    static const unsigned long long POWERS[FIXED_MAX_PRECISION + 1] = {
        1ULL, 10ULL, 100ULL, 1000ULL, 10000ULL, 100000ULL, 1000000ULL, 10000000ULL,
        100000000ULL, 1000000000ULL,
    };
    unsigned long long scaled = _Scaled(v, precision);
    int n = 0;
    if (std::signbit(v))
        out[n++] = '-';                                    /* printf writes -0.000000 */
    n += _Decimal(out + n, scaled / POWERS[precision]);
    if (precision > 0) {
        out[n++] = '.';
        unsigned long long fraction = scaled % POWERS[precision];
        for (int i = precision - 1; i >= 0; i--) {
            out[n + i] = (char)('0' + fraction % 10);
            fraction /= 10;
        }
        n += precision;
    }
    return n;
}

/* The text of the format with its arguments; 0 when it must be left to
   vsnprintf (a null text for "%s", or a text longer than the buffer). */
int _Build(Text* t, const char* format, const Directive* directives, va_list args)
{
    t->n = 0;
    t->overflow = 0;
    int k = 0;
    char number[400];
    for (const char* f = format; *f;) {
        const char* run = f;
        while (*f && *f != '%')
            f++;
        _Put(t, run, (int)(f - run));
        if (!*f)
            break;
        f++;
        if (*f == '%') {
            _Put(t, "%", 1);
            f++;
            continue;
        }
        while (*f && !std::strchr("dicsf", *f))
            f++;                                           /* flags, width, precision, 'l' */
        if (*f)
            f++;
        const Directive& s = directives[k++];
        switch (s.conversion) {
        case 'd':
            _Field(t, s, number, _Format_Int(number, va_arg(args, int)));
            break;
        case 'c':
            number[0] = (char)(unsigned char)va_arg(args, int);
            _Field(t, s, number, 1);
            break;
        case 's': {
            const char* text = va_arg(args, const char*);
            if (!text)
                return 0;
            size_t len = s.precision >= 0 ? strnlen(text, (size_t)s.precision) : std::strlen(text);
            if (len > TEXT_MAX)
                return 0;
            _Field(t, s, text, (int)len);
            break;
        }
        case 'f':
            _Field(t, s, number, _Format_Fixed(number, va_arg(args, double), s.precision));
            break;
        }
    }
    return !t->overflow;
}

}  // namespace

int Format_Print_Text(char* buffer, size_t size, const char* format, va_list args)
{
    Directive directives[MAX_SPECS];
    Text t;
    va_list walk;
    va_copy(walk, args);
    const int built = _Parse(format, directives) >= 0 && _Build(&t, format, directives, walk);
    va_end(walk);
    if (!built)
        return std::vsnprintf(buffer, size, format, args);
    if (size > 0) {
        size_t n = (size_t)t.n < size - 1 ? (size_t)t.n : size - 1;
        std::memcpy(buffer, t.c, n);
        buffer[n] = '\0';
    }
    return t.n;
}
