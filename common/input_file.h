#pragma once
// What the readers of outside input share: opening a file for reading and the
// Japanese wording of where a read stopped. Every reason is one sentence that
// names the place first ("3 行目、5 個目の値が…"), so a warning can show it
// after the file name.

#include <filesystem>
#include <fstream>
#include <string>

// What a stream buffer answers at the end of its input.
inline constexpr int kEof = std::char_traits<char>::eof();

// Opens `path` for reading when it names a regular file (a symbolic link is
// followed); otherwise leaves `file` closed and returns why.
[[nodiscard]] std::string OpenInputFile(const std::filesystem::path& path, std::ifstream& file);

// "5 個目の値", the value counted from 1.
std::string ValueOrdinal(int value);
// "3 行目、5 個目の値", line and value counted from 1.
std::string ValuePlace(int line, int value);

// "<place>で読み取りエラーが起きました": the file system failed a read there.
std::string ReadErrorAt(const std::string& place);

// The file ended after `count` of the `needed` items (marked texts of
// context "InputFile": "値", "色"):
// "1000 個目の値の後でファイルが終わっています（1025 個必要です）".
std::string EndedAfter(int count, const std::string& item, int needed);
