# Debian packages the build, the program and the tests need; sourced by the other scripts.
JFET_PACKAGES=(
    g++ cmake make
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev libxcb1-dev
    libfreetype-dev fonts-liberation2 zlib1g-dev
    desktop-file-utils appstream dpkg-dev file lintian
    xvfb xauth openbox xdotool imagemagick x11-utils
    weston qt6-wayland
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
