#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows Installer package under Wine, as school IT deploys it centrally:

    msi.py LUMETRA_MSI REFERENCE_DIR OUT_DIR     (WINEPREFIX a new prefix, DISPLAY set)

`msiexec /i … /qn` installs for the machine into Program Files\\Lumetra the same files
as the NSIS installer (the staged tree beside the package, BUILD_DIR/msi/staging),
with a Start menu entry, an entry in "Apps & Features" and the file type of cases;
the installed program starts, shows its start message and draws its pictures equal to
the Linux program's in REFERENCE_DIR. A package of a higher version, linked here from
the same .wxs with one file changed, replaces it in place: one Lumetra installed, the
old product gone, the new file there. `msiexec /x … /qn` then removes every file, the
Start menu entry and every registry key of Lumetra. An older package does not go over
a newer one.
Prints one line per check and "N passed, N failed"; exits non-zero on a failure.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

from wine_support import (check, differing_pixels, files_under, finish, reg_default, reg_key_exists,
                          start_menu_links, wine)

package, reference, out = os.path.abspath(sys.argv[1]), sys.argv[2], sys.argv[3]
here = os.path.dirname(os.path.abspath(__file__))
root = os.path.join(here, "..", "..")
build = os.path.dirname(package)
staging = os.path.join(build, "msi", "staging")
prefix = os.environ["WINEPREFIX"]
install_dir = os.path.join(prefix, "drive_c", "Program Files", "Lumetra")
uninstall_keys = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall"
classes = r"HKLM\Software\Classes"
exe = r"C:\Program Files\Lumetra\lumetra.exe"
# No menu entries of the test's installations on the machine that runs the test.
os.environ["WINEDLLOVERRIDES"] = ";".join(filter(None, [os.environ.get("WINEDLLOVERRIDES"),
                                                         "winemenubuilder.exe=d"]))
os.makedirs(out, exist_ok=True)


def msiexec(action, msi):
    windows_path = subprocess.run(["winepath", "-w", msi], capture_output=True, text=True).stdout.strip()
    return wine("msiexec", action, windows_path, "/qn").returncode


def installed_products():
    """The entries of "Apps & Features" named Lumetra: {key name: DisplayVersion}."""
    result = wine("reg", "query", uninstall_keys, "/s")
    products, key, values = {}, None, {}
    for line in result.stdout.splitlines() + [uninstall_keys + r"\end"]:
        if line.startswith("HKEY_") or line.startswith("HKLM"):
            if key and values.get("DisplayName") == "Lumetra":
                products[key.rsplit("\\", 1)[-1]] = values.get("DisplayVersion", "")
            key, values = line.strip(), {}
        else:
            parts = line.strip().split("    ")
            if len(parts) >= 3 and parts[1].startswith("REG_"):
                values[parts[0]] = parts[2]
    return products


def msi_properties(msi):
    exported = subprocess.run(["msiinfo", "export", msi, "Property"], capture_output=True, text=True).stdout
    return dict(line.split("\t", 1) for line in exported.splitlines() if "\t" in line)


old = msi_properties(package)
old_code, old_version = old.get("ProductCode", ""), old.get("ProductVersion", "")
check(old.get("UpgradeCode") == "{8AF6ADA5-AB8B-4030-8920-591B540D2A7E}" and old_code.startswith("{"),
      "the package carries Lumetra's upgrade code and a product code of its own", "%s %s" % (old_code, old_version))
staged = files_under(staging)

# Silent installation for the machine, as group policy or a deployment tool does it.
check(msiexec("/i", package) == 0, "msiexec /i installs silently", package)
check(files_under(install_dir) == staged, "installed: every file the NSIS installer installs",
      "missing %s, extra %s" % (sorted(set(staged) - set(files_under(install_dir)))[:5],
                                sorted(set(files_under(install_dir)) - set(staged))[:5]))
# (Windows puts it into the Start menu of all users; Wine's msiexec into the user's.)
check(len(start_menu_links()) == 1, "a Start menu entry", ", ".join(start_menu_links()))
products = installed_products()
check(products == {old_code: old_version}, 'one entry in "Apps & Features", of this package', repr(products))

# The installed program, driven as a user drives it.
shots = os.path.join(out, "pictures")
drive = subprocess.run([sys.executable, os.path.join(root, "tests", "steps", "drive_window.py"), shots,
                        "wine", os.path.join(install_dir, "lumetra.exe"), "--lang", "de"],
                       capture_output=True, text=True, timeout=600)
