/* The dispatchers of the component pages and the frame of the screen
   sketch, each one lookup in the table of the pages (COMPONENT_PAGES).
   The component number is that of EN 1993-1-8 Table 6.1 (15 the end plate
   with a thermal separation layer). */
#include "forms/compforms.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "forms/beam_flange_compression_form.h"
#include "forms/beam_web_tension_form.h"
#include "forms/bolts_shear_form.h"
#include "forms/bolts_tension_form.h"
#include "forms/column_flange_form.h"
#include "forms/column_web_compression_form.h"
#include "forms/column_web_panel_form.h"
#include "forms/column_web_tension_form.h"
#include "forms/end_plate_form.h"
#include "forms/error_notes.h"
#include "forms/flange_cleat_form.h"
#include "forms/formconv.h"
#include "forms/haunched_beam_form.h"
#include "forms/material_forms.h"
#include "forms/option_sides.h"
#include "forms/plate_bearing_form.h"
#include "forms/plate_form.h"
#include "forms/thermal_end_plate_form.h"
#include "forms/weld_form.h"
#include "stahl_ec3/component_order.h"
#include "stahl_ec3/file_fields.h"
#include "stahl_ec3/job.h"
#include "stahl_ec3/komponenten/colweb_helpers.h"
#include "stahl_ec3/prlist.h"
#include "kwvlib/field_decl.h"
#include "platform/vodudiredu.h"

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

/* The page operations of a component on its record inside the job
   (Member); the compiler checks that each takes the record it is given. */
template <auto Member, auto Op>
static void _Record_Op(JobRecord* job)
{
    Op(&(job->*Member));
}

template <auto Member, auto Op>
static void _Form_Op(JobRecord* job, int view, int x, int* y, int width, int enabled)
{
    Op(&(job->*Member), view, x, y, width, enabled);
}

template <auto Member, auto Op>
static int _Sketch_Op(JobRecord* job, int x0, int y0, int x1, int y1, double scale, int* used_height)
{
    return Op(&(job->*Member), x0, y0, x1, y1, scale, used_height);
}

/* The component's own check, without stream and message. */
template <auto Member, auto Op>
static int _Faulty_Op(JobRecord* job)
{
    return Op(&(job->*Member), nullptr, 0, 0);
}

/* A column's values the record takes from its profile: the page shows
   them through the profile's dimensions (the web depth through the
   profile's height, the root radius or weld leg through the lower one,
   the web's shear area through the web's height and thickness). */
static void _Column_Shown_Through_Profile(const ProfileRecord* p, const double* d_c, const double* t_wc,
                                          const double* t_fc, const double* s_c, const double* A_vc)
{
    Show_Error_Notes_Through(d_c, &p->h, nullptr);
    Show_Error_Notes_Through(t_wc, &p->t_w, nullptr);
    Show_Error_Notes_Through(t_fc, &p->t_fu, nullptr);
    Show_Error_Notes_Through(s_c, p->rolled ? &p->r_u : &p->a_u, nullptr);
    Show_Error_Notes_Through(A_vc, &p->h, nullptr);
    Show_Error_Notes_Through(A_vc, &p->t_w, nullptr);
}

/* A web plate without a thickness or width of its own is as thick as the
   web and as wide as its depth: a refusal of that size stands under the
   web's field too. */
static void _Web_Plate_Shown_Through_Web(const SteelPlate* plate, const double* t_wc, const double* d_c)
{
    /* the plate is of the column's steel: its strength against the
       column's is that of its thickness */
    Show_Error_Notes_Through(&plate->material, &plate->t, nullptr);
    if (!Web_Plate_Size_Given(plate->t))
        Show_Error_Notes_Through(&plate->t, t_wc, "Stegblech", 1);
    if (!Web_Plate_Size_Given(plate->b))
        Show_Error_Notes_Through(&plate->b, d_c, "Stegblech", 1);
}

/* The values of each component's record that its page shows through the
   fields of others (a column's values through its profile's, a web plate
   without a size of its own through the web's), for the build begun: the
   row of the component's page names its function beside its forms. */
