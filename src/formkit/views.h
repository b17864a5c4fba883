#ifndef FORMKIT_VIEWS_H
#define FORMKIT_VIEWS_H

/* Scrollable view areas of a property sheet and their items.

   A view is an index 0..19 into a static table. Every item is bound by
   pointer to the caller's variables: the painter reads them, the event
   handling writes them. The host owns scrolling, sliders and the redraw;
   it repaints an area through View_Redraw_Callback.

   All operations on a view take its index first; an index outside 0..19 or
   of a free slot makes them do nothing (adders then return 0, getters leave
   their outputs unchanged). */

#include "platform/vodudiredu.h"

const int MAX_VIEW_AREAS = 20;

/* Host area field of a free slot and of a reserved one. */
const int VIEW_SLOT_FREE = -1;
const int VIEW_SLOT_RESERVED = 9999;

/* Item kinds. */
enum {
    VIEW_CAPTION = 1,
    VIEW_LINE = 2,
    VIEW_BITMAP = 3,
    VIEW_CUSTOM_AREA = 4,
    VIEW_IMAGE = 5,
    VIEW_ROTATED_CAPTION = 6,
    VIEW_CHECK_BOX = 7,
    VIEW_OPTION_BUTTON = 8,
    VIEW_LINK_CAPTION = 9,
    VIEW_FLOAT = 10,
    VIEW_FRAME = 11,
    VIEW_BUTTON_AREA = 12,
    VIEW_GROUP_MARK = 13,
    VIEW_MEMORY_BITMAP = 14,
    VIEW_TEXT = 15,
    VIEW_LIST = 16,
    VIEW_DROP_DOWN = 17,
    VIEW_BITMAP_BUTTON = 18,
    VIEW_TEXT_BOX = 19,
};
const int VIEW_ITEM_KINDS = 19;

/* Style bits of the font argument of the text adders. */
const int FONT_STYLE_BOLD = 0x10000;
const int FONT_STYLE_SHADOW = 0x20000;
const int FONT_STYLE_FAINT_SHADOW = 0x40000;

/* Text styles stored in x2 of text items. */
enum { TEXT_PLAIN = 0, TEXT_BOLD = 1, TEXT_SHADOW = 2, TEXT_FAINT_SHADOW = 3 };

/* One entry of a list box; the text stays the caller's. */
struct ListEntry {
    int colour;
    const char* text;
};

/* Monochrome picture of an image item, drawn with pxMask in the item colour. */
struct ViewImage {
    int width, height;
    int format;                      /* pxMask format: 2 one 16-bit word per row */
    const void* bits;
};

struct TextBoxState;

/* Draw routine of a custom area: the screen rectangle and the caller's data. */
typedef void (*ViewDrawFct)(int x0, int y0, int x1, int y1, void* data);
/* Change callbacks: check boxes, option buttons, lists and drop-downs get
   the new value of their int, number fields the pointer to their double. */
typedef void (*ViewIntChangeFct)(int value);
typedef void (*ViewFloatChangeFct)(double* value);
/* A text field's check of a typed text: null takes it, else why not. */
typedef const char* (*ViewTextCheckFct)(const char* text);

