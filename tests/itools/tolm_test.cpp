#include "itools/tolm.h"

#include "itools/numlib.h"
#include "platform/testhooks.h"
#include "stahl_ec3/stahl_ec3.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace itools_tolm_test {
namespace {

namespace fs = std::filesystem;

static std::string Stream_Text(FILE* f)
{
    std::string text;
    fflush(f);
    rewind(f);
    int c;
    while ((c = fgetc(f)) != EOF)
        text += (char)c;
    return text;
}

/* A folder of its own for a test that writes files. */
static fs::path Test_Folder()
{
    const char* temp = getenv("TEMP");
    fs::path base = temp && *temp ? fs::path(temp) : fs::temp_directory_path();
    std::random_device random;
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    fs::path folder = base / (std::string("tolm_") + info->name() + "_" + std::to_string(random()));
    fs::create_directories(folder);
    return folder;
}

static std::string File_Text(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(PrintToStream, NullStreamIsSilent)
{
    EXPECT_EQ(Print_to_Stream(nullptr, "%d %s\n", 12, "abc"), 0);
    FILE* f = tmpfile();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Print_to_Stream(f, "%d %s\n", 12, "abc"), 7);
    EXPECT_EQ(Stream_Text(f), "12 abc\n");
    fclose(f);
}

/* Format_Print_Text against the C library's vsnprintf: the same bytes and
   the same result for every value, whichever of the two formats it. */
static void Expect_As_Vsnprintf(const char* format, ...)
{
    char ours[600], libc[600];
    va_list a, b;
    va_start(a, format);
    va_copy(b, a);
    const int n_ours = Format_Print_Text(ours, sizeof ours, format, a);
    const int n_libc = vsnprintf(libc, sizeof libc, format, b);
    va_end(a);
    va_end(b);
    EXPECT_EQ(n_ours, n_libc) << format;
    EXPECT_EQ(std::string(ours, n_ours < 600 ? n_ours : 599), std::string(libc, n_libc < 600 ? n_libc : 599))
        << format;
}

static int Format(char* buffer, size_t size, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int n = Format_Print_Text(buffer, size, format, args);
    va_end(args);
    return n;
}

TEST(FormatPrintText, RoundsValuesAsPrintf)
{
    /* ties go to the even digit, on the exact binary value: 0.125 is a tie,
       0.35 lies below it; -0.0 and values that round to zero keep the sign */
    static const double VALUES[] = {
        0.0, -0.0, 0.5, 1.5, 2.5, -2.5, 0.125, 0.375, 0.35, 2.675, 1e-7, -4e-7, 0.0000005, -0.0000005,
        0.0000015, 999999999.9999999, -999999999.9999995, 1e9, 123456789.123456789, 5e-324, 1e-300,
        1e100, -1e100, 2e100, 3e100, 1.7976931348623157e308, HUGE_VAL, -HUGE_VAL, NAN,
    };
    static const char* const FORMATS[] = {
        "%lf", "%f", "%.0f", "%.1lf", "%.2lf", "%.3lf", "%.4f", "%.6f", "%.9f", "%.12f",
        "%-5.2lf", "%8.1lf", "%7.3lf", "%3.0f",
    };
    for (double v : VALUES)
        for (const char* f : FORMATS)
            Expect_As_Vsnprintf(f, v);

    /* many values of every size, as the graphic records write them */
    std::mt19937_64 random(29);
    for (int i = 0; i < 100000; i++) {
        double v;
        if (i % 3 == 0) {
            uint64_t bits = random();
            std::memcpy(&v, &bits, sizeof v);                /* any double */
        } else if (i % 3 == 1) {
            v = std::ldexp((double)(random() >> 11), (int)(random() % 90) - 95);
        } else {
            v = ((double)(int64_t)(random() % 2000001) - 1000000.0) / 8.0;    /* exact ties */
        }
        Expect_As_Vsnprintf(FORMATS[i % 14], v);
        if (HasFailure())
            break;
    }
}

TEST(FormatPrintText, WritesTheRecordsOfTheGraphicBlock)
{
    Expect_As_Vsnprintf(" 1  %lf %lf %lf %lf\n", 12.5, -0.0, 1e-9, 1e100);
    Expect_As_Vsnprintf(" 9 %lf %lf %lf %lf %d \xAE%s\xAF\n", 1.0, 2.25, -3.0, 4.0, 5, "Text");
    Expect_As_Vsnprintf(" 27 %.1f %.1f %%FONT%%\\%s\n", 1.25, -1.35, "bild");
    Expect_As_Vsnprintf("%d|%i|%5d|%-5d|%c|%s|%-4s|%6s|%.2s|%%", -12, INT_MIN, 42, -7, 'x', "abc", "ab",
                        "xyz", "hello");
    Expect_As_Vsnprintf("%s", (const char*)nullptr);
    /* what it leaves to the C library */
    Expect_As_Vsnprintf("%05d %+d % d %x %g %.6g %e %.*f %*d %Lf %ld", 5, 5, 5, 255, 1.5, 0.1, 2.0, 3,
                        1.2345, 4, 3, (long double)1.5, 7L);

    /* a text longer than the buffer is cut as vsnprintf cuts it */
    char cut[8];
    EXPECT_EQ(Format(cut, sizeof cut, " %lf %lf", 123.456, 7.0), (int)strlen(" 123.456000 7.000000"));
    EXPECT_STREQ(cut, " 123.45");
    EXPECT_EQ(Format(cut, 0, "%d", 123), 3);
}

TEST(PrintConsoleDebug, WritesOnlyWhileSwitchedOn)
{
    testing::internal::CaptureStdout();
    Print_Console_Debug("a%d", 1);
    Set_Console_Output(0);
    Print_Console_Debug("b%d", 2);
    Print_Console("c%d", 3);
    Set_Console_Output(1);
    Print_Console_Debug("d");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "a1c3d");
}

