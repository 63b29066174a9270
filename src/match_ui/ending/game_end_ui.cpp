/*
 * Plays the end screen as timed routines over view state. `ShowEndScreen` keeps the result and
 * starts `Present`, which waits a frame, fills the view and then reveals the gold and the level
 * bar, each on its own delay. `AfterRewarded` runs the reward box as a separate routine.
 */
#include "match_ui/ending/game_end_ui.h"

#include "app/audio_manager.h"
#include "backend/firebase_remote_config_client.h"
#include "economy/ads/mediation_advertisments_base.h"
#include "engine/tween.h"
#include "game/match_setup.h"
#include "match_ui/ending/result_texts.h"

namespace {

constexpr double RewardAnimationDelay = 0.7;
// When the view has brought the level bar in.
constexpr double kLevelBarArrives = 1.3;

}  // namespace

GameEndUI::GameEndUI(const QVariantList& seatPanels) : Screen(Layer::Popup, false) {
  players_ = seatPanels;
  levelBar_ = Add<LevelBar>();
}

void GameEndUI::ShowEndScreen(Result result) {
  result_ = std::move(result);
  Start(Present());
}

Routine GameEndUI::Present() {
  co_await NextFrame();
  set_won(result_.won);
  set_spectating(result_.spectating);
  set_paid(MatchSetup::Current().tier && !result_.spectating);
  set_enemyKills(EnemyKillsText(result_.enemyKills));
  set_friendlyKills(FriendlyKillsText(result_.friendlyKills));
  set_gold(double(result_.gold));
  // An empty callback also means no offer.
  set_offersAd(result_.watchAdCallback && Ads::Instance()->IsRewardedAdAvailable() &&
               !RemoteValues::InterstitialRewardedEnabled);
  BringToFront();
  // It would take the match's last frame a few frames' time to make.
  MakeViewOverFrames();
  set_shown(true);
  if (!spectating()) AudioManager::PlaySFX(won() ? "sfx/win" : "sfx/lose");

  // Scheduled apart from this routine, which ends just below when there is no gold; the bar fills
  // either way.
  if (paid()) After(kLevelBarArrives, [this] { Start(levelBar_->FillExpText()); });
  if (gold() <= 0) co_return;
  co_await Seconds(RewardAnimationDelay);
  set_goldRevealed(true);
  AudioManager::PlaySFX(AudioManager::RewardReveal);
}

void GameEndUI::WatchAd() {
  // Withdrawn before the callback runs, so the offer is already gone while the advert is handled.
  set_offersAd(false);
  result_.watchAdCallback();
}

void GameEndUI::AfterRewarded(int rewardValue) { Start(OpenBox(rewardValue)); }

// The box is closed at 0.5 seconds, open at 1.5, counts from 2 and goes at 3.5.
Routine GameEndUI::OpenBox(int rewardValue) {
  set_box(Box::Coming);
  co_await Seconds(0.5);
  set_box(Box::Closed);
  co_await Seconds(1);
  set_box(Box::Open);
  AudioManager::PlaySFX(AudioManager::BoxReveal);
  co_await Seconds(0.5);
  // A second reward adds to what the box already shows.
  Tween::To(boxCoins_property(), boxCoins() + rewardValue, 0.6);
  co_await Seconds(1.5);
  set_box(Box::Away);
}
