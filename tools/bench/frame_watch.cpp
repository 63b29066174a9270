#include "tools/bench/frame_watch.h"

#include <QElapsedTimer>
#include <ctime>

#include "engine/engine.h"

double ThreadMilliseconds() {
  timespec used{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
  return double(used.tv_sec) * 1e3 + double(used.tv_nsec) * 1e-6;
}

FrameWatch::FrameWatch(QQuickWindow& window) : begun_at_(ThreadMilliseconds()) {
  connect(&window, &QQuickWindow::beforeSynchronizing, this,
          [this] { synchronised_from_ = ThreadMilliseconds(); });
  connect(&window, &QQuickWindow::afterRendering, this,
          [this] { recorded_at_ = ThreadMilliseconds(); });
  Engine::FrameEnded.Subscribe(this, [this, &window] {
    const double before_draw = ThreadMilliseconds();
    QElapsedTimer drawing;
    drawing.start();
    recorded_at_.reset();
    QEvent draw(QEvent::UpdateRequest);
    static_cast<QObject&>(window).event(&draw);
    if (!recorded_at_) qFatal("The frame was not drawn");
    milliseconds.push_back(*recorded_at_ - begun_at_);
    in_scene_graph.push_back(*recorded_at_ - synchronised_from_);
    lengths.push_back(before_draw - begun_at_ + double(drawing.nsecsElapsed()) * 1e-6);
    begun_at_ = ThreadMilliseconds();
  });
}
