#include "stahl_ec3/komponenten/input_errors.h"

#include <cstdarg>
#include <cstddef>
#include <cstdio>

#include "material/steel_plate.h"

struct NotedInputError {
    long offset;
    char text[96];
};

static NotedInputError ERRORS[MAX_INPUT_ERRORS];
static int ERROR_COUNT = 0;

static NotedInputError* _Find(long offset)
{
    for (int i = 0; i < ERROR_COUNT; i++)
        if (ERRORS[i].offset == offset)
            return &ERRORS[i];
    return nullptr;
}

void Clear_Input_Errors(void)
{
    ERROR_COUNT = 0;
}

void Note_Input_Error(long offset, const char* format, ...)
{
    if (offset < 0 || !format)
        return;
    NotedInputError* e = _Find(offset);
    if (!e) {
        if (ERROR_COUNT >= MAX_INPUT_ERRORS)
            return;
        e = &ERRORS[ERROR_COUNT++];
        e->offset = offset;
    }
    va_list args;
    va_start(args, format);
    vsnprintf(e->text, sizeof e->text, format, args);
    va_end(args);
}

const char* Input_Error_Text(long offset)
{
    const NotedInputError* e = _Find(offset);
    return e ? e->text : nullptr;
}

int Input_Error_Count(void)
{
    return ERROR_COUNT;
}

const char* Input_Error_At(int i, long* offset)
{
    if (i < 0 || i >= ERROR_COUNT)
        return nullptr;
    if (offset)
        *offset = ERRORS[i].offset;
    return ERRORS[i].text;
}

void Note_Plate_Errors(long plate, const SteelPlate* used, int mask)
{
    if (plate == NO_FIELD || !used)
        return;
    struct Size { int bit; long offset; const char* symbol; double value; };
    const Size SIZES[] = {
        {PLATE_THICKNESS, (long)offsetof(SteelPlate, t), "t", used->t},
        {PLATE_LENGTH, (long)offsetof(SteelPlate, l), "l", used->l},
        {PLATE_WIDTH, (long)offsetof(SteelPlate, b), (mask & PLATE_CIRCULAR) ? "d" : "b", used->b},
    };
    const int refused = Steel_Plate_Sizes_Refused(used, mask);
    for (const Size& size : SIZES)
        if (refused & size.bit)
            Note_Input_Error(plate + size.offset, "%s = %.1f mm, > 0 erforderlich", size.symbol, size.value);
}
