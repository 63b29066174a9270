#pragma once

#include <QColor>
#include <QStringList>

#include "base/catalogue/reward_item.h"
#include "economy/rewards.h"
#include "engine/component.h"
#include "engine/view_state.h"

// One line of a bundle card, and of the prizes of an event: a reward's picture and its amount.
class BundleContentItem : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A card adds it")
  VIEW_STATE(QString, icon, "icons/gift")
  VIEW_STATE(QColor, tint, Qt::white)
  // English, then Arabic.
  VIEW_STATE(QStringList, amount)
  // The wide label: for items and for texts of five letters or more.
  VIEW_STATE(bool, longAmount)
  // A box is drawn with a shine behind it and a fainter back.
  VIEW_STATE(bool, box)
  VIEW_STATE(int, frameLevel)
  // An item's line opens its preview.
  VIEW_STATE(bool, info)

 public:
  static constexpr int kLongLine = 5;

  // From a line of the catalogue. An id that names nothing keeps the line as it was.
  void SetContent(const RewardItem& item);
  // From a reward that is read already.
  void SetItemWithoutNames(const Reward& reward);
  void IsBoxItem(bool isBox);
  Q_INVOKABLE void ShowInfo();

 private:
  void SetAmount(const QStringList& texts, bool wide);
  QString previewId_;
};
