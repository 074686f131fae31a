// The palette maker's menu: undo and redo of the palette, a picture's
// colours and the well-known palettes, by the menu and by their keys.
#include <QAction>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <set>

#include "palettemaker/palette_commands.h"

#include "tests/palettemaker/palette_fixture.h"
#include "tests/support/long_work_checks.h"
#include "tests/support/png_writer.h"

namespace {

class TintsmithCommands : public PaletteMakerTest {
 protected:
  void SetUp() override {
    PaletteMakerTest::SetUp();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  QMenu* Menu() { return Child<QMenu>(*window, "mnuPalette"); }
  // The menu's entries as "text key", submenus' entries after their title.
  static QStringList Entries(const QMenu& menu) {
    QStringList entries;
    for (const QAction* a : menu.actions()) {
      if (a->isSeparator()) continue;
      entries << (a->text() + " " + a->shortcut().toString()).trimmed();
      if (a->menu()) entries += Entries(*a->menu());
    }
    return entries;
  }
  QAction* Entry(const QMenu& menu, const QString& text) {
    for (QAction* a : menu.actions()) {
      if (a->text() == text) return a;
      if (a->menu())
        if (QAction* inner = Entry(*a->menu(), text)) return inner;
    }
    return nullptr;
  }
  void Run(const QString& text) {
    QAction* a = Entry(*Menu(), text);
    ASSERT_NE(a, nullptr) << text.toStdString();
    a->trigger();
  }
  static ColorValue Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }
  static ColorValue Hex(int rrggbb) { return Rgb(rrggbb >> 16, (rrggbb >> 8) & 0xFF, rrggbb & 0xFF); }
};

TEST_F(TintsmithCommands, TheMenuListsEveryCommandWithItsKey) {
  // clang-format off
  EXPECT_EQ(Entries(*Menu()), (QStringList{"取り消し Ctrl+Z", "やり直し Ctrl+Y", "画像から色を取る… Ctrl+I",
                                           "よく知られたパレット", "PICO-8 Ctrl+1", "DawnBringer 16 Ctrl+2",
                                           "Sweetie 16 Ctrl+3", "CGA / EGA Ctrl+4", "Commodore 64 Ctrl+5",
                                           "開く… Ctrl+O", "最近使ったファイル", "保存… Ctrl+S"}));
}
// clang-format on

// Every key of the window once: the menu's, redo's second key and F10.
TEST_F(TintsmithCommands, EveryKeyOfTheWindowIsTakenOnce) {
  QStringList keys = WindowKeys(*window);
  keys.sort();
  QStringList expected{"Ctrl+Z", "Ctrl+Y", "Ctrl+Shift+Z", "Ctrl+I", "Ctrl+1", "Ctrl+2",
                       "Ctrl+3", "Ctrl+4", "Ctrl+5",       "Ctrl+O", "Ctrl+S", "F10"};
  expected.sort();
  EXPECT_EQ(keys, expected);
}

// A submenu row of the table holds its entries; it has neither keys nor an action.
TEST(TintsmithCommandTable, EveryCommandHasOneRowAndASubmenuNoKeys) {
  std::set<PaletteCommandId> ids;
  for (const PaletteCommand& c : PaletteCommands()) {
    EXPECT_TRUE(ids.insert(c.id).second) << c.name;
    if (c.submenu != PaletteSubmenu::kNone) {
      EXPECT_TRUE(!c.key && !c.other_key && !c.run) << c.name;
    }
  }
  EXPECT_EQ(ids.size(), static_cast<std::size_t>(PaletteCommandId::kSave) + 1);
}

TEST_F(TintsmithCommands, ASecondaryClickOrTheMenuKeyOpensTheMenuAndTheWindowKeepsItsLayout) {
  QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(150, 200), window->mapToGlobal(QPoint(150, 200)));
  QApplication::sendEvent(window.get(), &click);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Menu()->isVisible(); }));
  Menu()->close();
  // The menu key in a component box opens the palette's menu, not the box's.
  window->txtG->setFocus();
  QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(2, 2), window->txtG->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(window->txtG, &key);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Menu()->isVisible(); }));
  Menu()->close();
  EXPECT_EQ(window->size(), QSize(362, 276));
  EXPECT_TRUE(window->findChildren<QLabel*>().isEmpty());
}

