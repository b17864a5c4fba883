#include "stahl_ec3/mainloop.h"
#include "stahl_ec3/read_error.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "formkit/posfile.h"
#include "formkit/toolbar.h"
#include "formkit/views.h"
#include "forms/compforms.h"
#include "forms/formconv.h"
#include "kwvlib/kwvfile.h"
#include "kwvlib/strhelp.h"
#include "nad/nad_infile.h"
#include "nad/nad_select.h"
#include "platform/hostfs.h"
#include "platform/print_symbols.h"
#include "platform/prlview.h"
#include "platform/terminal.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/drawhelp.h"
#include "stahl_ec3/enddlg.h"
#include "stahl_ec3/komponenten/count_limits.h"
#include "stahl_ec3/komponenten/input_errors.h"
#include "stahl_ec3/inputfile.h"
#include "stahl_ec3/prlist.h"
#include "stahl_ec3/prtdialog.h"
#include "stahl_ec3/stahl_ec3.h"
#include "stahl_ec3/verdict.h"

int MAIN_VIEW = -1;

/* Event codes of the main sheet. */
enum { EVENT_TOOLBAR = 1, EVENT_PAGE = 100 };

/* The value of Confirm_Close that makes the host end the program. */
static const int HOST_END_PROGRAM = 0x8000;

/* Line step of the page in pixels. */
static const int LINE_STEP = 22;

/* Height the component's screen sketch used when it was painted last. */
static int SKETCH_HEIGHT;

/* The list "Vorschrift": the two editions of EN 1993-1-8. */
static ListEntry EDITIONS[2];

/* Utilisations within this band around 0 count as 0; below it a
   combination could not be checked. */
static const double U_NEGATIVE = -0.001;

/* 1 once this session wrote the print list from the page's values (a
   preview, a print): the list beside the item may then show a design that
   no file holds. A failed save writes no list and leaves this as it is. */
static int LIST_FROM_PAGE;

/* ---- Leaving without a save ---- */

/* 1 when the print list beside the item may not be the one of its input
   file: the session saved or wrote the list from unsaved values, or the
   mark beside the item says that a run (this one, or one ended by a kill
   after its save or its preview) left such a list; a list older than the
   input is not the input's either. */
static int _Print_List_May_Differ(void)
{
    if (RESULT_CODE == 1 || LIST_FROM_PAGE || Print_List_Marked())
        return 1;
    char input[KWV_PATH_MAX + 1], list[KWV_PATH_MAX + 1];
    if (!Build_Prefixed_Path(input, INPUT_SUFFIX, sizeof input) || !Build_Prefixed_Path(list, PRINT_SUFFIX, sizeof list))
        return 0;
    const long long input_time = Host_File_Mtime(input), list_time = Host_File_Mtime(list);
    return input_time >= 0 && list_time >= 0 && list_time < input_time;
}

/* A session that ends without a save leaves the item's print list built
   from the input file as it stands on disk, so that nothing beside the
   item shows a design that no file holds; a list written from unsaved
   values of a new item, whose input file does not exist, is removed. The
   PDF beside the list follows it (prlist). The exit code: 1 when the job
   was saved or its list rebuilt, else 0. box: the user left by a button,
   and a list that cannot be written (a full disk) is said in a box as well
   as in its line; one a signal ends says it in the line alone. */
static int _Leave_Without_Save(int box)
{
    /* a list being written when the run is ended (a signal at a box raised
       meanwhile) is given up first: its temporary file goes */
    Abandon_Print_List();
    if (!_Print_List_May_Differ())
        return RESULT_CODE;
    if (Prefixed_File_Exists(INPUT_SUFFIX)) {
        Rebuild_Saved_Print_List();
        if (box && Print_List_Not_Written_Line()[0]) {
            Init_Message();
            Fill_Message((std::string(Print_List_Not_Written_Line()) + ".").c_str());
            Draw_Message();
        }
        if (INPUT_FILE_UNREADABLE) {
            /* as a batch run of the file: no list of defaults in its place */
            Discard_Print_List(Unreadable_Input_Reason());
        }
        return 1;
    }
    Remove_Page_Print_List();
    return RESULT_CODE;
}

