/* Section mask as text: written with formatted output, read back with
   formatted input (line breaks carry no meaning), and dumped readably for
   tracing. Elements refer to each other by their internal numbers, so a
   reader finds every element it needs among those read before. */
#include "qeltextr/xmasque.h"

#include "kwvlib/kwvscan.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

/* Flags word of a written line: bit 22 marks the counted parameter list of
   this format (older texts carry exactly 10 parameters without a count),
   bit 23 a base line after the parameters. */
static const int TEXT_COUNTED = 0x400000;
static const int TEXT_BASE = 0x800000;

static const int TAG_CHARS = 20;
static const int NAME_CHARS = 99;

/* ---------------------------------------------------------------------
   Writing
   --------------------------------------------------------------------- */

int Write_Element_Header(FILE* stream, const void* element)
{
    const ElementHeader* h = (const ElementHeader*)element;
    if (stream == nullptr || h == nullptr || h->element_class == nullptr)
        return 0;
    return std::fprintf(stream, "%s %d %d\n", h->element_class->tag, h->id, h->number) >= 0;
}

int Write_Mask_Node(FILE* stream, const MaskNode* node)
{
    if (!Write_Element_Header(stream, node))
        return 0;
    return std::fprintf(stream, "%.6g %.6g\n", node->y, node->z) >= 0;
}

int Write_Mask_Edge(FILE* stream, const MaskEdge* edge)
{
    if (edge == nullptr || edge->start == nullptr || edge->end == nullptr)
        return 0;
    if (!Write_Element_Header(stream, edge))
        return 0;
    return std::fprintf(stream, "%d %d %d %.6g\n", edge->kind, edge->start->header.number,
                        edge->end->header.number, edge->rise) >= 0;
}

int Write_Stress_Strain_Line(FILE* stream, const StressStrainLine* line)
{
    if (!Write_Element_Header(stream, line))
        return 0;
    int flags = line->flags | TEXT_COUNTED;
    if (line->base != nullptr)
        flags |= TEXT_BASE;
    if (std::fprintf(stream, "%d «%s»\n", flags, line->name != nullptr ? line->name : "???") < 0)
        return 0;
    if (!(flags & LAW_EXTERN)) {
        if (std::fprintf(stream, " %d", LAW_PARAM_COUNT) < 0)
            return 0;
        for (int i = 0; i < LAW_PARAM_COUNT; i++)
            if (std::fprintf(stream, " %.6g", line->params[i]) < 0)
                return 0;
        if (std::fprintf(stream, "\n") < 0)
            return 0;
    }
    if (flags & TEXT_BASE)
        if (std::fprintf(stream, " %lf %d\n", line->base_factor, line->base->header.number) < 0)
            return 0;
    return 1;
}

int Write_Mask_Group(FILE* stream, const MaskGroup* group)
{
    if (group == nullptr || group->law == nullptr || group->items == nullptr)
        return 0;
    if (!Write_Element_Header(stream, group))
        return 0;
    if (std::fprintf(stream, "%d %d\n", group->kind, group->law->header.number) < 0)
        return 0;
    switch (group->kind) {
    case GROUP_POINTS: {
        int n = Count_Group_Points(group);
        if (std::fprintf(stream, "%d\n", n) < 0)
            return 0;
        for (int i = 0; i < n; i++) {
            const GroupPoint* p = Get_Group_Point(group, i);
            if (p == nullptr || p->node == nullptr ||
                std::fprintf(stream, "%d %.6g\n", p->node->header.number, p->area) < 0)
                return 0;
        }
        return 1;
    }
    case GROUP_AREA: {
        int n = Count_Group_Edges(group);
        if (std::fprintf(stream, "%d\n", n) < 0)
            return 0;
        for (int i = 0; i < n; i++) {
            const MaskEdge* e = Get_Group_Edge(group, i);
            if (e == nullptr || std::fprintf(stream, "%d\n", e->header.number) < 0)
                return 0;
        }
        return 1;
    }
    case GROUP_CIRCLE: {
        const MaskNode* centre = (const MaskNode*)group->items;
        return std::fprintf(stream, "%d %.6g\n", centre->header.number, group->radius) >= 0;
    }
    case GROUP_LINES: {
        int n = Count_Group_Lines(group);
        if (std::fprintf(stream, "%d\n", n) < 0)
            return 0;
        for (int i = 0; i < n; i++) {
            const GroupLine* l = Get_Group_Line(group, i);
            if (l == nullptr || l->edge == nullptr ||
                std::fprintf(stream, "%d %.6g\n", l->edge->header.number, l->thickness) < 0)
                return 0;
        }
        return 1;
    }
    default:
        return 0;
    }
}

