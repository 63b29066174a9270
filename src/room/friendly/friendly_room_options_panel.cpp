/*
 * Serves two stages with one screen: the options of a friendly room about to be created and, once
 * the client is inside one, its waiting room. FriendlyState tells them apart: UpdatePageVisibility
 * either clears the room's values or copies them into the view, then has UpdateSelection and
 * UpdateSeats fill in looks and seats. Requests for a seat, a look or the start go to the server
 * as custom methods. The flag shown_ tells whether a back handler is registered, so each path that
 * uses the handler up has to clear the flag, and to register again if the panel stays.
 */
#include "room/friendly/friendly_room_options_panel.h"

#include "account/player/pelmora_player.h"
#include "account/presence_handler.h"
#include "app/game_statics.h"
#include "app/item_selection.h"
#include "engine/random.h"
#include "engine/text.h"
#include "framework/library/game_version.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/translation.h"
#include "game/looks/cosmetics.h"
#include "game/looks/unlockables.h"
#include "game/match_events.h"
#include "game/match_statics.h"
#include "kits/rooms/room.h"
#include "room/colyseus_manager.h"
#include "room/colyseus_wrapper.h"
#include "room/friendly/friendly_lobby.h"
#include "room/friendly/lobby_handler.h"
#include "room/invites/invite_friend_panel.h"
#include "room/transport/pelmora_room_controller.h"

namespace {

using GameType = MatchStatics::GameType;
using LobbyType = MatchStatics::LobbyType;
using Kind = Stats::Type;
using ServerGameState = PelmoraColyseus::ServerGameState;

// Has six digits to match the padding in GenerateUniqueRandomRoomName: a seventh would be cut off
// by ShownId.
constexpr int kLargestRoomNumber = 999999;

const VlDebugLogger& Log() {
  static const VlDebugLogger log("[FriendlyRoomOptionsPanel]:");
  return log;
}

// Null both outside a room and in one that is not friendly, so callers need a single check. The
// state is good only until the next frame: ask again rather than keep the pointer.
const PelmoraColyseus::RoomState* FriendlyState() {
  const PelmoraColyseus::RoomState* state = ColyseusWrapper::CurrentRoomState();
  return state && ColyseusManager::IsFriendly(*state) ? state : nullptr;
}

// These names are also the kinds that UpdateSelection gives its buttons, and Pick sends all but
// "board" to the server, so a change here has to be made there too.
std::optional<Kind> KindOf(const QString& picker) {
  if (picker == "board") return Kind::Battleground;
  if (picker == "character") return Kind::Character;
  if (picker == "marble") return Kind::Marble;
  if (picker == "cardback") return Kind::Cardback;
  return std::nullopt;
}

const std::vector<InventoryItem>& Owned(Kind kind) {
  const PlayerInventory& inventory = PelmoraPlayer::Inventory();
  if (kind == Kind::Battleground) return inventory.Battlegrounds;
  if (kind == Kind::Character) return inventory.Characters;
  if (kind == Kind::Marble) return inventory.Marbles;
  // Cardbacks are what is left of the four kinds that KindOf knows; a fifth would need a branch of
  // its own, or it would list cardbacks.
  return inventory.Cardbacks;
}

// A picture of the item and the colour to tint it with: a marble set of one picture shows it in
// its own first colour, one of several the first untinted.
std::pair<QString, QString> Look(Kind kind, const QString& id) {
  const Unlockables& all = Unlockables::Shipped();
  if (kind == Kind::Battleground) {
    const auto* board = all.Find<BattlegroundStats>(id);
    return {board ? board->storeImage : QString(), {}};
  }
  if (kind == Kind::Character) {
    const auto* character = all.Find<CharacterStats>(id);
    return {character ? character->image : QString(), {}};
  }
  if (kind == Kind::Cardback) {
    const auto* cardback = all.Find<CardbackStats>(id);
    return {cardback ? cardback->image : QString(), {}};
  }
  // Marble sets are the remaining kind. An id that is not found, or a set without images, gives
  // neither picture nor tint, which also keeps front() below from being called on an empty list.
  const auto* set = all.Find<MarbleSetStats>(id);
  if (!set || set->marbleImages.empty()) return {};
  // A colour that ParseColor cannot read counts like a set without colours: the picture stays
  // untinted.
  const std::optional<QColor> colour = set->marbleImages.size() < 2 && !set->marbleColors.empty()
                                           ? ParseColor(set->marbleColors.front())
                                           : std::nullopt;
  // In the form that a view reads as a colour.
  return {set->marbleImages.front(), colour ? colour->name(QColor::HexArgb) : QString()};
}

// Each seat carries the same five keys, whatever its state, so the view can read them without
// asking first.
QVariantMap Seat(const QString& state, const QString& name = {}, const QString& avatarUrl = {},
                 const QString& userId = {}, bool crowned = false) {
  return {{"state", state},
          {"name", name},
          {"avatarUrl", avatarUrl},
          {"userId", userId},
          {"crowned", crowned}};
}

}  // namespace

