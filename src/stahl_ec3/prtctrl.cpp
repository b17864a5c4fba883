/*
 * Translates the host application number into module code, number and folder name, and manages the
 * print-control record: its defaults, copies, file block and printed remarks. The record owns its
 * remarks text, so setting defaults and copying both release what the target held, and the target
 * must be initialised first. Writing puts out the version, fifteen values and then the remarks.
 * Reading takes the same order but skips fields that the block's version did not have yet.
 */
#include "stahl_ec3/prtctrl.h"

#include <cstring>

#include "kwvlib/blockver.h"
#include "kwvlib/kwvmem.h"
#include "kwvlib/kwvscan.h"
#include "platform/vodudiredu.h"
#include "formkit/comment.h"
#include "formkit/uiutil.h"
#include "stahl_ec3/textout.h"

/* Module codes and numbers of the host applications 150..181. This module is
   application 152: code "MA" (designation Y7-VOLMA), number 03 (version
   folder Y7-EC303). */
static const char* const MODULE_CODES[32] = {
    "GA", "GB", "MA", "GC", "GD", "GE", "GF", "GG",
    "GH", "GI", "GJ", "GK", "GL", "GM", "GN", "GO",
    "GP", "GQ", "GR", "GS", "GT", "GU", "GV", "GW",
    "GX", "GY", "GZ", "HA", "HB", "HC", "HD", "HE",
};

// Indexed by application number minus 150, like the codes above, so the order of the entries must
// stay as it is.
static const char* const MODULE_NUMBERS[32] = {
    "01", "02", "03", "04", "05", "06", "07", "08",
    "09", "10", "11", "12", "13", "14", "15", "16",
    "17", "18", "19", "20", "21", "22", "23", "24",
    "25", "26", "27", "28", "29", "30", "31", "32",
};

static const char* const EC2_MODULE_NUMBERS[4] = { "01", "02", "03", "04" };

void Get_Module_Code(char out[3])
{
    int app = CurOb_Application_Number();
    const char* code = (app >= 150 && app <= 181) ? MODULE_CODES[app - 150] : "??";
    // Three bytes are two characters and the terminator. Application 152 takes index 2 and gives
    // "MA".
    memcpy(out, code, 3);
}

void Get_Module_Number(char out[3])
{
    int app = CurOb_Application_Number();
    const char* number = "??";
    // 152 gives index 2, "03"; 126 gives index 1 of the second table, "02".
    if (app >= 150 && app <= 181)
        number = MODULE_NUMBERS[app - 150];
    else if (app >= 125 && app <= 128)
        number = EC2_MODULE_NUMBERS[app - 125];
    memcpy(out, number, 3);
}

void Get_Product_Folder(char* out, int size)
{
    char number[3];
    int app = CurOb_Application_Number();
    if (!out || size < 1)
        return;
    Get_Module_Number(number);
    snprintf(out, (size_t)size, "Y7-%s%s", (app >= 125 && app <= 128) ? "EC2" : "EC3", number);
}

void PrintControl_Defaults(PrintControl* pc)
{
    if (!pc)
        return;
    // The pointer is read here, so a record with uninitialised remarks must not be passed in.
    if (pc->remarks)
        Free_Tracked(__FILE__, __LINE__, "null", pc->remarks);
    pc->graphic = 1;
    pc->additional_info = 0;
    pc->material_factors = 1;
    pc->input_params = 1;
    pc->annex_params = 0;
    pc->standards = 1;
    pc->design_forces = 1;
    pc->intermediate_results = 1;
    pc->sketches = 1;
    pc->detail = DETAIL_STANDARD;
    pc->detailed_load = 1;
    pc->numbering_suppressed = 0;
    pc->application_flag = 0;
    pc->scale = 0.0;
    pc->tolerance = 0.0;
    pc->remarks = nullptr;

    int app = CurOb_Application_Number();
    // Detail 3 is none of the DETAIL_ values. Applications 157 and 170 get it too, besides their
    // flag below.
    if (app != 150 && app != 152 && app != 162) {
        pc->detail = 3;             /* "tabellarisch" */
        pc->detailed_load = 1;
    }
    if (app == 157 || app == 170)
        pc->application_flag = 1;
}

void Copy_PrintControl(const PrintControl* src, PrintControl* dst)
{
    if (!src || !dst)
        return;
    // Releases the old remarks of dst before the assignment overwrites the pointer to them. src
    // and dst must therefore be two different records.
    PrintControl_Defaults(dst);
    *dst = *src;
    // The assignment copied the pointer as well. Without this both records would own one text and
    // release it twice. Empty remarks in src become null in dst.
    dst->remarks = nullptr;
    if (src->remarks && src->remarks[0]) {
        dst->remarks = Strdup_Tracked(__FILE__, __LINE__, "null", src->remarks);
        if (!dst->remarks)
            Abort_Out_Of_Memory();
    }
}

