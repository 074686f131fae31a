// The start-up palettes from the user's folder or the program's, their faults
// shown to the user, and a design opened from the command line.
#include "editor/model/design_file.h"
#include "tests/editor_window/window_fixture.h"
#include "toolkit/palette_folder.h"

namespace {

class StartupPalettes : public EditorWindowTest {
 protected:
  void StartWithUserFolder(const QString& user) {
    WritePalettes(3);
    window = std::make_unique<EditorWindow>(dialog, folder.path(), problems, user);
    window->StartUp();
  }
  static void WritePalette(const QString& path, ColorValue first) {
    Palette values{};
    values[0] = first;
    ASSERT_TRUE(WriteAll(path, QByteArray::fromStdString(PaletteFileText(values))));
  }
  QTemporaryDir user;
};

TEST_F(StartupPalettes, TheUserFolderIsReadWhenItHoldsPalette00) {
  WritePalette(user.filePath("palette00.txt"), 4242);
  WritePalette(user.filePath("palette01.txt"), 4343);
  StartWithUserFolder(user.path());
  EXPECT_EQ(s().PaletteCount, 2);
  EXPECT_EQ(s().PalColor[0][0], 4242);
  EXPECT_EQ(s().PalColor[1][0], 4343);
  EXPECT_EQ(lblPalette()->text(), "1 / 2");
}

TEST_F(StartupPalettes, OtherwiseTheProgramFolderIsRead) {
  WritePalette(user.filePath("palette01.txt"), 4343);  // no palette00.txt: not a palette folder
  for (const QString& u : {user.path(), user.filePath("missing"), QString()}) {
    StartWithUserFolder(u);
    EXPECT_EQ(s().PaletteCount, 3) << u.toStdString();
    EXPECT_EQ(s().PalColor[1][0], TestColor(1, 0)) << u.toStdString();
  }
}

TEST_F(StartupPalettes, TheUserFolderIsUnderTheDataHomeTheTestsSet) {
  // The test main gives every run its own XDG_DATA_HOME.
  EXPECT_EQ(UserPaletteFolder(), qEnvironmentVariable("XDG_DATA_HOME") + "/tessimo");
}

TEST_F(StartupPalettes, FaultyPaletteFilesAreListedInAWarningAfterTheWindowAppears) {
  WritePalette(user.filePath("palette00.txt"), 1);
  ASSERT_TRUE(WriteAll(user.filePath("palette01.txt"), "12\r\nred\r\n"));
  ASSERT_TRUE(WriteAll(user.filePath("palette02.txt"), "1\r\n2\r\n"));
  StartWithUserFolder(user.path());
  EXPECT_TRUE(window->isVisible());
  const QString text = WarningText();
  ASSERT_TRUE(text.startsWith("起動時に読み込んだパレットファイルに問題がありました。\n")) << text.toStdString();
  // The standard-error lines stay; the test folder has no pictures, so they name those too.
  const QStringList lines = QString::fromStdString(problems.str()).split('\n').filter("palette");
  ASSERT_EQ(lines.size(), 2);
  EXPECT_TRUE(lines[0].contains("palette01.txt"));
  EXPECT_TRUE(lines[1].contains("palette02.txt"));
  for (const QString& line : lines) EXPECT_TRUE(text.contains(line)) << line.toStdString();
  EXPECT_FALSE(text.contains(".bmp"));
}

TEST_F(StartupPalettes, WholePaletteFilesGiveNoWarning) {
  StartWithUserFolder({});
  EXPECT_EQ(problems.str().find("palette"), std::string::npos);
  EXPECT_EQ(WarningText(), "");
}

TEST_F(StartupPalettes, ADesignNamedAtStartUpOpensAfterTheStartUpSteps) {
  StartWithUserFolder({});
  CellStore fresh{};
  NewDesign(fresh);
  window->LoadDesignFile(folder.filePath("missing.tsm"));
  EXPECT_EQ(WarningText(),
            "デザインファイルを読み込めませんでした。\n" + folder.filePath("missing.tsm") + "\nファイルがありません");
  EXPECT_EQ(s().CellMap, fresh);  // the start-up design stays
  CloseWarnings();

  EditorState other;
  other.NowPalette = 1;
  for (int x = 0; x < 32; ++x) other.CellMap[x][31 - x] = 3;
  const QString path = folder.filePath("named.tsm");
  ASSERT_TRUE(WriteAll(path, QByteArray::fromStdString(DesignFileText(other))));
  window->LoadDesignFile(path);
  EXPECT_EQ(s().CellMap, other.CellMap);
  EXPECT_EQ(lblPalette()->text(), "2 / 3");
  EXPECT_TRUE(CanvasShowsDesign());
}

}  // namespace
