# Shared by ./run and ./test: install what is missing, then build.
# Sourced, not run; expects TAMBLOR_ROOT to be set.

# Debian packages needed to build the game and the lab and to play.
TAMBLOR_PLAY_PACKAGES=(cmake ninja-build g++ qt6-base-dev libgl-dev qt6-qpa-plugins
    fonts-dejavu-core fonts-liberation2)

# Debian packages needed to build everything, the tests included.
TAMBLOR_BUILD_PACKAGES=("${TAMBLOR_PLAY_PACKAGES[@]}" libgtest-dev)

# Debian packages that only ./test needs: a private X server with a window
# manager and the tools that drive and photograph the real program, clang
# with its runtimes for the fuzzer, clang-format for the format check, the
# licence and package checkers with what builds the Debian package, and the
# accessibility bus with the Python client that plays through it.
TAMBLOR_TEST_PACKAGES=(xvfb openbox xdotool wmctrl x11-utils imagemagick clang libclang-rt-14-dev
    appstream desktop-file-utils clang-format reuse at-spi2-core python3-pyatspi dbus
    debhelper dpkg-dev lintian)

# What the hand-run benchmarks need on top (bench/run); xdotool starts the
# demo for the memory row.
TAMBLOR_BENCH_PACKAGES=(libbenchmark-dev xvfb openbox wmctrl xdotool)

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

# Whether the build folder's cache already holds every -DNAME=VALUE given.
tamblor_cache_has() {
    local cache="$1/CMakeCache.txt" arg name value
    [ -f "$cache" ] || return 1
    shift
    for arg in "$@"; do
        [[ "$arg" == -D*=* ]] || continue
        name="${arg#-D}"
        value="${name#*=}"
        name="${name%%=*}"
        name="${name%%:*}"
        grep -qxF -e "$name:BOOL=$value" -e "$name:STRING=$value" -e "$name:UNINITIALIZED=$value" \
            "$cache" || return 1
    done
}

# Configures (when the folder is new or a given setting differs) and builds
# one build folder; extra arguments go to the configure step. With
# TAMBLOR_BUILD_TARGETS set (an array), only those targets are built.
tamblor_build() {
    local dir="$1"
    shift
    if ! tamblor_cache_has "$dir" "$@"; then
        cmake -S "$TAMBLOR_ROOT" -B "$dir" -G Ninja "$@" >&2 || return 1
    fi
    local targets=()
    if [ -n "${TAMBLOR_BUILD_TARGETS+set}" ]; then
        local t
        for t in "${TAMBLOR_BUILD_TARGETS[@]}"; do targets+=(--target "$t"); done
    fi
    cmake --build "$dir" "${targets[@]}" >&2
}

# Whether there is a screen to open a window on: an X or Wayland display, or
# a Qt platform chosen by hand (offscreen, say).
tamblor_has_display() {
    [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ] || [ -n "${QT_QPA_PLATFORM:-}" ]
}

# Every parameterised test case must print as itself, not as the bytes of its
# value: raw bytes hold addresses and padding, so such a name changes from run
# to run. Names the first case that does.
tamblor_check_test_names() {
    local raw
    raw="$(ctest --test-dir "$1" -N | grep -m1 -e '-byte object' || true)"
    if [[ -n "$raw" ]]; then
        raw="${raw%%  #*}"
        raw="${raw%% <*}"
        tamblor_say "${raw##*: } prints its parameter as raw bytes; give the parameter a PrintTo and the suite a name generator"
        return 1
    fi
}

# Every C++ file of the project must match the checked-in .clang-format.
# Names the first file that does not, and how to fix it.
tamblor_check_format() {
    local files first
    mapfile -t files < <(cd "$TAMBLOR_ROOT" &&
        find game draw windows records stakes review shell tools tests bench fuzz -type f \
            \( -name '*.cpp' -o -name '*.h' \) | sort)
    if ! first="$(cd "$TAMBLOR_ROOT" && clang-format --dry-run --Werror "${files[@]}" 2>&1)"; then
        first="$(grep -m1 -oE '^[^:]+:[0-9]+:[0-9]+: error' <<<"$first" | cut -d: -f1)"
        tamblor_say "${first:-a file} differs from .clang-format; fix it with: clang-format -i ${first:-FILE}"
        return 1
    fi
}

# Configures and builds one preset of CMakePresets.json (normal, asan, fuzz,
# bench); a second argument puts the build into another folder.
tamblor_build_preset() {
    local preset="$1" dir="${2:-}"
    local configure=(-S "$TAMBLOR_ROOT" --preset "$preset")
    [[ -n "$dir" ]] && configure+=(-B "$dir")
    cmake "${configure[@]}" >&2 || return 1
    if [[ -n "$dir" ]]; then
        cmake --build "$dir" >&2
    else
        (cd "$TAMBLOR_ROOT" && cmake --build --preset "$preset") >&2
    fi
}
