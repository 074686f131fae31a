#include "editor/window/palette_watch.h"

#include <fcntl.h>
#include <unistd.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/palette_file.h"
#include "editor/model/editor_state.h"
#include "toolkit/palette_folder.h"

namespace {

QString PaletteFile(const QString& folder, int n) {
  return QDir(folder).filePath(QString::fromStdString(PaletteFileName(n)));
}

// Whether this process may read `path`, as a watch of it needs.
bool Watchable(const QString& path) {
  return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), R_OK, AT_EACCESS) == 0;
}

}  // namespace

PaletteWatch::PaletteWatch(QObject* parent, const QString& user_folder, const QString& program_folder,
                           std::function<bool(bool)> reload)
    : QObject(parent), user_(user_folder), program_(program_folder), reload_(std::move(reload)) {
  settle_.setParent(this);
  settle_.setObjectName("settle");
  settle_.setSingleShot(true);
  settle_.setInterval(kSettleMs);
  connect(&settle_, &QTimer::timeout, this, &PaletteWatch::Settled);
  retry_.setParent(this);
  retry_.setObjectName("retry");
  retry_.setSingleShot(true);
  retry_.setInterval(kRetryMs);
  connect(&retry_, &QTimer::timeout, &settle_, qOverload<>(&QTimer::start));
  // Each change starts the quiet time again.
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { settle_.start(); });
  connect(&watcher_, &QFileSystemWatcher::fileChanged, this, [this] { settle_.start(); });
  Arm();
}

void PaletteWatch::Arm() {
  // A file replaced by a save is a new file: the paths are set afresh.
  const QStringList old = watcher_.files() + watcher_.directories();
  if (!old.isEmpty()) watcher_.removePaths(old);
  QStringList paths;
  const QString folder = StartupPaletteFolder(user_, program_);
  paths << folder;
  for (int n = 0; n < kPaletteSlots && QFileInfo(PaletteFile(folder, n)).isFile(); ++n)
    paths << PaletteFile(folder, n);
  if (!user_.isEmpty()) {
    // The user's folder, or the nearest one above it that exists and can be
    // watched: a folder that appears or becomes readable there is seen.
    QFileInfo up(user_);
    while (!(up.isDir() && Watchable(up.absoluteFilePath())) && !up.isRoot() &&
           up.absolutePath() != up.absoluteFilePath())
      up.setFile(up.absolutePath());
    if (up.isDir()) paths << up.absoluteFilePath();
  }
  paths.removeDuplicates();
  // What cannot be read cannot be watched (and each try would warn).
  paths.removeIf([](const QString& path) { return !Watchable(path); });
  const bool missed = !watcher_.addPaths(paths).isEmpty();
  // Until the user's folder can be read (or every path is watched), it is
  // looked at again now and then.
  if (missed || !UnreadableFolderReason(user_).isEmpty())
    retry_.start();
  else
    retry_.stop();
}

bool PaletteWatch::MayBeWriting(const QString& folder) {
  const QDateTime now = QDateTime::currentDateTime();
  bool writing = false;
  for (int n = 0; n < kPaletteSlots; ++n) {
    const QFileInfo file(PaletteFile(folder, n));
    if (!file.exists()) break;
    // A version of a file is its size and change time, first seen now or earlier.
    Sighting& seen = seen_[file.absoluteFilePath()];
    const qint64 changed = file.lastModified().toMSecsSinceEpoch();
    if (!seen.since.isValid() || seen.size != file.size() || seen.changed != changed) {
      seen = {file.size(), changed, {}};
      seen.since.start();
    }
    // A change time in the future would count as recent for ever: the time
    // since its first sighting bounds the grace.
    if (file.lastModified().msecsTo(now) < kWritingMs && seen.since.elapsed() < kWritingMs) writing = true;
  }
  return writing;
}

void PaletteWatch::Settled() {
  Arm();
  const QString folder = StartupPaletteFolder(user_, program_);
  const bool applied = reload_(MayBeWriting(folder));
  // A faulty file that may be a save still under way is looked at again later.
  if (!applied) settle_.start();
}
