/*
 * Builds match setups, hands them to the match scene and finds the one in force. A setup gets its
 * theme first and then travels as the scene's payload, from which it is read back until the
 * controller has its own.
 */
#include "game/match_setup.h"

#include <utility>

#include "engine/owner.h"
#include "engine/scenes.h"
#include "framework/panels/over_scenes_element.h"
#include "framework/text/translation.h"
#include "game/game_manager.h"
#include "game/match_room.h"
#include "game/match_services.h"

MatchSetup MatchSetup::Training(bool complex, bool offline) {
  // The lobby comes from the setup in force at the time of the call, so this has to run before the
  // new match replaces it.
  return {.mode = MatchStatics::GameType::Training,
          .lobby = MatchStatics::SelectedLobbyType(),
          .complex = complex,
          .offline = offline};
}

MatchSetup MatchSetup::Onboarding(std::shared_ptr<const Tier> tier, QStringList names,
                                  QStringList faces) {
  MatchSetup setup = Training(/*complex=*/false, /*offline=*/false);
  setup.tier = std::move(tier);
  setup.onboarding = true;
  setup.botNames = std::move(names);
  setup.botFaces = std::move(faces);
  return setup;
}

namespace {

MatchSetup OfRoom() {
  const MatchRoom* room = MatchRoom::Installed();
  return room ? room->Setup() : MatchSetup{};
}

}  // namespace

MatchSetup WithTheme(MatchSetup setup) {
  if (setup.theme.isEmpty() && MatchServices::ThemeFor)
    setup.theme = MatchServices::ThemeFor(setup);
  return setup;
}

MatchSetup MatchSetup::Current() {
  if (const GameManager* game = GameManager::Instance()) return game->setup();
  if (const MatchSetup* loaded = Scenes::Payload<MatchSetup>()) return *loaded;
  return OfRoom();
}

MatchSetup SetupOfMatchScene() {
  // Unlike `Current`, this does not ask the controller, which calls it to get its setup in the
  // first place.
  const MatchSetup* loaded = Scenes::Payload<MatchSetup>();
  return loaded ? *loaded : OfRoom();
}

bool MatchIsSetUp() { return GameManager::Instance() || Scenes::Payload<MatchSetup>(); }

void LoadMatchScene(const MatchSetup& setup) { Scenes::Load(SceneId::Match, WithTheme(setup)); }

void StartMatch(const MatchSetup& setup) {
  MatchSetup own = WithTheme(setup);
  // Overrides the caller's value: true without a room, false with one, where the room client keeps
  // the player's standing.
  own.seated = setup.room.isEmpty();
  if (!setup.room.isEmpty()) {
    // The room has seated the player already; its lobby has been showing the teams.
    Scenes::Announce(own);
    // Captures by value, because the loading screen may run this after `own` has gone out of
    // scope.
    const auto load = [own] { Scenes::Load(SceneId::Match, own); };
    return OverScenesElement::Instance()->ShowLoading({AppOwner(), load},
                                                      Translation::Get("Preparing-Game"));
  }
  OverScenesElement::LoadScene(SceneId::Match, own);
}
