#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "form_fixture.h"
#include "forms/option_sides.h"
#include "forms/profile_form.h"
#include "kwvlib/strhelp.h"
#include "support/manager_stand_in.h"

namespace forms_profile_form_test {
namespace {

namespace {

const int I_SHAPES[] = {4, 5, 7, 10, 13, -1};

class ProfileForm : public FormView {
protected:
    ProfileRecord p;
    int wanted[20];
    int y = 0;
    void SetUp() override
    {
        FormView::SetUp();
        Profile_Init(&p);
        p.source = SOURCE_PARAMETRIC;
        p.type = PROFILE_I;
        p.h = 200;
        p.t_w = 6;
        p.b_fo = 100;
        p.t_fo = 9;
        p.rolled = 1;
        p.r_o = 12;
        Want(I_SHAPES);
    }
    template <size_t N> void Want(const int (&types)[N])
    {
        for (size_t i = 0; i < N; i++)
            wanted[i] = types[i];
    }
    void Build(int detailed = 0, unsigned options = 0)
    {
        New_Page();
        y = 100;
        Profile_Sub_Form(&p, view, 10, &y, 22, 18, 600, ITEM_ENABLED, wanted, options, detailed, 38, 0, nullptr);
    }
    const ViewItem* Class_List()
    {
        for (const ViewItem* it : Items(view))
            if (it->kind == VIEW_LIST && it->value == &p.type)
                return it;
        return nullptr;
    }
    int Symbols(const char* symbol)
    {
        return Count_With(view, VIEW_CAPTION, symbol);
    }
};

}

/* The source options and the class list of the I-shaped types. */
TEST_F(ProfileForm, ClassListOfTheWantedTypes)
{
    Build();
    const ViewItem* manager = Item_With(view, VIEW_OPTION_BUTTON, "Profil aus Profilmanager");
    const ViewItem* typed = Item_With(view, VIEW_OPTION_BUTTON, "parametrisiertes Stahlprofil");
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(manager->x, 10 + 20);
    EXPECT_EQ(manager->y, 100);
    EXPECT_EQ(manager->aux, SOURCE_MANAGER);
    EXPECT_EQ(typed->y, 100 + 18);
    EXPECT_EQ(typed->value, &p.source);
    const ViewItem* list = Class_List();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->x, 10 + 165);
    EXPECT_EQ(list->y, 100 + 18 + 22);
    EXPECT_EQ(list->aux2, 16);
    EXPECT_EQ(list->colour, 10);
    EXPECT_STREQ(list->entries[4].text, "I-Profil  ");
    EXPECT_EQ(list->entries[0].colour, UI_BLUE);
    for (int t : {4, 5, 7, 10, 13})
        EXPECT_EQ(list->entries[t].colour, UI_BLACK) << t;
    for (int t : {1, 3, 6, 12, 15})
        EXPECT_EQ(list->entries[t].colour, UI_SILVER) << t;
    EXPECT_NE(Caption_With(view, "Profilklasse"), nullptr);
    /* a parametrised profile has no name */
    EXPECT_EQ(std::string(p.name), std::string(39, ' '));
    EXPECT_TRUE(kwvtest::Messages().empty());
}

/* Choosing a type the form does not admit: the message names the admitted
   ones and the first of them is taken. Such a type read from a file stays,
   named in red, without a message, until the user picks a class. */
TEST_F(ProfileForm, InadmissibleTypeFallsBackWithAMessage)
{
    for (int stored : {PROFILE_DEFAULT, PROFILE_U}) {
        Reset_Profile_Sub_Forms();
        p.type = stored;
        Build();
        EXPECT_EQ(p.type, stored);
        const std::string note = "Profiltyp " + std::to_string(stored) + " hier nicht vorgesehen";
        ASSERT_NE(Caption_With(view, note.c_str()), nullptr) << note;
        EXPECT_EQ(Caption_With(view, note.c_str())->colour, UI_RED);
        EXPECT_TRUE(kwvtest::Messages().empty());
        Build();
        EXPECT_EQ(p.type, stored);
    }
    p.type = PROFILE_I;
    Build();
    *Class_List()->value = PROFILE_U;
    Build();
    EXPECT_EQ(p.type, PROFILE_I);
    ASSERT_EQ(kwvtest::Messages().size(), 1u);
    EXPECT_EQ(kwvtest::Messages()[0].lines, std::vector<std::string>({"Gew\x84hlter Profiltyp kann nicht berechnet werden",
                                                                      "Bitte w\x84hlen Sie ein Profil des Typs",
                                                                      " 'I'  'H'  'D'  'S'  'W' "}));
    /* a class beyond the list's 16 entries (a hollow box, a code beyond
       the table) stays with its note as well; the list shows its first
       entry, and a class picked there is the user's, with the message */
    auto shown_list = [&]() -> const ViewItem* {
        for (const ViewItem* it : Items(view))
            if (it->kind == VIEW_LIST)
                return it;
        return nullptr;
    };
    for (int stored : {(int)PROFILE_BOX, 18, -1}) {
        SCOPED_TRACE(stored);
        Reset_Profile_Sub_Forms();
        p.type = stored;
        Build();
        Build();
        EXPECT_EQ(p.type, stored);
        const std::string note = "Profiltyp " + std::to_string(stored) + " hier nicht vorgesehen";
        ASSERT_NE(Caption_With(view, note.c_str()), nullptr) << note;
        EXPECT_EQ(Caption_With(view, note.c_str())->colour, UI_RED);
        ASSERT_NE(shown_list(), nullptr);
        EXPECT_EQ(*shown_list()->value, 0);
        EXPECT_EQ(kwvtest::Messages().size(), 1u);
    }
    *shown_list()->value = PROFILE_U;
    Build();
    EXPECT_EQ(p.type, PROFILE_I);
    EXPECT_EQ(kwvtest::Messages().size(), 2u);
}

/* Every type admitted: all classes coloured, never a message. */
TEST_F(ProfileForm, CodeZeroAdmitsEveryClass)
{
    const int all[] = {0, -1};
    Want(all);
    p.type = PROFILE_Z;
    Build();
    const ViewItem* list = Class_List();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->entries[1].colour, UI_GREEN);
    EXPECT_EQ(list->entries[3].colour, UI_BROWN);
    EXPECT_EQ(list->entries[4].colour, UI_BLACK);
    EXPECT_EQ(p.type, PROFILE_Z);
    EXPECT_TRUE(kwvtest::Messages().empty());
}

