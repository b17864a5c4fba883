/* The page computes the file a save writes: a row count typed below the
   rows for grouping leaves the file without the bolts of the rows the
   computation adds, so the page's utilisation is the batch utilisation of
   the saved file, and a red line under the count says which rows are
   computed. The sample items, typed on the page as a user types. */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "itools/iprlwrt.h"
#include "kwvlib/kwvmem.h"
#include "pages_9_to_20.h"
#include "stahl_ec3/inputfile.h"
#include "stahl_ec3/prlist.h"
#include "stahl_ec3/textout.h"

namespace forms_saved_rows_test {
namespace {

namespace {

class SavedRows : public JobPage {
protected:
    /* The governing utilisation the page shows ("0.697  ≤ 1  ok"), or
       "nicht ermittelbar". */
    std::string Page_U() const
    {
        if (Caption_With(view, "Tragfähigkeit nicht ermittelbar"))
            return "nicht ermittelbar";
        const ViewItem* u = Caption_With(view, "U      =");
        if (!u)
            return "";
        for (const ViewItem* it : Items(view))
            if (it->kind == VIEW_CAPTION && it->y == u->y && it->x > u->x + 20 && it->text)
                return std::string(it->text).substr(0, 5);
        return "";
    }
};

/* The running text of the job's print list. */
std::string List_Of(JobRecord* job, int component)
{
    FILE* s = tmpfile();
    EXPECT_NE(s, nullptr);
    if (!s)
        return "";
    Init_Host_Stdio();
    Reset_Text_Writer();
    /* both lists numbered from the start */
    for (int level = 0; level < 6; level++)
        Set_Heading_Counter(level, 0);
    Generate_Print_List(job, component, s);
    rewind(s);
    std::string text;
    int ch;
    while ((ch = fgetc(s)) != EOF)
        text.push_back((char)ch);
    fclose(s);
    return text;
}

/* The file the page saves, read and computed as the batch run does: its
   utilisation, and its print list in *list. */
std::string Batch_U_Of_The_Saved_File(int component, std::string* list)
{
    FILE* out = tmpfile();
    EXPECT_NE(out, nullptr);
    if (!out)
        return "";
    EXPECT_EQ(Write_Input_File(out, &JOB, component), 0);
    rewind(out);
    static JobRecord job;
    Init_Job(&job, component);
    EXPECT_EQ(Read_Input_File(out, &job, component), 0);
    fclose(out);
    *list = List_Of(&job, component);
    std::string u = "nicht ermittelbar";
    if (!job.calc_failed && job.n_loads > 0) {
        char text[32];
        snprintf(text, sizeof text, "%.3lf", Governing_Utilisation(job.loads, job.n_loads));
        u = text;
    }
    Free_Tracked(__FILE__, __LINE__, "null", job.loads);
    job.loads = nullptr;
    job.n_loads = 0;
    return u;
}

}

TEST_F(SavedRows, ACountBelowTheGroupRowsComputesTheRowsTheFileHolds)
{
    struct Case {
        const char* name;
        int component, icon;
        const char* note;
    };
    /* both samples: two rows in all, two for grouping, two bolts a row */
    const Case CASES[] = {
        {"end plate", 5, 15, "1 < 2 zur Gruppenbildung, gerechnet mit 2 Schraubenreihen"},
        {"column flange", 4, 14, "1 < 2 zur Gruppenbildung, gerechnet mit 2 Schraubenreihen"},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.name);
        Open_Sample_File(c.component, c.icon);
        Draw();
        const std::string sample_u = Page_U();
        ASSERT_FALSE(sample_u.empty());
        ASSERT_NE(sample_u, "nicht ermittelbar");
        const ViewItem* rows = Field_Right_Of("Anzahl Schraubenreihen insgesamt");
        ASSERT_NE(rows, nullptr);
        JOB.print.detail = DETAIL_FULL;        /* every row in the list */
        Type_Into(view, rows, "1");
        Changed();
        const std::string page_u = Page_U();
        const ViewItem* note = Caption_With(view, c.note);
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->colour, UI_BROWN);      /* a working value, no refusal */
        const ViewItem* shown = Field_Right_Of("Anzahl Schraubenreihen insgesamt");
        ASSERT_NE(shown, nullptr);
        EXPECT_GT(note->y, shown->y);
        EXPECT_LT(note->y, Caption_With(view, "Anzahl Schraubenreihen zur Gruppenbildung")->y);

        Load_Table_To_Records(&JOB);
        Form_To_Job(&JOB);
        const std::string page_list = List_Of(&JOB, c.component);
        std::string batch_list;
        EXPECT_EQ(Batch_U_Of_The_Saved_File(c.component, &batch_list), page_u);
        /* and every row the same: the list of the page is the list of the file */
        EXPECT_EQ(page_list, batch_list);
        EXPECT_NE(page_list.find("Reihe 2"), std::string::npos) << page_list;
        /* the rows the group count adds are full rows of two bolts */
        EXPECT_EQ(page_u, sample_u);
        Job_To_Form(&JOB);
    }
}

}  // namespace
}  // namespace forms_saved_rows_test
