/*
 * Fills and drives the three popups of a mini-game's lobby: leaderboard, missions and store. Each
 * `Show` takes what the lobby hands over and turns it into lists of maps for the view. Claims and
 * purchases follow one path: raise the veil, call the cloud, read the player's data again, lower
 * the veil, then show the rewards. The popups keep their own copies of the player's data, so the
 * lobby has to pass on newer data through `UpdateData` and `RefreshUserData`.
 */
#include "minigames/mini_game_popups.h"

#include "account/player/pelmora_player.h"
#include "app/online_manager.h"
#include "base/catalogue/mission_texts.h"
#include "cloud/pelmora_cloud_methods.h"
#include "economy/reveal/new_generic_rewards_panel.h"
#include "economy/rewards.h"
#include "framework/library/extensions.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/language.h"
#include "framework/text/string_extension.h"
#include "framework/text/translation.h"
#include "minigames/mini_game_panel_base.h"
#include "minigames/pelmora_mini_games_manager.h"
#include "social/mini_profile/mini_profile.h"

using namespace Pelmora::MiniGames;

// A tap on the player's own row, or on a row without an id, does nothing.
void MiniGameLeaderboardPopup::OpenProfile(const QString& userId) {
  if (userId.isEmpty() || userId == PelmoraPlayer::GetUserId()) return;
  if (auto* profile = MiniProfile::Current()) profile->Show(userId);
}

namespace {

constexpr double kVeilAlpha = 0.85;

// Rewards of a mini-game show its own currency's picture.
// The analytics reason of a change goes with the balance change that the server books.
void ShowRewards(const QString& miniGameId, const std::optional<RewardItemsInfo>& reply) {
  // A reply without items opens no reward panel.
  if (!reply || reply->Items.empty()) return;
  const QString currency = MiniGamePaths::Resource(miniGameId, "currency");
  // The picture is static state of the rewards panel, so it must be set before the panel is shown.
  // A game without its own currency picture gets the general token.
  NewGenericRewardsPanel::MiniGameCurrencyPicture =
      currency.isEmpty() ? "currency/token" : currency;
  GenericPopUp::ShowGenericReward({}, ConsumeRewardItems(*reply));
}

}  // namespace

// The leaderboard.

void MiniGameLeaderboardPopup::Show(const QString& miniGameId, const QString& leaderboardId,
                                    qint64 localScore,
                                    const std::vector<MiniGameLeaderboardPrize>& prizes) {
  MakeViewOverFrames();
  Open();
  FillPrizes(prizes);
  FillLeaderboard(miniGameId, leaderboardId, localScore);
  OnlineManager::LogScreenView("MiniGameLeaderboard-" + miniGameId);
}

// Only decides whether the prize info is offered: an empty table hides it.
void MiniGameLeaderboardPopup::FillPrizes(const std::vector<MiniGameLeaderboardPrize>& prizes) {
  set_rewardsInfoShown(!prizes.empty());
}

void MiniGameLeaderboardPopup::FillLeaderboard(const QString& miniGameId,
                                               const QString& leaderboardId, qint64 localScore) {
  set_loading(true);
  set_rows({});
  // Numbers this request. If the popup is filled again before the reply comes, `fill_` has moved
  // on and the older reply is dropped, so it cannot overwrite the newer board.
  const int fill = ++fill_;
  const QString me = PelmoraPlayer::GetUserId();
  const MiniGameLeaderboardEntry own{PelmoraPlayer::MiniProfile().DisplayName,
                                     PelmoraPlayer::MiniProfile().AvatarUrl, localScore};
  const auto row = [me](int rank, const QString& id, const MiniGameLeaderboardEntry& entry) {
    return QVariantMap{
        {"rank", rank},           {"userId", id},         {"name", entry.display_name},
        {"avatar", entry.avatar}, {"value", entry.value}, {"own", id == me}};
  };
  PelmoraMiniGamesManager::FetchLeaderboard(
      me, miniGameId, leaderboardId, MAX_ENTRIES,
      {this, [this, fill, me, own, row](const std::shared_ptr<const MiniGameLeaderboard>& board) {
         if (fill != fill_) return;
         set_loading(false);
         // With no board or an empty one, the player still sees one row, their own, at rank 1.
         if (!board || board->entries.empty()) return set_rows({row(1, me, own)});
         // The own row shows the lobby's score, and stays so in the cached board.
         auto& entries = const_cast<MiniGameLeaderboard&>(*board).entries;
         // Replaces the player's fetched entry, or adds one if the board lacks it, so the list can
         // be one row longer than what was fetched.
         entries[me] = own;
         std::vector<std::pair<QString, MiniGameLeaderboardEntry>> ordered(entries.begin(),
                                                                           entries.end());
         // Highest value first; equal values keep the order they had in `entries`. Ranks are then
         // counted from 1 without sharing: fetched scores of 300 and 120 with an own score of 200
         // put the player at rank 2, and two equal scores still get different ranks.
         std::ranges::stable_sort(ordered, std::greater{},
                                  [](const auto& e) { return e.second.value; });
         QVariantList rows;
         int rank = 0;
         for (const auto& [id, entry] : ordered) rows << row(++rank, id, entry);
         set_rows(rows);
       }});
}

