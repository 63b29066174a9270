/*
 * Keeps the wallet counters in step with the player's stats and decides when they are seen. Each
 * stats update runs through ShowWallet without the instant flag, while Init uses it for the first
 * fill and hides the wallet below the unlock level. Remembered balances give each change its
 * starting number. FlyIn is the other way in, bringing the counters on one by one.
 */
#include "menu/nav/top_bar.h"

#include "account/player/pelmora_player.h"
#include "base/catalogue/game_data.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/feedback_manager.h"
#include "framework/text/language.h"
#include "menu/locks/features.h"
#include "menu/nav/nav_bar.h"
#include "store/tab/store_panel_new.h"

namespace {

constexpr double kPauseSeconds = 1;
constexpr double kFlightSeconds = 0.5;
constexpr double kStaggerSeconds = 0.25;

}  // namespace

void TopBar::OnCreate() {
  PelmoraPlayer::PlayerStatsUpdated.Subscribe(this, [this] { ShowWallet(/*instant=*/false); });
}

void TopBar::Init() {
  ShowWallet(/*instant=*/true);
  set_currencyShown(!IsLockedUntil(MenuCatalogue()->UnlockLevels.Currencies));
}

void TopBar::ShowWallet(bool instant) {
  const ProfileStats& stats = PelmoraPlayer::Stats();
  UpdateCoins(stats.Coins, instant);
  UpdateGems(stats.Gems, instant);
  UpdateVoice(stats.VoiceTickets);
}

void TopBar::UpdateCoins(qint64 coins, bool instant) {
  // The exchange stores the new balance and hands over the old one: from 120 to 150, the call gets
  // 120 and 150, and 150 is kept for next time.
  FeedbackManager::UpdateNumbers(std::exchange(PreviousCoins, coins), coins, coinsCount_, instant);
}

void TopBar::UpdateGems(qint64 gems, bool instant) {
  FeedbackManager::UpdateNumbers(std::exchange(PreviousGems, gems), gems, gemCount_, instant);
}

// In Arabic a count badge takes the times sign before the number, as the store writes its amounts.
void TopBar::UpdateVoice(int tickets) {
  set_voiceCount(Format(Language::IsArabic() ? QString::fromUtf8("×{0}") : "{0}x", tickets));
}

void TopBar::PressCoins() {
  // The coins lead to the store's first page, unless the store is showing already.
  if (auto* store = LevelOneParent::Get<StorePanelNew>(); store && !store->activeInHierarchy()) {
    store->CategoryButtonToBeShown = 0;
  }
  NavBar::Instance()->GoToStore();
}

Routine TopBar::FlyIn() {
  const std::array counters = {coinsArrival_property(), gemArrival_property(),
                               voiceArrival_property()};
  // Moved away before the wallet is shown, or the counters would first appear in place.
  for (const Property<double>& arrival : counters) arrival.set(this, kAway);
  set_currencyShown(true);
  co_await Seconds(kPauseSeconds);
  for (const Property<double>& arrival : counters) {
    arrival.set(this, 0);
    // A flight outlasts the stagger, so flights overlap: they start at 1, 1.25 and 1.5 seconds,
    // and the last lands at 2.
    Tween::To(arrival, 1, kFlightSeconds);
    co_await Seconds(kStaggerSeconds);
  }
}
