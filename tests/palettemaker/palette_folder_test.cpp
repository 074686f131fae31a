// Tintsmith saves into the user's palette folder, where the editor reads its
// start-up palettes, and opens a palette named on the command line.
#include <QDir>

#include "tests/palettemaker/palette_fixture.h"
#include "toolkit/palette_folder.h"

namespace {

using TintsmithFolders = PaletteMakerTest;

TEST_F(TintsmithFolders, TheSaveDialogOpensInTheUserFolderMadeOnFirstUse) {
  const QString user = folder.filePath("share/tessimo");
  PaletteWindow w(dialog, folder.path(), user);
  ASSERT_FALSE(QFileInfo::exists(user));
  dialog.answers = {QDir(user).filePath("palette00.txt")};
  QTest::mouseClick(w.cmdSave, Qt::LeftButton);
  ASSERT_EQ(dialog.calls.size(), 1u);
  EXPECT_EQ(dialog.calls[0].folder, user);
  EXPECT_TRUE(QFileInfo(user).isDir());
  EXPECT_EQ(ReadAll(QDir(user).filePath("palette00.txt")).toStdString(), PaletteFileText(w.maker.s.PalValue));
  // The editor now reads its palettes from there.
  EXPECT_EQ(StartupPaletteFolder(user, folder.path()), user);

  // The open dialog keeps the folder of the last chosen file; the save goes back to the user folder.
  dialog.folder = folder.path();
  QTest::mouseClick(w.cmdSave, Qt::LeftButton);
  EXPECT_EQ(dialog.calls[1].folder, user);
}

TEST_F(TintsmithFolders, WithoutAUserFolderTheDialogFolderStays) {
  dialog.folder = folder.path();
  QTest::mouseClick(window->cmdSave, Qt::LeftButton);
  EXPECT_EQ(dialog.calls.back().folder, folder.path());
}

TEST_F(TintsmithFolders, APaletteNamedAtStartUpOpensAsTheOpenCommandWould) {
  Palette values{};
  for (int i = 0; i < 16; ++i) values[static_cast<std::size_t>(i)] = 1000 * i + 5;
  const QString path = folder.filePath("named.txt");
  ASSERT_TRUE(::WriteAll(path, QByteArray::fromStdString(PaletteFileText(values))));
  window->OpenPaletteFile(path);
  EXPECT_EQ(s().PalValue, values);
  EXPECT_EQ(window->picPalette[7]->backColor, 7005);
  const Palette before = s().PalValue;
  window->OpenPaletteFile(folder.filePath("missing.txt"));
  EXPECT_EQ(WarningText(),
            "パレットファイルを開けませんでした。\n" + folder.filePath("missing.txt") + "\nファイルがありません");
  EXPECT_EQ(s().PalValue, before);
}

}  // namespace

