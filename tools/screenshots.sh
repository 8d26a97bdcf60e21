#!/usr/bin/env bash
# Draws every screenshot under docs/screenshots/ again, headless, from a built tree.
#   tools/screenshots.sh [build folder]
# The main window pictures use a real genome from ../shared/real-genomes when it is there, and
# the bundled example otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=docs/screenshots
export QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES='qt.qpa.*=false'

genome=../shared/real-genomes/v2-01.gen
[ -f "$genome" ] || genome=examples/sample-v2.gen
"$build/tests/gui/window-screenshots" "$genome" "$out"

HW_SCREENSHOT_DIR="$out" "$build/tests/gui/lobe-sheet-tests" screenshots > /dev/null

# The editor layout test draws every editor of both versions; four of them are documented.
editors=$(mktemp -d)
trap 'rm -rf "$editors"' EXIT
HW_SCREENSHOT_DIR="$editors" "$build/tests/gui/editor-layout-tests" > /dev/null
for name in v2-receptor v2-reaction v2-stimulus v2-instinct; do
    cp "$editors/$name.png" "$out/$name.png"
done
# The main window and an editor in German, as a German desktop starts the editor.
german=$(mktemp -d)
trap 'rm -rf "$editors" "$german"' EXIT
env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=de_DE.UTF-8 \
    "$build/tests/gui/window-screenshots" "$genome" "$german" > /dev/null
mkdir -p "$out/de"
cp "$german/gene-list.png" "$out/de/gene-list.png"
cp "$german/editor-spin-boxes.png" "$out/de/editor-emitter.png"
echo "screenshots written to $out"
