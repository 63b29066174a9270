// The master of a private room invites friends: one from the waiting room, who takes the card at
// once, and one from the match, who puts it off and takes it from the side menu; both come in
// without the PIN, which they are not shown.
#include "tests/journeys/friendly_rooms.h"

namespace {

class FriendlyInvites : public FriendlyRooms {
 protected:
  // Opens the invite-friend panel with `open` and invites the row that shows `name`.
  void Invite(PilotProcess& host, const QString& open, const QString& name) {
    host.Do("press " + open);
    PassUntil([&] { return host.Text("Friend0").has_value(); }, 20);
    for (int row = 0;; ++row) {
      const QString friend_ = QString("Friend%1").arg(row);
      const std::optional<QString> shown = host.Text(friend_);
      ASSERT_TRUE(shown.has_value()) << name.toStdString() << " is not among the online friends";
      if (!shown->contains(name)) continue;
      host.Do("press " + friend_ + "/InviteButton");
      break;
    }
    Pass(1);
    host.Play({"back", "advance 0.6"});
  }
};

TEST_F(FriendlyInvites, FriendsInvitedFromTheWaitingRoomAndTheMatchLandInTheRoom) {
  PilotProcess& amal = Guest("Amal");
  PilotProcess& badr = Guest("Badr");
  PilotProcess& chadi = Guest("Chadi");
  Befriend(badr, amal);
  Befriend(chadi, amal);
  const Json roomId = OpenPrivateRoom(amal, "4321").toStdString();

  // From the waiting room; Badr takes the card as it comes.
  Invite(amal, "InviteFriendsButton", "Badr");
  PassUntilShown(badr, "FriendlyInvitePop");
  PassUntilShown(badr, "AcceptButton");
  badr.Do("press FriendlyInvitePop/AcceptButton");
  PassUntil([&] { return SeatOf(badr) == 1; });
  EXPECT_EQ(RoomOf(badr)["roomId"], roomId);
  PassUntilShown(badr, "Seat1");
  PassUntil([&] { return FreeSeats(amal) == 2; });
  EXPECT_FALSE(badr.Text("PasswordText").has_value());

  amal.Do("press ProceedButton");
  for (PilotProcess* player : {&amal, &badr}) {
    PassPacedUntil([&] { return !player->Do("room")["table"].is_null(); });
    player->Do("autoplay on");
  }

  // From the match; Chadi puts the card off and takes it from the side menu, and watches.
  Invite(amal, "InviteFriendButton", "Chadi");
  PassUntilShown(chadi, "HideButton");
  chadi.Do("press HideButton");
  PassUntil([&] { return !Sees(chadi, "FriendlyInvitePop"); });
  chadi.Play({"press MenuButton", "advance 1", "press notificationHolder", "advance 1",
              "press NotificationRow", "advance 0.5"});
  chadi.Do("press AcceptButton");
  PassUntil([&] { return RoomOf(chadi)["roomId"] == roomId; });
  PassUntil([&] { return !chadi.Do("room")["table"].is_null(); });
  EXPECT_EQ(SeatOf(chadi), -1);
  EXPECT_EQ(SeatOf(badr), 1);
}

}  // namespace
