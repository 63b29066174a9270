/*
 * Keeps a page of joinable friendly rooms in step with the lobby's listing, and turns the player's
 * choice into a RoomEntry for ColyseusManager::Enter. The listing belongs to ColyseusLobbyHandler;
 * its events, a timer and each change of search or page end in UpdateRoomList, which filters the
 * listing afresh for the view. The lobby room is joined when the panel is enabled and left when it
 * is disabled.
 */
#include "room/friendly/friendly_lobby.h"

#include "app/online_manager.h"
#include "framework/library/game_version.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/language.h"
#include "framework/text/translation.h"
#include "game/match_statics.h"
#include "room/colyseus_manager.h"
#include "room/friendly/friendly_room_options_panel.h"

namespace {

using GameType = MatchStatics::GameType;
using LobbyType = MatchStatics::LobbyType;

// Reads the metadata without a check, so RoomsOnPage has to drop the rooms that have none first.
QVariantMap Element(const FriendlyAvailableRoom& room) {
  const FriendlyAvailableRoom::Metadata& data = *room.metadata;
  return {{"roomId", room.roomId},          {"shownId", FriendlyLobby::ShownId(room.roomId)},
          {"creator", data.Creator},        {"locked", !data.IsPublic},
          {"taken", room.TakenSeatCount()}, {"started", data.IsStarted},
          {"voice", data.IsVoiceActive}};
}

}  // namespace

// Uses six characters at most: "004217" gives "004-217".
QString FriendlyLobby::ShownId(const QString& roomId) {
  return roomId.left(3) + "-" + roomId.mid(3, 3);
}

// Waiting rooms keep the listing's order, and those whose match runs follow them.
QVariantList FriendlyLobby::RoomsOnPage(const std::vector<FriendlyAvailableRoom>& listing,
                                        bool complex, const QString& search) {
  QVariantList waiting, started;
  for (const FriendlyAvailableRoom& room : listing) {
    // The search runs on the raw id, without the dash that ShownId adds: "0421" finds room
    // "004217", but "004-2" does not.
    if (!room.metadata || room.metadata->LobbyType != static_cast<int>(LobbyType::Friendly) ||
        room.metadata->IsComplexMode != complex || !room.roomId.contains(search)) {
      continue;
    }
    (room.metadata->IsStarted ? started : waiting) << Element(room);
  }
  return waiting + started;
}

FriendlyLobby::FriendlyLobby() : SearchInputField_(new InputField(this)) {
  SearchInputField_->set_placeholder(Translation::Get("Friendly-Search"));
  SearchInputField_->onValueChanged.Subscribe(this, [this](const QString& text) {
    set_searchText(text);
    UpdateRoomList();
  });
}

void FriendlyLobby::OnCreate() {
  LevelTwoPanel::OnCreate();
  ColyseusLobbyHandler& handler = *ColyseusLobbyHandler::Instance();
  handler.RoomAccepted.Subscribe(this, [this] {
    // The subscription lasts while the panel is hidden, so a room accepted then is passed over
    // here; OnEnable draws the list anew.
    if (activeInHierarchy()) UpdateRoomList();
  });
  handler.Failed.Subscribe(this, [this] {
    set_loading(false);
    set_failed(true);
    UpdateRoomList();
  });
}

void FriendlyLobby::OnEnable() {
  LevelTwoPanel::OnEnable();
  set_CurrentRoomType(0);
  Search({});
  ColyseusLobbyHandler& handler = *ColyseusLobbyHandler::Instance();
  // Both flags are set before JoinLobby, so that a failure reported from within that call is not
  // overwritten.
  set_loading(!handler.InLobby());
  set_failed(false);
  handler.JoinLobby();
  UpdateRoomList();
  _updateRoomList = Start(RefreshEvery(RefreshPeriod));
  OnlineManager::LogScreenView("FriendlyLobbyScreen");
}

void FriendlyLobby::OnDisable() {
  ColyseusLobbyHandler::Instance()->LeaveLobby();
  _updateRoomList.Stop();
  LevelTwoPanel::OnDisable();
}

// With a period of 10 the list is redrawn 1 second after opening, then at 11, 21 and so on, as the
// waits of 1 and 9 make up one period. The loop has no end of its own: OnDisable stops it.
Routine FriendlyLobby::RefreshEvery(double period) {
  while (true) {
    co_await Seconds(1);
    UpdateRoomList();
    co_await Seconds(period - 1);
  }
}

