/* Printed EN 1992 annex tables (EN 1992-1-1, EN 1992-1-2, EN 1992-2) and
   the EN 1992 rule groups that decide which rows are shown.
   The Greek letters and signs are the print font's
   (platform/print_symbols.h). A field whose form option holds 1
   is a constant, any other option the coefficient of the function form. */
#include "nad/nad_print.h"
#include "nad/nad.h"
#include "nad/nad_filter.h"
#include "nad/standards.h"
#include "platform/diduvudoder.h"
#include "platform/print_symbols.h"
#include "platform/vodudiredu.h"

// Writes the EN 1992 annex tables for the main, fire and bridge parts and works out which of the
// 33 rule groups are on. Load_NAD_EC2_Rule_Flags fills this shared array from the display filter's
// masks or, without masks, from defaults and the row of the host application. The row helpers read
// the array through G(), so it must be loaded before they run; each public printer does that
// itself. Print_NAD_EC2_Tables writes the heading, then the main table, then the fire table with
// group 27 and the bridge table with group 31.
int nad_ec2_rule_flags[NAD_EC2_RULE_GROUPS];

/* Groups added to 30, 2 and 0 by host application when its filter item
   carries no masks; -1 ends a row. */
struct Ec2ApplicationGroups {
    // One or two application numbers that share the row; 0 fills an unused second place.
    int applications[2];
    // Takes group 30 off once the groups are added. The two rows that set it, 114 and 115, also
    // list group 31, so one of the two groups is still on.
    int clear_30;
    // Room for 23 groups and the closing -1; the longest row has 21. Places left unfilled are 0,
    // which is itself a valid group, so a row without its -1 would be read past the end of the
    // array.
    int groups[24];
};

// The search stops at the first row that matches, so an application number belongs in one row
// only. Applications not listed keep just the groups 0, 2 and 30, unless the filter shows
// everything.
static const Ec2ApplicationGroups APPLICATION_GROUPS[] = {
    { { 58, 0 }, 0, { 3, 4, 6, 10, 14, 18, 21, 24, -1 } },
    { { 56, 0 }, 0, { 1, 3, 4, 10, 14, 18, 24, 26, -1 } },
    { { 50, 54 }, 0, { 1, 3, 4, 5, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 24, 25, 26, 27, 28, 29, 31, -1 } },
    { { 104, 0 }, 0, { 1, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, -1 } },
    { { 114, 0 }, 1, { 1, 3, 10, 11, 17, 18, 21, 24, 31, -1 } },
    { { 115, 0 }, 1, { 1, 3, 10, 11, 17, 18, 21, 24, 25, 26, 31, -1 } },
    { { 105, 0 }, 0, { 1, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25, 26, -1 } },
    { { 32, 0 }, 0, { 1, 3, 4, 6, 7, 10, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 27, 29, -1 } },
    { { 33, 84 }, 0, { 1, 3, 4, 10, 11, 12, 14, 17, 18, 24, 25, 27, 28, -1 } },
    { { 94, 0 }, 0, { 1, 3, 4, 8, 18, 25, 26, -1 } },
    { { 103, 0 }, 0, { 1, 3, 4, 10, 14, 17, 18, 21, 24, 25, 26, -1 } },
    { { 121, 0 }, 0, { 1, 3, 4, 10, 14, 17, 18, 21, 24, -1 } },
    { { 220, 0 }, 0, { 1, 3, 4, 9, 10, 14, 17, 18, 21, 24, 25, -1 } },
    { { 242, 0 }, 0, { 1, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25, -1 } },
};

// Rebuilds all flags from scratch on each call. There are two separate ways: with masks the filter
// alone decides and the function returns early; without masks the application table decides, and
// the "shows all" setting can widen the result.
void Load_NAD_EC2_Rule_Flags()
{
    int* G = nad_ec2_rule_flags;
    for (int i = 0; i < NAD_EC2_RULE_GROUPS; i++)
        G[i] = 0;
    int application = CurOb_Application_Number();
    if (NAD_Display_Filter_Has_Masks()) {
        for (int i = 0; i < NAD_EC2_RULE_GROUPS; i++)
            G[i] = Is_NAD_Rule_Shown(2, i);
        // Keeps at least one of the groups 30 and 31 on. The partial factors, for example, need
        // group 30 in the main table and group 31 in the bridge table; with both off they would
        // appear nowhere, even with group 0 on.
        if (!G[30] && !G[31]) {
            if (application == 114 || application == 115)
                G[31] = 1;
            else
                G[30] = 1;
        }
        return;
    }
    // The starting set for every application. The matching row can only add to it, apart from
    // clear_30.
    G[30] = G[2] = G[0] = 1;
    G[31] = 0;
    for (const Ec2ApplicationGroups& row : APPLICATION_GROUPS) {
        if (application != row.applications[0] && application != row.applications[1])
            continue;
        // Application 114, for example, starts with 0, 2 and 30, gains 1, 3, 10, 11, 17, 18, 21,
        // 24 and 31 and then loses 30. Its concrete factors are thus shown with the bridge values
        // and not a second time in the main table.
        for (int k = 0; row.groups[k] >= 0; k++)
            G[row.groups[k]] = 1;
        if (row.clear_30)
            G[30] = 0;
        break;
    }
    // Runs last, so it overrides the application row as a whole: group 30 comes back even for 114
    // and 115.
    if (NAD_Display_Filter_Shows_All())
        for (int i = 0; i < NAD_EC2_RULE_GROUPS; i++)
            G[i] = 1;
}

