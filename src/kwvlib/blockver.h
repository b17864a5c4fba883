#ifndef KWVLIB_BLOCKVER_H
#define KWVLIB_BLOCKVER_H

/* The version test of every block reader: 1 when a block of the stored
   version can be read by a reader of the supported version, else 0. A
   stored block newer than the program is refused, with a box (not in batch
   mode) that names the import file (import_flag) or the input file;
   versions above 9998 mark blocks of foreign writers and are taken as they
   are. */
int Check_Block_Version(int stored_version, int supported_version, int import_flag);

#endif
