// Pastes from another program's clipboard on a real X server: an owner that
// never answers ends the paste after a bounded wait with a warning, the
// window working and repainting meanwhile; 200 MB under the own form's name
// are refused without the memory they would take; a picture sent in pieces
// opens the import dialog, and one cut short is refused.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "tests/e2e/programs.h"
#include "toolkit/pictures.h"

namespace {

const std::vector<Palette> kPalettes = {TestPalette(0)};

// An X client owning the clipboard with `arguments` (see clipboard_owner.cpp).
struct Owner {
  Owner(const XServer& x, const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", x.display);
    process.setProcessEnvironment(environment);
    process.start(CLIPBOARD_OWNER, arguments);
    owning = process.waitForReadyRead(20000) && process.readAllStandardOutput() == "owning\n";
  }
  ~Owner() {
    process.kill();
    process.waitForFinished();
  }
  QProcess process;
  bool owning = false;
};

// Waits until a window titled as Tessimo's other than its own is shown (its
// warning box); returns its id, empty when none came in time.
QString WaitForWarning(const XServer& x, const Program& p) {
  QString warning;
  PollUntil(
      [&] {
        const ToolRun found = SearchWindows(x, {"--onlyvisible", "--name", "^" + kTessimoCaption + "\\*?$"});
        for (const QString& id : QString::fromLatin1(found.out).split('\n', Qt::SkipEmptyParts))
          if (id != p.window) warning = id;
        return !warning.isEmpty();
      },
      20000);
  return warning;
}

// The peak resident memory of the program's process so far, in MiB.
double PeakMiB(const Program& p) {
  QFile status(QString("/proc/%1/status").arg(p.process.processId()));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
  return -1;
}

class ClipboardE2E : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(x.display.isEmpty()) << x.error.toStdString();
    ASSERT_TRUE(StartTessimo(p, x, PaletteFiles(kPalettes)));
  }
  XServer x;
  Program p;
  QTemporaryDir dir;
};

TEST_F(ClipboardE2E, AnOwnerThatNeverAnswersEndsThePasteWithAWarningSoon) {
  const Owner owner(x, {"silent"});
  ASSERT_TRUE(owner.owning);
  QElapsedTimer since;
  ASSERT_TRUE(PressKeys(x, p, "ctrl+v"));
  since.start();
  // While the paste waits, a click draws and the canvas shows it.
  ASSERT_TRUE(ClickAt(x, p, TessimoSwatch(3)));
  ASSERT_TRUE(ClickAt(x, p, Cell(4, 4)));
  EditorState drawn = StartState(kPalettes);
  PutCells(drawn, 4, 4, 3, {"#"});
  EXPECT_EQ(WaitForDesign(x, p, drawn), "");
  EXPECT_LT(since.elapsed(), 2500) << "the window did not work while the paste waited";

  const QString warning = WaitForWarning(x, p);
  ASSERT_FALSE(warning.isEmpty());
  const qint64 warned_at = since.elapsed();
  EXPECT_GE(warned_at, 2500) << "the warning came before the wait was over";
  EXPECT_LT(warned_at, 6000) << "the paste waited too long";
  ASSERT_TRUE(PressKeysIn(x, warning, "Return"));
}

TEST_F(ClipboardE2E, HugeDataUnderTheOwnFormsNameIsRefusedWithoutTheMemoryItWouldTake) {
  const Owner owner(x, {"application/x-tessimo-cells", ":lf:200000000"});
  ASSERT_TRUE(owner.owning);
  ASSERT_TRUE(PressKeys(x, p, "ctrl+v"));
  const QString warning = WaitForWarning(x, p);
  ASSERT_FALSE(warning.isEmpty());
  const double peak = PeakMiB(p);
  EXPECT_GT(peak, 0);
  EXPECT_LT(peak, 150) << "MiB at the peak";
  ASSERT_TRUE(PressKeysIn(x, warning, "Return"));
  EXPECT_EQ(WaitForDesign(x, p, StartState(kPalettes)), "");
}

TEST_F(ClipboardE2E, APictureSentInPiecesOpensTheImportAndOneCutShortIsRefused) {
  // Noise does not compress: the PNG is larger than one piece.
  QImage noise(400, 300, QImage::Format_RGB32);
  QRandomGenerator random(7);
  for (int y = 0; y < noise.height(); ++y)
    for (int x = 0; x < noise.width(); ++x) noise.setPixel(x, y, random.generate() | 0xFF000000u);
  const QByteArray png = EncodedImage(noise, "PNG");
  ASSERT_GT(png.size(), 256 * 1024);
  const QString whole = dir.filePath("whole.png"), cut = dir.filePath("cut.png");
  ASSERT_TRUE(WriteFile(whole, png));
  ASSERT_TRUE(WriteFile(cut, png.left(png.size() - 1000)));
  {
    const Owner owner(x, {"image/png", whole});
    ASSERT_TRUE(owner.owning);
    ASSERT_TRUE(PressKeys(x, p, "ctrl+v"));
    const QString import = WaitForDialog(x, "画像を取り込む");
    ASSERT_FALSE(import.isEmpty()) << "no import dialog";
    ASSERT_TRUE(PressKeysIn(x, import, "Escape"));
  }
  const Owner owner(x, {"image/png", cut});
  ASSERT_TRUE(owner.owning);
  ASSERT_TRUE(PressKeys(x, p, "ctrl+v"));
  const QString warning = WaitForWarning(x, p);
  ASSERT_FALSE(warning.isEmpty()) << "no warning";
  EXPECT_FALSE(WindowExists(x, "画像を取り込む"));
  ASSERT_TRUE(PressKeysIn(x, warning, "Return"));
}

}  // namespace
