#pragma once

#include <optional>

#include "engine/component.h"

class QQuickItem;

// Where a screen is drawn, from the back to the front.
enum class Layer {
  Embedded,  // Inside the `ViewSlot` of another view that names it.
  Scene,     // The table, the sign-in ground, the menu's pages.
  Hud,       // Bars and seat panels.
  Section,
  Popup,
  Dialog,
  Toast,
  Loading,
  System,  // What the phone itself would draw: adverts, provider dialogs.
};

// A component with a view. The view of `LeavePrompt` is `LeavePromptView.qml` (or its base
// class's), which declares `required property LeavePrompt self`. It is made when the screen first
// shows, fills the canvas, and is visible while the screen is `shown` and switched on. Without a
// window none is made, and the screen works all the same.
class Screen : public Component {
  Q_OBJECT
  QML_ANONYMOUS
  VIEW_STATE(bool, shown, true)

 public:
  explicit Screen(Layer layer, bool shown = true);
  ~Screen() override;

  // Above the other screens of its layer. Screens begin in the order of their construction.
  void BringToFront();

  // While one lives, a screen that is made and shows at once has its view made over the next
  // frames, a share in each, and shows it when it is whole: for a scene whose opening would
  // otherwise make all its views in one long frame, behind a loading screen that covers them.
  class ViewsOverFrames {
   public:
    ViewsOverFrames() { ++depth; }
    ~ViewsOverFrames() { --depth; }
    ViewsOverFrames(const ViewsOverFrames&) = delete;
    ViewsOverFrames& operator=(const ViewsOverFrames&) = delete;

   private:
    friend class Screen;
    static inline int depth = 0;
  };

  // Has the view, if it isn't made yet, made over the frames after the screen next shows, and shown
  // when whole: for a screen whose first showing may come a few frames late. An embedded one is
  // made once its slot is there, and joins the slot.
  void MakeViewOverFrames() { view_over_frames_ = true; }

  // While set, the views of the layers below this one are out of drawing and input, kept as they
  // are, as under a game that fills the window; unset, they come back as they were.
  static void CoverLayersBelow(std::optional<Layer> layer) { covered_below_ = layer; }
  static std::optional<Layer> CoveredBelow() { return covered_below_; }
  bool IsCovered() const {
    return layer_ != Layer::Embedded && covered_below_ && layer_ < *covered_below_;
  }

  // Whether some view is still being made over frames. Views made ahead don't count.
  static bool ViewsComing() { return views_coming; }

  // Has the view made while the screen is still hidden, over frames once no other view is being
  // made, so that its first showing needn't make it: for a screen that players open soon and often.
  void MakeViewAhead() { view_ahead_ = layer_ != Layer::Embedded; }

  // Keeps the view in the scene while the screen is hidden or switched off, only out of drawing and
  // input, so that showing it again costs a frame far less: for a page of a few that players
  // switch between, or a panel opened often. The views embedded in it stay as they are meanwhile.
  // Qt still counts its items visible, so what plays only while seen follows `Sight.seen` instead.
  void KeepViewWhileOff() { keeps_view_ = layer_ != Layer::Embedded; }

 private:
  friend class Stage;
  friend class ViewSlot;

  static const std::vector<Screen*>& All();
  // The stage's own: drops a view still being made for a screen that goes, whose bindings would
  // otherwise meet a null `self` while Qt finishes or frees it.
  static inline void (*drop_view_in_making)(Screen&) = nullptr;

  // In its destructor the screen no longer reads as the type that its view binds to.
  void BeforeFree() override { DropView(); }
  void DropView();

  Layer layer_;
  int order_ = 0;
  QPointer<QQuickItem> view_;
  QPointer<QQuickItem> slot_;
  bool view_failed_ = false;
  bool view_over_frames_ = false;
  bool view_ahead_ = false;
  bool keeps_view_ = false;
  // Kept in the scene, out of drawing and input.
  bool view_set_aside_ = false;
  static inline int views_coming = 0;
  static inline std::optional<Layer> covered_below_;
};
