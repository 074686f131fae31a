#include "toolkit/file_dialog.h"

#include <QCoreApplication>
#include <QEvent>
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
    filters << QCoreApplication::translate("FileFilter", parts[i].toUtf8().constData()) + " (" + patterns.join(' ') +
                   ")";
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
      case 2:
        return folder ? QCoreApplication::translate("FileDialog", "フォルダー")
                      : QIdentityProxyModel::data(index, role);
      default: return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
    }
  }
};

// Sum of the widths of the file view's shown columns after the name.
int OtherColumnsWidth(const QHeaderView& header) {
  int others = 0;
  for (int column = 1; column < header.count(); ++column)
    if (!header.isSectionHidden(column)) others += header.sectionSize(column);
  return others;
}

// The name column takes the room the other columns leave, but never less
// than `name_width`.
void FillNameColumn(QTreeView& view, int name_width) {
  QHeaderView* header = view.header();
  header->resizeSection(0, std::max(name_width, view.viewport()->width() - OtherColumnsWidth(*header)));
}

// Widens the file view's columns to their contents, and the dialog (within the
// screen's available width) so that they fit beside each other with the name
// column at least `name_width` wide; the dialog is kept from being made
// narrower than the other columns and that name column need. Only a view on
// the screen is measured (a hidden one has neither rows laid out nor its width).
void FitFileColumns(QFileDialog& dialog, QTreeView& view, int name_width) {
  if (!view.isVisible()) return;
  QHeaderView* header = view.header();
  for (int column = 0; column < header->count(); ++column)
    if (!header->isSectionHidden(column)) view.resizeColumnToContents(column);
  const int others = OtherColumnsWidth(*header);
  const int frame = dialog.width() - view.viewport()->width();  // the dialog around the view's viewport
  const int screen = dialog.screen() ? dialog.screen()->availableGeometry().width() : QWIDGETSIZE_MAX;
  dialog.setMinimumWidth(std::min(screen, std::max(dialog.minimumWidth(), frame + name_width + others)));
  const int wanted = std::max(name_width, header->sectionSize(0));
  if (frame + wanted + others > dialog.width())
    dialog.resize(std::min(screen, frame + wanted + others), dialog.height());
  header->resizeSection(0, std::max(wanted, view.viewport()->width() - others));
}

// Fits the columns when the file view comes on the screen (a dialog that
// starts in the list view shows it later), and keeps the name column filling
// the view as the dialog is resized.
class FileColumnsFitter : public QObject {
 public:
  FileColumnsFitter(QFileDialog& dialog, QTreeView& view, int name_width)
      : QObject(&dialog), dialog_(dialog), view_(view), viewport_(view.viewport()), nameWidth_(name_width) {
    view.installEventFilter(this);
    viewport_->installEventFilter(this);
  }
  void Fit() { FitFileColumns(dialog_, view_, nameWidth_); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &view_ && event->type() == QEvent::Show) Fit();
    // The viewport kept from the start: the view may be part-destroyed when
    // its viewport's last events arrive.
    if (watched == viewport_ && event->type() == QEvent::Resize) FillNameColumn(view_, nameWidth_);
    return false;
  }

 private:
  QFileDialog& dialog_;
  QTreeView& view_;
  QWidget* viewport_;
  int nameWidth_;
};

}  // namespace

void PrepareQtFileDialog(QFileDialog& dialog, FileDialogMode mode, const QString& filter, const QString& folder,
                         const QString& name, const QString& caption) {
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setWindowTitle(mode == FileDialogMode::kOpen ? QCoreApplication::translate("FileDialog", "ファイルを開く")
                                                      : QCoreApplication::translate("FileDialog", "名前を付けて保存"));
  dialog.setAcceptMode(mode == FileDialogMode::kOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(mode == FileDialogMode::kOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setNameFilters(QtNameFilters(filter));
  dialog.setProxyModel(new JapaneseFileColumns(&dialog));
  if (!folder.isEmpty()) dialog.setDirectory(folder);
  if (!caption.isEmpty()) dialog.setWindowTitle(caption);
  if (!name.isEmpty()) dialog.selectFile(name);
  // Each folder's size, type and date texts are known only once it is read.
  const int name_width = dialog.fontMetrics().horizontalAdvance(QString(24, QLatin1Char('x')));
  auto* model = dialog.findChild<QFileSystemModel*>();
  auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (model && view) {
    auto* fitter = new FileColumnsFitter(dialog, *view, name_width);
    QObject::connect(model, &QFileSystemModel::directoryLoaded, fitter, [fitter] { fitter->Fit(); });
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
