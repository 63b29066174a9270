/*
 * Sends and claims gifts through two cloud endpoints and notices gifts that have arrived. Init
 * follows the player's statistics and loads the list of today's receivers; CanSend and SendGift
 * judge by that list, after replacing it if the UTC day has changed. A successful send adds its
 * receiver, so the next check refuses that player. Server outcomes reach the caller through the
 * main queue, while SendGift's local refusals call back at once. CheckForNewGifts compares the
 * gifts in the statistics with those seen before and raises an event for the difference.
 */
#include "social/gifts/gifting_system.h"

#include "account/player/pelmora_player.h"
#include "app/online_manager.h"
#include "backend/firebase_database_client.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "cloud/pelmora_cloud_methods.h"
#include "engine/clock.h"
#include "engine/find.h"
#include "engine/main_queue.h"
#include "framework/library/game_version.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/panels/level_parents.h"
#include "social/social_post.h"

namespace {

constexpr qint64 kDayMs = 24 * 60 * 60 * 1000;

const VlDebugLogger& Logger() {
  static const VlDebugLogger logger(DebugLoggingLevel::Informational, "[GiftingSystem]:");
  return logger;
}

// Falls back to a static default while there is no catalogue, so callers can read the fields
// without a null check.
const GiftData& Rules() {
  static const GiftData none;
  return Catalogue::Current ? Catalogue::Current->GiftData : none;
}

// Integer division gives whole days: 86,399,999 ms is day 0 and 86,400,000 ms is day 1.
qint64 Today() { return Clock::UnixMs() / kDayMs; }

// Results come at the next drain of the main queue, as the server's would.
template <class Status>
void Answer(const Callback<Status>& onComplete, Status status) {
  MainQueue::Post(AppOwner(), [onComplete, status] { onComplete(status); });
}

QString StatusText(int status) {
  switch (status) {
    case GiftingSystem::Success:
      return "Success";
    case GiftingSystem::AlreadySent:
      return "AlreadySent";
    case GiftingSystem::ReachedDailyLimit:
      return "ReachedDailyLimit";
    case GiftingSystem::NotEnoughCoins:
      return "NotEnoughCoins";
    default:
      return QString::number(status);
  }
}

}  // namespace

// Repeated calls return at once, which keeps the subscription single. Until the flag is set,
// ForgetAnotherDay starts no load.
void GiftingSystem::Init() {
  if (initialized_) return;
  PelmoraPlayer::PlayerStatsUpdated.Subscribe(this, [this] { CheckForNewGifts(); });
  LoadGiftsSent();
  KeepAcrossScenes();
  initialized_ = true;
}

void GiftingSystem::LoadGiftsSent() {
  giftsSent_.clear();
  // Stamped before the request, so that the reply can be matched to its day. A failed load is only
  // logged, and the next one waits for the day to change.
  listDay_ = Today();
  const auto onLoaded = [this, day = listDay_](const std::vector<QString>& sent) {
    // A list asked for before midnight is not today's.
    if (day == listDay_) giftsSent_ = sent;
  };
  FirebaseDatabaseClient::GetArrayFromLocation<QString>(
      "Resettable/Daily/Gifts/" + PelmoraPlayer::MiniProfile().UserId, {this, onLoaded},
      {this, [] { Logger().Log("Failed to load the gifts sent today."); }});
}

// CanSend and SendGift call this before they read the list. With listDay_ at 20000 and Today() at
// 20001, the old receivers are dropped at once and the new day's list is requested.
void GiftingSystem::ForgetAnotherDay() {
  if (initialized_ && listDay_ != Today()) LoadGiftsSent();
}

bool GiftingSystem::CanSend(const QString& userId) {
  GiftingSystem* self = Instance();
  self->ForgetAnotherDay();
  const ProfileStats& stats = PelmoraPlayer::Stats();
  const int unlockLevel = Catalogue::Current ? Catalogue::Current->UnlockLevels.SendFreeGift : 0;
  // Having exactly the gift's amount is enough: for a gift of 100, 100 coins pass and 99 do not.
  return qint64(stats.Coins) >= qint64(Rules().GiftAmount) && !Contains(self->giftsSent_, userId) &&
         stats.Level() >= unlockLevel;
}

void GiftingSystem::SendGift(const QString& otherPlayerId, SendGiftResult onComplete) {
  GiftingSystem* self = Instance();
  self->ForgetAnotherDay();
  // With a limit of 5, the sixth send is refused. The limit is tested first, so a repeated
  // receiver on a full day gets ReachedDailyLimit rather than AlreadySent. Both refusals run the
  // callback before SendGift returns.
  if (qint64(self->giftsSent_.size()) >= Rules().DailyLimit) {
    return onComplete(ReachedDailyLimit);
  }
  if (Contains(self->giftsSent_, otherPlayerId)) return onComplete(AlreadySent);
  self->Send(otherPlayerId, onComplete);
}

