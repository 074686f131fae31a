# Shared by the scripts: installs what the build needs, configures and builds
# a preset, runs its tests; builds and tests use every core of the machine.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Debian packages the build, the tests and the programs need (libpng-dev and
# libjpeg-dev: the picture import decodes PNG and JPEG itself; libxtst-dev:
# the drag benchmark's pointer driver in bench/drag/ moves the pointer through XTest;
# qt6-tools-dev and qt6-l10n-tools: lupdate and lrelease for the translations).
PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev libpng-dev libjpeg-dev
  libgtest-dev libbenchmark-dev libxtst-dev
  fonts-ipafont-gothic qt6-translations-l10n
  qt6-tools-dev qt6-l10n-tools
)
# What the tests and the drag benchmark add: an X server, input from outside,
# screenshots; setfacl; the MIME database compiler and the desktop entry and
# AppStream validators for the asset tests; for the package test dpkg-shlibdeps,
# `file` (CPack's DEB generator sorts the files with it) and lintian; a D-Bus
# session bus and the accessibility bus for the screen reader's test.
TEST_PACKAGES=(xvfb openbox xdotool imagemagick x11-utils fontconfig acl shared-mime-info desktop-file-utils appstream
  dpkg-dev file lintian dbus-daemon at-spi2-core)
# What the fuzz targets add: clang with its libFuzzer and sanitizer runtimes.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)

missing_packages() {
  local p
  for p in "${PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
  done
}

ensure_packages() {
  local missing
  missing=$(missing_packages "$@")
  [ -z "$missing" ] && return 0
  if ! command -v apt-get >/dev/null 2>&1; then
    echo "error: these packages are missing and this is not a Debian system with apt-get:" $missing >&2
    exit 1
  fi
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo=(sudo)
    else
      echo "error: need root or sudo to install:" $missing >&2
      exit 1
    fi
  fi
  echo "Installing:" $missing
  export DEBIAN_FRONTEND=noninteractive
  if ! { "${sudo[@]}" apt-get update -qq && "${sudo[@]}" apt-get install -y -qq --no-install-recommends $missing; } >&2; then
    echo "error: could not install:" $missing >&2
    exit 1
  fi
}

# As many build jobs and tests at once as the machine has cores.
JOBS=$(nproc)

# build [preset [target...]]: configures and builds one preset (default:
# "default"), all of it or only the targets named.
build() {
  local preset=${1:-default}
  shift || true
  local targets=()
  [ $# -gt 0 ] && targets=(--target "$@")
  cd "$ROOT"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" --parallel "$JOBS" "${targets[@]}"
}

# run_tests preset: runs the preset's tests, as many at once as there are cores.
run_tests() {
  cd "$ROOT"
  ctest --preset "$1" --parallel "$JOBS"
}
