/*
 * Takes rooms from the first join to their closing, with real clients against a server in the same
 * process, and checks what each client hears and sees. The server's clock moves only in Pass, so
 * time limits are tested by exact jumps, while Sync and Settle let messages arrive. Players take
 * seats in the order they join, which is why guests[0] and guests[1] stand for seats 0 and 1 after
 * StartMatch. TakeHeard empties the list it returns, so a check covers the notices since the last
 * take or clear. Where a client's view is not enough, the room's table or transcript is read
 * through admin commands and compared with it.
 */
#include <set>
#include <sstream>

#include "tests/rooms/room_fixture.h"

using PelmoraColyseus::ServerGameState;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

TEST_F(Rooms, PlayersWhoWantTheSameMatchMeetAndBotsFillTheRest) {
  // The joins run in this order, so the Gold guest arrives between the two Bronze ones and must
  // not end up in their room. The references stay valid as guests are added because the fixture
  // keeps them in a deque.
  Guest &first = Join(), &other_tier = Join(Options({{"TierId", "Gold"}})), &second = Join();
  Guest& novice = Join(Options({{"Segment", 1}}));
  EXPECT_EQ(first.room->id(), second.room->id());
  EXPECT_NE(first.room->id(), other_tier.room->id());
  // A guest with Segment 1 does not wait for other players: its room is loading as soon as it has
  // joined.
  EXPECT_EQ(novice.state().serverGameState, ServerGameState::LoadingGame);
  EXPECT_THAT(first.TakeHeard(), ElementsAre("onJoin", "onPlayerSeated", "onPlayerSeated"));

  const auto record = first.state().User(second.room->sessionId());
  second.Call("setUserData", Json::array({{{"UserId", "forged"}, {"DisplayName", "Huda"}}}));
  second.Call("setUserItemSelection", {"marble", "M", "character", "C", "cardback", "B"});
  // The wait for players lasts 8 s. After 7.9 s the room is still gathering them, and the further
  // 0.1 s below moves it on to loading.
  Pass(7.9);
  // A name is the profile's, and looks are what the inventory holds: this guest has neither.
  EXPECT_EQ(std::tie(record->name, record->marbleId, record->characterId, record->cardbackId),
            std::tuple("", "", "", ""));
  EXPECT_EQ(record->userId.toStdString(), second.uid);
  EXPECT_EQ(first.state().serverGameState, ServerGameState::GettingPlayers);

  Pass(0.1);
  // One ready player is not enough; the match starts when the second has reported too.
  first.Call("setUserReady");
  EXPECT_EQ(first.state().serverGameState, ServerGameState::LoadingGame);
  second.Call("setUserReady");
  Sync();
  const auto& state = first.state();
  EXPECT_EQ(state.serverGameState, ServerGameState::PlayingGame);
  EXPECT_THAT(first.TakeHeard(), Contains("onDrawCards"));
  // Cards that have been dealt keep their place in the list, so its size stays at 52 throughout
  // the match.
  EXPECT_EQ(state.deck.cards.size(), 52u);
  EXPECT_EQ(std::tie(state.tierId, state.themeId, state.lobbyType),
            std::tuple("Bronze", "Theme", 1));
  // A seat filled by a bot has no owner but does have a name.
  EXPECT_TRUE(state.players[2].ownerId.isEmpty());
  EXPECT_FALSE(state.players[2].botData.name.isEmpty());
}

TEST_F(Rooms, RefusalsCarryTheirCodes) {
  EXPECT_EQ(Join(Options({{"OnlineVersion", "1.0"}})).failure.code, 531);
  Guest& guest = NewGuest();
  // Join never creates a room, and the refused join above left none behind, so there is nothing to
  // find.
  guest.client.Join("PelmoraRoom", Options(), Attach(guest));
  Settle();
  EXPECT_TRUE(guest.failure.error.contains("no rooms found"));

  Join(Options({{"LobbyType", 0}, {"roomId", "den"}, {"Password", "1234"}}));
  guest.client.JoinById("den", {{"Password", "0000"}}, Attach(guest));
  Settle();
  EXPECT_EQ(guest.failure.code, 403);

  guest.client.SetAuthToken("forged");
  guest.client.JoinOrCreate("PelmoraRoom", Options(), Attach(guest));
  Settle();
  EXPECT_EQ(guest.failure.code, 401);
  // Maintenance goes on last because it turns away even a guest whose token and options are good.
  server.Admin({"maintenance", "on"});
  EXPECT_EQ(Join().failure.code, 530);
}

