/* Code page 850 as the host's fonts show it: the standard table with the
   print and screen fonts' engineering symbols over it. One table serves
   the screen, the clipboard, typed text and the PDF. */
#ifndef PLATFORM_CP850_H
#define PLATFORM_CP850_H

#include <string>

/* Unicode code point of a CP850 byte. */
unsigned int CP850_To_Unicode(unsigned char byte);
/* UTF-8 of len bytes of CP850 text (len < 0: up to the terminating zero). */
std::string CP850_To_UTF8(const char* text, int len = -1);
/* CP850 bytes of UTF-8 text; characters without a byte are dropped. */
std::string UTF8_To_CP850(const char* utf8);
/* Appends the UTF-8 form of one code point. */
void Append_UTF8(std::string& out, unsigned int cp);

#endif
