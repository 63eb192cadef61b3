# Shared by ./run and ./test: install what is missing, then build.
# Sourced, not run; expects TAMBLOR_ROOT to be set.

# Debian packages needed to build and play.
TAMBLOR_BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev libgl-dev qt6-qpa-plugins
    libgtest-dev fonts-dejavu-core fonts-liberation2)

# Debian packages that only ./test needs: a private X server with a window
# manager and the tools that drive and photograph the real program, and
# clang with its runtimes for the fuzzer.
TAMBLOR_TEST_PACKAGES=(xvfb openbox xdotool wmctrl x11-utils imagemagick clang libclang-rt-14-dev
    appstream desktop-file-utils)

# What the hand-run benchmarks need on top (bench/run).
TAMBLOR_BENCH_PACKAGES=(libbenchmark-dev xvfb openbox wmctrl)

tamblor_say() { echo "tamblor: $*" >&2; }

tamblor_missing_packages() {
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
    done
}

# Installs the named packages that are not installed yet, and nothing else.
tamblor_ensure_packages() {
    local missing
    mapfile -t missing < <(tamblor_missing_packages "$@")
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
            sudo=(sudo -n)
        else
            tamblor_say "missing Debian packages: ${missing[*]}"
            tamblor_say "run this script as root, or install them with: sudo apt-get install ${missing[*]}"
            exit 1
        fi
    fi
    tamblor_say "installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq >&2 || { tamblor_say "apt-get update failed"; exit 1; }
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2 ||
        { tamblor_say "apt-get install failed"; exit 1; }
}

# Configures (once) and builds one build folder; extra arguments go to the
# first configure.
tamblor_build() {
    local dir="$1"
    shift
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        cmake -S "$TAMBLOR_ROOT" -B "$dir" -G Ninja "$@" >&2 || return 1
    fi
    cmake --build "$dir" >&2
}
