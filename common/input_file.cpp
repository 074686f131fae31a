#include "common/input_file.h"

#include <system_error>

std::string OpenInputFile(const std::filesystem::path& path, std::ifstream& file) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (status.type() == std::filesystem::file_type::not_found) return "ファイルがありません";
  if (error) return "ファイルを開けません";
  if (status.type() != std::filesystem::file_type::regular) return "通常のファイルではありません";
  file.open(path, std::ios::binary);
  return file ? std::string() : "ファイルを開けません";
}

std::string ValueOrdinal(int value) { return std::to_string(value) + " 個目の値"; }

std::string ValuePlace(int line, int value) { return std::to_string(line) + " 行目、" + ValueOrdinal(value); }

std::string ReadErrorAt(const std::string& place) { return place + "で読み取りエラーが起きました"; }

std::string EndedAfter(int count, const std::string& item, int needed) {
  const std::string need = "（" + std::to_string(needed) + " 個必要です）";
  if (count == 0) return item + "がひとつもありません" + need;
  return std::to_string(count) + " 個目の" + item + "の後でファイルが終わっています" + need;
}
