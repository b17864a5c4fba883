#ifndef FORMKIT_PICKERS_H
#define FORMKIT_PICKERS_H

/* Ready-made pieces of the form library: the factor picker (a row of boxes,
   each with a symbol above it and a value below, and a list of the same
   entries), the remarks dialog "Vorbemerkung" and the notices page
   "Programmhinweise". */

struct FactorEntry {
    char description[101];           /* "Welcher Faktor ?" when set up */
    char symbol[51];                 /* "???" */
    char index[11];
    char value[21];                  /* "???" */
    int x;                           /* offset of the box */
    int tag;                         /* 6; not read by the drawing */
    int width;                       /* 63 */
    int gap;                         /* 5 */
};

struct FactorPicker {
    int state[4];                    /* 0, 0, 1, 1; not read here */
    int left;                        /* offset of the first box */
    int further[2];
    int count;
    FactorEntry* entries;            /* owned (Reset) or the caller's (Init) */
    int capacity;                    /* entries of the array */
    int line_end;                    /* -1: none */
};

/* Count 0, line end -1; the entries (re)allocated to n, set up with the
   placeholders and boxes 68 pixels apart. */
FactorEntry* Reset_Factor_Picker(FactorPicker* picker, int n);
/* The same with the caller's array. */
FactorEntry* Init_Factor_Picker(FactorPicker* picker, int n, FactorEntry** entries);
void Clear_Factor_Picker(FactorPicker* picker);
int Get_Factor_Picker_Width(const FactorPicker* picker);
/* Null when the picker is full. */
FactorEntry* Add_Factor_Entry(FactorPicker* picker, const char* description, const char* symbol,
                              const char* index, const char* value, int tag, int width, int gap);
void Draw_Factor_Picker_Header(int x, int y, const FactorPicker* picker);
void Draw_Factor_Header(int x, int y, int ignored, int n, const FactorEntry* entries);
void Draw_Factor_List(int x, int y, int n, const FactorEntry* entries);

/* The remarks in a text box of 5000 characters; 1 confirmed (the text
   replaced by the new one), 0 otherwise (the text untouched). */
int Edit_Remarks(char** text);
void Draw_Remarks_Page(int view);

/* How many of four program notices are off, with a button that switches
   them all on again at the next build of the page. */
void Draw_Notices_Page(int view, int switches[4], int width);

#endif
