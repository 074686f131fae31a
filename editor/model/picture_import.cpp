#include "editor/model/picture_import.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <thread>
#include <utility>
#include <vector>

namespace {

// The parts a picture side of `length` pixels takes when its longer side takes `side`.
int FittedCells(int length, int longer, int side) {
  if (length >= longer) return side;
  const double cells = RoundHalfEven(static_cast<double>(side) * length / longer);
  return std::max(1, static_cast<int>(cells));
}

// The pixels under one cell along one side and the part of each that the cell covers.
struct Span {
  int first = 0;
  std::vector<double> weights;
};

std::vector<Span> Spans(int pixels, int cells) {
  std::vector<Span> spans(static_cast<std::size_t>(cells));
  const double step = static_cast<double>(pixels) / cells;
  for (int i = 0; i < cells; ++i) {
    const double begin = step * i;
    const double end = i + 1 == cells ? pixels : step * (i + 1);
    Span& span = At(spans, i);
    span.first = static_cast<int>(std::floor(begin));
    const int last = std::min(pixels, static_cast<int>(std::ceil(end)));
    for (int p = span.first; p < last; ++p)
      span.weights.push_back(std::min<double>(p + 1, end) - std::max<double>(p, begin));
  }
  return spans;
}

using PaletteLab = std::array<OkLab, kPaletteSize>;

PaletteLab LabsOf(const Palette& palette) {
  PaletteLab labs{};
  for (std::size_t i = 0; i < palette.size(); ++i) labs[i] = OkLabOf(LinearOf(palette[i]));
  return labs;
}

Int16 Nearest(const OkLab& target, const PaletteLab& labs) {
  std::size_t best = 0;
  double best_distance = Distance2(target, labs[0]);
  for (std::size_t i = 1; i < labs.size(); ++i) {
    const double d = Distance2(target, labs[i]);
    if (d < best_distance) {
      best = i;
      best_distance = d;
    }
  }
  return static_cast<Int16>(best);
}

double Clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

}  // namespace

