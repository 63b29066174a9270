#pragma once

#include "engine/component.h"
#include "framework/library/j_date_time.h"

// One free gift slot of the store: it waits for some time after each claim, counts down while it
// waits, and once ready lets the player claim it after an advert. What it holds is the server's.
class GiftDetails : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The store fills it")
  VIEW_STATE(QString, rewardId)
  // The "ready" mark.
  VIEW_STATE(bool, indicator)
  // The countdown, or the word that an advert is playing; shown with its holder while waiting.
  VIEW_STATE(QString, timer)
  VIEW_STATE(bool, timerParent)
  // The amount caption in English and Arabic; empty for a slot without one.
  VIEW_STATE(QStringList, amount)
  // The veil over a waiting slot.
  VIEW_STATE(bool, inActiveFade)
  VIEW_STATE(bool, redeemInteractable)
  // The glow of a ready slot.
  VIEW_STATE(bool, readyEffect)

 public:
  // Sets the slot up: its wait after a claim, the last claim, what it claims and the adverts that
  // come before. A slot shows its amount caption only when `withAmount`.
  void Init(qint64 claimDurationMs, JDateTime lastGiftTime, const QString& rewardId,
            bool rewardedVideo, bool audioAd, bool withAmount = false);

  JDateTime LastGiftTime() const { return lastGiftTime_; }
  // A new last claim, from the player's statistics: the slot refreshes.
  void SetLastGiftTime(JDateTime time);
  bool IsReadyToClaim();
  JDateTime ClaimTime() const { return claimTime_; }

  void UpdateStatus();
  void StartTimer();
  void StopTimer();

  // The claim button.
  Q_INVOKABLE void Claim();

  // Run after each refresh, so that the store's marks follow.
  std::function<void()> statusChanged;

  // The countdown's text with `leftMs` to go, and the seconds until it is written again.
  struct CountDownStep {
    QString text;
    double again;  // 0 when written once.
  };
  static CountDownStep CountDownAt(qint64 leftMs);

 private:
  Routine CountDown();
  void ClaimAfterVideo();
  void ClaimVideo();
  void ClaimAfterAudioAd();
  void OfferVideoInstead();
  void Redeem();
  void Redeemed(const struct RewardItemsInfo& reply);

  JDateTime claimTime_;
  qint64 claimDuration_ = 0;
  JDateTime lastGiftTime_;
  bool rewardedVideo_ = false;
  bool isAudioAd_ = false;
  RoutineHandle countdown_;
};
