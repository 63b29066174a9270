/*
 * Answers questions about the match from whichever object owns the state, and caches none of it
 * here. Standing, readiness and loading step belong to the room client while it holds the match,
 * and otherwise to the setup or the controller. What was selected for the match is read from
 * `MatchSetup::Current` on each call, so it can change between two calls. The rest picks names,
 * faces and characters for bots from shipped lists.
 */
#include "game/match_statics.h"

#include "engine/random.h"
#include "engine/record.h"
#include "framework/library/shipped_data.h"
#include "game/game_manager.h"
#include "game/match_room.h"
#include "game/match_setup.h"

Card* MatchStatics::CardActive() {
  const GameManager* game = GameManager::Instance();
  return game ? game->activeCard() : nullptr;
}

bool MatchStatics::PawnMoving() {
  const GameManager* game = GameManager::Instance();
  return game && game->pawnMoving;
}

MatchStatics::GameType MatchStatics::SelectedGameType() { return MatchSetup::Current().mode; }

MatchStatics::LobbyType MatchStatics::SelectedLobbyType() { return MatchSetup::Current().lobby; }

std::shared_ptr<const Tier> MatchStatics::SelectedTier() { return MatchSetup::Current().tier; }

QString MatchStatics::CurrentRoom() { return MatchSetup::Current().room; }

bool MatchStatics::ComplexMode() { return MatchSetup::Current().complex; }

bool MatchStatics::IsOffline() { return MatchSetup::Current().offline; }

QString MatchStatics::LobbyTypeName() { return LobbyTypeName(SelectedLobbyType()); }

QString MatchStatics::LobbyTypeName(LobbyType lobby) {
  // Follows the order of `LobbyType`, whose value is the position here; a value outside the list
  // gives an empty string.
  static const QStringList names = {"Friendly", "Competitive", "VIP", "None", "QuickMode"};
  return names.value(static_cast<int>(lobby));
}

// Asks `HoldsMatch` rather than `IsInRoom`, so that a room still being entered counts too. An
// installed client without a match gives null, and the callers fall back to the local state.
MatchRoom* MatchStatics::RoomOfMatch() {
  MatchRoom* room = MatchRoom::Installed();
  return room && room->HoldsMatch() ? room : nullptr;
}

bool MatchStatics::InGame() {
  const MatchRoom* room = RoomOfMatch();
  return MatchIsSetUp() || (room && room->LocalStanding().waitingAtTable);
}

bool MatchStatics::Spectating() {
  const MatchRoom* room = RoomOfMatch();
  // Without a room this is the exact opposite of `IsParticipant`, as both read `seated`. With a
  // room the two are separate flags, so one cannot be derived from the other.
  return room ? room->LocalStanding().spectating : !MatchSetup::Current().seated;
}

bool MatchStatics::IsParticipant() {
  const MatchRoom* room = RoomOfMatch();
  return room ? room->LocalStanding().participant : MatchSetup::Current().seated;
}

bool MatchStatics::Reconnecting() {
  const MatchRoom* room = RoomOfMatch();
  return room && room->LocalStanding().reconnecting;
}

bool MatchStatics::Ready() {
  if (const MatchRoom* room = RoomOfMatch()) return room->LocalStanding().ready;
  const GameManager* game = GameManager::Instance();
  return game && game->tableReady;
}

MatchStatics::GameLoadingState MatchStatics::CurrentGameLoadingState() {
  if (const MatchRoom* room = RoomOfMatch()) return room->LocalStanding().step;
  const GameManager* game = GameManager::Instance();
  return game ? game->startStep : GameLoadingState::None;
}

void MatchStatics::SeatResolved(bool seated) {
  // Nothing is stored without a room, because there `MatchSetup::seated` already gives the answer.
  if (MatchRoom* room = RoomOfMatch()) room->SeatResolved(seated);
}

void MatchStatics::SetReady(bool ready) {
  // Returns here so that the controller's flag stays untouched while a room owns the match;
  // `Ready` reads from the same owner. With neither owner the call does nothing.
  if (MatchRoom* room = RoomOfMatch()) return room->TableReady(ready);
  if (GameManager* game = GameManager::Instance()) game->tableReady = ready;
}

// Before its scene a match without a room has no start to tell of: the onboarding's lobby.
void MatchStatics::SetLoadingState(GameLoadingState step) {
  if (MatchRoom* room = RoomOfMatch()) return room->StartStepped(step);
  if (GameManager* game = GameManager::Instance()) game->startStep = step;
}

int MatchStatics::PlayerIndex() {
  if (!MatchRoom::IsInRoom()) return 0;
  const auto* seat = MatchRoom::CurrentPlayer();
  // Somebody in the room without a seat gets -1, so check the result before using it as an index.
  return seat ? seat->index : -1;
}

bool MatchStatics::RoomVoiceChatEnabled() {
  return SelectedGameType() == GameType::Friendly && MatchRoom::IsInRoom() &&
         MatchRoom::CurrentState()->isVoiceActive;
}

void MatchStatics::ResetValues() {
  // The listeners clear their state first, so that `Spectating()` on the next line reads the value
  // after the reset. In the other order the screen could be told the old one.
  ValuesReset.Raise();
  SpectatingSet.Raise(Spectating());
}

Random& MatchStatics::RNG() { return Random::Shared(); }

// Drawn from the engine rather than from the time of day, whose product of minute, second and
// millisecond is 0 so often that one deal would keep coming back.
int MatchStatics::RandomSeed() { return static_cast<int>(Random::NewSeed() >> 33); }

const QStringList& MatchStatics::CompetitiveBotNames() {
  static const auto names = ReadShippedData<QStringList>("bot_names.json");
  return names;
}

namespace {

// The faces are numbers, compared with the face index that `FaceForName` counts through; the
// characters are compared as whole strings.
struct BotLooks {
  QList<int> MenFaces, WomenFaces;
  QStringList MenCharacters, WomenCharacters;
  RECORD(BotLooks, MenFaces, WomenFaces, MenCharacters, WomenCharacters)
};

const BotLooks& ShippedBotLooks() {
  static const auto looks = ReadShippedData<BotLooks>("bot_looks.json");
  return looks;
}

// `name` is the position in the list of names, not the text: 4 is a man's and 7 a woman's.
bool IsWomansName(int name) { return name % 2 != 0; }

}  // namespace

bool MatchStatics::FaceFitsName(int face, int name) {
  const BotLooks& looks = ShippedBotLooks();
  return (IsWomansName(name) ? looks.WomenFaces : looks.MenFaces).contains(face);
}

bool MatchStatics::CharacterFitsName(const QString& character, int name) {
  const BotLooks& looks = ShippedBotLooks();
  return (IsWomansName(name) ? looks.WomenCharacters : looks.MenCharacters).contains(character);
}

// Collects the fitting faces below `faces` and draws a position among them. With 4 faces and
// women's faces 1, 3 and 6, name 7 leaves {1, 3}, so the draw is between those two; 6 is never
// reached.
int MatchStatics::FaceForName(int name, int faces, Random& random) {
  std::vector<int> fitting;
  for (int face = 0; face < faces; ++face) {
    if (FaceFitsName(face, name)) fitting.push_back(face);
  }
  // When no face fits, any of the first `faces` will do. With fewer than two there is nothing to
  // choose, so 0 is returned without a draw, even when `faces` is 0.
  if (fitting.empty()) return faces < 2 ? 0 : random.Range(0, faces);
  return fitting[size_t(random.Range(0, int(fitting.size())))];
}