// The fee is the room's to charge, for the seat that a player holds as the match begins; a result
// is the room's to see.
TEST_F(Rooms, APaidTableChargesItsSeatsAsTheMatchBeginsAndOpensByLevelAndPurse) {
  const Json majlis = Options({{"TierId", "majlis"}});
  // The fee is 200, so 199 coins are one short. The novice has plenty of coins but is at level 1,
  // so that its refusal can only be about level.
  Guest &poor = Player(199), &novice = Player(100000);
  for (auto [guest, tier, reason] :
       {std::tuple(&poor, "majlis", "coins"), {&novice, "stadium", "higher level"}}) {
    guest->client.JoinOrCreate("PelmoraRoom", Options({{"TierId", tier}}), Attach(*guest));
    Settle();
    EXPECT_EQ(guest->failure.code, 403);
    EXPECT_TRUE(guest->failure.error.contains(reason)) << guest->failure.error.toStdString();
  }

  Guest &first = Player(1000), &second = Player(1000);
  for (Guest* guest : {&first, &second}) {
    guest->client.JoinOrCreate("PelmoraRoom", majlis, Attach(*guest));
    Sync();
  }
  Pass(8);
  // Holding a seat costs nothing yet: the lobby has closed, but the match has not begun.
  EXPECT_EQ(CoinsOf(first), 1000);
  for (Guest* guest : {&first, &second}) guest->Call("setUserReady");
  Sync();
  ASSERT_EQ(first.state().serverGameState, ServerGameState::PlayingGame);
  for (Guest* guest : {&first, &second}) {
    EXPECT_EQ(CallFunction(*guest, "EnterGame", "tierId=majlis"), 200);
    // Entering again is answered the same way but takes no second fee: 1000 - 200 = 800 after both
    // calls.
    EXPECT_EQ(CallFunction(*guest, "EnterGame", "tierId=majlis"), 200);
    EXPECT_EQ(CoinsOf(*guest), 800);
    // A device cannot claim a win for a match that is still being played, nor, below, enter a tier
    // other than the one whose table it sits at.
    EXPECT_EQ(CallFunction(*guest, "WinGame", "tierId=majlis&gameStats=%7B%7D"), 214);
    EXPECT_EQ(CallFunction(*guest, "EnterGame", "tierId=caravan"), 214);
  }
}

TEST_F(Rooms, OnlyTheDecidersActionForThisTurnIsPlayedAndAnyOtherForcesAResync) {
  StartMatch();
  std::set<int> seats_played;
  while (guests[0].state().turnCount < 60) {
    const int turn = guests[0].state().turnCount, seat = rules::SeatOnTurn(turn);
    if (seat >= 2) {
      // An ASSERT inside PlayBotTurn returns only from that helper. This wrapper ends the test as
      // well, where the loop could otherwise go on with a turn that never moves.
      ASSERT_NO_FATAL_FAILURE(PlayBotTurn());
      seats_played.insert(seat);
      continue;
    }
    // The comparisons serve as indices: on seat 0 the decider is guests[0] and the other
    // guests[1], and on seat 1 they swap.
    Guest &decider = guests[seat == 1], &other = guests[seat != 1];
    const Json action = FirstLegalAction(decider.state());
    // An action is the turn, the encoded move and the card's deck index. These break one part
    // each, then the types, then the whole shape. The remainder wraps the card, so 51 becomes 0
    // and stays a valid index that is merely the wrong card.
    const Json bad[] = {{turn + 1, action[1], action[2]},
                        {turn, action[1], (action[2].get<int>() + 1) % 52},
                        {turn, {0, 3}, action[2]},
                        {"turn", nullptr, 1e99},
                        nullptr};
    other.Call("playerAction", action);
    EXPECT_THAT(other.TakeHeard(), ElementsAre("onForceResync"));
    // The turn picks the bad action, so turn 12 would send bad[2]; a long match gets through them
    // without sending all five each time.
    decider.Call("playerAction", bad[turn % std::size(bad)]);
    // A single notice here also shows that the other player's refusal was not sent to the decider.
    EXPECT_THAT(decider.TakeHeard(), ElementsAre("onForceResync"));
    // A card that could have done something may not be thrown unused.
    const std::vector<int> list = action[1];
    if (rules::Decode(list)->type != rules::MovementMessageType::Discard) {
      decider.Call("playerAction", Discard(decider.state()));
      EXPECT_THAT(decider.TakeHeard(), ElementsAre("onForceResync"));
    }

    // The very action that was refused from the other seat is accepted from the decider, so the
    // refusals have left the turn as it was.
    decider.Call("playerAction", action);
    Sync();
    ASSERT_GT(other.state().turnCount, turn);
    EXPECT_EQ(decider.TakeHeard().at(0), "onPlayerAction");
    EXPECT_EQ(other.TakeHeard().at(0), "onPlayerAction");
    seats_played.insert(seat);
  }
  EXPECT_EQ(seats_played.size(), 4u);
}

