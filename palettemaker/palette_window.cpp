#include "palettemaker/palette_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <iostream>

#include "common/known_palettes.h"
#include "common/palette_file.h"
#include "palettemaker/palette_commands.h"
#include "palettemaker/palette_import.h"
#include "palettemaker/picture_colors.h"
#include "toolkit/accessible.h"
#include "toolkit/command_menu.h"
#include "toolkit/controls.h"
#include "toolkit/files.h"
#include "toolkit/left_copy_offer.h"
#include "toolkit/long_work.h"
#include "toolkit/message_box.h"
#include "toolkit/palette_folder.h"
#include "toolkit/pictures.h"
#include "toolkit/qt_colors.h"
#include "toolkit/save_question.h"

namespace {

QString Caption() { return QCoreApplication::translate("PaletteWindow", kPaletteMakerCaption.toUtf8().constData()); }

}  // namespace

PaletteWindow::PaletteWindow(FileDialog& dialog, const QString& program_folder, const QString& user_folder,
                             const QString& bundled_folder, Settings* settings)
    : WindowFrame(362, 276, Caption()),
      fileDialog_(files_),
      userFolder_(user_folder),
      bundledFolder_(bundled_folder),
      ownSettings_(settings ? nullptr : std::make_unique<Settings>(QString(), std::cerr)),
      settings_(settings ? *settings : *ownSettings_),
      files_(dialog, settings_, {{kPaletteFilter, kPaletteFolderSetting}},
             FolderPerKindDialog::Unremembered::kInnerFolder) {
  setObjectName("frmMain");

  picDisp = new PictureBox(this, QRect(16, 12, 89, 69));
  picDisp->setObjectName("picDisp");
  SetAccessibleRole(*picDisp, QAccessible::Graphic);
  picDisp->setAccessibleName(QCoreApplication::translate("PaletteWindow", "編集中の色"));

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
      {txtR, SCR, Component::kRed, "txtR", "SCR", QT_TRANSLATE_NOOP("PaletteWindow", "赤"), 12},
      {txtG, SCG, Component::kGreen, "txtG", "SCG", QT_TRANSLATE_NOOP("PaletteWindow", "緑"), 36},
      {txtB, SCB, Component::kBlue, "txtB", "SCB", QT_TRANSLATE_NOOP("PaletteWindow", "青"), 60},
  }};
  for (const Row& row : rows) {
    row.box = MakeTextBox(this, QRect(116, row.top, 37, 18), "0");
    row.box->setObjectName(row.box_name);
    row.box->setAccessibleName(QCoreApplication::translate("PaletteWindow", row.accessible));
    row.bar = MakeScrollBar(this, QRect(160, row.top, 137, 17), 0, 255, 1, 10);
    row.bar->setObjectName(row.bar_name);
    row.bar->setAccessibleName(QCoreApplication::translate("PaletteWindow", row.accessible));
    At(boxes_, row.component) = row.box;
    At(bars_, row.component) = row.bar;
  }

  txtValue = MakeTextBox(this, QRect(180, 88, 117, 18), "0");
  txtValue->setObjectName("txtValue");
  txtValue->setAccessibleName(QCoreApplication::translate("PaletteWindow", "色の値"));

  cmdOpen = MakeCommandButton(this, QRect(224, 116, 73, 25), QCoreApplication::translate("PaletteWindow", "開く(&O)"));
  cmdOpen->setObjectName("cmdOpen");
  cmdSave = MakeCommandButton(this, QRect(224, 148, 73, 25), QCoreApplication::translate("PaletteWindow", "保存(&S)"));
  cmdSave->setObjectName("cmdSave");

  for (int i = 0; i < kPaletteSize; ++i) {
    auto* b = new PictureBox(this, QRect(312, 12 + 16 * i, 33, 13));
    b->setObjectName(QString("picPalette%1").arg(i));
    SetAccessibleRole(*b, QAccessible::RadioButton);
    b->setFocusPolicy(Qt::TabFocus);  // after the buttons; Space selects, a click takes no focus
    b->onClick = [this, i] {
      SelectSwatch(maker, static_cast<Int16>(i));
      ShowModified();
    };
    At(picPalette, i) = b;
  }

  // The user's edits go to the core, which runs the whole chain of updates
  // and reports each control to show; setting a control to what the core
  // shows is no edit.
  for (const Row& row : rows) {
    const Component k = row.component;
    connect(row.box, &QLineEdit::textChanged, this, [this, k](const QString& text) {
      if (showing_) return;
      BoxEdited(maker, k, text.toStdString());
      ShowModified();
    });
    connect(row.bar, &QScrollBar::valueChanged, this, [this, k](int position) {
      if (showing_) return;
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
  if (QFileInfo::exists(icon)) setWindowIcon(PngIcon(icon));
  RestorePosition(settings_, kPaletteWindowSetting, *this);
  NameSwatches();
}

void PaletteWindow::RememberFile(const QString& path) {
  files_.Remember(kPaletteFilter, path);
  AddRecentFile(settings_, kRecentPalettesSetting, path);
}

std::function<void()> PaletteWindow::ThenShowModified(std::function<void()> run) {
  // Every command may change the palette; the caption's mark follows.
  if (!run) return run;
  return [this, run = std::move(run)] {
    run();
    ShowModified();
  };
}

std::function<void()> PaletteWindow::WindowCommand(PaletteCommandId id) {
  switch (id) {
    case PaletteCommandId::kPictureColors: return [this] { TakePictureColors(); };
    case PaletteCommandId::kOpen: return [this] { OpenPalette(); };
    case PaletteCommandId::kSave: return [this] { SavePalette(); };
    // Carried out by the palette maker through the table's action, or submenus.
    case PaletteCommandId::kUndo:
    case PaletteCommandId::kRedo:
    case PaletteCommandId::kKnownPalettes:
    case PaletteCommandId::kRecent: break;
  }
  return {};  // a row without an action here stops the program as the menu is built (AddMenuCommand)
}

void PaletteWindow::FillSubmenu(PaletteSubmenu kind, QMenu& menu) {
  switch (kind) {
    case PaletteSubmenu::kNone: break;
    case PaletteSubmenu::kKnownPalettes:
      menu.setObjectName("mnuKnownPalettes");
      for (int i = 0; i < kKnownPaletteCount; ++i) {
        const KnownPalette& p = At(kKnownPalettes, i);
        AddMenuCommand(*this, menu, QString::fromUtf8(p.name), KeysOf(KnownPaletteKey(i)),
                       ThenShowModified([this, &p] { SetPalette(maker, p.colors); }));
      }
      break;
    case PaletteSubmenu::kRecent:
      // The recent palettes, filled afresh each time the submenu opens, so that a
      // file gone since shows so.
      mnuRecent = &menu;
      mnuRecent->setObjectName("mnuRecent");
      connect(mnuRecent, &QMenu::aboutToShow, this, [this] {
        FillRecentMenu(*mnuRecent, RecentFiles(settings_, kRecentPalettesSetting),
                       [this](const QString& path) { OpenPaletteFile(path); });
      });
      break;
  }
}

void PaletteWindow::BuildMenu() {
  mnuPalette = new QMenu(this);
  mnuPalette->setObjectName("mnuPalette");
  AddTableRows(
      *this, *mnuPalette, PaletteCommands(),
      [this](const PaletteCommand& c) {
        return ThenShowModified(RowAction(
            c.name, c.run != nullptr, [this, run = c.run] { run(maker); }, WindowCommand(c.id)));
      },
      [this](PaletteSubmenu kind, QMenu& submenu) { FillSubmenu(kind, submenu); });
  // F10 opens the menu, as in the editor.
  AddMenuKey(*this, "openPaletteMenu", [this] { PopUpMenu(); });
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
  if (const std::optional<QString> path = fileDialog_.Show(FileDialogMode::kOpen, PictureFilter()))
    TakePictureColorsFile(*path);
}

void PaletteWindow::TakePictureColorsFile(const QString& path) {
  struct Taken {
    std::optional<Palette> colors;
    QString error;
  };
  auto taken = std::make_shared<Taken>();
  RunLongWork(
      this, kPictureColorsProgressTexts,
      [taken, path](WorkProgress& progress) { taken->colors = PictureColors(path, &taken->error, &progress); },
      [this, taken, path] {
        if (!taken->colors) return ShowFileWarning(this, FileAction::kImportPicture, path, taken->error);
        SetPalette(maker, *taken->colors);
        ShowModified();
      });
}

void PaletteWindow::ShowControl(ControlChange change) {
  const int at = change.index;
  showing_ = true;
  switch (change.control) {
    case Control::kText: SetText(*At(boxes_, at), QString::fromStdString(At(maker.shown.text, at))); break;
    case Control::kBar: SetValue(*At(bars_, at), At(maker.shown.bar, at)); break;
    case Control::kPreview: picDisp->SetBackColor(maker.shown.preview); break;
    case Control::kValue: SetText(*txtValue, QString::number(maker.shown.value)); break;
    case Control::kSwatch: At(picPalette, at)->SetBackColor(At(maker.s.PalValue, at)); break;
  }
  showing_ = false;
  // A swatch's colour or the selection changed.
  if (change.control == Control::kSwatch || change.control == Control::kPreview) NameSwatches();
}

void PaletteWindow::NameSwatches() {
  for (int i = 0; i < kPaletteSize; ++i) {
    PictureBox& b = *At(picPalette, i);
    const bool chosen = i == maker.s.SelIndex;
    QString name = QCoreApplication::translate("PaletteWindow", "色 %1: %2")
                       .arg(i + 1)
                       .arg(ToQColor(At(maker.s.PalValue, i)).name().toUpper());
    if (chosen) name += QCoreApplication::translate("PaletteWindow", " 選択中");
    if (b.accessibleName() != name) b.setAccessibleName(name);
    SetAccessibleChecked(b, chosen);
  }
}

void PaletteWindow::ShowCaption() {
  // "[*]" is the modified mark's place; one in the name itself is written twice.
  QString name = QFileInfo(file.isEmpty() ? importedFrom : file).fileName().replace("[*]", "[*][*]");
  if (file.isEmpty()) name += QCoreApplication::translate("PaletteWindow", "（取り込み）");
  setWindowTitle(Caption() + " - " + name + "[*]");
  ShowModified();
}

void PaletteWindow::ShowModified() {
  if (!file.isEmpty() || !importedFrom.isEmpty()) setWindowModified(IsModified(maker));
}

void PaletteWindow::OpenPalette() {
  if (const std::optional<QString> path = fileDialog_.Show(FileDialogMode::kOpen, kPaletteFilter))
    OpenPaletteFile(*path);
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
  // Another program's palette is never written over: its save asks for a
  // palette file of its own.
  const bool own = read.palette.form == PaletteForm::kPaletteFile;
  file = own ? path : QString();
  importedFrom = own ? QString() : path;
  RememberFile(path);
  ShowCaption();
  if (const int left_out = read.palette.colors - kPaletteSize; left_out > 0)
    ShowWarning(this, QCoreApplication::translate(
                          "PaletteWindow",
                          "パレットの %1 色のうち、初めの %2 色を読み込みました。\n%3\n残りの %4 色は省いています。")
                          .arg(read.palette.colors)
                          .arg(kPaletteSize)
                          .arg(path)
                          .arg(left_out));
}

bool PaletteWindow::SavePalette() {
  // Saved palettes belong where the editor reads them; a folder made now
  // starts with the bundled palettes, so one saved there replaces only its own.
  // The dialog offers the palette's own file, else (a new palette or an
  // import) the folder's next free name, else the folder palettes were last
  // opened from or saved to (files_).
  QString error;
  if (!userFolder_.isEmpty() && !MakeUserPaletteFolder(userFolder_, bundledFolder_, &error)) {
    ShowFileWarning(this, FileAction::kSavePalette, userFolder_, error);
    error.clear();
  } else if (!file.isEmpty()) {
    fileDialog_.folder = QFileInfo(file).absolutePath();
    fileDialog_.name = QFileInfo(file).fileName();
  } else if (!userFolder_.isEmpty()) {
    fileDialog_.folder = userFolder_;
    if (const int free = NextFreePaletteNumber(userFolder_); free >= 0)
      fileDialog_.name = QString::fromStdString(PaletteFileName(free));
  }
  if (!userFolder_.isEmpty() && QFileInfo(files_.FolderFor(kPaletteFilter)) == QFileInfo(userFolder_))
    fileDialog_.caption = PaletteSaveCaption();
  const std::optional<QString> path = fileDialog_.Show(FileDialogMode::kSave, kPaletteFilter);
  if (!path) return false;
  if (!SaveFileAtomically(*path, QByteArray::fromStdString(PaletteFileText(maker.s.PalValue)), &error)) {
    ShowFileWarning(this, FileAction::kSavePalette, *path, error);
    return false;
  }
  MarkSaved(maker);
  file = *path;
  importedFrom.clear();
  RememberFile(*path);
  ShowCaption();
  return true;
}

void PaletteWindow::closeEvent(QCloseEvent* event) {
  const bool close =
      !IsModified(maker) ||
      MayCloseUnsaved(this,
                      QCoreApplication::translate("PaletteWindow", "パレットは保存されていません。保存しますか？"),
                      [this] { return SavePalette(); });
  event->setAccepted(close);
  if (close) RememberPosition(settings_, kPaletteWindowSetting, *this);
}
