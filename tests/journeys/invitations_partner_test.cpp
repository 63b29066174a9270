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
  // The handshake goes with the app that opened it.
  PassUntil([&] { return Handshake().is_null(); }, 10);
  mona_->Do("press AcceptButton");
  // Refused, as an answer needs an open handshake: the card closes and says so.
  PassUntilSeen(*mona_, "FaliurePopUp", 20);
  PassUntil([&] { return !mona_->Text("AcceptButton").has_value(); }, 20);
  EXPECT_TRUE(Handshake().is_null()) << Handshake().dump();
  PassUntilSeen(*mona_, "FriendlyButton", 20);
  EXPECT_TRUE(Json::parse(server.Admin({"rooms"})).empty());
}

}  // namespace
