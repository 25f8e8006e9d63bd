"""Finds and closes the app's window the way a person or a screen reader would.

  desktop-window.py wait-sign-in SECONDS PID
                                           waits until the window's accessibility tree shows the
                                           sign-in form (an "Email" field and a "Sign in" button),
                                           giving up when process PID has ended
  desktop-window.py close                  asks the window to close, as a window manager's close
                                           button does
  desktop-window.py icon-sizes             prints the sizes of the icon images the window gives
                                           the taskbar, as "32x32 128x128 ..."
"""
import os
import sys
import time

TITLE = "Vantor Tarnhold"


def names_in(node, depth=0, found=None):
    found = set() if found is None else found
    if node is None or depth > 40:
        return found
    try:
        found.add((node.getRoleName(), node.name))
        for index in range(node.childCount):
            names_in(node.getChildAtIndex(index), depth + 1, found)
    except Exception:  # a node can vanish while the page changes
        pass
    return found


def sign_in_shown():
    import pyatspi

    for app in pyatspi.Registry.getDesktop(0):
        if app is None:
            continue
        names = names_in(app)
        if ("frame", TITLE) in names and ("push button", "Sign in") in names and (
            "entry",
            "Email",
        ) in names:
            return True
    return False


def running(pid):
    try:
        os.kill(pid, 0)
        return True
    except ProcessLookupError:
        return False


def wait_sign_in(seconds, pid):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if sign_in_shown():
            return 0
        if not running(pid):
            print("the command ended before the sign-in screen showed", file=sys.stderr)
            return 1
        time.sleep(1)
    print(f"the sign-in screen did not show within {seconds} s", file=sys.stderr)
    return 1


def app_windows(screen):
    root = screen.screen().root
    return [w for w in root.query_tree().children if w.get_wm_name() == TITLE]


def close():
    from Xlib import X, display, protocol

    screen = display.Display()
    protocols = screen.intern_atom("WM_PROTOCOLS")
    delete = screen.intern_atom("WM_DELETE_WINDOW")
    windows = app_windows(screen)
    if not windows:
        print(f'no window named "{TITLE}"', file=sys.stderr)
        return 1
    for window in windows:
        message = protocol.event.ClientMessage(
            window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0])
        )
        window.send_event(message, event_mask=X.NoEventMask)
    screen.flush()
    return 0


def icon_sizes():
    from Xlib import X, display

    screen = display.Display()
    icon = screen.intern_atom("_NET_WM_ICON")
    sizes = []
    for window in app_windows(screen):
        prop = window.get_full_property(icon, X.AnyPropertyType)
        values = list(prop.value) if prop else []
        # Each image is its width, its height, then width * height pixels.
        while len(values) >= 2:
            width, height = values[0], values[1]
            sizes.append(f"{width}x{height}")
            values = values[2 + width * height :]
    print(" ".join(sizes))
    return 0 if sizes else 1


if __name__ == "__main__":
    command = sys.argv[1] if len(sys.argv) > 1 else ""
    if command == "wait-sign-in":
        sys.exit(wait_sign_in(float(sys.argv[2]), int(sys.argv[3])))
    if command == "close":
        sys.exit(close())
    if command == "icon-sizes":
        sys.exit(icon_sizes())
    print(__doc__, file=sys.stderr)
    sys.exit(2)
