#ifndef FORMKIT_DIALOG_H
#define FORMKIT_DIALOG_H

/* The dialog engine: a modal dialog on a host property sheet, described by
   a DialogDesc and its pages. The engine defines the sheet, adds the
   buttons of the dialog type, gives each page a view area with a row
   table, and loops: the page's build callback adds its items, the host's
   sheet editor returns a code, the engine dispatches it, until the user
   confirms or cancels and the caller's vetoes allow it. While a dialog
   runs, integers edited as numbers and values shown in other units are
   registered and converted back when it ends. Dialogs nest five deep.

   Codes: 100 cancel, 200 confirm, 2000 + page for a page area, 1000 + page
   for a tab. Register dialogs show several pages chosen by tabs. */

const int DIALOG_CANCEL = 100;
const int DIALOG_CONFIRM = 200;
const int DIALOG_PAGE_CODE = 2000;
const int DIALOG_TAB_CODE = 1000;
const int MAX_DIALOG_LEVELS = 5;
/* Entries of each field registry, shared by the levels. */
const int DIALOG_REGISTRY_SIZE = 99;
/* Get_Int_Field of an int that is not registered. */
const int UNREGISTERED_INT_FIELD = (int)0xFA0A1F01;

/* Dialog types: 0 cancel, help, confirm (default cancel); 1 "Weiter" that
   cancels; 2 no buttons; 3 "Weiter" that confirms; 4 full screen without
   buttons; 5 as 0 with the default confirm; 6 confirm only; 7 cancel and
   help; 8 full screen with "Weiter" that confirms; 9 help and confirm.
   Above 9 as 0. */
struct DialogDesc {
    int type;
    int sheet_parameter;             /* 40 */
    char title[100];
    int content_height, content_width;   /* 150, 200 */
    int top, bottom, left, right;        /* margins, 8 */
    int tab_height, tab_width;           /* register dialogs; 0 */
    char tab_bitmap[100];
    char help_topic[52];
    void (*status)(char* buffer);        /* 200 bytes, zeroed before each call */
    void (*after_define)(int x0, int y0, int x1, int y1);
    int (*code_handler)(int code);       /* non-0: handled */
    int (*confirm_veto)(void);           /* non-0: stays open */
    int (*cancel_veto)(void);
    int (*page_veto)(int old_page, int new_page);
    void (*pass)(int page);
    void (*close)(void);
    int last_page;                       /* -1; written at the end */
    int preset_code;                     /* -1; >= 0 is used for the next pass */
};

/* States of a page. */
const int PAGE_PRESENT = 1;
const int PAGE_INACTIVE = 0;             /* present, its tab not selectable */
const int PAGE_ABSENT = -2;

struct DialogPage {
    int state;
    char upper_label[51];
    char label[53];
    int label_colour, inactive_label_colour;     /* -9, -6 */
    int area_x, area_y, area_width, area_height; /* -1: the whole content box */
    int hslider, vslider;
    int scroll_x, scroll_y;              /* -1; kept between openings */
    int row_size;
    int row_table_width;                 /* -1 */
    int row_table_x, row_table_y;        /* 30, 10 */
    void (*row_draw)(int mode, int view, int x, int y, void* data);
    void (*setup)(int row_table);
    void (*build)(int view, int row_table);      /* null: no page area */
    int (*validate)(int row_table);      /* non-0 refuses a confirmation */
};

DialogDesc* Init_Dialog_Desc(DialogDesc* desc);
void Init_Dialog_Pages(int n, DialogPage* pages);
/* 1 confirmed, 0 cancelled (also for a sixth nested dialog, not opened). */
int Run_Dialog(DialogDesc* desc, DialogPage* pages);
void Get_Dialog_Position(int* x, int* y);
void Request_Dialog_Cancel(void);
void Request_Dialog_Confirm(void);
void Request_Page_Rebuild(void);
void Set_Mouse_To_Default(int flag);
void Enable_Mouse_To_Default(void);
void Disable_Mouse_To_Default(void);
/* Converts the level's fields back, then its pages' validate callbacks:
   0 or the first non-zero answer. */
int Confirm_Dialog_Level(int level);
int Confirm_All_Dialogs(void);
void Set_Int_Field(int* target, int value);
int Get_Int_Field(int* target);

/* ---- Register dialogs ---- */

/* n pages with tabs (n = 1 is Run_Dialog); opens on the descriptor's last
   page. 0 at once for n < 1. */
int Run_Register_Dialog(DialogDesc* desc, int n, DialogPage* pages);
/* Cancel, help and confirm only; opens on the page shown last. */
int Run_Simple_Register_Dialog(int content_height, int content_width, const char* title, int n,
                               DialogPage* pages, void (*status)(char* buffer), const char* help_topic);
/* For callbacks of the innermost running dialog. */
int Get_Dialog_Page(void);
int Select_Dialog_Page(int page);
void Set_Page_State(int page, int state);
int Get_Page_State(int page);
void Set_Page_Row_Table_Shown(int page, int flag);

#endif
