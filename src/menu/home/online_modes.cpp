/*
 * Turns a press on a mode button into a lobby. The press goes through the audio ad manager, then
 * an interstitial on some presses, then the loading veil and the session manager. A new player's
 * competitive press leaves this path and opens the guided lobby directly.
 */
#include "menu/home/online_modes.h"

#include "app/game_statics.h"
#include "base/catalogue/game_data.h"
#include "economy/ads/mediation_advertisments_base.h"
#include "economy/audio_ads/audio_mob_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/generic_pop_up.h"
#include "game/match_statics.h"
#include "menu/locks/features.h"
#include "menu/onboarding/onboarding_manager.h"
#include "room/colyseus_manager.h"
#include "room/lobby/lobbies.h"

namespace {

using GameType = MatchStatics::GameType;
using LobbyType = MatchStatics::LobbyType;

// The session manager lifts the veil as it opens the lobby.
void Connect(GameType game, LobbyType lobby) {
  GenericPopUp::ShowLoading();
  // Clears the values of the previous match before the new lobby is entered.
  GameStatics::ResetValues();
  ColyseusManager::Instance()->Enter(RoomEntry::Lobby(game, lobby));
}

void Enter(GameType game, LobbyType lobby) {
  AudioMobManager::BeforeStopping(
      {World::Scene(), [=] {
         // A reference, so the count lasts between presses and is shared by all three modes. With
         // a threshold of 3 the presses find 0, 1 and 2, then it returns to 0: the first of each
         // three shows an ad.
         int& presses = GameStatics::ONLINE_INTERSTITIAL_VIEWED;
         const VoidCallback connect(World::Scene(), [=] { Connect(game, lobby); });
         // The interstitial gets the connection as its callback; other presses connect at once.
         presses == 0 ? Ads::Instance()->ShowInterstitial(connect) : connect();
         const int threshold = MenuCatalogue()->RemoteConfig.Android.OnlinePlayThresholdBeforeAd;
         if (++presses >= threshold) presses = 0;
       }});
}

void OpenOnboardingLobby() {
  OnboardingManager* guide = OnboardingManager::Instance();
  // Lifted so that the lobby can be used, and put back through the callback given to `Show`.
  guide->HideRaycastBlocker();
  auto* lobby = LevelTwoParent::Get<CompetitiveLobby>();
  if (lobby->shown()) return;
  lobby->InitOnboarding();
  lobby->Show(guide->Bind([guide] { guide->ShowRayCastBlocker(); }));
}

}  // namespace

void OnlineModes::PressCompetitive() {
  if (OnboardingManager::IsGuidanceDue()) return OpenOnboardingLobby();
  Enter(GameType::Competitive, LobbyType::Competitive);
}

void OnlineModes::PressQuickMode() { Enter(GameType::QuickMode, LobbyType::QuickMode); }

void OnlineModes::PressFriendly() { Enter(GameType::Friendly, LobbyType::Friendly); }
