#pragma once

#include <QQuickWindow>
#include <optional>
#include <vector>

// Has every frame drawn, which the pilot alone would not, and notes for each the main thread's
// work: input, the engine's step, bindings, layout and the scene graph up to its recorded commands.
// Carrying those out is the rasteriser's work, which the frame's length adds: it runs from the
// previous frame's end to this one's swap, less the time that the pilot spends waiting for replies.
class FrameWatch : public QObject {
 public:
  explicit FrameWatch(QQuickWindow& window);

  void Clear() {
    milliseconds.clear();
    lengths.clear();
  }

  std::vector<double> milliseconds;  // the main thread's work
  std::vector<double> lengths;       // the frame's length

 private:
  double begun_at_;
  std::optional<double> recorded_at_;
};

// The processor time of the calling thread.
double ThreadMilliseconds();
