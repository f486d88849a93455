# Sourced: the Windows program as it ships, built from the sources in ROOT into the folder BUILD. A release
# build without assertions; no path of ROOT or BUILD inside (each is mapped to a name of its own); no time of
# the build inside (the linker is told so by the program's target, and anything that reads SOURCE_DATE_EPOCH
# gets the last commit's time, or the caller's): two builds from two folders give the same bytes.
#   jfet_windows_configure ROOT BUILD [OPTION...]   configures BUILD so, with further cmake options
#   jfet_windows_release ROOT BUILD JOBS             builds the program alone so and prints its path
jfet_windows_configure() { # ROOT BUILD [OPTION...]
    local root="$1" build="$2"
    shift 2
    if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
        SOURCE_DATE_EPOCH="$(git -C "$root" log -1 --format=%ct 2> /dev/null || echo 0)"
        export SOURCE_DATE_EPOCH
    fi
    local maps="-ffile-prefix-map=$root=jfet -ffile-prefix-map=$build=build"
    cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DJFET_ASSERTIONS=OFF -DCMAKE_CXX_FLAGS="$maps" "$@" > /dev/null
}
jfet_windows_release() { # ROOT BUILD JOBS
    local root="$1" build="$2" jobs="$3"
    jfet_windows_configure "$root" "$build" -DJFET_BUILD_TESTS=OFF -DJFET_BUILD_BENCHMARKS=OFF
    cmake --build "$build" -j "$jobs" --target jfet_win32 > /dev/null
    echo "$build/hosts/win32/jfet.exe"
}
