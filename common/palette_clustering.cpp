#include "common/palette_clustering.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "common/color_space.h"
#include "common/numeric.h"

namespace {

// One weighted colour the clustering works on; `exact` is the picture's own
// colour when the sample stands for exactly one, otherwise -1.
struct Sample {
  OkLab lab;
  double weight = 0;
  ColorValue exact = -1;
};

OkLab LabOfLinear(double r, double g, double b) { return OkLabOf({r, g, b}); }

OkLab LabOfColor(ColorValue c) { return OkLabOf(LinearOf(c)); }

ColorValue ColorAt(const std::uint8_t* pixel) { return MakeColorValue(pixel[0], pixel[1], pixel[2]); }

// The picture's distinct colours with their pixel counts, or nothing (false)
// when it holds more than kMaxClusterSamples of them. An open-addressed table
// twice that size; a run of equal pixels costs one look-up.
bool ExactSamples(const SrgbPicture& picture, std::vector<Sample>& samples) {
  constexpr std::size_t kSlots = 2 * kMaxClusterSamples;  // a power of two
  std::vector<std::uint32_t> keys(kSlots, 0);             // the colour + 1; 0 marks a free slot
  std::vector<double> counts(kSlots, 0);
  int distinct = 0;
  const auto add = [&](ColorValue color, double count) {
    const auto key = static_cast<std::uint32_t>(color) + 1;
    std::size_t slot = ((key * 2654435761u) >> 15) & (kSlots - 1);
    while (keys[slot] != 0 && keys[slot] != key) slot = (slot + 1) & (kSlots - 1);
    if (keys[slot] == 0) {
      if (distinct == kMaxClusterSamples) return false;
      keys[slot] = key;
      ++distinct;
    }
    counts[slot] += count;
    return true;
  };
  ColorValue run_color = -1;
  double run = 0;
  for (int y = 0; y < picture.height; ++y) {
    const std::uint8_t* pixel = picture.bytes + y * picture.stride;
    for (int x = 0; x < picture.width; ++x, pixel += 3) {
      const ColorValue c = ColorAt(pixel);
      if (c == run_color) {
        ++run;
        continue;
      }
      if (run > 0 && !add(run_color, run)) return false;
      run_color = c;
      run = 1;
    }
  }
  if (run > 0 && !add(run_color, run)) return false;
  // In colour order, so that the samples do not depend on the table's layout.
  std::vector<std::pair<ColorValue, double>> found;
  found.reserve(static_cast<std::size_t>(distinct));
  for (std::size_t i = 0; i < kSlots; ++i)
    if (keys[i] != 0) found.emplace_back(static_cast<ColorValue>(keys[i] - 1), counts[i]);
  std::sort(found.begin(), found.end());
  samples.clear();
  for (const auto& [color, count] : found) samples.push_back({LabOfColor(color), count, color});
  return true;
}

// The average colour, in linear light, of the pixels in each of the 32 x 32 x 32
// boxes of the sRGB cube that holds any.
std::vector<Sample> BoxSamples(const SrgbPicture& picture) {
  struct Box {
    double r = 0, g = 0, b = 0, count = 0;
  };
  std::vector<Box> boxes(32768);
  const auto& linear = LinearTable();
  for (int y = 0; y < picture.height; ++y) {
    const std::uint8_t* pixel = picture.bytes + y * picture.stride;
    for (int x = 0; x < picture.width; ++x, pixel += 3) {
      Box& box = At(boxes, (pixel[0] >> 3) << 10 | (pixel[1] >> 3) << 5 | pixel[2] >> 3);
      box.r += linear[pixel[0]];
      box.g += linear[pixel[1]];
      box.b += linear[pixel[2]];
      box.count += 1;
    }
  }
  std::vector<Sample> samples;
  for (const Box& box : boxes)
    if (box.count > 0)
      samples.push_back({LabOfLinear(box.r / box.count, box.g / box.count, box.b / box.count), box.count, -1});
  return samples;
}

// A fixed-seed SplitMix64 sequence: the same picks on every run.
struct Random {
  std::uint64_t state = 0x5EED5EED5EED5EEDu;
};

double Uniform(Random& random) {  // 0 <= u < 1
  std::uint64_t z = (random.state += 0x9E3779B97F4A7C15u);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
  z ^= z >> 31;
  return static_cast<double>(z >> 11) * 0x1.0p-53;
}

// The index whose share of `shares` (all >= 0, summing to `total` > 0) holds u * total.
std::size_t Pick(const std::vector<double>& shares, double total, double u) {
  const double target = u * total;
  double sum = 0;
  std::size_t last = 0;
  for (std::size_t i = 0; i < shares.size(); ++i) {
    if (shares[i] <= 0) continue;
    sum += shares[i];
    last = i;
    if (sum > target) return i;
  }
  return last;
}

// k-means++: the first centre drawn by weight, each next one by weight times the
// squared distance to the nearest centre so far; stops early when every sample
// is a centre.
std::vector<OkLab> SeedCentres(const std::vector<Sample>& samples, std::size_t k, Random& random) {
  std::vector<double> shares(samples.size());
  double total = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) total += shares[i] = samples[i].weight;
  std::vector<OkLab> centres{samples[Pick(shares, total, Uniform(random))].lab};
  std::vector<double> nearest(samples.size(), std::numeric_limits<double>::infinity());
  while (centres.size() < k) {
    total = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
      nearest[i] = std::min(nearest[i], Distance2(samples[i].lab, centres.back()));
      total += shares[i] = samples[i].weight * nearest[i];
    }
    if (!(total > 0)) break;
    centres.push_back(samples[Pick(shares, total, Uniform(random))].lab);
  }
  return centres;
}

