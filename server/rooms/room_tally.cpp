/*
 * Replays a match's transcript, one JSON line at a time, into counts for the seats, and books them
 * for the players who hold those seats. TallyTranscript keeps the board that the last readable
 * turn left, and CountTurn compares it with the board of the next one, so the lines must be taken
 * in order. Room::CountSeats then pairs the seats with users and passes each count to the book in
 * a task of its own.
 */
#include "server/rooms/room_tally.h"

#include <sstream>

#include "game/rules/action.h"
#include "game/rules/table.h"
#include "server/rooms/room.h"

namespace server {
namespace {

// Gives a board when the array has exactly kSeats rows of kPawnsPerSeat integers, and nullopt for
// any other shape, which TallyTranscript takes as a line that is not a turn.
std::optional<rules::Board> BoardOf(const Json& places) {
  rules::Board board;
  if (!places.is_array() || places.size() != rules::kSeats) return std::nullopt;
  for (int seat = 0; seat < rules::kSeats; ++seat) {
    const Json& row = places[seat];
    if (!row.is_array() || row.size() != rules::kPawnsPerSeat) return std::nullopt;
    for (int index = 0; index < rules::kPawnsPerSeat; ++index) {
      if (!row[index].is_number_integer()) return std::nullopt;
      board.places[seat][index] = row[index].get<int>();
    }
  }
  return board;
}

// Kills and ruins are read from how the other seats' pawns moved between the two boards, swaps and
// burns from the action itself.
void CountTurn(SeatTally& tally, int seat, const rules::Board& before, const rules::Board& after,
               const rules::Action& action, int value) {
  // The value is an index here; TallyTranscript has checked that it lies from kAce to kKing.
  ++tally.cardsPlayed[value];
  for (int other = 0; other < rules::kSeats; ++other) {
    if (other == seat) continue;
    for (int index = 0; index < rules::kPawnsPerSeat; ++index) {
      const int was = before.places[other][index], is = after.places[other][index];
      // A pawn that was in its base before the turn is no kill, so one sent home counts in that
      // turn alone.
      if (was != rules::IN_BASE && is == rules::IN_BASE) {
        ++(rules::SameTeam(other, seat) ? tally.friendlyKills : tally.enemyKills);
      }
      // A pawn walked by an opponent does not turn into its lane, but on round the ring.
      if (value == rules::kFive && !rules::SameTeam(other, seat) && rules::OnRing(was) &&
          rules::OnRing(is) && is < was) {
        // A fall in the place number marks the walk past the end of the ring's numbering: from 9
        // to 3 counts, from 3 to 8 does not.
        ++tally.ruins;
      }
    }
  }
  using enum rules::MovementMessageType;
  if (value == rules::kJack && action.type == Teleport) ++tally.swaps;
  if (action.type == DiscardFromOpponent || action.type == DiscardQueen) ++tally.burns;
}

}  // namespace

std::array<SeatTally, rules::kSeats> TallyTranscript(const std::string& transcript) {
  std::array<SeatTally, rules::kSeats> tallies{};
  std::istringstream lines(transcript);
  std::string line;
  // An empty transcript gives zeros for each seat.
  if (!std::getline(lines, line)) return tallies;
  const Json heading = ParseJson(line);
  // The opening position is rebuilt from the heading's two flags, so that the first turn has a
  // board to be compared with.
  rules::Board board =
      rules::Table::Opening(Flag(heading, "complex"), Flag(heading, "quick")).board;
  while (std::getline(lines, line)) {
    const Json turn = ParseJson(line);
    const std::optional<rules::Board> after = BoardOf(Child(turn, "places"));
    if (!after) continue;  // The line of the winner.
    const std::int64_t seat = Integer(turn, "seat", -1);
    // Drops the last digit of the card: 53 and 51 both have the value 5.
    const std::int64_t value = Integer(turn, "card") / 10;
    const Json& list = Child(turn, "action");
    std::optional<rules::Action> action;
    if (list.is_array()) action = rules::Decode(list.get<std::vector<int>>());
    // A turn that fails a check here, or was forced, adds nothing to the tally.
    if (action && seat >= 0 && seat < rules::kSeats && value >= rules::kAce &&
        value <= rules::kKing && !Flag(turn, "forced")) {
      CountTurn(tallies[seat], int(seat), board, *after, *action, int(value));
    }
    // Moves on for uncounted turns too; otherwise the next counted turn would be credited with
    // their kills.
    board = *after;
  }
  return tallies;
}

// A seat counts for the player who holds it at the end, or who dropped from it and may come back;
// at a paid table only one who paid for it.
void Room::CountSeats(int winningParity) {
  const bool friendly = settings_.lobbyType == LobbyType::Friendly;
  if (!book_ || (!friendly && !IsPaid())) return;
  const std::array<SeatTally, rules::kSeats> tallies = TallyTranscript(match_.Transcript());
  for (int seat = 0; seat < rules::kSeats; ++seat) {
    // The first user in `users_` who matches is taken, and one without a uid is passed over.
    const auto holder = std::ranges::find_if(users_, [&](const User& user) {
      return !user.uid.empty() && (seats_[seat].ownerId == user.sessionId ||
                                   seats_[seat].previousOwnerId == user.sessionId);
    });
    if (holder == users_.end() || (!friendly && paidUids_[seat] != holder->uid)) continue;
    // Partners sit on seats of the same parity: with a winningParity of 0, seats 0 and 2 have won.
    MatchCount count{.tally = tallies[seat],
                     .friendly = friendly,
                     .quick = settings_.lobbyType == LobbyType::QuickMode,
                     .won = seat % 2 == winningParity,
                     .tierId = friendly ? "" : Text(settings_.options, "TierId")};
    // The task holds its own book, uid and count, so it refers to neither the room nor the user
    // when it runs.
    Book([book = book_, uid = holder->uid, count = std::move(count)] { book->Count(uid, count); });
  }
}

}  // namespace server
