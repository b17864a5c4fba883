#ifndef ITOOLS_SORTLIB_H
#define ITOOLS_SORTLIB_H

/* Sort and index helpers: comparators for qsort, index sorts that order
   positions by a key array without moving the keys, sorts of doubles with
   and without repeated values, a sort of key/value pairs, swaps and the
   index of an extreme value. Doubles within 1e-5 of each other count as
   equal. Not reentrant: the index comparators read the keys of the sort in
   progress. */

extern const double* SORT_KEYS;
extern const int* SORT_INT_KEYS;

int Compare_Key_Ascending(const void* a, const void* b);
int Compare_Key_Descending(const void* a, const void* b);
int Compare_Int_Key_Ascending(const void* a, const void* b);
int Compare_Int_Key_Descending(const void* a, const void* b);
int Compare_Double_Ascending(const void* a, const void* b);
int Compare_Double_Descending(const void* a, const void* b);

/* Note the argument order: the count last. */
void Sort_Index_Ascending(const double* keys, int* index, int n);
void Sort_Index(int n, const double* keys, int* index, int ascending);
void Sort_Int_Index(int n, const int* keys, int* index, int ascending);
void Sort_Doubles(int n, double* values, int ascending);
int Sort_Unique_Doubles(int n, double* values, int ascending, int decimals);
void Sort_Pairs(int n, double* keys, int ascending, double* values, int by_value, int decimals);

void Swap_Doubles(double* a, double* b);
void Swap_Floats(float* a, float* b);

int Extreme_Index(int n, const double* values, int largest);

#endif
