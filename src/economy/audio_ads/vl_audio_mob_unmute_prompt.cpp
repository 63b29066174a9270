/*
 * Words the request for more sound and takes it through the popup queue: Show fills the view and
 * asks for a turn, TakeTurn makes the prompt visible, and Hide gives the turn back.
 */
#include "economy/audio_ads/vl_audio_mob_unmute_prompt.h"

#include "framework/panels/queuing_manager.h"
#include "framework/text/language.h"
#include "framework/text/string_extension.h"

void VL_AudioMobUnmutePrompt::Show(AudioAdType type, UnmuteReason reason, bool showCloseButton,
                                   const QStringList&) {
  if (type == AudioAdType::Skippable) return;
  const bool arabic = Language::IsArabic();
  const bool muted = reason == UnmuteReason::PhoneMuted;
  if (muted) {
    set_promptText(arabic ? FixRtlLetters("اوقف الوضع الصامت لسماع الاعلان والحصول على مكافأتك")
                          : "Stop silent mode and hear your rewarded ad");
  } else {
    set_promptText(arabic ? FixRtlLetters("اضغط رفع الصوت لسماع الاعلان والحصول على مكافأتك")
                          : "Tap to raise volume and hear your rewarded ad");
  }
  set_muted(muted);
  set_increaseVolumeButton(reason == UnmuteReason::VolumeLowered);
  // The view is filled before wanted_ is tested, so a repeated Show updates the prompt in place
  // without queuing it twice.
  set_closeButton(showCloseButton);
  // Already up, or waiting for its turn.
  if (std::exchange(wanted_, true)) return;
  // With no queue the prompt appears at once and turn_ stays empty.
  if (!QueuingManager::Instance()) return set_shown(true);
  QueuingManager::Instance()->EnqueueHeld({this, [this](Hold turn) { TakeTurn(turn); }});
}

// A prompt hidden before its turn came gives the turn straight back.
void VL_AudioMobUnmutePrompt::TakeTurn(Hold turn) {
  if (!wanted_) return;
  turn_ = std::move(turn);
  BringToFront();
  set_shown(true);
}

void VL_AudioMobUnmutePrompt::Hide() {
  wanted_ = false;
  set_shown(false);
  // turn_ is emptied here, so a second Hide, as from OnDestroy, finds no turn left to release.
  std::exchange(turn_, {}).Release();
}
