// Any bytes as a picture to import: decoded (PNG and JPEG directly, the rest
// through Qt's readers) under the programs' allocation limit, a picture is
// either refused with a reason or read as RGB of at most the pixel limit; a
// read one is scaled to the design and its colours chosen with and without
// diffusion, every cell a palette index.
#include <QBuffer>
#include <cstdint>
#include <cstdlib>

#include "editor/model/picture_import.h"
#include "toolkit/pictures.h"

namespace {
void Check(bool ok) {
  if (!ok) std::abort();
}

// Black, white, greys and colours across the hues, so both the choice and the
// diffusion meet near and far neighbours.
constexpr Palette kPalette = {0x000000, 0xFFFFFF, 0x808080, 0x404040, 0xC0C0C0, 0x0000FF, 0x00FF00, 0xFF0000,
                              0x00FFFF, 0xFF00FF, 0xFFFF00, 0x004080, 0x408000, 0x800040, 0x80C0FF, 0xFFC080};
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SetPictureAllocationLimit();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QBuffer buffer;
  buffer.setData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  buffer.open(QIODevice::ReadOnly);
  const PictureRead read = DecodePicture(buffer, MakeColorValue(1, 2, 3));
  Check(read.image.isNull() != read.error.isEmpty());
  if (read.image.isNull()) return 0;
  const QImage& image = read.image;
  Check(image.format() == QImage::Format_RGB888 && !image.size().isEmpty());
  Check(static_cast<qint64>(image.width()) * image.height() <= kMaxPicturePixels);
  const ScaledPicture scaled = ScaleToDesign({image.width(), image.height(), image.bytesPerLine(), image.constBits()});
  for (const bool diffuse : {false, true}) {
    const DesignCells cells = ChooseColors(scaled, kPalette, diffuse);
    for (const auto& column : cells)
      for (const Int16 c : column) Check(c >= 0 && c < kPaletteSize);
  }
  return 0;
}
