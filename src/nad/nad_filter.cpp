/* Rule display filter: the application definition files of the host's
   program folder, the item of the running application and the EN 1993
   display flags. */
#include "nad/nad_filter.h"
#include "kwvlib/kwvscan.h"
#include "kwvlib/kwvtext.h"
#include "formkit/uiutil.h"
#include "formkit/views.h"
#include "platform/hostfs.h"
#include "platform/vodudiredu.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int NAD_EC3_RULE_FLAGS[11];

enum { MASK_WORD_SIZE = 64 };           /* a mask word holds at most 63 characters */

static NadDisplayFilterItem ITEMS[NAD_FILTER_ITEMS];
static int ITEM_COUNT = 0;
static int ACTIVE_INDEX = 0;
static int ACTIVE_FLAG = 0;
static int SELECTED_APPLICATION = -1;
static int SHOW_ALL = 0;
static int LOADED = 0;

static char* _Copy_Text(const char* s)
{
    size_t n = strlen(s);
    char* p = (char*)malloc(n + 1);
    if (p)
        memcpy(p, s, n + 1);
    return p;
}

static void _Free_Item(NadDisplayFilterItem* item)
{
    free(item->name);
    free(item->service);
    for (int k = 0; k < NAD_FILTER_MASKS; k++)
        free(item->masks[k]);
    memset(item, 0, sizeof *item);
}

void Reset_NAD_Display_Filter()
{
    for (int i = 0; i < ITEM_COUNT; i++)
        _Free_Item(&ITEMS[i]);
    ITEM_COUNT = 0;
    ACTIVE_INDEX = 0;
    ACTIVE_FLAG = 0;
    SELECTED_APPLICATION = -1;
    SHOW_ALL = 0;
    LOADED = 0;
}

/* Stands right after the keyword of the first line that begins with it, so
   that a «text» on the same line as well as on the next is read. */
static int _Seek_Keyword(FILE* f, const char* keyword)
{
    rewind(f);
    size_t len = strlen(keyword);
    char line[512];
    for (;;) {
        long start = ftell(f);
        if (!fgets(line, sizeof line, f))
            return 0;
        if (strncmp(line, keyword, len) == 0) {
            fseek(f, start + (long)len, SEEK_SET);
            return 1;
        }
        /* the rest of a longer line is no line beginning */
        while (!strchr(line, '\n') && fgets(line, sizeof line, f)) {
        }
    }
}

/* One word of at most MASK_WORD_SIZE - 1 characters; 0 at the end of the
   file or when the word is longer. */
static int _Read_Mask_Word(FILE* f, char* word)
{
    if (Read_Values(f, "%63s", word) != 1)
        return 0;
    int c = fgetc(f);
    if (c != EOF && !isspace(c))
        return 0;
    return 1;
}

/* Reads one APP*.DEF file into the next item; 0 when it counts. */
static int _Read_Definition_File(const char* path, const char* folder, int application)
{
    FILE* f = Host_Fopen(path, "r");
    if (!f)
        return 1;
    int number = 0;
    if (!Find_Keyword_Line("#NADS", f, &number) || number == 0) {
        fclose(f);
        return 1;
    }
    NadDisplayFilterItem item;
    memset(&item, 0, sizeof item);
    if (number < 0) {
        for (int k = 0; k < NAD_FILTER_MASKS; k++) {
            char word[MASK_WORD_SIZE];
            if (!_Read_Mask_Word(f, word)) {
                _Free_Item(&item);
                fclose(f);
                return 1;
            }
            /* a single character other than "1" stands for "no mask" */
            if (strlen(word) > 1 || strcmp(word, "1") == 0) {
                item.masks[k] = _Copy_Text(word);
                item.mask_bits |= 1 << k;
            }
        }
        item.has_masks = 1;
    } else {
        item.mask_bits = number;
        item.has_masks = 0;
    }
    char name[GUILLEMET_NAME_SIZE];
    char service[GUILLEMET_NAME_SIZE];
    snprintf(name, sizeof name, "%s", folder);
    snprintf(service, sizeof service, "%s", "Bauteil");
    char text[GUILLEMET_NAME_SIZE];
    if (_Seek_Keyword(f, "#NAME") && Read_Guillemet_String(f, text) > 0)
        snprintf(name, sizeof name, "%s", text);
    if (_Seek_Keyword(f, "#SERVICE") && Read_Guillemet_String(f, text) > 0)
        snprintf(service, sizeof service, "%s", text);
    if (Find_Keyword_Line("#GROUP", f, nullptr) && Read_Guillemet_String(f, text) > 0)
        snprintf(service, sizeof service, "%s", text);
    fclose(f);
    for (char* p = name; *p; p++)
        *p = (char)toupper((unsigned char)*p);
    item.name = _Copy_Text(name);
    item.service = _Copy_Text(service);
    item.application = application;
    ITEMS[ITEM_COUNT++] = item;
    return 0;
}

