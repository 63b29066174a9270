/*
 * Draws the window by hand whenever the engine ends a frame, and measures what that frame cost. A
 * frame's span begins where the last callback finished. The step runs up to the draw, and two
 * window signals fired inside the draw mark where synchronising starts and where the commands are
 * recorded. With notes switched on, log messages, input and tree changes gather in one list that
 * each frame takes with it, and the destructor prints them.
 */
#include "tools/bench/frame_watch.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <cstdio>
#include <numeric>

#include "engine/engine.h"
#include "engine/view/art_textures.h"
#include "tools/pilot/pilot.h"

namespace {

double SteadySeconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Qt has one message handler for the whole process, so at most one watch keeps notes: the first
// that asks while this is null. Other watches still measure.
FrameWatch* noting = nullptr;
QStringList* noted_lines = nullptr;
QtMessageHandler passed_on = nullptr;

// Debug messages end here, while the other types also go on to the handler that was installed
// before.
void NoteMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (noted_lines) noted_lines->append(QString("%1: %2").arg(context.category, message));
  if (type != QtDebugMsg && passed_on) passed_on(type, context, message);
}

}  // namespace

FrameWatch::FrameWatch(QQuickWindow& window)
    : begun_at_(ThreadMilliseconds()),
      began_on_clock_(SteadySeconds()),
      looked_before_(Pilot::LookingMilliseconds()) {
  longest_wanted_ = size_t(qEnvironmentVariableIntValue("PELMORA_FRAME_NOTES"));
  if (longest_wanted_ > 0 && !noting) {
    noting = this;
    noted_lines = &lines_;
    passed_on = qInstallMessageHandler(NoteMessage);
    window.installEventFilter(this);
    decodes_before_ = ArtTextures::Decodes();
  }
  connect(&window, &QQuickWindow::beforeSynchronizing, this,
          [this] { synchronised_from_ = ThreadMilliseconds(); });
  connect(&window, &QQuickWindow::afterRendering, this, [this] {
    recorded_at_ = ThreadMilliseconds();
    recorded_on_clock_ = SteadySeconds();
  });
  Engine::FrameEnded.Subscribe(this, [this, &window] {
    // The pilot looks only between frames.
    const double looked = Pilot::LookingMilliseconds() - looked_before_;
    const double before_draw = ThreadMilliseconds();
    QElapsedTimer drawing;
    drawing.start();
    // Emptied first, so that a value left from the last frame cannot pass for this draw's.
    recorded_at_.reset();
    QEvent draw(QEvent::UpdateRequest);
    // QQuickWindow makes event() protected, hence the cast. The direct call skips the event queue
    // and the event filters, and afterRendering has to fire before it returns.
    static_cast<QObject&>(window).event(&draw);
    if (!recorded_at_) qFatal("The frame was not drawn");
    // Say the frame began at 100, looking took 2, the draw started at 105 and recording was done
    // at 109: the work is 109 - 100 - 2 = 7 ms. If the whole draw call lasts 6 ms, the length is
    // 105 - 100 - 2 + 6 = 9 ms.
    milliseconds.push_back(*recorded_at_ - begun_at_ - looked);
    in_scene_graph.push_back(*recorded_at_ - synchronised_from_);
    lengths.push_back(before_draw - begun_at_ - looked + double(drawing.nsecsElapsed()) * 1e-6);
    if (noting == this) {
      lines_ << ItemsMade(window);
      const int decodes = ArtTextures::Decodes();
      // A watch that keeps notes adds one per entry in milliseconds, so both share an index, and
      // Clear empties them together. Step, polish and in_scene_graph add up to the frame's
      // milliseconds.
      notes_.push_back({.step = before_draw - begun_at_ - looked,
                        .polish = synchronised_from_ - before_draw,
                        .began = began_on_clock_,
                        .recorded = recorded_on_clock_,
                        .ended = SteadySeconds(),
                        .decodes = decodes - std::exchange(decodes_before_, decodes),
                        .lines = std::exchange(lines_, {})});
    }
    // Taken last, so that the walk through the items is not charged to the next frame.
    begun_at_ = ThreadMilliseconds();
    began_on_clock_ = SteadySeconds();
    looked_before_ = Pilot::LookingMilliseconds();
  });
}

