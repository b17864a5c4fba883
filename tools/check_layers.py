#!/usr/bin/env python3
"""Include-graph check of src/: no include points to a higher folder.

The folders of src/ form layers, lowest first (LAYERS). A file may include
headers of its own folder and of lower ones. Of stahl_ec3/ the lower folders
may use the headers in OPEN_HEADERS only. Any other include of a higher
folder must stand in EXCEPTIONS with its reason, else the check fails, and
so does an include cycle through a module of NO_CYCLE_THROUGH. An
include is taken as the compiler finds it: beside the including file first
(so "../forms/x.h" counts as forms/x.h), then under src/.

    python3 tools/check_layers.py [REPO]       (exit code 1 on a violation)
    python3 tools/check_layers.py --list REPO  (every upward include, also the allowed ones)
"""
import os
import re
import sys

# Lowest first; main.cpp at the top of src/ stands above all of them.
LAYERS = [
    "platform",
    "base",
    "kwvlib",
    "itools",
    "formkit",
    "nad",
    "material",
    "qeltextr",
    "profiles",
    "fasteners",
    "sketches",
    "stahl_ec3",
    "forms",
    "tstub_module",
    "",
]

# Headers of stahl_ec3/ that every folder may include: the print-list writer,
# the verdict texts, the drawing helpers, the frame's small dialogs and the
# records of the basic components (the sketches draw them).
OPEN_HEADERS = [
    "stahl_ec3/textout.h",
    "stahl_ec3/verdict.h",
    "stahl_ec3/drawhelp.h",
    "stahl_ec3/enddlg.h",
    "stahl_ec3/boltgroup.h",
    "stahl_ec3/komponenten/*.h",
    # the blocks' declarations (they include nothing of the job): the
    # sketches read a switch at its declared meaning as the checks do
    "stahl_ec3/file_fields.h",
    # the reading of a kept switch at its declared meaning and its line
    # (it includes nothing of the job): the material, the profile and the
    # fastener say their own kept values
    "stahl_ec3/declared_in_use.h",
]

# (including file, included header) -> why it may point upward.
EXCEPTIONS = {
    ("formkit/posfile.cpp", "stahl_ec3/stahl_ec3.h"):
        "the position's print list is opened under the run's name (PRINT_SUFFIX)",
    ("profiles/profile_elements.h", "sketches/section_model.h"):
        "the profiles build the element model of a section, a record the sketches own",
    ("qeltextr/qsections_picture.cpp", "sketches/polygon_store.h"):
        "a section file's picture is drawn with the sketches' section model",
    ("qeltextr/qsections_picture.cpp", "sketches/section_faces.h"):
        "a section file's picture is drawn with the sketches' section model",
    ("qeltextr/qsections_picture.cpp", "sketches/section_model.h"):
        "a section file's picture is drawn with the sketches' section model",
    ("qeltextr/qsections_text.cpp", "sketches/section_model.h"):
        "a section file's text plots the sketches' section model",
    ("stahl_ec3/mainloop.cpp", "forms/compforms.h"):
        "the frame's page loop shows the component forms",
    ("stahl_ec3/mainloop.cpp", "forms/formconv.h"):
        "the main page's note under the proof switch stands one form note step down",
    ("stahl_ec3/stahl_ec3.cpp", "forms/compforms.h"):
        "the start-up moves the job between the forms and the records",
}

# The basic components (stahl_ec3/komponenten/) sit below the rest of
# stahl_ec3/, which dispatches to them: of it they use the open headers and
# these plain ones only, so that no include closes a cycle through the job.
KOMPONENTEN_MAY_USE = [
    "stahl_ec3/component_order.h",
    "stahl_ec3/prtctrl.h",
]

# Modules (a header with its source) that the components and the records
# below them use, and that must not reach back into what uses them: an
# include cycle through one ties the job, which dispatches to every
# component, to every component. A module's includes are those of its
# header and of its source.
NO_CYCLE_THROUGH = [
    "stahl_ec3/declared_in_use",
    "stahl_ec3/file_fields",
    "stahl_ec3/component_order",
    "stahl_ec3/prtctrl",
]

INCLUDE = re.compile(r'\s*#\s*include\s*"([^"]+)"')


def layer_of(path):
    folder = path.split("/")[0] if "/" in path else ""
    return LAYERS.index(folder) if folder in LAYERS else None


def is_open(header):
    for pattern in OPEN_HEADERS:
        if pattern.endswith("/*.h"):
            base = pattern[:-3]
            if header.startswith(base) and "/" not in header[len(base):] and header.endswith(".h"):
                return True
        elif header == pattern:
            return True
    return False


