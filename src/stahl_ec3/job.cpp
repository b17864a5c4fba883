#include "stahl_ec3/job.h"

#include <cassert>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>

#include "base/edition.h"
#include "platform/hostfs.h"
#include "stahl_ec3/component_order.h"
#include "stahl_ec3/komponenten/input_errors.h"
#include "stahl_ec3/textout.h"
#include "stahl_ec3/verdict.h"

/* The operations of one component on the job. Every component keeps its own
   record type; the adapters below hand an operation the component's record
   inside the job (Member), so that one table holds all fifteen and the
   compiler still checks that each operation takes the record it is given. */
struct ComponentOperations {
    void (*init)(JobRecord* job);
    void (*clear)(JobRecord* job);
    void (*defaults)(JobRecord* job);
    void (*copy)(const JobRecord* src, JobRecord* dst);
    void (*prepare)(JobRecord* job);
    int (*check)(JobRecord* job, PrintStream* s, int detail, int msgbox);
    int (*compute)(JobRecord* job, PrintStream* s, int detail);
    int (*write)(FILE* fp, const JobRecord* job);
    int (*read)(FILE* fp, JobRecord* job);
    void (*print_input)(JobRecord* job, PrintStream* s, int info, int graphic);
};

/* Init of components 2 and 3 and Print_Input of several give a result that
   no dispatcher has ever used: it is dropped here as it was before. */
template <auto Member, auto Op>
static void _Record_Op(JobRecord* job)
{
    Op(&(job->*Member));
}

template <auto Member, auto Op>
static void _Copy_Op(const JobRecord* src, JobRecord* dst)
{
    Op(&(src->*Member), &(dst->*Member));
}

template <auto Member, auto Op>
static int _Check_Op(JobRecord* job, PrintStream* s, int detail, int msgbox)
{
    return Op(&(job->*Member), s, detail, msgbox);
}

template <auto Member, auto Op>
static int _Compute_Op(JobRecord* job, PrintStream* s, int detail)
{
    return Op(&(job->*Member), s, detail);
}

template <auto Member, auto Op>
static int _Write_Op(FILE* fp, const JobRecord* job)
{
    return Op(fp, &(job->*Member));
}

template <auto Member, auto Op>
static int _Read_Op(FILE* fp, JobRecord* job)
{
    return Op(fp, &(job->*Member));
}

/* Components 1 and 3 also draw their picture into the input protocol and
   take the "Grafik" switch; the others have no use for it. */
template <auto Member, auto Op>
static void _Print_Input_Op(JobRecord* job, PrintStream* s, int info, int graphic)
{
    auto* rec = &(job->*Member);
    if constexpr (std::is_invocable_v<decltype(Op), decltype(rec), PrintStream*, int, int>)
        Op(rec, s, info, graphic);
    else
        Op(rec, s, info);
    (void)graphic;
}

/* One component's row of operations, in the family order of every
   component file: Init, Clear, Defaults, Copy, Prepare, Check, Compute,
   Write, Read, Print_Input. */
template <auto Member, auto Init, auto Clear, auto Defaults, auto Copy, auto Prepare, auto Check,
          auto Compute, auto Write, auto Read, auto Print_Input>
static constexpr ComponentOperations _Operations()
{
    return {
        _Record_Op<Member, Init>,       _Record_Op<Member, Clear>,        _Record_Op<Member, Defaults>,
        _Copy_Op<Member, Copy>,         _Record_Op<Member, Prepare>,      _Check_Op<Member, Check>,
        _Compute_Op<Member, Compute>,   _Write_Op<Member, Write>,         _Read_Op<Member, Read>,
        _Print_Input_Op<Member, Print_Input>,
    };
}

/* The weld takes its design forces per cm when it has no length. */
static int _Weld_Loads_Per_Length(const JobRecord* job)
{
    return !Weld_Length_Given(job->weld.weld.l_w);
}

/* Load blocks of version 0 and below stored other quantities: the weld's
   held twice the design force. */
static void _Weld_Old_Loads(const JobRecord* job, LoadRecord* l)
{
    (void)job;
    for (int k = 0; k < 3; k++)
        l->values[k] *= 0.5;
}

/* The haunched beam's old block held the force along the beam flange and a
   vertical force; now the force in the haunch flange. */
