/*
 * Turns the stored list of friend requests into entries with profiles and into notices. Each
 * change of the list comes in through OnStart's subscription to OnChanged, which starts over and
 * asks for the profile of each sender that is not blocked. OnProfile then adds the entries one by
 * one as the answers arrive, and raises RequestsChanged for each.
 */
#include "social/friends/friend_requests_manager.h"

#include "account/player/pelmora_player.h"
#include "backend/database_listeners.h"
#include "backend/firebase_database_client.h"
#include "base/menu_links.h"
#include "cloud/pelmora_cloud_methods.h"
#include "engine/find.h"
#include "engine/json.h"
#include "engine/text.h"
#include "framework/text/language.h"
#include "framework/text/string_extension.h"
#include "social/social_links.h"

namespace {

constexpr int kArabic = 1;

void ShowSender(const PlayerMiniProfile& sender) { SocialLinks::ShowCardOf(sender); }

}  // namespace

// Only the part before the first space is used, so "Sam Lee" gives "Sam wants to be your friend!"
// in any language but Arabic.
QString FriendRequestsManager::NoticeText(const QString& displayName) {
  const QString firstName = IsolateName(displayName.section(' ', 0, 0));
  return Language::Current() == kArabic ? FixRtlLetters("أرسل لك " + firstName + " طلب صداقة!")
                                        : FixRtlLetters(firstName) + " wants to be your friend!";
}

void FriendRequestsManager::OnStart() {
  const QString path =
      PelmoraPlayer::LocalPlayerDataPath() + "ProfileData/FriendsRequests/Requests";
  const auto onChanged = [this](const std::optional<Json>& requests) {
    std::vector<QString> senders;
    // The senders are the keys of the object, and the values are not read. A missing list still
    // goes on to OnChanged as an empty one, which clears what was shown before.
    if (requests && requests->is_object()) {
      for (const auto& [sender, request] : requests->items()) {
        senders.push_back(QString::fromStdString(sender));
      }
    }
    OnChanged(senders);
  };
  // Without a way to the database, nothing is followed and no requests arrive.
  DatabaseListeners::Instance()->Hold(
      "FriendRequests", FirebaseDatabaseClient::Subscribe<Json>({path}, {this, onChanged}, {}));
}

void FriendRequestsManager::OnChanged(const std::vector<QString>& senders) {
  Requests.clear();
  RequestsNotified.clear();
  const int pass = ++pass_;
  // The cut comes before the check for blocked senders: of 14 requests 11 are looked at, and if 2
  // of those are blocked, 9 profiles are asked for.
  const int count = std::min<int>(senders.size(), kMostRequests);
  for (int index = 0; index < count; ++index) {
    const QString& sender = senders[index];
    if (PelmoraPlayer::LocalPlayer().IsBlocked(sender)) continue;
    const auto onProfile = [this, pass, sender](const PlayerMiniProfile& profile) {
      // The list has changed since this was asked for: the newer pass lists it afresh.
      if (pass == pass_) OnProfile(sender, profile);
    };
    PelmoraCloudMethods::GetPlayerMiniProfile(sender, {this, onProfile});
  }
  // Raised even if no profile was asked for, so that an emptied list is shown as empty.
  RequestsChanged.Raise();
}

void FriendRequestsManager::OnProfile(const QString& requestId, const PlayerMiniProfile& profile) {
  Requests.push_back({.RequestId = requestId, .SenderProfile = profile});
  RequestsChanged.Raise();
  // This guards the notice alone; the entry has already been added above.
  if (Contains(RequestsNotified, requestId)) return;
  RequestsNotified.push_back(requestId);
  MenuLinks::AddNotice(NoticeText(profile.DisplayName),
                       MenuLinks::NoticeType::FriendRequestRecieved,
                       {this, [profile] { ShowSender(profile); }}, {});
}
