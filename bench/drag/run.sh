#!/usr/bin/env bash
# The drag benchmark: on a private Xvfb, the floor (a bare Qt window of the
# editor's size) and Tessimo with the dot pen, the filled ellipse dragged
# across the canvas and the heart stamp hovering, each driven by paced and
# unpaced one-pixel pointer moves in interleaved rounds. Reports the median
# CPU per move of the program and of the X server, and the ratios to the floor.
#
#   bench/drag/run.sh BUILD_FOLDER [ROUNDS] [STEPS] [HZ]
set -euo pipefail

build=$(cd "$1" && pwd)
rounds=${2:-5}
steps=${3:-2000}
hz=${4:-240}
driver=$build/bench/drag_driver
floor=$build/bench/drag_floor
tessimo=$build/tessimo/tessimo

work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The server picks its own display number and writes it to fd 3.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp >"$work/xvfb.log" 2>&1 &
server=$!
pids+=("$server")
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "error: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")
export QT_QPA_PLATFORM=xcb LANG=C.UTF-8 XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" && chmod 700 "$XDG_RUNTIME_DIR"

# start NAME CAPTION COMMAND: starts a program, waits for its window; sets
# the variables NAME_pid, NAME_window, NAME_x, NAME_y (client origin).
start() {
  local name=$1 caption=$2
  shift 2
  (cd "$work" && exec "$@" >"$work/$name.log" 2>&1) &
  pids+=("$!")
  printf -v "${name}_pid" %s "$!"
  local window
  window=$(timeout 20 xdotool search --sync --onlyvisible --name "^$caption\$" | head -n1)
  printf -v "${name}_window" %s "$window"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  printf -v "${name}_x" %s "$X"
  printf -v "${name}_y" %s "$Y"
}
start floor "floor" "$floor"
start tessimo "テッシモBMP作成支援。" "$tessimo"

# Client coordinates: the canvas starts at (236, 28); tool button centres.
declare -A tool=([pen]="40 140" [ellipse]="136 204" [heart]="40 236")
declare -A hold=([floor]=0 [pen]=1 [ellipse]=1 [heart]=0)
programs=(floor pen ellipse heart)

results=$work/results
: >"$results"
for round in $(seq "$rounds"); do
  for program in "${programs[@]}"; do
    if [ "$program" = floor ]; then
      name=floor
    else
      name=tessimo
    fi
    window_var=${name}_window pid_var=${name}_pid x_var=${name}_x y_var=${name}_y
    xdotool windowraise "${!window_var}"
    if [ "$program" != floor ]; then
      read -r tx ty <<<"${tool[$program]}"
      xdotool mousemove --sync $((${!x_var} + tx)) $((${!y_var} + ty)) click 1
    fi
    sleep 0.3
    left=$((${!x_var} + 236 + 5)) top=$((${!y_var} + 28 + 5))
    for pace in "$hz" 0; do
      mode=paced
      [ "$pace" = 0 ] && mode=unpaced
      read -r cpu xcpu < <("$driver" "$left" "$top" "$steps" "$pace" "${hold[$program]}" "${!pid_var}" "$server")
      echo "$program $mode $cpu $xcpu" >>"$results"
      # A drag is undone, so that every drag starts from the same design.
      [ "${hold[$program]}" = 1 ] && xdotool windowfocus --sync "${!window_var}" key ctrl+z
      echo "round $round: $program $mode: program $cpu µs, X server $xcpu µs per move" >&2
    done
  done
done

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
echo
echo "Median CPU per move over $rounds rounds of $steps one-pixel moves (paced at $hz Hz, or unpaced):"
printf "%-8s %-8s %12s %8s %12s %8s\n" program moves "program µs" "× floor" "X server µs" "× floor"
for mode in paced unpaced; do
  floor_cpu=$(awk -v m="$mode" '$1 == "floor" && $2 == m { print $3 }' "$results" | median)
  floor_x=$(awk -v m="$mode" '$1 == "floor" && $2 == m { print $4 }' "$results" | median)
  for program in "${programs[@]}"; do
    cpu=$(awk -v p="$program" -v m="$mode" '$1 == p && $2 == m { print $3 }' "$results" | median)
    xcpu=$(awk -v p="$program" -v m="$mode" '$1 == p && $2 == m { print $4 }' "$results" | median)
    awk -v p="$program" -v m="$mode" -v c="$cpu" -v x="$xcpu" -v fc="$floor_cpu" -v fx="$floor_x" 'BEGIN {
      printf "%-8s %-8s %12.1f %8.2f %12.1f %8.2f\n", p, m, c, (fc > 0 ? c / fc : 0), x, (fx > 0 ? x / fx : 0) }'
  done
done