/* One class only: no list; its heading in the light green frame and its
   lines; another type the record holds stays, named in red, until the user
   types a dimension: then the block is of that class, without a message. */
TEST_F(ProfileForm, OneClassShowsItsHeading)
{
    const int angle[] = {3, -1};
    Want(angle);
    Build();
    EXPECT_EQ(Class_List(), nullptr);
    EXPECT_EQ(p.type, PROFILE_I);
    const ViewItem* kept = Caption_With(view, "Profiltyp 4 hier nicht vorgesehen");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->colour, UI_RED);
    p.h += 1.0;
    Build();
    EXPECT_EQ(p.type, PROFILE_ANGLE);
    EXPECT_EQ(Caption_With(view, "Profiltyp 4 hier nicht vorgesehen"), nullptr);
    EXPECT_TRUE(kwvtest::Messages().empty());
    const ViewItem* heading = Caption_With(view, "L-Profil");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->x, 10 + 25);
    EXPECT_EQ(heading->font, UI_FONT_INDEX);
    /* y after the options 100 + 18 + 22, moved up by 22 - 14 */
    EXPECT_EQ(heading->y, 100 + 40 - 8);
    const ViewItem* frame = nullptr;
    for (const ViewItem* it : Items(view))
        if (it->kind == VIEW_FRAME)
            frame = it;
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->colour, UI_PALE_GREEN);
    EXPECT_EQ(frame->x, 10 + 20);
    EXPECT_EQ(frame->y, heading->y - 8);
    EXPECT_EQ(frame->x2, 10 + 175);
    EXPECT_EQ(frame->y2, heading->y + 2);
    EXPECT_STREQ(Caption_At(view, 10 + 20, heading->y + 18)->text, "Schenkellänge 1");
}

/* The type line holds at most 199 characters: 18 entries of code 0 would
   give 18 x 86. */
TEST_F(ProfileForm, TypeLineIsCut)
{
    int zeros[18] = {};
    Show_Profile_Type_Message(18, zeros, 1, "Stütze:");
    ASSERT_EQ(kwvtest::Messages().size(), 1u);
    const std::vector<std::string>& lines = kwvtest::Messages()[0].lines;
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "St\x81tze:");
    EXPECT_EQ(lines[1], "Gew\x84hlter Profiltyp ist in der Bibliothek nicht vorhanden.");
    EXPECT_EQ(lines[3].size(), 199u);
    EXPECT_EQ(lines[3].compare(0, 15, " 'I'  'H'  'D' "), 0);
    /* the classes the manager does not hold get lines of their own, only
       for a parametrised profile; a whole code 0 gives 86 characters */
    Show_Profile_Type_Message(1, zeros, 0, nullptr);
    const std::vector<std::string>& own = kwvtest::Messages()[1].lines;
    ASSERT_EQ(own.size(), 7u);
    EXPECT_EQ(own[2], " 'Flachstahl' ");
    EXPECT_EQ(own[5], " 'Trapezprofil' ");
    EXPECT_EQ(own[6].size(), 86u);
}

