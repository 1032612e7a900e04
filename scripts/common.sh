# Sourced by the other scripts.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

fail() {
  echo "$*" >&2
  exit 1
}

missing_packages() {
  local package
  for package in $(grep -v '^#' "$root/scripts/packages.txt"); do
    [[ $(dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
      echo "$package"
  done
}

# Without apt, only the tools can be checked here; CMake names a library that it does not find.
require_tools() {
  local tool missing=()
  for tool in clang++-19 clang-format-19 cmake ninja pkg-config; do
    command -v "$tool" >/dev/null || missing+=("$tool")
  done
  ((${#missing[@]} == 0)) ||
    fail "Missing: ${missing[*]}. Install your system's equivalents of the packages in scripts/packages.txt."
}

install_packages() {
  if ! command -v apt-get >/dev/null; then
    require_tools
    return
  fi
  local missing as_root=()
  mapfile -t missing < <(missing_packages)
  ((${#missing[@]} > 0)) || return 0
  if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "As root, run: apt-get install ${missing[*]}"
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq || echo "Could not refresh the package lists; trying those at hand." >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" ||
    fail "Could not install: ${missing[*]}. These are the names in Debian 12."
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  install_packages
  [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset"
  cmake --build "$root/build/$preset" --target "${@:-all}"
}
