#pragma once

#include <QColor>

#include "economy/rewards.h"
#include "engine/component.h"
#include "engine/view_state.h"

// One reward as offers and gifts show it: an icon and an amount line. Its view is `RewardTile`.
class GenericRewardItem : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A screen adds it")
  VIEW_STATE(bool, holderActive, true)
  VIEW_STATE(QString, icon, "icons/gift")
  VIEW_STATE(QColor, tint, Qt::white)
  VIEW_STATE(QColor, shardBorder, Qt::transparent)
  VIEW_STATE(int, frameLevel)
  VIEW_STATE(QString, amount)
  // The line needs the tile's whole width, and a smaller type.
  VIEW_STATE(bool, longAmount)
  VIEW_STATE(QString, previewId)

 public:
  static constexpr auto clip = "sfx/reward_reveal";

  // With the name of what is granted on a second line.
  void SetItem(const Reward& reward, bool activeHolder);
  void SetItemWithoutNames(const Reward& reward, bool activeHolder);
  // The short form, with an info button on a cosmetic.
  void SetItemForPreview(const Reward& reward);
  Q_INVOKABLE void ShowInfo() { PreviewWanted.Raise(previewId()); }

  bool dontDesableHolder = false;
  // The item preview listens.
  static inline Event<const QString& /*item id*/> PreviewWanted;

 private:
  bool SetIcon(const Reward& reward, bool reveal = true);
  void SetShortForm(const Reward& reward, bool reveal = true);
};
