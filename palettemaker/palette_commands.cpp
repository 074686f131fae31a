#include "palettemaker/palette_commands.h"

#include <array>

#include "common/known_palettes.h"

namespace {

constexpr std::array kPaletteCommands = {
    PaletteCommand{PaletteCommandId::kUndo, "取り消し", "Ctrl+Z", nullptr, [](PaletteMaker& m) { UndoPalette(m); },
                   false, PaletteSubmenu::kNone},
    PaletteCommand{PaletteCommandId::kRedo, "やり直し", "Ctrl+Y", "Ctrl+Shift+Z",
                   [](PaletteMaker& m) { RedoPalette(m); }, true, PaletteSubmenu::kNone},
    PaletteCommand{PaletteCommandId::kPictureColors, "画像から色を取る…", "Ctrl+I", nullptr, nullptr, false,
                   PaletteSubmenu::kNone},
    PaletteCommand{PaletteCommandId::kKnownPalettes, "よく知られたパレット", nullptr, nullptr, nullptr, true,
                   PaletteSubmenu::kKnownPalettes},
    PaletteCommand{PaletteCommandId::kOpen, "開く…", "Ctrl+O", nullptr, nullptr, false, PaletteSubmenu::kNone},
    PaletteCommand{PaletteCommandId::kRecent, "最近使ったファイル", nullptr, nullptr, nullptr, false,
                   PaletteSubmenu::kRecent},
    PaletteCommand{PaletteCommandId::kSave, "保存…", "Ctrl+S", nullptr, nullptr, false, PaletteSubmenu::kNone},
};

}  // namespace

std::span<const PaletteCommand> PaletteCommands() { return kPaletteCommands; }

const char* KnownPaletteKey(int index) {
  static constexpr std::array<const char*, kKnownPaletteCount> kKeys = {"Ctrl+1", "Ctrl+2", "Ctrl+3", "Ctrl+4",
                                                                        "Ctrl+5"};
  return At(kKeys, index);
}
