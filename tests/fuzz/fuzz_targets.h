#ifndef TESTS_FUZZ_FUZZ_TARGETS_H
#define TESTS_FUZZ_FUZZ_TARGETS_H

/* The readers of the files the program takes from outside, as the fuzzing
   engine drives them (tests/fuzz/engine) and as the tests replay their
   corpus: each takes the bytes of one file, reads it the way the program
   does, and returns 0. A fault shows as a sanitizer report, a crash or a
   run that does not end. */

#include <cstddef>
#include <cstdint>

int Fuzz_Input_File(const uint8_t* data, size_t size);      /* <id>_NN.INP, every component */
int Fuzz_Annex_File(const uint8_t* data, size_t size);      /* national-annex file */
int Fuzz_Profile_Data(const uint8_t* data, size_t size);    /* ProfilData.bin and PROFIL */
int Fuzz_Position_File(const uint8_t* data, size_t size);   /* <id4>_NN.TXT */
int Fuzz_Print_List(const uint8_t* data, size_t size);      /* <id>_NN.PRL to PDF */

/* The bytes as the file name in a folder of the process's own (below TEMP),
   removed when the process ends; the file's path. */
const char* Fuzz_File(const char* name, const uint8_t* data, size_t size);

#endif
