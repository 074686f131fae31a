#include "palettemaker/palette_import.h"

#include <array>
#include <string_view>

#include "common/palette_file.h"

namespace {

constexpr std::size_t kMaxLine = 4096;  // longer lines are no palette's

// Reads one line without its CR LF or LF; false at the end or for a line too long.
bool ReadLine(std::istream& in, std::string& line) {
  line.clear();
  for (int c = in.get(); c != std::char_traits<char>::eof(); c = in.get()) {
    if (c == '\n') break;
    if (line.size() >= kMaxLine) return false;
    line += static_cast<char>(c);
  }
  if (line.empty() && !in) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// One decimal component 0..255 at the front of `s`, consumed with it.
std::optional<int> TakeComponent(std::string_view& s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  int value = 0;
  std::size_t digits = 0;
  while (digits < s.size() && s[digits] >= '0' && s[digits] <= '9') {
    value = value * 10 + (s[digits] - '0');
    if (value > 255) return std::nullopt;
    ++digits;
  }
  if (digits == 0) return std::nullopt;
  s.remove_prefix(digits);
  if (!s.empty() && !IsBlank(s.front())) return std::nullopt;
  return value;
}

// "R G B" and, when `name_allowed`, anything after a blank.
std::optional<ColorValue> ParseTriple(std::string_view s, bool name_allowed) {
  const auto r = TakeComponent(s);
  if (!r) return std::nullopt;
  const auto g = TakeComponent(s);
  if (!g) return std::nullopt;
  const auto b = TakeComponent(s);
  if (!b) return std::nullopt;
  if (!name_allowed && !Trim(s).empty()) return std::nullopt;
  return MakeColorValue(*r, *g, *b);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<ColorValue> ParseHex(std::string_view s) {
  if (s.size() != 6) return std::nullopt;
  std::array<int, 6> d{};
  for (std::size_t i = 0; i < 6; ++i) {
    d[i] = HexDigit(s[i]);
    if (d[i] < 0) return std::nullopt;
  }
  return MakeColorValue(d[0] * 16 + d[1], d[2] * 16 + d[3], d[4] * 16 + d[5]);
}

void Add(ImportedPalette& p, ColorValue c) {
  if (p.colors < kPaletteSize) p.values[static_cast<std::size_t>(p.colors)] = c;
  ++p.colors;
}

std::optional<ImportedPalette> ReadGimp(std::istream& in) {
  ImportedPalette p{PaletteForm::kGimp, {}, 0};
  std::string line;
  while (ReadLine(in, line)) {
    const std::string_view s = Trim(line);
    if (s.empty() || s.front() == '#' || s.rfind("Name:", 0) == 0 || s.rfind("Columns:", 0) == 0) continue;
    const auto c = ParseTriple(s, true);
    if (!c) return std::nullopt;
    Add(p, *c);
  }
  if (!in.eof() || p.colors == 0) return std::nullopt;
  return p;
}

std::optional<ImportedPalette> ReadJasc(std::istream& in) {
  ImportedPalette p{PaletteForm::kJasc, {}, 0};
  std::string line;
  if (!ReadLine(in, line) || Trim(line) != "0100") return std::nullopt;
  if (!ReadLine(in, line)) return std::nullopt;
  std::string_view count_text = Trim(line);
  int count = 0;
  for (char ch : count_text) {
    if (ch < '0' || ch > '9' || count > 65536) return std::nullopt;
    count = count * 10 + (ch - '0');
  }
  if (count_text.empty() || count == 0) return std::nullopt;
  for (int i = 0; i < count; ++i) {
    if (!ReadLine(in, line)) return std::nullopt;
    const auto c = ParseTriple(Trim(line), false);
    if (!c) return std::nullopt;
    Add(p, *c);
  }
  return p;
}

std::optional<ImportedPalette> ReadHexList(std::istream& in, std::string first) {
  ImportedPalette p{PaletteForm::kHex, {}, 0};
  std::string line = std::move(first);
  do {
    if (line.empty()) continue;
    const auto c = ParseHex(line);
    if (!c) return std::nullopt;
    Add(p, *c);
  } while (ReadLine(in, line));
  if (!in.eof() || p.colors == 0) return std::nullopt;
  return p;
}

}  // namespace

std::optional<ImportedPalette> ImportPalette(std::istream& in) {
  const std::istream::pos_type start = in.tellg();
  std::string first;
  if (!ReadLine(in, first)) return std::nullopt;
  const std::string_view head = first.rfind("\xEF\xBB\xBF", 0) == 0 ? std::string_view(first).substr(3) : first;
  if (Trim(head) == "GIMP Palette") return ReadGimp(in);
  if (Trim(head) == "JASC-PAL") return ReadJasc(in);
  if (ParseHex(head)) {
    if (auto hex = ReadHexList(in, std::string(head))) return hex;
  }

  // Otherwise the palette file, read again from the start.
  in.clear();
  in.seekg(start);
  if (!in) return std::nullopt;
  const PaletteReadResult read = ReadPalette(in);
  if (!read.Complete()) return std::nullopt;
  return ImportedPalette{PaletteForm::kPaletteFile, read.values, kPaletteSize};
}
