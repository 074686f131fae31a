#include "palettemaker/palette_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <iostream>

#include "common/known_palettes.h"
#include "common/palette_file.h"
#include "palettemaker/palette_import.h"
#include "palettemaker/picture_colors.h"
#include "toolkit/pictures.h"
#include "toolkit/controls.h"
#include "toolkit/files.h"
#include "toolkit/message_box.h"
#include "toolkit/palette_folder.h"
#include "toolkit/save_question.h"

PaletteWindow::PaletteWindow(FileDialog& dialog, const QString& program_folder, const QString& user_folder,
                             const QString& bundled_folder, Settings* settings)
    : WindowFrame(362, 276, kPaletteMakerCaption), CMD(dialog), userFolder(user_folder), bundledFolder(bundled_folder),
      ownSettings_(settings ? nullptr : std::make_unique<Settings>(QString(), std::cerr)),
      settings_(settings ? *settings : *ownSettings_) {
  setObjectName("frmMain");

  picDisp = new PictureBox(this, QRect(16, 12, 89, 69));
  picDisp->setObjectName("picDisp");
  picDisp->setAccessibleName("編集中の色");

  struct Row {
    QLineEdit*& box;
    QScrollBar*& bar;
    Component component;
    const char* box_name;
    const char* bar_name;
    const char* accessible;
    int top;
  };
  const std::array<Row, 3> rows = {{
      {txtR, SCR, Component::kRed, "txtR", "SCR", "赤", 12},
      {txtG, SCG, Component::kGreen, "txtG", "SCG", "緑", 36},
      {txtB, SCB, Component::kBlue, "txtB", "SCB", "青", 60},
  }};
  for (const Row& row : rows) {
    row.box = MakeTextBox(this, QRect(116, row.top, 37, 18), "0");
    row.box->setObjectName(row.box_name);
    row.box->setAccessibleName(QString::fromUtf8(row.accessible));
    row.bar = MakeScrollBar(this, QRect(160, row.top, 137, 17), 0, 255, 1, 10);
    row.bar->setObjectName(row.bar_name);
    row.bar->setAccessibleName(QString::fromUtf8(row.accessible));
    boxes[static_cast<std::size_t>(row.component)] = row.box;
    bars[static_cast<std::size_t>(row.component)] = row.bar;
  }

  txtValue = MakeTextBox(this, QRect(180, 88, 117, 18), "0");
  txtValue->setObjectName("txtValue");
  txtValue->setAccessibleName("色の値");

  cmdOpen = MakeCommandButton(this, QRect(224, 116, 73, 25), "開く(&O)");
  cmdOpen->setObjectName("cmdOpen");
  cmdSave = MakeCommandButton(this, QRect(224, 148, 73, 25), "保存(&S)");
  cmdSave->setObjectName("cmdSave");

  for (int i = 0; i < kPaletteSize; ++i) {
    auto* b = new PictureBox(this, QRect(312, 12 + 16 * i, 33, 13));
    b->setObjectName(QString("picPalette%1").arg(i));
    b->setAccessibleName(QString("色 %1").arg(i + 1));
    b->onClick = [this, i] {
      SelectSwatch(maker, static_cast<Int16>(i));
      ShowModified();
    };
    picPalette[static_cast<std::size_t>(i)] = b;
  }

  // The user's edits go to the core, which runs the whole chain of updates
  // and reports each control to show; setting a control to what the core
  // shows is no edit.
  for (const Row& row : rows) {
    const Component k = row.component;
    connect(row.box, &QLineEdit::textChanged, this, [this, k](const QString& text) {
      if (showing) return;
      BoxEdited(maker, k, text.toStdString());
      ShowModified();
    });
    connect(row.bar, &QScrollBar::valueChanged, this, [this, k](int position) {
      if (showing) return;
      BarMoved(maker, k, position);
      ShowModified();
    });
  }
  maker.onShow = [this](ControlChange change) { ShowControl(change); };
  connect(cmdOpen, &QPushButton::clicked, this, [this] { OpenPalette(); });
  connect(cmdSave, &QPushButton::clicked, this, [this] { SavePalette(); });

  BuildMenu();
  for (QWidget* control : std::initializer_list<QWidget*>{txtR, SCR, txtG, SCG, txtB, SCB, txtValue})
    control->installEventFilter(this);

  const QString icon = QDir(program_folder).filePath("tintsmith.png");
  if (QFileInfo::exists(icon)) setWindowIcon(QIcon(icon));
  RestorePosition(settings_, kPaletteWindowSetting, *this);
}

