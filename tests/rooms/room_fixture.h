#pragma once

#include <algorithm>
#include <atomic>
#include <map>
#include <optional>

#include "engine/files.h"
#include "engine/http.h"
#include "game/rules/action.h"
#include "game/rules/legal_moves.h"
#include "kits/rooms/room_client.h"
#include "server/server.h"
#include "tests/support/engine_test.h"

// The room kit against the real server, whose date moves only when a test says so.
class Rooms : public EngineTest {
 protected:
  // One client, and what it has heard.
  struct Guest : QObject {
    const PelmoraColyseus::RoomState& state() const { return room->state(); }
    void Call(const char* method, Json parameters = {}) {
      room->Send("customMethod", {{"method", method}, {"param", parameters}});
      Settle();
    }
    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    RoomClient client;
    std::shared_ptr<Room> room;
    JoinResult failure;
    std::string uid, token;
    std::vector<std::string> heard;
    Json last_data;
    std::string relayed_by;                         // Of the last relayed action.
    std::map<std::string, std::vector<Json>> told;  // Every notice's data, by its action.
  };

  Rooms() { RoomClient::DefaultServer = QString::fromStdString(server.Address()); }

  static Json Options(Json changes = Json::object()) {
    Json options = {{"logic", "pelmora"}, {"LobbyType", 1},     {"IsComplexMode", false},
                    {"TierId", "Bronze"}, {"ThemeId", "Theme"}, {"OnlineVersion", "3.28.6"}};
    options.update(changes);
    return options;
  }

  Guest& NewGuest() {
    Guest& guest = guests.emplace_back();
    const auto signed_in = [&guest](const HttpReply& reply) {
      const Json session = *ParseJson(reply.body);
      guest.uid = session["user"]["uid"];
      guest.token = session["idToken"];
      guest.client.SetAuthToken(QString::fromStdString(guest.token));
    };
    Http::Send({"POST", RoomClient::DefaultServer.toString() + "/auth/guest", {}, "{}"},
               {&guest, signed_in});
    Settle();
    return guest;
  }

  static RoomClient::Joined Attach(Guest& guest) {
    return {&guest, [&guest](const JoinResult& result) {
              if (!result.room) return void(guest.failure = result);
              guest.room = result.room;
              Listen(guest);
            }};
  }

  Guest& Join(const Json& options = Options()) {
    Guest& guest = NewGuest();
    guest.client.JoinOrCreate("PelmoraRoom", options, Attach(guest));
    Sync();
    return guest;
  }

  // A guest with a profile and this many coins, at level 1.
  Guest& Player(qint64 coins) {
    Guest& guest = NewGuest();
    const std::string stats = "Users-V2/" + guest.uid + "/ProfileStats";
    server.Admin({"set", stats, R"({"FinishedCreatingAccount": true})"});
    server.Admin({"set", stats + "/Coins", std::to_string(coins)});
    return guest;
  }

  qint64 CoinsOf(const Guest& guest) {
    return std::stoll(server.Admin({"get", "Users-V2/" + guest.uid + "/ProfileStats/Coins"}));
  }

  // The status of a cloud function's answer.
  int CallFunction(const Guest& guest, const char* name, const QByteArray& form) {
    int status = 0;
    Http::Send({"POST",
                RoomClient::DefaultServer.toString() + "/functions/" + name,
                {{"Content-Type", "application/x-www-form-urlencoded"}},
                "token=" + QByteArray::fromStdString(guest.token) + "&" + form},
               {&guests.front(), [&status](const HttpReply& reply) { status = reply.status; }});
    Settle();
    return status;
  }

  // Two players on seats 0 and 1, in a match that has just been dealt.
  void StartMatch(const Json& options = Options()) {
    server.Admin({"room-seed", "4"});
    Join(options);
    Join(options);
    Pass(8);
    for (Guest& guest : guests) guest.Call("setUserReady");
    Sync();
    for (Guest& guest : guests) guest.heard.clear();
  }

