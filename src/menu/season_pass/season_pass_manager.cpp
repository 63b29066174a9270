/*
 * Runs the season pass page from the catalogue's active season and the player's mission record.
 * Open shows the page or a notice; OnEnable then starts one routine for each showing and, until
 * the page has loaded once, another that reads the season, its missions and its rewards. The
 * update methods rebuild the view's rows from the record, and are called again when missions are
 * delivered or a claim or skip ends. Claims and skips share claiming_ and a loading veil, which
 * their replies must both release. The stored kLastIndexKey holds the highest level index already
 * announced, so UpdateReward both draws the track and moves that marker.
 */
#include "menu/season_pass/season_pass_manager.h"

#include "account/player/pelmora_player.h"
#include "app/online_manager.h"
#include "backend/firebase_database_client.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "base/catalogue/mission_texts.h"
#include "base/menu_links.h"
#include "cloud/pelmora_cloud_methods.h"
#include "economy/preview/items_preview.h"
#include "economy/purchases/purchaser.h"
#include "economy/reveal/reward_look.h"
#include "economy/rewards.h"
#include "engine/stored_settings.h"
#include "framework/library/extensions.h"
#include "framework/library/j_date_time.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/panels/queuing_manager.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/language.h"
#include "framework/text/translation.h"
#include "game/common/card_names.h"
#include "game/common/season_levels.h"
#include "social/received_gifts/received_gift.h"
#include "store/out_of_gold/out_of_gold_panel.h"
#include "store/season_pass/season_pass_purchase.h"

namespace {

constexpr double kVeil = 0.85;
constexpr double kSkipWait = 5;
constexpr std::int64_t kDayMs = 86'400'000, kWeekMs = 7 * kDayMs;

// Returns a shared pointer by value: a caller that keeps it in a local can go on using raw
// pointers into the catalogue even if Current is replaced meanwhile.
std::shared_ptr<const GameData> CatalogueNow() { return Catalogue::Current; }

// A mission without an entry in the record has not been started, hence 0.
int ProgressOf(const std::vector<MissionProgress>& record, const QString& id) {
  const auto found = std::ranges::find(record, id, &MissionProgress::Id);
  return found == record.end() ? 0 : found->Progress;
}

}  // namespace

namespace {

// The lists hold one set of missions per day or week, counted from 0. An index outside them, such
// as a day after the last list, gives no missions rather than an error.
std::vector<MissionData> MissionsOf(const std::vector<MissionDataObject>& lists, int index) {
  return index >= 0 && index < std::ssize(lists) ? lists[index].Missions
                                                 : std::vector<MissionData>{};
}

}  // namespace

SeasonPassManager::SeasonPassManager() : timer_(Add<MainTimer>()) {
  MenuLinks::OpenSeasonPass = [] { Open(); };
  // The page is looked up at the time of the call, so the link does nothing while there is no
  // page.
  MenuLinks::AnimateSeasonPass = [] {
    if (auto* page = LevelTwoParent::Get<SeasonPassManager>()) page->AnimateAfterPurchase();
  };
  setObjectName("SeasonPassManager");
}

void SeasonPassManager::Open(bool shouldDequeue) {
  QueuingManager* queue = QueuingManager::Instance();
  // The callback goes along whether the page or the notice is shown, so the queue moves on in both
  // cases.
  Open(shouldDequeue ? CallBack{queue, [queue] { queue->Dequeue(); }} : CallBack{});
}

void SeasonPassManager::OpenHeld(Hold turn) {
  QueuingManager* queue = QueuingManager::Instance();
  // The lambda holds its own copy of the turn until the page or the notice closes.
  Open({queue, [turn] { turn.Release(); }});
}

void SeasonPassManager::Open(const CallBack& onClosed) {
  const auto catalogue = CatalogueNow();
  auto* page = LevelTwoParent::Get<SeasonPassManager>();
  if (!catalogue || !catalogue->ActiveSeasonPass() || !page) {
    TextMessagePopUp message =
        GenericPopUp::Notice({}, Translation::GetRaw("No_Active_SeasonPass"));
    if (onClosed) message.OnClosed(onClosed);
    return message.Show();
  }
  page->Show(onClosed);
  // The daily, the weekly and last the progress toggle, as every opener turns them on.
  page->UpdateMissions();
  page->SwitchTab(0);
}

