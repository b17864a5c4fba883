/* The multi-line text box. */

#include "formkit/textbox.h"

#include <cstdlib>
#include <cstring>

TextBoxState* CURRENT_TEXT_BOX = nullptr;

char* Copy_Text_Alloc(const char* text, int n)
{
    if (n < 1)
        n = 1;                         /* room for the final newline of a missing text */
    char* block = (char*)calloc((size_t)n + 1, 1);
    if (!block)
        return nullptr;
    if (!text)
        block[0] = '\n';
    else
        strncpy(block, text, (size_t)n);
    return block;
}

TextBoxState* New_Text_Box_State(char* buffer, int capacity)
{
    TextBoxState* box = (TextBoxState*)calloc(1, sizeof(TextBoxState));
    if (!box)
        return nullptr;
    box->line_capacity = 50;
    box->line_table = (char**)calloc(50, sizeof(char*));
    if (!box->line_table) {
        free(box);
        return nullptr;
    }
    box->font = 0x1003;
    box->capacity = capacity;
    box->text = buffer;
    box->cursor = buffer;
    box->length = buffer ? (int)strlen(buffer) : 0;
    return box;
}

void Free_Text_Box_State(TextBoxState* box)
{
    if (!box)
        return;
    free(box->line_table);
    free(box);
}

void Draw_Text_Box(ViewItem* item, int x0, int y0, int x1, int y1) { (void)item; (void)x0; (void)y0; (void)x1; (void)y1; }
void Draw_Text_Box_Cursor(TextBoxState* box) { (void)box; }
void Draw_Text_Box_Gauges(TextBoxState* box) { (void)box; }
void Text_Box_Cursor_From_Mouse(TextBoxState* box) { (void)box; }
void Text_Box_Scroll_To_Cursor(TextBoxState* box) { (void)box; }
void Text_Box_Move_Cursor(int dx, int dy, TextBoxState* box) { (void)dx; (void)dy; (void)box; }
void Text_Box_Delete_Selection(TextBoxState* box) { (void)box; }
void Text_Box_Key(TextBoxState* box, int key) { (void)box; (void)key; }
void Insert_Special_Character(void) {}
int Measure_Text_Box_Text(const char* text, int n, int extent[4]) { (void)text; (void)n; (void)extent; return 0; }
int Edit_Text_Box(int view, ViewItem* item) { (void)view; (void)item; return 0; }
