#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads Lumetra's window the way a screen reader does: over AT-SPI.

Runs inside a D-Bus session on an X display (accessibility_tree.sh provides
both). Starts Lumetra, closes its start message through AT-SPI, then checks the
tree of the window: the controls of the table that the page's test in the
browser reads too (accessible_controls.json) with their roles, names, values
and states, every control there with a German name, every box naming its unit and offers its value as text, the mode buttons are radio buttons, and
pressing "Myopie" through AT-SPI changes the values a user hears. In
"Didi-Gebiete" the tabs in the tree are the tabs on the screen: after an
addition is typed, a tab that appeared is found and clicked by its position.
Then Lumetra started in English reads the table's controls with their English
names, values and descriptions, in the window and in the exercises window.
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

# The controls and their states, shared with the page's test in the browser.
TABLE = json.load(open(os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "accessible_controls.json"),
                       encoding="utf-8"))
UNIT = re.compile(r" in (dpt|m|cm|mm|Grad)$")
BOXES = 40  # number boxes of the window


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def wait_for(what, probe, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            found = probe()
        except Exception:  # the tree changes while it is read
            found = None
        if found:
            return found
        time.sleep(0.2)
    fail("timed out waiting for " + what)


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def text_of(node):
    t = node.queryText()
    return t.getText(0, t.characterCount)


def lumetra_app(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def top_level(app, roles):
    for i in range(app.childCount):
        w = app.getChildAtIndex(i)
        if w is not None and w.getRoleName() in roles and showing(w):
            return w
    return None


def extents(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def contains(outer, inner):
    ox, oy, ow, oh = outer
    ix, iy, iw, ih = inner
    return ox <= ix and oy <= iy and ix + iw <= ox + ow and iy + ih <= oy + oh


def click_at(x, y):
    """A click of the mouse at a place on the screen, as a user gives it."""
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)


def shown_tabs(window):
    """The page tab list of the range pages and the tabs it shows."""
    lists = [n for n in descendants(window) if n.getRoleName() == "page tab list" and showing(n)]
    if len(lists) != 1:
        return None
    tab_list = lists[0]
    tabs = [tab_list.getChildAtIndex(i) for i in range(tab_list.childCount)]
    return tab_list, [t for t in tabs if t is not None and t.getRoleName() == "page tab" and showing(t)]


def find(nodes, name, role):
    for n in nodes:
        if n.name == name and n.getRoleName() == role:
            return n
    return None


def by_name(nodes, name, role):
    found = find(nodes, name, role)
    if found is None:
        fail(f"no {role} named {name!r}")
    return found


def check_table(nodes, rows, language="de"):
    """Every control of the shared table is read with its role, name, value and states."""
    for row in rows:
        if row.get("pageOnly"):
            continue
        node = by_name(nodes, row[language], row["role"])
        state = node.getState()
        what = f"{row['role']} {row[language]!r}"
        if "checked" in row and state.contains(pyatspi.STATE_CHECKED) != row["checked"]:
            fail(f"{what} is read as {'not ' if row['checked'] else ''}checked")
        if "readOnly" in row and state.contains(pyatspi.STATE_READ_ONLY) != row["readOnly"]:
            fail(f"{what} is read as {'editable' if row['readOnly'] else 'read-only'}")
        if state.contains(pyatspi.STATE_ENABLED) == row.get("disabled", False):
            fail(f"{what} is read as {'enabled' if row.get('disabled') else 'disabled'}")
        if "value" in row and text_of(node) != row["value"][language]:
            fail(f"{what} reads {text_of(node)!r}, not {row['value'][language]!r}")
        if "description" in row and row["description"][language] not in node.description:
            fail(f"{what} describes itself as {node.description!r}")
        for key, read in (("number", "currentValue"), ("minimum", "minimumValue"), ("maximum", "maximumValue")):
            if key in row and getattr(node.queryValue(), read) != row[key]:
                fail(f"{what} has the {read} {getattr(node.queryValue(), read)}, not {row[key]}")


def start(arguments, env, message_start):
    """Lumetra started; its start message read and closed through its OK button."""
    env = dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    proc = subprocess.Popen([sys.argv[1]] + arguments, env=env)
    try:
        app = wait_for("Lumetra on the accessibility bus", lambda: lumetra_app(proc.pid), 30)
        message = wait_for("the start message", lambda: top_level(app, {"alert", "dialog"}), 30)
        texts = [n.name for n in descendants(message)]
        if not any(t.startswith(message_start) for t in texts):
            fail("start message reads " + repr(texts))
        ok = by_name(list(descendants(message)), "OK", "push button")
        ok.queryAction().doAction(0)
        window = wait_for("the window", lambda: top_level(app, {"frame"}), 30)
        if window.name != "Lumetra":
            fail("the window reads " + repr(window.name))
    except BaseException:
        stop(proc)
        raise
    return proc, app, window


def stop(proc):
    proc.terminate()
    try:
        proc.wait(10)
    except subprocess.TimeoutExpired:
        proc.kill()


def exercises_window(app, title):
    return wait_for("the exercises window", lambda: next(
        (app.getChildAtIndex(i) for i in range(app.childCount) if app.getChildAtIndex(i) is not None
         and app.getChildAtIndex(i).name == title and showing(app.getChildAtIndex(i))), None), 10)


def english():
    """The controls of the table read with their English names, values and descriptions,
    in the window and in the exercises window, from a program started in English with
    settings of its own (the German run keeps an answer given in its exercises)."""
    settings = tempfile.mkdtemp()
    proc, app, window = start(["--lang", "en"], dict(os.environ, XDG_CONFIG_HOME=settings), "Window size")
    try:
        nodes = [n for n in descendants(window) if showing(n)]
        check_table(nodes, TABLE["window"], "en")
        # Into a box, so that F9 reaches the window.
        x, y, w, h = extents(by_name(nodes, "Ocular refraction AR in dioptres", "text"))
        click_at(x + w // 2, y + h // 2)
        subprocess.run(["xdotool", "key", "F9"], check=True)
        exercises = exercises_window(app, "Exercises")
        check_table([n for n in descendants(exercises) if showing(n)], TABLE["exercises"], "en")
    finally:
        stop(proc)
        shutil.rmtree(settings, ignore_errors=True)


def main():
    proc, app, window = start([], os.environ, "Fenstergröße")
    try:
        # Hidden controls are in the tree as well, so the whole window is read.
        every = wait_for("the window's controls", lambda: list(descendants(window)) or None, 30)
        nodes = [n for n in every if showing(n)]
        check_table(nodes, TABLE["window"])

        # Every object but the page control's inner stack has a name.
        unnamed = sorted({n.getRoleName() for n in every if n.getRoleName() != "layered pane" and not n.name.strip()})
        if unnamed:
            fail("objects without a name, of the roles " + ", ".join(unnamed))
        boxes = [n for n in every if n.getRoleName() == "text"]
        if len(boxes) != BOXES:
            fail(f"{len(boxes)} boxes in the tree, not {BOXES}")
        without_unit = [n.name for n in boxes if not UNIT.search(n.name)]
        if without_unit:
            fail("boxes without a unit: " + ", ".join(without_unit))
        if len({n.name for n in boxes}) != len(boxes):
            fail("two boxes read the same name")

        # The marks of everyday objects are switched by a check box, read by its name.
        objects = [n for n in every if n.getRoleName() == "check box" and n.name.startswith("Gegenstände")]
        if len(objects) != 1:
            fail("check boxes of the objects: " + repr([n.name for n in objects]))
        modes = [n for n in nodes if n.getRoleName() == "radio button" and n.name.startswith("Darstellung")]
        if len(modes) != 5:
            fail("display modes read as radio buttons: " + repr([m.name for m in modes]))
        checked = [m.name for m in modes if m.getState().contains(pyatspi.STATE_CHECKED)]
        if checked != ["Darstellung ohne Strahlen"]:
            fail("checked display mode: " + repr(checked))
        by_name(nodes, "Anzeige aktualisieren", "push button")
        by_name(nodes, "Fernpunktrefraktion AR in dpt", "text")
        power = by_name(nodes, "Brechkraft des Auges D in dpt", "text")
        focal = by_name(nodes, "Bildseitige Brennweite des Auges f' in mm", "text")
        if (text_of(power), text_of(focal)) != ("59,74", "22,36"):
            fail(f"D and f' read {text_of(power)!r} and {text_of(focal)!r}")

        # "Myopie" pressed through AT-SPI: the values read change with it.
        myopia = by_name(nodes, "Refraktion Myopie", "radio button")
        action = myopia.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        action.doAction(names.index("press") if "press" in names else 0)
        wait_for("D of the myopic eye", lambda: text_of(power) == "59,99", 10)
        if not myopia.getState().contains(pyatspi.STATE_CHECKED):
            fail("Myopie is not read as checked")

        # "Didi-Gebiete": three tabs on the screen, and three in the tree.
        by_name(nodes, "Darstellung Didi-Gebiete (Bereiche deutlichen Sehens)", "radio button").queryAction().doAction(0)
        first = ["ohne Anzeige", "ohne Korrektion (s. c.)", "mit Fernkorrektion (c. c.)"]
        tab_list, tabs = wait_for("the three range tabs",
                                  lambda: (lambda r: r if r and [t.name for t in r[1]] == first else None)(shown_tabs(window)), 10)
        # An addition typed and the box left with Tab, as a user does: five more tabs appear.
        add = wait_for("the box Add", lambda: find([n for n in descendants(window) if showing(n)],
                                                    "Addition Add der Verordnung in dpt", "text"), 10)
        x, y, w, h = extents(add)
        click_at(x + w // 2, y + h // 2)
        subprocess.run(["xdotool", "key", "ctrl+a", "type", "2"], check=True)
        subprocess.run(["xdotool", "key", "Tab"], check=True)
        tab_list, tabs = wait_for("eight range tabs", lambda: (lambda r: r if r and len(r[1]) == 8 else None)(shown_tabs(window)), 10)
        names = [t.name for t in tabs]
        if names[3:] != ["Lesebrille", "Bifokalbrille", "Trifokalbrille", "Gleitsichtbrille", "Nahkomfortglas"]:
            fail("range tabs read " + repr(names))
        # Every tab has its place, inside the tab list, side by side.
        places = [extents(t) for t in tabs]
        if any(p[2] <= 0 or p[3] <= 0 or not contains(extents(tab_list), p) for p in places):
            fail(f"tab places {places} in the tab list at {extents(tab_list)}")
        if any(a[0] + a[2] > b[0] for a, b in zip(places, places[1:])):
            fail(f"tabs overlap: {places}")
        # "Lesebrille", reached by its position and clicked there.
        x, y, w, h = places[names.index("Lesebrille")]
        found = tab_list.queryComponent().getAccessibleAtPoint(x + w // 2, y + h // 2, pyatspi.DESKTOP_COORDS)
        if found is None or found.name != "Lesebrille":
            fail("at the place of Lesebrille the tree has " + repr(found and found.name))
        click_at(x + w // 2, y + h // 2)
        reading = tabs[names.index("Lesebrille")]
        wait_for("Lesebrille chosen", lambda: reading.getState().contains(pyatspi.STATE_SELECTED), 10)
        wait_for("the page of the reading glasses", lambda: find([n for n in descendants(window) if showing(n)],
                 "Nahpunktweite aPccN mit Lesebrille in m", "text"), 10)

        # The exercises (F9): the task is read with its answer box, the feedback as
        # its text, and "Lösung zeigen" pressed through AT-SPI gives the solution.
        subprocess.run(["xdotool", "key", "F9"], check=True)
        exercises = exercises_window(app, "Übungen")
        parts = [n for n in descendants(exercises) if showing(n)]
        check_table(parts, TABLE["exercises"])
        answer = by_name(parts, "S' in dpt", "text")  # the first task of every set asks for S'
        if "auf 0,01 dpt" not in answer.description:
            fail("the answer box describes itself as " + repr(answer.description))
        x, y, w, h = extents(answer)
        click_at(x + w // 2, y + h // 2)
        subprocess.run(["xdotool", "type", "999"], check=True)
        subprocess.run(["xdotool", "key", "Return"], check=True)
        wait_for("the feedback read", lambda: find([n for n in descendants(exercises) if showing(n)],
                 "Nicht richtig. Rechnen Sie noch einmal nach, oder lassen Sie sich die Lösung zeigen.", "label"), 10)
        by_name(parts, "Lösung zeigen", "push button").queryAction().doAction(0)
        solution = by_name(parts, "Lösung", "text")
        wait_for("the solution read", lambda: "S' = 1 / (e + 1,5 mm + aR)" in text_of(solution), 10)

        print(f"ok: {len(every)} objects, all named; {len(boxes)} boxes with units; D reads {text_of(power)}; "
              f"tab Lesebrille at {places[3]} clicked; the exercises read their task, feedback and solution")
    finally:
        stop(proc)
    english()
    desktop = {part: [row for row in TABLE[part] if not row.get("pageOnly")] for part in ("window", "exercises")}
    print(f"ok: the {len(desktop['window'])} controls of the window and {len(desktop['exercises'])} of the exercises "
          "read in English too")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: accessibility_tree.py PATH-TO-LUMETRA")
    main()