/* A manager profile named in the record is looked up at every build: a
   known name gives its type and values, an unknown one the message. */
TEST_F(ProfileForm, ManagerNameIsLookedUp)
{
    p.source = SOURCE_MANAGER;
    snprintf(p.name, sizeof p.name, "IPE200");
    Pad_Blanks(p.name, PROFILE_NAME_SIZE);
    p.type = PROFILE_DEFAULT;
    p.h = 0;
    Build();
    EXPECT_EQ(p.type, PROFILE_I);
    EXPECT_DOUBLE_EQ(p.h, 200.0);
    EXPECT_TRUE(kwvtest::Messages().empty());
    const ViewItem* picture = Item_With(view, VIEW_BITMAP, "bmp_t\\Prof_ManagerS.bmp");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->x, 10 + 20);
    EXPECT_EQ(picture->y, 100 + 40);
    EXPECT_EQ(picture->x2, 10 + 75);
    EXPECT_EQ(picture->y2, 100 + 40 + 48);
    const ViewItem* button = nullptr;
    for (const ViewItem* it : Items(view))
        if (it->kind == VIEW_BITMAP_BUTTON)
            button = it;
    ASSERT_NE(button, nullptr);
    EXPECT_STREQ(button->text, "bmp_t\\but_options.bmp");
    EXPECT_STREQ(button->text2, "Profilmanager aufrufen");
    EXPECT_EQ(button->x, 10 + 80);
    EXPECT_EQ(button->y, 100 + 40 + 12);
    EXPECT_EQ(button->font, 1);
    const ViewItem* name = Caption_With(view, "Profilname");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->y, 100 + 40 + 48 + 22);
    /* the old manager: the name is typed */
    for (const ViewItem* it : Items(view))
        if (it->kind == VIEW_TEXT) {
            EXPECT_EQ(it->text, p.name);
            EXPECT_EQ(it->y2, 38);
            EXPECT_NE(it->enabled, &ITEM_DISABLED);
        }
    /* a name not found leaves the slot's name: the profile comes back, and
       the box says so */
    snprintf(p.name, sizeof p.name, "NO SUCH");
    Build();
    ASSERT_EQ(kwvtest::Messages().size(), 1u);
    EXPECT_EQ(kwvtest::Messages()[0].lines[0], "Profil \"NO SUCH\" nicht gefunden");
    EXPECT_EQ(std::string(p.name).compare(0, 6, "IPE200"), 0);
    /* another record in the same slot does not inherit that name: with no
       profile to go back to it keeps its values as a profile the data
       lack, never "???" and zeros */
    static ProfileRecord other;
    Profile_Init(&other);
    other.source = SOURCE_MANAGER;
    other.type = PROFILE_I;
    other.h = 300;
    snprintf(other.name, sizeof other.name, "NO SUCH");
    New_Page();
    y = 100;
    Profile_Sub_Form(&other, view, 10, &y, 22, 18, 600, ITEM_ENABLED, wanted, 0, 0, 38, 0, nullptr);
    ASSERT_EQ(kwvtest::Messages().size(), 2u);
    EXPECT_EQ(kwvtest::Messages()[1].lines[0],
              "Profil NO SUCH nicht in der Profiltabelle, gerechnet mit den gespeicherten Werten");
    EXPECT_EQ(std::string(other.name).compare(0, 7, "NO SUCH"), 0);
    EXPECT_EQ(other.h, 300.0);
    EXPECT_EQ(other.unlisted, 1);
    /* the box is shown once: the next build has nothing to look up */
    New_Page();
    Profile_Sub_Form(&other, view, 10, &y, 22, 18, 600, ITEM_ENABLED, wanted, 0, 0, 38, 0, nullptr);
    EXPECT_EQ(kwvtest::Messages().size(), 2u);
}

/* The name field takes a name of the profile data in any case and with or
   without blanks, and refuses every other text, as a number field refuses
   what is no number: it stays in the field and the record keeps its
   profile. A name that reaches the record past the field (not typed) is
   refused with a box. The HE280A of the defaults: h = 270 mm, b = 280 mm,
   t_w = 8 mm, t_f = 13 mm. */
