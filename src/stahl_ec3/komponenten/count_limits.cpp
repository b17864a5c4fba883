/*
 * Tests one input at a time against its bound and, on refusal, words a line with name, symbol,
 * value and bound, whose Input_Error result goes back as the caller's error flag. The bounds come
 * from the caller, from constants or from the block's declaration. No check alters the value it is
 * given. The text helpers choose the decimals by reading their own output back, so that rounding
 * does not hide why a value was refused.
 */
#include "stahl_ec3/komponenten/count_limits.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "fasteners/fastconn.h"
#include "material/partial_factors.h"

/* "<name> " before the symbol in the line and the box. */
static const char* _Lead(char* lead, size_t size, const char* name)
{
    // Returning the buffer lets the call stand inside an argument list. The caller owns it, and a
    // name too long for it is cut.
    snprintf(lead, size, "%s ", name);
    return lead;
}

int Check_Count_Limit(PrintStream* s, int msgbox, const char* name, const char* symbol, int value, int limit,
                      long field)
{
    char lead[160];
    /* no count is replaced: a count below one is the user's to mend */
    if (value < 1)
        return Input_Error(s, msgbox, field, _Lead(lead, sizeof lead, name), "%s = %d, mindestens 1 erforderlich",
                           symbol, value);
    if (value <= limit)
        return 0;
    return Input_Error(s, msgbox, field, _Lead(lead, sizeof lead, name), "%s = %d, höchstens %d zulässig", symbol,
                       value, limit);
}

int Check_Positive_Input(PrintStream* s, int msgbox, const char* name, const char* symbol, double value,
                         const char* unit, long field)
{
    // A NaN fails this test too, as it compares false with the least value.
    if (Positive_Input_Given(value))
        return 0;
    char lead[160];
    /* a factor without a unit shows two decimals, as its field does, a
       length one */
    if (value <= 0.0) {
        // The unit must be a string, never null: an empty one marks a factor.
        if (!unit[0])
            return Input_Error(s, msgbox, field, _Lead(lead, sizeof lead, name), "%s = %.2lf, > 0 erforderlich",
                               symbol, value);
        return Input_Error(s, msgbox, field, _Lead(lead, sizeof lead, name), "%s = %.1lf %s, > 0 erforderlich",
                           symbol, value, unit);
    }
    /* above 0 and below the least value: as the file stores it (0.005,
       not 0.0 or 0.01) */
    char shown[32];
    Stored_Value_Text(shown, sizeof shown, value);
    // Without a unit the separator vanishes as well, so a factor of 0.005 reads "= 0.005,
    // mindestens 0.01 erforderlich" with no stray blank.
    const char* sep = unit[0] ? " " : "";
    return Input_Error(s, msgbox, field, _Lead(lead, sizeof lead, name), "%s = %s%s%s, mindestens %.2lf%s%s erforderlich",
                       symbol, shown, sep, unit, POSITIVE_INPUT_LEAST, sep, unit);
}

int Check_Distance_Given(PrintStream* s, int msgbox, const char* name, const char* symbol, double value, long field)
{
    if (Distance_Given(value))
        return 0;
    char lead[160], stored[32], limit[32];
    // Both texts are passed to the same call, so each needs its own buffer; a shared one would
    // show the same number twice.
    return Input_Error(s, msgbox, field, _Lead(lead, sizeof lead, name), "%s = %s mm, > %s mm erforderlich", symbol,
                       Stored_Value_Text(stored, sizeof stored, value),
                       Stored_Value_Text(limit, sizeof limit, DISTANCE_NOT_GIVEN));
}

const char* Stored_Value_Text(char* out, size_t size, double value)
{
    if (!out || size == 0)
        return "";
    // The first text that reads back as the same double wins: 0.05 gives "0.1", which differs,
    // then "0.05", which matches.
    for (int decimals = 1; decimals <= 6; decimals++) {
        snprintf(out, size, "%.*lf", decimals, value);
        if (strtod(out, nullptr) == value)
            return out;
    }
    // Reached by values that need more than six decimals, such as 1e-7, and by NaN, which equals
    // nothing. Here the text may be rounded.
    snprintf(out, size, "%g", value);
    return out;
}

/* 1 when value and bounds written with value_decimals and bound_decimals
   (-1: as many as value_decimals) read outside. */
static int _Outside_With(double value, int value_decimals, int bound_decimals, double low, double high,
                         OutsideTexts* out)
{
    // An infinite bound cannot be exceeded; its text is filled with 0 only as a placeholder, which
    // Outside_Range_Texts empties at the end.
    const int has_low = std::isfinite(low), has_high = std::isfinite(high);
    const int b = bound_decimals < 0 ? value_decimals : bound_decimals;
    snprintf(out->value, sizeof out->value, "%.*lf", value_decimals, value);
    snprintf(out->low, sizeof out->low, "%.*lf", b, has_low ? low : 0.0);
    snprintf(out->high, sizeof out->high, "%.*lf", b, has_high ? high : 0.0);
    const double v = strtod(out->value, nullptr);
    // The printed value must lie beyond both the true bound and the printed one, since either may
    // have been rounded towards the other.
    return (has_low && v < low && v < strtod(out->low, nullptr)) ||
           (has_high && v > high && v > strtod(out->high, nullptr));
}

