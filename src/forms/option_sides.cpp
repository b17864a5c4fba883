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

void Keep_Option_Sides(int* option, const OptionPart* parts, int count)
{
    if (!option || !parts || count <= 0)
        return;
    std::map<const int*, OptionSides>& options = _Options();
    auto found = options.find(option);
    if (found == options.end()) {
        options[option].last = *option;
        return;
    }
    OptionSides& o = found->second;
    const int chosen = *option;
    if (chosen == o.last)
        return;
    std::vector<unsigned char>& left = o.sides[o.last];
    left.resize(_Size(parts, count));
    size_t at = 0;
    for (int i = 0; i < count; i++)
        if (parts[i].at) {
            memcpy(left.data() + at, parts[i].at, parts[i].size);
            at += parts[i].size;
        }
    auto back = o.sides.find(chosen);
    /* a side kept with other parts (another shape of the form) is not put back */
    if (back != o.sides.end() && back->second.size() == left.size()) {
        at = 0;
        for (int i = 0; i < count; i++)
            if (parts[i].at) {
                memcpy(parts[i].at, back->second.data() + at, parts[i].size);
                at += parts[i].size;
            }
        *option = chosen;
    }
    o.last = chosen;
}

void Forget_Option_Sides(void)
{
    _Options().clear();
}
