/* Aluminium alloy table and user alloys. */
#include "material/alguete.h"
#include "kwvlib/kwvmem.h"
#include "platform/print_symbols.h"

#include <cstring>

// Shown for any text that is not known. It is a named array because _Release_Text recognises it by
// its address: a second literal with the same characters would be taken for an allocated text and
// freed.
static const char UNKNOWN[] = "?????";
// The class texts are shared by the table and the user alloys and are not freed, so an entry
// points at one of these two instead of owning a copy.
static const char CLASS_A[] = "A";
static const char CLASS_B[] = "B";

// Fills in the four values that are the same in all rows, 70000, 27000, 0.3 and 2.3e-05. The
// arguments end with np, cls but the record takes them as cls, np, so the order of the initializer
// must follow the struct and not the table. _Lookup uses the id as the row index, so each row's id
// has to equal its position.
#define ALLOY(i, name, alloy, temper, tmin, tmax, fo, fu, A, fohaz, fuhaz, ro, ru, np, cls) \
    { i, name, alloy, temper, tmin, tmax, 70000, 27000, 0.3, 2.3e-05, fo, fu, A, fohaz, fuhaz, ro, ru, cls, np }

/* id | name | alloy | temper | t_min | t_max | f_o | f_u | A | f_o,haz | f_u,haz |
   ρ_o,haz | ρ_u,haz | n_p | buckling class. 0xF3 is the font's sign ≤. */
