/* The page opened on an input file as the program opens one, and what it
   shows: the number fields that show a value (found by a probe value no
   sample holds), the notes under a field, and a list line written as a
   condition or an input error in the words its note shows. For the
   generated properties of tests/one_result. */
#ifndef TESTS_SUPPORT_PAGE_FIELDS_H
#define TESTS_SUPPORT_PAGE_FIELDS_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/edition.h"
#include "one_result/job_text.h"
#include "forms/formconv.h"
#include "forms/option_sides.h"
#include "forms/pages_9_to_20.h"
#include "forms/profile_form.h"
#include "kwvlib/kwvmem.h"
#include "stahl_ec3/inputfile.h"
#include "stahl_ec3/job.h"
#include "stahl_ec3/komponenten/input_errors.h"
#include "stahl_ec3/stahl_ec3.h"
#include "stahl_ec3/verdict.h"

/* The words of a list line written as an input error or a missed EC 3
   condition ("<text> !!", "<text> EC 3-Bedingung !!"), as its note on the
   page shows them (no mark-up, the raised dot as "*", a raised 1/2 as the
   root sign: the page's own conversion); empty for any other line. error,
   when given, is set for an input error. */
inline std::string Marked_Line_Words(const std::string& line, bool* error = nullptr)
{
    std::string text;
    for (const char* mark : {EC3_Condition_Markup(), Error_Mark_Markup()}) {
        const std::string end = std::string(" ") + mark;
        if (line.size() > end.size() && line.compare(line.size() - end.size(), end.size(), end) == 0) {
            text = line.substr(0, line.size() - end.size());
            if (error)
                *error = mark == Error_Mark_Markup();
            break;
        }
    }
    if (text.empty())
        return text;
    std::vector<char> plain(text.size() + 1);
    Input_Note_Plain_Text(plain.data(), plain.size(), text.c_str());
    return std::string(plain.data() + strspn(plain.data(), " "));
}

/* A note says the line's words: those after the line's lead (what a box
   and the list put before them), cut at 199 bytes, alone or after the name
   of a value the page does not show ("<name>: <words>"). */
inline bool Note_Says(const std::set<std::string>& notes, const std::string& words)
{
    for (const std::string& n : notes)
        for (size_t from = 0; from != std::string::npos; from = n.find(": ", from + 1)) {
            const std::string told = n.substr(from == 0 ? 0 : from + 2);
            const size_t at = told.size() < 8 ? std::string::npos : words.rfind(told);
            if (at != std::string::npos && (at + told.size() == words.size() || told.size() == 199))
                return true;
        }
    return false;
}

/* The notes of the view under those places (an input item's x and y):
   the red, purple or silver captions in the rows below one that begin at
   its x or left of it (a long note is pushed back from the column's
   edge). */
inline std::set<std::string> Notes_Below_Places(int view, const std::vector<std::pair<int, int>>& at)
{
    std::set<std::string> notes;
    for (const ViewItem* it : Items(view)) {
        if (it->kind != VIEW_CAPTION || !it->text ||
            !(it->colour == UI_RED || it->colour == UI_PURPLE || it->colour == UI_SILVER))
            continue;
        for (const auto& f : at)
            if (it->y > f.second && it->y <= f.second + 4 * FORM_NOTE_STEP && it->x <= f.first)
                notes.insert(it->text);
    }
    return notes;
}

/* The notes of the view under the number fields of those variables. */
inline std::set<std::string> Notes_Below_Fields(int view, const std::vector<const double*>& fields)
{
    std::vector<std::pair<int, int>> at;
    for (const ViewItem* it : Items(view))
        if (it->kind == VIEW_FLOAT && std::find(fields.begin(), fields.end(), it->dvalue) != fields.end())
            at.push_back({it->x, it->y});
    return Notes_Below_Places(view, at);
}

/* The page of the job's component opened on an input file's text. */
class FilePage : public JobPage {
protected:
    /* The page opened on the text as the program opens a read file and
       after the check the main loop runs; false when the file is not read. */
    bool Open_On(int component, const std::string& text)
    {
        Open(component, EDITION_2025);
        Release_Loads(&JOB);
        if (Read_Into(&JOB, component, text) != 0)
            return false;
        /* a job read anew, as the program reads one: nothing an earlier
           page showed comes back, and the profile blocks start without the
           names and values an earlier page left them (the same record of
           the job stands behind each page) */
        Forget_Option_Sides();
        Reset_Profile_Sub_Forms();
        Set_Edition(JOB.edition);
        Job_To_Form(&JOB);
        Changed();
        return true;
    }
    /* The variables of the number fields of the open page that show the
       value: as stored, in kN (a force stored in N) or in percent (a
       ratio); a list that shows a stored number (a size of a table, a
       size it does not offer on a row of its own) is its field. */
    std::vector<const double*> Fields_Showing(double value) const
    {
        std::vector<const double*> out;
        const double tolerance = 1e-6 * std::fmax(1.0, std::fabs(value));
        for (const ViewItem* it : Items(view))
            if ((it->kind == VIEW_FLOAT || it->kind == VIEW_LIST) && it->dvalue &&
                (std::fabs(*it->dvalue - value) < tolerance || std::fabs(*it->dvalue * 1000.0 - value) < tolerance ||
                 std::fabs(*it->dvalue * 0.01 - value) < tolerance))
                out.push_back(it->dvalue);
        return out;
    }
    /* The variables of every number field of the open page. */
    std::vector<const double*> Every_Field() const
    {
        std::vector<const double*> out;
        for (const ViewItem* it : Items(view))
            if ((it->kind == VIEW_FLOAT || it->kind == VIEW_LIST) && it->dvalue)
                out.push_back(it->dvalue);
        return out;
    }
    /* The notes of the open page under any of its input items (number
       fields, check boxes, option buttons, lists): the red, purple or
       silver captions in the rows below an item that begin at its x or
       left of it. */
    std::set<std::string> Notes_Below_Inputs() const
    {
        std::vector<std::pair<int, int>> at;
        for (const ViewItem* it : Items(view))
            if (it->kind == VIEW_FLOAT || it->kind == VIEW_CHECK_BOX || it->kind == VIEW_OPTION_BUTTON ||
                it->kind == VIEW_TEXT || it->kind == VIEW_LIST || it->kind == VIEW_DROP_DOWN)
                at.push_back({it->x, it->y});
        return Notes_Below_Places(view, at);
    }
    /* The notes of the open page under the fields of those variables: the
       red, purple or silver captions in the rows below a field that begin
       at its x or left of it (a long note is pushed back from the column's
       edge). */
    std::set<std::string> Notes_Below(const std::vector<const double*>& fields) const
    {
        return Notes_Below_Fields(view, fields);
    }
};

#endif
