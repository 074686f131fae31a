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
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// utime + stime of every thread of the process, in clock ticks.
long long CpuTicks(long pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // Fields after the command name, which is in parentheses and may hold spaces.
  const std::size_t close = text.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  long long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) utime = std::stoll(field);
    if (i == 15) stime = std::stoll(field);
  }
  return utime + stime;
}

void SleepMs(int ms) {
  const timespec t{ms / 1000, (ms % 1000) * 1000000L};
  nanosleep(&t, nullptr);
}

// Waits until neither process takes CPU any more (at most 5 s): the moves
// still queued are handled and the repaints done.
void WaitUntilIdle(long program, long server) {
  long long last = CpuTicks(program) + CpuTicks(server);
  for (int quiet = 0, i = 0; quiet < 3 && i < 50; ++i) {
    SleepMs(100);
    const long long now = CpuTicks(program) + CpuTicks(server);
    quiet = now == last ? quiet + 1 : 0;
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

  const long long program_before = CpuTicks(program), server_before = CpuTicks(server);
  timespec start;
  clock_gettime(CLOCK_MONOTONIC, &start);
  // A staircase: right, down, right, down... to the far corner, then back.
  constexpr int kSpan = 280;
  int x = 0, y = 0, direction = 1;
  for (int i = 1; i <= steps; ++i) {
    if (i % 2 == 1) x += direction; else y += direction;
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
  const long long program_after = CpuTicks(program), server_after = CpuTicks(server);

  if (hold) {
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
    WaitUntilIdle(program, server);
  }
  XCloseDisplay(display);
  const double us_per_tick = 1e6 / static_cast<double>(sysconf(_SC_CLK_TCK));
  std::printf("%.1f %.1f\n", static_cast<double>(program_after - program_before) * us_per_tick / steps,
              static_cast<double>(server_after - server_before) * us_per_tick / steps);
  return 0;
}
