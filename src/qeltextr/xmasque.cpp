/* Section mask: element objects, containers, stress-strain lines and the
   preparation of a mask for the integration. */
#include "qeltextr/xmasque.h"

#include "kwvlib/kwvmem.h"

#include <cmath>
#include <cstring>

// Label passed with each tracked allocation and release in the code below.
#define MASK_SRC "c:/src/qeltextr/xmasque.c"

// Each element header stores the address of one of these records, so they need static storage and
// must outlive the elements.
const ElementClass MASK_CLASS = {"Querschnitt", "Q"};
const ElementClass NODE_CLASS = {"Querschnittsknoten", "N"};
const ElementClass EDGE_CLASS = {"Querschnittskante", "E"};
const ElementClass LAW_CLASS = {"Spannungsdehnungslinie", "M"};
const ElementClass GROUP_CLASS = {"Querschnittsgruppe", "G"};

/* ---------------------------------------------------------------------
   Element header
   --------------------------------------------------------------------- */

void* Init_Element_Header(void* element, const ElementClass* element_class, int id, int references)
{
    // The cast works only while ElementHeader is the first member of the element's struct. The
    // same holds for all the header functions that follow.
    if (element == nullptr)
        return nullptr;
    ElementHeader* h = (ElementHeader*)element;
    h->element_class = element_class;
    h->id = id;
    // Zero means not numbered yet; _Add_Element replaces it when the element enters a mask.
    h->number = 0;
    h->references = references;
    return element;
}

// Copies the whole header, so the target also takes over the source's number and reference count,
// not just class and id.
void Copy_Element_Header(void* element, const ElementHeader* header)
{
    if (element == nullptr || header == nullptr)
        return;
    *(ElementHeader*)element = *header;
}

// Does not touch the max_number of a mask, which is raised in _Add_Element. Give an element its
// number before adding it, so that later automatic numbers start above it.
void Set_Element_Number(void* element, int number)
{
    if (element != nullptr)
        ((ElementHeader*)element)->number = number;
}

void Add_Element_Reference(void* element)
{
    if (element != nullptr)
        ((ElementHeader*)element)->references++;
}

// Only counts down: reaching zero frees nothing, and there is no lower bound. Ownership lies with
// the containers of the mask, not with the count.
void Drop_Element_Reference(void* element)
{
    if (element != nullptr)
        ((ElementHeader*)element)->references--;
}

int Get_Element_References(const void* element)
{
    return element != nullptr ? ((const ElementHeader*)element)->references : 0;
}

int Get_Element_Id(const void* element)
{
    return element != nullptr ? ((const ElementHeader*)element)->id : 0;
}

int Get_Element_Number(const void* element)
{
    return element != nullptr ? ((const ElementHeader*)element)->number : 0;
}

const ElementClass* Get_Element_Class(const void* element)
{
    return element != nullptr ? ((const ElementHeader*)element)->element_class : nullptr;
}

// The three match functions share one signature so that Find_PtrArray_Item can take each of them.
// Here the key is the element's own address; in the next two it points to an int.
int Match_Element_Pointer(const void* element, const void* key)
{
    return element != nullptr && element == key;
}

int Match_Element_Number(const void* element, const void* key)
{
    return element != nullptr && key != nullptr &&
           ((const ElementHeader*)element)->number == *(const int*)key;
}

int Match_Element_Id(const void* element, const void* key)
{
    return element != nullptr && key != nullptr &&
           ((const ElementHeader*)element)->id == *(const int*)key;
}

/* ---------------------------------------------------------------------
   Mask
   --------------------------------------------------------------------- */

static const LawOptions MASK_DEFAULT_OPTIONS = {0, 0.0};
// Groups start with the value 1.0 where the mask starts with 0.0. The group getters and setters
// also report these options when there is no group.
static const LawOptions GROUP_DEFAULT_OPTIONS = {0, 1.0};

// Allocates the mask and the caller's user area as one block, so a single release frees both. A
// negative user_size counts as zero. Fields not set here, such as flags, hull and max_number, rely
// on the zeroed memory of the allocation.
SectionMask* New_Section_Mask(int id, int user_size)
{
    if (user_size < 0)
        user_size = 0;
    SectionMask* mask = (SectionMask*)Calloc_Tracked(MASK_SRC, 101, "null", 1,
                                                     sizeof(SectionMask) + (size_t)user_size);
    if (mask == nullptr)
        return nullptr;
    Init_Element_Header(mask, &MASK_CLASS, id, 0);
    mask->nodes = New_PtrArray(0);
    mask->edges = New_PtrArray(0);
    mask->laws = New_PtrArray(0);
    mask->groups = New_PtrArray(0);
    mask->options = MASK_DEFAULT_OPTIONS;
    mask->user_size = user_size;
    // The four containers are tested together, after all have been tried: Free_Section_Mask skips
    // those that are null, so one exit handles each partial failure.
    if (mask->nodes == nullptr || mask->edges == nullptr || mask->laws == nullptr ||
        mask->groups == nullptr) {
        Free_Section_Mask(mask);
        return nullptr;
    }
    return mask;
}

// The order matters because freeing an element lowers the counts of those it points to. Groups go
// first since they touch laws, edges and nodes; edges go before nodes since each edge touches its
// two end nodes. Freeing nodes earlier would make Free_Mask_Edge write into released memory.
void Free_Section_Mask(SectionMask* mask)
{
    if (mask == nullptr)
        return;
    if (mask->groups != nullptr) {
        for (int i = 0; i < mask->groups->count; i++)
            Free_Mask_Group((MaskGroup*)mask->groups->items[i]);
        Free_PtrArray(mask->groups);
        mask->groups = nullptr;
    }
    if (mask->laws != nullptr) {
        /* The laws die together: a law's base may stand earlier in the
           container and be freed already, so its reference is not dropped
           here (the counts are bookkeeping only). */
        for (int i = 0; i < mask->laws->count; i++) {
            StressStrainLine* law = (StressStrainLine*)mask->laws->items[i];
            if (law == nullptr)
                continue;
            // The name is a separate allocation made by Strdup_Tracked and has to go before the
            // line that holds its pointer.
            Free_Tracked(MASK_SRC, 134, "null", law->name);
            Free_Tracked(MASK_SRC, 135, "null", law);
        }
        Free_PtrArray(mask->laws);
        mask->laws = nullptr;
    }
    if (mask->edges != nullptr) {
        for (int i = 0; i < mask->edges->count; i++)
            Free_Mask_Edge((MaskEdge*)mask->edges->items[i]);
        Free_PtrArray(mask->edges);
        mask->edges = nullptr;
    }
    if (mask->nodes != nullptr) {
        for (int i = 0; i < mask->nodes->count; i++)
            Free_Mask_Node((MaskNode*)mask->nodes->items[i]);
        Free_PtrArray(mask->nodes);
        mask->nodes = nullptr;
    }
    Free_Tracked(MASK_SRC, 140, "null", mask->hull);
    mask->hull = nullptr;
    Free_Tracked(MASK_SRC, 142, "null", mask);
}

