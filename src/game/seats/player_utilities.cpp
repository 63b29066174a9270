/*
 * Finds the room's record and user for a seat by going from seat index to player record to owner
 * id, and reads the current room state anew on each lookup. Searches by user id go the other way,
 * over seats or over all users in the room. `ReInitPlayer` uses none of these directly: it
 * refreshes the seat's own setup, marbles and cards, then tells listeners.
 */
#include "game/seats/player_utilities.h"

#include "framework/library/vl_debug_logger.h"
#include "game/board/base.h"
#include "game/cards/card.h"
#include "game/game_manager.h"
#include "game/match_events.h"
#include "game/match_room.h"
#include "game/match_services.h"
#include "game/match_statics.h"
#include "game/seats/player.h"

namespace PlayerUtilities {
namespace {

using PelmoraColyseus::NetworkPlayer;
using PelmoraColyseus::NetworkUser;

const NetworkUser* HolderOf(int seat) {
  const NetworkPlayer* record = GetPlayerWithIndex(seat);
  return record ? MatchRoom::CurrentState()->User(record->ownerId) : nullptr;
}

}  // namespace

const NetworkPlayer* GetPlayerWithIndex(int index) {
  const auto* room = MatchRoom::CurrentState();
  return room && index >= 0 && index < std::ssize(room->players) ? &room->players[index] : nullptr;
}

// A seat's cached profile wins while it is in use; `GetNetworkUser` does not look at it and goes
// by the live state.
const NetworkPlayer* GetNetworkPlayer(const Player* player) {
  if (player->UseCache && player->HasCache()) return &*player->CachedNetworkProfile;
  return GetPlayerWithIndex(player->playerIndex);
}

const NetworkUser* GetNetworkUser(const Player* player) { return HolderOf(player->playerIndex); }

// `IsBlocked` is a hook that may be unset; nobody counts as blocked then.
bool IsBlockedByLocalPlayer(const NetworkUser* user) {
  return user && !user->userId.isEmpty() && MatchServices::IsBlocked &&
         MatchServices::IsBlocked(user->userId);
}

bool IsSeatBlockedByLocalPlayer(int seat) { return IsBlockedByLocalPlayer(HolderOf(seat)); }

int GetPlayerIndexForNetworkUserWithFirebaseID(const QString& userId) {
  for (int seat = 0; seat < rules::kSeats; ++seat) {
    if (const NetworkUser* user = HolderOf(seat); user && user->userId == userId) return seat;
  }
  return -1;
}

// Also finds users who hold no seat, unlike the search above.
const NetworkUser* GetNetworkUserWithFirebaseID(const QString& userId) {
  const auto* room = MatchRoom::CurrentState();
  if (!room) return nullptr;
  for (const auto& [session, user] : room->networkUsers) {
    if (user.userId == userId) return &user;
  }
  return nullptr;
}

void ReInitPlayer(Player* player) {
  VlDebugLogger::General().Log("PlayerUtilities:ReInitPlayer: Reached the good place");
  if (!player) return;
  player->SetupPlayer();

  // While the scene is still loading, seating the players will do the rest.
  const GameManager* game = GameManager::Instance();
  if (!game || player->realBase()->unSortedPawns.empty()) return;
  player->ownedPawns()->UpdateMarbles();
  // Cards are left alone while reconnecting, and while `RevealHand` has yet to finish turning them
  // up.
  if (!MatchStatics::Reconnecting() && !game->handRevealPending) {
    for (Card* card : player->handCards) {
      card->Flip(player->mine() ? Card::CardSide::Up : Card::CardSide::Down);
    }
  }
  MatchEvents::SeatBound.Raise(player);
  MatchEvents::SpectatingChanged.Raise();
}

}  // namespace PlayerUtilities
