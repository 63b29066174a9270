// How a pawn changes its place, and what comes of it.

#include "game/board/pawn.h"

#include <algorithm>

#include "engine/text.h"
#include "framework/library/vl_debug_logger.h"
#include "game/board/base.h"
#include "game/cards/card.h"
#include "game/game_manager.h"
#include "game/match_events.h"
#include "game/match_statics.h"
#include "game/rules/moves.h"
#include "game/seats/player.h"

namespace {

constexpr double kStepTime = 0.185;
// Slightly under kStepTime, so a glide on the ring ends 0.01 seconds before the next step begins.
constexpr double kRingGlideTime = 0.175;
constexpr double kLaneGlideTime = 0.39;
constexpr double kJumpTime = 0.5;
constexpr double kQuickOpeningTime = 3.4;

GameManager& Game() { return *GameManager::Instance(); }

// The board numbers its seats by screen place, hence localIndex and not playerIndex.
int Mover() { return GameManager::CurrentPlayer()->localIndex; }

int ActiveCardValue() { return Game().activeCard() ? Game().activeCard()->value : 0; }

// A walk without a card sweeps nothing.
rules::Card ActiveCardFace() {
  return Game().activeCard() ? Game().activeCard()->face() : rules::Card{};
}

// Bots show their feelings among friends only.
void React(const Player& seat, Expression expression) {
  if (seat.controlledByAI() && Game().InFriendlyLobby()) {
    MatchEvents::BotReacted.Raise(expression, seat.playerIndex);
  }
}

}  // namespace

Pawn* Pawn::Of(rules::PawnId id) { return Game().bases[id.seat]->unSortedPawns[id.index]; }

std::vector<Pawn*> Pawn::Of(const rules::PawnIds& ids) {
  std::vector<Pawn*> pawns;
  for (const rules::PawnId id : ids) pawns.push_back(Of(id));
  return pawns;
}

std::vector<Pawn*> Pawn::GetAllPawns() {
  std::vector<Pawn*> pawns;
  for (const Base* base : Game().bases) {
    std::ranges::copy(base->unSortedPawns, std::back_inserter(pawns));
  }
  return pawns;
}

std::vector<Pawn*> Pawn::GetAllActivePawns() {
  const rules::Board board = Game().board();
  rules::PawnIds ids;
  for (int seat = 0; seat < rules::kSeats; ++seat) {
    std::ranges::copy(board.ActivePawns(seat), std::back_inserter(ids));
  }
  return Of(ids);
}

std::vector<Pawn*> Pawn::GetAllNotReachedPawns() { return Of(Game().board().RingPawns()); }

// The pawn starts out at rest, with both places equal, and is put on its spot without a glide.
Pawn::Pawn(Base& base, int index, int localPlace)
    : base_(base), index_(index), localPlace_(localPlace), desiredPlace_(localPlace) {
  setObjectName(QString("%1 %2").arg(base.objectName()).arg(index));
  effects_ = Add<PawnEffects>(*this);
  set_position(Spot());
}

rules::PawnId Pawn::id() const { return {base_.screenSeat(), index_}; }

rules::PawnPlace Pawn::pawnPlace() const { return base_.GetGlobalPlaceAt(localPlace_); }

int Pawn::CanMove(int steps) const { return rules::CanMove(Game().board(), id(), steps, Mover()); }

bool Pawn::Move(int steps, CallBack done) {
  // One flag serves the whole table, so a walk of any pawn blocks this one. Walk raises it and
  // lowers it again.
  if (Game().pawnMoving) {
    VlDebugLogger::General().LogWarning(
        Format("{0}:{1}: Trying to move more than once! [pawn={2} steps={3} cardActive={4}]",
               "Pawn", "Move", objectName(), steps,
               ActiveCardValue() ? QString::number(ActiveCardValue()) : "null"));
    return false;
  }
  desiredPlace_ = rules::GetExpectedPlace(Game().board(), id(), steps, Mover());
  // The victims are picked before the first step, from the table as it stands, and Attack then
  // works through them along the way.
  victims_ = VictimsOfGoingTo(desiredPlace_, rules::MovementMessageType::Move);

  const bool pastItsLane = !rules::SameTeam(id().seat, Mover()) && desiredPlace_ < localPlace_;
  if (pastItsLane && GameManager::CurrentPlayer()->mine()) {
    MatchEvents::Counted.Raise(MatchCounter::Ruiner);
  }
  // Sending the move now lets the other devices walk it at the same time as this one.
  if (Card* card = Game().activeCard(); card && card->value != rules::kSeven) {
    card->EndActive();
  }
  Start(Walk(steps, std::move(done)));
  return true;
}

