// The design save and the BMP export on a read-only folder, a full disk, a
// folder in place of the file and a path that cannot be created: the old file
// stays whole, the design stays, and the warning shows with the reason.
#include "editor/model/design_file.h"
#include "tests/editor_window/window_fixture.h"
#include "tests/hardening/scratch_folder.h"
#include "tests/support/tool_numbers.h"
#include "toolkit/message_box.h"

namespace {

class FailedWrites : public EditorWindowTest {
 protected:
  void DrawSomething() {
    ChooseTool(kToolHeart);
    ChooseColor(5);
    Click(15, 15);
  }
  // Runs the command onto `path`; the old file at `old_path` must survive it,
  // and the warning gives the system's reason `error`.
  void ExpectFailure(QPushButton* command, const QString& path, const QString& old_path, int error) {
    const QByteArray old = ReadAll(old_path);
    const EditorState before = s();
    dialog.answers = {path};
    QTest::mouseClick(command, Qt::LeftButton);
    EXPECT_EQ(ReadAll(old_path), old) << path.toStdString();
    EXPECT_EQ(s().CellMap, before.CellMap);
    EXPECT_EQ(s().NowPalette, before.NowPalette);
    const FileAction action = command == cmdDataSave() ? FileAction::kSaveDesign : FileAction::kExportBmp;
    EXPECT_EQ(WarningText(), FileWarningText(action, path, SystemErrorText(error))) << path.toStdString();
    EXPECT_TRUE(CanvasShowsDesign());
    CloseWarnings();
  }
  QPushButton* Commands(int i) { return i == 0 ? cmdDataSave() : cmdSave(); }
};

TEST_F(FailedWrites, ReadOnlyFolder) {
  ScratchMount mount(256);
  SKIP_UNLESS_MOUNTED(mount);
  Start();
  DrawSomething();
  const QString old = mount.filePath("old.tsm");
  ASSERT_TRUE(WriteAll(old, "the old design"));
  ASSERT_TRUE(mount.MakeReadOnly());
  for (int i = 0; i < 2; ++i) {
    ExpectFailure(Commands(i), old, old, EROFS);                        // replacing a file
    ExpectFailure(Commands(i), mount.filePath("new.bmp"), old, EROFS);  // a new file
  }
  EXPECT_FALSE(QFile::exists(mount.filePath("new.bmp")));
}

TEST_F(FailedWrites, FullDisk) {
  ScratchMount mount(64);
  SKIP_UNLESS_MOUNTED(mount);
  Start();
  DrawSomething();
  const QString old = mount.filePath("old.tsm");
  ASSERT_TRUE(WriteAll(old, "the old design"));
  mount.Fill();
  for (int i = 0; i < 2; ++i) ExpectFailure(Commands(i), old, old, ENOSPC);
  EXPECT_EQ(QDir(mount.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);  // no temporary left
}

TEST_F(FailedWrites, FolderInPlaceOfTheFileAndUncreatablePaths) {
  Start();
  DrawSomething();
  const QString old = folder.filePath("old.tsm");
  ASSERT_TRUE(WriteAll(old, "the old design"));
  QDir(folder.path()).mkdir("named.tsm");
  for (int i = 0; i < 2; ++i) {
    ExpectFailure(Commands(i), folder.filePath("named.tsm"), old, EISDIR);
    ExpectFailure(Commands(i), old + "/inside.tsm", old, ENOTDIR);  // the parent is a file
    ExpectFailure(Commands(i), folder.filePath("missing/dir/x.bmp"), old, ENOENT);
  }
  // The next save to a good place works.
  dialog.answers = {folder.filePath("good.tsm")};
  QTest::mouseClick(cmdDataSave(), Qt::LeftButton);
  EXPECT_EQ(ReadAll(folder.filePath("good.tsm")).toStdString(), DesignFileText(s()));
}

}  // namespace