TEST_F(TintsmithCommands, CtrlZInABoxUndoesThePaletteAndCtrlYRedoesIt) {
  ClickSwatch(1);
  Type(window->txtR, "200");
  Type(window->txtB, "9");
  ASSERT_EQ(s().PalValue[1], Rgb(200, 0, 9));
  QTest::keyClick(window->txtB, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(s().PalValue[1], Rgb(200, 0, 0));
  EXPECT_EQ(window->picPalette[1]->backColor, Rgb(200, 0, 0));
  EXPECT_EQ(window->txtB->text(), "0");
  QTest::keyClick(window->txtB, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(s().PalValue, Palette{});
  EXPECT_EQ(window->txtR->text(), "0");
  QTest::keyClick(window->txtR, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(s().PalValue[1], Rgb(200, 0, 0));
  QTest::keyClick(window->txtR, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(s().PalValue[1], Rgb(200, 0, 9));
  EXPECT_EQ(Controls()[0], "200 200 200");
}

TEST_F(TintsmithCommands, AWellKnownPaletteFillsTheSwatchesAsOneStep) {
  ClickSwatch(15);
  Run("Sweetie 16");
  // Its first and last colours as published: #1A1C2C and #333C57.
  EXPECT_EQ(window->picPalette[0]->backColor, Rgb(0x1A, 0x1C, 0x2C));
  EXPECT_EQ(window->picPalette[15]->backColor, Rgb(0x33, 0x3C, 0x57));
  EXPECT_EQ(Swatches(), s().PalValue);
  EXPECT_EQ(Controls()[0], "51 51 51");                           // the selected swatch in the boxes
  QTest::keyClick(window->txtR, Qt::Key_1, Qt::ControlModifier);  // PICO-8
  EXPECT_EQ(window->picPalette[7]->backColor, Rgb(0xFF, 0xF1, 0xE8));
  QTest::keyClick(window->txtR, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(window->picPalette[15]->backColor, Rgb(0x33, 0x3C, 0x57));
  QTest::keyClick(window->txtR, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Swatches(), Palette{});
}

// A picture of three colours: they come back exactly, dark to light, the
// lightest at 15, with steps in OKLab between them in place of black (worked
// out apart from this code, from the OKLab definition).
TEST_F(TintsmithCommands, APicturesFewColoursFillAllSwatchesDarkToLightWithStepsBetween) {
  ClickSwatch(4);
  Type(window->txtG, "77");
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(QColor(240, 230, 10));
  QPainter painter(&picture);
  painter.fillRect(0, 0, 10, 30, QColor(20, 0, 90));
  painter.fillRect(10, 0, 10, 30, QColor(0, 150, 60));
  painter.end();
  const QString drawn = Path("drawn.png");
  ASSERT_TRUE(picture.save(drawn));
  // clang-format off
  const struct {
    QString path;
    Palette colors;
  } cases[] = {
      {drawn, {Hex(0x14005A), Hex(0x111C5B), Hex(0x0D2E5B), Hex(0x083E5B), Hex(0x044D5A), Hex(0x005B57),
               Hex(0x006A54), Hex(0x00794E), Hex(0x008747), Hex(0x00963C), Hex(0x4AA43B), Hex(0x71B139),
               Hex(0x92BE34), Hex(0xB2CC2E), Hex(0xD1D922), Hex(0xF0E60A)}},
      // Three squares of #102030, #405060 and #708090.
      {QString(TESSIMO_FIXTURES) + "/three.png",
              {Hex(0x102030), Hex(0x162636), Hex(0x1B2B3C), Hex(0x213141), Hex(0x273747), Hex(0x2D3D4D),
               Hex(0x334354), Hex(0x3A4A5A), Hex(0x405060), Hex(0x475767), Hex(0x4D5D6D), Hex(0x546474),
               Hex(0x5B6B7B), Hex(0x627282), Hex(0x697989), Hex(0x708090)}},
  };
  // clang-format on
  for (const auto& c : cases) {
    const Palette before = s().PalValue;
    dialog.answers = {c.path};
    QTest::keyClick(window->txtG, Qt::Key_I, Qt::ControlModifier);
    AwaitPictureColors();
    ASSERT_FALSE(dialog.calls.empty());
    EXPECT_EQ(dialog.calls.back().mode, FileDialogMode::kOpen);
    EXPECT_TRUE(dialog.calls.back().filter.contains("*.png"));
    EXPECT_EQ(s().PalValue, c.colors) << c.path.toStdString();
    EXPECT_EQ(Swatches(), c.colors) << c.path.toStdString();
    QTest::keyClick(window->txtG, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(s().PalValue, before) << c.path.toStdString();
    EXPECT_EQ(s().PalValue[4], Rgb(0, 77, 0));
    EXPECT_EQ(s().PalValue[0], 0);
  }
}

TEST_F(TintsmithCommands, APictureThatCannotBeReadIsSaidAndChangesNothing) {
  Run("PICO-8");
  const Palette before = s().PalValue;
  const QString path = Path("broken.png");
  WriteAll(path, "not a picture");
  dialog.answers = {path};
  Run("画像から色を取る…");
  AwaitPictureColors();
  EXPECT_EQ(WarningText(), "画像を読み込めませんでした。\n" + path + "\nこの形式の画像は読めません。");
  EXPECT_EQ(s().PalValue, before);
  CloseWarnings();
  Run("画像から色を取る…");  // cancelled
  EXPECT_EQ(s().PalValue, before);
}

// The colours of the largest picture (100 megapixels) take long enough for
// the progress dialog: the busy cursor at once, the dialog after half a
// second while the window goes on (a swatch repaints), its bar moving; a
// cancel by its button or by Esc leaves the palette and its history as they were.
TEST_F(TintsmithCommands, ALongPictureShowsItsProgressAndACancelChangesNothing) {
  Run("PICO-8");
  const Palette before = s().PalValue;
  const PaletteHistory history = window->maker.history;
  const QString path = Path("large.png");
  ASSERT_TRUE(WriteGreyPng(path, 10000, 10000));
  PaintLog painted;
  window->picPalette[0]->installEventFilter(&painted);

  for (const bool by_key : {false, true}) {
    SCOPED_TRACE(by_key ? "Esc" : "button");
    dialog.answers = {path};
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(window->txtG, Qt::Key_I, Qt::ControlModifier);
    const QPointer<QProgressDialog> progress = window->findChild<QProgressDialog*>(kLongWorkProgressName);
    ASSERT_NO_FATAL_FAILURE(AwaitProgressShown(progress, *window->picPalette[0], painted, clock, "画像から色を取る",
                                               "画像を読み込んでいます…"));
    ASSERT_NO_FATAL_FAILURE(CancelProgress(progress, by_key));
    EXPECT_EQ(s().PalValue, before);
    EXPECT_EQ(Swatches(), before);
    EXPECT_EQ(window->maker.history.states, history.states);
    EXPECT_EQ(window->maker.history.at, history.at);
    EXPECT_EQ(WarningText(), "");
    // The offscreen platform gives the activation back to no window when a dialog closes.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  window->picPalette[0]->removeEventFilter(&painted);
}

}  // namespace
