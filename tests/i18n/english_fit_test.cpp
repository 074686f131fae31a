// Each English text fits its control at the screen scale of the run
// (QT_SCALE_FACTOR, one run for each of 1, 1.25, 1.5 and 2): no button,
// check box or label clips its text, and the windows keep their sizes.
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <sstream>

#include "common/palette_file.h"
#include "editor/canvas/canvas_geometry.h"
#include "editor/window/editor_window.h"
#include "editor/window/picture_dialogs.h"
#include "editor/window/tiled_view.h"
#include "palettemaker/palette_window.h"
#include "tests/i18n/shown_texts.h"
#include "tests/support/scripted_file_dialog.h"
#include "toolkit/save_question.h"

namespace {

// `text` as drawn: without its mnemonic marks.
QString Drawn(QString text) {
  text.replace(QRegularExpression("&(.)"), "\\1");
  return text;
}

// The widest line of `text` in `widget`'s font.
int TextWidth(const QWidget& widget, const QString& text) {
  int widest = 0;
  for (const QString& line : Drawn(text).split('\n'))
    widest = std::max(widest, widget.fontMetrics().horizontalAdvance(line));
  return widest;
}

// The controls under `root` whose text is wider than the room they give it,
// one a line with both widths; fails the test when fewer than `least` texts were measured.
std::string Clipped(const QWidget& root, int least) {
  QStringList clipped;
  int measured = 0;
  auto check = [&](const QWidget& w, const QString& text, int room) {
    if (text.isEmpty() || !w.isVisibleTo(&root)) return;
    ++measured;
    if (TextWidth(w, text) > room)
      clipped << QString("%1 \"%2\": %3 > %4").arg(w.objectName(), text).arg(TextWidth(w, text)).arg(room);
  };
  for (const QWidget* w : root.findChildren<QWidget*>()) {
    const QStyle* style = w->style();
    if (const auto* b = qobject_cast<const QPushButton*>(w)) {
      const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
      const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
      check(*b, b->text(), b->width() - 2 * frame - margin);
    } else if (const auto* c = qobject_cast<const QCheckBox*>(w)) {
      const int indicator = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, c) +
                            style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, c);
      check(*c, c->text(), c->width() - indicator);
    } else if (const auto* l = qobject_cast<const QLabel*>(w)) {
      if (!l->wordWrap() && l->textFormat() != Qt::RichText && l->pixmap().isNull())
        check(*l, l->text(), l->contentsRect().width() - 2 * l->margin() - l->indent() * (l->indent() > 0));
    }
  }
  EXPECT_GE(measured, least) << root.objectName().toStdString();
  return clipped.join('\n').toStdString();
}

Palette Grey() {
  Palette p{};
  for (int i = 0; i < kPaletteSize; ++i) At(p, i) = MakeColorValue(i * 16, i * 16, i * 16);
  return p;
}

// Shows `w` on the screen and lets its layout settle.
void Shown(QWidget& w) {
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  QCoreApplication::processEvents();
}

class EnglishFit : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(english.installed());
    // The run is at the scale it is meant for.
    const double scale = qEnvironmentVariable("TESSIMO_TEST_SCALE", "1").toDouble();
    ASSERT_DOUBLE_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), scale);
  }
  ShownLanguageScope english{Language::kEnglish};
  QTemporaryDir folder;
  ScriptedFileDialog dialog;
  std::ostringstream problems;
};

TEST_F(EnglishFit, TessimoAndItsDialogs) {
  std::ofstream(QDir(folder.path()).filePath("palette00.txt").toStdString()) << PaletteFileText(Grey());
  EditorWindow window(dialog, folder.path(), problems);
  window.StartUp();
  Shown(window);
  EXPECT_EQ(window.size(), QSize(kEditorWidth, kEditorHeight));
  EXPECT_EQ(Clipped(window, 3), "");
  EXPECT_EQ(window.findChild<QPushButton*>("cmdDataSave")->text(), "Save &Design");

  TiledView tiles(&window, window.document());
  Shown(tiles);
  EXPECT_EQ(Clipped(tiles, 3), "");
  for (const QSize size : {QSize(64, 16), QSize(16, 16)}) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (bool paste : {false, true}) {
      ImportDialog import(&window, picture, Grey(), paste);
      Shown(import);
      EXPECT_EQ(Clipped(import, 4), "") << size.width() << " " << paste;
    }
  }
  PngScaleDialog png(&window);
  Shown(png);
  EXPECT_EQ(Clipped(png, 3), "");
}

TEST_F(EnglishFit, TintsmithAndTheSaveQuestion) {
  PaletteWindow window(dialog, folder.path());
  Shown(window);
  EXPECT_EQ(window.size(), QSize(362, 276));
  EXPECT_EQ(Clipped(window, 2), "");
  std::string question = "not shown";
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "saveQuestion" && w->isVisible()) {
        question = Clipped(*w, 3);
        w->findChild<QAbstractButton*>("cancel")->click();
      }
  });
  MayCloseUnsaved(&window,
                  QCoreApplication::translate("PaletteWindow", "パレットは保存されていません。保存しますか？"),
                  [] { return false; });
  EXPECT_EQ(question, "");
}

}  // namespace
