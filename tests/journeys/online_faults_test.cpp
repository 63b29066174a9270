// One player among bots, in the test's own process, so that a fault can strike in a chosen frame.

#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "base/catalogue/tier.h"
#include "engine/device.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/generic_pop_up.h"
#include "game/game_manager.h"
#include "game/match_setup.h"
#include "game/match_statics.h"
#include "game/seats/player.h"
#include "kits/rooms/room.h"
#include "match_ui/overlays/match_overlays.h"
#include "room/colyseus_manager.h"
#include "room/colyseus_wrapper.h"
#include "room/lobby/lobbies.h"
#include "room/room_events.h"
#include "tests/journeys/account_fixture.h"
#include "tools/pilot/table_commands.h"

namespace {

using LoadingState = MatchStatics::GameLoadingState;

// Base of the fault tests: a signed-in guest with a table chosen, one tap on ContinueButton short
// of a match. A test strikes through `network`, `server`, Cut() or BreakState(), and then mostly
// relies on AwaitTableInStep() to tell that the client has recovered.
class OnlineFaults : public AccountJourney {
 protected:
  // The balance a guest has before paying, and the fee of the chosen table: one match leaves 5000
  // - 200 = 4800, two leave 4600.
  static constexpr qint64 kCoins = 5000;
  static constexpr qint64 kFee = 200;

  void SetUp() override {
    // Both settings go in before the client is launched, so that they hold from its first request
    // on.
    server.Admin({"config", "EnableOnboardingV2", "false"});
    server.Admin({"config", "NewUserFirstGameSegment", "1"});  // Bots at once.
    SignInAsGuest(Launch(), "Sami");
    ChooseTable();
  }

  // Starts from the main menu, so a test that has been thrown back there can call it again.
  void ChooseTable() {
    for (const char* name : {"CompetitiveButton", "Tier0"}) pilot->WaitAndTap(name);
  }

  void StartMatch() {
    pilot->WaitAndTap("ContinueButton");
    AwaitTableInStep();
  }

  // Asks the server anew at each call. An empty array means that no room is open.
  Json Rooms() { return Json::parse(server.Admin({"rooms"})); }

  // Polls until the client's table and the one in the server's last listed room agree on hands and
  // places, both taken through SeenBy() for the player's own seat. It ends with the check for
  // leftovers, so a test that calls it also fails on a popup or a veil that stayed.
  void AwaitTableInStep() {
    Hear(
        [&] {
          // Polled while scenes may still be loading, so a missing game or unready statics mean
          // "not yet"; the seat and the table are read only after these guards.
          const GameManager* game = GameManager::Instance();
          if (!game || !game->isStarted || !MatchStatics::Ready()) return false;
          const int seat = MatchStatics::PlayerIndex();
          const Json mine = SeenBy(DescribeTable(), seat);
          const Json theirs = SeenBy(Rooms().back()["table"], seat);
          return mine["hands"] == theirs["hands"] && mine["places"] == theirs["places"];
        },
        "the table to agree with the server's");
    pilot->Gone("BackgroundHolder");
    ExpectNothingInTheWay();
  }

  // Lets a second pass first, so that a popup which comes up a little late is caught too. The back
  // locker has to be at 0 as well, which catches a lock left behind with nothing to see on the
  // screen.
  void ExpectNothingInTheWay() {
    pilot->Advance(1);
    EXPECT_FALSE(GenericPopUp::IsLoading());
    EXPECT_FALSE(pilot->Sees("SingleButton"));
    EXPECT_FALSE(pilot->Sees("ReconnectButton"));
    EXPECT_EQ(BackManager::CanBackLocker(), 0);
  }

  // The title is looked for in the text of the whole screen, and before the tap, since the tap
  // closes the popup.
  void ClosePopup(const QString& titleKey) {
    pilot->Wait("SingleButton");
    EXPECT_TRUE(JsonText(pilot->See()).contains(Translation::Get(titleKey)))
        << qPrintable(titleKey);
    pilot->WaitAndTap("SingleButton");
    ExpectNothingInTheWay();
  }

