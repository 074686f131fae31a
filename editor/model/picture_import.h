#pragma once
// Turning a picture into a 32 x 32 design in a palette: scaling by area
// averaging in linear light, then the nearest palette colour in OKLab, with or
// without Floyd-Steinberg error diffusion.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/color_space.h"
#include "editor/model/editor_state.h"

// The picture scaled to the design: each cell inside the fitted picture holds
// the average colour of the picture area it covers; cells outside it (the
// margin of a picture that is not square) are marked and take kPaperIndex.
struct ScaledPicture {
  std::array<std::array<LinearColor, kDesignSize>, kDesignSize> cells{};  // [x][y]
  std::array<std::array<bool, kDesignSize>, kDesignSize> inside{};        // [x][y]
  std::array<std::array<bool, kDesignSize>, kDesignSize>
      clear{};   // [x][y]: inside, wholly transparent (MarkClearCells)
  int left = 0;  // the fitted picture's cells: columns left..left+columns-1
  int top = 0;   // and rows top..top+rows-1
  int columns = 0;
  int rows = 0;
};

struct PictureSize {
  int width = 0;
  int height = 0;
};

// A picture of `width` x `height` fitted inside a square of `side`, keeping
// its aspect ratio: the longer side takes `side`, the shorter at least 1.
PictureSize FittedSize(int width, int height, int side);

// The picture's average colour in linear light over each of `columns` x
// `rows` equal parts, partly covered pixels weighted by the part covered; row
// by row ([row * columns + column]). The picture must hold at least one pixel.
std::vector<LinearColor> AreaAverages(const SrgbPicture& picture, int columns, int rows);

// Fits the picture inside 32 x 32 cells, centred, keeping its aspect ratio (the
// shorter side takes at least one cell), and averages the linear-light colour of
// the area under each cell, partly covered pixels weighted by the part covered.
// The picture must hold at least one pixel.
ScaledPicture ScaleToDesign(const SrgbPicture& picture);

// A picture's fully transparent pixels: one bit a pixel, 1 where clear, the
// first pixel of a row in the top bit of the row's first byte.
struct PixelMask {
  int width = 0;
  int height = 0;
  std::ptrdiff_t stride = 0;  // bytes from one row to the next
  const std::uint8_t* bits = nullptr;
};

// The picture scaled to the design (ScaleToDesign) and its AreaAverages over
// `view` parts, from one pass over its pixels; each the same, bit for bit, as
// worked out alone.
struct ScaledWithView {
  ScaledPicture scaled;
  std::vector<LinearColor> view;
};
ScaledWithView ScaleToDesignWithView(const SrgbPicture& picture, PictureSize view);

// Marks the cells of `scaled` (ScaleToDesign of a picture of the mask's
// size) whose whole area is fully transparent in `clear`.
void MarkClearCells(ScaledPicture& scaled, const PixelMask& clear);

// The design: the palette colour nearest in OKLab per cell (the lowest index
// on a tie), or with `diffuse` the Floyd-Steinberg error (in linear light)
// passed on to the cells right and below that are inside the picture. Margin
// cells and clear cells take kPaperIndex, and no error is passed to them.
DesignCells ChooseColors(const ScaledPicture& scaled, const Palette& palette, bool diffuse);
