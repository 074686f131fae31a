// Qt's file dialog as the commands show it: the file view in Japanese, each
// column as wide as its contents, at screen scales 1 and 2.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <map>

#include "tests/support/test_support.h"
#include "toolkit/application.h"
#include "toolkit/file_dialog.h"

namespace {

// Set in the child process that repeats the test at another scale.
constexpr char kChildScale[] = "TESSIMO_TEST_DIALOG_SCALE";

// The width the view's delegate asks for to show `index` whole.
int ContentWidth(const QTreeView& view, const QModelIndex& index) {
  QStyleOptionViewItem option;
  option.initFrom(&view);
  option.widget = &view;
  const int icon = view.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &view);
  option.decorationSize = view.iconSize().isValid() ? view.iconSize() : QSize(icon, icon);
  return view.itemDelegateForIndex(index)->sizeHint(option, index).width();
}

void CheckFileView() {
  PrepareApplication(*qApp);
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("pic")));
  ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB32).save(dir.filePath("a.bmp"), "BMP"));
  ASSERT_TRUE(WriteAll(dir.filePath("palette00.txt"), QByteArray(85, ' ')));
  ASSERT_TRUE(WriteAll(dir.filePath("a-rather-long-design-name.tsm"), QByteArray(3000, '0')));

  QFileDialog dialog;
  PrepareQtFileDialog(dialog, FileDialogMode::kOpen, QStringLiteral("全てのファイル(*.*)|*.*"), dir.path());
  auto* files = dialog.findChild<QFileSystemModel*>();
  auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  ASSERT_NE(files, nullptr);
  ASSERT_NE(view, nullptr);
  QSignalSpy loaded(files, &QFileSystemModel::directoryLoaded);
  dialog.show();
  ASSERT_TRUE(loaded.count() > 0 || loaded.wait(10000));
  const QAbstractItemModel& model = *view->model();
  ASSERT_TRUE(QTest::qWaitFor([&] { return model.rowCount(view->rootIndex()) == 4; }, 10000));

  std::map<QString, QStringList> rows;
  for (int r = 0; r < model.rowCount(view->rootIndex()); ++r) {
    QStringList cells;
    for (int c = 0; c < 4; ++c) cells << model.index(r, c, view->rootIndex()).data().toString();
    rows[cells[0]] = cells;
  }
  const QRegularExpression date(QStringLiteral("^\\d{4}/\\d{2}/\\d{2} \\d{1,2}:\\d{2}$"));
  const QStringList folder = rows[QStringLiteral("pic")];
  EXPECT_EQ(folder.value(2), QStringLiteral("フォルダー"));
  const QStringList picture = rows[QStringLiteral("a.bmp")];
  EXPECT_TRUE(picture.value(2).contains(QStringLiteral("画像"))) << picture.value(2).toStdString();
  const QStringList palette = rows[QStringLiteral("palette00.txt")];
  EXPECT_EQ(palette.value(1), QStringLiteral("85 バイト"));
  EXPECT_TRUE(date.match(palette.value(3)).hasMatch()) << palette.value(3).toStdString();
  EXPECT_EQ(rows[QStringLiteral("a-rather-long-design-name.tsm")].value(1), QStringLiteral("2.93 KiB"));

  // Each column is as wide as the widest of its cells, and all of them are on
  // the screen beside each other.
  const QHeaderView& header = *view->header();
  int total = 0;
  for (int c = 0; c < 4; ++c) {
    ASSERT_FALSE(header.isSectionHidden(c)) << c;
    total += header.sectionSize(c);
    for (int r = 0; r < model.rowCount(view->rootIndex()); ++r) {
      const QModelIndex index = model.index(r, c, view->rootIndex());
      EXPECT_GE(header.sectionSize(c), ContentWidth(*view, index))
          << "column " << c << " cuts " << index.data().toString().toStdString();
    }
  }
  EXPECT_LE(total, view->viewport()->width());
  EXPECT_TRUE(dialog.screen()->availableGeometry().contains(dialog.frameGeometry()))
      << dialog.frameGeometry().width() << " x " << dialog.frameGeometry().height();
}

