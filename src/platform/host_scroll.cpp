/* Host stand-in: the scrollable areas of a sheet and their sliders:
   adding, sizing, scrolling and painting them (an area's content is drawn
   by the program's callback). The sheet editor (host_sheets.cpp) hands
   them a click on a slider and the wheel over an area; the items of a
   sheet are kept there. */
#include <algorithm>

#include "platform/host_internal.h"
#include "platform/host_sheets_internal.h"
#include "platform/screen.h"
#include "platform/vodudiredu.h"

using namespace kwvhost;

namespace kwvhost {

// Keeps a scrollable area and its sliders consistent: the area holds the content size and the
// scroll offset, and a slider only holds its area's handle in owner and works out its thumb from
// the area each time it is painted. Calls that change an area clamp the offset and set dirty; the
// sheet editor paints dirty areas on its next pass, while sliders are painted directly. Handles
// are checked through _Item, so a call with a dead or unknown handle changes nothing.
void _Paint_Scroll(Item& a)
{
    // An early return leaves dirty set, so an area that is not active yet is still painted once it
    // becomes active.
    if (a.state != 1 || !a.cb || !kwv::Screen_Is_Open())
        return;
    int v[4];
    // The current view is saved and put back after the callback, so that later drawing is not
    // bound to this area's rectangle.
    pxQVwp(&v[0], &v[1], &v[2], &v[3]);
    pxView(a.x0, a.y0, a.x1, a.y1);
    a.cb(0, a.sx, a.sy, a.x0, a.y0, a.x1, a.y1, a.data);
    pxView(v[0], v[1], v[2], v[3]);
    a.dirty = false;
}

void _Paint_Slider(const Item& s)
{
    const Item* a = _Item(s.owner);
    if (!a || s.state == 0 || !kwv::Screen_Is_Open())
        return;
    _Fill(s.x0, s.y0, s.x1, s.y1, GetKWVColor(-2));
    _Frame(s.x0, s.y0, s.x1, s.y1, GetKWVColor(-6));
    // A slider that is shown but not active gets its empty track without a thumb.
    if (s.state != 1)
        return;
    if (s.kind == VSLIDER) {
        int vis = a->y1 - a->y0 + 1, len = s.y1 - s.y0 + 1;
        if (a->content_h > vis) {
            // The thumb takes the visible share of the track, at least 10 pixels: 100 visible of
            // 400 on a 100-pixel track gives 25. The free 75 pixels are spread over the offsets 0
            // to 300, so at offset 300 the thumb ends exactly at the track's end.
            int th = std::max(10, len * vis / a->content_h);
            int ty = s.y0 + (len - th) * a->sy / std::max(1, a->content_h - vis);
            _Fill(s.x0 + 2, ty, s.x1 - 2, ty + th - 1, BUTTON_CI);
        }
    } else {
        int vis = a->x1 - a->x0 + 1, len = s.x1 - s.x0 + 1;
        if (a->content_w > vis) {
            int tw = std::max(10, len * vis / a->content_w);
            int tx = s.x0 + (len - tw) * a->sx / std::max(1, a->content_w - vis);
            _Fill(tx, s.y0 + 2, tx + tw - 1, s.y1 - 2, BUTTON_CI);
        }
    }
}

// Keeps both offsets between 0 and the content size less the visible size; content 400 high in a
// 100-pixel area allows 0 to 300. Content smaller than the area gives 0.
void _Clamp_Scroll(Item& a)
{
    int max_x = std::max(0, a.content_w - (a.x1 - a.x0 + 1));
    int max_y = std::max(0, a.content_h - (a.y1 - a.y0 + 1));
    a.sx = std::max(0, std::min(a.sx, max_x));
    a.sy = std::max(0, std::min(a.sy, max_y));
}

}

/* ---- Scrollable areas ----------------------------------------------------------- */

int Add_Scrollable_Area_to_PS(int x0, int y0, int x1, int y1, int a5, int a6,
                              int a7, int a8, KWVScrollDrawFct cb, void* data, int a11)
{
    kwv::Record_Call("Add_Scrollable_Area_to_PS(%d,%d,%d,%d,%d,%d,%d,%d,%d)", x0, y0, x1, y1, a5,
                     a6, a7, a8, a11);
    (void)a5;
    (void)a6;
    (void)a7;
    (void)a8;
    (void)a11;
    Item it;
    it.kind = SCROLL;
    it.x0 = std::min(x0, x1);
    it.y0 = std::min(y0, y1);
    it.x1 = std::max(x0, x1);
    it.y1 = std::max(y0, y1);
    it.cb = cb;
    it.data = data;
    // The content starts as large as the area, so every offset is clamped to 0 until
    // Resize_Origin_of_Scrollable_Area_PS sets a larger size.
    it.content_w = it.x1 - it.x0 + 1;
    it.content_h = it.y1 - it.y0 + 1;
    return _Add(it);
}

