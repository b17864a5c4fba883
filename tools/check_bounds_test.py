#!/usr/bin/env python3
"""Test of tools/check_bounds.py: a copy of src/ with one probe (code added
to a file, a new file, or one comparison rewritten) must fail the check
exactly when the probe compares a throat, a weld length, a deep
penetration or a distance with a "not given" bound outside the gates and
the table, however the comparison is written, and must pass when the
comparison goes through a gate, is no such comparison, or is a tabled one
whose line has moved.

    python3 tools/check_bounds_test.py [REPO]     (exit code 1 on a failed case)
"""
import contextlib
import io
import os
import shutil
import sys
import tempfile

NEW = "stahl_ec3/komponenten/bounds_probe.cpp"


def _function(body):
    return "\nstatic int _Bounds_Probe(const EndPlateRecord* r, const WeldRecord* w, const FastenerConnection* c)\n" \
           "{\n    %s\n}\n" % body


# (how: "append" to a file / "prepend" to one / "replace" old by new in one,
#  file under src/, text (or (old, new)), whether the check must fail)
PROBES = [
    ("append", NEW, _function("return r->a_w > 0.1;"), True),
    ("append", NEW, _function("return r->a_st<=0.1;"), True),
    ("append", NEW, _function("return 0.001 >= w->l_w;"), True),
    ("append", NEW, _function("return std::fabs(c->e1_1) < 0.01;"), True),
    ("append", NEW, _function("return r->p[2] <= 0;"), True),
    ("append", NEW, _function("return r->a_f > WELD_THROAT_NOT_GIVEN;"), True),
    ("append", NEW, _function("return c->p2 > DISTANCE_NOT_GIVEN;"), True),
    ("append", NEW, _function("double a = r->a_f;\n    return a != 0.0;"), True),
    # every named bound
    ("append", NEW, _function("return w->l_w > WELD_LENGTH_NOT_GIVEN;"), True),
    ("append", NEW, _function("return r->a_st <= WELD_THROAT_NONE;"), True),
    # a bound however it is spelt reads as the plain one
    ("append", NEW, _function("return r->a_w > 0.10;"), True),
    ("append", NEW, _function("return r->a_w > 1e-1;"), True),
    ("append", NEW, _function("return r->a_w > 0.1f;"), True),
    ("append", NEW, _function("return .1 < r->a_w;"), True),
    ("append", NEW, _function("return (r->a_w) > 0.1;"), True),
    ("append", NEW, _function("return std::abs(c->p1) > 0.1;"), True),
    ("append", NEW, _function("return abs(c->p1) > 1E-3;"), True),
    ("append", NEW, _function("return c->e1_1 <= 0.;"), True),
    # ... and a number that is no bound stays none, however it is spelt
    ("append", NEW, _function("return r->a_w > 0.15;"), False),
    ("append", NEW, _function("return r->a_w > 1e-2 * r->t_p;"), False),
    ("append", NEW, _function("return r->a_w > 3.0;"), False),
    ("append", NEW, _function("return r->a_w > 10.1;"), False),
    ("append", NEW, _function("return Weld_Throat_In_Use(r->a_w, 4.0) > 0.1;"), False),
    ("append", NEW, _function("return Weld_Check_Runs(1, r->a_w) && Weld_Length_Given(w->l_w);"), False),
    ("append", NEW, _function("return Distance_Given(c->p1);"), False),
    # a fillet weld's deep penetration is read through its gate
    ("append", NEW, _function("return w->penetration > 0.1;"), True),
    ("append", NEW, _function("return 0.1 >= w->penetration;"), True),
    ("append", NEW, _function("return w->penetration <= WELD_PENETRATION_NOT_GIVEN;"), True),
    ("append", NEW, _function("return Weld_Penetration_Given(w->penetration);"), False),
    # the stiffeners' and ribs' cut-outs are distances too
    ("append", NEW, _function("return r->c_st > 0.01;"), True),
    ("append", NEW, _function("return 0.001 < r->c_R;"), True),
    ("append", NEW, _function("const double c = r->c_st;\n    return c <= 0.1;"), True),
    ("append", NEW, _function("return Distance_Given(r->c_st);"), False),
    # a transverse stiffener's length is read through its gate
    ("append", NEW, _function("const double l_st = r->t_p;\n    return l_st < 0.01;"), True),
    ("append", NEW, _function("return 0.1 <= r->l_st;"), True),
    ("append", NEW, _function("return r->l_st > STIFFENER_LENGTH_NOT_GIVEN;"), True),
    ("append", NEW, _function("return Stiffener_Length_Given(r->l_st);"), False),
    ("append", "stahl_ec3/komponenten/colweb_helpers.h", _function("return r->l_st < 0.1;"), False),
    # ... and its breadth through its own
    ("append", NEW, _function("const double b_st = st->b;\n    return b_st <= 0.01;"), True),
    ("append", NEW, _function("return b_st_given > STIFFENER_BREADTH_NOT_GIVEN;"), True),
    ("append", NEW, _function("return Stiffener_Breadth_Given(b_st);"), False),
    ("append", NEW, _function("return r->t_p > 0.1;"), False),
    ("append", NEW, _function("return r->t_p - 0.001 > r->a_w;"), False),
    ("append", NEW, _function("return r->a_w > 2.0 * 0.1 + 0.1 * r->t_p;"), False),
    ("append", NEW, _function("/* a_w > 0.1:\n       l_w <= 0.001 */\n    return 0; // e1 < 0.01"), False),
    ("append", NEW, _function("return Print(\"a > 0.1\", 'a') > 0;"), False),
    # the gates' own module compares with the bound
    ("append", "stahl_ec3/komponenten/weld_throat.cpp", _function("return r->a_w > 0.1;"), False),
    # a stand-alone module's page and the frame's folder are read too
    ("append", "tstub_module/weld_form.cpp", _function("return w->l_w < 0.1;"), True),
    ("append", "stahl_ec3/loadcheck.cpp", _function("return w->a <= 0.001;"), True),
    # a tabled comparison keeps its place when lines move above it ...
    ("prepend", "fasteners/fastconn_input.cpp", "\n\n\n", False),
    # ... but one more of it in the same function is a new place
    ("append", "fasteners/fastconn_protocol.cpp",
     "\nstatic int _Shear_Lines(const FastenerConnection* c)\n{\n    return c->p1 < 0.001;\n}\n", True),
    # a tabled comparison that is gone leaves a stale entry
    ("replace", "fasteners/fastconn_input.cpp",
     ("c->p1 < 0.001 && c->p2 < 0.001", "!Distance_Given(c->p1) && !Distance_Given(c->p2)"), True),
]