QString SeasonPassManager::RewardVocabulary(const QString& id) {
  if (id == "Coin") return "Coins";
  if (id == "Gem") return "Gems";
  return id;
}

// The rule is shared game code; only the price shown and the check of the player's gems use it
// here.
int SeasonPassManager::SkipPrice(int progress) { return common::SeasonSkipPrice(progress); }

void SeasonPassManager::OnCreate() {
  PelmoraPlayer::MissionsDelivered.Subscribe(this, [this] {
    // Before the first load the mission and reward lists are still empty, and FirstShowing draws
    // everything itself at its end.
    if (!IsShowing() || !started_) return;
    CheckSeason();
    UpdateReward();
    UpdateLevel();
    UpdateMissions();
  });
  PelmoraPlayer::PlayerStatsUpdated.Subscribe(this, [this] {
    // This handler only turns ownership on. The test of owned() keeps later updates of the stats
    // from redrawing the track for nothing.
    if (PelmoraPlayer::Stats().HasSeasonPass() && !owned()) {
      set_owned(true);
      if (started_) UpdateReward();
    }
  });
  // A gift of the pass plays its change when the gift's page closes over this one, or else on the
  // next showing.
  ReceivedGift::SeasonPassGifted.Subscribe(this, [this] {
    if (IsShowing()) {
      giftOverPage_ = true;
    } else {
      MustAnimate = true;
    }
  });
  ReceivedGift::SeasonPassGiftClosed.Subscribe(this, [this] {
    // exchange clears the flag as it reads it, so one gift plays once, and a page that closed in
    // the meantime plays nothing here.
    if (std::exchange(giftOverPage_, false) && IsShowing()) AnimateAfterGetGifted();
  });
  Purchaser::SeasonPassConfirmed.Subscribe(this, [this] { AnimateAfterPurchase(); });
  SeasonPassPurchase::Bought.Subscribe(this, [this] {
    AnimateAfterPurchase();
    // The slots are rebuilt only after the first load, which is what fills the reward lists.
    if (started_) UpdateReward();
  });
}

void SeasonPassManager::OnEnable() {
  // If this routine runs ahead of FirstShowing, it finds started_ false and leaves the missions
  // and rewards to it.
  Start(EveryShowing());
  // started_ stays false when no season runs or the page closes during the wait for the record, so
  // the next showing tries the load again.
  if (!started_) Start(FirstShowing());
}

// Null until a season record exists. The pointer leads into the live player record, which
// CheckSeason can replace, so callers fetch it anew rather than keep it across a wait.
const SeasonPassProgress* SeasonPassManager::Record() const {
  const auto& season = PelmoraPlayer::LocalPlayer().MissionsStats.SeasonPass;
  return season ? &*season : nullptr;
}

// A record of another season is last season's: the page starts over, in memory alone.
void SeasonPassManager::CheckSeason() {
  const auto catalogue = CatalogueNow();
  const SeasonPassData* season = catalogue ? catalogue->ActiveSeasonPass() : nullptr;
  if (!season) return;
  MissionsStats& missions = PelmoraPlayer::LocalPlayer().MissionsStats;
  if (missions.SeasonPass && missions.SeasonPass->Id == season->Id) return;
  // The marker belongs to the old season too. Left at 12, it would keep levels 2 to 13 of the new
  // season from being logged or drawn as fresh.
  StoredSettings::SetInt(kLastIndexKey, 0);
  missions = {};
  missions.SeasonPass = SeasonPassProgress{};
}