// The missions.

QVariantMap MiniGameMissionsPopup::Row(const QString& miniGameId, const QString& key,
                                       const MiniGameUserDataBase::Progression& progress,
                                       const MiniGameConfigBase::Mission& mission, bool claimed) {
  // At least 1, because it divides the progress below.
  const int threshold = std::max(1, mission.threshold);
  // With a threshold of 5, a value of 10 makes the mission claimable; the bar then stops at 1.0,
  // not 2.0. A track that is already finished is not claimable, whatever its value.
  const bool claimable = !claimed && progress.value / threshold > 0;
  const QStringList description = MissionTexts::CriteriaDescription(key, 0);
  QString progressText = claimable ? Translation::Get("MiniGame-Claim")
                                   : QString("%1 / %2").arg(progress.value).arg(threshold);
  double bar = std::clamp(double(progress.value) / threshold, 0.0, 1.0);
  // A finished track shows neither text nor bar, even if progress is left over.
  if (claimed) {
    progressText.clear();
    bar = 0;
  }
  return {{"key", key},
          {"english", description.value(0, key)},
          {"arabic", description.value(1, key)},
          {"progressText", progressText},
          {"progress", bar},
          {"claimable", claimable},
          {"claimed", claimed},
          // A reward key that is not a plain name has no icon.
          {"rewardIcon", MiniGamePaths::Resource(miniGameId, mission.reward.key)},
          {"rewardValue", "+" + Extensions::ToKFormat(mission.reward.value)}};
}

// The rows are built before the popup opens, so it does not open on the missions of an earlier
// game.
void MiniGameMissionsPopup::Show(const QString& miniGameId, const BasicMiniGameUserData& userData,
                                 std::shared_ptr<const BasicMiniGameConfig> eventConfig) {
  UpdateData(miniGameId, userData, std::move(eventConfig));
  MakeViewOverFrames();
  Open();
  OnlineManager::LogScreenView("MiniGameMissions-" + miniGameId);
}

// Also called by the lobby on each refresh of the player's data, whether or not the popup is open.
void MiniGameMissionsPopup::UpdateData(const QString& miniGameId,
                                       const BasicMiniGameUserData& userData,
                                       std::shared_ptr<const BasicMiniGameConfig> eventConfig) {
  miniGameId_ = miniGameId;
  userData_ = std::make_shared<BasicMiniGameUserData>(userData);
  eventConfig_ = std::move(eventConfig);
  PopulateMissions();
}

void MiniGameMissionsPopup::PopulateMissions() {
  // Three lists, joined at the end, put the rows to claim first, those in progress next and the
  // finished ones last.
  QVariantList claimable, open, claimed;
  if (eventConfig_ && userData_) {
    for (const auto& [key, track] : eventConfig_->progression) {
      // A track without missions has no row to show, and its size of 0 would be a divisor below.
      if (track.missions.empty()) continue;
      const auto* found = userData_->progression.Get(key);
      // A track the player has not started has no stored entry, so it is shown from default
      // progress.
      const MiniGameUserDataBase::Progression progress =
          found ? *found : MiniGameUserDataBase::Progression{};
      const int n = int(track.missions.size());
      // `repeats` counts the extra rounds after the first. With 3 missions and `repeats` 1, the
      // track is finished at step 6, as 6 / 3 reaches 2. A negative `repeats` means the track
      // never finishes.
      const bool finished =
          track.repeats >= 0 && double(progress.step) / n >= double(track.repeats) + 1;
      // A finished track stays on its last mission. Otherwise the step wraps around: with 3
      // missions, step 4 gives index 1. Adding `n` keeps the index in range for a negative step
      // too, so -1 gives 2.
      const int index = finished ? n - 1 : ((progress.step % n) + n) % n;
      const QVariantMap row =
          Row(miniGameId_, key, progress, track.missions[size_t(index)], finished);
      (row["claimable"].toBool() ? claimable : finished ? claimed : open) << row;
    }
  }
  set_claimAllEnabled(!claimable.isEmpty());
  set_missionsElements(claimable + open + claimed);
}

