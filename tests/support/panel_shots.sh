# Sourced by the window tests: the headless render of a state, and the pixels by which a screenshot of the
# window's panel differs from it. The caller sets `work` (a scratch folder) and `snapshot` (the snapshot tool).

# expect NAME STEP...: the state after the steps, rendered headless, as $work/NAME-expected.png.
expect() {
    local name="$1"
    shift
    "$snapshot" "$work/$name.bmp" "$@"
    convert "$work/$name.bmp" "$work/$name-expected.png"
}

# differing SHOT NAME [without-channel]: how many pixels of the panel (497 x 609 at the top-left of
# $work/SHOT.png) differ from $work/NAME-expected.png, with the channel, where the electrons move with time,
# blacked out when asked.
differing() {
    convert "$work/$1.png" -crop 497x609+0+0 +repage "$work/a.png"
    cp "$work/$2-expected.png" "$work/b.png"
    if [ "${3:-}" = "without-channel" ]; then
        convert "$work/a.png" -fill black -draw "rectangle 184,43 419,164" "$work/a.png"
        convert "$work/b.png" -fill black -draw "rectangle 184,43 419,164" "$work/b.png"
    fi
    compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1 || true
}
