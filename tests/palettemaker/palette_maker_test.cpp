// The palette maker's core without a widget: the split of a colour, the chain
// of updates between each box and bar, the selection, loading and the
// modified mark. Every case also checks that the controls, set only from the
// changes the core reports, end as the core says they show.
#include "palettemaker/palette_maker.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The controls as a window shows them: set by the user's edits and by the
// changes the core reports, nothing else.
struct Screen {
  std::array<std::string, 3> text = {"0", "0", "0"};
  std::array<int, 3> bar{};
  ColorValue preview = 0;
  std::string value = "0";
  Palette swatches{};
};

class Maker {
 public:
  Maker() {
    m.onShow = [this](ControlChange c) {
      const auto at = static_cast<std::size_t>(c.index);
      reported.push_back(c);
      switch (c.control) {
        case Control::kText: screen.text[at] = m.shown.text[at]; break;
        case Control::kBar: screen.bar[at] = m.shown.bar[at]; break;
        case Control::kPreview: screen.preview = m.shown.preview; break;
        case Control::kValue: screen.value = std::to_string(m.shown.value); break;
        case Control::kSwatch: screen.swatches[at] = m.s.PalValue[at]; break;
      }
    };
  }
  // The user types `text` into a box, or moves a bar to `position`.
  void Type(Component k, const std::string& text) {
    screen.text[static_cast<std::size_t>(k)] = text;
    BoxEdited(m, k, text);
  }
  void Move(Component k, int position) {
    screen.bar[static_cast<std::size_t>(k)] = position;
    BarMoved(m, k, position);
  }

  // Each row as "<box text> <bar position> <component>", then the value box,
  // the preview and the selected swatch, read from the screen.
  Lines Shown() const {
    const Int16 components[] = {m.s.ColR, m.s.ColG, m.s.ColB};
    Lines lines;
    for (std::size_t k = 0; k < 3; ++k)
      lines.push_back(screen.text[k] + " " + std::to_string(screen.bar[k]) + " " + std::to_string(components[k]));
    lines.push_back("value " + screen.value + " preview " + std::to_string(screen.preview));
    lines.push_back("swatch " + std::to_string(m.s.SelIndex));
    return lines;
  }
  // The screen agrees with what the core holds.
  void ExpectScreenIsTheCore(const std::string& name) const {
    EXPECT_EQ(screen.text, m.shown.text) << name;
    EXPECT_EQ(screen.bar, m.shown.bar) << name;
    EXPECT_EQ(screen.preview, m.shown.preview) << name;
    EXPECT_EQ(screen.value, std::to_string(m.shown.value)) << name;
    EXPECT_EQ(screen.swatches, m.s.PalValue) << name;
  }

  PaletteMaker m;
  Screen screen;
  std::vector<ControlChange> reported;
};

constexpr Component R = Component::kRed;
constexpr Component G = Component::kGreen;
constexpr Component B = Component::kBlue;

TEST(SplitColor, BlueThenGreenThenRedWithTheValuesSign) {
  struct Case {
    ColorValue v;
    ColorParts parts;
  } cases[] = {
      {0, {0, 0, 0}},
      {255, {255, 0, 0}},
      {65280, {0, 255, 0}},
      {16711680, {0, 0, 255}},
      {16777215, {255, 255, 255}},
      {MakeColorValue(200, 100, 50), {200, 100, 50}},
      {16777216, {0, 0, 256}},
      {2147483647, {255, 255, 32767}},
      {-1, {-1, -0, -0}},
      {-16777516, {-44, -1, -256}},
      {-16777216, {0, 0, -256}},
      {-2147483647 - 1, {0, 0, -32768}},
  };
  for (const Case& c : cases) {
    const ColorParts got = SplitColor(c.v);
    EXPECT_EQ((std::vector<int>{got.red, got.green, got.blue}),
              (std::vector<int>{c.parts.red, c.parts.green, c.parts.blue}))
        << c.v;
  }
}

// Each case runs its edits from start-up; `palette` is PalValue after them.
struct CascadeCase {
  const char* name;
  std::function<void(Maker&)> edits;
  Lines shown;
  Palette palette;
};

Palette With(std::initializer_list<std::pair<int, ColorValue>> entries) {
  Palette p{};
  for (const auto& [i, v] : entries) p[static_cast<std::size_t>(i)] = v;
  return p;
}

void Check(const CascadeCase& c) {
  Maker maker;
  c.edits(maker);
  EXPECT_EQ(maker.Shown(), c.shown) << c.name;
  EXPECT_EQ(maker.m.s.PalValue, c.palette) << c.name;
  maker.ExpectScreenIsTheCore(c.name);
}

