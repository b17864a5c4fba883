/* Steel-grade library: compiled-in tables and user grades. */
#include "material/stguete.h"
#include "kwvlib/kwvmem.h"
#include "platform/vodudiredu.h"

#include <cstring>

static const char UNKNOWN_NAME[] = "?????";

#define GRADE(i, name, fy1, fy2, lim, tmax, fu, w) \
    { i, name, 210000, 81000, 0.3, 1.2e-05, fy1, fy2, lim, tmax, fu, w }

/* Table 1: EN values. */
static const LibraryGrade TABLE_1[LIBRARY_GRADE_COUNT] = {
    GRADE(0, "S235JR (St37-2)", 235, 215, 40, 100, 360, 0.95),
    GRADE(1, "S235JRG1 (USt37-2)", 235, 215, 40, 100, 360, 0.95),
    GRADE(2, "S235JRG2 (RSt37-2)", 235, 215, 40, 100, 360, 0.95),
    GRADE(3, "S235J0 (St37-3)", 235, 215, 40, 100, 360, 0.95),
    GRADE(4, "S355J0 (St52-3)", 355, 335, 40, 80, 490, 0.8),
    GRADE(5, "S235", 235, 215, 40, 100, 360, 0.95),
    GRADE(6, "S275", 275, 255, 40, 80, 410, 0.95),
    GRADE(7, "S355", 355, 335, 40, 80, 490, 0.8),
    GRADE(8, "S275 N/NL", 275, 255, 40, 80, 370, 0.95),
    GRADE(9, "S275 M/ML", 275, 255, 40, 80, 370, 0.95),
    GRADE(10, "S355 N/NL", 355, 335, 40, 80, 470, 0.8),
    GRADE(11, "S355 M/ML", 355, 335, 40, 80, 450, 0.8),
    GRADE(12, "S460 N/NL", 460, 430, 40, 80, 550, 0.6),
    GRADE(13, "S460 M/ML", 460, 430, 40, 80, 530, 0.6),
    GRADE(14, "S 240 GP", 240, 215, 40, 80, 340, 0.95),
    GRADE(15, "S 270 GP", 270, 250, 40, 80, 410, 0.95),
    GRADE(16, "S 320 GP", 320, 295, 40, 80, 440, 0.95),
    GRADE(17, "S 355 GP", 355, 330, 40, 80, 480, 0.8),
    GRADE(18, "S 390 GP", 390, 365, 40, 80, 490, 0.8),
    GRADE(19, "S 430 GP", 430, 400, 40, 80, 510, 0.6),
    GRADE(20, "St Sp 460", 460, 430, 40, 80, 550, 0.6),
    GRADE(21, "St Sp 500", 500, 460, 40, 80, 590, 0.6),
    GRADE(22, "FK 3.6", 180, 180, 80, 80, 300, 0.6),
    GRADE(23, "FK 4.6", 240, 240, 80, 80, 400, 0.6),
    GRADE(24, "FK 4.8", 320, 320, 80, 80, 400, 0.6),
    GRADE(25, "FK 5.6", 300, 300, 80, 80, 500, 0.6),
    GRADE(26, "FK 5.8", 400, 400, 80, 80, 500, 0.6),
    GRADE(27, "FK 8.8", 640, 640, 80, 80, 800, 0.6),
    GRADE(28, "FK 10.9", 900, 900, 80, 80, 1000, 0.6),
    GRADE(29, "S235 (1052)", 240, 215, 40, 100, 360, 0.95),
    GRADE(30, "S275 (1052)", 275, 255, 40, 80, 430, 0.95),
    GRADE(31, "S355 (1052)", 360, 335, 40, 80, 510, 0.8),
    GRADE(32, "S450", 440, 410, 40, 80, 550, 0.6),
    GRADE(33, "S420 N/NL", 420, 390, 40, 80, 520, 0.6),
    GRADE(34, "S420 M/ML", 420, 390, 40, 80, 520, 0.6),
    GRADE(35, "S220GD", 220, 220, 40, 100, 300, 0.6),
    GRADE(36, "S250GD", 250, 250, 40, 100, 330, 0.6),
    GRADE(37, "S280GD", 280, 280, 40, 100, 360, 0.6),
    GRADE(38, "S320GD", 320, 320, 40, 100, 390, 0.6),
    GRADE(39, "S350GD", 350, 350, 40, 100, 420, 0.6),
    GRADE(40, "S390GD", 390, 390, 40, 100, 460, 0.6),
    GRADE(41, "S420GD", 420, 420, 40, 100, 480, 0.6),
    GRADE(42, "S450GD", 450, 450, 40, 100, 510, 0.6),
    GRADE(43, "S550GD", 550, 550, 40, 100, 560, 0.6),
};

