/*
 * Runs the ranking flag as one timed routine that sets the words, then the rig, then the flags
 * that QML watches. `AnimateFor` picks the entry, `AnimateRanking` checks it and starts the
 * routine, and `Reset` ends it.
 */
#include "economy/preview/ranking_flag_state.h"

#include "game/looks/unlockables.h"

namespace {

// The flag of a special item and of one sold only with the pass, among the catalogue's looks.
constexpr int kSpecialLook = 0;
constexpr int kPassLook = 1;

}  // namespace

RankingFlagState::RankingFlagState() : rankingAnimation_(Add<Skeleton>()) {}

void RankingFlagState::AnimateRanking(int index) {
  const auto& flags = Unlockables::Shipped().AnimationsData;
  // An index outside the list leaves the current flag as it is.
  if (index < 0 || size_t(index) >= flags.size()) return;
  ranking_ = Start(RunRanking(flags[size_t(index)]));
}

bool RankingFlagState::AnimateFor(const Item& item) {
  if (!item.IsSpecial && !item.IsSeasonPassOnly) return false;
  AnimateRanking(item.IsSpecial ? kSpecialLook : kPassLook);
  return true;
}

// The routine stops first, or its later steps could show the flag again.
void RankingFlagState::Reset() {
  ranking_.Stop();
  rankingAnimation_->Clear();
  set_rankingShown(false);
  set_textsPlay(false);
}

// `flag` is taken by value because the routine still reads it after each wait.
Routine RankingFlagState::RunRanking(StoreItemsRankingData flag) {
  set_upperTexts({flag.UpperTexts.begin(), flag.UpperTexts.end()});
  set_lowerTexts({flag.LowerTexts.begin(), flag.LowerTexts.end()});
  co_await Seconds(0.1);
  rankingAnimation_->SetRig(flag.Animation);
  co_await Seconds(0.1);
  set_rankingShown(true);
  rankingAnimation_->Play(1, flag.FlagStart);
  co_await Seconds(0.4);
  set_textsPlay(true);
  co_await Seconds(0.2);
  rankingAnimation_->Play(1, flag.FlagLoop, /*loop=*/true);
}
