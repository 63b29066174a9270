#pragma once

#include <QVariantList>
#include <memory>

#include "framework/panels/level_three_panel.h"
#include "minigames/mini_game_records.h"

// The best players of the player's own leaderboard bucket and the player's own row, best first.
class MiniGameLeaderboardPopup : public LevelThreePanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A lobby adds it")
  // {rank, userId, name, avatar, value, own}
  VIEW_STATE(QVariantList, rows)
  VIEW_STATE(bool, loading)
  VIEW_STATE(bool, rewardsInfoShown)

 public:
  static constexpr int MAX_ENTRIES = 30;
  void Show(const QString& miniGameId, const QString& leaderboardId, qint64 localScore,
            const std::vector<Pelmora::MiniGames::MiniGameLeaderboardPrize>& prizes);
  void FillPrizes(const std::vector<Pelmora::MiniGames::MiniGameLeaderboardPrize>& prizes);
  Q_INVOKABLE void RewardsInfo() {}
  // Another player's row opens their card; the player's own opens nothing.
  Q_INVOKABLE void OpenProfile(const QString& userId);

 private:
  void FillLeaderboard(const QString& miniGameId, const QString& leaderboardId, qint64 localScore);
  int fill_ = 0;
};

// One row per mission track: the current mission, its progress and reward; claims them all.
class MiniGameMissionsPopup : public LevelThreePanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A lobby adds it")
  // {key, english, arabic, progressText, progress, claimable, claimed, rewardIcon, rewardValue}
  VIEW_STATE(QVariantList, missionsElements)
  VIEW_STATE(bool, claimAllEnabled)

 public:
  void Show(const QString& miniGameId, const Pelmora::MiniGames::BasicMiniGameUserData& userData,
            std::shared_ptr<const Pelmora::MiniGames::BasicMiniGameConfig> eventConfig);
  void UpdateData(const QString& miniGameId,
                  const Pelmora::MiniGames::BasicMiniGameUserData& userData,
                  std::shared_ptr<const Pelmora::MiniGames::BasicMiniGameConfig> eventConfig);
  void PopulateMissions();
  Q_INVOKABLE void ClaimMissionsRewards();

  // A row as `PopulateMissions` makes it.
  static QVariantMap Row(const QString& miniGameId, const QString& key,
                         const Pelmora::MiniGames::MiniGameUserDataBase::Progression& progress,
                         const Pelmora::MiniGames::MiniGameConfigBase::Mission& mission,
                         bool claimed);

 private:
  QString miniGameId_;
  std::shared_ptr<const Pelmora::MiniGames::BasicMiniGameUserData> userData_;
  std::shared_ptr<const Pelmora::MiniGames::BasicMiniGameConfig> eventConfig_;
};

// The game's stores, a section each with a tile per item shown, priced in coins, gems or the
// game's own currency.
class MiniGameStorePopup : public LevelThreePanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A lobby adds it")
  VIEW_STATE(QString, eventCurrencyCount)
  VIEW_STATE(QString, miniGameId)
  // {title, tiles: [{store, id, picture, priceText, currencyIcon, owned}]}
  VIEW_STATE(QVariantList, generatedStores)

 public:
  void Show(const QString& miniGameId, const Pelmora::MiniGames::BasicMiniGameUserData& userData,
            const std::vector<Pelmora::MiniGames::MiniGameStore>& stores);
  void RefreshUserData(const Pelmora::MiniGames::BasicMiniGameUserData& userData);
  void PopulateStores();
  // A tile's tap: asks to confirm, then tests the balance and buys.
  Q_INVOKABLE void Tap(int storeIndex, const QString& itemId);
  void Buy(int storeIndex, const QString& itemId);
  void BuyStoreItem(int storeIndex, const QString& itemId, Item::CurrencyTypes currency,
                    qint64 price);

 private:
  const Pelmora::MiniGames::MiniGameStoreItem* Find(int storeIndex, const QString& itemId) const;

  std::vector<Pelmora::MiniGames::MiniGameStore> stores_;
  std::shared_ptr<const Pelmora::MiniGames::BasicMiniGameUserData> userData_;
};