/* Table 0: the older values (f_y,1 240 for S235, 360 for S355). */
static const LibraryGrade TABLE_0[LIBRARY_GRADE_COUNT] = {
    GRADE(0, "S235JR (St37-2)", 240, 215, 40, 100, 360, 0.95),
    GRADE(1, "S235JRG1 (USt37-2)", 240, 215, 40, 100, 360, 0.95),
    GRADE(2, "S235JRG2 (RSt37-2)", 240, 215, 40, 100, 360, 0.95),
    GRADE(3, "S235J0 (St37-3)", 240, 215, 40, 100, 360, 0.95),
    GRADE(4, "S355J0 (St52-3)", 360, 335, 40, 80, 490, 0.8),
    GRADE(5, "S235 (St37)", 240, 215, 40, 100, 360, 0.95),
    GRADE(6, "S275 (St44)", 275, 255, 40, 80, 410, 0.95),
    GRADE(7, "S355 (St52)", 360, 335, 40, 80, 490, 0.8),
    GRADE(8, "S275 N/NL", 275, 255, 40, 80, 370, 0.95),
    GRADE(9, "S275 M/ML", 275, 255, 40, 80, 370, 0.95),
    GRADE(10, "S355 N/NL", 360, 335, 40, 80, 470, 0.8),
    GRADE(11, "S355 M/ML", 360, 335, 40, 80, 450, 0.8),
    GRADE(12, "S460 N/NL", 460, 430, 40, 80, 550, 0.6),
    GRADE(13, "S460 M/ML", 460, 430, 40, 80, 530, 0.6),
    GRADE(14, "S 240 GP", 240, 215, 40, 80, 340, 0.95),
    GRADE(15, "S 270 GP", 270, 250, 40, 80, 410, 0.95),
    GRADE(16, "S 320 GP", 320, 295, 40, 80, 440, 0.95),
    GRADE(17, "S 355 GP", 355, 330, 40, 80, 480, 0.8),
    GRADE(18, "S 390 GP", 390, 365, 40, 80, 490, 0.8),
    GRADE(19, "S 430 GP", 430, 400, 40, 80, 510, 0.6),
    GRADE(20, "St Sp 460", 460, 430, 40, 80, 550, 0.6),
    GRADE(21, "St Sp 500", 500, 460, 40, 80, 590, 0.6),
    GRADE(22, "FK 3.6", 180, 180, 80, 80, 300, 0.6),
    GRADE(23, "FK 4.6", 240, 240, 80, 80, 400, 0.6),
    GRADE(24, "FK 4.8", 320, 320, 80, 80, 400, 0.6),
    GRADE(25, "FK 5.6", 300, 300, 80, 80, 500, 0.6),
    GRADE(26, "FK 5.8", 400, 400, 80, 80, 500, 0.6),
    GRADE(27, "FK 8.8", 640, 640, 80, 80, 800, 0.6),
    GRADE(28, "FK 10.9", 900, 900, 80, 80, 1000, 0.6),
    GRADE(29, "S235 (1052)", 240, 215, 40, 100, 360, 0.95),
    GRADE(30, "S275 (1052)", 275, 255, 40, 80, 430, 0.95),
    GRADE(31, "S355 (1052)", 360, 335, 40, 80, 510, 0.8),
    GRADE(32, "S450", 440, 410, 40, 80, 550, 0.6),
    GRADE(33, "S420 N/NL", 420, 390, 40, 80, 520, 0.6),
    GRADE(34, "S420 M/ML", 420, 390, 40, 80, 520, 0.6),
    GRADE(35, "S220GD", 220, 220, 40, 100, 300, 0.6),
    GRADE(36, "S250GD", 250, 250, 40, 100, 330, 0.6),
    GRADE(37, "S280GD", 280, 280, 40, 100, 360, 0.6),
    GRADE(38, "S320GD", 320, 320, 40, 100, 390, 0.6),
    GRADE(39, "S350GD", 350, 350, 40, 100, 420, 0.6),
    GRADE(40, "S390GD", 390, 390, 40, 100, 460, 0.6),
    GRADE(41, "S420GD", 420, 420, 40, 100, 480, 0.6),
    GRADE(42, "S450GD", 450, 450, 40, 100, 510, 0.6),
    GRADE(43, "S550GD", 550, 550, 40, 100, 560, 0.6),
};

static const LibraryGrade FALLBACK_1 = GRADE(44, UNKNOWN_NAME, 235, 215, 40, 100, 360, 0.95);
static const LibraryGrade FALLBACK_0 = GRADE(44, UNKNOWN_NAME, 240, 215, 40, 100, 360, 0.95);

/* User grades: grows by 10 entries, never shrinks. */
static LibraryGrade* USER_GRADES = nullptr;
static int USER_COUNT = 0;
static int USER_CAPACITY = 0;
static int USER_LAST_FOUND = -1;

static int _Selector(int id)
{
    return ((unsigned)id >> 16) == 1 ? 1 : 0;
}

static int _Find_User_Grade(int id)
{
    if (USER_COUNT == 0)
        return -1;
    int wanted = (id & 0x7FFF) | LIBRARY_GRADE_USER;
    if (USER_LAST_FOUND >= 0 && USER_LAST_FOUND < USER_COUNT && USER_GRADES[USER_LAST_FOUND].id == wanted)
        return USER_LAST_FOUND;
    for (int i = 0; i < USER_COUNT; i++)
        if (USER_GRADES[i].id == wanted) {
            USER_LAST_FOUND = i;
            return i;
        }
    return -1;
}

