#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QWindow>
#include <functional>

#include "tests/palettemaker/palette_fixture.h"
#include "toolkit/controls.h"

namespace {

using TintsmithLayout = PaletteMakerTest;
using TintsmithBars = PaletteMakerTest;
using TintsmithCascade = PaletteMakerTest;
using TintsmithSelection = PaletteMakerTest;

using Lines = std::vector<std::string>;

std::string Geometry(const QWidget* w) {
  const QRect r = w->geometry();
  return w->objectName().toStdString() + " " + std::to_string(r.x()) + " " + std::to_string(r.y()) + " " +
         std::to_string(r.width()) + " " + std::to_string(r.height());
}

TEST_F(TintsmithLayout, EveryControlAtItsPlace) {
  EXPECT_EQ(window->objectName(), "frmMain");
  EXPECT_EQ(window->windowTitle(), QString("パレット値算出"));
  EXPECT_EQ(window->size(), QSize(362, 276));
  EXPECT_EQ(window->minimumSize(), QSize(362, 276));
  EXPECT_EQ(window->maximumSize(), QSize(362, 276));
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);

  Lines placed;
  for (const QWidget* w : std::initializer_list<const QWidget*>{window->picDisp, window->txtR, window->SCR,
                                                                window->txtG, window->SCG, window->txtB, window->SCB,
                                                                window->txtValue, window->cmdOpen, window->cmdSave})
    placed.push_back(Geometry(w));
  for (const PictureBox* b : window->picPalette) placed.push_back(Geometry(b));
  // clang-format off
  EXPECT_EQ(placed, (Lines{
                        "picDisp 16 12 89 69",       "txtR 116 12 37 18",         "SCR 160 12 137 17",
                        "txtG 116 36 37 18",         "SCG 160 36 137 17",         "txtB 116 60 37 18",
                        "SCB 160 60 137 17",         "txtValue 180 88 117 18",    "cmdOpen 224 116 73 25",
                        "cmdSave 224 148 73 25",     "picPalette0 312 12 33 13",  "picPalette1 312 28 33 13",
                        "picPalette2 312 44 33 13",  "picPalette3 312 60 33 13",  "picPalette4 312 76 33 13",
                        "picPalette5 312 92 33 13",  "picPalette6 312 108 33 13", "picPalette7 312 124 33 13",
                        "picPalette8 312 140 33 13", "picPalette9 312 156 33 13", "picPalette10 312 172 33 13",
                        "picPalette11 312 188 33 13", "picPalette12 312 204 33 13", "picPalette13 312 220 33 13",
                        "picPalette14 312 236 33 13", "picPalette15 312 252 33 13",
                    }));
  // clang-format on
  EXPECT_TRUE(window->findChildren<QLabel*>().isEmpty());
}

TEST_F(TintsmithLayout, ControlSettingsAndNames) {
  for (const QLineEdit* box : {window->txtR, window->txtG, window->txtB, window->txtValue}) {
    EXPECT_EQ(box->text(), "0") << box->objectName().toStdString();
    EXPECT_EQ(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight) << box->objectName().toStdString();
  }
  for (const QScrollBar* bar : {window->SCR, window->SCG, window->SCB}) {
    EXPECT_EQ(bar->orientation(), Qt::Horizontal);
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 255);
    EXPECT_EQ(bar->singleStep(), 1);
    EXPECT_EQ(bar->pageStep(), 10);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_TRUE(bar->focusPolicy() & Qt::TabFocus);  // the keys can reach it
  }
  EXPECT_EQ(window->cmdOpen->text(), QString("開く(&O)"));
  EXPECT_EQ(window->cmdSave->text(), QString("保存(&S)"));
  EXPECT_EQ(window->cmdOpen->shortcut(), QKeySequence(Qt::ALT | Qt::Key_O));
  EXPECT_EQ(window->cmdSave->shortcut(), QKeySequence(Qt::ALT | Qt::Key_S));
  EXPECT_EQ(window->picPalette[0]->accessibleName(), QString("色 1: #000000 選択中"));
  EXPECT_EQ(window->picPalette[15]->accessibleName(), QString("色 16: #000000"));
  EXPECT_EQ(window->txtR->accessibleName(), QString("赤"));
  EXPECT_EQ(window->SCB->accessibleName(), QString("青"));
  EXPECT_TRUE(window->windowIcon().isNull());  // no tintsmith.png in the folder
}