/* SIGTERM, SIGHUP (a logout, a closed terminal) and SIGINT (Ctrl-C) end
   the page as "beenden ohne zu speichern" does; the host runs this at its
   next wait for input. */
static int _Leave_On_Terminate(void)
{
    const int code = _Leave_Without_Save(0);
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    return code;
}

/* ---- Close callback ---- */

int Confirm_Close(void)
{
    Init_Message();
    Fill_Message("Aktuelle Bearbeitung abbrechen?");
    if (!Answer_is_Yes(1))
        return 0;
    /* the window leaves as "beenden ohne zu speichern" does */
    if (_Leave_Without_Save(1) == 1)
        KWVSetCloseExitCode(1);
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    return HOST_END_PROGRAM;
}

/* ---- Saving ---- */

void Rebuild_Saved_Print_List(void)
{
    /* the page's load table is taken up first: left standing, the next
       form-to-job would put its rows, typed after the save, in place of
       the loads read from the file */
    Form_To_Job(&JOB);
    Reload_Job_For_List();
    Check_Job();
    Compute_Job(1);
}

/* 1 when the field's value (in the form's unit) is the refused one of the
   file, which may hold it in N or Nmm where the form shows kN or kNm. */
static int _Field_Holds(double shown, double refused)
{
    if (std::isnan(refused))
        return std::isnan(shown);
    if (std::isinf(refused))
        return shown == refused;
    static const double UNIT_FACTORS[] = {1.0, 1e3, 1e6};
    for (double f : UNIT_FACTORS)
        if (std::fabs(shown * f - refused) <= 1e-9 * std::fabs(refused))
            return 1;
    return 0;
}

/* Says which value kept the save from being written: the field of the page
   that holds it, with the value as the field shows it, or the load
   combination. The job is in the form's units again. */
static void _Say_Refused_Value(const RefusedValue& r)
{
    char what[200];
    snprintf(what, sizeof what, "ein Wert von %.15g", r.value);
    if (r.where == REFUSED_LOAD && JOB.loads && r.load < JOB.n_loads) {
        char name[LOAD_NAME_MAX + 1];
        snprintf(name, sizeof name, "%.*s", LOAD_NAME_MAX, JOB.loads[r.load].name);
        Trim_Blanks(name);
        snprintf(what, sizeof what, "Beanspruchung %d (%s), Wert %d = %.15g kN", r.load + 1, name, r.column + 1,
                 r.value / 1000.0);
    } else if (r.where == REFUSED_PRINT_CONTROL) {
        snprintf(what, sizeof what, "Ausdrucksteuerung: %.15g", r.value);
    } else if (r.where == REFUSED_COMPONENT && MAIN_VIEW >= 0 && Get_View_Area(MAIN_VIEW)) {
        for (const ViewItem* it = Get_View_Area(MAIN_VIEW)->first; it; it = it->next) {
            if (it->kind != VIEW_FLOAT || !it->dvalue || !_Field_Holds(*it->dvalue, r.value))
                continue;
            char name[80];
            Name_View_Field(MAIN_VIEW, it, name, sizeof name);
            snprintf(what, sizeof what, "%s = %.15g", name, *it->dvalue);
            break;
        }
    }
    char line[260];
    snprintf(line, sizeof line, "Nicht gespeichert: %s.", what);
    Init_Message();
    Fill_Message("Schreibfehler !!!");
    Fill_Message(line);
    Fill_Message("Die Eingabedatei nimmt nur Zahlen bis 10^15 im Betrag auf.");
    Draw_Message();
}

/* The old input file stays whole until the new one is completely written:
   a full disk or a refused replacement must not cost the user his data.
   The saved file keeps the mode of the one it replaces, a file the user may
   not write is not replaced, and a link stays a link to the saved file. */