  static void Cut() { ColyseusWrapper::Instance()->SimulateDisconnect(); }
  // Raises the room's own error event, so the client takes its path for a failed patch without the
  // server having to send a bad one. The current room is dereferenced, so one must have been
  // joined.
  static void BreakState() { ColyseusWrapper::CurrentRoom()->Error.Raise(Room::kPatchFailed, "?"); }
};

// A point in the opening of a match at which a fault is to strike. The name serves both as the
// suffix of the test and as the text of the wait; `reached` is a plain function pointer, so only
// lambdas without captures fit.
struct Moment {
  const char* name;
  bool (*reached)();
};

// A named function, because the drop test asks the same question again to choose its way back.
bool Revealing() { return MatchStatics::CurrentGameLoadingState() == LoadingState::ShowingPlayers; }

const Moment kReveal{"Reveal", Revealing};
const Moment kSceneLoad{"SceneLoad", [] { return OverScenesElement::Instance()->shown(); }};
const Moment kSceneUp{"SceneUp", [] { return GameManager::Instance() != nullptr; }};
// Asks kSceneUp first, so that the instance is known to exist before isStarted is read from it.
const Moment kSeating{"Seating",
                      [] { return kSceneUp.reached() && GameManager::Instance()->isStarted; }};
const Moment kDeal{
    "Deal", [] { return MatchStatics::CurrentGameLoadingState() == LoadingState::StartedGame; }};

// Taps ContinueButton as StartMatch() does, but stops as soon as the moment is reached instead of
// waiting for the table. The test body therefore begins in the middle of the opening.
class OnlineOpening : public OnlineFaults, public testing::WithParamInterface<Moment> {
 protected:
  void SetUp() override {
    OnlineFaults::SetUp();
    pilot->WaitAndTap("ContinueButton");
    pilot->Until(GetParam().reached, GetParam().name);
  }
};

TEST_P(OnlineOpening, ADropStillLeadsToOneMatchAndOneFee) {
  // Asked before Cut(), since the drop may change the loading state that it reads.
  const bool inMenu = Revealing();
  Cut();
  // The whole network is away for a while, unless the fee is already on its way.
  if (!kDeal.reached()) network.cut = "EnterGame";
  pilot->Advance(3);
  // The network comes back before any button is pressed, because both ways on need it.
  network.cut.clear();
  // A drop during the reveal ends the search, so the table is chosen anew; later there is a match
  // to go back to, and ReconnectButton leads there. Either way the balance must end at 4800, so an
  // attempt that failed may not have cost a fee of its own.
  if (inMenu) {
    ClosePopup("Connection-Issue-Title");
    ChooseTable();
    pilot->WaitAndTap("ContinueButton");
  } else {
    pilot->WaitAndTap("ReconnectButton");
  }
  AwaitTableInStep();
  EXPECT_EQ(Own("/ProfileStats/Coins"), kCoins - kFee);
}

TEST_P(OnlineOpening, ABrokenStateIsRenewedWithoutAQuestion) {
  // No button is pressed after the fault: the client has to renew the state by itself, and the
  // check within AwaitTableInStep() fails if ReconnectButton is showing.
  BreakState();
  AwaitTableInStep();
  EXPECT_EQ(Own("/ProfileStats/Coins"), kCoins - kFee);
}

TEST_P(OnlineOpening, ARestartLeadsBackToTheMenu) {
  server.Admin({"restart"});
  // Waits for the client itself to know that its room is gone before the popup is looked for.
  Hear([] { return !ColyseusWrapper::IsInRoom(); }, "the room to close");
  pilot->Advance(3);
  pilot->WaitAndTap("SingleButton");
  AwaitMenu(*pilot);
  ExpectNothingInTheWay();
}

// Runs the three tests above at each of the five moments, 15 cases in all. The generator puts the
// moment's name at the end of the test's name, so names must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(At, OnlineOpening,
                         testing::Values(kReveal, kSceneLoad, kSceneUp, kSeating, kDeal),
                         [](const auto& info) { return info.param.name; });

TEST_F(OnlineFaults, ADropDuringAResyncOffersToReconnectAgain) {
  StartMatch();
  Cut();
  pilot->WaitAndTap("ReconnectButton");
  // The second cut is meant to fall after the room is joined again but before the table has been
  // awaited, so it waits for the room only, and half a second more.
  pilot->Until(ColyseusWrapper::IsInRoom, "the room");
  pilot->Advance(0.5);
  Cut();
  pilot->WaitAndTap("ReconnectButton");
  AwaitTableInStep();
  EXPECT_EQ(Own("/ProfileStats/Coins"), kCoins - kFee);
}