def resolve(src, path, written):
    """The header an include names, relative to src/, as the compiler finds
    it: beside the including file first (also through "../"), then under
    src/; None when it is neither (a header from outside src/)."""
    for header in (os.path.normpath(os.path.join(os.path.dirname(path), written)), os.path.normpath(written)):
        if header == ".." or header.startswith("../") or os.path.isabs(header):
            continue
        if os.path.isfile(os.path.join(src, header)):
            return header.replace(os.sep, "/")
    return None


def upward_includes(src):
    found = []
    for folder, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.relpath(os.path.join(folder, name), src).replace(os.sep, "/")
            own = layer_of(path)
            with open(os.path.join(src, path), encoding="utf-8", errors="replace") as f:
                for line in f:
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    header = resolve(src, path, m.group(1))
                    if header is None:
                        continue
                    target = layer_of(header)
                    if own is None or target is None or target <= own:
                        continue
                    found.append((path, header))
    return sorted(found)


def komponenten_includes(src):
    """The includes of stahl_ec3/komponenten/ that reach into the rest of
    stahl_ec3/ past its open and plain headers."""
    found = []
    top = os.path.join(src, "stahl_ec3", "komponenten")
    for name in sorted(os.listdir(top)) if os.path.isdir(top) else []:
        if not name.endswith((".cpp", ".h")):
            continue
        path = "stahl_ec3/komponenten/" + name
        with open(os.path.join(src, path), encoding="utf-8", errors="replace") as f:
            for line in f:
                m = INCLUDE.match(line)
                header = resolve(src, path, m.group(1)) if m else None
                if (header and header.startswith("stahl_ec3/") and not header.startswith("stahl_ec3/komponenten/")
                        and not is_open(header) and header not in KOMPONENTEN_MAY_USE):
                    found.append((path, header))
    return found


def module_includes(src):
    """Each module (a file's path under src/ without its ending) with the
    modules it includes, and for each such edge the file whose include
    makes it."""
    edges = {}
    for folder, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.relpath(os.path.join(folder, name), src).replace(os.sep, "/")
            module = os.path.splitext(path)[0]
            targets = edges.setdefault(module, {})
            with open(os.path.join(src, path), encoding="utf-8", errors="replace") as f:
                for line in f:
                    m = INCLUDE.match(line)
                    header = resolve(src, path, m.group(1)) if m else None
                    if header is None:
                        continue
                    target = os.path.splitext(header)[0]
                    if target != module:
                        targets.setdefault(target, path)
    return edges


def include_cycles(src):
    """For each module of NO_CYCLE_THROUGH that an include cycle passes
    through: the files of the shortest such cycle, each with the header it
    includes."""
    edges = module_includes(src)
    found = []
    for start in NO_CYCLE_THROUGH:
        if start not in edges:
            continue
        # breadth first from the module's own includes back to the module
        came_from = {start: None}
        queue = [start]
        cycle = None
        while queue and cycle is None:
            module = queue.pop(0)
            for target in sorted(edges.get(module, {})):
                if target == start:
                    cycle = [module]
                    break
                if target not in came_from:
                    came_from[target] = module
                    queue.append(target)
        if cycle is None:
            continue
        while came_from[cycle[0]] is not None:
            cycle.insert(0, came_from[cycle[0]])
        steps = []
        for i, module in enumerate(cycle):
            target = cycle[i + 1] if i + 1 < len(cycle) else start
            steps.append("src/%s -> %s" % (edges[module][target], target))
        found.append((start, steps))
    return found


def main(argv):
    listing = "--list" in argv
    args = [a for a in argv if a != "--list"]
    repo = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    src = os.path.join(repo, "src")
    unknown = sorted(d for d in os.listdir(src)
                     if os.path.isdir(os.path.join(src, d)) and d not in LAYERS)
    failed = False
    for d in unknown:
        print("src/%s: folder without a layer in tools/check_layers.py" % d)
        failed = True
    found = upward_includes(src)
    used = set()
    for path, header in found:
        if is_open(header):
            kind = "open"
        elif (path, header) in EXCEPTIONS:
            kind = "exception"
            used.add((path, header))
        else:
            kind = "violation"
            failed = True
        if listing or kind == "violation":
            print("%-10s src/%s -> %s" % (kind, path, header))
    for path, header in komponenten_includes(src):
        print("%-10s src/%s -> %s (a basic component reaches above itself)" % ("violation", path, header))
        failed = True
    for module, steps in include_cycles(src):
        print("%-10s include cycle through %s: %s" % ("violation", module, ", ".join(steps)))
        failed = True
    for path, header in sorted(set(EXCEPTIONS) - used):
        print("stale exception: src/%s -> %s" % (path, header))
        failed = True
    if listing:
        print("upward includes: %d (open headers %d, exceptions %d)"
              % (len(found), sum(1 for _, h in found if is_open(h)), len(used)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
