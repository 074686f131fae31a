#include "editor/model/design_file.h"

#include <fstream>
#include <optional>
#include <string_view>

#include "common/input_file.h"
#include "common/texts.h"

namespace {

constexpr int kValueCount = 1 + kDesignSize * kDesignSize;

void AppendValue(std::string& text, Int16 v) { text += std::to_string(v); }

// The longest value the reader takes, sign and leading zeros included.
constexpr std::size_t kMaxValueChars = 32;

bool EndsValue(int c) { return c == ',' || c == '\r' || c == '\n' || c == kEof; }

// The value of a sign and decimal digits if it lies in 0..15.
std::optional<Int16> CellValue(std::string_view written) {
  const bool negative = written.front() == '-';
  if (written.front() == '-' || written.front() == '+') written.remove_prefix(1);
  while (written.size() > 1 && written.front() == '0') written.remove_prefix(1);
  if (written.size() > 2) return std::nullopt;
  int value = 0;
  for (char d : written) value = value * 10 + (d - '0');
  if (negative && value != 0) return std::nullopt;
  if (value > 15) return std::nullopt;
  return static_cast<Int16>(value);
}

// Reads the 1025 values into `result`; `line` follows the line the reader is on.
void ReadValues(std::streambuf& buf, DesignReadResult& result, int& line) {
  auto fail = [&](const std::string& why) { result.error = Arg(why, {ValuePlace(line, result.values_read + 1)}); };
  auto ended = [&] {
    result.error = EndedAfter(result.values_read, QT_TRANSLATE_NOOP("InputFile", "値"), kValueCount);
  };

  for (int i = 0; i < kValueCount; ++i) {
    int c = buf.sgetc();
    std::string written;
    if (c == '-' || c == '+') {
      written += static_cast<char>(c);
      c = buf.snextc();
    }
    while (c >= '0' && c <= '9') {
      if (written.size() == kMaxValueChars) return fail(Tr("DesignFile", "%1が 32 文字を超えています"));
      written += static_cast<char>(c);
      c = buf.snextc();
    }
    if (written.empty() && c == kEof) return ended();
    if (written.empty() && EndsValue(c)) return fail(Tr("DesignFile", "%1が空です"));
    if (!EndsValue(c) || written.back() < '0' || written.back() > '9')
      return fail(Tr("DesignFile", "%1が整数ではありません"));
    const std::optional<Int16> v = CellValue(written);
    if (!v) return fail(Arg(Tr("DesignFile", "%1 %2 は 0〜15 の範囲外です"), {"%1", written}));

    // The value ends at a comma, a line end or the end of the file; the
    // separator is taken with it, but nothing is looked at after the last value.
    const bool last = i == kValueCount - 1;
    if (c == '\r') {
      if (buf.snextc() != '\n') {
        result.error = Arg(Tr("DesignFile", "%1 行目の CR の後に LF がありません"), {std::to_string(line)});
        return;
      }
      c = '\n';
    }
    if (c == kEof && !last) {
      ++result.values_read;
      return ended();
    }
    if (!last && c != kEof) buf.sbumpc();
    if (c == '\n') ++line;

    if (i == 0) {
      result.design.palette = *v;
    } else {
      const int cell = i - 1;
      Cell(result.design.cells, cell % kDesignSize, cell / kDesignSize) = *v;
    }
    result.values_read = i + 1;
  }
  result.ok = true;
}

}  // namespace

DesignReadResult ReadDesign(std::istream& in) {
  DesignReadResult result;
  int line = 1;
  std::streambuf* buf = in.rdbuf();
  bool read_failed = buf == nullptr;
  if (buf != nullptr) {
    try {
      ReadValues(*buf, result, line);
    } catch (...) {  // a file's buffer throws when read() fails (EIO)
      read_failed = true;
    }
  }
  if (read_failed) {
    result.ok = false;
    result.error = ReadErrorAt(ValuePlace(line, result.values_read + 1));
  }
  return result;
}

DesignReadResult ReadDesignFile(const std::filesystem::path& path) {
  InputFile file;
  DesignReadResult result;
  result.error = OpenInputFile(path, file);
  return result.error.empty() ? ReadDesign(file) : result;
}

std::string DesignFileText(const EditorState& s) {
  std::string text;
  text.reserve(3200);
  AppendValue(text, s.NowPalette);
  text += "\r\n";
  for (int y = 0; y < kDesignSize; ++y) {
    for (int x = 0; x < kDesignSize; ++x) {
      if (x > 0) text += ',';
      AppendValue(text, Cell(s, x, y));
    }
    text += "\r\n";
  }
  return text;
}

void ApplyDesign(EditorState& s, const Design& d) {
  s.NowPalette = d.palette;
  CopyDesign(d.cells, s.CellMap);
}
