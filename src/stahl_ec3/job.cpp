#include "stahl_ec3/job.h"

#include <cstring>

#include "base/edition.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

/* Icon numbers 10..25 of the host. Component numbers are those of
   EN 1993-1-8 Table 6.1; 15 is the end-plate splice with a thermal
   separation layer and comes after 19 and 20 in the icon order. */
struct ComponentRow {
    int icon;
    int component;
    int block_version;
    const char* long_title;
    const char* short_title;
};

static const ComponentRow COMPONENTS[] = {
    { 10,  0, -1, "Grundkomponente 0", "Grundkomponente 0" },
    { 11,  1,  5, "Stützenstegfeld mit Schubbeanspruchung", "Stützenstegfeld mit Schub" },
    { 12,  2,  9, "Stützensteg mit Querdruckbeanspruchung", "Stützensteg mit Querdruck" },
    { 13,  3,  7, "Stützensteg mit Querzugbeanspruchung", "Stützensteg mit Querzug" },
    { 14,  4, 19, "Stützenflansch mit Biegung", "Stützenflansch mit Biegung" },
    { 15,  5, 18, "Stirnblech mit Biegung", "Stirnblech mit Biegung" },
    { 16,  6,  7, "Flanschwinkel mit Biegung", "Flanschwinkel mit Biegung" },
    { 17,  7,  6, "Trägerflansch und -steg mit Druckbeanspruchung", "Trägerflansch und -steg mit Druck" },
    { 18,  8,  5, "Trägersteg mit Zugbeanspruchung", "Trägersteg mit Zug" },
    { 19,  9,  5, "Blech mit Zug-, Druck- oder Schubbeanspruchung", "Blech mit Zug, Druck oder Schub" },
    { 20, 10,  6, "Schrauben mit Zugbeanspruchung", "Schrauben mit Zug" },
    { 21, 11,  9, "Schrauben mit Abscherbeanspruchung", "Schrauben mit Abscheren" },
    { 22, 12,  8, "Blech mit Lochleibungsbeanspruchung", "Blech mit Lochleibung" },
    { 23, 19,  4, "Schweißnaht", "Schweißnaht" },
    { 24, 20,  8, "Gevouteter Träger mit Druckbeanspruchung", "Gevouteter Träger mit Druck" },
    { 25, 15,  2, "Stirnblech mit thermischer Trennschicht", "Stirnblech mit Trennschicht" },
};

static const int N_COMPONENTS = (int)(sizeof COMPONENTS / sizeof COMPONENTS[0]);

static const ComponentRow* _Find_Component(int component)
{
    for (int i = 1; i < N_COMPONENTS; i++)
        if (COMPONENTS[i].component == component)
            return &COMPONENTS[i];
    return nullptr;
}

int Icon_To_Component(int icon)
{
    if (icon < 10 || icon > 25)
        return -1;
    return COMPONENTS[icon - 10].component;
}

int Component_Block_Version(int component)
{
    const ComponentRow* row = _Find_Component(component);
    return row ? row->block_version : -1;
}

const char* Component_Title(int component, int short_title)
{
    static char title[64];
    const ComponentRow* row = _Find_Component(component);
    if (row)
        snprintf(title, sizeof title, "%s", short_title ? row->short_title : row->long_title);
    else
        snprintf(title, sizeof title, "Grundkomponente %d", component);
    return title;
}

void Clear_Load_Records(LoadRecord* loads, int count)
{
    if (!loads)
        return;
    for (int i = 0; i < count; i++) {
        LoadRecord* l = &loads[i];
        memset(l->name, 0, sizeof l->name);
        l->name[0] = ' ';
        l->values[0] = l->values[1] = l->values[2] = 0.0;
        l->reserved = 0;
        l->U = 0.0;
    }
}

void Init_Job(JobRecord* job, int component)
{
    if (!job)
        return;
    job->edition = EDITION_2010;
    job->proof = 0;
    Clear_Load_Records(job->loads, job->n_loads);
    Component_Init(job, component);
    PrintControl_Defaults(&job->print);
    job->print.additional_info = 0;
    job->print.material_factors = 0;
}

void Set_Job_Defaults(JobRecord* job, int component)
{
    if (!job)
        return;
    job->edition = EDITION_2025;
    Set_Edition(EDITION_2025);
    Component_Defaults(job, component);
}

