// The programs' settings file: what comes back in the next run, what a bad
// file gives, the recent files, the folder per kind of file and the screen
// rule for remembered places.
#include "toolkit/settings.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sstream>
#include <thread>

#include "tests/support/scripted_file_dialog.h"
#include "tests/support/test_support.h"
#include "toolkit/user_folders.h"

namespace {

class SettingsFile : public ::testing::Test {
 protected:
  QString Path(const QString& name = "test.conf") const { return QDir(folder.path()).filePath(name); }

  QTemporaryDir folder;
  std::ostringstream told;
};

TEST_F(SettingsFile, WhatWasSetComesBackInTheNextRun) {
  const QString recent_with_comma = Path("a, b.tsm");
  {
    Settings settings(Path(), told);
    EXPECT_FALSE(settings.Value("scale").isValid());
    settings.Set({{"scale", 4}, {"open", true}, {"place", QRect(10, 20, 300, 200)}});
    AddRecentFile(settings, "recent", Path("one.tsm"));
    AddRecentFile(settings, "recent", recent_with_comma);
  }
  Settings next(Path(), told);
  EXPECT_EQ(IntSetting(next, "scale"), 4);
  EXPECT_EQ(BoolSetting(next, "open"), true);
  EXPECT_EQ(next.Value("place").toRect(), QRect(10, 20, 300, 200));
  EXPECT_EQ(RecentFiles(next, "recent"), QStringList({recent_with_comma, Path("one.tsm")}));
  EXPECT_EQ(told.str(), "");
  EXPECT_TRUE(ReadAll(Path()).contains("version=1"));
  // The settings file of each program is in the user's configuration folder.
  EXPECT_EQ(SettingsPath("tessimo"), UserConfigFolder() + "/tessimo.conf");
}

// A file that QSettings itself wrote (as every earlier run did) is in the
// form: every kind of value it holds reads back, nothing is set aside.
TEST_F(SettingsFile, AFileQSettingsWroteReadsBackWhole) {
  const QVariantMap values{{"version", 1},
                           {"place", QRect(-10, 20, 300, 200)},
                           {"open", true},
                           {"folders/designs", " /spaced, \"quoted\"; =odd\\ 日本\n"},
                           {"recent", QStringList({"/a, b.tsm", "/c.tsm"})},
                           {"one", QStringList({"/only.tsm"})},
                           {"bytes", QByteArray("\x00\x01[x]\n", 6)},
                           {"日本/キー=x", 5}};
  {
    QSettings file(Path(), QSettings::IniFormat);
    for (auto at = values.begin(); at != values.end(); ++at) file.setValue(at.key(), at.value());
  }
  const QByteArray written = ReadAll(Path());
  Settings settings(Path(), told);
  EXPECT_EQ(told.str(), "") << written.toStdString();
  EXPECT_EQ(settings.Value("place").toRect(), QRect(-10, 20, 300, 200));
  EXPECT_EQ(BoolSetting(settings, "open"), true);
  EXPECT_EQ(settings.Value("folders/designs").toString(), values["folders/designs"].toString());
  EXPECT_EQ(RecentFiles(settings, "recent"), QStringList({"/a, b.tsm", "/c.tsm"}));
  EXPECT_EQ(RecentFiles(settings, "one"), QStringList({"/only.tsm"}));
  EXPECT_EQ(settings.Value("bytes").toByteArray(), QByteArray("\x00\x01[x]\n", 6));
  EXPECT_EQ(IntSetting(settings, "日本/キー=x"), 5);
  settings.Set("scale", 2);  // written again whole, the other values as they were
  Settings next(Path(), told);
  EXPECT_EQ(told.str(), "");
  EXPECT_EQ(IntSetting(next, "scale"), 2);
  EXPECT_EQ(next.Value("place").toRect(), QRect(-10, 20, 300, 200));
  EXPECT_EQ(RecentFiles(next, "recent"), QStringList({"/a, b.tsm", "/c.tsm"}));
  EXPECT_EQ(next.Value("bytes").toByteArray(), QByteArray("\x00\x01[x]\n", 6));
}

TEST_F(SettingsFile, AValueThatDoesNotReadAsItsKindIsNone) {
  ASSERT_TRUE(WriteAll(Path(), "[General]\nversion=1\nscale=big\nopen=perhaps\nplace=here\n"));
  Settings settings(Path(), told);
  EXPECT_EQ(IntSetting(settings, "scale"), std::nullopt);
  EXPECT_EQ(BoolSetting(settings, "open"), std::nullopt);
  EXPECT_EQ(IntSetting(settings, "missing"), std::nullopt);
  QWidget window;
  window.move(5, 6);
  EXPECT_FALSE(RestorePosition(settings, "place", window));
  EXPECT_EQ(window.pos(), QPoint(5, 6));
  EXPECT_EQ(told.str(), "");
}

// Each bad file: the defaults, one line naming the file, and the file left
// as it was unless it was damaged (then it is set aside whole).
TEST_F(SettingsFile, ABadFileGivesTheDefaultsAndOneLine) {
  struct Case {
    const char* name;
    QByteArray bytes;  // the file's bytes; empty: a folder in the file's place
    const char* line;  // what is told after the path; empty: nothing
    bool set_aside;    // the bytes are kept as NAME.damaged and a new file written
    bool written;      // a value set afterwards reaches the file
  };
  // clang-format off
  const Case cases[] = {
      {"empty", QByteArray("", 0), "", false, true},
      {"garbage", QByteArray("\x00\x01\xff[open\nscale=4\n", 17), "壊れています。PATH.damaged として残し、設定は既定の値で始めます", true, true},
      {"header then garbage", QByteArray("[General]\n\x8f\xa0\x01\x02 no pair here\n", 28), "壊れています。PATH.damaged として残し、設定は既定の値で始めます", true, true},
      {"a line of no pair", "[General]\nversion=1\nscale=4\njust words\n", "壊れています。PATH.damaged として残し、設定は既定の値で始めます", true, true},
      {"a cut header", "[General\nversion=1\nscale=4\n", "壊れています。PATH.damaged として残し、設定は既定の値で始めます", true, true},
      {"no version", "[General]\nscale=4\n", "壊れています。PATH.damaged として残し、設定は既定の値で始めます", true, true},
      {"no number", "[General]\nversion=one\nscale=4\n", "壊れています。PATH.damaged として残し、設定は既定の値で始めます", true, true},
      {"newer", "[General]\nversion=2\nscale=4\n",
       "新しい版が書いたファイルです。設定は既定の値で始め、ファイルはそのままにします", false, false},
      {"folder", QByteArray(), "通常のファイルではありません。設定は既定の値で始め、保存しません", false, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = Path(QString::fromLatin1(c.name) + ".conf");
    if (c.bytes.isNull())
      ASSERT_TRUE(QDir().mkdir(path));
    else
      ASSERT_TRUE(WriteAll(path, c.bytes));
    told.str({});
    {
      Settings settings(path, told);
      EXPECT_EQ(IntSetting(settings, "scale"), std::nullopt);
      settings.Set("open", true);
      settings.Set("scale", 8);                     // a second write says nothing more
      EXPECT_EQ(IntSetting(settings, "scale"), 8);  // kept for the run whatever the file
    }
    const std::string line = QString::fromUtf8(c.line).replace("PATH", path).toStdString();
    EXPECT_EQ(told.str(), line.empty() ? "" : path.toStdString() + ": " + line + "\n");
    if (c.set_aside) {
      EXPECT_EQ(ReadAll(path + ".damaged"), c.bytes);
    } else if (!c.bytes.isNull() && !c.written) {
      EXPECT_EQ(ReadAll(path), c.bytes);
    }
    if (c.written) {
      told.str({});
      Settings next(path, told);
      EXPECT_EQ(IntSetting(next, "scale"), 8);
      EXPECT_EQ(told.str(), "");
    }
  }
}

// A second damaged file never replaces the first one's copy: the copies are
// numbered as the kept copies of saves are.
TEST_F(SettingsFile, EachDamagedFileIsKeptUnderANumberOfItsOwn) {
  const QByteArray damaged[] = {"[General]\nfirst garbage\n", "[General]\nsecond garbage\n", "third"};
  const QString asides[] = {Path() + ".damaged", Path() + ".damaged2", Path() + ".damaged3"};
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(WriteAll(Path(), damaged[i]));
    told.str({});
    Settings settings(Path(), told);
    EXPECT_EQ(told.str(), Path().toStdString() + ": 壊れています。" + asides[i].toStdString() +
                              " として残し、設定は既定の値で始めます\n");
  }
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ReadAll(asides[i]), damaged[i]) << i;
}

