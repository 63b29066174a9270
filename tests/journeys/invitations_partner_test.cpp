// A partner invitation for a quick match is played through as a competitive one is; a partner
// who vanishes, on either side, leaves the other free and told.
#include "tests/journeys/invitation_partners.h"

namespace {

TEST_F(TwoClientsPartner, AnAcceptedQuickMatchInvitationSeatsBothInOneRoomAndEachPaysOnce) {
  AcceptAndPlay("quick");
}

TEST_F(TwoClientsPartner, AVanishedPartnerLeavesTheOtherFree) {
  // Mona's app is gone while the invitation is on her screen: Sami's wait ends by itself, and he
  // may look for a match on his own.
  Invite();
  mona_->Kill();
  PassUntil([&] { return !sami_->Text("WaitForFriendCanvasGroup").has_value(); }, 20);
  PassUntil([&] { return Handshake().is_null(); }, 10);
  EXPECT_TRUE(Json::parse(server.Admin({"rooms"})).empty());
  PassUntilSeen(*sami_, "ContinueButton", 10);
  sami_->Do("press ContinueButton");
  PassUntil([&] { return SeatedPlayers() == 1; }, 20);
}

TEST_F(TwoClientsPartner, AnInviterWhoVanishesIsNotFollowed) {
  // Sami's app is gone before Mona answers: her yes leads nowhere, and she is told and free.
  Invite();
  sami_->Kill();
  Pass(2);
  mona_->Do("press AcceptButton");
  PassUntil([&] { return !mona_->Text("AcceptButton").has_value(); }, 20);
  PassUntil([&] { return !mona_->Text("Search").has_value(); }, 20);
  // Refused, as nobody is there to take it down.
  PassUntil([&] { return Handshake().is_null() || Handshake()["Status"] == 2; }, 20);
  PassUntilSeen(*mona_, "SingleButton", 20);
  mona_->Do("press SingleButton");
  PassUntilSeen(*mona_, "FriendlyButton", 20);
  EXPECT_TRUE(Json::parse(server.Admin({"rooms"})).empty());
}

}  // namespace
