#include "palettemaker/palette_commands.h"

#include <array>

#include "common/known_palettes.h"
#include "common/texts.h"

namespace {

constexpr std::array kPaletteCommands = {
    PaletteCommand{PaletteCommandId::kUndo, QT_TRANSLATE_NOOP("Command", "取り消し"), "Ctrl+Z", nullptr,
                   [](PaletteMaker& m) { UndoPalette(m); }, false, PaletteSubmenu::kNone},
    PaletteCommand{PaletteCommandId::kRedo, QT_TRANSLATE_NOOP("Command", "やり直し"), "Ctrl+Y", "Ctrl+Shift+Z",
                   [](PaletteMaker& m) { RedoPalette(m); }, true, PaletteSubmenu::kNone},
    PaletteCommand{PaletteCommandId::kPictureColors, QT_TRANSLATE_NOOP("Command", "画像から色を取る…"), "Ctrl+I",
                   nullptr, nullptr, false, PaletteSubmenu::kNone},
    PaletteCommand{PaletteCommandId::kKnownPalettes, QT_TRANSLATE_NOOP("Command", "よく知られたパレット"), nullptr,
                   nullptr, nullptr, true, PaletteSubmenu::kKnownPalettes},
    PaletteCommand{PaletteCommandId::kOpen, QT_TRANSLATE_NOOP("Command", "開く…"), "Ctrl+O", nullptr, nullptr, false,
                   PaletteSubmenu::kNone},
    PaletteCommand{PaletteCommandId::kRecent, QT_TRANSLATE_NOOP("Command", "最近使ったファイル"), nullptr, nullptr,
                   nullptr, false, PaletteSubmenu::kRecent},
    PaletteCommand{PaletteCommandId::kSave, QT_TRANSLATE_NOOP("Command", "保存…"), "Ctrl+S", nullptr, nullptr, false,
                   PaletteSubmenu::kNone},
};

}  // namespace

std::span<const PaletteCommand> PaletteCommands() { return kPaletteCommands; }

const char* KnownPaletteKey(int index) {
  static constexpr std::array<const char*, kKnownPaletteCount> kKeys = {"Ctrl+1", "Ctrl+2", "Ctrl+3", "Ctrl+4",
                                                                        "Ctrl+5"};
  return At(kKeys, index);
}
