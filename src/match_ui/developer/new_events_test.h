#pragma once

#include "engine/instance.h"

// For a developer trying out event missions: tallies of its own, kept across matches, with each
// change written to the error log.
class NewEventsTest : public Component, public InstancerPersistant<NewEventsTest> {
  Q_OBJECT

 public:
  void AddKill() { Count("kills", kills_); }
  void AddCardPlayed() { Count("cards played", cardsPlayed_); }
  void AddDeath() { Count("deaths", deaths_); }
  void AddUsedMarble() { Count("used marbles", usedMarbles_); }
  void AddSpecificItem() { Count("specific item", specificItem_); }

 private:
  static void Count(const QString& what, int& tally);

  int kills_ = 0, cardsPlayed_ = 0, deaths_ = 0, usedMarbles_ = 0, specificItem_ = 0;
};
