#pragma once

#include <set>

#include "economy/reveal/reveal_tile.h"
#include "engine/object_list.h"
#include "engine/screen.h"
#include "framework/popups/pop_up_layers.h"

// Reveals what the player has just been granted: the currencies together, then the items one by
// one, then any unopened boxes, whose contents go round again. Open it with
// `GenericPopUp::ShowGenericReward`, once the rewards have been applied.
class NewGenericRewardsPanel : public Screen, public RewardLayer {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("There is only one")
  VIEW_PART(ObjectList, tiles)
  VIEW_STATE(QString, heading)
  VIEW_STATE(QString, itemTimerText)
  VIEW_STATE(bool, itemClock)
  VIEW_STATE(double, continueScale)
  VIEW_STATE(bool, canContinue)

 public:
  NewGenericRewardsPanel();
  static NewGenericRewardsPanel* Instance();

  // The picture of a mini-game's own currency, which the mini-game sets before it shows a reward.
  static inline QString MiniGameCurrencyPicture = "currency/token";

  // Queues a reveal of the profile's unopened boxes, if it has any.
  static void CheckMysteryBoxes();

  // Has the next reveal announce the feature after its items, and marks it as newly opened.
  void AddFeature(UnlockedFeature feature);
  bool IsFeatureActive(UnlockedFeature feature) const { return active_features_.contains(feature); }
  void SetFeatureActive(UnlockedFeature feature, bool active);

  void Show(const QString& title, VoidCallback callback, const std::vector<Reward>& rewards,
            Hold lock) override;
  bool IsUp() const override { return shown(); }
  void Hide();
  Q_INVOKABLE void Continue();

  // Set both to have the next reveal begin with the box that the rewards came from.
  bool isMysteryBoxOpen = false;
  QString BoxId;

  // Raised as it closes; the store refreshes its free box then.
  static inline Event<> Closed;
  // Opening boxes was refused for want of gems, and the reveal has let the queue go: the store
  // offers gems in the popup queue's next turn.
  static inline Event<> GemsWanted;

 private:
  void Reveal(const QString& title, const std::vector<Reward>& rewards);
  Routine RunStages(QString title, std::vector<Reward> rewards);
  Routine ShowOpenedBox(QString id);
  Routine ShowCurrencies(QString title, std::vector<Reward> rewards);
  Routine ShowItem(NewItemElement* item);
  Routine ShowBoxes(QStringList ids);
  Routine ShowMultipleBoxes(QStringList ids);
  void ShowBoxRewards();
  void OnBoxesRefused(int status);
  Routine AwaitContinue();
  RevealTile* Place(RevealTile* tile);
  void ClearStage();

  // The last is revealed first.
  std::vector<NewItemElement*> items_;
  std::set<UnlockedFeature> active_features_;
  VoidCallback callback_;
  Hold lock_;
};