int Write_Section_Mask(FILE* stream, const SectionMask* mask)
{
    if (!Write_Element_Header(stream, mask))
        return 0;
    const int counts[4] = { Count_Mask_Nodes(mask), Count_Mask_Edges(mask), Count_Mask_Laws(mask),
                            Count_Mask_Groups(mask) };
    for (int part = 0; part < 4; part++) {
        if (std::fprintf(stream, "%d\n", counts[part]) < 0)
            return 0;
        for (int i = 0; i < counts[part]; i++) {
            int ok = 0;
            switch (part) {
            case 0: ok = Write_Mask_Node(stream, Get_Mask_Node(mask, i)); break;
            case 1: ok = Write_Mask_Edge(stream, Get_Mask_Edge(mask, i)); break;
            case 2: ok = Write_Stress_Strain_Line(stream, Get_Mask_Law(mask, i)); break;
            default: ok = Write_Mask_Group(stream, Get_Mask_Group(mask, i)); break;
            }
            if (!ok)
                return 0;
        }
    }
    return 1;
}

/* ---------------------------------------------------------------------
   Reading
   --------------------------------------------------------------------- */

static int _Read_Int(FILE* stream, int* value)
{
    return Read_Values(stream, " %d", value) == 1;
}

static int _Read_Double(FILE* stream, double* value)
{
    return Read_Values(stream, " %lf", value) == 1;
}

/* A token of at most max characters; a longer one is skipped to its end
   and refused. */
static int _Read_Token(FILE* stream, char* buffer, int max)
{
    char format[16];
    std::snprintf(format, sizeof format, " %%%ds", max);
    if (std::fscanf(stream, format, buffer) != 1)
        return 0;
    int c = std::fgetc(stream);
    if (c == EOF || std::isspace(c))
        return 1;
    while (c != EOF && !std::isspace(c))
        c = std::fgetc(stream);
    return 0;
}

int Read_Element_Header(FILE* stream, const ElementClass* element_class, ElementHeader* out)
{
    if (stream == nullptr || element_class == nullptr || out == nullptr)
        return 0;
    char tag[TAG_CHARS + 1];
    int id, number;
    if (!_Read_Token(stream, tag, TAG_CHARS))
        return 0;
    if (Read_Values(stream, " %d %d", &id, &number) != 2)
        return 0;
    if (std::strcmp(tag, element_class->tag) != 0)
        return 0;
    out->element_class = element_class;
    out->id = id;
    out->number = number;
    out->references = 0;
    return 1;
}

/* Adds an element read from text to the mask (its number kept); without a
   mask the element is the caller's alone. 0 when the add failed. */
template <typename T> static int _Add(SectionMask* mask, T* element, int (*add)(SectionMask*, T*))
{
    return mask == nullptr || add(mask, element);
}

MaskNode* Read_Mask_Node(FILE* stream, SectionMask* mask)
{
    ElementHeader h;
    double y, z;
    if (!Read_Element_Header(stream, &NODE_CLASS, &h) || !_Read_Double(stream, &y) || !_Read_Double(stream, &z))
        return nullptr;
    MaskNode* node = New_Mask_Node(h.id, y, z);
    if (node == nullptr)
        return nullptr;
    Set_Element_Number(node, h.number);
    if (!_Add(mask, node, Add_Mask_Node)) {
        Free_Mask_Node(node);
        return nullptr;
    }
    return node;
}

