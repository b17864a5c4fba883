/* A 0 the design reads as "not given" is said: every sample in both
   editions, each real value of its component block set in turn to 0, to
   the bound up to which a value is not given and to half of it (a value
   read as not given reads so up to the bound: one bound for the reading
   and for the line that says it). Where the list still ends in a
   utilisation below the sample's, the list
   has a line the sample's lacks that says what is taken or left out
   ("gerechnet mit", "nicht nachgewiesen", or the "!!" of an input error or
   of an EC 3 condition), and the page opened on that file shows a note the
   sample's page lacks. A 0 that the check refuses, or that leaves U as it
   is or raises it, needs no word here.

   The list and the page are made in this process, as the batch run and the
   main loop make them. The plain build takes every value; the sanitizer
   build every n-th (STAHL_PROPERTY_STRIDE), at an offset that turns with
   the sample. */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "base/edition.h"
#include "fasteners/fastconn.h"
#include "forms/pages_9_to_20.h"
#include "itools/iprlwrt.h"
#include "kwvlib/kwvmem.h"
#include "sample_text.h"
#include "stahl_ec3/component_order.h"
#include "stahl_ec3/inputfile.h"
#include "stahl_ec3/komponenten/sample_run.h"
#include "stahl_ec3/komponenten/weld_throat.h"
#include "stahl_ec3/prlist.h"
#include "stahl_ec3/textout.h"
#include "support/property_share.h"
#include "support/text_lines.h"

namespace {

/* What a file gives: the list, and its governing U (-1: the list ends in an
   input error or "nicht ermittelbar", or the file is not read). */
struct Outcome {
    std::string list;
    double u = -1.0;
};

/* The text read into the job as the program reads an input file: the
   reader's result, 0 read. */
int Read_Into(JobRecord* job, int component, const std::string& text)
{
    Init_Job(job, component);
    FILE* in = tmpfile();
    if (!in)
        return -1;
    fwrite(text.data(), 1, text.size(), in);
    rewind(in);
    const int rc = Read_Input_File(in, job, component);
    fclose(in);
    return rc;
}

/* The job's load table given back. */
void Release_Loads(JobRecord* job)
{
    Free_Tracked(__FILE__, __LINE__, "null", job->loads);
    job->loads = nullptr;
    job->n_loads = 0;
}

/* The file read and computed as the batch run does, its list numbered from
   the start. */
Outcome Batch_Of(int component, const std::string& text)
{
    Outcome out;
    static JobRecord job;
    if (Read_Into(&job, component, text) != 0)
        return out;
    FILE* s = tmpfile();
    if (!s)
        return out;
    Init_Host_Stdio();
    Reset_Text_Writer();
    for (int level = 0; level < 6; level++)
        Set_Heading_Counter(level, 0);
    Generate_Print_List(&job, component, s);
    rewind(s);
    int ch;
    while ((ch = fgetc(s)) != EOF)
        out.list.push_back((char)ch);
    fclose(s);
    if (job.proof && !job.calc_failed && job.n_loads > 0)
        out.u = Governing_Utilisation(job.loads, job.n_loads);
    Release_Loads(&job);
    return out;
}

/* Where the component block ends in the text: the file's two frame lines
   and the block as the component writes it back (a sample's block is kept
   byte for byte). */
size_t Component_Block_End(int component, const std::string& text)
{
    static JobRecord job;
    if (Read_Into(&job, component, text) != 0)
        return 0;
    char* written = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&written, &size);
    if (!out)
        return 0;
    fprintf(out, " %d\n %d %d\n", INPUT_FILE_VERSION, job.edition, job.proof);
    Component_Write(out, &job, component);
    fclose(out);
    free(written);
    Release_Loads(&job);
    return size;
}

/* A line of the list that says what a value leaves out or is taken as. */
bool Says_What_Is_Taken(const std::string& line)
{
    return line.find("gerechnet mit") != std::string::npos || line.find("nicht nachgewiesen") != std::string::npos ||
           line.find("!!") != std::string::npos;
}

/* Values whose 0 is a value of the design, not one left out: an action
   (a smaller one lowers U as it should) or a geometry the design offers.
   (icon, line, token of the sample's file, from 1.) */
struct DesignZero {
    int icon, line, token;
    const char* what;
};
const DesignZero DESIGN_ZEROS[] = {
    /* the longitudinal compressive stress in the column web */
    {12, 4, 5, "sigma_com,Ed"},
    /* the transformation parameter of the web panel: 0 for a two-sided
       joint whose moments balance (EN 1993-1-8 Table 5.4) */
    {12, 4, 8, "beta"},
    {13, 4, 5, "beta"},
    /* an end plate flush with the beam's tension flange */
    {15, 5, 7, "h_pu"},
    /* the shear force beside the compressed beam flange */
    {17, 5, 1, "V_Ed"},
    /* the moment on the thermal end plate and the place of a row's force */
    {25, 4, 10, "M_k"},
    {25, 5, 2, "z_r"},
};

bool Design_Zero(int icon, const RealPlace& p)
{
    for (const DesignZero& z : DESIGN_ZEROS)
        if (z.icon == icon && z.line == p.line && z.token == p.token)
            return true;
    return false;
}

/* The values each real is set to: 0 and each bound up to which the design
   reads a value as not given, with half of it, each value once. */
