#include "tools/bench/frame_watch.h"

#include <QElapsedTimer>

#include "engine/engine.h"
#include "tools/pilot/pilot.h"

FrameWatch::FrameWatch(QQuickWindow& window)
    : begun_at_(ThreadMilliseconds()), looked_before_(Pilot::LookingMilliseconds()) {
  connect(&window, &QQuickWindow::beforeSynchronizing, this,
          [this] { synchronised_from_ = ThreadMilliseconds(); });
  connect(&window, &QQuickWindow::afterRendering, this,
          [this] { recorded_at_ = ThreadMilliseconds(); });
  Engine::FrameEnded.Subscribe(this, [this, &window] {
    // The pilot looks only between frames.
    const double looked = Pilot::LookingMilliseconds() - looked_before_;
    const double before_draw = ThreadMilliseconds();
    QElapsedTimer drawing;
    drawing.start();
    recorded_at_.reset();
    QEvent draw(QEvent::UpdateRequest);
    static_cast<QObject&>(window).event(&draw);
    if (!recorded_at_) qFatal("The frame was not drawn");
    milliseconds.push_back(*recorded_at_ - begun_at_ - looked);
    in_scene_graph.push_back(*recorded_at_ - synchronised_from_);
    lengths.push_back(before_draw - begun_at_ - looked + double(drawing.nsecsElapsed()) * 1e-6);
    begun_at_ = ThreadMilliseconds();
    looked_before_ = Pilot::LookingMilliseconds();
  });
}
