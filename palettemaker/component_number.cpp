#include "palettemaker/component_number.h"

#include <array>
#include <cstddef>
#include <string>

namespace {

// The text with the full-width digits, plus, minus and full stop (U+FF10..
// U+FF19, U+FF0B, U+FF0D, U+FF0E; EF BC 90..99, 8B, 8D, 8E in UTF-8) turned
// into ASCII; nothing when it holds any other non-ASCII character.
std::optional<std::string> AsciiForm(std::string_view text) {
  std::string ascii;
  ascii.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    if (byte(at) < 0x80) {
      ascii += text[at++];
      continue;
    }
    if (text.size() - at < 3 || byte(at) != 0xEF || byte(at + 1) != 0xBC) return std::nullopt;
    const unsigned char last = byte(at + 2);
    if (last >= 0x90 && last <= 0x99) {
      ascii += static_cast<char>('0' + (last - 0x90));
    } else if (last == 0x8B) {
      ascii += '+';
    } else if (last == 0x8D) {
      ascii += '-';
    } else if (last == 0x8E) {
      ascii += '.';
    } else {
      return std::nullopt;
    }
    at += 3;
  }
  return ascii;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Where a fraction lies against one half, decided on its digits so that a
// long fraction just above or below .5 is never taken for a tie; as the
// quarter that stands for it, the halves-to-even rounding of whole + quarter
// is the rounding of the number itself.
enum class Fraction { kZero, kBelowHalf, kHalf, kAboveHalf };
constexpr std::array<double, 4> kFractionStandIn = {0.0, 0.25, 0.5, 0.75};

}  // namespace

std::optional<Int16> ReadComponent(std::string_view utf8_text) {
  const std::optional<std::string> ascii = AsciiForm(utf8_text);
  if (!ascii) return std::nullopt;
  const std::string& text = *ascii;
  std::size_t at = 0;

  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    negative = text[at] == '-';
    ++at;
  }

  // The whole part saturates at 256: every larger number clamps alike.
  int whole = 0;
  const std::size_t whole_start = at;
  for (; at < text.size() && IsDigit(text[at]); ++at) {
    whole = whole * 10 + (text[at] - '0');
    if (whole > 256) whole = 256;
  }
  if (at == whole_start) return std::nullopt;

  Fraction fraction = Fraction::kZero;
  if (at < text.size() && text[at] == '.') {
    ++at;
    const std::size_t fraction_start = at;
    for (; at < text.size() && IsDigit(text[at]); ++at) {
      const char d = text[at];
      if (at == fraction_start) {
        fraction = d > '5'    ? Fraction::kAboveHalf
                   : d == '5' ? Fraction::kHalf
                   : d > '0'  ? Fraction::kBelowHalf
                              : Fraction::kZero;
      } else if (d != '0') {
        if (fraction == Fraction::kHalf) fraction = Fraction::kAboveHalf;
        if (fraction == Fraction::kZero) fraction = Fraction::kBelowHalf;
      }
    }
    if (at == fraction_start) return std::nullopt;
  }
  if (at != text.size()) return std::nullopt;

  if (negative) return Int16{0};  // every negative number, and -0, gives 0
  if (whole > 255) return Int16{255};
  const double rounded = RoundHalfEven(whole + At(kFractionStandIn, fraction));
  // 255.5 and above round to 256, which is still above 255.
  if (rounded > 255) return Int16{255};
  return static_cast<Int16>(rounded);
}
