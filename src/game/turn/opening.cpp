// How a match begins: waiting for the room, seating the players and starting the first turn.

#include <algorithm>
#include <numeric>

#include "engine/random.h"
#include "framework/panels/over_scenes_element.h"
#include "framework/popups/default_avatar_picker.h"
#include "framework/text/string_extension.h"
#include "framework/text/translation.h"
#include "game/board/base.h"
#include "game/board/pawn.h"
#include "game/game_manager.h"
#include "game/looks/unlockables.h"
#include "game/match_events.h"
#include "game/match_room.h"
#include "game/match_services.h"
#include "game/match_statics.h"
#include "game/seats/player.h"
#include "game/table/view_list.h"
#include "kits/analytics.h"

namespace {

using PelmoraColyseus::ServerGameState;

constexpr double kFirstAudioAdDelay = 180;
constexpr double kLaterAudioAdDelay = 420;

void HideLoadingOverlay() {
  if (OverScenesElement* overlay = OverScenesElement::InstanceIfAny()) overlay->HideAll();
}

// The overlay would hide the panel that offers to reconnect.
void ReportDisconnected() {
  HideLoadingOverlay();
  if (MatchRoom* room = MatchRoom::Installed()) room->OnDisconnected();
}

// Waits for `ready`, or for the room to be gone.
Wait UntilInRoom(bool (*ready)(const PelmoraColyseus::RoomState&)) {
  return Until([ready] { return !MatchRoom::IsInRoom() || ready(*MatchRoom::CurrentState()); });
}

template <class List>
const auto& RandomEntry(const List& list) {
  return list[MatchStatics::RNG().Range(0, static_cast<int>(list.size()))];
}

// Of the entries that no seated player wears, one at random: the players at one table never
// look alike while there are looks enough to go round.
template <class List, class Wears>
const auto& UnwornEntry(const List& list, Wears wears) {
  std::vector<int> free;
  for (int at = 0; at < static_cast<int>(list.size()); ++at) {
    if (std::ranges::none_of(Player::All(),
                             [&](Player* seat) { return wears(seat->offlineData, list[at]); })) {
      free.push_back(at);
    }
  }
  if (free.empty()) return RandomEntry(list);
  return list[free[MatchStatics::RNG().Range(0, static_cast<int>(free.size()))]];
}

int UnwornAvatar() {
  std::vector<int> avatars(DefaultAvatarPicker::DefaultAvatars().size());
  std::iota(avatars.begin(), avatars.end(), 0);
  return UnwornEntry(avatars,
                     [](const PlayerData& worn, int at) { return worn.avatarIndex == at; });
}

// A face that goes with the bot's name, and that no one at the table wears while there are enough.
int UnwornAvatarFor(int name) {
  std::vector<int> avatars;
  for (int at = 0; at < int(DefaultAvatarPicker::DefaultAvatars().size()); ++at) {
    if (MatchStatics::FaceFitsName(at, name)) avatars.push_back(at);
  }
  if (avatars.empty()) return UnwornAvatar();
  return UnwornEntry(avatars,
                     [](const PlayerData& worn, int at) { return worn.avatarIndex == at; });
}

// A character that goes with the bot's name, and that no one at the table wears while there are
// enough.
QString UnwornCharacterFor(int name) {
  std::vector<CharacterStats> fitting;
  for (const CharacterStats& character : Unlockables::Shipped().Characters) {
    if (MatchStatics::CharacterFitsName(character.Id, name)) fitting.push_back(character);
  }
  if (fitting.empty()) return {};
  return UnwornEntry(fitting, [](const PlayerData& worn,
                                 const CharacterStats& it) { return worn.character == it.Id; })
      .Id;
}

// `shown` is the face that the bot was shown with before the match, or -1.
PlayerData BotLooks(const MatchSetup& setup, int seat, const QString& character,
                    const QString& name, int drawn, int shown) {
  const Unlockables& all = Unlockables::Shipped();
  PlayerData looks{.index = seat, .character = character, .playerName = name};
  if (setup.botsWearLocalLooks && MatchServices::WornLooks) {
    const MatchServices::Looks worn = MatchServices::WornLooks();
    looks.marble = worn.marble;
    looks.cardback = worn.cardback;
  } else {
    looks.marble =
        UnwornEntry(all.MarbleSets, [](auto& worn, auto& set) { return worn.marble == set.Id; }).Id;
    looks.cardback = UnwornEntry(all.Cardbacks, [](auto& worn, auto& back) {
                       return worn.cardback == back.Id;
                     }).Id;
  }
  looks.avatarIndex = shown >= 0 ? shown : UnwornAvatarFor(drawn);
  return looks;
}

PlayerData HumanLooks(int seat, bool offline) {
  const QString name = FixLetters(Translation::Get("You"));
  if (offline || !MatchServices::WornLooks) {
    return {seat, "Character_Male_0", "Marble_Solid_0", "Cardback_BoardBrown_0", name};
  }
  const MatchServices::Looks worn = MatchServices::WornLooks();
  return {seat, worn.character, worn.marble, worn.cardback, name};
}

// A room that takes a seat into a match under way counts it as ready at once, without a word from
// its table, which has missed the opening.
bool MissedOpening() {
  const PelmoraColyseus::NetworkUser* user = MatchRoom::CurrentUser();
  return user && user->isReady &&
         MatchRoom::CurrentState()->serverGameState >= ServerGameState::PlayingGame;
}

bool CanSeatPlayers() {
  return Player::All().size() == rules::kSeats &&
         (MatchStatics::Spectating() || MatchStatics::PlayerIndex() != -1);
}

}  // namespace

