/* The window backend: an SDL2 window that shows the screen surface. */
#include "platform/backend.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/cp850.h"
#include "platform/host_internal.h"
#include "platform/screen.h"
#include "platform/vodudiredu.h"

#ifdef KWV_HAVE_SDL2
#include <SDL.h>

namespace {

SDL_Window* WINDOW = nullptr;
SDL_Renderer* RENDERER = nullptr;
SDL_Texture* TEXTURE = nullptr;
std::string CLIPBOARD;

bool _Wanted()
{
    const char* backend = KWVGetEnv("KWV_BACKEND");
    if (backend && std::strcmp(backend, "headless") == 0)
        return false;
    return KWVGetEnv("DISPLAY") || KWVGetEnv("WAYLAND_DISPLAY");
}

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
        SDL_GetMouseState(&x, &y);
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
        std::string cp = UTF8_To_CP850(s.text.text);
        if (cp.empty())
            return false;
        e.type = kwv::Event::KEY;
        e.key = (unsigned char)cp[0];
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

}

namespace kwv {

bool Backend_Open(int width, int height)
{
    if (WINDOW || !_Wanted())
        return WINDOW != nullptr;
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return false;
    WINDOW = SDL_CreateWindow("KWV", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_RESIZABLE);
    if (!WINDOW) {
        SDL_Quit();
        return false;
    }
    RENDERER = SDL_CreateRenderer(WINDOW, -1, 0);
    if (!RENDERER)
        RENDERER = SDL_CreateRenderer(WINDOW, -1, SDL_RENDERER_SOFTWARE);
    if (RENDERER) {
        SDL_RenderSetLogicalSize(RENDERER, width, height);
        /* cairo RGB24 has the byte layout of ARGB8888 */
        TEXTURE = SDL_CreateTexture(RENDERER, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    }
    if (!RENDERER || !TEXTURE) {
        Backend_Close();
        return false;
    }
    SDL_StartTextInput();
    Screen_Present();
    return true;
}

void Backend_Close()
{
    if (TEXTURE)
        SDL_DestroyTexture(TEXTURE);
    if (RENDERER)
        SDL_DestroyRenderer(RENDERER);
    if (WINDOW) {
        SDL_DestroyWindow(WINDOW);
        SDL_Quit();
    }
    TEXTURE = nullptr;
    RENDERER = nullptr;
    WINDOW = nullptr;
}

bool Backend_Is_Window() { return WINDOW != nullptr; }

bool Backend_Wait_Event(Event& e, int timeout_ms)
{
    if (!WINDOW)
        return false;
    Screen_Present();
    SDL_Event s;
    Uint32 start = SDL_GetTicks();
    for (;;) {
        int wait = timeout_ms < 0 ? 100 : timeout_ms - (int)(SDL_GetTicks() - start);
        if (timeout_ms >= 0 && wait <= 0)
            return false;
        if (SDL_WaitEventTimeout(&s, wait) && _Translate(s, e))
            return true;
    }
}

void Backend_Set_Title(const char* cp850)
{
    if (WINDOW)
        SDL_SetWindowTitle(WINDOW, CP850_To_UTF8(cp850).c_str());
}

int Backend_Key_Mask()
{
    if (!WINDOW)
        return 0;
    return (SDL_GetModState() & KMOD_SHIFT) ? 1 : 0;
}

std::string Backend_Get_Clipboard()
{
    if (!WINDOW)
        return CLIPBOARD;
    char* t = SDL_GetClipboardText();
    std::string s = t ? t : "";
    SDL_free(t);
    return s;
}

void Backend_Set_Clipboard(const std::string& utf8)
{
    CLIPBOARD = utf8;
    if (WINDOW)
        SDL_SetClipboardText(utf8.c_str());
}

void Backend_Post_Close()
{
    if (!WINDOW)
        return;
    SDL_Event q;
    std::memset(&q, 0, sizeof q);
    q.type = SDL_QUIT;
    SDL_PushEvent(&q);
}

void Screen_Present()
{
    cairo_surface_t* s = Screen_Surface();
    if (!WINDOW || !s)
        return;
    cairo_surface_flush(s);
    SDL_UpdateTexture(TEXTURE, nullptr, cairo_image_surface_get_data(s), cairo_image_surface_get_stride(s));
    SDL_RenderClear(RENDERER);
    SDL_RenderCopy(RENDERER, TEXTURE, nullptr, nullptr);
    SDL_RenderPresent(RENDERER);
}

}

#else

namespace {
std::string CLIPBOARD;
}

namespace kwv {

bool Backend_Open(int, int) { return false; }
void Backend_Close() {}
bool Backend_Is_Window() { return false; }
bool Backend_Wait_Event(Event&, int) { return false; }
void Backend_Set_Title(const char*) {}
int Backend_Key_Mask() { return 0; }
std::string Backend_Get_Clipboard() { return CLIPBOARD; }
void Backend_Set_Clipboard(const std::string& utf8) { CLIPBOARD = utf8; }
void Screen_Present() {}
void Backend_Post_Close() {}

}

#endif
