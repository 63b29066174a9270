#pragma once

#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickWindow>
#include <memory>
#include <vector>

#include "engine/callback.h"
#include "engine/screen.h"

// The window: it scales the canvas, gives each showing screen its view, turns keys into the
// phone's buttons, and runs QML's animations on the engine's clock.
class Stage : public QQuickWindow {
  Q_OBJECT

 public:
  // Call before the application object is made.
  static void PrepareProcess();

  explicit Stage(QSize size);
  ~Stage() override;

  QQuickItem* canvas() const { return canvas_; }

  // Whether the item is the view of a screen that keeps it while switched off, and is off: it is
  // neither drawn nor reached by input, though Qt counts it visible.
  static bool IsSetAside(const QQuickItem& item);
  // Raised when a view is set aside or comes back.
  static inline Event<> SightChanged;
  // A view that a screen keeps while off goes after this long off, with all that it holds, and is
  // made again when the screen next shows; so does one off for a few seconds once another page has
  // been left after it, as only the page left last is likely to come back soon (a player who goes
  // to and fro between tabs finds each as it was). A closed section's goes at once.
  static constexpr double kKeptViewSeconds = 20;
  static constexpr double kEarlierPageSeconds = 12;
  // Either waits, past its time, until the player has not touched the screen for this long: a
  // list flicked goes on moving a while after the finger has left it.
  static constexpr double kStillSeconds = 1.5;
  QQmlEngine& qml() { return qml_; }

 protected:
  bool event(QEvent* event) override;

 private:
  class AnimationClock;
  class ViewInMaking;

  void FitCanvas();
  void TrimFrameLeftovers();
  void SyncViews();
  void TakeDownGoneViews();
  void GiveBackWhatViewsHeld();
  void DropRenderer();
  void SyncView(Screen& screen);
  enum class Off { No, Aside, WithPage, Hidden };
  static Off HowOff(const Screen& screen);
  void SetAside(QQuickItem& view, bool aside);
  bool LetGoOfShownAhead(Screen& screen);
  bool PlayerStill();
  QUrl ViewFile(const Screen& screen) const;
  QQuickItem* MakeView(Screen& screen, QQuickItem* parent);
  void BeginView(Screen& screen, bool ahead, QQuickItem& parent);
  void StartViews();
  // Whether a view was finished or given up.
  bool TakeFinishedView();
  void DropViewInMaking(Screen& screen);
  void TakeView(std::unique_ptr<ViewInMaking> making);
  void NoteRasteriser();
  bool HandleKey(const QKeyEvent& key);
  void RaiseFingers(const QTouchEvent& touch);

  QQmlEngine qml_;
  QQuickItem* canvas_;
  QHash<QString, QUrl> view_files_;
  // Makes the views that come over frames, a share at the end of each frame.
  QQmlIncubationController incubation_;
  std::vector<std::unique_ptr<ViewInMaking>> views_in_making_;
  // When each view kept while off was set aside, in real time.
  QHash<const Screen*, double> set_aside_at_;
  // The page kept while off that was set aside last: the others give their views back.
  const Screen* left_last_ = nullptr;
  // When each view made ahead that has shown was hidden, in real time; below 0 while it shows.
  QHash<const Screen*, double> hidden_ahead_at_;
  // Whether this frame let views go.
  bool views_let_go_ = false;
  // When the player last touched the screen or pressed a key, in real time.
  double touched_at_ = -kStillSeconds;
  bool still_frame_due_ = false;
  static inline Stage* current_ = nullptr;
  std::unique_ptr<AnimationClock> animation_clock_;
  bool draws_in_software_ = false;
  // Whether this frame has answered a tap's release or a key.
  bool answered_press_ = false;
};