TEST(CountedMemory, BlocksAreCountedAndExtraBytesAdded)
{
    Reset_Block_Count();
    char* p = (char*)Realloc_Memory(nullptr, 8, 1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Get_Block_Count(), 1);
    for (int i = 0; i < 8; i++)
        EXPECT_EQ(p[i], 0);
    strcpy(p, "abc");
    p = (char*)Realloc_Memory(p, 64, 0);     /* a resize is no new block */
    EXPECT_STREQ(p, "abc");
    EXPECT_EQ(Get_Block_Count(), 1);
    /* A total of 0 gives null and leaves the old block alone. */
    EXPECT_EQ(Realloc_Memory(p, 0, 0), nullptr);
    EXPECT_STREQ(p, "abc");
    Free_Memory(&p);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(Get_Block_Count(), 0);
    Free_Memory(&p);                          /* null: nothing */
    EXPECT_EQ(Get_Block_Count(), 0);

    Set_Allocation_Extra(16);
    p = (char*)Realloc_Memory(nullptr, 0, 1); /* 0 + 16 extra bytes, cleared */
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 16; i++)
        EXPECT_EQ(p[i], 0);
    Free_Memory(&p);
    Set_Allocation_Extra(-5);
    EXPECT_EQ(Realloc_Memory(nullptr, 0, 0), nullptr);

    int* z = (int*)Calloc_Memory(10 * sizeof(int));
    for (int i = 0; i < 10; i++)
        EXPECT_EQ(z[i], 0);
    char* copy = Dup_String("Schweißnaht");
    EXPECT_STREQ(copy, "Schweißnaht");
    EXPECT_EQ(Get_Block_Count(), 2);
    Free_Memory(&z);
    Free_Memory(&copy);
    EXPECT_EQ(Get_Block_Count(), 0);
}

