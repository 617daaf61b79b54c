#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the program's layers before anything is compiled.

    check_layers.py <src folder> <stamp to write> <folder>=<layers below>=<Qt modules> ...

Each argument names a layer (a folder of src/), the layers it links (commas) and the Qt
modules it may use. Every source in src/ must include our headers only from its own
folder and from the layers below it (the layers it links, and theirs), and Qt's headers
only of its own modules (a module's folder, such as <QtWidgets/QWidget>; a bare class
header such as <QWidget> is refused by the compiler already, as the module's folder is
not on the layer's include path). The layers themselves must not link in a circle.
Writes the stamp when all holds; else names every offending include and fails."""

import os
import re
import sys

# What each Qt module brings of the others.
QT_BRINGS = {"Core": {"Core"}, "Gui": {"Core", "Gui"}, "Widgets": {"Core", "Gui", "Widgets"},
             "PrintSupport": {"Core", "Gui", "Widgets", "PrintSupport"}}
OUR_INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/[^"]+"')
QT_MODULE_INCLUDE = re.compile(r"^\s*#\s*include\s+<Qt(\w+)/")


def main():
    src, stamp, layers = sys.argv[1], sys.argv[2], sys.argv[3:]
    below, modules = {}, {}
    for layer in layers:
        folder, deps, qt = layer.split("=")
        below[folder] = {d for d in deps.split(",") if d}
        modules[folder] = set().union(*(QT_BRINGS.get(m, {m}) for m in qt.split(",") if m))

    # The layers in order, each after all it links: a circle leaves some out.
    order, placed = [], set()
    while len(order) < len(below):
        ready = [f for f in below if f not in placed and below[f] <= placed]
        if not ready:
            left = sorted(set(below) - placed)
            sys.exit("check_layers: the layers " + ", ".join(left) + " link each other in a circle")
        for f in sorted(ready):
            order.append(f)
            placed.add(f)
    reachable = {}
    for f in order:
        reachable[f] = set(below[f]).union(*(reachable[d] for d in below[f]))

    faults = []
    for root, _dirs, files in os.walk(src):
        rel = os.path.relpath(root, src)
        if rel == ".":
            continue
        layer = rel.split(os.sep)[0]
        for name in sorted(files):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.join(root, name)
            if layer not in below:
                faults.append(f"{os.path.relpath(path, src)}: the folder {layer}/ is no layer of the build")
                continue
            with open(path, encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    where = f"src/{os.path.relpath(path, src)}:{number}"
                    m = OUR_INCLUDE.match(line)
                    if m and m.group(1) != layer and m.group(1) not in reachable[layer]:
                        faults.append(f"{where}: {layer}/ includes from {m.group(1)}/, which is not below it")
                    m = QT_MODULE_INCLUDE.match(line)
                    if m and m.group(1) not in modules[layer]:
                        faults.append(f"{where}: {layer}/ includes Qt {m.group(1)}, which it does not use")
    if faults:
        sys.exit("check_layers: includes against the layers:\n  " + "\n  ".join(faults))
    with open(stamp, "w", encoding="utf-8") as f:
        f.write(" ".join(order) + "\n")


if __name__ == "__main__":
    main()
