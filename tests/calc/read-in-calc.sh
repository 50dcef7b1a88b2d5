#!/bin/sh
# read-in-calc.sh FILE.csv: the cells of FILE as LibreOffice Calc reads them
# when the file is opened without the import dialog (formulas are evaluated),
# written back as CSV: a formula shows as its value, text as its text.
#
# Run by hand, once; it installs LibreOffice Calc (Debian package
# libreoffice-calc-nogui) where it is missing. Its output is kept beside the
# file, and the tests compare with it, so that they need no Calc:
#
#     tests/calc/read-in-calc.sh tests/calc/names.csv > tests/calc/names-in-calc.csv
set -eu
"$(dirname "$0")/../../scripts/install-packages" "reads the file as Calc does" \
    libreoffice-calc-nogui >&2
out=$(mktemp -d)
trap 'rm -r "$out"' EXIT
soffice --headless --convert-to csv --outdir "$out" "$1" > /dev/null
cat "$out/$(basename "$1")"