TEST(QtFileDialogView, JapaneseColumnsShownWholeAtScalesOneAndTwo) {
  CheckFileView();
  if (qEnvironmentVariableIsSet(kChildScale)) return;
  // Scale 2 in a child process (the scale is fixed when the application
  // starts), on an offscreen screen of 1600 x 1200 device pixels.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString screens = dir.filePath("screens.json");
  ASSERT_TRUE(WriteAll(screens, R"({"screens": [{"name": "big", "x": 0, "y": 0, "width": 1600, "height": 1200,
                                      "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})"));
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(kChildScale, "2");
  environment.insert("QT_SCALE_FACTOR", "2");
  environment.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + screens);
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=QtFileDialogView.JapaneseColumnsShownWholeAtScalesOneAndTwo")});
  ASSERT_TRUE(child.waitForFinished(60000));
  const QString output = QString::fromUtf8(child.readAll());
  EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
  EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

TEST(QtFileDialogView, ASaveCanOfferANameAndItsOwnCaption) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFileDialog dialog;
  PrepareQtFileDialog(dialog, FileDialogMode::kSave, QStringLiteral("txtファイル(*.txt)|*.txt"), dir.path(),
                      QStringLiteral("palette03.txt"), QStringLiteral("パレットを保存"));
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("パレットを保存"));
  EXPECT_EQ(dialog.selectedFiles(), QStringList{dir.filePath("palette03.txt")});
  QFileDialog plain;
  PrepareQtFileDialog(plain, FileDialogMode::kSave, QStringLiteral("txtファイル(*.txt)|*.txt"), dir.path());
  EXPECT_EQ(plain.windowTitle(), QStringLiteral("名前を付けて保存"));
}

}  // namespace

namespace {

// A dialog made narrow once its folder is read (by the user or the window
// manager), or shown first in the list view and then in the detail view:
// every column still shows its Japanese header and texts whole, inside the
// view, at the usual font.
TEST(QtFileDialogView, ANarrowedOrLaterShownFileViewKeepsEveryColumnWhole) {
  PrepareApplication(*qApp);
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(WriteAll(dir.filePath("palette00.txt"), QByteArray(85, ' ')));
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("pic")));
  enum class Made { kNarrowed, kListViewFirst };
  for (const Made made : {Made::kNarrowed, Made::kListViewFirst}) {
    SCOPED_TRACE(made == Made::kNarrowed ? "narrowed" : "list view first");
    QFileDialog dialog;
    PrepareQtFileDialog(dialog, FileDialogMode::kSave,
                        QStringLiteral("txtファイル(*.txt)|*.txt|全てのファイル(*.*)|*.*"), dir.path(),
                        QStringLiteral("palette01.txt"));
    auto* files = dialog.findChild<QFileSystemModel*>();
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(files, nullptr);
    ASSERT_NE(view, nullptr);
    QSignalSpy loaded(files, &QFileSystemModel::directoryLoaded);
    if (made == Made::kListViewFirst) dialog.setViewMode(QFileDialog::List);
    dialog.show();
    ASSERT_TRUE(loaded.count() > 0 || loaded.wait(10000));
    const QAbstractItemModel& model = *view->model();
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.rowCount(view->rootIndex()) == 2; }, 10000));
    if (made == Made::kNarrowed) {
      dialog.resize(360, dialog.height());
    } else {
      dialog.setViewMode(QFileDialog::Detail);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->isVisible(); }));
    QCoreApplication::processEvents();

    const QHeaderView& header = *view->header();
    const QFontMetrics header_font(header.font());
    const QFontMetrics cell_font(view->font());
    for (int c = 0; c < 4; ++c) {
      ASSERT_FALSE(header.isSectionHidden(c)) << c;
      const QString title = model.headerData(c, Qt::Horizontal).toString();
      EXPECT_GE(header.sectionSize(c), header_font.horizontalAdvance(title)) << title.toStdString();
      for (int r = 0; r < model.rowCount(view->rootIndex()); ++r) {
        const QString text = model.index(r, c, view->rootIndex()).data().toString();
        EXPECT_GE(header.sectionSize(c), cell_font.horizontalAdvance(text))
            << "column " << c << " cuts " << text.toStdString();
      }
      EXPECT_GE(header.sectionViewportPosition(c), 0) << title.toStdString();
      EXPECT_LE(header.sectionViewportPosition(c) + header.sectionSize(c), view->viewport()->width())
          << title.toStdString() << " runs past the view";
    }
  }
}

}  // namespace
