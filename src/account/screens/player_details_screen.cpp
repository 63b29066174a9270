/*
 * Lets the player confirm the name and status line already in the profile, then opens the main
 * menu. `Init` has to come before `Confirm`, which calls the two callbacks kept there.
 */
#include "account/screens/player_details_screen.h"

#include "account/player/pelmora_player.h"
#include "account/screens/account_notices.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/over_scenes_element.h"
#include "framework/popups/feedback_manager.h"
#include "framework/text/translation.h"

void PlayerDetailsScreen::Init(VoidCallback submit, VoidCallback fail) {
  submit_ = std::move(submit);
  fail_ = std::move(fail);
  Propose(statusInput(), PelmoraPlayer::MiniProfile().BioStatus);
  Present(Translation::Get("Player-Details-Title"), PelmoraPlayer::MiniProfile().DisplayName);
}

void PlayerDetailsScreen::Confirm() {
  const QString name = nameInput()->text();
  if (name.isEmpty()) return FeedbackManager::InputFieldWarning(nameInput());
  if (AccountNotices::RefuseIfReserved(name)) return;

  // Both checks come first, so a name refused by them calls neither callback.
  submit_();
  const auto enterMenu = [] {
    OverScenesElement::LoadScene(SceneId::Main);
    BackManager::ClearAllBacks();
  };
  PelmoraPlayer::UpdatePlayerName(name, Bind(enterMenu), Bind([this] {
                                    fail_();
                                    FeedbackManager::InputFieldWarning(nameInput());
                                  }));
  // Sent alongside the name and without callbacks: the menu waits for the name alone, whatever
  // becomes of the status line.
  PelmoraPlayer::UpdatePlayerBioStatus(statusInput()->text());
}
