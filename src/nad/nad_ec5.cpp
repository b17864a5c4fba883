/* EN 1995-1-1 block: compiled-in values, file block in all its versions,
   compare, copy and the printed tables. */
#include "nad/nad_ec5.h"
#include "kwvlib/kwvscan.h"
#include "nad/nad.h"
#include "nad/nad_files.h"
#include "nad/nad_filter.h"
#include "platform/diduvudoder.h"
#include "platform/print_symbols.h"

#include <cstring>

// Supplies the timber block of the annex from compiled-in values or from a versioned stream of
// numbers, and writes, compares, copies and prints it. Reading starts from the recommended values,
// lets _Read_Body overwrite as much as the file's version holds and then derives the missing
// German switches from the NA-DE flag. Write and _Read_Body must keep the same sequence of values,
// because the stream carries no field names. Printing takes the current annex's block and first
// reloads the global display flags, which then pick its tables. K_MOD is indexed by load duration
// first, then by service class.
static const double K_MOD[5][3] = {
    { 0.6, 0.6, 0.5 }, { 0.7, 0.7, 0.55 }, { 0.8, 0.8, 0.65 }, { 0.9, 0.9, 0.7 }, { 1.1, 1.1, 0.9 },
};

NadEc5Params* Init_NAD_EC5_Params(NadEc5Params* b)
{
    if (!b)
        return nullptr;
    // Clearing first puts the NA-DE switches that are not listed below (na4_kmod, ltb_na,
    // steel_hole_na7 and the like) at 0, so a new switch starts switched off without a line of its
    // own here.
    memset(b, 0, sizeof *b);
    b->na_de_flag = 0;
    // This number, the literal in Write_NAD_EC5_Params and the last version step of _Read_Body
    // belong together; a value added to the block needs all three changed.
    b->version = 17;
    b->gamma_M_lvl = 1.2;
    b->gamma_M_particle = 1.3;
    b->gamma_M_hard_fibre = 1.3;
    b->gamma_M_medium_fibre = 1.3;
    b->gamma_M_mdf = 1.3;
    b->gamma_M_soft_fibre = 1.3;
    b->gamma_M_connections = 1.3;
    b->gamma_M_nail_plates = 1.25;
    b->gamma_M_steel = 1.3;
    b->gamma_M_gypsum = 1.3;
    b->fire_option = 1;
    b->gamma_M_solid = 1.3;
    b->gamma_M_glulam = 1.3;
    b->gamma_M_accidental = 1.0;
    b->gamma_M_fire = 1.0;
    // The size is taken from the target, so K_MOD and the member must keep the same 5 x 3 shape.
    // Row 0 is the longest load duration: k_mod[0][2] = 0.5 is a permanent load in service class
    // 3.
    memcpy(b->k_mod, K_MOD, sizeof b->k_mod);
    b->k_def[0] = 0.6;
    b->k_def[1] = 0.8;
    b->k_def[2] = 2.0;
    // The first index is the check (w_inst, w_fin, w_net,fin), the second is beam or cantilever,
    // and the number is the divisor of the span. A beam of 6000 mm may thus show 6000 / 300 = 20
    // mm of w_inst, a cantilever of that length 6000 / 150 = 40 mm.
    b->deflection_limits[0][0] = 300;
    b->deflection_limits[0][1] = 150;
    b->deflection_limits[1][0] = 200;
    b->deflection_limits[1][1] = 100;
    b->deflection_limits[2][0] = 300;
    b->deflection_limits[2][1] = 150;
    b->k_cr_method = 1;
    b->w_net_fin_method = 1;
    b->k_cr_solid = 0.67;
    b->k_cr_other = 1.0;
    b->k_shape_factor = 0.15;
    b->k_shape_max = 2.0;
    b->ltb_factor = 1.0;
    b->gamma_M_clt = 1.3;
    return b;
}

// Only the flag changes. The switches and k_shape values that Read_NAD_EC5_Params derives from the
// flag for older blocks stay as they are, so a caller that wants them to follow has to set them
// itself.
void Set_NAD_EC5_NA_DE_Flag(NadEc5Params* b, int flag)
{
    if (b)
        b->na_de_flag = flag;
}

/* Writing stops at the first failed output and passes it back. */
#define EC5_PUT(...)                                \
    do {                                            \
        r = fprintf(f, __VA_ARGS__);                \
        if (r < 0)                                  \
            return r;                               \
    } while (0)

