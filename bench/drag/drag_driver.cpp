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
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <dirent.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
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

}  // namespace

int main(int argc, char** argv) {
  if (argc != 8) {
    std::fprintf(stderr, "usage: %s LEFT TOP STEPS HZ HOLD PROGRAM_PID SERVER_PID\n", argv[0]);
    return 2;
  }
  const int left = std::atoi(argv[1]), top = std::atoi(argv[2]), steps = std::atoi(argv[3]);
  const double hz = std::atof(argv[4]);
  const bool hold = std::atoi(argv[5]) != 0;
  const long program = std::atol(argv[6]), server = std::atol(argv[7]);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "cannot open the display\n");
    return 1;
  }
  int event_base, error_base, major, minor;
  if (!XTestQueryExtension(display, &event_base, &error_base, &major, &minor)) {
    std::fprintf(stderr, "the display has no XTest\n");
    return 1;
  }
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
  // A staircase: right, down, right, down... to the far corner, then back.
  constexpr int kSpan = 280;
  int x = 0, y = 0, direction = 1;
  for (int i = 1; i <= steps; ++i) {
    if (i % 2 == 1)
      x += direction;
    else
      y += direction;
    if (x >= kSpan || y >= kSpan) direction = -1;
    if (x <= 0 && y <= 0) direction = 1;
    XTestFakeMotionEvent(display, screen, left + x, top + y, CurrentTime);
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
