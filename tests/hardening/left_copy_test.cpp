// A rewrite in place stopped after the new bytes went in and before the file
// was cut to their length leaves the file torn and the old bytes in a kept
// copy. Loading the design (Tessimo) or opening the palette (Tintsmith) says
// so and offers the old bytes as a file of their own; nothing is removed
// unless the user accepts.
#include <gtest/gtest.h>
#include <QMessageBox>
#include <QProcess>

#include <unistd.h>
#include <chrono>
#include <future>

#include "common/palette_file.h"
#include "editor/model/design_file.h"
#include "tests/editor_window/window_fixture.h"
#include "tests/palettemaker/palette_fixture.h"
#include "toolkit/files.h"
#include "toolkit/left_copy_offer.h"
#include "toolkit/message_box.h"
#include "toolkit/user_folders.h"

namespace {

// Writes `old` at `path` with a second hard link, then stops a save of 100
// bytes of 'b' there after the write; the file is then torn.
void TearBySave(const QString& path, const QByteArray& old) {
  ASSERT_TRUE(WriteAll(path, old));
  ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(path + ".link").constData()), 0);
  QProcess writer;
  writer.start(SAVE_WRITER, {path, "100", "b", "kill", "written"});
  ASSERT_TRUE(writer.waitForFinished(30000));
  ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit) << writer.readAllStandardError().toStdString();
  ASSERT_EQ(ReadAll(path), QByteArray(100, 'b') + old.mid(100));
  ASSERT_EQ(LeftCopies(path).size(), 1);
}

// The question over `window`, or null.
QMessageBox* Question(QWidget& window) {
  for (auto* box : window.findChildren<QMessageBox*>("leftCopy"))
    if (box->isVisible()) return box;
  return nullptr;
}

// Runs `load` twice: the first offer is declined and changes nothing, the
// second is taken and the old bytes become the file `keep`.
void DeclineThenKeep(QWidget& window, const QString& path, const QByteArray& old, const QString& keep,
                     const std::function<void()>& load) {
  const QByteArray torn = ReadAll(path);
  const QStringList copies = LeftCopies(path);
  load();
  QMessageBox* box = Question(window);
  ASSERT_NE(box, nullptr) << "the load did not say a copy was left";
  EXPECT_TRUE(box->text().contains(path)) << box->text().toStdString();
  EXPECT_TRUE(box->text().contains("「" + QFileInfo(keep).fileName() + "」")) << box->text().toStdString();
  box->button(QMessageBox::No)->click();
  EXPECT_EQ(LeftCopies(path), copies);
  EXPECT_FALSE(QFileInfo::exists(keep));
  EXPECT_EQ(ReadAll(path), torn);
  CloseWarnings(window);

  load();
  box = Question(window);
  ASSERT_NE(box, nullptr);
  box->button(QMessageBox::Yes)->click();
  EXPECT_EQ(ReadAll(keep), old);
  EXPECT_EQ(LeftCopies(path), QStringList());
  EXPECT_EQ(ReadAll(path), torn);  // the file itself is the user's to replace
  CloseWarnings(window);
  load();
  EXPECT_EQ(Question(window), nullptr);
  CloseWarnings(window);
}

class LeftCopyInTessimo : public EditorWindowTest {};

TEST_F(LeftCopyInTessimo, ALoadOffersTheOldDesign) {
  Start();
  EditorState old_design = s();
  old_design.NowPalette = 1;
  for (int i = 0; i < 32; ++i) old_design.CellMap[i][31 - i] = 9;
  const QByteArray old = QByteArray::fromStdString(DesignFileText(old_design));
  const QString path = folder.filePath("design.tsm");
  TearBySave(path, old);
  if (HasFatalFailure()) return;
  const QString keep = folder.filePath("design (保存前).tsm");
  DeclineThenKeep(*window, path, old, keep, [&] { window->LoadDesignFile(path); });
  window->LoadDesignFile(keep);
  EXPECT_EQ(s().CellMap, old_design.CellMap);
  EXPECT_EQ(s().NowPalette, 1);
}

TEST_F(LeftCopyInTessimo, ALoadThroughAnotherHardLinkNameOffersTheOldDesign) {
  Start();
  EditorState old_design = s();
  for (int i = 0; i < 32; ++i) old_design.CellMap[i][i] = 4;
  const QByteArray old = QByteArray::fromStdString(DesignFileText(old_design));
  const QString path = folder.filePath("design.tsm");
  TearBySave(path, old);
  if (HasFatalFailure()) return;
  const QString other = path + ".link";  // the same file, saved under its first name
  DeclineThenKeep(*window, other, old, folder.filePath("design.tsm (保存前).link"),
                  [&] { window->LoadDesignFile(other); });
}