TEST_F(TintsmithLayout, AScreenReaderHearsEachControlAndTheSwatchesFollowTheEdits) {
  auto accessible = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w); };
  struct Case {
    QWidget* widget;
    const char* name;
    QAccessible::Role role;
  };
  const Case cases[] = {
      {window->txtR, "赤", QAccessible::EditableText},
      {window->SCG, "緑", QAccessible::ScrollBar},
      {window->txtValue, "色の値", QAccessible::EditableText},
      {window->picDisp, "編集中の色", QAccessible::Graphic},
      {window->picPalette[3], "色 4: #000000", QAccessible::RadioButton},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(accessible(c.widget)->text(QAccessible::Name), QString::fromUtf8(c.name));
    EXPECT_EQ(accessible(c.widget)->role(), c.role) << c.name;
  }
  EXPECT_TRUE(accessible(window->picPalette[0])->state().checked);
  ClickSwatch(3);
  SetValue(*window->SCR, 255);
  SetValue(*window->SCB, 16);
  EXPECT_EQ(window->picPalette[3]->accessibleName(), QString("色 4: #FF0010 選択中"));
  EXPECT_EQ(window->picPalette[0]->accessibleName(), QString("色 1: #000000"));
  EXPECT_TRUE(accessible(window->picPalette[3])->state().checked);
  EXPECT_FALSE(accessible(window->picPalette[0])->state().checked);
}

TEST_F(TintsmithLayout, TabReachesTheSwatchesAfterTheButtonsAndSpaceSelects) {
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  window->cmdSave->setFocus(Qt::TabFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), window->picPalette[0]);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), window->picPalette[1]);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(window->maker.s.SelIndex, 1);
  EXPECT_EQ(window->picPalette[1]->accessibleName(), QString("色 2: #000000 選択中"));
  ClickSwatch(4);  // the mouse leaves the focus where it was
  EXPECT_EQ(QApplication::focusWidget(), window->picPalette[1]);
}

TEST_F(TintsmithLayout, StartsBlackWithSwatchZeroSelected) {
  EXPECT_EQ(Controls(), (Lines{"0 0 0", "0 0 0", "0 0 0", "value 0 preview 0", "swatch 0"}));
  EXPECT_EQ(s().PalValue, Palette{});
  EXPECT_EQ(Swatches(), Palette{});
}

TEST_F(TintsmithLayout, TakesTheIconFromTheProgramFolder) {
  QImage icon(16, 16, QImage::Format_RGB32);
  icon.fill(qRgb(200, 40, 40));
  ASSERT_TRUE(icon.save(Path("tintsmith.png")));
  PaletteWindow with_icon(dialog, folder.path());
  EXPECT_FALSE(with_icon.windowIcon().isNull());
}

TEST_F(TintsmithBars, RedBarToTheEndRightAfterStartUpMakesSwatchZeroRed) {
  QTest::keyClick(window->SCR, Qt::Key_End);
  EXPECT_EQ(Controls(), (Lines{"255 255 255", "0 0 0", "0 0 0", "value 255 preview 255", "swatch 0"}));
  Palette expected{};
  expected[0] = 255;
  EXPECT_EQ(s().PalValue, expected);
  EXPECT_EQ(Swatches(), expected);
}

TEST_F(TintsmithBars, SmallAndLargeStepsWriteTheirBoxes) {
  QTest::keyClick(window->SCG, Qt::Key_Right);
  QTest::keyClick(window->SCG, Qt::Key_Right);
  window->SCG->triggerAction(QAbstractSlider::SliderPageStepAdd);
  window->SCB->triggerAction(QAbstractSlider::SliderPageStepAdd);
  window->SCB->triggerAction(QAbstractSlider::SliderPageStepAdd);
  QTest::keyClick(window->SCB, Qt::Key_Left);
  EXPECT_EQ(Controls(), (Lines{"0 0 0", "12 12 12", "19 19 19", "value 1248256 preview 1248256", "swatch 0"}));
  EXPECT_EQ(s().PalValue[0], MakeColorValue(0, 12, 19));
  window->SCB->triggerAction(QAbstractSlider::SliderToMinimum);
  EXPECT_EQ(Controls()[2], "0 0 0");
  EXPECT_EQ(Swatches()[0], MakeColorValue(0, 12, 0));
}

TEST_F(TintsmithCascade, NumbersInRangeMoveTheBar) {
  Type(window->txtB, "128");
  Type(window->txtR, "12.5");  // half to even: 12, where the bar already stood after "12"
  Type(window->txtG, "13.5");  // 14: the bar moves and writes the plain number back
  EXPECT_EQ(Controls(), (Lines{"12.5 12 12", "14 14 14", "128 128 128", "value 8392204 preview 8392204", "swatch 0"}));
  EXPECT_EQ(s().PalValue[0], MakeColorValue(12, 14, 128));
}

