/*
 * Finds the force export file by its suffix and either counts its pieces or lists them as captions
 * in a view. Counting and listing each open the file anew and close it again, so no file state is
 * shared between them.
 */
#include "stahl_ec3/forceinfo.h"

#include <cstring>

#include "formkit/views.h"
#include "kwvlib/kwvfile.h"
#include "stahl_ec3/drawhelp.h"

const char* Get_Force_Import_Info(void)
{
    static const char INFO[] = "Schnittgrößenimport aus\nY7-TAWO² (2D-Rahmen)\n"
                               "Y7-PELD² (3D-Stabtragwerk)\nY7-KORIN (Durchlaufträger)";
    return INFO;
}

const char* Get_Export_Name_Part(void)
{
    return "";
}

static void _Export_Suffix(char* out, int size)
{
    snprintf(out, (size_t)size, "%s.EXP", Get_Export_Name_Part());
}

// The caller owns the returned stream and must close it.
FILE* Open_Force_Export_File(void)
{
    char suffix[64];
    _Export_Suffix(suffix, sizeof suffix);
    return Open_Prefixed_File(suffix, "r");
}

int Count_Force_Export_Lines(void)
{
    FILE* fp = Open_Force_Export_File();
    if (!fp)
        return 0;
    char line[FORCE_EXPORT_LINE_MAX + 1];
    int count = 0;
    // Blank lines count too. A line of 250 characters is read as 199 and then the remaining 51
    // with the line end, so it counts as 2.
    while (fgets(line, sizeof line, fp))
        count++;
    fclose(fp);
    return count;
}

void Add_Force_Export_Info(int view, int x, int* y)
{
    if (!y)
        return;
    FILE* fp = Open_Force_Export_File();
    if (!fp)
        return;
    Add_Caption_to_View(view, x, *y, "Schnittgrößenimport: Informationen zum exportierenden Bauteil:",
                        UI_FONT_TEXT, UI_BLACK, 0);
    // Lines start 22 pixels below the caption and follow every 18: from *y = 20, three pieces
    // stand at 42, 60 and 78, and *y ends at 96.
    int line_y = *y + 22;
    char line[FORCE_EXPORT_LINE_MAX + 1];
    while (fgets(line, sizeof line, fp)) {
        /* the line end goes, a Windows one ("\r\n") whole */
        size_t n = strlen(line);
        if (n > 0 && line[n - 1] == '\n')
            line[--n] = '\0';
        if (n > 0 && line[n - 1] == '\r')
            line[--n] = '\0';
        Add_Caption_to_View(view, x, line_y, line, UI_FONT_TEXT, UI_BLACK, 0);
        line_y += 18;
    }
    fclose(fp);
    *y = line_y;
}
