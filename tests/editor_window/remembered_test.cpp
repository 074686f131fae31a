// What the editor remembers from one run to the next: each window is closed
// as the user closes it, its settings end as the program's do, and a second
// window made over the same settings file finds what the first left.
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "editor/canvas/tool_buttons.h"
#include "editor/model/design_file.h"
#include "editor/window/file_commands.h"
#include "editor/window/picture_commands.h"
#include "editor/window/picture_dialogs.h"
#include "tests/editor_window/window_fixture.h"
#include "tests/support/scripted_file_dialog.h"
#include "tests/support/tool_numbers.h"
#include "toolkit/settings.h"

namespace {

class Remembered : public EditorWindowTest {
 protected:
  // A window started over the settings file in the test's configuration folder.
  void StartRemembering() {
    WritePalettes(3);
    settings = std::make_unique<Settings>(SettingsFile(), told);
    window = std::make_unique<EditorWindow>(dialog, folder.path(), problems, QString(), settings.get());
    window->StartUp();
  }
  // Closes the window as the user does, ends the run, and starts the next.
  void Restart() {
    ASSERT_TRUE(window->close());
    window.reset();
    settings.reset();
    dialog.calls.clear();
    StartRemembering();
  }
  QString SettingsFile() const { return QDir(config.path()).filePath("tessimo.conf"); }
  QString Folder(const QString& name) {
    const QString path = QDir(folder.path()).filePath(name);
    EXPECT_TRUE(QDir().mkpath(path));
    return path;
  }
  // Where a window opens with nothing remembered.
  QPoint FirstPlace() {
    ScriptedFileDialog files;
    std::ostringstream quiet;
    EditorWindow fresh(files, folder.path(), quiet);
    fresh.StartUp();
    return fresh.pos();
  }
  QMenu* mnuRecent() { return Child<QMenu>(*window, "mnuRecent"); }
  // The recent designs' entries as the submenu shows them when it opens.
  std::vector<std::pair<QString, bool>> RecentEntries() {
    QMenu* menu = mnuRecent();
    menu->popup(QPoint(0, 0));
    EXPECT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }));
    std::vector<std::pair<QString, bool>> entries;
    for (QAction* a : menu->actions()) entries.emplace_back(a->text(), a->isEnabled());
    menu->close();
    return entries;
  }
  QString SaveDesignIn(const QString& path) {
    dialog.answers = {path};
    Run(CommandId::kSaveDesignAs);
    EXPECT_FALSE(ReadAll(path).isEmpty());
    return path;
  }

  QTemporaryDir config;
  std::unique_ptr<Settings> settings;
  std::ostringstream told;  // what the settings say of their file
};

TEST_F(Remembered, TheEditorWindowOpensWhereItWasLeft) {
  StartRemembering();
  const QRect area = window->screen()->availableGeometry();
  const QPoint place = area.topLeft() + QPoint(31, 17);
  window->move(place);
  Restart();
  EXPECT_EQ(window->pos(), place);
}

// A place on no screen of today's set-up (a monitor since taken away), or one
// that would leave part of the window off the screen, is not used: the window
// opens where it opens the first time.
TEST_F(Remembered, APlaceOffTheScreensIsNotUsed) {
  const QPoint first = FirstPlace();
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  for (const QPoint place : {QPoint(area.right() + 2000, area.top()), QPoint(area.left() - 5000, area.bottom() + 5000),
                             QPoint(area.right() - 100, area.top() + 10)}) {
    SCOPED_TRACE(place.x());
    StartRemembering();
    window->move(place);
    ASSERT_EQ(window->pos(), place);
    Restart();
    EXPECT_EQ(window->pos(), first);
    ASSERT_TRUE(window->close());
  }
}

TEST_F(Remembered, TheTiledViewComesBackOpenWhereItWasAtItsScale) {
  StartRemembering();
  Run(CommandId::kTiledView);
  ASSERT_TRUE(frmTiles()->isVisible());
  frmTiles()->SetCellSize(2);
  const QPoint place = window->screen()->availableGeometry().topLeft() + QPoint(5, 9);
  frmTiles()->move(place);
  Restart();
  ASSERT_TRUE(frmTiles()->isVisible());
  // The keys still go to the editor once the view's activation requests are through.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frmTiles()));
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), window.get());
  EXPECT_EQ(frmTiles()->pos(), place);
  EXPECT_EQ(frmTiles()->picTiles->cellSize, 2);
  EXPECT_TRUE(frmTiles()->cmdSize[0]->isChecked());

  // Closed before the editor, it stays closed, and opens again where it was.
  Run(CommandId::kTiledView);
  ASSERT_FALSE(frmTiles()->isVisible());
  Restart();
  EXPECT_EQ(window->findChild<TiledView*>("frmTiles"), nullptr);  // not even made until opened
  Run(CommandId::kTiledView);
  EXPECT_EQ(frmTiles()->pos(), place);
  EXPECT_EQ(frmTiles()->picTiles->cellSize, 2);
}

