#ifndef FORMKIT_LAUNCHERS_H
#define FORMKIT_LAUNCHERS_H

/* Launchers of the host's tools in the EXEC folder: the picture viewer
   LICHTBILD, the component selection Teilwahl and the plan editing
   Bildschau. A launcher refuses a tool whose window is open, starts it with
   an argument vector and shows a small wait box with running squares until
   the tool's window closes; the component selection then reads the tool's
   result file. */

const int COMPONENT_NAME_SIZE = 40;      /* 39 characters and the 0 */
const int COMPONENT_PATH_SIZE = 260;     /* 259 characters and the 0 */

/* The result of the component selection, as the tool writes it. */
struct ComponentSelection {
    int value1, value2;
    int packed;                          /* non-0: the export lies in an archive */
    char name1[COMPONENT_NAME_SIZE];
    char name2[COMPONENT_NAME_SIZE];
    char name3[COMPONENT_NAME_SIZE];
    char export_path[COMPONENT_PATH_SIZE];
    char name4[COMPONENT_NAME_SIZE];
    char name5[COMPONENT_NAME_SIZE];
    char archive_path[COMPONENT_PATH_SIZE];
};

/* Brings a running viewer to the front, or starts it with the argument. */
void Show_Picture_Viewer(const char* argument);
/* The tool's choice (a static record, overwritten by the next call), or
   null: refused, no EXEC, or no result file. */
const ComponentSelection* Run_Component_Selection_Tool(int mode);
/* 1 when the tool ran; 0 when refused, without EXEC or when it could not
   be started. */
int Run_Plan_Editing_Tool(const char* argument1, const char* argument2);
int Run_Plan_Editing_Tool_1(const char* argument);

/* ---- Shared by the launchers and the force selection ---- */

/* The program EXEC\name into out (size bytes); 0, or 1 with the host box
   "Installationsfehler" when EXEC is missing, 2 when the path is too long. */
int Tool_Program_Path(const char* name, char* out, int size);
/* Refuses (box with the first line and the common rest, result 0) when the
   window is open; else starts the program without waiting, shows the wait
   box with the text from x = centre + text_dx until the window has closed,
   and returns 1; 0 also when the program could not be started. */
int Launch_Tool_And_Wait(const char* title, const char* busy_line, const char* path,
                         const char* const argv[], const char* wait_text, int text_dx);

#endif
