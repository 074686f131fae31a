#include "common/input_file.h"

#include <system_error>

#include "common/texts.h"

std::string OpenInputFile(const std::filesystem::path& path, std::ifstream& file) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (status.type() == std::filesystem::file_type::not_found) return Tr("InputFile", "ファイルがありません");
  if (error) return Tr("InputFile", "ファイルを開けません");
  if (status.type() != std::filesystem::file_type::regular) return Tr("InputFile", "通常のファイルではありません");
  file.open(path, std::ios::binary);
  return file ? std::string() : Tr("InputFile", "ファイルを開けません");
}

std::string ValueOrdinal(int value) { return Arg(Tr("InputFile", "%1 個目の値"), {std::to_string(value)}); }

std::string ValuePlace(int line, int value) {
  return Arg(Tr("InputFile", "%1 行目、%2 個目の値"), {std::to_string(line), std::to_string(value)});
}

std::string ReadErrorAt(const std::string& place) {
  return Arg(Tr("InputFile", "%1で読み取りエラーが起きました"), {place});
}

std::string EndedAfter(int count, const std::string& item, int needed) {
  const std::string what = Tr("InputFile", item.c_str());
  if (count == 0)
    return Arg(Tr("InputFile", "%1がひとつもありません（%2 個必要です）"), {what, std::to_string(needed)});
  return Arg(Tr("InputFile", "%1 個目の%2の後でファイルが終わっています（%3 個必要です）"),
             {std::to_string(count), what, std::to_string(needed)});
}