TEST_F(OnlineFaults, ASocketThatDiesWithoutAWordIsNoticedAndReconnected) {
  StartMatch();
  ExpectHangs();
  network.deaf = true;
  // Bounds the detection from both sides: after 9 seconds of silence the client still counts
  // itself in the room, and the button must come within 4 more.
  pilot->Advance(9);
  EXPECT_TRUE(ColyseusWrapper::IsInRoom());
  pilot->Wait("ReconnectButton", 4);
  // Hearing is restored before the tap, or the reconnection would meet the same silence.
  network.deaf = false;
  pilot->WaitAndTap("ReconnectButton");
  AwaitTableInStep();
  EXPECT_EQ(Own("/ProfileStats/Coins"), kCoins - kFee);
}

// The room charges the fee as the match begins; the device only asks whether it did.
TEST_F(OnlineFaults, AFeeIsPaidOnceWhetherOrNotTheDeviceHearsOfIt) {
  // Cut before the match starts, so the device's request fails from the first. The server's
  // balance must still show 4800, and must stay there for 12 seconds after the network returns,
  // when a repeated request could get through.
  network.cut = "EnterGame";
  StartMatch();
  pilot->Advance(20);
  EXPECT_EQ(Own("/ProfileStats/Coins"), kCoins - kFee);
  network.cut.clear();
  pilot->Advance(12);
  EXPECT_EQ(Own("/ProfileStats/Coins"), kCoins - kFee);
  ExpectNothingInTheWay();
}

TEST_F(OnlineFaults, AFeeThatTheServerChangesIsTheOneShownAndTheOnePaid) {
  const auto& tiers = Catalogue::Current->Tiers;
  const QString chosen = LevelTwoParent::Get<CompetitiveLobby>()->selectedTier()->tierId();
  // The position in the list makes the path of the price on the server: the first tier gives
  // "GameData/Tiers/0/Price".
  const auto index = std::ranges::find(tiers, chosen, &Tier::Id) - tiers.begin();
  const std::string price = "GameData/Tiers/" + std::to_string(index) + "/Price";
  server.Admin({"set", price, "300"});
  // Goes through Catalogue::Current at each poll and not through `tiers`, which is bound to the
  // catalogue that was current at the start.
  Hear([&] { return Catalogue::Current->Tiers.at(index).Price == 300; }, "the new fee");
  // The open card shows the new fee before it is paid.
  pilot->WaitAndTap("ContinueButton");
  pilot->Advance(1);
  EXPECT_EQ(LevelTwoParent::Get<CompetitiveLobby>()->selectedTier()->price(), 300);
  // With no room open, the tap has shown the new fee without starting a match.
  EXPECT_TRUE(Rooms().empty());

  // Two steps back lead out to the menu, where ChooseTable() finds its first button.
  for (int step = 0; step < 2; ++step) {
    pilot->Back();
    pilot->Advance(1);
  }
  server.Admin({"set", price, "250"});
  Hear([&] { return Catalogue::Current->Tiers.at(index).Price == 250; }, "the next fee");
  pilot->Advance(1);
  ChooseTable();
  EXPECT_EQ(pilot->Text("Tier0/PriceText"), "250");
  StartMatch();
  pilot->Advance(2);
  // Counted with the last fee and not with kFee: 5000 - 250 = 4750.
  EXPECT_EQ(Own("/ProfileStats/Coins"), kCoins - 250);
}

