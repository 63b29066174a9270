#pragma once

#include "engine/component.h"

// How far the player is from a free mystery box: every box bought counts, and once nine are
// bought the next one can be collected. The count is the server's; this only shows it.
class FreeMysteryBox : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The store fills it")
  VIEW_STATE(QString, progressText, "1/10")
  VIEW_STATE(double, progress, 0.1)
  VIEW_STATE(bool, collectable)

 public:
  struct Progress {
    QString text;
    double value;
    bool collectable;
  };
  // Of `CurrentMysteryBoxes`.
  static Progress ProgressOf(int boxes);

  FreeMysteryBox();

  // Rereads the count from the player's statistics.
  void UpdateFreeMysteryBoxUI();
  Q_INVOKABLE void CollectMysteryBox();
};
