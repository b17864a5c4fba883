/* Checked reading of numbers from files: fscanf and sscanf that take a value
   which is not a finite number as the end of the conversion. */
#include "kwvlib/kwvscan.h"

#include "kwvlib/field_decl.h"

#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstring>

namespace {

enum { MAX_FLOAT_TARGETS = 128 };     /* far more than any reader passes in one call */

enum FloatKind { FLOAT_SINGLE, FLOAT_DOUBLE, FLOAT_LONG };

/* A floating-point target of the format: its place among the conversions
   that count in the result, and its bytes before the read. */
struct FloatTarget {
    int order;
    FloatKind kind;
    void* p;
    unsigned char saved[sizeof(long double)];
};

struct FloatTargets {
    int n;
    FloatTarget t[MAX_FLOAT_TARGETS];
};

size_t _Size(FloatKind kind)
{
    return kind == FLOAT_SINGLE ? sizeof(float) : kind == FLOAT_DOUBLE ? sizeof(double) : sizeof(long double);
}

} // namespace

/* The character after a scanset "[...]" whose '[' has been passed; a ']'
   right after '[' or "[^" belongs to the set. */
static const char* _Skip_Scanset(const char* f)
{
    if (*f == '^')
        f++;
    if (*f == ']')
        f++;
    while (*f && *f != ']')
        f++;
    return *f ? f + 1 : f;
}

/* Walks the format with its arguments and notes every floating-point target
   with its bytes before the read. Only the floating-point pointers are taken
   with their own types; the others are passed over as void*, which has their
   representation on every platform this runs on. */
static void _Collect_Targets(const char* format, va_list args, FloatTargets* list)
{
    list->n = 0;
    int order = 0;
    const char* f = format;
    while (*f) {
        if (*f++ != '%')
            continue;
        if (*f == '%') {
            f++;
            continue;
        }
        int suppressed = 0;
        if (*f == '*') {
            suppressed = 1;
            f++;
        }
        while (*f >= '0' && *f <= '9')
            f++;
        if (*f == 'm')
            f++;
        int longs = 0, long_double = 0;        /* "l" double; "L", "q", "ll" long double */
        while (*f && strchr("hlLqjzt", *f)) {
            if (*f == 'l')
                longs++;
            else if (*f == 'L' || *f == 'q')
                long_double = 1;
            f++;
        }
        const char conversion = *f;
        if (!conversion)
            break;
        f++;
        if (conversion == '[')
            f = _Skip_Scanset(f);
        if (suppressed)
            continue;
        if (conversion == 'n') {           /* assigns, but counts in no result */
            (void)va_arg(args, void*);
            continue;
        }
        if (strchr("aAeEfFgG", conversion)) {
            FloatTarget target;
            target.order = order;
            if (long_double || longs > 1) {
                target.kind = FLOAT_LONG;
                target.p = va_arg(args, long double*);
            } else if (longs == 1) {
                target.kind = FLOAT_DOUBLE;
                target.p = va_arg(args, double*);
            } else {
                target.kind = FLOAT_SINGLE;
                target.p = va_arg(args, float*);
            }
            if (target.p && list->n < MAX_FLOAT_TARGETS) {
                memcpy(target.saved, target.p, _Size(target.kind));
                list->t[list->n++] = target;
            }
        } else {
            (void)va_arg(args, void*);
        }
        order++;
    }
}

int Is_Readable_Number(long double value)
{
    return std::isfinite(value) && std::fabs(value) <= (long double)FILE_NUMBER_MAX;
}

static int _Finite(const FloatTarget& t)
{
    switch (t.kind) {
    case FLOAT_SINGLE: return Is_Readable_Number(*(const float*)t.p);
    case FLOAT_DOUBLE: return Is_Readable_Number(*(const double*)t.p);
    default: return Is_Readable_Number(*(const long double*)t.p);
    }
}

/* The count of the scanf family, cut at the first floating-point value that
   is not finite; that target and those after it get their old bytes back. */
