/*
 * Checks the steel profile data from the stored files up to finished profile records. The two data
 * files are compared with a fresh run of their generator, then tested for sort order, for lookup
 * by name and alias, and for agreement with section geometry. Later tests follow a name through a
 * slot or a default function into a ProfileRecord and compare it with hand-worked or parametric
 * values. Table values are in centimetres and their powers, records in millimetres, which explains
 * the powers of ten throughout. The last test points the environment variable DATA at a temporary
 * folder and must set it back, since the lookups depend on it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/testhooks.h"
#include "profiles/profile.h"
#include "profiles/profile_db.h"
#include "material/steel_plate.h"
#include "profiles/profile_test_text.h"
#include "support/manager_stand_in.h"

namespace profiles_profile_data_test {
namespace {

// Puts the four bytes together lowest first, so the result does not depend on the byte order of
// the machine. The caller must make sure that at + 3 lies inside the vector.
static float Float_At(const std::vector<unsigned char>& b, size_t at)
{
    // The top byte is widened to unsigned first; as a promoted int, a byte of 128 or more would be
    // shifted into the sign bit.
    unsigned int u = b[at] | b[at + 1] << 8 | b[at + 2] << 16 | (unsigned int)b[at + 3] << 24;
    float f;
    std::memcpy(&f, &u, 4);
    return f;
}

static std::string Data(const char* name)
{
    return std::string(STAHL_SOURCE_DIR) + "/data/" + name;
}

// One 200-byte record decoded independently of the library, to compare its answers with. cls is
// the upper half of the first byte, code is byte 3, and v holds the 39 values in file order.
struct DbEntry { std::string name, alias; int cls, code; std::vector<float> v; };

// Text starts at byte 5 with the alias directly behind the name, so only the length bytes 1 and 2
// separate them. The values start at byte 44 and end the record exactly: 44 + 39 * 4 = 200. Text
// is taken as it stands, without the bit rotation that Put_Record can apply.
static std::vector<DbEntry> Database()
{
    std::vector<unsigned char> b = File_Bytes(Data("ProfilData.bin"));
    std::vector<DbEntry> out;
    // A trailing piece shorter than a whole record is ignored.
    for (size_t at = 0; at + 200 <= b.size(); at += 200) {
        DbEntry e;
        e.cls = b[at] >> 4;
        e.code = b[at + 3];
        e.name.assign((const char*)&b[at + 5], b[at + 1]);
        e.alias.assign((const char*)&b[at + 5 + b[at + 1]], b[at + 2]);
        for (int i = 0; i < 39; i++)
            e.v.push_back(Float_At(b, at + 44 + 4 * i));
        out.push_back(e);
    }
    return out;
}

TEST(ProfileData, FilesAreGeneratedFromTheSourceTable)
{
    std::string dir = Temp_Folder("profilgen");
    ASSERT_FALSE(dir.empty());
    std::string tool = std::string(STAHL_EC3_BIN);
    // The generator is expected in the same folder as the main program, so only the last path
    // component is replaced.
    tool = tool.substr(0, tool.find_last_of('/')) + "/profilgen";
    std::string command = "'" + tool + "' '" + STAHL_SOURCE_DIR + "/data/profiles/profiles.csv' '" + dir + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    for (const char* name : { "ProfilData.bin", "PROFIL" }) {
        std::vector<unsigned char> made = File_Bytes(dir + "/" + name), kept = File_Bytes(Data(name));
        // Two empty vectors would compare equal, so the stored file has to be shown to have
        // content first.
        EXPECT_FALSE(kept.empty()) << name;
        EXPECT_TRUE(made == kept) << name << " differs from what the source table gives";
        // The files go before their folder, because std::remove deletes a directory only when it
        // is empty.
        std::remove((dir + "/" + name).c_str());
    }
    std::remove(dir.c_str());
}

TEST(ProfileData, FilesAreSortedTheWayTheirReadersSearch)
{
    std::vector<DbEntry> db = Database();
    // The loop below would pass without a single comparison on an empty or one-record database.
    ASSERT_GT(db.size(), 100u);
    // Strictly rising order also rules out duplicate names. The table further down is held only to
    // "not falling", so equal keys may stand side by side there.
    for (size_t i = 1; i < db.size(); i++)
        EXPECT_LT(Compare_Db_Names(db[i - 1].name.c_str(), db[i].name.c_str()), 0)
            << db[i - 1].name << " / " << db[i].name;

    /* the table: names cut at their first blank, unsigned bytes */
    std::vector<unsigned char> t = File_Bytes(Data("PROFIL"));
    ASSERT_EQ(t.size() % 160, 0u);
    std::string prev;
    for (size_t at = 0; at < t.size(); at += 160) {
        std::string name((const char*)&t[at], 15);
        // A name that fills all 15 places has no blank; find then gives npos and substr keeps the
        // whole name. std::string compares chars as unsigned bytes, so a name starting with byte
        // 0xAB sorts behind the ASCII ones.
        std::string key = name.substr(0, name.find(' '));
        EXPECT_LE(prev, key) << at / 160;
        prev = key;
    }
}

