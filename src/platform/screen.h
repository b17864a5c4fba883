/* The one persistent screen of the host stand-in: a cairo image surface
   (RGB24) that every drawing call paints at once. Platform folder only. */
#ifndef PLATFORM_SCREEN_H
#define PLATFORM_SCREEN_H

#include <cairo.h>

#include <mutex>
#include <string>

namespace kwv {

/* The screen's size: the page's 1280 x 1024 unless KWV_SCREEN names
   another, or a window's display offers less; never below 320 x 240, the
   smallest on which the boxes and dialogs still stand. */
const int SCREEN_DEFAULT_W = 1280, SCREEN_DEFAULT_H = 1024;
const int SCREEN_MIN_W = 320, SCREEN_MIN_H = 240;
const int SCREEN_MAX_W = 8192, SCREEN_MAX_H = 8192;

bool Screen_Is_Open();
/* The lock of the screen buffer (see screen.cpp); recursive. */
std::recursive_mutex& Screen_Mutex();
bool Screen_Create(int width, int height);
void Screen_Destroy();
cairo_surface_t* Screen_Surface();

/* 0xRRGGBB of a host colour value. */
unsigned int Colour_RGB(int colour);
/* A cairo context on the screen clipped to the viewport, unantialiased,
   with the drawing colour set; null without a screen. */
cairo_t* Screen_Context();
void Colour_Source(cairo_t* cr, unsigned int rgb);
void Screen_Release(cairo_t* cr);

/* Pixel 0xRRGGBB, or -1 outside the screen or without one. */
int Screen_Pixel(int x, int y);
void Screen_Set_Pixel(int x, int y, unsigned int rgb);
int Screen_Save_PNG(const char* path);

/* Pixels of a rectangle, saved and put back (inclusive corners). */
struct SavedRect {
    int x0 = 0, y0 = 0, w = 0, h = 0;
    std::string pixels;
};
void Screen_Save(int x0, int y0, int x1, int y1, SavedRect& out);
void Screen_Restore(const SavedRect& r);

/* Text in the current raster font at (x, base line y). */
void Screen_Text(int x, int y, const char* text, int len, unsigned int rgb, double angle_deg = 0);

/* Forgets the structured record of the px calls. */
void Reset_Draw_Calls();

/* Presents the screen on the window backend when one is open. */
void Screen_Present();

}

#endif
