#pragma once

// What a match asks of the screen that lies over its table, which installs itself here. These
// defaults are the answers without one. What the match tells the screen is in `MatchEvents`.
class MatchScreen {
 public:
  virtual ~MatchScreen() {
    if (installed_ == this) installed_ = nullptr;
  }

  // A panel, a popup or the turn banner covers the table.
  virtual bool OccludeTouches() const { return false; }
  virtual bool IsChooserOpen() const { return false; }
  // Whether the turn timer of the seat panel at `screenSeat` has fallen below zero.
  virtual bool IsOutOfTime(int /*screenSeat*/) const { return false; }

  static void Install(MatchScreen* screen) { installed_ = screen; }
  static const MatchScreen& Current() {
    static const MatchScreen none;
    return installed_ ? *installed_ : none;
  }

 private:
  static inline MatchScreen* installed_ = nullptr;
};