std::vector<LinearColor> AreaAverages(const SrgbPicture& picture, int columns, int rows) {
  const std::vector<Span> across = Spans(picture.width, columns);
  const std::vector<Span> down = Spans(picture.height, rows);
  const auto& linear = LinearTable();
  std::vector<double> part_areas(static_cast<std::size_t>(columns));
  for (int i = 0; i < columns; ++i)
    for (double w : At(across, i).weights) At(part_areas, i) += w;
  std::vector<LinearColor> averages(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
  // One row of parts at a time: sum each pixel row into the parts' columns.
  for (int j = 0; j < rows; ++j) {
    LinearColor* sums = averages.data() + static_cast<std::ptrdiff_t>(j) * columns;
    const Span& span = At(down, j);
    double area = 0;
    for (std::size_t r = 0; r < span.weights.size(); ++r) {
      const std::uint8_t* line = picture.bytes + (span.first + static_cast<std::ptrdiff_t>(r)) * picture.stride;
      for (int i = 0; i < columns; ++i) {
        const Span& part = At(across, i);
        LinearColor& sum = sums[i];
        for (std::size_t c = 0; c < part.weights.size(); ++c) {
          const std::uint8_t* pixel = line + 3 * (part.first + static_cast<std::ptrdiff_t>(c));
          const double w = span.weights[r] * part.weights[c];
          sum.r += w * linear[pixel[0]];
          sum.g += w * linear[pixel[1]];
          sum.b += w * linear[pixel[2]];
        }
      }
      area += span.weights[r];
    }
    for (int i = 0; i < columns; ++i) {
      const double total = area * At(part_areas, i);
      LinearColor& sum = sums[i];
      sum = {sum.r / total, sum.g / total, sum.b / total};
    }
  }
  return averages;
}

namespace {

// One grid of parts summed a pixel row at a time, as AreaAverages sums them.
struct PartSums {
  int columns = 0;
  std::vector<Span> across, down;
  std::vector<LinearColor> sums;
};

PartSums StartSums(const SrgbPicture& picture, PictureSize parts) {
  PartSums grid;
  grid.columns = parts.width;
  grid.across = Spans(picture.width, parts.width);
  grid.down = Spans(picture.height, parts.height);
  grid.sums.resize(static_cast<std::size_t>(parts.width) * static_cast<std::size_t>(parts.height));
  return grid;
}

// The rows of parts next..end-1 of a grid that one thread sums; `next` is
// the first whose pixel rows are not all summed yet.
struct Band {
  std::size_t next = 0;
  std::size_t end = 0;
};

// Adds pixel row `y` (`line`, sRGB bytes) to every row of parts of `band` it lies under.
void AddRow(PartSums& grid, Band& band, int y, const std::uint8_t* line, const std::array<double, 256>& linear) {
  while (band.next < band.end &&
         grid.down[band.next].first + static_cast<int>(grid.down[band.next].weights.size()) <= y)
    ++band.next;
  for (std::size_t j = band.next; j < band.end && grid.down[j].first <= y; ++j) {
    const Span& span = grid.down[j];
    const double row_weight = span.weights[static_cast<std::size_t>(y - span.first)];
    LinearColor* sums = grid.sums.data() + static_cast<std::ptrdiff_t>(j) * grid.columns;
    for (int i = 0; i < grid.columns; ++i) {
      const Span& part = At(grid.across, i);
      LinearColor& sum = sums[i];
      for (std::size_t c = 0; c < part.weights.size(); ++c) {
        const std::uint8_t* pixel = line + 3 * (part.first + static_cast<std::ptrdiff_t>(c));
        const double w = row_weight * part.weights[c];
        sum.r += w * linear[pixel[0]];
        sum.g += w * linear[pixel[1]];
        sum.b += w * linear[pixel[2]];
      }
    }
  }
}

// The pixel rows under the rows of parts of `band`: first and one past the last.
std::pair<int, int> PixelRows(const PartSums& grid, const Band& band) {
  if (band.next >= band.end) return {std::numeric_limits<int>::max(), 0};
  const Span& last = grid.down[band.end - 1];
  return {grid.down[band.next].first, last.first + static_cast<int>(last.weights.size())};
}

// The averages: each sum over its part's area.
std::vector<LinearColor> Averages(PartSums& grid) {
  std::vector<double> part_areas(static_cast<std::size_t>(grid.columns));
  for (int i = 0; i < grid.columns; ++i)
    for (double w : At(grid.across, i).weights) At(part_areas, i) += w;
  for (std::size_t j = 0; j < grid.down.size(); ++j) {
    double area = 0;
    for (double w : grid.down[j].weights) area += w;
    LinearColor* sums = grid.sums.data() + static_cast<std::ptrdiff_t>(j) * grid.columns;
    for (int i = 0; i < grid.columns; ++i) {
      const double total = area * At(part_areas, i);
      LinearColor& sum = sums[i];
      sum = {sum.r / total, sum.g / total, sum.b / total};
    }
  }
  return std::move(grid.sums);
}

ScaledPicture ScaledOf(const PictureSize& fitted, const std::vector<LinearColor>& averages) {
  ScaledPicture scaled;
  scaled.columns = fitted.width;
  scaled.rows = fitted.height;
  scaled.left = (kDesignSize - scaled.columns) / 2;
  scaled.top = (kDesignSize - scaled.rows) / 2;
  for (int j = 0; j < scaled.rows; ++j)
    for (int i = 0; i < scaled.columns; ++i) {
      const int x = scaled.left + i, y = scaled.top + j;
      At(scaled.cells, x, y) = At(averages, j * scaled.columns + i);
      At(scaled.inside, x, y) = true;
    }
  return scaled;
}

}  // namespace

ScaledWithView ScaleToDesignWithView(const SrgbPicture& picture, PictureSize view) {
  const PictureSize fitted = FittedSize(picture.width, picture.height, kDesignSize);
  PartSums cells = StartSums(picture, fitted), parts = StartSums(picture, view);
  const auto& linear = LinearTable();
  // Bands of rows of cells, each with the rows of the view that begin in
  // its pixel rows, summed on threads of their own: every sum stays with one
  // thread, in its order. Each pixel row of a band is read once for both grids.
  constexpr double kPixelsABand = 4e6;
  const double pixels = static_cast<double>(picture.width) * picture.height;
  const int bands =
      std::clamp(static_cast<int>(std::min<double>(pixels / kPixelsABand, std::thread::hardware_concurrency())), 1,
                 std::min(8, fitted.height));
  std::vector<std::size_t> cell_rows(static_cast<std::size_t>(bands) + 1), view_rows(cell_rows.size());
  for (int b = 0; b <= bands; ++b) {
    const auto at = static_cast<std::size_t>(b);
    cell_rows[at] = static_cast<std::size_t>(fitted.height) * at / static_cast<std::size_t>(bands);
    const int from = b == bands ? picture.height : cells.down[cell_rows[at]].first;
    std::size_t j = b == 0 ? 0 : view_rows[at - 1];
    while (j < parts.down.size() && parts.down[j].first < from && b > 0) ++j;
    view_rows[at] = b == bands ? parts.down.size() : j;
  }
  auto sum_band = [&](int b) {
    const auto at = static_cast<std::size_t>(b);
    Band cell_band{cell_rows[at], cell_rows[at + 1]}, view_band{view_rows[at], view_rows[at + 1]};
    const auto [cells_from, cells_to] = PixelRows(cells, cell_band);
    const auto [view_from, view_to] = PixelRows(parts, view_band);
    for (int y = std::min(cells_from, view_from); y < std::max(cells_to, view_to); ++y) {
      const std::uint8_t* line = picture.bytes + static_cast<std::ptrdiff_t>(y) * picture.stride;
      AddRow(cells, cell_band, y, line, linear);
      AddRow(parts, view_band, y, line, linear);
    }
  };
  std::vector<std::thread> threads;
  for (int b = 1; b < bands; ++b) threads.emplace_back(sum_band, b);
  sum_band(0);
  for (std::thread& thread : threads) thread.join();
  return {ScaledOf(fitted, Averages(cells)), Averages(parts)};
}

PictureSize FittedSize(int width, int height, int side) {
  const int longer = std::max(width, height);
  return {FittedCells(width, longer, side), FittedCells(height, longer, side)};
}

ScaledPicture ScaleToDesign(const SrgbPicture& picture) {
  const PictureSize fitted = FittedSize(picture.width, picture.height, kDesignSize);
  return ScaledOf(fitted, AreaAverages(picture, fitted.width, fitted.height));
}

void MarkClearCells(ScaledPicture& scaled, const PixelMask& clear) {
  const std::vector<Span> across = Spans(clear.width, scaled.columns);
  const std::vector<Span> down = Spans(clear.height, scaled.rows);
  auto is_clear = [&](int x, int y) {
    const std::uint8_t byte = clear.bits[y * clear.stride + x / 8];
    return (byte & (0x80 >> (x % 8))) != 0;
  };
  for (int j = 0; j < scaled.rows; ++j)
    for (int i = 0; i < scaled.columns; ++i) {
      const Span& column = At(across, i);
      const Span& row = At(down, j);
      bool all = true;
      for (std::size_t r = 0; all && r < row.weights.size(); ++r)
        for (std::size_t c = 0; all && c < column.weights.size(); ++c)
          all = is_clear(column.first + static_cast<int>(c), row.first + static_cast<int>(r));
      At(scaled.clear, scaled.left + i, scaled.top + j) = all;
    }
}

DesignCells ChooseColors(const ScaledPicture& scaled, const Palette& palette, bool diffuse) {
  DesignCells cells{};
  const PaletteLab labs = LabsOf(palette);
  std::array<std::array<LinearColor, kDesignSize>, kDesignSize> wanted = scaled.cells;
  auto pass_on = [&](int x, int y, const LinearColor& error, double share) {
    if (x < 0 || x >= kDesignSize || y >= kDesignSize) return;
    if (!At(scaled.inside, x, y) || At(scaled.clear, x, y)) return;
    LinearColor& w = At(wanted, x, y);
    w.r += error.r * share;
    w.g += error.g * share;
    w.b += error.b * share;
  };
  for (int y = 0; y < kDesignSize; ++y) {
    for (int x = 0; x < kDesignSize; ++x) {
      if (!At(scaled.inside, x, y) || At(scaled.clear, x, y)) {
        Cell(cells, x, y) = kPaperIndex;
        continue;
      }
      // Errors passed on can push a component out of 0..1; the choice uses the
      // nearest colour that exists.
      const LinearColor& w = At(wanted, x, y);
      const LinearColor target{Clamp01(w.r), Clamp01(w.g), Clamp01(w.b)};
      const Int16 index = Nearest(OkLabOf(target), labs);
      Cell(cells, x, y) = index;
      if (!diffuse) continue;
      const LinearColor got = LinearOf(At(palette, index));
      const LinearColor error{target.r - got.r, target.g - got.g, target.b - got.b};
      pass_on(x + 1, y, error, 7.0 / 16);
      pass_on(x - 1, y + 1, error, 3.0 / 16);
      pass_on(x, y + 1, error, 5.0 / 16);
      pass_on(x + 1, y + 1, error, 1.0 / 16);
    }
  }
  return cells;
}
