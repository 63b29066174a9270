/*
 * Opens the guild welcome and hands it the queue's turn, released at once if there is no popup.
 */
#include "social/guilds/notices/welcome_to_guild.h"

#include "framework/panels/level_parents.h"

void WelcomeToGuild::Welcome(Hold turn) {
  auto* popup = LevelThreeParent::Get<WelcomeToGuild>();
  if (!popup) return turn.Release();
  popup->Open();
  popup->HoldUntilHidden(std::move(turn));
}