Routine SeasonPassManager::FirstShowing() {
  // Only a missing record brings up the veil; with one at hand the page loads without a wait.
  if (!Record()) {
    set_waiting(true);
    GenericPopUp::ShowLoading(kVeil);
    co_await Until([] { return PelmoraPlayer::MissionsStatsUpdated; });
    GenericPopUp::HideLoading();
    set_waiting(false);
  }
  CheckSeason();
  const auto catalogue = CatalogueNow();
  const SeasonPassData* season = catalogue ? catalogue->ActiveSeasonPass() : nullptr;
  set_active(season != nullptr);
  // Leaves started_ false, so the handlers that test it stay idle.
  if (!season) co_return;
  // The game's clock, which the server's follows, rather than the device's.
  const std::int64_t elapsed = JDateTime::NowTimestamp().value - season->StartDate.value;
  // Both count from 0 in whole periods since the start: 10 days and 5 hours in, day_ is 10 and
  // week_ is 1. They are positions in the catalogue's mission lists.
  day_ = int(elapsed / kDayMs);
  week_ = int(elapsed / kWeekMs);
  PickMissions();
  // Has to follow PickMissions, since it looks the completed ids up in daily_ and weekly_.
  Start(CompletedMissions());
  UpdateMissions();
  if (const SeasonPassRewards* rewards = catalogue->ActiveSeasonPassRewards()) {
    normal_ = rewards->NormalRewards;
    premium_ = rewards->PremiumRewards;
  }
  // Set only once missions and rewards are in place, because the event handlers redraw from them
  // as soon as this is true.
  started_ = true;
  set_owned(PelmoraPlayer::Stats().HasSeasonPass());
  const QString number = QString::number(season->Number);
  // View texts come in pairs, English first and Arabic second.
  set_seasonNumber({"SEASON " + number, "الموسم " + number});
  const std::vector<QString>& titles = season->Titles;
  const QString english = titles.empty() ? QString() : titles[0];
  // A season with a single title shows it in both languages, and one with none gets two empty
  // texts.
  set_title({english, titles.size() > 1 ? titles[1] : english});
  // An id of "S3" gives "SeasonPassSplash/S3_EN.jpg" in English and "_AR" in any other language.
  // An empty id gives an empty path.
  set_splash(season->SplashDimensions.id.isEmpty()
                 ? QString()
                 : "SeasonPassSplash/" + season->SplashDimensions.id +
                       (Language::Current() == Language::English ? "_EN" : "_AR") + ".jpg");
  UpdateReward();
  UpdateLevel();
}

Routine SeasonPassManager::EveryShowing() {
  if (!Record()) co_await Until([] { return PelmoraPlayer::MissionsStatsUpdated; });
  CheckSeason();
  // From the second showing on, this brings in what changed while the page was closed.
  if (started_) {
    Start(CompletedMissions());
    UpdateReward();
    UpdateMissions();
  }
  const auto catalogue = CatalogueNow();
  if (const SeasonPassData* season = catalogue ? catalogue->ActiveSeasonPass() : nullptr) {
    // The countdown needs both the season and its rewards; with either missing, the timer isn't
    // started.
    if (catalogue->ActiveSeasonPassRewards()) {
      timer_->StartCountDown(season->EndDate, {}, "ينتهي خلال: ", "Ends in: ");
    }
  }
  if (MustAnimate) {
    co_await Seconds(1);
    // Cleared only after the pause: a page closed within that second stops this routine, and the
    // change still plays next time.
    MustAnimate = false;
    AnimateAfterGetGifted();
  }
  UpdateLevel();
}

// The page may already show the pass as owned, where setting true alone would change nothing.
// Going through false gives the view a change to play.
void SeasonPassManager::AnimateAfterGetGifted() {
  set_owned(false);
  set_owned(true);
}

void SeasonPassManager::UpdateLevel() {
  const SeasonPassProgress* record = Record();
  // CurrentLevel counts from 0 and the view from 1, so a player without a record is at level 1
  // with an empty bar.
  set_level(record ? record->CurrentLevel() + 1 : 1);
  set_levelFill(record ? record->LastLevelPercentage() : 0.0);
}

