#include "game/cards/option_cards.h"

#include <algorithm>

#include "framework/text/translation.h"
#include "game/board/pawn.h"
#include "game/game_manager.h"
#include "game/match_events.h"
#include "game/match_statics.h"
#include "game/seats/player.h"

namespace {

using Kind = rules::Option::Kind;

QString TextOf(rules::Option option) {
  if (option.kind == Kind::BringOut) return Translation::Get("Place-New-Stone");
  if (option.kind == Kind::NextDiscards) return Translation::Get("Next-Player-Dicard");
  return Translation::Get(QString("Move-%1").arg(option.steps));
}

}  // namespace

bool RunLoneOption(Player& seat) {
  if (std::ranges::count_if(seat.cardOptions, &CallBack::operator bool) != 1) return false;
  const CallBack lone = *std::ranges::find_if(seat.cardOptions, &CallBack::operator bool);
  lone();
  return true;
}

bool OptionCard::CanActivate() {
  std::vector<CallBack>& options = owner()->cardOptions;
  options.clear();
  for (const rules::Option option : rules::OptionsOf(face(), MatchStatics::ComplexMode)) {
    options.push_back(IsPossible(option) ? Bind([this, option] { Run(option); }) : nullptr);
  }
  return std::ranges::any_of(options, &CallBack::operator bool);
}

void OptionCard::Activate() {
  if (RunLoneOption(*owner())) return;
  owner()->state = choosing_;
  if (!owner()->mine()) return;

  OptionChoice choice{.card = this, .title = Translation::Get("What-ToDo")};
  for (const rules::Option option : rules::OptionsOf(face(), MatchStatics::ComplexMode)) {
    choice.texts.append(TextOf(option));
  }
  MatchEvents::OptionsOffered.Raise(choice);
}

void OptionCard::Run(rules::Option option) {
  if (option.kind == Kind::BringOut) {
    ActivatePawn();
  } else if (option.kind == Kind::NextDiscards) {
    MakeNextSeatDiscard();
  } else {
    WalkOwnPawn(option.steps);
  }
}

void OptionCard::ActivatePawn() {
  const auto pawn = rules::PawnToBringOut(GameManager::Instance()->board(), owner()->localIndex);
  Pawn::Of(pawn.value())->Activate();
  EndActive();
}

void OptionCard::MakeNextSeatDiscard() {
  if (owner()->mine()) MatchEvents::Counted.Raise(MatchCounter::Burner);
  GameManager::Instance()->movementInfo.type = rules::MovementMessageType::DiscardFromOpponent;
  GameManager::NextPlayer()->state = PlayerState::Discarding;
  EndActive();
}
