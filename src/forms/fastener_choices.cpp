/* The choices the fastener block offers: the lists of sizes, strength
   classes, kinds and the materials of rivets, pins and anchor bolts, and
   the colour that tells which of them the page takes here. */
#include "forms/fastener_form_internal.h"

#include <cstdio>

#include "forms/fastener_form.h"
#include "forms/formconv.h"
#include "nad/nad.h"
#include "platform/vodudiredu.h"

namespace fastform {

const int SIZE_OF_ROW[BOLT_SIZE_COUNT] = {SIZE_M5,  SIZE_M6,  SIZE_M8,  SIZE_M10, SIZE_M12,
                                          SIZE_M14, SIZE_M16, SIZE_M18, SIZE_M20, SIZE_M22,
                                          SIZE_M24, SIZE_M27, SIZE_M30, SIZE_M36};

int _Row_Of_Size(int size)
{
    for (int r = 0; r < BOLT_SIZE_COUNT; r++)
        if (SIZE_OF_ROW[r] == size)
            return r;
    return 0;
}

static char GRADE_TEXT[BOLT_GRADE_COUNT][5];
static char SIZE_TEXT[BOLT_SIZE_COUNT][5];
ListEntry GRADE_LIST[BOLT_GRADE_COUNT];
ListEntry SIZE_LIST[BOLT_SIZE_COUNT];
ListEntry KIND_LIST[KIND_COUNT];
ListEntry RIVET_LIST[3];
ListEntry PIN_LIST[3];
ListEntry ANCHOR_LIST[4];

const char* const KIND_TEXT[KIND_COUNT] = {"Schraube", "Niet", "Injektionsschraube", "Bolzen",
                                           "Ankerschraube"};

static int _Grade_Colour(const FastenerRecord* f, int grade, int flags)
{
    if (flags & FASTENER_FORM_HV)
        return grade == GRADE_8_8 || grade == GRADE_10_9 ? UI_BLACK : UI_GREY;
    switch (f->kind) {
    case FASTENER_ANCHOR:
        return grade <= GRADE_8_8 ? UI_BLACK : UI_GREY;
    case FASTENER_INJECTION_BOLT:
        return grade == GRADE_8_8 || grade == GRADE_10_9 ? UI_BLACK : UI_GREY;
    default:
        break;
    }
    if (Is_Stainless_Bolt_Grade(grade))
        return UI_BROWN;
    /* the German rules admit no 4.8, 5.8 and 6.8 */
    const NadEc3Params* nad = Get_NAD_EC3_Params();
    if (nad && nad->na_de_flag && (grade == GRADE_4_8 || grade == GRADE_5_8 || grade == GRADE_6_8))
        return UI_GREY;
    return UI_BLACK;
}

void _Build_Lists(const FastenerRecord* f, int on, int flags)
{
    for (int g = 0; g < BOLT_GRADE_COUNT; g++) {
        snprintf(GRADE_TEXT[g], sizeof GRADE_TEXT[g], "%s", Get_Bolt_Grade_Name(g));
        GRADE_LIST[g] = {on ? _Grade_Colour(f, g, flags) : UI_SILVER, GRADE_TEXT[g]};
    }
    for (int r = 0; r < BOLT_SIZE_COUNT; r++) {
        const int size = SIZE_OF_ROW[r];
        snprintf(SIZE_TEXT[r], sizeof SIZE_TEXT[r], "%s", Get_Bolt_Size_Name(size));
        const int rare = size == SIZE_M14 || size == SIZE_M18 || size == SIZE_M22;
        SIZE_LIST[r] = {!on ? UI_SILVER : rare ? UI_GREY : UI_BLACK, SIZE_TEXT[r]};
    }
    const int colour = Form_Text_Colour(on);
    for (int k = 0; k < KIND_COUNT; k++)
        KIND_LIST[k] = {colour, KIND_TEXT[k]};
    for (int i = 0; i < 2; i++) {
        RIVET_LIST[i] = {colour, Get_Rivet_Steel_Name(i)};
        PIN_LIST[i] = {colour, Get_Pin_Material_Name(i)};
        ANCHOR_LIST[i] = {colour, Get_Rebar_Grade_Name(i)};
    }
    RIVET_LIST[2] = PIN_LIST[2] = ANCHOR_LIST[2] = {colour, "Stahlsorte"};
    ANCHOR_LIST[3] = {colour, "Schraubenfestigkeit"};
}

}  // namespace fastform