TEST(PaletteMakerCascade, BarsAndBoxes) {
  // clang-format off
  const CascadeCase cases[] = {
      {"start-up", [](Maker&) {}, {"0 0 0", "0 0 0", "0 0 0", "value 0 preview 0", "swatch 0"}, {}},
      {"red bar to 255", [](Maker& k) { k.Move(R, 255); },
       {"255 255 255", "0 0 0", "0 0 0", "value 255 preview 255", "swatch 0"}, With({{0, 255}})},
      {"a number in range moves the bar", [](Maker& k) { k.Type(B, "128"); },
       {"0 0 0", "0 0 0", "128 128 128", "value 8388608 preview 8388608", "swatch 0"}, With({{0, 8388608}})},
      {"a half where the bar stands keeps the text",
       [](Maker& k) {
         k.Type(R, "12");
         k.Type(R, "12.5");
       },
       {"12.5 12 12", "0 0 0", "0 0 0", "value 12 preview 12", "swatch 0"}, With({{0, 12}})},
      {"a half that moves the bar is written back plain",
       [](Maker& k) {
         k.Type(G, "13");
         k.Type(G, "13.5");
       },
       {"0 0 0", "14 14 14", "0 0 0", "value 3584 preview 3584", "swatch 0"}, With({{0, 3584}})},
      {"300 with the bar at 40 writes back 255",
       [](Maker& k) {
         k.Move(G, 40);
         k.Type(G, "300");
       },
       {"0 0 0", "255 255 255", "0 0 0", "value 65280 preview 65280", "swatch 0"}, With({{0, 65280}})},
      {"300 with the bar at 255 keeps the text",
       [](Maker& k) {
         k.Move(G, 255);
         k.Type(G, "300");
       },
       {"0 0 0", "300 255 255", "0 0 0", "value 65280 preview 65280", "swatch 0"}, With({{0, 65280}})},
      {"-7 with the bar at 40 writes back 0",
       [](Maker& k) {
         k.Move(R, 40);
         k.Type(R, "-7");
       },
       {"0 0 0", "0 0 0", "0 0 0", "value 0 preview 0", "swatch 0"}, {}},
      {"-7 with the bar at 0 keeps the text", [](Maker& k) { k.Type(R, "-7"); },
       {"-7 0 0", "0 0 0", "0 0 0", "value 0 preview 0", "swatch 0"}, {}},
      {"full-width digits", [](Maker& k) { k.Type(B, "２５．５"); },
       {"0 0 0", "0 0 0", "26 26 26", "value 1703936 preview 1703936", "swatch 0"}, With({{0, 1703936}})},
      {"a text that is not a number changes nothing",
       [](Maker& k) {
         k.Type(R, "10");
         k.Type(R, "");
         k.Type(G, "abc");
       },
       {" 10 10", "abc 0 0", "0 0 0", "value 10 preview 10", "swatch 0"}, With({{0, 10}})},
      {"editing changes only the selected swatch",
       [](Maker& k) {
         SelectSwatch(k.m, 9);
         k.Move(B, 255);
         SelectSwatch(k.m, 2);
         k.Type(R, "64");
       },
       {"64 64 64", "0 0 0", "0 0 0", "value 64 preview 64", "swatch 2"}, With({{9, 16711680}, {2, 64}})},
  };
  // clang-format on
  for (const CascadeCase& c : cases) Check(c);
}

TEST(PaletteMakerCascade, SelectingASwatchShowsItsColourAndRebuildsItFromTheClampedParts) {
  const Palette loaded = With({{1, MakeColorValue(1, 2, 3)},
                               {2, 65280},
                               {3, MakeColorValue(200, 100, 50)},
                               {4, 16777215},
                               {5, -1},
                               {6, 16777216},
                               {7, -16777516},
                               {8, 2147483647},
                               {9, -2147483647 - 1},
                               {10, -16777216}});
  struct Case {
    int from;  // the swatch selected before
    int swatch;
    Lines shown;
    ColorValue rebuilt;  // PalValue(swatch) afterwards
  } cases[] = {
      {0, 1, {"1 1 1", "2 2 2", "3 3 3", "value 197121 preview 197121", "swatch 1"}, MakeColorValue(1, 2, 3)},
      {1, 2, {"0 0 0", "255 255 255", "0 0 0", "value 65280 preview 65280", "swatch 2"}, 65280},
      {1, 3, {"200 200 200", "100 100 100", "50 50 50", "value 3302600 preview 3302600", "swatch 3"}, 3302600},
      {1, 4, {"255 255 255", "255 255 255", "255 255 255", "value 16777215 preview 16777215", "swatch 4"}, 16777215},
      {1, 5, {"0 0 0", "0 0 0", "0 0 0", "value 0 preview 0", "swatch 5"}, 0},
      {1, 6, {"0 0 0", "0 0 0", "255 255 255", "value 16711680 preview 16711680", "swatch 6"}, 16711680},
      {1, 7, {"0 0 0", "0 0 0", "0 0 0", "value 0 preview 0", "swatch 7"}, 0},
      {1, 8, {"255 255 255", "255 255 255", "255 255 255", "value 16777215 preview 16777215", "swatch 8"}, 16777215},
      {1, 9, {"0 0 0", "0 0 0", "0 0 0", "value 0 preview 0", "swatch 9"}, 0},
      // From black every bar already stands at 0: the box keeps "-256".
      {0, 10, {"0 0 0", "0 0 0", "-256 0 0", "value 0 preview 0", "swatch 10"}, 0},
      // Nothing differs from black's texts: no component change runs.
      {0, 11, {"0 0 0", "0 0 0", "0 0 0", "value 0 preview 0", "swatch 11"}, 0},
  };
  for (const Case& c : cases) {
    Maker k;
    LoadPalette(k.m, loaded);
    SelectSwatch(k.m, static_cast<Int16>(c.from));
    SelectSwatch(k.m, static_cast<Int16>(c.swatch));
    const std::string name = "swatch " + std::to_string(c.swatch);
    EXPECT_EQ(k.Shown(), c.shown) << name;
    Palette expected = loaded;
    expected[static_cast<std::size_t>(c.swatch)] = c.rebuilt;
    EXPECT_EQ(k.m.s.PalValue, expected) << name;
    k.ExpectScreenIsTheCore(name);
  }
}

