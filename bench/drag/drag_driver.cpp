// Drives the pointer on an X display through XTest and measures what the
// moves cost: the CPU time of a program and of the X server, per move.
//
//   drag_driver LEFT TOP STEPS HZ HOLD PROGRAM_PID SERVER_PID
//
// The pointer starts at screen pixel (LEFT, TOP) and takes STEPS one-pixel
// steps along a staircase to the lower right and back, within 280 x 280
// pixels. HZ > 0 paces the steps at that rate; 0 sends them as fast as the
// server takes them. HOLD 1 keeps the primary button down during the moves.
// Prints the microseconds of CPU per move: "PROGRAM SERVER".
//
//   drag_driver count LEFT TOP STEPS HOLD PROGRAM_PID SERVER_PID QUIET_MS
//
// The same staircase for a count of instructions (bench/drag/count.sh): each
// step is one motion, then a wait until no thread of the program or of the X
// server is runnable and the program's CPU total has not moved for QUIET_MS,
// so that every move is handled alone and all its work done before the next.
// The button stays down at the end (the caller ends the program first).
//
//   drag_driver idle PROGRAM_PID SERVER_PID QUIET_MS TIMEOUT_S
//
// Waits until the program is quiet that way; fails after TIMEOUT_S seconds.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <dirent.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

// Nanoseconds on the CPU of every thread of the process so far, from each
// thread's schedstat (finer than the clock ticks of /proc/PID/stat).
long long CpuNs(long pid) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  DIR* folder = opendir(tasks.c_str());
  if (folder == nullptr) return -1;
  long long sum = 0;
  while (const dirent* entry = readdir(folder)) {
    if (entry->d_name[0] == '.') continue;
    std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
    long long on_cpu = 0;
    if (stat >> on_cpu) sum += on_cpu;
  }
  closedir(folder);
  return sum;
}

void SleepMs(int ms) {
  const timespec t{ms / 1000, (ms % 1000) * 1000000L};
  nanosleep(&t, nullptr);
}

// Waits until neither process takes CPU any more to speak of (at most 5 s): the moves
// still queued are handled and the repaints done.
void WaitUntilIdle(long program, long server) {
  long long last = CpuNs(program) + CpuNs(server);
  for (int quiet = 0, i = 0; quiet < 3 && i < 50; ++i) {
    SleepMs(100);
    const long long now = CpuNs(program) + CpuNs(server);
    // Less than 0.2 ms in 100 ms is quiet: idle timers take a little.
    quiet = now - last < 200000 ? quiet + 1 : 0;
    last = now;
  }
}

double NowMs() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// What the threads of a process are doing: whether any is runnable (state R)
// and the nanoseconds all have been on the CPU. exists is false once it is gone.
struct Threads {
  bool exists = false;
  bool runnable = false;
  long long cpu_ns = 0;
};

Threads ReadThreads(long pid) {
  Threads threads;
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  DIR* folder = opendir(tasks.c_str());
  if (folder == nullptr) return threads;
  threads.exists = true;
  while (const dirent* entry = readdir(folder)) {
    if (entry->d_name[0] == '.') continue;
    const std::string task = tasks + "/" + entry->d_name;
    std::ifstream stat(task + "/stat");
    std::string line;
    std::getline(stat, line);
    // The state follows the command name, which is in parentheses.
    const std::size_t name_end = line.rfind(')');
    if (name_end != std::string::npos && name_end + 2 < line.size()) {
      const char state = line[name_end + 2];
      if (state == 'R') threads.runnable = true;
      if (state == 'Z') threads.exists = false;
    }
    std::ifstream schedstat(task + "/schedstat");
    long long on_cpu = 0;
    if (schedstat >> on_cpu) threads.cpu_ns += on_cpu;
  }
  closedir(folder);
  return threads;
}

// Waits until no thread of the program or the server has been runnable and the
// program's CPU total has not moved for quiet_ms; false after timeout_ms or
// when the program is gone.
bool WaitQuiet(long pid, long server, double quiet_ms, double timeout_ms) {
  const double start = NowMs();
  double quiet_since = start;
  Threads last = ReadThreads(pid);
  while (last.exists) {
    const timespec poll{0, 1000000L};
    nanosleep(&poll, nullptr);
    const Threads now = ReadThreads(pid);
    const double at = NowMs();
    if (now.runnable || now.cpu_ns != last.cpu_ns || ReadThreads(server).runnable)
      quiet_since = at;
    else if (at - quiet_since >= quiet_ms)
      return true;
    if (at - start > timeout_ms) return false;
    last = now;
  }
  return false;
}

// The staircase of the moves, within kSpan x kSpan pixels: right, down, right,
// down... to the far corner, then back.
struct Staircase {
  static constexpr int kSpan = 280;
  int x = 0, y = 0, direction = 1;
};