// While the window is open the late room is the way back into the paid match; once the player has
// left, it is left too.
TEST_F(OnlineFaults, AReconnectionTimesOutAndItsLateRoomRejoinsOnlyWhileTheMatchIsOn) {
  // The round that stays in the match runs first and ends by leaving and choosing a table, so the
  // second round begins where SetUp() left the first.
  for (const bool leaveFirst : {false, true}) {
    SCOPED_TRACE(leaveFirst ? "after leaving" : "within the window");
    StartMatch();
    ExpectHangs();
    // Holds back the request for the room's socket, so that the reconnection neither succeeds nor
    // fails until Release().
    network.held = "GET /rooms/socket";
    Cut();
    pilot->WaitAndTap("ReconnectButton");
    // The veil is still up after 17 seconds and the button must be back within 2 more, which
    // places the timeout between those limits.
    pilot->Advance(17);
    EXPECT_TRUE(GenericPopUp::IsLoading());
    pilot->Wait("ReconnectButton", 2);
    EXPECT_FALSE(GenericPopUp::IsLoading());
    if (leaveFirst) {
      pilot->WaitAndTap("LeaveButton");
      pilot->Until([] { return Scenes::Current() == SceneId::Main; }, "the menu");
    }

    // The held request now goes on, too late for the attempt that made it.
    network.Release();
    if (leaveFirst) {
      Hear([&] { return Rooms().empty(); }, "the late room to be left");
      EXPECT_FALSE(ColyseusWrapper::IsInRoom());
    } else {
      AwaitTableInStep();
      EXPECT_EQ(Own("/ProfileStats/Coins"), kCoins - kFee);
      EXPECT_EQ(Rooms().size(), 1u);
      RoomEvents::LeaveWanted.Raise();
      AwaitMenu(*pilot);
      ChooseTable();
    }
  }
}

// The room that answers a join after the player gave it up is left at once, and opens nothing.
TEST_F(OnlineFaults, ARoomThatAnswersAGivenUpJoinIsLeftWithoutAWord) {
  int joins = 0;
  // Counts the joins that are answered. Without `joins == 1` the wait below could end at once, on
  // a server that has no room yet.
  ColyseusWrapper::Instance()->OnJoinedRoom.Subscribe(World::Scene(), [&] { ++joins; });
  pilot->WaitAndTap("ContinueButton");
  ColyseusManager::Instance()->LeftByPlayer();  // As the lobby's Back does, before the answer.
  Hear([&] { return joins == 1 && Rooms().empty(); }, "the late room to be left");
  pilot->Advance(2);
  EXPECT_FALSE(ColyseusWrapper::IsInRoom());
  EXPECT_FALSE(pilot->Sees("SearchRadar"));
  EXPECT_FALSE(pilot->Sees("SingleButton")) << "the player left it";
  EXPECT_EQ(Own("/ProfileStats/Coins"), kCoins);
}

TEST_F(OnlineFaults, ALeaveThatIsNeverAnsweredDoesNotDisturbTheNextMatch) {
  StartMatch();
  ExpectHangs();
  // Set before the leave is raised, so that its answer goes unheard. The menu must come up all the
  // same.
  network.deaf = true;
  RoomEvents::LeaveWanted.Raise();
  pilot->Until([] { return Scenes::Current() == SceneId::Main; }, "the menu");
  network.deaf = false;
  // Leaves time for late effects of the unanswered leave to show before the next match begins.
  pilot->Advance(4);
  ExpectNothingInTheWay();
  ChooseTable();
  StartMatch();
  EXPECT_EQ(Own("/ProfileStats/Coins"), kCoins - 2 * kFee);
}

