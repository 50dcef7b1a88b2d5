#!/usr/bin/env bash
# The rooms of the program use only the rooms below them: every quoted
# include of a room's sources names a header of its own room or of a room it
# may use, and the rooms below the window include no header of Qt's widgets
# (model/, run/ and analysis/ none of Qt's pictures either; formats/ uses
# Qt's text documents to read Markdown).
#
# tst_rooms.sh QT_HEADERS SOURCE_DIR
#   QT_HEADERS: the folder that holds Qt's module folders (QtCore, QtGui, ...)
set -euo pipefail
qt_headers=$1
cd "$2"

# What each room may use besides itself, from the bottom up.
declare -A uses=(
    [translations]=""
    [model]=""
    [pictures]=""
    [formats]="model pictures"
    [testfolder]="formats model pictures"
    [run]="model"
    [analysis]="run model"
    [widgets]=""
    [window]="widgets run model pictures"
    [report]="window widgets analysis run model pictures"
    [app]="report window widgets analysis run testfolder formats model pictures translations"
    [tools]="testfolder formats model pictures translations"
    [bench]="app report window widgets analysis run testfolder formats model pictures translations"
)
# The Qt modules whose headers a room may not include.
declare -A forbidden=(
    [model]="QtGui QtWidgets QtPrintSupport"
    [formats]="QtWidgets QtPrintSupport"
    [run]="QtGui QtWidgets QtPrintSupport"
    [analysis]="QtGui QtWidgets QtPrintSupport"
    [pictures]="QtWidgets QtPrintSupport"
    [testfolder]="QtWidgets QtPrintSupport"
)

# The room of every header, by its name.
declare -A roomOf=()
for room in "${!uses[@]}"; do
    for header in "$room"/*.h; do
        [[ -e $header ]] && roomOf[$(basename "$header")]=$room
    done
done
((${#roomOf[@]})) || { echo "FAIL: no headers found in $PWD" >&2; exit 1; }

faults=0
fault() { echo "$1: $2" >&2; faults=$((faults + 1)); }
# A folder of sources that is no room here would go unchecked.
for folder in */; do
    folder=${folder%/}
    if [[ $folder != tests && -z ${uses[$folder]+known} ]] &&
        compgen -G "$folder/*.cpp" >/dev/null; then
        fault "$folder/" "a folder of sources that is not among the rooms of tst_rooms.sh"
    fi
done
checked=0
for room in "${!uses[@]}"; do
    for source in "$room"/*.cpp "$room"/*.h; do
        [[ -e $source ]] || continue
        checked=$((checked + 1))
        while IFS= read -r included; do
            other=${roomOf[$included]:-}
            if [[ -n $other && $other != "$room" && " ${uses[$room]} " != *" $other "* ]]; then
                fault "$source" "includes $included of $other/, which $room/ may not use"
            fi
        done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$source")
        for module in ${forbidden[$room]:-}; do
            while IFS= read -r included; do
                name=${included#"$module"/}
                if [[ $included == "$module"/* || -e $qt_headers/$module/$name ]]; then
                    fault "$source" "includes <$included> of $module, which $room/ may not use"
                fi
            done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*<\([^>]*\)>.*/\1/p' "$source")
        done
    done
done
((faults == 0)) || { echo "FAIL: $faults include(s) against the rooms' order" >&2; exit 1; }
echo "rooms checked: $checked files, every include points down"
