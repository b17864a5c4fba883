#include "formkit/posfile.h"

#include <cstdio>
#include <cstring>

#include "kwvlib/kwvfile.h"
#include "platform/diduvudoder.h"
#include "platform/hostfs.h"
#include "platform/terminal.h"
#include "platform/vodudiredu.h"
#include "stahl_ec3/stahl_ec3.h"

PositionTitle POSITION_TITLE;
char POSITION_FILE_SUFFIX[16];
/* Why the position file was not read although something stands at its
   name that the run may not follow (empty: nothing of that kind). */
static char POSITION_REFUSAL[4400];

const char* Position_File_Refusal(void)
{
    return POSITION_REFUSAL[0] ? POSITION_REFUSAL : nullptr;
}

/* One whole line: its first size - 1 characters are kept, the rest and the
   line end ("\n" or "\r\n") are dropped. 0 at the end of the file. */
static int _Read_Whole_Line(FILE* fp, char* buffer, int size)
{
    int n = 0;
    int c = fgetc(fp);
    if (c == EOF)
        return 0;
    while (c != EOF && c != '\n') {
        if (n < size - 1)
            buffer[n++] = (char)c;
        c = fgetc(fp);
    }
    if (n > 0 && buffer[n - 1] == '\r')
        n--;
    buffer[n] = '\0';
    return 1;
}

static void _Copy_Cut(char* dst, int size, const char* src, int length)
{
    if (length > size - 1)
        length = size - 1;
    memcpy(dst, src, (size_t)length);
    dst[length] = '\0';
}

/* Two layouts: three lines or more (a line that is not used, the code, the
   name), or one line "code:name". */
int Read_Position_File(const char* path)
{
    char line1[1024], line2[1024], line3[1024];
    POSITION_TITLE.code[0] = '\0';
    POSITION_TITLE.name[0] = '\0';
    POSITION_REFUSAL[0] = '\0';
    if (!path)
        return 1;
    int why = HOST_READ_MISSING;
    FILE* fp = Host_Open_Regular(path, "r", &why);
    if (!fp && why == HOST_READ_OTHERS_LINK && Host_Others_Link_Text(path, POSITION_REFUSAL, sizeof POSITION_REFUSAL)) {
        /* another user's link at its name is read no more than written
           through: what it reads would stand in the list's head */
        fprintf(stderr, "Positionsdatei nicht lesbar: %s\n", POSITION_REFUSAL);
        fflush(stderr);
        return 1;
    }
    if (!fp) {
        /* a missing file is the usual case and says nothing; a pipe or a
           folder of its name is not read (a pipe would hold the start) and
           is named, the run goes on without the title */
        if (why == HOST_READ_FOLDER || why == HOST_READ_NOT_A_FILE) {
            char mapped[4096];
            fprintf(stderr, "Positionsdatei nicht lesbar: %s %s\n",
                    Path_Text(Host_Path(path, mapped, sizeof mapped, 0) == 0 ? mapped : path).c_str(),
                    why == HOST_READ_FOLDER ? "ist ein Ordner" : "ist keine gewöhnliche Datei");
            fflush(stderr);
        }
        return 1;
    }
    if (!_Read_Whole_Line(fp, line1, sizeof line1)) {
        fclose(fp);
        return 1;
    }
    if (_Read_Whole_Line(fp, line2, sizeof line2)) {
        _Copy_Cut(POSITION_TITLE.code, sizeof POSITION_TITLE.code, line2, (int)strlen(line2));
        if (!_Read_Whole_Line(fp, line3, sizeof line3)) {
            fclose(fp);
            return 1;
        }
        _Copy_Cut(POSITION_TITLE.name, sizeof POSITION_TITLE.name, line3, (int)strlen(line3));
        fclose(fp);
        return 0;
    }
    const char* colon = strchr(line1, ':');
    if (colon) {
        _Copy_Cut(POSITION_TITLE.code, sizeof POSITION_TITLE.code, line1, (int)(colon - line1));
        _Copy_Cut(POSITION_TITLE.name, sizeof POSITION_TITLE.name, colon + 1, (int)strlen(colon + 1));
    } else {
        _Copy_Cut(POSITION_TITLE.code, sizeof POSITION_TITLE.code, line1, (int)strlen(line1));
    }
    fclose(fp);
    return 0;
}

