/*
 * Links the mini-game lobby to the flick game that it makes from a template. A start checks the
 * player's data and the template before the game is shown, and the game's result comes back
 * through a bound callback. Once that result is submitted, the lobby either closes the game or
 * replaces it with a new paid one.
 */
#include "minigames/flick/flick_mini_game_panel.h"

#include <algorithm>

#include "app/audio_manager.h"
#include "app/online_manager.h"
#include "engine/device.h"
#include "minigames/flick/flick_game_ui.h"
#include "minigames/mini_game_templates.h"

namespace gameplay {

void FlickMiniGamePanel::PlaceHolder(QSizeF screen) {
  // Keeps the division below from a zero width. A 390 by 844 screen gives about 2.16 and counts as
  // a phone; 768 by 1024 gives about 1.33 and does not.
  if (screen.width() <= 0) return;
  const bool phone = screen.height() / screen.width() > 1.8;
  set_screenRelativeHolder({0, phone ? mobilePositionY : iPadPositionY});
}

void FlickMiniGamePanel::OnStart() { PlaceHolder(Device::Get().canvas()); }

Component* FlickMiniGamePanel::MakeGame(bool isFree) {
  const BasicMiniGameUserData* data = UserData();
  if (!data) return nullptr;
  Component* made =
      Pelmora::MiniGames::MiniGameTemplates::Make("minigames/" + miniGameId() + "/game", *this);
  auto* game = dynamic_cast<FlickGame*>(made);
  if (!game) {
    // A template whose component is no FlickGame is of no use here, so it is destroyed instead of
    // being left under the lobby.
    if (made) made->Destroy();
    return nullptr;
  }
  made->SetActive(true);
  // A level that is missing or out of range starts from the first.
  const int level = int(data->ExtraInteger("level", 0, 0, INT32_MAX));
  const int tickets = int(std::clamp<qint64>(data->tickets, 0, INT32_MAX));
  game->StartMiniGame(miniGameId(), level, kShots, false, isFree, tickets,
                      Bind([this](const Json& result) { SubmitMiniGame(result); }));
  return made;
}

void FlickMiniGamePanel::StartGame(bool isFree) {
  Component* game = MakeGame(isFree);
  if (!game) {
    ShowMiniGameError();
    return;
  }
  // Silenced only after the game was made, so a failed start leaves the music alone.
  AudioManager::OnBackgroundVolumeChanged(0);
  ShowGame(game);
}

void FlickMiniGamePanel::SubmitMiniGame(const nlohmann::ordered_json& gameResultData) {
  AudioManager::OnBackgroundVolumeChanged();
  // Read now and captured by value, since the submission's callback may run after the result is
  // gone. A result without the key ends the game.
  const bool playAgain = gameResultData.value("PlayAgain", false);
  Submit(gameResultData, Bind([this, playAgain] {
           if (!playAgain) return EndGame();
           OnlineManager::LogEvent("MG_Play_Again", {{"minigame_id", miniGameId()}});
           PlayAgain();
         }));
}

void FlickMiniGamePanel::PlayAgain() {
  if (Component* game = CurrentGame()) game->Destroy();
  // A replay is never free; the music stays as the submission left it.
  if (Component* game = MakeGame(false)) {
    ShowGame(game);
  } else {
    EndGame();
    ShowMiniGameError();
  }
}

}  // namespace gameplay
