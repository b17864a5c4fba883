/* The names of the print font's symbols against the table of the host fonts:
   a name that stands for another glyph would print a wrong letter in every
   formula that uses it. */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/cp850.h"
#include "platform/print_symbols.h"

namespace platform_print_symbols_test {
namespace {

namespace {

struct SymbolCase {
    const char* name;
    const char* text;
    unsigned int code_point;    /* what the host fonts show */
};

const SymbolCase SYMBOLS[] = {
    {"G_ALPHA", G_ALPHA, 0x03B1},       {"G_ALPHA_2", G_ALPHA_2, 0x03B1}, {"G_BETA", G_BETA, 0x03B2},
    {"G_GAMMA", G_GAMMA, 0x03B3},       {"G_DELTA", G_DELTA, 0x0394},     {"G_EPS", G_EPS, 0x03B5},
    {"G_ZETA", G_ZETA, 0x03B6},         {"G_ETA", G_ETA, 0x03B7},         {"G_THETA", G_THETA, 0x03B8},
    {"G_THETA_2", G_THETA_2, 0x03B8},   {"G_LAMBDA", G_LAMBDA, 0x03BB},   {"G_MU", G_MU, 0x03BC},
    {"G_NU", G_NU, 0x03BD},             {"G_PI", G_PI, 0x03C0},           {"G_RHO", G_RHO, 0x03C1},
    {"G_SIGMA", G_SIGMA, 0x03C3},       {"G_SUM", G_SUM, 0x03A3},         {"G_TAU", G_TAU, 0x03C4},
    {"G_PHI", G_PHI, 0x03A6},           {"G_CHI", G_CHI, 0x03C7},         {"G_PSI", G_PSI, 0x03C8},
    {"G_PSI_2", G_PSI_2, 0x03C8},       {"G_PSI_3", G_PSI_3, 0x03C8},     {"G_OMEGA", G_OMEGA, 0x03C9},
    {"G_ARROW", G_ARROW, 0x21D2},       {"G_PARALLEL", G_PARALLEL, 0x2225},
    {"G_PERPENDICULAR", G_PERPENDICULAR, 0x22A5},                         {"G_PERMILLE", G_PERMILLE, 0x2030},
    {"G_DIAMETER", G_DIAMETER, 0x2300}, {"G_INFINITY", G_INFINITY, 0x221E},
    {"G_GE", G_GE, 0x2265},             {"G_LE", G_LE, 0x2264},           {"G_APPROX", G_APPROX, 0x2248},
    {"G_CUBE", G_CUBE, 0x00B3},         {"G_DEGREE", G_DEGREE, 0x00B0},
};

} // namespace

TEST(PrintSymbols, EachNameIsOneByteThatShowsItsGlyph)
{
    for (const SymbolCase& c : SYMBOLS) {
        ASSERT_EQ(strlen(c.text), 1u) << c.name;
        EXPECT_EQ(CP850_To_Unicode((unsigned char)c.text[0]), c.code_point) << c.name;
    }
}

/* Texts write the mark-up escape as the character ╬: the build must turn it
   into the one byte the print list's reader looks for. */
TEST(PrintSymbols, TheEscapeCharacterOfTheTextsIsTheEscapeByte)
{
    const char text[] = "╬";
    ASSERT_EQ(sizeof text, 2u);
    EXPECT_EQ(text[0], PRINT_ESCAPE_CHAR);
    EXPECT_EQ((unsigned char)PRINT_ESCAPE_CHAR, 0xCEu);
}

}  // namespace
}  // namespace platform_print_symbols_test
