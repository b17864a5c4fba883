#!/usr/bin/env python3
"""Test of tools/check_layers.py: a copy of src/ with one probe file added
(or one include added to an existing file) must fail the check exactly when
the probe's include points to a higher folder, however the include is
written, or closes an include cycle through a module that must have none.

    python3 tools/check_layers_test.py [REPO]     (exit code 1 on a failed case)
"""
import os
import shutil
import subprocess
import sys
import tempfile

# (probe file under src/, its include, whether the check must fail)
PROBES = [
    ("platform/layer_probe.cpp", "../stahl_ec3/job.h", True),
    ("platform/layer_probe.cpp", "stahl_ec3/job.h", True),
    ("platform/layer_probe.cpp", "../forms/load_headings.h", True),
    ("stahl_ec3/komponenten/layer_probe.cpp", "../../forms/compforms.h", True),
    ("stahl_ec3/komponenten/layer_probe.cpp", "../component_order.h", False),
    ("stahl_ec3/komponenten/layer_probe.cpp", "../job.h", True),
    ("forms/layer_probe.cpp", "../base/edition.h", False),
    ("forms/layer_probe.cpp", "compforms.h", False),
    ("material/layer_probe.cpp", "../stahl_ec3/declared_in_use.h", False),
    # an include added to an existing file: the module of the kept values
    # that the components and the records use must not reach the job
    ("stahl_ec3/declared_in_use.cpp", "job.h", True),
    ("stahl_ec3/declared_in_use.cpp", "komponenten/end_plate.h", True),
    ("stahl_ec3/declared_in_use.cpp", "textout.h", False),
]


def main(argv):
    repo = argv[0] if argv else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    checker = os.path.join(repo, "tools", "check_layers.py")
    failed = False
    with tempfile.TemporaryDirectory() as work:
        shutil.copytree(os.path.join(repo, "src"), os.path.join(work, "src"))
        for path, include, must_fail in PROBES:
            probe = os.path.join(work, "src", path)
            kept = None
            if os.path.exists(probe):
                with open(probe, encoding="utf-8") as f:
                    kept = f.read()
            with open(probe, "a" if kept is not None else "w", encoding="utf-8") as f:
                f.write('#include "%s"\n' % include)
            run = subprocess.run([sys.executable, checker, work], capture_output=True, text=True)
            if kept is None:
                os.remove(probe)
            else:
                with open(probe, "w", encoding="utf-8") as f:
                    f.write(kept)
            named = "src/%s" % path in run.stdout
            if (run.returncode != 0) != must_fail or named != must_fail:
                print("%s with #include \"%s\": exit code %d, expected the check to %s\n%s"
                      % (path, include, run.returncode, "fail on it" if must_fail else "pass", run.stdout))
                failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