// A lone player at a paid table must not decide how the opponents play: the room plays their
// seats, and also those of the partner.
TEST_F(Rooms, TheRoomPlaysTheBotsAndRefusesAnyClientsMoveForThem) {
  Guest& lone = Player(1000);
  lone.client.JoinOrCreate("PelmoraRoom", Options({{"TierId", "majlis"}}), Attach(lone));
  Sync();
  Pass(8);
  lone.Call("setUserReady");
  Sync();
  ASSERT_EQ(lone.state().serverGameState, ServerGameState::PlayingGame);
  // Being master gives no right to move for the bots, which the refusals below rely on.
  ASSERT_TRUE(lone.state().User(lone.room->sessionId())->isMaster);
  lone.heard.clear();
  std::set<int> bots_played;
  while (lone.state().turnCount < 40) {
    const int turn = lone.state().turnCount, seat = rules::SeatOnTurn(turn);
    const Json action = FirstLegalAction(lone.state());
    lone.Call("playerAction", action);
    Sync();
    if (seat == 0) {
      EXPECT_EQ(lone.TakeHeard().at(0), "onPlayerAction");
      continue;
    }
    EXPECT_THAT(lone.TakeHeard(), ElementsAre("onForceResync"));
    EXPECT_EQ(lone.state().turnCount, turn);
    ASSERT_NO_FATAL_FAILURE(PlayBotTurn());
    // On a slow machine the room may play the next bot's turn within the same wait.
    for (int played = turn; played < lone.state().turnCount; ++played) {
      if (rules::SeatOnTurn(played) != 0) bots_played.insert(rules::SeatOnTurn(played));
    }
  }
  EXPECT_EQ(bots_played, (std::set{1, 2, 3}));
}

TEST_F(Rooms, ADroppedMasterHandsOverAndComesBackToItsSeatOnce) {
  StartMatch();
  Guest &master = guests[0], &other = guests[1];
  // Both are saved before the drop, because the return is made with the old token and must give
  // back the same session.
  const QString session = master.room->sessionId(), token = master.room->reconnectionToken();
  master.room->Drop();
  // Each try pings through Sync until the remaining player has heard both notices, since the
  // server may take a while to notice the lost connection.
  ASSERT_TRUE(RunUntil([&] { return Sync(), other.heard.size() == 2; }));
  EXPECT_THAT(master.TakeHeard(), ElementsAre("dropped 1006"));
  EXPECT_THAT(other.TakeHeard(), ElementsAre("onUserLeft", "onMasterChanged"));
  EXPECT_EQ(other.state().players[0].previousOwnerId, session);
  EXPECT_TRUE(other.state().User(other.room->sessionId())->isMaster);

  // The one who is left falls silent too, and the match pauses.
  Pass(41);
  EXPECT_THAT(other.TakeHeard(), ElementsAre("dropped 4002"));
  Pass(20);
  // As if the first welcome, with the new token in it, had never arrived.
  master.client.Reconnect(token, {});
  Settle();
  master.client.Reconnect(token, Attach(master));
  Sync();
  EXPECT_EQ(master.room->sessionId(), session);
  EXPECT_EQ(master.state().players[0].ownerId, session);
  EXPECT_TRUE(master.state().User(session)->isMaster);
  // The old token worked twice while the first welcome was lost, but once the master is back in
  // the room it is refused. Attach writes a failure only on refusal, so the error was empty until
  // now.
  master.client.Reconnect(token, Attach(master));
  Settle();
  EXPECT_FALSE(master.failure.error.isEmpty());

  master.heard.clear();
  master.room->Leave();
  Settle();
  // With nobody connected, the room outlived the 20 s above; after 91 s more it must be gone from
  // the server's list.
  Pass(91);
  EXPECT_THAT(master.heard, ElementsAre("left 1000"));
  EXPECT_EQ(server.Admin({"rooms"}), "[]");
}