static const AluminiumAlloy ALLOYS[ALUMINIUM_ALLOY_COUNT] = {
    ALLOY(0, "3004 H14", "3004", "H14", 0, 6, 180, 220, 1, 75, 155, 0.42, 0.7, 23, CLASS_B),
    ALLOY(1, "3004 H24/H34", "3004", "H24/H34", 0, 3, 170, 220, 0, 0, 0, 0, 0, 0, CLASS_B),
    ALLOY(2, "3004 H16", "3004", "H16", 0, 4, 200, 240, 0, 0, 0, 0, 0, 0, CLASS_B),
    ALLOY(3, "3004 H26/H36", "3004", "H26/H36", 0, 3, 190, 240, 0, 0, 0, 0, 0, 0, CLASS_B),
    ALLOY(4, "3005 H14", "3005", "H14", 0, 6, 150, 170, 0, 0, 0, 0, 0, 0, CLASS_B),
    ALLOY(5, "3005 H24", "3005", "H24", 0, 3, 130, 170, 0, 0, 0, 0, 0, 0, CLASS_B),
    ALLOY(6, "3005 H16", "3005", "H16", 0, 4, 175, 195, 0, 0, 0, 0, 0, 0, CLASS_B),
    ALLOY(7, "3005 H26", "3005", "H26", 0, 3, 160, 195, 0, 0, 0, 0, 0, 0, CLASS_B),
    ALLOY(8, "3103 H14", "3103", "H14", 0, 25, 120, 140, 0, 0, 0, 0, 0, 0, CLASS_B),
    ALLOY(9, "3103 H24", "3103", "H24", 0, 12.5, 110, 140, 0, 0, 0, 0, 0, 0, CLASS_B),
    ALLOY(10, "3103 H16", "3103", "H16", 0, 4, 145, 160, 0, 0, 0, 0, 0, 0, CLASS_B),
    ALLOY(11, "3103 H26", "3103", "H26", 0, 4, 135, 160, 0, 0, 0, 0, 0, 0, CLASS_B),
    ALLOY(12, "5005 O/H111", "5005", "O/H111", 0, 50, 35, 100, 15, 35, 100, 1, 1, 5, CLASS_B),
    ALLOY(13, "5005 H12", "5005/5005A", "H12", 0, 12.5, 95, 125, 0, 0, 0, 0, 0, 0, CLASS_B),
    ALLOY(14, "5005 H22/H32", "5005/5005A", "H22/H32", 0, 12.5, 80, 125, 0, 0, 0, 0, 0, 0, CLASS_B),
    ALLOY(15, "5005 H14", "5005/5005A", "H14", 0, 12.5, 120, 145, 0, 0, 0, 0, 0, 0, CLASS_B),
    ALLOY(16, "5005 H24/H34", "5005/5005A", "H24/H34", 0, 12.5, 110, 145, 0, 0, 0, 0, 0, 0, CLASS_B),
    ALLOY(17, "5052 H12", "5052", "H12", 0, 40, 160, 210, 0, 0, 0, 0, 0, 0, CLASS_B),
    ALLOY(18, "5052 H22/H32", "5052", "H22/H32", 0, 40, 130, 210, 0, 0, 0, 0, 0, 0, CLASS_B),
    ALLOY(19, "5052 H14", "5052", "H14", 0, 25, 180, 230, 0, 0, 0, 0, 0, 0, CLASS_B),
    ALLOY(20, "5052 H24/H34", "5052", "H24/H34", 0, 25, 150, 230, 0, 0, 0, 0, 0, 0, CLASS_B),
    ALLOY(21, "5049 O/H111", "5049", "O/H111", 0, 100, 80, 190, 0, 0, 0, 0, 0, 0, CLASS_B),
    ALLOY(22, "5049 H14", "5049", "H14", 0, 25, 190, 240, 0, 0, 0, 0, 0, 0, CLASS_B),
    ALLOY(23, "5049 H24/H34", "5049", "H24/H34", 0, 25, 160, 240, 0, 0, 0, 0, 0, 0, CLASS_B),
    ALLOY(24, "5454 O/H111", "5454", "O/H111", 0, 80, 85, 215, 0, 0, 0, 0, 0, 0, CLASS_B),
    ALLOY(25, "5454 H14", "5454", "H14", 0, 25, 220, 270, 0, 0, 0, 0, 0, 0, CLASS_B),
    ALLOY(26, "5454 H24/H34", "5454", "H24/H34", 0, 25, 200, 270, 0, 0, 0, 0, 0, 0, CLASS_B),
    ALLOY(27, "5754 O/H111", "5754", "O/H111", 0, 100, 80, 190, 0, 0, 0, 0, 0, 0, CLASS_B),
    ALLOY(28, "5754 H14", "5754", "H14", 0, 25, 190, 240, 0, 0, 0, 0, 0, 0, CLASS_B),
    ALLOY(29, "5754 H24/H34", "5754", "H24/H34", 0, 25, 160, 240, 0, 0, 0, 0, 0, 0, CLASS_B),
    ALLOY(30, "5083 O/H111 " G_LE " 50", "5083", "O/H111, t " G_LE " 50 mm", 0, 50, 125, 275, 11, 125, 275, 1, 1, 6, CLASS_B),
    ALLOY(31, "5083 O/H111 > 50", "5083", "O/H111, t > 50 mm", 50.001, 80, 115, 270, 14, 115, 270, 1, 1, 6, CLASS_B),
    ALLOY(32, "5083 H12", "5083", "H12", 0, 40, 250, 305, 0, 0, 0, 0, 0, 0, CLASS_B),
    ALLOY(33, "5083 H22/H32", "5083", "H22/H32", 0, 40, 215, 305, 0, 0, 0, 0, 0, 0, CLASS_B),
    ALLOY(34, "5083 H14", "5083", "H14", 0, 25, 280, 340, 0, 0, 0, 0, 0, 0, CLASS_A),
    ALLOY(35, "5083 H24/H34", "5083", "H24/H34", 0, 25, 250, 340, 0, 0, 0, 0, 0, 0, CLASS_A),
    ALLOY(36, "6061 T4/T451", "6061", "T4/T451", 0, 12.5, 110, 205, 0, 0, 0, 0, 0, 0, CLASS_B),
    ALLOY(37, "6061 T6/T651", "6061", "T6/T651", 0, 12.5, 240, 290, 6, 115, 175, 0.48, 0.6, 23, CLASS_A),
    ALLOY(38, "6061 T651", "6061", "T651", 12.501, 80, 240, 290, 0, 0, 0, 0, 0, 0, CLASS_A),
    ALLOY(39, "6082 T4/T451", "6082", "T4/T451", 0, 12.5, 110, 205, 0, 0, 0, 0, 0, 0, CLASS_B),
    ALLOY(40, "6082 T61/T6151", "6082", "T61/T6151", 0, 12.5, 205, 280, 0, 0, 0, 0, 0, 0, CLASS_A),
    ALLOY(41, "6082 T6151", "6082", "T6151", 12.501, 100, 200, 275, 0, 0, 0, 0, 0, 0, CLASS_A),
    ALLOY(42, "6082 T6/T651 " G_LE " 6", "6082", "T6/T651, t " G_LE " 6 mm", 0, 6, 260, 310, 6, 125, 185, 0.48, 0.6, 25, CLASS_A),
    ALLOY(43, "6082 T6/T651 > 6", "6082", "T6/T651, t > 6 mm", 6.001, 12.5, 255, 300, 9, 125, 185, 0.49, 0.62, 27, CLASS_A),
    ALLOY(44, "6082 T651", "6082", "T651", 12.501, 100, 240, 295, 0, 0, 0, 0, 0, 0, CLASS_A),
    ALLOY(45, "7020 T6", "7020", "T6", 0, 12.5, 280, 350, 0, 0, 0, 0, 0, 0, CLASS_A),
    ALLOY(46, "7020 T651", "7020", "T651", 0, 40, 280, 350, 0, 0, 0, 0, 0, 0, CLASS_A),
    ALLOY(47, "8011A H14", "8011A", "H14", 0, 12.5, 110, 125, 0, 0, 0, 0, 0, 0, CLASS_B),
    ALLOY(48, "8011A H24", "8011A", "H24", 0, 12.5, 100, 125, 0, 0, 0, 0, 0, 0, CLASS_B),
    ALLOY(49, "8011A H16", "8011A", "H16", 0, 4, 130, 145, 0, 0, 0, 0, 0, 0, CLASS_B),
    ALLOY(50, "8011A H26", "8011A", "H26", 0, 4, 120, 145, 0, 0, 0, 0, 0, 0, CLASS_B),
    ALLOY(51, "5083 O/H111/F/H112", "5083", "O/H111/F/H112", 0, 200, 110, 270, 12, 110, 270, 1, 1, 5, CLASS_B),
    ALLOY(52, "5083 H12/22/32", "5083", "H12/22/32", 0, 10, 200, 280, 0, 0, 0, 0, 0, 0, CLASS_B),
    ALLOY(53, "5083 H14/24/34", "5083", "H14/24/34", 0, 5, 235, 300, 0, 0, 0, 0, 0, 0, CLASS_A),
    ALLOY(54, "5454 O/H111/F/H112", "5454", "O/H111/F/H112", 0, 25, 85, 200, 0, 0, 0, 0, 0, 0, CLASS_B),
    ALLOY(55, "5754 O/H111/F/H112", "5754", "O/H111/F/H112", 0, 25, 80, 180, 0, 0, 0, 0, 0, 0, CLASS_B),
    ALLOY(56, "5754 H14/24/H34", "5754", "H14/24/H34", 0, 10, 180, 240, 0, 0, 0, 0, 0, 0, CLASS_B),
    ALLOY(57, "6060 T5 " G_LE " 5", "6060", "T5, t " G_LE " 5 mm", 0, 5, 120, 160, 0, 0, 0, 0, 0, 0, CLASS_B),
    ALLOY(58, "6060 T5 > 5", "6060", "T5, t > 5 mm", 5.001, 25, 100, 140, 0, 0, 0, 0, 0, 0, CLASS_B),
    ALLOY(59, "6060 T6 " G_LE " 15", "6060", "T6, t " G_LE " 15 mm", 0, 15, 140, 170, 0, 0, 0, 0, 0, 0, CLASS_A),
    ALLOY(60, "6060 T6 " G_LE " 20", "6060", "T6, t " G_LE " 20 mm", 0, 20, 160, 215, 0, 0, 0, 0, 0, 0, CLASS_A),
    ALLOY(61, "6060 T64", "6060", "T64", 0, 15, 120, 180, 0, 0, 0, 0, 0, 0, CLASS_A),
    ALLOY(62, "6060 T66 " G_LE " 3", "6060", "T66, t " G_LE " 3 mm", 0, 3, 160, 215, 0, 0, 0, 0, 0, 0, CLASS_A),
    ALLOY(63, "6060 T66 > 3", "6060", "T66, t > 3 mm", 3.001, 25, 150, 195, 0, 0, 0, 0, 0, 0, CLASS_A),
    ALLOY(64, "6061 T4 < 25", "6061", "T4, t < 25 mm", 0, 25, 110, 180, 0, 0, 0, 0, 0, 0, CLASS_B),
    ALLOY(65, "6061 T4 " G_LE " 20", "6061", "T4, t " G_LE " 20 mm", 0, 20, 110, 205, 0, 0, 0, 0, 0, 0, CLASS_B),
    ALLOY(66, "6061 T6 < 25", "6061", "T6, t < 25 mm", 0, 25, 240, 260, 0, 0, 0, 0, 0, 0, CLASS_A),
    ALLOY(67, "6061 T6 " G_LE " 20", "6061", "T6, t " G_LE " 20 mm", 0, 20, 240, 290, 0, 0, 0, 0, 0, 0, CLASS_A),
    ALLOY(68, "6063 T5 " G_LE " 3", "6063", "T5, t " G_LE " 3 mm", 0, 3, 130, 175, 0, 0, 0, 0, 0, 0, CLASS_B),
    ALLOY(69, "6063 T5 > 3", "6063", "T5, t > 3 mm", 3.001, 25, 110, 160, 0, 0, 0, 0, 0, 0, CLASS_B),
    ALLOY(70, "6063 T6 " G_LE " 25", "6063", "T6, t " G_LE " 25 mm", 0, 25, 160, 195, 0, 0, 0, 0, 0, 0, CLASS_A),
    ALLOY(71, "6063 T6 " G_LE " 20", "6063", "T6, t " G_LE " 20 mm", 0, 20, 190, 220, 0, 0, 0, 0, 0, 0, CLASS_A),
    ALLOY(72, "6063 T66 " G_LE " 10", "6063", "T66, t " G_LE " 10 mm", 0, 10, 200, 245, 0, 0, 0, 0, 0, 0, CLASS_A),
    ALLOY(73, "6063 T66 > 10", "6063", "T66, t > 10 mm", 10.001, 25, 180, 225, 0, 0, 0, 0, 0, 0, CLASS_A),
    ALLOY(74, "6063 T66 " G_LE " 20", "6063", "T66, t " G_LE " 20 mm", 0, 20, 195, 230, 0, 0, 0, 0, 0, 0, CLASS_A),
    ALLOY(75, "6005A T6 " G_LE " 5", "6005A", "T6, t " G_LE " 5 mm", 0, 5, 225, 270, 0, 0, 0, 0, 0, 0, CLASS_A),
    ALLOY(76, "6005A T6 " G_LE " 10", "6005A", "T6, t " G_LE " 10 mm", 5.001, 10, 215, 260, 0, 0, 0, 0, 0, 0, CLASS_A),
    ALLOY(77, "6005A T6 > 10", "6005A", "T6, t > 10 mm", 10.001, 25, 200, 250, 0, 0, 0, 0, 0, 0, CLASS_A),
    ALLOY(78, "6005A T6 " G_LE " 5", "6005A", "T6, t " G_LE " 5 mm", 0, 5, 215, 255, 0, 0, 0, 0, 0, 0, CLASS_A),
    ALLOY(79, "6005A T6 > 5", "6005A", "T6, t > 5 mm", 5.001, 10, 200, 250, 0, 0, 0, 0, 0, 0, CLASS_A),
    ALLOY(80, "6106 T6", "6106", "T6", 0, 10, 200, 250, 0, 0, 0, 0, 0, 0, CLASS_A),
    ALLOY(81, "6082 T4", "6082", "T4", 0, 25, 110, 205, 0, 0, 0, 0, 0, 0, CLASS_B),
    ALLOY(82, "6082 T5", "6082", "T5", 0, 5, 230, 270, 0, 0, 0, 0, 0, 0, CLASS_B),
    ALLOY(83, "6082 T6 " G_LE " 5 (EP,ET)", "6082", "T6, t " G_LE " 5 mm (EP,ET)", 0, 5, 250, 290, 0, 0, 0, 0, 0, 0, CLASS_A),
    ALLOY(84, "6082 T6 > 5", "6082", "T6, t > 5 mm", 5.001, 15, 260, 310, 0, 0, 0, 0, 0, 0, CLASS_A),
    ALLOY(85, "6082 T6 " G_LE " 20", "6082", "T6, t " G_LE " 20 mm", 0, 20, 250, 295, 0, 0, 0, 0, 0, 0, CLASS_A),
    ALLOY(86, "6082 T6 > 20", "6082", "T6, t > 20 mm", 20.001, 150, 260, 310, 0, 0, 0, 0, 0, 0, CLASS_A),
    ALLOY(87, "6082 T6 " G_LE " 5 (DT)", "6082", "T6, t " G_LE " 5 mm (DT)", 0, 5, 255, 310, 0, 0, 0, 0, 0, 0, CLASS_A),
    ALLOY(88, "6082 T6 > 5 (DT)", "6082", "T6, t > 5 mm (DT)", 5.001, 20, 240, 310, 0, 0, 0, 0, 0, 0, CLASS_A),
    ALLOY(89, "7020 T6 " G_LE " 15", "7020", "T6, t " G_LE " 15 mm", 0, 15, 290, 350, 0, 0, 0, 0, 0, 0, CLASS_A),
    ALLOY(90, "7020 T6 " G_LE " 40", "7020", "T6, t " G_LE " 40 mm", 15.001, 40, 275, 350, 0, 0, 0, 0, 0, 0, CLASS_A),
    ALLOY(91, "7020 T6 " G_LE " 20", "7020", "T6, t " G_LE " 20 mm", 0, 20, 280, 350, 0, 0, 0, 0, 0, 0, CLASS_A),
    ALLOY(92, "5754 H112 (L)", "5754", "H112, längs", 0, 150, 80, 180, 15, 80, 180, 0, 0, 0, CLASS_B),
    ALLOY(93, "5083 H112 (L)", "5083", "H112, längs", 0, 150, 120, 270, 0, 0, 0, 0, 0, 0, CLASS_B),
    ALLOY(94, "5083 H112 (T)", "5083", "H112, transversal", 0, 150, 110, 260, 0, 0, 0, 0, 0, 0, CLASS_B),
    ALLOY(95, "6082 T6 (L)", "6082", "T6, längs", 0, 100, 260, 310, 6, 125, 185, 0, 0, 0, CLASS_A),
    ALLOY(96, "6082 T6 (T)", "6082", "T6, transversal", 0, 100, 250, 290, 0, 0, 0, 0, 0, 0, CLASS_A),
};

