#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The layers' check refuses what goes against the layers, and takes the program as it is.

    layers_check.py <check_layers.py> <src folder> <folder>=<layers below>=<Qt modules> ...

Runs the check on a copy of src/ as it is (it must pass), then on copies with one fault each
(it must fail and name the file and line of the fault)."""

import os
import shutil
import subprocess
import sys
import tempfile

CHECK, SRC, LAYERS = sys.argv[1], sys.argv[2], sys.argv[3:]

# A fault: the file it goes in, the line added, what the check must say.
FAULTS = [
    ("a widget include in the model", "model/optics.h", "#include <QtWidgets/QWidget>",
     "model/optics.h:1: model/ includes Qt Widgets"),
    ("a window include in the toolkit", "toolkit/look.h", '#include "window/form_didi.h"',
     "toolkit/look.h:1: toolkit/ includes from window/"),
    ("the classroom from the window", "window/form_didi.cpp", '#include "classroom/classroom.h"',
     "window/form_didi.cpp:1: window/ includes from classroom/"),
    ("the exercises from the model", "model/tasks.cpp", '#include "exercises/worksheet.h"',
     "model/tasks.cpp:1: model/ includes from exercises/"),
    ("a folder that is no layer", "extras/helper.h", "#pragma once", "extras/ is no layer"),
]


def check(src, layers):
    with tempfile.TemporaryDirectory() as out:
        run = subprocess.run([sys.executable, CHECK, src, os.path.join(out, "stamp"), *layers],
                             capture_output=True, text=True, check=False)
        return run.returncode, run.stdout + run.stderr


def main():
    failures = []
    with tempfile.TemporaryDirectory() as work:
        clean = os.path.join(work, "clean")
        shutil.copytree(SRC, clean)
        status, said = check(clean, LAYERS)
        if status != 0:
            failures.append(f"the program as it is was refused: {said}")
        for name, path, line, expected in FAULTS:
            copy = os.path.join(work, name.replace(" ", "-"))
            shutil.copytree(SRC, copy)
            target = os.path.join(copy, path)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            before = open(target, encoding="utf-8").read() if os.path.exists(target) else ""
            with open(target, "w", encoding="utf-8") as f:
                f.write(line + "\n" + before)
            status, said = check(copy, LAYERS)
            if status == 0 or expected not in said:
                failures.append(f"{name}: exit status {status}, said: {said.strip()}")
        # Two layers that link each other.
        circle = [s.replace("toolkit==", "toolkit=model=").replace("model==", "model=toolkit=") for s in LAYERS]
        status, said = check(clean, circle)
        if status == 0 or "circle" not in said:
            failures.append(f"layers in a circle: exit status {status}, said: {said.strip()}")
    for f in failures:
        print("FAIL:", f)
    print(f"{len(FAULTS) + 2 - len(failures)} of {len(FAULTS) + 2} passed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
