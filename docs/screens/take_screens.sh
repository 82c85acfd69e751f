#!/usr/bin/env bash
# Takes docs/screens/<program>.png: each program's main window as a new
# user first sees it, on a 1600 x 1000 screen (Xvfb) under a small window
# manager (openbox).  The programs run from a fresh copy of the built suite
# in a fresh home folder; a first start's messages (a settings file not yet
# written) and start-up companions (help tips) are closed with Esc before
# the picture is taken, so the picture shows the main window itself.
#
#   docs/screens/take_screens.sh [PROGRAM...]    (./vh screens does the same)
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
BUILD="${VH_BUILD_DIR:-$ROOT/build}"
OUT="$ROOT/docs/screens"
WIDTH=1600
HEIGHT=1000

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
# The window manager and the picture tools are needed here only, never by
# the build or the tests.
missing=()
for p in xvfb openbox xdotool x11-utils imagemagick; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Program, then its command line relative to the suite folder (a sample
# document where the program ships one).
PROGRAMS=(
  "Varnholt Sample/ZRN.VHX"
  "VH_Grower"
  "VH_Workbench"
  "VH_Cabinet VH_Cabinet/Sample/Glossary.tbx"
  "VH_Scribe"
  "VH_Vault VH_Vault/Sample/Birds.dbf"
  "VH_Tabulist"
  "VH_Seeker"
  "VH_Hunter"
  "VH_Shelver"
  "VH_Pagewright"
  "VH_Roamer"
  "VH_Tagscope"
  "VH_Snipwatch"
  "VH_Roster"
  "Chore_Board"
  "Dockstrip"
  "VH_Abacus"
  "PixelGlance"
  "ToneCue"
  "Disk_Probe"
  "VH_Eraser"
  "GlyphAtlas"
  "Magnifier"
)
wanted=("$@")

scratch="$(mktemp -d "${TMPDIR:-/tmp}/vh-screens.XXXXXX")"
cleanup() {
  for p in ${WM_PID:-} ${X_PID:-}; do
    kill "$p" 2>/dev/null || true
    wait "$p" 2>/dev/null || true
  done
  rm -rf "$scratch"
}
trap cleanup EXIT

display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 "${WIDTH}x${HEIGHT}x24" -nolisten tcp >/dev/null 2>&1 &
X_PID=$!
export DISPLAY="$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
WM_PID=$!
sleep 1

windows_of() { xdotool search --onlyvisible --pid "$1" 2>/dev/null || true; }
is_secondary() {
  # A modal window, or one that stands for another (a dialog).
  xprop -id "$1" _NET_WM_STATE WM_TRANSIENT_FOR 2>/dev/null |
    grep -qE "_NET_WM_STATE_MODAL|WM_TRANSIENT_FOR\(WINDOW\)"
}

mkdir -p "$OUT"
for entry in "${PROGRAMS[@]}"; do
  read -r program argument <<<"$entry"
  if [ ${#wanted[@]} -gt 0 ] && [[ ! " ${wanted[*]} " == *" $program "* ]]; then continue; fi
  # A folder of its own holds the suite and the home folder, so that a
  # program showing the folders around it shows these two only.
  suite="$scratch/$program/Varnholt"
  home="$scratch/$program/home"
  mkdir -p "$home"
  chmod 700 "$home"
  cp -a "$BUILD/suite" "$suite"
  exe="$(find "$suite" -type f -name "$program" -perm -u+x | head -n 1)"
  if [ -z "$exe" ]; then
    echo "screens: $program is not built" >&2
    continue
  fi
  args=()
  [ -n "${argument:-}" ] && args=("$suite/$argument")
  (cd "$suite" && HOME="$home" XDG_RUNTIME_DIR="$home" QTWEBENGINE_DISABLE_SANDBOX=1 \
     exec "$exe" "${args[@]}" >"$scratch/$program/log" 2>&1) &
  pid=$!
  for _ in $(seq 100); do [ -n "$(windows_of "$pid")" ] && break; sleep 0.1; done
  sleep 2
  # First-start messages and start-up companions go with Esc, one by one.
  for _ in $(seq 8); do
    secondary=""
    for w in $(windows_of "$pid"); do is_secondary "$w" && secondary="$w"; done
    [ -z "$secondary" ] && break
    xdotool windowactivate --sync "$secondary" key Escape 2>/dev/null || true
    sleep 1
  done
  # The pointer rests in the screen's corner, off the window (the magnifier
  # shows what lies under it).
  xdotool mousemove "$((WIDTH - 1))" "$((HEIGHT - 1))" 2>/dev/null || true
  sleep 1
  import -window root "$OUT/$program.png"
  echo "screens: $OUT/$program.png"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
done
