#ifndef KWVLIB_NUMBOUND_H
#define KWVLIB_NUMBOUND_H

#include <cmath>

/* The largest magnitude of a number in the program's files. Nothing the
   program computes with comes near it (forces in N, lengths in mm); a
   larger value is a damaged file or a slip of the keyboard, and a file is
   only written when every number in it lies within the bound, so that the
   readers can take it again. */
const double FILE_NUMBER_MAX = 1e15;

/* The largest magnitude a number field of the page takes, in the units
   the file stores it (N, mm, N mm, mm³): a field in kN takes 10^9 kN, one
   in kNm 10^6 kNm. A thousandth of the files' bound, so that no field
   comes near a value the file cannot hold, and small enough that the
   checks and the sketches of the page still compute and draw with it. */
const double FIELD_STORED_MAX = 1e12;

/* A finite number within FILE_NUMBER_MAX: one a file may hold. */
inline bool File_Number_Valid(double x)
{
    return std::isfinite(x) && std::fabs(x) <= FILE_NUMBER_MAX;
}

#endif
