// Two friends see each other's presence move through a whole round (the menu, a room, a match and
// the menu again) on the friends list and on the card, and the pushes that one's doings send reach
// the other while they play, to wait as notices for the menu.
#include "tests/journeys/online_match.h"

namespace {

class TwoClientsPresence : public OnlineMatch {
 protected:
  PilotProcess& Join(const QString& name) {
    PilotProcess& player =
        players.emplace_back(name, QStringList{"--server", server.Address().c_str()});
    SignInAsGuest(player, name);
    return player;
  }

  static void Open(PilotProcess& player, const std::string& uid) {
    player.Play({"profile " + QString::fromStdString(uid), "wait ProfileName 10", "advance 0.5"});
  }
  static void Close(PilotProcess& player) { player.Play({"back", "advance 0.6"}); }

  // What the card of `uid` says of their presence, opened anew.
  static QString CardStatus(PilotProcess& player, const std::string& uid) {
    Open(player, uid);
    const QString status = player.Text("StatusText").value_or("");
    Close(player);
    return status;
  }

  // The presence of `uid` on the player's friends list, read anew as the tab opens.
  static int RowState(PilotProcess& player, const std::string& uid) {
    // Each press waits for the panel before it to have come in, so as not to land on a row.
    player.Play({"press ProfileButton", "advance 0.6", "press ProfilePage/ProfileButton",
                 "advance 0.6", "press FriendsListTab", "advance 1"});
    int state = -1;
    for (const Json& row : player.Do("friends")) {
      if (row["uid"] == uid) state = row["state"];
    }
    player.Play({"back", "advance 0.6", "back", "advance 0.6"});
    return state;
  }

  // Until both the card and the friends row of `uid` show this presence.
  void PassUntilSeen(PilotProcess& player, const std::string& uid, const QString& status,
                     std::initializer_list<int> states) {
    PassUntil([&] {
      return CardStatus(player, uid) == status &&
             std::ranges::find(states, RowState(player, uid)) != states.end();
    });
  }

  void LookForMatch(PilotProcess& player) {
    player.Play(
        {"lobby competitive", "advance 1", "press Tier0", "advance 1", "press ContinueButton"});
  }
  void AwaitTable(PilotProcess& player) {
    PassUntil([&] { return !player.Do("room")["table"].is_null(); });
  }
  void Leave(PilotProcess& player) {
    player.Play({"back", "advance 0.5", "press RedAcceptButton"});
    PassUntil([&] { return player.Text("ProfileButton").has_value(); });
    player.Do("advance 2");
  }

  Json Stored(const std::string& path) { return Json::parse(server.Admin({"get", path})); }
  Json Notices(PilotProcess& player) { return player.Do("notices"); }
  static bool Holds(const Json& texts, const std::string& text) {
    return std::ranges::any_of(
        texts, [&](const Json& t) { return t.get<std::string>().find(text) != std::string::npos; });
  }
};

constexpr int kOnline = 1;
// In a room of either kind, or waiting for its match to start.
constexpr std::initializer_list<int> kInRoom = {2, 3, 4};

TEST_F(TwoClientsPresence, EachSeesTheOtherThroughARoundAndThePushesWaitForTheMenu) {
  PilotProcess& sami = Join("Sami");
  PilotProcess& mona = Join("Mona");
  const std::string samiUid = UidOf(sami);
  const std::string monaUid = UidOf(mona);

  // Mona asks, and goes to look for a match before Sami answers.
  Open(mona, samiUid);
  mona.Do("press FriendAction");
  PassUntil([&] { return mona.Text("FriendAction") == "Request sent"; }, 20);
  Close(mona);
  PassUntil([&] { return CardStatus(sami, monaUid) == "Online"; }, 20);
  LookForMatch(mona);
  PassUntil([&] { return SeatedPlayers() == 1; }, 30);
  // Her new state reaches the server a moment after her seat does.
  PassUntil([&] { return CardStatus(sami, monaUid) == "In Room"; }, 20);

  // She plays; he accepts and likes her meanwhile, and she hears of both only in the menu.
  AwaitTable(mona);
  Open(sami, monaUid);
  sami.Do("press FriendAction");
  PassUntil([&] { return sami.Text("FriendAction") == "Unfriend"; }, 20);
  sami.Do("press LikeButton");
  PassUntil([&] { return Stored("Users-V2/" + monaUid + "/ProfileStats/Likes") == 1; }, 20);
  Close(sami);
  PassUntilSeen(sami, monaUid, "In Room", kInRoom);

  // He goes into a match too, and his friend hears that he is online.
  LookForMatch(sami);
  AwaitTable(sami);
  Leave(mona);
  PassUntil([&] {
    const Json notices = Notices(mona);
    return Holds(notices, "accepted your friend request") && Holds(notices, "liked your profile") &&
           Holds(notices, "is online now");
  });
  // While he plays, his card and his row say that he is in a room.
  PassUntilSeen(mona, samiUid, "In Room", kInRoom);

  Leave(sami);
  PassUntilSeen(mona, samiUid, "Online", {kOnline});
  PassUntilSeen(sami, monaUid, "Online", {kOnline});
}

}  // namespace
