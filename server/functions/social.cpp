#include "server/base/refusal.h"
#include "server/functions/profiles.h"
#include "server/services.h"

namespace server {
namespace {

constexpr int kNobodyNotified = 218;
constexpr int kNoFriendList = 219;
constexpr int kArabic = 1;

enum class Friendship { kNone, kFriends, kRequestSent, kRequestReceived, kBlocked };

const Path kFriends = "ProfileData/FriendsList/Friends";

bool Blocks(const Player& player, const std::string& uid) {
  return player.Get("ProfileData/BlockList").contains(uid);
}

bool HasRequestFrom(const Player& player, const std::string& uid) {
  return player.Get("ProfileData/FriendsRequests/Requests").contains(uid);
}

// Without those who have deleted their profile since.
std::vector<Player> FriendsOf(const Call& call) {
  std::vector<Player> friends;
  for (const Json& uid : call.Caller().Get(kFriends)) {
    if (uid.is_string() && Player::Exists(call.services, uid)) {
      friends.emplace_back(call.services, uid);
    }
  }
  return friends;
}

Friendship FriendshipBetween(const Player& viewer, const Player& other) {
  if (Blocks(viewer, other.Uid())) return Friendship::kBlocked;
  if (Holds(viewer.Get(kFriends), other.Uid())) return Friendship::kFriends;
  if (HasRequestFrom(viewer, other.Uid())) return Friendship::kRequestReceived;
  return HasRequestFrom(other, viewer.Uid()) ? Friendship::kRequestSent : Friendship::kNone;
}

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
  const Friendship friendship = FriendshipBetween(call.Caller(), other);
  Json profile = PublicProfile(other);
  profile["RoomName"] = Text(other.MiniProfile(), "RoomName");
  profile["State"] = PresenceOf(other);
  profile["Blocked"] = Blocks(other, call.uid);
  profile["FriendshipStatus"] = {
      {"Status", friendship},
      {"RequestId", friendship == Friendship::kRequestReceived ? other.Uid() : ""}};
  const std::string bestFriend = Text(other.MiniProfile(), "BestFriend");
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
  for (const Player& other : FriendsOf(call)) states.push_back(StateOf(other, call.uid));
  return {{"Friends", states}};
}

Json NotifyFriends(const Call& call) {
  const std::vector<Player> friends = FriendsOf(call);
  if (friends.empty()) throw Refusal(kNoFriendList, "no friends");
  const std::string name = Text(call.Caller().MiniProfile(), "DisplayName");
  int reached = 0;
  for (const Player& other : friends) {
    if (Blocks(other, call.uid)) continue;
    const bool arabic = Integer(other.MiniProfile(), "SelectedLanguage") == kArabic;
    reached += call.services.pushes.Send(
        other.Uid(), {{"title", name}, {"body", arabic ? "متصل الآن" : "is online now"}},
        {{"Type", "OnlineFriend"}, {"otherUserId", call.uid}});
  }
  if (reached == 0) throw Refusal(kNobodyNotified, "no friend is within reach");
  return {};
}

}  // namespace

void AddSocialFunctions(Services& services) {
  services.functions.Add("GetPlayerMiniProfile", GetPlayerMiniProfile);
  services.functions.Add("GetUserInfo", GetUserInfo);
  services.functions.Add("GetPlayerState", GetPlayerState);
  services.functions.Add("GetFriendsStates", GetFriendsStates);
  services.functions.Add("NotifyFriends", NotifyFriends);
}

}  // namespace server