TEST_F(TintsmithCascade, Typing300WithTheBarAt40WritesBack255) {
  for (int i = 0; i < 4; ++i) window->SCG->triggerAction(QAbstractSlider::SliderPageStepAdd);
  ASSERT_EQ(Controls()[1], "40 40 40");
  Type(window->txtG, "300");
  EXPECT_EQ(Controls(), (Lines{"0 0 0", "255 255 255", "0 0 0", "value 65280 preview 65280", "swatch 0"}));
  EXPECT_EQ(Swatches()[0], 65280);
}

TEST_F(TintsmithCascade, Over255WithTheBarAt255KeepsTheTextAsTyped) {
  QTest::keyClick(window->SCG, Qt::Key_End);
  Commit(window->txtG, "300");
  EXPECT_EQ(Controls(), (Lines{"0 0 0", "300 255 255", "0 0 0", "value 65280 preview 65280", "swatch 0"}));
  QTest::keyClick(window->txtG, Qt::Key_End);
  QTest::keyClicks(window->txtG, "0");
  EXPECT_EQ(Controls()[1], "3000 255 255");
  EXPECT_EQ(s().PalValue[0], 65280);
}

TEST_F(TintsmithCascade, NegativeNumbersGiveZero) {
  Type(window->txtR, "40");
  Type(window->txtR, "-7");  // the bar stood at 40: it moves to 0 and writes "0"
  EXPECT_EQ(Controls(), (Lines{"0 0 0", "0 0 0", "0 0 0", "value 0 preview 0", "swatch 0"}));
  Type(window->txtR, "-7");  // the bar already stands at 0
  EXPECT_EQ(Controls()[0], "-7 0 0");
  EXPECT_EQ(s().PalValue[0], 0);
}

TEST_F(TintsmithCascade, FullWidthNumbersReadLikeAscii) {
  for (int i = 0; i < 4; ++i) window->SCG->triggerAction(QAbstractSlider::SliderPageStepAdd);
  Commit(window->txtG, "３００");
  Commit(window->txtB, "１２８");
  Commit(window->txtR, "－７");  // the bar already stands at 0
  EXPECT_EQ(Controls(),
            (Lines{"－７ 0 0", "255 255 255", "128 128 128", "value 8453888 preview 8453888", "swatch 0"}));
  Commit(window->txtR, "２５．５");  // 25.5 rounds to 26
  EXPECT_EQ(Controls()[0], "26 26 26");
}