// The call for users who do not own the mask for good: a mask flagged MASK_KEPT survives it, and
// only Free_Section_Mask ends it.
void Release_Section_Mask(SectionMask* mask)
{
    if (mask == nullptr || (mask->flags & MASK_KEPT))
        return;
    Free_Section_Mask(mask);
}

void* Get_Mask_User_Area(SectionMask* mask)
{
    if (mask == nullptr || mask->user_size == 0)
        return nullptr;
    // The user area starts directly behind the struct, since mask + 1 steps over one whole
    // SectionMask. It is not a separate block and must not be freed.
    return (void*)(mask + 1);
}

/* ---------------------------------------------------------------------
   Nodes and edges
   --------------------------------------------------------------------- */

MaskNode* New_Mask_Node(int id, double y, double z)
{
    MaskNode* node = (MaskNode*)Calloc_Tracked(MASK_SRC, 160, "null", 1, sizeof(MaskNode));
    if (node == nullptr)
        return nullptr;
    Init_Element_Header(node, &NODE_CLASS, id, 0);
    // The rotated coordinates start equal to the plain ones, which fits a system with origin and
    // angle zero until Rotate_Mask_Nodes writes them.
    node->y = node->y_rot = y;
    node->z = node->z_rot = z;
    return node;
}

// Changes only y and z; y_rot and z_rot keep their old values. Prepare_Section_Mask compares
// origin and angle, not node coordinates, so it rotates again after this call only if MASK_ROTATED
// has been cleared.
int Set_Mask_Node(MaskNode* node, double y, double z)
{
    if (node == nullptr)
        return 0;
    node->y = y;
    node->z = z;
    return 1;
}

void Free_Mask_Node(MaskNode* node)
{
    Free_Tracked(MASK_SRC, 178, "null", node);
}

// The edge borrows its nodes and adds one reference to each; if both ends are the same node, that
// node gets two. The new edge belongs to the caller until it is added to a mask.
MaskEdge* New_Mask_Edge(int id, MaskNode* start, MaskNode* end, double rise)
{
    if (start == nullptr || end == nullptr)
        return nullptr;
    MaskEdge* edge = (MaskEdge*)Calloc_Tracked(MASK_SRC, 186, "null", 1, sizeof(MaskEdge));
    if (edge == nullptr)
        return nullptr;
    Init_Element_Header(edge, &EDGE_CLASS, id, 0);
    edge->start = start;
    edge->end = end;
    Add_Element_Reference(start);
    Add_Element_Reference(end);
    Set_Edge_Rise(edge, rise);
    return edge;
}

int Set_Edge_Rise(MaskEdge* edge, double rise)
{
    if (edge == nullptr)
        return 0;
    edge->rise = rise;
    // The kind follows from the rise by an exact comparison: 0.0 gives a straight edge, while even
    // 1e-12 or a negative rise gives an arc. Setting the rise through this function keeps the two
    // fields in step.
    edge->kind = rise != 0.0 ? EDGE_ARC : EDGE_STRAIGHT;
    return 1;
}

int Set_Edge_Start(MaskEdge* edge, MaskNode* node)
{
    if (edge == nullptr || node == nullptr)
        return 0;
    // Setting the node that is already there succeeds and leaves its count alone.
    if (node != edge->start) {
        Drop_Element_Reference(edge->start);
        edge->start = node;
        Add_Element_Reference(node);
    }
    return 1;
}

// Both end nodes must still exist here, because their counts are lowered before the edge is
// released.
void Free_Mask_Edge(MaskEdge* edge)
{
    if (edge == nullptr)
        return;
    Drop_Element_Reference(edge->start);
    Drop_Element_Reference(edge->end);
    Free_Tracked(MASK_SRC, 225, "null", edge);
}

/* ---------------------------------------------------------------------
   Groups
   --------------------------------------------------------------------- */

static MaskGroup* _New_Group(int id, StressStrainLine* law, int kind)
{
    // A group cannot exist without a law, and the check stands before the allocation so that
    // refusal leaves nothing to undo.
    if (law == nullptr)
        return nullptr;
    MaskGroup* group = (MaskGroup*)Calloc_Tracked(MASK_SRC, 235, "null", 1, sizeof(MaskGroup));
    if (group == nullptr)
        return nullptr;
    Init_Element_Header(group, &GROUP_CLASS, id, 0);
    group->kind = kind;
    group->law = law;
    Add_Element_Reference(law);
    group->options = GROUP_DEFAULT_OPTIONS;
    // A circle needs no list. Its items pointer stays null here and receives the centre node in
    // New_Circle_Group.
    if (kind != GROUP_CIRCLE) {
        group->items = New_PtrArray(0);
        if (group->items == nullptr) {
            // Free_Mask_Group accepts a group whose items are still null and takes back the law
            // reference added just above.
            Free_Mask_Group(group);
            return nullptr;
        }
    }
    return group;
}

MaskGroup* New_Point_Group(int id, StressStrainLine* law)
{
    return _New_Group(id, law, GROUP_POINTS);
}

MaskGroup* New_Area_Group(int id, StressStrainLine* law)
{
    return _New_Group(id, law, GROUP_AREA);
}

MaskGroup* New_Line_Group(int id, StressStrainLine* law)
{
    return _New_Group(id, law, GROUP_LINES);
}

MaskGroup* New_Circle_Group(int id, StressStrainLine* law, MaskNode* centre, double radius)
{
    if (law == nullptr || centre == nullptr)
        return nullptr;
    MaskGroup* group = _New_Group(id, law, GROUP_CIRCLE);
    if (group == nullptr)
        return nullptr;
    // For a circle, items holds the node itself instead of a PtrArray. Code that reads items must
    // therefore look at kind first, as _Group_Items and Free_Mask_Group do.
    group->items = centre;
    Add_Element_Reference(centre);
    group->radius = radius;
    return group;
}

