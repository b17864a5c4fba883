/* A declaration's reading of a stored value and the meaning it says: the
   value each side of the offered ones is computed as, and the words made
   from the same numbers. */
#include <gtest/gtest.h>

#include <string>

#include "kwvlib/field_decl.h"

namespace kwvlib_field_decl_test {
namespace {

namespace {

/* A choice read two ways (low 1, high 2): below as 1, above as 2. */
constexpr FieldDecl TWO_SIDED =
    Kept_Choice(1, "Schenkel", Since{0}, Range(1, 2), BelowAs{1, "Schenkel 1"}, AboveAs{2, "Schenkel 2"});
/* A choice computed as one value beyond two offered ones. */
constexpr FieldDecl OTHER_OF_TWO = Kept_Choice(2, "Verfahren", Since{0}, Range(0, 1), ComputedAs{0, "vereinfacht"});
/* A choice computed as one value beyond three offered ones. */
constexpr FieldDecl BEYOND_THREE = Kept_Choice(3, "Art", Since{0}, Range(0, 2), ComputedAs{1, "innen"});
/* A count offered as a set. */
constexpr FieldDecl SET = Kept_Value(4, "n_sr", FIELD_COUNT, Since{0}, Values(2, 4), ComputedAs{2, "zwei"});
constexpr FieldDecl SWITCH = Kept_Switch(5, "Schalter", Since{0});
constexpr FieldDecl AS_STORED = Kept_As_Stored(6, "Index", FIELD_INDEX, Since{0}, Range(0, 3), "wie gespeichert");
constexpr FieldDecl REFUSED = Refused_Switch(7, "streng", Since{0}, BEYOND_READ_ERROR);

std::string Meaning(const FieldDecl& f)
{
    char text[160];
    Field_Meaning(&f, text, sizeof text);
    return text;
}

} // namespace

TEST(FieldDecl, EachValueIsComputedAsTheValueOnItsSide)
{
    struct Case {
        const FieldDecl* f;
        int stored, used;
    };
    const Case CASES[] = {
        {&TWO_SIDED, 0, 1},     {&TWO_SIDED, -7, 1},    {&TWO_SIDED, 1, 1},     {&TWO_SIDED, 2, 2},
        {&TWO_SIDED, 3, 2},     {&TWO_SIDED, 9, 2},     {&OTHER_OF_TWO, 1, 1},  {&OTHER_OF_TWO, 0, 0},
        {&OTHER_OF_TWO, 5, 0},  {&OTHER_OF_TWO, -1, 0}, {&BEYOND_THREE, 3, 1},  {&BEYOND_THREE, -1, 1},
        {&BEYOND_THREE, 2, 2},  {&SET, 3, 2},           {&SET, 4, 4},           {&SET, 0, 2},
        {&SET, 7, 2},           {&SWITCH, 0, 0},        {&SWITCH, 1, 1},        {&SWITCH, 2, 1},
        {&SWITCH, -1, 1},       {&AS_STORED, 9, 9},     {&AS_STORED, -1, -1},   {&REFUSED, 2, 2},
    };
    for (const Case& c : CASES)
        EXPECT_EQ(Field_In_Use(c.f, c.stored), c.used) << c.f->name << " " << c.stored;
}

TEST(FieldDecl, TheMeaningIsMadeFromTheValues)
{
    EXPECT_EQ(Meaning(TWO_SIDED), "kleiner 1: Schenkel 1, größer 2: Schenkel 2");
    EXPECT_EQ(Meaning(OTHER_OF_TWO), "ungleich 1: vereinfacht");
    EXPECT_EQ(Meaning(BEYOND_THREE), "außerhalb: innen");
    EXPECT_EQ(Meaning(SET), "ungleich 4: zwei");
    EXPECT_EQ(Meaning(SWITCH), "ungleich 0: ein");
    EXPECT_EQ(Meaning(Kept_Switch(8, "aus Profil", Since{0}, "aus Profil")), "ungleich 0: aus Profil");
    EXPECT_EQ(Meaning(AS_STORED), "wie gespeichert");
    EXPECT_EQ(Meaning(REFUSED), "");
}

/* The makers are constant expressions: a table of them is made at compile
   time, and a row that breaks its contract (a value computed as one it
   does not offer, a range upside down) is no constant and does not
   compile in a constexpr table. */
static_assert(TWO_SIDED.below_as == 1 && TWO_SIDED.above_as == 2, "two sides in their order");
static_assert(SWITCH.below_as == FIELD_AS_STORED, "a switch is read by its kind");
static_assert(SET.n_values == 2 && SET.values[1] == 4, "a set keeps its values");

}  // namespace
}  // namespace kwvlib_field_decl_test
