#pragma once
// What the window shows of the 19 tools, in the order of their buttons
// (PenMode): each tool's name, its button's picture and the key that chooses
// it. The drawing behind each tool is in tools.h, which the window never needs.

#include <array>

#include "common/texts.h"
#include "editor/model/editor_state.h"

struct ToolButton {
  const char* name;     // UTF-8; the button's tooltip and accessible name
  const char* picture;  // the button's picture in the pic folder
  const char* key;      // the key that chooses it (a QKeySequence text)
};

inline constexpr std::array<ToolButton, kToolCount> kToolButtons = {{
    {QT_TRANSLATE_NOOP("Tool", "ドットペン"), "00.bmp", "1"},
    {QT_TRANSLATE_NOOP("Tool", "2×2ペン"), "01.bmp", "2"},
    {QT_TRANSLATE_NOOP("Tool", "3×3ペン"), "02.bmp", "3"},
    {QT_TRANSLATE_NOOP("Tool", "塗りつぶし"), "03.bmp", "F"},
    {QT_TRANSLATE_NOOP("Tool", "縦じま"), "04.bmp", "4"},
    {QT_TRANSLATE_NOOP("Tool", "横じま"), "05.bmp", "5"},
    {QT_TRANSLATE_NOOP("Tool", "チェック"), "06.bmp", "6"},
    {QT_TRANSLATE_NOOP("Tool", "水玉"), "07.bmp", "7"},
    {QT_TRANSLATE_NOOP("Tool", "全面塗り"), "08.bmp", "8"},
    {QT_TRANSLATE_NOOP("Tool", "四角形"), "09.bmp", "B"},
    {QT_TRANSLATE_NOOP("Tool", "楕円"), "10.bmp", "E"},
    {QT_TRANSLATE_NOOP("Tool", "塗りつぶし四角形"), "11.bmp", "Shift+B"},
    {QT_TRANSLATE_NOOP("Tool", "塗りつぶし楕円"), "12.bmp", "Shift+E"},
    {QT_TRANSLATE_NOOP("Tool", "直線"), "13.bmp", "L"},
    {QT_TRANSLATE_NOOP("Tool", "ハートスタンプ"), "14.bmp", "H"},
    {QT_TRANSLATE_NOOP("Tool", "星スタンプ"), "15.bmp", "S"},
    {QT_TRANSLATE_NOOP("Tool", "円スタンプ"), "16.bmp", "O"},
    {QT_TRANSLATE_NOOP("Tool", "四角スタンプ"), "17.bmp", "Q"},
    {QT_TRANSLATE_NOOP("Tool", "元に戻す"), "18.bmp", "U"},
}};
