#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What Orca speaks while a student does a lesson in Lumetra by keys alone.

Runs inside a D-Bus session on an X display (orca_speech.sh provides both).
Starts a window manager, the screen reader Orca with its speech written to its
debug log, and Lumetra, in German and then in English; presses keys with xdotool
as a student does and waits for what Orca speaks (each wait ends as soon as the
line is in the log, or fails after a generous time). The table below says what
must be heard at each step in both languages; Orca's own words are English.

Steps: the start message and the window; the picture's menu (Shift+F10), an entry
with its keys and one that can be ticked with its state; the help (F1) read by line; a far point typed into AR after Tab
(without Space first) and the power D it gives, heard in the box D; the
exercises (F9): the task, a wrong answer's feedback, a right answer, the
solution, the next task.
"""
import os
import re
import shutil
import subprocess
import sys
import time

LUMETRA = sys.argv[1]
HOME = sys.argv[2]
TRANSCRIPT = sys.argv[3] if len(sys.argv) > 3 else None

# What is heard at each step, in German and English.
TABLE = {
    "start message": {"de": "Fenstergröße: ", "en": "Window size: "},
    "window": {"de": "Darstellung ohne Strahlen", "en": "Display with no rays"},
    "first entry of the picture's menu": {"de": "Bild kopieren Strg+C", "en": "Copy picture Ctrl+C"},
    "ticked entry of the picture's menu": {"de": "Abbildung mit Bildunterschrift check box not checked",
                                           "en": "Figure with caption check box not checked"},
    "help text": {"de": "Hilfetext", "en": "Help text"},
    "help": {"de": "Lumetra zeigt ein reduziertes Modellauge", "en": "Lumetra shows a reduced model eye"},
    "box AR": {"de": "Fernpunktrefraktion AR in dpt", "en": "Ocular refraction AR in dioptres"},
    "box D": {"de": "Brechkraft des Auges D in dpt", "en": "Power of the eye F in dioptres"},
    "D of AR -2": {"de": "61,74", "en": "61.74"},
    "task 1": {"de": "Aufgabe 1 von ", "en": "Task 1 of "},
    "wrong": {"de": "Nicht richtig. Rechnen Sie noch einmal nach, oder lassen Sie sich die Lösung zeigen.",
              "en": "Not right. Work it out again, or have the solution shown."},
    "right": {"de": "Richtig.", "en": "Right."},
    "solution": {"de": "S' = 1 / (e + 1,5 mm + aR): Der Brennpunkt des Glases fällt auf den Fernpunkt R.",
                 "en": "S' = 1 / (e + 1.5 mm + aR): the focal point of the lens falls on the far point R."},
    "solution box": {"de": "Lösung", "en": "Solution"},
    "key of the solution": {"de": "alt+l", "en": "alt+s"},
    "key of the next task": {"de": "alt+w", "en": "alt+n"},
    "task 2": {"de": "Aufgabe 2 von ", "en": "Task 2 of "},
}
WAIT = 30  # seconds for one utterance: Orca takes well under one here
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{'established'", re.S)
FOCUSED = re.compile(r"Dequeued object:state-changed:focused \[([^|\]]*) \| ([^\]]*)\] \(1,")


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


class Orca:
    """Orca running with its speech in its debug log, read utterance by utterance."""

    def __init__(self):
        self.log = os.path.join(HOME, "orca.log")
        env = dict(os.environ, LANGUAGE="en")
        # Orca writes its debug file in blocks; opened line-buffered, each utterance
        # is in the file as soon as it is spoken.
        start = ("import builtins, runpy, sys\n"
                 "real, log = builtins.open, sys.argv[1]\n"
                 "def line_buffered(file, mode='r', *args, **kwargs):\n"
                 "    if file == log and 'w' in mode and not args and 'buffering' not in kwargs:\n"
                 "        kwargs['buffering'] = 1\n"
                 "    return real(file, mode, *args, **kwargs)\n"
                 "builtins.open = line_buffered\n"
                 # Orca looks for other Orcas of the user on the whole machine; the
                 # ones of other sessions (other tests) are none of this one's.
                 "import subprocess\n"
                 "popen = subprocess.Popen\n"
                 "def no_other_orcas(command, *args, **kwargs):\n"
                 "    if isinstance(command, str) and command.startswith('pgrep ') and command.endswith(' orca'):\n"
                 "        command = 'true'\n"
                 "    return popen(command, *args, **kwargs)\n"
                 "subprocess.Popen = no_other_orcas\n"
                 "sys.argv = ['/usr/bin/orca', '--debug-file=' + sys.argv[1]] + sys.argv[2:]\n"
                 "runpy.run_path('/usr/bin/orca', run_name='__main__')\n")
        self.proc = subprocess.Popen([sys.executable, "-c", start, self.log, "-u", os.path.join(HOME, "orca-prefs")],
                                     env=env, stdout=subprocess.DEVNULL, stderr=open(self.log + ".err", "w"))
        self.heard = 0  # utterances taken by the waits so far
        self.wait_for(lambda t: t == "Screen reader on.", "Orca to start")

    def utterances(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as f:
                # A line the log continues is indented there.
                return [re.sub(r"\n[ ]+", "\n", t) for t in SPOKEN.findall(f.read())]
        except FileNotFoundError:
            return []

    def wait_for(self, match, what, seconds=WAIT):
        """The first utterance from here on that matches; the ones before it are passed."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            said = self.utterances()
            for i in range(self.heard, len(said)):
                if match(said[i]):
                    self.heard = i + 1
                    return said[i]
            if self.proc.poll() is not None:
                fail("Orca ended while waiting for " + what + ": " + open(self.log + ".err").read()[-2000:])
            time.sleep(0.1)
        fail(f"Orca did not speak {what}; it spoke since the last step: {self.utterances()[self.heard:]!r}")

    def focused(self):
        """The controls that received the focus so far, as Orca was told: (role, name)."""
        try:
            with open(self.log, encoding="utf-8", errors="replace") as f:
                return FOCUSED.findall(f.read())
        except FileNotFoundError:
            return []

    def tab_to(self, name, what):
        """Tab pressed until the control of that name has the focus, then its speech heard."""
        for _ in range(40):
            before = len(self.focused())
            self.pressed = len(self.utterances())
            keys("Tab")
            end = time.monotonic() + WAIT
            while len(self.focused()) <= before:
                if time.monotonic() > end:
                    fail("no control took the focus from Tab on the way to " + what)
                time.sleep(0.1)
            if self.focused()[-1][1] == name:
                # What the Tab that brought the focus made Orca say.
                self.heard = max(self.heard, self.pressed)
                return self.wait_for(lambda t: name in t, what)
        fail("Tab never reached " + what)

    def stop(self):
        self.proc.terminate()
        try:
            self.proc.wait(10)
        except subprocess.TimeoutExpired:
            self.proc.kill()


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60"] + list(names), check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "60", "--", text], check=True)