TEST(CountedMemory, MatrixRowsLieInOneBlock)
{
    Reset_Block_Count();
    EXPECT_EQ(Alloc_Matrix(nullptr, 0, 3), nullptr);
    double** m = Alloc_Matrix(nullptr, 3, 4);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(Get_Block_Count(), 2);
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 4; j++)
            m[i][j] = 10 * i + j;
    EXPECT_EQ(m[1], m[0] + 4);
    EXPECT_EQ(m[2], m[0] + 8);
    EXPECT_EQ((void*)m[0], (void*)(m + 3));
    m = Alloc_Matrix(m, 5, 4);                /* resized: rows set again */
    EXPECT_EQ(m[4], m[0] + 16);
    EXPECT_EQ(Get_Block_Count(), 2);
    Free_Memory(&m);

    double* array = nullptr;
    const double source[] = { 1.5, 2.5, 3.5 };
    Copy_Double_Array(3, &array, source);
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(array[2], 3.5);
    EXPECT_EQ(Get_Block_Count(), 1 + 2);
    Copy_Double_Array(2, &array, source + 1);
    EXPECT_EQ(array[0], 2.5);
    Free_Memory(&array);
}

/* The message boxes shown, reported as the process ends. */
static void Report_Messages(void)
{
    fprintf(stderr, "messages=%d", (int)kwvtest::Messages().size());
    for (const kwvtest::MessageRecord& m : kwvtest::Messages())
        for (const std::string& line : m.lines)
            fprintf(stderr, " [%s]", line.c_str());
    fprintf(stderr, "\n");
}

TEST(CountedMemory, ExhaustedMemoryEndsWithExitCodeZero)
{
    EXPECT_EXIT({
        kwvtest::Reset();
        REFRESH_MODE = 0;
        atexit(Report_Messages);
        Check_Memory(nullptr);
    }, testing::ExitedWithCode(0), "messages=1 \\[Speicher nicht aussreichend!\\]");
    /* Batch mode shows no message box. */
    EXPECT_EXIT({
        kwvtest::Reset();
        REFRESH_MODE = 1;
        atexit(Report_Messages);
        Check_Memory(nullptr);
    }, testing::ExitedWithCode(0), "messages=0");
    int value = 1;
    EXPECT_EQ(Check_Memory(&value), &value);
}

TEST(InterpolateUnsorted, SortsByXFirst)
{
    const double x[] = { 3, 1, 2 };
    const double y[] = { 30, 10, 20 };
    EXPECT_DOUBLE_EQ(Interpolate_Unsorted(3, x, y, 2.5), 20 + (30 - 20) / (3.0 - 2.0) * (2.5 - 2));
    EXPECT_DOUBLE_EQ(Interpolate_Unsorted(3, x, y, 5.0), 20 + (30 - 20) / (3.0 - 2.0) * (5.0 - 2));
    EXPECT_DOUBLE_EQ(Interpolate_Unsorted(3, x, y, 0.0), 10 + (20 - 10) / (2.0 - 1.0) * (0.0 - 1));
    EXPECT_EQ(Interpolate_Unsorted(0, x, y, 1.0), 0.0);
    EXPECT_EQ(Interpolate_Unsorted(1, x, y, 7.0), 30.0);

    const double same_x[] = { 1, 1 };
    const double two_y[] = { 1, 2 };
    const double equal_y[] = { 4, 4 };
    EXPECT_EQ(Interpolate_Unsorted(2, same_x, two_y, 1.0), INFINITE_VALUE);
    EXPECT_EQ(Interpolate_Unsorted(2, same_x, equal_y, 1.0), 4.0);
    const double neg_x[] = { -1, -1 };
    EXPECT_EQ(Interpolate_Unsorted(2, neg_x, two_y, -1.0), -INFINITE_VALUE);
}

