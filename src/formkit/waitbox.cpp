/* The wait box and its busy animation, the program's only second thread.
   The thread reads a running flag that the main thread clears; the stop
   waits for the thread to end, so that its last restore of the screen is
   done before the caller draws again. The host's screen calls of both
   threads are serialised by the platform layer. */
#include "formkit/waitbox.h"

#include <atomic>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <thread>

#include "base/run_mode.h"
#include "formkit/msgchan.h"
#include "platform/vodudiredu.h"

static const char ANIMATION_PICTURE[] = "Anima2.bmp";
static const int FRAMES = 12;
static const int FRAME_SIZE = 84;
static const int FRAME_PERIOD_MS = 100;
/* The flag is looked at this often while a frame stands. */
static const int FLAG_LOOK_MS = 10;

static int WAIT_BOX_OPEN = 0;
static std::atomic<bool> RUNNING(false);
static std::thread ANIMATION;

/* Waits one frame period, or less when the flag is cleared meanwhile;
   false when it is clear. */
static bool _Frame_Wait(void)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(FRAME_PERIOD_MS);
    while (RUNNING.load()) {
        auto now = std::chrono::steady_clock::now();
        if (now >= end)
            return true;
        auto step = std::chrono::milliseconds(FLAG_LOOK_MS);
        std::this_thread::sleep_for(end - now < step ? end - now : step);
    }
    return false;
}

static void _Animation_Body(int x, int y)
{
    int x1 = x + FRAME_SIZE - 1, y1 = y + FRAME_SIZE - 1;
    Save_Screen_Rectangle(x, y, x1, y1);
    for (int k = 0; RUNNING.load(); k = (k + 1) % FRAMES) {
        int target = pxBuff(-1);             /* straight onto the screen */
        Restore_Screen_Rectangle(x, y, x1, y1);   /* erases the last frame */
        Save_Screen_Rectangle(x, y, x1, y1);
        /* source as x, y, width, height */
        pxDrawPartialTransparentDIB(ANIMATION_PICTURE, 1 + (FRAME_SIZE + 1) * k, 1, FRAME_SIZE, FRAME_SIZE,
                                    x, y, x1, y1, 0, 0, 255, 255, 0);
        pxBuff(target);
        pxFlsh();
        if (!_Frame_Wait())
            break;
    }
    Restore_Screen_Rectangle(x, y, x1, y1);
    pxFlsh();
}

void Start_Busy_Animation(int x, int y)
{
    Stop_Busy_Animation();                   /* one animation at a time */
    if (x < 0 || y < 0) {
        x = NPIXEL_X / 2 - 41;
        y = NPIXEL_Y / 2 - 41;
    }
    RUNNING.store(true);
    ANIMATION = std::thread(_Animation_Body, x, y);
}

int Stop_Busy_Animation(void)
{
    if (!RUNNING.load() && !ANIMATION.joinable())
        return 0;
    RUNNING.store(false);
    if (ANIMATION.joinable())
        ANIMATION.join();
    return 1;
}

void Show_Wait_Box(const char* text)
{
    if (REFRESH_MODE)
        return;
    int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    if (!WAIT_BOX_OPEN) {
        Init_Message();
        for (int i = 0; i < 6; i++)
            Fill_Message(" ");
        Fill_Message("................... Bitte etwas Geduld ...................");
        Fill_Message(" ");
        Show_Message();                      /* shown without waiting for an answer */
        Start_Busy_Animation(cx - 48, cy - 62);
    }
    int old;
    pxQFgc(&old);
    pxFgc(GetKWVColor(-1));
    pxRect(cx - 131, cy + 47, cx + 123, cy + 59);
    pxFgc(BLACK_CI);
    pxSFnt(4098);
    const char* shown = text ? text : "";
    pxBTxt(cx, cy + 53, cx, cy + 53, shown, (int)strlen(shown), 210);
    pxFgc(old);
    pxFlsh();
    WAIT_BOX_OPEN = 1;
}

int Show_Wait_Box_Format(const char* format, ...)
{
    if (!Message_System_Is_On() || !format)
        return 0;
    char text[256];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    Show_Wait_Box(text);
    return 1;
}

void Update_Wait_Box(const char* format, ...)
{
    if (!WAIT_BOX_OPEN || !Message_System_Is_On() || !format)
        return;
    char text[256];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    Show_Wait_Box(text);
}

int Wait_Box_Open(void) { return WAIT_BOX_OPEN; }

void Close_Wait_Box(void)
{
    if (!Message_System_Is_On() || !WAIT_BOX_OPEN)
        return;
    Stop_Busy_Animation();
    Quit_Message();
    WAIT_BOX_OPEN = 0;
}
