#include "editor/thumbnailer/png_file.h"

#include <png.h>

#include <array>
#include <csetjmp>
#include <cstdio>
#include <system_error>

namespace {

// libpng's errors jump back here: every local is a plain value.
bool Write(std::FILE* file, int side, const std::uint8_t* indices, const png_color* colors) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  const auto width = static_cast<png_uint_32>(side);
  png_set_IHDR(png, info, width, width, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, colors, kPaletteSize);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);  // the best filter for indexed rows
  png_write_info(png, info);
  for (png_uint_32 y = 0; y < width; ++y) png_write_row(png, indices + static_cast<std::size_t>(y) * width);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool WriteIndexedPng(const std::filesystem::path& path, int side, const std::vector<std::uint8_t>& indices,
                     const Palette& palette) {
  std::array<png_color, kPaletteSize> colors{};
  for (std::size_t i = 0; i < colors.size(); ++i)
    colors[i] = {static_cast<png_byte>(RedOf(palette[i])), static_cast<png_byte>(GreenOf(palette[i])),
                 static_cast<png_byte>(BlueOf(palette[i]))};
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  const bool written = Write(file, side, indices.data(), colors.data());
  const bool closed = std::fclose(file) == 0;
  if (written && closed) return true;
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  return false;
}