// One call claims for the whole game, with no mission named. The rows are not rebuilt here; they
// change when `UpdateData` is next called.
void MiniGameMissionsPopup::ClaimMissionsRewards() {
  GenericPopUp::ShowLoading(kVeilAlpha);
  // Copied because `miniGameId_` can change before the replies come.
  const QString id = miniGameId_;
  PelmoraCloudMethods::MiniGamesClaimMissions(
      id,
      {this,
       [this, id](const RewardItemsInfo* granted) {
         // Copies the items out of the pointer, so they are still there when the later read
         // answers.
         const auto reply = granted ? std::optional(*granted) : std::nullopt;
         PelmoraMiniGamesManager::GetMiniGameUserData(id, true, {this, [id, reply](const auto&) {
                                                                   GenericPopUp::HideLoading();
                                                                   ShowRewards(id, reply);
                                                                 }});
       }},
      {this, [](const QString&) {
         GenericPopUp::HideLoading();
         ShowMiniGameError();
       }});
}

// The store.

void MiniGameStorePopup::Show(const QString& miniGameId, const BasicMiniGameUserData& userData,
                              const std::vector<MiniGameStore>& stores) {
  set_miniGameId(miniGameId);
  // The popup keeps its own copy. A store's position in this list is its index in the tiles, in
  // `Find` and in the cloud call, so the list must not be filtered or reordered.
  stores_ = stores;
  // Its tiles and pictures would make one long frame of the tap that opens it.
  MakeViewOverFrames();
  Open();
  // Sets the balance that `Buy` checks, before any tile can be tapped.
  RefreshUserData(userData);
  PopulateStores();
  OnlineManager::LogScreenView("MiniGameStore-" + miniGameId);
}

// The lobby calls this on each refresh too, so the shown count and the balance used by `Buy` stay
// in step.
void MiniGameStorePopup::RefreshUserData(const BasicMiniGameUserData& userData) {
  userData_ = std::make_shared<BasicMiniGameUserData>(userData);
  set_eventCurrencyCount(Extensions::ToKFormat(userData.currency));
}

void MiniGameStorePopup::PopulateStores() {
  QVariantList sections;
  for (int i = 0; i < int(stores_.size()); ++i) {
    const MiniGameStore& store = stores_[size_t(i)];
    const bool items = store.GetStoreType() == StoreType::Items;
    QVariantList tiles;
    for (const MiniGameStoreItem& item : store.items) {
      // An item without a picture gets no tile; `Find` applies the same rule, so it cannot be
      // bought either.
      if (item.Image().isEmpty()) continue;
      // Ownership counts only in Items stores. Tickets can be bought again, so their tiles are
      // never marked as owned.
      const bool owned = items && PelmoraPlayer::Inventory().ContainsItem(item.id);
      const bool ownCurrency = item.currency == Item::CurrencyTypes::MiniGameCurrency;
      // Used only when the price is not in the game's own currency, which has an icon instead of a
      // sprite in the text.
      const QString sprite = item.currency == Item::CurrencyTypes::Gem ? "gem" : "coin";
      tiles << QVariantMap{{"store", i},
                           {"id", item.id},
                           {"picture", item.Image()},
                           {"amount", item.amount},
                           {"priceText", ownCurrency ? Extensions::ToKFormat(item.price)
                                                     : Extensions::ToTMPSprite(sprite) + " " +
                                                           Extensions::ToKFormat(item.price)},
                           {"currencyIcon", ownCurrency},
                           {"currency", int(item.currency)},
                           {"owned", owned}};
    }
    sections << QVariantMap{{"title", items ? Language::Pick("Items", FixRtlLetters("عناصر"))
                                            : Language::Pick("Tickets", FixRtlLetters("تذاكر"))},
                            {"tiles", tiles}};
  }
  set_generatedStores(sections);
}

