#!/usr/bin/env bash
# The house rules that are checked rather than remembered:
#   - every C++ file is formatted as .clang-format says (clang-format 14);
#   - in the program's code, message boxes, file dialogs and modal exec() appear only under
#     src/gui/platform/, which tests replace with a scripted double (tests of that layer itself
#     look at the real boxes);
#   - project headers are included by their path under src/, which names their layer;
#   - no include in src/gui runs back up from a folder to one above it;
#   - clang-tidy finds nothing with the checks of .clang-tidy in the program's sources.
# Needs a built clang build folder for clang-tidy's compile_commands.json and the precompiled
# headers it names (default: build-asan, as tools/dev.sh test makes it; a gcc build folder serves
# only when configured with -DHW_PRECOMPILE_HEADERS=OFF, since clang cannot read gcc's).
#
#   tools/check-house-rules.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-asan}"
jobs="${HW_CHECK_JOBS:-$(nproc)}"
failed=0

mapfile -t sources < <(git ls-files -- '*.cpp' '*.h')

echo "== clang-format"
if ! clang-format-14 --dry-run --Werror "${sources[@]}"; then
    echo "Format with: clang-format-14 -i <file>"
    failed=1
fi

echo "== dialogs only in src/gui/platform/"
# The application's event loop (QApplication::exec) is not a dialog.
mapfile -t program < <(git ls-files -- 'src/*.cpp' 'src/*.h' 'bench/*.cpp' 'bench/*.h')
if grep -nE '\bexec\(|\bQMessageBox\b|\bQFileDialog\b' "${program[@]}" |
    grep -v '^src/gui/platform/' |
    grep -vE '\bQ(Core|Gui)?Application::exec\(\)'; then
    echo "Show dialogs through the platform layer (src/gui/platform/UserDialogs.h, ModalRunner.h)."
    failed=1
fi

echo "== include paths name their layer"
# Every project header is included by its path under src/: core/…, drawing/…, cli/… or gui/…,
# so that a folder name that exists in two layers cannot be mistaken for the other.
if git ls-files -- 'src/*.cpp' 'src/*.h' | xargs grep -Hn '^#include "' |
    grep -v '#include "\(core\|drawing\|cli\|gui\)/\|#include "[^"/]*\.moc"\|#include "moc_'; then
    echo "Include project headers by their path under src/ (core/…, drawing/…, cli/…, gui/…)."
    failed=1
fi

echo "== the editor's floors: no include in src/gui runs back up"
# Each folder of src/gui may include only folders on a lower floor (and itself): the platform
# layer at the bottom, the documents and shared state above it, the widgets, the editors, the
# windows, the menu's features, the main window's shell on top.
declare -A floor=(
    [platform]=0 [document]=1 [state]=2 [controls]=2 [editors]=3 [notes]=3 [comparison]=3
    [lobes]=4 [editing]=5 [browsers]=6 [pictures]=6 [family]=7 [actions]=8 [app]=9
)
while IFS= read -r hit; do
    file=${hit%%:*}
    included=$(sed -E 's/.*#include "gui\/([^"]+)".*/\1/' <<<"${hit#*:}")
    from=$(cut -d/ -f3 <<<"$file")
    to=${included%%/*}
    [ "$from" = "$to" ] && continue
    if [ -z "${floor[$from]:-}" ] || [ -z "${floor[$to]:-}" ]; then
        echo "$file: src/gui/$from or src/gui/$to has no floor in tools/check-house-rules.sh"
        failed=1
    elif [ "${floor[$to]}" -ge "${floor[$from]}" ]; then
        echo "$file includes gui/$included: $to is not below $from"
        failed=1
    fi
done < <(git ls-files -- 'src/gui/*/*.cpp' 'src/gui/*/*.h' | xargs grep -H '^#include "gui/')

echo "== clang-tidy"
if [ ! -f "$build/compile_commands.json" ]; then
    echo "No $build/compile_commands.json: build first (cmake --preset asan && cmake --build --preset asan)."
    exit 1
fi
# CMake hands gcc its precompiled header as "-include cmake_pch.hxx" and clang as "-include-pch".
if grep -q 'cmake_pch\.hxx' "$build/compile_commands.json"; then
    if ! grep -q 'include-pch' "$build/compile_commands.json"; then
        echo "$build was built with gcc's precompiled headers, which clang-tidy cannot read: give a"
        echo "clang build folder (build-asan), or configure with -DHW_PRECOMPILE_HEADERS=OFF."
        exit 1
    fi
    if ! find "$build" -name 'cmake_pch.hxx.pch' -print -quit | grep -q .; then
        echo "$build: build it first; clang-tidy reads the precompiled headers of the build."
        exit 1
    fi
fi
# Only the program's own translation units; generated moc files and tests are left out. A file
# found clean is remembered (in the build folder) until it, a header of the program, .clang-tidy
# or its compile command changes, so that a second run checks only what changed.
passed="$build/clang-tidy-passed"
mkdir -p "$passed"
common=$( (cat .clang-tidy; git ls-files -z -- 'src/*.h' | xargs -0 cat) | sha1sum | cut -c1-40)
keys=()
todo=()
while IFS= read -r file; do
    command=$(grep -F "\"file\": \"$PWD/$file\"" -B3 "$build/compile_commands.json" || true)
    key=$( (echo "$common"; echo "$command"; cat "$file") | sha1sum | cut -c1-40)
    if [ ! -f "$passed/$key" ]; then
        todo+=("$file")
        keys+=("$key")
    fi
done < <(git ls-files -- 'src/*.cpp')
echo "${#todo[@]} files to check"
if [ ${#todo[@]} -gt 0 ]; then
    if printf '%s\n' "${todo[@]}" |
        xargs -P "$jobs" -n 4 clang-tidy-14 -p "$build" --quiet \
            2> >(grep -v ' warnings\? generated\.$' >&2); then
        for key in "${keys[@]}"; do
            touch "$passed/$key"
        done
    else
        failed=1
    fi
fi

if [ "$failed" -ne 0 ]; then
    echo "House rules: FAILED"
    exit 1
fi
echo "House rules: kept"