void GiftingSystem::Send(const QString& otherPlayerId, SendGiftResult onComplete) {
  if (otherPlayerId.isEmpty()) {
    Logger().LogError(":[SendGift]: Invalid other player id.");
    return onComplete(Faulted);
  }
  Logger().Log(":[SendGift]: Sending gift to : " + otherPlayerId + ".");
  const auto onReply = [this, otherPlayerId, onComplete](const QString&, int status) {
    // Other statuses leave the list alone, so a refused send does not use up the day's limit.
    if (status == Success) giftsSent_.push_back(otherPlayerId);
    Logger().Log(":[SendGift]: Send request sent successfully, status=: " + StatusText(status));
    Answer(onComplete, status);
    OnlineManager::LogEvent("Sent_Gift", {AnalyticsParameter("Amount", qint64(Rules().GiftAmount)),
                                          AnalyticsParameter("friendUserID", otherPlayerId)});
  };
  // Each of the four handlers ends in Answer, so a caller that waits behind a loading veil hears
  // of failures as well as replies.
  SocialPost{.url = PelmoraCloudMethods::CLOUD_BASE_URL() + "/SendGift/",
             .fields = {{"playerId", otherPlayerId},
                        {"gameVersion", VL_GameVersion::Version().appVersion}},
             // Nobody to send it for is a failure that the caller must hear of.
             .onNoUser =
                 [onComplete] {
                   Logger().LogError(":[SendGift]: Make sure that the user is logged in.");
                   Answer(onComplete, int(Faulted));
                 },
             .onNoToken =
                 [onComplete] {
                   Logger().LogError(":[SendGift]: Failed to get user token.");
                   Answer(onComplete, int(Faulted));
                 },
             .onReply = onReply,
             .onError =
                 [onComplete](const QString& error) {
                   Logger().LogError(":[SendGift]: Error: " + error + ".");
                   Answer(onComplete, int(Faulted));
                 }}
      .Send();
}

void GiftingSystem::ClaimGift(const QString& giftUid, CalimGiftResult onComplete) {
  Instance()->Claim(giftUid, onComplete);
}

// Unlike Send, this answers an empty id through the main queue, so the callback does not run
// inside the call.
void GiftingSystem::Claim(const QString& giftUid, CalimGiftResult onComplete) {
  if (giftUid.isEmpty()) {
    Logger().LogError(":[ClaimGift]: Invalid gift uid.");
    return Answer(onComplete, ClaimGiftStatus::Faulted);
  }
  Logger().Log(":[ClaimGift]: Sending claim request for gift: " + giftUid + ".");
  const auto fault = [onComplete](const QString& words) {
    Logger().LogError(words);
    Answer(onComplete, ClaimGiftStatus::Faulted);
  };
  SocialPost{
      .url = PelmoraCloudMethods::CLOUD_BASE_URL() + "/ClaimGift/",
      .fields = {{"giftUid", giftUid}},
      .onNoUser = [fault] { fault(":[ClaimGift]: Make sure that the user is logged in."); },
      .onNoToken = [fault] { fault(":[ClaimGift]: Failed to get user token."); },
      .onReply =
          [onComplete](const QString&, int status) {
            Logger().Log(":[ClaimGift]: Claim request sent successfully, responseCode=: " +
                         QString::number(status));
            // The reply is narrowed to two results: 200 becomes Success, and any other status, 400
            // included, becomes Faulted.
            Answer(onComplete, status == int(ClaimGiftStatus::Success) ? ClaimGiftStatus::Success
                                                                       : ClaimGiftStatus::Faulted);
          },
      .onError = [fault](const QString& error) { fault(":[ClaimGift]: Error: " + error + "."); }}
      .Send();
}

void GiftingSystem::CheckForNewGifts() {
  // Returning before ReceivedGifts is touched keeps gifts that arrive in the meantime unseen, so a
  // later check still reports them.
  if (!Instancer<LevelThreeParent>::Instance()) return;
  const std::vector<GiftInfo>& gifts = PelmoraPlayer::Stats().ReceivedGifts;
  std::vector<GiftInfo> fresh;
  for (const GiftInfo& gift : gifts) {
    const auto seen = [&](const GiftInfo& old) { return old.GiftUid == gift.GiftUid; };
    if (std::ranges::none_of(ReceivedGifts, seen)) fresh.push_back(gift);
  }
  // Replaced, not extended: after {a, b}, statistics of {b, c} raise the event with {c} and leave
  // {b, c}. Storing before raising lets listeners read the current list, and a check made from a
  // listener does not report the same gifts again.
  ReceivedGifts = gifts;
  if (!fresh.empty()) NewGiftReceived.Raise(fresh);
}
