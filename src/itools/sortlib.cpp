/*
 * Sorts doubles directly, or sorts an array of positions while the keys stay where they are. qsort
 * hands no context to a comparator, so the index sorts first store the key array in SORT_KEYS or
 * SORT_INT_KEYS, fill the index with 0 to n - 1 and let the comparators look the keys up through
 * the positions. Sort_Unique_Doubles and Sort_Pairs build on these sorts, work in temporary blocks
 * and write the result back into the caller's arrays.
 */
#include "itools/sortlib.h"

#include "itools/numlib.h"
#include "itools/tolm.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

// Must point at the keys before qsort runs with a key comparator, and is meaningful only during
// that sort.
const double* SORT_KEYS = nullptr;
const int* SORT_INT_KEYS = nullptr;

/* Values closer than this count as equal in every double comparison. */
static const double SORT_TOLERANCE = 1e-5;

// 2.0 and 2.000004 compare as 0, and since qsort is not stable their order afterwards is
// unspecified.
static int _Compare_Doubles(double a, double b)
{
    if (fabs(a - b) < SORT_TOLERANCE)
        return 0;
    return a > b ? 1 : -1;
}

int Compare_Key_Ascending(const void* a, const void* b)
{
    return _Compare_Doubles(SORT_KEYS[*(const int*)a], SORT_KEYS[*(const int*)b]);
}

int Compare_Key_Descending(const void* a, const void* b)
{
    return _Compare_Doubles(SORT_KEYS[*(const int*)b], SORT_KEYS[*(const int*)a]);
}

int Compare_Int_Key_Ascending(const void* a, const void* b)
{
    int ka = SORT_INT_KEYS[*(const int*)a];
    int kb = SORT_INT_KEYS[*(const int*)b];
    // Compared rather than subtracted, because ka - kb can overflow for keys of opposite sign.
    return ka == kb ? 0 : (ka > kb ? 1 : -1);
}

int Compare_Int_Key_Descending(const void* a, const void* b)
{
    int ka = SORT_INT_KEYS[*(const int*)a];
    int kb = SORT_INT_KEYS[*(const int*)b];
    return ka == kb ? 0 : (ka < kb ? 1 : -1);
}

int Compare_Double_Ascending(const void* a, const void* b)
{
    return _Compare_Doubles(*(const double*)a, *(const double*)b);
}

int Compare_Double_Descending(const void* a, const void* b)
{
    return _Compare_Doubles(*(const double*)b, *(const double*)a);
}

static void _Fill_Index(int* index, int n)
{
    for (int i = 0; i < n; i++)
        index[i] = i;
}

void Sort_Index_Ascending(const double* keys, int* index, int n)
{
    Sort_Index(n, keys, index, 1);
}

// Needs room for n positions in index and overwrites what is there. Keys 30, 10, 20 in ascending
// order give 1, 2, 0.
void Sort_Index(int n, const double* keys, int* index, int ascending)
{
    if (n < 1 || !keys || !index)
        return;
    SORT_KEYS = keys;
    _Fill_Index(index, n);
    qsort(index, (size_t)n, sizeof index[0],
          ascending ? Compare_Key_Ascending : Compare_Key_Descending);
}

void Sort_Int_Index(int n, const int* keys, int* index, int ascending)
{
    if (n < 1 || !keys || !index)
        return;
    SORT_INT_KEYS = keys;
    _Fill_Index(index, n);
    qsort(index, (size_t)n, sizeof index[0],
          ascending ? Compare_Int_Key_Ascending : Compare_Int_Key_Descending);
}

void Sort_Doubles(int n, double* values, int ascending)
{
    if (n < 1 || !values)
        return;
    qsort(values, (size_t)n, sizeof values[0],
          ascending ? Compare_Double_Ascending : Compare_Double_Descending);
}

// Returns the number of values kept, which stand at the front of the array. At 2 decimals 1.00,
// 1.004, 1.008 leave only 1.00, because each step of 0.004 rounds to 0.
int Sort_Unique_Doubles(int n, double* values, int ascending, int decimals)
{
    if (n <= 0 || !values)
        return 0;
    Sort_Doubles(n, values, ascending);
    double* kept = (double*)Realloc_Memory(nullptr, (size_t)n * sizeof(double), 0);
    int count = 0;
    kept[count++] = values[0];
    /* Each value against its immediate predecessor, so a chain of close
       values keeps only its first. */
    for (int j = 1; j < n; j++)
        if (Round_to_Decimals(fabs(values[j] - values[j - 1]), decimals) != 0.0)
            kept[count++] = values[j];
    memcpy(values, kept, (size_t)count * sizeof(double));
    Free_Memory(&kept);
    return count;
}

void Sort_Pairs(int n, double* keys, int ascending, double* values, int by_value, int decimals)
{
    if (n <= 0 || !keys || !values)
        return;
    size_t bytes = (size_t)n * sizeof(double);
    double* key_copy = (double*)Realloc_Memory(nullptr, bytes, 0);
    double* value_copy = (double*)Realloc_Memory(nullptr, bytes, 0);
    int* index = (int*)Realloc_Memory(nullptr, (size_t)n * sizeof(int), 0);
    // The index refers to the original positions, so the write-back at the end must read from
    // copies.
    memcpy(key_copy, keys, bytes);
    memcpy(value_copy, values, bytes);
    Sort_Index(n, key_copy, index, ascending);

    if (by_value > 0 && n >= 2) {
        int start = 0;
        while (start < n) {
            int end = start;
            while (end + 1 < n
                   && Round_to_Decimals(fabs(key_copy[index[end + 1]] - key_copy[index[end]]),
                                        decimals) == 0.0)
                end++;
            if (end > start) {
                // The key sort is finished, so the comparator can be pointed at the values. Only
                // this run of equal keys is reordered, and by ascending value even when the keys
                // descend.
                SORT_KEYS = value_copy;
                qsort(index + start, (size_t)(end - start + 1), sizeof index[0],
                      Compare_Key_Ascending);
            }
            start = end + 1;
        }
    }

    for (int i = 0; i < n; i++) {
        keys[i] = key_copy[index[i]];
        values[i] = value_copy[index[i]];
    }
    Free_Memory(&index);
    Free_Memory(&value_copy);
    Free_Memory(&key_copy);
}

void Swap_Doubles(double* a, double* b)
{
    double t = *a;
    *a = *b;
    *b = t;
}

void Swap_Floats(float* a, float* b)
{
    float t = *a;
    *a = *b;
    *b = t;
}

// The strict comparison keeps the first of several equal extremes. Fewer than two values give 0,
// also for an empty array.
int Extreme_Index(int n, const double* values, int largest)
{
    if (n < 2 || !values)
        return 0;
    int best = 0;
    for (int i = 1; i < n; i++) {
        if (largest ? values[i] > values[best] : values[i] < values[best])
            best = i;
    }
    return best;
}
