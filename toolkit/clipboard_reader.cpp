#include "toolkit/clipboard_reader.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

ClipboardTake TakeFromMimeData(const QMimeData& data, const ClipboardChooser& choose) {
  ClipboardTake take;
  const std::optional<ClipboardChoice> choice = choose(data.formats());
  if (!choice) return take;
  take.format = choice->format;
  if (choice->format == "application/x-qt-image") {
    take.image = qvariant_cast<QImage>(data.imageData());
    take.outcome = take.image.isNull() ? ClipboardOutcome::kNothing : ClipboardOutcome::kTaken;
    return take;
  }
  take.bytes = data.data(choice->format);  // shared, not copied, for data held in memory
  if (take.bytes.size() > choice->max_bytes) {
    take.bytes.clear();
    take.outcome = ClipboardOutcome::kTooLarge;
    return take;
  }
  take.outcome = ClipboardOutcome::kTaken;
  return take;
}

void ReadClipboard(QObject*, const ClipboardChooser& choose, const std::function<void(ClipboardTake)>& done) {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  done(data ? TakeFromMimeData(*data, choose) : ClipboardTake());
}