void Pawn::MoveTo(int target, CallBack done) {
  // There is no path to walk into or out of the base, so these cases jump. `done` then runs at
  // once, without waiting for the glide, and also when the pawn already stands on the target and
  // nothing happens.
  if (target == localPlace_ || target == rules::IN_BASE || localPlace_ == rules::IN_BASE) {
    Teleport(base_.GetGlobalPlaceAt(target));
    return done();
  }
  desiredPlace_ = target;
  victims_ = VictimsOfGoingTo(target, rules::MovementMessageType::Move);
  const int steps = rules::StepsBetween(localPlace_, target).value();
  Start(Walk(steps, std::move(done)));
}

std::vector<Pawn*> Pawn::VictimsOf(const rules::Action& unit) {
  std::vector<Pawn*> victims = Of(rules::Victims(Game().board(), unit, ActiveCardFace()));
  std::erase_if(victims, &Pawn::aboutToWalk);
  return victims;
}

std::vector<Pawn*> Pawn::VictimsOfGoingTo(int target, rules::MovementMessageType type) const {
  rules::Places places = Game().board().places[id().seat];
  // The rules are asked about a copy of the seat's places in which this pawn alone has moved, so
  // the real board is left as it is.
  places[index_] = target;
  return VictimsOf({.type = type, .blocks = {{id().seat, places}}});
}

// Walks to `desiredPlace_`, which also says whether the way turns into the lane.
Routine Pawn::Walk(int steps, CallBack done) {
  // A pawn that is already in its lane and moves further up it does not count as entering, so it
  // does not celebrate twice.
  const bool entersLane = rules::OnRing(localPlace_) && rules::InLane(desiredPlace_);
  Game().pawnMoving = true;
  Game().preview()->HideTrailFor(this);
  set_travelling(true);
  effects_->StartWalk();

  for (int remaining = std::abs(steps); remaining > 0; --remaining) {
    const int next = localPlace_ + (steps > 0 ? 1 : -1);
    if (next == rules::kRingCells && !entersLane) MovedOutFromBase();
    // A walk that ends in the lane counts straight on past the last ring cell. One that ends on
    // the ring has each step wrapped, so at kRingCells it goes on round instead of turning in.
    StepTo(rules::InLane(desiredPlace_) ? next : rules::WrapCell(next), steps < 0);
    // Called at every step and not just the last, so a victim on the way falls as the pawn reaches
    // its cell.
    Attack();
    effects_->Step();
    co_await Seconds(kStepTime);
  }

  effects_->EndWalk();
  set_travelling(false);
  if (entersLane) {
    effects_->Celebrate();
    MatchEvents::PawnCameHome.Raise(this);
  }
  // The flag has to drop before `done`, which may start another walk that Move would otherwise
  // refuse. The test after it reads the flag again to see whether that happened.
  Game().pawnMoving = false;
  done();
  // If that began the rest of a Seven, the move is not sent yet, and that walk ends the match.
  if (!Game().pawnMoving) Game().Win();
}

void Pawn::StepTo(int place, bool backwards) {
  localPlace_ = place;
  GlideHome(rules::InLane(place) ? kLaneGlideTime : kRingGlideTime);
  Face(backwards, kRingGlideTime);
}

void Pawn::JumpTo(int place) {
  // The pawn counts as standing on the target from now on, while the picture takes kJumpTime to
  // follow.
  localPlace_ = desiredPlace_ = place;
  GlideHome(kJumpTime);
  Face(false, kRingGlideTime);
}

bool Pawn::Teleport(rules::PawnPlace place) {
  const int target = base_.GetLocalPlaceAt(place);
  return Teleport(place, VictimsOfGoingTo(target, rules::MovementMessageType::Teleport));
}