// Writes no tag of its own, while the reader looks for one when current_format is 0. The EC5_PUT
// macro relies on the local names r and f and returns from this function, so a failed output
// leaves a block that is cut off in the middle.
int Write_NAD_EC5_Params(FILE* f, const NadEc5Params* b)
{
    if (!f || !b)
        return 0;
    int r = 0;
    // The literal goes out whatever b->version says, since the lines below have the layout of
    // version 17 even when the block was read from an older file.
    EC5_PUT(" %d\n", 17);
    EC5_PUT(" %d\n", b->na_de_flag);
    EC5_PUT(" %d\n", b->na1_load_duration);
    /* kept for older readers, skipped when read */
    EC5_PUT(" %d %lf %lf %lf\n", b->k_cr_method == 0 ? 1 : 0, b->k_cr_solid, b->k_cr_solid, b->k_cr_other);
    EC5_PUT(" %d\n", b->na11_penetration);
    // The first two factors appear again in the two-decimal line further down, and the reader
    // keeps only those later ones. The accidental factor at the end of the next line is repeated
    // in the same way.
    EC5_PUT(" %lf %lf %lf %lf %lf %lf\n", b->gamma_M_solid, b->gamma_M_glulam, b->gamma_M_lvl,
            b->gamma_M_particle, b->gamma_M_hard_fibre, b->gamma_M_medium_fibre);
    EC5_PUT(" %lf %lf %lf %lf %lf\n", b->gamma_M_mdf, b->gamma_M_soft_fibre, b->gamma_M_connections,
            b->gamma_M_nail_plates, b->gamma_M_accidental);
    EC5_PUT(" %lf %lf\n", b->gamma_M_steel, b->gamma_M_gypsum);
    EC5_PUT(" %d\n", b->na4_kmod);
    EC5_PUT(" %d\n", b->na15_profiled_nails);
    EC5_PUT(" %d\n", b->threaded_rods_na);
    EC5_PUT(" %d %d\n", b->ltb_na, b->simplified_fasteners_na);
    // The reader takes these three factors from this line, so they survive a round trip with two
    // decimals only: 1.234 comes back as 1.23. As the compare is exact, such a block then differs
    // from the one that was written.
    EC5_PUT(" %d %.2f %.2f %.2f\n", b->na1_index_b, b->gamma_M_solid, b->gamma_M_glulam, b->gamma_M_accidental);
    // The table goes out transposed, one line per service class with the five load durations in
    // it. With the recommended values the first line is 0.60 0.70 0.80 0.90 1.10.
    for (int sc = 0; sc < 3; sc++)
        EC5_PUT(" %.2f %.2f %.2f %.2f %.2f\n", b->k_mod[0][sc], b->k_mod[1][sc], b->k_mod[2][sc],
                b->k_mod[3][sc], b->k_mod[4][sc]);
    EC5_PUT(" %.2f %.2f %.2f\n", b->k_def[0], b->k_def[1], b->k_def[2]);
    // The three beam limits come first and the three cantilever limits follow, 300 200 300 and
    // then 150 100 150 for the recommended values. They are written without decimals, so a limit
    // of 333.3 is stored as 333.
    EC5_PUT(" %.0f %.0f %.0f", b->deflection_limits[0][0], b->deflection_limits[1][0], b->deflection_limits[2][0]);
    EC5_PUT(" %.0f %.0f %.0f", b->deflection_limits[0][1], b->deflection_limits[1][1], b->deflection_limits[2][1]);
    EC5_PUT(" %d %.2f %.2f", b->k_cr_method, b->k_cr_solid, b->k_cr_other);
    EC5_PUT(" %d", b->w_net_fin_method);
    EC5_PUT(" %d %.2f\n", b->fire_option, b->gamma_M_fire);
    EC5_PUT(" %d  \n", b->wall_increase_na21);
    EC5_PUT(" %d  \n", b->wall_reduction_na20);
    EC5_PUT(" %d  \n", b->tension_reduction_na816);
    EC5_PUT(" %d  \n", b->steel_hole_na7);
    EC5_PUT(" %f %f %f\n", b->k_shape_factor, b->k_shape_max, b->ltb_factor);
    EC5_PUT(" %lf \n", b->gamma_M_clt);
    return r;
}

#undef EC5_PUT

/* Reads "%d" or "%lf" values; 0 as soon as one cannot be read. A null
   target reads the value and drops it. */
static int _Int(FILE* f, int* v)
{
    // The value goes through a local variable, so a failed read leaves the target with what it
    // held before, which here is the recommended value.
    int x;
    if (Read_Values(f, "%d", &x) != 1)
        return 0;
    if (v)
        *v = x;
    return 1;
}

static int _Dbl(FILE* f, double* v)
{
    double x;
    if (Read_Values(f, "%lf", &x) != 1)
        return 0;
    if (v)
        *v = x;
    return 1;
}

/* The versioned body after version and NA-DE flag; 0 when a number failed.
   read_switches[] and read_shape tell which NA-DE values the file held. */
