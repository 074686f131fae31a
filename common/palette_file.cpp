#include "common/palette_file.h"

#include <climits>
#include <cstdint>
#include <limits>

#include "common/input_file.h"
#include "common/numeric.h"
#include "common/texts.h"

namespace {

bool IsSeparator(int c) { return c == ' ' || c == '\r' || c == '\n'; }

void ReadValues(std::streambuf& buf, PaletteReadResult& result) {
  auto fail = [&](PaletteReadStop stop) { result.stop = stop; };
  // Takes the byte looked at and looks at the next; false once the byte
  // taken would lie beyond the limit.
  int c = buf.sgetc();
  auto take = [&] {
    if (result.offset == kPaletteByteLimit) return false;
    ++result.offset;
    c = buf.snextc();
    return true;
  };

  for (int i = 0; i < kPaletteSize; ++i) {
    while (c != kEof && IsSeparator(c))
      if (!take()) return fail(PaletteReadStop::kBeyondLimit);
    if (c == kEof) return fail(PaletteReadStop::kEndOfFile);
    if (result.offset == kPaletteByteLimit) return fail(PaletteReadStop::kBeyondLimit);

    bool negative = false;
    if (c == '-' || c == '+') {
      negative = c == '-';
      if (!take()) return fail(PaletteReadStop::kBeyondLimit);
    }
    std::int64_t value = 0;
    bool digits = false;
    while (c != kEof && !IsSeparator(c)) {
      if (c < '0' || c > '9') return fail(PaletteReadStop::kNotAnInteger);
      value = value * 10 + (c - '0');
      if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return fail(PaletteReadStop::kTooLarge);
      digits = true;
      if (!take()) return fail(PaletteReadStop::kBeyondLimit);
    }
    if (!digits) return fail(PaletteReadStop::kNotAnInteger);
    if (negative) value = -value;
    if (value > std::numeric_limits<std::int32_t>::max()) return fail(PaletteReadStop::kTooLarge);
    At(result.values, i) = static_cast<ColorValue>(value);
    result.count = i + 1;
  }
}

}  // namespace

PaletteReadResult ReadPalette(std::istream& in) {
  PaletteReadResult result;
  std::streambuf* buf = in.rdbuf();
  if (buf == nullptr) {
    result.stop = PaletteReadStop::kReadError;
    return result;
  }
  try {
    ReadValues(*buf, result);
  } catch (...) {
    result.stop = PaletteReadStop::kReadError;
  }
  return result;
}

std::string DescribeStop(const PaletteReadResult& result) {
  static_assert(kPaletteByteLimit % kBytesPerMiB == 0, "the limit is told in whole MiB");
  const std::string next = ValueOrdinal(result.count + 1);
  switch (result.stop) {
    case PaletteReadStop::kComplete: return {};
    case PaletteReadStop::kEndOfFile:
      return EndedAfter(result.count, QT_TRANSLATE_NOOP("InputFile", "値"), kPaletteSize);
    case PaletteReadStop::kNotAnInteger: return Arg(Tr("PaletteFile", "%1が整数ではありません"), {next});
    case PaletteReadStop::kTooLarge:
      return Arg(Tr("PaletteFile", "%1が %2 ビットの整数に収まりません"),
                 {next, std::to_string(sizeof(ColorValue) * CHAR_BIT)});
    case PaletteReadStop::kBeyondLimit:
      return Arg(Tr("PaletteFile", "最初の %1 MiB に値が %2 個しかありません（%3 個必要です）"),
                 {std::to_string(kPaletteByteLimit / kBytesPerMiB), std::to_string(result.count),
                  std::to_string(kPaletteSize)});
    case PaletteReadStop::kReadError: return ReadErrorAt(next);
  }
  return {};
}

std::string PaletteFileName(int number) { return "palette" + TwoDigits(number) + ".txt"; }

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