static void _Column_Web_Panel_Shown_Through(const ColumnWebPanelRecord* r)
{
    if (r->from_profiles) {
        const ProfileRecord* c = &r->column_profile;
        _Column_Shown_Through_Profile(c, &r->d_c, &r->t_wc, nullptr, nullptr, &r->A_vc);
        Show_Material_Notes_Through(&r->column_material, &c->material);
        /* the mean of the flanges, through the one the page shows */
        Show_Error_Notes_Through(&r->t_fc, &c->t_fo, nullptr);
        Show_Error_Notes_Through(&r->b_fc, &c->b_fo, nullptr);
        Show_Error_Notes_Through(&r->h_c, &c->h, nullptr);
        const ProfileRecord* b = &r->beam_profile;
        Show_Error_Notes_Through(&r->h_b, &b->h, nullptr);
        Show_Error_Notes_Through(&r->t_fb, &b->t_fo, nullptr);
        Show_Error_Notes_Through(&r->b_fb, &b->b_fo, nullptr);
    }
    if (r->n_web_plates > 0)
        _Web_Plate_Shown_Through_Web(&r->web_plate, &r->t_wc, &r->d_c);
}

static void _Column_Web_Compression_Shown_Through(const ColumnWebCompressionRecord* r)
{
    if (r->profile_flag) {
        _Column_Shown_Through_Profile(&r->profile, &r->d_c, &r->t_wc, &r->t_fc, &r->s_c, &r->A_vc);
        Show_Material_Notes_Through(&r->material, &r->profile.material);
    }
    if (r->n_plates > 0)
        _Web_Plate_Shown_Through_Web(&r->web_plate, &r->t_wc, &r->d_c);
}

static void _Column_Web_Tension_Shown_Through(const ColumnWebTensionRecord* r)
{
    if (r->profile_flag) {
        _Column_Shown_Through_Profile(&r->profile, &r->d_c, &r->t_wc, &r->t_fc, &r->s_c, &r->A_vc);
        Show_Material_Notes_Through(&r->material, &r->profile.material);
    }
    if (r->n_plates > 0)
        _Web_Plate_Shown_Through_Web(&r->web_plate, &r->t_wc, &r->d_c);
}

static void _Column_Flange_Shown_Through(const ColumnFlangeRecord* r)
{
    if (r->column_source) {
        _Column_Shown_Through_Profile(&r->column_profile, &r->d_c, &r->t_wc, nullptr, &r->s_c, nullptr);
        Show_Material_Notes_Through(&r->column_flange.material, &r->column_profile.material);
    }
}

/* A beam's or an angle's steel taken from its profile's, where the page
   shows the profile in place of the typed lines. */
static void _Flange_Cleat_Shown_Through(const FlangeCleatRecord* r)
{
    Show_Material_Notes_Through(&r->material, &r->profile.material);
}

static void _Beam_Flange_Compression_Shown_Through(const BeamFlangeCompressionRecord* r)
{
    if (r->profile_flag)
        Show_Material_Notes_Through(&r->material, &r->profile.material);
}

static void _Beam_Web_Tension_Shown_Through(const BeamWebTensionRecord* r)
{
    if (r->profile_flag)
        Show_Material_Notes_Through(&r->material, &r->profile.material);
}

/* The end plate's beam taken from its profile: its values stand where the
   profile's road shows them (the dimensions' lines, the manager's name,
   or, for a source the page does not offer, the source's options). */
static void _End_Plate_Shown_Through(const EndPlateRecord* r)
{
    if (Declared_In_Use(&END_PLATE_BLOCK, END_PLATE_BEAM_PROFILE, r->beam_source) != 1)
        return;
    const ProfileRecord* p = &r->beam_profile;
    Show_Material_Notes_Through(&r->beam_material, &p->material);
    const int source = Declared_In_Use(&PROFILE_BLOCK, PROFILE_SOURCE_FIELD, p->source);
    const struct {
        const double* value;
        const double* dimension;
    } BEAM[] = {{&r->h_b, &p->h}, {&r->t_wb, &p->t_w}, {&r->t_fb, &p->t_fo}, {&r->t_fb2, &p->t_fu},
                {&r->b_fb, &p->b_fo}};
    for (const auto& b : BEAM) {
        const void* shown = source == SOURCE_PARAMETRIC ? (const void*)b.dimension
                            : source == SOURCE_MANAGER  ? (const void*)p->name
                                                        : (const void*)&p->source;
        Show_Error_Notes_Through(b.value, shown, nullptr);
        /* the profile's own dimensions, read from the file on that road */
        if (source != SOURCE_PARAMETRIC && source != SOURCE_MANAGER)
            Show_Error_Notes_Through(b.dimension, &p->source, nullptr);
    }
}

template <auto Member, auto Op>
static void _Through_Op(const JobRecord* job)
{
    Op(&(job->*Member));
}