TEST_F(OnlineFaults, MalformedNoticesAreDroppedAndLaterOnesStillCount) {
  StartMatch();
  std::vector<int> receivers;
  RoomEvents::GiftReceived.Subscribe(
      GameManager::Instance(), [&](const auto& gift) { receivers.push_back(gift.receiverIndex); });
  // The last notice is the one that has to count: receiver -1 from seat 2 means everybody but the
  // sender, which gives the receivers 0, 1 and 3 expected below. A gift accepted from an earlier
  // notice would add to that list.
  const Json notices = Json::parse(R"([
      7, {"action": 7},
      {"action": "onPlayerAction", "dataObject": {"actionList": "none"}},
      {"action": "onPlayerSeated", "dataObject": {"userId": "x", "playerIndex": 4}},
      {"action": "onUserLeft", "dataObject": {"userId": "x", "playerIndex": -2}},
      {"action": "onMasterChanged", "dataObject": {"userId": []}},
      {"action": "onGameWon", "dataObject": {"winningTeamParity": "two"}},
      {"action": "onGameWon"},
      {"action": "SendAvatarEmoji", "dataObject": {"expression": 0, "senderIndex": 9}},
      {"action": "SendAvatarEmoji", "dataObject": {"expression": 99, "senderIndex": 1}},
      {"action": "SendGift", "dataObject": {"receiverIndex": 4, "senderIndex": 1}},
      {"action": "sendGift", "dataObject": {"receiverIndex": 2, "senderIndex": 1}},
      {"action": "SendGift", "dataObject": {"receiverIndex": -1, "senderIndex": 2}}])");
  // Raised on the room's own event, so the notices pass through the client's handlers without the
  // server taking part.
  for (const Json& notice : notices) {
    ColyseusWrapper::CurrentRoom()->MessageReceived.Raise("serverMessage", notice);
  }
  // The chat's message is JSON within JSON, written by the sender.
  const std::string me = ColyseusWrapper::CurrentRoom()->sessionId().toStdString();
  // Text cut off in the middle, an array, a number and an empty string must add no row to the
  // chat; the last message adds the one that is counted below.
  for (const std::string message : {R"({"MessageText": "Hi)", "[1]", R"({"MessageText": 5})",
                                    R"({"MessageText": ""})", R"({"MessageText": "Hi"})"}) {
    ColyseusWrapper::CurrentRoom()->MessageReceived.Raise(
        "serverMessage", Json{{"action", "SendInGameMessage"},
                              {"dataObject", {{"message", message}, {"sessionID", me}}}});
  }
  pilot->Advance(6);
  EXPECT_EQ(receivers, (std::vector{0, 1, 3}));
  EXPECT_EQ(MatchOverlays::Instance()->chatPanel()->rows()->count(), 1);
  // Neither of the two bad onGameWon notices may have ended the match.
  EXPECT_FALSE(GameManager::Instance()->gameOver);
  AwaitTableInStep();
}

TEST_F(OnlineFaults, AWrongVersionAndAnUnknownRoomLeaveTheLobbyUsable) {
  // The join is called directly and not from the lobby, so the veil is raised by hand.
  // ClosePopup() then checks that the refusal has lifted it.
  GenericPopUp::ShowLoading();
  ColyseusWrapper::Instance()->JoinOrCreateRoom({{"LobbyType", 1}, {"OnlineVersion", "1.0"}});
  ClosePopup("Version-Mismatch-Title");
  GenericPopUp::ShowLoading();
  ColyseusWrapper::Instance()->JoinExistingRoom("nowhere");
  ClosePopup("Room-Joining-Failed-Title");

  LevelTwoParent::Get<CompetitiveLobby>()->EnterCompetitiveGameAfterInvite();
  pilot->Wait("SearchRadar");
  EXPECT_TRUE(MatchStatics::CurrentRoom().startsWith(PelmoraPlayer::MiniProfile().PlayerId + "-6"));
  // Pausing and resuming the device during the search has to end in the popup for a lost
  // connection.
  Device::Paused.Raise(true);
  pilot->Advance(1);
  Device::Paused.Raise(false);
  ClosePopup("Connection-Issue-Title");
}

// Built on AccountJourney itself, so the settings made in OnlineFaults::SetUp() do not apply, and
// the balance is read instead of taken from kCoins.
TEST_F(AccountJourney, TheFirstMatchOnlyLooksOnlineButTakesItsFee) {
  SignInAsGuest(Launch(), "Sami");
  const qint64 coins = Own("/ProfileStats/Coins");
  for (const char* name : {"CompetitiveButton", "FirstBasic", "Tier0", "ContinueButton"}) {
    pilot->WaitAndTap(name);
  }
  pilot->Wait("Team2", 6);
  pilot->Advance(1);
  // Kept while the reveal is on screen, to be compared with the bot at seat 3 after the deal.
  const QString revealed = pilot->Text("Team2/Player2/Name");
  pilot->Until(kDeal.reached, "the deal");
  // The opponent that the lobby revealed is the bot that plays the seat.
  EXPECT_EQ(MatchSetup::Current().botNames.value(3), revealed);
  EXPECT_EQ(Player::At(3)->playerData().playerName, revealed);
  pilot->Advance(2);
  // No room was opened on the server, though the fee is taken from the account there.
  EXPECT_EQ(server.Admin({"rooms"}), "[]");
  EXPECT_EQ(MatchStatics::SelectedTier()->TierType, Tier::Type::Onboarding);
  EXPECT_EQ(Own("/ProfileStats/Coins"), coins - MatchStatics::SelectedTier()->Price);
  EXPECT_EQ(BackManager::CanBackLocker(), 0);
}

}  // namespace
