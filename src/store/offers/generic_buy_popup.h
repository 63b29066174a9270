#pragma once

#include <QStringList>

#include "base/catalogue/bundle_data.h"
#include "base/catalogue/products.h"
#include "economy/rewards.h"
#include "engine/object_list.h"
#include "framework/panels/level_three_panel.h"

class GenericRewardItem;

// The popup in which the main menu offers one package for sale: the first-time offer, or a
// daily, weekly or monthly bundle, with its rewards in two rows and its price on the button.
class GenericBuyPopup : public LevelThreePanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  // English, then Arabic, for the title, the box's line and the discount.
  VIEW_STATE(QStringList, title)
  // The first-time offer's picture stands behind its title.
  VIEW_STATE(bool, backgroundShown)
  // What leads the popup when neither that picture nor a box does: the bundle's own picture.
  VIEW_STATE(QString, picture, "store/offer_first_time")
  VIEW_STATE(bool, flagShown)
  VIEW_STATE(QString, boxImage, "boxes/normal")
  VIEW_STATE(QStringList, boxTitle)
  VIEW_PART(ObjectList, topItems)
  VIEW_PART(ObjectList, bottomItems)
  VIEW_STATE(QString, price)
  VIEW_STATE(bool, gemShown)
  VIEW_STATE(bool, saleShown)
  VIEW_STATE(QStringList, saleText)

 public:
  GenericBuyPopup();

  // Each fills the popup and opens it; `fromQueue` lets closing it advance the popup queue.
  void ShowFirstTimeOffer(bool fromQueue = true);
  void ShowBundle(const BundleData& bundle, bool fromQueue = true);
  Q_INVOKABLE void Buy();

  // How many of n rewards the top row takes.
  static int TopRowOfFirstTimeOffer(int rewards);
  static int TopRowOfBundle(int rewards) { return std::min(rewards, 3); }
  static std::vector<Reward> RewardsOf(const FirstTimeOffer& offer);

 private:
  void SetTiles(const std::vector<Reward>& rewards, int top);
  // The bundle's first box leads the popup; the rest of its contents follow as tiles.
  std::vector<Reward> ShowMainBox(const BundleData& bundle);
  void BuyFirstTimeOffer();
  void BuyBundle();

  std::vector<GenericRewardItem*> tiles_;
  std::optional<BundleData> bundle_;
};
