// tessimo-thumbnailer -s SIZE INPUT OUTPUT: the design file INPUT (a path or
// a file:// URI) as a PNG thumbnail of at most SIZE pixels a side, for file
// managers (share/thumbnailers/tessimo.thumbnailer). A design the editor
// would not open gives no thumbnail and exit code 1.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "editor/model/design_file.h"
#include "editor/thumbnailer/png_file.h"
#include "editor/thumbnailer/thumbnail.h"

namespace {

int Refuse(const std::string& why) {
  std::cerr << "tessimo-thumbnailer: " << why << "\n";
  return 1;
}

// The folder of the real executable, where the bundled palettes are.
std::filesystem::path ProgramFolder() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : exe.parent_path();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5 || std::string(argv[1]) != "-s") return Refuse("使い方: tessimo-thumbnailer -s SIZE INPUT OUTPUT");
  const std::optional<int> size = ThumbnailSize(argv[2]);
  if (!size) return Refuse(std::string("大きさ ") + argv[2] + " は 1〜65535 の整数ではありません");
  const std::optional<std::filesystem::path> input = InputPath(argv[3]);
  if (!input) return Refuse(std::string(argv[3]) + ": 手元のファイルではありません");
  const DesignReadResult read = ReadDesignFile(*input);
  if (!read.ok) return Refuse(input->string() + ": " + read.error);
  const Palette palette = ThumbnailPalette(
      read.design.palette, UserPaletteFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")), ProgramFolder());
  const int side = ThumbnailSide(*size);
  if (!WriteIndexedPng(argv[4], side, ThumbnailIndices(read.design.cells, side), palette))
    return Refuse(std::string(argv[4]) + ": 書き込めませんでした");
  return 0;
}