/* Which of the two views of the component (Component_Sketch_Extent) the
   screen sketch shows, and so the extent its frame is fitted to. */
enum SketchViews {
    SKETCH_LARGER_VIEW,         /* a component without a page: the larger of both */
    SKETCH_FIRST_VIEW,
    SKETCH_SECOND_VIEW,
    SKETCH_BOTH_VIEWS,          /* side by side */
};

/* The page of a component: its form, the conversions between record and
   form (components 8 and 19 convert nothing: their operations are empty),
   the part of the page below the sketch (null: none), the values its forms
   show through the fields of others, and the screen sketch. The column flange, end plate and flange cleat draw their sketch
   with faulty input as well: faulty gives their check, whose error lines
   get a band below the picture. */
struct ComponentPage {
    int component;
    void (*record_to_form)(JobRecord* job);
    void (*form_to_record)(JobRecord* job);
    void (*form)(JobRecord* job, int view, int x, int* y, int width, int enabled);
    void (*extra_form)(JobRecord* job, int view, int x, int* y, int width, int enabled);
    /* the values its forms show through the fields of others (null: none) */
    void (*shown_through)(const JobRecord* job);
    int sketch_views;           /* SketchViews */
    int sketch_margin;          /* extra margin of the frame in pixels */
    int (*faulty)(JobRecord* job);
    int (*sketch)(JobRecord* job, int x0, int y0, int x1, int y1, double scale, int* used_height);
    int title_dx;               /* x of the short title from the page title's */
    int special;                /* 1: a "Sonderkomponente" */
};

