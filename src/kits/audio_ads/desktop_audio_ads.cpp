/*
 * Simulates an audio advert network with a timed routine, one advert at a time. PlayAd starts
 * Play, which waits out the request, calls Begin to show the strip and sound the jingle, then
 * counts time until the advert finishes or fails. Finishing, failing, skipping, stopping and being
 * replaced all go through End, which clears the state and reports later from the main queue. A set
 * unit_ means that an advert is requested or playing, while playing() turns true only in Begin.
 */
#include "kits/audio_ads/desktop_audio_ads.h"

#include <cmath>

#include "engine/main_queue.h"
#include "kits/audio_ads/phone_audio_service.h"

namespace {

constexpr double kTick = 0.1;
constexpr double kRequestSeconds = 0.5;
constexpr double kFailedNoteSeconds = 2.5;
const AdValue kImpressionValue{1'500, "USD"};

AudioClip Jingle(bool rewarded) {
  static const AudioClip kRewarded = Sound::Load("adverts/rewarded");
  static const AudioClip kSkippable = Sound::Load("adverts/skippable");
  return rewarded ? kRewarded : kSkippable;
}

}  // namespace

void DesktopAudioAds::Initialize(BooleanCallback started) {
  MainQueue::Answer(started, script.starts);
}

bool DesktopAudioAds::IsAdAvailable(AudioAdUnit unit) const {
  return script.starts && script.fills[static_cast<size_t>(unit)];
}

void DesktopAudioAds::PlayAd(AudioAdUnit unit) {
  // The network asks for an advert whatever else plays; a second one ends the first.
  if (unit_) End(AudioAdStatus::Cancelled);
  // Set before the request wait, so that StopAd can already end an advert that hasn't begun to
  // play.
  unit_ = unit;
  elapsed_ = 0;
  playback_ = Start(Play(unit));
}

Routine DesktopAudioAds::Play(AudioAdUnit unit) {
  co_await RealSeconds(kRequestSeconds);
  // Asked after the wait, so a script changed during the request still decides the outcome.
  if (!IsAdAvailable(unit) || script.playing == AudioAdScript::Playing::RequestFails) {
    co_return End(AudioAdStatus::RequestFailed, "No audio advert to play");
  }
  Begin(unit);
  const double length = IsRewardedUnit(unit) ? kRewardedSeconds : kSkippableSeconds;
  const bool fails = script.playing == AudioAdScript::Playing::PlaybackFails;
  while (elapsed_ < length) {
    co_await RealSeconds(kTick);
    // Paused ticks add nothing to elapsed_, so progress and the skip countdown stand still until
    // ResumeAd.
    if (paused()) continue;
    elapsed_ += kTick;
    set_progress(std::min(1.0, elapsed_ / length));
    // Rounded up, so the button never opens early: at 1.5 seconds played, 1.5 remain and it shows
    // 2; it reaches 0 only once 3 seconds have played.
    if (!rewarded()) set_skipIn(int(std::ceil(std::max(0.0, kSkippableAfter - elapsed_))));
    if (fails && elapsed_ >= kFailureSeconds) {
      co_return End(AudioAdStatus::PlaybackFailed, "The audio advert broke off");
    }
  }
  End(AudioAdStatus::Finished);
}

void DesktopAudioAds::Begin(AudioAdUnit unit) {
  set_rewarded(IsRewardedUnit(unit));
  set_progress(0);
  set_skipIn(rewarded() ? 0 : int(kSkippableAfter));
  set_paused(false);
  set_failed(false);
  set_playing(true);
  sound_.clip = Jingle(rewarded());
  sound_.loop = false;
  sound_.Play();
  // Raised directly, because Play gets here only after its wait and so no longer inside the PlayAd
  // call.
  PlaybackStatusChanged.Raise(unit, AudioAdStatus::Started);
  Paid.Raise(unit, kImpressionValue);
  AskForSound(unit);
}

// The listener is asked to turn up a phone that is silent or too quiet to hear the advert.
void DesktopAudioAds::AskForSound(AudioAdUnit unit) {
  PhoneAudioService* phone = PhoneAudioService::Get();
  if (!prompt_ || !phone) return;
  // Quiet means under a third of the maximum: with a maximum of 15, a volume of 4 asks the
  // listener and 5 does not.
  const int stream = phone->StreamMusic();
  const bool quiet =
      phone->GetStreamVolume(stream) < phone->GetStreamMaxVolume(stream) * kQuietShare;
  if (!phone->silent && !quiet) return;
  prompt_->increaseVolumeAction = {this, [this, stream] {
                                     // The service is fetched anew when the button is pressed,
                                     // since it may be unavailable by then.
                                     if (PhoneAudioService* phone = PhoneAudioService::Get()) {
                                       phone->silent = false;
                                       phone->SetStreamVolume(stream,
                                                              phone->GetStreamMaxVolume(stream) / 2,
                                                              PhoneAudioService::FLAG_SHOW_UI);
                                     }
                                     // The flag is cleared as it is read, so the prompt is hidden
                                     // once, whether a button or End gets there first.
                                     if (std::exchange(prompt_shown_, false)) prompt_->Hide();
                                   }};
  prompt_->closeAction = {this, [this] {
                            if (std::exchange(prompt_shown_, false)) prompt_->Hide();
                          }};
  prompt_shown_ = true;
  const auto type = IsRewardedUnit(unit) ? AudioAdType::Rewarded : AudioAdType::Skippable;
  // Silent mode is the reason given when the phone is both silent and quiet.
  prompt_->Show(type, phone->silent ? UnmuteReason::PhoneMuted : UnmuteReason::VolumeLowered, true,
                {"Turn up", "Close"});
}

void DesktopAudioAds::End(AudioAdStatus status, const QString& failure) {
  if (!unit_) return;
  // Emptied first, so a repeated End returns early and reports nothing twice. The local copy keeps
  // the unit for the posted report, by which time unit_ may hold another advert.
  const AudioAdUnit unit = *std::exchange(unit_, std::nullopt);
  playback_.Stop();
  sound_.Stop();
  set_playing(false);
  set_paused(false);
  if (prompt_ && std::exchange(prompt_shown_, false)) prompt_->Hide();
  // Reported after the fact, as a phone's network would from its own thread.
  MainQueue::Post(this, [this, unit, status, failure] {
    PlaybackStatusChanged.Raise(unit, status);
    if (!failure.isEmpty()) AdFailed.Raise(unit, failure);
  });
  if (!failure.isEmpty()) failed_note_ = Start(ShowFailed());
}

Routine DesktopAudioAds::ShowFailed() {
  set_failed(true);
  co_await RealSeconds(kFailedNoteSeconds);
  set_failed(false);
}

void DesktopAudioAds::Skip() {
  if (unit_ && playing() && !rewarded() && skipIn() == 0) End(AudioAdStatus::Skipped);
}

void DesktopAudioAds::SkipNow() {
  if (unit_ && playing()) End(AudioAdStatus::Skipped);
}

void DesktopAudioAds::StopAd(AudioAdUnit unit) {
  if (unit_ == unit) End(AudioAdStatus::Stopped);
}

void DesktopAudioAds::PauseAd(AudioAdUnit unit) {
  // Ignored during the request wait, when unit_ is set but nothing plays yet.
  if (unit_ != unit || !playing() || paused()) return;
  set_paused(true);
  sound_.Stop();
  MainQueue::Post(this, [this, unit] {
    PlaybackStatusChanged.Raise(unit, AudioAdStatus::Paused);
    Paused.Raise(unit);
  });
}

void DesktopAudioAds::ResumeAd(AudioAdUnit unit) {
  if (unit_ != unit || !paused()) return;
  set_paused(false);
  sound_.Play();
  MainQueue::Post(this,
                  [this, unit] { PlaybackStatusChanged.Raise(unit, AudioAdStatus::Resumed); });
}
