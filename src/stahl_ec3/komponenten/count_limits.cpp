#include "stahl_ec3/komponenten/count_limits.h"

#include "platform/vodudiredu.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

int Check_Count_Limit(PrintStream* s, int msgbox, const char* name, const char* symbol, const char* plain, int value,
                      int limit, long field)
{
    if (value < 1) {
        /* no count is replaced: a count below one is the user's to mend */
        if (s)
            Print_List_Text(s, "%s%s %s = %d, mindestens 1 erforderlich %s\n", LINE_LEAD, name, symbol, value,
                            Error_Mark_Markup());
        if (msgbox)
            PrintMessage("%s %s = %d, mindestens 1 erforderlich", name, plain, value);
        Note_Input_Error(field, "%s = %d, mindestens 1 erforderlich", plain, value);
        return 1;
    }
    if (value <= limit)
        return 0;
    if (s)
        Print_List_Text(s, "%s%s %s = %d, höchstens %d zulässig %s\n", LINE_LEAD, name, symbol, value, limit,
                        Error_Mark_Markup());
    if (msgbox)
        PrintMessage("%s %s = %d, höchstens %d zulässig", name, plain, value, limit);
    Note_Input_Error(field, "%s = %d, höchstens %d zulässig", plain, value, limit);
    return 1;
}

int Check_Positive_Input(PrintStream* s, int msgbox, const char* name, const char* symbol, const char* plain,
                         double value, const char* unit, long field)
{
    if (value >= 0.01)
        return 0;
    if (s)
        Print_List_Text(s, unit[0] ? "%s%s %s = %.1lf%s%s, > 0 erforderlich %s\n"
                                   : "%s%s %s = %.2lf%s%s, > 0 erforderlich %s\n",
                        LINE_LEAD, name, symbol, value, unit[0] ? " " : "", unit, Error_Mark_Markup());
    if (msgbox)
        PrintMessage(unit[0] ? "%s %s = %.1lf%s%s, > 0 erforderlich" : "%s %s = %.2lf%s%s, > 0 erforderlich", name,
                     plain, value, unit[0] ? " " : "", unit);
    Note_Input_Error(field, unit[0] ? "%s = %.1lf%s%s, > 0 erforderlich" : "%s = %.2lf%s%s, > 0 erforderlich", plain,
                     value, unit[0] ? " " : "", unit);
    return 1;
}

int Check_Choice_Range(PrintStream* s, int msgbox, const char* name, int value, int low, int high, long field)
{
    if (value >= low && value <= high)
        return 0;
    if (s)
        Print_List_Text(s, "%s%s %d nicht zulässig, nur %d bis %d %s\n", LINE_LEAD, name, value, low, high,
                        Error_Mark_Markup());
    if (msgbox)
        PrintMessage("%s %d nicht zulässig, nur %d bis %d", name, value, low, high);
    Note_Input_Error(field, "%s %d nicht zulässig, nur %d bis %d", name, value, low, high);
    return 1;
}