void FriendlyLobby::SelectPage(int type) {
  if (type != 0 && type != 1) return;
  set_CurrentRoomType(type);
  Search({});
}

void FriendlyLobby::Search(const QString& text) {
  // The filter and the list are updated here directly, so the result does not depend on whether
  // the field reports a text that was set from code.
  SearchInputField_->set_text(text);
  set_searchText(text);
  UpdateRoomList();
}

void FriendlyLobby::Retry() {
  // The loading state set here ends in one of two ways: UpdateRoomList finds the lobby joined, or
  // Failed is raised.
  set_failed(false);
  set_loading(true);
  ColyseusLobbyHandler::Instance()->JoinLobby();
}

void FriendlyLobby::UpdateRoomList() {
  const ColyseusLobbyHandler& handler = *ColyseusLobbyHandler::Instance();
  // Loading is only ever turned off here, so a timed refresh during a slow join leaves it showing.
  if (handler.InLobby()) set_loading(false);
  set_rooms(RoomsOnPage(handler.allRooms(), CurrentRoomType() == 1, searchText()));
}

void FriendlyLobby::CreateRoom() { LevelThreeParent::Get<FriendlyRoomOptionsPanel>()->Show(); }

void FriendlyLobby::QuickPlay() {
  GenericPopUp::ShowLoading();
  RoomEntry entry = RoomEntry::Lobby(GameType::Friendly, LobbyType::Friendly);
  entry.way = RoomEntry::Way::AnyFriendlyRoom;
  entry.complex = CurrentRoomType() == 1;
  entry.room = FriendlyRoomOptionsPanel::GenerateUniqueRandomRoomName();
  ColyseusManager::Instance()->Enter(entry);
}

void FriendlyLobby::JoinRoom(const QString& roomId) {
  const auto& listing = ColyseusLobbyHandler::Instance()->allRooms();
  const auto found = std::ranges::find(listing, roomId, &FriendlyAvailableRoom::roomId);
  // The room closed since the list was drawn: say so, rather than only dropping its row.
  if (found == listing.end()) {
    UpdateRoomList();
    return GenericPopUp::KeyedNotice("Room-Joining-Failed").Show();
  }
  // A copy, so that the steps below do not hang on an element of the handler's own listing.
  const FriendlyAvailableRoom room = *found;
  // Checked ahead of both ways in, so that nobody is asked for the PIN of a room whose online
  // version differs.
  if (room.metadata->OnlineVersion != VL_GameVersion::OnlineVersion) {
    return FeedbackManager::Instance()->ShowFaliure(Feedback::Warning,
                                                    Translation::Get("Room-Version-Mismatch"));
  }
  if (!room.metadata->IsPublic) return JoinWithPin(room);
  GenericPopUp::SimpleMessagePopUp()
      .SetTitle(Translation::Get("Join-Room"))
      .SetType(ButtonType::TwoButtons)
      .OnSubmit(Language::Pick("Join", "دخول"), Bind([roomId] {
                  GenericPopUp::ShowLoading();
                  ColyseusManager::Instance()->Enter(RoomEntry::FriendsRoom(roomId));
                }))
      .OnCancel(Translation::Get("Cancel"))
      .Show();
}

// The server compares the PIN: the client never learns a room's PIN before it is inside.
void FriendlyLobby::JoinWithPin(const FriendlyAvailableRoom& room) {
  const QString roomId = room.roomId;
  const auto prompt = GenericPopUp::SingleLinePopUp();
  auto shown = prompt;
  shown.SetTitle(Translation::Get("PIN"))
      .SetPlaceholderText(Translation::Get("PIN"))
      .SetInputContentType(InputField::IntegerNumber)
      .HideOnSubmit(false)
      .OnCancel(Translation::Get("Cancel"))
      .OnSubmit(Translation::Get("Submit"), Bind([roomId, prompt](const QString& pin) {
                  GenericPopUp::ShowLoading();
                  RoomEntry entry = RoomEntry::FriendsRoom(roomId);
                  entry.pin = pin;
                  ColyseusManager::Instance()->Enter(entry);
                  // HideOnSubmit(false) keeps the prompt up on submit, so it has to be hidden by
                  // hand once the entry is on its way.
                  prompt.Hide();
                }))
      .Show();
}