void Component_Init(JobRecord* job, int component)
{
    if (!job)
        return;
    switch (component) {
    case 1:  Column_Web_Panel_Init(&job->column_web_panel); break;
    case 2:  Column_Web_Compression_Init(&job->column_web_compression); break;
    case 3:  Column_Web_Tension_Init(&job->column_web_tension); break;
    case 4:  Column_Flange_Init(&job->column_flange); break;
    case 5:  End_Plate_Init(&job->end_plate); break;
    case 6:  Flange_Cleat_Init(&job->flange_cleat); break;
    case 7:  Beam_Flange_Compression_Init(&job->beam_flange_compression); break;
    case 8:  Beam_Web_Tension_Init(&job->beam_web_tension); break;
    case 9:  Plate_Init(&job->plate); break;
    case 10: Bolts_Tension_Init(&job->bolts_tension); break;
    case 11: Bolts_Shear_Init(&job->bolts_shear); break;
    case 12: Plate_Bearing_Init(&job->plate_bearing); break;
    case 15: Thermal_End_Plate_Init(&job->thermal_end_plate); break;
    case 19: Weld_Init(&job->weld); break;
    case 20: Haunched_Beam_Init(&job->haunched_beam); break;
    default: break;
    }
}

void Component_Clear(JobRecord* job, int component)
{
    if (!job)
        return;
    if (job->loads)
        for (int i = 0; i < job->n_loads; i++) {
            job->loads[i].reserved = 0;
            job->loads[i].U = 0.0;
        }
    EC3_NOTICE_PENDING = 0;
    switch (component) {
    case 1:  Column_Web_Panel_Clear(&job->column_web_panel); break;
    case 2:  Column_Web_Compression_Clear(&job->column_web_compression); break;
    case 3:  Column_Web_Tension_Clear(&job->column_web_tension); break;
    case 4:  Column_Flange_Clear(&job->column_flange); break;
    case 5:  End_Plate_Clear(&job->end_plate); break;
    case 6:  Flange_Cleat_Clear(&job->flange_cleat); break;
    case 7:  Beam_Flange_Compression_Clear(&job->beam_flange_compression); break;
    case 8:  Beam_Web_Tension_Clear(&job->beam_web_tension); break;
    case 9:  Plate_Clear(&job->plate); break;
    case 10: Bolts_Tension_Clear(&job->bolts_tension); break;
    case 11: Bolts_Shear_Clear(&job->bolts_shear); break;
    case 12: Plate_Bearing_Clear(&job->plate_bearing); break;
    case 15: Thermal_End_Plate_Clear(&job->thermal_end_plate); break;
    case 19: Weld_Clear(&job->weld); break;
    case 20: Haunched_Beam_Clear(&job->haunched_beam); break;
    default: break;
    }
    job->calc_failed = 0;
}

void Component_Defaults(JobRecord* job, int component)
{
    if (!job)
        return;
    switch (component) {
    case 1:  Column_Web_Panel_Defaults(&job->column_web_panel); break;
    case 2:  Column_Web_Compression_Defaults(&job->column_web_compression); break;
    case 3:  Column_Web_Tension_Defaults(&job->column_web_tension); break;
    case 4:  Column_Flange_Defaults(&job->column_flange); break;
    case 5:  End_Plate_Defaults(&job->end_plate); break;
    case 6:  Flange_Cleat_Defaults(&job->flange_cleat); break;
    case 7:  Beam_Flange_Compression_Defaults(&job->beam_flange_compression); break;
    case 8:  Beam_Web_Tension_Defaults(&job->beam_web_tension); break;
    case 9:  Plate_Defaults(&job->plate); break;
    case 10: Bolts_Tension_Defaults(&job->bolts_tension); break;
    case 11: Bolts_Shear_Defaults(&job->bolts_shear); break;
    case 12: Plate_Bearing_Defaults(&job->plate_bearing); break;
    case 15: Thermal_End_Plate_Defaults(&job->thermal_end_plate); break;
    case 19: Weld_Defaults(&job->weld); break;
    case 20: Haunched_Beam_Defaults(&job->haunched_beam); break;
    default: break;
    }
}

