#include "toolkit/settings.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QWidget>
#include <ostream>

#include "toolkit/user_folders.h"

QString SettingsPath(const QString& program) { return QDir(UserConfigFolder()).filePath(program + ".conf"); }

Settings::Settings(const QString& path, std::ostream& problems) : path_(path), problems_(problems) {
  if (path.isEmpty()) return;
  const QFileInfo info(path);
  if (info.exists() && !info.isFile()) {
    Tell(QCoreApplication::translate("Settings", "通常のファイルではありません。設定は既定の値で始め、保存しません"));
    return;
  }
  auto file = std::make_unique<QSettings>(path, QSettings::IniFormat);
  if (file->status() == QSettings::AccessError) {
    Tell(QCoreApplication::translate("Settings", "読み込めません。設定は既定の値で始め、保存しません"));
    return;
  }
  bool number = false;
  const int version = file->value("version").toInt(&number);
  if (file->status() == QSettings::FormatError || (!file->allKeys().isEmpty() && (!number || version < 1))) {
    // Kept aside, so that nothing of it is lost, and a new file started.
    file.reset();
    const QString aside = path + ".damaged";
    QFile::remove(aside);
    if (!QFile::rename(path, aside)) {
      Tell(QCoreApplication::translate("Settings",
                                       "壊れていて、別の名前に移せません。設定は既定の値で始め、保存しません"));
      return;
    }
    Tell(QCoreApplication::translate("Settings", "壊れています。%1 として残し、設定は既定の値で始めます").arg(aside));
    file_ = std::make_unique<QSettings>(path, QSettings::IniFormat);
    return;
  }
  if (version > kSettingsVersion) {
    Tell(QCoreApplication::translate(
        "Settings", "新しい版が書いたファイルです。設定は既定の値で始め、ファイルはそのままにします"));
    return;
  }
  for (const QString& key : file->allKeys()) values_.insert(key, file->value(key));
  file_ = std::move(file);
}

Settings::~Settings() = default;

QVariant Settings::Value(const QString& key) const { return values_.value(key); }

void Settings::Set(const QVariantMap& values) {
  for (auto at = values.begin(); at != values.end(); ++at) values_.insert(at.key(), at.value());
  if (!file_) return;
  file_->setValue("version", kSettingsVersion);
  for (auto at = values.begin(); at != values.end(); ++at) file_->setValue(at.key(), at.value());
  file_->sync();
  if (file_->status() == QSettings::NoError) return;
  // Kept for this run; the file is not tried again.
  file_.reset();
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
  for (const QString& file : settings.Value(key).toStringList())
    if (!file.isEmpty() && !files.contains(file) && files.size() < kRecentFileCount) files << file;
  return files;
}

void AddRecentFile(Settings& settings, const QString& key, const QString& path) {
  const QString file = QFileInfo(path).absoluteFilePath();
  QStringList files = RecentFiles(settings, key);
  files.removeAll(file);
  files.prepend(file);
  while (files.size() > kRecentFileCount) files.removeLast();
  settings.Set(key, files);
}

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
    const bool there = QFileInfo(file).isFile();
    if (!there) text += QCoreApplication::translate("Settings", "（見つかりません）");
    QAction* entry = menu.addAction(text);
    entry->setEnabled(there);
    QObject::connect(entry, &QAction::triggered, &menu, [open, file] { open(file); });
  }
}

const FileKind* FolderPerKindDialog::KindOf(const QString& filter) const {
  const FileKind* kind = nullptr;
  for (const FileKind& k : kinds)
    if (k.filter == filter) kind = &k;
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
