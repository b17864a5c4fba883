/* The files of a sample that ask every check its block can ask for: the
   sample with each switch, choice and small count of its component block
   set in turn to each value its declaration offers, and the sample with
   all of them on at once (each in turn at its highest offered value, kept
   where the list still ends in a utilisation, so that a check behind two
   switches, web plates and their welds, is reached). A check every sample
   leaves off is on in one of them. */
#ifndef TESTS_ONE_RESULT_SWITCHED_ON_H
#define TESTS_ONE_RESULT_SWITCHED_ON_H

#include <algorithm>
#include <string>
#include <vector>

#include "job_text.h"
#include "kwvlib/field_decl.h"
#include "sample_text.h"

struct SwitchedFile {
    std::string text;
    std::string what;           /* "<field> = <value>", or "alle ein" */
};

/* A declared field whose value asks for a part or a check: a switch, a
   choice, a count of at most four values (the bolts of a group are
   counts of another kind). */
inline bool Asks_For_A_Check(const FieldDecl* f)
{
    if (f->kind == FIELD_SWITCH || f->kind == FIELD_CHOICE)
        return true;
    return f->kind == FIELD_COUNT && (f->n_values > 0 ? f->n_values : f->high - f->low + 1) <= 4;
}

inline std::vector<int> Offered_Values(const FieldDecl* f)
{
    std::vector<int> v;
    if (f->n_values > 0)
        v.assign(f->values, f->values + f->n_values);
    else
        for (int x = f->low; x <= f->high; x++)
            v.push_back(x);
    return v;
}

/* The switched files of the sample (with its edition set), its component
   block ending at block_end; the sample itself is not among them. */
inline std::vector<SwitchedFile> Switched_On_Files(int component, const std::string& sample, size_t block_end)
{
    std::vector<SwitchedFile> out;
    std::vector<Place> places;
    static JobRecord job;
    if (Read_Into(&job, component, sample, &places) != 0)
        return out;
    Release_Loads(&job);
    std::vector<Place> asking;
    for (const Place& p : places)
        if ((size_t)p.offset < block_end && Asks_For_A_Check(p.field))
            asking.push_back(p);
    for (const Place& p : asking)
        for (int v : Offered_Values(p.field))
            if (v != p.value)
                out.push_back({With_Token(sample, p.offset, v), std::string(p.field->name) + " = " + std::to_string(v)});
    /* from the last place to the first, so that the offsets before it stay */
    std::sort(asking.begin(), asking.end(), [](const Place& a, const Place& b) { return a.offset > b.offset; });
    std::string all = sample;
    for (const Place& p : asking) {
        const std::vector<int> v = Offered_Values(p.field);
        const int high = *std::max_element(v.begin(), v.end());
        if (high == p.value)
            continue;
        const std::string next = With_Token(all, p.offset, high);
        if (Batch_Of(component, next).u >= 0.0)
            all = next;
    }
    if (all != sample)
        out.push_back({all, "alle ein"});
    return out;
}

#endif
