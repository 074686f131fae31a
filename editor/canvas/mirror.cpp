#include "editor/canvas/mirror.h"

#include <cstddef>

#include "editor/draw/cells.h"
#include "editor/draw/paint.h"

namespace {

constexpr int kLast = kDesignSize - 1;
constexpr Int16 kWritten = 1;  // the pen colour of the blank copy; its cells hold 0

}  // namespace

MirrorImages MirrorImagesOf(Int16 mode, int x, int y) {
  MirrorImages m{{{{x, y}}}, 1};
  if (mode & kMirrorVertical) m.cells[m.count++] = {kLast - x, y};
  if (mode & kMirrorHorizontal) {
    const std::size_t n = m.count;
    for (std::size_t i = 0; i < n; ++i) m.cells[m.count++] = {m.cells[i].x, kLast - y};
  }
  return m;
}

void DrawInMirrorMode(EditorState& s, const std::function<void(EditorState&)>& draw) {
  EditorState blank = s;
  blank.CellMap = CellStore{};
  blank.PenColor = kWritten;
  draw(blank);
  for (int x = 0; x < kDesignSize; ++x) {
    for (int y = 0; y < kDesignSize; ++y) {
      if (blank.CellMap[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] != kWritten) continue;
      const MirrorImages m = MirrorImagesOf(s.MirrorMode, x, y);
      for (std::size_t i = 0; i < m.count; ++i) Plot(s, m.cells[i].x, m.cells[i].y);
    }
  }
}

void PaintMirrored(EditorState& s, Int16 x, Int16 y) {
  // A cell off the grid has its mirror images off it too, and Paint leaves such cells alone.
  const MirrorImages m = MirrorImagesOf(s.MirrorMode, x, y);
  for (std::size_t i = 0; i < m.count; ++i)
    Paint(s, static_cast<Int16>(m.cells[i].x), static_cast<Int16>(m.cells[i].y));
}

Int16 NextMirrorMode(Int16 mode) { return static_cast<Int16>((mode + 1) % kMirrorModeCount); }

const char* MirrorModeName(Int16 mode) {
  static const char* const kNames[kMirrorModeCount] = {"なし", "左右対称 (縦の軸)", "上下対称 (横の軸)",
                                                       "上下左右対称 (両方の軸)"};
  return kNames[mode & 3];
}
