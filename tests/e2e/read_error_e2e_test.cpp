// A file whose every read fails, chosen in the real file dialog of both
// programs: the kernel's /proc/self/mem gives EIO at offset 0 every time (and
// "self" is the program reading it). Each program stays alive, shows its
// warning and keeps what it had. The dialog is given a link to it in the work
// folder: typed out, /proc/ would have the dialog's completion list the folder,
// and as root that blocks in a read of /proc/kmsg.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "tests/e2e/programs.h"
#include "tests/support/tool_numbers.h"

namespace {

// The visible windows titled `caption`: the program's window (with its
// modified mark after a drawing), and its warning box, which carries the
// same title without the mark.
QStringList WindowsTitled(const XServer& x, const QString& caption) {
  const ToolRun found = SearchWindows(x, {"--onlyvisible", "--name", "^" + caption + "\\*?$"});
  return QString::fromLatin1(found.out).split('\n', Qt::SkipEmptyParts);
}

// Waits until a window titled `caption` other than p's own is shown; returns its id.
QString WaitForWarning(const XServer& x, const Program& p, const QString& caption) {
  QString warning;
  PollUntil(
      [&] {
        for (const QString& id : WindowsTitled(x, caption))
          if (id != p.window) warning = id;
        return !warning.isEmpty();
      },
      20000);
  return warning;
}

// Opens the program's open dialog with `keys`, chooses the failing file, and
// checks that the program lives on with a warning, which is then closed.
void ChooseTheFailingFile(const XServer& x, Program& p, const QString& keys, const QString& caption) {
  const QString link = QDir(p.work).filePath("failing.txt");
  ASSERT_TRUE(QFile::link("/proc/self/mem", link));
  ASSERT_TRUE(PressKeys(x, p, keys));
  ASSERT_FALSE(WaitForDialog(x, kOpenDialogTitle).isEmpty()) << "no open dialog after " << keys.toStdString();
  ASSERT_TRUE(AnswerDialog(x, kOpenDialogTitle, link, "Return"));
  const QString warning = WaitForWarning(x, p, caption);
  ASSERT_FALSE(warning.isEmpty()) << "no warning; the program is "
                                  << (p.process.state() == QProcess::Running ? "running" : "gone");
  EXPECT_EQ(p.process.state(), QProcess::Running);
  ASSERT_TRUE(PressKeysIn(x, warning, "Return"));
  PollUntil([&] { return WindowsTitled(x, caption).size() <= 1; }, 20000);
  EXPECT_EQ(WindowsTitled(x, caption), QStringList{p.window}) << "the warning did not close";
  EXPECT_EQ(p.process.state(), QProcess::Running);
}

TEST(ReadErrorE2E, TessimoLoadAndTintsmithOpenWarnAndLiveOn) {
  XServer x;
  ASSERT_FALSE(x.display.isEmpty()) << x.error.toStdString();

  // Tessimo with a design drawn: fill all in colour 5.
  const std::vector<Palette> palettes = {TestPalette(0), TestPalette(1)};
  Program tessimo;
  ASSERT_TRUE(StartTessimo(tessimo, x, PaletteFiles(palettes)))
      << ReadFile(tessimo.dir.filePath("output.txt")).toStdString();
  ASSERT_TRUE(ClickAt(x, tessimo, TessimoSwatch(5)));
  ASSERT_TRUE(ClickAt(x, tessimo, ToolButton(kToolFillAll)));
  ASSERT_TRUE(ClickAt(x, tessimo, Cell(5, 5)));
  EditorState drawn = StartState(palettes);
  for (auto& column : drawn.CellMap) column.fill(5);
  const std::vector<ScreenArea> design = {CanvasArea(drawn), ThumbnailArea(drawn)};
  ASSERT_EQ(WaitForScreen(x, tessimo.origin, design), "") << "the fill";
  ASSERT_NO_FATAL_FAILURE(ChooseTheFailingFile(x, tessimo, "alt+o", kTessimoCaption));
  EXPECT_EQ(WaitForScreen(x, tessimo.origin, design), "") << "after the failed load";
  Stop(tessimo);

  // Tintsmith with red 200 typed into swatch 0.
  Program tintsmith;
  ASSERT_TRUE(StartTintsmith(tintsmith, x)) << ReadFile(tintsmith.dir.filePath("output.txt")).toStdString();
  ASSERT_TRUE(ClickAt(x, tintsmith, ComponentBox(0)));
  ASSERT_TRUE(Xdo(x, {"key", "ctrl+a", "type", "200"}));
  Palette edited{};
  edited[0] = MakeColorValue(200, 0, 0);
  const std::vector<ScreenArea> swatches = SwatchAreas(edited, -1, TintsmithSwatchRect);
  ASSERT_EQ(WaitForScreen(x, tintsmith.origin, swatches), "") << "the typed red";
  ASSERT_NO_FATAL_FAILURE(ChooseTheFailingFile(x, tintsmith, "alt+o", kTintsmithCaption));
  EXPECT_EQ(WaitForScreen(x, tintsmith.origin, swatches), "") << "after the failed open";
}

}  // namespace