TEST(ProfileData, EveryNameAndAliasIsFound)
{
    for (const DbEntry& e : Database()) {
        ProfileDbRecord* r = Find_Db_Profile(e.name.c_str());
        ASSERT_NE(r, nullptr) << e.name;
        EXPECT_STREQ(r->name, e.name.c_str());
        // Exact equality is right here, since both sides come from the same stored float without
        // any arithmetic.
        EXPECT_EQ(r->values[10], e.v[10]) << e.name;
        r = Find_Db_Profile(e.alias.c_str());
        ASSERT_NE(r, nullptr) << e.alias;
        EXPECT_STREQ(r->alias, e.alias.c_str());
        /* by name, case ignored, straight from the file */
        std::string lower = e.name;
        // The cast matters for names with bytes above 127: std::tolower is undefined for negative
        // arguments other than EOF.
        for (char& c : lower)
            c = (char)std::tolower((unsigned char)c);
        ProfileDbRecord* loaded = Load_Db_Profile(lower.c_str());
        ASSERT_NE(loaded, nullptr) << lower;
        EXPECT_STREQ(loaded->name, e.name.c_str());
        // A loaded record belongs to the caller and is released in two steps, the record's own
        // release function first and then the struct. The results of Find_Db_Profile above are not
        // freed.
        Free_Db_Profile_Record(loaded);
        std::free(loaded);
    }
    EXPECT_EQ(Find_Db_Profile("IPE 777"), nullptr);

    /* the table of the old manager, without the new one */
    ASSERT_EQ(Is_New_Profile_Manager_Available(), 0);
    std::vector<unsigned char> t = File_Bytes(Data("PROFIL"));
    for (size_t at = 0; at < t.size(); at += 160) {
        std::string name((const char*)&t[at], 16);
        ManagerProfile* m = Get_Manager_Profile(name.c_str());
        ASSERT_NE(m, nullptr) << name;
        EXPECT_EQ(std::string(m->name), name.substr(0, 15)) << name;
        // The floats start at byte 16, so value 9 lies 4 * 9 = 36 bytes further on. The type
        // letter is the last byte of the 160-byte record.
        EXPECT_EQ(m->values[9], Float_At(t, at + 16 + 36)) << name;
        EXPECT_EQ(m->type_letter, (char)t[at + 159]) << name;
    }
    EXPECT_EQ(Get_Manager_Profile("XYZ123"), nullptr);
    EXPECT_EQ(Get_Manager_Profile("   "), nullptr);
    /* only a whole name is found: "IPE2" is no profile, although names
       start so; in any case and with blanks, a name gets the table's */
    EXPECT_EQ(Get_Manager_Profile(" ipe2 "), nullptr);
    ManagerProfile* m = Get_Manager_Profile(" ipe 200 ");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(std::string(m->name), "IPE200         ");
    EXPECT_NEAR(m->values[0], 20.0, 1e-6);
}

/* Rolled I and H sections: area, second moment and plastic modulus from the
   dimensions (rectangles plus four root spandrels k r² whose centroid lies
   0.22337 r from the corner) against the catalogue values of the table. */