// Stands in when an id names no entry, so the numeric getters have something to return. Its values
// from the thickness range onwards repeat row 0, except for the buckling class, which is A here
// and B there. The id 97 follows the last row, 96.
static const AluminiumAlloy FALLBACK =
    ALLOY(97, UNKNOWN, UNKNOWN, UNKNOWN, 0, 10, 180, 220, 1, 75, 155, 0.42, 0.7, 23, CLASS_A);

// One growing block holds the user alloys, the first USER_COUNT of USER_CAPACITY entries being in
// use. Each used entry owns its name, alloy and temper texts unless they point to UNKNOWN. Growth
// may move the block, so a pointer to a user entry must not be kept across an Add.
static AluminiumAlloy* USER_ALLOYS = nullptr;
static int USER_COUNT = 0;
static int USER_CAPACITY = 0;
// Position of the last search hit, -1 for none. It speeds up the usual run of getter calls for one
// and the same id.
static int USER_LAST_FOUND = -1;

// Returns the position in USER_ALLOYS or -1. Callers may pass the id with or without the user
// flag.
static int _Find_User_Alloy(int id)
{
    if (USER_COUNT == 0)
        return -1;
    // Brings the id into the stored form: the low 15 bits plus the user flag, just as
    // Add_User_Aluminium_Alloy writes it. Both places must change together, or added alloys are no
    // longer found.
    int wanted = (id & 0x7FFF) | ALUMINIUM_USER;
    // The remembered position is checked against the count and the id before use, so an outdated
    // one only costs the full search.
    if (USER_LAST_FOUND >= 0 && USER_LAST_FOUND < USER_COUNT && USER_ALLOYS[USER_LAST_FOUND].id == wanted)
        return USER_LAST_FOUND;
    for (int i = 0; i < USER_COUNT; i++)
        if (USER_ALLOYS[i].id == wanted) {
            USER_LAST_FOUND = i;
            return i;
        }
    return -1;
}