// The gate for all list access: a group of another kind yields null, so the adders refuse, the
// counters return 0, and a circle's node is never read as an array.
static PtrArray* _Group_Items(const MaskGroup* group, int kind)
{
    if (group == nullptr || group->kind != kind)
        return nullptr;
    return (PtrArray*)group->items;
}

/* Appends an item; 1 when it now stands last. */
static int _Append_Item(PtrArray* array, void* item)
{
    int index = array->count;
    // The result of the append is judged by reading the slot back. If the array could not take the
    // item, the slot does not hold it and the caller releases its record.
    Set_PtrArray_Item(array, index, item);
    return Get_PtrArray_Item(array, index) == item;
}

// The group owns the GroupPoint record but only borrows the node.
GroupPoint* Add_Group_Point(MaskGroup* group, MaskNode* node, double area)
{
    PtrArray* items = _Group_Items(group, GROUP_POINTS);
    if (items == nullptr || node == nullptr)
        return nullptr;
    GroupPoint* point = (GroupPoint*)Calloc_Tracked(MASK_SRC, 300, "null", 1, sizeof(GroupPoint));
    if (point == nullptr)
        return nullptr;
    point->node = node;
    point->area = area;
    if (!_Append_Item(items, point)) {
        Free_Tracked(MASK_SRC, 306, "null", point);
        return nullptr;
    }
    // Counted only after the append has succeeded, so the failure path above has no reference to
    // take back.
    Add_Element_Reference(node);
    return point;
}

int Count_Group_Points(const MaskGroup* group)
{
    PtrArray* items = _Group_Items(group, GROUP_POINTS);
    return items != nullptr ? items->count : 0;
}

GroupPoint* Get_Group_Point(const MaskGroup* group, int index)
{
    return (GroupPoint*)Get_PtrArray_Item(_Group_Items(group, GROUP_POINTS), index);
}

// Area groups store the edge pointers directly, without a record around them, as an edge needs no
// extra value here. Duplicates are not refused; each entry adds its own reference, and
// Free_Mask_Group drops one per entry.
int Add_Group_Edge(MaskGroup* group, MaskEdge* edge)
{
    PtrArray* items = _Group_Items(group, GROUP_AREA);
    if (items == nullptr || edge == nullptr)
        return 0;
    if (!_Append_Item(items, edge))
        return 0;
    Add_Element_Reference(edge);
    return 1;
}

int Count_Group_Edges(const MaskGroup* group)
{
    PtrArray* items = _Group_Items(group, GROUP_AREA);
    return items != nullptr ? items->count : 0;
}

MaskEdge* Get_Group_Edge(const MaskGroup* group, int index)
{
    return (MaskEdge*)Get_PtrArray_Item(_Group_Items(group, GROUP_AREA), index);
}

// Works like Add_Group_Point: the record with the thickness belongs to the group, and the edge is
// borrowed and counted once per line.
GroupLine* Add_Group_Line(MaskGroup* group, MaskEdge* edge, double thickness)
{
    PtrArray* items = _Group_Items(group, GROUP_LINES);
    if (items == nullptr || edge == nullptr)
        return nullptr;
    GroupLine* line = (GroupLine*)Calloc_Tracked(MASK_SRC, 350, "null", 1, sizeof(GroupLine));
    if (line == nullptr)
        return nullptr;
    line->edge = edge;
    line->thickness = thickness;
    if (!_Append_Item(items, line)) {
        Free_Tracked(MASK_SRC, 356, "null", line);
        return nullptr;
    }
    Add_Element_Reference(edge);
    return line;
}

int Count_Group_Lines(const MaskGroup* group)
{
    PtrArray* items = _Group_Items(group, GROUP_LINES);
    return items != nullptr ? items->count : 0;
}

GroupLine* Get_Group_Line(const MaskGroup* group, int index)
{
    return (GroupLine*)Get_PtrArray_Item(_Group_Items(group, GROUP_LINES), index);
}

int Set_Circle_Radius(MaskGroup* group, double radius)
{
    if (group == nullptr || group->kind != GROUP_CIRCLE)
        return 0;
    group->radius = radius;
    return 1;
}

/* Area of a GroupPoint or thickness of a GroupLine: both records keep the
   value right after the element pointer. */
int Set_Group_Item_Value(void* item, double value)
{
    if (item == nullptr)
        return 0;
    ((GroupPoint*)item)->area = value;
    return 1;
}

// The law and the nodes or edges used by the group must still be alive, since their counts are
// lowered here. What is freed depends on the kind: points and lines own their records, while an
// area or a circle only borrows its elements.
void Free_Mask_Group(MaskGroup* group)
{
    if (group == nullptr)
        return;
    // For a circle this pointer is really the centre node. The circle case below does not use it
    // as an array.
    PtrArray* items = (PtrArray*)group->items;
    switch (group->kind) {
    case GROUP_POINTS:
        if (items != nullptr)
            for (int i = 0; i < items->count; i++) {
                GroupPoint* p = (GroupPoint*)items->items[i];
                if (p != nullptr)
                    Drop_Element_Reference(p->node);
                Free_Tracked(MASK_SRC, 400, "null", p);
            }
        Free_PtrArray(items);
        break;
    case GROUP_LINES:
        if (items != nullptr)
            for (int i = 0; i < items->count; i++) {
                GroupLine* l = (GroupLine*)items->items[i];
                if (l != nullptr)
                    Drop_Element_Reference(l->edge);
                Free_Tracked(MASK_SRC, 409, "null", l);
            }
        Free_PtrArray(items);
        break;
    case GROUP_AREA:
        if (items != nullptr)
            for (int i = 0; i < items->count; i++)
                Drop_Element_Reference(items->items[i]);
        Free_PtrArray(items);
        break;
    case GROUP_CIRCLE:
        Drop_Element_Reference(group->items);
        break;
    default:
        break;
    }
    group->items = nullptr;
    Drop_Element_Reference(group->law);
    Free_Tracked(MASK_SRC, 425, "null", group);
}

/* ---------------------------------------------------------------------
   Containers: one family of operations per container
   --------------------------------------------------------------------- */

