#include "game/rules/seven_split.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "game/rules/action.h"
#include "game/rules/card.h"
#include "game/rules/card_rules.h"
#include "game/rules/moves.h"

namespace rules {
namespace {

class Search {
 public:
  Search(const Board& board, int seat)
      : board_(board), seat_(seat), onTheWay_(board.NotFinishedPawns(board.MovedSeat(seat))) {}

  std::vector<SevenCandidate> Run() && {
    if (onTheWay_.size() == 1) {
      TryLonePawn(onTheWay_.front());
    } else {
      TryPairs();
      PruneImmobileCandidates();
      SettleLeastShares();
    }
    return std::move(found_);
  }

 private:
  int Reach(PawnId pawn) const { return CanMove(board_, pawn, kSeven, seat_); }
  bool Walks(PawnId pawn, int steps) const { return CanWalk(board_, pawn, steps, seat_); }

  void Record(PawnId pawn, int minSteps) {
    const auto known = std::ranges::find(found_, pawn, &SevenCandidate::pawn);
    if (known == found_.end()) {
      found_.push_back({pawn, minSteps});
    } else {
      known->minSteps = std::min(known->minSteps, minSteps);
    }
  }

  void RecordIfItWalks(PawnId pawn, int minSteps) {
    if (Walks(pawn, minSteps)) Record(pawn, minSteps);
  }

  void TryLonePawn(PawnId pawn) {
    const int reach = Reach(pawn);
    if (reach == kSeven) return Record(pawn, 0);

    const bool isLast = board_.FinishedCount(pawn.seat) == kPawnsPerSeat - 1;
    if (!isLast || board_.Won(seat_) || reach != board_.StepsToFinish(pawn)) return;
    for (const PawnId partners : board_.NotFinishedPawns(PartnerOf(seat_))) {
      if (Walks(partners, kSeven - reach)) return Record(partners, 0);
    }
  }

  void TryPairs() {
    for (std::size_t i = 0; i < onTheWay_.size(); ++i) {
      const PawnId front = onTheWay_[i];
      if (Reach(front) == 0) continue;
      RecordIfItWalks(front, kSeven);
      for (std::size_t j = onTheWay_.size() - 1; j > i; --j) {
        const bool split = j == i + 1 && TryFollowing(front, onTheWay_[j]);
        if (!split) CheckUnrelatedPawns(front, onTheWay_[j]);
      }
    }
  }

  void CheckUnrelatedPawns(PawnId a, PawnId b) {
    if (Reach(a) + Reach(b) < kSeven) return;
    RecordIfItWalks(a, kSeven - Reach(b));
    RecordIfItWalks(b, kSeven - Reach(a));
  }

  // Hands the steps out one by one: to the rear pawn while it can take them, to the front pawn
  // when it must make room. False unless the rear pawn needed that room and all seven were placed.
  bool TryFollowing(PawnId front, PawnId rear) {
    int frontShare = 0;
    int rearShare = 0;
    bool usedTheRoom = false;
    bool frontInLane = InLane(board_[front]);
    for (int pass = 0; pass < kSeven; ++pass) {
      if (frontShare == 0) {
        if (Walks(rear, rearShare + 1)) {
          ++rearShare;
        } else {
          frontShare = 1;
        }
        continue;
      }
      const std::vector<PawnPlace> places = PlacesAfter(front, frontShare, frontInLane, rear);
      if (CanMoveIf(board_, rear, rearShare + 1, seat_, places) == rearShare + 1) {
        ++rearShare;
        usedTheRoom = true;
      } else if (usedTheRoom && Walks(front, frontShare + 1)) {
        ++frontShare;
      } else {
        return false;
      }
    }
    if (!usedTheRoom) return false;

    RecordIfItWalks(front, frontShare);
    const int rest = kSeven - Reach(front);
    if (Walks(rear, rest) && !LandsOnOwnPawn(rear, rest)) Record(rear, rest);
    return true;
  }

  // Where the pawns other than `rear` would roughly stand once `front` has walked its share.
  // `inLane` lasts from one pass to the next, and entering the lane costs an extra step until then.
  std::vector<PawnPlace> PlacesAfter(PawnId front, int share, bool& inLane, PawnId rear) const {
    int cell = board_.PlaceOf(front).place;
    for (int step = 0; step < share; ++step) {
      if (cell != TargetCell(front.seat)) {
        cell = WrapCell(cell + 1);
      } else if (std::exchange(inLane, true)) {
        cell = 0;
      }
    }
    std::vector<PawnPlace> places{{cell, inLane, true}};
    for (const PawnId other : onTheWay_) {
      if (other != front && other != rear) places.push_back(board_.PlaceOf(other));
    }
    return places;
  }

  bool LandsOnOwnPawn(PawnId pawn, int steps) const {
    const int landing = GetExpectedPlace(board_, pawn, steps, seat_);
    const std::optional<PawnId> there = board_.PawnOn(GetGlobalPlaceAt(pawn.seat, landing).place);
    return there && board_.MovedSeat(there->seat) == seat_;
  }

  void PruneImmobileCandidates() {
    std::erase_if(found_, [this](const SevenCandidate& found) { return !Walks(found.pawn, 1); });
  }

  // The search above guesses where the pawns will stand, and now and then guesses wrong. So the
  // least share of each candidate is raised until the rest can really be walked after it.
  void SettleLeastShares() {
    std::erase_if(found_, [this](SevenCandidate& found) {
      const std::optional<int> least = LeastWorkingShare(found);
      if (least > std::max(found.minSteps, 1)) found.minSteps = *least;
      return !least;
    });
  }

  std::optional<int> LeastWorkingShare(const SevenCandidate& found) const {
    const int most = Reach(found.pawn);
    for (int share = std::max(found.minSteps, 1); share <= most; ++share) {
      if (share == kSeven || RestCanBeWalked(found.pawn, share)) return share;
    }
    return std::nullopt;
  }

  // As the card plays it: the rest goes to another pawn, or to the same one when none other can.
  bool RestCanBeWalked(PawnId pawn, int share) const {
    Action walk{.type = MovementMessageType::Move};
    Places places = board_.places[pawn.seat];
    places[pawn.index] = GetExpectedPlace(board_, pawn, share, seat_);
    walk.blocks.push_back({pawn.seat, places});
    return !MovablePawns(AfterAction(board_, walk, Card{kSeven}), seat_, kSeven - share).empty();
  }

  const Board& board_;
  const int seat_;
  const PawnIds onTheWay_;
  std::vector<SevenCandidate> found_;
};

}  // namespace

std::vector<SevenCandidate> SevenCandidates(const Board& board, int seat) {
  return Search(board, seat).Run();
}

}  // namespace rules
