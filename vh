#!/usr/bin/env bash
# One entry point for the Varnholt suite:
#   ./vh setup            install what is missing (Debian packages), configure and build
#   ./vh build            configure and build
#   ./vh run [PROGRAM] [ARGS...]
#                         set up, build and start a program (default: the corpus
#                         program Varnholt on the bundled sample corpus)
#   ./vh test [CTEST ARGS...]
#                         set up, build and run every test
#   ./vh screenshots [FOLDER]
#                         build every folder's screenshot tool (*_screenshot.cpp)
#                         and run each, keeping the pictures of the windows that
#                         the documentation shows in FOLDER (default: docs)
#   ./vh bench TARGET     install the peers it measures against, build and run one benchmark
#   ./vh fuzz TARGET [SECONDS]
#                         build a fuzz target with clang's libFuzzer and run it
#   ./vh fuzz-all [SECONDS]
#                         build every fuzz target (*_fuzz.cpp) and run each in
#                         turn for SECONDS (default 60); fails if any found a crash
#   ./vh screens [PROGRAM...]
#                         build, then take docs/screens/<program>.png: each main window
#                         as a new user first sees it on a 1600 x 1000 screen under
#                         a window manager (installs Xvfb, openbox and the picture tools)
#   ./vh buildcost [CORES]
#                         build a clean tree with no compiler cache on CORES cores
#                         (default 2) and print CPU-seconds, wall time,
#                         CPU-seconds per 1,000 lines of C++, the load average
#                         and the slowest steps (the build's output on a failure)
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
BUILD="${VH_BUILD_DIR:-$ROOT/build}"
JOBS="${VH_JOBS:-$(nproc)}"

