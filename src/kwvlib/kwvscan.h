#ifndef KWVLIB_KWVSCAN_H
#define KWVLIB_KWVSCAN_H

#include <cstdio>

#include "kwvlib/numbound.h"

/* Checked reading of numbers from files: every reader of a file (the blocks
   of the input data file, the national-annex files, the profile data, the
   print list) reads its numbers through these, so that no value that is not
   a finite number gets into a record.

   Read_Values and Scan_Values take the format and arguments of fscanf and
   sscanf and answer as they do, except that a floating-point conversion
   ("%f", "%lf", "%Lf" and the e, g, a forms) that yields no finite value
   ("nan", "inf", an exponent beyond the range) or a magnitude above
   FILE_NUMBER_MAX ends the conversion there:
   that target and the floating-point targets after it keep the values they
   had before the call, and the result is the number of conversions assigned
   before it. A reader that tests the count, as every block reader does,
   thereby takes the value as a read error of its block. */
/* 1 when a number read from a file is finite and within the limit. */
int Is_Readable_Number(long double value);

int Read_Values(FILE* stream, const char* format, ...) __attribute__((format(scanf, 2, 3)));

/* 1 when the value just read ends its token (a blank, a line end or the end
   of the file follows). A number glued to further characters is no number:
   the old platform wrote a NaN as "1.#QNAN0" or "-1.#IND00", of which "%lf"
   takes "1." and leaves the rest to the next read, which a text read takes
   as a word. Then the whole token is noted as one that is no number and
   the result is 0. */
int Read_Token_Ended(FILE* stream);

/* 1 when the value just read is followed by its line end (blanks before it
   count for nothing). The program ends every line it writes, so a file
   that ends right after its last value was cut, perhaps inside that value
   ("5432.1" cut to "54"): the end is noted as the read error ("die Datei
   endet vor dem letzten Wert") and the result is 0. Any other character
   is left to the next read. */
int Read_Line_Ended(FILE* stream);

int Scan_Values(const char* text, const char* format, ...) __attribute__((format(scanf, 2, 3)));

/* n IEEE single-precision values stored little-endian (4 bytes each, as the
   binary profile data holds them) into values: 0 when all are finite; 1 when
   one is not, and then all n values are 0. The profile data hold markers
   beyond FILE_NUMBER_MAX: the limit is not theirs. */
int Decode_Floats_LE(const unsigned char* bytes, float* values, int n);

#endif
