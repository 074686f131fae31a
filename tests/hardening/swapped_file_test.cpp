// A file swapped for a FIFO between a look at its name and its open: a racing
// thread renames a regular file and a FIFO over one name again and again
// while each reader opens it. No reader ever waits on the FIFO (a watchdog
// bounds the whole run) and none takes the FIFO for the file.
#include <gtest/gtest.h>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <sstream>
#include <thread>

#include "common/input_file.h"
#include "tests/support/test_support.h"
#include "toolkit/pictures.h"
#include "toolkit/settings.h"

namespace {

// What one open by a reader gave: the file's content, or a refusal.
enum class Outcome { kFile, kRefused, kWrong };

struct Reader {
  const char* name;
  QByteArray content;                                     // the regular file's bytes
  std::function<Outcome(const QString& path)> read_once;  // one open and read of the name
};

QByteArray PictureBytes() {
  QImage picture(4, 4, QImage::Format_RGB888);
  picture.fill(Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  return bytes;
}

const QString kNotRegular = QStringLiteral("通常のファイルではありません");

// Runs `reader` `rounds` times on `path` while a thread swaps a regular file
// and a FIFO there; returns how often each outcome came, or fails when the
// reader is still at it after the watchdog's bound.
void RaceSwaps(const Reader& reader, int rounds) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QByteArray path = QFile::encodeName(dir.filePath("named")), file = QFile::encodeName(dir.filePath("file")),
                   fifo = QFile::encodeName(dir.filePath("fifo")), staged = QFile::encodeName(dir.filePath("staged"));
  ASSERT_TRUE(WriteAll(QFile::decodeName(file), reader.content));
  ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
  ASSERT_EQ(::link(file.constData(), path.constData()), 0);

  std::atomic<bool> stop{false};
  std::thread racer([&] {
    for (bool to_fifo = true; !stop; to_fifo = !to_fifo) {
      ::link((to_fifo ? fifo : file).constData(), staged.constData());
      ::rename(staged.constData(), path.constData());
    }
  });
  int counts[3] = {};
  // At least `rounds` reads, and on until both names were met: on a loaded
  // machine the racer may be off the processor for all of the first ones.
  auto run = std::async(std::launch::async, [&] {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    auto met = [&](Outcome o) { return counts[static_cast<int>(o)] > 0; };
    for (int i = 0; i < rounds || (!(met(Outcome::kFile) && met(Outcome::kRefused)) &&
                                   std::chrono::steady_clock::now() < give_up);
         ++i)
      ++counts[static_cast<int>(reader.read_once(QFile::decodeName(path)))];
  });
  const bool finished = run.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
  stop = true;
  racer.join();
  if (!finished) {
    // A reader waits in the FIFO's open: a writer lets it go, so the test ends.
    while (run.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
      const int writer = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (writer >= 0) ::close(writer);
    }
  }
  run.get();
  EXPECT_TRUE(finished) << reader.name << " waited on the FIFO";
  EXPECT_EQ(counts[static_cast<int>(Outcome::kWrong)], 0) << reader.name << " took the FIFO for the file";
  // Both names were met, or the race proved nothing.
  EXPECT_GT(counts[static_cast<int>(Outcome::kFile)], 0) << reader.name;
  EXPECT_GT(counts[static_cast<int>(Outcome::kRefused)], 0) << reader.name;
}

TEST(SwappedForAFifo, NoReaderWaitsOrReadsTheFifo) {
  const QByteArray settings = "[General]\nscale=4\nversion=1\n";
  const Reader readers[] = {
      {"the readers' open (designs, palettes)", "0\r\n1,2,3\r\n",
       [](const QString& path) {
         InputFile file;
         const std::string problem = OpenInputFile(QFile::encodeName(path).toStdString(), file);
         if (!problem.empty()) return problem == kNotRegular.toStdString() ? Outcome::kRefused : Outcome::kWrong;
         std::ostringstream read;
         read << file.rdbuf();
         return read.str() == "0\r\n1,2,3\r\n" ? Outcome::kFile : Outcome::kWrong;
       }},
      {"the picture import", PictureBytes(),
       [](const QString& path) {
         const PictureRead read = ReadPicture(path, ColorValue{});
         if (!read.image.isNull()) return read.image.size() == QSize(4, 4) ? Outcome::kFile : Outcome::kWrong;
         return read.error.startsWith(kNotRegular) ? Outcome::kRefused : Outcome::kWrong;
       }},
      {"the settings", settings,
       [](const QString& path) {
         std::ostringstream told;
         const Settings read(path, told);
         if (IntSetting(read, "scale") == 4 && told.str().empty()) return Outcome::kFile;
         return QString::fromStdString(told.str()).contains(": " + kNotRegular) ? Outcome::kRefused : Outcome::kWrong;
       }},
  };
  for (const Reader& reader : readers) RaceSwaps(reader, 2000);
}

}  // namespace
