#include "tools/selfplay/self_play.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <concepts>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <ranges>
#include <sstream>
#include <string_view>
#include <utility>

#include "app/game_statics.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "game/match_events.h"
#include "game/match_statics.h"
#include "tools/selfplay/table_snapshot.h"

namespace {

using Line = nlohmann::ordered_json;

// The longest turn, a deal and a slow bot's split Seven, takes a quarter of this.
constexpr double kHangSeconds = 60;
constexpr int kEndlessTurns = 20'000;

Line OpeningLine(const SelfPlayMatch& match) {
  Line line{{"seed", match.seed}, {"complex", match.complex}, {"quick", match.quick}};
  for (int seat = 0; seat < rules::kSeats; ++seat) line["start"].push_back(rules::StartCell(seat));
  for (int seat = 0; seat < rules::kSeats; ++seat)
    line["target"].push_back(rules::TargetCell(seat));
  return line;
}

// The turn lines are written by hand, as JSON would write them: there is one for every turn of
// every match, and building a JSON value for each cost a fifth of a whole self-play run.
class LineWriter {
 public:
  LineWriter& operator<<(std::string_view text) {
    line_ += text;
    return *this;
  }
  LineWriter& operator<<(int number) {
    std::array<char, 12> digits;
    const auto end = std::to_chars(digits.begin(), digits.end(), number).ptr;
    line_.append(digits.begin(), end);
    return *this;
  }
  // A list of numbers, or of lists of them.
  template <std::ranges::range Values>
    requires(!std::convertible_to<const Values&, std::string_view>)
  LineWriter& operator<<(const Values& values) {
    line_ += '[';
    bool first = true;
    for (const auto& value : values) {
      if (!std::exchange(first, false)) line_ += ',';
      *this << value;
    }
    line_ += ']';
    return *this;
  }
  void WriteTo(std::ostream& out) {
    line_ += '\n';
    out.write(line_.data(), static_cast<std::streamsize>(line_.size()));
  }

 private:
  std::string line_;
};

// One turn's line: who played, from which hands, which card, and where the pawns then stood.
struct TurnLine {
  int turn = 0;
  int seat = 0;
  std::vector<std::vector<int>> hands;
  bool forced = false;
  int card = 0;

  void WriteTo(std::ostream& out, const rules::Table& after) const {
    LineWriter line;
    line << "{\"turn\":" << turn << ",\"seat\":" << seat << ",\"hands\":" << hands
         << ",\"forced\":" << (forced ? "true" : "false") << ",\"card\":" << card
         << ",\"places\":" << after.board.places << "}";
    line.WriteTo(out);
  }
};

// Every card is in exactly one place: the deck, a hand or the pile.
bool HoldsAllCards(const Deck& deck) {
  const auto onPile = [](const Card* card) { return card->shown() && !card->IsInHand(); };
  auto count = deck.index + std::ranges::count_if(deck.originalCards, onPile);
  for (const Player* seat : Player::All()) count += std::ssize(seat->handCards);
  return count == rules::kDeckSize;
}

// Writes a turn's line once its kills have landed, and checks the table it left.
class Scribe : public Component {
 public:
  Scribe(const GameManager& game, std::ostream& out) : game_(game), out_(out) {
    MatchEvents::SeatsPlaced.Subscribe(this, [] { Player::At(0)->SetControlledByAI(true); });
    MatchEvents::TurnOpening.Subscribe(this, [this](Player* seat) { OpenTurn(*seat); });
    MatchEvents::CardEnded.Subscribe(this, [this](Card* card) {
      if (turn_) turn_->card = card->face().Code();
    });
    MatchEvents::GameOver.Subscribe(this, [this](bool seatZeroWon) {
      CloseTurn();
      out_ << Line{{"winner", seatZeroWon ? 0 : 1}} << '\n';
    });
  }

  std::string error;
  double lastTurnAt = 0;

 private:
  void OpenTurn(const Player& seat) {
    if (turn_) CloseTurn();
    lastTurnAt = Clock::Time();
    turn_ = TurnLine{.turn = game_.turnCount(),
                     .seat = seat.playerIndex,
                     .hands = HandCodesNow(),
                     .forced = seat.state == PlayerState::Discarding};
  }

  void CloseTurn() {
    const rules::Table table = SnapshotOf(game_);
    if (turn_) {
      turn_->WriteTo(out_, table);
    } else {
      LineWriter line;
      line << "{\"places\":";
      line << table.board.places << "}";
      line.WriteTo(out_);
    }
    if (!table.IsSound() || !HoldsAllCards(*game_.deck())) error = "the table is unsound";
  }

  // The hands as `HandCodes` of the table gives them, without the rest of the table.
  static std::vector<std::vector<int>> HandCodesNow() {
    std::vector<std::vector<int>> hands(rules::kSeats);
    for (const Player* seat : Player::All()) {
      std::vector<int>& codes = hands.at(seat->playerIndex);
      for (const Card* card : seat->handCards) codes.push_back(card->face().Code());
    }
    return hands;
  }

  const GameManager& game_;
  std::ostream& out_;
  std::optional<TurnLine> turn_;
};

MatchSetup SetUpTraining(const SelfPlayMatch& match) {
  Random::SeedAll(match.seed);
  GameStatics::ResetValues();
  // Plain marbles for everybody, as offline: nobody is there to see particles.
  return MatchSetup(
      {.lobby = match.quick ? MatchStatics::LobbyType::QuickMode : MatchStatics::LobbyType::None,
       .complex = match.complex,
       .offline = true,
       .botsWearLocalLooks = true});
}

}  // namespace

SelfPlayResult PlayMatch(const SelfPlayMatch& match, std::ostream& transcript) {
  const Engine engine;
  const GameManager& game = *World::Scene()->Add<GameManager>(SetUpTraining(match));
  Scribe& scribe = *World::Scene()->Add<Scribe>(game, transcript);

  transcript << OpeningLine(match) << '\n';
  const int differencesBefore = GameManager::tableDifferences;
  while (!game.gameOver && scribe.error.empty()) {
    Engine::Step(match.frame);
    if (Clock::Time() - scribe.lastTurnAt > kHangSeconds) scribe.error = "the match hangs";
    if (game.turnCount() > kEndlessTurns) scribe.error = "the match does not end";
    if (GameManager::tableDifferences != differencesBefore) {
      scribe.error = "a turn left the table apart from the rules'";
    }
  }
  if (!scribe.error.empty()) scribe.error += " at turn " + std::to_string(game.turnCount());
  return {scribe.error, Clock::Time()};
}

std::uint64_t Signature(std::uint64_t matchesPerMode, std::uint64_t firstSeed, std::string& error) {
  // 64-bit FNV-1a: the same on every machine, unlike the standard library's hash.
  std::uint64_t hash = 14695981039346656037ULL;
  for (const bool complex : {false, true}) {
    for (const bool quick : {false, true}) {
      for (std::uint64_t seed = firstSeed; seed < firstSeed + matchesPerMode; ++seed) {
        std::ostringstream transcript;
        const std::string wrong = PlayMatch({seed, complex, quick}, transcript).error;
        if (!wrong.empty() && error.empty()) error = "seed " + std::to_string(seed) + ": " + wrong;
        for (const char byte : transcript.str()) {
          hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
        }
      }
    }
  }
  return hash;
}
