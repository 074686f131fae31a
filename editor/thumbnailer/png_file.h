#pragma once
// An indexed PNG written with libpng, for the thumbnailer (which does without Qt).

#include <cstdint>
#include <filesystem>
#include <vector>

#include "common/color_value.h"

// Writes `side` x `side` indices into `palette` (row by row) to `path` as an
// 8-bit indexed PNG of the palette's 16 colours. A file that cannot be
// written whole is removed; returns whether the PNG is there.
bool WriteIndexedPng(const std::filesystem::path& path, int side, const std::vector<std::uint8_t>& indices,
                     const Palette& palette);
