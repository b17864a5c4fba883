/* A design item's input file as text, read and computed in this process as
   the program reads and computes one: where its declared values stand, the
   job read from it, and what a batch run of it gives. */
#ifndef TESTS_ONE_RESULT_JOB_TEXT_H
#define TESTS_ONE_RESULT_JOB_TEXT_H

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/edition.h"
#include "itools/iprlwrt.h"
#include "kwvlib/field_decl.h"
#include "kwvlib/kwvmem.h"
#include "stahl_ec3/inputfile.h"
#include "stahl_ec3/job.h"
#include "stahl_ec3/mainloop.h"
#include "sample_text.h"
#include "stahl_ec3/component_order.h"
#include "stahl_ec3/komponenten/sample_run.h"
#include "stahl_ec3/prlist.h"
#include "stahl_ec3/textout.h"

/* A declared value of the file and where its token stands. */
struct Place {
    const BlockDecl* block;
    const FieldDecl* field;
    int value;
    long offset;                /* of its token in the file */
    int occurrence;             /* the how-many-th place of its field, from 0 */
};

/* The field tracer that collects the places into a std::vector<Place>. */
inline void Note_Place(const BlockDecl* block, const FieldDecl* field, int value, long offset, void* data)
{
    std::vector<Place>* places = static_cast<std::vector<Place>*>(data);
    int occurrence = 0;
    for (const Place& p : *places)
        occurrence += p.field == field;
    places->push_back({block, field, value, offset, occurrence});
}

/* The job's load table given back. */
inline void Release_Loads(JobRecord* job)
{
    Free_Tracked(__FILE__, __LINE__, "null", job->loads);
    job->loads = nullptr;
    job->n_loads = 0;
}

/* The text read into the job as the program reads an input file (the
   tracer, when given, sees each declared value): the reader's result, 0
   read. */
inline int Read_Into(JobRecord* job, int component, const std::string& text, std::vector<Place>* places = nullptr)
{
    Init_Job(job, component);
    FILE* in = tmpfile();
    if (!in)
        return -1;
    fwrite(text.data(), 1, text.size(), in);
    rewind(in);
    if (places)
        Set_Field_Tracer(Note_Place, places);
    const int rc = Read_Input_File(in, job, component);
    Set_Field_Tracer(nullptr, nullptr);
    fclose(in);
    return rc;
}

/* Where the component block ends in the text: the file's two frame lines
   and the block as the component writes it back (a sample's block is kept
   byte for byte); 0 when the text is not read. */
inline size_t Block_End(int component, const std::string& text)
{
    static JobRecord job;
    if (Read_Into(&job, component, text) != 0)
        return 0;
    char* written = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&written, &size);
    if (!out)
        return 0;
    fprintf(out, " %d\n %d %d\n", INPUT_FILE_VERSION, job.edition, job.proof);
    Component_Write(out, &job, component);
    fclose(out);
    free(written);
    Release_Loads(&job);
    return size;
}

/* What a file gives: the reader's result, its list (numbered from the
   start), the governing U (-1: the list ends in an input error or "nicht
   ermittelbar", or the file is not read) and, when asked, the file a save
   writes after the list. */
struct Outcome {
    int read = -1;
    std::string list, saved;
    double u = -1.0;
};

/* The file read and computed as the batch run does; the program's edition
   is left as it was. */
inline Outcome Batch_Of(int component, const std::string& text, bool with_save = false)
{
    Outcome out;
    static JobRecord job;
    out.read = Read_Into(&job, component, text);
    if (out.read != 0)
        return out;
    FILE* s = tmpfile();
    if (!s)
        return out;
    Init_Host_Stdio();
    Reset_Text_Writer();
    for (int level = 0; level < 6; level++)
        Set_Heading_Counter(level, 0);
    const int edition = ACTIVE_EDITION;
    Generate_Print_List(&job, component, s);
    Set_Edition(edition);
    rewind(s);
    char block[8192];
    size_t got;
    while ((got = fread(block, 1, sizeof block, s)) > 0)
        out.list.append(block, got);
    fclose(s);
    if (job.proof && !job.calc_failed && job.n_loads > 0)
        out.u = Governing_Utilisation(job.loads, job.n_loads);
    if (with_save)
        out.saved = Written_Back(&job, component);
    Release_Loads(&job);
    return out;
}

/* The text with the declared field (by its name, its first place in the
   file) set to the value. */
inline std::string With_Field(int component, const std::string& text, const char* name, int value)
{
    static JobRecord job;
    std::vector<Place> places;
    if (Read_Into(&job, component, text, &places) != 0)
        return text;
    Release_Loads(&job);
    for (const Place& p : places)
        if (strcmp(p.field->name, name) == 0)
            return With_Token(text, p.offset, value);
    ADD_FAILURE() << "no field " << name;
    return text;
}

/* The sample of the icon with its record changed, in the edition, as a
   save writes it. */
inline std::string Sample_With(int icon, int edition, void (*set)(JobRecord*))
{
    static JobRecord job;
    const int component = Icon_To_Component(icon);
    if (Read_Into(&job, component, Sample_Input(icon)) != 0)
        return "";
    job.edition = edition;
    set(&job);
    const std::string text = Written_Back(&job, component);
    Release_Loads(&job);
    return text;
}

#endif
