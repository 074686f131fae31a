#pragma once
// The controls beside the canvas: the 19 tool buttons, the 16 swatches, the
// palette label and the palette switch's picture. They show the state and
// report the user's choices; what a choice does is the window's to wire.
// Tab reaches the buttons and swatches, Space chooses; each is named for a
// screen reader.

#include <array>
#include <functional>

#include "editor/model/editor_state.h"
#include "toolkit/controls.h"
#include "toolkit/picture_box.h"

struct SideControls {
  std::array<PictureBox*, kToolCount> picPen{};
  std::array<PictureBox*, kPaletteSize> picPalette{};
  Label* lblPalette = nullptr;
  PictureBox* picPChange = nullptr;
};

struct SideChoices {
  std::function<void(Int16 tool)> tool;    // a tool button released
  std::function<void(Int16 index)> color;  // a swatch clicked
  std::function<void()> palette;           // the palette label or its picture released
};

// Makes the controls as children of `window`, in their places, the first
// tool and swatch framed.
SideControls MakeSideControls(QWidget* window, const SideChoices& choices);

// A swatch's accessible name, numbered 1 to 16: "色 3: #AA0000", with
// " 選択中" after it on the chosen one.
QString SwatchName(int index, ColorValue color, bool chosen);

// The palette label and the swatch colours of the palette in use; the
// swatches' names follow.
void ShowPalette(SideControls& c, const EditorState& s);
// Moves the frame to the swatch of PenColor, or the tool button of PenMode
// (none while `resting`: the region tool is chosen), and the controls'
// checked state for a screen reader with it.
void ShowColor(SideControls& c, const EditorState& s);
void ShowTool(SideControls& c, const EditorState& s, bool resting);