// Builds the view's data for one reward. A level without a reward gets just the state "none".
QVariantMap SeasonPassManager::Slot(const SeasonPassReward* reward, bool premium,
                                    const SeasonPassProgress* record, int current) const {
  if (!reward) return {{"state", "none"}};
  const auto& claimedLevels =
      record ? (premium ? record->ClaimedPremiumRewardLevels : record->ClaimedNormalRewardLevels)
             : std::vector<int>{};
  const bool claimed = std::ranges::find(claimedLevels, reward->Level) != claimedLevels.end();
  // A claim outranks the level check. Reward levels count from 1 and current from 0: with current
  // at 4, the level 5 reward is claimable and the level 6 one locked.
  const QString state = claimed ? "claimed" : current < reward->Level - 1 ? "locked" : "claimable";
  QVariantMap slot = {{"state", state}, {"info", reward->Amount == -1}};
  const QString id = RewardVocabulary(reward->RewardId);
  // An id such as "Shards_5" keeps only its state and info, with no picture or amount.
  if (id.section('_', 0, 0) == "Shards") {
    qWarning("wrong id");
    return slot;
  }
  const std::vector<Reward> read = ReadRewardItems({{id, reward->Amount}});
  if (!read.empty()) slot["picture"] = PictureOf(read.front());
  const bool item = !read.empty() && read.front().RewardType == GenericRewardType::Item;
  slot["item"] = item;
  if (!item) {
    slot["amount"] = QString::number(reward->Amount);
  } else if (reward->Amount == -1) {
    // For items an amount of -1 means for good; other amounts become a text in days.
    slot["amount"] = Language::Pick("Permanent", "دائم");
  } else {
    slot["amount"] = Extensions::ToAbsoluteDays(reward->Amount);
  }
  return slot;
}

// Announces newly reached levels, then rebuilds the whole track. With the marker at 2 and current
// at 4, levels 4 and 5 are logged and drawn as fresh, the marker moves to 4, and level 6 carries
// the skip button.
void SeasonPassManager::UpdateReward() {
  const SeasonPassProgress* record = Record();
  const int current = record ? record->CurrentLevel() : 0;
  const int price = SkipPrice(record ? record->Progress : 0);
  // Read before the marker moves, as the rows below still compare with the old value. The next
  // redraw finds the new one and marks none of these levels as fresh.
  const int marked = StoredSettings::GetInt(kLastIndexKey, 0);
  // Levels reached since the last visit are told of one by one, lowest first.
  for (int index = marked + 1; index <= std::min(current, kLevels - 1); ++index) {
    // Levels 2 to 5 also get an event name of their own, besides the general event.
    if (index <= 4) OnlineManager::LogEvent(QString("Pass_Level_Reached_%1").arg(index + 1));
    OnlineManager::LogEvent("Pass_Level_Reached", "Level", index + 1);
  }
  // Capped at the last row, index 29, however far the record goes.
  if (current > marked) StoredSettings::SetInt(kLastIndexKey, std::min(current, kLevels - 1));
  QVariantList rows;
  for (int index = 0; index < kLevels; ++index) {
    // Finds rewards by level and not by position, so a list may have gaps.
    const auto at = [&](const std::vector<SeasonPassReward>& list) -> const SeasonPassReward* {
      const auto found = std::ranges::find(list, index + 1, &SeasonPassReward::Level);
      return found == list.end() ? nullptr : &*found;
    };
    rows.push_back(QVariantMap{{"level", index + 1},
                               {"reached", current >= index},
                               {"fresh", index > marked && index <= current},
                               {"skip", index == current + 1},
                               {"price", price},
                               {"normal", Slot(at(normal_), false, record, current)},
                               {"premium", Slot(at(premium_), true, record, current)}});
  }
  set_rows(rows);
  // A redraw during a claim or skip must not turn the button back on.
  set_skipEnabled(!claiming_);
}

// Joins the picked missions with the player's progress by id. It may run before the first load,
// when the empty lists simply give empty rows.
void SeasonPassManager::UpdateMissions() {
  const MissionsStats& record = PelmoraPlayer::LocalPlayer().MissionsStats;
  QVariantList daily, weekly;
  for (const MissionData& mission : daily_) {
    daily.push_back(MissionTexts::RowOf(mission, ProgressOf(record.DailyMissions, mission.Id)));
  }
  for (const MissionData& mission : weekly_) {
    weekly.push_back(MissionTexts::RowOf(mission, ProgressOf(record.WeeklyMissions, mission.Id)));
  }
  set_dailyMissions(daily);
  set_weeklyMissions(weekly);
}

void SeasonPassManager::SwitchTab(int tab) {
  // Values outside 0 to 2 are clamped, but the test below uses the tab as it was passed.
  set_tab(std::clamp(tab, 0, 2));
  if (tab == 0)
    UpdateReward();
  else
    UpdateMissions();
}