// Reads the flags as the last load left them. The index is not checked and must lie in 0 to 32.
static int G(int group)
{
    return nad_ec2_rule_flags[group];
}

// Leaves the record open after the head line; the calling printer writes the end marker after its
// last row.
static void _Value_Record(FILE* s)
{
    fprintf(s, "#SHOWTABLE\n0 0 0\n");
    fprintf(s, "1 0 -1 -1 2\n 12 42\n");
    fprintf(s, " Kapitel      Wert                          Bedeutung\n");
}

/* 2.4.2.4(1): persistent row and, with group 1, the three further
   situations. */
static void _Partial_Factor_Rows(FILE* s, const double* gamma_c, const double* gamma_s)
{
    // The order of these texts fixes the order of both factor arrays: 0 persistent, 1 fatigue, 2
    // earthquake, 3 accidental. Each text carries its own line end, since the row format below has
    // none.
    static const char* const SITUATIONS[4] = {
        "ständige und vorübergehende Bemessungssituation\n", "Bemessungssituation für Ermüdung\n",
        "Bemessungssituation für Erdbeben\n", "außergewöhnliche Bemessungssituation\n"
    };
    fprintf(s, " 2.4.2.4(1)                                 Teilsicherheitsbeiwerte für Beton und Betonstahl\n");
    // With group 1 on, both arrays are read up to index 3, so main and bridge callers alike must
    // pass four entries.
    int n = G(1) ? 4 : 1;
    for (int i = 0; i < n; i++)
        fprintf(s, "              " G_GAMMA "╬\\c╬r = %-5.2lf  " G_GAMMA "╬\\s╬r = %-5.2lf        %s", gamma_c[i], gamma_s[i],
                SITUATIONS[i]);
}

// Prints the minimum shear resistance either as a finished value or as the coefficient of its
// formula, which is shown and not evaluated. The coefficient has four decimals because a value
// such as 0.0525 would be rounded with three. "╬/" opens an exponent in the same way as "╬\" opens
// a subscript. The row has no meaning text, as it continues the row above it.
static void _V_Min_Row(FILE* s, int option, double factor)
{
    if (option == 1)
        fprintf(s, "              " G_NU "╬\\min╬r = %-5.3lf                  \n", factor);
    else
        fprintf(s, "              " G_NU "╬\\min╬r = %6.4lf/" G_GAMMA "╬\\c╬r k╬/3/2╬r f╬\\ck╬r╬/1/2╬r  \n", factor);
}

// Both forms leave the line open so that they can share the meaning text. A stored 0.6 prints as
// "0.600" with option 1, otherwise as "0.600(1 - fck/250)"; for fck = 30 the reader gets 0.6 *
// 0.88 = 0.528 from that.
static void _Nu1_Row(FILE* s, int option, double nu1)
{
    if (option == 1)
        fprintf(s, "              " G_NU "╬\\1╬r = %-5.3lf                    ", nu1);
    else
        fprintf(s, "              " G_NU "╬\\1╬r = %-5.3lf(1 - f╬\\ck╬r/250)       ", nu1);
    fprintf(s, "Beiwert zur Ermittlung der maximalen Querkrafttragfähigkeit\n");
}

static void _As_Min_Column_Row(FILE* s, int option, double value, double lower)
{
    if (option == 1)
        fprintf(s, " 9.5.2(2)     A╬\\s,min╬r = %-5.2lf        ", value);
    else
        fprintf(s, " 9.5.2(2)     A╬\\s,min╬r = %5.3lf N╬\\Ed╬r/f╬\\yd╬r", value);
    // A lower bound of practically zero means that there is none, and the row stays on one line.
    // With 0.002 a second line "0.002 Ac" with the sign for "at least" follows. The meaning text
    // is written afterwards, so it ends up on whichever line is the last.
    if (lower > 0.0001)
        fprintf(s, "\n                     " G_GE " %-5.3lf A╬\\c╬r     ", lower);
    fprintf(s, "        Mindestbewehrung für Stützen [cm²]\n");
}

