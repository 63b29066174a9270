// The block list against the local server: blocking, listing, unblocking, and a failed read.
#include "backend/firebase_database_client.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/generic_pop_up.h"
#include "social/blocks/block_list.h"
#include "social/friends/friend_list_manager.h"
#include "tests/journeys/account_fixture.h"

namespace {

// A guest at the home screen who blocks seeded players through the server.
class BlocksJourney : public AccountJourney {
 protected:
  void SetUp() override {
    server.Admin({"config", "EnableOnboardingV2", "false"});
    SignInAsGuest(Launch(), "Sami");
  }

  static BlockList& popup() { return *LevelThreeParent::Get<BlockList>(); }
  // Reads the client's own copy of the block list; Own reads the server's. The tests check both,
  // since one can change without the other.
  static bool Blocked(const QString& uid) { return PelmoraPlayer::LocalPlayer().IsBlocked(uid); }

  // Waits for the answer before it returns, which it must: the callback writes to the local
  // `done`. A refusal fails the test at once.
  void Block(const QString& uid) {
    bool done = false;
    FriendListManager::ReportAndBlock(uid, "", {AppOwner(), [&] { done = true; }},
                                      {AppOwner(), [&](auto) { ADD_FAILURE() << "no block"; }});
    pilot->Until([&] { return done; }, "the block");
  }

  void OpenList() {
    pilot->WaitAndTap("MenuButton");
    pilot->WaitAndTap("SettingsButton");
    pilot->WaitAndTap("BlockListButton");
    // A popup that is showing may still be reading, and its entries mean nothing until the read is
    // over.
    pilot->Until([] { return popup().IsShowing() && !popup().loading(); }, "the block list");
  }
};

TEST_F(BlocksJourney, ABlockedPlayerIsListedUnderTheServersNameAndUnblockedThroughIt) {
  OpenList();
  EXPECT_TRUE(popup().NoEntries());
  EXPECT_FALSE(pilot->Sees("Blocked_pelmora-seed-01"));
  pilot->Back();
  pilot->Until([] { return !popup().IsShowing(); }, "the list to close");

  Block("pelmora-seed-01");
  Block("pelmora-seed-02");
  EXPECT_TRUE(Own("/ProfileData/BlockList/pelmora-seed-01").is_string());
  // The settings are still open beneath the closed list, so the way through the menu is not needed
  // again.
  pilot->WaitAndTap("BlockListButton");
  pilot->Until([] { return !popup().loading(); }, "the read");
  pilot->Wait("Blocked_pelmora-seed-02");
  EXPECT_FALSE(popup().NoEntries());
  // Entries stand in the order of blocking here, so index 0 is the first player blocked.
  EXPECT_EQ(popup().EntriesParent()->ActiveCount(), 2);
  EXPECT_EQ(popup().EntriesParent()->At<BlockedPlayerEntry>(0)->DisplayName(), "Layla");
  EXPECT_TRUE(Blocked("pelmora-seed-01"));

  pilot->WaitAndTap("Blocked_pelmora-seed-01/UnblockButton");
  pilot->Gone("Blocked_pelmora-seed-01");
  // Both copies are looked at only after the veil has gone, when the request is over.
  pilot->Until([] { return !GenericPopUp::IsLoading(); }, "the veil to lift");
  EXPECT_FALSE(Blocked("pelmora-seed-01"));
  // Unblocking removes the node itself; it does not leave a false or empty value there.
  EXPECT_TRUE(Own("/ProfileData/BlockList/pelmora-seed-01").is_null());
  EXPECT_TRUE(pilot->Sees("Blocked_pelmora-seed-02"));
}

TEST_F(BlocksJourney, AFailedReadKeepsTheListAndSaysSo) {
  // The list is read once with success, so that there is an entry which the failed read could
  // lose.
  Block("pelmora-seed-03");
  OpenList();
  pilot->Wait("Blocked_pelmora-seed-03");
  pilot->Back();
  pilot->Until([] { return !popup().IsShowing(); }, "the list to close");

  // Over REST, where the gateway can see which node is read.
  FirebaseDatabaseClient::SetCanUseFirebaseSDK(false);
  network.cut = "BlockList";
  pilot->WaitAndTap("BlockListButton");
  pilot->Until([] { return popup().failed(); }, "the read to fail");
  // A failed read must not pass for an empty list: that would drop the block on the client and the
  // entry on the screen. Both stay, with the notice beside them.
  EXPECT_TRUE(Blocked("pelmora-seed-03"));
  EXPECT_TRUE(pilot->Sees("Blocked_pelmora-seed-03"));
  EXPECT_TRUE(pilot->Sees("FailedNotice"));

  // Once the server answers again, a retry reads it.
  network.cut = "";
  // Empties the list on the server before the retry. The client still holds the old entry, so only
  // a real new read can make it go.
  server.Admin({"remove", Node("ProfileData/BlockList")});
  popup().Retry();
  // Both conditions are needed, because a retry that fails again would also stop loading.
  pilot->Until([] { return !popup().loading() && !popup().failed(); }, "the retry");
  EXPECT_TRUE(popup().NoEntries());
  EXPECT_FALSE(Blocked("pelmora-seed-03"));
}

}  // namespace
