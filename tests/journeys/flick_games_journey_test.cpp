/*
 * Plays the two flick games through their lobbies, with real drags on the striker, and checks what
 * each play costs. A play starts from a lobby button, takes three shots, and is settled when the
 * end screen is left: only then is the result sent and the entry paid. The tests therefore read
 * the server's player record before and after each exit, and count the played events in the
 * analytics file beside it. The last test skips the lobby and starts each game by a pilot command.
 */
#include <gmock/gmock.h>

#include "account/player/pelmora_player.h"
#include "economy/ads/mediation_advertisments_base.h"
#include "economy/reveal/new_generic_rewards_panel.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/generic_pop_up.h"
#include "kits/ads/desktop_ads.h"
#include "minigames/football/game_manager.h"
#include "minigames/mini_game_entry_points.h"
#include "minigames/mini_game_panel_base.h"
#include "minigames/moonshot/game_manager.h"
#include "tests/journeys/account_fixture.h"
#include "tools/pilot/commands.h"

namespace {

// A guest who opens a flick game from the events tab and plays it as a finger would, against the
// seeded mini-games of the real server.
class FlickGamesJourney : public AccountJourney {
 protected:
  void SetUp() override {
    server.Admin({"config", "EnableOnboardingV2", "false"});
    SignInAsGuest(Launch(), "Sami");
    pilot->Advance(3);
  }

  void OpenLobby(const QString& id) {
    pilot->WaitAndTap("EventsButton");
    pilot->WaitAndTap("MiniGame_" + id);
    // The panel may not exist yet in the first frames, so it is checked for null before it is
    // asked whether it has loaded.
    pilot->Until([] { return Lobby() && Lobby()->loaded(); }, "the lobby of " + id);
    pilot->Advance(0.5);
  }
  static BasicMiniGamePanel* Lobby() {
    // Null while no panel is open or the current one is of another type, so waits test the pointer
    // first.
    return qobject_cast<BasicMiniGamePanel*>(LevelTwoParent::Get<MiniGamesPanel>()->CurrentPanel());
  }
  template <class Game>
  static Game* Running() {
    // Null without a lobby, before the game has started, or when the lobby runs a game of another
    // type.
    return Lobby() ? qobject_cast<Game*>(Lobby()->CurrentGame()) : nullptr;
  }

  Json Data(const std::string& id) {
    return Stored(QString::fromStdString("MiniGames/Data/" + id + "/Players/" +
                                         PelmoraPlayer::GetUserId().toStdString()));
  }
  static qint64 Number(const Json& json, const char* key) {
    // The key is looked for first, because [] on a const Json requires it to be there. A missing
    // or non-numeric value counts as 0.
    return json.contains(key) && json[key].is_number() ? json[key].get<qint64>() : 0;
  }
  // Reads how many plays of one kind are left: {"free_entry": {"available": 2}} gives 2 for
  // "free_entry".
  static qint64 Entry(const Json& data, const char* entry) {
    return data.contains(entry) ? Number(data[entry], "available") : 0;
  }
  static int Played() {
    // The closing quote in the pattern keeps out any longer event name that begins the same way.
    return int(FileText("analytics.jsonl").count("PelmoraV2Events_MG_Played\""));
  }