struct ViewItem {
    int kind;
    int colour;          /* text, line or fill colour; bitmap key colour; bitmap button: cursor;
                            list box: width in characters */
    int font;            /* host font without style bits; bitmap button: its code */
    int aux;             /* option value, field width, buffer length, list pixel width, pinned flag,
                            cursor of a button area, group key, sprite row, drop-down extra,
                            text-box frame flag */
    int x, y;            /* anchor in content coordinates (texts: left end of the base line) */
    int x2;              /* right edge / line end x; text items: style */
    int y2;              /* bottom edge / line end y; rotation code; text maximum length;
                            drop-down entry height */
    int aux2;            /* link highlight; button text flags (1 bold, 16 centred); entry count;
                            bitmap-button key colour; text-box background */
    int* value;          /* caller's int: check, option, list, drop-down, bitmap-button target */
    int* enabled;        /* caller's int: non-0 = enabled; null = always enabled */
    double* dvalue;      /* caller's double of a number field */
    char* text;          /* owned copy (caption, format, file name, tooltip); text field and
                            text box: the caller's buffer, never freed here */
    char* text2;         /* owned: disabled text of a field; tooltip of a bitmap button;
                            check box, option button: the words a note names it by */
    ViewDrawFct draw;
    ViewIntChangeFct change_int;
    ViewFloatChangeFct change_float;
    ViewTextCheckFct check_text;     /* text field: refuses a typed text, null takes every one */
    double stored_scale;             /* number field: the stored value per unit of the field
                                        (1000 for kN stored in N); 0 counts as 1 */
    const char* unit;                /* number field: its unit (a static text), or null */
    double limit;                    /* number field: the largest magnitude it takes in its own
                                        unit when below the stored bound; 0: the stored bound */
    void* object;        /* custom area data */
    const ViewImage* mask;           /* image item */
    const KWVImage* image;           /* memory bitmap; check box: unchecked image */
    const KWVImage* image_checked;   /* check box, option button: checked image */
    TextBoxState* box;   /* owned state of a text box */
    int click_value;     /* stored by a link caption or button area */
    int also_chosen;     /* option button: 1 while it also reads chosen for also_value */
    int also_value;      /* a kept value its variable may hold that is computed as the
                            button's own: shown as this button, a click stores aux */
    int* target;         /* written by a link caption or button area */
    const ListEntry* entries;        /* list box */
    ViewItem* next;
};

struct ViewArea {
    int x0, y0, x1, y1;              /* visible rectangle in sheet coordinates */
    int background;
    int frame;
    int content_width, content_height;
    int scroll_x, scroll_y;
    int host_area;                   /* VIEW_SLOT_FREE, VIEW_SLOT_RESERVED or the host's handle */
    int vslider, hslider;            /* host slider handles, 0 none */
    int outer_x1, outer_y1;          /* the caller's right and bottom edge: a slider takes
                                        its 17 pixels from them only while it is needed */
    int activity;                    /* painted only while 1 */
    int key_exit, right_button_exit;
    int* stop_flag;
    int hover_rect, hover_x0, hover_y0, hover_x1, hover_y1;
    int break_value;
    int* break_target;
    int ok_value;
    int* ok_target;
    int help_value;
    int* help_target;
    ViewItem* first;
    ViewItem* last;
    /* Set_View_Chain_Through_Caller: the Enter chain goes on in the page
       the caller builds anew after each value taken; the value after whose
       field the next editor opens (null: none), and the box that a taken
       value asked for, shown on the new page */
    int chain_through_caller;
    const void* resume_after;
    int resume_x, resume_y;          /* where that field stood: a table's field is new each time */
    char pending_box[200];
};

extern ViewArea VIEW_AREAS[MAX_VIEW_AREAS];

/* The four short-key settings read from the host at the first creation. */
extern int USE_SHEET_BREAK_SHORT_KEY, USE_SHEET_OK_SHORT_KEY, USE_SHEET_HELP_SHORT_KEY,
    USE_SHEET_JUMP_SHORT_KEY;

/* The area of a view in use, or null for a bad, free or reserved index. */
ViewArea* Get_View_Area(int view);

/* ---- Creating and releasing ---- */

int Create_View_Area(int x0, int y0, int x1, int y1, int hslider, int vslider);
int Reserve_View_Area(void);
void Open_Reserved_View_Area(int view, int x0, int y0, int x1, int y1, int hslider, int vslider);
void Clear_View_Area(int view);
void Free_View_Area(int view);
void Free_All_View_Areas(void);
void Remove_View_Group(int view, int key);

/* ---- Settings ---- */

void Set_View_Background(int view, int colour);
int Get_View_Background(int view);
void Set_View_Frame(int view, int flag);
void Set_View_Activity(int view, int state);
void Set_View_Key_Exit(int view, int flag);
void Set_View_Right_Button_Exit(int view, int flag);
void Set_View_Stop_Flag(int view, int* flag);
void Set_View_Hover_Rectangle(int view, int x0, int y0, int x1, int y1);
void Bind_View_Break_Key(int view, int value, int* target);
void Bind_View_Ok_Key(int view, int value, int* target);
void Bind_View_Help_Key(int view, int value, int* target);