static void _Haunched_Beam_Old_Loads(const JobRecord* job, LoadRecord* l)
{
    double alpha = job->haunched_beam.alpha_v * M_PI / 180.0;
    l->values[0] = l->values[0] / cos(alpha);
    double from_vertical = l->values[1] / tan(alpha);
    if (from_vertical > l->values[0])
        l->values[0] = from_vertical;
    l->values[1] = 0.0;
}

/* The rows stand in the icon order of component_order.h. Icon 10
   (component 0) has no record and no operations: every dispatcher does
   for it what it does for a number outside the table. */
struct ComponentRow {
    int icon;
    int component;
    int block_version;
    ComponentOperations op;
    int (*loads_per_length)(const JobRecord* job);          /* null: never */
    void (*convert_old_loads)(const JobRecord* job, LoadRecord* l);  /* null: nothing to convert */
};

static constexpr ComponentRow COMPONENTS[] = {
    { 10,  0, -1, {}, nullptr, nullptr },
    { 11,  1,  5,
      _Operations<&JobRecord::column_web_panel,
                  Column_Web_Panel_Init, Column_Web_Panel_Clear, Column_Web_Panel_Defaults,
                  Column_Web_Panel_Copy, Column_Web_Panel_Prepare, Column_Web_Panel_Check,
                  Column_Web_Panel_Compute, Column_Web_Panel_Write, Column_Web_Panel_Read,
                  Column_Web_Panel_Print_Input>(),
      nullptr, nullptr },
    { 12,  2,  9,
      _Operations<&JobRecord::column_web_compression,
                  Column_Web_Compression_Init, Column_Web_Compression_Clear, Column_Web_Compression_Defaults,
                  Column_Web_Compression_Copy, Column_Web_Compression_Prepare, Column_Web_Compression_Check,
                  Column_Web_Compression_Compute, Column_Web_Compression_Write, Column_Web_Compression_Read,
                  Column_Web_Compression_Print_Input>(),
      nullptr, nullptr },
    { 13,  3,  7,
      _Operations<&JobRecord::column_web_tension,
                  Column_Web_Tension_Init, Column_Web_Tension_Clear, Column_Web_Tension_Defaults,
                  Column_Web_Tension_Copy, Column_Web_Tension_Prepare, Column_Web_Tension_Check,
                  Column_Web_Tension_Compute, Column_Web_Tension_Write, Column_Web_Tension_Read,
                  Column_Web_Tension_Print_Input>(),
      nullptr, nullptr },
    { 14,  4, 19,
      _Operations<&JobRecord::column_flange,
                  Column_Flange_Init, Column_Flange_Clear, Column_Flange_Defaults,
                  Column_Flange_Copy, Column_Flange_Prepare, Column_Flange_Check,
                  Column_Flange_Compute, Column_Flange_Write, Column_Flange_Read,
                  Column_Flange_Print_Input>(),
      nullptr, nullptr },
    { 15,  5, 18,
      _Operations<&JobRecord::end_plate,
                  End_Plate_Init, End_Plate_Clear, End_Plate_Defaults,
                  End_Plate_Copy, End_Plate_Prepare, End_Plate_Check,
                  End_Plate_Compute, End_Plate_Write, End_Plate_Read,
                  End_Plate_Print_Input>(),
      nullptr, nullptr },
    { 16,  6,  7,
      _Operations<&JobRecord::flange_cleat,
                  Flange_Cleat_Init, Flange_Cleat_Clear, Flange_Cleat_Defaults,
                  Flange_Cleat_Copy, Flange_Cleat_Prepare, Flange_Cleat_Check,
                  Flange_Cleat_Compute, Flange_Cleat_Write, Flange_Cleat_Read,
                  Flange_Cleat_Print_Input>(),
      nullptr, nullptr },
    { 17,  7,  6,
      _Operations<&JobRecord::beam_flange_compression,
                  Beam_Flange_Compression_Init, Beam_Flange_Compression_Clear, Beam_Flange_Compression_Defaults,
                  Beam_Flange_Compression_Copy, Beam_Flange_Compression_Prepare, Beam_Flange_Compression_Check,
                  Beam_Flange_Compression_Compute, Beam_Flange_Compression_Write, Beam_Flange_Compression_Read,
                  Beam_Flange_Compression_Print_Input>(),
      nullptr, nullptr },
    { 18,  8,  5,
      _Operations<&JobRecord::beam_web_tension,
                  Beam_Web_Tension_Init, Beam_Web_Tension_Clear, Beam_Web_Tension_Defaults,
                  Beam_Web_Tension_Copy, Beam_Web_Tension_Prepare, Beam_Web_Tension_Check,
                  Beam_Web_Tension_Compute, Beam_Web_Tension_Write, Beam_Web_Tension_Read,
                  Beam_Web_Tension_Print_Input>(),
      nullptr, nullptr },
    { 19,  9,  5,
      _Operations<&JobRecord::plate,
                  Plate_Init, Plate_Clear, Plate_Defaults,
                  Plate_Copy, Plate_Prepare, Plate_Check,
                  Plate_Compute, Plate_Write, Plate_Read,
                  Plate_Print_Input>(),
      nullptr, nullptr },
    { 20, 10,  6,
      _Operations<&JobRecord::bolts_tension,
                  Bolts_Tension_Init, Bolts_Tension_Clear, Bolts_Tension_Defaults,
                  Bolts_Tension_Copy, Bolts_Tension_Prepare, Bolts_Tension_Check,
                  Bolts_Tension_Compute, Bolts_Tension_Write, Bolts_Tension_Read,
                  Bolts_Tension_Print_Input>(),
      nullptr, nullptr },
    { 21, 11,  9,
      _Operations<&JobRecord::bolts_shear,
                  Bolts_Shear_Init, Bolts_Shear_Clear, Bolts_Shear_Defaults,
                  Bolts_Shear_Copy, Bolts_Shear_Prepare, Bolts_Shear_Check,
                  Bolts_Shear_Compute, Bolts_Shear_Write, Bolts_Shear_Read,
                  Bolts_Shear_Print_Input>(),
      nullptr, nullptr },
    { 22, 12,  8,
      _Operations<&JobRecord::plate_bearing,
                  Plate_Bearing_Init, Plate_Bearing_Clear, Plate_Bearing_Defaults,
                  Plate_Bearing_Copy, Plate_Bearing_Prepare, Plate_Bearing_Check,
                  Plate_Bearing_Compute, Plate_Bearing_Write, Plate_Bearing_Read,
                  Plate_Bearing_Print_Input>(),
      nullptr, nullptr },
    { 23, 19,  4,
      _Operations<&JobRecord::weld,
                  Weld_Init, Weld_Clear, Weld_Defaults,
                  Weld_Copy, Weld_Prepare, Weld_Check,
                  Weld_Compute, Weld_Write, Weld_Read,
                  Weld_Print_Input>(),
      _Weld_Loads_Per_Length, _Weld_Old_Loads },
    { 24, 20,  8,
      _Operations<&JobRecord::haunched_beam,
                  Haunched_Beam_Init, Haunched_Beam_Clear, Haunched_Beam_Defaults,
                  Haunched_Beam_Copy, Haunched_Beam_Prepare, Haunched_Beam_Check,
                  Haunched_Beam_Compute, Haunched_Beam_Write, Haunched_Beam_Read,
                  Haunched_Beam_Print_Input>(),
      nullptr, _Haunched_Beam_Old_Loads },
    { 25, 15,  2,
      _Operations<&JobRecord::thermal_end_plate,
                  Thermal_End_Plate_Init, Thermal_End_Plate_Clear, Thermal_End_Plate_Defaults,
                  Thermal_End_Plate_Copy, Thermal_End_Plate_Prepare, Thermal_End_Plate_Check,
                  Thermal_End_Plate_Compute, Thermal_End_Plate_Write, Thermal_End_Plate_Read,
                  Thermal_End_Plate_Print_Input>(),
      nullptr, nullptr },
};

