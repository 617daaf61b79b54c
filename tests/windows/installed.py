#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows installer under Wine, as school IT and a teacher use it:

    installed.py SETUP_EXE REFERENCE_DIR OUT_DIR     (WINEPREFIX a new prefix, DISPLAY set)

installs silently (/S), checks the installed files, the Start menu entry and the entry
in "Apps & Features"; starts the installed program and drives it through the steps of
actions.json (tests/steps/drive_window.py): the start message shows, a click on
"Myopie" moves the far-point marker R, and every picture equals the Linux program's
picture in REFERENCE_DIR. Case files: the installer registers *.lumetra for the
program, and opening a case as Explorer does (a double click: `start` on the file)
shows what the program shows with the case named on its command line. Then it
uninstalls silently and checks that nothing is left, the file type included. Last, an
installation for the current user registers the type there, and its uninstaller
leaves the extension alone once another program has taken it over.
Prints one line per check and "N passed, N failed"; exits non-zero on a failure.
"""
import json
import os
import shutil
import subprocess
import sys
import time

from wine_support import (check, differing_pixels, files_under, finish, reg_default, reg_key_exists,
                          start_menu_links, wine)

setup, reference, out = sys.argv[1], sys.argv[2], sys.argv[3]
here = os.path.dirname(os.path.abspath(__file__))
prefix = os.environ["WINEPREFIX"]
install_dir = os.path.join(prefix, "drive_c", "Program Files", "Lumetra")
uninstall_key = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Lumetra"
case_source = os.path.join(here, "..", "data", "case-v1.lumetra")
os.makedirs(out, exist_ok=True)


def lumetra_windows():
    """The visible windows of the Lumetra processes: (window, geometry)."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "lumetra"],
                           capture_output=True, text=True).stdout.split()
    windows = []
    for win in found:
        result = subprocess.run(["xdotool", "getwindowgeometry", "--shell", win], capture_output=True, text=True)
        if result.returncode == 0:
            windows.append((win, {k: int(v) for k, v in (line.split("=") for line in result.stdout.split())
                                  if k != "WINDOW"}))
    return windows


def wait_for_window(wanted, timeout=60):
    until = time.time() + timeout
    while time.time() < until:
        for win, geometry in lumetra_windows():
            if wanted(win, geometry):
                return win, geometry
        time.sleep(0.3)
    return None, None