static constexpr ComponentPage COMPONENT_PAGES[] = {
    { 1, _Record_Op<&JobRecord::column_web_panel, Column_Web_Panel_Record_To_Form>,
      _Record_Op<&JobRecord::column_web_panel, Column_Web_Panel_Form_To_Record>,
      _Form_Op<&JobRecord::column_web_panel, Column_Web_Panel_Form>, nullptr,
      _Through_Op<&JobRecord::column_web_panel, _Column_Web_Panel_Shown_Through>,
      SKETCH_SECOND_VIEW, 0, nullptr, _Sketch_Op<&JobRecord::column_web_panel, Column_Web_Panel_Sketch>,
      125, 0 },
    { 2, _Record_Op<&JobRecord::column_web_compression, Column_Web_Compression_Record_To_Form>,
      _Record_Op<&JobRecord::column_web_compression, Column_Web_Compression_Form_To_Record>,
      _Form_Op<&JobRecord::column_web_compression, Column_Web_Compression_Form>, nullptr,
      _Through_Op<&JobRecord::column_web_compression, _Column_Web_Compression_Shown_Through>,
      SKETCH_SECOND_VIEW, 0, nullptr,
      _Sketch_Op<&JobRecord::column_web_compression, Column_Web_Compression_Sketch>,
      125, 0 },
    { 3, _Record_Op<&JobRecord::column_web_tension, Column_Web_Tension_Record_To_Form>,
      _Record_Op<&JobRecord::column_web_tension, Column_Web_Tension_Form_To_Record>,
      _Form_Op<&JobRecord::column_web_tension, Column_Web_Tension_Form>, nullptr,
      _Through_Op<&JobRecord::column_web_tension, _Column_Web_Tension_Shown_Through>,
      SKETCH_SECOND_VIEW, 0, nullptr, _Sketch_Op<&JobRecord::column_web_tension, Column_Web_Tension_Sketch>,
      125, 0 },
    { 4, _Record_Op<&JobRecord::column_flange, Column_Flange_Record_To_Form>,
      _Record_Op<&JobRecord::column_flange, Column_Flange_Form_To_Record>,
      _Form_Op<&JobRecord::column_flange, Column_Flange_Form>,
      _Form_Op<&JobRecord::column_flange, Column_Flange_Extra_Form>,
      _Through_Op<&JobRecord::column_flange, _Column_Flange_Shown_Through>,
      SKETCH_FIRST_VIEW, 0, _Faulty_Op<&JobRecord::column_flange, Column_Flange_Check>,
      _Sketch_Op<&JobRecord::column_flange, Column_Flange_Sketch>,
      125, 0 },
    { 5, _Record_Op<&JobRecord::end_plate, End_Plate_Record_To_Form>,
      _Record_Op<&JobRecord::end_plate, End_Plate_Form_To_Record>,
      _Form_Op<&JobRecord::end_plate, End_Plate_Form>,
      _Form_Op<&JobRecord::end_plate, End_Plate_Extra_Form>,
      _Through_Op<&JobRecord::end_plate, _End_Plate_Shown_Through>,
      SKETCH_FIRST_VIEW, 0, _Faulty_Op<&JobRecord::end_plate, End_Plate_Check>,
      _Sketch_Op<&JobRecord::end_plate, End_Plate_Sketch>,
      125, 0 },
    { 6, _Record_Op<&JobRecord::flange_cleat, Flange_Cleat_Record_To_Form>,
      _Record_Op<&JobRecord::flange_cleat, Flange_Cleat_Form_To_Record>,
      _Form_Op<&JobRecord::flange_cleat, Flange_Cleat_Form>, nullptr,
      _Through_Op<&JobRecord::flange_cleat, _Flange_Cleat_Shown_Through>,
      SKETCH_FIRST_VIEW, 0, _Faulty_Op<&JobRecord::flange_cleat, Flange_Cleat_Check>,
      _Sketch_Op<&JobRecord::flange_cleat, Flange_Cleat_Sketch>,
      125, 0 },
    { 7, _Record_Op<&JobRecord::beam_flange_compression, Beam_Flange_Compression_Record_To_Form>,
      _Record_Op<&JobRecord::beam_flange_compression, Beam_Flange_Compression_Form_To_Record>,
      _Form_Op<&JobRecord::beam_flange_compression, Beam_Flange_Compression_Form>, nullptr,
      _Through_Op<&JobRecord::beam_flange_compression, _Beam_Flange_Compression_Shown_Through>,
      SKETCH_FIRST_VIEW, 0, nullptr,
      _Sketch_Op<&JobRecord::beam_flange_compression, Beam_Flange_Compression_Sketch>,
      125, 0 },
    { 8, _Record_Op<&JobRecord::beam_web_tension, Beam_Web_Tension_Record_To_Form>,
      _Record_Op<&JobRecord::beam_web_tension, Beam_Web_Tension_Form_To_Record>,
      _Form_Op<&JobRecord::beam_web_tension, Beam_Web_Tension_Form>, nullptr,
      _Through_Op<&JobRecord::beam_web_tension, _Beam_Web_Tension_Shown_Through>,
      SKETCH_BOTH_VIEWS, 0, nullptr, _Sketch_Op<&JobRecord::beam_web_tension, Beam_Web_Tension_Sketch>,
      125, 0 },
    { 9, _Record_Op<&JobRecord::plate, Plate_Record_To_Form>,
      _Record_Op<&JobRecord::plate, Plate_Form_To_Record>,
      _Form_Op<&JobRecord::plate, Plate_Form>, nullptr,
      nullptr,
      SKETCH_BOTH_VIEWS, 0, nullptr, _Sketch_Op<&JobRecord::plate, Plate_Sketch>,
      125, 0 },
    { 10, _Record_Op<&JobRecord::bolts_tension, Bolts_Tension_Record_To_Form>,
      _Record_Op<&JobRecord::bolts_tension, Bolts_Tension_Form_To_Record>,
      _Form_Op<&JobRecord::bolts_tension, Bolts_Tension_Form>, nullptr,
      nullptr,
      SKETCH_FIRST_VIEW, 0, nullptr, _Sketch_Op<&JobRecord::bolts_tension, Bolts_Tension_Sketch>,
      135, 0 },
    { 11, _Record_Op<&JobRecord::bolts_shear, Bolts_Shear_Record_To_Form>,
      _Record_Op<&JobRecord::bolts_shear, Bolts_Shear_Form_To_Record>,
      _Form_Op<&JobRecord::bolts_shear, Bolts_Shear_Form>, nullptr,
      nullptr,
      SKETCH_FIRST_VIEW, 0, nullptr, _Sketch_Op<&JobRecord::bolts_shear, Bolts_Shear_Sketch>,
      135, 0 },
    { 12, _Record_Op<&JobRecord::plate_bearing, Plate_Bearing_Record_To_Form>,
      _Record_Op<&JobRecord::plate_bearing, Plate_Bearing_Form_To_Record>,
      _Form_Op<&JobRecord::plate_bearing, Plate_Bearing_Form>, nullptr,
      nullptr,
      SKETCH_SECOND_VIEW, 22, nullptr, _Sketch_Op<&JobRecord::plate_bearing, Plate_Bearing_Sketch>,
      130, 0 },
    { 19, _Record_Op<&JobRecord::weld, Weld_Record_To_Form>,
      _Record_Op<&JobRecord::weld, Weld_Form_To_Record>,
      _Form_Op<&JobRecord::weld, Weld_Form>, nullptr,
      nullptr,
      SKETCH_FIRST_VIEW, 0, nullptr, _Sketch_Op<&JobRecord::weld, Weld_Sketch>,
      130, 0 },
    { 20, _Record_Op<&JobRecord::haunched_beam, Haunched_Beam_Record_To_Form>,
      _Record_Op<&JobRecord::haunched_beam, Haunched_Beam_Form_To_Record>,
      _Form_Op<&JobRecord::haunched_beam, Haunched_Beam_Form>, nullptr,
      nullptr,
      SKETCH_FIRST_VIEW, 0, nullptr, _Sketch_Op<&JobRecord::haunched_beam, Haunched_Beam_Sketch>,
      135, 0 },
    { 15, _Record_Op<&JobRecord::thermal_end_plate, Thermal_End_Plate_Record_To_Form>,
      _Record_Op<&JobRecord::thermal_end_plate, Thermal_End_Plate_Form_To_Record>,
      _Form_Op<&JobRecord::thermal_end_plate, Thermal_End_Plate_Form>, nullptr,
      nullptr,
      SKETCH_FIRST_VIEW, 0, nullptr, _Sketch_Op<&JobRecord::thermal_end_plate, Thermal_End_Plate_Sketch>,
      135, 1 },
};

