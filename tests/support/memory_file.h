#pragma once
// Bytes in memory read the way a file is: seekable, and with a read that
// fails from byte `fail_at` on as a file's does on EIO (libstdc++'s file
// buffer then throws std::ios_base::failure). Qt-free, for the unit tests,
// the fuzz targets and the benchmarks.

#include <algorithm>
#include <cstddef>
#include <ios>
#include <limits>
#include <streambuf>
#include <string_view>

class MemoryFile : public std::streambuf {
 public:
  static constexpr std::size_t kNever = std::numeric_limits<std::size_t>::max();

  // Reading byte `fail_at` throws (fail_at == bytes.size(): the read that
  // would find the end throws); kNever: every read succeeds.
  explicit MemoryFile(std::string_view bytes, std::size_t fail_at = kNever)
      : begin_(const_cast<char*>(bytes.data())),
        size_(bytes.size()),
        fail_at_(fail_at),
        readable_(std::min(fail_at, bytes.size())) {
    setg(begin_, begin_, begin_ + readable_);
  }

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (fail_at_ <= size_) throw std::ios_base::failure("read error");
    return traits_type::eof();
  }
  pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode) override {
    const off_type from = dir == std::ios_base::beg   ? 0
                          : dir == std::ios_base::cur ? gptr() - eback()
                                                      : static_cast<off_type>(size_);
    return seekpos(pos_type(from + off), std::ios_base::in);
  }
  pos_type seekpos(pos_type pos, std::ios_base::openmode) override {
    const off_type at = off_type(pos);
    if (at < 0 || static_cast<std::size_t>(at) > readable_) return pos_type(off_type(-1));
    setg(begin_, begin_ + at, begin_ + readable_);
    return pos;
  }

 private:
  char* begin_;
  std::size_t size_;
  std::size_t fail_at_;
  std::size_t readable_;  // bytes before the failing one
};
