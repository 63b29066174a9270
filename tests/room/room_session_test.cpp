#include "room/session/room_session.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/catalogue/tier.h"

namespace {

using State = RoomSession::State;
using Join = RoomSession::Join;
using Leaver = RoomSession::Leaver;
using Why = RoomSession::Why;
using LobbyType = MatchStatics::LobbyType;
using GameType = MatchStatics::GameType;

RoomEntry Gold() {
  RoomEntry chosen = RoomEntry::Lobby(GameType::Competitive, LobbyType::Competitive);
  chosen.tier = std::make_shared<Tier>(Tier{.Id = "gold"});
  chosen.complex = true;
  return RoomEntry::ForTier(chosen);
}

// A seated player whose match is on the table.
RoomSession Playing() {
  RoomSession session;
  session.Enter(Gold());
  session.Joined("R", false);
  session.TookSeat();
  session.MatchBegan();
  return session;
}

struct Case {
  const char* name;
  std::function<void(RoomSession&)> steps;
  State state;
  Leaver leftBy = Leaver::Nobody;
  Why why = Why::None;
  bool wasParticipant = false;
};

}  // namespace

TEST(RoomSession, EachWayInEndsWhereItsTransitionsLeadIt) {
  const std::vector<Case> cases = {
      {"a lobby searches until a room is asked for",
       [](RoomSession& s) { s.Enter(RoomEntry::Lobby(GameType::QuickMode, LobbyType::QuickMode)); },
       State::Searching},
      {"a tier's room is joined without a seat",
       [](RoomSession& s) {
         s.Enter(Gold());
         EXPECT_EQ(s.Joined("R", false), Join::First);
       },
       State::Spectating},
      {"a paid room seats the player",
       [](RoomSession& s) {
         s.Enter(Gold());
         s.Joined("R", false);
         s.TookSeat();
       },
       State::Seated, Leaver::Nobody, Why::None, true},
      {"a refusal leaves it by the room's word",
       [](RoomSession& s) {
         s.Enter(RoomEntry::FriendsRoom("F"));
         s.Refused(Why::Refused);
       },
       State::Left, Leaver::Room, Why::Refused},
      {"a join that fails without a word is told of",
       [](RoomSession& s) {
         s.Enter(Gold());
         EXPECT_TRUE(s.Dropped());
       },
       State::Left, Leaver::Room, Why::Failed},
      {"the late answer to a join given up is discarded",
       [](RoomSession& s) {
         s.Enter(Gold());
         s.LeftByPlayer();
         EXPECT_EQ(s.Joined("R", false), Join::Discarded);
       },
       State::Left, Leaver::Player, Why::Closed},
      {"a join superseded by a friend's room is discarded, and the friend's is taken",
       [](RoomSession& s) {
         s.Enter(Gold());
         s.Enter(RoomEntry::FriendsRoom("F"));
         EXPECT_EQ(s.Joined("R", true), Join::Discarded);
         EXPECT_EQ(s.Joined("F", false), Join::First);
         EXPECT_FALSE(s.complex()) << "the rules of the room that was taken";
       },
       State::Spectating},
      {"a new connection to the held room changes nothing",
       [](RoomSession& s) {
         s.Enter(Gold());
         s.Joined("R", false);
         s.TookSeat();
         EXPECT_EQ(s.Joined("R", false), Join::Again);
         EXPECT_EQ(s.Joined("elsewhere", false), Join::Discarded);
       },
       State::Seated, Leaver::Nobody, Why::None, true},
      {"a drop in mid-match waits for the reconnection, which finds the seat again",
       [](RoomSession& s) {
         s = Playing();
         EXPECT_TRUE(s.Dropped());
         EXPECT_EQ(s.state(), State::Reconnecting);
         EXPECT_EQ(s.Joined("R", false), Join::Again);
         s.Reconnected(true);
         EXPECT_TRUE(s.seated());
       },
       State::Playing, Leaver::Nobody, Why::None, true},
      {"a reconnection without the seat goes on watching",
       [](RoomSession& s) {
         s = Playing();
         s.Dropped();
         s.Reconnected(false);
         EXPECT_FALSE(s.seated());
       },
       State::Playing, Leaver::Nobody, Why::None, true},
      {"a drop while waiting for players ends the room",
       [](RoomSession& s) {
         s.Enter(Gold());
         s.Joined("R", false);
         EXPECT_TRUE(s.Dropped());
       },
       State::Left, Leaver::Room, Why::Dropped},
      {"leaving by hand makes the drop that follows a quiet one",
       [](RoomSession& s) {
         s = Playing();
         s.LeftByPlayer();
         EXPECT_FALSE(s.Dropped());
       },
       State::Left, Leaver::Player, Why::Closed, true},
      {"a room that said why it ends is not reported again as dropped",
       [](RoomSession& s) {
         s = Playing();
         s.EndedByRoom();
         EXPECT_FALSE(s.Dropped());
       },
       State::Left, Leaver::Room, Why::Ended, true},
      {"a lost seat returns a waiting player to watching",
       [](RoomSession& s) {
         s.Enter(RoomEntry::FriendsRoom("F"));
         s.Joined("F", false);
         s.TookSeat();
         s.LostSeat();
       },
       State::Spectating, Leaver::Nobody, Why::None, true},
      {"a new way in forgets the last room",
       [](RoomSession& s) {
         s = Playing();
         s.LeftByPlayer();
         s.Enter(Gold());
         EXPECT_TRUE(s.room().isEmpty());
       },
       State::Joining},
  };
  for (const Case& c : cases) {
    RoomSession session;
    c.steps(session);
    EXPECT_EQ(session.state(), c.state) << c.name;
    EXPECT_EQ(session.leftBy(), c.leftBy) << c.name;
    EXPECT_EQ(session.why(), c.why) << c.name;
    EXPECT_EQ(session.wasParticipant(), c.wasParticipant) << c.name;
  }
}

