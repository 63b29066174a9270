/*
 * Runs one game's table and writes its transcript alongside, one JSON object per line. Advance
 * lets the table deal and pass until a seat must decide; Play then applies that seat's action.
 * OpenTurn starts a turn's line, and a pass or an accepted Play ends it through CloseTurn. In
 * between, the line grows in openTurn_ and reaches transcript_ only when whole, so a transcript
 * read in mid-turn holds no half line.
 */
#include "server/rooms/match.h"

#include <cassert>
#include <charconv>
#include <ranges>

namespace server {
namespace {

// Sixteen characters hold any 32-bit int, as the longest, -2147483648, takes eleven, so the result
// of to_chars needs no check.
void Append(std::string& line, int number) {
  std::array<char, 16> digits;
  const auto end = std::to_chars(digits.begin(), digits.end(), number).ptr;
  line.append(digits.begin(), end);
}

// As a JSON array of the numbers prints.
template <class Numbers>
void AppendArray(std::string& line, const Numbers& numbers) {
  line += '[';
  bool first = true;
  for (const auto number : numbers) {
    if (!std::exchange(first, false)) line += ',';
    Append(line, number);
  }
  line += ']';
}

}  // namespace

Match::Match(bool complex, bool quick, std::uint64_t seed)
    : table_(rules::Table::Opening(complex, quick)), random_(seed) {
  Json heading = {{"seed", seed}, {"complex", complex}, {"quick", quick}};
  for (int seat = 0; seat < rules::kSeats; ++seat) {
    heading["start"].push_back(rules::StartCell(seat));
    heading["target"].push_back(rules::TargetCell(seat));
  }
  transcript_ = heading.dump() + '\n';
}

std::vector<Match::Event> Match::Advance() {
  std::vector<Event> events;
  const auto dealt = [&](bool shuffled, int each) {
    events.push_back({.kind = Event::Kind::Dealt,
                      .turn = table_.turnCount,
                      .shuffled = shuffled,
                      .cardsEach = each,
                      .hands = table_.hands});
  };
  const auto passed = [&] {
    const int seat = table_.SeatOnTurn();
    // A hand that held cards when the turn opened and is empty now was thrown; a seat that had
    // none to begin with passes without an event. The table no longer has the cards, so they come
    // from OpenTurn's copy.
    if (!openHand_.empty() && table_.hands[seat].empty()) {
      Event& thrown = events.emplace_back(
          Event{.kind = Event::Kind::Thrown, .turn = table_.turnCount, .seat = seat});
      thrown.hands[seat] = openHand_;
    }
    CloseTurn(0);
  };
  // The remainder of the raw generator gives the same shuffles for a seed everywhere: the standard
  // fixes the output of mt19937_64, but not that of its distributions.
  table_.Advance([this](int bound) { return static_cast<int>(random_() % bound); },
                 {.dealt = dealt, .turnOpened = [this] { OpenTurn(); }, .turnPassed = passed});
  assert(table_.IsSound());
  return events;
}

bool Match::Play(std::span<const int> actionList, int originalCardIndex) {
  std::optional<rules::Card> taken;
  if (const auto action = rules::Decode(actionList);
      action && action->type == rules::MovementMessageType::DiscardQueen) {
    // Looked up before table_.Play changes the hands. The action has not been checked against the
    // table yet, hence the bounds on its index.
    const rules::Hand& next = table_.hands[rules::NextSeat(table_.SeatOnTurn())];
    if (action->otherCardIndex >= 0 && action->otherCardIndex < std::ssize(next)) {
      taken = next[action->otherCardIndex];
    }
  }
  const std::optional<rules::Card> card = table_.Play(actionList, originalCardIndex);
  if (!card) return false;
  // Set once the table has accepted, so that a refused action leaves the previous answer, and one
  // that takes no card clears it.
  lastTaken_ = taken;
  lastPlayedTurn_ = table_.turnCount;
  openTurn_ += ",\"action\":";
  AppendArray(openTurn_, actionList);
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
  openHand_ = table_.hands[seat];
  openTurn_ = "{\"turn\":";
  Append(openTurn_, table_.turnCount);
  openTurn_ += ",\"seat\":";
  Append(openTurn_, seat);
  openTurn_ += ",\"hands\":[";
  for (int each = 0; each < rules::kSeats; ++each) {
    if (each > 0) openTurn_ += ',';
    AppendArray(openTurn_, table_.hands[each] | std::views::transform(&rules::Card::Code));
  }
  openTurn_ += "],\"forced\":";
  openTurn_ += table_.states[seat] == rules::PlayerState::Discarding ? "true" : "false";
}

// Advance passes 0 for a turn without a card, and such a line has no "action" either. The places
// are those after the move, while the hands in the same line are those before it.
void Match::CloseTurn(int cardCode) {
  openTurn_ += ",\"card\":";
  Append(openTurn_, cardCode);
  openTurn_ += ",\"places\":[";
  for (int seat = 0; seat < rules::kSeats; ++seat) {
    if (seat > 0) openTurn_ += ',';
    AppendArray(openTurn_, table_.board.places[seat]);
  }
  openTurn_ += "]}\n";
  transcript_ += openTurn_;
}

}  // namespace server