TEST_F(ProfileForm, UnknownOrEmptyNameKeepsTheProfile)
{
    const char* const refused[] = {"", "HE999X", "HE300", "   "};
    for (const char* name : refused) {
        Profile_Default_HE280A(&p);
        Build();
        /* the page keeps the name's bytes as the record holds them */
        ASSERT_EQ(std::string(p.name), "HE280A");
        const ViewItem* field = nullptr;
        for (const ViewItem* it : Items(view))
            if (it->kind == VIEW_TEXT)
                field = it;
        ASSERT_NE(field, nullptr);
        ASSERT_NE(field->check_text, nullptr);
        EXPECT_NE(field->check_text(name), nullptr) << "\"" << name << "\"";

        const size_t shown = kwvtest::Messages().size();
        snprintf(p.name, sizeof p.name, "%s", name);
        Build();
        ASSERT_EQ(kwvtest::Messages().size(), shown + 1) << "\"" << name << "\"";
        std::string trimmed(name);
        trimmed = trimmed.find_first_not_of(' ') == std::string::npos ? "" : trimmed;
        const auto& box = kwvtest::Messages()[shown];
        ASSERT_EQ(box.lines.size(), 2u);
        EXPECT_EQ(box.lines[0], "Profil \"" + trimmed + "\" nicht gefunden");
        EXPECT_EQ(box.lines[1], "Es bleibt das Profil HE280A.");
        EXPECT_EQ(std::string(p.name), "HE280A" + std::string(33, ' ')) << "\"" << name << "\"";
        /* the profile data hold single-precision values */
        EXPECT_NEAR(p.h, 270.0, 1e-4);
        EXPECT_NEAR(p.b_fo, 280.0, 1e-4);
        EXPECT_NEAR(p.t_w, 8.0, 1e-4);
        EXPECT_NEAR(p.t_fo, 13.0, 1e-4);
    }
    /* spellings of a table name are taken and shown as the table spells
       them: HE 300 B has h = 300, b = 300, t_w = 11, t_f = 19 mm */
    const char* const taken[] = {"HE300B", "he 300 b", "HEB 300", "heb300"};
    for (const char* name : taken) {
        Profile_Default_HE280A(&p);
        Build();
        const ViewItem* field = nullptr;
        for (const ViewItem* it : Items(view))
            if (it->kind == VIEW_TEXT)
                field = it;
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->check_text(name), nullptr) << name;
        const size_t shown = kwvtest::Messages().size();
        snprintf(p.name, sizeof p.name, "%s", name);
        Build();
        EXPECT_EQ(kwvtest::Messages().size(), shown) << name;
        EXPECT_EQ(std::string(p.name), "HE300B" + std::string(33, ' ')) << name;
        EXPECT_NEAR(p.h, 300.0, 1e-4) << name;
        EXPECT_NEAR(p.b_fo, 300.0, 1e-4) << name;
        EXPECT_NEAR(p.t_w, 11.0, 1e-4) << name;
        EXPECT_NEAR(p.t_fo, 19.0, 1e-4) << name;
    }
}

/* A profile the data lack, read with its stored values, is shown as a
   parametrised profile with those values and keeps its name; switched to
   the manager road it shows the name and still computes with the stored
   values, until a name of the data is chosen. */
TEST_F(ProfileForm, UnlistedProfileKeepsItsValuesOnThePage)
{
    Profile_Init(&p);
    p.source = SOURCE_PARAMETRIC;
    p.unlisted = 1;
    p.type = PROFILE_H;
    p.h = 270; p.t_w = 8; p.b_fo = p.b_fu = 280; p.t_fo = p.t_fu = 13;
    p.rolled = 1; p.r_o = p.r_u = 24;
    snprintf(p.name, sizeof p.name, "HE999X");
    Pad_Blanks(p.name, PROFILE_NAME_SIZE);
    Build();
    EXPECT_TRUE(kwvtest::Messages().empty());
    EXPECT_NE(Field_Of(view, &p.h), nullptr);
    EXPECT_EQ(std::string(p.name).compare(0, 7, "HE999X "), 0);
    EXPECT_EQ(p.h, 270.0);
    EXPECT_EQ(p.t_fo, 13.0);

    p.source = SOURCE_MANAGER;
    Build();
    Build();
    EXPECT_TRUE(kwvtest::Messages().empty());
    EXPECT_EQ(std::string(p.name).compare(0, 7, "HE999X "), 0);
    EXPECT_EQ(p.h, 270.0);
    EXPECT_EQ(p.t_fo, 13.0);
    EXPECT_EQ(p.unlisted, 1);

    snprintf(p.name, sizeof p.name, "HEB 300");      /* as the field takes it */
    Build();
    EXPECT_EQ(p.unlisted, 0);
    EXPECT_EQ(std::string(p.name).compare(0, 7, "HE300B "), 0);
    EXPECT_NEAR(p.h, 300.0, 1e-4);
    EXPECT_NEAR(p.t_fo, 19.0, 1e-4);
}