// SetColor sets blue, then green, then red from a copy of the value, and each
// box is reported once its component change has run.
TEST(PaletteMakerCascade, SetColorReportsEachBoxAfterItsComponentChange) {
  Maker k;
  LoadPalette(k.m, With({{0, MakeColorValue(1, 2, 3)}, {1, MakeColorValue(10, 20, 30)}}));
  k.reported.clear();
  Lines log;
  k.m.onShow = [&, show = k.m.onShow](ControlChange c) {
    show(c);
    const char* const names[] = {"txtR", "txtG", "txtB"};
    const ColorValue v = k.m.s.PalValue[1];
    if (c.control == Control::kText)
      log.push_back(std::string(names[c.index]) + " " + k.m.shown.text[static_cast<std::size_t>(c.index)] + ": " +
                    std::to_string(RedOf(v)) + "," + std::to_string(GreenOf(v)) + "," + std::to_string(BlueOf(v)));
  };
  SelectSwatch(k.m, 1);
  EXPECT_EQ(log, (Lines{"txtB 30: 1,2,30", "txtG 20: 1,20,30", "txtR 10: 10,20,30"}));
  EXPECT_EQ(k.Shown(), (Lines{"10 10 10", "20 20 20", "30 30 30", "value 1971210 preview 1971210", "swatch 1"}));
}

TEST(PaletteMakerLoad, TheSwatchesAndTheBoxesShowTheLoadedPalette) {
  Palette values{};
  for (int i = 0; i < 16; ++i) values[static_cast<std::size_t>(i)] = MakeColorValue(16 * i, 255 - 16 * i, 7 * i);
  Maker k;
  SelectSwatch(k.m, 3);
  k.Type(R, "10");
  LoadPalette(k.m, values);
  EXPECT_EQ(k.Shown(), (Lines{"48 48 48", "207 207 207", "21 21 21", "value 1429296 preview 1429296", "swatch 3"}));
  EXPECT_EQ(k.m.s.PalValue, values);
  k.ExpectScreenIsTheCore("loaded");
  // The next component change edits the loaded colour, not the one edited before.
  k.Type(G, "5");
  values[3] = MakeColorValue(48, 5, 21);
  EXPECT_EQ(k.m.s.PalValue, values);
  k.ExpectScreenIsTheCore("edited");
}

TEST(PaletteMakerModified, DiffersFromThePaletteLastOpenedOrSaved) {
  struct Step {
    const char* what;
    std::function<void(PaletteMaker&)> run;
    bool modified;
  } steps[] = {
      {"start-up", [](PaletteMaker&) {}, false},
      {"a selection alone", [](PaletteMaker& m) { SelectSwatch(m, 4); }, false},
      {"an edit", [](PaletteMaker& m) { BarMoved(m, G, 9); }, true},
      {"the edit taken back", [](PaletteMaker& m) { BarMoved(m, G, 0); }, false},
      {"a text that is not a number", [](PaletteMaker& m) { BoxEdited(m, R, "-"); }, false},
      {"another edit", [](PaletteMaker& m) { BoxEdited(m, B, "1"); }, true},
      {"a load",
       [](PaletteMaker& m) {
         LoadPalette(m, With({{4, 77}}));
       },
       false},
      {"an edit of the loaded palette", [](PaletteMaker& m) { BoxEdited(m, R, "78"); }, true},
      {"a save", [](PaletteMaker& m) { MarkSaved(m); }, false},
      {"back to the loaded value", [](PaletteMaker& m) { BoxEdited(m, R, "77"); }, true},
  };
  PaletteMaker m;
  for (const Step& step : steps) {
    step.run(m);
    EXPECT_EQ(IsModified(m), step.modified) << step.what;
  }
}

}  // namespace
