#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "game/match_statics.h"

// How the next match is to be played, in one value: the button that starts a match, or the room
// session, fills it in, and `StartMatch` hands it to the match scene.
struct MatchSetup {
  MatchStatics::GameType mode = MatchStatics::GameType::Training;
  MatchStatics::LobbyType lobby = MatchStatics::LobbyType::None;  // The lobby the player came from.
  std::shared_ptr<const Tier> tier;  // Also the board theme of a table that is paid for.
  QString room;                      // Empty for a match on this device alone.
  bool complex = false;
  bool offline = false;  // Without a signed-in profile.
  // The board theme's id. Empty lets the table choose: a friendly room's, the tier's, or the one
  // the local player has equipped.
  QString theme;
  // A match on this device alone: the local player plays a seat rather than watching the table.
  // `StartMatch` seats the player; a table that a tool or a test opens is watched unless it asks.
  bool seated = false;
  // The first match of a new player: three bots pass for players at a paid table, under the names
  // and faces (picture names) that its lobby showed, seat by seat.
  bool onboarding = false;
  QStringList botNames;
  QStringList botFaces;
  // The user id of the friend who came in as the local player's partner, by an invitation.
  QString partner;
  // The bots wear the local player's marbles and cards, for a tool that looks at them.
  bool botsWearLocalLooks = false;

  // Three bots and the local player, from whichever lobby the player came.
  static MatchSetup Training(bool complex, bool offline);
  // The onboarding's match keeps `tier`, the one that its lobby chose, so that its fee and its
  // result are booked.
  static MatchSetup Onboarding(std::shared_ptr<const Tier> tier, QStringList names = {},
                               QStringList faces = {});
  // The setup of the match on the table, as its controller keeps it; before the controller is
  // there, that of the match scene being loaded or in place; else that of the room being entered
  // (`MatchRoom::Setup`). It holds nothing of its own: once another scene has replaced the
  // match's, the match is over.
  static MatchSetup Current();

  bool InFriendlyLobby() const { return lobby == MatchStatics::LobbyType::Friendly; }
};

// Loads the match scene for `setup` behind the loading screen; the scene keeps it (`Scenes::Load`)
// for its controller. A match on this device alone is also joined at once, as the local player's
// seat.
void StartMatch(const MatchSetup& setup);
// Loads the match scene for `setup` at once, without the loading screen or joining the local
// seat: the table that a tool or a test opens.
void LoadMatchScene(const MatchSetup& setup);
// `setup` with its board theme: a setup that names none gets the one that
// `MatchServices::ThemeFor` chooses.
MatchSetup WithTheme(MatchSetup setup);
// The setup that the match scene in place was loaded with, for its controller. A match scene
// loaded without one plays the room's match, or the default one outside a room.
MatchSetup SetupOfMatchScene();
// A match has been set up and not yet left: from the load of its scene until another scene
// replaces it.
bool MatchIsSetUp();
