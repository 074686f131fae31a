#include "palettemaker/picture_colors.h"

#include "common/palette_clustering.h"
#include "toolkit/pictures.h"

namespace {
constexpr int kReadSteps = 80;  // the bar's share of the read; the clustering takes the rest
}  // namespace

std::optional<Palette> PictureColors(const QString& path, QString* error, WorkProgress* progress) {
  const PictureRead read = ReadPicture(path, 0, progress ? ReadSteps(*progress, kReadSteps) : nullptr);
  if (progress && progress->cancelled) return std::nullopt;
  if (read.image.isNull()) {
    *error = read.error;
    return std::nullopt;
  }
  if (progress) progress->step = kReadSteps;
  const QImage& image = read.image;
  return DerivePalette({image.width(), image.height(), image.bytesPerLine(), image.constBits()}).colors;
}
