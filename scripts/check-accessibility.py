#!/usr/bin/python3
"""Reads a program's window through AT-SPI, as a screen reader does.

Starts the program on the X display with the toolkit's accessibility bridge
on, walks its accessible tree and prints every label, edit field and picture
with its role, name and description; then presses the calculator's buttons
in page order through AT-SPI actions and waits for the value labels (Q,
and in the design tool Fr) to announce their new values. Exits non-zero when a label or a
picture has no name, a field is not named by its caption, or the new value
was not announced.

Needs an X display and a session bus with the accessibility bus on it:
  xvfb-run -a dbus-run-session -- scripts/check-accessibility.py build/qt/antenna_calculator
(Debian packages python3-gi, gir1.2-atspi-2.0, at-spi2-core.) A manual
check, not part of `make test`.
"""
import os
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# The names of the calculator's fields, Edit1 to Edit17: the caption a user
# reads beside each (both programs).
EXPECTED_FIELD_NAMES = [
    "有效圈数N:", "1圈周长l(mm):", "线宽D(mm):", "铜厚(mm)", "Rant(R):=", "Lant(nH):=",
    "Rext=", "Cs=", "Cp=", "Rant(R)=", "Lant(nH)=", "(Re1||Re2)(R)=", "(Cs1||Cs2)(pF)=",
    "(Cp1||Cp2)(pF)=", "矩形", "矩形 X", "直径",
]
# The calculation buttons in page order, by caption (the coil page's and the
# matching page's buttons are both "计算参数"; the design tool alone has
# "谐振频率计算").
ROAD = ["计算周长", "计算参数", "计算参数", "获取参数结果", "谐振频率计算", "Q值估算"]


def find_application(pid, seconds=20):
    deadline = time.time() + seconds
    while time.time() < deadline:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_process_id() == pid and app.get_child_count() > 0:
                return app
        time.sleep(0.3)
    return None


def walk(node, found):
    ident = node.get_accessible_id() or ""
    found.append((ident, node.get_role_name(), node.get_name() or "", node.get_description() or "", node))
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            walk(child, found)


def press(node):
    action = node.get_action_iface()
    if action is None:
        return False
    for i in range(action.get_n_actions()):
        if action.get_action_name(i) in ("Press", "press", "click"):
            return action.do_action(i)
    return False


def main():
    program = sys.argv[1]
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    time.sleep(1)
    proc = subprocess.Popen([program], env=env)
    faults = []
    try:
        app = find_application(proc.pid)
        if app is None:
            print("no accessible application for", program)
            return 2
        time.sleep(1)
        nodes = []
        walk(app, nodes)
        for ident, role, name, description, node in nodes:
            if role in ("label", "link", "text", "entry", "image"):
                print(f"{role:6} name={name!r} description={description!r}")
            if role in ("label", "link", "image") and not name:
                faults.append(f"a {role} has no name")
        field_names = [name for _, role, name, _, _ in nodes if role in ("text", "entry") and name]
        for caption in EXPECTED_FIELD_NAMES:
            if caption not in field_names:
                faults.append(f"no field is named {caption!r}")

        # Walking the road through AT-SPI actions, Q ("Label27" until then)
        # announces its new value.
        announced = []

        def on_name(event):
            announced.append(event.source.get_name())

        listener = Atspi.EventListener.new(on_name)
        listener.register("object:property-change:accessible-name")
        buttons = [node for _, role, name, _, node in nodes if role == "push button"]
        for caption in ROAD:
            for node in buttons:
                if node.get_name() == caption:
                    press(node)
                    buttons.remove(node)
                    time.sleep(0.5)
                    break
        GLib.timeout_add(3000, lambda: Atspi.event_quit() or False)
        Atspi.event_main()
        print("names announced:", announced)
        if not any(re.fullmatch(r"\d+\.\d\d", name or "") for name in announced):
            faults.append("no value label announced a new value")
    finally:
        proc.terminate()
        proc.wait()
        bus.terminate()
    for fault in faults:
        print("FAULT:", fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