static_assert(Rows_In_Icon_Order(COMPONENT_PAGES), "COMPONENT_PAGES must hold one row per component in icon order");

/* The page of a component; null for 0 and numbers outside the table. */
static const ComponentPage* _Component_Page(int component)
{
    for (const ComponentPage& p : COMPONENT_PAGES)
        if (p.component == component)
            return &p;
    return nullptr;
}

int Component_Title_Offset(int component)
{
    const ComponentPage* page = _Component_Page(component);
    return page ? page->title_dx : 125;
}

int Component_Is_Special(int component)
{
    const ComponentPage* page = _Component_Page(component);
    return page ? page->special : 0;
}

/* The page never forces a stored value: in the checked build the record
   converted to the page and back, untouched, gives the block that was read,
   and building the page leaves the block as it was. The way back runs on a
   copy, so that the page goes on with its own record; both blocks are taken
   after the component's Prepare, which derives on purpose what every check
   derives. A difference ends the program naming component, line and value. */
#ifdef STAHL_PAGE_GATE
static void _Page_Gate_Way_Back(const ComponentPage* page, const JobRecord* job, int component,
                                const std::string& read)
{
    static JobRecord back;
    back = *job;                /* the heap parts stay the job's: the way back touches no load */
    page->form_to_record(&back);
    Component_Stored_Block_Unchanged(component, "the page's way back", read,
                                     Component_Prepared_Block(&back, component));
}

#endif

/* The component's record inside the job, for the notes of its input
   errors: they name a field by its place in the record. */
struct RecordSpan {
    const void* base;
    size_t size;
};

template <auto Member>
static RecordSpan _Span(JobRecord* job)
{
    return {&(job->*Member), sizeof(job->*Member)};
}

static constexpr struct {
    int component;
    RecordSpan (*span)(JobRecord* job);
} RECORD_SPANS[] = {
    {1, _Span<&JobRecord::column_web_panel>},
    {2, _Span<&JobRecord::column_web_compression>},
    {3, _Span<&JobRecord::column_web_tension>},
    {4, _Span<&JobRecord::column_flange>},
    {5, _Span<&JobRecord::end_plate>},
    {6, _Span<&JobRecord::flange_cleat>},
    {7, _Span<&JobRecord::beam_flange_compression>},
    {8, _Span<&JobRecord::beam_web_tension>},
    {9, _Span<&JobRecord::plate>},
    {10, _Span<&JobRecord::bolts_tension>},
    {11, _Span<&JobRecord::bolts_shear>},
    {12, _Span<&JobRecord::plate_bearing>},
    {19, _Span<&JobRecord::weld>},
    {20, _Span<&JobRecord::haunched_beam>},
    {15, _Span<&JobRecord::thermal_end_plate>},
};

static_assert(Rows_In_Icon_Order(RECORD_SPANS), "RECORD_SPANS must hold one row per component in icon order");

/* The record's span in the job, for the notes' build; null for a
   component without a record. */
