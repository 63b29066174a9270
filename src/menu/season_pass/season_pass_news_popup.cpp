/*
 * Builds the popup's content once from the active season, then shows it under a turn that has to
 * be given back. Show stores the turn and the back registration in members, and the hide handler
 * empties both. Play is the other way out: it takes the turn out of the member before closing, so
 * the hide handler finds nothing to release.
 */
#include "menu/season_pass/season_pass_news_popup.h"

#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "economy/reveal/generic_reward_item.h"
#include "framework/panels/back_manager.h"
#include "game/looks/unlockables.h"
#include "menu/pacing/showing_manager.h"
#include "menu/season_pass/season_pass_manager.h"

SeasonPassNewsPopup::SeasonPassNewsPopup()
    : timer_(Add<MainTimer>()),
      items_(new ObjectList(this)),
      background_(new UIRemoteImage(this)),
      logoEnglish_(new UIRemoteImage(this)),
      logoArabic_(new UIRemoteImage(this)) {
  setObjectName(kPopupId);
  PopupId = kPopupId;
  // However it closes, by the background, the back key or the close button, the turn goes back,
  // unless Play has handed it on to the page.
  OnHide.Subscribe(this, [this] {
    // Each member is emptied as it is used, so a second hide can't unregister the same id or
    // release the same turn again.
    BackManager::Unregister(std::exchange(back_, 0));
    std::exchange(turn_, {}).Release();
  });
}

void SeasonPassNewsPopup::OnCreate() { Fill(); }

void SeasonPassNewsPopup::Fill() {
  // Holding the catalogue here keeps it alive while the raw season and rewards pointers taken from
  // it are in use.
  const std::shared_ptr<const GameData> catalogue = Catalogue::Current;
  const SeasonPassData* season = catalogue ? catalogue->ActiveSeasonPass() : nullptr;
  const SeasonPassRewards* rewards = catalogue ? catalogue->ActiveSeasonPassRewards() : nullptr;
  if (!season || !rewards) return;
  timer_->StartCountDown(season->EndDate, {}, "ينتهي خلال: ", "Ends in: ");
  for (const auto* list : {&rewards->NormalRewards, &rewards->PremiumRewards}) {
    for (const SeasonPassReward& reward : *list) {
      // The part of the id before the first underscore names the kind: "Abc_12" gives "Abc". A
      // reward whose prefix is no known kind gets no tile.
      const std::optional<Stats::Type> kind = Stats::KindOf(reward.RewardId.section('_', 0, 0));
      if (!kind) continue;
      Reward item;
      item.Id = reward.RewardId;
      item.Amount = -1;
      item.RewardType = GenericRewardType::Item;
      item.ItemStats = Unlockables::Shipped().FindStatsObjectWithId(reward.RewardId, *kind);
      item.StatsType = *kind;
      item.ShardType = ShardType::Gifts;
      auto* tile = Add<GenericRewardItem>();
      tile->SetItemForPreview(item);
      items_->Append(tile);
    }
  }
  set_description(QStringList(season->Description.begin(), season->Description.end()));
  const auto set = [](UIRemoteImage* image, const RemoteImageData* data) {
    image->ResetImage();
    if (data) image->Set(data->Type, data->Url);
  };
  // The first logo is the English one and the second the Arabic. With one entry in the list, the
  // Arabic image is reset and stays without a picture.
  const std::vector<RemoteImageData>& logos = season->PopupLogoData;
  set(background_, &season->PopupBackgroundData);
  set(logoEnglish_, logos.empty() ? nullptr : &logos[0]);
  set(logoArabic_, logos.size() < 2 ? nullptr : &logos[1]);
}

void SeasonPassNewsPopup::Show(Hold turn) {
  const std::shared_ptr<const GameData> catalogue = Catalogue::Current;
  const SeasonPassData* season = catalogue ? catalogue->ActiveSeasonPass() : nullptr;
  // A turn that can't be used goes back at once. Leaving before the assignment below also keeps
  // the turn of a popup that is already showing from being overwritten.
  if (!season || IsShowing()) return turn.Release();
  turn_ = std::move(turn);
  ShowingManager* pacing = ShowingManager::Instance();
  pacing->PopupsSubId = season->Id;
  pacing->UpdatePopupsDataPerSession(kPopupId, season->Id);
  back_ = BackManager::RegisterBack(Bind([this] { Hide(); }));
  SetBackButton(Bind([] { BackManager::Back(); }));
  LevelThreePanel::Show();
}

void SeasonPassNewsPopup::Play() {
  // The page, or the message that no season runs, keeps the turn until it closes.
  Hold turn = std::exchange(turn_, {});
  BackManager::Back();
  SeasonPassManager::OpenHeld(std::move(turn));
}