static int _Add_Element(SectionMask* mask, PtrArray* array, void* element)
{
    if (mask == nullptr || array == nullptr || element == nullptr)
        return 0;
    ElementHeader* h = (ElementHeader*)element;
    // Elements without a positive number get the next free one, and a number set by the caller is
    // kept and lifts the counter. With max_number 7, an unnumbered element becomes 8; one that
    // brings 12 keeps it, and the next unnumbered one becomes 13. Nodes, edges, laws and groups
    // share the counter, so automatic numbers do not repeat across the containers. Numbers set by
    // the caller are not checked for duplicates.
    if (h->number <= 0) {
        mask->max_number++;
        h->number = mask->max_number;
    } else if (h->number > mask->max_number) {
        mask->max_number = h->number;
    }
    return _Append_Item(array, element);
}

static int _Index_Of(const SectionMask* mask, const PtrArray* array, const void* element)
{
    // Results: the position for an element that is found, -1 for a missing container or element,
    // and 0 for a null mask. The search compares addresses, so an equal copy is not found.
    if (mask == nullptr)
        return 0;
    if (array == nullptr || element == nullptr)
        return -1;
    int index = -1;
    if (Find_PtrArray_Item(array, element, Match_Element_Pointer, &index) == nullptr)
        return -1;
    return index;
}

static void* _Find_By(const PtrArray* array, int key, int (*match)(const void*, const void*))
{
    if (array == nullptr)
        return nullptr;
    // The address of the local key is passed on, which is enough because the match functions only
    // read it during this call. They expect a pointer to int.
    return Find_PtrArray_Item(array, &key, match, nullptr);
}

// Generates the add, remove, count, index, get and find functions for one container. Removing
// hands the element back without freeing it, so the caller then owns it. None of these functions
// touches the mask's flags: after adding or removing elements in a prepared mask, the caller has
// to invalidate what depends on them.
#define MASK_CONTAINER(Type, Name, field)                                                  \
    int Add_Mask_##Name(SectionMask* mask, Type* element)                                 \
    {                                                                                      \
        return mask != nullptr ? _Add_Element(mask, mask->field, element) : 0;             \
    }                                                                                      \
    Type* Remove_Mask_##Name(SectionMask* mask, int index)                                \
    {                                                                                      \
        return mask != nullptr ? (Type*)Remove_PtrArray_Item(mask->field, index) : nullptr;\
    }                                                                                      \
    int Count_Mask_##Name##s(const SectionMask* mask)                                      \
    {                                                                                      \
        return mask != nullptr && mask->field != nullptr ? mask->field->count : 0;         \
    }                                                                                      \
    int Index_Of_Mask_##Name(const SectionMask* mask, const Type* element)                \
    {                                                                                      \
        return _Index_Of(mask, mask != nullptr ? mask->field : nullptr, element);          \
    }                                                                                      \
    Type* Get_Mask_##Name(const SectionMask* mask, int index)                             \
    {                                                                                      \
        return mask != nullptr ? (Type*)Get_PtrArray_Item(mask->field, index) : nullptr;   \
    }                                                                                      \
    Type* Find_Mask_##Name##_By_Id(const SectionMask* mask, int id)                       \
    {                                                                                      \
        return mask != nullptr ? (Type*)_Find_By(mask->field, id, Match_Element_Id) : nullptr; \
    }                                                                                      \
    Type* Find_Mask_##Name##_By_Number(const SectionMask* mask, int number)               \
    {                                                                                      \
        return mask != nullptr ? (Type*)_Find_By(mask->field, number, Match_Element_Number) \
                               : nullptr;                                                  \
    }

// Type, Name and field form the signatures: this line yields Add_Mask_Node, Count_Mask_Nodes,
// Find_Mask_Node_By_Id and so on. A new container needs a line here as well as its creation and
// release in New_Section_Mask and Free_Section_Mask.
MASK_CONTAINER(MaskNode, Node, nodes)
MASK_CONTAINER(MaskEdge, Edge, edges)
MASK_CONTAINER(StressStrainLine, Law, laws)
MASK_CONTAINER(MaskGroup, Group, groups)

/* ---------------------------------------------------------------------
   Stress-strain lines
   --------------------------------------------------------------------- */

int Law_Function(const StressStrainLine* line)
{
    // Takes the top byte of flags, giving 0 to 255: flags 0x05000001 give 5. The cast to unsigned
    // keeps the shift free of sign extension when the highest bit is set.
    return line != nullptr ? (int)(((unsigned)line->flags >> 24) & 0xFF) : 0;
}

/* Type 1 carries compression only, type 2 both; any other type follows the
   sign of the ultimate strain. */
int Law_Type(const StressStrainLine* line)
{
    if (line == nullptr)
        return 0;
    int type = line->flags & LAW_TYPE_MASK;
    if (type == LAW_TYPE_CONCRETE || type == LAW_TYPE_STEEL)
        return type;
    // Lines with another type are sorted by sign: an ultimate strain of -3.5 counts as concrete, 5
    // as steel, and 0 also as steel. A line that is not null thus yields one of the two types, and
    // callers need only an if and an else.
    return line->params[LAW_EPS_U] < 0.0 ? LAW_TYPE_CONCRETE : LAW_TYPE_STEEL;
}

int Law_Is_Steel_Like(const StressStrainLine* line)
{
    return Law_Type(line) == LAW_TYPE_STEEL;
}

// params must supply as many doubles as the params array of the line holds. Both the values and
// the name are copied, so the caller keeps its own.
StressStrainLine* New_Stress_Strain_Line(int id, int flags, const char* name, const double* params)
{
    if (params == nullptr)
        return nullptr;
    StressStrainLine* line =
        (StressStrainLine*)Calloc_Tracked(MASK_SRC, 560, "null", 1, sizeof(StressStrainLine));
    if (line == nullptr)
        return nullptr;
    Init_Element_Header(line, &LAW_CLASS, id, 0);
    line->flags = flags;
    if (name != nullptr) {
        line->name = Strdup_Tracked(MASK_SRC, 566, "null", name);
        if (line->name == nullptr) {
            Free_Tracked(MASK_SRC, 568, "null", line);
            return nullptr;
        }
    }
    memcpy(line->params, params, sizeof(line->params));
    line->base_factor = -1.0;
    return line;
}

// For a single line whose base is still alive, as the base's count is lowered here.
// Free_Section_Mask does not use this function because there the base may already be gone.
void Free_Stress_Strain_Line(StressStrainLine* line)
{
    if (line == nullptr)
        return;
    Free_Tracked(MASK_SRC, 580, "null", line->name);
    Drop_Element_Reference(line->base);
    Free_Tracked(MASK_SRC, 582, "null", line);
}

