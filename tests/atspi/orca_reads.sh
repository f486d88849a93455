#!/usr/bin/env bash
# By hand, never in CI: what the Orca screen reader speaks for the Qt program's window on a virtual X display
# and a private session bus, while Tab, Up, Up, Tab, Down, Tab and Escape are pressed. Orca is not among the
# project's packages (apt-get install orca); its speech is read from its debug log, so no sound is needed.
#   orca_reads.sh PROGRAM [LOCALE]   (LOCALE: en_GB.UTF-8 by default, cs_CZ.UTF-8 for Czech)
set -euo pipefail
program="$(realpath "$1")"
locale="${2:-en_GB.UTF-8}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
command -v orca > /dev/null || { echo "orca is not installed (apt-get install orca)"; exit 77; }
if [ "${JFET_ORCA_INNER:-}" != 1 ]; then
    exec env JFET_ORCA_INNER=1 dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@"
fi
source "$here/../../scripts/x-display.sh"
x_scratch
x_display_start 1024x768x24 "$work"
/usr/libexec/at-spi-bus-launcher --launch-immediately > "$work/launcher.log" 2>&1 &
pids+=($!)
sleep 0.5
export HOME="$work/home"
mkdir -p "$HOME"
orca --replace --debug-file="$work/orca.log" > "$work/orca.out" 2>&1 &
pids+=($!)
sleep 4
printf '#!/bin/sh\nunset LANGUAGE LC_ALL LC_MESSAGES\nLANG=%s exec "%s"\n' "$locale" "$program" > "$work/program.sh"
chmod +x "$work/program.sh"
x_program_window "$work/program.sh" "$work/program.log" || { echo "the program's window did not show"; exit 1; }
xdotool windowactivate --sync "$window" 2> /dev/null || true
sleep 3
for key in Tab Up Up Tab Down Tab Escape; do
    xdotool key --window "$window" "$key"
    sleep 1.5
done
sleep 1
grep -o "SPEECH OUTPUT: '[^']*'" "$work/orca.log" || { echo "Orca spoke nothing"; exit 1; }