/* The normal mode shows one value for a pair: a value the user types there
   goes into both fields. A pair the record holds apart (read so from a
   file) is computed with both values: the detailed lines show both, none
   named in red, and a value typed in one leaves the other; once the user
   makes them equal, the normal mode's one field writes both again. */
TEST_F(ProfileForm, NormalModeWritesBothFieldsOfAPairTheUserTypes)
{
    struct PairCase {
        int type;
        double ProfileRecord::*to, ProfileRecord::*from;
        double stored;              /* the kept value, apart from the one shown */
        const char* note;
    };
    const PairCase cases[] = {
        {PROFILE_I, &ProfileRecord::b_fu, &ProfileRecord::b_fo, 150.0, "b_fu = 150.0 mm hier nicht vorgesehen"},
        {PROFILE_I, &ProfileRecord::t_fu, &ProfileRecord::t_fo, 12.0, "t_fu = 12.0 mm hier nicht vorgesehen"},
        {PROFILE_ANGLE, &ProfileRecord::t_fo, &ProfileRecord::t_w, 8.0, "t_2 = 8.0 mm hier nicht vorgesehen"},
        {PROFILE_U, &ProfileRecord::t_w, &ProfileRecord::t_fo, 7.0, "t_w = 7.0 mm hier nicht vorgesehen"},
        {PROFILE_RECTANGLE, &ProfileRecord::t_w, &ProfileRecord::t_fo, 7.0, "t_w = 7.0 mm hier nicht vorgesehen"},
    };
    const int all[] = {0, -1};
    Want(all);
    /* the record as a file gives it: at the program's start, and read anew
       into the record after the block was built for the job before */
    for (const PairCase& c : cases)
        for (const bool read_anew : {false, true}) {
            SCOPED_TRACE(std::string(c.note) + (read_anew ? ", read anew" : ""));
            if (read_anew) {
                Build();
                Forget_Option_Sides();
            } else {
                Reset_Profile_Sub_Forms();
            }
            p.type = c.type;
            p.h = 200;
            p.t_w = 6;
            p.b_fo = 200;
            p.t_fo = 15;
            p.b_fu = 200;
            p.t_fu = 15;
            p.r_u = p.r_o;
            p.*c.to = c.stored;
            Build();
            EXPECT_DOUBLE_EQ(p.*c.to, c.stored);
            EXPECT_NE(Field_Of(view, &(p.*c.to)), nullptr);
            EXPECT_NE(Field_Of(view, &(p.*c.from)), nullptr);
            EXPECT_EQ(Caption_With(view, c.note), nullptr);
            /* typed in one: the other keeps its value */
            p.*c.from += 1.0;
            Build();
            EXPECT_DOUBLE_EQ(p.*c.to, c.stored);
            /* made equal: one field for both, which writes both */
            p.*c.to = p.*c.from;
            Build();
            EXPECT_EQ(Field_Of(view, &(p.*c.to)), nullptr);
            p.*c.from += 1.0;
            Build();
            EXPECT_DOUBLE_EQ(p.*c.to, p.*c.from);
        }
    p.type = PROFILE_I;
    p.b_fo = 200;
    p.t_fo = 15;
    Build();
    EXPECT_DOUBLE_EQ(p.b_fu, 200.0);
    EXPECT_DOUBLE_EQ(p.t_fu, 15.0);
    const ViewItem* h = Field_Of(view, &p.h);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->x, 10 + 200);
    double v = -5;
    h->change_float(&v);
    EXPECT_EQ(v, 0.0);
    EXPECT_STREQ(Caption_At(view, 10 + 165, h->y)->text, "h");
    EXPECT_STREQ(Caption_At(view, 10 + 265, h->y)->text, "mm");
    EXPECT_EQ(Caption_At(view, 10 + 265, h->y)->colour, UI_MID_GREY);
    EXPECT_STREQ(Caption_At(view, 10 + 171, Field_Of(view, &p.t_w)->y + 2)->text, "w");

    /* the detailed mode asks for each flange and copies nothing */
    p.b_fu = 150;
    Build(1);
    EXPECT_NE(Field_Of(view, &p.b_fu), nullptr);
    EXPECT_NE(Caption_With(view, "Flanschdicke unten"), nullptr);
    EXPECT_DOUBLE_EQ(p.b_fu, 150.0);
}