def press_return_in(geometry):
    # Without a window manager the keyboard follows the pointer.
    subprocess.run(["xdotool", "mousemove", str(geometry["X"] + geometry["WIDTH"] // 2),
                    str(geometry["Y"] + geometry["HEIGHT"] // 2)], check=True)
    subprocess.run(["xdotool", "key", "Return"], check=True)


def shot_of(geometry, path):
    subprocess.run(["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (geometry["WIDTH"], geometry["HEIGHT"],
                    geometry["X"], geometry["Y"]), "+repage", path], check=True)
    with open(path, "rb") as f:
        return f.read()


def settled(geometry, path, limit=30):
    """Waits until the window at `geometry` shows what it showed more than a second before
    (a text cursor's blink repeats too, a window still being drawn does not). Returns
    whether it did."""
    seen = []
    until = time.time() + limit
    while time.time() < until:
        now = time.time()
        picture = shot_of(geometry, path)
        if any(p == picture for t, p in seen if now - t >= 1.2):
            return True
        seen.append((now, picture))
        time.sleep(0.3)
    return False


def dismiss(win, geometry, limit=60):
    """Return over the message until it goes. A key that Wine hands on before the message
    takes the keyboard is lost: after a generous wait it is pressed again."""
    until = time.time() + limit
    while time.time() < until:
        press_return_in(geometry)
        gone_by = min(until, time.time() + 10)
        while time.time() < gone_by:
            if not any(w == win for w, _ in lumetra_windows()):
                return True
            time.sleep(0.3)
    return False


def open_case_and_look(launch, name):
    """Starts the program by `launch` with a case and goes through what a user sees:
    the start message, then the case's title and note in a message, then the window
    with the case. Returns the screenshots (the case's message on the whole screen,
    shots of the window's client area), or None where the program did not get that far.
    Each step waits for the state it needs, with a generous limit."""
    launcher = subprocess.Popen(["wine", *launch], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    scratch = os.path.join(out, "settling-%s.png" % name)
    start_message, geometry = wait_for_window(lambda w, g: g["WIDTH"] < 1000)
    message_shot = window_shot = None
    if start_message and settled(geometry, scratch) and dismiss(start_message, geometry):
        case_message, geometry = wait_for_window(lambda w, g: w != start_message and g["WIDTH"] < 1000, 30)
        if case_message and settled(geometry, scratch):
            message_shot = os.path.join(out, "case-message-%s.png" % name)
            subprocess.run(["import", "-window", "root", message_shot], check=True)
            main = None
            if dismiss(case_message, geometry):
                main, geometry = wait_for_window(lambda w, g: g["WIDTH"] >= 1000, 30)
            if main:
                client = dict(geometry, WIDTH=1608, HEIGHT=850)
                settled(client, scratch)
                # Four shots over more than one blink of the text cursor in the box
                # that has the focus: two runs have a pair in the same phase.
                window_shot = []
                for i in range(4):
                    window_shot.append(os.path.join(out, "case-window-%s-%d.png" % (name, i)))
                    shot_of(client, window_shot[-1])
                    time.sleep(0.3)
    # The program is ended by the process id its windows carry.
    for win, _ in lumetra_windows():
        pid = subprocess.run(["xdotool", "getwindowpid", win], capture_output=True, text=True).stdout.strip()
        if pid.isdigit():
            subprocess.run(["kill", pid])
    launcher.wait(timeout=60)
    subprocess.run(["wineserver", "-w"], timeout=120)
    return message_shot, window_shot


# Silent installation, as school IT does it.
wine(setup, "/S")
files = files_under(install_dir)
for needed in ["lumetra.exe", "Uninstall.exe", "Qt6Core.dll", "Qt6Gui.dll", "Qt6Widgets.dll",
               "platforms/qwindows.dll", "styles/qwindowsvistastyle.dll", "libstdc++-6.dll",
               "third-party-notices.txt"]:
    check(needed in files, "installed: " + needed)
check(len(start_menu_links()) == 1, "a Start menu entry", ", ".join(start_menu_links()))
query = wine("reg", "query", uninstall_key)
check("Lumetra" in query.stdout and "Uninstall.exe" in query.stdout, 'an entry in "Apps & Features"',
      " ".join(query.stdout.split())[:200])

# The installed program, driven as a user drives it.
shots = os.path.join(out, "pictures")
drive = subprocess.run([sys.executable, os.path.join(here, "..", "steps", "drive_window.py"), shots,
                        "wine", os.path.join(install_dir, "lumetra.exe"), "--lang", "de"],
                       capture_output=True, text=True, timeout=600)
print(drive.stdout, end="")
check(drive.returncode == 0, "the installed program starts and is driven through the steps", drive.stderr[-500:])
report_file = os.path.join(shots, "report.json")
report = json.load(open(report_file)) if os.path.exists(report_file) else {}
first = report.get("first_window", [0, 0])
check(0 < first[0] < 800 and 0 < first[1] < 400, "the start message shows first, before the window",
      "the first window: %d x %d" % tuple(first))
# The far-point marker R stands at infinity at the start and moves right with myopia.
at_infinity = "60x50+20+215"
check(differing_pixels(os.path.join(shots, "screen-start.png"), os.path.join(shots, "screen-myopia-slider.png"),
                       at_infinity) > 50,
      'a click on "Myopie" moves the far-point marker R away from infinity')
# The pictures, as the program copies them; the screenshots around them show the
# platform's own text rendering.
pictures = sorted(f for f in os.listdir(reference) if f.endswith(".png") and not f.startswith("screen-")) \
    if os.path.isdir(reference) else []
check(len(pictures) > 0, "the Linux program's pictures to compare with", reference)
for name in pictures:
    mine = os.path.join(shots, name)
    n = differing_pixels(mine, os.path.join(reference, name)) if os.path.exists(mine) else -1
    check(n == 0, 'picture "%s" equals the Linux picture' % name[:-4], "%d pixels differ" % n)

# Case files: the installer registers *.lumetra for the installed program (for all
# users here: HKLM), and a double click on a case opens it.
classes = r"HKLM\Software\Classes"
exe = r"C:\Program Files\Lumetra\lumetra.exe"
extension = reg_default(classes + r"\.lumetra")
check(extension == "Lumetra.Case", "*.lumetra is registered as the file type Lumetra.Case", repr(extension))
command = reg_default(classes + r"\Lumetra.Case\shell\open\command")
check(command == '"%s" "%%1"' % exe, "Lumetra.Case opens with the installed lumetra.exe", repr(command))
icon = reg_default(classes + r"\Lumetra.Case\DefaultIcon")
check(icon == exe + ",0", "Lumetra.Case shows the program's icon", repr(icon))
type_name = reg_default(classes + r"\Lumetra.Case")
check(type_name in ("Lumetra case", "Lumetra-Fall"), "Explorer names the type", repr(type_name))
check(reg_key_exists(classes + r"\.lumetra\OpenWithProgids"), 'Lumetra is offered under "Open with" for cases')

# A case in a folder whose name has a space, opened as Explorer opens it: `start`
# on the file, which goes through the file type alone.
folder = os.path.join(prefix, "drive_c", "Unterricht Optik")
os.makedirs(folder, exist_ok=True)
case_path = os.path.join(folder, "Myopie korrigiert.lumetra")
shutil.copy(case_source, case_path)
by_file = open_case_and_look(["start", "/unix", case_path], "opened")
check(by_file[0] is not None and by_file[1] is not None,
      "opening the case starts Lumetra: its start message, then the case's title and note, then the window")
# The same case named on the program's command line is the picture to compare with.
by_command_line = open_case_and_look([os.path.join(install_dir, "lumetra.exe"),
                                      r"C:\Unterricht Optik\Myopie korrigiert.lumetra"], "command-line")
start_screen = os.path.join(shots, "screen-start.png")
if by_file[1] and by_command_line[1]:
    n = min(differing_pixels(shot, start_screen) for shot in by_file[1])
    check(n > 5000, "the window opened with the case no longer shows the start picture", "%d pixels differ" % n)
    n = min(differing_pixels(a, b) for a in by_file[1] for b in by_command_line[1])
    check(n == 0, "the window opened with the case equals the window of `lumetra.exe CASE`",
          "%d pixels differ" % n)
    n = differing_pixels(by_file[0], by_command_line[0])
    check(n == 0, "the case's title and note show as with `lumetra.exe CASE`", "%d pixels differ" % n)
else:
    check(False, "the window opened with the case, compared with that of `lumetra.exe CASE`",
          "the program started from its command line: %s" % (by_command_line,))

# Silent uninstallation: nothing of Lumetra is left.
wine(os.path.join(install_dir, "Uninstall.exe"), "/S")
subprocess.run(["wineserver", "-w"])
left = files_under(install_dir)
check(not os.path.exists(install_dir) and not left, "the uninstaller removes every installed file",
      ", ".join(left[:10]))
check(not start_menu_links(), "the uninstaller removes the Start menu entry")
check(wine("reg", "query", uninstall_key).returncode != 0, 'the uninstaller removes the entry in "Apps & Features"')
check(not reg_key_exists(classes + r"\.lumetra") and not reg_key_exists(classes + r"\Lumetra.Case"),
      "the uninstaller removes the file type of cases")

# For the current user alone: the file type in that user's classes. Once another
# program has taken *.lumetra over, the uninstaller leaves the extension to it and
# takes away only Lumetra's own type.
user_classes = r"HKCU\Software\Classes"
user_uninstall_key = uninstall_key.replace("HKLM", "HKCU", 1)
wine(setup, "/S", "/CurrentUser")
user_command = reg_default(user_classes + r"\Lumetra.Case\shell\open\command") or ""
check(reg_default(user_classes + r"\.lumetra") == "Lumetra.Case" and user_command.endswith(r'\lumetra.exe" "%1"')
      and not reg_key_exists(classes + r"\.lumetra"),
      "installed for the current user, *.lumetra is registered for that user alone", repr(user_command))
wine("reg", "add", user_classes + r"\.lumetra", "/ve", "/d", "Other.Case", "/f")
uninstaller = user_command.split('"')[1].rsplit("\\", 1)[0] + r"\Uninstall.exe" if '"' in user_command else ""
uninstaller_unix = subprocess.run(["winepath", "-u", uninstaller], capture_output=True, text=True).stdout.strip()
wine(uninstaller_unix, "/CurrentUser", "/S")
subprocess.run(["wineserver", "-w"])
check(not reg_key_exists(user_uninstall_key), "the current user's uninstaller ran", uninstaller)
check(reg_default(user_classes + r"\.lumetra") == "Other.Case" and not reg_key_exists(user_classes + r"\Lumetra.Case"),
      "the uninstaller leaves *.lumetra to the program that took it over and removes Lumetra.Case",
      repr(reg_default(user_classes + r"\.lumetra")))
finish()