Routine GameManager::Open() {
  co_await NextFrame();
  if (isStarted) co_return;
  Start(PlaySkippableAudioAd());

  if (MatchRoom::IsInRoom()) {
    if (!MatchRoom::CurrentPlayer()) {
      co_await OpenWatching();
    } else if (MissedOpening()) {
      // As for one whose connection came back after the master's start: the table comes from the
      // room state, seat and all.
      entryDue_ = true;
      MatchRoom::Installed()->OnReconnected(false);
    } else {
      co_await OpenSeated();
    }
  } else if (setup_.mode == MatchStatics::GameType::Training) {
    StartGame();
  } else {
    // The room went while the scene was loading. Whoever gets back in still owes the fee.
    entryDue_ = MatchStatics::IsParticipant();
    ReportDisconnected();
  }
}

Routine GameManager::OpenSeated() {
  entryDue_ = true;
  MatchRoom::Installed()->Send("setUserReady");
  co_await UntilInRoom(
      [](const auto& room) { return room.serverGameState >= ServerGameState::PlayingGame; });
  if (MatchRoom::IsInRoom()) {
    StartGame();
  } else {
    ReportDisconnected();
  }
}

// Without a seat there is no opening to play along with: the table comes from the room state.
Routine GameManager::OpenWatching() {
  co_await UntilInRoom([](const auto& room) {
    return room.serverGameState == ServerGameState::PlayingGame && room.turnCount >= 1;
  });
  if (MatchRoom::IsInRoom()) {
    MatchRoom::Installed()->Send("requestResync");
    co_await Seconds(1);
  }
  if (MatchRoom::IsInRoom() && !MatchStatics::Reconnecting()) {
    isStarted = false;
    MatchRoom::Installed()->OnReconnected(false);
  }
  co_await UntilInRoom([](const auto&) {
    const auto* user = MatchRoom::CurrentUser();
    return user && user->isConnected;
  });
  if (MatchRoom::IsInRoom()) {
    HideLoadingOverlay();
  } else {
    ReportDisconnected();
  }
}

void GameManager::StartGame() {
  HideLoadingOverlay();
  Analytics::LogScreenView("GameScene-Started");
  if (std::exchange(isStarted, true)) return;
  entryDue_ = true;
  if (!MatchRoom::IsInRoom()) {
    for (int seat = 0; seat < rules::kSeats; ++seat) AddPlayer(seat, seat != 0);
  }
  Start(SetUpMatch());
}

