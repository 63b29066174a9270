#pragma once

#include "base/catalogue/item.h"
#include "economy/preview/ranking_flag_state.h"
#include "economy/preview/store_grid_item.h"
#include "engine/component.h"
#include "framework/panels/back_manager.h"
#include "game/looks/unlockables.h"

struct InventoryItem;

// The preview that slides up over the store: the item large, and what the player may do with it,
// which is to wear it, rent or buy it for coins or gems, buy it cheaper after an advert, or go to
// the exchange for it.
class StoreItemDetail : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The store adds it")
  // The item's look, and the bubble and the name colour of the chat sample.
  VIEW_PART(StoreGridItem, look)
  VIEW_PART(StoreGridItem, bubble)
  VIEW_PART(StoreGridItem, name)
  VIEW_STATE(bool, shown)
  // 0 in place, 1 below the screen.
  VIEW_STATE(double, slide, 1)
  VIEW_STATE(QString, avatarUrl)
  VIEW_STATE(QString, playerName)
  // The ranking flag of a special item or one of the pass.
  VIEW_PART(RankingFlagState, ranking)
  // The line above the buttons, English and Arabic.
  VIEW_STATE(QStringList, rentTime)
  VIEW_STATE(bool, owned)
  VIEW_STATE(QString, timeLeft)
  VIEW_STATE(bool, selectVisible)
  VIEW_STATE(bool, selectEnabled)
  VIEW_STATE(QString, selectText)
  // The single button, or the pair of full price and price after an advert.
  VIEW_STATE(bool, showMain)
  VIEW_STATE(bool, showPair)
  VIEW_STATE(bool, mainEnabled, true)
  VIEW_STATE(QString, mainPrice)
  VIEW_STATE(QString, adPrice)
  VIEW_STATE(QString, fullPrice)
  VIEW_STATE(bool, forGems)
  VIEW_STATE(bool, seasonDiscount)
  // Instead of a price: why it cannot be bought here.
  VIEW_STATE(QStringList, barred)

 public:
  StoreItemDetail();

  void ShowPreviewItem(const Stats* stats, const Item& item);
  void ShowHideRentPanel(bool show);
  void StopCountDown() { countDown_.Stop(); }
  // Drops the flag of entry `index` of the catalogue's ranking animations over the preview.
  void AnimateRanking(int index) { ranking_->AnimateRanking(index); }

  Q_INVOKABLE void Select();
  Q_INVOKABLE void Rent() { Buy(false); }
  Q_INVOKABLE void RentAfterAd();
  Q_INVOKABLE void Back() { BackManager::Back(); }

  // 90 % of a gem price, as the server reckons it: 1000 gives 900, and 5 gives 4.
  static qint64 Discounted(qint64 price);

 signals:
  // What the player owns or wears has changed: by a purchase when `granted`.
  void Changed(bool granted);

 private:
  void FillOwned(const InventoryItem& held);
  void FillForSale();
  void Buy(bool afterAd);
  void Send(bool afterAd);
  void Bought(const InventoryItem& granted);
  void Refused(int status);
  // Slides out and takes its back handler away, as a choice made in it closes it.
  void Leave();
  bool CanAfford(bool afterAd) const;
  Routine RunCountDown(JDateTime end);

  const Stats* stats_ = nullptr;
  Item item_;
  Stats::Type kind_ = Stats::Type::Bundle;
  RoutineHandle countDown_;
  BackManager::Ticket back_ = 0;
};

// The preview's rental countdown, `leftMs` before the end: never below zero. `again` is how long
// the text holds, or 0 when it is written once.
CountDown RentalCountDown(qint64 leftMs);
