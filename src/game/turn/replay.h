#pragma once

#include <deque>
#include <vector>

#include "engine/component.h"
#include "game/rules/action.h"

class Card;
class GameManager;
class Pawn;

// Plays out the turns that were decided on other devices. An action waits here until the local
// table has reached its turn; only then can it be checked against the hand it was played from.
class Replay : public Component {
 public:
  struct Message {
    int turnCount = 0;
    std::vector<int> info;
    int originalCardIndex = 0;
    int takenCardIndex = -1;
  };

  explicit Replay(GameManager& game) : game_(game) {}

  void Receive(Message message);
  // Gives up the action in progress. Those that wait for a later turn stay.
  void Cancel();

  // The next discard is one that a Ten forced, and gets a notice.
  bool pendingTenDiscardNotice = false;

 private:
  struct Step {
    Pawn* pawn;
    int place;
  };

  void Update() override;

  void DropStaleActions();
  void Check(const Message& message);
  void Play(const rules::Action& action);
  std::deque<Step> StepsOf(const rules::Action& action) const;
  void MoveNextPawn();
  Routine TakeCard(Card* queen, int otherCardIndex);

  GameManager& game_;
  std::vector<Message> waiting_;
  std::deque<Step> steps_;
};
