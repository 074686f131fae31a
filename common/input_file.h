#pragma once
// What the readers of outside input share: opening a file for reading and the
// Japanese wording of where a read stopped. Every reason is one sentence that
// names the place first ("3 行目、5 個目の値が…"), so a warning can show it
// after the file name.

#include <filesystem>
#include <istream>
#include <streambuf>
#include <string>

#include "common/texts.h"

// What a stream buffer answers at the end of its input.
inline constexpr int kEof = std::char_traits<char>::eof();

// Why OpenRegularFile refused a file.
inline constexpr const char* kMissingFile = QT_TRANSLATE_NOOP("InputFile", "ファイルがありません");
inline constexpr const char* kNotRegularFile = QT_TRANSLATE_NOOP("InputFile", "通常のファイルではありません");
inline constexpr const char* kUnopenableFile = QT_TRANSLATE_NOOP("InputFile", "ファイルを開けません");

// Opens `path` for reading when it names a regular file (a symbolic link is
// followed) and returns its descriptor (closed on exec, reads that wait as
// usual); otherwise returns -1 and sets `problem` to why. The open never
// waits (a FIFO or device is opened without blocking and refused) and the
// open descriptor itself is checked, so a name swapped between a look at it
// and the open can never be read as the file.
[[nodiscard]] int OpenRegularFile(const char* path, std::string& problem);

// A regular file open for reading through its descriptor. A read the file
// system fails throws, as a file stream's buffer does.
class InputFile : public std::istream {
 public:
  InputFile();
  ~InputFile() override;
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  // Takes `fd` (an open descriptor, or -1) as the file read.
  void Take(int fd);

 private:
  struct Buffer : std::streambuf {
    int fd = -1;
    char block[65536];
    void Empty() { setg(block, block, block); }
    int_type underflow() override;
    pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode) override;
    pos_type seekpos(pos_type pos, std::ios_base::openmode mode) override;
  };
  Buffer buffer_;
};

// Opens `path` into `file` as OpenRegularFile does; on failure leaves `file`
// without input and returns why.
[[nodiscard]] std::string OpenInputFile(const std::filesystem::path& path, InputFile& file);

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
