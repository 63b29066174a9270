/*
 * Drives a room session by hand through the calls that a room client makes, with no network, and
 * checks the state, the seat and the match setup that come out. Most tests are tables of named
 * steps, each run on a session of its own. The usual order is Enter, Joined, TookSeat and
 * MatchBegan, and the cases break off from it by a drop, a refusal, a leave or a late answer. Two
 * later tests install a room that keeps such a session, so that MatchStatics reads and writes
 * through it. That room is a local behind a global pointer and must be uninstalled before the test
 * returns.
 */
#include "room/room_session.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "app/game_statics.h"
#include "base/catalogue/tier.h"
#include "engine/scenes.h"
#include "game/match_room.h"
#include "game/match_statics.h"
#include "social/game_invites/game_invitation.h"
#include "tests/game/quiet_room.h"

namespace {

using State = RoomSession::State;
using Join = RoomSession::Join;
using Leaver = RoomSession::Leaver;
using Why = RoomSession::Why;
using LobbyType = MatchStatics::LobbyType;
using GameType = MatchStatics::GameType;
using LoadingState = MatchStatics::GameLoadingState;

// The lobby's choice is set to complex on purpose: the rooms joined with this entry mostly report
// false, and the setup test checks that the false prevails. The entry names no room, so the first
// one that answers is accepted.
RoomEntry Gold() {
  RoomEntry chosen = RoomEntry::Lobby(GameType::Competitive, LobbyType::Competitive);
  chosen.tier = std::make_shared<Tier>(Tier{.Id = "gold"});
  chosen.complex = true;
  return RoomEntry::ForTier(chosen);
}

// A seated player whose match is on the table.
RoomSession Playing() {
  // The order is that of a real match: each call moves the session on one state, from Joining
  // through Spectating and Seated to Playing.
  RoomSession session;
  session.Enter(Gold());
  session.Joined("R", false);
  session.TookSeat();
  session.MatchBegan();
  return session;
}

// The defaults describe a session that nobody has left and that never had a seat, so a case spells
// out just what differs. wasParticipant records that a seat was once taken, and stays true after
// the seat is lost or the room is left.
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
         // The drop comes before any Joined, so the reason is Failed. The same call after a join
         // gives Dropped, as a later case shows. True means that the player should hear of it.
         s.Enter(Gold());
         EXPECT_TRUE(s.Dropped());
       },
       State::Left, Leaver::Room, Why::Failed},
      {"the late answer to a join given up is discarded",
       [](RoomSession& s) {
         // The join can't be recalled once asked for, so its answer may still arrive after the
         // player has left. Taking it would put the player back in a room already given up.
         s.Enter(Gold());
         s.LeftByPlayer();
         EXPECT_EQ(s.Joined("R", false), Join::Discarded);
       },
       State::Left, Leaver::Player, Why::Closed},
      {"a join superseded by a friend's room is discarded, and the friend's is taken",
       [](RoomSession& s) {
         s.Enter(Gold());
         s.Enter(RoomEntry::FriendsRoom("F"));
         // The second way in names "F", so the answer from "R" doesn't match it. "R" reports
         // complex rules and "F" plain ones, so a false below also proves that the discarded
         // answer left nothing behind.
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
         // The id decides: the held "R" is recognised and keeps its seat, while any other id is
         // turned away without disturbing it.
         EXPECT_EQ(s.Joined("R", false), Join::Again);
         EXPECT_EQ(s.Joined("elsewhere", false), Join::Discarded);
       },
       State::Seated, Leaver::Nobody, Why::None, true},
      {"a drop in mid-match waits for the reconnection, which finds the seat again",
       [](RoomSession& s) {
         s = Playing();
         EXPECT_TRUE(s.Dropped());
         EXPECT_EQ(s.state(), State::Reconnecting);
         // The answer for the held room is not yet the end of the reconnection. Reconnected
         // follows with whether the seat was found, and brings the state back to Playing.
         EXPECT_EQ(s.Joined("R", false), Join::Again);
         s.Reconnected(true);
         EXPECT_TRUE(s.seated());
       },
       State::Playing, Leaver::Nobody, Why::None, true},
      {"a reconnection without the seat goes on watching",
       [](RoomSession& s) {
         s = Playing();
         s.Dropped();
         // Playing is the state of the match and not of the seat, so it returns even though the
         // player now just watches.
         s.Reconnected(false);
         EXPECT_FALSE(s.seated());
       },
       State::Playing, Leaver::Nobody, Why::None, true},
      {"a drop while waiting for players ends the room",
       [](RoomSession& s) {
         s.Enter(Gold());
         s.Joined("R", false);
         // Unlike a drop in mid-match, this one has no match to return to, so the session goes
         // straight to Left instead of Reconnecting.
         EXPECT_TRUE(s.Dropped());
       },
       State::Left, Leaver::Room, Why::Dropped},
      {"leaving by hand makes the drop that follows a quiet one",
       [](RoomSession& s) {
         s = Playing();
         s.LeftByPlayer();
         // The connection closes after a leave too. False keeps that from being reported, and the
         // expected Player and Closed show that the first reason is not overwritten.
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
         // Enter also clears who left, why, and the earlier seat: the case expects the defaults
         // for all three, although Playing had set wasParticipant.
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
  // Setup may be asked for before any Enter. It then describes a training match with no lobby,
  // which is what a match without a room is.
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

  // A separate session that is never joined, so its setup shows what comes from the entry alone:
  // the friendly mode and lobby, but no room id, although the entry names "F".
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

// An accepted partner invitation is followed by the way in that took it, and by no other: the
// room that its inviter names afterwards, a leave, a drop and the reset between matches end it.
TEST(RoomSession, AnAcceptedInvitationLastsAsLongAsItsWayIn) {
  // Builds a fresh session at each call, so one ending can't affect the next.
  const auto following = [] {
    RoomEntry entry = RoomEntry::Lobby(GameType::Competitive, LobbyType::Competitive);
    entry.partner = std::make_shared<PlayerBasicInfo>("mona", "Mona", "");
    entry.invitation = std::make_shared<GameInvitation>(GameInvitation{.Id = 31});
    RoomSession session;
    session.Enter(entry);
    return session;
  };
  // Proves that the invitation is there to begin with. Without this, the null checks below would
  // pass even if it had never been kept.
  ASSERT_NE(following().FollowedInvitation(), nullptr);
  EXPECT_EQ(following().FollowedInvitation()->Id, 31);
  const std::vector<std::pair<const char*, std::function<void(RoomSession&)>>> ends = {
      {"the named room", [](RoomSession& s) { s.Enter(RoomEntry::FriendsRoom("monas")); }},
      {"another way in",
       [](RoomSession& s) {
         s.Enter(RoomEntry::Lobby(GameType::QuickMode, LobbyType::QuickMode));
       }},
      {"a leave", [](RoomSession& s) { s.LeftByPlayer(); }},
      {"a drop", [](RoomSession& s) { s.Dropped(); }},
      {"the reset", [](RoomSession& s) { s.Reset(); }},
  };
  for (const auto& [name, end] : ends) {
    RoomSession session = following();
    end(session);
    EXPECT_EQ(session.FollowedInvitation(), nullptr) << name;
  }
}

TEST(RoomSession, EveryChangeOfStateIsRaisedOnce) {
  RoomSession session;
  QObject owner;
  std::vector<State> seen;
  // Seven calls follow but six states are expected: the second Joined for "R" is a repeat and
  // raises nothing. Playing appears twice because the reconnection really leaves it and returns.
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

namespace {

// What the table sees of the local player and of the room's match.
struct View {
  // These defaults are the view of a session without a room: watching, not taking part, table
  // stopped. The reset case compares against them with an empty view.
  bool spectating = true;
  bool participant = false;
  bool reconnecting = false;
  bool ready = false;
  LoadingState step = LoadingState::None;
  bool operator==(const View&) const = default;
};

// Copies the fields out of one Standing, so that a whole view is compared at once and a change to
// a field that a case doesn't mention still fails it.
View ViewOf(const RoomSession& s) {
  const MatchRoom::Standing standing = s.Standing();
  return {standing.spectating, standing.participant, standing.reconnecting, standing.ready,
          standing.step};
}

struct ViewCase {
  const char* name;
  std::function<void(RoomSession&)> steps;
  View view;
};

}  // namespace

TEST(RoomSession, TheTableSeesTheSeatThatTheRoomGaveIt) {
  // In the order of View: not watching, taking part, not reconnecting, table ready, room joined.
  const View seated{false, true, false, true, LoadingState::JoinedRoom};
  const std::vector<ViewCase> cases = {
      {"a joined room is watched, and its table takes moves",
       [](RoomSession& s) {
         s.Enter(Gold());
         s.Joined("R", false);
       },
       {true, false, false, true, LoadingState::JoinedRoom}},
      {"a new connection to the held room keeps the seat",
       [](RoomSession& s) {
         s = Playing();
         EXPECT_EQ(s.Joined("R", false), Join::Again);
       },
       seated},
      {"a reconnection is watched until the table finds the seat again",
       [](RoomSession& s) {
         s = Playing();
         s.Dropped();
         // The resync takes away the seat's view and the table's readiness until each is given
         // back: the seat by SeatResolved, the readiness by TableReady. Leaving out the second
         // would end with a stopped table.
         s.ResyncBegan();
         EXPECT_TRUE(s.spectating() && s.reconnecting());
         EXPECT_FALSE(s.tableReady()) << "the table stops";
         s.SeatResolved(true);
         EXPECT_TRUE(s.ReconnectEnded());
         EXPECT_FALSE(s.ReconnectEnded()) << "it ends once";
         s.TableReady(true);
         s.Reconnected(true);
       },
       seated},
      {"a reconnection that finds no seat goes on watching, and no longer takes part",
       [](RoomSession& s) {
         s = Playing();
         s.ResyncBegan();
         // A seat resolved as gone also ends the participation, which LostSeat in a later case
         // does not. Nothing calls TableReady here, so the table remains stopped.
         s.SeatResolved(false);
         s.ReconnectEnded();
       },
       {true, false, false, false, LoadingState::JoinedRoom}},
      {"a new connection of the room client leaves the table's seat alone",
       [](RoomSession& s) {
         s = Playing();
         // This marks the session as reconnecting and nothing more. ResyncBegan is the call that
         // also sets the table to watching and stops it.
         s.ReconnectBegan();
       },
       {false, true, true, true, LoadingState::JoinedRoom}},
      {"a declined seat returns the table to watching",
       [](RoomSession& s) {
         s = Playing();
         s.ResyncBegan();
         // The player declined but did take part, so participant stays true, while spectating goes
         // back to true.
         s.LostSeat();
         s.ReconnectEnded();
       },
       {true, true, false, false, LoadingState::JoinedRoom}},
      {"the room's end keeps the table's view for the result",
       [](RoomSession& s) {
         s = Playing();
         s.StartStepped(LoadingState::StartedGame);
         s.TableReady(false);
         // The state moves to Left, yet the standing is not cleared: the step reached and the seat
         // are still there to be read until a Reset or a new Enter.
         s.EndedByRoom();
       },
       {false, true, false, false, LoadingState::StartedGame}},
      {"the reset between matches forgets all of it",
       [](RoomSession& s) {
         s = Playing();
         s.ResyncBegan();
         s.Reset();
       },
       {}},
  };
  for (const ViewCase& c : cases) {
    RoomSession session;
    c.steps(session);
    EXPECT_EQ(ViewOf(session), c.view) << c.name;
  }
}

namespace {

// A room client that holds the match or not, and keeps its view in a session.
class HoldingRoom : public QuietRoom {
 public:
  // Reads go out from the session and the table's writes below go into it, so a test can look at
  // either side and see the same view.
  Standing LocalStanding() const override { return session.Standing(); }
  void SeatResolved(bool seated) override { session.SeatResolved(seated); }
  void TableReady(bool ready) override { session.TableReady(ready); }
  void StartStepped(LoadingState step) override { session.StartStepped(step); }

  RoomSession session;
};

}  // namespace

TEST(RoomSession, TheMatchReadsTheRoomThatHoldsItAndElseItsOwn) {
  HoldingRoom room;
  MatchRoom::Install(&room);
  room.session = Playing();
  // The resync makes the room answer watching and reconnecting, whereas the scene below is set up
  // as seated. The two disagree, so the checks show which one was read.
  room.session.ResyncBegan();
  Scenes::Load(SceneId::Match, MatchSetup{.seated = true});

  EXPECT_TRUE(MatchStatics::Spectating() && MatchStatics::Reconnecting()) << "the room's";
  MatchStatics::SeatResolved(true);
  MatchStatics::SetReady(false);
  MatchStatics::SetLoadingState(LoadingState::LoadedGameScene);
  // Reconnecting is still true, since resolving the seat doesn't end the reconnection; that takes
  // ReconnectEnded.
  EXPECT_EQ(ViewOf(room.session), (View{false, true, true, false, LoadingState::LoadedGameScene}))
      << "the table's writes reach the session";

  // As a training match after a room was left: the room no longer answers for the table, and
  // before its scene the match has no table to take moves.
  room.session.LostSeat();
  // From here MatchStatics turns to its own match. The seat was taken from the room's session just
  // before, so its answer would be watching, and the false below can't have come from it.
  room.holds = false;
  MatchStatics::SetReady(true);
  MatchStatics::SetLoadingState(LoadingState::ShowingPlayers);
  EXPECT_FALSE(MatchStatics::Spectating()) << "a training match seats the player";
  EXPECT_TRUE(MatchStatics::IsParticipant());
  EXPECT_FALSE(MatchStatics::Reconnecting() || MatchStatics::Ready());
  EXPECT_EQ(MatchStatics::CurrentGameLoadingState(), LoadingState::None);
  // Neither the ready table nor ShowingPlayers, both written after the room let go, has reached
  // the session. Only the lost seat, set on it directly, has changed its view.
  EXPECT_EQ(ViewOf(room.session), (View{true, true, true, false, LoadingState::LoadedGameScene}))
      << "the room's view stays as it was";
  Scenes::Load(SceneId::Main);
  EXPECT_FALSE(MatchStatics::IsParticipant() || MatchStatics::Ready()) << "the table left";
  // The installed pointer is to a local of this test, so it must be cleared before that room is
  // destroyed.
  MatchRoom::Install(nullptr);
}

TEST(RoomSession, TheMovesHeldThroughAReconnectionAreThatReconnectionsAlone) {
  const auto held = [](RoomSession& s, int turn) {
    s.HoldMove({.turnCount = turn, .senderId = "other"});
  };
  const std::vector<std::pair<const char*, std::function<void(RoomSession&)>>> forgetting = {
      {"the next resync", [](RoomSession& s) { s.ResyncBegan(); }},
      {"a new way in", [](RoomSession& s) { s.Enter(RoomEntry::FriendsRoom("F")); }},
      {"the reset between matches", [](RoomSession& s) { s.Reset(); }},
  };
  // Each round holds a move for turn 7 in the middle of a resync and then forgets it in one of
  // three ways. A move kept past that point would be played on a table it doesn't belong to.
  for (const auto& [name, forget] : forgetting) {
    RoomSession session = Playing();
    session.Dropped();
    session.ResyncBegan();
    held(session, 7);
    forget(session);
    EXPECT_TRUE(session.TakeHeldMoves().empty()) << name;
  }
  RoomSession session = Playing();
  session.ResyncBegan();
  held(session, 7);
  held(session, 8);
  // Ending the reconnection must not drop the moves, because they are taken after it. Taking them
  // hands them over and empties the store, so a second take finds nothing.
  EXPECT_TRUE(session.ReconnectEnded());
  std::vector<int> turns;
  for (const PlayerActionMessage& move : session.TakeHeldMoves()) turns.push_back(move.turnCount);
  EXPECT_EQ(turns, (std::vector{7, 8})) << "in the order they came, after the reconnection ends";
  EXPECT_TRUE(session.TakeHeldMoves().empty()) << "played once";
}

TEST(RoomSession, AMatchIsOnFromThePaidSeatOrTheLoadOfItsTableUntilItIsLeft) {
  HoldingRoom room;
  MatchRoom::Install(&room);
  struct Seat {
    LobbyType lobby;
    bool waiting;
  };
  // Competitive and quick lobbies count as in a game from the seat on. A friendly room does not,
  // as its players may wait there before a match is started.
  for (const Seat seat : {Seat{LobbyType::Competitive, true}, Seat{LobbyType::QuickMode, true},
                          Seat{LobbyType::Friendly, false}}) {
    RoomEntry entry = Gold();
    // Only the lobby differs from Gold, so the tier and the mode can't account for a different
    // result.
    entry.lobby = seat.lobby;
    // Starts each round from a new session while the same room stays installed, so the previous
    // round's leave has no effect on this one.
    room.session = {};
    room.session.Enter(entry);
    room.session.Joined("R", false);
    EXPECT_FALSE(MatchStatics::InGame()) << "watching a room is not yet a match";
    room.session.TookSeat();
    EXPECT_EQ(MatchStatics::InGame(), seat.waiting) << "a seat waiting at a paid table";
    room.session.LeftByPlayer();
    EXPECT_FALSE(MatchStatics::InGame()) << "the table given up";
  }
  room.session = Playing();
  Scenes::Load(SceneId::Match, room.session.Setup());
  EXPECT_TRUE(MatchStatics::InGame()) << "the room's match, whose table loads";
  // Leaving the scene is enough to end the game for MatchStatics, though the session itself has
  // not been told of any leave and is still Playing.
  Scenes::Load(SceneId::Main);
  EXPECT_FALSE(MatchStatics::InGame());
  MatchRoom::Install(nullptr);
}
