// Any bytes as a design file: a read either succeeds with a palette number and
// cells in 0..15 that write back to the same design, or fails with a reason
// and changes nothing. The same bytes are read again with a read that fails at
// a byte chosen by the last two: that read ends as the whole one did, or
// fails with the read-error reason; nothing is thrown.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "editor/model/design_file.h"
#include "tests/support/memory_file.h"

namespace {
void Check(bool ok) {
  if (!ok) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::istringstream in(text);
  EditorState s;
  s.NowPalette = 3;
  for (auto& column : s.CellMap) column.fill(7);
  const EditorState before = s;

  const DesignReadResult r = ReadDesign(in);
  Check(r.values_read >= 0 && r.values_read <= 1025);
  Check(r.ok == r.error.empty());

  const std::size_t fail_at = size < 2 ? 0 : (data[size - 2] | std::size_t{data[size - 1]} << 8) % (size + 1);
  MemoryFile failing_file(text, fail_at);
  std::istream failing_in(&failing_file);
  const DesignReadResult f = ReadDesign(failing_in);
  if (f.ok) {
    Check(r.ok && f.design.palette == r.design.palette && f.design.cells == r.design.cells);
  } else if (f.error != r.error) {
    Check(f.error.ends_with("で読み取りエラーが起きました") && f.values_read <= r.values_read);
  }

  if (!r.ok) return 0;  // the caller applies nothing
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
