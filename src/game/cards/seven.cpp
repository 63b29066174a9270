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

  PickOneOf(FirstPawns(0), [this](Pawn* pawn) { ShowSevenUIOptions(pawn); });
}

// A lone pawn that stops short of seven has got home, so its seat now moves the partner's pawns.
void Seven::WalkLonePawn(Pawn* pawn) {
  const int reach = pawn->CanMove(kSeven);
  if (reach == kSeven) return MoveSeven(kSeven, pawn);
  pawn->Move(reach, Bind([this, pawn, reach] {
               WalkOneOf(SecondPawns(pawn->id(), reach), kSeven - reach);
             }));
}

// The amounts that the rules list for the pawn, as slots one to seven.
void Seven::ShowSevenUIOptions(Pawn* pawn) {
  selectedPawn_ = pawn->id();
  OptionChoice choice{.card = this, .layout = OptionChoice::Layout::Grid};
  owner()->cardOptions.clear();
  for (int amount = 1; amount <= kSeven; ++amount) {
    const bool available = std::ranges::any_of(choices(), [&](const rules::Choice& listed) {
      return listed.first == selectedPawn_ && listed.share == amount;
    });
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
  const bool started = pawn->Move(amount, Bind([=, this] {
                                    if (amount == kSeven) return EndActive();
                                    steps = kSeven - amount;
                                    WalkTheRest(pawn, amount);
                                  }));
  if (started) return;
  MatchStatics::GeneralDebugLogger().LogWarning(Format(
      "{0}:{1}: move refused, discarding bookkeeping [amount={2} pawn={3} remainingSteps kept at "
      "{4}]",
      "Seven", "MoveSeven", amount, pawn->objectName(), kSeven));
}

// The first pawn takes the rest itself only when no other can.
void Seven::WalkTheRest(Pawn* movedPawn, int amount) {
  std::vector<Pawn*> able = SecondPawns(movedPawn->id(), amount);
  if (able.empty()) {
    MatchStatics::GeneralDebugLogger().LogWarning(
        Format("{0}:{1}: nothing can take the remaining {2} steps, ending the card", "Seven",
               "ActivateSeven", steps));
    return EndActive();
  }
  WalkOneOf(std::move(able), steps);
}
