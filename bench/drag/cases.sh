# Sourced by the drag benchmarks (run.sh, count.sh): the editor's caption and
# each tool's button (client coordinates of its centre) and whether the
# button is held during the moves. A case is TOOL, TOOL:m (the mirror mode
# on, Ctrl+M once), TOOL:t4 or TOOL:t8 (the tiled view open at 4 or 8
# pixels per cell), TOOL:s (seamless drawing on, Ctrl+W once) or TOOL:p
# (the tiled view open at 4 pixels per cell and the drag painting on its
# tiles instead of the canvas). "select" has no button: it checks the design
# (key 6 and a click) and selects it all (Ctrl+A) before each drag.
editor_caption="テッシモBMP作成支援。"
declare -A tool=([pen]="40 140" [pen3]="104 140" [ellipse]="136 204" [heart]="40 236")
declare -A hold=([pen]=1 [pen3]=1 [ellipse]=1 [heart]=0 [select]=1)

# case_state CASE: sets t (its tool), mirror (0 off, 1 on), tiles (the
# tiled view's pixels per cell, 0 closed), seamless (0 off, 1 on) and paint
# (1: the drag runs over the tiles).
case_state() {
  t=${1%%:*} mirror=0 tiles=0 seamless=0 paint=0
  case ${1#"$t"} in
    :m) mirror=1 ;;
    :t4) tiles=4 ;;
    :t8) tiles=8 ;;
    :s) seamless=1 ;;
    :p) tiles=4 paint=1 ;;
  esac
}

# tiles_origin WINDOW: the screen point a drag over the tiles of the tiled
# view WINDOW starts at, "X Y": inside the tiles (384 pixels a side at 4
# pixels per cell, below the size buttons), room for the 280 x 280 staircase.
tiles_origin() {
  local X Y
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo $((X + 24)) $((Y + 64))
}