// Rows count from 0 and reward levels from 1. Rows outside the track, rows without a reward and
// taps during a running claim or skip are ignored.
void SeasonPassManager::Claim(int row, bool premium) {
  if (row < 0 || row >= kLevels || claiming_) return;
  const std::vector<SeasonPassReward>& list = premium ? premium_ : normal_;
  const auto found = std::ranges::find(list, row + 1, &SeasonPassReward::Level);
  if (found == list.end()) return;
  // Asks the player's stats rather than owned(), which the purchase and gift animations set for
  // the view by themselves.
  if (premium && !PelmoraPlayer::Stats().HasSeasonPass()) return Activate();
  // The server is told positions, not ids: the place of the active season in SeasonPassesRewards,
  // and that of the reward in its own list. With rewards at levels 1, 3 and 5, the last has index
  // 2.
  const int index = int(found - list.begin());
  const auto catalogue = CatalogueNow();
  const SeasonPassRewards* active = catalogue ? catalogue->ActiveSeasonPassRewards() : nullptr;
  int parent = 0;
  if (active) {
    const auto& all = catalogue->SeasonPassesRewards;
    const auto match = std::ranges::find(all, active->Id, &SeasonPassRewards::Id);
    if (match != all.end()) parent = int(match - all.begin());
  }
  const QString type = premium ? "Premium" : "Normal";
  // Set before the request so that a second tap returns early; both the reply and the failure
  // clear it.
  claiming_ = true;
  GenericPopUp::ShowLoading(kVeil);
  PelmoraCloudMethods::ClaimSeasonPassReward(
      parent, type, index, Bind([this, type, index](const RewardItemsInfo& reply) {
        claiming_ = false;
        QueuingManager::Instance()->StopDequeueForOnce = true;
        GenericPopUp::HideLoading();
        OnlineManager::LogEvent("ClaimedSeasonPassReward", {AnalyticsParameter("RewardType", type),
                                                            AnalyticsParameter("Index", index)});
        GenericPopUp::ShowGenericReward(Translation::Get("SeasonPass_Rewards"),
                                        Bind([this] { UpdateReward(); }),
                                        ConsumeRewardItems(reply));
      }),
      Bind([this](int) { ClaimFailed(); }));
}

// Shared by Claim and Skip. It must undo what either began: the flag, the veil and the disabled
// skip button, which no redraw would turn back on here.
void SeasonPassManager::ClaimFailed() {
  claiming_ = false;
  GenericPopUp::HideLoading();
  set_skipEnabled(true);
  FeedbackManager::Instance()->ShowFaliure(Feedback::Fail,
                                           Translation::Get("General-Error-Occurred-Title"));
}

// Asks for confirmation first; the request starts only in the submit callback.
void SeasonPassManager::Skip() {
  const SeasonPassProgress* record = Record();
  // The price is taken when the question is asked, and the check of the gems on confirming uses
  // that same figure.
  const int price = SkipPrice(record ? record->Progress : 0);
  GenericPopUp::SimpleMessagePopUp()
      .SetTitle(Translation::Get("Skip-Level-Title"))
      .SetMessage(Translation::GetRaw("Skip-Level-Message"))
      .SetType(ButtonType::TwoButtons)
      .OnSubmit(Translation::Get("Confirm"), Bind([this, price] {
                  // Off until the attempt ends: a lack of gems or a failure turns it back on
                  // directly, a success through UpdateReward.
                  set_skipEnabled(false);
                  if (PelmoraPlayer::Stats().Gems < price) {
                    OutOfGoldPanel::Show(Item::CurrencyTypes::Gem);
                    return set_skipEnabled(true);
                  }
                  claiming_ = true;
                  GenericPopUp::ShowLoading(kVeil);
                  // The progress just before the request, against which AfterSkip tells whether
                  // the skip has reached the record.
                  const int before = Record() ? Record()->Progress : 0;
                  PelmoraCloudMethods::SkipSeasonPassLevel(Bind([this, before] {
                                                             OnlineManager::LogEvent("Skip_Level");
                                                             // A closed page runs no routine.
                                                             if (!IsShowing()) {
                                                               claiming_ = false;
                                                               return GenericPopUp::HideLoading();
                                                             }
                                                             Start(AfterSkip(before));
                                                           }),
                                                           Bind([this] { ClaimFailed(); }));
                }))
      .OnCancel(Translation::Get("Cancel"))
      .Show();
}