/* Sliders are 17-pixel strips beyond the area's right or bottom edge. */
int Add_VSlider_to_Scrollable_Area(int area, int a2, int a3, int a4, int a5)
{
    kwv::Record_Call("Add_VSlider_to_Scrollable_Area(%d,%d,%d,%d,%d)", area, a2, a3, a4, a5);
    (void)a2; (void)a3; (void)a4; (void)a5;
    // This pointer leads into ITEMS, which _Add may reallocate, so the area's edges are read
    // before the slider is added.
    Item* a = _Item(area);
    if (!a)
        return 0;
    Item it;
    it.kind = VSLIDER;
    it.owner = area;
    it.x0 = a->x1 + 1;
    it.x1 = a->x1 + 17;
    it.y0 = a->y0;
    it.y1 = a->y1;
    return _Add(it);
}

int Add_HSlider_to_Scrollable_Area(int area, int a2, int a3, int a4, int a5)
{
    kwv::Record_Call("Add_HSlider_to_Scrollable_Area(%d,%d,%d,%d,%d)", area, a2, a3, a4, a5);
    (void)a2; (void)a3; (void)a4; (void)a5;
    Item* a = _Item(area);
    if (!a)
        return 0;
    Item it;
    it.kind = HSLIDER;
    it.owner = area;
    it.x0 = a->x0;
    it.x1 = a->x1;
    it.y0 = a->y1 + 1;
    it.y1 = a->y1 + 17;
    return _Add(it);
}

// The speed is recorded but not stored, so it does not change how far a click or the wheel
// scrolls.
void Set_VSlider_Speed(int slider, double speed, double a3)
{
    kwv::Record_Call("Set_VSlider_Speed(%d,%g,%g)", slider, speed, a3);
    (void)slider; (void)speed; (void)a3;
}

void Set_HSlider_Speed(int slider, double speed, double a3)
{
    kwv::Record_Call("Set_HSlider_Speed(%d,%g,%g)", slider, speed, a3);
    (void)slider; (void)speed; (void)a3;
}

void Resize_Origin_of_Scrollable_Area_PS(int area, int width, int height)
{
    kwv::Record_Call("Resize_Origin_of_Scrollable_Area_PS(%d,%d,%d)", area, width, height);
    Item* a = _Item(area);
    if (!a)
        return;
    a->content_w = std::max(0, width);
    a->content_h = std::max(0, height);
    // Shrinking content can leave the offset past its end: with 100 visible pixels, going from 400
    // to 150 pulls an offset of 300 back to 50.
    _Clamp_Scroll(*a);
    a->dirty = true;
}

// Set the content size first, because the offset is clamped against the size known at this moment
// and the requested value is not kept.
void Set_Scrollable_Area_PS(int area, int sx, int sy)
{
    kwv::Record_Call("Set_Scrollable_Area_PS(%d,%d,%d)", area, sx, sy);
    Item* a = _Item(area);
    if (!a)
        return;
    a->sx = sx;
    a->sy = sy;
    _Clamp_Scroll(*a);
    a->dirty = true;
}

// Gives the offset after clamping, which may differ from the one last requested; an unknown area
// gives 0, and either pointer may be null.
void Inquire_Scrollable_Area_PS(int area, int* sx, int* sy)
{
    Item* a = _Item(area);
    if (sx) *sx = a ? a->sx : 0;
    if (sy) *sy = a ? a->sy : 0;
}

void Set_Scrollable_Area_PS_Frameflag(int area, int flag)
{
    kwv::Record_Call("Set_Scrollable_Area_PS_Frameflag(%d,%d)", area, flag);
    (void)area; (void)flag;
}

void Reshape_Scrollable_Area_PS(int area, int x0, int y0, int x1, int y1,
                                int a6, int a7, int a8, int a9)
{
    kwv::Record_Call("Reshape_Scrollable_Area_PS(%d,%d,%d,%d,%d,%d,%d,%d,%d)", area, x0, y0, x1,
                     y1, a6, a7, a8, a9);
    (void)a6; (void)a7; (void)a8; (void)a9;
    Item* a = _Item(area);
    if (!a)
        return;
    a->x0 = std::min(x0, x1);
    a->y0 = std::min(y0, y1);
    a->x1 = std::max(x0, x1);
    a->y1 = std::max(y0, y1);
    // A larger area has a smaller greatest offset, so this must come before the sliders below are
    // painted from it.
    _Clamp_Scroll(*a);
    a->dirty = true;
    /* the area's sliders stay beyond its right and bottom edge; one that
       is shown is drawn at its new place */
    for (Item& s : ITEMS)
        if (s.alive && s.owner == area && (s.kind == VSLIDER || s.kind == HSLIDER)) {
            if (s.kind == VSLIDER) {
                s.x0 = a->x1 + 1;
                s.x1 = a->x1 + 17;
                s.y0 = a->y0;
                s.y1 = a->y1;
            } else {
                s.x0 = a->x0;
                s.x1 = a->x1;
                s.y0 = a->y1 + 1;
                s.y1 = a->y1 + 17;
            }
            if (s.state != 0)
                _Paint_Slider(s);
        }
}
