#pragma once

#include <QColor>

#include "engine/component.h"
#include "framework/library/j_date_time.h"

class PackageElement;

// One page of the received gifts: a wrapped box that floats over its shadow until it is opened,
// and then comes undone to show what the sender gave. Positions are upwards.
class ReceivedGift : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The received gifts panel makes it")
  VIEW_STATE(QString, GiftUID)
  VIEW_STATE(QString, UserID)
  VIEW_STATE(QString, SenderName)
  VIEW_STATE(QString, SenderAvatarUrl)
  VIEW_STATE(bool, Opened)
  VIEW_STATE(bool, IsFriend)
  VIEW_STATE(bool, IsLiked)
  VIEW_STATE(QColor, tint)
  VIEW_STATE(double, boxY)
  VIEW_STATE(double, shadowAlpha, 0.45)
  VIEW_STATE(double, shadowScale, 1.6)
  VIEW_STATE(double, lidY)
  VIEW_STATE(double, lidAlpha, 1)
  VIEW_STATE(bool, glowShown)
  VIEW_STATE(double, glowAlpha)
  // The ribbon comes undone at "UnWrap".
  VIEW_STATE(bool, unwrapped)
  // What the box holds: "InGameGift", "SeasonPass", "Coins", "Gems", "Voice", or nothing known.
  VIEW_STATE(QString, packageKind)
  VIEW_STATE(QObject*, packageTile)
  VIEW_STATE(int, coinAmount)
  VIEW_STATE(bool, packageShown)
  VIEW_STATE(double, packageY)
  VIEW_STATE(double, packageScale, 0.3)

 public:
  static constexpr auto kInGameGift = "InGameGift";

  QString GiftProductId() const { return giftProductId_; }
  void SetGiftProductId(const QString& productId);
  bool InGameGift() const { return inGameGift_; }
  // Play the season pass screen's after-gift animation when this page goes away.
  bool ActiveSeasonPassOnDisable = false;
  // A gifted season pass is being unwrapped; the season pass page plays its change now or later.
  static inline Event<> SeasonPassGifted;
  // This page, which told of a gifted season pass, has gone away.
  static inline Event<> SeasonPassGiftClosed;

  // "UnWrap" undoes the ribbon.
  void SetTrigger(const QString& trigger) {
    if (trigger == "UnWrap") set_unwrapped(true);
  }
  void NewColor();
  void Hover();
  void KillTweens();
  void Open();

 private:
  void OnEnable() override { Hover(); }
  void OnDisable() override;
  void OnDestroy() override;
  void ChoosePackage();
  Routine Opening();

  QString giftProductId_;
  bool inGameGift_ = false;
};