check(drive.returncode == 0, "the installed program starts and is driven through the steps", drive.stderr[-500:])
report_file = os.path.join(shots, "report.json")
report = json.load(open(report_file)) if os.path.exists(report_file) else {}
first = report.get("first_window", [0, 0])
check(0 < first[0] < 800 and 0 < first[1] < 400, "the start message shows first, before the window",
      "the first window: %d x %d" % tuple(first))
pictures = sorted(f for f in os.listdir(reference) if f.endswith(".png") and not f.startswith("screen-")) \
    if os.path.isdir(reference) else []
check("start.png" in pictures, "the Linux program's start picture to compare with", reference)
for name in pictures:
    mine = os.path.join(shots, name)
    n = differing_pixels(mine, os.path.join(reference, name)) if os.path.exists(mine) else -1
    check(n == 0, 'picture "%s" equals the Linux picture' % name[:-4], "%d pixels differ" % n)

# Case files: *.lumetra is Lumetra.Case for all users, opened by the installed program.
check(reg_default(classes + r"\.lumetra") == "Lumetra.Case", "*.lumetra is registered as Lumetra.Case")
command = reg_default(classes + r"\Lumetra.Case\shell\open\command")
check(command == '"%s" "%%1"' % exe, "Lumetra.Case opens with the installed lumetra.exe", repr(command))
icon = reg_default(classes + r"\Lumetra.Case\DefaultIcon")
check(icon == exe + ",0", "Lumetra.Case shows the program's icon", repr(icon))
check(reg_default(classes + r"\Lumetra.Case") in ("Lumetra case", "Lumetra-Fall"), "Explorer names the type")
check(reg_key_exists(classes + r"\.lumetra\OpenWithProgids"), 'Lumetra is offered under "Open with" for cases')

# A newer package from the same .wxs: the next version, with one file changed.
work = tempfile.mkdtemp(prefix="lumetra-msi-")
newer_staging = os.path.join(work, "staging")
shutil.copytree(staging, newer_staging)
changed = "third-party-notices.txt"
with open(os.path.join(newer_staging, changed), "a") as notices:
    notices.write("\nThis line is new in the newer package.\n")
cache = open(os.path.join(build, "CMakeCache.txt")).read()
version = [line.split("=", 1)[1] for line in cache.splitlines() if line.startswith("CMAKE_PROJECT_VERSION:")][0]
parts = (version.split(".") + ["0"] * 4)[:4]
newer_version = "%s.%s.%d.0" % (parts[0], parts[1], int(parts[2]) + 1)
newer = os.path.join(work, "Lumetra-%s-win64.msi" % newer_version)
link = subprocess.run(["bash", os.path.join(root, "tools", "windows-msi.sh"), "--link", build, newer_staging,
                       newer_version, newer], capture_output=True, text=True)
check(link.returncode == 0 and os.path.exists(newer), "the newer package is linked", link.stderr[-300:])
new = msi_properties(newer) if os.path.exists(newer) else {}
new_code, new_version = new.get("ProductCode", ""), new.get("ProductVersion", "")
check(new.get("UpgradeCode") == old.get("UpgradeCode") and new_code != old_code
      and [int(p) for p in new_version.split(".")] > [int(p) for p in old_version.split(".")],
      "the newer package: the same upgrade code, another product code, a higher version",
      "%s %s -> %s %s" % (old_code, old_version, new_code, new_version))
check(msiexec("/i", newer) == 0, "msiexec /i of the newer package upgrades silently")
products = installed_products()
check(products == {new_code: new_version}, "after the upgrade one Lumetra is installed, the newer; the older is gone",
      repr(products))
installed_notices = os.path.join(install_dir, changed)
check(os.path.exists(installed_notices) and "new in the newer package" in open(installed_notices).read(),
      "the newer package's file is installed")
check(files_under(install_dir) == staged and len(start_menu_links()) == 1,
      "after the upgrade every file once, and one Start menu entry", ", ".join(start_menu_links()))

# The older package does not go over the newer one.
msiexec("/i", package)
check(installed_products() == {new_code: new_version}, "the older package leaves the newer installation alone",
      repr(installed_products()))

# Silent removal: nothing of Lumetra is left.
check(msiexec("/x", newer) == 0, "msiexec /x removes silently")
left = files_under(install_dir)
check(not os.path.exists(install_dir) and not left, "every installed file is removed", ", ".join(left[:10]))
check(not start_menu_links(), "the Start menu entry is removed", ", ".join(start_menu_links()))
check(installed_products() == {}, 'the entry in "Apps & Features" is removed', repr(installed_products()))
for key in (classes + r"\.lumetra", classes + r"\Lumetra.Case", r"HKLM\Software\Lumetra"):
    check(not reg_key_exists(key), "the registry key %s is removed" % key)
shutil.rmtree(work)
finish()