int Save_Job(int confirm)
{
    char path[KWV_PATH_MAX + 1], target[4096], temp[4096];
    FILE* fp = nullptr;
    int marked = 0, replaced = -1, sync_error = 0;
    path[0] = temp[0] = '\0';
    if (Build_Prefixed_Path(path, INPUT_SUFFIX, sizeof path)
        && Host_Begin_Replace(path, target, sizeof target, temp, sizeof temp) == 0)
        fp = Host_Fopen(temp, "w");
    Form_To_Job(&JOB);
    int failed = fp == nullptr;
    if (fp) {
        if (Write_Input_File(fp, &JOB, CURRENT_COMPONENT) != 0)
            failed = 1;
        Write_Active_NAD_Name(fp);
        if (fflush(fp) != 0 || ferror(fp))
            failed = 1;
        if (fclose(fp) != 0)
            failed = 1;
        /* the list beside the item is no longer the file's once the file
           is replaced: the mark says so to any run after a kill. Mark and
           file in one lock: a batch run of the item that decides on the
           mark meanwhile sees both or neither */
        const int lock = failed ? -1 : Host_Lock_Folder_Of(path);
        if (!failed)
            marked = Mark_Print_List() == 1;
        Host_Kill_Point("input marked");
        /* a run stopped here (Ctrl-Z, a debugger) longer than a batch run
           of the item waits for the lock: that one went on without it and
           may have taken the mark away as its list went in. The mark stands
           again before the file is replaced, and once more after, for a
           batch run that took it away in between */
        if (!failed && Mark_Print_List_Again())
            marked = 1;
        replaced = failed ? -1 : Host_End_Replace(temp, target);
        sync_error = errno;
        if (replaced != -1 && Mark_Print_List_Again())
            marked = 1;
        if (replaced == -1)
            failed = 1;
        if (failed && marked)
            Unmark_Print_List();
        Host_Unlock_Folder(lock);
    }
    if (failed) {
        if (temp[0])
            Host_Remove(temp);
        /* another user's link at the file's name is not written through:
           the line and the box say whose it is and that nothing was saved */
        char others[4400];
        const int others_link = !temp[0] && path[0] && Host_Others_Link_Text(path, others, sizeof others);
        char line[KWV_PATH_MAX + 80];
        if (others_link) {
            snprintf(line, sizeof line, "Eingabedatei %s nicht geschrieben:", Path_Text(path).c_str());
            fprintf(stderr, "%s %s\n", line, others);
            fflush(stderr);
        }
        RefusedValue refused;
        int by_value = Find_Refused_Value(&JOB, CURRENT_COMPONENT, &refused);
        Job_To_Form(&JOB);
        if (by_value) {
            _Say_Refused_Value(refused);
        } else if (others_link) {
            Init_Message();
            Fill_Message("Schreibfehler !!!");
            Fill_Message(line);
            Fill_Message(others);
            Draw_Message();
        } else {
            Write_Error_Box();
        }
        return 1;
    }
    if (replaced == -2) {
        /* the file holds the values, the mark stays for the next run; said
           as the print list and the PDF say it */
        char line[KWV_PATH_MAX + 160], reason[160];
        snprintf(line, sizeof line, "Eingabedatei %s geschrieben, aber nicht sicher auf dem Datenträger:",
                 Path_Text(path).c_str());
        snprintf(reason, sizeof reason, "der Ordner lässt sich nicht synchronisieren (%s)", strerror(sync_error));
        fprintf(stderr, "%s %s\n", line, reason);
        fflush(stderr);
        if (confirm) {
            Init_Message();
            Fill_Message(line);
            Fill_Message(reason);
            Draw_Message();
        }
    } else if (confirm) {
        Show_Message_Line("Der aktuelle Datenzustand wurde gesichert.");
    }
    Job_To_Form(&JOB);
    RESULT_CODE = 1;
    INPUT_FILE_UNREADABLE = 0;
    return 0;
}

/* A file that could not be read is not replaced by the defaults on the page
   without a word: the user may want to mend it by hand. "Nein" is the
   default. 1 when the save may go on. */
static int _May_Replace_Input(void)
{
    if (!INPUT_FILE_UNREADABLE)
        return 1;
    Init_Message();
    Fill_Message("Die Eingabedatei konnte nicht gelesen werden.");
    Fill_Message("Mit den angezeigten Werten überschreiben?");
    return Answer_is_Yes(0);
}

/* ---- Preview and print ---- */

/* The steps of a computation with print list; 1 when the print list could
   not be written, 2 when it stands but is not known to be on the disk. */
