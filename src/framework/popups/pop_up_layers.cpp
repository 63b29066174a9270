/*
 * Shows and hides two dialog layers, each keeping a lock while it is up.
 */
#include "framework/popups/pop_up_layers.h"

void LoadingVeil::Show(double alpha, Hold lock) {
  // A repeated Show replaces the earlier lock, so one Hide ends both.
  lock_ = std::move(lock);
  set_backgroundAlpha(alpha);
  BringToFront();
  set_shown(true);
}

void LoadingVeil::Hide() {
  set_shown(false);
  lock_ = {};
}

void SessionConflictPanel::Show(VoidCallback sign_out, VoidCallback use_here, Hold lock) {
  sign_out_ = std::move(sign_out);
  use_here_ = std::move(use_here);
  lock_ = std::move(lock);
  BringToFront();
  set_shown(true);
}

void SessionConflictPanel::Hide() {
  set_shown(false);
  lock_ = {};
}
