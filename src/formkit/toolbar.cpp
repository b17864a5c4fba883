/* The main page's bitmap toolbar. */

#include "formkit/toolbar.h"

/* Sprite rows of the four pictures: normal 51, hover 89, inactive 127, pressed 165. */
#define MAIN_BUTTON(sx, bx, code, tip) \
    { 42, 37, sx, 51, sx, 89, sx, 127, sx, 165, bx, 6, 1, code, tip, nullptr }

static ToolbarButton MAIN_BUTTONS[7] = {
    MAIN_BUTTON(302, -10, TOOLBAR_NATIONAL_ANNEX, "nationaler Anhang zum EC"),
    MAIN_BUTTON(259, 45, TOOLBAR_PRINT_SETTINGS, "Druckeinstellung"),
    MAIN_BUTTON(216, 90, TOOLBAR_PREVIEW, "Vorschau"),
    MAIN_BUTTON(1, 135, TOOLBAR_PRINT, "drucken"),
    MAIN_BUTTON(87, 180, TOOLBAR_SAVE, "sichern"),
    MAIN_BUTTON(130, 225, TOOLBAR_HELP, "Hilfe"),
    MAIN_BUTTON(173, 270, TOOLBAR_EXIT, "Ende"),
};

Toolbar MAIN_TOOLBAR = {7, 300, 3, 525, 42, "Buttons.bmp", MAIN_BUTTONS, 0, 0};

void Draw_Toolbar(Toolbar* bar) { (void)bar; }
int Track_Toolbar(Toolbar* bar) { (void)bar; return 0; }
void Draw_Toolbar_Button(int x, int y, ToolbarButton* button, Toolbar* bar, int state)
{
    (void)x; (void)y; (void)button; (void)bar; (void)state;
}
void Draw_Toolbar_Button_Normal(int x, int y, ToolbarButton* button, Toolbar* bar)
{
    Draw_Toolbar_Button(x, y, button, bar, 1);
}
void Set_Toolbar_Clear_Flag(int flag) { (void)flag; }
