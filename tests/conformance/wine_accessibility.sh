# Sourced by host_wine.sh: the Windows window's keyboard and what Active Accessibility's clients find and
# hear, through accessible_client.exe (in the tools' folder) beside the program. The keys are X's, as the
# learner's keyboard sends them; the frames are compared with the headless renders of the same keys
# (jfet_snapshot's key:NAME steps) and, once Escape has taken the focus away, with the renders of the
# matching clicks.

# The client's output, carriage returns taken off.
accessible() { # COMMAND...
    "$runner" "$tools/accessible_client.exe" "$@" < /dev/null | tr -d '\r'
}

# The program started in a locale of the X session's environment: Wine takes the user's locale from it.
start_in_locale() { # LOCALE
    LC_ALL="$1" LANG="$1" "$runner" "$program" < /dev/null > "$work/jfet.log" 2>&1 &
    program_started 30
    sleep 1
    ticks_seen=0
    ticks_seen_at="$(now_ms)"
}

# key NAME..., each followed by a look at the frame: expect_keys is step_expect with the key steps so far.
keyed=()
press_keys() { # NAME...
    local name
    for name in "$@"; do
        step_key "$name"
        keyed+=("key:$name")
    done
}
expect_keys() { step_expect "${keyed[@]}"; }

# Tab reaches U_DS and then U_GS, the layout's order, each with the focus ring; every key steps as a click
# on its arrow would, the limits held; Escape leaves nothing focused, and the frame is then the clicks' own,
# pixel for pixel; a click hides the ring again. The electrons never stop on the way: stopped after they
# ran, they would stand where no headless render puts them.
check_keys() {
    start_program 0 1
    [ "$(render key:Tab)" != "$(render)" ] &&
        [ "$(view_differs "$(render key:Tab)" "$(render)" 0 0 "$panel_width" "$panel_height")" != 0 ] ||
        fail "the headless render shows no focus ring after Tab"
    press_keys Tab
    expect_keys
    press_keys Up Up Up
    expect_keys
    press_keys Escape
    step_expect 3*ds+
    press_keys Tab Tab
    expect_keys
    press_keys Up Right Down
    expect_keys
    press_keys Escape
    step_expect 3*ds+ 2*gs+ gs-
    press_keys shift+Tab PageUp PageUp PageDown Left
    expect_keys
    press_keys Escape
    step_expect 3*ds+ 2*gs+ gs- 2*gs+ gs- gs-
    press_keys Tab End Up
    expect_keys
    press_keys Tab Home Down
    expect_keys
    # The click focuses U_GS and hides the ring: the panel as after clicks alone (U_DS 8 V, U_GS 1 V).
    step_click gs+
    step_expect 8*ds+ gs+
}

# The tree in each language: the window, both spin buttons in tab order with name, value text, range and
# place, and their readouts; the window's description of the whole state.
expected_tree() { # LANGUAGE
    local gs ds region
    case "$1" in
    cs) gs="Napětí hradlo–emitor U GS" ds="Napětí kolektor–emitor U DS"
        region="Odporová oblast: kanál je otevřený. U GS 0 voltů, U DS 0 voltů, proud kolektoru 0,0 miliampéru." ;;
    en) gs="Gate-source voltage U GS" ds="Drain-source voltage U DS"
        region="Ohmic region: the channel is open. U GS 0 volts, U DS 0 volts, drain current 0.0 milliamperes." ;;
    esac
    printf '%s\n' \
        "0	client	JFET	-	$region	focusable,focused	0 0 497 609" \
        "1	spinbutton	$ds	0 V	0 V – 8 V	focusable	272 209 17 25" \
        "2	spinbutton	$gs	0 V	0 V – 4 V	focusable	72 57 17 25" \
        "3	text	0 V	-	-	read-only	$readout_ds" \
        "4	text	0 V	-	-	read-only	$readout_gs"
}
readout_ds="296 210 28 20" readout_gs="96 58 28 20"

check_accessible_tree() {
    local language locale tree
    for language in cs en; do
        case "$language" in cs) locale=cs_CZ.UTF-8 ;; en) locale=en_GB.UTF-8 ;; esac
        start_in_locale "$locale"
        tree="$(accessible tree)" || fail "in $locale: $tree"
        echo "$tree"
        [ "$tree" = "$(expected_tree "$language")" ] ||
            fail "in $locale the tree is not as expected:$(diff <(expected_tree "$language") <(echo "$tree"))"
        step_close
        closed=""
    done
    closed=1
}

