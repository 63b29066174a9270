/*
 * Runs a native mini-game's lobby, from the two reads that open it to the end of a play. Once
 * config and player data are in, `TakeConfigAndData` fills the view and listens for newer data,
 * which `RefreshUserData` turns into texts, button states and popup content. A play tap sets
 * `playType`, then calls the concrete panel's `StartGame`; that panel answers with `ShowGame`,
 * `Submit` and `EndGame`. `gameLock_` is the shared mark of a running game: `IsPlaying` reads it,
 * and the play methods return early while it is held.
 */
#include "minigames/mini_game_panel_base.h"

#include "app/online_manager.h"
#include "cloud/pelmora_cloud_methods.h"
#include "economy/ads/mediation_advertisments_base.h"
#include "engine/text.h"
#include "framework/panels/back_manager.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/translation.h"
#include "minigames/pelmora_mini_games_manager.h"

using namespace Pelmora::MiniGames;

namespace {

constexpr double kVeilAlpha = 0.85;
const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);

QString Count(int count, int max) { return QString("%1/%2").arg(count).arg(max); }

}  // namespace

void ShowMiniGameError() {
  if (auto* feedback = FeedbackManager::Instance()) {
    feedback->ShowFaliure(Feedback::Fail, Translation::Get("General-Error-Occurred-Title"));
  }
}

BasicMiniGamePanel::BasicMiniGamePanel()
    : timer_(Add<MainTimer>()),
      freeEntryTimer_(Add<MainTimer>()),
      leaderboardPopup_(Add<MiniGameLeaderboardPopup>()),
      storePopup_(Add<MiniGameStorePopup>()),
      missionsPopup_(Add<MiniGameMissionsPopup>()) {}

// The concrete panel is already destroyed here, so this undoes the cover itself instead of going
// through the virtual `EndGame`.
BasicMiniGamePanel::~BasicMiniGamePanel() {
  // A section closed under a running game, as `UnwindAll` may: the menu comes back.
  if (gameLock_) LetGoOfTheMenu(false);
  gameLock_.Release();
}

void BasicMiniGamePanel::Init(const QString& id) {
  OpenLobby<BasicMiniGameConfig>(id,
                                 [this](const std::shared_ptr<const BasicMiniGameConfig>& config,
                                        const std::shared_ptr<const BasicMiniGameUserData>& data) {
                                   TakeConfigAndData(config, data);
                                 });
}

// The id is set before the reads start because `RefreshUserData` compares incoming data with it.
// The veil raised here stays until `EndOpening`, which `OpenLobby` calls after both reads have
// answered.
void BasicMiniGamePanel::BeginOpening(const QString& id) {
  set_miniGameId(id);
  OnlineManager::LogScreenView("MiniGamePanel-" + id);
  GenericPopUp::ShowLoading(kVeilAlpha);
}

void BasicMiniGamePanel::EndOpening() { GenericPopUp::HideLoading(); }

void BasicMiniGamePanel::TakeConfigAndData(std::shared_ptr<const BasicMiniGameConfig> config,
                                           std::shared_ptr<const BasicMiniGameUserData> data) {
  // Dropping the earlier subscription first keeps a second call from leaving two handlers for the
  // same event.
  PelmoraMiniGamesManager::OnMiniGameUserDataUpdated.Unsubscribe(this);
  PelmoraMiniGamesManager::OnMiniGameUserDataUpdated.Subscribe(
      this, [this](const QString& id, const BasicMiniGameUserData& fresh) {
        RefreshUserData(id, fresh);
      });
  // Must be set before `RefreshUserData` below, which takes the entry maximums from it; with a
  // null config they would read 0.
  miniGameConfig = std::move(config);
  StartEndTimer();
  if (!miniGameConfig || !data) {
    // Nothing to pay with or for: the lobby says so and offers no play.
    set_failed(true);
    set_freePlayEnabled(false);
    set_ticketPlayEnabled(false);
    return;
  }
  QString leaderboard;
  const MiniGameLeaderboardConfig* board = nullptr;
  set_hasLeaderboard(miniGameConfig->TryGetDefaultLeaderboard(leaderboard, board));
  RefreshUserData(miniGameId(), *data);
  set_loaded(true);
}

void BasicMiniGamePanel::StartEndTimer() {
  if (const auto* definition = PelmoraMiniGamesManager::GetMiniGameDefinition(miniGameId())) {
    timer_->StartCountDown(definition->date_end);
  }
}

// False as well while no player data has come, so the free button stays off until then.
bool BasicMiniGamePanel::CanPlayFree() const {
  return userData && (userData->free_entry.IsAvailable() || userData->rewarded_entry.IsAvailable());
}

void BasicMiniGamePanel::RefreshUserData(const QString& id, const BasicMiniGameUserData& data) {
  // The event carries the data of whichever game changed, so data for another id is dropped.
  if (id != miniGameId()) return;
  userData = std::make_shared<BasicMiniGameUserData>(data);
  storePopup_->RefreshUserData(data);
  if (hasMissions()) missionsPopup_->UpdateData(id, data, miniGameConfig);
  const int maxFree = miniGameConfig ? miniGameConfig->max_free_entries : 0;
  const int maxRewarded = miniGameConfig ? miniGameConfig->max_rewarded_entries : 0;
  const auto& free = data.free_entry;
  const auto& rewarded = data.rewarded_entry;
  if (rewarded.IsAvailable()) {
    // After a reset the stored `available` is out of date, so the full allowance is shown. With a
    // maximum of 3 and 1 left, the text is "1/3", and "3/3" once `HasReset` is true. When the
    // entry is not available the old text stays.
    set_rewardAdEntryText(
        Count(rewarded.HasReset() ? maxRewarded : rewarded.available, maxRewarded));
  }
  if (free.IsAvailable()) {
    set_freeEntryText(Count(free.HasReset() ? maxFree : free.available, maxFree));
  }
  UpdateTicketText();
  // The advert face shows only when the free entry is used up and an advert entry is left. In the
  // other cases the free face shows, even with neither entry left; `EnableFreePlay` then turns the
  // button off.
  set_rewardAdObjectShown(!free.IsAvailable() && rewarded.IsAvailable());
  set_freeObjectShown(!rewardAdObjectShown());
  EnableFreePlay();
  set_freeEntryTimerShown(!free.IsAvailable());
  if (!free.IsAvailable()) {
    // The callback checks again whether an entry can pay, using the `userData` held at that
    // moment.
    freeEntryTimer_->StartCountDown(free.reset, {}, {}, {}, {}, {},
                                    {this, [this] { EnableFreePlay(); }});
  }
  set_missionsIndicator(data.claim_available);
}

