#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives a Lumetra window through actions.json on an X display (xdotool) and writes
the picture of every shot as PNG, copied out of the program by the picture's menu
(xclip reads the clipboard). The Linux program's pictures are the reference that the
browser's and the Windows program's pictures must equal.

    drive_window.py OUT_DIR COMMAND...      (DISPLAY set, e.g. under xvfb-run)

The window is the one of COMMAND's process, or, when that shows none (a Windows
program under Wine), the window titled "Lumetra". Its client area is found in a
screenshot by the start picture (LUMETRA_START_PICTURE, a PNG) when that is given.
"""
import json
import os
import subprocess
import sys
import time

here = os.path.dirname(os.path.abspath(__file__))
out, command = sys.argv[1], sys.argv[2:]
# The steps: actions.json, or the file LUMETRA_STEPS names (links.json: the situations
# that the browser test opens as links).
actions = json.load(open(os.environ.get("LUMETRA_STEPS") or os.path.join(here, "actions.json")))
os.makedirs(out, exist_ok=True)


def xdo(*args):
    return subprocess.run(["xdotool", *args], check=True, capture_output=True, text=True).stdout


def windows_of(proc):
    """The visible windows of the program: of its process, else of its window class
    (Wine names the process only of some of a program's windows)."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(proc.pid)],
                           capture_output=True, text=True).stdout.split()
    if not found:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "lumetra"],
                               capture_output=True, text=True).stdout.split()
    return found


def all_windows(proc):
    """Every visible window of the program, by process and by class."""
    found = set()
    for how in (["--pid", str(proc.pid)], ["--class", "lumetra"]):
        found |= set(subprocess.run(["xdotool", "search", "--onlyvisible", *how],
                                    capture_output=True, text=True).stdout.split())
    return found


def copy_picture(proc, x0, y0):
    """The picture as "Bild kopieren" puts it on the clipboard, as PNG; b"" if it never
    comes. A menu that was not yet ready for the keys (Wine on a busy machine) is
    closed and opened again."""
    for _ in range(3):
        # The clipboard is emptied first, so that only this copy can be read back.
        # Wine takes a changed clipboard over a moment later: the copy must come after that.
        subprocess.run(["xclip", "-selection", "clipboard", "-i", "/dev/null"], check=True)
        time.sleep(1.5)
        shown = all_windows(proc)
        xdo("mousemove", str(x0 + 1400), str(y0 + 360), "click", "3")
        for _ in range(40):  # the menu is a window of its own
            time.sleep(0.25)
            if len(all_windows(proc)) > len(shown):
                break
        time.sleep(0.8)
        xdo("key", "Down", "Return")
        for _ in range(20):
            time.sleep(0.25)
            # Wine offers the picture only to a reader that has asked what it offers.
            subprocess.run(["xclip", "-selection", "clipboard", "-t", "TARGETS", "-o"], capture_output=True)
            copied = subprocess.run(["xclip", "-selection", "clipboard", "-t", "image/png", "-o"],
                                    capture_output=True)
            if copied.returncode == 0 and copied.stdout.startswith(b"\x89PNG"):
                return copied.stdout
        xdo("key", "Escape")
    return b""


def geometry_of(win):
    result = subprocess.run(["xdotool", "getwindowgeometry", "--shell", win], capture_output=True, text=True)
    return dict(line.split("=") for line in result.stdout.split()) if result.returncode == 0 else {}


def main_window(proc, timeout=30):
    """The program's main window, once the start message has gone: its widest window."""
    until = time.time() + timeout
    while time.time() < until:
        wide = [w for w in windows_of(proc) if int(geometry_of(w).get("WIDTH", 0)) >= 1000]
        if wide:
            return wide[-1]
        time.sleep(0.3)
    sys.exit("the program's window did not show after its start message")


def screen(name, x0, y0):
    """A screenshot of the window's client area (at most 1608 x 850)."""
    path = os.path.join(out, "screen-%s.png" % name)
    subprocess.run(["import", "-window", "root", "-crop", "1608x850+%d+%d" % (x0, y0), "+repage", path],
                   check=True)
    return path


def differing(a, b):
    result = subprocess.run(["compare", "-metric", "AE", a, b, "null:"], capture_output=True, text=True)
    return int(float(result.stderr.split()[0]))


proc = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
try:
    win = None
    for _ in range(300):
        time.sleep(0.2)
        found = windows_of(proc)
        if found:
            win = found[-1]
            break
    if win is None:
        sys.exit("the program showed no window")
    time.sleep(2.0)
    first = geometry_of(win)  # the start message, shown before the window
    before = screen("start-message", 0, 0)
    xdo("key", "Return")  # closes the start message
    time.sleep(1.0)
    win = main_window(proc)
    time.sleep(0.5)
    geometry = geometry_of(win)
    x0, y0 = int(geometry["X"]), int(geometry["Y"])
    report = {"start_message_pixels": differing(before, screen("window-whole-screen", 0, 0)),
              "first_window": [int(first.get("WIDTH", 0)), int(first.get("HEIGHT", 0))],
              "client": [x0, y0]}
    # Without a window manager the keyboard follows the pointer, which the steps move
    # into the window (a focus set on the window would keep the keys from its menu).
    for step in actions["steps"]:
        if "click" in step:
            x, y = step["click"]
            xdo("mousemove", str(x0 + x), str(y0 + y), "click", "1")
        elif "keys" in step:
            xdo("key", "--delay", "60", *step["keys"])
        elif "type" in step:
            xdo("type", "--delay", "60", "--", step["type"])
        elif "shot" in step:
            # "Bild kopieren", the first command of the picture's menu (Ctrl+C would copy
            # the text of a number box that has the focus).
            time.sleep(0.3)
            png = copy_picture(proc, x0, y0)
            if not png:
                screen("failed", 0, 0)
                sys.exit("no picture on the clipboard after \"%s\" (the screen: screen-failed.png)" % step["shot"])
            with open(os.path.join(out, step["shot"] + ".png"), "wb") as f:
                f.write(png)
            screen(step["shot"], x0, y0)
            continue
        time.sleep(0.3)
    with open(os.path.join(out, "report.json"), "w") as f:
        json.dump(report, f)
finally:
    proc.kill()
    proc.wait()
