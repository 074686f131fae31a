#include "toolkit/settings.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLockFile>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <cerrno>
#include <ostream>
#include <string>

#include "common/input_file.h"
#include "toolkit/files.h"
#include "toolkit/user_folders.h"

QString SettingsPath(const QString& program) { return QDir(UserConfigFolder()).filePath(program + ".conf"); }

namespace {

// A settings file of this program is a few kilobytes; one far larger is none.
constexpr qint64 kMostSettingsBytes = 1 << 20;
// How long a write waits for another program's write of the same file.
constexpr int kSettingsLockWaitMs = 2000;

enum class FileState { kMissing, kRead, kNotRegular, kUnreadable, kDamaged, kNewer };

struct SettingsRead {
  FileState state = FileState::kMissing;
  QVariantMap values;
};

// Whether every line of `bytes` is one of the form QSettings writes: blank,
// a comment, "[section]" or "key=value", the whole in UTF-8.
bool InIniForm(const QByteArray& bytes) {
  QByteArray text = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
  if (QString::fromUtf8(text).toUtf8() != text) return false;  // not UTF-8
  for (const QByteArray& raw : text.split('\n')) {
    const QByteArray line = raw.trimmed();
    if (line.isEmpty() || line.startsWith(';') || line.startsWith('#')) continue;
    if (line.startsWith('[')) {
      if (!line.endsWith(']') || line.size() < 3) return false;
      continue;
    }
    if (line.indexOf('=') <= 0) return false;
  }
  return true;
}

// The values of the settings `bytes`, parsed whole by QSettings from a
// private copy; false when any part of them is not in its form.
bool ParseSettings(const QByteArray& bytes, QVariantMap& values) {
  if (bytes.contains('\0') || !InIniForm(bytes)) return false;
  const QTemporaryDir folder;
  const QString copy = folder.filePath("read.conf");
  QFile out(copy);
  if (!folder.isValid() || !out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) return false;
  out.close();
  QSettings file(copy, QSettings::IniFormat);
  for (const QString& key : file.allKeys()) values.insert(key, file.value(key));  // parses every section
  return file.status() == QSettings::NoError;
}

// Reads the settings file at `path` through a descriptor checked to be a
// regular file, so that no open ever waits on a FIFO or device.
SettingsRead ReadSettings(const QString& path) {
  std::string problem;
  const int fd = OpenRegularFile(QFile::encodeName(path).constData(), problem);
  if (fd < 0) {
    if (problem == kMissingFile && !QFileInfo(path).isSymLink()) return {FileState::kMissing, {}};
    return {problem == kNotRegularFile ? FileState::kNotRegular : FileState::kUnreadable, {}};
  }
  QFile file;
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return {FileState::kUnreadable, {}};
  }
  const QByteArray bytes = file.read(kMostSettingsBytes + 1);
  if (file.error() != QFileDevice::NoError) return {FileState::kUnreadable, {}};
  SettingsRead read{FileState::kRead, {}};
  if (bytes.size() > kMostSettingsBytes || !ParseSettings(bytes, read.values)) return {FileState::kDamaged, {}};
  if (read.values.isEmpty()) return read;
  bool number = false;
  const int version = read.values.value("version").toInt(&number);
  if (!number || version < 1) return {FileState::kDamaged, {}};
  if (version > kSettingsVersion) return {FileState::kNewer, {}};
  return read;
}

// The settings file's bytes for `values`, as QSettings writes them.
QByteArray SettingsBytes(const QVariantMap& values, bool& ok) {
  const QTemporaryDir folder;
  const QString copy = folder.filePath("write.conf");
  {
    QSettings file(copy, QSettings::IniFormat);
    for (auto at = values.begin(); at != values.end(); ++at) file.setValue(at.key(), at.value());
    file.sync();
    ok = folder.isValid() && file.status() == QSettings::NoError;
  }
  QFile in(copy);
  ok = ok && in.open(QIODevice::ReadOnly);
  return ok ? in.readAll() : QByteArray();
}

// Moves the damaged file `path` to the first free NAME.damaged, NAME.damaged2,
// …, never over an earlier one; the name it got, or empty.
QString SetAside(const QString& path) {
  for (int number = 1; number <= 100; ++number) {
    const QString aside = path + ".damaged" + (number == 1 ? QString() : QString::number(number));
    if (renameat2(AT_FDCWD, QFile::encodeName(path).constData(), AT_FDCWD, QFile::encodeName(aside).constData(),
                  RENAME_NOREPLACE) == 0)
      return aside;
    if (errno != EEXIST) return {};
  }
  return {};
}

}  // namespace

