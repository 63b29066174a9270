/*
 * Gives the name of each PlayerState as text.
 */
#include "game/rules/turns.h"

namespace rules {

std::string_view NameOf(PlayerState state) {
  using enum PlayerState;
  switch (state) {
    case Waiting:
      return "Waiting";
    case Playing:
      return "Playing";
    case SelectingPawn:
      return "SelectingPawn";
    case Discarding:
      return "Discarding";
    case Skip:
      return "Skip";
    case SelectWhatToDoWithAce:
      return "SelectWhatToDoWithAce";
    case SelectWhatToDoWithTen:
      return "SelectWhatToDoWithTen";
    case SelectWhatToDoWithSeven:
      return "SelectWhatToDoWithSeven";
    case SelectWhatToDoWithKing:
      return "SelectWhatToDoWithKing";
    case DiscardFromOther:
      return "DiscardFromOther";
  }
  // Reached only by a value outside the enum, such as an unknown number cast to PlayerState; the
  // switch returns for each of the ten named states.
  return "Unknown";
}

}  // namespace rules
