// The Japanese texts stay exactly as they were when the language is Japanese,
// after English was shown and whatever the locale.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <sstream>

#include "common/palette_file.h"
#include "editor/model/design_file.h"
#include "editor/model/palette_set.h"
#include "editor/window/editor_window.h"
#include "editor/window/picture_dialogs.h"
#include "editor/window/tiled_view.h"
#include "palettemaker/palette_import.h"
#include "palettemaker/palette_window.h"
#include "tests/i18n/shown_texts.h"
#include "tests/support/scripted_file_dialog.h"
#include "tests/support/test_support.h"
#include "toolkit/error_texts.h"

namespace {

// The texts as the programs showed them before they had translations.
// clang-format off
const QStringList kTessimoTexts = {
    "テッシモBMP作成支援。[*]", "データ読込(&O)", "データ保存(&D)", "BMP保存(&S)", "縮小表示", "キャンバス",
    "ドットペン (1)", "2×2ペン (2)", "塗りつぶし (F)", "塗りつぶし四角形 (Shift+B)", "元に戻す (U)",
    "パレット切り替え", "右クリック、F10 またはメニューキーでコマンドメニューを開きます。\nミラー描画: なし",
    "取り消し", "やり直し", "新しいデザイン", "データ読込…", "最近使ったファイル", "データ保存",
    "名前を付けてデータ保存…", "BMP保存…", "次の色", "前の色", "ツール", "タイル表示", "右へずらす",
    "左右反転", "右に90°回転", "ミラー描画の切り替え", "ミラー描画", "ミラー描画: 左右対称 (縦の軸)",
    "ミラー描画: 上下左右対称 (両方の軸)", "画像を取り込む…", "PNG で書き出す…", "選択範囲", "範囲選択",
    "すべて選択", "選択解除", "確定", "選択範囲を消す", "コピー", "切り取り", "貼り付け", "画像としてコピー",
    "選択範囲を右へ 8 マス", "（なし）", "ハートスタンプ", "四角スタンプ",
};
// These come from three dialogs and are looked for in their joined texts. The scale entry follows
// from the canvas of 32 × 32 cells: at 8 pixels a cell the picture is 256 × 256.
const QStringList kDialogTexts = {
    "画像を取り込む", "誤差拡散で中間の色を表す(&D)", "この画像から新しいパレットを作る(&N)", "取り込む", "キャンセル",
    "画像の外の余白は 16 番目の色（インデックス 15）で埋めます。", "PNG で書き出す", "1 マスの大きさ(&P):",
    "8 ピクセル（256 × 256）", "書き出す", "タイル表示", "1マスの大きさ:", "色数をコピー(&C)",
    "番号, 色, マス数 を1行に1色ずつクリップボードへ",
};
const QStringList kTintsmithTexts = {
    "パレット値算出", "開く(&O)", "保存(&S)", "赤", "緑", "青", "色の値", "編集中の色", "取り消し", "やり直し",
    "画像から色を取る…", "よく知られたパレット", "開く…", "最近使ったファイル", "保存…",
};
// clang-format on

Palette Grey() {
  Palette p{};
  for (int i = 0; i < kPaletteSize; ++i) At(p, i) = MakeColorValue(i * 16, i * 16, i * 16);
  return p;
}

// The texts of `expected` that `shown` lacks, one a line.
std::string Missing(const QStringList& expected, const QStringList& shown) {
  // The comparison goes one way and needs whole, equal texts: a changed character counts as
  // missing, while additional texts in `shown` do no harm. An empty result means that nothing is
  // missing.
  QStringList missing;
  for (const QString& t : expected)
    if (!shown.contains(t)) missing << t;
  return missing.join('\n').toStdString();
}

// The tests share a Japanese setup that follows an English one, so that anything English left
// behind would show up in the comparisons.
class JapaneseTexts : public ::testing::Test {
 protected:
  // English first, as a program that shows it and is started again with --lang ja.
  void SetUp() override {
    { const ShownLanguageScope english(Language::kEnglish); }
    // The scope is held by pointer because it must be built after the English one has ended. A
    // plain member would be constructed before SetUp, and the English scope's destructor would
    // then remove its translators.
    japanese = std::make_unique<ShownLanguageScope>(Language::kJapanese);
  }
  std::unique_ptr<ShownLanguageScope> japanese;
  QTemporaryDir folder;
  ScriptedFileDialog dialog;
  std::ostringstream problems;
};

TEST_F(JapaneseTexts, TessimoShowsTheTextsItShowedBefore) {
  // The palette file has to be in the folder before StartUp is called on the window.
  std::ofstream(QDir(folder.path()).filePath("palette00.txt").toStdString()) << PaletteFileText(Grey());
  EditorWindow window(dialog, folder.path(), problems);
  window.StartUp();
  const QStringList shown = ShownTexts(window);
  EXPECT_EQ(Missing(kTessimoTexts, shown), "");

  // The picture is four times as wide as it is high, so it leaves a margin on the square canvas
  // and the dialog has to show its note about filling it.
  QImage wide(64, 16, QImage::Format_RGB32);
  wide.fill(Qt::red);
  QStringList dialogs = ShownTexts(ImportDialog(&window, wide, Grey())) + ShownTexts(PngScaleDialog(&window));
  dialogs << ShownTexts(TiledView(&window, window.document()));
  EXPECT_EQ(Missing(kDialogTexts, dialogs), "");
}

TEST_F(JapaneseTexts, TintsmithShowsTheTextsItShowedBefore) {
  const PaletteWindow window(dialog, folder.path());
  EXPECT_EQ(Missing(kTintsmithTexts, ShownTexts(window)), "");
}

TEST_F(JapaneseTexts, TheReasonsReadAsBefore) {
  std::istringstream design("1,2,x");
  EXPECT_EQ(ReadDesign(design).error, "1 行目、3 個目の値が整数ではありません");
  // Two values are good and the third is not, so the reason names colours 3 to 16 as the ones that
  // turn black.
  std::istringstream palette("1\n2\nx\n");
  Palette entries{};
  EXPECT_EQ(ReadStartupPalette(palette, entries),
            "3 個目の値が整数ではありません。3 個目から 16 個目までの色は黒になります");
  std::istringstream gpl("GIMP Palette\n1 2\n");
  EXPECT_EQ(ImportPalette(gpl, "a.gpl").error, "2 行目が 0〜255 の 3 つの整数（赤 緑 青）ではありません");
  // 20000 × 10000 is 200 million pixels, twice the limit passed as the third argument, which the
  // Japanese text writes as 1 億.
  EXPECT_EQ(PictureTooLargeText(20000, 10000, 100'000'000),
            "画像が大きすぎます（20000 × 10000 ピクセル、1 億ピクセルまで）。");
  // The argument is an offset from 0 and the text counts from 1, so 9 is reported as byte 10.
  EXPECT_EQ(PictureReadErrorText(9), "10 バイト目で読み取りエラーが起きました");
}

// Each source text of the translation file is shown as it is in Japanese.
TEST_F(JapaneseTexts, EverySourceTextIsShownAsItIs) {
  const std::vector<TsMessage> messages = ReadTsFile(kTsFile);
  // ReadTsFile returns an empty list when the file cannot be read, and the loop below would then
  // pass without checking anything.
  ASSERT_GT(messages.size(), 200u);
  // translate() hands back the source text when no installed translator knows it, which is the
  // result wanted here for every context.
  for (const TsMessage& m : messages)
    EXPECT_EQ(QCoreApplication::translate(m.context.toUtf8().constData(), m.source.toUtf8().constData()), m.source)
        << m.context.toStdString();
}

}  // namespace
