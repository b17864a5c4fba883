#ifndef FORMKIT_WAITBOX_H
#define FORMKIT_WAITBOX_H

/* The wait box: a host message box "Bitte etwas Geduld" with a status line
   under it, and a busy animation that a second thread draws ("Anima2.bmp",
   12 frames of 84 x 84, one every 100 ms) until it is stopped. Nothing is
   shown in batch mode. */

void Show_Wait_Box(const char* text);
/* While the message system is on: the formatted text (at most 255
   characters) as Show_Wait_Box; 1, else 0. */
int Show_Wait_Box_Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
/* The same, only while the box is open. */
void Update_Wait_Box(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Wait_Box_Open(void);
/* While the message system is on: stops the animation and takes the box
   down. */
void Close_Wait_Box(void);

/* Top-left corner of the 84 x 84 box; a negative coordinate centres it. */
void Start_Busy_Animation(int x, int y);
/* Stops the thread and waits for it to end (it restores the screen under
   its box first); 1, or 0 at once when no animation runs. */
int Stop_Busy_Animation(void);

#endif
