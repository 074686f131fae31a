#include "editor/window/clipboard_commands.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "editor/window/picture_dialogs.h"
#include "toolkit/message_box.h"
#include "toolkit/pictures.h"
#include "toolkit/qt_colors.h"

namespace {

// The clipboard's picture, from its PNG form when it has one.
QImage ClipboardPicture(const QMimeData& data) {
  if (data.hasFormat("image/png")) {
    const QImage png = QImage::fromData(data.data("image/png"), "PNG");
    if (!png.isNull()) return png;
  }
  return data.hasImage() ? qvariant_cast<QImage>(data.imageData()) : QImage();
}

}  // namespace

QImage CellsPicture(const CellPatch& patch, const Palette& palette, int scale) {
  QImage picture(patch.width * scale, patch.height * scale, QImage::Format_ARGB32);
  for (int y = 0; y < picture.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < picture.width(); ++x) {
      const int cx = x / scale, cy = y / scale;
      line[x] = At(patch.shown, cx, cy) ? ToRgb(At(palette, Cell(patch.cells, cx, cy))) : qRgba(0, 0, 0, 0);
    }
  }
  return picture;
}

void CopyCells(const ClipboardCells& cells) {
  auto* data = new QMimeData;
  data->setData(kCellsMimeType, QByteArray::fromStdString(CellsClipboardText(cells)));
  data->setData("image/png", EncodedImage(CellsPicture(cells.patch, cells.palette, kClipboardPictureScale), "PNG"));
  QGuiApplication::clipboard()->setMimeData(data);
}

void CopyPicture(const QImage& picture, const QByteArray& icon) {
  auto* data = new QMimeData;
  data->setData("image/png", EncodedImage(picture, "PNG"));
  if (!icon.isEmpty()) data->setData("image/vnd.microsoft.icon", icon);
  QGuiApplication::clipboard()->setMimeData(data);
}

void PasteClipboard(QWidget* parent, const Palette& palette, const std::function<void(const CellPatch&)>& paste) {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (data && data->hasFormat(kCellsMimeType)) {
    if (const auto cells = ReadCellsClipboard(data->data(kCellsMimeType).toStdString())) return paste(cells->patch);
  }
  const QImage picture = data ? ClipboardPicture(*data) : QImage();
  // Text alone, or nothing at all, is said to be nothing to paste.
  if (picture.isNull()) return ShowWarning(parent, kNothingToPaste);
  if (picture.width() <= kDesignSize && picture.height() <= kDesignSize) {
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < argb.height(); ++y)
      for (int x = 0; x < argb.width(); ++x) pixels.push_back(argb.pixel(x, y));
    if (const auto patch = PatchFromPixels(argb.width(), argb.height(), pixels, palette)) paste(*patch);
    return;
  }
  // A larger picture is scaled as an import is, transparent parts over
  // paper and wholly clear cells the paper colour; the fitted picture alone
  // floats, never the import's margin.
  const BusyCursor busy;  // the scaling may take long
  auto* dialog =
      new ImportDialog(parent, OverPaper(picture, palette[kPaperIndex]), palette, true, ClearPixels(picture));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(dialog, &QDialog::accepted, parent, [paste, dialog] { paste(dialog->PastedCells()); });
  dialog->open();
}