void GameManager::AddPlayer(int seat, bool ai) {
  const QString character =
      UnwornEntry(Unlockables::Shipped().Characters, [](auto& worn, auto& it) {
        return worn.character == it.Id;
      }).Id;
  const QStringList& names = MatchStatics::CompetitiveBotNames();
  const int drawn = MatchStatics::RNG().Range(0, static_cast<int>(names.size()));
  QString name = FixRtlLetters(names.value(drawn));
  Player* player = Player::Create(seat);
  player->SetControlledByAI(ai);
  if (!ai) {
    PlayerData looks = HumanLooks(seat, setup_.offline);
    looks.avatarIndex = UnwornAvatar();
    player->offlineData = looks;
    return;
  }
  // The onboarding's opponents were shown in the lobby by their names and faces.
  const int shown = DefaultAvatarPicker::DefaultAvatars().indexOf(setup_.botFaces.value(seat));
  int named = drawn;
  if (setup_.onboarding && seat < setup_.botNames.size()) {
    name = setup_.botNames[seat];
    if (const qsizetype place = names.indexOf(name); place >= 0) named = int(place);
  }
  // The character is the face that the seat shows: it goes with the name, as the picture does.
  const QString fitting = UnwornCharacterFor(named);
  player->offlineData = BotLooks(setup_, seat, fitting.isEmpty() ? character : fitting, name, named,
                                 setup_.onboarding ? shown : -1);
}

Routine GameManager::SetUpMatch() {
  co_await Until([] { return CanSeatPlayers() || !MatchStatics::InGame(); });
  if (!CanSeatPlayers()) co_return;
  SetLocalPlaces();
  co_await Seconds(1);

  MatchEvents::SpectatingChanged.Raise();
  // After a lost connection it is the reset that sets the count and starts the turn.
  if (!interrupted_) {
    set_turnCount(-1);
    MatchStatics::SetReady(true);
    NextTurn();
  }
  // Without a connection the fee would fail for good, and an unpaid match wins no prize.
  if (!interrupted_) EnterMatch();
  ApplyQuickMode();
}

// Also after a reset, for a player whose connection dropped before the first turn.
void GameManager::EnterMatch() {
  if (!std::exchange(entryDue_, false)) return;
  HideLoadingOverlay();
  if (MatchServices::EnterMatch) MatchServices::EnterMatch(*this);
  MatchStatics::SetLoadingState(MatchStatics::GameLoadingState::StartedGame);
}

void GameManager::SetLocalPlaces() {
  const int localSeat = std::max(MatchStatics::PlayerIndex(), 0);
  for (Player* seat : Player::All()) {
    seat->localIndex = rules::ScreenSeat(seat->playerIndex, localSeat);
  }
  for (int screenSeat = 0; screenSeat < rules::kSeats; ++screenSeat) {
    bases[screenSeat]->Init((localSeat + screenSeat) % rules::kSeats);
  }
  set_pawns(ViewList(Pawn::GetAllPawns()));
  // Only with every pawn in place is it known who has won, and so whose marbles a base shows.
  for (Base* base : bases) base->UpdateMarbles();
  for (Player* seat : Player::All()) MatchEvents::SeatBound.Raise(seat);
  MatchEvents::SeatsPlaced.Raise();
}

void GameManager::ApplyQuickMode() {
  // The tutorial is one player's own, while everybody in a room must start on the same board.
  const bool tutorial = !MatchRoom::IsInRoom() && MatchServices::QuickModeTutorialDue &&
                        MatchServices::QuickModeTutorialDue();
  const bool quick = tutorial || setup_.lobby == MatchStatics::LobbyType::QuickMode;
  if (!quick || interrupted_) return;
  for (Base* base : bases) {
    for (int pawn = 1; pawn < rules::kPawnsPerSeat; ++pawn) base->QuickModeEffect(pawn);
  }
}

Routine GameManager::PlaySkippableAudioAd() {
  if (!MatchServices::PlaySkippableAudioAd) co_return;
  const bool first = MatchServices::SkippableAudioAdsPlayed() == 0;
  co_await Seconds(first ? kFirstAudioAdDelay : kLaterAudioAdDelay);
  MatchServices::PlaySkippableAudioAd();
}
