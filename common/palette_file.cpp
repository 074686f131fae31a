#include "common/palette_file.h"

#include <cstdint>
#include <limits>

namespace {

bool IsSeparator(int c) { return c == ' ' || c == '\r' || c == '\n'; }

}  // namespace

PaletteReadResult ReadPalette(std::istream& in) {
  PaletteReadResult result;
  std::streambuf* buf = in.rdbuf();
  constexpr int kEof = std::char_traits<char>::eof();
  auto fail = [&](PaletteReadStop stop) {
    result.stop = stop;
    return result;
  };
  if (buf == nullptr) return fail(PaletteReadStop::kReadError);

  for (int i = 0; i < kPaletteSize; ++i) {
    int c = buf->sgetc();
    while (c != kEof && IsSeparator(c)) {
      ++result.offset;
      c = buf->snextc();
    }
    if (c == kEof) return fail(PaletteReadStop::kEndOfFile);

    bool negative = false;
    if (c == '-' || c == '+') {
      negative = c == '-';
      ++result.offset;
      c = buf->snextc();
    }
    std::int64_t value = 0;
    bool digits = false;
    while (c != kEof && !IsSeparator(c)) {
      if (c < '0' || c > '9') return fail(PaletteReadStop::kNotAnInteger);
      value = value * 10 + (c - '0');
      if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1)
        return fail(PaletteReadStop::kTooLarge);
      digits = true;
      ++result.offset;
      c = buf->snextc();
    }
    if (!digits) return fail(PaletteReadStop::kNotAnInteger);
    if (negative) value = -value;
    if (value > std::numeric_limits<std::int32_t>::max()) return fail(PaletteReadStop::kTooLarge);
    result.values[static_cast<std::size_t>(i)] = static_cast<ColorValue>(value);
    result.count = i + 1;
  }
  return result;
}

std::string DescribeStop(const PaletteReadResult& result) {
  const std::string at = " after " + std::to_string(result.count) + " of 16 values";
  switch (result.stop) {
    case PaletteReadStop::kComplete: return "complete";
    case PaletteReadStop::kEndOfFile: return "the file ends" + at;
    case PaletteReadStop::kNotAnInteger: return "a value that is not a decimal integer" + at;
    case PaletteReadStop::kTooLarge: return "a value too large" + at;
    case PaletteReadStop::kReadError: return "the file could not be read" + at;
  }
  return "unknown";
}

std::string PaletteFileText(const Palette& values) {
  std::string text;
  for (ColorValue v : values) {
    const std::string digits = std::to_string(std::int64_t{v} < 0 ? -std::int64_t{v} : std::int64_t{v});
    text += v < 0 ? '-' : ' ';
    text += digits;
    text += " \r\n";
  }
  return text;
}
