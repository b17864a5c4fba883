#ifndef FORMKIT_COMMENT_EDITOR_H
#define FORMKIT_COMMENT_EDITOR_H

/* The modal editor of the user's comment, a word-wrapping caption writer
   for view areas, the unpacking of a component archive with the external
   packer, the file-name check and the apostrophe replacement. */

/* Result codes of Unpack_Component_Archive. */
#define UNPACK_OK               0
#define UNPACK_NO_ARCHIVE       1   /* archive not readable */
#define UNPACK_NO_TARGET        2   /* target folder not writable */
#define UNPACK_NO_EXEC          3
#define UNPACK_NO_TEMP          4
#define UNPACK_FAILED           5   /* the packer reported an error */

/* Longest text Replace_Apostrophes returns. */
#define APOSTROPHE_TEXT_MAX 511

/* The modal editor: the new text (a fresh copy; the old text freed) when the
   user confirms, else the old pointer unchanged. */
char* Edit_User_Comment(char* text, const char* title);

/* Adds the text word-wrapped to width pixels of the font as captions from
   (x, *y) down; *y moves by the line step for every line. */
void Add_Wrapped_Caption_to_View(int view, int x, int* y, int width, const char* text, int font,
                                 int colour, int line_step);

/* Extracts the names of the file list (separated by blanks) from the
   archive into the target folder with the packer "7za" of the EXEC folder;
   its report goes to 7zprot.txt in the TEMP folder. */
int Unpack_Component_Archive(const char* archive, const char* file_list, const char* target);

/* 1 for a usable file name, 0 for "." and ".." and for names with one of
   the characters \ / : * ? " < > |; with the message flag a box says why. */
int Is_Valid_File_Name(const char* name, int message);

/* A copy (static, at most 511 characters) with every "'" as the byte 0xB4. */
const char* Replace_Apostrophes(const char* text);

#endif
