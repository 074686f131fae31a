#pragma once
// Coalescing until the next frame: requests that come faster than a frame
// cost one run of an action, at the frame's end.

#include <QElapsedTimer>
#include <QTimer>
#include <functional>

class FrameCoalescer {
 public:
  enum class Start {
    kAtOnce,      // a request runs at once unless a run used the last frame; then at that frame's end
    kAfterFrame,  // a request runs one frame later, taking every request until then with it
  };
  // `frame_ms` gives the length of a frame in milliseconds, read at each
  // request. `action` returns whether its run used the frame (it repainted,
  // say): only such a run makes the requests of the next frame wait.
  FrameCoalescer(Start start, std::function<int()> frame_ms, std::function<bool()> action);
  FrameCoalescer(const FrameCoalescer&) = delete;
  FrameCoalescer& operator=(const FrameCoalescer&) = delete;

  void Request();
  // Whether a run is awaited.
  bool Pending() const { return timer_.isActive(); }
  // Whether the next request would run at once.
  bool Quiet() const;
  // Drops an awaited run and forgets the last one.
  void Reset();

 private:
  void Run();

  const Start start_;
  const std::function<int()> frameMs_;
  const std::function<bool()> action_;
  QTimer timer_;
  QElapsedTimer used_;  // since the last run that used its frame
};