static int _Read_Body(FILE* f, NadEc5Params* b, int v, int read_switches[4], int* read_shape)
{
    // Each version only appended values, so the body is read in file order and ends successfully
    // at the first step the file's version does not reach. A version 8 block stops after the k_cr
    // values and keeps the recommended rest. New values belong at the end behind a new version
    // step; inserting one earlier would shift the numbers that follow in existing files.
    if (v < 1) return 1;
    if (!_Int(f, &b->na1_load_duration)) return 0;
    // These four numbers are the older k_cr line. They must still be consumed to keep the stream
    // in step; the k_cr values in use come with version 8.
    if (!_Int(f, nullptr) || !_Dbl(f, nullptr) || !_Dbl(f, nullptr) || !_Dbl(f, nullptr)) return 0;
    if (v < 2) return 1;
    if (!_Int(f, &b->na11_penetration)) return 0;
    if (v < 3) return 1;
    /* solid and glued laminated timber of this line are taken from the
       two-decimal line of version 7 */
    if (!_Dbl(f, nullptr) || !_Dbl(f, nullptr) || !_Dbl(f, &b->gamma_M_lvl) || !_Dbl(f, &b->gamma_M_particle)
        || !_Dbl(f, &b->gamma_M_hard_fibre) || !_Dbl(f, &b->gamma_M_medium_fibre))
        return 0;
    if (!_Dbl(f, &b->gamma_M_mdf) || !_Dbl(f, &b->gamma_M_soft_fibre) || !_Dbl(f, &b->gamma_M_connections)
        || !_Dbl(f, &b->gamma_M_nail_plates) || !_Dbl(f, nullptr))
        return 0;
    if (!_Dbl(f, &b->gamma_M_steel) || !_Dbl(f, &b->gamma_M_gypsum)) return 0;
    if (!_Int(f, &b->na4_kmod)) return 0;
    if (v < 4) return 1;
    if (!_Int(f, &b->na15_profiled_nails)) return 0;
    if (v < 5) return 1;
    if (!_Int(f, &b->threaded_rods_na)) return 0;
    if (v < 6) return 1;
    if (!_Int(f, &b->ltb_na) || !_Int(f, &b->simplified_fasteners_na)) return 0;
    if (v < 7) return 1;
    // Blocks of versions 3 to 6 end before this line, so their solid and glued laminated timber
    // factors remain at the recommended 1.3 and the accidental one at 1.0, whatever the dropped
    // numbers said.
    if (!_Int(f, &b->na1_index_b) || !_Dbl(f, &b->gamma_M_solid) || !_Dbl(f, &b->gamma_M_glulam)
        || !_Dbl(f, &b->gamma_M_accidental))
        return 0;
    // The service class runs in the outer loop because the file holds the table transposed, five
    // load durations per class. Swapping the loops would still read 15 numbers but put them into
    // the wrong cells.
    for (int sc = 0; sc < 3; sc++)
        for (int ld = 0; ld < 5; ld++)
            if (!_Dbl(f, &b->k_mod[ld][sc])) return 0;
    for (int sc = 0; sc < 3; sc++)
        if (!_Dbl(f, &b->k_def[sc])) return 0;
    // Beam or cantilever runs outside and the check inside, matching the two groups of three that
    // the writer puts out.
    for (int k = 0; k < 2; k++)
        for (int w = 0; w < 3; w++)
            if (!_Dbl(f, &b->deflection_limits[w][k])) return 0;
    if (v < 8) return 1;
    if (!_Int(f, &b->k_cr_method) || !_Dbl(f, &b->k_cr_solid) || !_Dbl(f, &b->k_cr_other)) return 0;
    if (v < 9) return 1;
    if (!_Int(f, &b->w_net_fin_method)) return 0;
    if (v < 10) return 1;
    if (!_Int(f, &b->fire_option) || !_Dbl(f, &b->gamma_M_fire)) return 0;
    if (v <= 10) return 1;
    if (!_Int(f, &b->wall_increase_na21)) return 0;
    // The mark is set only after the value has been read. Index 0 stands for NA.21, 1 for NA.20, 2
    // for NA.8.1.6 and 3 for NA.7, which is the file order and not the order of the struct
    // members.
    read_switches[0] = 1;
    if (v < 12) return 1;
    if (!_Int(f, &b->wall_reduction_na20)) return 0;
    read_switches[1] = 1;
    if (v < 13) return 1;
    if (!_Int(f, &b->tension_reduction_na816)) return 0;
    read_switches[2] = 1;
    if (v < 14) return 1;
    if (!_Int(f, &b->steel_hole_na7)) return 0;
    read_switches[3] = 1;
    if (v < 15) return 1;
    if (!_Dbl(f, &b->k_shape_factor) || !_Dbl(f, &b->k_shape_max)) return 0;
    *read_shape = 1;
    if (v < 16) return 1;
    if (!_Dbl(f, &b->ltb_factor)) return 0;
    if (v < 17) return 1;
    if (!_Dbl(f, &b->gamma_M_clt)) return 0;
    return 1;
}

int Read_NAD_EC5_Params(FILE* f, NadEc5Params* b, int current_format)
{
    if (!b)
        return 0;
    b->version = 0;
    if (!f)
        return 0;
    // The defaults have to be in place before the first number is read, because _Read_Body touches
    // only what the file's version contains. This also overwrites everything the caller had in the
    // block.
    Init_NAD_EC5_Params(b);
    if (!current_format && Seek_NAD_Block_Tag(f, " EC5 Parameter", "#NAD", nullptr) != 1)
        return 0;
    int v = 0;
    int read_switches[4] = { 0, 0, 0, 0 };
    int read_shape = 0;
    // The version comes first and the NA-DE flag second; both stand in front of the versioned
    // body, so even the oldest block supplies the flag that the derived values below depend on.
    int ok = _Int(f, &v) && _Int(f, &b->na_de_flag);
    if (ok) {
        b->version = v;
        // A version 0 block carries one more integer after the flag, which is read and dropped to
        // leave the stream behind the block. _Read_Body then returns at once, and the call
        // succeeds with the recommended values.
        if (v == 0)
            ok = _Int(f, nullptr);
    }
    if (ok)
        ok = _Read_Body(f, b, v, read_switches, &read_shape);
    // Numbers read before the failure stay in the block and the derivation from the NA-DE flag is
    // skipped, so a caller must heed the result before using the values.
    if (!ok) {
        if (NAD_TRACE)
            printf(" EC5:              (failed)\n");
        return 0;
    }
    /* blocks older than the NA-DE switches take them from the NA-DE flag */
    int on = b->na_de_flag != 0;
    // A version 12 block with flag 1 shows the effect: NA.21 and NA.20 keep what the file said,
    // while NA.8.1.6 and NA.7 become 1 and k_shape gets 0.05 and 1.3. With flag 0 the same block
    // gets 0 for both switches and 0.15 and 2.0.
    if (!read_switches[0]) b->wall_increase_na21 = on;
    if (!read_switches[1]) b->wall_reduction_na20 = on;
    if (!read_switches[2]) b->tension_reduction_na816 = on;
    if (!read_switches[3]) b->steel_hole_na7 = on;
    if (!read_shape) {
        b->k_shape_factor = on ? 0.05 : 0.15;
        b->k_shape_max = on ? 1.3 : 2.0;
    }
    if (NAD_TRACE)
        printf(" EC5: version=%2d  (ok)\n", v);
    return 1;
}

/* Blocks of version 9 or less count as equal; otherwise exact compare. */
int Compare_NAD_EC5_Params(const NadEc5Params* a, const NadEc5Params* b)
{
    if (!a || !b)
        return 1;
    // The version test comes before any value is looked at, so even blocks with different NA-DE
    // flags count as equal here. One old block is enough: version 17 against version 9 gives 0.
    if (a->version <= 9 || b->version <= 9)
        return 0;
    const int ints_a[] = { a->na_de_flag, a->na1_load_duration, a->na11_penetration, a->na4_kmod,
                           a->na15_profiled_nails, a->threaded_rods_na, a->ltb_na,
                           a->simplified_fasteners_na, a->na1_index_b, a->k_cr_method,
                           a->w_net_fin_method, a->wall_reduction_na20, a->wall_increase_na21,
                           a->tension_reduction_na816, a->steel_hole_na7 };
    const int ints_b[] = { b->na_de_flag, b->na1_load_duration, b->na11_penetration, b->na4_kmod,
                           b->na15_profiled_nails, b->threaded_rods_na, b->ltb_na,
                           b->simplified_fasteners_na, b->na1_index_b, b->k_cr_method,
                           b->w_net_fin_method, b->wall_reduction_na20, b->wall_increase_na21,
                           b->tension_reduction_na816, b->steel_hole_na7 };
    // ints_a and ints_b are compared by position, so a member added to one list must be added at
    // the same place in the other. The two lists of doubles below follow the same rule.
    for (size_t i = 0; i < sizeof ints_a / sizeof ints_a[0]; i++)
        if (ints_a[i] != ints_b[i])
            return 1;
    const double dbl_a[] = { a->gamma_M_lvl, a->gamma_M_particle, a->gamma_M_hard_fibre,
                             a->gamma_M_medium_fibre, a->gamma_M_mdf, a->gamma_M_soft_fibre,
                             a->gamma_M_connections, a->gamma_M_nail_plates, a->gamma_M_steel,
                             a->gamma_M_gypsum, a->gamma_M_solid, a->gamma_M_glulam,
                             a->gamma_M_accidental, a->k_cr_solid, a->k_cr_other, a->k_shape_factor,
                             a->k_shape_max, a->ltb_factor, a->gamma_M_clt };
    const double dbl_b[] = { b->gamma_M_lvl, b->gamma_M_particle, b->gamma_M_hard_fibre,
                             b->gamma_M_medium_fibre, b->gamma_M_mdf, b->gamma_M_soft_fibre,
                             b->gamma_M_connections, b->gamma_M_nail_plates, b->gamma_M_steel,
                             b->gamma_M_gypsum, b->gamma_M_solid, b->gamma_M_glulam,
                             b->gamma_M_accidental, b->k_cr_solid, b->k_cr_other, b->k_shape_factor,
                             b->k_shape_max, b->ltb_factor, b->gamma_M_clt };
    for (size_t i = 0; i < sizeof dbl_a / sizeof dbl_a[0]; i++)
        if (dbl_a[i] != dbl_b[i])
            return 1;
    // Equal bytes settle the common case quickly. Different bytes alone do not prove a difference,
    // since 0.0 and -0.0 compare equal, so the loops decide by value.
    if (memcmp(a->k_mod, b->k_mod, sizeof a->k_mod) != 0 || memcmp(a->k_def, b->k_def, sizeof a->k_def) != 0
        || memcmp(a->deflection_limits, b->deflection_limits, sizeof a->deflection_limits) != 0) {
        for (int i = 0; i < 5; i++)
            for (int j = 0; j < 3; j++)
                if (a->k_mod[i][j] != b->k_mod[i][j])
                    return 1;
        for (int i = 0; i < 3; i++)
            if (a->k_def[i] != b->k_def[i] || a->deflection_limits[i][0] != b->deflection_limits[i][0]
                || a->deflection_limits[i][1] != b->deflection_limits[i][1])
                return 1;
    }
    return 0;
}

