/* Host stand-in: the menu manager and the special-character picker. With
   the window backend both are the window's own (window_ui.cpp); headless
   the script's `menu` and `special` entries choose. The in-place editors
   are in host_editors.cpp, the events in host_script.cpp. */
#include <cstring>
#include <string>

#include "platform/backend.h"
#include "platform/host_internal.h"
#include "platform/host_sheets_internal.h"
#include "platform/vodudiredu.h"
#include "platform/window_ui.h"

using namespace kwvhost;

int Menue_Manager(KWVMenu* menu)
{
    kwv::Record_Call("Menue_Manager()");
    if (kwv::Backend_Is_Window())
        return kwv::Window_Menu(menu);
    /* as in the window: no menu shows without entries, and a separator or
       an entry whose sub-menu is empty cannot be chosen */
    if (!menu || menu->count < 1 || !menu->entries)
        return -1;
    Event e;
    if (!_Next_Answer(Event::MENU, e, "Menue_Manager"))
        return -1;
    if (e.n < 1 || e.n > menu->count)
        return -1;
    KWVMenuEntry& entry = menu->entries[e.n - 1];
    if (!entry.enabled || !entry.text || !entry.text[0] || std::strcmp(entry.text, "-") == 0 ||
        (entry.sub && (entry.sub->count < 1 || !entry.sub->entries)))
        return -1;
    if (entry.sub)
        return Menue_Manager(entry.sub) < 0 ? -1 : e.n;
    if (entry.action)
        entry.action();
    return e.n;
}

int Get_UserSelected_SpecialCharacter(void)
{
    if (kwv::Backend_Is_Window())
        return kwv::Window_Special_Character();
    Event e;
    if (!_Next_Answer(Event::SPECIAL, e, "Get_UserSelected_SpecialCharacter"))
        return -1;
    /* only what the window's picker offers can be picked */
    if (e.n < 0 || e.n > 255 || kwv::Special_Characters().find((char)e.n) == std::string::npos)
        return -1;
    return e.n;
}
