#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/testhooks.h"
#include "profiles/profile_cache.h"
#include "profiles/profile_section.h"
#include "profiles/profile_std.h"
#include "profiles/profile_stress.h"
#include "profiles/profile_table.h"
#include "kwvlib/kwvfile.h"
#include "qeltextr/dwqb.h"
#include "qeltextr/qimport.h"
#include "qeltextr/qsections.h"

namespace profiles_profile_section_test {
namespace {

namespace {

int Nodes()
{
    int n = 0;
    for (DwqbNode* x = DWQB_MODEL.node_head; x; x = x->next)
        n++;
    return n;
}

int Lines()
{
    int n = 0;
    for (DwqbLine* x = DWQB_MODEL.line_head; x; x = x->next)
        n++;
    return n;
}

SectionHeader Header(int shape, int record_no, const char* key)
{
    SectionHeader h;
    std::memset(&h, 0, sizeof h);
    h.grade_id = 5;
    h.shape_code = shape;
    h.record_no = record_no;
    std::snprintf(h.key_text, sizeof h.key_text, "%s", key);
    return h;
}

}

TEST(StandardModels, ShapesFromNamesAndTableTypes)
{
    /* a table double-T with a radius of 0.01: the welded allowance min(s, t) */
    float K[35] = { 27, 28, 0.8f, 1.3f };
    K[25] = 0.01f;
    Dwqb_Reset();
    int listed = 0;
    EXPECT_EQ(Build_Standard_Profile_Model(1, "HE280A", K, &listed), 0);
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(Nodes(), 6);
    EXPECT_EQ(Lines(), 5);
    const double b = 28, s = 0.8f, t = 1.3f, h = 27;
    EXPECT_NEAR(PROFILE_COMPRESSION_PARTS.cp_ct[0], (b / 2 - (s / 2 + s)) / t, 1e-6);
    EXPECT_NEAR(PROFILE_COMPRESSION_PARTS.cp_ct[2], (h - 2 * t - 2 * s) / s, 1e-6);
    EXPECT_EQ(PROFILE_COMPRESSION_PARTS.cp_kind[2], CP_INTERNAL);
    EXPECT_EQ(PROFILE_COMPRESSION_PARTS.cp_from[2], 66);
    EXPECT_EQ(PROFILE_COMPRESSION_PARTS.cp_to[2], 96);
    /* with the rolled radius 2.4 */
    K[25] = 2.4f;
    Dwqb_Reset();
    Build_Standard_Profile_Model(1, "HE280A", K, &listed);
    EXPECT_NEAR(PROFILE_COMPRESSION_PARTS.cp_ct[0], (b / 2 - s / 2 - 2.4f) / t, 1e-6);

    /* an angle whose second thickness is 0 takes the first for both legs */
    float L[8] = { 10, 8, 1, 0 };
    Dwqb_Reset();
    Build_Standard_Profile_Model(0, "L100X80X10", L, &listed);
    ASSERT_EQ(Lines(), 2);
    EXPECT_NEAR(Dwqb_Find_Line(2)->t_mean, 1, 1e-12);
    EXPECT_NEAR(PROFILE_COMPRESSION_PARTS.cp_ct[0], (10 - 1 - 0.5) / 1, 1e-6);

    /* "Q31" with no overhang: half the web thickness (K6 = 2 s, s = 1) */
    float Q[8] = { 0, 2, 0, 0, 30, 2, 2, 40 };
    Dwqb_Reset();
    Build_Standard_Profile_Model(0, "Q31", Q, &listed);
    EXPECT_EQ(Nodes(), 8);
    DwqbNode* n2 = DWQB_MODEL.node_head->next;
    EXPECT_NEAR(n2->y, 15 - 0.5, 1e-12);

    struct Named { const char* name; int nodes, lines; };
    static const Named NAMED[] = {
        { "RR100X50", 4, 4 }, { "R88.9", 16, 16 }, { "MSH100X100", 4, 4 }, { "U200", 4, 3 },
        { "T50", 4, 3 }, { "Z100", 4, 3 }, { "XY1", 0, 0 }, { "", 0, 0 },
    };
    float V[8] = { 10, 5, 0.5f, 0.8f };
    for (const Named& c : NAMED) {
        Dwqb_Reset();
        Build_Standard_Profile_Model(0, c.name, V, &listed);
        EXPECT_EQ(Nodes(), c.nodes) << c.name;
        EXPECT_EQ(Lines(), c.lines) << c.name;
    }
    /* table types 11 and 12 (flat and round bar) build nothing */
    Dwqb_Reset();
    Build_Standard_Profile_Model(3, "FL100X10", V, &listed);
    EXPECT_EQ(Nodes(), 0);
}

TEST(ProfileSection, OneKeyComputesOnce)
{
    kwvtest::Reset();
    Dwqb_Set_Full_Mode(1);      /* the plates' own areas */
    const float f[8] = { 30, 15, 0.71f, 1.07f };
    SectionHeader h = Header(1, 0, "");
    ASSERT_EQ(Calc_Profile_Section(nullptr, &h, "", f, 2, nullptr, nullptr), 0);
    EXPECT_EQ(PROFILE_STRESS_MODE, 2);
    double A = DWQB_MODEL.res.A;
    EXPECT_GT(A, 0);
    /* the second call touches nothing: a value written meanwhile stays */
    DWQB_MODEL.res.A = -1;
    const double zero[3] = { 0, 0, 0 };
    EXPECT_EQ(Calc_Profile_Section(zero, &h, "", f, 1, nullptr, nullptr), 0);
    EXPECT_EQ(DWQB_MODEL.res.A, -1);
    EXPECT_EQ(PROFILE_STRESS_MODE, 1);
    /* any other computation of the engine forces a new one */
    Dwqb_Compute();
    EXPECT_EQ(Profile_Cache_Key_Kind(), PROFILE_KEY_INVALID);
    ASSERT_EQ(Calc_Profile_Section(nullptr, &h, "", f, 2, nullptr, nullptr), 0);
    EXPECT_DOUBLE_EQ(DWQB_MODEL.res.A, A);
    /* the model is centred on the middle of its extents */
    double y0, z0, y1, z1;
    Dwqb_Get_Extents(&y0, &z0, &y1, &z1);
    EXPECT_NEAR(y0 + y1, 0, 1e-9);
    EXPECT_NEAR(z0 + z1, 0, 1e-9);
}

TEST(ProfileSection, FlatBarInClosedForm)
{
    kwvtest::Reset();
    /* parametrised flat 10 x 1 cm: rectangle 1 wide, 10 high */
    const float f[8] = { 10, 1 };
    SectionHeader h = Header(11, 0, "");
    ASSERT_EQ(Calc_Profile_Section(nullptr, &h, "", f, 1, nullptr, nullptr), 0);
    EXPECT_EQ(PROFILE_STRESS_MODE, 5);      /* round and solid: resultant shear */
    EXPECT_DOUBLE_EQ(DWQB_MODEL.res.A, 10);
    EXPECT_NEAR(DWQB_MODEL.res.I_y, 1 * 1000 / 12.0, 1e-4);
    EXPECT_NEAR(DWQB_MODEL.res.z_max, 5, 1e-6);
    ASSERT_EQ(PROFILE_STRESS_TABLE.nentries, 4);
    /* sigma at (y_max, z_max) from N = 10 kN and M_y = 100 kNcm:
       10/10 + 100 / (1 * 100 / 6) = 1 + 6 */
    Calc_Section_Stresses(10, 0, 0, 0, 100, 0, 0, 0);
    EXPECT_NEAR(PROFILE_STRESS_RESULTS.sigma[0], 1 + 6, 1e-4);
    EXPECT_NEAR(PROFILE_STRESS_RESULTS.sigma_max, 7, 1e-4);
    EXPECT_NEAR(PROFILE_STRESS_RESULTS.sigma_min, 1 - 6, 1e-4);
}

TEST(ProfileSection, TableProfilesAndTheirValues)
{
    kwvtest::Reset();
    Dwqb_Set_Full_Mode(1);      /* the plates' own areas */
    float T[TABLE_VALUES];
    char cls[5];
    int rec = Find_Profile_Values("HE280A", T, cls);
    ASSERT_GT(rec, 0);
    SectionHeader h = Header(0, rec, "    HE280A");
    PROFILE_VALUE_MASK = 0;
    ASSERT_EQ(Calc_Profile_Section(nullptr, &h, h.key_text, nullptr, 2, nullptr, nullptr), 0);
    double A_model = DWQB_MODEL.res.A;
    EXPECT_NEAR(A_model, 2 * 28 * 1.3 + 0.8 * (27 - 2.6), 0.5);
    /* with the table's values in place of the model's */
    PROFILE_VALUE_MASK = 0x1E01E;
    Invalidate_Profile_Cache();
    ASSERT_EQ(Calc_Profile_Section(nullptr, &h, h.key_text, nullptr, 2, nullptr, nullptr), 0);
    EXPECT_NEAR(DWQB_MODEL.res.A, T[4], 1e-4);
    PROFILE_VALUE_MASK = 0;

    /* a name without a record */
    SectionMessages m;
    m.text[0] = '\0';
    SectionHeader bad = Header(0, 7, "    HE999Q");
    EXPECT_GT(Calc_Profile_Section(nullptr, &bad, bad.key_text, nullptr, 2, nullptr, &m), 0);
    EXPECT_EQ(std::string(m.text), " Profil nicht bekannt.\n");
    EXPECT_EQ(PROFILE_STRESS_MODE, 0);
    /* the same failed key answers 1 at once */
    EXPECT_EQ(Calc_Profile_Section(nullptr, &bad, bad.key_text, nullptr, 2, nullptr, nullptr), 1);
}

TEST(ProfileSection, SectionFileBlocks)
{
    kwvtest::Reset();
    Dwqb_Set_Full_Mode(1);      /* the plates' own areas */
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    std::fprintf(f, "#Q000001\n 1 0\n'Winkel'\n 3\n 1 0 0\n 2 0 10\n 3 10 10\n 2\n 1 1 2 1\n 2 2 3 1\n");
    std::fprintf(f, "#Q000002\n 1 0\n'Zuviel'\n 101\n");
    std::fprintf(f, "#Q000003\n 1 0\n'Kanten'\n 2\n 1 0 0\n 2 0 10\n 101\n");
    std::fprintf(f, "#Q000004\n 1 0\n'Fremd'\n 2\n 1 0 0\n 2 0 10\n 1\n 1 1 7 1\n");
    SectionHeader h = Header(99, 0, "    #Q000001");
    ASSERT_EQ(Calc_Profile_Section(nullptr, &h, h.key_text, nullptr, 1, f, nullptr), 0);
    EXPECT_STREQ(DWQB_MODEL.desc.name, "Winkel");
    EXPECT_NEAR(DWQB_MODEL.res.A, 20, 0.5);

    struct Bad { const char* key; const char* message; };
    static const Bad BAD[] = {
        { "    #Q000002", " Es sind zuviele Knoten im Y7-SEKA-Profil vorhanden.\n" },
        { "    #Q000003", " Es sind zuviele Kanten im Y7-SEKA-Profil vorhanden.\n" },
        { "    #Q000004", "" },     /* a line to a node the block does not have */
        { "    #Q000009", "" },     /* no such block */
    };
    for (const Bad& b : BAD) {
        SectionMessages m;
        m.text[0] = '\0';
        SectionHeader x = Header(99, 0, b.key);
        EXPECT_GT(Calc_Profile_Section(nullptr, &x, x.key_text, nullptr, 1, f, &m), 0) << b.key;
        EXPECT_EQ(std::string(m.text), b.message);
    }
    std::fclose(f);
}

TEST(SectionStresses, ForceTransformations)
{
    /* mode 7: the resultant moment of a round section */
    double N = 0, Vy = 1, Vz = 0, MT = -2, My = 3, Mz = 4, Mw = 0, B = 0;
    Transform_Section_Forces(&N, &Vy, &Vz, &MT, &My, &Mz, &Mw, &B, 0.3, 7);
    EXPECT_DOUBLE_EQ(My, 5);
    EXPECT_DOUBLE_EQ(Mz, 0);
    EXPECT_DOUBLE_EQ(Vz, 1);
    EXPECT_DOUBLE_EQ(Vy, 0);
    EXPECT_DOUBLE_EQ(MT, 2);
    /* mode 2 turns into the principal axes; mode 4 leaves them; 0 clears */
    My = 0; Mz = 2; Vy = 0; Vz = 0;
    Transform_Section_Forces(&N, &Vy, &Vz, &MT, &My, &Mz, &Mw, &B, M_PI / 6, 2);
    EXPECT_NEAR(My, 2 * 0.5, 1e-12);
    EXPECT_NEAR(Mz, 2 * std::cos(M_PI / 6), 1e-12);
    Transform_Section_Forces(&N, &Vy, &Vz, &MT, &My, &Mz, &Mw, &B, M_PI / 6, 4);
    EXPECT_NEAR(My, 1, 1e-12);
    N = 5;
    Transform_Section_Forces(&N, &Vy, &Vz, &MT, &My, &Mz, &Mw, &B, 0, 8);
    EXPECT_EQ(N, 0);
    EXPECT_EQ(My, 0);

    /* moving and moving back give the forces back */
    double F[8] = { 10, 2, -3, 4, 50, -60, 7, 80 };
    double G[8];
    std::memcpy(G, F, sizeof G);
    Move_Section_Forces(1, 2, 0.5, 0.4, 3, -1, 2.5, 4, &G[0], &G[1], &G[2], &G[3], &G[4], &G[5], &G[6], &G[7]);
    /* M_z + N dy_s before turning: -60 + 10 * 2 */
    EXPECT_NE(G[5], F[5]);
    Move_Section_Forces_Back(1, 2, 0.5, 0.4, 3, -1, 2.5, 4, &G[0], &G[1], &G[2], &G[3], &G[4], &G[5], &G[6], &G[7]);
    for (int i = 0; i < 8; i++)
        EXPECT_NEAR(G[i], F[i], 1e-9) << i;
    double H[8] = { 10, 0, 0, 0, 0, 0, 0, 0 };
    Move_Section_Forces(0, 0, 0, 0, 2, 3, 0, 0, &H[0], &H[1], &H[2], &H[3], &H[4], &H[5], &H[6], &H[7]);
    EXPECT_DOUBLE_EQ(H[5], 10 * 2);
    EXPECT_DOUBLE_EQ(H[4], -10 * 3);
}

TEST(SectionStresses, ZeroForcesLeaveTheCache)
{
    ProfileRecord p;
    Profile_Init(&p);
    Invalidate_Profile_Cache();
    int before = Profile_Cache_Invalidations();
    double s_max = 9, s_min = 9, t_max = 9, lead = 9;
    EXPECT_EQ(Calc_Profile_Stresses(&p, 0.0005, 0, 0, 0, 0, 0, 0, -0.0009, &s_max, &s_min, &t_max, &lead), 0);
    EXPECT_EQ(Profile_Cache_Invalidations(), before);
    EXPECT_EQ(Profile_Cache_Key_Kind(), PROFILE_KEY_INVALID);
    EXPECT_EQ(s_max, 0);
    EXPECT_EQ(lead, 0);
}

TEST(SectionStresses, ModesAndCompressionParts)
{
    kwvtest::Reset();
    Dwqb_Set_Full_Mode(1);
    /* double-T 30 x 15, web 0.71, flanges 1.07 (cm): plates in full mode
       A = 2 * 15 * 1.07 + 0.71 * (30 - 2 * 1.07) */
    const float f[8] = { 30, 15, 0.71f, 1.07f };
    SectionHeader h = Header(1, 0, "");
    ASSERT_EQ(Calc_Profile_Section(nullptr, &h, "", f, 1, nullptr, nullptr), 0);
    const double A = 2 * 15 * 1.07f + 0.71f * (30 - 2 * 1.07f);
    Calc_Section_Stresses(A, 0, 0, 0, 0, 0, 0, 0);
    double ct, s0, s1;
    int kind = Get_Compression_Part_Stresses(2, &ct, &s0, &s1);
    EXPECT_EQ(kind, CP_INTERNAL);
    EXPECT_NEAR(ct, (30 - 2 * 1.07f - 2 * 0.71f) / 0.71f, 1e-5);
    EXPECT_NEAR(s0, 10, 1e-4);      /* N / A = 1 kN/cm² */
    EXPECT_NEAR(s1, 10, 1e-4);
    EXPECT_EQ(Get_Compression_Part_Stresses(5, &ct, &s0, &s1), -2);
    EXPECT_EQ(ct, 0);

    /* an angle has turned principal axes: in mode 2 a moment M_z acts on
       both principal coefficients, in mode 1 on the z coefficient only */
    const float l[8] = { 10, 10, 1, 1 };
    SectionHeader a = Header(5, 0, "");
    ASSERT_EQ(Calc_Profile_Section(nullptr, &a, "", l, 2, nullptr, nullptr), 0);
    const double c = PROFILE_STRESS_TABLE.cos_alpha, s = PROFILE_STRESS_TABLE.sin_alpha;
    EXPECT_GT(std::fabs(s), 0.1);
    const LineStressEntry& e = PROFILE_STRESS_TABLE.entry[0];
    Calc_Section_Stresses(0, 0, 0, 0, 0, 100, 0, 0);
    EXPECT_NEAR(PROFILE_STRESS_RESULTS.sigma[0], 100 * s * e.s_Meta + 100 * c * e.s_Mzeta, 1e-9);
    ASSERT_EQ(Calc_Profile_Section(nullptr, &a, "", l, 1, nullptr, nullptr), 0);
    Calc_Section_Stresses(0, 0, 0, 0, 0, 100, 0, 0);
    EXPECT_NEAR(PROFILE_STRESS_RESULTS.sigma[0], 100 * e.s_Mzeta, 1e-9);
}

TEST(ProfileSection, StandardShapeDescriptions)
{
    float v[36];
    const float f[8] = { 16, 6.5f, 0.7f, 1.0f, 9, 9, 9, 9 };
    /* a Z keeps its mean flange width: the total width is 2 * f1 - f2 */
    EXPECT_STREQ(Describe_Standard_Shape(6, f, v), "Z-Querschnitt  ");
    EXPECT_FLOAT_EQ(v[1], 2 * 6.5f - 0.7f);
    EXPECT_EQ(v[4], 0);
    EXPECT_STREQ(Describe_Standard_Shape(14, f, v), "I-Querschnitt  ");
    EXPECT_STREQ(Describe_Standard_Shape(8, f, v), "Q31");
    EXPECT_EQ(v[7], 9);
    EXPECT_STREQ(Describe_Standard_Shape(13, f, v), "Q22");
    EXPECT_EQ(v[5], 9);
    EXPECT_EQ(v[6], 0);
    EXPECT_EQ(Describe_Standard_Shape(11, f, v), nullptr);
    EXPECT_EQ(v[3], 1.0f);
    EXPECT_EQ(v[4], 0);
}

/* A section file written by the imported-section list where the sibling
   program is installed: its element and values lines are read, so a plate
   whose element runs from 1 to 2 cm thick has A = 20 * (1 + 2) / 2, and
   the given I_T (flag word 4) stands in place of the computed one. The
   exchange is switched on once per run: a process of its own. */
static int Read_Full_Section_File()
{
    namespace fs = std::filesystem;
    char pattern[] = "/tmp/fullsection_XXXXXX";
    const char* made = mkdtemp(pattern);
    if (made == nullptr)
        return 1;
    fs::path root = made;
    fs::current_path(root);
    fs::create_directories(root / "exec" / "Y7-SEKA");
    for (const char* program : { "Q", "Formbox" }) {
        std::ofstream(root / "exec" / "Y7-SEKA" / program) << "#!/bin/sh\n";
        fs::permissions(root / "exec" / "Y7-SEKA" / program, fs::perms::owner_all);
    }
    kwvtest::Set_Env("EXEC", (root / "exec").string().c_str());
    Set_File_Prefix("PLATE");
    Enable_Section_Import();
    const std::string text = "\nOBJECT\n1 0 1\n«Keil                    »\n"
                             "\nNODES 2\n1 0 -10\n2 0 10\n\nLINES 1\n1 1 2 1.5\n"
                             "\nNEWLINES\n1 1 2 0 0 1 2 0 0 0 0 0 0 1 0 0 0\n -1\n"
                             "\nFEMVALUES\n1 25.3\n";
    ImportedSection* s = New_Imported_Section();
    s->kind = 1;
    s->size = (int)text.size() + 1;
    s->bytes = (char*)std::malloc(text.size() + 1);
    std::memcpy(s->bytes, text.c_str(), text.size() + 1);
    if (Write_Section_File() != 0)
        return 2;
    FILE* f = Open_Section_File("r");
    if (f == nullptr)
        return 3;
    SectionHeader h = Header(99, 0, "    #Q000001");
    int rc = Calc_Profile_Section(nullptr, &h, h.key_text, nullptr, 1, f, nullptr);
    std::fclose(f);
    fs::current_path("/");
    fs::remove_all(root);
    if (rc != 0)
        return 4;
    if (std::fabs(DWQB_MODEL.res.A - 20 * (1 + 2) / 2.0) > 1e-6)
        return 5;
    return DWQB_MODEL.res.I_T == 25.3 && (DWQB_MODEL.desc.flags & DWQB_KEEP_IT) ? 0 : 6;
}

TEST(ProfileSection, SectionFileOfTheFullVersion)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(Read_Full_Section_File()), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace profiles_profile_section_test