namespace {

// The user's palette folder made by Tintsmith's save starts with the bundled
// palettes; one that exists is left to the user.
class SeededFolder : public PaletteMakerTest {
 protected:
  void SetUp() override {
    PaletteMakerTest::SetUp();
    for (int n = 0; n < 3; ++n) {
      Palette values{};
      values.fill(100 + n);
      ASSERT_TRUE(::WriteAll(Bundled(n), QByteArray::fromStdString(PaletteFileText(values))));
    }
  }
  QString Bundled(int n) { return QDir(folder.path()).filePath(QString::fromStdString(PaletteFileName(n))); }
  QString In(const QString& dir, int n) { return QDir(dir).filePath(QString::fromStdString(PaletteFileName(n))); }
  QString user = folder.filePath("share/tessimo");
};

TEST_F(SeededFolder, AFreshFolderGetsTheBundledSetAndASaveReplacesOnlyItsOwnPalette) {
  PaletteWindow w(dialog, folder.filePath("tintsmith"), user, folder.path());
  Palette mine{};
  mine[0] = 4242;
  w.maker.s.PalValue = mine;
  dialog.answers = {In(user, 0)};
  QTest::mouseClick(w.cmdSave, Qt::LeftButton);
  ASSERT_EQ(dialog.calls.size(), 1u);
  EXPECT_EQ(dialog.calls[0].folder, user);
  EXPECT_EQ(dialog.calls[0].name, "palette03.txt");  // the next the editor reads
  EXPECT_EQ(dialog.calls[0].caption, PaletteSaveCaption());
  EXPECT_TRUE(PaletteSaveCaption().contains("palette00.txt〜palette15.txt"));
  EXPECT_TRUE(PaletteSaveCaption().contains("テッシモ"));
  EXPECT_EQ(ReadAll(In(user, 0)).toStdString(), PaletteFileText(mine));
  for (int n = 1; n < 3; ++n) EXPECT_EQ(ReadAll(In(user, n)), ReadAll(Bundled(n))) << n;
  EXPECT_EQ(QDir(user).entryList(QDir::Files | QDir::Hidden),
            (QStringList{"palette00.txt", "palette01.txt", "palette02.txt"}));
  // Nothing of the making is left beside it.
  EXPECT_EQ(QDir(folder.filePath("share")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"tessimo"});

  // The next save offers the file last saved.
  QTest::mouseClick(w.cmdSave, Qt::LeftButton);
  EXPECT_EQ(dialog.calls[1].name, "palette00.txt");
}

TEST_F(SeededFolder, AnExistingFolderIsNeverWrittenWithoutASave) {
  ASSERT_TRUE(QDir().mkpath(user));
  ASSERT_TRUE(::WriteAll(In(user, 0), "mine"));
  PaletteWindow w(dialog, folder.filePath("tintsmith"), user, folder.path());
  QTest::mouseClick(w.cmdSave, Qt::LeftButton);  // cancelled
  ASSERT_EQ(dialog.calls.size(), 1u);
  EXPECT_EQ(dialog.calls[0].name, "palette01.txt");
  EXPECT_EQ(QDir(user).entryList(QDir::Files | QDir::Hidden), QStringList{"palette00.txt"});
  EXPECT_EQ(ReadAll(In(user, 0)), "mine");

  // An empty folder stays empty too.
  const QString empty = folder.filePath("empty");
  ASSERT_TRUE(QDir().mkpath(empty));
  PaletteWindow e(dialog, folder.filePath("tintsmith"), empty, folder.path());
  QTest::mouseClick(e.cmdSave, Qt::LeftButton);
  EXPECT_EQ(dialog.calls.back().name, "palette00.txt");
  EXPECT_TRUE(QDir(empty).isEmpty());
}

TEST_F(SeededFolder, ThePalettesOwnFileIsOffered) {
  PaletteWindow w(dialog, folder.filePath("tintsmith"), user, folder.path());
  w.OpenPaletteFile(Bundled(2));
  QTest::mouseClick(w.cmdSave, Qt::LeftButton);  // cancelled
  EXPECT_EQ(dialog.calls.back().folder, folder.path());
  EXPECT_EQ(dialog.calls.back().name, "palette02.txt");
  EXPECT_EQ(dialog.calls.back().caption, "");  // not the editor's folder
  dialog.answers = {In(user, 1)};
  dialog.folder = user;
  QTest::mouseClick(w.cmdSave, Qt::LeftButton);
  QTest::mouseClick(w.cmdSave, Qt::LeftButton);
  EXPECT_EQ(dialog.calls.back().folder, user);
  EXPECT_EQ(dialog.calls.back().name, "palette01.txt");
  EXPECT_EQ(dialog.calls.back().caption, PaletteSaveCaption());
}

// Another program's palette is an import: its save offers the user folder's
// next free palette file and leaves the imported file as it was.
TEST_F(SeededFolder, AnImportIsSavedAsTheNextPaletteOfTheUserFolder) {
  ASSERT_TRUE(QDir(folder.path()).mkdir("elsewhere"));
  const struct {
    const char* fixture;
    int colors;  // in the file
  } cases[] = {{"twenty.gpl", 20}, {"sunset.pal", 8}, {"sunset.hex", 8}};
  int next = 3;  // after the bundled palettes
  for (const auto& c : cases) {
    const QString path = folder.filePath(QString("elsewhere/") + c.fixture);
    const QByteArray bytes = ReadAll(QString(TESSIMO_FIXTURES) + "/" + c.fixture);
    ASSERT_FALSE(bytes.isEmpty()) << c.fixture;
    WriteAll(path, bytes);
    PaletteWindow w(dialog, folder.filePath("tintsmith"), user, folder.path());
    w.OpenPaletteFile(path);
    EXPECT_EQ(w.file, "") << c.fixture;
    EXPECT_EQ(w.importedFrom, path) << c.fixture;
    const QString warning = ::WarningText(w);
    if (c.colors > 16) {
      EXPECT_EQ(warning,
                "パレットの 20 色のうち、初めの 16 色を読み込みました。\n" + path + "\n残りの 4 色は省いています。");
      ::CloseWarnings(w);
    } else {
      EXPECT_EQ(warning, "") << c.fixture;
    }
    const Palette imported = w.maker.s.PalValue;

    dialog.answers = {In(user, next)};
    QTest::mouseClick(w.cmdSave, Qt::LeftButton);
    EXPECT_EQ(dialog.calls.back().mode, FileDialogMode::kSave);
    EXPECT_EQ(dialog.calls.back().folder, user) << c.fixture;
    EXPECT_EQ(dialog.calls.back().name, QString::fromStdString(PaletteFileName(next))) << c.fixture;
    EXPECT_EQ(dialog.calls.back().caption, PaletteSaveCaption()) << c.fixture;
    EXPECT_EQ(ReadAll(In(user, next)).toStdString(), PaletteFileText(imported)) << c.fixture;
    EXPECT_EQ(ReadAll(path), bytes) << c.fixture;
    EXPECT_EQ(QDir(folder.filePath("elsewhere")).entryList(QDir::Files | QDir::Hidden).size(), next - 2);
    // Saved, the palette has a file of its own, which the next save offers.
    EXPECT_EQ(w.file, In(user, next)) << c.fixture;
    EXPECT_EQ(w.importedFrom, "") << c.fixture;
    QTest::mouseClick(w.cmdSave, Qt::LeftButton);  // cancelled
    EXPECT_EQ(dialog.calls.back().name, QString::fromStdString(PaletteFileName(next))) << c.fixture;
    ++next;
  }
}

TEST_F(SeededFolder, TheBundledPalettesAreTheEditorsBesideTheProgram) {
  EXPECT_EQ(BundledPaletteFolder("/usr/lib/tintsmith"), "/usr/lib/tessimo");
  EXPECT_EQ(BundledPaletteFolder("/build/tintsmith/"), "/build/tessimo");
}

}  // namespace
