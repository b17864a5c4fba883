#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/backend.h"
#include "platform/testhooks.h"
#include "platform/vodudiredu.h"

namespace platform_window_test {
namespace {

/* Under Xvfb this program doubles as the windowed child: it opens the
   window, draws, presents, asks for the window to be closed and ends
   through the close callback. */
static int Window_Child()
{
    if (!std::getenv("KWV_WINDOW_CHILD"))
        return 0;
    if (Init_Grafik_Mode() != 0 || !kwvtest::Window_Is_Open()) {
        std::printf("no window\n");
        _exit(3);
    }
    pxFgc(Nearest_RGB_Color(0, 0, 255));
    pxRect(10, 10, 100, 100);
    pxFlsh();
    Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 120, 1);
    Activate_Prop_Sheet();
    KWVSetCloseFct([]() {
        std::printf("close requested\n");
        std::fflush(stdout);
        return 0x8000;
    });
    kwvtest::Post_Close_Request();
    Edit_Prop_Sheet();
    std::printf("still running\n");
    _exit(4);
}
static const int WINDOW_CHILD_RUN = Window_Child();

TEST(Window, OpensUnderXvfbAndEndsOnClose)
{
    (void)WINDOW_CHILD_RUN;
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run missing";
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(n, 0);
    self[n] = '\0';
    std::string cmd = std::string("KWV_WINDOW_CHILD=1 KWV_BACKEND=window KWV_SCREEN=320x240 "
                                  "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a '") +
                      self + "' 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[256];
    while (std::fgets(buf, sizeof buf, p))
        out += buf;
    int status = pclose(p);
    if (out.find("no window") != std::string::npos)
        GTEST_SKIP() << "no SDL2 window could be opened";
    EXPECT_NE(out.find("close requested"), std::string::npos) << out;
    EXPECT_EQ(out.find("still running"), std::string::npos) << out;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
}

static bool Window_Library_Mapped()
{
    std::ifstream maps("/proc/self/maps");
    std::stringstream text;
    text << maps.rdbuf();
    return text.str().find("libSDL2") != std::string::npos;
}

/* The window library is mapped only when a window is opened; a missing
   library is named on standard error and leaves the program headless. */
TEST(Window, LibraryIsLoadedOnlyForAWindow)
{
    /* once loaded the library stays for the process: a repeated run of this
       test can only check that the headless screen leaves it as it was */
    const bool loaded_before = Window_Library_Mapped();
    setenv("KWV_BACKEND", "headless", 1);
    EXPECT_FALSE(kwv::Backend_Open(320, 240));
    unsetenv("KWV_BACKEND");
    EXPECT_EQ(Window_Library_Mapped(), loaded_before);
    if (loaded_before)
        return;

    testing::internal::CaptureStderr();
    EXPECT_FALSE(kwv::Load_Window_Library("libSDL2-missing.so.0"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Kein Fenster m\x94glich: die Bibliothek libSDL2-missing.so.0 fehlt (Debian-Paket libsdl2-2.0-0).\n");
    EXPECT_FALSE(Window_Library_Mapped());

    if (!kwv::Load_Window_Library("libSDL2-2.0.so.0"))
        GTEST_SKIP() << "SDL2 not installed";
    EXPECT_TRUE(Window_Library_Mapped());
}

}  // namespace
}  // namespace platform_window_test
