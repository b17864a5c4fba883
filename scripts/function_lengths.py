#!/usr/bin/env python3
"""Lengths of the function bodies in the .cpp files under a folder.

A function is a brace block at file scope (or inside a namespace or
extern "C" block) whose head holds a parameter list. Its length counts the
lines from the line with its name to the line with its closing brace.
Comments, string and character literals are blanked before the braces are
matched, so a brace inside them does not count.

    function_lengths.py [--list N] [--exclude PATH ...] [FOLDER]
"""
import os
import re
import sys


def _blank(text):
    """Text with comments and literals replaced by spaces (newlines kept)."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c == '"' and re.match(r'R"', text[max(0, i - 1):i + 1]) and False:
            pass
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            out.append(c + re.sub(r"[^\n]", " ", text[i + 1:j - 1]) + c)
            i = j
        elif c == "#" and (i == 0 or text[i - 1] == "\n"):
            j = i
            while True:
                k = text.find("\n", j)
                if k < 0:
                    k = n
                    break
                if text[k - 1] == "\\":
                    j = k + 1
                    continue
                break
            out.append(re.sub(r"[^\n]", " ", text[i:k]))
            i = k
        else:
            out.append(c)
            i += 1
    return "".join(out)


def functions(path):
    """(name, first line, length in lines) of each function in one file."""
    with open(path, encoding="utf-8", errors="replace") as f:
        text = _blank(f.read())
    found = []
    head_start = 0
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c in ";}":
            head_start = i + 1
        elif c == "{":
            head = text[head_start:i]
            words = head.split()
            if words and words[0] == "namespace" or head.strip().startswith('extern') \
                    and "(" not in head:
                head_start = i + 1          # descend: its contents are file scope
                i += 1
                continue
            depth, j = 1, i + 1
            while j < n and depth:
                if text[j] == "{":
                    depth += 1
                elif text[j] == "}":
                    depth -= 1
                j += 1
            m = re.search(r"([A-Za-z_][\w:~]*)\s*\(", head)
            is_function = (m is not None and "=" not in head[:m.start()]
                           and not re.match(r"\s*(struct|class|union|enum)\b", head))
            if is_function:
                name_at = head_start + m.start(1)
                first = text.count("\n", 0, name_at) + 1
                last = text.count("\n", 0, j - 1) + 1
                found.append((m.group(1), first, last - first + 1))
            head_start = j
            i = j
            continue
        i += 1
    return found


def main(argv):
    folder, listing, excluded = "src", 0, []
    args = list(argv)
    while args:
        a = args.pop(0)
        if a == "--list":
            listing = int(args.pop(0))
        elif a == "--exclude":
            excluded.append(os.path.normpath(args.pop(0)))
        else:
            folder = a
    rows = []
    for root, _, files in os.walk(folder):
        for name in sorted(files):
            if name.endswith(".cpp"):
                path = os.path.normpath(os.path.join(root, name))
                if path in excluded:
                    continue
                for fn, first, length in functions(path):
                    rows.append((length, path, first, fn))
    rows.sort(key=lambda r: (-r[0], r[1], r[2]))
    print("functions: %d  over 100 lines: %d  over 200 lines: %d"
          % (len(rows), sum(r[0] > 100 for r in rows), sum(r[0] > 200 for r in rows)))
    for length, path, first, fn in rows[:listing]:
        print("%5d  %s:%d  %s" % (length, path, first, fn))


if __name__ == "__main__":
    main(sys.argv[1:])
