#!/usr/bin/env bash
# One entry point for setting up, building, running and testing Helixwright on Debian 12.
#
#   tools/dev.sh run    install what is missing, build, start the editor on an example genome
#   tools/dev.sh test   install what is missing, build with warnings as errors, check the house
#                       rules (tools/check-house-rules.sh), run the whole test suite under
#                       AddressSanitizer and UndefinedBehaviorSanitizer (clang), a bounded fuzzing
#                       run of the genome reader, then build the programs without sanitizers for
#                       what must run unsanitized: the install and package tests, the memory
#                       limits of loading, and the benchmarks' quick runs
#   tools/dev.sh build  install what is missing and build
#
# Packages come from Debian's archive only; nothing is downloaded at build time.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    qt6-svg-dev libgraphviz-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth fonts-dejavu-core desktop-file-utils dpkg-dev help2man appstream
    clang libclang-rt-14-dev lld
    clang-format-14 clang-tidy-14
    shared-mime-info libglib2.0-bin
)

install_missing() {
    local missing=()
    for package in "${PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return
    fi
    echo "Installing: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

build() {
    cmake --preset default "$@"
    cmake --build --preset default
}

case "${1:-}" in
    run)
        install_missing
        build
        editor=(./build/src/gui/helixwright examples/sample-v2.gen)
        if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
            echo "No display: starting the editor on a virtual X display (xvfb-run); stop it with Ctrl+C."
            exec xvfb-run -a "${editor[@]}"
        fi
        exec "${editor[@]}"
        ;;
    test)
        install_missing
        # One build carries the tests, the sanitizers, the warnings and clang-tidy's compile
        # commands; the second builds only what must run without sanitizers.
        cmake --preset asan -DHW_WARNINGS_AS_ERRORS=ON
        cmake --build --preset asan
        tools/check-house-rules.sh build-asan
        ctest --preset asan
        tools/fuzz.sh "${HW_FUZZ_SECONDS:-60}"
        cmake --preset plain -DHW_WARNINGS_AS_ERRORS=ON
        cmake --build --preset plain
        ctest --preset plain
        ;;
    build)
        install_missing
        build
        ;;
    *)
        sed -n '2,12p' "$0"
        exit 2
        ;;
esac