/* The entry named by the id, or null. */
static const LibraryGrade* _Lookup(int id)
{
    if (id & LIBRARY_GRADE_USER) {
        int i = _Find_User_Grade(id);
        return i >= 0 ? &USER_GRADES[i] : nullptr;
    }
    int index = id & 0x7FFF;
    if (index >= LIBRARY_GRADE_COUNT)
        return nullptr;
    return _Selector(id) == 1 ? &TABLE_1[index] : &TABLE_0[index];
}

const LibraryGrade* Get_Default_Library_Grade(int selector)
{
    return selector == 1 ? &FALLBACK_1 : &FALLBACK_0;
}

const LibraryGrade* Get_Library_Grade(int id)
{
    const LibraryGrade* g = _Lookup(id);
    return g ? g : Get_Default_Library_Grade(_Selector(id));
}

double Get_Library_Grade_Fy(int id, double t)
{
    const LibraryGrade* g = Get_Library_Grade(id);
    return t > g->t_limit ? g->f_y2 : g->f_y1;
}

double Get_Library_Grade_E(int id, double* G)
{
    const LibraryGrade* g = Get_Library_Grade(id);
    if (G)
        *G = g->G;
    return g->E;
}

const char* Get_Library_Grade_Name(int id)
{
    const LibraryGrade* g = _Lookup(id);
    return g && g->name ? g->name : UNKNOWN_NAME;
}

int Get_Library_Grade_Design_Strengths(int id, double t, double gamma, double* v)
{
    if (!v)
        return 0;
    if (!(id & LIBRARY_GRADE_USER) && (id & 0x7FFF) >= LIBRARY_GRADE_COUNT)
        return 0;
    if (gamma == 0.0) {
        v[0] = v[1] = v[2] = v[3] = 0.0;
        return 1;
    }
    double f_d = Get_Library_Grade_Fy(id, t) / gamma;
    v[0] = v[1] = v[3] = f_d;
    v[2] = f_d * 0.5773502691896258;
    return 1;
}

static void _Release_Name(LibraryGrade* g)
{
    if (g->name && g->name != UNKNOWN_NAME)
        Free_Tracked(__FILE__, __LINE__, "null", (void*)g->name);
    g->name = nullptr;
}

int Add_User_Library_Grade(const LibraryGrade* src)
{
    if (!src)
        return 0;
    int i = _Find_User_Grade(src->id);
    if (i >= 0) {
        _Release_Name(&USER_GRADES[i]);
    } else {
        if (USER_COUNT >= USER_CAPACITY) {
            void* grown = Realloc_Tracked(__FILE__, __LINE__, "null", USER_GRADES,
                                          (size_t)(USER_CAPACITY + 10) * sizeof(LibraryGrade));
            if (!grown)
                return 0;
            USER_GRADES = (LibraryGrade*)grown;
            USER_CAPACITY += 10;
        }
        i = USER_COUNT++;
    }
    LibraryGrade& g = USER_GRADES[i];
    g = *src;
    const char* name = Strdup_Tracked(__FILE__, __LINE__, "null", src->name ? src->name : UNKNOWN_NAME);
    g.name = name ? name : UNKNOWN_NAME;
    g.id = (src->id & 0x7FFF) | LIBRARY_GRADE_USER;
    return g.id;
}

int Remove_User_Library_Grade(int id)
{
    int i = _Find_User_Grade(id);
    if (i < 0)
        return 0;
    _Release_Name(&USER_GRADES[i]);
    memmove(&USER_GRADES[i], &USER_GRADES[i + 1], (size_t)(USER_COUNT - i - 1) * sizeof(LibraryGrade));
    USER_COUNT--;
    USER_LAST_FOUND = -1;
    return 1;
}

void Clear_User_Library_Grades()
{
    for (int i = 0; i < USER_COUNT; i++)
        _Release_Name(&USER_GRADES[i]);
    USER_COUNT = 0;
    USER_LAST_FOUND = -1;
}

int Get_User_Library_Grade_Count()
{
    return USER_COUNT;
}

const LibraryGrade* Get_User_Library_Grade(int position)
{
    if (position < 0 || position >= USER_COUNT)
        return &FALLBACK_1;
    return &USER_GRADES[position];
}

int Get_Library_Grade_Id_At(int position, const int* ids, int count)
{
    if (!ids || position < 0 || position >= count)
        return 5;
    return ids[position];
}

int Fill_Library_Grade_List(void* list, const int* ids, int count, int current_id)
{
    if (!ids || count <= 0)
        return 0;
    int position = 0, found = 0;
    for (int i = 0; i < count; i++) {
        Fill_Stringlist_of_PS(list, Get_Library_Grade_Name(ids[i]), BLACK_CI);
        if (!found && ids[i] == current_id) {
            position = i;
            found = 1;
        }
    }
    return position;
}