TEST_F(Remembered, TheMirrorModeStays) {
  StartRemembering();
  Run(CommandId::kMirrorStep);
  Run(CommandId::kMirrorStep);  // top-bottom
  Restart();
  EXPECT_EQ(s().MirrorMode, kMirrorHorizontal);
  EXPECT_TRUE(picMirror()->mnuMirror[kMirrorHorizontal]->isChecked());
  EXPECT_EQ(picSmall()->toolTip(), kCommandMenuHint + "\n" + MirrorText(kMirrorHorizontal));
}

TEST_F(Remembered, SeamlessDrawingStays) {
  StartRemembering();
  Run(CommandId::kSeamless);
  Restart();
  EXPECT_TRUE(s().Seamless);
  EXPECT_EQ(picSmall()->toolTip(), kCommandMenuHint + "\n" + MirrorText(kMirrorOff) + "\n" + kSeamlessText);
  Run(CommandId::kSeamless);
  Restart();
  EXPECT_FALSE(s().Seamless);
}

TEST_F(Remembered, ThePngScaleTransparencyAndTheDiffusionChoiceStay) {
  StartRemembering();
  dialog.answers = {QString()};  // the file dialog after the scale is cancelled
  Run(CommandId::kExportPng);
  auto* png = Open<PngScaleDialog>("pngDialog");
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->Scale(), 8);
  EXPECT_FALSE(png->transparent->isChecked());
  png->SetScale(2);
  png->transparent->setChecked(true);
  png->accept();

  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(Qt::darkCyan);
  const QString path = QDir(folder.path()).filePath("cyan.png");
  ASSERT_TRUE(picture.save(path));
  ImportFile(path);
  auto* import = Open<ImportDialog>("importDialog");
  ASSERT_NE(import, nullptr);
  EXPECT_FALSE(import->diffuse->isChecked());
  import->diffuse->setChecked(true);
  import->accept();
  // An import accepted makes a design without a file: nothing to ask at close.
  auto answered = AnswerSaveQuestion("discard");
  Restart();
  EXPECT_TRUE(*answered);

  dialog.answers = {QString()};
  Run(CommandId::kExportPng);
  png = Open<PngScaleDialog>("pngDialog");
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->Scale(), 2);
  EXPECT_TRUE(png->transparent->isChecked());
  png->reject();
  ImportFile(path);
  import = Open<ImportDialog>("importDialog");
  ASSERT_NE(import, nullptr);
  EXPECT_TRUE(import->diffuse->isChecked());
  import->reject();
}

// Each kind of file opens in the folder of the last file of that kind, in
// this run and the next; a kind not used yet opens in the start folder.
TEST_F(Remembered, EachKindOfFileHasItsFolder) {
  StartRemembering();
  const QString designs = Folder("designs"), pictures = Folder("pictures"), bmp = Folder("bmp"), png = Folder("png");
  SaveDesignIn(QDir(designs).filePath("a.tsm"));
  ImportFile(QDir(pictures).filePath("none.png"));  // chosen, then not readable: a warning
  CloseWarnings();
  dialog.answers = {QDir(bmp).filePath("a.bmp")};
  Run(CommandId::kExportBmp);
  dialog.answers = {QDir(png).filePath("a.png")};
  Run(CommandId::kExportPng);
  Open<PngScaleDialog>("pngDialog")->accept();
  ASSERT_EQ(dialog.calls.size(), 4u);
  EXPECT_EQ(dialog.calls[0].folder, QString());  // the first design: the start folder

  // After an import the design dialog still opens in the designs' folder.
  dialog.answers = {QString()};
  Run(CommandId::kOpenDesign);
  EXPECT_EQ(dialog.calls.back().folder, designs);

  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    if (run == 1) Restart();
    struct Case {
      CommandId command;
      QString folder;
    };
    for (const Case& c : {Case{CommandId::kSaveDesignAs, designs}, Case{CommandId::kImportPicture, pictures},
                          Case{CommandId::kExportBmp, bmp}, Case{CommandId::kOpenDesign, designs}}) {
      dialog.answers = {QString()};
      Run(c.command);
      EXPECT_EQ(dialog.calls.back().folder, c.folder);
    }
    dialog.answers = {QString()};
    Run(CommandId::kExportPng);
    Open<PngScaleDialog>("pngDialog")->accept();
    EXPECT_EQ(dialog.calls.back().folder, png);
  }
}

