#include "editor/window/picture_commands.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMimeData>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <atomic>
#include <memory>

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

// A picture import's work, shared by the window's thread and the worker:
// the worker writes the outcome, read on the window's thread once it has ended.
struct ImportWork {
  QString path;
  ColorValue paper = 0;
  std::atomic<bool> cancelled = false;
  std::atomic<int> step = 0;  // 0..kImportSteps
  QString error;              // the warning's reason; null when read
  PreparedPicture prepared;
};

constexpr int kImportSteps = 100;
constexpr int kDecodeSteps = 70;  // the bar's share of the decode; the scaling takes the rest

// Reads and prepares the picture on the worker thread, stopping early once cancelled.
void Prepare(ImportWork& work) {
  const auto decoding = [&work](qint64 done, qint64 size) {
    if (size > 0) work.step = static_cast<int>(kDecodeSteps * std::min(done, size) / size);
    return !work.cancelled;
  };
  PictureRead read = ReadPicture(work.path, work.paper, decoding);
  if (work.cancelled) return;
  if (read.image.isNull()) {
    work.error = read.error.isNull() ? QString("") : read.error;
    return;
  }
  int step = kDecodeSteps;
  work.step = step;
  work.prepared = PreparePicture(read.image, read.clear, [&] {
    step += (kImportSteps - kDecodeSteps) / 3;
    work.step = step;
    return !work.cancelled;
  });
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
  if (parent->findChild<QProgressDialog*>(kImportProgressName)) return;  // one import at a time
  auto work = std::make_shared<ImportWork>();
  work->path = path;
  work->paper = palette[kPaperIndex];
  // Shown once the work has taken kImportProgressDelay, a step of the bar
  // every poll; the busy cursor from the start until it goes.
  auto* progress =
      new QProgressDialog(QCoreApplication::translate("PictureCommands", "画像を読み込んでいます…"),
                          QCoreApplication::translate("PictureCommands", "キャンセル"), 0, kImportSteps, parent);
  progress->setObjectName(kImportProgressName);
  progress->setWindowTitle(QCoreApplication::translate("PictureCommands", "画像を取り込む"));
  progress->setWindowModality(Qt::WindowModal);
  progress->setAutoClose(false);
  progress->setAutoReset(false);
  progress->setMinimumDuration(kImportProgressDelay);
  progress->setValue(0);
  QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
  QObject::connect(progress, &QObject::destroyed, [work] {
    work->cancelled = true;  // the worker stops at its next look
    QGuiApplication::restoreOverrideCursor();
  });
  // The bar follows once the dialog shows (a step before then would show it
  // as soon as Qt guesses the rest will take long).
  auto* poll = new QTimer(progress);
  QObject::connect(poll, &QTimer::timeout, progress, [progress, work] {
    if (progress->wasCanceled()) return progress->deleteLater();
    if (progress->isVisible()) progress->setValue(work->step);
  });
  poll->start(kImportPollInterval);
  QObject::connect(progress, &QProgressDialog::canceled, progress, &QObject::deleteLater);
  QObject::connect(progress, &QDialog::rejected, progress, &QObject::deleteLater);  // Esc

  // The worker outlives a window that goes first, never the program.
  QThread* worker = QThread::create([work] { Prepare(*work); });
  worker->setObjectName(kImportWorkerName);
  worker->setParent(QCoreApplication::instance());
  QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, worker, [worker, work] {
    work->cancelled = true;
    worker->wait();
  });
  QObject::connect(worker, &QThread::finished, worker, &QObject::deleteLater);
  QObject::connect(worker, &QThread::finished, parent, [parent, palette, apply, diffuse, work, progress] {
    if (work->cancelled) return;  // the design and its history were never touched
    delete progress;
    if (!work->error.isNull()) return ShowFileWarning(parent, FileAction::kImportPicture, work->path, work->error);
    OpenImportDialog(parent, work->prepared, palette, apply, diffuse);
  });
  worker->start();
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
