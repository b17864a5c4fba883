#include "sketches/polygon_store.h"

#include <cstddef>
#include <vector>

/* The store as far as the imported sections fill it: the points of each
   slot and whether it was closed as an outer contour. Signed areas, arc
   subdivision and the assignment of holes to their outer contours are not
   built here. */
namespace {

struct Slot {
    std::vector<double> points;      /* y, z, s per point */
    int orientation = 0;
};

std::vector<Slot> SLOTS;
int CURRENT = 0;                     /* 1-based slot being filled */
int GROUPS = 0;

}

int Init_Polygon_Store(int slots, int mode)
{
    (void)mode;
    Free_Polygon_Store();
    if (slots < 0)
        return 0;
    SLOTS.resize((std::size_t)slots);
    return 1;
}

void Next_Polygon()
{
    CURRENT = (CURRENT < 0 ? -CURRENT : CURRENT) + 1;
}

void Add_Polygon_Point(double y, double z, double s)
{
    if (CURRENT < 1 || CURRENT > (int)SLOTS.size())
        return;
    std::vector<double>& p = SLOTS[(std::size_t)CURRENT - 1].points;
    p.push_back(y);
    p.push_back(z);
    p.push_back(s);
}

void Close_Polygon(int orientation)
{
    if (CURRENT < 1 || CURRENT > (int)SLOTS.size() || SLOTS[(std::size_t)CURRENT - 1].points.empty())
        return;
    SLOTS[(std::size_t)CURRENT - 1].orientation = orientation;
    CURRENT = -CURRENT;
}

int Group_Polygons()
{
    GROUPS = 0;
    for (const Slot& s : SLOTS)
        if (s.orientation > 0)
            GROUPS++;
    return GROUPS;
}

int Get_Polygon_Group_Count()
{
    return GROUPS;
}

void Free_Polygon_Store()
{
    SLOTS.clear();
    CURRENT = 0;
    GROUPS = 0;
}
