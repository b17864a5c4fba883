/* The sample design items in examples/, one table: the batch run of the
   built program on a copy of each prints the derivation and the check, and
   each file is read and written back unchanged. */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "nad/nad_infile.h"
#include "stahl_ec3/inputfile.h"
#include "stahl_ec3/job.h"
#include "stahl_ec3/verdict.h"
#include "stahl_ec3/komponenten/sample_run.h"

namespace stahl_ec3_komponenten_samples_test {
namespace {

namespace fs = std::filesystem;

namespace {

struct SampleCase {
    int icon;
    std::vector<std::string> lines;     /* running-text lines, without the leading blank */
    std::vector<std::string> parts;     /* texts anywhere in the print list */
};

std::vector<SampleCase> Sample_Cases()
{
    const std::string dot = MULTIPLY_SIGN;
    const std::string warning = "\xCE{C 1 165 75 165}\xCEH!!\xCE{C 768}";
    return {
        /* Column web panel, by hand (S235, γM0 1.00): HE 280 A,
           A_vz = A - 2·b·t_f + (t_w + 2r)·t_f = 9726.4 - 7280 + 56·13 = 3174.4 mm²;
           d_c/t_wc = 196/8 = 24.50 < 69; V_wp,Rd = 0.9·235·3174.4/√3 = 387.63 kN;
           U = 300/387.63 = 0.774. */
        { 11,
          { "Schlankheit des St\x81tzenstegs d\xCE\\" "c\xCEr/t\xCE\\wc\xCEr = 24.50  <  69" + dot + "\xBE = 69.00  \x88  Verfahren anwendbar",
            "plastische Schubtragf\x84higkeit V\xCE\\wp,Rd\xCEr = (0.9" + dot + "f\xCE\\y,w\xCEr" + dot + "A\xCE\\v\xCEr) / (3\xCE/1/2\xCEr" + dot
                + "\xC0\xCE\\M0\xCEr) = 387.63 kN",
            "St\x81tze:" },
          { "U = 0.774" } },
        /* Column flange, defaults (HE 280 A, end plate 280 x 20, two rows M20 10.9,
           p 95, e_2s 75), by hand: m = 0.5(280-8) - 0.8*24 - 75 = 41.8, n = 1.25m = 52.25;
           row: l_eff = 4m + 1.25e = 260.95, M_pl,2 = 0.25*260.95*13²*235 = 2.591 kNm,
           F_T,2 = (2*2.591e6 + 52.25*352512)/(41.8+52.25) = 250.94 kN;
           group 1-2: sum l_eff,nc = 4m + 2(0.625e + 0.5p) = 355.95,
           F_T,1 = (8n - 2e_w) M_pl,1/(2mn - e_w(m+n)) = 403.61 kN with e_w = 9.25.
           Load 90 kN per bolt: row 180/250.94 = 0.717, group 360/403.61 = 0.892.
           l_eff 260.95 and 355.95 lie on a rounding edge: only the forces are compared. */
        { 14,
          { "St\x81tze:",
            "Insgesamt 2 Schraubenreihen, davon maximal 2 Schraubenreihen f\x81r die Gruppenbildung",
            /* γM7 only for preloaded slip-resistant bolts, which the sample has not */
            "Materialsicherheitsbeiwerte:  \xC0\xCE\\M0\xCEr = 1.00,  \xC0\xCE\\M2\xCEr = 1.25  (genormt)" },
          { "HE280A",
            "F\xCE\\t,fc,Rd,1\xCEr = 250.94 kN,  l\xCE\\" "eff,1\xCEr = ",
            "F\xCE\\t,fc,Rd,2\xCEr = 250.94 kN",
            "F\xCE\\" "ep,Rd,1-2\xCEr = 403.61 kN",
            "U = 0.717",
            "U = 0.892" } },
        /* End plate in bending, the defaults in the 2010 edition: HE 280 A, plate
           20 × 280 × 400 S235, M20 10.9, e1 40, h_pü 80, e2 70, p 95; one load of
           100 kN per bolt. By hand: overhang m_x = 40 - 0.8·√2·7 = 32.08, Σl_eff = 140,
           n = 40: F = (2·0.25·140·20²·235 + 40·2·176256)/(32.08 + 40) = 286.91 kN;
           row 2: m = 136 - 0.8·√2·4 - 70 = 61.47, α = 6.953, n = 70:
           F = (2·0.25·6.953·61.47·20²·235 + 70·2·176256)/(61.47 + 70) = 340.49 kN. */
        { 15,
          { "Insgesamt 2 Schraubenreihen, davon maximal 2 Schraubenreihen f\x81r die Gruppenbildung",
            /* γM7 only for preloaded slip-resistant bolts, which the page does not offer */
            "Materialsicherheitsbeiwerte:  \xC0\xCE\\M0\xCEr = 1.00,  \xC0\xCE\\M2\xCEr = 1.25  (genormt)",
            "F\xCE\\t,ep,Rd,1\xCEr = 286.91 kN,  l\xCE\\" "eff,1\xCEr = 140.0 mm",
            "F\xCE\\" "ep,Rd,2\xCEr = 340.49 kN,  l\xCE\\" "eff,2\xCEr = 386.3 mm" },
          { "Tragf\x84higkeit und effektive L\x84nge eines Stirnblechs mit Biegung (\x9A" "berstand)",
            "Profil  HE280A" } },
        /* Beam flange in compression, by hand (S235, γM0 1.00, γM2 1.25):
           h 270, t_f 13, W_pl 1112 cm³, A_v 3174 mm², V_Ed 400 kN:
           V_pl,Rd = 3174·235/√3 = 430.6 kN, f = 400/215.3 = 1.858, ρ = (f-1)² = 0.736,
           f_y,red = (1-ρ)·235 = 62.1 N/mm², M_c,Rd = 1112·62.1 = 69.08 kNm,
           F_c,fb,Rd = 69.08/0.257 = 268.79 kN; U = 200/268.79 = 0.744. */
        { 17,
          { "Profilh\x94he h = 270.0 mm,  Flanschdicke t\xCE\\" "f\xCEr = 13.0 mm,  Stahlg\x81te S235",
            "Momenten-Querkraft-Interaktion:  Querkraft V\xCE\\" "Ed\xCEr = 400.00 kN,  Schubfl\x84" "che A\xCE\\v\xCEr = 3174.0 mm\xFD",
            "Beanspruchung durch Biegung mit Querkraft:  V\xCE\\" "Ed\xCEr > 0.5\xCE/.\xCErV\xCE\\pl,Rd\xCEr = 215.3 kN"
            "  \x88  Streckgrenze abmindern !",
            "f\xCE\\y,red\xCEr = (1-\xCB)\xCE/.\xCErf\xCE\\y\xCEr = 62.1 N/mm\xFD  mit  \xCB = 0.736",
            "Tragf\x84higkeit M\xCE\\" "c,Rd\xCEr = M\xCE\\pl,Rd\xCEr = (W\xCE\\pl\xCEr\xCE/.\xCErf\xCE\\y\xCE{C 1 230 0 0},red\xCE{C 768}"
            "\xCEr) / \xC0\xCE\\M0\xCEr = 69.08 kNm,  W\xCE\\pl\xCEr = 1112.00 cm\xFA",
            "F\xCE\\" "c,f,Rd\xCEr = M\xCE\\" "c,Rd\xCEr / (h - t\xCE\\" "f\xCEr) = 268.79 kN" },
          { "Eingabeprotokoll", "U = 0.744" } },
        /* Beam web in tension: t_wb 8, b_eff 100: F_t,wb,Rd = 100·8·235 = 188.00 kN;
           fillet welds a_w 4 on both sides: 2·(360/√3)/(0.8·1.25)·4·100 = 166.28 kN
           governs; U = 100/166.28 = 0.601. */
        { 18,
          { "Tr\x84ger:  Stegdicke t\xCE\\wb\xCEr = 8.0 mm,  Stahlg\x81te S235",
            "Schwei\xE1n\x84hte zwischen Stirnblech und Tr\x84gersteg  a\xCE\\w\xCEr = 4.0 mm",
            "F\xCE\\t,wb,Rd\xCEr = b\xCE\\" "eff,t,wb\xCEr\xCE/.\xCErt\xCE\\wb\xCEr\xCE/.\xCErf\xCE\\y,wb\xCEr / \xC0\xCE\\M0\xCEr = 188.00 kN",
            "Zugtragf\x84higkeit der Schwei\xE1n\x84hte:  F\xCE\\t,w,Rd\xCEr = 2\xCE/.\xCErf\xCE\\vw,d\xCEr\xCE/.\xCEr"
            "a\xCE/.\xCErb\xCE\\" "eff,t\xCEr = 166.28 kN",
            "Gesamttragf\x84higkeit des Blechs:  F\xCE\\t,wb,Rd\xCEr = F\xCE\\t,w,Rd\xCEr = 166.28 kN " + warning },
          { "Eingabeprotokoll", "U = 0.601" } },
        /* Bolts and welds, by hand (S235 f_u 360; M20 10.9: A 314.16, A_s 244.8,
           d_m 33.515 mm; γM2 1.25):
           K20: F_t,Rd = 0.9·1000·244.8/1.25 = 176.26 kN < B_p,Rd = 0.6·π·33.515·15·360/1.25
                = 272.91 kN; 4 × 176.26 = 705.02 kN; U = 400/705.02 = 0.567. */
        { 20,
          { "Nachweis gegen Zugversagen und Durchstanzen, vorgespannte Zugverbindung (Kategorie E)",
            "Zug-/Durchstanztragf\x84higkeit f\x81r 4 Schrauben:  \xB2" "F\xCE\\tp,Rd\xCEr = 4\xCE/.\xCEr"
            "min(F\xCE\\t,Rd\xCEr, B\xCE\\p,Rd\xCEr) = 705.02 kN" },
          { "U = 0.567" } },
        /* K21: F_v,Rd = 0.6·1000·314.16/1.25 = 150.80 kN per plane; 4·2·150.80 = 1206.37 kN;
           U = 600/1206.37 = 0.497. */
        { 21,
          { "Abschertragf\x84higkeit f\x81r 4 Schrauben (2-schnittig):  \xB2" "F\xCE\\v,Rd\xCEr = 4\xCE/.\xCEr"
            "2\xCE/.\xCEr" "F\xCE\\v,Rd\xCEr = 1206.37 kN" },
          { "U = 0.497" } },
        /* K22 (2025): row 1 bolts 209.45 kN, row 2 limited by the edge 2·(30-11)·20·360/1.25
           = 218.88 kN, sum 856.67 kN; block tearing mode 3 (0.5·66·20·360 + 3200·235/√3)/1.25
           = 537.4 kN governs; U = 400/537.4 = 0.744. */
        { 22,
          { "Lochleibungstragf\x84higkeit f\x81r 2x2 Schrauben:  \xB2" "F\xCE\\b,Rd\xCEr = 856.67 kN",
            "Tragf\x84higkeit aus Blockversagen:  min V\xCE\\" "eff,Rd\xCEr = 537.4 kN",
            "Lochleibungstragf\x84higkeit einschl. Blockversagen:  min(\xB2" "F\xCE\\b,Rd\xCEr, min V\xCE\\" "eff,Rd\xCEr)"
            " = 537.4 kN" },
          { "U = 0.744",
            /* the edge limit of row 2 is shown where it replaces the printed 345.60 kN */
            "N\xCE\\u,Rd\xCEr = 2\xCE/.\xCEr(e\xCE\\2\xCEr-d\xCE\\0\xCEr/2)\xCE/.\xCErt\xCE/.\xCErf\xCE\\u\xCEr/"
            "\xC0\xCE\\M2\xCEr = 218.88 kN < F\xCE\\b,Rd\xCEr  \x88  F\xCE\\b,Rd\xCEr = 218.88 kN\n" } },
        /* K23: f_vw,d = 360/(√3·0.8·1.25) = 207.8 N/mm², 4 mm: 831.38 kN/m, l_eff 130 mm:
           108.1 kN; U = 50/108.08 = 0.463. */
        { 23,
          { "Gesamt F\xCE\\w,Rd\xCEr = 108.1 kN (je Naht)", "vereinfachtes Verfahren" },
          { "U = 0.463", "831.38 kN/m" } },
        /* End-plate splice with a thermal separation layer: the default layer
           10 x 130 x 320 with N_k 20 kN, M_k -30 kNm and 4·80 kN preload:
           σo = -340000/41600 - 12·30e6/(130·320³)·160 = -21.69 N/mm², h_m = 167.0 mm,
           S = 2.861, σm,zul = 16.2·S^0.75 = 35.64 N/mm², η_e = 1.4·16.67/35.64 = 0.655;
           b_eff = 10.7 + 1.25·20 + 10/2 + 10 = 50.7 mm, F_c,e,Rd = 130·50.7·35.64·5/7 = 167.8 kN;
           U = 100/167.8 = 0.596. */
        { 25,
          { "Thermische Trennschicht (Elastomerlager, Zulassung bis 2029):",
            "elastische Spannungen (einschl. Vorspannung) oben/unten \xCC\xCE\\o\xCEr = -21.69 N/mm\xFD,  \xCC\xCE\\u\xCEr = 5.35 N/mm\xFD",
            "Auslastung der Trennschicht \xCC\xCE\\md\xCEr/\xCC\xCE\\md,zul\xCEr = 0.655  <  1  " + std::string(Ok_Markup()),
            "F\xCE\\" "c,e,Rd\xCEr = A\xCE\\" "eff\xCEr " + dot + " f\xCE\\" "e\xCEr / \xC0\xCE\\Me\xCEr = 167.8 kN,  f\xCE\\" "e\xCEr = \xCC\xCE\\m,zul\xCEr = 25.46 N/mm\xFD,  \xC0\xCE\\Me\xCEr = 1.00" },
          { "U = 0.596", "#STOREYPOS\n1\n#SETMARGINS\n1 15 0\n", "kos_lasten_0" } },
    };
}

std::string Sample_Name(const testing::TestParamInfo<int>& info)
{
    return "K" + std::to_string(info.param);
}

std::vector<int> Sample_Icons()
{
    std::vector<int> icons;
    for (const SampleCase& c : Sample_Cases())
        icons.push_back(c.icon);
    return icons;
}

class Sample : public testing::TestWithParam<int> {};

} // namespace

TEST_P(Sample, BatchRunPrintsTheDerivationAndTheCheck)
{
    for (const SampleCase& c : Sample_Cases()) {
        if (c.icon != GetParam())
            continue;
        int rc = -1;
        const std::string prl = Run_Sample(c.icon, &rc);
        EXPECT_EQ(rc, 1);
        EXPECT_NE(prl.find("Berechnung"), std::string::npos) << prl;
        EXPECT_NE(prl.find("Nachweis"), std::string::npos) << prl;
        for (const std::string& line : c.lines)
            EXPECT_TRUE(Has_Line(prl, line)) << line << "\n---\n" << prl;
        for (const std::string& part : c.parts)
            EXPECT_NE(prl.find(part), std::string::npos) << part << "\n---\n" << prl;
    }
}

TEST_P(Sample, ReadAndWrittenBackUnchanged)
{
    const std::string stem = "K" + std::to_string(GetParam()) + "_01";
    const std::string path = (fs::path(STAHL_SOURCE_DIR) / "examples" / (stem + ".INP")).string();
    const std::string original = Read_File(path);
    ASSERT_FALSE(original.empty()) << path;
    const int component = Icon_To_Component(GetParam());

    JobRecord* job = (JobRecord*)calloc(1, sizeof(JobRecord));
    FILE* in = fopen(path.c_str(), "r");
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(Read_Input_File(in, job, component), 0);
    Read_Active_NAD_Name(in);
    fclose(in);

    EXPECT_EQ(Written_Back(job, component), original);
    free(job->loads);
    free(job->print.remarks);
    free(job);
}

INSTANTIATE_TEST_SUITE_P(Examples, Sample, testing::ValuesIn(Sample_Icons()), Sample_Name);

}  // namespace
}  // namespace stahl_ec3_komponenten_samples_test
