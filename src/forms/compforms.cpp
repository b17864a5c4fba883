/* The five dispatchers of the component forms and the frame of the screen
   sketch. The component number is that of EN 1993-1-8 Table 6.1 (15 the
   end plate with a thermal separation layer). */
#include "forms/compforms.h"

#include "forms/beam_flange_compression_form.h"
#include "forms/beam_web_tension_form.h"
#include "forms/bolts_shear_form.h"
#include "forms/bolts_tension_form.h"
#include "forms/column_flange_form.h"
#include "forms/column_web_compression_form.h"
#include "forms/column_web_panel_form.h"
#include "forms/column_web_tension_form.h"
#include "forms/end_plate_form.h"
#include "forms/flange_cleat_form.h"
#include "forms/formconv.h"
#include "forms/haunched_beam_form.h"
#include "forms/plate_bearing_form.h"
#include "forms/plate_form.h"
#include "forms/thermal_end_plate_form.h"
#include "forms/weld_form.h"
#include "stahl_ec3/job.h"
#include "stahl_ec3/prlist.h"

int PROFILE_FORM_SLOT, STEEL_MATERIAL_SUB_FORM_SLOT, FASTENER_SUB_FORM_SLOT;

void Set_Profile_Form_Slot(int slot)
{
    PROFILE_FORM_SLOT = slot;
}

void Set_Steel_Material_Sub_Form_Slot(int slot)
{
    STEEL_MATERIAL_SUB_FORM_SLOT = slot;
}

void Set_Fastener_Sub_Form_Slot(int slot)
{
    FASTENER_SUB_FORM_SLOT = slot;
}

/* Components 8 and 19 convert nothing: their operations are empty. */
void Component_Record_To_Form(JobRecord* job, int component)
{
    if (!job)
        return;
    switch (component) {
    case 1:  Column_Web_Panel_Record_To_Form(&job->column_web_panel); break;
    case 2:  Column_Web_Compression_Record_To_Form(&job->column_web_compression); break;
    case 3:  Column_Web_Tension_Record_To_Form(&job->column_web_tension); break;
    case 4:  Column_Flange_Record_To_Form(&job->column_flange); break;
    case 5:  End_Plate_Record_To_Form(&job->end_plate); break;
    case 6:  Flange_Cleat_Record_To_Form(&job->flange_cleat); break;
    case 7:  Beam_Flange_Compression_Record_To_Form(&job->beam_flange_compression); break;
    case 8:  Beam_Web_Tension_Record_To_Form(&job->beam_web_tension); break;
    case 9:  Plate_Record_To_Form(&job->plate); break;
    case 10: Bolts_Tension_Record_To_Form(&job->bolts_tension); break;
    case 11: Bolts_Shear_Record_To_Form(&job->bolts_shear); break;
    case 12: Plate_Bearing_Record_To_Form(&job->plate_bearing); break;
    case 15: Thermal_End_Plate_Record_To_Form(&job->thermal_end_plate); break;
    case 19: Weld_Record_To_Form(&job->weld); break;
    case 20: Haunched_Beam_Record_To_Form(&job->haunched_beam); break;
    default: break;
    }
}

void Component_Form_To_Record(JobRecord* job, int component)
{
    if (!job)
        return;
    switch (component) {
    case 1:  Column_Web_Panel_Form_To_Record(&job->column_web_panel); break;
    case 2:  Column_Web_Compression_Form_To_Record(&job->column_web_compression); break;
    case 3:  Column_Web_Tension_Form_To_Record(&job->column_web_tension); break;
    case 4:  Column_Flange_Form_To_Record(&job->column_flange); break;
    case 5:  End_Plate_Form_To_Record(&job->end_plate); break;
    case 6:  Flange_Cleat_Form_To_Record(&job->flange_cleat); break;
    case 7:  Beam_Flange_Compression_Form_To_Record(&job->beam_flange_compression); break;
    case 8:  Beam_Web_Tension_Form_To_Record(&job->beam_web_tension); break;
    case 9:  Plate_Form_To_Record(&job->plate); break;
    case 10: Bolts_Tension_Form_To_Record(&job->bolts_tension); break;
    case 11: Bolts_Shear_Form_To_Record(&job->bolts_shear); break;
    case 12: Plate_Bearing_Form_To_Record(&job->plate_bearing); break;
    case 15: Thermal_End_Plate_Form_To_Record(&job->thermal_end_plate); break;
    case 19: Weld_Form_To_Record(&job->weld); break;
    case 20: Haunched_Beam_Form_To_Record(&job->haunched_beam); break;
    default: break;
    }
}

void Component_Form(JobRecord* job, int component, int view, int x, int* y, int width, int enabled)
{
    if (!job || !y)
        return;
    switch (component) {
    case 1:  Column_Web_Panel_Form(&job->column_web_panel, view, x, y, width, enabled); break;
    case 2:  Column_Web_Compression_Form(&job->column_web_compression, view, x, y, width, enabled); break;
    case 3:  Column_Web_Tension_Form(&job->column_web_tension, view, x, y, width, enabled); break;
    case 4:  Column_Flange_Form(&job->column_flange, view, x, y, width, enabled); break;
    case 5:  End_Plate_Form(&job->end_plate, view, x, y, width, enabled); break;
    case 6:  Flange_Cleat_Form(&job->flange_cleat, view, x, y, width, enabled); break;
    case 7:  Beam_Flange_Compression_Form(&job->beam_flange_compression, view, x, y, width, enabled); break;
    case 8:  Beam_Web_Tension_Form(&job->beam_web_tension, view, x, y, width, enabled); break;
    case 9:  Plate_Form(&job->plate, view, x, y, width, enabled); break;
    case 10: Bolts_Tension_Form(&job->bolts_tension, view, x, y, width, enabled); break;
    case 11: Bolts_Shear_Form(&job->bolts_shear, view, x, y, width, enabled); break;
    case 12: Plate_Bearing_Form(&job->plate_bearing, view, x, y, width, enabled); break;
    case 15: Thermal_End_Plate_Form(&job->thermal_end_plate, view, x, y, width, enabled); break;
    case 19: Weld_Form(&job->weld, view, x, y, width, enabled); break;
    case 20: Haunched_Beam_Form(&job->haunched_beam, view, x, y, width, enabled); break;
    default: break;
    }
}

