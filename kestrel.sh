#!/usr/bin/env bash
# Kestrel's one entry point: installs what is missing, builds, plays, tests.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$ROOT"

# Keep the compiler cache under build/ unless the caller chose one.
export CCACHE_DIR="${CCACHE_DIR:-$ROOT/build/.ccache}"

PACKAGES=(
  build-essential cmake g++
  libbullet-dev librecast-dev
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libstb-dev fonts-dejavu-core
  libgl-dev libgl1-mesa-dri libosmesa6-dev xvfb xauth
  libssl-dev libcurl4-openssl-dev nlohmann-json3-dev libsqlite3-dev libspdlog-dev libfmt-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  ccache openssl
  clang
)

usage() {
  cat <<'EOF'
Usage: ./kestrel.sh VERB [ARGS...]

  play [ARGS...]     install missing packages, build release, run the game;
                     with no display, a bounded headless run (12 s unless
                     --seconds is given) that prints its report
  test [CTEST ARGS]  install missing packages, build debug (AddressSanitizer
                     and UBSan) and release, run every test of both with ctest
  bench [ARGS...]    install missing packages, build release, run every benchmark
                     (ARGS go to each, e.g. --benchmark_filter=REGEX)
  build [PRESET]     configure if needed and build PRESET (debug or release;
                     default debug)
  fuzz [SECONDS]     build the fuzz targets with clang's libFuzzer and the
                     sanitizers, run each for SECONDS (default 20) from its
                     seed corpus
  deps               install the Debian packages that are missing
  help               this text
EOF
}

njobs() { nproc 2>/dev/null || echo 4; }

# Prints the packages of PACKAGES that are not installed, one a line.
missing_packages() {
  local installed
  # Unknown packages make dpkg-query exit non-zero; their lines are simply absent.
  installed="$(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${PACKAGES[@]}" 2>/dev/null || true)"
  local pkg
  for pkg in "${PACKAGES[@]}"; do
    if ! grep -qx "${pkg} installed" <<<"$installed"; then
      echo "$pkg"
    fi
  done
}