/* Partial factors, concrete strength factors and the concrete cover (sections 2 to 4). */
static void _Materials_And_Cover(FILE* s, const NadEc2Params* b)
{
    // Group 30 guards the rows whose values differ for bridges. Apart from the serviceability
    // factors below, each row that needs it here has a counterpart in Print_NAD_EC2_Bridge_Params
    // with a value of its own.
    if (G(30) && G(0)) {
        _Partial_Factor_Rows(s, b->gamma_c, b->gamma_s);
        fprintf(s, " 2.4.2.4(2)   " G_GAMMA "╬\\c╬r = %-5.2lf  " G_GAMMA "╬\\s╬r = %-5.2lf        Grenzzustand der Gebrauchstauglichkeit\n",
                b->gamma_c_sls, b->gamma_s_sls);
    }
    if (G(30) && G(2))
        fprintf(s, " 3.1.6(1)P    " G_ALPHA_2 "╬\\cc╬r = %-5.2lf                   Abminderungsbeiwert für die Betondruckfestigkeit\n",
                b->alpha_cc);
    if (G(30) && G(3))
        fprintf(s, " 3.1.6(2)P    " G_ALPHA_2 "╬\\ct╬r = %-5.2lf                   Abminderungsbeiwert für die Betonzugfestigkeit\n",
                b->alpha_ct);
    if (G(6)) {
        fprintf(s, " 4.4.1.2(5)   Exp.Kl.  C╬\\min,dur╬r  " G_DELTA "c╬\\dur," G_GAMMA "╬r    Mindestbetondeckung in Abhängigkeit von der\n");
        for (int i = 0; i < 12; i++) {
            if (i == 0)
                fprintf(s, "              %5s      %-5.2lf     %-5.2lf    Expositionsklasse C╬\\min,dur╬r [cm]\n",
                        b->exposure_class[i], b->c_min_dur[i], b->delta_c_dur_gamma[i]);
            else if (i == 1)
                fprintf(s, " 4.4.1.2(6)   %5s      %-5.2lf     %-5.2lf    Mindestbetondeckung: additives Sicherheitselement " G_DELTA "c╬\\dur," G_GAMMA "╬r [cm]\n",
                        b->exposure_class[i], b->c_min_dur[i], b->delta_c_dur_gamma[i]);
            else
                fprintf(s, "              %5s      %-5.2lf     %-5.2lf    \n", b->exposure_class[i], b->c_min_dur[i],
                        b->delta_c_dur_gamma[i]);
        }
        fprintf(s, " 4.4.1.2(7)   " G_DELTA "c╬\\dur,st╬r  = %-5.2lf             Mindestbetondeckung: Verwendung von rostfreiem Stahl [cm]\n",
                b->delta_c_dur_st);
        fprintf(s, " 4.4.1.2(8)   " G_DELTA "c╬\\dur,add╬r = %-5.2lf             Mindestbetondeckung: Beton mit zusätzlichem Schutz [cm]\n",
                b->delta_c_dur_add);
        fprintf(s, " 4.4.1.3(1)P  " G_DELTA "c╬\\dev╬r     = %-5.2lf             Vorhaltemaß für die Betondeckung [cm]\n",
                b->delta_c_dev);
    }
}

/* Imperfection, redistribution and slenderness (section 5). */
static void _Structural_Analysis(FILE* s, const NadEc2Params* b, int na_de)
{
    // The inclination is stored as its denominator: 200 prints as "1/200".
    if (G(32))
        fprintf(s, " 5.2(6)       " G_THETA "╬\\0╬r = 1/%-5.0lf                  Imperfektion: Grundwert der Schiefstellung\n",
                b->theta0_denominator);
    if (G(7)) {
        // The entries 0 to 5 are k1 to k6. Only k2 and k4 have a function form, so only they look
        // at an option. With a coefficient of 1.25 and an ultimate strain of 0.0035 the printed
        // formula gives 1.25 * (0.6 + 0.4) = 1.25.
        const double* k = b->k_redistribution;
        fprintf(s, " 5.5(4)       k╬\\1╬r = %-5.2lf                    Umlagerung: Beiwerte zur Ermittlung des erlaubten\n", k[0]);
        if (b->opt_k2 == 1)
            fprintf(s, "              k╬\\2╬r = %-5.2lf                    ", k[1]);
        else
            fprintf(s, "              k╬\\2╬r = %-5.2lf(0.6+0.0014/" G_EPS "╬\\cu2╬r)   ", k[1]);
        fprintf(s, "            Umlagerungsverhältnisses\n");
        fprintf(s, "              k╬\\3╬r = %-5.2lf                                \n", k[2]);
        if (b->opt_k4 == 1)
            fprintf(s, "              k╬\\4╬r = %-5.2lf                    ", k[3]);
        else
            fprintf(s, "              k╬\\4╬r = %-5.2lf(0.6+0.0014/" G_EPS "╬\\cu2╬r)   ", k[3]);
        fprintf(s, "            \n");
        fprintf(s, "              k╬\\5╬r = %-5.2lf                                \n", k[4]);
        fprintf(s, "              k╬\\6╬r = %-5.2lf                                \n", k[5]);
    }
    if (G(8)) {
        // The order of the tests matters: a constant is printed even when the NA-DE flag is set,
        // and only the function form is replaced by a reference to NA-DE. The rows for groups 21,
        // 24 and 26 follow the same order. In the general form a factor of 20 with n = 0.25 means
        // a limit of 20 / 0.5 = 40.
        if (b->opt_lambda_lim == 1)
            fprintf(s, " 5.8.3.1(1)   " G_LAMBDA "╬\\lim╬r = %-5.2lf                  ", b->lambda_lim_factor);
        else if (na_de)
            fprintf(s, " 5.8.3.1(1)   " G_LAMBDA "╬\\lim╬r s. NA-DE                 ");
        else
            fprintf(s, " 5.8.3.1(1)   " G_LAMBDA "╬\\lim╬r = %-5.2lf / n╬/1/2╬r           ", b->lambda_lim_factor);
        fprintf(s, "Grenzwert der Schlankheit für Einzeldruckglieder\n");
    }
    if (G(9)) {
        fprintf(s, " 5.8.6(3)     " G_GAMMA "╬\\cE╬r = %-5.2lf                   Teilsicherheitsbeiwert für den E-Modul beim Nachweis\n",
                b->gamma_cE);
        fprintf(s, "                                            der Knicksicherheit (Th. II. O. im Zust. 2)\n");
    }
}

