#pragma once

#include <QString>
#include <memory>

#include "game/match_statics.h"

// How the next match is to be played, in one value: the lobby or the button that starts a match
// fills it in, and `StartMatch` hands it to the match scene.
struct MatchSetup {
  MatchStatics::GameType mode = MatchStatics::GameType::Training;
  MatchStatics::LobbyType lobby = MatchStatics::LobbyType::None;  // The lobby the player came from.
  std::shared_ptr<const Tier> tier;  // Also the board theme of a table that is paid for.
  QString room;                      // Empty for a match on this device alone.
  bool complex = false;
  bool offline = false;  // Without a signed-in profile.

  // Three bots and the local player, from whichever lobby the player came; only the onboarding
  // match keeps the tier that its lobby chose.
  static MatchSetup Training(bool complex, bool offline);
  // The joined room's match, as its lobby chose it.
  static MatchSetup OfRoom();
};

// Sets the next match up as `setup` says and loads the match scene behind the loading screen. A
// match on this device alone is also joined at once, as the local player's seat.
void StartMatch(const MatchSetup& setup);
