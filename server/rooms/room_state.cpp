#include <map>
#include <optional>

#include "server/rooms/room.h"

// A record travels as the array of its fields. Their order is in docs/protocol.md.
namespace server {
namespace {

constexpr int kNobody = -1;
// The places of the seats and of the deck among the state's fields.
constexpr size_t kSeatsField = 0, kUsersField = 1, kDeckField = 2;
// The places of a seat's fields, as `EncodeSeat` gives them.
constexpr size_t kOwnerField = 0, kPreviousOwnerField = 1, kCardsField = 3, kMarblesField = 4,
                 kStateField = 5;

Json UnknownCard() { return {kNobody, 0, 0}; }

Json EncodeCard(rules::Card card, int owner) { return {owner, card.suit, card.value}; }

// Changes packed one by one, so that those that many views share are packed once.
struct PackedChanges {
  std::string bytes;
  std::size_t count = 0;

  // A change that puts the value whole where it differs: the client reads the whole state again
  // after each patch, so finding the least change in depth would cost the server for nothing.
  // Packed as the change {"op": "replace", "path": path, "value": value} would be, without
  // building it.
  void Replace(std::string_view path, const Json& value) {
    bytes += "\x83\xa2op\xa7replace\xa4path";
    Text(path);
    bytes += "\xa5value";
    Json::to_msgpack(value, bytes);
    ++count;
  }

