#!/usr/bin/env bash
# The drag benchmark by count: the instructions a pointer move costs, counted
# by valgrind's callgrind, which repeat from run to run where times do not.
# Each run of a case starts the program under callgrind on its own Xvfb, in a
# fixed environment and fresh folders, chooses the tool as run.sh does and
# drives the staircase of one-pixel moves one move at a time, each waited out
# until the program is quiet (bench/drag/drag_driver count), then ends it and
# reads its total. The cost of a move is (I(1000 moves) - I(200 moves)) / 800,
# from two runs of the case; the floor is the bare window (drag_floor) with the
# button held. Also the start-up: the instructions from the exec to the first
# idle of Tessimo, of the floor and of the floor with a Japanese label and
# button. Reports the medians of RUNS runs and their ratios to the floor, and
# last one line per case: "CASE RATIO".
#
#   bench/drag/count.sh BUILD_FOLDER [RUNS]
#
# COUNT_CASES names the cases (default: the ones below; any of run.sh's).
# COUNT_JOBS runs that many programs at once, each on its own Xvfb (default
# 6): the counts do not depend on the load. COUNT_MOVES="LONG SHORT" changes
# the two lengths of a drag (default "1000 200"). The folders live in
# COUNT_DIR (default /tmp/tessimo-count), the same paths on every run, so
# that the paths hash alike; each run's callgrind output stays in its out/
# folder, for callgrind_annotate.
set -euo pipefail

build=$(cd "$1" && pwd)
runs=${2:-3}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
driver=$build/bench/drag_driver
read -r long short <<<"${COUNT_MOVES:-1000 200}"
jobs=${COUNT_JOBS:-6}
base=${COUNT_DIR:-/tmp/tessimo-count}
valgrind=$(command -v valgrind)

source "$here/cases.sh"
source "$here/xvfb.sh"
all_cases=(pen pen3 ellipse heart pen:m select ellipse:t4 pen:s ellipse:s ellipse:p)
read -r -a cases <<<"${COUNT_CASES:-${all_cases[*]}}"
declare -A program=([floor]="$build/bench/drag_floor" ["floor+text"]="$build/bench/drag_floor --text"
  [tessimo]="$build/tessimo/tessimo")
starts=(floor floor+text tessimo)

mkdir -p "$base"
exec 9>"$base/lock"
flock -n 9 || { echo "error: another count.sh uses $base" >&2; exit 1; }
rm -rf "$base/slot"* "$base/out"
mkdir -p "$base/out"
workers=()
cleanup() {
  local pid
  for pid in "${workers[@]}"; do kill "$pid" 2>/dev/null || true; done
  # Each slot's program and X server, should a run be cut short.
  for pid in $(cat "$base"/slot*/pids 2>/dev/null); do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
}
trap cleanup EXIT

# The runs, longest first so that the last ones to end are short: "KIND LABEL
# MOVES RUN", KIND "move" (a case, or the floor, dragged MOVES moves) or
# "start" (a program's start-up).
list=$base/jobs
{
  for r in $(seq "$runs"); do
    for c in "${cases[@]}"; do
      case_state "$c"
      [ "$tiles" != 0 ] && echo "move $c $long $r"
    done
  done
  for moves in "$long" "$short"; do
    for r in $(seq "$runs"); do
      for c in floor "${cases[@]}"; do
        case_state "$c"
        [ "$tiles" != 0 ] && [ "$moves" = "$long" ] && continue
        echo "move $c $moves $r"
      done
    done
  done
  for r in $(seq "$runs"); do
    for label in "${starts[@]}"; do echo "start $label 0 $r"; done
  done
} >"$list"
echo 0 >"$base/next"

# idle [QUIET_MS]: waits until the program and the server are quiet.
idle() { "$driver" idle "$pid" "$server" "${1:-500}" 120 || echo "warning: $label did not go idle" >&2; }
keys() { xdotool windowfocus --sync "$window" key "$@" && idle; }