/* ---- Adders: return the y below the item (y + 9, or y + 10 when the item
   grew the content height); those without a y result return 0 ---- */

int Add_Caption_to_View(int view, int x, int y, const char* text, int font, int colour, int align);
int Add_Rotated_Caption_to_View(int view, int x, int y, const char* text, int font, int colour,
                                int angle);
int Add_Line_to_View(int view, int x1, int y1, int x2, int y2, int colour);
int Add_Bitmap_to_View(int view, const char* file, int x0, int y0, int x1, int y1, int colour);
int Add_Memory_Bitmap_to_View(int view, const KWVImage* image, int x0, int y0, int x1, int y1,
                              int colour);
int Add_Image_to_View(int view, int x, int y, const ViewImage* image, int colour);
int Add_Custom_Area_to_View(int view, int x0, int y0, int x1, int y1, void* data, ViewDrawFct draw);
int Add_Check_Box_to_View(int view, int x, int y, const char* text, int font, int colour,
                          int* value, int* enabled);
int Add_Option_Button_to_View(int view, int x, int y, const char* text, int font, int colour,
                              int own_value, int* variable, int* enabled);
int Add_Link_Caption_to_View(int view, int x, int y, const char* text, int font, int colour,
                             int align, int highlight, int value, int* target);
int Add_Float_to_View(int view, int x, int y, double* value, const char* format, int font,
                      int colour, int* enabled);
int Add_Frame_to_View(int view, int x0, int y0, int x1, int y1, int colour);
/* The text a number field shows: the value in the field's format, in at
   most the width that the format gives 0 (width 0: no limit). A value
   that needs more is shown with fewer digits ("%g", an exponent where
   needed: 1e9 in "%6.1f" is " 1e+09"), never cut and never rounded by
   more than half a unit (99999999 is not "1e+08"); one that fits in no
   such form shows its whole number, wider than the field, and beyond 17
   characters stars. */
void Format_Field_Number(char* out, size_t size, const char* format, double value, int width);
int Add_Button_Area_to_View(int view, int x0, int y0, int x1, int y1, int value, int* target);
int Add_Text_to_View(int view, int x, int y, char* buffer, int font, int colour, int* enabled);
int Add_List_to_View(int view, int x, int y, const ListEntry* entries, int font, int width,
                     int count, int* selected, int* enabled);
int Add_Drop_Down_to_View(int view, int x, int y, const char* file, int entry_width,
                          int entry_height, int count, int extra, int* selected, int* enabled);
int Add_Bitmap_Button_to_View(int view, int x, int y, int width, int height, const char* file,
                              int sprite_row, int key_colour, int cursor, const char* tooltip,
                              int code, int* target, int* enabled);
int Add_Text_Box_to_View(int view, int x0, int y0, int x1, int y1, char* buffer, int capacity,
                         int colour, int background, int frame, int* enabled);
int Add_Group_Mark_to_View(int view, int key);

/* ---- Modifiers of the last item of a view ---- */

void Set_View_Change_Callback(int view, ViewIntChangeFct callback);
void Set_View_Change_Callback(int view, ViewFloatChangeFct callback);
void Set_View_Text_Max_Length(int view, int n);
/* The last text field's box is width pixels wide whatever its text, which is
   cut at the box (0: as wide as its text). */
void Set_View_Field_Width(int view, int width);
/* The last number field of the view shows its value in a unit the record
   stores scaled (a stored value is scale times the field's: 1000 for kN
   in N); the field takes no number whose stored value would exceed
   FIELD_STORED_MAX, and its refusal names the limit in the unit (a static
   text, or null). */
void Set_View_Float_Unit(int view, double scale, const char* unit);
/* The last number field of the view takes no magnitude above the limit,
   in its own unit (an angle: what the angle can mean); its refusal names
   the limit. */
void Set_View_Float_Limit(int view, double limit);
/* The last list of the view shows the stored number (a size of a table
   its rows offer), so that the page's fields of a value find it. */
