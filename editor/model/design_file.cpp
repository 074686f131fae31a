#include "editor/model/design_file.h"

#include <cstdint>

namespace {

constexpr int kValueCount = 1 + kDesignSize * kDesignSize;

void AppendValue(std::string& text, Int16 v) { text += std::to_string(v); }

}  // namespace

std::string DesignFileText(const EditorState& s) {
  std::string text;
  text.reserve(3200);
  AppendValue(text, s.NowPalette);
  text += "\r\n";
  for (int y = 0; y < kDesignSize; ++y) {
    for (int x = 0; x < kDesignSize; ++x) {
      if (x > 0) text += ',';
      AppendValue(text, s.CellMap[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]);
    }
    text += "\r\n";
  }
  return text;
}

DesignReadResult ReadDesign(std::istream& in) {
  DesignReadResult result;
  std::streambuf* buf = in.rdbuf();
  constexpr int kEof = std::char_traits<char>::eof();
  auto fail = [&](const std::string& why) {
    result.error = why + " at value " + std::to_string(result.values_read + 1);
    return result;
  };
  if (buf == nullptr) return fail("unreadable stream");

  for (int i = 0; i < kValueCount; ++i) {
    int c = buf->sgetc();
    if (c == kEof) return fail("the file ends");
    bool negative = false;
    if (c == '-' || c == '+') {
      negative = c == '-';
      c = buf->snextc();
    }
    // Five digits hold every 16-bit value; a longer run is not read on.
    std::int32_t value = 0;
    int digits = 0;
    while (c >= '0' && c <= '9') {
      if (++digits > 5) return fail("a value that does not fit 16 bits");
      value = value * 10 + (c - '0');
      c = buf->snextc();
    }
    if (digits == 0) return fail(c == kEof ? "the file ends" : "an item that is not a number");
    if (negative) value = -value;
    if (value > 32767) return fail("a value that does not fit 16 bits");
    if (value < 0 || value > 15) return fail("a value outside 0..15");

    // The value ends at a comma, a line end or the end of the file.
    const bool last = i == kValueCount - 1;
    if (c == ',') {
      if (!last) buf->sbumpc();
    } else if (c == '\r') {
      if (buf->snextc() != '\n') return fail("a carriage return without a line feed");
      if (!last) buf->sbumpc();
    } else if (c == '\n') {
      if (!last) buf->sbumpc();
    } else if (c == kEof) {
      if (!last) {
        ++result.values_read;
        return fail("the file ends");
      }
    } else {
      return fail("an item that is not a number");
    }

    const Int16 v = static_cast<Int16>(value);
    if (i == 0) {
      result.design.palette = v;
    } else {
      const int cell = i - 1;
      result.design.cells[static_cast<std::size_t>(cell % kDesignSize)][static_cast<std::size_t>(cell / kDesignSize)] = v;
    }
    result.values_read = i + 1;
  }
  result.ok = true;
  return result;
}

void ApplyDesign(EditorState& s, const Design& d) {
  s.NowPalette = d.palette;
  CopyDesign(d.cells, s.CellMap);
}
