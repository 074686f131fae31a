#include "editor/window/clipboard_commands.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeData>
#include <memory>

#include "editor/window/picture_dialogs.h"
#include "toolkit/clipboard_reader.h"
#include "toolkit/long_work.h"
#include "toolkit/message_box.h"
#include "toolkit/pictures.h"
#include "toolkit/qt_colors.h"

namespace {

// The picture forms a paste takes, best first, before any other Qt reads.
const char* const kPictureTypes[] = {"image/png", "image/jpeg", "image/bmp", "image/gif"};

// The most bytes of a picture a paste reads: more than any picture within the
// pixel limit needs in any form Qt reads (eight bytes a pixel uncompressed).
constexpr qint64 kMaxPictureBytes = kMaxPicturePixels * kMaxPictureBytesPerPixel + (1 << 20);

// What a paste takes of the formats another program offers: the own form,
// else a picture in the first of its forms that Qt reads.
std::optional<ClipboardChoice> PasteChoice(const QStringList& offered) {
  if (offered.contains(kCellsMimeType))
    return ClipboardChoice{kCellsMimeType, static_cast<qint64>(kMaxCellsClipboardBytes)};
  for (const char* type : kPictureTypes)
    if (offered.contains(type)) return ClipboardChoice{type, kMaxPictureBytes};
  const QList<QByteArray> readable = QImageReader::supportedMimeTypes();
  for (const QString& type : offered)
    if (type.startsWith("image/") && readable.contains(type.toLatin1()))
      return ClipboardChoice{type, kMaxPictureBytes};
  if (offered.contains("application/x-qt-image")) return ClipboardChoice{"application/x-qt-image", 0};
  return std::nullopt;
}

// A picture of at most 32 x 32 pixels pasted one pixel a cell, its
// transparent pixels left out.
void PasteSmall(const QImage& picture, const Palette& palette, const std::function<void(const CellPatch&)>& paste) {
  const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < argb.height(); ++y)
    for (int x = 0; x < argb.width(); ++x) pixels.push_back(argb.pixel(x, y));
  if (const auto patch = PatchFromPixels(argb.width(), argb.height(), pixels, palette)) paste(*patch);
}

bool IsSmall(QSize size) { return size.width() <= kDesignSize && size.height() <= kDesignSize; }

// A small encoded picture (read whole already) read again with its
// transparency, which the cells keep.
void PasteSmallEncoded(QWidget* parent, QByteArray bytes, const Palette& palette,
                       const std::function<void(const CellPatch&)>& paste) {
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setAutoTransform(true);
  const QImage small = reader.read();
  if (small.isNull())
    return ShowWarning(parent, PastedPictureWarningText(PictureFailureText(PictureFailure::kUnreadable)));
  PasteSmall(small, palette, paste);
}

// A larger picture's paste, worked out on a worker thread: the encoded
// bytes decoded as the import decodes a file, or the picture itself laid
// over paper, then scaled as an import is.
struct PasteWork {
  QByteArray bytes;  // the encoded picture; empty when `picture` is given
  QImage picture;    // the picture, with its transparency
  ColorValue paper = 0;
  QString error;       // the warning's reason; null when read
  bool small = false;  // read at most 32 x 32 after all: pasted a pixel a cell
  PreparedPicture prepared;
};

void PrepareLarge(PasteWork& work, WorkProgress& progress) {
  PictureRead read;
  if (work.bytes.isEmpty()) {
    read = {OverPaper(work.picture, work.paper), {}, ClearPixels(work.picture)};
  } else {
    QBuffer buffer(&work.bytes);
    buffer.open(QIODevice::ReadOnly);
    read = DecodePicture(buffer, work.paper, ReadSteps(progress, kPictureDecodeSteps));
    if (progress.cancelled) return;
    if (read.image.isNull()) {
      work.error = read.error.isNull() ? QString("") : read.error;
      return;
    }
  }
  work.small = IsSmall(read.image.size());
  if (!work.small) work.prepared = PreparePicture(read.image, read.clear, progress);
}

