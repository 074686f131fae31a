#include "common/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <system_error>

#include "common/texts.h"

int OpenRegularFile(const char* path, std::string& problem) {
  int fd = -1;
  do {
    fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    problem = Tr("InputFile", errno == ENOENT || errno == ENOTDIR ? kMissingFile : kUnopenableFile);
    return -1;
  }
  struct stat st {};
  const bool stated = ::fstat(fd, &st) == 0;
  const int flags = stated && S_ISREG(st.st_mode) ? ::fcntl(fd, F_GETFL) : -1;
  if (flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0) return fd;
  ::close(fd);
  problem = Tr("InputFile", stated && !S_ISREG(st.st_mode) ? kNotRegularFile : kUnopenableFile);
  return -1;
}

InputFile::InputFile() : std::istream(nullptr) { rdbuf(&buffer_); }

InputFile::~InputFile() { Take(-1); }

void InputFile::Take(int fd) {
  if (buffer_.fd >= 0) ::close(buffer_.fd);
  buffer_.fd = fd;
  buffer_.Empty();
  clear(fd >= 0 ? std::ios_base::goodbit : std::ios_base::failbit);
}

InputFile::Buffer::int_type InputFile::Buffer::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  if (fd < 0) return kEof;
  ssize_t n = 0;
  do {
    n = ::read(fd, block, sizeof block);
  } while (n < 0 && errno == EINTR);
  if (n < 0) throw std::ios_base::failure("read", std::error_code(errno, std::generic_category()));
  setg(block, block, block + n);
  return n == 0 ? kEof : traits_type::to_int_type(*gptr());
}

InputFile::Buffer::pos_type InputFile::Buffer::seekoff(off_type off, std::ios_base::seekdir dir,
                                                       std::ios_base::openmode) {
  // The descriptor is ahead of the reader by what the block still holds.
  if (dir == std::ios_base::cur) off -= egptr() - gptr();
  const int whence = dir == std::ios_base::beg ? SEEK_SET : dir == std::ios_base::cur ? SEEK_CUR : SEEK_END;
  const off_t at = fd < 0 ? -1 : ::lseek(fd, static_cast<off_t>(off), whence);
  setg(block, block, block);
  return at < 0 ? pos_type(off_type(-1)) : pos_type(static_cast<off_type>(at));
}

InputFile::Buffer::pos_type InputFile::Buffer::seekpos(pos_type pos, std::ios_base::openmode mode) {
  return seekoff(off_type(pos), std::ios_base::beg, mode);
}

std::string OpenInputFile(const std::filesystem::path& path, InputFile& file) {
  std::string problem;
  file.Take(OpenRegularFile(path.c_str(), problem));
  return problem;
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
