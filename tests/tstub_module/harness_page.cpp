/* The test-only page of the stand-alone component. */
#include "harness_page.h"

#include "forms/compforms.h"
#include "forms/fastener_form.h"
#include "forms/formconv.h"
#include "forms/material_forms.h"
#include "platform/vodudiredu.h"

namespace harness {

static FastenerWeldTStubRecord RECORD;
static int OPENED = 0;

FastenerWeldTStubRecord* Record()
{
    return &RECORD;
}

void To_Record()
{
    Fastener_Weld_TStub_Fastener_Form_To_Record(&RECORD.fastener);
    Fastener_Weld_TStub_Weld_Form_To_Record(&RECORD.weld);
    Fastener_Weld_TStub_Compression_Form_To_Record(&RECORD.compression);
    Fastener_Weld_TStub_Tension_Form_To_Record(&RECORD.tstub);
}

void To_Form()
{
    Fastener_Weld_TStub_Fastener_Record_To_Form(&RECORD.fastener);
    Fastener_Weld_TStub_Weld_Record_To_Form(&RECORD.weld);
    Fastener_Weld_TStub_Compression_Record_To_Form(&RECORD.compression);
    Fastener_Weld_TStub_Tension_Record_To_Form(&RECORD.tstub);
}

void Open()
{
    if (!OPENED)
        Fastener_Weld_TStub_Init(&RECORD);
    OPENED = 1;
    /* a page opened anew remembers no list rows of an earlier item */
    Reset_Steel_Material_Sub_Form();
    Reset_Fastener_Sub_Form();
    Fastener_Weld_TStub_Defaults(&RECORD);
    Fastener_Weld_TStub_Compute(&RECORD, nullptr);
    To_Form();
}

static void _Recompute(void)
{
    To_Record();
    Fastener_Weld_TStub_Compute(&RECORD, nullptr);
    To_Form();
}

int Build(int view)
{
    Clear_View_Area(view);
    /* as the program's main page: the n-th profile, material and fastener
       sub-form of every build uses slot n - 1 */
    Set_Profile_Form_Slot(0);
    Set_Steel_Material_Sub_Form_Slot(0);
    Set_Fastener_Sub_Form_Slot(0);
    Reset_Enable_Slots();
    /* the owner options reach the forms as the driver's links set them */
    RECORD.weld.print_option = RECORD.compression.print_option = RECORD.print_option;
    RECORD.weld.forces_given = RECORD.compression.forces_given = RECORD.forces_given;
    RECORD.tstub.print_option = RECORD.print_option;
    RECORD.tstub.forces_given = RECORD.forces_given;
    const int black = Nearest_RGB_Color(0, 0, 0);
    int y = 10;
    Add_Check_Box_to_View(view, 30, y, "Schraubenverbindung", FONT_NORMAL, black, &RECORD.fastener_on, nullptr);
    Add_Check_Box_to_View(view, 200, y, "Schweißverbindung", FONT_NORMAL, black, &RECORD.weld_on, nullptr);
    Add_Check_Box_to_View(view, 390, y, "T-Stummel (Zug)", FONT_NORMAL, black, &RECORD.tstub_on, nullptr);
    Add_Check_Box_to_View(view, 580, y, "T-Stummel (Druck)", FONT_NORMAL, black, &RECORD.compression_on, nullptr);
    y += FORM_LINE_STEP;
    Add_Check_Box_to_View(view, 30, y, "Bemessungskräfte", FONT_NORMAL, black, &RECORD.forces_given, nullptr);
    Add_Check_Box_to_View(view, 200, y, "kompakte Materialangaben", FONT_NORMAL, black, &RECORD.print_option, nullptr);
    y += 2 * FORM_LINE_STEP;
    const int right = 1200;
    if (RECORD.weld_on) {
        Fastener_Weld_TStub_Weld_Form(&RECORD.weld, view, 10, &y, FORM_LINE_STEP, FORM_PAIR_STEP, right, 1);
        y += FORM_LINE_STEP;
    }
    if (RECORD.tstub_on) {
        Fastener_Weld_TStub_Tension_Form(&RECORD.tstub, view, 10, &y, FORM_LINE_STEP, FORM_PAIR_STEP, right, 1);
        y += FORM_LINE_STEP;
    }
    if (RECORD.compression_on) {
        Fastener_Weld_TStub_Compression_Form(&RECORD.compression, view, 10, &y, FORM_LINE_STEP, FORM_PAIR_STEP, right,
                                             1);
        y += FORM_LINE_STEP;
    }
    /* below the others, so that their places stay as they were */
    if (RECORD.fastener_on) {
        RECORD.fastener.shared_material = RECORD.print_option;
        RECORD.fastener.forces_given = RECORD.forces_given;
        Fastener_Weld_TStub_Fastener_Form(&RECORD.fastener, view, 10, &y, FORM_LINE_STEP, FORM_PAIR_STEP, right, 1);
        y += FORM_LINE_STEP;
    }
    Layout_View_Area(view);
    return y;
}

int Handle(int view)
{
    int result = Handle_View_Events(view);
    if (result) {
        /* the build takes a list's new row into its record before the
           computation, as the program's main page builds again first */
        Build(view);
        _Recompute();
        Build(view);
    }
    return result;
}

void Print(PrintStream* stream)
{
    To_Record();
    Fastener_Weld_TStub_Compute(&RECORD, stream);
    To_Form();
}

}