TEST_F(Rooms, ALateLoaderIsResyncedOnceAndASpectatorMayOnlyChat) {
  Guest& late = Player(0);
  late.client.JoinOrCreate("PelmoraRoom", Options({{"Segment", 1}, {"LobbyType", 4}}),
                           Attach(late));
  Sync();
  Pass(25);
  late.heard.clear();
  late.Call("setUserReady");
  // The match has begun without this player. The first report brings the missed state, and the
  // second must bring nothing more.
  late.Call("setUserReady");
  EXPECT_THAT(late.TakeHeard(), ElementsAre("onForceResync"));
  EXPECT_TRUE(late.state().players[3].marbles[1].reached);

  Guest& watcher = NewGuest();
  watcher.client.JoinById(late.room->id(), {}, Attach(watcher));
  Sync();
  watcher.Call("requestSeat", Json::array({2}));
  watcher.Call("sendEmoji", {1, 2});
  watcher.Call("sendInGameMessage", Json::array({R"({"MessageText": "hello"})"}));
  // The seat is declined aloud, the emoji is dropped without a notice and the chat message passes.
  // The notice's name begins with a capital, unlike the method called.
  EXPECT_THAT(watcher.TakeHeard(), ElementsAre("onJoin", "onDeclinedSeat", "SendInGameMessage"));
  late.Call("sendGift", {"Rose", -1});
  // The room adds the sender's seat itself; the client sent only the gift and the receiver.
  EXPECT_EQ(late.last_data, (Json{{"giftID", "Rose"}, {"receiverIndex", -1}, {"senderIndex", 0}}));
  // Today's mission of gifts in a match counts the gift that the table saw.
  const Json missions = *ParseJson(QByteArray::fromStdString(
      server.Admin({"get", "Users-V2/" + late.uid + "/MissionsStats/DailyMissions"})));
  EXPECT_THAT(missions, testing::Contains(Json{
                            {"Id", "day3_inGameGift"}, {"Progress", 1}, {"IsComplete", true}}));

  server.Admin({"restart"});
  Sync();
  EXPECT_EQ(late.heard.back(), "left 4001");
}