/* Shear, torsion, joints and fatigue (section 6). */
static void _Ultimate_Limit_States(FILE* s, const NadEc2Params* b)
{
    // Needs the shear group and group 30 together. With group 10 alone, only the row 6.2.2(6)
    // below is left of the shear rows up to 6.2.3; it has no counterpart in the bridge table.
    if (G(10) && G(30)) {
        fprintf(s, " 6.2.2(1)     C╬\\Rd,c╬r = %5.2lf / " G_GAMMA "╬\\c╬r            Beiwerte zur Ermittlung des Querkraftwiderstandes\n",
                b->c_rd_c);
        _V_Min_Row(s, b->opt_v_min, b->v_min_factor);
        fprintf(s, "              k╬\\1╬r = %-5.2lf                    \n", b->k1_shear);
    }
    if (G(10)) {
        if (b->opt_nu_shear == 1)
            fprintf(s, " 6.2.2(6)     " G_NU "╬\\V╬r = %-5.3lf                    ", b->nu_shear);
        else
            fprintf(s, " 6.2.2(6)     " G_NU "╬\\V╬r = %-5.3lf(1 - f╬\\ck╬r/250)       ", b->nu_shear);
        fprintf(s, "Festigkeitsabminderungsbeiwert für Querkraft\n");
    }
    if (G(11)) {
        // Torsion has a coefficient of its own but shares the form option with shear, so a change
        // of opt_nu_shear alters both rows.
        if (b->opt_nu_shear == 1)
            fprintf(s, " 6.3.2(4)     " G_NU "╬\\T╬r = %-5.3lf                    ", b->nu_torsion);
        else
            fprintf(s, " 6.3.2(4)     " G_NU "╬\\T╬r = %-5.3lf(1 - f╬\\ck╬r/250)       ", b->nu_torsion);
        fprintf(s, "Festigkeitsabminderungsbeiwert für Torsion\n");
    }
    // The same condition as above is tested a second time so that the rows stay in the order of
    // the clauses, with 6.2.2(6) and torsion in between.
    if (G(10) && G(30)) {
        fprintf(s, " 6.2.3(2)     min cot " G_THETA " = %-5.2lf             untere Grenze der Druckstrebenneigung\n",
                b->cot_theta_min);
        fprintf(s, "              max cot " G_THETA " = %-5.2lf             obere Grenze der Druckstrebenneigung\n",
                b->cot_theta_max);
        fprintf(s, " 6.2.3(3)     " G_ALPHA_2 "╬\\cw╬r = %-5.2lf                   Beiwert zur Berücksichtigung des Spannungszustands im Druckgurt\n",
                b->alpha_cw);
        _Nu1_Row(s, b->opt_nu1, b->nu1);
    }
    // Flange connections are part of the shear design, so their rows need group 10 as well as
    // group 15. The same holds for the joint rows with group 16.
    if (G(10) && G(15)) {
        fprintf(s, " 6.2.4(4)     cot " G_THETA "╬\\fz╬r = %-5.2lf               Anschlüsse: Druckstrebenneigung für Zuggurte\n",
                b->cot_theta_f_tension);
        fprintf(s, "              cot " G_THETA "╬\\fd╬r = %-5.2lf               Anschlüsse: Druckstrebenneigung für Druckgurte\n",
                b->cot_theta_f_compression);
        fprintf(s, " 6.2.4(6)     k = %-5.2lf                     Anschlüsse: Beiwert für die aufnehmbare Zugspannung ohne\n",
                b->k_flange);
        fprintf(s, "                                                        Anschlussbewehrung\n");
    }
    if (G(10) && G(16)) {
        // Surface 0 is printed apart from the loop because its row carries the clause and the
        // heading. The format adds an "e" to the surface name, so the names must be stored without
        // the German ending: "glatt" becomes "glatte Fugen". All four joint arrays are read at 0
        // to 3.
        fprintf(s, " 6.2.5(1)     c = %-4.2lf, " G_MU " = %-4.2lf, " G_NU " = %-4.2lf  Fugen: Rauhigkeitsbeiwerte für %se Fugen\n",
                b->joint_c[0], b->joint_mu[0], b->joint_nu[0], b->joint_surface[0]);
        for (int i = 1; i < 4; i++)
            fprintf(s, "              c = %-4.2lf, " G_MU " = %-4.2lf, " G_NU " = %-4.2lf         %se Fugen\n", b->joint_c[i],
                    b->joint_mu[i], b->joint_nu[i], b->joint_surface[i]);
    }
    if (G(17)) {
        fprintf(s, " 6.8.4(1)     " G_GAMMA "╬\\F,fat╬r = %-5.2lf                Ermüdung: Sicherheitsbeiwert für die Einwirkungen\n",
                b->gamma_F_fat);
        // The load factor above applies to both tables and needs group 17 only. The concrete
        // coefficient k1 has a separate bridge value, so here it depends on group 30 too.
        if (G(30)) {
            fprintf(s, " 6.8.7(1)     k╬\\1╬r = %-5.2lf                    Ermüdung: Beiwert zur Ermittlung der Bemessungsfestigkeit des\n",
                    b->k1_fatigue);
            fprintf(s, "                                                      Betons\n");
        }
    }
}

