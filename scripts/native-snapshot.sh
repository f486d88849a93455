# The native snapshot tool whose headless renders the other hosts' end-to-end tests are held to; sourced by
# scripts/web.sh and scripts/windows.sh.
#   jfet_native_snapshot FOLDER JOBS   prints the tool's path: JFET_NATIVE_SNAPSHOT when it names a program
#                                      (scripts/test.sh sets it to its own build's tool), else the tool built
#                                      in FOLDER with JOBS jobs
jfet_native_snapshot() {
    local folder="$1" jobs="$2"
    if [ -n "${JFET_NATIVE_SNAPSHOT:-}" ]; then
        [ -x "$JFET_NATIVE_SNAPSHOT" ] || {
            echo "JFET_NATIVE_SNAPSHOT=$JFET_NATIVE_SNAPSHOT is no program" >&2
            return 1
        }
        echo "$JFET_NATIVE_SNAPSHOT"
        return 0
    fi
    # Called in a command substitution, where a failing step would not end the script: each step says so.
    cmake -S "$root" -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DJFET_BUILD_TESTS=OFF \
        -DJFET_BUILD_BENCHMARKS=OFF >/dev/null || return 1
    # The tick finder beside it serves the window tests.
    cmake --build "$folder" -j "$jobs" --target jfet_snapshot jfet_channel_ticks >&2 || return 1
    echo "$folder/tools/snapshot/jfet_snapshot"
}
