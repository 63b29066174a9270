// A seat's life, who plays it and how it looks.

#include "game/seats/player.h"

#include "engine/clock.h"
#include "framework/text/string_extension.h"
#include "game/board/base.h"
#include "game/bot/ai_player.h"
#include "game/cards/card.h"
#include "game/game_manager.h"
#include "game/match_events.h"
#include "game/match_room.h"
#include "game/match_setup.h"
#include "game/match_statics.h"
#include "game/seats/human_input.h"
#include "game/seats/player_basic_info.h"
#include "game/seats/player_utilities.h"
#include "game/seats/seats.h"

namespace {

constexpr double kSeatListDelay = 0.1;

bool InFriendlyLobby() { return MatchSetup::Current().InFriendlyLobby(); }

}  // namespace

Player* Player::Create(int index) { return Seats::OfTable().Make(index); }

Player* Player::At(int index) {
  const Seats* seats = Seats::IfAny();
  return seats ? seats->At(index) : nullptr;
}

std::vector<Player*> Player::All() {
  std::vector<Player*> seats;
  const Seats* table = Seats::IfAny();
  for (int index = 0; table && index < rules::kSeats; ++index) {
    // Missing seats are left out, so a position in the result need not be a seat index.
    if (Player* seat = table->At(index)) seats.push_back(seat);
  }
  return seats;
}

bool Player::ActionInFlight() {
  const GameManager* game = GameManager::Instance();
  return game && (game->pawnMoving || game->deck()->throwing);
}

Player::Player(int index) : playerIndex(index), localIndex(index), input_(Add<HumanInput>(*this)) {}

void Player::OnStart() { SetupPlayer(); }

// The room client ends the seats when the connection drops, whatever the table is doing.
void Player::OnDestroy() {
  GameManager* game = GameManager::Instance();
  // The game is tested first because realBase reads through it.
  if (game && !realBase()->unSortedPawns.empty()) game->Interrupt();
}

Base* Player::realBase() const { return GameManager::Instance()->bases[localIndex]; }

Base* Player::ownedPawns() const {
  const GameManager* game = GameManager::Instance();
  return game->bases[game->board().MovedSeat(localIndex)];
}

bool Player::won() const { return GameManager::Instance()->board().Won(localIndex); }

// Outside a room each seat without a bot is the local player's; in a room the seat's owner must be
// this device's session.
bool Player::mine() const {
  if (controlledByAI()) return false;
  if (!MatchRoom::IsInRoom()) return true;
  const auto* seat = PlayerUtilities::GetNetworkPlayer(this);
  return seat && seat->ownerId == MatchRoom::Installed()->SessionId();
}

bool Player::HandHidden() const { return MatchRoom::IsInRoom() && !mine(); }

void Player::SetControlledByAI(bool bot) {
  // Without this check a repeated call with true would add a second AIPlayer.
  if (bot == controlledByAI()) return;
  if (bot) {
    aiPlayer_ = Add<AIPlayer>(*this);
  } else {
    // The pointer is cleared before Destroy is called, so controlledByAI is already false by then.
    std::exchange(aiPlayer_, nullptr)->Destroy();
  }
}

void Player::SetupPlayer() {
  if (!MatchRoom::IsInRoom()) return;
  const auto* seat = PlayerUtilities::GetNetworkPlayer(this);
  // A seat that the room does not list, or lists without an owner, becomes a bot's.
  SetControlledByAI(!seat || seat->ownerId.isEmpty());
  if (InFriendlyLobby()) After(kSeatListDelay, [] { MatchEvents::FriendlySeatsChanged.Raise(); });
}

// Refreshes the looks from the room: a user's come first, then the seat's bot data, and with
// neither the last ones stay.
const PlayerData& Player::playerData() {
  if (const auto* user = PlayerUtilities::GetNetworkUser(this)) {
    playerBasicInfo_ =
        std::make_shared<::PlayerBasicInfo>(user->userId, user->name, user->avatarUrl);
    offlineData = {playerIndex, user->characterId, user->marbleId, user->cardbackId,
                   FixRtlLetters(user->name)};
    previousOnlinePlayerData_ = offlineData;
  } else if (const auto* seat = PlayerUtilities::GetNetworkPlayer(this)) {
    const PelmoraColyseus::BotData& bot = seat->botData;
    offlineData = {playerIndex,    bot.characterId,         bot.marbleId,
                   bot.cardbackId, FixRtlLetters(bot.name), bot.avatarIndex};
    FrameIndex = bot.frameIndex;
  }
  // Bot data overwrites offlineData once the user has gone, so the user's looks are returned from
  // their separate copy. In a friendly lobby the bot's own looks show.
  return previousOnlinePlayerData_ && !InFriendlyLobby() ? *previousOnlinePlayerData_ : offlineData;
}

std::shared_ptr<const PlayerBasicInfo> Player::PlayerBasicInfo() {
  const auto* user = PlayerUtilities::GetNetworkUser(this);
  // Filled here only while empty, and kept when the user leaves; playerData rebuilds it on each
  // call that finds a user.
  if (!playerBasicInfo_ && user) {
    playerBasicInfo_ =
        std::make_shared<::PlayerBasicInfo>(user->userId, user->name, user->avatarUrl);
  }
  return playerBasicInfo_;
}

bool Player::MayDecide() const {
  const GameManager* game = GameManager::Instance();
  if (!myTurn || !game || !game->isStarted || !MatchStatics::Ready()) return false;
  // A card in play that was not chosen on this device is being replayed, so its picks are not made
  // here.
  const bool replaying = game->activeCard() && !decidedHere_;
  const bool ending = game->gameState == GameManager::GameState::EndTurn;
  return !replaying && !ending && !game->awaitingActionConfirmation;
}

void Player::Update() {
  if (idle || !myTurn || !MayDecide()) return;
  if (mine()) {
    input_->CheckTimeOut();
  } else if (controlledByAI() && DrivesBot()) {
    DriveBot();
  }
}

// Outside a room this device drives every bot. In a room it drives only a seat held by its own
// user, and not while that user is still catching up.
bool Player::DrivesBot() const {
  if (!MatchRoom::IsInRoom()) return true;
  const auto* local = MatchRoom::CurrentUser();
  if (const auto* holder = PlayerUtilities::GetNetworkUser(this)) {
    return holder == local && !holder->isCatchingUp;
  }
  // The room plays the seats that nobody holds.
  return false;
}

void Player::DriveBot() {
  // The timer stands still while a pawn walks or a card flies, so motion does not use up the wait.
  // Once it is at or below 0, the bot ticks on each free frame.
  if (ActionInFlight()) return;
  if (aiTimer_ > 0) {
    aiTimer_ -= Clock::DeltaTime();
  } else {
    aiPlayer_->Tick();
  }
}