// The copy includes the header, so the clone has the same id, number and reference count. Being
// numbered already, it keeps that number when added to a mask.
StressStrainLine* Clone_Stress_Strain_Line(const StressStrainLine* line)
{
    if (line == nullptr)
        return nullptr;
    StressStrainLine* copy =
        (StressStrainLine*)Calloc_Tracked(MASK_SRC, 590, "null", 1, sizeof(StressStrainLine));
    if (copy == nullptr)
        return nullptr;
    *copy = *line;
    // The struct copy above left both lines pointing at one name. Clearing it first and then
    // duplicating gives each line its own string; a shared one would be released twice.
    copy->name = nullptr;
    if (line->name != nullptr) {
        copy->name = Strdup_Tracked(MASK_SRC, 596, "null", line->name);
        if (copy->name == nullptr) {
            Free_Tracked(MASK_SRC, 598, "null", copy);
            return nullptr;
        }
    }
    // Two lines now point to the base, so it needs one more reference.
    Add_Element_Reference(copy->base);
    return copy;
}

// Takes over name, flags, parameters and base, but leaves the target's header alone, so the target
// keeps its id, number and the references others hold to it.
int Copy_Stress_Strain_Line(StressStrainLine* target, const StressStrainLine* source)
{
    if (target == nullptr || source == nullptr)
        return 0;
    char* name = nullptr;
    if (source->name != nullptr) {
        // Duplicated before anything in the target changes: if this fails, the target is still
        // complete.
        name = Strdup_Tracked(MASK_SRC, 612, "null", source->name);
        if (name == nullptr)
            return 0;
    }
    Free_Tracked(MASK_SRC, 616, "null", target->name);
    target->name = name;
    target->flags = source->flags;
    memcpy(target->params, source->params, sizeof(target->params));
    Drop_Element_Reference(target->base);
    target->base = source->base;
    target->base_factor = source->base_factor;
    target->base_number = source->base_number;
    Add_Element_Reference(target->base);
    return 1;
}

int Set_Law_Base(StressStrainLine* line, StressStrainLine* base, double factor)
{
    if (line == nullptr)
        return 0;
    Drop_Element_Reference(line->base);
    line->base = base;
    if (base != nullptr) {
        // The number is a snapshot taken now and does not follow a later renumbering. The base
        // should have its number, for instance by being added to the mask, before it is set here.
        line->base_number = base->header.number;
        Add_Element_Reference(base);
    }
    line->base_factor = factor;
    return 1;
}

int Set_Law_Params(SectionMask* mask, StressStrainLine* line, const double* params)
{
    if (line == nullptr || params == nullptr)
        return 0;
    memcpy(line->params, params, sizeof(line->params));
    if (mask != nullptr)
        mask->flags &= ~MASK_SEGMENTS;
    return 1;
}

/* The library of named lines. */
struct LibraryLawRow {
    // The rows of the table are filled by position, so the order of these fields must match the
    // columns. Stresses are in kN/m^2 and strains in mm/m, with compression negative: 17500 in row
    // B25 is 17.5 N/mm^2.
    const char* name;
    int id;
    int type;
    double betaD, betaZ, epsD, epsZ, epsu, exponent;
};

// The order counts: Get_Group_Law_Params takes index 2, the B35 row, as its default, so new rows
// belong at the end. Names must differ, as Find_Library_Law returns the first match. Concrete rows
// have no tensile strength and a negative ultimate strain; steel rows are symmetric with a
// positive one.
static const LibraryLawRow LIBRARY_LAW_ROWS[] = {
    {"B15", -15, 1, 10500, 0, -2, 0, -3.5, 2},
    {"B25", -25, 1, 17500, 0, -2, 0, -3.5, 2},
    {"B35", -35, 1, 23000, 0, -2, 0, -3.5, 2},
    {"B45", -45, 1, 27000, 0, -2, 0, -3.5, 2},
    {"B55", -55, 1, 30000, 0, -2, 0, -3.5, 2},
    {"BSt 220/340", -220, 2, 220000, 220000, -1.048, 1.048, 5, 1},
    {"BSt 420 S", -420, 2, 420000, 420000, -2, 2, 5, 1},
    {"BSt 500 S", -500, 2, 500000, 500000, -2.381, 2.381, 5, 1},
    {"C12/15", -1215, 1, 12000, 0, -2, 0, -3.5, 2},
    {"C16/20", -1620, 1, 16000, 0, -2, 0, -3.5, 2},
    {"C20/25", -2025, 1, 20000, 0, -2, 0, -3.5, 2},
    {"C25/30", -2530, 1, 25000, 0, -2, 0, -3.5, 2},
    {"C30/37", -3037, 1, 30000, 0, -2, 0, -3.5, 2},
    {"C35/45", -3545, 1, 35000, 0, -2, 0, -3.5, 2},
    {"C40/50", -4050, 1, 40000, 0, -2, 0, -3.5, 2},
    {"C45/55", -4555, 1, 45000, 0, -2, 0, -3.5, 2},
    {"C50/60", -5060, 1, 50000, 0, -2, 0, -3.5, 2},
    {"C55/67", -5567, 1, 55000, 0, -2.2, 0, -3.1, 1.75},
    {"C60/75", -6075, 1, 60000, 0, -2.3, 0, -2.9, 1.6},
    {"C70/85", -7085, 1, 70000, 0, -2.4, 0, -2.7, 1.45},
    {"C80/95", -8095, 1, 80000, 0, -2.5, 0, -2.6, 1.4},
    {"C90/105", -90105, 1, 90000, 0, -2.6, 0, -2.6, 1.4},
    {"C100/115", -100115, 1, 100000, 0, -2.6, 0, -2.6, 1.4},
    {"BSt 500 SA", -5001, 2, 500000, 500000, -2.5, 2.5, 25, 1},
    {"BSt 500 SB", -5002, 2, 500000, 500000, -2.5, 2.5, 25, 1},
};

// Follows the table by itself and also sizes LIBRARY_LAWS, so a new row needs no other change.
enum { LIBRARY_LAW_COUNT = (int)(sizeof(LIBRARY_LAW_ROWS) / sizeof(LIBRARY_LAW_ROWS[0])) };

/* The library lines as objects, made from the rows on first use and never freed. */
static StressStrainLine LIBRARY_LAWS[LIBRARY_LAW_COUNT];
static int LIBRARY_LAWS_MADE = 0;

