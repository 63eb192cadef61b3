#!/usr/bin/env bash
# Builds the Debian package from a clean copy of the sources and checks it as
# a distribution would: lintian reports nothing (errors, warnings and
# informational tags alike; overrides carry their reasons), the package holds
# the game, the lab, the desktop entry, the AppStream file, the icons and
# both manual pages, names its run-time needs, its copyright file says what
# the REUSE data says, and the programs it unpacks run.
#   check_package.sh SOURCE_DIR WORK_DIR
# WORK_DIR is removed after a clean run unless TAMBLOR_KEEP_PACKAGE is set,
# which keeps the package there for installing by hand.
set -euo pipefail
source_dir="$(cd "$1" && pwd)"
work="$2"
app_id=org.tamblor.Tamblor

fail() {
    echo "package check: $*" >&2
    exit 1
}

rm -rf "$work"
mkdir -p "$work/src"
# The files of the project as they stand, without any build folder.
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$source_dir" && git ls-files -co --exclude-standard -z |
        xargs -0 cp --parents -P -t "$work/src")
else
    tar -C "$source_dir" --exclude='./build*' --exclude='./obj-*' -cf - . | tar -C "$work/src" -xf -
fi

# The copyright file is the REUSE data with the licence texts after it.
reuse_data="$source_dir/.reuse/dep5"
stanzas="$(awk 'BEGIN{RS=""; ORS="\n\n"} /^(Format|Files):/' "$source_dir/debian/copyright")"
[[ "$stanzas" == "$(awk 'BEGIN{RS=""; ORS="\n\n"} {print}' "$reuse_data")" ]] ||
    fail "debian/copyright's header and Files paragraphs differ from .reuse/dep5"

# The compiler cache, when there is one, makes a second run quick.
if command -v ccache >/dev/null 2>&1; then
    export CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR="$work" CCACHE_NOHASHDIR=1
fi
(cd "$work/src" && DEB_BUILD_OPTIONS="parallel=$(nproc)" dpkg-buildpackage -b -us -uc \
    >"$work/build.log" 2>&1) || { tail -n 40 "$work/build.log" >&2; fail "dpkg-buildpackage failed"; }

deb=("$work"/tamblor_*_*.deb)
changes=("$work"/tamblor_*.changes)
[[ -f "${deb[0]}" && -f "${changes[0]}" ]] || fail "no package was built"

lintian --fail-on error,warning,info --display-info "${changes[0]}" >"$work/lintian.log" 2>&1 || {
    cat "$work/lintian.log" >&2
    fail "lintian reports the tags above"
}

contents="$(dpkg-deb -c "${deb[0]}" | awk '{print $6}' | sed 's|^\./||')"
expected=(usr/games/tamblor usr/games/tamblor-lab
    "usr/share/applications/$app_id.desktop" "usr/share/metainfo/$app_id.metainfo.xml"
    usr/share/man/man6/tamblor.6.gz usr/share/man/man6/tamblor-lab.6.gz
    usr/share/doc/tamblor/copyright)
for size in 16 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for path in "${expected[@]}"; do
    grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done

depends="$(dpkg-deb -f "${deb[0]}" Depends)"
for need in libqt6widgets6 qt6-qpa-plugins fonts-liberation2 fonts-dejavu-core; do
    grep -qw -- "$need" <<<"$depends" || fail "the package does not depend on $need: $depends"
done

# The unpacked programs run, and the unpacked metadata validates.
dpkg-deb -x "${deb[0]}" "$work/root"
QT_QPA_PLATFORM=offscreen "$work/root/usr/games/tamblor" --version >/dev/null ||
    fail "the packaged game does not run"
"$work/root/usr/games/tamblor-lab" --help >/dev/null || fail "the packaged lab does not run"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/$app_id.metainfo.xml" >/dev/null ||
    fail "the packaged AppStream file does not validate"
desktop-file-validate "$work/root/usr/share/applications/$app_id.desktop" ||
    fail "the packaged desktop entry does not validate"
[[ -n "${TAMBLOR_KEEP_PACKAGE:-}" ]] || rm -rf "$work"