// A larger picture, `bytes` encoded or else `picture`, read and scaled as
// long work of the window (RunLongWork); wholly clear cells take the paper
// colour, and the fitted picture alone floats, never the import's margin.
void PasteLarge(QWidget* parent, const QByteArray& bytes, const QImage& picture, const Palette& palette,
                const std::function<void(const CellPatch&)>& paste) {
  auto work = std::make_shared<PasteWork>();
  work->bytes = bytes;
  work->picture = picture;
  work->paper = palette[kPaperIndex];
  RunLongWork(
      parent, kPictureProgressTexts, [work](WorkProgress& progress) { PrepareLarge(*work, progress); },
      [parent, palette, paste, work] {
        if (!work->error.isNull()) return ShowWarning(parent, PastedPictureWarningText(work->error));
        if (work->small) return PasteSmallEncoded(parent, work->bytes, palette, paste);
        auto* dialog = new ImportDialog(parent, work->prepared, palette, true);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(dialog, &QDialog::accepted, parent, [paste, dialog] { paste(dialog->PastedCells()); });
        dialog->open();
      });
}

// An encoded picture from the clipboard, read as the import reads a file: the
// same limit, decoders and refusals with their reasons. One that its header
// tells is small is read at once, any other through PasteLarge.
void PasteEncoded(QWidget* parent, QByteArray bytes, const Palette& palette,
                  const std::function<void(const CellPatch&)>& paste) {
  if (bytes.isEmpty()) return ShowWarning(parent, kNothingToPaste);
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  const QSize told = QImageReader(&buffer).size();
  if (!told.isValid() || !IsSmall(told)) return PasteLarge(parent, bytes, {}, palette, paste);
  buffer.seek(0);
  const PictureRead read = DecodePicture(buffer, palette[kPaperIndex]);
  if (read.image.isNull()) return ShowWarning(parent, PastedPictureWarningText(read.error));
  if (!IsSmall(read.image.size())) return PasteLarge(parent, bytes, {}, palette, paste);
  PasteSmallEncoded(parent, bytes, palette, paste);
}

// What one transfer from the clipboard pastes.
void PasteTaken(QWidget* parent, const ClipboardTake& take, const Palette& palette,
                const std::function<void(const CellPatch&)>& paste) {
  switch (take.outcome) {
    case ClipboardOutcome::kNothing:
      return ShowWarning(parent, QCoreApplication::translate("ClipboardCommands", kNothingToPaste));
    case ClipboardOutcome::kNoAnswer:
      return ShowWarning(parent, QCoreApplication::translate("ClipboardCommands", kClipboardNoAnswer));
    case ClipboardOutcome::kTooLarge:
      return ShowWarning(parent, take.format == kCellsMimeType
                                     ? CellsTooLargeText()
                                     : PastedPictureWarningText(
                                           QCoreApplication::translate("ClipboardCommands",
                                                                       "画像のデータが大きすぎます（%1 バイトまで）。")
                                               .arg(kMaxPictureBytes)));
    case ClipboardOutcome::kTaken: break;
  }
  if (take.format == kCellsMimeType) {
    if (const auto cells =
            ReadCellsClipboard(std::string_view(take.bytes.constData(), static_cast<std::size_t>(take.bytes.size()))))
      return paste(cells->patch);
    return ShowWarning(parent, QCoreApplication::translate("ClipboardCommands", kNothingToPaste));
  }
  if (take.image.isNull()) return PasteEncoded(parent, take.bytes, palette, paste);
  // A picture this program put on the clipboard as such.
  if (OverPixelLimit(take.image.width(), take.image.height()))
    return ShowWarning(parent, PastedPictureWarningText(
                                   PictureTooLargeText(take.image.width(), take.image.height(), kMaxPicturePixels)));
  if (IsSmall(take.image.size())) return PasteSmall(take.image, palette, paste);
  PasteLarge(parent, {}, take.image, palette, paste);
}

}  // namespace

QString PastedPictureWarningText(const QString& reason) {
  return QCoreApplication::translate("ClipboardCommands", "クリップボードの画像を読み込めませんでした。") + '\n' +
         reason;
}

QString CellsTooLargeText() {
  return QCoreApplication::translate("ClipboardCommands",
                                     "クリップボードのマスのデータが大きすぎます（%1 バイトまで）。")
      .arg(kMaxCellsClipboardBytes);
}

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
  // The palette as it is at the key press: the data may come later.
  ReadClipboard(parent, PasteChoice,
                [parent, palette, paste](const ClipboardTake& take) { PasteTaken(parent, take, palette, paste); });
}