void Component_Extra_Form(JobRecord* job, int component, int view, int x, int* y, int width,
                          int enabled)
{
    if (!job || !y)
        return;
    if (component == 4)
        Column_Flange_Extra_Form(&job->column_flange, view, x, y, width, enabled);
    else if (component == 5)
        End_Plate_Extra_Form(&job->end_plate, view, x, y, width, enabled);
}

/* The drawing extent W x H of the component's views in mm and the extra
   margin of its frame in pixels. */
static void _Sketch_Extent(JobRecord* job, int component, double* W, double* H, int* margin)
{
    double w1 = 0.0, w2 = 0.0, h1 = 0.0, h2 = 0.0;
    Component_Sketch_Extent(job, component, &w1, &w2, &h1, &h2);
    *margin = component == 12 ? 10 : 0;
    switch (component) {
    case 4: case 5: case 6: case 7: case 10: case 11: case 15: case 19: case 20:
        *W = w1;
        *H = h1;
        break;
    case 1: case 2: case 3: case 12:
        *W = w2;
        *H = h2;
        break;
    case 8: case 9:
        /* both views side by side */
        *W = w1 + w2;
        *H = h1 > h2 ? h1 : h2;
        break;
    default:
        *W = w1 > w2 ? w1 : w2;
        *H = h1 > h2 ? h1 : h2;
        break;
    }
}

int Component_Sketch(JobRecord* job, int component, int x0, int y0, int x1, int y1, int* used_height)
{
    if (!job)
        return 0;
    double W, H;
    int margin;
    _Sketch_Extent(job, component, &W, &H, &margin);
    /* the column flange, end plate and flange cleat draw their picture with
       faulty input as well: the error lines get a band below it */
    int faulty = 0;
    if (component == 4)
        faulty = Column_Flange_Check(&job->column_flange, nullptr, 0, 0);
    else if (component == 5)
        faulty = End_Plate_Check(&job->end_plate, nullptr, 0, 0);
    else if (component == 6)
        faulty = Flange_Cleat_Check(&job->flange_cleat, nullptr, 0, 0);
    const int band = faulty != 0 ? SKETCH_ERROR_BAND : 0;
    SketchFrame f;
    Fit_Sketch_Frame(W, H, margin, x0, y0, x1, y1 - band, &f);
    Draw_Sketch_Frame(&f);
    const double s = f.scale;
    int result = 0;
    switch (component) {
    case 4:  result = Column_Flange_Sketch(&job->column_flange, f.x0, f.y0, f.x1, f.y1, s, used_height); break;
    case 5:  result = End_Plate_Sketch(&job->end_plate, f.x0, f.y0, f.x1, f.y1, s, used_height); break;
    case 6:  result = Flange_Cleat_Sketch(&job->flange_cleat, f.x0, f.y0, f.x1, f.y1, s, used_height); break;
    default: break;
    }
    if (component == 4 || component == 5 || component == 6) {
        if (result != 0 && used_height)
            *used_height += band;
        return result;
    }
    switch (component) {
    case 1:  return Column_Web_Panel_Sketch(&job->column_web_panel, f.x0, f.y0, f.x1, f.y1, s, used_height);
    case 2:  return Column_Web_Compression_Sketch(&job->column_web_compression, f.x0, f.y0, f.x1, f.y1, s, used_height);
    case 3:  return Column_Web_Tension_Sketch(&job->column_web_tension, f.x0, f.y0, f.x1, f.y1, s, used_height);
    case 7:  return Beam_Flange_Compression_Sketch(&job->beam_flange_compression, f.x0, f.y0, f.x1, f.y1, s, used_height);
    case 8:  return Beam_Web_Tension_Sketch(&job->beam_web_tension, f.x0, f.y0, f.x1, f.y1, s, used_height);
    case 9:  return Plate_Sketch(&job->plate, f.x0, f.y0, f.x1, f.y1, s, used_height);
    case 10: return Bolts_Tension_Sketch(&job->bolts_tension, f.x0, f.y0, f.x1, f.y1, s, used_height);
    case 11: return Bolts_Shear_Sketch(&job->bolts_shear, f.x0, f.y0, f.x1, f.y1, s, used_height);
    case 12: return Plate_Bearing_Sketch(&job->plate_bearing, f.x0, f.y0, f.x1, f.y1, s, used_height);
    case 15: return Thermal_End_Plate_Sketch(&job->thermal_end_plate, f.x0, f.y0, f.x1, f.y1, s, used_height);
    case 19: return Weld_Sketch(&job->weld, f.x0, f.y0, f.x1, f.y1, s, used_height);
    case 20: return Haunched_Beam_Sketch(&job->haunched_beam, f.x0, f.y0, f.x1, f.y1, s, used_height);
    default: return 0;
    }
}
