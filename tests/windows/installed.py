#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows installer under Wine, as school IT and a teacher use it:

    installed.py SETUP_EXE REFERENCE_DIR OUT_DIR     (WINEPREFIX a new prefix, DISPLAY set)

installs silently (/S), checks the installed files, the Start menu entry and the entry
in "Apps & Features"; starts the installed program and drives it through the steps of
actions.json (tests/steps/drive_window.py): the start message shows, a click on
"Myopie" moves the far-point marker R, and every picture equals the Linux program's
picture in REFERENCE_DIR; then uninstalls silently and checks that nothing is left.
Prints one line per check and "N passed, N failed"; exits non-zero on a failure.
"""
import json
import os
import subprocess
import sys

setup, reference, out = sys.argv[1], sys.argv[2], sys.argv[3]
here = os.path.dirname(os.path.abspath(__file__))
prefix = os.environ["WINEPREFIX"]
install_dir = os.path.join(prefix, "drive_c", "Program Files", "Lumetra")
uninstall_key = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Lumetra"
os.makedirs(out, exist_ok=True)
passed = failed = 0


def check(ok, what, detail=""):
    global passed, failed
    if ok:
        passed += 1
    else:
        failed += 1
    print("%s: %s%s" % ("PASS" if ok else "FAIL", what, " — " + detail if detail else ""), flush=True)


def wine(*args, timeout=300):
    result = subprocess.run(["wine", *args], capture_output=True, text=True, timeout=timeout)
    subprocess.run(["wineserver", "-w"], timeout=timeout)
    return result


def installed_files():
    found = []
    for root, _, files in os.walk(install_dir):
        found += [os.path.relpath(os.path.join(root, f), install_dir).replace(os.sep, "/") for f in files]
    return sorted(found)


def start_menu_links():
    links = []
    for root, _, files in os.walk(os.path.join(prefix, "drive_c")):
        links += [os.path.join(root, f) for f in files if f == "Lumetra.lnk"]
    return links


def differing_pixels(a, b, region=None):
    crop = ["-crop", region, "+repage"] if region else []
    result = subprocess.run(["convert", "(", a, *crop, ")", "(", b, *crop, ")", "-compose", "difference", "-composite",
                             "-threshold", "0", "-format", "%[fx:mean*w*h]", "info:"],
                            capture_output=True, text=True)
    try:
        return int(round(float(result.stdout.strip())))
    except ValueError:
        return -1


# Silent installation, as school IT does it.
wine(setup, "/S")
files = installed_files()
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
                        "wine", os.path.join(install_dir, "lumetra.exe")],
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

# Silent uninstallation: nothing of Lumetra is left.
wine(os.path.join(install_dir, "Uninstall.exe"), "/S")
subprocess.run(["wineserver", "-w"])
left = installed_files()
check(not os.path.exists(install_dir) and not left, "the uninstaller removes every installed file",
      ", ".join(left[:10]))
check(not start_menu_links(), "the uninstaller removes the Start menu entry")
check(wine("reg", "query", uninstall_key).returncode != 0, 'the uninstaller removes the entry in "Apps & Features"')
print("%d passed, %d failed" % (passed, failed))
sys.exit(1 if failed else 0)
