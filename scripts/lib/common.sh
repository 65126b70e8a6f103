# shellcheck shell=bash disable=SC2034  # the lists are for the scripts that source this file
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
source scripts/lib/packages.sh

WINDOWS_PACKAGES=(cmake ninja-build g++-mingw-w64-x86-64-posix)
TOOL_PACKAGES=(g++ libsqlite3-dev libx11-dev unixodbc-dev tdsodbc)
WINE_PACKAGES=(wine wine64 fonts-wine fonts-wqy-microhei locales xvfb)
CHECK_PACKAGES=(clang-format clang-tidy shellcheck libgtest-dev libgmock-dev)

build_preset() {
    say "Building build/$1"
    cmake --preset "$1" --no-warn-unused-cli >/dev/null
    cmake --build --preset "$1"
}
