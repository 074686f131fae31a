#include "palettemaker/palette_import.h"

#include <array>
#include <fstream>
#include <optional>

#include "common/input_file.h"
#include "common/numeric.h"
#include "common/palette_file.h"
#include "common/texts.h"

namespace {

constexpr std::size_t kMaxLine = 4096;  // longer lines are no palette's

// The stream read line by line, with the bytes taken and the line reached.
struct LineInput {
  std::streambuf& buf;
  std::size_t consumed = 0;  // bytes taken so far
  int line = 0;              // number of the line read last (or being read)
};

enum class LineRead { kLine, kEnd, kTooLong };

// Reads the next line without its CR LF or LF; stops after kMaxLine characters.
LineRead NextLine(LineInput& in, std::string& line) {
  line.clear();
  ++in.line;  // a read error is reported on the line being read
  int c = in.buf.sgetc();
  if (c == kEof) {
    --in.line;
    return LineRead::kEnd;
  }
  while (c != kEof && c != '\n') {
    if (line.size() >= kMaxLine) return LineRead::kTooLong;
    line += static_cast<char>(c);
    ++in.consumed;
    c = in.buf.snextc();
  }
  if (c == '\n') {
    ++in.consumed;
    in.buf.sbumpc();
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return LineRead::kLine;
}

bool TooBig(const LineInput& in) { return in.consumed > kPaletteByteLimit; }

std::string LineText(int line) { return Arg(Tr("PaletteImport", "%1 行目"), {std::to_string(line)}); }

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

bool HasHexLetter(std::string_view s) { return s.find_first_not_of("0123456789") != std::string_view::npos; }

void Add(ImportedPalette& p, ColorValue c) {
  if (p.colors < kPaletteSize) At(p.values, p.colors) = c;
  ++p.colors;  // at most one a line, and the file is at most 1 MiB
}

PaletteImport Refuse(std::string why) { return {false, {}, std::move(why)}; }
PaletteImport Accept(const ImportedPalette& p) { return {true, p, {}}; }

std::string NotATriple(int line) {
  return Arg(Tr("PaletteImport", "%1が 0〜255 の 3 つの整数（赤 緑 青）ではありません"), {LineText(line)});
}
std::string NoRewind() { return Tr("PaletteImport", "ファイルを先頭から読み直せません"); }

std::string TooBigText() {
  return Arg(Tr("PaletteImport", "ファイルが %1 MiB を超えています"), {std::to_string(kPaletteByteLimit >> 20)});
}
std::string TooLongLine(int line) {
  return Arg(Tr("PaletteImport", "%1が %2 文字を超えています"), {LineText(line), std::to_string(kMaxLine)});
}

PaletteImport ReadGimp(LineInput& in) {
  ImportedPalette p{PaletteForm::kGimp, {}, 0};
  std::string line;
  for (LineRead read = NextLine(in, line); read != LineRead::kEnd; read = NextLine(in, line)) {
    if (TooBig(in)) return Refuse(TooBigText());
    if (read == LineRead::kTooLong) return Refuse(TooLongLine(in.line));
    const std::string_view s = Trim(line);
    if (s.empty() || s.front() == '#' || s.rfind("Name:", 0) == 0 || s.rfind("Columns:", 0) == 0) continue;
    const auto c = ParseTriple(s, true);
    if (!c) return Refuse(NotATriple(in.line));
    Add(p, *c);
  }
  if (p.colors == 0) return Refuse(Tr("PaletteImport", "色の行がありません"));
  return Accept(p);
}

PaletteImport ReadJasc(LineInput& in) {
  ImportedPalette p{PaletteForm::kJasc, {}, 0};
  std::string line;
  if (NextLine(in, line) != LineRead::kLine || Trim(line) != "0100")
    return Refuse(Tr("PaletteImport", "2 行目が 0100 ではありません"));
  const std::string kBadCount = Tr("PaletteImport", "3 行目の色の数が 1 以上の整数ではありません");
  if (NextLine(in, line) != LineRead::kLine) return Refuse(kBadCount);
  const std::string_view count_text = Trim(line);
  int count = 0;
  for (char ch : count_text) {
    if (ch < '0' || ch > '9' || count > 65536) return Refuse(kBadCount);
    count = count * 10 + (ch - '0');
  }
  if (count_text.empty() || count == 0) return Refuse(kBadCount);
  for (int i = 0; i < count; ++i) {
    const LineRead read = NextLine(in, line);
    if (TooBig(in)) return Refuse(TooBigText());
    if (read == LineRead::kEnd) return Refuse(EndedAfter(i, QT_TRANSLATE_NOOP("InputFile", "色"), count));
    if (read == LineRead::kTooLong) return Refuse(TooLongLine(in.line));
    const auto c = ParseTriple(Trim(line), false);
    if (!c) return Refuse(NotATriple(in.line));
    Add(p, *c);
  }
  // What follows the colours is not used, but counts towards the size.
  while (!TooBig(in) && NextLine(in, line) != LineRead::kEnd) {
  }
  if (TooBig(in)) return Refuse(TooBigText());
  return Accept(p);
}

// The hex list whose first line `first` holds six hex digits. A list that
// fails on a line before any line showed it to be one (a hex letter, or the
// ".hex" name) gives nothing, so that the palette file's reason stands.
std::optional<PaletteImport> ReadHexList(LineInput& in, std::string_view first, bool named_hex) {
  ImportedPalette p{PaletteForm::kHex, {}, 0};
  bool hex = named_hex || HasHexLetter(first);
  Add(p, *ParseHex(first));
  std::string line;
  for (;;) {
    const LineRead read = NextLine(in, line);
    if (TooBig(in)) return Refuse(TooBigText());
    if (read == LineRead::kEnd) break;
    if (read == LineRead::kLine && line.empty()) continue;
    const auto c = read == LineRead::kLine ? ParseHex(line) : std::nullopt;
    if (!c) {
      if (!hex) return std::nullopt;
      return Refuse(Arg(Tr("PaletteImport", "%1が 6 桁の 16 進数ではありません"), {LineText(in.line)}));
    }
    hex = hex || HasHexLetter(line);
    Add(p, *c);
  }
  return Accept(p);
}

// The next line, without a byte order mark.
std::optional<std::string> FirstLine(LineInput& in) {
  std::string first;
  if (NextLine(in, first) != LineRead::kLine) return std::nullopt;
  if (first.rfind("\xEF\xBB\xBF", 0) == 0) first.erase(0, 3);
  return first;
}

bool Rewind(std::istream& stream, std::istream::pos_type start) {
  stream.clear();
  stream.seekg(start);
  return static_cast<bool>(stream);
}

PaletteImport ReadForms(std::istream& stream, LineInput& in, std::string_view file_name) {
  const std::istream::pos_type start = stream.tellg();
  const std::optional<std::string> first = FirstLine(in);
  const bool named_hex = file_name.ends_with(".hex");
  const bool hex_shaped = first && ParseHex(*first);
  if (first && Trim(*first) == "GIMP Palette") return ReadGimp(in);
  if (first && Trim(*first) == "JASC-PAL") return ReadJasc(in);
  if (hex_shaped && named_hex) return *ReadHexList(in, *first, true);

  // A file that the editor reads at start-up is read the same way: the hex
  // list is tried only when the palette file reading does not take it whole.
  // (Lines of six digits hold values in the colour range only, so a
  // hex-shaped file read whole is one that the editor takes without a fault.)
  if (!Rewind(stream, start)) return Refuse(NoRewind());
  const PaletteReadResult read = ReadPalette(stream);
  if (read.Complete()) return Accept({PaletteForm::kPaletteFile, read.values, kPaletteSize});
  if (hex_shaped) {
    if (!Rewind(stream, start)) return Refuse(NoRewind());
    in.consumed = 0;
    in.line = 0;
    const std::optional<std::string> again = FirstLine(in);
    if (again && ParseHex(*again))
      if (auto hex = ReadHexList(in, *again, false)) return *hex;
  }
  return Refuse(DescribeStop(read));
}

}  // namespace

PaletteImport ImportPalette(std::istream& stream, std::string_view file_name) {
  std::streambuf* buf = stream.rdbuf();
  if (buf == nullptr) return Refuse(ReadErrorAt(LineText(1)));
  LineInput in{*buf};
  try {
    return ReadForms(stream, in, file_name);
  } catch (...) {
    return Refuse(ReadErrorAt(LineText(in.line)));
  }
}

PaletteImport ImportPaletteFile(const std::filesystem::path& path) {
  InputFile file;
  const std::string problem = OpenInputFile(path, file);
  if (!problem.empty()) return Refuse(problem);
  return ImportPalette(file, path.filename().string());
}
