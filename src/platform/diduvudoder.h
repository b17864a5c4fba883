/* Host report library: page layout and table-of-contents records of the
   print list, and the visible length of marked-up texts. Each layout call
   writes one record into the open print-list stream at line start; the
   caller has closed its text block before. */
#ifndef PLATFORM_DIDUVUDODER_H
#define PLATFORM_DIDUVUDODER_H

#include <cstdio>

void PRL_setFlags(FILE* stream, int flags);
void PRL_reserveSpaceCM(FILE* stream, double cm);
/* mode 1: move by cm (negative = up); mode 4: below the lowest point so far */
void PRL_setYPositionCM(FILE* stream, int mode, double cm);
void PRL_storeYPosition(FILE* stream, int slot);
void PRL_restoreYPosition(FILE* stream, int slot);
void PRL_setMarginsCM(FILE* stream, int flags, double left, double right);
void PRL_setBookmark(FILE* stream, int kind, const char* text);
void PRL_pushMargins(FILE* stream);
void PRL_popMargins(FILE* stream, int flags);
void PRL_setConvertionFlags(FILE* stream, int flags);
void PRL_setLayout(FILE* stream, int layout);
void PRL_setMarginsChar(FILE* stream, int flags, float margin, int a4, int a5, int a6);
void PRL_resetMaxMargin(FILE* stream);

/* Number of visible characters: mark-up codes (0xCE + code byte) and
   groups "╬{...}" count nothing; null gives 0. */
int  MT_String_Length(const char* text);

/* Host table viewer of print-list tables. */
struct PRLTable;
struct PRLTableViewSettings {
    int flags, left, top, right, bottom, centre_x, centre_y, r1, r2, r3, r4;
};
struct PRLTableColours {
    int colour[8];
};
PRLTable* readPRLTableFromFILE(FILE* stream);
int  PRLTablePropSheet(const char* title, int a2, PRLTable* table,
                       PRLTableViewSettings* settings);
void deletePRLTable(PRLTable* table);
int  getPRLTableColours(PRLTableColours* colours);   /* non-0 when filled */
void setPRLTableColours(const PRLTableColours* colours);

#endif
