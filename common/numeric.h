#pragma once
// Small integer types and the rounding rule shared by both programs.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

using Int16 = std::int16_t;

// Element i of an array, vector or span indexed by a signed number (a colour
// index, a palette number, a loop counter); callers keep i in range.
template <class A>
constexpr decltype(auto) At(A& a, std::ptrdiff_t i) {
  return a[static_cast<std::size_t>(i)];
}
// Element e of an array indexed by an enumeration (the palette maker's
// component rows, say).
template <class A, class E>
requires std::is_enum_v<E>
constexpr decltype(auto) At(A& a, E e) { return a[static_cast<std::size_t>(e)]; }
// Element [i][j] of an array of arrays.
template <class A>
constexpr decltype(auto) At(A& a, std::ptrdiff_t i, std::ptrdiff_t j) {
  return a[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
}

// Rounds to the nearest whole number, halves to the even neighbour (the
// default floating-point rounding mode). std::round and qRound would send
// halves away from zero.
inline double RoundHalfEven(double v) { return std::nearbyint(v); }

// A number 0..99 as two decimal digits, "00" .. "99": the numbered file names
// (palette05.txt, pic/07.bmp) use it.
inline std::string TwoDigits(int n) { return {static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)}; }
