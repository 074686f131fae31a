#include "common/known_palettes.h"

namespace {

// A colour written as its authors publish it, 0xRRGGBB.
constexpr ColorValue Hex(int rgb) { return MakeColorValue((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

}  // namespace

const std::array<KnownPalette, kKnownPaletteCount> kKnownPalettes{{
    // The PICO-8 fantasy console's palette by Joseph White (Lexaloffle), colours 0..15.
    {"PICO-8",
     {Hex(0x000000), Hex(0x1D2B53), Hex(0x7E2553), Hex(0x008751), Hex(0xAB5236), Hex(0x5F574F), Hex(0xC2C3C7),
      Hex(0xFFF1E8), Hex(0xFF004D), Hex(0xFFA300), Hex(0xFFEC27), Hex(0x00E436), Hex(0x29ADFF), Hex(0x83769C),
      Hex(0xFF77A8), Hex(0xFFCCAA)}},
    // DawnBringer's 16 colour palette (DB16, Richard Fhager), version 1 as posted on Pixel Joint.
    {"DawnBringer 16",
     {Hex(0x140C1C), Hex(0x442434), Hex(0x30346D), Hex(0x4E4A4E), Hex(0x854C30), Hex(0x346524), Hex(0xD04648),
      Hex(0x757161), Hex(0x597DCE), Hex(0xD27D2C), Hex(0x8595A1), Hex(0x6DAA2C), Hex(0xD2AA99), Hex(0x6DC2CA),
      Hex(0xDAD45E), Hex(0xDEEED6)}},
    // Sweetie 16 by GrafxKid.
    {"Sweetie 16",
     {Hex(0x1A1C2C), Hex(0x5D275D), Hex(0xB13E53), Hex(0xEF7D57), Hex(0xFFCD75), Hex(0xA7F070), Hex(0x38B764),
      Hex(0x257179), Hex(0x29366F), Hex(0x3B5DC9), Hex(0x41A6F6), Hex(0x73EFF7), Hex(0xF4F4F4), Hex(0x94B0C2),
      Hex(0x566C86), Hex(0x333C57)}},
    // IBM's CGA text colours, the EGA default palette: RGBI in colour-number order,
    // colour 6 the brown of IBM's own monitor.
    {"CGA / EGA",
     {Hex(0x000000), Hex(0x0000AA), Hex(0x00AA00), Hex(0x00AAAA), Hex(0xAA0000), Hex(0xAA00AA), Hex(0xAA5500),
      Hex(0xAAAAAA), Hex(0x555555), Hex(0x5555FF), Hex(0x55FF55), Hex(0x55FFFF), Hex(0xFF5555), Hex(0xFF55FF),
      Hex(0xFFFF55), Hex(0xFFFFFF)}},
    // The Commodore 64's VIC-II colours as measured by Philip "Pepto" Timmermann (PAL),
    // in colour-code order.
    {"Commodore 64",
     {Hex(0x000000), Hex(0xFFFFFF), Hex(0x68372B), Hex(0x70A4B2), Hex(0x6F3D86), Hex(0x588D43), Hex(0x352879),
      Hex(0xB8C76F), Hex(0x6F4F25), Hex(0x433900), Hex(0x9A6759), Hex(0x444444), Hex(0x6C6C6C), Hex(0x9AD284),
      Hex(0x6C5EB5), Hex(0x959595)}},
}};