Settings::Settings(const QString& path, std::ostream& problems) : path_(path), problems_(problems) {
  if (path.isEmpty()) return;
  SettingsRead read = ReadSettings(path);
  switch (read.state) {
    case FileState::kNotRegular:
      Tell(
          QCoreApplication::translate("Settings", "通常のファイルではありません。設定は既定の値で始め、保存しません"));
      return;
    case FileState::kUnreadable:
      Tell(QCoreApplication::translate("Settings", "読み込めません。設定は既定の値で始め、保存しません"));
      return;
    case FileState::kNewer:
      Tell(QCoreApplication::translate(
          "Settings", "新しい版が書いたファイルです。設定は既定の値で始め、ファイルはそのままにします"));
      return;
    case FileState::kDamaged: {
      // Kept aside, so that nothing of it is lost, and a new file started.
      const QString aside = SetAside(path);
      if (aside.isEmpty()) {
        Tell(QCoreApplication::translate("Settings",
                                         "壊れていて、別の名前に移せません。設定は既定の値で始め、保存しません"));
        return;
      }
      Tell(
          QCoreApplication::translate("Settings", "壊れています。%1 として残し、設定は既定の値で始めます").arg(aside));
      writes_ = true;
      return;
    }
    case FileState::kMissing:
    case FileState::kRead:
      values_ = std::move(read.values);
      writes_ = true;
      return;
  }
}

Settings::~Settings() = default;

QVariant Settings::Value(const QString& key) const { return values_.value(key); }

QVariant Settings::Current(const QString& key) const {
  if (!writes_) return Value(key);
  const SettingsRead read = ReadSettings(path_);
  return read.state == FileState::kRead ? read.values.value(key) : Value(key);
}

void Settings::Set(const QVariantMap& values) {
  for (auto at = values.begin(); at != values.end(); ++at) values_.insert(at.key(), at.value());
  Write([&values](QVariantMap& held) {
    for (auto at = values.begin(); at != values.end(); ++at) held.insert(at.key(), at.value());
  });
}

void Settings::Update(const QString& key, const std::function<QVariant(const QVariant&)>& change) {
  if (!writes_) {
    values_.insert(key, change(values_.value(key)));
    return;
  }
  bool changed = false;
  Write([&](QVariantMap& held) {
    held.insert(key, change(held.value(key)));
    values_.insert(key, held.value(key));
    changed = true;
  });
  if (!changed) values_.insert(key, change(values_.value(key)));  // the file was not read: for this run
}

void Settings::Write(const std::function<void(QVariantMap&)>& change) {
  if (!writes_) return;
  // Under the lock QSettings takes, the file is read again and written
  // whole, so what another program wrote meanwhile is kept.
  QLockFile lock(path_ + ".lock");
  bool ok = QDir().mkpath(QFileInfo(path_).absolutePath()) && lock.tryLock(kSettingsLockWaitMs);
  SettingsRead read;
  if (ok) {
    read = ReadSettings(path_);
    ok = read.state == FileState::kRead || read.state == FileState::kMissing;
  }
  if (ok) {
    change(read.values);
    read.values.insert("version", kSettingsVersion);
    const QByteArray bytes = SettingsBytes(read.values, ok);
    ok = ok && SaveFileAtomically(path_, bytes, nullptr);
  }
  if (ok) return;
  // Kept for this run; the file is not tried again.
  writes_ = false;
  Tell(QCoreApplication::translate("Settings", "書き込めません。設定はこの実行の間だけ覚えておきます"));
}

void Settings::Tell(const QString& line) {
  if (told_) return;
  told_ = true;
  problems_ << QFile::encodeName(path_).toStdString() << ": " << line.toStdString() << '\n';
}

std::optional<int> IntSetting(const Settings& settings, const QString& key) {
  const QVariant value = settings.Value(key);
  if (value.typeId() == QMetaType::Int) return value.toInt();
  bool number = false;
  const int read = value.toString().toInt(&number);
  return number ? std::optional<int>(read) : std::nullopt;
}

std::optional<bool> BoolSetting(const Settings& settings, const QString& key) {
  const QVariant value = settings.Value(key);
  if (value.typeId() == QMetaType::Bool) return value.toBool();
  const QString text = value.toString();
  if (text == "true") return true;
  if (text == "false") return false;
  return std::nullopt;
}

