/*
 * Runs the gift panels against a test server, from a gift waiting there to its page being opened,
 * and from a tap on the free gift to the entry in the receiver's list. The fixture signs in the
 * client, creates two more players and puts gifts into both the server's data and the local
 * statistics. Tests then let engine time pass until the panel or popup has caught up. Gift lists,
 * statistics and the catalogue are static state that outlives a single panel, so the set-up clears
 * the gift lists and adds the panel last.
 */
#include "account/player/pelmora_player.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/panels/queuing_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/popups/generic_pop_up_ui.h"
#include "framework/text/translation.h"
#include "server/net/fetch.h"
#include "social/gift_panels/mini_profile_gift_panels.h"
#include "social/gifts/gifting_system.h"
#include "social/received_gifts/receive_gifts_panel.h"
#include "tests/cloud/cloud_fixture.h"

namespace {

// The signed-in client in the menu, with two other players who send it gifts over the server.
class GiftPanelsReceived : public CloudTest {
 protected:
  void SetUp() override {
    CloudTest::SetUp();
    // Static, so gifts noted by an earlier test would otherwise count in this one.
    GiftingSystem::ReceivedGifts.clear();
    PelmoraPlayer::MiniProfile().UserId = uid_;
    PelmoraPlayer::Stats().ReceivedGifts.clear();
    omar_ = Join("Omar Haddad");
    huda_ = Join("هدى");
    panel_ = scene().Add<LevelThreeParent>()->Add<ReceiveGiftsPanel>();
    RunFor(0.2);
  }
  void TearDown() override {
    GiftingSystem::ReceivedGifts.clear();
    CloudTest::TearDown();
  }

  // Makes a real player over HTTP: signs up a guest, then writes the profile under the new uid
  // with that guest's own token. Returns the uid, which the tests use as sender or receiver. It
  // needs the server to be running, so it comes after CloudTest::SetUp.
  QString Join(const std::string& name) {
    const auto send = [this](const std::string& method, const std::string& target,
                             const std::string& body) {
      return server::Fetch(server_->Address(), method, target, body);
    };
    const Json session = Json::parse(send("POST", "/auth/guest", "{}").body);
    const std::string uid = session["user"]["uid"];
    const Json profile = {{"ProfileStats", {{"Coins", 0}}},
                          {"ProfileData", {{"MiniProfile", {{"DisplayName", name}}}}}};
    send("PUT", "/db/Users-V2/" + uid + ".json?auth=" + std::string(session["idToken"]),
         profile.dump());
    return QString::fromStdString(uid);
  }

  // A coin gift from `sender` waits on the server, and the statistics say so.
  void Receive(const QString& sender) {
    // The counter is raised first, so ids run gift-1, gift-2 and so on, and two gifts from one
    // sender stay distinct.
    GiftInfo gift{.GiftUid = QString("gift-%1").arg(++gifts_), .SenderId = sender};
    PelmoraPlayer::Stats().ReceivedGifts.push_back(gift);
    Json list = Json::array();
    // The whole list is written again for each gift, because the set below replaces what is stored
    // at that path. A second call therefore sends both gifts, not just the new one.
    for (const GiftInfo& each : PelmoraPlayer::Stats().ReceivedGifts) {
      list.push_back({{"GiftUid", each.GiftUid.toStdString()},
                      {"GiftType", 0},
                      {"GiftItemId", "Coins"},
                      {"SenderId", each.SenderId.toStdString()},
                      {"TimeReceived", {{"value", 0}}}});
    }
    server_->Admin(
        {"set", "Users-V2/" + uid_.toStdString() + "/ProfileStats/ReceivedGifts", list.dump()});
    // Comes last, when the server and the local statistics already agree on the new gift.
    GiftingSystem::Instance()->CheckForNewGifts();
  }
  void AwaitShown() {
    ASSERT_TRUE(RunUntil([this] { return panel_->IsShowing(); }, 10));
  }
  // Names in page order, one per gift, so a sender with two gifts appears twice.
  QStringList Senders() const {
    QStringList names;
    for (int index = 0; index < panel_->pages()->count(); ++index) {
      names << panel_->Page(index)->SenderName();
    }
    return names;
  }
  void OpenCurrent() {
    // Opens the gift on the current page, waits until the loading popup is gone, then gives the
    // page half a second to settle. It passes for a refused claim too, so the caller has to check
    // Opened itself.
    panel_->OpenGift();
    ASSERT_TRUE(RunUntil([] { return !GenericPopUp::IsLoading(); }, 10));
    RunFor(0.5);
  }