TEST(ProfileData, CatalogueValuesMatchTheDimensions)
{
    // K r² is what remains of an r by r square once a quarter circle is taken away, about 0.2146
    // r².
    const double K = 1.0 - M_PI / 4.0, C = 0.22337;
    int checked = 0;
    for (const DbEntry& e : Database()) {
        if (e.cls != 0)
            continue;
        double h = 10 * e.v[0], b = 10 * e.v[1], tw = 10 * e.v[2], tf = 10 * e.v[3], r = 10 * e.v[26];
        // zr is the distance of a root spandrel's centroid from the middle axis. For an IPE300,
        // 150 - 10.7 - 0.22337 * 15 gives about 135.95 mm.
        double hw = h - 2 * tf, zf = (h - tf) / 2, zr = h / 2 - tf - C * r;
        // For an IPE300: 2 * 150 * 10.7 + 278.6 * 7.1 + 4 * 0.2146 * 225 is about 5381 mm²,
        // against 53.8 cm² in catalogues.
        double A = 2 * b * tf + hw * tw + 4 * K * r * r;
        // Flanges and web count with their own moment plus area times distance squared where they
        // lie off the axis. The spandrels' own moments are left out, being tiny beside their
        // distance term.
        double Iy = 2 * (b * tf * tf * tf / 12 + b * tf * zf * zf) + tw * hw * hw * hw / 12 +
                    4 * K * r * r * zr * zr;
        // Each part contributes its area times the distance from the middle axis: the two flanges
        // together b tf (h - tf), the web tw hw² / 4, and the four spandrels K r² zr each.
        double Wply = b * tf * (h - tf) + tw * hw * hw / 4 + 4 * K * r * r * zr;
        double tol = e.code == 5 ? 0.03 : 0.01;     /* IPN: sloped flanges */
        EXPECT_NEAR(100 * e.v[4], A, tol * A) << e.name;
        EXPECT_NEAR(1e4 * e.v[10], Iy, tol * Iy) << e.name;
        EXPECT_NEAR(1e3 * e.v[17], Wply, tol * Wply) << e.name;
        checked++;
    }
    // Without this count the test would pass even if no record had class 0.
    EXPECT_GE(checked, 90);
}

TEST(ProfileData, DefaultsResolveFromTheTable)
{
    ProfileRecord p;
    ASSERT_EQ(Profile_Default_HE280A(&p), 0);
    EXPECT_EQ(p.source, SOURCE_MANAGER);
    EXPECT_EQ(p.type, PROFILE_H);
    EXPECT_STREQ(p.name, "HE280A");
    EXPECT_NEAR(p.h, 270, 1e-4); EXPECT_NEAR(p.b_fo, 280, 1e-4);
    EXPECT_NEAR(p.t_w, 8, 1e-5); EXPECT_NEAR(p.t_fo, 13, 1e-5); EXPECT_NEAR(p.r_o, 24, 1e-5);
    EXPECT_NEAR(p.A, 9726, 1);
    EXPECT_EQ(p.new_manager, 0);

    struct Case { int (*fn)(ProfileRecord*); int type; const char* name; };
    // The blank after \xAB also ends the hex escape, which would otherwise swallow any hex digits
    // that followed.
    static const Case CASES[] = {
        { Profile_Default_IPE200, PROFILE_I, "IPE200" },
        { Profile_Default_L150x100x10, PROFILE_ANGLE, "L150X100X10" },
        { Profile_Default_L120x10, PROFILE_ANGLE, "L120X10" },
        { Profile_Default_L100x10, PROFILE_ANGLE, "L100X10" },
        { Profile_Default_Half_IPE200, PROFILE_HALF_I, "\xAB IPE200" },
        { Profile_Default_Tube88_9x5, PROFILE_TUBE, "R 88.9 x 5.0(w)" },
    };
    for (const Case& c : CASES) {
        // No Profile_Init here: the default function is relied on to set up the whole record.
        ProfileRecord q;
        EXPECT_EQ(c.fn(&q), 0) << c.name;
        EXPECT_EQ(q.type, c.type) << c.name;
        EXPECT_STREQ(q.name, c.name);
        EXPECT_GT(q.A, 0) << c.name;
        EXPECT_GT(q.h, 0) << c.name;
    }
    ProfileRecord l;
    Profile_Default_L120x10(&l);
    EXPECT_NEAR(l.h, 120, 1e-4); EXPECT_NEAR(l.b_fo, 120, 1e-4); EXPECT_NEAR(l.t_w, 10, 1e-5);
    EXPECT_NEAR(l.r_o, 13, 1e-5);
    ProfileRecord half;
    Profile_Default_Half_IPE200(&half);
    EXPECT_NEAR(half.h, 100, 1e-4);
    // Flange 850, web below it 91.5 * 5.6 = 512.4, and two root spandrels of 12 mm radius 61.81,
    // together 1424.21 mm².
    EXPECT_NEAR(half.A, (100 * 8.5 + 91.5 * 5.6 + 2 * (1 - M_PI / 4) * 144), 1e-3);   /* float dimensions */
    /* rolled tee: A - b·t_f + t_f·(2r + t_w)/2 = 1424.21 - 850 + 8.5·29.6/2 = 700.01 mm² */
    EXPECT_NEAR(half.A_vz, (100 * 8.5 + 91.5 * 5.6 + 2 * (1 - M_PI / 4) * 144) - 100 * 8.5 + 8.5 * (2 * 12 + 5.6) / 2,
                1e-3);
    ProfileRecord tube;
    Profile_Default_Tube88_9x5(&tube);
    EXPECT_EQ(tube.hot_formed, 1);
    // Wall thickness times the circumference at mid-wall: pi * 5 * 83.9 is about 1317.9 mm².
    EXPECT_NEAR(tube.A, M_PI * 5 * (88.9 - 5), 1e-3);

    ProfileRecord flat;
    EXPECT_EQ(Profile_Default_Flat100x10(&flat), 0);
    EXPECT_EQ(flat.source, SOURCE_PARAMETRIC);
    EXPECT_EQ(flat.type, PROFILE_FLAT);
    EXPECT_EQ(flat.h, 100);
    EXPECT_EQ(flat.t_w, 10);
}

