#!/usr/bin/env bash
# The drag benchmark: on a private Xvfb, the floor (a bare Qt window of the
# editor's size) and Tessimo with the dot pen, the 3 x 3 pen, the filled
# ellipse dragged across the canvas and the heart stamp hovering, with the
# mirror mode off and on, and the filled ellipse with the tiled view open at
# 4 and 8 pixels per cell, the dot pen, the filled ellipse and the heart with
# seamless drawing on, and the dot pen and the filled ellipse painting on the
# tiled view's tiles; each driven by paced and unpaced one-pixel pointer
# moves in interleaved rounds, the floor at each round's start and end. The
# case "select" drags the whole design, checked, as a floating selection.
# Reports the median CPU per move of the program and of the X server, and
# last each case's ratio to the floor of its round (median and range over the
# rounds).
#
#   bench/drag/run.sh BUILD_FOLDER [ROUNDS] [STEPS] [HZ]
#
# DRAG_CASES names the cases to run (default: all, in the order below).
# DRAG_COMPARE=PROGRAM runs every case on a second Tessimo program as well
# (another build's build/tessimo/tessimo), reported as "CASE'", so that two
# builds are measured side by side in one run.
set -euo pipefail

build=$(cd "$1" && pwd)
rounds=${2:-5}
steps=${3:-2000}
hz=${4:-240}
driver=$build/bench/drag_driver
floor=$build/bench/drag_floor
tessimo=$build/tessimo/tessimo
compare=${DRAG_COMPARE:-}

# The cases' tool buttons and what each holds (cases.sh).
source "$(dirname "${BASH_SOURCE[0]}")/cases.sh"
all_cases=(pen pen3 ellipse heart pen:m pen3:m ellipse:m heart:m ellipse:t4 ellipse:t8 pen:s ellipse:s heart:s
  pen:p ellipse:p select)
read -r -a cases <<<"${DRAG_CASES:-${all_cases[*]}}"

work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The screen is wide enough for the editor and the tiled view at 8 pixels per
# cell side by side.
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
start_xvfb 2560x1440x24
pids+=("$server")

# start NAME CAPTION COMMAND: starts a program, waits for its window; sets
# the variables NAME_pid, NAME_window, NAME_x, NAME_y (client origin).
start() {
  local name=$1 caption=$2
  shift 2
  mkdir -p "$work/$name"
  (cd "$work/$name" && exec "$@" >"$work/$name.log" 2>&1) &
  pids+=("$!")
  printf -v "${name}_pid" %s "$!"
  local window
  window=$(timeout 20 xdotool search --all --sync --onlyvisible --pid "$!" --name "^$caption\$" | head -n1)
  [ -n "$window" ] || { echo "error: no window of $name" >&2; exit 1; }
  printf -v "${name}_window" %s "$window"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  printf -v "${name}_x" %s "$X"
  printf -v "${name}_y" %s "$Y"
}
start floor "floor" "$floor"
start tessimo "$editor_caption" "$tessimo"
instances=(tessimo)
if [ -n "$compare" ]; then
  start compare "$editor_caption" "$compare"
  instances+=(compare)
fi

# What each editor has on: the mirror mode and the tiled view's size.
declare -A mirror_on=() tiles_at=() seamless_on=()
for name in "${instances[@]}"; do mirror_on[$name]=0 tiles_at[$name]=0 seamless_on[$name]=0; done

# keys NAME KEY...: keys to the editor NAME.
keys() {
  local window_var=${1}_window
  shift
  xdotool windowraise "${!window_var}" windowfocus --sync "${!window_var}" key "$@"
}
# The tiled view of the editor NAME.
tiles_window() {
  local pid_var=${1}_pid
  timeout 10 xdotool search --all --sync --onlyvisible --pid "${!pid_var}" --name "^タイル表示\$" | head -n1
}
# set_state NAME MIRROR TILES [SEAMLESS]: brings the editor NAME to that
# mirror mode, tiled view and seamless drawing.
set_state() {
  local name=$1 mirror=$2 tiles=$3 seamless=${4:-0}
  if [ "${seamless_on[$name]}" != "$seamless" ]; then
    keys "$name" ctrl+w
    seamless_on[$name]=$seamless
  fi
  if [ "${mirror_on[$name]}" != "$mirror" ]; then
    if [ "$mirror" = 1 ]; then keys "$name" ctrl+m; else keys "$name" alt+0; fi
    mirror_on[$name]=$mirror
  fi
  if [ "${tiles_at[$name]}" != "$tiles" ]; then
    # The view opens at 4 pixels per cell; + and - step between 4 and 8.
    if [ "${tiles_at[$name]}" = 0 ]; then keys "$name" ctrl+t; tiles_at[$name]=4; fi
    if [ "$tiles" = 0 ]; then
      keys "$name" ctrl+t
    elif [ "$tiles" != "${tiles_at[$name]}" ]; then
      local view
      view=$(tiles_window "$name")
      xdotool windowfocus --sync "$view" key "$([ "$tiles" = 8 ] && echo equal || echo minus)"
    fi
    tiles_at[$name]=$tiles
  fi
}