/* A lower radius the record holds apart is shown in a field of its own
   only where the section computes with it, and named nowhere else: an
   angle's section sets r_u to 0 and computes with r_2,2; a channel's sets
   both. */
TEST_F(ProfileForm, AKeptRadiusIsOneTheSectionComputesWith)
{
    struct RadiusCase {
        int type;
        double r_u, r_2u;           /* stored apart from r = 13, r_2 = 4 */
        bool r_u_shown, r_2u_shown;     /* in a field of its own */
    };
    const RadiusCase cases[] = {
        {PROFILE_ANGLE, 0.0, 4.0, false, false},
        {PROFILE_ANGLE, 13.0, 0.0, false, true},
        {PROFILE_U, 0.0, 0.0, false, false},
        /* the double-T's detailed lines: each radius of both flanges */
        {PROFILE_I, 0.0, 4.0, true, true},
        {PROFILE_I, 13.0, 0.0, true, true},
    };
    const int all[] = {0, -1};
    Want(all);
    for (const RadiusCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " r_u " << c.r_u << " r_2u " << c.r_2u);
        Reset_Profile_Sub_Forms();
        p.type = c.type;
        p.h = p.b_fo = p.b_fu = 100;
        p.t_w = p.t_fo = p.t_fu = 10;
        p.r_o = 13;
        p.r_2o = 4;
        p.r_u = c.r_u;
        p.r_2u = c.r_2u;
        Build();
        EXPECT_EQ(p.r_u, c.r_u);
        EXPECT_EQ(p.r_2u, c.r_2u);
        const ViewItem* red = nullptr;
        for (const ViewItem* it : Items(view))
            if (it->kind == VIEW_CAPTION && it->colour == UI_RED)
                red = it;
        EXPECT_EQ(red, nullptr) << red->text;
        EXPECT_EQ(Field_Of(view, &p.r_u) != nullptr, c.r_u_shown);
        EXPECT_EQ(Field_Of(view, &p.r_2u) != nullptr, c.r_2u_shown);
    }
}

/* Rolled: radius lines; welded: the web welds of I and T sections only. */
TEST_F(ProfileForm, RolledOrWelded)
{
    const int all[] = {0, -1};
    Want(all);
    p.type = PROFILE_I;
    p.b_fu = p.b_fo;
    p.t_fu = p.t_fo;
    p.r_u = p.r_o;
    p.r_2o = p.r_2u = 5;
    Build();
    EXPECT_EQ(Symbols("r"), 2);
    /* the lower radius follows the one typed */
    p.r_o = 14;
    Build();
    EXPECT_DOUBLE_EQ(p.r_u, 14.0);
    EXPECT_EQ(Caption_With(view, "Kehlnaht"), nullptr);
    const ViewItem* rolled = Item_With(view, VIEW_OPTION_BUTTON, "gewalztes Profil");
    ASSERT_NE(rolled, nullptr);
    EXPECT_EQ(rolled->x, 10 + 40);
    EXPECT_EQ(Caption_With(view, "Ausrundungsradius")->y, rolled->y + 18);

    p.type = PROFILE_HALF_I;
    Build();
    EXPECT_EQ(Symbols("r"), 1);
    EXPECT_EQ(p.r_2o, 0.0);
    EXPECT_EQ(p.r_2u, 0.0);

    p.type = PROFILE_I;
    p.rolled = 0;
    p.weld_kind_o = 0;
    p.a_o = 4;
    Build();
    EXPECT_EQ(Symbols("r"), 0);
    const ViewItem* fillet = Item_With(view, VIEW_OPTION_BUTTON, "Kehlnaht");
    ASSERT_NE(fillet, nullptr);
    EXPECT_EQ(fillet->x, 10 + 60);
    EXPECT_NE(Caption_With(view, ": Dicke"), nullptr);
    EXPECT_NE(Field_Of(view, &p.a_o), nullptr);
    EXPECT_DOUBLE_EQ(p.a_u, 4.0);
    *fillet->value = 2;                                      /* "Stumpfnaht" */
    Build();
    EXPECT_EQ(p.weld_kind_u, 2);
    EXPECT_DOUBLE_EQ(p.a_u, p.a_o);
    EXPECT_EQ(Field_Of(view, &p.a_o), nullptr);
    EXPECT_NE(Caption_With(view, " (durchgeschweißt)"), nullptr);

    for (int type : {PROFILE_ANGLE, PROFILE_C, PROFILE_U, PROFILE_RECTANGLE, PROFILE_Z}) {
        p.type = type;
        Build();
        EXPECT_NE(Item_With(view, VIEW_OPTION_BUTTON, "geschweißtes Profil"), nullptr) << type;
        EXPECT_EQ(Item_With(view, VIEW_OPTION_BUTTON, "Kehlnaht"), nullptr) << type;
    }
    for (int type : {PROFILE_FLAT, PROFILE_ROUND_BAR, PROFILE_TUBE}) {
        p.type = type;
        Build();
        EXPECT_EQ(Item_With(view, VIEW_OPTION_BUTTON, "gewalztes Profil"), nullptr) << type;
    }
    /* the tube chooses cold or hot formed */
    EXPECT_NE(Item_With(view, VIEW_OPTION_BUTTON, "warmgefertigt"), nullptr);
}

