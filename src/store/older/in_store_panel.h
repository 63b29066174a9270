#pragma once

#include "base/catalogue/item.h"
#include "economy/preview/store_grid_item.h"
#include "engine/object_list.h"
#include "engine/tween.h"
#include "framework/library/j_date_time.h"
#include "framework/panels/level_two_panel.h"

struct InAppPurchase;
struct InventoryItem;

// One coin pack of the section's list: its amount, its picture and its price in the store.
class InStoreCoinPack : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The section fills it")
  VIEW_STATE(QString, productId)
  VIEW_STATE(QString, amount)
  VIEW_STATE(QString, price)
  VIEW_STATE(int, graphic)

 public:
  using QObject::QObject;
  Q_INVOKABLE void Buy() { emit bought(productId()); }

 signals:
  void bought(const QString& productId);
};

// A store section of the earlier layout: coin packs, and five groups of cosmetics rented for
// coins from a panel at the bottom that previews the tapped item and counts its rental down.
class InStorePanel : public LevelTwoPanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  VIEW_STATE(int, group)
  VIEW_PART(ObjectList, gridList)
  VIEW_PART(ObjectList, verticalList)
  VIEW_STATE(bool, gridShown)
  // The group bar, which the page's top follows, and its icon's turn.
  VIEW_STATE(double, barHeight, kCollapsed)
  VIEW_STATE(double, expandIconRotation)
  // The preview at the bottom: its offset and whether it is there, and the page's bottom edge.
  VIEW_STATE(double, bottomY, kBottomAway)
  VIEW_STATE(bool, bottomActive)
  VIEW_STATE(double, scrollBottom)
  VIEW_PART(StoreGridItem, rentableItemImage)
  VIEW_STATE(bool, owned)
  VIEW_STATE(bool, rentTimeShown)
  VIEW_STATE(QString, timeoutText)
  VIEW_STATE(QString, rentPrice)
  VIEW_STATE(bool, selectVisible)
  VIEW_STATE(bool, selectInteractable)
  VIEW_STATE(QString, selectButtonText)
  // Counts up each time the page goes back to its top, and again to replay the grid's reveal.
  VIEW_STATE(int, toTop)
  VIEW_STATE(int, reveal)
  // The catalogue could not be had.
  VIEW_STATE(bool, failed)

 public:
  enum class StoreItemGroups : qint32 { Coins, Avatars, Boards, Cards, Gifts, Marbles };
  Q_ENUM(StoreItemGroups)

  static constexpr double kCollapsed = 50;
  static constexpr double kExpanded = 285;
  static constexpr double kBottomAway = -200;
  static constexpr double kBottomShown = 200;

  InStorePanel();

  void Show(StoreItemGroups group);
  // What a toggle's change runs, with its new state.
  void SwitchItemGroups(bool on);
  void ExpandItemGroups(bool expand);
  void ShowHideRentPanel(bool show);
  void ShowPreviewItem(const Stats* stats, const Item& item, Stats::Type kind);
  void RefreshGridItems();
  void DestroyPreviousItems();

  Q_INVOKABLE void Toggle(int group);
  Q_INVOKABLE void PressExpand() { ExpandItemGroups(expanded); }
  Q_INVOKABLE void Open(StoreGridItem* tile);
  Q_INVOKABLE void Rent();
  Q_INVOKABLE void Select();
  Q_INVOKABLE void Retry() { SwitchItemGroups(true); }

  // What the next press of the expand button asks for.
  bool expanded = false;

 private:
  void OnEnable() override;
  void FillCosmetics(Stats::Type kind, const std::vector<Item>& items);
  void FillCoins();
  void BuyPack(const QString& productId);
  void Rented(const InventoryItem& granted);
  void Refused(int status);
  template <class Row>
  Row* Next(std::vector<Row*>& pool, size_t& used);
  Tween Closing(double from, double to, std::function<void(double)> apply);
  Routine FitPage();
  Routine RunRentalCountDown();

  const Stats* selectedStats_ = nullptr;
  Item selectedItem_;
  Stats::Type selectedKind_ = Stats::Type::Battleground;
  bool hasCopy_ = false;
  JDateTime selectedItemEndDate_;
  RoutineHandle countDown_;
  RoutineHandle fit_;
  Tween bar_, icon_, bottom_, bottomEdge_;
  std::vector<StoreGridItem*> tilePool_;
  std::vector<InStoreCoinPack*> packPool_;
  size_t tilesUsed_ = 0;
  size_t packsUsed_ = 0;
};

// The rental's time left, `leftMs` before its end, never below zero: "2d 05h 07m 09s".
QString RentalTimeLeft(qint64 leftMs);
// "300 / 7 Days"; in Arabic the price, then the days with the word that the number takes.
QString RentPerPeriod(qint64 price, int days, bool arabic);