  ReceiveGiftsPanel* panel_ = nullptr;
  QString omar_, huda_;
  int gifts_ = 0;
};

TEST_F(GiftPanelsReceived, ABatchThatComesBeforeTheFirstHasShownJoinsItAndCanBeLeftOnceOpen) {
  // Another popup holds the queue meanwhile.
  Hold other;
  // The callback moves the turn into `other`, and the queue stays taken until that hold is
  // released. Both gifts come in during this time, so the panel must gather them while it waits
  // and show a count of 2 at its first appearance.
  QueuingManager::Instance()->EnqueueHeld({AppOwner(), [&](Hold turn) { other = turn; }});
  Receive(omar_);
  RunFor(1);
  Receive(huda_);
  RunFor(1);
  EXPECT_FALSE(panel_->IsShowing());
  other.Release();
  AwaitShown();
  EXPECT_EQ(panel_->CurrentCount(), 2);
  EXPECT_EQ(Senders(), QStringList({"Omar Haddad", "هدى"}));
  EXPECT_EQ(panel_->senderName(), "Omar Haddad");

  // Not before both are open.
  BackManager::Back();
  RunFor(0.5);
  EXPECT_TRUE(panel_->IsShowing());
  // Going back with gifts still unopened brings up this message and leaves the panel in place.
  // Accept dismisses the message, so that the gifts can be opened.
  EXPECT_EQ(GenericPopUpUi::Instance()->message(), Translation::GetRaw("Claim-All-Gifts-Message"));
  GenericPopUpUi::Instance()->Accept();
  RunFor(0.5);
  OpenCurrent();
  EXPECT_TRUE(panel_->Page(0)->Opened());
  EXPECT_TRUE(panel_->afterBlockShown());
  // Pages count from 0, so this goes to the second gift, whose sender then takes over the header.
  panel_->Navigate(1);
  RunFor(0.4);
  EXPECT_EQ(panel_->senderName(), "هدى");
  OpenCurrent();
  EXPECT_EQ(panel_->OpenedCount(), 2);
  // The database keeps no empty list: once both gifts are claimed, the path itself is gone and
  // reads as null.
  EXPECT_TRUE(Json::parse(server_->Admin({"get", "Users-V2/" + uid_.toStdString() +
                                                     "/ProfileStats/ReceivedGifts"}))
                  .is_null());
  BackManager::Back();
  EXPECT_TRUE(RunUntil([this] { return !panel_->IsShowing(); }, 2));
  // The statistics have not caught up yet: what was opened here is not shown again.
  RunFor(1);
  EXPECT_FALSE(panel_->IsShowing());
  EXPECT_EQ(panel_->pages()->count(), 0);
}

TEST_F(GiftPanelsReceived, ASenderWhoseProfileCannotBeHadGetsAPageAndAFailedClaimCanBeTried) {
  Script("GetPlayerMiniProfile", 500);
  Receive(omar_);
  AwaitShown();
  ASSERT_EQ(panel_->pages()->count(), 1);
  EXPECT_EQ(panel_->Page(0)->SenderName(), Translation::Get("Received-Gifts-Unknown-Sender"));
  EXPECT_EQ(panel_->Page(0)->UserID(), omar_);
  // A single page leaves nothing to move to, so the arrows stay hidden.
  EXPECT_FALSE(panel_->navigationShown());

  Script("ClaimGift", 500);
  OpenCurrent();
  EXPECT_FALSE(panel_->Page(0)->Opened());
  // After a refused claim the page goes back to offering the opening, which is what makes the
  // second try below possible.
  EXPECT_TRUE(panel_->openBlockShown());
  // Lifts the scripted failure, so the next claim reaches the server's own handling.
  server_->Admin({"fail", "ClaimGift", "0"});
  OpenCurrent();
  EXPECT_TRUE(panel_->Page(0)->Opened());
}

TEST_F(GiftPanelsReceived, TheCarouselNamesTheNearestSenderAndSnapsToThatPage) {
  Receive(omar_);
  Receive(huda_);
  Receive(omar_);
  AwaitShown();
  // Pages follow gifts, not senders: Omar's second gift is not merged with his first.
  ASSERT_EQ(Senders(), QStringList({"Omar Haddad", "هدى", "Omar Haddad"}));
  EXPECT_TRUE(panel_->navigationShown());
  EXPECT_FALSE(panel_->prevInteractable());

  // Halfway between two pages counts for the lower.
  panel_->Scrolled(0.25);
  // Three pages rest at 0, 0.5 and 1, so a position times 2 gives the page: 0.25 is 0.5 and counts
  // as page 0, while 0.3 is 0.6 and counts as page 1. The header is fully faded at the halfway
  // point, where the name changes.
  EXPECT_EQ(panel_->senderName(), "Omar Haddad");
  EXPECT_NEAR(panel_->headerAlpha(), 0, 1e-9);
  panel_->Scrolled(0.3);
  EXPECT_EQ(panel_->senderName(), "هدى");
  // Takes the position from 0.3 to the resting place of the nearest page, 0.5, and brings the
  // header back to full strength.
  panel_->Snap();
  RunFor(0.3);
  EXPECT_DOUBLE_EQ(panel_->scrollPosition(), 0.5);
  EXPECT_EQ(panel_->currentIndex(), 1);
  EXPECT_TRUE(panel_->prevInteractable());
  EXPECT_TRUE(panel_->nextInteractable());
  EXPECT_DOUBLE_EQ(panel_->headerAlpha(), 1);
  // The mark of the current page is 10 high, twice that of the one beside it.
  EXPECT_EQ(panel_->indicatorHeights()[1].toDouble(), 10);
  EXPECT_EQ(panel_->indicatorHeights()[0].toDouble(), 5);

  // Index 3 lies past the last of three pages. The valid call after it must still end on page 2,
  // at position 1, with no next page on offer.
  panel_->Navigate(3);
  panel_->Navigate(2);
  RunFor(0.3);
  EXPECT_DOUBLE_EQ(panel_->scrollPosition(), 1);
  EXPECT_FALSE(panel_->nextInteractable());
}

// The free gift against the server: what it refuses is told, and what it takes reaches Omar.
TEST_F(GiftPanelsReceived, TheFreeGiftIsToldWhenRefusedAndReachesTheReceiverWhenSent) {
  server_->Admin({"set", "GameData/GiftData", R"({"GiftAmount": 100, "DailyLimit": 3})"});
  server_->Admin({"set", "GameData/UnlockLevels/SendFreeGift", "0"});
  server_->Admin({"set", "Users-V2/" + uid_.toStdString() + "/ProfileStats/Coins", "500"});
  // The client gets the same limits and coins as the server was given above, so both sides start
  // out in agreement and each refusal below comes from the scripted status.
  auto catalogue = std::make_shared<GameData>();
  catalogue->GiftData = {.GiftAmount = 100, .DailyLimit = 3};
  Catalogue::Current = catalogue;
  PelmoraPlayer::Stats().Coins = 500;
  Component* host = scene().Add<Component>();
  auto* panels = new MiniProfileGiftPanels(host);
  panels->Reset(omar_, host);
  ASSERT_TRUE(panels->coins()->giftButtonShown());

  // Status 218 must become the daily limit message with a Close button, and nothing may fly to the
  // receiver.
  Script("SendGift", 218);
  panels->coins()->Tap(0);
  ASSERT_TRUE(RunUntil([] { return !GenericPopUp::IsLoading(); }, 10));
  RunFor(0.5);
  EXPECT_EQ(GenericPopUpUi::Instance()->message(),
            Translation::GetRaw("Reached-Gifts-Daily-Limit-Message"));
  EXPECT_EQ(GenericPopUpUi::Instance()->submitText(), Translation::Get("Close"));
  EXPECT_FALSE(panels->coins()->animating());
  GenericPopUpUi::Instance()->Accept();
  RunFor(0.5);

  // Status 219 is passed over in silence. The lock count of 0 shows that neither a popup nor an
  // animation is holding the back action.
  Script("SendGift", 219);
  panels->coins()->Tap(0);
  ASSERT_TRUE(RunUntil([] { return !GenericPopUp::IsLoading(); }, 10));
  RunFor(0.5);
  EXPECT_EQ(BackManager::CanBackLocker(), 0) << "no popup, no animation";

  server_->Admin({"fail", "SendGift", "0"});
  panels->coins()->Tap(0);
  // The animation starts after the server has taken the gift, so the receiver's list can be read
  // as soon as it runs.
  ASSERT_TRUE(RunUntil([&] { return panels->coins()->animating(); }, 10));
  const Json waiting = Json::parse(
      server_->Admin({"get", "Users-V2/" + omar_.toStdString() + "/ProfileStats/ReceivedGifts"}));
  ASSERT_EQ(waiting.size(), 1u);
  EXPECT_EQ(waiting[0]["SenderId"], uid_.toStdString());
  // Long enough for the whole animation, after which the back action must be free again.
  RunFor(7);
  EXPECT_FALSE(panels->coins()->animating());
  EXPECT_EQ(BackManager::CanBackLocker(), 0);
  // Sent today: the next opening offers it no more.
  panels->Reset(omar_, host);
  EXPECT_FALSE(panels->coins()->giftButtonShown());

  // An answer about Huda that comes once the view shows Omar again moves nothing for him.
  panels->Reset(huda_, host);
  panels->coins()->Tap(0);
  // Called before any engine time has passed since the tap, so the send to Huda is still open when
  // the view changes its receiver.
  panels->Reset(omar_, host);
  ASSERT_TRUE(RunUntil([] { return !GenericPopUp::IsLoading(); }, 10));
  RunFor(0.5);
  EXPECT_FALSE(panels->coins()->animating());
  EXPECT_EQ(BackManager::CanBackLocker(), 0);
}

}  // namespace
