#include "server/rooms/room.h"

// A record travels as the array of its fields. Their order is in docs/protocol.md.
namespace server {
namespace {

constexpr int kNobody = -1;
// The place of the deck among the state's fields.
constexpr size_t kDeckField = 2;

Json EncodeCards(std::span<const rules::Card> cards, int owner) {
  Json encoded = Json::array();
  for (const rules::Card card : cards) encoded.push_back({owner, card.suit, card.value});
  return encoded;
}

// Only the cards that have been dealt: those still to be drawn are an unknown card each, so that
// nobody reads the deals to come.
Json EncodeDeck(const rules::DeckOrder& order, int drawnFrom) {
  Json encoded = EncodeCards(order, kNobody);
  for (int position = 0; position < drawnFrom; ++position) encoded[position] = {kNobody, 0, 0};
  return encoded;
}

}  // namespace

Json Room::EncodeSeat(int seat) const {
  const rules::Table& table = match_.Table();
  Json marbles = Json::array();
  for (int index = 0; index < rules::kPawnsPerSeat; ++index) {
    const rules::PawnPlace at = table.board.PlaceOf({seat, index});
    marbles.push_back({seat, at.place, at.reached, at.activated});
  }
  const BotLook& bot = bots_[seat];
  const Json botData = {bot.avatarIndex, bot.name,     bot.characterId,
                        bot.cardbackId,  bot.marbleId, /*frameIndex=*/0};
  return {seats_[seat].ownerId,
          seats_[seat].previousOwnerId,
          seat,
          EncodeCards(table.hands[seat], seat),
          marbles,
          table.states[seat],
          botData};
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
  return {phase_ == Phase::PlayingGame, table.deckIndex, table.deck};
}

Json Room::EncodeState(bool withDeck) const {
  const rules::Table& table = match_.Table();
  const Json& options = settings_.options;
  const bool started = phase_ == Phase::PlayingGame;

  Json seats = Json::array(), users = Json::object();
  for (int seat = 0; seat < rules::kSeats; ++seat) seats.push_back(EncodeSeat(seat));
  for (const User& user : users_) users[user.sessionId] = EncodeUser(user);

  return {seats,
          users,
          withDeck ? Json::array({table.deckIndex, started ? EncodeDeck(table.deck, table.deckIndex)
                                                           : Json::array()})
                   : Json(),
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

// Field by field, so that what has not changed is neither built again nor compared in depth: the
// deck, the largest part, only after a deal.
void Room::Publish(const User* except) {
  if (!std::exchange(changed_, false)) return;
  const ShownDeck deck = DeckToShow();
  const bool sameDeck = published_.is_array() && deck == publishedDeck_;
  Json state = EncodeState(/*withDeck=*/!sameDeck);
  Json changes = Json::array();
  if (!published_.is_array()) {
    changes = Json::diff(published_, state);
  } else {
    if (sameDeck) state[kDeckField] = std::move(published_[kDeckField]);
    for (size_t field = 0; field < state.size(); ++field) {
      if (published_[field] == state[field] || (sameDeck && field == kDeckField)) continue;
      for (Json& change : Json::diff(published_[field], state[field], "/" + std::to_string(field)))
        changes.push_back(std::move(change));
    }
  }
  published_ = std::move(state);
  publishedDeck_ = deck;
  if (changes.empty()) return;
  const std::string patch =
      wire::Pack({wire::FrameKind::Patch, wire::Json::array({std::move(changes)})});
  for (User& user : users_) {
    if (&user != except) user.outlet.SendPacked(patch);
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
