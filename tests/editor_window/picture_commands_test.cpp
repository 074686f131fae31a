#include "editor/window/picture_commands.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QtEndian>
#include <algorithm>
#include <vector>

#include "editor/model/design_file.h"
#include "editor/window/picture_dialogs.h"
#include "tests/editor_window/window_fixture.h"
#include "tests/support/gif_writer.h"
#include "tests/support/long_work_checks.h"
#include "tests/support/png_writer.h"
#include "tests/support/tool_numbers.h"
#include "toolkit/pictures.h"

namespace {

class Pictures : public EditorWindowTest {
 protected:
  const Palette& InUse() { return s().PalColor[static_cast<std::size_t>(s().NowPalette)]; }

  // A picture file of the test's own in the temporary folder.
  QString WritePicture(const QString& name, const QImage& picture) {
    const QString path = folder.filePath(name);
    EXPECT_TRUE(picture.save(path));
    return path;
  }
  // Four flat quarters in the palette's colours 1, 4, 9 and 12.
  QImage Quarters(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    QPainter painter(&picture);
    const int w = width / 2, h = height / 2;
    painter.fillRect(0, 0, w, h, ToQColor(InUse()[1]));
    painter.fillRect(w, 0, width - w, h, ToQColor(InUse()[4]));
    painter.fillRect(0, h, w, height - h, ToQColor(InUse()[9]));
    painter.fillRect(w, h, width - w, height - h, ToQColor(InUse()[12]));
    return picture;
  }
  void Drop(const QString& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(300, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(300, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &drop);
  }
  // The menu command with `text`, checked for its key.
  QAction* Command(const QString& text, const QKeySequence& key) {
    for (QAction* a : mnuCommands()->actions())
      if (a->text() == text) {
        EXPECT_EQ(a->shortcut(), key) << text.toStdString();
        return a;
      }
    ADD_FAILURE() << "no command " << text.toStdString();
    return nullptr;
  }
  int Quarter(int x, int y) { return x < 16 ? (y < 16 ? 1 : 9) : (y < 16 ? 4 : 12); }
};

TEST_F(Pictures, AnAcceptedImportReplacesTheDesignAsOneUndoStep) {
  Start(3);
  QTest::mouseClick(lblPalette(), Qt::LeftButton);  // palette 2 of 3
  ChooseTool(kToolCheck);
  Click(0, 0);
  const CellStore before = s().CellMap;
  dialog.answers = {WritePicture("quarters.png", Quarters(64, 64))};
  Command("画像を取り込む…", QKeySequence("Ctrl+I"))->trigger();
  AwaitImport();
  EXPECT_EQ(dialog.calls.back().mode, FileDialogMode::kOpen);
  EXPECT_TRUE(dialog.calls.back().filter.contains("*.png"));
  auto* import = Open<ImportDialog>("importDialog");
  ASSERT_NE(import, nullptr);
  EXPECT_EQ(import->margin->text(), "正方形の画像なので余白はありません。");
  EXPECT_EQ(s().CellMap, before);  // nothing changes before the import is accepted
  import->accept();
  for (int x = 0; x < 32; ++x)
    for (int y = 0; y < 32; ++y) ASSERT_EQ(s().CellMap[x][y], Quarter(x, y)) << x << "," << y;
  EXPECT_TRUE(CanvasShowsDesign());
  window->Show(StepBack(window->document()));
  EXPECT_EQ(s().CellMap, before);
  window->Show(StepForward(window->document()));
  EXPECT_EQ(s().CellMap[20][20], 12);
}

TEST_F(Pictures, AnImportLeavesTheDesignWithoutAFile) {
  Start(3);
  const QString design = folder.filePath("kept.tsm");
  dialog.answers = {design};
  QTest::mouseClick(cmdDataSave(), Qt::LeftButton);
  const QByteArray saved = ReadAll(design);
  ASSERT_FALSE(saved.isEmpty());
  ImportFile(WritePicture("quarters.png", Quarters(64, 64)));
  Open<ImportDialog>("importDialog")->accept();
  EXPECT_EQ(window->windowTitle(), "テッシモBMP作成支援。[*]");
  EXPECT_TRUE(window->isWindowModified());  // the imported design differs from a new one
  dialog.answers = {QString()};
  Command("データ保存", QKeySequence("Ctrl+S"))->trigger();  // asks, and is cancelled
  EXPECT_EQ(dialog.calls.back().mode, FileDialogMode::kSave);
  EXPECT_EQ(ReadAll(design), saved);
}

TEST_F(Pictures, ACancelledImportChangesNothing) {
  Start(3);
  const EditorState before = s();
  ImportFile(WritePicture("quarters.png", Quarters(64, 64)));
  auto* import = Open<ImportDialog>("importDialog");
  ASSERT_NE(import, nullptr);
  import->reject();
  EXPECT_EQ(s().CellMap, before.CellMap);
  EXPECT_EQ(s().UndoMap, before.UndoMap);
}

// The picture is shown fitted to the view, each view pixel the average of the
// pixels under it in linear light: a fine black and white checker is the grey
// of half the light (188), not the halfway code (128).
TEST_F(Pictures, TheDialogShowsThePictureAveragedInLinearLight) {
  Start(3);
  QImage picture(512, 256, QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      picture.setPixel(x, y, x >= 256 ? qRgb(255, 0, 0) : (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
  ImportFile(WritePicture("checker.png", picture));
  auto* import = Open<ImportDialog>("importDialog");
  ASSERT_NE(import, nullptr);
  const QImage shown = import->picture->pixmap().toImage();
  ASSERT_EQ(shown.size(), QSize(256, 128));
  for (const QPoint at : {QPoint(0, 0), QPoint(127, 64), QPoint(0, 127)})
    EXPECT_EQ(shown.pixel(at), qRgb(188, 188, 188));
  for (const QPoint at : {QPoint(128, 0), QPoint(255, 127)}) EXPECT_EQ(shown.pixel(at), qRgb(255, 0, 0));
  import->reject();
}

TEST_F(Pictures, TheDialogShowsTheMarginAndALivePreview) {
  Start(3);
  // A wide ramp: the margin above and below, and diffusion changes the result.
  QImage ramp(320, 100, QImage::Format_RGB32);
  for (int x = 0; x < ramp.width(); ++x)
    for (int y = 0; y < ramp.height(); ++y) ramp.setPixel(x, y, qRgb(x * 255 / 319, 40, 255 - x * 255 / 319));
  ImportFile(WritePicture("ramp.png", ramp));
  auto* import = Open<ImportDialog>("importDialog");
  ASSERT_NE(import, nullptr);
  EXPECT_EQ(import->margin->text(), "画像の外の余白は 16 番目の色（インデックス 15）で埋めます。");
  auto preview_matches = [&] {
    return import->preview->pixmap().toImage().convertToFormat(QImage::Format_RGB32) ==
           DesignImage(import->Result(), InUse(), kImportViewSize / 32).convertToFormat(QImage::Format_RGB32);
  };
  EXPECT_TRUE(preview_matches());
  const DesignCells plain = import->Result();
  EXPECT_EQ(plain[0][0], kPaperIndex);
  import->diffuse->setChecked(true);
  EXPECT_NE(import->Result(), plain);
  EXPECT_TRUE(preview_matches());
  import->accept();
  EXPECT_EQ(s().CellMap[5][0], kPaperIndex);
  EXPECT_EQ(s().CellMap[5][31], kPaperIndex);
}

TEST_F(Pictures, APictureThatCannotBeReadGivesTheReasonAndChangesNothing) {
  Start(3);
  ChooseTool(kToolCheck);
  Click(0, 0);
  const EditorState before = s();
  // BMPs whose headers claim 20000 x 10000 pixels and 0 x 4 pixels: refused from the header alone.
  auto bmp_claiming = [](qint32 width, qint32 height) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImage(4, 4, QImage::Format_RGB888).save(&buffer, "BMP");
    bytes.replace(18, 4, QByteArray(reinterpret_cast<const char*>(&width), 4));
    bytes.replace(22, 4, QByteArray(reinterpret_cast<const char*>(&height), 4));
    return bytes;
  };
  // A PNG whose header claims 14000 x 14000 pixels (its check sum no longer matches).
  auto png_claiming = [this](quint32 width, quint32 height) {
    QByteArray bytes = ReadAll(WritePicture("small.png", Quarters(8, 8)));
    qToBigEndian(width, bytes.data() + 16);
    qToBigEndian(height, bytes.data() + 20);
    return bytes;
  };
  const QByteArray gif = Gif(160, 120);
  const QByteArray bmp = ReadAll(WritePicture("whole.bmp", Quarters(160, 120)));
  // Each case as a file imported and, under `type`, as another program's clipboard pasted.
  struct Case {
    const char* name;
    const char* type;
    QByteArray bytes;
    QString reason;
  } cases[] = {
      {"empty.png", "image/png", QByteArray(), "ファイルが空です。"},
      {"garbage.png", "image/png", QByteArray("\x00\x01\xff not a picture", 18), "この形式の画像は読めません。"},
      {"cut.png", "image/png", ReadAll(WritePicture("whole.png", Quarters(64, 64))).left(60), ""},
      {"cut.jpg", "image/jpeg", ReadAll(WritePicture("whole.jpg", Quarters(400, 400))).chopped(300),
       "画像のデータが途中で終わっています。"},
      {"cut.gif", "image/gif", gif.left(gif.size() / 2), "画像のデータが途中で終わっています。"},
      {"cut.bmp", "image/bmp", bmp.chopped(500), "画像のデータが途中で終わっています。"},
      {"huge.bmp", "image/bmp", bmp_claiming(20000, 10000),
       "画像が大きすぎます（20000 × 10000 ピクセル、1 億ピクセルまで）。"},
      {"huge.png", "image/png", png_claiming(14000, 14000),
       "画像が大きすぎます（14000 × 14000 ピクセル、1 億ピクセルまで）。"},
      {"none.bmp", "image/bmp", bmp_claiming(0, 4),
       "画像のデータが壊れているか、大きすぎます。"},  // Qt takes no zero size
  };
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  for (const Case& c : cases) {
    const QString path = folder.filePath(c.name);
    ASSERT_TRUE(WriteAll(path, c.bytes));
    ImportFile(path);
    QString text = WarningText();
    const QString imported = "画像を読み込めませんでした。\n" + path + "\n";
    EXPECT_TRUE(text.startsWith(imported)) << c.name << ": " << text.toStdString();
    EXPECT_TRUE(text.endsWith(c.reason)) << c.name << ": " << text.toStdString();
    const QString import_reason = text.mid(imported.size());
    EXPECT_EQ(Open<ImportDialog>("importDialog"), nullptr) << c.name;
    EXPECT_EQ(s().CellMap, before.CellMap) << c.name;
    CloseWarnings();

    auto* data = new QMimeData;
    data->setData(c.type, c.bytes);
    QGuiApplication::clipboard()->setMimeData(data);
    // The offscreen platform gives the activation back to no window when a box closes.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
    AwaitImport();
    text = WarningText();
    // Empty data under a picture's name is no picture at all.
    EXPECT_EQ(text, c.bytes.isEmpty() ? QString("貼り付けられるものがクリップボードにありません。")
                                      : "クリップボードの画像を読み込めませんでした。\n" + import_reason)
        << c.name;
    EXPECT_EQ(Open<ImportDialog>("importDialog"), nullptr) << c.name;
    EXPECT_FALSE(window->document().selection.floating) << c.name;
    EXPECT_EQ(s().CellMap, before.CellMap) << c.name;
    CloseWarnings();
  }
  ImportFile(folder.filePath("missing.png"));
  EXPECT_TRUE(WarningText().endsWith("ファイルがありません"));
}

TEST_F(Pictures, TransparentPartsOfAPictureTakeThePaperColour) {
  Start(3);
  QImage picture(32, 32, QImage::Format_ARGB32);
  picture.fill(Qt::transparent);
  const PictureRead read = ReadPicture(WritePicture("clear.png", picture), InUse()[kPaperIndex]);
  ASSERT_FALSE(read.image.isNull());
  EXPECT_EQ(read.image.format(), QImage::Format_RGB888);
  EXPECT_EQ(read.image.pixel(7, 7), ToRgb(InUse()[kPaperIndex]));
}

// The colour type byte of a PNG's header chunk: 3 is indexed colour.
int PngColorType(const QByteArray& png) { return png.size() > 25 ? static_cast<unsigned char>(png[25]) : -1; }

TEST_F(Pictures, ThePngExportIsTheIndexedDesignAtTheChosenScale) {
  Start(3);
  QTest::mouseClick(lblPalette(), Qt::LeftButton);
  for (int x = 0; x < 32; ++x)
    for (int y = 0; y < 32; ++y) s().CellMap[x][y] = static_cast<Int16>((x * 3 + y * 5) % 16);
  const int scales[] = {1, 2, 4, 8, 16};
  for (int i = 0; i < 5; ++i) {
    const QString path = folder.filePath(QString("design%1.png").arg(scales[i]));
    Command("PNG で書き出す…", QKeySequence("Ctrl+Shift+E"))->trigger();
    auto* choice = Open<PngScaleDialog>("pngDialog");
    ASSERT_NE(choice, nullptr);
    choice->scale->setCurrentIndex(i);
    dialog.answers = {path};
    choice->accept();
    EXPECT_EQ(dialog.calls.back().mode, FileDialogMode::kSave);
    EXPECT_EQ(dialog.calls.back().filter, "PNGファイル(*.png)|*.png|ICOファイル(*.ico)|*.ico");
    const QByteArray bytes = ReadAll(path);
    EXPECT_EQ(PngColorType(bytes), 3) << scales[i];
    const QImage back = QImage::fromData(bytes, "PNG");
    ASSERT_EQ(back.format(), QImage::Format_Indexed8) << scales[i];
    ASSERT_EQ(back.size(), QSize(32 * scales[i], 32 * scales[i]));
    ASSERT_EQ(back.colorCount(), 16);
    for (int c = 0; c < 16; ++c) EXPECT_EQ(back.color(c), ToRgb(TestColor(1, c))) << c;
    for (int y = 0; y < back.height(); ++y)
      for (int x = 0; x < back.width(); ++x)
        ASSERT_EQ(back.pixelIndex(x, y), s().CellMap[x / scales[i]][y / scales[i]]) << x << "," << y;
  }
  EXPECT_EQ(WarningText(), "");
}

// The chunks of a PNG file, by type, in order.
QStringList PngChunks(const QByteArray& png) {
  QStringList types;
  for (qsizetype at = 8; at + 8 <= png.size();) {
    const qsizetype length = qFromBigEndian<quint32>(png.constData() + at);
    types << QString::fromLatin1(png.mid(at + 4, 4));
    at += 12 + length;
  }
  return types;
}

// A design of every index, with cells of the paper colour among them, in a
// palette whose index 2 is the paper colour too: only the transparency tells
// a paper cell from a cell of index 2.
class Transparent : public Pictures {
 protected:
  void SetUp() override {
    Start(3);
    s().PalColor[0][2] = s().PalColor[0][kPaperIndex];
    for (int x = 0; x < 32; ++x)
      for (int y = 0; y < 32; ++y) s().CellMap[x][y] = static_cast<Int16>((x + 5 * y) % 16);
    window->Show(kShowDesign);
  }
  // Runs a command of the menu or one of its submenus.
  void RunAnywhere(CommandId id) {
    const QString name = QString::fromUtf8(CommandOf(id).name);
    for (QAction* action : mnuCommands()->findChildren<QAction*>())
      if (action->text() == name && action->isEnabled()) return action->trigger();
    ADD_FAILURE() << "no menu entry " << name.toStdString();
  }
  // Exports through the dialog with the paper colour transparent, at `scale`, to `name`.
  QString Export(const QString& name, int scale) {
    const QString path = folder.filePath(name);
    Run(CommandId::kExportPng);
    auto* choice = Open<PngScaleDialog>("pngDialog");
    EXPECT_NE(choice, nullptr);
    if (!choice) return path;
    EXPECT_EQ(choice->transparent->text(), "紙の色 (15) を透明にする");
    choice->SetScale(scale);
    choice->transparent->setChecked(true);
    dialog.answers = {path};
    choice->accept();
    return path;
  }
  // Each pixel of `picture` is its cell's palette colour, or fully transparent for the paper colour.
  void ExpectCells(const QImage& picture, const CellStore& cells) {
    const int side = picture.width();
    ASSERT_EQ(picture.height(), side);
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) {
        const int cell = cells[x * 32 / side][y * 32 / side];
        const QRgb pixel = picture.pixel(x, y);
        if (cell == kPaperIndex)
          ASSERT_EQ(qAlpha(pixel), 0) << side << ": " << x << "," << y;
        else
          ASSERT_EQ(pixel, ToRgb(InUse()[cell])) << side << ": " << x << "," << y;
      }
  }
};

TEST_F(Transparent, AnExportedPngComesBackAsTheSameCells) {
  const CellStore design = s().CellMap;
  for (int scale : {1, 8}) {
    const QString path = Export(QString("clear%1.png").arg(scale), scale);
    const QByteArray bytes = ReadAll(path);
    EXPECT_EQ(PngColorType(bytes), 3) << scale;
    EXPECT_EQ(PngChunks(bytes).mid(0, 3), (QStringList{"IHDR", "PLTE", "tRNS"})) << scale;
    const QImage back = QImage::fromData(bytes, "PNG");
    ASSERT_EQ(back.size(), QSize(32 * scale, 32 * scale));
    ExpectCells(back.convertToFormat(QImage::Format_ARGB32), design);

    Run(CommandId::kNewDesign);
    ImportFile(path);
    auto* import = Open<ImportDialog>("importDialog");
    ASSERT_NE(import, nullptr) << scale;
    import->accept();
    ASSERT_EQ(s().CellMap, design) << scale;
  }
  EXPECT_EQ(WarningText(), "");
}

// Copied as a picture with the paper colour transparent, the design pastes
// back as it was: through the import's scaling at 8 pixels a cell (over any
// design), one pixel a cell (the clear pixels left out) over a new design.
TEST_F(Transparent, ACopiedPictureFollowsTheChoiceAndPastesBackUnchanged) {
  const CellStore design = s().CellMap;
  for (int scale : {8, 1}) {
    dialog.answers = {QString()};
    Run(CommandId::kExportPng);
    auto* choice = Open<PngScaleDialog>("pngDialog");
    ASSERT_NE(choice, nullptr);
    choice->SetScale(scale);
    choice->transparent->setChecked(true);
    choice->accept();  // the file dialog is cancelled: the choice stays
    RunAnywhere(CommandId::kCopyPicture);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    const QImage copied = QImage::fromData(data->data("image/png"), "PNG");
    ASSERT_EQ(copied.size(), QSize(32 * scale, 32 * scale));
    ExpectCells(copied.convertToFormat(QImage::Format_ARGB32), design);

    Run(CommandId::kNewDesign);
    if (scale == 8)
      for (int x = 0; x < 32; ++x)
        for (int y = 0; y < 32; ++y) s().CellMap[x][y] = 3;
    RunAnywhere(CommandId::kPaste);
    AwaitImport();
    if (scale == 8) {
      auto* import = Open<ImportDialog>("importDialog");
      ASSERT_NE(import, nullptr);
      import->accept();
    }
    RunAnywhere(CommandId::kPutDown);
    for (int x = 0; x < 32; ++x)
      for (int y = 0; y < 32; ++y) ASSERT_EQ(s().CellMap[x][y], design[x][y]) << scale << ": " << x << "," << y;
  }
}

// An export to a name ending in .ico is an icon of 16, 32 and 48 pixels,
// each pixel the cell under it; Qt's icon reader reads it back.
TEST_F(Transparent, AnIconHoldsThreeSizesOfTheDesign) {
  ASSERT_TRUE(QImageReader::supportedImageFormats().contains("ico"));
  const CellStore design = s().CellMap;
  const QString path = Export("design.ICO", 4);
  ASSERT_EQ(ReadAll(path).left(6), QByteArray("\0\0\1\0\3\0", 6));  // an icon of three images
  QImageReader reader(path, "ico");
  ASSERT_EQ(reader.imageCount(), 3);
  QList<int> sides;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(reader.jumpToImage(i));
    const QImage icon = reader.read();
    ASSERT_FALSE(icon.isNull()) << i;
    sides << icon.width();
    ExpectCells(icon.convertToFormat(QImage::Format_ARGB32), design);
  }
  std::sort(sides.begin(), sides.end());
  EXPECT_EQ(sides, (QList<int>{16, 32, 48}));

  // A copy as a picture carries the icon too.
  RunAnywhere(CommandId::kCopyPicture);
  QByteArray copied = QGuiApplication::clipboard()->mimeData()->data("image/vnd.microsoft.icon");
  QBuffer buffer(&copied);
  QImageReader clipboard(&buffer, "ico");
  EXPECT_EQ(clipboard.imageCount(), 3);
}

// An import of the largest picture (100 megapixels) takes long enough for
// its progress dialog: the busy cursor at once, the dialog after half a
// second while the window goes on (the canvas repaints), its bar moving; a
// cancel by its button or by Esc leaves the design and its history as they
// were, and no import dialog follows.
TEST_F(Pictures, ALongImportShowsItsProgressAndACancelChangesNothing) {
  Start(3);
  ChooseTool(kToolCheck);
  Click(0, 0);
  const CellStore cells = s().CellMap;
  const History history = window->document().history;
  const QString path = folder.filePath("large.png");
  ASSERT_TRUE(WriteGreyPng(path, 10000, 10000));
  PaintLog painted;
  picMain()->installEventFilter(&painted);

  for (const bool by_key : {false, true}) {
    SCOPED_TRACE(by_key ? "Esc" : "button");
    dialog.answers = {path};
    QElapsedTimer clock;
    clock.start();
    Run(CommandId::kImportPicture);
    const QPointer<QProgressDialog> progress = window->findChild<QProgressDialog*>(kLongWorkProgressName);
    ASSERT_NO_FATAL_FAILURE(
        AwaitProgressShown(progress, *picMain(), painted, clock, "画像を取り込む", "画像を読み込んでいます…"));
    ASSERT_NO_FATAL_FAILURE(CancelProgress(progress, by_key));
    EXPECT_EQ(Open<ImportDialog>("importDialog"), nullptr);
    EXPECT_EQ(s().CellMap, cells);
    EXPECT_EQ(window->document().history.states, history.states);
    EXPECT_EQ(window->document().history.at, history.at);
    EXPECT_EQ(WarningText(), "");
  }
  picMain()->removeEventFilter(&painted);
}

// A paste of the largest picture from another program is read and scaled
// as an import is: the busy cursor at once, the import's progress dialog
// after half a second while the canvas repaints, no other long work of the
// window meanwhile; a cancel by its button or by Esc pastes nothing.
TEST_F(Pictures, ALongPasteShowsItsProgressAndACancelPastesNothing) {
  Start(3);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  ChooseTool(kToolCheck);
  Click(0, 0);
  const CellStore cells = s().CellMap;
  const History history = window->document().history;
  const QString path = folder.filePath("large.png");
  ASSERT_TRUE(WriteGreyPng(path, 10000, 10000));
  const QByteArray png = ReadAll(path);
  PaintLog painted;
  picMain()->installEventFilter(&painted);

  for (const bool by_key : {false, true}) {
    SCOPED_TRACE(by_key ? "Esc" : "button");
    auto* data = new QMimeData;
    data->setData("image/png", png);
    QGuiApplication::clipboard()->setMimeData(data);
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
    const QPointer<QProgressDialog> progress = window->findChild<QProgressDialog*>(kLongWorkProgressName);
    dialog.answers = {path};
    Run(CommandId::kImportPicture);  // asks for its file, and starts no second work
    EXPECT_EQ(window->findChildren<QProgressDialog*>().size(), 1);
    ASSERT_NO_FATAL_FAILURE(
        AwaitProgressShown(progress, *picMain(), painted, clock, "画像を取り込む", "画像を読み込んでいます…"));
    ASSERT_NO_FATAL_FAILURE(CancelProgress(progress, by_key));
    EXPECT_EQ(Open<ImportDialog>("importDialog"), nullptr);
    EXPECT_FALSE(window->document().selection.floating);
    EXPECT_EQ(s().CellMap, cells);
    EXPECT_EQ(window->document().history.states, history.states);
    EXPECT_EQ(window->document().history.at, history.at);
    EXPECT_EQ(WarningText(), "");
    // The offscreen platform gives the activation back to no window when a dialog closes.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  picMain()->removeEventFilter(&painted);
}

TEST_F(Pictures, AFailedPngExportSaysSo) {
  Start(3);
  const QString old = folder.filePath("old.png");
  ASSERT_TRUE(WriteAll(old, "old"));
  QDir(folder.path()).mkdir("named.png");
  for (const QString& path : {folder.filePath("named.png"), old + "/inside.png", folder.filePath("missing/x.png"),
                              folder.filePath("missing/x.ico")}) {
    Run(CommandId::kExportPng);
    dialog.answers = {path};
    Open<PngScaleDialog>("pngDialog")->accept();
    const QString what =
        path.endsWith(".ico") ? "ICOファイルを保存できませんでした。" : "PNGファイルを保存できませんでした。";
    EXPECT_TRUE(WarningText().startsWith(what + "\n" + path + "\n")) << path.toStdString();
    EXPECT_EQ(ReadAll(old), "old");
    CloseWarnings();
  }
}

TEST_F(Pictures, ACancelledPngExportWritesNothing) {
  Start(3);
  Run(CommandId::kExportPng);
  dialog.answers = {folder.filePath("never.png")};
  Open<PngScaleDialog>("pngDialog")->reject();
  EXPECT_TRUE(dialog.calls.empty());
  dialog.answers.clear();
  Run(CommandId::kExportPng);
  Open<PngScaleDialog>("pngDialog")->accept();  // then the file dialog is cancelled
  EXPECT_EQ(dialog.calls.size(), 1u);
  EXPECT_FALSE(QFile::exists(folder.filePath("never.png")));
  EXPECT_EQ(WarningText(), "");
}

TEST_F(Pictures, ADroppedDesignLoadsAndADroppedPictureOpensTheImport) {
  Start(3);
  EditorState other;
  other.NowPalette = 2;
  for (int x = 0; x < 32; ++x) other.CellMap[x][x] = 7;
  const QString design = folder.filePath("dropped.TSM");
  ASSERT_TRUE(WriteAll(design, QByteArray::fromStdString(DesignFileText(other))));
  Drop(design);
  EXPECT_EQ(s().CellMap, other.CellMap);
  EXPECT_EQ(s().NowPalette, 2);
  EXPECT_TRUE(CanvasShowsDesign());

  Drop(WritePicture("dropped.png", Quarters(64, 64)));
  AwaitImport();
  auto* import = Open<ImportDialog>("importDialog");
  ASSERT_NE(import, nullptr);
  import->accept();
  EXPECT_EQ(s().CellMap[20][20], 12);
}

}  // namespace

namespace {

// The import's new palette: the picture's own colours, saved as the user
// folder's next palette, in which the design is imported.
class NewPalettes : public Pictures {
 protected:
  void StartWithUser(const QString& user) {
    WritePalettes(3);
    window = std::make_unique<EditorWindow>(dialog, folder.path(), problems, user);
    window->StartUp();
  }
  // Quarters of four colours no test palette holds, darkest first.
  static QImage OwnQuarters() {
    QImage picture(64, 64, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.fillRect(0, 0, 32, 32, QColor(10, 20, 30));
    painter.fillRect(32, 0, 32, 32, QColor(200, 30, 40));
    painter.fillRect(0, 32, 32, 32, QColor(40, 200, 60));
    painter.fillRect(32, 32, 32, 32, QColor(250, 250, 240));
    return picture;
  }
  // Palette colour values of OwnQuarters, dark to light at 0, 6, 11 and 15,
  // with steps in OKLab between them (worked out apart from this code).
  static Palette OwnColors() {
    // clang-format off
    const int hex[16] = {0x0A141E, 0x291C23, 0x472226, 0x652529, 0x85272A, 0xA6252A, 0xC81E28, 0xBD552C,
                         0xAE7730, 0x989434, 0x76AF38, 0x28C83C, 0x72D671, 0xA3E39D, 0xD0EFC7, 0xFAFAF0};
    // clang-format on
    Palette values{};
    for (int i = 0; i < 16; ++i) values[i] = MakeColorValue(hex[i] >> 16, (hex[i] >> 8) & 0xFF, hex[i] & 0xFF);
    return values;
  }
  ImportDialog* ImportChoosingNewPalette() {
    ImportFile(WritePicture("own.png", OwnQuarters()));
    auto* import = Open<ImportDialog>("importDialog");
    if (!import) return nullptr;
    EXPECT_EQ(import->newPalette->text(), "この画像から新しいパレットを作る(&N)");
    EXPECT_FALSE(import->newPalette->isChecked());
    import->newPalette->setChecked(true);
    return import;
  }
  QString PaletteIn(const QString& dir, int n) {
    return QDir(dir).filePath(QString::fromStdString(PaletteFileName(n)));
  }
};

TEST_F(NewPalettes, TheImportWritesTheNextPaletteOfAFreshUserFolderAndUsesIt) {
  const QString user = folder.filePath("share/tessimo");
  StartWithUser(user);
  ChooseTool(kToolCheck);
  Click(0, 0);
  const CellStore before = s().CellMap;
  ImportDialog* import = ImportChoosingNewPalette();
  ASSERT_NE(import, nullptr);
  EXPECT_EQ(import->ShownPalette(), OwnColors());
  EXPECT_EQ(import->preview->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
            DesignImage(import->Result(), OwnColors(), kImportViewSize / 32).convertToFormat(QImage::Format_RGB32));
  import->accept();

  // The folder was made with the bundled palettes, and the new one after them.
  for (int n = 0; n < 3; ++n) EXPECT_EQ(ReadAll(PaletteIn(user, n)), ReadAll(PaletteIn(folder.path(), n))) << n;
  EXPECT_EQ(ReadAll(PaletteIn(user, 3)).toStdString(), PaletteFileText(OwnColors()));
  EXPECT_FALSE(QFileInfo::exists(PaletteIn(folder.path(), 3)));
  EXPECT_EQ(lblPalette()->text(), "4 / 4");
  EXPECT_EQ(picPalette(11)->backColor, MakeColorValue(40, 200, 60));
  const int index[2][2] = {{0, 11}, {6, 15}};  // [left/right][top/bottom]
  for (int x = 0; x < 32; ++x)
    for (int y = 0; y < 32; ++y) ASSERT_EQ(s().CellMap[x][y], index[x / 16][y / 16]) << x << "," << y;
  EXPECT_TRUE(CanvasShowsDesign());

  // One step: the design and palette number before it come back; the file stays.
  window->Show(StepBack(window->document()));
  EXPECT_EQ(s().CellMap, before);
  EXPECT_EQ(lblPalette()->text(), "1 / 4");
  EXPECT_TRUE(QFileInfo::exists(PaletteIn(user, 3)));
}

TEST_F(NewPalettes, ALargePicturesPaletteIsDerivedAsLongWorkThenTheBoxIsTicked) {
  StartWithUser(folder.filePath("share/tessimo"));
  // Over 4 M pixels: the same four colours, so the same palette.
  ImportFile(
      WritePicture("large.png", OwnQuarters().scaled(2048, 2048, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
  auto* import = Open<ImportDialog>("importDialog");
  ASSERT_NE(import, nullptr);
  const Palette before = import->ShownPalette();
  import->newPalette->setChecked(true);
  EXPECT_FALSE(import->newPalette->isChecked());  // until the palette is there
  EXPECT_EQ(import->ShownPalette(), before);
  ASSERT_TRUE(QTest::qWaitFor([&] { return import->newPalette->isChecked(); }, 10000));
  EXPECT_EQ(import->ShownPalette(), OwnColors());
  EXPECT_EQ(import->preview->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
            DesignImage(import->Result(), OwnColors(), kImportViewSize / 32).convertToFormat(QImage::Format_RGB32));
  // Cleared and ticked again: the palette is kept, ticked at once.
  import->newPalette->setChecked(false);
  import->newPalette->setChecked(true);
  EXPECT_TRUE(import->newPalette->isChecked());
  EXPECT_EQ(import->ShownPalette(), OwnColors());
  import->reject();
}

TEST_F(NewPalettes, AnExistingUserFolderOnlyGainsTheNewPalette) {
  QTemporaryDir user;
  ASSERT_TRUE(WriteAll(PaletteIn(user.path(), 0), QByteArray::fromStdString(PaletteFileText(Palette{7}))));
  StartWithUser(user.path());
  ImportDialog* import = ImportChoosingNewPalette();
  ASSERT_NE(import, nullptr);
  import->accept();
  EXPECT_EQ(QDir(user.path()).entryList(QDir::Files), (QStringList{"palette00.txt", "palette01.txt"}));
  EXPECT_EQ(lblPalette()->text(), "2 / 2");
  EXPECT_EQ(s().PalColor[1], OwnColors());
}

TEST_F(NewPalettes, AFullUserFolderIsSaidAndNothingChanges) {
  QTemporaryDir user;
  for (int n = 0; n < 16; ++n)
    ASSERT_TRUE(WriteAll(PaletteIn(user.path(), n), QByteArray::fromStdString(PaletteFileText(Palette{n}))));
  StartWithUser(user.path());
  const CellStore before = s().CellMap;
  ImportDialog* import = ImportChoosingNewPalette();
  ASSERT_NE(import, nullptr);
  import->accept();
  EXPECT_TRUE(
      WarningText().startsWith("パレットファイルを保存できませんでした。\n" + user.path() + "\nパレットは 16 個まで"))
      << WarningText().toStdString();
  EXPECT_EQ(s().CellMap, before);
  EXPECT_EQ(s().NowPalette, 0);
  EXPECT_FALSE(QFileInfo::exists(PaletteIn(user.path(), 16)));
}

}  // namespace