TEST_F(TintsmithCascade, TextsThatAreNotNumbersChangeNothing) {
  Type(window->txtR, "10");
  Type(window->txtG, "20");
  Type(window->txtB, "30");
  const Palette before = s().PalValue;
  for (const char* junk : {"-", "+", "abc", "12abc", "nan", "inf", "1e2", " 5", "5 ", "7.", "０ｘ"}) {
    Commit(window->txtG, QString::fromUtf8(junk));
    EXPECT_EQ(Controls(), (Lines{"10 10 10", std::string(junk) + " 20 20", "30 30 30", "value 1971210 preview 1971210",
                                 "swatch 0"}))
        << "text \"" << junk << "\"";
    EXPECT_EQ(s().PalValue, before);
    EXPECT_EQ(Swatches(), before);
  }
  // Clearing the box and typing a new number is not interrupted by a "0".
  QTest::keyClick(window->txtB, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(window->txtB, Qt::Key_Delete);
  EXPECT_EQ(Controls()[2], " 30 30");
  QTest::keyClicks(window->txtB, "77");
  EXPECT_EQ(Controls()[2], "77 77 77");
}

TEST_F(TintsmithCascade, TheValueBoxIsNeverRead) {
  Type(window->txtR, "5");
  Type(window->txtValue, "123456");
  EXPECT_EQ(Controls(), (Lines{"5 5 5", "0 0 0", "0 0 0", "value 123456 preview 5", "swatch 0"}));
  EXPECT_EQ(s().PalValue[0], 5);
}

TEST_F(TintsmithSelection, SelectionShowsEachColourAndKeepsIt) {
  Palette values{};
  values[1] = 65280;  // pure green
  values[2] = 255;
  values[3] = 16711680;
  values[4] = 16777215;
  values[5] = MakeColorValue(1, 2, 3);
  values[6] = MakeColorValue(200, 100, 50);
  values[7] = MakeColorValue(0, 128, 255);
  Load(values);
  ASSERT_EQ(s().PalValue, values);

  struct Case {
    int swatch;
    Lines shown;
  } cases[] = {
      {6, {"200 200 200", "100 100 100", "50 50 50", "value 3302600 preview 3302600", "swatch 6"}},
      {1, {"0 0 0", "255 255 255", "0 0 0", "value 65280 preview 65280", "swatch 1"}},
      {4, {"255 255 255", "255 255 255", "255 255 255", "value 16777215 preview 16777215", "swatch 4"}},
      {3, {"0 0 0", "0 0 0", "255 255 255", "value 16711680 preview 16711680", "swatch 3"}},
      {5, {"1 1 1", "2 2 2", "3 3 3", "value 197121 preview 197121", "swatch 5"}},
      {7, {"0 0 0", "128 128 128", "255 255 255", "value 16744448 preview 16744448", "swatch 7"}},
      {2, {"255 255 255", "0 0 0", "0 0 0", "value 255 preview 255", "swatch 2"}},
      {0, {"0 0 0", "0 0 0", "0 0 0", "value 0 preview 0", "swatch 0"}},
  };
  for (const Case& c : cases) {
    ClickSwatch(c.swatch);
    EXPECT_EQ(Controls(), c.shown) << "swatch " << c.swatch;
    EXPECT_EQ(s().PalValue, values) << "swatch " << c.swatch;
    EXPECT_EQ(Swatches(), values) << "swatch " << c.swatch;
  }
}

TEST_F(TintsmithSelection, SetColorSetsBlueThenGreenThenRedFromACopy) {
  Palette values{};
  values[0] = MakeColorValue(1, 2, 3);
  values[1] = MakeColorValue(10, 20, 30);
  Load(values);
  ClickSwatch(0);
  // Each box change as "<box> <text>: <swatch 1 as r,g,b>", logged after the
  // window's own handling of it.
  Lines log;
  for (QLineEdit* box : {window->txtR, window->txtG, window->txtB})
    QObject::connect(box, &QLineEdit::textChanged, window.get(), [&, box](const QString& text) {
      const ColorValue v = s().PalValue[1];
      log.push_back(box->objectName().toStdString() + " " + text.toStdString() + ": " + std::to_string(RedOf(v)) +
                    "," + std::to_string(GreenOf(v)) + "," + std::to_string(BlueOf(v)));
    });
  ClickSwatch(1);
  EXPECT_EQ(log, (Lines{"txtB 30: 1,2,30", "txtG 20: 1,20,30", "txtR 10: 10,20,30"}));
  EXPECT_EQ(Controls(), (Lines{"10 10 10", "20 20 20", "30 30 30", "value 1971210 preview 1971210", "swatch 1"}));
}

TEST_F(TintsmithSelection, EditingChangesOnlyTheSelectedSwatch) {
  ClickSwatch(9);
  QTest::keyClick(window->SCB, Qt::Key_End);
  ClickSwatch(2);
  Type(window->txtR, "64");
  Palette expected{};
  expected[9] = 16711680;
  expected[2] = 64;
  EXPECT_EQ(s().PalValue, expected);
  EXPECT_EQ(Swatches(), expected);
  ClickSwatch(9);
  EXPECT_EQ(Controls(), (Lines{"0 0 0", "0 0 0", "255 255 255", "value 16711680 preview 16711680", "swatch 9"}));
  EXPECT_EQ(s().PalValue, expected);
}

TEST_F(TintsmithSelection, OnlyThePrimaryButtonChoosesASwatch) {
  Palette values{};
  values[4] = MakeColorValue(9, 8, 7);
  Load(values);
  const Lines before = Controls();
  for (Qt::MouseButton other : {Qt::RightButton, Qt::MiddleButton}) {
    QTest::mouseClick(window->picPalette[4], other);
    EXPECT_EQ(Controls(), before) << other;
  }
  QTest::mouseClick(window->picPalette[4], Qt::LeftButton);
  EXPECT_EQ(Controls(), (Lines{"9 9 9", "8 8 8", "7 7 7", "value 460809 preview 460809", "swatch 4"}));
  EXPECT_EQ(s().PalValue, values);
}

TEST_F(TintsmithSelection, AFailedOrCancelledOpenLeavesTheControlsAsTheyAre) {
  Palette values{};
  values[0] = MakeColorValue(1, 2, 3);
  Load(values);
  Type(window->txtG, "77");
  const Lines editing = Controls();
  const Palette edited = s().PalValue;
  WriteAll(Path("short.txt"), "1\r\n2\r\n");
  Open(Path("short.txt"));
  CloseWarnings();
  QTest::mouseClick(window->cmdOpen, Qt::LeftButton);  // cancelled: no answer queued
  EXPECT_EQ(Controls(), editing);
  EXPECT_EQ(s().PalValue, edited);
}

}  // namespace

