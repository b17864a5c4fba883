/* The window backend: an SDL2 window that shows the screen surface. The
   library is loaded when a window is opened, not at the start: a batch or
   headless run never maps it and the audio, input and display libraries it
   brings. */
#include "platform/backend.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/cp850.h"
#include "platform/host_internal.h"
#include "platform/screen.h"
#include "platform/script_events.h"
#include "platform/vodudiredu.h"

namespace {
void (*WINDOW_IDLE_HOOK)(void) = nullptr;
}

namespace kwv {

void Set_Window_Idle_Hook(void (*hook)(void)) { WINDOW_IDLE_HOOK = hook; }

}

#ifdef KWV_HAVE_SDL2
#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>

#include "platform/cairo_lazy.h"

/* The functions of the library the backend calls, as SDL.Name. */
#define SDL_FUNCTIONS(F)                                                                           \
    F(Init) F(Quit) F(CreateWindow) F(DestroyWindow) F(CreateRenderer) F(DestroyRenderer)          \
    F(RenderSetLogicalSize) F(CreateTexture) F(DestroyTexture) F(UpdateTexture) F(RenderClear)     \
    F(RenderCopy) F(RenderPresent) F(StartTextInput) F(GetTicks) F(WaitEventTimeout)               \
    F(SetWindowTitle) F(GetModState) F(GetClipboardText) F(SetClipboardText) F(free) F(PushEvent)  \
    F(GetMouseState) F(PumpEvents) F(PeepEvents) F(GetVersion) F(GetError) F(SetTextInputRect)      \
    F(SetHint) F(GetWindowDisplayIndex) F(GetDisplayUsableBounds) F(GetWindowBordersSize)        \
    F(SetWindowSize) F(SetWindowPosition)