FrameWatch::~FrameWatch() {
  if (noting != this) return;
  if (qEnvironmentVariableIsSet("PELMORA_FRAME_NOTES_ALL")) {
    for (size_t frame = 0; frame < notes_.size(); ++frame) {
      for (const QString& line : notes_[frame].lines) {
        std::fprintf(stderr, "%zu %.2f: %s\n", frame, milliseconds[frame], qPrintable(line));
      }
    }
  }
  PrintLongest(longest_wanted_);
  qInstallMessageHandler(passed_on);
  noting = nullptr;
  noted_lines = nullptr;
}

bool FrameWatch::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
    const QPointF at = static_cast<QMouseEvent*>(event)->position();
    lines_ << QString("%1 at %2, %3")
                  .arg(event->type() == QEvent::MouseButtonPress ? "press" : "release")
                  .arg(at.x())
                  .arg(at.y());
  } else if (event->type() == QEvent::KeyPress) {
    lines_ << QString("key %1").arg(static_cast<QKeyEvent*>(event)->key());
  }
  return QObject::eventFilter(watched, event);
}

QStringList FrameWatch::ItemsMade(QQuickWindow& window) {
  const auto kind = [](const QObject* item) {
    // Cuts the suffix that QML adds to a class name: "Row_QMLTYPE_7" becomes "Row".
    return QString(item->metaObject()->className()).section("_QML", 0, 0);
  };
  QSet<QQuickItem*> items;
  std::map<QString, int> made, roots;
  std::vector<QQuickItem*> open{window.contentItem()};
  while (!open.empty()) {
    QQuickItem* item = open.back();
    open.pop_back();
    items.insert(item);
    if (!items_.contains(item)) {
      ++made[kind(item)];
      // Where a new part of the tree begins, and what holds it.
      QQuickItem* parent = item->parentItem();
      if (parent && items_.contains(parent)) {
        QString path = kind(item);
        for (QQuickItem* up = parent; up && path.count('<') < 4; up = up->parentItem()) {
          path += " < " + (up->objectName().isEmpty() ? kind(up) : up->objectName());
        }
        ++roots[path];
      }
    }
    for (QQuickItem* child : item->childItems()) open.push_back(child);
  }
  const bool first = items_.isEmpty();
  qsizetype gone = 0;
  // Items in the old set may be deleted by now, so their pointers are only compared.
  for (QQuickItem* item : std::as_const(items_)) gone += !items.contains(item);
  items_ = std::move(items);
  // The first call has nothing to compare with, so it only fills the set.
  if (first || (made.empty() && gone == 0)) return {};
  if (made.empty()) return {QString("items gone: %1").arg(gone)};
  const auto most = [](const std::map<QString, int>& counts) {
    std::vector<std::pair<int, QString>> ranked;
    for (const auto& [name, count] : counts) ranked.emplace_back(count, name);
    // Largest count first, and equal counts by name in descending order: 3 Row, 5 Image and 3 Text
    // give "5 Image, 3 Text, 3 Row".
    std::ranges::sort(ranked, std::greater{});
    QStringList line;
    for (size_t place = 0; place < std::min<size_t>(ranked.size(), 8); ++place) {
      line << QString("%1 %2").arg(ranked[place].first).arg(ranked[place].second);
    }
    return line.join(", ");
  };
  return {QString("items gone: %1, made: ").arg(gone) + most(made),
          "    beginning at: " + most(roots)};
}

void FrameWatch::PrintLongest(size_t count) const {
  std::vector<size_t> order(notes_.size());
  std::iota(order.begin(), order.end(), 0);
  // Sorts indices and not notes, so that each frame keeps its number: times of 3, 9 and 5 with a
  // count of 2 leave frames 1 and 2.
  std::ranges::sort(order, [&](size_t a, size_t b) { return milliseconds[a] > milliseconds[b]; });
  order.resize(std::min(count, order.size()));
  std::fprintf(stderr, "The %zu longest of %zu frames:\n", order.size(), notes_.size());
  for (const size_t frame : order) {
    const Note& note = notes_[frame];
    std::fprintf(stderr,
                 "frame %zu: %.2f ms (step %.2f, polish %.2f, scene graph %.2f), %d decoded, "
                 "%.4f,%.4f,%.4f\n",
                 frame, milliseconds[frame], note.step, note.polish, in_scene_graph[frame],
                 note.decodes, note.began, note.recorded, note.ended);
    for (const QString& line : note.lines) std::fprintf(stderr, "    %s\n", qPrintable(line));
  }
}