cmd_deps() {
  if ! command -v dpkg-query >/dev/null 2>&1; then
    echo "kestrel.sh: dpkg-query not found; this script expects Debian or a derivative" >&2
    exit 1
  fi
  local missing
  mapfile -t missing < <(missing_packages)
  if ((${#missing[@]} == 0)); then
    return 0
  fi
  if [[ $EUID -ne 0 ]]; then
    echo "kestrel.sh: missing packages: ${missing[*]}" >&2
    echo "Install them with:" >&2
    echo "sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
  echo "kestrel.sh: installing ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y "${missing[@]}"
}

# cmd_build [PRESET [CMAKE --build ARGS...]]
cmd_build() {
  local preset="${1:-debug}"
  if (($#)); then shift; fi
  local dir="$ROOT/build/$preset"
  if [[ ! -f "$dir/CMakeCache.txt" || ! -f "$dir/Makefile" ]]; then
    cmake --preset "$preset"
  fi
  cmake --build --preset "$preset" -j "$(njobs)" "$@"
}

# Whether ARG is among the rest of the arguments.
has_arg() {
  local want="$1" arg
  shift
  for arg in "$@"; do
    if [[ "$arg" == "$want" ]]; then return 0; fi
  done
  return 1
}

# Seconds of game a play without a display runs: the splash and the menu.
HEADLESS_PLAY_SECONDS=12

cmd_play() {
  cmd_deps
  if ! compgen -G "$ROOT/apps/kestrel/*.cpp" >/dev/null; then
    echo "kestrel.sh: apps/kestrel has no sources yet, so there is no game to play" >&2
    exit 1
  fi
  # Only the game: the tests and benchmarks are not needed to play.
  cmd_build release --target kestrel
  local bin="$ROOT/build/release/bin/kestrel"
  local args=("$@")
  if [[ ! -e /dev/snd && -z "${SDL_AUDIODRIVER:-}" ]]; then
    export SDL_AUDIODRIVER=dummy
  fi
  if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]] || has_arg --help "${args[@]}" || has_arg -h "${args[@]}"; then
    exec "$bin" "${args[@]}"
  fi
  # No display: a bounded run that shows something, not an endless one.
  has_arg --headless "${args[@]}" || args=(--headless "${args[@]}")
  has_arg --seconds "${args[@]}" || args+=(--seconds "$HEADLESS_PLAY_SECONDS")
  has_arg --report "${args[@]}" || args+=(--report)
  local status=0
  "$bin" "${args[@]}" || status=$?
  echo "kestrel.sh: there is no display, so this was a headless run; for a window, play where DISPLAY or" \
    "WAYLAND_DISPLAY is set, or under a virtual one: xvfb-run -a ./kestrel.sh play" >&2
  exit "$status"
}

cmd_test() {
  cmd_deps
  cmd_build debug
  local status=0
  ctest --preset debug -j "$(njobs)" "$@" || status=$?
  # The optimised build must compile too (its warnings differ), and its tests
  # are quick enough to run as well.
  cmd_build release || status=$?
  ctest --preset release -j "$(njobs)" "$@" || status=$?
  exit "$status"
}

cmd_bench() {
  cmd_deps
  cmd_build release
  local dir="$ROOT/build/release/bench"
  local benches=() failed=()
  if [[ -d "$dir" ]]; then
    mapfile -t benches < <(find "$dir" -maxdepth 1 -type f -perm -u+x | sort)
  fi
  if ((${#benches[@]} == 0)); then
    echo "kestrel.sh: no benchmarks (bench/ has no .cpp yet)"
    return 0
  fi
  local bench
  for bench in "${benches[@]}"; do
    echo "== $(basename "$bench")"
    "$bench" "$@" || failed+=("$(basename "$bench")")
  done
  if ((${#failed[@]})); then
    echo "kestrel.sh: benchmarks failed: ${failed[*]}" >&2
    exit 1
  fi
}

# The fuzz targets: fuzz/<name>.cpp, each with its seed corpus in fuzz/corpus/<name>/.
cmd_fuzz() {
  local seconds="${1:-20}"
  if ! [[ "$seconds" =~ ^[0-9]+$ ]] || ((seconds < 1)); then
    echo "kestrel.sh: fuzz takes a whole number of seconds, not '$seconds'" >&2
    exit 2
  fi
  cmd_deps
  local dir="$ROOT/build/fuzz"
  if [[ ! -f "$dir/CMakeCache.txt" ]]; then
    CC=clang CXX=clang++ cmake -S "$ROOT/fuzz" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo
  fi
  cmake --build "$dir" -j "$(njobs)"
  local target failed=()
  for target in "$dir"/bin/*; do
    [[ -x "$target" ]] || continue
    local name work
    name="$(basename "$target")"
    # New inputs the run finds go to a scratch copy; the tree keeps its seeds.
    work="$dir/corpus/$name"
    mkdir -p "$work"
    cp -n "$ROOT/fuzz/corpus/$name"/* "$work"/ 2>/dev/null || true
    echo "== $name (${seconds} s)"
    if ! "$target" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$dir/$name-" "$work"; then
      failed+=("$name")
    fi
  done
  if ((${#failed[@]})); then
    echo "kestrel.sh: fuzz targets failed: ${failed[*]} (the failing input is in $dir)" >&2
    exit 1
  fi
}

verb="${1:-help}"
if (($#)); then shift; fi
case "$verb" in
  deps) cmd_deps ;;
  build) cmd_build "$@" ;;
  play) cmd_play "$@" ;;
  test) cmd_test "$@" ;;
  bench) cmd_bench "$@" ;;
  fuzz) cmd_fuzz "$@" ;;
  help | -h | --help) usage ;;
  *)
    echo "kestrel.sh: unknown verb '$verb'" >&2
    usage >&2
    exit 2
    ;;
esac