PACKAGES=(
  cmake ninja-build g++ ccache pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libegl-dev libxkbcommon-dev
  libgtest-dev libssl-dev libinih-dev dbus-daemon
  libxlsxwriter-dev libminizip-dev unzip  # spreadsheet exports, read back before they replace a file; tests read them too
  xvfb xauth
  fonts-liberation fonts-crosextra-carlito fonts-crosextra-caladea
  fonts-symbola  # the shapes window: the pictographs DejaVu Sans lacks
  python3-dbf python3-dbfread  # the dBASE codec's interop tests
  qt6-pdf-dev  # the PDF preview of VH_Scribe
  qt6-multimedia-dev gstreamer1.0-plugins-base gstreamer1.0-plugins-good  # ToneCue (WAV, MP3)
  qt6-image-formats-plugins libgif-dev  # TIFF pictures; GIF written through giflib
  libjpeg-dev  # JPEG pictures shown smaller than themselves, decoded at a reduced size
  pkexec  # running a program as administrator (VH_Shelver)
  qt6-webengine-dev  # the page view of VH_Pagewright
  qt6-webchannel-dev  # the graphical editor of VH_Pagewright follows its page's selection
  libreoffice-writer-nogui libreoffice-calc-nogui  # DOC, DOCX and XLSX go through LibreOffice; their tests run it
  libhunspell-dev hunspell-en-us hunspell-en-gb  # the spell check of VH_Scribe and VH_Pagewright, and its dictionaries
  libblkid-dev  # volume serial numbers of the system information
  tzdata  # time zones: the backup log's dates are tested in zones with leap seconds and odd offsets
  libxcb-ewmh-dev  # VH_Tagscope's task list reads the desktop's windows
  libxml2-dev  # VH_Tagscope reads a UTF-8 file with libxml2 first
  libqpdf-dev  # password-protected PDF files of VH_Scribe (AES-256)
  libpoppler-cpp-dev  # VH_Shelver's PDF to text conversion reads the text as pdftotext does
  libmagick++-dev  # the picture effects of VH_Shelver's image window (ImageMagick)
)
# The peers and the data the benchmarks measure against (./vh bench
# installs them).
BENCH_PACKAGES=(hunspell hunspell-en-us hunspell-en-gb grep ripgrep dict-gcide mawk perl pgdbf dbview findutils python3 python3-dbf python3-dbfread libreoffice-writer-nogui libreoffice-calc-nogui python3-uno libxml2-utils libjpeg-turbo-progs highlight rsync imagemagick poppler-utils pandoc)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs those of the named Debian packages that are missing.
install_missing() {
  local missing=()
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "vh: installing ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

install_packages() { install_missing "${PACKAGES[@]}"; }

configure() {
  if [ ! -f "$BUILD/build.ninja" ]; then
    cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release
  fi
}

build() {
  configure
  # ccache must not rebuild precompiled headers on every new clone.
  export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
  export CCACHE_BASEDIR="$ROOT"
  cmake --build "$BUILD" -j "$JOBS" "$@"
}

fuzz_configure() {
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq clang-14 libclang-rt-14-dev >/dev/null
  cmake -S "$ROOT" -B "$BUILD-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_COMPILER=clang++-14 -DVH_FUZZ=ON
}

# Runs one built fuzz target; its inputs grow in corpus-<target>, an input
# that crashes it is kept in crashes-<target>.
fuzz_run() {
  local target="$1" seconds="$2"
  mkdir -p "$BUILD-fuzz/corpus-$target" "$BUILD-fuzz/crashes-$target"
  LSAN_OPTIONS="suppressions=$ROOT/cmake/fuzz_leaks.supp" \
    "$BUILD-fuzz/bin/$target" -max_total_time="$seconds" -artifact_prefix="$BUILD-fuzz/crashes-$target/" \
    "$BUILD-fuzz/corpus-$target"
}

cmd="${1:-help}"
shift || true
case "$cmd" in
  setup)
    install_packages
    build
    ;;
  build)
    build "$@"
    ;;
  run)
    install_packages
    program="${1:-Varnholt}"
    shift || true
    configure
    # Build just the program (and the sample corpus it brings) when the
    # build knows it; everything otherwise.
    if ninja -C "$BUILD" -t query "$program" >/dev/null 2>&1; then
      build --target "$program"
    else
      build
    fi
    exe="$(find "$BUILD/suite" -type f -name "$program" -perm -u+x | head -n 1)"
    if [ -z "$exe" ]; then
      echo "vh: everything is built, but the program '$program' does not exist yet."
      exit 0
    fi
    args=("$@")
    if [ "$program" = "Varnholt" ] && [ ${#args[@]} -eq 0 ] && [ -f "$BUILD/suite/Sample/ZRN.VHX" ]; then
      args=("$BUILD/suite/Sample/ZRN.VHX")
    fi
    if [ "$program" = "VH_Vault" ] && [ ${#args[@]} -eq 0 ] && [ -f "$BUILD/suite/VH_Vault/Sample/Birds.dbf" ]; then
      args=("$BUILD/suite/VH_Vault/Sample/Birds.dbf")
    fi
    if [ "$program" = "VH_Cabinet" ] && [ ${#args[@]} -eq 0 ] && [ -f "$BUILD/suite/VH_Cabinet/Sample/Glossary.tbx" ]; then
      args=("$BUILD/suite/VH_Cabinet/Sample/Glossary.tbx")
    fi
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
      echo "vh: no display; starting under Xvfb"
      exec xvfb-run -a "$exe" "${args[@]}"
    fi
    exec "$exe" "${args[@]}"
    ;;
  test)
    install_packages
    build
    cd "$BUILD"
    QT_QPA_PLATFORM=offscreen ctest -j "$JOBS" --output-on-failure "$@"
    ;;
  screenshots)
    install_packages
    out="${1:-$ROOT/docs}"
    mkdir -p "$out"
    out="$(cd "$out" && pwd)"
    configure
    build --target vh_screenshots
    failed=()
    for tool in "$BUILD"/screenshots/*_screenshots; do
      echo "vh: $(basename "$tool")"
      VH_SCREENSHOT_DIR="$out" QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$tool" --gtest_brief=1 ||
        failed+=("$(basename "$tool")")
    done
    if [ ${#failed[@]} -gt 0 ]; then
      echo "vh: pictures missing from ${failed[*]}"
      exit 1
    fi
    echo "vh: pictures in $out"
    ;;
  bench)
    install_packages
    install_missing "${BENCH_PACKAGES[@]}"
    build --target "$1"
    "$BUILD/bin/$1" "${@:2}"
    ;;
  fuzz)
    target="$1"
    seconds="${2:-60}"
    fuzz_configure
    cmake --build "$BUILD-fuzz" -j "$JOBS" --target "$target"
    fuzz_run "$target" "$seconds"
    ;;
  fuzz-all)
    seconds="${1:-60}"
    mapfile -t targets < <(find "$ROOT" -path "$ROOT/build*" -prune -o -name '*_fuzz.cpp' -printf '%f\n' |
                           sed 's/\.cpp$//' | sort)
    fuzz_configure
    cmake --build "$BUILD-fuzz" -j "$JOBS" --target "${targets[@]}"
    failed=()
    for target in "${targets[@]}"; do
      echo "vh: fuzzing $target for $seconds s"
      fuzz_run "$target" "$seconds" || failed+=("$target")
    done
    if [ ${#failed[@]} -gt 0 ]; then
      echo "vh: crashes found by ${failed[*]} (inputs in $BUILD-fuzz/crashes-<target>/)"
      exit 1
    fi
    echo "vh: ${#targets[@]} fuzz targets ran $seconds s each without a crash"
    ;;
  screens)
    install_packages
    build
    VH_BUILD_DIR="$BUILD" "$ROOT/docs/screens/take_screens.sh" "$@"
    ;;
  buildcost)
    install_packages
    cores="${1:-2}"
    scratch="$(mktemp -d "${TMPDIR:-/tmp}/vh-buildcost.XXXXXX")"
    build_group=""
    # The build runs in a process group of its own, and whatever ends this
    # script (a failure, Ctrl+C, a TERM or HUP sent to the script alone)
    # ends that group and waits for it before the scratch tree goes: bash
    # runs its exit trap at once on such a signal, and removing the tree
    # while the compilers still write into it failed with "Directory not
    # empty" and left the build running.
    end_build() {
      if [ -n "$build_group" ]; then
        kill -TERM -- "-$build_group" 2>/dev/null || true
        wait "$build_group" 2>/dev/null || true
        while kill -0 -- "-$build_group" 2>/dev/null; do sleep 0.2; done
      fi
      rm -rf "$scratch"
    }
    trap end_build EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    trap 'exit 129' HUP
    lines="$(cd "$ROOT" && git ls-files -- '*.cpp' '*.h' | xargs cat | wc -l)"
    if ! CCACHE_DISABLE=1 cmake -S "$ROOT" -B "$scratch" -G Ninja -DCMAKE_BUILD_TYPE=Release \
         -DCMAKE_CXX_COMPILER_LAUNCHER= >"$scratch/configure.log" 2>&1; then
      cat "$scratch/configure.log" >&2
      echo "vh: configuring the clean tree failed" >&2
      exit 1
    fi
    # Only the compiler's and linker's time counts, so configuring is left
    # out.  Other work on the machine slows the build down, so the load
    # average is printed with the figures.
    load_before="$(cut -d' ' -f1-3 /proc/loadavg)"
    # A script's background job is no process group leader, so setsid makes
    # the group without a fork and $! names it.
    setsid /usr/bin/time -f '%e %U %S' -o "$scratch/time" \
      env CCACHE_DISABLE=1 taskset -c "0-$((cores - 1))" \
      cmake --build "$scratch" -j "$cores" >"$scratch/build.log" 2>&1 &
    build_group=$!
    status=0
    wait "$build_group" || status=$?
    build_group=""
    if [ "$status" -ne 0 ]; then
      echo "vh: the build failed (exit status $status); its output from the first failure:" >&2
      if grep -q '^FAILED: ' "$scratch/build.log"; then
        sed -n '/^FAILED: /,$p' "$scratch/build.log" | head -n 200 >&2
      else
        tail -n 60 "$scratch/build.log" >&2
      fi
      exit 1
    fi
    load_after="$(cut -d' ' -f1-3 /proc/loadavg)"
    read -r wall user sys < <(tail -n 1 "$scratch/time")
    awk -v w="$wall" -v u="$user" -v s="$sys" -v l="$lines" -v c="$cores" \
        -v lb="$load_before" -v la="$load_after" 'BEGIN {
      cpu = u + s
      printf "cores             %d\n", c
      printf "lines of C++      %d\n", l
      printf "CPU-seconds       %.0f\n", cpu
      printf "wall time         %.0f s\n", w
      printf "CPU-s per 1,000   %.2f\n", cpu * 1000 / l
      printf "load average      %s at the start, %s at the end\n", lb, la
    }'
    # The profile: the slowest steps, each once however many files it made.
    echo "slowest steps (wall seconds):"
    awk 'NR > 1 && !seen[$5]++ { printf "  %6.1f  %s\n", ($2 - $1) / 1000, $4 }' "$scratch/.ninja_log" |
      sort -rn | awk 'NR <= 12'
    ;;
  *)
    sed -n '2,/^set -euo/p' "$0" | sed '$d'
    ;;
esac
