/* The px calls of the screen sketches as the host stand-in records them:
   a fixture that marks the record and a few views of it. */
#ifndef TESTS_SKETCHES_SCREEN_CALLS_H
#define TESTS_SKETCHES_SCREEN_CALLS_H

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/testhooks.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/drawhelp.h"

typedef std::pair<int, int> Pt;
typedef std::vector<Pt> Pts;

/* The points of a pxFill call. */
inline Pts Fill_Points(const kwvtest::DrawCall& c)
{
    Pts p;
    for (size_t i = 1; i + 1 < c.args.size(); i += 2)
        p.push_back(Pt(c.args[i], c.args[i + 1]));
    return p;
}

/* Smallest and largest x and y of a pxFill call: {x0, y0, x1, y1}. */
inline std::vector<int> Fill_Bounds(const kwvtest::DrawCall& c)
{
    Pts p = Fill_Points(c);
    std::vector<int> b = {p[0].first, p[0].second, p[0].first, p[0].second};
    for (const Pt& q : p) {
        b[0] = std::min(b[0], q.first);
        b[1] = std::min(b[1], q.second);
        b[2] = std::max(b[2], q.first);
        b[3] = std::max(b[3], q.second);
    }
    return b;
}

class ScreenCalls : public ::testing::Test {
protected:
    void SetUp() override
    {
        kwvtest::Reset();
        Init_UI_Colours();
        SENTINEL = Nearest_RGB_Color(12, 34, 56);
        RED = Nearest_RGB_Color(255, 0, 0);
        pxFgc(SENTINEL);
        Mark();
    }
    void TearDown() override { kwvtest::Reset(); }

    void Mark() { mark = kwvtest::Draw_Calls().size(); }
    /* Every call since the mark. */
    std::vector<kwvtest::DrawCall> Since() const
    {
        const std::vector<kwvtest::DrawCall>& all = kwvtest::Draw_Calls();
        return std::vector<kwvtest::DrawCall>(all.begin() + mark, all.end());
    }
    /* The calls of one name since the mark. */
    std::vector<kwvtest::DrawCall> Named(const char* name) const
    {
        std::vector<kwvtest::DrawCall> out;
        for (const kwvtest::DrawCall& c : Since())
            if (c.name == name)
                out.push_back(c);
        return out;
    }
    /* The colour the routine left behind is the one it found, and no pxFgc
       in between got a negative value. */
    void Expect_Colour_Kept(const char* what)
    {
        for (const kwvtest::DrawCall& c : Since()) {
            if (c.name == "pxFgc") {
                EXPECT_GE(c.args[0], 0) << what;
            }
        }
        int now = -1;
        pxQFgc(&now);
        EXPECT_EQ(now, SENTINEL) << what;
    }
    /* The pxTkLn calls since the mark as {x0, y0, x1, y1, width}. */
    std::vector<std::vector<int>> Lines() const
    {
        std::vector<std::vector<int>> out;
        for (const kwvtest::DrawCall& c : Named("pxTkLn"))
            out.push_back(c.args);
        return out;
    }

    size_t mark = 0;
    int SENTINEL = 0, RED = 0;
};

#endif
