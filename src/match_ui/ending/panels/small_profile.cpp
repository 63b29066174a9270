#include "match_ui/ending/panels/small_profile.h"

#include "game/match_setup.h"
#include "game/seats/player.h"
#include "game/seats/player_utilities.h"
#include "match_ui/hud/player_info_ui.h"

void SmallProfile::Set(PlayerInfoUI& panel) {
  panel_ = &panel;
  set_seat(std::max(0, panel.infoIndex()));
  set_name(panel.playerName());
  set_avatarUrl(panel.avatarUrl());
  set_userId(panel.userId());
  set_picture(panel.picture());
  bool playedByBot = panel.isBot();

  // Once the room has been left the seats are gone, and the panel is all there is to go by.
  if (Player* seat = panel.owner()) {
    seat->UseCache = true;
    const PelmoraColyseus::NetworkUser* user = PlayerUtilities::GetNetworkUser(seat);
    playedByBot = !user && seat->controlledByAI();
    if (user) set_name(user->name);
    if (seat->HasCache() && !seat->CachedSprite.isEmpty()) set_picture(seat->CachedSprite);
  }
  set_isBot(playedByBot && MatchSetup::Current().InFriendlyLobby());
}

void SmallProfile::Tap() {
  if (panel_ && !isBot()) panel_->ShowMiniProfile();
}
