# SPDX-License-Identifier: GPL-3.0-or-later
"""What the Windows package tests under Wine share: the check lines and their count,
running a Windows program, the files and Start menu entries of the prefix
(WINEPREFIX), comparing screenshots and reading the registry."""
import os
import subprocess
import sys

prefix = os.environ["WINEPREFIX"]
passed = failed = 0


def check(ok, what, detail=""):
    global passed, failed
    if ok:
        passed += 1
    else:
        failed += 1
    print("%s: %s%s" % ("PASS" if ok else "FAIL", what, " — " + detail if detail else ""), flush=True)


def finish():
    """Prints "N passed, N failed" and ends, non-zero after a failure."""
    print("%d passed, %d failed" % (passed, failed))
    sys.exit(1 if failed else 0)


def wine(*args, timeout=300):
    result = subprocess.run(["wine", *args], capture_output=True, text=True, timeout=timeout)
    subprocess.run(["wineserver", "-w"], timeout=timeout)
    return result


def files_under(folder):
    found = []
    for top, _, files in os.walk(folder):
        found += [os.path.relpath(os.path.join(top, f), folder).replace(os.sep, "/") for f in files]
    return sorted(found)


def start_menu_links():
    links = []
    for top, _, files in os.walk(os.path.join(prefix, "drive_c")):
        links += [os.path.join(top, f) for f in files if f == "Lumetra.lnk"]
    return links


def differing_pixels(a, b, region=None):
    """Pixels that differ between the pictures a and b (within `region`, an
    ImageMagick geometry); -1 when they cannot be compared."""
    crop = ["-crop", region, "+repage"] if region else []
    result = subprocess.run(["convert", "(", a, *crop, ")", "(", b, *crop, ")", "-compose", "difference", "-composite",
                             "-threshold", "0", "-format", "%[fx:mean*w*h]", "info:"],
                            capture_output=True, text=True)
    try:
        return int(round(float(result.stdout.strip())))
    except ValueError:
        return -1


def reg_default(key):
    """The default value of a registry key; None when the key is missing."""
    result = wine("reg", "query", key, "/ve")
    if result.returncode != 0:
        return None
    for line in result.stdout.splitlines():
        parts = line.strip().split("    ")
        if len(parts) >= 2 and parts[1].startswith("REG_"):
            return parts[2] if len(parts) > 2 else ""
    return ""


def reg_key_exists(key):
    return wine("reg", "query", key).returncode == 0
