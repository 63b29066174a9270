/*
 * Tests the friendly rooms from the listing to the panels that show them. The first group feeds
 * server messages to the lobby handler through OnRooms, OnAdded and OnRemoved, then checks what
 * the lobby makes of the resulting list. The second group covers the room options panel, the
 * details panel and the moving create buttons. The back handlers are shared by the panels, so a
 * panel that closes has to leave none behind.
 */
#include "room/friendly/friendly_lobby.h"

#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/generic_pop_up_ui.h"
#include "framework/text/translation.h"
#include "room/friendly/create_button_swap.h"
#include "room/friendly/friendly_room_options_panel.h"
#include "room/friendly/lobby_handler.h"
#include "room/friendly/room_details_panel.h"
#include "tests/support/engine_test.h"

namespace {

using testing::ElementsAre;

// Builds an entry that the handler accepts, so a test spells out just the field that matters to
// it. The given metadata is laid over the defaults and replaces fields of the same name.
Json Entry(const char* id, Json metadata = Json::object()) {
  Json data = {{"LobbyType", 0},        {"IsComplexMode", false}, {"OnlineVersion", "3.28.6"},
               {"PlayerSeats", 1},      {"IsPublic", true},       {"IsStarted", false},
               {"IsVoiceActive", false}};
  data.update(metadata);
  return {{"roomId", id}, {"clients", 1}, {"maxClients", 4}, {"metadata", data}};
}

QStringList Ids(const QVariantList& rooms) {
  QStringList ids;
  for (const QVariant& room : rooms) ids << room.toMap()["roomId"].toString();
  return ids;
}

QStringList Ids(const std::vector<FriendlyAvailableRoom>& rooms) {
  QStringList ids;
  for (const FriendlyAvailableRoom& room : rooms) ids << room.roomId;
  return ids;
}

class FriendlyListing : public EngineTest {
 protected:
  // The handler is a single shared object. OnRooms replaces its whole listing, which is how each
  // test sets up the rooms it needs.
  ColyseusLobbyHandler& handler = *ColyseusLobbyHandler::Instance();
};

TEST_F(FriendlyListing, KeepsOnlyReadableFriendlyRoomsOfThisVersionInTheServersOrder) {
  int accepted = 0;
  handler.RoomAccepted.Subscribe(&scene(), [&] { ++accepted; });
  Json broken = Entry("4");
  broken["maxClients"] = "four";
  Json bare = Entry("5");
  bare.erase("metadata");
  Json wide = Entry("6");
  wide["clients"] = 1000;  // Out of range: read as none, and still listed.
  // Five of the eight fall out: "2" for its lobby type, "3" for its version, "4" for a limit that
  // is not a number, "5" for having no metadata and "7" for seats given as text. A null Creator
  // does not count against "8".
  handler.OnRooms(Json::array(
      {Entry("1"), Entry("2", {{"LobbyType", 1}}), Entry("3", {{"OnlineVersion", "1.0"}}), broken,
       bare, wide, Entry("7", {{"PlayerSeats", "1"}}), Entry("8", {{"Creator", nullptr}})}));
  EXPECT_THAT(Ids(handler.allRooms()), ElementsAre("1", "6", "8"));
  EXPECT_EQ(accepted, 3);
  EXPECT_EQ(handler.allRooms()[1].clients, 0);

  // "+" replaces in place or appends, and leaves a room alone for an entry it would not list.
  handler.OnAdded(Json::array({"6", Entry("6", {{"PlayerSeats", 3}})}));
  handler.OnAdded(Json::array({"9", Entry("9")}));
  // The update for "1" names another version, so it is ignored and the room stays as it was.
  handler.OnAdded(Json::array({"1", Entry("1", {{"OnlineVersion", "1.0"}})}));
  handler.OnAdded("not a pair");
  EXPECT_THAT(Ids(handler.allRooms()), ElementsAre("1", "6", "8", "9"));
  EXPECT_EQ(handler.allRooms()[1].TakenSeatCount(), 2);
  handler.OnRemoved("8");
  handler.OnRemoved("unknown");
  // An id that is a number and not text matches no room and is passed over.
  handler.OnRemoved(7);
  EXPECT_THAT(Ids(handler.allRooms()), ElementsAre("1", "6", "9"));
  handler.OnRooms(Json::array());
  EXPECT_TRUE(handler.allRooms().empty());
  // RoomAccepted was raised for the three rooms of the full list and not for the later replacement
  // or addition.
  EXPECT_EQ(accepted, 3);
}

TEST_F(FriendlyListing, APageShowsItsRulesWaitingRoomsFirstAndFindsIdsByAnyPartOfThem) {
  // The first room has started and must move behind the waiting ones, which keep the server's
  // order among themselves. "870114" is the one complex room and belongs to the other page.
  handler.OnRooms(Json::array({Entry("120934", {{"IsStarted", true}}), Entry("553201"),
                               Entry("870114", {{"IsComplexMode", true}}), Entry("341200"),
                               Entry("900012", {{"PlayerSeats", 10 | 16}})}));
  const auto& listing = handler.allRooms();
  EXPECT_THAT(Ids(FriendlyLobby::RoomsOnPage(listing, false, "")),
              ElementsAre("553201", "341200", "900012", "120934"));
  EXPECT_THAT(Ids(FriendlyLobby::RoomsOnPage(listing, true, "")), ElementsAre("870114"));
  // "12" is found in the middle of 341200, at the end of 900012 and at the start of 120934; the
  // started room still comes last.
  EXPECT_THAT(Ids(FriendlyLobby::RoomsOnPage(listing, false, "12")),
              ElementsAre("341200", "900012", "120934"));
  // The search runs on the bare id, so the dashed form shown to players finds nothing, and spaces
  // are not trimmed.
  EXPECT_TRUE(FriendlyLobby::RoomsOnPage(listing, false, "120-934").isEmpty());
  EXPECT_TRUE(FriendlyLobby::RoomsOnPage(listing, false, " 12").isEmpty());
  // Bits 1 and 3 make two taken seats; bit 4 is no seat.
  EXPECT_EQ(FriendlyLobby::RoomsOnPage(listing, false, "900").at(0).toMap()["taken"], 2);
  // Ids are text: the leading zeros belong to them and are kept.
  EXPECT_EQ(FriendlyLobby::ShownId("000042"), "000-042");
}

TEST_F(FriendlyListing, ATapOnARoomThatHasLeftTheListingSaysThatItHasGone) {
  handler.OnRooms(Json::array({Entry("120934")}));
  auto* lobby = scene().Add<LevelTwoParent>()->AddInactive<FriendlyLobby>();
  // The room goes between the listing and the tap, so JoinRoom has to look it up again and cannot
  // rely on what was on screen.
  handler.OnRemoved("120934");
  lobby->JoinRoom("120934");
  RunFor(0.5);
  EXPECT_EQ(GenericPopUpUi::Instance()->title(), Translation::Get("Room-Joining-Failed-Title"));
  EXPECT_EQ(GenericPopUpUi::Instance()->message(), Translation::Get("Room-Joining-Failed-Message"));
}

TEST_F(FriendlyListing, ANewRoomIdIsSixDigitsThatNoListedRoomHas) {
  handler.OnRooms(Json::array({Entry("000001")}));
  // The ids are random, so many draws are taken. Six characters each time means that small numbers
  // are padded with zeros, as in the listed "000001".
  for (int draw = 0; draw < 200; ++draw) {
    const QString id = FriendlyRoomOptionsPanel::GenerateUniqueRandomRoomName();
    ASSERT_EQ(id.size(), 6);
    ASSERT_TRUE(std::ranges::all_of(id, [](QChar c) { return c.isDigit(); }));
    ASSERT_NE(id, "000001");
    ASSERT_NE(id, "999999");
  }
}

}  // namespace