std::vector<double> Not_Given_Values()
{
    std::vector<double> values = {0.0};
    for (double bound : {DISTANCE_NOT_GIVEN, WELD_THROAT_NOT_GIVEN})
        for (double v : {bound, 0.5 * bound})
            if (std::find(values.begin(), values.end(), v) == values.end())
                values.push_back(v);
    return values;
}

/* Values whose 0 the check refuses and whose small value is one the design
   computes with as given: a smaller partial factor or lever arm lowers U as
   the formula says, and no term is left out. (icon, line, token.) */
const DesignZero DESIGN_SMALL[] = {
    {11, 33, 2, "h_r, the lever arm of the last tension row"},
    {12, 4, 7, "gamma_M1"},
    {13, 4, 4, "gamma_M0"},
    {16, 4, 7, "gamma_M0"},
    {17, 5, 2, "gamma_M0"},
    {18, 9, 4, "gamma_M2"},
    {19, 5, 5, "gamma_M0"},
    {20, 4, 1, "gamma_M2"},
    {21, 4, 3, "gamma_M2"},
    {22, 4, 2, "gamma_M2"},
    {23, 4, 1, "gamma_M2"},
    {24, 5, 5, "gamma_M0"},
    {25, 4, 1, "gamma_Me"},
    {25, 4, 15, "h_b, the beam's height"},
};

bool Design_Small(int icon, const RealPlace& p, double value)
{
    if (value == 0.0)
        return false;
    for (const DesignZero& z : DESIGN_SMALL)
        if (z.icon == icon && z.line == p.line && z.token == p.token)
            return true;
    return false;
}

class ZeroSaid : public JobPage {
protected:
    /* The page opened on the text, after the check the main loop runs: its
       notes (red for input errors and working values, purple for EC 3
       conditions), left of the load table. */
    std::set<std::string> Page_Notes(int component, const std::string& text)
    {
        std::set<std::string> notes;
        Open(component, EDITION_2025);
        Release_Loads(&JOB);
        if (Read_Into(&JOB, component, text) != 0)
            return notes;
        Set_Edition(JOB.edition);
        Job_To_Form(&JOB);
        Changed();
        for (const ViewItem* it : Items(view))
            if (it->kind == VIEW_CAPTION && it->text && (it->colour == UI_RED || it->colour == UI_PURPLE) &&
                it->x < 600)
                notes.insert(it->text);
        return notes;
    }
};

}

TEST_F(ZeroSaid, AZeroThatLowersTheUtilisationIsSaidInTheListAndOnThePage)
{
    size_t tried = 0, lowered = 0;
    const std::vector<double> values = Not_Given_Values();
    for (int icon = COMPONENT_ICON_FIRST; icon <= COMPONENT_ICON_LAST; icon++) {
        const int component = Icon_To_Component(icon);
        if (component == 0)
            continue;
        size_t index = 0;
        for (int edition : {EDITION_2010, EDITION_2025}) {
            const std::string sample = With_Edition(Sample_Input(icon), edition);
            const Outcome base = Batch_Of(component, sample);
            ASSERT_GE(base.u, 0.0) << "K" << icon << " edition " << edition;
            std::set<std::string> base_lines;
            for (const std::string& l : Split_Lines(base.list))
                base_lines.insert(l);
            std::set<std::string> base_notes;
            bool base_page = false;
            const size_t end = Component_Block_End(component, sample);
            ASSERT_GT(end, 0u) << "K" << icon;
            for (const RealPlace& p : Real_Places(sample)) {
                if ((size_t)p.offset >= end || p.value == 0.0 || Design_Zero(icon, p))
                    continue;
                for (double value : values) {
                    if (Design_Small(icon, p, value) || !Property_Takes(index++, icon))
                        continue;
                    tried++;
                    const std::string text = With_Real(sample, p.offset, value);
                    const Outcome zero = Batch_Of(component, text);
                    /* U as printed, to three places */
                    if (zero.u < 0.0 || zero.u > base.u - 0.0005)
                        continue;
                    lowered++;
                    const std::string where = "K" + std::to_string(icon) + " edition " + std::to_string(edition) +
                                              ", line " + std::to_string(p.line) + " #" + std::to_string(p.token) +
                                              " (" + std::to_string(p.value) + ") = " + std::to_string(value) +
                                              ": U " + std::to_string(base.u) + " -> " + std::to_string(zero.u);
                    std::string said;
                    for (const std::string& l : Split_Lines(zero.list))
                        if (!base_lines.count(l) && Says_What_Is_Taken(l))
                            said = l;
                    EXPECT_FALSE(said.empty()) << where << ": no line of the list says what the value leaves out";
                    if (!base_page) {
                        base_notes = Page_Notes(component, sample);
                        base_page = true;
                    }
                    bool noted = false;
                    for (const std::string& n : Page_Notes(component, text))
                        noted = noted || !base_notes.count(n);
                    EXPECT_TRUE(noted) << where << ": no note on the page"
                                       << (said.empty() ? "" : ", the list says: ") << said;
                }
            }
        }
    }
    printf("%zu values set to 0 or not given, %zu lowered the utilisation\n", tried, lowered);
    EXPECT_GT(tried, Property_Stride() > 1 ? 50u : 400u);
}