int Read_Position_Title(const char* identifier)
{
    char path[64];
    if (!identifier)
        identifier = "";
    snprintf(path, sizeof path, "%.4s%s", identifier, POSITION_FILE_SUFFIX);
    return Read_Position_File(path);
}

/* ---- Error lists ------------------------------------------------------- */

int Add_Error_Line(FILE* list, int code, const char* text)
{
    if (list)
        fprintf(list, " %s\n", text ? text : "");
    return code;
}

void Init_Error_List_Colours(void)
{
    static int done;
    PRLTableColours colours;
    if (done)
        return;
    done = 1;
    if (getPRLTableColours(&colours) != 0) {
        colours.colour[0] = Nearest_Color_Index(240, 240, 240);
        colours.colour[1] = colours.colour[0];
        colours.colour[4] = BUTTON_CI;
        setPRLTableColours(&colours);
    }
}

void Show_Error_List(FILE* list)
{
    static PRLTableViewSettings settings;
    static int settings_filled;
    if (!list)
        return;
    fseek(list, 0, SEEK_END);
    fputs("#END_OF_TEXT\n", list);
    rewind(list);
    Init_Error_List_Colours();
    if (!settings_filled) {
        settings_filled = 1;
        settings = { 512, 5, 5, NPIXEL_X - 12, NPIXEL_Y - 12, (NPIXEL_X - 7) / 2,
                     (NPIXEL_Y - 7) / 2, 0, 0, 0, 0 };
    }
    PRLTable* table = readPRLTableFromFILE(list);
    PRLTablePropSheet("Fehlermeldungen", 0, table, &settings);
    deletePRLTable(table);
}

int Copy_Error_List(FILE* out, FILE* list)
{
    char line[200];
    if (!out || !list)
        return 1;
    rewind(list);
    while (fgets(line, sizeof line, list))
        fputs(line, out);
    fputs("#END_OF_TEXT\n", out);
    return 0;
}

int Copy_Error_List_With_Note(FILE* out, FILE* list)
{
    if (!out)
        return 1;
    fputs(" ╬bDer Nachweis kann nicht geführt werden ==>╬r\n", out);
    fputs("#END_OF_TEXT\n", out);
    if (list)
        Copy_Error_List(out, list);
    return 0;
}

/* ---- Message boxes ------------------------------------------------------ */

void Show_Message_Line(const char* text)
{
    Init_Message();
    Fill_Message(text ? text : "");
    Draw_Message();
}

int Read_Error_Box(void)
{
    Show_Message_Line("Lesefehler !!!");
    return 101;
}

int Write_Error_Box(void)
{
    Show_Message_Line("Schreibfehler !!!");
    return 102;
}

int Data_Error_Box(void)
{
    Show_Message_Line("Datenfehler !!!");
    return 103;
}

void No_Operation(void)
{
}

/* ---- Picture in place of a page ----------------------------------------- */

char PICTURE_FOLDER[261];

void Show_Sketch_Picture(const char* name, int a, int b)
{
    char file[400];
    if (!name)
        name = "";
    pxFgc(Nearest_Color_Index(235, 245, 225));
    pxRect(7, 42, NPIXEL_X - 8, NPIXEL_Y - 8);
    if (PICTURE_FOLDER[0])
        snprintf(file, sizeof file, "%s\\%s.BMP", PICTURE_FOLDER, name);
    else
        snprintf(file, sizeof file, "%s.BMP", name);
    if (Host_Access(file, 0) == 0) {
        pxDrawTransparentDIB(file, 5, 40, NPIXEL_X - 6, NPIXEL_Y - 6, 210, -1, -1, -1, -1);
    } else {
        snprintf(file, sizeof file, "%s.RPC", name);
        Draw_RPC_File(file, a, b);
    }
    pxFgc(Nearest_Color_Index(170, 170, 170));
    pxText(NPIXEL_X - 71, NPIXEL_Y - 10, name, (int)strlen(name));
}

/* ---- Texts between « and » ------------------------------------------------ */

int Read_Guillemet_Field(FILE* stream, char* buffer)
{
    if (!stream || !buffer)
        return 1;
    return fscanf(stream, " «%100[^»]»", buffer) == 1 ? 0 : 1;
}

int Write_Guillemet_Line(FILE* stream, const char* text)
{
    if (!stream || !text)
        return 1;
    return fprintf(stream, "«%s»\n", text) < 0 ? 1 : 0;
}