static StressStrainLine* _Library_Laws()
{
    if (!LIBRARY_LAWS_MADE) {
        for (int i = 0; i < LIBRARY_LAW_COUNT; i++) {
            const LibraryLawRow& r = LIBRARY_LAW_ROWS[i];
            StressStrainLine& l = LIBRARY_LAWS[i];
            memset(&l, 0, sizeof(l));
            Init_Element_Header(&l, &LAW_CLASS, r.id, 1);
            l.flags = r.type | LAW_EXTERN;
            // The name points at the literal in the table and the line itself is static; neither
            // comes from the tracked allocator. Clone_Stress_Strain_Line makes an allocated line
            // with its own name for use where lines are freed.
            l.name = (char*)r.name;
            l.params[LAW_BETA_D] = r.betaD;
            l.params[LAW_BETA_Z] = r.betaZ;
            l.params[LAW_EPS_D] = r.epsD;
            l.params[LAW_EPS_Z] = r.epsZ;
            l.params[LAW_EPS_U] = r.epsu;
            l.params[LAW_EXPONENT_PARAM] = r.exponent;
            l.base_factor = -1.0;
        }
        LIBRARY_LAWS_MADE = 1;
    }
    return LIBRARY_LAWS;
}

// The comparison is exact, including case and spaces, so "BSt 500 S" does not find "BSt 500 SA".
// The result is the shared object: changing its parameters changes the library for all later
// callers.
StressStrainLine* Find_Library_Law(const char* name)
{
    if (name == nullptr)
        return nullptr;
    StressStrainLine* laws = _Library_Laws();
    for (int i = 0; i < LIBRARY_LAW_COUNT; i++)
        if (strcmp(laws[i].name, name) == 0)
            return &laws[i];
    return nullptr;
}

// Reads the old parameters and, when params is given, stores the new ones in the same call.
// Without a group the result is the B35 line, and with a group but no law it is all zeros; in both
// cases params is ignored. The law may be shared, so new values apply to each group that uses it.
double* Get_Group_Law_Params(double* out, MaskGroup* group, const double* params)
{
    if (out == nullptr)
        return nullptr;
    if (group == nullptr) {
        memcpy(out, _Library_Laws()[2].params, LAW_PARAM_COUNT * sizeof(double));
        return out;
    }
    if (group->law == nullptr) {
        memset(out, 0, LAW_PARAM_COUNT * sizeof(double));
        return out;
    }
    // The old values go out before the new ones come in. Therefore out and params must be
    // different buffers; otherwise the new values would be overwritten before they are stored.
    memcpy(out, group->law->params, LAW_PARAM_COUNT * sizeof(double));
    if (params != nullptr)
        memcpy(group->law->params, params, LAW_PARAM_COUNT * sizeof(double));
    return out;
}

double* Copy_Group_Law_Params(double* out, const MaskGroup* group)
{
    // Casting away const does no harm here: with null params the called function only reads the
    // group.
    return Get_Group_Law_Params(out, (MaskGroup*)group, nullptr);
}

void Set_Law_Pair(StressStrainLine* line, const double* pair)
{
    if (line == nullptr || pair == nullptr)
        return;
    // The pair is stored in reverse order, first value in slot 8 and second in slot 7.
    // Get_Law_Pair reads it the same way round, so the two must change together.
    line->params[8] = pair[0];
    line->params[7] = pair[1];
}

void Get_Law_Pair(double* pair, const StressStrainLine* line)
{
    if (pair == nullptr)
        return;
    // Without a line the pair falls back to 1.0 and 0.1, so a non-null pair is always filled.
    if (line == nullptr) {
        pair[0] = 1.0;
        pair[1] = 0.1;
        return;
    }
    pair[0] = line->params[8];
    pair[1] = line->params[7];
}

// The result tells how many sides are bounded, or 0 on refusal. B25 with -3.5 gives 1 and the
// range -3.5 to UNBOUNDED; BSt 500 S with 5 gives 2 and the range -5 to 5. The absolute value is
// needed because the ultimate strain has a different sign for the two types.
int Get_Law_Strain_Range(const StressStrainLine* line, double* min, double* max)
{
    if (line == nullptr || min == nullptr || max == nullptr)
        return 0;
    double eu = fabs(line->params[LAW_EPS_U]);
    *min = -eu;
    if (Law_Type(line) == LAW_TYPE_CONCRETE) {
        *max = UNBOUNDED;
        return 1;
    }
    *max = eu;
    return 2;
}

/* Elastic-plastic steel line with linear hardening; E and fy in N/mm^2,
   strains in mm/m, the parameters come out in kN/m^2 and mm/m. */
int Make_Steel_Law_Params(double E, double fy, double ultimate_strain, double hardening, double* out)
{
    if (out == nullptr)
        return 0;
    memset(out, 0, LAW_PARAM_COUNT * sizeof(double));
    // An ultimate strain of zero or less stands for not given and becomes 150 mm/m.
    double eu = ultimate_strain > 0.0 ? ultimate_strain : 150.0;
    // Converts N/mm^2 to kN/m^2, so 500 becomes 500000. E needs no factor: the 1000 for its unit
    // cancels against the strain in mm/m, so 200000 times 2.5 gives 500000 directly.
    double f = 1000.0 * fy;
    double Ee = E;
    if (f > E * eu)
        Ee = f / eu;   /* the yield strain never exceeds the ultimate strain */
    double Eh;
    // The hardening slope is kept between 0 and just under the elastic slope, so that Ee - Eh, the
    // divisor below, does not vanish.
    if (hardening < 0.0)
        Eh = 0.0;
    else if (hardening < 0.9999 * Ee)
        Eh = hardening;
    else
        Eh = 0.9999 * Ee;
    // Intersects the elastic line with the hardening line that reaches f at the ultimate strain.
    // With E 200000, fy 500, eu 25 and hardening 1000, ey = (500000 - 25000) / 199000 = 2.387 and
    // the stress there is about 477387; the remaining 22.613 mm/m add 22613, which gives 500000 at
    // eu. Without hardening, ey is simply f / Ee.
    double ey = (f - eu * Eh) / (Ee - Eh);
    out[LAW_BETA_D] = Ee * ey;
    out[LAW_BETA_Z] = Ee * ey;
    out[LAW_EPS_D] = -ey;
    out[LAW_EPS_Z] = ey;
    // Stored as a positive value, which makes Law_Type treat a line without an explicit type as
    // steel.
    out[LAW_EPS_U] = eu;
    out[LAW_EXPONENT_PARAM] = 1.0;
    out[LAW_STEIGUNG] = Eh;
    return 1;
}

