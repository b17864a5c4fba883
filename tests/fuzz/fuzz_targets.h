#ifndef TESTS_FUZZ_FUZZ_TARGETS_H
#define TESTS_FUZZ_FUZZ_TARGETS_H

/* The readers of the files the program takes from outside, as the fuzzing
   engine drives them (tests/fuzz/engine) and as the tests replay their
   corpus: each takes the bytes of one file, reads it the way the program
   does, and returns 0. A fault shows as a sanitizer report, a crash or a
   run that does not end. */

#include <cstddef>
#include <cstdint>
#include <cstdio>

int Fuzz_Input_File(const uint8_t* data, size_t size);      /* <id>_NN.INP, every component */
int Fuzz_Annex_File(const uint8_t* data, size_t size);      /* national-annex file */
int Fuzz_Profile_Data(const uint8_t* data, size_t size);    /* ProfilData.bin and PROFIL */
int Fuzz_Position_File(const uint8_t* data, size_t size);   /* <id4>_NN.TXT */
int Fuzz_Print_List(const uint8_t* data, size_t size);      /* <id>_NN.PRL to PDF */
/* the readers of the carried libraries, which this module's own flow does
   not call */
int Fuzz_Export_File(const uint8_t* data, size_t size);     /* host export format */
int Fuzz_Text_Block(const uint8_t* data, size_t size);      /* long-text blocks */
int Fuzz_Versioned_Records(const uint8_t* data, size_t size);
int Fuzz_KN_Records(const uint8_t* data, size_t size);      /* concrete and steel in kN/m² */
int Fuzz_Force_Import(const uint8_t* data, size_t size);    /* Kraftwahl.res */
int Fuzz_Backup_File(const uint8_t* data, size_t size);     /* <base>.bak */
int Fuzz_Mask_Text(const uint8_t* data, size_t size);       /* section mask text */
int Fuzz_Section_File(const uint8_t* data, size_t size);    /* SEKA.EIN */
int Fuzz_Section_Store(const uint8_t* data, size_t size);   /* .PSX */
int Fuzz_Exchange_File(const uint8_t* data, size_t size);   /* XPRT.TMP */
int Fuzz_TStub_Block(const uint8_t* data, size_t size);     /* stand-alone component block */

/* The fields of every kind in nested structures of a versioned record
   file, as an editing program reads its data (the versioned-record and the
   backup targets). */
void Fuzz_Read_Versioned_Fields(FILE* f);

/* The bytes as the file name in a folder of the process's own (below TEMP),
   removed when the process ends; the file's path. */
const char* Fuzz_File(const char* name, const uint8_t* data, size_t size);

#endif