// The same section reached by two routes, read from the table by name and computed from its
// dimensions, has to give the same values.
TEST(ProfileData, Ipe300ByNameAsParametrised)
{
    ProfileRecord named;
    Profile_Init(&named);
    Set_Default_Steel_Material(&named.material);
    ASSERT_EQ(Profile_From_Manager_Name(&named, "IPE300"), 0);
    EXPECT_EQ(named.type, PROFILE_I);
    ProfileRecord par;
    Profile_Init(&par);
    Set_Default_Steel_Material(&par.material);
    par.type = PROFILE_I;
    par.h = 300; par.t_w = 7.1; par.b_fo = par.b_fu = 150; par.t_fo = par.t_fu = 10.7;
    par.rolled = 1; par.r_o = par.r_u = 15;
    ASSERT_EQ(Profile_Compute(&par, nullptr, 0, ""), 0);
    // Both pointer lists must keep the same order and length as the loop below; a failure prints
    // only the index.
    const double* a[] = { &named.A, &named.I_y, &named.I_z, &named.A_vz, &named.A_vy, &named.U,
                          &named.d_w, &named.c_fo, &named.z_s, &named.I_T };
    const double* b[] = { &par.A, &par.I_y, &par.I_z, &par.A_vz, &par.A_vy, &par.U,
                          &par.d_w, &par.c_fo, &par.z_s, &par.I_T };
    // The relative part allows for rounded table values, for A about 0.54 mm². The small absolute
    // part keeps the limit above zero when the expected value is 0.
    for (int i = 0; i < 10; i++)
        EXPECT_NEAR(*a[i], *b[i], 1e-4 * std::fabs(*b[i]) + 1e-6) << i;
}

