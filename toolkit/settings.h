#pragma once
// What a program remembers between runs (window places, a folder per kind of
// file, recent files, choices), kept through QSettings in one file per
// program in the user's configuration folder. The file is read through a
// descriptor that is checked to be a regular file, and every write reads it
// again under its lock (the one QSettings takes), so that two running
// programs keep each other's values. The file never stops a program: one that cannot be read, is damaged or was
// written by a newer version gives the defaults, one that cannot be written keeps the values for this run only, and
// either is told in one line, once per run.

#include <QRect>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <vector>

#include "toolkit/file_dialog.h"

class QMenu;
class QWidget;

inline constexpr int kSettingsVersion = 1;  // written as "version"; a larger one is a newer program's
inline constexpr int kRecentFileCount = 10;

// The settings file of `program` ("tessimo", "tintsmith"): NAME.conf in
// UserConfigFolder().
QString SettingsPath(const QString& program);

class Settings {
 public:
  // Reads the settings file at `path`; an empty path keeps the settings in
  // memory only. Problems with the file go to `problems`, one line at most.
  // A damaged file (any part of it not in the form this program writes) is
  // set aside beside it as NAME.damaged (NAME.damaged2, … when that is
  // taken) and a new one started; an unreadable or newer one is left as it
  // is and not written.
  Settings(const QString& path, std::ostream& problems);
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;
  ~Settings();

  // The value under `key`; invalid when there is none.
  QVariant Value(const QString& key) const;
  // The value under `key` as the file holds it now, which another running
  // program may have written since; Value's when the file is not read.
  QVariant Current(const QString& key) const;
  // Takes the values and writes them to the file at once, as one write.
  void Set(const QVariantMap& values);
  void Set(const QString& key, const QVariant& value) { Set(QVariantMap{{key, value}}); }
  // Sets `key` to what `change` makes of its value as the file holds it now
  // (another program may have written it since), read and written under the
  // file's lock; without a file, of the value in memory.
  void Update(const QString& key, const std::function<QVariant(const QVariant&)>& change);

 private:
  void Tell(const QString& line);
  // Writes the file under its lock: what it holds now, changed by `change`.
  void Write(const std::function<void(QVariantMap&)>& change);

  QString path_;
  QVariantMap values_;
  bool writes_ = false;  // whether values go to the file
  std::ostream& problems_;
  bool told_ = false;
};

// The value under `key` as what it was written as; nothing when there is
// none or it does not read as one.
std::optional<int> IntSetting(const Settings& settings, const QString& key);
std::optional<bool> BoolSetting(const Settings& settings, const QString& key);

// Remembers where the top-level `window` stands (its frame) under `key`.
void RememberPosition(Settings& settings, const QString& key, const QWidget& window);
// Moves `window` to the place remembered under `key` when that place lies
// wholly on the available area of one of today's screens; otherwise leaves
// it where it is. Returns whether it moved the window.
bool RestorePosition(const Settings& settings, const QString& key, QWidget& window);
// Whether `frame` lies wholly on one of the screens' available areas.
bool LiesOnAScreen(const QRect& frame);

// The recent files under `key`, last used first, at most kRecentFileCount,
// as the settings file holds them now.
QStringList RecentFiles(const Settings& settings, const QString& key);
// Puts `path` (made absolute) first in the list under `key`, once, keeping
// kRecentFileCount; the entries another program added meanwhile are kept.
void AddRecentFile(Settings& settings, const QString& key, const QString& path);
// Fills `menu` with `files`, numbered, each opening through `open`; a file
// that no longer exists, or is no ordinary file (a folder, a device, ...),
// shows disabled with a word that says so, and an empty list shows one
// disabled entry.
void FillRecentMenu(QMenu& menu, const QStringList& files, const std::function<void(const QString&)>& open);

// A kind of file the commands ask for: the filter they ask with and where
// its folder is remembered. With `make_filter` set, the filter is made only
// when a dialog is asked for with a filter no other kind has (listing the
// picture formats Qt reads loads its plugins, which a start-up need not do).
struct FileKind {
  QString filter;
  QString key;
  QString (*make_filter)() = nullptr;
};

// A file dialog that opens, for each kind of file (told by the filter asked
// with), in the folder of the last file of that kind chosen or remembered,
// kept in `settings`; before there is one (or when it is gone), in the
// dialog's start folder (the current folder), or where `inner` last opened
// when `unremembered` says so. A filter of no kind leaves the dialog's folder
// as it is. Its own `folder`, `name` and `caption`, when set, are for the next
// Show only, the folder in place of the remembered one.
class FolderPerKindDialog : public FileDialog {
 public:
  enum class Unremembered { kStartFolder, kInnerFolder };
  FolderPerKindDialog(FileDialog& inner, Settings& settings, std::vector<FileKind> kinds,
                      Unremembered unremembered = Unremembered::kStartFolder)
      : inner(inner), settings(settings), kinds(std::move(kinds)), unremembered(unremembered) {}
  std::optional<QString> Show(FileDialogMode mode, const QString& filter) override;
  // The folder the next Show of `filter` opens in (empty: the start folder).
  QString FolderFor(const QString& filter) const;
  // Remembers the folder of `path` for the kind `filter` asks for (a file of
  // that kind opened without the dialog, say).
  void Remember(const QString& filter, const QString& path);

  FileDialog& inner;  // the dialog shown
  Settings& settings;
  std::vector<FileKind> kinds;
  Unremembered unremembered;

 private:
  const FileKind* KindOf(const QString& filter) const;
};