namespace {

using TintsmithClose = PaletteMakerTest;

TEST_F(TintsmithClose, AsksOnlyWhenThePaletteDiffersFromItsFile) {
  EXPECT_TRUE(window->close());  // all black, as at start-up: nothing to lose
  window->show();
  window->SCR->setValue(200);
  auto answered = AnswerSaveQuestion("cancel");
  EXPECT_FALSE(window->close());
  EXPECT_TRUE(*answered);
  answered = AnswerSaveQuestion("save");  // the save dialog is cancelled: stays open
  EXPECT_FALSE(window->close());
  EXPECT_TRUE(*answered);

  const QString path = folder.filePath("kept.txt");
  dialog.answers = {path};
  answered = AnswerSaveQuestion("save");
  EXPECT_TRUE(window->close());
  EXPECT_TRUE(*answered);
  EXPECT_EQ(ReadAll(path).toStdString(), PaletteFileText(s().PalValue));

  window->show();
  EXPECT_TRUE(window->close());  // saved: no question
  window->show();
  window->SCG->setValue(9);
  answered = AnswerSaveQuestion("discard");
  EXPECT_TRUE(window->close());
  EXPECT_TRUE(*answered);

  // A palette just opened counts as unchanged.
  window->show();
  dialog.answers = {path};
  QTest::mouseClick(window->cmdOpen, Qt::LeftButton);
  EXPECT_TRUE(window->close());
}

}  // namespace

namespace {

using TintsmithCaption = PaletteMakerTest;

// The caption as the window system shows it, with the modified mark in place.
QString ShownCaption(const QWidget& w) { return w.windowHandle() ? w.windowHandle()->title() : QString(); }

TEST_F(TintsmithCaption, NamesThePalettesFileAndMarksItWhileThePaletteDiffers) {
  Palette values{};
  values[0] = MakeColorValue(10, 20, 30);
  const QString loaded = Path("loaded.txt");
  WriteAll(loaded, QByteArray::fromStdString(PaletteFileText(values)));
  ASSERT_TRUE(QDir(folder.path()).mkdir("sub"));
  const QString odd = Path("sub/odd [*] name.txt");
  const QString sunset = QString(TESSIMO_FIXTURES) + "/sunset.gpl";
  const QString odd_import = Path("odd [*].hex");
  WriteAll(odd_import, "ff5e13\n");

  const QString name = "パレット値算出";
  struct Step {
    const char* what;
    std::function<void()> act;
    QString caption;  // as shown
    bool modified;
    // clang-format off
  } steps[] = {
      {"start-up", [] {}, name, false},
      {"an edit without a file", [&] { window->SCR->setValue(9); }, name, false},
      {"an open", [&] { Open(loaded); }, name + " - loaded.txt", false},
      {"an edit", [&] { Type(window->txtG, "21"); }, name + " - loaded.txt*", true},
      {"the edit taken back", [&] { window->SCG->setValue(20); }, name + " - loaded.txt", false},
      {"a selection alone", [&] { ClickSwatch(5); }, name + " - loaded.txt", false},
      {"another edit", [&] { QTest::keyClick(window->SCB, Qt::Key_End); }, name + " - loaded.txt*", true},
      {"a cancelled save", [&] { QTest::mouseClick(window->cmdSave, Qt::LeftButton); }, name + " - loaded.txt*",
       true},
      {"a failed save", [&] {
         Save(Path("missing/x.txt"));
         CloseWarnings();
       }, name + " - loaded.txt*", true},
      {"a save under another name", [&] { Save(odd); }, name + " - odd [*] name.txt", false},
      {"a failed open", [&] {
         Open(Path("missing.txt"));
         CloseWarnings();
       }, name + " - odd [*] name.txt", false},
      {"an edit after the save", [&] { Type(window->txtR, "1"); }, name + " - odd [*] name.txt*", true},
      {"an open from the command line", [&] { window->OpenPaletteFile(loaded); }, name + " - loaded.txt", false},
      {"an import", [&] { Open(sunset); }, name + " - sunset.gpl（取り込み）", false},
      {"an edit of the import", [&] { Type(window->txtG, "7"); }, name + " - sunset.gpl（取り込み）*", true},
      {"the import saved", [&] { Save(Path("mine.txt")); }, name + " - mine.txt", false},
      {"an import with [*] in its name", [&] { Open(odd_import); }, name + " - odd [*].hex（取り込み）", false},
  };
  // clang-format on
  for (const Step& step : steps) {
    step.act();
    EXPECT_EQ(ShownCaption(*window).toStdString(), step.caption.toStdString()) << step.what;
    EXPECT_EQ(window->isWindowModified(), step.modified) << step.what;
  }
}

}  // namespace
