#pragma once

#include <QStringList>

#include "engine/random.h"
#include "game/match_room.h"
#include "game/rules/table.h"

// A room that keeps its table as the server does, with a user on every seat; it plays the seats
// that a user has left with the server's bot, at once. Like the server, it shows the local seat
// only its own hand, and tells it of the dead hands that the others throw.
class FakeRoom : public MatchRoom {
 public:
  static constexpr int kSpectator = -1;

  struct Turn {
    rules::Table before;
    std::vector<int> actionList;
    int cardIndex = 0;
  };

  // The places of the deck that the room shows `seat`: drawn, and in its hand or in none.
  static std::array<bool, rules::kDeckSize> SeenFrom(const rules::Table& table, int seat);
  // The same, or every drawn place while the room shows every hand.
  std::array<bool, rules::kDeckSize> SeenBy(const rules::Table& table, int seat) const;

  // The same seed gives the same shuffles.
  FakeRoom(int localSeat, quint64 seed);

  // Moves on to the next decision, and publishes that.
  void Advance();
  void Publish();
  // Plays a turn on the room's table only. False, with a test failure, if the room refuses it.
  bool Accept(const std::vector<int>& actionList, int cardIndex);
  // Another device's turn: accepted here, and relayed to this one.
  void Relay(const std::vector<int>& actionList, int cardIndex);
  // The user leaves, and the room plays the seat from then on.
  void HandToBot(int seat);

  const PelmoraColyseus::RoomState* State() const override { return connected ? &state : nullptr; }
  int localSeat() const { return localSeat_; }
  QString SessionId() const override { return session_; }
  void Send(const QString& method) override { sent.append(method); }
  void SendPlayerAction(int turnCount, const std::vector<int>& actionList, int cardIndex) override;
  void OnDisconnected() override {}
  void OnReconnected(bool) override { ++resyncs; }

  rules::Table table;
  PelmoraColyseus::RoomState state;
  std::vector<Turn> turns;
  QStringList sent;
  int resyncs = 0;
  bool echoes = true;
  bool connected = true;
  // For a device that plays every seat's turns itself.
  bool showsEveryHand = false;

 private:
  void PlayBots();
  // The deck index of the card that a Queen's action takes, or -1.
  int TakenBy(const std::vector<int>& actionList) const;

  const int localSeat_;
  const QString session_;
  Random random_;
};