 private:
  void Text(std::string_view text) {
    constexpr size_t kShortest = 32, kShort = 0x100;
    if (text.size() < kShortest) {
      bytes += static_cast<char>(0xa0 | text.size());
    } else if (text.size() < kShort) {
      bytes += '\xd9';
      bytes += static_cast<char>(text.size());
    } else {
      bytes += '\xda';
      bytes += static_cast<char>(text.size() >> 8);
      bytes += static_cast<char>(text.size() & 0xff);
    }
    bytes += text;
  }
};

std::string SeatPath(int seat, size_t part) {
  return "/" + std::to_string(kSeatsField) + "/" + std::to_string(seat) + "/" +
         std::to_string(part);
}

// As `wire::Pack` packs a patch of all of `parts`' changes, in order.
std::string PatchFrame(std::initializer_list<const PackedChanges*> parts) {
  std::size_t count = 0, size = 0;
  for (const PackedChanges* part : parts) count += part->count, size += part->bytes.size();
  if (count == 0) return {};
  std::string frame = {'\x92', static_cast<char>(wire::FrameKind::Patch)};
  frame.reserve(size + 8);
  if (count < 16) {
    frame += static_cast<char>(0x90 | count);
  } else {
    const bool wide = count > 0xffff;
    frame += wide ? '\xdd' : '\xdc';
    for (int shift = wide ? 24 : 8; shift >= 0; shift -= 8) {
      frame += static_cast<char>((count >> shift) & 0xff);
    }
  }
  for (const PackedChanges* part : parts) frame += part->bytes;
  return frame;
}

}  // namespace

std::string PackFrame(wire::FrameKind kind, Json parts) {
  parts.insert(parts.begin(), Json(static_cast<int>(kind)));
  std::string bytes;
  Json::to_msgpack(parts, bytes);
  return bytes;
}

Json Room::EncodeHand(const rules::Hand& hand, int seat) {
  Json cards = Json::array();
  for (const rules::Card card : hand) cards.push_back(EncodeCard(card, seat));
  return cards;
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

Room::ShownSeat Room::SeatToShow(int seat) const {
  const rules::Table& table = match_.Table();
  ShownSeat shown{seats_[seat].ownerId, seats_[seat].previousOwnerId, table.hands[seat]};
  for (int index = 0; index < rules::kPawnsPerSeat; ++index) {
    shown.pawns[index] = table.board.PlaceOf({seat, index});
  }
  shown.state = table.states[seat];
  return shown;
}

Json Room::EncodeMarbles(const ShownSeat& shown, int seat) {
  Json marbles = Json::array();
  for (int index = 0; index < rules::kPawnsPerSeat; ++index) {
    const rules::PawnPlace at = shown.pawns[index];
    marbles.push_back({seat, at.place, at.reached, at.activated});
  }
  return marbles;
}

Json Room::EncodeSeat(const ShownSeat& shown, int seat) const {
  const BotLook& bot = bots_[seat];
  const Json botData = {bot.avatarIndex, bot.name,     bot.characterId,
                        bot.cardbackId,  bot.marbleId, /*frameIndex=*/0};
  return {shown.ownerId,
          shown.previousOwnerId,
          seat,
          Json::array_t(shown.hand.size(), UnknownCard()),
          EncodeMarbles(shown, seat),
          shown.state,
          botData};
}

// Never the seats, nor the users where the state shows them as they are already.
Json Room::EncodeState(bool withSeats, bool withUsers) const {
  const rules::Table& table = match_.Table();
  const Json& options = settings_.options;
  const bool started = phase_ == Phase::PlayingGame;

  Json seats = Json::array(), users = Json::object();
  for (int seat = 0; seat < rules::kSeats && withSeats; ++seat) {
    seats.push_back(EncodeSeat(SeatToShow(seat), seat));
  }
  if (withUsers) {
    for (const User& user : users_) users[user.sessionId] = EncodeUser(user);
  }

  return {seats,
          users,
          /*deck=*/Json(),
          id_,
          Text(options, "Creator"),
          Flag(options, "IsPublic"),
          /*password=*/"",  // Whoever came in with it knows it; a friend let in without it never.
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

// Member by member, in order, as `EncodeUser` would show each of them, without building them.
bool Room::UsersShownAs(const Json& shown) const {
  if (!shown.is_object() || shown.size() != users_.size()) return false;
  const auto text = [](const Json& value, const std::string& text) {
    return value.is_string() && value.get_ref<const std::string&>() == text;
  };
  const auto flag = [](const Json& value, bool flag) {
    return value.is_boolean() && value.get<bool>() == flag;
  };
  auto user = users_.begin();
  for (const auto& [sessionId, fields] : shown.items()) {
    constexpr size_t kFields = 12;
    if (sessionId != user->sessionId || !fields.is_array() || fields.size() != kFields) {
      return false;
    }
    if (!text(fields[0], user->sessionId) || !flag(fields[1], user->outlet.IsOpen()) ||
        !fields[2].is_number() || fields[2].get<double>() != user->joinedAt ||
        !flag(fields[3], user->isReady) || !text(fields[4], user->name) ||
        !text(fields[5], user->avatarUrl) || !text(fields[6], user->uid) ||
        !text(fields[7], user->marbleId) || !text(fields[8], user->characterId) ||
        !text(fields[9], user->cardbackId) || !flag(fields[10], user->sessionId == masterId_) ||
        !flag(fields[11], false)) {
      return false;
    }
    ++user;
  }
  return true;
}

Json Room::StateFor(int view, const Shown& shown) {
  Json state = shown.state;
  if (view != kSpectator) state[kSeatsField][view][kCardsField] = shown.hands[view];
  state[kDeckField] = shown.decks[view];
  return state;
}

// Field by field, so that what has not changed is neither built again nor compared in depth: the
// deck, the largest part, only after a deal or a card that leaves a hand. The state as the
// spectators see it is compared once for all, and each seat's parts apart; then each seat's own
// cards and each view's deck. What differs is replaced whole.
// A user whose seat has changed gets the changes from the view it had to the one it has now.
void Room::Publish(const User* except) {
  if (!std::exchange(changed_, false)) return;
  const ShownDeck deck = DeckToShow();
  const bool first = !shown_.state.is_array();
  const bool sameDeck = !first && deck == publishedDeck_;
  const bool sameDeal = !first && deck.shown == publishedDeck_.shown &&
                        deck.index == publishedDeck_.index && deck.order == publishedDeck_.order;
  const bool moved = std::ranges::any_of(
      users_, [this](const User& user) { return user.view >= 0 && user.view != ViewOf(user); });
  const Shown before = moved ? shown_ : Shown{};

  // What all views share, and what each seat's cards look like to the others and to itself.
  PackedChanges common;
  std::array<PackedChanges, rules::kSeats> hidden, own;
  std::array<PackedChanges, kViews> decks;
  const bool sameUsers = !first && UsersShownAs(shown_.state[kUsersField]);
  Json state = EncodeState(first, !sameUsers);
  for (size_t field = 0; !first && field < state.size(); ++field) {
    if (field == kDeckField || field == kSeatsField || (field == kUsersField && sameUsers) ||
        shown_.state[field] == state[field]) {
      continue;
    }
    common.Replace("/" + std::to_string(field), state[field]);
  }
  if (!first) {
    state[kSeatsField] = std::move(shown_.state[kSeatsField]);
    if (sameUsers) state[kUsersField] = std::move(shown_.state[kUsersField]);
  }
  shown_.state = std::move(state);
  // Only the parts of a seat that have changed are built again.
  for (int seat = 0; seat < rules::kSeats; ++seat) {
    ShownSeat now = SeatToShow(seat);
    const ShownSeat& was = publishedSeats_[seat];
    if (!first && now == was) continue;
    if (first || now.hand != was.hand) shown_.hands[seat] = EncodeHand(now.hand, seat);
    if (!first) {
      Json& shown = shown_.state[kSeatsField][seat];
      const auto replace = [&](size_t field, Json value, PackedChanges& changes) {
        changes.Replace(SeatPath(seat, field), value);
        shown[field] = std::move(value);
      };
      if (now.ownerId != was.ownerId) replace(kOwnerField, now.ownerId, common);
      if (now.previousOwnerId != was.previousOwnerId) {
        replace(kPreviousOwnerField, now.previousOwnerId, common);
      }
      if (now.hand.size() != was.hand.size()) {
        replace(kCardsField, Json::array_t(now.hand.size(), UnknownCard()), hidden[seat]);
      }
      if (now.pawns != was.pawns) replace(kMarblesField, EncodeMarbles(now, seat), common);
      if (now.state != was.state) replace(kStateField, now.state, common);
      if (now.hand != was.hand) own[seat].Replace(SeatPath(seat, kCardsField), shown_.hands[seat]);
    }
    publishedSeats_[seat] = std::move(now);
  }
  for (int view = 0; view < kViews && !sameDeck; ++view) {
    Json& shownDeck = shown_.decks[view];
    if (first || !sameDeal) {
      Json cards = EncodeDeck(deck, view);
      if (!first && cards != shownDeck)
        decks[view].Replace("/" + std::to_string(kDeckField), cards);
      shownDeck = std::move(cards);
      continue;
    }
    // The same deal: only cards that have left a hand show where they did not.
    for (int position = deck.index; position < rules::kDeckSize; ++position) {
      const auto seen = [&](int holder) { return holder == kNobody || holder == view; };
      if (seen(deck.holders[position]) == seen(publishedDeck_.holders[position])) continue;
      Json card =
          seen(deck.holders[position]) ? EncodeCard(deck.order[position], kNobody) : UnknownCard();
      decks[view].Replace("/2/1/" + std::to_string(position), card);
      shownDeck[1][position] = std::move(card);
    }
  }
  publishedDeck_ = deck;

  // Packed once for each pair of the view that a user had and the one it has now.
  std::map<std::pair<int, int>, std::string> patches;
  for (User& user : users_) {
    const int from = user.view, to = ViewOf(user);
    user.view = to;
    if (&user == except || from < 0) continue;
    auto [patch, added] = patches.try_emplace({from, to});
    if (added && (first || from != to)) {
      const Json changes = Json::diff(first ? Json() : StateFor(from, before), PublishedState(to));
      if (!changes.empty())
        patch->second = PackFrame(wire::FrameKind::Patch, Json::array({changes}));
    } else if (added) {
      const auto cardsOf = [&](int seat) { return seat == to ? &own[seat] : &hidden[seat]; };
      patch->second =
          PatchFrame({&common, cardsOf(0), cardsOf(1), cardsOf(2), cardsOf(3), &decks[to]});
    }
    if (!patch->second.empty()) user.outlet.SendPacked(patch->second);
  }
}

void Room::SendMessage(User& user, Json type, Json payload) {
  user.outlet.SendPacked(
      PackFrame(wire::FrameKind::Message, Json::array({std::move(type), std::move(payload)})));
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
  return PackFrame(
      wire::FrameKind::Message,
      Json::array({"serverMessage", {{"action", action}, {"dataObject", std::move(data)}}}));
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