TEST(ProfileData, ManagerValuesIntoTheRecord)
{
    /* an angle: alpha from the table's tangent, I_yz from the principal
       moments, y_M from the database record */
    ProfileNameSlot slot;
    Profile_Manager_Available(&slot);
    Set_Profile_Name(&slot, "  L150X100X10 ");
    EXPECT_STREQ(slot.name, "L150X100X10                            ");
    ASSERT_NE(slot.manager_profile, nullptr);
    ASSERT_NE(slot.db_record, nullptr);
    ProfileRecord p;
    Profile_Init(&p);
    p.type = PROFILE_ANGLE;
    Fill_Profile_From_Manager(&slot, &p);
    // The factor is 180 / pi. The tangent 0.441 gives about 23.8 degrees.
    double alpha = std::atan(0.441f) * 57.29577951308232;
    EXPECT_NEAR(p.alpha, alpha, 1e-6);
    // I_yz is half the difference of the principal moments times the sine of twice the angle; 5000
    // is that half times 10⁴ mm⁴ per cm⁴. The result is about -1.94e6 mm⁴.
    EXPECT_NEAR(p.I_yz, (637.0 - 112.0) * 5000 * std::sin(-2 * alpha * M_PI / 180), 0.5);
    EXPECT_NEAR(p.y_s, -23.4, 1e-4);
    // The centroid lies 4.81 cm from one end of the 15 cm leg and is measured here from the other:
    // 101.9 mm.
    EXPECT_NEAR(p.z_s, 10 * (15 - 4.81), 1e-4);
    // The centroid distance less half the 1 cm leg thickness, 18.4 mm.
    EXPECT_NEAR(p.y_M, 10 * (2.34 - 0.5), 1e-4);
    EXPECT_NEAR(p.r_2o, 6.5, 1e-5);
    EXPECT_EQ(p.type, PROFILE_ANGLE);           /* source and type untouched */

    /* no root radius in the table: the flange thickness stands in; a double-T
       has a tangent of 0, so no angle and no product moment */
    ProfileNameSlot tube_slot;
    Profile_Manager_Available(&tube_slot);
    Set_Profile_Name(&tube_slot, "R 88.9 x 5.0(w)");
    ProfileRecord t;
    Profile_Init(&t);
    Fill_Profile_From_Manager(&tube_slot, &t);
    EXPECT_NEAR(t.r_o, 5, 1e-5);
    EXPECT_NEAR(t.r_u, 5, 1e-5);
    ProfileNameSlot ipe_slot;
    Profile_Manager_Available(&ipe_slot);
    std::snprintf(ipe_slot.name, sizeof ipe_slot.name, "IPE300");
    ProfileRecord ipe;
    Profile_Init(&ipe);
    Fill_Profile_From_Manager(&ipe_slot, &ipe);      /* resolved from the slot's own name */
    EXPECT_NEAR(ipe.h, 300, 1e-4);
    EXPECT_EQ(ipe.alpha, 0);
    EXPECT_EQ(ipe.I_yz, 0);
    EXPECT_NEAR(ipe.I_y, 8356e4, 1);
    EXPECT_NEAR(ipe.W_pl_y, 628e3, 0.1);
    EXPECT_NEAR(ipe.I_w, 125900e6, 1e6);

    /* a name the data do not hold keeps the slot's previous name */
    Set_Profile_Name(&slot, "NOSUCH");
    // After a failed lookup the pointer is null while the old name stays, so the name alone does
    // not tell whether the slot holds a profile.
    EXPECT_EQ(slot.manager_profile, nullptr);
    EXPECT_EQ(std::string(slot.name).substr(0, 11), "L150X100X10");
    ProfileNameSlot empty;
    Profile_Manager_Available(&empty);
    Set_Profile_Name(&empty, "NOSUCH");
    ProfileRecord q;
    Profile_Init(&q);
    // Values other than zero are planted so that the checks below show them being cleared, not
    // merely left alone.
    q.h = 5; q.A = 9; q.I_T = 3; q.rolled = 1;
    Fill_Profile_From_Manager(&empty, &q);
    EXPECT_EQ(std::string(q.name).substr(0, 4), "??? ");
    EXPECT_EQ(q.h, 0); EXPECT_EQ(q.A, 0); EXPECT_EQ(q.I_T, 0); EXPECT_EQ(q.rolled, 0);

    /* an old block naming an unknown profile: "???" with its material reset */
    ProfileRecord old;
    Profile_Init(&old);
    Set_Default_Steel_Material(&old.material);
    EXPECT_EQ(Profile_From_Manager_Name(&old, "NOSUCH"), 1);
    EXPECT_EQ(old.source, SOURCE_MANAGER);
    EXPECT_EQ(std::string(old.name).substr(0, 3), "???");
    EXPECT_EQ(old.material.f_y, 0);
    /* a known one keeps its material */
    EXPECT_EQ(Profile_From_Manager_Name(&old, "U200"), 0);
    EXPECT_EQ(old.type, PROFILE_U);
    EXPECT_GT(old.A, 0);
}

