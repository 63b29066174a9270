/*
 * Drives the mini profile popup, the card that shows another player, against a test server. After
 * two plain tests of its texts and its badge, the fixture MiniProfileLive signs in Mona and adds
 * one popup to the scene. A test opens the card by id, which loads the profile, from a ready
 * record, which does not, or as a made-up player, and then uses its buttons. Replies come later,
 * so tests wait for a state before they compare the card, the messages and the stored data. Script
 * makes a server function fail with 500, and 0 lets it answer normally again.
 */
#include "social/mini_profile/mini_profile.h"

#include "account/player/pelmora_player.h"
#include "app/game_statics.h"
#include "backend/firebase_database_client.h"
#include "backend/firebase_remote_config_client.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "engine/clock.h"
#include "engine/device.h"
#include "engine/files.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/popups/generic_pop_up_ui.h"
#include "framework/text/translation.h"
#include "server/database/seeds.h"
#include "server/net/fetch.h"
#include "social/friend_list/friend_element.h"
#include "social/friends/friend_list_manager.h"
#include "social/mini_profile/mini_profile_texts.h"
#include "tests/cloud/cloud_fixture.h"

namespace {

using State = SocialNetwork::PlayerState;

// 123456789 is cut into groups of three. In the right-to-left label, U+2066 and U+2069 isolate the
// id so that its groups are not reordered.
TEST(MiniProfileTexts, IdsAreGroupedAndIsolatedAndABioOfBlanksIsNone) {
  EXPECT_EQ(MiniProfileTexts::IdLabel("123456789", false), "ID: 123-456-789");
  // Reading order: the label, then the id, kept left to right.
  EXPECT_EQ(MiniProfileTexts::IdLabel("123456789", true),
            "رمز اللاعب: " + QString(QChar(0x2066)) + "123-456-789" + QChar(0x2069));
  // With the last argument false the id is left as it is, which suits a made-up id that already
  // has its hyphens.
  EXPECT_EQ(MiniProfileTexts::IdLabel("12-7-998", false, false), "ID: 12-7-998");
  EXPECT_EQ(MiniProfileTexts::Bio(" \n\t "), "");
  EXPECT_EQ(MiniProfileTexts::Bio("<b>hi</b>"), "<b>hi</b>");
}

TEST(MiniProfileBadge, EveryPresenceHasItsWordsAndWaitingForAMatchIsInARoom) {
  const std::pair<State, const char*> cases[] = {{State::Offline, "Offline"},
                                                 {State::Online, "Online"},
                                                 {State::InFriendlyRoom, "In Room"},
                                                 {State::InCompetitiveRoom, "In Room"},
                                                 {State::WaitingForToGameStart, "In Room"}};
  OnlineBadge badge;
  for (const auto& [state, words] : cases) {
    // Three states in a row share the words "In Room". Without this reset, a badge that ignored an
    // update would still show the right text.
    badge.UpdateStatus(State::Offline);
    badge.UpdateStatus(state);
    EXPECT_EQ(badge.StatusText(), words) << int(state);
  }
}

// The menu's popup against a real server, with Mona as the other player.
class MiniProfileLive : public CloudTest {
 protected:
  void SetUp() override {
    CloudTest::SetUp();
    const Json session = Json::parse(Send("POST", "/auth/guest", "{}").body);
    mona_ = QString::fromStdString(session["user"]["uid"].get<std::string>());
    monaToken_ = session["idToken"];
    // The tags in the name are there to show that it reaches the card as plain text, not as
    // markup.
    const Json profile = {
        {"ProfileData",
         {{"MiniProfile", {{"DisplayName", "Mona <b>Lisa</b>"}, {"BioStatus", "Painted once"}}}}}};
    Send("PUT", "/db/Users-V2/" + mona_.toStdString() + ".json?auth=" + monaToken_, profile.dump());
    // The popup compares the id it is asked for with this one, to recognise the player's own.
    PelmoraPlayer::MiniProfile().UserId = uid_;
    FirebaseDatabaseClient::SetCanUseFirebaseSDK(true);
    FirebaseDatabaseClient::SetCanUseFirebaseRequests(false);
    popup_ = scene().Add<MiniProfile>();
  }

