# Shared by the scripts beside it: goes to the project's root and offers set-up and building.
set -euo pipefail
callerDir=$PWD
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# install_packages PURPOSE...: installs those packages of packages.txt that are missing.
install_packages() {
  local missing=() purpose package
  while read -r purpose package; do
    [[ " $* " == *" $purpose "* ]] || continue
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done <scripts/packages.txt
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}" >&2
  local asRoot=()
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "Installing needs root: run this as root, or install sudo" >&2
      return 1
    fi
    asRoot=(sudo)
  fi
  "${asRoot[@]}" apt-get update -qq >&2
  "${asRoot[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]: builds into build/PRESET. Progress goes to stderr, leaving stdout to the caller.
build() {
  local preset=$1
  shift
  cmake --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build "build/$preset" --target "${@:-all}" >&2
}
