# shellcheck shell=bash
# What the project's scripts share: the Debian packages that each job needs, and how to build.
# shellcheck disable=SC2034

common_packages=(cmake ninja-build fonts-paratype)
sdl_packages=(g++ pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
    libvorbis-dev xdg-utils)
web_packages=(emscripten python3)
test_packages=(libgtest-dev libgmock-dev)
driving_packages=(xvfb openbox xdotool x11-xserver-utils chromium chromium-sandbox python3
    python3-pil libgl1 libgl1-mesa-dri)

# Installs those of the packages that are missing.
need() {
    local missing=() as_root=() package
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian. Make sure that you have what it calls: $*" >&2
        return
    fi
    for package in "$@"; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]. Under CI, warnings are errors.
build() {
    cmake --preset "$1" --log-level=WARNING -DCMAKE_COMPILE_WARNING_AS_ERROR="${CI:-OFF}" >/dev/null
    cmake --build --preset "$1" --target "${2:-all}"
}