// The record that the skip changed may come a little after the reply: the page waits for it a
// while under the veil, then redraws from whatever it holds.
Routine SeasonPassManager::AfterSkip(int before) {
  // Polls about 50 times, 0.1 seconds apart, and stops early once the progress differs or the
  // record is gone.
  for (double waited = 0; waited < kSkipWait && Record() && Record()->Progress == before;
       waited += 0.1) {
    co_await Seconds(0.1);
  }
  // Must come before UpdateReward, which enables the skip button only while claiming_ is false.
  claiming_ = false;
  UpdateReward();
  UpdateLevel();
  GenericPopUp::HideLoading();
}

void SeasonPassManager::Activate() { SeasonPassPurchase::Open(); }

void SeasonPassManager::Info(int row, bool premium) {
  const std::vector<SeasonPassReward>& list = premium ? premium_ : normal_;
  const auto found = std::ranges::find(list, row + 1, &SeasonPassReward::Level);
  // A row without a reward has nothing to preview.
  if (found == list.end()) return;
  if (auto* preview = LevelThreeParent::Get<ItemsPreview>()) preview->Show(found->RewardId);
}

// Each mission that the server marked completed since the last visit is celebrated once, one
// after the other; then the marks are cleared, or, if that fails, shown again next time.
Routine SeasonPassManager::CompletedMissions() {
  // Nothing has been read from the record yet, so the pause can't leave a stale reference behind.
  co_await Seconds(0.5);
  const MissionsStats& record = PelmoraPlayer::LocalPlayer().MissionsStats;
  if (record.CompletedMissionIds.empty()) co_return;
  for (const QString& id : record.CompletedMissionIds) {
    OnlineManager::LogEvent("Completed_Pass_Mission", "MissionID", id);
    // Daily missions are searched before weekly ones. An id in neither list is logged but not
    // celebrated.
    for (const auto* list : {&daily_, &weekly_}) {
      const auto found = std::ranges::find(*list, id, &MissionData::Id);
      if (found == list->end()) continue;
      toCelebrate_.push_back(*found);
      break;
    }
  }
  // Starts the chain: the view calls NextCompleted again after each animation until the queue is
  // empty.
  NextCompleted();
  FirebaseDatabaseClient::SetValue(
      PelmoraPlayer::LocalPlayerDataPath() + "MissionsStats/CompletedMissionIds", nullptr,
      Bind([] { PelmoraPlayer::LocalPlayer().MissionsStats.CompletedMissionIds.clear(); }), {});
}

void SeasonPassManager::ShowSeasonDay(int day) {
  day_ = day;
  // Matches the division by kWeekMs in FirstShowing: day 13 is in week 1, day 14 in week 2.
  week_ = day_ / 7;
  VlDebugLogger(DebugLoggingLevel::ErrorsOnly, "SeasonPassManager")
      .LogError(QString("::x : day %1, week %2").arg(day_).arg(week_));
  PickMissions();
  UpdateMissions();
}

// Copies the lists for day_ and week_, so both must be set first. A test season draws on the
// catalogue's test lists. Without an active season the previous picks stay.
void SeasonPassManager::PickMissions() {
  const auto catalogue = CatalogueNow();
  const SeasonPassData* season = catalogue ? catalogue->ActiveSeasonPass() : nullptr;
  if (!season) return;
  const bool test = season->IsTest;
  daily_ = MissionsOf(test ? catalogue->TestDailyMissions : catalogue->DailyMissions, day_);
  weekly_ = MissionsOf(test ? catalogue->TestWeeklyMissions : catalogue->WeeklyMissions, week_);
}

void SeasonPassManager::NextCompleted() {
  // An empty map tells the view that there is nothing left to celebrate.
  if (toCelebrate_.empty()) return set_celebrated({});
  const MissionData mission = toCelebrate_.front();
  toCelebrate_.erase(toCelebrate_.begin());
  // Passes the target as the progress, so the row shows the mission as complete whatever the
  // record says.
  set_celebrated(MissionTexts::RowOf(mission, mission.Target));
}