TEST_F(Remembered, TheRecentDesignsAreInTheMenuLastUsedFirst) {
  StartRemembering();
  EXPECT_EQ(RecentEntries(), (std::vector<std::pair<QString, bool>>{{"（なし）", false}}));
  const QString a = SaveDesignIn(folder.filePath("a.tsm"));
  ChooseTool(kToolDotPen);
  ChooseColor(6);
  Click(3, 4);
  const QString b = SaveDesignIn(folder.filePath("b & c.tsm"));
  dialog.answers = {a};
  Run(CommandId::kOpenDesign);  // a load puts its file first
  Restart();
  EXPECT_EQ(RecentEntries(),
            (std::vector<std::pair<QString, bool>>{{"&1 " + a, true}, {"&2 " + folder.filePath("b && c.tsm"), true}}));

  // An entry loads its design, which comes first again.
  mnuRecent()->actions()[1]->trigger();
  EXPECT_EQ(DesignPath(window->document()), b);
  EXPECT_EQ(s().CellMap[3][4], 6);
  EXPECT_EQ(RecentEntries().front().first, "&1 " + folder.filePath("b && c.tsm"));

  // A file gone since shows disabled with a word, and is never loaded.
  ASSERT_TRUE(QFile::remove(a));
  EXPECT_EQ(RecentEntries().back(), std::make_pair("&2 " + a + "（見つかりません）", false));
  Restart();
  EXPECT_EQ(RecentEntries().back(), std::make_pair("&2 " + a + "（見つかりません）", false));
}

TEST_F(Remembered, TheRecentListKeepsTheLastTen) {
  StartRemembering();
  QStringList saved;
  for (int i = 0; i < 12; ++i) saved.prepend(SaveDesignIn(folder.filePath(QString("d%1.tsm").arg(i))));
  Restart();
  const auto entries = RecentEntries();
  ASSERT_EQ(entries.size(), 10u);
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(entries[static_cast<std::size_t>(i)].first, QString("&%1 ").arg((i + 1) % 10) + saved[i]);
}

// A damaged settings file: the window starts as it does the first time and
// one line says why; the next run finds what this one remembered.
TEST_F(Remembered, ADamagedSettingsFileGivesTheDefaults) {
  const QPoint first = FirstPlace();
  const QByteArray damaged("\x01\xff[mirror\nmode=3\n\x00garbage", 24);
  ASSERT_TRUE(WriteAll(SettingsFile(), damaged));
  StartRemembering();
  EXPECT_EQ(ReadAll(SettingsFile() + ".damaged"), damaged);
  EXPECT_EQ(told.str(), SettingsFile().toStdString() + ": 壊れています。" + SettingsFile().toStdString() +
                            ".damaged として残し、設定は既定の値で始めます\n");
  EXPECT_EQ(s().MirrorMode, kMirrorOff);
  EXPECT_EQ(window->pos(), first);
  Run(CommandId::kMirrorStep);
  told.str({});
  Restart();
  EXPECT_EQ(told.str(), "");
  EXPECT_EQ(s().MirrorMode, kMirrorVertical);
}

// A settings file that cannot be written (its folder is a file): the run
// goes on, remembering in memory, and says so once.
TEST_F(Remembered, AnUnwritableSettingsFileStopsNothing) {
  ASSERT_TRUE(WriteAll(QDir(config.path()).filePath("tessimo"), "not a folder"));
  const QString file = QDir(config.path()).filePath("tessimo/tessimo.conf");
  settings = std::make_unique<Settings>(file, told);
  WritePalettes(3);
  window = std::make_unique<EditorWindow>(dialog, folder.path(), problems, QString(), settings.get());
  window->StartUp();
  const QString designs = Folder("designs");
  SaveDesignIn(QDir(designs).filePath("a.tsm"));
  SaveDesignIn(QDir(designs).filePath("b.tsm"));
  dialog.answers = {QString()};
  Run(CommandId::kOpenDesign);
  EXPECT_EQ(dialog.calls.back().folder, designs);
  EXPECT_EQ(RecentEntries().size(), 2u);
  EXPECT_TRUE(window->close());
  EXPECT_EQ(told.str(), file.toStdString() + ": 書き込めません。設定はこの実行の間だけ覚えておきます\n");
}

}  // namespace
