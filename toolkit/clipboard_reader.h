#pragma once
// Reading another program's clipboard without waiting on it for long: one
// query of the formats it offers, then at most one transfer of the one format
// chosen, each bounded in time and the transfer in size.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QMimeData;
class QObject;

// The format a paste takes from those offered, with the most bytes it reads
// of it; nothing when none will do.
struct ClipboardChoice {
  QString format;
  qint64 max_bytes = 0;
};
using ClipboardChooser = std::function<std::optional<ClipboardChoice>(const QStringList& offered)>;

// How a read ended.
enum class ClipboardOutcome {
  kTaken,     // `bytes` (or `image`) hold the chosen format's data
  kNothing,   // no owner, or nothing chosen from what it offers
  kNoAnswer,  // the owner did not answer within kClipboardWaitMs
  kTooLarge,  // the data is longer than the choice's max_bytes
};

struct ClipboardTake {
  ClipboardOutcome outcome = ClipboardOutcome::kNothing;
  QString format;
  QByteArray bytes;
  QImage image;  // for this process's own clipboard holding a picture as such ("application/x-qt-image")
};

// The longest the read waits for each answer of the owner.
inline constexpr int kClipboardWaitMs = 3000;

// Reads the clipboard: `choose` picks from the offered formats, and `done`
// gets the outcome. Another program's X clipboard is read over a connection
// of this function's own, `done` called from the event loop, which runs
// meanwhile; while one such read is under way a second is not started
// (`done` is not called for it), and `context` ends it when it goes. This
// process's own clipboard, and any other platform's, are read through Qt
// and `done` is called at once.
void ReadClipboard(QObject* context, const ClipboardChooser& choose, const std::function<void(ClipboardTake)>& done);

// The part of ReadClipboard on data at hand: the choice among the formats of
// `data`, then its bytes (none past the choice's max_bytes).
ClipboardTake TakeFromMimeData(const QMimeData& data, const ClipboardChooser& choose);
