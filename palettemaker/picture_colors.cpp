#include "palettemaker/picture_colors.h"

#include "common/palette_clustering.h"
#include "toolkit/pictures.h"

std::optional<Palette> PictureColors(const QString& path, QString* error) {
  const BusyCursor busy;  // a large picture takes a second or two
  const PictureRead read = ReadPicture(path, 0);
  if (read.image.isNull()) {
    *error = read.error;
    return std::nullopt;
  }
  const QImage& image = read.image;
  return DerivePalette({image.width(), image.height(), image.bytesPerLine(), image.constBits()}).colors;
}