/* The entry named by the id, or null. */
static const AluminiumAlloy* _Lookup(int id)
{
    // Only the low 16 bits name the alloy; higher bits are ignored. 65578 is 65536 + 42 and gives
    // row 42. Masking also turns a negative id into a value that is not negative, so the table
    // index below needs no lower check.
    int low = id & 0xFFFF;
    if (low & ALUMINIUM_USER) {
        // A flagged id is looked up among the user alloys only. When it is missing there, the
        // built-in table is not tried.
        int i = _Find_User_Alloy(low);
        return i >= 0 ? &USER_ALLOYS[i] : nullptr;
    }
    return low < ALUMINIUM_ALLOY_COUNT ? &ALLOYS[low] : nullptr;
}

// The entry is static and constant, so the pointer stays valid for the whole run.
const AluminiumAlloy* Get_Default_Aluminium_Alloy()
{
    return &FALLBACK;
}

// Never returns null: an unknown id gives the fallback entry. A caller that must tell the two
// apart can compare the result with Get_Default_Aluminium_Alloy. For a user alloy the pointer
// holds only until the list changes.
const AluminiumAlloy* Get_Aluminium_Alloy_Entry(int id)
{
    const AluminiumAlloy* a = _Lookup(id);
    return a ? a : &FALLBACK;
}

