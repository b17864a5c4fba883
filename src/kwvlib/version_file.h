#ifndef KWVLIB_VERSION_FILE_H
#define KWVLIB_VERSION_FILE_H

/* First line of "<EXEC>\<folder>\VERSION" with its patch marks applied;
   null when EXEC is not set, the file does not open or is empty. */
char* Read_Program_Version_Text(const char* product_folder);

#endif
