#include "editor/window/picture_commands.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeySequence>
#include <QMimeData>
#include <QUrl>
#include <memory>

#include "editor/document/document.h"
#include "editor/window/picture_dialogs.h"
#include "toolkit/file_dialog.h"
#include "toolkit/long_work.h"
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

// A picture import's work: the worker writes the outcome, read on the
// window's thread once it has ended.
struct ImportWork {
  QString path;
  ColorValue paper = 0;
  QString error;  // the warning's reason; null when read
  PreparedPicture prepared;
};

// Reads and prepares the picture on the worker thread, stopping early once cancelled.
void Prepare(ImportWork& work, WorkProgress& progress) {
  PictureRead read = ReadPicture(work.path, work.paper, ReadSteps(progress, kPictureDecodeSteps));
  if (progress.cancelled) return;
  if (read.image.isNull()) {
    work.error = read.error.isNull() ? QString("") : read.error;
    return;
  }
  work.prepared = PreparePicture(read.image, read.clear, progress);
}

// The import dialog of a prepared picture over `parent`, as ImportPictureFile describes.
void OpenImportDialog(QWidget* parent, const PreparedPicture& prepared, const Palette& palette,
                      const ImportApply& apply, bool* diffuse) {
  auto* dialog = new ImportDialog(parent, prepared, palette);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  if (diffuse) dialog->diffuse->setChecked(*diffuse);
  QObject::connect(dialog, &QDialog::accepted, parent, [apply, dialog, diffuse] {
    if (diffuse) *diffuse = dialog->diffuse->isChecked();
    apply(dialog->Result(), dialog->newPalette->isChecked() ? std::optional(dialog->ShownPalette()) : std::nullopt);
  });
  dialog->open();
}

}  // namespace

void ImportPictureFile(QWidget* parent, const Palette& palette, const QString& path, const ImportApply& apply,
                       bool* diffuse) {
  auto work = std::make_shared<ImportWork>();
  work->path = path;
  work->paper = palette[kPaperIndex];
  RunLongWork(
      parent, kPictureProgressTexts, [work](WorkProgress& progress) { Prepare(*work, progress); },
      [parent, palette, apply, diffuse, work] {
        if (!work->error.isNull()) return ShowFileWarning(parent, FileAction::kImportPicture, work->path, work->error);
        OpenImportDialog(parent, work->prepared, palette, apply, diffuse);
      });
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
    const bool icon = IsIconName(*path);
    const bool saved = icon ? SaveIco(DesignIcons(cells, palette, clear), *path, &error)
                            : SavePng(DesignImage(cells, palette, scale, clear), *path, &error);
    if (!saved) ShowFileWarning(parent, icon ? FileAction::kExportIco : FileAction::kExportPng, *path, error);
  });
  dialog->open();
}

void AcceptDroppedFiles(QWidget& window, std::function<void(const QString&)> load_design,
                        std::function<void(const QString&)> import_picture) {
  window.setAcceptDrops(true);
  window.installEventFilter(new DropFilter(window, std::move(load_design), std::move(import_picture)));
}
