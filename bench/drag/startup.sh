#!/usr/bin/env bash
# The start-up benchmark: on a private Xvfb, the time from the exec to the
# mapped window and the peak resident memory (VmHWM, once idle) of the floor
# (a bare Qt window of the editor's size), of the floor with a Japanese label
# and button ("floor+text": what showing any of the editor's texts costs) and
# of Tessimo, in interleaved rounds; medians and each round's ratio to the
# floor (median and range).
#
#   bench/drag/startup.sh BUILD_FOLDER [ROUNDS]
#
# DRAG_COMPARE=PROGRAM measures a second Tessimo program as well ("tessimo'").
set -euo pipefail

build=$(cd "$1" && pwd)
rounds=${2:-15}
driver=$build/bench/startup_driver
compare=${DRAG_COMPARE:-}

work=$(mktemp -d)
server=
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
start_xvfb 1024x768x24

declare -A program=([floor]=$build/bench/drag_floor ["floor+text"]="$build/bench/drag_floor --text"
  [tessimo]=$build/tessimo/tessimo)
labels=(floor floor+text tessimo)
if [ -n "$compare" ]; then
  program["tessimo'"]=$compare
  labels+=("tessimo'")
fi

results=$work/results
: >"$results"
# run LABEL: the driver's line for one start of that program.
run() {
  local command
  read -r -a command <<<"${program[$1]}"
  (cd "$work" && "$driver" "${command[@]}")
}
# A first start of each warms the file cache.
for label in "${labels[@]}"; do run "$label" >/dev/null; done
for round in $(seq "$rounds"); do
  for label in "${labels[@]}"; do
    read -r ms kib < <(run "$label")
    echo "$round $label $ms $kib" >>"$results"
    echo "round $round: $label: $ms ms to the map, peak RSS $kib KiB" >&2
  done
done

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column() { awk -v l="$1" -v f="$2" '$2 == l { print $f }' "$results"; }
summary() {
  local values
  values=$(awk -v l="$1" -v f="$2" '$2 == "floor" { floor[$1] = $f } $2 == l { value[$1] = $f }
    END { for (r in value) if (floor[r] > 0) printf "%.3f\n", value[r] / floor[r] }' "$results" | sort -g)
  printf "%s (%s–%s)" "$(median <<<"$values")" "$(head -n1 <<<"$values")" "$(tail -n1 <<<"$values")"
}
echo
echo "Start-up over $rounds rounds, medians:"
printf "%-10s %14s %14s\n" program "exec to map ms" "peak RSS MiB"
for label in "${labels[@]}"; do
  printf "%-10s %14.1f %14.1f\n" "$label" "$(column "$label" 3 | median)" "$(awk -v k="$(column "$label" 4 | median)" 'BEGIN { print k / 1024 }')"
done
echo
echo "Ratio to the floor of the same round, median (lowest–highest) over $rounds rounds:"
printf "%-10s %-22s %-22s\n" program "exec to map" "peak RSS"
for label in "${labels[@]:1}"; do
  printf "%-10s %-22s %-22s\n" "$label" "$(summary "$label" 3)" "$(summary "$label" 4)"
done