bool Pawn::Teleport(rules::PawnPlace place, std::vector<Pawn*> victims) {
  const int target = base_.GetLocalPlaceAt(place);
  if (target == localPlace_) return false;
  victims_ = std::move(victims);
  const bool comesOut = localPlace_ == rules::IN_BASE;
  Game().preview()->HideTrailFor(this);

  JumpTo(target);
  // Attack acts on ring cells alone, so a jump into the base or the lane has no landing to wait
  // for.
  if (rules::OnRing(target)) landing_ = Start(Land());
  effects_->Arrive(comesOut);
  MatchEvents::PawnPlaced.Raise(this);
  return true;
}

Routine Pawn::Land() {
  set_travelling(true);
  effects_->SetTrail(localPlace_ != rules::kStartPlace);
  // As long as the glide of JumpTo, so the victim is sent home when this pawn is seen to arrive.
  co_await Seconds(kJumpTime);
  Attack();
  effects_->SetTrail(false);
  set_travelling(false);
}

// Coming out is an ordinary teleport, so whoever the rules send home from the start cell is sent
// home here too.
void Pawn::Activate() { Teleport(base_.GetGlobalPlaceAt(rules::kStartPlace)); }

void Pawn::Kill() { JumpTo(rules::IN_BASE); }

void Pawn::PlaceAt(int localPlace) {
  // A walk still running would go on stepping from the new place, so it is stopped first.
  Stop();
  JumpTo(localPlace);
}

void Pawn::WalkInEarly(int place, double delay) {
  desiredPlace_ = place;
  Start([=, this]() -> Routine {
    effects_->StartWalk();
    co_await Seconds(delay);
    JumpTo(place);
    effects_->Arrive(false);
    MatchEvents::PawnPlaced.Raise(this);
    // Takes the delay off again, so that pawns with different delays finish together: after waits
    // of 1, 2 and 3 seconds, 2.4, 1.4 and 0.4 seconds are left of the 3.4.
    co_await Seconds(kQuickOpeningTime - delay);
    effects_->EndWalk();
    effects_->Sparkle();
  });
}

void Pawn::Stop() {
  StopRoutines();
  // Kills that the stopped walk or jump still had to make are called off.
  victims_.clear();
  effects_->EndWalk();
  set_travelling(false);
  lockHighlight_ = false;
  HighlightOff();
}

void Pawn::Attack() {
  if (!rules::OnRing(localPlace_)) return;
  for (Pawn* victim : victims_) {
    // Global places are compared, since equal local places of two seats are different cells.
    if (victim->pawnPlace() != pawnPlace()) continue;
    // Erasing inside the loop is sound because the function returns before the loop advances. One
    // arrival therefore kills at most one pawn, and `victim` is a copy of the pointer that
    // outlives its entry.
    std::erase(victims_, victim);
    victim->Kill();
    effects_->Kill();
    MatchEvents::PawnKilled.Raise(this);
    return ReactToKill(*victim);
  }
}

void Pawn::ReactToKill(const Pawn& victim) const {
  // The loss is felt by whoever moves the victim, which is the partner once its seat has won,
  // while `friendly` goes by the seats themselves.
  const Player& loser = *victim.base_.owner();
  const bool friendly = rules::SameTeam(victim.id().seat, id().seat);
  if (loser.mine()) MatchEvents::NoticeShown.Raise(ActionNotice::Kill);
  // Counted for the local player's own turns. A pawn of the same team, even of the same base, goes
  // to FriendMarbles.
  if (Game().currentPlayerIndex() == MatchStatics::PlayerIndex()) {
    MatchEvents::Counted.Raise(friendly ? MatchCounter::FriendMarbles : MatchCounter::EnemyMarbles);
  }
  React(loser, Expression::Sad);
  // When both pawns share a base, loser and killer have the same owner, who has already reacted
  // above.
  if (&victim.base_ != &base_)
    React(*base_.owner(), friendly ? Expression::Sad : Expression::Happy);
}

// Walk calls this at the step onto kRingCells when the walk does not turn from the ring into the
// lane, as when a pawn is taken past its own lane.
void Pawn::MovedOutFromBase() const { React(*base_.owner(), Expression::Angry); }
