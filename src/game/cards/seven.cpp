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

bool Seven::CanActivate() {
  movablePawnsForSeven_ =
      rules::SevenCandidates(GameManager::Instance()->board(), owner()->localIndex);
  return !movablePawnsForSeven_.empty();
}

std::optional<int> Seven::MinStepsOf(const Pawn* pawn) const {
  const auto found =
      std::ranges::find(movablePawnsForSeven_, pawn->id(), &rules::SevenCandidate::pawn);
  return found == movablePawnsForSeven_.end() ? std::nullopt : std::optional(found->minSteps);
}

void Seven::Activate() {
  const rules::Board board = GameManager::Instance()->board();
  const rules::PawnIds onTheWay = board.NotFinishedPawns(board.MovedSeat(owner()->localIndex));
  if (onTheWay.size() == 1) return WalkLonePawn(Pawn::Of(onTheWay.front()));

  if (movablePawnsForSeven_.size() > 1) {
    return owner()->SelectPawn(Bind([this](Pawn* pawn) { ShowSevenUIOptions(pawn); }),
                               [this](const Pawn* pawn) { return MinStepsOf(pawn).has_value(); });
  }
  Pawn* candidate = Pawn::Of(movablePawnsForSeven_.front().pawn);
  if (GetMovablePawns(1).size() == 1 && candidate->CanMove(kSeven) == kSeven) {
    return MoveSeven(kSeven, candidate);
  }
  ShowSevenUIOptions(candidate);
}

// A lone pawn that stops short of seven has got home, so its seat now moves the partner's pawns.
void Seven::WalkLonePawn(Pawn* pawn) {
  const int reach = pawn->CanMove(kSeven);
  if (reach == kSeven) return MoveSeven(kSeven, pawn);
  pawn->Move(reach, Bind([this, reach] { WalkOwnPawn(kSeven - reach); }));
}

void Seven::ShowSevenUIOptions(Pawn* pawn) {
  selectedPawn_ = pawn->id();
  const int least = MinStepsOf(pawn).value();
  const int most = pawn->CanMove(kSeven);
  OptionChoice choice{.card = this, .layout = OptionChoice::Layout::Grid};
  owner()->cardOptions.clear();
  for (int amount = 1; amount <= kSeven; ++amount) {
    const bool available = amount >= least && amount <= most;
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
                                    WalkTheRest(pawn);
                                  }));
  if (started) {
    std::erase_if(movablePawnsForSeven_,
                  [&](const auto& other) { return other.pawn == pawn->id(); });
    return;
  }
  MatchStatics::GeneralDebugLogger().LogWarning(Format(
      "{0}:{1}: move refused, discarding bookkeeping [amount={2} pawn={3} remainingSteps kept at "
      "{4}]",
      "Seven", "MoveSeven", amount, pawn->objectName(), kSeven));
}

void Seven::WalkTheRest(Pawn* movedPawn) {
  std::vector<Pawn*> able = GetMovablePawns(steps);
  if (able.empty()) {
    MatchStatics::GeneralDebugLogger().LogWarning(
        Format("{0}:{1}: nothing can take the remaining {2} steps, ending the card", "Seven",
               "ActivateSeven", steps));
    return EndActive();
  }

  // The first pawn takes the rest itself only when no other can.
  if (able.size() > 1) std::erase(able, movedPawn);
  WalkOneOf(able, [this, moved = movedPawn->id()](const Pawn* pawn) {
    return pawn->id() != moved && SelectPawnConditions(pawn);
  });
}