static int _Write_Print_List(void)
{
    Form_To_Job(&JOB);
    double reserved = JOB.print.graphic ? 16.0 : 6.0;
    Print_List_From_Page(1);
    PrintStream* s = Open_Print_List(POSITION_TITLE.code, POSITION_TITLE.name, 1, reserved,
                                     JOB.print.numbering_suppressed);
    int failed = 1;
    if (s) {
        Generate_Print_List(&JOB, CURRENT_COMPONENT, s);
        failed = Close_Print_List(s);
    }
    Print_List_From_Page(0);
    Job_To_Form(&JOB);
    return failed;
}

/* A print list that could not be written is not handed to the viewer: an
   old file of that name would be shown as if it were the current one. */
static void _Show_Print_List(int print)
{
    char path[4096];
    /* a list that stands but is not known to be on the disk (2) is written:
       it is shown, and the line of the list says the rest */
    const int failed = _Write_Print_List() == 1;
    if (!failed)
        LIST_FROM_PAGE = 1;             /* an unwritten list leaves the old one standing */
    if (failed || !Page_List_Shown_Path()[0]) {
        Write_Error_Box();
        return;
    }
    snprintf(path, sizeof path, "%s", Page_List_Shown_Path());
    /* what is shown is read from the page's own file of the list: a batch
       run of the item that puts the file's list in place meanwhile changes
       nothing the user sees or prints */
    if (print)
        Quick_PRL_Print(IDENTIFIER, path, Page_List_Shown_File(), !Page_List_Shown_Aside());
    else
        Quick_PRL_View(IDENTIFIER, path, Page_List_Shown_File(), !Page_List_Shown_Aside());
}

/* ---- The unit of the stored loads ---- */

/* The unit the page last read the loads in: 1 per cm, 0 force, -1 none yet. */
static int LOAD_UNIT = -1;

void Follow_Load_Unit(int start)
{
    const int per_length = Component_Loads_Per_Length(&JOB, CURRENT_COMPONENT);
    const int before = start ? -1 : LOAD_UNIT;
    LOAD_UNIT = per_length;
    if (before < 0 || before == per_length || !JOB.loads)
        return;
    int loaded = 0;
    for (int i = 0; i < JOB.n_loads; i++)
        for (double v : JOB.loads[i].values)
            if (v != 0.0)
                loaded = 1;
    if (!loaded)
        return;
    /* the box stands over the page of the value just taken (its U), built
       anew: the check before took the load table's rows into the job and
       freed them, and the table shows the loads the box speaks of */
    if (MAIN_VIEW >= 0) {
        int dx = 0, dy = 0;
        Prop_Sheet_Displacement(&dx, &dy);
        Clear_View_Area(MAIN_VIEW);
        Draw_Main_Page(MAIN_VIEW, dx, dy, NPIXEL_X - 1, NPIXEL_Y - 1);
        Layout_View_Area(MAIN_VIEW);
        Repaint_View_Area(MAIN_VIEW);
    }
    /* the stored numbers stay as they are: only what they mean changed;
       the box names the length as typed and the bound up to which the
       design reads it as none */
    char l_w[32], first[160];
    Stored_Value_Text(l_w, sizeof l_w, JOB.weld.weld.l_w);
    if (per_length)
        snprintf(first, sizeof first,
                 "Ohne Nahtlänge (lw = %s mm " G_LE " %.1lf mm) werden die Bemessungskräfte in kN/cm gelesen,", l_w,
                 WELD_LENGTH_NOT_GIVEN);
    else
        snprintf(first, sizeof first,
                 "Mit einer Nahtlänge (lw = %s mm > %.1lf mm) werden die Bemessungskräfte in kN gelesen,", l_w,
                 WELD_LENGTH_NOT_GIVEN);
    Init_Message();
    Fill_Message(first);
    Fill_Message(per_length ? "die eingegebenen Zahlen bisher in kN." : "die eingegebenen Zahlen bisher in kN/cm.");
    Fill_Message("Bitte die Beanspruchungen prüfen.");
    Draw_Message();
}

/* ---- Main page ---- */

double Governing_Utilisation(const LoadRecord* loads, int count)
{
    double U = loads[0].U;
    for (int i = 1; i < count && !(U < U_NEGATIVE); i++) {
        double u = loads[i].U;
        if (u > U || u < U_NEGATIVE)
            U = u;
    }
    return U;
}

