#pragma once
// A real palette maker window on the offscreen platform, driven by QTest
// input and a scripted file dialog, with its files in a temporary folder.

#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QInputMethodEvent>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "common/palette_file.h"
#include "palettemaker/palette_window.h"
#include "tests/support/scripted_file_dialog.h"
#include "tests/support/test_support.h"
#include "toolkit/long_work.h"

class PaletteMakerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    window = std::make_unique<PaletteWindow>(dialog, folder.path());
    window->show();
  }
  PaletteMakerState& s() { return window->maker.s; }

  // Replaces the whole text of a box by typing `keys` one key at a time.
  static void Type(QLineEdit* box, const QString& keys) {
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, keys);
  }
  // Replaces the whole text of a box in one edit, as an input method commits
  // a composed string (full-width digits included).
  static void Commit(QLineEdit* box, const QString& text) {
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(box, &event);
  }
  void ClickSwatch(int i) { QTest::mouseClick(window->picPalette[static_cast<std::size_t>(i)], Qt::LeftButton); }

  // Each component row as "<box text> <bar position> <component>", then the
  // value box, the preview and the selected swatch; compared whole.
  std::vector<std::string> Controls() {
    auto row = [](const QLineEdit* box, const QScrollBar* bar, Int16 component) {
      return box->text().toStdString() + " " + std::to_string(bar->value()) + " " + std::to_string(component);
    };
    return {row(window->txtR, window->SCR, s().ColR), row(window->txtG, window->SCG, s().ColG),
            row(window->txtB, window->SCB, s().ColB),
            "value " + window->txtValue->text().toStdString() + " preview " +
                std::to_string(window->picDisp->backColor),
            "swatch " + std::to_string(s().SelIndex)};
  }
  // The swatches' colours; every test also checks they equal PalValue.
  Palette Swatches() {
    Palette shown{};
    for (std::size_t i = 0; i < shown.size(); ++i) shown[i] = window->picPalette[i]->backColor;
    return shown;
  }

  // Waits until the picture's colours under way have been taken (the progress dialog is gone).
  void AwaitPictureColors() {
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->findChild<QProgressDialog*>(kLongWorkProgressName); }, 30000));
  }

  QString WarningText() { return ::WarningText(*window); }
  void CloseWarnings() { ::CloseWarnings(*window); }

  QString Path(const QString& name) { return folder.filePath(name); }
  static void WriteAll(const QString& path, const QByteArray& bytes) { ASSERT_TRUE(::WriteAll(path, bytes)); }
  // Opens `path` through the open button and the scripted dialog.
  void Open(const QString& path) {
    dialog.answers.push_back(path);
    QTest::mouseClick(window->cmdOpen, Qt::LeftButton);
  }
  void Save(const QString& path) {
    dialog.answers.push_back(path);
    QTest::mouseClick(window->cmdSave, Qt::LeftButton);
  }
  // Loads `values` as a palette file, through the open button.
  void Load(const Palette& values) {
    const QString path = Path("loaded.txt");
    WriteAll(path, QByteArray::fromStdString(PaletteFileText(values)));
    Open(path);
  }

  QTemporaryDir folder;
  ScriptedFileDialog dialog;
  std::unique_ptr<PaletteWindow> window;
};
