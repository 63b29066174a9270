#include "menu/locks/features.h"

#include "account/player/pelmora_player.h"
#include "app/catalogue/game_data.h"
#include "app/game_statics.h"
#include "backend/firebase_remote_config_client.h"

namespace {

using Levels = FeatureUnlockLevels;

// In the order of their tiles.
constexpr std::pair<const char*, int Levels::*> kFeatures[] = {
    {"Chat", &Levels::Chat},
    {"Challenges", &Levels::Challenges},
    {"Complex", &Levels::Complex},
    {"QuickMode", &Levels::QuickMode},
    {"Currencies", &Levels::Currencies},
    {"Store", &Levels::Store},
    {"YourGift", &Levels::YourGift},
    {"OfflineMode", &Levels::OfflineMode},
    {"OnlineMode", &Levels::OnlineMode},
    {"Events", &Levels::Events},
    {"Leaderboard", &Levels::Leaderboard},
    {"Offers", &Levels::Offers},
    {"Exchange", &Levels::Exchange},
    {"SeasonPass", &Levels::SeasonPass},
};

}  // namespace

std::shared_ptr<const GameData> MenuCatalogue() {
  return GameStatics::GameData ? GameStatics::GameData : std::make_shared<GameData>();
}

bool IsLockedUntil(int unlockLevel) {
  return RemoteValues::EnableOnboarding && PelmoraPlayer::Stats().Level() < unlockLevel;
}

void NewFeatures::Announce(int from, int to) {
  const auto opened = [=](int level) { return from < level && level <= to; };
  const auto note = [](const QString& feature) {
    if (!active_.contains(feature)) active_ << feature;
    // A claim that failed is tried again, and its tiles are still waiting then.
    if (!tiles_.contains(feature)) tiles_ << feature;
  };
  const auto catalogue = MenuCatalogue();
  for (const auto& [feature, level] : kFeatures) {
    if (opened(catalogue->UnlockLevels.*level)) note(feature);
  }
  if (std::ranges::any_of(catalogue->Tiers, opened, &Tier::UnlockLevel)) note("Tier");
}
