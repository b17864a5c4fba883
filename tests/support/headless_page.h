/* The main page's surroundings on the headless screen, as the interactive
   run sets them up, and the script lines that press the toolbar's buttons
   and answer the end dialog (screen 1280 x 1024). */
#ifndef TESTS_SUPPORT_HEADLESS_PAGE_H
#define TESTS_SUPPORT_HEADLESS_PAGE_H

#include <fstream>
#include <sstream>
#include <string>

#include "formkit/views.h"
#include "platform/testhooks.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/drawhelp.h"

/* A fresh host on the headless screen of 1280 x 1024 whose exit throws
   kwv::HostExit, with the property sheets ready; non-0 when the screen
   cannot be opened. */
inline int Fresh_Headless_Sheets()
{
    kwvtest::Reset();
    kwvtest::Set_Env("KWV_BACKEND", "headless");
    kwvtest::Set_Env("KWV_SCREEN", "1280x1024");
    kwvtest::Set_Exit_Handler([](int code) { throw kwv::HostExit(code); });
    if (Init_Grafik_Mode() != 0)
        return -1;
    Init_Prop_Sheets();
    return 0;
}

/* A full-screen sheet without frame, the screen colours, and the page's
   view from (9, 55); the view, or -1 when the screen cannot be opened. */
inline int Open_Headless_Page_View()
{
    if (Init_Grafik_Mode() != 0)
        return -1;
    Init_Prop_Sheets();
    Set_NoFrameFlag_to_Next_PropSheet();
    Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 120, 1);
    Init_UI_Colours();
    return Create_View_Area(9, 55, NPIXEL_X - 14, NPIXEL_Y - 14, 1, 1);
}

/* The toolbar's bar spans x 959 .. 1274; its buttons (42 x 37) sit at bar
   x0 + 45 * i - 10 (i from 0) in the order of their codes, y 9: pressed,
   moved and released on the button of the code. */
inline std::string Toolbar_Click(int code)
{
    static const int ORDER[] = {8, 1, 2, 3, 5, 6, 7};
    int i = 0;
    while (ORDER[i] != code)
        i++;
    int x = 959 - 10 + 45 * i + 21, y = 9 + 18;
    std::string at = std::to_string(x) + " " + std::to_string(y) + "\n";
    return "press left " + at + "move " + at + "move " + at + "release left " + at;
}

/* The end dialog (260 x 155 around the screen centre): the option
   "beenden ohne zu speichern" and the buttons. */
const std::string END_NO_SAVE = "click 555 528\n";
const std::string END_OK = "click 730 570\n";
const std::string END_CANCEL = "click 550 570\n";
/* The OK of a message box on the screen. */
const std::string BOX_OK = "answer ok\n";

inline std::string Read_File_Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

#endif
