/* Material table of a concrete material set in the print list: the first
   concrete entry and the reinforcement beside it, with legend lines. The
   symbols are the print font's (platform/print_symbols.h). */
#include "material/stbmat.h"
#include "platform/diduvudoder.h"
#include "platform/print_symbols.h"

#include <cstdio>

/* Closes a table and opens the legend of the given number of lines below it. */
static void _Open_Legend(FILE* s, int lines)
{
    std::fprintf(s, "#END_OF_TEXT\n");
    PRL_setYPositionCM(s, 1, -0.5);
    std::fprintf(s, "#SHOWTABLE\n0 0 %d\n", lines);
}

static void _Concrete_Newer(FILE* s, const ConcreteMaterialSet* set, const ConcreteEntry* e, int characteristic,
                            int legend)
{
    const int k = e->concrete_class;
    const char* name = e->lightweight && k >= 5 && k <= 17 ? LC_CLASS_NAMES[k - 5] : e->name;
    const int with_density = e->lightweight || k >= CONCRETE_CLASS_FREE;
    const int onorm = set->onorm;
    std::fprintf(s, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n8.5\n");
    if (characteristic)
        std::fprintf(s, " Beton     f╬\\ck╬r   f╬\\cm╬r  %s╬\\c1╬r   %s╬\\c1u╬r   n╬\\c╬r ", G_EPS, G_EPS);
    else
        std::fprintf(s, " Beton     f╬\\ck╬r   %s   %s╬\\c2╬r   %s╬\\c2u╬r   n╬\\c╬r ", onorm ? G_TAU "╬\\d╬r" : G_ALPHA " ",
                     G_EPS, G_EPS);
    if (with_density)
        std::fprintf(s, "  %s╬\\c╬r ", G_RHO);
    std::fprintf(s, "    E╬\\cm╬r   f╬\\ctm╬r \n");
    if (characteristic)
        std::fprintf(s, "          MN/m╬/2╬r MN/m╬/2╬r  %s     %s     -   ", G_PERMILLE, G_PERMILLE);
    else
        std::fprintf(s, "          MN/m╬/2╬r %s  %s     %s     -   ", onorm ? "MN/m╬/2╬r" : " -   ", G_PERMILLE, G_PERMILLE);
    if (with_density)
        std::fprintf(s, "kg/m╬/3╬r");
    std::fprintf(s, "  MN/m╬/2╬r  MN/m╬/2╬r\n");
    if (characteristic)
        std::fprintf(s, "%-8s%6.1lf%6.1lf%6.2lf%6.2lf%s", name, e->f_ck, e->f_cm, e->eps_c2, e->eps_cu2,
                     Format_Exponent_n(e->n));
    else
        std::fprintf(s, "%-8s%6.1lf%6.3lf%6.2lf%6.2lf%s", name, e->f_ck,
                     onorm ? Get_Concrete_Tau_d(k, e->f_ck) : e->alpha_cc, e->eps_c2, e->eps_cu2,
                     Format_Exponent_n(e->n));
    if (with_density)
        std::fprintf(s, "%5.0lf", e->density);
    std::fprintf(s, "%9.1lf%6.3lf\n", e->E_cm, e->f_ctm);
    if (!legend)
        return;
    _Open_Legend(s, onorm ? 5 : 4);
    if (characteristic)
        std::fprintf(s, " Charakteristische Druckfestigkeit f╬\\ck╬r, Mittelwert der Zylinderdruckfestigkeit f╬\\cm╬r\n");
    else
        std::fprintf(s, " Bemessungswert der Zylinderdruckfestigkeit f╬\\cd╬r = %sf╬\\ck╬r / %s╬\\c╬r\n",
                     onorm ? "" : G_ALPHA "╬\\c╬r ", G_GAMMA);
    if (onorm)
        std::fprintf(s, "  Rechenwert der Schubspannungen " G_TAU "╬\\d╬r\n");
    std::fprintf(s, " Dehnung beim Erreichen der Festigkeitsgrenze %s╬\\c2╬r,  Bruchdehnung %s╬\\c2u╬r\n", G_EPS,
                 G_EPS);
    std::fprintf(s,
                 " Betonspannungen %s╬\\c╬r = f╬\\cd╬r (1-(1-%s╬\\c╬r/%s╬\\c2╬r)╬/n╬r) für 0%s%s╬\\c╬r>%s╬\\c2╬r  und  "
                 "%s╬\\c╬r = f╬\\cd╬r für %s╬\\c2╬r%s%s╬\\c╬r>%s╬\\c2u╬r\n",
                 G_SIGMA, G_EPS, G_EPS, G_GE, G_EPS, G_EPS, G_SIGMA, G_EPS, G_GE, G_EPS, G_EPS);
    std::fprintf(s, " Elastizitätsmodul E╬\\cm╬r, Mittelwert der zentrischen Zugfestigkeit f╬\\ctm╬r");
    if (with_density)
        std::fprintf(s, ", Rohdichte %s╬\\c╬r", G_RHO);
    std::fprintf(s, "\n0 0 -1 -1\n");
}

static void _Concrete_DIN1045(FILE* s, const ConcreteEntry* e, int legend)
{
    std::fprintf(s, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n5.5\n");
    std::fprintf(s, " Beton   %s╬\\WN╬r    %s╬\\R╬r    %s╬\\b1╬r     n       E╬\\b╬r\n", G_BETA, G_BETA, G_EPS);
    std::fprintf(s, "        MN/m╬/2╬r  MN/m╬/2╬r   %s      -      MN/m╬/2╬r\n", G_PERMILLE);
    std::fprintf(s, " %s %6.1lf %6.1lf%6.2lf%8.2lf%9.1lf\n", e->name, e->f_ck, e->f_cd, e->eps_c2, e->n, e->E_cm);
    if (!legend)
        return;
    _Open_Legend(s, 3);
    std::fprintf(s, "  Würfeldruckfestigkeit %s╬\\WN╬r,  Rechenwert der Betondruckfestigkeit %s╬\\R╬r\n", G_BETA, G_BETA);
    std::fprintf(s, "  Dehnung beim Erreichen der Festigkeitsgrenze %s╬\\b1╬r,  Elastizitätsmodul E╬\\b╬r\n", G_EPS);
    std::fprintf(s,
                 "  Betonspannungen %s╬\\b╬r = %s╬\\R╬r (1-(1-%s╬\\b╬r/%s╬\\b1╬r)╬/n╬r) für 0%s%s╬\\b╬r>%s╬\\b1╬r  und  "
                 "%s╬\\b╬r = %s╬\\R╬r für %s╬\\b1╬r%s%s╬\\b╬r>%s╬\\b1u╬r\n",
                 G_SIGMA, G_BETA, G_EPS, G_EPS, G_GE, G_EPS, G_EPS, G_SIGMA, G_BETA, G_EPS, G_GE, G_EPS,
                 G_EPS);
    std::fprintf(s, "0 0 -1 -1\n");
}

static const char BAR_ROW[] = "%-13s%6.1lf %6.1lf%6.2lf%9.1lf\n";

/* A bar's name, with the layer added to a free grade. */
static void _Bar_Row(FILE* s, const ReinforcementEntry* r, const char* layer)
{
    char name[48];
    std::snprintf(name, sizeof name, "%s%s", r->name, layer && r->grade == REINFORCEMENT_GRADE_FREE ? layer : "");
    std::fprintf(s, BAR_ROW, name, r->f_yk, r->f_tk, r->eps_su, r->E_s);
}

static void _Reinforcement_Newer(FILE* s, const ConcreteMaterialSet* set, int extra_grade, int two_layer, int legend)
{
    const ReinforcementEntry* r = set->reinforcement;
    const int second = two_layer && set->reinforcement_count > 1;
    std::fprintf(s, " Bewehrung     f╬\\yk╬r    f╬\\tk╬r   %s╬\\su╬r     E╬\\s╬r\n", G_EPS);
    std::fprintf(s, "              MN/m╬/2╬r  MN/m╬/2╬r   %s     MN/m╬/2╬r\n", G_PERMILLE);
    _Bar_Row(s, &r[0], two_layer ? " ╬T(unten)╬r" : nullptr);
    if (second && !(r[1].grade == r[0].grade && r[0].grade != REINFORCEMENT_GRADE_FREE))
        _Bar_Row(s, &r[1], " ╬T(oben)╬r");
    const int differs = extra_grade != r[0].grade && (set->reinforcement_count < 2 || extra_grade != r[1].grade);
    if (extra_grade >= 0 && extra_grade < REINFORCEMENT_GRADE_COUNT && differs) {
        const ReinforcementGrade* g = &REINFORCEMENT_GRADES[extra_grade];
        if (extra_grade <= 2)
            std::fprintf(s, BAR_ROW, g->name, g->f_yk, g->f_yk, 5.0, 210000.0);
        else
            std::fprintf(s, BAR_ROW, g->name, g->f_yk, g->k * g->f_yk, g->eps_uk, g->E_s);
    }
    if (!legend)
        return;
    _Open_Legend(s, 3);
    std::fprintf(s, " Bemessungswert der Streckgrenze f╬\\yd╬r = f╬\\yk╬r / %s╬\\s╬r\n", G_GAMMA);
    std::fprintf(s, " Bemessungswert der Zugfestigkeit f╬\\td╬r = f╬\\tk╬r / %s╬\\s╬r\n", G_GAMMA);
    std::fprintf(s, " Stahlbruchdehnung %s╬\\su╬r, Elastizitätsmodul E╬\\s╬r\n", G_EPS);
    std::fprintf(s, "0 0 -1 -1\n");
}

static void _Reinforcement_DIN1045(FILE* s, const ConcreteMaterialSet* set, int extra_grade, int legend)
{
    const ReinforcementEntry* r = set->reinforcement;
    static const char ROW[] = "%-13s %6.1lf%9.1lf\n";
    std::fprintf(s, " Bewehrung      %s╬\\S╬r      E╬\\s╬r\n", G_BETA);
    std::fprintf(s, "               MN/m╬/2╬r   MN/m╬/2╬r\n");
    std::fprintf(s, ROW, r[0].name, r[0].f_yd, r[0].E_s);
    if (set->reinforcement_count > 1) {
        if (r[1].grade != r[0].grade)
            std::fprintf(s, ROW, r[1].name, r[1].f_yd, r[1].E_s);
        if (extra_grade >= 0 && extra_grade <= 2 && extra_grade != r[0].grade && extra_grade != r[1].grade)
            std::fprintf(s, ROW, REINFORCEMENT_GRADES[extra_grade].name, REINFORCEMENT_GRADES[extra_grade].f_yk,
                         210000.0);
    }
    if (!legend)
        return;
    _Open_Legend(s, 2);
    std::fprintf(s, " Streckgrenze der Bewehrung %s╬\\S╬r\n", G_BETA);
    std::fprintf(s, " Elastizitätsmodul E╬\\s╬r\n");
    std::fprintf(s, "0 0 -1 -1\n");
}

static void _Note(FILE* s, const char* text)
{
    PRL_setYPositionCM(s, 1, -0.6);
    std::fprintf(s, "#SHOWTABLE\n0 0 1\n%s0 0 -1 -1\n#END_OF_TEXT\n", text);
}

void Print_Material_Table(FILE* s, const ConcreteMaterialSet* set, int extra_grade, int two_layer, int characteristic,
                          int legend, float margin, int columns)
{
    if (!s || !set)
        return;
    PRL_setMarginsChar(s, 1, margin, columns, 0, columns);
    PRL_resetMaxMargin(s);
    PRL_reserveSpaceCM(s, 3.5);
    const ConcreteEntry* e = set->concrete_count > 0 && set->concrete ? &set->concrete[0] : nullptr;
    const ReinforcementEntry* r = set->reinforcement_count > 0 && set->reinforcement ? set->reinforcement : nullptr;
    const int concrete = e && e->concrete_class >= 0;
    const int bars = r && r->grade >= 0;
    if (!concrete && !bars)
        return;
    if (concrete) {
        PRL_storeYPosition(s, 8);
        if (set->newer_standards)
            _Concrete_Newer(s, set, e, characteristic, legend);
        else
            _Concrete_DIN1045(s, e, legend);
        std::fprintf(s, "#END_OF_TEXT\n");
        if (bars) {
            /* the reinforcement beside the concrete */
            PRL_restoreYPosition(s, 8);
            PRL_setMarginsChar(s, 0x80001, 1.5f, 7, 0, 7);
        }
    }
    if (bars) {
        std::fprintf(s, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n12.5\n");
        if (set->newer_standards)
            _Reinforcement_Newer(s, set, extra_grade, two_layer, legend);
        else
            _Reinforcement_DIN1045(s, set, extra_grade, legend);
        std::fprintf(s, "#END_OF_TEXT\n");
    }
    if (concrete) {
        PRL_setMarginsChar(s, 1, margin, columns, 0, columns);
        PRL_setYPositionCM(s, 4, 0);
    }
    const int grade2 = set->reinforcement_count > 1 && r ? r[1].grade : -1;
    const int grade1 = r ? r[0].grade : -1;
    if (grade1 == 5 || grade2 == 5)
        _Note(s, " ComBAR GFK: Bewehrung aus glasfaserverstärktem Kunststoff von Schöck Bauteile GmbH "
                 "(Zulassung Z-1.6-238 vom 8.7.2019)\n");
    if (grade1 == 6 || grade2 == 6 || extra_grade == 6)
        _Note(s, " Gitterträger: Synonym für Bewehrung mit f╬\\yk╬r = 420 N/mm╬/2╬r (weitere Informationen s. Handbuch)\n");
}
