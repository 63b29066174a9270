#pragma once

#include "engine/screen.h"
#include "game/table/table_layout.h"
#include "match_ui/popups/next_turn.h"
#include "match_ui/popups/pop_up_base.h"

// What the local player is told and asked during a turn. The dark overlays are the table's own.
class InGamePopups : public Screen {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the match screen")
  VIEW_PART(TableLayout, layout)
  VIEW_PART(Hint, hint)
  VIEW_PART(Interactable, chooser)
  // "Select a stone", and the prompts to discard.
  VIEW_PART(PopUpBase, alertTop)
  VIEW_PART(PopUpBase, alertMiddle)
  VIEW_PART(NextTurn, nextTurn)
  // A side panel lies under these screens and over the table: the turn's bar keeps out of it.
  VIEW_STATE(bool, covered)

 public:
  explicit InGamePopups(TableLayout* layout);

  void Clean();

 private:
  void OnCreate() override;
  void ShowCardInfo(const Card& card);
};
