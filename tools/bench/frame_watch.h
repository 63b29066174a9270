#pragma once

#include <QQuickWindow>
#include <optional>
#include <vector>

// Has every frame drawn, which the pilot alone would not, and notes for each the main thread's
// work: input, the engine's step, bindings, layout and the scene graph up to its recorded commands.
// Carrying those out is the rasteriser's work, which the frame's length adds: it runs from the
// previous frame's end to this one's swap, less the time that the pilot spends waiting for replies.
// Neither counts the pilot's own looking for what to tap.
class FrameWatch : public QObject {
 public:
  explicit FrameWatch(QQuickWindow& window);

  void Clear() {
    milliseconds.clear();
    lengths.clear();
    in_scene_graph.clear();
  }

  std::vector<double> milliseconds;  // the main thread's work
  std::vector<double> lengths;       // the frame's length
  // The share of the work from the scene graph's synchronisation on: textures made and uploaded,
  // and the render pass recorded, which a software rasteriser partly does on the main thread.
  std::vector<double> in_scene_graph;

 private:
  double begun_at_;
  double looked_before_;
  double synchronised_from_ = 0;
  std::optional<double> recorded_at_;
};
