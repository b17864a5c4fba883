#ifndef FORMKIT_FORCEIMPORT_H
#define FORMKIT_FORCEIMPORT_H

#include "formkit/launchers.h"
#include "kwvlib/kwvexport.h"

/* Internal forces from another design item of the host: the component is
   picked with the component selection, its export file handed to the force
   selection tool Kraftwahl, and the chosen sets are read from the tool's
   result file "Kraftwahl.res" in TEMP. The multi-cut import reads up to 10
   cuts with 6 values per cut and result. */

const int FORCE_IMPORT_MAX_CUTS = 10;
const int FORCE_IMPORT_MAX_CUT_RESULTS = 16;

/* One imported set; texts are owned, null when empty. */
struct ForceResult {
    int id;
    float factor;
    float* values;
    char* name;
    char* text;
    char* info[5];                   /* single import only */
};

int Force_Tool_Installed(void);
/* Starts Kraftwahl on the export file with a, b, c, d (and n with the n
   extra texts when n is not 0) and waits for it; 1 when it ran. */
int Run_Force_Selection_Tool(const char* export_file, int a, int b, int c, int d, int n,
                             const char* const* extra);
/* The multi-cut import: the number of results, or 0. More than 10 cuts
   are refused. */
int Import_BeamCutMultiResults0(const ComponentSelection* component, int a, int b, int c, int d,
                                int n, const char* const* extra);
int Import_BeamCut_Multi(int a, int b, int c, int d, int n, const char* const* extra);
/* The single import: the number of results, or 0. */
int Import_Force_Sets(const ComponentSelection* component, int a, int b, int c, int d);
int Import_Force_Sets_Again(int a, int b, int c, int d);

/* Results, index from 0; outside the count 0, null or nothing. */
int Get_Force_Values(int index, float* out);
int Get_Force_Value_Count(void);
int Get_Force_Id(int index);
float Get_Force_Factor(int index);
const char* Get_Force_Name(int index);
const char* Get_Force_Text(int index);
/* number 1..5 */
const char* Get_Force_Info(int index, int number);
const KWVExportObject* Get_Cut_Definition(int cut);
int Get_Cut_Result_Count(int cut);
const char* Get_Import_Export_Path(void);
void Free_Force_Results(void);
void Free_Force_Import(void);

#endif