TEST(TextHelpers, TrimCopyPad)
{
    char text[8] = "ab \n";
    EXPECT_EQ(Trim_Trailing_Blanks(text), 1);
    EXPECT_STREQ(text, "ab");
    char kept[8] = "ab\n";
    EXPECT_EQ(Trim_Trailing_Blanks(kept), 1);
    EXPECT_STREQ(kept, "ab\n");
    char blanks[8] = "   ";
    EXPECT_EQ(Trim_Trailing_Blanks(blanks), -1);
    EXPECT_STREQ(blanks, "");
    EXPECT_EQ(Trim_Trailing_Blanks(nullptr), 0);

    char d[8];
    memset(d, 'x', sizeof d);
    Copy_String_N(d, "abcdef", 4);
    EXPECT_STREQ(d, "abc");
    EXPECT_EQ(d[4], 'x');
    memset(d, 'x', sizeof d);
    Copy_String_N(d, "ab", 5);
    EXPECT_EQ(std::string(d, 5), std::string("ab\0\0\0", 5));
    Copy_String_N(d, "abc", 1);
    EXPECT_EQ(d[0], '\0');
    d[0] = 'y';
    Copy_String_N(d, "abc", 0);
    EXPECT_EQ(d[0], 'y');

    Pad_String(d, "ab", 5);
    EXPECT_STREQ(d, "ab   ");
    Pad_String(d, "abcdefg", 3);
    EXPECT_STREQ(d, "abc");
    Pad_String(d, nullptr, 2);
    EXPECT_STREQ(d, "  ");
}

TEST(IntListText, RunsAndTheLastValue)
{
    struct { std::vector<int> values; const char* text; } cases[] = {
        { { 1, 2, 3, 5, 7 }, "1 bis 3, 5 und 7" },
        { { 1, 2, 3 }, "1 bis 2 und 3" },
        { { 1, 2 }, "1 und 2" },
        { { 1, 2, 3, 4, 6 }, "1 bis 4 und 6" },
        { { 4, 9 }, "4 und 9" },
        { { 4 }, "4" },
        { { -3, -2, -1, 0, 10 }, "-3 bis 0 und 10" },
        { { 2147483647, 5, 6, 7 }, "2147483647, 5 bis 6 und 7" },
    };
    for (auto& c : cases)
        EXPECT_STREQ(Int_List_Text((int)c.values.size(), c.values.data()), c.text);
    EXPECT_STREQ(Int_List_Text(0, nullptr), "");

    /* A long list grows the buffer. */
    std::vector<int> many;
    std::string expected;
    for (int i = 0; i < 200; i++) {
        many.push_back(i * 2);
        if (i > 0)
            expected += i == 199 ? " und " : ", ";
        expected += std::to_string(i * 2);
    }
    EXPECT_EQ(std::string(Int_List_Text((int)many.size(), many.data())), expected);
}

TEST(NumberInWords, GermanWords)
{
    struct { unsigned int n; const char* words; } cases[] = {
        { 0, "Null" },
        { 1, "Eins" },
        { 16, "Sechszehn" },
        { 21, "Einundzwanzig" },
        { 30, "Dreissig" },
        { 55, "Fünfundfünfzig" },
        { 101, "Einhunderteins" },
        { 999, "Neunhundertneunundneunzig" },
        { 1000, "Eintausend" },
        { 1001, "Eintausendeins" },
        { 21000, "Einundzwanzigtausend" },
        { 1000000, "Einemillion" },
        { 2000000, "Zweimillionen" },
        { 1000001, "Einemillioneins" },
        { 1000000000u, "Einemilliarde" },
        { 4294967285u, "Viermilliardenzweihundertvierundneunzigmillionen"
                       "neunhundertsiebenundsechzigtausendzweihundertfünfundachtzig" },
        { 4294967286u, "Zahl zu gross" },
    };
    for (auto& c : cases)
        EXPECT_STREQ(Number_In_Words(c.n), c.words) << c.n;

    EXPECT_STREQ(Get_Count_Word(0), "keiner");
    EXPECT_STREQ(Get_Count_Word(1), "einer");
    EXPECT_STREQ(Get_Count_Word(5), "fünf");
    EXPECT_STREQ(Get_Count_Word(12), "12");
    EXPECT_STREQ(Get_Count_Word(-1), "-1");
}

