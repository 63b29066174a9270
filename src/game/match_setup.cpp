#include "game/match_setup.h"

#include <optional>
#include <utility>

#include "engine/owner.h"
#include "engine/scenes.h"
#include "framework/panels/over_scenes_element.h"
#include "framework/text/translation.h"
#include "game/game_manager.h"
#include "game/match_room.h"
#include "game/match_services.h"

MatchSetup MatchSetup::Training(bool complex, bool offline) {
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

std::optional<MatchSetup> handed;
// What the last table was made with. The seats and cards that its scene makes before the
// controller is in place go by it, and so do the features that look back on the match after its
// end, until the match values are reset.
std::optional<MatchSetup> taken;

MatchSetup OfRoom() {
  const MatchRoom* room = MatchRoom::Installed();
  return room ? room->Setup() : MatchSetup{};
}

MatchSetup WithTheme(MatchSetup setup) {
  if (setup.theme.isEmpty() && MatchServices::ThemeFor)
    setup.theme = MatchServices::ThemeFor(setup);
  return setup;
}

}  // namespace

MatchSetup MatchSetup::Current() {
  if (const GameManager* game = GameManager::Instance()) return game->setup();
  if (handed) return *handed;
  return taken ? *taken : OfRoom();
}

// The features above the match read it through `MatchStatics` until the scene takes it.
void HandMatchSetup(const MatchSetup& setup) { handed = WithTheme(setup); }

MatchSetup TakeMatchSetup() {
  taken = std::exchange(handed, std::nullopt);
  if (!taken) taken = WithTheme(OfRoom());
  return *taken;
}

void ForgetMatchSetup() {
  handed.reset();
  taken.reset();
}

bool MatchIsSetUp() { return handed || taken || GameManager::Instance(); }

void LoadMatchScene(const MatchSetup& setup) {
  HandMatchSetup(setup);
  Scenes::Load(SceneId::Match);
}

void StartMatch(const MatchSetup& setup) {
  MatchSetup own = setup;
  own.seated = setup.room.isEmpty();
  HandMatchSetup(own);
  if (!setup.room.isEmpty()) {
    // The room has seated the player already; its lobby has been showing the teams.
    const auto load = [] { Scenes::Load(SceneId::Match); };
    return OverScenesElement::Instance()->ShowLoading({AppOwner(), load},
                                                      Translation::Get("Preparing-Game"));
  }
  OverScenesElement::LoadScene(SceneId::Match);
}