void PaletteWindow::RememberFile(const QString& path) {
  settings_.Set(kPaletteFolderSetting, QFileInfo(path).absolutePath());
  AddRecentFile(settings_, kRecentPalettesSetting, path);
}

void PaletteWindow::BuildMenu() {
  mnuPalette = new QMenu(this);
  mnuPalette->setObjectName("mnuPalette");
  auto add = [this](QMenu* menu, const QString& text, const QKeySequence& key, std::function<void()> run) {
    QAction* action = menu->addAction(text);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setShortcutVisibleInContextMenu(true);
    addAction(action);
    connect(action, &QAction::triggered, this, [this, run = std::move(run)] {
      run();
      ShowModified();
    });
    return action;
  };
  add(mnuPalette, "元に戻す", QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { UndoPalette(maker); });
  QAction* redo = add(mnuPalette, "やり直す", QKeySequence(Qt::CTRL | Qt::Key_Y), [this] { RedoPalette(maker); });
  redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  mnuPalette->addSeparator();
  add(mnuPalette, "画像から色を取る…", QKeySequence(Qt::CTRL | Qt::Key_I), [this] { TakePictureColors(); });
  QMenu* known = mnuPalette->addMenu("よく知られたパレット");
  known->setObjectName("mnuKnownPalettes");
  for (int i = 0; i < kKnownPaletteCount; ++i) {
    const KnownPalette& p = kKnownPalettes[static_cast<std::size_t>(i)];
    add(known, QString::fromUtf8(p.name), QKeySequence(Qt::CTRL | (Qt::Key_1 + i)),
        [this, &p] { SetPalette(maker, p.colors); });
  }
  mnuPalette->addSeparator();
  add(mnuPalette, "開く…", QKeySequence(Qt::CTRL | Qt::Key_O), [this] { OpenPalette(); });
  // The recent palettes, filled afresh each time the submenu opens, so that a
  // file gone since shows so.
  mnuRecent = mnuPalette->addMenu("最近使ったファイル");
  mnuRecent->setObjectName("mnuRecent");
  connect(mnuRecent, &QMenu::aboutToShow, this, [this] {
    FillRecentMenu(*mnuRecent, RecentFiles(settings_, kRecentPalettesSetting),
                   [this](const QString& path) { OpenPaletteFile(path); });
  });
  add(mnuPalette, "保存…", QKeySequence(Qt::CTRL | Qt::Key_S), [this] { SavePalette(); });

  // F10 opens the menu, as in the editor.
  auto* open_menu = new QAction(this);
  open_menu->setObjectName("openPaletteMenu");
  open_menu->setShortcut(QKeySequence(Qt::Key_F10));
  open_menu->setShortcutContext(Qt::WindowShortcut);
  connect(open_menu, &QAction::triggered, this, [this] { PopUpMenu(); });
  addAction(open_menu);
}

void PaletteWindow::PopUpMenu() { mnuPalette->popup(picDisp->mapToGlobal(QPoint(0, picDisp->height()))); }

void PaletteWindow::contextMenuEvent(QContextMenuEvent* event) {
  if (event->reason() == QContextMenuEvent::Keyboard)
    PopUpMenu();
  else
    mnuPalette->popup(event->globalPos());
  event->accept();
}

bool PaletteWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    // A box's own undo would undo its text alone; the palette's takes the keys.
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
        key->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y)) {
      event->ignore();
      return true;
    }
  }
  if (event->type() == QEvent::ContextMenu &&
      static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
    PopUpMenu();
    return true;
  }
  return WindowFrame::eventFilter(watched, event);
}

void PaletteWindow::TakePictureColors() {
  if (const std::optional<QString> path = CMD.Show(FileDialogMode::kOpen, PictureFilter()))
    TakePictureColorsFile(*path);
}

