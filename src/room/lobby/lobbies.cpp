/*
 * Builds the pages of the competitive and quick lobbies, each pairing a mode with a tab and the
 * cards of its tiers. During onboarding the competitive lobby offers a single page of cards and
 * replaces the normal entry into a game. It then shows the waiting panel, acts out a search for
 * opponents and starts a training match with the same names and faces. The onboarding flag must be
 * set before the lobby is shown, and is cleared when it is disabled.
 */
#include "room/lobby/lobbies.h"

#include "app/online_manager.h"
#include "backend/firebase_remote_config_client.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "base/menu_links.h"
#include "engine/random.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/default_avatar_picker.h"
#include "game/match_statics.h"
#include "room/lobby/waiting_for_players_panel.h"

namespace {

constexpr double kOnboardingRevealSeconds = 3;

}  // namespace

void CompetitiveLobby::OnEnable() {
  TierLobby::OnEnable();
  OnlineManager::LogScreenView("CompetitiveLobbyScreen");
}

std::vector<TierLobby::Page> CompetitiveLobby::BuildPages() {
  const auto& levels = Catalogue::Current->UnlockLevels;
  if (onboarding()) {
    // One group of new players is offered the open choice under the quick mode's name.
    const bool swapped = RemoteValues::TutorialSegment != 0;
    // Only the labels trade places; the modes and cards stay. When swapped, the Basic page wears
    // the Quick Mode tab and the Quick Mode page the Basic one, which is why the lock is then
    // copied from a Quick Mode tab built with that mode's unlock level.
    QVariantMap last = Tab(swapped ? Mode::Basic : Mode::QuickMode);
    last["lock"] = Tab(Mode::QuickMode, levels.QuickMode)["lock"];
    return {{Mode::Basic, Tab(swapped ? Mode::QuickMode : Mode::Basic),
             MakeCards(Tier::Type::Onboarding)},
            {Mode::Complex, Tab(Mode::Complex, levels.Complex), {}},
            {Mode::QuickMode, last, {}}};
  }
  const QVariantList tables = MakeCards(Tier::Type::Competitive);
  return {
      {Mode::Basic, Tab(Mode::Basic), tables},
      {Mode::Complex, Tab(Mode::Complex, levels.Complex), tables},
      {Mode::QuickMode, Tab(Mode::QuickMode, levels.QuickMode), MakeCards(Tier::Type::QuickMode)}};
}

void CompetitiveLobby::EnterGame() {
  if (!onboarding()) return TierLobby::EnterGame();
  auto* waiting = LevelThreeParent::Get<WaitingForPlayersPanel>();
  // The waiting panel doubles as the guard against a second press, which would start a second
  // routine and so a second match.
  if (waiting->IsShowing()) return;
  waiting->Show(*chosen().tier);
  Start(OnBoardingContinue());
}

Routine CompetitiveLobby::OnBoardingContinue() {
  // The opponents that the waiting panel reveals are the bots that the match seats.
  QStringList botNames;
  QStringList botFaces;
  Random& random = MatchStatics::RNG();
  const QStringList& names = MatchStatics::CompetitiveBotNames();
  const QStringList& avatars = DefaultAvatarPicker::DefaultAvatars();
  for (int seat = 0; seat < MatchStatics::kSeatCount; ++seat) {
    const int name = random.Range(0, int(names.size()));
    botNames << names[name];
    // The face is chosen from the index of the name, so the index is kept and not just the text.
    botFaces << avatars[MatchStatics::FaceForName(name, int(avatars.size()), random)];
  }
  // The upper bound is exclusive, as in the draw of a name above, so the search lasts 3, 4 or 5
  // seconds. With the reveal, the match starts 6 to 8 seconds after the routine began.
  co_await Seconds(random.Range(3, 6));
  LevelThreeParent::Get<WaitingForPlayersPanel>()->OnboardingHideSearch(botNames, botFaces);
  co_await Seconds(kOnboardingRevealSeconds);
  MenuLinks::StartTraining(MatchSetup::Onboarding(chosen().tier, botNames, botFaces));
}

std::vector<TierLobby::Page> QuickModeLobby::BuildPages() {
  const QVariantList tables = MakeCards(Tier::Type::QuickMode);
  // The tabs say Basic and Complex, while the modes behind them are the quick variants. No unlock
  // level is passed for either.
  return {{Mode::QuickMode, Tab(Mode::Basic), tables},
          {Mode::QuickComplex, Tab(Mode::Complex), tables}};
}
