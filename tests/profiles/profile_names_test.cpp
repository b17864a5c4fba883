/* A manager profile is found by its name in any case, with or without
   blanks, and only by its whole name; the input file's profile block reads
   a name the data hold with the data's values, and one they lack with the
   values stored beside it. */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "kwvlib/strhelp.h"
#include "platform/testhooks.h"
#include "profiles/profile.h"
#include "profiles/profile_db.h"
#include "stahl_ec3/textout.h"
#include "support/print_capture.h"
#include "profiles/profile_test_text.h"

namespace profiles_profile_names_test {
namespace {

namespace {

std::string Data_File(const char* name)
{
    const char* d = std::getenv("DATA");
    return std::string(d ? d : "") + "/" + name;
}

std::string Key(const std::string& name)
{
    char k[64];
    Profile_Name_Key(name.c_str(), k, sizeof k);
    return k;
}

std::string Written(ProfileRecord* p)
{
    FILE* f = std::tmpfile();
    EXPECT_EQ(Profile_Write(f, p), 0);
    std::string s = Text_Of(f);
    std::fclose(f);
    return s;
}

/* The block of a manager profile of that name holding the dimensions of
   HE 280 A: h 270, b 280, t_w 8, t_f 13, r 24 mm, steel S235. */
std::string HE280A_Block(const char* name)
{
    ProfileRecord p;
    Profile_Init(&p);
    p.source = SOURCE_MANAGER;
    p.type = PROFILE_H;
    p.h = 270; p.t_w = 8; p.b_fo = p.b_fu = 280; p.t_fo = p.t_fu = 13;
    p.rolled = 1; p.r_o = p.r_u = 24;
    Set_Default_Steel_Material(&p.material);
    std::snprintf(p.name, sizeof p.name, "%s", name);
    Pad_Blanks(p.name, PROFILE_NAME_SIZE);
    return Written(&p);
}

std::string Trimmed(const char* name)
{
    std::string s(name);
    size_t b = s.find_last_not_of(' ');
    return b == std::string::npos ? "" : s.substr(0, b + 1);
}

}

/* Spellings of a profile of the data find its table name; a name that is
   only the beginning of table names, or that the table lacks, finds none. */
TEST(ProfileNames, SpellingsFindTheTableProfile)
{
    kwvtest::Reset();
    struct Spelling {
        const char* typed;
        const char* found;          /* null: not found */
    };
    static const Spelling CASES[] = {
        {"HE300B", "HE300B"},       {"HE 300 B", "HE 300 B"}, {"he300b", "HE300B"},
        {"He 300 b", "HE300B"},     {"HEB 300", "HE300B"},  {"heb300", "HE300B"},
        {"  HE300B  ", "HE300B"},   {"he 300 a", "HE300A"}, {"HEA300", "HE300A"},
        {"HEM 300", "HE300M"},      {"HEAA 300", "HE300AA"}, {"ipe 200", "IPE200"},
        {"L 120 X 10", "L 120 X 10"}, {"l 120 x 10", "L120X10"}, {"l120x10", "L120X10"},
        {"HE999X", nullptr},        {"HE300", nullptr},     {"HE30", nullptr},
        {"IPE20", nullptr},         {"HEB", nullptr},       {"HE300BB", nullptr},
        {"HEB 300 X", nullptr},     {"", nullptr},          {"   ", nullptr},
    };
    for (const Spelling& c : CASES) {
        char found[PROFILE_NAME_SIZE] = "unchanged";
        const int hit = Find_Profile_Data_Name(c.typed, found, sizeof found);
        EXPECT_EQ(hit, c.found ? 1 : 0) << "\"" << c.typed << "\"";
        if (c.found) {
            EXPECT_STREQ(found, c.found) << "\"" << c.typed << "\"";
        }
        /* the manager lookup of the page finds the same */
        EXPECT_EQ(Get_Manager_Profile(c.typed) != nullptr, c.found != nullptr) << "\"" << c.typed << "\"";
    }
    /* the spelling of the data, as it spells a tube */
    char tube[PROFILE_NAME_SIZE];
    ASSERT_EQ(Find_Profile_Data_Name("r 88.9 x 5.0(W)", tube, sizeof tube), 1);
    EXPECT_STREQ(tube, "R 88.9 x 5.0(w)");
    /* HE 300 B: h 300, b 300, t_w 11, t_f 19, r 27 mm, in cm in the data */
    const ManagerProfile* m = Get_Manager_Profile("heb 300");
    ASSERT_NE(m, nullptr);
    EXPECT_STREQ(m->name, "HE300B         ");
    EXPECT_FLOAT_EQ(m->values[0], 30.0f);
    EXPECT_FLOAT_EQ(m->values[1], 30.0f);
    EXPECT_FLOAT_EQ(m->values[2], 1.1f);
    EXPECT_FLOAT_EQ(m->values[3], 1.9f);
    EXPECT_FLOAT_EQ(m->values[25], 2.7f);
}

/* No two profiles of the data share a key: every name of the table and
   every name and alias of the database has a key that leads to one
   profile only, and a profile found in both has the same dimensions. */
TEST(ProfileNames, NoTwoTableProfilesShareAKey)
{
    const std::vector<unsigned char> table = File_Bytes(Data_File("PROFIL"));
    const std::vector<unsigned char> db = File_Bytes(Data_File("ProfilData.bin"));
    ASSERT_GT(table.size(), 160u * 100);
    ASSERT_GT(db.size(), 200u * 100);
    /* key -> the profile's values as stored (35 or 39 floats) */
    std::map<std::string, std::string> table_keys, db_keys;
    std::map<std::string, std::string> table_names;
    for (size_t at = 0; at + 160 <= table.size(); at += 160) {
        char name[17];
        std::memcpy(name, &table[at], 16);
        name[16] = '\0';
        const std::string key = Key(name);
        ASSERT_FALSE(key.empty()) << "record " << at / 160;
        const std::string values(table.begin() + (long)at + 16, table.begin() + (long)at + 156);
        auto seen = table_keys.find(key);
        if (seen != table_keys.end()) {
            EXPECT_EQ(seen->second, values) << Trimmed(name) << " and " << table_names[key] << ": key " << key;
        }
        table_keys[key] = values;
        table_names[key] = Trimmed(name);
    }
    for (size_t at = 0; at + 200 <= db.size(); at += 200) {
        const int c = db[at + 1], d = db[at + 2];
        ASSERT_EQ(db[at] & 0x0F, 0) << "names stored as plain text";
        const std::string name(db.begin() + (long)at + 5, db.begin() + (long)at + 5 + c);
        const std::string alias(db.begin() + (long)at + 5 + c, db.begin() + (long)at + 5 + c + d);
        const std::string values(db.begin() + (long)at + 44, db.begin() + (long)at + 200);
        for (const std::string& n : {name, alias}) {
            if (n.empty())
                continue;
            const std::string key = Key(n);
            auto seen = db_keys.find(key);
            if (seen != db_keys.end()) {
                EXPECT_EQ(seen->second, values) << n << ": key " << key;
            }
            db_keys[key] = values;
            /* the same profile in the table: the same h, b, t_w and t_f */
            auto t = table_keys.find(key);
            if (t != table_keys.end()) {
                EXPECT_EQ(t->second.substr(0, 16), values.substr(0, 16)) << n << " and " << table_names[key];
            }
        }
    }
    /* every table name finds its own profile */
    for (const auto& t : table_names) {
        char found[PROFILE_NAME_SIZE];
        ASSERT_EQ(Find_Profile_Data_Name(t.second.c_str(), found, sizeof found), 1) << t.second;
        EXPECT_EQ(Key(found), t.first) << t.second;
    }
}

/* A block naming a profile of the data in any spelling reads with the
   data's values and spelling (the compact one unless the data spell it as
   given), whatever values it holds: HE300B with the
   values of HE 280 A is HE 300 B (h 300, b 300, t_w 11, t_f 19, r 27). */
TEST(ProfileNames, NamedBlockTakesTheTableValues)
{
    static const char* const SPELLINGS[] = {"HE300B", "he300b", "HE 300 B", "HEB 300", "heb~300"};
    for (const char* spelling : SPELLINGS) {
        const std::string shown = std::strcmp(spelling, "HE 300 B") == 0 ? "HE 300 B" : "HE300B";
        ProfileRecord p;
        ASSERT_EQ(Read_Text(HE280A_Block(spelling), &p), 0) << spelling;
        EXPECT_EQ(p.source, SOURCE_MANAGER) << spelling;
        EXPECT_EQ(p.unlisted, 0) << spelling;
        EXPECT_EQ(p.type, PROFILE_H) << spelling;
        EXPECT_EQ(Trimmed(p.name), shown) << spelling;
        /* single-precision table values */
        EXPECT_NEAR(p.h, 300, 1e-4) << spelling;
        EXPECT_NEAR(p.b_fo, 300, 1e-4) << spelling;
        EXPECT_NEAR(p.b_fu, 300, 1e-4) << spelling;
        EXPECT_NEAR(p.t_w, 11, 1e-4) << spelling;
        EXPECT_NEAR(p.t_fo, 19, 1e-4) << spelling;
        EXPECT_NEAR(p.t_fu, 19, 1e-4) << spelling;
        EXPECT_NEAR(p.r_o, 27, 1e-4) << spelling;
        EXPECT_NEAR(p.material.f_y, 235, 1e-9) << spelling;
    }
}

/* A name the data lack (a profile of another installation, or only the
   beginning of table names) keeps the values stored beside it: the record
   is a parametrised profile that keeps the name, the print list names it,
   and the block is written back as it was read, never as "???" or zeros. */
TEST(ProfileNames, UnlistedNameKeepsTheStoredValues)
{
    /* an empty name is no table name either */
    static const char* const NAMES[] = {"HE999X", "HE300", "IPE20", ""};
    for (const char* name : NAMES) {
        const std::string block = HE280A_Block(name);
        ProfileRecord p;
        ASSERT_EQ(Read_Text(block, &p), 0) << name;
        EXPECT_EQ(p.source, SOURCE_PARAMETRIC) << name;
        EXPECT_EQ(p.unlisted, 1) << name;
        EXPECT_EQ(p.type, PROFILE_H) << name;
        EXPECT_EQ(Trimmed(p.name), name);
        EXPECT_EQ(p.h, 270) << name;
        EXPECT_EQ(p.b_fo, 280) << name;
        EXPECT_EQ(p.t_w, 8) << name;
        EXPECT_EQ(p.t_fo, 13) << name;
        EXPECT_EQ(p.r_o, 24) << name;
        EXPECT_EQ(Profile_Compute(&p, nullptr, 0, ""), 0) << name;
        EXPECT_EQ(Written(&p), block) << name;

        PrintCapture cap;
        Profile_Print(&p, cap.Stream(), 1, 0, 0);
        End_Print_List_Text(cap.Stream());
        const std::string text = cap.Text();
        const std::string line = name[0] ? std::string(" Profil ") + name +
                                               " nicht in der Profiltabelle, gerechnet mit den gespeicherten Werten\n"
                                         : std::string(" Profil ohne Namen, gerechnet mit den gespeicherten Werten\n");
        EXPECT_NE(text.find(line), std::string::npos) << text;
        EXPECT_NE(text.find(" Profilparameter (H-Profil):\n"), std::string::npos) << text;
    }
    /* a profile the data hold prints no such line */
    ProfileRecord p;
    ASSERT_EQ(Read_Text(HE280A_Block("HE280A"), &p), 0);
    EXPECT_EQ(p.unlisted, 0);
    PrintCapture cap;
    Profile_Print(&p, cap.Stream(), 1, 0, 0);
    End_Print_List_Text(cap.Stream());
    EXPECT_EQ(cap.Text().find("nicht in der Profiltabelle"), std::string::npos) << cap.Text();
}

}  // namespace
}  // namespace profiles_profile_names_test
