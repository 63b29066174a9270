/*
 * Reads the sound, music and hints settings into the view, writes each change back at once, and
 * handles leaving the match. `Quit` only asks; `QuitButtonAction` runs once the player accepts,
 * logs the quit and then requests the exit through `MatchLinks`.
 */
#include "match_ui/popups/in_game_settings_panel.h"

#include "engine/stored_settings.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/translation.h"
#include "framework/widgets/input/separated_input_field.h"
#include "game/match_room.h"
#include "game/match_setup.h"
#include "match_ui/match_analytics.h"
#include "match_ui/match_links.h"
#include "menu/settings/pelmora_setting.h"

// A device that has never stored the setting counts as on. Being static, this also answers
// `InGamePopups` without a panel.
bool InGameSettingsPanel::HintsEnabled() { return StoredSettings::GetInt("Hints-Enabled", 1) == 1; }

void InGameSettingsPanel::OnCreate() {
  // Goes through the setter, so the default is stored as well as shown.
  SetHints(HintsEnabled());
  set_sfx(PelmoraSetting::SfxEnabled());
  set_music(PelmoraSetting::MusicEnabled());
  // Other lobbies leave the name empty, which is how the view knows that there is no code to show.
  if (const MatchSetup setup = MatchSetup::Current(); setup.InFriendlyLobby()) {
    set_roomName(SeparatedInputField::SeparateString(setup.room));
  }
}

void InGameSettingsPanel::SetSfx(bool on) {
  PelmoraSetting::SetSfxEnabled(on);
  set_sfx(on);
}

void InGameSettingsPanel::SetMusic(bool on) {
  PelmoraSetting::SetMusicEnabled(on);
  set_music(on);
}

void InGameSettingsPanel::SetHints(bool on) {
  // The bool is stored as 1 or 0, and `HintsEnabled` compares with 1.
  StoredSettings::SetInt("Hints-Enabled", on);
  set_hints(on);
}

void InGameSettingsPanel::Quit() {
  // A training match has neither a fee nor a partner who plays on.
  const bool training = !MatchRoom::IsInRoom() && !MatchSetup::Current().tier;
  GenericPopUp::IconTextMessagePopUp()
      .SetTitle(Translation::Get("Leave-Room-Title"))
      .SetMessage(Translation::GetRaw(training ? "Leave-Training-Message" : "Leave-Room-Message"))
      .SetIcon("icons/warning")
      .SetType(ButtonType::TwoButtonsRedAccept)
      .OnSubmit(Translation::Get("Leave"), Bind([this] { QuitButtonAction(); }))
      .OnCancel(Translation::Get("Cancel"))
      .Show();
}

void InGameSettingsPanel::QuitButtonAction() {
  // Logged before leaving, because the event's parameters are read from the current match.
  MatchAnalytics::LogGameQuit(MatchAnalytics::QuitReasonSettingsButton);
  MatchLinks::LeaveGame();
}
