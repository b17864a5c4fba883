#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/backend.h"
#include "platform/testhooks.h"
#include "platform/vodudiredu.h"

namespace platform_bitmap_folder_test {
namespace {

/* A page drawn without its bitmap folder says so in one line on standard
   error, at the first picture, naming the folder; a folder that is there
   says nothing even when a picture is missing in it, and a run without a
   screen (batch) says nothing. */
TEST(BitmapFolder, AMissingFolderIsNamedOnce)
{
    kwvtest::Reset();
    const char* t = std::getenv("TEMP");
    const std::string temp = (t && *t) ? t : "/tmp";
    const std::string missing = temp + "/no_bitmaps_" + std::to_string(getpid());
    kwvtest::Set_Env("KWV_BITMAPS", missing.c_str());

    testing::internal::CaptureStderr();
    pxDrawTransparentDIB("Buttons.bmp", 0, 0, 9, 9, 201, -1, 192, 192, 192);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");       /* no screen */

    kwvtest::Set_Env("KWV_BACKEND", "headless");
    kwvtest::Set_Env("KWV_SCREEN", "320x240");
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    testing::internal::CaptureStderr();
    pxDrawTransparentDIB("Buttons.bmp", 0, 0, 9, 9, 201, -1, 192, 192, 192);
    pxDrawPartialTransparentDIB("EC3_lasten_komp1.bmp", 0, 0, 9, 9, 0, 0, 9, 9, 201, -1, 192, 192, 192);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Die Bilder der Seite fehlen: der Ordner " + missing + " ist nicht da.\n");

    kwvtest::Set_Env("KWV_BITMAPS", temp.c_str());
    kwv::Reset_Bitmaps();
    testing::internal::CaptureStderr();
    pxDrawTransparentDIB("Buttons.bmp", 0, 0, 9, 9, 201, -1, 192, 192, 192);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    kwvtest::Reset();
}

}  // namespace
}  // namespace platform_bitmap_folder_test