  // The seat on turn throws its first card.
  static Json Discard(const PelmoraColyseus::RoomState& state) {
    const int seat = rules::SeatOnTurn(state.turnCount);
    const PelmoraColyseus::Card card = state.players[seat].cards.at(0);
    const rules::Action action{.type = rules::MovementMessageType::Discard, .blocks = {{seat}}};
    return {state.turnCount, rules::Encode(action), 13 * card.type + card.value - 1};
  }

  // The first of the legal actions of the seat on turn, as the room state shows the table, or the
  // first of the `preferred` type if it has one.
  static Json FirstLegalAction(const PelmoraColyseus::RoomState& state,
                               std::optional<rules::MovementMessageType> preferred = {}) {
    const int seat = rules::SeatOnTurn(state.turnCount);
    rules::Board board;
    for (int owner = 0; owner < rules::kSeats; ++owner) {
      const auto& marbles = state.players[owner].marbles;
      for (std::size_t i = 0; i < marbles.size(); ++i) {
        const auto& marble = marbles[i];
        board.places[owner][i] =
            rules::GetLocalPlaceAt(owner, {marble.place, marble.reached, marble.activated});
      }
    }
    rules::Hand hand;
    for (const PelmoraColyseus::Card card : state.players[seat].cards) {
      hand.push_back({card.value, static_cast<rules::Suit>(card.type)});
    }
    const std::vector<rules::Action> legal = rules::LegalActions(
        {.board = board,
         .seat = seat,
         .hand = hand,
         .state =
             state.gameState == 1 ? rules::PlayerState::Discarding : rules::PlayerState::Playing,
         .nextHandSize = static_cast<int>(state.players[rules::NextSeat(seat)].cards.size()),
         .complex = state.isComplex});
    const auto chosen = std::ranges::find(legal, preferred, &rules::Action::type);
    const rules::Action action = chosen == legal.end() ? legal.at(0) : *chosen;
    return {state.turnCount, rules::Encode(action), hand.at(action.handIndex).DeckIndex()};
  }

  // The bot on turn has had time to think, and the room has played its seat: everybody hears of
  // it from nobody's session.
  void PlayBotTurn() {
    const int turn = guests[0].state().turnCount;
    Pass(0.9);
    ASSERT_EQ(guests[0].state().turnCount, turn) << "a bot that plays at once";
    Pass(4.2);
    ASSERT_GT(guests[0].state().turnCount, turn);
    for (Guest& guest : guests) {
      if (!guest.room) continue;
      EXPECT_EQ(guest.TakeHeard().at(0), "onPlayerAction");
      EXPECT_EQ(guest.relayed_by, "");
    }
  }

  void Pass(double seconds) {
    now += qint64(seconds * 1000);
    server.Admin({"rooms"});
    Sync();
  }

  // A ping's receipt comes after all that the server had to say before.
  void Sync() {
    Settle();
    for (Guest& guest : guests) {
      if (guest.room) guest.room->Send("ping");
    }
    Settle();
  }
  static void Settle() { RunFor(4 * Clock::kFrame); }

  std::atomic<qint64> now = Clock::UnixMs();
  server::Server server{
      {.dataFolder = DataFolder::Path("server").toStdString(), .now = [this] { return +now; }}};
  std::deque<Guest> guests;

 private:
  static void Listen(Guest& guest) {
    Room& room = *guest.room;
    room.MessageReceived.Subscribe(&guest, [&guest](const Json& type, const Json& payload) {
      if (type == "onJoin") guest.heard.push_back(type);
      if (type != "serverMessage") return;
      guest.heard.push_back(payload["action"]);
      guest.last_data = payload["dataObject"];
      guest.told[payload["action"]].push_back(payload["dataObject"]);
      if (payload["action"] == "onPlayerAction")
        guest.relayed_by = payload["dataObject"]["senderId"];
    });
    room.Left.Subscribe(&guest,
                        [&](int code) { guest.heard.push_back("left " + std::to_string(code)); });
    room.Dropped.Subscribe(
        &guest, [&](int code) { guest.heard.push_back("dropped " + std::to_string(code)); });
    room.BeginDelivery();
  }
};