// The three text getters go through _Lookup and test the text as well, so they return a printable
// string for any id. The string belongs to the entry and must not be freed; that of a user alloy
// ends when the alloy is replaced or removed.
const char* Get_Aluminium_Alloy_Name(int id)
{
    const AluminiumAlloy* a = _Lookup(id);
    return a && a->name ? a->name : UNKNOWN;
}

const char* Get_Aluminium_Alloy(int id)
{
    const AluminiumAlloy* a = _Lookup(id);
    return a && a->alloy ? a->alloy : UNKNOWN;
}

const char* Get_Aluminium_Temper(int id)
{
    const AluminiumAlloy* a = _Lookup(id);
    return a && a->temper ? a->temper : UNKNOWN;
}

// The four short getters read the fallback for an unknown id: thickness 0 to 10, f_o 180 and f_u
// 220. They give no sign that the id was not found.
double Get_Aluminium_T_Min(int id) { return Get_Aluminium_Alloy_Entry(id)->t_min; }
double Get_Aluminium_T_Max(int id) { return Get_Aluminium_Alloy_Entry(id)->t_max; }
double Get_Aluminium_Fo(int id)    { return Get_Aluminium_Alloy_Entry(id)->f_o; }
double Get_Aluminium_Fu(int id)    { return Get_Aluminium_Alloy_Entry(id)->f_u; }

