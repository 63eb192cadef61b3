#!/usr/bin/python3
"""Plays whole games of the real program through its accessibility tree alone.

The game runs on a private X server with a window manager, and this script
talks to it over AT-SPI on a private D-Bus session bus (run it under
dbus-run-session). It reads names, states and events and uses actions; it
never looks at a pixel and never clicks. One game is played in German, then
the language is switched through the menu and one game is played in English.
Exits non-zero, with the reason, on the first fault.
"""

import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time

if len(sys.argv) != 2:
    sys.exit("usage: accessible_play.py PROGRAM")
PROGRAM = sys.argv[1]

# A private session bus and a private runtime folder, where the bus launcher
# puts the accessibility bus's socket: nothing is shared with another test
# running at the same time, nor with a desktop.
if "TAMBLOR_A11Y_PRIVATE_BUS" not in os.environ:
    private = tempfile.mkdtemp(prefix="tamblor-a11y-bus-")
    os.environ.update(TAMBLOR_A11Y_PRIVATE_BUS=private, XDG_RUNTIME_DIR=private)
    status = subprocess.run(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__),
                             PROGRAM]).returncode
    shutil.rmtree(private, ignore_errors=True)
    sys.exit(status)

# What the player reads, per language: (German, English).
TEXTS = {
    "de": dict(board="Spielbrett", throw="Würfeln", throw_dice="Würfeln Sie endlich",
               move="Sie müssen ziehen",
               results=("Sie haben gewonnen", "Sie haben verloren!", "unendschieden!"),
               cell=r"Spalte (\d), Zeile (\d), (leer|rot|blau)",
               contents={"leer": ".", "rot": "R", "blau": "B"},
               dice="Würfel: ", blue_on="Blau auf ", statistics="Statistik",
               counts=("Punkte", "Rot", "Blau"), switch="englisch"),
    "en": dict(board="board", throw="Throw Dice", throw_dice="Play dice",
               move="Move your stones", results=("You win", "You lost !", "remis!"),
               cell=r"column (\d), row (\d), (empty|red|blue)",
               contents={"empty": ".", "red": "R", "blue": "B"},
               dice="dice: ", blue_on="blue on ", statistics="statistics",
               counts=("points", "red", "blue"), switch="german"),
}