/* Cracks, deflections, bar spacing and minimum reinforcement (sections 7 to 9). */
static void _Serviceability_And_Detailing(FILE* s, const NadEc2Params* b, int na_de)
{
    if (G(18)) {
        fprintf(s, " 7.3.4(3)     k╬\\3╬r = %-5.2lf                    Risse: Beiwert zur Ermittlung des maximalen Rissabstands bei\n",
                b->k3_crack);
        fprintf(s, "                                                   abgeschlossenem Rissbild\n");
        // k4 is printed with three decimals, unlike k3, so that a value such as 0.425 is shown in
        // full.
        fprintf(s, "              k╬\\4╬r = %-5.3lf                    Risse: Beiwert zur Ermittlung des maximalen Rissabstands bei\n",
                b->k4_crack);
        fprintf(s, "                                                   abgeschlossenem Rissbild\n");
    }
    if (G(19)) {
        // The name of the structural system stands in the subscript and is padded to 11
        // characters, which keeps the equals signs of the five rows in line: "Einfeld" gets four
        // blanks, "Mittelfeld" one.
        fprintf(s, " 7.4.2(2)     K╬\\%-11.11s╬r = %-5.2lf          Verformungen ohne direkte Berechnung (Biegeschlankheit):\n",
                "Einfeld", b->K_system[0]);
        fprintf(s, "              K╬\\%-11.11s╬r = %-5.2lf          Beiwert zur Berücksichtigung des statischen Systems\n",
                "Endfeld", b->K_system[1]);
        static const char* const SYSTEMS[3] = { "Mittelfeld", "Flachdecke", "Kragträger" };
        // The last three systems have no meaning text. They take entries 2 to 4 of K_system, so
        // SYSTEMS must keep the order of that array.
        for (int i = 0; i < 3; i++)
            fprintf(s, "              K╬\\%-11.11s╬r = %-5.2lf\n", SYSTEMS[i], b->K_system[2 + i]);
    }
    if (G(20)) {
        fprintf(s, " 8.2(2)       k╬\\1╬r = %-5.2lf                    Stababstände: Beiwert für den lichten Abstand zwischen\n",
                b->k1_bar_spacing);
        fprintf(s, "                                                          parallelen Betonstählen oder Stahllagen\n");
    }
    if (G(21)) {
        if (b->opt_as_min_beam == 1)
            fprintf(s, " 9.2.1.1(1)   A╬\\s,min╬r = %-5.2lf cm²            ", b->as_min_beam);
        else if (na_de)
            fprintf(s, " 9.2.1.1(1)   A╬\\s,min╬r s. NA-DE               ");
        else {
            // The general form takes two lines, and the shared meaning text follows on the second.
            // The bound 0.0013 is part of the fixed text; only the coefficient in front of the
            // strengths comes from the parameter block.
            fprintf(s, " 9.2.1.1(1)   A╬\\s,min╬r = %5.2lf f╬\\ctm╬r/f╬\\yk╬r b╬\\t╬r d\n", b->as_min_beam);
            fprintf(s, "                     " G_GE " 0.0013 b╬\\t╬r d          ");
        }
        fprintf(s, "Mindestbewehrung für Balken und Platten [cm²]\n");
    }
    if (G(22)) {
        fprintf(s, " 9.2.1.2(1)   " G_BETA "╬\\1╬r = %-5.2lf                    Mindeststützmomente an gelenkigen Endauflagern:\n",
                b->beta1);
        fprintf(s, "                                            Anteil des größten Feldmoments am Stützmoment\n");
    }
    if (G(23)) {
        fprintf(s, " 9.2.1.4(1)   " G_BETA "╬\\2╬r = %-5.2lf                    Verankerung der unteren Bewehrung an Endauflagern:\n",
                b->beta2);
        fprintf(s, "                                            Mindestanteil der größten Feldbewehrung an der unteren Bew.\n");
    }
    if (G(24)) {
        // The constant is the finished ratio, while the function form is only its coefficient. A
        // stored 0.08 with fck = 25 and fyk = 500 stands for 0.08 * 5 / 500 = 0.0008.
        if (b->opt_rho_w_min == 1)
            fprintf(s, " 9.2.2(5)     " G_RHO "╬\\w,min╬r = %-5.3lf                ", b->rho_w_min_factor);
        else if (na_de)
            fprintf(s, " 9.2.2(5)     " G_RHO "╬\\w,min╬r s. NA-DE               ");
        else
            fprintf(s, " 9.2.2(5)     " G_RHO "╬\\w,min╬r = %5.3lf f╬\\ck╬r╬/1/2╬r / f╬\\yk╬r   ", b->rho_w_min_factor);
        fprintf(s, "Mindestbewehrungsgrad der Querkraftbewehrung\n");
    }
    // Uses the same row helper as the bridge table, there with the bridge fields; group 30 keeps
    // this version out when only the bridge values apply.
    if (G(25) && G(30))
        _As_Min_Column_Row(s, b->opt_as_min_column, b->as_min_column, b->as_min_column_lower);
    if (G(26)) {
        // With option 1 the stored number is an area, otherwise a share of the concrete area:
        // 0.002 then prints as "0.002 Ac".
        if (b->opt_as_vmin_wall == 1)
            fprintf(s, " 9.6.2(1)     A╬\\s,vmin╬r = %-5.2lf               ", b->as_vmin_wall);
        else if (na_de)
            fprintf(s, " 9.6.2(1)     A╬\\s,vmin╬r s. NA-DE              ");
        else
            fprintf(s, " 9.6.2(1)     A╬\\s,vmin╬r = %5.3lf A╬\\c╬r            ", b->as_vmin_wall);
        fprintf(s, "Vertikale Mindestbewehrung für Wände [cm²]\n");
    }
}