FriendlyRoomOptionsPanel::FriendlyRoomOptionsPanel() : PIN_(new InputField(this)) {
  PIN_->set_contentType(InputField::IntegerNumber);
  PIN_->set_characterLimit(6);
  PIN_->set_placeholder(Translation::Get("PIN"));
  // The generator is a static function, so the pointer stays good even when this panel is gone.
  PelmoraRoomController::FreshFriendlyRoomName = &GenerateUniqueRandomRoomName;
}

void FriendlyRoomOptionsPanel::OnCreate() {
  LevelThreePanel::OnCreate();
  SetBackButton(Bind([] { BackManager::Back(); }));
  MatchEvents::FriendlySeatsChanged.Subscribe(this, [this] {
    // Changes that come while the panel is hidden are not lost: Show reads the seats again through
    // UpdatePageVisibility.
    if (IsShowing()) UpdateSeats();
  });
}

// Registers its back handler once, however often the room client shows it again.
void FriendlyRoomOptionsPanel::Show() {
  LevelThreePanel::Show();
  if (!inRoom()) {
    set_voice(false);
  }
  UpdatePageVisibility();
  // A true old value means that a handler is still waiting, so showing again only refreshes the
  // page. The handler clears the flag before it acts, which lets whatever keeps the panel open
  // register the next one.
  if (std::exchange(shown_, true)) return;
  BackManager::RegisterBack(Bind([this] {
    shown_ = false;
    BackButtonCallback();
  }));
}

void FriendlyRoomOptionsPanel::Hide() {
  // Lets the next Show register a back handler again.
  shown_ = false;
  ClosePicker();
  LevelThreePanel::Hide();
}

// Runs with shown_ already false. The picker is dealt with first, so that going back from it
// inside a room closes only the picker and does not raise the question of leaving.
void FriendlyRoomOptionsPanel::BackButtonCallback() {
  if (!picker().isEmpty()) {
    ClosePicker();
    shown_ = true;
    BackManager::RegisterBack(Bind([this] {
      shown_ = false;
      BackButtonCallback();
    }));
    return;
  }
  if (!FriendlyState()) return Hide();
  GenericPopUp::SimpleMessagePopUp()
      .SetTitle(Translation::Get("Leave-Friendly-Room-Title"))
      .SetMessage(Translation::GetRaw("Leave-Friendly-Room-Message"))
      .SetType(ButtonType::TwoButtonsRedAccept)
      .SetBackBackable(false)
      .OnSubmit(Translation::Get("Leave"), Bind([this] { Leave(); }))
      .OnCancel(Translation::Get("Cancel"), Bind([this] {
                  // Show may have run while the popup was up and registered a handler already; a
                  // second one would make the player go back twice.
                  if (std::exchange(shown_, true)) return;
                  BackManager::RegisterBack(Bind([this] {
                    shown_ = false;
                    BackButtonCallback();
                  }));
                }))
      .Show();
}

// Submitting has no callback, since staying is all that watching takes; only the other button
// acts, through Leave.
void FriendlyRoomOptionsPanel::OfferToWatch() {
  GenericPopUp::SimpleMessagePopUp()
      .SetTitle(Translation::Get("Room-Full-Title"))
      .SetMessage(Translation::GetRaw("Room-Full-Message"))
      .SetType(ButtonType::TwoButtons)
      .SetBackBackable(false)
      .OnSubmit(Translation::Get("Friendly-Watch"))
      .OnCancel(Translation::Get("Leave"), Bind([this] { Leave(); }))
      .Show();
}

void FriendlyRoomOptionsPanel::Leave() {
  // The room may have gone while a popup was open. The reset, the presence and the hiding are
  // needed either way, so they stand outside the check.
  if (ColyseusWrapper::IsInRoom()) ColyseusManager::Instance()->LeaveQuietly();
  GameStatics::ResetValues();
  PresenceHandler::Instance()->UpdatePlayerState(SocialNetwork::PlayerState::Online, {});
  Hide();
}

