#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the installed tree:
# the expected files are there, the menu entry and the AppStream metainfo
# validate, and the installed program, started from its installed path under
# a private X server, shows its window.
#
# tst_install.sh CMAKE BUILD_DIR APP_ID "ICON_SIZES"
set -euo pipefail
cmake=$1 build=$2 id=$3 sizes=${4//;/ }

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$work/prefix
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" ||
    { cat "$work/install.log" >&2; fail "cmake --install failed"; }

# The expected files.
desktop=share/applications/$id.desktop
metainfo=share/metainfo/$id.metainfo.xml
expected=(
    bin/izpit
    "$desktop"
    "$metainfo"
    "share/mime/packages/$id.xml"
    "share/icons/hicolor/scalable/apps/$id.svg"
    share/man/man1/izpit.1.gz
    share/doc/izpit/LICENSE
    share/doc/izpit/copyright
    share/doc/izpit/changelog.gz
)
for size in $sizes; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for file in "${expected[@]}"; do
    [[ -f $prefix/$file ]] || fail "not installed: $file"
done
[[ -x $prefix/bin/izpit ]] || fail "bin/izpit is not executable"
[[ $(ls "$prefix/bin") == izpit ]] || fail "bin/ holds more than izpit: $(ls "$prefix/bin")"

# Every PNG is a square of the size its folder names (width and height are
# the big-endian words at bytes 16 and 20).
for size in $sizes; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    read -r w h < <(od -An -tu1 -j16 -N8 "$png" |
        awk '{ print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }')
    [[ $w == "$size" && $h == "$size" ]] || fail "$png is ${w}x$h, not ${size}x$size"
done

# The menu entry and the metainfo validate and name each other and the icon.
desktop-file-validate "$prefix/$desktop" || fail "desktop-file-validate: $desktop"
appstreamcli validate --no-net "$prefix/$metainfo" || fail "appstreamcli validate: $metainfo"
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree: $prefix"
grep -qx "Icon=$id" "$prefix/$desktop" || fail "$desktop: Icon= is not $id"
grep -qx "Exec=izpit %f" "$prefix/$desktop" || fail "$desktop: Exec= is not izpit %f"
grep -qx 'Name\[bg\]=.*' "$prefix/$desktop" || fail "$desktop: no Name[bg]="
grep -qx 'Comment\[bg\]=.*' "$prefix/$desktop" || fail "$desktop: no Comment[bg]="
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/$metainfo" ||
    fail "$metainfo: the launchable is not $id.desktop"
# Its newest release, listed first, is the program's version.
version=$("$prefix/bin/izpit" --version)
release=$(grep -om1 '<release version="[^"]*"' "$prefix/$metainfo" | cut -d'"' -f2)
[[ "izpit $release" == "$version" ]] || fail "$metainfo: the newest release is $release, not $version"

# The question files' types: a .gift file and an XML file whose root is
# <quiz> are izpit's, and the menu entry opens both; nothing generic is
# claimed.
mime=$work/mime
mkdir -p "$mime/packages"
cp "$prefix/share/mime/packages/$id.xml" "$mime/packages/"
update-mime-database "$mime" || fail "update-mime-database refuses share/mime/packages/$id.xml"
grep -qx '50:text/x-gift:\*.gift' "$mime/globs2" || fail "*.gift is not text/x-gift: $(cat "$mime/globs2")"
grep -q 'application/x-moodle-quiz+xml' "$mime/XMLnamespaces" ||
    fail "no type for an XML file whose root is <quiz>"
types=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$prefix/share/mime/packages/$id.xml" | sort)
[[ $types == $'application/x-moodle-quiz+xml\ntext/x-gift' ]] || fail "claimed types: $types"
grep -qx 'MimeType=text/x-gift;application/x-moodle-quiz+xml;' "$prefix/$desktop" ||
    fail "$desktop: the MimeType= key does not name the question files"

# The manual page has its version and documents --check.
man=$(gzip -dc "$prefix/share/man/man1/izpit.1.gz")
grep -q '^\.TH IZPIT 1 .*"izpit [0-9]' <<<"$man" || fail "izpit.1: no version in .TH"
grep -q 'check' <<<"$man" || fail "izpit.1: --check is not documented"

# It renders without a warning in a UTF-8 locale, with the window's Bulgarian
# words, and in the C locale, where man formats for ASCII and the words are
# spelt in Latin letters.
for rendering in "C.UTF-8 Оценяване Изход" "C Otsenyavane Izhod"; do
    read -r locale words <<<"$rendering"
    LC_ALL=$locale MAN_DISABLE_SECCOMP=1 man --warnings -P cat -l \
        "$prefix/share/man/man1/izpit.1.gz" >"$work/man.txt" 2>"$work/man.log" ||
        fail "man failed in LC_ALL=$locale"
    [[ ! -s $work/man.log ]] || { cat "$work/man.log" >&2; fail "man warned in LC_ALL=$locale"; }
    for word in $words; do
        grep -qw "$word" "$work/man.txt" || fail "man shows no $word in LC_ALL=$locale"
    done
done

# The installed program does not reach back into the build tree.
if readelf -d "$prefix/bin/izpit" | grep -E 'R(UN)?PATH' | grep -qF "$build"; then
    fail "bin/izpit keeps a run path into the build tree"
fi

# The installed program shows its window on a private X server: a mapped
# top-level window of class izpit.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
export DISPLAY=:$(<"$work/display")

mkdir -m 700 "$work/runtime"
(cd / && exec env -u LD_LIBRARY_PATH QT_QPA_PLATFORM=xcb HOME="$work" XDG_RUNTIME_DIR="$work/runtime" \
    "$prefix/bin/izpit" >"$work/izpit.log" 2>&1) &
izpit=$!
pids+=($izpit)
window=
for _ in $(seq 100); do
    window=$(xwininfo -root -children 2>/dev/null | awk '/\("izpit" "izpit"\)/ { print $1; exit }')
    [[ -n $window ]] && xwininfo -id "$window" | grep -q 'Map State: IsViewable' && break
    window=
    kill -0 "$izpit" 2>/dev/null || break
    sleep 0.1
done
[[ -n $window ]] || { cat "$work/izpit.log" >&2; fail "the installed izpit showed no window"; }
info=$(xwininfo -id "$window")
width=$(awk '/Width:/ { print $2 }' <<<"$info")
height=$(awk '/Height:/ { print $2 }' <<<"$info")
((width >= 200 && height >= 200)) || fail "the window is only ${width}x$height"
kill -0 "$izpit" 2>/dev/null || fail "izpit ended after showing its window"
echo "izpit showed window $window, ${width}x$height: $(xwininfo -id "$window" | sed -n 's/.*Window id: [^ ]* //p')"
echo "installed tree checked: ${#expected[@]} files"
