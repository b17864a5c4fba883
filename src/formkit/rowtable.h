#ifndef FORMKIT_ROWTABLE_H
#define FORMKIT_ROWTABLE_H

/* Row tables: a variable number of fixed-size records shown in a view area,
   each row drawn by a callback of the caller, with delete, duplicate and
   append buttons, row numbers and column headers whose menu sorts or fills
   a numeric column. The table owns copies of the rows. Tables are the
   indices 0..54 of a static table; every operation ignores a bad or free
   index. */

const int MAX_ROW_TABLES = 55;

/* Actions of Set_Row_Table_Action. */
enum {
    ROW_ACTION_DELETE = 1,
    ROW_ACTION_DUPLICATE = 2,
    ROW_ACTION_APPEND = 3,
    ROW_ACTION_NUMBERS = 4,
};

/* Column flags. */
const int COLUMN_SORTABLE = 1;
const int COLUMN_FILLABLE = 2;

/* Adds the items of one row to the view at its own offsets from (x, y),
   bound to the fields of data; mode is 1. */
typedef void (*RowDrawFct)(int mode, int view, int x, int y, void* data);

struct TableRow {
    void* data;                      /* row-size bytes, owned by the table */
    TableRow* prev;
    TableRow* next;
};

struct TableColumn {
    char format[37];                 /* printf format of the values, default "%14.8f" */
    int x, y;                        /* centre of the header button */
    int value;
    int offset;                      /* byte offset of the column's double in a row */
    int flags;                       /* COLUMN_SORTABLE | COLUMN_FILLABLE */
    TableColumn* next;
};

struct RowTable {
    int used;
    int view;
    int count;
    int row_size;
    int y;                           /* content y of the first row */
    int x0, x1;
    int row_height;
    int append_clicked;
    int max_rows;                    /* 0 = no limit */
    int delete_on, delete_dx, delete_dy;
    int duplicate_on, duplicate_dx, duplicate_dy;
    int append_on, append_dx, append_dy;
    int numbers_on, numbers_dx, numbers_dy;
    int row_to_delete;               /* 1-based row number set by a delete button, 0 none */
    int row_to_duplicate;            /* 1-based row number set by a duplicate button */
    RowDrawFct draw;
    TableColumn* first_column;
    TableColumn* last_column;
    int clicked_column;              /* 1-based column number set by a header button */
    TableRow* template_row;          /* not part of the row list */
    TableRow* first;
    TableRow* last;
    TableRow* cursor;                /* iteration */
    int cursor_started;
};

extern RowTable ROW_TABLES[MAX_ROW_TABLES];

int Create_Row_Table(int view, int y, int x0, int x1, int row_height, int row_size, RowDrawFct draw);
void Set_Row_Table_Action(int table, int action, int dx, int dy);
void Set_Table_Template_Row(int table, const void* data);
void Append_Table_Row(int table, const void* data);
void Set_Row_Table_Max_Rows(int table, int n);
int Count_Table_Rows(int table);
void* First_Table_Row(int table);
void* Next_Table_Row(int table);
void Draw_Row_Table(int table);
/* 0 the click was not on the table; 1 handled, values may have changed;
   2 a row was deleted, duplicated or appended. */
int Handle_Row_Table_Events(int table);
void Free_Row_Table(int table);
void Clear_Table_Rows(int table);
void Free_View_Row_Tables(int view);
void Move_Row_Table(int table, int y, int x0);
void Add_Table_Column(int table, int x, int y, int value, int flags, const char* format, int offset);
int Table_Row_Number(int table, const void* data);

/* Column menu actions and the fill dialog ("Tabellenspalte belegen"). */
void Sort_Table_Column(int table, int column, int descending);
void Fill_Table_Column(int table, int column, int whole, int first, int last, double start,
                       double increment);
void Fill_Table_Column_Dialog(int table, int column);

#endif
