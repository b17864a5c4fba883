/* An item opened on the headless page in this process, as the interactive
   run opens it, and saved into memory: for tests that fork a child per
   input and drive the page's fields and options directly. */
#ifndef TESTS_SUPPORT_PAGE_IN_MEMORY_H
#define TESTS_SUPPORT_PAGE_IN_MEMORY_H

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "formkit/posfile.h"
#include "formkit/views.h"
#include "kwvlib/kwvfile.h"
#include "nad/nad.h"
#include "nad/nad_infile.h"
#include "platform/testhooks.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/component_order.h"
#include "stahl_ec3/inputfile.h"
#include "stahl_ec3/mainloop.h"
#include "stahl_ec3/stahl_ec3.h"
#include "stahl_ec3/textout.h"
#include "support/headless_page.h"

/* One pass of the main loop: the page built and painted (the sketch's
   paint converts and checks the form as the screen does). */
inline void Paint_Page(int view)
{
    Clear_View_Area(view);
    Draw_Main_Page(view, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Layout_View_Area(view);
    Draw_Sketch_Callback(0, 0, 400, 200, &JOB);
}

/* A value taken on the page: the event redraws and checks, the loop
   redraws once more. */
inline void Page_Value_Taken(int view)
{
    Paint_Page(view);
    Check_Job();
    Paint_Page(view);
}

/* "Speichern" from the toolbar, its file kept in memory (the save's
   rename and flush to disk add nothing here but time): the form into the
   job, the input file and the annex's name written, the job back into the
   form. "" when the save would be refused. */
inline std::string Save_To_Memory()
{
    Form_To_Job(&JOB);
    char* text = nullptr;
    size_t size = 0;
    FILE* fp = open_memstream(&text, &size);
    int failed = fp == nullptr;
    if (fp) {
        failed = Write_Input_File(fp, &JOB, CURRENT_COMPONENT) != 0;
        Write_Active_NAD_Name(fp);
        fclose(fp);
    }
    Job_To_Form(&JOB);
    const std::string saved = failed || !text ? std::string() : std::string(text, size);
    free(text);
    return saved;
}

/* The first line where two saved files differ, for a report. */
inline std::string First_Difference(const std::string& a, const std::string& b)
{
    std::vector<std::string> la, lb;
    for (const std::string* t : {&a, &b}) {
        std::vector<std::string>& l = t == &a ? la : lb;
        size_t at = 0;
        while (at < t->size()) {
            size_t end = t->find('\n', at);
            if (end == std::string::npos)
                end = t->size();
            l.push_back(t->substr(at, end - at));
            at = end + 1;
        }
    }
    for (size_t i = 0; i < la.size() || i < lb.size(); i++) {
        const std::string x = i < la.size() ? la[i] : "<none>", y = i < lb.size() ? lb[i] : "<none>";
        if (x != y)
            return "line " + std::to_string(i + 1) + ": \"" + x + "\" -> \"" + y + "\"";
    }
    return "";
}

/* Opens K<icon>_01 of the current folder on the headless page, read,
   checked and computed as the interactive run does, and paints the page;
   *view gets the page's view. nullptr, or why the item did not open. */
inline const char* Open_Item_On_Headless_Page(int icon, int* view)
{
    const std::string stem = "K" + std::to_string(icon);
    kwvtest::Reset();
    kwvtest::Set_Env("KWV_BACKEND", "headless");
    snprintf(IDENTIFIER, sizeof IDENTIFIER, "%s", stem.c_str());
    Set_File_Prefix(IDENTIFIER);
    snprintf(INPUT_SUFFIX, sizeof INPUT_SUFFIX, "_01.INP");
    snprintf(PRINT_SUFFIX, sizeof PRINT_SUFFIX, "_01.PRL");
    snprintf(POSITION_FILE_SUFFIX, sizeof POSITION_FILE_SUFFIX, "_01.TXT");
    Read_Position_Title(IDENTIFIER);
    Init_Host_Stdio();
    Init_RFont();
    Init_NAD_Hook(4);
    REFRESH_MODE = 0;
    IMPORT_FLAG = 0;
    CURRENT_COMPONENT = Icon_To_Component(icon);
    *view = Open_Headless_Page_View();
    MAIN_VIEW = *view;
    if (*view < 0)
        return "no screen";
    Load_Job();
    if (INPUT_FILE_UNREADABLE)
        return "refused";
    Check_Job();
    Compute_Job(0);
    RESULT_CODE = 0;
    Paint_Page(*view);
    return nullptr;
}

#endif
