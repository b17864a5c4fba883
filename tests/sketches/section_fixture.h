#ifndef TESTS_SKETCHES_SECTION_FIXTURE_H
#define TESTS_SKETCHES_SECTION_FIXTURE_H

/* Small element models for the section drawings and the 3-D faces, and
   comparison of written records number by number. */

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "qeltextr/dwqb.h"
#include "sketches/section_model.h"

/* The engine computes plate outlines in its full mode only; the fixture
   switches it on and restores the program's setting. */
class EngineFullMode : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = DWQB_MODEL.full_mode;
        Dwqb_Set_Full_Mode(1);
    }
    void TearDown() override
    {
        Dwqb_Set_Full_Mode(saved_);
        for (SectionElementModel* m : models_)
            Free_Section_Element_Model(m);
    }
    /* Nodes (y, z) and plates (start, end, thickness), owned by the fixture. */
    SectionElementModel* Model(const std::vector<std::vector<double>>& nodes,
                               const std::vector<std::vector<double>>& plates)
    {
        SectionElementModel* m = New_Section_Element_Model((int)nodes.size(), (int)plates.size());
        for (size_t i = 0; i < nodes.size(); i++)
            Set_Section_Model_Node(m, (int)i, nodes[i][0], nodes[i][1]);
        for (size_t k = 0; k < plates.size(); k++)
            Set_Section_Model_Element(m, (int)k, (int)plates[k][0], (int)plates[k][1], 0, plates[k][2], plates[k][2],
                                      0, 0, 0, 0, 0, 0);
        models_.push_back(m);
        return m;
    }

private:
    int saved_ = 0;
    std::vector<SectionElementModel*> models_;
};

/* The line with every number as '#': its blanks and words stay. */
inline std::string Number_Mask(const std::string& line)
{
    std::string out;
    for (size_t i = 0; i < line.size();) {
        char c = line[i];
        if ((c >= '0' && c <= '9') || c == '-' || c == '.') {
            while (i < line.size() && ((line[i] >= '0' && line[i] <= '9') || line[i] == '-' || line[i] == '.'))
                i++;
            out += '#';
        } else {
            out += c;
            i++;
        }
    }
    return out;
}

/* Records compared line by line: the same blanks and words, numbers within
   the tolerance (so that "-0.00000" and "0.00000" agree). */
inline void Expect_Records(const std::string& got, const std::string& want, double tolerance = 2e-5)
{
    std::istringstream a(got), b(want);
    std::string la, lb;
    int line = 0;
    while (true) {
        bool more_a = (bool)std::getline(a, la), more_b = (bool)std::getline(b, lb);
        line++;
        if (!more_a || !more_b) {
            EXPECT_EQ(more_a, more_b) << "line " << line << ": " << (more_a ? la : lb);
            return;
        }
        EXPECT_EQ(Number_Mask(la), Number_Mask(lb)) << "line " << line << ": '" << la << "' / '" << lb << "'";
        std::istringstream ta(la), tb(lb);
        std::string xa, xb;
        std::vector<std::string> wa, wb;
        while (ta >> xa)
            wa.push_back(xa);
        while (tb >> xb)
            wb.push_back(xb);
        ASSERT_EQ(wa.size(), wb.size()) << "line " << line << ": '" << la << "' / '" << lb << "'";
        for (size_t i = 0; i < wa.size(); i++) {
            char* ea;
            char* eb;
            double va = std::strtod(wa[i].c_str(), &ea), vb = std::strtod(wb[i].c_str(), &eb);
            if (*ea == 0 && *eb == 0 && !wa[i].empty())
                EXPECT_NEAR(va, vb, tolerance) << "line " << line << ": '" << la << "' / '" << lb << "'";
            else
                EXPECT_EQ(wa[i], wb[i]) << "line " << line;
        }
    }
}

#endif
