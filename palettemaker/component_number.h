#pragma once
// Reading a red, green or blue component from the text of its box.

#include <optional>
#include <string_view>

#include "common/numeric.h"

// The component 0..255 that a box's UTF-8 text gives: a number above 255 gives
// 255, below 0 gives 0, otherwise the nearest whole number (halves to even).
// A number is an optional sign, one or more digits and an optional fraction
// ("." and one or more digits); the full-width digits, plus, minus and full
// stop that a Japanese input method types count as their ASCII forms.
// Anything else (empty, a lone sign, blanks, letters, exponents) gives nothing.
[[nodiscard]] std::optional<Int16> ReadComponent(std::string_view utf8_text);