void Load_NAD_Display_Filter()
{
    if (LOADED)
        return;
    const char* exec = KWVGetEnv("EXEC");
    if (!exec)
        return;
    char pattern[1024];
    int n = snprintf(pattern, sizeof pattern, "%s\\*.*", exec);
    if (n < 0 || n >= (int)sizeof pattern)
        return;
    DOSFindRecord dirs;
    if (DOSFindFirstDirectory(pattern, &dirs) != 0) {
        DOSFindClose(&dirs);
        return;                         /* tried again at the next request */
    }
    do {
        char file_pattern[1024];
        n = snprintf(file_pattern, sizeof file_pattern, "%s\\%s\\APP*.DEF", exec, dirs.name);
        if (n < 0 || n >= (int)sizeof file_pattern)
            continue;
        DOSFindRecord files;
        if (DOSFindFirstFile(file_pattern, &files) == 0) {
            do {
                if (ITEM_COUNT >= NAD_FILTER_ITEMS)
                    break;          /* the table is full: further files are not read */
                int application = 0;
                if (strlen(files.name) < 3 || sscanf(files.name + 3, "%4d", &application) != 1
                    || application <= 0)
                    continue;
                char path[1024];
                n = snprintf(path, sizeof path, "%s\\%s\\%s", exec, dirs.name, files.name);
                if (n < 0 || n >= (int)sizeof path)
                    continue;
                _Read_Definition_File(path, dirs.name, application);
            } while (DOSFindNext(&files) == 0);
        }
        DOSFindClose(&files);
    } while (DOSFindNext(&dirs) == 0);
    DOSFindClose(&dirs);
    SELECTED_APPLICATION = -1;
    Select_NAD_Display_Filter_Item();
    LOADED = 1;
}

int Select_NAD_Display_Filter_Item()
{
    if (SELECTED_APPLICATION >= 0)
        return SELECTED_APPLICATION;
    int application = CurOb_Application_Number();
    if (application != 0)
        for (int i = 0; i < ITEM_COUNT; i++)
            if (ITEMS[i].application == application) {
                ACTIVE_INDEX = i;
                ACTIVE_FLAG = 1;
                SHOW_ALL = 0;
                SELECTED_APPLICATION = application;
                return application;
            }
    ACTIVE_FLAG = 0;
    ACTIVE_INDEX = 0;
    SELECTED_APPLICATION = 0;
    SHOW_ALL = 1;
    return 0;
}

int Is_NAD_Rule_Shown(int part, int position)
{
    if (!ACTIVE_FLAG || ACTIVE_INDEX < 0 || ACTIVE_INDEX >= ITEM_COUNT)
        return 1;
    if (part < 0 || part >= NAD_FILTER_MASKS)
        return 1;
    const char* mask = ITEMS[ACTIVE_INDEX].masks[part];
    if (!mask)
        return 1;
    /* positions beyond the end of a mask are hidden */
    if (position < 0 || position >= (int)strlen(mask))
        return 0;
    return mask[position] != '0';
}

int NAD_Display_Filter_Has_Masks()
{
    if (!ACTIVE_FLAG || ACTIVE_INDEX < 0 || ACTIVE_INDEX >= ITEM_COUNT)
        return 1;
    return ITEMS[ACTIVE_INDEX].has_masks ? 1 : 0;
}

int NAD_Display_Filter_Shows_All()
{
    return SHOW_ALL;
}

void Load_NAD_EC3_Rule_Flags()
{
    int* F = NAD_EC3_RULE_FLAGS;
    for (int j = 0; j <= 10; j++)
        F[j] = 0;
    if (NAD_Display_Filter_Has_Masks()) {
        /* mask position 0 is F10, position 10 is F0 */
        for (int j = 0; j <= 10; j++)
            F[j] = Is_NAD_Rule_Shown(3, 10 - j);
        return;
    }
    switch (Select_NAD_Display_Filter_Item()) {
    case 150: F[7] = F[8] = F[9] = F[10] = 1; break;
    case 151: F[5] = F[6] = F[9] = F[10] = 1; break;
    case 152:
    case 153: F[8] = F[9] = F[10] = 1; break;
    case 154: F[4] = F[8] = F[9] = F[10] = 1; break;
    case 34:
    case 242: F[6] = F[10] = 1; break;
    default: break;
    }
    if (SHOW_ALL)
        for (int j = 0; j <= 10; j++)
            F[j] = 1;
}

int NAD_Display_Filter_Count()
{
    return ITEM_COUNT;
}

