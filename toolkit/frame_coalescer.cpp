#include "toolkit/frame_coalescer.h"

#include <utility>

FrameCoalescer::FrameCoalescer(Start start, std::function<int()> frame_ms, std::function<bool()> action)
    : start_(start), frameMs_(std::move(frame_ms)), action_(std::move(action)) {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Run(); });
}

void FrameCoalescer::Request() {
  if (timer_.isActive()) return;
  const int frame = frameMs_();
  if (start_ == Start::kAfterFrame) {
    timer_.start(frame);
    return;
  }
  const qint64 left = used_.isValid() ? frame - used_.elapsed() : 0;
  if (left > 0)
    timer_.start(static_cast<int>(left));
  else
    Run();
}

bool FrameCoalescer::Quiet() const {
  return start_ == Start::kAtOnce && !timer_.isActive() && (!used_.isValid() || used_.elapsed() >= frameMs_());
}

void FrameCoalescer::Reset() {
  timer_.stop();
  used_.invalidate();
}

void FrameCoalescer::Run() {
  if (action_()) used_.start();
}
