// Two friends open each other's cards from their friends lists; one blocks the other from the
// card, and the blocked one can neither nudge, gift nor ask again until the block is lifted from
// the block list.
#include "framework/panels/level_parents.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/translation.h"
#include "social/friend_list/friends_tab.h"
#include "social/gift_panels/mini_profile_gift_panels.h"
#include "social/mini_profile/mini_profile.h"
#include "tests/journeys/account_fixture.h"

namespace {

class TwoClientsBlock : public AccountJourney {
 protected:
  void SetUp() override { server.Admin({"config", "EnableOnboardingV2", "false"}); }

  static MiniProfile& card() { return *MiniProfile::Current(); }
  static bool Settled() { return card().IsShowing() && !GenericPopUp::IsLoading(); }

  void OpenCard(const QString& uid) {
    card().Show(uid);
    pilot->Until(Settled, "the card");
    pilot->Advance(0.5);
  }
  void CloseCard() {
    pilot->Back();
    pilot->Until([] { return !card().IsShowing(); }, "the card to close");
  }

  // Goes back through what is open on the menu until the side menu can be opened, and opens it.
  static void OpenSideMenu(RemotePilot& other) {
    for (int step = 0;; ++step) {
      try {
        return other.Play({"advance 0.6", "tap MenuButton"});
      } catch (const PilotError&) {
        if (step == 4) throw;
        other.Play({"back"});
      }
    }
  }

  // Runs the other client's clock until the server holds `expected` at `path`.
  void Await(RemotePilot& other, const std::string& path, const std::function<bool(Json)>& ok) {
    for (int step = 0; !ok(Stored(path.c_str())); ++step) {
      ASSERT_LT(step, 100) << path;
      other.Do("advance 0.2");
      pilot->Advance(0.05);
    }
  }
};

TEST_F(TwoClientsBlock, CardsOpenFromTheListAndABlockStopsNudgesGiftsAndRequestsUntilLifted) {
  PilotProcess mona("mona", {"--server", server.Address().c_str()});
  SignInAsGuest(mona, "Mona");
  const std::string monaNode = PlayedNode();
  const QString monaUid = QString::fromStdString(monaNode.substr(monaNode.find('/') + 1));
  SignInAsGuest(Launch(), "Sami");
  const QString samiUid = PelmoraPlayer::GetUserId();
  // Gifts are sent from the third level on.
  server.Admin({"set", Node("ProfileStats/Experience"), "5000"});
  Hear([] { return PelmoraPlayer::Stats().Level() >= 3; }, "Sami's level");
  // At that level the news come up, once.
  pilot->Wait("RemoteMessages", 10);
  pilot->Back();
  pilot->Gone("RemoteMessages");

  // Sami asks and Mona accepts on his card.
  OpenCard(monaUid);
  pilot->WaitAndTap("FriendAction");
  Await(mona, monaNode + "/ProfileData/FriendsRequests/Requests",
        [](const Json& j) { return !j.empty(); });
  CloseCard();
  mona.Play({"profile " + samiUid, "wait ProfileName 10", "advance 0.5", "press FriendAction"});
  Await(mona, monaNode + "/ProfileData/FriendsList/Friends",
        [&](const Json& j) { return j.dump().find(samiUid.toStdString()) != std::string::npos; });
  mona.Play({"back", "advance 0.6"});

  // Each opens the other's card from a row of the friends list.
  pilot->WaitAndTap("ProfileButton");
  pilot->WaitAndTap("ProfilePage/ProfileButton");
  pilot->WaitAndTap("FriendsListTab");
  pilot->WaitAndTap("Friend_" + monaUid + "/ProfileButton");
  pilot->Until(Settled, "Mona's card");
  pilot->Advance(0.5);
  EXPECT_EQ(card().userId(), monaUid);
  EXPECT_EQ(card().ProfileName(), "Mona");
  EXPECT_EQ(pilot->Text("FriendAction"), "Unfriend");

  mona.Play({"press ProfileButton", "press ProfilePage/ProfileButton", "press FriendsListTab",
             "press Friend_" + samiUid + "/ProfileButton", "wait ProfileName 10", "advance 0.5"});
  EXPECT_EQ(mona.Text("ProfileName"), "Sami");
  // She blocks him from it.
  mona.Play({"press ReportButton", "press AcceptButton"});
  Await(mona, monaNode + "/ProfileData/BlockList",
        [&](const Json& j) { return j.contains(samiUid.toStdString()); });

  // On the card that he still has open, the server refuses his nudge and his gift.
  pilot->WaitAndTap("NudgeButton");
  pilot->Until([] { return !GenericPopUp::IsLoading(); }, "the nudge");
  pilot->Wait("MessageText", 10);
  EXPECT_FALSE(pilot->Text("MessageText").isEmpty());
  pilot->WaitAndTap("SingleButton");
  EXPECT_TRUE(card().nudgeInteractable());
  EXPECT_FALSE(card().nudgeTimerShown());
  const qint64 coins = PelmoraPlayer::Stats().Coins;
  card().OpenGifts();
  MiniProfileGiftPanels& gifts = *card().giftPanels();
  pilot->Until([&] { return gifts.coins()->giftButtonShown(); }, "the gift panel");
  gifts.coins()->Tap(0);
  pilot->Until([] { return !GenericPopUp::IsLoading(); }, "the gift");
  const QString failed = Translation::Get("General-Error-Occurred-Title");
  pilot->Until(
      [&] {
        return pilot->Sees("SimpleInfoMessage") && pilot->Text("SimpleInfoMessage") == failed;
      },
      "the refusal");
  pilot->Advance(2);
  EXPECT_EQ(PelmoraPlayer::Stats().Coins, coins);
  EXPECT_TRUE(Stored((monaNode + "/ProfileStats/ReceivedGifts").c_str()).empty());
  pilot->Back();
  CloseCard();
  CloseCard();

  // Opened again, the card says he is blocked and offers nothing to ask with.
  OpenCard(monaUid);
  EXPECT_TRUE(card().OtherBlockHolder());
  EXPECT_FALSE(pilot->Sees("FriendAction"));
  EXPECT_FALSE(pilot->Sees("NudgeButton"));
  EXPECT_FALSE(pilot->Sees("GiftButton"));
  CloseCard();

  // Mona lifts the block from her block list, and he can ask and gift again.
  OpenSideMenu(mona);
  mona.Play({"press SettingsButton", "press BlockListButton", "wait Blocked_" + samiUid + " 10",
             "press Blocked_" + samiUid + "/UnblockButton", "gone Blocked_" + samiUid + " 10"});
  Await(mona, monaNode + "/ProfileData/BlockList",
        [&](const Json& j) { return !j.contains(samiUid.toStdString()); });
  OpenCard(monaUid);
  EXPECT_FALSE(card().OtherBlockHolder());
  EXPECT_EQ(pilot->Text("FriendAction"), "Add friend");
  pilot->WaitAndTap("FriendAction");
  Await(mona, monaNode + "/ProfileData/FriendsRequests/Requests",
        [&](const Json& j) { return j.contains(samiUid.toStdString()); });
  card().OpenGifts();
  pilot->Until([&] { return gifts.coins()->giftButtonShown(); }, "the gift panel");
  gifts.coins()->Tap(0);
  Hear([&] { return PelmoraPlayer::Stats().Coins == coins - 100; }, "the coins paid");
  EXPECT_EQ(Stored((monaNode + "/ProfileStats/ReceivedGifts").c_str()).size(), 1u);
}

}  // namespace
