# Shared by ./run, ./test and ./bench, which source it from the project's root.

fail() {
  echo "pelmora: $*" >&2
  exit 1
}

is_debian_12() { [[ -r /etc/os-release ]] && (. /etc/os-release && [[ $ID-${VERSION_ID:-} == debian-12 ]]); }

install_packages() {
  local wanted missing as_root=()
  wanted=$(grep -vE '^(#|$)' packages.txt | sort -u)
  if ! is_debian_12; then
    command -v cmake ninja clang++-19 rsvg-convert | wc -l | grep -qx 4 && return
    fail "this is not Debian 12; install your system's equivalents of:" $wanted
  fi
  missing=$(comm -23 <(echo "$wanted") \
    <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
  [[ -z $missing ]] && return
  if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "please install, as root:" $missing
    as_root=(sudo)
  fi
  echo "Installing with ${as_root[*]:+sudo }apt-get:" $missing
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends $missing
}

# build PRESET FOLDER TARGET...
build() {
  local preset=$1 folder=$2
  shift 2
  [[ -f $folder/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
  ninja -C "$folder" "$@"
}

# The web engine's sandbox refuses to start as root unless told not to run: the web games' pages
# are our own, from the local server, so as root alone the web view runs without it.
if ((EUID == 0)); then
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi
