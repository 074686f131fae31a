#include "editor/window/editor_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <ostream>
#include <sstream>

#include "editor/canvas/canvas_geometry.h"
#include "editor/canvas/tool_buttons.h"
#include "editor/document/document.h"
#include "editor/window/clipboard_commands.h"
#include "editor/window/file_commands.h"
#include "editor/window/mirror_mark.h"
#include "editor/window/palette_watch.h"
#include "editor/window/picture_commands.h"
#include "editor/window/picture_dialogs.h"
#include "editor/window/render.h"
#include "editor/window/selection_mark.h"
#include "editor/window/startup_palettes.h"
#include "editor/window/tiled_view.h"
#include "toolkit/accessible.h"
#include "toolkit/focus_ring.h"
#include "toolkit/pictures.h"

namespace {

QString Caption() { return QCoreApplication::translate("EditorWindow", kEditorCaption.toUtf8().constData()); }

}  // namespace

EditorWindow::EditorWindow(FileDialog& dialog, const QString& program_folder, std::ostream& problems,
                           const QString& user_folder, Settings* settings)
    : WindowFrame(kEditorWidth, kEditorHeight, Caption()),
      ownSettings_(settings ? nullptr : std::make_unique<Settings>(QString(), problems)),
      settings_(settings ? *settings : *ownSettings_),
      files_(dialog, settings_,
             {{kDesignFilter, kDesignFolderSetting},
              {QString(), kPictureFolderSetting, PictureFilter},
              {kBmpFilter, kBmpFolderSetting},
              {kPngFilter, kPngFolderSetting}}),
      fileDialog_(files_),
      pngScale_(kClipboardPictureScale),
      folder_(program_folder),
      userFolder_(user_folder),
      problems_(problems) {
  setObjectName("frmMain");

  picSmall = new PictureSurface(this, kThumbnailSize, kThumbnailSize);
  picSmall->setObjectName("picSmall");
  picSmall->move(24, 24);
  SetAccessibleRole(*picSmall, QAccessible::Graphic);
  picSmall->setAccessibleName(QCoreApplication::translate("EditorWindow", "縮小表示"));
  picSmall->onMouseDown = [this](const SurfaceMouse& m) {
    if (m.button == kSecondaryButton) mnuCommands->popup(picSmall->mapToGlobal(QPoint(int(m.x), int(m.y))));
  };

  side_ = MakeSideControls(this, {
                                     [this](Int16 tool) { Show(ChooseTool(document_, tool)); },
                                     [this](Int16 index) { Show(ChooseColor(document_, index)); },
                                     [this] { Show(SwitchPalette(document_)); },
                                 });

  cmdDataOpen =
      MakeCommandButton(this, QRect(20, 300, 93, 33), QCoreApplication::translate("EditorWindow", "データ読込(&O)"));
  cmdDataOpen->setObjectName("cmdDataOpen");
  cmdDataSave =
      MakeCommandButton(this, QRect(20, 340, 93, 33), QCoreApplication::translate("EditorWindow", "データ保存(&D)"));
  cmdDataSave->setObjectName("cmdDataSave");

  picMain = new PictureSurface(this, kCanvasSize, kCanvasSize);
  picMain->setObjectName("picMain");
  picMain->move(236, 28);
  picMain->layout = CanvasPixelAt;
  SetAccessibleRole(*picMain, QAccessible::Canvas);
  picMain->setAccessibleName(QCoreApplication::translate("EditorWindow", "キャンバス"));
  // Tab reaches the canvas, a click does not: the mouse leaves it as it was.
  picMain->setFocusPolicy(Qt::TabFocus);
  picMain->installEventFilter(this);
  new FocusRing(picMain);
  picMain->onMouseDown = [this](const SurfaceMouse& m) { CanvasMouseDown(m); };
  picMain->onMouseMove = [this](const SurfaceMouse& m) { CanvasMouseMove(m); };
  picMain->onMouseUp = [this](const SurfaceMouse& m) { CanvasMouseUp(m); };

  lblPos = new Label(this, QRect(244, 336, 49, 13), "0 , 0");
  lblPos->setObjectName("lblPos");
  // A fixed size: a new text then asks the window for no new layout.
  lblPos->setFixedSize(lblPos->size());
  StyleLightLabel(*lblPos);

  cmdSave =
      MakeCommandButton(this, QRect(540, 344, 89, 29), QCoreApplication::translate("EditorWindow", "BMP保存(&S)"));
  cmdSave->setObjectName("cmdSave");

  connect(cmdDataOpen, &QPushButton::clicked, this, WindowCommand(CommandId::kOpenDesign));
  connect(cmdDataSave, &QPushButton::clicked, this, [this] { Save(::SaveDesignAs); });
  connect(cmdSave, &QPushButton::clicked, this, WindowCommand(CommandId::kExportBmp));
  onBackgroundRelease = [this](int) { DrawPic(); };

  picMirror = new MirrorMark(picMain, picSmall, document_.s);
  picSelection = new SelectionMark(picMain, document_.selection);
  picCursor = new SelectionMark(
      picMain,
      [this]() -> std::optional<CellRect> {
        if (!picMain->hasFocus()) return std::nullopt;
        return CellRect{keyCursor_.x, keyCursor_.y, keyCursor_.x, keyCursor_.y};
      },
      "picCursor");
  // Tab goes through the load and save buttons (the first focus, as ever),
  // the tools, the canvas, the palette switch, the swatches and the BMP button.
  QWidget* previous = cmdDataSave;
  auto then = [&previous](QWidget* next) {
    setTabOrder(previous, next);
    previous = next;
  };
  for (PictureBox* b : side_.picPen) then(b);
  then(picMain);
  then(side_.picPChange);
  for (PictureBox* b : side_.picPalette) then(b);
  then(cmdSave);
  mnuCommands = new QMenu(this);
  mnuCommands->setObjectName("mnuCommands");
  BuildMenu();
  picMirror->Show();

  AcceptDroppedFiles(
      *this, [this](const QString& path) { LoadDesignFile(path); },
      [this](const QString& path) {
        ImportPictureFile(this, PaletteInUse(document_.s), path, ImportAction(), &diffuse_);
      });
}

void EditorWindow::StartUp() {
  // The window maps first; all below is done before its first frame, which
  // the event loop paints.
  if (!RestorePosition(settings_, kEditorPositionSetting, *this)) CenterOnScreen();
  show();
  const std::string palette_problems = LoadPaletteSet(document_.s, userFolder_, folder_, problems_);
  StartDocument(document_);
  ShowCaption();
  ShowPalette(side_, document_.s);
  if (const std::optional<int> mode = IntSetting(settings_, kMirrorSetting);
      mode && *mode >= 0 && *mode < kMirrorModeCount)
    SetMirrorMode(document_, *mode);
  SetSeamless(document_, BoolSetting(settings_, kSeamlessSetting).value_or(false));
  picMirror->Show();
  if (const std::optional<int> scale = IntSetting(settings_, kPngScaleSetting); scale && IsPngScale(*scale))
    pngScale_ = *scale;
  pngTransparent_ = BoolSetting(settings_, kPngTransparentSetting).value_or(false);
  diffuse_ = BoolSetting(settings_, kDiffuseSetting).value_or(false);

  const QDir pic(QDir(folder_).filePath("pic"));
  auto load = [&](const QString& name) {
    const QImage picture = LoadBmp(pic.filePath(name));
    if (picture.isNull())
      problems_
          << pic.filePath(name).toStdString()
          << QCoreApplication::translate("EditorWindow", ": 見つからないか、BMP 画像として読めません。").toStdString()
          << '\n';
    return picture;
  };
  for (std::size_t i = 0; i < kToolButtons.size(); ++i)
    side_.picPen[i]->SetPicture(load(QString::fromUtf8(kToolButtons[i].picture)));
  side_.picPChange->SetPicture(load("ch.bmp"));
  SetBackgroundPicture(load("bg.bmp"));
  const QString icon = QDir(folder_).filePath("tessimo.png");
  if (QFileInfo::exists(icon)) setWindowIcon(PngIcon(icon));
  if (BoolSetting(settings_, kTilesOpenSetting).value_or(false)) {
    ToggleTiledView();
    activateWindow();  // the keys go to the editor, as at any start
  }
  DrawPic();
  ShowPaletteProblems(this, palette_problems);
  toldProblems_ = StampedProblems(palette_problems, userFolder_, folder_);
  // From now on the palette folder is followed (the watch is the window's child).
  new PaletteWatch(this, userFolder_, folder_, [this](bool writing) { return FollowPalettes(writing); });
}

bool EditorWindow::FollowPalettes(bool may_be_writing) {
  EditorState read;
  std::ostringstream lines;
  const std::string problems = LoadPaletteSet(read, userFolder_, folder_, lines);
  if (!problems.empty() && may_be_writing) return false;
  const Shows shows = ReloadPalettes(document_, read.PalColor, read.PaletteCount);
  // Each faulty file is told of once when it appears or changes, not again
  // for every look at the folder nor for a change of another file.
  const std::vector<std::string> stamped = StampedProblems(problems, userFolder_, folder_);
  const std::string untold = UntoldProblems(stamped, toldProblems_);
  if (!untold.empty()) {
    problems_ << untold;
    ShowPaletteProblems(this, untold, false);
  }
  toldProblems_ = stamped;
  Show(shows);
  return true;
}

void EditorWindow::RememberWindows() {
  QVariantMap values{
      {kTilesOpenSetting, frmTiles && frmTiles->isVisible()},
      {kPngScaleSetting, pngScale_},
      {kPngTransparentSetting, pngTransparent_},
      {kDiffuseSetting, diffuse_},
      {kMirrorSetting, int{document_.s.MirrorMode}},
      {kSeamlessSetting, document_.s.Seamless},
      {kEditorPositionSetting, frameGeometry()},
  };
  // A view never opened keeps the scale and place it was left with; an open one
  // has a place once it was put beside the editor or back where it was.
  if (frmTiles) values.insert(kTilesScaleSetting, frmTiles->picTiles->cellSize);
  if (frmTiles && frmTiles->testAttribute(Qt::WA_Moved))
    values.insert(kTilesPositionSetting, frmTiles->frameGeometry());
  settings_.Set(values);
}

void EditorWindow::DrawPic() {
  ++renders_;
  // Floating cells show over the design; only the cells whose colour
  // changed since the last render are redrawn.
  CellStore laid;
  const CellStore& shown = ShownDesign(document_, laid);
  RenderDesign(shown, PaletteInUse(document_.s), *picMain, *picSmall, shownCells_);
  if (frmTiles) frmTiles->Render(shown);
}

void EditorWindow::Show(Shows shows) {
  if (shows & kShowPalette) ShowPalette(side_, document_.s);
  if (shows & kShowColor) ShowColor(side_, document_.s);
  if (shows & kShowTool) ShowTool(side_, document_.s, document_.selection.tool);
  if (shows & kShowSelection) picSelection->Show();
  if (shows & (kShowTool | kShowSelection)) ShowRegionTool();
  if (shows & kShowMirror) picMirror->Show();
  if (shows & kShowDesign) DrawPic();
  if (shows & (kShowDesign | kShowPalette)) ShowKeyCursor();
  ShowCaption();
}

void EditorWindow::ShowCaption() {
  const std::string name = FileName(document_);
  // "[*]" is the modified mark's place, also while there is no file yet.
  const QString caption = name.empty()
                              ? Caption() + "[*]"
                              : Caption() + " - " + QFile::decodeName(QByteArray::fromStdString(name)) + "[*]";
  if (windowTitle() != caption) setWindowTitle(caption);
  setWindowModified(IsModified(document_));
}

void EditorWindow::LoadDesignFile(const QString& path) {
  const Shows shows = ::LoadDesignFile(this, document_, path);
  if (shows != kShowNothing) AddRecentDesign();
  Show(shows);
}

void EditorWindow::AddRecentDesign() { AddRecentFile(settings_, kRecentDesignsSetting, DesignPath(document_)); }

void EditorWindow::ShowRecentFiles() {
  FillRecentMenu(*mnuRecent, RecentFiles(settings_, kRecentDesignsSetting), [this](const QString& path) {
    // A file gone since the menu opened warns as any load does.
    LoadDesignFile(path);
  });
}
