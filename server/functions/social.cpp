/*
 * Serves what players see of one another and the signals they send each other: profiles, presence,
 * online notices, likes and nudges. Each function takes the caller from the call and, except for
 * the two that go through the friend list, the other player from a form field. The four reading
 * functions build their replies from the other player's data. The three that act test their
 * conditions first and throw a Refusal when one fails, though a repeated like simply succeeds.
 * What limits repetition lies in the caller's private data, under "FriendsNotified", "Liked" and
 * "Nudged".
 */
#include "server/base/refusal.h"
#include "server/functions/friends.h"
#include "server/functions/profiles.h"
#include "server/functions/season.h"
#include "server/services.h"

namespace server {
namespace {

constexpr int kNobodyNotified = 218;
constexpr int kNoFriendList = 219;
constexpr int kFriendsOnly = 217;
constexpr int kTooSoon = 218;
constexpr int kRefused = 220;
constexpr int kArabic = 1;
// A nudge is a push, which one friend may send another this often.
constexpr std::int64_t kNudgeIntervalMs = kMinuteMs;
constexpr std::int64_t kFriendsNotifiedIntervalMs = 10 * kMinuteMs;

// "Blocked" is asked with the other player first and the viewer second, the same order in which
// NotifyFriends and LikePlayer decide to hold back a push.
Json UserInfoOf(const Player& other, const std::string& viewerUid) {
  const Json& looks = other.MiniProfile();
  return {{"UserId", other.Uid()},
          {"AvatarUrl", Text(looks, "AvatarUrl")},
          {"DisplayName", Text(looks, "DisplayName")},
          {"Caption", Text(looks, "BioStatus")},
          {"Blocked", Blocks(other, viewerUid)}};
}

Json StateOf(const Player& other, const std::string& viewerUid) {
  return {{"UserId", other.Uid()},
          {"State", PresenceOf(other)},
          {"Coins", Integer(other.Stats(), kCoins)},
          {"Blocked", Blocks(other, viewerUid)}};
}

Json GetPlayerMiniProfile(const Call& call) {
  const Player other(call.services, call.form.Required("otherId"));
  Json profile = ProfileAsSeenBy(call.Caller(), other);
  const std::string bestFriend = Text(other.MiniProfile(), "BestFriend");
  // The stored id may name a player who does not exist; the field then stays as ProfileAsSeenBy
  // left it.
  if (!bestFriend.empty() && Player::Exists(call.services, bestFriend)) {
    profile["BestFriend"] = UserInfoOf({call.services, bestFriend}, call.uid);
  }
  return profile;
}

Json GetUserInfo(const Call& call) {
  return UserInfoOf({call.services, call.form.Required("otherPlayerId")}, call.uid);
}

Json GetPlayerState(const Call& call) {
  return StateOf({call.services, call.form.Required("otherPlayerId")}, call.uid);
}

Json GetFriendsStates(const Call& call) {
  Json states = Json::array();
  for (const Player& other : FriendsOf(call.Caller())) states.push_back(StateOf(other, call.uid));
  return {{"Friends", states}};
}

Json NotifyFriends(const Call& call) {
  Player me = call.Caller();
  const std::vector<Player> friends = FriendsOf(me);
  if (friends.empty()) throw Refusal(kNoFriendList, "no friends");
  // Friends hear that a player is online at most once in a while, however often it is asked.
  const Json notified = me.Private("FriendsNotified");
  // Without a stored integer the last notice counts as time 0, so a first request passes the
  // interval test.
  const std::int64_t lastNotified = notified.is_number_integer() ? notified.get<std::int64_t>() : 0;
  if (call.services.Now() - lastNotified < kFriendsNotifiedIntervalMs) {
    throw Refusal(kTooSoon, "the friends were told a moment ago");
  }
  const std::string name = Text(call.Caller().MiniProfile(), "DisplayName");
  int reached = 0;
  for (const Player& other : friends) {
    // Skipped friends add nothing to the count, so a player whose friends all block them ends in
    // the refusal below.
    if (Blocks(other, call.uid)) continue;
    const bool arabic = Integer(other.MiniProfile(), "SelectedLanguage") == kArabic;
    reached += call.services.pushes.Send(
        other.Uid(), {{"title", name}, {"body", arabic ? "متصل الآن" : "is online now"}},
        {{"Type", "OnlineFriend"}, {"otherUserId", call.uid}});
  }
  // Thrown before the time is stored, so an attempt that reached nobody does not start the
  // ten-minute wait.
  if (reached == 0) throw Refusal(kNobodyNotified, "no friend is within reach");
  me.SetPrivate(Path("FriendsNotified"), call.services.Now());
  return {};
}

// A like is given once, and counted with the one who is liked.
Json LikePlayer(const Call& call) {
  Player me = call.Caller();
  Player other(call.services, call.form.Required("otherId"));
  if (other.Uid() == me.Uid()) throw Refusal(kBadRequest, "one cannot like oneself");
  const Path liked = Path("Liked") / other.Uid();
  // The flag makes a repeat harmless: a second like changes no count and sends no push, yet gets
  // the same reply as the first.
  if (!Flag(me.Private("Liked"), other.Uid())) {
    me.SetPrivate(liked, true);
    other.AddToStat("Likes", 1);
    CountAction(me, {"like"});
    // A like for somebody who blocks the caller is still stored and counted; only the push is left
    // out.
    if (!Blocks(other, me.Uid())) {
      Notify(call.services, other, Text(me.MiniProfile(), "DisplayName"), "liked your profile",
             "أُعجب بملفك الشخصي", {{"Type", "New-Like"}, {"otherUserId", me.Uid()}});
    }
  }
  return {{"Liked", true}};
}

Json NudgePlayer(const Call& call) {
  Player me = call.Caller();
  const Player other(call.services, call.form.Required("otherId"));
  if (!AreFriends(me, other.Uid())) throw Refusal(kFriendsOnly, "only a friend may be nudged");
  // Stricter than a like: a block in either direction refuses the nudge.
  if (EitherBlocks(me, other)) throw Refusal(kRefused, "one of the two has blocked the other");
  const Path last = Path("Nudged") / other.Uid();
  // The time is kept per friend, so nudging one does not delay nudging another. After a nudge at
  // 100000 ms, one at 159999 is refused and one at 160000 passes.
  if (call.services.Now() - Integer(me.Private("Nudged"), other.Uid()) < kNudgeIntervalMs) {
    throw Refusal(kTooSoon, "this friend was nudged a moment ago");
  }
  me.SetPrivate(last, call.services.Now());
  Notify(call.services, other, Text(me.MiniProfile(), "DisplayName"), "is waiting for you to play",
         "ينتظرك لتلعبا معًا", {{"Type", "Nudge"}, {"otherUserId", me.Uid()}});
  return {};
}

}  // namespace

// The strings are the registered names, separate from the C++ names beside them.
void AddSocialFunctions(Services& services) {
  services.functions.Add("GetPlayerMiniProfile", GetPlayerMiniProfile);
  services.functions.Add("GetUserInfo", GetUserInfo);
  services.functions.Add("GetPlayerState", GetPlayerState);
  services.functions.Add("GetFriendsStates", GetFriendsStates);
  services.functions.Add("NotifyFriends", NotifyFriends);
  services.functions.Add("LikePlayer", LikePlayer);
  services.functions.Add("NudgePlayer", NudgePlayer);
}

}  // namespace server
