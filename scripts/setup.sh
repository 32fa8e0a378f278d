# shellcheck shell=bash
# What ./play, ./test and .ci/run share. Sourcing it moves to the project's root.

cd "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/.." || exit 1

GAME_PACKAGES=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libstb-dev fonts-league-spartan
  libbox2d-dev libsqlite3-dev libcurl4-openssl-dev ca-certificates nlohmann-json3-dev libglm-dev libfmt-dev
  libgl1 libegl1 libglx-mesa0 libegl-mesa0 libgl1-mesa-dri
)
TEST_PACKAGES=(libgtest-dev libcli11-dev)
CI_PACKAGES=(clang-format xvfb xauth xdotool x11-apps imagemagick python3)

is_installed() {
  # Debian's flavours of libcurl exclude each other, and any of them will do.
  [[ $1 == libcurl4-* ]] && set -- 'libcurl4-*-dev'
  [[ $(dpkg-query --show --showformat='[${db:Status-Status}]' "$1" 2>/dev/null) == *'[installed]'* ]]
}

# install_packages PACKAGE...: touches the network only if one is missing.
install_packages() {
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "There is no apt here. If the build fails, install your system's equivalents of: $*" >&2
    return
  fi

  local package missing=() as_root=()
  for package in "$@"; do
    is_installed "$package" || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}" >&2
  ((EUID == 0)) || as_root=(sudo)
  # One unreachable source fails the update, but need not fail the installation.
  "${as_root[@]}" apt-get update -qq || true
  if ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
    echo "That failed. Run this as root, then try again: apt-get install ${missing[*]}" >&2
    exit 1
  fi
}

# configure FOLDER CMAKE_OPTION...: options that are not named keep the value that they were last given.
configure() {
  local folder=$1 generator=()
  shift
  [[ -f $folder/CMakeCache.txt ]] || generator=(-G Ninja)
  cmake -S . -B "$folder" "${generator[@]}" --log-level=WARNING "$@" >/dev/null
}

# build FOLDER [TARGET]: a compiler can take a gigabyte, so memory limits the jobs as well as the cores do.
build() {
  local jobs gigabytes
  jobs=$(nproc)
  if [[ -r /proc/meminfo ]]; then
    gigabytes=$(awk '/^MemTotal:/ { print int($2 / 1048576) + 1 }' /proc/meminfo)
    ((gigabytes >= jobs)) || jobs=$gigabytes
  fi
  cmake --build "$1" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$jobs}" --target "${2:-all}"
}

# run_tests FOLDER CTEST_OPTION...
run_tests() {
  ctest --test-dir "$1" --parallel "$(nproc)" --output-on-failure --no-tests=error "${@:2}"
}

# wait_all PID...: waits for those background jobs. The first to fail stops the others, and then it fails.
wait_all() {
  local -A running
  local pid finished
  for pid in "$@"; do running[$pid]=1; done
  while ((${#running[@]})); do
    if ! wait -n -p finished "${!running[@]}"; then
      unset "running[$finished]"
      ((${#running[@]})) && kill "${!running[@]}" 2>/dev/null
      wait "${!running[@]}" 2>/dev/null || true
      return 1
    fi
    unset "running[$finished]"
  done
}