/* Lightweight and plain concrete (sections 11 and 12). */
static void _Lightweight_And_Plain_Concrete(FILE* s, const NadEc2Params* b, int na_de)
{
    if (G(4)) {
        fprintf(s, " 11.3.5(1)    " G_ALPHA_2 "╬\\lcc╬r = %-5.2lf                  Leichtbeton: Abminderungsbeiwert für die Betondruckfestigkeit\n",
                b->alpha_lcc);
        fprintf(s, " 11.3.5(2)    " G_ALPHA_2 "╬\\lct╬r = %-5.2lf                  Leichtbeton: Abminderungsbeiwert für die Betonzugfestigkeit\n",
                b->alpha_lct);
    }
    // Shear takes up two blocks of group 14 with torsion between them, so that the rows follow the
    // clause numbers 11.6.1 and 11.6.2.
    if (G(14)) {
        fprintf(s, " 11.6.1(1)    C╬\\lRd,c╬r = %4.2lf / " G_GAMMA "╬\\c╬r            Leichtbeton: Beiwerte zur Ermittlung des Querkraftwiderstandes\n",
                b->c_lrd_c);
        if (b->opt_v_lmin == 1)
            fprintf(s, "              " G_NU "╬\\l,min╬r = %-5.3lf                ", b->v_lmin_factor);
        else
            fprintf(s, "              " G_NU "╬\\l,min╬r = %6.4lf k╬/3/2╬r f╬\\lck╬r╬/1/2╬r  ", b->v_lmin_factor);
        fprintf(s, "             \n");
        fprintf(s, "              k╬\\l1╬r = %4.2lf                                 \n", b->k_l1);
        // The factor eta 1 stays in both forms, so even the constant form is not a finished
        // number: the reader still has to multiply by it.
        if (b->opt_nu_l == 1)
            fprintf(s, " 11.6.1(2)    " G_NU "╬\\l╬r = %-5.3lf " G_ETA "╬\\1╬r                 ", b->nu_l);
        else
            fprintf(s, " 11.6.1(2)    " G_NU "╬\\l╬r = %5.3lf " G_ETA "╬\\1╬r (1 - f╬\\lck╬r/250)  ", b->nu_l);
        fprintf(s, "Leichtbeton: Festigkeitsabminderungsbeiwert für Querkraft\n");
    }
    // The torsion row has no clause number and reads as a continuation of 11.6.1(2) above. The
    // rows of APPLICATION_GROUPS that list group 12 list group 14 as well. As with normal
    // concrete, shear and torsion share one form option.
    if (G(12)) {
        if (b->opt_nu_l == 1)
            fprintf(s, "              " G_NU "╬\\l╬r = %-5.3lf " G_ETA "╬\\1╬r                 ", b->nu_l_torsion);
        else
            fprintf(s, "              " G_NU "╬\\l╬r = %5.3lf " G_ETA "╬\\1╬r (1 - f╬\\lck╬r/250)  ", b->nu_l_torsion);
        fprintf(s, "Leichtbeton: Festigkeitsabminderungsbeiwert für Torsion\n");
    }
    if (G(14)) {
        if (b->opt_nu1_l == 1)
            fprintf(s, " 11.6.2(1)    " G_NU "╬\\1l╬r = %-5.3lf " G_ETA "╬\\1╬r                ", b->nu1_l);
        else
            fprintf(s, " 11.6.2(1)    " G_NU "╬\\1l╬r = %5.3lf " G_ETA "╬\\1╬r (1 - f╬\\lck╬r/250) ", b->nu1_l);
        fprintf(s, "Leichtbeton: Beiwert zur Ermittlung der maximalen\n");
        fprintf(s, "                                                         Querkrafttragfähigkeit\n");
    }
    if (G(5)) {
        fprintf(s, " 12.3.1(1)    " G_ALPHA_2 "╬\\cc,pl╬r = %-5.2lf                unbew.Beton: Abminderungsbeiwert für die Betondruckfestigkeit\n",
                b->alpha_cc_pl);
        fprintf(s, "              " G_ALPHA_2 "╬\\ct,pl╬r = %-5.2lf                unbew.Beton: Abminderungsbeiwert für die Betonzugfestigkeit\n",
                b->alpha_ct_pl);
    }
    if (G(13)) {
        // There is no form option for this coefficient; the NA-DE flag alone decides between the
        // reference and the number.
        if (na_de)
            fprintf(s, " 12.6.3(2)    k╬\\p╬r s. NA-DE                   unbew.Beton: Beiwert zur Ermittlung der Bemessungsspannung\n");
        else
            fprintf(s, " 12.6.3(2)    k╬\\p╬r = %-5.2lf                    unbew.Beton: Beiwert zur Ermittlung der Bemessungsspannung\n",
                    b->k_p);
        fprintf(s, "                                                         bei der Querkraftbemessung\n");
    }
}

// Prints the main table. The title and the head line do not depend on a rule group; the rows come
// from five helpers called in the order of the sections of the standard, and these rely on the
// flags loaded here.
void Print_NAD_EC2_Params(FILE* s)
{
    const NadEc2Params* b = Get_NAD_EC2_Params();
    if (!s || !b)
        return;
    Load_NAD_EC2_Rule_Flags();
    // Handed only to the helpers that can replace a formula by a reference to NA-DE; the materials
    // and the ultimate limit state rows print the same way under every annex.
    const int na_de = b->na_de_flag;

    // The title is written out here and not through _Open_Part_Table, because the main table also
    // names the annex and reserves no space of its own.
    fprintf(s, "#SHOWTABLE\n0 0 1\n");
    fprintf(s, " %s", Get_Standard_Designation(4, 0, 0));
    fprintf(s, ", NA %s", Get_NAD_Name());
    fprintf(s, "\n");
    fprintf(s, "0 0 -1 -1\n");
    fprintf(s, "#END_OF_TEXT\n");
    PRL_setYPositionCM(s, 1, -0.5);
    _Value_Record(s);

    _Materials_And_Cover(s, b);
    _Structural_Analysis(s, b, na_de);
    _Ultimate_Limit_States(s, b);
    _Serviceability_And_Detailing(s, b, na_de);
    _Lightweight_And_Plain_Concrete(s, b, na_de);
    fprintf(s, "#END_OF_TEXT\n");
}

