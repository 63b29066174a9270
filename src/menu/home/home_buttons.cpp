// Where each button of the home screen leads, and from which level on.

#include "app/game_statics.h"
#include "app/online_manager.h"
#include "base/catalogue/game_data.h"
#include "economy/rewarded_gifts/rewarded_gifts.h"
#include "framework/panels/level_parents.h"
#include "framework/panels/queuing_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/translation.h"
#include "menu/challenge_pass/battle_pass_manager.h"
#include "menu/coming_soon/coming_soon.h"
#include "menu/events/events_panel.h"
#include "menu/home/home_panel.h"
#include "menu/home/online_modes.h"
#include "menu/locks/features.h"
#include "menu/nav/nav_bar.h"
#include "social/chat/new_chat_ui_system.h"
#include "social/profile/profile_panel.h"
#include "store/offers_popup/offers_panel.h"

// Run from the start-up, which reads the season pass button's lock straight afterwards. Until this
// has run, no button has its action.
void HomePanel::WireButtons() {
  const auto wire = [this](HomeButton* button, std::function<void()> action) {
    button->action = {this, std::move(action)};
  };
  // A locked button gets the level and the text's key in place of an action, and the filled key is
  // what makes `IsLocked()` true. An open button keeps its key empty. The lock is decided here and
  // not tested again at the press.
  const auto gate = [&](HomeButton* button, int level, const QString& unlockText,
                        std::function<void()> action) {
    if (!IsLockedUntil(level)) return wire(button, std::move(action));
    button->set_unlockLevel(level);
    button->set_unlockText(unlockText);
  };
  // A copy, so the levels do not depend on the catalogue staying alive after this line.
  const FeatureUnlockLevels levels = MenuCatalogue()->UnlockLevels;

  gate(friendlyButton_, levels.OnlineMode, "Unlock-Online", OnlineModes::PressFriendly);
  // Has no level gate: a player still due guidance is led to the guided lobby by the press itself.
  wire(competitiveButton_, OnlineModes::PressCompetitive);
  gate(quickModeButton_, levels.QuickMode, "Unlock-Quick-Mode", OnlineModes::PressQuickMode);
  gate(dailyRewardButton_, levels.YourGift, "Unlock-Gifts", [] {
    // The panel is looked up at the press, not at the wiring, and without one the press does
    // nothing.
    if (auto* gifts = LevelThreeParent::Get<RewardedGifts>()) gifts->Present();
  });
  // Opens with the store's tab, so that the door and the tab never disagree.
  gate(storeButton_, levels.Store, "Unlock-Store", [] { NavBar::Instance()->GoToStore(); });
  gate(offersButton_, levels.Offers, "Unlock-Offers", [] {
    OnlineManager::LogEvent("viewed_offer");
    if (auto* offers = LevelThreeParent::Get<OffersPanel>()) offers->Present();
  });
  // The present state is read once, and the subscription then follows later changes. Without the
  // first read the dot would wait for the next change.
  if (auto* offers = LevelThreeParent::Get<OffersPanel>()) {
    offersButton_->set_indicator(offers->Indicator());
    OffersPanel::IndicatorChanged.Subscribe(
        this, [this](bool shown) { offersButton_->set_indicator(shown); });
  }
  gate(battlePassButton_, levels.Challenges, "Unlock-Challenges", [this] { OpenChallenges(); });
  gate(eventsButton_, levels.Events, "Unlock-Events", [this] { OpenEvents(); });
  gate(seasonPassButton_, levels.SeasonPass, "Unlock-Pass", [this] { OpenSeasonPass(false); });
  wire(profileButton_, ProfilePanel::Open);
  wire(chatButton_, NewChatUISystem::Open);
}

void HomePanel::OpenChallenges() { BattlePassManager::Open(); }

void HomePanel::OpenEvents() {
  // Mini-games count as well, so the notice appears when neither an event nor a mini-game is
  // active.
  if (!EventsPanel::AnyActive()) {
    return GenericPopUp::Notice({}, Translation::Get("No_Active_Event")).Show();
  }
  if (auto* tab = LevelTwoParent::Get<EventsPanel>()) tab->Open();
}
