/*
 * Builds the tiles of a reveal: the constructors settle picture, words and sound, and `Aniamate`
 * later makes the tile visible and plays the sound that was stored. Rewards and boxes get their
 * picture from `PictureOf`, so they look the same here as elsewhere, while features take theirs
 * from a table indexed by the enum.
 */
#include "economy/reveal/reveal_tile.h"

#include "app/audio_manager.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "economy/reveal/reward_look.h"
#include "engine/text.h"
#include "framework/library/extensions.h"
#include "framework/text/language.h"
#include "framework/text/translation.h"

namespace {

// The caption is a translation key, not the text itself; the picture is a picture name.
struct FeatureLook {
  const char* caption;
  const char* picture;
};

// By UnlockedFeature.
constexpr FeatureLook kFeatures[] = {
    {"Reveal-Challenges", "icons/missions"},
    {"Reveal-Tier", "tiers/caravan"},
    {"Reveal-Chat", "icons/chat"},
    {"Reveal-Complex", "icons/cards"},
    {"Reveal-QuickMode", "icons/bolt"},
    {"Reveal-Currencies", "currency/coins_3"},
    {"Reveal-Store", "icons/store"},
    {"Reveal-YourGift", "store/special"},
    {"Reveal-OfflineMode", "icons/bot"},
    {"Reveal-OnlineMode", "icons/friends"},
    {"Reveal-Events", "icons/trophy"},
    {"Reveal-Leaderboard", "icons/ranking"},
    {"Reveal-Offers", "store/special_selection"},
    {"Reveal-Exchange", "shards/any"},
    {"Reveal-SeasonPass", "currency/season_pass"},
};

// The catalogue may be absent or have no active pass, and a fixed name stands in then.
QString SeasonPassTitle() {
  const auto* pass = Catalogue::Current ? Catalogue::Current->ActiveSeasonPass() : nullptr;
  if (!pass) return Language::Pick("Pelmora Pass", "موسم بلمورا");
  return Language::Pick(QStringList(pass->Titles.begin(), pass->Titles.end()));
}

// An id other than the two rarer ones gets index 0, the normal box.
QString BoxPicture(const QString& id) {
  const int index = id == "Legendary_Box" ? 2 : id == "Rare_Box" ? 1 : 0;
  return PictureOf({.RewardType = GenericRewardType::Box, .graphicIndex = index});
}

}  // namespace

void RevealTile::Aniamate() {
  set_revealed(true);
  AudioManager::PlaySFX(sound_);
}

NewGenericItem::NewGenericItem(const QString& sprite, int amount)
    : RevealTile(AudioManager::RewardReveal, sprite) {
  set_amount(Extensions::ToKFormat(amount));
}

NewItemElement::NewItemElement(const Reward& reward)
    : RevealTile(AudioManager::ItemReveal, PictureOf(reward)) {
  // `PictureOf` is empty for an item without known stats, and the tile would then have nothing to
  // show.
  if (image().isEmpty()) set_image("store/special");
  // This also starts the frame's full-screen animation, so merely building the tile has a visible
  // effect.
  set_frameLevel(RevealFrameLevel(reward));
  if (reward.RewardType == GenericRewardType::NoAds) {
    heading = Language::Pick("No Ads", "ازالة الإعلانات");
    duration = Extensions::ToAbsoluteDays(reward.Amount);
  } else if (reward.RewardType == GenericRewardType::SeasonPass) {
    heading = SeasonPassTitle();
  } else {
    if (reward.ItemStats) heading = NameOf(*reward.ItemStats);
    // An amount of 7 shows the clock with the added days; -1 shows no clock and the permanent
    // text.
    clock = reward.Amount >= 0;
    duration = clock ? Extensions::ToAddedDays(reward.Amount) : PermanentText();
  }
}

// The enum's value is the row number, so a new feature needs its row at the same position in
// `kFeatures`.
NewItemElement::NewItemElement(UnlockedFeature feature)
    : RevealTile(AudioManager::ItemReveal, kFeatures[int(feature)].picture),
      heading(Translation::Get(kFeatures[int(feature)].caption)) {}

// Ids must match in exact case; any other gives an empty heading.
QString NewBoxElement::HeadingOf(const QString& boxId) {
  if (boxId == "Normal_Box") return Language::Pick("Common Loot Box", "الصندوق الشائع");
  if (boxId == "Rare_Box") return Language::Pick("Rare Loot Box", "الصندوق النادر");
  if (boxId == "Legendary_Box") return Language::Pick("Royal Loot Box", "الصندوق الملوكي");
  return {};
}

NewBoxElement::NewBoxElement(const QString& boxId, int count)
    : RevealTile(AudioManager::BoxReveal, BoxPicture(boxId)) {
  if (count > 0) set_amount(QString::number(count));
}
