/*
 * Plays the cards that offer several options. CanActivate fills the owner's cardOptions, and
 * Activate reads that list, so it has to run first. A single available option runs at once;
 * otherwise the owner's state changes to the card's choosing state, and the chosen callback leads
 * to Run.
 */
#include "game/cards/option_cards.h"

#include <algorithm>

#include "framework/text/translation.h"
#include "game/board/pawn.h"
#include "game/game_manager.h"
#include "game/match_events.h"
#include "game/seats/player.h"

namespace {

using Kind = rules::Option::Kind;

QString TextOf(rules::Option option) {
  if (option.kind == Kind::BringOut) return Translation::Get("Place-New-Stone");
  if (option.kind == Kind::NextDiscards) return Translation::Get("Next-Player-Dicard");
  return Translation::Get(QString("Move-%1").arg(option.steps));
}

}  // namespace

// Also returns false when no option is available. The callback is copied before the call, because
// running it may change the seat's list.
bool RunLoneOption(Player& seat) {
  if (std::ranges::count_if(seat.cardOptions, &CallBack::operator bool) != 1) return false;
  const CallBack lone = *std::ranges::find_if(seat.cardOptions, &CallBack::operator bool);
  lone();
  return true;
}

// A slot is offered when the rules list a way to play it.
bool OptionCard::CanActivate() {
  const std::vector<rules::Choice> choices = Choices();
  std::vector<CallBack>& options = owner()->cardOptions;
  options.clear();
  const std::vector<rules::Option> all =
      rules::OptionsOf(face(), GameManager::Instance()->setup().complex);
  for (int slot = 0; slot < std::ssize(all); ++slot) {
    const bool listed = std::ranges::find(choices, slot, &rules::Choice::slot) != choices.end();
    // An unavailable option keeps its place as an empty callback, so an index in the list is still
    // the slot. If only the second of three is listed, the result is empty, callable, empty.
    options.push_back(listed ? Bind([this, slot, option = all[slot]] { Run(slot, option); })
                             : nullptr);
  }
  return !choices.empty();
}

void OptionCard::Activate() {
  if (RunLoneOption(*owner())) return;
  owner()->state = choosing_;
  // The state is set for every seat, but only this device's own player is shown the question.
  if (!owner()->mine()) return;

  OptionChoice choice{.card = this, .title = Translation::Get("What-ToDo")};
  // Adds a text for every option, available or not, so that the texts line up with cardOptions.
  for (const rules::Option option :
       rules::OptionsOf(face(), GameManager::Instance()->setup().complex)) {
    choice.texts.append(TextOf(option));
  }
  MatchEvents::OptionsOffered.Raise(choice);
}

void OptionCard::Run(int slot, rules::Option option) {
  picks().slot = slot;
  if (option.kind == Kind::BringOut) {
    ActivatePawn();
  } else if (option.kind == Kind::NextDiscards) {
    MakeNextSeatDiscard();
  } else {
    WalkOneOf(NextPawns(), option.steps);
  }
}

void OptionCard::ActivatePawn() {
  NextPawns().at(0)->Activate();
  EndActive();
}

void OptionCard::MakeNextSeatDiscard() {
  if (owner()->mine()) MatchEvents::Counted.Raise(MatchCounter::Burner);
  GameManager::NextPlayer()->state = PlayerState::Discarding;
  EndActive();
}
