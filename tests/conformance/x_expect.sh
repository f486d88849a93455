# Sourced by the X driver: the table's expectations, checked on screenshots of the window's client area (see
# panel_compare.sh for the comparisons and x_steps.sh for the state they keep).

shoot() { import -window "$window" "$work/shot.png"; }

# The view for the bars seen so far, and a scroll target clamped into it: sets vw vh sx sy.
place_view() { # X Y
    client_size
    view_size "${bar:-0}"
    [ -z "$bars" ] || [ -n "$bar" ] || fail "scroll bars show ($bars) but their thickness was never seen"
    local max_x=$((panel_width - vw / density)) max_y=$((panel_height - vh / density))
    sx=$(($1 < 0 ? 0 : ($1 > max_x ? max_x : $1)))
    sy=$(($2 < 0 ? 0 : ($2 > max_y ? max_y : $2)))
}

# The electrons' ticks in the shot for a state, guessed from the last ones seen and the time since.
electrons_match() { # STEP...
    local interval guess now
    interval="$(interval_after "$@")"
    now="$(now_ms)"
    guess=$(((ticks_seen + (now - ticks_seen_at) / interval) % lap))
    ticks="$(channel_ticks "$work/shot.png" "$sx" "$sy" "$vw" "$vh" "$guess" "$@")"
    [ -n "$ticks" ] || return 1
    [ "$ticks" = unseen ] || { ticks_seen=$ticks; ticks_seen_at=$now; }
}

# expect_state X Y STEP...: the view shows the render of the state from (X, Y) on, the electrons included.
expect_state() {
    local target_x="$1" target_y="$2" rendered differing=""
    shift 2
    rendered="$(render "$@")"
    place_view "$target_x" "$target_y"
    for _ in 1 2 3; do
        shoot
        differing="$(view_differs "$work/shot.png" "$rendered" "$sx" "$sy" "$vw" "$vh")"
        [ "$differing" = 0 ] && electrons_match "$@" && return 0
        sleep 0.3
    done
    keep_shot
    [ "$differing" = 0 ] && fail "the electrons show where no number of ticks puts them (state: ${*:-start})"
    [ "$sx$sy" = 00 ] && fail "$differing pixels differ from the state ${*:-start}"
    fail "$differing pixels differ from the state ${*:-start} scrolled by $sx, $sy; $(shown_scroll "$rendered")"
}

# Which scroll position the view shows instead, looked for along each axis in steps of 4 units.
shown_scroll() { # RENDER
    local max_x=$((panel_width - vw / density)) max_y=$((panel_height - vh / density)) x y
    for y in $(seq 0 4 "$max_y") "$max_y"; do
        [ "$(view_differs "$work/shot.png" "$1" "$sx" "$y" "$vw" "$vh")" = 0 ] && { echo "it shows $sx, $y"; return; }
    done
    for x in $(seq 0 4 "$max_x") "$max_x"; do
        [ "$(view_differs "$work/shot.png" "$1" "$x" "$sy" "$vw" "$vh")" = 0 ] && { echo "it shows $x, $sy"; return; }
    done
    echo "it shows no position on either axis of that"
}

# A failing case's screenshot is kept where JFET_TEST_KEEP says, if it does.
keep_shot() {
    [ -n "${JFET_TEST_KEEP:-}" ] && cp "$work/shot.png" "$JFET_TEST_KEEP/$case_name.png" 2> /dev/null || true
}

step_expect() {
    sleep 0.3
    state_steps="$*"
    expect_state 0 0 "$@"
}
step_expect_scroll() {
    sleep 0.3
    # shellcheck disable=SC2086 # the steps are words
    expect_state "$1" "$2" $state_steps
}
# expect-any N..M*ARROW [STEP...]: one of those counts, the others steps as written.
step_expect_any() {
    [[ "$1" =~ ^([0-9]+)\.\.([0-9]+)\*(.+)$ ]] || fail "cannot read the counts in '$1'"
    local low="${BASH_REMATCH[1]}" high="${BASH_REMATCH[2]}" arrow="${BASH_REMATCH[3]}" count
    shift
    sleep 0.3
    place_view 0 0
    for _ in 1 2 3; do
        shoot
        for count in $(seq "$low" "$high"); do
            [ "$(view_differs "$work/shot.png" "$(render "$count*$arrow" "$@")" 0 0 "$vw" "$vh")" = 0 ] || continue
            electrons_match "$count*$arrow" "$@" || continue
            state_steps="$count*$arrow $*"
            echo "shows $count*$arrow $*"
            return 0
        done
        sleep 0.3
    done
    keep_shot
    fail "the window shows none of $low..$high*$arrow $*"
}