class Fault(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Fault(message)


def wait_until_ok(command, what, timeout=20.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0:
            return
        time.sleep(0.1)
    raise Fault("timed out waiting for " + what)


def start_display():
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp", "-noreset"],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    display = ":" + xvfb.stdout.readline().decode().strip()
    check(display != ":", "Xvfb does not start")
    os.environ["DISPLAY"] = display
    # The server may turn a client away for a moment after naming its
    # display, and a window manager started then never takes over: wait for
    # the display, then for openbox to announce itself (wmctrl -m).
    wait_until_ok(["xdotool", "getdisplaygeometry"], "the display to answer")
    for _ in range(3):
        wm = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
        try:
            wait_until_ok(["wmctrl", "-m"], "openbox to take over", timeout=5)
            break
        except Fault:
            wm.terminate()
            wm.wait()
    else:
        raise Fault("openbox does not take over the display")
    return [wm, xvfb]


processes = start_display()
# The accessibility bus and its registry start on demand from the session
# bus; the registry types keys on this display.
subprocess.run(["dbus-update-activation-environment", "DISPLAY", "XDG_RUNTIME_DIR"], check=True)
import pyatspi  # noqa: E402
from gi.repository import GLib  # noqa: E402

renamed = []  # every accessible name the program announced, in order
focused = []  # every object that announced it took the focus


def on_event(event):
    if os.environ.get("TAMBLOR_A11Y_TRACE"):
        print("event", event.type, event.detail1, event.any_data, flush=True)
    try:
        if event.type.startswith("object:property-change:accessible-name"):
            # The event carries the object; its name is read from it at once.
            event.source.clear_cache()
            renamed.append(event.source.name)
        elif event.type.startswith("object:state-changed:focused") and event.detail1:
            focused.append(event.source.name)
    except Exception:  # an object gone by the time its event arrives
        pass


pyatspi.Registry.registerEventListener(on_event, "object:property-change:accessible-name",
                                       "object:state-changed:focused")

# The program reads which events are listened for when it starts: the
# listeners come first.
runtime = tempfile.mkdtemp(prefix="tamblor-a11y-")
os.chmod(runtime, 0o700)
game = subprocess.Popen(
    [PROGRAM, "--data-dir", runtime],
    env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
             XDG_RUNTIME_DIR=runtime, LANG="C.UTF-8",
             # The language chosen here, and the games played, stay with this
             # run: the player's own settings and games log are not touched,
             # and a choice left by an earlier run does not change this start.
             XDG_CONFIG_HOME=os.path.join(runtime, "config"),
             XDG_DATA_HOME=os.path.join(runtime, "data")))
processes.insert(0, game)



def pump():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(condition, what, timeout=20.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        pump()
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    raise Fault("timed out waiting for " + what)


def find(root, predicate, skip_tables=True):
    """The first object under root, breadth first, that satisfies predicate."""
    queue = [root]
    while queue:
        node = queue.pop(0)
        if node is None:
            continue
        try:
            if predicate(node):
                return node
            if skip_tables and node.getRole() == pyatspi.ROLE_TABLE:
                continue
            queue.extend(node.getChildAtIndex(i) for i in range(node.childCount))
        except Exception:
            continue
    return None


def named(role, name):
    return lambda n: n.getRole() == role and n.name == name


def do(node, action_name):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() == action_name:
            check(action.doAction(i), "action %s on %r failed" % (action_name, node.name))
            return
    raise Fault("%r has no action %s" % (node.name, action_name))


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Tamblor":
            return app
    return None


class Play:
    def __init__(self, app, language):
        self.t = TEXTS[language]
        self.app = app
        self.frame = wait_for(lambda: find(app, named(pyatspi.ROLE_FRAME, "Tamblor")),
                              "the main window")
        self.board = wait_for(lambda: find(self.frame, named(pyatspi.ROLE_TABLE, self.t["board"])),
                              "the board named " + self.t["board"])
        table = self.board.queryTable()
        check(table.nRows == 9 and table.nColumns == 9, "the board is not 9 x 9")
        self.cells = {}
        for row in range(1, 10):
            for column in range(1, 10):
                self.cells[(column, row)] = table.getAccessibleAt(row - 1, column - 1)
        self.throw = find(self.frame, named(pyatspi.ROLE_PUSH_BUTTON, self.t["throw"]))
        check(self.throw is not None, "no throw button named " + self.t["throw"])
        area = self.throw.parent
        labels = [area.getChildAtIndex(i) for i in range(area.childCount)]
        labels = [n for n in labels if n.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC)]
        self.message = labels[0]
        self.dice = [n for n in labels if n.name.startswith(self.t["dice"])]
        check(len(self.dice) == 1, "no dice panel named %s...: %r" % (self.t["dice"],
                                                                     [n.name for n in labels]))
        self.dice = self.dice[0]

    def board_text(self):
        pattern = re.compile(self.t["cell"])
        board = {}
        for (column, row), cell in self.cells.items():
            cell.clear_cache()
            m = pattern.fullmatch(cell.name)
            check(m and (int(m.group(1)), int(m.group(2))) == (column, row),
                  "cell %d/%d is named %r" % (column, row, cell.name))
            board[(column, row)] = self.t["contents"][m.group(3)]
        return board

    def message_text(self):
        self.message.clear_cache()
        return self.message.name

    def statistics_window(self):
        self.app.clear_cache()
        return find(self.app, lambda n: n.getRole() == pyatspi.ROLE_FRAME
                    and n.name == self.t["statistics"]
                    and n.getState().contains(pyatspi.STATE_SHOWING))

    def choose_cell(self, board, refused):
        reds = [c for c, v in board.items() if v == "R"]
        free = [c for c, v in board.items() if v == "." and c not in refused]
        if reds:
            free = [(c, r) for (c, r) in free
                    if any((c + dc, r + dr) in reds for dc, dr in ((1, 0), (-1, 0), (0, 1), (0, -1)))]
        check(free, "no free cell next to a red stone, yet the game asks for a move")
        return random.choice(free)

    def keyboard_focus(self):
        """The board takes the focus; the cursor's cell is the focused cell."""
        self.board.queryComponent().grabFocus()
        middle = self.cells[(5, 5)]
        wait_for(lambda: middle.getState().contains(pyatspi.STATE_FOCUSED),
                 "the middle cell to be focused with the board")
        wait_for(lambda: middle.name in focused,
                 "a focus event from the middle cell (focus went to %r)" % focused)
        # The arrow key moves the cursor, and the focus with it.
        pyatspi.Registry.generateKeyboardEvent(114, None, pyatspi.KEY_PRESSRELEASE)  # Right
        right = self.cells[(6, 5)]
        wait_for(lambda: right.getState().contains(pyatspi.STATE_FOCUSED),
                 "the focus to move one cell right with the arrow key")
        wait_for(lambda: right.name in focused, "a focus event from the cell right of the middle")
        check(not middle.getState().contains(pyatspi.STATE_FOCUSED),
              "the middle cell kept the focus")

    def whole_game(self):
        """Plays until the game ends; returns its result message."""
        refused = set()
        throws = 0
        for _ in range(400):
            message = self.message_text()
            if message in self.t["results"]:
                stats = wait_for(self.statistics_window, "the statistics window among %s" % (
                    [(w.getRoleName(), w.name) for w in self.app]))
                chart = find(stats, lambda n: n.name and any(
                    n.name.startswith(w) for w in ("gewonnen", "won")) and n.getRole()
                    != pyatspi.ROLE_LABEL)
                check(chart is not None, "the statistics chart has no text of its counts")
                check(message in renamed, "the end of the game was not announced")
                ok = find(stats, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON
                          and n.name == "OK")
                check(ok is not None, "the statistics window has no OK button")
                do(ok, "press")
                wait_for(lambda: self.message_text() == self.t["throw_dice"],
                         "the next game after the statistics window")
                check(throws > 0, "the game ended before a throw")
                return message
            if message == self.t["throw_dice"]:
                before = len(renamed)
                do(self.throw, "press")
                wait_for(lambda: self.message_text() != self.t["throw_dice"],
                         "the throw to end")
                throws += 1
                refused.clear()
                # What the throw did is announced on the dice panel.
                wait_for(lambda: any(n.startswith(self.t["dice"]) for n in renamed[before:]),
                         "the throw to be announced")
                continue
            check(message == self.t["move"] or message == "", "unexpected message %r" % message)
            if message == "":
                time.sleep(0.05)
                continue
            board = self.board_text()
            cell = self.choose_cell(board, refused)
            target = self.cells[cell]
            do(target, "press")
            try:
                wait_for(lambda: re.fullmatch(self.t["cell"], target.name) and
                         self.board_text()[cell] == "R", "a red stone", timeout=3)
            except Fault:
                refused.add(cell)  # the rules said no: another cell
        raise Fault("the game did not end after 400 actions")

    def counts_named(self):
        area = self.throw.parent
        names = [area.getChildAtIndex(i).name for i in range(area.childCount)]
        for word in self.t["counts"]:
            check(any(n == word or n.startswith(word + ": ") for n in names),
                  "no count named %s: %r" % (word, names))


def main():
    app = wait_for(application, "the game on the accessibility bus", timeout=30)
    german = Play(app, "de")
    german.counts_named()
    german.keyboard_focus()
    result = german.whole_game()
    print("German game:", result, flush=True)
    switch = find(app, named(pyatspi.ROLE_MENU_ITEM, TEXTS["de"]["switch"]))
    check(switch is not None, "no language switch in the menu")
    do(switch, "press")
    english = Play(app, "en")
    english.counts_named()
    result = english.whole_game()
    print("English game:", result, flush=True)
    board = english.board_text()
    check(all(v == "." for v in board.values()), "the next game does not start empty")


try:
    main()
    status = 0
except Fault as fault:
    print("FAIL:", fault, file=sys.stderr, flush=True)
    status = 1
finally:
    # The game first, then the window manager, then the display they use.
    for p in processes:
        p.terminate()
        try:
            p.wait(timeout=10)
        except subprocess.TimeoutExpired:
            p.kill()
            p.wait()
    shutil.rmtree(runtime, ignore_errors=True)
sys.exit(status)
