# shellcheck shell=bash

say() {
    printf '==> %s\n' "$*"
}

fail() {
    printf 'error: %s\n' "$*" >&2
    exit 1
}

# Installs those of the named Debian packages that are missing.
need_packages() {
    command -v apt-get >/dev/null || fail "this script is for Debian 12; it needs the packages: $*"

    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local by_hand="as root, run: apt-get install --no-install-recommends ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "packages are missing and there is no sudo; $by_hand"
        as_root=(sudo)
    fi
    say "Installing ${missing[*]} (this can take a few minutes)"
    "${as_root[@]}" apt-get update -qq || say "Could not refresh the package lists; trying those at hand"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null ||
        fail "could not install the missing packages; $by_hand"
}
