// Both programs started with a file on the command line, a user palette
// folder, and --help, --version and a wrong command line without any display.
#include <gtest/gtest.h>

#include <QDir>

#include "editor/model/design_file.h"
#include "tests/e2e/programs.h"

namespace {

const std::vector<Palette> kPalettes = {TestPalette(0), TestPalette(1), TestPalette(2)};

TEST(CommandLineE2E, TessimoOpensTheNamedDesignAfterStartUp) {
  XServer x;
  ASSERT_FALSE(x.display.isEmpty()) << x.error.toStdString();
  EditorState design = StartState(kPalettes);
  design.NowPalette = 2;
  for (int i = 0; i < 32; ++i) design.CellMap[i][i] = design.CellMap[31 - i][i] = static_cast<Int16>(i % 16);
  Program tessimo;
  ASSERT_TRUE(tessimo.dir.isValid());
  const QString path = tessimo.dir.filePath("named design.tsm");
  ASSERT_TRUE(WriteFile(path, QByteArray::fromStdString(DesignFileText(design))));
  ASSERT_TRUE(StartTessimo(tessimo, x, PaletteFiles(kPalettes), {}, {path}))
      << ReadFile(tessimo.dir.filePath("output.txt")).toStdString();
  QImage shot;
  EXPECT_EQ(WaitForScreen(x, tessimo.origin, {CanvasArea(design), ThumbnailArea(design)}, &shot), "");
  EXPECT_EQ(ShownDesign(shot, tessimo.origin, kPalettes[2]), DesignPicture(design));
}

TEST(CommandLineE2E, TessimoReadsTheUserPaletteFolderAndTintsmithOpensTheNamedPalette) {
  XServer x;
  ASSERT_FALSE(x.display.isEmpty()) << x.error.toStdString();
  Program tessimo;
  ASSERT_TRUE(tessimo.dir.isValid());
  // The user's folder under the run's own XDG_DATA_HOME holds one palette.
  const QString user = tessimo.dir.filePath("home/.local/share/tessimo");
  ASSERT_TRUE(QDir().mkpath(user));
  ASSERT_TRUE(WriteFile(QDir(user).filePath("palette00.txt"), PaletteFiles({TestPalette(5)})[0]));
  ASSERT_TRUE(StartTessimo(tessimo, x, PaletteFiles(kPalettes)))
      << ReadFile(tessimo.dir.filePath("output.txt")).toStdString();
  EditorState want = StartState({TestPalette(5)});
  std::vector<ScreenArea> areas = SwatchAreas(TestPalette(5), 0, TessimoSwatchRect);
  areas.push_back(CanvasArea(want));
  EXPECT_EQ(WaitForScreen(x, tessimo.origin, areas), "");
  Stop(tessimo);

  Program tintsmith;
  ASSERT_TRUE(tintsmith.dir.isValid());
  const QString palette = tintsmith.dir.filePath("named.txt");
  ASSERT_TRUE(WriteFile(palette, PaletteFiles({TestPalette(7)})[0]));
  ASSERT_TRUE(StartTintsmith(tintsmith, x, {}, {palette}))
      << ReadFile(tintsmith.dir.filePath("output.txt")).toStdString();
  EXPECT_EQ(WaitForScreen(x, tintsmith.origin, SwatchAreas(TestPalette(7), -1, TintsmithSwatchRect), nullptr), "");
}

// Starts the program `name` in `folder` with `arguments` and no display.
void StartWithoutDisplay(QProcess& p, const char* folder, const char* name, const QStringList& arguments) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("DISPLAY");
  env.remove("WAYLAND_DISPLAY");
  env.remove("QT_QPA_PLATFORM");
  p.setProcessEnvironment(env);
  p.start(QDir(folder).filePath(name), arguments);
}

TEST(CommandLineE2E, HelpAndVersionNeedNoDisplay) {
  for (const auto& [folder, name] : {std::pair{TESSIMO_DIR, "tessimo"}, std::pair{TINTSMITH_DIR, "tintsmith"}}) {
    for (const char* option : {"--help", "--version"}) {
      QProcess p;
      StartWithoutDisplay(p, folder, name, {option});
      ASSERT_TRUE(p.waitForFinished(10000)) << name << " " << option;
      EXPECT_EQ(p.exitCode(), 0) << name << " " << option;
      const QString out = QString::fromUtf8(p.readAllStandardOutput());
      if (QString(option) == "--help")
        EXPECT_TRUE(out.startsWith("使い方: ") && out.contains("[ファイル]")) << out.toStdString();
      else
        EXPECT_EQ(out, QString("%1 %2\n").arg(name, TESSIMO_VERSION));
    }
  }
}

TEST(CommandLineE2E, AStartWithoutADisplaySaysSoAndEndsWithOne) {
  for (const auto& [folder, name] : {std::pair{TESSIMO_DIR, "tessimo"}, std::pair{TINTSMITH_DIR, "tintsmith"}}) {
    SCOPED_TRACE(name);
    QProcess p;
    StartWithoutDisplay(p, folder, name, {});
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);  // no abort
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_EQ(p.readAllStandardOutput(), "");
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardError()),
              QString("%1: 表示する画面に接続できないため起動できません（環境変数 DISPLAY または WAYLAND_DISPLAY "
                      "を確かめてください）。\n")
                  .arg(name));
  }
}

TEST(CommandLineE2E, AWrongOptionOrTwoFilesGiveTheUsageWithoutADisplay) {
  struct Case {
    QStringList arguments;
    QString reason;
  };
  const Case cases[] = {
      {{"--bogus"}, "「bogus」というオプションはありません。"},
      {{"a.tsm", "--bogus"}, "「bogus」というオプションはありません。"},
      {{"a.tsm", "b.tsm"}, "開けるファイルは一つだけです。"},
  };
  for (const auto& [folder, name] : {std::pair{TESSIMO_DIR, "tessimo"}, std::pair{TINTSMITH_DIR, "tintsmith"}}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(name + (" " + c.arguments.join(' ')).toStdString());
      QProcess p;
      StartWithoutDisplay(p, folder, name, c.arguments);
      ASSERT_TRUE(p.waitForFinished(10000));
      EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
      EXPECT_EQ(p.exitCode(), 2);
      EXPECT_EQ(p.readAllStandardOutput(), "");
      const QStringList lines = QString::fromUtf8(p.readAllStandardError()).split('\n');
      ASSERT_GE(lines.size(), 2);
      EXPECT_EQ(lines[0], c.reason);
      EXPECT_TRUE(lines[1].startsWith("使い方: ") &&
                  lines[1].endsWith(QString("%1 [オプション] [ファイル]").arg(name)))
          << lines[1].toStdString();
    }
  }
}

}  // namespace
