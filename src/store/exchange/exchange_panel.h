#pragma once

#include "engine/object_list.h"
#include "engine/screen.h"
#include "framework/library/main_timer.h"
#include "framework/widgets/counter_text.h"
#include "store/exchange/exchange_listing_ui.h"

struct InventoryItem;

// The shard exchange tab: during the catalogue's exchange season, cosmetics that the player can
// have for good for shards of their family, with the six balances and the time left.
class ExchangePanel : public Screen {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  VIEW_PART(ObjectList, listings)
  VIEW_PART(MainTimer, timer)
  // A season runs; otherwise the "soon" sign shows.
  VIEW_STATE(bool, active)
  // The player's things have yet to come, or the catalogue could not be had.
  VIEW_STATE(bool, loading)
  VIEW_STATE(bool, failed)
  VIEW_PART(CounterText, shardsBoardAmount)
  VIEW_PART(CounterText, shardsCardAmount)
  VIEW_PART(CounterText, shardsGiftAmount)
  VIEW_PART(CounterText, shardsFrameAmount)
  VIEW_PART(CounterText, shardsMarbleAmount)
  VIEW_PART(CounterText, shardsAvatarAmount)

 public:
  ExchangePanel();

  // The player asked what the exchange is; the overlay over all screens tells them.
  static inline Event<> InfoWanted;

  void CreateList();
  void RefreshList();
  void UpdateShards();

  Q_INVOKABLE void ShowInfo();
  Q_INVOKABLE void BuyShards();
  Q_INVOKABLE void Retry() { OnEnable(); }

 private:
  void OnEnable() override;
  void AskToExchange(const ExchangeListingUI& row);
  void Exchange(ExchangeListing listing);
  void Exchanged(const ExchangeListing& listing, const InventoryItem& granted);
  void Refused(int status);

  struct Balance {
    CounterText* text;
    ShardType type;
    int shown = 0;
  };
  std::vector<Balance> balances_;
  std::vector<ExchangeListingUI*> rowPool_;
};
