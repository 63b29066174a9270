#include <map>

#include "server/rooms/room.h"

// A record travels as the array of its fields. Their order is in docs/protocol.md.
namespace server {
namespace {

constexpr int kNobody = -1;
// The places of the seats and of the deck among the state's fields.
constexpr size_t kSeatsField = 0, kDeckField = 2;

Json UnknownCard() { return {kNobody, 0, 0}; }

Json EncodeCard(rules::Card card, int owner) { return {owner, card.suit, card.value}; }

void AddChanges(Json& changes, const Json& from, const Json& to, size_t field) {
  if (from == to) return;
  for (Json& change : Json::diff(from, to, "/" + std::to_string(field)))
    changes.push_back(std::move(change));
}

}  // namespace

Json Room::EncodeSeats(int view) const {
  const rules::Table& table = match_.Table();
  Json seats = Json::array();
  for (int seat = 0; seat < rules::kSeats; ++seat) {
    Json cards = Json::array();
    for (const rules::Card card : table.hands[seat]) {
      cards.push_back(seat == view ? EncodeCard(card, seat) : UnknownCard());
    }
    Json marbles = Json::array();
    for (int index = 0; index < rules::kPawnsPerSeat; ++index) {
      const rules::PawnPlace at = table.board.PlaceOf({seat, index});
      marbles.push_back({seat, at.place, at.reached, at.activated});
    }
    const BotLook& bot = bots_[seat];
    const Json botData = {bot.avatarIndex, bot.name,     bot.characterId,
                          bot.cardbackId,  bot.marbleId, /*frameIndex=*/0};
    seats.push_back({seats_[seat].ownerId, seats_[seat].previousOwnerId, seat, std::move(cards),
                     std::move(marbles), table.states[seat], botData});
  }
  return seats;
}

// Only the cards that have been dealt, and of those only the ones that the view may see: those
// still to be drawn, and those in a hand that is not the view's, are an unknown card each.
Json Room::EncodeDeck(const ShownDeck& deck, int view) const {
  Json cards = Json::array();
  if (deck.shown) {
    for (int position = 0; position < rules::kDeckSize; ++position) {
      const bool seen = position >= deck.index &&
                        (deck.holders[position] == kNobody || deck.holders[position] == view);
      cards.push_back(seen ? EncodeCard(deck.order[position], kNobody) : UnknownCard());
    }
  }
  return {deck.index, std::move(cards)};
}

Json Room::EncodeUser(const User& user) const {
  return {user.sessionId,
          user.outlet.IsOpen(),
          user.joinedAt,
          user.isReady,
          user.name,
          user.avatarUrl,
          user.uid,
          user.marbleId,
          user.characterId,
          user.cardbackId,
          user.sessionId == masterId_,
          /*isCatchingUp=*/false};
}

Room::ShownDeck Room::DeckToShow() const {
  const rules::Table& table = match_.Table();
  ShownDeck deck{phase_ == Phase::PlayingGame, table.deckIndex, table.deck};
  std::array<int, rules::kDeckSize> holderOf;  // By deck index.
  holderOf.fill(kNobody);
  for (int seat = 0; seat < rules::kSeats; ++seat) {
    for (const rules::Card card : table.hands[seat]) holderOf[card.DeckIndex()] = seat;
  }
  for (int position = 0; position < rules::kDeckSize; ++position) {
    deck.holders[position] = holderOf[table.deck[position].DeckIndex()];
  }
  return deck;
}

int Room::ViewOf(const User& user) const {
  const int seat = SeatOf(user);
  return seat == kNoSeat ? kSpectator : seat;
}

Json Room::EncodeState() const {
  const rules::Table& table = match_.Table();
  const Json& options = settings_.options;
  const bool started = phase_ == Phase::PlayingGame;

  Json users = Json::object();
  for (const User& user : users_) users[user.sessionId] = EncodeUser(user);

  return {/*players=*/Json(),
          users,
          /*deck=*/Json(),
          id_,
          Text(options, "Creator"),
          Flag(options, "IsPublic"),
          Text(options, "Password"),
          /*timeSinceCreated=*/static_cast<int>(waitingSince_ - createdAt_),
          /*estimatedEndTime=*/settings_.botsAtOnce ? 1 : static_cast<int>(kWaitForPlayers),
          Flag(options, "IsVoiceActive"),
          Text(options, "TierId"),
          Text(options, "ThemeId"),
          settings_.lobbyType,
          settings_.complex,
          std::max(table.turnCount, 0),
          match_.LastPlayedTurn(),
          started,
          phase_,
          /*gameState=*/int{table.states[table.SeatOnTurn()] == rules::PlayerState::Discarding},
          table.board.WinningTeam().value_or(kNobody)};
}

Json Room::PublishedState(int view) const {
  Json state = published_;
  state[kSeatsField] = views_[view].seats;
  state[kDeckField] = views_[view].deck;
  return state;
}

// Field by field, so that what has not changed is neither built again nor compared in depth: the
// deck, the largest part, only after a deal or a card that leaves a hand. What all see alike is
// compared once; each view's seats and deck once a view, and a user whose seat has changed gets
// the changes from the view it had to the one it has now.
void Room::Publish(const User* except) {
  if (!std::exchange(changed_, false)) return;
  const ShownDeck deck = DeckToShow();
  const bool first = !published_.is_array();
  const bool sameDeck = !first && deck == publishedDeck_;
  const bool sameDeal = !first && deck.shown == publishedDeck_.shown &&
                        deck.index == publishedDeck_.index && deck.order == publishedDeck_.order;
  Json state = EncodeState();
  Json common = Json::array();
  for (size_t field = 0; !first && field < state.size(); ++field) {
    if (field != kSeatsField && field != kDeckField)
      AddChanges(common, published_[field], state[field], field);
  }

  std::array<View, kViews> before;
  std::array<Json, kViews> own;  // Each view's changes of its seats and its deck.
  const bool moved = std::ranges::any_of(
      users_, [this](const User& user) { return user.view >= 0 && user.view != ViewOf(user); });
  if (moved) before = views_;
  for (int view = 0; view < kViews; ++view) {
    View& shown = views_[view];
    own[view] = Json::array();
    Json seats = EncodeSeats(view);
    if (!first) AddChanges(own[view], shown.seats, seats, kSeatsField);
    shown.seats = std::move(seats);
    if (sameDeck) continue;
    if (first || !sameDeal) {
      Json cards = EncodeDeck(deck, view);
      if (!first) AddChanges(own[view], shown.deck, cards, kDeckField);
      shown.deck = std::move(cards);
      continue;
    }
    // The same deal: only cards that have left a hand show where they did not.
    for (int position = deck.index; position < rules::kDeckSize; ++position) {
      const auto seen = [&](int holder) { return holder == kNobody || holder == view; };
      if (seen(deck.holders[position]) == seen(publishedDeck_.holders[position])) continue;
      Json card =
          seen(deck.holders[position]) ? EncodeCard(deck.order[position], kNobody) : UnknownCard();
      own[view].push_back(
          {{"op", "replace"}, {"path", "/2/1/" + std::to_string(position)}, {"value", card}});
      shown.deck[1][position] = std::move(card);
    }
  }
  publishedDeck_ = deck;
  published_ = std::move(state);

  // Packed once for each pair of the view that a user had and the one it has now.
  std::map<std::pair<int, int>, std::string> patches;
  for (User& user : users_) {
    const int from = user.view, to = ViewOf(user);
    user.view = to;
    if (&user == except || from < 0) continue;
    auto [patch, added] = patches.try_emplace({from, to});
    if (added) {
      Json changes = Json::array();
      if (first) {
        changes = Json::diff(Json(), PublishedState(to));
      } else {
        changes = common;
        if (from == to) {
          for (const Json& change : own[to]) changes.push_back(change);
        } else {
          AddChanges(changes, before[from].seats, views_[to].seats, kSeatsField);
          AddChanges(changes, before[from].deck, views_[to].deck, kDeckField);
        }
      }
      if (!changes.empty()) {
        patch->second =
            wire::Pack({wire::FrameKind::Patch, wire::Json::array({std::move(changes)})});
      }
    }
    if (!patch->second.empty()) user.outlet.SendPacked(patch->second);
  }
}

void Room::SendMessage(User& user, Json type, Json payload) {
  user.outlet.Send({wire::FrameKind::Message, Json::array({std::move(type), std::move(payload)})});
}

void Room::Tell(User& user, const char* action, Json data) {
  SendMessage(user, "serverMessage", {{"action", action}, {"dataObject", std::move(data)}});
}

void Room::Announce(const char* action, Json data) {
  Publish();
  const std::string notice = Notice(action, std::move(data));
  for (User& user : users_) user.outlet.SendPacked(notice);
}

std::string Room::Notice(const char* action, Json data) {
  return wire::Pack({wire::FrameKind::Message,
                     wire::Json::array({"serverMessage",
                                        {{"action", action}, {"dataObject", std::move(data)}}})});
}

Json Room::Describe() const {
  const rules::Table& table = match_.Table();
  const bool forced = table.states[table.SeatOnTurn()] == rules::PlayerState::Discarding;
  Json users = Json::array();
  for (const User& user : users_) {
    users.push_back({{"uid", user.uid},
                     {"seat", SeatOf(user)},
                     {"connected", user.outlet.IsOpen()},
                     {"master", user.sessionId == masterId_}});
  }
  return {{"roomId", id_},
          {"lobbyType", settings_.lobbyType},
          {"tierId", Text(settings_.options, "TierId")},
          {"serverGameState", phase_},
          {"winner", match_.Table().board.WinningTeam().value_or(kNobody)},
          {"forcedSeat", forced ? table.SeatOnTurn() : kNobody},
          {"users", users},
          {"table", match_.Describe()}};
}

}  // namespace server
