#include "toolkit/file_dialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QScreen>
#include <QTreeView>
#include <algorithm>

QStringList QtNameFilters(const QString& filter) {
  const QStringList parts = filter.split('|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns = parts[i + 1].split(';', Qt::SkipEmptyParts);
    for (QString& p : patterns) {
      p = p.trimmed();
      if (p == "*.*") p = "*";
    }
    // Qt shows the text before the last parenthesised pattern list when the
    // dialog hides filter details, so the description appears as written.
    filters << parts[i] + " (" + patterns.join(' ') + ")";
  }
  return filters;
}

namespace {

// The file view's size and date in the default locale (Qt's model writes them
// in the system's) and a folder's type in Japanese.
class JapaneseFileColumns : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files || index.column() < 1 || index.column() > 3)
      return QIdentityProxyModel::data(index, role);
    const QModelIndex file = mapToSource(index);
    const bool folder = files->isDir(file);
    switch (index.column()) {
      case 1: return folder ? QString() : QLocale().formattedDataSize(files->size(file));
      case 2: return folder ? QStringLiteral("フォルダー") : QIdentityProxyModel::data(index, role);
      default: return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
    }
  }
};

// Widens the file view's columns to their contents, and the dialog (within the
// screen's available width) so that they fit beside each other with the name
// column at least `name_width` wide.
void FitFileColumns(QFileDialog& dialog, int name_width) {
  auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (!view) return;
  QHeaderView* header = view->header();
  int others = 0;
  for (int column = 0; column < header->count(); ++column) {
    if (header->isSectionHidden(column)) continue;
    view->resizeColumnToContents(column);
    if (column > 0) others += header->sectionSize(column);
  }
  const int wanted = std::max(name_width, header->sectionSize(0));
  const int lacking = wanted + others - view->viewport()->width();
  if (lacking > 0) {
    int width = dialog.width() + lacking;
    if (const QScreen* screen = dialog.screen()) width = std::min(width, screen->availableGeometry().width());
    dialog.resize(width, dialog.height());
  }
  // The name column takes the room that is left.
  header->resizeSection(0, std::max(wanted, view->viewport()->width() - others));
}

}  // namespace

void PrepareQtFileDialog(QFileDialog& dialog, FileDialogMode mode, const QString& filter, const QString& folder,
                         const QString& name, const QString& caption) {
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setWindowTitle(mode == FileDialogMode::kOpen ? QStringLiteral("ファイルを開く")
                                                      : QStringLiteral("名前を付けて保存"));
  dialog.setAcceptMode(mode == FileDialogMode::kOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(mode == FileDialogMode::kOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setNameFilters(QtNameFilters(filter));
  dialog.setProxyModel(new JapaneseFileColumns(&dialog));
  if (!folder.isEmpty()) dialog.setDirectory(folder);
  if (!caption.isEmpty()) dialog.setWindowTitle(caption);
  if (!name.isEmpty()) dialog.selectFile(name);
  // Each folder's size, type and date texts are known only once it is read.
  const int name_width = dialog.fontMetrics().horizontalAdvance(QString(24, QLatin1Char('x')));
  if (auto* model = dialog.findChild<QFileSystemModel*>()) {
    QObject::connect(model, &QFileSystemModel::directoryLoaded, &dialog,
                     [&dialog, name_width] { FitFileColumns(dialog, name_width); });
  }
}

std::optional<QString> QtFileDialog::Show(FileDialogMode mode, const QString& filter) {
  QFileDialog dialog(parent);
  PrepareQtFileDialog(dialog, mode, filter, folder, name, caption);
  name.clear();
  caption.clear();
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty() || chosen.front().isEmpty()) return std::nullopt;
  folder = QFileInfo(chosen.front()).absolutePath();
  return chosen.front();
}
