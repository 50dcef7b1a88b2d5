#!/usr/bin/env bash
# The catalogue holds every text of the code, each translated, and no text the
# code has dropped: lupdate, run over the code into a copy of the catalogue,
# must find nothing to add, to mark unfinished or to mark vanished.
#
# tst_catalogue.sh LUPDATE CATALOGUE SOURCE...
set -euo pipefail
lupdate=$1 catalogue=$2
shift 2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

copy="$work/$(basename "$catalogue")"
cp "$catalogue" "$copy"
# Without -no-obsolete, a text gone from the code stays, marked vanished.
"$lupdate" -locations none "$@" -ts "$copy" >"$work/lupdate.log" 2>&1 ||
    { cat "$work/lupdate.log" >&2; fail "lupdate failed"; }
cat "$work/lupdate.log"

if grep -nE 'type="(unfinished|vanished|obsolete)"' "$copy" >"$work/stale"; then
    echo "Entries to translate or to drop:" >&2
    grep -B3 -A1 -E 'type="(unfinished|vanished|obsolete)"' "$copy" >&2
    fail "the catalogue is not complete; run cmake --build build --target update_translations" \
        "and translate what it marks unfinished in $(basename "$catalogue")"
fi
if ! cmp -s "$catalogue" "$copy"; then
    diff -u "$catalogue" "$copy" >&2 || true
    fail "the catalogue is not as lupdate writes it; run" \
        "cmake --build build --target update_translations"
fi
echo "catalogue checked: $(grep -c '<message' "$catalogue") texts, all translated"