/* The U line as the list ends its check: the verdict, and under it the
   list's notice while a condition is not met; the height it takes. */
static int _Add_Utilisation(int view, int mid, int y, int notice_pending)
{
    PageVerdict verdict;
    Page_Verdict(Governing_Utilisation(JOB.loads, JOB.n_loads), notice_pending, &verdict);
    const int colour = verdict.kind == PAGE_VERDICT_UNKNOWN     ? UI_GREY
                       : verdict.kind == PAGE_VERDICT_NOT_OK    ? UI_RED
                       : verdict.kind == PAGE_VERDICT_CONDITION ? UI_PURPLE
                                                                : UI_GREEN;
    Add_Caption_to_View(view, mid + 10, y, "maximale Ausnutzung", UI_FONT_HEADING, UI_BLACK, 0);
    Add_Caption_to_View(view, mid + 145, y, "U      =", UI_FONT_HEADING, colour, 0);
    Add_Caption_to_View(view, mid + 155, y + 2, "max", UI_FONT_INDEX, colour, 0);
    Add_Caption_to_View(view, mid + 195, y, verdict.value, UI_FONT_HEADING, colour, 0);
    if (!verdict.notice)
        return 0;
    Add_Caption_to_View(view, mid + 10, y + LINE_STEP, verdict.notice, UI_FONT_HEADING, UI_PURPLE, 0);
    return LINE_STEP;
}

void Draw_Sketch_Callback(int x0, int y0, int x1, int y1, void* data)
{
    JobRecord* job = data ? (JobRecord*)data : &JOB;
    SKETCH_HEIGHT = 0;
    Component_Form_To_Record(job, CURRENT_COMPONENT);
    Component_Check(job, CURRENT_COMPONENT, nullptr, 0, 0);
    Component_Sketch(job, CURRENT_COMPONENT, x0, y0, x1, y1, &SKETCH_HEIGHT);
    Component_Record_To_Form(job, CURRENT_COMPONENT);
}

void Draw_Main_Page(int view, int dx, int dy, int right, int bottom)
{
    (void)bottom;
    if (!EDITIONS[0].text) {
        EDITIONS[0].text = "EC 3 - Ausgabe 2010";
        EDITIONS[1].text = "EC 3 - Ausgabe 2025";
    }
    EDITIONS[0].colour = EDITIONS[1].colour = UI_BLACK;
    int w = right - dx - 40;
    int mid = dx + w / 2;

    Set_Profile_Form_Slot(0);
    Set_Steel_Material_Sub_Form_Slot(0);
    Set_Fastener_Sub_Form_Slot(0);
    Reset_UI_Flag_Pool();

    Add_Caption_to_View(view, right - 95, dy + 10, "Y7-VOLMA", UI_FONT_INDEX, UI_GREY, 0);

    int left_y = dy + 20;
    /* each column's notes end short of the divider or of the sketch's edge */
    Set_Component_Form_Column(dx + 30, mid - 10);
    Component_Form(&JOB, CURRENT_COMPONENT, view, dx + 10, &left_y, w, 1);
    Set_Component_Form_Column(0, 0);

    int y = dy + 20;
    Add_Caption_to_View(view, mid + 10, y, "Vorschrift", UI_FONT_HEADING, UI_BLACK, 0);
    Add_List_to_View(view, mid + 85, y, EDITIONS, UI_FONT_TEXT, 16, 2, &JOB.edition, nullptr);
    y += LINE_STEP;
    Add_Line_to_View(view, mid + 10, y, right - dx - 50, y, UI_GREY);
    y += LINE_STEP + 10;
    Add_Check_Box_to_View(view, mid + 30, y, "Nachweis führen", UI_FONT_HEADING, UI_BLACK, &JOB.proof,
                          nullptr);
    const int proof_y = y;
    if (Component_Block_Version(CURRENT_COMPONENT) < 0) {
        /* without a component there is no form: the check's note stands
           under the switch that asks for the proof */
        Component_Check(&JOB, CURRENT_COMPONENT, nullptr, 0, 0);
        if (const char* note = Input_Error_Text(NO_COMPONENT_NOTE_FIELD)) {
            Add_Caption_to_View(view, mid + 30, y + FORM_NOTE_STEP, note, FONT_SUBSCRIPT, UI_RED, 0);
            y += FORM_NOTE_STEP;
        }
    }
    if (JOB.proof) {
        Add_Caption_to_View(view, mid + 127, proof_y, ":  Beanspruchung", UI_FONT_HEADING, UI_BLACK, 0);
        y += 10;
        Load_Table_Switches(&JOB);
        Load_Table_Form(JOB.n_loads, JOB.loads, CURRENT_COMPONENT, view, mid + 10, y, w);
        Load_Table_Show();
        y = Load_Table_Bottom() + 32;

        /* the results shown are those of the page's current input */
        Component_Form_To_Record(&JOB, CURRENT_COMPONENT);
        Component_Check(&JOB, CURRENT_COMPONENT, nullptr, 0, 0);
        Generate_Print_List(&JOB, CURRENT_COMPONENT, nullptr);
        /* a condition the run found open, as the list's notice says it */
        const int notice_pending = EC3_NOTICE_PENDING;
        Component_Record_To_Form(&JOB, CURRENT_COMPONENT);

        y += LINE_STEP;
        if (JOB.calc_failed)
            Add_Caption_to_View(view, mid + 10, y, "Tragfähigkeit nicht ermittelbar", UI_FONT_HEADING,
                                UI_RED, 0);
        else if (JOB.n_loads > 0 && JOB.loads)
            y += _Add_Utilisation(view, mid, y, notice_pending);
    }
    y += LINE_STEP;
    Add_Custom_Area_to_View(view, mid + 10, y, right - dx - 50, y + 200, &JOB, Draw_Sketch_Callback);
    y += SKETCH_HEIGHT;
    Set_Component_Form_Column(mid + 30, right - dx - 50);
    Component_Extra_Form(&JOB, CURRENT_COMPONENT, view, mid + 10, &y, w, 1);
    Set_Component_Form_Column(0, 0);
    Add_Line_to_View(view, mid, dy + 10, mid, y, UI_BROWN);
}

