#include "editor/window/picture_commands.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeySequence>
#include <QMimeData>
#include <QUrl>

#include "editor/document/document.h"
#include "editor/window/picture_dialogs.h"
#include "toolkit/file_dialog.h"
#include "toolkit/message_box.h"
#include "toolkit/pictures.h"

namespace {

// The file's first local path, when the drop carries one.
QString DroppedFile(const QMimeData* data) {
  if (!data || !data->hasUrls() || data->urls().isEmpty()) return {};
  const QUrl url = data->urls().front();
  return url.isLocalFile() ? url.toLocalFile() : QString();
}

// Drops on a window, watched from outside so the window keeps its own events.
class DropFilter : public QObject {
 public:
  DropFilter(QWidget& window, std::function<void(const QString&)> load_design,
             std::function<void(const QString&)> import_picture)
      : QObject(&window), window_(window), load_(std::move(load_design)), import_(std::move(import_picture)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &window_) return false;
    if (event->type() == QEvent::DragEnter) {
      auto* drag = static_cast<QDragEnterEvent*>(event);
      if (!DroppedFile(drag->mimeData()).isEmpty()) drag->acceptProposedAction();
      return true;
    }
    if (event->type() == QEvent::Drop) {
      auto* drop = static_cast<QDropEvent*>(event);
      const QString path = DroppedFile(drop->mimeData());
      if (path.isEmpty()) return true;
      drop->acceptProposedAction();
      if (QFileInfo(path).suffix().compare("tsm", Qt::CaseInsensitive) == 0)
        load_(path);
      else
        import_(path);
      return true;
    }
    return false;
  }

 private:
  QWidget& window_;
  std::function<void(const QString&)> load_;
  std::function<void(const QString&)> import_;
};

}  // namespace

void ImportPictureFile(QWidget* parent, const Palette& palette, const QString& path, const ImportApply& apply,
                       bool* diffuse) {
  const PictureRead read = ReadPicture(path, palette[kPaperIndex]);
  if (read.image.isNull()) {
    ShowFileWarning(parent, FileAction::kImportPicture, path, read.error);
    return;
  }
  auto* dialog = new ImportDialog(parent, read.image, palette, false, read.clear);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  if (diffuse) dialog->diffuse->setChecked(*diffuse);
  QObject::connect(dialog, &QDialog::accepted, parent, [apply, dialog, diffuse] {
    if (diffuse) *diffuse = dialog->diffuse->isChecked();
    apply(dialog->Result(), dialog->newPalette->isChecked() ? std::optional(dialog->ShownPalette()) : std::nullopt);
  });
  dialog->open();
}

void ImportPicture(QWidget* parent, FileDialog& dialog, const Palette& palette, const ImportApply& apply,
                   bool* diffuse) {
  if (const std::optional<QString> path = dialog.Show(FileDialogMode::kOpen, PictureFilter()))
    ImportPictureFile(parent, palette, *path, apply, diffuse);
}

bool IsIconName(const QString& path) { return path.endsWith(".ico", Qt::CaseInsensitive); }

void ExportPng(QWidget* parent, FileDialog& files, const Document& d, int* last_scale, bool* last_transparent) {
  auto* dialog = new PngScaleDialog(parent);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->SetScale(*last_scale);
  dialog->transparent->setChecked(*last_transparent);
  QObject::connect(dialog, &QDialog::accepted, parent, [parent, &files, &d, dialog, last_scale, last_transparent] {
    const int scale = dialog->Scale();
    const bool clear = dialog->transparent->isChecked();
    *last_scale = scale;
    *last_transparent = clear;
    const std::optional<QString> path = files.Show(FileDialogMode::kSave, kPngFilter);
    if (!path) return;
    CellStore laid;
    DesignCells cells;
    CopyDesign(ShownDesign(d, laid), cells);
    const Palette& palette = PaletteInUse(d.s);
    QString error;
    const bool saved = IsIconName(*path) ? SaveIco(DesignIcons(cells, palette, clear), *path, &error)
                                         : SavePng(DesignImage(cells, palette, scale, clear), *path, &error);
    if (!saved) ShowFileWarning(parent, FileAction::kExportPng, *path, error);
  });
  dialog->open();
}

void AcceptDroppedFiles(QWidget& window, std::function<void(const QString&)> load_design,
                        std::function<void(const QString&)> import_picture) {
  window.setAcceptDrops(true);
  window.installEventFilter(new DropFilter(window, std::move(load_design), std::move(import_picture)));
}
