#pragma once

#include "engine/component.h"

// The two veils that dim the table: one under a hand that must give up a card, and one under the
// pawns that may be picked.
class TableShade : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the match scene")
  VIEW_STATE(bool, darkOverlay)
  VIEW_STATE(int, isolatedSeat, -1)  // The screen seat whose hand stays above the dark overlay.
  VIEW_STATE(bool, pawnDarkOverlay)

 public:
  enum class IsolationType { None, MyCards, OthersCards };

  // Does nothing while the overlay shows.
  void ShowDarkOverlay(IsolationType isolation);
  void HideDarkOverlay();
  void ShowPawnDarkOverlay() { set_pawnDarkOverlay(true); }
  void HidePawnDarkOverlay() { set_pawnDarkOverlay(false); }
};
