/* What a page showed belongs to the job it showed: the pages of the column
   web under compression and tension keep the count of web plates over an
   untick and a tick within one job, and a job read anew starts from what
   its file stores. */
#include <gtest/gtest.h>

#include "components_2_8.h"
#include "forms/option_sides.h"

namespace forms_page_state_test {
namespace {

namespace {

class PageState : public ComponentForm {
protected:
    int* Plates()
    {
        return component == 2 ? &job->column_web_compression.n_plates : &job->column_web_tension.n_plates;
    }
    /* The job's file read anew, its record holding n plates. */
    void Read_Job(int c, int n)
    {
        Store();
        Start(c);
        Forget_Option_Sides();
        *Plates() = n;
    }
    void Tick_Web_Plates(int on)
    {
        Build();
        const ViewItem* box = Box("Verstärkung des Stützenprofils durch Stegbleche");
        ASSERT_NE(box, nullptr);
        *box->value = on;
        Convert();
    }
};

}

TEST_F(PageState, WebPlateCountKeptWithinTheJobOnly)
{
    for (int c : {2, 3}) {
        SCOPED_TRACE(c);
        Read_Job(c, 2);
        Tick_Web_Plates(0);
        EXPECT_EQ(*Plates(), 0);
        Tick_Web_Plates(1);
        EXPECT_EQ(*Plates(), 2) << "the page built again keeps the count it showed";
        Tick_Web_Plates(0);
        EXPECT_EQ(*Plates(), 0);

        /* the next job's file holds no plates: ticked, it gets one, not
           the two the job before showed */
        Read_Job(c, 0);
        Tick_Web_Plates(1);
        EXPECT_EQ(*Plates(), 1);
    }
}

}  // namespace
}  // namespace forms_page_state_test
