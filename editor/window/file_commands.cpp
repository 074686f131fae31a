// Loading and saving design files, and exporting the canvas as a BMP picture.
#include <QFile>
#include <QFileInfo>
#include <fstream>

#include "editor/model/design_file.h"
#include "editor/window/editor_window.h"
#include "editor/window/render.h"
#include "toolkit/files.h"

void EditorWindow::LoadDesign() {
  if (const std::optional<QString> path = CMD.Show(FileDialogMode::kOpen, kDesignFilter)) LoadDesignFile(*path);
}

void EditorWindow::LoadDesignFile(const QString& path) {
  // Read whole into a copy first: a bad file changes nothing.
  DesignReadResult read;
  if (QFileInfo(path).isFile()) {
    std::ifstream file(QFile::encodeName(path).toStdString(), std::ios::binary);
    if (file) read = ReadDesign(file);
  }
  if (!read.ok) {
    ShowWarning(this, QString("デザインファイルを読み込めませんでした。\n%1").arg(path));
    return;
  }
  ApplyDesign(s, read.design);
  ShowPalette();
  DrawPic();
}

void EditorWindow::SaveDesign() {
  if (const std::optional<QString> path = CMD.Show(FileDialogMode::kSave, kDesignFilter)) {
    QString error;
    if (!SaveFileAtomically(*path, QByteArray::fromStdString(DesignFileText(s)), &error))
      ShowWarning(this, QString("デザインファイルを保存できませんでした。\n%1\n%2").arg(*path, error));
  }
  DrawPic();
}

void EditorWindow::ExportPicture() {
  if (const std::optional<QString> path = CMD.Show(FileDialogMode::kSave, kBmpFilter)) {
    // Rendered afresh, so a preview left on the screen never reaches the file.
    SurfaceImage picture = MakeSurfaceImage(kCanvasSize, kCanvasSize, 0);
    DrawCanvas(s, picture);
    QString error;
    if (!SaveBmp(picture.image, *path, &error))
      ShowWarning(this, QString("BMPファイルを保存できませんでした。\n%1\n%2").arg(*path, error));
  }
  DrawPic();
}
