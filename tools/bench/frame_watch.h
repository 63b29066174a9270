#pragma once

#include <QQuickWindow>
#include <optional>
#include <vector>

// Has every frame drawn, which the pilot alone would not, and notes for each the main thread's
// work: input, the engine's step, bindings, layout and the scene graph up to its recorded commands.
// Carrying those out is the rasteriser's work, which the frame's length adds: it runs from the
// previous frame's end to this one's swap, less the time that the pilot spends waiting for replies.
// Neither counts the pilot's own looking for what to tap.
//
// With PELMORA_FRAME_NOTES=N in the environment it prints the N longest frames when it goes, each
// with how its work divided and what was logged in it: run with QT_LOGGING_RULES naming
// "pelmora.views.debug=true" and "qt.qml.gc.statistics.debug=true" to see the views made and the
// QML engine's collections.
class FrameWatch : public QObject {
 public:
  explicit FrameWatch(QQuickWindow& window);
  ~FrameWatch() override;

  void Clear() {
    milliseconds.clear();
    lengths.clear();
    in_scene_graph.clear();
    notes_.clear();
  }

  std::vector<double> milliseconds;  // the main thread's work
  std::vector<double> lengths;       // the frame's length
  // The share of the work from the scene graph's synchronisation on: textures made and uploaded,
  // and the render pass recorded, which a software rasteriser partly does on the main thread.
  std::vector<double> in_scene_graph;

 private:
  struct Note {
    double step;    // the engine's step, with input and the views made at its end
    double polish;  // from the step's end to the scene graph's synchronisation
    // On the system's steady clock, in seconds, for matching with a profile: where the frame
    // began, where its commands were recorded and where it ended.
    double began, recorded, ended;
    int decodes;        // pictures decoded
    QStringList lines;  // input, what was logged and the items made
  };

  bool eventFilter(QObject* watched, QEvent* event) override;
  void PrintLongest(size_t count) const;
  // Names the kinds of item that joined the window since the last frame.
  QStringList ItemsMade(QQuickWindow& window);

  double begun_at_;
  double began_on_clock_;
  double looked_before_;
  double synchronised_from_ = 0;
  std::optional<double> recorded_at_;
  double recorded_on_clock_ = 0;
  // Only kept when asked for.
  size_t longest_wanted_ = 0;
  std::vector<Note> notes_;
  QStringList lines_;
  int decodes_before_ = 0;
  QSet<QQuickItem*> items_;
};
