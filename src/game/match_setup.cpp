#include "game/match_setup.h"

#include <optional>
#include <utility>

#include "engine/owner.h"
#include "engine/scenes.h"
#include "framework/panels/over_scenes_element.h"
#include "framework/text/translation.h"
#include "game/game_manager.h"
#include "game/match_services.h"

MatchSetup MatchSetup::Training(bool complex, bool offline) {
  return {.mode = MatchStatics::GameType::Training,
          .lobby = MatchStatics::SelectedLobbyType,
          .tier = MatchStatics::Onboarding ? MatchStatics::SelectedTier : nullptr,
          .complex = complex,
          .offline = offline};
}

MatchSetup MatchSetup::OfRoom() {
  return {.mode = MatchStatics::SelectedGameType,
          .lobby = MatchStatics::SelectedLobbyType,
          .tier = MatchStatics::SelectedTier,
          .room = MatchStatics::CurrentRoom,
          .complex = MatchStatics::ComplexMode};
}

MatchSetup MatchSetup::OfStatics() {
  MatchSetup setup = OfRoom();
  setup.offline = MatchStatics::IsOffline;
  return setup;
}

namespace {

std::optional<MatchSetup> handed;

MatchSetup WithTheme(MatchSetup setup) {
  if (setup.theme.isEmpty() && MatchServices::ThemeFor)
    setup.theme = MatchServices::ThemeFor(setup);
  return setup;
}

}  // namespace

MatchSetup MatchSetup::Current() {
  if (const GameManager* game = GameManager::Instance()) return game->setup();
  return handed.value_or(OfStatics());
}

// The features above the match read the same values from the statics.
void HandMatchSetup(const MatchSetup& chosen) {
  const MatchSetup setup = WithTheme(chosen);
  MatchStatics::SelectedGameType = setup.mode;
  MatchStatics::SelectedLobbyType = setup.lobby;
  MatchStatics::SelectedTier = setup.tier;
  MatchStatics::CurrentRoom = setup.room;
  MatchStatics::ComplexMode = setup.complex;
  MatchStatics::IsOffline = setup.offline;
  handed = setup;
}

MatchSetup TakeMatchSetup() {
  std::optional<MatchSetup> taken = std::exchange(handed, std::nullopt);
  return taken ? *std::move(taken) : WithTheme(MatchSetup::OfStatics());
}

void LoadMatchScene(const MatchSetup& setup) {
  HandMatchSetup(setup);
  MatchStatics::InGame = true;
  Scenes::Load(SceneId::Match);
}

void StartMatch(const MatchSetup& setup) {
  HandMatchSetup(setup);
  if (!setup.room.isEmpty()) {
    // The room has seated the player already; its lobby has been showing the teams.
    const auto load = [] { Scenes::Load(SceneId::Match); };
    return OverScenesElement::Instance()->ShowLoading({AppOwner(), load},
                                                      Translation::Get("Preparing-Game"));
  }
  MatchStatics::SetSpectating(false);
  MatchStatics::InGame = true;
  OverScenesElement::LoadScene(SceneId::Match);
}
