#pragma once
// Small integer types and the rounding rule shared by both programs.

#include <cmath>
#include <cstdint>

using Int16 = std::int16_t;

// Rounds to the nearest whole number, halves to the even neighbour (the
// default floating-point rounding mode). std::round and qRound would send
// halves away from zero.
inline double RoundHalfEven(double v) { return std::nearbyint(v); }

// Clamps a cell coordinate into the design, 0..31.
inline int Clamp31(int v) { return v < 0 ? 0 : (v > 31 ? 31 : v); }