MaskEdge* Read_Mask_Edge(FILE* stream, SectionMask* mask)
{
    if (mask == nullptr)
        return nullptr;
    ElementHeader h;
    int kind, start, end;
    double rise;
    if (!Read_Element_Header(stream, &EDGE_CLASS, &h) || !_Read_Int(stream, &kind) || !_Read_Int(stream, &start) ||
        !_Read_Int(stream, &end) || !_Read_Double(stream, &rise))
        return nullptr;
    /* the kind follows from the rise */
    (void)kind;
    MaskNode* a = Find_Mask_Node_By_Number(mask, start);
    MaskNode* b = Find_Mask_Node_By_Number(mask, end);
    MaskEdge* edge = New_Mask_Edge(h.id, a, b, rise);
    if (edge == nullptr)
        return nullptr;
    Set_Element_Number(edge, h.number);
    if (!Add_Mask_Edge(mask, edge)) {
        Free_Mask_Edge(edge);
        return nullptr;
    }
    return edge;
}

/* The name between « and »: at most 99 characters; a longer one fails. */
static int _Read_Law_Name(FILE* stream, char* name)
{
    char format[32];
    std::snprintf(format, sizeof format, " «%%%d[^»]", NAME_CHARS);
    if (std::fscanf(stream, format, name) != 1)
        return 0;
    int c = std::fgetc(stream);
    if (c == (unsigned char)'\xAF')
        return 1;
    while (c != EOF && c != (unsigned char)'\xAF')
        c = std::fgetc(stream);
    return 0;
}

StressStrainLine* Read_Stress_Strain_Line(FILE* stream, SectionMask* mask)
{
    ElementHeader h;
    int flags;
    char name[NAME_CHARS + 1];
    if (!Read_Element_Header(stream, &LAW_CLASS, &h) || Read_Values(stream, " %i", &flags) != 1 ||
        !_Read_Law_Name(stream, name))
        return nullptr;
    double params[LAW_PARAM_COUNT] = {};
    if (flags & LAW_EXTERN) {
        const StressStrainLine* library = Find_Library_Law(name);
        if (library == nullptr)
            return nullptr;
        std::memcpy(params, library->params, sizeof params);
    } else {
        int count = 10;
        if ((flags & TEXT_COUNTED) && !_Read_Int(stream, &count))
            return nullptr;
        for (int i = 0; i < count; i++) {
            double v;
            if (!_Read_Double(stream, &v))
                return nullptr;
            if (i < LAW_PARAM_COUNT)
                params[i] = v;
        }
    }
    double base_factor = -1.0;
    int base_number = 0;
    StressStrainLine* base = nullptr;
    if (flags & TEXT_BASE) {
        if (!_Read_Double(stream, &base_factor) || !_Read_Int(stream, &base_number))
            return nullptr;
        if (base_number > 0) {
            base = Find_Mask_Law_By_Number(mask, base_number);
            if (base == nullptr)
                return nullptr;
        }
    }
    StressStrainLine* line = New_Stress_Strain_Line(h.id, flags & ~(TEXT_COUNTED | TEXT_BASE), name, params);
    if (line == nullptr)
        return nullptr;
    Set_Element_Number(line, h.number);
    if (flags & TEXT_BASE) {
        /* the base is held without a reference */
        line->base = base;
        line->base_factor = base_factor;
        line->base_number = base_number;
    }
    if (!_Add(mask, line, Add_Mask_Law)) {
        line->base = nullptr;
        Free_Stress_Strain_Line(line);
        return nullptr;
    }
    return line;
}

static int _Read_Group_Items(FILE* stream, SectionMask* mask, MaskGroup* group)
{
    int count;
    if (!_Read_Int(stream, &count) || count < 0)
        return 0;
    for (int i = 0; i < count; i++) {
        int number;
        double value = 0.0;
        if (!_Read_Int(stream, &number))
            return 0;
        if (group->kind != GROUP_AREA && !_Read_Double(stream, &value))
            return 0;
        if (group->kind == GROUP_POINTS) {
            MaskNode* node = Find_Mask_Node_By_Number(mask, number);
            if (node == nullptr || Add_Group_Point(group, node, value) == nullptr)
                return 0;
        } else {
            MaskEdge* edge = Find_Mask_Edge_By_Number(mask, number);
            if (edge == nullptr)
                return 0;
            if (group->kind == GROUP_AREA ? !Add_Group_Edge(group, edge)
                                          : Add_Group_Line(group, edge, value) == nullptr)
                return 0;
        }
    }
    return 1;
}

