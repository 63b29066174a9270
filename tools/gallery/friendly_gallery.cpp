#include "framework/panels/level_parents.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/language.h"
#include "framework/text/translation.h"
#include "room/friendly/friendly_lobby.h"
#include "room/friendly/friendly_room_options_panel.h"
#include "room/friendly/lobby_handler.h"
#include "server/server.h"
#include "tools/gallery/gallery.h"
#include "tools/pilot/sample_room.h"
#include "tools/pilot/signed_in.h"

namespace {

FriendlyLobby& OpenLobby(Pilot& pilot) {
  pilot.app().local_server()->Admin({"config", "EnableOnboardingV2", "false"});
  pilot.app().Launch();
  SignInAsGuest(pilot, "Sami");
  pilot.WaitAndTap("FriendlyButton");
  pilot.Wait("CreateRoomButton");
  pilot.Advance(1.5);
  return *LevelTwoParent::Get<FriendlyLobby>();
}

// Listed as the lobby room would list them, without a server behind them.
void ListRooms(FriendlyLobby& lobby) {
  const Json metadata = {{"LobbyType", 0},   {"IsComplexMode", false}, {"OnlineVersion", "3.28.6"},
                         {"IsPublic", true}, {"IsStarted", false},     {"IsVoiceActive", false}};
  const auto entry = [&](const char* id, const char* creator, int seats, Json changes) {
    Json data = metadata;
    if (changes.is_object()) data.update(changes);
    data["Creator"] = creator;
    data["PlayerSeats"] = seats;
    return Json{{"roomId", id}, {"clients", 1}, {"maxClients", 4}, {"metadata", data}};
  };
  ColyseusLobbyHandler::Instance()->OnRooms(Json::array(
      {entry("120934", "Layla", 1, {}), entry("553201", "Omar", 5, {{"IsPublic", false}}),
       entry("870114", "Nour", 15, {{"IsStarted", true}, {"IsVoiceActive", true}}),
       entry("004217", "سارة", 3, {{"IsPublic", false}, {"IsVoiceActive", true}})}));
  lobby.UpdateRoomList();
}

// The waiting room of a public room that the player has just opened.
FriendlyRoomOptionsPanel* OpenPublicRoom(Pilot& pilot) {
  OpenLobby(pilot);
  pilot.WaitAndTap("CreateRoomButton");
  pilot.WaitAndTap("NextButton");
  pilot.Wait("Seat0");
  pilot.Advance(1);
  return LevelThreeParent::Get<FriendlyRoomOptionsPanel>();
}

}  // namespace

GALLERY(FriendlyLobbyEmpty) { OpenLobby(pilot); }

GALLERY(FriendlyLobbyRooms) {
  ListRooms(OpenLobby(pilot));
  pilot.Advance(0.5);
}

// A code that none of the open rooms has.
GALLERY(FriendlyLobbySearchNone) {
  FriendlyLobby& lobby = OpenLobby(pilot);
  ListRooms(lobby);
  lobby.Search("999999");
  pilot.Advance(0.5);
}

GALLERY(FriendlyLobbyLoading) {
  FriendlyLobby& lobby = OpenLobby(pilot);
  lobby.set_loading(true);
  pilot.Advance(0.3);
}

GALLERY(FriendlyLobbyFailed) {
  OpenLobby(pilot);
  ColyseusLobbyHandler::Instance()->Failed.Raise();
  pilot.Advance(0.3);
}

// One who came in with the PIN to find every seat taken.
GALLERY(FriendlyRoomFull) {
  OpenPublicRoom(pilot)->OfferToWatch();
  pilot.Advance(0.8);
}

GALLERY(FriendlyRoomCreation) {
  OpenLobby(pilot);
  pilot.WaitAndTap("CreateRoomButton");
  pilot.WaitAndTap("PrivateToggle");
  pilot.Advance(1);
}

GALLERY(FriendlyWaitingRoom) {
  OpenLobby(pilot);
  pilot.WaitAndTap("CreateRoomButton");
  pilot.WaitAndTap("PrivateToggle");
  pilot.WaitAndTap("PIN");
  pilot.Type("4321");
  pilot.WaitAndTap("NextButton");
  pilot.Wait("Seat0");
  pilot.Advance(2);
}

