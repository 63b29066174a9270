#include "server/rooms/match.h"

#include <cassert>

namespace server {

Match::Match(bool complex, bool quick, std::uint64_t seed)
    : table_(rules::Table::Opening(complex, quick)), random_(seed) {
  Json heading = {{"seed", seed}, {"complex", complex}, {"quick", quick}};
  for (int seat = 0; seat < rules::kSeats; ++seat) {
    heading["start"].push_back(rules::StartCell(seat));
    heading["target"].push_back(rules::TargetCell(seat));
  }
  transcript_ = heading.dump() + '\n';
}

std::vector<Match::Deal> Match::Advance() {
  std::vector<Deal> deals;
  table_.Advance([this](int bound) { return static_cast<int>(random_() % bound); },
                 {.dealt = [&](bool shuffled, int each) { deals.push_back({shuffled, each}); },
                  .turnOpened = [this] { OpenTurn(); },
                  .turnPassed = [this] { CloseTurn(0); }});
  assert(table_.IsSound());
  return deals;
}

bool Match::Play(std::span<const int> actionList, int originalCardIndex) {
  const std::optional<rules::Card> card = table_.Play(actionList, originalCardIndex);
  if (!card) return false;
  lastPlayedTurn_ = table_.turnCount;
  CloseTurn(card->Code());
  if (const auto winner = table_.board.WinningTeam()) {
    transcript_ += Json{{"winner", *winner}}.dump() + '\n';
  }
  return true;
}

Json Match::Describe() const {
  return {{"turn", table_.turnCount}, {"hands", Hands()}, {"places", table_.board.places}};
}

Json Match::Hands() const {
  Json hands = Json::array();
  for (const rules::Hand& hand : table_.hands) {
    Json& codes = hands.emplace_back(Json::array());
    for (const rules::Card card : hand) codes.push_back(card.Code());
  }
  return hands;
}

void Match::OpenTurn() {
  const int seat = table_.SeatOnTurn();
  openTurn_ = {{"turn", table_.turnCount},
               {"seat", seat},
               {"hands", Hands()},
               {"forced", table_.states[seat] == rules::PlayerState::Discarding}};
}

void Match::CloseTurn(int cardCode) {
  openTurn_["card"] = cardCode;
  openTurn_["places"] = table_.board.places;
  transcript_ += openTurn_.dump() + '\n';
}

}  // namespace server