void FriendlyRoomOptionsPanel::UpdatePageVisibility() {
  const PelmoraColyseus::RoomState* state = FriendlyState();
  set_inRoom(state != nullptr);
  // Outside a room the PIN and the privacy choice are emptied too, so that the options of one room
  // do not carry over to the next.
  if (!state) {
    PIN_->set_text({});
    set_isPrivate(false);
    set_roomId({});
    set_password({});
    set_seats({});
    return;
  }
  const Room* room = ColyseusWrapper::CurrentRoom();
  set_roomId(room ? FriendlyLobby::ShownId(room->id()) : QString());
  // Only those who came in with the PIN see it: the room never tells it.
  set_password(state->isPublic ? QString() : ColyseusManager::Instance()->Entry().pin);
  set_roomVoice(state->isVoiceActive);
  const PelmoraColyseus::NetworkUser* me = ColyseusWrapper::CurrentUser();
  set_isMaster(me && me->isMaster);
  // Reads isMaster back, so it has to follow the line above. The comparison relies on the enum's
  // order: the start is offered only in states that come before LoadingGame.
  set_mayStart(isMaster() && state->serverGameState < ServerGameState::LoadingGame);
  set_starting(state->serverGameState == ServerGameState::LoadingGame);
  // Lifts the block that RequestSeat sets; until the page is refreshed like this, further requests
  // for a seat are dropped.
  set_seatAsked(false);
  UpdateSelection();
  UpdateSeats();
}

void FriendlyRoomOptionsPanel::PrivacyOptionToggle(bool makePrivate) { set_isPrivate(makePrivate); }

void FriendlyRoomOptionsPanel::SetVoice(bool on) { set_voice(on); }

void FriendlyRoomOptionsPanel::Next() {
  // Only an empty PIN is turned back here; the constructor's content type and limit of six
  // characters see to the rest.
  if (isPrivate() && PIN_->text().isEmpty()) return FeedbackManager::InputFieldWarning(PIN_);
  CreateRoom();
}

void FriendlyRoomOptionsPanel::CreateRoom() {
  RoomEntry entry = RoomEntry::Lobby(GameType::Friendly, LobbyType::Friendly);
  entry.way = RoomEntry::Way::NewFriendlyRoom;
  entry.isPublic = !isPrivate();
  entry.voice = voice();
  entry.pin = PIN_->text();
  // The rules follow the page open in the lobby, 1 being complex. Without a lobby panel the room
  // gets the basic ones.
  const FriendlyLobby* lobby = LevelTwoParent::Get<FriendlyLobby>();
  entry.complex = lobby && lobby->CurrentRoomType() == 1;
  entry.room = GenerateUniqueRandomRoomName();
  ColyseusManager::Instance()->Enter(entry);
  GenericPopUp::ShowLoading();
}

QString FriendlyRoomOptionsPanel::GenerateUniqueRandomRoomName() {
  // One copy of the listing serves the whole loop. The id is therefore new among the rooms that
  // the lobby has listed, which is all that the client can compare with.
  const std::vector<FriendlyAvailableRoom> listed = ColyseusLobbyHandler::Instance()->allRooms();
  QString id;
  do {
    // Pads with zeros to six digits: 42 becomes "000042", which the page shows as "000-042".
    id = QString("%1").arg(Random::Shared().Range(0, kLargestRoomNumber), 6, 10, QChar('0'));
  } while (std::ranges::find(listed, id, &FriendlyAvailableRoom::roomId) != listed.end());
  return id;
}

void FriendlyRoomOptionsPanel::UpdateSelection() {
  const PelmoraColyseus::RoomState* state = FriendlyState();
  const ItemSelection& equipped = ItemSelection::Current();
  const auto [marble, tint] = Look(Kind::Marble, equipped.Marble());
  // The board is the room's own, the same for everyone in it, while the other three looks are what
  // this player has equipped. A board just picked thus appears only once the room state carries
  // it.
  const QString board = Look(Kind::Battleground, state ? state->themeId : QString()).first;
  set_boardImage(board);
  const auto button = [](const char* kind, const char* name, const QString& image,
                         const QString& tint = {}) {
    return QVariantMap{{"kind", kind}, {"name", name}, {"image", image}, {"tint", tint}};
  };
  set_selection(
      {button("board", "BoardButton", board),
       button("character", "AvatarButton", Look(Kind::Character, equipped.Character()).first),
       button("marble", "MarbleButton", marble, tint),
       button("cardback", "CardButton", Look(Kind::Cardback, equipped.Cardback()).first)});
}