MaskGroup* Read_Mask_Group(FILE* stream, SectionMask* mask)
{
    if (mask == nullptr)
        return nullptr;
    ElementHeader h;
    int kind, law_number;
    if (!Read_Element_Header(stream, &GROUP_CLASS, &h) || !_Read_Int(stream, &kind) ||
        !_Read_Int(stream, &law_number))
        return nullptr;
    StressStrainLine* law = Find_Mask_Law_By_Number(mask, law_number);
    if (law == nullptr)
        return nullptr;
    MaskGroup* group = nullptr;
    switch (kind) {
    case GROUP_POINTS: group = New_Point_Group(h.id, law); break;
    case GROUP_AREA: group = New_Area_Group(h.id, law); break;
    case GROUP_LINES: group = New_Line_Group(h.id, law); break;
    case GROUP_CIRCLE: {
        int centre;
        double radius;
        if (!_Read_Int(stream, &centre) || !_Read_Double(stream, &radius))
            return nullptr;
        group = New_Circle_Group(h.id, law, Find_Mask_Node_By_Number(mask, centre), radius);
        if (group == nullptr)
            return nullptr;
        break;
    }
    default:
        return nullptr;
    }
    if (group == nullptr)
        return nullptr;
    Set_Element_Number(group, h.number);
    if ((kind != GROUP_CIRCLE && !_Read_Group_Items(stream, mask, group)) || !Add_Mask_Group(mask, group)) {
        Free_Mask_Group(group);
        return nullptr;
    }
    return group;
}

SectionMask* Read_Section_Mask(FILE* stream)
{
    ElementHeader h;
    if (!Read_Element_Header(stream, &MASK_CLASS, &h))
        return nullptr;
    SectionMask* mask = New_Section_Mask(0, 0);
    if (mask == nullptr)
        return nullptr;
    mask->header.id = h.id;
    mask->header.number = h.number;
    int ok = 1;
    for (int part = 0; ok && part < 4; part++) {
        int count;
        ok = _Read_Int(stream, &count) && count >= 0;
        for (int i = 0; ok && i < count; i++) {
            switch (part) {
            case 0: ok = Read_Mask_Node(stream, mask) != nullptr; break;
            case 1: ok = Read_Mask_Edge(stream, mask) != nullptr; break;
            case 2: ok = Read_Stress_Strain_Line(stream, mask) != nullptr; break;
            default: ok = Read_Mask_Group(stream, mask) != nullptr; break;
            }
        }
    }
    if (!ok) {
        Release_Section_Mask(mask);
        return nullptr;
    }
    return mask;
}

/* ---------------------------------------------------------------------
   Dump
   --------------------------------------------------------------------- */

void Dump_Element_Header(FILE* stream, const void* element)
{
    const ElementHeader* h = (const ElementHeader*)element;
    if (stream == nullptr || h == nullptr)
        return;
    std::fprintf(stream, " %s %d (%d, R%d)\n", h->element_class != nullptr ? h->element_class->name : "",
                 h->id, h->number, h->references);
}

void Dump_Mask_Node(FILE* stream, const MaskNode* node)
{
    if (stream == nullptr || node == nullptr)
        return;
    Dump_Element_Header(stream, node);
    std::fprintf(stream, "     y = %.6g, z = %.6g\n", node->y, node->z);
}

void Dump_Mask_Edge(FILE* stream, const MaskEdge* edge)
{
    if (stream == nullptr || edge == nullptr)
        return;
    Dump_Element_Header(stream, edge);
    std::fprintf(stream, "     type = %d, anf = %d, end = %d, stich = %.6g\n", edge->kind,
                 Get_Element_Id(edge->start), Get_Element_Id(edge->end), edge->rise);
}