TEST_F(SettingsFile, AFileThatCannotBeWrittenKeepsTheValuesForTheRun) {
  ASSERT_TRUE(WriteAll(Path("config"), "a file where the folder should be"));
  const QString path = QDir(Path("config")).filePath("test.conf");
  Settings settings(path, told);
  EXPECT_EQ(told.str(), "");
  settings.Set("scale", 2);
  settings.Set("scale", 4);
  EXPECT_EQ(IntSetting(settings, "scale"), 4);
  EXPECT_EQ(told.str(), path.toStdString() + ": 書き込めません。設定はこの実行の間だけ覚えておきます\n");
}

TEST_F(SettingsFile, AFileThatCannotBeReadIsLeftAsItIs) {
  ASSERT_TRUE(WriteAll(Path(), "[General]\nversion=1\nscale=4\n"));
  ASSERT_TRUE(QFile::setPermissions(Path(), QFileDevice::WriteOwner));
  if (QFile(Path()).open(QIODevice::ReadOnly)) GTEST_SKIP() << "the file stays readable here (run as root); skipped";
  {
    Settings settings(Path(), told);
    EXPECT_EQ(IntSetting(settings, "scale"), std::nullopt);
    settings.Set("scale", 8);
  }
  EXPECT_EQ(told.str(), Path().toStdString() + ": 読み込めません。設定は既定の値で始め、保存しません\n");
  ASSERT_TRUE(QFile::setPermissions(Path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
  EXPECT_EQ(ReadAll(Path()), "[General]\nversion=1\nscale=4\n");
}

TEST_F(SettingsFile, WithoutAPathNothingIsWritten) {
  Settings settings(QString(), told);
  settings.Set("scale", 2);
  EXPECT_EQ(IntSetting(settings, "scale"), 2);
  EXPECT_TRUE(QDir(folder.path()).isEmpty());
  EXPECT_EQ(told.str(), "");
}

TEST_F(SettingsFile, TheRecentFilesAreTheLastTenUsedEachOnceMadeAbsolute) {
  Settings settings(QString(), told);
  for (int i = 0; i < 12; ++i) AddRecentFile(settings, "recent", Path(QString("%1.tsm").arg(i)));
  AddRecentFile(settings, "recent", Path("5.tsm"));  // used again: first, once
  QStringList expected{Path("5.tsm")};
  for (int i = 11; expected.size() < kRecentFileCount; --i)
    if (i != 5) expected << Path(QString("%1.tsm").arg(i));
  EXPECT_EQ(RecentFiles(settings, "recent"), expected);

  AddRecentFile(settings, "relative", "named.tsm");
  EXPECT_EQ(RecentFiles(settings, "relative"), QStringList{QDir::current().absoluteFilePath("named.tsm")});
}

// Two running programs on one settings file: each write of the recent files
// merges what the file holds under its lock, so neither loses the other's.
TEST_F(SettingsFile, TwoProgramsKeepEachOthersRecentFiles) {
  {
    Settings a(Path(), told), b(Path(), told);
    AddRecentFile(a, "recent", Path("a.tsm"));
    AddRecentFile(b, "recent", Path("b.tsm"));
    AddRecentFile(a, "recent", Path("c.tsm"));
    AddRecentFile(b, "recent", Path("d.tsm"));
    // Each shows the other's entries as well.
    for (const Settings* shown : {&a, &b})
      EXPECT_EQ(RecentFiles(*shown, "recent"),
                QStringList({Path("d.tsm"), Path("c.tsm"), Path("b.tsm"), Path("a.tsm")}));
    a.Set("scale", 4);  // another value written keeps the list as the file has it
  }
  Settings next(Path(), told);
  EXPECT_EQ(RecentFiles(next, "recent"), QStringList({Path("d.tsm"), Path("c.tsm"), Path("b.tsm"), Path("a.tsm")}));
  EXPECT_EQ(IntSetting(next, "scale"), 4);

  // At once, from two threads: every entry of both is kept.
  const QString shared = Path("shared.conf");
  auto add = [&](const QString& who) {
    std::ostringstream quiet;
    Settings settings(shared, quiet);
    for (int i = 0; i < kRecentFileCount / 2; ++i) AddRecentFile(settings, "recent", Path(who + QString::number(i)));
  };
  std::thread one(add, "one"), two(add, "two");
  one.join();
  two.join();
  QStringList all = RecentFiles(Settings(shared, told), "recent");
  all.sort();
  QStringList expected;
  for (int i = 0; i < kRecentFileCount / 2; ++i)
    expected << Path("one" + QString::number(i)) << Path("two" + QString::number(i));
  expected.sort();
  EXPECT_EQ(all, expected);
  EXPECT_EQ(told.str(), "");
}

TEST_F(SettingsFile, TheRecentMenuShowsAFileGoneDisabledAndOpensTheOthers) {
  QMenu menu;
  QStringList opened;
  auto open = [&opened](const QString& path) { opened << path; };
  FillRecentMenu(menu, {}, open);
  ASSERT_EQ(menu.actions().size(), 1);
  EXPECT_FALSE(menu.actions()[0]->isEnabled());

  const QString there = Path("there.txt"), gone = Path("gone.txt");
  ASSERT_TRUE(WriteAll(there, "x"));
  FillRecentMenu(menu, {there, gone}, open);
  ASSERT_EQ(menu.actions().size(), 2);
  EXPECT_EQ(menu.actions()[0]->text(), "&1 " + there);
  EXPECT_TRUE(menu.actions()[0]->isEnabled());
  EXPECT_EQ(menu.actions()[1]->text(), "&2 " + gone + "（見つかりません）");
  EXPECT_FALSE(menu.actions()[1]->isEnabled());
  menu.actions()[0]->trigger();
  menu.actions()[1]->trigger();  // disabled: nothing
  EXPECT_EQ(opened, QStringList{there});

  // An entry that is there but no ordinary file says what it is.
  const QString folder_entry = Path("folder.tsm"), fifo = Path("fifo.tsm");
  ASSERT_TRUE(QDir().mkdir(folder_entry));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  FillRecentMenu(menu, {folder_entry, fifo, "/dev/null"}, open);
  ASSERT_EQ(menu.actions().size(), 3);
  EXPECT_EQ(menu.actions()[0]->text(), "&1 " + folder_entry + "（フォルダーです）");
  EXPECT_EQ(menu.actions()[1]->text(), "&2 " + fifo + "（FIFO です）");
  EXPECT_EQ(menu.actions()[2]->text(), "&3 /dev/null（デバイスです）");
  for (QAction* entry : menu.actions()) EXPECT_FALSE(entry->isEnabled());
}

TEST_F(SettingsFile, EachKindOfFileOpensInItsOwnFolder) {
  Settings settings(Path(), told);
  ScriptedFileDialog inner;
  FolderPerKindDialog dialog(inner, settings,
                             {{"designs|*.tsm", "folders/designs"}, {"pictures|*.png", "folders/pictures"}});
  const QString designs = Path("designs"), pictures = Path("pictures");
  ASSERT_TRUE(QDir().mkdir(designs) && QDir().mkdir(pictures));
  inner.folder = "/start";
  inner.answers = {QDir(designs).filePath("a.tsm"), QDir(pictures).filePath("p.png"), "", "", "", ""};
  dialog.Show(FileDialogMode::kSave, "designs|*.tsm");
  dialog.Show(FileDialogMode::kOpen, "pictures|*.png");
  dialog.Show(FileDialogMode::kOpen, "designs|*.tsm");
  dialog.Show(FileDialogMode::kOpen, "pictures|*.png");
  dialog.Show(FileDialogMode::kOpen, "other|*.*");  // no kind: the dialog's folder as it is
  ASSERT_EQ(inner.calls.size(), 5u);
  EXPECT_EQ(inner.calls[0].folder, QString());  // nothing remembered yet: the start folder
  EXPECT_EQ(inner.calls[1].folder, QString());
  EXPECT_EQ(inner.calls[2].folder, designs);
  EXPECT_EQ(inner.calls[3].folder, pictures);
  EXPECT_EQ(inner.calls[4].folder, pictures);
  EXPECT_EQ(settings.Value("folders/designs").toString(), designs);

  // A remembered folder gone since: the start folder.
  ASSERT_TRUE(QDir(designs).removeRecursively());
  dialog.Show(FileDialogMode::kOpen, "designs|*.tsm");
  EXPECT_EQ(inner.calls.back().folder, QString());
}

int made_filters = 0;
QString MadeFilter() {
  ++made_filters;
  return "pictures|*.png";
}

TEST_F(SettingsFile, AKindsMadeFilterIsMadeOnlyWhenNoOtherKindMatches) {
  Settings settings(Path(), told);
  ScriptedFileDialog inner;
  made_filters = 0;
  FolderPerKindDialog dialog(inner, settings,
                             {{"designs|*.tsm", "folders/designs"}, {QString(), "folders/pictures", MadeFilter}});
  EXPECT_EQ(made_filters, 0);
  const QString designs = Path("designs"), pictures = Path("pictures");
  ASSERT_TRUE(QDir().mkdir(designs) && QDir().mkdir(pictures));
  inner.answers = {QDir(designs).filePath("a.tsm"), QDir(pictures).filePath("p.png"), "", ""};
  dialog.Show(FileDialogMode::kOpen, "designs|*.tsm");
  EXPECT_EQ(made_filters, 0);  // a design dialog lists no picture formats
  dialog.Show(FileDialogMode::kOpen, "pictures|*.png");
  EXPECT_EQ(made_filters, 2);  // asked for the folder and then to remember it
  dialog.Show(FileDialogMode::kOpen, "pictures|*.png");
  dialog.Show(FileDialogMode::kOpen, "designs|*.tsm");
  ASSERT_EQ(inner.calls.size(), 4u);
  EXPECT_EQ(inner.calls[2].folder, pictures);
  EXPECT_EQ(inner.calls[3].folder, designs);
  EXPECT_EQ(settings.Value("folders/pictures").toString(), pictures);
}

TEST_F(SettingsFile, AKindsFolderCanBeRememberedOrSetForOneShowOrLeftToTheInnerDialog) {
  Settings settings(Path(), told);
  ScriptedFileDialog inner;
  FolderPerKindDialog dialog(inner, settings, {{"palettes|*.txt", "folders/palettes"}},
                             FolderPerKindDialog::Unremembered::kInnerFolder);
  const QString palettes = Path("palettes"), other = Path("other");
  ASSERT_TRUE(QDir().mkdir(palettes) && QDir().mkdir(other));
  // Nothing remembered: where the inner dialog last opened.
  inner.folder = other;
  dialog.Show(FileDialogMode::kOpen, "palettes|*.txt");
  EXPECT_EQ(inner.calls.back().folder, other);
  // A palette opened without the dialog: its folder from then on.
  dialog.Remember("palettes|*.txt", QDir(palettes).filePath("a.txt"));
  dialog.Remember("other|*.*", QDir(other).filePath("b.txt"));  // no kind: nothing
  EXPECT_EQ(dialog.FolderFor("palettes|*.txt"), palettes);
  dialog.Show(FileDialogMode::kOpen, "palettes|*.txt");
  EXPECT_EQ(inner.calls.back().folder, palettes);
  // A folder, name and caption set on the dialog are for the next Show only.
  dialog.folder = other;
  dialog.name = "c.txt";
  dialog.caption = "caption";
  dialog.Show(FileDialogMode::kSave, "palettes|*.txt");
  EXPECT_EQ(inner.calls.back().folder, other);
  EXPECT_EQ(inner.calls.back().name, "c.txt");
  EXPECT_EQ(inner.calls.back().caption, "caption");
  dialog.Show(FileDialogMode::kSave, "palettes|*.txt");
  EXPECT_EQ(inner.calls.back().folder, palettes);
  EXPECT_EQ(inner.calls.back().name, "");
  EXPECT_EQ(inner.calls.back().caption, "");
  EXPECT_EQ(settings.Value("folders/palettes").toString(), palettes);
}

TEST(RememberedPlaces, AreUsedOnlyWhollyOnAScreen) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  struct Case {
    QRect frame;
    bool on;
  };
  const Case cases[] = {
      {area, true},
      {QRect(area.topLeft() + QPoint(10, 10), QSize(100, 80)), true},
      {area.translated(1, 0), false},
      {QRect(area.bottomRight() - QPoint(50, 50), QSize(100, 100)), false},
      {QRect(area.right() + 500, area.top(), 100, 100), false},
      {QRect(-20000, -20000, 100, 100), false},
      {QRect(), false},
  };
  for (const Case& c : cases) EXPECT_EQ(LiesOnAScreen(c.frame), c.on) << c.frame.x() << "," << c.frame.y();
}

}  // namespace