// Nobody sees the cards still to be drawn. What devices cannot work out from their own cards comes
// from the room: each seat's deal to that seat alone, a dead hand's cards as it is thrown, and the
// card that a Queen takes. Each is checked against the table as the room's transcript shows it.
TEST_F(Rooms, NobodySeesTheCardsToDrawAndEachSeatIsToldItsDealAndTheCardsThatLeaveAHand) {
  // The seed fixes the deal, so that the match contains a dead hand and a Queen that takes a card.
  // The checks at the end fail if a change to dealing or to the bots' play removes either.
  server.Admin({"room-seed", "7"});
  Guest& lone = Join(Options({{"IsComplexMode", true}}));
  Pass(8);
  lone.Call("setUserReady");
  Sync();
  while (lone.state().winningTeamParity < 0 && lone.state().turnCount < 300) {
    // PlayBotTurn looks at the first notice heard, so old ones must go. The data in told is kept,
    // as the checks after the match need all of it.
    lone.heard.clear();
    const PelmoraColyseus::Deck& deck = lone.state().deck;
    ASSERT_EQ(deck.cards.size(), 52u);
    // Positions below the index are still to be drawn, and a value of 0 marks an unknown card.
    for (int position = 0; position < deck.index; ++position) {
      ASSERT_EQ(deck.cards[position].value, 0) << "a card still to draw";
    }
    if (rules::SeatOnTurn(lone.state().turnCount) != 0) {
      ASSERT_NO_FATAL_FAILURE(PlayBotTurn());
      continue;
    }
    // A Queen's discard is chosen whenever it is legal, to make sure the match has some to check.
    lone.Call("playerAction",
              FirstLegalAction(lone.state(), rules::MovementMessageType::DiscardQueen));
    Sync();
  }

  std::map<int, Json> turns;  // By turn: the hands as it opened, and the card played.
  std::istringstream transcript(server.Admin({"transcript", lone.state().name.toStdString()}));
  for (std::string line; std::getline(transcript, line);) {
    const Json entry = *ParseJson(QByteArray::fromStdString(line));
    if (entry.contains("turn")) turns[entry["turn"]] = entry;
  }
  // Notices carry deck indices, 13 * type + value - 1, while the transcript has codes, 10 * value
  // + type. Index 37 is type 2 with value 12, so its code is 122.
  const auto codes = [](const Json& indices) {
    Json codes = Json::array();
    for (const int index : indices) codes.push_back(rules::Card::AtDeckIndex(index).Code());
    return codes;
  };

  const std::vector<Json>& deals = lone.told["onDrawCards"];
  ASSERT_GE(deals.size(), 4u);
  for (const Json& deal : deals) {
    // The lone player sits on seat 0, so its deals must match that seat's hand as the turn opened.
    EXPECT_EQ(codes(deal["cards"]), turns.at(deal["turnCount"])["hands"][0]) << deal;
    EXPECT_EQ(deal["cards"].size(), deal["drawnCardsAmount"]);
  }
  const std::vector<Json>& thrown = lone.told["onHandThrown"];
  int passed_with_cards = 0;
  for (const auto& [turn, entry] : turns) {
    const int seat = entry["seat"];
    // A dead hand shows as a turn with no card played, on which the seat held cards that are gone
    // by the next turn. The last turn has no successor to compare with and is not counted.
    const bool dead = entry["card"] == 0 && !entry["hands"][seat].empty() &&
                      turns.contains(turn + 1) && turns.at(turn + 1)["hands"][seat].empty();
    passed_with_cards += dead;
  }
  EXPECT_GT(passed_with_cards, 0) << "a seed without a dead hand";
  // Equal counts mean that no dead hand went unannounced and none was announced twice.
  EXPECT_EQ(std::ssize(thrown), passed_with_cards);
  for (const Json& hand : thrown) {
    const Json& entry = turns.at(hand["turnCount"]);
    EXPECT_EQ(hand["seat"], entry["seat"]);
    EXPECT_EQ(codes(hand["cards"]), entry["hands"][entry["seat"].get<int>()]) << hand;
  }
  int queens = 0;
  for (const Json& relay : lone.told["onPlayerAction"]) {
    if (!relay.contains("takenCardIndex")) continue;
    ++queens;
    const Json& entry = turns.at(relay["turnCount"]);
    const Json& victim = entry["hands"][rules::NextSeat(entry["seat"])];
    const std::vector<int> list = relay["actionList"];
    EXPECT_EQ(rules::Card::AtDeckIndex(relay["originalCardIndex"]).value, rules::kQueen);
    // The taken card is looked up in the next seat's hand as it was when the turn opened, before
    // the Queen removed it.
    EXPECT_EQ(victim.at(rules::Decode(list)->otherCardIndex),
              rules::Card::AtDeckIndex(relay["takenCardIndex"]).Code());
  }
  EXPECT_GT(queens, 0) << "a seed where no Queen took a card";
}

