# Shared by the set-up scripts: install Debian packages as root (or with sudo).
as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Package names from the given lists (one a line, "#" starts a comment).
package_list() {
    sed -e 's/#.*//' "$@" | tr -s ' \t' '\n' | grep -v '^$' | sort -u
}

# install_packages [--no-install-recommends] PACKAGE...: installs those not
# installed yet.
install_packages() {
    local options=() missing=()
    if [ "${1:-}" = --no-install-recommends ]; then
        options+=("$1")
        shift
    fi
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "== Installing: ${missing[*]}"
    if [ -z "${apt_lists_updated:-}" ]; then
        as_root apt-get update -q
        apt_lists_updated=1
    fi
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${options[@]}" "${missing[@]}"
}

# install_lists LIST...: every package of the given lists. A list whose first
# line is "# without recommends" comes without what its packages only
# recommend.
install_lists() {
    local plain=() bare=() list packages
    for list in "$@"; do
        if [ "$(head -n 1 "$list")" = "# without recommends" ]; then
            bare+=("$list")
        else
            plain+=("$list")
        fi
    done
    if [ ${#plain[@]} -gt 0 ]; then
        mapfile -t packages < <(package_list "${plain[@]}")
        install_packages "${packages[@]}"
    fi
    if [ ${#bare[@]} -gt 0 ]; then
        mapfile -t packages < <(package_list "${bare[@]}")
        install_packages --no-install-recommends "${packages[@]}"
    fi
}