void FriendlyRoomOptionsPanel::UpdateSeats() {
  const PelmoraColyseus::RoomState* state = FriendlyState();
  if (!state || state->isStarted) return;
  const Room* room = ColyseusWrapper::CurrentRoom();
  // Read before the rebuild: a seat whose user is not fully known yet is copied from here by its
  // index.
  const QVariantList before = seats();
  const bool open = state->serverGameState < ServerGameState::LoadingGame;
  QVariantList shown;
  for (int seat = 0; seat < static_cast<int>(state->players.size()); ++seat) {
    const QString& owner = state->players[seat].ownerId;
    const PelmoraColyseus::NetworkUser* user = owner.isEmpty() ? nullptr : state->User(owner);
    // The player's own seat is told by the session id and drawn from the local profile, so it need
    // not wait for the room's copy of the name and picture.
    if (room && !owner.isEmpty() && owner == room->sessionId()) {
      const UserMiniProfile& me = PelmoraPlayer::MiniProfile();
      shown << Seat("you", Translation::Get("You"), me.AvatarUrl, me.UserId,
                    PelmoraPlayer::Stats().HasSeasonPass());
    } else if (user &&
               (user->userId.isEmpty() || user->name.isEmpty() || user->avatarUrl.isEmpty())) {
      // Left as it was until the user has said who they are.
      shown << (seat < before.size() ? before[seat] : QVariant(Seat("free")));
    } else if (user) {
      shown << Seat("player", user->name, user->avatarUrl, user->userId);
    } else {
      // Reached for a seat without an owner and for one whose owner is not among the room's users.
      // From LoadingGame on, the seat is still drawn as free but may not be taken.
      QVariantMap free = Seat("free");
      free["mayTake"] = open;
      shown << free;
    }
  }
  set_seats(shown);
}

void FriendlyRoomOptionsPanel::RequestSeat(int seat) {
  const PelmoraColyseus::RoomState* state = FriendlyState();
  // Seats run from 0 to 3. The flag is set before the request goes out, so a quick second press
  // sends nothing.
  if (!state || state->isStarted || seatAsked() || seat < 0 || seat > 3) return;
  set_seatAsked(true);
  ColyseusWrapper::CustomServerMethod("requestSeat", Json::array({seat}));
}

void FriendlyRoomOptionsPanel::ProceedButtonCallback() {
  // CurrentPlayer is null for someone without a seat, so a master who only watches cannot start
  // the match.
  if (!ColyseusWrapper::CurrentPlayer()) return Log().LogError("Master client cannot be spectator");
  ColyseusWrapper::CustomServerMethod("startFriendlyGame");
}

void FriendlyRoomOptionsPanel::OpenPicker(const QString& kind) {
  const auto type = KindOf(kind);
  // The board changes for the whole room, so its picker opens for the master alone; the others
  // concern only the player's own look.
  if (!type || (type == Kind::Battleground && !isMaster())) return;
  const QString equipped = ItemSelection::Current().Equipped(*type);
  QVariantList items;
  for (const InventoryItem& item : Owned(*type)) {
    const auto [image, tint] = Look(*type, item.ItemId);
    items << QVariantMap{{"id", item.ItemId},
                         {"image", image},
                         {"tint", tint},
                         {"selected", item.ItemId == equipped}};
  }
  // The items go in before the picker's name, so that the view finds them in place when the picker
  // opens.
  set_pickerItems(items);
  set_picker(kind);
}

void FriendlyRoomOptionsPanel::Pick(const QString& id) {
  const auto type = KindOf(picker());
  // With the picker closed its name is empty, KindOf finds no kind, and a late pick does nothing.
  if (!type || !PelmoraPlayer::Inventory().ContainsItem(id)) return;
  ItemSelection::Current().Equip(*type, id, ItemSelection::SourceSelection);
  // A board is sent as the room's theme; anything else goes as this user's selection, under the
  // picker's name.
  if (type == Kind::Battleground) {
    ColyseusWrapper::CustomServerMethod("setThemeId", Json::array({ToJson(id)}));
  } else {
    ColyseusWrapper::CustomServerMethod("setUserItemSelection",
                                        Json::array({ToJson(picker()), ToJson(id)}));
  }
  // Moves the mark over the tiles already built instead of opening the picker anew. Each tile is a
  // copy out of its QVariant, so it has to be written back, and so does the list.
  QVariantList items = pickerItems();
  for (QVariant& item : items) {
    QVariantMap tile = item.toMap();
    tile["selected"] = tile["id"] == id;
    item = tile;
  }
  set_pickerItems(items);
  UpdateSelection();
}

// An empty name is what BackButtonCallback and Pick take to mean that no picker is open.
void FriendlyRoomOptionsPanel::ClosePicker() {
  set_picker({});
  set_pickerItems({});
}

void FriendlyRoomOptionsPanel::InviteFriends() {
  // Without an invite panel the button does nothing.
  if (auto* invite = LevelThreeParent::Get<InviteFriendPanel>()) invite->Show();
}