void Copy_NAD_EC5_Params(NadEc5Params* dst, const NadEc5Params* src)
{
    if (!dst || !src)
        return;
    // The version is saved around the assignment because that replaces the whole struct. The
    // tables are arrays inside it and come along by value, as does the NA-DE flag.
    int version = dst->version;
    *dst = *src;
    dst->version = version;
}

/* ---- display flags and print ---------------------------------------------------- */

int NAD_EC5_RULE_FLAGS[9];

// Starts with everything shown and then narrows it. Masks in the display filter decide alone when
// there are any; otherwise the selected application does, and one not named below keeps all nine
// flags at 1.
void Load_NAD_EC5_Rule_Flags()
{
    int* F = NAD_EC5_RULE_FLAGS;
    for (int p = 0; p < 9; p++)
        F[p] = 1;
    if (NAD_Display_Filter_Has_Masks()) {
        for (int p = 0; p < 9; p++)
            F[p] = Is_NAD_Rule_Shown(5, p);
        return;
    }
    int application = Select_NAD_Display_Filter_Item();
    if (NAD_Display_Filter_Shows_All())
        return;
    // Both applications lose the long table of flag 7. The k_shape table of flag 8 remains for 242
    // only, so 220 ends with flags 0 to 6 set.
    if (application == 220 || application == 242) {
        F[7] = 0;
        F[8] = application == 242;
    } else if (application >= 73 && application <= 76) {
        // For applications 73 to 76 just the long table remains. Print_NAD_EC5_Params then writes
        // the title, skips to that table and appends the k_cr text, because flag 5 is off.
        for (int p = 0; p < 9; p++)
            F[p] = p == 7;
    }
}

// Adds only the lines of the German k_cr rules and nothing for na_de 0. The table must already be
// open through _K_Cr_Head, and the caller closes it. The rules are printed as formulas, not
// evaluated: for softwood with fv,k = 4.0 the reader gets 2.0 / 4.0 = 0.5.
static void _K_Cr_Table(FILE* s, int na_de)
{
    if (na_de) {
        fprintf(s, " k╬\\cr╬r = 2.0/fv,k   für Nadelholz\n");
        fprintf(s, " k╬\\cr╬r = 0.67       für Laubholz\n");
        fprintf(s, " k╬\\cr╬r = 2.5/fv,k   für Brettschichtholz\n");
        fprintf(s, " k╬\\cr╬r = 1.0        sonst\n");
    }
}

// Opens the table and leaves it open, so each caller must add its rows and then #END_OF_TEXT.
static void _K_Cr_Head(FILE* s)
{
    fprintf(s, "#SHOWTABLE\n0 1 2\n");
    fprintf(s, " Rissfaktor\n");
    fprintf(s, " Rissfaktor k╬\\cr╬r zur Festlegung der effektiven Querschnittsbreite\n");
    fprintf(s, " bei der Ermittlung der Schubspannungen aus Querkraft\n");
    fprintf(s, "0 0 -1 -1 0\n");
}

