/*
 * Builds the shard exchange page from the catalogue's exchange season and the player's inventory,
 * and carries an exchange from the tapped row to the reward popup. OnEnable settles whether the
 * page has failed, is loading, has no season or is running. A tapped row then goes through
 * AskToExchange and Exchange to either Exchanged or Refused. A page left waiting for the inventory
 * is built when PlayerReady runs OnEnable again, and RefreshList later renews the rows and
 * balances in place.
 */
#include "store/exchange/exchange_panel.h"

#include "account/player/pelmora_player.h"
#include "app/online_manager.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "base/menu_links.h"
#include "base/profile/local_player.h"
#include "base/profile/player_inventory.h"
#include "cloud/pelmora_cloud_methods.h"
#include "economy/preview/items_preview.h"
#include "economy/rewards.h"
#include "engine/text.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/language.h"
#include "framework/text/translation.h"
#include "game/looks/unlockables.h"
#include "store/tab/store_panel_new.h"

namespace {

// The status for which Refused shows the title about missing shards; other statuses get the
// general error title.
constexpr int kInsufficientShards = 212;
// The store's page of shards and boxes.
constexpr int kShardsCategory = 1;

}  // namespace

ExchangePanel::ExchangePanel()
    : Screen(Layer::Scene),
      listings_(new ObjectList(this)),
      timer_(Add<MainTimer>()),
      shardsBoardAmount_(Add<CounterText>()),
      shardsCardAmount_(Add<CounterText>()),
      shardsGiftAmount_(Add<CounterText>()),
      shardsFrameAmount_(Add<CounterText>()),
      shardsMarbleAmount_(Add<CounterText>()),
      shardsAvatarAmount_(Add<CounterText>()) {
  using enum ShardType;
  // Ties each counter to the shard family that UpdateShards reads for it. `shown` starts at 0, in
  // step with the "0" written below, so the first update runs up from there.
  balances_ = {{shardsBoardAmount_, Battlegrounds}, {shardsCardAmount_, Cardbacks},
               {shardsGiftAmount_, Gifts},          {shardsFrameAmount_, Frames},
               {shardsMarbleAmount_, Marbles},      {shardsAvatarAmount_, Characters}};
  for (Balance& balance : balances_) balance.text->set_text("0");
  // A page that waits for the player's things is built once they come.
  PelmoraPlayer::PlayerReady.Subscribe(this, [this] {
    if (loading() && activeInHierarchy()) OnEnable();
  });
  // Shards won elsewhere, or spent here, run up or down on the page.
  PelmoraPlayer::PlayerStatsUpdated.Subscribe(this, [this] {
    if (activeInHierarchy() && !loading()) RefreshList();
  });
}

void ExchangePanel::OnEnable() {
  Screen::OnEnable();
  // Failure is settled first and rules out loading, so the two states are never set together.
  set_failed(!Catalogue::Current);
  set_loading(!failed() && !LocalPlayer::Inventory());
  // Runs before the early return, so that a failed or loading page also loses the rows of an
  // earlier list.
  CreateList();
  if (failed() || loading()) return;
  const ExchangeData& season = Catalogue::Current->ExchangeData;
  set_active(season.IsActive());
  if (active()) timer_->StartCountDown(season.EndDate);
  UpdateShards();
  OnlineManager::LogScreenView("ExchangePanel");
}

void ExchangePanel::CreateList() {
  // Rows are kept for the next list, so that no view ever holds one that is gone.
  listings_->Clear();
  // Counts the pooled rows in use. With five rows in the pool and three listings, the first three
  // are filled again and the other two stay in the pool; a sixth listing would add a row.
  size_t used = 0;
  if (!Catalogue::Current || !LocalPlayer::Inventory()) return;
  const ExchangeData& season = Catalogue::Current->ExchangeData;
  if (!season.IsActive()) return;
  for (const ExchangeListing& listing : season.Listings) {
    if (used == rowPool_.size()) {
      auto* row = new ExchangeListingUI(this);
      // Connected only when the row is made. Connecting again on reuse would ask the player twice
      // for one tap.
      connect(row, &ExchangeListingUI::exchangeTapped, this,
              [this](ExchangeListingUI* tapped) { AskToExchange(*tapped); });
      connect(row, &ExchangeListingUI::infoTapped, this, [](const QString& id) {
        if (auto* preview = LevelThreeParent::Get<ItemsPreview>()) preview->Show(id);
      });
      rowPool_.push_back(row);
    }
    ExchangeListingUI* row = rowPool_[used++];
    row->SetListing(listing);
    listings_->Append(row);
  }
}

