#!/usr/bin/env bash
# The Qt program's window read through AT-SPI as a screen reader reads it, in a real window on a virtual X
# display, on a private session bus with its own accessibility bus: the tree, the texts in the language of
# the program's locale, the keys and the events they raise.
#   atspi_test.sh PROGRAM LANGUAGE   (LANGUAGE: en or cs)
# Exits 77 (skipped) where Xvfb, dbus-run-session, the accessibility bus or Python's AT-SPI binding is missing.
set -euo pipefail
program="$1"
language="$2"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
launcher=/usr/libexec/at-spi-bus-launcher
for tool in Xvfb dbus-run-session xdotool openbox; do
    command -v "$tool" > /dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
[ -x "$launcher" ] || { echo "at-spi2-core is not installed: skipped"; exit 77; }
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2> /dev/null ||
    { echo "Python's AT-SPI binding (gir1.2-atspi-2.0) is not installed: skipped"; exit 77; }

if [ "${JFET_ATSPI_INNER:-}" != 1 ]; then
    # Everything below runs on a session bus of its own, which ends with it.
    exec env JFET_ATSPI_INNER=1 dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@"
fi

source "$here/../../scripts/x-display.sh"
x_scratch
x_display_start 1024x768x24 "$work"
# The accessibility bus and its registry, as a desktop session starts them.
"$launcher" --launch-immediately > "$work/launcher.log" 2>&1 &
pids+=($!)
sleep 0.5
case "$language" in
cs) locale=cs_CZ.UTF-8 ;;
*) locale=en_GB.UTF-8 ;;
esac
# The program in a desktop session of that language (the locale need not be installed: Qt reads the name).
printf '#!/bin/sh\nunset LANGUAGE LC_ALL LC_MESSAGES\nLANG=%s exec "%s"\n' "$locale" "$program" > "$work/program.sh"
chmod +x "$work/program.sh"
# Qt's bridge speaks AT-SPI while assistive technology is said to be on: a screen reader turns it on.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
x_program_window "$work/program.sh" "$work/program.log" ||
    { echo "the program's window did not show"; cat "$work/program.log"; exit 1; }
status=0
/usr/bin/python3 "$here/screen_reader.py" "$window" "$language" || status=$?
[ "$status" -eq 0 ] || cat "$work/program.log"
exit "$status"
