#ifndef MATERIAL_STGUETE_H
#define MATERIAL_STGUETE_H
/* Steel-grade library: two compiled-in tables of 44 grades (table 1 EN
   values, table 0 the older values of the national standards) and a set of
   user grades. Id: bits 0-14 the entry or user number, 0x8000 a user grade,
   bits 16 and up the table selector (1: table 1, else table 0). */

enum {
    LIBRARY_GRADE_USER = 0x8000,
    LIBRARY_GRADE_COUNT = 44
};

struct LibraryGrade {
    int         id;
    const char* name;
    double      E;
    double      G;
    double      nu;
    double      alpha_T;        /* 1/K, not scaled */
    double      f_y1;           /* up to the thickness limit */
    double      f_y2;           /* above the limit */
    double      t_limit;
    double      t_max;
    double      f_u;
    double      weld_factor;
};

const LibraryGrade* Get_Library_Grade(int id);
const LibraryGrade* Get_Default_Library_Grade(int selector);
double Get_Library_Grade_Fy(int id, double t);
double Get_Library_Grade_E(int id, double* G);
const char* Get_Library_Grade_Name(int id);
int  Get_Library_Grade_Design_Strengths(int id, double t, double gamma, double* values);
int  Add_User_Library_Grade(const LibraryGrade* grade);
int  Remove_User_Library_Grade(int id);
void Clear_User_Library_Grades();
int  Get_User_Library_Grade_Count();
const LibraryGrade* Get_User_Library_Grade(int position);
/* Appends the names of the grades of ids to the string list of a sheet, in
   black ("?????" for an id without an entry); the position of the current
   id in ids, 0 when it is not there or the array is null or empty. */
int  Fill_Library_Grade_List(void* list, const int* ids, int count, int current_id);
int  Get_Library_Grade_Id_At(int position, const int* ids, int count);

#endif
