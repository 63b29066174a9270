// Another player's card against the local server, opened from the block list's rows.
#include "social/mini_profile/mini_profile.h"

#include "framework/panels/level_parents.h"
#include "framework/popups/generic_pop_up.h"
#include "social/friends/friend_list_manager.h"
#include "tests/journeys/account_fixture.h"

namespace {

class MiniProfileJourney : public AccountJourney {
 protected:
  void SetUp() override {
    server.Admin({"config", "EnableOnboardingV2", "false"});
    SignInAsGuest(Launch(), "Sami");
  }

  static MiniProfile& popup() { return *LevelThreeParent::Get<MiniProfile>(); }
};

TEST_F(MiniProfileJourney, ABlockedPlayersCardOpensFromTheBlockListAndUnblocksThem) {
  bool blocked = false;
  // The answer comes through a callback that writes the local `blocked`, so the test waits for it
  // before it leaves for the menu; the second callback turns a refused block into a test failure.
  FriendListManager::ReportAndBlock("pelmora-seed-01", "", {AppOwner(), [&] { blocked = true; }},
                                    {AppOwner(), [](auto) { ADD_FAILURE() << "no block"; }});
  pilot->Until([&] { return blocked; }, "the block");
  pilot->WaitAndTap("MenuButton");
  pilot->WaitAndTap("SettingsButton");
  pilot->WaitAndTap("BlockListButton");
  pilot->WaitAndTap("Blocked_pelmora-seed-01/ProfileButton");
  // A showing card may still be loading, so the loading veil has to go too before its contents are
  // read.
  pilot->Until([] { return popup().IsShowing() && !GenericPopUp::IsLoading(); }, "the card");
  EXPECT_EQ(popup().ProfileName(), "Layla");
  EXPECT_TRUE(popup().LocalBlockHolder());
  EXPECT_FALSE(popup().ButtonsActionParent());

  // The two flags swap: while blocked, the block holder is on and the action buttons are off, and
  // unblocking reverses both.
  popup().Unblock();
  pilot->Until([] { return !popup().LocalBlockHolder(); }, "the unblock");
  EXPECT_TRUE(popup().ButtonsActionParent());
  // The card's flags are only what the screen shows; a null here means the stored entry itself is
  // gone.
  EXPECT_TRUE(Own("/ProfileData/BlockList/pelmora-seed-01").is_null());
  // The list behind the card has followed.
  pilot->Gone("Blocked_pelmora-seed-01");

  pilot->Back();
  pilot->Until([] { return !popup().IsShowing(); }, "the card to close");
}

}  // namespace
