#include "editor/document/commands.h"

#include <array>

#include "common/texts.h"
#include "editor/canvas/mirror.h"
#include "editor/document/region_tool.h"
#include "editor/draw/transforms.h"

namespace {

Shows ColorStep(Document& d, int step) { return ChooseColor(d, d.s.PenColor + step); }

template <int dx, int dy>
Shows Shift(Document& d) {
  return ChangeDesign(d, [](EditorState& s) { ShiftDesign(s, dx, dy); });
}

template <bool horizontal>
Shows Flip(Document& d) {
  return FlipSelection(d, horizontal);
}

template <bool right>
Shows Turn(Document& d) {
  return TurnSelection(d, right);
}

template <int dx, int dy>
Shows MoveCells(Document& d) {
  return MoveSelection(d, dx, dy);
}

// Each move of the whole design is one step of the history and one render.
// clang-format off
constexpr std::array kCommands = {
    Command{CommandId::kUndo, QT_TRANSLATE_NOOP("Command", "取り消し"), "Ctrl+Z", nullptr, StepBack, false, Submenu::kNone},
    Command{CommandId::kRedo, QT_TRANSLATE_NOOP("Command", "やり直し"), "Ctrl+Shift+Z", "Ctrl+Y", StepForward, true, Submenu::kNone},
    Command{CommandId::kNewDesign, QT_TRANSLATE_NOOP("Command", "新しいデザイン"), "Ctrl+N", nullptr, NewDesign, false, Submenu::kNone},
    Command{CommandId::kOpenDesign, QT_TRANSLATE_NOOP("Command", "データ読込…"), "Ctrl+O", nullptr, nullptr, false, Submenu::kNone},
    Command{CommandId::kRecentMenu, QT_TRANSLATE_NOOP("Command", "最近使ったファイル"), nullptr, nullptr, nullptr, false, Submenu::kRecent},
    Command{CommandId::kSaveDesign, QT_TRANSLATE_NOOP("Command", "データ保存"), "Ctrl+S", nullptr, nullptr, false, Submenu::kNone},
    Command{CommandId::kSaveDesignAs, QT_TRANSLATE_NOOP("Command", "名前を付けてデータ保存…"), "Ctrl+Shift+S", nullptr, nullptr, false, Submenu::kNone},
    Command{CommandId::kExportBmp, QT_TRANSLATE_NOOP("Command", "BMP保存…"), "Ctrl+E", nullptr, nullptr, true, Submenu::kNone},
    Command{CommandId::kNextColor, QT_TRANSLATE_NOOP("Command", "次の色"), "]", nullptr, [](Document& d) { return ColorStep(d, 1); }, false, Submenu::kNone},
    Command{CommandId::kPreviousColor, QT_TRANSLATE_NOOP("Command", "前の色"), "[", nullptr, [](Document& d) { return ColorStep(d, -1); }, false, Submenu::kNone},
    Command{CommandId::kSwitchPalette, QT_TRANSLATE_NOOP("Command", "パレット切り替え"), "P", nullptr, SwitchPalette, false, Submenu::kNone},
    Command{CommandId::kToolMenu, QT_TRANSLATE_NOOP("Command", "ツール"), nullptr, nullptr, nullptr, true, Submenu::kTools},
    Command{CommandId::kTiledView, QT_TRANSLATE_NOOP("Command", "タイル表示"), "Ctrl+T", nullptr, nullptr, true, Submenu::kNone},
    Command{CommandId::kShiftRight, QT_TRANSLATE_NOOP("Command", "右へずらす"), "Ctrl+Right", nullptr, Shift<1, 0>, false, Submenu::kNone},
    Command{CommandId::kShiftLeft, QT_TRANSLATE_NOOP("Command", "左へずらす"), "Ctrl+Left", nullptr, Shift<-1, 0>, false, Submenu::kNone},
    Command{CommandId::kShiftUp, QT_TRANSLATE_NOOP("Command", "上へずらす"), "Ctrl+Up", nullptr, Shift<0, -1>, false, Submenu::kNone},
    Command{CommandId::kShiftDown, QT_TRANSLATE_NOOP("Command", "下へずらす"), "Ctrl+Down", nullptr, Shift<0, 1>, false, Submenu::kNone},
    Command{CommandId::kFlipHorizontal, QT_TRANSLATE_NOOP("Command", "左右反転"), "Shift+H", nullptr, Flip<true>, false, Submenu::kNone},
    Command{CommandId::kFlipVertical, QT_TRANSLATE_NOOP("Command", "上下反転"), "Shift+V", nullptr, Flip<false>, false, Submenu::kNone},
    Command{CommandId::kTurnRight, QT_TRANSLATE_NOOP("Command", "右に90°回転"), "Shift+R", nullptr, Turn<true>, false, Submenu::kNone},
    Command{CommandId::kTurnLeft, QT_TRANSLATE_NOOP("Command", "左に90°回転"), "Shift+L", nullptr, Turn<false>, true, Submenu::kNone},
    Command{CommandId::kMirrorStep, QT_TRANSLATE_NOOP("Command", "ミラー描画の切り替え"), "Ctrl+M", nullptr,
            [](Document& d) { return SetMirrorMode(d, NextMirrorMode(d.s.MirrorMode)); }, false, Submenu::kNone},
    Command{CommandId::kMirrorMenu, QT_TRANSLATE_NOOP("Command", "ミラー描画"), nullptr, nullptr, nullptr, false, Submenu::kMirror},
    Command{CommandId::kSeamless, QT_TRANSLATE_NOOP("Command", "つなぎ目なしで描く"), "Ctrl+W", nullptr,
            [](Document& d) { return SetSeamless(d, !d.s.Seamless); }, false, Submenu::kNone},
    Command{CommandId::kImportPicture, QT_TRANSLATE_NOOP("Command", "画像を取り込む…"), "Ctrl+I", nullptr, nullptr, false, Submenu::kNone},
    Command{CommandId::kExportPng, QT_TRANSLATE_NOOP("Command", "PNG で書き出す…"), "Ctrl+Shift+E", nullptr, nullptr, true, Submenu::kNone},
    Command{CommandId::kSelectionMenu, QT_TRANSLATE_NOOP("Command", "選択範囲"), nullptr, nullptr, nullptr, false, Submenu::kSelection},
};
// clang-format on

// The flips and turns above act on the selection when there is one.
// clang-format off
constexpr std::array kSelectionCommands = {
    Command{CommandId::kRegionTool, QT_TRANSLATE_NOOP("Command", "範囲選択"), "M", nullptr, ChooseRegionTool, false, Submenu::kNone},
    Command{CommandId::kSelectAll, QT_TRANSLATE_NOOP("Command", "すべて選択"), "Ctrl+A", nullptr, SelectAll, false, Submenu::kNone},
    Command{CommandId::kDropSelection, QT_TRANSLATE_NOOP("Command", "選択解除"), "Esc", nullptr, DropSelection, false, Submenu::kNone},
    Command{CommandId::kPutDown, QT_TRANSLATE_NOOP("Command", "確定"), "Return", "Enter", PutDown, false, Submenu::kNone},
    Command{CommandId::kDeleteSelection, QT_TRANSLATE_NOOP("Command", "選択範囲を消す"), "Del", nullptr, DeleteSelection, true, Submenu::kNone},
    Command{CommandId::kCopy, QT_TRANSLATE_NOOP("Command", "コピー"), "Ctrl+C", nullptr, nullptr, false, Submenu::kNone},
    Command{CommandId::kCut, QT_TRANSLATE_NOOP("Command", "切り取り"), "Ctrl+X", nullptr, nullptr, false, Submenu::kNone},
    Command{CommandId::kPaste, QT_TRANSLATE_NOOP("Command", "貼り付け"), "Ctrl+V", nullptr, nullptr, false, Submenu::kNone},
    Command{CommandId::kCopyPicture, QT_TRANSLATE_NOOP("Command", "画像としてコピー"), "Ctrl+Shift+C", nullptr, nullptr, true, Submenu::kNone},
    Command{CommandId::kMoveRight, QT_TRANSLATE_NOOP("Command", "選択範囲を右へ"), "Right", nullptr, MoveCells<1, 0>, false, Submenu::kNone},
    Command{CommandId::kMoveLeft, QT_TRANSLATE_NOOP("Command", "選択範囲を左へ"), "Left", nullptr, MoveCells<-1, 0>, false, Submenu::kNone},
    Command{CommandId::kMoveUp, QT_TRANSLATE_NOOP("Command", "選択範囲を上へ"), "Up", nullptr, MoveCells<0, -1>, false, Submenu::kNone},
    Command{CommandId::kMoveDown, QT_TRANSLATE_NOOP("Command", "選択範囲を下へ"), "Down", nullptr, MoveCells<0, 1>, false, Submenu::kNone},
    Command{CommandId::kMoveRight8, QT_TRANSLATE_NOOP("Command", "選択範囲を右へ 8 マス"), "Shift+Right", nullptr, MoveCells<8, 0>, false, Submenu::kNone},
    Command{CommandId::kMoveLeft8, QT_TRANSLATE_NOOP("Command", "選択範囲を左へ 8 マス"), "Shift+Left", nullptr, MoveCells<-8, 0>, false, Submenu::kNone},
    Command{CommandId::kMoveUp8, QT_TRANSLATE_NOOP("Command", "選択範囲を上へ 8 マス"), "Shift+Up", nullptr, MoveCells<0, -8>, false, Submenu::kNone},
    Command{CommandId::kMoveDown8, QT_TRANSLATE_NOOP("Command", "選択範囲を下へ 8 マス"), "Shift+Down", nullptr, MoveCells<0, 8>, false, Submenu::kNone},
};
// clang-format on

}  // namespace

std::span<const Command> Commands() { return kCommands; }

std::span<const Command> SelectionCommands() { return kSelectionCommands; }

const char* MirrorModeKey(Int16 mode) {
  static const char* const kKeys[kMirrorModeCount] = {"Alt+0", "Alt+1", "Alt+2", "Alt+3"};
  return kKeys[mode & 3];
}
