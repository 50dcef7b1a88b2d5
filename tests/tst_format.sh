#!/usr/bin/env bash
# Every C++ source of the project is formatted as .clang-format says.
#
# tst_format.sh CLANG_FORMAT SOURCE_DIR
set -euo pipefail
clang_format=$1
cd "$2"

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
    mapfile -t files < <(find . -name build -prune -o -name 'build-*' -prune -o \
        \( -name '*.cpp' -o -name '*.h' \) -print)
fi
((${#files[@]})) || { echo "FAIL: no sources found" >&2; exit 1; }
"$clang_format" --dry-run -Werror "${files[@]}"
echo "formatting checked: ${#files[@]} files"