GALLERY(FriendlyPicker) {
  OpenLobby(pilot);
  pilot.WaitAndTap("CreateRoomButton");
  pilot.WaitAndTap("NextButton");
  pilot.WaitAndTap("BoardButton");
  pilot.Advance(1.5);
}

GALLERY(FriendlyWaitingRoomLandscape) {
  pilot.app().stage().resize(1020, 470);
  OpenLobby(pilot);
  pilot.WaitAndTap("CreateRoomButton");
  pilot.WaitAndTap("NextButton");
  pilot.Wait("Seat0");
  pilot.Advance(2);
}

GALLERY(FriendlyLobbyRoomsLandscape) {
  pilot.app().stage().resize(1020, 470);
  ListRooms(OpenLobby(pilot));
  pilot.Advance(0.5);
}

// A marble set of a single picture, as the catalogue may hold one, shows it in its own colour on
// the marble button; the shipped sets, of several pictures, show the first one as it is.
GALLERY(FriendlyWaitingRoomOneColourMarble) {
  FriendlyRoomOptionsPanel* room = OpenPublicRoom(pilot);
  QVariantList buttons = room->selection();
  for (QVariant& button : buttons) {
    QVariantMap look = button.toMap();
    if (look["kind"] != "marble") continue;
    look["image"] = "marbles/solid_3";
    look["tint"] = "#ffff5147";
    button = look;
  }
  room->set_selection(buttons);
  pilot.Advance(1);
}

GALLERY(RoomDetailsPanel) {
  OpenLobby(pilot);
  SampleRoom::ShowDetails();
  pilot.Advance(1);
}

// Each of the create buttons in its place, and the two on their way as they swap.
GALLERY(FriendlyCreateButtons) {
  QQuickItem* sheet = Gallery::ShowSheet(pilot, "CreateButtonSwapSheet");
  pilot.Advance(1);
  QMetaObject::invokeMethod(sheet, "swapMiddle");
  pilot.Advance(0.3);
  Gallery::ShootAtOnce();
}

// A full table whose master has just started: the seats are closed and the start has gone.
GALLERY(FriendlyWaitingRoomStarting) {
  FriendlyRoomOptionsPanel* room = OpenPublicRoom(pilot);
  const auto seat = [](const QString& name, const char* avatar) {
    return QVariantMap{{"state", "player"}, {"name", name}, {"avatarUrl", avatar}};
  };
  QVariantList seats = room->seats();
  seats[1] = seat(Language::Pick("Layla", "ليلى"), "1#3#000#0#0#0");
  seats[2] =
      seat(Language::Pick("Abd al-Rahman ibn Khalid", "عبد الرحمن بن خالد"), "1#12#000#4#0#3");
  seats[3] = seat(Language::Pick("Nour", "نور"), "1#7#000#2#0#1");
  room->set_seats(seats);
  room->set_mayStart(false);
  room->set_starting(true);
  pilot.Advance(0.5);
}

// The veil while the room is asked for.
GALLERY(FriendlyRoomCreationLoading) {
  OpenLobby(pilot);
  pilot.WaitAndTap("CreateRoomButton");
  pilot.WaitAndTap("PrivateToggle");
  GenericPopUp::ShowLoading();
  pilot.Advance(0.5);
}

// The rooms are closed for maintenance, so none can be made.
GALLERY(FriendlyRoomCreationFailed) {
  OpenLobby(pilot);
  pilot.app().local_server()->Admin({"maintenance", "on"});
  pilot.WaitAndTap("CreateRoomButton");
  pilot.WaitAndTap("NextButton");
  pilot.Advance(2);
}

// A listed room that has closed by the time that the player joins it.
GALLERY(FriendlyLobbyRoomGone) {
  ListRooms(OpenLobby(pilot));
  pilot.WaitAndTap("120934");
  pilot.WaitAndTap("AcceptButton");
  pilot.Wait("SingleButton", 10);
  pilot.Advance(1);
}

// A private room that the PIN typed does not open, as the room's refusal tells.
GALLERY(FriendlyLobbyWrongPin) {
  ListRooms(OpenLobby(pilot));
  pilot.WaitAndTap("553201");
  pilot.WaitAndTap("SingleLineInput");
  pilot.Type("1111");
  FeedbackManager::Instance()->ShowFaliure(Feedback::Warning, Translation::Get("Wrong-Password"));
  pilot.Advance(0.5);
}
