#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks that every file a desktop needs is there,
# and runs the installed programs.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" > /dev/null

expected=(
    bin/helixwright
    bin/helixwright-cli
    share/applications/helixwright.desktop
    share/mime/packages/helixwright.xml
    share/icons/hicolor/scalable/apps/helixwright.svg
    share/icons/hicolor/16x16/apps/helixwright.png
    share/icons/hicolor/48x48/apps/helixwright.png
    share/icons/hicolor/256x256/apps/helixwright.png
    share/helixwright/examples/sample-v1.gen
    share/helixwright/examples/sample-v2.gen
    share/doc/helixwright/README.md
)
for file in "${expected[@]}"; do
    if [ ! -s "$prefix/$file" ]; then
        echo "not installed: $file"
        exit 1
    fi
done

if command -v desktop-file-validate > /dev/null; then
    desktop-file-validate "$prefix/share/applications/helixwright.desktop"
fi

"$prefix/bin/helixwright-cli" --version
"$prefix/bin/helixwright-cli" check "$prefix/share/helixwright/examples/sample-v2.gen"
QT_QPA_PLATFORM=offscreen "$prefix/bin/helixwright" --version
echo "installed and ran from $prefix"
