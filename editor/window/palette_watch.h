#pragma once
// Follows the editor's palette folder while it runs: a palette file that
// appears, changes or goes there makes the set be read again, once the
// folder has been quiet for a moment, so that a save under way is read once,
// whole.

#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <map>

class PaletteWatch : public QObject {
  Q_OBJECT
 public:
  // How long the folder must be quiet before the set is read again.
  static constexpr int kSettleMs = 300;
  // A faulty palette file changed within this time, and first seen as it is
  // now within this time, may still be being written: it is read again later
  // rather than shown.
  static constexpr int kWritingMs = 2000;

  // How often a user folder that cannot be read (or a path that could not be
  // watched) is looked at again, until it can.
  static constexpr int kRetryMs = 2000;

  // Watches the folder the palettes come from (the user's palette folder
  // when it holds palette00.txt, else the program's) and its palette files,
  // and the user's folder, or the nearest folder above it that exists, so
  // that a user folder made later, or made readable again, is seen. `reload` reads the set again and
  // returns whether it found a faulty file (whose problems it has not yet
  // shown: it shows them only when `show_problems` is true).
  // The quiet time is a child timer named "settle": each timeout is a look
  // at the folder, and it runs on after a look that will be repeated. A
  // child timer named "retry" starts the quiet time every kRetryMs while the
  // user's folder exists but cannot be read.
  PaletteWatch(QObject* parent, const QString& user_folder, const QString& program_folder,
               std::function<bool(bool show_problems)> reload);

 private:
  void Arm();
  void Settled();
  // Whether a palette file of `folder` may still be being written (kWritingMs).
  bool MayBeWriting(const QString& folder);

  struct Sighting {
    qint64 size = 0;
    qint64 changed = 0;   // the change time, ms since the epoch
    QElapsedTimer since;  // since this size and change time were first seen
  };
  std::map<QString, Sighting> seen_;  // by path, at most the palette files of two folders

  QFileSystemWatcher watcher_;
  QTimer settle_;
  QTimer retry_;
  QString user_;
  QString program_;
  std::function<bool(bool)> reload_;
};
