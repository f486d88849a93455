# Debian packages the build, the program and the tests need; sourced by the other scripts.
JFET_PACKAGES=(
    g++ cmake make
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev libxcb1-dev
    libfreetype-dev fonts-liberation2 zlib1g-dev
    desktop-file-utils appstream dpkg-dev file lintian
    xvfb xauth openbox xdotool x11-xserver-utils x11-utils imagemagick
    weston qt6-wayland
    dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0
)

# What scripts/web.sh needs: to build the site, and with `test` its tests too. A node or npm already on PATH
# (from wherever) is used as it is.
jfet_web_packages() { # [test]
    local packages=(cmake make emscripten binaryen node-terser googletest)
    [ "${1:-}" = test ] && packages+=(g++ chromium)
    command -v node > /dev/null || packages+=(nodejs)
    [ "${1:-}" = test ] && ! command -v npm > /dev/null && packages+=(npm)
    echo "${packages[@]}"
}
# What scripts/windows.sh needs: the cross compiler, Wine, and the tools of the window test.
JFET_WINDOWS_PACKAGES=(
    g++ cmake make
    g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 googletest
    wine wine64
    xvfb xauth openbox xdotool x11-xserver-utils imagemagick
)

# Installs whichever of the packages is missing.
jfet_install_packages() {
    local missing=()
    for package in "${JFET_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}
