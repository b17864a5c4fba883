#include "stahl_ec3/inputfile.h"
#include "stahl_ec3/read_error.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/edition.h"
#include "kwvlib/blockver.h"
#include "kwvlib/field_decl.h"
#include "kwvlib/kwvmem.h"
#include "kwvlib/numbound.h"
#include "kwvlib/kwvscan.h"
#include "kwvlib/strhelp.h"
#include "material/partial_factors.h"
#include "formkit/uiutil.h"
#include "platform/hostfs.h"

/* Whether a written text token could be a number: an optional sign, then
   digits with point and exponent, or "nan", "inf", "infinity" as printf
   writes values that are no numbers. */
static int _Token_Number(const char* token, double* value)
{
    const char* p = token + (token[0] == '+' || token[0] == '-');
    std::string word;
    for (const char* q = p; *q && word.size() < 9; q++)
        word.push_back((char)tolower((unsigned char)*q));
    if (word.compare(0, 3, "nan") == 0 && (word.size() == 3 || word[3] == '(')) {
        *value = NAN;
        return 1;
    }
    if (word == "inf" || word == "infinity") {
        *value = INFINITY;
        return 1;
    }
    if (!isdigit((unsigned char)p[0]) && !(p[0] == '.' && isdigit((unsigned char)p[1])))
        return 0;
    char* end = nullptr;
    *value = strtod(token, &end);
    return end && *end == '\0';
}

/* 1 when every number of the text is one the readers take again (finite,
   within FILE_NUMBER_MAX); else 0 with the first other one in *refused
   (when given). */
static int _Numbers_Valid(const char* text, size_t size, double* refused = nullptr)
{
    std::string token;
    for (size_t i = 0; i <= size; i++) {
        const char c = i < size ? text[i] : ' ';
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f') {
            token.push_back(c);
            continue;
        }
        double value;
        if (!token.empty() && _Token_Number(token.c_str(), &value) && !File_Number_Valid(value)) {
            if (refused)
                *refused = value;
            return 0;
        }
        token.clear();
    }
    return 1;
}

int INPUT_FILE_UNREADABLE;
char INPUT_READ_ERROR[256];

/* A saved file must be one the program can read again: a value the readers
   refuse ("nan", "inf", beyond FILE_NUMBER_MAX) fails the save, and the
   caller keeps the old file. The component block, written by the
   component and its sub-records, is written aside and its numbers looked
   at before it goes into the file (its texts, the profile name and the
   grade designation, are single tokens with '~' for blanks: one reads as
   a number only when it is one); the values of the blocks written here are
   looked at directly. */
int Write_Input_File(FILE* fp, JobRecord* job, int component)
{
    if (!fp || !job)
        return 1;
    if (!File_Number_Valid(job->print.scale) || !File_Number_Valid(job->print.tolerance))
        return 1;
    char* text = nullptr;
    size_t size = 0;
    FILE* aside = Host_Memory_Stream(&text, &size);
    if (!aside)
        return 1;
    int failed = fprintf(aside, " %d\n", INPUT_FILE_VERSION) < 0
                 || fprintf(aside, " %d %d\n", job->edition, job->proof) < 0
                 || Component_Write(aside, job, component) != 0;
    failed = fclose(aside) != 0 || failed;
    failed = failed || !text || !_Numbers_Valid(text, size) || fwrite(text, 1, size, fp) != size;
    free(text);
    if (failed)
        return 1;
    if (Write_PrintControl(fp, &job->print) != 0)
        return 1;
    return Write_Load_Block(fp, job);
}

/* The component block as the file gets it, with its first refused
   number. */
static int _Component_Block_Refuses(JobRecord* job, int component, double* value)
{
    char* text = nullptr;
    size_t size = 0;
    FILE* aside = Host_Memory_Stream(&text, &size);
    if (!aside)
        return 0;
    Component_Write(aside, job, component);
    fclose(aside);
    int refused = text && !_Numbers_Valid(text, size, value);
    free(text);
    return refused;
}

int Find_Refused_Value(JobRecord* job, int component, RefusedValue* out)
{
    RefusedValue r;
    memset(&r, 0, sizeof r);
    r.where = REFUSED_NONE;
    if (job) {
        if (!File_Number_Valid(job->print.scale)) {
            r.where = REFUSED_PRINT_CONTROL;
            r.value = job->print.scale;
        } else if (!File_Number_Valid(job->print.tolerance)) {
            r.where = REFUSED_PRINT_CONTROL;
            r.value = job->print.tolerance;
        } else if (_Component_Block_Refuses(job, component, &r.value)) {
            r.where = REFUSED_COMPONENT;
        } else {
            for (int i = 0; job->loads && i < job->n_loads && r.where == REFUSED_NONE; i++)
                for (int k = 0; k < 3 && r.where == REFUSED_NONE; k++)
                    if (!File_Number_Valid(job->loads[i].values[k])) {
                        r.where = REFUSED_LOAD;
                        r.value = job->loads[i].values[k];
                        r.load = i;
                        r.column = k;
                    }
        }
    }
    if (out)
        *out = r;
    return r.where != REFUSED_NONE;
}

