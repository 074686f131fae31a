#pragma once
// The design as a file manager's thumbnail: the palette it shows in, found
// as the editor finds it, and its cells as an indexed picture of the asked size.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/color_value.h"
#include "editor/model/design_file.h"

// The largest side a thumbnail takes, whatever size is asked for.
inline constexpr int kMaxThumbnailSide = 1024;

// The side of the thumbnail for an asked `size` of at least 1: a whole
// number of pixels per cell up to `size` (so cells stay square), or `size`
// itself below 32; never above kMaxThumbnailSide.
int ThumbnailSide(int size);

// The design's cells as `side` x `side` colour indices, row by row, each
// pixel the cell under it.
std::vector<std::uint8_t> ThumbnailIndices(const DesignCells& cells, int side);

// The user's palette folder, $XDG_DATA_HOME/tessimo (an absolute path; a
// relative one is ignored) or else ~/.local/share/tessimo, from `data_home`
// and `home` as the environment gives them (null when unset).
std::filesystem::path UserPaletteFolder(const char* data_home, const char* home);

// The palette the editor shows `palette_number` in: the start-up palette set
// read from `user_folder` when it holds palette00.txt, else from
// `program_folder`; a number beyond the set gives the black of an unloaded palette.
Palette ThumbnailPalette(Int16 palette_number, const std::filesystem::path& user_folder,
                         const std::filesystem::path& program_folder);

// The local path a file manager's argument names: a file:// URI (its
// %-escapes decoded) or a path as it is; nothing for another kind of URI or
// a broken escape.
std::optional<std::filesystem::path> InputPath(const std::string& argument);

// The size of a "-s" argument: decimal digits giving 1..65535; nothing otherwise.
std::optional<int> ThumbnailSize(const std::string& argument);
