/*
 * Plays training matches through the real screens, and leaves matches half way to see what stays
 * behind. PlayToEndScreen lets autoplay run the local seat, halts it at a chooser with the grid
 * layout so that SplitSeven can pick by hand, and notes in a shared set which choosers and moves
 * came up. The tests around it cover a first launch without a server, the wallet and game count
 * after complex matches, the looks of the bots, and the message on leaving.
 */
#include "base/catalogue/catalogue.h"
#include "engine/stored_settings.h"
#include "framework/text/string_extension.h"
#include "game/board/pawn.h"
#include "game/cards/card.h"
#include "game/match_setup.h"
#include "game/match_statics.h"
#include "game/seats/player.h"
#include "match_ui/ending/stats_manager.h"
#include "match_ui/screen/in_game_ui_manager.h"
#include "tests/journeys/account_fixture.h"
#include "tools/pilot/sample_table.h"
#include "tools/pilot/table_commands.h"

namespace {

using testing::IsSupersetOf;

// Limits one wait, not a whole match: PlayToEndScreen starts a new wait after each seven that it
// splits by hand.
constexpr double kLongestMatch = 10'000;

class Training : public AccountJourney {
 protected:
  // Plays the local seat until the end screen, and checks what that says against the match.
  void PlayToEndScreen() {
    pilot->Wait("Seat0");
    // Both optionals are tested below for holding a value, not for the value itself, so a lost
    // match, which stores false, ends the loop just as a won one does.
    std::optional<bool> won;
    std::optional<OptionChoice> seven;
    QObject listener;
    MatchEvents::GameOver.Subscribe(&listener, [&](bool hasWon) { won = hasWon; });
    MatchEvents::DiscardPromptShown.Subscribe(&listener, [&](bool fromOthers, double) {
      if (fromOthers) used.insert("Queen's pick");
    });
    MatchEvents::OptionsOffered.Subscribe(&listener, [&](const OptionChoice& choice) {
      if (choice.layout == OptionChoice::Layout::Grid) seven = choice;
      used.insert("chooser of " + std::to_string(choice.card->value));
    });

    while (!won) {
      SetAutoplay(*pilot, true);
      pilot->Until([&] { return won || seven; }, "the end of the match", kLongestMatch);
      SetAutoplay(*pilot, false);
      // The exchange empties the optional as it is read; otherwise the next wait would end at once
      // on the same chooser. Autoplay is off by now, so the tap in SplitSeven is the only choice
      // made.
      if (std::exchange(seven, {})) SplitSeven();
    }

    pilot->Wait("NewEndScreen/ContinueButton");
    const GameStats& counted = StatsManager::Instance()->GameStats;
    // No event is listened to for a swap, so it is taken from the match's final counts.
    if (counted.MarbleSwitcher > 0) used.insert("swap");
    EXPECT_EQ(*won, GameManager::Instance()->board().WinningTeam() == 0);
    EXPECT_GT(std::reduce(counted.CardPlayed.begin(), counted.CardPlayed.end()), 10);
    EXPECT_EQ(pilot->Text("EnemyKills"), QString("Successful kills: %1").arg(counted.EnemyMarbles));
    EXPECT_FALSE(pilot->Sees("LevelFill")) << "a training match brings nothing";
    EXPECT_FALSE(pilot->Sees("WatchAdButton"));
  }

  // Left to itself, the pilot would give all seven steps to one pawn.
  void SplitSeven() {
    const auto& options = Player::At(0)->cardOptions;
    // Finds the first option that has a callback. Index 0 stands for one step, so with index 2 the
    // pawn takes three steps and, as 3 is less than seven, the rest is left for a split. Index 6
    // is the whole seven and isn't noted as one.
    const int least = std::ranges::find_if(options, &CallBack::operator bool) - options.begin();
    pilot->WaitAndTap(QString("Option%1").arg(least));
    if (least + 1 < rules::kSeven) used.insert("split");
  }