int Read_Input_File(FILE* fp, JobRecord* job, int component)
{
    int version = 0;
    if (!fp || !job)
        return 1;
    Read_Error_Clear();
    Init_Job(job, component);
    if (Read_Values(fp, "%d", &version) != 1)
        return 1;
    if (version < 0) {
        /* a file that asks for the component's default job */
        job->edition = EDITION_2025;
        Set_Edition(EDITION_2025);
        Component_Defaults(job, component);
        return 0;
    }
    if (!Check_Block_Version(version, INPUT_FILE_VERSION, 0)) {
        char value[16], allowed[32];
        snprintf(value, sizeof value, "%d", version);
        snprintf(allowed, sizeof allowed, "höchstens %d", INPUT_FILE_VERSION);
        Read_Error_Note(0, "Eingabedatei", "Dateiversion", value, allowed);
        return 1;
    }
    if (version > 1) {
        if (Read_Values(fp, "%d", &job->edition) != 1)
            return 1;
        Set_Edition(job->edition);
    }
    if (Read_Values(fp, "%d", &job->proof) != 1)
        return 1;
    if (version == 0) {
        /* obsolete partial-factor block of version-0 files: read and dropped */
        PartialFactors scratch;
        memset(&scratch, 0, sizeof scratch);
        if (Read_Partial_Factors(fp, &scratch) != 0)
            return 1;
    }
    if (Component_Read(fp, job, component) != 0)
        return 1;
    if (Read_PrintControl(fp, &job->print) != 0)
        return 1;
    if (version <= 1) {
        job->print.intermediate_results = 1;
        job->print.sketches = 1;
    }
    return Read_Load_Block(fp, job, component);
}

int Write_Load_Block(FILE* fp, JobRecord* job)
{
    if (!fp || !job)
        return 1;
    if (fprintf(fp, " %d\n", LOAD_BLOCK_VERSION) < 0)
        return 1;
    int count = job->loads ? job->n_loads : 0;
    if (count < 0)
        count = 0;
    if (fprintf(fp, " %d\n", count) < 0)
        return 1;
    for (int i = 0; i < count; i++)
        for (int k = 0; k < 3; k++)
            if (!File_Number_Valid(job->loads[i].values[k]))
                return 1;
    for (int i = 0; i < count; i++) {
        LoadRecord* l = &job->loads[i];
        /* The name always makes one token of 40 characters: padded with
           blanks, every blank written as '~'. */
        char token[LOAD_NAME_MAX + 1];
        l->name[sizeof l->name - 1] = '\0';
        snprintf(token, sizeof token, "%-40.40s", l->name);
        for (char* p = token; *p; p++)
            if (*p == ' ')
                *p = '~';
        if (fprintf(fp, " %s\n", token) < 0)
            return 1;
        for (int k = 0; k < 3; k++)
            if (fprintf(fp, " %lf", l->values[k]) < 0)
                return 1;
        fprintf(fp, "\n");
        l->name[LOAD_NAME_MAX] = '\0';
        Trim_Blanks(l->name);
    }
    return 0;
}

/* Reads one name token into the 48-byte field: the first 40 characters are
   kept, the rest of a longer token is skipped. */
static int _Read_Load_Name(FILE* fp, char* name)
{
    char token[LOAD_NAME_MAX + 1];
    if (Read_Values(fp, "%40s", token) != 1)
        return 1;
    int c;
    while ((c = fgetc(fp)) != EOF && c != ' ' && c != '\t' && c != '\n' && c != '\r'
           && c != '\v' && c != '\f')
        ;
    if (c != EOF)
        ungetc(c, fp);
    snprintf(name, 48, "%s", token);
    Tilde_To_Blank(name);
    Trim_Blanks(name);
    return 0;
}

int Read_Load_Block(FILE* fp, JobRecord* job, int component)
{
    int version = 0;
    int count = 0;
    if (!fp || !job)
        return 1;
    if (Read_Values(fp, "%d", &version) != 1)
        return 1;
    if (!Check_Block_Version(version, LOAD_BLOCK_VERSION, 0))
        return 1;
    if (Read_Values(fp, "%d", &count) != 1)
        return 1;
    if (job->loads)
        Free_Tracked(__FILE__, __LINE__, "null", job->loads);
    job->loads = nullptr;
    if (count < 0 || count > LOAD_COUNT_MAX) {
        job->n_loads = 0;
        return 1;
    }
    job->n_loads = count;
    /* the last value of the file, its line end written after it: a file
       that ends inside it was cut and is not read as a smaller number */
    if (count < 1)
        return Read_Line_Ended(fp) ? 0 : 1;
    job->loads = (LoadRecord*)Calloc_Tracked(__FILE__, __LINE__, "null", (size_t)count,
                                             sizeof(LoadRecord));
    if (!job->loads)
        Abort_Out_Of_Memory();
    for (int i = 0; i < count; i++) {
        LoadRecord* l = &job->loads[i];
        if (_Read_Load_Name(fp, l->name) != 0)
            return 1;
        for (int k = 0; k < 3; k++)
            if (Read_Values(fp, "%lf", &l->values[k]) != 1 || !Read_Token_Ended(fp))
                return 1;
        if (version <= 0)
            Component_Convert_Old_Loads(job, component, l);
    }
    return Read_Line_Ended(fp) ? 0 : 1;
}
