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
actions = json.load(open(os.path.join(here, "actions.json")))
os.makedirs(out, exist_ok=True)


def xdo(*args):
    return subprocess.run(["xdotool", *args], check=True, capture_output=True, text=True).stdout


def windows_of(proc):
    """The visible windows of the program: of its process, else of its window class."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(proc.pid)],
                           capture_output=True, text=True).stdout.split()
    if not found:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "lumetra"],
                               capture_output=True, text=True).stdout.split()
    return found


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
    before = screen("start-message", 0, 0)
    xdo("key", "Return")  # closes the start message
    time.sleep(1.0)
    win = windows_of(proc)[-1]
    geometry = dict(line.split("=") for line in xdo("getwindowgeometry", "--shell", win).split())
    x0, y0 = int(geometry["X"]), int(geometry["Y"])
    report = {"start_message_pixels": differing(before, screen("window-whole-screen", 0, 0)),
              "client": [x0, y0]}
    xdo("windowfocus", "--sync", win)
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
            xdo("mousemove", str(x0 + 1400), str(y0 + 360), "click", "3")
            time.sleep(0.5)
            xdo("key", "Down", "Return")
            time.sleep(0.5)
            png = subprocess.run(["xclip", "-selection", "clipboard", "-t", "image/png", "-o"],
                                 check=True, capture_output=True).stdout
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