static RecordSpan _Record_Span(JobRecord* job, int component)
{
    for (const auto& r : RECORD_SPANS)
        if (r.component == component)
            return r.span(job);
    return {nullptr, 0};
}

const void* Component_Record_Bytes(JobRecord* job, int component, size_t* size)
{
    const RecordSpan span = job ? _Record_Span(job, component) : RecordSpan{nullptr, 0};
    if (size)
        *size = span.base ? span.size : 0;
    return span.base;
}

#ifdef STAHL_PAGE_GATE
/* What a page build leaves in its form state reaches the file at the next
   way back: a build that set a value of its own there (a model the page
   does not offer, turned into one it does) would be saved by an untouched
   page. So in the checked build every way back of the job's record after
   the page was shown, with no field of the page changed by the user since,
   gives the block read. Each way back is the state a save writes, and every
   save, print and check takes one; it is checked there and not on a copy
   after each build, because a copy's way back would move the form state on
   (a model taken as chosen, a kept class let go) under the user's next
   change.

   A field changed by the user is a value bound to an item of the page that
   differs from what it held when the page was last built or shown (the
   items bind the job's record and the forms' own state, which live for the
   run), or the component's record changed between the page's steps. A
   changed field, or another edition, disarms the gate until the record
   goes to the page again. */
struct GateField {
    const void* at;
    size_t size;                /* 0: a text, up to its end */
    std::string bytes;
};
struct PageGate {
    JobRecord read;             /* as it went to the page; the heap parts are the job's */
    const JobRecord* job;       /* null: nothing shown */
    int component;
    int edition, active_edition;
    int armed;
    unsigned long switches;             /* the user's choices applied by a build, as shown */
    unsigned long events;               /* the events the page's areas took, as shown */
    std::vector<GateField> fields[2];   /* the form's and the extra form's */
    std::string record;                 /* the component's record, bytes, as last built or shown */
};
static PageGate GATE;

static std::string _Record_Bytes(JobRecord* job, int component)
{
    const RecordSpan span = _Record_Span(job, component);
    return span.base ? std::string((const char*)span.base, span.size) : std::string();
}

/* The field's value as it stands: a text up to its end, no further than
   one byte beyond what it held (its buffer's end when it was as long). */
static std::string _Bytes_Now(const GateField& f)
{
    if (f.size)
        return std::string((const char*)f.at, f.size);
    return std::string((const char*)f.at, strnlen((const char*)f.at, f.bytes.size() + 1));
}

/* What an item of the page edits, as bytes; false for an item that edits
   nothing. */
static bool _Field_Bytes(const ViewItem* it, GateField* f)
{
    switch (it->kind) {
    case VIEW_FLOAT:
        if (!it->dvalue)
            return false;
        f->at = it->dvalue;
        f->size = sizeof(double);
        break;
    case VIEW_CHECK_BOX:
    case VIEW_OPTION_BUTTON:
    case VIEW_LIST:
    case VIEW_DROP_DOWN:
    case VIEW_BITMAP_BUTTON:
        if (!it->value)
            return false;
        f->at = it->value;
        f->size = sizeof(int);
        break;
    case VIEW_LINK_CAPTION:
    case VIEW_BUTTON_AREA:
        if (!it->target)
            return false;
        f->at = it->target;
        f->size = sizeof(int);
        break;
    case VIEW_TEXT:
        if (!it->text)
            return false;
        f->at = it->text;
        f->size = 0;
        /* the buffer holds the field's length and its end */
        f->bytes.assign(it->text, strnlen(it->text, (size_t)(it->aux > 0 ? it->aux : 0)));
        return true;
    default:
        return false;
    }
    f->bytes = _Bytes_Now(*f);
    return true;
}

/* 1 when a field of the page holds another value than when it was last
   built or shown. */
static int _User_Changed_A_Field(void)
{
    for (const std::vector<GateField>& form : GATE.fields)
        for (const GateField& f : form)
            if (_Bytes_Now(f) != f.bytes)
                return 1;
    return 0;
}

/* The fields' values as they stand now (the record was shown anew). */
static void _Note_Fields_Shown(void)
{
    for (std::vector<GateField>& form : GATE.fields)
        for (GateField& f : form)
            f.bytes = _Bytes_Now(f);
}

/* The items a build added after `before` (null: from the first), and the
   record as the build left it. */