  server::Response Send(const std::string& method, const std::string& target,
                        const std::string& body) {
    return server::Fetch(server_->Address(), method, target, body, {});
  }
  // Mona calls server functions as a form, with her token put in front of the given fields. The
  // whole response comes back, since the tests look at different status codes.
  server::Response AsMona(const std::string& function, server::Fields fields) {
    fields.emplace(fields.begin(), "Token", monaToken_);
    return server::Fetch(server_->Address(), "POST", "/functions/" + function + "/",
                         fields.ToForm(), {{"Content-Type", "application/x-www-form-urlencoded"}});
  }
  // Mona's request has to be stored before the client can accept it. The callback writes to a
  // local variable, so the wait must see it run before this returns.
  void BeFriends() {
    ASSERT_EQ(AsMona("addFriend", {{"OtherPlayerId", uid_.toStdString()}}).status, 201);
    bool done = false;
    FriendListManager::AcceptRequest(mona_, {AppOwner(), [&](int) { done = true; }}, {});
    ASSERT_TRUE(RunUntil([&] { return done; }, 5));
  }
  // Showing is not enough, as the loading sign must be gone too. The callback counts closings in
  // hidden_; a test that calls Show without it leaves the count alone.
  bool OpenMona() {
    popup_->Show(mona_, {AppOwner(), [this] { ++hidden_; }});
    return RunUntil([this] { return popup_->IsShowing() && !GenericPopUp::IsLoading(); }, 5);
  }
  // The wait gives the closing time to finish before a test looks at the card.
  static void PressBack() {
    Device::BackPressed.Raise();
    RunFor(0.6);
  }
  Json Stored(const QString& path) {
    return Json::parse(server_->Admin({"get", path.toStdString()}));
  }
  static QString Info() { return FeedbackManager::Instance()->simpleInfoMessage(); }