static constexpr int N_COMPONENTS = (int)(sizeof COMPONENTS / sizeof COMPONENTS[0]);

/* Icon_To_Component takes the row by its place: the rows stand in icon
   order, the first for icon 10 and component 0. */
static constexpr bool _Rows_In_Icon_Order()
{
    if (N_COMPONENTS != N_COMPONENT_ICONS)
        return false;
    for (int i = 0; i < N_COMPONENTS; i++)
        if (COMPONENTS[i].icon != COMPONENT_ICON_FIRST + i || COMPONENTS[i].component != COMPONENT_OF_ICON[i])
            return false;
    return true;
}
static_assert(_Rows_In_Icon_Order(), "COMPONENTS must hold every icon of component_order.h in order");

/* The row of a component with a record; null for 0 and numbers outside the
   table (the number comes from the host's icon and may be 0). */
static const ComponentRow* _Find_Component(int component)
{
    for (int i = 1; i < N_COMPONENTS; i++)
        if (COMPONENTS[i].component == component) {
            /* a component with a number has its record and every operation */
            assert(component > 0 && COMPONENTS[i].op.init && COMPONENTS[i].op.compute
                   && COMPONENTS[i].op.print_input);
            return &COMPONENTS[i];
        }
    return nullptr;
}

/* The operations of a component; null for one without a record. */
static const ComponentOperations* _Operations_Of(int component)
{
    const ComponentRow* row = _Find_Component(component);
    return row ? &row->op : nullptr;
}