static void _Note_Fields_Built(JobRecord* job, int component, int which, int view, const ViewItem* before)
{
    if (GATE.job == job && GATE.component == component)
        GATE.record = _Record_Bytes(job, component);
    std::vector<GateField>& form = GATE.fields[which];
    form.clear();
    const ViewArea* a = Get_View_Area(view);
    if (!a)
        return;
    for (const ViewItem* it = before ? before->next : a->first; it; it = it->next) {
        GateField f;
        if (_Field_Bytes(it, &f))
            form.push_back(f);
    }
}

/* The state the gate holds the page to: disarmed by the user's change or
   another edition. */
/* A record changed between the page's steps was changed by the user too:
   a sub-form's list writes the record when the page is built from it. */
static int _Gate_Armed(JobRecord* job, int component)
{
    if (!GATE.armed || GATE.job != job || GATE.component != component)
        return 0;
    if (job->edition != GATE.edition || ACTIVE_EDITION != GATE.active_edition || _User_Changed_A_Field()
        || _Record_Bytes(job, component) != GATE.record || Option_Switches_Seen() != GATE.switches
        || View_Events_Taken() != GATE.events)
        GATE.armed = 0;
    return GATE.armed;
}

static void _Gate_Shown(const JobRecord* read, JobRecord* job, int component)
{
    if (GATE.job != job) {
        /* the fields noted are another job's */
        GATE.fields[0].clear();
        GATE.fields[1].clear();
    }
    GATE.read = *read;
    GATE.job = job;
    GATE.component = component;
    GATE.edition = job->edition;
    GATE.active_edition = ACTIVE_EDITION;
    GATE.armed = 1;
    GATE.switches = Option_Switches_Seen();
    GATE.events = View_Events_Taken();
    _Note_Fields_Shown();
    GATE.record = _Record_Bytes(job, component);
}
#endif

/* The notes of the page's input errors are those of the record as it goes
   to the page: its check on a copy (the copy prepared as every check
   prepares, the record untouched), in the edition current for the page.
   The copy is taken when the record goes to the page and checked when a
   form of the page is built: a conversion without a page (a save, a
   context tried and left) costs no check. */
struct PendingErrorNotes {
    JobRecord checked;          /* the heap parts stay the job's: the check reads no load */
    int component;
    int edition;
    const void* base;
    int pending;
};
static PendingErrorNotes NOTES;

static void _Take_Error_Notes(JobRecord* job, int component)
{
    NOTES.checked = *job;
    NOTES.edition = ACTIVE_EDITION;
    NOTES.checked.edition = NOTES.edition;
    NOTES.component = component;
    NOTES.base = _Record_Span(job, component).base;
    NOTES.pending = 1;
}

static void _Check_Pending_Error_Notes(void)
{
    if (!NOTES.pending)
        return;
    NOTES.pending = 0;
    const int edition = ACTIVE_EDITION;
    Component_Check(&NOTES.checked, NOTES.component, nullptr, 0, 0);
    Set_Edition(edition);
    Take_Error_Notes(NOTES.base);
}

void Component_Record_To_Form(JobRecord* job, int component)
{
    const ComponentPage* page = _Component_Page(component);
    if (!job || !page)
        return;
#ifdef STAHL_PAGE_GATE
    const std::string read = Component_Prepared_Block(job, component);
    static JobRecord as_read;
    as_read = *job;
#endif
    _Take_Error_Notes(job, component);
    page->record_to_form(job);
#ifdef STAHL_PAGE_GATE
    _Page_Gate_Way_Back(page, job, component, read);
    _Gate_Shown(&as_read, job, component);
#endif
}

void Component_Form_To_Record(JobRecord* job, int component)
{
    const ComponentPage* page = _Component_Page(component);
    if (!job || !page)
        return;
#ifdef STAHL_PAGE_GATE
    const int armed = _Gate_Armed(job, component);
#endif
    page->form_to_record(job);
#ifdef STAHL_PAGE_GATE
    /* both prepared under the annex current now */
    if (armed)
        Component_Stored_Block_Unchanged(component, "the page's way back after its build",
                                         Component_Prepared_Block(&GATE.read, component),
                                         Component_Prepared_Block(job, component));
    GATE.armed = 0;             /* the record is the file's again until it is shown */
#endif
}

/* Builds one form of the page; under the page gate the block the file
   would get must be the same before and after, unless the build put back
   the side of an option the user switched (his own choice). */