TEST(RoomSession, TheMatchIsSetUpFromTheEntryAndTheJoinedRoom) {
  RoomSession session;
  EXPECT_EQ(session.Setup().mode, GameType::Training) << "no room is wanted";
  EXPECT_EQ(session.Setup().lobby, LobbyType::None);

  session.Enter(Gold());
  session.Joined("R", false);
  const MatchSetup setup = session.Setup();
  EXPECT_EQ(setup.mode, GameType::Competitive);
  EXPECT_EQ(setup.lobby, LobbyType::Competitive);
  EXPECT_EQ(setup.tier->Id, "gold");
  EXPECT_EQ(setup.room, "R");
  EXPECT_FALSE(setup.complex) << "the room's rules win over the lobby's choice";

  const MatchSetup friendly = [] {
    RoomSession s;
    s.Enter(RoomEntry::FriendsRoom("F"));
    return s.Setup();
  }();
  EXPECT_TRUE(friendly.InFriendlyLobby());
  EXPECT_EQ(friendly.mode, GameType::Friendly);
  EXPECT_TRUE(friendly.room.isEmpty()) << "until the room is joined";

  session.Reset();
  EXPECT_EQ(session.state(), State::Idle);
  EXPECT_TRUE(session.Setup().room.isEmpty());
}

TEST(RoomSession, EveryChangeOfStateIsRaisedOnce) {
  RoomSession session;
  QObject owner;
  std::vector<State> seen;
  session.Changed.Subscribe(&owner, [&](State state) { seen.push_back(state); });
  session.Enter(Gold());
  session.Joined("R", false);
  session.Joined("R", false);
  session.TookSeat();
  session.MatchBegan();
  session.Dropped();
  session.Reconnected(true);
  EXPECT_EQ(seen, (std::vector{State::Joining, State::Spectating, State::Seated, State::Playing,
                               State::Reconnecting, State::Playing}));
}
