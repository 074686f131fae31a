#include "palettemaker/palette_maker.h"

#include <cstddef>
#include <optional>
#include <utility>

#include "palettemaker/component_number.h"

namespace {

Int16& ComponentOf(PaletteMakerState& s, Component k) {
  switch (k) {
    case Component::kRed: return s.ColR;
    case Component::kGreen: return s.ColG;
    case Component::kBlue: break;
  }
  return s.ColB;
}

void Show(const PaletteMaker& m, Control control, int index = 0) {
  if (m.onShow) m.onShow({control, index});
}

void SetText(PaletteMaker& m, Component k, std::string text);

// The position of a bar changed: its box shows it.
void ScrollChange(PaletteMaker& m, Component k) { SetText(m, k, std::to_string(At(m.shown.bar, k))); }

void SetBar(PaletteMaker& m, Component k, int position) {
  if (At(m.shown.bar, k) == position) return;
  At(m.shown.bar, k) = position;
  ScrollChange(m, k);
  Show(m, Control::kBar, static_cast<int>(k));
}

// The text of a box changed. A text that is not a number (an emptied box, a
// lone sign) changes nothing until it is one.
void ComponentChange(PaletteMaker& m, Component k) {
  const std::optional<Int16> n = ReadComponent(At(m.shown.text, k));
  if (!n) return;
  ComponentOf(m.s, k) = *n;
  const ColorValue c = MakeColorValue(m.s.ColR, m.s.ColG, m.s.ColB);
  m.shown.preview = c;
  Show(m, Control::kPreview);
  At(m.s.PalValue, m.s.SelIndex) = c;
  Show(m, Control::kSwatch, m.s.SelIndex);
  m.shown.value = c;
  Show(m, Control::kValue);
  SetBar(m, k, *n);
}

void SetText(PaletteMaker& m, Component k, std::string text) {
  if (At(m.shown.text, k) == text) return;
  At(m.shown.text, k) = std::move(text);
  ComponentChange(m, k);
  Show(m, Control::kText, static_cast<int>(k));
}

// The palette after a user's action, as a step; `run` names a run of edits
// that one step takes whole (swatch * 3 + component), -1 for any other action.
void Record(PaletteMaker& m, int run) {
  PaletteHistory& h = m.history;
  if (run >= 0 && run == h.run) {
    h.states[h.at] = m.s.PalValue;
    // A run that came back to where it started is no step.
    if (h.at > 0 && h.states[h.at] == h.states[h.at - 1]) {
      h.states.pop_back();
      --h.at;
      h.run = -1;
    }
    return;
  }
  h.run = -1;
  if (AddSnapshot(h, m.s.PalValue)) h.run = run;
}

int EditRun(const PaletteMaker& m, Component k) { return m.s.SelIndex * 3 + static_cast<int>(k); }

// Every swatch shows PalValue, and the boxes the selected swatch's colour.
void ShowPalette(PaletteMaker& m) {
  for (int i = 0; i < kPaletteSize; ++i) Show(m, Control::kSwatch, i);
  SetColor(m);
}

}  // namespace

ColorParts SplitColor(ColorValue v) {
  const ColorValue low = v % 65536;
  return {low % 256, low / 256, v / 65536};
}

void SelectSwatch(PaletteMaker& m, Int16 i) {
  m.s.SelIndex = i;
  SetColor(m);
  Record(m, -1);
}

void SetColor(PaletteMaker& m) {
  const ColorValue v = At(m.s.PalValue, m.s.SelIndex);
  m.shown.preview = v;
  Show(m, Control::kPreview);
  // The parts come from this copy: the component changes below rewrite
  // PalValue(SelIndex) as they run.
  const ColorParts parts = SplitColor(v);
  SetText(m, Component::kBlue, std::to_string(parts.blue));
  SetText(m, Component::kGreen, std::to_string(parts.green));
  SetText(m, Component::kRed, std::to_string(parts.red));
}

void BoxEdited(PaletteMaker& m, Component k, std::string_view utf8_text) {
  At(m.shown.text, k) = std::string(utf8_text);
  ComponentChange(m, k);
  Record(m, EditRun(m, k));
}

void BarMoved(PaletteMaker& m, Component k, int position) {
  At(m.shown.bar, k) = position;
  ScrollChange(m, k);
  Record(m, EditRun(m, k));
}

void LoadPalette(PaletteMaker& m, const Palette& values) {
  m.s.PalValue = values;
  m.SavedValue = values;
  // The boxes show the loaded colour, so the next component change edits it
  // and not the colour edited before.
  ShowPalette(m);
  Record(m, -1);
}

void SetPalette(PaletteMaker& m, const Palette& values) {
  m.s.PalValue = values;
  ShowPalette(m);
  Record(m, -1);
}

namespace {

// The swatches and the boxes show the history's current step.
bool ShowStep(PaletteMaker& m) {
  PaletteHistory& h = m.history;
  h.run = -1;
  m.s.PalValue = h.states[h.at];
  ShowPalette(m);
  return true;
}

}  // namespace

bool UndoPalette(PaletteMaker& m) { return SnapshotBack(m.history) && ShowStep(m); }

bool RedoPalette(PaletteMaker& m) { return SnapshotForward(m.history) && ShowStep(m); }

void MarkSaved(PaletteMaker& m) { m.SavedValue = m.s.PalValue; }

bool IsModified(const PaletteMaker& m) { return m.s.PalValue != m.SavedValue; }
