#pragma once
// The colours that represent a picture best, for a palette: a weighted k-means
// clustering in OKLab with a fixed seed, so a picture always gives the same colours.

#include <cstddef>
#include <cstdint>

#include "common/color_space.h"

// The clustering works on at most this many weighted colours, however large the picture.
inline constexpr int kMaxClusterSamples = 65536;

struct DerivedPalette {
  // Dark to light (OKLab L): the colours found, each as found, the lightest at
  // index 15; when fewer than 16 were found, the entries between them are steps
  // in OKLab between neighbouring found colours (the longer a gap, the more
  // steps), shades of it (its components scaled down in even steps) for a lone
  // colour. All black when none were found.
  Palette colors{};
  int count = 0;    // the colours found, 0..16: fewer when the picture holds fewer distinct colours
  int samples = 0;  // the weighted colours the clustering ran on, at most kMaxClusterSamples
};

// Up to 16 colours for `picture`. Every pixel counts: a picture of at most
// kMaxClusterSamples distinct colours is clustered on those exact colours (so
// 16 or fewer come back unchanged), a larger one on the average colour, in
// linear light, of each of 32768 boxes of the sRGB cube. Centres that come to
// the same 8-bit colour are merged. A picture without pixels gives no colours.
DerivedPalette DerivePalette(const SrgbPicture& picture);
