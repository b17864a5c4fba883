#ifndef BASE_EDITION_H
#define BASE_EDITION_H

/* The editions of EN 1993-1-8 and the one in force for the component
   checks. Set_Edition is defined by the frame (stahl_ec3/edition.cpp), which
   switches the standards' edition with it. */

#define EDITION_2010 0
#define EDITION_2025 1

/* EDITION_2010 or EDITION_2025; written only by Set_Edition, before every
   check. */
extern int ACTIVE_EDITION;

void Set_Edition(int edition);

#endif
