/*
 * Lists the living screens and numbers them by when each last came to the front, the highest being
 * the newest.
 */
#include "engine/screen.h"

#include <QQuickItem>

namespace {
std::vector<Screen*> screens;
int last_order = 0;
}  // namespace

Screen::Screen(Layer layer, bool shown)
    : layer_(layer), view_over_frames_(ViewsOverFrames::depth > 0 && layer != Layer::Embedded) {
  shown_ = shown;
  screens.push_back(this);
  BringToFront();
}

Screen::~Screen() {
  std::erase(screens, this);
  DropView();
}

void Screen::DropView() {
  if (drop_view_in_making) drop_view_in_making(*this);
  // Null once the view is gone, so a second call deletes nothing.
  delete view_;
}

void Screen::BringToFront() { order_ = ++last_order; }

const std::vector<Screen*>& Screen::All() { return screens; }
