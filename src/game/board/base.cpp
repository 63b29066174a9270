/*
 * Ties a fixed place on the screen to the seat that sits there. The board and the geometry are
 * asked by screenSeat_, while players are looked up by baseIndex, and the two can differ. Init
 * seats a player and replaces the pawns, and UpdateMarbles then dresses the pawns that the latest
 * Init made.
 */
#include "game/board/base.h"

#include <algorithm>

#include "game/board/pawn.h"
#include "game/game_manager.h"
#include "game/looks/unlockables.h"
#include "game/match_events.h"
#include "game/match_statics.h"
#include "game/rules/geometry.h"
#include "game/seats/player.h"

namespace {

const MarbleSetStats& MarblesOf(Player& seat) {
  const Unlockables& all = Unlockables::Shipped();
  // A marble set that is not among the shipped ones is shown as the first of them.
  const auto* worn = all.Find<MarbleSetStats>(seat.playerData().marble);
  return worn ? *worn : all.MarbleSets.front();
}

}  // namespace

Base* Base::OfSeat(int seat) {
  const auto& bases = GameManager::Instance()->bases;
  // The seat at the first base tells how the seats are turned against the screen, so `bases` must
  // already be filled and seated.
  return bases[rules::ScreenSeat(seat, bases.front()->baseIndex())];
}

Base::Base(int screenSeat) : screenSeat_(screenSeat) {
  setObjectName(QString("Base%1").arg(screenSeat));
  set_baseIndex(screenSeat);
}

Player* Base::owner() const {
  const bool won = GameManager::Instance()->board().Won(screenSeat_);
  return Player::At(won ? rules::PartnerOf(baseIndex()) : baseIndex());
}

int Base::GetLocalPlaceAt(rules::PawnPlace place) const {
  return rules::GetLocalPlaceAt(screenSeat_, place);
}

rules::PawnPlace Base::GetGlobalPlaceAt(int localPlace) const {
  return rules::GetGlobalPlaceAt(screenSeat_, localPlace);
}

void Base::Init(int seat) {
  set_baseIndex(seat);
  // The list is emptied before the old pawns are destroyed, so it does not hold them while they
  // go.
  std::ranges::for_each(std::exchange(unSortedPawns, {}), &Pawn::Destroy);
  // Without places from the room state, this fills in default ones, so the loop can read four
  // entries either way.
  places.resize(rules::kPawnsPerSeat);
  for (int i = 0; i < rules::kPawnsPerSeat; ++i) {
    unSortedPawns.push_back(Add<Pawn>(*this, i, GetLocalPlaceAt(places[i])));
  }
  places.clear();
}

void Base::UpdateMarbles() {
  const MarbleSetStats& marbles = MarblesOf(*owner());
  for (Pawn* pawn : unSortedPawns) pawn->Dress(marbles);
  // The seat's own player is asked here, not owner(), which would be the partner once the seat has
  // won.
  if (Player::At(baseIndex())->mine()) MatchEvents::LocalBaseSeated.Raise(baseIndex());
}

void Base::QuickModeEffect(int pawn) {
  // The pawn's index doubles as its delay in seconds: pawn 2 sets off after 2 seconds.
  unSortedPawns[pawn]->WalkInEarly(rules::kQuickOpening[pawn], pawn);
}

void Base::StopPawns() { std::ranges::for_each(unSortedPawns, &Pawn::Stop); }

QPointF Base::Center() const {
  // The middle between the first and the last slot, pawns 0 and 3, serves as the centre.
  const auto slot = [this](int pawn) { return OnTable(rules::SlotPoint(screenSeat_, pawn)); };
  return (slot(0) + slot(rules::kPawnsPerSeat - 1)) / 2;
}

QPointF Base::StartPoint() const {
  return OnTable(rules::CellPoint(rules::StartCell(screenSeat_)));
}

QVariantList Base::LanePoints() const {
  QVariantList points;
  for (int cell = 0; cell < rules::kLaneCells; ++cell) {
    points.append(OnTable(rules::LanePoint(screenSeat_, cell)));
  }
  return points;
}
