"""Drives the program through AT-SPI and xdotool while Orca runs, and checks Orca's speech.

Started by tools/screenreader.sh with the path of Orca's debug log."""
import re
import subprocess
import sys
import time

import pyatspi

LOG = sys.argv[1]
failures = []


def speech_offset():
    with open(LOG, encoding="utf-8", errors="replace") as log:
        return len(log.read())


def spoken_since(offset):
    with open(LOG, encoding="utf-8", errors="replace") as log:
        text = log.read()[offset:]
    return re.findall(r"SPEECH OUTPUT: '(.*)'\s*(?:\{.*)?$", text, re.M)


def wait_for(what, timeout=20.0, step=0.2):
    end = time.time() + timeout
    while time.time() < end:
        found = what()
        if found:
            return found
        time.sleep(step)
    return None


def app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        child = desktop.getChildAtIndex(i)
        if child is not None and (child.name or "").lower() == "klavorin":
            return child
    return None


def find(root, test):
    if root is None:
        return None
    try:
        if test(root):
            return root
        for i in range(root.childCount):
            hit = find(root.getChildAtIndex(i), test)
            if hit is not None:
                return hit
    except Exception:
        return None
    return None


def showing(obj):
    return obj.getState().contains(pyatspi.STATE_SHOWING)


def frame(title_part):
    return find(app(), lambda o: o.getRole() == pyatspi.ROLE_FRAME and title_part in o.name
                and showing(o))


def control(window, name, role=None):
    return find(window, lambda o: o.name == name and (role is None or o.getRole() == role)
                and showing(o))


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "150", *keys], check=True)
    time.sleep(0.8)


def focused(obj):
    return obj.getState().contains(pyatspi.STATE_FOCUSED)


def tab_to(window, name):
    target = wait_for(lambda: control(window, name))
    for _ in range(8):
        if target is not None and focused(target):
            return True
        key("Tab")
    return target is not None and focused(target)


def expect(lines, text, what):
    if not any(text in line for line in lines):
        failures.append("%s: no line with %r" % (what, text))


def expect_none(lines, pattern, what):
    for line in lines:
        if re.search(pattern, line):
            failures.append("%s: %r was spoken" % (what, line))


def press_key_named(window, name):
    target = control(window, name, pyatspi.ROLE_PUSH_BUTTON)
    if target is None:
        failures.append("no key named %r" % name)
        return
    action = target.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            action.doAction(i)
    time.sleep(1.5)


def focus(window, name, role=None):
    target = control(window, name, role)
    if target is None:
        failures.append("no control %r" % name)
        return
    target.queryComponent().grabFocus()
    time.sleep(0.5)


def show(title, lines):
    print("--- %s" % title)
    for line in lines:
        print("    " + line)


def dismiss_messages():
    """Closes the message boxes of a machine without sound or MIDI devices."""
    for _ in range(5):
        box = find(app(), lambda o: o.getRole() == pyatspi.ROLE_ALERT and showing(o))
        if box is None:
            return
        print("(message box %r closed)" % box.name)
        key("Return")


def open_from_main_menu(lesson, title):
    menu = wait_for(lambda: dismiss_messages() or frame("Klavorin for Windows"), timeout=60)
    if menu is None:
        failures.append("the main menu did not show")
        return None
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                    "Klavorin for Windows", "windowactivate"], check=False)
    time.sleep(1)
    if not tab_to(menu, lesson):
        failures.append("Tab does not reach %r on the main menu" % lesson)
    mark = speech_offset()
    key("Return")
    window = wait_for(lambda: frame(title))
    time.sleep(1)
    dismiss_messages()
    if window is None:
        failures.append("Return did not open %s" % lesson)
    time.sleep(2)
    show("main menu: Tab to %s, Return" % lesson, spoken_since(mark))
    return window


def name_that_note():
    window = open_from_main_menu("Name That Note", ": Name That Note")
    if window is None:
        return
    focus(window, "Piano keyboard")
    # Z moves the letter keys an octave down: A plays C 3, below the range.
    mark = speech_offset()
    key("z", "a")
    time.sleep(1)
    lines = spoken_since(mark)
    show("Name That Note: a wrong key (C 3)", lines)
    expect(lines, "C 3. That is not the correct key, you pressed 'C'", "wrong guess")
    expect(lines, "Number of Guesses for this Note: 1", "wrong guess")
    key("x")

    mark = speech_offset()
    key("ctrl+r")
    lines = spoken_since(mark)
    show("Name That Note: Ctrl+R shows the answer", lines)
    answer = find(window, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON
                  and o.name.endswith(", pressed"))
    if answer is None:
        failures.append("the answer key is not pressed after Ctrl+R")
        return
    name = answer.name[:-len(", pressed")]
    expect(lines, name, "shown answer")

    mark = speech_offset()
    press_key_named(window, answer.name)
    time.sleep(1.5)
    lines = spoken_since(mark)
    show("Name That Note: the right key (%s)" % name, lines)
    expect(lines, "Correct, press the Note Button or Middle C for a new note!", "right guess")
    expect(lines, "Number of Notes Guessed: 1", "right guess")
    key("alt+F4")


def note_tutor():
    window = open_from_main_menu("Note Tutor", ": Note Tutor")
    if window is None:
        return
    focus(window, "Guess Note", pyatspi.ROLE_RADIO_BUTTON)
    key("space")
    mark = speech_offset()
    focus(window, "New Note", pyatspi.ROLE_PUSH_BUTTON)
    key("space")
    focus(window, "Piano keyboard")
    time.sleep(1)
    lines = spoken_since(mark)
    show("Note Tutor: Guess Note, New Note", lines)
    staff = find(window, lambda o: o.name == "question" and showing(o))
    if staff is None:
        failures.append("the staff's note is not a question")
    expect_none(lines, r"\b[A-G]( sharp| flat)? [2-6]\b", "new note")

    mark = speech_offset()
    focus(window, "Hear and See", pyatspi.ROLE_PUSH_BUTTON)
    key("space")
    lines = spoken_since(mark)
    show("Note Tutor: Hear and See", lines)
    staff = find(window, lambda o: o.getRole() != pyatspi.ROLE_PUSH_BUTTON
                 and re.fullmatch(r"[A-G]( sharp| flat)? [2-6]", o.name or ""))
    if staff is None:
        failures.append("the staff's note has no name after Hear and See")
        return
    expect(lines, staff.name, "Hear and See")

    mark = speech_offset()
    press_key_named(window, staff.name)
    lines = spoken_since(mark)
    show("Note Tutor: the right key (%s)" % staff.name, lines)
    expect(lines, "Correct, press the Note Button or Middle C for a new note!", "right key")


if wait_for(app, timeout=60) is None:
    print("screen reader: the program did not reach the accessibility bus")
    sys.exit(1)
name_that_note()
note_tutor()
for failure in failures:
    print("FAILED: " + failure)
print("screen reader: ok" if not failures else "screen reader: %d checks failed" % len(failures))
sys.exit(1 if failures else 0)