// Swaps in new options and hands back the old ones. The old ones are written first, so old_out and
// options must not be the same object. With a null old_out nothing is set, and with a null group
// or null options the defaults are reported.
LawOptions* Set_Group_Options(LawOptions* old_out, MaskGroup* group, const LawOptions* options)
{
    if (old_out == nullptr)
        return nullptr;
    if (group != nullptr && options != nullptr) {
        *old_out = group->options;
        group->options = *options;
    } else {
        *old_out = GROUP_DEFAULT_OPTIONS;
    }
    return old_out;
}

LawOptions* Get_Group_Options(LawOptions* out, const MaskGroup* group)
{
    if (out == nullptr)
        return nullptr;
    *out = group != nullptr ? group->options : GROUP_DEFAULT_OPTIONS;
    return out;
}

/* ---------------------------------------------------------------------
   Preparation
   --------------------------------------------------------------------- */

static const int INVALIDATE_BITS = 0x10007;

// Compares bit patterns rather than values. A NaN equals itself here, so it does not force a new
// rotation each time, while 0.0 and -0.0 count as different, which costs at most one extra
// rotation.
static int _Same_Bits(double a, double b)
{
    return memcmp(&a, &b, sizeof(double)) == 0;
}

// Moves each node to the origin of the system and then turns it by the angle in radians. With
// origin (1, 0) and a quarter turn, node (1, 2) has dy 0 and dz 2 and lands at (2, 0). The mask
// must not be null.
void Rotate_Mask_Nodes(SectionMask* mask)
{
    double c = cos(mask->angle);
    double s = sin(mask->angle);
    for (int i = 0; i < Count_Mask_Nodes(mask); i++) {
        MaskNode* n = Get_Mask_Node(mask, i);
        if (n == nullptr)
            continue;
        double dy = n->y - mask->origin_y;
        double dz = n->z - mask->origin_z;
        n->y_rot = c * dy + s * dz;
        n->z_rot = c * dz - s * dy;
    }
    // Records which system the rotated coordinates belong to. Prepare_Section_Mask compares these
    // values with the current ones and so notices a changed system without any flag being cleared.
    mask->prepared_y = mask->origin_y;
    mask->prepared_z = mask->origin_z;
    mask->prepared_angle = mask->angle;
    mask->flags |= MASK_ROTATED;
}

int Compute_Mask_Strain_Limits(SectionMask* mask)
{
    if (mask == nullptr)
        return 0;
    mask->reserved = 0.0;
    for (double& f : mask->further)
        f = 0.0;
    // The ranges start inside out, with the minimum above the maximum. A kind that no law
    // contributes to stays that way, and the tests after the loop recognise it by that.
    double conc_min = UNBOUNDED, steel_min = UNBOUNDED;
    double conc_pivot = -UNBOUNDED, steel_max = -UNBOUNDED;
    int n = Count_Mask_Laws(mask);
    if (n == 0) {
        conc_min = conc_pivot = steel_min = steel_max = 0.0;
    } else {
        for (int i = 0; i < n; i++) {
            StressStrainLine* l = Get_Mask_Law(mask, i);
            if (l == nullptr)
                continue;
            double lo = -fabs(l->params[LAW_EPS_U]);
            if (Law_Type(l) == LAW_TYPE_CONCRETE) {
                if (lo < conc_min)
                    conc_min = lo;
                // Keeps the value closest to zero: lines with -2 and -2.6 give -2. B25 together
                // with BSt 500 S ends with concrete -3.5 and -2 and steel -5 and 5.
                if (l->params[LAW_EPS_D] > conc_pivot)
                    conc_pivot = l->params[LAW_EPS_D];
            } else {
                if (lo < steel_min)
                    steel_min = lo;
                if (-lo > steel_max)
                    steel_max = -lo;
            }
        }
        // A missing kind borrows the limits of the other one: with only BSt 500 S the concrete
        // limits become -5 and 5, with only B25 the steel limits become -3.5 and -2. If all slots
        // were empty, everything is zero. The comparison is strict because C90/105 has -2.6 for
        // both values and still counts as present.
        if (conc_min > conc_pivot) {
            if (steel_min > steel_max) {
                conc_min = conc_pivot = steel_min = steel_max = 0.0;
            } else {
                conc_min = steel_min;
                conc_pivot = steel_max;
            }
        } else if (steel_min > steel_max) {
            steel_min = conc_min;
            steel_max = conc_pivot;
        }
    }
    mask->conc_min = conc_min;
    mask->conc_pivot = conc_pivot;
    mask->steel_min = steel_min;
    mask->steel_max = steel_max;
    mask->flags |= MASK_LIMITS;
    return 1;
}

int Check_Group_Planes(SectionMask* mask)
{
    if (mask == nullptr)
        return 0;
    mask->flags &= ~MASK_GROUP_PLANES;
    // The integration options are shared state outside the mask. They are replaced for the loop
    // and put back afterwards, so the loop must be left by break; a return would leave them
    // changed.
    int saved = Get_Integration_Options();
    Set_Integration_Options(GROUP_PLANES_ENABLED);
    for (int i = 0; i < Count_Mask_Groups(mask); i++) {
        MaskGroup* g = Get_Mask_Group(mask, i);
        if (g != nullptr && Group_Plane_Active(&g->strain_plane)) {
            mask->flags |= MASK_GROUP_PLANES;
            break;
        }
    }
    Set_Integration_Options(saved);
    // Says that the check has been made, whatever it found; MASK_GROUP_PLANES holds the answer.
    // Prepare_Section_Mask uses this flag to skip the loop next time.
    mask->flags |= MASK_PLANES_KNOWN;
    return 1;
}

