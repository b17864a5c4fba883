/* Exchange with the sibling cross-section program Y7-SEKA: the section to
   be edited (or a section model of the caller's own) is written into the
   exchange file, the program is started and waited for, and its answer is
   read back as an imported section. The exchange is switched on once per
   run; the same switch puts the thin-walled engine into its full mode,
   which is all this module's own flow uses. */
#ifndef QELTEXTR_QIMPORT_H
#define QELTEXTR_QIMPORT_H

struct ImportedSection;

/* Below the EXEC folder: the sibling program (SECTION_PROGRAM_PATH,
   itools/tolm.h) and its modeller. */
#define SECTION_MODELLER_PATH "\\Y7-SEKA\\Formbox.exe"

/* Sets "exchange enabled" and the engine's full mode for the run. */
void Enable_Section_Import();

/* 1 once Enable_Section_Import has run. */
int Section_Import_Enabled();

/* 0 while the exchange is not enabled; else whether both program files
   are there and executable (looked at once per run). */
int Is_Section_Program_Installed();
/* 1 when both program files exist below EXEC and may be run, else 0 (not
   cached). */
int Check_Section_Program_Files();

/* At most 99 characters; null does nothing. */
void Set_Exchange_File_Name(const char* name);
/* The frame program's tag, at most 99 characters; null does nothing. */
void Set_Frame_Program_Tag(const char* tag);

/* Starts the sibling program with mode m on the section (its text is
   handed over when m and its kind have a bit in common) and answers the
   imported section that holds the program's answer, or none. */
ImportedSection* Run_Section_Program(int mode, ImportedSection* section);
/* Replaces the section's kind, name and text by the exchange file's. */
void Read_Exchange_File(ImportedSection* section);

/* A section model of the caller's own, handed out through sources. */
struct ExportLine {
    int id, start, end;
    int type;
    double thickness;           /* the basic export's thickness */
    double p[9];                /* the engine's line parameters, p3 and p4 in degrees */
};

struct ExportDescription {
    const char* name;           /* none: the current object's name, else "QImport" */
    int id;                     /* below 1: the header carries 1000 and 1001 */
    int node_count, line_count;
    int (*node)(int i, int* id, double* y, double* z, void* user);
    int (*line)(int i, ExportLine* line, void* user);
    int (*values)(int* count, double* values, void* user);   /* up to ten; optional */
    void* user;
};

/* Writes the model (nodes and lines with their thickness) into the exchange
   file through a replacement file and reads it back as a new imported
   section, owned by the caller. Null for an empty or incomplete description
   or a failed write. */
ImportedSection* Export_Section_Model(const ExportDescription* description);
/* The same with the full line parameters (thickness the mean of p0 and p1)
   and the values. */
ImportedSection* Export_Section_Model_Full(const ExportDescription* description);

/* The same section model as plain data. */
struct ExportNode {
    int id;
    double y, z;
};

struct ExportValues {
    int count;
    double v[10];
};

struct ExportData {
    const char* name;
    int id;
    int node_count, line_count;
    const ExportNode* nodes;
    const ExportLine* lines;
    const ExportValues* values;   /* or none */
};

/* Export_Section_Model_Full of the plain data (values when count > 0);
   null without nodes or lines. */
ImportedSection* Export_Section_Data(const ExportData* data);

#endif
