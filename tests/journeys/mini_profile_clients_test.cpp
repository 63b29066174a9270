// Two real clients open each other's cards: they befriend, like and nudge in the menu, see each
// other's presence as they go into a match, and in the match open the card from a seat and block.
#include "tests/journeys/online_match.h"

namespace {

class MiniProfileClients : public OnlineMatch {
 protected:
  PilotProcess& Join(const QString& name) {
    PilotProcess& player =
        players.emplace_back(name, QStringList{"--server", server.Address().c_str()});
    SignInAsGuest(player, name);
    return player;
  }

  // The card of `uid`, with the answer in.
  static void Open(PilotProcess& player, const std::string& uid) {
    player.Play({"profile " + QString::fromStdString(uid), "wait ProfileName", "advance 0.5"});
  }
  static void Close(PilotProcess& player) { player.Play({"back", "advance 0.6"}); }

  static void LookForMatch(PilotProcess& player) {
    player.Play(
        {"lobby competitive", "advance 1", "press Tier0", "advance 1", "press ContinueButton"});
  }

  Json Stored(const std::string& path) { return Json::parse(server.Admin({"get", path})); }

  // Until the player's text reads `expected`, with the clocks of both moving.
  void PassUntilText(PilotProcess& player, const QString& name, const QString& expected) {
    PassUntil([&] { return player.Text(name) == expected; }, 20);
  }
};

TEST_F(MiniProfileClients, TheyBefriendLikeNudgeSeeEachOtherMoveAndBlockFromASeat) {
  PilotProcess& sami = Join("Sami");
  PilotProcess& mona = Join("Mona");
  const std::string samiUid = UidOf(sami);
  const std::string monaUid = UidOf(mona);

  Open(sami, monaUid);
  EXPECT_TRUE(sami.Text("ProfileName")->contains("Mona"));
  EXPECT_EQ(sami.Text("StatusText"), "Online");
  EXPECT_EQ(sami.Text("FriendAction"), "Add friend");
  sami.Do("press FriendAction");
  PassUntilText(sami, "FriendAction", "Request sent");
  Close(sami);

  Open(mona, samiUid);
  EXPECT_EQ(mona.Text("FriendAction"), "Accept request");
  mona.Do("press FriendAction");
  PassUntilText(mona, "FriendAction", "Unfriend");
  mona.Do("press LikeButton");
  PassUntil([&] { return Stored("Users-V2/" + samiUid + "/ProfileStats/Likes") == 1; }, 20);
  mona.Do("press NudgeButton");
  PassUntilText(mona, "SimpleInfoMessage", "Nudge sent");
  Close(mona);

  // Mona waits for a match, and Sami sees her in a room.
  LookForMatch(mona);
  PassUntil([&] { return SeatedPlayers() == 1; }, 30);
  PassUntil([&] {
    Open(sami, monaUid);
    const bool inRoom = sami.Text("StatusText") == "In Room";
    Close(sami);
    return inRoom;
  });

  // Sami joins her table; from her seat he reports and blocks her, and her seat goes quiet.
  LookForMatch(sami);
  PassUntil([&] { return SeatedPlayers() == 2; }, 30);
  for (PilotProcess* player : {&sami, &mona}) {
    PassUntil([&] { return !player->Do("room")["table"].is_null(); });
  }
  const int screenSeat =
      (mona.Do("room")["seat"].get<int>() - sami.Do("room")["seat"].get<int>() + 4) % 4;
  const QString seat = QString("Seat%1").arg(screenSeat);
  sami.Play({"press " + seat + "/playerPicture", "wait ProfileName", "advance 0.5"});
  EXPECT_TRUE(sami.Text("ProfileName")->contains("Mona"));
  EXPECT_EQ(sami.Text("StatusText"), "In Room");
  EXPECT_FALSE(sami.Text("GiftButton").has_value());
  EXPECT_FALSE(sami.Text("NudgeButton").has_value());
  sami.Play({"press ReportButton", "press AcceptButton"});
  PassUntil(
      [&] { return Stored("Users-V2/" + samiUid + "/ProfileData/BlockList").contains(monaUid); });
  sami.Do("wait " + seat + "/MutedMark");
  EXPECT_TRUE(
      Stored("Users-V2/" + monaUid + "/ProfileData/FriendsList/Friends").dump().find(samiUid) ==
      std::string::npos);
}

}  // namespace