# one_run KIND LABEL MOVES: one run in the folder $dir (started empty); prints
# the program's instruction count.
one_run() {
  local kind=$1 label=$2 moves=$3 command caption=floor
  mkdir -p "$dir"/{home,config,data,state,cache}
  work=$dir
  start_xvfb 2560x1440x24
  echo "$server" >"$dir/pids"
  if [ "$kind" = start ]; then
    read -r -a command <<<"${program[$label]}"
    [ "$label" = tessimo ] && caption=$editor_caption
  else
    case_state "$label"
    command=("${program[tessimo]}") caption=$editor_caption
    [ "$label" = floor ] && command=("${program[floor]}") caption=floor t=floor
  fi
  # The program sees this environment only, the same on every run. Without a
  # session bus address it would start a bus of its own. The pointer comes as
  # core events (QT_XCB_NO_XI2): through XInput 2 every move comes twice, from
  # the master and the slave device, and whether Qt drops the slave's copy
  # unhandled depends on when each arrives, which on a busy machine added up
  # to a tenth to a run's count per move.
  (cd "$dir" && exec env -i PATH=/usr/bin:/bin HOME="$dir/home" DISPLAY="$DISPLAY" LANG=C.UTF-8 QT_QPA_PLATFORM=xcb \
    QT_HASH_SEED=0 QT_XCB_NO_XI2=1 DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent XDG_RUNTIME_DIR="$dir/runtime" \
    XDG_CONFIG_HOME="$dir/config" XDG_DATA_HOME="$dir/data" XDG_STATE_HOME="$dir/state" XDG_CACHE_HOME="$dir/cache" \
    "$valgrind" --tool=callgrind --callgrind-out-file="$dir/callgrind.out" --dump-instr=no --collect-atstart=yes \
    --trace-children=no "${command[@]}" </dev/null >"$dir/program.log" 2>&1 9>&-) &
  pid=$!
  echo "$pid" >>"$dir/pids"
  window=$(timeout 120 xdotool search --all --sync --onlyvisible --pid "$pid" --name "^$caption\$" | head -n1)
  [ -n "$window" ] || { echo "error: no window of $label" >&2; return 1; }
  if [ "$kind" = start ]; then
    idle 1000
  else
    idle
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [ "$mirror" = 1 ] && keys ctrl+m
    [ "$seamless" = 1 ] && keys ctrl+w
    if [ "$tiles" != 0 ]; then
      # The view opens at 4 pixels per cell; + steps to 8.
      keys ctrl+t
      if [ "$tiles" = 8 ]; then
        xdotool windowfocus --sync "$(timeout 10 xdotool search --all --sync --onlyvisible --pid "$pid" \
          --name "^タイル表示\$" | head -n1)" key equal
        idle
      fi
    fi
    if [ "$t" = select ]; then
      keys 6
      xdotool mousemove --sync $((X + 236 + 100)) $((Y + 28 + 100)) click 1
      idle
      keys ctrl+a
    elif [ "$t" != floor ]; then
      read -r tx ty <<<"${tool[$t]}"
      xdotool mousemove --sync $((X + tx)) $((Y + ty)) click 1
      idle
    fi
    # The tiled view updates its count list 100 ms after a render.
    local quiet=30 held=1
    [ "$tiles" != 0 ] && quiet=130
    [ "$t" != floor ] && held=${hold[$t]}
    local left=$((X + 236 + 5)) top=$((Y + 28 + 5))
    [ "$paint" = 1 ] && read -r left top < <(tiles_origin "$(timeout 10 xdotool search --all --sync --onlyvisible \
      --pid "$pid" --name "^タイル表示\$" | head -n1)")
    "$driver" count "$left" "$top" "$moves" "$held" "$pid" "$server" "$quiet"
  fi
  kill -TERM "$pid"
  wait "$pid" || true
  kill "$server"
  wait "$server" || true
  awk '$1 == "totals:" { t = $2 } $1 == "summary:" { s = $2 } END { print t != "" ? t : s }' "$dir/callgrind.out"
}

# worker SLOT: takes the next run off the list until none is left.
worker() {
  local n line
  dir=$base/slot$1
  while true; do
    n=$(flock "$base/next" sh -c 'n=$(cat "$1"); echo $((n + 1)) >"$1"; echo "$n"' - "$base/next")
    line=$(sed -n "$((n + 1))p" "$list")
    [ -n "$line" ] || return 0
    read -r kind label moves r <<<"$line"
    rm -rf "$dir"
    local count
    count=$(one_run "$kind" "$label" "$moves")
    echo "$kind $label $moves $r $count" >"$base/out/$n"
    mv "$dir/callgrind.out" "$base/out/$n.callgrind"
    if [ "$kind" = start ]; then
      echo "run $r: $label, start-up: $count instructions" >&2
    else
      echo "run $r: $label, $moves moves: $count instructions" >&2
    fi
  done
}
for slot in $(seq "$jobs"); do
  worker "$slot" &
  workers+=("$!")
done
for pid in "${workers[@]}"; do wait "$pid"; done
workers=()
results=$base/results
cat "$base"/out/*[0-9] >"$results"

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# per_move LABEL: each run's instructions per move of that case.
per_move() {
  awk -v l="$1" -v long="$long" -v short="$short" '$1 == "move" && $2 == l { i[$4, $3] = $5; r[$4] = 1 }
    END { for (k in r) if (i[k, long] != "" && i[k, short] != "") printf "%.1f\n", (i[k, long] - i[k, short]) / (long - short) }' "$results"
}
starts_of() { awk -v l="$1" '$1 == "start" && $2 == l { print $5 }' "$results"; }
# spread: "lowest–highest (range / median %)" of the values on stdin.
spread() {
  sort -g | awk '{ v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%.0f–%.0f (%.2f %%)", v[1], v[NR], (m > 0 ? 100 * (v[NR] - v[1]) / m : 0) }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }

floor_move=$(per_move floor | median)
echo
echo "Instructions per move, (I($long moves) - I($short moves)) / $((long - short)), median of $runs runs:"
printf "%-12s %12s %8s  %s\n" case "per move" ratio "range over the runs"
for label in floor "${cases[@]}"; do
  m=$(per_move "$label" | median)
  printf "%-12s %12.0f %8s  %s\n" "$label" "$m" "$(ratio "$m" "$floor_move")" "$(per_move "$label" | spread)"
done
floor_start=$(starts_of floor | median)
echo
echo "Start-up instructions, exec to the first idle, median of $runs runs:"
printf "%-12s %12s %8s  %s\n" program instructions ratio "range over the runs"
for label in "${starts[@]}"; do
  m=$(starts_of "$label" | median)
  printf "%-12s %12.0f %8s  %s\n" "$label" "$m" "$(ratio "$m" "$floor_start")" "$(starts_of "$label" | spread)"
done
echo
echo "Ratio of each case's instructions per move to the floor's:"
for label in "${cases[@]}"; do echo "$label $(ratio "$(per_move "$label" | median)" "$floor_move")"; done
