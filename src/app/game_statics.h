#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/callback.h"
#include "framework/library/j_date_time.h"

class Card;
class ItemSelection;
class Player;
class Random;
class Routine;
class VlDebugLogger;
struct Events;
struct GameData;
struct GuildPlayers;
struct PlayerBasicInfo;
struct PlayerMiniProfile;
struct Tier;
struct Unlockables;

// One move as the room server relays it.
struct PlayerActionMessage {
  int turnCount = 0;
  std::vector<int> actionList;
  int originalCardIndex = 0;
  QString senderId;
};

// The state of the running app: the current match, the lobby choices, the catalogues and a few
// stored counters. Nearly every file includes this header, so it only names the types it holds.
class GameStatics {
 public:
  GameStatics() = delete;

  enum class SCENES { LOGIN, MAIN, GAME };
  enum class LobbyType { Friendly, Competitive, VIP, None, QuickMode };
  enum class GameType { Competitive, Friendly, Training, QuickMode };
  enum class GameLoadingState {
    None,
    InLobby,
    JoinedRoom,
    Seated,
    Searching,
    ShowingPlayers,
    StartedLoadingGameScene,
    LoadedGameScene,
    StartedGame,
  };

  // Turns in a row played automatically after which an online player is disconnected.
  static constexpr int INACTIVITY_PLAY_THRESHOLD = 3;
  static constexpr int kSeatCount = 4;
  // Rooms and invitations of another protocol version are skipped.
  static inline const QString OnlineVersion = "3.28.6";

  // Once per launch, before the first scene.
  static void Initialize();

  // The current match. ResetValues returns all of it to the state between matches.
  static inline std::vector<Weak<Player>> Players{kSeatCount};  // By seat.
  static inline std::map<QString, std::shared_ptr<const PlayerMiniProfile>> PlayerMiniProfiles;
  static inline std::vector<PlayerActionMessage> BufferedPlayerActions;  // While reconnecting.
  static inline Card* CardActive = nullptr;
  static inline bool PawnMoving = false;
  static inline int InactivityPlayCount = 0;
  static inline bool AddedInactivityCountThisTurn = false;
  static inline bool Ready = false;  // The match is set up and takes moves.
  static inline bool InGame = false;
  static inline bool Reconnecting = false;
  static inline bool WasParticipant = false;
  static inline bool DisconnectedManually = false;
  static inline bool IsGameStartedEventLogged = false;
  static inline QString CurrentRoom;
  static inline std::shared_ptr<const Tier> SelectedTier;
  static inline std::shared_ptr<const PlayerBasicInfo> CompetitivePartnerInfo;
  static inline LobbyType SelectedLobbyType = LobbyType::None;
  static inline GameLoadingState CurrentGameLoadingState = GameLoadingState::None;

  // Of the selected lobby type, as analytics and the result calls write it.
  static QString LobbyTypeName();
  static bool Spectating() { return spectating_; }
  static void SetSpectating(bool spectating);
  static bool IsParticipant() { return isParticipant_; }
  static void SetIsParticipant(bool participant);
  // The local seat: 0 outside a room, -1 in a room without a seat.
  static int PlayerIndex();
  static bool RoomVoiceChatEnabled();
  static void ResetValues();

  // Raised by every SetSpectating, also with an unchanged value; the match screen listens.
  static inline Event<bool> SpectatingSet;
  // Raised by ResetValues; the settings switch voice chat off.
  static inline Event<> ValuesReset;

  // The next match.
  static inline GameType SelectedGameType = GameType::Training;
  static inline bool ComplexMode = false;
  static inline bool QuickMode = false;
  static inline bool Onboarding = false;
  static inline QStringList OnboardingNames;
  static inline QStringList OnboardingSprites;  // Picture names.
  static inline bool IsOffline = false;         // Started without a signed-in profile.
  static inline bool doTest = false;            // Bots wear the local player's marbles and cards.

  static bool QuickModeTutorial();
  // The onboarding match keeps its tier, so that its fee and its result are booked.
  static void ClearTierForOfflineGame();
  static const QStringList& CompetitiveBotNames();
  static Random& RNG();
  static int RandomSeed();

  // The catalogues. GameData is empty until the launch has loaded one, and may be replaced at any
  // time: keep a copy of the pointer, never a reference into it, across frames.
  static inline std::shared_ptr<const ::GameData> GameData;
  static inline bool PendingForceUpdate = false;  // Found during a match; the menu shows it.
  static const Unlockables& AllData();
  static void RefreshItemNames();
  static ::ItemSelection& ItemSelection();
  static int marbleIndex();
  static int cardIndex();
  static bool DisableAds();
  static QString CurrentVersion();

  // TODO(economy): add AvailableIaps, the products that the app store lists.

  // What this run has already done.
  static inline bool FRIENDS_NOTIFIED = false;
  static inline bool SENT_FIRST_CHAT_MESSAGE = false;
  static inline bool OffersShownThisSession = false;
  static inline bool IsNewProfile = false;
  static inline int HappyEvents = 0;
  static inline int ONLINE_INTERSTITIAL_VIEWED = 0;
  static inline std::map<QString, JDateTime> NudgedPlayerTimeOut;

  static bool SeasonPassDeepLinkActionActivated() { return seasonPassDeepLink_; }
  static void SetSeasonPassDeepLinkActionActivated(bool activated);
  static inline Event<> SeasonPassDeepLinkActivated;  // The home screen opens the pass.

  // The events as the main menu found them.
  static inline std::vector<std::shared_ptr<const Events>> ActiveEvents;
  static inline std::vector<std::shared_ptr<const Events>> ActiveRewardEvents;
  static inline std::shared_ptr<const Events> ActiveEvent;
  static inline std::shared_ptr<const Events> ActiveRewardEvent;

  // The player's guild.
  // TODO(guilds): add GuildAllData, MyGuildData and PinnedGuildMessage with their records.
  static inline std::shared_ptr<const GuildPlayers> MyGuildPlayers;
  static inline bool IsLeaveGuildButtonClick = false;
  static inline bool IsCreateGuildButtonClick = false;
  static void ResetGuildData();

  // Stored settings.
  static int CurrentLanguage();  // 0 English, 1 Arabic.
  static void SetCurrentLanguage(int language);
  static bool RATE_US_NEVER_SHOW();
  static void SetRateUsNeverShow(bool never);
  static int APP_OPENED_COUNT();             // -1 once the player chose never to rate.
  static void SetAppOpenedCount(int count);  // Only the first write of a run counts.
  static bool DidWinGame();
  static void SetDidWinGame(bool won);
  static int NextRateUsEligibleSession();
  static void SetNextRateUsEligibleSession(int session);
  static int OffersSessionCount();
  static void SetOffersSessionCount(int count);
  static bool HasShownInitialOffersPopup();
  static void SetHasShownInitialOffersPopup(bool shown);
  static QStringList ShownOffers();  // Begins with an empty entry.
  static void AddShownOffer(const QString& offerId);
  static void ClearStoredSettings();

  // Routines for the caller to start, so that they end with it.
  static Routine CallbackAfterDelay(double delay, std::function<void()> callback);
  static Routine RepeatCallbackEveryTime(double repeatTime, std::function<void()> callback);
  // Asks for one permission after the other, and waits for as long as one is refused.
  static Routine AskForPermissions(std::function<void(bool)> callback, QStringList permissionArgs);

  static VlDebugLogger& GeneralDebugLogger();

 private:
  static inline bool spectating_ = true;
  static inline bool isParticipant_ = false;
  static inline bool seasonPassDeepLink_ = false;
  static inline bool GAME_COUNTED = false;
};
