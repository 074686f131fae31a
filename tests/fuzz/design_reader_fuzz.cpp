// Any bytes as a design file: a read either succeeds with a palette number and
// cells in 0..15 that write back to the same design, or fails and changes nothing.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "editor/model/design_file.h"

namespace {
void Check(bool ok) {
  if (!ok) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  EditorState s;
  s.NowPalette = 3;
  for (auto& column : s.CellMap) column.fill(7);
  const EditorState before = s;

  const DesignReadResult r = ReadDesign(in);
  Check(r.values_read >= 0 && r.values_read <= 1025);
  if (!r.ok) {
    Check(!r.error.empty());
    return 0;  // the caller applies nothing
  }
  Check(r.values_read == 1025);
  ApplyDesign(s, r.design);
  Check(s.NowPalette >= 0 && s.NowPalette <= 15);
  for (int x = 0; x < kCellStorage; ++x)
    for (int y = 0; y < kCellStorage; ++y) {
      if (x < kDesignSize && y < kDesignSize)
        Check(s.CellMap[x][y] >= 0 && s.CellMap[x][y] <= 15);
      else
        Check(s.CellMap[x][y] == before.CellMap[x][y]);  // spare cells untouched
    }

  std::istringstream again(DesignFileText(s));
  const DesignReadResult back = ReadDesign(again);
  Check(back.ok && back.design.palette == s.NowPalette && back.design.cells == r.design.cells);
  return 0;
}