TEST(ProfileData, FlatBarFromAPlate)
{
    SteelPlate plate;
    Init_Steel_Plate(&plate);
    Set_Default_Steel_Material(&plate.material);
    plate.t = 12;
    plate.b = 150;
    ProfileRecord p;
    Profile_Init(&p);
    EXPECT_EQ(Profile_From_Plate(&plate, &p), 0);
    EXPECT_EQ(p.source, SOURCE_PARAMETRIC);
    EXPECT_EQ(p.type, PROFILE_FLAT);
    EXPECT_NEAR(p.A, 150 * 12, 1e-9);
    // The test sets a material only on the plate and expects its yield strength in the profile.
    EXPECT_NEAR(p.material.f_y, 235, 1e-9);
}

TEST(ProfileData, ManagerProfileTypeFromTheName)
{
    // type_in 0 asks for the type to be derived from the name. Any other value is only checked
    // against the name and stays as it was, match or not: HE280A is accepted as PROFILE_I and is
    // not turned into PROFILE_H.
    struct Case { const char* name; int type_in, match, type_out; };
    static const Case CASES[] = {
        { "HE280A", 0, 1, PROFILE_H },
        { "IPE200", 0, 1, PROFILE_I },
        { "HE280A", PROFILE_I, 1, PROFILE_I },
        { "HE280A", PROFILE_Z, 0, PROFILE_Z },
        { "HE280A", PROFILE_ANGLE, 0, PROFILE_ANGLE },
        { "U200", 0, 1, PROFILE_U },
        { "C200", 0, 1, PROFILE_C },
        { "U200", PROFILE_T, 0, PROFILE_T },
        { "U200", PROFILE_C, 1, PROFILE_C },
        { "\xAB IPE200", 0, 1, PROFILE_HALF_I },
        { "T100", 0, 1, PROFILE_T },
        { "L120X10", 0, 1, PROFILE_ANGLE },
        { "L120X10", PROFILE_I, 0, PROFILE_I },
        { "R88.9X5", 0, 1, PROFILE_TUBE },
        { "RR100X5", 0, 1, PROFILE_RECTANGLE },
        { "Z100", 0, 1, PROFILE_Z },
        { "?", 0, 0, 0 },
    };
    for (const Case& c : CASES) {
        int type = c.type_in;
        EXPECT_EQ(Match_Manager_Profile_Type(c.name, &type), c.match) << c.name << " " << c.type_in;
        EXPECT_EQ(type, c.type_out) << c.name << " " << c.type_in;
    }
}

/* Small databases written by the test: one record, rotations, damaged
   lengths, a short file. */
static void Put_Record(FILE* f, int kind, const char* name, const char* alias, int c, int d,
                       float h)
{
    // Bytes not set below stay zero, including the code byte and all values after the first.
    unsigned char rec[200] = {};
    rec[0] = (unsigned char)kind;
    // The lengths are written as passed and not taken from the strings, which lets a test store a
    // length that is wrong.
    rec[1] = (unsigned char)c;
    rec[2] = (unsigned char)d;
    std::string block = std::string(name) + alias;
    int n = kind & 0x0F;
    // The text field has 39 places, bytes 5 to 43; anything longer would run into the first value
    // at byte 44.
    for (size_t i = 0; i < block.size() && i < 39; i++) {
        unsigned char b = (unsigned char)block[i];
        int k = n % 8;          /* stored rotated left, read rotated right */
        // Example for k = 3: 'A' is 0x41, shifted left it leaves 0x08 in the byte, and the top
        // bits come back as 0x02, so 0x0A is stored.
        rec[5 + i] = k ? (unsigned char)((b << k) | (b >> (8 - k))) : b;
    }
    unsigned int u;
    std::memcpy(&u, &h, 4);
    for (int i = 0; i < 4; i++)
        rec[44 + i] = (unsigned char)(u >> (8 * i));
    std::fwrite(rec, 1, sizeof rec, f);
}

