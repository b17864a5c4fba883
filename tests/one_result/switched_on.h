/* The files of a sample that ask every check its block can ask for: the
   sample with each switch, choice and small count of its component block
   set in turn to each value its declaration offers, and the sample with
   all of them on at once (each in turn at its highest offered value, kept
   where the list still ends in a utilisation, so that a check behind two
   switches, web plates and their welds, is reached). A check every sample
   leaves off is on in one of them. A value of a choice that the sample's
   other values refuse starts from a small fixture of its kind that
   computes (KIND_FIXTURES). */
#ifndef TESTS_ONE_RESULT_SWITCHED_ON_H
#define TESTS_ONE_RESULT_SWITCHED_ON_H

#include <algorithm>
#include <string>
#include <vector>

#include "job_text.h"
#include "kwvlib/field_decl.h"
#include "sample_text.h"
#include "stahl_ec3/component_order.h"

struct SwitchedFile {
    std::string text;
    std::string what;           /* "<field> = <value>", or "alle ein" */
};

/* A declared field whose value asks for a part or a check: a switch, a
   choice, a count of at most four values (the bolts of a group are
   counts of another kind). */
inline bool Asks_For_A_Check(const FieldDecl* f)
{
    if (f->kind == FIELD_SWITCH || f->kind == FIELD_CHOICE)
        return true;
    return f->kind == FIELD_COUNT && (f->n_values > 0 ? f->n_values : f->high - f->low + 1) <= 4;
}

inline std::vector<int> Offered_Values(const FieldDecl* f)
{
    std::vector<int> v;
    if (f->n_values > 0)
        v.assign(f->values, f->values + f->n_values);
    else
        for (int x = f->low; x <= f->high; x++)
            v.push_back(x);
    return v;
}

/* A value of a choice whose kind the sample's other values refuse, and
   the values of the sample (line and token from 1, in the sample's
   layout) that make a small joint of that kind that computes. */
struct KindEdit {
    int line, token;
    const char* value;
};
struct KindFixture {
    int icon;
    const char* field;          /* the declared field's name */
    int value;
    KindEdit edits[4];          /* up to the first with line 0 */
};
const KindFixture KIND_FIXTURES[] = {
    /* K14's beam flange welded to the column flange: the sample's 260 mm
       beam flange is wider than the column flange takes by a welded
       connection ("Verfahren nicht anwendbar" at every throat); a beam
       flange 12.5 x 150 under 250 kN with welds of 8 mm computes (5 mm
       do not carry the flange: F_Ed/F_Rd = 1.413) */
    {14, "Anschlussart", 0, {{34, 2, "150.000000"}, {54, 3, "8.000000"}, {62, 1, "250000.000000"}}},
    /* its backing plates: 10 mm thick (the sample stores none) */
    {14, "Flanschverstärkung", 1, {{22, 1, "10.000000"}}},
    /* four bolts a row: 60 mm from the outer to the inner bolt (the
       sample stores none; the holes are 22 mm); K15's end plate with the
       outer bolts 40 mm from its edge and 50 mm to the inner ones, so
       that the T-stub of a row stays within the column flange */
    {14, "n_sr", 4, {{39, 5, "60.000000"}}},
    {15, "n_sr", 4, {{20, 5, "50.000000"}, {5, 8, "40.000000"}}},
    /* K15's triangular ribs: 10 x 60 x 60 mm, within the plate's 80 mm
       overhang (the sample stores none) */
    {15, "Dreieckrippe", 1, {{41, 1, "10.000000"}, {41, 2, "60.000000"}, {41, 3, "60.000000"}}},
    /* K11, K12, K13: the column web panel, in compression, in tension.
       No profile source ("Profilquelle" 2) leaves the column without
       dimensions: the column as typed (the samples store the HE 280 A's
       values, with its web panel area A_wp 2160, as below), the profile
       kept in the file unread */
    {11, "Profilquelle", 2, {{22, 2, "0"}, {4, 5, "2160.000000"}}},
    {12, "Profilquelle", 2, {{24, 3, "0"}, {4, 1, "2160.000000"}}},
    {13, "Profilquelle", 2, {{16, 2, "0"}, {4, 3, "2160.000000"}}},
    /* the column typed: the samples store HE 280 A's shear area A_vz
       3174.4 of 2010, which 2025 refuses as its web panel area (at most
       h_c·t_wc = 270·8); its A_wp 2160 computes in both editions */
    {11, "aus Profilen", 0, {{4, 5, "2160.000000"}}},
    {12, "aus Profil", 0, {{4, 1, "2160.000000"}}},
    {13, "aus Profil", 0, {{4, 3, "2160.000000"}}},
    /* stiffeners 10 x 100 mm (the samples store none): K11's bolted
       joint takes their distance as entered, 191.5 mm (IPE 200: h_b -
       t_fb); K12's 100 mm apart, welded with 5 mm as K13's */
    {11, "Stegsteifen", 1, {{5, 3, "191.500000"}, {11, 1, "10.000000"}, {11, 2, "100.000000"}}},
    {12, "Stegsteifen", 1, {{19, 1, "10.000000"}, {19, 2, "100.000000"}, {24, 1, "100.000000"}, {35, 4, "5.000000"}}},
    {13, "Stegsteifen", 1, {{28, 1, "10.000000"}, {28, 2, "100.000000"}, {34, 4, "5.000000"}}},
    /* K14 column flange, K15 end plate: K14's transverse stiffeners 10 mm
       thick at the beam flanges, 47.5 mm below the first row and 250 mm
       apart (two of them: the count and its spacing in one token), welded
       with 5 mm (the sample stores none); K15's intermediate stiffener 10 mm
       thick, 100 mm below the upper beam flange (below the second row),
       welded with 5 mm (the sample stores none) */
    {14, "Quersteifen", 1, {{7, 2, "47.500000"}, {7, 3, "5.000000"}, {16, 1, "10.000000"}, {51, 3, "2 250.000000"}}},
    {15, "Zwischensteife", 1, {{37, 4, "10.000000"}, {37, 5, "100.000000"}, {37, 6, "5.000000"}}},
    /* K17-K23 */
    /* K17's and K18's beam from the profile table: a rolled HE280A (the
       samples store no profile) */
    {17, "aus Profil", 1, {{12, 1, "1"}, {12, 2, "5"}, {12, 9, "1"}, {13, 1, "HE280A~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~"}}},
    {18, "aus Profil", 1, {{12, 1, "1"}, {12, 2, "5"}, {12, 9, "1"}, {13, 1, "HE280A~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~"}}},
    /* K19's holes ticked: a net width of 236 mm (the sample stores the
       gross width, which deducts no hole and is refused with the holes) */
    {19, "Lochabzug", 1, {{5, 1, "236.000000"}}},
    /* K21's oversized and slotted holes carry by slip resistance: the bolts
       in bearing with them are to be checked apart */
    {21, "Lochart", 1, {{6, 3, "1"}}},
    {21, "Lochart", 3, {{6, 3, "1"}}},
    {21, "Lochart", 5, {{6, 3, "1"}}},
    /* K23's slot weld: a 60 x 120 mm slot (at least 4 t = 52 mm wide);
       its plug weld as thick as the 13 mm plate, in a hole of 60 mm */
    {23, "Nahtart", 1, {{6, 2, "4.000000"}, {6, 3, "60.000000"}, {6, 4, "120.000000"}}},
    {23, "Nahtart", 3, {{6, 2, "13.000000"}, {6, 3, "60.000000"}}},
    /* K24's haunched beam: the sample checks the section at the column
       only, so that without it nothing is computed (F_c,v,Rd = 0); the
       haunch's end at the beam computes. Class 4 at the column is refused
       by its name (the section of beam and haunch has no plastic or
       elastic modulus for it): class 4 computes at the haunch's end alone. */
    {24, "Anschnitt an der Stütze", 0, {{11, 1, "1"}}},
    {24, "Querschnittsklasse", 4, {{10, 1, "0"}, {11, 1, "1"}}},
};