namespace {

const char* const SDL2_LIBRARY = "libSDL2-2.0.so.0";

struct SdlLibrary {
    void* handle = nullptr;
#define SDL_POINTER(name) decltype(&SDL_##name) name = nullptr;
    SDL_FUNCTIONS(SDL_POINTER)
#undef SDL_POINTER
};
SdlLibrary SDL;

SDL_Window* WINDOW = nullptr;
SDL_Renderer* RENDERER = nullptr;
SDL_Texture* TEXTURE = nullptr;
std::string CLIPBOARD;
bool WHEEL_HAS_POINTER = false;              /* the library reports where the wheel turned */

/* KWV_BACKEND=window asks for the window also without a display named (SDL
   then takes the video driver SDL_VIDEODRIVER names, e.g. offscreen). */
bool _Asked_For()
{
    const char* backend = KWVGetEnv("KWV_BACKEND");
    return backend && std::strcmp(backend, "window") == 0;
}

bool _Wanted()
{
    const char* backend = KWVGetEnv("KWV_BACKEND");
    if (backend && std::strcmp(backend, "headless") == 0)
        return false;
    return _Asked_For() || KWVGetEnv("DISPLAY") || KWVGetEnv("WAYLAND_DISPLAY");
}

int _Push(SDL_Event* s) { return SDL.PushEvent(s); }

int _Key(const SDL_Keysym& k)
{
    bool ctrl = (k.mod & KMOD_CTRL) != 0;
    switch (k.sym) {
    case SDLK_ESCAPE: return 27;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return 13;
    case SDLK_TAB: return 9;
    case SDLK_BACKSPACE: return 8;
    case SDLK_F1: return 315;
    case SDLK_HOME: return ctrl ? 375 : 327;
    case SDLK_UP: return 328;
    case SDLK_PAGEUP: return 329;
    case SDLK_LEFT: return 331;
    case SDLK_RIGHT: return 333;
    case SDLK_END: return ctrl ? 373 : 335;
    case SDLK_DOWN: return 336;
    case SDLK_PAGEDOWN: return 337;
    case SDLK_DELETE: return 339;
    default: break;
    }
    if (ctrl && k.sym >= SDLK_a && k.sym <= SDLK_z)
        return (int)(k.sym - SDLK_a) + 1;
    return -1;                               /* printable keys come as text input */
}

bool _Translate(const SDL_Event& s, kwv::Event& e)
{
    switch (s.type) {
    case SDL_MOUSEMOTION:
        e.type = kwv::Event::MOVE;
        e.x = s.motion.x;
        e.y = s.motion.y;
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        e.type = s.type == SDL_MOUSEBUTTONDOWN ? kwv::Event::PRESS : kwv::Event::RELEASE;
        e.x = s.button.x;
        e.y = s.button.y;
        e.button = s.button.button == SDL_BUTTON_RIGHT ? 2 : 1;
        return true;
    case SDL_MOUSEWHEEL: {
        int x, y;
#if SDL_VERSION_ATLEAST(2, 26, 0)
        if (WHEEL_HAS_POINTER) {
            x = s.wheel.mouseX;
            y = s.wheel.mouseY;
        } else
#endif
            SDL.GetMouseState(&x, &y);
        e.type = kwv::Event::WHEEL;
        e.n = s.wheel.y;
        e.x = x;
        e.y = y;
        return true;
    }
    case SDL_KEYDOWN: {
        int k = _Key(s.key.keysym);
        if (k < 0)
            return false;
        e.type = kwv::Event::KEY;
        e.key = k;
        return true;
    }
    case SDL_TEXTINPUT: {
        /* a character without a CP850 glyph is refused */
        std::string cp = UTF8_To_CP850(s.text.text);
        if (cp.empty())
            return false;
        e.type = kwv::Event::TEXT;
        e.text = cp;
        return true;
    }
    case SDL_QUIT:
        e.type = kwv::Event::CLOSE;
        return true;
    case SDL_WINDOWEVENT:
        if (s.window.event == SDL_WINDOWEVENT_EXPOSED)
            kwv::Screen_Present();
        return false;
    default:
        return false;
    }
}

/* The size lowered to the usable area of the window's display (without
   panels and docks) less the frame a window manager puts around it, the
   window placed in the middle of that area. A display that reports no area
   leaves the size as it is; the lowest size is the lowest KWV_SCREEN
   takes. */
void _Fit_To_Display(int* width, int* height)
{
    int display = SDL.GetWindowDisplayIndex(WINDOW);
    SDL_Rect usable;
    if (SDL.GetDisplayUsableBounds(display < 0 ? 0 : display, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
        return;
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL.GetWindowBordersSize(WINDOW, &top, &left, &bottom, &right) != 0)
        top = left = bottom = right = 0;    /* no window manager, or one that does not say */
    const int room_w = usable.w - left - right, room_h = usable.h - top - bottom;
    int w = *width < room_w ? *width : room_w;
    int h = *height < room_h ? *height : room_h;
    if (w < kwv::SCREEN_MIN_W)
        w = kwv::SCREEN_MIN_W;
    if (h < kwv::SCREEN_MIN_H)
        h = kwv::SCREEN_MIN_H;
    if (w != *width || h != *height)
        SDL.SetWindowSize(WINDOW, w, h);
    SDL.SetWindowPosition(WINDOW, usable.x + left + (room_w > w ? (room_w - w) / 2 : 0),
                          usable.y + top + (room_h > h ? (room_h - h) / 2 : 0));
    *width = w;
    *height = h;
}

}

namespace kwv {

bool Load_Window_Library(const char* soname)
{
    if (SDL.handle)
        return true;
    void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr, "Kein Fenster möglich: die Bibliothek %s fehlt (Debian-Paket libsdl2-2.0-0).\n",
                     soname);
        return false;
    }
    SdlLibrary lib;
    const char* missing = nullptr;
#define SDL_LOOKUP(name)                                                                           \
    lib.name = reinterpret_cast<decltype(&SDL_##name)>(dlsym(handle, "SDL_" #name));               \
    if (!lib.name && !missing)                                                                     \
        missing = "SDL_" #name;
    SDL_FUNCTIONS(SDL_LOOKUP)
#undef SDL_LOOKUP
    if (missing) {
        std::fprintf(stderr, "Kein Fenster möglich: der Bibliothek %s fehlt %s.\n", soname, missing);
        dlclose(handle);
        return false;
    }
    lib.handle = handle;
    SDL = lib;
    SDL_version v;
    SDL.GetVersion(&v);
    WHEEL_HAS_POINTER = SDL_VERSIONNUM(v.major, v.minor, v.patch) >= SDL_VERSIONNUM(2, 26, 0);
    return true;
}

bool Backend_Open(int width, int height) { return Backend_Open_Sized(&width, &height, false); }

bool Backend_Open_Sized(int* size_w, int* size_h, bool fit)
{
    if (WINDOW || !_Wanted())
        return WINDOW != nullptr;
    int width = *size_w, height = *size_h;
    if (!Load_Window_Library(SDL2_LIBRARY))
        return false;
    /* SIGTERM, SIGINT and SIGHUP act as without a window (they leave the
       page through the program's terminate function at the next wait);
       the library would make them a close queued behind every event */
    SDL.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL.Init(SDL_INIT_VIDEO) != 0) {
        if (_Asked_For())
            std::fprintf(stderr, "Kein Fenster möglich: %s\n", SDL.GetError());
        return false;
    }
    WINDOW = SDL.CreateWindow("KWV", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_RESIZABLE);
    if (!WINDOW) {
        if (_Asked_For())
            std::fprintf(stderr, "Kein Fenster möglich: %s\n", SDL.GetError());
        SDL.Quit();
        return false;
    }
    RENDERER = SDL.CreateRenderer(WINDOW, -1, 0);
    if (!RENDERER)
        RENDERER = SDL.CreateRenderer(WINDOW, -1, SDL_RENDERER_SOFTWARE);
    /* after the renderer: a renderer may make the window anew where it
       was first placed */
    if (fit)
        _Fit_To_Display(&width, &height);
    if (RENDERER) {
        SDL.RenderSetLogicalSize(RENDERER, width, height);
        /* cairo RGB24 has the byte layout of ARGB8888 */
        TEXTURE = SDL.CreateTexture(RENDERER, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    }
    if (!RENDERER || !TEXTURE) {
        if (_Asked_For())
            std::fprintf(stderr, "Kein Fenster möglich: %s\n", SDL.GetError());
        Backend_Close();
        return false;
    }
    SDL.StartTextInput();
    Screen_Present();
    *size_w = width;
    *size_h = height;
    return true;
}

void Backend_Close()
{
    if (TEXTURE)
        SDL.DestroyTexture(TEXTURE);
    if (RENDERER)
        SDL.DestroyRenderer(RENDERER);
    if (WINDOW) {
        SDL.DestroyWindow(WINDOW);
        SDL.Quit();
    }
    TEXTURE = nullptr;
    RENDERER = nullptr;
    WINDOW = nullptr;
}

bool Backend_Is_Window() { return WINDOW != nullptr; }

bool Backend_Events_Waiting()
{
    if (!WINDOW)
        return false;
    SDL.PumpEvents();
    return SDL.PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
}

bool Backend_Wait_Event(Event& e, int timeout_ms)
{
    if (!WINDOW)
        return false;
    Screen_Present();
    SDL_Event s;
    Uint32 start = SDL.GetTicks();
    for (;;) {
        if (Terminate_If_Asked())
            return false;
        int wait = timeout_ms < 0 ? 100 : timeout_ms - (int)(SDL.GetTicks() - start);
        if (timeout_ms >= 0 && wait <= 0)
            return false;
        /* a test plays the user: what it does next when all else is handled */
        if (WINDOW_IDLE_HOOK && !Backend_Events_Waiting())
            WINDOW_IDLE_HOOK();
        /* a script plays the user: its next entry when all else is handled */
        if (Script_Given() && !Backend_Events_Waiting() && !Script_Feed_Window(timeout_ms >= 0, _Push))
            return false;
        if (SDL.WaitEventTimeout(&s, wait) && _Translate(s, e))
            return true;
    }
}

void Backend_Text_Input_At(int x0, int y0, int x1, int y1)
{
    if (!WINDOW)
        return;
    SDL_Rect r = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    SDL.SetTextInputRect(&r);
    SDL.StartTextInput();
}

void Backend_Set_Title(const char* cp850)
{
    if (WINDOW)
        SDL.SetWindowTitle(WINDOW, CP850_To_UTF8(cp850).c_str());
}

int Backend_Key_Mask()
{
    if (!WINDOW)
        return 0;
    return (SDL.GetModState() & KMOD_SHIFT) ? 1 : 0;
}

std::string Backend_Get_Clipboard()
{
    if (!WINDOW)
        return CLIPBOARD;
    char* t = SDL.GetClipboardText();
    std::string s = t ? t : "";
    SDL.free(t);
    return s;
}

void Backend_Set_Clipboard(const std::string& utf8)
{
    CLIPBOARD = utf8;
    if (WINDOW)
        SDL.SetClipboardText(utf8.c_str());
}

void Backend_Post_Close()
{
    if (!WINDOW)
        return;
    SDL_Event q;
    std::memset(&q, 0, sizeof q);
    q.type = SDL_QUIT;
    SDL.PushEvent(&q);
}

void Screen_Present()
{
    cairo_surface_t* s = Screen_Surface();
    if (!WINDOW || !s)
        return;
    cairo_surface_flush(s);
    SDL.UpdateTexture(TEXTURE, nullptr, cairo_image_surface_get_data(s), cairo_image_surface_get_stride(s));
    SDL.RenderClear(RENDERER);
    SDL.RenderCopy(RENDERER, TEXTURE, nullptr, nullptr);
    SDL.RenderPresent(RENDERER);
}

}

#else

namespace {
std::string CLIPBOARD;
}

namespace kwv {

bool Load_Window_Library(const char*) { return false; }
bool Backend_Open(int, int) { return false; }
bool Backend_Open_Sized(int*, int*, bool) { return false; }
void Backend_Close() {}
bool Backend_Is_Window() { return false; }
bool Backend_Wait_Event(Event&, int) { return false; }
bool Backend_Events_Waiting() { return false; }
void Backend_Set_Title(const char*) {}
void Backend_Text_Input_At(int, int, int, int) {}
int Backend_Key_Mask() { return 0; }
std::string Backend_Get_Clipboard() { return CLIPBOARD; }
void Backend_Set_Clipboard(const std::string& utf8) { CLIPBOARD = utf8; }
void Screen_Present() {}
void Backend_Post_Close() {}

}

#endif