namespace {

class FriendlyRoomPanel : public EngineTest {};

// The room client shows the panel again once the room is joined: it still goes back in one press.
TEST_F(FriendlyRoomPanel, ShownTwiceItHasOneBackHandlerAndOpensOnTheCreationPage) {
  auto* panel = scene().Add<FriendlyRoomOptionsPanel>();
  // Leaves a private choice and a half-typed PIN behind, so the checks below show that Show clears
  // both.
  panel->PrivacyOptionToggle(true);
  panel->PIN()->set_text("12");
  panel->Show();
  panel->Show();
  EXPECT_EQ(BackManager::HandlerCount(), 1);
  EXPECT_FALSE(panel->inRoom());
  EXPECT_FALSE(panel->isPrivate());
  EXPECT_TRUE(panel->PIN()->text().isEmpty());

  // A private room needs its PIN before anything is sent.
  panel->PrivacyOptionToggle(true);
  panel->Next();
  EXPECT_FALSE(panel->PIN()->text().size());
  // One press is enough although Show ran twice; a second handler would still be counted after it.
  BackManager::Back();
  RunFor(0.5);
  EXPECT_EQ(BackManager::HandlerCount(), 0);
  EXPECT_FALSE(panel->IsShowing());
}

// Four rows however many players it is given; its buttons leave it up, and the background takes
// it down with its back handler.
TEST_F(FriendlyRoomPanel, RoomDetailsShowFourSeatsAndCloseFromTheBackground) {
  auto* details = scene().Add<RoomDetailsPanel>();
  // Gets a single player, so the other three rows must be filled with empty maps for the view to
  // draw as free seats.
  details->Show("120934", "boards/x", {QVariantMap{{"name", "Layla"}}});
  RunFor(0.5);
  EXPECT_EQ(details->roomId(), "120-934");
  ASSERT_EQ(details->players().size(), 4);
  EXPECT_EQ(details->players()[0].toMap()["name"], "Layla");
  EXPECT_TRUE(details->players()[3].toMap().isEmpty());
  details->Join();
  details->Cancel();
  EXPECT_TRUE(details->IsShowing());
  details->TapBackground();
  RunFor(0.5);
  EXPECT_FALSE(details->IsShowing());
  EXPECT_EQ(BackManager::HandlerCount(), 0);
}

// Each turn moves both buttons, from wherever they are, in half a second.
TEST_F(FriendlyRoomPanel, TheCreateButtonsSwapInHalfASecond) {
  CreateButtonSwap swap;
  // 33.25 is the place of the button on show and -100 that of the hidden one; the two trade these
  // values.
  EXPECT_EQ(swap.basicY(), 33.25);
  EXPECT_EQ(swap.advanceY(), -100);
  swap.ShowAdvance();
  RunFor(0.25);
  EXPECT_LT(swap.basicY(), 33.25);
  EXPECT_GT(swap.advanceY(), -100);
  // Turns back halfway, while both buttons are still moving. The new move must replace the running
  // one, or the two would pull the buttons in opposite directions.
  swap.ShowBasic();
  RunFor(0.5);
  // Compared exactly, so a finished move has to land on its end value and not merely near it.
  EXPECT_EQ(swap.basicY(), 33.25);
  EXPECT_EQ(swap.advanceY(), -100);
  swap.ShowAdvance();
  RunFor(0.5);
  EXPECT_EQ(swap.basicY(), -100);
  EXPECT_EQ(swap.advanceY(), 33.25);
}

}  // namespace
