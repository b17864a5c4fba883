/*
 * Limits a stored contact share to what a check may compute with, and words that cap for the print
 * list and the page. The share and the page note ask the same annex test, while the print line
 * infers the cap from the two shares handed to it.
 */
#include "stahl_ec3/komponenten/contact_share.h"

#include <cmath>
#include <cstdio>

#include "base/edition.h"
#include "nad/nad.h"
#include "stahl_ec3/textout.h"

const double CONTACT_SHARE_NA_DE_MAX = 0.9;

static bool _Annex_Caps_Contact()
{
    return ACTIVE_EDITION == EDITION_2025 && Get_NAD_NA_DE_Flag();
}

double Contact_Share_In_Use(double stored)
{
    // The negated comparison also turns a NaN into 0.
    if (!(stored > 0.0))
        return 0.0;
    const double max_share = _Annex_Caps_Contact() ? CONTACT_SHARE_NA_DE_MAX : 1.0;
    return std::fmin(stored, max_share);
}

void Print_Contact_Share_In_Use(PrintStream* s, double stored, double used)
{
    if (!s || used == stored)
        return;
    /* below 1 a share is only cut by the annex */
    const char* reason = used < stored && used < 1.0 ? " nach NA-DE" : "";
    Print_Working_Value(s, "Druckkontakt %.0lf%%", "%.0lf%%%s", stored * 100.0, used * 100.0, reason);
}

const char* Contact_Share_Page_Note(double stored_percent)
{
    // The margin keeps a rounding remainder at 90 % from raising the note.
    if (!_Annex_Caps_Contact() || !(stored_percent > 100.0 * CONTACT_SHARE_NA_DE_MAX + 1e-9))
        return nullptr;
    static char note[48];
    Working_Value_Text(note, sizeof note, "", "%.0f %% nach NA-DE", 100.0 * CONTACT_SHARE_NA_DE_MAX);
    return note;
}