void PaletteWindow::TakePictureColorsFile(const QString& path) {
  QString error;
  const std::optional<Palette> colors = PictureColors(path, &error);
  if (!colors) return ShowFileWarning(this, FileAction::kImportPicture, path, error);
  SetPalette(maker, *colors);
  ShowModified();
}

void PaletteWindow::ShowControl(ControlChange change) {
  const auto at = static_cast<std::size_t>(change.index);
  showing = true;
  switch (change.control) {
    case Control::kText: SetText(*boxes[at], QString::fromStdString(maker.shown.text[at])); break;
    case Control::kBar: SetValue(*bars[at], maker.shown.bar[at]); break;
    case Control::kPreview: picDisp->SetBackColor(maker.shown.preview); break;
    case Control::kValue: SetText(*txtValue, QString::number(maker.shown.value)); break;
    case Control::kSwatch: picPalette[at]->SetBackColor(maker.s.PalValue[at]); break;
  }
  showing = false;
}

void PaletteWindow::ShowCaption() {
  // "[*]" is the modified mark's place; one in the name itself is written twice.
  QString name = QFileInfo(file).fileName();
  setWindowTitle(kPaletteMakerCaption + " - " + name.replace("[*]", "[*][*]") + "[*]");
  ShowModified();
}

void PaletteWindow::ShowModified() {
  if (!file.isEmpty()) setWindowModified(IsModified(maker));
}

void PaletteWindow::OpenPalette() {
  const QString remembered = settings_.Value(kPaletteFolderSetting).toString();
  if (QFileInfo(remembered).isDir()) CMD.folder = remembered;
  if (const std::optional<QString> path = CMD.Show(FileDialogMode::kOpen, kPaletteFilter)) OpenPaletteFile(*path);
}

void PaletteWindow::OpenPaletteFile(const QString& path) {
  OfferLeftCopy(this, path);
  // Read whole into a copy first: a short or bad file changes nothing.
  const PaletteImport read = ImportPaletteFile(QFile::encodeName(path).toStdString());
  if (!read.ok) {
    ShowFileWarning(this, FileAction::kOpenPalette, path, QString::fromStdString(read.error));
    return;
  }
  LoadPalette(maker, read.palette.values);
  file = path;
  RememberFile(path);
  ShowCaption();
}

bool PaletteWindow::SavePalette() {
  // Saved palettes belong where the editor reads them; a folder made now
  // starts with the bundled palettes, so one saved there replaces only its own.
  // The dialog offers the palette's own file, else the folder's next free name,
  // else the folder palettes were last opened from or saved to.
  QString error;
  const QString remembered = settings_.Value(kPaletteFolderSetting).toString();
  if (!userFolder.isEmpty() && !MakeUserPaletteFolder(userFolder, bundledFolder, &error)) {
    ShowFileWarning(this, FileAction::kSavePalette, userFolder, error);
    error.clear();
  } else if (!file.isEmpty()) {
    CMD.folder = QFileInfo(file).absolutePath();
    CMD.name = QFileInfo(file).fileName();
  } else if (!userFolder.isEmpty()) {
    CMD.folder = userFolder;
    if (const int free = NextFreePaletteNumber(userFolder); free >= 0)
      CMD.name = QString::fromStdString(PaletteFileName(free));
  } else if (QFileInfo(remembered).isDir()) {
    CMD.folder = remembered;
  }
  if (!userFolder.isEmpty() && QFileInfo(CMD.folder) == QFileInfo(userFolder)) CMD.caption = PaletteSaveCaption();
  const std::optional<QString> path = CMD.Show(FileDialogMode::kSave, kPaletteFilter);
  if (!path) return false;
  if (!SaveFileAtomically(*path, QByteArray::fromStdString(PaletteFileText(maker.s.PalValue)), &error)) {
    ShowFileWarning(this, FileAction::kSavePalette, *path, error);
    return false;
  }
  MarkSaved(maker);
  file = *path;
  RememberFile(*path);
  ShowCaption();
  return true;
}

void PaletteWindow::closeEvent(QCloseEvent* event) {
  const bool close = !IsModified(maker) ||
                     MayCloseUnsaved(this, "パレットは保存されていません。保存しますか？", [this] { return SavePalette(); });
  event->setAccepted(close);
  if (close) RememberPosition(settings_, kPaletteWindowSetting, *this);
}