int Icon_To_Component(int icon)
{
    if (icon < COMPONENT_ICON_FIRST || icon > COMPONENT_ICON_LAST)
        return -1;
    const ComponentRow& row = COMPONENTS[icon - COMPONENT_ICON_FIRST];
    /* the row at the icon's place is the icon's, with operations unless it is component 0 */
    assert(row.icon == icon && (row.component > 0) == (row.op.init != nullptr));
    return row.component;
}

int Component_Loads_Per_Length(const JobRecord* job, int component)
{
    const ComponentRow* row = _Find_Component(component);
    return job && row && row->loads_per_length ? row->loads_per_length(job) : 0;
}

void Component_Convert_Old_Loads(const JobRecord* job, int component, LoadRecord* l)
{
    const ComponentRow* row = _Find_Component(component);
    if (job && l && row && row->convert_old_loads)
        row->convert_old_loads(job, l);
}

int Component_Block_Version(int component)
{
    const ComponentRow* row = _Find_Component(component);
    return row ? row->block_version : -1;
}

const char* Component_Title(int component, int short_title)
{
    static char title[64];
    const char* known = Component_Title_Of(component, short_title);
    if (known)
        snprintf(title, sizeof title, "%s", known);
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
    const ComponentOperations* op = _Operations_Of(component);
    if (job && op)
        op->init(job);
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
    const ComponentOperations* op = _Operations_Of(component);
    if (op)
        op->clear(job);
    job->calc_failed = 0;
}

void Component_Defaults(JobRecord* job, int component)
{
    const ComponentOperations* op = _Operations_Of(component);
    if (job && op)
        op->defaults(job);
}

void Component_Copy(const JobRecord* src, JobRecord* dst, int component)
{
    const ComponentOperations* op = _Operations_Of(component);
    if (src && dst && op)
        op->copy(src, dst);
}

int Component_Write(FILE* fp, JobRecord* job, int component)
{
    if (!job)
        return 1;
    const ComponentOperations* op = _Operations_Of(component);
    return op ? op->write(fp, job) : 0;     /* no component: nothing to write */
}

int Component_Read(FILE* fp, JobRecord* job, int component)
{
    if (!job)
        return 1;
    const ComponentOperations* op = _Operations_Of(component);
    return op ? op->read(fp, job) : 0;      /* no component: nothing to read */
}

void Component_Print_Input(JobRecord* job, int component, PrintStream* s, int info, int graphic)
{
    const ComponentOperations* op = _Operations_Of(component);
    if (!job || !op)
        return;
    op->print_input(job, s, info, graphic);
}

/* ---- What the file stores stays as entered ----
   A check and a computation work with working values: a clamp, a value of
   the edition or of the annex is said in the print list and never written
   into the record, so that the next save stores what the user entered. In
   the checked build every check and computation is held to that: the
   component's block as the file would get it is written before and after,
   and a difference ends the program with the component, the step and the
   place of the value in the block. What Prepare takes into the record (the
   values a component derives from a chosen profile) is written before the
   first snapshot and so is the record's own; the annex's partial factors
   under the standard-factors switch are working values. */
