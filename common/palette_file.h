#pragma once
// The palette file: 16 decimal colour values in index order.
//
// Written form: one line per value, " <digits> " + CR LF ("-" in place of the
// leading space for a negative value), 16 lines and nothing else.
// Read form: values separated by any run of spaces, CRs and LFs; a value is an
// optionally signed decimal integer; the 16 values lie within the first MiB
// of the file, and text after the 16th value is not read.

#include <cstddef>
#include <istream>
#include <string>

#include "common/color_value.h"

// The start-up palette file names: "palette00.txt" .. "palette15.txt".
std::string PaletteFileName(int number);

// The most bytes a palette may take: the 16 values of the palette file form
// lie within them, and a file of another form must not be larger.
inline constexpr std::size_t kBytesPerMiB = std::size_t{1} << 20;
inline constexpr std::size_t kPaletteByteLimit = 1 * kBytesPerMiB;

enum class PaletteReadStop {
  kComplete,      // all 16 values read
  kEndOfFile,     // the file ended before the 16th value
  kNotAnInteger,  // a token that is not an optionally signed decimal integer
  kTooLarge,      // a value that does not fit a 32-bit signed integer
  kBeyondLimit,   // the 16th value does not end within kPaletteByteLimit bytes
  kReadError,     // the stream failed a read (or has nothing to read from)
};

struct PaletteReadResult {
  Palette values{};  // the values read, in index order; the rest stay 0
  int count = 0;     // how many values were read before the reader stopped
  PaletteReadStop stop = PaletteReadStop::kComplete;
  std::size_t offset = 0;  // bytes consumed when the reader stopped
  bool Complete() const { return stop == PaletteReadStop::kComplete; }
};

// Reads up to 16 values and stops right after the 16th, so trailing text is
// never looked at; past the first kPaletteByteLimit bytes it looks at one
// more at most, to see where a value ends. Values outside the colour range are kept
// as read. A failing read (a stream buffer that throws, as a file's does on
// EIO) stops it like any other fault: nothing is thrown.
[[nodiscard]] PaletteReadResult ReadPalette(std::istream& in);

// Why a read stopped, in Japanese, naming the value: "3 個目の値が整数ではありません".
std::string DescribeStop(const PaletteReadResult& result);

// The exact bytes of the written form.
[[nodiscard]] std::string PaletteFileText(const Palette& values);
