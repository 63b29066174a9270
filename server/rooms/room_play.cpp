#include <algorithm>
#include <cmath>
#include <limits>

#include "game/rules/turn_choice.h"
#include "server/rooms/room.h"

namespace server {
namespace {

// How long a bot takes over its turn, as a device showed it: the turn's opening, then a pause that
// varies at a competitive table.
constexpr double kBotOpening = 1;
constexpr double kBotPauseFriendly = 1;
constexpr double kBotPauseLeast = 0.5, kBotPauseMost = 4;
// Of a deadline's size, by which the room looks for it early.
constexpr double kLeeway = 1e-9;

std::optional<int> SmallInteger(const Json& value) {
  constexpr std::int64_t kLargest = 1 << 30;
  if (!value.is_number_integer() || value > kLargest || value < -kLargest) return std::nullopt;
  return value.get<int>();
}

struct SentAction {
  int turn;
  std::vector<int> list;
  int card;
};

std::optional<SentAction> ReadAction(const Json& parameters) {
  if (!parameters.is_array() || parameters.size() != 3 || !parameters[1].is_array()) return {};
  const auto turn = SmallInteger(parameters[0]), card = SmallInteger(parameters[2]);
  if (!turn || !card || !std::ranges::all_of(parameters[1], [](const Json& entry) {
        return SmallInteger(entry).has_value();
      })) {
    return {};
  }
  return SentAction{*turn, parameters[1], *card};
}

Json DeckIndices(const rules::Hand& hand) {
  Json indices = Json::array();
  for (const rules::Card card : hand) indices.push_back(card.DeckIndex());
  return indices;
}

}  // namespace

// Takes whichever step has become due, through time or through what somebody did.
void Room::Progress() {
  const double waited = now_ - waitingSince_;
  const auto loaded = [this](const User& user) { return user.isReady || SeatOf(user) == kNoSeat; };
  if (phase_ == Phase::GettingPlayers && settings_.lobbyType != LobbyType::Friendly) {
    const bool awaitsSomebody = IsHeld(heldSeat_) || (onTheWay_ && onTheWay_());
    if (!awaitsSomebody &&
        (settings_.botsAtOnce || waited >= kWaitForPlayers || SeatToOffer({}) == kNoSeat)) {
      Changed();
      phase_ = Phase::LoadingGame;
      waitingSince_ = now_;
      // Players whose tables loaded while they waited have nothing more to wait for.
      if (std::ranges::all_of(users_, loaded)) BeginMatch();
    }
  } else if (phase_ == Phase::LoadingGame) {
    if (std::ranges::all_of(users_, loaded) || waited >= kWaitForLoading) BeginMatch();
  } else if (User* decider = IsRunning() ? Decider() : nullptr;
             decider && waited >= kWaitForAction) {
    decider->outlet.Close(wire::kCloseSilent);
    Depart(*decider, /*forGood=*/false);
  } else {
    PlayBotWhenDue();
  }
  Publish();
  due_ = FirstDue();
}

// Each deadline as the steps above and the tick compare it, a hair early so that no rounding of
// theirs makes a step wait a tick longer than it did.
double Room::FirstDue() const {
  double first = std::numeric_limits<double>::infinity();
  const auto at = [&first](double time) {
    first = std::min(first, time - kLeeway * (1 + std::abs(time)));
  };
  for (const User& user : users_) {
    if (user.outlet.StalledUntil() > 0) at(user.outlet.StalledUntil());
    if (!user.outlet.IsOpen()) at(user.droppedAt + kKeepDroppedSession);
  }
  if (heldUntil_ > now_) at(heldUntil_);
  if (phase_ == Phase::GettingPlayers && !IsFriendly()) {
    at(waitingSince_ + kWaitForPlayers);
  } else if (phase_ == Phase::LoadingGame) {
    at(waitingSince_ + kWaitForLoading);
  } else if (IsRunning() && !seats_[match_.Table().SeatOnTurn()].ownerId.empty()) {
    at(waitingSince_ + kWaitForAction);
  } else if (IsRunning() && !masterId_.empty()) {
    at(waitingSince_ + botThinks_);
  }
  return first;
}

void Room::BeginMatch() {
  Changed();
  phase_ = Phase::PlayingGame;
  waitingSince_ = now_;
  DrawBotPause();
  ChargeSeats();
  AnnounceEvents(match_.Advance());
}

void Room::AnnounceEvents(const std::vector<Match::Event>& events) {
  Publish();
  for (const Match::Event& event : events) {
    if (event.kind == Match::Event::Kind::Thrown) {
      Announce("onHandThrown", {{"turnCount", event.turn},
                                {"seat", event.seat},
                                {"cards", DeckIndices(event.hands[event.seat])}});
      continue;
    }
    for (User& user : users_) {
      const int seat = SeatOf(user);
      Tell(user, "onDrawCards",
           {{"didShuffleDeck", event.shuffled},
            {"drawnCardsAmount", event.cardsEach},
            {"turnCount", event.turn},
            {"cards", seat == kNoSeat ? Json::array() : DeckIndices(event.hands[seat])}});
    }
  }
}

void Room::DrawBotPause() {
  botThinks_ =
      kBotOpening + (settings_.lobbyType == LobbyType::Friendly
                         ? kBotPauseFriendly
                         : std::uniform_real_distribution(kBotPauseLeast, kBotPauseMost)(random_));
}

bool Room::IsRunning() const {
  return phase_ == Phase::PlayingGame && !match_.Table().board.WinningTeam();
}

Room::User* Room::Decider() {
  const std::string& owner = seats_[match_.Table().SeatOnTurn()].ownerId;
  return owner.empty() ? nullptr : UserBySession(owner);
}

void Room::SetReady(User& user) {
  Changed();
  // One whose scene loaded after the deadline has missed the first deal.
  const bool late = phase_ == Phase::PlayingGame && !user.isReady;
  user.isReady = true;
  if (late) Tell(user, "onForceResync");
}

void Room::PlayAction(User& user, const Json& parameters) {
  const std::optional<SentAction> action = ReadAction(parameters);
  if (!action || !IsRunning() || Decider() != &user || action->turn != match_.Table().turnCount ||
      !match_.Play(action->list, action->card)) {
    // Its device has played the move, and would wait for the echo for ever.
    return Tell(user, "onForceResync");
  }
  Played(action->turn, action->list, action->card, user.sessionId);
}

// While nobody is connected the match pauses.
void Room::PlayBotWhenDue() {
  const rules::Table& table = match_.Table();
  const int seat = table.SeatOnTurn();
  if (!IsRunning() || !seats_[seat].ownerId.empty() || masterId_.empty() ||
      now_ - waitingSince_ < botThinks_) {
    return;
  }
  const rules::Action action =
      rules::TurnChoice(rules::DecisionOnTurn(table), table.turnCount).Chosen();
  const int turn = table.turnCount;
  const int card = table.hands[seat].at(action.handIndex).DeckIndex();
  const std::vector<int> list = rules::Encode(action);
  if (!match_.Play(list, card)) return;
  Played(turn, list, card, /*senderId=*/"");
}

void Room::Played(int turn, const std::vector<int>& list, int card, const std::string& senderId) {
  waitingSince_ = now_;
  DrawBotPause();
  Changed();
  const std::optional<rules::Card> taken = match_.LastTaken();
  const std::vector<Match::Event> events = match_.Advance();
  Publish();

  Json relayed = {{"turnCount", turn},
                  {"actionList", list},
                  {"originalCardIndex", card},
                  {"senderId", senderId}};
  if (taken) relayed["takenCardIndex"] = taken->DeckIndex();
  const std::string relay = Notice("onPlayerAction", std::move(relayed));
  for (User& receiver : users_) {
    if (receiver.sessionId != senderId && receiver.outlet.relaysToWithhold > 0) {
      --receiver.outlet.relaysToWithhold;
    } else {
      receiver.outlet.SendPacked(relay);
    }
  }
  AnnounceEvents(events);
  if (const auto winner = match_.Table().board.WinningTeam()) {
    BookResult(*winner);
    CountSeats(*winner);
    Announce("onGameWon", {{"winningTeamParity", *winner}});
    // Friends play on in the same room: it gathers its players again, with the ended table still
    // shown to whoever comes back to it, until the master starts the next match.
    if (IsFriendly()) {
      Changed();
      phase_ = Phase::GettingPlayers;
      waitingSince_ = now_;
    }
  }
}

}  // namespace server