static int _Cut_At_Non_Finite(FloatTargets* list, int assigned)
{
    if (assigned <= 0)
        return assigned;
    int cut = -1;
    for (int i = 0; i < list->n && list->t[i].order < assigned; i++) {
        FloatTarget& t = list->t[i];
        if (cut < 0 && !_Finite(t))
            cut = t.order;
        if (cut >= 0)
            memcpy(t.p, t.saved, _Size(t.kind));
    }
    return cut >= 0 ? cut : assigned;
}

/* One read of the scanf family (scan, over the arguments) with its count cut
   at the first floating-point value that is not finite. */
template <class Scan>
static int _Checked_Scan(const char* format, va_list args, Scan scan, int* assigned = nullptr)
{
    FloatTargets list;
    va_list walk;
    va_copy(walk, args);
    _Collect_Targets(format, walk, &list);
    va_end(walk);
    const int scanned = scan(args);
    if (assigned)
        *assigned = scanned;
    return _Cut_At_Non_Finite(&list, scanned);
}

/* The stream placed at the start of the token that a read starting at
   `start` took as its value number `index` (from 0), each value one token
   as the blocks are written. */
static void _Seek_Token(FILE* stream, long start, int index)
{
    if (start < 0 || fseek(stream, start, SEEK_SET) != 0)
        return;
    int c = fgetc(stream);
    for (int k = 0; c != EOF; k++) {
        while (c != EOF && isspace(c))
            c = fgetc(stream);
        if (k == index)
            break;
        while (c != EOF && !isspace(c))
            c = fgetc(stream);
    }
    if (c != EOF)
        ungetc(c, stream);
}

/* The conversions of a format that count in the result. */
static int _Conversions(const char* f)
{
    int n = 0;
    while (*f) {
        if (*f++ != '%')
            continue;
        if (*f == '%') {
            f++;
            continue;
        }
        const int suppressed = *f == '*';
        if (suppressed)
            f++;
        while (isdigit((unsigned char)*f))
            f++;
        if (*f == 'm')
            f++;
        while (*f && strchr("hlLqjzt", *f))
            f++;
        if (!*f)
            break;
        const char conversion = *f++;
        if (conversion == '[')
            f = _Skip_Scanset(f);
        if (!suppressed && conversion != 'n')
            n++;
    }
    return n;
}

/* The places (among the conversions that count) of the decimal integers
   ("%d", "%ld", "%u", ...) of a format that reads numbers only, each
   without a width; 0 for any other format, whose values need not be one
   token each. */
static int _Decimal_Orders(const char* f, int* orders, int max)
{
    int n = 0, order = 0;
    while (*f) {
        if (isspace((unsigned char)*f)) {
            f++;
            continue;
        }
        if (*f++ != '%' || *f == '%')
            return 0;
        const int suppressed = *f == '*';
        if (suppressed)
            f++;
        const int width = isdigit((unsigned char)*f);
        while (isdigit((unsigned char)*f))
            f++;
        while (*f && strchr("hlLqjzt", *f))
            f++;
        const char conversion = *f ? *f++ : '\0';
        if (conversion == 'd' || conversion == 'u') {
            if (width)
                return 0;
            if (!suppressed && n < max)
                orders[n++] = order;
        } else if (!conversion || !strchr("aAeEfFgG", conversion)) {
            return 0;
        }
        if (!suppressed)
            order++;
    }
    return n;
}

/* The first of the decimal integers a read took (orders, n of them, among
   the first `result` values read from start) whose token is not a whole
   number ("1.5", of which "%d" takes "1" and leaves ".5" to the next
   read, which may be a number of the next line): its place, the token
   noted as one that is no number; -1 when each is whole. The stream stays
   where it was. */
