// The clipboard on a real X server: a paste from another program's clipboard
// that never answers ends after a bounded wait with a warning, the window
// working and repainting meanwhile.
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "tests/e2e/programs.h"

namespace {

const std::vector<Palette> kPalettes = {TestPalette(0)};

TEST(ClipboardE2E, AnOwnerThatNeverAnswersEndsThePasteWithAWarningSoon) {
  XServer x;
  ASSERT_FALSE(x.display.isEmpty()) << x.error.toStdString();
  Program p;
  ASSERT_TRUE(StartTessimo(p, x, PaletteFiles(kPalettes)));
  QProcess owner;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("DISPLAY", x.display);
  owner.setProcessEnvironment(environment);
  owner.start(SILENT_OWNER, {});
  ASSERT_TRUE(owner.waitForReadyRead(10000));
  ASSERT_EQ(owner.readAllStandardOutput(), "owning\n");

  QElapsedTimer since;
  ASSERT_TRUE(PressKeys(x, p, "ctrl+v"));
  since.start();
  // While the paste waits, a click draws and the canvas shows it.
  ASSERT_TRUE(ClickAt(x, p, TessimoSwatch(3)));
  ASSERT_TRUE(ClickAt(x, p, Cell(4, 4)));
  EditorState drawn = StartState(kPalettes);
  PutCells(drawn, 4, 4, 3, {"#"});
  EXPECT_EQ(WaitForDesign(x, p, drawn), "");
  const qint64 drawn_at = since.elapsed();
  EXPECT_LT(drawn_at, 2500) << "the window did not work while the paste waited";

  QString warning;
  ASSERT_TRUE(PollUntil(
      [&] {
        const ToolRun found = SearchWindows(x, {"--onlyvisible", "--name", "^" + kTessimoCaption + "\\*?$"});
        for (const QString& id : QString::fromLatin1(found.out).split('\n', Qt::SkipEmptyParts))
          if (id != p.window) warning = id;
        return !warning.isEmpty();
      },
      20000));
  const qint64 warned_at = since.elapsed();
  EXPECT_GE(warned_at, 2500) << "the warning came before the wait was over";
  EXPECT_LT(warned_at, 6000) << "the paste waited too long";
  ASSERT_TRUE(PressKeysIn(x, warning, "Return"));
  owner.kill();
  owner.waitForFinished();
}

}  // namespace
