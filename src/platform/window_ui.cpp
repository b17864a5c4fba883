/* Stand-ins until the window's editors, menus and picker report their places. */
#include "platform/window_ui.h"

namespace kwv {

bool Window_Editor_Open() { return false; }
bool Window_Menu_Entry_Point(int, int*, int*) { return false; }
bool Window_Special_Cell_Point(int, int*, int*) { return false; }

}
