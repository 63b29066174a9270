#include "game/cards/seven.h"

#include <algorithm>

#include "engine/text.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/text/translation.h"
#include "game/board/pawn.h"
#include "game/cards/option_cards.h"
#include "game/game_manager.h"
#include "game/match_events.h"
#include "game/match_statics.h"
#include "game/seats/player.h"

using rules::kSeven;

void Seven::Activate() {
  const rules::Board board = GameManager::Instance()->board();
  const rules::PawnIds onTheWay = board.NotFinishedPawns(board.MovedSeat(owner()->localIndex));
  if (onTheWay.size() == 1) return WalkLonePawn(Pawn::Of(onTheWay.front()));

  PickOneOf(NextPawns(), [this](Pawn* pawn) { ShowSevenUIOptions(pawn); });
}

// A lone pawn that stops short of seven has got home, so its seat now moves the partner's pawns.
void Seven::WalkLonePawn(Pawn* pawn) {
  picks().pawns.push_back(pawn->id());
  const int reach = pawn->CanMove(kSeven);
  if (reach == kSeven) return MoveSeven(kSeven, pawn);
  picks().share = reach;
  pawn->Move(reach, Bind([this, reach] { WalkOneOf(NextPawns(), kSeven - reach); }));
}

// The amounts that the rules list for the pawn, as slots one to seven.
void Seven::ShowSevenUIOptions(Pawn* pawn) {
  const std::vector<rules::Choice> open = OpenChoices();
  OptionChoice choice{.card = this, .layout = OptionChoice::Layout::Grid};
  owner()->cardOptions.clear();
  for (int amount = 1; amount <= kSeven; ++amount) {
    const bool available = std::ranges::find(open, amount, &rules::Choice::share) != open.end();
    owner()->cardOptions.push_back(available ? Bind([=, this] { MoveSeven(amount, pawn); })
                                             : nullptr);
    choice.texts.append(QString::number(amount));
  }
  if (RunLoneOption(*owner())) return;

  owner()->state = PlayerState::SelectWhatToDoWithSeven;
  if (!owner()->mine()) return;
  choice.title = Translation::Get("Seven-Card");
  MatchEvents::OptionsOffered.Raise(choice);
}

void Seven::MoveSeven(int amount, Pawn* pawn) {
  picks().share = amount;
  const bool started = pawn->Move(amount, Bind([=, this] {
                                    if (amount == kSeven) return EndActive();
                                    steps = kSeven - amount;
                                    WalkTheRest();
                                  }));
  if (started) return;
  MatchStatics::GeneralDebugLogger().LogWarning(Format(
      "{0}:{1}: move refused, discarding bookkeeping [amount={2} pawn={3} remainingSteps kept at "
      "{4}]",
      "Seven", "MoveSeven", amount, pawn->objectName(), kSeven));
}

// The first pawn takes the rest itself only when no other can.
void Seven::WalkTheRest() {
  std::vector<Pawn*> able = NextPawns();
  if (able.empty()) {
    MatchStatics::GeneralDebugLogger().LogWarning(
        Format("{0}:{1}: nothing can take the remaining {2} steps, ending the card", "Seven",
               "ActivateSeven", steps));
    return EndActive();
  }
  WalkOneOf(std::move(able), steps);
}