TEST(VersionStamps, ParseAndCompare)
{
    int first = -1, second = -1;
    char suffix[4];
    /* "%4s" takes four characters; three of them are kept. */
    Parse_Version_Stamp("Programm 3.12.a1b2c", &first, &second, suffix);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 12);
    EXPECT_EQ(std::string(suffix, 4), std::string("a1b\0", 4));

    Parse_Version_Stamp("Programm 7", &first, &second, suffix);
    EXPECT_EQ(first, 7);
    EXPECT_EQ(second, 0);
    EXPECT_STREQ(suffix, "???");

    Parse_Version_Stamp("ohne", &first, &second, suffix);
    EXPECT_EQ(first, 0);
    EXPECT_STREQ(suffix, "???");

    EXPECT_EQ(Compare_Version_Stamps("X 9.4.aaa", "X 1.5.aaa"), -1);
    EXPECT_EQ(Compare_Version_Stamps("X 1.5.aaa", "X 9.4.aaa"), 1);
    EXPECT_EQ(Compare_Version_Stamps("X 2.5.aaa", "X 1.5.aaa"), 1);
    EXPECT_LT(Compare_Version_Stamps("X 1.5.aaa", "X 1.5.aab"), 0);
    EXPECT_EQ(Compare_Version_Stamps("X 1.5.abc", "X 1.5.abc"), 0);
}

TEST(VersionStamps, VersionNumberOfAProductFolder)
{
    fs::path exec = Test_Folder();
    fs::create_directories(exec / "Y7-TEST");
    std::ofstream(exec / "Y7-TEST" / "VERSION") << "Y7-TEST 4.23.b\n";
    kwvtest::Reset();
    kwvtest::Set_Env("EXEC", exec.string().c_str());
    EXPECT_EQ(Read_Version_Number("Y7-TEST"), 23);
    /* No text: the last number kept. */
    EXPECT_EQ(Read_Version_Number("Y7-NONE"), 23);
    std::ofstream(exec / "Y7-TEST" / "VERSION") << "ohne\n";
    EXPECT_EQ(Read_Version_Number("Y7-TEST"), 0);
    kwvtest::Reset();
    fs::remove_all(exec);
}

