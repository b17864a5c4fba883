#ifndef STAHL_EC3_READ_ERROR_H
#define STAHL_EC3_READ_ERROR_H

/* Why the input file could not be read, as the user reads it: the line,
   the field and the value ("Zeile 12, Stirnblech: ..."); empty while the
   file was read. Set by the loading of the job. */
extern char INPUT_READ_ERROR[256];

/* "die Eingabedatei ist nicht lesbar", with the line, field and value that
   made the last load fail when they are known. */
const char* Unreadable_Input_Reason(void);

#endif