/* The text with the field set to the value at its offset, from the
   fixture of its kind where one is named. */
inline std::string With_Kind(int component, const std::string& sample, const Place& p, int value)
{
    std::string text = With_Token(sample, p.offset, value);
    for (const KindFixture& f : KIND_FIXTURES)
        if (Icon_To_Component(f.icon) == component && f.value == value && std::string(f.field) == p.field->name)
            for (const KindEdit& e : f.edits)
                if (e.line > 0)
                    text = With_Value(text, e.line, e.token, e.value);
    return text;
}

/* The switched files of the sample (with its edition set), its component
   block ending at block_end; the sample itself is not among them. */
inline std::vector<SwitchedFile> Switched_On_Files(int component, const std::string& sample, size_t block_end)
{
    std::vector<SwitchedFile> out;
    std::vector<Place> places;
    static JobRecord job;
    if (Read_Into(&job, component, sample, &places) != 0)
        return out;
    Release_Loads(&job);
    std::vector<Place> asking;
    for (const Place& p : places)
        if ((size_t)p.offset < block_end && Asks_For_A_Check(p.field))
            asking.push_back(p);
    for (const Place& p : asking)
        for (int v : Offered_Values(p.field))
            if (v != p.value)
                out.push_back({With_Kind(component, sample, p, v), std::string(p.field->name) + " = " + std::to_string(v)});
    /* from the last place to the first, so that the offsets before it stay */
    std::sort(asking.begin(), asking.end(), [](const Place& a, const Place& b) { return a.offset > b.offset; });
    std::string all = sample;
    for (const Place& p : asking) {
        const std::vector<int> v = Offered_Values(p.field);
        const int high = *std::max_element(v.begin(), v.end());
        if (high == p.value)
            continue;
        const std::string next = With_Token(all, p.offset, high);
        if (Batch_Of(component, next).u >= 0.0)
            all = next;
    }
    if (all != sample)
        out.push_back({all, "alle ein"});
    return out;
}

/* The sample (with its edition set) followed by its switched files, the
   one with every switch on last where the block has one. */
inline std::vector<SwitchedFile> Sample_And_Switched_Files(int component, const std::string& sample)
{
    std::vector<SwitchedFile> files = {{sample, "Beispiel"}};
    for (SwitchedFile& f : Switched_On_Files(component, sample, Block_End(component, sample)))
        files.push_back(f);
    return files;
}

#endif