/* Title of the fire and bridge tables: the designation only. */
static void _Open_Part_Table(FILE* s, StandardCode code)
{
    PRL_reserveSpaceCM(s, 4.0);
    fprintf(s, "#SHOWTABLE\n0 0 1\n");
    fprintf(s, " %s\n", Get_Standard_Designation(code, 0, 0));
    fprintf(s, "0 0 -1 -1\n");
    fprintf(s, "#END_OF_TEXT\n");
    PRL_setYPositionCM(s, 1, -0.5);
    PRL_setMarginsCM(s, 1, 0.0, 0.0);
    _Value_Record(s);
}

void Print_NAD_EC2_Fire_Params(FILE* s)
{
    const NadEc2Params* b = Get_NAD_EC2_Params();
    if (!s || !b)
        return;
    Load_NAD_EC2_Rule_Flags();
    // Tested before anything is written, so a direct call with group 27 off leaves the stream
    // untouched.
    if (!G(27))
        return;
    _Open_Part_Table(s, 10);
    fprintf(s, " 2.3(2)       " G_GAMMA "╬\\M,fi╬r = %-5.2lf                 Materialsicherheitsbeiwert\n", b->gamma_M_fi);
    // Both class texts are exactly 16 characters long, which keeps the meaning column in place.
    // Any class other than 1 prints as N.
    fprintf(s, " 3.2.3(5)     Klasse %16s       Betonstahl-Klasse zur Beschreibung der Spannungs-Dehnungs-\n",
            b->steel_class_fire == 1 ? "X (Tabelle 3.2b)" : "N (Tabelle 3.2a)");
    fprintf(s, "                                            beziehung bei erhöhten Temperaturen\n");
    // Mode 1 names the two limit curves and refers to the design options, without a number.
    // Otherwise the factor interpolates between them: 0 gives the lower limit, 1 the upper one,
    // and 0.5 with limits of 1.4 and 2.0 gives 1.4 + 0.5 * 0.6 = 1.7.
    if (b->conductivity_mode == 1) {
        fprintf(s, " 3.3.3(1)     " G_LAMBDA "╬\\c╬r = " G_LAMBDA "╬\\co╬r oder " G_LAMBDA "╬\\cu╬r             ");
        fprintf(s, "thermische Leitfähigkeit des Betons\n");
        fprintf(s, "              s. Bemessungsoptionen         " G_LAMBDA "╬\\co╬r oberer Grenzwert, " G_LAMBDA "╬\\cu╬r unterer Grenzwert n. 3.3.3(2)\n");
    } else {
        fprintf(s, " 3.3.3(1)     " G_LAMBDA "╬\\c╬r = " G_LAMBDA "╬\\cu╬r + %5.3lf (" G_LAMBDA "╬\\co╬r-" G_LAMBDA "╬\\cu╬r)    ", b->conductivity_factor);
        fprintf(s, "thermische Leitfähigkeit des Betons\n");
        fprintf(s, "                                            " G_LAMBDA "╬\\co╬r oberer Grenzwert, " G_LAMBDA "╬\\cu╬r unterer Grenzwert n. 3.3.3(2)\n");
    }
    fprintf(s, " 6.1(5)       Klasse %1d (Tabelle 6.1N)       hochfester Beton: Beton-Klasse zur Beschreibung der\n",
            b->hsc_class);
    fprintf(s, "                                                              Festigkeitsreduktion\n");
    // Groups 28 and 29 only add rows to the fire table; without group 27 they have no effect on
    // the print.
    if (G(28))
        fprintf(s, " 6.4.2.1(3)   k = %-5.3lf                     hochfester Beton: Beiwert für die Querschnittsreduktion\n",
                b->k_fire_hsc);
    if (G(29)) {
        fprintf(s, " 6.4.2.2(2)   k╬\\m╬r = %-5.3lf                    hochfester Beton: Beiwert für die Momententragfähigkeit\n",
                b->k_m_fire_hsc);
        fprintf(s, "                                                              bei Brandbeanspruchung in der Zugzone\n");
    }
    fprintf(s, "#END_OF_TEXT\n");
}

