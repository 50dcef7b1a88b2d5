#!/usr/bin/env bash
# Builds the Debian package into a temporary folder and checks its control
# data (dependencies from the linked libraries plus the window's font), its
# contents and changelog, and what lintian says of it.
#
# tst_package.sh CPACK BUILD_DIR APP_ID
set -euo pipefail
cpack=$1 build=$2 id=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack failed"; }
debs=("$work"/izpit_*.deb)
[[ ${#debs[@]} == 1 && -f ${debs[0]} ]] || fail "cpack made no single izpit_*.deb: ${debs[*]}"
deb=${debs[0]}

info=$(dpkg-deb --info "$deb")
echo "$info"
field() { dpkg-deb --field "$deb" "$1"; }
[[ $(field Package) == izpit ]] || fail "Package is not izpit"
depends=$(field Depends)
# Debian 13 renamed the libraries whose interface holds a time_t (t64), Qt's
# core among them: libqt6core6t64 there, libqt6core6 on Debian 12.
for dependency in libc6 libqt6core6 libqt6gui6 libqt6widgets6 fonts-liberation2; do
    grep -qE "(^|, )$dependency(t64)?( |,|$)" <<<"$depends" || fail "Depends lacks $dependency: $depends"
done
grep -qE "(^|, )qt6-translations-l10n( |,|$)" <<<"$(field Recommends)" ||
    fail "Recommends lacks qt6-translations-l10n"

contents=$(dpkg-deb --contents "$deb" | awk '{ print $NF }')
for file in ./usr/bin/izpit "./usr/share/applications/$id.desktop" \
    "./usr/share/metainfo/$id.metainfo.xml" "./usr/share/mime/packages/$id.xml" \
    "./usr/share/icons/hicolor/48x48/apps/$id.png" \
    "./usr/share/icons/hicolor/scalable/apps/$id.svg" ./usr/share/man/man1/izpit.1.gz \
    ./usr/share/doc/izpit/copyright ./usr/share/doc/izpit/changelog.gz; do
    grep -qxF "$file" <<<"$contents" || fail "the package lacks $file"
done

# The changelog's newest entry is this version's, signed by the maintainer.
dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/doc/izpit/changelog.gz |
    gzip -dc >"$work/changelog"
for name in Version Maintainer; do
    logged=$(dpkg-parsechangelog -l "$work/changelog" -S "$name")
    [[ $logged == "$(field "$name")" ]] ||
        fail "the changelog's $name is $logged, the package's $(field "$name")"
done

# No error or warning. The informational tags stay, and are printed: the
# licence's text beside the copyright file (for installs outside Debian,
# which have no common-licenses), the compiler's .comment section that
# cpack's strip keeps, and the hardening of Debian's own builds (fortified
# functions, symbols bound at start-up), which the program's CMake build
# does not take on.
lintian --fail-on error,warning --display-info --pedantic "$deb" ||
    fail "lintian found errors or warnings"
echo "package checked: $(basename "$deb")"