void Set_View_List_Shows(int view, double* value);
/* The largest magnitude the number field takes, in its own unit. */
double View_Float_Limit(const ViewItem* field);
/* The last text field takes only a text the check lets through. */
void Set_View_Text_Check(int view, ViewTextCheckFct check);
void Set_View_Disabled_Text(int view, const char* text);
void Set_View_Button_Style(int view, int cursor);
void Set_View_Button_Text(int view, const char* text, int font, int colour, int centred);
void Set_View_Check_Images(int view, const KWVImage* checked, const KWVImage* unchecked);
/* The last option button also reads chosen while its variable holds the
   value (one kept in a file and computed as the button's own); a click on
   it stores the button's own value. */
void Set_View_Option_Also_For(int view, int value);
/* 1 while the check box or option button reads chosen. */
int View_Switch_Chosen(const ViewItem* it);
/* The words a note names the last check box or option button by, where
   its label leans on the texts beside it ("... 2" after "Winkelschenkel
   1"); View_Switch_Words gives them, else the label. */
void Set_View_Switch_Words(int view, const char* words);
const char* View_Switch_Words(const ViewItem* it);
void Pin_View_Bitmap(int view);
void Set_View_Text_Box_Font(int view, int font);

/* ---- Layout and scrolling ---- */

int Layout_View_Area(int view);
void Scroll_View_By(int view, int* dx, int* dy);
void Set_View_Scroll_Fraction(int view, double fx, double fy);
void Get_View_Scroll_Fraction(int view, double* fx, double* fy);
void Get_View_Scroll(int view, int* x, int* y);
void Refresh_View_Scroll(int view);
void Get_View_Screen_Origin(int view, int* x, int* y);
void Get_View_Size(int view, int* w, int* h);
void Get_View_Content_Size(int view, int* w, int* h);
void Reshape_View_Area(int view, int x0, int y0, int x1, int y1);

/* What the host calls to repaint an area (data is the ViewArea). */
void View_Redraw_Callback(int event, int sx, int sy, int x0, int y0, int x1, int y1, void* data);

/* ---- Painting ---- */

void Paint_View_Area(int sx, int sy, int x0, int y0, int x1, int y1, ViewArea* area);
/* Paints the view on the screen now, as built (nothing while it is not
   active): a box that opens next stands over the page it speaks of. */
void Repaint_View_Area(int view);
/* Popup of a list box: the popup rectangle, the first shown entry, the
   highlighted entry (-1 none), the visible rows and the scroll thumb. */
struct ListPopup {
    int x0, y0, x1, y1;
    int first, highlight, rows;
    int thumb_offset, thumb_length;
    int anchor_x;
};
void Draw_List_Popup(const ListPopup* popup, const ViewItem* item);
void Draw_Image_Popup(const ListPopup* popup, const ViewItem* item);
int Select_From_List_Popup(int x, int y, ViewItem* item);
int Select_From_Image_Popup(int top, int bottom, int x, int y, ViewItem* item);
void Show_View_Tooltip(const char* text, int on);

/* ---- Events ---- */

int Handle_View_Events(int view);
/* How many events the view areas have taken in this run (a click that
   toggled, chose or opened something, a short key that acted). */
unsigned long View_Events_Taken(void);
/* For a page that computes and redraws itself after every value taken:
   with on, a field's editor that ends with Enter (or Tab) makes
   Handle_View_Events return at once, so that the caller takes the value
   into its record, computes and builds the page anew; Resume_View_Edit
   then opens the next field's editor on the new page (and first shows the
   box the value asked for). Without it the chain runs inside
   Handle_View_Events, as dialogs want. */
void Set_View_Chain_Through_Caller(int view, int on);
/* After the page was built anew: the box a value taken asked for, then the
   editor of the field after the last one edited when its editor ended with
   Enter. 1 when a value was taken again (the caller then builds the page
   anew and calls this again), else 0. */
int Resume_View_Edit(int view);
/* The name of a number field of the view for a message: the symbol with
   its subscript in front of it on its line ("t_ep"), else the nearest
   caption in front of it, else "dieses Feld". */
void Name_View_Field(int view, const ViewItem* field, char* name, size_t size);
void Wait_View_Idle(int view);
void Scroll_View_to_Rectangle(int view, int x0, int y0, int x1, int y1);
int Measure_Text_Width(const char* text, int n);

#endif
