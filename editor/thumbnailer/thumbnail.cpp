#include "editor/thumbnailer/thumbnail.h"

#include <sstream>
#include <system_error>

#include "common/palette_file.h"
#include "editor/model/editor_state.h"
#include "editor/model/palette_set.h"

int ThumbnailSide(int size) {
  const int side = size < kDesignSize ? size : size / kDesignSize * kDesignSize;
  return side > kMaxThumbnailSide ? kMaxThumbnailSide : side;
}

std::vector<std::uint8_t> ThumbnailIndices(const DesignCells& cells, int side) {
  std::vector<std::uint8_t> indices(static_cast<std::size_t>(side) * static_cast<std::size_t>(side));
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
      At(indices, y * side + x) =
          static_cast<std::uint8_t>(Cell(cells, x * kDesignSize / side, y * kDesignSize / side));
  return indices;
}

std::filesystem::path UserPaletteFolder(const char* data_home, const char* home) {
  if (data_home && data_home[0] == '/') return std::filesystem::path(data_home) / "tessimo";
  return std::filesystem::path(home ? home : "") / ".local/share/tessimo";
}

Palette ThumbnailPalette(Int16 palette_number, const std::filesystem::path& user_folder,
                         const std::filesystem::path& program_folder) {
  std::error_code error;
  const bool user = std::filesystem::is_regular_file(user_folder / PaletteFileName(0), error);
  EditorState s;
  std::ostringstream problems;  // a faulty palette shows as the editor shows it; its warning is the editor's
  LoadStartupPalettes(s, user ? user_folder : program_folder, problems);
  return At(s.PalColor, palette_number);
}

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<std::filesystem::path> InputPath(const std::string& argument) {
  const std::string scheme = "file://";
  if (argument.compare(0, scheme.size(), scheme) != 0) {
    if (argument.find("://") != std::string::npos && argument.front() != '/') return std::nullopt;
    return std::filesystem::path(argument);
  }
  std::string rest = argument.substr(scheme.size());
  if (rest.compare(0, 9, "localhost") == 0) rest.erase(0, 9);
  if (rest.empty() || rest.front() != '/') return std::nullopt;  // a file on another host
  std::string path;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    if (rest[i] != '%') {
      path += rest[i];
      continue;
    }
    const int high = i + 2 < rest.size() ? HexDigit(rest[i + 1]) : -1;
    const int low = high >= 0 ? HexDigit(rest[i + 2]) : -1;
    if (low < 0) return std::nullopt;
    path += static_cast<char>(high * 16 + low);
    i += 2;
  }
  if (path.find('\0') != std::string::npos) return std::nullopt;
  return std::filesystem::path(path);
}

std::optional<int> ThumbnailSize(const std::string& argument) {
  if (argument.empty() || argument.size() > 5) return std::nullopt;
  int size = 0;
  for (char c : argument) {
    if (c < '0' || c > '9') return std::nullopt;
    size = size * 10 + (c - '0');
  }
  if (size < 1 || size > 65535) return std::nullopt;
  return size;
}
