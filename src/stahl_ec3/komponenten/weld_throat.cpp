/*
 * Settles the throat thickness a weld check computes with and reports stored throats that are
 * capped or too thin to check. The two comparisons are pure arithmetic; the other functions only
 * pass messages or field notes on and leave the caller's weld as stored.
 */
#include "stahl_ec3/komponenten/weld_throat.h"

#include "stahl_ec3/komponenten/count_limits.h"
#include "stahl_ec3/komponenten/input_errors.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

const double WELD_THROAT_BUTT_BAND = 0.01;
const double WELD_THROAT_TOLERANCE = 0.001;

double Weld_Throat_In_Use(double stored, double t)
{
    // With t = 20 mm, a stored 19.995 or 25 gives 20, while 19.98 stays as typed.
    return stored > t - WELD_THROAT_BUTT_BAND ? t : stored;
}

int Weld_Throat_Beyond_Part(double stored, double t)
{
    return stored > t + WELD_THROAT_TOLERANCE ? 1 : 0;
}

void Print_Weld_Throat_In_Use(PrintStream* s, const char* a, double stored, const char* t, double thickness)
{
    if (!s)
        return;
    Print_Working_Value(s, "%s = %.1lf mm > %s = %.1lf mm", "%s = %.1lf mm", a, stored, t, thickness, a, thickness);
}

int Check_Weld_Check_Runs(PrintStream* s, int msgbox, int asked, const char* symbol, double a, const char* what,
                          long field, double bound)
{
    // A check nobody asked for returns 0 here without a message; only an asked one with too thin a
    // throat goes on.
    if (!asked || Weld_Check_Runs(asked, a, bound))
        return Weld_Check_Runs(asked, a, bound);
    char stored[32];
    Input_Condition(s, msgbox, field, "", "%s = %s mm: %s nicht nachgewiesen", symbol,
                    Stored_Value_Text(stored, sizeof stored, a), what);
    return 0;
}

void Note_Weld_Rules(const WeldRecord* weld, double t1, double t2, int side, const WeldGeometryFields* fields,
                     long length_field)
{
    if (!weld)
        return;
    WeldRecord w;
    Init_Weld_Record(&w);
    Copy_Weld_Record(weld, &w);
    // Declared ahead of both checks so that it spans them until the function returns.
    const PendingNoticeKept notice;     /* the list's notice is the computation's */
    Check_Weld_Geometry(&w, t1, t2, side, 0, nullptr, 0, "", 0, fields);
    if (w.weld_type == WELD_FILLET && length_field != NO_FIELD)
        Check_Weld_Min_Length(w.weld_type, w.full_penetration, w.a, Calc_Weld_Effective_Length(&w, nullptr), nullptr,
                              0, "", 0, length_field);
}
