#pragma once
// The mouse button codes that the toolkit reports and the handlers test.

inline constexpr int kPrimaryButton = 1;
inline constexpr int kSecondaryButton = 2;  // every other button counts as the primary one
