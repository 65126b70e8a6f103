# shellcheck shell=bash

compiled_in() {
    sed -n 's/^ *"file": "\(.*\.cpp\)",\?$/\1/p' "build/$1/compile_commands.json" | sort -u
}

# Runs clang-tidy on the files named on standard input, and prints only its findings.
tidy() {
    xargs -r -d '\n' -n 1 -P "$(nproc)" clang-tidy --quiet --extra-arg=-fno-caret-diagnostics \
        --extra-arg=-Wno-unknown-warning-option "$@"
}

# Needs the presets "windows" and "tests" configured.
lint() {
    say "Checking the format and the scripts"
    find src tests tools \( -name '*.cpp' -o -name '*.h' \) -exec clang-format --dry-run -Werror {} +
    find scripts .ci resources/regenerate tests/build tools/wine -type f -exec shellcheck {} +

    say "Running clang-tidy"
    compiled_in tests | tidy -p build/tests
    # Clang does not find the C++ library of Debian's MinGW by itself.
    local headers
    headers=$(x86_64-w64-mingw32-g++-posix -print-file-name=include/c++)
    comm -23 <(compiled_in windows) <(compiled_in tests) |
        tidy -p build/windows --extra-arg=--target=x86_64-w64-mingw32 --extra-arg="-isystem$headers" \
            --extra-arg="-isystem$headers/x86_64-w64-mingw32"
}