// Each seat's view of the state holds its own cards and, of every other hand, only as many unknown
// cards as it holds; a spectator's holds no hand. The deck shows none of the cards in another
// seat's hand. Checked against the room's own table before every turn of a whole match.
TEST_F(Rooms, EachSeatSeesItsOwnHandOnlyAndTheCountsOfTheOthers) {
  server.Admin({"room-seed", "11"});
  StartMatch();
  Guest& watcher = NewGuest();
  watcher.client.JoinById(guests[0].room->id(), {}, Attach(watcher));
  Sync();
  // The second number is the viewer's own seat; -1 matches no seat, so the watcher must see every
  // hand as unknown.
  const auto viewers = {std::pair{&guests[0], 0}, {&guests[1], 1}, {&watcher, -1}};
  int turns = 0;
  while (guests[0].state().winningTeamParity < 0 && guests[0].state().turnCount < 300) {
    for (Guest& guest : guests) guest.heard.clear();
    const Json hands =
        (*ParseJson(QByteArray::fromStdString(server.Admin({"rooms"}))))[0]["table"]["hands"];
    std::set<int> held[rules::kSeats];  // Deck indices, by seat.
    for (int seat = 0; seat < rules::kSeats; ++seat) {
      for (const int code : hands[seat]) {
        held[seat].insert(rules::Card{code / 10, static_cast<rules::Suit>(code % 10)}.DeckIndex());
      }
    }
    for (const auto& [viewer, own] : viewers) {
      const PelmoraColyseus::RoomState& state = viewer->state();
      // The views are compared with one table, so they must all stand at the same turn.
      ASSERT_EQ(state.turnCount, guests[0].state().turnCount);
      for (int seat = 0; seat < rules::kSeats; ++seat) {
        const auto& cards = state.players[seat].cards;
        ASSERT_EQ(cards.size(), hands[seat].size()) << "seat " << seat << " seen from " << own;
        for (std::size_t i = 0; i < cards.size(); ++i) {
          const int code = seat == own ? hands[seat][i].get<int>() : 0;
          // For a hidden card the type is left out, so only its value has to be 0. For the
          // viewer's own card both value and type must match the code.
          ASSERT_EQ(10 * cards[i].value + (code ? cards[i].type : 0), code)
              << "seat " << seat << " seen from " << own << " at turn " << state.turnCount;
        }
      }
      for (const PelmoraColyseus::Card& card : state.deck.cards) {
        if (card.value == 0) continue;
        const int index = 13 * card.type + card.value - 1;
        for (int seat = 0; seat < rules::kSeats; ++seat) {
          ASSERT_TRUE(seat == own || !held[seat].contains(index))
              << "the deck shows seat " << seat << "'s card to " << own;
        }
      }
    }
    ++turns;
    const int seat = rules::SeatOnTurn(guests[0].state().turnCount);
    if (seat > 1) {
      ASSERT_NO_FATAL_FAILURE(PlayBotTurn());
      continue;
    }
    guests[seat].Call("playerAction", FirstLegalAction(guests[seat].state()));
    Sync();
  }
  // A match that ended early, or a loop that never ran, would pass the checks above while proving
  // little.
  EXPECT_GT(turns, 100);
}

TEST(RoomFrames, BadBytesAndBadPatchesChangeNothing) {
  // The inputs run from no bytes at all to a mebibyte of one repeated byte, and each must be
  // refused without a crash.
  for (const std::string& bytes :
       {std::string(), std::string("\x91\x09"), std::string("\x91\x02"),
        std::string("\xdd\xff\xff\xff\xff"), std::string(1 << 20, '\x91')}) {
    EXPECT_FALSE(wire::Unpack(bytes));
  }
  StateMirror mirror;
  // One mirror takes all the patches. In the fourth, the first step is valid and the second fails,
  // so the first must be undone too. The fifth is well-formed but leaves a document that does not
  // fit the room's state.
  for (const char* patch :
       {"7", R"([{"op":"remove","path":"/9/9"}])", R"([{"op":"add"}])",
        R"([{"op":"add","path":"","value":[7]}, {"op":"add","path":"/0/0","value":1}])",
        R"([{"op":"replace","path":"","value":[[],{}]}])"}) {
    EXPECT_FALSE(mirror.Patch(Json::parse(patch)));
  }
  EXPECT_THAT(mirror.state().players, IsEmpty());
}

}  // namespace
