#!/bin/sh
# Runs psych.R, which makes the classes and psych's figures beside it, once R
# and its psych package (Debian's r-cran-psych) are installed:
#
#     tests/classes/psych.sh
set -eu
cd "$(dirname "$0")"
../../scripts/install-packages "computes the reference figures" r-cran-psych
Rscript psych.R