void ExchangePanel::RefreshList() {
  for (int index = 0; index < listings_->count(); ++index) {
    auto* row = listings_->At<ExchangeListingUI>(index);
    row->SetListing(row->Listing());
  }
  UpdateShards();
}

void ExchangePanel::UpdateShards() {
  const ::Shards& shards = PelmoraPlayer::Stats().Shards;
  for (Balance& balance : balances_) {
    const int now = shards.Of(balance.type);
    // Goes from the number last shown to the present one: after 40, a balance of 25 runs from 40
    // to 25, and 25 is kept as the next start.
    FeedbackManager::UpdateNumbers(balance.shown, now, balance.text, false);
    balance.shown = now;
  }
}

void ExchangePanel::ShowInfo() { InfoWanted.Raise(); }

void ExchangePanel::BuyShards() {
  // The category is set before the store opens. Without a store panel the store is still asked to
  // open, but no category is chosen.
  if (auto* store = LevelOneParent::Get<StorePanelNew>()) {
    store->CategoryButtonToBeShown = kShardsCategory;
  }
  MenuLinks::OpenStore();
}

void ExchangePanel::AskToExchange(const ExchangeListingUI& row) {
  if (row.owned()) return;
  // A copy, because the confirm callback runs later, when the pooled row may already carry another
  // listing.
  const ExchangeListing listing = row.Listing();
  // This check only picks the popup. The request can still be refused for want of shards, which
  // Refused handles.
  if (row.Affordable()) {
    GenericPopUp::SimpleMessagePopUp()
        .SetMessage(Translation::GetRaw("Payment-Notification-message"))
        .SetType(ButtonType::TwoButtons)
        .OnSubmit(Translation::Get("Confirm"), Bind([this, listing] { Exchange(listing); }))
        .OnCancel(Translation::Get("Close"))
        .Show();
    return;
  }
  const QString owned = Language::Pick("You own {0} shards", "عدد القطع المقتناة {0}");
  GenericPopUp::Notice({}, Translation::Get("Insufficient-Shards-Message") + "\n" +
                               Format(owned, IsolateNumber(QString::number(row.Balance()))))
      .OnSubmit(Translation::Get("Buy-Shards"), Bind([] { MenuLinks::OpenStore(); }))
      .Show();
}

void ExchangePanel::Exchange(ExchangeListing listing) {
  // Stays up until the reply; both Exchanged and Refused take it down first.
  GenericPopUp::ShowLoading(0.85);
  PelmoraCloudMethods::ExchangeShards(
      listing.Id,
      Bind([this, listing](const InventoryItem& granted) { Exchanged(listing, granted); }),
      Bind([this](int status) { Refused(status); }));
}

void ExchangePanel::Exchanged(const ExchangeListing& listing, const InventoryItem& granted) {
  OnlineManager::LogEvent("Exchange_Item", "ItemID", listing.ItemId);
  GenericPopUp::HideLoading();
  // The server's copy is the permanent one, also in place of a rental.
  PelmoraPlayer::Inventory().AddItem(granted);
  Reward reward{.Id = granted.ItemId,
                .Amount = InventoryItem::kPermanent,
                .RewardType = GenericRewardType::Item};
  // Only an item whose id belongs to a stats family gets its stats object; other rewards go to the
  // popup without one.
  if (const auto kind = Stats::KindOf(granted.ItemId)) {
    reward.StatsType = *kind;
    reward.ItemStats = Unlockables::Shipped().FindStatsObjectWithId(listing.ItemId, *kind);
  }
  GenericPopUp::ShowGenericReward({}, Bind([this] { RefreshList(); }), {reward});
}

void ExchangePanel::Refused(int status) {
  GenericPopUp::HideLoading();
  FeedbackManager::Instance()->ShowFaliure(
      Feedback::Fail,
      Translation::Get(status == kInsufficientShards ? "Insufficient-Shards-Title"
                                                     : "General-Error-Occurred-Title"),
      true);
}
