/* The order of the basic components: the host's icons 10 on and the
   component each one opens. Every table of the components (the operations
   in job.cpp, the pages in forms/compforms.cpp, the print pictures in
   prlist.cpp, the load checks in loadcheck.cpp, the load columns and the
   load table's layouts) holds one row per component with a record, in
   this order, and says so to the compiler with Rows_In_Icon_Order.

   Plain data without dependencies: the bitmap program includes it too. */
#ifndef STAHL_EC3_COMPONENT_ORDER_H
#define STAHL_EC3_COMPONENT_ORDER_H

/* Component numbers are those of EN 1993-1-8 Table 6.1; 15 is the
   end-plate splice with a thermal separation layer and comes after 19 and
   20. The first icon opens component 0, which has no record. */
constexpr int COMPONENT_ICON_FIRST = 10;
constexpr int COMPONENT_OF_ICON[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 19, 20, 15};
constexpr int N_COMPONENT_ICONS = (int)(sizeof COMPONENT_OF_ICON / sizeof COMPONENT_OF_ICON[0]);
constexpr int COMPONENT_ICON_LAST = COMPONENT_ICON_FIRST + N_COMPONENT_ICONS - 1;

/* 1 when the rows are those of the components with a record (the icons
   after the first), each once and in icon order: a missing, added or
   misplaced row gives 0. */
template <class Row, int N>
constexpr bool Rows_In_Icon_Order(const Row (&rows)[N])
{
    if (N != N_COMPONENT_ICONS - 1)
        return false;
    for (int i = 0; i < N; i++)
        if (rows[i].component != COMPONENT_OF_ICON[i + 1])
            return false;
    return true;
}

#endif
