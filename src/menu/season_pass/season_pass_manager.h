#pragma once

#include <QVariantList>

#include "backend/database_decoding.h"
#include "base/catalogue/passes.h"
#include "base/profile/missions_stats.h"
#include "engine/routine.h"
#include "framework/library/main_timer.h"
#include "framework/panels/hold.h"
#include "framework/panels/level_two_panel.h"

// The season pass, the page that players come back to each day: the season's header with its
// countdown, the player's season level and whether they own the premium pass; the track of thirty
// levels with a free and a premium reward each, locked, claimable or claimed; and today's and this
// week's missions. Claims and skips go to the server; the page redraws from the player's record
// whenever the server changes it.
class SeasonPassManager : public LevelTwoPanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  // "SEASON n" in English and Arabic; the season's title in both.
  VIEW_STATE(QStringList, seasonNumber)
  VIEW_STATE(QStringList, title)
  VIEW_STATE(QString, splash)
  VIEW_STATE(int, level, 1)
  VIEW_STATE(double, levelFill)
  VIEW_STATE(bool, owned)
  VIEW_STATE(bool, waiting)  // For the player's record.
  VIEW_STATE(bool, active)   // A season runs.
  // 0 the track, 1 today's missions, 2 this week's.
  VIEW_STATE(int, tab)
  // Per level: level, reached, marked, skip, price, and the slots normal and premium, each with
  // state ("none", "locked", "claimable", "claimed"), picture, amount, days and info.
  VIEW_STATE(QVariantList, rows)
  // Per mission: title (English, Arabic), progress, target, fill, experience, done.
  VIEW_STATE(QVariantList, dailyMissions)
  VIEW_STATE(QVariantList, weeklyMissions)
  // The mission that the page celebrates now, if any, of those the server marked completed.
  VIEW_STATE(QVariantMap, celebrated)
  VIEW_STATE(bool, skipEnabled, true)
  VIEW_PART(MainTimer, timer)

 public:
  static constexpr auto kLastIndexKey = "LastSeasonPassClaimedRewardIndex";
  static constexpr int kLevels = 30;

  SeasonPassManager();

  // Shows the page on its track, or says that no season runs; `shouldDequeue` lets the popup
  // queue go on however it ends.
  static void Open(bool shouldDequeue = false);
  // The same, giving the popup queue's `turn` back when the page or the message closes.
  static void OpenHeld(Hold turn);

  // The gems a skip costs at this much season experience.
  static int SkipPrice(int progress);
  // The catalogue says "Coin" and "Gem", the reward vocabulary "Coins" and "Gems".
  static QString RewardVocabulary(const QString& id);

  void UpdateReward();
  void UpdateLevel();
  void AnimateAfterPurchase() { set_owned(true); }
  void AnimateAfterGetGifted();
  // A gift of the pass arrived while the page was closed: play the change on its next showing.
  bool MustAnimate = false;

  Q_INVOKABLE void SwitchTab(int tab);
  Q_INVOKABLE void Claim(int row, bool premium);
  Q_INVOKABLE void Skip();
  Q_INVOKABLE void Activate();
  Q_INVOKABLE void Info(int row, bool premium);
  // The celebrated mission's animation has ended.
  Q_INVOKABLE void NextCompleted();

  // Shows the missions of the season's `day`, as the developers' panel asks.
  void ShowSeasonDay(int day);

 private:
  static void Open(const CallBack& onClosed);
  void OnCreate() override;
  void OnEnable() override;
  Routine FirstShowing();
  Routine EveryShowing();
  Routine CompletedMissions();
  Routine AfterSkip(int before);
  void CheckSeason();
  const SeasonPassProgress* Record() const;
  void UpdateMissions();
  QVariantMap Slot(const SeasonPassReward* reward, bool premium, const SeasonPassProgress* record,
                   int current) const;
  void ClaimFailed();
  // Today's and this week's missions, by `day_` and `week_`.
  void PickMissions();

  std::vector<SeasonPassReward> normal_, premium_;
  std::vector<MissionData> daily_, weekly_;
  std::vector<MissionData> toCelebrate_;
  int day_ = 0, week_ = 0;
  bool started_ = false;
  bool claiming_ = false;
  bool giftOverPage_ = false;
};
