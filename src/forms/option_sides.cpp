#include "forms/option_sides.h"

#include <cstring>
#include <map>
#include <vector>

/* One option: its value at the last build and, per value it had, the
   bytes of its parts when the user left that value. */
struct OptionSides {
    int last;
    std::map<int, std::vector<unsigned char>> sides;
};

/* Keyed by the option's address: the records live in the job for the run. */
static std::map<const int*, OptionSides>& _Options()
{
    static std::map<const int*, OptionSides> options;
    return options;
}

static size_t _Size(const OptionPart* parts, int count)
{
    size_t size = 0;
    for (int i = 0; i < count; i++)
        size += parts[i].at ? parts[i].size : 0;
    return size;
}

static unsigned long SWITCHES_SEEN = 0;

unsigned long Option_Switches_Seen(void)
{
    return SWITCHES_SEEN;
}

void Option_Switch_Applied(void)
{
    SWITCHES_SEEN++;
}

/* The parts' bytes as one side. */
static std::vector<unsigned char> _Side_Of(const OptionPart* parts, int count)
{
    std::vector<unsigned char> side(_Size(parts, count));
    size_t at = 0;
    for (int i = 0; i < count; i++)
        if (parts[i].at) {
            memcpy(side.data() + at, parts[i].at, parts[i].size);
            at += parts[i].size;
        }
    return side;
}

void Keep_Option_Sides(int* option, const OptionPart* parts, int count)
{
    if (!option || !parts || count <= 0)
        return;
    std::map<const int*, OptionSides>& options = _Options();
    auto found = options.find(option);
    /* Each build keeps the side shown, so that the side left is the one the
       user saw before his click: the screen repaints at the click, and its
       sketch has run the preparation with the new choice before the page is
       built again (values taken from an empty profile over the typed ones). */
    if (found == options.end()) {
        OptionSides& o = options[option];
        o.last = *option;
        o.sides[o.last] = _Side_Of(parts, count);
        return;
    }
    OptionSides& o = found->second;
    const int chosen = *option;
    if (chosen == o.last) {
        /* a second call of one build with fewer parts (the factor lines
           shown of those kept) leaves the whole side */
        std::vector<unsigned char>& shown = o.sides[chosen];
        if (_Size(parts, count) >= shown.size())
            shown = _Side_Of(parts, count);
        return;
    }
    SWITCHES_SEEN++;
    const size_t size = _Size(parts, count);
    std::vector<unsigned char>& left = o.sides[o.last];
    if (left.size() != size)
        left = _Side_Of(parts, count);
    auto back = o.sides.find(chosen);
    /* a side kept with other parts (another shape of the form) is not put back */
    if (back != o.sides.end() && back->second.size() == size) {
        size_t at = 0;
        for (int i = 0; i < count; i++)
            if (parts[i].at) {
                memcpy(parts[i].at, back->second.data() + at, parts[i].size);
                at += parts[i].size;
            }
        *option = chosen;
    }
    o.last = chosen;
}

/* Counts the jobs read anew: a material shown for an earlier job is not
   the record's. */
static unsigned long SHOWN_GENERATION = 1;

static int _Same_Stored_Material(const SteelMaterial* a, const SteelMaterial* b)
{
    return a->grade_index == b->grade_index && a->user_values == b->user_values && a->kind == b->kind &&
           a->buckling_class == b->buckling_class && a->f_y1 == b->f_y1 && a->f_u1 == b->f_u1 &&
           a->f_y2 == b->f_y2 && a->f_u2 == b->f_u2 && a->f_y3 == b->f_y3 && a->f_u3 == b->f_u3 &&
           a->E == b->E && a->beta_w == b->beta_w && a->G == b->G && a->nu == b->nu &&
           a->alpha_T == b->alpha_T && strncmp(a->designation, b->designation, sizeof a->designation) == 0;
}

/* The followers as the job's record held them when first met, by their
   place: the job's record and the page gate's copy of it each keep theirs. */
static std::map<const SteelMaterial*, SteelMaterial>& _Followers_Read()
{
    static std::map<const SteelMaterial*, SteelMaterial> read;
    return read;
}

void Followed_Material_Shown(FollowedMaterial* f, const SteelMaterial* leader, int state)
{
    if (!f || !leader)
        return;
    if (f->generation != SHOWN_GENERATION) {
        f->read = *leader;
        f->read_state = state;
    }
    f->shown = *leader;
    f->state = state;
    f->generation = SHOWN_GENERATION;
}

int Followed_Material_Changed(const FollowedMaterial* f, const SteelMaterial* leader, int state)
{
    if (!f || !leader || f->generation != SHOWN_GENERATION)
        return 1;
    return f->state != state || !_Same_Stored_Material(&f->shown, leader);
}

void Follow_Material(const FollowedMaterial* f, const SteelMaterial* leader, int state, SteelMaterial* follower)
{
    if (!follower)
        return;
    const int shown = f && leader && f->generation == SHOWN_GENERATION;
    std::map<const SteelMaterial*, SteelMaterial>& read = _Followers_Read();
    if (shown && read.find(follower) == read.end())
        read[follower] = *follower;
    if (shown && f->read_state == state && _Same_Stored_Material(&f->read, leader)) {
        Copy_Steel_Material(&read[follower], follower);
        return;
    }
    if (Followed_Material_Changed(f, leader, state))
        Follow_Steel_Material(leader, follower);
}

void Followed_Material_Init(FollowedMaterial* f)
{
    if (!f)
        return;
    Init_Steel_Material(&f->shown);
    f->state = 0;
    f->generation = 0;
    Init_Steel_Material(&f->read);
    f->read_state = 0;
}

int Page_State_Is_Stale(unsigned long job)
{
    return job != SHOWN_GENERATION;
}

unsigned long Page_State_Job(void)
{
    return SHOWN_GENERATION;
}

void Forget_Option_Sides(void)
{
    _Options().clear();
    _Followers_Read().clear();
    SHOWN_GENERATION++;
}