  // Kept in the fixture, not in PlayToEndScreen, so that what several matches bring adds up within
  // one test.
  std::set<std::string> used;
};

TEST_F(Training, ABasicMatchNeedsNeitherServerNorAccountOnAFirstLaunch) {
  // Starts the pilot itself instead of through Launch(), with an address where the test runs no
  // server.
  pilot.emplace(TestOptions(QUrl("http://127.0.0.1:1"))).app().Launch();
  Language::Set(Language::English);
  pilot->WaitAndTap("OfflineOfflineButton", 120);
  PlayToEndScreen();
  EXPECT_FALSE(MatchStatics::ComplexMode());
  // The match was played without a catalogue ever being loaded.
  EXPECT_FALSE(Catalogue::Current);
  EXPECT_EQ(StoredSettings::GetInt("played_first_game"), 1);

  pilot->WaitAndTap("ContinueButton");
  // With no server to reach, leaving the end screen leads back to the sign-in scene and its retry
  // button, and the offline flag must be cleared by then.
  pilot->Wait("OfflineRetryButton", 120);
  EXPECT_EQ(Scenes::Current(), SceneId::SignIn);
  EXPECT_FALSE(MatchStatics::IsOffline());
}

TEST_F(Training, ComplexMatchesFromTheMenuUseEveryChooserAndCostNothing) {
  const std::set<std::string> everything{"chooser of 1",  "chooser of 7", "chooser of 10",
                                         "chooser of 13", "split",        "swap",
                                         "Queen's pick"};
  server.Admin({"config", "EnableOnboardingV2", "false"});
  SignInAsGuest(Launch(), "Sami");
  const Json coins = Own("/ProfileStats/Coins");

  // One match nearly always deals all that it takes.
  for (int match = 1; match <= 3 && used != everything; ++match) {
    // The last tap turns down the question that follows the training button, which leads to the
    // complex match, as ComplexMode confirms below.
    for (const char* button : {"MenuButton", "TrainingButton", "RejectButton"}) {
      pilot->WaitAndTap(button);
    }
    PlayToEndScreen();
    EXPECT_TRUE(MatchStatics::ComplexMode());
    pilot->WaitAndTap("ContinueButton");
    AwaitMenu(*pilot);
  }
  // A superset is enough, because PlayToEndScreen notes a chooser for whatever card value offers
  // one.
  EXPECT_THAT(used, IsSupersetOf(everything));
  EXPECT_EQ(Own("/ProfileStats/Coins"), coins);
  EXPECT_EQ(PelmoraPlayer::Stats().Games, 0);
}

// Worth a run with the "asan" preset: each of these leaves routines and tweens half done.
TEST(LeavingAMatch, IsCleanAtEveryStageOfAMove) {
  // The hand index picks the card of the sample table that leads to the stage. The last case also
  // asks that the current player isn't the local one, since the local pawn's own move would
  // otherwise meet the condition first.
  const struct {
    int handIndex;
    const char* stage;
    bool (*reached)();
  } cases[] = {
      {3, "a card in flight", [] { return Player::ActionInFlight(); }},
      {3, "a pawn on its way", [] { return bool(MatchStatics::PawnMoving()); }},
      {4, "an open chooser", [] { return InGameUIManager::Instance()->IsChooserOpen(); }},
      {1, "the pick for a swap", [] { return Player::At(0)->state == PlayerState::SelectingPawn; }},
      {0, "the Queen's pick", [] { return Player::At(0)->state == PlayerState::DiscardFromOther; }},
      {2, "a bot's move",
       [] { return GameManager::CurrentPlayer() != Player::At(0) && MatchStatics::PawnMoving(); }},
  };
  Pilot pilot(TestOptions());
  for (const auto& each : cases) {
    SCOPED_TRACE(each.stage);
    const Player& seat = SampleTable::ShowTable(pilot);
    pilot.Until([] { return !MatchScreen::Current().OccludeTouches(); }, "the banner's end");
    pilot.Drag(SampleTable::PlaceOf(seat, each.handIndex), {0, -150});
    // Cards 2 and 3 need the move to run on without further taps. For the others autoplay stays
    // off, or it would answer the chooser or the pick that the case waits for.
    SetAutoplay(pilot, each.handIndex == 2 || each.handIndex == 3);
    pilot.Until(each.reached, each.stage);
    SetAutoplay(pilot, false);

    InGameUIManager::Instance()->LeaveGame();
    pilot.Wait("PlayOffline");
    pilot.Gone("BackgroundHolder");
    // One pilot serves all the cases, so anything left here would also leak into the next table.
    EXPECT_TRUE(Player::All().empty());
    EXPECT_FALSE(MatchStatics::CardActive());
    EXPECT_FALSE(MatchStatics::PawnMoving());
  }
}

// A bot's name and face fit together, and the onboarding's opponents keep the faces that the lobby
// showed them with, which their seats and cards then show.
TEST(BotsAtATable, WearFacesThatFitTheirNames) {
  Pilot pilot(TestOptions());
  const QStringList& names = MatchStatics::CompetitiveBotNames();
  const auto placeOfName = [&](const QString& shown) {
    for (int at = 0; at < names.size(); ++at) {
      // Seats hold the name after its letters were fixed for right-to-left display, so the listed
      // name goes through the same step before they are compared. A name not found gives -1, which
      // the ASSERT_GE below stops on.
      if (FixRtlLetters(names[at]) == shown) return at;
    }
    return -1;
  };
  for (int match = 0; match < 4; ++match) {
    SCOPED_TRACE(match);
    SampleTable::ShowTable(pilot);
    for (int seat = 1; seat < rules::kSeats; ++seat) {
      const PlayerData& looks = Player::At(seat)->playerData();
      const int name = placeOfName(looks.playerName);
      ASSERT_GE(name, 0) << looks.playerName.toStdString();
      EXPECT_TRUE(MatchStatics::FaceFitsName(looks.avatarIndex, name))
          << looks.playerName.toStdString() << " " << looks.avatarIndex;
      // The character is what the seat shows.
      EXPECT_TRUE(MatchStatics::CharacterFitsName(looks.character, name))
          << looks.playerName.toStdString() << " " << looks.character.toStdString();
    }
    InGameUIManager::Instance()->LeaveGame();
    pilot.Wait("PlayOffline");
  }

  const QStringList shown = {"Sami", "Layla", "Omar", "Noura"};
  SampleTable::ShowTable(
      pilot,
      MatchSetup::Onboarding({}, shown, {"avatars/4", "avatars/7", "avatars/2", "avatars/9"}));
  // The lists are indexed by seat, with the local player at 0. Seat 1 was given "avatars/7", so
  // its avatarIndex must be 7.
  for (const auto& [seat, face] : {std::pair{1, 7}, {2, 2}, {3, 9}}) {
    EXPECT_EQ(Player::At(seat)->playerData().playerName, shown[seat]);
    EXPECT_EQ(Player::At(seat)->playerData().avatarIndex, face) << seat;
    EXPECT_TRUE(MatchStatics::CharacterFitsName(Player::At(seat)->playerData().character,
                                                int(names.indexOf(shown[seat]))))
        << seat;
  }
}

TEST_F(Training, LeavingSpeaksOfNoFee) {
  server.Admin({"config", "EnableOnboardingV2", "false"});
  SignInAsGuest(Launch(), "Sami");
  for (const char* button : {"MenuButton", "TrainingButton", "RejectButton"}) {
    pilot->WaitAndTap(button);
  }
  pilot->Wait("Seat0");
  pilot->Advance(1);
  for (const int language : {Language::English, Language::Arabic}) {
    Language::Set(language);
    pilot->Back();
    pilot->Wait("MessageText");
    EXPECT_EQ(pilot->Text("MessageText"), Translation::GetRaw("Leave-Training-Message"));
    // Declining keeps the match running, so the second language is tried at the same table.
    pilot->WaitAndTap("RejectButton");
    pilot->Gone("MessageText");
  }
}

}  // namespace