int Component_Write(FILE* fp, JobRecord* job, int component)
{
    if (!job)
        return 1;
    switch (component) {
    case 1:  return Column_Web_Panel_Write(fp, &job->column_web_panel);
    case 2:  return Column_Web_Compression_Write(fp, &job->column_web_compression);
    case 3:  return Column_Web_Tension_Write(fp, &job->column_web_tension);
    case 4:  return Column_Flange_Write(fp, &job->column_flange);
    case 5:  return End_Plate_Write(fp, &job->end_plate);
    case 6:  return Flange_Cleat_Write(fp, &job->flange_cleat);
    case 7:  return Beam_Flange_Compression_Write(fp, &job->beam_flange_compression);
    case 8:  return Beam_Web_Tension_Write(fp, &job->beam_web_tension);
    case 9:  return Plate_Write(fp, &job->plate);
    case 10: return Bolts_Tension_Write(fp, &job->bolts_tension);
    case 11: return Bolts_Shear_Write(fp, &job->bolts_shear);
    case 12: return Plate_Bearing_Write(fp, &job->plate_bearing);
    case 15: return Thermal_End_Plate_Write(fp, &job->thermal_end_plate);
    case 19: return Weld_Write(fp, &job->weld);
    case 20: return Haunched_Beam_Write(fp, &job->haunched_beam);
    default: return 0;          /* no component: nothing to write */
    }
}

int Component_Read(FILE* fp, JobRecord* job, int component)
{
    if (!job)
        return 1;
    switch (component) {
    case 1:  return Column_Web_Panel_Read(fp, &job->column_web_panel);
    case 2:  return Column_Web_Compression_Read(fp, &job->column_web_compression);
    case 3:  return Column_Web_Tension_Read(fp, &job->column_web_tension);
    case 4:  return Column_Flange_Read(fp, &job->column_flange);
    case 5:  return End_Plate_Read(fp, &job->end_plate);
    case 6:  return Flange_Cleat_Read(fp, &job->flange_cleat);
    case 7:  return Beam_Flange_Compression_Read(fp, &job->beam_flange_compression);
    case 8:  return Beam_Web_Tension_Read(fp, &job->beam_web_tension);
    case 9:  return Plate_Read(fp, &job->plate);
    case 10: return Bolts_Tension_Read(fp, &job->bolts_tension);
    case 11: return Bolts_Shear_Read(fp, &job->bolts_shear);
    case 12: return Plate_Bearing_Read(fp, &job->plate_bearing);
    case 15: return Thermal_End_Plate_Read(fp, &job->thermal_end_plate);
    case 19: return Weld_Read(fp, &job->weld);
    case 20: return Haunched_Beam_Read(fp, &job->haunched_beam);
    default: return 0;          /* no component: nothing to read */
    }
}

/* Components 1 and 3 also draw their picture into the input protocol and
   take the "Grafik" switch. */
void Component_Print_Input(JobRecord* job, int component, PrintStream* s, int info, int graphic)
{
    if (!job)
        return;
    switch (component) {
    case 1:  Column_Web_Panel_Print_Input(&job->column_web_panel, s, info, graphic); break;
    case 2:  Column_Web_Compression_Print_Input(&job->column_web_compression, s, info); break;
    case 3:  Column_Web_Tension_Print_Input(&job->column_web_tension, s, info, graphic); break;
    case 4:  Column_Flange_Print_Input(&job->column_flange, s, info); break;
    case 5:  End_Plate_Print_Input(&job->end_plate, s, info); break;
    case 6:  Flange_Cleat_Print_Input(&job->flange_cleat, s, info); break;
    case 7:  Beam_Flange_Compression_Print_Input(&job->beam_flange_compression, s, info); break;
    case 8:  Beam_Web_Tension_Print_Input(&job->beam_web_tension, s, info); break;
    case 9:  Plate_Print_Input(&job->plate, s, info); break;
    case 10: Bolts_Tension_Print_Input(&job->bolts_tension, s, info); break;
    case 11: Bolts_Shear_Print_Input(&job->bolts_shear, s, info); break;
    case 12: Plate_Bearing_Print_Input(&job->plate_bearing, s, info); break;
    case 15: Thermal_End_Plate_Print_Input(&job->thermal_end_plate, s, info); break;
    case 19: Weld_Print_Input(&job->weld, s, info); break;
    case 20: Haunched_Beam_Print_Input(&job->haunched_beam, s, info); break;
    default: break;
    }
}

static void _Prepare_Component(JobRecord* job, int component)
{
    switch (component) {
    case 1:  Column_Web_Panel_Prepare(&job->column_web_panel); break;
    case 2:  Column_Web_Compression_Prepare(&job->column_web_compression); break;
    case 3:  Column_Web_Tension_Prepare(&job->column_web_tension); break;
    case 4:  Column_Flange_Prepare(&job->column_flange); break;
    case 5:  End_Plate_Prepare(&job->end_plate); break;
    case 6:  Flange_Cleat_Prepare(&job->flange_cleat); break;
    case 7:  Beam_Flange_Compression_Prepare(&job->beam_flange_compression); break;
    case 8:  Beam_Web_Tension_Prepare(&job->beam_web_tension); break;
    case 9:  Plate_Prepare(&job->plate); break;
    case 10: Bolts_Tension_Prepare(&job->bolts_tension); break;
    case 11: Bolts_Shear_Prepare(&job->bolts_shear); break;
    case 12: Plate_Bearing_Prepare(&job->plate_bearing); break;
    case 15: Thermal_End_Plate_Prepare(&job->thermal_end_plate); break;
    case 19: Weld_Prepare(&job->weld); break;
    case 20: Haunched_Beam_Prepare(&job->haunched_beam); break;
    default: break;
    }
}

