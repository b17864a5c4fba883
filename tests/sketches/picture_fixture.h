#ifndef TESTS_SKETCHES_PICTURE_FIXTURE_H
#define TESTS_SKETCHES_PICTURE_FIXTURE_H

/* What the tests of the component pictures share: a graphic begun on a
   captured stream, square about the origin at one unit a millimetre, in
   the colour mode 0 of the print list, with the writer's opening records
   taken away so that a test reads only what its picture writes. */

#include <gtest/gtest.h>

#include <string>

#include "itools/graphic_capture.h"
#include "itools/iprlplot.h"

class PictureTest : public ::testing::Test {
protected:
    explicit PictureTest(double extent = 1000) : extent_(extent) {}
    void SetUp() override
    {
        Begin_Graphic(out.Stream(), -extent_, -extent_, extent_, extent_, 1, 1, 0, nullptr);
        Set_Graphic_Colour_Mode(0);
        out.Take();
    }
    StreamCapture out;

private:
    double extent_;
};

/* How often part stands in text. */
inline size_t Count(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        n++;
    return n;
}

#endif
