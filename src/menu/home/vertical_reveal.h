#pragma once

#include "engine/component.h"
#include "engine/view_state.h"

// The entrance of a column of menu entries: they fade in from the top while the column closes up.
// The menu is blocked and its bar is away until the end, when this component destroys itself. If
// its screen is switched off or goes first, which ends the entrance, it ends at once.
class VerticalReveal : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A screen adds it")
  // Of each entry, from the top.
  VIEW_STATE(QList<double>, alphas)
  // What is added to the column's top padding and to its spacing.
  VIEW_STATE(double, spread)

 public:
  explicit VerticalReveal(int entries) : alphas_(entries, 0.0) {}

  VoidCallback OnRevealed;

 private:
  void OnStart() override { Start(Reveal()); }
  void OnDisable() override { Finish(); }
  Routine Reveal();
  // Gives the menu back: shown, its bar in place and free to tap.
  void Finish();
  void SetAlpha(int entry, double alpha);

  bool revealing_ = false;
};