  MiniProfile* popup_ = nullptr;
  QString mona_;
  std::string monaToken_;
  int hidden_ = 0;
};

TEST_F(MiniProfileLive, OwnIdShowsNothingAndAPlayerIsShownAsTheServerSeesThem) {
  popup_->Show(uid_);
  // The player's own id is turned away before any loading starts.
  EXPECT_FALSE(GenericPopUp::IsLoading());
  RunFor(0.5);
  EXPECT_FALSE(popup_->IsShowing());
  TakeRequests();

  ASSERT_TRUE(OpenMona());
  EXPECT_EQ(popup_->ProfileName(), "Mona <b>Lisa</b>");
  EXPECT_EQ(popup_->ProfileCaption(), "Painted once");
  // The profile written in SetUp has no PlayerId, so the expected label is built from the one that
  // the server stored.
  const Json looks = Stored("Users-V2/" + mona_ + "/ProfileData/MiniProfile");
  const QString playerId = QString::fromStdString(looks["PlayerId"].get<std::string>());
  EXPECT_EQ(popup_->ProfileId(),
            "ID: " + playerId.left(3) + "-" + playerId.mid(3, 3) + "-" + playerId.mid(6));
  EXPECT_EQ(popup_->CoinsAmount(),
            QString::number(Stored("Users-V2/" + mona_ + "/ProfileStats/Coins").get<int>()));
  EXPECT_EQ(popup_->FriendAction()->state(), int(FriendStatus::Default));
  EXPECT_TRUE(popup_->ReportShown());
  EXPECT_TRUE(popup_->NudgeParent());
  EXPECT_FALSE(popup_->JoinInRoomButton());
  // A loaded profile is also kept by player id, outside the popup.
  EXPECT_EQ(GameStatics::PlayerMiniProfiles.at(mona_)->DisplayName, "Mona <b>Lisa</b>");

  popup_->FriendAction()->Tap();
  // The button is locked while the request is on its way, so its release marks the reply.
  EXPECT_TRUE(RunUntil([&] { return popup_->FriendAction()->interactable(); }, 5));
  EXPECT_EQ(popup_->FriendAction()->state(), int(FriendStatus::RequestSent));
  EXPECT_EQ(Info(), Translation::Get("Friend-Request-Sent"));
  popup_->FriendAction()->Tap();  // A sent request has no action.
  EXPECT_EQ(popup_->FriendAction()->state(), int(FriendStatus::RequestSent));

  PressBack();
  EXPECT_FALSE(popup_->IsShowing());
  EXPECT_EQ(hidden_, 1);
}

TEST_F(MiniProfileLive, AFailedLoadOpensNothingAndSaysSo) {
  Script("GetPlayerMiniProfile", 500);
  popup_->Show(mona_);
  EXPECT_TRUE(GenericPopUp::IsLoading());
  EXPECT_TRUE(RunUntil([] { return !GenericPopUp::IsLoading(); }, 5));
  // Gives a card that wrongly opened after the failure the time to appear.
  RunFor(0.5);
  EXPECT_FALSE(popup_->IsShowing());
  EXPECT_EQ(Info(), Translation::Get("General-Error-Occurred-Title"));
}

// A reused popup must not act for the player that it showed before.
TEST_F(MiniProfileLive, ABlockedStatusOrALateReplyNeverActsForAnotherPlayer) {
  BeFriends();
  ASSERT_TRUE(OpenMona());
  EXPECT_EQ(popup_->FriendAction()->state(), int(FriendStatus::Friends));
  PressBack();
  // Handed over as a complete record, so nothing is loaded. The friend button last stood on
  // Friends, where a tap asks about ending the friendship; with Blocked it must not keep that
  // action.
  PlayerMiniProfile blocked;
  blocked.UserId = "someone-else";
  blocked.FriendshipStatus.Status = FriendStatus::Blocked;
  popup_->Show(blocked);
  RunFor(0.5);
  EXPECT_FALSE(popup_->FriendAction()->interactable());
  popup_->FriendAction()->Tap();
  RunFor(0.5);
  EXPECT_TRUE(GenericPopUpUi::Instance()->message().isEmpty()) << "no unfriend question";
  PressBack();

  // A load that a later opening overtook opens nothing when its answer comes.
  popup_->Show(mona_);
  // The load for Mona has only just begun. This ready record is shown at once, and her answer
  // arrives during the wait that follows.
  PlayerMiniProfile other;
  other.UserId = "other";
  other.DisplayName = "Other";
  popup_->Show(other);
  RunFor(1);
  EXPECT_EQ(popup_->ProfileName(), "Other");
  // The record counts as much as the name, because the buttons act for the player it holds.
  EXPECT_EQ(popup_->shownRecord()->UserId, "other");
}

TEST_F(MiniProfileLive, ANudgeWaitsOnlyAfterItWentOutAndIsForFriendsOnly) {
  ASSERT_TRUE(OpenMona());
  // Mona is not a friend yet, so the nudge is turned down with a message.
  popup_->Nudge();
  EXPECT_EQ(FeedbackManager::Instance()->faliurePopUp()->text(),
            Translation::Get("Nudge-Friends-Only"));
  PressBack();

  BeFriends();
  Script("NudgePlayer", 500);
  ASSERT_TRUE(OpenMona());
  popup_->Nudge();
  EXPECT_FALSE(popup_->nudgeInteractable());
  EXPECT_TRUE(RunUntil([&] { return popup_->nudgeInteractable(); }, 5));
  // A failed nudge starts no wait, either on the card or in the static list by player id, so it
  // can be tried again at once.
  EXPECT_FALSE(popup_->nudgeTimerShown());
  EXPECT_FALSE(MiniProfile::NudgedPlayerTimeOut.contains(mona_));
  EXPECT_NE(Info(), Translation::Get("Nudge-Success"));
  EXPECT_EQ(GenericPopUpUi::Instance()->title(), Translation::Get("General-Error-Occurred-Title"));
  // The error popup has to be dismissed before the second try.
  GenericPopUpUi::Instance()->Accept();
  RunFor(0.5);

  Script("NudgePlayer", 0);
  popup_->Nudge();
  EXPECT_TRUE(RunUntil([&] { return popup_->nudgeTimerShown(); }, 5));
  EXPECT_EQ(Info(), Translation::Get("Nudge-Success"));
  ASSERT_TRUE(MiniProfile::NudgedPlayerTimeOut.contains(mona_));
  PressBack();

  // Reopened within the wait, it counts down minutes and seconds, and then may nudge again.
  ASSERT_TRUE(OpenMona());
  // The wait is kept by player id outside the card, so closing and reopening does not shorten it.
  EXPECT_FALSE(popup_->nudgeInteractable());
  EXPECT_TRUE(popup_->nudgeTimerShown());
  EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d$").match(popup_->NudgeTimer()).hasMatch())
      << qPrintable(popup_->NudgeTimer());
  // NudgeTimeout is in milliseconds and RunUntil takes seconds: 5000 would give 5, plus 3 to spare
  // for a slow machine.
  EXPECT_TRUE(RunUntil([&] { return popup_->nudgeInteractable(); },
                       MiniProfile::NudgeTimeout / 1000.0 + 3));
  EXPECT_FALSE(popup_->nudgeTimerShown());
}

TEST_F(MiniProfileLive, ALikeIsGivenOnceAndTheGiftViewGoesBackBeforeThePopupCloses) {
  ASSERT_TRUE(OpenMona());
  EXPECT_TRUE(popup_->likeInteractable());
  Script("LikePlayer", 500);
  popup_->Like();
  EXPECT_FALSE(popup_->likeInteractable());
  // A failed like gives the button back, while one that succeeds keeps it locked.
  EXPECT_TRUE(RunUntil([&] { return popup_->likeInteractable(); }, 5));
  Script("LikePlayer", 0);
  popup_->Like();
  EXPECT_TRUE(RunUntil([&] { return popup_->liked(); }, 5));
  EXPECT_FALSE(popup_->likeInteractable());
  // Two tries but one like: the failed one left nothing on the server.
  EXPECT_EQ(Stored("Users-V2/" + mona_ + "/ProfileStats/Likes"), 1);

  // Opening twice must not add a second step back: one press leaves the gifts and the next closes
  // the card.
  popup_->OpenGifts();
  popup_->OpenGifts();
  EXPECT_TRUE(popup_->GiftsView());
  PressBack();
  EXPECT_TRUE(popup_->IsShowing());
  EXPECT_FALSE(popup_->GiftsView());
  EXPECT_EQ(hidden_, 0);
  PressBack();
  EXPECT_FALSE(popup_->IsShowing());
  EXPECT_EQ(hidden_, 1);

  // Opened this way the gifts are the whole card, so a single press closes it and hidden_ goes
  // from 1 to 2.
  popup_->ShowGiftsOnly(mona_, {AppOwner(), [this] { ++hidden_; }});
  EXPECT_TRUE(RunUntil([&] { return popup_->IsShowing() && popup_->GiftsView(); }, 5));
  PressBack();
  EXPECT_FALSE(popup_->IsShowing());
  EXPECT_EQ(hidden_, 2);
}

TEST_F(MiniProfileLive, AFriendRowsGiftButtonOpensTheCardOnItsGiftsAlone) {
  PlayerMiniProfile mona;
  mona.UserId = mona_;
  // The row is not told which card to use. The one that must open is this one under
  // LevelThreeParent, not popup_ from SetUp.
  auto* menuCard = scene().Add<LevelThreeParent>()->Add<MiniProfile>();
  auto* row = scene().Add<FriendElement>();
  row->SetFriendElement("Mona", mona, {}, FriendElement::Kind::Friend);
  row->SendGiftButton();
  EXPECT_TRUE(RunUntil([&] { return menuCard->IsShowing() && menuCard->GiftsView(); }, 5));
}

// Going into a friend's room closes every screen, the card first, and asks for a friendly room.
TEST_F(MiniProfileLive, JoiningAFriendsRoomUnwindsEveryScreen) {
  QObject behind;
  int closedBehind = 0;
  // Registered before the card opens, so it stands for a screen that lies behind it.
  BackManager::RegisterBack({&behind, [&] { ++closedBehind; }});
  PlayerMiniProfile friendInRoom;
  friendInRoom.UserId = mona_;
  friendInRoom.RoomName = "004217";
  friendInRoom.FriendshipStatus.Status = FriendStatus::Friends;
  popup_->Show(friendInRoom);
  RunFor(0.5);
  EXPECT_TRUE(popup_->JoinInRoomButton());
  // Held to the end of the test: joining has to unwind the screens even while going back is
  // locked.
  const Hold sliding = BackManager::Lock("a sliding panel");
  popup_->JoinInRoom();
  RunFor(0.5);
  EXPECT_FALSE(popup_->IsShowing());
  EXPECT_EQ(closedBehind, 1);
  // Show was given no callback here, so the count stays at 0 although the card closed.
  EXPECT_EQ(hidden_, 0);
  EXPECT_EQ(BackManager::HandlerCount(), 0);
  EXPECT_FALSE(GenericPopUp::IsLoading()) << "without a room client there is nothing to wait for";

  // The room name is still set; only the friendship differs from the record that showed the
  // button.
  friendInRoom.FriendshipStatus.Status = FriendStatus::Default;
  popup_->Show(friendInRoom);
  EXPECT_FALSE(popup_->JoinInRoomButton()) << "only a friend's room is offered";
}

TEST_F(MiniProfileLive, ThePassIsOfferedAsAGiftOnlyToThoseWhoLackItAndMayHaveIt) {
  // The shipped catalogue, dated from today as the server's seed is.
  const QByteArray text = ReadFile(Content::Path("seed/database/GameData.json")).value();
  server::Json dated = server::Json::parse(text.toStdString());
  // The seed's dates are worked out from the present moment, so a season pass is active on
  // whatever day the test runs. This must happen before the text is read into GameData.
  server::ResolveDates(dated, JDateTime::NowTimestamp().value);
  auto catalogue = std::make_shared<GameData>(
      FromJson<GameData>(ParseJson(QString::fromStdString(dated.dump())).value()).value());
  // A record without a level lies below 4, so with onboarding on the pass is held back, and with
  // it off the level does not matter.
  catalogue->UnlockLevels.SeasonPass = 4;
  Catalogue::Current = catalogue;
  ASSERT_TRUE(Catalogue::Current->ActiveSeasonPass());
  PlayerMiniProfile newcomer;
  newcomer.UserId = mona_;
  RemoteValues::EnableOnboarding = true;
  popup_->Show(newcomer);
  EXPECT_FALSE(popup_->GiftSeasonPassParent()) << "below the pass's level";
  RemoteValues::EnableOnboarding = false;
  popup_->Show(newcomer);
  EXPECT_TRUE(popup_->GiftSeasonPassParent());
  EXPECT_TRUE(popup_->Price().endsWith(".99")) << qPrintable(popup_->Price());
  // Owning the active pass, matched by its id, removes the offer and makes the card premium.
  newcomer.PurchasedSeasonPasses = {Catalogue::Current->ActiveSeasonPass()->Id};
  popup_->Show(newcomer);
  EXPECT_FALSE(popup_->GiftSeasonPassParent());
  EXPECT_TRUE(popup_->premium());
}

// Reporting asks first and then blocks, both in the local player and in the stored list. The
// addFriend call that gave 201 in BeFriends gives 220 once the block stands.
TEST_F(MiniProfileLive, ReportingBlocksOnTheServerAndTheNextOpeningShowsTheBlock) {
  BeFriends();
  ASSERT_TRUE(OpenMona());
  popup_->Report();
  EXPECT_EQ(GenericPopUpUi::Instance()->title(), Translation::Get("RU-Sure-Block-Title"));
  GenericPopUpUi::Instance()->Accept();
  // The card closes by itself when the report has gone through, and its callback runs as for any
  // other closing.
  EXPECT_TRUE(RunUntil([&] { return !popup_->IsShowing(); }, 5));
  EXPECT_EQ(hidden_, 1);
  EXPECT_TRUE(PelmoraPlayer::LocalPlayer().IsBlocked(mona_));
  EXPECT_TRUE(Stored("Users-V2/" + uid_ + "/ProfileData/BlockList").contains(mona_.toStdString()));
  // The block ends the friendship, and Mona can no longer ask or nudge.
  EXPECT_EQ(AsMona("addFriend", {{"OtherPlayerId", uid_.toStdString()}}).status, 220);
  EXPECT_NE(AsMona("NudgePlayer", {{"otherId", uid_.toStdString()}}).status, 200);

  ASSERT_TRUE(OpenMona());
  // The block notice takes the place of the action buttons and of the report button. Unblocking
  // brings the actions back on the open card, without loading it again.
  EXPECT_TRUE(popup_->LocalBlockHolder());
  EXPECT_FALSE(popup_->ButtonsActionParent());
  EXPECT_FALSE(popup_->ReportShown());
  popup_->Unblock();
  EXPECT_TRUE(RunUntil([&] { return !popup_->LocalBlockHolder(); }, 5)) << qPrintable(Info());
  EXPECT_TRUE(popup_->ButtonsActionParent());
  EXPECT_FALSE(PelmoraPlayer::LocalPlayer().IsBlocked(mona_));
}

// No account stands behind this profile, so what needs one is left out: report, nudge, guild and
// season pass gift. The loading sign still shows for a moment, as for a real player.
TEST_F(MiniProfileLive, ABotsMadeUpProfileIsInARoomCannotBeReportedAndIsLikedLocally) {
  popup_->ShowFakeProfile("Rashid", 3, false, 0, 2, "12-7-998", 4, 2);
  EXPECT_TRUE(GenericPopUp::IsLoading());
  EXPECT_TRUE(RunUntil([&] { return popup_->IsShowing() && !GenericPopUp::IsLoading(); }, 2));
  EXPECT_EQ(popup_->ProfileName(), "Rashid");
  EXPECT_EQ(popup_->ProfileId(), "ID: 12-7-998");
  EXPECT_EQ(popup_->ItemsCount(), 24);
  EXPECT_EQ(popup_->OnlineBadgeUi()->StatusText(), "In Room");
  EXPECT_FALSE(popup_->ReportShown());
  EXPECT_FALSE(popup_->NudgeParent());
  EXPECT_FALSE(popup_->GuildDataHolder());
  EXPECT_FALSE(popup_->GiftSeasonPassParent());
  // Empties the record of requests, so that the check below sees only what the like and the tap
  // might send.
  TakeRequests();
  popup_->Like();
  popup_->FriendAction()->Tap();
  // True at once, with no reply to wait for, unlike a real player's like.
  EXPECT_TRUE(popup_->liked());
  EXPECT_EQ(popup_->FriendAction()->state(), int(FriendStatus::RequestSent));
  EXPECT_FALSE(popup_->FriendAction()->interactable());
  // Leaves time for a request to go out, so that the empty list below means something.
  RunFor(0.5);
  EXPECT_TRUE(TakeRequests().empty());
  PressBack();
  EXPECT_FALSE(popup_->IsShowing());
}

}  // namespace