// Brings the mask up to date and redoes only what its flags, or a changed system, show to be
// stale. The first argument check aside, a result of 0 means that the limits or the segments
// failed.
int Prepare_Section_Mask(SectionMask* mask, int invalidate)
{
    if (mask == nullptr)
        return 0;
    // INVALIDATE_BITS restricts what a caller can clear, so the other flags survive whatever value
    // is passed.
    mask->flags &= ~(invalidate & INVALIDATE_BITS);
    int ok = 1;
    if (!(mask->flags & MASK_ROTATED) || !_Same_Bits(mask->origin_y, mask->prepared_y) ||
        !_Same_Bits(mask->origin_z, mask->prepared_z) ||
        !_Same_Bits(mask->angle, mask->prepared_angle))
        Rotate_Mask_Nodes(mask);
    if (!(mask->flags & MASK_LIMITS))
        ok &= Compute_Mask_Strain_Limits(mask);
    if (!(mask->flags & MASK_SEGMENTS)) {
        // The hull is dropped together with the segments, so that a hull from the old segments is
        // not used with new ones.
        mask->flags &= ~MASK_HULL_VALID;
        ok &= Segment_Mask_Laws(mask);
    }
    if (!(mask->flags & MASK_PLANES_KNOWN))
        Check_Group_Planes(mask);
    return ok;
}

// Only clears flags; the work itself waits for the next Prepare_Section_Mask, so several changes
// cost one rebuild.
int Invalidate_Section_Mask(SectionMask* mask, int bits)
{
    if (mask == nullptr)
        return 0;
    mask->flags &= ~(bits & INVALIDATE_BITS);
    return 1;
}

/* Inverse of the rigid transformation of a reference system (y, z, a). */
static void _Invert_System(double* system)
{
    double y = system[0], z = system[1], a = system[2];
    // With the origin at zero only the angle changes sign. The general formula could turn 0.0 into
    // -0.0, which _Same_Bits would take for a changed system.
    if (y == 0.0 && z == 0.0) {
        system[2] = -a;
        return;
    }
    // The new origin is the old one turned by the angle and negated, matching the order in
    // Rotate_Mask_Nodes: shift first, then turn. The system (1, 0, quarter turn) becomes (0, 1,
    // minus a quarter turn), which takes the point (2, 0) back to (1, 2).
    system[0] = -(y * cos(a) + z * sin(a));
    system[1] = y * sin(a) - z * cos(a);
    system[2] = -a;
}

// Clears no flag and rotates nothing. The nodes follow at the next Prepare_Section_Mask, which
// finds the difference from the prepared values.
int Set_Mask_System(SectionMask* mask, double y, double z, double angle, int mode)
{
    if (mask == nullptr)
        return 0;
    double system[3] = {y, z, angle};
    if (mode & SYSTEM_INVERSE)
        _Invert_System(system);
    mask->origin_y = system[0];
    mask->origin_z = system[1];
    mask->angle = system[2];
    return 1;
}

int Set_Mask_System_From(SectionMask* mask, const double* system, int mode)
{
    if (mask == nullptr || system == nullptr)
        return 0;
    return Set_Mask_System(mask, system[0], system[1], system[2], mode);
}

// Source and target may be the same array, in which case the system is inverted in place.
int Copy_Mask_System(const double* source, double* target, int mode)
{
    if (source == nullptr || target == nullptr)
        return 0;
    target[0] = source[0];
    target[1] = source[1];
    target[2] = source[2];
    if (mode & SYSTEM_INVERSE)
        _Invert_System(target);
    return 1;
}

int Transform_Cartesian_Plane(const double* plane, double dy, double dz, double angle, double* out)
{
    if (out == nullptr)
        return 0;
    // A null plane still fills out with zeros, although the result is 0, so out is defined
    // whenever it is not null.
    if (plane == nullptr) {
        out[0] = out[1] = out[2] = out[3] = 0.0;
        return 0;
    }
    double c = cos(angle), s = sin(angle);
    // The constant term becomes the plane's value at the shifted origin, and the two slopes turn
    // like the coordinates in Rotate_Mask_Nodes. A plane with 1, 2, 0 moved by dy 3 and turned a
    // quarter gives 1 + 3 * 2 = 7, then slopes 0 and -2.
    double e0 = plane[0] + dy * plane[1] + dz * plane[2];
    double ky = c * plane[1] + s * plane[2];
    double kz = c * plane[2] - s * plane[1];
    double fourth = plane[3];
    // Written only after all inputs have been read, so out may be the same array as plane. The
    // fourth value passes through unchanged.
    out[0] = e0;
    out[1] = ky;
    out[2] = kz;
    out[3] = fourth;
    return 1;
}

/* Options are compared as the four 32-bit words they hold: the flags and
   the bit pattern of the value (never padding). */
static int _Same_Options(const LawOptions& a, const LawOptions& b)
{
    return a.flags == b.flags && _Same_Bits(a.value, b.value);
}

int Set_Mask_Options(SectionMask* mask, const LawOptions* options)
{
    if (mask == nullptr)
        return 0;
    LawOptions o = options != nullptr ? *options : MASK_DEFAULT_OPTIONS;
    // Setting the same options again keeps the segments and avoids a needless rebuild. Null
    // options restore the defaults.
    if (!_Same_Options(o, mask->options)) {
        mask->options = o;
        mask->flags &= ~MASK_SEGMENTS;
    }
    return 1;
}

int Get_Mask_Options(const SectionMask* mask, LawOptions* out)
{
    if (mask == nullptr || out == nullptr)
        return 0;
    *out = mask->options;
    return 1;
}

int Set_Group_Strain_Plane(MaskGroup* group, const GroupStrainPlane* plane)
{
    if (group == nullptr)
        return 0;
    // A plane is stored only if it is flagged active, has at least one nonzero value, and group
    // planes are enabled in the integration options at this moment. Otherwise the group's former
    // plane is wiped, and the result is still 1. MASK_PLANES_KNOWN is not cleared here, as the
    // mask is not at hand.
    if (plane != nullptr && (plane->flags & GROUP_PLANE_ACTIVE) &&
        (plane->eps0 != 0.0 || plane->ky != 0.0 || plane->kz != 0.0) &&
        (Get_Integration_Options() & GROUP_PLANES_ENABLED))
        group->strain_plane = *plane;
    else
        memset(&group->strain_plane, 0, sizeof(group->strain_plane));
    return 1;
}

// Returns the former setting as 0 or 1, so a caller can restore it later; a null mask also gives
// 0.
int Set_Mask_Hull_Limits(SectionMask* mask, int on)
{
    if (mask == nullptr)
        return 0;
    int previous = (mask->flags & MASK_HULL_LIMITS) ? 1 : 0;
    if (on)
        mask->flags |= MASK_HULL_LIMITS;
    else
        mask->flags &= ~MASK_HULL_LIMITS;
    // The hull depends on this setting and is marked stale even if the setting did not change.
    mask->flags &= ~MASK_HULL_VALID;
    return previous;
}