def _run(check, work):
    """The check's exit code and what it wrote, run on the copy."""
    out = io.StringIO()
    with contextlib.redirect_stdout(out):
        code = check.main([work])
    return code, out.getvalue()


def main(argv):
    repo = argv[0] if argv else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    sys.dont_write_bytecode = True
    sys.path.insert(0, os.path.join(repo, "tools"))
    import check_bounds as check
    failed = False
    with tempfile.TemporaryDirectory() as work:
        # the folders the check reads, no more
        for folder in check.FOLDERS:
            source = os.path.join(repo, "src", folder)
            target = os.path.join(work, "src", folder)
            os.makedirs(target, exist_ok=True)
            for name in os.listdir(source):
                if os.path.isfile(os.path.join(source, name)):
                    shutil.copy(os.path.join(source, name), target)
        code, text = _run(check, work)
        if code != 0:
            print("the check fails on the tree as it stands:\n%s" % text)
            return 1
        for how, path, text, must_fail in PROBES:
            probe = os.path.join(work, "src", path)
            kept = None
            if os.path.exists(probe):
                with open(probe, encoding="utf-8") as f:
                    kept = f.read()
            if how == "replace":
                if kept is None or text[0] not in kept:
                    print("%s: the text to replace is gone: %s" % (path, text[0]))
                    failed = True
                    continue
                changed = kept.replace(text[0], text[1])
            elif how == "prepend":
                changed = text + (kept or "")
            else:
                changed = (kept or "") + text
            with open(probe, "w", encoding="utf-8") as f:
                f.write(changed)
            code, output = _run(check, work)
            if kept is None:
                os.remove(probe)
            else:
                with open(probe, "w", encoding="utf-8") as f:
                    f.write(kept)
            named = "src/%s" % path in output
            if (code != 0) != must_fail or (must_fail and not named):
                print("%s %s %r: exit code %d, expected the check to %s\n%s"
                      % (how, path, text, code, "fail on it" if must_fail else "pass", output))
                failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