// Counts missing player data as 0 tickets, and 0 is shown in red.
void BasicMiniGamePanel::UpdateTicketText() {
  const qint64 tickets = userData ? userData->tickets : 0;
  set_ticketCountColor(tickets > 0 ? kWhite : kRed);
  set_ticketCountText(Format(Translation::Get("MiniGame-Ticket-Count"), tickets, 1));
}

// The free entry is spent before an advert is offered. `playType` has to be set before
// `StartGame`, since `Submit` later reports it.
void BasicMiniGamePanel::FreePlay() {
  if (!userData || IsPlaying()) return;
  if (userData->free_entry.IsAvailable()) {
    playType = PlayType::Free;
    return StartGame(true);
  }
  if (userData->rewarded_entry.IsAvailable()) ShowRewardedAd();
}

void BasicMiniGamePanel::ShowRewardedAd() {
  auto* ads = MediationAdvertismentsBase::Instance();
  if (!ads) return;
  ads->ShowRewardBasedVideo({this, [this](bool rewarded) {
                               // The lobby can start another play while the advert is on its way,
                               // so `IsPlaying` is checked again. An advert that gives no reward
                               // starts nothing.
                               if (!rewarded || IsPlaying()) return;
                               playType = PlayType::Rewarded;
                               StartGame(true);
                             }});
}

// With no tickets left, the tap leads to the store instead of a game.
void BasicMiniGamePanel::TicketPlay() {
  if (!userData || IsPlaying()) return;
  if (userData->tickets > 0) {
    playType = PlayType::Ticket;
    return StartGame(false);
  }
  OpenStore();
}

void BasicMiniGamePanel::OpenLeaderboard() {
  QString id;
  const MiniGameLeaderboardConfig* board = nullptr;
  if (!miniGameConfig || !miniGameConfig->TryGetDefaultLeaderboard(id, board)) return;
  leaderboardPopup_->Show(miniGameId(), id, userData ? userData->score : 0, board->prize_table);
}

void BasicMiniGamePanel::OpenStore() {
  if (!miniGameConfig || !userData) return;
  storePopup_->Show(miniGameId(), *userData, miniGameConfig->stores);
}

void BasicMiniGamePanel::OpenMissions() {
  if (!miniGameConfig || !userData || !hasMissions()) return;
  missionsPopup_->Show(miniGameId(), *userData, miniGameConfig);
}

void BasicMiniGamePanel::ShowGame(Component* game) {
  currentGame = game;
  // The lock is taken once, even if `ShowGame` is called again for the same play. Its name is the
  // class name of the concrete panel, since `metaObject()` is virtual.
  if (!gameLock_) gameLock_ = BackManager::Lock("[" + QString(metaObject()->className()) + "]");
  LetGoOfTheMenu(true);
}

// The cover on the lower layers belongs to `Screen` as a whole, not to this panel, so a call with
// true needs a later call with false or the menu stays hidden.
void BasicMiniGamePanel::LetGoOfTheMenu(bool letGo) {
  // The menu's pages, bar and overlay, and this lobby, stay as they are out of sight.
  Screen::CoverLayersBelow(letGo ? std::optional(Layer::Section) : std::nullopt);
  set_canvas(!letGo);
}

void BasicMiniGamePanel::EndGame() {
  LetGoOfTheMenu(false);
  gameLock_.Release();
  // An empty `Hold` makes `IsPlaying` false, so the play buttons work again.
  gameLock_ = {};
  if (Component* game = currentGame) game->Destroy();
  currentGame = nullptr;
}

void BasicMiniGamePanel::Submit(const nlohmann::ordered_json& gameResultData,
                                VoidCallback onSubmitted, VoidCallback onFailed) {
  GenericPopUp::ShowLoading(kVeilAlpha);
  // The id and play type are copied now, so the event logged on the reply describes the play that
  // was sent.
  const QString id = miniGameId();
  const PlayType type = playType;
  PelmoraCloudMethods::MiniGamesSubmitMiniGame(
      id, gameResultData,
      {this,
       [this, id, type, onSubmitted] {
         OnlineManager::LogEvent("MG_Played", {{"minigame_id", id}, {"type", NameOf(type)}});
         // The veil stays up through this second read, so `onSubmitted` runs after the read has
         // answered. The game is not ended here: on success that is left to the concrete panel.
         PelmoraMiniGamesManager::GetMiniGameUserData(id, true, {this, [onSubmitted](const auto&) {
                                                                   GenericPopUp::HideLoading();
                                                                   onSubmitted();
                                                                 }});
       }},
      {this, [this, onFailed](const QString&) {
         GenericPopUp::HideLoading();
         // Runs before `EndGame`, while `currentGame` is still set, so the caller can still reach
         // its game.
         onFailed();
         EndGame();
         EnableFreePlay();
         ShowMiniGameError();
       }});
}