struct Cluster {
  OkLab centre;
  double weight = 0;
  int members = 0;
  std::size_t first = 0;  // a member sample (the only one when members == 1)
};

// Lloyd's iterations from the seeded centres until no sample changes cluster.
// A cluster left empty restarts at the sample farthest from its own centre.
std::vector<Cluster> Refine(const std::vector<Sample>& samples, const std::vector<OkLab>& seeds) {
  constexpr int kMaxRounds = 100;
  std::vector<Cluster> clusters(seeds.size());
  for (std::size_t c = 0; c < seeds.size(); ++c) clusters[c].centre = seeds[c];
  std::vector<std::size_t> owner(samples.size(), seeds.size());
  std::vector<double> distance(samples.size(), 0);
  for (int round = 0; round < kMaxRounds; ++round) {
    bool changed = false;
    for (std::size_t i = 0; i < samples.size(); ++i) {
      std::size_t best = 0;
      double best_distance = Distance2(samples[i].lab, clusters[0].centre);
      for (std::size_t c = 1; c < clusters.size(); ++c) {
        const double d = Distance2(samples[i].lab, clusters[c].centre);
        if (d < best_distance) {
          best = c;
          best_distance = d;
        }
      }
      changed = changed || owner[i] != best;
      owner[i] = best;
      distance[i] = best_distance;
    }
    std::vector<OkLab> sums(clusters.size());
    for (Cluster& cluster : clusters) cluster = {cluster.centre, 0, 0, 0};
    for (std::size_t i = 0; i < samples.size(); ++i) {
      Cluster& cluster = clusters[owner[i]];
      const Sample& s = samples[i];
      OkLab& sum = sums[owner[i]];
      sum.L += s.weight * s.lab.L;
      sum.a += s.weight * s.lab.a;
      sum.b += s.weight * s.lab.b;
      if (cluster.members++ == 0) cluster.first = i;
      cluster.weight += s.weight;
    }
    if (!changed) break;
    for (std::size_t c = 0; c < clusters.size(); ++c) {
      Cluster& cluster = clusters[c];
      if (cluster.weight > 0) {
        cluster.centre = {sums[c].L / cluster.weight, sums[c].a / cluster.weight, sums[c].b / cluster.weight};
      } else {
        const auto far =
            static_cast<std::size_t>(std::max_element(distance.begin(), distance.end()) - distance.begin());
        cluster.centre = samples[far].lab;
        distance[far] = 0;
      }
    }
  }
  return clusters;
}

