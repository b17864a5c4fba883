#ifndef FORMKIT_TOOLBAR_H
#define FORMKIT_TOOLBAR_H

/* The bitmap toolbar of the main page: buttons cut out of one sprite sheet,
   hover picture, delayed tooltip and pressed picture; a button may own a
   sub-bar that rolls out below it. */

struct Toolbar;

struct ToolbarButton {
    int width, height;
    int normal_x, normal_y;          /* sprite origins of the four pictures */
    int hover_x, hover_y;
    int inactive_x, inactive_y;
    int pressed_x, pressed_y;
    int x, y;                        /* top-left corner relative to the bar's x0, y0 */
    int enabled;                     /* > 0 enabled */
    int code;                        /* returned when clicked */
    const char* tooltip;             /* lines separated by "\n"; null for none */
    Toolbar* sub;                    /* sub-bar or null */
};

struct Toolbar {
    int count;
    int x0, y0, x1, y1;              /* bar rectangle on screen */
    const char* file;                /* sprite sheet */
    ToolbarButton* buttons;
    int extra1, extra2;
    /* draws over an enabled button's picture what only the program knows
       (the flag of the annex in use): the button's code and its top-left
       corner on screen, a pixel lower and to the right while pressed; null
       for none */
    void (*overlay)(int code, int x, int y);
};

/* Codes of the main toolbar's buttons. */
enum {
    TOOLBAR_PRINT_SETTINGS = 1,
    TOOLBAR_PREVIEW = 2,
    TOOLBAR_PRINT = 3,
    TOOLBAR_SAVE = 5,
    TOOLBAR_HELP = 6,
    TOOLBAR_EXIT = 7,
    TOOLBAR_NATIONAL_ANNEX = 8,
};

/* The main page's bar: seven buttons, initially at (300, 3) - (525, 42); the
   main loop moves it to the right edge of the screen before drawing it. */
extern Toolbar MAIN_TOOLBAR;

/* Button states of Draw_Toolbar_Button. */
enum { TOOLBAR_HOVER = 2, TOOLBAR_INACTIVE = 3, TOOLBAR_PRESSED = 4 };

void Draw_Toolbar(Toolbar* bar);
int Track_Toolbar(Toolbar* bar);
void Draw_Toolbar_Button(int x, int y, ToolbarButton* button, Toolbar* bar, int state);
void Draw_Toolbar_Button_Normal(int x, int y, ToolbarButton* button, Toolbar* bar);
void Set_Toolbar_Clear_Flag(int flag);

#endif