// Returns E and, when the pointer is given, stores G from the same entry, so both belong to one
// alloy even when the fallback is used. Pass null when G is not wanted.
double Get_Aluminium_E(int id, double* G)
{
    const AluminiumAlloy* a = Get_Aluminium_Alloy_Entry(id);
    if (G)
        *G = a->G;
    return a->E;
}

int Is_Aluminium_Buckling_Class_B(int id)
{
    // Uses _Lookup, so an unknown id ends at 0 without the fallback entry. The answer is the same
    // as its class A would give.
    const AluminiumAlloy* a = _Lookup(id);
    if (!a || !a->buckling_class)
        return 0;
    // Only the first letter counts, in either case.
    return (a->buckling_class[0] == 'B' || a->buckling_class[0] == 'b') ? 1 : 0;
}

// Frees a text unless it is the shared UNKNOWN, then clears the pointer so that a second call does
// nothing. It must only see texts of user alloys: those of the built-in table are literals.
static void _Release_Text(const char** text)
{
    if (*text && *text != UNKNOWN)
        Free_Tracked(__FILE__, __LINE__, "null", (void*)*text);
    *text = nullptr;
}

static const char* _Copy_Text(const char* text)
{
    // A missing text is stored as an allocated copy of UNKNOWN. That copy has an address of its
    // own and is freed like any other text.
    const char* copy = Strdup_Tracked(__FILE__, __LINE__, "null", text ? text : UNKNOWN);
    // Without memory the entry points at the shared array itself, so a stored text is never null
    // and adding the alloy still succeeds.
    return copy ? copy : UNKNOWN;
}

// Leaves out the buckling class, which points at a static text in a stored entry.
static void _Release_Texts(AluminiumAlloy* a)
{
    _Release_Text(&a->name);
    _Release_Text(&a->alloy);
    _Release_Text(&a->temper);
}