// The file is rewritten between lookups and finally deleted, and Load_Db_Profile has to follow
// each change, so these checks use it and not Find_Db_Profile.
TEST(ProfileData, SmallDatabases)
{
    std::string dir = Temp_Folder("profildb");
    ASSERT_FALSE(dir.empty());
    kwvtest::Set_Env("DATA", dir.c_str());
    std::string path = dir + "/ProfilData.bin";

    FILE* f = std::fopen(path.c_str(), "wb");
    Put_Record(f, 0x30, "SOLO", "ALIAS1", 4, 6, 1.5f);
    // The file must be closed before the lookup, or the record may still sit in the stream's
    // buffer.
    std::fclose(f);
    ProfileDbRecord* r = Load_Db_Profile("solo");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->type_letter, 'L');
    Free_Db_Profile_Record(r); std::free(r);
    r = Load_Db_Profile("Alias1");           /* straight to the alias scan */
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->name, "SOLO");
    Free_Db_Profile_Record(r); std::free(r);

    /* rotations: 0 and 8 plain, 3 and 11 (= 3) rotate each byte */
    f = std::fopen(path.c_str(), "wb");
    // The records go in by rising name, the same order the real database is tested for.
    Put_Record(f, 0x03, "AROT", "X", 4, 1, 1);
    Put_Record(f, 0x08, "BPLAIN", "", 6, 0, 2);
    Put_Record(f, 0x0B, "CROT", "Y", 4, 1, 3);
    Put_Record(f, 0x60, "DZED", "", 4, 0, 4);
    Put_Record(f, 0xA0, "ENOCLASS", "", 8, 0, 5);
    // The alias has 34 letters, which with the 5 of the name fill the 39 places exactly. The
    // stored length of 60 must therefore come back as 34.
    Put_Record(f, 0x10, "FLONG", "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGH", 5, 60, 6);
    Put_Record(f, 0x10, "GNOALIASX", "", 9, 0, 7);
    std::fclose(f);
    const char* NAMES[] = { "AROT", "BPLAIN", "CROT", "DZED", "ENOCLASS" };
    for (const char* n : NAMES) {
        r = Load_Db_Profile(n);
        ASSERT_NE(r, nullptr) << n;
        EXPECT_STREQ(r->name, n);
        if (n[0] == 'E') {
            EXPECT_EQ(r->type_letter, 0);       /* kind byte 160 or more */
        } else if (n[0] == 'D') {
            EXPECT_EQ(r->type_letter, 'Z');
        }
        Free_Db_Profile_Record(r); std::free(r);
    }
    /* c + d above 39 is clamped to the name block */
    r = Load_Db_Profile("FLONG");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(std::strlen(r->alias), 34u);
    Free_Db_Profile_Record(r); std::free(r);
    /* no alias: the manager's name is "neues Profil" and three blanks; an
       alias longer than 18 places is cut */
    ManagerProfile m;
    ASSERT_EQ(Convert_Db_Profile("GNOALIASX", &m), 1);
    EXPECT_STREQ(m.name, "neues Profil   ");
    // The converted name comes from the alias, not from "FLONG"; its first 18 letters end at R.
    ASSERT_EQ(Convert_Db_Profile("FLONG", &m), 1);
    EXPECT_STREQ(m.name, "ABCDEFGHIJKLMNOPQR");
    EXPECT_EQ(Load_Db_Profile("ZZZ"), nullptr);

    /* shorter than one record: nothing */
    f = std::fopen(path.c_str(), "wb");
    std::fwrite("abc", 1, 3, f);
    std::fclose(f);
    // The content equals the name asked for, so a null result shows that the length of the file
    // decides.
    EXPECT_EQ(Load_Db_Profile("abc"), nullptr);
    std::remove(path.c_str());
    EXPECT_EQ(Load_Db_Profile("SOLO"), nullptr);
    // Later lookups in the same process need the real data folder again.
    kwvtest::Set_Env("DATA", (std::string(STAHL_SOURCE_DIR) + "/data").c_str());
    std::remove(dir.c_str());
}

}  // namespace
}  // namespace profiles_profile_data_test
