#include "editor/window/editor_window.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <ostream>

#include "editor/model/palette_set.h"
#include "editor/window/render.h"
#include "toolkit/files.h"

namespace {

// Top-left corners of the tool buttons, by row of the tool panel.
QPoint ToolPosition(int i) {
  if (i <= 2) return {24 + 32 * i, 124};
  if (i <= 8) return {24 + 32 * (i - 3), 156};
  if (i <= 13) return {24 + 32 * (i - 9), 188};
  if (i <= 17) return {24 + 32 * (i - 14), 220};
  return {24, 252};
}

QString TwoDigits(int i) { return QString::number(i / 10) + QString::number(i % 10); }

}  // namespace

QString ToolName(int tool) {
  static const char* const kNames[kToolCount] = {
      "ドットペン", "2×2ペン", "3×3ペン", "塗りつぶし", "縦じま", "横じま", "チェック", "水玉", "全面塗り",
      "四角形", "楕円", "塗りつぶし四角形", "塗りつぶし楕円", "直線", "ハートスタンプ", "星スタンプ",
      "円スタンプ", "四角スタンプ", "元に戻す"};
  return QString::fromUtf8(kNames[tool]);
}

EditorWindow::EditorWindow(FileDialog& dialog, const QString& program_folder, std::ostream& problems)
    : WindowFrame(677, 379, kEditorCaption), CMD(dialog), folder_(program_folder), problems_(problems) {
  setObjectName("frmMain");

  picSmall = new PictureSurface(this, kThumbnailSize, kThumbnailSize);
  picSmall->setObjectName("picSmall");
  picSmall->move(24, 24);
  picSmall->setAccessibleName("縮小表示");

  for (int i = 0; i < kToolCount; ++i) {
    auto* b = new PictureBox(this, QRect(ToolPosition(i), QSize(32, 32)));
    b->setObjectName(QString("picPen%1").arg(i));
    b->setAccessibleName(ToolName(i));
    b->setToolTip(ToolName(i));
    b->onRelease = [this, i](int) { ChooseTool(static_cast<Int16>(i)); };
    picPen[static_cast<std::size_t>(i)] = b;
  }

  cmdDataOpen = MakeCommandButton(this, QRect(20, 300, 93, 33), "データ読込(&O)");
  cmdDataOpen->setObjectName("cmdDataOpen");
  cmdDataSave = MakeCommandButton(this, QRect(20, 340, 93, 33), "データ保存(&D)");
  cmdDataSave->setObjectName("cmdDataSave");

  picMain = new PictureSurface(this, kCanvasSize, kCanvasSize);
  picMain->setObjectName("picMain");
  picMain->move(236, 28);
  picMain->layout = CanvasPixelAt;
  picMain->setAccessibleName("キャンバス");
  picMain->onMouseDown = [this](const SurfaceMouse& m) { CanvasMouseDown(m); };
  picMain->onMouseMove = [this](const SurfaceMouse& m) { CanvasMouseMove(m); };
  picMain->onMouseUp = [this](const SurfaceMouse& m) { CanvasMouseUp(m); };

  lblPos = new Label(this, QRect(244, 336, 49, 13), "0 , 0");
  lblPos->setObjectName("lblPos");
  StyleLightLabel(*lblPos);

  lblPalette = new Label(this, QRect(544, 8, 49, 21), "0 / 0");
  lblPalette->setObjectName("lblPalette");
  StyleLightLabel(*lblPalette);
  lblPalette->setToolTip("パレット切り替え");
  lblPalette->onRelease = [this](int) { SwitchPalette(); };

  picPChange = new PictureBox(this, QRect(552, 28, 32, 32));
  picPChange->setObjectName("picPChange");
  picPChange->setAccessibleName("パレット切り替え");
  picPChange->setToolTip("パレット切り替え");
  picPChange->onRelease = [this](int) { SwitchPalette(); };

  for (int i = 0; i < kPaletteSize; ++i) {
    auto* b = new PictureBox(this, QRect(552, 64 + 16 * i, 33, 13));
    b->setObjectName(QString("picPalette%1").arg(i));
    b->setAccessibleName(QString("色 %1").arg(i + 1));
    b->onClick = [this, i](int) { ChooseColor(static_cast<Int16>(i)); };
    picPalette[static_cast<std::size_t>(i)] = b;
  }

  cmdSave = MakeCommandButton(this, QRect(540, 344, 89, 29), "BMP保存(&S)");
  cmdSave->setObjectName("cmdSave");

  connect(cmdDataOpen, &QPushButton::clicked, this, [this] { LoadDesign(); });
  connect(cmdDataSave, &QPushButton::clicked, this, [this] { SaveDesign(); });
  connect(cmdSave, &QPushButton::clicked, this, [this] { ExportPicture(); });

  picPen[0]->SetBorder(1);
  picPalette[0]->SetBorder(1);
  onBackgroundRelease = [this](int) { DrawPic(); };

  const QString icon = QDir(folder_).filePath("tessimo.png");
  if (QFileInfo::exists(icon)) setWindowIcon(QIcon(icon));
}

void EditorWindow::StartUp() {
  for (int x = 0; x < kDesignSize; ++x)
    for (int y = 0; y < kDesignSize; ++y) s.CellMap[x][y] = 15;
  s.NowPalette = 0;
  LoadStartupPalettes(s, QFile::encodeName(folder_).toStdString(), problems_);
  ShowPalette();
  s.PenColor = 0;
  s.PenDown = false;
  s.PenMode = 0;

  const QDir pic(QDir(folder_).filePath("pic"));
  auto load = [&](const QString& name) {
    const QImage picture = LoadBmp(pic.filePath(name));
    if (picture.isNull()) problems_ << pic.filePath(name).toStdString() << ": missing or not a readable BMP picture\n";
    return picture;
  };
  for (int i = 0; i < kToolCount; ++i) picPen[static_cast<std::size_t>(i)]->SetPicture(load(TwoDigits(i) + ".bmp"));
  picPChange->SetPicture(load("ch.bmp"));
  SetBackgroundPicture(load("bg.bmp"));

  CenterOnScreen();
  show();
  DrawPic();
}

void EditorWindow::DrawPic() {
  // Only the cells whose colour changed since the last render are redrawn.
  RenderCanvas(s, *picMain, shownMain);
  RenderThumbnail(s, *picSmall, shownSmall);
}