// Adds an alloy or replaces the one with the same id, and returns the id under which it is stored.
// The result is 0 for a null source or when the list cannot grow; the list is then unchanged. The
// texts are copied, so the caller keeps ownership of its own.
int Add_User_Aluminium_Alloy(const AluminiumAlloy* src)
{
    if (!src)
        return 0;
    int i = _Find_User_Alloy(src->id);
    if (i >= 0) {
        // A replaced entry keeps its position. Its old texts go first, because the assignment
        // below overwrites the only pointers to them.
        _Release_Texts(&USER_ALLOYS[i]);
    } else {
        if (USER_COUNT >= USER_CAPACITY) {
            // Grows by 10 entries at a time: the 1st alloy allocates 10 places, the 11th raises
            // them to 20. The result is checked before USER_ALLOYS is replaced, so a failure keeps
            // the old block and its entries.
            void* grown = Realloc_Tracked(__FILE__, __LINE__, "null", USER_ALLOYS,
                                          (size_t)(USER_CAPACITY + 10) * sizeof(AluminiumAlloy));
            if (!grown)
                return 0;
            USER_ALLOYS = (AluminiumAlloy*)grown;
            USER_CAPACITY += 10;
        }
        // Counted only after the room is certain, so a failed growth leaves no half-filled entry
        // behind.
        i = USER_COUNT++;
    }
    AluminiumAlloy& a = USER_ALLOYS[i];
    // Takes over all the numbers, but also the caller's text pointers. The lines below have to
    // replace each of these, or the list would later free memory it does not own.
    a = *src;
    a.name = _Copy_Text(src->name);
    a.alloy = _Copy_Text(src->alloy);
    a.temper = _Copy_Text(src->temper);
    // Class B needs exactly one letter, "B" or "b". Anything else, such as "B1", an empty text or
    // null, is stored as class A.
    int class_b = src->buckling_class && (src->buckling_class[0] == 'B' || src->buckling_class[0] == 'b') &&
                  src->buckling_class[1] == 0;
    a.buckling_class = class_b ? CLASS_B : CLASS_A;
    // Sets the user flag on the stored id, so it leads _Lookup to this list even when its low bits
    // equal a table row. Source id 5 is stored as 5 with the flag, and table row 5 stays reachable
    // under plain 5.
    a.id = (src->id & 0x7FFF) | ALUMINIUM_USER;
    return a.id;
}

// Returns 1 when an alloy was removed and 0 when the id is not in the list. Table rows cannot be
// removed, since the search covers user alloys only.
int Remove_User_Aluminium_Alloy(int id)
{
    int i = _Find_User_Alloy(id);
    if (i < 0)
        return 0;
    _Release_Texts(&USER_ALLOYS[i]);
    // Closes the gap and keeps the order. With 5 entries and i = 1, the three entries 2 to 4 move
    // down by one. Their text pointers move along, so ownership stays with one entry each. For the
    // last entry the size is 0 and nothing moves.
    memmove(&USER_ALLOYS[i], &USER_ALLOYS[i + 1], (size_t)(USER_COUNT - i - 1) * sizeof(AluminiumAlloy));
    USER_COUNT--;
    // The entries behind the gap have new positions, so the remembered one is dropped.
    USER_LAST_FOUND = -1;
    return 1;
}

// Frees the texts but keeps the block and its capacity, so alloys added afterwards fill the same
// memory again.
void Clear_User_Aluminium_Alloys()
{
    for (int i = 0; i < USER_COUNT; i++)
        _Release_Texts(&USER_ALLOYS[i]);
    USER_COUNT = 0;
    USER_LAST_FOUND = -1;
}

// The upper limit for the positions of Get_User_Aluminium_Alloy, which run from 0 to this count
// less 1.
int Get_User_Aluminium_Alloy_Count()
{
    return USER_COUNT;
}

// Takes a position in the list, not an id; removing an alloy shifts the positions behind it. A
// position out of range gives the fallback entry instead of null.
const AluminiumAlloy* Get_User_Aluminium_Alloy(int position)
{
    if (position < 0 || position >= USER_COUNT)
        return &FALLBACK;
    return &USER_ALLOYS[position];
}
