#!/bin/sh
# read-in-calc.sh FILE.csv: the cells of FILE as LibreOffice Calc reads them
# when the file is opened without the import dialog (formulas are evaluated),
# written back as CSV: a formula shows as its value, text as its text.
#
# Run by hand, once, where LibreOffice is installed (Debian package
# libreoffice-calc-nogui); its output is kept beside the file, and the tests
# compare with it, so that they need no Calc:
#
#     tests/calc/read-in-calc.sh tests/calc/names.csv > tests/calc/names-in-calc.csv
set -eu
out=$(mktemp -d)
trap 'rm -r "$out"' EXIT
soffice --headless --convert-to csv --outdir "$out" "$1" > /dev/null
cat "$out/$(basename "$1")"