TEST(ReplaceInTextFile, LongReplacementsDoNotOverflow)
{
    fs::path folder = Test_Folder();
    fs::path file = folder / "text.txt";
    std::ofstream(file) << "a@b@c\nnone\n@@\n";
    std::string path = file.string();

    EXPECT_EQ(Replace_In_Text_File(path.c_str(), "@", "--"), 4);
    EXPECT_EQ(File_Text(file), "a--b--c\nnone\n----\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);   /* no temporary file */

    /* Four replacements of 5000 characters in one line of 1023. */
    std::string big(5000, 'Z');
    EXPECT_EQ(Replace_In_Text_File(path.c_str(), "--", big.c_str()), 4);
    EXPECT_EQ(File_Text(file), "a" + big + "b" + big + "c\nnone\n" + big + big + "\n");

    EXPECT_EQ(Replace_In_Text_File(path.c_str(), "missing", "x"), 0);
    EXPECT_EQ(Replace_In_Text_File((folder / "nofile").string().c_str(), "a", "b"), -1);
    EXPECT_EQ(Replace_In_Text_File(nullptr, "a", "b"), -1);
    EXPECT_EQ(Replace_In_Text_File(path.c_str(), nullptr, "b"), -1);
    EXPECT_EQ(Replace_In_Text_File(path.c_str(), "a", nullptr), -1);
    fs::remove_all(folder);
}

static void Idle_One(void) {}
static void Idle_Two(void) {}

TEST(IdleCallbacks, StackInstallsItsTop)
{
    kwvtest::Reset();
    Push_Idle_Callback(Idle_One);
    Push_Idle_Callback(Idle_Two);
    Pop_Idle_Callback();      /* Idle_One again */
    Suspend_Idle_Callback();  /* null, the stack stays */
    Resume_Idle_Callback();   /* Idle_One */
    Pop_Idle_Callback();      /* one entry: null, empty stack */
    Resume_Idle_Callback();   /* empty: null */
    Pop_Idle_Callback();      /* never below 0 */
    Push_Idle_Callback(Idle_One);
    Clear_Idle_Callbacks();
    Resume_Idle_Callback();
    std::vector<std::string> expected = {
        "Set_CallSometimesFunc_to_PS(fn)", "Set_CallSometimesFunc_to_PS(fn)",
        "Set_CallSometimesFunc_to_PS(fn)", "Set_CallSometimesFunc_to_PS(null)",
        "Set_CallSometimesFunc_to_PS(fn)", "Set_CallSometimesFunc_to_PS(null)",
        "Set_CallSometimesFunc_to_PS(null)", "Set_CallSometimesFunc_to_PS(null)",
        "Set_CallSometimesFunc_to_PS(fn)", "Set_CallSometimesFunc_to_PS(null)",
        "Set_CallSometimesFunc_to_PS(null)",
    };
    std::vector<std::string> calls;
    for (const std::string& call : kwvtest::Calls())
        if (call.rfind("Set_CallSometimesFunc_to_PS", 0) == 0)
            calls.push_back(call);
    EXPECT_EQ(calls, expected);
}

TEST(RunTime, MeasuresOnlyWhileSwitchedOn)
{
    static const int on = 1;
    testing::internal::CaptureStdout();
    Start_Timer(3);
    Stop_Timer(3, "aus");
    Set_Timing(&on);
    Start_Timer(3);
    Stop_Timer(3, "Schritt");
    Start_Timer(100);
    Stop_Timer(100, "zu gross");
    Start_Timer(0);
    Stop_Timer(0, nullptr);
    Set_Timing(nullptr);
    Set_Timing(nullptr);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(testing::internal::RE::FullMatch(out,
        "\n>> Rechenzeitmessung aktiviert\n"
        ">> Rechenzeit  3: +[0-9]+\\.[0-9][0-9] sec \\(Schritt\\)\n"
        ">> Rechenzeit  0: +[0-9]+\\.[0-9][0-9] sec\n"
        "\n>> Rechenzeitmessung deaktiviert\n")) << out;
}

TEST(FileTimes, ModificationTimeOrMinusOne)
{
    fs::path folder = Test_Folder();
    std::ofstream(folder / "f.txt") << "x";
    EXPECT_GT(File_Modification_Time((folder / "f.txt").string().c_str()), 1500000000LL);
    EXPECT_EQ(File_Modification_Time((folder / "none.txt").string().c_str()), -1);
    EXPECT_EQ(File_Status_Query((folder / "none.txt").string().c_str()), 1);
    fs::remove_all(folder);
}

TEST(SectionProgram, LookedForOnlyOnce)
{
    fs::path exec = Test_Folder();
    fs::create_directories(exec / "Y7-SEKA");
    std::ofstream(exec / "Y7-SEKA" / "Q.EXE") << "x";
    kwvtest::Reset();
    kwvtest::Set_Env("EXEC", exec.string().c_str());
    EXPECT_EQ(Section_Program_Present(), 1);
    fs::remove_all(exec);
    EXPECT_EQ(Section_Program_Present(), 1);
    kwvtest::Reset();
}

TEST(ExactComparators, DoublesAndPairs)
{
    double v[] = { 2, 1e-9, 0, 3 };
    qsort(v, 4, sizeof v[0], Compare_Double_Asc);
    EXPECT_EQ(v[0], 0.0);
    EXPECT_EQ(v[1], 1e-9);
    qsort(v, 4, sizeof v[0], Compare_Double_Desc);
    EXPECT_EQ(v[0], 3.0);

    double pairs[][2] = { { 1, 30 }, { 2, 10 }, { 3, 20 } };
    qsort(pairs, 3, sizeof pairs[0], Compare_Second_Asc);
    EXPECT_EQ(pairs[0][0], 2.0);
    EXPECT_EQ(pairs[2][0], 1.0);
    qsort(pairs, 3, sizeof pairs[0], Compare_Second_Desc);
    EXPECT_EQ(pairs[0][0], 1.0);
}

}  // namespace
}  // namespace itools_tolm_test
