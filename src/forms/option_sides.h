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

#include "material/steel_material.h"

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

/* How many times a build so far met an option the user had switched, or
   applied another choice of his (a profile name typed over another): the
   page's gate lets such a build change the record, as the user chose. */
unsigned long Option_Switches_Seen(void);
/* A build applies a choice of the user's that is no option (a name typed
   into a field that the build looks up). */
void Option_Switch_Applied(void);

/* A material the page does not show that follows one it shows (a web
   plate's follows the column's; a profile's the typed material's while the
   profile is not used): on the way back it takes the shown material only
   when the user changed that material, or the switch that decides the
   following, on the page since the record was shown. Else it keeps what
   the record holds, and a file whose follower differs saves as read. A
   leader and switches back as the job was read give each follower back
   what the file stored: an option tried and left (with a save between)
   saves the file it started from. */
struct FollowedMaterial {
    SteelMaterial shown;                /* the leader when the record was shown */
    int state;                          /* the page's switches that decide the following */
    unsigned long generation;           /* 0: never shown */
    SteelMaterial read;                 /* the leader and switches when the job's record was first shown */
    int read_state;
};

/* The record shown on the page (its Record_To_Form). */
void Followed_Material_Shown(FollowedMaterial* f, const SteelMaterial* leader, int state);
/* 1 when the followers take the leader now: the page changed the leader
   or the state since it was shown, or the record was not shown. */
int Followed_Material_Changed(const FollowedMaterial* f, const SteelMaterial* leader, int state);
/* The follower takes the leader when Followed_Material_Changed says so. */
void Follow_Material(const FollowedMaterial* f, const SteelMaterial* leader, int state, SteelMaterial* follower);
/* Before the first showing of a page: nothing shown. */
void Followed_Material_Init(FollowedMaterial* f);

/* What a page showed of its record (the values it shows in another shape,
   what the record held when shown, the followed material) lives in one
   state record per page, stamped with the job it was taken for. A page's
   Record_To_Form starts that record from its _Init when Page_State_Is_Stale
   says so: a job read anew starts from what its file stores, and nothing
   the page showed for the job before it (a count of plates left unticked)
   comes back. */
int Page_State_Is_Stale(unsigned long job);
/* The stamp of the job now read, for the state record's _Init. */
unsigned long Page_State_Job(void);

/* Forgets every option and its sides: a job read anew starts from what
   the file stores. */
void Forget_Option_Sides(void);

#endif
