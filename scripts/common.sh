# Shared by the scripts: the project root and the Debian packages the build needs.
set -euo pipefail

ROSIPC_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
ROSIPC_BUILD="${ROSIPC_BUILD:-$ROSIPC_ROOT/build}"

# Installs the packages that are missing when run as root; otherwise names the command
# that would, and stops. The library and the demo need those of scripts/packages.txt;
# each list named, as in `rosipc_ensure_packages test`, adds the packages of
# scripts/packages-<list>.txt, what one script needs beyond them.
rosipc_ensure_packages() {
    local packages=()
    local list
    mapfile -t packages < "$ROSIPC_ROOT/scripts/packages.txt"
    for list in "$@"; do
        mapfile -t -O "${#packages[@]}" packages < "$ROSIPC_ROOT/scripts/packages-$list.txt"
    done
    local missing=()
    local package
    for package in "${packages[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    [ "${#missing[@]}" -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        export DEBIAN_FRONTEND=noninteractive
        apt-get update
        apt-get install -y --no-install-recommends "${missing[@]}"
    else
        echo "Missing Debian packages. Run as root:" >&2
        echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
}

# Configures and builds into $ROSIPC_BUILD; warnings are errors under CI.
rosipc_build() {
    local werror=OFF
    [ -n "${CI:-}" ] && werror=ON
    cmake -S "$ROSIPC_ROOT" -B "$ROSIPC_BUILD" -DROSIPC_WARNINGS_AS_ERRORS="$werror" "$@"
    cmake --build "$ROSIPC_BUILD" -j "$(nproc)"
}
