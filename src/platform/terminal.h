/* The program's texts are CP850; a terminal shows the locale's encoding.
   The entry points of the programs turn standard output and standard error
   into streams that write UTF-8 when the locale's character set is UTF-8,
   and plain ASCII otherwise (an umlaut as "ae", "Oe", "ss"). Files keep
   CP850. */
#ifndef PLATFORM_TERMINAL_H
#define PLATFORM_TERMINAL_H

#include <string>

/* Called once at a program's start, before anything is written: under a
   UTF-8 locale (LC_ALL, LC_CTYPE, LANG) stdout and stderr write UTF-8 from
   then on, under another one ASCII, each byte above it as its plain
   letters. 1 when they were converted, 0 when they stay as they are (no
   stream could be made). */
int Terminal_Streams_To_Locale(void);

/* The program's CP850 text as a terminal without UTF-8 gets it: ASCII as
   it is, each byte above it as its plain letters ("schreibgeschuetzt"). */
std::string Plain_Terminal_Text(const std::string& text);

/* 1 when the locale named by the environment has the character set UTF-8
   (one the system lacks: when its name says so). */
int Locale_Is_UTF8(void);

/* A path (the system's bytes) as a piece of the program's CP850 text, for a
   message or a box: under a UTF-8 locale its UTF-8 is taken into CP850, so
   that a stream or a box that shows CP850 shows the name as the system has
   it ("Büro", not "B├χro"); a character without a CP850 byte and a byte
   that is no UTF-8 become '?'. The same under another locale, whose
   stream then writes the name in plain letters ("Buero"). */
std::string Path_Text(const char* path);

/* 1 when a page started now would have nothing to show it and nothing to
   drive it: no window backend asked for (KWV_BACKEND unset), no display
   named (DISPLAY, WAYLAND_DISPLAY) and no script (KWV_SCRIPT). Such a page
   would end at once with its questions unanswered. */
int Page_Has_No_Window_Or_Script(void);

/* The script named by KWV_SCRIPT when it cannot be read (no such file, no
   permission to read it, a folder); null when none is named or it can be
   read. A page started with it would run without its entries. */
const char* Unreadable_Script(void);

#endif
