#pragma once
// The palette maker without its widgets: the 16 swatches, the selection, the
// split of a colour value into red, green and blue and their recomposition,
// and the chain of updates between each component's box and bar. Setting a
// box's text or a bar's position here runs that control's handling at once,
// nested, as setting it on the screen does; setting the text or position it
// already has runs nothing. The window passes the user's edits in and shows
// each control as it changes.

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "common/color_value.h"
#include "common/numeric.h"
#include "common/snapshot_history.h"

enum class Component { kRed, kGreen, kBlue };  // the component rows, from the top

struct PaletteMakerState {
  Palette PalValue{};  // the palette being edited; entry i is the colour of swatch i
  Int16 SelIndex = 0;  // the selected swatch, 0..15
  Int16 ColR = 0;      // components of the colour being edited, 0..255
  Int16 ColG = 0;
  Int16 ColB = 0;
};

// What the controls show, as far as the program sets it; the swatches show PalValue.
struct PaletteControls {
  std::array<std::string, 3> text = {"0", "0", "0"};  // txtR, txtG, txtB (UTF-8), by Component
  std::array<int, 3> bar{};                           // the positions of SCR, SCG, SCB
  ColorValue preview = 0;                             // picDisp's colour
  ColorValue value = 0;                               // the value last written to txtValue
};

// A control whose shown value changed: `index` is the Component of a box or
// bar and the swatch's number for a swatch.
enum class Control { kText, kBar, kPreview, kValue, kSwatch };
struct ControlChange {
  Control control;
  int index = 0;
};

inline constexpr std::size_t kPaletteSteps = 1000;  // steps back the palette's history keeps

// The palettes the maker has held, one per step, oldest first; states[at] is
// the palette shown now.
struct PaletteHistory : SnapshotHistory<Palette, kPaletteSteps> {
  int run = -1;  // the run of edits (swatch and component) that made the last step, or -1
};

struct PaletteMaker {
  PaletteMakerState s;
  PaletteControls shown;
  Palette SavedValue{};                   // the palette last opened or saved; black, as at start-up, before either
  PaletteHistory history{{{Palette{}}}};  // every change of the palette, for undo and redo; starts at black
  // Runs for each change of what a control shows, once the handling that the
  // change runs has ended (a box is reported after its component change).
  std::function<void(ControlChange)> onShow;
};

// A colour value's parts as SetColor splits it: blue = v / 65536, green =
// (v % 65536) / 256, red = v % 65536 % 256. Division truncates and remainders
// keep the value's sign, so a negative value splits into parts <= 0.
struct ColorParts {
  int red = 0;
  int green = 0;
  int blue = 0;
};
[[nodiscard]] ColorParts SplitColor(ColorValue v);

// The user's actions below (SelectSwatch, BoxEdited, BarMoved, LoadPalette,
// SetPalette) each make one step of the history when they change the
// palette; a run of edits of one component of one swatch (typing a number,
// dragging a bar) is one step.

// SelIndex := i, then SetColor.
void SelectSwatch(PaletteMaker& m, Int16 i);
// Shows the selected swatch's colour in the preview and the three boxes, blue
// first, each box running its component change.
void SetColor(PaletteMaker& m);
// The user changed the text of a box: its component takes the reading of the
// text (nothing changes while it is not a number), the colour rebuilt from
// the three components goes to the preview, the selected swatch, PalValue and
// the value box, and the bar follows the component.
void BoxEdited(PaletteMaker& m, Component k, std::string_view utf8_text);
// The user moved a bar: its box shows the position.
void BarMoved(PaletteMaker& m, Component k, int position);
// A palette read from its file: every swatch shows it, it counts as saved,
// and the boxes show the selected swatch's colour.
void LoadPalette(PaletteMaker& m, const Palette& values);
// The 16 swatches take `values` (from a picture, a well-known palette): every
// swatch shows them and the boxes show the selected swatch's colour.
void SetPalette(PaletteMaker& m, const Palette& values);

// One step back or forward through the history: the swatches and the boxes
// show that step's palette. False, and nothing changes, at either end.
bool UndoPalette(PaletteMaker& m);
bool RedoPalette(PaletteMaker& m);

// The palette shown was just written to its file: it counts as saved.
void MarkSaved(PaletteMaker& m);
// Whether the palette differs from the one last opened or saved.
[[nodiscard]] bool IsModified(const PaletteMaker& m);