static int _Check_Component(JobRecord* job, int component, PrintStream* s, int detail, int msgbox)
{
    switch (component) {
    case 1:  return Column_Web_Panel_Check(&job->column_web_panel, s, detail, msgbox);
    case 2:  return Column_Web_Compression_Check(&job->column_web_compression, s, detail, msgbox);
    case 3:  return Column_Web_Tension_Check(&job->column_web_tension, s, detail, msgbox);
    case 4:  return Column_Flange_Check(&job->column_flange, s, detail, msgbox);
    case 5:  return End_Plate_Check(&job->end_plate, s, detail, msgbox);
    case 6:  return Flange_Cleat_Check(&job->flange_cleat, s, detail, msgbox);
    case 7:  return Beam_Flange_Compression_Check(&job->beam_flange_compression, s, detail, msgbox);
    case 8:  return Beam_Web_Tension_Check(&job->beam_web_tension, s, detail, msgbox);
    case 9:  return Plate_Check(&job->plate, s, detail, msgbox);
    case 10: return Bolts_Tension_Check(&job->bolts_tension, s, detail, msgbox);
    case 11: return Bolts_Shear_Check(&job->bolts_shear, s, detail, msgbox);
    case 12: return Plate_Bearing_Check(&job->plate_bearing, s, detail, msgbox);
    case 15: return Thermal_End_Plate_Check(&job->thermal_end_plate, s, detail, msgbox);
    case 19: return Weld_Check(&job->weld, s, detail, msgbox);
    case 20: return Haunched_Beam_Check(&job->haunched_beam, s, detail, msgbox);
    default: return -1;         /* no component: the input counts as wrong */
    }
}

static int _Compute_Component(JobRecord* job, int component, PrintStream* s, int detail)
{
    switch (component) {
    case 1:  return Column_Web_Panel_Compute(&job->column_web_panel, s, detail);
    case 2:  return Column_Web_Compression_Compute(&job->column_web_compression, s, detail);
    case 3:  return Column_Web_Tension_Compute(&job->column_web_tension, s, detail);
    case 4:  return Column_Flange_Compute(&job->column_flange, s, detail);
    case 5:  return End_Plate_Compute(&job->end_plate, s, detail);
    case 6:  return Flange_Cleat_Compute(&job->flange_cleat, s, detail);
    case 7:  return Beam_Flange_Compression_Compute(&job->beam_flange_compression, s, detail);
    case 8:  return Beam_Web_Tension_Compute(&job->beam_web_tension, s, detail);
    case 9:  return Plate_Compute(&job->plate, s, detail);
    case 10: return Bolts_Tension_Compute(&job->bolts_tension, s, detail);
    case 11: return Bolts_Shear_Compute(&job->bolts_shear, s, detail);
    case 12: return Plate_Bearing_Compute(&job->plate_bearing, s, detail);
    case 15: return Thermal_End_Plate_Compute(&job->thermal_end_plate, s, detail);
    case 19: return Weld_Compute(&job->weld, s, detail);
    case 20: return Haunched_Beam_Compute(&job->haunched_beam, s, detail);
    default: return -1;
    }
}

/* Prepare first, so that a record with standard partial factors takes those
   of the annex current now; then the job's edition becomes current for the
   check and every later computation of the run. */
int Component_Check(JobRecord* job, int component, PrintStream* s, int detail, int msgbox)
{
    if (!job)
        return -1;
    _Prepare_Component(job, component);
    Set_Edition(job->edition);
    int rc = _Check_Component(job, component, s, detail, msgbox);
    if (rc != 0 && s)
        Print_List_Text(s, "%s╬HFehler in den Eingabedaten %s\n", LINE_LEAD, Error_Mark_Markup());
    return rc;
}

int Component_Compute(JobRecord* job, int component, PrintStream* s, int detail)
{
    int rc = Component_Check(job, component, s, 0, 0);
    if (rc != 0)
        return rc;
    return _Compute_Component(job, component, s, detail);
}