// The 16 entries for `found` (2..15 colours, dark to light): every found
// colour kept, the lightest last, and the free entries steps in OKLab between
// neighbouring found colours, each free entry going to the gap whose steps are
// the longest (the first gap on a tie).
Palette StepsBetween(const std::vector<ColorValue>& found) {
  std::vector<OkLab> lab;
  for (ColorValue c : found) lab.push_back(LabOfColor(c));
  const std::size_t gaps = found.size() - 1;
  std::vector<double> length(gaps);
  for (std::size_t g = 0; g < gaps; ++g) length[g] = std::sqrt(Distance2(lab[g], lab[g + 1]));
  std::vector<int> steps(gaps, 0);
  for (auto free = static_cast<std::size_t>(kPaletteSize) - found.size(); free > 0; --free) {
    std::size_t best = 0;
    for (std::size_t g = 1; g < gaps; ++g)
      if (length[g] / (steps[g] + 1) > length[best] / (steps[best] + 1)) best = g;
    ++steps[best];
  }
  Palette colors{};
  int at = 0;
  At(colors, at++) = found.front();
  for (std::size_t g = 0; g < gaps; ++g) {
    const OkLab& p = lab[g];
    const OkLab& q = lab[g + 1];
    for (int j = 1; j <= steps[g]; ++j) {
      const double t = static_cast<double>(j) / (steps[g] + 1);
      At(colors, at++) = ColorOfOkLab({p.L + (q.L - p.L) * t, p.a + (q.a - p.a) * t, p.b + (q.b - p.b) * t});
    }
    At(colors, at++) = found[g + 1];
  }
  // A step rounded to 8 bits can come out a shade off its neighbours where
  // the gap's lightness hardly changes; the order by lightness puts it back
  // (the found colours keep theirs, being sorted by it already).
  std::stable_sort(colors.begin(), colors.end() - 1,
                   [](ColorValue p, ColorValue q) { return LabOfColor(p).L < LabOfColor(q).L; });
  return colors;
}

// The 16 entries for a lone colour: shades of it, its components scaled in
// even steps from 1/16 up to the colour itself at 15 (OKLab steps from black
// would bunch into black at the dark end).
Palette ShadesOf(ColorValue c) {
  Palette colors{};
  for (int i = 0; i < kPaletteSize; ++i) {
    const auto shade = [i](int component) { return (component * (i + 1) + kPaletteSize / 2) / kPaletteSize; };
    At(colors, i) = MakeColorValue(shade(RedOf(c)), shade(GreenOf(c)), shade(BlueOf(c)));
  }
  return colors;
}

}  // namespace

DerivedPalette DerivePalette(const SrgbPicture& picture) {
  DerivedPalette result;
  if (picture.width <= 0 || picture.height <= 0 || picture.bytes == nullptr) return result;
  std::vector<Sample> samples;
  if (!ExactSamples(picture, samples)) samples = BoxSamples(picture);
  result.samples = static_cast<int>(samples.size());

  Random random;
  const std::vector<Cluster> clusters = Refine(samples, SeedCentres(samples, kPaletteSize, random));
  std::vector<std::pair<double, ColorValue>> found;  // (OKLab L, colour)
  for (const Cluster& cluster : clusters) {
    if (cluster.weight <= 0) continue;
    const Sample& only = samples[cluster.first];
    const ColorValue color = cluster.members == 1 && only.exact >= 0 ? only.exact : ColorOfOkLab(cluster.centre);
    found.emplace_back(LabOfColor(color).L, color);
  }
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  std::vector<ColorValue> colors;
  for (const auto& [lightness, color] : found) colors.push_back(color);
  result.count = static_cast<int>(colors.size());
  if (result.count == kPaletteSize) {
    for (int i = 0; i < kPaletteSize; ++i) At(result.colors, i) = At(colors, i);
  } else if (result.count > 1) {
    result.colors = StepsBetween(colors);
  } else if (result.count == 1) {
    result.colors = ShadesOf(colors.front());
  }
  return result;
}
