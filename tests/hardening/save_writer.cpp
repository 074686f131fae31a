// The writer that the killed-save and concurrent-save tests start.
//   save_writer PATH SIZE
//     saves PATH again and again until it is killed, alternating SIZE bytes of
//     'a' and of 'b';
//   save_writer PATH SIZE LETTER ROUNDS
//     saves SIZE bytes of LETTER ROUNDS times, each refusal's reason on
//     standard error, and prints how many saves were refused;
//   save_writer PATH SIZE LETTER kill STEP
//     saves once and kills itself at STEP of a rewrite in place (copy-kept,
//     written, truncated, synced);
//   save_writer PATH SIZE LETTER limit BYTES
//     saves once under a file size limit of BYTES, so that a write past it
//     kills the writer (SIGXFSZ) in the middle.
// With SAVE_WRITER_USER set (and run as root) it runs as that user id.
#include <sys/resource.h>
#include <unistd.h>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "toolkit/files.h"

namespace {

bool Save(const QString& path, const QByteArray& bytes, const std::function<void(InPlaceStep)>& at_step = {}) {
  QString error;
  if (SaveFileAtomically(path, bytes, &error, at_step)) return true;
  std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 5 && argc != 6) return 2;
  if (const char* user = std::getenv("SAVE_WRITER_USER")) {
    const auto id = static_cast<uid_t>(std::atol(user));
    if (::setgid(id) != 0 || ::setuid(id) != 0) return 3;
  }
  const QString path = QFile::decodeName(argv[1]);
  const auto size = static_cast<qsizetype>(std::atol(argv[2]));
  if (argc == 3) {
    for (char c = 'a';; c = c == 'a' ? 'b' : 'a')
      if (!Save(path, QByteArray(size, c))) return 1;
  }
  const QByteArray bytes(size, argv[3][0]);
  if (argc == 5) {
    int refused = 0;
    for (long round = std::atol(argv[4]); round > 0; --round) refused += !Save(path, bytes);
    std::printf("%d\n", refused);
    return 0;
  }
  if (std::strcmp(argv[4], "kill") == 0) {
    const char* steps[] = {"copy-kept", "written", "truncated", "synced"};
    int n = 0;
    while (n < 4 && std::strcmp(argv[5], steps[n]) != 0) ++n;
    if (n == 4) return 2;
    const auto kill_step = static_cast<InPlaceStep>(n);
    return Save(path, bytes,
                [kill_step](InPlaceStep step) {
                  if (step == kill_step) ::raise(SIGKILL);
                })
               ? 0
               : 1;
  } else if (std::strcmp(argv[4], "limit") == 0) {
    const struct rlimit limit { static_cast<rlim_t>(std::atol(argv[5])), static_cast<rlim_t>(std::atol(argv[5])) };
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 3;
    std::signal(SIGXFSZ, SIG_DFL);  // an ignored signal would stay ignored from the starting process
  } else {
    return 2;
  }
  return Save(path, bytes) ? 0 : 1;
}