void Dump_Stress_Strain_Line(FILE* stream, const StressStrainLine* line)
{
    if (stream == nullptr || line == nullptr)
        return;
    static const char* const PARAM_LINES[8] = {
        "     betaD = %.6g (Druckfestigkeit in kN/m2)\n",
        "     betaZ = %.6g (Zugfestigkeit in kN/m2)\n",
        "     epsD = %.6g (Dehnung bei Erreichen der Druckfestigkeit in mm/m)\n",
        "     epsZ = %.6g (Dehnung bei Erreichen der Zugfestigkeit in mm/m)\n",
        "     epsu = %.6g (Grenzdehnung in mm/m)\n",
        "     epsV = %.6g (Vordehnung in mm/m)\n",
        "     exponent = %.6g (Exponent bis zum Erreichen der Rechenfestigkeit)\n",
        "     steigung = %.6g (Steigung ftd/fyk)\n",
    };
    Dump_Element_Header(stream, line);
    std::fprintf(stream, "     typ = %d, fkt = %d (%s)\n", line->flags & LAW_TYPE_MASK, Law_Function(line),
                 (line->flags & LAW_EXTERN) ? "extern" : "intern");
    std::fprintf(stream, "     name = %s\n", line->name != nullptr ? line->name : "???");
    for (int i = 0; i < 8; i++)
        std::fprintf(stream, PARAM_LINES[i], line->params[i]);
}

void Dump_Mask_Group(FILE* stream, const MaskGroup* group)
{
    if (stream == nullptr || group == nullptr)
        return;
    Dump_Element_Header(stream, group);
    Dump_Element_Header(stream, group->law);
    switch (group->kind) {
    case GROUP_POINTS: {
        int n = Count_Group_Points(group);
        std::fprintf(stream, " Querschnittspunktgruppe mit %d Punkten:\n", n);
        for (int i = 0; i < n; i++) {
            const GroupPoint* p = Get_Group_Point(group, i);
            std::fprintf(stream, " Flaeche %.6g bei ", p->area);
            Dump_Element_Header(stream, p->node);
        }
        break;
    }
    case GROUP_AREA: {
        int n = Count_Group_Edges(group);
        std::fprintf(stream, " Querschnittsflaeche mit %d Kanten:\n", n);
        for (int i = 0; i < n; i++)
            Dump_Element_Header(stream, Get_Group_Edge(group, i));
        break;
    }
    case GROUP_CIRCLE:
        std::fprintf(stream, " Querschnittskreis mit Radius %.6g und ", group->radius);
        Dump_Element_Header(stream, group->items);
        break;
    case GROUP_LINES: {
        int n = Count_Group_Lines(group);
        std::fprintf(stream, " Querschnittsliniengruppe mit %d Linien:\n", n);
        for (int i = 0; i < n; i++) {
            const GroupLine* l = Get_Group_Line(group, i);
            std::fprintf(stream, " Dicke %.6g bei ", l->thickness);
            Dump_Element_Header(stream, l->edge);
        }
        break;
    }
    default:
        break;
    }
}

void Dump_Section_Mask(FILE* stream, const SectionMask* mask)
{
    if (stream == nullptr || mask == nullptr)
        return;
    Dump_Element_Header(stream, mask);
    std::fprintf(stream, " Groesste interne Elementnummer: %d\n", mask->max_number);
    std::fprintf(stream, " *** %d Querschnittsknoten ***\n", Count_Mask_Nodes(mask));
    for (int i = 0; i < Count_Mask_Nodes(mask); i++)
        Dump_Mask_Node(stream, Get_Mask_Node(mask, i));
    std::fprintf(stream, " *** %d Querschnittskanten ***\n", Count_Mask_Edges(mask));
    for (int i = 0; i < Count_Mask_Edges(mask); i++)
        Dump_Mask_Edge(stream, Get_Mask_Edge(mask, i));
    std::fprintf(stream, " *** %d Spannungsdehnungslinien ***\n", Count_Mask_Laws(mask));
    for (int i = 0; i < Count_Mask_Laws(mask); i++)
        Dump_Stress_Strain_Line(stream, Get_Mask_Law(mask, i));
    std::fprintf(stream, " *** %d Querschnittsgruppen ***\n", Count_Mask_Groups(mask));
    for (int i = 0; i < Count_Mask_Groups(mask); i++)
        Dump_Mask_Group(stream, Get_Mask_Group(mask, i));
}
