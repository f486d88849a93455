#!/usr/bin/env bash
# By hand, never in CI: what the Orca screen reader speaks for the Qt program's window, key by key, on a
# virtual X display and a private session bus. Orca is not among the project's packages (apt-get install
# orca); its speech is read from its debug log, so no synthesizer or sound is needed.
#   orca_reads.sh PROGRAM [LOCALE [KEY...]]
# LOCALE is en_GB.UTF-8 by default, cs_CZ.UTF-8 for Czech; Orca speaks its own words (role names, keys) in
# it too. The keys are xdotool's names, by default Tab Up Up Tab Up End Home shift+Tab Escape; KP_Enter
# asks Orca where the focus is, Insert+KP_Enter for the window's title. Prints, for each key, what Orca
# said after it.
set -euo pipefail
program="$(realpath "$1")"
locale="${2:-en_GB.UTF-8}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
command -v orca > /dev/null || { echo "orca is not installed (apt-get install orca)"; exit 77; }
# Orca runs once per user: it refuses to start beside another one, and --replace would kill every other
# Orca of this user, in any session. So one check at a time, and none while the user runs Orca.
if pgrep -u "$(id -u)" -x orca > /dev/null; then
    echo "another Orca of this user is running: run this check once it has ended"
    exit 1
fi
if [ "${JFET_ORCA_INNER:-}" != 1 ]; then
    exec env JFET_ORCA_INNER=1 dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@"
fi
shift $(($# < 2 ? $# : 2))
keys=("$@")
[ ${#keys[@]} -gt 0 ] || keys=(Tab Up Up Tab Up End Home shift+Tab Escape)

source "$here/../../scripts/x-display.sh"
x_scratch
x_display_start 1024x768x24 "$work"
/usr/libexec/at-spi-bus-launcher --launch-immediately > "$work/launcher.log" 2>&1 &
pids+=($!)
sleep 0.5
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# Orca sets its locale from LANG: where the system lacks that locale, one is made here (the program needs
# none: Qt reads the name). localedef fails on a warning, having made the locale all the same.
if LC_ALL="$locale" locale 2>&1 | grep -q "Cannot set"; then
    mkdir -p "$work/locales"
    localedef -i "${locale%%.*}" -f UTF-8 "$work/locales/$locale" 2> /dev/null || true
    if [ -d "$work/locales/$locale" ]; then
        export LOCPATH="$work/locales"
    else
        echo "the locale $locale is missing and could not be made: Orca speaks its own words in English"
    fi
fi
unset LANGUAGE LC_ALL LC_MESSAGES
LANG="$locale" orca --debug-file="$work/orca.log" > "$work/orca.out" 2>&1 &
orca=$!
pids+=("$orca")
# Ready once it listens to the accessibility bus (its log then holds far more than its buffer).
for _ in $(seq 200); do grep -q "Starting registry" "$work/orca.log" 2> /dev/null && break; sleep 0.1; done
sleep 2
printf '#!/bin/sh\nunset LANGUAGE LC_ALL LC_MESSAGES\nLANG=%s exec "%s"\n' "$locale" "$program" > "$work/program.sh"
chmod +x "$work/program.sh"
x_program_window "$work/program.sh" "$work/program.log" || { echo "the program's window did not show"; exit 1; }
xdotool windowactivate --sync "$window" 2> /dev/null || true
sleep 4
# Each key with the time it was pressed, in the log's own format, so that each utterance goes to its key.
: > "$work/keys"
for key in "${keys[@]}"; do
    echo "$(date +%H:%M:%S.%6N) $key" >> "$work/keys"
    xdotool key --window "$window" "$key"
    sleep 2
done
echo "$(date +%H:%M:%S.%6N) -" >> "$work/keys"
# Orca writes its log through a buffer: a few more keys push the last steps' lines out.
for _ in 1 2 3 4 5 6 7 8; do
    xdotool key --window "$window" shift
    sleep 0.3
done
sleep 1
# Orca ended before this returns, so that the next check can start its own.
kill "$orca"
for _ in $(seq 100); do kill -0 "$orca" 2> /dev/null || break; sleep 0.1; done
kill -KILL "$orca" 2> /dev/null || true
wait "$orca" 2> /dev/null || true
grep -q "SPEECH OUTPUT" "$work/orca.log" || { echo "Orca spoke nothing"; cat "$work/orca.out"; exit 1; }
awk -v keys="$work/keys" '
    BEGIN {
        while ((getline line < keys) > 0) { n++; at[n] = substr(line, 1, 15); name[n] = substr(line, 17) }
        step = 0; printf "(on opening):"
    }
    match($0, /^[0-9:.]+ - SPEECH OUTPUT: \047[^\047]*\047/) {
        time = substr($0, 1, 15)
        if (time >= at[n]) exit
        while (step < n - 1 && time >= at[step + 1]) { step++; printf "\n%s:", name[step] }
        text = substr($0, RSTART, RLENGTH); sub(/^[^\047]*\047/, "", text); sub(/\047$/, "", text)
        printf " \"%s\"", text
    }
    END { while (step < n - 1) { step++; printf "\n%s:", name[step] } print "" }
' "$work/orca.log"