/* Beyond the ten slots a block works from its record. */
TEST_F(ProfileForm, BeyondTheLastSlot)
{
    for (int slot : {9, 10, 25}) {
        New_Page();
        Set_Profile_Form_Slot(slot);
        y = 100;
        Profile_Sub_Form(&p, view, 10, &y, 22, 18, 600, ITEM_ENABLED, wanted, 0, 0, 38, 0, nullptr);
        EXPECT_NE(Class_List(), nullptr) << slot;
        EXPECT_EQ(p.type, PROFILE_I);
        EXPECT_EQ(PROFILE_FORM_SLOT, slot + 1);
    }
}

/* A disabled block: every item grey and bound to a disabled slot. */
TEST_F(ProfileForm, DisabledBlock)
{
    New_Page();
    y = 100;
    Profile_Sub_Form(&p, view, 10, &y, 22, 18, 600, ITEM_DISABLED, wanted, PROFILE_FORM_MATERIAL, 0, 38, 0, nullptr);
    for (const ViewItem* it : Items(view)) {
        if (it->enabled) {
            EXPECT_EQ(*it->enabled, ITEM_DISABLED);
        }
        if (it->kind == VIEW_CAPTION || it->kind == VIEW_FLOAT || it->kind == VIEW_OPTION_BUTTON) {
            EXPECT_EQ(it->colour, UI_SILVER) << (it->text ? it->text : "");
        }
    }
    for (int t = 0; t < 16; t++)
        EXPECT_EQ(Class_List()->entries[t].colour, UI_SILVER);
    EXPECT_NE(Caption_With(view, "Stahlsorte"), nullptr);
}

/* ---- The profile manager road, in a process of its own ---- */

class ProfileManagerRoad : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

/* A click on the manager button starts the stand-in manager at the next
   build with the filter of the wanted types; its "IPE200" is taken when it
   fits, else the message names the wanted class. */
static int Run_Manager_Road(const int* types, int expected_type, const char* filter)
{
    std::string exec = Temp_Folder("exec"), temp = Temp_Folder("temp");
    if (Make_Manager(exec, temp, false).empty())
        return 1;
    kwvtest::Reset();
    kwvtest::Set_Env("KWV_BACKEND", "headless");
    kwvtest::Set_Env("EXEC", exec.c_str());
    kwvtest::Set_Env("TEMP", temp.c_str());
    if (Init_Grafik_Mode() != 0)
        return 2;
    Init_Prop_Sheets();
    Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 120, 1);
    Init_UI_Colours();
    int view = Create_View_Area(9, 55, NPIXEL_X - 14, NPIXEL_Y - 14, 1, 1);
    static ProfileRecord p;
    Profile_Init(&p);
    p.source = SOURCE_MANAGER;
    int wanted[20];
    auto build = [&]() {
        Clear_View_Area(view);
        Set_Profile_Form_Slot(0);
        Reset_Enable_Slots();
        for (int i = 0; i < 20; i++) {
            wanted[i] = types[i];
            if (types[i] < 0)
                break;
        }
        int y = 0;
        Profile_Sub_Form(&p, view, 10, &y, 22, 18, 600, ITEM_ENABLED, wanted, 0, 0, 38, 0, nullptr);
    };
    build();
    if (!kwvtest::Messages().empty())
        return 13;                              /* a blank name is not looked up */
    if (p.new_manager != 1)
        return 3;
    const ViewItem* button = nullptr;
    for (const ViewItem* it : Items(view))
        if (it->kind == VIEW_BITMAP_BUTTON)
            button = it;
    if (!button || !button->value)
        return 4;
    *button->value = 1;
    build();
    std::string argv = Read_All(temp + "/argv.txt");
    if (argv.find(std::string("FILTER=") + filter + "\n") == std::string::npos)
        return 5;
    if (p.type != expected_type)
        return 6;
    if (expected_type == PROFILE_I) {
        if (p.h < 199.9 || p.h > 200.1 || std::string(p.name).compare(0, 6, "IPE200") != 0)
            return 7;
        if (!kwvtest::Messages().empty())
            return 8;
    } else {
        if (kwvtest::Messages().size() != 1)
            return 9;
        const std::vector<std::string>& lines = kwvtest::Messages()[0].lines;
        if (lines.size() != 3 || lines[0] != "Gew\x84hlter Profiltyp ist in der Bibliothek nicht vorhanden." ||
            lines[2] != " 'L' ")
            return 10;
        /* the caption of the one class above the picture */
        if (!Caption_With(view, "L-Profil"))
            return 11;
    }
    /* the name field cannot be edited with the new manager */
    for (const ViewItem* it : Items(view))
        if (it->kind == VIEW_TEXT && it->enabled != &ITEM_DISABLED)
            return 12;
    return 0;
}