  // Three shots pulled straight back from the striker, each once it stands ready in its base; then
  // the end screen.
  void PlayThreeShots(const std::function<bool()>& ready) {
    for (int shot = 0; shot < 3; ++shot) {
      // Asked again before each drag, because the striker is still away from its base after the
      // shot before.
      pilot->Until(ready, "the striker in its base", 40);
      pilot->Advance(0.4);
      pilot->Drag("Striker", {0, 90});
    }
    pilot->Wait("ExitButton", 60);
  }
  void PlayMoonshot() {
    auto* game = Running<moonshot::GameManager>();
    // An ASSERT returns from the function it stands in, which must be void; that is why the helper
    // returns nothing.
    ASSERT_TRUE(game);
    PlayThreeShots([game] {
      // The base state alone is not enough here: the start position belongs to the current shot's
      // variant, so the striker must have reached that place and come to rest.
      return game->striker->State() == gameplay::StrikerState::InBase &&
             game->striker->Position() == game->currentShotVariant.strikerPos &&
             !game->striker->IsMoving();
    });
  }
  void PlayFootball() {
    auto* game = Running<football::GameManager>();
    ASSERT_TRUE(game);
    PlayThreeShots([game] {
      // Football has one start position for all three shots, the spawn point of player 0.
      return game->striker->State() == gameplay::StrikerState::InBase &&
             game->striker->Position() == game->board->GetSpawnPointForPlayer(0).position;
    });
  }
  // Leaves the end screen and waits for the lobby to come back with the data read again.
  void Exit() {
    pilot->WaitAndTap("ExitButton");
    // The result is sent on the way out, so the game's end and the loading's end are both awaited.
    // Reading the player's record sooner could still give the numbers from before the play.
    pilot->Until([] { return Lobby() && !Lobby()->IsPlaying() && !GenericPopUp::IsLoading(); },
                 "the lobby again");
    pilot->Advance(1);
  }
  void ExpectLobbyFree() {
    EXPECT_EQ(BackManager::CanBackLocker(), 0) << "Back is given back with the game";
    EXPECT_FALSE(GenericPopUp::IsLoading());
    EXPECT_TRUE(pilot->Sees("FreePlayButton"));
  }
};

TEST_F(FlickGamesJourney, MoonshotIsPlayedFreeAfterALostResultThenForTheTicketsOfAMission) {
  OpenLobby("moonshot");
  // The starting point for all the sums below: two free plays, no tickets, no entries.
  const Json fresh = Data("moonshot");
  ASSERT_TRUE(fresh.value("registered", false));
  EXPECT_EQ(Entry(fresh, "free_entry"), 2);
  EXPECT_EQ(Number(fresh, "tickets"), 0);

  // The result's request is cut: the banner, the lobby, and the play neither paid nor counted.
  pilot->WaitAndTap("FreePlayButton");
  EXPECT_EQ(BackManager::CanBackLocker(), 1) << "Back holds while the game runs";
  PlayMoonshot();
  // Cut only after the last shot, so the game itself starts and runs normally and just the sending
  // of its result fails.
  network.cut = "MiniGamesSubmitMiniGame";
  pilot->WaitAndTap("ExitButton");
  ExpectToast("FaliurePopUp", "General-Error-Occurred-Title");
  network.cut.clear();
  pilot->Until([] { return Lobby() && !Lobby()->IsPlaying(); }, "the lobby after the failure");
  ExpectLobbyFree();
  // Still 2: the play is paid for when its result arrives, not when the game starts.
  EXPECT_EQ(Entry(Data("moonshot"), "free_entry"), 2);
  EXPECT_EQ(Number(Data("moonshot"), "entries"), 0);
  EXPECT_EQ(Played(), 0);

  // Played again, the result goes through once and pays with one free play.
  pilot->WaitAndTap("FreePlayButton");
  PlayMoonshot();
  const auto* game = Running<moonshot::GameManager>();
  // Copied before Exit ends the game, after which the pointer is not used again.
  const int goals = game->goals;
  Exit();
  ExpectLobbyFree();
  Json data = Data("moonshot");
  // One settled play: free plays go from 2 to 1 and entries from 0 to 1. The failed attempt before
  // it appears in neither.
  EXPECT_EQ(Entry(data, "free_entry"), 1);
  EXPECT_EQ(Number(data, "entries"), 1);
  EXPECT_EQ(Number(data["extra_data"], "level"), goals);
  EXPECT_EQ(Played(), 1);

  // A match played fills the first mission, whose tickets pay the next game.
  server.Admin({"set",
                "MiniGames/Data/moonshot/Players/" + PelmoraPlayer::GetUserId().toStdString() +
                    "/progression/play",
                R"({"step": 0, "value": 1})"});
  server.Admin({"set",
                "MiniGames/Data/moonshot/Players/" + PelmoraPlayer::GetUserId().toStdString() +
                    "/claim_available",
                "true"});
  // The mission was filled in directly on the server, so the app asks for the player's data again
  // and the dot can appear.
  PelmoraMiniGamesManager::GetMiniGameUserData("moonshot", true, {});
  pilot->Until([] { return Lobby()->missionsIndicator(); }, "the missions' dot");
  pilot->WaitAndTap("MissionsButton");
  pilot->WaitAndTap("claimAllButton");
  pilot->Until([] { return NewGenericRewardsPanel::Instance()->IsUp(); }, "the reward", 20);
  // Loops until the panel closes, so the test does not depend on how many stages the reward has.
  while (NewGenericRewardsPanel::Instance()->IsUp()) {
    pilot->Until(
        [] {
          // Closing counts as an end of the wait too; otherwise the pass after the last stage
          // would wait for a button that never comes.
          return NewGenericRewardsPanel::Instance()->canContinue() ||
                 !NewGenericRewardsPanel::Instance()->IsUp();
        },
        "the reward's next stage", 20);
    // The wait may have ended because the panel closed, so it is asked again before the tap.
    if (NewGenericRewardsPanel::Instance()->IsUp()) pilot->WaitAndTap("continueButton");
  }
  data = Data("moonshot");
  // The mission's two tickets, on top of none. Its step moves from 0 to 1 with the claim.
  EXPECT_EQ(Number(data, "tickets"), 2);
  EXPECT_EQ(Number(data["progression"]["play"], "step"), 1);
  pilot->Back();
  pilot->Advance(1);

  pilot->WaitAndTap("TicketPlayButton");
  PlayMoonshot();
  // A free play is still left at this point, so the button pressed decides how the game is paid,
  // not what happens to be available.
  EXPECT_FALSE(Running<moonshot::GameManager>()->isFreeEntry);
  Exit();
  data = Data("moonshot");
  // Two tickets less the one just played. The entries count this game as well, so they reach 2.
  EXPECT_EQ(Number(data, "tickets"), 1);
  EXPECT_EQ(Entry(data, "free_entry"), 1) << "a ticket game leaves the free play";
  EXPECT_EQ(Number(data, "entries"), 2);
  EXPECT_EQ(Played(), 2);
}

TEST_F(FlickGamesJourney, FootballsFreePlaysRunOutAndAnAdvertPaysTheNext) {
  OpenLobby("football");
  for (int play = 0; play < 2; ++play) {
    pilot->WaitAndTap("FreePlayButton");
    PlayFootball();
    Exit();
  }
  Json data = Data("football");
  // Two plays use up both free entries, while the two advert entries are still untouched.
  EXPECT_EQ(Entry(data, "free_entry"), 0);
  EXPECT_EQ(Entry(data, "rewarded_entry"), 2);
  EXPECT_EQ(Number(data, "entries"), 2);

  // The free plays are spent: the button offers an advert, which pays for the next game.
  DesktopAds::script.fills = true;
  pilot->Until([] { return Ads::Instance()->IsRewardedAdAvailable(); }, "an advert", 120);
  pilot->Until([] { return Lobby()->rewardAdObjectShown(); }, "the advert's play");
  pilot->WaitAndTap("FreePlayButton");
  pilot->WaitAndTap("AdFinish");
  // The game starts only after the advert has finished, so the running game is awaited before its
  // play type is read.
  pilot->Until([] { return Running<football::GameManager>() != nullptr; }, "the game");
  EXPECT_EQ(Lobby()->CurrentPlayType(), PlayType::Rewarded);
  PlayFootball();
  Exit();
  data = Data("football");
  // The advert's play is taken from its own count, 2 to 1, and adds to the same entries as the
  // free ones, 2 to 3.
  EXPECT_EQ(Entry(data, "rewarded_entry"), 1);
  EXPECT_EQ(Number(data, "entries"), 3);
  EXPECT_EQ(Played(), 3);
  ExpectLobbyFree();
}

// A development start over the menu, which nothing in the game calls, is the pilot's to make.
TEST_F(FlickGamesJourney, ThePilotStartsEachGameForDevelopmentAndItIsShot) {
  for (const char* id : {"moonshot", "football"}) {
    SCOPED_TRACE(id);
    PilotCommand::Run(*pilot, QString("panel %1-debug").arg(id));
    // Found by the base class that both games share, so one loop body serves the two; the event id
    // then tells which was started.
    auto* game = World::Scene()->Find<gameplay::FlickGameManager>();
    ASSERT_TRUE(game);
    EXPECT_EQ(game->eventId, id);
    EXPECT_TRUE(game->isFreeEntry);
    pilot->Advance(2.5);
    pilot->Drag("Striker", {0, 90});
    pilot->Until([&] { return game->availableShots == 4; }, "the first shot");
    // Removed before the next pass, whose search by base class could otherwise find this game
    // again.
    game->Destroy();
    pilot->Advance(0.5);
  }
}

}  // namespace