static void _Build_Form(void (*form)(JobRecord*, int, int, int*, int, int), JobRecord* job, int component,
                        int view, int x, int* y, int width, int enabled, int which)
{
    const RecordSpan span = _Record_Span(job, component);
    _Check_Pending_Error_Notes();
    if (which == 0)
        Begin_Error_Notes_Page();
    Begin_Error_Notes(view, span.base, span.size);
    const ComponentPage* page = _Component_Page(component);
    if (page && page->shown_through)
        page->shown_through(job);
#ifdef STAHL_PAGE_GATE
    const std::string shown = Component_Stored_Block(job, component);
    const unsigned long switches = Option_Switches_Seen();
    _Gate_Armed(job, component);            /* a field the user changed disarms it */
    const ViewArea* area = Get_View_Area(view);
    const ViewItem* before = area ? area->last : nullptr;
#endif
    form(job, view, x, y, width, enabled);
    *y += End_Error_Notes(view);
#ifdef STAHL_PAGE_GATE
    if (Option_Switches_Seen() == switches)
        Component_Stored_Block_Unchanged(component, "the page build", shown,
                                         Component_Stored_Block(job, component));
    _Note_Fields_Built(job, component, which, view, before);
#endif
}

void Component_Form(JobRecord* job, int component, int view, int x, int* y, int width, int enabled)
{
    const ComponentPage* page = _Component_Page(component);
    if (job && y && page)
        _Build_Form(page->form, job, component, view, x, y, width, enabled, 0);
}

void Set_Component_Form_Column(int left, int right)
{
    Set_Error_Note_Column(left, right);
}

void Component_Extra_Form(JobRecord* job, int component, int view, int x, int* y, int width,
                          int enabled)
{
    const ComponentPage* page = _Component_Page(component);
    if (job && y && page && page->extra_form)
        _Build_Form(page->extra_form, job, component, view, x, y, width, enabled, 1);
}

/* The drawing extent W x H of the component's views in mm and the extra
   margin of its frame in pixels. */
static void _Sketch_Extent(JobRecord* job, int component, double* W, double* H, int* margin)
{
    double w1 = 0.0, w2 = 0.0, h1 = 0.0, h2 = 0.0;
    Component_Sketch_Extent(job, component, &w1, &w2, &h1, &h2);
    const ComponentPage* page = _Component_Page(component);
    *margin = page ? page->sketch_margin : 0;
    switch (page ? page->sketch_views : SKETCH_LARGER_VIEW) {
    case SKETCH_FIRST_VIEW:
        *W = w1;
        *H = h1;
        break;
    case SKETCH_SECOND_VIEW:
        *W = w2;
        *H = h2;
        break;
    case SKETCH_BOTH_VIEWS:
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
    const ComponentPage* page = _Component_Page(component);
    double W, H;
    int margin;
    _Sketch_Extent(job, component, &W, &H, &margin);
    const int faulty = page && page->faulty ? page->faulty(job) : 0;
    const int band = faulty != 0 ? SKETCH_ERROR_BAND : 0;
    SketchFrame f;
    Fit_Sketch_Frame(W, H, margin, x0, y0, x1, y1 - band, &f);
    if (page && !Sketch_Extent_Drawable(W, H)) {
        /* one dimension dwarfs the others: the picture would shrink to a
           line and its arrows and texts stand beside it, outside the frame */
        Fit_Sketch_Frame(1.0, 1.0, margin, x0, y0, x1, y0 + 80, &f);
        f.frame_y1 = f.y1 = y0 + 80;
        Draw_Sketch_Frame(&f);
        Show_Sketch_Not_Drawable(f.frame_x0 + 15, f.frame_y0 + 30);
        if (used_height)
            *used_height = f.frame_y1 - y0;
        return 0;
    }
    /* the band of the error lines below the picture is the frame's own,
       as the other sketches put their error lines inside the frame */
    f.frame_y1 += band;
    Draw_Sketch_Frame(&f);
    if (!page)
        return 0;
    /* whatever a sketch draws stays inside its frame, its error lines in
       the band at its foot */
    int vx0, vy0, vx1, vy1;
    pxQVwp(&vx0, &vy0, &vx1, &vy1);
    pxView(std::max(vx0, f.frame_x0 + 1), std::max(vy0, f.frame_y0 + 1), std::min(vx1, f.frame_x1 - 1),
           std::min(vy1, f.frame_y1 - 1));
    int result = page->sketch(job, f.x0, f.y0, f.x1, f.y1, f.scale, used_height);
    pxView(vx0, vy0, vx1, vy1);
    /* the frame reaches over the band: 0 for sound input */
    if (band != 0 && used_height)
        *used_height += band;
    return result;
}
