// What Tintsmith remembers from one run to the next: its window's place, the
// palettes' folder and the recent palettes, found by a second window made
// after the first one closed.
#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <sstream>

#include "tests/palettemaker/palette_fixture.h"
#include "toolkit/settings.h"

namespace {

class TintsmithRemembers : public PaletteMakerTest {
 protected:
  // A window shown over the settings file in the test's configuration folder.
  void StartRemembering() {
    window.reset();
    settings = std::make_unique<Settings>(QDir(config.path()).filePath("tintsmith.conf"), told);
    window = std::make_unique<PaletteWindow>(dialog, folder.path(), QString(), QString(), settings.get());
    window->show();
  }
  // Closes the window as the user does, ends the run, and starts the next.
  void Restart() {
    ASSERT_TRUE(window->close());
    window.reset();
    settings.reset();
    dialog.calls.clear();
    StartRemembering();
  }
  QString WritePalette(const QString& name, ColorValue first) {
    Palette values{};
    values[0] = first;
    const QString path = Path(name);
    WriteAll(path, QByteArray::fromStdString(PaletteFileText(values)));
    return path;
  }
  // The recent palettes' entries as the submenu shows them when it opens.
  std::vector<std::pair<QString, bool>> RecentEntries() {
    QMenu* menu = Child<QMenu>(*window, "mnuRecent");
    menu->popup(window->mapToGlobal(QPoint(30, 200)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }));
    std::vector<std::pair<QString, bool>> entries;
    for (QAction* a : menu->actions()) entries.emplace_back(a->text(), a->isEnabled());
    menu->close();
    return entries;
  }

  QTemporaryDir config;
  std::unique_ptr<Settings> settings;
  std::ostringstream told;
};

TEST_F(TintsmithRemembers, TheWindowOpensWhereItWasLeftWhenThatIsOnAScreen) {
  window->hide();
  const QPoint first = window->pos();  // where a window opens with nothing remembered
  StartRemembering();
  const QRect area = window->screen()->availableGeometry();
  const QPoint place = area.topLeft() + QPoint(40, 25);
  window->move(place);
  Restart();
  EXPECT_EQ(window->pos(), place);

  // A place on no screen now is not used.
  window->move(area.right() + 3000, area.top());
  Restart();
  EXPECT_EQ(window->pos(), first);
}

TEST_F(TintsmithRemembers, TheOpenDialogStartsInTheLastPalettesFolder) {
  StartRemembering();
  const QString elsewhere = Path("elsewhere");
  ASSERT_TRUE(QDir().mkpath(elsewhere));
  Open(WritePalette("elsewhere/warm.txt", 1234));
  Restart();
  Open(QString());
  ASSERT_EQ(dialog.calls.size(), 1u);
  EXPECT_EQ(dialog.calls[0].folder, elsewhere);
}

TEST_F(TintsmithRemembers, TheRecentPalettesOpenFromTheWindowsMenu) {
  StartRemembering();
  EXPECT_EQ(RecentEntries(), (std::vector<std::pair<QString, bool>>{{"（なし）", false}}));
  const QString warm = WritePalette("warm.txt", 1234);
  Open(warm);
  Save(Path("cool.txt"));  // a save puts its file first too
  Restart();
  EXPECT_EQ(RecentEntries(),
            (std::vector<std::pair<QString, bool>>{{"&1 " + Path("cool.txt"), true}, {"&2 " + warm, true}}));

  // An entry opens its palette.
  Child<QMenu>(*window, "mnuRecent")->actions()[1]->trigger();
  EXPECT_EQ(window->file, warm);
  EXPECT_EQ(s().PalValue[0], 1234);
  EXPECT_EQ(RecentEntries().front().first, "&1 " + warm);

  // A file gone since shows disabled with a word.
  ASSERT_TRUE(QFile::remove(Path("cool.txt")));
  EXPECT_EQ(RecentEntries().back(), std::make_pair("&2 " + Path("cool.txt") + "（見つかりません）", false));
}

TEST_F(TintsmithRemembers, TheRecentPalettesAreInTheWindowsMenu) {
  StartRemembering();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QTest::keyClick(window.get(), Qt::Key_F10);
  QMenu* menu = Child<QMenu>(*window, "mnuPalette");
  ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }));
  bool found = false;
  for (QAction* a : menu->actions()) found |= a->menu() == Child<QMenu>(*window, "mnuRecent");
  EXPECT_TRUE(found);
  menu->close();
}

TEST_F(TintsmithRemembers, ADamagedSettingsFileGivesTheDefaultsAndOneLine) {
  const QString file = QDir(config.path()).filePath("tintsmith.conf");
  WriteAll(file, "[recent]\npalettes=/nowhere/x.txt\n");  // no version: not a file of ours
  StartRemembering();
  EXPECT_EQ(told.str(), file.toStdString() + ": 壊れています。" + file.toStdString() +
                            ".damaged として残し、設定は既定の値で始めます\n");
  EXPECT_EQ(RecentEntries(), (std::vector<std::pair<QString, bool>>{{"（なし）", false}}));
}

}  // namespace
