#pragma once

#include <QtQml/qqml.h>

#include <QObject>
#include <QVariantList>

#include "engine/owner.h"
#include "engine/routine.h"
#include "framework/panels/hold.h"
#include "social/gift_panels/gift_box.h"

class Component;
class PackageElement;
struct InAppPurchase;

// One page of the mini-profile's gift view: packs that the player buys for the shown player, and
// on the coins page the free daily gift first. A gift that went through drops into a gift box,
// which is tied and slides away, and then the page takes one back step.
//
// The list is the free gift (when the page has one) followed by `tiles`; a chosen one leaves a
// blank at its place and is drawn as the package, carried from the blank to the box.
class MiniProfileGiftPanel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The mini-profile makes it")
  VIEW_STATE(double, listAlpha, 1)
  VIEW_STATE(bool, listShown, true)
  VIEW_STATE(double, boxAlpha)
  VIEW_STATE(bool, boxShown)
  // Where the box stands, upwards from the page's middle.
  VIEW_STATE(double, boxY, 20)
  VIEW_STATE(QVariantList, tiles)
  VIEW_STATE(bool, hasFreeGift)
  VIEW_STATE(bool, giftButtonShown)
  VIEW_STATE(bool, giftButtonInteractable, true)
  // The place in the list that the blank holds, or -1.
  VIEW_STATE(int, blankIndex, -1)
  // The chosen tile, or null for the free gift.
  VIEW_STATE(QObject*, package)
  VIEW_STATE(bool, packageShown)
  // 0 at the blank, 1 above the box; then 0 above the box, 1 inside it.
  VIEW_STATE(double, packageTravel)
  VIEW_STATE(double, packageSink)
  // Drawn between the back and the front of the box.
  VIEW_STATE(bool, packageInBox)
  VIEW_STATE(double, packageScale, 1)
  VIEW_STATE(bool, animating)
  VIEW_STATE(QString, currencyIcon)
  // What the free gift gives.
  VIEW_STATE(int, freeGiftAmount)
  VIEW_PART(BoxElements, box)

 public:
  // The object that runs the page's routines: the popup, which sets it before every reset.
  Weak<Component> routineHost;

  // Back to the list, refilled for this receiver.
  void Reset(const QString& userId);
  const QString& Receiver() const { return receiver_; }
  // The tile or the free gift at this place of the list goes into the box.
  void SelectPackage(int listIndex);
  Q_INVOKABLE void Tap(int listIndex);

 protected:
  // `name` signs the back lock in the log, and `buyLog` opens the log line of a purchase.
  MiniProfileGiftPanel(QObject* parent, const QString& name, const QString& buyLog, bool freeGift);

  virtual void Populate(const QString& userId) = 0;
  virtual void SendFreeGift() {}
  // Whether the free gift's button comes back at its size at the end of the animation.
  virtual bool RestoresPackageScale() const { return false; }
  // A tile for each pack of `packs` that the store sells and the catalogue has on, in order.
  void Fill(const std::vector<InAppPurchase>& packs,
            const std::function<PackageElement*(const InAppPurchase&)>& make);

 private:
  void BuyAsGift(PackageElement* tile);
  Routine Animate(Hold lock, bool restoreScale);
  PackageElement* TileAt(int listIndex) const;

  RoutineHandle animation_;
  QString name_;
  QString buyLog_;
  QString receiver_;
  std::vector<PackageElement*> packageElements_;
};