static const char* _Choice(int on, const char* yes, const char* no)
{
    return on ? yes : no;
}

int Print_NAD_EC5_Params(FILE* s)
{
    const NadEc5Params* b = Get_NAD_EC5_Params();
    if (!s || !b)
        return 0;
    // Reloading at every print overwrites the global flags, so values set there by hand beforehand
    // have no effect on the output.
    Load_NAD_EC5_Rule_Flags();
    const int* F = NAD_EC5_RULE_FLAGS;
    PRL_setFlags(s, 896);
    PRL_setMarginsCM(s, 1, 0, 0);
    PRL_reserveSpaceCM(s, 6.0);
    // Flag 8 is left out of this test: the k_shape table alone does not bring the title block with
    // it.
    if (F[0] || F[1] || F[2] || F[3] || F[4] || F[5] || F[6] || F[7]) {
        fprintf(s, "#SHOWTABLE\n1 3 0\n");
        fprintf(s, " Ausgewählte Nachweisparameter des nationalen Anhangs\n");
        fprintf(s, " %s\n", Get_NAD_Name());
        fprintf(s, " \n");
        fprintf(s, " DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n");
        fprintf(s, "0 0 0 0 0\n");
        PRL_setYPositionCM(s, 1, -0.5);
        // Remembers the height under the title in slot 4, which the safety factor table uses below
        // to start a second column.
        if (F[0])
            PRL_storeYPosition(s, 4);
    }
    if (F[1]) {
        fprintf(s, "#SHOWTABLE\n0 1 0\n");
        fprintf(s, " Materialsicherheitsbeiwerte\n");
        fprintf(s, "1 0 -1 -1 2\n 27 45\n");
        fprintf(s, " Bemessungssituation         Holzart            Wert\n");
        fprintf(s, " ständig und vorübergehend   Vollholz           %.2f\n", b->gamma_M_solid);
        fprintf(s, "                             Brettschichtholz   %.2f\n", b->gamma_M_glulam);
        fprintf(s, " außergewöhnlich             alle Arten         %.2f\n", b->gamma_M_accidental);
        fprintf(s, " Brandschutz                 alle Arten         %.2f\n", b->gamma_M_fire);
        fprintf(s, "#END_OF_TEXT\n");
        // Back at the stored height and with a margin of 11.0 cm, the tables that follow stand
        // beside the safety factors instead of below them. This needs the position stored above,
        // hence the same test of flag 0.
        if (F[0]) {
            PRL_restoreYPosition(s, 4);
            PRL_setMarginsCM(s, 1, 11.0, 0);
        }
    }
    if (F[2]) {
        fprintf(s, "#SHOWTABLE\n0 1 0\n");
        fprintf(s, " Modifikationsbeiwerte\n");
        fprintf(s, "2 0 -1 -1 1\n 10\n");
        fprintf(s, "            Nutzungsklasse\n");
        fprintf(s, " KLED        1     2     3\n");
        static const char* const CLASSES[5] = {
            " ständig    ", " lange      ", " mittel     ", " kurz       ", " sehr kurz  "
        };
        for (int i = 0; i < 5; i++)
            fprintf(s, "%s%.2f  %.2f  %.2f\n", CLASSES[i], b->k_mod[i][0], b->k_mod[i][1], b->k_mod[i][2]);
        fprintf(s, "#END_OF_TEXT\n");
    }
    if (F[3]) {
        fprintf(s, "#SHOWTABLE\n0 1 0\n");
        fprintf(s, " Verformungsbeiwerte\n");
        fprintf(s, "2 0 -1 -1 1\n 10\n");
        fprintf(s, "            Nutzungsklasse\n");
        fprintf(s, " KLED        1     2     3\n");
        fprintf(s, " k╬\\def╬r =     %.2f  %.2f  %.2f\n", b->k_def[0], b->k_def[1], b->k_def[2]);
        fprintf(s, "#END_OF_TEXT\n");
    }
    if (F[4]) {
        const double (*d)[2] = b->deflection_limits;
        fprintf(s, "#SHOWTABLE\n0 1 1\n");
        fprintf(s, " Verformungsgrenzwerte\n");
        fprintf(s, " gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2\n");
        fprintf(s, "1 0 -1 -1 1\n 10\n");
        fprintf(s, " Nachweis     normal    Kragarm\n");
        fprintf(s, " w╬\\inst╬r         l/%3.0f    l/%3.0f\n", d[0][0], d[0][1]);
        fprintf(s, " w╬\\fin╬r          l/%3.0f    l/%3.0f\n", d[1][0], d[1][1]);
        fprintf(s, " w╬\\net,fin╬r      l/%3.0f    l/%3.0f\n", d[2][0], d[2][1]);
        fprintf(s, "#END_OF_TEXT\n");
        // Ends the second column by taking the margin back to 0, so that the wider texts that
        // follow use the full width again.
        if (F[0]) {
            PRL_setMarginsCM(s, 1, 0, 0);
            PRL_setYPositionCM(s, 1, -6.2);
        }
    }
    if (F[5]) {
        _K_Cr_Head(s);
        // The method picks the text here. When flag 5 is off, the k_cr text follows the long table
        // instead, and there the NA-DE flag picks it.
        if (b->k_cr_method == 1) {
            fprintf(s, "k╬\\cr╬r = 0.67   für Voll- und Brettschichtholz\n");
            fprintf(s, "k╬\\cr╬r = 1.00   sonst                         \n");
        } else {
            _K_Cr_Table(s, 1);
        }
        fprintf(s, "#END_OF_TEXT\n");
    }
    if (F[8]) {
        fprintf(s, "#SHOWTABLE\n0 2 0\n");
        fprintf(s, " Abminderungsfaktor zum Nachweis der Torsionsspannungen:\n");
        // With the recommended 0.15 and 2.0, a section of h/b = 4 gets 1 + 0.15 * 4 = 1.6, while
        // h/b = 8 would give 2.2 and is held at 2.0.
        fprintf(s, " k╬\\shape╬r = 1 + %.2f h/b, jedoch maximal %.2f\n", b->k_shape_factor, b->k_shape_max);
        fprintf(s, "0 0 0 0 0\n");
    }
    if (F[6]) {
        fprintf(s, "#SHOWTABLE\n0 3 1\n");
        fprintf(s, " Ermittlung der Netto-Enddurchbiegung nach EC5 (7.2): \n");
        fprintf(s, " w╬\\net,fin╬r = w╬\\inst╬r + w╬\\creep╬r - w╬\\c╬r   mit w╬\\inst╬r aus\n");
        if (b->w_net_fin_method == 1) {
            fprintf(s, " charakteristischer Kombination\n");
            fprintf(s, " gemäß EC5 (7.2) (2.2)...(2.5)\n");
        } else {
            fprintf(s, " quasiständiger Kombination\n");
            fprintf(s, " gemäß NAD Deutschland Änderung A1, (NA.A1)\n");
        }
        fprintf(s, "0 0 0 0 0\n");
    }
    if (F[0]) {
        fprintf(s, "#SHOWTABLE\n0 2 0\n");
        fprintf(s, " Ermittlung der bezogenen Kippschlankheit beim Biegedrillknicknachweis (nur für Brettschichtholz):\n");
        fprintf(s, " Faktor gemäß NCI Zu 6.3.3(2) = %.2f\n", b->ltb_factor);
        fprintf(s, "0 0 0 0 0\n");
    }
    // The result is 0 here even when tables were written above, so it does not tell a caller that
    // the list is empty.
    if (!F[7])
        return 0;

    fprintf(s, "#SHOWTABLE\n0 0 0\n");
    fprintf(s, "1 0 -1 -1 2\n 12 42\n");
    fprintf(s, " Kapitel      Wert                          Bedeutung\n");
    // Both texts are padded to 29 characters so that the meaning starts in the same column for
    // either choice. The other switches with a separate meaning follow this; a changed text has to
    // keep the width.
    fprintf(s, " 2.3.1.2(2)P  %s Zuordnung von Einwirkungen zu Klassen der Lasteinwirkungsdauer\n",
            _Choice(b->na1_load_duration, "Tabelle NA.1 anwenden        ", "Tabelle NA.1 nicht anwenden  "));
    fprintf(s, "\n");
    fprintf(s, " 2.4.1                                      Teilsicherheitsbeiwerte\n");
    fprintf(s, " Tab. 2.3     " G_GAMMA "╬\\M╬r = %.2lf                     Vollholz\n", b->gamma_M_solid);
    const char* const PRODUCTS[] = { "Brettschichtholz", "Brettsperrholz", "LVL, Sperrholz, OSB", "Spanplatten",
                                     "Harte Faserplatten", "Mittelharte Faserplatten", "MDF-Faserplatten",
                                     "Weiche Faserplatten", "Verbindungen", "Nagelplatten" };
    // VALUES and PRODUCTS are paired by index and the loop count of 10 is fixed, so a new product
    // needs an entry at the same place in both and a higher count. Solid timber is printed before
    // the loop because its line carries the table number.
    const double VALUES[] = { b->gamma_M_glulam, b->gamma_M_clt, b->gamma_M_lvl, b->gamma_M_particle,
                              b->gamma_M_hard_fibre, b->gamma_M_medium_fibre, b->gamma_M_mdf,
                              b->gamma_M_soft_fibre, b->gamma_M_connections, b->gamma_M_nail_plates };
    for (int i = 0; i < 10; i++)
        fprintf(s, "              " G_GAMMA "╬\\M╬r = %.2lf                     %s\n", VALUES[i], PRODUCTS[i]);
    int r;
    // The steel and gypsum factors and the rule switches appear only for a block flagged as NA-DE.
    // Otherwise the table ends after the product factors.
    if (b->na_de_flag) {
        fprintf(s, "              " G_GAMMA "╬\\M╬r = %.2lf                     %s\n", b->gamma_M_steel, "Stahl in Verbindungen");
        fprintf(s, "              " G_GAMMA "╬\\M╬r = %.2lf                     %s\n", b->gamma_M_gypsum, "Gipskarton, etc.");
        fprintf(s, "\n");
        fprintf(s, " 3.1.3        %s Modifikationsbeiwerte\n",
                _Choice(b->na4_kmod, "Tabelle NA.4 anwenden        ", "Tabelle NA.4 nicht anwenden  "));
        fprintf(s, "\n");
        fprintf(s, " 8.3.2        %s f╬\\ax╬r, f╬\\head╬r für profilierte Nägel\n",
                _Choice(b->na15_profiled_nails, "Tabelle NA.15 anwenden       ", "Tabelle NA.15 nicht anwenden "));
        fprintf(s, "\n");
        fprintf(s, " 8.3.1.2      %s Einschlagtiefen > 4 d\n",
                _Choice(b->na11_penetration, "NA.11 anwenden               ", "NA.11 nicht anwenden         "));
        fprintf(s, "\n");
        fprintf(s, " 8.5.3 (2)    %s Gewindestangen zulassen\n",
                _Choice(b->threaded_rods_na, "Gewindestangen nach NAD      ", "keine Gewindestangen         "));
        fprintf(s, "\n");
        fprintf(s, " 6.3.3 (7)    %s Biegedrillknicknachweis\n",
                _Choice(b->ltb_na, "Biegedrillknicken nach NAD   ", "Biegedrillknicken nach EC 5  "));
        fprintf(s, "\n");
        fprintf(s, " 8.2.4 (1)    %s Verbindungsmittel\n",
                _Choice(b->simplified_fasteners_na, "vereinfachtes Verf. nach NAD ", "Verfahren nach EC 5          "));
        fprintf(s, "\n");
        // From here on the chosen text fills the value and the meaning column together, with the
        // spaces inside it bridging the gap between them.
        fprintf(s, " 9.2.4.2      %s\n", _Choice(b->wall_reduction_na20,
                "Abminderung der Tragf.        bei hor. Stoß und kurzen Tafeln", "Keine Abminderung der Tragf."));
        fprintf(s, " (NA.20)  \n");
        fprintf(s, " 9.2.4.2      %s\n", _Choice(b->wall_increase_na21,
                "Erhöhung der char. Tragf.     bei Schwellenpressung um 20%", "Keine Erhöhung der char. Tragf."));
        fprintf(s, " (NA.21)  \n");
        fprintf(s, " 6.1          %s\n", _Choice(b->tension_reduction_na816,
                "Abm. der Zugfestigkeit        bei sym. ausgeführten Zugverbindungen.",
                "keine Abm. der Zugfestigkeit      bei sym. ausgeführten Zugverbindungen."));
        fprintf(s, " (NA.8.1.6)  \n");
        fprintf(s, " 8.6          %s\n", _Choice(b->steel_hole_na7,
                "Bohrlochdurchmesser bei       Stahlteilen um 1mm erhöhen",
                "keine Erhöhung des Bohrlochdurchmessers bei Stahlteilen"));
        fprintf(s, " (NA.7)  \n");
        fprintf(s, "\n");
        fprintf(s, "#END_OF_TEXT\n");
        // The long table is closed first, because _K_Cr_Head opens a new one. The test of flag 5
        // keeps the k_cr text from appearing twice.
        if (!F[5]) {
            _K_Cr_Head(s);
            _K_Cr_Table(s, 1);
        }
        fprintf(s, "\n");
    } else {
        fprintf(s, "\n");
        fprintf(s, "\n");
        fprintf(s, "#END_OF_TEXT\n");
        if (!F[5]) {
            _K_Cr_Head(s);
            fprintf(s, " k╬\\cr╬r = 0.67   für Voll- und Brettschichtholz\n");
            fprintf(s, " k╬\\cr╬r = 1.00   sonst                         \n");
        }
    }
    fprintf(s, "\n");
    // Only this last output reaches the caller; the results of the earlier ones are not looked at.
    r = fprintf(s, "#END_OF_TEXT\n");
    return r;
}