/* ---- Interactive run ---- */

/* The flag cell (25 x 18) hangs on the pole the button's picture draws:
   13 pixels right of the button's left edge, 7 below its top. */
void Draw_Annex_Button_Flag(int code, int x, int y)
{
    if (code == TOOLBAR_NATIONAL_ANNEX)
        Draw_NAD_Flag_Cell(x + 13, y + 7, x + 37, y + 25, 0, Get_NAD_Flag_Index());
}

static void _Set_Up_Screen(int* page_area)
{
    char title[128];
    Init_Grafik_Mode();
    Init_Prop_Sheets();
    snprintf(title, sizeof title, "Position %s: %s", POSITION_TITLE.code, POSITION_TITLE.name);
    KWVSetFrameTitle(title);
    WHITE_CI = Nearest_Color_Index(255, 255, 255);
    Init_Mouse_Move_Restriction();
    Pop_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Init_Mouse_Position();
    msStCu(NPIXEL_X / 2, NPIXEL_Y / 2);
    Set_Prop_Sheet_Screen_Base(2, 2, NPIXEL_X - 10, NPIXEL_Y - 10);
    KWVSetCloseFct(Confirm_Close);
    KWVSetTerminateFct(_Leave_On_Terminate);
    Init_Helpview(CurOb_Privat_Datapath(), "DUVU_152.HLP");

    Set_NoFrameFlag_to_Next_PropSheet();
    Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 120, 1);
    pxFgc(GetKWVColor(-1));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);

    MAIN_TOOLBAR.x0 = NPIXEL_X - 321;
    MAIN_TOOLBAR.x1 = NPIXEL_X - 6;
    MAIN_TOOLBAR.overlay = Draw_Annex_Button_Flag;
    int bar = Add_Escape_Area_to_PS(MAIN_TOOLBAR.x0, 3, MAIN_TOOLBAR.x1, 42, 1, EVENT_TOOLBAR);
    *page_area = Add_Escape_Area_to_PS(9, 55, NPIXEL_X - 26, NPIXEL_Y - 26, 1, EVENT_PAGE);
    Set_Escape_Area_to_MouseMoveEvent(bar, 1);
    Set_Escape_Area_to_MouseMoveEvent(*page_area, 1);
    MAIN_VIEW = Create_View_Area(9, 55, NPIXEL_X - 14, NPIXEL_Y - 14, 1, 1);
    Set_View_Activity(MAIN_VIEW, 0);
    Set_View_Chain_Through_Caller(MAIN_VIEW, 1);
}

