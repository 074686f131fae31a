// The palette maker's undo history, in its core: which actions are steps,
// runs of edits as one step, and what undo and redo show.
#include <gtest/gtest.h>

#include "palettemaker/palette_maker.h"

namespace {

struct History : ::testing::Test {
  PaletteMaker m;
  Palette shown{};  // the swatches, as the reported changes set them
  void SetUp() override {
    m.onShow = [this](ControlChange c) {
      const auto at = static_cast<std::size_t>(c.index);
      if (c.control == Control::kSwatch) shown[at] = m.s.PalValue[at];
    };
  }
  // Types `text` into a box key by key, each key one edit, as a user does.
  void Type(Component k, const std::string& text) {
    for (std::size_t n = 1; n <= text.size(); ++n) BoxEdited(m, k, text.substr(0, n));
  }
  static Palette With(std::initializer_list<std::pair<int, ColorValue>> entries) {
    Palette p{};
    for (auto [i, v] : entries) p[static_cast<std::size_t>(i)] = v;
    return p;
  }
};

TEST_F(History, NothingToUndoOrRedoAtStart) {
  EXPECT_FALSE(UndoPalette(m));
  EXPECT_FALSE(RedoPalette(m));
  EXPECT_EQ(m.s.PalValue, Palette{});
}

TEST_F(History, ARunOfEditsOfOneComponentIsOneStep) {
  Type(Component::kRed, "255");                                     // 2, 25, 255: one step
  for (int p = 1; p <= 80; ++p) BarMoved(m, Component::kGreen, p);  // a dragged bar: one step
  Type(Component::kBlue, "1");
  SelectSwatch(m, 3);
  Type(Component::kRed, "9");
  SelectSwatch(m, 0);
  Type(Component::kRed, "7");  // the same box again after another swatch: a step of its own
  const Palette last = With({{0, 7 + 256 * 80 + 65536}, {3, 9}});
  ASSERT_EQ(m.s.PalValue, last);

  const std::vector<Palette> back = {With({{0, 255 + 256 * 80 + 65536}, {3, 9}}), With({{0, 255 + 256 * 80 + 65536}}),
                                     With({{0, 255 + 256 * 80}}), With({{0, 255}}), Palette{}};
  for (const Palette& p : back) {
    ASSERT_TRUE(UndoPalette(m));
    EXPECT_EQ(m.s.PalValue, p);
    EXPECT_EQ(shown, p);
  }
  EXPECT_FALSE(UndoPalette(m));
  for (auto it = back.rbegin() + 1; it != back.rend(); ++it) {
    ASSERT_TRUE(RedoPalette(m));
    EXPECT_EQ(m.s.PalValue, *it);
  }
  ASSERT_TRUE(RedoPalette(m));
  EXPECT_EQ(m.s.PalValue, last);
  EXPECT_FALSE(RedoPalette(m));
}

TEST_F(History, UndoShowsTheSelectedSwatchInTheBoxesSoTheNextEditKeepsTheRest) {
  SelectSwatch(m, 2);
  Type(Component::kRed, "100");
  Type(Component::kGreen, "50");
  ASSERT_TRUE(UndoPalette(m));
  EXPECT_EQ(m.shown.text, (std::array<std::string, 3>{"100", "0", "0"}));
  EXPECT_EQ(m.shown.bar, (std::array<int, 3>{100, 0, 0}));
  Type(Component::kBlue, "1");  // a new step; the one undone is gone
  EXPECT_EQ(m.s.PalValue[2], 100 + 65536);
  EXPECT_FALSE(RedoPalette(m));
}

TEST_F(History, APaletteSetWholeIsOneStepAndAnUnchangedOneNone) {
  const Palette a = With({{0, 1}, {15, 16777215}});
  SetPalette(m, a);
  EXPECT_EQ(shown, a);
  EXPECT_EQ(m.shown.preview, 1);  // the boxes show the selected swatch
  SetPalette(m, a);
  LoadPalette(m, With({{4, 44}}));
  ASSERT_TRUE(UndoPalette(m));
  EXPECT_EQ(m.s.PalValue, a);
  EXPECT_TRUE(IsModified(m));  // the opened palette is the saved one
  ASSERT_TRUE(UndoPalette(m));
  EXPECT_EQ(m.s.PalValue, Palette{});
  EXPECT_FALSE(UndoPalette(m));
}

TEST_F(History, TheHistoryKeepsItsNewestSteps) {
  for (std::size_t n = 1; n <= kPaletteSteps + 5; ++n) SetPalette(m, With({{0, static_cast<ColorValue>(n)}}));
  std::size_t back = 0;
  while (UndoPalette(m)) ++back;
  EXPECT_EQ(back, kPaletteSteps);
  EXPECT_EQ(m.s.PalValue[0], 5);
}

}  // namespace
