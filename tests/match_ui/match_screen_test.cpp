/*
 * Tests the match screen as a player meets it: choosers, hints, settings, seats, emotes,
 * spectators, reconnecting, leaving and the end screen. Taps, texts and boxes go through the
 * pilot, while room and match events are raised by hand in place of a server. Tests that need
 * another lobby, language or room code reopen the match first. Layout checks resize the window and
 * compare boxes, which hold only for items that are in sight.
 */
#include "tests/match_ui/match_screen_test.h"

#include <QQuickItem>
#include <set>

#include "engine/scenes.h"
#include "engine/stored_settings.h"
#include "game/board/pawn.h"
#include "game/cards/card.h"
#include "game/match_statics.h"
#include "match_ui/connection/match_connection.h"
#include "match_ui/ending/game_end_ui.h"
#include "match_ui/ending/stats_manager.h"
#include "match_ui/popups/in_game_popups.h"
#include "room/room_events.h"
#include "tests/support/text_formats.h"

namespace {

using LobbyType = MatchStatics::LobbyType;
using SampleTable::PlaceOf;
using SampleTable::Play;

// Positions in the sample hand, counted from zero, not card values.
constexpr int kSixInHand = 3, kKingInHand = 4;

TEST_F(MatchScreenTest, TheChooserTakesOnePressAndNoneOnAMissingOption) {
  Play(pilot, seat(), kKingInHand);
  int runs = 0;
  // The empty third entry has no action behind it, which is what turns Option2 off.
  seat().cardOptions = {Counting(runs), Counting(runs), {}};
  Interactable& chooser = *screen().popups().chooser();
  chooser.Show({.card = MatchStatics::CardActive(), .texts = {"a", "b", "c"}});
  pilot.Advance(0.5);
  EXPECT_EQ(pilot.WhyNotTappable("Option2"), "Option2 is disabled");

  const PlayerState choosing = seat().state;
  pilot.Tap("Option0");
  // As if the card still waited, so that only the chooser can refuse the second press.
  seat().state = choosing;
  ASSERT_TRUE(chooser.showing());
  chooser.Choose(1);
  pilot.Gone("Chooser");
  EXPECT_EQ(runs, 1);
}

TEST_F(MatchScreenTest, TheChooserLeavesTheLocalSeatInSightOnPhonesAndTablets) {
  Play(pilot, seat(), kKingInHand);
  for (const QSize size : {QSize(470, 1020), QSize(768, 1024), QSize(1200, 1600)}) {
    pilot.app().stage().resize(size);
    pilot.Advance(0.5);
    // Needed before the comparison: a chooser that was not in sight could not overlap anything,
    // and the check would pass for nothing.
    ASSERT_TRUE(pilot.Sees("Chooser")) << size.width();
    for (const char* part : {"Seat0/playerName", "Seat0/playerPicture"}) {
      EXPECT_FALSE(pilot.Box("Chooser").intersects(pilot.Box(part))) << part << size.width();
    }
  }
}

TEST_F(MatchScreenTest, AChooserOfThreeLeavesEveryNameInSightInALowWindow) {
  Play(pilot, seat(), kKingInHand);
  int runs = 0;
  seat().cardOptions = {Counting(runs), Counting(runs), Counting(runs)};
  Interactable& chooser = *screen().popups().chooser();
  chooser.Show(
      {.card = MatchStatics::CardActive(), .texts = {"Move 1 step", "Move 11 steps", "Place"}});
  // The window is made low after the chooser has opened, so the open chooser has to lay itself out
  // again.
  pilot.app().stage().resize(1020, 470);
  pilot.Advance(0.5);
  ASSERT_TRUE(pilot.Sees("Option2"));
  for (const char* name :
       {"Seat0/playerName", "Seat1/playerName", "Seat2/playerName", "Seat3/playerName"}) {
    EXPECT_FALSE(pilot.Box("Chooser").intersects(pilot.Box(name))) << name;
  }
}

TEST_F(MatchScreenTest, EverySwitchOfTheSettingsIsWhollyInSightInALowWindow) {
  pilot.app().stage().resize(1020, 470);
  pilot.Advance(0.5);
  pilot.WaitAndTap("SettingButton");
  pilot.Advance(1);
  // A box is cut to what its scrolling list shows.
  const double whole = pilot.Box("Sfx").height();
  for (const char* name : {"Music", "Hints", "Animations"}) {
    EXPECT_NEAR(pilot.Box(name).height(), whole, 0.5) << name;
  }
}

// Only a friendly room's settings show its code, in groups of three.
TEST_F(MatchScreenTest, TheSettingsShowAFriendlyRoomsCodeInGroups) {
  Reopen(LobbyType::Friendly, "1234567");
  pilot.WaitAndTap("SettingButton");
  pilot.Wait("RoomName");
  // Seven digits split into 123, 456 and a last group of the 7 that remains.
  EXPECT_THAT(pilot.Text("RoomName").toStdString(), testing::HasSubstr("123-456-7"));

  Reopen(LobbyType::Competitive, "1234567");
  pilot.WaitAndTap("SettingButton");
  // Waiting for a switch proves that the settings are open; without it the absent room name would
  // prove nothing.
  pilot.Wait("Sfx");
  EXPECT_FALSE(pilot.Sees("RoomName"));
}

TEST_F(MatchScreenTest, AHintFollowsTheRaisedCardUntilHintsAreSwitchedOff) {
  pilot.Tap(PlaceOf(seat(), kSixInHand));
  pilot.Advance(1);
  EXPECT_EQ(pilot.Text("Hint"), "Move one of your stones 6 steps");
  // Raising another card replaces the hint of the one before.
  pilot.Tap(PlaceOf(seat(), kKingInHand));
  pilot.Advance(1);
  EXPECT_THAT(pilot.Text("Hint").toStdString(), testing::HasSubstr("13 steps and kill"));

  pilot.Tap("SettingButton");
  pilot.WaitAndTap("Hints");
  EXPECT_TRUE(screen().OccludeTouches());
  pilot.WaitAndTap("CloseButton");
  pilot.Advance(1);
  pilot.Tap(PlaceOf(seat(), kSixInHand));
  pilot.Advance(1);
  EXPECT_FALSE(pilot.Sees("Hint"));
  // The default passed here is 1, so a 0 can only come from a stored value.
  EXPECT_EQ(StoredSettings::GetInt("Hints-Enabled", 1), 0);
}

TEST_F(MatchScreenTest, NamesAreShownAsPlainTextEverywhere) {
  const QString name = "<b>Huda</b>";
  const auto formats = [&] { return FormatsOf(*pilot.app().stage().canvas(), name); };
  screen().players()[1]->set_playerName(name);
  // The name contains markup, so any text item that interprets it would show bold letters and
  // report another format than plain.
  screen().spectators()->AddSpectator(name, "1");
  screen().spectators()->Show();
  screen().endScreen().ShowEndScreen({});
  PilotCommand::Run(pilot, "panel watched");
  pilot.Advance(2);
  // The seat, the toast, the list and the two end screens.
  EXPECT_THAT(formats(), testing::SizeIs(testing::Ge(4)));
  EXPECT_THAT(formats(), testing::Each(Qt::PlainText));
}

TEST_F(MatchScreenTest, ABadEmoteIsIgnoredAndAnUnknownCharacterIsTheFirst) {
  // The first two pairs have a bad expression, 3 and -1, with a valid seat; the last two have a
  // valid expression with seats 4 and -1, just outside the four at the table.
  for (const auto [expression, sender] : {std::pair(3, 1), {-1, 1}, {0, 4}, {0, -1}}) {
    PlayerInfoUI::SendEmojy(expression, sender);
  }
  EXPECT_TRUE(std::ranges::none_of(screen().players(), &PlayerInfoUI::emoting));

  Player::At(1)->offlineData.character = "Character_Missing_99";
  PlayerInfoUI& panel = *screen().PanelOf(1);
  // Init runs again so that the panel picks up the changed character; the unknown name ends in a
  // default portrait, which can still play an emote.
  panel.Init(1);
  EXPECT_EQ(panel.portrait(), "characters/male");
  PlayerInfoUI::SendEmojy(2, 1);
  EXPECT_TRUE(panel.emoting());
  pilot.Until([&] { return !panel.emoting(); }, "the emote's end", 10);
}

TEST_F(MatchScreenTest, NoTwoSeatsAtATrainingTableLookAlike) {
  std::set<QString> avatars, portraits, marbles, cardbacks;
  for (int seat = 0; seat < rules::kSeats; ++seat) {
    const PlayerInfoUI& panel = *screen().PanelOf(seat);
    avatars.insert(panel.avatarUrl());
    portraits.insert(panel.portrait());
    // Seat 0 counts for the faces but not for marbles and card backs, hence four of the first two
    // and three of the others. A set drops repeats, so a smaller size means that two seats look
    // alike.
    if (seat == 0) continue;
    marbles.insert(Player::At(seat)->playerData().marble);
    cardbacks.insert(Player::At(seat)->playerData().cardback);
  }
  EXPECT_EQ(avatars.size(), 4u);
  EXPECT_EQ(portraits.size(), 4u);
  EXPECT_EQ(marbles.size(), 3u);
  EXPECT_EQ(cardbacks.size(), 3u);
}

// The made-up id of a bot goes by its seat and the length of its name, as on every other device.
TEST_F(MatchScreenTest, ABotsMadeUpIdGoesByItsSeatAndTheLengthOfItsName) {
  Reopen(LobbyType::Friendly);
  const auto idOf = [&](int seat, const char* name) {
    Player::At(seat)->offlineData.playerName = name;
    PlayerInfoUI& panel = *screen().PanelOf(seat);
    // The id is made when the panel is set up, so each new name needs another Init.
    panel.Init(seat);
    return panel.id();
  };
  // "Abcd" and "Wxyz" both have four letters and give the same id on seat 1. Another seat, or the
  // five letters of "Abcde", gives a different one.
  EXPECT_EQ(idOf(1, "Abcd"), idOf(1, "Wxyz"));
  EXPECT_NE(idOf(1, "Abcd"), idOf(2, "Abcd"));
  EXPECT_NE(idOf(1, "Abcd"), idOf(1, "Abcde"));
  EXPECT_FALSE(screen().PanelOf(1)->crowned()) << "a friendly room's bot shows as a bot";
}

TEST_F(MatchScreenTest, AnOwnEmotePlaysAtOnceAtATrainingTable) {
  PlayerInfoUI& own = *screen().players()[0];
  pilot.Tap("Seat0/playerPicture");
  pilot.WaitAndTap("Seat0/Angry");
  // Checked with no time advanced after the tap, so the emote cannot depend on an answer that
  // comes later.
  EXPECT_TRUE(own.emoting());
  pilot.Gone("Seat0/Angry");
}

TEST_F(MatchScreenTest, AnEmoteWithoutARigRunsOnceAndLeavesThePortraitAsItWas) {
  CharacterAnimationHelper& icon = *screen().PanelOf(1)->playerIcon();
  icon.Play(0, AudioManager::Expression::Happy);
  pilot.Advance(0.5);
  EXPECT_TRUE(pilot.Sees("Seat1/playerIcon"));
  // The second emote starts while the first is still showing. Neither a turn nor a shift left over
  // from the first may remain, hence the checks on rotation and position.
  icon.Play(0, AudioManager::Expression::Sad);
  pilot.Advance(0.3);
  EXPECT_EQ(icon.rotation(), 0);
  pilot.Gone("Seat1/playerIcon", 1);
  EXPECT_EQ(icon.position(), QPointF());
}

TEST_F(MatchScreenTest, AFlipShowsTheCharacterForFourSecondsInPlaceOfThePicture) {
  PlayerInfoUI& panel = *screen().PanelOf(1);
  ASSERT_EQ(panel.portraitAlpha(), 0) << "the seat wears its player's picture";
  panel.FilpPictures();
  pilot.Advance(0.6);
  EXPECT_EQ(panel.portraitAlpha(), 1);
  // That is 4.4 s after the flip, with the character still up; at 5.1 s the picture is back.
  pilot.Advance(3.8);
  EXPECT_EQ(panel.portraitAlpha(), 1) << "still the character";
  pilot.Advance(0.7);
  EXPECT_EQ(panel.portraitAlpha(), 0);
}

TEST_F(MatchScreenTest, SpectatorsAreListedOnceAndTheirPanelIgnoresBackWhileItSlides) {
  Spectators& list = *screen().spectators();
  // B arrives twice but is listed once, so a single departure removes it. The unknown id takes
  // nobody away.
  for (const char* name : {"A", "B", "B", "C"}) RoomEvents::SpectatorCame.Raise(name, name);
  for (const char* id : {"B", "nobody"}) RoomEvents::SpectatorWent.Raise(id);
  EXPECT_EQ(list.names(), QStringList({"A", "C"}));
  EXPECT_EQ(list.count(), 2);
  list.ClearSpectators();
  EXPECT_EQ(list.count(), 0);
  // Clearing must also forget who was seen before, or the check against repeats would keep A out.
  RoomEvents::SpectatorCame.Raise("A", "A");
  EXPECT_EQ(list.names(), QStringList({"A"})) << "a cleared watcher is listed when back";

  list.Show();
  // Sent at once after Show, while the panel is still sliding in, so it has no effect. The same
  // key a second later closes the panel and frees the table.
  pilot.Back();
  pilot.Advance(1);
  EXPECT_TRUE(list.shown());
  pilot.Back();
  pilot.Advance(1);
  EXPECT_FALSE(screen().OccludeTouches());
}

TEST_F(MatchScreenTest, TheReconnectWindowOutlastsFailedAttemptsAndItsEndLeavesTheMatch) {
  Reopen(LobbyType::Competitive);
  RoomEvents::ConnectionLost.Raise();
  pilot.Advance(10);
  RoomEvents::Resynced.Raise(false, false);
  pilot.Advance(1);

  RoomEvents::ConnectionLost.Raise();
  pilot.Advance(20.5);
  // There is no room to rejoin, so the panel comes straight back, in the middle of a second.
  pilot.Tap("ReconnectButton");
  pilot.Advance(0.1);
  // The new loss is 20.6 s old, which leaves 39.4 of 60 s, shown rounded up. Had the 10 s of the
  // first loss still counted, about 29 would be left.
  EXPECT_EQ(pilot.Text("Countdown"), "40") << "a table back in step starts the window afresh";
  const ReconnectPanel& panel = screen().connection().panel();
  EXPECT_NEAR(panel.countdownFill(), 1, 0.01) << "the bar holds the last 20 s";
  pilot.Advance(30);
  // The panel came back with 60 - 20.5 = 39.5 s to go, and that is a full bar. After 0.1 + 30 s
  // there are 9.4 s left.
  EXPECT_NEAR(panel.countdownFill(), 9.4 / 39.5, 0.01) << "and drains evenly over the whole wait";
  pilot.Advance(9);
  // About 0.4 s before the end the button still works; then the window closes and the match is
  // left without a tap.
  EXPECT_EQ(pilot.WhyNotTappable("ReconnectButton"), "");
  pilot.Until([] { return Scenes::Current() == SceneId::SignIn; }, "the way out", 5);
}

TEST_F(MatchScreenTest, AFriendlyRoomWaitsForThePlayerWithoutLimit) {
  Reopen(LobbyType::Friendly);
  RoomEvents::ConnectionLost.Raise();
  // Longer than the 60 s window of a competitive match, yet no countdown appears and leaving stays
  // open.
  pilot.Advance(70);
  EXPECT_FALSE(pilot.Sees("Countdown"));
  EXPECT_EQ(pilot.WhyNotTappable("LeaveButton"), "");
}

TEST_F(MatchScreenTest, BackAsksBeforeLeaving) {
  Reopen(LobbyType::Competitive);
  RoomEvents::ConnectionLost.Raise();
  pilot.Advance(2);
  pilot.Tap("ReconnectButton");
  pilot.Advance(2);
  pilot.Back();
  pilot.Advance(1);
  EXPECT_FALSE(pilot.Sees("RedAcceptButton")) << "the reconnect panel holds back";
  // The resync takes the reconnect panel away, after which back asks its question again.
  RoomEvents::Resynced.Raise(true, false);
  pilot.Advance(1);

  pilot.Back();
  pilot.WaitAndTap("RejectButton");
  pilot.Advance(2);
  // Refusing keeps the player in the match; only the red button leads out.
  EXPECT_EQ(Scenes::Current(), SceneId::Match);
  pilot.Back();
  pilot.WaitAndTap("RedAcceptButton");
  pilot.Until([] { return Scenes::Current() == SceneId::SignIn; }, "the way out", 5);
}

TEST_F(MatchScreenTest, TheCountersReachTheSideBarAndTheEndScreenInReadingOrder) {
  // Set before the match is opened again, so that the whole screen is built in Arabic.
  Language::Set(Language::Arabic);
  Reopen({.seated = true});
  for (const MatchCounter counter : {MatchCounter::EnemyMarbles, MatchCounter::EnemyMarbles,
                                     MatchCounter::FriendMarbles, MatchCounter::Ruiner}) {
    MatchEvents::Counted.Raise(counter);
  }
  MatchEvents::CardPlayed.Raise(rules::kKing);
  const GameStats& counted = StatsManager::Instance()->GameStats;
  EXPECT_EQ(counted.Ruiner, 1);
  // Cards are counted from zero, so the king, the thirteenth rank, stands at index 12.
  EXPECT_EQ(counted.CardPlayed[12], 1);

  PilotCommand::Run(pilot, "panel stats");
  pilot.WaitAndTap("toggleButton");
  pilot.Advance(0.5);
  EXPECT_EQ(pilot.Text("Stats-Kills"), "2");
  pilot.app().stage().resize(1020, 470);
  pilot.Advance(0.5);
  // In the low window the statistics stay open and the button that would fold them is disabled,
  // whatever was chosen in the upright one.
  EXPECT_EQ(pilot.WhyNotTappable("toggleButton"), "toggleButton is disabled");
  EXPECT_TRUE(pilot.Sees("Stats-Kills"));

  screen().GameOver(true);
  pilot.Wait("EnemyKills");
  EXPECT_EQ(pilot.Text("EnemyKills"), "الأكلات الناجحة: 2");
  EXPECT_EQ(pilot.Text("FriendlyKills"), "أكلات الأصدقاء: 1");
  // Arabic runs from right to left, so the first member's left edge must lie beyond the second's
  // right edge.
  EXPECT_GT(pilot.Box("MyTeam/Member0").left(), pilot.Box("MyTeam/Member1").right())
      << "the player stands first, on the right";
}

}  // namespace
