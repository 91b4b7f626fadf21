#!/usr/bin/python3
"""What a screen reader finds of Tovrek through the AT-SPI bus, printed as JSON for atspi_e2e.

Usage: atspi_probe.py STEPS
       atspi_probe.py walk PID KEY...
The first listens to the events a screen reader listens to, presses Space STEPS times on the active
window (xdotool), a second apart, noting the events that follow each press; then walks the
application's accessible tree. Prints {"steps": [[event, ...], ...], "tree": [object, ...],
"tables": [table, ...]}; each object with its role, name, description, states, text (for text
objects), key binding and depth; each table as its Table interface answers: its size, the name of
the cell at each row and column, each row's and column's header and description, and whether each
cell's index leads back to its row and column.

The second follows the focus as a magnifier does, in the program with process id PID: it presses
each key on the active window in turn and, as each object takes the focus, reads its name and its
extents on the screen. Prints {"walk": [{"key": KEY, "name": ..., "extents": [x, y, width,
height]}, ...]}, with null for a key after which nothing took the focus within five seconds.
"""

import json
import subprocess
import sys

import pyatspi
from gi.repository import GLib

EVENTS = [
    "focus:",
    "object:state-changed:focused",
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "object:text-changed:insert",
    "object:text-changed:delete",
    "object:children-changed",
    "object:visible-data-changed",
    "object:state-changed:showing",
    "object:state-changed:visible",
    "object:announcement",
]


def find_app(pid=None):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "Tovrek" and (pid is None or app.get_process_id() == pid):
            return app
    return None


def wait_for_app(pid=None):
    for _ in range(100):
        app = find_app(pid)
        if app is not None:
            return app
        GLib.usleep(100000)
    return None


def walk_focus(keys):
    """Presses each key and notes what takes the focus after it, and where that is on the screen."""
    walked = []
    waiting = {}

    def on_focus(event):
        if event.detail1 != 1 or "timer" not in waiting:
            return
        try:
            x, y, width, height = event.source.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            entry = {"key": waiting["key"], "name": event.source.name or "", "extents": [x, y, width, height]}
        except Exception as error:  # an object gone meanwhile, or one without a place
            entry = {"key": waiting["key"], "name": "", "error": str(error)}
        GLib.source_remove(waiting.pop("timer"))
        walked.append(entry)
        GLib.timeout_add(150, press)

    def missed():
        walked.append({"key": waiting.pop("key"), "name": None})
        waiting.pop("timer")
        press()
        return False

    def press():
        if len(walked) == len(keys):
            pyatspi.Registry.stop()
            return False
        waiting["key"] = keys[len(walked)]
        waiting["timer"] = GLib.timeout_add(5000, missed)
        subprocess.run(["xdotool", "key", waiting["key"]], check=False)
        return False

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    GLib.timeout_add(500, press)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
    return walked


def describe(obj, depth):
    entry = {
        "depth": depth,
        "role": obj.getRoleName(),
        "name": obj.name or "",
        "description": obj.description or "",
        "states": sorted(pyatspi.stateToString(s) for s in obj.getState().getStates()),
    }
    try:
        text = obj.queryText()
        entry["text"] = text.getText(0, text.characterCount)
    except NotImplementedError:
        pass
    try:
        action = obj.queryAction()
        entry["keyBinding"] = action.getKeyBinding(0) if action.nActions else ""
    except NotImplementedError:
        pass
    return entry


def name_of(obj):
    return (obj.name or "") if obj is not None else None


def describe_table(obj):
    table = obj.queryTable()
    rows, columns = table.nRows, table.nColumns
    cells = []
    places_agree = True
    for row in range(rows):
        names = []
        for column in range(columns):
            cell = table.getAccessibleAt(row, column)
            names.append(name_of(cell))
            index = cell.getIndexInParent() if cell is not None else -1
            places_agree = places_agree and table.getRowAtIndex(index) == row \
                and table.getColumnAtIndex(index) == column
        cells.append(names)
    return {
        "name": obj.name or "",
        "rows": rows,
        "columns": columns,
        "cells": cells,
        "rowHeaders": [name_of(table.getRowHeader(r)) for r in range(rows)],
        "columnHeaders": [name_of(table.getColumnHeader(c)) for c in range(columns)],
        "rowDescriptions": [table.getRowDescription(r) for r in range(rows)],
        "columnDescriptions": [table.getColumnDescription(c) for c in range(columns)],
        "placesAgree": places_agree,
    }


def walk(obj, depth, out, tables):
    out.append(describe(obj, depth))
    if obj.getRole() == pyatspi.ROLE_TABLE:
        try:
            tables.append(describe_table(obj))
        except NotImplementedError:
            tables.append({"name": obj.name or "", "error": "no table interface"})
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is not None:
            walk(child, depth + 1, out, tables)


def main():
    if len(sys.argv) > 2 and sys.argv[1] == "walk":
        if wait_for_app(int(sys.argv[2])) is None:
            print(json.dumps({"error": "no application named Tovrek of process %s on the bus" % sys.argv[2]}))
            return 1
        print(json.dumps({"walk": walk_focus(sys.argv[3:])}))
        return 0
    steps = int(sys.argv[1]) if len(sys.argv) > 1 else 3
    app = wait_for_app()
    if app is None:
        print(json.dumps({"error": "no application named Tovrek on the bus"}))
        return 1

    noted = []  # one list of events per step

    def on_event(event):
        if not noted:
            return
        try:
            source = event.source.name or ""
            role = event.source.getRoleName()
        except Exception:  # an object gone meanwhile
            source, role = "", ""
        data = event.any_data
        noted[-1].append({
            "type": event.type,
            "source": source,
            "role": role,
            "detail1": event.detail1,
            "data": data if isinstance(data, str) else "",
        })

    pyatspi.Registry.registerEventListener(on_event, *EVENTS)
    pending = [steps]

    def press():
        if pending[0] == 0:
            pyatspi.Registry.stop()
            return False
        pending[0] -= 1
        noted.append([])
        subprocess.run(["xdotool", "key", "space"], check=False)
        return True

    # The first press once the listeners are in place; each next one a second later, which is
    # ample for a step's events to arrive.
    GLib.timeout_add(1000, press)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(on_event, *EVENTS)

    tree = []
    tables = []
    walk(app, 0, tree, tables)
    print(json.dumps({"steps": noted, "tree": tree, "tables": tables}))
    return 0


if __name__ == "__main__":
    sys.exit(main())
