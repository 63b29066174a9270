/*
 * Keeps friendships, friend requests and blocks, and builds the profile that one player sees of
 * another. A friendship stands in the lists of both players, while a request is stored with its
 * receiver only, under the sender's id, and a block with the blocker only. SendRequest files a
 * request, AcceptRequest turns it into two list entries, and ReportAndBlock undoes whatever links
 * the two. The functions called by the client are thin wrappers around these steps; the ones
 * outside the unnamed namespace serve other callers too.
 */
#include "server/functions/friends.h"

#include "server/base/refusal.h"
#include "server/base/text.h"
#include "server/functions/profiles.h"
#include "server/services.h"

namespace server {
namespace {

// This and the next are statuses of successful replies, set on the call and not thrown; they share
// a number but belong to different functions.
constexpr int kNoFriends = 201;
constexpr int kRequestSent = 201;
constexpr int kLimitReached = 216;
constexpr int kNoSuchRequest = 217;
constexpr int kRefused = 220;
constexpr int kArabic = 1;

constexpr std::int64_t kBaseFriendsLimit = 35;
constexpr std::int64_t kLimitPerPerk = 20;
// Who may send more lies with the receiver: beyond this, a request waits for room. Accounts of
// the last day, which anyone can make in numbers, have a fifth of the room between them.
constexpr size_t kMostWaitingRequests = 100;
constexpr size_t kMostWaitingFromNewcomers = 20;
constexpr size_t kLongestName = 60;
// Longer than any account's id.
constexpr size_t kLongestId = 64;

// The values go to the client as numbers, 0 to 4, in the profile's "Status", so their order must
// stay.
enum class Friendship { kNone, kFriends, kRequestSent, kRequestReceived, kBlocked };

bool HasRequestFrom(const Player& player, const std::string& uid) {
  return player.Get(kFriendRequests).contains(uid);
}

// The first match wins, seen from the viewer's side. If both have asked each other, the viewer
// reads kRequestReceived and can accept. kBlocked means that the viewer blocked the other; the
// reverse is the profile's "Blocked".
Friendship FriendshipBetween(const Player& viewer, const Player& other) {
  if (Blocks(viewer, other.Uid())) return Friendship::kBlocked;
  if (AreFriends(viewer, other.Uid())) return Friendship::kFriends;
  if (HasRequestFrom(viewer, other.Uid())) return Friendship::kRequestReceived;
  return HasRequestFrom(other, viewer.Uid()) ? Friendship::kRequestSent : Friendship::kNone;
}

// The stored date is read as the end of the perk: it counts while that date is still ahead.
bool HasNoAds(const Services& services, const Player& player) {
  return Date(player.Stats(), "ActiveNoAdsPurchaseTime") > services.Now();
}

// With the default base, a season pass and no ads together give 35 + 20 + 20 = 75. When a perk
// runs out the limit drops but nobody is removed; the list merely counts as full until it is below
// the limit again.
std::int64_t FriendsLimit(const Services& services, const Player& player) {
  return Integer(player.Stats(), "FriendsLimit", kBaseFriendsLimit) +
         (player.HasSeasonPass() ? kLimitPerPerk : 0) +
         (HasNoAds(services, player) ? kLimitPerPerk : 0);
}

bool IsFull(const Services& services, const Player& player) {
  return std::int64_t(player.Get(kFriendsList).size()) >= FriendsLimit(services, player);
}

// The list and its counter change together, so the counter is the list's length.
void SetFriends(Player& player, Json friends) {
  // The size must be read before the list is moved away on the next line.
  player.SetStat("Friends", std::int64_t(friends.size()));
  player.Set(kFriendsList, std::move(friends));
}

// Adding a friend twice leaves one entry. This changes one side only, so callers must do the same
// for the other player.
void Befriend(Player& player, const std::string& uid) {
  Json friends = player.Get(kFriendsList);
  if (!friends.is_array()) friends = Json::array();
  if (!Holds(friends, uid)) friends.push_back(uid);
  SetFriends(player, std::move(friends));
}

void Unfriend(Player& player, const std::string& uid) {
  Json friends = Json::array();
  for (const Json& id : player.Get(kFriendsList)) {
    if (id != uid) friends.push_back(id);
  }
  SetFriends(player, std::move(friends));
}

Path RequestFrom(const std::string& sender) { return Path(kFriendRequests) / sender; }

// Clears both directions, since each may have asked the other; a leftover request would still be
// listed after the two became friends.
void DropRequests(Player& one, Player& other) {
  one.Set(RequestFrom(other.Uid()), nullptr);
  other.Set(RequestFrom(one.Uid()), nullptr);
}

std::string NameOf(const Player& player) { return Text(player.MiniProfile(), "DisplayName"); }

// Tells the sender of a request that it was taken, with the profile that the tap opens.
void NotifyNewFriend(Services& services, const Player& sender, const Player& accepter) {
  const Json push = {{"Profile", ProfileAsSeenBy(sender, accepter)}};
  Notify(services, sender, NameOf(accepter), "accepted your friend request", "قبل طلب صداقتك",
         {{"Type", "New-Friend"}, {"FriendProfile", push.dump()}});
}

Json AddFriend(const Call& call) {
  Player me = call.Caller();
  Player other(call.services, call.form.Required("OtherPlayerId"));
  SendRequest(call.services, me, other);
  // Also reached when the same request was already waiting, as SendRequest then returns quietly.
  call.status = kRequestSent;
  return {};
}

Json AcceptFriendRequest(const Call& call) {
  Player me = call.Caller();
  const std::string sender = call.form.Required("RequestId");
  if (!HasRequestFrom(me, sender) || !Player::Exists(call.services, sender)) {
    // A request whose sender's account is gone is cleared before the refusal, since it would
    // otherwise keep taking up the receiver's limited room.
    me.Set(RequestFrom(sender), nullptr);
    throw Refusal(kNoSuchRequest, "no such request waits");
  }
  Player other(call.services, sender);
  AcceptRequest(call.services, me, other);
  return {};
}

Json RejectFriendRequest(const Call& call) {
  Player me = call.Caller();
  me.Set(RequestFrom(call.form.Required("RequestId")), nullptr);
  return {};
}

Json RemoveFriend(const Call& call) {
  Player me = call.Caller();
  const std::string uid = call.form.Required("FriendUid");
  Unfriend(me, uid);
  // The caller's own list is already cleaned above, so a friend whose account is gone can be
  // removed too.
  if (Player::Exists(call.services, uid)) {
    Player other(call.services, uid);
    Unfriend(other, me.Uid());
  }
  return {};
}

Json GetFriendList(const Call& call) {
  const Player me = call.Caller();
  Json list = Json::array();
  for (const Player& other : FriendsOf(me)) list.push_back(ProfileAsSeenBy(me, other));
  // FriendsOf skips accounts that are gone, so this status can appear while the stored list still
  // has entries.
  if (list.empty()) call.status = kNoFriends;
  return {{"FriendList", list}};
}

Json FetchFriendRequests(const Call& call) {
  const Player me = call.Caller();
  Json list = Json::array();
  // Held in a variable because items() only refers to the Json it walks, which must outlive the
  // loop.
  const Json requests = me.Get(kFriendRequests);
  for (const auto& [sender, request] : requests.items()) {
    if (!Player::Exists(call.services, sender) || Blocks(me, sender)) continue;
    list.push_back({{"RequestId", sender},
                    {"SenderProfile", ProfileAsSeenBy(me, {call.services, sender})},
                    {"DateCreated", MakeDate(Date(request, "DateCreated"))}});
  }
  return {{"ResponseCode", "200"}, {"RequestsList", list}};
}

// The name is the one that the server shows; the caller's text only stands in for a lost one.
Json ReportAndBlock(const Call& call) {
  Player me = call.Caller();
  const std::string uid = call.form.Required("otherPlayerId");
  if (uid == me.Uid()) throw Refusal(kBadRequest, "one cannot block oneself");
  // An id without an account can be blocked as well and becomes a key in the caller's data, hence
  // the bound on its length.
  if (uid.size() > kLongestId) throw Refusal(kBadRequest, "no player has such an id");
  std::string name = Trimmed(call.form.Get("otherPlayerName"));
  // An overlong name is dropped, not cut: with no name on the server either, the block list shows
  // the id instead.
  if (CountCharacters(name) > kLongestName) name.clear();
  if (Player::Exists(call.services, uid)) {
    Player other(call.services, uid);
    if (!NameOf(other).empty()) name = NameOf(other);
    DropRequests(me, other);
    Unfriend(other, me.Uid());
    // Keyed by the reporter, so repeated reports by one player only renew the time.
    other.SetPrivate(Path("ReportedBy") / me.Uid(), call.services.Now());
  }
  Unfriend(me, uid);
  me.Set(Path(kBlockList) / uid, name.empty() ? uid : name);
  return {};
}

}  // namespace

// Does not check that a request exists; AcceptFriendRequest does so beforehand. Both lists are
// tested before anything changes, so a refusal for lack of room leaves the request waiting for a
// later try.
void AcceptRequest(Services& services, Player& me, Player& sender) {
  if (IsFull(services, me) || IsFull(services, sender)) {
    throw Refusal(kLimitReached, "a friend list is full");
  }
  DropRequests(me, sender);
  Befriend(me, sender.Uid());
  Befriend(sender, me.Uid());
  // Must come last: the profile sent along is computed from the stored lists, and the sender
  // should see the accepter as a friend in it.
  NotifyNewFriend(services, sender, me);
}

// Only the sender's list must have room here; the receiver's is tested on acceptance. A request in
// the opposite direction is not taken as consent, so both can wait side by side.
void SendRequest(Services& services, Player& me, Player& other) {
  if (other.Uid() == me.Uid()) throw Refusal(kBadRequest, "one cannot befriend oneself");
  if (EitherBlocks(me, other)) throw Refusal(kRefused, "one of the two has blocked the other");
  if (AreFriends(me, other.Uid())) throw Refusal(kRefused, "already friends");
  if (IsFull(services, me)) throw Refusal(kLimitReached, "the friend list is full");
  // Stands before the limits, so that a repeat is not refused when the queue is full, and the
  // first request keeps its date.
  if (HasRequestFrom(other, me.Uid())) return;
  const Json waiting = other.Get(kFriendRequests);
  if (waiting.size() >= kMostWaitingRequests) {
    throw Refusal(kRefused, "too many requests wait for this player");
  }
  Accounts& accounts = services.accounts;
  // Newcomers are counted by their status now, so places come free as senders' accounts age. With
  // 20 such requests waiting, another newcomer is refused while an older account can still use the
  // rest of the 100.
  if (accounts.IsNewcomer(me.Uid()) &&
      std::ranges::count_if(waiting.items(), [&](const auto& request) {
        return accounts.IsNewcomer(request.key());
      }) >= std::ptrdiff_t(kMostWaitingFromNewcomers)) {
    throw Refusal(kRefused, "too many requests from new players wait for this player");
  }
  other.Set(RequestFrom(me.Uid()), {{"DateCreated", MakeDate(services.Now())}});
}

bool Blocks(const Player& player, const std::string& uid) {
  return player.Get(kBlockList).contains(uid);
}

bool EitherBlocks(const Player& one, const Player& other) {
  return Blocks(one, other.Uid()) || Blocks(other, one.Uid());
}

bool AreFriends(const Player& player, const std::string& uid) {
  return Holds(player.Get(kFriendsList), uid);
}

std::vector<Player> FriendsOf(const Player& player) {
  std::vector<Player> friends;
  for (const Json& uid : player.Get(kFriendsList)) {
    // The type is tested first, because converting an entry that is not a string would throw and
    // lose the whole list.
    if (uid.is_string() && Player::Exists(player.Context(), uid)) {
      friends.emplace_back(player.Context(), uid);
    }
  }
  return friends;
}

// The arguments are not interchangeable: "Liked" and "Status" are the viewer's side, "Blocked"
// tells whether the other has blocked the viewer. "RequestId" is filled only when there is a
// request to accept, and is the id that AcceptFriendRequest expects.
Json ProfileAsSeenBy(const Player& viewer, const Player& other) {
  const Friendship friendship = FriendshipBetween(viewer, other);
  Json profile = PublicProfile(other);
  profile["RoomName"] = Text(other.MiniProfile(), "RoomName");
  profile["Liked"] = Flag(viewer.Private("Liked"), other.Uid());
  profile["Blocked"] = Blocks(other, viewer.Uid());
  profile["FriendshipStatus"] = {
      {"Status", friendship},
      {"RequestId", friendship == Friendship::kRequestReceived ? other.Uid() : ""}};
  profile["State"] = PresenceOf(other);
  // A guild sees only what concerns it of the player's requests and invitations.
  const std::string guild = Text(viewer.Stats(), "GuildId");
  Json requests = Json::array();
  for (const Json& request : other.Get("Notifications/GuildRequests/Data")) {
    // A viewer without a guild gets an empty list, even if a stored request lacks its "GuildId".
    if (!guild.empty() && Text(request, "GuildId") == guild) requests.push_back(request);
  }
  profile["GuildRequests"] = {{"Data", requests}};
  return profile;
}

// The body follows the receiver's language, not the sender's; any setting but Arabic gets the
// English text. The title is sent as given.
void Notify(Services& services, const Player& receiver, const std::string& title,
            const char* english, const char* arabic, Json data) {
  const bool inArabic = Integer(receiver.MiniProfile(), "SelectedLanguage") == kArabic;
  services.pushes.Send(receiver.Uid(), {{"title", title}, {"body", inArabic ? arabic : english}},
                       std::move(data));
}

void AddFriendFunctions(Services& services) {
  AddAnsweringPlayers(services);
  using News = Functions::News;
  constexpr auto kToken = Functions::Token::kRequired;
  services.functions.Add("addFriend", AddFriend);
  // The client counts these two on the reply, so the news of the counter must come after it.
  services.functions.Add("AcceptFriendRequest", AcceptFriendRequest, kToken, News::kAfterReply);
  services.functions.Add("RemoveFriend", RemoveFriend, kToken, News::kAfterReply);
  services.functions.Add("RejectFriendRequest", RejectFriendRequest);
  services.functions.Add("GetFriendList_V2", GetFriendList);
  services.functions.Add("FetchFriendRequests", FetchFriendRequests);
  services.functions.Add("ReportAndBlock", ReportAndBlock);
}

}  // namespace server
