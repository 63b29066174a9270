#pragma once

#include <QColor>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/screen.h"
#include "framework/library/main_timer.h"
#include "framework/panels/hold.h"
#include "minigames/mini_game_popups.h"
#include "minigames/mini_game_records.h"
#include "minigames/pelmora_mini_games_manager.h"

using Pelmora::MiniGames::BasicMiniGameConfig;
using Pelmora::MiniGames::BasicMiniGameUserData;
using Pelmora::MiniGames::PlayType;

// What shows a mini-game inside the mini-games section, which makes it from the game's template
// and calls `Init` once.
class MiniGamePanelBase : public Screen {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The mini-games section makes it")
  VIEW_STATE(QString, miniGameId)

 public:
  // A lobby is made over the frames after it opens, a share in each, so that the tap that opens
  // it is not answered by one long frame.
  MiniGamePanelBase() : Screen(Layer::Embedded) { MakeViewOverFrames(); }
  virtual void Init(const QString& miniGameId) = 0;
};

// The lobby of a native mini-game: the free and advert plays left and when they refill, the
// tickets, the time left, and the ways to play, to the leaderboard, the store and the missions.
// It decides how a play is paid; the game itself is the concrete panel's.
//
// While a game runs the lobby is out of sight and the back lock is held, so that going back
// cannot close the section under the game: the concrete panel calls `ShowGame` as its game
// starts, and `EndGame` brings the lobby back.
class BasicMiniGamePanel : public MiniGamePanelBase {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The mini-games section makes it")
  VIEW_PART(MainTimer, timer)
  VIEW_PART(MainTimer, freeEntryTimer)
  VIEW_PART(MiniGameLeaderboardPopup, leaderboardPopup)
  VIEW_PART(MiniGameStorePopup, storePopup)
  VIEW_PART(MiniGameMissionsPopup, missionsPopup)
  VIEW_STATE(QString, freeEntryText)
  VIEW_STATE(QString, rewardAdEntryText)
  VIEW_STATE(bool, freeEntryTimerShown)
  // The faces of the play button: free, or after an advert.
  VIEW_STATE(bool, freeObjectShown, true)
  VIEW_STATE(bool, rewardAdObjectShown)
  VIEW_STATE(bool, freePlayEnabled)
  VIEW_STATE(bool, ticketPlayEnabled, true)
  VIEW_STATE(QString, ticketCountText)
  VIEW_STATE(QColor, ticketCountColor, QColor(Qt::white))
  VIEW_STATE(bool, missionsIndicator)
  // The panel's own canvas: off while a game covers it.
  VIEW_STATE(bool, canvas, true)
  // Config and data have come; `failed` when either could not be read.
  VIEW_STATE(bool, loaded)
  VIEW_STATE(bool, failed)
  VIEW_STATE(bool, hasLeaderboard)
  VIEW_STATE(bool, hasMissions, true)

 public:
  BasicMiniGamePanel();
  ~BasicMiniGamePanel() override;

  void Init(const QString& miniGameId) override;
  // A finished play's result, sent once.
  virtual void SubmitMiniGame(const nlohmann::ordered_json& gameResultData) = 0;
  // One play; `isFree` for a free or advert play.
  virtual void StartGame(bool isFree) = 0;
  virtual void EndGame();
  virtual void UpdateTicketText();

  void RefreshUserData(const QString& miniGameId, const BasicMiniGameUserData& data);

  // The taps of the lobby's buttons.
  Q_INVOKABLE virtual void FreePlay();
  Q_INVOKABLE virtual void TicketPlay();
  Q_INVOKABLE void OpenLeaderboard();
  Q_INVOKABLE void OpenStore();
  Q_INVOKABLE void OpenMissions();

  const BasicMiniGameConfig* Config() const { return miniGameConfig.get(); }
  const BasicMiniGameUserData* UserData() const { return userData.get(); }
  PlayType CurrentPlayType() const { return playType; }
  Component* CurrentGame() const { return currentGame; }
  bool IsPlaying() const { return bool(gameLock_); }

  // The free or advert entry can pay for a play.
  bool CanPlayFree() const;

 protected:
  // The game has started: the lobby and the menu go out of sight, and the back lock is held until
  // `EndGame`.
  void ShowGame(Component* game);
  // Sends the result under the veil. On success: "MG_Played", a forced read of the player's data,
  // then `onSubmitted`. On failure: the error banner and the lobby back; `onFailed` first.
  void Submit(const nlohmann::ordered_json& gameResultData, VoidCallback onSubmitted,
              VoidCallback onFailed = {});
  // The state of the free-play button by its rule: either entry can pay.
  void EnableFreePlay() { set_freePlayEnabled(CanPlayFree()); }
  // The lobby's wiring once config and data have come, shared with panels that read their own.
  void TakeConfigAndData(std::shared_ptr<const BasicMiniGameConfig> config,
                         std::shared_ptr<const BasicMiniGameUserData> data);
  void StartEndTimer();
  // The opening of a lobby: its screen view and the veil, then the config as `Config` and a fresh
  // read of the player's data together; `opened` gets both, either null when it failed.
  template <class Config>
  void OpenLobby(const QString& id,
                 std::function<void(const std::shared_ptr<const Config>&,
                                    const std::shared_ptr<const BasicMiniGameUserData>&)>
                     opened);

  Weak<Component> currentGame;
  std::shared_ptr<const BasicMiniGameConfig> miniGameConfig;
  std::shared_ptr<const BasicMiniGameUserData> userData;
  PlayType playType = PlayType::Free;

 private:
  void ShowRewardedAd();
  void LetGoOfTheMenu(bool letGo);

  void BeginOpening(const QString& id);
  void EndOpening();

  Hold gameLock_;
};

template <class Config>
void BasicMiniGamePanel::OpenLobby(
    const QString& id, std::function<void(const std::shared_ptr<const Config>&,
                                          const std::shared_ptr<const BasicMiniGameUserData>&)>
                           opened) {
  BeginOpening(id);
  struct Reads {
    std::shared_ptr<const Config> config;
    std::shared_ptr<const BasicMiniGameUserData> data;
    int left = 2;
  };
  auto reads = std::make_shared<Reads>();
  const auto both = [this, reads, opened] {
    if (--reads->left > 0) return;
    EndOpening();
    opened(reads->config, reads->data);
  };
  PelmoraMiniGamesManager::GetMiniGameConfig<Config>(
      id, {this, [reads, both](const std::shared_ptr<const Config>& config) {
             reads->config = config;
             both();
           }});
  PelmoraMiniGamesManager::GetMiniGameUserData(
      id, true, {this, [reads, both](const std::shared_ptr<const BasicMiniGameUserData>& data) {
                   reads->data = data;
                   both();
                 }});
}

// Shows the general error as a failure banner: for every failed mini-game call.
void ShowMiniGameError();