class LeftCopyInTintsmith : public PaletteMakerTest {};

TEST_F(LeftCopyInTintsmith, AnOpenOffersTheOldPalette) {
  Palette values{};
  for (int i = 0; i < 16; ++i) values[static_cast<std::size_t>(i)] = 1000 * i + 7;
  const QByteArray old = QByteArray::fromStdString(PaletteFileText(values));
  const QString path = Path("palette03.txt");
  TearBySave(path, old);
  if (HasFatalFailure()) return;
  const QString keep = Path("palette03 (保存前).txt");
  DeclineThenKeep(*window, path, old, keep, [&] { window->OpenPaletteFile(path); });
  window->OpenPaletteFile(keep);
  EXPECT_EQ(s().PalValue, values);
}

// A kept copy is found by its file's device and inode, whichever of the
// file's names is opened, in its folder or another; one kept before the
// identity was recorded is found by its own name as before.
TEST(LeftCopiesByIdentity, AreFoundThroughEveryHardLinkName) {
  QTemporaryDir dir;
  const QString path = dir.filePath("design.tsm"), elsewhere = dir.filePath("sub/elsewhere.tsm");
  TearBySave(path, QByteArray(300, 'a'));
  if (HasFatalFailure()) return;
  ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
  ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(elsewhere).constData()), 0);
  ASSERT_TRUE(WriteAll(dir.filePath("unrelated.tsm"), QByteArray(300, 'a')));
  const QStringList copies = LeftCopies(path);
  ASSERT_EQ(copies.size(), 1);
  EXPECT_EQ(QFileInfo(copies[0]).fileName(), ".design.tsm.old");
  EXPECT_EQ(LeftCopies(path + ".link"), copies);
  EXPECT_EQ(LeftCopies(elsewhere), copies);
  EXPECT_EQ(LeftCopies(dir.filePath("unrelated.tsm")), QStringList());

  ASSERT_TRUE(QDir(UserStateFolder() + "/left-copies").removeRecursively());  // as an older save left it
  EXPECT_EQ(LeftCopies(path), copies);
  EXPECT_EQ(LeftCopies(path + ".link"), QStringList());
}

// The copy a save still running keeps is no stopped save's: it is left out
// while that save holds it, whatever name the file is opened by, and a look
// that waits sees it gone once the save has ended.
TEST(LeftCopiesByIdentity, ASaveStillRunningIsNoStoppedSave) {
  QTemporaryDir dir;
  const QString path = dir.filePath("design.tsm"), other = dir.filePath("other.tsm");
  ASSERT_TRUE(WriteAll(path, QByteArray(300, 'a')));
  ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
  bool kept_seen = false;
  QStringList while_saving;
  std::future<QStringList> waited;
  QString error;
  ASSERT_TRUE(SaveFileAtomically(path, "new", &error, [&](InPlaceStep step) {
    if (step != InPlaceStep::kCopyKept) return;
    kept_seen = QFileInfo::exists(dir.filePath(".design.tsm.old"));
    while_saving << LeftCopies(path, std::chrono::milliseconds(0)) << LeftCopies(other, std::chrono::milliseconds(0));
    waited = std::async(std::launch::async, [other] { return LeftCopies(other, std::chrono::seconds(10)); });
  })) << error.toStdString();
  EXPECT_TRUE(kept_seen);
  EXPECT_EQ(while_saving, QStringList());
  EXPECT_EQ(waited.get(), QStringList());
  EXPECT_EQ(ReadAll(other), "new");
}

TEST(LeftCopyKeepNames, BesideTheFileNumberedWhenTaken) {
  QTemporaryDir dir;
  struct Case {
    const char* file;
    const char* taken;  // an existing name, or null
    const char* keep;
  };
  const Case cases[] = {
      {"design.tsm", nullptr, "design (保存前).tsm"},
      {"design.tsm", "design (保存前).tsm", "design (保存前 2).tsm"},
      {"a.b.tsm", nullptr, "a.b (保存前).tsm"},
      {"plain", nullptr, "plain (保存前)"},
  };
  for (const Case& c : cases) {
    if (c.taken) {
      ASSERT_TRUE(WriteAll(dir.filePath(c.taken), "taken"));
    }
    EXPECT_EQ(LeftCopyKeepName(dir.filePath(c.file)), dir.filePath(c.keep)) << c.file;
  }
}

}  // namespace
