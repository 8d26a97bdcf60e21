#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks that every file a desktop and a Debian user
# look for is there, runs the installed programs, and checks that the Debian package holds the
# same files.
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" > /dev/null

expected=(
    bin/helixwright
    bin/helixwright-cli
    share/applications/helixwright.desktop
    share/metainfo/invalid.helixwright.Helixwright.metainfo.xml
    share/mime/packages/helixwright.xml
    share/icons/hicolor/scalable/apps/helixwright.svg
    share/icons/hicolor/16x16/apps/helixwright.png
    share/icons/hicolor/48x48/apps/helixwright.png
    share/icons/hicolor/256x256/apps/helixwright.png
    share/helixwright/examples/sample-v1.gen
    share/helixwright/examples/sample-v2.gen
    share/man/man1/helixwright.1.gz
    share/man/man1/helixwright-cli.1.gz
    share/bash-completion/completions/helixwright-cli
    share/doc/helixwright/README.md
    share/doc/helixwright/LICENSE
    share/doc/helixwright/copyright
    share/doc/helixwright/genome-json.md
    share/doc/helixwright/cli-json.md
    share/doc/helixwright/reliability.md
    share/doc/helixwright/performance.md
    share/doc/helixwright/exports-and-eggs.md
)
for file in "${expected[@]}"; do
    if [ ! -s "$prefix/$file" ]; then
        echo "not installed: $file"
        exit 1
    fi
done

fail() {
    echo "$*"
    exit 1
}

# The licence is the GPL version 3, and the copyright file says so in Debian's form.
grep -q "GNU GENERAL PUBLIC LICENSE" "$prefix/share/doc/helixwright/LICENSE" || fail "LICENSE is not the GPL"
grep -q "Version 3" "$prefix/share/doc/helixwright/LICENSE" || fail "LICENSE is not version 3"
grep -q "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" \
    "$prefix/share/doc/helixwright/copyright" || fail "copyright is not machine-readable"
grep -q "^License: GPL-3.0+" "$prefix/share/doc/helixwright/copyright" || fail "copyright names no licence"

desktop-file-validate "$prefix/share/applications/helixwright.desktop"
main_categories=$(grep '^Categories=' "$prefix/share/applications/helixwright.desktop" \
    | tr ';=' '\n\n' | grep -cxE 'AudioVideo|Audio|Video|Development|Education|Game|Graphics|Network|Office|Science|Settings|System|Utility' || true)
[ "$main_categories" = 1 ] || fail "the desktop entry has $main_categories main categories, not one"

# The file types: every type the desktop entry opens is defined, and a MIME database built from
# the definitions tells creature exports and eggs by their names and by their first bytes.
mime_xml=$prefix/share/mime/packages/helixwright.xml
for type in $(grep '^MimeType=' "$prefix/share/applications/helixwright.desktop" | cut -d= -f2 | tr ';' ' '); do
    grep -q "type=\"$type\"" "$mime_xml" || fail "the desktop entry opens $type, which no file type defines"
done
mkdir -p "$work/mime/mime/packages"
cp "$mime_xml" "$work/mime/mime/packages/"
update-mime-database "$work/mime/mime"
content_type() {
    XDG_DATA_DIRS="$work/mime:/usr/share" gio info -a standard::content-type "$1" | sed -n 's/.*content-type: //p'
}
for name in v1.exp v1-no-name; do printf '\xff\xff\x01\x00\x08\x00Creature\x00' > "$work/$name"; done
for name in v2.exp v2-no-name; do printf '\xff\xff\x02\x00\x08\x00Creature\x00' > "$work/$name"; done
for name in clutch.egg clutch-no-name; do printf 'eggf\x00\x00' > "$work/$name"; done
for case in v1.exp:creature-export v1-no-name:creature-export v2.exp:creature-export \
    v2-no-name:creature-export clutch.egg:egg clutch-no-name:egg; do
    got=$(content_type "$work/${case%%:*}")
    [ "$got" = "application/x-vivacules-${case#*:}" ] || fail "${case%%:*} is taken for $got"
done

metainfo=$prefix/share/metainfo/invalid.helixwright.Helixwright.metainfo.xml
appstreamcli validate --no-net "$metainfo"
grep -q "<screenshot" "$metainfo" || fail "the metainfo shows no screenshots"

# The man pages are whole: each names its program, and the tool's holds every command's help.
zcat "$prefix/share/man/man1/helixwright.1.gz" | grep -q '^\.TH HELIXWRIGHT ' || fail "helixwright.1 is not a man page"
cli_man=$(zcat "$prefix/share/man/man1/helixwright-cli.1.gz")
grep -q '^\.TH HELIXWRIGHT-CLI ' <<< "$cli_man" || fail "helixwright-cli.1 is not a man page"
for command in list info check diff names copy export import search inject dump build sample \
    extract replace egg-info egg; do
    grep -q "^\.SS $command\$" <<< "$cli_man" || fail "helixwright-cli.1 lacks the command $command"
done

# The completion is a bash script that completes the commands.
bash -n "$prefix/share/bash-completion/completions/helixwright-cli"

# Installed without debug info.
for program in helixwright helixwright-cli; do
    if readelf -S "$prefix/bin/$program" | grep -q '\.debug_info'; then
        fail "bin/$program is installed with its debug info"
    fi
done

# One version: both programs print it, helixwright without a display.
cli_version=$("$prefix/bin/helixwright-cli" --version)
editor_version=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$prefix/bin/helixwright" --version)
[ "${cli_version#helixwright-cli }" = "${editor_version#helixwright }" ] \
    || fail "versions differ: '$cli_version', '$editor_version'"
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$prefix/bin/helixwright" --help | grep -q '^Usage: '
# The example reads; it holds one gene of every kind in catalogue order, so the genome check
# has findings about its order (exit status 1), but none about a gene's kind or length.
status=0
findings=$("$prefix/bin/helixwright-cli" check "$prefix/share/helixwright/examples/sample-v2.gen") \
    || status=$?
[ "$status" -le 1 ] || fail "check could not read the installed example"
if grep -qE $'\t(kind-unknown|kind-not-in-version|data-length|read-back)\t' <<< "$findings"; then
    fail "the installed example has genes that do not fit their kind: $findings"
fi

# The Debian package holds the same files and carries the same version.
(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/package" > "$work/cpack.log") \
    || { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$work"/package/*.deb)
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for file in "${expected[@]}"; do
    grep -qx "./usr/$file" <<< "$contents" || fail "not in the package: usr/$file"
done
[ "$(dpkg-deb -f "$deb" Version)" = "${cli_version#helixwright-cli }" ] \
    || fail "the package's version is not ${cli_version#helixwright-cli }"
echo "installed, packaged and ran from $work"