const NadDisplayFilterItem* NAD_Display_Filter_Item(int index)
{
    if (index < 0 || index >= ITEM_COUNT)
        return nullptr;
    return &ITEMS[index];
}

/* ---- display options sheet ------------------------------------------------ */

static int OPTIONS_CENTRE_SET = 0, OPTIONS_CX = 0, OPTIONS_CY = 0;

int NAD_Display_Options_Dialog()
{
    Load_NAD_Display_Filter();
    int saved_active = ACTIVE_FLAG, saved_index = ACTIVE_INDEX;
    if (!OPTIONS_CENTRE_SET) {
        OPTIONS_CX = NPIXEL_X / 2;
        OPTIONS_CY = NPIXEL_Y / 2;
        OPTIONS_CENTRE_SET = 1;
    }
    int height = ITEM_COUNT * 18 + 130;
    int x0 = OPTIONS_CX - 160, x1 = OPTIONS_CX + 159;
    int y0, y1;
    if (height >= NPIXEL_Y - 59) {
        y0 = 0;
        y1 = NPIXEL_Y - 1;
    } else {
        y0 = OPTIONS_CY - height / 2;
        y1 = y0 + height - 1;
    }
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, "Darstellungsoptionen", 12, 1);
    int a = Add_Escape_Area_to_PS(x0 + 10, y0 + 39, x1 - 30, y1 - 35, 0, 1);
    Set_Escape_Area_to_MouseMoveEvent(a, 1);
    int list = Create_View_Area(x0 + 10, y0 + 39, x1 - 10, y1 - 35, 0, 1);
    a = Add_Escape_Area_to_PS(x0 + 10, y1 - 29, x1 - 30, y1 - 5, 0, 2);
    Set_Escape_Area_to_MouseMoveEvent(a, 1);
    int buttons = Create_View_Area(x0 + 10, y1 - 28, x1 - 25, y1 - 7, 0, 0);
    Set_View_Frame(buttons, 0);
    Set_Windows_Break_Button(9);

    static int ALWAYS = 1;
    Add_Option_Button_to_View(list, 30, 20, "alle Regeln darstellen", 0x41003, BLACK_CI, 0, &ACTIVE_FLAG, &ALWAYS);
    Add_Option_Button_to_View(list, 30, 38, "Darstellung optimieren für", 0x41003, BLACK_CI, 1, &ACTIVE_FLAG, &ALWAYS);
    int grey = Nearest_RGB_Color(150, 150, 150);
    for (int i = 0; i < ITEM_COUNT; i++) {
        Add_Option_Button_to_View(list, 50, 58 + 18 * i, ITEMS[i].name, 0x11000, BLACK_CI, i, &ACTIVE_INDEX,
                                  &ACTIVE_FLAG);
        char service[GUILLEMET_NAME_SIZE + 4];
        snprintf(service, sizeof service, "(%s)", ITEMS[i].service ? ITEMS[i].service : "");
        Add_Caption_to_View(list, 120, 58 + 18 * i, service, 0x11000, grey, 0);
    }
    if (ITEM_COUNT == 0)
        ACTIVE_FLAG = 0;
    Layout_View_Area(list);
    static int pressed;
    pressed = 0;
    int key = Nearest_RGB_Color(255, 251, 240);
    Add_Bitmap_Button_to_View(buttons, 240, 1, 20, 20, "NAD\\Buttons.bmp", 435, key, 0, "abbrechen", 1, &pressed,
                              &ALWAYS);
    Add_Bitmap_Button_to_View(buttons, 262, 1, 20, 21, "NAD\\Buttons.bmp", 458, key, 0, "ok", 2, &pressed, &ALWAYS);
    Layout_View_Area(buttons);
    Activate_Prop_Sheet();

    int ok = 0;
    for (;;) {
        int code = Edit_Prop_Sheet();
        if (code == 1) {
            Handle_View_Events(list);
        } else if (code == 2) {
            if (Handle_View_Events(buttons) && pressed) {
                ok = pressed == 2;
                break;
            }
        } else if (code == 9) {
            break;
        }
    }
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    OPTIONS_CX += dx;
    OPTIONS_CY += dy;
    Free_View_Area(list);
    Free_View_Area(buttons);
    Undefine_Prop_Sheet();
    if (!ok) {
        ACTIVE_FLAG = saved_active;
        ACTIVE_INDEX = saved_index;
        return 0;
    }
    if (!ACTIVE_FLAG || ACTIVE_INDEX < 0 || ACTIVE_INDEX >= ITEM_COUNT) {
        SELECTED_APPLICATION = 0;
        SHOW_ALL = 1;
    } else {
        SELECTED_APPLICATION = ITEMS[ACTIVE_INDEX].application;
        SHOW_ALL = 0;
    }
    return 1;
}
