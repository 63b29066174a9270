#pragma once

#include "game/match_setup.h"
#include "game/seats/player.h"
#include "tools/pilot/pilot.h"

class InGameUIManager;

// A match laid out by hand, for pictures and tests.
namespace SampleTable {

inline const rules::Hand kHand{{rules::kQueen, rules::Suit::Hearts},
                               {rules::kJack, rules::Suit::Spades},
                               {rules::kFour, rules::Suit::Dimonds},
                               {6, rules::Suit::Hearts},
                               {rules::kKing, rules::Suit::Clubs}};

// A signed-out Complex training match some way in, with the local seat about to decide; `setup`
// says the rest.
Player& ShowTable(Pilot& pilot, const MatchSetup& setup, PlayerState state = PlayerState::Waiting,
                  const rules::Hand& hand = kHand);
Player& ShowTable(Pilot& pilot, PlayerState state = PlayerState::Waiting,
                  const rules::Hand& hand = kHand);
InGameUIManager& ShowMatch(Pilot& pilot, const MatchSetup& setup = {});

// On the canvas.
QPointF PlaceOf(const Player& seat, int handIndex);
// Swipes the card, and waits for whatever it asks next.
void Play(Pilot& pilot, const Player& seat, int handIndex);

}  // namespace SampleTable
