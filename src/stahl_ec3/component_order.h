/* The order of the basic components: the host's icons 10 on and the
   component each one opens. Every table of the components (the operations
   in job.cpp, the pages and the record spans of the page's error notes in
   forms/compforms.cpp, the print pictures in prlist.cpp, the load checks
   in loadcheck.cpp, the load columns and the load table's layouts) holds
   one row per component with a record, in this order, and says so to the
   compiler with Rows_In_Icon_Order.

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

/* The titles of the components in icon order: the print list's and the
   page's long one, and the short one of a reference to another component. */
struct ComponentTitle {
    int component;
    const char* long_title;
    const char* short_title;
};
constexpr ComponentTitle COMPONENT_TITLES[] = {
    {0, "Grundkomponente 0", "Grundkomponente 0"},
    {1, "Stützenstegfeld mit Schubbeanspruchung", "Stützenstegfeld mit Schub"},
    {2, "Stützensteg mit Querdruckbeanspruchung", "Stützensteg mit Querdruck"},
    {3, "Stützensteg mit Querzugbeanspruchung", "Stützensteg mit Querzug"},
    {4, "Stützenflansch mit Biegung", "Stützenflansch mit Biegung"},
    {5, "Stirnblech mit Biegung", "Stirnblech mit Biegung"},
    {6, "Flanschwinkel mit Biegung", "Flanschwinkel mit Biegung"},
    {7, "Trägerflansch und -steg mit Druckbeanspruchung", "Trägerflansch und -steg mit Druck"},
    {8, "Trägersteg mit Zugbeanspruchung", "Trägersteg mit Zug"},
    {9, "Blech mit Zug-, Druck- oder Schubbeanspruchung", "Blech mit Zug, Druck oder Schub"},
    {10, "Schrauben mit Zugbeanspruchung", "Schrauben mit Zug"},
    {11, "Schrauben mit Abscherbeanspruchung", "Schrauben mit Abscheren"},
    {12, "Blech mit Lochleibungsbeanspruchung", "Blech mit Lochleibung"},
    {19, "Schweißnaht", "Schweißnaht"},
    {20, "Gevouteter Träger mit Druckbeanspruchung", "Gevouteter Träger mit Druck"},
    {15, "Stirnblech mit thermischer Trennschicht", "Stirnblech mit Trennschicht"},
};
constexpr bool Titles_In_Icon_Order()
{
    if ((int)(sizeof COMPONENT_TITLES / sizeof COMPONENT_TITLES[0]) != N_COMPONENT_ICONS)
        return false;
    for (int i = 0; i < N_COMPONENT_ICONS; i++)
        if (COMPONENT_TITLES[i].component != COMPONENT_OF_ICON[i])
            return false;
    return true;
}
static_assert(Titles_In_Icon_Order(), "one title per icon, in icon order");

/* The title of a component (short_title non-0: the short one); null for a
   number without a component. */
constexpr const char* Component_Title_Of(int component, int short_title)
{
    for (const ComponentTitle& t : COMPONENT_TITLES)
        if (t.component == component)
            return short_title ? t.short_title : t.long_title;
    return nullptr;
}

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
