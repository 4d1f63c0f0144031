"""Drives the program through AT-SPI and xdotool while Orca runs, and checks Orca's speech.

Started by tools/screenreader.sh: "drive STEPS" while Orca runs, then "check LOG STEPS"."""
import json
import re
import subprocess
import sys
import time

import pyatspi

failures = []


# Orca writes its log through a buffer: the steps are timed as they run, and their speech is
# read from the whole log once Orca has ended.
steps = []


def seconds_of_day(t):
    local = time.localtime(t)
    return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + (t % 1)


def begin(title):
    steps.append({"title": title, "start": seconds_of_day(time.time()), "expect": [],
                  "unspoken": []})


def expect(text, what):
    steps[-1]["expect"].append([text, what])


def expect_none(pattern, what):
    steps[-1]["unspoken"].append([pattern, what])


def check(log_path, steps_path):
    with open(steps_path, encoding="utf-8") as f:
        recorded = json.load(f)
    spoken = []
    with open(log_path, encoding="utf-8", errors="replace") as log:
        for line in log:
            m = re.match(r"(\d+):(\d+):(\d+\.\d+) - SPEECH OUTPUT: '(.*)'\s*(?:\{.*)?$", line)
            if m:
                at = int(m.group(1)) * 3600 + int(m.group(2)) * 60 + float(m.group(3))
                spoken.append((at, m.group(4)))
    failed = list(recorded["failures"])
    marks = recorded["steps"]
    for i, step in enumerate(marks):
        end = marks[i + 1]["start"] if i + 1 < len(marks) else float("inf")
        lines = [text for at, text in spoken if step["start"] <= at < end]
        print("--- " + step["title"])
        for line in lines:
            print("    " + line)
        for text, what in step["expect"]:
            if not any(text in line for line in lines):
                failed.append("%s: no line with %r" % (what, text))
        for pattern, what in step["unspoken"]:
            failed.extend("%s: %r was spoken" % (what, line) for line in lines
                          if re.search(pattern, line))
    for failure in failed:
        print("FAILED: " + failure)
    print("screen reader: ok" if not failed else "screen reader: %d checks failed" % len(failed))
    return 1 if failed else 0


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
    begin("main menu: Tab to %s, Return" % lesson)
    if not tab_to(menu, lesson):
        failures.append("Tab does not reach %r on the main menu" % lesson)
    expect(lesson + " push button", "main menu")
    key("Return")
    window = wait_for(lambda: frame(title))
    time.sleep(1)
    dismiss_messages()
    if window is None:
        failures.append("Return did not open %s" % lesson)
    time.sleep(1)
    return window


def name_that_note():
    window = open_from_main_menu("Name That Note", ": Name That Note")
    if window is None:
        return
    focus(window, "Piano keyboard")
    # Z moves the letter keys an octave down: A plays C 3, below the range.
    begin("Name That Note: Z, then A plays C 3 (a wrong key)")
    key("z", "a")
    time.sleep(1)
    expect("C 3. That is not the correct key, you pressed 'C'. Number of Guesses for this Note: 1",
           "wrong guess")
    key("x")

    begin("Name That Note: Ctrl+R shows the answer")
    key("ctrl+r")
    answer = find(window, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON
                  and o.name.endswith(", pressed"))
    if answer is None:
        failures.append("the answer key is not pressed after Ctrl+R")
        return
    name = answer.name[:-len(", pressed")]
    expect("notification " + name + ". Number of Guesses for this Note: 0", "shown answer")

    begin("Name That Note: the right key (%s), pressed by its action" % name)
    press_key_named(window, answer.name)
    time.sleep(1.5)
    expect(name + ". Correct, press the Note Button or Middle C for a new note!", "right guess")
    expect("Number of Notes Guessed: 1", "right guess")
    key("alt+F4")


def note_tutor():
    window = open_from_main_menu("Note Tutor", ": Note Tutor")
    if window is None:
        return
    focus(window, "Guess Note", pyatspi.ROLE_RADIO_BUTTON)
    key("space")
    # Middle C after Hear and See asks a new note: a question on it is asked again.
    for _ in range(4):
        begin("Note Tutor: Guess Note, New Note")
        focus(window, "New Note", pyatspi.ROLE_PUSH_BUTTON)
        key("space")
        time.sleep(1)
        if find(window, lambda o: o.name == "question" and showing(o)) is None:
            failures.append("the staff's note is not a question")
        expect_none(r"^notification|\b[A-G]( sharp| flat)? [2-6]\.?$", "new note")

        begin("Note Tutor: Hear and See")
        focus(window, "Hear and See", pyatspi.ROLE_PUSH_BUTTON)
        key("space")
        time.sleep(1)
        staff = find(window, lambda o: o.getRole() != pyatspi.ROLE_PUSH_BUTTON
                     and re.fullmatch(r"[A-G]( sharp| flat)? [2-6]", o.name or ""))
        if staff is None:
            failures.append("the staff's note has no name after Hear and See")
            return
        name = staff.name
        expect("notification " + name, "Hear and See")
        if name != "C 4":
            break

    begin("Note Tutor: the right key (%s), pressed by its action" % name)
    target = find(window, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON
                  and o.name.split(",")[0] == name)
    press_key_named(window, target.name if target else name)
    expect(name + ". Correct, press the Note Button or Middle C for a new note!", "right key")
    key("alt+F4")


def chord_encyclopedia():
    window = open_from_main_menu("Chord Encylopedia", ": Chord Encyclopedia")
    if window is None:
        return
    begin("Chord Encyclopedia: Tab through the controls")
    for _ in range(4):
        key("Tab")
    expect("Key combo box", "key")
    expect("C", "key value")
    expect("Major", "chord name value")
    key("alt+F4")


def keyboard_basics():
    window = open_from_main_menu("Keyboard Basics", ": Keyboard Basics")
    if window is None:
        return
    focus(window, "Black Keys", pyatspi.ROLE_PUSH_BUTTON)
    begin("Keyboard Basics: Space on Black Keys")
    key("space")
    time.sleep(1)
    expect("notification ", "topic text")

    key("ctrl+Tab")
    begin("Keyboard Basics: the Key Signatures list, Down")
    focus(window, "Key signatures")
    key("Down")
    time.sleep(3)
    expect("Major/", "key-signature row")
    key("alt+F4")


if len(sys.argv) == 4 and sys.argv[1] == "check":
    sys.exit(check(sys.argv[2], sys.argv[3]))
if wait_for(app, timeout=60) is None:
    failures.append("the program did not reach the accessibility bus")
else:
    name_that_note()
    note_tutor()
    chord_encyclopedia()
    keyboard_basics()
with open(sys.argv[2], "w", encoding="utf-8") as f:
    json.dump({"steps": steps, "failures": failures}, f)
