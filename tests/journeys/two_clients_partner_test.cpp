// Two friends play as partners: one invites the other from the lobby, the other accepts from the
// popup, and both land in the room that the first made, each paying the table's fee once. A
// refused or unanswered invitation leaves both where they were, free to invite again.
#include "tests/journeys/invitation_partners.h"

namespace {

TEST_F(TwoClientsPartner, AnAcceptedInvitationSeatsBothInOneRoomAndEachPaysOnce) {
  AcceptAndPlay("competitive");
}

TEST_F(TwoClientsPartner, ARefusalAndATimeOutLeaveBothFreeToTryAgain) {
  Invite("quick");
  mona_->Do("press DeclineButton");
  PassUntil([&] { return !sami_->Text("WaitForFriendCanvasGroup").has_value(); }, 10);
  PassUntil([&] { return Handshake().is_null(); }, 10);
  EXPECT_TRUE(Json::parse(server.Admin({"rooms"})).empty());

  // Unanswered, the invitation is cancelled on both sides, and the lobby can invite again.
  sami_->Do("press InviteButton");
  PassUntilSeen(*mona_, "AcceptButton", 10);
  PassUntil([&] { return !mona_->Text("AcceptButton").has_value(); }, 25);
  PassUntil([&] { return !sami_->Text("WaitForFriendCanvasGroup").has_value(); }, 10);
  PassUntil([&] { return Handshake().is_null(); }, 10);
  PassUntilSeen(*sami_, "InviteButton", 10);
}

}  // namespace
