/* An option of a page that chooses where a group of values comes from
   (typed, or from a profile; from the grade table, or typed; the annex's
   partial factors, or own ones) keeps each side's values: a choice that
   takes the values from elsewhere overwrites the typed ones, so the page
   keeps what the user had on the side he leaves, and gives it back when he
   returns. An option switched on and off without another change thus
   leaves the record as it was.

   The form calls Keep_Option_Sides at every build, before anything of the
   form touches the values; the record then holds the page's display units,
   and so does every side kept. */
#ifndef FORMS_OPTION_SIDES_H
#define FORMS_OPTION_SIDES_H

#include <cstddef>

/* A stretch of the record that the option's choice decides. */
struct OptionPart {
    void* at;
    size_t size;
};

/* When *option changed since the last build (the user's choice): the parts
   are kept as the side of the value left, and the side of the value now
   chosen, when one was kept, is put back (the option itself keeps the
   value chosen, also when it lies inside a part). The first build of an
   option only notes its value. */
void Keep_Option_Sides(int* option, const OptionPart* parts, int count);

/* Forgets every option and its sides: a job read anew starts from what
   the file stores. */
void Forget_Option_Sides(void);

#endif