// Takes step i (from 1) of the staircase.
void Step(Staircase& s, int i) {
  if (i % 2 == 1)
    s.x += s.direction;
  else
    s.y += s.direction;
  if (s.x >= Staircase::kSpan || s.y >= Staircase::kSpan) s.direction = -1;
  if (s.x <= 0 && s.y <= 0) s.direction = 1;
}

Display* OpenWithXTest() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "cannot open the display\n");
    return nullptr;
  }
  int event_base, error_base, major, minor;
  if (!XTestQueryExtension(display, &event_base, &error_base, &major, &minor)) {
    std::fprintf(stderr, "the display has no XTest\n");
    XCloseDisplay(display);
    return nullptr;
  }
  return display;
}

// The count mode: one move at a time, each waited out (see the top).
int Count(int left, int top, int steps, bool hold, long program, long server, double quiet_ms) {
  Display* display = OpenWithXTest();
  if (display == nullptr) return 1;
  const int screen = DefaultScreen(display);
  constexpr double kTimeoutMs = 20000;
  XTestFakeMotionEvent(display, screen, left, top, CurrentTime);
  XSync(display, False);
  WaitQuiet(program, server, quiet_ms, kTimeoutMs);
  if (hold) {
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XSync(display, False);
    WaitQuiet(program, server, quiet_ms, kTimeoutMs);
  }
  Staircase stairs;
  int late = 0;
  for (int i = 1; i <= steps; ++i) {
    Step(stairs, i);
    XTestFakeMotionEvent(display, screen, left + stairs.x, top + stairs.y, CurrentTime);
    XSync(display, False);
    if (!WaitQuiet(program, server, quiet_ms, kTimeoutMs)) {
      if (!ReadThreads(program).exists) {
        std::fprintf(stderr, "the program ended at move %d\n", i);
        XCloseDisplay(display);
        return 1;
      }
      ++late;
    }
  }
  XCloseDisplay(display);
  if (late > 0) std::fprintf(stderr, "%d moves were not waited out within %.0f s\n", late, kTimeoutMs / 1e3);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 9 && std::strcmp(argv[1], "count") == 0) {
    return Count(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]) != 0,
                 std::atol(argv[6]), std::atol(argv[7]), std::atof(argv[8]));
  }
  if (argc == 6 && std::strcmp(argv[1], "idle") == 0) {
    return WaitQuiet(std::atol(argv[2]), std::atol(argv[3]), std::atof(argv[4]), std::atof(argv[5]) * 1e3) ? 0 : 1;
  }
  if (argc != 8) {
    std::fprintf(stderr,
                 "usage: %s LEFT TOP STEPS HZ HOLD PROGRAM_PID SERVER_PID\n"
                 "       %s count LEFT TOP STEPS HOLD PROGRAM_PID SERVER_PID QUIET_MS\n"
                 "       %s idle PROGRAM_PID SERVER_PID QUIET_MS TIMEOUT_S\n",
                 argv[0], argv[0], argv[0]);
    return 2;
  }
  const int left = std::atoi(argv[1]), top = std::atoi(argv[2]), steps = std::atoi(argv[3]);
  const double hz = std::atof(argv[4]);
  const bool hold = std::atoi(argv[5]) != 0;
  const long program = std::atol(argv[6]), server = std::atol(argv[7]);
  Display* display = OpenWithXTest();
  if (display == nullptr) return 1;
  const int screen = DefaultScreen(display);
  XTestFakeMotionEvent(display, screen, left, top, CurrentTime);
  XSync(display, False);
  SleepMs(100);
  if (hold) {
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XSync(display, False);
  }
  WaitUntilIdle(program, server);

  const long long program_before = CpuNs(program), server_before = CpuNs(server);
  timespec start;
  clock_gettime(CLOCK_MONOTONIC, &start);
  Staircase stairs;
  for (int i = 1; i <= steps; ++i) {
    Step(stairs, i);
    XTestFakeMotionEvent(display, screen, left + stairs.x, top + stairs.y, CurrentTime);
    if (hz > 0) {
      XFlush(display);
      const double at = start.tv_sec + start.tv_nsec * 1e-9 + i / hz;
      timespec next;
      next.tv_sec = static_cast<time_t>(at);
      next.tv_nsec = static_cast<long>((at - static_cast<double>(next.tv_sec)) * 1e9);
      clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr);
    } else {
      XSync(display, False);
    }
  }
  XSync(display, False);
  WaitUntilIdle(program, server);
  const long long program_after = CpuNs(program), server_after = CpuNs(server);

  if (hold) {
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
    WaitUntilIdle(program, server);
  }
  XCloseDisplay(display);
  const double us_per_ns = 1e-3;
  std::printf("%.1f %.1f\n", static_cast<double>(program_after - program_before) * us_per_ns / steps,
              static_cast<double>(server_after - server_before) * us_per_ns / steps);
  return 0;
}
