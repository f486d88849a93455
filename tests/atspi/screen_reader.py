"""Reads the program's window through AT-SPI as a screen reader does, presses keys on it and listens to what
it announces; prints one line per finding, and exits with 1 at the first that is wrong.

  screen_reader.py WINDOW_ID LANGUAGE   (LANGUAGE: en or cs, the program's locale)
"""
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# The interface getters of Debian 12's binding are marked deprecated in favour of ones it does not have yet.
warnings.simplefilter("ignore", DeprecationWarning)

TEXTS = {
    "en": {
        "gate": "Gate-source voltage U GS",
        "drain": "Drain-source voltage U DS",
        "zero": "0 volts",
        "one": "1 volt",
        "start": "Ohmic region: the channel is open. U GS 0 volts, U DS 0 volts, drain current 0.0 milliamperes.",
        "after": "Ohmic region: the channel is open. U GS 0 volts, U DS 1 volt, drain current 4.8 milliamperes.",
    },
    "cs": {
        "gate": "Napětí hradlo–emitor U GS",
        "drain": "Napětí kolektor–emitor U DS",
        "zero": "0 voltů",
        "one": "1 volt",
        "start": "Odporová oblast: kanál je otevřený. U GS 0 voltů, U DS 0 voltů, proud kolektoru 0,0 miliampéru.",
        "after": "Odporová oblast: kanál je otevřený. U GS 0 voltů, U DS 1 volt, proud kolektoru 4,8 miliampéru.",
    },
}

window_id, language = sys.argv[1], sys.argv[2]
texts = TEXTS[language]
failures = 0


def check(what, actual, expected):
    global failures
    ok = actual == expected
    print(("ok   " if ok else "FAIL ") + what + ": " + repr(actual) + ("" if ok else " (expected " + repr(expected) + ")"))
    if not ok:
        failures += 1


def find_application():
    desktop = Atspi.get_desktop(0)
    for _ in range(100):
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_child_count() > 0:
                for j in range(app.get_child_count()):
                    frame = app.get_child_at_index(j)
                    if frame is not None and frame.get_name() == "JFET":
                        return frame
        time.sleep(0.1)
    return None


def walk(node, into):
    into.append(node)
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            walk(child, into)
    return into


heard = []


def on_event(event):
    source = event.source
    name = source.get_name() if source is not None else ""
    heard.append((event.type, name, event.any_data if not isinstance(event.any_data, Atspi.Accessible) else None))


listener = Atspi.EventListener.new(on_event)
for kind in ("object:property-change:accessible-value", "object:value-changed",
             "object:property-change:accessible-description", "object:state-changed:focused", "focus:"):
    listener.register(kind)


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def key(name):
    subprocess.run(["xdotool", "key", "--window", window_id, name], check=True)
    pump(0.6)


frame = find_application()
if frame is None:
    print("FAIL the window JFET is not on the accessibility bus")
    sys.exit(1)
nodes = walk(frame, [])
spins = [n for n in nodes if n.get_role() == Atspi.Role.SPIN_BUTTON]
labels = [n for n in nodes if n.get_role() == Atspi.Role.LABEL]
check("spin buttons", sorted(s.get_name() for s in spins), sorted([texts["gate"], texts["drain"]]))
check("readout labels", [l.get_name() for l in labels], ["0 V", "0 V"])
client = next((n for n in nodes if n.get_description() and n.get_role() != Atspi.Role.SPIN_BUTTON), None)
check("the window's description", client.get_description() if client else None, texts["start"])
drain = next(s for s in spins if s.get_name() == texts["drain"])
gate = next(s for s in spins if s.get_name() == texts["gate"])
origin = frame.get_extents(Atspi.CoordType.SCREEN)
for spin, maximum, place in ((drain, 8, (272, 209, 17, 25)), (gate, 4, (72, 57, 17, 25))):
    value = spin.get_value_iface()
    check(spin.get_name() + ": range", (value.get_minimum_value(), value.get_maximum_value(),
                                       value.get_minimum_increment()), (0.0, float(maximum), 1.0))
    check(spin.get_name() + ": value", value.get_current_value(), 0.0)
    check(spin.get_name() + ": value as spoken", Atspi.Text.get_text(spin, 0, -1), texts["zero"])
    check(spin.get_name() + ": focusable", spin.get_state_set().contains(Atspi.StateType.FOCUSABLE), True)
    # Where it is drawn: its panel rectangle from the window's client origin, at one unit a pixel.
    extent = spin.get_extents(Atspi.CoordType.SCREEN)
    check(spin.get_name() + ": place in the window",
          (extent.x - origin.x, extent.y - origin.y, extent.width, extent.height), place)
    relations = [r.get_relation_type() for r in spin.get_relation_set()]
    # Its readout shows its value: labelled by it, a screen reader would speak "0 V" before the name.
    check(spin.get_name() + ": controls its readout", Atspi.RelationType.CONTROLLER_FOR in relations, True)
    check(spin.get_name() + ": not labelled by its readout", Atspi.RelationType.LABELLED_BY in relations, False)
    # The whole state, which a screen reader speaks after the spin button's name where it gets the focus.
    check(spin.get_name() + ": description", spin.get_description(), texts["start"])

# The keys, as a learner presses them: Tab reaches U_DS first, Up steps it once.
pump(0.5)
heard.clear()
key("Tab")
check("Tab focuses U_DS", drain.get_state_set().contains(Atspi.StateType.FOCUSED), True)
check("U_GS is not focused", gate.get_state_set().contains(Atspi.StateType.FOCUSED), False)
focus_heard = [h for h in heard if "focused" in h[0] or h[0].startswith("focus")]
check("the focus is announced on U_DS", any(h[1] == texts["drain"] for h in focus_heard), True)
heard.clear()
key("Up")
check("Up steps U_DS", drain.get_value_iface().get_current_value(), 1.0)
check("U_DS as spoken", Atspi.Text.get_text(drain, 0, -1), texts["one"])
values = [h for h in heard if h[0] in ("object:property-change:accessible-value", "object:value-changed")]
check("value changes heard for one step", len(values), 1)
descriptions = sorted(h[1] for h in heard if h[0] == "object:property-change:accessible-description")
check("description changes heard for one step, once for each element described", descriptions,
      sorted(["JFET", texts["gate"], texts["drain"]]))
check("the new description", client.get_description(), texts["after"])
for spin in (drain, gate):
    check(spin.get_name() + ": the new description", spin.get_description(), texts["after"])
check("the U_DS readout", sorted(l.get_name() for l in labels), ["0 V", "1 V"])
key("Tab")
check("Tab goes on to U_GS", gate.get_state_set().contains(Atspi.StateType.FOCUSED), True)
heard.clear()
key("Down")
check("Down at the limit changes nothing", gate.get_value_iface().get_current_value(), 0.0)
check("and is heard as nothing", len([h for h in heard if "value" in h[0]]), 0)

# An assistive technology's own action is a click on the arrow.
action = gate.get_action_iface()
names = [action.get_action_name(i) for i in range(action.get_n_actions())]
check("U_GS's actions", names, ["Increase", "Decrease", "SetFocus"])
heard.clear()
action.do_action(names.index("Increase"))
pump(0.6)
check("the increase action steps U_GS", gate.get_value_iface().get_current_value(), 1.0)
check("and is heard once", len([h for h in heard if h[0] in ("object:property-change:accessible-value",
                                                              "object:value-changed")]), 1)
sys.exit(1 if failures else 0)