# What the client hears, in the order the steps raise it: each event's kind and element. Active
# Accessibility's events carry no text: a client reads the element when it gets to the event, so what it
# reads may be a later step's (the texts are held to in the tree after the steps).
expected_events() {
    printf '%s\n' "focus 1" "value 1" "name 3" "description 0" "value 1" "name 3" "description 0" \
        "focus 2" "value 2" "name 4" "description 0" "focus 0" "focus 1" "value 1" "name 3" "description 0" \
        "value 2" "name 4" "description 0" "focus 2"
}
# The events of one kind, in order, without the texts read. Wine hands a step's events of different kinds
# to an out-of-context hook in the reverse of the order they were raised in, so only each kind's own order
# is held to.
events_of() { # KIND < EVENTS
    grep "^$1 " | cut -d' ' -f1-2 || true
}

# Exactly one value change per step, whatever made it (a key, a click, the default action), none at a limit
# (Up on 8 V, Down on 0 V) and one for End's jump; the readout's name and the description with each; the
# focus as Tab, Escape, a click and the client's focus request move it.
check_accessible_events() {
    start_in_locale en_GB.UTF-8
    rm -f "$work/ready"
    "$runner" "$tools/accessible_client.exe" watch "Z:$work/ready" < /dev/null > "$work/events.txt" 2>&1 &
    local watcher=$!
    pids+=("$watcher")
    for _ in $(seq 100); do [ -f "$work/ready" ] && break; sleep 0.1; done
    [ -f "$work/ready" ] || fail "the client could not hook the window's events"
    press_keys Tab Up End Up Tab Down Up
    [ "$(accessible focus)" = 2 ] || fail "the client's focus is not U_GS (element 2)"
    press_keys Escape
    [ "$(accessible focus)" = 0 ] || fail "the client's focus is not the window's own element after Escape"
    step_click ds-
    [ "$(accessible act default 2)" = done ] || fail "U_GS refused its default action"
    [ "$(accessible act focus 2)" = done ] || fail "U_GS refused the focus"
    [ "$(accessible focus)" = 2 ] || fail "the client's focus is not U_GS (element 2) after it took it"
    local tree
    tree="$(accessible tree | cut -f1,4,5)"
    [ "$tree" = "$(printf '%s\n' "0	-	Saturation region: the channel is pinched off at the drain end. U GS 2 volts, U DS 7 volts, drain current 5.4 milliamperes." \
        "1	7 V	0 V – 8 V" "2	2 V	0 V – 4 V" "3	-	-" "4	-	-")" ] ||
        fail "after the steps the values and the description are not U_DS 7 V, U_GS 2 V: $tree"
    sleep 0.5
    step_close
    wait "$watcher" || fail "the client's watch ended in failure: $(cat "$work/events.txt")"
    local heard kind
    heard="$(tr -d '\r' < "$work/events.txt")"
    echo "$heard"
    for kind in value name description focus; do
        [ "$(events_of "$kind" <<< "$heard")" = "$(expected_events | events_of "$kind")" ] ||
            fail "the $kind events are not as expected:$(diff <(expected_events | events_of "$kind") <(events_of "$kind" <<< "$heard"))"
    done
    [ "$(wc -l <<< "$heard")" = "$(expected_events | wc -l)" ] || fail "other events were heard"
}

# A held key steps at the system's key-repeat rate, here X's, set to its first repeat after 500 ms and then 4
# a second (the default, 25 a second, would reach 8 V at once): the steps are the first press and the
# repeats of the time it was held, as measured here, give or take one for the time the key took to come
# and go.
check_held_key() {
    xset r rate 500 4
    start_program 0 1
    press_keys Tab
    local pressed released held expected low high count
    pressed="$(now_ms)"
    xdotool windowactivate --sync "$window" keydown Up
    sleep 1.6
    xdotool keyup Up
    released="$(now_ms)"
    held=$((released - pressed))
    # The first press, and a repeat at 500 ms and every 250 ms after.
    expected=$((2 + (held - 500) / 250)) low=$((expected - 1)) high=$((expected + 1))
    [ "$high" -lt 8 ] || fail "the key was held $held ms: too long to tell the rate below U_DS's limit"
    sleep 0.5
    place_view 0 0
    shoot
    for count in $(seq "$low" "$high"); do
        [ "$(view_differs "$work/shot.png" "$(render key:Tab "$count*key:Up")" 0 0 "$vw" "$vh")" = 0 ] || continue
        electrons_match key:Tab "$count*key:Up" || continue
        echo "held $held ms: $count steps"
        return 0
    done
    keep_shot
    fail "held $held ms at 4 repeats a second after 500 ms, Up stepped U_DS neither of $low to $high times"
}
