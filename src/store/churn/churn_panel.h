#pragma once

#include <QStringList>

#include "economy/rewards.h"
#include "engine/object_list.h"
#include "engine/screen.h"
#include "framework/popups/pop_up_layers.h"

class ChurnBundleItem;
class GenericRewardItem;
struct RewardItemsInfo;

// The three-day gift of a young account: a cover, a choice of three boxes or of the day's
// bundles, the claim and the reveal of what it gave, then on the first two days a summary of the
// three. It sells nothing: its prices only say what the day's gift is worth in the store. Open it
// with `GenericPopUp::ShowChurnPanel`; it leaves through `GenericPopUp::HideGenericReward`.
class ChurnPanel : public Screen, public ChurnLayer {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("There is only one")

 public:
  enum Stage { Hidden, Cover, Choice, Summary };
  Q_ENUM(Stage)

 private:
  VIEW_STATE(Stage, stage, Hidden)
  VIEW_STATE(bool, tablet)
  VIEW_STATE(QString, dayText)
  VIEW_STATE(QString, priceText)
  // Of days 1, 2 and 3, for the summary.
  VIEW_STATE(QStringList, prices)
  VIEW_STATE(bool, boxesShown)
  VIEW_STATE(bool, bundlesShown)
  // The boxes have come in and bob until one is chosen.
  VIEW_STATE(bool, boxesIn)
  VIEW_STATE(bool, holderShown, true)
  // 1 to 3 once a box is chosen; it then moves up and grows.
  VIEW_STATE(int, chosenBox)
  VIEW_STATE(bool, chosenMoved)
  VIEW_PART(ObjectList, bundles)
  VIEW_PART(ObjectList, rewards)
  // How many of the rewards have been revealed.
  VIEW_STATE(int, revealed)
  VIEW_STATE(double, tapToContinueScale)
  VIEW_STATE(bool, done2)
  VIEW_STATE(bool, done3)
  VIEW_STATE(bool, missed2)
  VIEW_STATE(bool, timerShown)
  VIEW_STATE(QString, timerText)

 public:
  ChurnPanel();
  static ChurnPanel* Instance();

  void ShowFirst(Layout layout) override;
  void TurnOff() override;
  bool IsUp() const override { return shown(); }

  Q_INVOKABLE void ShowSecond();
  Q_INVOKABLE void ChooseBox(int box);
  Q_INVOKABLE void TapToContinue();
  // The summary of the three days.
  void ShowThird() { Start(_ShowThird()); }
  // The claim's reply: applies the rewards and reveals them.
  void Claimed(const RewardItemsInfo& info);
  void Hide();

  // "$4.99" for the catalogue's price of 5, or the store's own price and currency.
  static QString LocalizedPrice(const QString& productId, const QString& fallback = {});
  // The day's caption in the language in use.
  static QString DayCaption(int day);

  int SelectedBundleIndex = 0;
  int day = 0;
  int lastClaimedRewardIndex = 0;
  static inline const QStringList productsIds = {
      "pelmora_voice_ticket_7", "pelmora_voice_ticket_15", "pelmora_voice_ticket_40"};

 private:
  void ChooseBundle(int index);
  void ClaimingBehavior();
  void ResetObjects();
  void Failed(int status);
  Routine _ShowFirst();
  Routine FirstSegment();
  Routine SecondSegment();
  Routine ClaimChurnRewards();
  Routine PopulateRewards(std::vector<Reward> rewards);
  Routine _ShowThird();
  Routine CountDown();
  Routine OfferTap(std::function<void()> action);

  std::vector<ChurnBundleItem*> bundleItems_;
  std::vector<GenericRewardItem*> rewardItems_;
  std::function<void()> tapAction_;
  bool claiming_ = false;
  bool boxTaps_ = false;
  bool coverTap_ = false;
};
