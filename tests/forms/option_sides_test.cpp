/* An option that chooses where a group of values comes from gives the user
   back the values of the side he returns to, but only into the parts it
   was kept from: a side kept on one shape of the form (fewer or more parts
   shown) is not put back into another. */
#include <gtest/gtest.h>

#include "forms/option_sides.h"

namespace forms_option_sides_test {
namespace {

namespace {

struct Values {
    double a, b;
    int option;
};

struct ShapeCase {
    const char* what;
    int kept_parts;                  /* the side of 0 kept with a, or a and b */
    int back_parts;                  /* the form when the user returns to 0 */
    double a, b;                     /* afterwards */
};

/* Typed 1 and 2 on side 0; side 1 brings 10 and 20. */
const ShapeCase CASES[] = {
    {"the same shape: the typed values come back", 2, 2, 1.0, 2.0},
    {"kept with fewer parts than shown now", 1, 2, 10.0, 20.0},
    {"kept with more parts than shown now", 2, 1, 10.0, 20.0},
};

void Build(Values* v, int parts)
{
    const OptionPart all[2] = {{&v->a, sizeof v->a}, {&v->b, sizeof v->b}};
    Keep_Option_Sides(&v->option, all, parts);
}

}

TEST(OptionSides, ASideIsPutBackOnlyIntoTheShapeItWasKeptFrom)
{
    for (const ShapeCase& c : CASES) {
        Forget_Option_Sides();
        Values v = {1.0, 2.0, 0};
        Build(&v, c.kept_parts);
        /* the user chooses side 1, which brings its values */
        v.option = 1;
        v.a = 10.0;
        v.b = 20.0;
        Build(&v, c.kept_parts);
        Build(&v, c.kept_parts);
        /* and returns to side 0 on a form of another shape */
        v.option = 0;
        Build(&v, c.back_parts);
        EXPECT_EQ(v.a, c.a) << c.what;
        EXPECT_EQ(v.b, c.b) << c.what;
        EXPECT_EQ(v.option, 0) << c.what;
    }
    Forget_Option_Sides();
}

}  // namespace
}  // namespace forms_option_sides_test
