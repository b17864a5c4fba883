/* profilgen SOURCE.csv FOLDER: writes the project's profile data files
   FOLDER/ProfilData.bin (200-byte records sorted by name, case ignored) and
   FOLDER/PROFIL (160-byte records sorted by the first word of the name)
   from the readable source table data/profiles/profiles.csv.

   Values in cm units as 32-bit little-endian floats. Values the public
   tables do not give (half sections, the principal moduli of angles, the
   torsion constant of angles and tees) are worked out from the dimensions
   with the program's own closed forms. */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "profiles/profile.h"

namespace {

struct Row {
    std::string family, name, alias;
    double h, b, tw, tf, r, r2, r3, slope_f, slope_s;
    double A, Iy, Iz, Wply, Wplz, IT, Iw, e_y, e_z, y_M, I_u, I_v, tan_a;
    bool has[23];               /* catalogue value given, in the order A .. tan_a */
};

enum { V_A, V_IY, V_IZ, V_WPLY, V_WPLZ, V_IT, V_IW, V_EY, V_EZ, V_YM, V_IU, V_IV, V_TAN };

struct Family {
    const char* name;
    int cls;                    /* profile class of the database */
    int code;
    int type;                   /* parametrised type of the closed forms */
};

const Family FAMILIES[] = {
    { "IPE", 0, 1, PROFILE_I },   { "HEA", 0, 2, PROFILE_H },   { "HEB", 0, 3, PROFILE_H },
    { "HEM", 0, 4, PROFILE_H },   { "IPN", 0, 5, PROFILE_I },   { "UPN", 1, 15, PROFILE_U },
    { "UPE", 1, 16, PROFILE_U },  { "HALF", 2, 19, PROFILE_HALF_I }, { "LE", 3, 32, PROFILE_ANGLE },
    { "LU", 3, 32, PROFILE_ANGLE }, { "TUBE", 5, 24, PROFILE_TUBE },
    { "HE", 0, 6, PROFILE_H },    { "HD", 0, 7, PROFILE_H },    { "HL", 0, 8, PROFILE_H },
    { "MSH", 4, 20, PROFILE_RECTANGLE },
};

const char TYPE_LETTERS[] = "DUTLRKZ";

const Family* _Family(const std::string& name)
{
    for (const Family& f : FAMILIES)
        if (name == f.name)
            return &f;
    return nullptr;
}

/* UTF-8 "½" is the code-page-850 byte 0xAB of the data files. */
std::string _To_CP850(const std::string& s)
{
    std::string out;
    for (size_t i = 0; i < s.size(); i++) {
        if ((unsigned char)s[i] == 0xC2 && i + 1 < s.size() && (unsigned char)s[i + 1] == 0xBD) {
            out += '\xAB';
            i++;
        } else {
            out += s[i];
        }
    }
    return out;
}

std::vector<std::string> _Split(const std::string& line)
{
    std::vector<std::string> f;
    size_t start = 0;
    for (;;) {
        size_t comma = line.find(',', start);
        f.push_back(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            return f;
        start = comma + 1;
    }
}

double _Number(const std::string& s, bool* given)
{
    *given = !s.empty();
    return s.empty() ? 0.0 : std::strtod(s.c_str(), nullptr);
}

bool _Read_Table(const char* path, std::vector<Row>& rows)
{
    FILE* f = std::fopen(path, "r");
    if (!f)
        return false;
    char buffer[1024];
    bool header = true;
    while (std::fgets(buffer, sizeof buffer, f)) {
        std::string line(buffer);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        if (header) {
            header = false;
            continue;
        }
        std::vector<std::string> c = _Split(line);
        if (c.size() != 25 || !_Family(c[0])) {
            std::fprintf(stderr, "profilgen: bad line: %s\n", line.c_str());
            std::fclose(f);
            return false;
        }
        Row r;
        r.family = c[0];
        r.name = _To_CP850(c[1]);
        r.alias = _To_CP850(c[2]);
        bool g;
        double* dims[] = { &r.h, &r.b, &r.tw, &r.tf, &r.r, &r.r2, &r.r3, &r.slope_f, &r.slope_s };
        for (int i = 0; i < 9; i++)
            *dims[i] = _Number(c[3 + i], &g);
        double* vals[] = { &r.A, &r.Iy, &r.Iz, &r.Wply, &r.Wplz, &r.IT, &r.Iw, &r.e_y, &r.e_z,
                           &r.y_M, &r.I_u, &r.I_v, &r.tan_a };
        for (int i = 0; i < 13; i++)
            *vals[i] = _Number(c[12 + i], &r.has[i]);
        rows.push_back(r);
    }
    std::fclose(f);
    return true;
}

/* Pieces of a section for its plastic moduli: rectangles u0..u1 x z0..z1
   (u from the left edge, z below the top, mm) and fillet spandrels as
   point areas (negative where material is cut away). */
struct Piece {
    double area, u0, u1, z0, z1;    /* a point: u0 = u1, z0 = z1 */
};

double _Area_Below(const std::vector<Piece>& ps, double z, bool vertical)
{
    double a = 0;
    for (const Piece& p : ps) {
        double lo = vertical ? p.u0 : p.z0, hi = vertical ? p.u1 : p.z1;
        if (hi > lo)
            a += p.area * std::min(1.0, std::max(0.0, (z - lo) / (hi - lo)));
        else if (lo < z)
            a += p.area;
    }
    return a;
}

/* Plastic modulus about the equal-area axis, horizontal (bending about y)
   or vertical (about z). */
double _Plastic_Modulus(const std::vector<Piece>& ps, bool vertical)
{
    double total = 0, lo = 1e30, hi = -1e30;
    for (const Piece& p : ps) {
        total += p.area;
        lo = std::min(lo, vertical ? p.u0 : p.z0);
        hi = std::max(hi, vertical ? p.u1 : p.z1);
    }
    for (int i = 0; i < 200; i++) {
        double mid = (lo + hi) / 2;
        if (_Area_Below(ps, mid, vertical) < total / 2)
            lo = mid;
        else
            hi = mid;
    }
    double axis = (lo + hi) / 2, W = 0;
    for (const Piece& p : ps) {
        double a = vertical ? p.u0 : p.z0, b = vertical ? p.u1 : p.z1;
        if (b > a) {
            double w = p.area / (b - a);        /* area per unit length across the axis */
            /* integral of |x - axis| over a..b */
            auto F = [axis](double x) { return x < axis ? -(axis - x) * (axis - x) / 2 : (x - axis) * (x - axis) / 2; };
            if (a >= axis || b <= axis)
                W += w * std::fabs(F(b) - F(a));
            else
                W += w * ((axis - a) * (axis - a) / 2 + (b - axis) * (b - axis) / 2);
        } else {
            W += p.area * std::fabs(a - axis);
        }
    }
    return W;
}

const double K = 1.0 - M_PI / 4.0, C = 0.22337;

Piece _Rect(double u0, double u1, double z0, double z1)
{
    return { (u1 - u0) * (z1 - z0), u0, u1, z0, z1 };
}

Piece _Point(double area, double u, double z)
{
    return { area, u, u, z, z };
}

/* A half I section: flange b x t_f on top, web t_w below, root fillets. */
std::vector<Piece> _Tee_Pieces(const Row& r)
{
    double web_l = (r.b - r.tw) / 2, web_r = (r.b + r.tw) / 2;
    return { _Rect(0, r.b, 0, r.tf), _Rect(web_l, web_r, r.tf, r.h),
             _Point(K * r.r * r.r, web_l - C * r.r, r.tf + C * r.r),
             _Point(K * r.r * r.r, web_r + C * r.r, r.tf + C * r.r) };
}

/* An angle with leg 1 (h) upright on the left, leg 2 (b) along the bottom. */
std::vector<Piece> _Angle_Pieces(const Row& r)
{
    double t = r.tw;
    return { _Rect(0, t, 0, r.h - t), _Rect(0, r.b, r.h - t, r.h),
             _Point(K * r.r * r.r, t + C * r.r, r.h - t - C * r.r),
             _Point(-K * r.r2 * r.r2, t - C * r.r2, C * r.r2),
             _Point(-K * r.r2 * r.r2, r.b - C * r.r2, r.h - t - C * r.r2) };
}

/* A double-T: two flanges b x t_f, the web t_w between them, four root
   fillets (the flange slope left out). */
std::vector<Piece> _Double_T_Pieces(const Row& r)
{
    double web_l = (r.b - r.tw) / 2, web_r = (r.b + r.tw) / 2;
    double a = K * r.r * r.r, lo = r.tf + C * r.r, hi = r.h - r.tf - C * r.r;
    return { _Rect(0, r.b, 0, r.tf), _Rect(0, r.b, r.h - r.tf, r.h), _Rect(web_l, web_r, r.tf, r.h - r.tf),
             _Point(a, web_l - C * r.r, lo), _Point(a, web_r + C * r.r, lo),
             _Point(a, web_l - C * r.r, hi), _Point(a, web_r + C * r.r, hi) };
}

/* The record's closed forms on the dimensions (mm). */
ProfileRecord _Closed_Forms(const Row& r, int type)
{
    ProfileRecord p;
    std::memset(&p, 0, sizeof p);
    p.type = type;
    p.rolled = 1;
    p.h = r.h;
    p.t_w = r.tw;
    p.b_fo = r.b;
    p.t_fo = r.tf;
    if (type == PROFILE_I || type == PROFILE_H || type == PROFILE_RECTANGLE) {
        p.b_fu = r.b;
        p.t_fu = r.tf;
    }
    p.r_o = p.r_u = r.r;
    p.r_2o = p.r_2u = r.r2;
    Profile_Closed_Form_Values(&p);
    return p;
}

struct Output {
    std::string name, alias;
    int cls, code;
    float v[39];
    std::string table_code;
};

float _F(double x) { return (float)x; }

Output _Values(const Row& r)
{
    const Family* fam = _Family(r.family);
    Output o;
    o.name = r.name;
    o.alias = r.alias;
    o.cls = fam->cls;
    o.code = fam->code;
    for (float& x : o.v)
        x = 0;
    ProfileRecord p = _Closed_Forms(r, fam->type);

    /* cm units: lengths / 10, areas / 100, second moments / 1e4, moduli / 1e3 */
    double h = r.h / 10, b = r.b / 10;
    double A = r.has[V_A] ? r.A : p.A / 100;
    double Iy = r.has[V_IY] ? r.Iy : p.I_y / 1e4;
    double Iz = r.has[V_IZ] ? r.Iz : p.I_z / 1e4;
    double z_s = p.z_s / 10;                    /* depth of the centroid below the top */
    double u_s = b / 2;                         /* centroid from the left edge */
    double y_M = r.has[V_YM] ? r.y_M : 0;
    double IT = r.has[V_IT] ? r.IT : 0;
    double Wply = r.Wply, Wplz = r.Wplz;
    double I1 = Iy, I2 = Iz, tan_a = 0;

    if (fam->type == PROFILE_I || fam->type == PROFILE_H) {
        z_s = h / 2;
        std::vector<Piece> ps = _Double_T_Pieces(r);
        if (!r.has[V_WPLY])
            Wply = _Plastic_Modulus(ps, false) / 1000;
        if (!r.has[V_WPLZ])
            Wplz = _Plastic_Modulus(ps, true) / 1000;
        if (!r.has[V_IT])       /* open thin-walled section: sum of b t³ / 3 */
            IT = (2 * r.b * std::pow(r.tf, 3) + (r.h - 2 * r.tf) * std::pow(r.tw, 3)) / 3 / 1e4;
    } else if (fam->type == PROFILE_U) {
        z_s = h / 2;
        u_s = r.has[V_EY] ? r.e_y : -p.y_s / 10;
        if (!r.has[V_YM]) {
            /* thin-walled shear centre of a channel from the web's centre
               line, e = 3 b'² t_f / (6 b' t_f + h' t_w), then from the
               centroid */
            double bc = r.b - r.tw / 2, hc = r.h - r.tf;
            double e = 3 * bc * bc * r.tf / (6 * bc * r.tf + hc * r.tw);
            y_M = (e + 10 * u_s - r.tw / 2) / 10;
        }
    } else if (fam->type == PROFILE_RECTANGLE) {
        z_s = h / 2;                            /* Wpl and IT come from the table */
    } else if (fam->type == PROFILE_TUBE) {
        z_s = u_s = h / 2;
        b = h;
        double d = r.h, d_i = r.h - 2 * r.tw;
        if (!r.has[V_WPLY])
            Wply = Wplz = (d * d * d - d_i * d_i * d_i) / 6 / 1000;
        if (!r.has[V_WPLZ])
            Wplz = Wply;
        if (!r.has[V_IT])       /* closed circular section: I_T = 2 I */
            IT = 2 * Iy;
    } else if (fam->type == PROFILE_HALF_I) {
        std::vector<Piece> ps = _Tee_Pieces(r);
        if (!r.has[V_WPLY])
            Wply = _Plastic_Modulus(ps, false) / 1000;
        if (!r.has[V_WPLZ])
            Wplz = _Plastic_Modulus(ps, true) / 1000;
        if (!r.has[V_IT])       /* open thin-walled section: sum of b t³ / 3 */
            IT = (r.b * std::pow(r.tf, 3) + (r.h - r.tf) * std::pow(r.tw, 3)) / 3 / 1e4;
    } else if (fam->type == PROFILE_ANGLE) {
        z_s = h - r.e_z;
        u_s = r.e_y;
        y_M = r.e_y - r.tw / 20;                /* shear centre at the legs' crossing */
        std::vector<Piece> ps = _Angle_Pieces(r);
        if (!r.has[V_WPLY])
            Wply = _Plastic_Modulus(ps, false) / 1000;
        if (!r.has[V_WPLZ])
            Wplz = _Plastic_Modulus(ps, true) / 1000;
        if (!r.has[V_IT])
            IT = (r.h + r.b - r.tw) * std::pow(r.tw, 3) / 3 / 1e4;
        I1 = r.I_u;
        I2 = r.I_v;
        tan_a = r.tan_a;
    }

    o.v[0] = _F(h);
    o.v[1] = _F(b);
    o.v[2] = _F(r.tw / 10);
    o.v[3] = _F(r.tf / 10);
    o.v[4] = _F(A);
    o.v[6] = _F(h - z_s);
    o.v[7] = _F(u_s);
    o.v[8] = _F(tan_a);
    o.v[9] = _F(y_M);
    o.v[10] = _F(Iy);
    o.v[11] = _F(Iz);
    o.v[12] = _F(10 * std::sqrt(Iy / A));       /* radii of gyration, read x 0.1 */
    o.v[13] = _F(10 * std::sqrt(Iz / A));
    o.v[14] = _F(I1);
    o.v[19] = _F(I2);
    if (fam->type == PROFILE_ANGLE) {
        /* elastic moduli about the principal axes: the farthest corners of
           the outline on either side of each axis */
        /* the major axis falls from the top of the upright leg toward the
           toe of the other: turned by -alpha in (u right, z up) */
        double a = -std::atan(tan_a);
        double cu[5] = { 0, r.tw / 10, r.tw / 10, b, b }, cz[5] = { 0, 0, h - r.tf / 10, h - r.tf / 10, h };
        double far1[2] = { 0, 0 }, far2[2] = { 0, 0 };
        for (int i = 0; i < 5; i++) {
            double du = cu[i] - u_s, dz = (h - cz[i]) - (h - z_s);   /* z upward from the centroid */
            double d1 = -du * std::sin(a) + dz * std::cos(a);      /* distance from axis 1 */
            double d2 = du * std::cos(a) + dz * std::sin(a);       /* from axis 2 */
            far1[d1 > 0] = std::max(far1[d1 > 0], std::fabs(d1));
            far2[d2 > 0] = std::max(far2[d2 > 0], std::fabs(d2));
        }
        o.v[15] = _F(far1[1] > 0 ? I1 / far1[1] : 0);
        o.v[16] = _F(far1[0] > 0 ? I1 / far1[0] : 0);
        o.v[20] = _F(far2[1] > 0 ? I2 / far2[1] : 0);
        o.v[21] = _F(far2[0] > 0 ? I2 / far2[0] : 0);
    } else {
        o.v[15] = _F(z_s > 0 ? Iy / z_s : 0);
        o.v[16] = _F(h - z_s > 0 ? Iy / (h - z_s) : 0);
        o.v[20] = _F(u_s > 0 ? Iz / u_s : 0);
        o.v[21] = _F(b - u_s > 0 ? Iz / (b - u_s) : 0);
    }
    o.v[17] = _F(Wply);
    o.v[22] = _F(Wplz);
    o.v[24] = _F(IT);
    o.v[25] = _F(r.has[V_IW] ? r.Iw : 0);
    o.v[26] = _F(r.r / 10);
    o.v[27] = _F(r.r2 / 10);
    o.v[28] = _F(r.r3 / 10);
    o.v[37] = _F(r.slope_f);
    o.v[38] = _F(r.slope_s);

    std::string fam3 = r.family.substr(0, 3);
    fam3.resize(3, ' ');
    o.table_code = fam3 + TYPE_LETTERS[fam->cls];
    return o;
}

void _Put_Float(unsigned char* at, float f)
{
    unsigned int u;
    std::memcpy(&u, &f, sizeof u);
    for (int i = 0; i < 4; i++)
        at[i] = (unsigned char)(u >> (8 * i));
}

int _Fold(int c) { return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c; }

/* The database's order: case ignored, bytes unsigned. */
bool _Db_Less(const Output& a, const Output& b)
{
    const std::string& x = a.name;
    const std::string& y = b.name;
    for (size_t i = 0;; i++) {
        int p = i < x.size() ? _Fold((unsigned char)x[i]) : 0;
        int q = i < y.size() ? _Fold((unsigned char)y[i]) : 0;
        if (p != q)
            return p < q;
        if (p == 0)
            return false;
    }
}

struct TableEntry {
    std::string name;           /* upper case, at most 16 */
    const Output* out;
};

/* The table's order: names cut at their first blank (or after 15
   characters); ties by the whole name so that the file is reproducible. */
std::string _Table_Key(const std::string& name)
{
    std::string k = name.substr(0, std::min<size_t>(15, name.find(' ')));
    return k;
}

bool _Table_Less(const TableEntry& a, const TableEntry& b)
{
    std::string ka = _Table_Key(a.name), kb = _Table_Key(b.name);
    int c = std::memcmp(ka.data(), kb.data(), std::min(ka.size(), kb.size()));
    if (c != 0)
        return c < 0;
    if (ka.size() != kb.size())
        return ka.size() < kb.size();
    return a.name < b.name;
}

std::string _Upper(const std::string& s)
{
    std::string u = s;
    for (char& c : u)
        c = (char)_Fold((unsigned char)c);
    return u;
}

bool _Write(const std::string& path, const std::vector<unsigned char>& bytes)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

}

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: profilgen SOURCE.csv FOLDER\n");
        return 2;
    }
    std::vector<Row> rows;
    if (!_Read_Table(argv[1], rows)) {
        std::fprintf(stderr, "profilgen: cannot read %s\n", argv[1]);
        return 1;
    }
    std::vector<Output> outs;
    for (const Row& r : rows)
        outs.push_back(_Values(r));
    std::stable_sort(outs.begin(), outs.end(), _Db_Less);

    std::vector<unsigned char> db;
    for (const Output& o : outs) {
        unsigned char rec[200] = {};
        size_t c = o.name.size(), d = o.alias.size();
        if (c + d > 39) {
            std::fprintf(stderr, "profilgen: name and alias too long: %s\n", o.name.c_str());
            return 1;
        }
        rec[0] = (unsigned char)(o.cls << 4);      /* names stored as plain text */
        rec[1] = (unsigned char)c;
        rec[2] = (unsigned char)d;
        rec[3] = (unsigned char)o.code;
        std::memcpy(rec + 5, o.name.data(), c);
        std::memcpy(rec + 5 + c, o.alias.data(), d);
        for (int i = 0; i < 39; i++)
            _Put_Float(rec + 44 + 4 * i, o.v[i]);
        db.insert(db.end(), rec, rec + sizeof rec);
    }

    /* the table holds the old compact names; a round tube also under its
       full name where that fits the 16 places of the name field */
    std::vector<TableEntry> table;
    for (const Output& o : outs) {
        table.push_back({ _Upper(o.alias), &o });
        if (o.cls == 5 && o.name.size() <= 16)
            table.push_back({ _Upper(o.name), &o });
    }
    std::stable_sort(table.begin(), table.end(), _Table_Less);
    std::vector<unsigned char> tab;
    for (const TableEntry& e : table) {
        unsigned char rec[160];
        std::memset(rec, ' ', 16);
        if (e.name.size() > 16) {
            std::fprintf(stderr, "profilgen: table name too long: %s\n", e.name.c_str());
            return 1;
        }
        std::memcpy(rec, e.name.data(), e.name.size());
        /* T0..T26 are the manager values: v0..v8, then values 10..26, then 27 */
        float t[35] = {};
        for (int i = 0; i <= 8; i++)
            t[i] = e.out->v[i];
        for (int i = 9; i <= 25; i++)
            t[i] = e.out->v[i + 1];
        t[26] = e.out->v[27];
        for (int i = 0; i < 35; i++)
            _Put_Float(rec + 16 + 4 * i, t[i]);
        std::memcpy(rec + 156, e.out->table_code.data(), 4);
        tab.insert(tab.end(), rec, rec + sizeof rec);
    }

    std::string folder = argv[2];
    if (!_Write(folder + "/ProfilData.bin", db) || !_Write(folder + "/PROFIL", tab)) {
        std::fprintf(stderr, "profilgen: cannot write into %s\n", argv[2]);
        return 1;
    }
    return 0;
}
