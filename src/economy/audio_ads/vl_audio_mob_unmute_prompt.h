#pragma once

#include "engine/screen.h"
#include "framework/panels/hold.h"
#include "kits/audio_ads/audio_ads_kit.h"

// Our own look of the audio adverts' request to turn the sound up, for a rewarded advert that the
// phone would play too quietly to be heard. Shown unasked, it waits its turn in the popup queue.
class VL_AudioMobUnmutePrompt : public Screen, public UnmutePrompt {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The audio adverts make it")
  VIEW_STATE(QString, promptText)
  VIEW_STATE(bool, increaseVolumeButton)
  VIEW_STATE(bool, closeButton)
  // Which picture the prompt shows: a silenced phone or a quiet one.
  VIEW_STATE(bool, muted)

 public:
  VL_AudioMobUnmutePrompt() : Screen(Layer::Toast, false) {}

  void Show(AudioAdType type, UnmuteReason reason, bool showCloseButton,
            const QStringList& labels) override;
  void Hide() override;
  void TestShow() { Show(TypeSelected, ShowReason, ShowCloseButton, {}); }

  Q_INVOKABLE void IncreaseVolume() { increaseVolumeAction(); }
  Q_INVOKABLE void Close() { closeAction(); }

  AudioAdType TypeSelected = AudioAdType::Rewarded;
  UnmuteReason ShowReason = UnmuteReason::VolumeLowered;
  bool ShowCloseButton = true;

 private:
  void OnDestroy() override { Hide(); }
  void TakeTurn(Hold turn);

  bool wanted_ = false;
  Hold turn_;
};