static int _Fraction_In_Integer(FILE* stream, long start, const int* orders, int n, int result)
{
    const long end = ftell(stream);
    int found = -1;
    for (int i = 0; i < n && found < 0 && orders[i] < result; i++) {
        _Seek_Token(stream, start, orders[i]);
        const long at = ftell(stream);
        char token[48];
        size_t k = 0;
        int c;
        while ((c = fgetc(stream)) != EOF && !isspace(c) && k + 1 < sizeof token)
            token[k++] = (char)c;
        token[k] = '\0';
        const char* p = token + (token[0] == '+' || token[0] == '-');
        int whole = *p != '\0' && (c == EOF || isspace(c));
        for (; whole && *p; p++)
            whole = isdigit((unsigned char)*p);
        if (!whole) {
            clearerr(stream);
            fseek(stream, at, SEEK_SET);
            Read_Error_Note_Scan(stream);
            found = orders[i];
        }
    }
    clearerr(stream);
    fseek(stream, end, SEEK_SET);
    return found;
}

int Read_Values(FILE* stream, const char* format, ...)
{
    if (!stream || !format)
        return EOF;
    va_list args;
    va_start(args, format);
    const long start = ftell(stream);
    int assigned = 0;
    const int result =
        _Checked_Scan(format, args, [&](va_list a) { return vfscanf(stream, format, a); }, &assigned);
    va_end(args);
    int orders[MAX_FLOAT_TARGETS];
    const int integers = start >= 0 ? _Decimal_Orders(format, orders, MAX_FLOAT_TARGETS) : 0;
    if (integers > 0 && result > 0) {
        const int cut = _Fraction_In_Integer(stream, start, orders, integers, result);
        if (cut >= 0)
            return cut;
    }
    /* a read that took fewer values than it asks for: the token where it
       stopped is the cause (a value beyond the files' bound was taken by
       the scan and is found again), unless a reader refuses a value later */
    if (result < _Conversions(format)) {
        if (assigned > result) {
            const long end = ftell(stream);
            _Seek_Token(stream, start, result);
            Read_Error_Note_Scan(stream);
            fseek(stream, end, SEEK_SET);
        } else {
            Read_Error_Note_Scan(stream);
        }
    } else {
        Read_Error_Note_Last_Read(stream);
    }
    return result;
}

int Read_Token_Ended(FILE* stream)
{
    if (!stream)
        return 0;
    const int c = fgetc(stream);
    if (c == EOF || isspace(c)) {
        if (c != EOF)
            ungetc(c, stream);
        return 1;
    }
    ungetc(c, stream);
    Read_Error_Note_Scan(stream);
    return 0;
}

int Read_Line_Ended(FILE* stream)
{
    if (!stream)
        return 0;
    int c;
    while ((c = fgetc(stream)) == ' ' || c == '\t')
        ;
    if (c != EOF) {
        ungetc(c, stream);
        return 1;
    }
    clearerr(stream);
    /* noted without a value: the read error says that the file ends
       before its last value, on the line of the value cut */
    Read_Error_Note(ftell(stream), "", "", "", "");
    return 0;
}

int Scan_Values(const char* text, const char* format, ...)
{
    if (!text || !format)
        return EOF;
    va_list args;
    va_start(args, format);
    const int result = _Checked_Scan(format, args, [&](va_list a) { return vsscanf(text, format, a); });
    va_end(args);
    return result;
}

int Decode_Floats_LE(const unsigned char* bytes, float* values, int n)
{
    if (!bytes || !values || n < 1)
        return 0;
    int finite = 1;
    for (int i = 0; i < n; i++) {
        const unsigned char* b = bytes + 4 * i;
        const unsigned int u = (unsigned int)b[0] | (unsigned int)b[1] << 8 | (unsigned int)b[2] << 16 |
                               (unsigned int)b[3] << 24;
        memcpy(&values[i], &u, sizeof values[i]);
        if (!std::isfinite(values[i]))
            finite = 0;
    }
    if (finite)
        return 0;
    for (int i = 0; i < n; i++)
        values[i] = 0.0f;
    return 1;
}