/* One toolbar code; 1 when the run ends. */
static int _Toolbar_Action(int code)
{
    switch (code) {
    case TOOLBAR_NATIONAL_ANNEX:
        Select_NAD_Dialog();
        break;
    case TOOLBAR_PRINT_SETTINGS:
        Edit_Print_Control(&JOB.print);
        break;
    case TOOLBAR_PREVIEW:
        _Show_Print_List(0);
        break;
    case TOOLBAR_PRINT:
        _Show_Print_List(1);
        break;
    case TOOLBAR_SAVE:
        if (_May_Replace_Input())
            Save_Job(1);
        break;
    case TOOLBAR_HELP:
        Helpview("di303_komponente_%d", CURRENT_COMPONENT);
        break;
    case TOOLBAR_EXIT:
        switch (Show_End_Dialog()) {
        case END_SAVE_AND_LEAVE:
            if (!_May_Replace_Input())
                break;              /* the file stays as it was, the user on the page */
            /* a failed save keeps the user on the page with his input, and
               the print list as it was: it is only written from what the
               input file holds */
            if (Save_Job(0) != 0)
                return 0;
            Rebuild_Saved_Print_List();
            return 1;
        case END_LEAVE_NO_SAVE:
            RESULT_CODE = _Leave_Without_Save(1);
            return 1;
        default:
            break;
        }
        break;
    default:
        break;
    }
    return 0;
}

/* A value taken on the page: the form goes into the record, is checked
   and computed, and the page is built from it. */
static void _Value_Taken(int view, int dx, int dy)
{
    Clear_View_Area(view);
    Draw_Main_Page(view, dx, dy, NPIXEL_X - 1, NPIXEL_Y - 1);
    Check_Job();
    Follow_Load_Unit(0);
}

static void _Page_Event(int view, int dx, int dy)
{
    int table = Load_Table_Event();
    if (table == 1 || table == 2) {
        if (JOB.proof)
            Compute_Job(0);
    } else if (table == 0) {
        if (Handle_View_Events(view))
            _Value_Taken(view, dx, dy);
    }
}

int Run_Interactive(void)
{
    int page_area = -1;
    int dx = 0, dy = 0;
    _Set_Up_Screen(&page_area);
    Init_UI_Colours();
    Load_Job();
    Check_Job();
    Compute_Job(0);
    Activate_Prop_Sheet();
    Prop_Sheet_Displacement(&dx, &dy);
    RESULT_CODE = 0;
    LIST_FROM_PAGE = 0;
    Follow_Load_Unit(1);

    for (;;) {
        Draw_Toolbar(&MAIN_TOOLBAR);
        Set_View_Activity(MAIN_VIEW, 1);
        Clear_View_Area(MAIN_VIEW);
        Draw_Main_Page(MAIN_VIEW, dx, dy, NPIXEL_X - 1, NPIXEL_Y - 1);
        Change_Activity_PS(page_area, 1);
        Layout_View_Area(MAIN_VIEW);
        /* an Enter chain goes on in the page built from the value just
           taken: U and the form (of a new edition too) are the new ones
           while the next editor or a box is open */
        if (Resume_View_Edit(MAIN_VIEW)) {
            _Value_Taken(MAIN_VIEW, dx, dy);
            continue;
        }
        int code = Edit_Prop_Sheet();
        Prop_Sheet_Displacement(&dx, &dy);
        if (code == EVENT_TOOLBAR) {
            if (_Toolbar_Action(Track_Toolbar(&MAIN_TOOLBAR)))
                break;
        } else if (code == EVENT_PAGE) {
            _Page_Event(MAIN_VIEW, dx, dy);
        }
    }
    Free_View_Area(MAIN_VIEW);
    MAIN_VIEW = -1;
    Undefine_Prop_Sheet();
    return RESULT_CODE;
}
