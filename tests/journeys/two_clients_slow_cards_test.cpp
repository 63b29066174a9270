// Cards whose answers come late or never: a late answer for one player never lands on the card of
// another, and a failed one says so and lifts the veil.
#include "framework/popups/generic_pop_up.h"
#include "framework/text/translation.h"
#include "social/mini_profile/mini_profile.h"
#include "tests/journeys/account_fixture.h"

namespace {

class TwoClientsSlowCards : public AccountJourney {
 protected:
  void SetUp() override {
    server.Admin({"config", "EnableOnboardingV2", "false"});
    SignInAsGuest(Launch(), "Sami");
    ExpectHangs();
  }

  static MiniProfile& card() { return *MiniProfile::Current(); }
  static bool Settled() { return card().IsShowing() && !GenericPopUp::IsLoading(); }
};

TEST_F(TwoClientsSlowCards, ALateAnswerForOnePlayerNeverShowsOnAnothersCard) {
  // Layla's card is asked for, and her answer is kept back.
  network.held = "GetPlayerMiniProfile";
  card().Show("pelmora-seed-01");
  Hear([&] { return network.Holding(); }, "Layla's request");
  network.held.clear();
  EXPECT_TRUE(GenericPopUp::IsLoading());

  // Omar's is asked for meanwhile and answers first.
  card().Show("pelmora-seed-02");
  pilot->Until(Settled, "Omar's card");
  EXPECT_EQ(card().userId(), "pelmora-seed-02");
  EXPECT_EQ(card().ProfileName(), "Omar Haddad");
  EXPECT_EQ(card().avatarUrl(), "1#10#000");

  // Layla's answer, once it comes, changes nothing on it.
  network.Release();
  pilot->Advance(2);
  EXPECT_TRUE(card().IsShowing());
  EXPECT_EQ(card().userId(), "pelmora-seed-02");
  EXPECT_EQ(card().ProfileName(), "Omar Haddad");
  EXPECT_EQ(card().avatarUrl(), "1#10#000");
  EXPECT_FALSE(GenericPopUp::IsLoading());
}

TEST_F(TwoClientsSlowCards, AFailedAnswerSaysSoAndLeavesNoVeil) {
  network.cut = "GetPlayerMiniProfile";
  card().Show("pelmora-seed-01");
  pilot->Until([] { return !GenericPopUp::IsLoading(); }, "the failure");
  EXPECT_FALSE(card().IsShowing());
  pilot->Wait("SimpleInfoMessage");
  EXPECT_EQ(pilot->Text("SimpleInfoMessage"), Translation::Get("General-Error-Occurred-Title"));

  // Over an open card, a failed one leaves it as it was.
  network.cut = "";
  card().Show("pelmora-seed-02");
  pilot->Until(Settled, "Omar's card");
  network.cut = "GetPlayerMiniProfile";
  card().Show("pelmora-seed-01");
  pilot->Until([] { return !GenericPopUp::IsLoading(); }, "the second failure");
  EXPECT_TRUE(card().IsShowing());
  EXPECT_EQ(card().ProfileName(), "Omar Haddad");
  EXPECT_EQ(card().userId(), "pelmora-seed-02");
}

}  // namespace
