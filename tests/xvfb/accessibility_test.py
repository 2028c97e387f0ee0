#!/usr/bin/python3
# SPDX-FileCopyrightText: The Quellor developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program as a screen reader meets it, through the desktop's accessibility bus.

Starts the real program with accessibility on (on the X display and D-Bus session the
caller provides), walks its accessible tree, opens each screen through the menus'
accessible actions, types into the entries through their editable-text interface, presses
"Show" by its accessible name, and reads back the panels' descriptions: every number in
them is checked against the exact solution computed here, and the description's change
must have been announced on the bus.

usage: accessibility_test.py QUELLOR_EXECUTABLE
"""

import math
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message, flush=True)
    return condition


def pump(seconds):
    """Lets the bus deliver events for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(condition, seconds=10.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        pump(0.1)
    return condition()


def find_application():
    desktop = pyatspi.Registry.getDesktop(0)
    for application in desktop:
        if application is not None and application.name == "quellor":
            return application
    return None


def nodes(root, depth=0):
    """Every accessible below root (menus included), depth first."""
    if root is None or depth > 14:
        return
    yield root
    try:
        children = list(root)
    except Exception:
        return
    for child in children:
        yield from nodes(child, depth + 1)


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def named(root, role, name, only_showing=True):
    for node in nodes(root):
        try:
            if node.getRoleName() == role and node.name.strip() == name:
                if not only_showing or showing(node):
                    return node
        except Exception:
            continue
    return None


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("press", "click", "Press", "Click", "toggle"):
            action.doAction(i)
            return True
    if action.nActions > 0:
        action.doAction(0)
        return True
    return False


def menu_item(app, path):
    """The menu item at the end of a path of captions, through the menu bar."""
    node = app
    for caption in path:
        found = None
        for candidate in nodes(node):
            try:
                if candidate.getRoleName() in ("menu", "menu item") and \
                        candidate.name.strip() == caption:
                    found = candidate
                    break
            except Exception:
                continue
        if found is None:
            return None
        node = found
    return node


def choose(app, path):
    item = wait_for(lambda: menu_item(app, path), 5)
    if not check(item is not None, "no menu item " + " > ".join(path)):
        return False
    press(item)
    pump(0.5)
    return True


def type_into(app, entry_name, text):
    entry = wait_for(lambda: named(app, "text", entry_name), 5)
    if not check(entry is not None, "no entry named '%s'" % entry_name):
        return
    editable = entry.queryEditableText()
    editable.setTextContents(text)
    shown = entry.queryText().getText(0, -1)
    check(shown.strip() == text, "entry '%s' holds '%s', not '%s'" % (entry_name, shown, text))


def show(app, button_name):
    button = named(app, "push button", button_name)
    if check(button is not None, "no button named '%s'" % button_name):
        press(button)


def description(app, panel_name, contains, seconds=10):
    def read():
        panel = named(app, "image", panel_name)
        if panel is None:
            return None
        text = panel.description
        return text if contains in text else None
    text = wait_for(read, seconds)
    check(text is not None, "panel '%s' never said '%s'" % (panel_name, contains))
    return text or ""


# ---- exact solutions, written apart from the program --------------------------------

def infinite_energy(n, m, L):
    return n * n * math.pi ** 2 / (2 * m * L * L)


def step_wall_levels(L, m, U):
    """Bound energies: bisection in k on k cos(kL) + kappa sin(kL) = 0, one root in each
    interval where kL runs from (j - 1/2) pi to min(j pi, L sqrt(2mU))."""
    k_max = math.sqrt(2 * m * U)
    levels = []
    j = 1
    while (j - 0.5) * math.pi < k_max * L:
        lo = (j - 0.5) * math.pi / L
        hi = min(j * math.pi / L, k_max)

        def f(k):
            kappa = math.sqrt(max(0.0, k_max * k_max - k * k))
            return k * math.cos(k * L) + kappa * math.sin(k * L)
        flo = f(lo)
        for _ in range(200):
            mid = (lo + hi) / 2
            if (f(mid) > 0) == (flo > 0):
                lo, flo = mid, f(mid)
            else:
                hi = mid
        k = (lo + hi) / 2
        levels.append(k * k / (2 * m))
        j += 1
    return levels


def tunnelling(L, m, U, E):
    k = math.sqrt(2 * m * E)
    kappa = math.sqrt(2 * m * (U - E))
    inside = L / 2 - math.sin(2 * k * L) / (4 * k)
    outside = math.sin(k * L) ** 2 / (2 * kappa)
    return outside / (inside + outside)


def shown_unit(value, decimals):
    """The unit a panel prints a computed value to: decimals from 0.1 up, two
    significant digits below."""
    if abs(value) < 0.1:
        return 10.0 ** (math.floor(math.log10(abs(value))) - 1)
    return 10.0 ** -decimals


def rounds_to(told, exact, unit):
    return abs(told - exact) <= unit * (0.5 + 1e-9)


def listed_levels(text):
    return [(int(n), float(e)) for n, _, e in
            re.findall(r"n = (\d+)(, shown)?: (-?[0-9.]+(?:E[+-]\d+)?)", text)]


def number_after(text, before):
    match = re.search(re.escape(before) + r"\s*(-?[0-9.]+)", text)
    return float(match.group(1)) if match else float("nan")


# ---- the walk ---------------------------------------------------------------------

def main():
    executable = sys.argv[1]
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="C",
                       LANG="C")
    program = subprocess.Popen([executable], env=environment, stdout=subprocess.DEVNULL)
    heard = []
    pyatspi.Registry.registerEventListener(
        lambda event: heard.append((event.type, event.source_name)),
        "object:property-change:accessible-description")
    try:
        app = wait_for(find_application, 20)
        if not check(app is not None, "the program never appeared on the accessibility bus"):
            return

        # Every entry and both buttons of the finite-wall screen, found by name.
        if choose(app, ["Type of box", "one-dimensional box", "one finite wall"]):
            for row in ("upper set", "lower set"):
                for parameter in ("level n", "box length L", "mass m", "barrier height U"):
                    check(wait_for(lambda: named(app, "text", row + ", " + parameter), 5),
                          "no entry '%s, %s'" % (row, parameter))
            for parameter, value in (("level n", "3"), ("box length L", "5"),
                                     ("mass m", "1"), ("barrier height U", "4")):
                type_into(app, "upper set, " + parameter, value)
            show(app, "Show upper set")
            said = description(app, "probability density of the upper set", "P(tunneling)")
            levels = step_wall_levels(5, 1, 4)
            P = 100 * tunnelling(5, 1, 4, levels[2])
            check(rounds_to(number_after(said, "P(tunneling) ="), P, 0.01),
                  "told '%s', exact P = %.6f%%" % (said, P))
            check("3 maxima inside the box" in said, "told '%s'" % said)
            said = description(app, "energy levels of the upper set", "bound levels")
            listed = listed_levels(said)
            check(len(listed) == len(levels),
                  "told %d levels, there are %d: '%s'" % (len(listed), len(levels), said))
            for (n, told), E in zip(listed, levels):
                check(rounds_to(told, E, shown_unit(E, 2)),
                      "level %d told %s, exact %.8f" % (n, told, E))
            echo = [node for node in nodes(app) if showing(node) and
                    node.getRoleName() == "label" and
                    node.description == "upper set as drawn in the levels, U"]
            check(echo and echo[0].name.strip() == "4",
                  "the echo of U says %s" % [e.name for e in echo])
            pump(1.0)
            check(any(source == "probability density of the upper set" for _, source in heard),
                  "the new description was never announced: %s" % heard[:5])

        # The infinite walls: the energy of the level shown.
        if choose(app, ["Type of box", "one-dimensional box", "two infinite walls"]):
            for parameter, value in (("level n", "3"), ("box length L", "1"), ("mass m", "1")):
                type_into(app, "upper set, " + parameter, value)
            show(app, "Show upper set")
            said = description(app, "wavefunction of the upper set", "hartree")
            E = infinite_energy(3, 1, 1)
            check(rounds_to(number_after(said, "E ="), E, 0.01),
                  "told '%s', exact E = %.6f" % (said, E))
            check("3 half-waves" in said, "told '%s'" % said)

        # The square box: the state's lobes and energy.
        if choose(app, ["Type of box", "two-dimensional box"]):
            type_into(app, "upper set, quantum number nx", "3")
            type_into(app, "upper set, quantum number ny", "2")
            show(app, "Show upper set")
            said = description(app, "wavefunction surface of the upper state", "lobes", 30)
            check("3 by 2 lobes" in said and number_after(said, "; E =") == 13,
                  "told '%s'" % said)
            said = description(app, "energy level diagram", "Marked", 10)
            check("the upper state (3, 2) at 13" in said, "told '%s'" % said)

        # A message box is an alert a screen reader announces.
        if choose(app, ["Type of box", "one-dimensional box", "one finite wall"]):
            for parameter, value in (("level n", "1"), ("box length L", "1"),
                                     ("mass m", "0.1"), ("barrier height U", "0.1")):
                type_into(app, "upper set, " + parameter, value)
            show(app, "Show upper set")

            def alert():
                for window in app:
                    if window is not None and window.getRoleName() == "alert":
                        return window
                return None
            box = wait_for(alert, 10)
            if check(box is not None, "the no-bound-state warning is not an alert"):
                texts = " ".join(node.name for node in nodes(box))
                check("There are no bound states" in texts, "the alert says '%s'" % texts)
                ok = [node for node in nodes(box)
                      if node.getRoleName() == "push button" and node.name.strip() == "OK"]
                if check(bool(ok), "the alert has no OK button"):
                    press(ok[0])
                    check(wait_for(lambda: alert() is None, 10), "the alert did not close")
    finally:
        program.terminate()
        try:
            program.wait(10)
        except subprocess.TimeoutExpired:
            program.kill()
    if failures:
        print("%d failures" % len(failures))
        sys.exit(1)
    print("accessibility: every check passed")


main()
