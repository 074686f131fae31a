#include "editor/window/file_commands.h"

#include <QFile>

#include "editor/document/document.h"
#include "editor/model/design_file.h"
#include "editor/window/render.h"
#include "toolkit/file_dialog.h"
#include "toolkit/files.h"
#include "toolkit/left_copy_offer.h"
#include "toolkit/message_box.h"
#include "toolkit/pictures.h"

QString DesignPath(const Document& d) { return QFile::decodeName(QByteArray::fromStdString(d.path)); }

std::string DocumentPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

Shows LoadDesignFile(QWidget* parent, Document& d, const QString& path) {
  OfferLeftCopy(parent, path);
  // Read whole into a copy first: a bad file changes nothing.
  const DesignReadResult read = ReadDesignFile(DocumentPath(path));
  if (!read.ok) {
    ShowFileWarning(parent, FileAction::kLoadDesign, path, QString::fromStdString(read.error));
    return kShowNothing;
  }
  return LoadDesign(d, read.design, DocumentPath(path));
}

Shows LoadDesign(QWidget* parent, FileDialog& dialog, Document& d) {
  const std::optional<QString> path = dialog.Show(FileDialogMode::kOpen, kDesignFilter);
  return path ? LoadDesignFile(parent, d, *path) : kShowNothing;
}

namespace {

bool WriteDesign(QWidget* parent, Document& d, const QString& path) {
  QString error;
  if (!SaveFileAtomically(path, QByteArray::fromStdString(DesignFileText(d.s)), &error)) {
    ShowFileWarning(parent, FileAction::kSaveDesign, path, error);
    return false;
  }
  MarkSavedAs(d, DocumentPath(path));
  return true;
}

}  // namespace

bool SaveDesignAs(QWidget* parent, FileDialog& dialog, Document& d) {
  const std::optional<QString> path = dialog.Show(FileDialogMode::kSave, kDesignFilter);
  return path && WriteDesign(parent, d, *path);
}

bool SaveDesign(QWidget* parent, FileDialog& dialog, Document& d) {
  if (d.path.empty()) return SaveDesignAs(parent, dialog, d);
  return WriteDesign(parent, d, DesignPath(d));
}

void ExportBmp(QWidget* parent, FileDialog& dialog, const Document& d) {
  const std::optional<QString> path = dialog.Show(FileDialogMode::kSave, kBmpFilter);
  if (!path) return;
  SurfaceImage picture = MakeSurfaceImage(kCanvasSize, kCanvasSize, 0);
  CellStore laid;
  DrawCanvas(ShownDesign(d, laid), PaletteInUse(d.s), picture);
  QString error;
  if (!SaveBmp(picture.image, *path, &error)) ShowFileWarning(parent, FileAction::kExportBmp, *path, error);
}