results=$work/results
: >"$results"
# measure LABEL NAME HOLD [KEY]: the paced and the unpaced drag on the
# window NAME, KEY given to it before each.
measure() {
  local label=$1 name=$2 held=$3 before=${4:-}
  local window_var=${name}_window pid_var=${name}_pid x_var=${name}_x y_var=${name}_y
  local left=$((${!x_var} + 236 + 5)) top=$((${!y_var} + 28 + 5))
  # A case painting on the tiled view drags over its tiles.
  [ "$name" != floor ] && [ "${paint:-0}" = 1 ] && read -r left top < <(tiles_origin "$(tiles_window "$name")")
  local pace mode cpu xcpu
  for pace in "$hz" 0; do
    mode=paced
    [ "$pace" = 0 ] && mode=unpaced
    [ -n "$before" ] && keys "$name" "$before"
    read -r cpu xcpu < <("$driver" "$left" "$top" "$steps" "$pace" "$held" "${!pid_var}" "$server")
    echo "$round $label $mode $cpu $xcpu" >>"$results"
    # A drag is undone, so that every drag starts from the same design.
    [ "$held" = 1 ] && xdotool windowfocus --sync "${!window_var}" key ctrl+z
    echo "round $round: $label $mode: program $cpu µs, X server $xcpu µs per move" >&2
  done
}

labels=(floor)
for c in "${cases[@]}"; do
  labels+=("$c")
  [ -n "$compare" ] && labels+=("$c'")
done
for round in $(seq "$rounds"); do
  xdotool windowraise "$floor_window"
  sleep 0.3
  measure floor floor 0
  for c in "${cases[@]}"; do
    case_state "$c"
    for name in "${instances[@]}"; do
      label=$c
      [ "$name" = compare ] && label="$c'"
      set_state "$name" "$mirror" "$tiles" "$seamless"
      window_var=${name}_window x_var=${name}_x y_var=${name}_y
      xdotool windowraise "${!window_var}"
      # Its own tiled view on top, should another editor's cover it.
      [ "$tiles" != 0 ] && xdotool windowraise "$(tiles_window "$name")"
      if [ "$t" = select ]; then
        keys "$name" 6
        xdotool mousemove --sync $((${!x_var} + 236 + 100)) $((${!y_var} + 28 + 100)) click 1
      else
        read -r tx ty <<<"${tool[$t]}"
        xdotool mousemove --sync $((${!x_var} + tx)) $((${!y_var} + ty)) click 1
      fi
      sleep 0.3
      measure "$label" "$name" "${hold[$t]}" "$([ "$t" = select ] && echo ctrl+a)"
      # The check pattern undone (the drags were) and the selection dropped.
      [ "$t" = select ] && keys "$name" ctrl+z Escape
    done
  done
  xdotool windowraise "$floor_window"
  sleep 0.3
  measure floor floor 0
done

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# column LABEL MODE FIELD: that field of every round's result.
column() { awk -v l="$1" -v m="$2" -v f="$3" '$2 == l && $3 == m { print $f }' "$results"; }
# ratios LABEL MODE FIELD [BASE]: each round's ratio of the case to that
# round's BASE (the floor, the mean of its runs at the round's start and end).
ratios() {
  awk -v l="$1" -v m="$2" -v f="$3" -v b="${4:-floor}" '$3 == m && $2 == b { base[$1] += $f; n[$1]++ }
    $3 == m && $2 == l { value[$1] = $f }
    END { for (r in value) if (base[r] > 0) printf "%.3f\n", value[r] / (base[r] / n[r]) }' "$results"
}
# summary LABEL MODE FIELD [BASE]: "median (lowest–highest)" of the ratios.
summary() {
  local values
  values=$(ratios "$@" | sort -g)
  printf "%s (%s–%s)" "$(median <<<"$values")" "$(head -n1 <<<"$values")" "$(tail -n1 <<<"$values")"
}

echo
echo "Median CPU per move over $rounds rounds of $steps one-pixel moves (paced at $hz Hz, or unpaced):"
printf "%-12s %-8s %12s %12s\n" case moves "program µs" "X server µs"
for mode in paced unpaced; do
  for label in "${labels[@]}"; do
    printf "%-12s %-8s %12.1f %12.1f\n" "$label" "$mode" "$(column "$label" "$mode" 4 | median)" \
      "$(column "$label" "$mode" 5 | median)"
  done
done
echo
echo "Ratio to the floor of the same round, median (lowest–highest) over $rounds rounds:"
printf "%-12s %-8s %-22s %-22s\n" case moves program "X server"
for mode in paced unpaced; do
  for label in "${labels[@]:1}"; do
    printf "%-12s %-8s %-22s %-22s\n" "$label" "$mode" "$(summary "$label" "$mode" 4)" "$(summary "$label" "$mode" 5)"
  done
done
if [ -n "$compare" ]; then
  echo
  echo "Ratio to the compared build ($compare) in the same round, median (lowest–highest):"
  printf "%-12s %-8s %-22s %-22s\n" case moves program "X server"
  for mode in paced unpaced; do
    for c in "${cases[@]}"; do
      printf "%-12s %-8s %-22s %-22s\n" "$c" "$mode" "$(summary "$c" "$mode" 4 "$c'")" "$(summary "$c" "$mode" 5 "$c'")"
    done
  done
fi
