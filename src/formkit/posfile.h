#ifndef FORMKIT_POSFILE_H
#define FORMKIT_POSFILE_H

/* The position file of a design item: its code and name for the frame title
   and the print list's contents entry. */

struct PositionTitle {
    char code[7];               /* at most 6 characters */
    char name[51];              /* at most 50 characters */
};

extern PositionTitle POSITION_TITLE;

/* Suffix of the position file ("_%02d.TXT" with the file number), prepared by
   the start-up. */
extern char POSITION_FILE_SUFFIX[16];

/* 0 when the title was read, 1 when the file is missing or too short. The
   file name is the first four characters of the identifier and the suffix. */
int Read_Position_Title(const char* identifier);
int Read_Position_File(const char* path);

#endif
