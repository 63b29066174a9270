#pragma once

#include <vector>

#include "base/social/gift_info.h"
#include "engine/instance.h"

// The daily coin gift that a player may send another, and the gifts that wait for the player.
// It keeps whom the player has sent a gift to on this UTC day, refuses a second one and one beyond
// the day's limit before asking the server, and tells listeners of gifts that have just arrived.
class GiftingSystem : public Component, public Singleton<GiftingSystem> {
  Q_OBJECT

 public:
  enum SendGiftStatus {
    Success = 200,
    AlreadySent = 216,
    ReachedDailyLimit = 218,
    NotEnoughCoins = 219,
    BadRequest = 400,
    Faulted = 401,
  };
  enum class ClaimGiftStatus { Success = 200, BadRequest = 400, Faulted = 401 };
  // Any status below 400 that the server gives, or Faulted.
  using SendGiftResult = Callback<int>;
  using CalimGiftResult = Callback<ClaimGiftStatus>;

  // The gifts as last seen in the player's statistics.
  static inline std::vector<GiftInfo> ReceivedGifts;
  // With the gifts that are new since the last look.
  static inline Event<const std::vector<GiftInfo>&> NewGiftReceived;

  // Once per run, on entering the menu: loads the day's list and follows the statistics.
  void Init();
  // Whether the free gift may be offered to this player.
  static bool CanSend(const QString& userId);
  static void SendGift(const QString& otherPlayerId, SendGiftResult onComplete);
  static void ClaimGift(const QString& giftUid, CalimGiftResult onComplete);
  void CheckForNewGifts();

  const std::vector<QString>& GiftsSent() const { return giftsSent_; }

 private:
  // A list of another day's gifts would refuse today's.
  void ForgetAnotherDay();
  void LoadGiftsSent();
  void Send(const QString& otherPlayerId, SendGiftResult onComplete);
  void Claim(const QString& giftUid, CalimGiftResult onComplete);

  bool initialized_ = false;
  std::vector<QString> giftsSent_;
  qint64 listDay_ = -1;  // The UTC day that the list is of.
};