int Write_PrintControl(FILE* fp, PrintControl* pc)
{
    if (!fp || !pc)
        return 1;
    if (fprintf(fp, " %d\n", PRINTCONTROL_BLOCK_VERSION) < 0)
        return 1;
    /* Result detail and scale stand fifth and sixth: the order of the
       first version of the block, kept ever since. */
    if (fprintf(fp, " %d %d %d %d %d %lf %d %d %d %d %d %d %d %d %lf\n",
                pc->graphic, pc->additional_info, pc->material_factors, pc->input_params,
                pc->detail, pc->scale, pc->annex_params, pc->standards, pc->design_forces,
                pc->intermediate_results, pc->sketches, pc->detailed_load,
                pc->numbering_suppressed, pc->application_flag, pc->tolerance) < 0)
        return 1;
    // The length counts a line end as one character; the reader counts the same way.
    int length = pc->remarks ? (int)strlen(pc->remarks) : 0;
    if (fprintf(fp, " %d", length) < 0)
        return 1;
    if (length > 0) {
        /* Blanks as '~', so that the text stays one token for older readers;
           the text in memory keeps its blanks. */
        if (fputc(' ', fp) == EOF)
            return 1;
        for (int i = 0; i < length; i++)
            if (fputc(pc->remarks[i] == ' ' ? '~' : pc->remarks[i], fp) == EOF)
                return 1;
    }
    fprintf(fp, "\n");
    return 0;
}

/* The remarks: exactly one separating character after the length, then
   length characters, line ends included. A '\r' right before '\n' comes from
   a file written on the original platform and is not counted. */
static int _Read_Remarks(FILE* fp, PrintControl* pc)
{
    int length = 0;
    if (Read_Values(fp, "%d", &length) != 1)
        return 1;
    // The length is checked before it sizes the allocation below.
    if (length < 0 || length > REMARKS_MAX_LENGTH)
        return 1;
    // No text follows a zero length; the remarks stay null, as the caller left them.
    if (length == 0)
        return 0;
    if (fgetc(fp) == EOF)
        return 1;
    char* text = (char*)Malloc_Tracked(__FILE__, __LINE__, "null", (size_t)length + 1);
    if (!text)
        Abort_Out_Of_Memory();
    int n = 0;
    while (n < length) {
        int c = fgetc(fp);
        if (c == EOF) {
            Free_Tracked(__FILE__, __LINE__, "null", text);
            return 1;
        }
        // With length 5, the file text "a~b\r\nc" gives 'a', blank, 'b', line end, 'c'. A '\r'
        // without '\n' after it is kept, and the character read ahead goes back to the stream.
        if (c == '\r') {
            int next = fgetc(fp);
            if (next == '\n')
                c = '\n';
            else if (next != EOF)
                ungetc(next, fp);
        }
        text[n++] = (char)(c == '~' ? ' ' : c);
    }
    text[n] = '\0';
    // Stored only once complete, so a failed read leaves the remarks null.
    pc->remarks = text;
    return 0;
}

int Read_PrintControl(FILE* fp, PrintControl* pc)
{
    int version = 0;
    if (!fp || !pc)
        return 1;
    if (Read_Values(fp, "%d", &version) != 1)
        return 1;
    if (!Check_Block_Version(version, PRINTCONTROL_BLOCK_VERSION, 0))
        return 1;
    // These nine values stand in every version. On an error the fields read so far are already
    // changed.
    if (Read_Values(fp, "%d %d %d %d %d %lf %d %d %d",
               &pc->graphic, &pc->additional_info, &pc->material_factors, &pc->input_params,
               &pc->detail, &pc->scale, &pc->annex_params, &pc->standards,
               &pc->design_forces) != 9)
        return 1;
    // A field newer than the block keeps the value pc had before the call, so the caller sets
    // defaults first. A version 2 block, for example, leaves detailed_load and all that came later
    // untouched.
    if (version >= 1 && Read_Values(fp, "%d", &pc->intermediate_results) != 1)
        return 1;
    if (version >= 2 && Read_Values(fp, "%d", &pc->sketches) != 1)
        return 1;
    if (version >= 3 && Read_Values(fp, "%d", &pc->detailed_load) != 1)
        return 1;
    if (version >= 4 && Read_Values(fp, "%d", &pc->numbering_suppressed) != 1)
        return 1;
    // The version tests are out of order on purpose: the remarks came with version 5 but stand
    // last in the block, so the values added by 6 and 7 are read before them.
    if (version >= 6 && Read_Values(fp, "%d", &pc->application_flag) != 1)
        return 1;
    if (version >= 7 && Read_Values(fp, "%lf", &pc->tolerance) != 1)
        return 1;
    if (version >= 5) {
        // The old text is released and cleared before reading, so that a failure cannot leave a
        // pointer to freed memory.
        if (pc->remarks) {
            Free_Tracked(__FILE__, __LINE__, "null", pc->remarks);
            pc->remarks = nullptr;
        }
        if (_Read_Remarks(fp, pc) != 0)
            return 1;
    }
    return 0;
}

void Print_Remarks(PrintStream* s, const char* text)
{
    // The heading is printed only when there is a text to go under it.
    if (!s || !text || !text[0])
        return;
    Print_List_Text(s, "╬HVorbemerkungen\n");
    Print_User_Comment(s, text);
    Add_Paragraph_Space(0.3);
}