// Gives null for an index out of range, an unknown id or an item without a picture. The pointer
// leads into `stores_` and is valid only until that list is replaced, so callers look the item up
// again rather than keep it.
const MiniGameStoreItem* MiniGameStorePopup::Find(int storeIndex, const QString& itemId) const {
  if (storeIndex < 0 || storeIndex >= int(stores_.size())) return nullptr;
  for (const MiniGameStoreItem& item : stores_[size_t(storeIndex)].items) {
    if (item.id == itemId && !item.Image().isEmpty()) return &item;
  }
  return nullptr;
}

void MiniGameStorePopup::Tap(int storeIndex, const QString& itemId) {
  const MiniGameStoreItem* item = Find(storeIndex, itemId);
  if (!item) return;
  // An owned item asks for no confirmation; the tap is ignored.
  if (stores_[size_t(storeIndex)].GetStoreType() == StoreType::Items &&
      PelmoraPlayer::Inventory().ContainsItem(itemId))
    return;
  GenericPopUp::SimpleMessagePopUp()
      .SetMessage(Translation::GetRaw("Buy-Item-Confirmation"))
      .SetType(ButtonType::TwoButtons)
      .OnSubmit(Translation::Get("Submit"),
                Bind([this, storeIndex, itemId] { Buy(storeIndex, itemId); }))
      .OnCancel(Translation::Get("Cancel"), {})
      .Show();
}

// Compares the price with the balance held on the device before calling the cloud. A balance equal
// to the price is enough: 50 coins buy an item that costs 50. If it falls short, a banner names
// the currency that is missing.
void MiniGameStorePopup::Buy(int storeIndex, const QString& itemId) {
  const MiniGameStoreItem* item = Find(storeIndex, itemId);
  if (!item) return;
  qint64 balance = 0;
  QString shortOf;
  switch (item->currency) {
    case Item::CurrencyTypes::MiniGameCurrency:
      balance = userData_ ? userData_->currency : 0;
      shortOf = "Insufficient-Currency-Title";
      break;
    case Item::CurrencyTypes::Gem:
      balance = PelmoraPlayer::Stats().Gems;
      shortOf = "Insufficient-Gem-Title";
      break;
    case Item::CurrencyTypes::Coin:
      balance = PelmoraPlayer::Stats().Coins;
      shortOf = "Insufficient-Money-Title";
      break;
    // An item priced in another currency cannot be bought here, and nothing is shown.
    default:
      return;
  }
  if (balance >= item->price) return BuyStoreItem(storeIndex, itemId, item->currency, item->price);
  if (auto* feedback = FeedbackManager::Instance()) {
    feedback->ShowFaliure(Feedback::Fail, Translation::Get(shortOf));
  }
}

// The cloud call gets only the game, store index and item id. `currency` and `price` are carried
// along for the event logged at the end.
void MiniGameStorePopup::BuyStoreItem(int storeIndex, const QString& itemId,
                                      Item::CurrencyTypes currency, qint64 price) {
  GenericPopUp::ShowLoading(kVeilAlpha);
  const QString id = miniGameId();
  PelmoraCloudMethods::MiniGamesBuyStoreItem(
      id, storeIndex, itemId,
      {this,
       [this, id, itemId, currency, price](const RewardItemsInfo* granted) {
         const auto reply = granted ? std::optional(*granted) : std::nullopt;
         PelmoraMiniGamesManager::GetMiniGameUserData(
             id, true,
             {this, [this, id, itemId, currency, price, reply](const auto&) {
                GenericPopUp::HideLoading();
                ShowRewards(id, reply);
                // Comes after the fresh read and the rewards, so the owned marks are taken from
                // the inventory as it stands then.
                PopulateStores();
                OnlineManager::LogEvent(
                    currency == Item::CurrencyTypes::Gem ? "MG_ticket_purchase"
                                                         : "MG_item_purchase",
                    {{"item_id", itemId}, {"minigame_id", id}, {"price", QString::number(price)}});
              }});
       }},
      {this, [](const QString&) {
         GenericPopUp::HideLoading();
         ShowMiniGameError();
       }});
}