TEST_F(ProfileManagerRoad, ChosenProfileOfAWantedType)
{
    static const int types[] = {4, 5, 7, 10, 13, -1};
    EXPECT_EXIT(std::exit(Run_Manager_Road(types, PROFILE_I, "D")), ::testing::ExitedWithCode(0), "");
}

TEST_F(ProfileManagerRoad, ChosenProfileOfAnotherClass)
{
    static const int types[] = {3, -1};
    EXPECT_EXIT(std::exit(Run_Manager_Road(types, PROFILE_DEFAULT, "L")), ::testing::ExitedWithCode(0), "");
}

/* A manager profile read from a file goes through an untouched page as
   stored: its type (an HE section stored as 'H' where the list wants 'I'
   first, a halved I section where the page wants a tee of that family, a
   type its name does not fit, named red under the name), its name's bytes
   (a name stored without trailing blanks) and the manager it was chosen
   in. */
TEST_F(ProfileForm, AStoredManagerProfileKeepsTypeNameAndManager)
{
    const int TEES[] = {PROFILE_T, -1};
    struct Case {
        const char* name;
        int type;
        bool tees;
        int new_manager;
        const char* note;
    };
    const Case CASES[] = {
        {"HE280A", PROFILE_H, false, 0, nullptr},
        {"HE280A", PROFILE_H, false, 1, nullptr},
        {"HE280A", PROFILE_ROUND_BAR, false, 0, "Profiltyp 2 hier nicht vorgesehen"},
        {"HE280A", 20, false, 0, "Profiltyp 20 hier nicht vorgesehen"},
        {"IPE200", PROFILE_I, false, 0, nullptr},
        {"\xAB HE300A", PROFILE_HALF_I, true, 0, nullptr},
    };
    for (const Case& c : CASES) {
        Profile_Init(&p);
        p.source = SOURCE_MANAGER;
        p.type = c.type;
        p.new_manager = c.new_manager;
        snprintf(p.name, sizeof p.name, "%s", c.name);
        if (c.tees)
            Want(TEES);
        else
            Want(I_SHAPES);
        Reset_Profile_Sub_Forms();
        Build();
        EXPECT_EQ(p.type, c.type) << c.name << " " << c.type;
        EXPECT_EQ(std::string(p.name), c.name) << c.type;
        EXPECT_EQ(p.new_manager, c.new_manager) << c.name << " " << c.type;
        const ViewItem* note = c.note ? Caption_With(view, c.note) : nullptr;
        EXPECT_EQ(note != nullptr, c.note != nullptr) << c.name << " " << c.type;
        if (note) {
            EXPECT_EQ(note->colour, UI_RED);
        }
        /* the same name typed again is no choice; another typed takes the
           type the page wants */
        Build();
        EXPECT_EQ(p.type, c.type) << c.name << " " << c.type;
    }
    Want(I_SHAPES);
    Profile_Init(&p);
    p.source = SOURCE_MANAGER;
    p.type = 20;
    snprintf(p.name, sizeof p.name, "%s", "HE280A");
    Reset_Profile_Sub_Forms();
    Build();
    ASSERT_NE(Caption_With(view, "Profiltyp 20 hier nicht vorgesehen"), nullptr);
    snprintf(p.name, sizeof p.name, "%s", "HE300B");
    Build();
    EXPECT_EQ(p.type, PROFILE_I);
    EXPECT_EQ(Caption_With(view, "Profiltyp 20 hier nicht vorgesehen"), nullptr);
}

}  // namespace
}  // namespace forms_profile_form_test