#ifdef STAHL_STORED_GATE
static std::string _Stored_Block(const JobRecord* job, const ComponentOperations* op)
{
    if (!job || !op)
        return std::string();
    char* text = nullptr;
    size_t size = 0;
    FILE* aside = Host_Memory_Stream(&text, &size);
    if (!aside)
        return std::string();
    op->write(aside, job);
    fclose(aside);
    std::string block = text ? std::string(text, size) : std::string();
    free(text);
    return block;
}

/* The n-th line of a text (from 0), without its end. */
static std::string _Block_Line(const std::string& text, int n)
{
    size_t at = 0;
    for (int i = 0; i < n && at != std::string::npos; i++) {
        at = text.find('\n', at);
        if (at != std::string::npos)
            at++;
    }
    if (at == std::string::npos || at >= text.size())
        return std::string();
    size_t end = text.find('\n', at);
    return text.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

void Component_Stored_Block_Unchanged(int component, const char* step, const std::string& before,
                                      const std::string& after)
{
    if (before == after)
        return;
    size_t i = 0;
    while (i < before.size() && i < after.size() && before[i] == after[i])
        i++;
    int line = 0;
    size_t line_start = 0;
    for (size_t k = 0; k < i; k++)
        if (before[k] == '\n') {
            line++;
            line_start = k + 1;
        }
    /* the place of the value: the count of values before it on its line */
    int value = 0;
    bool in_value = false;
    for (size_t k = line_start; k < i; k++) {
        const bool blank = before[k] == ' ' || before[k] == '\t';
        if (!blank && !in_value)
            value++;
        in_value = !blank;
    }
    if (!in_value)
        value++;
    fprintf(stderr,
            "stored-value gate: component %d, %s changed the value %d of line %d of its block\n"
            "  before: %s\n  after:  %s\n",
            component, step, value, line + 1, _Block_Line(before, line).c_str(), _Block_Line(after, line).c_str());
    abort();
}

std::string Component_Stored_Block(const JobRecord* job, int component)
{
    /* a named point of the checked build: a test stands in here for a page
       build that sets a value of its own in its form state */
    Host_Kill_Point("stored block");
    return _Stored_Block(job, _Operations_Of(component));
}

std::string Component_Prepared_Block(const JobRecord* job, int component)
{
    const ComponentOperations* op = _Operations_Of(component);
    if (!job || !op)
        return std::string();
    static JobRecord prepared;
    prepared = *job;            /* the heap parts stay the job's: Prepare touches no load */
    op->prepare(&prepared);
    return _Stored_Block(&prepared, op);
}
#endif

/* Prepare first; then the job's edition becomes current for the check and
   every later computation of the run. A record with standard partial
   factors computes with those of the annex current now (its In_Use). */
int Component_Check(JobRecord* job, int component, PrintStream* s, int detail, int msgbox)
{
    if (!job)
        return -1;
    /* the notes of the fields found wrong are this check's */
    Clear_Input_Errors();
    const ComponentOperations* op = _Operations_Of(component);
    if (op)
        op->prepare(job);
    Set_Edition(job->edition);
#ifdef STAHL_STORED_GATE
    const std::string before = op ? _Stored_Block(job, op) : std::string();
#endif
    /* no component: the input counts as wrong, and the print list says
       why in the words of the page */
    int rc = op ? op->check(job, s, detail, msgbox) : -1;
    if (!op)
        Input_Error(s, 0, NO_COMPONENT_NOTE_FIELD, "", "Grundkomponente %d: kein Nachweis möglich", component);
#ifdef STAHL_STORED_GATE
    if (op)
        Component_Stored_Block_Unchanged(component, "the check", before, _Stored_Block(job, op));
#endif
    if (rc != 0 && s)
        Print_List_Text(s, "%s╬HFehler in den Eingabedaten %s\n", LINE_LEAD, Error_Mark_Markup());
    return rc;
}

int Component_Compute(JobRecord* job, int component, PrintStream* s, int detail)
{
    int rc = Component_Check(job, component, s, 0, 0);
    if (rc != 0)
        return rc;
    const ComponentOperations* op = _Operations_Of(component);
    if (!op)
        return -1;
#ifdef STAHL_STORED_GATE
    const std::string before = _Stored_Block(job, op);
#endif
    rc = op->compute(job, s, detail);
#ifdef STAHL_STORED_GATE
    Component_Stored_Block_Unchanged(component, "the computation", before, _Stored_Block(job, op));
#endif
    return rc;
}