def number(text):
    return float(text.replace("\u2212", "-").replace(",", "."))


def lens_power(question):
    """S' of the first task, from its question: S' = 1 / (e + 1,5 mm + aR)."""
    ar = re.search(r"AR = ([+\u2212-]?\d+[,.]\d+)", question)
    distance = re.search(r"aR = ([+\u2212-]?\d+[,.]\d+) cm", question)
    e = re.search(r"e = (\d+[,.]\d+) mm", question)
    if not e or not (ar or distance):
        fail("the first task reads " + repr(question))
    a_r = 1 / number(ar.group(1)) if ar else number(distance.group(1)) / 100
    return 1 / (number(e.group(1)) / 1000 + 0.0015 + a_r)


def lesson(orca, language):
    said = lambda step: TABLE[step][language]
    separator = "," if language == "de" else "."
    settings = os.path.join(HOME, "lumetra-" + language)
    os.makedirs(settings, exist_ok=True)
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb", XDG_CONFIG_HOME=settings,
               LANG="de_DE.UTF-8", LANGUAGE="de")
    env.pop("LC_ALL", None)
    first = orca.heard
    proc = subprocess.Popen([LUMETRA, "--lang", language], env=env)
    try:
        orca.wait_for(lambda t: said("start message") in t, "the start message", 60)
        keys("Return")
        orca.wait_for(lambda t: said("window") in t, "the window's first control")

        # The picture's menu by keys: an entry with its keys, an entry that can be ticked
        # with its state; Escape closes it.
        keys("shift+F10")
        orca.wait_for(lambda t: t.startswith(said("first entry of the picture's menu")), "the menu's first entry")
        for _ in range(12):
            keys("Down")
            entry = orca.wait_for(lambda t: True, "the menu's next entry")
            if entry.startswith(said("ticked entry of the picture's menu")):
                break
        else:
            fail("Down never reached the menu's entry that can be ticked, with its state")
        keys("Escape")
        orca.wait_for(lambda t: said("window") in t, "the window's control after the menu")

        # The help by F1, its text read line by line with the arrow keys; Escape closes it.
        keys("F1")
        orca.wait_for(lambda t: t.startswith(said("help text")), "the help's text")
        keys("Down")
        orca.wait_for(lambda t: t.startswith(said("help")), "the help's line below its heading")
        keys("Escape")
        orca.wait_for(lambda t: said("window") in t, "the window's control after the help")

        # A far point typed after Tab, at once: the eye takes it.
        orca.tab_to(said("box AR"), "the box AR")
        type_text("-2")
        keys("Return")
        orca.tab_to(said("box D"), "the box D")
        # The box's number after its name, whole, and only there.
        number_of_d = said("D of AR -2")
        value = orca.wait_for(lambda t: t.startswith(number_of_d[:-1]), "the number of the box D")
        read = [t for t in orca.utterances()[orca.pressed:orca.heard] if t.startswith(number_of_d[:-1])]
        if read != [value] or not re.match(re.escape(number_of_d) + r"\b", value):
            fail(f"D reads {read!r} after AR -2 was typed, not {number_of_d!r} once")

        # The exercises: a wrong answer, a right one, the solution, the next task.
        keys("F9")
        question = orca.wait_for(lambda t: said("task 1") in t, "the first task")
        type_text("999")
        keys("Return")
        orca.wait_for(lambda t: said("wrong") in t, "the feedback of a wrong answer")
        keys("ctrl+a")
        type_text(f"{lens_power(question):.2f}".replace(".", separator))
        keys("Return")
        orca.wait_for(lambda t: t.endswith(said("right")) and said("wrong") not in t, "the feedback of a right answer")
        # The solution, reached with Tab, read whole from its first line on.
        keys(said("key of the solution"))
        orca.tab_to(said("solution box"), "the solution")
        orca.wait_for(lambda t: said("solution") in t, "the whole solution")
        keys(said("key of the next task"))
        orca.wait_for(lambda t: said("task 2") in t, "the next task")

        # Each of the feedbacks once.
        spoken = orca.utterances()[first:orca.heard]
        for step in ("wrong", "solution"):
            times = sum(said(step) in t for t in spoken)
            if times != 1:
                fail(f"{step!r} spoken {times} times")
        return spoken
    finally:
        proc.terminate()
        try:
            proc.wait(10)
        except subprocess.TimeoutExpired:
            proc.kill()


def main():
    for tool in ("orca", "openbox", "xdotool"):
        if not shutil.which(tool):
            fail(tool + " is not installed")
    started = time.monotonic()
    wm = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    orca = None
    try:
        orca = Orca()
        transcripts = {}
        for language in ("de", "en"):
            transcripts[language] = lesson(orca, language)
            print(f"ok: {language}: {len(transcripts[language])} utterances, as the table says")
        if TRANSCRIPT:
            for language, spoken in transcripts.items():
                with open(f"{TRANSCRIPT}-{language}.txt", "w", encoding="utf-8") as f:
                    f.write("\n".join(spoken) + "\n")
        print(f"ok: Orca heard in {time.monotonic() - started:.0f} s")
    finally:
        if orca:
            orca.stop()
        wm.terminate()
        wm.wait(10)


if __name__ == "__main__":
    main()
