"""Prints, as JSON, the accessibility tree that an application shows assistive technology
through AT-SPI: {"role", "name", "children"} for each node, or null when no application of
that process id is on the bus. Reads the bus named by DBUS_SESSION_BUS_ADDRESS."""

import json
import sys

import pyatspi

MAX_DEPTH = 80


def node(accessible, depth):
    try:
        children = [] if depth >= MAX_DEPTH else [
            node(accessible.getChildAtIndex(index), depth + 1)
            for index in range(accessible.childCount)
        ]
        return {
            "role": accessible.getRoleName(),
            "name": accessible.name or "",
            "children": [child for child in children if child is not None],
        }
    except Exception:  # A node that went away while being read.
        return None


def main():
    pid = int(sys.argv[1])
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        try:
            if application is not None and application.get_process_id() == pid:
                print(json.dumps(node(application, 0)))
                return
        except Exception:
            continue
    print("null")


main()