void Outside_Range_Texts(double value, int decimals, double low, double high, OutsideTexts* out)
{
    if (!out)
        return;
    // Only the two loops below write the bound texts, so decimals must not exceed 12.
    const int first = decimals < 0 ? 0 : decimals;
    /* the bounds as the field shows them and the value with as many more
       decimals as it takes; a bound the field's decimals round (169.96 as
       170.0) takes the value's. Beyond 12 decimals a double shows its
       binary noise: the value then as it is. */
    int found = 0;
    // With one decimal, 170.01 against 170 first prints as "170.0" and fails; two decimals give
    // "170.01" against "170.0".
    for (int d = first; d <= 12 && !found; d++)
        found = _Outside_With(value, d, first, low, high, out);
    // For 170 against 169.96 the first pass cannot succeed, because the bound stays "170.0". Here
    // both sides gain decimals, and two give "170.00" against "169.96".
    for (int d = first; d <= 12 && !found; d++)
        found = _Outside_With(value, d, -1, low, high, out);
    // Also reached when the value is not outside at all, as the function does not require that it
    // is.
    if (!found)
        snprintf(out->value, sizeof out->value, "%.17g", value);
    if (!std::isfinite(low))
        out->low[0] = '\0';
    if (!std::isfinite(high))
        out->high[0] = '\0';
}

int Check_Partial_Factor(PrintStream* s, int msgbox, const char* name, const char* symbol, double value, long field)
{
    if (value > MAX_PARTIAL_FACTOR) {
        char lead[160];
        OutsideTexts shown;
        // Only the upper side is in question, so the low bound is infinite. A factor of 10.001
        // shows as "10.001", not as "10.00".
        Outside_Range_Texts(value, 2, -HUGE_VAL, MAX_PARTIAL_FACTOR, &shown);
        return Input_Error(s, msgbox, field, _Lead(lead, sizeof lead, name), "%s = %s, höchstens %.2lf zulässig",
                           symbol, shown.value, MAX_PARTIAL_FACTOR);
    }
    // This must precede the condition below, so that a factor of 0 is refused and not merely
    // remarked on.
    if (Check_Positive_Input(s, msgbox, name, symbol, value, "", field))
        return 1;
    if (Partial_Factor_Below_Least(value)) {
        /* two decimals as the field shows it, more where the file stores
           more (0.0999, not 0.10) */
        char lead[160], shown[32];
        // For 0.0999 the texts "0.10" and "0.100" read back differently and "0.0999" ends the
        // loop. If none matches, the six-decimal text stands.
        for (int decimals = 2; decimals <= 6; decimals++) {
            snprintf(shown, sizeof shown, "%.*lf", decimals, value);
            if (strtod(shown, nullptr) == value)
                break;
        }
        Input_Condition(s, msgbox, field, _Lead(lead, sizeof lead, name),
                        "%s = %s < %.2lf: Bemessungswert über dem charakteristischen Wert", symbol, shown,
                        PARTIAL_FACTOR_LEAST);
    }
    return 0;
}

int Check_Choice_Range(PrintStream* s, int msgbox, const char* name, int value, int low, int high, long field)
{
    if (value >= low && value <= high)
        return 0;
    // The name is part of the sentence here, so the lead stays empty.
    return Input_Error(s, msgbox, field, "", "%s %d nicht zulässig, nur %d bis %d", name, value, low, high);
}

int Check_Declared_Count(PrintStream* s, int msgbox, const BlockDecl* block, int declared, const char* name,
                         const char* symbol, int value, long field)
{
    // A null declaration is handled before its range is read, so the order of the tests below
    // matters.
    const FieldDecl* f = Block_Field(block, declared);
    if (f && Field_Offered(f, value))
        return 0;
    char lead[160];
    if (!f)
        return Input_Error(s, msgbox, field, _Lead(lead, sizeof lead, name), "%s = %d, nicht deklariert", symbol,
                           value);
    /* no count is replaced: a count outside its range is the user's to mend */
    if (value < f->low)
        return Input_Error(s, msgbox, field, _Lead(lead, sizeof lead, name), "%s = %d, mindestens %d erforderlich",
                           symbol, value, f->low);
    // This wording presumes a field declared as a range, where a count neither offered nor below
    // low lies above high: 21 against 0 to 20 reads "höchstens 20".
    return Input_Error(s, msgbox, field, _Lead(lead, sizeof lead, name), "%s = %d, höchstens %d zulässig", symbol,
                       value, f->high);
}

int Check_Declared_Choice(PrintStream* s, int msgbox, const BlockDecl* block, int declared, const char* lead,
                          const char* what, int value, long field)
{
    const FieldDecl* f = Block_Field(block, declared);
    if (f && Field_Offered(f, value))
        return 0;
    if (!f)
        return Input_Error(s, msgbox, field, lead, "%s %d, nicht deklariert", what, value);
    char offered[80] = "";
    // A field with listed values names those; otherwise its range is written out, 0 to 2 as "0 bis
    // 2".
    if (f->n_values > 0)
        Field_Offered_Text(f, offered, sizeof offered);
    else
        snprintf(offered, sizeof offered, "%d bis %d", f->low, f->high);
    return Input_Error(s, msgbox, field, lead, "%s %d nicht zulässig, nur %s", what, value, offered);
}