void RememberPosition(Settings& settings, const QString& key, const QWidget& window) {
  settings.Set(key, window.frameGeometry());
}

bool LiesOnAScreen(const QRect& frame) {
  if (!frame.isValid()) return false;
  for (const QScreen* screen : QGuiApplication::screens())
    if (screen->availableGeometry().contains(frame)) return true;
  return false;
}

bool RestorePosition(const Settings& settings, const QString& key, QWidget& window) {
  const QVariant value = settings.Value(key);
  if (value.typeId() != QMetaType::QRect) return false;
  const QRect frame = value.toRect();
  if (!LiesOnAScreen(frame)) return false;
  window.move(frame.topLeft());
  return true;
}

QStringList RecentFiles(const Settings& settings, const QString& key) {
  QStringList files;
  for (const QString& file : settings.Current(key).toStringList())
    if (!file.isEmpty() && !files.contains(file) && files.size() < kRecentFileCount) files << file;
  return files;
}

void AddRecentFile(Settings& settings, const QString& key, const QString& path) {
  const QString file = QFileInfo(path).absoluteFilePath();
  settings.Update(key, [&file](const QVariant& held) {
    QStringList files{file};
    for (const QString& other : held.toStringList())
      if (!other.isEmpty() && !files.contains(other) && files.size() < kRecentFileCount) files << other;
    return files;
  });
}

namespace {

// What a recent-files entry says of its file when that is no ordinary file:
// nothing for one, or what is there in its place.
QString NotAFileMark(const QString& file) {
  struct stat st {};
  if (::stat(QFile::encodeName(file).constData(), &st) != 0)
    return QCoreApplication::translate("Settings", "（見つかりません）");
  if (S_ISREG(st.st_mode)) return {};
  if (S_ISDIR(st.st_mode)) return QCoreApplication::translate("Settings", "（フォルダーです）");
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return QCoreApplication::translate("Settings", "（デバイスです）");
  if (S_ISFIFO(st.st_mode)) return QCoreApplication::translate("Settings", "（FIFO です）");
  if (S_ISSOCK(st.st_mode)) return QCoreApplication::translate("Settings", "（ソケットです）");
  return QCoreApplication::translate("Settings", "（通常のファイルではありません）");
}

}  // namespace

void FillRecentMenu(QMenu& menu, const QStringList& files, const std::function<void(const QString&)>& open) {
  menu.clear();
  if (files.isEmpty()) {
    menu.addAction(QCoreApplication::translate("Settings", "（なし）"))->setEnabled(false);
    return;
  }
  for (qsizetype i = 0; i < files.size(); ++i) {
    const QString& file = files[i];
    // The number is the entry's access key; an "&" in the name is shown as one.
    QString text = QString("&%1 %2").arg((i + 1) % 10).arg(QString(file).replace('&', "&&"));
    const QString mark = NotAFileMark(file);
    const bool there = mark.isEmpty();
    text += mark;
    QAction* entry = menu.addAction(text);
    entry->setEnabled(there);
    QObject::connect(entry, &QAction::triggered, &menu, [open, file] { open(file); });
  }
}

const FileKind* FolderPerKindDialog::KindOf(const QString& filter) const {
  const FileKind* kind = nullptr;
  for (const FileKind& k : kinds)
    if (!k.make_filter && k.filter == filter) kind = &k;
  if (!kind)
    for (const FileKind& k : kinds)
      if (k.make_filter && k.make_filter() == filter) kind = &k;
  return kind;
}

QString FolderPerKindDialog::FolderFor(const QString& filter) const {
  if (!folder.isEmpty()) return folder;
  const FileKind* kind = KindOf(filter);
  if (!kind) return inner.folder;
  const QString remembered = settings.Value(kind->key).toString();
  if (QFileInfo(remembered).isDir()) return remembered;
  return unremembered == Unremembered::kStartFolder ? QString() : inner.folder;
}

void FolderPerKindDialog::Remember(const QString& filter, const QString& path) {
  if (const FileKind* kind = KindOf(filter)) settings.Set(kind->key, QFileInfo(path).absolutePath());
}

std::optional<QString> FolderPerKindDialog::Show(FileDialogMode mode, const QString& filter) {
  inner.folder = FolderFor(filter);
  if (!name.isEmpty()) inner.name = name;
  if (!caption.isEmpty()) inner.caption = caption;
  folder.clear();
  name.clear();
  caption.clear();
  const std::optional<QString> path = inner.Show(mode, filter);
  if (path) Remember(filter, *path);
  return path;
}