// Reuses the group numbers of the main table for the bridge values. Group 31 takes the place of
// group 30 here and is tested once for the whole table. Both tables can show the same kind of row
// with different values when both groups are on, as for the applications 50 and 54.
void Print_NAD_EC2_Bridge_Params(FILE* s)
{
    const NadEc2Params* b = Get_NAD_EC2_Params();
    if (!s || !b)
        return;
    Load_NAD_EC2_Rule_Flags();
    if (!G(31))
        return;
    _Open_Part_Table(s, 21);
    if (G(0)) {
        _Partial_Factor_Rows(s, b->gamma_c_bridge, b->gamma_s_bridge);
        fprintf(s, " 5.10.9(1)P                                 Streuung der Vorspannkraft\n");
        // Index 0 of r_sup and r_inf is pre-tensioning or unbonded tendons, index 1 is bonded
        // post-tensioning.
        fprintf(s, "              P╬\\sup╬r = %-5.2lf  P╬\\inf╬r = %-5.2lf    Sofortiger oder ohne Verbund\n",
                b->r_sup[0], b->r_inf[0]);
        fprintf(s, "              P╬\\sup╬r = %-5.2lf  P╬\\inf╬r = %-5.2lf    Nachträglicher Verbund\n",
                b->r_sup[1], b->r_inf[1]);
    }
    if (G(2))
        fprintf(s, " 3.1.6(101)P  " G_ALPHA_2 "╬\\cc╬r = %-5.2lf                   Abminderungsbeiwert für die Betondruckfestigkeit\n",
                b->alpha_cc_bridge);
    if (G(3))
        fprintf(s, " 3.1.6(102)P  " G_ALPHA_2 "╬\\ct╬r = %-5.2lf                   Abminderungsbeiwert für die Betonzugfestigkeit\n",
                b->alpha_ct_bridge);
    // Unlike the main table, all shear rows stand in one block, since the strength reduction
    // factors for shear and torsion are not repeated for bridges.
    if (G(10)) {
        fprintf(s, " 6.2.2(101)   C╬\\Rd,c╬r = %5.2lf / " G_GAMMA "╬\\c╬r            Beiwerte zur Ermittlung des Querkraftwiderstandes\n",
                b->c_rd_c_bridge);
        _V_Min_Row(s, b->opt_v_min_bridge, b->v_min_factor_bridge);
        fprintf(s, "              k╬\\1╬r = %-5.2lf                    \n", b->k1_shear_bridge);
        fprintf(s, " 6.2.3(2)     min cot " G_THETA " = %-5.2lf             untere Grenze der Druckstrebenneigung\n",
                b->cot_theta_min_bridge);
        fprintf(s, "              max cot " G_THETA " = %-5.2lf             obere Grenze der Druckstrebenneigung\n",
                b->cot_theta_max_bridge);
        fprintf(s, " 6.2.3(103)   " G_ALPHA_2 "╬\\cw╬r = %-5.2lf                   Beiwert zur Berücksichtigung des Spannungszustands im Druckgurt\n",
                b->alpha_cw_bridge);
        _Nu1_Row(s, b->opt_nu1_bridge, b->nu1_bridge);
    }
    if (G(17)) {
        fprintf(s, " 6.8.7(101)   k╬\\1╬r = %-5.2lf                    Ermüdung: Beiwert zur Ermittlung der Bemessungsfestigkeit des\n",
                b->k1_fatigue_bridge);
        fprintf(s, "                                                      Betons\n");
    }
    // Group 2 is tested twice: it shows the compressive strength coefficient further up and the
    // stress limits here, and the split keeps the clause order. Entries 0 to 4 of k_stress are k1
    // to k5.
    if (G(2)) {
        const double* k = b->k_stress;
        fprintf(s, " 7.2(102)     k╬\\1╬r = %-5.2lf                    Beiwert zur Ermittlung der zul. Betondruckspannung\n", k[0]);
        fprintf(s, " 7.2(3)       k╬\\2╬r = %-5.2lf                    Beiwert zur Ermittlung der Betondruckspannung für\n", k[1]);
        fprintf(s, "                                                        lineares Kriechen\n");
        fprintf(s, " 7.2(3)       k╬\\3╬r = %-5.2lf                    Beiwert zur Ermittlung der Stahlspannung\n", k[2]);
        fprintf(s, " 7.2(3)       k╬\\4╬r = %-5.2lf                    Beiwert zur Ermittlung der Stahlspannung für\n", k[3]);
        fprintf(s, "                                                        indirekte Einwirkungen\n");
        fprintf(s, " 7.2(3)       k╬\\5╬r = %-5.2lf                    Beiwert zur Ermittlung der Spannstahlspannung\n", k[4]);
    }
    // The last row of the table. It passes its own option, coefficient and lower bound, so the
    // bridge row can have a different form from the one in the main table.
    if (G(25))
        _As_Min_Column_Row(s, b->opt_as_min_column_bridge, b->as_min_column_bridge, b->as_min_column_lower_bridge);
    fprintf(s, "#END_OF_TEXT\n");
}

void Print_NAD_EC2_Tables(FILE* s)
{
    // Needed here because the print settings and the heading use the stream before the first
    // printer checks it.
    if (!s)
        return;
    PRL_setFlags(s, 896);
    PRL_reserveSpaceCM(s, 6.0);
    fprintf(s, "#SHOWTABLE\n1 1 0\n");
    fprintf(s, " Ausgewählte Bemessungsparameter des nationalen Anhangs\n");
    fprintf(s, " %s\n", Get_NAD_Name());
    fprintf(s, "0 0 -1 -1\n");
    fprintf(s, "#END_OF_TEXT\n");
    PRL_setYPositionCM(s, 1, -0.5);
    // The tests of groups 27 and 31 below read the shared flags. Print_NAD_EC2_Params returns
    // before loading them if there is no parameter block, so without this call the tests could see
    // flags left from an earlier run.
    Load_NAD_EC2_Rule_Flags();
    Print_NAD_EC2_Params(s);
    if (G(27))
        Print_NAD_EC2_Fire_Params(s);
    if (G(31))
        Print_NAD_EC2_Bridge_Params(s);
}
